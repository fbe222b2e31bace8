#include "purchases/saldo_acquisto.h"

#include "posting/differenza_documento.h"

#include "purchases/riga_acquisto.h"

namespace velmo::purchases {

using vb::Currency;

namespace {
Currency importo(const QString& testo) {
    bool valido = false;
    const double v = numeroDigitato(testo, &valido);
    return valido ? Currency::fromDouble(v) : Currency();
}
} // namespace

SaldoAcquisto calcolaSaldo(const TabelleAcquisto& t, Currency dare, Currency avere, const PiedeReso& piede) {
    const bool nota = t.programma.trimmed().toUpper() == QLatin1String("FO_NOTE");
    SaldoAcquisto s;
    s.differenza = nota ? avere - dare : dare - avere;
    const Currency verso = avere - dare;
    s.rosso = verso < Currency();
    s.didascalia = verso > Currency()   ? QStringLiteral("Differenza a Ns credito")
                   : verso < Currency() ? QStringLiteral("Differenza a Ns debito")
                                        : QStringLiteral("Differenza");
    // A return outside the supplier-return menu reads its document; a supplier return or credit
    // note is its movements' difference, Avere less Dare, captioned by its sign.
    if (t.tipo.trimmed().toUpper() == QLatin1String("BF") && !nota) {
        s.differenza = importo(piede.txtPtotale) + importo(piede.txtspetra) + importo(piede.txtspeimp) +
                       importo(piede.txtspeese) - avere;
        s.didascalia = QStringLiteral("Differenza ESCLUSA IVA SU SPESE");
    } else if (s.differenza.isZero()) {
        s.didascalia = QStringLiteral("Differenza");
    }
    s.totale = dare;
    s.partitaChiusa = dare == avere;
    return s;
}

void AGGIORNApartita(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const SaldoAcquisto& s) {
    const QString tab = tabellaTestataAcquisto(t.testata);
    // Closed exactly when the purchase owes nothing, as its payment page takes it.
    const QString stato = posting::statoDovuto(db, {tab, operazione, t.tipo})
                              .value_or(s.partitaChiusa ? QStringLiteral("C") : QStringLiteral("A"));
    db::Transaction tr(db);
    db.execute(QStringLiteral("UPDATE %1 SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab),
               {stato, operazione, t.tipo});
    // The row the entry wrote on the supplier is the open item the card lists and a payment
    // settles: it took the header's state as it stood when posted (a delivery note completed on
    // its foot was still "closed", nothing being due on it), so it follows the header here; but a
    // Ri.Ba or bill term closing a load that still owes leaves it to the load's payments.
    if (stato != QLatin1String("C") || !posting::chiusaDalTermine(db, {tab, operazione, t.tipo}))
        db.execute(QStringLiteral("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = (SELECT rowid FROM vlm_01m WHERE "
                                  "OPERMOMA = ? AND TIPOMOMA = ? AND TCLIFOR = 'F' AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                                  "IFNULL(IMPORTODOC, 0) <> 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) ORDER BY OPERAZIONE, "
                                  "NUMRIGA LIMIT 1)"),
                   {stato, operazione, t.tipo});
    tr.commit();
}

} // namespace velmo::purchases
