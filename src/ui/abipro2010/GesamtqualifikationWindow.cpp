// SPDX-License-Identifier: GPL-3.0-or-later
#include "GesamtqualifikationWindow.h"

#include "CourseDelegates.h"
#include "CourseReasons.h"
#include "CourseTableModel.h"
#include "CourseTableView.h"
#include "ReportPage.h"
#include "WindowDialogs.h"

#include "abipro2010/DocumentFile.h"
#include "abipro2010/EntryCheck.h"
#include "abipro2010/HtmlReport.h"
#include "abipro2010/ResultPanel.h"
#include "abipro2010/RuleTable.h"
#include "base/Text.h"
#include "base/qt/Failure.h"
#include "base/qt/QtText.h"
#include "batch/DocumentFiles.h"
#include "planner/DocumentRuleSet.h"
#include "ui/ErrorReport.h"
#include "ui/OuterSizeKeeper.h"
#include "ui/QtTexts.h"
#include "ui/abipro2010/ExtraOralPanel.h"
#include "ui/planner/PanelScrollArea.h"
#include "ui/planner/PlannerPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace abipro2010;
using base::toQString;
using base::toUtf8;

namespace {

// The least available height (logical pixels) at which the planner starts
// docked below the course table.
constexpr int kPlannerDockedHeight = 800;

const QString kDocumentFilter = u"Zensoria-Dokumente (*.json);;Alle Dateien (*)"_s;

// These values index kResultNames, m_resultLabels, the captions of resultLineCaptions() and the
// values of the result panel. A new line has to be put at the same place in all of them, or
// captions and values no longer match.
enum ResultLabel { LineP, LineEI, LineCourses, LineUnder, LineEII, LineTotal, LineGrade, LinePassed, LineCount };

const char16_t *const kResultNames[LineCount] = {u"resultP", u"resultEI", u"resultCourses", u"resultUnder",
    u"resultEII", u"resultTotal", u"resultGrade", u"resultPassed"};

// The object name lets the action be found without its visible text. An empty key sequence leaves
// the action without a shortcut.
QAction *menuAction(QMenu *menu, const QString &name, const QString &text, const QKeySequence &keys = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

// The texts of the rules with the subject and the field in place of the
// keys of the document file ("Deutsch, 12/1: …").
QStringList worded(const std::vector<std::string> &texts, const Document &document)
{
    std::vector<std::string> names;
    names.reserve(document.subjects.size());
    for (const Subject &s : document.subjects)
        names.push_back(s.name);
    QStringList out;
    for (const std::string &text : texts)
        out.append(QString::fromStdString(wordedForWindow(text, names)));
    return out;
}

// A chosen file name without an extension gets `suffix` (".json"): a file
// "jonas" would be found neither by the file dialog's filter nor by the
// class window.
QString withSuffix(const QString &path, const QString &suffix)
{
    // "jonas" becomes "jonas.json", "jonas." becomes "jonas.json" too, without a second dot, and
    // "jonas.txt" stays as it is. An empty path, the sign of a cancelled dialog, must stay empty
    // because the callers test for it.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(u'.') ? path + suffix.mid(1) : path + suffix;
}

// The result is set in labels that show rich text, so each line is escaped; a subject called "A<B"
// would otherwise be read as markup.
QString bulletList(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines)
        out += u"• "_s + line.toHtmlEscaped() + u"<br>"_s;
    return out;
}

} // namespace

// Builds the panes, then the docks, then the menus, and connects the model only when the widgets
// that documentChanged writes to exist. The model is made in the initialiser list because the
// table pane already needs it. From then on each stored change comes back through the model's
// signal and refreshes the whole window, so the input handlers need not update other widgets
// themselves.
GesamtqualifikationWindow::GesamtqualifikationWindow(Dialogs &dialogs, WindowDialogs &windowDialogs, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_windowDialogs(windowDialogs), m_model(new CourseTableModel(this))
{
    setObjectName(u"GesamtqualifikationWindow"_s);
    useGermanQtTexts();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setAccessibleName(u"Kurse und Ergebnis"_s);
    splitter->addWidget(buildTablePane());
    splitter->addWidget(buildResultPane());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    auto *dock = new QDockWidget(u"Was brauche ich noch?"_s, this);
    dock->setObjectName(u"plannerDock"_s);
    dock->setFeatures(
        QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The planner scrolls inside its dock, so that opening it on a low
    // screen never pushes the window (and its status bar) off the screen.
    m_planner = new PlannerPanel;
    dock->setWidget(new PanelScrollArea(m_planner, dock));
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // The course table keeps most of the height; the planner's table scrolls.
    resizeDocks({dock}, {fontMetrics().height() * 17}, Qt::Vertical);
    auto *extraOralDock = new QDockWidget(u"Zusätzliche mündliche Prüfung"_s, this);
    extraOralDock->setObjectName(u"extraOralDock"_s);
    extraOralDock->setFeatures(dock->features());
    // Beside the planner, scrolling inside its dock as the planner does.
    m_extraOral = new ExtraOralPanel;
    extraOralDock->setWidget(new PanelScrollArea(m_extraOral, extraOralDock));
    // Both docks share one place as tabs; raise() puts the planner in front of the dock added
    // after it.
    tabifyDockWidget(dock, extraOralDock);
    dock->raise();

    m_inputHint = new QLabel(this);
    m_inputHint->setObjectName(u"inputHint"_s);
    statusBar()->addWidget(m_inputHint, 1);

    buildMenus();

    connect(m_model, &CourseTableModel::documentChanged, this, &GesamtqualifikationWindow::documentChanged);
    connect(m_model, &CourseTableModel::refused, this, &GesamtqualifikationWindow::refuse);
    // The selection model exists because buildTablePane has set the model. Setting another model
    // on the table would give it a new selection model, and this connection would have to be made
    // again.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &GesamtqualifikationWindow::showSubjectReasons);

    // Room for a certificate's rows and the planner, frame and status bar
    // within the screen. Where the screen is low the planner starts closed
    // ("Ansicht" opens it), so that the course table keeps its rows.
    const QRect area = screen()->availableGeometry();
    // An available area of 1920 x 1040 gives 1180 x 900 with the planner open. One of 1024 x 728
    // is used in full, and since 728 is below 800 both docks start hidden.
    const QSize outer(std::min(1180, area.width()), std::min(900, area.height()));
    if (area.height() < kPlannerDockedHeight) {
        dock->hide();
        extraOralDock->hide();
    }
    // Docked, the planner keeps the room its controls need where the screen
    // has it, and on a low screen a fifth of it (the rest scrolls).
    const int plannerRoom = area.height() < kPlannerDockedHeight ? area.height() / 5 : area.height() * 2 / 5;
    dock->widget()->setMinimumHeight(
        std::min(m_planner->minimumSizeHint().expandedTo(m_planner->sizeHint()).height(), plannerRoom));
    // Opened there, the part shown gets the room: three fifths of the window
    // or what its controls need, so that its table and chart show without
    // scrolling the part; the course table keeps what it needs at least, and
    // the dock's edge gives the room back.
    if (area.height() < kPlannerDockedHeight)
        for (QDockWidget *part : {dock, extraOralDock})
            connect(part, &QDockWidget::visibilityChanged, this, [this, part](bool visible) {
                // The signal also comes when the dock is hidden or its tab goes to the back, and a
                // floating dock takes no room from the course table. Neither case may resize
                // anything.
                if (!visible || part->isFloating())
                    return;
                const auto *scroll = static_cast<QScrollArea *>(part->widget());
                // The dock needs the height of the scrolled content plus what it spends around the
                // scroll area, such as its title. With a content of 300, a dock of 180 and a
                // scroll area of 150 that is 330. In a window 700 high three fifths are 420, so
                // 420 is asked for.
                const int needed = scroll->widget()->minimumSizeHint().height() + part->height() - scroll->height();
                resizeDocks({part}, {std::max(height() * 3 / 5, needed)}, Qt::Vertical);
            });
    // The position is centred across the available area at its upper edge: for a width of 1920 and
    // a window of 1180 it lies 370 pixels from the left.
    new OuterSizeKeeper(this, area.topLeft() + QPoint((area.width() - outer.width()) / 2, 0), outer, nullptr);
    // Has to stay last: it runs documentChanged, which writes to the labels, the planner and the
    // other panels made above. The window thus has a valid document at once; a caller that wants
    // other rules or a file replaces it afterwards.
    newDocument(Rules::Bis2026);
}

GesamtqualifikationWindow::~GesamtqualifikationWindow() = default;

// Builds the rules note, the name, the course table and the fields below it. The name goes
// straight to the model and table cells pass through their delegates, while the Facharbeit and BLL
// fields share takeBelowTable, which reads them together.
QWidget *GesamtqualifikationWindow::buildTablePane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);

    m_rulesNote = new QLabel(pane);
    m_rulesNote->setObjectName(u"rulesNote"_s);
    m_rulesNote->setWordWrap(true);
    QFont bold = m_rulesNote->font();
    bold.setBold(true);
    m_rulesNote->setFont(bold);
    layout->addWidget(m_rulesNote);

    auto *nameRow = new QFormLayout;
    m_pupilName = new QLineEdit(pane);
    m_pupilName->setObjectName(u"pupilName"_s);
    m_pupilName->setPlaceholderText(u"Vor- und Nachname"_s);
    nameRow->addRow(u"&Name:"_s, m_pupilName);
    layout->addLayout(nameRow);
    // textEdited comes only when the user types, not from setText. So showBelowTable can write the
    // name back without starting another change.
    connect(m_pupilName, &QLineEdit::textEdited, this, [this](const QString &text) { m_model->setPupilName(text); });

    auto *table = new CourseTableView(pane);
    m_table = table;
    m_table->setObjectName(u"courseTable"_s);
    m_table->setAccessibleName(u"Kurse"_s);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The filter sees a key before the table does. Otherwise a key press on a cell could open its
    // editor, as the edit triggers allow, before eventFilter could empty the cell.
    m_table->installEventFilter(this);
    m_table->setAlternatingRowColors(true);
    auto *points = new PointsDelegate(m_table);
    connect(points, &PointsDelegate::refused, this, &GesamtqualifikationWindow::refuse);
    // Relies on the points columns being the last ones of the enum, without a gap from
    // Semester11_2 on. eventFilter relies on the same order.
    for (int c = CourseTableModel::Semester11_2; c < CourseTableModel::ColumnCount; ++c)
        m_table->setItemDelegateForColumn(c, points);
    m_table->setItemDelegateForColumn(CourseTableModel::Kind, new KindDelegate(m_table));
    table->fitColumns();
    const QFontMetrics metrics(font());
    m_table->verticalHeader()->setDefaultSectionSize(metrics.height() + 10);
    layout->addWidget(m_table, 1);

    auto *legend = new QLabel(u"Einfg: neues Fach, Strg+Entf: Fach entfernen, Alt+↑/↓: verschieben. Fett mit ✓: "
                              u"eingebracht; „–“: nicht belegt. Warum ein Kurs zählt, steht rechts unter „Warum?“ und "
                              u"im Tooltip."_s,
        pane);
    legend->setObjectName(u"legend"_s);
    legend->setWordWrap(true);
    layout->addWidget(legend);

    auto *below = new QGroupBox(u"Facharbeit und besondere Lernleistung"_s, pane);
    auto *grid = new QGridLayout(below);
    m_facharbeitFach = new QComboBox(below);
    m_facharbeitFach->setObjectName(u"facharbeitFach"_s);
    m_facharbeitPunkte = new QLineEdit(below);
    m_facharbeitPunkte->setObjectName(u"facharbeitPunkte"_s);
    m_facharbeitPunkte->setAccessibleName(u"Facharbeit, Punkte"_s);
    m_bllFach = new QLineEdit(below);
    m_bllFach->setObjectName(u"bllFach"_s);
    m_bllFach->setPlaceholderText(u"keine"_s);
    m_bllPunkte = new QLineEdit(below);
    m_bllPunkte->setObjectName(u"bllPunkte"_s);
    m_bllPunkte->setAccessibleName(u"Besondere Lernleistung, Punkte"_s);
    m_bllEingebracht = new QCheckBox(u"ein&gebracht"_s, below);
    m_bllEingebracht->setObjectName(u"bllEingebracht"_s);
    // As in the data file, a BLL counts unless the pupil decides otherwise.
    m_bllEingebracht->setChecked(true);
    for (QLineEdit *edit : {m_facharbeitPunkte, m_bllPunkte}) {
        // Points are taken as they are typed; a text that is no points value
        // is told and never taken, and when the field is left with it the
        // points from before the typing come back.
        const QString place = edit == m_facharbeitPunkte ? u"Facharbeit"_s : u"Besondere Lernleistung"_s;
        // Runs for each typed change. A valid text goes to the document at once, so the result
        // follows the typing; a refused one only sets the hint and leaves the document with the
        // value taken last.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, place](const QString &text) {
            if (!edit->property("pointsBefore").isValid()) {
                // The document holds the points from before the first key.
                const Document &d = document();
                const std::optional<int> taken = edit == m_facharbeitPunkte
                    ? (d.facharbeit ? std::optional<int>(d.facharbeit->punkte) : std::nullopt)
                    : (d.bll ? std::optional<int>(d.bll->punkte) : std::nullopt);
                // Kept as text, with an empty string when there were no points. The property stays
                // valid until the field is finished, so later keys don't overwrite it with a value
                // taken in between.
                edit->setProperty("pointsBefore", taken ? QString::number(*taken) : QString());
            }
            const auto reason = CourseTableModel::pointsRefusal(text);
            // An empty reason clears the hint, so a correction removes the message about the
            // previous text.
            refuse(reason ? u"%1: %2"_s.arg(place, *reason) : QString());
            if (!reason)
                takeBelowTable();
        });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, place] {
            const QVariant before = edit->property("pointsBefore");
            // Setting an invalid value removes the property, so that the next typing starts with a
            // fresh look at the document. It happens before the early return because a valid entry
            // ends the typing too.
            edit->setProperty("pointsBefore", QVariant());
            const auto reason = CourseTableModel::pointsRefusal(edit->text());
            if (!reason)
                return;
            // From 9, typing "1" is taken as 1 and "16" is then refused. On leaving, the field
            // goes back to "9" and not to "1", and takeBelowTable stores that 9 in the document
            // again.
            edit->setText(before.toString());
            takeBelowTable();
            // Told after takeBelowTable, because the change that it stores runs documentChanged,
            // which clears the hint.
            refuse(u"%1: %2"_s.arg(place, *reason));
        });
        edit->setPlaceholderText(u"Punkte"_s);
        edit->setMaximumWidth(metrics.horizontalAdvance(u"Punkte"_s) + 24);
    }
    auto *fLabel = new QLabel(u"&Facharbeit im Leistungsfach:"_s, below);
    fLabel->setBuddy(m_facharbeitFach);
    auto *bLabel = new QLabel(u"Besondere &Lernleistung im Fach:"_s, below);
    bLabel->setBuddy(m_bllFach);
    grid->addWidget(fLabel, 0, 0);
    grid->addWidget(m_facharbeitFach, 0, 1);
    grid->addWidget(m_facharbeitPunkte, 0, 2);
    grid->addWidget(bLabel, 1, 0);
    grid->addWidget(m_bllFach, 1, 1);
    grid->addWidget(m_bllPunkte, 1, 2);
    grid->addWidget(m_bllEingebracht, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(below);
    // These signals also come when the program fills the combo box or sets the check box.
    // takeBelowTable ignores them while m_updating is set.
    connect(m_facharbeitFach, &QComboBox::currentIndexChanged, this, &GesamtqualifikationWindow::takeBelowTable);
    connect(m_bllFach, &QLineEdit::textEdited, this, &GesamtqualifikationWindow::takeBelowTable);
    connect(m_bllEingebracht, &QCheckBox::toggled, this, &GesamtqualifikationWindow::takeBelowTable);
    return pane;
}

QWidget *GesamtqualifikationWindow::buildResultPane()
{
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The texts wrap to the pane's width; only a long list of reasons scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *pane = new QWidget(scroll);
    auto *layout = new QVBoxLayout(pane);

    auto *box = new QGroupBox(u"Ergebnis"_s, pane);
    auto *form = new QFormLayout(box);
    // One row per ResultLabel, made in the order of the enum, so that showResult can write the
    // values by index.
    for (int i = 0; i < LineCount; ++i) {
        m_resultLabels[i] = new QLabel(box);
        m_resultLabels[i]->setObjectName(QString::fromUtf16(kResultNames[i]));
        m_resultLabels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_resultLabels[i]->setWordWrap(true);
        form->addRow(toQString(resultLineCaptions()[std::size_t(i)]) + u":"_s, m_resultLabels[i]);
    }
    QFont big = m_resultLabels[LineGrade]->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_resultLabels[LineGrade]->setFont(big);
    m_resultLabels[LinePassed]->setFont(big);
    layout->addWidget(box);

    m_reasons = new QLabel(pane);
    m_reasons->setObjectName(u"reasons"_s);
    m_reasons->setWordWrap(true);
    // As rich text the label interprets markup, so document texts have to be escaped before they
    // are set here; showResult does it for the reasons.
    m_reasons->setTextFormat(Qt::RichText);
    m_reasons->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_reasons);

    auto *why = new QGroupBox(u"Warum?"_s, pane);
    auto *whyLayout = new QVBoxLayout(why);
    m_subjectReasons = new QLabel(why);
    m_subjectReasons->setObjectName(u"subjectReasons"_s);
    m_subjectReasons->setWordWrap(true);
    m_subjectReasons->setTextFormat(Qt::RichText);
    m_subjectReasons->setTextInteractionFlags(Qt::TextSelectableByMouse);
    whyLayout->addWidget(m_subjectReasons);
    layout->addWidget(why);
    layout->addStretch();

    scroll->setWidget(pane);
    scroll->setMinimumWidth(320);
    scroll->setAccessibleName(u"Ergebnis"_s);
    // The arrow keys scroll a long list of reasons: with the focus the area
    // shows a frame in the selection colour, as a focused field does.
    scroll->setObjectName(u"resultArea"_s);
    // The selector names this one area. Without it the border would also reach scroll areas or
    // widgets inside.
    scroll->setStyleSheet(u"QScrollArea#resultArea:focus { border: 2px solid palette(highlight); }"_s);
    return scroll;
}

// Finds the docks by their object names to add their toggle actions, so it must run after both
// docks are made and named; findChild would otherwise return null and the call on it would crash.
void GesamtqualifikationWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(u"&Datei"_s);
    connect(menuAction(file, u"actionNew"_s, u"&Neu…"_s, QKeySequence::New), &QAction::triggered, this,
        &GesamtqualifikationWindow::fileNew);
    connect(menuAction(file, u"actionOpen"_s, u"Ö&ffnen…"_s, QKeySequence::Open), &QAction::triggered, this,
        &GesamtqualifikationWindow::fileOpen);
    connect(menuAction(file, u"actionSave"_s, u"&Speichern"_s, QKeySequence::Save), &QAction::triggered, this,
        &GesamtqualifikationWindow::fileSave);
    QAction *saveAs = menuAction(file, u"actionSaveAs"_s, u"Speichern &unter…"_s);
    // Strg+Umschalt+S on every desktop (some have no key of their own for
    // "save as"), beside the desktop's own where it has another.
    QList<QKeySequence> saveAsKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    // A key already in the list is skipped, so a desktop whose own "save as" is Strg+Umschalt+S
    // still has it once. The same key twice on an action would serve no purpose.
    for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::SaveAs))
        if (!saveAsKeys.contains(keys))
            saveAsKeys.append(keys);
    saveAs->setShortcuts(saveAsKeys);
    connect(saveAs, &QAction::triggered, this, &GesamtqualifikationWindow::fileSaveAs);
    file->addSeparator();
    connect(menuAction(file, u"actionSaveHtml"_s, u"Speichern als &HTML"_s), &QAction::triggered, this,
        &GesamtqualifikationWindow::saveHtml);
    connect(menuAction(file, u"actionSavePdf"_s, u"Als &PDF speichern…"_s), &QAction::triggered, this,
        &GesamtqualifikationWindow::savePdf);
    connect(menuAction(file, u"actionPrint"_s, u"&Drucken…"_s, QKeySequence::Print), &QAction::triggered, this,
        &GesamtqualifikationWindow::print);
    file->addSeparator();
    connect(menuAction(file, u"actionChangeRules"_s, u"&Regeln wechseln…"_s), &QAction::triggered, this,
        &GesamtqualifikationWindow::changeRules);
    file->addSeparator();
    QAction *close = menuAction(file, u"actionClose"_s, u"S&chließen"_s);
    // Both keys close this window and not the whole program. The action calls close(), so
    // closeEvent asks about unsaved changes first.
    close->setShortcuts({QKeySequence(QKeySequence::Quit), QKeySequence(QKeySequence::Close)});
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(u"&Bearbeiten"_s);
    connect(menuAction(edit, u"actionAddSubject"_s, u"Fach &hinzufügen"_s, QKeySequence(Qt::Key_Insert)),
        &QAction::triggered, this, &GesamtqualifikationWindow::addSubject);
    connect(menuAction(edit, u"actionRemoveSubject"_s, u"Fach &entfernen"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete)),
        &QAction::triggered, this, &GesamtqualifikationWindow::removeSubject);
    connect(menuAction(edit, u"actionMoveUp"_s, u"Fach nach &oben"_s, QKeySequence(Qt::ALT | Qt::Key_Up)),
        &QAction::triggered, this, [this] { moveSubject(-1); });
    connect(menuAction(edit, u"actionMoveDown"_s, u"Fach nach &unten"_s, QKeySequence(Qt::ALT | Qt::Key_Down)),
        &QAction::triggered, this, [this] { moveSubject(+1); });

    QMenu *view = menuBar()->addMenu(u"&Ansicht"_s);
    QAction *planner = findChild<QDockWidget *>(u"plannerDock"_s)->toggleViewAction();
    // The toggle action takes the dock's title by default; the text here adds the mnemonic.
    planner->setText(u"&Was brauche ich noch?"_s);
    planner->setObjectName(u"actionPlanner"_s);
    view->addAction(planner);
    QAction *extraOral = findChild<QDockWidget *>(u"extraOralDock"_s)->toggleViewAction();
    extraOral->setText(u"Zusätzliche &mündliche Prüfung"_s);
    extraOral->setObjectName(u"actionExtraOral"_s);
    view->addAction(extraOral);
}

// Runs the handler so that a failure thrown in it ends in the error report of m_dialogs. The rest
// of the handler is skipped then, which is why openFile and saveTo set their success flag as the
// last step.
void GesamtqualifikationWindow::guarded(const std::function<void()> &handler)
{
    runGuarded(m_dialogs, handler);
}

const Document &GesamtqualifikationWindow::document() const
{
    return m_model->document();
}

// Compares the whole document with the state saved last instead of keeping a flag. Points changed
// from 9 to 10 and back to 9 therefore count as no change.
bool GesamtqualifikationWindow::hasUnsavedChanges() const
{
    return m_model->document() != m_saved;
}

// The fields are emptied before the model gets the document, because showBelowTable doesn't touch
// the points of a Facharbeit that the new document lacks. m_updating keeps the check box from
// sending the emptied fields into the old document. Unsaved changes are not asked about here; that
// is up to the callers.
void GesamtqualifikationWindow::replaceDocument(const Document &document)
{
    // What was typed below the table for the old document goes with it.
    m_updating = true;
    for (QLineEdit *edit : {m_facharbeitPunkte, m_bllFach, m_bllPunkte})
        edit->clear();
    m_bllEingebracht->setChecked(true);
    m_updating = false;
    m_model->setDocument(document);
}

void GesamtqualifikationWindow::newDocument(Rules rules)
{
    Document d;
    d.rules = rules;
    replaceDocument(d);
    // The empty path marks a document without a file, so that saving asks for a name. The empty
    // document becomes the saved state, so closing it untouched asks nothing.
    setSaved({});
}

// Returns true only when the document has been taken over. A load error throws before
// replaceDocument, so the document, the path and the saved state stay as they were. It doesn't ask
// about unsaved changes; fileOpen does that beforehand.
bool GesamtqualifikationWindow::openFile(const QString &path)
{
    bool opened = false;
    guarded([&] {
        const LoadResult loaded = batch::loadDocumentFile(path);
        if (!loaded.document)
            throw Failure(u"Die Datei „%1“ kann nicht geladen werden: %2"_s.arg(
                QFileInfo(path).fileName(), toQString(base::join(loaded.errors, " "))));
        replaceDocument(*loaded.document);
        // Must follow replaceDocument, since setSaved copies the document that the model holds at
        // that moment.
        setSaved(path);
        // The keyboard goes on in the table, at its first cell, where the
        // focus frame shows it.
        if (m_model->rowCount() > 0)
            m_table->setCurrentIndex(m_model->index(0, 0));
        m_table->setFocus(Qt::ShortcutFocusReason);
        opened = true;
    });
    return opened;
}

// Makes the model's present document the saved state. Saving changes nothing in the model and so
// brings no signal; documentChanged is called directly because the title and the modified mark
// depend on m_path and m_saved.
void GesamtqualifikationWindow::setSaved(const QString &path)
{
    m_path = path;
    m_saved = m_model->document();
    documentChanged();
}

// True means that the document may go: it has no changes, they were saved, or the user gave them
// up. Callers must stop on false.
bool GesamtqualifikationWindow::mayDiscard()
{
    // A points value still in its cell's editor is an entry too: the editor
    // hands it over (or refuses it) before the question, as leaving the cell does.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus != m_table && m_table->isAncestorOf(focus))
        m_table->setFocus(Qt::OtherFocusReason);
    if (!hasUnsavedChanges())
        return true;
    const QString name = m_path.isEmpty() ? u"Das neue Dokument"_s : u"„%1“"_s.arg(QFileInfo(m_path).fileName());
    switch (m_windowDialogs.unsavedChanges(
        this, u"%1 wurde geändert. Sollen die Änderungen gespeichert werden?"_s.arg(name))) {
    case WindowDialogs::UnsavedAnswer::Save:
        // A failed save or a cancelled file dialog gives false, so the document stays open instead
        // of being lost.
        return fileSave();
    case WindowDialogs::UnsavedAnswer::Discard:
        return true;
    case WindowDialogs::UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

// Asks about the unsaved changes first and about the rules second. Cancelling either question
// leaves the present document in place.
void GesamtqualifikationWindow::fileNew()
{
    if (!mayDiscard())
        return;
    const std::optional<Rules> rules =
        m_windowDialogs.chooseRules(this, u"Welche Regeln gelten für das neue Dokument?"_s);
    if (rules)
        newDocument(*rules);
}

void GesamtqualifikationWindow::fileOpen()
{
    if (!mayDiscard())
        return;
    const QString path = m_windowDialogs.openFileName(this, u"Öffnen"_s, kDocumentFilter);
    if (!path.isEmpty())
        openFile(path);
}

// The file "jonas.json" gives "jonas.pdf" in the same folder for the suffix ".pdf".
// completeBaseName drops only the last extension, so "jonas.12.json" gives "jonas.12.pdf". Without
// a file the pupil's name is used and no folder is given; a name of nothing but spaces is trimmed
// away and gives "Unbenannt.pdf".
QString GesamtqualifikationWindow::suggestedName(const QString &suffix) const
{
    QString base = m_path.isEmpty() ? toQString(document().name).trimmed() : QFileInfo(m_path).completeBaseName();
    if (base.isEmpty())
        base = u"Unbenannt"_s;
    const QString dir = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath() + u"/"_s;
    return dir + base + suffix;
}

// Turns the document into JSON, loads that again as a test, writes the file and then marks the
// state as saved. False means that the failure has already been reported.
bool GesamtqualifikationWindow::saveTo(const QString &path)
{
    bool saved = false;
    guarded([&] {
        // Only what the data file can be read back from is written: a pupil
        // entered half way is fine, a file that would not load again is not.
        const LoadResult check = loadDocument(toJson(document()));
        if (!check.document)
            throw Failure(u"So kann das Dokument nicht gespeichert werden: %1"_s.arg(
                worded(check.errors, document()).join(u" "_s)));
        batch::saveDocument(document(), path);
        // Reached only when writing has not thrown. After a failure the old path stays and the
        // changes still count as unsaved.
        setSaved(path);
        saved = true;
    });
    return saved;
}

// A document without a path goes through the file dialog. The return value tells mayDiscard
// whether the changes are on disk, so a cancelled dialog must count as not saved.
bool GesamtqualifikationWindow::fileSave()
{
    if (m_path.isEmpty())
        return fileSaveAs();
    return saveTo(m_path);
}

bool GesamtqualifikationWindow::fileSaveAs()
{
    const QString path =
        withSuffix(m_windowDialogs.saveFileName(this, u"Speichern unter"_s, suggestedName(u".json"_s), kDocumentFilter),
            u".json"_s);
    return !path.isEmpty() && saveTo(path);
}

// Writes the document with the result the model already holds. A report is no saved document:
// neither m_path nor m_saved changes, so unsaved changes are still asked about on closing. The
// same holds for savePdf and print.
void GesamtqualifikationWindow::saveHtml()
{
    const QString path = withSuffix(m_windowDialogs.saveFileName(this, u"Speichern als HTML"_s,
                                        suggestedName(u".html"_s), u"HTML-Seiten (*.html *.htm)"_s),
        u".html"_s);
    if (path.isEmpty())
        return;
    guarded([&] { batch::writeHtmlReport(document(), m_model->result(), path); });
}

void GesamtqualifikationWindow::savePdf()
{
    const QString path = withSuffix(
        m_windowDialogs.saveFileName(this, u"Als PDF speichern"_s, suggestedName(u".pdf"_s), u"PDF-Dateien (*.pdf)"_s),
        u".pdf"_s);
    if (path.isEmpty())
        return;
    guarded([&] { writeReportPdf(document(), m_model->result(), path); });
}

void GesamtqualifikationWindow::print()
{
    guarded([&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(toQString(document().name));
        // Set before the dialog, so that the dialog gets a printer which already has the report's
        // page layout.
        printer.setPageLayout(reportPageLayout());
        if (m_windowDialogs.print(this, printer))
            printReport(document(), m_model->result(), printer);
    });
}

// Switches between the two sets of rules after a confirmation. setRules keeps the entries, and its
// signal refreshes the title, the note and the result. The change counts as unsaved, as the rules
// are part of the document.
void GesamtqualifikationWindow::changeRules()
{
    const Rules other = document().rules == Rules::Bis2026 ? Rules::Ab2027 : Rules::Bis2026;
    const QString text = u"Die Regeln wechseln zu „%1“?\n\nAlle Eingaben bleiben, wie sie sind; nur die Regeln "
                         u"ändern sich. Das Ergebnis kann sich dabei ändern (Facharbeit, Sport, 35 Kurse oder 36 "
                         u"Ergebnisse)."_s.arg(toQString(rulesTitle(other)));
    if (m_windowDialogs.confirm(this, u"Regeln wechseln"_s, text))
        m_model->setRules(other);
}

// Inserts below the current row, or at the end when no cell is current: with row 2 current the new
// subject gets row 3. The editor opens on its name, so that the placeholder name can be typed over
// at once.
void GesamtqualifikationWindow::addSubject()
{
    const QModelIndex current = m_table->currentIndex();
    const int row = m_model->insertSubject(current.isValid() ? current.row() + 1 : m_model->rowCount());
    const QModelIndex name = m_model->index(row, CourseTableModel::Name);
    m_table->setFocus();
    m_table->setCurrentIndex(name);
    m_table->edit(name);
}

void GesamtqualifikationWindow::removeSubject()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    m_model->removeSubject(current.row());
    // The index was taken before the removal and now serves only for its numbers. After the last
    // of 5 rows is removed, min(4, 3) selects row 3; otherwise the row that moved up is selected.
    // The column stays.
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(std::min(current.row(), m_model->rowCount() - 1), current.column()));
}

void GesamtqualifikationWindow::moveSubject(int step)
{
    const QModelIndex current = m_table->currentIndex();
    // The selection goes along with the subject, so pressing the key again moves the same one
    // further. At the edge the model returns false and the selection stays where it is.
    if (current.isValid() && m_model->moveSubject(current.row(), step))
        m_table->setCurrentIndex(m_model->index(current.row() + step, current.column()));
}

// Receives the refusals of the model, the points delegate and the fields below the table. The
// message stays until a change is stored or an empty reason clears it.
void GesamtqualifikationWindow::refuse(const QString &reason)
{
    if (reason.isEmpty())
        m_inputHint->clear();
    else
        m_inputHint->setText(u"Nicht übernommen: %1."_s.arg(reason));
}

// Refreshes the whole window from the model, after each change it reports and after setSaved. It
// reads the document anew instead of being told what changed, so it may run more than once for the
// same state. A part that shows something of the document has to be updated from here.
void GesamtqualifikationWindow::documentChanged()
{
    const Document &d = document();
    m_inputHint->clear();
    const QString fileName = m_path.isEmpty() ? u"Unbenannt"_s : QFileInfo(m_path).fileName();
    // Qt replaces the [*] with its mark for a modified window as long as setWindowModified is
    // true, so the title needs no star of its own.
    setWindowTitle(u"%1[*] – %2 – Zensoria"_s.arg(fileName, toQString(rulesTitle(d.rules))));
    setWindowModified(hasUnsavedChanges());
    const QString note = toQString(rulesProvisionalNote(d.rules));
    m_rulesNote->setText(note.isEmpty() ? toQString(rulesTitle(d.rules)) : note);
    showBelowTable();
    showResult();
    showSubjectReasons();
    m_extraOral->setDocument(d);
    // The planner answers over a copy of the document; it never writes into it.
    try {
        // Building the rule set throws a TextFailure for a document that can't be planned. That is
        // normal while entries are still missing, so the planner shows a text and no error report
        // appears.
        m_planner->setRuleSet(std::make_shared<const planner::DocumentRuleSet>(d));
    } catch (const base::TextFailure &) {
        m_planner->setUnavailable(
            u"Noch nicht planbar: die Eingaben sind unvollständig oder widersprechen sich (siehe Ergebnis)."_s);
    }
}

// Brings the fields below the table in line with the document. A text is rewritten only when its
// value differs, because setText moves the cursor to the end and would disturb someone typing.
// m_updating stays set throughout, since refilling the combo box and setting the check box emit
// signals that lead to takeBelowTable.
void GesamtqualifikationWindow::showBelowTable()
{
    const Document &d = document();
    m_updating = true;
    if (toUtf8(m_pupilName->text()) != d.name)
        m_pupilName->setText(toQString(d.name));

    m_facharbeitFach->clear();
    // The empty data marks the choice of no Facharbeit. takeBelowTable reads the data and not the
    // text, so the entry can't be confused with a subject of that name.
    m_facharbeitFach->addItem(u"keine"_s, QString());
    for (const Subject &s : d.subjects)
        if (s.leistungsfach)
            m_facharbeitFach->addItem(toQString(s.name), toQString(s.name));
    if (d.facharbeit) {
        const QString fach = toQString(d.facharbeit->fach);
        int i = m_facharbeitFach->findData(fach);
        if (i < 0) {
            // A file may name a subject that is no Leistungsfach: it stays, and the result says so.
            m_facharbeitFach->addItem(fach, fach);
            i = m_facharbeitFach->count() - 1;
        }
        m_facharbeitFach->setCurrentIndex(i);
        if (CourseTableModel::pointsValue(m_facharbeitPunkte->text()) != d.facharbeit->punkte)
            m_facharbeitPunkte->setText(QString::number(d.facharbeit->punkte));
    }
    if (d.bll) {
        if (toUtf8(m_bllFach->text().trimmed()) != d.bll->fach)
            m_bllFach->setText(toQString(d.bll->fach));
        if (CourseTableModel::pointsValue(m_bllPunkte->text()) != d.bll->punkte)
            m_bllPunkte->setText(QString::number(d.bll->punkte));
        m_bllEingebracht->setChecked(d.bll->eingebracht);
    } else if (!m_bllFach->text().trimmed().isEmpty() && !m_bllFach->hasFocus()) {
        m_bllFach->clear();
    }
    m_updating = false;
}

// Reads the fields below the table into a Facharbeit and a BLL and hands both to the model. An
// empty subject means that there is none, whatever the points field says. It returns at once while
// showBelowTable or replaceDocument is filling the fields.
void GesamtqualifikationWindow::takeBelowTable()
{
    if (m_updating)
        return;
    m_updating = true;
    const Document &d = document();
    // A text being typed that is no points value leaves the points taken last.
    const auto points = [](QLineEdit *edit, int taken) {
        // With 9 taken last, "7" gives 7 and "16" keeps 9, while an empty field gives 0, since it
        // is no refused text but has no value either.
        return CourseTableModel::pointsRefusal(edit->text()) ? taken
                                                             : CourseTableModel::pointsValue(edit->text()).value_or(0);
    };
    const QString fach = m_facharbeitFach->currentData().toString();
    std::optional<Facharbeit> facharbeit;
    if (!fach.isEmpty())
        facharbeit = Facharbeit{toUtf8(fach), points(m_facharbeitPunkte, d.facharbeit ? d.facharbeit->punkte : 0)};
    std::optional<Bll> bll;
    if (!m_bllFach->text().trimmed().isEmpty())
        bll = Bll{toUtf8(m_bllFach->text().trimmed()), points(m_bllPunkte, d.bll ? d.bll->punkte : 0),
            m_bllEingebracht->isChecked()};
    m_updating = false;
    // Both values have been read before the first call, and that order matters: the signal of
    // setFacharbeit can run showBelowTable, which puts the old BLL back into the fields. The new
    // one is already held in bll, and setBll then brings it into the document and the fields.
    m_model->setFacharbeit(facharbeit);
    m_model->setBll(bll);
}

// Writes the model's result into the labels and never evaluates anything itself. The names are
// passed in the order of the document, and the result panel supplies the finished texts for the
// lines and the reasons.
void GesamtqualifikationWindow::showResult()
{
    const Result &r = m_model->result();
    std::vector<std::string> names;
    for (const Subject &s : document().subjects)
        names.push_back(s.name);
    const ResultPanel panel = resultPanel(r, names, toUtf8(facharbeitReason(document(), r)));
    for (std::size_t line = 0; line < kResultLineCount; ++line)
        m_resultLabels[line]->setText(toQString(panel.values[line]));

    // An empty heading means that there are no items to list, and the allMet text stands alone.
    // Otherwise bulletList escapes the items, which can contain subject names, before they go into
    // the rich text.
    QString text = panel.heading.empty()
        ? toQString(panel.allMet)
        : u"<b>%1</b><br>"_s.arg(toQString(panel.heading)) + bulletList(base::toQStringList(panel.items));
    if (!panel.facharbeit.empty())
        text += u"<br>"_s + toQString(panel.facharbeit).toHtmlEscaped();
    m_reasons->setText(text);
}

// Called when the current cell changes and after each change of the document, since the reasons
// depend on both. It takes the current cell from the table, so it needs no arguments from either
// signal.
void GesamtqualifikationWindow::showSubjectReasons()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        m_subjectReasons->setText(
            u"Eine Zeile der Tabelle wählen: hier steht dann, warum ihre Kurse zählen oder nicht."_s);
        return;
    }
    // A table row is also the index of its subject in the document. The name was typed by the user
    // and is escaped for the rich text.
    const QString name = toQString(document().subjects.at(size_t(current.row())).name).toHtmlEscaped();
    m_subjectReasons->setText(
        u"<b>%1</b><br>"_s.arg(name) + bulletList(subjectReasons(document(), m_model->result(), current.row())));
}

bool GesamtqualifikationWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Entf or the backspace key on a points cell empties it ("nicht belegt"),
    // as in a spreadsheet; an open editor has the focus and its keys as usual.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = m_table->currentIndex();
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && key->modifiers() == Qt::NoModifier
            && current.isValid() && current.column() >= CourseTableModel::Semester11_2) {
            // Goes through setData like a typed entry, so that the model evaluates the document
            // and reports the change. Returning true ends the key press here. With a modifier the
            // key is passed on, which leaves Strg+Entf to the removal of a subject.
            m_model->setData(current, QString());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The menu action, the window's own close button and closeAllGesamtqualifikationWindows all end
// here, so the question is asked in one place. Ignoring the event keeps the window open and makes
// close() return false.
void GesamtqualifikationWindow::closeEvent(QCloseEvent *event)
{
    if (mayDiscard())
        event->accept();
    else
        event->ignore();
}

} // namespace zensoria
