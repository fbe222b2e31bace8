// The paper receipt: the summary string, the request handed to the print entry, and the
// receipt layout drawn from the sale's recordsets.
#include "posting/scontrino_cartaceo.h"

#include "fixture_banco.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;

namespace {

class ScontrinoCartaceoTest : public velmo::counter::test::BancoTest {
protected:
    void TearDown() override {
        printing::setPrintEntry({});
        BancoTest::TearDown();
    }
};

TEST_F(ScontrinoCartaceoTest, SummaryStringHoldsEveryFieldInOrder) {
    CampiRiepilogo c{"3", "45,50", "", "0,00", "12,00", "0", "abc", "1.234,56"};
    posting::ArrayContabili a;
    a.conto = {"", "CL-GE", "0501", "0301", "0501", "0101", "", ""};
    a.importo[1] = vb::Currency::fromInt(100);
    a.importo[2] = vb::Currency::parse("81,97");
    a.importo[3] = vb::Currency::parse("18,03");
    a.importo[4] = vb::Currency::parse("-1,00");
    a.importo[5] = vb::Currency::fromInt(7);
    EXPECT_EQ(PREPARAriepilogo(c, a),
              QStringLiteral("-?1000000003,00-?2000000045,50-?3-?4000000000,00-?5000000000,00-?6000000012,00"
                             "-?7000000000,00-?8000000000,00-?9000000000,00-?Aabc-?B000000000,00-?C000001234,56"
                             "-?DN-?E000000000,00-?F000000000,00-?G000000099,00-?M000000000,00"));
    struct Caso {
        double valore;
        const char* atteso;
    } casi[] = {{0, "000000000,00"}, {0.005, "000000000,01"}, {-2.5, "-000000002,50"}, {1234567890.12, "1234567890,12"}};
    for (const auto& k : casi)
        EXPECT_EQ(valoreRiepilogo(vb::Currency::fromDouble(k.valore)), QLatin1String(k.atteso)) << k.valore;

    const QString r = PREPARAriepilogo(c, a);
    EXPECT_EQ(campoRiepilogo(r, "-?2"), QStringLiteral("000000045,50"));
    EXPECT_EQ(campoRiepilogo(r, "-?D"), QStringLiteral("N"));
    EXPECT_FALSE(campoRiepilogo(r, "-?Z"));
}

TEST_F(ScontrinoCartaceoTest, ModeAndRequestReachThePrintEntry) {
    std::vector<printing::PrintRequest> viste;
    printing::setPrintEntry([&](const printing::PrintRequest& r) { viste.push_back(r); });
    ctx().STAMPANTEcorrente = "Cassa";
    testata(41, "VB");
    db::Recordset t = arc->openRecordset("SELECT * FROM vlm_01t WHERE OPERAZIONE = 41");
    db::Recordset c = arc->openRecordset("SELECT * FROM vlm_01c WHERE OPERAZIONE = 41");
    db::Recordset i = arc->openRecordset("SELECT * FROM vlm_01i WHERE OPERMAGA = 41");
    db::Recordset m = arc->openRecordset("SELECT * FROM vlm_01m WHERE OPERMOMA = 41");
    struct Caso {
        const char* dato;
        const char* modo;
    } casi[] = {{"s", "S"}, {"V", "V"}, {"X", "V"}, {"", "V"}};
    for (const auto& k : casi) {
        QString modo = QLatin1String(k.dato);
        STAMPAricevutavendita(modo, "RIC01", &t, &c, &i, &m, true, "-?1000000001,00");
        EXPECT_EQ(modo, QLatin1String(k.modo));
    }
    ASSERT_EQ(viste.size(), 4u);
    const printing::PrintRequest& r = viste.front();
    EXPECT_EQ(r.mode, QStringLiteral("S"));
    EXPECT_EQ(r.code, QStringLiteral("RICVEN"));
    EXPECT_EQ(r.module, QStringLiteral("RIC01"));
    EXPECT_EQ(r.caller, QStringLiteral("VENBAN"));
    EXPECT_EQ(r.printer, QStringLiteral("Cassa"));
    EXPECT_EQ(r.orientation, 1);
    EXPECT_FALSE(r.firma);
    EXPECT_TRUE(r.privacy);
    EXPECT_FALSE(r.datiFiscali);
    EXPECT_TRUE(r.newOpe);
    EXPECT_EQ(r.riepilogo, QStringLiteral("-?1000000001,00"));
    EXPECT_EQ(r.rs1, &t);
    EXPECT_EQ(r.rs4, &m);
    EXPECT_TRUE(printing::findPrintModule("STAMPAricevuta"));
}

TEST_F(ScontrinoCartaceoTest, LayoutDrawsRowsVatPaymentsAndTotals) {
    testata(41, "VB");
    arc->execute("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO) "
                 "VALUES (41, 'VF', 1, 'LIB1', 'Libro uno', 'VE', 2, 10)");
    arc->execute("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES (41, 'VF', '4', 19.23, 0.77)");
    arc->execute("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) "
                 "VALUES (121, 2, 41, 'VF', 'O', '0101', 'D', 25), (122, 2, 41, 'VF', 'O', '0101', 'A', 5)");
    db::Recordset t = arc->openRecordset("SELECT * FROM vlm_01t WHERE OPERAZIONE = 41");
    db::Recordset c = arc->openRecordset("SELECT * FROM vlm_01c WHERE OPERAZIONE = 41");
    db::Recordset i = arc->openRecordset("SELECT * FROM vlm_01i WHERE OPERMAGA = 41");
    db::Recordset m = arc->openRecordset("SELECT * FROM vlm_01m WHERE OPERMOMA = 41 ORDER BY OPERAZIONE");
    printing::PrintRun run;
    run.reset();
    run.A_stavid = "V";
    printing::RunScope scope(run);
    printing::PrintCall call;
    call.A_stavid = "V";
    call.A_RS1 = &t;
    call.A_RS2 = &c;
    call.A_RS3 = &i;
    call.A_RS4 = &m;
    call.A_datiriepilogo = "-?1000000002,00-?2000000020,00-?DN";
    STAMPAricevuta(call);
    ASSERT_FALSE(run.PAGINEanteprima.empty());
    ASSERT_TRUE(run.PAGINEanteprima[0].has_value());
    QStringList testi;
    for (const print::Item& it : run.PAGINEanteprima[0]->items)
        testi << it.text;
    for (const char* atteso : {"RICEVUTA operazione n. 41 del 10/03/2024", "Libro uno", "2", "10,00", "20,00",
                               "Iva 4  imponibile 19,23  imposta 0,77", "Articoli venduti 2   Totale 20,00",
                               "Pagato in contanti 25,00", "Restituito 5,00"})
        EXPECT_TRUE(testi.contains(QLatin1String(atteso))) << atteso << "\n" << testi.join('\n').toStdString();
}

TEST_F(ScontrinoCartaceoTest, TheHeadingShowsTheCompanyLinesNotItsSettings) {
    testata(41, "VB");
    db::Recordset t = arc->openRecordset("SELECT * FROM vlm_01t WHERE OPERAZIONE = 41");
    // The heading lines as the preview fills them from the company record.
    QStringList intestazione(22, QString());
    intestazione[1] = "Libreria Prova";
    intestazione[2] = "Via Roma 1";
    intestazione[3] = "50100 FIRENZE";
    intestazione[4] = "IT01234567890";
    intestazione[5] = "RSSMRA70A01D612X";
    intestazione[6] = "Partita Iva IT01234567890";
    intestazione[7] = "055 123456";
    intestazione[9] = "Telefono: 055 123456";
    intestazione[10] = "negozio@esempio.it";
    intestazione[12] = "E-Mail: negozio@esempio.it";
    intestazione[13] = "SI";
    intestazione[21] = "0";
    struct Caso {
        const char* nome;
        const char* piva;   // entry 4
        const char* cf;     // entry 5
        const char* blocco; // entry 13
        QStringList attese, assenti;
    } casi[] = {
        {"VAT number and tax code", "IT01234567890", "RSSMRA70A01D612X", "SI",
         {"Libreria Prova", "Via Roma 1", "50100 FIRENZE", "Partita Iva IT01234567890", "Codice Fiscale RSSMRA70A01D612X",
          "Telefono: 055 123456", "E-Mail: negozio@esempio.it"},
         {"SI", "0", "IT01234567890", "055 123456", "negozio@esempio.it"}},
        {"VAT number only", "IT01234567890", "", "SI", {"Partita Iva IT01234567890"}, {"IT01234567890", "SI", "0"}},
        {"no company block", "IT01234567890", "RSSMRA70A01D612X", "NO", {}, {"Libreria Prova", "NO", "Partita Iva IT01234567890"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        intestazione[4] = QLatin1String(c.piva);
        intestazione[5] = QLatin1String(c.cf);
        intestazione[13] = QLatin1String(c.blocco);
        printing::PrintRun run;
        run.reset();
        run.A_stavid = "V";
        printing::RunScope scope(run);
        printing::PrintCall call;
        call.A_stavid = "V";
        call.A_RS1 = &t;
        call.RIGHEintestazione = intestazione;
        STAMPAricevuta(call);
        ASSERT_FALSE(run.PAGINEanteprima.empty());
        ASSERT_TRUE(run.PAGINEanteprima[0].has_value());
        QStringList testi;
        for (const print::Item& it : run.PAGINEanteprima[0]->items)
            testi << it.text;
        for (const QString& a : c.attese)
            EXPECT_TRUE(testi.contains(a)) << a.toStdString() << "\n" << testi.join('\n').toStdString();
        for (const QString& a : c.assenti)
            EXPECT_FALSE(testi.contains(a)) << a.toStdString() << "\n" << testi.join('\n').toStdString();
        EXPECT_LE(testi.filter("01234567890").size(), 1) << testi.join('\n').toStdString();
    }
}

} // namespace
