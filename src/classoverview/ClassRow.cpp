// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassRow.h"

#include "base/qt/QtText.h"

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

QString ruleSetLabel(base::RuleSet regelwerk)
{
    // Each rule set by its title; the table from 2027 with the note that it
    // is provisional, as its own pages say.
    const std::string_view note = base::ruleSetProvisionalNote(regelwerk);
    return base::toQString(note.empty() ? base::ruleSetTitle(regelwerk) : note);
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
