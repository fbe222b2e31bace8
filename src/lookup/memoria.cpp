/*
 * Keeps small pieces of state as one-line text files, with the user code inside the file name so
 * that users do not share them. Paths come from fileUtente, which yields nothing for a name that
 * is not plain; the writers turn that into an error or false, the readers into an empty or missing
 * answer. Reading the ANNO_PREC hand-off uses it up, while the other files stay until overwritten.
 */
#include "lookup/memoria.h"

#include "platform/context.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/vb.h"

namespace velmo::lookup {

namespace {

// A per-user file name: the user code and a fixed word must make a plain name.
std::optional<QString> fileUtente(const QString& cartella, const QString& nome) {
    if (!files::isPlainName(nome))
        return std::nullopt;
    return files::joinWin(cartella, nome);
}

std::optional<QString> fileIndice(bool elenchi) {
    return fileUtente(elenchi ? cartellaElenchi() : cartellaCorrente(),
                      ctx().UTENTEcorrente + (elenchi ? QStringLiteral("ind_elenc") : QStringLiteral("ind_ricer")));
}

// An empty or non-numeric value passes through as typed; a number is rewritten with two decimals.
QString comeNumero(const QString& v) {
    if (v.isEmpty() || !vb::IsNumeric(v))
        return v;
    return vb::Format(vb::CDbl(v), QStringLiteral("0.00"));
}

} // namespace

QString cartellaCorrente() {
    if (!ctx().PERCORSOprogramma.isEmpty())
        return ctx().PERCORSOprogramma;
    return files::appPathWin();
}

QString cartellaElenchi() {
    const QString cartella = files::joinWin(ctx().PERCORSOazienda, QStringLiteral("temp"));
    // Without a company path no folder is created, though the joined path is still returned.
    if (!ctx().PERCORSOazienda.isEmpty() && !files::folderExists(cartella))
        files::makeFolder(cartella);
    return cartella;
}

void MEMORIZZAindicericerca(const QString& posizione, bool elenchi) {
    const auto f = fileIndice(elenchi);
    // A refused file name and a failed write end in the same error 75.
    if (!f || !files::writeLine(*f, posizione))
        throw JetError(75, QStringLiteral("Errore di accesso al percorso/file"));
}

QString RIPETEindicericerca(bool elenchi) {
    const auto f = fileIndice(elenchi);
    if (!f)
        return {};
    return files::readFirstLine(*f).value_or(QString());
}

QString percorsoANNOPREC() {
    return fileUtente(cartellaCorrente(), ctx().UTENTEcorrente + QStringLiteral("ANNO_PREC")).value_or(QString());
}

bool scriveANNOPREC(const QString& riga) {
    const QString f = percorsoANNOPREC();
    return !f.isEmpty() && files::writeLine(f, riga);
}

void cancellaANNOPREC() {
    const QString f = percorsoANNOPREC();
    if (!f.isEmpty() && files::fileExists(f))
        files::removeFile(f);
}

std::optional<QString> LEGGEannoprec() {
    const QString f = percorsoANNOPREC();
    if (f.isEmpty() || !files::fileExists(f))
        return std::nullopt;
    std::optional<QString> riga = files::readFirstLine(f);
    // Deleted after the read and even when the read failed, so a hand-off is delivered once. The
    // caller then gets an empty text, which stays distinct from nullopt for "no file".
    files::removeFile(f);
    return riga ? riga : std::optional<QString>(QString());
}

QString ULTIMOinseritomodificato(QString& finestra, QString& tipo, QString& modo, const QString& codice,
                                 const QString& valore1, const QString& valore2, const QString& valore3,
                                 bool rigaIntera, const QString& valore4) {
    // Upper-casing comes first because the comparisons below and the file name rely on it: user
    // "U1", window "art" and kind "ins" give "I--U1ART". A kind other than INS or MOD adds no
    // prefix.
    finestra = finestra.toUpper();
    tipo = tipo.toUpper();
    modo = modo.toUpper();
    QString nome = ctx().UTENTEcorrente + finestra;
    if (tipo == QLatin1String("INS"))
        nome.prepend(QStringLiteral("I--"));
    else if (tipo == QLatin1String("MOD"))
        nome.prepend(QStringLiteral("M--"));
    const QString cartella = files::joinWin(ctx().PERCORSOazienda, QStringLiteral("temp"));
    const auto percorso = fileUtente(cartella, nome);

    if (modo == QLatin1String("SCRIVE")) {
        if (!percorso)
            throw JetError(52, QStringLiteral("Nome o numero di file non valido"));
        // Numbered marks separate the parts: code "A1" with values "5", "", "x" and "z" gives
        // A1-_*1, then 5 with two decimals, then -_*2-_*3x-_*4z. The fourth value is stored
        // unformatted.
        const QString riga = codice + QStringLiteral("-_*1") + comeNumero(valore1) + QStringLiteral("-_*2") +
                             comeNumero(valore2) + QStringLiteral("-_*3") + comeNumero(valore3) +
                             QStringLiteral("-_*4") + valore4;
        if (!files::folderExists(cartella))
            files::makeFolder(cartella);
        if (!files::writeMemoryLine(*percorso, riga))
            throw JetError(75, QStringLiteral("Errore di accesso al percorso/file"));
        return {};
    }
    if (modo == QLatin1String("LEGGE")) {
        if (!percorso || !files::fileExists(*percorso))
            return {};
        const QString riga = files::readFirstLine(*percorso).value_or(QString());
        if (rigaIntera)
            return riga;
        // The code is what stands before the first mark; a line without the mark comes back whole.
        const int p = riga.indexOf(QStringLiteral("-_*1"));
        return p >= 0 ? riga.left(p) : riga;
    }
    return {};
}

} // namespace velmo::lookup
