#include "orders/stampa_preord.h"

#include "orders/frmSTAprenord.h"
#include "orders/prenotazioni_ordini.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QTableView>

namespace velmo::orders {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const long kColonne[7] = {100, 1800, 5800, 6900, 7900, 8900, 9900};
constexpr int kLimite = 50;

class Stampa {
public:
    Stampa(print::PrintCall& c, frmSTAprenord& f) : c_(c), f_(f), pagina_(print::currentRun()->MIAimg) {}

    void esegue() {
        testa();
        const int righe = f_.modello->rowCount();
        long y = 2100;
        carattere(10, false);
        int sullaPagina = 0;
        for (int i = 0; i < righe; ++i) {
            // A page is turned only for a row still to print: a full last page is the last.
            if (sullaPagina > kLimite) {
                print::CAMBIApagina(c_.A_stavid, c_.A_MIAST, true);
                pagina_.Cls();
                ++numero_;
                sullaPagina = 1;
                testa();
                y = 2100;
                carattere(10, false);
            }
            f_.spunta(i, true);
            // The figures as the list computed them, two decimals each, lined up at their
            // places; a code longer than its column takes the room the description leaves.
            const RigaPrenord* r = f_.riga(i);
            const vb::Currency valori[5] = {r ? r->giacenza : vb::Currency(), r ? r->daOrdinare : vb::Currency(),
                                            r ? r->ordinato : vb::Currency(), r ? r->prenotato : vb::Currency(),
                                            r ? r->busta : vb::Currency()};
            const long x[5] = {5100, 6200, 7200, 8200, 9300};
            std::vector<print::TestoRiga> testi{{f_.cella(i, colonnaPrenord::CodiceCasa), 100},
                                                {f_.cella(i, colonnaPrenord::Descrizione).left(30), 1800}};
            for (int k = 0; k < 5; ++k)
                testi.push_back({util::FORMATTAcolonna(vb::Format(valori[k], s("0.00")), 12, true), x[k], true});
            print::STAMPAriga(testi, y, 100, 11170, 7, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
            ++sullaPagina;
            y += 200;
        }
        print::CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
        if (righe > 0) {
            f_.COrpo->setCurrentIndex(f_.modello->index(0, 0));
            f_.COrpo->scrollTo(f_.modello->index(0, 0));
        }
    }

private:
    void carattere(double dimensione, bool grassetto) {
        pagina_.font.size = dimensione;
        pagina_.font.bold = grassetto;
    }
    void testo(const QString& t, long y, long x) {
        print::STAMPAtesto(t, y, x, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
    }
    QString ditta(int n) const { return c_.RIGHEintestazione.value(n); }

    void testa() {
        print::STAMPAlinea(100, 70, 11230, 1800, ctx().COLOREstampabordo, ctx().COLOREstampasfondo, s("B"),
                              c_.A_stavid, c_.A_MIAST);
        print::STAMPAlinea(2100, 70, 11230, 16200, ctx().COLOREstampabordo, ctx().COLOREstampasfondo, s("B"),
                              c_.A_stavid, c_.A_MIAST);
        carattere(12, pagina_.font.bold);
        QStringList righe{ditta(1), ditta(2), ditta(3)};
        if (!ditta(4).isEmpty() && !ditta(5).isEmpty() && ditta(4) != ditta(5))
            righe << s("Partita Iva ") + ditta(4) << s("Codice Fiscale ") + ditta(5);
        else
            righe << ditta(6);
        if (!ditta(9).isEmpty())
            righe << ditta(9);
        // Left of the title block (X 6000), inside the heading box.
        print::STAMPAblocco(righe, 100, 100, 5800, 1790, 250, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
        // The title with its page number ran past the heading box and the page edge at 12 points:
        // it gets smaller to stay whole inside the box.
        print::STAMPAtestoColonna(s("Stampa ordini e prenotazioni    -Pagina ") + QString::number(numero_), 200, 6000,
                                  11230 - 6000 - 100, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST, 9);
        testo(s("Data di stampa ") + ctx().DATAlavoro.toString(s("dd/MM/yyyy")), 700, 6000);
        carattere(9, false);
        // A heading that would reach the next one goes smaller: two never read as one.
        const long bianco = long(pagina_.TextWidth(s(" ")));
        for (int k = 0; k < 7; ++k) {
            QString titolo = f_.modello->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
            if (k == 3)
                titolo = s("Daordin.");
            else if (k == 5)
                titolo = s("Prenotaz.");
            const long fine = k < 6 ? kColonne[k + 1] - bianco : 11230 - 60;
            print::STAMPAtestoColonna(titolo, 1800, kColonne[k], double(fine - kColonne[k]), ctx().COLOREstampadati,
                                      c_.A_stavid, c_.A_MIAST, 6);
        }
    }

    print::PrintCall& c_;
    frmSTAprenord& f_;
    print::Printer& pagina_;
    int numero_ = 1;
};

} // namespace

void STAMPApreord(print::PrintCall& call) {
    auto* f = qobject_cast<frmSTAprenord*>(forms::existing(QStringLiteral("frmSTAprenord")));
    if (!print::currentRun() || !f)
        return;
    Stampa(call, *f).esegue();
}

} // namespace velmo::orders
