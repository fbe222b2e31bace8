/*
 * Keeps one search line per user and kind in a small file. Writing fails with an error, while
 * reading answers empty text for an unusable name, an unreadable file or a line without separator.
 */
#include "articles/ultima_ricerca.h"

#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/jeterror.h"

namespace velmo::articles {

namespace {
const QString SEPARATORE = QStringLiteral("-_");
}

QString fileRicerca(bool elenchi) {
    const QString nome = ctx().UTENTEcorrente + (elenchi ? QStringLiteral("art_elenc") : QStringLiteral("art_ricer"));
    if (!files::isPlainName(nome))
        return {};
    return files::joinWin(elenchi ? lookup::cartellaElenchi() : lookup::cartellaCorrente(), nome);
}

void MEMORIZZAricerca(const QString& criterio, const QString& valore, bool elenchi) {
    const QString f = fileRicerca(elenchi);
    if (f.isEmpty() || !files::writeLine(f, criterio + SEPARATORE + valore))
        throw JetError(75, QStringLiteral("Errore di accesso al percorso/file"));
}

QString RIPETEricerca(bool elenchi) {
    const QString f = fileRicerca(elenchi);
    if (f.isEmpty())
        return {};
    const QString riga = files::readFirstLine(f).value_or(QString());
    // The first separator divides the line: "T-_A-_B" gives criterion "T" and value "A-_B", so a
    // criterion must not contain it.
    const int p = riga.indexOf(SEPARATORE);
    if (p < 0)
        return {};
    return riga.left(p) + SEPARATORE + riga.mid(p + SEPARATORE.size(), 50);
}

} // namespace velmo::articles
