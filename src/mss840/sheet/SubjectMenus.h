// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

namespace zensoria::mss840 {

class Notenblatt;

struct MenuItem {
    const char16_t *component;
    const char16_t *caption;
};

struct Menu {
    const char16_t *name;
    const char16_t *handler; // empty for PMnon
    std::span<const MenuItem> items;
};

// The eleven popup menus of the main window, in their fixed order.
std::span<const Menu> allMenus();
// nullptr for an unknown name.
const Menu *findMenu(const QString &name);

// The one pick operation behind every popup menu: writes the caption of item
// `item` of `menu` into the field `target` (through the sheet, so the field's
// rule runs only when the text really changes). Throws std::out_of_range for an
// unknown menu or item.
void pickMenuItem(Notenblatt &sheet, const QString &menu, int item, const QString &target);

// The ten pick handlers, one per menu with items.
void pPMLKFremdsprache(Notenblatt &sheet, int item, const QString &target);
void pPMLKGK(Notenblatt &sheet, int item, const QString &target);
void pPMNw(Notenblatt &sheet, int item, const QString &target);
void pPMKF(Notenblatt &sheet, int item, const QString &target);
void pPMR(Notenblatt &sheet, int item, const QString &target);
void pPMGKFS(Notenblatt &sheet, int item, const QString &target);
void pPMGKR(Notenblatt &sheet, int item, const QString &target);
void pPMFsNwInf(Notenblatt &sheet, int item, const QString &target);
void pPMFsNwInfKfPhi(Notenblatt &sheet, int item, const QString &target);
void pPMPunkte(Notenblatt &sheet, int item, const QString &target);

// Repeat rules: a Leistungskurs name to RBLKn, LLKn, LALKn; a Grundkurs name to RBGKn.
void ELKNChange(Notenblatt &sheet, int n);
void EGKChange(Notenblatt &sheet, int n);

} // namespace zensoria::mss840
