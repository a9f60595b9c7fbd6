// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/storage/Notendatensatz.h"

#include "base/qt/Cp1252.h"
#include "mss840/sheet/CombinationTable.h"
#include "mss840/sheet/DecimalText.h"
#include "mss840/sheet/Notenblatt.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840::record {

namespace {

QByteArrayView storedName(const Bytes &bytes, const Entry &e)
{
    return QByteArrayView(reinterpret_cast<const char *>(bytes.data()) + e.offset + 1, bytes[e.offset]);
}

QString decodeName(const Bytes &bytes, const Entry &e)
{
    return fromCp1252(storedName(bytes, e));
}

// The field of each entry, resolved once at compile time; a Choice entry
// names a group of buttons instead (handled by its prefix).
constexpr std::array<FieldHandle, kLayout.size()> buildHandles()
{
    std::array<FieldHandle, kLayout.size()> handles{};
    for (size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].slot != Slot::Choice)
            handles[i] = mss840::detail::find(kLayout[i].field, -1, kLayout[i].suffix);
    return handles;
}
constexpr auto kHandles = buildHandles();

FieldHandle handleOf(const Entry &e)
{
    return kHandles[size_t(&e - kLayout.data())];
}

bool sameName(const Bytes &bytes, const Entry &e, const std::array<uint8_t, kNameSize> &slot)
{
    const int length = bytes[e.offset];
    return slot[0] == length && std::equal(slot.begin() + 1, slot.begin() + 1 + length, bytes.begin() + e.offset + 1);
}

} // namespace

std::array<uint8_t, kNameSize> nameSlot(QStringView text)
{
    // Only the first kNameMax characters are encoded: the rest would be cut.
    std::array<uint8_t, kNameSize> slot{};
    slot[0] = uint8_t(toCp1252(text, reinterpret_cast<char *>(slot.data() + 1), kNameMax));
    return slot;
}

Bytes fromSheet(const Notenblatt &sheet)
{
    Bytes bytes{};
    for (const Entry &e : kLayout) {
        switch (e.slot) {
        case Slot::Name: {
            const auto slot = nameSlot(sheet.text(handleOf(e)));
            std::copy(slot.begin(), slot.end(), bytes.begin() + e.offset);
            break;
        }
        case Slot::Number:
            bytes[e.offset] = uint8_t(uint32_t(sheet.value(handleOf(e))) & 0xFFu);
            break;
        case Slot::Choice:
            bytes[e.offset] = uint8_t(sheet.checkedIn(e.field, e.buttons));
            break;
        }
    }
    return bytes;
}

QByteArray toByteArray(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), kSize);
}

bool isWellFormed(const Bytes &bytes)
{
    return std::all_of(kLayout.begin(), kLayout.end(),
        [&](const Entry &e) { return e.slot != Slot::Name || bytes[e.offset] <= kNameMax; });
}

void applyToSheet(Notenblatt &sheet, const Bytes &bytes, const QString &loadedFrom)
{
    pAuswahlZuruecksetzen(sheet);

    const auto each = [&](Phase phase, auto &&apply) {
        for (const Entry &e : kLayout)
            if (e.phase == phase)
                apply(e);
    };

    // A stored number outside 1..27 turns EKN into "1" by its rule, while the
    // combination in force is the stored number: no row of the table is
    // applied, and the names, points and choices come from the file alone.
    each(Phase::Combination, [&](const Entry &e) {
        sheet.setText(handleOf(e), decimalText(bytes[e.offset]));
        sheet.setKombinationsnummer(bytes[e.offset]);
    });
    pKombinationSetzen(sheet);

    // Record order within a block: the name (whose repeat rules carry it to
    // the other pages), then the four points, each write running Change.
    each(Phase::Course, [&](const Entry &e) {
        // A name the field holds already (the combination's own, mostly)
        // would change nothing: it is not decoded into a new string.
        if (e.slot == Slot::Name) {
            if (!equalsCp1252(sheet.text(handleOf(e)), storedName(bytes, e)))
                sheet.setText(handleOf(e), decodeName(bytes, e));
        } else {
            sheet.setText(handleOf(e), decimalText(bytes[e.offset]));
        }
    });

    // A value outside the group keeps what the combination may have fixed.
    each(Phase::Choice, [&](const Entry &e) {
        const int n = bytes[e.offset];
        if (n >= 1 && n <= e.buttons)
            sheet.setChecked(std::u16string_view(e.field) == u"RBLK" ? field::RBLK(n) : field::RBGK(n), true);
    });

    each(Phase::Examination, [&](const Entry &e) { sheet.setText(handleOf(e), decimalText(bytes[e.offset])); });

    // The record does not keep CBBLL. BLL points that come back are shown, and
    // CBBLL is checked with them, so that what the sheet shows also counts.
    constexpr FieldHandle bll = field::EBLL;
    if (sheet.text(bll) != u"0"_s) {
        sheet.setShown(bll, true);
        sheet.setChecked(field::CBBLL, true);
    } else {
        sheet.setShown(bll, false);
    }

    // Only 30 characters of the path fit. When they are exactly what the
    // record makes of the path just loaded from, that full path stays.
    each(Phase::Path, [&](const Entry &e) {
        if (sameName(bytes, e, nameSlot(loadedFrom)))
            sheet.setText(handleOf(e), loadedFrom);
        else
            sheet.setText(handleOf(e), decodeName(bytes, e));
    });
}

} // namespace zensoria::mss840::record
