/*
 * Hands over booked copies: a delivered row is written, the booking is lowered by the same
 * quantity, and the booking row disappears once nothing is left on it. CONSEGNAprenotato runs the
 * whole as one transaction and calls SCALAprenotato inside it, after the delivered row exists. The
 * totals and the last row number belong to the caller and are put back when the write does not go
 * through. The price question is separate and changes only the entry row, so it has to come before
 * the delivery.
 */
#include "bookings/prenot_consegna.h"

#include "bookings/prenot_operazione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "posting/scrittura_intera.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"
#include "posting/vendita_interno.h"

#include <algorithm>

namespace velmo::bookings {

using vb::Currency;

bool PREZZOanagraficaConsegna(db::Database& db, const QString& codice, posting::RigaBanco& riga) {
    const QVariant prezzo = db.scalar(QStringLiteral("SELECT COALESCE(PREZZO, 0) FROM vlm_art WHERE CODICE = ?"), {codice});
    // An article gone from the catalogue has no price to offer.
    if (!prezzo.isValid())
        return false;
    const Currency anagrafica = Currency::fromVariant(prezzo);
    const Currency prenotazione = riga.prezzo;
    if (prenotazione == anagrafica)
        return false;
    const QString fp = ctx().FORMATOprezzo.isEmpty() ? QStringLiteral("0.00") : ctx().FORMATOprezzo;
    const QString d =
        QStringLiteral("ATTENZIONE PREZZO DI PRENOTAZIONE DIVERSO DA QUELLO MEMORIZZATO IN ANAGRAFICA.\r\n\r\n") +
        QStringLiteral("Prezzo al momento della prenotazione ") + vb::Format(prenotazione, fp) + QStringLiteral("\r\n") +
        QStringLiteral("Prezzo memorizzato in anagrafica articoli ") + vb::Format(anagrafica, fp) +
        QStringLiteral("\r\n\r\nSi vuole utilizzare il prezzo memorizzato in anagrafica articoli ?");
    // Any answer other than Yes keeps the booking price.
    if (MsgBox(d, dialogs::vbYesNo + dialogs::vbInformation) != dialogs::vbYes)
        return false;
    riga.prezzo = anagrafica;
    return true;
}

// Reverses part of a booking by using the row reversal with a smaller quantity, and returns what
// is left on it. Booked 5 and delivered 2 leaves 3 and the row stays; delivered 5 leaves 0 and the
// row goes. It opens no transaction, so the caller must hold one.
Currency SCALAprenotato(db::Database& db, const posting::VenditaAperta& v, int numrigPrenotazione,
                        const Currency& quantita, const QString& tipoArticolo, int rigaConsegnata) {
    posting::interno::Recordsets rs(db, v);
    rs.richiediRiga(numrigPrenotazione);
    db::Recordset& c = rs.corpo;
    const QString tastoPrenotazione = c[QStringLiteral("TIPOF")].str().toUpper();
    // The reversal is filled from the whole booking row; the quantity is then replaced by the
    // copies delivered, so that only those come off.
    posting::RigaStorno s = posting::stornoDellaRiga(rs.testata, c, &rs.iva, v.TI_PO, v.PRO_GRAMMAMMA, v.SCODEoperazione);
    s.tqua = s.tqua.toUpper();
    s.qua = quantita;
    s.tasto = tastoPrenotazione;
    // The copies delivered no longer wait for the supplier: as many as the booking ordered,
    // never more, and never on a line without supplier.
    const Currency ordinata = posting::quantitaOrdinata(c);
    s.quaOrdine = std::min(ordinata, quantita);
    // Only what the line still holds of them beyond the other bookings comes off, unasked.
    s.ordineChiesto = true;
    s.parte = c[QStringLiteral("CLIFOR")].str();
    s.tipoVariante = tipoArticolo;
    posting::STORNArecord::STORNAriga(s);
    // The row is requested again after the reversal before its ordered quantity is lowered. With 5
    // ordered and 2 delivered, 3 remain on order; with 1 ordered and 2 delivered, the minimum is 1
    // and nothing remains.
    if (!s.quaOrdine.isZero()) {
        rs.richiediRiga(numrigPrenotazione);
        posting::registraOrdinata(rs.corpo, ordinata - s.quaOrdine);
    }
    // Read back from the archive rather than computed, so the decision to delete rests on what the
    // reversal really left.
    const Currency rimasta = Currency::fromVariant(
        db.scalar(QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                  {v.operazione, v.TI_PO, numrigPrenotazione}));
    if (rimasta > Currency())
        return rimasta;
    // Date and state are taken before the row is deleted, because the delivered row inherits them.
    const QVariant dataPrenotazione = c[QStringLiteral("DATAP")].value();
    const QVariant statoPrenotazione = c[QStringLiteral("STATO")].value();
    // The deletion comes before the renumbering, so that the row number is free. If booking 3 was
    // delivered as row 8, row 3 goes and row 8 becomes 3.
    db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
               {v.operazione, v.TI_PO, numrigPrenotazione});
    if (rigaConsegnata > 0) {
        // The delivered row takes the booking's place: its row number, booking date and envelope
        // mark; the rows linked to it follow.
        db.execute(QStringLiteral("UPDATE vlm_01c SET NUMRIG = ?, DATAP = ?, STATO = ? "
                                  "WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                   {numrigPrenotazione, dataPrenotazione, statoPrenotazione, v.operazione, v.TI_PO, rigaConsegnata});
        // The link text is built from row number and article code, so it must be rewritten when
        // the number changes, or the linked rows would point to a number no longer in use.
        db.execute(QStringLiteral("UPDATE vlm_01c SET LEGATOA = ? WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(LEGATOA) = ?"),
                   {posting::testoLegame(numrigPrenotazione, s.codice), v.operazione, v.TI_PO,
                    posting::testoLegame(rigaConsegnata, s.codice).toUpper()});
    }
    return rimasta;
}

// Checks the row, the key and the quantity before writing anything. A result with `eseguita` false
// means nothing was delivered; `quantitaErrata` singles out the case where more was asked than
// booked.
EsitoConsegna CONSEGNAprenotato(db::Database& db, const posting::VenditaAperta& v, int numrigPrenotazione,
                                const QString& tasto, posting::RigaBanco& riga, int& ULTIMAriga,
                                posting::TotaliBanco& totali, bool usato) {
    EsitoConsegna e;
    const QString k = tasto.toUpper();
    db::Recordset p = db.openRecordset(
        QStringLiteral("SELECT TQUA, QUA, TIPOF FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
        {v.operazione, v.TI_PO, numrigPrenotazione});
    if (p.EOF_() || p[QStringLiteral("TQUA")].str().toUpper() != QLatin1String("VP") ||
        (k != QLatin1String("F9") && k != QLatin1String("F6"))) {
        MsgBox(QStringLiteral("Attenzione: La riga selezionata non è una prenotazione."));
        return e;
    }
    const Currency prenotata = p[QStringLiteral("QUA")].cur();
    // An empty quantity means one copy; it is stored in the caller's row, so the written row has
    // it too.
    if (riga.quantita.isZero())
        riga.quantita = Currency::fromInt(1);
    const Currency quantita = riga.quantita;
    if (quantita > prenotata) {
        MsgBox(QString::fromUtf8("Attenzione: quantità errata."), dialogs::vbOKOnly);
        e.quantitaErrata = true;
        return e;
    }
    // Copies of the caller's values, needed because the write receives both by reference and the
    // transaction covers only the archive.
    const posting::TotaliBanco prima = totali;
    const int ultimaPrima = ULTIMAriga;
    // Returns a fresh result, so a remaining quantity or row number set by an attempt that was
    // then dropped does not reach the caller.
    auto annulla = [&] {
        totali = prima;
        ULTIMAriga = ultimaPrima;
        return EsitoConsegna{};
    };
    // The copy handed over, the booking lowered and the entry in step with both: one write, run
    // again whole while another workstation keeps the archive busy.
    try {
        const bool fatta = posting::scritturaIntera(db, [&] {
            // Reset at the start of each attempt: a repeated run would otherwise add to the totals
            // and row number left by the one before.
            totali = prima;
            ULTIMAriga = ultimaPrima;
            db::Transaction t(db);
            // "F9" writes a sale, "VE"; "F6" writes "OU" for a used copy and "OC" otherwise.
            const posting::EsitoRiga scritta = posting::SCRIVEriga(
                db, v, riga, k,
                k == QLatin1String("F9") ? QStringLiteral("VE") : (usato ? QStringLiteral("OU") : QStringLiteral("OC")),
                {}, 0, ULTIMAriga, totali, true);
            if (!scritta.scritta)
                return false;
            // The copy handed over is the booked one: an invoice that took the booking holds it.
            db.execute(QStringLiteral("UPDATE vlm_01c SET (TEST_ACQU, OPE_ACQU, OPEFATDIF) = (SELECT P.TEST_ACQU, "
                                      "P.OPE_ACQU, P.OPEFATDIF FROM vlm_01c P WHERE P.OPERAZIONE = ?1 AND P.TIPO = ?2 AND "
                                      "P.NUMRIG = ?3) WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND NUMRIG = ?4 AND EXISTS "
                                      "(SELECT 1 FROM vlm_01c P WHERE P.OPERAZIONE = ?1 AND P.TIPO = ?2 AND P.NUMRIG = ?3 "
                                      "AND IFNULL(P.OPEFATDIF, 0) NOT IN (0, P.OPERAZIONE))"),
                       {v.operazione, v.TI_PO, numrigPrenotazione, scritta.numrig});
            // Must follow the copy of the invoice references above, which reads the booking row:
            // this call may delete that row.
            e.rimasta = SCALAprenotato(db, v, numrigPrenotazione, quantita, riga.TIPOarticolo, scritta.numrig);
            // A booking fully delivered gives its number to the delivered row, so that is the
            // number to report; with copies left, the delivered row keeps its own.
            e.numrig = e.rimasta <= Currency() ? numrigPrenotazione : scritta.numrig;
            // Leaving here skips the commit, and the caller's values are then restored below.
            if (!entrataInPasso(db, v))
                return false;
            t.commit();
            return true;
        });
        if (!fatta)
            return annulla();
        e.eseguita = true;
    } catch (const posting::PostingRefused&) {
        return annulla();
    } catch (const JetError& err) {
        MsgBox(QStringLiteral("Attenzione: Consegna non eseguita (") + dettaglioErrore(err) + QStringLiteral(")."));
        return annulla();
    }
    // The booked amount shown follows the header, which the reversal lowered.
    totali.TXTTOTPARPRE = Currency::fromVariant(
        db.scalar(QStringLiteral("SELECT COALESCE(TOTALEP, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                  {v.operazione, v.TI_PO}));
    return e;
}

} // namespace velmo::bookings
