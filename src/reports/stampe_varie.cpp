#include "reports/stampe_varie.h"

#include "reports/cornice_elenco.h"

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

CorniceElenco cornice(const char* titolo) {
    CorniceElenco c;
    c.titolo = s(titolo);
    c.righePrimaPagina = 68;
    c.codiceFiscale = true;
    return c;
}
} // namespace

void STAMPAanagraficaArticoli(const std::vector<RigaReport>& righe, const QStringList& ditta, const QString& modo,
                              const QString& stampante) {
    CorniceElenco c = cornice("Stampa anagrafica articoli");
    c.colonne = {
        {s("Codice"), 100, 100, -1},
        {s("Codicecasa"), 1500, 1500, 0},
        {s("Descrizione"), 3250, 3250, 1, Adatta::Taglia, 38},
        {s("Um"), 8000, 8000, 2},
        {s("Produt."), 8400, 8400, 3},
        {s("Fornit."), 9300, 9300, 4},
        {s("Prezzo"), 10500, 10100, 5, Adatta::Destra, 8},
    };
    stampaElenco(c, righe, ditta, modo, stampante);
}

void STAMPAlistini(const std::vector<RigaReport>& righe, const std::array<bool, 6>& listini, const QStringList& ditta,
                   const QString& modo, const QString& stampante) {
    CorniceElenco c = cornice("Stampa listini");
    c.colonne = {
        {s("Codice"), 100, 100, -1},
        {s("Codicecasa"), 1500, 1500, 0},
        {s("Descrizione"), 3200, 3200, 1, Adatta::Taglia, 35},
    };
    const char* const titoli[6] = {"List. 1", "List. 2", "List. 3", "List. 4", "List. 5", "Pr acq."};
    const int x[3] = {7800, 9100, 10400};
    int n = 0;
    for (int i = 0; i < 6 && n < 3; ++i)
        if (listini[size_t(i)]) {
            // The purchase price sits a little further right than the list prices.
            c.colonne.push_back({s(titoli[i]), x[n], x[n] - (i == 5 ? 400 : 600), 2 + n});
            ++n;
        }
    stampaElenco(c, righe, ditta, modo, stampante);
}

} // namespace velmo::reports
