#include "posting/numerazione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/scrittura_intera.h"
#include "util/anno_chiuso.h"

#include <limits>
#include <optional>

namespace velmo::posting {

namespace {

// Numbers are 32-bit: a counter that would pass the largest one is an overflow, not a wrap.
qint64 successivo(qint64 n) {
    if (n >= std::numeric_limits<qint32>::max())
        throw JetError(vb::err::Overflow, QStringLiteral("Overflow"));
    return n + 1;
}

// A counter of the company record's single row (the first one, as read with no condition);
// Null counts as 0. The field name comes from the fixed list of counters.
qint64 leggiContatore(db::Database& db, const QString& campo) {
    const QVariant v = db.scalar(QStringLiteral("SELECT IFNULL(%1, 0) FROM vlm_ditt ORDER BY rowid LIMIT 1").arg(campo));
    if (v.isNull())
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    return v.toLongLong();
}

void scriviContatore(db::Database& db, const QString& campo, qint64 valore) {
    db.execute(QStringLiteral("UPDATE vlm_ditt SET %1 = ? WHERE rowid = (SELECT MIN(rowid) FROM vlm_ditt)").arg(campo),
               {valore});
}

} // namespace

QString NUOVAope(QString& area) {
    return NUOVAope(archivioAperto(), area);
}

QString NUOVAope(db::Database& db, QString& area) {
    area = area.toUpper();

    struct Contatore {
        const char* campo;
        bool conAccounting; // raises operCO too
        bool soloNumero;    // "COGE": operCO alone, no separator
    };
    const Contatore* c = nullptr;
    static const std::pair<const char*, Contatore> aree[] = {
        {"VENDITE", {"operazione", true, false}}, {"CARICO", {"operaQ", true, false}},
        {"PREVENTIVI", {"operPREVEN", false, false}}, {"SAGGI", {"operaS", false, false}},
        {"RESO", {"operaQ", false, false}}, {"COGE", {"operCO", false, true}},
    };
    for (const auto& [parola, contatore] : aree)
        if (area == QLatin1String(parola))
            c = &contatore;
    if (!c)
        return QString();
    // A closed year takes no new operation (every caller stops on the empty answer); its journal
    // entries may still close its accounts.
    if (!c->soloNumero && &db == ctx().DBazienda.get() && util::annoChiuso()) {
        MsgBox(util::messaggioAnnoChiuso(), dialogs::vbOKOnly | dialogs::vbExclamation);
        return QString();
    }

    return scritturaIntera(
        db,
        [&] {
            db::Transaction t(db);
            const QString campo = QLatin1String(c->campo);
            const qint64 numero = successivo(leggiContatore(db, campo));
            QString risultato = QString::number(numero);
            scriviContatore(db, campo, numero);
            if (c->conAccounting) {
                const qint64 contabile = successivo(leggiContatore(db, QStringLiteral("operCO")));
                scriviContatore(db, QStringLiteral("operCO"), contabile);
                risultato += QStringLiteral("_-") + QString::number(contabile);
            } else if (!c->soloNumero) {
                risultato += QStringLiteral("_-0");
            }
            t.commit();
            return risultato;
        },
        QString());
}

qint32 ASSEGNAOPERAZIONEcont() {
    return ASSEGNAOPERAZIONEcont(archivioAperto());
}

qint32 ASSEGNAOPERAZIONEcont(db::Database& db) {
    return scritturaIntera(db, [&] {
        // One statement raises the counter and tells whether a row carries the number already
        // (negative then): inside the caller's write, as a posting is, it needs no savepoint.
        std::optional<db::Transaction> t;
        if (!db.inTransaction())
            t.emplace(db);
        const QString alza = QStringLiteral(
            "UPDATE vlm_ditt SET operCO = IFNULL(operCO, 0) + 1 WHERE rowid = (SELECT MIN(rowid) FROM vlm_ditt) "
            "AND IFNULL(operCO, 0) < 2147483647 RETURNING CASE WHEN EXISTS (SELECT 1 FROM vlm_01m WHERE "
            "vlm_01m.OPERAZIONE = vlm_ditt.operCO) THEN -operCO ELSE operCO END");
        qint64 primo = 0;
        for (;;) {
            const QVariant v = db.scalar(alza);
            if (v.isNull()) {
                // No company record, or the largest number handed out: the counter as it was.
                leggiContatore(db, QStringLiteral("operCO"));
                if (primo > 0)
                    scriviContatore(db, QStringLiteral("operCO"), primo - 1);
                throw JetError(vb::err::Overflow, QStringLiteral("Overflow"));
            }
            const qint64 n = v.toLongLong();
            if (primo == 0)
                primo = n < 0 ? -n : n;
            if (n > 0) {
                if (t)
                    t->commit();
                return static_cast<qint32>(n);
            }
        }
    }, qint32(0));
}

} // namespace velmo::posting
