// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/Validation.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

QString place(qsizetype subject)
{
    return u"faecher[%1]"_s.arg(subject);
}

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
    const bool mathNat = mathematik && (nw || informatik) && gesellschaft && (deutsch || sprache);
    const bool sprachlich = deutsch && sprache && gesellschaft && (mathematik || nw);
    return mathNat || sprachlich;
}

} // namespace

QStringList validate(const Document &d)
{
    QStringList errors;
    if (d.name.trimmed().isEmpty())
        errors.append(u"name: darf nicht leer sein"_s);
    if (d.subjects.isEmpty()) {
        errors.append(u"faecher: eine nicht leere Liste von Fächern erwartet"_s);
        return errors;
    }
    if (d.subjects.size() > kMaxSubjects) {
        errors.append(
            u"faecher: höchstens %1 Fächer sind möglich, angegeben sind %2"_s.arg(kMaxSubjects).arg(d.subjects.size()));
        return errors;
    }

    int leistungsfaecher = 0, deutsch = 0, mathematik = 0, oral = 0;
    for (qsizetype i = 0; i < d.subjects.size(); ++i) {
        const Subject &s = d.subjects.at(i);
        const QString at = place(i);
        if (s.name.trimmed().isEmpty())
            errors.append(at + u".name: darf nicht leer sein"_s);
        for (qsizetype j = 0; j < i; ++j) {
            if (d.subjects.at(j).name == s.name && !s.name.trimmed().isEmpty()) {
                errors.append(u"%1.name: „%2“ steht schon in faecher[%3]; jeder Fachname darf nur einmal vorkommen"_s
                                  .arg(at, s.name)
                                  .arg(j));
                break;
            }
        }
        for (int h = 0; h < kSemesterCount; ++h)
            if (s.semesters[size_t(h)] && !inRange(*s.semesters[size_t(h)]))
                errors.append(u"%1.halbjahre[%2]: %3 liegt nicht zwischen 0 und 15"_s.arg(at).arg(h).arg(
                    *s.semesters[size_t(h)]));
        if (s.examination) {
            if (!s.examination->written && !s.examination->oral)
                errors.append(
                    at + u".pruefung: mindestens ein Ergebnis (schriftlich oder muendlich) erwartet, sonst null"_s);
            if (s.examination->written && !inRange(*s.examination->written))
                errors.append(u"%1.pruefung.schriftlich: %2 liegt nicht zwischen 0 und 15"_s.arg(at).arg(
                    *s.examination->written));
            if (s.examination->oral && !inRange(*s.examination->oral))
                errors.append(
                    u"%1.pruefung.muendlich: %2 liegt nicht zwischen 0 und 15"_s.arg(at).arg(*s.examination->oral));
        }

        if (s.kind == Kind::Deutsch)
            ++deutsch;
        if (s.kind == Kind::Mathematik)
            ++mathematik;
        if ((s.kind == Kind::Deutsch || s.kind == Kind::Mathematik) && s.freiwillig)
            errors.append(u"%1.freiwillig: %2 kann nicht außerhalb der Pflichtstundenzahl belegt sein"_s.arg(
                at, kindKey(s.kind) == u"deutsch" ? u"Deutsch"_s : u"Mathematik"_s));

        const bool missing = !s.semesters[0] || !s.semesters[1] || !s.semesters[2] || !s.semesters[3];
        if (s.leistungsfach) {
            ++leistungsfaecher;
            if (s.freiwillig)
                errors.append(
                    at + u".freiwillig: ein Leistungsfach kann nicht außerhalb der Pflichtstundenzahl belegt sein"_s);
            if (missing)
                errors.append(at
                    + u".halbjahre: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 AbiPrO)"_s);
            if (!s.examination || !s.examination->written)
                errors.append(
                    at + u".pruefung.schriftlich: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt"_s);
        } else {
            if (s.examination && s.examination->written)
                errors.append(at + u".pruefung.schriftlich: nur die Leistungsfächer werden schriftlich geprüft"_s);
            if (s.isOralExamSubject()) {
                ++oral;
                if (missing)
                    errors.append(at
                        + u".halbjahre: ein mündliches Prüfungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 3 AbiPrO)"_s);
            }
        }
    }
    if (leistungsfaecher != 3)
        errors.append(u"faecher: genau 3 Leistungsfächer erwartet, angegeben sind %1"_s.arg(leistungsfaecher));
    if (deutsch != 1)
        errors.append(u"faecher: genau ein Fach der Art „deutsch“ erwartet, angegeben sind %1"_s.arg(deutsch));
    if (mathematik != 1)
        errors.append(u"faecher: genau ein Fach der Art „mathematik“ erwartet, angegeben sind %1"_s.arg(mathematik));
    if (oral < 1 || oral > 2)
        errors.append(
            u"faecher: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit „muendlich“) erwartet, angegeben sind %1"_s
                .arg(oral));

    // § 10 Abs. 3 Satz 2: the Religion/Ethik subjects of the Pflichtstundenzahl
    // are one subject taken semester by semester, never two at once.
    for (int h = 0; h < kSemesterCount; ++h) {
        qsizetype first = -1;
        for (qsizetype i = 0; i < d.subjects.size(); ++i) {
            const Subject &s = d.subjects.at(i);
            if (s.kind != Kind::ReligionEthik || s.freiwillig || !s.semesters[size_t(h)])
                continue;
            if (first < 0) {
                first = i;
                continue;
            }
            errors.append(
                u"%1.halbjahre[%2]: „%3“ und „%4“ sind beide im Halbjahr %5 innerhalb der Pflichtstundenzahl belegt; es zählt nur ein Religions- oder Ethikfach je Halbjahr"_s
                    .arg(place(i))
                    .arg(h)
                    .arg(d.subjects.at(first).name, s.name, semesterName(h)));
        }
    }

    if (d.facharbeit) {
        bool inLeistungsfach = false;
        for (const Subject &s : d.subjects)
            inLeistungsfach = inLeistungsfach || (s.leistungsfach && s.name == d.facharbeit->fach);
        if (!inLeistungsfach)
            errors.append(
                u"facharbeit.fach: „%1“ ist kein Leistungsfach; die Facharbeit wird in einem Leistungsfach geschrieben"_s
                    .arg(d.facharbeit->fach));
        if (!inRange(d.facharbeit->punkte))
            errors.append(u"facharbeit.punkte: %1 liegt nicht zwischen 0 und 15"_s.arg(d.facharbeit->punkte));
    }
    if (d.bll) {
        if (d.bll->fach.trimmed().isEmpty())
            errors.append(u"bll.fach: darf nicht leer sein"_s);
        if (!inRange(d.bll->punkte))
            errors.append(u"bll.punkte: %1 liegt nicht zwischen 0 und 15"_s.arg(d.bll->punkte));
        if (d.bll->eingebracht && oral == 2)
            errors.append(
                u"bll.eingebracht: bei fünf Prüfungsfächern kann keine besondere Lernleistung eingebracht werden (§ 12 Abs. 2 AbiPrO)"_s);
    }
    if (leistungsfaecher == 3 && oral >= 1 && oral <= 2 && !coversProfile(d))
        errors.append(
            u"faecher: die Prüfungsfächer decken kein Prüfungsprofil ab – weder das mathematisch-naturwissenschaftliche noch das sprachliche (§ 13 Abs. 1 AbiPrO)"_s);
    return errors;
}

} // namespace zensoria::abipro2010
