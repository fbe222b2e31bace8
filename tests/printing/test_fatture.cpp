// Invoices, credit notes and quotes drawn from the archive tables and asserted on the
// recorded pages.
#include "printing/stampa_fatture.h"
#include "printing_fixture.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::printing {
namespace {

using test::PrintingTest;
QString S(const char* s) { return QString::fromUtf8(s); }

class Fatture : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        ctx().PREZZIivacompresa = S("S");
        ctx().FORMATOquantita = S("0");
        ctx().FORMATOprezzo = S("0.00");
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
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('PA', 'RD', 'Rimessa diretta')"));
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
                                       const QString& corpo, const QString& iva) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7").arg(testa));
        db::Recordset c = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7 ORDER BY NUMRIG").arg(corpo));
        db::Recordset i = db->openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = 7").arg(iva));
        jobs.clear();
        STAmpe(S("S"), codice, modulo, 1, S("VENDITE"), &t, &c, &i, ctx().STAMPANTEcorrente, S("V"), S("1"), S("1"),
               false, true, S("-?O000000010,00"), nullptr);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }

    static const print::Item* at(const print::Page& p, const QString& text) {
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text == text) return &it;
        return nullptr;
    }
    static QString pos(const print::Page& p, const QString& text) {
        const print::Item* it = at(p, text);
        return it ? QStringLiteral("%1,%2").arg(it->x).arg(it->y) : QStringLiteral("missing");
    }
    static QStringList dove(const print::Page& p, const QString& text) {
        QStringList out;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text == text) out << QStringLiteral("%1,%2").arg(it.x).arg(it.y);
        return out;
    }
    static bool has(const print::Page& p, const QString& text) { return at(p, text) != nullptr; }

    // Writes the first page as a PDF (and a PNG when pdftoppm is there) into $VELMO_FATTURE_DIR,
    // or a temporary folder, and checks the PDF holds the texts.
    void pdf(const std::vector<print::Page>& pages, const QString& nome, const QStringList& attesi) {
        QTemporaryDir tmp;
        const QString dir = qEnvironmentVariableIsSet("VELMO_FATTURE_DIR") ? qEnvironmentVariable("VELMO_FATTURE_DIR")
                                                                          : tmp.path();
        const QString file = QDir(dir).filePath(nome + S(".pdf"));
        QString error;
        ASSERT_TRUE(print::writePdf(file, {pages.front()}, &error)) << error.toStdString();
        const QString ppm = QStandardPaths::findExecutable(S("pdftoppm"));
        if (!ppm.isEmpty() && qEnvironmentVariableIsSet("VELMO_FATTURE_DIR"))
            QProcess::execute(ppm, {S("-png"), S("-r"), S("80"), S("-singlefile"), file, QDir(dir).filePath(nome)});
        const QString tool = QStandardPaths::findExecutable(S("pdftotext"));
        if (tool.isEmpty()) return;
        QProcess p;
        p.start(tool, {S("-layout"), file, S("-")});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& a : attesi) EXPECT_TRUE(out.contains(a)) << a.toStdString() << "\n" << out.toStdString();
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
    EXPECT_EQ(pos(p, S("74")), S("250,14100"));
    EXPECT_EQ(pos(p, S("Iva assolta dall'editore art.74")), S("900,14100"));
    EXPECT_EQ(pos(p, S("      9,02")), S("4550,14250"));
    EXPECT_EQ(pos(p, S("      1,98")), S("5900,14250"));
    EXPECT_EQ(pos(p, S("Escluso art.15")), S("900,14400"));
    EXPECT_EQ(pos(p, S("      3,00")), S("4550,14550"));
    EXPECT_EQ(pos(p, S("      2,00")), S("4550,14400"));
    EXPECT_EQ(pos(p, S("      1,00")), S("4550,14700"));
    // Total: 36 + 9.02 + 1.98 + 2 + 3 + 1.1 = 53.10, expenses and sixth rate included.
    EXPECT_EQ(pos(p, S("Totale Fattura")), S("8700,14400"));
    ASSERT_TRUE(has(p, S("53,10")));
    EXPECT_EQ(at(p, S("53,10"))->y, 14800);
    EXPECT_TRUE(at(p, S("53,10"))->font.bold);
    EXPECT_EQ(pos(p, S("   53,10")), S("7300,12700"));
    EXPECT_EQ(pos(p, S("Importo incassato 10,00")), S("100,15450"));
    EXPECT_EQ(pos(p, S("Firma per ricevuta ______________________________")), S("5090,15450"));
    EXPECT_TRUE(has(p, ctx().INTESTAZIONEditta));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
    pdf(pages, S("fattura"), {S("Totale Fattura"), S("Scuola Media Galilei"), S("53,10")});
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
    pdf(pages, S("nota_credito"), {S("Totale Nota Credito"), S("Nota cred.")});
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
    pdf(pages, S("preventivo"), {S("Totale Preventivo"), S("Preventivo")});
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
    for (const char* modulo : {"SD", "FD"}) {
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
    EXPECT_EQ(pos(p, S("   53,10")), S("7300,12800"));
    EXPECT_EQ(pos(p, S("Vendita")), S("100,14680"));
    EXPECT_EQ(pos(p, S("Vettore")), S("3400,14680"));
    EXPECT_EQ(pos(p, S("Vettore:")), S("100,14930"));
    EXPECT_EQ(pos(p, S("Rapido srl - Via Roma 2 00100 Roma            - Firma____________________________")),
              S("1000,14980"));
    EXPECT_EQ(pos(p, S("16/12/2026")), S("100,15500"));
    EXPECT_EQ(pos(p, S("8:30")), S("2500,15500"));
    EXPECT_TRUE(dove(p, S("2 cartoni")).contains(S("4850,15500")));
    EXPECT_FALSE(has(p, S("Importo incassato 10,00")));
    pdf(pages, S("accompagnatoria"), {S("Totale Fattura"), S("Causale di trasporto"), S("Rapido srl")});
}

} // namespace
} // namespace velmo::printing
