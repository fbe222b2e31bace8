#pragma once
// Showing a list of the article lookups in the shared pick list frmHelpanag: the request the
// lookups hand to it, the caption they give it, and the answer they read back.
#include "platform/db.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmo::articles {

// The value a pick list left without a choice gives back: read as the empty text.
inline const QString ANNULLATO = QStringLiteral("_.:.:.:_");

// The open company archive; JetError 3420 when none is open.
db::Database& archivio();

// One list for frmHelpanag. The rows come from `sql` with its bound values; the field list
// (`campi`, "|" between names) is the one the query's select list was made from.
struct RichiestaLista {
    QString NOMEFORM;
    QString intestazioni;
    QList<int> larghezze;
    QString campi;
    QString campoRitorno;          // the return field, by name (its position among the fields)
    QStringList tipiCampi;
    QString titolo;                // "Archivio " + titolo + apertura + "n record selezionat...)"
    QString apertura = QStringLiteral(" (");
    QString codaTitolo;            // text after the closing parenthesis
    QString titoloIntero;          // when set, the whole caption (no count)
    QString codiceBC;              // "HELP-ADO": the article's barcode
    std::optional<bool> ripete;    // ARIPETE_ricerca and AAGGIORNARIPETE_ricerca when set
    db::DatabasePtr database;      // the company archive when empty
    QString sql;
    QVariantList parametri;
    // Rows counted by the caller (-1: counted here).
    int righe = -1;
};

// "Archivio " + title + " (" + count + " record selezionato)" or "... selezionati)".
QString didascalia(const QString& titolo, int righe, const QString& apertura = QStringLiteral(" ("));

// The select list of a field list: the elements joined by ",", then one blank.
QString elencoSelect(const QString& campi);

// Shows the list modally (rows read lazily from the query) and returns the answer, the
// cancel value already read as the empty text.
QString mostraLista(RichiestaLista r);

// The number of rows of a query ("SELECT COUNT(*) FROM (sql)").
int contaRighe(db::Database& db, const QString& sql, const QVariantList& parametri);

} // namespace velmo::articles
