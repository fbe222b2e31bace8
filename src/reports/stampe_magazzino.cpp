#include "reports/stampe_magazzino.h"

#include "reports/cornice_elenco.h"
#include "reports/articoli_lista.h"
#include "reports/inventario.h"

#include "platform/vb.h"

#include <QDate>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void STAMPAinventario(const std::vector<RigaReport>& righe, const QStringList& ditta, const QString& modo,
                      const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa inventario");
    c.colonne = colonneStampa(colonneInventario());
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAsottoscorta(const std::vector<RigaReport>& righe, const QStringList& ditta, const QString& modo,
                       const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa articoli sottoscorta");
    c.righePrimaPagina = 68;
    OpzioniArticoli o;
    o.modo = s("SC");
    c.colonne = colonneStampa(colonneArticoli(o));
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAschedaarticolo(const std::vector<RigaReport>& righe, const QStringList& intestazioni, bool dettagli,
                          const QStringList& ditta, const QString& modo, const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa scheda articolo");
    c.yData = 450;
    c.yPagina = 700;
    c.righePrimaPagina = c.righePagina = 70;
    auto titolo = [&](int i) { return i < intestazioni.size() ? intestazioni[i] : QString(); };
    c.colonne = {
        {titolo(0), 100, 100, 7},
        {titolo(1), 1750, 1750, 0, Adatta::Taglia, 26},
        {titolo(2), 5050, 5050, 1, Adatta::DataBreve},
        {titolo(3), 6100, 6100, 2},
        {titolo(4), 6650, 6650, 3, Adatta::Taglia, 11},
        // A total's amount stands in this column: it is printed whole.
        {titolo(5), 8000, 8000, 4, Adatta::Taglia, 7, true},
        {titolo(6), 9500, 8600, 5, Adatta::Destra, 10},
        {titolo(7), 10700, 9750, 6, Adatta::Destra, 12},
    };
    if (dettagli)
        c.dettaglio = [](const RigaReport& r) { return r.tag; };
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPARAPperiodico(const std::vector<RigaReport>& righe, const QStringList& intestazioni, bool dettagli,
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
    const QDate dal = QDate::fromString(titolo.dal, s("dd/MM/yyyy"));
    const QDate al = QDate::fromString(titolo.al, s("dd/MM/yyyy"));
    if (dal.isValid() && dal.year() >= 2000)
        c.righeTitolo << s("Dal ") + vb::dateText(dal) + (al.isValid() ? s(" al ") + vb::dateText(al) : QString());
    if (!titolo.variante1.isEmpty())
        c.righeTitolo << s("Varianti ") + titolo.variante1 + s("  ") + titolo.variante2;
    auto t = [&](int i) { return i < intestazioni.size() ? intestazioni[i] : QString(); };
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
        c.dettaglio = [](const RigaReport& r) { return r.tag; };
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPArapporto(const std::vector<RigaReport>& righe, const QStringList& intestazioni, const QStringList& ditta,
                    const QString& modo, const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa rapporto articolo");
    c.passoTitolo = 250;
    c.righePrimaPagina = 51;
    c.righePagina = 50;
    auto t = [&](int i) { return i < intestazioni.size() ? intestazioni[i] : QString(); };
    // The code of the line's text is its first cell here; quantities and values print whole.
    c.colonne = {
        {t(0), 100, 100, -2},
        {t(1), 1400, 1400, 0, Adatta::Taglia, 29},
        {t(2), 3100, 3100, 1, Adatta::Taglia, 20},
        {t(3), 5700, 5700, 2},
        {t(4), 6650, 6650, 3},
        {t(5), 8080, 8080, 4},
        {t(6), 9300, 8700, 5, Adatta::Destra, 10},
        {t(7), 10500, 9700, 6, Adatta::Destra, 12},
    };
    stampaElenco(c, righe, ditta, modo, stampante);
}

} // namespace velmo::reports
