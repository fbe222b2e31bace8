#include "sales/cambio_cliente.h"

#include "app/edition.h"
#include "posting/cambio_parte.h"

namespace velmo::sales {

bool cambioPosting(RichiestaCambioCliente& r) {
    posting::CambioParte c;
    c.testa = r.testa;
    c.corpo = r.corpo;
    c.coge = r.coge;
    c.nuovaParte = r.nuovoCliente;
    c.importi = r.importi;
    c.salvati = r.salvati;
    c.programma = r.programma;
    c.data = r.dataLavoro;
    c.riregistra = r.riregistra;
    return posting::CAMBIAclifor(c);
}

namespace {

CambioCliente& cambio() {
    static CambioCliente c;
    return c;
}

QString rigaCliente(db::Database& db, const QString& codice) {
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT RAGSOC, CITTA, PIVA FROM vlm_cl WHERE CODICE = ?"), {codice});
    const QString cinque(5, QLatin1Char(' '));
    if (rs.EOF_())
        return codice + QLatin1Char(' ') + cinque + cinque;
    return codice + QLatin1Char(' ') + rs[QStringLiteral("RAGSOC")].str() + cinque + rs[QStringLiteral("CITTA")].str() +
           cinque + rs[QStringLiteral("PIVA")].str();
}
} // namespace

QString domandaCambioCliente(db::Database& db, const QString& vecchio, const QString& nuovo) {
    const bool ridotta = app::currentEdition().kind == app::Edition::Kind::Velmobase;
    return QStringLiteral("Confermi la variazione del cliente\r\n") +
           (ridotta ? QStringLiteral("Vecchio codice ") : QStringLiteral("Vecchio codice : ")) + rigaCliente(db, vecchio) +
           QStringLiteral("\r\n") + (ridotta ? QStringLiteral("Nuovo codice  ") : QStringLiteral("Nuovo codice   : ")) +
           rigaCliente(db, nuovo);
}

void impostaCambioCliente(CambioCliente c) { cambio() = std::move(c); }
bool cambioClienteDisponibile() { return static_cast<bool>(cambio()); }

bool eseguiCambioCliente(RichiestaCambioCliente& r) {
    if (!cambio())
        return false;
    return cambio()(r);
}

} // namespace velmo::sales
