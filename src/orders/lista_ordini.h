#pragma once
// The supplier-order list of the order report window, without the window: the order lines to
// transmit or transmitted, by filter and sort, one row per line with its 17 cells, the
// quantities less an adjustment file's, and the line's key; the check against the bookings and
// the edits of a line's quantities.
#include "platform/db.h"
#include "platform/vb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::orders {

namespace colonnaStaord {
constexpr int Codice = 0, CodiceCasa = 1, Descrizione = 2, Prenotazioni = 3, Produttore = 4, Fornitore = 5, Prezzo = 6,
              DaOrdinare = 7, Ordinato = 8, Giacenza = 9, DescrizioneSola = 10, Volume = 11, Maga = 12,
              CodiceSpecifico = 13, Autore = 14, Barcode = 15, Variante = 16, Numero = 17;
}

// What the parameter page asks (codes already out of the combo entries).
struct OpzioniStaord {
    QString produttore, fornitore, categoria, gruppo;
    int ordinamento = -1;           // the entry chosen, -1 for none
    bool daTrasmettere = true;      // else: the lines with an ordered quantity
    bool effettiva = false;
    bool saltoFornitore = true;
    bool barcode = false;           // "Non usare il codicecasa, utilizza il barcode."
    bool materialeVario = false;    // "Non usare il formato di stampa librerie": the author in column 4
    bool senzaDecimali = false;
    bool prezzoVendita = false;
    bool ricalcolaPrenotazioni = false;
    bool codicecasaOrdini = false;  // the company's "Codicecasa negli ordini"
    QString deposito;               // the main store
};

// The sort entries of "Ordinati per", in list order.
const QStringList& ordinamentiStaord();

// One line of an adjustment file: a code and the quantity to take off.
struct Rettifica {
    QString codice;
    vb::Currency quantita;
};
// An adjustment file read line by line: the usable lines, and every other line with the reason.
struct FileRettifica {
    bool letto = false;
    QList<Rettifica> righe;
    QStringList scartate;  // "riga 3: ..." for each line that could not be used
};
FileRettifica leggeRettifica(const QString& winPath);

struct RigaStaord {
    QStringList celle;  // the 17 cells
    qint64 id = 0;      // the order line's key
    QString codice, fornitore, maga;
    vb::Currency daOrdinare, ordinato, giacenza, prenotato, prezzo;
};

// The heading and width (twips) of each column for the options.
struct ColonnaStaord {
    QString titolo;
    int twips;
};
QList<ColonnaStaord> colonneStaord(const OpzioniStaord& o);

// The rows of the listed order lines (a line whose article is gone is left out). The adjustment
// lines are taken off the rows whose column 2 shows their code (three at most per row); what
// matched no row stays in `rettifica`. Nothing is deleted.
QList<RigaStaord> caricaListaStaord(db::Database& db, const OpzioniStaord& o, QList<Rettifica>* rettifica = nullptr);

// A quantity as the list shows it: the company's quantity format, or the whole part only.
QString quantitaStaord(vb::Currency q, bool senzaDecimali);

// F6 and F1: the line's quantity of the kind shown becomes `quantita`; a line without store
// takes the main store. False when the line is gone.
bool scriveQuantitaStaord(db::Database& db, qint64 id, bool daTrasmettere, vb::Currency quantita,
                          const QString& deposito);
// F2: what was ordered goes back to be ordered (QUANTITA += QUANT, QUANT 0). False when gone.
bool riportaOrdinato(db::Database& db, qint64 id);
// F4: the booked quantity of the article in the store, none when it has no stock row there.
std::optional<vb::Currency> prenotatoDeposito(db::Database& db, const QString& codice, const QString& maga);
// F4 accepted: the line's quantity to order grows by `mancanti`.
bool aumentaDaOrdinare(db::Database& db, qint64 id, vb::Currency mancanti);

} // namespace velmo::orders
