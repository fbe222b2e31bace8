#include "posting/numerazione.h"

#include "platform/context.h"
#include "platform/jeterror.h"

#include <limits>

namespace velmo::posting {

namespace {

// Numbers are 32-bit: a counter that would pass the largest one is an overflow, not a wrap.
qint64 successivo(qint64 n) {
    if (n >= std::numeric_limits<qint32>::max())
        throw JetError(vb::err::Overflow, QStringLiteral("Overflow"));
    return n + 1;
}

db::Database& archivio() {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Nessun archivio aziendale aperto."));
    return *ctx().DBazienda;
}

[[noreturn]] void nessunRecordDitta() {
    throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
}

} // namespace

QString NUOVAope(QString& area) {
    return NUOVAope(archivio(), area);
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

    db::Transaction t(db);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    if (rs.EOF_())
        nessunRecordDitta();
    const QString campo = QLatin1String(c->campo);
    const qint64 numero = successivo(rs[campo].toLong());
    QString risultato = QString::number(numero);
    rs.Edit();
    rs.set(campo, numero);
    if (c->conAccounting) {
        const qint64 contabile = successivo(rs[QStringLiteral("operCO")].toLong());
        rs.set(QStringLiteral("operCO"), contabile);
        risultato += QStringLiteral("_-") + QString::number(contabile);
    } else if (!c->soloNumero) {
        risultato += QStringLiteral("_-0");
    }
    rs.Update();
    rs.Close();
    t.commit();
    return risultato;
}

qint32 ASSEGNAOPERAZIONEcont() {
    return ASSEGNAOPERAZIONEcont(archivio());
}

qint32 ASSEGNAOPERAZIONEcont(db::Database& db) {
    db::Transaction t(db);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    if (rs.EOF_())
        nessunRecordDitta();
    qint64 n = successivo(rs[QStringLiteral("operCO")].toLong());
    const QString usato = QStringLiteral("SELECT 1 FROM vlm_01m WHERE OPERAZIONE = ? LIMIT 1");
    while (!db.scalar(usato, {n}).isNull())
        n = successivo(n);
    rs.Edit();
    rs.set(QStringLiteral("operCO"), n);
    rs.Update();
    rs.Close();
    t.commit();
    return static_cast<qint32>(n);
}

} // namespace velmo::posting
