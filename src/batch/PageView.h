// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Everything the web page shows of a document, in one answer: the document is
// read and evaluated once, and the planner's sixteen rows are computed once.
// Each part is what the separate functions give (DocumentLines.h,
// DocumentViews.h, ExtraOralLines.h), so that the command line's lines stay
// as they are and the page shows no figure of its own.
namespace zensoria::batch {

struct PageRequest {
    std::string_view fileName;
    std::string_view target; // the planner's --ziel, "bestehen", "2,5"
    std::string_view open;   // the planner's --offen, "13,pruefungen"; empty: no plan
    bool extraOral = false;  // the table of the additional oral examination too
};

// A JSON object:
//   "ergebnis"     the line of `--json fileName` (evaluationJsonLine)
//   "erklaerung"   explanationJson()
//   "anzeige"      the result panel (abipro2010/ResultPanel.h): "werte" (the
//                  eight lines' values), "kopf" and "punkte" (the heading and
//                  its list, or null and []), "erfuellt", "facharbeit" (or null)
//   "pruefungen"   Block II per component as the reports show it:
//                  {"fach","ergebnis","faktor","ungerundet","gewichtet"} (the
//                  HTML report's table) and "zeile" (the text report's line)
//   "plan"         the planner's line (`--json --ziel --offen`, as an object),
//                  or null when the document cannot be evaluated or `open` is
//                  empty; "planfehler" the options' error text, or null
//   "planansicht"  {"satz","schwelle","erreicht"} as the module's planView(),
//                  or {"fehler"} when there is no plan, or null with "plan"
//   "zusatz"       with `extraOral`: the line of `--json --zusatzpruefung`,
//                  else null; "zusatzansicht" beside it what the window's
//                  panel shows: {"ohne","saetze" (per subject),"keines" (the
//                  text when no subject can take one, else null),"besser" (per
//                  subject 16 booleans: the grade gets better),"schwelle",
//                  "schwellentext" (the chart's line and its name)}
std::string pageViewJson(std::string_view bytes, const PageRequest &request);

// The captions and choices the page's inputs show, as the window shows them:
// {"arten": [[key, caption]], "ziele": [the planner's targets], "gruppen":
// [[key, caption]], "zeilen": [the result lines' captions],
// "pruefungsspalten": [the heads of Block II's table]}.
std::string pageLabelsJson();

} // namespace zensoria::batch
