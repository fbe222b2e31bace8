#pragma once
// The inventory: the selection of articles from the inventory window's filters, and the list
// that values it, one row per article (and on request per variant) and two totals rows.
#include "reports/cornice_elenco.h"

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <vector>

namespace velmo::reports {

// The filters, codes already taken out of their combo entries ("" for none).
struct FiltriInventario {
    QString descrizione, descrizione2, autore;
    QString produttore, fornitore; // "-999999": the articles without one
    QString categoria, gruppo, tipoArticolo, agente, iva, materia, promozione, deposito, correlazione;
    QString giacenza; // "", "TT", "GP", "GN", "GZ", "GU"
    QString ordinamento;
    // The store rows last sold within [nonVendutiDal, nonVendutiAl], or on or before
    // nonVendutiDal when the second date is not given or is the same.
    QDate nonVendutiDal, nonVendutiAl;
    bool sottoscorta = false, prenotazioni = false, usato = false, senzaGruppo = false, esclusi = false,
         invisibili = false;
};

// The columns of an article's record, in this order when all of them are read.
enum ColonnaInventario : int {
    kCodice, kTipo, kEscluso, kGiacenza, kUsato, kCodiceCasa, kDescrizione, kUm, kCodiceIva, kPrezzoAcquisto,
    kListino1, kColonneInventario = kListino1 + 5
};

struct SelezioneSql {
    QString sql;
    QVariantList valori;
    // Where each column stands in the records, -1 for one the query leaves out (read as Null).
    std::array<int, kColonneInventario> colonne{};
};

// The conditions of the filters over vlm_art and its store rows vlm_01s (" WHERE (...)", never
// empty: the stock condition is always there), whether they need a store row, and the ORDER BY
// of the sort code (the description order for another code). An empty upper description bound
// takes the lower one, in the caller's filters too.
struct CondizioniArticoli {
    QString where;
    QVariantList valori;
    bool soloConDeposito = false;
    QString ordine;
};
CondizioniArticoli condizioniArticoli(FiltriInventario& f);

// The stock-sign entries of the article report filter (all, positive, negative, zero), each with
// its code.
QStringList giacenzeArticoli();
// The sort entries "P E R ..." of the report filter windows, each with its code.
QStringList ordinamentiInventario();
// The stock entries of the inventory window, each with its code.
QStringList giacenzeInventario();
// The valuations of the inventory window, in list order.
QStringList valorizzazioniInventario();

// The selection query: one record per article (its stock whatever its stores; the used-book
// stock summed over the store rows that pass, 0 when the filters put no condition on the stores,
// as the used-stock filters always do), with every typed text and code bound. An empty upper
// description bound takes the lower one, in the caller's filters too.
SelezioneSql selezioneInventario(FiltriInventario& f);

struct OpzioniInventario {
    int valorizzazione = 0; // list index of the valuation: -1 or 0 last purchase price, 1 average,
                            // 2 to 6 sale list 1 to 5
    bool nonAdottati = false, adottati = false, esclusi = false, usato = false, dettaglio = false;
    QString giacenza;       // as in FiltriInventario
    QString deposito;       // the variant rows of this store only; every store when empty
};

// The same for the options the list is made with: the columns they do not read (the other sale
// lists, the kind, the VAT code) are left out.
SelezioneSql selezioneInventario(FiltriInventario& f, const OpzioniInventario& o);

// The columns of the inventory list, on screen and on paper.
const std::vector<ColonnaElenco>& colonneInventario();

// The inventory list of the selection: article rows with their quantity, unit price and value
// by the valuation, the variant rows of size-and-colour and newsstand articles on request, and
// the rows "Totale Quantità" and "Totale Valore" (also for an empty list). `letti` receives the
// number of records of the selection, before the filters of the list.
std::vector<LineaLista> CALCOLAinventario(db::Database& db, const SelezioneSql& selezione, const OpzioniInventario& o,
                                          int* letti = nullptr);
// The same lines, each article's written as texts only when the list asks for it.
std::shared_ptr<const RigheDifferite> CALCOLAinventarioDifferito(db::Database& db, const SelezioneSql& selezione,
                                                                 const OpzioniInventario& o, int* letti = nullptr);

} // namespace velmo::reports
