// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

namespace zensoria::mss840 {

class Notenblatt;

// The data file: one record of 424 bytes, nothing else. Two kinds of slot:
// a name of 31 bytes (length byte 0..30, then the cp1252 characters) and a
// number of one byte. The layout below is the only place that knows an offset;
// writer and reader both walk it.
namespace record {

inline constexpr int kSize = 424;
inline constexpr int kNameSize = 31;
inline constexpr int kNameMax = kNameSize - 1;

enum class Slot : uint8_t {
    Name,   // text field
    Number, // a field's text read as a whole number, low 8 bits
    Choice, // 0 or the number of the first checked button of a group
};

// When the load writes an entry: the combination first, then the course
// blocks, the choices, the examination cells and last the path.
enum class Phase : uint8_t { Combination, Course, Choice, Examination, Path };

struct Entry {
    Slot slot;
    Phase phase;
    const char16_t *field;  // field name, row prefix of a point cell, or button prefix
    const char16_t *suffix; // semester suffix of a point cell, else empty
    uint8_t buttons;        // Choice: how many buttons the group has
    uint16_t offset;

    QString name() const { return QString::fromUtf16(field) + QString::fromUtf16(suffix); }
    constexpr int size() const { return slot == Slot::Name ? kNameSize : 1; }
};

namespace detail {

constexpr auto buildLayout()
{
    constexpr const char16_t *names[] = {
        u"ELK1N", u"ELK2N", u"ELK3N", u"EGK1", u"EGK2", u"EGK3", u"EGK4", u"EGK5", u"EGK6", u"EWK1", u"EWK2"};
    constexpr const char16_t *rows[] = {
        u"ELK1", u"ELK2", u"ELK3", u"EGK1", u"EGK2", u"EGK3", u"EGK4", u"EGK5", u"EGK6", u"EWK1", u"EWK2"};
    constexpr const char16_t *semesters[] = {u"_11_2", u"_12_1", u"_12_2", u"_13"};

    std::array<Entry, 11 * 5 + 5 + 4> layout{};
    size_t i = 0;
    uint16_t offset = 0;
    auto put = [&](Slot slot, Phase phase, const char16_t *field, const char16_t *suffix = u"", uint8_t buttons = 0) {
        layout[i] = Entry{slot, phase, field, suffix, buttons, offset};
        offset = uint16_t(offset + layout[i].size());
        ++i;
    };
    // Eleven course blocks in row order: the name, then the four semesters.
    for (size_t r = 0; r < 11; ++r) {
        put(Slot::Name, Phase::Course, names[r]);
        for (const char16_t *s : semesters)
            put(Slot::Number, Phase::Course, rows[r], s);
    }
    for (const char16_t *exam : {u"EALK1", u"EALK2", u"EALK3", u"EAGK4", u"EBLL"})
        put(Slot::Number, Phase::Examination, exam);
    put(Slot::Name, Phase::Path, u"EADD");
    put(Slot::Number, Phase::Combination, u"EKN");
    put(Slot::Choice, Phase::Choice, u"RBLK", u"", 3);
    put(Slot::Choice, Phase::Choice, u"RBGK", u"", 6);
    return layout;
}

} // namespace detail

inline constexpr auto kLayout = detail::buildLayout();
static_assert(kLayout.back().offset + kLayout.back().size() == kSize);

using Bytes = std::array<uint8_t, kSize>;

// The record of the sheet's entries. Throws Failure when a number field does
// not hold a number (the input rules keep that from happening).
Bytes fromSheet(const Notenblatt &sheet);
QByteArray toByteArray(const Bytes &bytes);

// The name slot of a text: cut to 30 characters, the bytes after the text zero.
std::array<uint8_t, kNameSize> nameSlot(QStringView text);

// Every name slot holds a length of at most 30.
bool isWellFormed(const Bytes &bytes);

// The load after the file has been read: the reset, the combination, the
// names and points, the choices, the examination cells, the path.
// `loadedFrom` is the path the record was read from; when the stored path is
// what the record makes of it, EADD keeps that full path.
void applyToSheet(Notenblatt &sheet, const Bytes &bytes, const QString &loadedFrom);

} // namespace record
} // namespace zensoria::mss840
