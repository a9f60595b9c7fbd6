// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classtable/ClassTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zensoria::classoverview {

// One pupil's line of the class table, whichever rule set evaluated it, as
// the window and the command line hold it; the table itself (CSV, statistics,
// overview page) is made of classtable::TableRow in standard C++.
struct ClassRow {
    QString datei; // the file as the user named it
    base::RuleSet regelwerk = base::RuleSet::Mss840;
    // The file could not be read at all (missing, a folder, a pipe): the CSV
    // names no rule set for it; the overview counts it with the data files.
    bool unread = false;
    QString name; // empty for the 840 data file, which holds none
    std::optional<int> blockI;
    std::optional<int> blockII;
    std::optional<int> gesamt;
    QString note;                  // "2,4" when passed, else empty
    std::optional<bool> bestanden; // none: the file could not be evaluated
    QStringList gruende;           // why not passed, or why not evaluated

    bool evaluated() const { return bestanden.has_value(); }
};

// The grade "1,0" … "4,0" in tenths (10 … 40); none for any other text.
std::optional<int> gradeTenths(const QString &note);

// The label of a rule set on the overview page and in the class window.
QString ruleSetLabel(base::RuleSet regelwerk);

// File names as a reader orders them: "2" before "10", letter case aside,
// German collation; the exact text decides between otherwise equal names.
// Negative, zero or positive like QString::compare.
int compareFileNames(const QString &a, const QString &b);

// Rows ordered by file name as a reader expects ("2" before "10", letter case
// aside), the full text deciding between equal names.
void sortByFileName(QList<ClassRow> &rows);

// compareFileNames for the class table's UTF-8 texts.
classtable::FileNameOrder fileNameOrder();

// The row each way between QString and the table's UTF-8 texts: every
// character kept (a leading byte order mark too), a byte that is no UTF-8 as
// the file access keeps it (tableText).
classtable::TableRow tableRow(const ClassRow &row);
std::vector<classtable::TableRow> tableRows(const QList<ClassRow> &rows);
ClassRow classRow(const classtable::TableRow &row);
QString tableText(std::string_view utf8);
QStringList tableTexts(const std::vector<std::string> &utf8);

} // namespace zensoria::classoverview
