#pragma once
// The lists of the sample-copy window that need no window: the teacher combo, a teacher's
// schools, the stores, the checks of a typed teacher or school, the lines of the rows list and
// the list of the booked sample copies. Reads only.
#include "articles/lista.h"
#include "platform/db.h"
#include "posting/righe_lista.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velmo::samples {

// The teacher combo (CARICA_insegnanti): "NUOVO INSEGNANTE --(NUOVO INSEGNANTE)" first, then one
// entry per teacher with a code, by name: name (20), the five schools (7 each), town (15) and
// phone (9) in fixed columns one blank apart, then "  --(" + code + ")". Empty without teachers.
QStringList CARICA_insegnanti(db::Database& db);

// A school's entry: its name, five blanks and its town (when it has a name), " --(" + code + ")".
QString voceScuola(const QString& istituto, const QString& citta, const QString& codice);
// The entries of the schools whose codes are given, in that order (a code with no school gives
// " --(code)").
QStringList scuoleInsegnante(db::Database& db, const QStringList& codici);

// The store combo: "Aggiorna lista " first, then "DESCRIPTION --(CODE)" by description.
QStringList CARICAdepositi(db::Database& db);

// The checks of the teacher and school lists: the code of the text (inside the marker, or the
// whole text), the list's text rewritten as the registry's entry when the code is known.
struct Controllo {
    QString codice; // upper-cased; "" when the text names nothing
    QString testo;  // the list's text afterwards
};
Controllo CONTROLLAinsegnante(const QString& testo);
Controllo CONTROLLAscuola(const QString& testo);

// The cells of a line of the rows list, in their order: the first eight are shown, the others
// hidden, holding what the row procedures read back from a line. Every reader names its cell here.
namespace colonna {
using namespace posting::colonna; // the columns every sale-kind rows list shares
enum : int { Conta = Comuni };
} // namespace colonna

// One line of the rows list (AGGIUNGErigalista): the line's text (column 1), its sub-items
// and its tag (the row number).
struct LineaSaggio {
    int tag = 0;
    std::array<QString, colonna::Conta> celle; // by colonna: Codice the text, the rest the sub-items
};
// What the line needs of the window, and what it leaves there.
struct ContestoLinea {
    QString TIPOarticolo;  // in/out: set from the row's article unless `composto`
    bool composto = false; // mode "COMPOSTO": TIPOarticolo as the caller set it
    QString Txtum;         // in/out: the article's unit ("NR" when none)
    bool conai = false;    // the packaging-levy flag of column 29
    qint64 operazione = 0; // the operation shown (TXTNUMOPE)
    QString TI_PO = QStringLiteral("SS");
};
// The line of the current row of `riga`; nullopt for a row without movement type.
std::optional<LineaSaggio> AGGIUNGErigalista(db::Database& db, const db::Recordset& riga, ContestoLinea& c);

// The list of the booked sample copies of every teacher (VISUALIZZAprenotazioni), its answer the
// chosen row's operation number.
articles::RichiestaLista listaPrenotazioni();

} // namespace velmo::samples
