// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/ExtraOral.h"

#include "base/Json.h"
#include "base/VisibleText.h"

namespace zensoria::abipro2010 {

namespace {

// Finds out what an additional oral examination would change by trying the possible results. The
// document is evaluated once as it stands, then on a changed copy for each candidate subject and
// oral result, and outcomeOf() cuts each result down to the figures that are compared. The
// thresholds are read off these tables, and the text and JSON functions only render the finished
// ExtraOral without evaluating again. A result passed in by the caller must belong to the same
// document, since it is the baseline of the comparisons.
ExtraOralOutcome outcomeOf(const Result &r)
{
    ExtraOralOutcome o;
    o.eii = r.blockTwo.eii;
    o.total = r.total;
    o.note = r.note;
    o.passed = r.passed;
    return o;
}

// "2,6" as 26; a grade is always one digit, a comma and one digit.
int tenths(const std::string &note)
{
    // "2,6" gives 2 * 10 + 6 = 26, so grades compare as integers. A missing note arrives as an
    // empty string and gives 99, which no grade of this form exceeds.
    return note.size() == 3 ? (note[0] - '0') * 10 + (note[2] - '0') : 99;
}

bool better(const ExtraOralOutcome &row, const ExtraOralOutcome &ohne)
{
    // A failing row is never better. A passing row beats a failing baseline without a look at the
    // grades; otherwise the grade must be strictly lower: 26 against 27 counts, 27 against 27 does
    // not.
    if (!row.passed)
        return false;
    return !ohne.passed || tenths(row.note.value_or(std::string())) < tenths(ohne.note.value_or(std::string()));
}

// The least points from which on every row holds; nothing when not even 15 does.
template <typename Holds> std::optional<int> fromOn(const ExtraOralSubject &s, Holds holds)
{
    std::optional<int> from;
    // Runs downwards from 15 and stops at the first row that fails the test, so a match below a
    // gap is not counted: if 15 to 8 and also 3 hold, the answer is 8.
    for (int k = kOralMaxPoints; k >= 0 && holds(s.rows[size_t(k)].outcome); --k)
        from = k;
    return from;
}

std::string outcomeMembers(const ExtraOralOutcome &o)
{
    return "\"EII\":" + std::to_string(o.eii) + ",\"gesamtpunkte\":" + base::jsonIntOrNull(o.total)
        + ",\"note\":" + base::jsonStringOrNull(o.note) + ",\"bestanden\":" + base::jsonBool(o.passed);
}

} // namespace

std::vector<int> extraOralCandidates(const Document &document)
{
    std::vector<int> out;
    for (int i = 0; i < int(document.subjects.size()); ++i) {
        const Subject &s = document.subjects[size_t(i)];
        // The presence of the written result is tested, not its value, so a written 0 still
        // qualifies. extraOral() relies on this check when it dereferences the examination and its
        // written result.
        if (s.leistungsfach && s.examination && s.examination->written && !s.examination->oral)
            out.push_back(i);
    }
    return out;
}

Document withOralResult(const Document &document, int index, int points)
{
    // The change is made on a copy, so the caller's document stays as it is and trials cannot add
    // up. The index must be a valid position in subjects; it is not checked here.
    Document d = document;
    Subject &s = d.subjects[size_t(index)];
    if (!s.examination)
        s.examination = Examination{};
    s.examination->oral = points;
    return d;
}

ExtraOral extraOral(const Document &document, const Result &result)
{
    ExtraOral extra;
    extra.ohne = outcomeOf(result);
    extra.admitted = result.blockOne.passed;
    // With two reasons from Block I, at positions 0 and 1, the text is read from position 2. The
    // size comparison keeps at() in range; without such an entry notAdmitted stays empty.
    if (!extra.admitted && result.reasons.size() > result.blockOne.reasons.size())
        // evaluate() gives the missing admission right after Block I's own reasons.
        extra.notAdmitted = result.reasons.at(result.blockOne.reasons.size());

    for (const int index : extraOralCandidates(document)) {
        const Subject &subject = document.subjects[size_t(index)];
        ExtraOralSubject s;
        s.fach = subject.name;
        s.written = *subject.examination->written;
        // Row k must hold the result for k points: fromOn() returns the array position as points,
        // and the JSON output recognises the first row, which takes no leading comma, by its 0
        // points.
        for (int k = 0; k <= kOralMaxPoints; ++k)
            s.rows[size_t(k)] = ExtraOralRow{k, outcomeOf(evaluate(withOralResult(document, index, k)))};
        if (extra.admitted) {
            for (ExtraOralRow &row : s.rows) {
                row.better = better(row.outcome, extra.ohne);
                // Rows are visited in ascending order, so the first better one has the least
                // points. Unlike nichtSchlechterAb, this does not ask whether the rows above it
                // are better too.
                if (row.better && !s.besserAb)
                    s.besserAb = row.points;
            }
            if (extra.ohne.total) {
                const int ohne = *extra.ohne.total;
                // With a baseline of 518, a total of 517 at 7 points and at least 518 from 8 to
                // 15, this gives 8. A row without a total ends the run just like a lower total.
                s.nichtSchlechterAb =
                    fromOn(s, [ohne](const ExtraOralOutcome &o) { return o.total && *o.total >= ohne; });
            }
        }
        extra.subjects.push_back(std::move(s));
    }
    return extra;
}

std::optional<ExtraOral> extraOral(const Document &document)
{
    const Result result = evaluate(document);
    if (!result.errors.empty())
        return std::nullopt;
    return extraOral(document, result);
}

std::string extraOralSentence(const ExtraOral &extra, const ExtraOralSubject &s, ExtraOralWording wording)
{
    const std::string head = s.fach + ": ";
    // The thresholds are not computed in this case, so their being empty must not be read as "no
    // result helps".
    if (!extra.admitted)
        return head + extra.notAdmitted;

    const std::string exam = " in der zusätzlichen mündlichen Prüfung";
    std::vector<std::string> parts;
    if (s.besserAb) {
        const ExtraOralOutcome &at = s.rows[size_t(*s.besserAb)].outcome;
        const std::string from = "ab " + std::to_string(*s.besserAb) + " Punkten" + exam;
        if (extra.ohne.passed)
            parts.push_back(from + " wird die Note besser (" + at.note.value_or("-") + " statt "
                + extra.ohne.note.value_or("-") + ")");
        else
            parts.push_back(from + " ist die Abiturprüfung bestanden (Note " + at.note.value_or("-") + ")");
    } else if (extra.ohne.passed) {
        parts.push_back("mit keinem Ergebnis" + exam + " wird die Note besser");
    } else {
        parts.push_back("auch mit " + std::to_string(kOralMaxPoints) + " Punkten" + exam
            + " ist die Abiturprüfung nicht bestanden");
    }
    if (extra.ohne.passed) {
        // A value of 0 means that every oral result still passes, so no clause is added; an empty
        // one means that not even 15 points pass.
        const auto passing = fromOn(s, [](const ExtraOralOutcome &o) { return o.passed; });
        if (!passing)
            parts.push_back("mit jedem Ergebnis ist die Abiturprüfung nicht mehr bestanden");
        else if (*passing > 0)
            parts.push_back(
                "unter " + std::to_string(*passing) + " Punkten ist die Abiturprüfung nicht mehr bestanden");
        // A grade worse than without the examination, above the results that fail.
        if (wording == ExtraOralWording::Window && passing) {
            const int own = tenths(extra.ohne.note.value_or(std::string()));
            // The test includes passing, so notWorse is never below passing. With passing 3 and
            // notWorse 9 the sentence warns below 9; with both at 5 the clause on failing already
            // covers those results.
            const auto notWorse =
                fromOn(s, [own](const ExtraOralOutcome &o) { return o.passed && tenths(o.note.value_or("")) <= own; });
            if (!notWorse)
                parts.push_back("mit jedem Ergebnis wird die Note schlechter");
            else if (*notWorse > *passing)
                parts.push_back("unter " + std::to_string(*notWorse) + " Punkten wird die Note schlechter");
        }
    }
    if (extra.ohne.total) {
        if (!s.nichtSchlechterAb)
            parts.push_back("mit jedem Ergebnis sinkt die Gesamtpunktzahl");
        else if (*s.nichtSchlechterAb == 0)
            parts.push_back("mit keinem Ergebnis sinkt die Gesamtpunktzahl");
        else
            parts.push_back("unter " + std::to_string(*s.nichtSchlechterAb) + " Punkten sinkt die Gesamtpunktzahl");
    }
    std::string out = head;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "; " : "") + parts[i];
    return out + '.';
}

std::string extraOralWithoutText(const ExtraOralOutcome &o, ExtraOralWording wording)
{
    std::string out = std::string("Ohne zusätzliche mündliche Prüfung: ")
        + (wording == ExtraOralWording::Window ? "E II " : "EII ") + std::to_string(o.eii);
    if (o.total)
        out += ", " + std::to_string(*o.total) + " Punkte";
    return out + (o.passed ? ", Note " + o.note.value_or("-") + "." : std::string(", nicht bestanden."));
}

std::string extraOralNoneText()
{
    return "Jedes schriftliche Prüfungsfach hat schon ein mündliches Ergebnis.";
}

std::string extraOralText(const ExtraOral &extra)
{
    std::string out = "  " + extraOralWithoutText(extra.ohne) + '\n';
    if (extra.subjects.empty())
        return out + "  " + extraOralNoneText() + '\n';
    // The columns of the rows, every cell ASCII: right-aligned figures, then
    // the grade and "ja"/"nein" left-aligned.
    const auto pad = [](const std::string &text, size_t width, bool right) {
        // The comparison avoids an unsigned underflow: text wider than its column gets no fill and
        // is kept whole. size() counts bytes, which is why the cells must be ASCII to line up.
        const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
        return right ? fill + text : text + fill;
    };
    const auto line = [&](const std::string &points, const std::string &eii, const std::string &total,
                          const std::string &note, const std::string &passed) {
        return "    " + pad(points, 6, true) + "  " + pad(eii, 3, true) + "  " + pad(total, 12, true) + "  "
            + pad(note, 4, false) + "  " + passed + '\n';
    };
    for (const ExtraOralSubject &s : extra.subjects) {
        out += "  " + s.fach + " (schriftlich " + std::to_string(s.written) + "):\n";
        out += line("Punkte", "EII", "Gesamtpunkte", "Note", "bestanden");
        for (const ExtraOralRow &row : s.rows)
            out += line(std::to_string(row.points), std::to_string(row.outcome.eii),
                row.outcome.total ? std::to_string(*row.outcome.total) : "-", row.outcome.note.value_or("-"),
                row.outcome.passed ? "ja" : "nein");
        out += "  " + extraOralSentence(extra, s) + '\n';
    }
    return out;
}

std::string extraOralJsonMembers(const ExtraOral &extra)
{
    std::string out = "\"ohne\":{" + outcomeMembers(extra.ohne) + "},\"zusatzpruefung\":[";
    for (size_t i = 0; i < extra.subjects.size(); ++i) {
        const ExtraOralSubject &s = extra.subjects[i];
        out += (i ? ",{" : "{") + std::string("\"fach\":") + base::jsonString(s.fach)
            + ",\"schriftlich\":" + std::to_string(s.written) + ",\"tabelle\":[";
        for (const ExtraOralRow &row : s.rows)
            out += (row.points ? ",{" : "{") + std::string("\"punkte\":") + std::to_string(row.points) + ','
                + outcomeMembers(row.outcome) + '}';
        out += "],\"besser_ab\":" + base::jsonIntOrNull(s.besserAb)
            + ",\"nicht_schlechter_ab\":" + base::jsonIntOrNull(s.nichtSchlechterAb) + '}';
    }
    return out + ']';
}

std::string extraOralJsonLine(std::string_view fileName, Rules rules, const ExtraOral &extra)
{
    return "{\"datei\":" + base::jsonString(fileName) + ",\"regelwerk\":" + base::jsonString(rulesKey(rules)) + ','
        + extraOralJsonMembers(extra) + '}';
}

// Takes extra by value because the names are replaced in place; the table heading and the sentence
// then both read the replaced name. The JSON line passes the names on unreplaced, through
// base::jsonString().
std::string extraOralTextBlock(std::string_view fileName, Rules rules, ExtraOral extra)
{
    // Names from the file cannot begin a line of their own or steer the terminal.
    for (ExtraOralSubject &s : extra.subjects)
        s.fach = base::visibleText(s.fach);
    std::string out = base::visibleText(fileName) + ": Zusätzliche mündliche Prüfung – " + rulesTitle(rules) + '\n';
    if (const std::string note = rulesProvisionalNote(rules); !note.empty())
        out += "  " + note + '\n';
    return out + extraOralText(extra);
}

} // namespace zensoria::abipro2010
