#include "reports/stampe_varie.h"

#include "reports/cornice_elenco.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "platform/vb.h"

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

QStringList righeUsato(const QString& riepilogo) {
    QStringList out;
    const int fine = riepilogo.indexOf(s("-X-"));
    if (fine < 0)
        return out;
    const int n = riepilogo.mid(fine + 3, 10).trimmed().toInt();
    for (int i = 1; i <= n; ++i) {
        const QString marca = s("-_-") + QString::number(i);
        const int da = riepilogo.indexOf(marca);
        if (da < 0)
            continue;
        int a = riepilogo.indexOf(s("-_-") + QString::number(i + 1), da + marca.size());
        if (a < 0)
            a = fine;
        out << riepilogo.mid(da + marca.size(), a - da - marca.size()).trimmed();
    }
    return out;
}

void STAMPAusato(const QString& riepilogo, const ClasseUsato& classe, const QStringList& ditta, const QString& modo,
                 const QString& st) {
    using namespace velmo::printing;
    print::Printer& pic = currentRun()->MIAimg;
    const Context& x = ctx();
    const qint32 col = x.COLOREstampadati;
    auto arredo = [&] {
        pic.font.size = 9.75;
        pic.font.bold = false;
        STAMPAlinea(100, 70, 11230, 1700, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
        STAMPAlinea(1900, 70, 11230, 16200, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
        bloccoDitta(ditta, true, modo, st);
        STAMPAtesto(s("Stampa giacenze usato "), 200, 6000, col, modo, st);
        STAMPAtesto(s("Data di stampa ") + vb::dateText(x.DATAlavoro), 450, 6000, col, modo, st);
        long y = 700;
        if (!classe.scuola.isEmpty()) {
            STAMPAtesto(s("Scuola ") + classe.scuola, y, 6000, col, modo, st);
            y += 250;
        }
        QString riga;
        if (!classe.classe.isEmpty() && classe.classe != QLatin1String("0"))
            riga = s("Classe ") + classe.classe + s("   ");
        if (!classe.sezione.isEmpty())
            riga += s("Sezione ") + classe.sezione;
        if (!riga.isEmpty())
            STAMPAtesto(riga, y, 6000, col, modo, st);
        STAMPAtesto(s("Titolo") + QString(34, QLatin1Char(' ')) + s("Giacenza"), 1900, 100, col, modo, st);
    };
    arredo();
    long y = 2100;
    for (const QString& r : righeUsato(riepilogo)) {
        // The lines below the last of the body box go on the next page.
        if (y > 15950) {
            CAMBIApagina(modo, st, true);
            pic.Cls();
            arredo();
            y = 2100;
        }
        STAMPAtesto(r, y, 100, col, modo, st);
        y += 250;
    }
    CAMBIApagina(modo, st, false);
}

} // namespace velmo::reports
