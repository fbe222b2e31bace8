// The VAT register on paper: the register list cell by cell under the company heading.
#include "accounting/frmRegIva.h"
#include "accounting/stampa_liste.h"
#include "accounting/stampe_registri.h"

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
} // namespace

void stampaRegistroIva(printing::PrintCall& call, const std::vector<RigaReport>& righe, const QString& registro,
                       const QString& dal, const QString& al) {
    const bool acquisti = registro == QLatin1String("A");
    StampaElenco e;
    // Short enough for the title block at 12 points within the frame.
    e.titolo = acquisti ? S("Registro iva acquisti ") : S("Registro iva vendite ");
    e.periodo = S("dal  ") + dal + S(" al ") + al;
    e.teste = {{100, S("Data Reg.")}, {1180, S("Ragione sociale")}, {3800, S("Sez.")},   {4250, S("Documento")},
               {5350, S("Data Doc.")}, {7300, S("Imponib.")},       {8300, S("Iva")},    {9000, S("Imposta")},
               {10200, S("Totale")}};
    e.righe = static_cast<int>(righe.size());
    e.stampaRiga = [&](int i, long y) {
        const RigaReport& r = righe[static_cast<size_t>(i)];
        // A party name of the list's 22 characters fits before the section column in this type.
        printing::currentRun()->MIAimg.font.size = 9.5;
        testoColonna(call, r.cella(0), y, 100, 1020);
        testoColonna(call, r.cella(1), y, 1180, 2560);
        testoColonna(call, r.cella(2), y, 3800, 390);
        testoColonna(call, r.cella(3), y, 4250, 1040);
        testoColonna(call, r.cella(4), y, 5350, 1000);
        // The amounts end where their column ends, the totals' row as the others.
        importoFino(call, r.cella(5), y, 8250);
        testoColonna(call, r.cella(6), y, 8300, 600);
        importoFino(call, r.cella(7), y, 9950);
        importoFino(call, r.cella(8), y, 11180);
    };
    stampaElenco(call, e);
}

void STAMPAregistrofatture(printing::PrintCall& call) {
    auto* f = dynamic_cast<frmRegIva*>(forms::existing(S("frmRegIva")));
    if (!f)
        return;
    stampaRegistroIva(call, f->modello.righe(), f->T_REGISTRO.toUpper(), f->txtdat1->displayText(),
                      f->txtdat2->displayText());
}

} // namespace velmo::accounting
