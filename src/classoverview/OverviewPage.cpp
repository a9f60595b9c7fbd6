// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/OverviewPage.h"

#include "classoverview/ClassCsv.h"
#include "storage/HtmlReport.h"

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
    out += u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"#000\" stroke-width=\"1\"/>\r\n"_s
               .arg(x)
               .arg(y)
               .arg(width)
               .arg(height)
               .arg(fill);
    out +=
        u"<text class=\"count\" x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"11\">%3</text>\r\n"_s.arg(centre)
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

QString line(const QString &label, const QString &value)
{
    return u"<tr><th scope=\"row\">%1</th><td>%2</td></tr>\r\n"_s.arg(label, value);
}

QString countsTable(const RuleSetSummary &s)
{
    QString out = u"<table class=\"counts\">\r\n"_s;
    out += line(u"Schülerinnen und Schüler"_s, QString::number(s.pupils));
    out += line(u"bestanden"_s, QString::number(s.passed));
    out += line(u"nicht bestanden"_s, QString::number(s.failed));
    out += line(u"nicht auswertbar"_s, QString::number(s.notEvaluable));
    const QString none = u"–"_s;
    out += line(u"Durchschnittsnote der Bestandenen (Mittelwert)"_s, s.meanGrade ? gradeText(*s.meanGrade) : none);
    out += line(u"Durchschnittsnote der Bestandenen (Median)"_s, s.medianGrade ? gradeText(*s.medianGrade) : none);
    const auto total = [&](const std::optional<NamedTotal> &t) {
        return t ? u"%1 von %2 (%3)"_s.arg(
                   QString::number(t->points), QString::number(ruleSetMaximum(s.regelwerk)), esc(t->datei))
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
    out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#000\" stroke-width=\"1\"/>\r\n"_s.arg(kLeft / 2)
               .arg(kBaseline)
               .arg(kWidth - kLeft / 2);
    for (size_t i = 0; i < s.gradeCounts.size(); ++i) {
        const int x = kLeft + int(i) * kSlot + (kSlot - kBarWidth) / 2;
        out += bar(gradeLabel(int(i)), s.gradeCounts[i], maximum, x, kBarWidth, u"#808080"_s, false);
    }
    const int failX = kLeft + 31 * kSlot + kGap + (kFailSlot - 3 * kBarWidth) / 2;
    out += bar(u"nicht bestanden"_s, s.failed, maximum, failX, 3 * kBarWidth, u"#ffffff"_s, true);
    return out + u"</svg>\r\n"_s;
}

QByteArray overviewPage(const QList<ClassRow> &rows)
{
    const QList<RuleSetSummary> summaries = summarize(rows);

    QString page = u"<!DOCTYPE html>\r\n"
                   "<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Klassenübersicht</title>\r\n"
                   "<style>\r\n"
                   "body { font-family: serif; margin: 1em 2em; }\r\n"
                   "h1 { text-align: center; font-size: 2.2em; font-weight: normal; }\r\n"
                   "h2 { font-size: 1.5em; font-weight: normal; font-style: italic; text-decoration: underline; }\r\n"
                   "table { border-collapse: collapse; margin: 0.5em 0 1.5em 0; }\r\n"
                   "th, td { border: 1px solid #c0c0c0; padding: 0.2em 0.4em; text-align: left; vertical-align: top; "
                   "}\r\n"
                   "table.pupils { width: 100%; table-layout: fixed; font-size: 0.95em; }\r\n"
                   "table.pupils td { overflow-wrap: break-word; }\r\n"
                   "td.num { text-align: right; white-space: nowrap; }\r\n"
                   "p.chart { margin-bottom: 0; }\r\n"
                   "table.counts th { font-weight: normal; }\r\n"
                   "svg.histogram { display: block; width: 100%; max-width: "_s
        + QString::number(kWidth)
        + u"px; height: auto; margin: 0.5em 0 1.5em 0; break-inside: avoid; }\r\n"
          "thead { display: table-header-group; }\r\n"
          "tr { break-inside: avoid; }\r\n"
          "@media print { body { margin: 0; font-size: 10pt; } }\r\n"
          "</style></head><body>\r\n"
          "<h1>Klassenübersicht</h1>\r\n"_s;
    if (summaries.isEmpty())
        page += u"<p>Keine Datendatei ausgewertet.</p>\r\n"_s;

    int number = 0;
    for (const RuleSetSummary &s : summaries) {
        ++number;
        page += u"<section>\r\n<h2>"_s + esc(ruleSetLabel(s.regelwerk)) + u"</h2>\r\n"_s;
        page += countsTable(s);
        page += u"<p class=\"chart\">Notenverteilung (Anzahl je Durchschnittsnote):</p>\r\n"_s;
        page += gradeHistogramSvg(s, number);
        page += pupilsTable(s);
        page += u"</section>\r\n"_s;
    }
    page += u"</body></html>\r\n"_s;
    return page.toUtf8();
}

} // namespace zensoria::classoverview
