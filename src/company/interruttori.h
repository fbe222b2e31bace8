#pragma once
// The two- and three-way options of the company record ("Parametri" and "Altri dati (2)"):
// for each, its field, its option buttons with their values, the option shown for Null, how
// a stored value selects an option and what the save writes.
#include "platform/db.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace velmo::company {

struct Opzione {
    const char* nome;     // object name of the option button
    const char* caption;
    QVariant valore;      // value stored for it
};

enum class Lettura {
    Esatta,        // the option whose value equals the field (texts by case, numbers as numbers)
    MaiuscoloS,    // "S" in any case selects the first option, anything else the second
    Uno,           // "1" (text or number) the first, anything else the second
    FalsoSecondo,  // False the second, anything else the first
    GPrimo,        // "G" the first, anything else the second
    MaiuscoloD,    // "D" in any case the first, anything else the second
};

struct Interruttore {
    const char* campo;
    bool parametri;        // in vlm_dittpara rather than vlm_ditt
    const char* cornice;   // caption of the frame
    std::vector<Opzione> opzioni;
    int seNull;            // option shown for a Null field
    Lettura lettura = Lettura::Esatta;
    // The save writes the value of option `provata` when it is selected, `altro` otherwise;
    // -1: the value of the selected option, nothing when none is selected.
    int provata = 0;
    QVariant altro;
};

// The operating switches (tab "Parametri") and the further options (tab "Altri dati (2)").
const std::vector<Interruttore>& interruttoriParametri();
const std::vector<Interruttore>& interruttoriAltriDati();

// The option a stored value selects; -1 for none.
int opzioneMostrata(const Interruttore& i, const db::FieldValue& v);
// What the save writes with option `selezionata` (-1: none) selected; nullopt: nothing.
std::optional<QVariant> valoreSalvato(const Interruttore& i, int selezionata);

} // namespace velmo::company
