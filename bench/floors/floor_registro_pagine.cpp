// A VAT register's lines laid out on the pages of its print with bare Qt: the column
// headings of every page, then its rows, sixty-eight on the first page and sixty-seven on the
// others, each row's texts placed as a printed row places them (floors/impaginazione.h).
#include "floors/impaginazione.h"

#include <QPicture>

#include <algorithm>
#include <array>

namespace velmo::bench::floors {

namespace {

struct Testa {
    const char* titolo;
    int x;
};
constexpr Testa kTeste[] = {{"Data Reg.", 100}, {"Ragione sociale", 1180}, {"Sez.", 3800},     {"Documento", 4250},
                            {"Data Doc.", 5350}, {"Imponib.", 7300},        {"Iva", 8300},      {"Imposta", 9000},
                            {"Totale", 10200}};
constexpr int kCorpo = 190, kMinimo = 150, kTestate = 180;
constexpr int kSinistro = 100, kDestro = 11180, kPagina = 11906;
constexpr int kTesta = 1950, kPrima = 2200, kPasso = 200, kRighe = 67;

// The first `n` cells of a line, each its text up to the next "|", found in one pass.
template <size_t n>
void celleDi(QStringView celle, std::array<QStringView, n>& out) {
    qsizetype da = 0;
    for (size_t i = 0; i < n; ++i) {
        if (da > celle.size()) {
            out[i] = {};
            continue;
        }
        qsizetype a = celle.indexOf(QLatin1Char('|'), da);
        if (a < 0)
            a = celle.size();
        out[i] = celle.sliced(da, a - da);
        da = a + 1;
    }
}

} // namespace

void pagineRegistroIva(const std::vector<Riga>& righe, std::vector<PaginaTesti>& pagine, QPicture* prima, bool acquisti) {
    Misure& misure = misureStampa();
    const Misura& m = misure[kCorpo];
    const long bianco = long(m(u" "));
    PaginaTesti testate;
    {
        const Misura& mt = misure[kTestate];
        const long biancoTestate = long(mt(u" "));
        for (size_t i = 0; i < std::size(kTeste); ++i) {
            QString t = QString::fromUtf8(kTeste[i].titolo);
            const long fine = i + 1 < std::size(kTeste) ? kTeste[i + 1].x - biancoTestate : kPagina - 100;
            const int pixel = adatta(misure, kTestate, t, double(std::max(fine - kTeste[i].x, 1L)));
            testate.push_back({t, kTeste[i].x, kTesta, pixel});
        }
    }
    pagine.push_back(testate);
    std::vector<Dato> dati(9);
    // An amount stands at its X while it ends within its column, else its figures end there.
    auto importo = [&](Dato& d, QStringView t, long x, long fine) {
        d.fisso = true;
        if (x + long(m(t)) <= fine) {
            d.testo = t.toString();
            d.x = x;
        } else {
            d.testo = t.trimmed().toString();
            d.x = fine - long(m(d.testo));
        }
    };
    const size_t ultima = righe.size() - 1;
    int contatore = 0;
    long y = kPrima;
    for (size_t i = 0; i < righe.size(); ++i) {
        const QString linea = QString::fromStdString(righe[i].celle);
        std::array<QStringView, 9> cella;
        celleDi(QStringView(linea), cella);
        const bool totali = i == ultima;
        constexpr struct {
            int x, lunghezza;
        } kTesti[] = {{100, -1}, {1180, 29}, {3800, 29}, {4250, 25}, {5350, 13}};
        for (int k = 0; k < 5; ++k) {
            const QStringView t = cella[size_t(k)];
            dati[size_t(k)] = {(kTesti[k].lunghezza < 0 ? t : t.left(kTesti[k].lunghezza)).toString(), kTesti[k].x, false, kCorpo};
        }
        for (Dato& d : dati)
            d.pixel = kCorpo;
        const QStringView iva = cella[6];
        importo(dati[5], cella[5], totali ? (acquisti ? 7200 : 7380) : 7100, (totali && i > 0) || iva.trimmed().isEmpty() ? 8300 : 8300 - bianco);
        dati[6] = {iva.toString(), 8300, false, kCorpo};
        importo(dati[7], cella[7], totali ? (acquisti ? 8950 : 9180) : 8800, totali ? 10150 : 9900);
        importo(dati[8], cella[8], totali ? (acquisti ? 10070 : 10200) : 9950, kDestro);
        posaRiga(misure, dati, y, kSinistro, kDestro, kCorpo, kMinimo, pagine.back());
        y += kPasso;
        if (++contatore > kRighe && i < ultima) {
            pagine.push_back(testate);
            contatore = 1;
            y = kPrima;
        }
    }
    if (prima && !pagine.empty())
        dipingi(misure, pagine.front(), *prima);
}

} // namespace velmo::bench::floors
