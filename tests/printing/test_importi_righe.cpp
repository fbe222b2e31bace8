// A row's amount on every document that prints rows with discounts: the unit it charges after
// its discounts, kept to the cent as every price is, times its quantity. That is what the
// document's totals sum, so the printed rows add up to the printed total; the unit price is the
// row's own (without its VAT where the company's sale prices include it).
#include "conti_stampa.h"
#include "printing_fixture.h"

#include <gtest/gtest.h>

namespace velmo::printing {

using namespace print;
namespace {

using test::PrintingTest;

// Rows whose discounted unit, kept to the cent, makes another amount than the quantity times
// the price less its discounts would: 5 x 3,38 less 1 % is 16,73, but each copy costs 3,35.
struct Caso {
    const char* codice; // the article, and its VAT rate
    double qua, prezzo;
    double sconti[4];
    const char* scontiStampati;
    const char* imponibile; // the unit price without its VAT, as an invoice or delivery note prints it
    double importo;
};
const Caso kVendite[] = {
    {"LIB4", 5, 3.38, {1}, "1,00", "3,25", 16.75},                // 3,3462 a copy: 3,35
    {"LIB4", 5, 3.51, {25}, "25,00", "3,38", 13.15},              // 2,6325: 2,63
    {"LIB4", 7, 4.66, {25}, "25,00", "4,48", 24.50},              // 3,495: 3,50
    {"QUAD", 3, 12.45, {10, 5, 2}, "10,00 5 2", "10,20", 31.29},  // 10,4319: 10,43
    {"LIB4", 3, 9.99, {10, 5, 5, 2}, "10,00 5 5 2", "9,61", 23.85}, // 7,9520: 7,95
};
// A supplier's prices are without VAT whatever the shop's sale prices are.
const Caso kAcquisti[] = {
    {"LIB4", 5, 3.51, {25}, "25,00", "3,51", 13.15},
    {"LIB4", 10, 13.45, {25}, "25,00", "13,45", 100.90}, // 10,0875: 10,09
};

class ImportiRighe : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        prezziIvaCompresa();
        ddtConPrezzi();
        ctx().DATAlavoro = QDate(2024, 9, 10);
        aliquote({22, 4});
        rimessaDiretta();
        db->execute(S("INSERT INTO vlm_cl (codice, ragsoc, VIA, CAP, CITTA, PROV) VALUES "
                      "('C001', 'Scuola Media Galilei', 'Via Po 3', '00123', 'Roma', 'RM')"));
        db->execute(S("INSERT INTO vlm_fo (codice, ragsoc, VIA, cap, CITTA, prov) VALUES "
                      "('F01', 'Editrice Lumen', 'Via Dante 2', '20100', 'Milano', 'MI')"));
        db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('LIB4', 'Grammatica', '4'), "
                      "('QUAD', 'Quaderno', '22')"));
    }

    static double totale(const std::vector<Caso>& casi) {
        double t = 0;
        for (const Caso& c : casi) t += c.importo;
        return t;
    }
    // A document of kind `tipo` with a row per case, its header holding their total as the
    // posting leaves it.
    void documento(const QString& testa, const QString& corpo, const QString& tipo, const QString& parte,
                   const std::vector<Caso>& casi) {
        const bool fornitore = parte == QLatin1String("F01");
        db->execute(S("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, FAT, DATAFAT, BOLLA, DATABOLLA, CODPAGA, "
                      "TOTALEL) VALUES (7, ?, ?, ?, '2024-09-10', '12', '2024-09-10', '15', '2024-09-10', 'RD', ?)")
                        .arg(testa),
                    {tipo, parte, fornitore ? S("F") : S("C"), totale(casi)});
        int n = 0;
        for (const Caso& c : casi)
            db->execute(S("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, SCO2, SCO3, SCO4, "
                          "CODIVA, TQUA, DATAOP, DASTAMP, MAGA) VALUES (7, ?, ?, ?, 'Riga', ?, ?, ?, ?, ?, ?, ?, ?, "
                          "'2024-09-10', 'S', 'Dp')")
                            .arg(corpo),
                        {tipo, ++n, S(c.codice), c.qua, c.prezzo, c.sconti[0], c.sconti[1], c.sconti[2], c.sconti[3],
                         QLatin1String(c.codice) == QLatin1String("QUAD") ? S("22") : S("4"),
                         fornitore ? S("AM") : S("VE")});
        // The VAT summary of the sales rows: 78,25 at 4 % and 31,29 at 22 %, VAT included.
        if (testa == QLatin1String("vlm_01t"))
            db->execute(S("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, "
                          "TOTIVA2) VALUES (7, 7, ?, '4', 75.2404, 3.0096, '22', 25.6475, 5.6425)"),
                        {tipo});
    }
    // The document printed as its window prints it.
    std::vector<print::Page> stampa(const QString& codice, const QString& modulo, const QString& testa,
                                    const QString& corpo, const QString& riepilogo = {}) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7").arg(testa));
        db::Recordset c = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7 ORDER BY NUMRIG").arg(corpo));
        db::Recordset i = db->openRecordset(S("SELECT * FROM vlm_01i WHERE OPERAZIONE = 7"));
        jobs.clear();
        STAmpe(S("S"), codice, modulo, 1, S("VENDITE"), &t, &c, &i, ctx().STAMPANTEcorrente, S("V"), S("0"), S("0"),
               false, true, riepilogo, nullptr);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }

    struct Letta {
        std::optional<double> prezzo, importo;
        QString sconti;
    };
    // The printed rows, from the top: each line with a quantity.
    static std::vector<Letta> righe(const std::vector<print::Page>& pagine, const conti::Righe& g) {
        std::vector<Letta> out;
        for (const print::Page& p : pagine) {
            const std::vector<cifre::Testo> tutti = cifre::testi(p);
            const auto linee = cifre::righe(tutti, g.righeDa, g.righeA);
            for (auto it = linee.begin(); it != linee.end(); ++it) {
                if (conti::chiude(it.value())) break;
                if (!conti::su(it.value(), g.qta)) continue;
                Letta l{conti::su(it.value(), g.prezzo), conti::su(it.value(), g.importo), {}};
                for (const cifre::Testo& t :
                     cifre::in(tutti, cifre::Zona{g.sconti[0], g.sconti[1], double(it.key()), it.key() + 40.0}))
                    l.sconti = t.testo;
                out.push_back(l);
            }
        }
        return out;
    }
    // Each row prints its unit price (`senzaIva`: the one without VAT), its discounts and its
    // amount, in the order of the cases.
    static void confronta(const QString& layout, const std::vector<Letta>& lette, const std::vector<Caso>& casi,
                          bool senzaIva, bool sconti = true) {
        ASSERT_EQ(lette.size(), casi.size()) << layout.toStdString();
        for (size_t i = 0; i < casi.size(); ++i) {
            const Caso& c = casi[i];
            const QString riga = S("%1, riga %2: %3 x %4").arg(layout).arg(i + 1).arg(c.qua).arg(c.prezzo);
            const double prezzo = senzaIva ? *cifre::cifra(S(c.imponibile)) : c.prezzo;
            EXPECT_EQ(lette[i].prezzo, prezzo) << riga.toStdString();
            if (sconti) {
                EXPECT_EQ(lette[i].sconti, S(c.scontiStampati)) << riga.toStdString();
            }
            EXPECT_EQ(lette[i].importo, c.importo) << riga.toStdString();
        }
    }
    static double somma(const std::vector<Letta>& lette) {
        double s = 0;
        for (const Letta& l : lette) s += l.importo.value_or(0);
        return s;
    }
};

// A delivery note's rows, with the VAT in their amounts, are the amounts the note's total sums.
TEST_F(ImportiRighe, ADeliveryNotesRowsChargeTheirDiscountedUnitAndAddUpToItsTotal) {
    const std::vector<Caso> casi(std::begin(kVendite), std::end(kVendite));
    documento(S("vlm_01tb"), S("vlm_01cb"), S("VF"), S("C001"), casi);
    for (const char* m : {"SN", "CC"}) {
        const QString layout = S("DDT %1").arg(S(m));
        const auto p = stampa(S("DDT"), S(m), S("vlm_01tb"), S("vlm_01cb"));
        ASSERT_EQ(p.size(), 1u) << m;
        EXPECT_TRUE(has(p[0], S("Sconti  Tot.Ivato"))) << m;
        const auto lette = righe(p, conti::righeDdt(S(m)));
        confronta(layout, lette, casi, true);
        EXPECT_TRUE(has(p[0], S("Totale ddt € 109,54"))) << m;
        EXPECT_NEAR(somma(lette), 109.54, 1e-6) << m;
    }
}

// A supplier's prices hold no VAT: the note to a supplier prints them as they are, and amounts
// without VAT under their own heading, which sum to the note's total.
TEST_F(ImportiRighe, ADeliveryNoteToASupplierPrintsItsPricesAndAmountsWithoutVat) {
    const std::vector<Caso> casi(std::begin(kAcquisti), std::end(kAcquisti));
    documento(S("vlm_01tb"), S("vlm_01cb"), S("AM"), S("F01"), casi);
    for (const char* m : {"SN", "CC"}) {
        const auto p = stampa(S("DDTFOR"), S(m), S("vlm_01tb"), S("vlm_01cb"));
        ASSERT_EQ(p.size(), 1u) << m;
        EXPECT_TRUE(has(p[0], S("Sconti    Importo"))) << m;
        EXPECT_FALSE(has(p[0], S("Sconti  Tot.Ivato"))) << m;
        const auto lette = righe(p, conti::righeDdt(S(m)));
        confronta(S("DDT a fornitore %1").arg(S(m)), lette, casi, false);
        EXPECT_TRUE(has(p[0], S("Totale ddt € 114,05"))) << m;
        EXPECT_NEAR(somma(lette), 114.05, 1e-6) << m;
    }
}

// Invoices in the standard and the printed-form layout, and a credit note: each row charges its
// discounted unit, and the goods total ("Tot Merce") is their sum.
TEST_F(ImportiRighe, InvoicesAndCreditNotesChargeEachRowItsDiscountedUnit) {
    const std::vector<Caso> casi(std::begin(kVendite), std::end(kVendite));
    const struct {
        const char* tipo;
        const char* codice;
        const char* modulo;
    } documenti[] = {{"VF", "FATTURA", "SN"}, {"VF", "FATTURA", "FD"}, {"NC", "CL_NOTE", "SN"}};
    for (const auto& d : documenti) {
        db->execute(S("DELETE FROM vlm_01t"));
        db->execute(S("DELETE FROM vlm_01c"));
        db->execute(S("DELETE FROM vlm_01i"));
        documento(S("vlm_01t"), S("vlm_01c"), S(d.tipo), S("C001"), casi);
        const QString layout = S("%1 %2").arg(S(d.codice), S(d.modulo));
        const auto p = stampa(S(d.codice), S(d.modulo), S("vlm_01t"), S("vlm_01c"), S("-?O000000010,00"));
        ASSERT_FALSE(p.empty()) << layout.toStdString();
        const conti::Geometria g = conti::geometria(S(d.modulo));
        const conti::Righe r{g.righeDa, g.righeA, {g.qta[0], g.qta[1]}, {g.prezzo[0], g.prezzo[1]}, {g.sconti[0], g.sconti[1]},
                             {g.importo[0], g.importo[1]}, {g.iva[0], g.iva[1]}, g.ivato};
        const auto lette = righe(p, r);
        // The printed form has room for one discount of a row.
        confronta(layout, lette, casi, true, !g.unoSconto);
        if (!g.totaliIva) {
            const auto merce = conti::nella(cifre::testi(p.back()), g.lineaDa, g.lineaA, g.merce);
            EXPECT_EQ(merce, 109.54) << layout.toStdString();
        }
        EXPECT_NEAR(somma(lette), 109.54, 1e-6) << layout.toStdString();
    }
}

// A sale's receipt prints the price as entered, its discounts and the amount they leave.
TEST_F(ImportiRighe, ASalesReceiptChargesEachRowItsDiscountedUnit) {
    const std::vector<Caso> casi(std::begin(kVendite), std::end(kVendite));
    documento(S("vlm_01t"), S("vlm_01c"), S("VF"), S("C001"), casi);
    const auto p = stampa(S("RICVEN"), S("SN"), S("vlm_01t"), S("vlm_01c"), S("-?G000000109,54"));
    ASSERT_FALSE(p.empty());
    const auto lette = righe(p, conti::righeRicevuta(S("SN")));
    confronta(S("RICVEN SN"), lette, casi, false);
    EXPECT_NEAR(somma(lette), 109.54, 1e-6);
}

} // namespace
} // namespace velmo::printing
