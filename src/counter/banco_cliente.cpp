/*
 * Exchanges the customer choice with the picker through a one-line file per user.
 * preparaSceltaCliente must run before the picker opens and leggiSceltaCliente after it closes;
 * both build the path with percorsoSelCliente, so they meet on the same file.
 */
#include "counter/banco_cliente.h"

#include "platform/files.h"

namespace velmo::counter {

QString percorsoSelCliente(const QString& PERCORSOprogramma, const QString& utente) {
    return files::joinWin(PERCORSOprogramma, utente + QStringLiteral("SELCLIENTE"));
}

// Without this, a picker closed without writing would leave the previous customer's answer to be
// read as the new one.
void preparaSceltaCliente(const QString& PERCORSOprogramma, const QString& utente) {
    const QString percorso = percorsoSelCliente(PERCORSOprogramma, utente);
    if (files::fileExists(percorso))
        files::removeFile(percorso);
}

RispostaCliente leggiSceltaCliente(db::Database& db, const QString& PERCORSOprogramma, const QString& utente) {
    RispostaCliente r;
    const std::optional<QString> riga = files::readFirstLine(percorsoSelCliente(PERCORSOprogramma, utente));
    const QString codice = riga ? riga->trimmed() : QString();
    if (codice.isEmpty() || codice == QLatin1String("1234567890"))
        return r;
    // The generic code is accepted before the registry is queried, so it needs no record in vlm_cl
    // and leaves ragsoc empty.
    if (codice == QLatin1String("CL-GE")) {
        r.scelta = SceltaCliente::Generico;
        r.CLIENTEassegnato = codice;
        return r;
    }
    // The answer is outside input: only a customer of the registry is taken.
    db::Recordset cl = db.openRecordset(QStringLiteral("SELECT CODICE, RAGSOC FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (cl.EOF_())
        return r;
    // The code is taken from the record, not from the file, so later steps use the registry's own
    // spelling.
    r.CLIENTEassegnato = cl[QStringLiteral("CODICE")].str();
    r.ragsoc = cl[QStringLiteral("RAGSOC")].str();
    r.scelta = r.CLIENTEassegnato == QLatin1String("CL-GE") ? SceltaCliente::Generico : SceltaCliente::Cliente;
    return r;
}

QString notaNuovoCliente(const QString& codice, const QString& ragsoc) {
    return QStringLiteral("Nuovo cliente ") + codice + QStringLiteral("\r\n") + ragsoc;
}

} // namespace velmo::counter
