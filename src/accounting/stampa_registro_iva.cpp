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
    // A row's texts take the room the last row's left, each in its place: a year's register
    // prints a hundred thousand rows.
    std::vector<print::TestoRiga> testi(9);
    static const QString kBianco = S(" ");
    // The blank measured once for the type of the rows, and its one advance where every
    // printable ASCII letter takes it: an amount is as wide as its letters' count times it, three
    // of them on each of a hundred thousand rows.
    print::Font misurato;
    long bianco = -1;
    double passo = 0;
    e.stampaRiga = [&](int i, long y) {
        const RigaRaggruppata& r = righe[static_cast<size_t>(i)];
        const bool ultima = i == e.righe - 1;
        print::Printer& pic = print::currentRun()->MIAimg;
        // A party name of the list's 22 characters fits before the section column in this type.
        pic.font.size = 9.5;
        static const QString vuota;
        auto cella = [&r](int k) -> const QString& { return k < r.celle.size() ? r.celle.at(k) : vuota; };
        auto testo = [&](size_t n, QString t, long x, bool fisso = false) {
            testi[n].testo = std::move(t);
            testi[n].x = x;
            testi[n].fisso = fisso;
        };
        auto fino = [&](size_t n, const QString& t, qsizetype lettere, long x) {
            testo(n, t.size() > lettere ? t.left(lettere) : t, x);
        };
        auto largo = [&](const QString& t) {
            if (passo > 0) {
                bool ascii = true;
                for (QChar c : t)
                    ascii &= char16_t(c.unicode() - 0x20) < 0x5F;
                if (ascii)
                    return double(t.size()) * passo;
            }
            return pic.TextWidth(t);
        };
        // The amounts at their places while they end within their columns, else ending there.
        auto importo = [&](size_t n, const QString& t, long x, long fine) {
            if (x + largo(t) <= fine) {
                testo(n, t, x, true);
                return;
            }
            QString cifre = t.trimmed();
            const long x0 = fine - long(largo(cifre));
            testo(n, std::move(cifre), x0, true);
        };
        // A blank before the VAT code of the row, so that the two never read as one figure.
        if (bianco < 0 || !(pic.font == misurato)) {
            misurato = pic.font;
            bianco = long(pic.TextWidth(kBianco));
            passo = print::asciiPitch(pic.font);
        }
        // The texts keep a blank apart: a document number longer than its column takes the
        // room the date beside it leaves; the party name is the one cut when the row is full.
        testo(0, cella(0), 100);
        fino(1, cella(1), 29, 1180);
        fino(2, cella(2), 29, 3800);
        fino(3, cella(3), 25, 4250);
        fino(4, cella(4), 13, 5350);
        importo(5, cella(5), ultima ? (acquisti ? 7200 : 7380) : 7100,
                (ultima && e.righe > 1) || QStringView(cella(6)).trimmed().isEmpty() ? 8300 : 8300 - bianco);
        testo(6, cella(6), 8300);
        importo(7, cella(7), ultima ? (acquisti ? 8950 : 9180) : 8800, ultima ? 10150 : 9900);
        importo(8, cella(8), ultima ? (acquisti ? 10070 : 10200) : 9950, 11180);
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
