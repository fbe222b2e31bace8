/*
 * Records purchases and sales of used copies and keeps three things in step: the sale's rows, the
 * copy's incoming row in vlm_01c and the cash entry in vlm_01m. Purchase and sale both go through
 * SCRIVEriga, told apart by key and movement type. A sale with a picked copy then marks that
 * copy's incoming row as sold, and taking the sale row out undoes the mark. TQUA holds what a copy
 * counts as now, while TIPOUSATOINGR keeps how it came in; the undo and the cash total both rely
 * on that difference.
 */
#include "posting/usato.h"
#include "posting/prima_della_riga.h"
#include "posting/vendita_interno.h"

#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/registrazione.h"
#include "posting/scrittura_riga.h"
#include "platform/context.h"

namespace velmo::posting {

using vb::Currency;

namespace {

// The second button, No, is the default, and any answer other than Yes counts as No, so a sale
// goes on only after an explicit Yes.
bool domandaSiNo(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

// A consignment copy sold leaves the consignment counters of its operation at the value it
// entered them with and joins the purchase counters at the same value (`segno` -1: back).
void spostaContatori(db::Database& db, const db::Recordset& rs, Currency quantita, const QString& TI_PO, int segno) {
    Currency s1 = rs[QStringLiteral("SCO1")].cur(), s2 = rs[QStringLiteral("SCO2")].cur(),
             s3 = rs[QStringLiteral("SCO3")].cur(), s4 = rs[QStringLiteral("SCO4")].cur();
    // The value comes from the incoming row's own price and discounts, so what the copy is sold
    // for does not enter the counters.
    const Currency lordo = rs[QStringLiteral("PREZZO")].cur();
    const Currency netto = lordo.isZero() ? Currency()
                                          : posting::SCORPORAprezzo(lordo, s1, s2, s3, s4, {}, false,
                                                                    rs[QStringLiteral("CODIVA")].str(), {},
                                                                    QStringLiteral("VF"), false, false);
    const Currency s = Currency::fromInt(segno);
    // The sign goes into the amounts, so one statement serves both directions. With a net of 7.50,
    // quantity 2 and `segno` -1, pezzi is -2 and valore -15.00: subtracting them gives 2 and 15.00
    // back to the consignment counters, and adding them takes the same from the purchase counters.
    const Currency pezzi = quantita * s;
    const Currency valore = posting::calcolo::prodotto(netto, quantita).round(2) * s;
    db.execute(QStringLiteral("UPDATE vlm_01t SET ARTICDU = ARTICDU - ?, TOTALEDU = TOTALEDU - ?, "
                              "ARTICAU = ARTICAU + ?, TOTALEAU = TOTALEAU + ? WHERE OPERAZIONE = ? AND TIPO = ?"),
               {pezzi.toVariant(), valore.toVariant(), pezzi.toVariant(), valore.toVariant(),
                rs[QStringLiteral("OPERAZIONE")].value(), TI_PO});
}

} // namespace

BarraTasti IMPOSTAtastiusato() {
    BarraTasti b;
    // Keys 1 to 11 are blanked first, so those not named below show no caption.
    for (int i = 1; i <= 11; ++i)
        b[i] = {QString(), false, false};
    b[2] = {QStringLiteral("F&2 Acquisto usato"), true};
    b[3] = {QStringLiteral("F&3 Visualizza conto vendita"), true};
    b[9] = {QStringLiteral("F&9 Consegna usato"), true};
    return b;
}

bool contaAcquistoUsato(const VenditaAperta& v, const QString& tqua) {
    return tqua.trimmed().toUpper() == QLatin1String("AU") && v.PRO_GRAMMAMMA == QLatin1String("VENDITE_V");
}

void REGISTRAacquistousato(db::Database& db, const VenditaAperta& v) {
    const QString descrizione = descrizioneAcquistoUsato();
    ArrayContabili nessuna;
    // The entry as it stands goes, its amounts out of the balances.
    db::Recordset vecchie = db.openRecordset(
        QStringLiteral("SELECT DISTINCT OPERAZIONE FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND DESCRIZIONE = ? "
                       "AND TIPORIGA = 'P'"),
        {v.operazione, v.TI_PO, descrizione});
    // The numbers are collected before anything is removed, because the loop below deletes from
    // the table this recordset reads.
    QList<qint32> numeri;
    for (; !vecchie.EOF_(); vecchie.MoveNext())
        numeri << static_cast<qint32>(vecchie[QStringLiteral("OPERAZIONE")].toLong());
    for (qint32 n : numeri) {
        db::Recordset coge = db.openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA"), {n});
        Registrazione r = interno::registrazioneVendita(v, QStringLiteral("PAG"), n, false, 0);
        // With soloStorno set and empty arrays, the call only reverses the lines held in `coge`.
        // The DELETE must come after it, since those lines are what it works from.
        r.soloStorno = true;
        ArrayContabili vuoti;
        REGISTRAcontabile(r, vuoti, nessuna, coge);
        db.execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ?"),
                   {n, v.operazione, v.TI_PO});
    }
    // The copies bought here and paid from the drawer: not those taken on consignment, which
    // are settled with their owner.
    Currency importo;
    // A consignment copy that was sold has TQUA "AU" but still TIPOUSATOINGR "DU", so the second
    // condition is what keeps it out of the cash. A row with a null TIPOUSATOINGR counts as
    // bought.
    db::Recordset righe = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(TQUA) = 'AU' AND "
                       "UPPER(COALESCE(TIPOUSATOINGR, 'AU')) = 'AU'"),
        {v.operazione, v.TI_PO});
    // Each row is rounded before it is added: two rows of 1.234 give 1.23 + 1.23 = 2.46, not 2.47.
    for (; !righe.EOF_(); righe.MoveNext())
        importo += calcolo::prodotto(interno::nettoRiga(righe, v.SCODEoperazione), righe[QStringLiteral("QUA")].cur()).round(2);
    // The old entry is already gone here, so a zero total leaves the operation with no purchase
    // entry.
    if (importo.isZero())
        return;
    // The entry takes a positive value and carries the direction apart: a total of -12.00 becomes
    // valore 12.00 with the last argument of righePagamento true.
    const bool avanti = importo > Currency();
    const Currency valore = avanti ? importo : Currency() - importo;
    ArrayContabili a;
    righePagamento(a, ctx().CONTOacquisti, QStringLiteral("O"), ctx().CONTOcassa, valore, !avanti);
    for (int k = 3; k <= ULTIMO_SLOT; ++k) {
        a.tipo[k] = QStringLiteral("C");
        a.sezione[k] = QStringLiteral("A");
    }
    // Opened after the deletion, so it holds the operation's other entries but not the lines just
    // removed.
    db::Recordset coge = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
        {v.operazione, v.TI_PO});
    Registrazione r = interno::registrazioneVendita(v, QStringLiteral("PAG"), 0, true, 0);
    r.dataIns = ctx().DATAlavoro;
    // The query at the top finds the entry by this text; if the two differed, the next posting
    // would add a second entry instead of replacing this one.
    r.descrizione = descrizione;
    r.righe.datains[1] = ctx().DATAlavoro;
    r.righe.datains[2] = ctx().DATAlavoro;
    REGISTRAcontabile(r, a, nessuna, coge);
}

EsitoRiga ACQUISTAusato(db::Database& db, const VenditaAperta& v, RigaBanco& riga, Currency SCONTOusatoacquisto,
                        int& ULTIMAriga, TotaliBanco& totali) {
    // `riga` is the caller's, so its first discount stays replaced even if the row is then not
    // written.
    riga.sconto1 = SCONTOusatoacquisto;
    // The step runs in the row writer: nothing is asked here first.
    return SCRIVEriga(db, v, riga, QStringLiteral("F2"), QStringLiteral("AU"), {}, 0, ULTIMAriga, totali);
}

bool venditaUsatoConsentita(qint32 progressivo) {
    return progressivo != 0 ||
           domandaSiNo(QStringLiteral("ATTENZIONE: Non è stata selezionata l'operazione relativa alla vendita dell'usato. ") +
                       QStringLiteral("\r\n\r\n") +
                       QStringLiteral("IMPOSSIBILE DETERMINARE A QUALE CLIENTE ATTRIBUIRE LA VENDITA. ") +
                       QStringLiteral("\r\n\r\n") + QStringLiteral(" VUOI FORZARE ?? "));
}

EsitoRiga VENDEusato(db::Database& db, const VenditaAperta& v, RigaBanco& riga, Currency SCONTOusatovendita,
                     bool AVVISOprezzozero, int& ULTIMAriga, TotaliBanco& totali) {
    riga.sconto1 = SCONTOusatovendita;
    EsitoRiga e;
    // Before the used copy's own questions; the row writer asks the rules again of the same row.
    CifreRiga cifre;
    // Fills `cifre`, whose price and quantity serve the price-0 question and the update of the
    // copy.
    if (!primaDellaRiga(riga, QStringLiteral("F9"), Completamento::nuova, &cifre)) {
        e.esito = QStringLiteral("REGOLA");
        return e;
    }
    if (cifre.prezzo.isZero() && AVVISOprezzozero &&
        !domandaSiNo(QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?")))
        return e;
    const qint32 progressivo = static_cast<qint32>(riga.USATOselezionato.toDouble());
    if (!venditaUsatoConsentita(progressivo))
        return e;
    // The sale row and the copy marked sold go together: a failure in either leaves neither.
    const TotaliBanco totaliPrima = totali;
    const int ultimaPrima = ULTIMAriga;
    try {
        // Declared inside the try, so on an exception it is destroyed uncommitted before the catch
        // body runs.
        db::Transaction t(db);
        // The price-0 question has been asked already: the row writer does not ask it again.
        e = SCRIVEriga(db, v, riga, QStringLiteral("F9"), QStringLiteral("VU"), {}, progressivo, ULTIMAriga, totali);
        // A forced sale has `progressivo` 0 and so no incoming row to mark.
        if (e.scritta && progressivo != 0)
            AGGIORNAprogressivousato(db, riga.TXTCODART, progressivo, v.operazione, v.TI_PO, cifre.quantita,
                                     cifre.prezzo);
        t.commit();
    } catch (const JetError& err) {
        // The running totals and the last row number live in memory, out of the transaction's
        // reach, so they are put back by hand.
        totali = totaliPrima;
        ULTIMAriga = ultimaPrima;
        rigaNonRegistrata(err);
        return EsitoRiga{};
    }
    // The earlier returns skip this line, so after a refusal, a No or a failed write the picked
    // copy is still selected.
    riga.USATOselezionato = {};
    return e;
}

bool AGGIORNAprogressivousato(db::Database& db, const QString& codice, qint32 progressivo, qint64 operazioneVendita,
                              const QString& TI_PO, Currency quantita, Currency prezzo) {
    Q_UNUSED(prezzo);
    db::Transaction t(db);
    // The copy through the index of used copies by number (its condition named): not every row of
    // the article.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE CODICE = ? AND PROGUSATO = ? AND PROGUSATO IS NOT NULL AND "
                       "(TESTUSATOCONS = 'N' OR TESTUSATOCONS = '' OR TESTUSATOCONS IS NULL) AND (TIPOUSATOINGR = 'AU' OR "
                       "TIPOUSATOINGR = 'DU')"),
        {codice, progressivo});
    if (rs.EOF_()) {
        MsgBox(QStringLiteral("ANOMALIA NEL PROGRESSIVO USATO: ARTICOLO NON TROVATO."));
        return false;
    }
    const QString tqua = rs[QStringLiteral("TQUA")].str();
    if (tqua != QLatin1String("AU") && tqua != QLatin1String("DU"))
        return false;
    // Read before the edit turns TQUA into "AU", because the counters are moved after the update
    // and still need to know.
    const bool deposito = tqua == QLatin1String("DU");
    rs.Edit();
    if (deposito)
        rs.set(QStringLiteral("TQUA"), QStringLiteral("AU"));
    rs.set(QStringLiteral("TESTUSATOCONS"), QStringLiteral("S"));
    rs.set(QStringLiteral("OPEUSATOCONS"), operazioneVendita);
    rs.Update();
    if (deposito)
        spostaContatori(db, rs, quantita, TI_PO, 1);
    t.commit();
    return true;
}

void RIPRISTINAprogressivousato(db::Database& db, const QString& codice, qint32 progressivo, qint64 operazioneVendita,
                                const QString& TI_PO, Currency quantita) {
    db::Transaction t(db);
    // Matching OPEUSATOCONS as well means that only the sale that marked the copy can free it.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE CODICE = ? AND PROGUSATO = ? AND PROGUSATO IS NOT NULL AND "
                       "TESTUSATOCONS = 'S' AND OPEUSATOCONS = ? AND (TIPOUSATOINGR = 'AU' OR TIPOUSATOINGR = 'DU')"),
        {codice, progressivo, operazioneVendita});
    if (rs.EOF_())
        return;
    // TQUA cannot tell here, since the sale turned it into "AU"; TIPOUSATOINGR still says how the
    // copy came in.
    const bool deposito = rs[QStringLiteral("TIPOUSATOINGR")].str() == QLatin1String("DU");
    rs.Edit();
    if (deposito)
        rs.set(QStringLiteral("TQUA"), QStringLiteral("DU"));
    // "N" is one of the values AGGIORNAprogressivousato accepts as unsold, so the copy can be sold
    // again.
    rs.set(QStringLiteral("TESTUSATOCONS"), QStringLiteral("N"));
    rs.set(QStringLiteral("OPEUSATOCONS"), 0);
    rs.Update();
    // `quantita` must be the quantity the sale moved, or the counters do not return to where they
    // were.
    if (deposito)
        spostaContatori(db, rs, quantita, TI_PO, -1);
    t.commit();
}

} // namespace velmo::posting
