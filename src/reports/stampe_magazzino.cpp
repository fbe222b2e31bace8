#include "reports/stampe_magazzino.h"

#include "reports/cornice_elenco.h"

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void STAMPAinventario(const std::vector<RigaReport>& righe, const QStringList& ditta, const QString& modo,
                      const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa inventario");
    c.colonne = {
        {s("Codice"), 100, 100, -1},
        {s("Codicecasa"), 1500, 1500, 0},
        {s("Descrizione"), 3200, 3200, 1, Adatta::Taglia, 33},
        {s("Um"), 7400, 7400, 2},
        {s("Giac."), 8200, 7700, 3, Adatta::Destra, 8},
        {s("Prezzo"), 9500, 9050, 4, Adatta::Destra, 8},
        {s("Valore"), 10600, 10150, 5, Adatta::Destra, 8},
    };
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAsottoscorta(const std::vector<RigaReport>& righe, const QStringList& ditta, const QString& modo,
                       const QString& stampante) {
    CorniceElenco c;
    c.titolo = s("Stampa articoli sottoscorta");
    c.righePrimaPagina = 68;
    c.colonne = {
        {s("Codice"), 100, 100, -1},
        {s("Codicecasa"), 1500, 1500, 0},
        {s("Descrizione"), 3200, 3200, 1, Adatta::Taglia, 35},
        {s("Um"), 7600, 7600, 2},
        {s("Giac."), 8500, 8000, 3, Adatta::Destra, 8},
        {s("Scorta"), 9300, 8800, 4, Adatta::Destra, 8},
        {s("Prezzo A"), 10300, 9920, 5, Adatta::Destra, 10},
    };
    stampaElenco(c, righe, ditta, modo, stampante);
}

} // namespace velmo::reports
