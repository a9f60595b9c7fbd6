// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/StartFile.h"

#include "sheet/Dialogs.h"
#include "sheet/Notenblatt.h"
#include "ui/ErrorReport.h"
#include "ui/TFAnwendung.h"
#include "ui/abipro2010/GesamtqualifikationEntry.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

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
