#pragma once
// Print layouts: the catalogue of layout entries per kind of document, the company defaults
// shown preselected in the printer chooser, and the entries of the print parameters window.
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace velmo::printing {

// "caption --(CODE)", the form of every layout entry.
QString voceModulo(const QString& caption, const QString& code);
// The code of a layout entry (between " --(" and ")", upper case, at most 14 characters);
// empty for a text without the marker.
QString codiceModulo(const QString& entry);

// The entries that CARICAmoduli adds to one combo.
struct ComboModuli {
    QString combo;       // objectName of the combo
    QStringList voci;
    QString testo;       // text the combo is given before its entries (empty: none)
};
// The combos a caller code and document kind fill (both compared in capitals), in order;
// the label types of the parameters window come from the archive and are not listed here.
std::vector<ComboModuli> vociModuli(const QString& caller, const QString& kind);
// Adds the entries to the combos of `window` (found by name); it never empties a combo.
// With "PARAMETRI" it also fills the label types (CARICA_etichette).
void CARICAmoduli(const QString& caller, const QString& kind, QWidget& window);

// The company defaults the chooser shows preselected: the stored value (a layout code, or one
// of the words older archives hold) turned into its entry; empty when the value is unknown.
enum class Preselezione { Fattura, Ricevuta, RicevutaCarico, RicevutaPrenotazioni, Ordini };
QString vocePreselezionata(Preselezione kind, const QString& stored);

// The label types of the coded list (kind "FE") for the parameters window's combo ETIChetta;
// any window name other than "FRMPARAMETRI" adds nothing.
void CARICA_etichette(const QString& formName, QWidget& window);

} // namespace velmo::printing
