#pragma once
// Article rows of an operation: the combined movement code, the row front end that every
// document window reaches (through the one document-row writer, scrittura_riga.h, or inside a
// posting of its own), and the row writer.
//
// A row, its stock and order counters and the header's running totals are written in one
// transaction (a savepoint when the window already holds one: a window that also adds the row
// to the VAT summary wraps both calls in its own db::Transaction, so that the VAT summary goes
// with the row). An anomaly (a row without combined code in a sale, return, load or sample
// document, a missing article, an unknown VAT code) is reported and refused with
// PostingRefused: nothing of the row stays and the window goes on.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <concepts>

namespace velmo::posting {

// The combined code of a movement type and a document kind ("VE" + "VF" gives "VEVF", "AM"
// or "BF" in a supplier return "AMBF", a taken-over consignment row "AMDCAM", "RE" in a sale
// "RE"); "" for any pair outside the table. Exact comparison: no case folding, no trimming.
QString RIASSEGNAtipo(const QString& tqua, const QString& tipo);

// A row as the row writer and the stock movement take it (numbers already converted).
struct RigaMagazzino {
    QString tqua;                  // movement type
    vb::Currency quantita;
    vb::Currency prezzoNetto;      // in/out: recomputed by the stock movement for loads and returns
    vb::Currency colli;            // packages
    vb::Currency sco1, sco2, sco3, sco4;
    QString tasto;                 // confirming key, the row's TIPOF
    db::Recordset* testata = nullptr; // the window's header, on the operation's header
    db::Recordset* corpo = nullptr;   // the window's rows; on the row to rewrite when `modifica` > 0
    db::Recordset* iva = nullptr;     // the window's VAT summary (not read)
    QString tipo;                  // document kind
    int modifica = 0;              // > 0 rewrites the current row, otherwise a row is added
    QString tipoVariante;          // the article's variant kind ("A", "L", "E", ...)
    QString codice;                // article code
    int numrig = 0;                // row number of a new row
    QString descriz;
    QString fornit;                // the article's supplier
    QString parte;                 // customer, supplier or teacher of the operation
    QString programma;             // the window's menu code
    vb::Currency prezzoLordo;      // unit price before discounts
    vb::Currency quaOrdine;        // quantity to order with a booking
    int grscontrino = 0;           // receipt group
    QString codiceBase;            // house code, the base code of a new order line
    QString tipoCombinato;
    vb::Currency variaz;           // price variation
    vb::Currency opeUsatoCons;     // used copy: operation of its consignment
    qint32 progUsato = 0;          // used copy: its progressive number
    QString numper;                // variant key
    QString produt;
    QString codivaRiga;            // VAT code written on the row
    QDate data;                    // operation date
    QString maga;                  // store
    QString bc;                    // barcode
    vb::Currency peso;             // unit weight
    double dastamp = 0;            // 1: to be printed
    // Stock movement only.
    int scontoDefiscalizzato = 0;  // not 0: the de-taxed discount
    QString codiva;                // the row's VAT code, for the net price of loads
    QString codivaTestata;         // the header's VAT code
    QDate dataRichiamo, dataProduzione, dataScadenza;
    QString descrizVariante;
    QString listino;               // in/out: new list price as text; "0" when not a number
    bool salta = false;            // true: the stock is not moved
    // Set by the front end: the header is already in edit with its last-visit stamp, and the
    // writer saves it together with the running totals.
    bool testataInModifica = false;
};

// Writes the row: first the header's running totals (AGGIORNAprogOPE; not for a text-only row,
// which no total counts), then a new row or the
// current row of the row recordset rewritten (its quantity accumulates). Stores "DC", "DO" or
// "BF" as movement type for taken-over consignment and supplier-return rows, the sale and
// booking dates, and numbers a used copy bought or taken on deposit from the company's counter.
// Runs inside a posting: the caller holds the transaction.
void AGGIUNGErecord(RigaMagazzino& r);

// Requeries the window's recordsets after a posting that was rolled back.
void rileggi(db::Recordset* testata, db::Recordset* corpo);

// The request of a document window, in the order of the windows' boxes: quantity, packages,
// price, discounts and cost as figures (`cifraCampo` reads a box's text), dates and list price as
// texts. Fields marked in/out come back changed.
struct RichiestaRiga {
    QString tipo;                  // 1 in/out: document kind; "FATTURA-PREVE" (a row copied from an estimate) becomes "VF"
    QString tqua;                  // 2 movement type
    QString codice;                // 3 article code
    vb::Currency colli;            // 4
    vb::Currency qua;              // 5 in/out: the "no stock question" -9999999 comes back 0
    vb::Currency prezzo;           // 6 unit price before discounts
    vb::Currency sco1, sco2, sco3, sco4; // 7-10
    QString programma;             // 11 menu code
    QString tasto;                 // 12 confirming key
    int scontoDefiscalizzato = 0;  // 13
    QString codiva;                // 14 the row's VAT code
    QString codivaTestata;         // 15 the header's VAT code, "" when none
    vb::Currency costo;            // 16 the article's unit cost
    vb::Currency quaOrdine;        // 17
    QString numper;                // 18 variant key
    db::Recordset* testata = nullptr; // 19
    db::Recordset* corpo = nullptr;   // 20
    db::Recordset* iva = nullptr;     // 21
    int modifica = 0;              // 22
    QString tipoVariante;          // 23
    int numrig = 0;                // 24
    QString descriz;               // 25
    QString fornit;                // 26 the article's supplier
    QString parte;                 // 27 customer, supplier or teacher
    int grscontrino = 0;           // 28
    QString codiceBase;            // 29 house code
    vb::Currency variaz;           // 30
    vb::Currency opeUsatoCons;     // 31
    qint32 progUsato = 0;          // 32
    QString produt;                // 33
    QString codivaRiga;            // 34 VAT code written on the row
    QDate data;                    // 35 operation date
    QString maga;                  // 36 in/out: "" becomes DEPOSITOprincipale
    QString dataRichiamo;          // 37 text
    QString dataScadenzaTesto;     // 38 text
    QString descrizVariante;       // 39
    QString listino;               // 40 text
    QString bc;                    // 41
    vb::Currency peso;             // 42 unit weight
    double dastamp = 0;            // 43 print flag
    QDate dataScadenza;            // 44 in/out
    QDate dataProduzione;          // 45
    bool salta = false;            // 46 true: no stock movement
};

// A figure typed in an entry box as the row writer takes it: what is no number is 0.
vb::Currency cifraCampo(const QString& testo);

// An entry row whose figures its window's binding read from their boxes (posting::RigaBanco).
template <class Campi>
concept RigaDiCifre = requires(const Campi& r) {
    { r.quantita } -> std::convertible_to<vb::Currency>;
    { r.ultimoAcquisto } -> std::convertible_to<vb::Currency>;
};

// A row's packs, quantity, price and discounts as its entry boxes hold them.
template <class Riga, class Campi>
void cifreDaiCampi(Riga& q, const Campi& r) {
    if constexpr (RigaDiCifre<Campi>) {
        q.colli = r.colli;
        q.qua = r.quantita;
        q.prezzo = r.prezzo;
        q.sco1 = r.sconto1;
        q.sco2 = r.sconto2;
        q.sco3 = r.sconto3;
        q.sco4 = r.sconto4;
    } else {
        q.colli = cifraCampo(r.TXTQUACOLLI);
        q.qua = cifraCampo(r.TXTQUA);
        q.prezzo = cifraCampo(r.txtpre);
        q.sco1 = cifraCampo(r.TXTSCO1);
        q.sco2 = cifraCampo(r.TXTSCO2);
        q.sco3 = cifraCampo(r.TXTSCO3);
        q.sco4 = cifraCampo(r.TXTSCO4);
    }
}

// A written row's price and discounts as its record holds them.
template <class Riga>
void prezzoEScontiDi(Riga& q, const db::Recordset& c) {
    q.prezzo = c[QStringLiteral("PREZZO")].cur();
    q.sco1 = c[QStringLiteral("SCO1")].cur();
    q.sco2 = c[QStringLiteral("SCO2")].cur();
    q.sco3 = c[QStringLiteral("SCO3")].cur();
    q.sco4 = c[QStringLiteral("SCO4")].cur();
}

// The boxes every row-entry panel (counter, sales, purchases) hands over alike, with the open
// document's three recordsets; the caller adds its kind, program, key, dates and store.
template <class Campi, class Recordsets>
void campiRichiesta(RichiestaRiga& q, const Campi& r, Recordsets& rs) {
    q.codice = r.TXTCODART;
    cifreDaiCampi(q, r);
    q.codiva = q.codivaRiga = r.Txtiva;
    q.codivaTestata = rs.testata[QStringLiteral("CODIVA")].str();
    if constexpr (RigaDiCifre<Campi>)
        q.costo = r.ultimoAcquisto;
    else
        q.costo = cifraCampo(r.TXTultPREACQ);
    q.numper = r.TXTGEN1 + r.TXTGEN2;
    q.testata = &rs.testata;
    q.corpo = &rs.corpo;
    q.iva = &rs.iva;
    q.tipoVariante = r.TIPOarticolo;
    q.descriz = r.txtdes;
    q.fornit = r.txtfor;
    q.parte = r.txtCODcli;
    q.codiceBase = r.Txtcodcas;
    q.produt = r.Txtedi;
}

// Adds one article row of a window. Returns the net unit price formatted with FORMATOprezzo
// followed by "A-_" when the row went in; "SC", "V0", "NM", "QM" or "FD" when the user refused
// it at a question (only the header's last-visit date and discount mark are then written);
// "" for a row copied from an estimate ("FATTURA-PREVE": it only moves the stock, at the
// row's net price). Questions are asked before anything of the row is written. When the row
// cannot be written (an anomaly, a database error) the exception reaches the window with
// nothing of the row stored, and the window's header and row recordsets are requeried.
QString AGGIUNGErigamagazzino(RichiestaRiga& r);

} // namespace velmo::posting
