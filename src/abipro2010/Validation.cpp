// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/Validation.h"

#include "base/Text.h"
#include "base/Utf8.h"

#include <string>
#include <vector>

namespace zensoria::abipro2010 {

// Checks a document against the rules that must hold before it is evaluated and collects German
// messages instead of stopping at the first one. validate walks the subjects once, reporting
// faults of each and counting kinds and examinations, then uses the counts for the rules on the
// document as a whole. Messages pass through ErrorList, which keeps the first kMaxErrors and
// merely counts the rest until done adds a closing line. profileGap comes last because it needs a
// correct set of Prüfungsfächer.
void ErrorList::add(std::string text)
{
    if (m_texts.size() < kMaxErrors)
        m_texts.push_back(std::move(text));
    else
        ++m_suppressed;
}

// Callable on an rvalue only, since it gives the texts away. The closing line comes on top of the
// limit, so the list may hold kMaxErrors + 1 entries; three suppressed messages end it with "… und
// 3 weitere Fehler".
Texts ErrorList::done() &&
{
    if (m_suppressed > 0)
        m_texts.push_back("… und " + std::to_string(m_suppressed) + " weitere Fehler");
    return std::move(m_texts);
}

// Shortening keeps a message readable however long the name is; comparisons must therefore use the
// full name, not this text.
std::string quoted(std::string_view name)
{
    return "„" + base::shortened(name, kQuotedLength) + "“";
}

namespace {

// The index counts from 0, so the first subject is "faecher[0]".
std::string place(std::size_t subject)
{
    return "faecher[" + std::to_string(subject) + ']';
}

std::string number(long long value)
{
    return std::to_string(value);
}

bool inRange(int p)
{
    return p >= 0 && p <= 15;
}

// § 13 Abs. 1 AbiPrO: the Prüfungsfächer cover the mathematisch-
// naturwissenschaftliche or the sprachliche Profil. Subjects of different
// kinds are different subjects, so asking for the kinds suffices. Empty when
// they cover one; otherwise the error, naming the Prüfungsfächer and what
// each profile lacks among them, so that a pupil sees which subject to
// examine instead.
std::string profileGap(const Document &d)
{
    bool deutsch = false, mathematik = false, sprache = false, nw = false, informatik = false, gesellschaft = false;
    std::vector<std::string> names;
    for (const Subject &s : d.subjects) {
        // Leistungsfächer and oral subjects together are the Prüfungsfächer; a subject is listed
        // once even if both conditions hold.
        if (!s.leistungsfach && !s.isOralExamSubject())
            continue;
        names.push_back(quoted(s.name));
        switch (s.kind) {
        case Kind::Deutsch:
            deutsch = true;
            break;
        case Kind::Mathematik:
            mathematik = true;
            break;
        case Kind::Fremdsprache:
        case Kind::FremdspracheNeu:
            sprache = true;
            break;
        case Kind::Naturwissenschaft:
            nw = true;
            break;
        case Kind::Informatik:
            informatik = true;
            break;
        case Kind::Gesellschaftswissenschaft:
        case Kind::ReligionEthik:
            gesellschaft = true;
            break;
        // Other kinds help neither profile, but their names are already in the list for the
        // message.
        default:
            break;
        }
    }
    const char *const social = "ein gesellschaftswissenschaftliches Fach oder Religion/Ethik";
    std::vector<std::string> mathNat, sprachlich;
    if (!mathematik)
        mathNat.push_back("Mathematik");
    // Informatik can stand in for a Naturwissenschaft here, but not in the sprachliche profile
    // below. Deutsch, a Fremdsprache, Informatik and Religion thus cover neither: the first lacks
    // Mathematik, the second Mathematik or a Naturwissenschaft.
    if (!nw && !informatik)
        mathNat.push_back("eine Naturwissenschaft oder Informatik");
    if (!gesellschaft)
        mathNat.push_back(social);
    if (!deutsch && !sprache)
        mathNat.push_back("Deutsch oder eine Fremdsprache");
    if (!deutsch)
        sprachlich.push_back("Deutsch");
    if (!sprache)
        sprachlich.push_back("eine Fremdsprache");
    if (!gesellschaft)
        sprachlich.push_back(social);
    if (!mathematik && !nw)
        sprachlich.push_back("Mathematik oder eine Naturwissenschaft");
    // One profile without gaps is enough. Past this point both lists hold at least one item, which
    // lacks relies on for its wording.
    if (mathNat.empty() || sprachlich.empty())
        return std::string();
    // Joins in German style: three items become "A, B und C", two become "A und B".
    const auto listed = [](const std::vector<std::string> &items) {
        std::string out;
        for (std::size_t i = 0; i < items.size(); ++i)
            out += (i == 0 ? "" : i + 1 == items.size() ? " und " : ", ") + items[i];
        return out;
    };
    const auto lacks = [&](const std::vector<std::string> &items) {
        return (items.size() == 1 ? "fehlt " : "fehlen ") + listed(items);
    };
    return "faecher: die Prüfungsfächer " + listed(names)
        + " decken kein Prüfungsprofil ab (§ 13 Abs. 1 AbiPrO): dem mathematisch-naturwissenschaftlichen "
        + lacks(mathNat) + ", dem sprachlichen " + lacks(sprachlich);
}

} // namespace

Texts validate(const Document &d)
{
    ErrorList errors;
    if (base::isBlank(d.name))
        errors.add("name: darf nicht leer sein");
    // Without subjects the counting rules below would all fail too, so this one message replaces
    // them.
    if (d.subjects.empty()) {
        errors.add("faecher: eine nicht leere Liste von Fächern erwartet");
        return std::move(errors).done();
    }
    // Exactly kMaxSubjects subjects are still accepted. Stopping here also bounds the name
    // comparison below, which compares each subject with those before it.
    if (d.subjects.size() > size_t(kMaxSubjects)) {
        errors.add("faecher: höchstens " + number(kMaxSubjects) + " Fächer sind möglich, angegeben sind "
            + number((long long)d.subjects.size()));
        return std::move(errors).done();
    }

    int leistungsfaecher = 0, deutsch = 0, mathematik = 0, oral = 0;
    for (std::size_t i = 0; i < d.subjects.size(); ++i) {
        const Subject &s = d.subjects[i];
        const std::string at = place(i);
        const bool blank = base::isBlank(s.name);
        if (blank)
            errors.add(at + ".name: darf nicht leer sein");
        // Looks at earlier subjects only, so a pair is reported once, at the later place. The
        // break makes a third equal name point to the first one as well. Blank names are skipped
        // because they already have their own error.
        for (std::size_t j = 0; j < i; ++j) {
            if (d.subjects[j].name == s.name && !blank) {
                errors.add(at + ".name: " + quoted(s.name) + " steht schon in faecher[" + number((long long)j)
                    + "]; jeder Fachname darf nur einmal vorkommen");
                break;
            }
        }
        // An empty semester is no error in itself; whether it may be empty depends on the role of
        // the subject, checked below.
        for (int h = 0; h < kSemesterCount; ++h)
            if (s.semesters[size_t(h)] && !inRange(*s.semesters[size_t(h)]))
                errors.add(at + ".halbjahre[" + number(h) + "]: " + number(*s.semesters[size_t(h)])
                    + " liegt nicht zwischen 0 und 15");
        if (s.examination) {
            // An examination that was not taken is stated by leaving out the whole object, not by
            // an object with two empty results.
            if (!s.examination->written && !s.examination->oral)
                errors.add(at + ".pruefung: mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null");
            if (s.examination->written && !inRange(*s.examination->written))
                errors.add(at + ".pruefung.schriftlich: " + number(*s.examination->written)
                    + " liegt nicht zwischen 0 und 15");
            if (s.examination->oral && !inRange(*s.examination->oral))
                errors.add(
                    at + ".pruefung.muendlich: " + number(*s.examination->oral) + " liegt nicht zwischen 0 und 15");
        }

        // Counted for Leistungsfächer and Grundfächer alike; the totals are checked after the
        // loop.
        if (s.kind == Kind::Deutsch)
            ++deutsch;
        if (s.kind == Kind::Mathematik)
            ++mathematik;
        if ((s.kind == Kind::Deutsch || s.kind == Kind::Mathematik) && s.freiwillig)
            errors.add(at + ".freiwillig: " + (s.kind == Kind::Deutsch ? "Deutsch" : "Mathematik")
                + " kann nicht außerhalb der Pflichtstundenzahl belegt sein");

        // Zero points count as taken; only a semester without a value is missing.
        const bool missing = !s.semesters[0] || !s.semesters[1] || !s.semesters[2] || !s.semesters[3];
        if (s.leistungsfach) {
            ++leistungsfaecher;
            if (s.freiwillig)
                errors.add(
                    at + ".freiwillig: ein Leistungsfach kann nicht außerhalb der Pflichtstundenzahl belegt sein");
            if (missing)
                errors.add(at
                    + ".halbjahre: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 "
                      "AbiPrO)");
            if (!s.examination || !s.examination->written)
                errors.add(
                    at + ".pruefung.schriftlich: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt");
        } else {
            // This branch holds the Grundfächer, so a Leistungsfach is never added to the oral
            // count, and the two counts can be summed to the number of Prüfungsfächer.
            if (s.examination && s.examination->written)
                errors.add(at + ".pruefung.schriftlich: nur die Leistungsfächer werden schriftlich geprüft");
            if (s.isOralExamSubject()) {
                ++oral;
                if (missing)
                    errors.add(at
                        + ".halbjahre: ein mündliches Prüfungsfach muss in allen vier Halbjahren belegt sein (§ 10 "
                          "Abs. 2 Nr. 3 AbiPrO)");
            }
        }
    }
    if (leistungsfaecher != 3)
        errors.add("faecher: genau 3 Leistungsfächer erwartet, angegeben sind " + number(leistungsfaecher));
    if (deutsch != 1)
        errors.add("faecher: genau ein Fach der Art „deutsch“ erwartet, angegeben sind " + number(deutsch));
    if (mathematik != 1)
        errors.add("faecher: genau ein Fach der Art „mathematik“ erwartet, angegeben sind " + number(mathematik));
    if (oral < 1 || oral > 2)
        errors.add("faecher: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit „muendlich“) erwartet, angegeben sind "
            + number(oral));

    // § 10 Abs. 3 Satz 2: the Religion/Ethik subjects of the Pflichtstundenzahl
    // are one subject taken semester by semester, never two at once.
    for (int h = 0; h < kSemesterCount; ++h) {
        // Starts anew in each semester, so that changing from Religion to Ethik between semesters
        // stays allowed.
        const Subject *first = nullptr;
        for (std::size_t i = 0; i < d.subjects.size(); ++i) {
            const Subject &s = d.subjects[i];
            // Subjects taken voluntarily and semesters without points do not compete for the one
            // place.
            if (s.kind != Kind::ReligionEthik || s.freiwillig || !s.semesters[size_t(h)])
                continue;
            // The first subject stays the reference: with three in one semester, the second and
            // the third each get an error naming the first.
            if (!first) {
                first = &s;
                continue;
            }
            errors.add(place(i) + ".halbjahre[" + number(h) + "]: " + quoted(first->name) + " und " + quoted(s.name)
                + " sind beide im Halbjahr " + semesterName(h)
                + " innerhalb der Pflichtstundenzahl belegt; es zählt nur ein Religions- oder Ethikfach je Halbjahr");
        }
    }

    if (d.facharbeit) {
        // The name must match a Leistungsfach exactly, as the full text and not the shortened
        // quotation.
        bool inLeistungsfach = false;
        for (const Subject &s : d.subjects)
            inLeistungsfach = inLeistungsfach || (s.leistungsfach && s.name == d.facharbeit->fach);
        if (!inLeistungsfach)
            errors.add("facharbeit.fach: " + quoted(d.facharbeit->fach)
                + " ist kein Leistungsfach; die Facharbeit wird in einem Leistungsfach geschrieben");
        if (!inRange(d.facharbeit->punkte))
            errors.add("facharbeit.punkte: " + number(d.facharbeit->punkte) + " liegt nicht zwischen 0 und 15");
    }
    if (d.bll) {
        if (base::isBlank(d.bll->fach))
            errors.add("bll.fach: darf nicht leer sein");
        if (!inRange(d.bll->punkte))
            errors.add("bll.punkte: " + number(d.bll->punkte) + " liegt nicht zwischen 0 und 15");
        // Two oral subjects beside the three Leistungsfächer make the five Prüfungsfächer of the
        // message.
        if (d.bll->eingebracht && oral == 2)
            errors.add("bll.eingebracht: bei fünf Prüfungsfächern kann keine besondere Lernleistung eingebracht "
                       "werden (§ 12 Abs. 2 AbiPrO)");
    }
    // Asked only with 3 Leistungsfächer and 1 or 2 oral subjects, that is 4 or 5 Prüfungsfächer.
    // With a wrong number the profile message would merely follow from an error already reported.
    if (leistungsfaecher == 3 && oral >= 1 && oral <= 2)
        if (std::string gap = profileGap(d); !gap.empty())
            errors.add(std::move(gap));
    return std::move(errors).done();
}

} // namespace zensoria::abipro2010
