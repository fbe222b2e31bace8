// The fiscal-form sales on paper: one line per list row, on the list skeleton of the register.
#include "accounting/frmSTAvenfisc.h"
#include "accounting/stampa_liste.h"
#include "accounting/stampe_registri.h"

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
} // namespace

// The row printer below captures `call`, `righe` and the local `e` by reference, so it is valid
// just until this function returns.
void stampaVenditeFiscali(print::PrintCall& call, const std::vector<RigaRaggruppata>& righe, const QString& dal,
                          const QString& al) {
    StampaElenco e;
    e.titolo = S("Stampa vendite fiscali ");
    e.periodo = S("dal  ") + dal + S(" al ") + al;
    // Heads and cells share their left edges, and a cell's width stops 60 short of the next head:
    // 2200 - 100 - 60 = 2040 for the first. Moving a head means changing its cell below too.
    e.teste = {{100, S("Data e Nr. Fatt.")}, {2200, S("Operazione")}, {3400, S("Cliente")},
               {6700, S("Articolo")},        {8000, S("Progressivo")}, {10200, S("Richiesta")}};
    e.righe = static_cast<int>(righe.size());
    e.stampaRiga = [&](int i, long y) {
        const RigaRaggruppata& r = righe[static_cast<size_t>(i)];
        // The cell numbers follow the order in which CARICAvendite fills `celle`; the tag is the
        // invoice number.
        testoColonna(call, r.cella(0) + S(" ") + r.tag, y, 100, 2040);
        testoColonna(call, r.cella(3).left(29), y, 2200, 1140);
        testoColonna(call, r.cella(2).left(25), y, 3400, 3240);
        testoColonna(call, r.cella(4).left(13), y, 6700, 1240);
        testoColonna(call, r.cella(5) + S("/") + r.cella(6), y, 8000, 2140);
        testoColonna(call, r.cella(7), y, 10200, 980);
    };
    stampaElenco(call, e);
}

void STAMPAvenditefiscali(print::PrintCall& call) {
    // With no such window the cast gives null and nothing is printed.
    auto* f = dynamic_cast<frmSTAvenfisc*>(forms::existing(S("frmSTAvenfisc")));
    if (!f)
        return;
    stampaVenditeFiscali(call, f->modello.righe(), f->txtdat1->displayText(), f->txtdat2->displayText());
}

} // namespace velmo::accounting
