#pragma once
// A sample-copy operation as a whole: a new one for a teacher, the school chosen for it, and the
// issue of an operation's rows once more to another teacher and school.
//
// The number comes from the company's counter of sample copies inside the same write as the
// header, so two workstations never share one; a number that an operation of kind "SS" already
// carries is reported and opens nothing (the counter stays raised, so the next attempt takes the
// following number).
#include "platform/db.h"
#include "posting/blocchi.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velmo::samples {

// A teacher as the operation's header copies it.
struct DatiInsegnante {
    bool trovato = false;
    QString codice, nome, via, citta, cap, telefono, email;
    QStringList scuole; // SCUOLA1..SCUOLA5, the empty ones left out (a code given twice stays twice)
};
DatiInsegnante leggeInsegnante(db::Database& db, const QString& codice);

// The header fields of a teacher's data (nome, via, citta, cap as its leading number, telefono,
// EMAIL) and, when the teacher has exactly one school, SCUOLA.
void scriveInsegnante(db::Database& db, qint64 operazione, const QString& tipo, const DatiInsegnante& d);

struct NuovaOperazione {
    bool creata = false;
    qint64 operazione = 0;    // the number taken (also when it was already used)
    QString operco = QStringLiteral("0");
};

// A new operation of kind "SS" for `insegnante` dated `data`: the number taken from operaS and the
// header written (menu of origin "SS", party kind "I", the teacher's data, the user), held by
// `utente`, one transaction. A number already used: "Attenzione: Esiste già una operazione con
// questo numero." and nothing written but the raised counter.
NuovaOperazione NUOVAoperazione(db::Database& db, const QString& insegnante, const QDate& data, const QString& utente);

// The school of the header (F4 on the school choice). False when another workstation kept the
// archive busy past a few retries: the staff read the busy message, nothing written.
bool SALVAscuola(db::Database& db, qint64 operazione, const QString& tipo, const QString& scuola);

// The rows of operation `origine` issued again to `insegnante` and `scuola`
// (CONFERMAinsegnantescuola): a new operation numbered and headed as a new one, every row
// written again through the row writer with its article, movement type, key, quantity, price,
// discounts and store, for the new teacher: stock, counters, supplier orders and the teacher's
// prices and progressives move by the copied rows. The operation copied stays as it was. One
// transaction, run again whole while another workstation keeps the archive busy: when anything
// fails (reported), nothing of the copy stays.
NuovaOperazione COPIAoperazione(db::Database& db, qint64 origine, const QString& insegnante, const QString& scuola,
                                const QDate& data, const QString& utente);

// The routine that brings a sample-copy operation (vlm_01t, kind "SS") to its stored rows: its
// header's totals rebuilt from them, in the caller's transaction. The heading the sign-in lists
// it under, or "" for any other header.
QString RIALLINEAsaggio(db::Database& db, const posting::TestataBloccabile& t);

} // namespace velmo::samples
