// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/DocumentFile.h"
#include "abipro2010/EntryCheck.h"
#include "abipro2010/Validation.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "classlist/ClassList.h"
#include "classlist/Columns.h"
#include "classlist/TableText.h"

#include <array>
#include <set>
#include <unordered_map>

namespace zensoria::classlist {

using namespace detail;
using abipro2010::Document;
using abipro2010::quoted;
using abipro2010::Subject;

namespace {

// Turns the bytes of a table into pupils with documents and pupils that were refused, plus a
// German log. Reader::read decodes the bytes, tries the separators until a first row names the
// needed columns, then splits the text again and gives each non-blank row to readRow. That method
// checks the row and adds its subject and pupil cells to the Pupil of that name. Once all rows are
// in, finish builds a document or a list of reasons for each pupil; it must come last, as a later
// row can still contradict an earlier one. A refused row costs its pupil the document but leaves
// the others alone.
constexpr std::size_t kMaxHeaderCells = 1000;
constexpr std::size_t kMaxPupilReasons = 20;
constexpr std::size_t kMaxNamedPupils = 50;
// Tried in this order; the first one that yields a header with both Name and Fach wins.
constexpr char kSeparators[] = {';', '\t', ','};

std::string separatorName(char separator)
{
    return separator == '\t' ? "Tabulator" : "„" + std::string(1, separator) + "“";
}

std::string title(int column)
{
    return "„" + std::string(columnTitle(column)) + "“";
}

std::string trimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// The separator a first line "sep=;" names (also "sep=," and "sep=" with a
// tab), as Excel reads and some programs write it for Excel; the header
// follows that line.
std::optional<char> separatorHint(std::string_view text)
{
    if (text.size() < 5 || (text.compare(0, 4, "sep=") != 0 && text.compare(0, 4, "SEP=") != 0))
        return std::nullopt;
    const char s = text[4];
    // The separator must end the line: "sep=;" is a hint, "sep=;x" is an ordinary first row.
    const bool alone = text.size() == 5 || text[5] == '\r' || text[5] == '\n';
    if (alone && (s == ';' || s == ',' || s == '\t'))
        return s;
    return std::nullopt;
}

// The columns of the header row: for each cell, the column it names.
struct Header {
    // One entry per header cell, empty where the title is unknown; its size also caps the cells of
    // each data row.
    std::vector<std::optional<int>> columns;
    std::array<std::optional<std::size_t>, ColumnCount> cellOf; // the first cell of each column
    std::vector<std::string> texts;
    std::size_t line = 0;
    std::size_t width = 0; // up to the last cell with a text

    bool names(int column) const { return cellOf[std::size_t(column)].has_value(); }
};

std::optional<Header> headerOf(const RecordReader &record)
{
    Header header;
    header.line = record.line();
    for (std::size_t i = 0; i < record.cells().size(); ++i) {
        const std::string text = unguarded(record.cells()[i].text);
        const std::optional<int> column = columnOfHeader(text);
        header.columns.push_back(column);
        header.texts.push_back(text);
        if (column && !header.cellOf[std::size_t(*column)])
            header.cellOf[std::size_t(*column)] = i;
        // Blank titles at the end do not count, since rows may leave those cells out: the header
        // "Name;Fach;;" has four cells but a width of 2.
        if (!base::isBlank(text))
            header.width = i + 1;
    }
    if (!header.names(Name) || !header.names(Fach))
        return std::nullopt;
    return header;
}

bool isBlankRecord(const RecordReader &record)
{
    if (record.droppedText())
        return false;
    // A quoted cell counts as content even when empty, because "" can be an empty remark.
    for (const Cell &cell : record.cells())
        if (cell.quoted || !base::isBlank(cell.text))
            return false;
    return true;
}

// Yes, no or neither in a column of crosses.
std::optional<bool> mark(std::string_view cell, std::initializer_list<std::string_view> yes)
{
    const std::string key = folded(cell);
    // A blank cell is a no, not an error; the empty result at the end is kept for text that is
    // neither, and the callers turn it into a reason.
    if (key.empty() || key == "nein" || key == "-")
        return false;
    if (key == "x" || key == "ja")
        return true;
    for (const std::string_view word : yes)
        if (key == word)
            return true;
    return std::nullopt;
}

bool notTaken(std::string_view cell)
{
    const std::string key = folded(cell);
    return key.empty() || key == "-" || key == "–" || key == "nichtbelegt";
}

// What one row says of its pupil beyond the subject.
struct PupilCell {
    std::string text;     // as it stands in the table
    std::string value;    // what is compared: the text, or its meaning (rules, points, yes/no)
    std::size_t line = 0; // where it was first given
    bool given = false;
};

// Columns that describe the pupil rather than one subject. Only their entries in the
// ColumnCount-sized arrays of PupilCell are filled; the others stay not given.
constexpr int kPupilColumns[] = {
    Regeln, Bemerkung, FacharbeitFach, FacharbeitPunkte, BllFach, BllPunkte, BllEingebracht};

// The reasons of a pupil's refused rows, at most kMaxPupilReasons of them.
class Reasons {
public:
    void push_back(std::string reason)
    {
        // With 25 reasons the first 20 are kept and done() adds one line for the other 5.
        if (m_texts.size() < kMaxPupilReasons)
            m_texts.push_back(std::move(reason));
        else
            ++m_more;
    }
    bool empty() const { return m_texts.empty(); }
    // Callable only on an rvalue, because it moves the texts out and leaves the object used up.
    std::vector<std::string> done() &&
    {
        if (m_more > 0)
            m_texts.push_back("… und " + std::to_string(m_more) + " weitere abgelehnte Zeilen");
        return std::move(m_texts);
    }

private:
    std::vector<std::string> m_texts;
    std::size_t m_more = 0;
};

// What the rows read so far say of one name. Refused rows add their line and reason; accepted ones
// add a subject and fill cells that were still open.
struct Pupil {
    std::string name;
    std::size_t line = 0;
    std::vector<std::size_t> refusedLines;
    Reasons reasons;
    // Taken from the first row with recognisable rules, even if that row is refused for another
    // cell, so that a refused pupil can still show them.
    std::optional<abipro2010::Rules> rules;
    std::array<PupilCell, ColumnCount> cells;
    std::vector<Subject> subjects;
    std::vector<std::size_t> subjectLines;
};

class Reader {
public:
    explicit Reader(ClassListImport &out) : m_out(out) { }

    void read(std::string_view bytes);

private:
    ClassListImport &m_out;
    Header m_header;
    std::vector<Pupil> m_pupils;
    // Holds positions in m_pupils, not pointers, since the vector moves its elements as it grows.
    std::unordered_map<std::string, std::size_t> m_pupilOfName;
    std::size_t m_rows = 0;
    // One flag per header cell, so that text in an untitled column is logged once and not for
    // every row.
    std::vector<bool> m_unnamedWithText;

    void log(std::string line) { m_out.log.push_back(std::move(line)); }
    void refuse(std::size_t line, const std::string &who, const std::string &reason);
    void logColumns();
    void readRow(const RecordReader &record);
    std::string cell(const RecordReader &record, int column) const;
    void finish();
    std::optional<Document> document(const Pupil &pupil, std::string &reason) const;
};

void Reader::refuse(std::size_t line, const std::string &who, const std::string &reason)
{
    ++m_out.refusedRows;
    if (m_out.refusedRows <= kMaxRefusals)
        log("Zeile " + std::to_string(line) + (who.empty() ? std::string() : " (" + who + ")") + ": " + reason + '.');
}

std::string Reader::cell(const RecordReader &record, int column) const
{
    const auto index = m_header.cellOf[std::size_t(column)];
    if (!index || *index >= record.cells().size())
        return std::string();
    return unguarded(record.cells()[*index].text);
}

void Reader::logColumns()
{
    std::set<int> seen;
    for (std::size_t i = 0; i < m_header.columns.size(); ++i) {
        const std::string where = "Spalte " + std::to_string(i + 1);
        if (const auto column = m_header.columns[i]) {
            if (!seen.insert(*column).second)
                log(where + ' ' + quoted(m_header.texts[i]) + " steht schon als Spalte "
                    + std::to_string(*m_header.cellOf[std::size_t(*column)] + 1) + " da und wird nicht gelesen.");
        } else if (!base::isBlank(m_header.texts[i])) {
            log(where + ' ' + quoted(m_header.texts[i]) + " ist keine Spalte der Kursliste und wird nicht gelesen.");
        }
    }
    base::Texts missing;
    // Name and Fach are certain once a header was found. Regeln and Art are left out here because
    // read reports them itself and gives up without them.
    for (int c = 0; c < ColumnCount; ++c)
        if (!m_header.names(c) && c != Regeln && c != Art)
            missing.push_back(title(c));
    if (missing.size() == 1)
        log("Es fehlt die Spalte " + missing.front() + "; sie gilt in jeder Zeile als leer.");
    else if (!missing.empty())
        log("Es fehlen die Spalten " + base::join(missing, ", ") + "; sie gelten in jeder Zeile als leer.");
}

void Reader::read(std::string_view bytes)
{
    if (bytes.size() > kMaxTableSize) {
        log("Die Datei ist größer als 20 MB und damit keine Kursliste.");
        return;
    }
    const DecodedText decoded = decodeTable(bytes);
    const std::optional<char> hint = separatorHint(decoded.text);
    std::optional<char> separator;
    // Each try starts a new RecordReader from the top, as the separator decides where cells end. A
    // hint leaves just one candidate.
    for (const char s : kSeparators) {
        if (hint && s != *hint)
            continue;
        RecordReader record(decoded.text, s, kMaxHeaderCells, kMaxCellSize);
        if (hint)
            record.next(); // "sep=…"
        while (record.next() && isBlankRecord(record)) { }
        if (record.cells().empty())
            break;
        if (auto header = headerOf(record)) {
            m_header = std::move(*header);
            separator = s;
            break;
        }
    }
    m_out.encoding = decoded.encoding;
    const std::string encodingLine = "Zeichensatz: " + decoded.encoding
        + (decoded.encoding == "windows-1252" ? " (die Datei ist kein gültiges UTF-8)" : std::string());
    if (!separator) {
        log(encodingLine + '.');
        if (hint)
            log("Keine Kopfzeile: die erste Zeile nach „sep=“ nennt nicht die Spalten „Name“ und „Fach“ "
                "(getrennt durch "
                + separatorName(*hint) + "), also ist die Datei keine Kursliste.");
        else
            log("Keine Kopfzeile: die erste Zeile nennt nicht die Spalten „Name“ und „Fach“ (getrennt durch „;“, "
                "„,“ oder Tabulator), also ist die Datei keine Kursliste.");
        return;
    }
    log(encodingLine + ", Trennzeichen " + separatorName(*separator)
        + (hint ? " (so angegeben mit „sep=“ in Zeile 1; Kopfzeile in Zeile " : " (aus der Kopfzeile in Zeile ")
        + std::to_string(m_header.line) + ").");
    logColumns();
    // A pupil without rules gets no document and a subject needs its kind, so one message here
    // replaces the same complaint for each row.
    for (const int required : {Regeln, Art}) {
        if (!m_header.names(required)) {
            log("Die Kopfzeile nennt keine Spalte " + title(required)
                + "; ohne sie ist keine Zeile zu lesen, also wird die Datei nicht gelesen.");
            return;
        }
    }

    // The second pass caps cells at the number in the header, so that indexes into
    // m_header.columns stay in range and text beyond the header shows up as dropped text.
    RecordReader record(decoded.text, *separator, m_header.columns.size(), kMaxCellSize);
    // Runs up to and including the header row, past a hint line or blank rows before it; the next
    // call gives the first data row.
    while (record.next() && record.line() < m_header.line) { }
    m_unnamedWithText.assign(m_header.columns.size(), false);
    const std::size_t logBeforeRows = m_out.log.size();
    while (record.next()) {
        if (isBlankRecord(record))
            continue;
        // Blank rows do not count. On row 50001 the messages of the rows read so far are taken
        // back and the pupils cleared, leaving what was logged about the header and this refusal,
        // with `readable` still false.
        if (++m_rows > kMaxRows) {
            m_out.log.resize(logBeforeRows);
            m_out.refusedRows = 0;
            log("Die Tabelle hat mehr als " + std::to_string(kMaxRows)
                + " Zeilen und wird deshalb nicht gelesen (eine Kursliste hält eine Stufe oder eine Schule).");
            m_pupils.clear();
            return;
        }
        readRow(record);
        // The open quote has swallowed the rest of the file, so no row can follow; readRow has
        // already reported it.
        if (record.unclosedQuote())
            break;
    }
    m_out.readable = true;
    finish();
}

// Checks one row and adds its subject and cells to the pupil together or not at all. Reasons are
// gathered instead of stopping at the first, so that one log line can name several. A wrong shape,
// a repeated header or a missing name ends the check early, because the other cells then mean
// little.
void Reader::readRow(const RecordReader &record)
{
    const std::size_t line = record.line();
    const std::string name = cell(record, Name);
    const std::string who = base::isBlank(name) ? std::string() : quoted(name);
    if (record.unclosedQuote()) {
        refuse(line, who,
            "ein Anführungszeichen wird nicht geschlossen; der Rest der Datei wäre eine Zelle und wird nicht gelesen");
        // A pupil already known loses the document, as the lost rest of the file may hold more of
        // its rows. A name not seen before is only logged.
        if (const auto it = m_pupilOfName.find(name); it != m_pupilOfName.end()) {
            m_pupils[it->second].refusedLines.push_back(line);
            m_pupils[it->second].reasons.push_back(
                "Zeile " + std::to_string(line) + ": ein Anführungszeichen wird nicht geschlossen");
        }
        return;
    }
    std::vector<std::string> reasons;
    // A row with 3 cells under a header of width 5 is refused, because a lost separator would have
    // moved values into the wrong columns.
    if (record.cellCount() < m_header.width)
        reasons.push_back("die Zeile hat " + std::to_string(record.cellCount())
            + (record.cellCount() == 1 ? " Zelle" : " Zellen") + ", die Kopfzeile " + std::to_string(m_header.width));
    else if (record.droppedText())
        reasons.push_back("die Zeile hat mehr Zellen als die Kopfzeile");
    for (std::size_t i = 0; i < record.cells().size(); ++i) {
        const Cell &c = record.cells()[i];
        if (c.tooLong && m_header.columns[i])
            reasons.push_back("die Zelle " + title(*m_header.columns[i]) + " ist länger als "
                + std::to_string(kMaxCellSize) + " Bytes");
        if (!m_header.columns[i] && !base::isBlank(c.text) && base::isBlank(m_header.texts[i])
            && !m_unnamedWithText[i]) {
            m_unnamedWithText[i] = true;
            log("Spalte " + std::to_string(i + 1) + " hat keine Überschrift; was in ihr steht (ab Zeile "
                + std::to_string(line) + "), wird nicht gelesen.");
        }
    }
    if (reasons.empty()) {
        bool repeatsHeader = true;
        // Each known column must hold its own title, as happens when several tables are pasted
        // below each other. Checked before the pupil is created, or a pupil called "Name" would
        // appear.
        for (int c = 0; c < ColumnCount && repeatsHeader; ++c)
            if (m_header.names(c))
                repeatsHeader = columnOfHeader(cell(record, c)) == c;
        if (repeatsHeader) {
            refuse(line, std::string(), "die Zeile wiederholt die Kopfzeile und wird nicht gelesen");
            return;
        }
    }
    // Without a name the row belongs to no pupil; it is logged and counted, but no pupil is
    // refused for it.
    if (base::isBlank(name)) {
        reasons.push_back("kein Name");
        refuse(line, who, base::join(reasons, "; "));
        return;
    }

    // try_emplace leaves a known name alone; for a new one the stored position is that of the
    // element appended next.
    auto [found, isNew] = m_pupilOfName.try_emplace(name, m_pupils.size());
    if (isNew) {
        m_pupils.emplace_back();
        m_pupils.back().name = name;
        m_pupils.back().line = line;
    }
    Pupil &pupil = m_pupils[found->second];

    // A row of the wrong shape says nothing reliable of its subject.
    if (!reasons.empty()) {
        pupil.refusedLines.push_back(line);
        pupil.reasons.push_back("Zeile " + std::to_string(line) + ": " + base::join(reasons, "; "));
        refuse(line, who, base::join(reasons, "; "));
        return;
    }
    Subject s;
    s.name = cell(record, Fach);
    if (base::isBlank(s.name)) {
        reasons.push_back("kein Fach");
    } else {
        for (std::size_t i = 0; i < pupil.subjects.size(); ++i)
            if (pupil.subjects[i].name == s.name)
                reasons.push_back(
                    "das Fach " + quoted(s.name) + " steht schon in Zeile " + std::to_string(pupil.subjectLines[i]));
    }
    if (pupil.subjects.size() >= kMaxSubjects)
        reasons.push_back("mehr als " + std::to_string(kMaxSubjects) + " Fächer eines Schülers");
    const std::string art = cell(record, Art);
    if (const auto kind = kindOfCell(art))
        s.kind = *kind;
    else
        reasons.push_back(base::isBlank(art) ? std::string("keine Art")
                                             : "Art " + quoted(trimmed(art))
                    + " ist keine bekannte Art (deutsch, mathematik, fremdsprache, fremdsprache_neu, "
                      "naturwissenschaft, gesellschaftswissenschaft, religion_ethik, kunst, sport, informatik, "
                      "sonstiges, oder wie das Fenster sie nennt)");
    // The false returned for unreadable text has no effect, because the reason added here refuses
    // the row.
    const auto crossed = [&](int column, std::initializer_list<std::string_view> yes) {
        const std::string text = cell(record, column);
        const std::optional<bool> value = mark(text, yes);
        if (!value)
            reasons.push_back(
                title(column) + ": " + quoted(trimmed(text)) + " ist weder „x“ oder „ja“ noch leer oder „nein“");
        return value.value_or(false);
    };
    s.leistungsfach = crossed(Lf, {"lf"});
    s.freiwillig = crossed(Freiwillig, {"(f)", "f"});
    const auto pointsOf = [&](int column) -> std::optional<int> {
        const std::string text = cell(record, column);
        if (notTaken(text))
            return std::nullopt;
        if (const auto refusal = abipro2010::pointsEntryRefusal(text)) {
            reasons.push_back(title(column) + ": " + *refusal);
            return std::nullopt;
        }
        return abipro2010::pointsEntryValue(text);
    };
    for (int h = 0; h < abipro2010::kSemesterCount; ++h)
        s.semesters[std::size_t(h)] = pointsOf(Semester11_2 + h);
    abipro2010::Examination exam{pointsOf(Schriftlich), pointsOf(Muendlich)};
    if (exam.written || exam.oral)
        s.examination = exam;

    // The pupil's own cells: each row may give them, all rows that do must agree.
    std::array<PupilCell, ColumnCount> given;
    for (const int column : kPupilColumns) {
        PupilCell &c = given[std::size_t(column)];
        c.text = cell(record, column);
        const auto index = m_header.cellOf[std::size_t(column)];
        const bool quotedEmpty = index && *index < record.cells().size() && record.cells()[*index].quoted;
        // Only the remark may be given and empty: quotes around nothing make it an empty remark, a
        // bare empty cell says nothing. In the other columns blank text is the same as no answer.
        c.given = column == Bemerkung ? !c.text.empty() || quotedEmpty : !base::isBlank(c.text);
        if (!c.given)
            continue;
        c.value = c.text;
        if (column == Regeln) {
            if (const auto rules = rulesOfCell(c.text)) {
                // Compared by key, so two spellings of the same rules do not contradict each
                // other.
                c.value = abipro2010::rulesKey(*rules);
                if (!pupil.rules)
                    pupil.rules = rules;
            } else
                reasons.push_back("Regeln " + quoted(trimmed(c.text))
                    + " sind keine Regeln dieses Programms (erwartet „mss2014“ oder „mss2027“)");
        } else if (column == FacharbeitPunkte || column == BllPunkte) {
            // The number is written anew as `value`, which is what rows are compared by and what
            // document() later passes to std::stoi.
            if (const auto refusal = abipro2010::pointsEntryRefusal(c.text))
                reasons.push_back(title(column) + ": " + *refusal);
            else
                c.value = std::to_string(abipro2010::pointsEntryValue(c.text).value_or(0));
        } else if (column == BllEingebracht) {
            if (const auto value = mark(c.text, {}); value)
                c.value = *value ? "ja" : "nein";
            else
                reasons.push_back(title(column) + ": " + quoted(trimmed(c.text)) + " ist weder „ja“ noch „nein“");
        }
        const PupilCell &before = pupil.cells[std::size_t(column)];
        if (before.given && before.value != c.value)
            reasons.push_back(title(column) + " " + quoted(c.text) + " widerspricht Zeile "
                + std::to_string(before.line) + " (" + quoted(before.text) + ")");
    }

    // Up to here only pupil.rules can have changed, so a refused row leaves no subject and no cell
    // behind.
    if (!reasons.empty()) {
        pupil.refusedLines.push_back(line);
        pupil.reasons.push_back("Zeile " + std::to_string(line) + ": " + base::join(reasons, "; "));
        refuse(line, who, base::join(reasons, "; "));
        return;
    }
    // The first row to give a cell keeps it, text and line included; later ones have been found to
    // agree and are dropped.
    for (const int column : kPupilColumns) {
        PupilCell &c = given[std::size_t(column)];
        if (c.given && !pupil.cells[std::size_t(column)].given) {
            c.line = line;
            pupil.cells[std::size_t(column)] = std::move(c);
        }
    }
    pupil.subjects.push_back(std::move(s));
    pupil.subjectLines.push_back(line);
}

// Builds the document from the merged cells; finish calls it only for pupils without refused rows.
// Conditions that span several cells are tested here and not in readRow, because the parts may
// come from different rows: the subject of the Facharbeit from one, its points from another.
std::optional<Document> Reader::document(const Pupil &pupil, std::string &reason) const
{
    const auto &c = pupil.cells;
    const auto has = [&](int column) { return c[std::size_t(column)].given; };
    const auto value = [&](int column) { return c[std::size_t(column)].value; };
    const auto text = [&](int column) { return c[std::size_t(column)].text; };
    if (!has(Regeln)) {
        reason = "keine Regeln (in der Spalte „Regeln“: „mss2014“ oder „mss2027“)";
        return std::nullopt;
    }
    if (has(FacharbeitFach) != has(FacharbeitPunkte)) {
        reason = has(FacharbeitFach) ? "die Facharbeit hat ein Fach, aber keine Punkte"
                                     : "die Facharbeit hat Punkte, aber kein Fach";
        return std::nullopt;
    }
    if (has(BllFach) != has(BllPunkte)) {
        reason = has(BllFach) ? "die BLL hat ein Fach, aber keine Punkte" : "die BLL hat Punkte, aber kein Fach";
        return std::nullopt;
    }
    if (has(BllEingebracht) && !has(BllFach)) {
        reason = "„BLL eingebracht“ ohne BLL";
        return std::nullopt;
    }
    Document d;
    // The value is the key that readRow stored, so this relies on rulesOfCell reading back what
    // rulesKey writes.
    d.rules = *rulesOfCell(value(Regeln));
    d.name = pupil.name;
    if (has(Bemerkung))
        d.bemerkung = text(Bemerkung);
    d.subjects = pupil.subjects;
    if (has(FacharbeitFach))
        d.facharbeit = abipro2010::Facharbeit{text(FacharbeitFach), std::stoi(value(FacharbeitPunkte))};
    // An unanswered BllEingebracht gives true; only a no gives false.
    if (has(BllFach))
        d.bll = abipro2010::Bll{
            text(BllFach), std::stoi(value(BllPunkte)), !has(BllEingebracht) || value(BllEingebracht) == "ja"};
    return d;
}

// Lower case for comparing file names as the file systems of Windows and
// macOS do, where case does not count: the letters of Latin (with Latin
// Extended-A and the Vietnamese letters), Greek and Cyrillic. Folding more
// than a file system does costs a " (2)" at most; less would let two pupils
// write one file.
char32_t lowerCase(char32_t c)
{
    // For blocks where capital and small letter alternate. upperEven says whether capitals have
    // even codes: 0x100 is one and becomes 0x101, while from 0x139 on the odd codes are capitals,
    // so 0x139 becomes 0x13A.
    const auto pair = [&](char32_t first, char32_t last, bool upperEven) {
        return c >= first && c <= last && (c % 2 == 0) == upperEven;
    };
    // In these blocks the small letter lies 0x20 higher, as "A" 0x41 and "a" 0x61. 0xD7 is the
    // multiplication sign and 0x3A2 is unassigned, so both stay.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (pair(0x100, 0x12F, true) || pair(0x132, 0x137, true) || pair(0x139, 0x148, false) || pair(0x14A, 0x177, true)
        || pair(0x179, 0x17E, false) || pair(0x460, 0x481, true) || pair(0x48A, 0x4BF, true) || pair(0x4D0, 0x52F, true)
        || pair(0x1E00, 0x1E95, true) || pair(0x1EA0, 0x1EFF, true))
        return c + 1;
    // Letters whose partner lies outside the patterns above. Accented Greek capitals are shifted
    // singly or in groups: 0x388 + 0x25 is 0x3AD.
    switch (c) {
    case 0x131: // dotless i, whose capital is I
        return 'i';
    case 0x17F: // long s, whose capital is S
        return 's';
    case 0xB5: // micro sign, whose capital is Μ
        return 0x3BC;
    case 0x178:
        return 0xFF;
    case 0x1E9E: // capital sharp s
        return 0xDF;
    case 0x386:
        return 0x3AC;
    case 0x388:
    case 0x389:
    case 0x38A:
        return c + 0x25;
    case 0x38C:
        return 0x3CC;
    case 0x38E:
    case 0x38F:
        return c + 0x3F;
    case 0x3C2: // final sigma, whose capital is Σ
        return 0x3C3;
    default:
        return c;
    }
}

std::string caseFolded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const base::Utf8Char c = base::decodeUtf8(text, i);
        i += c.length;
        base::appendUtf8(out, lowerCase(c.code));
    }
    return out;
}

void Reader::finish()
{
    std::set<std::string> fileNames;
    // One set serves documents and refused pupils alike, in the order of their first rows, so the
    // earlier pupil gets the plain name.
    const auto uniqueFileName = [&](const std::string &name) {
        const std::string safe = safeFileName(name);
        const std::string stem = safe.substr(0, safe.size() - 5);
        std::string fileName = safe;
        // The number rises until the folded name is new: with "a.json" taken, "A.json" becomes "A
        // (2).json", then "A (3).json".
        for (int n = 2; !fileNames.insert(caseFolded(fileName)).second; ++n)
            fileName = stem + " (" + std::to_string(n) + ").json";
        return fileName;
    };
    base::Texts without;
    for (Pupil &pupil : m_pupils) {
        std::string reason;
        std::optional<Document> d;
        std::string json;
        // Skipped after a refused row, since the document would lack that row's subject; the
        // pupil's reasons are already there then.
        if (pupil.refusedLines.empty()) {
            d = document(pupil, reason);
            json = d ? abipro2010::toJson(*d) : std::string();
            // Here a document exists but is still turned down; the reason, not `d`, decides below.
            if (d && json.size() > abipro2010::kMaxFileSize)
                reason = "das Dokument wäre größer als 1 MB";
            if (!reason.empty()) {
                log("Zeile " + std::to_string(pupil.line) + " (" + quoted(pupil.name) + "): " + reason + '.');
                pupil.reasons.push_back("Zeile " + std::to_string(pupil.line) + ": " + reason);
            }
        }
        if (!pupil.reasons.empty()) {
            without.push_back(quoted(pupil.name));
            m_out.refused.push_back(RefusedPupil{
                pupil.name, uniqueFileName(pupil.name), pupil.line, pupil.rules, std::move(pupil.reasons).done()});
            continue;
        }
        m_out.pupils.push_back(ImportedPupil{pupil.name, uniqueFileName(pupil.name), std::move(json), pupil.line});
    }
    m_out.refusedPupils = without.size();
    if (m_out.refusedRows > kMaxRefusals)
        log("… und " + std::to_string(m_out.refusedRows - kMaxRefusals) + " weitere abgelehnte Zeilen.");
    if (without.size() > kMaxNamedPupils) {
        // With 53 names, 50 are listed and a last entry counts the other 3.
        const std::size_t more = without.size() - kMaxNamedPupils;
        without.resize(kMaxNamedPupils);
        without.push_back("… und " + std::to_string(more) + " weitere");
    }
    if (!without.empty())
        log("Kein Dokument (wegen der Fehler oben): " + base::join(without, ", ") + '.');
    log(std::to_string(m_rows) + (m_rows == 1 ? " Zeile" : " Zeilen")
        + " gelesen: " + std::to_string(m_out.pupils.size()) + " Schüler mit Dokument"
        + (m_out.refused.empty() ? std::string() : ", " + std::to_string(m_out.refused.size()) + " ohne") + '.');
}

} // namespace

ClassListImport readClassList(std::string_view bytes)
{
    ClassListImport result;
    Reader(result).read(bytes);
    return result;
}

} // namespace zensoria::classlist
