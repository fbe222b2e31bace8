#include "posting/archivio_buoni.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/blocchi.h"

namespace velmo::posting {

namespace {

db::Database& archivio() { return archivioAzienda(); }

// A record that could not be written into the voucher archive.
struct Rifiuto {
    QString dove;
    JetError errore;
};

// Adds to `destinazione` a copy of the current record of `origine`, field by field by name.
void copia(const db::Recordset& origine, db::Recordset& destinazione, const QString& dove) {
    destinazione.AddNew();
    for (const QString& f : origine.fieldNames()) {
        if (!destinazione.hasField(f))
            continue;
        try {
            destinazione.set(f, origine[f].value());
        } catch (const JetError& e) {
            throw Rifiuto{dove + QStringLiteral(", campo ") + f, e};
        }
    }
    try {
        destinazione.Update();
    } catch (const JetError& e) {
        throw Rifiuto{dove, e};
    }
}

} // namespace

bool TRASFORMAinbuono(db::Recordset& testata, db::Recordset& righe) {
    db::Database& db = archivio();
    const qint64 operazione = testata[QStringLiteral("OPERAZIONE")].toLong();
    const QString tipo = testata[QStringLiteral("TIPO")].str();
    const QString dove = QStringLiteral(" WHERE OPERAZIONE = ? AND TIPO = ?");
    const bool inUso =
        (testata.hasField(QStringLiteral("STATUS")) && testata[QStringLiteral("STATUS")].toBool()) ||
        (testata.hasField(QStringLiteral("STATUS_UTENTE")) && !testata[QStringLiteral("STATUS_UTENTE")].str().isEmpty());
    bool prima = true;
    try {
        // Run again whole while another workstation keeps the archive busy; the recordsets see the
        // sale again before each new try.
        db::riprovaSeOccupato(db, [&] {
            if (!prima) {
                testata.Requery();
                righe.Requery();
            }
            prima = false;
            db::Transaction tr(db);
            db::Recordset buono = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01tb") + dove, {operazione, tipo});
            db::Recordset righeBuono = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01cb") + dove, {operazione, tipo});

            copia(testata, buono, QStringLiteral("testata"));
            testata.Delete();
            if (righe.RecordCount() > 0) {
                for (righe.MoveFirst(); !righe.EOF_(); righe.MoveNext()) {
                    copia(righe, righeBuono, QStringLiteral("riga ") + righe[QStringLiteral("NUMRIG")].str());
                    righe.Delete();
                }
            }
            // The sale's in-use mark belongs to the window that showed it: the voucher starts free,
            // and the holder's record goes with the sale's header.
            if (inUso)
                liberaAbbandonato(db, {QStringLiteral("vlm_01tb"), operazione, tipo});
            liberaAbbandonato(db, {QStringLiteral("vlm_01t"), operazione, tipo});
            tr.commit();
        });
    } catch (const Rifiuto& r) {
        // The transaction is gone: the sale is as it was. The recordsets see it again.
        const QString motivo = r.errore.number() == jet::DuplicateKey
                                   ? QStringLiteral("il buono di consegna n. %1 esiste già").arg(operazione)
                                   : r.dove + QStringLiteral(": ") + r.errore.description();
        MsgBox(QStringLiteral("Attenzione: impossibile trasformare l'operazione %1 in buono di consegna (").arg(operazione) +
                   motivo + QStringLiteral("). L'operazione non è stata modificata."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        testata.Requery();
        righe.Requery();
        return false;
    } catch (const JetError& e) {
        testata.Requery();
        righe.Requery();
        if (e.number() != jet::Locked || db.inTransaction())
            throw;
        MsgBox(QStringLiteral("Attenzione: impossibile trasformare l'operazione %1 in buono di consegna (").arg(operazione) +
                   e.description() + QStringLiteral("). L'operazione non è stata modificata."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return false;
    }
    testata.Close();
    righe.Close();
    return true;
}

} // namespace velmo::posting
