/*
 * Words the question put before a document changes customer, and passes the move to whichever
 * procedure is installed. cambioPosting is such a procedure: it copies the request into the
 * posting core's structure and returns its answer.
 */
#include "sales/cambio_cliente.h"

#include "posting/cambio_parte.h"
#include "util/edition.h"

namespace velmo::sales {

// The recordsets and arrays are handed over as pointers, so the caller must keep them alive until
// the call returns.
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

} // namespace

QString domandaCambioCliente(db::Database& db, const QString& vecchio, const QString& nuovo) {
    const bool ridotta = util::currentEdition().kind == util::Edition::Kind::Velmobase;
    const QString c = QStringLiteral("C");
    return QStringLiteral("Confermi la variazione del cliente\r\n") +
           (ridotta ? QStringLiteral("Vecchio codice ") : QStringLiteral("Vecchio codice : ")) +
           posting::rigaParte(db, c, vecchio) + QStringLiteral("\r\n") +
           (ridotta ? QStringLiteral("Nuovo codice  ") : QStringLiteral("Nuovo codice   : ")) + posting::rigaParte(db, c, nuovo);
}

void impostaCambioCliente(CambioCliente c) { cambio() = std::move(c); }
// Lets a caller tell a missing procedure from a refused move, since eseguiCambioCliente answers
// false to both.
bool cambioClienteDisponibile() { return static_cast<bool>(cambio()); }

bool eseguiCambioCliente(RichiestaCambioCliente& r) {
    if (!cambio())
        return false;
    return cambio()(r);
}

} // namespace velmo::sales
