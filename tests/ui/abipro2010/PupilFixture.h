// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace zensoria::testing {

// A full pupil as a data file of today's rules: three Leistungsfächer (one
// with an additional oral examination), one oral Grundfach, a Facharbeit in
// Deutsch with 13 points. Under the rules from 2027 it gives P 402, EI 365,
// EII 153, total 518, grade 2,7.
inline QByteArray pupilJson(const char *format = "zensoria-mss2014")
{
    return QByteArray(R"({
  "format": ")")
        + QByteArray(format) + QByteArray(R"(",
  "version": 1,
  "name": "Lea Beispiel",
  "faecher": [
    {"name": "Englisch", "art": "fremdsprache", "leistungsfach": true, "halbjahre": [8, 6, 10, 10], "pruefung": {"schriftlich": 9, "muendlich": null}},
    {"name": "Deutsch", "art": "deutsch", "leistungsfach": true, "halbjahre": [11, 8, 10, 9], "pruefung": {"schriftlich": 10, "muendlich": null}},
    {"name": "Geschichte", "art": "gesellschaftswissenschaft", "leistungsfach": true, "halbjahre": [10, 6, 7, 7], "pruefung": {"schriftlich": 3, "muendlich": 8}},
    {"name": "Biologie", "art": "naturwissenschaft", "halbjahre": [5, 8, 6, 11], "pruefung": {"schriftlich": null, "muendlich": 7}},
    {"name": "Musik", "art": "kunst", "halbjahre": [6, 7, 6, 6]},
    {"name": "Mathematik", "art": "mathematik", "halbjahre": [8, 11, 7, 7]},
    {"name": "ev. Religion", "art": "religion_ethik", "halbjahre": [12, 10, 10, 8]},
    {"name": "Sport", "art": "sport", "halbjahre": [13, 10, 12, 13]},
    {"name": "Informatik", "art": "informatik", "halbjahre": [3, 6, 5, 3]},
    {"name": "Latein", "art": "fremdsprache", "halbjahre": [10, 8, 9, 11]},
    {"name": "Sozialkunde/Erdkunde", "art": "gesellschaftswissenschaft", "halbjahre": [5, 5, 5, 8]}
  ],
  "facharbeit": {"fach": "Deutsch", "punkte": 13}
}
)");
}

} // namespace zensoria::testing
