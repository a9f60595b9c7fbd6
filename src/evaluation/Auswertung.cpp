#include "evaluation/Auswertung.h"

#include "sheet/Notenblatt.h"

namespace zensoria {

// Placeholder bodies until the evaluation is built.
void pErrechnen(Notenblatt &) {}
void pLKQualifikation(Notenblatt &) {}
void pPruefungsqualifikation(Notenblatt &) {}
void pGKQualifikation(Notenblatt &) {}
void pGKErgebnis(Notenblatt &) {}
void pGesamtergebnis(Notenblatt &) {}

} // namespace zensoria
