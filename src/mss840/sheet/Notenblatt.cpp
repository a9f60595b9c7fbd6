// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/sheet/Notenblatt.h"

#include "base/qt/Failure.h"
#include "mss840/sheet/CombinationTable.h"
#include "mss840/sheet/NumberConversion.h"
#include "mss840/sheet/SubjectMenus.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaMethod>
#include <QStandardPaths>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

QString cellName(const QString &rowPrefix, int semester)
{
    return rowPrefix + QString::fromUtf16(kSemester.at(size_t(semester - 1)));
}

QString defaultDataPath()
{
#ifdef Q_OS_WIN
    return u"C:\\abi.dat"_s;
#else
    // Every sheet starts with it, the command line's thousands too: the
    // folders are looked up again only when the variables they depend on change.
    thread_local std::string cachedFor;
    thread_local QString cached;
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string key = variable("HOME") + '\0' + variable("XDG_CONFIG_HOME");
    if (cached.isEmpty() || key != cachedFor) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        cached = QDir::toNativeSeparators(QDir(folder).filePath(u"abi.dat"_s));
        cachedFor = key;
    }
    return cached;
#endif
}

QStringList resultIndicators(ResultPart part, IndicatorRole role)
{
    QStringList out;
    for (const ResultIndicator &r : kResultIndicators)
        if (r.part == part && r.role == role)
            out.append(QString::fromUtf16(r.name));
    return out;
}

namespace {

// A text of a constant table, used in place: the table lives as long as the program.
QString tableText(const char16_t *text)
{
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(text), qsizetype(std::char_traits<char16_t>::length(text)));
}

// A field's name from the table: raw data of the static literal, so neither
// the name nor a copy of it ever allocates.
QString tableName(size_t index)
{
    const std::u16string_view name = kFieldNames[index];
    return QString::fromRawData(reinterpret_cast<const QChar *>(name.data()), qsizetype(name.size()));
}

Field textField(
    const QString &text, const QString &menu, Rule rule = Rule::None, int ruleArg = 0, bool readOnly = false)
{
    Field f;
    f.kind = FieldKind::TextField;
    f.text = text;
    f.menu = menu;
    f.rule = rule;
    f.ruleArg = ruleArg;
    f.readOnly = readOnly;
    return f;
}

Field indicator(const QString &text, bool shown = false, TextColour colour = TextColour::Black, bool bold = false)
{
    Field f;
    f.kind = FieldKind::Indicator;
    f.text = text;
    f.shown = shown;
    f.colour = colour;
    f.bold = bold;
    return f;
}

Field checkable(FieldKind kind, const QString &caption, const QString &group, bool checked = false)
{
    Field f;
    f.kind = kind;
    f.text = caption;
    f.group = group;
    f.checked = checked;
    return f;
}

// Every field of a new sheet, in the order of kFieldNames. Built once; each
// sheet starts as a copy. Every text in it is a literal, so the copy shares
// no counted string between sheets (or threads).
std::vector<Field> buildInitialFields()
{
    std::vector<Field> fields;
    fields.reserve(kFieldNames.size());
    const auto add = [&](Field f) {
        f.name = tableName(fields.size());
        fields.push_back(std::move(f));
    };
    const QString pmnon = u"PMnon"_s;
    const QString punkte = u"PMPunkte"_s;
    static const QString leistungskurs[] = {u"Leistungskurs 1"_s, u"Leistungskurs 2"_s, u"Leistungskurs 3"_s};
    static const QString grundkurs[] = {
        u"Grundkurs 1"_s, u"Grundkurs 2"_s, u"Grundkurs 3"_s, u"Grundkurs 4"_s, u"Grundkurs 5"_s, u"Grundkurs 6"_s};
    static const QString wahlkurs[] = {u"Wahlkurs 1"_s, u"Wahlkurs 2"_s};

    // Settings page.
    add(textField(u"C:\\abi.dat"_s, {})); // the default path is set per sheet, see defaultDataPath()
    add(textField(u"1"_s, {}, Rule::ChangeKN));
    for (int n = 1; n <= 3; ++n) {
        add(indicator(leistungskurs[n - 1], true));
        add(textField(u"Name"_s, pmnon, Rule::RepeatLK, n, true));
    }
    // Grundkurs and Wahlkurs names.
    for (int n = 1; n <= 6; ++n)
        add(textField(grundkurs[n - 1], pmnon, Rule::RepeatGK, n, true));
    for (int n = 1; n <= 2; ++n)
        add(textField(wahlkurs[n - 1], u"PMFsNwInfKfPhi"_s, Rule::None, 0, true));
    // Repeats of the names on the other pages.
    for (int n = 1; n <= 3; ++n) {
        add(indicator(leistungskurs[n - 1], true));
        add(indicator(leistungskurs[n - 1], true));
        add(checkable(FieldKind::ChoiceButton, leistungskurs[n - 1], u"RBLK"_s));
    }
    for (int n = 1; n <= 6; ++n)
        add(checkable(FieldKind::ChoiceButton, grundkurs[n - 1], u"RBGK"_s));
    // Point cells, rows in order, semesters in order; the Grundkurs and
    // Wahlkurs cells also carry the bold flag (initially off).
    for (size_t i = 0; i < kRows.size() * kSemester.size(); ++i)
        add(textField(u"0"_s, punkte, Rule::Change));
    // Examination cells.
    for (int n = 1; n <= 4; ++n)
        add(textField(u"0"_s, punkte, Rule::Change));
    {
        Field bll = textField(u"0"_s, punkte, Rule::Change);
        bll.shown = false;
        add(bll);
    }
    {
        Field cb = checkable(FieldKind::CheckField, u"Besondere Lernleistung (BLL)"_s, {});
        cb.rule = Rule::CBBLLClick;
        add(cb);
    }
    // Result indicators.
    for (size_t i = 0; i < kResultIndicators.size(); ++i) {
        const ResultIndicator &r = kResultIndicators[i];
        if (fields.size() != kResultIndicatorHandles[i].index)
            throw std::logic_error("Notenblatt: the result indicators are out of their order in the table of names");
        add(indicator(tableText(r.text), false, r.colour, r.bold));
    }
    {
        Field laabg = indicator(u"abgestuft"_s, true);
        laabg.line = 1;
        add(laabg);
    }
    add(indicator(u"mündliches Prüfungsfach"_s, true));
    // Options.
    add(checkable(FieldKind::OptionItem, u"Nachfrage"_s, u"Nauto"_s, true));
    add(checkable(FieldKind::OptionItem, u"Ein"_s, u"Nauto"_s));
    add(checkable(FieldKind::OptionItem, u"Aus"_s, u"Nauto"_s));
    add(checkable(FieldKind::OptionItem, u"Ein"_s, u"BFalsch"_s, true));
    add(checkable(FieldKind::OptionItem, u"Aus"_s, u"BFalsch"_s));
    if (fields.size() != kFieldNames.size())
        throw std::logic_error("Notenblatt: the initial fields do not match the table of names");
    return fields;
}

const std::vector<Field> &initialFields()
{
    static const std::vector<Field> fields = buildInitialFields();
    return fields;
}

// The radio group of each field as a small number (0 for none), so checking
// a button finds the others of its group without comparing texts.
const std::vector<uint8_t> &groupNumbers()
{
    static const std::vector<uint8_t> numbers = [] {
        std::vector<uint8_t> out;
        QStringList groups;
        for (const Field &f : initialFields()) {
            if (f.group.isEmpty()) {
                out.push_back(0);
                continue;
            }
            if (!groups.contains(f.group))
                groups.append(f.group);
            out.push_back(uint8_t(groups.indexOf(f.group) + 1));
        }
        return out;
    }();
    return numbers;
}

const QHash<QString, uint16_t> &nameIndex()
{
    static const QHash<QString, uint16_t> index = [] {
        QHash<QString, uint16_t> out;
        out.reserve(qsizetype(kFieldNames.size()));
        for (size_t i = 0; i < kFieldNames.size(); ++i)
            out.insert(tableName(i), uint16_t(i));
        return out;
    }();
    return index;
}

} // namespace

template <class T> bool Notenblatt::assign(Field &f, T Field::*member, const T &value)
{
    if (f.*member == value)
        return false;
    f.*member = value;
    notify(f);
    return true;
}

Notenblatt::Notenblatt(Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_fields(initialFields()), m_dialogs(&dialogs)
{
    m_fields[field::EADD.index].text = defaultDataPath();
}

namespace {

// Assigns only when the text is another one: most fields of a reused sheet
// still hold their initial literal, and skipping those keeps a reset cheap.
void copyText(QString &text, const QString &from)
{
    if (text.constData() != from.constData() || text.size() != from.size())
        text = from;
}

// Names, kinds, groups and rules are the same in every sheet; the rest is copied.
void copyState(std::vector<Field> &fields, const std::vector<Field> &from)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        Field &f = fields[i];
        const Field &g = from[i];
        copyText(f.text, g.text);
        copyText(f.menu, g.menu);
        f.shown = g.shown;
        f.checked = g.checked;
        f.enabled = g.enabled;
        f.bold = g.bold;
        f.readOnly = g.readOnly;
        f.colour = g.colour;
        f.line = g.line;
    }
}

} // namespace

void Notenblatt::restoreInitialState()
{
    copyState(m_fields, initialFields());
    m_fields[field::EADD.index].text = defaultDataPath();
    m_kombinationsnummer = 0;
    m_hasResult = false;
}

void Notenblatt::copyStateFrom(const Notenblatt &other)
{
    if (&other == this)
        return;
    copyState(m_fields, other.m_fields);
    m_kombinationsnummer = other.m_kombinationsnummer;
    m_hasResult = other.m_hasResult;
}

void Notenblatt::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Notenblatt::fieldChanged))
        ++m_observers;
}

void Notenblatt::disconnectNotify(const QMetaMethod &signal)
{
    // Qt may call this with one of its own locks held (a receiver being
    // destroyed), so nothing here may ask the object about its connections:
    // that would wait for the same lock. A disconnect of everything at once
    // (an invalid method) leaves the count as it is; the sheet then emits to
    // nobody, which costs time but never loses a change.
    if (signal == QMetaMethod::fromSignal(&Notenblatt::fieldChanged) && m_observers > 0)
        --m_observers;
}

bool Notenblatt::has(const QString &name)
{
    return nameIndex().contains(name);
}

FieldHandle Notenblatt::handle(const QString &name)
{
    const QHash<QString, uint16_t> &index = nameIndex();
    const auto it = index.constFind(name);
    if (it == index.constEnd())
        throw std::out_of_range("Notenblatt: no field named " + name.toStdString());
    return FieldHandle{*it};
}

QStringList Notenblatt::names() const
{
    QStringList out;
    out.reserve(qsizetype(m_fields.size()));
    for (const Field &f : m_fields)
        out.append(f.name);
    return out;
}

void Notenblatt::setText(FieldHandle h, const QString &text)
{
    if (!assign(m_fields[h.index], &Field::text, text))
        return;
    if (m_hasResult) // a batch sheet has none: one test per write
        inputChanged(h);
    runRule(h);
}

bool Notenblatt::isResultInput(FieldHandle h)
{
    const Field &f = initialFields().at(h.index);
    switch (f.kind) {
    case FieldKind::TextField:
        // Names and cells; not the path and not the combination number,
        // which only "Auswählen" applies (and that starts anew).
        return h != field::EADD && f.rule != Rule::ChangeKN;
    case FieldKind::ChoiceButton:
    case FieldKind::CheckField:
        return true;
    case FieldKind::Indicator:
    case FieldKind::OptionItem:
        break;
    }
    return false;
}

void Notenblatt::inputChanged(FieldHandle h)
{
    if (m_hasResult && !m_resultKept && isResultInput(h))
        clearResult();
}

void Notenblatt::clearResult()
{
    // Hidden before the number goes back to "0"; the other texts and the
    // colours stay, as "Errechnen" sets them anew with the indicator.
    for (size_t i = 0; i < kResultIndicators.size(); ++i) {
        const FieldHandle h = kResultIndicatorHandles[i];
        setShown(h, false);
        if (kResultIndicators[i].role == IndicatorRole::Points)
            setText(h, u"0"_s);
    }
    // Only the Grundkurs and Wahlkurs cells are ever marked.
    for (int r = 3; r < field::kCourseRows; ++r)
        for (int s = 1; s <= 4; ++s)
            setBold(field::cell(r, s), false);
    m_hasResult = false;
}

void Notenblatt::runRule(FieldHandle h)
{
    const Field &f = m_fields[h.index];
    switch (f.rule) {
    case Rule::None:
    case Rule::CBBLLClick:
        break;
    case Rule::Change:
        Change(*this, h);
        break;
    case Rule::ChangeKN:
        changeKN(*this);
        break;
    case Rule::RepeatLK:
        ELKNChange(*this, f.ruleArg);
        break;
    case Rule::RepeatGK:
        EGKChange(*this, f.ruleArg);
        break;
    }
}

int32_t Notenblatt::value(FieldHandle h) const
{
    const QString &t = m_fields[h.index].text;
    if (const auto v = parseNumber(t))
        return *v;
    throw Failure(u"'%1' ist kein gültiger Integerwert"_s.arg(t));
}

void Notenblatt::setShown(FieldHandle h, bool shown)
{
    if (assign(m_fields[h.index], &Field::shown, shown) && shown && h.index >= kResultIndicatorHandles.front().index
        && h.index <= kResultIndicatorHandles.back().index)
        m_hasResult = true;
}

void Notenblatt::setChecked(FieldHandle h, bool checked)
{
    if (!assign(m_fields[h.index], &Field::checked, checked))
        return;
    if (m_hasResult)
        inputChanged(h);
    const std::vector<uint8_t> &group = groupNumbers();
    if (checked && group[h.index] != 0) {
        for (size_t i = 0; i < m_fields.size(); ++i) {
            Field &other = m_fields[i];
            if (i != h.index && group[i] == group[h.index] && other.checked) {
                other.checked = false;
                notify(other);
            }
        }
    }
    if (m_fields[h.index].rule == Rule::CBBLLClick)
        CBBLLClick(*this);
}

void Notenblatt::setEnabled(FieldHandle h, bool enabled)
{
    assign(m_fields[h.index], &Field::enabled, enabled);
}

void Notenblatt::setBold(FieldHandle h, bool bold)
{
    if (assign(m_fields[h.index], &Field::bold, bold) && bold && m_fields[h.index].kind == FieldKind::TextField)
        m_hasResult = true;
}

void Notenblatt::setColour(FieldHandle h, TextColour colour)
{
    assign(m_fields[h.index], &Field::colour, colour);
}

void Notenblatt::setMenu(FieldHandle h, const QString &menu)
{
    assign(m_fields[h.index], &Field::menu, menu);
}

void Notenblatt::setLine(FieldHandle h, int line)
{
    assign(m_fields[h.index], &Field::line, line);
}

int Notenblatt::checkedIn(const char16_t *prefix, int count) const
{
    const std::u16string_view group(prefix);
    if (group == u"RBLK" && count == 3)
        return checkedIn(field::RBLK);
    if (group == u"RBGK" && count == 6)
        return checkedIn(field::RBGK);
    for (int n = 1; n <= count; ++n)
        if (checked(composed(prefix, n)))
            return n;
    return 0;
}

// ---------------------------------------------------------------------------
// Input rules and operations

namespace {

// Shared by Change and changeKN: a text that is no number or lies outside
// [low, high] falls back to `fallback`; the message follows only while the
// option "Benachrichtigung bei Falscheingabe" is "Ein".
void checkRange(Notenblatt &sheet, FieldHandle h, int low, int high, const QString &fallback, const QString &message)
{
    const int32_t v = parseNumber(sheet.text(h)).value_or(-10);
    if (v < low || v > high) {
        sheet.setText(h, fallback);
        if (sheet.checked(field::BFalschein))
            sheet.dialogs().message(message);
    }
}

} // namespace

void Change(Notenblatt &sheet, FieldHandle cell)
{
    checkRange(sheet, cell, 0, 15, u"0"_s, u"Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!"_s);
}

void changeKN(Notenblatt &sheet)
{
    checkRange(sheet, field::EKN, 1, 27, u"1"_s,
        u"Falsche Eingabe, bitte geben Sie noch mal eine richtige Kombinationsnummer ein!"_s);
}

void CBBLLClick(Notenblatt &sheet)
{
    sheet.setShown(field::EBLL, sheet.checked(field::CBBLL));
}

void BnotenClick(Notenblatt &sheet)
{
    const QString zero = u"0"_s;
    for (int r = 0; r < field::kCourseRows; ++r)
        for (int s = 1; s <= 4; ++s)
            sheet.setText(field::cell(r, s), zero);
    for (int n = 1; n <= 3; ++n)
        sheet.setText(field::EALK(n), zero);
    sheet.setText(field::EAGK4, zero);
    sheet.setText(field::EBLL, zero);
}

void pAuswahlZuruecksetzen(Notenblatt &sheet)
{
    // The result goes at step 3, not with the first point reset.
    const Notenblatt::ResultKept kept(sheet);
    // 1. Points, by the option "Noten automatisch zurücksetzen".
    if (sheet.checked(field::NautoNachfrage)) {
        if (sheet.dialogs().ask(u"Sie sind dabei eine neue Auswahl zu treffen, dabei werden die Daten "
                                "zurückgesetzt. Sollen auch die Noten zurückgesetzt werden?"_s,
                u"Noten zurücksetzen"_s))
            BnotenClick(sheet);
    } else if (sheet.checked(field::NautoEin)) {
        BnotenClick(sheet);
    }
    // 2. Both choice groups.
    for (const FieldHandle rb : field::RBLK) {
        sheet.setChecked(rb, false);
        sheet.setEnabled(rb, true);
    }
    for (const FieldHandle rb : field::RBGK) {
        sheet.setChecked(rb, false);
        sheet.setEnabled(rb, false);
    }
    // 3. Result indicators hidden, the four point totals back to "0";
    // 4. the bold marks of the Grundkurs and Wahlkurs cells.
    sheet.clearResult();
    // 5. The BLL switch (its rule hides EBLL).
    sheet.setChecked(field::CBBLL, false);
}

void Pnummer(Notenblatt &sheet)
{
    pAuswahlZuruecksetzen(sheet);
    const int32_t n = sheet.value(field::EKN);
    sheet.setKombinationsnummer(static_cast<uint8_t>(n));
    if (n >= 1 && n <= 27)
        pKombinationSetzen(sheet);
    else
        sheet.dialogs().message(u"Falsche Eingabe"_s);
}

void TabbedNotebook1Change(Notenblatt &sheet)
{
    sheet.setShown(field::Laabg, true);
    if (const int lk = sheet.checkedIn(field::RBLK))
        sheet.setLine(field::Laabg, lk);
    else
        sheet.setShown(field::Laabg, false);

    bool found = false;
    for (int n = 1; n <= 6; ++n) {
        if (sheet.checked(field::RBGK(n))) {
            sheet.setText(field::LAGK4, sheet.text(field::EGK(n)));
            found = true;
        }
    }
    if (!found)
        sheet.setText(field::LAGK4, u"mündliches Prüfungsfach"_s);
}

} // namespace zensoria::mss840
