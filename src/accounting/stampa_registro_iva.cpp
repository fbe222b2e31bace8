// The VAT register on paper: the register list cell by cell under the company heading.
#include "accounting/frmRegIva.h"
#include "accounting/stampa_liste.h"
#include "accounting/stampe_registri.h"

#include "platform/context.h"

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
    // A row's texts take the room the last row's left: a year's register prints a hundred
    // thousand rows.
    std::vector<print::TestoRiga> testi;
    static const QString kBianco = S(" ");
    e.stampaRiga = [&](int i, long y) {
        const RigaRaggruppata& r = righe[static_cast<size_t>(i)];
        const bool ultima = i == e.righe - 1;
        print::Printer& pic = print::currentRun()->MIAimg;
        // A party name of the list's 22 characters fits before the section column in this type.
        pic.font.size = 9.5;
        static const QString vuota;
        auto cella = [&r](int k) -> const QString& { return k < r.celle.size() ? r.celle.at(k) : vuota; };
        // The amounts at their places while they end within their columns, else ending there.
        auto importo = [&](const QString& t, long x, long fine) {
            if (x + pic.TextWidth(t) <= fine) {
                testi.push_back({t, x, true});
                return;
            }
            const QString cifre = t.trimmed();
            testi.push_back({cifre, fine - long(pic.TextWidth(cifre)), true});
        };
        // A blank before the VAT code of the row, so that the two never read as one figure.
        const long bianco = long(pic.TextWidth(kBianco));
        // The texts keep a blank apart: a document number longer than its column takes the
        // room the date beside it leaves; the party name is the one cut when the row is full.
        testi.clear();
        testi.push_back({cella(0), 100});
        testi.push_back({cella(1).left(29), 1180});
        testi.push_back({cella(2).left(29), 3800});
        testi.push_back({cella(3).left(25), 4250});
        testi.push_back({cella(4).left(13), 5350});
        importo(cella(5), ultima ? (acquisti ? 7200 : 7380) : 7100,
                (ultima && e.righe > 1) || QStringView(cella(6)).trimmed().isEmpty() ? 8300 : 8300 - bianco);
        testi.push_back({cella(6), 8300});
        importo(cella(7), ultima ? (acquisti ? 8950 : 9180) : 8800, ultima ? 10150 : 9900);
        importo(cella(8), ultima ? (acquisti ? 10070 : 10200) : 9950, 11180);
        print::STAMPAriga(testi, y, 100, 11180, 7.5, ctx().COLOREstampadati, call.A_stavid, call.A_MIAST);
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
