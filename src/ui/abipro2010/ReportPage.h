// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace zensoria {

// The core's report page as Qt's text layout draws it alike a browser: every
// line break a browser makes, one size for the text and the figures, the
// title and the headings of the blocks larger.
QString printableHtml(QString html);

// A4 upright with margins of 15 mm: the page of the PDF and the printer's
// first choice.
QPageLayout reportPageLayout();

// The report page of the core ("Speichern als HTML") on the device's page
// (the printer's as chosen in the print dialog): drawn on one page, scaled
// down where it would not fit; only a report far longer than a page (more
// than a third too long) goes on to further pages. Returns the pages drawn.
int printReport(const abipro2010::Document &document, const abipro2010::Result &result, QPagedPaintDevice &device);

// The page as the bytes of a PDF file.
QByteArray reportPdf(const abipro2010::Document &document, const abipro2010::Result &result);
// Writes the page as a PDF file: throws Failure when the file cannot be written.
void writeReportPdf(const abipro2010::Document &document, const abipro2010::Result &result, const QString &path);

} // namespace zensoria
