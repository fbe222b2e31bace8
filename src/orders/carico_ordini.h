#pragma once
// Goods received against the supplier's open order lines, without the window: the lines of
// the receipt list, a line loaded into the purchase, the order line settled or reordered, the
// supplier's remaining lines closed, the sale prices worked out from the cost, the supplier
// panel. Values reach the queries only as bound parameters.
#include "platform/db.h"
#include "platform/vb.h"
#include "purchases/righe_acquisto.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace velmo::orders {

// The columns of the receipt list: 0 to 6 shown, the others hidden and read back by the editor.
enum Colonna {
    colArticolo = 0, colCasaUscita = 1, colDescrizione = 2, colGiacenza = 3, colPrenotato = 4, colOrdinato = 5,
    colDaOrdinare = 6, colVariante = 7, colCodcasa = 8, colCodiva = 9, colCodicefo = 10, colCodicepro = 11,
    colTipo = 12, colPrezzo = 13, colCodart = 14, colSconto = 15, colUltprefor = 16, colUltquafor = 17,
    colUltscofor = 18, colUltdatfor = 19, colUltprezzoa = 20, colUltfornit = 21, colListino1 = 22, colRic1 = 27,
    colBarcode = 32, colAltrocod = 33, NUMEROcolonne = 34
};

struct IntestazioneColonna {
    const char* testo;
    int twips; // 0: hidden
};
extern const std::array<IntestazioneColonna, NUMEROcolonne> COLONNEordini;

// One line of the list: its 34 texts, and the order line's article code as its tag.
struct RigaOrdine {
    QStringList c;
    QString tag;
    qint64 id = 0; // the order line's key
};

// The lines from the current row of `ordini` (ordiniAperti) to its end. The last purchase
// data (columns 16 to 19) are the purchase supplier's; the VAT code is the one in force on
// the purchase's date.
QList<RigaOrdine> righeOrdini(db::Database& db, db::Recordset& ordini, const QString& fornitoreAcquisto,
                              const QDate& dataAcquisto, vb::Currency scontoFornitore);

// The order line a list line stands for: its key, with the article and supplier it must still
// have (a line changed meanwhile to another article or supplier is left alone).
struct ChiaveOrdine {
    qint64 id = 0;
    QString codice;
    QString fornitore;
};

// F4: the order line goes back to be ordered again (QUANT 0, QUANTITA grown by `quantita`).
// False when the line is gone (nothing written).
bool RIORDINAriga(db::Database& db, const ChiaveOrdine& k, vb::Currency quantita);

// How the order line is settled against what arrived: a full delivery closes it; for a short
// one the user chooses to reorder the difference, to drop it, or to leave it ordered.
struct SaldoOrdine {
    bool trovata = false;
    bool chiude = false;
    vb::Currency riordino;
};
// Asks what a short delivery calls for; writes nothing, so that the row and its settlement can
// then be written together.
SaldoOrdine chiedeSaldo(db::Database& db, const ChiaveOrdine& k, vb::Currency caricata);
void saldaOrdine(db::Database& db, const ChiaveOrdine& k, vb::Currency caricata, const SaldoOrdine& saldo);
// Both steps at once.
void AGGIORNAordine(db::Database& db, const ChiaveOrdine& k, vb::Currency caricata);

// After the last line: the supplier's order lines still ordered are closed (QUANT 0) when the
// user says so. Nothing is asked when there are none.
void CHIUDEordinirimasti(db::Database& db, const QString& fornitore);

// The editor of the receipt, as its boxes hold it (numbers with the decimal comma).
struct EditorCarico {
    QString TXTCODART, txtdes, TXTQUA, TXTQUACOLLI, txtpre;
    std::array<QString, 4> sco;
    QString TXTCODIVA, txtiva, TXTFOR, TXTEDI, txtTIPOarticolo, Txtcodcas, TXTultPREACQ;
    QString TXTGEN1, TXTGEN2;
    QString TXTDATArichi, txtdatsca; // recall and expiry dates as typed
    QString TIPOarticoloriga; // "" for a plain article
    std::array<QString, 5> lis;
};

// Writes the editor as one row of the purchase (F9 "AM", F5 "CD", F6 "OF"), in the main store,
// numbered after `numrig` (which moves on). False when the row was not written (the reason
// already shown).
bool SCRIVEriga(db::Database& db, const purchases::DocumentoAcquisto& d, const EditorCarico& e, const QString& tasto,
                const QString& tqua, const QString& fornitoreAcquisto, int& numrig);

// A receipt line loaded (F9, F5, F6 of the receipt): the row written into the purchase with its
// stock, totals, summary and entry (SCRIVEriga), the order line settled as `saldo` says and, when
// `listini` is given, those sale prices stored in the article: one write, run again whole while
// another workstation keeps the archive busy. False when nothing was written (the reason shown, a
// busy archive too); `numrig` then stays as it was.
bool CARICAriga(db::Database& db, const purchases::DocumentoAcquisto& d, const EditorCarico& e, const QString& tasto,
                const QString& tqua, const QString& fornitoreAcquisto, int& numrig, const ChiaveOrdine& k,
                vb::Currency caricata, const SaldoOrdine& saldo, const std::array<QString, 5>* listini = nullptr);

// The sale prices from the net cost: cost x (1 + surcharge) x (1 + mark-up) x (1 + VAT when
// sale prices include it). A list whose surcharge and mark-up are both 0 keeps its price.
// False (prices unchanged) when the price is 0, empty or not a number, or the VAT code is
// unknown (reported).
bool CALCOLAprezzivendita(const QString& prezzo, const std::array<QString, 4>& sco, const QString& codiva,
                          const QString& maggiorazione, const std::array<QString, 5>& ricarichi,
                          std::array<QString, 5>& listini);

// The supplier panel: what the purchase's supplier sold and took back of the article, and its
// last sale of it. Empty optionals where the archive has no row.
struct DatiFornitore {
    bool progressivi = false;
    QString totaleAcquistato, totaleReso;
    bool ultimo = false;
    QString data, quantita, prezzo;
    QString prezzoLordo; // empty when none
    QString sconto;
};
DatiFornitore datiFornitore(db::Database& db, const QString& articolo, const QString& fornitore);

} // namespace velmo::orders
