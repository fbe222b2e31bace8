#pragma once
// The accounting registration of an operation: one entry point through which sales,
// purchases, collections, payments and manual journal entries reach vlm_01m, with the
// balances of the customers, suppliers and sub-accounts they touch.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace velmo::posting {

class RigaContabile;

// The line arrays of a manual entry ("COGE", "COGE-FT"), slots 1 to 7. Collections and
// payments also read the cheque number, cheque date and entry date of slots 1 and 2.
struct RigheManuali {
    std::array<QString, 8> documento;
    std::array<QString, 8> nassegno;   // cheque number
    std::array<QDate, 8> dataass;      // cheque date
    std::array<int, 8> numriga{};      // row number of the line in the entry
    std::array<QString, 8> tipomoma;   // movement kind written as TIPOMOMA
    std::array<QDate, 8> datains;      // entry date
    std::array<QString, 8> descrizione;
    std::array<QDate, 8> datadoc;      // document date
};

// The scalar arguments of one registration. Fields marked in/out come back changed.
struct Registrazione {
    QString operMoma;            // stock operation number (OPERMOMA of every row)
    QString tipoMoma;            // document kind of the operation ("VF", "NC", "AM", "BF"...)
    int numRiga = 0;             // in/out: NUMRIGA of the next new row, or of the last row rewritten
    QString tipoContabile;       // in/out: "FTV", "FTA", "INC", "PAG", "COGE", "COGE-FT"; upper-cased
    qint32 operazione = 0;       // accounting number of the rows; 0 asks for a new one
    bool nuoveRighe = true;      // true: add rows; false: rewrite the registration's stored rows
    QString programma;           // the window's menu code ("VENDITE_V", "CL_NOTE", "ACQUISTI"...)
    QDate dataIns;               // entry date of the rows; the working date when not set
    int bancomat = 0;            // card flag of a collection
    QString descrizione;         // in/out: collection or payment text, or "DESCRIPTION --(CODE)"
    QString documento;           // document number
    QVariant dataDoc;            // document date, when it holds one
    bool soloStorno = false;     // only take the saved registration out of the balances
    bool differenzaSegue = true; // a document's entry ("FTV", "FTA") moves its header's DIFFERENZA by what
                                 // it changed of the card; false: the caller does, with the header it holds
    int contaRegistrazioni = 0;  // in/out: raised after each automatic registration
    // The caller read rsCoge inside this write and wrote nothing since: a rewrite takes its rows
    // as they are, not read again first.
    bool righeLette = false;
    // A collection or payment of new rows (INC, PAG): each line told as inserted, for the cards
    // that move by them; rsCoge is neither read nor read again (it may be left unopened).
    std::function<void(const RigaContabile&)> dette;
    RigheManuali righe;
};

// Writes one accounting registration: the lines of the posting arrays `importi` as rows of
// vlm_01m under one accounting number, each line's amount posted to its party's balance.
// `rsCoge` holds the document's accounting rows in the caller's order (for a rewrite, the
// rows of the registration being rewritten come first); `rsIva`, `rsTesta` and `rsCorpo` are
// the document's VAT summary, header and rows, used to reload the arrays after a sale or a
// purchase. A rewrite replaces the registration's own rows (those of its accounting number):
// a row for every qualifying slot, its rows that no slot takes any more are deleted, and the
// saved amounts (`salvati`) come out of the balances. After "FTV" and "FTA" the arrays are
// reloaded from the saved rows and copied into `salvati`, and what is left to collect on the
// document moves by what its entry changed (posting/differenza_documento.h).
//
// Everything - number, rows, balances - is one transaction: a missing party is reported and
// refused (PostingRefused), a database error thrown, and either way nothing of the
// registration stays and the caller's variables keep their values. Returns true after an
// automatic registration; false for quotes, reverse-only calls, manual entries and a rewrite
// with nothing to rewrite.
bool REGISTRAcontabile(Registrazione& r, ArrayContabili& importi, ArrayContabili& salvati, db::Recordset& rsCoge,
                       db::Recordset* rsIva = nullptr, db::Recordset* rsTesta = nullptr,
                       db::Recordset* rsCorpo = nullptr);

} // namespace velmo::posting
