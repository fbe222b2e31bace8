/*
 * Reads the textbook list of a school class from vlm_rad and vlm_art, then books or delivers those
 * titles on an open sale. The two queries stand apart from the two writers, which take a list of
 * VoceAdozione and turn each entry into a counter line through rigaDi. Booking leaves VP rows in
 * vlm_01c, and delivery later looks for these by operation, type and code. Both writers work as
 * all or nothing: one transaction spans the list, and ULTIMAriga and totali go back to their
 * starting values on failure.
 */
#include "bookings/prenot_adozioni.h"

#include "bookings/prenot_consegna.h"
#include "bookings/prenot_operazione.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"

namespace velmo::bookings {

using vb::Currency;

QList<VoceAdozione> ADOZIONIclasse(db::Database& db, const QString& scuola, const QString& classe,
                                   const QString& sezione) {
    // The LEFT JOIN keeps a listed code that has no article row, with null description and price.
    // COALESCE keeps rows whose INPOSSESSO is null, since a bare NULL <> 'S' is not true and would
    // drop them.
    QString sql = QStringLiteral(
        "SELECT r.CODICELIB, a.DESCRIZ, a.PREZZO FROM vlm_rad r LEFT JOIN vlm_art a ON a.CODICE = r.CODICELIB "
        "WHERE r.scuola = ? AND r.classe = ? AND COALESCE(UPPER(r.INPOSSESSO), '') <> 'S'");
    QVariantList p{scuola, classe};
    // A blank section means the whole class. Otherwise the section may sit in any of S1 to S19, so
    // the value is bound 19 times after school and class, 21 parameters in all, in placeholder
    // order.
    if (!sezione.trimmed().isEmpty()) {
        QStringList s;
        for (int i = 1; i <= 19; ++i) {
            s << QStringLiteral("UPPER(r.S%1) = ?").arg(i);
            p << sezione.trimmed().toUpper();
        }
        sql += QStringLiteral(" AND (") + s.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // The cast sorts by number, so 9 comes before 10; the raw text and then the code settle ties.
    sql += QStringLiteral(" ORDER BY CAST(r.PRIORITA AS INTEGER), r.PRIORITA, r.CODICELIB");
    QList<VoceAdozione> l;
    db::Recordset rs = db.openRecordset(sql, p);
    for (; !rs.EOF_(); rs.MoveNext())
        l << VoceAdozione{rs[QStringLiteral("CODICELIB")].str(), rs[QStringLiteral("DESCRIZ")].str(),
                          rs[QStringLiteral("PREZZO")].cur()};
    return l;
}

std::optional<db::Recordset> ADOZIONIclasseprecedente(db::Database& db, const QString& scuola, const QString& classe) {
    const QString c = classe.trimmed();
    if (scuola.isEmpty() || c.isEmpty() || !vb::IsNumeric(c))
        return std::nullopt;
    // Class "3" looks up "2"; class "1" gives 0 and returns nullopt.
    const qint64 precedente = qint64(vb::Val(c)) - 1;
    if (precedente <= 0)
        return std::nullopt;
    QString sezioni;
    for (int i = 1; i <= 19; ++i)
        sezioni += QStringLiteral("r.S%1, ").arg(i);
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT a.CODICE, a.CODICECASA, a.DESCRIZ, a.VOLUME, ") + sezioni +
            QStringLiteral("r.NUOVAADO, r.INPOSSESSO, r.CONSIGLIAT, r.PRIORITA AS PRIORITA, a.CODMAT, a.CODICEPRO, "
                           "a.PREZZO, a.AUTORE, a.PRIORITA AS PRIORITAART, r.ADOTTATODAL "
                           "FROM vlm_rad r INNER JOIN vlm_art a ON r.CODICELIB = a.CODICE "
                           "WHERE r.scuola = ? AND r.classe = ? ORDER BY r.PRIORITA, a.DESCRIZ"),
        {scuola, QString::number(precedente)});
    // Testing EOF_ does not move the cursor, so the caller receives the recordset still on its
    // first row.
    if (rs.EOF_())
        return std::nullopt;
    return rs;
}

namespace {

// Works on a copy, so the caller's template line stays unchanged from one title to the next.
posting::RigaBanco rigaDi(const posting::RigaBanco& base, const VoceAdozione& voce) {
    posting::RigaBanco r = base;
    r.TXTCODART = voce.codice;
    r.txtdes = voce.descrizione;
    r.prezzo = voce.prezzo;
    r.quantita = vb::Currency::fromInt(1);
    r.TIPOarticolo.clear();
    r.DESCRIZIONIaggiuntive = false;
    return r;
}

} // namespace

QList<int> PRENOTAadozioni(db::Database& db, const posting::VenditaAperta& v, const QList<VoceAdozione>& voci,
                           const QString& tasto, const posting::RigaBanco& riga, int& ULTIMAriga,
                           posting::TotaliBanco& totali) {
    // These live in memory, outside the database transaction, so they need their own copy to be
    // restored from.
    const posting::TotaliBanco prima = totali;
    const int ultimaPrima = ULTIMAriga;
    QList<int> scritte;
    try {
        db::Transaction t(db);
        for (const VoceAdozione& voce : voci) {
            const bool tenuta =
                db.scalar(QStringLiteral("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND CODICE = ? AND "
                                         "TQUA IN ('VP', 'VE', 'OC') LIMIT 1"),
                          {v.operazione, v.TI_PO, voce.codice})
                    .isValid();
            // Titles already on this sale as VP, VE or OC are skipped, as are empty codes. If all
            // are skipped, the result is an empty list, the same value a failure returns.
            if (tenuta || voce.codice.isEmpty())
                continue;
            posting::RigaBanco r = rigaDi(riga, voce);
            // F5 in either case passes an ordered quantity of 1; other keys pass a default
            // Currency.
            const bool ordine = tasto.toUpper() == QLatin1String("F5");
            const posting::EsitoRiga e = posting::SCRIVEriga(db, v, r, tasto.toUpper(), QStringLiteral("VP"),
                                                             ordine ? Currency::fromInt(1) : Currency(), 0, ULTIMAriga,
                                                             totali);
            // One refused line abandons the whole batch: the return comes before t.commit().
            if (!e.scritta) {
                totali = prima;
                ULTIMAriga = ultimaPrima;
                return {};
            }
            scritte << e.numrig;
        }
        if (!scritte.isEmpty() && !entrataInPasso(db, v)) {
            totali = prima;
            ULTIMAriga = ultimaPrima;
            return {};
        }
        t.commit();
    } catch (const JetError& err) {
        // Unwinding has already destroyed t here, so the message box does not hold the transaction
        // open.
        totali = prima;
        ULTIMAriga = ultimaPrima;
        MsgBox(QStringLiteral("Attenzione: Prenotazione non eseguita (") + dettaglioErrore(err) + QStringLiteral(")."));
        return {};
    }
    return scritte;
}

QList<int> CONSEGNAadozioni(db::Database& db, const posting::VenditaAperta& v, const QList<VoceAdozione>& voci,
                            const posting::RigaBanco& riga, int& ULTIMAriga, posting::TotaliBanco& totali) {
    const posting::TotaliBanco prima = totali;
    const int ultimaPrima = ULTIMAriga;
    QList<int> scritte;
    try {
        db::Transaction t(db);
        for (const VoceAdozione& voce : voci) {
            db::Recordset rs = db.openRecordset(
                QStringLiteral("SELECT NUMRIG, QUA, PREZZO FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND CODICE = ? "
                               "AND TQUA = 'VP' ORDER BY NUMRIG"),
                {v.operazione, v.TI_PO, voce.codice});
            // Bookings are gathered first, so the cursor has been read to its end before
            // CONSEGNAprenotato runs.
            QList<std::pair<int, posting::RigaBanco>> prenotazioni;
            for (; !rs.EOF_(); rs.MoveNext()) {
                posting::RigaBanco r = rigaDi(riga, voce);
                // The booked quantity and price replace the 1 and the list price set by rigaDi: a
                // booking of 2 is delivered as 2, at the price stored on its row.
                r.quantita = rs[QStringLiteral("QUA")].cur();
                r.prezzo = rs[QStringLiteral("PREZZO")].cur();
                prenotazioni << std::pair{rs[QStringLiteral("NUMRIG")].toInt(), r};
            }
            for (auto& [n, r] : prenotazioni) {
                const EsitoConsegna e = CONSEGNAprenotato(db, v, n, QStringLiteral("F9"), r, ULTIMAriga, totali);
                if (!e.eseguita) {
                    totali = prima;
                    ULTIMAriga = ultimaPrima;
                    return {};
                }
                scritte << e.numrig;
            }
        }
        t.commit();
    } catch (const JetError& err) {
        totali = prima;
        ULTIMAriga = ultimaPrima;
        MsgBox(QStringLiteral("Attenzione: Consegna non eseguita (") + dettaglioErrore(err) + QStringLiteral(")."));
        return {};
    }
    return scritte;
}

} // namespace velmo::bookings
