#pragma once
// The order-entry window's work without the window: the identity of a supplier-order line
// (vlm_ord), the line written by F9, what the article panel shows of an article, the rows of
// the article list and the booking-date test of the list fill.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velmo::orders {

// The variant kind of the article in hand: TART upper-cased, "D" (standard) counted as none.
QString tipoVarianteArticolo(const QString& tart);
// TIPOVARIANTE of an order line: "AB" for sizes and colours ("A"), "LO" for batches ("L"), else "".
QString tipoVarianteOrdine(const QString& tipoArticolo);
// The variant key of an order line: the two values, each padded with blanks to five characters
// (a longer value cut). Every writer of order lines builds it so, so that one article and
// variant has one line.
QString chiaveVariante(const QString& valore1, const QString& valore2);

// The order line of an article and supplier: for an article with a variant kind, the line of
// that variant (its key compared without trailing blanks; an empty key is the line without a
// variant); -1 when there is none. The first such line when several match (two stores).
qint64 rigaOrdine(db::Database& db, const QString& articolo, const QString& fornitore, const QString& tipoArticolo,
                  const QString& chiave);

// What F9 writes for the article in hand.
struct OrdineDaScrivere {
    QString articolo;
    QString fornitore;
    QString tipoArticolo;                // the variant kind of the article ("" for none)
    QString variante1, variante2;        // the two variant values as typed
    vb::Currency quantita;               // added to the quantity still to order
    std::optional<vb::Currency> prezzo;  // none: the line keeps its price
    vb::Currency sconto;
    QString commento;                    // empty: the line keeps its comment
    QString codiceSpecifico;             // the supplier's own code of the article
    QString codiceCasa;                  // the house code
    bool codicecasaGenerico = false;     // CODICECASAordini: the specific code goes on the order
    QString deposito;                    // the store of a new line
};

// Adds the quantity to the line of the article, supplier and variant, creating it in the store
// when missing, and sets price, discount, comment and order code, in one transaction. Returns
// the line's quantity still to order afterwards. A negative quantity lowers the line; one that
// would take it below zero writes nothing and gives nullopt.
std::optional<vb::Currency> scriveOrdine(const OrdineDaScrivere& o);

// What the article panel shows of an article (texts as the boxes show them).
struct Situazione {
    bool trovato = false;
    QString caption;
    QString correlazione;                 // vlm_art.codtip
    QString codiceCasa, altroCodice;
    QString giacenza, ordinato, daOrdinare;
    QString prenotazioni, acquistato, reso, venduto, scorta;
    QString fornitoreAbituale, prezzoAbituale, ultimoFornitore, prezzoUltimo;
    // The chosen supplier's last prices (price row), then the open line's values: set only when
    // found, else the boxes keep what the caller put there.
    std::optional<QString> prezzo, sconto, quantita, note, codiceSpecifico;
    QString vendutoUsato;                 // used copies sold last year, empty when none
    struct Anno {
        QString acquistato = QStringLiteral("0"), reso = QStringLiteral("0"), venduto = QStringLiteral("0");
    };
    std::array<Anno, 3> anni;             // one, two and three years back
};

// The panel of an article for the chosen supplier, the main store given. The previous years
// are read from the archives found at sign-in, each opened read-only and closed at once; one
// that cannot be read shows its zeros.
Situazione situazioneArticolo(const QString& codice, const QString& fornitore, const QString& deposito);

// The article list's columns: headings and widths in twips (0: hidden).
struct ColonnaLista {
    const char* titolo;
    int larghezza;
};
extern const std::array<ColonnaLista, 31> kColonneLista;
// Column numbers of the list (0-based) that other commands read or rewrite.
namespace colonna {
constexpr int Articolo = 0, Descrizione = 2, Fornitore = 6, Giacenza = 8, Prenotato = 9, Ordinato = 10,
              DaOrdinare = 11, Sconto = 18, Note = 21, Scorta = 25, TipoArticolo = 29, Barcode = 30;
}

// The columns of the selection the filter opens (article and store row), named so that the
// article's and the store row's fields of the same name stay apart.
QString colonneSelezione();

// One list row of a record of the selection: the 31 cells. `fornitoreOrdine` is the supplier
// of the order columns (the article's own, or "GEN", unless the window names one).
QStringList rigaLista(db::Database& db, const db::Recordset& record, const QString& fornitoreOrdine);
// The order supplier of a record while no supplier is imposed: CODICEFO, "GEN" when empty.
QString fornitoreRecord(const db::Recordset& record);

// The booking-date test: the latest booking date of the article after `dopo` (bookings in the
// envelope left out when asked), as "GG/MM/AAAA"; empty when no booking comes after it.
QString dataPrenotazione(db::Database& db, const QString& codice, const QDate& dopo, bool escludiBusta);

} // namespace velmo::orders
