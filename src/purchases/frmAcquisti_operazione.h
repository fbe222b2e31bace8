#pragma once
// What the purchase window keeps of its open operation beyond the shell's state: the accounting
// entry as posted, the running figures of the rows, the row counter and the article in hand.
#include "platform/vb.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"

#include <QString>

namespace velmo::purchases {

struct OperazioneAperta {
    ContabilitaAcquisto contabilita;
    TotaliAcquisto totali;
    int NUMEROriga = 0;
    bool OPERAZIONEmodificabile = true;
    bool DOCUMENTOvalido = false;
    QString CONAIcodiceiva;
    vb::Currency CONAIpercentuale;
    // The article in hand (loaded into the entry panel or of the chosen line).
    QString TIPOarticolo;
    bool ARTICOLOdescrizioni = false;
    bool ARTICOLOconai = false;
    bool ULTIMOacquisto = false;   // a last purchase of it is known
    bool TOTALIfornitore = false;  // bought and returned totals with this supplier exist
    // A lot found in the archive: the row carries its own description, not the text shown.
    bool LOTTOtrovato = false;
    QString DESCRIZIONElotto;
    QString Txtum;
    QString txtfor, Txtedi;        // its usual supplier and producer
    QString TXTultPREACQ;          // its last purchase price
    QString TXTPESOART;            // its weight
    vb::Currency SCONTOfornitore;
    bool FILEresoabilitato = false;
};

} // namespace velmo::purchases
