/*
 * Goes through the operations left behind by a program that closed abruptly, in two passes, and
 * tells the user the outcome in one message. The first pass takes each abandoned lock in a
 * transaction of its own: it realigns the document if a realigner knows its kind, then releases
 * the lock. The second pass, started once the first is over, takes the documents marked for
 * realignment. Realigners answer with a heading, and that text both says that the document was
 * theirs and groups its number in the message.
 */
#include "counter/banco_ripristino.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/log.h"
#include "posting/blocchi.h"
#include "posting/differenza_documento.h"
#include "posting/incasso_vendita.h"
#include "posting/riallineamento.h"
#include "posting/tipi.h"
#include "posting/totali.h"
#include "posting/vendita_interno.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <algorithm>

namespace velmo::counter {

using posting::VenditaAperta;
using posting::numero;
namespace interno = posting::interno;

namespace {
// Besides being the heading, this text is how the recovery recognises a counter sale among the
// answers, so another realigner must not return the same words.
const QString kBanco = QStringLiteral("Vendite al banco riallineate in contabilità e sbloccate: ");
}

// An empty answer means that nothing was written, so the caller can go on to the next realigner; a
// refusal or an archive error is left to the caller, whose transaction covers both the totals and
// the entry.
QString RIALLINEAbanco(db::Database& db, const posting::TestataBloccabile& t) {
    if (t.tabella.trimmed().toLower() != QLatin1String("vlm_01t"))
        return {};
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT MENUPROV, OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                       {t.operazione, t.tipo});
    if (h.EOF_() || h[QStringLiteral("MENUPROV")].str().toUpper() != QLatin1String("VB"))
        return {};
    // Its totals and summary from its rows first (each copy's share, no bucket its rows lack),
    // then the entry from them. A sale the program left before its summary was added has no
    // rows to put right.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {t.operazione, t.tipo}).isValid())
        posting::RICALCOLAopemaga::RICALCOLAdaRighe(db, QStringLiteral("vendite"), QStringLiteral("vlm_01t"), t.operazione,
                                                    t.tipo);
    // Only number, type and date are filled in, since no window is open on this sale. The date is
    // the current working date, not one read from the header.
    VenditaAperta v;
    v.operazione = t.operazione;
    v.TI_PO = t.tipo;
    v.DATAapertura = ctx().DATAlavoro;
    interno::entrataSegueRighe(db, v);
    return kBanco;
}

void RIPRISTINAvenditeinterrotte(const std::vector<Riallineatore>& altri) {
    db::Database* db = ctx().DBazienda.get();
    if (!db || !db->isOpen())
        return;
    QStringList riallineate, sbloccate, fallite;
    // The other kinds realigned, by heading, in the order they were first met.
    QList<QPair<QString, QStringList>> altreRiallineate;
    for (const posting::TestataBloccabile& t : posting::blocchiAbbandonati(*db)) {
        const QString numero = QString::number(t.operazione);
        try {
            db::Transaction tr(*db);
            QString altro = RIALLINEAbanco(*db, t);
            // The counter sale is tried first; the installed routines run only when no realigners
            // were passed, otherwise those are tried in order until one answers.
            if (altro.isEmpty() && altri.empty())
                altro = posting::riallineaDocumento(*db, t);
            for (size_t i = 0; altro.isEmpty() && i < altri.size(); ++i)
                altro = altri[i](*db, t);
            if (!altro.isEmpty()) {
                // What is left to collect is what the card gives, whatever the writes before left.
                posting::DIFFERENZAsegue(*db, t);
                posting::riallineato(*db, t);
            }
            // Decided before the text is cleared; the clearing keeps counter sales out of
            // altreRiallineate, since they have a list of their own.
            const bool vendita = altro == kBanco;
            if (vendita)
                altro.clear();
            // Reached even when no realigner knew the kind, so such an operation is simply
            // unlocked. It stands inside the transaction: if realigning throws, the lock is not
            // released and the number goes to fallite.
            posting::liberaAbbandonato(*db, t);
            tr.commit();
            if (!altro.isEmpty()) {
                // Numbers under one heading are gathered: answers A for 12, B for 15 and A for 18
                // give A with 12, 18 and then B with 15.
                auto it = std::find_if(altreRiallineate.begin(), altreRiallineate.end(),
                                       [&](const auto& g) { return g.first == altro; });
                if (it == altreRiallineate.end())
                    it = altreRiallineate.insert(altreRiallineate.end(), {altro, {}});
                it->second << numero;
            } else {
                (vendita ? riallineate : sbloccate) << numero;
            }
        } catch (const posting::PostingRefused&) {
            fallite << numero;
        } catch (const JetError& e) {
            log::error(QStringLiteral("ripristino dell'operazione ") + numero + QStringLiteral(": ") + e.description());
            fallite << numero;
        }
    }
    // The documents a refused write marked, whoever holds them: their locks stay as they are.
    QStringList segnati, nonRiusciti;
    for (const posting::TestataBloccabile& t : posting::documentiDaRiallineare(*db)) {
        const QString numero = QString::number(t.operazione);
        try {
            db::riprovaSeOccupato(*db, [&] { posting::riallineaDocumento(*db, t); });
            segnati << numero;
        } catch (const posting::PostingRefused&) {
            nonRiusciti << numero;
        } catch (const JetError& e) {
            log::error(QStringLiteral("riallineamento dell'operazione ") + numero + QStringLiteral(": ") + e.description());
            nonRiusciti << numero;
        }
    }
    // With nothing found to recover, the sign-in goes on without a message.
    if (riallineate.isEmpty() && sbloccate.isEmpty() && fallite.isEmpty() && altreRiallineate.isEmpty() &&
        segnati.isEmpty() && nonRiusciti.isEmpty())
        return;
    QString testo = QStringLiteral("Attenzione: su questa postazione il programma si era chiuso senza terminare "
                                   "alcune operazioni.");
    if (!riallineate.isEmpty())
        testo += QStringLiteral("\r\nVendite al banco riallineate in contabilità e sbloccate: ") +
                 riallineate.join(QStringLiteral(", ")) + u'.';
    for (const auto& g : altreRiallineate)
        testo += QStringLiteral("\r\n") + g.first + g.second.join(QStringLiteral(", ")) + u'.';
    if (!segnati.isEmpty())
        testo += QStringLiteral("\r\nDocumenti riallineati alle loro righe dopo una scrittura non riuscita: ") +
                 segnati.join(QStringLiteral(", ")) + u'.';
    if (!nonRiusciti.isEmpty())
        testo += QStringLiteral("\r\nDocumenti da riallineare alle loro righe al prossimo accesso: ") +
                 nonRiusciti.join(QStringLiteral(", ")) + u'.';
    if (!sbloccate.isEmpty())
        testo += QStringLiteral("\r\nAltre operazioni sbloccate: ") + sbloccate.join(QStringLiteral(", ")) + u'.';
    if (!fallite.isEmpty())
        testo += QStringLiteral("\r\nNon è stato possibile riallinearle, restano bloccate: ") +
                 fallite.join(QStringLiteral(", ")) + u'.';
    MsgBox(testo);
}

} // namespace velmo::counter
