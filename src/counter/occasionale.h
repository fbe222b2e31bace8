#pragma once
// The occasional customer of a suspended sale: the person typed on the customer tab under the
// generic customer, recorded with the sale as a suspended operation on F4.
#include "counter/banco_fattura.h"

#include <QList>
#include <QString>

#include <functional>

namespace velmo::counter {

// Whether F4 saves the occasional customer (ESEGUEtastoF4 on the customer tab): only while the
// button is enabled, on the customer tab (page 0), with an operation open, in "INSERISCEGENERICO".
bool F4salvaOccasionale(bool CMDF4abilitato, int paginaAnagrafica, bool operazioneAperta, const QString& STATOvendita);

struct EsitoOccasionale {
    bool eseguito = false;   // false: nothing recorded (reported); the state is left as it was
    QString TXTNUOCLI;       // "Nuovo cliente " + code, a line break, the typed name
    QString TXTTOTOPE;       // the counter sale's TOTALEL afterwards, "0.00"
};

// SALVAclienteoccasionale: records the sale as a suspended operation of `CLIENTEscelto` with the
// typed data (TRASFORMAvendita "OPERAZIONESOSPESA"), empties AZIONEinattesa, issues the receipt
// (`EMETTEscontrino`: the window's own, so the next sale starts from zero as after any receipt)
// and sets STATOvendita to "FINERISCEGENERICO". A recording that fails leaves the state, the
// pending action and the typed data as they were, and issues no receipt. The pending events are
// the caller's to run, once the keyboard has a box again.
EsitoOccasionale SALVAclienteoccasionale(db::Database& db, const posting::VenditaAperta& v, const QString& CLIENTEscelto,
                                         const QList<int>& righeLista, qint32 operazioneContabile, DatiCliente& cliente,
                                         posting::ArrayContabili& salvati, int bancomat,
                                         const std::function<void()>& EMETTEscontrino, QString& STATOvendita,
                                         QString& AZIONEinattesa);

// After F4 from the button (CMDF4_Click): "FINERISCEGENERICO" becomes "XXXO" and the caller shows
// the article key bar and puts the focus on the article code (true); any other state: false.
bool dopoF4pulsante(QString& STATOvendita);

} // namespace velmo::counter
