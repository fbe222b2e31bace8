#pragma once
// Taking rows of open documents into the document a window has open, without a window: the
// candidate rows of a customer's delivery notes, of a supplier's delivery notes and of a
// supplier's consignment stock, the row list built from them, the edit frame's values, the
// acquisition of one row and its reversal, and the stock side of both.
//
// An acquisition is one transaction: the target row with its stock and VAT share, the source
// row's marks or open quantity, the source header's totals and the stock correction. Its
// reversal takes back exactly what it wrote, with the quantity and amount recorded on the
// entry when it was taken (never the editable boxes), so that acquiring then reversing a row
// leaves every counter of the archive as it was.
//
// Stock: the source document already moved the stock when it was saved. The target row is
// written with its ordinary stock movement and the stock side then takes back that movement
// for delivery notes ("DDT", "DDTVEN"), so the goods are counted once; a consignment row bought
// or taken as a gift moves the consignment counters through the row's own movement ("CDAM",
// "CDOF") and needs no correction. The reversal takes the target row back with the movement it
// was written with and gives the correction back. Every acquisition is recorded
// (posting/acquisiti.h), so that deleting the target later does the same for each row it took.
#include "platform/db.h"
#include "platform/vb.h"

#include <QList>
#include <QString>

#include <array>

namespace velmo::sales::acquisizione {

// The columns of an entry of the row list, numbered from 1 as the list shows them; 12 to 31
// are hidden and carry the source and the values the acquisition needs.
enum Colonna {
    C_ARTICOLO = 1, C_CODCASAVIS, C_DESCRIZIONE, C_GIACENZA, C_COLLI, C_QUA, C_PREZZO, C_SCONTI, C_TIPODOC,
    C_NUMDATA, C_STATO, C_ARKIVIO, C_SCO1, C_SCO2, C_SCO3, C_SCO4, C_VARIANTE, C_CODCASA, C_CODIVA,
    C_CODICEFO, C_CODICEPRO, C_TIPOARTICOLO, C_ULTIMOPREZZO, C_NUMRIGA, C_CODART, C_OPERAZIONE,
    C_DATARIGA, C_CONTODEP, C_GIACVARIANTE, C_QUACARICATA, C_RIGANUOVA,
    N_COLONNE = C_RIGANUOVA
};

// Headers of the 31 columns; `consegna` gives "Sel." for column 11 of the consignment list.
QString intestazione(int colonna, bool consegna = false);

// One entry of the row list.
struct Voce {
    QString tag;                                  // the article code; empty for a row without article
    std::array<QString, N_COLONNE> colonne{};
    // The source document's number and date whole (the list's column cuts a long number to
    // its last four characters): it names the delivery note in the question and in its
    // reference row, and groups its rows.
    QString documento;
    // What the acquisition of this entry wrote, for its exact reversal.
    bool intera = false;                          // the whole open quantity was taken
    QString tquaScritta;                          // movement type of the target row ("" when none)
    vb::Currency importo;                         // amount taken off the source header
    QString tquaSorgente;                         // the source row's movement type then
    qint64 legame = 0;                            // its record among the document's acquisitions

    QString& operator[](int c) { return colonne[size_t(c - 1)]; }
    const QString& operator[](int c) const { return colonne[size_t(c - 1)]; }
    bool acquisita() const { return (*this)[C_STATO] == QLatin1String("OK"); }
};

// --- candidates: the queries of the calling windows ---------------------------------------

// The archives: "VLM_01TB" (delivery notes: vlm_01tb / vlm_01cb), "VLM_01T" (operations:
// vlm_01t / vlm_01c).
struct Tabelle {
    QString testata, righe;
};
Tabelle tabelleDi(const QString& archivio);

// The consignment counter a listed row carries, as an SQL expression on the article code given:
// that of the article's first store row in store order, the one a join of the store counters on
// the code alone brings first (the later ones only repeat the row). Null without a store row.
QString consegnaPrimoDeposito(const QString& codice);

// A customer's delivery-note rows are the sales window's candidatiDdt (acquisizioni.h).
// A supplier's delivery-note rows not yet acquired, in the archive given, other than consignment.
db::Recordset candidatiDdtFornitore(db::Database& db, const QString& archivio, const QString& fornitore,
                                    const QString& tipo, qint64 esclusa);
// A supplier's open consignment rows ("CD", quantity not 0, not acquired) in the archive given.
db::Recordset candidatiContoDeposito(db::Database& db, const QString& archivio, const QString& fornitore,
                                     const QString& tipo, qint64 esclusa);

// --- the row list ---------------------------------------------------------------------------

enum class Modo { DdtCliente, DdtFornitore, ContoDeposito };

// The entries of the candidate rows of `rs` (read from its first row to its end), listed from
// the archive `archivio`. Every genuine row gives one entry: only a repeat of the same source
// row is passed over. Customer rows already invoiced or acquired are left out, and so are the
// extra description lines of a supplier's rows.
QList<Voce> vociDaCandidati(db::Database& db, Modo modo, db::Recordset& rs, const QString& archivio);
// The supplier lists: the rows of `rs`, then, when `archivio` is "VLM_01TB", the same rows of the
// operations archive; `archivio` ends as "VLM_01T" when those exist.
QList<Voce> vociFornitore(db::Database& db, Modo modo, db::Recordset& rs, QString& archivio,
                          const QString& fornitore, const QString& tipo, qint64 esclusa);

// --- the edit frame -------------------------------------------------------------------------

struct CampiRiga {
    QString TXTdes, TXTQUACOLLI, TXTQUA, txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4;
    QString TXTvariante, TXTcodcas, TXTCODIVA, TXTFOR, TXTEDI, txtTIPOarticolo, txtultpreacq;
    QString TXTCODART, TXTDATA, TXTCONDEP;
    qint32 NUMRIGAsorgente = 0;
};
// The entry in the boxes: the quantity is the one taken for an acquired entry, else the open one.
void caricaCampi(const Voce& v, CampiRiga& c);
// Packages not a number become "1", discounts "0", the running total "0".
void controllaCampiNumerici(CampiRiga& c, QString& txttotconto);

// --- acquisition and reversal ---------------------------------------------------------------

// The document the calling window has open, and the dialog's mode.
struct Destinazione {
    db::Database* db = nullptr;
    db::Recordset* testata = nullptr;  // on the target header
    db::Recordset* corpo = nullptr;    // the target's rows
    db::Recordset* iva = nullptr;      // the target's VAT summary (purchases)
    QString DA_DOVE;                   // "ACQUISTI" or "ACQ_VEN"
    QString ACQcosa;                   // "DDT", "CONTO" or "DDTVEN"
    QString TIPOdocumento;             // "AM" or "VF"
    QString ACQclifor;
    bool ARECORDcontabile = false;     // purchases: the target keeps a VAT summary and an entry
    int A_numrig = 0;                  // number of the last row written into the target
    // A_numrig is held: read from the target's rows once, then kept by each row written, so that
    // a row is written knowing its number without reading the rows again.
    bool numeroTenuto = false;
    // A whole-note pass's reference row ("Rif. DDT " and the note), still to be written: it goes
    // in with the pass's first row taken, in its transaction, so that a pass that takes nothing
    // leaves nothing behind.
    QString riferimento;
};

// Key codes of the acquisitions.
constexpr int TASTO_F9 = 120, TASTO_F6 = 117, TASTO_F4 = 115;

struct Esito {
    bool fatto = false;
    QString focus;       // the box to put the focus on when nothing was done ("TXTQUA", "txtpre", "COrpo")
};

// Takes the entry into the target with key F9 (load or sale), F6 (consignment gift) or F4
// (consignment row taken off without a purchase row). Asks the price-zero question unless
// `tutteRighe`; refuses an entry already taken, a quantity that is not a number, not above 0 or
// above the open quantity, and a price that is not a number. On success the entry is marked
// and its columns moved, `txttotconto` moved and `d.A_numrig` holds the written row.
// In a whole-delivery-note pass of a customer, the delivery note's header and payment
// movements go to the invoice too.
Esito acquisisce(Destinazione& d, Voce& v, CampiRiga& c, int tasto, bool tutteRighe, QString& txttotconto);

// Every entry of the delivery note `documento` (Voce::documento, any case) among `voci`, taken
// whole behind the note's reference row, each at the note's figures and a gift of the note as a
// gift (the record says the row came with its whole note), in one transaction: a kill leaves the
// note untaken or the rows all in. When another workstation took any of the note's rows since
// the list was read, or holds the note (takes it now, or has it open), it is told and nothing is
// written.
// Returns how many were taken; when the pass does not go through the entries, `d` and
// `txttotconto` are as they were.
struct EsitoNota {
    int prese = 0;
    bool altraPostazione = false;  // refused: another workstation is taking or took the note
};
EsitoNota acquisisceNota(Destinazione& d, QList<Voce>& voci, const QString& documento, QString& txttotconto);

// The reference row of a whole-delivery-note pass: "Rif. DDT " and the note's number and date,
// no article, price 0, marking nothing. It is written by the pass's first acquisition that
// goes through (Destinazione::riferimento), just before that row.
void scriveRiferimento(Destinazione& d, const QString& numeroData);

// Takes back the acquisition of the entry (purchases): the target row leaves the VAT summary,
// its stock and totals are taken back and it is deleted with the rows linked to it; the source
// header, row and marks and the stock side are given back. The entry is no longer "OK".
Esito storna(Destinazione& d, Voce& v, QString& txttotconto);

// The stock side of an acquired row: for delivery notes it takes back (or, reversing, moves
// again) the stock movement the target row made, a gift's when it was written as one (`omaggio`);
// consignment needs none.
void aggiornaMagazzino(db::Database& db, const Destinazione& d, const QString& codice, const QString& tipoArticolo,
                       const QString& variante, vb::Currency qua, vb::Currency colli, bool storno, bool omaggio = false);

} // namespace velmo::sales::acquisizione
