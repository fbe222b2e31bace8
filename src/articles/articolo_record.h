#pragma once
// The article of the editor's card without the window: which column of vlm_art each field
// shows, reading an article as texts, writing what the user edits, laying down a new article,
// copying one, removing an abandoned new one and deleting one with its rows.
//
// Showing reads only. Saving writes the editable columns and never the stock or sale counters
// shown on the card: those change only through postings and recalculations.
#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/vb.h"
#include "util/module1.h"

#include <optional>
#include <vector>

namespace velmo::articles {

enum class TipoCampo { Testo, Numero, Data, Combo, Spunta, Tipo };

struct CampoArticolo {
    QString colonna;   // vlm_art column
    QString controllo; // editor control
    TipoCampo tipo;
    QString seNullo;   // text shown for Null
    QString tipoAlt;   // coded-list kind of a combo (vlm_alt.TIP); "PRO"/"FO" for the registries
};
// Every field of the card, in the order the card is filled.
const std::vector<CampoArticolo>& campiArticolo();

// The text of a stored value: numbers with the decimal comma and only the decimals they need,
// dates GG/MM/AAAA; `seNullo` for Null.
QString testoValoreArticolo(const QVariant& v, TipoCampo tipo, const QString& seNullo);

// The card of an article as texts by control name. Combos hold their entry "DESCR --(CODE)",
// or the bare code when the registry has no such row (then the matching flag is set).
struct SchedaArticolo {
    QMap<QString, QString> testi;
    QMap<QString, bool> spunte;
    QString tipo;                  // upper-cased type code, "" for none
    QString codicepro, codicefo;   // stored codes
    bool produttoreMancante = false;
    bool fornitoreMancante = false;
    bool barcodeAlternativi = false;
};

// The type combo's text of a type code.
QString testoTipoArticolo(const QString& tipo);
// The variant key of the two variant boxes: "" unless the type keeps variants or lots.
bool tipoConVarianti(const QString& tipo);       // A, E, V, L
bool tipoConVariantiOrdini(const QString& tipo); // A, E, V

// Reads the article; nullopt when there is none. Writes nothing.
std::optional<SchedaArticolo> LEGGEarticolo(const QString& codice);

// The minimum stock and counters of the article in a store, or of one variant or lot of it.
struct ContatoriArticolo {
    bool trovato = false;
    QMap<QString, QString> testi; // txtscorta, txtgia (variant rows), TXTACQ, TXTVEN ...
    QString giacenza;             // the row's stock
    QString ultimoPrezzo;         // the row's last purchase price
};
ContatoriArticolo LEGGEcontatori(const QString& codice, const QString& deposito, const QString& tipo,
                                 const QString& chiave);

// What the card holds when it is saved.
struct ArticoloDaSalvare {
    QString codice;
    QString tipo;      // type code
    QString deposito;
    QString numper1, numper2;
    QMap<QString, QString> testi; // by control name; combos: their text
    QMap<QString, bool> spunte;
    bool nuovo = false;
    QDate data;        // working date
    int anno = 0;      // archive year
    bool giacenzaModificata = false;
};
// Writes the article, its counter row for the store (and variant or lot), the store row, the
// generic supplier, the order line and, for a new article, the company's last article, in one
// transaction. Stock and sale counters are never written.
void SCRIVEarticolo(const ArticoloDaSalvare& a);

// The first number at the start of a text, read with a point as decimal separator (2,5 -> 2).
double numeroIniziale(const QString& testo);
// The code inside a combo entry ("" when it has none).
using util::codiceVoce;

// A new article's provisional row.
struct ArticoloProvvisorio {
    QString codice, bc, um, tart, altrocodice, codiva, reparto;
    bool daChiamante = false; // opened by a window that wants a new article
    QString codicefo, codicepro, codicecasa, descriz, volume, autore, prezzo;
    QDate data;
};
void SCRIVEprovvisorio(const ArticoloProvvisorio& a);
// Removes what was laid down for a new article never saved: its row, counter rows and order
// lines. Rows that postings refer to stay. Returns true when the article row went.
bool RIMUOVEprovvisorio(const QString& codice);

// A copy of the card under a new code, with its store row and the company's last article.
void SCRIVEduplicato(const QString& nuovo, const QString& deposito, const QMap<QString, QString>& testi);

bool esisteArticolo(const QString& codice);

} // namespace velmo::articles

#include "articles/variazione_giacenza.h"
