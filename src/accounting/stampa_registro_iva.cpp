// The VAT register on paper: the register list cell by cell under the company heading.
#include "accounting/frmRegIva.h"
#include "accounting/stampa_liste.h"
#include "accounting/stampe_registri.h"

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
} // namespace

void stampaRegistroIva(print::PrintCall& call, const std::vector<RigaRaggruppata>& righe, const QString& registro,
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
        const RigaRaggruppata& r = righe[static_cast<size_t>(i)];
        const bool ultima = i == e.righe - 1;
        // A party name of the list's 22 characters fits before the section column in this type.
        print::currentRun()->MIAimg.font.size = 9.5;
        testoColonna(call, r.cella(0), y, 100, 1020);
        testoColonna(call, r.cella(1), y, 1180, 2560);
        testoColonna(call, r.cella(2), y, 3800, 390);
        // A document number is never cut short where a smaller type holds it.
        testoColonna(call, r.cella(3).left(25), y, 4250, 1040, 6.5);
        testoColonna(call, r.cella(4).left(13), y, 5350, 1000);
        // The amounts at their places while they end within their columns.
        // A blank before the VAT code of the row, so that the two never read as one figure.
        const long bianco = long(print::currentRun()->MIAimg.TextWidth(S(" ")));
        importoFino(call, r.cella(5), y, ultima ? (acquisti ? 7200 : 7380) : 7100,
                    (ultima && e.righe > 1) || r.cella(6).trimmed().isEmpty() ? 8300 : 8300 - bianco);
        testoColonna(call, r.cella(6), y, 8300, 600);
        importoFino(call, r.cella(7), y, ultima ? (acquisti ? 8950 : 9180) : 8800, ultima ? 10150 : 9900);
        importoFino(call, r.cella(8), y, ultima ? (acquisti ? 10070 : 10200) : 9950, 11180);
    };
    stampaElenco(call, e);
}

void STAMPAregistrofatture(print::PrintCall& call) {
    auto* f = dynamic_cast<frmRegIva*>(forms::existing(S("frmRegIva")));
    if (!f)
        return;
    stampaRegistroIva(call, f->modello.righe(), f->T_REGISTRO.toUpper(), f->txtdat1->displayText(),
                      f->txtdat2->displayText());
}

} // namespace velmo::accounting
