# SPDX-License-Identifier: GPL-3.0-or-later
# The sources in standard C++20 alone (no Qt), relative to src/: the base's
# standard part, the core of today's rules, the planner's part for documents,
# the class table (rows, CSV, statistics, overview page), the evaluation of a
# document's bytes and the Kursliste. The native build compiles them into
# zensoria_base, zensoria_abipro2010, zensoria_planner_documents,
# zensoria_classtable, zensoria_batch_documents and zensoria_classlist; any
# other build (the web module under emscripten) includes this file and
# compiles exactly ZENSORIA_QT_FREE_SOURCES with -I src.
set(ZENSORIA_BASE_SOURCES
  base/Cp1252.cpp base/Cp1252.h
  base/HtmlEscape.cpp base/HtmlEscape.h
  base/Json.cpp base/Json.h
  base/RuleSet.cpp base/RuleSet.h
  base/Text.cpp base/Text.h
  base/TextFailure.h
  base/Utf8.cpp base/Utf8.h
  base/VisibleText.cpp base/VisibleText.h
)
set(ZENSORIA_ABIPRO2010_SOURCES
  abipro2010/BlockOne.cpp abipro2010/BlockOne.h
  abipro2010/BlockTwo.cpp abipro2010/BlockTwo.h
  abipro2010/CourseReasons.cpp abipro2010/CourseReasons.h
  abipro2010/Document.cpp abipro2010/Document.h
  abipro2010/DocumentFile.cpp abipro2010/DocumentFile.h
  abipro2010/EntryCheck.cpp abipro2010/EntryCheck.h
  abipro2010/Evaluation.cpp abipro2010/Evaluation.h
  abipro2010/ExtraOral.cpp abipro2010/ExtraOral.h
  abipro2010/HtmlReport.cpp abipro2010/HtmlReport.h
  abipro2010/ResultJson.cpp abipro2010/ResultJson.h
  abipro2010/ResultPanel.cpp abipro2010/ResultPanel.h
  abipro2010/RuleTable.cpp abipro2010/RuleTable.h
  abipro2010/TextReport.cpp abipro2010/TextReport.h
  abipro2010/Validation.cpp abipro2010/Validation.h
)
set(ZENSORIA_PLANNER_DOCUMENT_SOURCES
  planner/OpenGroup.cpp planner/OpenGroup.h
  planner/Target.cpp planner/Target.h
  planner/Planner.cpp planner/Planner.h
  planner/DocumentRuleSet.cpp planner/DocumentRuleSet.h
)
set(ZENSORIA_CLASSTABLE_SOURCES
  classtable/ClassTable.cpp classtable/ClassTable.h
  classtable/ClassTableCsv.cpp classtable/ClassTableCsv.h
  classtable/ClassTablePage.cpp classtable/ClassTablePage.h
  classtable/ClassTableStatistics.cpp classtable/ClassTableStatistics.h
)
set(ZENSORIA_BATCH_DOCUMENT_SOURCES
  batch/ClassLines.cpp batch/ClassLines.h
  batch/DocumentLines.cpp batch/DocumentLines.h
  batch/DocumentViews.cpp batch/DocumentViews.h
  batch/ExtraOralLines.cpp batch/ExtraOralLines.h
  batch/PageView.cpp batch/PageView.h
)
set(ZENSORIA_CLASSLIST_SOURCES
  classlist/ClassList.cpp classlist/ClassList.h
  classlist/ClassListReader.cpp
  classlist/Columns.cpp classlist/Columns.h
  classlist/TableText.cpp classlist/TableText.h
)
set(ZENSORIA_QT_FREE_SOURCES ${ZENSORIA_BASE_SOURCES} ${ZENSORIA_ABIPRO2010_SOURCES} ${ZENSORIA_PLANNER_DOCUMENT_SOURCES}
  ${ZENSORIA_CLASSTABLE_SOURCES} ${ZENSORIA_BATCH_DOCUMENT_SOURCES} ${ZENSORIA_CLASSLIST_SOURCES})
