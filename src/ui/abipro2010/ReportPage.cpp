// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPage.h"

#include "base/qt/QtText.h"

#include "abipro2010/HtmlReport.h"
#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// The width the page is laid out at, in the text document's pixels: about
// the width of the report in a browser window.
constexpr qreal kLayoutWidth = 720.0;
// Scaled below this the page would be hard to read: it goes on to more pages.
constexpr qreal kSmallestScale = 0.75;

} // namespace

QString printableHtml(QString html)
{
    // The page's tables say width="0" and height="0", which a browser takes
    // as "as wide as the content" but Qt's text layout takes literally (the
    // columns would collapse to one letter each).
    html.replace(u" width=\"0\""_s, QString()).replace(u" height=\"0\""_s, QString());
    // A browser reads "</br>", and a "</p>" that closes no paragraph, as a
    // break; Qt's parser drops both, and the lines would run together.
    html.replace(u"</br>"_s, u"<br>"_s, Qt::CaseInsensitive);
    html.replace(u"</p>"_s, u"<br>"_s, Qt::CaseInsensitive);
    // One size for the text, the tables and the lines of figures; the title
    // and the underlined headings of the blocks stand out.
    for (const QString &heading : {u"<u><font size=\"5\">"_s, u"<center><font size=\"5\">"_s})
        html.replace(heading, QString(heading).replace(u"\"5\""_s, u"\"heading\""_s));
    html.replace(u"<font size=\"4\">"_s, u"<font>"_s).replace(u"<font size=\"5\">"_s, u"<font>"_s);
    html.replace(u"<font size=\"heading\">"_s, u"<font size=\"5\">"_s);
    return html;
}

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15));
}

int printReport(const abipro2010::Document &document, const abipro2010::Result &result, QPagedPaintDevice &device)
{
    QTextDocument text;
    text.setDocumentMargin(0);
    text.setHtml(printableHtml(base::toQString(abipro2010::htmlReport(document, result))));
    text.setTextWidth(kLayoutWidth);
    const qreal height = text.documentLayout()->documentSize().height();

    QPainter painter;
    if (!painter.begin(&device))
        throw Failure(u"Die Seite konnte nicht ausgegeben werden"_s);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const qreal widthScale = page.width() / kLayoutWidth;
    const qreal fitScale = std::min(widthScale, page.height() / std::max(height, 1.0));
    int pages = 1;
    if (fitScale >= widthScale * kSmallestScale) {
        painter.scale(fitScale, fitScale);
        text.drawContents(&painter);
    } else {
        // Far too long for one page: full width, page after page. With a page
        // size the layout moves a line or a table row that would be cut onto
        // the next page.
        const qreal pageHeight = page.height() / widthScale;
        text.setPageSize(QSizeF(kLayoutWidth, pageHeight));
        pages = text.pageCount();
        for (int i = 0; i < pages; ++i) {
            if (i > 0 && !device.newPage())
                throw Failure(u"Die Seite konnte nicht ausgegeben werden"_s);
            painter.save();
            painter.scale(widthScale, widthScale);
            painter.translate(0, -i * pageHeight);
            text.drawContents(&painter, QRectF(0, i * pageHeight, kLayoutWidth, pageHeight));
            painter.restore();
        }
    }
    painter.end();
    return pages;
}

QByteArray reportPdf(const abipro2010::Document &document, const abipro2010::Result &result)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(base::toQString(document.name));
        pdf.setCreator(u"Zensoria"_s);
        pdf.setResolution(300);
        pdf.setPageLayout(reportPageLayout());
        printReport(document, result, pdf);
    }
    return buffer.data();
}

void writeReportPdf(const abipro2010::Document &document, const abipro2010::Result &result, const QString &path)
{
    // The same checked write as every file of the program: a temporary file
    // and an atomic rename, so an old file stays when anything fails.
    writeNewFile(path, reportPdf(document, result), u"Die Datei"_s);
}

} // namespace zensoria
