#include "storage/Datei.h"

#include "sheet/Notenblatt.h"

namespace zensoria {

// Placeholder bodies until storage is built.
void Pspeichern(Notenblatt &) {}
void PLaden(Notenblatt &) {}
void pHTMLAusgabe(Notenblatt &, const QString &) {}
void pHTMLschreiben(Notenblatt &, const QString &) {}

} // namespace zensoria
