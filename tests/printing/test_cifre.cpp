// The reading back of printed figures: the reader of Italian figures, and the sums of a sales
// document's page, which name every figure that does not add up and pass a page that does.
#include "campi_stampa.h"
#include "conti_stampa.h"
#include "pagine_stampa.h"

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
    it.setFont(print::Font{S("Courier New"), punti});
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
    t.setFont({t.font().name, t.font().size, true});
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
    // Goods without a discount of the document that come out another figure after it: the rows
    // and the VAT summary the net is read from disagree.
    print::Page sconto = fattura(S("6,00"), S("27,60"), S("6,60"), S("136,60"));
    sconto.items.push_back(testo(S("0"), 1400, 12700));
    EXPECT_TRUE(conti::difetti(S("netto"), S("SN"), {sconto}).contains(S("netto: merce 27.60 senza sconto, il netto stampato è 127.60")));
    // The totals line that does not sum to its total.
    print::Page linea = fattura(S("6,00"), S("27,60"), S("6,60"), S("136,60"));
    for (print::Item& it : linea.items)
        if (it.x == 7300 && it.y == 12700) it.text = S("  141,60");
    EXPECT_TRUE(conti::difetti(S("linea"), S("SN"), {linea})
                    .contains(S("linea: netto 127.60 + trasporto 10.00 + altre spese 0.00 + spese esenti 2.00 non fanno il totale 141.60")));
}

// A delivery note's row: the unit its discounts leave is kept to the cent, so 5 x 3,51 less
// 25 % is 5 x 2,63; the amount holds its VAT where the page heads it "Tot.Ivato", and a note to
// a supplier, headed "Importo", holds none.
TEST(CifreStampate, ADeliveryNoteRowChargesItsDiscountedUnitKeptToTheCent) {
    auto nota = [](const char* titolo, const char* prezzo, const char* importo) {
        print::Page p;
        p.items.push_back(testo(S(titolo), 8570, 5650, 8.5));
        p.items.push_back(testo(S("5").rightJustified(9), 6250, 5980, 8.5));
        p.items.push_back(testo(S(prezzo).rightJustified(11), 7100, 5980, 8.5));
        p.items.push_back(testo(S("25,00"), 8650, 5980, 8.5));
        p.items.push_back(testo(S(importo).rightJustified(12), 9300, 5980, 8.5));
        p.items.push_back(testo(S("4,00"), 10700, 6010, 7));
        return std::vector<print::Page>{p};
    };
    const struct {
        const char* titolo;
        const char* prezzo; // without VAT under "Tot.Ivato"
        const char* importo;
        bool giusta;
    } casi[] = {
        {"Sconti  Tot.Ivato", "3,38", "13,15", true},  // 3,51 with its VAT, 2,63 a copy
        {"Sconti  Tot.Ivato", "3,38", "13,25", false},
        {"Sconti    Importo", "3,51", "13,15", true},
        {"Sconti    Importo", "3,51", "13,68", false}, // its VAT put in
    };
    for (const auto& c : casi) {
        const QStringList d = conti::difettiRighe(S("DDT"), nota(c.titolo, c.prezzo, c.importo), conti::righeDdt(S("SN")), {});
        EXPECT_EQ(d.isEmpty(), c.giusta) << c.titolo << " " << c.importo << "\n" << d.join(u'\n').toStdString();
    }
}

// A date that lost its year is named and a whole one passes; a short caption ending on ":"
// needs its value on its line, a long one may have it under it.
TEST(CampiStampati, DatesWithoutTheirYearAndCaptionsWithoutTheirValueAreNamed) {
    const struct {
        const char* testo;
        bool tronca;
    } date[] = {
        {"Fattura n. 12 del 28/12/2024", false}, {"28/12/24", false}, {"Operazione 7 del 01/09/2024", false},
        {"28/12/", true},  {"Doc. del 28/12", true}, {"28/12/2", true}, {"28/12/202", true},
        // Not dates: a fraction, a document number, figures.
        {"1/2", false}, {"FT 2024/00125/A", false}, {"12/2024", false}, {"1.234,56", false},
    };
    for (const auto& c : date) {
        print::Page p;
        p.items.push_back(testo(S(c.testo), 100, 1000));
        EXPECT_EQ(campi::dateTronche(S("prova"), {p}).size(), c.tronca ? 1u : 0u) << c.testo;
    }
    print::Page p;
    p.items.push_back(testo(S("Totale 28/12/2024"), 100, 1000));
    EXPECT_TRUE(campi::dataStampata(p, QDate(2024, 12, 28)));
    EXPECT_FALSE(campi::dataStampata(p, QDate(2024, 12, 2)));
    p.items.push_back(testo(S("del 3/1/25"), 100, 1200));
    EXPECT_FALSE(campi::dataStampata(p, QDate(2025, 1, 3))) << "a date prints with two digits for day and month";

    const struct {
        const char* didascalia;
        const char* valore; // nullptr: none
        int dx, dy;          // where the value stands from the caption
        size_t sole;
    } etichette[] = {
        {"Vettore:", "Trasporti Rapidi srl", 1200, 50, 0},
        {"Vettore:", nullptr, 0, 0, 1},
        {"Vettore:", "Data inizio trasporto", 0, 250, 1}, // the next line's caption is not its value
        {"Vettore:", "Pagamento:", 1200, 0, 2},           // nor is another caption
        {"la fornitura dei seguenti stampati:", "RF2024 da 1 a 25", 0, 250, 0},
        {"la fornitura dei seguenti stampati:", "RF2024 da 1 a 25", 0, 900, 1},
    };
    for (const auto& c : etichette) {
        print::Page q;
        q.items.push_back(testo(S(c.didascalia), 100, 1000, 12));
        if (c.valore) q.items.push_back(testo(S(c.valore), 100 + c.dx, 1000 + c.dy));
        EXPECT_EQ(campi::etichetteSole(S("prova"), {q}).size(), c.sole) << c.didascalia << " " << (c.valore ? c.valore : "");
        EXPECT_TRUE(campi::etichetteSole(S("prova"), {q}, {S(c.didascalia), S(c.valore ? c.valore : "")}).isEmpty())
            << "captions left to the pen";
    }
}


// A document's pages read as a whole: each fault of numbering, heading, foot or row order made
// on a sound three-page document is named, and the sound one passes.
TEST(PagineStampate, EachFaultOfAMultiPageDocumentIsNamed) {
    enum Guasto { Nessuno, NumeroRipetuto, NumeroSaltato, SegueSbagliato, SegueInFondo, SenzaIntestazione, TotaleInMezzo,
                  RigheScambiate };
    auto documento = [](Guasto g) {
        std::vector<print::Page> pagine(3);
        for (int i = 0; i < 3; ++i) {
            print::Page& p = pagine[size_t(i)];
            const int n = g == NumeroRipetuto && i == 2 ? 2 : g == NumeroSaltato && i == 2 ? 4 : i + 1;
            p.items.push_back(testo(S("Pagina %1").arg(n), 9800, 1750, 12));
            if (!(g == SenzaIntestazione && i == 1)) p.items.push_back(testo(S("Operazione 41 del 05/03/2026"), 6500, 100, 12));
            for (int r = 0; r < 2; ++r) {
                const int riga = g == RigheScambiate && i == 1 ? i * 2 + 1 - r : i * 2 + r;
                p.items.push_back(testo(S("Riga %1").arg(riga + 1), 1600, 2500 + 200 * r));
            }
            // The running counts close every page; the sums only the last.
            p.items.push_back(testo(S("Totale righe %1").arg(2 * i + 2), 100, 3000));
            p.items.push_back(testo(S("        %1").arg(2 * i + 2), 5150, 3000));
            if (i < 2) p.items.push_back(testo(S("Segue a pagina %1").arg(g == SegueSbagliato && i == 0 ? 3 : i + 2), 8300, 14400));
            if (i == 2 && g == SegueInFondo) p.items.push_back(testo(S("Segue a pagina 4"), 8300, 14400));
            if (i == 2 || (g == TotaleInMezzo && i == 0)) p.items.push_back(testo(S("126,50"), 8500, 14750));
        }
        return pagine;
    };
    const QStringList righe{S("Riga 1"), S("Riga 2"), S("Riga 3"), S("Riga 4"), S("Riga 5"), S("Riga 6")};
    const struct {
        Guasto guasto;
        int difetti;
    } casi[] = {{Nessuno, 0},        {NumeroRipetuto, 1}, {NumeroSaltato, 1}, {SegueSbagliato, 1},
                {SegueInFondo, 1},   {SenzaIntestazione, 1}, {TotaleInMezzo, 1}, {RigheScambiate, 1}};
    for (const auto& c : casi) {
        const std::vector<print::Page> p = documento(c.guasto);
        QStringList d = pagine::numerate(S("prova"), p);
        d << pagine::intestazioniRipetute(S("prova"), p, 2300) << pagine::piedeSoloInFondo(S("prova"), p, 13600)
          << pagine::righeInOrdine(S("prova"), p, righe);
        EXPECT_EQ(d.size(), c.difetti) << int(c.guasto) << ": " << d.join(S("; ")).toStdString();
    }
    // A printed form's page number stands in its box, the caption being on the paper.
    std::vector<print::Page> modulo(2);
    for (print::Page& p : modulo) p.items.push_back(testo(S("01 "), 10900, 3300));
    EXPECT_EQ(pagine::numerate(S("modulo"), modulo, QPoint(10900, 3300)).size(), 1u) << "the second page says 01";
    EXPECT_TRUE(pagine::numerate(S("modulo"), modulo).isEmpty()) << "no box given: no number read";
}

} // namespace
} // namespace velmo::printing
