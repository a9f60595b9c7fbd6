// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/Validation.h"

#include "base/Utf8.h"

#include <string>

namespace zensoria::abipro2010 {

namespace {

// Checks a whole document and collects German messages, each starting with the path of the field
// concerned, such as "faecher[2].name". validate() first checks the size of the subject list, then
// goes through the subjects once, checking each and counting the roles and kinds. The counts are
// judged after that loop, because they are complete only then, and they also decide the later
// checks of the BLL and the profile. The document is only read, and an empty list means that no
// rule was broken.
std::string place(std::size_t subject)
{
    return "faecher[" + std::to_string(subject) + ']';
}

// Takes long long so that int values widen without loss and list sizes need just one cast at the
// call.
std::string number(long long value)
{
    return std::to_string(value);
}

// 0 is a valid result; a course that was not taken is an empty optional and is not passed here.
bool inRange(int p)
{
    return p >= 0 && p <= 15;
}

// § 13 Abs. 1 AbiPrO: the Prüfungsfächer cover the mathematisch-
// naturwissenschaftliche or the sprachliche Profil. Subjects of different
// kinds are different subjects, so asking for the kinds suffices.
bool coversProfile(const Document &d)
{
    bool deutsch = false, mathematik = false, sprache = false, nw = false, informatik = false, gesellschaft = false;
    for (const Subject &s : d.subjects) {
        // Only examination subjects count towards a profile, whatever else the pupil has taken.
        if (!s.leistungsfach && !s.isOralExamSubject())
            continue;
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
        default:
            break;
        }
    }
    // Each profile needs four different groups. Mathematik, a Naturwissenschaft, a
    // Gesellschaftswissenschaft and a Fremdsprache meet the first, though Deutsch is absent.
    // Deutsch, a Fremdsprache, a Gesellschaftswissenschaft and Informatik meet neither, since
    // Informatik can stand in for a Naturwissenschaft only in the first.
    const bool mathNat = mathematik && (nw || informatik) && gesellschaft && (deutsch || sprache);
    const bool sprachlich = deutsch && sprache && gesellschaft && (mathematik || nw);
    return mathNat || sprachlich;
}

} // namespace

// Goes on after an error so that the user sees all findings at once; only an empty or an oversized
// subject list ends it early.
Texts validate(const Document &d)
{
    Texts errors;
    if (base::isBlank(d.name))
        errors.push_back("name: darf nicht leer sein");
    if (d.subjects.empty()) {
        errors.push_back("faecher: eine nicht leere Liste von Fächern erwartet");
        return errors;
    }
    // Must come before the loop, which compares each name with all earlier ones: 64 subjects mean
    // at most 2016 comparisons.
    if (d.subjects.size() > size_t(kMaxSubjects)) {
        errors.push_back("faecher: höchstens " + number(kMaxSubjects) + " Fächer sind möglich, angegeben sind "
            + number((long long)d.subjects.size()));
        return errors;
    }

    int leistungsfaecher = 0, deutsch = 0, mathematik = 0, oral = 0;
    for (std::size_t i = 0; i < d.subjects.size(); ++i) {
        const Subject &s = d.subjects[i];
        const std::string at = place(i);
        const bool blank = base::isBlank(s.name);
        if (blank)
            errors.push_back(at + ".name: darf nicht leer sein");
        // Looks only at earlier subjects and stops at the first match, so a repeated name is
        // reported once, at its later place. If subjects 0, 2 and 5 share a name, both 2 and 5
        // point to 0. Blank names were reported above and are left out.
        for (std::size_t j = 0; j < i; ++j) {
            if (d.subjects[j].name == s.name && !blank) {
                errors.push_back(at + ".name: „" + s.name + "“ steht schon in faecher[" + number((long long)j)
                    + "]; jeder Fachname darf nur einmal vorkommen");
                break;
            }
        }
        // A semester without points is no range error; whether it may be empty depends on the role
        // of the subject, checked further down.
        for (int h = 0; h < kSemesterCount; ++h)
            if (s.semesters[size_t(h)] && !inRange(*s.semesters[size_t(h)]))
                errors.push_back(at + ".halbjahre[" + number(h) + "]: " + number(*s.semesters[size_t(h)])
                    + " liegt nicht zwischen 0 und 15");
        if (s.examination) {
            // An examination that is present but holds no result is an error; a subject that is
            // not examined has no examination at all.
            if (!s.examination->written && !s.examination->oral)
                errors.push_back(
                    at + ".pruefung: mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null");
            if (s.examination->written && !inRange(*s.examination->written))
                errors.push_back(at + ".pruefung.schriftlich: " + number(*s.examination->written)
                    + " liegt nicht zwischen 0 und 15");
            if (s.examination->oral && !inRange(*s.examination->oral))
                errors.push_back(
                    at + ".pruefung.muendlich: " + number(*s.examination->oral) + " liegt nicht zwischen 0 und 15");
        }

        if (s.kind == Kind::Deutsch)
            ++deutsch;
        if (s.kind == Kind::Mathematik)
            ++mathematik;
        if ((s.kind == Kind::Deutsch || s.kind == Kind::Mathematik) && s.freiwillig)
            errors.push_back(at + ".freiwillig: " + (s.kind == Kind::Deutsch ? "Deutsch" : "Mathematik")
                + " kann nicht außerhalb der Pflichtstundenzahl belegt sein");

        // Worked out once for both roles below: written and oral examination subjects each need
        // all four semesters.
        const bool missing = !s.semesters[0] || !s.semesters[1] || !s.semesters[2] || !s.semesters[3];
        if (s.leistungsfach) {
            ++leistungsfaecher;
            if (s.freiwillig)
                errors.push_back(
                    at + ".freiwillig: ein Leistungsfach kann nicht außerhalb der Pflichtstundenzahl belegt sein");
            if (missing)
                errors.push_back(at
                    + ".halbjahre: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 "
                      "AbiPrO)");
            if (!s.examination || !s.examination->written)
                errors.push_back(
                    at + ".pruefung.schriftlich: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt");
        } else {
            // A written result belongs to Leistungsfächer only, so it is refused here even for an
            // oral examination subject.
            if (s.examination && s.examination->written)
                errors.push_back(at + ".pruefung.schriftlich: nur die Leistungsfächer werden schriftlich geprüft");
            if (s.isOralExamSubject()) {
                ++oral;
                if (missing)
                    errors.push_back(at
                        + ".halbjahre: ein mündliches Prüfungsfach muss in allen vier Halbjahren belegt sein (§ 10 "
                          "Abs. 2 Nr. 3 AbiPrO)");
            }
        }
    }
    // The three counts are judged over the whole list, so these messages name "faecher" and no
    // single subject.
    if (leistungsfaecher != 3)
        errors.push_back("faecher: genau 3 Leistungsfächer erwartet, angegeben sind " + number(leistungsfaecher));
    if (deutsch != 1)
        errors.push_back("faecher: genau ein Fach der Art „deutsch“ erwartet, angegeben sind " + number(deutsch));
    if (mathematik != 1)
        errors.push_back("faecher: genau ein Fach der Art „mathematik“ erwartet, angegeben sind " + number(mathematik));
    if (oral < 1 || oral > 2)
        errors.push_back(
            "faecher: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit „muendlich“) erwartet, angegeben sind "
            + number(oral));

    // § 10 Abs. 3 Satz 2: the Religion/Ethik subjects of the Pflichtstundenzahl
    // are one subject taken semester by semester, never two at once.
    for (int h = 0; h < kSemesterCount; ++h) {
        // The first subject found in this semester; each further one is reported against it, so
        // three at once give two messages. A change from Religion to Ethik between semesters
        // passes, because only subjects with points in the same semester meet here.
        const Subject *first = nullptr;
        for (std::size_t i = 0; i < d.subjects.size(); ++i) {
            const Subject &s = d.subjects[i];
            if (s.kind != Kind::ReligionEthik || s.freiwillig || !s.semesters[size_t(h)])
                continue;
            if (!first) {
                first = &s;
                continue;
            }
            errors.push_back(place(i) + ".halbjahre[" + number(h) + "]: „" + first->name + "“ und „" + s.name
                + "“ sind beide im Halbjahr " + semesterName(h)
                + " innerhalb der Pflichtstundenzahl belegt; es zählt nur ein Religions- oder Ethikfach je Halbjahr");
        }
    }

    // The Facharbeit refers to its subject by name, which must match exactly, including case.
    if (d.facharbeit) {
        bool inLeistungsfach = false;
        for (const Subject &s : d.subjects)
            inLeistungsfach = inLeistungsfach || (s.leistungsfach && s.name == d.facharbeit->fach);
        if (!inLeistungsfach)
            errors.push_back("facharbeit.fach: „" + d.facharbeit->fach
                + "“ ist kein Leistungsfach; die Facharbeit wird in einem Leistungsfach geschrieben");
        if (!inRange(d.facharbeit->punkte))
            errors.push_back("facharbeit.punkte: " + number(d.facharbeit->punkte) + " liegt nicht zwischen 0 und 15");
    }
    if (d.bll) {
        if (base::isBlank(d.bll->fach))
            errors.push_back("bll.fach: darf nicht leer sein");
        if (!inRange(d.bll->punkte))
            errors.push_back("bll.punkte: " + number(d.bll->punkte) + " liegt nicht zwischen 0 und 15");
        // Two oral subjects beside the three Leistungsfächer make five. A BLL that is not brought
        // in may stay in the document, but its subject and points are checked all the same.
        if (d.bll->eingebracht && oral == 2)
            errors.push_back("bll.eingebracht: bei fünf Prüfungsfächern kann keine besondere Lernleistung eingebracht "
                             "werden (§ 12 Abs. 2 AbiPrO)");
    }
    // Judged only when the numbers of examination subjects are right; otherwise this message would
    // merely follow from an error already reported.
    if (leistungsfaecher == 3 && oral >= 1 && oral <= 2 && !coversProfile(d))
        errors.push_back("faecher: die Prüfungsfächer decken kein Prüfungsprofil ab – weder das "
                         "mathematisch-naturwissenschaftliche noch das sprachliche (§ 13 Abs. 1 AbiPrO)");
    return errors;
}

} // namespace zensoria::abipro2010
