// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/Notenblatt.h"

#include "sheet/CombinationTable.h"
#include "sheet/Failure.h"
#include "sheet/NumberConversion.h"
#include "sheet/SubjectMenus.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Gives the path a new sheet starts with: abi.dat in the documents folder or, where that folder
// does not exist, in the home folder.
QString defaultDataPath()
{
#ifdef Q_OS_WIN
    return u"C:\\abi.dat"_s;
#else
    // Every sheet starts with it, the command line's thousands too: the
    // folders are looked up again only when the variables they depend on change.
    thread_local std::string cachedFor;
    // One copy per thread, so sheets can be created in several threads without a lock around the
    // cache.
    thread_local QString cached;
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // The zero character keeps the two values apart, as neither can contain one: "/a" with "b" and
    // "/ab" with an unset second variable give different keys.
    const std::string key = variable("HOME") + '\0' + variable("XDG_CONFIG_HOME");
    if (cached.isEmpty() || key != cachedFor) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Qt may name a documents folder that was never created, so it is used only if it is
        // really there.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        cached = QDir::toNativeSeparators(QDir(folder).filePath(u"abi.dat"_s));
        cachedFor = key;
    }
    return cached;
#endif
}

// The names come in table order; the list is empty when no indicator has this part and role.
QStringList resultIndicators(ResultPart part, IndicatorRole role)
{
    QStringList out;
    for (const ResultIndicator &r : kResultIndicators)
        if (r.part == part && r.role == role)
            out.append(QString::fromUtf16(r.name));
    return out;
}

// Semesters count from 1, so 1 takes the first suffix. at() throws for anything outside the table,
// 0 included, because 0 - 1 turns into a huge size_t.
QString cellName(const QString &rowPrefix, int semester)
{
    return rowPrefix + QString::fromUtf16(kSemester.at(size_t(semester - 1)));
}

namespace {

// A text of a constant table, used in place: the table lives as long as the program.
QString tableText(const char16_t *text)
{
    // The characters are not copied and the length is found from the terminating zero, so only
    // constant, zero-terminated texts may be passed.
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(text), qsizetype(std::char_traits<char16_t>::length(text)));
}

// `ruleArg` is the course number that runRule() hands to ELKNChange or EGKChange; the other rules
// ignore it.
Field textField(const QString &name, const QString &text, const QString &menu, Rule rule = Rule::None, int ruleArg = 0,
    bool readOnly = false)
{
    Field f;
    f.name = name;
    f.kind = FieldKind::TextField;
    f.text = text;
    f.menu = menu;
    f.rule = rule;
    f.ruleArg = ruleArg;
    f.readOnly = readOnly;
    return f;
}

Field indicator(const QString &name, const QString &text, bool shown = false, TextColour colour = TextColour::Black,
    bool bold = false)
{
    Field f;
    f.name = name;
    f.kind = FieldKind::Indicator;
    f.text = text;
    f.shown = shown;
    f.colour = colour;
    f.bold = bold;
    return f;
}

// Fields with the same non-empty group exclude each other in setChecked(). An empty group makes
// the field independent.
Field checkable(FieldKind kind, const QString &name, const QString &caption, const QString &group, bool checked = false)
{
    Field f;
    f.name = name;
    f.kind = kind;
    f.text = caption;
    f.group = group;
    f.checked = checked;
    return f;
}

} // namespace

// Builds the fields in the order names() later returns them. No rule runs here, so the starting
// texts must already satisfy their rules. The dialogs are kept as a pointer and must outlive the
// sheet.
Notenblatt::Notenblatt(Dialogs &dialogs, QObject *parent) : QObject(parent), m_dialogs(&dialogs)
{
    const QString pmnon = u"PMnon"_s;
    const QString punkte = u"PMPunkte"_s;

    // Settings page.
    add(textField(u"EADD"_s, defaultDataPath(), {}));
    add(textField(u"EKN"_s, u"1"_s, {}, Rule::ChangeKN));
    for (int n = 1; n <= 3; ++n) {
        const QString lk = u"Leistungskurs %1"_s.arg(n);
        add(indicator(composed(u"LLK", n, u"N"), lk, true));
        // The read-only flag is not looked at by setText(), so code can still write these names.
        add(textField(composed(u"ELK", n, u"N"), u"Name"_s, pmnon, Rule::RepeatLK, n, true));
    }
    // Grundkurs and Wahlkurs names.
    for (int n = 1; n <= 6; ++n)
        add(textField(composed(u"EGK", n), u"Grundkurs %1"_s.arg(n), pmnon, Rule::RepeatGK, n, true));
    // Wahlkurs names are not repeated elsewhere on the sheet, hence no rule.
    for (int n = 1; n <= 2; ++n)
        add(textField(composed(u"EWK", n), u"Wahlkurs %1"_s.arg(n), u"PMFsNwInfKfPhi"_s, Rule::None, 0, true));
    // Repeats of the names on the other pages.
    for (int n = 1; n <= 3; ++n) {
        const QString lk = u"Leistungskurs %1"_s.arg(n);
        add(indicator(composed(u"LLK", n), lk, true));
        add(indicator(composed(u"LALK", n), lk, true));
        add(checkable(FieldKind::ChoiceButton, composed(u"RBLK", n), lk, u"RBLK"_s));
    }
    for (int n = 1; n <= 6; ++n)
        add(checkable(FieldKind::ChoiceButton, composed(u"RBGK", n), u"Grundkurs %1"_s.arg(n), u"RBGK"_s));
    // Point cells, rows in order, semesters in order; the Grundkurs and
    // Wahlkurs cells also carry the bold flag (initially off).
    for (const char16_t *row : kRows)
        for (int s = 1; s <= 4; ++s)
            add(textField(cellName(row, s), u"0"_s, punkte, Rule::Change));
    // Examination cells.
    for (int n = 1; n <= 3; ++n)
        add(textField(composed(u"EALK", n), u"0"_s, punkte, Rule::Change));
    add(textField(u"EAGK4"_s, u"0"_s, punkte, Rule::Change));
    {
        Field bll = textField(u"EBLL"_s, u"0"_s, punkte, Rule::Change);
        // Starts hidden to match the unchecked CBBLL; from then on CBBLLClick keeps the two in
        // step.
        bll.shown = false;
        add(bll);
    }
    {
        Field cb = checkable(FieldKind::CheckField, u"CBBLL"_s, u"Besondere Lernleistung (BLL)"_s, {});
        cb.rule = Rule::CBBLLClick;
        add(cb);
    }
    // Result indicators.
    for (const ResultIndicator &r : kResultIndicators)
        add(indicator(tableText(r.name), tableText(r.text), false, r.colour, r.bold));
    {
        Field laabg = indicator(u"Laabg"_s, u"abgestuft"_s, true);
        // The line is the number of the Leistungskurs the mark stands beside;
        // TabbedNotebook1Change moves it.
        laabg.line = 1;
        add(laabg);
    }
    // The same text that TabbedNotebook1Change puts back when no Grundkurs is chosen.
    add(indicator(u"LAGK4"_s, u"mündliches Prüfungsfach"_s, true));
    // Options.
    add(checkable(FieldKind::OptionItem, u"NautoNachfrage"_s, u"Nachfrage"_s, u"Nauto"_s, true));
    add(checkable(FieldKind::OptionItem, u"NautoEin"_s, u"Ein"_s, u"Nauto"_s));
    add(checkable(FieldKind::OptionItem, u"NautoAus"_s, u"Aus"_s, u"Nauto"_s));
    // Checked at the start, so checkRange() reports wrong input until BFalschaus is chosen.
    add(checkable(FieldKind::OptionItem, u"BFalschein"_s, u"Ein"_s, u"BFalsch"_s, true));
    add(checkable(FieldKind::OptionItem, u"BFalschaus"_s, u"Aus"_s, u"BFalsch"_s));
}

// The size before push_back is the new field's position, so the index entry has to be made first.
// Names must be unique: a second field of the same name would take over the entry and leave the
// first one out of reach by name.
void Notenblatt::add(Field f)
{
    const QString name = f.name;
    m_index.insert(name, int(m_fields.size()));
    m_fields.push_back(std::move(f));
}

// An unknown name is a mistake in the program, not in the input, so it throws out_of_range and not
// a Failure meant for the user.
const Field &Notenblatt::field(const QString &name) const
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        throw std::out_of_range("Notenblatt: no field named " + name.toStdString());
    return m_fields[size_t(*it)];
}

Field &Notenblatt::mutableField(const QString &name)
{
    // The cast is sound because this method is not const, so the sheet it is called on can be
    // modified. It saves a second copy of the lookup.
    return const_cast<Field &>(field(name));
}

QStringList Notenblatt::names() const
{
    QStringList out;
    out.reserve(qsizetype(m_fields.size()));
    for (const Field &f : m_fields)
        out.append(f.name);
    return out;
}

// All setters go through here. Writing the value a field already holds does nothing and returns
// false, which also ends the chain when a rule writes back to its own field.
template <class T> bool Notenblatt::assign(Field &f, T Field::*member, const T &value)
{
    if (f.*member == value)
        return false;
    f.*member = value;
    // Notified after the write, so whoever reacts already reads the new value.
    notify(f);
    return true;
}

// The rule runs after the text is stored and may replace it. With "20" in a point cell, Change
// finds it too high and calls setText with "0"; the rule runs once more and accepts that. Callers
// cannot count on finding the text they passed.
void Notenblatt::setText(const QString &name, const QString &text)
{
    Field &f = mutableField(name);
    if (assign(f, &Field::text, text))
        runRule(f);
}

void Notenblatt::runRule(const Field &f)
{
    switch (f.rule) {
    case Rule::None:
    // This rule belongs to the checked state, not the text, so setChecked() runs it instead.
    case Rule::CBBLLClick:
        break;
    case Rule::Change:
        Change(*this, f.name);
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

// Fails with a text for the user when the field holds no number; there is no fallback value as in
// checkRange().
int32_t Notenblatt::value(const QString &name) const
{
    const QString &t = field(name).text;
    if (const auto v = parseNumber(t))
        return *v;
    throw Failure(u"'%1' ist kein gültiger Integerwert"_s.arg(t));
}

// Changes visibility only: a hidden field keeps its text, and value() still reads it.
void Notenblatt::setShown(const QString &name, bool shown)
{
    assign(mutableField(name), &Field::shown, shown);
}

// Checking a field clears the others of its group, as radio buttons do. Unchecking one picks no
// replacement, so a group can end up with none checked, which is how pAuswahlZuruecksetzen empties
// the choices.
void Notenblatt::setChecked(const QString &name, bool checked)
{
    Field &f = mutableField(name);
    if (!assign(f, &Field::checked, checked))
        return;
    if (checked && !f.group.isEmpty()) {
        for (Field &other : m_fields) {
            if (&other != &f && other.group == f.group && other.checked) {
                // Set directly and not through setChecked(), so a field cleared this way is
                // announced but runs no rule.
                other.checked = false;
                notify(other);
            }
        }
    }
    // Reached for checking and unchecking alike, since EBLL has to be hidden again as well as
    // shown.
    if (f.rule == Rule::CBBLLClick)
        CBBLLClick(*this);
}

// Like the setters that follow, it stores and announces the value without running a rule.
void Notenblatt::setEnabled(const QString &name, bool enabled)
{
    assign(mutableField(name), &Field::enabled, enabled);
}

void Notenblatt::setBold(const QString &name, bool bold)
{
    assign(mutableField(name), &Field::bold, bold);
}

void Notenblatt::setColour(const QString &name, TextColour colour)
{
    assign(mutableField(name), &Field::colour, colour);
}

void Notenblatt::setMenu(const QString &name, const QString &menu)
{
    assign(mutableField(name), &Field::menu, menu);
}

void Notenblatt::setLine(const QString &name, int line)
{
    assign(mutableField(name), &Field::line, line);
}

// Returns 0 when none is checked, so callers can use the result as a condition too.
int Notenblatt::checkedIn(const char16_t *prefix, int count) const
{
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
void checkRange(
    Notenblatt &sheet, const QString &name, int low, int high, const QString &fallback, const QString &message)
{
    // Text that is no number becomes -10, below the lower limit of both callers, so it takes the
    // same way as a number out of range.
    const int32_t v = parseNumber(sheet.text(name)).value_or(-10);
    if (v < low || v > high) {
        // The correction comes before the message, so the sheet is valid while the dialog is open.
        // The fallback must itself lie in the range, because this call runs the rule again.
        sheet.setText(name, fallback);
        if (sheet.checked(u"BFalschein"_s))
            sheet.dialogs().message(message);
    }
}

} // namespace

// Accepts 0 to 15; "16", "-1" or "abc" all end as "0".
void Change(Notenblatt &sheet, const QString &cell)
{
    checkRange(sheet, cell, 0, 15, u"0"_s, u"Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!"_s);
}

// Accepts 1 to 27; "0" and "28" both fall back to "1".
void changeKN(Notenblatt &sheet)
{
    checkRange(sheet, u"EKN"_s, 1, 27, u"1"_s,
        u"Falsche Eingabe, bitte geben Sie noch mal eine richtige Kombinationsnummer ein!"_s);
}

void CBBLLClick(Notenblatt &sheet)
{
    sheet.setShown(u"EBLL"_s, sheet.checked(u"CBBLL"_s));
}

// Clears the points of all courses and examinations, EBLL included even while it is hidden. Names
// and choices stay. Each write runs Change, which accepts "0" and so shows no message.
void BnotenClick(Notenblatt &sheet)
{
    const QString zero = u"0"_s;
    for (const char16_t *row : kRows)
        for (int s = 1; s <= 4; ++s)
            sheet.setText(cellName(row, s), zero);
    for (const char16_t *exam : {u"EALK1", u"EALK2", u"EALK3", u"EAGK4", u"EBLL"})
        sheet.setText(QString::fromUtf16(exam), zero);
}

// Clears what belongs to the previous choice. Course names and EKN are left alone, which lets
// Pnummer read the number afterwards. With NautoAus checked neither branch of the first step
// applies, and the points stay.
void pAuswahlZuruecksetzen(Notenblatt &sheet)
{
    // 1. Points, by the option "Noten automatisch zurücksetzen".
    if (sheet.checked(u"NautoNachfrage"_s)) {
        if (sheet.dialogs().ask(u"Sie sind dabei eine neue Auswahl zu treffen, dabei werden die Daten "
                                "zurückgesetzt. Sollen auch die Noten zurückgesetzt werden?"_s,
                u"Noten zurücksetzen"_s))
            BnotenClick(sheet);
    } else if (sheet.checked(u"NautoEin"_s)) {
        BnotenClick(sheet);
    }
    // 2. Both choice groups.
    for (int n = 1; n <= 3; ++n) {
        const QString rb = composed(u"RBLK", n);
        sheet.setChecked(rb, false);
        // The Leistungskurs buttons are released, while the Grundkurs buttons below are locked;
        // those that may be chosen have to be enabled afterwards.
        sheet.setEnabled(rb, true);
    }
    for (int n = 1; n <= 6; ++n) {
        const QString rb = composed(u"RBGK", n);
        sheet.setChecked(rb, false);
        sheet.setEnabled(rb, false);
    }
    // 3. Result indicators hidden, the four point totals back to "0".
    for (const ResultIndicator &r : kResultIndicators) {
        const QString n = QString::fromUtf16(r.name);
        sheet.setShown(n, false);
        // Only the point totals get a new text; the other indicators are hidden and keep theirs.
        if (r.role == IndicatorRole::Points)
            sheet.setText(n, u"0"_s);
    }
    // 4. Bold marks of the Grundkurs and Wahlkurs cells.
    for (size_t r = 3; r < kRows.size(); ++r)
        for (int s = 1; s <= 4; ++s)
            sheet.setBold(cellName(kRows[r], s), false);
    // 5. The BLL switch (its rule hides EBLL).
    sheet.setChecked(u"CBBLL"_s, false);
}

// Applies the combination number in EKN. The reset has to come first, as it would otherwise wipe
// the choices the combination has just fixed.
void Pnummer(Notenblatt &sheet)
{
    pAuswahlZuruecksetzen(sheet);
    const int32_t n = sheet.value(u"EKN"_s);
    // The cast keeps the low 8 bits, so the check below looks at the full number: 257 would be
    // stored as 1 but is still refused.
    sheet.setKombinationsnummer(static_cast<uint8_t>(n));
    if (n >= 1 && n <= 27)
        pKombinationSetzen(sheet);
    else
        sheet.dialogs().message(u"Falsche Eingabe"_s);
}

// Brings the two texts that depend on the choices up to date: the mark beside the chosen
// Leistungskurs and the name of the oral subject.
void TabbedNotebook1Change(Notenblatt &sheet)
{
    const QString laabg = u"Laabg"_s;
    sheet.setShown(laabg, true);
    if (const int lk = sheet.checkedIn(u"RBLK", 3))
        sheet.setLine(laabg, lk);
    else
        sheet.setShown(laabg, false);

    // Remembers whether a button was checked, so the general caption returns once the choice has
    // been cleared.
    bool found = false;
    for (int n = 1; n <= 6; ++n) {
        if (sheet.checked(composed(u"RBGK", n))) {
            sheet.setText(u"LAGK4"_s, sheet.text(composed(u"EGK", n)));
            found = true;
        }
    }
    if (!found)
        sheet.setText(u"LAGK4"_s, u"mündliches Prüfungsfach"_s);
}

} // namespace zensoria
