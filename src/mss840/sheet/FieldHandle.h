// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace zensoria::mss840 {

// A field's place in the sheet's flat table of fields. The rules are written
// against composed names ("EGK" + n + "_12_1"); the names they compose are
// resolved here once, at compile time, so that evaluating a sheet reads its
// fields by index instead of building and hashing a name per access.
struct FieldHandle {
    uint16_t index = 0;
    constexpr bool operator==(const FieldHandle &) const = default;
};

// Every field of the sheet in creation order: settings, names, repeats,
// point cells (rows in order, semesters in order), examination cells, the
// BLL switch, the result indicators, the options.
inline constexpr std::array<std::u16string_view, 108> kFieldNames = {
    u"EADD",
    u"EKN",
    u"LLK1N",
    u"ELK1N",
    u"LLK2N",
    u"ELK2N",
    u"LLK3N",
    u"ELK3N",
    u"EGK1",
    u"EGK2",
    u"EGK3",
    u"EGK4",
    u"EGK5",
    u"EGK6",
    u"EWK1",
    u"EWK2",
    u"LLK1",
    u"LALK1",
    u"RBLK1",
    u"LLK2",
    u"LALK2",
    u"RBLK2",
    u"LLK3",
    u"LALK3",
    u"RBLK3",
    u"RBGK1",
    u"RBGK2",
    u"RBGK3",
    u"RBGK4",
    u"RBGK5",
    u"RBGK6",
    u"ELK1_11_2",
    u"ELK1_12_1",
    u"ELK1_12_2",
    u"ELK1_13",
    u"ELK2_11_2",
    u"ELK2_12_1",
    u"ELK2_12_2",
    u"ELK2_13",
    u"ELK3_11_2",
    u"ELK3_12_1",
    u"ELK3_12_2",
    u"ELK3_13",
    u"EGK1_11_2",
    u"EGK1_12_1",
    u"EGK1_12_2",
    u"EGK1_13",
    u"EGK2_11_2",
    u"EGK2_12_1",
    u"EGK2_12_2",
    u"EGK2_13",
    u"EGK3_11_2",
    u"EGK3_12_1",
    u"EGK3_12_2",
    u"EGK3_13",
    u"EGK4_11_2",
    u"EGK4_12_1",
    u"EGK4_12_2",
    u"EGK4_13",
    u"EGK5_11_2",
    u"EGK5_12_1",
    u"EGK5_12_2",
    u"EGK5_13",
    u"EGK6_11_2",
    u"EGK6_12_1",
    u"EGK6_12_2",
    u"EGK6_13",
    u"EWK1_11_2",
    u"EWK1_12_1",
    u"EWK1_12_2",
    u"EWK1_13",
    u"EWK2_11_2",
    u"EWK2_12_1",
    u"EWK2_12_2",
    u"EWK2_13",
    u"EALK1",
    u"EALK2",
    u"EALK3",
    u"EAGK4",
    u"EBLL",
    u"CBBLL",
    u"LLKqu",
    u"LLKqup",
    u"LLkqumax",
    u"Lbest",
    u"Ldurch",
    u"LGKqua",
    u"LGKp",
    u"Label1",
    u"LGKqub",
    u"Lgrbest",
    u"Lgrdurch",
    u"Lpr",
    u"Lprp",
    u"Lprq",
    u"Lprbe",
    u"Lprdurch",
    u"Lprdurch2",
    u"LBLL",
    u"Ldurchschnitt",
    u"Ldurchschnittp",
    u"Laabg",
    u"LAGK4",
    u"NautoNachfrage",
    u"NautoEin",
    u"NautoAus",
    u"BFalschein",
    u"BFalschaus",
};

namespace detail {

// Whether `name` is prefix + n + suffix, n written in decimal (n < 10).
constexpr bool isComposed(std::u16string_view name, std::u16string_view prefix, int n, std::u16string_view suffix)
{
    if (n < 0)
        return name.size() == prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
    return name.size() == prefix.size() + 1 + suffix.size() && name.starts_with(prefix)
        && name[prefix.size()] == char16_t(u'0' + n) && name.ends_with(suffix);
}

// The handle of a composed name; a name that is not in the table does not
// compile (in a constant expression) or throws.
constexpr FieldHandle find(std::u16string_view prefix, int n = -1, std::u16string_view suffix = {})
{
    for (size_t i = 0; i < kFieldNames.size(); ++i)
        if (isComposed(kFieldNames[i], prefix, n, suffix))
            return FieldHandle{uint16_t(i)};
    throw std::out_of_range("no such field");
}

template <size_t Count>
constexpr std::array<FieldHandle, Count> numbered(std::u16string_view prefix, std::u16string_view suffix = {})
{
    std::array<FieldHandle, Count> out{};
    for (size_t n = 1; n <= Count; ++n)
        out[n - 1] = find(prefix, int(n), suffix);
    return out;
}

} // namespace detail

// The handles of the names the rules compose. Numbers n and semesters s start
// at 1 as in the names; row r counts the course rows ELK1 .. EWK2 from 0.
namespace field {

inline constexpr FieldHandle EADD = detail::find(u"EADD");
inline constexpr FieldHandle EKN = detail::find(u"EKN");
inline constexpr FieldHandle EAGK4 = detail::find(u"EAGK4");
inline constexpr FieldHandle EBLL = detail::find(u"EBLL");
inline constexpr FieldHandle CBBLL = detail::find(u"CBBLL");
inline constexpr FieldHandle LLKqu = detail::find(u"LLKqu");
inline constexpr FieldHandle LLKqup = detail::find(u"LLKqup");
inline constexpr FieldHandle LLkqumax = detail::find(u"LLkqumax");
inline constexpr FieldHandle Lbest = detail::find(u"Lbest");
inline constexpr FieldHandle Ldurch = detail::find(u"Ldurch");
inline constexpr FieldHandle LGKqua = detail::find(u"LGKqua");
inline constexpr FieldHandle LGKp = detail::find(u"LGKp");
inline constexpr FieldHandle Label1 = detail::find(u"Label1");
inline constexpr FieldHandle LGKqub = detail::find(u"LGKqub");
inline constexpr FieldHandle Lgrbest = detail::find(u"Lgrbest");
inline constexpr FieldHandle Lgrdurch = detail::find(u"Lgrdurch");
inline constexpr FieldHandle Lpr = detail::find(u"Lpr");
inline constexpr FieldHandle Lprp = detail::find(u"Lprp");
inline constexpr FieldHandle Lprq = detail::find(u"Lprq");
inline constexpr FieldHandle Lprbe = detail::find(u"Lprbe");
inline constexpr FieldHandle Lprdurch = detail::find(u"Lprdurch");
inline constexpr FieldHandle Lprdurch2 = detail::find(u"Lprdurch2");
inline constexpr FieldHandle LBLL = detail::find(u"LBLL");
inline constexpr FieldHandle Ldurchschnitt = detail::find(u"Ldurchschnitt");
inline constexpr FieldHandle Ldurchschnittp = detail::find(u"Ldurchschnittp");
inline constexpr FieldHandle Laabg = detail::find(u"Laabg");
inline constexpr FieldHandle LAGK4 = detail::find(u"LAGK4");
inline constexpr FieldHandle NautoNachfrage = detail::find(u"NautoNachfrage");
inline constexpr FieldHandle NautoEin = detail::find(u"NautoEin");
inline constexpr FieldHandle NautoAus = detail::find(u"NautoAus");
inline constexpr FieldHandle BFalschein = detail::find(u"BFalschein");
inline constexpr FieldHandle BFalschaus = detail::find(u"BFalschaus");

// The 44 point cells lie in one block, rows in order, semesters in order.
inline constexpr FieldHandle kFirstCell = detail::find(u"ELK", 1, u"_11_2");
inline constexpr int kCourseRows = 11;
constexpr FieldHandle cell(int row, int semester)
{
    return FieldHandle{uint16_t(kFirstCell.index + 4 * row + (semester - 1))};
}

// The handles of a numbered name in order: LLKN(n) is the handle of
// "LLK" + n + "N", and the table iterates like the array it is.
template <size_t Count> struct Numbered : std::array<FieldHandle, Count> {
    constexpr FieldHandle operator()(int n) const { return (*this)[size_t(n - 1)]; }
};
// A numbered course row that also names its point cells: EGK(n) is "EGK" + n,
// EGK(n, s) its cell of semester s.
template <size_t Count> struct NumberedRow : Numbered<Count> {
    int firstRow = 0;
    using Numbered<Count>::operator();
    constexpr FieldHandle operator()(int n, int semester) const { return cell(firstRow + n - 1, semester); }
};

inline constexpr Numbered<3> LLKN{detail::numbered<3>(u"LLK", u"N")};
inline constexpr Numbered<3> ELKN{detail::numbered<3>(u"ELK", u"N")};
inline constexpr Numbered<3> LLK{detail::numbered<3>(u"LLK")};
inline constexpr Numbered<3> LALK{detail::numbered<3>(u"LALK")};
inline constexpr Numbered<3> RBLK{detail::numbered<3>(u"RBLK")};
inline constexpr Numbered<3> EALK{detail::numbered<3>(u"EALK")};
inline constexpr Numbered<6> RBGK{detail::numbered<6>(u"RBGK")};
// Row r of ELK1 .. ELK3 is n - 1, of EGK1 .. EGK6 n + 2, of EWK1, EWK2 n + 8.
inline constexpr NumberedRow<6> EGK{{detail::numbered<6>(u"EGK")}, 3};
inline constexpr NumberedRow<2> EWK{{detail::numbered<2>(u"EWK")}, 9};
constexpr FieldHandle ELK(int n, int semester)
{
    return cell(n - 1, semester);
}

} // namespace field

namespace detail {

// The block arithmetic of the cells agrees with their names.
constexpr bool cellsInOrder()
{
    constexpr std::u16string_view rows[] = {
        u"ELK1", u"ELK2", u"ELK3", u"EGK1", u"EGK2", u"EGK3", u"EGK4", u"EGK5", u"EGK6", u"EWK1", u"EWK2"};
    constexpr std::u16string_view semesters[] = {u"_11_2", u"_12_1", u"_12_2", u"_13"};
    for (int r = 0; r < field::kCourseRows; ++r)
        for (int s = 1; s <= 4; ++s)
            if (!(find(rows[r], -1, semesters[s - 1]) == field::cell(r, s)))
                return false;
    return true;
}
static_assert(cellsInOrder());
static_assert(field::EGK(4, 2) == find(u"EGK4_12_1"));
static_assert(field::EWK(2, 4) == find(u"EWK2_13"));

} // namespace detail

} // namespace zensoria::mss840
