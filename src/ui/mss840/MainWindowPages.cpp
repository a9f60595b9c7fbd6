// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/MainWindowPages.h"

#include "mss840/sheet/CombinationTable.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"
#include "ui/mss840/HeadingBar.h"
#include "ui/mss840/SheetBinding.h"
#include "ui/mss840/TFAnwendung.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mainwindowpages {

using namespace mss840;

namespace {

// Builds the four notebook pages of the main window, each a child widget of the window with a grid
// layout. A page function measures the font, lets the SheetBinding make the controls tied to sheet
// fields, places them in the grid, adds result labels looked up in kResultIndicators and finally
// links the Tab order. Control names are composed from a prefix and a number, so loop counters
// choose both the field and the grid row. The returned Page pairs the widget with the first
// control of its Tab chain. Captions here are indexed from 0, while the cells of a course count
// from 1.
const char16_t *const kSemesterHeadings[] = {u"11 / 2", u"12 / 1", u"12 / 2", u"13"};

// Takes a null-terminated string, since no length is passed, and returns a copy of its characters.
QString qs(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// Widest text a subject name field or a repeat of it can come to hold: the
// group names of every combination and every menu caption.
int widestSubject(const QFontMetrics &fm)
{
    // This caption is the starting maximum, so the result never falls below its width even if the
    // names in the tables are all shorter.
    int w = fm.horizontalAdvance(u"Leistungskurs 3"_s);
    for (const CombinationRow &k : kCombinations) {
        for (char key : k.lk)
            w = std::max(w, fm.horizontalAdvance(groupName(key)));
        for (char key : k.gk)
            w = std::max(w, fm.horizontalAdvance(groupName(key)));
    }
    for (const Menu &m : allMenus())
        for (const MenuItem &item : m.items)
            w = std::max(w, fm.horizontalAdvance(qs(item.caption)));
    // The result is the bare text width. Callers add what their control needs: 16 pixels for an
    // edit field, the indicator and its spacing for a radio button.
    return w;
}

int cellWidth(QWidget *page)
{
    // Three digits plus 14 pixels, but at least 33: a text width of 18 gives 32 and is raised to
    // 33, a width of 24 gives 38.
    return std::max(33, page->fontMetrics().horizontalAdvance(u"000"_s) + 14);
}

// Room for a choice button whose caption repeats a subject name: the widest
// name it can come to carry, so that a refined name never widens the window.
int choiceWidth(QWidget *page, int subjectWidth)
{
    // The indicator size and the gap beside it come from the page's own style, so the width
    // follows the desktop theme instead of a fixed number.
    QStyle *style = page->style();
    return subjectWidth + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, page)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, page);
}

// A widget placed over a framed box in the page's grid, indented so that it
// stands inside the frame while keeping the line of its row.
QWidget *insideFrame(QWidget *page, QWidget *w)
{
    // Adding the widget to this layout moves it under the holder, so the holder is what goes into
    // the grid. The vertical margins are 0, because extra height would shift the button against
    // the edit fields of its row.
    auto *holder = new QWidget(page);
    auto *l = new QHBoxLayout(holder);
    l->setContentsMargins(10, 0, 10, 0);
    l->addWidget(w);
    return holder;
}

// The result indicators of one part with the given roles, in table order.
QStringList indicators(ResultPart part, std::initializer_list<IndicatorRole> roles)
{
    // The outer loop runs over the table, so the order of the roles in the call has no effect on
    // the order of the names. With no match the list is empty and the callers' loops add nothing.
    QStringList out;
    for (const ResultIndicator &r : kResultIndicators)
        if (r.part == part && std::find(roles.begin(), roles.end(), r.role) != roles.end())
            out.append(qs(r.name));
    return out;
}

// The heading, the total, the scale and the pass mark of a part.
QStringList resultLine(ResultPart part)
{
    return indicators(
        part, {IndicatorRole::Caption, IndicatorRole::Points, IndicatorRole::Scale, IndicatorRole::Passed});
}

// The semester is an index from 0 to 3 into kSemesterHeadings: 0 gives "11 / 2" and 3 gives "13".
QWidget *semesterHeading(QWidget *page, const char16_t *name, int semester)
{
    auto *h = new QLabel(qs(kSemesterHeadings[semester]), page);
    h->setObjectName(qs(name));
    return h;
}

// Links neighbours pair by pair: for a, b, c it sets a before b, then b before c. A list with
// fewer than two entries changes nothing. The pairs must be linked from front to back, as each
// call builds on the position set by the one before.
void chainTabOrder(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

Page settingsPage(TFAnwendung &window, SheetBinding &binding)
{
    auto *page = new QWidget(&window); // the window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    const int subjectWidth = widestSubject(page->fontMetrics()) + 16;

    // These captions are fixed and do not pass through the binding, unlike the labels made with
    // binding.label further down.
    auto label = [page](const char16_t *name, const char16_t *caption) {
        auto *l = new QLabel(qs(caption), page);
        l->setObjectName(qs(name));
        return l;
    };
    // Makes a button whose handler is a window method without arguments; the checked flag that
    // clicked carries is dropped by Qt.
    auto button = [&window, page](const char16_t *name, const char16_t *caption, void (TFAnwendung::*handler)()) {
        auto *b = new QPushButton(qs(caption), page);
        b->setObjectName(qs(name));
        // Enter on a focused button presses that button, as on the desktop.
        b->setAutoDefault(true);
        QObject::connect(b, &QPushButton::clicked, &window, handler);
        return b;
    };

    QLineEdit *eadd = binding.edit(u"EADD"_s, page);
    QLineEdit *ekn = binding.edit(u"EKN"_s, page);
    // Room for four digits plus 16 pixels. The fixed width keeps the field from taking the space
    // of the buttons beside it.
    ekn->setFixedWidth(page->fontMetrics().horizontalAdvance(u"0000"_s) + 16);
    QPushButton *nummer = button(u"BNummer", u"Auswählen", &TFAnwendung::Pnummer);
    nummer->setDefault(true);
    QPushButton *bheraus = button(u"Bheraus", u"Nummer herausfinden", &TFAnwendung::BherausClick);
    QPushButton *bend = button(u"BEnd", u"Beenden", &TFAnwendung::Tschuss);
    QPushButton *bnoten = button(u"Bnoten", u"Noten zurücksetzen", &TFAnwendung::BnotenClick);
    QPushButton *bspeichern = button(u"BSpeichern", u"Speichern", &TFAnwendung::Pspeichern);
    QPushButton *bladen = button(u"BLaden", u"Laden", &TFAnwendung::PLaden);

    // The file chooser beside the path; Enter never presses it.
    auto *choose = new QToolButton(page);
    choose->setObjectName(u"choosePath"_s);
    choose->setText(u"…"_s);
    choose->setToolTip(u"Datei auswählen"_s);
    choose->setAccessibleName(u"Datei auswählen"_s);
    // Makes the button take focus by click as well as by Tab, so it can stand in the Tab chain
    // below. Its visible text is only an ellipsis, hence the separate accessible name.
    choose->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(choose, &QToolButton::clicked, &window, &TFAnwendung::choosePath);

    grid->addWidget(label(u"LAd", u"Adresse zum Speichern"), 0, 0);
    auto *pathLine = new QHBoxLayout;
    pathLine->setSpacing(2);
    pathLine->addWidget(eadd);
    pathLine->addWidget(choose);
    grid->addLayout(pathLine, 0, 1, 1, 2);
    // Column 3 takes the spare width, so this button in column 4 is pushed to the right edge of
    // the page.
    grid->addWidget(bend, 0, 4, Qt::AlignRight);

    grid->addWidget(label(u"LKursn", u"Kursnummer"), 1, 0);
    auto *numberLine = new QHBoxLayout;
    numberLine->addWidget(ekn);
    numberLine->addWidget(nummer);
    numberLine->addWidget(bheraus);
    numberLine->addStretch();
    grid->addLayout(numberLine, 1, 1, 1, 3);

    // Row 2 holds no widget and serves as a gap of 8 pixels; row 6 does the same below the names.
    grid->setRowMinimumHeight(2, 8);
    QList<QLineEdit *> names;
    // The counter n is part of the field name and also sets the row, 2 + n, so courses 1 to 3
    // stand in rows 3 to 5.
    for (int n = 1; n <= 3; ++n) {
        grid->addWidget(binding.label(composed(u"LLK", n, u"N"), page), 2 + n, 0);
        QLineEdit *e = binding.edit(composed(u"ELK", n, u"N"), page);
        e->setMinimumWidth(subjectWidth);
        names.append(e);
        grid->addWidget(e, 2 + n, 1);
    }
    // Spans the three name rows 3 to 5 and is centred on them, since it concerns all three
    // courses.
    grid->addWidget(bnoten, 3, 2, 3, 1, Qt::AlignVCenter);

    grid->setRowMinimumHeight(6, 8);
    auto *saveLine = new QHBoxLayout;
    saveLine->addWidget(bspeichern);
    saveLine->addWidget(bladen);
    saveLine->addStretch();
    grid->addLayout(saveLine, 7, 0, 1, 3);
    // The empty row 8 takes the spare height, which keeps the rows above together at the top.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(3, 1);

    // Enter in any field of this page presses "Auswählen"; the other pages
    // have no default button.
    for (QLineEdit *e : {eadd, ekn, names[0], names[1], names[2]})
        QObject::connect(e, &QLineEdit::returnPressed, nummer, &QPushButton::click);

    // Tab goes as the page reads, line by line from the left.
    chainTabOrder({eadd, choose, bend, ekn, nummer, bheraus, names[0], names[1], names[2], bnoten, bspeichern, bladen});
    return {page, eadd};
}

Page leistungskursPage(TFAnwendung &window, SheetBinding &binding)
{
    auto *page = new QWidget(&window); // the window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    const int cell = cellWidth(page);
    // No 16 pixels are added here, because the width serves only the radio buttons and choiceWidth
    // adds their extra space itself.
    const int subjectWidth = widestSubject(page->fontMetrics());

    const char16_t *headingNames[] = {u"L11_2_1", u"L12_1_1", u"L12_2_1", u"L13_1"};
    for (int s = 0; s < 4; ++s)
        grid->addWidget(semesterHeading(page, headingNames[s], s), 0, 1 + s, Qt::AlignHCenter);

    // The framed box lies behind the column of its buttons, so each button
    // keeps the line of its row.
    auto *box = new QGroupBox(u"Abgestuft:"_s, page);
    box->setObjectName(u"RGAb"_s);
    // Covers rows 0 to 4 of column 5: the heading row leaves space for the box title, rows 1 to 3
    // hold the buttons, and row 4 leaves room for the lower edge of the frame.
    grid->addWidget(box, 0, 5, 5, 1);
    grid->setRowMinimumHeight(4, 8);

    QList<QWidget *> order;
    // Collected apart from the cells, so that Tab first passes all twelve grades row by row and
    // then the three buttons.
    QList<QWidget *> buttons;
    for (int n = 1; n <= 3; ++n) {
        grid->addWidget(binding.label(composed(u"LLK", n), page), n, 0);
        for (int s = 1; s <= 4; ++s) {
            QLineEdit *e = binding.edit(cellName(composed(u"ELK", n), s), page);
            e->setFixedWidth(cell);
            grid->addWidget(e, n, s, Qt::AlignHCenter);
            order.append(e);
        }
        // Qt excludes radio buttons from one another by itself only under a shared parent.
        // insideFrame gives each of them its own holder, so that mechanism does not link these
        // three.
        QRadioButton *rb = binding.choiceButton(composed(u"RBLK", n), page);
        rb->setMinimumWidth(choiceWidth(page, subjectWidth));
        grid->addWidget(insideFrame(page, rb), n, 5);
        buttons.append(rb);
    }
    // The frame shares its grid cells with the buttons. At the bottom of the stacking order it can
    // neither cover them nor catch their clicks.
    box->lower();
    order.append(buttons);

    auto *result = new QHBoxLayout;
    for (const QString &name : resultLine(ResultPart::Leistungskurse))
        result->addWidget(binding.label(name, page));
    result->addStretch();
    grid->setRowMinimumHeight(5, 8);
    grid->addLayout(result, 6, 0, 1, 6);
    // Counts on past each label, so the stretch below lands on the first free row: with two labels
    // in rows 7 and 8 it goes to row 9.
    int row = 7;
    for (const QString &name : indicators(ResultPart::Leistungskurse, {IndicatorRole::Failed}))
        grid->addWidget(binding.label(name, page), row++, 0, 1, 6);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(6, 1);

    chainTabOrder(order);
    return {page, order.first()};
}

Page grundkursPage(TFAnwendung &window, SheetBinding &binding)
{
    auto *page = new QWidget(&window); // the window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    const int cell = cellWidth(page);
    const int subjectWidth = widestSubject(page->fontMetrics()) + 16;

    const char16_t *headingNames[] = {u"LG11_2", u"LG12_1", u"LG12_2", u"LG13"};
    for (int s = 0; s < 4; ++s)
        grid->addWidget(semesterHeading(page, headingNames[s], s), 0, 1 + s, Qt::AlignHCenter);

    // Three lists, because the Tab order differs from the order of creation: grades first, then
    // subject names, then radio buttons.
    QList<QWidget *> cells, names, buttons;
    // Fills one row for a course. The prefix is itself the field name of the subject and also the
    // stem for the names of its four semester cells.
    auto courseRow = [&](const QString &prefix, int row) {
        QLineEdit *name = binding.edit(prefix, page);
        name->setMinimumWidth(subjectWidth);
        grid->addWidget(name, row, 0);
        names.append(name);
        for (int s = 1; s <= 4; ++s) {
            QLineEdit *e = binding.edit(cellName(prefix, s), page);
            e->setFixedWidth(cell);
            grid->addWidget(e, row, s, Qt::AlignHCenter);
            cells.append(e);
        }
    };

    grid->addWidget(
        new HeadingBar(u"LPflicht"_s, u"=======================Pflichtkurse========================"_s, page), 1, 0, 1,
        5);
    auto *box = new QGroupBox(u"Mündliches Prüfungsfach"_s, page);
    box->setObjectName(u"RGMund"_s);
    // Covers rows 1 to 8 of column 5, from the heading bar down to the small gap row below the six
    // courses.
    grid->addWidget(box, 1, 5, 8, 1);
    for (int n = 1; n <= 6; ++n) {
        // Row 1 belongs to the heading bar, so course n stands in row 1 + n: course 1 in row 2,
        // course 6 in row 7. The radio button below must use the same row to stand level with its
        // course.
        courseRow(composed(u"EGK", n), 1 + n);
        QRadioButton *rb = binding.choiceButton(composed(u"RBGK", n), page);
        rb->setMinimumWidth(choiceWidth(page, subjectWidth));
        grid->addWidget(insideFrame(page, rb), 1 + n, 5);
        buttons.append(rb);
    }
    box->lower();
    grid->setRowMinimumHeight(8, 8);

    grid->addWidget(
        new HeadingBar(u"LWahl"_s, u"=======================Wahlkurse========================="_s, page), 9, 0, 1, 5);
    // These two courses get no radio button, so column 5 is free beside them for the results.
    courseRow(u"EWK1"_s, 10);
    courseRow(u"EWK2"_s, 11);

    auto *results = new QVBoxLayout;
    results->setSpacing(0);
    for (const QString &name : resultLine(ResultPart::Grundkurse))
        results->addWidget(binding.label(name, page));
    results->addStretch();
    // Spans rows 9 to 13 of column 5; the stretch at the end of the inner layout keeps the labels
    // at the top of that space.
    grid->addLayout(results, 9, 5, 5, 1);
    for (const QString &name : indicators(ResultPart::Grundkurse, {IndicatorRole::Failed}))
        grid->addWidget(binding.label(name, page), 13, 0, 1, 5, Qt::AlignBottom);
    // Row 12 takes the spare height and so pushes the label in row 13 to the lower edge of the
    // page.
    grid->setRowStretch(12, 1);

    // Eight courses give 32 grade cells, followed by 8 names and 6 buttons.
    chainTabOrder(cells + names + buttons);
    return {page, cells.first()};
}

Page examPage(TFAnwendung &window, SheetBinding &binding)
{
    auto *page = new QWidget(&window); // the window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    const int cell = cellWidth(page);
    // Changes only the top margin to 16 and keeps the other three as the style set them.
    grid->setContentsMargins(
        grid->contentsMargins().left(), 16, grid->contentsMargins().right(), grid->contentsMargins().bottom());

    QList<QWidget *> order;
    // Adds one exam as label and cell and appends the cell to the Tab order, so the order of the
    // calls is also the keyboard order.
    auto examLine = [&](const QString &label, const QString &name, int row) {
        grid->addWidget(binding.label(label, page), row, 0);
        QLineEdit *e = binding.edit(name, page);
        e->setFixedWidth(cell);
        grid->addWidget(e, row, 1);
        order.append(e);
    };
    for (int n = 1; n <= 3; ++n)
        examLine(composed(u"LALK", n), composed(u"EALK", n), n - 1);
    // The marker stands on the line the sheet gives it, right of the cells.
    grid->addWidget(binding.label(u"Laabg"_s, page), 0, 2);
    // The page is the context object, so the connection ends with it. That matters because the
    // lambda holds the page's grid, while the binding it refers to is the sender itself.
    QObject::connect(&binding, &SheetBinding::mirrored, page, [grid, &binding](const QString &name, QWidget *laabg) {
        if (name != u"Laabg")
            return;
        // Line numbers count from 1 and are held to the three rows of the advanced courses: 0
        // becomes 1 and 5 becomes 3. Grid rows count from 0, hence the line - 1 below.
        const int line = std::clamp(binding.sheet().line(name), 1, 3);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The index is -1 when the label is not in the grid at present; then there is nothing to
        // take out and it is simply added.
        const int index = grid->indexOf(laabg);
        if (index >= 0) {
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            if (row == line - 1)
                return;
            // Only takes the label out of the layout; the widget itself lives on and is placed
            // again below.
            grid->removeWidget(laabg);
        }
        grid->addWidget(laabg, line - 1, 2);
    });
    examLine(u"LAGK4"_s, u"EAGK4"_s, 3);

    QCheckBox *bll = binding.checkField(u"CBBLL"_s, page);
    // The check box stands in the label column, so its points cell lines up with the exam cells
    // above.
    grid->addWidget(bll, 4, 0);
    order.append(bll);
    QLineEdit *ebll = binding.edit(u"EBLL"_s, page);
    ebll->setFixedWidth(cell);
    grid->addWidget(ebll, 4, 1);
    order.append(ebll);

    grid->setRowMinimumHeight(5, 8);
    auto *result = new QHBoxLayout;
    for (const QString &name : resultLine(ResultPart::Pruefungen))
        result->addWidget(binding.label(name, page));
    result->addStretch();
    grid->addLayout(result, 6, 0, 1, 4);
    int row = 7;
    for (const QString &name : indicators(ResultPart::Pruefungen, {IndicatorRole::Failed, IndicatorRole::Verdict}))
        grid->addWidget(binding.label(name, page), row++, 0, 1, 4);
    // The stretch lies between the messages and the average: with two messages in rows 7 and 8,
    // row 9 stretches and the average goes to row 10, at the foot of the page.
    grid->setRowStretch(row, 1);
    auto *average = new QHBoxLayout;
    for (const QString &name : indicators(ResultPart::Durchschnitt, {IndicatorRole::Caption, IndicatorRole::Points}))
        average->addWidget(binding.label(name, page));
    average->addStretch();
    grid->addLayout(average, row + 1, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    chainTabOrder(order);
    return {page, order.first()};
}

} // namespace zensoria::mainwindowpages
