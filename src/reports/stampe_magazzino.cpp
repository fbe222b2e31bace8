/*
 * Describes the warehouse listings and leaves their drawing to stampaElenco. Each print fills a
 * CorniceElenco with title, columns and page measures, then passes it on with the rows. Most take
 * their columns from the shared column definitions through colonneStampa; the periodic report sets
 * its own by hand.
 */
#include "reports/stampe_magazzino.h"

#include "reports/articoli_lista.h"
#include "reports/attivita_articoli.h"
#include "reports/cornice_elenco.h"
#include "reports/inventario.h"

#include "platform/vb.h"

#include <QDate>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

namespace {
// Shared by both inventory overloads, so the listing has the same layout whether its rows come as
// a vector or as RigheDifferite.
CorniceElenco corniceInventario() {
    CorniceElenco c;
    c.titolo = s("Stampa inventario");
    c.colonne = colonneStampa(colonneInventario());
    return c;
}
} // namespace

void STAMPAinventario(const std::vector<LineaLista>& righe, const QStringList& ditta, const QString& modo,
                      const QString& stampante) {
    stampaElenco(corniceInventario(), righe, ditta, modo, stampante);
}

void STAMPAinventario(const RigheDifferite& righe, const QStringList& ditta, const QString& modo,
                      const QString& stampante) {
    stampaElenco(corniceInventario(), righe, ditta, modo, stampante);
}

void STAMPAsottoscorta(const std::vector<LineaLista>& righe, const QStringList& ditta, const QString& modo,
                       const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa articoli sottoscorta");
    c.righePrimaPagina = 68;
    OpzioniArticoli o;
    // The mode is set before colonneArticoli is called, because the columns are chosen from these
    // options.
    o.modo = s("SC");
    c.colonne = colonneStampa(colonneArticoli(o));
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAschedaarticolo(const std::vector<LineaLista>& righe, const QStringList& intestazioni, bool dettagli,
                          const QStringList& ditta, const QString& modo, const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa scheda articolo");
    c.yData = 450;
    c.yPagina = 700;
    c.righePrimaPagina = c.righePagina = 70;
    c.colonne = colonneStampa(colonneScheda());
    // The caller's headings replace the defined ones by position, so they must come in the column
    // order; a missing one leaves its heading empty.
    for (size_t i = 0; i < c.colonne.size(); ++i)
        c.colonne[i].titolo = intestazioni.value(int(i));
    // dettaglio stays unset unless details are asked for; the details text is the row's tag.
    if (dettagli)
        c.dettaglio = [](const LineaLista& r) { return r.tag; };
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPARAPperiodico(const std::vector<LineaLista>& righe, const QStringList& intestazioni, bool dettagli,
                        const TitoloVendite& titolo, const QStringList& ditta, const QString& modo,
                        const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa rapporto periodico");
    c.xDestro = 11100;
    c.yBasso = 16000;
    c.yFondo = 15800;
    c.passoTitolo = 250;
    c.corpo = 9;
    c.righePrimaPagina = 51;
    c.righePagina = 50;
    // The dates must be written as dd/MM/yyyy; any other form gives an invalid date.
    const QDate dal = QDate::fromString(titolo.dal, s("dd/MM/yyyy"));
    const QDate al = QDate::fromString(titolo.al, s("dd/MM/yyyy"));
    // A start that is invalid or before 2000 drops the whole period line, so 01/01/1900 prints
    // none. With a valid start and an invalid end only the "Dal" part appears.
    if (dal.isValid() && dal.year() >= 2000)
        c.righeTitolo << s("Dal ") + vb::dateText(dal) + (al.isValid() ? s(" al ") + vb::dateText(al) : QString());
    if (!titolo.variante1.isEmpty())
        c.righeTitolo << s("Varianti ") + titolo.variante1 + s("  ") + titolo.variante2;
    // Tolerates a short list of headings: a place past its end gives empty text.
    auto t = [&](int i) { return i < intestazioni.size() ? intestazioni[i] : QString(); };
    // Headings 5 and 6 are fixed texts, so the caller's entries at those places are not used,
    // while entry 7 still belongs to the last column.
    c.colonne = {
        {t(0), 100, 100, 7},
        {t(1), 1750, 1750, 0, Adatta::Taglia, 26},
        {t(2), 5050, 5050, 1, Adatta::DataBreve},
        {t(3), 6100, 6100, 2},
        // Quantities and prices are printed whole.
        {t(4), 6650, 6650, 3},
        {s("Pre ivato"), 7700, 7700, 4},
        {s("Utile Imp."), 9000, 8300, 5, Adatta::Destra, 10},
        {t(7), 10200, 9500, 6, Adatta::Destra, 12},
    };
    if (dettagli)
        c.dettaglio = [](const LineaLista& r) { return r.tag; };
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPArapporto(const std::vector<LineaLista>& righe, const QStringList& intestazioni, const QStringList& ditta,
                    const QString& modo, const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa rapporto articolo");
    c.passoTitolo = 250;
    c.righePrimaPagina = 51;
    c.righePagina = 50;
    c.colonne = colonneStampa(colonneAttivita());
    // The headings passed in must follow the order of colonneAttivita, since they are matched by
    // index alone.
    for (size_t i = 0; i < c.colonne.size(); ++i)
        c.colonne[i].titolo = intestazioni.value(int(i));
    stampaElenco(c, righe, ditta, modo, stampante);
}

} // namespace velmo::reports
