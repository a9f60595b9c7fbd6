// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassRow.h"

#include "abipro2010/Document.h"
#include "base/QtText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::classoverview {

std::optional<int> gradeTenths(const QString &note)
{
    if (note.size() != 3 || note.at(1) != u',' || !note.at(0).isDigit() || !note.at(2).isDigit())
        return std::nullopt;
    const int tenths = note.at(0).digitValue() * 10 + note.at(2).digitValue();
    if (tenths < 10 || tenths > 40)
        return std::nullopt;
    return tenths;
}

QString ruleSetLabel(const QString &regelwerk)
{
    if (regelwerk == u"mss840")
        return u"MSS mit 840 Punkten (Datendateien)"_s;
    // Today's rules as their own pages name them; from 2027 with the note
    // that the table is provisional.
    if (regelwerk == u"mss2014")
        return base::toQString(abipro2010::rulesTitle(abipro2010::Rules::Bis2026));
    if (regelwerk == u"mss2027")
        return base::toQString(abipro2010::rulesProvisionalNote(abipro2010::Rules::Ab2027));
    if (regelwerk.isEmpty())
        return u"Dateien, die nicht gelesen werden konnten"_s;
    return regelwerk;
}

int ruleSetMaximum(const QString &regelwerk)
{
    return regelwerk == u"mss840" ? 840 : 900;
}

int compareFileNames(const QString &a, const QString &b)
{
    // One collator per thread: QCollator is not safe to share between threads.
    thread_local const QCollator collator = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int c = collator.compare(a, b);
    return c != 0 ? c : a.compare(b);
}

void sortByFileName(QList<ClassRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
        [](const ClassRow &a, const ClassRow &b) { return compareFileNames(a.datei, b.datei) < 0; });
}

} // namespace zensoria::classoverview
