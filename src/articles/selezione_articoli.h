#pragma once
// The article selection of the stock variation filter: what the user asked turned into one query
// over the articles joined to their store rows. Codes and typed texts reach the query only as
// bound values.
#include "platform/db.h"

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

// Where the article report filter hands its rows in mode "VARLIS": the bulk price change
// installs itself here (the filter stands in an area above it).
struct DestinatariSelezione {
    std::function<void(db::Recordset)> variazioneListini;
};
DestinatariSelezione& destinatariSelezione();

} // namespace velmo::articles
