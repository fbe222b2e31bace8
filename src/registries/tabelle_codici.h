#pragma once
// Helpers of the coded lists (vlm_alt) that the registry windows use: the registry combo
// check, the carrier combo loader and the automatic code of a new list entry.
#include <QString>

class QWidget;

namespace velmo::registries {

// The canonical entry "DESCRIZIONE --(COD)" of the record whose code stands in `testo`
// (inside the marker, or the whole text), looked up by field kind ("CLIENT", "FORNIT",
// "CODZONA", ... upper-cased in place) and, for the coded lists, the list kind `tip`.
// Empty when the kind or the text is empty or no record has the code; an unlisted kind gives
// the code unchecked. A coded-list kind without a list kind looks in the list the kind names
// ("CODIVA" in "CI", "CODZONA" in "CZ" ...).
QString CONTROLLAcombobox(QString& tipoCampo, const QString& testo, const QString& tip);

// Adds the carriers (vlm_alt "CV", by description) to the combo `vettore` of the customer or
// supplier window ("FRMCLIENTI", "FRMFORNITORI", any case), after "NESSUN VETTORE" when the
// combo is still empty. Nothing when there are no carriers.
void CARICAvettore(QWidget& finestra, const QString& nome);

// The first free automatic code of a list kind: "001", "002" ... "099", "100" ... "999";
// empty when all of them are taken (a code has at most three characters).
QString ASSEGNAAUTOcodiceALT(const QString& tip);

// Where the code `cod` of the list kind `tip` (vlm_alt) is in use: "clienti (2), articoli (1)",
// each place with the number of its records that hold the code; empty when nothing holds it
// (or for a kind no record refers to).
QString USIcodice(const QString& tip, const QString& cod);

} // namespace velmo::registries
