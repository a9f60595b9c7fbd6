// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/Dialogs.h"
#include "mss840/sheet/FieldHandle.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace zensoria::mss840 {

enum class FieldKind { TextField, Indicator, ChoiceButton, CheckField, OptionItem };

enum class TextColour { Black, Red, Green };

// The change rule a field runs after its text (or, for CBBLL, its checked
// flag) has changed.
enum class Rule : uint8_t { None, Change, ChangeKN, RepeatLK, RepeatGK, CBBLLClick };

struct Field {
    QString name;
    FieldKind kind = FieldKind::TextField;
    QString text; // text, indicator text or button caption
    bool shown = true;
    bool checked = false;
    bool enabled = true;
    bool bold = false; // emphasis; the evaluation sets it on Grundkurs cells
    bool readOnly = false;
    TextColour colour = TextColour::Black;
    QString menu;  // right-click menu of a text field, empty for none
    QString group; // radio group of choice buttons and option items
    Rule rule = Rule::None;
    int ruleArg = 0; // the row number n of a repeat rule
    int line = 0;    // only Laabg: the examination line it stands on (1..3)
};

// The semester suffixes in semester order and the course rows in row order.
inline constexpr std::array<const char16_t *, 4> kSemester = {u"_11_2", u"_12_1", u"_12_2", u"_13"};
inline constexpr std::array<const char16_t *, 11> kRows = {
    u"ELK1", u"ELK2", u"ELK3", u"EGK1", u"EGK2", u"EGK3", u"EGK4", u"EGK5", u"EGK6", u"EWK1", u"EWK2"};

// Name composition used throughout: "EGK" + 3 + "_12_1" and so on.
QString cellName(const QString &rowPrefix, int semester /* 1..4 */);
inline QString cellName(const char16_t *rowPrefix, int semester)
{
    return cellName(QString::fromUtf16(rowPrefix), semester);
}
inline QString composed(const char16_t *prefix, int n, const char16_t *suffix = u"")
{
    return QString::fromUtf16(prefix) + QString::number(n) + QString::fromUtf16(suffix);
}

// The result indicators: which part of the result each belongs to and what
// it shows there. The sheet creates them from this table, the reset hides
// them, the pages lay them out and the command line reads them by it.
enum class ResultPart : uint8_t { Leistungskurse, Grundkurse, Pruefungen, Durchschnitt };
enum class IndicatorRole : uint8_t {
    Caption, // the part's heading, shown once the stage has run
    Points,  // the part's total, back to "0" on every new selection
    Scale,   // the maximum and the minimum to pass
    Passed,  // shown when the part is passed
    Failed,  // a line of the reason why it is not
    Verdict, // the BLL verdict
};
struct ResultIndicator {
    const char16_t *name;
    const char16_t *text; // the initial text
    ResultPart part;
    IndicatorRole role;
    TextColour colour = TextColour::Black;
    bool bold = false;
};
inline constexpr std::array<ResultIndicator, 20> kResultIndicators = {{
    {u"LLKqu", u"Leistungskursqualifikation:", ResultPart::Leistungskurse, IndicatorRole::Caption},
    {u"LLKqup", u"0", ResultPart::Leistungskurse, IndicatorRole::Points},
    {u"LLkqumax", u"von 210 (min 70 zum Bestehen)", ResultPart::Leistungskurse, IndicatorRole::Scale},
    {u"Lbest", u"Bestanden!", ResultPart::Leistungskurse, IndicatorRole::Passed, TextColour::Green, true},
    {u"Ldurch", u"Durchgefallen", ResultPart::Leistungskurse, IndicatorRole::Failed, TextColour::Red},
    {u"LGKqua", u"Grundkursqualifikation:", ResultPart::Grundkurse, IndicatorRole::Caption},
    {u"LGKp", u"0", ResultPart::Grundkurse, IndicatorRole::Points, TextColour::Black, true},
    {u"Label1", u"von 330 zu erreichenden Punkten", ResultPart::Grundkurse, IndicatorRole::Scale},
    {u"LGKqub", u"(110 zum bestehen)", ResultPart::Grundkurse, IndicatorRole::Scale},
    {u"Lgrbest", u"Bestanden!", ResultPart::Grundkurse, IndicatorRole::Passed, TextColour::Green, true},
    {u"Lgrdurch", u"Leider Durchgefallen,", ResultPart::Grundkurse, IndicatorRole::Failed, TextColour::Red},
    {u"Lpr", u"Prüfungsqualifikation:", ResultPart::Pruefungen, IndicatorRole::Caption},
    {u"Lprp", u"0", ResultPart::Pruefungen, IndicatorRole::Points},
    {u"Lprq", u"von 300 (min 100 zum Bestehen)", ResultPart::Pruefungen, IndicatorRole::Scale},
    {u"Lprbe", u"Bestanden!", ResultPart::Pruefungen, IndicatorRole::Passed, TextColour::Green, true},
    {u"Lprdurch", u"Durchgefallen", ResultPart::Pruefungen, IndicatorRole::Failed, TextColour::Red},
    {u"Lprdurch2", u"", ResultPart::Pruefungen, IndicatorRole::Failed, TextColour::Red},
    {u"LBLL", u"Es ist besser mit Verwendung der BLL", ResultPart::Pruefungen, IndicatorRole::Verdict},
    {u"Ldurchschnitt", u"Durchschnittsnote:", ResultPart::Durchschnitt, IndicatorRole::Caption},
    {u"Ldurchschnittp", u"0", ResultPart::Durchschnitt, IndicatorRole::Points},
}};

// Their fields' handles, in table order.
inline constexpr auto kResultIndicatorHandles = [] {
    std::array<FieldHandle, kResultIndicators.size()> out{};
    for (size_t i = 0; i < kResultIndicators.size(); ++i)
        out[i] = detail::find(kResultIndicators[i].name);
    return out;
}();

// The names of the result indicators of `part` with `role`, in table order.
QStringList resultIndicators(ResultPart part, IndicatorRole role);

// The initial "Adresse zum Speichern": "C:\abi.dat" on Windows; elsewhere
// abi.dat in the user's documents folder (the home folder where there is
// none), as a native path. A backslash path would name a file in the current
// folder there.
QString defaultDataPath();

// The grade sheet: the one store of everything the user enters and the
// program works out. Every item is a named field; writes run the field's
// change rule, and observers learn of every change through fieldChanged().
//
// Fields are read and written either by name (the windows, the tests) or by
// handle (the rules and the evaluation, see FieldHandle.h); both reach the
// same field, a handle without building or hashing its name.
class Notenblatt : public QObject {
    Q_OBJECT
public:
    explicit Notenblatt(Dialogs &dialogs, QObject *parent = nullptr);

    Dialogs &dialogs() const { return *m_dialogs; }
    void setDialogs(Dialogs &dialogs) { m_dialogs = &dialogs; }

    // Puts every field and the combination back to the state of a new sheet,
    // without telling observers: for reusing one sheet for file after file.
    void restoreInitialState();
    // Makes every field and the combination what they are in `other` (which
    // keeps its own dialogs and observers), again without telling observers:
    // for starting from a prepared sheet many times over.
    void copyStateFrom(const Notenblatt &other);

    static bool has(const QString &name);
    // The handle of a field name; an unknown name is a bug and throws std::out_of_range.
    static FieldHandle handle(const QString &name);
    // Looks a field up; every composed name exists, an unknown one is a bug and throws.
    const Field &field(const QString &name) const { return field(handle(name)); }
    const Field &field(FieldHandle h) const { return m_fields[h.index]; }
    const std::vector<Field> &fields() const { return m_fields; }

    QString text(const QString &name) const { return field(name).text; }
    const QString &text(FieldHandle h) const { return field(h).text; }
    // Writing a different text stores it, notifies and runs the field's rule
    // before returning; writing the text the field holds does nothing.
    void setText(const QString &name, const QString &text) { setText(handle(name), text); }
    void setText(FieldHandle h, const QString &text);

    // The field's text read by the program's number conversion; throws Failure
    // when the text is not a number.
    int32_t value(const QString &name) const { return value(handle(name)); }
    int32_t value(FieldHandle h) const;

    bool shown(const QString &name) const { return field(name).shown; }
    bool shown(FieldHandle h) const { return field(h).shown; }
    void setShown(const QString &name, bool shown) { setShown(handle(name), shown); }
    void setShown(FieldHandle h, bool shown);
    bool checked(const QString &name) const { return field(name).checked; }
    bool checked(FieldHandle h) const { return field(h).checked; }
    // Checking a choice button or option item unchecks the others of its group;
    // a change of CBBLL runs CBBLLClick.
    void setChecked(const QString &name, bool checked) { setChecked(handle(name), checked); }
    void setChecked(FieldHandle h, bool checked);
    bool enabled(const QString &name) const { return field(name).enabled; }
    bool enabled(FieldHandle h) const { return field(h).enabled; }
    void setEnabled(const QString &name, bool enabled) { setEnabled(handle(name), enabled); }
    void setEnabled(FieldHandle h, bool enabled);
    bool bold(const QString &name) const { return field(name).bold; }
    bool bold(FieldHandle h) const { return field(h).bold; }
    void setBold(const QString &name, bool bold) { setBold(handle(name), bold); }
    void setBold(FieldHandle h, bool bold);
    TextColour colour(const QString &name) const { return field(name).colour; }
    TextColour colour(FieldHandle h) const { return field(h).colour; }
    void setColour(const QString &name, TextColour colour) { setColour(handle(name), colour); }
    void setColour(FieldHandle h, TextColour colour);
    QString menu(const QString &name) const { return field(name).menu; }
    const QString &menu(FieldHandle h) const { return field(h).menu; }
    void setMenu(const QString &name, const QString &menu) { setMenu(handle(name), menu); }
    void setMenu(FieldHandle h, const QString &menu);
    int line(const QString &name) const { return field(name).line; }
    int line(FieldHandle h) const { return field(h).line; }
    void setLine(const QString &name, int line) { setLine(handle(name), line); }
    void setLine(FieldHandle h, int line);

    // The combination in force; 0 until one has been applied.
    uint8_t kombinationsnummer() const { return m_kombinationsnummer; }
    void setKombinationsnummer(uint8_t n) { m_kombinationsnummer = n; }

    // The checked button of a group ("RBLK" 1..3, "RBGK" 1..6), 0 for none.
    int checkedIn(const char16_t *prefix, int count) const;
    // The same for a group given by its buttons' handles, numbered from 1.
    template <size_t Count> int checkedIn(const std::array<FieldHandle, Count> &buttons) const
    {
        for (size_t n = 1; n <= Count; ++n)
            if (checked(buttons[n - 1]))
                return int(n);
        return 0;
    }

    // All field names in creation order (settings, names, repeats, cells, ...).
    QStringList names() const;

    // Whether a result of "Errechnen" is on the sheet: a result indicator
    // shown or a course marked bold. A result belongs to the entries it was
    // worked out from, so a change of any of them (a name, a point or
    // examination cell, the BLL, a choice button) clears it: every result
    // indicator goes back to how a new sheet shows it, and the bold marks go.
    // The path, the typed combination number and the options change nothing.
    bool hasResult() const { return m_hasResult; }
    static bool isResultInput(FieldHandle h);
    // Hides every result indicator, puts the four point totals back to "0"
    // and clears the bold marks of the courses, as the reset before a new
    // selection does.
    void clearResult();

    // While one lives, entries change without clearing the result: for an
    // operation that clears it itself at a step of its own.
    class ResultKept {
    public:
        explicit ResultKept(Notenblatt &sheet) : m_sheet(sheet), m_before(sheet.m_resultKept)
        {
            sheet.m_resultKept = true;
        }
        ~ResultKept() { m_sheet.m_resultKept = m_before; }
        ResultKept(const ResultKept &) = delete;
        ResultKept &operator=(const ResultKept &) = delete;

    private:
        Notenblatt &m_sheet;
        bool m_before;
    };

signals:
    void fieldChanged(const QString &name);

private:
    // Stores a differing value in one member of the field and notifies;
    // false when the field held the value already.
    template <class T> bool assign(Field &f, T Field::*member, const T &value);
    void runRule(FieldHandle h);
    // Clears a result when `h` is one of the entries it was worked out from.
    void inputChanged(FieldHandle h);
    // Only while someone listens: a batch sheet has no observer, and the
    // emission would cost as much as the write it reports.
    void notify(const Field &f)
    {
        if (m_observers > 0)
            emit fieldChanged(f.name);
    }
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

    std::vector<Field> m_fields;
    Dialogs *m_dialogs;
    uint8_t m_kombinationsnummer = 0;
    // At least as many as there are connections to fieldChanged: Qt reports
    // each one made, and at least one of those each disconnect takes away.
    int m_observers = 0;
    bool m_hasResult = false;
    bool m_resultKept = false;
};

// The input rules and operations on the sheet.
void Change(Notenblatt &sheet, FieldHandle cell);
inline void Change(Notenblatt &sheet, const QString &cell)
{
    Change(sheet, Notenblatt::handle(cell));
}
void changeKN(Notenblatt &sheet);
void CBBLLClick(Notenblatt &sheet);
void BnotenClick(Notenblatt &sheet);
void pAuswahlZuruecksetzen(Notenblatt &sheet);
void Pnummer(Notenblatt &sheet);
// What the main window runs on every real page change: the "abgestuft"
// marker to the line of the downgraded Leistungskurs, LAGK4 to the oral subject.
void TabbedNotebook1Change(Notenblatt &sheet);

} // namespace zensoria::mss840
