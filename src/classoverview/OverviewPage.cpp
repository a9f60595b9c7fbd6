// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/OverviewPage.h"

#include "base/qt/HtmlEscape.h"
#include "classoverview/ClassCsv.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::classoverview {

namespace {

// Escaped as the report escapes; a control character, which HTML cannot
// show and XML does not allow in the chart, becomes a blank.
QString esc(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return htmlEscaped(plain);
}

QString number(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

// The chart's geometry in SVG user units; the page scales it to its width.
constexpr int kLeft = 10;
constexpr int kSlot = 24;
constexpr int kBarWidth = 18;
constexpr int kGap = 16;
constexpr int kFailSlot = 84;
constexpr int kTop = 24;
constexpr int kPlotHeight = 180;
constexpr int kBaseline = kTop + kPlotHeight;
constexpr int kWidth = kLeft + 31 * kSlot + kGap + kFailSlot + kLeft;
constexpr int kHeight = kBaseline + 44;

QString bar(const QString &label, int count, int maximum, int x, int width, const QString &fill, bool failBar)
{
    const int height = maximum > 0 ? (count * kPlotHeight + maximum / 2) / maximum : 0;
    const int y = kBaseline - height;
    const int centre = x + width / 2;
    QString out = u"<g class=\"bar\" data-grade=\"%1\" data-count=\"%2\">\r\n"_s.arg(esc(label)).arg(count);
    out +=
        u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"#3d5f85\" stroke-width=\"1\"/>\r\n"_s
            .arg(x)
            .arg(y)
            .arg(width)
            .arg(height)
            .arg(fill);
    // An empty bar says nothing above the baseline; the text alternative
    // still names its count.
    if (count > 0)
        out += u"<text class=\"count\" x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"11\">%3</text>\r\n"_s
                   .arg(centre)
                   .arg(y - 4)
                   .arg(count);
    if (failBar) {
        out += u"<text class=\"grade\" x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"11\">"
               "<tspan x=\"%1\">nicht</tspan> <tspan x=\"%1\" dy=\"13\">bestanden</tspan></text>\r\n"_s.arg(centre)
                   .arg(kBaseline + 16);
    } else {
        out += u"<text class=\"grade\" x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"11\">%3</text>\r\n"_s
                   .arg(centre)
                   .arg(kBaseline + 16)
                   .arg(esc(label));
    }
    return out + u"</g>\r\n"_s;
}

QString gradeLabel(int index)
{
    return gradeText((index + 10) * 10);
}

QString line(const QString &label, const QString &value, bool part = false)
{
    return u"<tr><th scope=\"row\"%3>%1</th><td>%2</td></tr>\r\n"_s.arg(
        label, value, part ? u" class=\"part\""_s : QString());
}

QString countsTable(const RuleSetSummary &s)
{
    // A file that could not be evaluated is no pupil: the files first, then
    // the evaluated ones with their outcome, then the rest.
    QString out = u"<table class=\"counts\">\r\n"_s;
    out += line(u"Dateien"_s, QString::number(s.files));
    out += line(u"ausgewertet"_s, QString::number(s.evaluated));
    out += line(u"bestanden"_s, QString::number(s.passed), true);
    out += line(u"nicht bestanden"_s, QString::number(s.failed), true);
    out += line(u"nicht auswertbar"_s, QString::number(s.notEvaluable));
    const QString none = u"–"_s;
    out += line(u"Durchschnittsnote der Bestandenen (Mittelwert)"_s, s.meanGrade ? gradeText(*s.meanGrade) : none);
    out += line(u"Durchschnittsnote der Bestandenen (Median)"_s, s.medianGrade ? gradeText(*s.medianGrade) : none);
    const auto total = [&](const std::optional<NamedTotal> &t) {
        return t ? u"%1 von %2 (%3)"_s.arg(
                   QString::number(t->points), QString::number(base::ruleSetMaximum(s.regelwerk)), esc(t->datei))
                 : none;
    };
    out += line(u"Höchste Gesamtpunktzahl"_s, total(s.bestTotal));
    out += line(u"Niedrigste Gesamtpunktzahl"_s, total(s.lowestTotal));
    return out + u"</table>\r\n"_s;
}

QString pupilsTable(const RuleSetSummary &s)
{
    // The 840 data file holds no name: no empty column for it.
    const bool names = std::any_of(s.rows.begin(), s.rows.end(), [](const ClassRow &r) { return !r.name.isEmpty(); });
    // Fixed column widths: a long name or file name wraps in its own column
    // instead of pushing the reasons off the page.
    // The figures' columns just hold their headers; the reasons take the rest.
    const QStringList figures{u"4.5em"_s, u"4.5em"_s, u"5em"_s, u"3.5em"_s, u"8em"_s};
    const QStringList widths = (names ? QStringList{u"16%"_s, u"16%"_s} : QStringList{u"20%"_s}) + figures;
    QString out = u"<table class=\"pupils\">\r\n<colgroup>"_s;
    for (const QString &w : widths)
        out += u"<col style=\"width: %1\">"_s.arg(w);
    out += u"<col>"_s;
    out += u"</colgroup>\r\n<thead><tr>"_s;
    for (const QString &h : csvHeader()) {
        if (h == u"Regelwerk" || (h == u"Name" && !names))
            continue;
        out += u"<th scope=\"col\">"_s + esc(h) + u"</th>"_s;
    }
    out += u"</tr></thead>\r\n<tbody>\r\n"_s;
    for (const ClassRow &row : s.rows) {
        out += u"<tr>"_s;
        out += u"<td>"_s + esc(row.datei) + u"</td>"_s;
        if (names)
            out += u"<td>"_s + esc(row.name) + u"</td>"_s;
        for (const std::optional<int> &v : {row.blockI, row.blockII, row.gesamt})
            out += u"<td class=\"num\">"_s + number(v) + u"</td>"_s;
        out += u"<td class=\"num\">"_s + esc(row.note) + u"</td>"_s;
        // The table's empty cell, spelt out for the reader.
        const QString verdict = !row.evaluated() ? u"nicht auswertbar"_s : *row.bestanden ? u"ja"_s : u"nein"_s;
        out += u"<td>"_s + verdict + u"</td>"_s;
        out += u"<td>"_s + esc(row.gruende.join(u" | "_s)) + u"</td>"_s;
        out += u"</tr>\r\n"_s;
    }
    return out + u"</tbody>\r\n</table>\r\n"_s;
}

// The files left out before any evaluation, one line per reason.
QString skippedSection(const QList<SkippedFile> &skipped)
{
    QStringList reasons;
    for (const SkippedFile &f : skipped)
        if (!reasons.contains(f.grund))
            reasons.append(f.grund);
    QString out = u"<section class=\"skipped\">\r\n<div class=\"keep\">\r\n<h2>Übersprungene Dateien</h2>\r\n"_s;
    out += (skipped.size() == 1 ? u"<p>1 Datei wurde nicht ausgewertet:</p>\r\n"_s
                                : u"<p>%1 Dateien wurden nicht ausgewertet:</p>\r\n"_s.arg(skipped.size()));
    out += u"<ul>\r\n"_s;
    for (const QString &reason : reasons) {
        QStringList names;
        for (const SkippedFile &f : skipped)
            if (f.grund == reason)
                names.append(f.datei);
        std::sort(
            names.begin(), names.end(), [](const QString &a, const QString &b) { return compareFileNames(a, b) < 0; });
        for (QString &n : names)
            n = esc(n);
        out += u"<li>%1: %2</li>\r\n"_s.arg(esc(reason), names.join(u", "_s));
    }
    return out + u"</ul>\r\n</div>\r\n</section>\r\n"_s;
}

} // namespace

QString gradeHistogramSvg(const RuleSetSummary &s, int number)
{
    const int maximum = std::max(s.failed, *std::max_element(s.gradeCounts.begin(), s.gradeCounts.end()));
    const QString id = u"noten%1"_s.arg(number);

    QStringList parts;
    for (size_t i = 0; i < s.gradeCounts.size(); ++i)
        parts.append(u"%1: %2"_s.arg(gradeLabel(int(i))).arg(s.gradeCounts[i]));
    parts.append(u"nicht bestanden: %1"_s.arg(s.failed));

    QString out = u"<svg class=\"histogram\" role=\"img\" "
                  "aria-labelledby=\"%1-titel %1-text\" viewBox=\"0 0 %2 %3\" width=\"%2\" height=\"%3\">\r\n"_s.arg(id)
                      .arg(kWidth)
                      .arg(kHeight);
    out += u"<title id=\"%1-titel\">Notenverteilung: %2</title>\r\n"_s.arg(id, esc(ruleSetLabel(s.regelwerk)));
    out += u"<desc id=\"%1-text\">Anzahl je Durchschnittsnote: %2.</desc>\r\n"_s.arg(id, parts.join(u"; "_s));
    out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#555\" stroke-width=\"1\"/>\r\n"_s.arg(kLeft / 2)
               .arg(kBaseline)
               .arg(kWidth - kLeft / 2);
    for (size_t i = 0; i < s.gradeCounts.size(); ++i) {
        const int x = kLeft + int(i) * kSlot + (kSlot - kBarWidth) / 2;
        out += bar(gradeLabel(int(i)), s.gradeCounts[i], maximum, x, kBarWidth, u"#6f8fb3"_s, false);
    }
    const int failX = kLeft + 31 * kSlot + kGap + (kFailSlot - 3 * kBarWidth) / 2;
    out += bar(u"nicht bestanden"_s, s.failed, maximum, failX, 3 * kBarWidth, u"#ffffff"_s, true);
    return out + u"</svg>\r\n"_s;
}

QByteArray overviewPage(const QList<ClassRow> &rows)
{
    return overviewPage(rows, {});
}

QByteArray overviewPage(const QList<ClassRow> &rows, const QList<SkippedFile> &skipped)
{
    const QList<RuleSetSummary> summaries = summarize(rows);

    // Printed on A4, a heading never ends a page: it is kept with what it
    // heads (the counts, the chart's caption with its chart), and the table's
    // head repeats on every page it runs over.
    QString page = u"<!DOCTYPE html>\r\n"
                   "<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Klassenübersicht</title>\r\n"
                   "<style>\r\n"
                   "@page { size: A4; margin: 15mm 12mm; }\r\n"
                   "body { font-family: system-ui, \"Segoe UI\", Cantarell, \"Noto Sans\", \"DejaVu Sans\", "
                   "sans-serif; margin: 1.5em 2em; color: #1f1f1f; line-height: 1.35; }\r\n"
                   "h1 { font-size: 1.7em; font-weight: 600; margin: 0 0 0.8em 0; }\r\n"
                   "h2 { font-size: 1.25em; font-weight: 600; margin: 1.6em 0 0.5em 0; }\r\n"
                   "h1, h2, figcaption { break-after: avoid; page-break-after: avoid; }\r\n"
                   ".keep, figure.chart, tr { break-inside: avoid; page-break-inside: avoid; }\r\n"
                   "table { border-collapse: collapse; margin: 0.5em 0 1.5em 0; }\r\n"
                   "th, td { border: 1px solid #d4d4d4; padding: 0.25em 0.5em; text-align: left; vertical-align: "
                   "top; }\r\n"
                   "thead { display: table-header-group; }\r\n"
                   "thead th { background: #f2f2f2; font-weight: 600; }\r\n"
                   "table.pupils { width: 100%; table-layout: fixed; font-size: 0.95em; }\r\n"
                   "table.pupils td { overflow-wrap: break-word; }\r\n"
                   "td.num { text-align: right; white-space: nowrap; }\r\n"
                   "table.counts th { font-weight: normal; }\r\n"
                   "table.counts th.part { padding-left: 1.5em; }\r\n"
                   "figure.chart { margin: 0 0 1.5em 0; }\r\n"
                   "svg.histogram { display: block; width: 100%; max-width: "_s
        + QString::number(kWidth)
        + u"px; height: auto; margin-top: 0.5em; font-family: inherit; }\r\n"
          // A table of the full width would lose its outer borders' outer
          // half at the edge of the printed area.
          "@media print { body { margin: 0 1px; font-size: 10pt; } }\r\n"
          "</style></head><body>\r\n"
          "<h1>Klassenübersicht</h1>\r\n"_s;
    if (!skipped.isEmpty())
        page += skippedSection(skipped);
    if (summaries.isEmpty())
        page += u"<p>Keine Datendatei ausgewertet.</p>\r\n"_s;

    int number = 0;
    for (const RuleSetSummary &s : summaries) {
        ++number;
        page += u"<section>\r\n<div class=\"keep\">\r\n<h2>"_s + esc(ruleSetLabel(s.regelwerk)) + u"</h2>\r\n"_s;
        page += countsTable(s);
        page += u"</div>\r\n<figure class=\"chart\">\r\n"
                "<figcaption>Notenverteilung (Anzahl je Durchschnittsnote):</figcaption>\r\n"_s;
        page += gradeHistogramSvg(s, number);
        page += u"</figure>\r\n"_s;
        page += pupilsTable(s);
        page += u"</section>\r\n"_s;
    }
    page += u"</body></html>\r\n"_s;
    return page.toUtf8();
}

} // namespace zensoria::classoverview
