// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartFile.h"

#include "base/qt/Dialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "ui/ErrorReport.h"
#include "ui/abipro2010/GesamtqualifikationEntry.h"
#include "ui/mss840/TFAnwendung.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace mss840;

namespace {

// The window's dialogs, but the reset question is answered "Nein" unseen.
class WithoutResetQuestion : public ForwardingDialogs {
public:
    using ForwardingDialogs::ForwardingDialogs;
    bool ask(const QString &, const QString &) override { return false; }
};

} // namespace

void loadAtStart(TFAnwendung &window, const QString &path)
{
    Notenblatt &sheet = window.sheet();
    Dialogs &shown = sheet.dialogs();
    // A document of today's rules opens in its own window; the 840 sheet
    // keeps even its path.
    if (isGesamtqualifikationFile(path)) {
        runGuarded(shown, [&] { openGesamtqualifikationFile(path, shown); });
        return;
    }
    WithoutResetQuestion quiet(shown);
    sheet.setText(u"EADD"_s, path);
    sheet.setDialogs(quiet);
    window.PLaden(); // its failures go to the standard error report
    sheet.setDialogs(shown);
}

} // namespace zensoria
