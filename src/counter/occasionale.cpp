/*
 * Saves the customer typed during a generic sale and moves STATOvendita through its steps.
 * F4salvaOccasionale is the gate, SALVAclienteoccasionale records the sale through
 * TRASFORMAvendita and issues the receipt, and dopoF4pulsante then takes the state from
 * "FINERISCEGENERICO" to "XXXO".
 */
#include "counter/occasionale.h"

namespace velmo::counter {

using posting::VenditaAperta;

bool F4salvaOccasionale(bool CMDF4abilitato, int paginaAnagrafica, bool operazioneAperta, const QString& STATOvendita) {
    return CMDF4abilitato && paginaAnagrafica == 0 && operazioneAperta &&
           STATOvendita == QLatin1String("INSERISCEGENERICO");
}

EsitoOccasionale SALVAclienteoccasionale(db::Database& db, const VenditaAperta& v, const QString& CLIENTEscelto,
                                         const QList<int>& righeLista, qint32 operazioneContabile, DatiCliente& cliente,
                                         posting::ArrayContabili& salvati, int bancomat,
                                         const std::function<void()>& EMETTEscontrino, QString& STATOvendita,
                                         QString& AZIONEinattesa) {
    EsitoOccasionale r;
    // Copied first because cliente is passed on as a modifiable object; the message built below
    // needs the name as it was typed.
    const QString nome = cliente.Txtdescriz;
    const EsitoTrasforma t = TRASFORMAvendita(db, v, QStringLiteral("OPERAZIONESOSPESA"), righeLista, CLIENTEscelto,
                                              operazioneContabile, cliente, salvati, bancomat);
    if (!t.eseguito)
        return r;
    r.eseguito = true;
    r.TXTNUOCLI = QStringLiteral("Nuovo cliente ") + CLIENTEscelto + QLatin1Char('\n') + nome;
    AZIONEinattesa.clear();
    EMETTEscontrino();
    // Set after EMETTEscontrino has returned, so this value stands whatever the callback left in
    // STATOvendita; dopoF4pulsante looks for exactly this string.
    STATOvendita = QStringLiteral("FINERISCEGENERICO");
    const QVariant totale = db.scalar(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                      {v.operazione, v.TI_PO});
    r.TXTTOTOPE = vb::Format(vb::Currency::fromVariant(totale), QStringLiteral("0.00"));
    return r;
}

bool dopoF4pulsante(QString& STATOvendita) {
    if (STATOvendita != QLatin1String("FINERISCEGENERICO"))
        return false;
    STATOvendita = QStringLiteral("XXXO");
    return true;
}

} // namespace velmo::counter
