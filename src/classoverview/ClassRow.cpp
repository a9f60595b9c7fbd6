// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassRow.h"

#include "base/qt/FileAccess.h"
#include "base/qt/QtText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::classoverview {

// Converts class rows between their Qt form and the UTF-8 form of classtable, and defines the file
// name order. The row conversions copy field by field and pass texts through toUtf8 one way and
// tableText the other. sortByFileName and fileNameOrder both rest on compareFileNames, so Qt rows
// and table rows are ordered alike.
std::optional<int> gradeTenths(const QString &note)
{
    return classtable::gradeTenths(base::toUtf8(note));
}

QString ruleSetLabel(base::RuleSet regelwerk)
{
    return base::toQString(classtable::ruleSetLabel(regelwerk));
}

int compareFileNames(const QString &a, const QString &b)
{
    // One collator per thread: QCollator is not safe to share between threads.
    thread_local const QCollator collator = [] {
        // Numeric mode compares runs of digits as numbers, which puts "2" before "10"; the
        // collator is set up once per thread, at its first comparison.
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int c = collator.compare(a, b);
    // Names that differ only in letter case are equal to the collator; the plain comparison then
    // decides, so 0 is left for identical texts.
    return c != 0 ? c : a.compare(b);
}

void sortByFileName(QList<ClassRow> &rows)
{
    // Stable, so rows with the same file name keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
        [](const ClassRow &a, const ClassRow &b) { return compareFileNames(a.datei, b.datei) < 0; });
}

classtable::FileNameOrder fileNameOrder()
{
    // Both texts are converted anew for each comparison, so a sort pays for this many times per
    // row.
    return [](std::string_view a, std::string_view b) { return compareFileNames(tableText(a), tableText(b)); };
}

classtable::TableRow tableRow(const ClassRow &row)
{
    // Must be kept in step with classRow(): a field added to the rows but not copied in both
    // silently falls back to its default.
    classtable::TableRow out;
    out.datei = base::toUtf8(row.datei);
    out.regelwerk = row.regelwerk;
    out.unread = row.unread;
    out.name = base::toUtf8(row.name);
    out.blockI = row.blockI;
    out.blockII = row.blockII;
    out.gesamt = row.gesamt;
    out.note = base::toUtf8(row.note);
    out.bestanden = row.bestanden;
    out.gruende.reserve(std::size_t(row.gruende.size()));
    for (const QString &g : row.gruende)
        out.gruende.push_back(base::toUtf8(g));
    return out;
}

std::vector<classtable::TableRow> tableRows(const QList<ClassRow> &rows)
{
    std::vector<classtable::TableRow> out;
    out.reserve(std::size_t(rows.size()));
    for (const ClassRow &row : rows)
        out.push_back(tableRow(row));
    return out;
}

ClassRow classRow(const classtable::TableRow &row)
{
    ClassRow out;
    out.datei = tableText(row.datei);
    out.regelwerk = row.regelwerk;
    out.unread = row.unread;
    out.name = tableText(row.name);
    out.blockI = row.blockI;
    out.blockII = row.blockII;
    out.gesamt = row.gesamt;
    out.note = tableText(row.note);
    out.bestanden = row.bestanden;
    out.gruende = tableTexts(row.gruende);
    return out;
}

QString tableText(std::string_view utf8)
{
    // Not QString::fromUtf8, which drops a byte order mark in front.
    return pathFromBytes(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

QStringList tableTexts(const std::vector<std::string> &utf8)
{
    QStringList out;
    out.reserve(qsizetype(utf8.size()));
    for (const std::string &t : utf8)
        out.append(tableText(t));
    return out;
}

} // namespace zensoria::classoverview
