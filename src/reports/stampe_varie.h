#pragma once
// The layouts of the shared list printer: the article registry ("STAANART") and the price
// lists ("STALIST") of the article-list window, the school customers ("STACLISCO"), the open
// operations ("STASOSPESI") and the used-book stock ("STAUSATO").
#include "reports/lista_report.h"
#include "reports/sospesi.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace velmo::reports {

// Code, house code, description, unit, producer, supplier and price (or last sale).
void STAMPAanagraficaArticoli(const std::vector<LineaLista>& righe, const QStringList& ditta, const QString& modo,
                              const QString& stampante);

// Code, house code, description and the chosen prices (at most three) of `listini`: "Listino 1"
// to "Listino 5", "Prezzo di acquisto".
void STAMPAlistini(const std::vector<LineaLista>& righe, const std::array<bool, 6>& listini, const QStringList& ditta,
                   const QString& modo, const QString& stampante);

// The school customers' operations ("STACLISCO"): the title block repeats the school (its
// combo entry), the class, the section and the voucher criteria of the window.
struct TitoloClisco {
    QString scuola, classe, sezione;
    bool buoni = false, cedole = false, integrativo = false;
};
void STAMPAclientiScolastico(const std::vector<LineaLista>& righe, const TitoloClisco& t, const QStringList& ditta,
                             const QString& modo, const QString& stampante);

// The open operations of the consultation ("STASOSPESI") as its list shows them: the kind,
// school, class and section as the window's fields hold them (the kind and school as their combo
// texts), the rows in their order on screen; a row marked as summary prints in the summary form.
// The delivery notes ("DD") have columns of their own.
struct TitoloSospesi {
    QString tipo, scuola, classe, sezione;
};
void STAMPAsospesi(const std::vector<RigaSospesi>& righe, const TitoloSospesi& t, const QStringList& ditta,
                   const QString& modo, const QString& stampante);

// The used-book stock of a class ("STAUSATO"): the school, class and section of the operation
// (`scuola`, `classe`, `sezione`), then one line per title of the window's summary text
// ("-_-" n, the line, ..., "-X-" and the count). Pages follow one another when the lines need
// more than one.
struct ClasseUsato {
    QString scuola, classe, sezione;
};
QStringList righeUsato(const QString& riepilogo);
void STAMPAusato(const QString& riepilogo, const ClasseUsato& classe, const QStringList& ditta, const QString& modo,
                 const QString& stampante);

} // namespace velmo::reports
