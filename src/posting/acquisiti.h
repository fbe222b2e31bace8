#pragma once
// The rows a document took from other documents' rows through the acquisition dialog. Each
// acquisition records its source row and what it took from it and from its header, so that
// taking the row back, or deleting the document that took it, gives the source exactly that
// back (the row's open quantity or its marks, the header's running totals), with no guesswork
// from the row as it may have been edited since.
#include "platform/db.h"
#include "platform/vb.h"

#include <QList>
#include <QString>

#include <set>
#include <vector>

namespace velmo::posting::acquisiti {

struct Acquisito {
    qint64 id = 0;               // the record's rowid (0 before it is recorded)
    qint64 operazione = 0;       // the document that took the row
    QString tipo;                // its document kind (also the source's)
    int numrig = 0;              // the row written into it (0: none, a consignment row only closed)
    QString archivio;            // the source: "VLM_01TB" (delivery notes) or "VLM_01T" (operations)
    qint64 opeSorg = 0;          // the source document and row
    int rigaSorg = 0;
    // "DDT", "DDTVEN" or "CONTO" (through the acquisition dialog); "COPIA" a delivery-note or
    // voucher row copied by invoicing its document whole (nothing taken off its header, no stock
    // side: the source row stands for the goods)
    QString cosa;
    vb::Currency qua;            // the quantity taken
    vb::Currency importo;        // the amount taken off the source header
    bool intera = false;         // the whole open quantity was taken (the row was closed)
    bool scritta = false;        // a row was written into the taking document
    bool chiude = false;         // it took the source's last row waiting: the source was marked invoiced
    // A delivery-note row taken whole at once, none of it taken before. The source row keeps its
    // own figures whatever the taking row was written at: given back, it is the note's row as it
    // stood.
    bool unaVolta = false;
    // Taken with its whole delivery note (the dialog's F9 answered Yes): the taking row is the
    // note's row, a gift of the note written as a gift (movimentoScritto).
    bool notaIntera = false;
    // A copy made by invoicing a delivery note whole ("COPIA" of "VLM_01TB") that took its part off
    // the note's totals, as a take does; a copy recorded without it (an older archive's) left the
    // note's totals as they were.
    bool tolta = false;
    QString tquaSorg;            // the source row's movement type ("" read as a load's or a sale's)
    // The stock side: the article, its kind and variant, the packages, the taking party.
    QString codice, tipoArticolo, variante;
    vb::Currency colli;
    QString parte;
};

// The document that took a row of the rows table `righe` ("vlm_01c" or "vlm_01cb"), whole or in
// part, or any row of the document when `numrig` is 0: its operation number, 0 when none.
qint64 presaDa(db::Database& db, const QString& righe, qint64 operazione, const QString& tipo, int numrig = 0);

// A source row taken whole by an acquisition that took its part off the source header's totals:
// a row the acquisition dialog took, whatever document its marks name since (the check of
// invoiced operations marks every row of an invoiced note as its invoice's), or a delivery note's
// row its invoicing copied (a copy recorded as one that took its part off). Through the index of
// the sources.
bool toltaDallaTestata(db::Database& db, qint64 operazione, const QString& tipo, int numrig);
// A delivery note's row an invoice copied, invoicing the note whole, and took off its totals: the
// row carries no mark of its own (the note's header names the invoice). Through the index of the
// sources.
bool copiataDallaTestata(db::Database& db, qint64 operazione, const QString& tipo, int numrig);
// A delivery note's row copied by invoicing the note whole (`a`, "COPIA" of "VLM_01TB", its row
// the source's recordset `riga`, the note's header `testata` with CODIVA, SCODE and TIPO): its
// part leaves the note's totals as a take's does, the record saying so (`tolta`, `importo`).
void togliCopiaDallaTestata(db::Database& db, Acquisito& a, const db::Recordset& testata, const db::Recordset& riga);

// The gift of a delivery note's party: "OC" a customer's ("DDTVEN"), "OF" a supplier's ("DDT").
QString omaggioDi(const QString& cosa);
// The movement type a take wrote into the taking document, `ordinario` being the one the dialog
// writes a row with (a sale "VE", a load "AM", a return "BF"): a note's gift taken with its whole
// note stays a gift there; taken alone it is written as the dialog's row, at the frame's figures.
QString movimentoScritto(const QString& cosa, const QString& tquaSorgente, bool notaIntera, const QString& ordinario);
QString movimentoScritto(const Acquisito& a);

// Refuses, with its message, the change or reversal of a row that another document took: the
// taken part stays that document's until it gives it back (its row taken back, or it deleted).
// Throws PostingRefused.
void rifiutaSePresa(db::Database& db, const QString& righe, qint64 operazione, const QString& tipo, int numrig);

// A row of a document written by the acquisition of another document's row is changed only by
// taking it back (what it took goes back) and taking it again: its change is refused, with its
// message, naming the document it came from. Throws PostingRefused.
void rifiutaSeAcquisita(db::Database& db, qint64 operazione, const QString& tipo, int numrig);

// A delivery note one of whose rows was taken back (in "vlm_01tb", or a supplier's load kept in
// "vlm_01t" without its invoice): when every row of goods left on it was taken whole by other
// documents, it waits no longer to be invoiced, and giving any of them back makes it wait again.
// One an invoice copied whole is that invoice's again once the invoice holds every row of goods
// left on it (its row given back deleted from the note, or taken again), as invoicing left it.
// A customer's note it closes hands its collections to the invoice that took its last goods.
void chiudeSePreseTutte(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);
// A customer's note's rows (in "vlm_01cb") another document took whole, or another invoice's copy
// holds, stay that document's whatever marks invoice `fattura` (or the check of invoiced
// operations) left on them: its note, freed of `fattura`, waits only for what is left.
void righeDiChiLeTiene(db::Database& db, qint64 nota, const QString& tipo, qint64 fattura);
// That last step alone, for a road that closes the note itself ("vlm_01tb" only). The note's
// collections go with it to the invoice.
void ricollegaAllaFattura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);
// A customer's note ("vlm_01tb") with nothing left to invoice that no invoice holds whole: what was
// collected on it goes to the invoice that took the last of its goods, as when that invoice took
// its last row waiting (the note's own last row taken back, a row given back that is gone).
void incassiAllUltimaFattura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);
// The invoice that took the last goods of customer note `nota` (this year's takes), or 0.
qint64 ultimaPresa(db::Database& db, qint64 nota, const QString& tipo);
// The payment movements of a delivery note move to the invoice that takes it whole (on to the
// invoice that one went into as a voucher); what is left to collect on both follows them.
void spostaMovimenti(db::Database& db, qint64 ddt, qint64 fattura, const QString& tipo);
// A row of goods written into a note the acquisitions closed so (not invoiced since): the note
// waits to be invoiced again, offered for its new row.
void riapreSeChiusa(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);
// The program's closing of a note is over (the note waits to be invoiced again, or a person
// ticked it so): its acquisitions' closing marks go, so that a "Da NON fatturare" saved later
// stays the person's and no row written next undoes it.
void dimenticaChiusura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);
// A note's header saved with its "Da fatturare" box as the person left it (`spuntata` ticked):
// a note invoiced waits no longer, whatever the box says, and is closed as the acquisitions
// close it when they took its every row (a row written next makes it wait again); one left
// waiting holds no closing of the program's. Gives the box as the header holds it now.
bool daFatturareDellaPersona(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo,
                             bool spuntata);

// A row of goods written into a voucher (an operation in "vlm_01t") an invoice took whole: the
// voucher waits to be invoiced again for it, the rows the invoice copied staying that invoice's,
// as when one of its copies is given back.
void riapreFatturato(db::Database& db, qint64 operazione, const QString& tipo);

// A take the rows' marks tell and no record holds (an archive that did not record its takes:
// one imported from version 2.0, or written before the record): a row marked taken whole by
// another document (TEST_ACQU "S", OPE_ACQU naming that document), of this year, and the row that
// document holds for it, of the same article and quantity, itself neither a copy made by
// invoicing nor on record. Without its record both rows would stand for the goods.
struct PresaDaiSegni {
    QString righe;       // the source's rows table ("vlm_01c" or "vlm_01cb")
    qint64 operazione = 0;
    QString tipo;
    int numrig = 0;
    QString righePresa;  // the taking row's table
    qint64 presa = 0;    // the document the marks name
    int rigaPresa = 0;
    QString codice, tquaSorg;
    vb::Currency qua;
};
// Every such take, in the order of the documents that took them. With `operazioni`, only the
// rows of the documents it names.
std::vector<PresaDaiSegni> preseDaiSegni(db::Database& db, const std::set<qint64>* operazioni = nullptr);
// Each of them recorded as the acquisition dialog records a take ("DDT", "DDTVEN" or "CONTO",
// whole, its row written), the source row marked as every take marks it (OPEFATDIF the taking
// document's), inside the caller's transaction: the stock, the headers' totals, a row given back
// and a document deleted then read the take as the program's own. Returns how many.
int registraPreseDaiSegni(db::Database& db);

// Records an acquisition inside the caller's transaction; returns its id.
qint64 registra(db::Database& db, const Acquisito& a);
// Forgets one (its row was taken back).
void dimentica(db::Database& db, qint64 id);
// The acquisitions of a document, in the order they were made (a take of last year's, below,
// is no document's of this year).
QList<Acquisito> diDocumento(db::Database& db, qint64 operazione, const QString& tipo);

// A take the year change brought with the note it took from: the taking document stayed in
// last year's archive, named by the number the row's marks give it (another operation of this
// year may bear it), and wrote no row here. The row stays taken and off its header's totals,
// and nothing of this year gives it back. The condition in SQL, the fields qualified by `alias`
// ("" or "a." for instance).
QString presaDellAnnoPrecedente(const QString& alias = {});

// The source header's running totals as the acquisition `a` takes its part (`verso` -1) or gives
// it back (+1): for a delivery-note row the pieces and amount fields of the row's movement type
// (a gift's pieces only), for a consignment row its consignment value, and the value bought
// into the header's total when a row was written.
void muoveTestataSorgente(db::Database& db, const Acquisito& a, int verso);

// The amount `qua` pieces of the source row count in its header's totals (its own price and
// discounts, whatever the taking row was written at), to the cent. The source row's recordset
// holds TQUA, PREZZO and SCO1 to SCO4; the header's CODIVA, SCODE and TIPO.
vb::Currency importoSorgente(db::Database& db, const db::Recordset& testata, const db::Recordset& riga,
                             const QString& codice, vb::Currency qua);

// Gives the source what the acquisition took: the header's running totals, and the row's open
// quantity or, for a row taken whole, its marks. A delivery note waits to be invoiced again
// ("Da fatturare"): a row of it is open now; one the giving document had invoiced whole is so
// no more, the rows it still holds marked as taken by it. A part given back to a row that another
// document has closed meanwhile comes back as a new open row of the source. A delivery note
// invoiced since (into another document, or with its own invoice) takes nothing back: refused
// with a message (PostingRefused). Stock is not touched here.
void restituisceSorgente(db::Database& db, const Acquisito& a);

// The stock side of a delivery-note row taken into a document ("DDT" a supplier's, "DDTVEN" a
// customer's; "CONTO" needs none): the taking row is written with its ordinary movement, which
// this takes back (`storno` false), since the delivery note already moved the goods; when the
// taking row is reversed, its reversal takes the goods away again and this moves them back
// (`storno` true). Article, main-store and variant counters and the party's progressive
// (`parte`, of the document kind `tipoDocumento`): a supplier's row is a load's ("AM") or, in a
// credit note taking a return note ("BF"), a return's; a note's gift taken with its whole note
// (`omaggio`), a gift's.
void correggeMagazzino(db::Database& db, const QString& cosa, const QString& tipoDocumento, const QString& parte,
                       const QString& codice, const QString& tipoArticolo, const QString& variante, vb::Currency qua,
                       vb::Currency colli, bool storno, bool omaggio = false);

// A document being deleted, before its rows are taken back: every row it took goes back to its
// source with its stock side, last take first, and the records go. A consignment row it bought or kept as a gift
// gets back the movement type it was written with ("CDAM", "CDOF"), so that its reversal moves
// the consignment counters back. `righe` is the document's rows table. Inside the deletion's
// transaction.
void restituisceDocumento(db::Database& db, qint64 operazione, const QString& tipo, const QString& righe);

// A row of a document taken back on its own (the document stays), before its reversal: when it
// was taken from another document's row, that row gets back what was taken and the record goes,
// as the deletion of the document would do. Nothing for any other row.
void restituisceRiga(db::Database& db, qint64 operazione, const QString& tipo, int numrig, const QString& righe);

} // namespace velmo::posting::acquisiti
