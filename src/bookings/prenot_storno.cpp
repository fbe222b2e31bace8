/*
 * Reverses one row of an open operation, choosing by its TQUA code whether to delete it, reverse
 * it or turn it into an eliminated booking. Checks and questions come first, outside the write;
 * the row changes and the bringing in step of the entry then share one transaction. Stock and
 * totals go through the posting reversal, while the local helpers only find and delete rows. The
 * running totals live in memory, so a write that fails has to put them back by hand.
 */
#include "bookings/prenot_storno.h"

#include "bookings/prenot_operazione.h"
#include "bookings/prenot_usato.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/scrittura_intera.h"
#include "posting/scrittura_riga.h"
#include "posting/storno_riga_vendita.h"

#include <QCoreApplication>
#include <QList>

namespace velmo::bookings {

namespace {

// Numbers of the rows brought by main row `numrig` (description lines and components).
QList<std::pair<int, bool>> righeLegate(db::Database& db, const posting::VenditaAperta& v, int numrig,
                                        const QString& codice) {
    // The list is complete before the caller touches a row, so its deletions can't disturb the
    // reading. Highest numbers come first. The flag tells a row with a CODICE, which needs a
    // reversal, from a bare description, which can just be deleted.
    QList<std::pair<int, bool>> l;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT NUMRIG, CODICE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(LEGATOA) = ? "
                       "ORDER BY NUMRIG DESC"),
        {v.operazione, v.TI_PO, posting::testoLegame(numrig, codice).toUpper()});
    for (; !rs.EOF_(); rs.MoveNext())
        l << std::pair{rs[QStringLiteral("NUMRIG")].toInt(), !rs[QStringLiteral("CODICE")].str().isEmpty()};
    return l;
}

// Deletes only the row itself: no stock, counter or total is touched, so it suits just rows that
// no longer carry any.
void cancella(db::Database& db, const posting::VenditaAperta& v, int numrig) {
    db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
               {v.operazione, v.TI_PO, numrig});
}

} // namespace

EsitoStornoPrenot STORNArigaPrenot(db::Database& db, const posting::VenditaAperta& v, int numrig,
                                   const QString& PERCORSOazienda, posting::TotaliBanco& totali) {
    EsitoStornoPrenot e;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT TQUA, CODICE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
        {v.operazione, v.TI_PO, numrig});
    if (rs.EOF_()) {
        MsgBox(QStringLiteral("Attenzione: Riga inesistente o già stornata."));
        return e;
    }
    const QString tqua = rs[QStringLiteral("TQUA")].str().toUpper();
    const QString codice = rs[QStringLiteral("CODICE")].str();
    const QString rifiuto = rifiutoStornoUsato(db, v, numrig);
    if (!rifiuto.isEmpty()) {
        MsgBox(rifiuto);
        return e;
    }
    // Asked before anything is written: No reverses the booking and leaves its order line.
    bool lasciaOrdine = false;
    if (tqua == QLatin1String("VP")) {
        const QString domanda = posting::domandaOrdineStampato(db, v, numrig);
        if (!domanda.isEmpty()) {
            lasciaOrdine = MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes;
            QCoreApplication::processEvents();
        }
    }
    const posting::TotaliBanco prima = totali;
    // The reversal and the entry in step with it: one write, run again whole while another
    // workstation keeps the archive busy.
    try {
        const bool fatto = posting::scritturaIntera(
            db,
            [&] {
                // This block may run more than once, so each run starts from the totals and result
                // as they were; otherwise a second run would take the same row off the totals
                // twice.
                totali = prima;
                e = EsitoStornoPrenot{};
                db::Transaction t(db);
                if (tqua == QLatin1String("RE")) {
                    // Its counters went back when it was eliminated.
                    cancella(db, v, numrig);
                    e.ricaricaLista = true;
                } else if (tqua == QLatin1String("VP")) {
                    // Brought rows go before their main row. For a booking in row 5 with component
                    // 7 and description 6, row 7 is reversed, row 6 is deleted, and only then is
                    // row 5 turned into RE with quantity 0.
                    for (const auto& [n, conCodice] : righeLegate(db, v, numrig, codice)) {
                        if (conCodice) {
                            if (!posting::STORNArigacorpo(db, v, n, true, PERCORSOazienda, totali).eseguito)
                                return false;
                        } else {
                            cancella(db, v, n);
                        }
                        e.ricaricaLista = true;
                    }
                    if (!posting::STORNArigacorpo(db, v, numrig, false, PERCORSOazienda, totali, lasciaOrdine).eseguito)
                        return false;
                    // The row is rewritten rather than deleted, so a later call on it finds RE and
                    // takes the first branch, which only deletes it.
                    db.execute(QStringLiteral("UPDATE vlm_01c SET TQUA = 'RE', QUA = 0, COLLI = 0 WHERE OPERAZIONE = ? "
                                              "AND TIPO = ? AND NUMRIG = ?"),
                               {v.operazione, v.TI_PO, numrig});
                    e.eliminata = true;
                } else {
                    const posting::EsitoStorno s = posting::STORNArigacorpo(db, v, numrig, true, PERCORSOazienda, totali);
                    if (!s.eseguito)
                        return false;
                    e.ricaricaLista = s.ricaricaLista;
                }
                // Runs last so that it sees the rows as the reversal leaves them; a false here
                // abandons the reversal too, since the commit is never reached.
                if (!entrataInPasso(db, v))
                    return false;
                t.commit();
                return true;
            },
            false);
        if (!fatto) {
            totali = prima;
            return EsitoStornoPrenot{};
        }
    } catch (const JetError& err) {
        totali = prima;
        posting::stornoNonEseguito(err);
        return EsitoStornoPrenot{};
    }
    e.eseguito = true;
    return e;
}

} // namespace velmo::bookings
