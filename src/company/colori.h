#pragma once
// The company's colour scheme: the thirteen buttons of the tab "Logo e colori", the working
// values they show and set, the fields that store them and the standard values.
#include "platform/context.h"

#include <QString>

#include <vector>

namespace velmo::company {

struct Colore {
    int indice;                 // button of the array COLOREvoci
    const char* etichetta;
    qint32 Context::*globale;   // working value; nullptr for button 5 (the reset)
    const char* campo;          // field of vlm_ditt
};

// Buttons 0..12 in order (5 is the reset, "Assegnare colori standard").
const std::vector<Colore>& coloriAzienda();

// The reset of button 5: the standard scheme into the working context; print captions and
// data black.
void ASSEGNAcoloristandard();

} // namespace velmo::company
