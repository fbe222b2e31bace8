#pragma once
// The article selections of the stock variation filter and of the article report and price-list
// filter: what the user asked turned into one query over the articles joined to their store
// rows. Codes, typed texts and dates reach the query only as bound values.
#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace velmo::articles {

struct SelezioneArticoli {
    QString sql;
    QVariantList parametri;
};

// The columns of the joined tables, every one of each table in order; a name that more than
// one of them has is given qualified by its table ("vlm_art.CODICE"), the others plainly, so
// that a reader finds "vlm_art.GIACENZA" beside "DESCRIZ".
QString colonneUnite(db::Database& db, const QStringList& tabelle);

// The stock variation filter (codes already taken out of the combo entries).
struct FiltroGiacenze {
    QString descrizioneDa, descrizioneA;
    QString produttore, fornitore, categoria, gruppo, materia, scuola, deposito;
    QString classe, sezione;
    QString tipoScuola;     // the school type's code; "T" or empty: every type
    bool nonAdottati = false;
    bool sottoscorta = false;
    QString ordinamento;    // the sort list's text as shown
};

// The sort entries of the stock variation filter, in list order.
const QStringList& ordinamentiGiacenze();
inline const QString kPerDescrizione = QStringLiteral("P E R    D E S C R I Z I O N E");

// Every store row of each matching article with its article (and its adoption rows when a
// school, class or section restricts them); none when nothing restricts the articles.
std::optional<SelezioneArticoli> selezioneGiacenze(db::Database& db, const FiltroGiacenze& f);

// The article report and price-list filter (codes already taken out of the combo entries;
// "-999999" for the producer or supplier: the articles without one).
struct FiltroArticoli {
    QString descrizioneDa, descrizioneA, autore;
    QString produttore, fornitore, categoria, gruppo, tipoArticolo, agente, iva, materia, promozione, deposito,
        correlazione;
    QString giacenza;       // "GP", "GN", "GZ"; "TT" or empty: any stock
    bool sottoscorta = false, prenotazioni = false, invisibili = false;
    QDate venditaDa, venditaA; // the last-sale dates as the window settled them
    QString ordinamento;    // the sort code ("PR", "DE" ...)
};

// The sort entries of the report filter, each with its code marker (" --(DE)").
const QStringList& ordinamentiArticoli();

// The last-sale range of the two date boxes: with an empty or invalid second date the first one
// stands for both; two different dates give the range, the same date of the year 2000 or later
// "not sold after it", an earlier one nothing.
struct IntervalloVendita {
    QDate da, a;
    bool valido() const { return a.isValid(); }
};
IntervalloVendita intervalloVendita(const QDate& primo, const QDate& secondo);

// Every store row of each matching article joined with its article; no criterion gives all.
SelezioneArticoli selezioneArticoli(db::Database& db, const FiltroArticoli& f);

// The windows that take the report filter's rows, installed by the areas that have them: the
// bulk price change (mode "VARLIS") and the article reports (modes "AA", "SC" and "LI", shown
// modally while the filter stays open: they read its date and price-list boxes).
struct DestinatariSelezione {
    std::function<void(db::Recordset)> variazioneListini;
    std::function<void(const QString& modo, db::Recordset)> stampaArticoli;
};
DestinatariSelezione& destinatariSelezione();

} // namespace velmo::articles
