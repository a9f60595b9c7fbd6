// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TFAnwendung.h"

#include "evaluation/Errechnen.h"
#include "sheet/CombinationTable.h"
#include "sheet/SubjectMenus.h"
#include "storage/DataFile.h"
#include "ui/ErrorReport.h"
#include "ui/TFKombination.h"
#include "ui/TFName.h"
#include "ui/TFReadMe.h"
#include "ui/TFUeber.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// The window's first place and outer size.
constexpr int kLeft = 195;
constexpr int kTop = 108;
// Width and height count the window manager's frame, so the client area ends up smaller;
// keepOuterSize() takes the frame off once it is known. Until then the constructor gives the
// client area the full 585 x 486.
constexpr int kOuterWidth = 585;
constexpr int kOuterHeight = 486;

// The text must end with a zero character, as literals do. A null pointer gives an empty string,
// which option() in buildMenu() relies on when it passes no caption.
QString qs(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// Shared by the Leistungskurse and Grundkurse pages, whose loops read exactly four entries and put
// them above grid columns 1 to 4.
const char16_t *const kSemesterHeadings[] = {u"11 / 2", u"12 / 1", u"12 / 2", u"13"};

// Widest text a subject name field or a repeat of it can come to hold: the
// group names of every combination and every menu caption.
int widestSubject(const QFontMetrics &fm)
{
    // The starting value doubles as a lower limit, so a column stays wide enough for this text
    // even if every name below is shorter. The result is in pixels of the font behind fm, so the
    // caller has to pass the metrics of the font the widgets will really use.
    int w = fm.horizontalAdvance(u"Leistungskurs 3"_s);
    for (const CombinationRow &k : kCombinations) {
        for (char key : k.lk)
            w = std::max(w, fm.horizontalAdvance(groupName(key)));
        for (char key : k.gk)
            w = std::max(w, fm.horizontalAdvance(groupName(key)));
    }
    // Every caption of every menu counts, whichever field the menu belongs to, so picking an item
    // later cannot bring in a name wider than the one measured here.
    for (const Menu &m : allMenus())
        for (const MenuItem &item : m.items)
            w = std::max(w, fm.horizontalAdvance(qs(item.caption)));
    return w;
}

// Black means "no special colour": the caller hands in the desktop's normal text colour for it, so
// plain text stays readable on a dark colour scheme, where a fixed black would not.
QColor colourOf(TextColour c, const QColor &black)
{
    switch (c) {
    case TextColour::Green:
        return QColor(0, 128, 0);
    case TextColour::Red:
        return QColor(255, 0, 0);
    case TextColour::Black:
        break;
    }
    return black;
}

// The heading bars: a run of "=" around a word, as wide as the rows below
// it. Rather than widening the rows, the bar's font gives way to the width it
// gets, down to a legible floor; the text itself always shows whole.
class HeadingBar : public QLabel {
public:
    // The floor is 7 points or the base size, whichever is smaller: a base of 8 may shrink to 7,
    // while a base of 6 stays at 6 and never shrinks. The height is fixed from the base font, so a
    // smaller font leaves the row's height alone.
    HeadingBar(const QString &text, QWidget *parent) : QLabel(text, parent), m_base(parent->font())
    {
        setAlignment(Qt::AlignCenter);
        m_floor = m_base;
        m_floor.setPointSizeF(std::min<qreal>(7, m_base.pointSizeF()));
        setFixedHeight(QFontMetrics(m_base).height() + 4);
    }
    // Asking for no more than the minimum keeps the bar from widening the columns it spans. Both
    // hints are measured with the floor font and not the current one, so a font change in
    // resizeEvent() does not alter what the layout is told.
    QSize sizeHint() const override { return minimumSizeHint(); }
    // The 8 pixels of slack must match the 8 in resizeEvent(); with a smaller value here the text
    // could be cut off even at the floor size.
    QSize minimumSizeHint() const override { return {QFontMetrics(m_floor).horizontalAdvance(text()) + 8, height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Starting from the base font each time lets the text grow again when the bar gets wider.
        // From 8 points with a floor of 7 the loop tries 8, 7.5 and 7, then stops even if the text
        // is still too wide; the inner maximum keeps the last half-point step from passing the
        // floor.
        QFont f = m_base;
        while (f.pointSizeF() > m_floor.pointSizeF() && QFontMetrics(f).horizontalAdvance(text()) + 8 > width())
            f.setPointSizeF(std::max(m_floor.pointSizeF(), f.pointSizeF() - 0.5));
        // Setting the font makes the layout look at the label again, so a resize that ends at the
        // same size leaves it untouched.
        if (f != font())
            setFont(f);
    }

private:
    // The size to return to when there is room; never changed after construction.
    QFont m_base;
    QFont m_floor;
};

// Room for a choice button whose caption repeats a subject name: the widest
// name it can come to carry, so that a refined name never widens the window.
int choiceWidth(QWidget *page, int subjectWidth)
{
    // Adds what the style draws beside the caption. With a name of 120 pixels, an indicator of 16
    // and a spacing of 6, the button gets 142.
    QStyle *style = page->style();
    return subjectWidth + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, page)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, page);
}

// A widget placed over a framed box in the page's grid, indented so that it
// stands inside the frame while keeping the line of its row.
QWidget *insideFrame(QWidget *page, QWidget *w, int bottom = 0)
{
    // The side margins of 10 pixels keep the widget clear of the frame's lines. The layout makes
    // the holder the parent of w, so the holder, not w, is what goes into the grid.
    auto *holder = new QWidget(page);
    auto *l = new QHBoxLayout(holder);
    l->setContentsMargins(10, 0, 10, bottom);
    l->addWidget(w);
    return holder;
}

} // namespace

// The order of the steps matters: the font comes first because the pages measure their columns
// with it, and the pages and the menu must be registered before the sheet's fields are mirrored
// into them. The sheet must already hold its fields, since building reads them.
TFAnwendung::TFAnwendung(Dialogs &dialogs, QWidget *parent) : QMainWindow(parent), m_dialogs(dialogs), m_sheet(dialogs)
{
    setObjectName(u"FAnwendung"_s);
    setWindowTitle(u"Abitur Programm"_s);
    // The sheet was laid out for an 8-point font; the family stays the
    // desktop's own.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    m_notebook = new QTabWidget(this);
    m_notebook->setObjectName(u"TabbedNotebook1"_s);
    const QStringList captions = pageCaptions();
    m_notebook->addTab(buildSettingsPage(), captions[0]);
    m_notebook->addTab(buildLeistungskursPage(), captions[1]);
    m_notebook->addTab(buildGrundkursPage(), captions[2]);
    m_notebook->addTab(buildExamPage(), captions[3]);
    // The page is chosen before currentChanged is connected, so neither adding the tabs nor this
    // call runs TabbedNotebook1Change.
    m_notebook->setCurrentIndex(0);

    auto *central = new QWidget(this);
    auto *cl = new QVBoxLayout(central);
    cl->setContentsMargins(4, 4, 4, 4);
    cl->addWidget(m_notebook);
    setCentralWidget(central);

    // Fills m_actions, which mirror() searches, so it has to come before the loop over the fields
    // below.
    buildMenu();

    // Every real page change, by tab or by the menu, updates the marker and
    // the oral subject before the new page is painted.
    connect(m_notebook, &QTabWidget::currentChanged, this,
        [this](int) { guarded([this] { zensoria::TabbedNotebook1Change(m_sheet); }); });

    // From here on a change in the sheet reaches the window by field name. The signal tells of
    // changes only, so the loop after it copies the starting state of each field once; names
    // without a widget or action are passed over by mirror().
    connect(&m_sheet, &Notenblatt::fieldChanged, this, &TFAnwendung::mirror);
    for (const Field &f : m_sheet.fields())
        mirror(f.name);

    // Held in a member so that another way of choosing can be put in its place. A replacement has
    // to return one of the menu's own actions, or null when nothing was picked, because
    // openPopup() looks the result up in the menu.
    m_popupChooser = [](QMenu &menu, const QPoint &globalPos) { return menu.exec(globalPos); };

    // A first approximation: the client area takes the outer size here, and keepOuterSize()
    // corrects size and place when the frame is known.
    move(kLeft, kTop);
    resize(kOuterWidth, kOuterHeight);
}

TFAnwendung::~TFAnwendung()
{
    // The widgets go before the sheet; they must not hear from it meanwhile.
    disconnect(&m_sheet, nullptr, this, nullptr);
}

// The order is that of the tabs and of the numbers given to showPage(): 0 is "Einstellungen", 3 is
// "Abitur Prüfungen". The constructor reads all four entries by index.
QStringList TFAnwendung::pageCaptions()
{
    return {u"Einstellungen"_s, u"Leistungskurse"_s, u"Grundkurse"_s, u"Abitur Prüfungen"_s};
}

// Each pointer may be null: openSecondary() then leaves the main window as it is, and the HTML
// output gets an empty name.
void TFAnwendung::setSecondaryWindows(TFKombination *kombination, TFName *name, TFReadMe *readMe, TFUeber *ueber)
{
    // Without this a former name window would go on triggering the output, and setting the same
    // window twice would run it twice for one "Weiter".
    if (m_name)
        disconnect(m_name, nullptr, this, nullptr);
    m_kombination = kombination;
    m_name = name;
    m_readMe = readMe;
    m_ueber = ueber;
    if (m_name)
        connect(m_name, &TFName::weiter, this, &TFAnwendung::MInichtdaClick);
}

// Callers pass lambdas that capture their locals by reference, so the handler has to run before
// this returns; it must not be stored or queued.
void TFAnwendung::guarded(const std::function<void()> &handler)
{
    runGuarded(m_dialogs, handler);
}

// ---------------------------------------------------------------------------
// Building the window

template <class W> W *TFAnwendung::bind(W *widget, const QString &name)
{
    // The name is the link between window and sheet: mirror() uses it to find the widget and then
    // the field, so it must be the exact name of a sheet field. A second widget bound under the
    // same name would replace the first in the map, and the first would no longer be updated.
    widget->setObjectName(name);
    m_widgets.insert(name, widget);
    return widget;
}

// The edit is made without a parent; the layout it is added to gives it one. Its text stays empty
// until the constructor mirrors the field.
QLineEdit *TFAnwendung::fieldEdit(const QString &name)
{
    auto *e = bind(new QLineEdit, name);
    const Field &f = m_sheet.field(name);
    // Read once, here: mirror() does not carry over a later change of readOnly.
    e->setReadOnly(f.readOnly);
    // textEdited fires for the user's typing but not for setText(), so text that mirror() writes
    // does not come back to the sheet as a new entry.
    if (!f.readOnly) {
        // Keystroke by keystroke, as the sheet's rules expect.
        connect(e, &QLineEdit::textEdited, this,
            [this, name](const QString &text) { guarded([&] { m_sheet.setText(name, text); }); });
    }
    // Whether a field has a popup at all is settled here, but which menu opens is asked of the
    // sheet at each click. A field without a menu keeps Qt's own edit menu; the others lose it to
    // the popup.
    if (!f.menu.isEmpty()) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            e, &QWidget::customContextMenuRequested, this, [this, name](const QPoint &pos) { openPopup(name, pos); });
    }
    return e;
}

QLabel *TFAnwendung::fieldLabel(const QString &name)
{
    auto *l = bind(new QLabel, name);
    // Labels show text from the sheet, and with automatic detection a name containing something
    // like "<b>" would be taken for markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QWidget *TFAnwendung::buildSettingsPage()
{
    auto *page = new QWidget(this); // this window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    // The 16 extra pixels leave room for the frame and inner margins of the line edit around the
    // text.
    const int subjectWidth = widestSubject(page->fontMetrics()) + 16;

    // These captions are fixed: the labels get an object name but are not entered in m_widgets, so
    // mirror() never touches them.
    auto label = [page](const char16_t *name, const char16_t *caption) {
        auto *l = new QLabel(qs(caption), page);
        l->setObjectName(qs(name));
        return l;
    };
    auto button = [this, page](const char16_t *name, const char16_t *caption, void (TFAnwendung::*handler)()) {
        auto *b = new QPushButton(qs(caption), page);
        b->setObjectName(qs(name));
        // Enter on a focused button presses that button, as on the desktop.
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };

    QLineEdit *eadd = fieldEdit(u"EADD"_s);
    QLineEdit *ekn = fieldEdit(u"EKN"_s);
    ekn->setFixedWidth(page->fontMetrics().horizontalAdvance(u"0000"_s) + 16);
    m_nummer = button(u"BNummer", u"Auswählen", &TFAnwendung::Pnummer);
    // Outside a QDialog the default mark alone does not send Enter from a field to this button;
    // the returnPressed connections further down do that.
    m_nummer->setDefault(true);
    QPushButton *bheraus = button(u"Bheraus", u"Nummer herausfinden", &TFAnwendung::BherausClick);
    QPushButton *bend = button(u"BEnd", u"Beenden", &TFAnwendung::Tschuss);
    QPushButton *bnoten = button(u"Bnoten", u"Noten zurücksetzen", &TFAnwendung::BnotenClick);
    QPushButton *bspeichern = button(u"BSpeichern", u"Speichern", &TFAnwendung::Pspeichern);
    QPushButton *bladen = button(u"BLaden", u"Laden", &TFAnwendung::PLaden);

    grid->addWidget(label(u"LAd", u"Adresse zum Speichern"), 0, 0);
    grid->addWidget(eadd, 0, 1, 1, 2);
    grid->addWidget(bend, 0, 4, Qt::AlignRight);

    grid->addWidget(label(u"LKursn", u"Kursnummer"), 1, 0);
    auto *numberLine = new QHBoxLayout;
    numberLine->addWidget(ekn);
    numberLine->addWidget(m_nummer);
    numberLine->addWidget(bheraus);
    numberLine->addStretch();
    grid->addLayout(numberLine, 1, 1, 1, 3);

    grid->setRowMinimumHeight(2, 8);
    QList<QLineEdit *> names;
    // Row 2 + n puts the three subjects in rows 3 to 5; "Noten zurücksetzen" later spans the same
    // three rows in column 2.
    for (int n = 1; n <= 3; ++n) {
        grid->addWidget(fieldLabel(composed(u"LLK", n, u"N")), 2 + n, 0);
        QLineEdit *e = fieldEdit(composed(u"ELK", n, u"N"));
        e->setMinimumWidth(subjectWidth);
        names.append(e);
        grid->addWidget(e, 2 + n, 1);
    }
    grid->addWidget(bnoten, 3, 2, 3, 1, Qt::AlignVCenter);

    grid->setRowMinimumHeight(6, 8);
    auto *saveLine = new QHBoxLayout;
    saveLine->addWidget(bspeichern);
    saveLine->addWidget(bladen);
    saveLine->addStretch();
    grid->addLayout(saveLine, 7, 0, 1, 3);
    // The empty row 8 and column 3 take up all spare room, so the controls stay together at the
    // top left when the window grows.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(3, 1);

    // Enter in any field of this page presses "Auswählen"; the other pages
    // have no default button.
    for (QLineEdit *e : {eadd, ekn, names[0], names[1], names[2]})
        connect(e, &QLineEdit::returnPressed, m_nummer, &QPushButton::click);

    // Fields first, then the buttons, which is not the order of the grid. The chain is set after
    // the layouts have adopted the widgets, because setTabOrder() works only between widgets of
    // the same window.
    QWidget *order[] = {eadd, ekn, names[0], names[1], names[2], m_nummer, bspeichern, bladen, bend, bheraus, bnoten};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

QWidget *TFAnwendung::buildLeistungskursPage()
{
    auto *page = new QWidget(this); // this window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    // Three digits plus 14 pixels for frame and margins, but at least 33: digits 18 wide would
    // give 32 and are raised to 33, digits 24 wide give 38.
    const int cellWidth = std::max(33, page->fontMetrics().horizontalAdvance(u"000"_s) + 14);
    const int subjectWidth = widestSubject(page->fontMetrics());

    const char16_t *headingNames[] = {u"L11_2_1", u"L12_1_1", u"L12_2_1", u"L13_1"};
    for (int s = 0; s < 4; ++s) {
        auto *h = new QLabel(qs(kSemesterHeadings[s]), page);
        h->setObjectName(qs(headingNames[s]));
        grid->addWidget(h, 0, 1 + s, Qt::AlignHCenter);
    }

    // The framed box lies behind the column of its buttons, so each button
    // keeps the line of its row.
    auto *box = new QGroupBox(u"Abgestuft:"_s, page);
    box->setObjectName(u"RGAb"_s);
    // Covers rows 0 to 4 of column 5: the heading row for the box title, the three course rows,
    // and row 4 as space for the lower edge of the frame.
    grid->addWidget(box, 0, 5, 5, 1);
    grid->setRowMinimumHeight(4, 8);

    QList<QWidget *> order;
    QList<QWidget *> buttons;
    for (int n = 1; n <= 3; ++n) {
        grid->addWidget(fieldLabel(composed(u"LLK", n)), n, 0);
        for (int s = 1; s <= 4; ++s) {
            QLineEdit *cell = fieldEdit(cellName(composed(u"ELK", n), s));
            cell->setFixedWidth(cellWidth);
            grid->addWidget(cell, n, s, Qt::AlignHCenter);
            order.append(cell);
        }
        auto *rb = bind(new QRadioButton(page), composed(u"RBLK", n));
        rb->setMinimumWidth(choiceWidth(page, subjectWidth));
        // The sheet keeps the group exclusive and may uncheck all buttons.
        rb->setAutoExclusive(false);
        // Copied into the lambda by value, since the click comes long after this loop has ended.
        const QString name = rb->objectName();
        // With exclusivity off, Qt unchecks a checked button when it is clicked again. The sheet
        // is therefore told "checked" whatever the button shows, and the mirror call puts the
        // button back to the sheet's state even when the sheet saw no change and sent no signal.
        connect(rb, &QRadioButton::clicked, this, [this, name] {
            guarded([&] { m_sheet.setChecked(name, true); });
            mirror(name);
        });
        grid->addWidget(insideFrame(page, rb), n, 5);
        buttons.append(rb);
    }
    // Sends the box behind its siblings; in front of them it would cover the buttons and take
    // their clicks.
    box->lower();
    // Tab runs through all cells, row by row, before it reaches the first button.
    order.append(buttons);

    auto *result = new QHBoxLayout;
    for (const char16_t *name : {u"LLKqu", u"LLKqup", u"LLkqumax", u"Lbest"})
        result->addWidget(fieldLabel(qs(name)));
    result->addStretch();
    grid->setRowMinimumHeight(5, 8);
    grid->addLayout(result, 6, 0, 1, 6);
    grid->addWidget(fieldLabel(u"Ldurch"_s), 7, 0, 1, 6);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(6, 1);

    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

QWidget *TFAnwendung::buildGrundkursPage()
{
    auto *page = new QWidget(this); // this window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    const int cellWidth = std::max(33, page->fontMetrics().horizontalAdvance(u"000"_s) + 14);
    const int subjectWidth = widestSubject(page->fontMetrics()) + 16;

    const char16_t *headingNames[] = {u"LG11_2", u"LG12_1", u"LG12_2", u"LG13"};
    for (int s = 0; s < 4; ++s) {
        auto *h = new QLabel(qs(kSemesterHeadings[s]), page);
        h->setObjectName(qs(headingNames[s]));
        grid->addWidget(h, 0, 1 + s, Qt::AlignHCenter);
    }

    auto bar = [page](const char16_t *name, const char16_t *text) {
        auto *l = new HeadingBar(qs(text), page);
        l->setObjectName(qs(name));
        // A label does not paint its background by itself, so without this the highlight colour
        // set below would not show.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Highlight));
        p.setColor(QPalette::WindowText, QColor(0, 255, 255));
        l->setPalette(p);
        return l;
    };

    QList<QWidget *> cells, names, buttons;
    // Adds one course as a grid row, with the name in column 0 and four cells in columns 1 to 4,
    // and notes the widgets in the two lists. The order of the calls is thus also the tab order
    // within each list.
    auto courseRow = [&](const QString &prefix, int row) {
        QLineEdit *name = fieldEdit(prefix);
        name->setMinimumWidth(subjectWidth);
        grid->addWidget(name, row, 0);
        names.append(name);
        for (int s = 1; s <= 4; ++s) {
            QLineEdit *cell = fieldEdit(cellName(prefix, s));
            cell->setFixedWidth(cellWidth);
            grid->addWidget(cell, row, s, Qt::AlignHCenter);
            cells.append(cell);
        }
    };

    grid->addWidget(bar(u"LPflicht", u"=======================Pflichtkurse========================"), 1, 0, 1, 5);
    auto *box = new QGroupBox(u"Mündliches Prüfungsfach"_s, page);
    box->setObjectName(u"RGMund"_s);
    // Rows 1 to 8 of column 5: the title stands level with the heading bar, the six buttons in
    // rows 2 to 7, and row 8 leaves space for the lower edge.
    grid->addWidget(box, 1, 5, 8, 1);
    for (int n = 1; n <= 6; ++n) {
        courseRow(composed(u"EGK", n), 1 + n);
        auto *rb = bind(new QRadioButton(page), composed(u"RBGK", n));
        rb->setMinimumWidth(choiceWidth(page, subjectWidth));
        rb->setAutoExclusive(false);
        const QString name = rb->objectName();
        // Works as on the Leistungskurse page: the sheet decides which button is checked, and
        // mirroring undoes Qt's own toggle where the two differ.
        connect(rb, &QRadioButton::clicked, this, [this, name] {
            guarded([&] { m_sheet.setChecked(name, true); });
            mirror(name);
        });
        grid->addWidget(insideFrame(page, rb), 1 + n, 5);
        buttons.append(rb);
    }
    box->lower();
    grid->setRowMinimumHeight(8, 8);

    grid->addWidget(bar(u"LWahl", u"=======================Wahlkurse========================="), 9, 0, 1, 5);
    // The two rows of the second block get no radio button; column 5 beside them holds the results
    // instead.
    courseRow(u"EWK1"_s, 10);
    courseRow(u"EWK2"_s, 11);

    auto *results = new QVBoxLayout;
    results->setSpacing(0);
    for (const char16_t *name : {u"LGKqua", u"LGKp", u"Label1", u"LGKqub", u"Lgrbest"})
        results->addWidget(fieldLabel(qs(name)));
    results->addStretch();
    grid->addLayout(results, 9, 5, 5, 1);
    grid->addWidget(fieldLabel(u"Lgrdurch"_s), 13, 0, 1, 5, Qt::AlignBottom);
    // Spare height goes into row 12, which pushes the label in row 13 to the bottom edge of the
    // page.
    grid->setRowStretch(12, 1);

    // All cells come first, then the names, then the buttons, so that Tab moves from cell to cell
    // without stopping at the names in between.
    QList<QWidget *> order = cells + names + buttons;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

QWidget *TFAnwendung::buildExamPage()
{
    auto *page = new QWidget(this); // this window's font, for the metrics below
    auto *grid = new QGridLayout(page);
    // Kept in a member because placeAbgestuft() moves the label "Laabg" between rows of this grid
    // after the page is built.
    m_examGrid = grid;
    const int cellWidth = std::max(33, page->fontMetrics().horizontalAdvance(u"000"_s) + 14);
    grid->setContentsMargins(
        grid->contentsMargins().left(), 16, grid->contentsMargins().right(), grid->contentsMargins().bottom());

    QList<QWidget *> order;
    auto examLine = [&](const QString &label, const QString &cell, int row) {
        grid->addWidget(fieldLabel(label), row, 0);
        QLineEdit *e = fieldEdit(cell);
        e->setFixedWidth(cellWidth);
        grid->addWidget(e, row, 1);
        order.append(e);
    };
    // Rows 0 to 2. These are the rows "Laabg" can stand beside in column 2, so moving these lines
    // means changing placeAbgestuft() too.
    for (int n = 1; n <= 3; ++n)
        examLine(composed(u"LALK", n), composed(u"EALK", n), n - 1);
    // The marker's row is the line the sheet gives it (placeAbgestuft).
    grid->addWidget(fieldLabel(u"Laabg"_s), 0, 2);
    examLine(u"LAGK4"_s, u"EAGK4"_s, 3);

    auto *bll = bind(new QCheckBox(page), u"CBBLL"_s);
    // Unlike the radio buttons, the box can be switched off by the user, so the new state is
    // passed on. Mirroring afterwards makes the box show what the sheet holds, should that differ
    // from the click.
    connect(bll, &QCheckBox::clicked, this, [this](bool checked) {
        guarded([&] { m_sheet.setChecked(u"CBBLL"_s, checked); });
        mirror(u"CBBLL"_s);
    });
    grid->addWidget(bll, 4, 0);
    order.append(bll);
    QLineEdit *ebll = fieldEdit(u"EBLL"_s);
    ebll->setFixedWidth(cellWidth);
    grid->addWidget(ebll, 4, 1);
    order.append(ebll);

    grid->setRowMinimumHeight(5, 8);
    auto *result = new QHBoxLayout;
    for (const char16_t *name : {u"Lpr", u"Lprp", u"Lprq", u"Lprbe"})
        result->addWidget(fieldLabel(qs(name)));
    result->addStretch();
    grid->addLayout(result, 6, 0, 1, 4);
    grid->addWidget(fieldLabel(u"Lprdurch"_s), 7, 0, 1, 4);
    grid->addWidget(fieldLabel(u"Lprdurch2"_s), 8, 0, 1, 4);
    grid->addWidget(fieldLabel(u"LBLL"_s), 9, 0, 1, 4);
    // Row 10 takes the spare height and keeps the average in row 11 at the bottom of the page.
    grid->setRowStretch(10, 1);
    auto *average = new QHBoxLayout;
    average->addWidget(fieldLabel(u"Ldurchschnitt"_s));
    average->addWidget(fieldLabel(u"Ldurchschnittp"_s));
    average->addStretch();
    grid->addLayout(average, 11, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

void TFAnwendung::buildMenu()
{
    QMenuBar *bar = menuBar();
    // The parent has to be a menu bar or a menu; anything that is not a menu bar is cast to QMenu
    // without a check.
    auto menu = [](QWidget *parent, const char16_t *name, const char16_t *caption) {
        QMenu *m = nullptr;
        if (auto *b = qobject_cast<QMenuBar *>(parent))
            m = b->addMenu(qs(caption));
        else
            m = static_cast<QMenu *>(parent)->addMenu(qs(caption));
        m->setObjectName(qs(name));
        m->menuAction()->setObjectName(qs(name));
        return m;
    };
    // Every action is entered in m_actions, which mirror() searches before the widgets. An action
    // must therefore not share its name with a bound widget, or that widget would no longer be
    // updated.
    auto item = [this](QMenu *m, const char16_t *name, const char16_t *caption, void (TFAnwendung::*handler)()) {
        QAction *a = m->addAction(qs(caption));
        a->setObjectName(qs(name));
        m_actions.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto option = [&](QMenu *m, QActionGroup *group, const char16_t *name, void (TFAnwendung::*handler)()) {
        // The caption comes from the sheet instead, so the name must be that of a sheet field. The
        // group, exclusive by default in Qt, keeps one option checked at a time.
        QAction *a = item(m, name, nullptr, handler);
        a->setText(m_sheet.text(a->objectName()));
        a->setCheckable(true);
        group->addAction(a);
    };

    QMenu *datei = menu(bar, u"Datei1", u"Datei");
    item(datei, u"Errechnen1", u"Errechnen", &TFAnwendung::Errechnen1Click);
    item(datei, u"Speichern1", u"Speichern", &TFAnwendung::Pspeichern);
    item(datei, u"SpeichernalsHTML1", u"Speichern als HTML", &TFAnwendung::pHTMLspeichern);
    item(datei, u"Laden1", u"Laden", &TFAnwendung::PLaden);
    QMenu *optionen = menu(datei, u"Optionen1", u"Optionen");
    QMenu *nauto = menu(optionen, u"Notenzurcksetzen1", u"Noten automatisch zurücksetzen");
    auto *nautoGroup = new QActionGroup(nauto);
    nautoGroup->setObjectName(u"Nauto"_s);
    option(nauto, nautoGroup, u"NautoNachfrage", &TFAnwendung::NautoNachfrageClick);
    option(nauto, nautoGroup, u"NautoEin", &TFAnwendung::NautoEinClick);
    option(nauto, nautoGroup, u"NautoAus", &TFAnwendung::NautoAusClick);
    QMenu *bfalsch = menu(optionen, u"BenachrichtigungbeiFalscheingabe1", u"Benachrichtigung bei Falscheingabe");
    auto *bfalschGroup = new QActionGroup(bfalsch);
    bfalschGroup->setObjectName(u"BFalsch"_s);
    option(bfalsch, bfalschGroup, u"BFalschein", &TFAnwendung::BFalscheinClick);
    option(bfalsch, bfalschGroup, u"BFalschaus", &TFAnwendung::BFalschausClick);
    item(datei, u"Beenden1", u"Beenden", &TFAnwendung::Tschuss);
    // Reached only through the name window's "Weiter".
    QAction *nichtda = item(datei, u"MInichtda", u"", &TFAnwendung::MInichtdaClick);
    // A disabled action cannot be triggered by the user. The name window does not need it: its
    // signal is connected to the handler directly.
    nichtda->setVisible(false);
    nichtda->setEnabled(false);

    QMenu *ansicht = menu(bar, u"Ansicht1", u"Ansicht");
    item(ansicht, u"Einstellungen1", u"Einstellungen", &TFAnwendung::Einstellungen1Click);
    item(ansicht, u"Leistungskurse1", u"Leistungskurse", &TFAnwendung::Leistungskurse1Click);
    item(ansicht, u"Grundkurse1", u"Grundkurse", &TFAnwendung::Grundkurse1Click);
    item(ansicht, u"AbiturPrfungen1", u"Abitur Prüfungen", &TFAnwendung::AbiturPrfungen1Click);

    QMenu *info = menu(bar, u"Info1", u"Info");
    item(info, u"Informationen", u"Informationen", &TFAnwendung::InformationenClick);
    item(info, u"Beachten", u"Beachten!!", &TFAnwendung::BeachtenClick);
    item(info, u"Ueber", u"Über", &TFAnwendung::UeberClick);
}

// ---------------------------------------------------------------------------
// The window mirrors the sheet

void TFAnwendung::mirror(const QString &name)
{
    // For an action only the check mark follows the sheet. setChecked() does not emit triggered,
    // so no menu handler runs in return.
    if (QAction *a = m_actions.value(name)) {
        if (a->isCheckable())
            a->setChecked(m_sheet.checked(name));
        return;
    }
    QWidget *w = m_widgets.value(name);
    if (!w)
        return;
    const Field &f = m_sheet.field(name);

    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // setText() moves the cursor to the end and drops the undo history. While the user types,
        // the sheet usually reports the text already shown, and skipping it leaves the cursor
        // where it is.
        if (e->text() != f.text)
            e->setText(f.text);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(f.text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(f.text);
        // Emits toggled but not clicked, so the handlers that write to the sheet do not run again.
        b->setChecked(f.checked);
    }
    w->setEnabled(f.enabled);

    if (w->font().bold() != f.bold) {
        QFont font = w->font();
        font.setBold(f.bold);
        w->setFont(font);
    }
    // Line edits draw their text with the Text role, labels and choice buttons with WindowText;
    // setting the other role would have no visible effect.
    const QPalette::ColorRole role = qobject_cast<QLineEdit *>(w) ? QPalette::Text : QPalette::WindowText;
    // The normal colour is taken from the application's palette, not the widget's own, which may
    // still hold the red or green of an earlier call and could then never return to normal.
    const QColor colour = colourOf(f.colour, QApplication::palette(w).color(role));
    if (w->palette().color(role) != colour) {
        QPalette p = w->palette();
        p.setColor(role, colour);
        w->setPalette(p);
    }

    // The label's row depends on the sheet's line value, which is not part of what is compared
    // above, so it is checked at every update of this field.
    if (name == u"Laabg")
        placeAbgestuft();

    // A result that appears or goes keeps its place, so the page does not jump.
    QSizePolicy sp = w->sizePolicy();
    if (!sp.retainSizeWhenHidden()) {
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    // isHidden() tells the widget's own state. isVisible() would be false for everything on a page
    // that is not in front, and would set such widgets again each time.
    if (w->isHidden() == f.shown)
        w->setVisible(f.shown);
}

void TFAnwendung::placeAbgestuft()
{
    QWidget *laabg = m_widgets.value(u"Laabg"_s);
    const int line = std::clamp(m_sheet.line(u"Laabg"_s), 1, 3);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    const int index = m_examGrid->indexOf(laabg);
    if (index >= 0) {
        m_examGrid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (row == line - 1)
            return;
        // Taken out first, since adding a widget that the grid still holds would leave its old
        // cell entry in question.
        m_examGrid->removeWidget(laabg);
    }
    m_examGrid->addWidget(laabg, line - 1, 2);
}

// ---------------------------------------------------------------------------
// Popup menus

void TFAnwendung::openPopup(const QString &field, const QPoint &localPos)
{
    guarded([&] {
        // Asked at each opening, because the sheet may have given the field another menu since the
        // page was built.
        const QString menuName = m_sheet.menu(field);
        const Menu *m = findMenu(menuName);
        if (!m || m->items.empty())
            return; // PMnon: a fixed subject opens nothing
        QMenu menu(this);
        menu.setObjectName(menuName);
        for (const MenuItem &item : m->items) {
            // One action per item, in the same order, so that an action's index is also the item's
            // index in the table. A separator or heading added here would shift the numbers passed
            // to pickMenuItem().
            QAction *a = menu.addAction(qs(item.caption));
            a->setObjectName(qs(item.component));
        }
        QWidget *w = m_widgets.value(field);
        QAction *picked = m_popupChooser(menu, w->mapToGlobal(localPos));
        // Closing the menu without a choice returns null, which is not in the list and gives -1,
        // so the sheet stays unchanged. The index is used because the actions die with the local
        // menu.
        const int index = int(menu.actions().indexOf(picked));
        if (index >= 0)
            pickMenuItem(m_sheet, menuName, index, field);
    });
}

// ---------------------------------------------------------------------------
// Pages

void TFAnwendung::showPage(int index)
{
    // The page already current stays: no change, no TabbedNotebook1Change.
    if (m_notebook->currentIndex() != index)
        m_notebook->setCurrentIndex(index);
}

void TFAnwendung::Einstellungen1Click()
{
    showPage(0);
}
void TFAnwendung::Leistungskurse1Click()
{
    showPage(1);
}
void TFAnwendung::Grundkurse1Click()
{
    showPage(2);
}
void TFAnwendung::AbiturPrfungen1Click()
{
    showPage(3);
}

// ---------------------------------------------------------------------------
// Handlers

void TFAnwendung::Pnummer()
{
    // The namespace has to be written out: inside the class the plain name would find this member
    // function, which takes no sheet. The same holds for the three handlers that follow.
    guarded([this] { zensoria::Pnummer(m_sheet); });
}

void TFAnwendung::BnotenClick()
{
    guarded([this] { zensoria::BnotenClick(m_sheet); });
}

void TFAnwendung::Pspeichern()
{
    guarded([this] { zensoria::Pspeichern(m_sheet); });
}

void TFAnwendung::PLaden()
{
    guarded([this] { zensoria::PLaden(m_sheet); });
}

void TFAnwendung::Errechnen1Click()
{
    guarded([this] { pErrechnen(m_sheet); });
}

// Opening a secondary window: the main window hides, then the other one shows.
void TFAnwendung::openSecondary(QWidget *window, const std::function<void()> &show)
{
    guarded([&] {
        // Checked before hiding; otherwise the main window would vanish with nothing to take its
        // place.
        if (!window)
            return;
        hide();
        // This calls the parameter, which hides QWidget::show() here; it opens the other window,
        // not this one.
        show();
    });
}

void TFAnwendung::pHTMLspeichern()
{
    // The lambda may use m_name without a check, since openSecondary() runs it only for a window
    // that is not null. The output itself follows later, when the name window emits weiter.
    openSecondary(m_name, [this] { m_name->show(); });
}

void TFAnwendung::MInichtdaClick()
{
    guarded([this] { pHTMLAusgabe(m_sheet, m_name ? m_name->name() : QString()); });
}

void TFAnwendung::Tschuss()
{
    // Goes through closeEvent(), so leaving by button or menu emits closed() just like closing the
    // window by its title bar.
    guarded([this] { close(); });
}

void TFAnwendung::BherausClick()
{
    openSecondary(m_kombination, [this] { m_kombination->show(); });
}

void TFAnwendung::InformationenClick()
{
    // Both texts share one window; the opening method called on it decides which of them appears,
    // here and in BeachtenClick().
    openSecondary(m_readMe, [this] { m_readMe->openInformationen(); });
}

void TFAnwendung::BeachtenClick()
{
    openSecondary(m_readMe, [this] { m_readMe->openBeachten(); });
}

void TFAnwendung::UeberClick()
{
    openSecondary(m_ueber, [this] { m_ueber->show(); });
}

void TFAnwendung::checkOption(const QString &item)
{
    // Qt has already checked the action when this runs. The sheet is told next, and the mirror
    // call then makes the menu show the state the sheet really holds.
    guarded([&] { m_sheet.setChecked(item, true); });
    mirror(item);
}

void TFAnwendung::NautoNachfrageClick()
{
    checkOption(u"NautoNachfrage"_s);
}
void TFAnwendung::NautoEinClick()
{
    checkOption(u"NautoEin"_s);
}
void TFAnwendung::NautoAusClick()
{
    checkOption(u"NautoAus"_s);
}
void TFAnwendung::BFalscheinClick()
{
    checkOption(u"BFalschein"_s);
}
void TFAnwendung::BFalschausClick()
{
    checkOption(u"BFalschaus"_s);
}

// ---------------------------------------------------------------------------
// Window events

void TFAnwendung::closeEvent(QCloseEvent *event)
{
    // Nothing is asked and nothing is saved: the program simply ends.
    QMainWindow::closeEvent(event);
    // Emitted after the base class has decided, so a close that was refused does not announce the
    // end of the window.
    if (event->isAccepted())
        emit closed();
}

void TFAnwendung::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // At the first showing the frame is often still unknown and the call does nothing; the move
    // that comes with the frame then tries again through moveEvent().
    keepOuterSize();
}

void TFAnwendung::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    keepOuterSize();
}

void TFAnwendung::keepOuterSize()
{
    // The outer size counts the window manager's frame, which is known only
    // some time after the first showing (the client area then moves). Once
    // known, the client gives way to it, once; the layouts' minimum keeps
    // every control whole. The frame is placed again as well: while the
    // window manager takes the window in, the window reports a passing place
    // (its top left corner), and a resize alone would pin it there.
    if (m_outerSizeSet || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    // A frame in one direction is enough: a window with just a title bar has a width of 0 but a
    // height above 0.
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    // Set before setGeometry(), whose move event leads back into this method. A window that is
    // maximised, full-screen or minimised at this moment also counts as done and is not fitted
    // later.
    m_outerSizeSet = true;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        // setGeometry() places the client area, while kLeft and kTop mean the frame's corner. With
        // a frame of 4 pixels at the sides and bottom and 30 at the top, the border is (4, 30) and
        // the frame takes 8 x 34: the client goes to (199, 138) with 577 x 452, and the whole
        // window measures 585 x 486 at (195, 108).
        const QPoint border = geometry().topLeft() - frameGeometry().topLeft();
        setGeometry(QRect(QPoint(kLeft, kTop) + border, QSize(kOuterWidth, kOuterHeight) - frame));
    }
}

} // namespace zensoria
