// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/DocumentLines.h"
#include "classlist/ClassList.h"
#include "classtable/ClassTable.h"
#include "classtable/ClassTablePage.h"

#include <string>
#include <string_view>
#include <vector>

// A class of documents of today's rules from their bytes, in standard C++
// alone: the rows, the CSV and the overview page as `zensoria-auswertung
// --csv` and `--uebersicht` write them for the same files. The command line
// and the class window make the rows of documents here; the web module
// makes the whole class here.
namespace zensoria::batch {

// The class table's row of a document as evaluated, under the file name given.
classtable::TableRow documentClassRow(std::string_view fileName, const DocumentOutcome &outcome);

// One file of a class: its name as the user chose it and its bytes.
struct ClassFile {
    std::string name;
    std::string bytes;
};

// A class of files evaluated.
struct ClassView {
    std::vector<classtable::TableRow> rows;       // the documents, in file-name order
    std::vector<classtable::SkippedFile> skipped; // the files that are no documents
    std::string csv;                              // the rows as --csv writes them
    std::string overview;                         // as --uebersicht writes it (with the skipped files)
};

// Every file decided and evaluated as the command line does (the one decision
// documentRules()); a file that is no document of today's rules is skipped
// with its reason: desktopDataFileText() for a name ending in ".dat" (an 840
// data file, which only the program on the desktop reads), else
// notADocumentText(). The rows, the CSV and the overview page in file-name
// order (as the class window shows a folder).
ClassView classView(const std::vector<ClassFile> &files, const classtable::FileNameOrder &order);

// One pupil of a Kursliste evaluated under its file name: the document read
// and evaluated, or (a pupil who became no document) no result, the reasons
// as the load's errors and the name as the table gives it.
struct ClassListOutcome {
    std::string fileName;
    DocumentOutcome outcome;
};
// Every pupil of the table in the table's order (the pupils with a document
// and those without merged by their first line).
std::vector<ClassListOutcome> classListOutcomes(const classlist::ClassListImport &list);

// The pupils of a Kursliste as `--kursliste TABELLE` evaluates them: each
// pupil's document under the file name it gets in a folder, and each pupil who
// became no document as a row not evaluated with the reasons; in the table's
// order (the CSV as `--csv` writes it), the overview page by file name.
ClassView classListView(const classlist::ClassListImport &list, const classtable::FileNameOrder &order);

// "Datendatei der 840 Punkte – im Programm Zensoria öffnen".
std::string desktopDataFileText();

// The rows as a JSON array of objects with the CSV's columns: "datei",
// "regelwerk", "name", "blockI", "blockII", "gesamt" (numbers or null),
// "note", "bestanden" (true, false or null: not evaluated), "gruende" (a list).
std::string classRowsJson(const std::vector<classtable::TableRow> &rows);

} // namespace zensoria::batch
