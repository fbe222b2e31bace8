// Invoices, credit notes and quotes drawn from the archive tables and asserted on the
// recorded pages.
#include "printing/stampa_fatture.h"
#include "printing_fixture.h"
#include "controllo_stampa.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::printing {

using namespace print;
namespace {

using test::PrintingTest;
QString S(const char* s) { return QString::fromUtf8(s); }

class Fatture : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        prezziIvaCompresa();
        ctx().STAMPAtotalequantita = true;
        ctx().STAMPAtotalesconto = true;
        ctx().INTESTAZIONEditta = S("Libreria Norvane srl - Via Roma 1 - 00184 Roma - P.Iva 01234567890");
        auto alt = [&](const char* cod, double n1, const char* c2) {
            db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, N1, C2) VALUES ('CI', ?, ?, ?, ?)"),
                        {S(cod), S(cod), n1, S(c2)});
        };
        alt("74", 0, "Iva assolta dall'editore art.74");
        alt("22", 22, "");
        alt("15", 0, "Escluso art.15");
        alt("10", 10, "");
        rimessaDiretta();
        db->execute(S("UPDATE vlm_ditt SET tipo1 = 'Fattura', barra1 = 'A', NOTEFATT = ?"),
                    {S("Grazie per aver scelto la nostra libreria.")});
        db->execute(S("INSERT INTO vlm_cl (codice, ragsoc, VIA, CAP, CITTA, PROV, PIVA, CF, ISO) "
                      "VALUES ('C001', 'Scuola Media Galilei', 'Via Po 3', '00123', 'Roma', 'RM', '09876543210', "
                      "'09876543210', 'IT')"));
        auto articolo = [&](const char* codice, const char* iva, const char* um) {
            db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, um) VALUES (?, ?, ?, ?)"),
                        {S(codice), S(codice), S(iva), S(um)});
        };
        articolo("9788800000011", "74", "");
        articolo("9788800000028", "74", "");
        articolo("QUAD", "22", "PZ");
    }

    // A document of kind `tipo`: header, `righe` rows (description, code, qty, price, discount,
    // hidden) and the VAT record.
    struct Riga {
        QString descr, codice;
        double qua = 1, prezzo = 0, sco1 = 0;
        bool nascosta = false;
    };
    void documento(const QString& testa, const QString& corpo, const QString& iva, const QString& tipo,
                   const std::vector<Riga>& righe) {
        db->execute(S("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, DATA, FAT, DATAFAT, SEZIONALE, CODPAGA, "
                      "SPESETRA, NOTEBUONOI) VALUES (7, ?, 'C001', '2026-12-15', '125', '2026-12-15', '1', 'RD', "
                      "5, 'Fornitura libri di testo a.s. 2026/27')")
                        .arg(testa),
                    {tipo});
        int n = 0;
        for (const Riga& r : righe)
            db->execute(S("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, DASTAMP, "
                          "MAGA) VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?, 'Dp')")
                            .arg(corpo),
                        {tipo, ++n, r.codice, r.descr, r.qua, r.prezzo, r.sco1, r.nascosta ? S("N") : S("S")});
        // Books at 74, a notebook at 22 with the transport under the same code, exempt
        // expenses under a code no bucket has, a bucket without code and a sixth rate.
        db->execute(S("INSERT INTO %1 (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, TOTIVA2, "
                      "CIVA4, TOTIMP4, TOTIVA4, CIVA6, TOTIMP6, TOTIVA6, CIVATRA, IMPTRA, IVATRA, CIVAESE, IMPESE) "
                      "VALUES (7, 7, ?, '74', 36, 0, '22', 4.92, 1.08, '', 3, 0, '10', 1, 0.1, '22', 4.1, 0.9, '15', 2)")
                        .arg(iva),
                    {tipo});
    }
    static std::vector<Riga> righeFattura() {
        return {{S("Grammatica italiana per la scuola media volume unico"), S("9788800000011"), 2, 12, 10},
                {S("Atlante geografico"), S("9788800000028"), 1, 16},
                {S("Quaderno a quadretti"), S("QUAD"), 4, 1.5}};
    }

    // Prints the document as the sales window does and returns its pages.
    std::vector<print::Page> stampaDoc(const QString& codice, const QString& modulo, const QString& testa,
                                       const QString& corpo, const QString& iva, float copie = 1, bool nuova = true) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7").arg(testa));
        db::Recordset c = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7 ORDER BY NUMRIG").arg(corpo));
        db::Recordset i = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7").arg(iva));
        jobs.clear();
        STAmpe(S("S"), codice, modulo, copie, S("VENDITE"), &t, &c, &i, ctx().STAMPANTEcorrente, S("V"), S("1"), S("1"),
               false, nuova, S("-?O000000010,00"), nullptr);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
};

TEST_F(Fatture, SummaryFoldsExpensesIntoTheirBucketsAndKeepsTheRestForTheTotal) {
    struct Caso {
        const char* nome;
        const char* campi;  // extra columns set on the VAT record
        QList<double> imponibili, imposte;  // buckets 1..5
        double totale;
    };
    const Caso casi[] = {
        // Transport under the code of bucket 2 lands there and nowhere else.
        {"trasporto", "CIVA1='74', TOTIMP1=30, CIVA2='22', TOTIMP2=10, TOTIVA2=2.2, CIVATRA='22', IMPTRA=10, IVATRA=2.2",
         {30, 20, 0, 0, 0}, {0, 4.4, 0, 0, 0}, 54.4},
        // Transport under a code no bucket has stays out of the buckets but not out of the total.
        {"trasporto senza riga", "CIVA1='74', TOTIMP1=30, CIVATRA='10', IMPTRA=10, IVATRA=1", {30, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}, 41},
        // Exempt expenses under an unused code take the first empty bucket.
        {"esenti", "CIVA1='74', TOTIMP1=30, CIVA2='22', TOTIMP2=10, TOTIVA2=2.2, CIVAESE='15', IMPESE=2",
         {30, 10, 2, 0, 0}, {0, 2.2, 0, 0, 0}, 44.2},
        // A bucket with VAT but no taxable amount is empty; the sixth rate is added apart.
        {"sesta aliquota", "CIVA1='74', TOTIMP1=30, CIVA2='22', TOTIMP2=0, TOTIVA2=5, CIVA6='10', TOTIMP6=3, TOTIVA6=0.3",
         {30, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 33.3},
        // Halves go to the even digit.
        {"arrotondamento", "CIVA1='22', TOTIMP1=1.005, TOTIVA1=1.015", {1.00, 0, 0, 0, 0}, {1.02, 0, 0, 0, 0}, 2.02},
    };
    for (const Caso& c : casi) {
        db->execute(S("DELETE FROM vlm_01i"));
        db->execute(S("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO) VALUES (1, 1, 'VF')"));
        db->execute(S("UPDATE vlm_01i SET ") + S(c.campi));
        db::Recordset iva = db->openRecordset(S("SELECT * FROM vlm_01i"));
        RiepilogoIva r;
        CALCOLAimpiva(iva, r);
        RAGGRUPPAimpiva(r);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(r.imponibile(k), vb::Currency::fromDouble(c.imponibili[k - 1])) << c.nome << " " << k;
            EXPECT_EQ(r.imposta(k), vb::Currency::fromDouble(c.imposte[k - 1])) << c.nome << " " << k;
        }
        EXPECT_EQ(totaleCastelletto(righeCastelletto(r, iva, QString())), vb::Currency::fromDouble(c.totale)) << c.nome;
    }
}

TEST_F(Fatture, InvoicePrintsHeaderRowsVatBoxAndTheDocumentTotal) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    const auto pages = stampaDoc(S("FATTURA"), S("SN"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    // Company, customer, payment and document band.
    EXPECT_EQ(pos(p, S("Libreria Norvane srl")), S("100,100"));
    EXPECT_EQ(pos(p, S("Spettabile")), S("6000,1650"));
    EXPECT_EQ(pos(p, S("Scuola Media Galilei")), S("6000,1900"));
    EXPECT_EQ(pos(p, S("Modalità di pagamento")), S("100,4050"));
    EXPECT_EQ(pos(p, S("Rimessa diretta")), S("100,4390")) << test::items(p).join(u'\n').toStdString();
    EXPECT_EQ(pos(p, S("Fattura")), S("100,5170"));
    EXPECT_EQ(pos(p, S("125/2026  ")), S("1200,5170"));
    EXPECT_EQ(pos(p, S("1/A")), S("2400,5170"));
    EXPECT_EQ(pos(p, S("15/12/26")), S("3350,5170"));
    EXPECT_EQ(pos(p, S("01 ")), S("10850,5170"));
    // Rows: a description cut at 37, the discount, the VAT-included amount, the rate.
    EXPECT_EQ(pos(p, S("Grammatica italiana per la scuola med")), S("2000,5980"));
    EXPECT_EQ(pos(p, S("        2")), S("6250,5980"));
    EXPECT_TRUE(dove(p, S("10,00")).contains(S("8650,5980")));
    EXPECT_EQ(pos(p, S("       21,60")), S("9300,5980"));
    EXPECT_EQ(pos(p, S("       16,00")), S("9300,6130"));
    EXPECT_TRUE(dove(p, S("22,00")).contains(S("10700,6310")));
    // End of the body: quantity and discount on one line, the discount with two decimals.
    EXPECT_EQ(pos(p, S("Totale Q.tà")), S("4750,6480"));
    EXPECT_EQ(pos(p, S("        7")), S("6250,6480"));
    EXPECT_EQ(pos(p, S("     2,40")), S("9800,6480"));
    EXPECT_EQ(pos(p, S("Grazie per aver scelto la nostra libreria.")), S("150,11400"));
    // VAT box: one line per bucket, expenses folded, the exempt ones in an empty bucket, a
    // bucket with no code printed without stopping, the sixth rate at the end.
    // Bucket 1 without a document code prints its code's rate.
    EXPECT_EQ(pos(p, S("74")), S("250,14100"));
    EXPECT_TRUE(dove(p, S("0,00")).contains(S("900,14100")));
    EXPECT_FALSE(has(p, S("Iva assolta dall'editore art.74")));
    EXPECT_EQ(pos(p, S("      9,02")), S("4550,14250"));
    EXPECT_EQ(pos(p, S("      1,98")), S("5900,14250"));
    // Bucket 3, the exempt expenses', prints its code's rate as the other buckets from 3 on.
    EXPECT_TRUE(dove(p, S("0,00")).contains(S("900,14400")));
    EXPECT_FALSE(has(p, S("Escluso art.15")));
    EXPECT_EQ(pos(p, S("      3,00")), S("4550,14550"));
    EXPECT_EQ(pos(p, S("      2,00")), S("4550,14400"));
    EXPECT_EQ(pos(p, S("      1,00")), S("4550,14700"));
    // Total: 36 + 9.02 + 1.98 + 2 + 3 + 1.1 = 53.10, expenses and sixth rate included.
    EXPECT_EQ(pos(p, S("Totale Fattura")), S("8700,14400"));
    ASSERT_TRUE(has(p, S("53,10")));
    EXPECT_EQ(at(p, S("53,10"))->y, 14800);
    EXPECT_TRUE(at(p, S("53,10"))->font().bold);
    // "Totale": goods after VAT (36 + 6 + 3 + 1.10 of the record) and the transport as typed.
    EXPECT_EQ(pos(p, S("   46,10")), S("2250,12700"));
    EXPECT_EQ(pos(p, S("   51,10")), S("7300,12700"));
    EXPECT_EQ(pos(p, S("Importo incassato 10,00")), S("100,15450"));
    EXPECT_EQ(pos(p, S("Firma per ricevuta ______________________________")), S("5090,15450"));
    EXPECT_EQ(pos(p, ctx().INTESTAZIONEditta), S("50,15700"));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
    pdf(pages, S("fattura"), {S("Totale Fattura"), S("Scuola Media Galilei"), S("53,10")});
}

// What a long description leaves of its first line goes one line lower at the notes' place, as a
// row of text alone (a note) does: X 400 where the company aligns its notes with the articles,
// else 2000, in every layout.
TEST_F(Fatture, ADescriptionsSecondLineStandsWhereTheNotesDo) {
    ctx().STAMPApiurighe = true;
    std::vector<Riga> righe = righeFattura();
    righe.push_back({S("Consegna presso la segreteria"), QString()});
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righe);
    const struct {
        const char* modulo;
        const char* note;
        long descrizione, nota;
    } casi[] = {{"SN", "A", 2000, 400}, {"SN", "D", 2000, 2000}, {"FAC", "A", 1550, 400}, {"FAC", "D", 1550, 2000},
                {"FA", "A", 2000, 400}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modulo) + " " + c.note);
        ctx().NOTEcorpoallineate = S(c.note);
        const auto pages = stampaDoc(S("FATTURA"), S(c.modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        ASSERT_EQ(pages.size(), 1u);
        const print::Page& p = pages[0];
        const print::Item* primo = nullptr;
        for (const print::Item& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text.startsWith(S("Grammatica italiana"))) primo = &it;
        ASSERT_TRUE(primo) << test::items(p).join(u'\n').toStdString();
        const print::Item* secondo = nullptr;
        for (const print::Item& it : p.items)
            if (it.kind == print::ItemKind::Text && it.y == primo->y + 150 && it.text.contains(S("volume unico"))) secondo = &it;
        ASSERT_TRUE(secondo) << test::items(p).join(u'\n').toStdString();
        EXPECT_EQ(primo->x, c.descrizione);
        EXPECT_EQ(secondo->x, c.nota);
        EXPECT_EQ(at(p, S("Consegna presso la segreteria"))->x, c.nota);
        EXPECT_EQ(controllo::difettiPagina(S(c.modulo), 1, p), QStringList());
        pdf(pages, S("seconda_riga_%1_%2").arg(S(c.modulo), S(c.note)), {S("volume unico")});
    }
}

TEST_F(Fatture, CreditNoteRunsOverPagesWithTheHeaderOnEachAndTheTotalOnTheLast) {
    std::vector<Riga> righe;
    for (int i = 1; i <= 40; ++i) righe.push_back({S("Libro reso %1").arg(i), S("9788800000028"), 1, 10});
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("NC"), righe);
    ctx().STAMPAtotalequantita = true;
    const auto pages = stampaDoc(S("CL_NOTE"), S("FA"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 2u);
    // 33 rows less 3 for the invoice note fit on page one; the break prints the quantity so far.
    EXPECT_EQ(pos(pages[0], S("Libro reso 30")), S("2000,10330"));
    EXPECT_FALSE(has(pages[0], S("Libro reso 31")));
    EXPECT_EQ(pos(pages[0], S("       30")), S("6250,10530"));
    EXPECT_FALSE(has(pages[0], S("   53,10")));
    for (const auto& p : pages) {
        EXPECT_EQ(pos(p, S("Nota cred.")), S("100,5170"));
        EXPECT_EQ(pos(p, S("125/2026  ")), S("1400,5170"));
        EXPECT_TRUE(has(p, S("Scuola Media Galilei")));
    }
    EXPECT_EQ(pos(pages[1], S("02 ")), S("10850,5170"));
    EXPECT_EQ(pos(pages[1], S("Libro reso 31")), S("2000,5980"));
    EXPECT_TRUE(has(pages[1], S("Totale Nota Credito")));
    EXPECT_TRUE(has(pages[1], S("53,10")));
    EXPECT_FALSE(has(pages[1], S("Firma per ricevuta ______________________________")));
    pdf({pages.back()}, S("nota_credito"), {S("Totale Nota Credito"), S("Nota cred.")});
}

TEST_F(Fatture, QuoteShowsItsObjectAndHiddenRowsStillReachANewPage) {
    std::vector<Riga> righe{{S("Dizionario di latino"), S("9788800000011"), 1, 45}};
    for (int i = 0; i < 60; ++i) righe.push_back({S("nascosta"), S("QUAD"), 1, 1, 0, true});
    righe.push_back({S("Dizionario di greco"), S("9788800000028"), 1, 50});
    documento(S("vlm_pr"), S("vlm_prc"), S("vlm_pri"), S("PR"), righe);
    const auto pages = stampaDoc(S("PREVENT"), S("SN"), S("vlm_pr"), S("vlm_prc"), S("vlm_pri"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pos(pages[0], S("Oggetto: ")), S("100,4050"));
    EXPECT_EQ(pos(pages[0], S("Fornitura libri di testo a.s. 2026/27")), S("100,4390"));
    EXPECT_FALSE(has(pages[0], S("Rimessa diretta")));
    EXPECT_EQ(pos(pages[0], S("Preventivo")), S("100,5170"));
    EXPECT_EQ(pos(pages[0], S("    7")), S("1200,5170"));
    EXPECT_FALSE(has(pages[0], S("nascosta")));
    EXPECT_EQ(pos(pages[0], S("Totale Q.tà")), S("4750,12200"));
    // The hidden rows leave their lines blank and run past the rows box onto the second page.
    EXPECT_EQ(pos(pages[1], S("Dizionario di greco")), S("2000,8530"));
    EXPECT_TRUE(has(pages[1], S("Totale Preventivo")));
    EXPECT_FALSE(has(pages[1], S("Scontrino")));
    pdf({pages.back()}, S("preventivo"), {S("Totale Preventivo"), S("Preventivo")});
}

TEST_F(Fatture, QuoteWithoutPricesAndLayoutsThatDrawNothingSaySo) {
    documento(S("vlm_pr"), S("vlm_prc"), S("vlm_pri"), S("PR"), righeFattura());
    db->execute(S("UPDATE vlm_ditt SET STAPREZZOPREVENTIVI = 'N'"));
    auto pages = stampaDoc(S("PREVENT"), S("ED"), S("vlm_pr"), S("vlm_prc"), S("vlm_pri"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], S("Castelletto iva.")));
    EXPECT_FALSE(has(pages[0], S("Imponibile")));
    EXPECT_FALSE(has(pages[0], S("Iva assolta dall'editore art.74")));
    EXPECT_TRUE(has(pages[0], S("53,10")));

    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    for (const char* modulo : {"SD", "CC"}) {
        dlg->expectMsgBox(S("Attenzione: il modulo di stampa \"%1\" non stampa").arg(S(modulo)), dialogs::vbOK);
        EXPECT_TRUE(stampaDoc(S("FATTURA"), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i")).empty());
    }
    // Layout "ED" writes number, year and section suffix in one column.
    pages = stampaDoc(S("FATTURA"), S("ED"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pos(pages[0], S("125/2026/A")), S("1300,5170"));
    EXPECT_FALSE(has(pages[0], S("1/A")));
}

TEST_F(Fatture, AccompanyingInvoiceCarriesItsBandAndTheTransportBlock) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    db->execute(S("UPDATE vlm_01t SET CODTRAS = 'VE', TRASPORTO = 'V', CODVETT = 'V1', TOTCOLLI = 2, "
                  "DESCOLLI = '2 cartoni', DATAtrasporto = '2026-12-16', ORAtrasporto = '8:30'"));
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CT', 'VE', 'Vendita')"));
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C3) VALUES ('CV', 'V1', 'Rapido srl', 'Via Roma 2', "
                  "'00100', 'Roma')"));
    const auto pages = stampaDoc(S("FATTURA"), S("FAC"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    EXPECT_EQ(pos(p, S("Sezionale Data     ")), S("2200,4850"));
    EXPECT_EQ(pos(p, S("Articolo")), S("100,5650"));
    EXPECT_EQ(pos(p, S("9788800000011")), S("100,5980"));
    EXPECT_EQ(pos(p, S("Grammatica italiana per la scuol")), S("1550,5980"));
    EXPECT_EQ(pos(p, S("Totale Fattura")), S("8700,13500"));
    ASSERT_TRUE(has(p, S("53,10")));
    EXPECT_EQ(at(p, S("53,10"))->y, 13800);
    EXPECT_EQ(pos(p, S("   51,10")), S("7300,12800"));
    EXPECT_EQ(pos(p, S("Vendita")), S("100,14680"));
    EXPECT_EQ(pos(p, S("Vettore")), S("3400,14680"));
    EXPECT_EQ(pos(p, S("Vettore:")), S("100,14930"));
    const print::Item* vettore = at(p, S("Rapido srl - Via Roma 2 00100 Roma            - Firma____________________________"));
    ASSERT_TRUE(vettore);
    EXPECT_EQ(vettore->y, 14980);
    // The carrier's line at the form's X 1000, after its caption in Times New Roman; a wider
    // caption face would move it no further than half a blank clear of the caption.
    const print::Item* didascalia = at(p, S("Vettore:"));
    ASSERT_TRUE(didascalia);
    const double fine = didascalia->x + print::textWidth(didascalia->font(), S("Vettore:"));
    const double mezzo = std::min(print::textWidth(didascalia->font(), S(" ")), print::textWidth(vettore->font(), S(" "))) / 2;
    if (fine + mezzo <= 1000) {
        EXPECT_EQ(vettore->x, 1000);
    } else {
        EXPECT_GE(vettore->x, fine + mezzo);
        EXPECT_LE(vettore->x, fine + mezzo + 1);
    }
    EXPECT_EQ(controllo::difettiPagina(S("FAC"), 1, p), QStringList());
    EXPECT_EQ(pos(p, S("16/12/2026")), S("100,15500"));
    EXPECT_EQ(pos(p, S("8:30")), S("2500,15500"));
    EXPECT_TRUE(dove(p, S("2 cartoni")).contains(S("4850,15500")));
    EXPECT_FALSE(has(p, S("Importo incassato 10,00")));
    pdf(pages, S("accompagnatoria"), {S("Totale Fattura"), S("Causale di trasporto"), S("Rapido srl")});
}

TEST_F(Fatture, TheTotalStepsLeftByItsLengthUnderItsCaption) {
    // The form's box takes a total of four to nine characters 100 twips further left for each
    // one more; a longer one starts at the box's own X: 8700 on the standard invoice, 8500 on
    // the accompanying one, whose band stands 900 twips higher, 9400 on the printed form (Y
    // 14300). It is written with the thousands point, beside the totals line's plain figures.
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    const struct {
        double totale;
        const char* testo;
        long x; // on the standard invoice
    } casi[] = {{5, "5,00", 9450},          {12.5, "12,50", 9350},          {123.45, "123,45", 9250},
                {1234.56, "1.234,56", 9050}, {12345.67, "12.345,67", 8950}, {123456.78, "123.456,78", 8700},
                {1234567.89, "1.234.567,89", 8700}};
    for (const auto& c : casi) {
        db->execute(S("UPDATE vlm_01i SET CIVA1 = '74', TOTIMP1 = ?, TOTIVA1 = 0, CIVA2 = '', TOTIMP2 = 0, TOTIVA2 = 0, "
                      "CIVA4 = '', TOTIMP4 = 0, TOTIVA4 = 0, TOTIMP6 = 0, TOTIVA6 = 0, IMPTRA = 0, IVATRA = 0, IMPESE = 0"),
                    {c.totale});
        for (const char* modulo : {"SN", "FA", "FD"}) {
            const bool fa = S(modulo) == QLatin1String("FA"), fd = S(modulo) == QLatin1String("FD");
            const auto pages = stampaDoc(S("FATTURA"), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
            ASSERT_EQ(pages.size(), 1u) << modulo;
            // The document's total, in its own type.
            const print::Item* t = nullptr;
            for (const print::Item& it : pages[0].items)
                if (it.kind == print::ItemKind::Text && it.text == S(c.testo) && it.font().size == 14) t = &it;
            ASSERT_TRUE(t) << modulo << " " << c.testo << "\n" << test::items(pages[0]).join(u'\n').toStdString();
            EXPECT_EQ(t->x, fa ? c.x - 200 : fd ? c.x + 700 : c.x) << modulo << " " << c.testo;
            EXPECT_EQ(t->y, fa ? 13800 : fd ? 14300 : 14800) << modulo << " " << c.testo;
            EXPECT_TRUE(t->font().bold);
            EXPECT_EQ(t->font().size, 14);
            EXPECT_EQ(controllo::difettiPagina(S(modulo), 1, pages[0]), QStringList()) << modulo << " " << c.testo;
            if (S(c.testo) == QLatin1String("123,45") && !fd)
                pdf(pages, fa ? S("totale_accompagnatoria") : S("totale_fattura"), {S("Totale Fattura"), S(c.testo)});
            if (S(c.testo) == QLatin1String("12.345,67"))
                pdf(pages, fa ? S("migliaia_accompagnatoria") : fd ? S("migliaia_modulo") : S("migliaia_fattura"), {S(c.testo)});
        }
    }
}

TEST_F(Fatture, CompanyLogoTakesThePlaceOfTheCompanyLinesAndStaysInItsCorner) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    auto logo = [&](int w, int h) {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(Qt::darkBlue);
        i.setDotsPerMeterX(3780), i.setDotsPerMeterY(3780);  // 96 dpi: 15 twips a pixel
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "PNG");
        db->execute(S("UPDATE vlm_ditt SET LOGODITTA = ?, DimensioneMatrice = ?"), {b, static_cast<int>(b.size())});
    };
    struct Caso {
        const char* nome;
        bool impostazione;
        int w, h;  // 0: no logo stored
        QString quadro;  // the picture's box, or "" when the company lines print
    };
    const Caso casi[] = {
        {"logo piccolo", true, 200, 100, S("180,180-3180,1680")},
        // 1000x400 px is 15000x6000 twips: drawn at its corner's width, proportions kept.
        {"logo grande", true, 1000, 400, S("180,180-5780,2420")},
        {"senza logo salvato", true, 0, 0, QString()},
        {"impostazione spenta", false, 200, 100, QString()},
    };
    for (const Caso& c : casi) {
        db->execute(S("UPDATE vlm_ditt SET LOGODITTA = NULL, DimensioneMatrice = 0"));
        if (c.w) logo(c.w, c.h);
        ctx().LOGOfattura = c.impostazione;
        const auto pages = stampaDoc(S("FATTURA"), S("SN"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        ASSERT_EQ(pages.size(), 1u) << c.nome;
        QStringList quadri;
        for (const auto& it : pages[0].items)
            if (it.kind == print::ItemKind::Picture)
                quadri << QStringLiteral("%1,%2-%3,%4").arg(it.x).arg(it.y).arg(it.x2).arg(it.y2);
        EXPECT_EQ(quadri.join(u' '), c.quadro) << c.nome;
        EXPECT_EQ(has(pages[0], S("Libreria Norvane srl")), c.quadro.isEmpty()) << c.nome;
        EXPECT_TRUE(has(pages[0], S("Scuola Media Galilei"))) << c.nome;
        if (QString(S(c.nome)) == QLatin1String("logo grande")) pdf(pages, S("fattura_logo"), {S("Totale Fattura")});
    }
}

TEST_F(Fatture, DeferredVatNamesItselfAndTheAccompanyingVatBoxHoldsEveryLine) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    db->execute(S("UPDATE vlm_01t SET IVADIFFERITA = 'S'"));
    // Without its coded entry the print says so and goes on with the plain caption.
    dlg->expectMsgBox(S("Attenzione: Codice iva relativa all'iva differita non inserito (ID)."), dialogs::vbOK);
    auto pages = stampaDoc(S("FATTURA"), S("SN"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], S("Castelletto iva.     ")));

    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('ID', 'ID', 'Iva ad esigibilità differita ', "
                  "'art.6 c.5 DPR 633/72')"));
    pages = stampaDoc(S("FATTURA"), S("SN"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    const QString differita = S("Iva ad esigibilità differita art.6 c.5 DPR 633/72");
    EXPECT_EQ(pos(pages[0], S("Castelletto iva.     ") + differita), S("200,13700"));
    // Again, smaller, under the five VAT lines.
    ASSERT_TRUE(has(pages[0], differita));
    EXPECT_EQ(at(pages[0], differita)->y, 14850);
    EXPECT_EQ(at(pages[0], differita)->font().size, 8);

    // The accompanying invoice: five VAT lines inside the frame (13300..14300); the wording
    // stays in the caption.
    db->execute(S("UPDATE vlm_01t SET CODVETT = 'V1'"));
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('CV', 'V1', 'Rapido srl', 'Via Roma 2')"));
    pages = stampaDoc(S("FATTURA"), S("FA"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    EXPECT_TRUE(has(p, S("     36,00")));
    EXPECT_TRUE(has(p, S("      1,00")));  // the sixth rate, last line
    EXPECT_TRUE(has(p, S("Castelletto iva.     ") + differita));
    EXPECT_EQ(fuori(p, 13300, 14300, 13500, 14300), QStringList()) << test::items(p).join(u'\n').toStdString();
    // The carrier's line starts after its caption.
    const print::Item* didascalia = at(p, S("Vettore:"));
    ASSERT_TRUE(didascalia);
    const long fine = didascalia->x + static_cast<long>(print::textWidth(didascalia->font(), S("Vettore:")));
    for (const auto& it : p.items)
        if (it.kind == print::ItemKind::Text && it.text.startsWith(S("Rapido srl"))) EXPECT_GT(it.x, fine);
    pdf(pages, S("accompagnatoria_cinque_aliquote"), {S("Totale Fattura"), S("Castelletto iva.")});
}

TEST_F(Fatture, CopiesAreOneOnAReprintAndNoneDrawNothing) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    struct Caso {
        float chieste;
        bool nuova, sempre;
        int copie;  // copies sent to the printer; 0: nothing sent
    };
    const Caso casi[] = {{3, true, false, 3}, {3, false, false, 1}, {3, false, true, 3}, {0, true, false, 0},
                         {0.4f, true, false, 0}};
    for (const QString modulo : {S("SN"), S("FD")})
        for (const Caso& c : casi) {
            ctx().STAMPAsemprecopie = c.sempre;
            const auto pages = stampaDoc(S("FATTURA"), modulo, S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), c.chieste, c.nuova);
            const std::string caso = QStringLiteral("%1 %2 %3 %4").arg(modulo).arg(c.chieste).arg(c.nuova).arg(c.sempre).toStdString();
            if (c.copie == 0) {
                EXPECT_TRUE(pages.empty()) << caso;
                continue;
            }
            ASSERT_EQ(jobs.size(), 1u) << caso;
            EXPECT_EQ(jobs[0].settings.copies, c.copie) << caso;
            EXPECT_FALSE(pages.empty()) << caso;
        }
}

TEST_F(Fatture, PrivacyTextTakesThreeRowsOffEveryPage) {
    std::vector<Riga> righe;
    for (int i = 1; i <= 40; ++i) righe.push_back({S("Libro %1").arg(i), S("9788800000028"), 1, 10});
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righe);
    const QString privacy = S("I dati personali sono trattati secondo il regolamento UE 2016/679.");
    db->execute(S("UPDATE vlm_ditt SET TESTOPRIVACY = ?"), {privacy});
    // 33 rows less 3 for the invoice note and 3 for the privacy text.
    auto pages = stampaDoc(S("FATTURA"), S("SN"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], S("Libro 27")));
    EXPECT_FALSE(has(pages[0], S("Libro 28")));
    EXPECT_EQ(pos(pages[1], privacy), S("150,11900"));
    EXPECT_EQ(pos(pages[1], S("Grazie per aver scelto la nostra libreria.")), S("150,11400"));
    // The same in the layout on printed forms, where the text goes under the totals.
    pages = stampaDoc(S("FATTURA"), S("FD"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], S("Libro 27")));
    EXPECT_FALSE(has(pages[0], S("Libro 28")));
    EXPECT_EQ(pos(pages[1], S("I dati personali sono trattati secondo il regolame")), S("4000,14200"));
    EXPECT_EQ(pos(pages[1], S("nto UE 2016/679.")), S("4000,14350"));
    EXPECT_FALSE(has(pages[0], S("nto UE 2016/679.")));
}

TEST_F(Fatture, PrintedFormLayoutWritesOnlyTheDataAtTheFormsPlaces) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    db->execute(S("UPDATE vlm_01t SET CODBANC = 'B1', CODDEST = 'D1', SCONTO = '5'"));
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C5) VALUES ('CB', 'B1', 'Banca del Lazio', "
                  "'IT60X0542811101000000123456')"));
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C3) VALUES ('CD', 'D1', 'Plesso Fermi', 'Via Tevere 8', "
                  "'00198', 'Roma')"));
    db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, DASTAMP) "
                  "VALUES (7, 'VF', 4, '', 'Rif. DDT n. 12 del 10/12/2026, consegna in sede', 0, 0, 'S')"));
    db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, DASTAMP) "
                  "VALUES (7, 'VF', 5, 'SPARITO', 'Articolo tolto dall''archivio', 1, 3, 'S')"));
    const auto pages = stampaDoc(S("FATTURA"), S("FD"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    for (const auto& it : p.items) EXPECT_EQ(it.kind, print::ItemKind::Text) << test::item(it).toStdString();
    EXPECT_FALSE(has(p, S("Libreria Norvane srl")));
    EXPECT_FALSE(has(p, S("Totale Fattura")));
    // Customer, destination, document data and bank.
    EXPECT_EQ(pos(p, S("Scuola Media Galilei")), S("5800,500"));
    EXPECT_EQ(pos(p, S("Destinazione diversa")), S("5800,1400"));
    EXPECT_EQ(pos(p, S("Plesso Fermi")), S("5800,1650"));
    EXPECT_EQ(pos(p, S("00198 Roma")), S("5800,2150"));
    EXPECT_EQ(pos(p, S("125/2026")), S("100,3300"));
    EXPECT_EQ(pos(p, S("15/12/2026")), S("1650,3300"));
    EXPECT_EQ(pos(p, S("C001")), S("3050,3300"));
    EXPECT_EQ(pos(p, S("RIMESSA DIRETTA")), S("8300,3300"));
    EXPECT_EQ(pos(p, S("01 ")), S("10900,3300"));
    EXPECT_EQ(pos(p, S("Banca del Lazio, Iban: IT60X0542811101000000123456")), S("100,3800"));
    // Rows: code, description cut at 39, unit, quantity, net price, one discount, amount, rate.
    EXPECT_EQ(pos(p, S("9788800000011")), S("100,5000"));
    EXPECT_EQ(pos(p, S("Grammatica italiana per la scuola media")), S("1800,5000"));
    EXPECT_EQ(pos(p, S("        2")), S("6500,5000"));
    EXPECT_TRUE(dove(p, S("10,00")).contains(S("9000,5000")));
    EXPECT_EQ(pos(p, S("       21,60")), S("9500,5000"));
    EXPECT_TRUE(dove(p, S("22,00")).contains(S("11000,5330")));
    EXPECT_EQ(pos(p, S("Rif. DDT n. 12 del 10/12/2026, consegna in sede")), S("1800,5450"));
    // An article gone from the archive prints from the row itself.
    EXPECT_EQ(pos(p, S("SPARITO")), S("100,5600"));
    EXPECT_EQ(pos(p, S("Articolo tolto dall'archivio")), S("1800,5600"));
    EXPECT_EQ(pos(p, S("Totale Q.tà")), S("5000,5800"));
    EXPECT_EQ(pos(p, S("        8")), S("6500,5800"));
    // Totals line, VAT lines and a total that is the document's (as in the other layouts).
    EXPECT_EQ(pos(p, S("5%")), S("2050,13450"));
    EXPECT_EQ(pos(p, S("74")), S("200,14200"));
    EXPECT_EQ(pos(p, S("     36,00")), S("1350,14200"));
    ASSERT_TRUE(has(p, S("53,10")));
    // The total's place moves left 100 twips a character: five characters stand at 10050.
    EXPECT_EQ(pos(p, S("53,10")), S("10050,14300"));
    // The sixth rate of the VAT record has its line too.
    long ySesta = 0;
    for (const auto& it : p.items)
        if (it.kind == print::ItemKind::Text && it.x == 200 && it.y >= 14200 && it.text == S("10")) ySesta = it.y;
    ASSERT_GT(ySesta, 0);
    EXPECT_TRUE(dove(p, S("      1,00")).contains(QStringLiteral("1350,%1").arg(ySesta)));
    EXPECT_TRUE(dove(p, S("      0,10")).contains(QStringLiteral("2500,%1").arg(ySesta)));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
    pdf(pages, S("fattura_fd"), {S("Scuola Media Galilei"), S("53,10"), S("Plesso Fermi")});

    // A destination typed on the document prints its own lines.
    db->execute(S("UPDATE vlm_01t SET CODDEST = 'DDD', DESTLIBERA = ?"), {S("Magazzino Nord\nVia Po 5, Torino")});
    const auto libera = stampaDoc(S("FATTURA"), S("FD"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(libera.size(), 1u);
    EXPECT_EQ(pos(libera[0], S("Destinazione diversa")), S("5800,1400"));
    EXPECT_EQ(pos(libera[0], S("Magazzino Nord")), S("5800,1650"));
    EXPECT_EQ(pos(libera[0], S("Via Po 5, Torino")), S("5800,1900"));

    // A quote prints no number and repeats no destination on its later pages.
    std::vector<Riga> righe;
    for (int i = 1; i <= 40; ++i) righe.push_back({S("Libro %1").arg(i), S("9788800000028"), 1, 10});
    documento(S("vlm_pr"), S("vlm_prc"), S("vlm_pri"), S("PR"), righe);
    db->execute(S("UPDATE vlm_pr SET CODDEST = 'D1'"));
    const auto prev = stampaDoc(S("PREVENT"), S("FD"), S("vlm_pr"), S("vlm_prc"), S("vlm_pri"));
    ASSERT_EQ(prev.size(), 2u);
    EXPECT_FALSE(has(prev[0], S("125/2026")));
    EXPECT_TRUE(has(prev[0], S("Plesso Fermi")));
    EXPECT_FALSE(has(prev[1], S("Plesso Fermi")));
    EXPECT_EQ(pos(prev[1], S("02 ")), S("10900,3300"));
    EXPECT_EQ(pos(prev[0], S("Libro 30")), S("1800,9350"));
    EXPECT_EQ(pos(prev[0], S("       30")), S("6500,9550"));
}

// The shop's example: goods 50 at 4 % and 100 at 22 %, transport 10,00 at 22 %, exempt
// expenses 2,00. The totals line holds goods after VAT (174), the expenses before theirs and
// their sum (186); the document total adds the transport's VAT (188,20). Bucket 1 prints its
// rate, bucket 2 its code's wording (a rate of 22 without wording: the rate as the table holds
// it, "22"), bucket 3 a rate.
TEST_F(Fatture, TotalsLineKeepsTheExpensesVatOutOfTheGoodsAndEachBucketItsOwnText) {
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, N1, C2) VALUES ('CI', '04', '04', 4, 'Aliquota ridotta')"));
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    db->execute(S("UPDATE vlm_01t SET SPESETRA = 10, SPESEESE = 2, SCONTO = 10"));
    db->execute(S("UPDATE vlm_01i SET CIVA1 = '04', TOTIMP1 = 50, TOTIVA1 = 2, CIVA2 = '22', TOTIMP2 = 100, "
                  "TOTIVA2 = 22, CIVA4 = NULL, TOTIMP4 = 0, TOTIVA4 = 0, CIVA6 = NULL, TOTIMP6 = 0, TOTIVA6 = 0, "
                  "CIVATRA = '22', IMPTRA = 10, IVATRA = 2.2, CIVAESE = '15', IMPESE = 2"));
    for (const char* modulo : {"SN", "FA"}) {
        const auto pages = stampaDoc(S("FATTURA"), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        ASSERT_EQ(pages.size(), 1u) << modulo;
        const print::Page& p = pages[0];
        const long T = QLatin1String(modulo) == QLatin1String("FA") ? 12500 : 12400;
        const long yNetto = T + (QLatin1String(modulo) == QLatin1String("FA") ? 350 : 300), yTot = T + 300;
        EXPECT_TRUE(dove(p, S("  174,00")).contains(QStringLiteral("2250,%1").arg(yNetto))) << modulo;
        EXPECT_TRUE(dove(p, S("   10,00")).contains(QStringLiteral("3500,%1").arg(yTot))) << modulo;
        EXPECT_TRUE(dove(p, S("    2,00")).contains(QStringLiteral("6000,%1").arg(yTot))) << modulo;
        EXPECT_EQ(pos(p, S("  186,00")), QStringLiteral("7300,%1").arg(yTot)) << modulo;
        EXPECT_TRUE(has(p, S("188,20"))) << modulo;
        EXPECT_FALSE(has(p, S("  176,20"))) << modulo;
        EXPECT_FALSE(has(p, S("  188,20"))) << modulo;
        // The VAT lines: code, text, taxable amount and VAT, the transport in bucket 2.
        const long y1 = T + (QLatin1String(modulo) == QLatin1String("FA") ? 1100 : 1700);
        QStringList righe;
        for (long y : {y1, y1 + 150, y1 + 300}) {
            QStringList riga;
            for (const auto& it : p.items)
                if (it.kind == print::ItemKind::Text && it.y == y && it.x < 7200) riga << it.text.trimmed();
            righe << riga.join(u'|');
        }
        EXPECT_EQ(righe, (QStringList{S("04|4,00|50,00|2,00"), S("22|22|110,00|24,20"), S("15|0,00|2,00|0,00")}))
            << modulo;
    }
}

// A document of 70 rows: every page but the last says where it goes on and holds no total,
// no VAT line, no collected amount and no signature; the last holds them all, once.
TEST_F(Fatture, TotalsCollectedAmountAndSignatureStandOnTheLastPageOnly) {
    std::vector<Riga> righe;
    for (int i = 1; i <= 70; ++i) righe.push_back({S("Libro %1").arg(i), S("9788800000028"), 1, 10});
    struct Caso {
        const char* codice;
        const char* modulo;
        const char* tipo;
        const char* totale;
        bool incassato, firma;
    };
    const Caso casi[] = {
        {"FATTURA", "SN", "VF", "Totale Fattura", true, true},
        {"FATTURA", "FA", "VF", "Totale Fattura", false, false},
        {"CL_NOTE", "SN", "NC", "Totale Nota Credito", false, false},
        {"PREVENT", "SN", "PR", "Totale Preventivo", true, false},
    };
    for (const Caso& c : casi) {
        db->execute(S("DELETE FROM vlm_01t")), db->execute(S("DELETE FROM vlm_01c")), db->execute(S("DELETE FROM vlm_01i"));
        db->execute(S("DELETE FROM vlm_pr")), db->execute(S("DELETE FROM vlm_prc")), db->execute(S("DELETE FROM vlm_pri"));
        const bool prev = QLatin1String(c.tipo) == QLatin1String("PR");
        const QString t = prev ? S("vlm_pr") : S("vlm_01t"), r = prev ? S("vlm_prc") : S("vlm_01c"),
                      i = prev ? S("vlm_pri") : S("vlm_01i");
        documento(t, r, i, S(c.tipo), righe);
        const auto pages = stampaDoc(S(c.codice), S(c.modulo), t, r, i);
        ASSERT_GE(pages.size(), 3u) << c.codice << " " << c.modulo;
        for (size_t n = 0; n < pages.size(); ++n) {
            const bool ultima = n + 1 == pages.size();
            const print::Page& p = pages[n];
            const std::string dove = QStringLiteral("%1 %2 pagina %3").arg(S(c.codice), S(c.modulo)).arg(n + 1).toStdString();
            EXPECT_EQ(has(p, S(c.totale)), ultima) << dove;
            EXPECT_EQ(has(p, S("53,10")), ultima) << dove;
            EXPECT_EQ(has(p, S("     36,00")), ultima) << dove;
            EXPECT_EQ(has(p, S("Importo incassato 10,00")), ultima && c.incassato) << dove;
            EXPECT_EQ(has(p, S("Firma per ricevuta ______________________________")), ultima && c.firma) << dove;
            EXPECT_EQ(has(p, S("Segue a pagina %1").arg(n + 2)), !ultima) << dove;
        }
        for (const QString& d : controllo::difetti(S("%1 %2").arg(S(c.codice), S(c.modulo)), pages)) ADD_FAILURE() << d.toStdString();
        if (QLatin1String(c.modulo) == QLatin1String("SN") && !prev) pdf({pages.front()}, S("fattura_pagina_1_%1").arg(S(c.tipo)), {S("Segue a pagina 2")});
    }
}

// The layout on printed forms sums every rate of the record into the goods, the sixth too.
TEST_F(Fatture, PrintedFormGoodsTotalHoldsTheSixthRate) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    db->execute(S("UPDATE vlm_01i SET CIVA1 = '74', TOTIMP1 = 10, TOTIVA1 = 0, CIVA2 = NULL, TOTIMP2 = 0, TOTIVA2 = 0, "
                  "CIVA4 = NULL, TOTIMP4 = 0, TOTIVA4 = 0, CIVA6 = '22', TOTIMP6 = 100, TOTIVA6 = 22, CIVATRA = NULL, "
                  "IMPTRA = 0, IVATRA = 0, CIVAESE = NULL, IMPESE = 0"));
    const auto pages = stampaDoc(S("FATTURA"), S("FD"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(dove(pages[0], S("  110,00")), (QStringList{S("350,13450"), S("3500,13450"), S("8000,13450")}));
    EXPECT_FALSE(has(pages[0], S("   10,00")));
    EXPECT_TRUE(has(pages[0], S("132,00")));
}

// A booking row on the printed form: quantity and price as every row, "Prenotazione" whole in the
// row's type, a blank clear of the price, and no discount or amount; the page passes the check.
TEST_F(Fatture, PrintedFormBookingRowPrintsItsMarkWholeBesideThePrice) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    db->execute(S("UPDATE vlm_01c SET TQUA = 'VP', SCO1 = 0 WHERE NUMRIG = 2"));
    db->execute(S("UPDATE vlm_01c SET TQUA = 'VE' WHERE NUMRIG <> 2"));
    const auto pages = stampaDoc(S("FATTURA"), S("FD"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    const print::Item* marca = at(p, S("Prenotazione"));
    ASSERT_NE(marca, nullptr) << test::texts(p).join(u'|').toStdString();
    EXPECT_EQ(marca->font().size, 8.5);
    EXPECT_EQ(marca->y, 5150);
    // The price stands right-aligned in its eleven places from X 7600.
    const print::Item* prezzo = nullptr;
    for (const print::Item& it : p.items)
        if (it.kind == print::ItemKind::Text && it.x == 7600 && it.y == 5150) prezzo = &it;
    ASSERT_NE(prezzo, nullptr);
    EXPECT_GE(marca->x, 7600 + long(textWidth(prezzo->font(), prezzo->text + S(" "))));
    for (const print::Item& it : p.items)
        EXPECT_FALSE(it.y == 5150 && (it.x == 9000 || it.x == 9500) && !it.text.trimmed().isEmpty()) << qPrintable(it.text);
    EXPECT_EQ(controllo::difetti(S("FD"), pages), QStringList());
}

// A credit note is owed to the customer: the debit total of its entry is no collected amount.
TEST_F(Fatture, ACreditNotePrintsNoCollectedAmount) {
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("NC"), righeFattura());
    for (const char* modulo : {"SN", "FA"}) {
        const auto pages = stampaDoc(S("CL_NOTE"), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        ASSERT_EQ(pages.size(), 1u);
        for (const QString& t : test::texts(pages[0])) EXPECT_FALSE(t.startsWith(S("Importo incassato"))) << modulo;
        EXPECT_TRUE(has(pages[0], S("Totale Nota Credito"))) << modulo;
    }
}

// A customer name of the registry's 45 characters, its 24th letter a vowel, and its second
// line: every document's address block holds both whole, the name broken between words.
TEST_F(Fatture, ALongCustomerNameAndItsSecondLinePrintWhole) {
    const QString nome = S("Istituto Comprensivo Statale Giovanni Pascoli");
    ASSERT_EQ(nome.size(), 45);
    ASSERT_EQ(nome.at(23), QLatin1Char('a'));
    db->execute(S("UPDATE vlm_cl SET RAGSOC = ?, RAGSOCAGG = 'Ufficio acquisti'"), {nome});
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    const std::pair<const char*, const char*> casi[] = {
        {"FATTURA", "SN"}, {"FATTURA", "FA"}, {"FATTURA", "FD"}, {"CL_NOTE", "SN"}, {"DDT", "SN"}, {"RICVEN", "SN"}};
    for (const auto& [codice, modulo] : casi) {
        const auto pages = stampaDoc(S(codice), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        ASSERT_FALSE(pages.empty()) << codice << " " << modulo;
        const QStringList t = test::texts(pages[0]);
        EXPECT_TRUE(t.contains(S("Istituto Comprensivo"))) << codice << " " << modulo << "\n"
                                                          << t.join(u'\n').toStdString();
        EXPECT_TRUE(t.contains(S("Statale Giovanni Pascoli"))) << codice << " " << modulo;
        EXPECT_TRUE(t.contains(S("Ufficio acquisti"))) << codice << " " << modulo;
        for (const QString& d : controllo::difetti(S("%1 %2").arg(S(codice), S(modulo)), pages)) ADD_FAILURE() << d.toStdString();
    }
}

// A company heading of eight lines, its e-mail address the longest: the address prints whole
// (smaller where the bold type would cut it) and a full blank clear of the customer block
// beside it, in every document a customer is handed.
TEST_F(Fatture, AnEightLineHeadingKeepsTheEmailWholeAndClearOfTheCustomer) {
    const QString posta = S("amministrazione@libreriadelcorso-persiceto.it");
    db->execute(S("UPDATE vlm_ditt SET DITTA = 'Libreria Internazionale del Corso S.r.l.', "
                  "VIA = 'C.so Vittorio Emanuele II 1234', CAP = '40017', CITTA = 'San Giovanni in Persiceto (BO)', "
                  "PIVA = '01234567890', CF = 'RSSMRA80A01H501U', TELEFONO = '051 6812345', FAX = '051 6812346', "
                  "EMAIL = ?, INTERNET = 'www.libreriadelcorso-persiceto.it', TESTSIR = 'S'"),
                {posta});
    db->execute(S("UPDATE vlm_cl SET RAGSOC = 'Istituto Comprensivo Statale Leonardo da Vinci'"));
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righeFattura());
    const std::pair<const char*, const char*> casi[] = {
        {"FATTURA", "SN"}, {"FATTURA", "FA"}, {"CL_NOTE", "SN"}, {"DDT", "SN"}, {"RICVEN", "SN"}};
    for (const auto& [codice, modulo] : casi) {
        const auto pages = stampaDoc(S(codice), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        ASSERT_FALSE(pages.empty()) << codice << " " << modulo;
        const print::Item* e = at(pages[0], posta);
        ASSERT_NE(e, nullptr) << codice << " " << modulo << ": e-mail cut\n"
                              << test::texts(pages[0]).join(u'\n').toStdString();
        const QRectF r = controllo::scatola(*e);
        const double bianco = controllo::metriche(e->font()).horizontalAdvance(QLatin1Char(' '));
        for (const print::Item& it : pages[0].items) {
            if (it.kind != print::ItemKind::Text || &it == e) continue;
            const QRectF o = controllo::scatola(it);
            if (o.isNull() || controllo::comune(r.top(), r.bottom(), o.top(), o.bottom()) <= controllo::kTolleranza ||
                o.left() < r.left())
                continue;
            EXPECT_GE(o.left() - r.right(), bianco) << codice << " " << modulo << ": \"" << it.text.toStdString() << "\"";
        }
        for (const QString& d : controllo::difetti(S("%1 %2").arg(S(codice), S(modulo)), pages)) ADD_FAILURE() << d.toStdString();
    }
}

// A row whose article has a VAT code gone from the table: the shop reads once which row and
// which code, and no page of the document is made, in any layout.
TEST_F(Fatture, AnArticleWithAnUnknownVatCodeIsNamedOnceAndNothingIsPrinted) {
    db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('ZZART', 'Segnalibro', 'ZZ')"));
    std::vector<Riga> righe = righeFattura();
    righe.push_back({S("Segnalibro"), S("ZZART"), 1, 2});
    documento(S("vlm_01t"), S("vlm_01c"), S("vlm_01i"), S("VF"), righe);
    const std::pair<const char*, const char*> casi[] = {{"DDT", "SN"}, {"FATTURA", "SN"}, {"FATTURA", "FD"}, {"RICVEN", "SN"}};
    for (const auto& [codice, modulo] : casi) {
        dlg->expectMsgBox(S("Attenzione: la riga 4 (articolo ZZART) ha il codice iva ZZ, che non è definito in anagrafica "
                            "(tabelle varie): il documento non viene stampato."),
                          dialogs::vbOK);
        const auto pages = stampaDoc(S(codice), S(modulo), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        bool testi = false;
        for (const auto& p : pages) testi = testi || !test::texts(p).isEmpty();
        EXPECT_FALSE(testi) << codice << " " << modulo;
        dlg->expectAllAnswered();
        EXPECT_EQ(dlg->messages().size(), 1) << codice << " " << modulo << " " << dlg->messages().join(u'\n').toStdString();
        dlg->clearCalls();
    }
}

} // namespace
} // namespace velmo::printing
