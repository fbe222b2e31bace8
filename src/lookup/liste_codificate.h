#pragma once
// The combos of coded lists (vlm_alt) of the document windows.
#include <QString>

class QComboBox;

namespace velmo::lookup {

// Fills `combo` with the "none" entry, "Aggiorna lista " and one entry per row of vlm_alt of
// `tipo` ordered by description ("<des> --(<code>)"); the kind "TR" has three fixed entries
// instead and "CD" offers the free destination after "Aggiorna lista ". The typed text stays.
void caricaListaCodificata(QComboBox& combo, const QString& tipo, const QString& voceNessuna);

// The "none" entry of each kind of coded list ("Nessun pagamento" for "PA" ...); "" for a kind
// without one.
QString voceNessuna(const QString& tipo);

} // namespace velmo::lookup
