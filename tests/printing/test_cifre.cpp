// The reading back of printed figures: the reader of Italian figures, and the sums of a sales
// document's page, which name every figure that does not add up and pass a page that does.
#include "conti_stampa.h"

#include <gtest/gtest.h>

namespace velmo::printing {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TEST(CifreStampate, ReadsItalianFiguresAndNothingElse) {
    const struct {
        const char* testo;
        std::optional<double> valore;
    } casi[] = {
        {"  1.234,56", 1234.56}, {"22.829,00", 22829}, {"-12,00", -12}, {"0,00", 0}, {"22", 22}, {"10,00%", 10},
        {"1234,5", 1234.5},      {"1.234.567,89", 1234567.89},
        // Not figures: a code, a date, a figure glued to another, grouping gone wrong, words.
        {"9788800000011A", std::nullopt}, {"15/03/2024", std::nullopt}, {"18,5022.829,00", std::nullopt},
        {"1.23,00", std::nullopt}, {"12,00 Omaggio", std::nullopt}, {"", std::nullopt}, {"Esente art.15", std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(cifre::cifra(S(c.testo)), c.valore) << c.testo;
    EXPECT_EQ(cifre::cifreDi(S("10,00 5 2")), (std::vector<double>{10, 5, 2}));
    EXPECT_FALSE(cifre::cifreDi(S("Sco. merce")));
}

print::Item testo(const QString& t, int x, int y, double punti = 8.25) {
    print::Item it;
    it.kind = print::ItemKind::Text;
    it.text = t;
    it.x = x;
    it.y = y;
    it.font = print::Font{S("Courier New"), punti};
    return it;
}

// The standard invoice's last page: two rows, the totals line, two VAT lines and the total.
print::Page fattura(const QString& importo2, const QString& merce, const QString& iva22, const QString& totale) {
    print::Page p;
    auto riga = [&](int y, const char* q, const char* prezzo, const char* sconti, const QString& importo, const char* iva) {
        p.items.push_back(testo(S(q).rightJustified(9), 6250, y, 8.5));
        p.items.push_back(testo(S(prezzo).rightJustified(11), 7250, y, 8.5));
        p.items.push_back(testo(S(sconti), 8650, y, 8.5));
        p.items.push_back(testo(importo.rightJustified(12), 9300, y, 8.5));
        p.items.push_back(testo(S(iva), 10700, y + 30, 7));
    };
    riga(5980, "2", "12,00", "10,00", S("21,60"), "0,00");
    riga(6130, "4", "1,23", "", importo2, "22,00"); // 1,50 with its VAT
    const long T = 12400;
    const std::pair<int, QString> linea[] = {{200, merce}, {2250, S("127,60")}, {3500, S("10,00")}, {4800, S("0,00")},
                                             {6000, S("2,00")}, {7300, S("139,60")}};
    for (const auto& [x, v] : linea) p.items.push_back(testo(v.rightJustified(8), x, T + 300));
    p.items.push_back(testo(S("74"), 250, T + 1700));
    p.items.push_back(testo(S("0,00"), 900, T + 1700));
    p.items.push_back(testo(S("100,00").rightJustified(10), 4550, T + 1700));
    p.items.push_back(testo(S("0,00").rightJustified(10), 5900, T + 1700));
    p.items.push_back(testo(S("22"), 250, T + 1850));
    p.items.push_back(testo(S("22"), 900, T + 1850));
    p.items.push_back(testo(S("30,00").rightJustified(10), 4550, T + 1850));
    p.items.push_back(testo(iva22.rightJustified(10), 5900, T + 1850));
    print::Item t = testo(totale, 9900, T + 2400, 14);
    t.font.bold = true;
    p.items.push_back(t);
    return p;
}

TEST(CifreStampate, AnInvoicePageThatAddsUpPassesAndEachWrongFigureIsNamed) {
    conti::Archiviato a;
    a.totale = 136.60;
    a.imponibile = 130;
    a.imposta = 6.60;
    a.partita = 136.60;
    a.trasporto = 10;
    a.esenti = 2;
    EXPECT_EQ(conti::difetti(S("giusta"), S("SN"), {fattura(S("6,00"), S("27,60"), S("6,60"), S("136,60"))}, a), QStringList());

    const struct {
        const char* nome;
        print::Page pagina;
        const char* difetto;
    } casi[] = {
        {"riga", fattura(S("6,60"), S("28,20"), S("6,60"), S("136,60")),
         "riga, pagina 1, riga a Y 6130: 4 x 1.23 meno gli sconti 0 più l'iva 22% fa 6.00, stampato 6.60"},
        {"merce", fattura(S("6,00"), S("28,60"), S("6,60"), S("136,60")),
         "merce: le righe sommano 27.60, il totale merce stampato è 28.60"},
        {"iva", fattura(S("6,00"), S("27,60"), S("6,00"), S("136,00")), "iva: la riga iva a Y 14250 al 22% di 30.00 fa 6.60, stampata 6.00"},
        {"totale", fattura(S("6,00"), S("27,60"), S("6,60"), S("138,80")), "totale: le righe iva sommano 136.60, il totale stampato è 138.80"},
    };
    for (const auto& c : casi) {
        const QStringList d = conti::difetti(S(c.nome), S("SN"), {c.pagina}, a);
        EXPECT_TRUE(d.contains(S(c.difetto))) << c.nome << "\n" << d.join(u'\n').toStdString();
    }
    // The page adds up, but not to what the archive holds.
    conti::Archiviato altro = a;
    altro.totale = 140;
    altro.partita = 140;
    altro.trasporto = 5;
    const QStringList d = conti::difetti(S("archivio"), S("SN"), {fattura(S("6,00"), S("27,60"), S("6,60"), S("136,60"))}, altro);
    EXPECT_EQ(d, (QStringList{S("archivio: totale stampato 136.60, nel riepilogo iva 140.00"),
                              S("archivio: totale stampato 136.60, la partita del cliente 140.00"),
                              S("archivio: trasporto stampato 10.00, nel documento 5.00")}));
    // The totals line that does not sum to its total.
    print::Page linea = fattura(S("6,00"), S("27,60"), S("6,60"), S("136,60"));
    for (print::Item& it : linea.items)
        if (it.x == 7300 && it.y == 12700) it.text = S("  141,60");
    EXPECT_TRUE(conti::difetti(S("linea"), S("SN"), {linea})
                    .contains(S("linea: netto 127.60 + trasporto 10.00 + altre spese 0.00 + spese esenti 2.00 non fanno il totale 141.60")));
}

} // namespace
} // namespace velmo::printing
