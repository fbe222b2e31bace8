/*
 * Turns a RichiestaLista into a modal showing of the shared pick list and hands back the chosen
 * value. mostraLista finds the database, the row count and the position of the return field,
 * copies the request into the form and reads the answer once it closes.
 */
#include "articles/lista.h"

#include "lookup/helpanag.h"
#include "platform/context.h"

namespace velmo::articles {

db::Database& archivio() { return archivioAzienda(); }

// apertura must bring the opening parenthesis, since the closing one is added here.
QString didascalia(const QString& titolo, int righe, const QString& apertura) {
    // Always "Archivio " first: the article pick list, titled "Archivio articoli", reads the
    // word twice.
    return QStringLiteral("Archivio ") + titolo + apertura + QString::number(righe) +
           (righe == 1 ? QStringLiteral(" record selezionato") : QStringLiteral(" record selezionati")) +
           QLatin1Char(')');
}

// "A|B,C" becomes "A,B,C ".
QString elencoSelect(const QString& campi) {
    return campi.split(QLatin1Char('|')).join(QLatin1Char(',')) + QLatin1Char(' ');
}

namespace {

// The columns of the query in order: an element of the field list may hold two fields.
QStringList colonne(const QString& campi) {
    QStringList out;
    for (const QString& e : campi.split(QLatin1Char('|')))
        for (const QString& c : e.split(QLatin1Char(',')))
            out << c.trimmed();
    return out;
}

// Tries the whole name first, then the part after the dot: "progusato" finds "vlm_01c.progusato".
// A name not found gives 0, the first column.
int posizione(const QString& campi, const QString& nome) {
    const QStringList c = colonne(campi);
    for (int i = 0; i < c.size(); ++i) {
        QString n = c.at(i);
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    for (int i = 0; i < c.size(); ++i) {
        const QString n = c.at(i).section(QLatin1Char('.'), -1);
        if (n.compare(nome.section(QLatin1Char('.'), -1), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

} // namespace

// The query is wrapped as a subquery, so it must not end in a semicolon.
int contaRighe(db::Database& db, const QString& sql, const QVariantList& parametri) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QLatin1Char(')'), parametri).toInt();
}

QString mostraLista(RichiestaLista r) {
    db::DatabasePtr database = r.database ? r.database : ctx().DBazienda;
    if (!database)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    const int righe = r.righe >= 0 ? r.righe : contaRighe(*database, r.sql, r.parametri);

    lookup::frmHelpanag& f = lookup::helpanag();
    f.NOMEFORM = r.NOMEFORM;
    f.Intestazionetabella = r.intestazioni;
    f.impostaQuery(database, r.sql, r.parametri);
    f.LUNcampo = r.larghezze;
    f.RITcampo = posizione(r.campi, r.campoRitorno);
    f.TIPcampi = r.tipiCampi;
    f.NOMcampi = r.campi;
    f.CODICE_BC = r.codiceBC;
    f.UNIFICA_codice = false;
    // When not set, the shared form keeps the values it had.
    if (r.ripete) {
        f.ARIPETE_ricerca = *r.ripete;
        f.AAGGIORNARIPETE_ricerca = *r.ripete;
    }
    f.setWindowTitle(r.titoloIntero.isEmpty() ? didascalia(r.titolo, righe, r.apertura) + r.codaTitolo : r.titoloIntero);
    f.Show(true);
    // Copied after the modal Show returns. A cancel and an empty choice both reach the caller as
    // empty text.
    const QString risposta = f.CAMPORITORNO;
    f.CODICE_BC.clear();
    return risposta == ANNULLATO ? QString() : risposta;
}

} // namespace velmo::articles
