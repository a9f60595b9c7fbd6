// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/evaluation/GKQualifikation.h"

#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/DecimalText.h"
#include "mss840/sheet/Notenblatt.h"

#include <QString>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

// What a new best stores for a row: the number of semesters to mark. A row
// brought in by rule shows 3 (the oral subject) or 4, whatever its c was.
void gkStoreChoice(const GKPass &pass, const std::array<uint8_t, kSearchRows> &c, int32_t sum, GKBest &best)
{
    best.sum = sum;
    for (int r = 0; r < kSearchRows; ++r) {
        if (gkBroughtIn(pass, r))
            best.choice[size_t(r)] = (r + 1 == pass.oralRow) ? 3 : 4;
        else
            best.choice[size_t(r)] = c[size_t(r)];
    }
}

namespace {

uint8_t deficitWeight(int32_t p)
{
    if (p == 0)
        return kForbidden;
    return p < 5 ? 1 : 0;
}

bool isNaturwissenschaft(QStringView name)
{
    return name == u"Naturwissenschaft"_s || name == u"Physik"_s || name == u"Biologie"_s || name == u"Chemie"_s;
}

bool isFremdsprache(QStringView name)
{
    static constexpr QStringView names[] = {u"Fremdsprache", u"Englisch", u"Französisch", u"Latein", u"Griechisch",
        u"Russisch", u"Spanisch", u"Italienisch", u"Chinesisch", u"Japanisch"};
    for (const QStringView n : names)
        if (name == n)
            return true;
    return false;
}

bool isKuenstlerisch(QStringView name)
{
    return name == u"Künstlerisches Fach"_s || name == u"Bildende Kunst"_s || name == u"Musik"_s;
}

// Base totals: a zero sets the deficit count to 30 (not adds), anything
// under 5 adds 1.
struct Totals {
    int32_t sum = 0;
    int32_t deficits = 0;
    int32_t courses = 0;

    void addCell(int32_t p)
    {
        sum += p;
        if (p == 0)
            deficits = kForbidden;
        else if (p < 5)
            deficits += 1;
    }
};

// Up to three candidate rows of a group; counter 0 means no row is forced.
struct Candidates {
    uint8_t counter = 0;
    std::array<int, 3> row{};

    void offer(int n, bool broughtIn)
    {
        if (broughtIn) {
            counter += 20;
            return;
        }
        counter += 1;
        if (counter <= 3)
            row[counter - 1] = n;
    }
    // The alternatives of the passes: candidate numbers from the highest down,
    // or the single "none" (0).
    struct Alternatives {
        std::array<int, 3> number{};
        int count = 0;
        const int *begin() const { return number.data(); }
        const int *end() const { return number.data() + count; }
    };
    Alternatives alternatives() const
    {
        Alternatives out;
        for (int c = counter; c >= 1; --c)
            out.number[size_t(out.count++)] = c;
        if (out.count == 0)
            out.count = 1; // the single "none"
        return out;
    }
};

} // namespace

GKResult gkQualifikationBerechnen(const Notenblatt &sheet, GKSearch search)
{
    Totals base;
    std::array<bool, kGKRows> broughtIn{};
    Candidates nw;
    Candidates fs;
    GKOptionTable options{};

    // The abgestuft Leistungskurs brings in its semesters 1 to 3.
    for (int n = 1; n <= 3; ++n) {
        if (sheet.checked(field::RBLK(n))) {
            for (int semester = 1; semester <= 3; ++semester)
                base.addCell(sheet.value(field::ELK(n, semester)));
            base.courses += 3;
        }
    }

    // So does the oral subject; its 13 belongs to the examination part.
    int oralRow = 0;
    for (int n = 1; n <= kGKRows; ++n) {
        if (sheet.checked(field::RBGK(n))) {
            for (int semester = 1; semester <= 3; ++semester)
                base.addCell(sheet.value(field::EGK(n, semester)));
            base.courses += 3;
            broughtIn[size_t(n - 1)] = true;
            oralRow = n;
        }
    }

    // A Leistungskurs covers its group only by the group name of its label.
    for (int n = 1; n <= 3; ++n) {
        const QString &label = sheet.text(field::LLKN(n));
        if (label == u"Naturwissenschaft"_s)
            nw.counter += 20;
        else if (label == u"Fremdsprache"_s)
            fs.counter += 20;
    }

    // Views of the sheet's names, which stay as they are during the stage.
    std::array<QStringView, kGKRows> names;
    for (int n = 1; n <= kGKRows; ++n) {
        const QStringView name = sheet.text(field::EGK(n));
        names[size_t(n - 1)] = name;
        bool &in = broughtIn[size_t(n - 1)];
        if ((name == u"Deutsch"_s || name == u"Mathe"_s) && !in) {
            for (int semester = 1; semester <= 4; ++semester)
                base.addCell(sheet.value(field::EGK(n, semester)));
            base.courses += 4;
            in = true;
        } else if (isNaturwissenschaft(name)) {
            nw.offer(n, in);
        } else if (isFremdsprache(name)) {
            fs.offer(n, in);
        }
    }

    // Grundkurs options: the 13 first, then the best of 11/2 .. 12/2, the
    // later semester on equal points.
    for (int n = 1; n <= kGKRows; ++n) {
        std::array<int32_t, 5> p{};
        for (int semester = 1; semester <= 4; ++semester)
            p[size_t(semester)] = sheet.value(field::EGK(n, semester));
        auto &opt = options[size_t(n - 1)];
        opt[1] = {uint8_t(p[4]), deficitWeight(p[4]), 4};
        std::array<bool, 4> taken{};
        for (int k = 2; k <= 4; ++k) {
            int pick = 0;
            for (int semester = 3; semester >= 1; --semester)
                if (!taken[size_t(semester)] && (pick == 0 || p[size_t(semester)] > p[size_t(pick)]))
                    pick = semester;
            taken[size_t(pick)] = true;
            opt[size_t(k)] = {uint8_t(opt[size_t(k - 1)].points + p[size_t(pick)]),
                uint8_t(opt[size_t(k - 1)].weight + deficitWeight(p[size_t(pick)])), uint8_t(pick)};
        }
    }

    // Wahlkurs options: all four semesters alike, most points first, the
    // earlier semester on equal points.
    for (int m = 1; m <= 2; ++m) {
        std::array<int32_t, 5> p{};
        for (int semester = 1; semester <= 4; ++semester)
            p[size_t(semester)] = sheet.value(field::EWK(m, semester));
        auto &opt = options[size_t(kGKRows + m - 1)];
        std::array<bool, 5> taken{};
        for (int k = 1; k <= 4; ++k) {
            int pick = 0;
            for (int semester = 1; semester <= 4; ++semester)
                if (!taken[size_t(semester)] && (pick == 0 || p[size_t(semester)] > p[size_t(pick)]))
                    pick = semester;
            taken[size_t(pick)] = true;
            opt[size_t(k)] = {uint8_t(opt[size_t(k - 1)].points + p[size_t(pick)]),
                uint8_t(opt[size_t(k - 1)].weight + deficitWeight(p[size_t(pick)])), uint8_t(pick)};
        }
    }

    // Subject rules, only for rows not brought in already.
    for (int n = 1; n <= kGKRows; ++n) {
        if (broughtIn[size_t(n - 1)])
            continue;
        auto &opt = options[size_t(n - 1)];
        const QStringView name = names[size_t(n - 1)];
        if (name == u"Sport"_s) {
            opt[4].weight = kForbidden;
        } else if (isKuenstlerisch(name)) {
            opt[0].weight = kForbidden;
            opt[1].weight = kForbidden;
        }
    }

    // More than three candidates (or a covered group) force none.
    if (nw.counter > 3)
        nw.counter = 0;
    if (fs.counter > 3)
        fs.counter = 0;

    GKResult result;
    const QStringView fsWorking = u"Fremdsprache";
    const QStringView nwWorking = u"Naturwissenschaft";
    const QStringView other = u"FS/NW/Inf";
    for (const int fsAlt : fs.alternatives()) {
        for (const int nwAlt : nw.alternatives()) {
            ++result.passes;
            // Working names: the candidates not chosen in this pass become
            // "FS/NW/Inf", so they need at least one semester.
            std::array<QStringView, kGKRows> working = names;
            if (fsAlt != 0) {
                for (int c = 1; c <= fs.counter; ++c)
                    working[size_t(fs.row[size_t(c - 1)] - 1)] = other;
                working[size_t(fs.row[size_t(fsAlt - 1)] - 1)] = fsWorking;
            }
            if (nwAlt != 0) {
                for (int c = 1; c <= nw.counter; ++c)
                    working[size_t(nw.row[size_t(c - 1)] - 1)] = other;
                working[size_t(nw.row[size_t(nwAlt - 1)] - 1)] = nwWorking;
            }

            GKPass pass;
            pass.sum = base.sum;
            pass.deficits = base.deficits;
            pass.courses = base.courses;
            pass.broughtIn = broughtIn;
            pass.oralRow = oralRow;
            for (int n = 1; n <= kGKRows; ++n) {
                const QStringView name = working[size_t(n - 1)];
                auto &opt = options[size_t(n - 1)];
                bool &in = pass.broughtIn[size_t(n - 1)];
                if ((name == fsWorking || name == nwWorking) && !in) {
                    pEinbringen(4, opt[4].points, opt[4].weight, false, pass.sum, pass.deficits, pass.courses);
                    in = true;
                } else if (name == other || name == u"FS/NW/INF"_s) {
                    // Kept for the later passes as well.
                    opt[0].weight = kForbidden;
                }
            }
            search(options, pass, result.best);
        }
    }

    if (result.best.sum != 0) {
        for (int r = 0; r < kSearchRows; ++r) {
            auto &bold = result.bold[size_t(r)];
            if (r < kGKRows && r + 1 == oralRow) {
                bold[0] = bold[1] = bold[2] = true;
                continue;
            }
            for (int k = 1; k <= result.best.choice[size_t(r)]; ++k)
                bold[size_t(options[size_t(r)][size_t(k)].semester - 1)] = true;
        }
    }
    return result;
}

GKResult pGKQualifikation(Notenblatt &sheet, GKSearch search)
{
    constexpr FieldHandle punkte = field::LGKp;
    sheet.setText(punkte, u"0"_s);
    const GKResult result = gkQualifikationBerechnen(sheet, search);
    sheet.setText(punkte, decimalText(result.best.sum));

    // Search row r is course row r + 3: EGK1 .. EGK6, EWK1, EWK2.
    const auto cell = [](int r, int semester) { return field::cell(r + 3, semester); };
    for (int r = 0; r < kSearchRows; ++r)
        for (int semester = 1; semester <= 4; ++semester)
            sheet.setBold(cell(r, semester), false);
    for (int r = 0; r < kSearchRows; ++r)
        for (int semester = 1; semester <= 4; ++semester)
            if (result.bold[size_t(r)][size_t(semester - 1)])
                sheet.setBold(cell(r, semester), true);
    return result;
}

GKResult pGKQualifikation(Notenblatt &sheet)
{
    return pGKQualifikation(sheet, gkSearchFast);
}

PartResult pGKErgebnis(Notenblatt &sheet)
{
    constexpr FieldHandle durch = field::Lgrdurch;
    constexpr FieldHandle best = field::Lgrbest;
    sheet.setShown(durch, false);
    sheet.setShown(best, false);
    sheet.setShown(field::LGKqua, true);
    sheet.setShown(field::Label1, true);
    sheet.setShown(field::LGKqub, true);
    sheet.setShown(field::LGKp, true);

    // "0" stands for "no admissible choice", which includes a 0 among the
    // courses that must be brought in.
    const int32_t v = sheet.value(field::LGKp);
    PartResult part;
    part.points = v;
    if (v == 0) {
        part.reason = u"Leider durchgefallen, da zu viele Kurse unter 5 Punkten haben."_s;
        sheet.setText(durch, *part.reason);
        sheet.setShown(durch, true);
    } else if (v >= 110) {
        part.passed = true;
        sheet.setShown(best, true);
    } else {
        part.reason = u"Leider durchgefallen, da Sie zu wenige Punkte erreicht haben!"_s;
        sheet.setText(durch, *part.reason);
        sheet.setShown(durch, true);
    }
    return part;
}

} // namespace zensoria::mss840
