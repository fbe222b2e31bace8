/*
 * Prepares the counters of a stock row for arithmetic and works out how much of an article is
 * available.
 */
#include "articles/contabili.h"

#include "articles/lista.h"
#include "platform/context.h"

namespace velmo::articles {

using vb::Currency;

void VERIFICAcontabili(db::Recordset& riga) {
    static const char* const kContatori[] = {"VENDUTO",  "PRENOTATO", "OMAGGIO", "RECLI",     "VICLI",
                                             "GIAColli", "acquisto",  "RESOA",   "GIACENZA",  "GIACENZAO",
                                             "OMAFOR",   "VIFOR",     "giaini",  "saggi"};
    riga.Edit();
    for (const char* c : kContatori) {
        const QString n = QString::fromLatin1(c);
        // The stock tables do not share all these columns, so a name the row lacks is passed over.
        if (riga.hasField(n) && riga[n].isNull())
            riga.set(n, 0);
    }
    riga.Update();
}

Currency CALCOLAdisponibilita(const db::Recordset& articolo) {
    Currency disponibile;
    try {
        disponibile += articolo[QStringLiteral("giacenza")].cur();
        disponibile -= articolo[QStringLiteral("prenotato")].cur();
        if (!ctx().DISPONIBILITAconordini)
            return disponibile;
        // Both fields are read before anything is added, so if the second is missing the fallback
        // below starts from stock less booked and counts no quantity twice. Stock 10, booked 3,
        // ordered 5 and still to order 2 give 14.
        const Currency ordinato = articolo[QStringLiteral("quant")].cur();
        const Currency daOrdinare = articolo[QStringLiteral("quantita")].cur();
        return disponibile + ordinato + daOrdinare;
    } catch (const JetError& e) {
        if (e.number() != jet::ItemNotFound)
            throw;
    }
    // The rows do not join the order lines: every order line of the article counts.
    db::Recordset ordini = archivio().openRecordset(QStringLiteral("SELECT QUANT, QUANTITA FROM vlm_ord WHERE CODICE = ?"),
                                                    {articolo[QStringLiteral("codice")].str()});
    for (; !ordini.EOF_(); ordini.MoveNext()) {
        disponibile += ordini[QStringLiteral("QUANT")].cur();
        const db::FieldValue q = ordini[QStringLiteral("QUANTITA")];
        // A quantity still to order that is Null or below 1 adds nothing here.
        if (!q.isNull() && q.cur() >= Currency::fromInt(1))
            disponibile += q.cur();
    }
    return disponibile;
}

} // namespace velmo::articles
