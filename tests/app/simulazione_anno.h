#pragma once
// A bookshop's year played day by day through the routines the windows call, with the archive
// check every night. Seeded: the same seed plays the same year, so a failure names the seed,
// the day and the operation to replay it with.
#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::testing::simulazione {

struct Impostazioni {
    quint32 seme = 1;
    QDate dal, al;                 // the days played (Sundays are closed)
    int operazioniGiorno = 40;     // the most operations of one day
    QDate inizioScuola;            // from two weeks before it: adoptions, bookings, orders
    bool ogniOperazione = false;   // the check after every operation too, to pin the one that breaks
    // The month's sales register compared with the documents' VAT summaries.
    bool registriIva = true;
    // The night's check also asks that every party row of a numbered document names it (what a
    // collection naming the document needs).
    bool riferimentiPartite = true;
};

struct Esito {
    bool riuscito = true;
    QString rapporto;              // the day, the operation, what the check found, the seed
    qint64 operazioni = 0;
    int giorni = 0;
    qint64 documenti = 0;          // headers of the year's archive
    double secondi = 0;
    long piccoMemoriaKb = 0;
    QString figure() const;
};

// Adds the year's shop to an archive made as the documents' test archive is (VAT codes,
// accounts, payment terms, LIB1, CAN1, ROSSI, BIANCHI): the generated articles, customers and
// their earlier sales (the benchmarks' generator when it is built in), the titles and parties the
// order and fidelity draws use, schools, teachers, an opening stock row per article.
void preparaArchivio(db::Database& db, int articoli, int clienti);

// Plays the year on the working archive (ctx().DBazienda).
Esito gioca(db::Database& db, const Impostazioni& imp);

// The year change at the end of the played year, through the year-change routines in the
// menu's order (new archive, stock, balances, suspended operations, notes and vouchers,
// consignment), and the carry-over checks. The closing archive is copied to where the year
// change looks for it. `trovato` is empty when the new year starts where the old one ended;
// `nuovo` is the new year's archive, the working one afterwards.
struct CambioAnno {
    QString trovato;
    db::DatabasePtr nuovo;
    QString riportati;  // what was open and carried: "12 copie prenotate (5 articoli), ..."
};
CambioAnno cambioAnnoEVerificaRiporti(db::Database& vecchio, const QString& azienda, int anno);

// Peak resident memory of the process so far, in kB.
long piccoMemoriaKb();

} // namespace velmo::testing::simulazione
