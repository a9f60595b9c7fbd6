// SPDX-License-Identifier: GPL-3.0-or-later
#include "classtable/ClassTablePage.h"

#include "base/HtmlEscape.h"
#include "base/Utf8.h"
#include "classtable/ClassTableCsv.h"

#include <algorithm>

namespace zensoria::classtable {

namespace {

using std::string;

// Escaped as the reports escape; a control character, which HTML cannot
// show and XML does not allow in the chart, becomes a blank, and a byte that
// is no UTF-8 becomes U+FFFD.
string esc(std::string_view text)
{
    string plain;
    plain.reserve(text.size());
    // Line breaks and tabs are controls here too, so no text adds a line of its own to the page: a
    // CR LF inside a name becomes two blanks.
    for (std::size_t i = 0; i < text.size();) {
        const base::Utf8Char c = base::decodeUtf8(text, i);
        i += c.length;
        if (!c.valid)
            base::appendUtf8(plain, 0xFFFD);
        else if (c.code < 0x20 || (c.code >= 0x7F && c.code <= 0x9F))
            plain += ' ';
        else
            base::appendUtf8(plain, c.code);
    }
    // Escaping comes last, on the cleaned text; escaping the result a second time would show
    // entities to the reader.
    return base::htmlEscaped(plain);
}

// None gives an empty string and so an empty cell, while a total of 0 is printed as "0".
string number(const std::optional<int> &value)
{
    return value ? std::to_string(*value) : string();
}

string num(int value)
{
    return std::to_string(value);
}

// The chart's geometry in SVG user units; the page scales it to its width.
constexpr int kLeft = 10;
constexpr int kSlot = 24;
constexpr int kBarWidth = 18;
constexpr int kGap = 16;
constexpr int kFailSlot = 84;
// Room for the count above the tallest bar: that bar starts at y = 24 and its count is written at
// y = 20.
constexpr int kTop = 24;
constexpr int kPlotHeight = 180;
constexpr int kBaseline = kTop + kPlotHeight;
// 10 + 31 * 24 + 16 + 84 + 10 = 864. The 31 is the length of RuleSetSummary::gradeCounts and
// stands again in failX, so a change of the array has to reach both.
constexpr int kWidth = kLeft + 31 * kSlot + kGap + kFailSlot + kLeft;
// 204 + 44 = 248. The strip below the baseline holds the labels: the first line sits 16 units
// down, the second line of the fail bar 13 further, at 29.
constexpr int kHeight = kBaseline + 44;

// `x` is the bar's left edge. `label` is escaped here, but `fill` goes into the attribute as it is
// and has to be a plain colour literal.
string bar(const string &label, int count, int maximum, int x, int width, const char *fill, bool failBar)
{
    // The height is rounded to the nearest unit in integers: a count of 1 under a maximum of 7
    // gives (180 + 3) / 7 = 26. A maximum of 0, when no file has an outcome to draw, would divide
    // by zero and gives flat bars instead.
    const int height = maximum > 0 ? (count * kPlotHeight + maximum / 2) / maximum : 0;
    // SVG's y axis points down, so a bar grows by moving its top edge up from the baseline.
    const int y = kBaseline - height;
    const string centre = num(x + width / 2);
    string out = "<g class=\"bar\" data-grade=\"" + esc(label) + "\" data-count=\"" + num(count) + "\">\r\n";
    out += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(width) + "\" height=\"" + num(height)
        + "\" fill=\"" + fill + "\" stroke=\"#3d5f85\" stroke-width=\"1\"/>\r\n";
    // An empty bar says nothing above the baseline; the text alternative
    // still names its count.
    if (count > 0)
        out += "<text class=\"count\" x=\"" + centre + "\" y=\"" + num(y - 4)
            + "\" text-anchor=\"middle\" font-size=\"11\">" + num(count) + "</text>\r\n";
    const string labelY = num(kBaseline + 16);
    // The long label is set on two lines. Each tspan repeats x, so that the second line is centred
    // anew instead of continuing where the first one ended; the blank between them keeps two words
    // in the text.
    if (failBar) {
        out += "<text class=\"grade\" x=\"" + centre + "\" y=\"" + labelY
            + "\" text-anchor=\"middle\" font-size=\"11\"><tspan x=\"" + centre + "\">nicht</tspan> <tspan x=\""
            + centre + "\" dy=\"13\">bestanden</tspan></text>\r\n";
    } else {
        out += "<text class=\"grade\" x=\"" + centre + "\" y=\"" + labelY
            + "\" text-anchor=\"middle\" font-size=\"11\">" + esc(label) + "</text>\r\n";
    }
    return out + "</g>\r\n";
}

// From an index of gradeCounts to its label, by way of hundredths: 0 gives 100 and "1,0", 14 gives
// 240 and "2,4", 30 gives 400 and "4,0".
string gradeLabel(int index)
{
    return gradeText((index + 10) * 10);
}

// Neither `label` nor `value` is escaped here: a caller that passes text from a file has to run it
// through esc first.
string line(const string &label, const string &value, bool part = false)
{
    return "<tr><th scope=\"row\"" + string(part ? " class=\"part\"" : "") + ">" + label + "</th><td>" + value
        + "</td></tr>\r\n";
}

// The rows add up as summary() counts them: files = evaluated + not evaluable, and evaluated =
// passed + failed. The last two are marked as parts, which the style sheet indents.
string countsTable(const RuleSetSummary &s)
{
    // A file that could not be evaluated is no pupil: the files first, then
    // the evaluated ones with their outcome, then the rest.
    string out = "<table class=\"counts\">\r\n";
    out += line("Dateien", num(s.files));
    out += line("ausgewertet", num(s.evaluated));
    out += line("bestanden", num(s.passed), true);
    out += line("nicht bestanden", num(s.failed), true);
    out += line("nicht auswertbar", num(s.notEvaluable));
    // Stands for a figure that does not exist, such as the mean when nobody passed; a 0 would read
    // as a result.
    const string none = "–";
    out += line("Durchschnittsnote der Bestandenen (Mittelwert)", s.meanGrade ? gradeText(*s.meanGrade) : none);
    out += line("Durchschnittsnote der Bestandenen (Median)", s.medianGrade ? gradeText(*s.medianGrade) : none);
    // Escapes the file name itself, because line() writes its value unchanged. The maximum is that
    // of the section's rule set.
    const auto total = [&](const std::optional<NamedTotal> &t) {
        return t ? num(t->points) + " von " + num(base::ruleSetMaximum(s.regelwerk)) + " (" + esc(t->datei) + ")"
                 : none;
    };
    out += line("Höchste Gesamtpunktzahl", total(s.bestTotal));
    out += line("Niedrigste Gesamtpunktzahl", total(s.lowestTotal));
    return out + "</table>\r\n";
}

string pupilsTable(const RuleSetSummary &s)
{
    // The 840 data file holds no name: no empty column for it.
    const bool names = std::any_of(s.rows.begin(), s.rows.end(), [](const TableRow &r) { return !r.name.empty(); });
    // Fixed column widths: a long name or file name wraps in its own column
    // instead of pushing the reasons off the page.
    // The figures' columns just hold their headers; the reasons take the rest.
    std::vector<const char *> widths;
    if (names)
        widths = {"16%", "16%"};
    else
        widths = {"20%"};
    // Block I, Block II, Gesamt, Note and Bestanden. With the last column, which has no width, the
    // number of col elements has to match the headers printed: 2 + 5 + 1 = 8 with names, 1 + 5 + 1
    // = 7 without.
    for (const char *w : {"4.5em", "4.5em", "5em", "3.5em", "8em"})
        widths.push_back(w);
    string out = "<table class=\"pupils\">\r\n<colgroup>";
    for (const char *w : widths)
        out += string("<col style=\"width: ") + w + "\">";
    out += "<col>";
    out += "</colgroup>\r\n<thead><tr>";
    // The headers are those of the CSV, so the cells below have to be written in the same order.
    // "Regelwerk" drops out because the section's heading names it; both exceptions are found by
    // their text and depend on the spelling in csvHeader.
    for (const string &h : csvHeader()) {
        if (h == "Regelwerk" || (h == "Name" && !names))
            continue;
        out += "<th scope=\"col\">" + esc(h) + "</th>";
    }
    out += "</tr></thead>\r\n<tbody>\r\n";
    for (const TableRow &row : s.rows) {
        out += "<tr>";
        out += "<td>" + esc(row.datei) + "</td>";
        if (names)
            out += "<td>" + esc(row.name) + "</td>";
        for (const std::optional<int> &v : {row.blockI, row.blockII, row.gesamt})
            out += "<td class=\"num\">" + number(v) + "</td>";
        out += "<td class=\"num\">" + esc(row.note) + "</td>";
        // The table's empty cell, spelt out for the reader.
        const char *verdict = !row.evaluated() ? "nicht auswertbar" : *row.bestanden ? "ja" : "nein";
        out += string("<td>") + verdict + "</td>";
        out += "<td>" + esc(joinedReasons(row.gruende)) + "</td>";
        out += "</tr>\r\n";
    }
    return out + "</tbody>\r\n</table>\r\n";
}

// The files left out before any evaluation, one line per reason.
string skippedSection(const std::vector<SkippedFile> &skipped, const FileNameOrder &order)
{
    std::vector<string> reasons;
    // Collects the different reasons in the order they first appear. They are compared as exact
    // text, so two wordings of one reason make two entries.
    for (const SkippedFile &f : skipped)
        if (std::find(reasons.begin(), reasons.end(), f.grund) == reasons.end())
            reasons.push_back(f.grund);
    string out = "<section class=\"skipped\">\r\n<div class=\"keep\">\r\n<h2>Übersprungene Dateien</h2>\r\n";
    out += skipped.size() == 1 ? string("<p>1 Datei wurde nicht ausgewertet:</p>\r\n")
                               : "<p>" + num(int(skipped.size())) + " Dateien wurden nicht ausgewertet:</p>\r\n";
    out += "<ul>\r\n";
    for (const string &reason : reasons) {
        std::vector<string> names;
        for (const SkippedFile &f : skipped)
            if (f.grund == reason)
                names.push_back(f.datei);
        // Sorted before escaping, so that entities cannot influence the order. The sort is not
        // stable, which shows only if `order` returns 0 for names that differ.
        std::sort(names.begin(), names.end(), [&](const string &a, const string &b) { return order(a, b) < 0; });
        out += "<li>" + esc(reason) + ": ";
        for (std::size_t i = 0; i < names.size(); ++i)
            out += (i > 0 ? ", " : "") + esc(names[i]);
        out += "</li>\r\n";
    }
    return out + "</ul>\r\n</div>\r\n</section>\r\n";
}

} // namespace

// `number` has to differ between the charts of one page: it makes the ids that aria-labelledby
// refers to, such as "noten1-titel" and "noten2-titel". Inside this function it hides the helper
// number(), so figures go through num().
string gradeHistogramSvg(const RuleSetSummary &s, int number)
{
    // Grades and failures share one scale, and the largest count takes the full plot height. The
    // array has a fixed length of 31, so max_element has an element to return even when every
    // count is 0.
    const int maximum = std::max(s.failed, *std::max_element(s.gradeCounts.begin(), s.gradeCounts.end()));
    const string id = "noten" + num(number);

    string parts;
    // Grades with a count of 0 are named too, so the description is complete where the drawing
    // leaves the number out.
    for (std::size_t i = 0; i < s.gradeCounts.size(); ++i)
        parts += gradeLabel(int(i)) + ": " + num(s.gradeCounts[i]) + "; ";
    parts += "nicht bestanden: " + num(s.failed);

    string out = "<svg class=\"histogram\" role=\"img\" aria-labelledby=\"" + id + "-titel " + id
        + "-text\" viewBox=\"0 0 " + num(kWidth) + ' ' + num(kHeight) + "\" width=\"" + num(kWidth) + "\" height=\""
        + num(kHeight) + "\">\r\n";
    out += "<title id=\"" + id + "-titel\">Notenverteilung: " + esc(ruleSetLabel(s.regelwerk)) + "</title>\r\n";
    out += "<desc id=\"" + id + "-text\">Anzahl je Durchschnittsnote: " + parts + ".</desc>\r\n";
    // Drawn first, since SVG paints in document order and the bars' outlines should lie over the
    // line.
    out += "<line x1=\"" + num(kLeft / 2) + "\" y1=\"" + num(kBaseline) + "\" x2=\"" + num(kWidth - kLeft / 2)
        + "\" y2=\"" + num(kBaseline) + "\" stroke=\"#555\" stroke-width=\"1\"/>\r\n";
    for (std::size_t i = 0; i < s.gradeCounts.size(); ++i) {
        // Centres each bar in its slot with 3 units on either side: the first runs from x = 13 to
        // 31, the last from 733 to 751.
        const int x = kLeft + int(i) * kSlot + (kSlot - kBarWidth) / 2;
        out += bar(gradeLabel(int(i)), s.gradeCounts[i], maximum, x, kBarWidth, "#6f8fb3", false);
    }
    // 10 + 744 + 16 + (84 - 54) / 2 = 785: the bar, three grade bars wide, is centred in its own
    // slot behind the gap.
    const int failX = kLeft + 31 * kSlot + kGap + (kFailSlot - 3 * kBarWidth) / 2;
    out += bar("nicht bestanden", s.failed, maximum, failX, 3 * kBarWidth, "#ffffff", true);
    return out + "</svg>\r\n";
}

string overviewPage(
    const std::vector<TableRow> &rows, const std::vector<SkippedFile> &skipped, const FileNameOrder &order)
{
    // The summaries hold sorted copies, so the caller's rows keep their order.
    const std::vector<RuleSetSummary> summaries = summarize(rows, order);

    // Printed on A4, a heading never ends a page: it is kept with what it
    // heads (the counts, the chart's caption with its chart), and the table's
    // head repeats on every page it runs over.
    string page = "<!DOCTYPE html>\r\n"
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
                  "svg.histogram { display: block; width: 100%; max-width: "
        + num(kWidth)
        + "px; height: auto; margin-top: 0.5em; font-family: inherit; }\r\n"
          // A table of the full width would lose its outer borders' outer
          // half at the edge of the printed area.
          "@media print { body { margin: 0 1px; font-size: 10pt; } }\r\n"
          "</style></head><body>\r\n"
          "<h1>Klassenübersicht</h1>\r\n";
    // Without this check an empty list would still get its heading and "0 Dateien".
    if (!skipped.empty())
        page += skippedSection(skipped, order);
    // Depends on the summaries alone: it can follow a list of skipped files, and a rule set whose
    // files all failed to evaluate gets its section instead.
    if (summaries.empty())
        page += "<p>Keine Datendatei ausgewertet.</p>\r\n";

    int number = 0;
    for (const RuleSetSummary &s : summaries) {
        ++number;
        // The block that must not break ends after the counts, and the figure is another. The
        // pupils' table stays outside both, because it may be longer than a page.
        page += "<section>\r\n<div class=\"keep\">\r\n<h2>" + esc(ruleSetLabel(s.regelwerk)) + "</h2>\r\n";
        page += countsTable(s);
        page += "</div>\r\n<figure class=\"chart\">\r\n"
                "<figcaption>Notenverteilung (Anzahl je Durchschnittsnote):</figcaption>\r\n";
        page += gradeHistogramSvg(s, number);
        page += "</figure>\r\n";
        page += pupilsTable(s);
        page += "</section>\r\n";
    }
    page += "</body></html>\r\n";
    return page;
}

} // namespace zensoria::classtable
