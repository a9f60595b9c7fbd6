// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseTableModel.h"

#include "CourseReasons.h"
#include "abipro2010/EntryCheck.h"
#include "abipro2010/ResultPanel.h"
#include "base/qt/QtText.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace abipro2010;

namespace {

// The mark beside a brought-in course; with the bold face it does not rely on colour.
const QString kBroughtInMark = u" ✓"_s;

} // namespace

// Even the empty document is evaluated, so that m_result belongs to m_document from the first call
// of data().
CourseTableModel::CourseTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_result = evaluate(m_document);
}

// Built once, on the first call. The position of a caption serves as the number of its kind:
// data() looks it up by int(s.kind) and setData() casts the position back, so the core's list must
// follow the order of the enum.
const QStringList &CourseTableModel::kindCaptions()
{
    static const QStringList captions = [] {
        QStringList out;
        for (const auto &[key, caption] : abipro2010::kindCaptions())
            out.append(QString::fromStdString(caption));
        return out;
    }();
    return captions;
}

// Semester11_2 gives 0 and each column after it one more, up to Semester13; this needs the
// semester columns to stay adjacent and in order. Other columns give no value.
std::optional<int> CourseTableModel::semesterOfColumn(int column)
{
    if (column >= Semester11_2 && column <= Semester13)
        return column - Semester11_2;
    return std::nullopt;
}

// No value means that the text is accepted; otherwise the result is the reason to show.
std::optional<QString> CourseTableModel::pointsRefusal(const QString &text)
{
    if (const auto reason = abipro2010::pointsEntryRefusal(text.toStdString(), abipro2010::EntryWording::Window))
        return QString::fromStdString(*reason);
    return std::nullopt;
}

// setData() calls this only after pointsRefusal() has let the text pass, and stores a missing
// value as "no points entered".
std::optional<int> CourseTableModel::pointsValue(const QString &text)
{
    return abipro2010::pointsEntryValue(text.toStdString());
}

// Names the cell in a refusal, as subject and semester or subject and examination. Any column that
// is neither a semester nor Written is called the oral examination, so it suits points columns
// only.
QString CourseTableModel::placeOf(const QModelIndex &index) const
{
    const QString subject =
        index.row() < rowCount() ? base::toQString(m_document.subjects.at(index.row()).name) : QString();
    if (const auto h = semesterOfColumn(index.column()))
        return u"%1, %2"_s.arg(subject, base::toQString(semesterName(*h)));
    return u"%1, %2"_s.arg(subject, index.column() == Written ? u"schriftliche Prüfung"_s : u"mündliche Prüfung"_s);
}

// A table has no child rows, hence 0 for a valid parent, as Qt expects of flat models.
int CourseTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_document.subjects.size());
}

int CourseTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Reads the semester array or the examination. A subject without an examination has neither a
// written nor an oral result.
std::optional<int> CourseTableModel::points(const Subject &subject, int column) const
{
    if (const auto h = semesterOfColumn(column))
        return subject.semesters[size_t(*h)];
    if (!subject.examination)
        return std::nullopt;
    return column == Written ? subject.examination->written : subject.examination->oral;
}

QVariant CourseTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const Subject &s = m_document.subjects.at(size_t(row));
    const std::optional<int> h = semesterOfColumn(column);
    // Marks are drawn only from an evaluation without errors that reached a selection. The pointer
    // leads into m_result and must not outlive the next evaluate().
    const Selection *sel =
        m_result.errors.empty() && m_result.blockOne.selection ? &*m_result.blockOne.selection : nullptr;
    // While insertSubject() announces its new row, the selection still stems from the document
    // before it and is one row short, hence the check against its size.
    const bool broughtIn =
        h && sel && size_t(row) < sel->subjects.size() && sel->subjects.at(size_t(row)).broughtIn[size_t(*h)];

    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        switch (column) {
        case Name:
            return base::toQString(s.name);
        case Kind:
            return kindCaptions().value(int(s.kind));
        case Leistungsfach:
        case Freiwillig:
            // The check box itself shows the state, so there is no text to display; only the
            // accessible text spells it out.
            return role == Qt::AccessibleTextRole
                ? QVariant((column == Leistungsfach ? s.leistungsfach : s.freiwillig) ? u"ja"_s : u"nein"_s)
                : QVariant();
        default: {
            const std::optional<int> p = points(s, column);
            // The editor gets the bare number because setData() parses that text again. A
            // brought-in 12 is displayed as "12 ✓", edited as "12" and read out as "12,
            // eingebracht"; a missing value is displayed as a dash but edited as empty text.
            if (role == Qt::EditRole)
                return p ? QString::number(*p) : QString();
            if (!p)
                return role == Qt::AccessibleTextRole ? u"nicht belegt"_s : u"–"_s;
            if (role == Qt::AccessibleTextRole)
                return broughtIn ? u"%1, eingebracht"_s.arg(*p) : QString::number(*p);
            return broughtIn ? QString::number(*p) + kBroughtInMark : QString::number(*p);
        }
        }
    case Qt::CheckStateRole:
        if (column == Leistungsfach)
            return s.leistungsfach ? Qt::Checked : Qt::Unchecked;
        if (column == Freiwillig)
            return s.freiwillig ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole:
        if (broughtIn) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return column >= Semester11_2 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (h)
            return courseReason(m_document, m_result, row, *h);
        return subjectReasons(m_document, m_result, row).join(u"\n"_s);
    case KindIndexRole:
        return int(s.kind);
    case BroughtInRole:
        return broughtIn;
    default:
        return {};
    }
}

QVariant CourseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case Leistungsfach:
            return u"Leistungsfach (drei sind zu wählen)"_s;
        case Freiwillig:
            return u"freiwillig außerhalb der Pflichtstundenzahl belegt, auf dem Zeugnis „(f)“"_s;
        case Written:
            return u"Ergebnis der schriftlichen Prüfung (Leistungsfächer)"_s;
        case Oral:
            return u"Ergebnis der mündlichen Prüfung"_s;
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return u"Fach"_s;
    case Kind:
        return u"Art"_s;
    case Leistungsfach:
        return u"LF"_s;
    case Freiwillig:
        return u"(f)"_s;
    case Written:
        return u"schriftl."_s;
    case Oral:
        return u"mündl."_s;
    default:
        // Whatever is not listed above is taken for a semester column, so a new column needs its
        // own case here.
        return base::toQString(semesterName(section - Semester11_2));
    }
}

Qt::ItemFlags CourseTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Check box columns are not editable, so they are toggled and never open a text editor.
    if (index.column() == Leistungsfach || index.column() == Freiwillig)
        return base | Qt::ItemIsUserCheckable;
    return base | Qt::ItemIsEditable;
}

// Returns false so that setData() can report the reason and fail in one statement.
bool CourseTableModel::refuse(const QString &reason)
{
    emit refused(reason);
    return false;
}

// Each branch checks the value first, answers true without any signal if nothing would change, and
// otherwise stores it and calls changed(). A refused value leaves the document as it was.
bool CourseTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    Subject &s = m_document.subjects[size_t(index.row())];
    const int column = index.column();

    if (column == Leistungsfach || column == Freiwillig) {
        if (role != Qt::CheckStateRole)
            return false;
        // The value must be a Qt::CheckState: Qt::Checked is 2, so a plain true, which converts to
        // 1, would count as off.
        const bool on = value.toInt() == Qt::Checked;
        bool &flag = column == Leistungsfach ? s.leistungsfach : s.freiwillig;
        if (flag == on)
            return true;
        flag = on;
        changed();
        return true;
    }
    if (role != Qt::EditRole)
        return false;

    if (column == Name) {
        const QString shown = value.toString().trimmed();
        if (shown.isEmpty())
            return refuse(u"Ein Fach braucht einen Namen"_s);
        // Names are compared exactly after trimming, so a different case makes a different name.
        // The row itself is skipped, or confirming an unchanged name would be refused as a
        // duplicate.
        const std::string name = base::toUtf8(shown);
        for (size_t i = 0; i < m_document.subjects.size(); ++i)
            if (int(i) != index.row() && m_document.subjects.at(i).name == name)
                return refuse(u"Das Fach „%1“ gibt es schon; jeder Fachname kommt nur einmal vor"_s.arg(shown));
        if (name == s.name)
            return true;
        // The Facharbeit and the BLL name their subject: they follow the new name.
        if (m_document.facharbeit && m_document.facharbeit->fach == s.name)
            m_document.facharbeit->fach = name;
        if (m_document.bll && m_document.bll->fach == s.name)
            m_document.bll->fach = name;
        // Assigned last, because the two comparisons above need the old name.
        s.name = name;
        changed();
        return true;
    }
    if (column == Kind) {
        bool ok = false;
        const int kind = value.toInt(&ok);
        if (!ok || kind < 0 || kind >= kindCaptions().size())
            return refuse(u"Unbekannte Art des Fachs"_s);
        if (int(s.kind) == kind)
            return true;
        s.kind = abipro2010::Kind(kind);
        changed();
        return true;
    }

    const QString text = value.toString();
    if (const auto reason = pointsRefusal(text))
        return refuse(u"%1: %2"_s.arg(placeOf(index), *reason));
    const std::optional<int> p = pointsValue(text);
    if (points(s, column) == p)
        return true;
    if (const auto h = semesterOfColumn(column)) {
        s.semesters[size_t(*h)] = p;
    } else {
        // The examination is created with its first result and dropped with its last: clearing a
        // written 9 while there is no oral result resets it, so no empty examination stays behind.
        Examination exam = s.examination.value_or(Examination{});
        (column == Written ? exam.written : exam.oral) = p;
        if (exam.written || exam.oral)
            s.examination = exam;
        else
            s.examination.reset();
    }
    changed();
    return true;
}

// Evaluates before any signal goes out, so that views and listeners reading back in response get
// results that fit the new document. Without wholeTable, or with no rows left, only
// documentChanged() is sent.
void CourseTableModel::changed(bool wholeTable)
{
    m_result = evaluate(m_document);
    // A change anywhere may move the marks of every row.
    if (wholeTable && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit documentChanged();
}

// Document and result are replaced within the reset, so views drop their old indexes and read both
// anew. Unlike the setters below, it signals even if the document is equal.
void CourseTableModel::setDocument(const Document &document)
{
    beginResetModel();
    m_document = document;
    m_result = evaluate(m_document);
    endResetModel();
    emit documentChanged();
}

void CourseTableModel::setPupilName(const QString &shown)
{
    const std::string name = base::toUtf8(shown);
    if (m_document.name == name)
        return;
    m_document.name = name;
    changed();
}

// No value removes the Facharbeit; an equal one changes nothing and sends no signal.
void CourseTableModel::setFacharbeit(const std::optional<Facharbeit> &facharbeit)
{
    if (m_document.facharbeit == facharbeit)
        return;
    m_document.facharbeit = facharbeit;
    changed();
}

void CourseTableModel::setBll(const std::optional<Bll> &bll)
{
    if (m_document.bll == bll)
        return;
    m_document.bll = bll;
    changed();
}

// Converts the present document instead of only switching the flag. Views learn of it through
// dataChanged() alone, so the conversion has to keep the number of subjects.
void CourseTableModel::setRules(Rules rules)
{
    if (m_document.rules == rules)
        return;
    m_document = convert(m_document, rules);
    changed();
}

// The row is clamped, so one past the end appends; the row really used is returned. The loop tries
// names until one is free: with "Neues Fach" and "Neues Fach 2" taken, it ends at "Neues Fach 3".
// This keeps subject names unique, as setData() demands.
int CourseTableModel::insertSubject(int row)
{
    row = std::clamp(row, 0, rowCount());
    std::string name = "Neues Fach";
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const Subject &s : m_document.subjects)
            taken = taken || s.name == name;
        if (!taken)
            break;
        name = "Neues Fach " + std::to_string(n);
    }
    Subject subject;
    subject.name = name;
    // Qt requires the announcement before the list changes and the end call right after it;
    // changed() may follow only then, as its range uses the new row count.
    beginInsertRows({}, row, row);
    m_document.subjects.insert(m_document.subjects.begin() + row, subject);
    endInsertRows();
    changed();
    return row;
}

// A row out of range is ignored.
void CourseTableModel::removeSubject(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_document.subjects.erase(m_document.subjects.begin() + row);
    endRemoveRows();
    changed();
}

bool CourseTableModel::moveSubject(int row, int step)
{
    // In a move of row 1 by step 1, to is 2 and Qt is told 3; by step -1, both are 0.
    const int to = row + step;
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || step == 0)
        return false;
    // beginMoveRows names the row before which the moved row lands.
    if (!beginMoveRows({}, row, row, {}, step > 0 ? to + 1 : to))
        return false;
    // Copied first, since erase() destroys the original. After the erasure, to is the final
    // position in either direction: moving B in A, B, C to 2 leaves A, C, and inserting at 2 gives
    // A, C, B.
    const Subject moved = m_document.subjects[size_t(row)];
    m_document.subjects.erase(m_document.subjects.begin() + row);
    m_document.subjects.insert(m_document.subjects.begin() + to, moved);
    endMoveRows();
    changed();
    return true;
}

} // namespace zensoria
