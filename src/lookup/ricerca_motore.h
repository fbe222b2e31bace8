#pragma once
// The search engine behind every pick list (RICERCAoperazioni.ESEGUEricerca): from a list kind,
// a table, the columns to show, the field searched, the typed value and a mode it builds one
// query, runs it on the right database and either returns the single row's value at once or
// fills the pick list frmHelpanag, shows it and returns the user's choice.
//
// Every typed value reaches the query as a bound parameter (amounts as numbers, containment
// patterns with their LIKE wildcards escaped); table, column and order texts come from the
// lookup definitions, never from what the user typed. The typed value is trimmed once, in place,
// before any rule looks at it. A search that fails is reported to the user.
#include "lookup/ricerca.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace velmo::lookup {

// What the engine answers when the search found no rows, and for a single row whose returned
// field is Null.
inline const QString NESSUNA_RIGA = QStringLiteral("_.:.:.:_");
inline const QString CAMPO_NULLO = QStringLiteral("CAMPONULLO");

// The query of a search.
struct QueryRicerca {
    QString sql;
    QString conteggio;            // the count of the rows of `sql` (same parameters)
    QVariantList parametri;
    bool scorciatoia = true;      // a single row is returned without the list
    bool catalogo = false;        // runs on the book catalogue (DBcatalogo)
    bool annoPrecedente = false;  // runs on the previous year's archive
};

// Builds the query, changing the in-place arguments as the engine does (kind, order, value,
// sub-kind and mode upper-cased, trimmed, replaced or cleared by the rules). Reads the
// archive only for the producer prefix of a description search. Throws JetError on an
// argument it cannot use (a field name that is not a name, an amount that is not a number).
QueryRicerca COSTRUISCEricerca(lookup::ArgomentiRicerca& a);

// The caption of the pick list for a kind, title and row count.
QString captionRicerca(const QString& tipo, const QString& titolo, qint64 righe);
// A text for LIKE ... ESCAPE '\' that finds `testo` anywhere: its own wildcards escaped with "\".
QString modelloContiene(const QString& testo);
// The caption of a list of `righe` records of an archive: "Archivio <titolo> (N record
// selezionati)", "selezionato" for one.
QString didascaliaArchivio(const QString& titolo, qint64 righe);

// The engine: the chosen value; "" when the list was left without a choice; NESSUNA_RIGA when
// nothing was found; CAMPO_NULLO for a single row without value; an invalid QVariant after an
// error, which has been reported.
QVariant ESEGUEricerca(lookup::ArgomentiRicerca& a);

// Installs the engine for RICERCAanagrafiche (the program does it at start-up).
void installaMotoreRicerca();

} // namespace velmo::lookup
