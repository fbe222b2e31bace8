// The VAT registers: selection, rows and totals, sorting, the window's keys and the print.
#include "accounting/frmRegIva.h"
#include "accounting/registri_iva.h"
#include "accounting/verifica_registri.h"
#include "accounting/stampe_registri.h"
#include "fixture_registri.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;
using vb::Currency;

namespace {

class RegistroIvaTest : public test::RegistriTest {
protected:
    Registro registro(const char* tipo = "V", const char* dal = "01/01/2025", const char* al = "31/12/2025") {
        ParametriRegistro p;
        p.registro = QLatin1String(tipo);
        p.txtdat1 = QLatin1String(dal);
        p.txtdat2 = QLatin1String(al);
        return CARICAregistro(*arc, p);
    }
    static QString riga(const RigaRaggruppata& r) { return r.celle.join(QLatin1Char('|')); }
};

// One sales register with a document of two rates (slots 1 and 3), one whose only amounts
// stand in the sixth slot, an amount too wide for its cell, a document whose slots add up to 0,
// an unknown customer, and a credit note: the rows, the hidden keys on each document's last
// row, and the totals as the sums of the amounts shown.
TEST_F(RegistroIvaTest, SalesRegisterRowsAndTotals) {
    parte("vlm_cl", "CL001", "ROSSI");
    parte("vlm_cl", "CL002", "UNA RAGIONE SOCIALE DI TRENTA C");
    documento("VF", 10, "2025-02-01", "CL001", "12", {{"22", 100, 22}, {nullptr, 0, 0}, {"4", 1234.5, 49.38}});
    documento("VF", 11, "2025-02-02", "CL002", "13", {{nullptr, 0, 0}, {nullptr, 0, 0}, {nullptr, 0, 0},
                                                      {nullptr, 0, 0}, {nullptr, 0, 0}, {"10", 50, 5}});
    documento("VF", 12, "2025-02-03", "ZZ9", "14", {{"22", 123456.78, 27160.49}});
    documento("VF", 13, "2025-02-04", "CL001", "15", {{"22", 100, -100}});
    documento("NC", 14, "2025-02-05", "CL001", "3", {{"22", 50, 11}});
    const Registro r = registro();
    ASSERT_EQ(r.documenti, 5 - 1);
    const QStringList attese{
        "01-02-25|ROSSI -cl001|1|FT 12|01-02-25|  100,00|22|   22,00|  122,00",
        "||||| 1234,50|4|   49,38| 1283,88|20250201|000012|CL001|10",
        "02-02-25|UNA RAGIONE SOCIALE DI|1|FT 13|02-02-25|   50,00|10|    5,00|   55,00|20250202|000013|CL002|11",
        "03-02-25|ZZ9|1|FT 14|03-02-25|123456,78|22|27160,49|150617,27|20250203|000014|ZZ9|12",
        "05-02-25|ROSSI -cl001|1|NC 3|05-02-25|  -50,00|22|  -11,00|  -61,00|20250205|000003|CL001|14",
        "|Totali||||124791,28||27225,87|152017,15",
    };
    ASSERT_EQ(r.righe.size(), static_cast<size_t>(attese.size()));
    for (int i = 0; i < attese.size(); ++i)
        EXPECT_EQ(riga(r.righe[static_cast<size_t>(i)]), attese[i]) << i;
    EXPECT_EQ(r.TOTALEimponibile, Currency::parse(QStringLiteral("124791,28")));
    EXPECT_EQ(r.TOTALEiva, Currency::parse(QStringLiteral("27225,87")));
    EXPECT_EQ(r.righe[0].tag, QStringLiteral("10"));
    EXPECT_TRUE(r.righe.back().ultima);
}

// What each parameter selects: kinds, section, period (a date alone is open at the other
// end), purchases without a section filter and with a supplier invoice
// without VAT summary that yields no row.
TEST_F(RegistroIvaTest, TheParametersChooseTheDocuments) {
    parte("vlm_fo", "FO1", "CARTIERA");
    documento("VF", 1, "2025-01-10", "CL1", "1", {{"22", 10, 2.2}}, "1");
    documento("VF", 2, "2025-03-10", "CL1", "2", {{"22", 20, 4.4}}, "2");
    documento("NC", 3, "2025-06-10", "CL1", "1", {{"22", 30, 6.6}}, "1");
    documento("VF", 4, "2024-12-31", "CL1", "9", {{"22", 40, 8.8}}, "1");
    documento("VF", 5, "2025-01-11", "CL1", "", {{"22", 50, 11}}, "1");
    documento("AM", 6, "2025-02-10", "FO1", "A/12", {{"22", 60, 13.2}}, "7");
    documento("BF", 7, "2025-02-11", "FO1", "B/1", {{"22", 70, 15.4}}, "7");
    documento("AM", 8, "2025-02-12", "FO1", "A/13", {}, "7", nullptr, false);
    // A delivery note completed with its invoice on the month's last day keeps its header among
    // the delivery notes; the next purchase falls on the next month's first day.
    documento("AM", 9, "2025-02-28", "FO1", "A/14", {{"22", 80, 17.6}}, "7");
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, DATA, CLIFOR, FAT, DATAFAT, SEZIONALE) "
                                "SELECT OPERAZIONE, TIPO, DATA, CLIFOR, FAT, DATAFAT, SEZIONALE FROM vlm_01t WHERE OPERAZIONE = 9"));
    arc->execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 9"));
    documento("AM", 10, "2025-03-01", "FO1", "A/15", {{"22", 90, 19.8}}, "7");
    struct Caso {
        const char* registro;
        const char *dal, *al, *sez;
        bool fatture, note;
        const char* operazioni;
    } casi[] = {
        {"V", "01/01/2025", "31/12/2025", "", false, false, "1 2 3"},
        {"V", "01/01/2025", "31/12/2025", "1", false, false, "1 3"},
        {"V", "01/01/2025", "31/12/2025", "", true, false, "1 2"},
        {"V", "01/01/2025", "31/12/2025", "", false, true, "3"},
        {"V", "  /  /    ", "  /  /    ", "1", false, false, "4 1 3"},
        {"V", "01/02/2025", "  /  /    ", "", false, false, "2 3"},
        {"V", "  /  /    ", "31/01/2025", "", false, false, "4 1"},
        {"V", "10/03/2025", "10/03/2025", "", false, false, "2"},
        {"A", "01/01/2025", "31/12/2025", "1", false, false, "6 7 9 10"},
        // A month or a quarter of purchases is read by its dates, a longer period by the kinds.
        {"A", "01/02/2025", "28/02/2025", "", false, false, "6 7 9"},
        {"A", "01/02/2025", "28/02/2025", "", true, false, "6 9"},
        {"A", "01/02/2025", "28/02/2025", "", false, true, "7"},
        {"A", "28/02/2025", "01/03/2025", "", false, false, "9 10"},
        {"A", "01/12/2024", "28/02/2025", "", false, false, "6 7 9"},
        {"A", "01/02/2025", "  /  /    ", "", false, false, "6 7 9 10"},
        {"A", "01/03/2025", "31/03/2025", "", true, false, "10"},
    };
    for (const Caso& c : casi) {
        ParametriRegistro p;
        p.registro = QLatin1String(c.registro);
        p.txtdat1 = QLatin1String(c.dal);
        p.txtdat2 = QLatin1String(c.al);
        p.txtsez = QLatin1String(c.sez);
        p.soloFatture = c.fatture;
        p.soloNote = c.note;
        const Registro r = CARICAregistro(*arc, p);
        QStringList ops;
        for (const RigaRaggruppata& x : r.righe)
            if (x.celle.size() > cella_registro::Operazione)
                ops << x.cella(cella_registro::Operazione);
        EXPECT_EQ(ops.join(' '), QLatin1String(c.operazioni)) << c.registro << " " << c.dal << " " << c.al << " " << c.sez;
    }
    // The purchase number key is the number as stored; the purchase without summary was found.
    ParametriRegistro p;
    p.registro = QStringLiteral("A");
    const Registro a = CARICAregistro(*arc, p);
    EXPECT_EQ(a.righe[0].cella(cella_registro::Documento), QStringLiteral("FT A/12"));
    EXPECT_EQ(a.righe[0].cella(cella_registro::ChiaveNumero), QStringLiteral("A/12"));
    EXPECT_EQ(a.righe[0].cella(cella_registro::Parte), QStringLiteral("CARTIERA -fo1"));
    EXPECT_TRUE(a.trovati);
}

TEST_F(RegistroIvaTest, ParameterChecks) {
    struct Caso {
        const char *dal, *al;
        bool f, n;
        const char *messaggio, *campo;
    } casi[] = {
        {"01/01/2025", "31/12/2025", true, true, "Attenzione: Selezione incompatibile (fatture o note credito).", "chksolon"},
        {"32/01/2025", "  /  /    ", false, false, "Attenzione: Data inserita non valida.", "txtdat1"},
        {"01/01/2025", "31/02/2025", false, false, "Attenzione: Data inserita non valida.", "txtdat2"},
        {"31/12/2013", "01/01/2013", false, false, "Attenzione: Periodo di stampa non valido.", "txtdat1"},
    };
    for (const Caso& c : casi) {
        ParametriRegistro p;
        p.txtdat1 = QLatin1String(c.dal);
        p.txtdat2 = QLatin1String(c.al);
        p.soloFatture = c.f;
        p.soloNote = c.n;
        const auto e = CONTROLLAparametri(p);
        ASSERT_TRUE(e) << c.dal;
        EXPECT_EQ(e->messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(e->campo, QLatin1String(c.campo));
    }
    ParametriRegistro p;
    p.txtdat1 = p.txtdat2 = QStringLiteral("01/01/2013");
    EXPECT_FALSE(CONTROLLAparametri(p));
}

// A click on a head sorts whole documents: a document of two rates keeps its rows together
// whichever way, and the totals row stays last.
TEST_F(RegistroIvaTest, SortingKeepsDocumentsAndTotalsTogether) {
    documento("VF", 1, "2025-01-10", "CL1", "30", {{"22", 10, 2.2}, {"4", 5, 0.2}});
    documento("VF", 2, "2025-01-11", "CL1", "4", {{"22", 20, 4.4}});
    documento("VF", 3, "2025-01-12", "CL1", "100", {{"22", 30, 6.6}, {"10", 1, 0.1}});
    ModelloReport m;
    m.impostaColonne(colonneRegistro());
    m.impostaRighe(registro().righe);
    auto ordine = [&] {
        QStringList out;
        for (const RigaRaggruppata& r : m.righe())
            out << (r.ultima ? QStringLiteral("T") : r.tag);
        return out.join(' ');
    };
    ASSERT_EQ(ordine(), QStringLiteral("1 1 2 3 3 T"));
    m.ordina(cella_registro::ChiaveNumero, true);   // "000100", "000030", "000004"
    EXPECT_EQ(ordine(), QStringLiteral("3 3 1 1 2 T"));
    m.ordina(cella_registro::ChiaveData, false);
    EXPECT_EQ(ordine(), QStringLiteral("1 1 2 3 3 T"));
    m.ordina(cella_registro::Imponibile, true);     // a document's first row decides
    EXPECT_EQ(ordine(), QStringLiteral("3 3 2 1 1 T"));
    EXPECT_EQ(m.riga(0).cella(cella_registro::Documento), QStringLiteral("FT 100"));
}

// The order of the register: purchases as they were registered (registration date, then
// operation), whatever their supplier's date and number; sales by document date and number
// as numbers (10 after 9); "Per data operazione" by registration date, never by the party's name.
TEST_F(RegistroIvaTest, TheRegisterFollowsTheRegistrationOrder) {
    parte("vlm_fo", "ZETA", "ZETA");
    parte("vlm_fo", "ALFA", "ALFA");
    documento("AM", 21, "2025-02-10", "ZETA", "900", {{"22", 10, 2.2}}, "1", "2025-01-05");
    documento("AM", 22, "2025-02-09", "ALFA", "100", {{"22", 10, 2.2}}, "1", "2025-02-08");
    documento("AM", 23, "2025-02-10", "ALFA", "050", {{"22", 10, 2.2}}, "1", "2025-01-01");
    documento("VF", 31, "2025-03-01", "ZETA", "10", {{"22", 10, 2.2}}, "1", "2025-03-01");
    documento("VF", 32, "2025-03-02", "ALFA", "9", {{"22", 10, 2.2}}, "1", "2025-03-01");
    struct Caso {
        const char* registro;
        const char* ordinamento;
        const char* operazioni;
    } casi[] = {
        {"A", "Per data registrazione", "22 21 23"},
        {"A", "Per data operazione", "22 21 23"},
        {"A", "Per data documento", "23 21 22"},
        {"V", "Per data registrazione", "32 31"},
        {"V", "Per data operazione", "31 32"},
        {"V", "Per numero documento", "32 31"},
    };
    for (const Caso& c : casi) {
        ParametriRegistro p;
        p.registro = QLatin1String(c.registro);
        p.ordinamento = QString::fromUtf8(c.ordinamento);
        QStringList ops;
        for (const RigaRaggruppata& x : CARICAregistro(*arc, p).righe)
            if (x.celle.size() > cella_registro::Operazione)
                ops << x.cella(cella_registro::Operazione);
        EXPECT_EQ(ops.join(' '), QLatin1String(c.operazioni)) << c.registro << " " << c.ordinamento;
    }
}

// The rows of an earlier register lend their room to the next one and nothing of theirs shows
// through: a longer register into a shorter one and back, the purchases' rows into the sales',
// and rows a sort has moved (the totals row among them) give what a register read afresh gives.
TEST_F(RegistroIvaTest, AnEarlierRegistersRowsLeaveNothingInTheNextOne) {
    parte("vlm_cl", "CL1", "ROSSI");
    parte("vlm_fo", "FO1", "EDITORE");
    documento("VF", 1, "2025-01-10", "CL1", "30", {{"22", 10, 2.2}, {"4", 5, 0.2}});
    documento("VF", 2, "2025-01-11", "CL9", "4", {{"22", 20, 4.4}});
    documento("NC", 3, "2025-02-12", "CL1", "2", {{"22", 30, 6.6}, {"10", 1, 0.1}, {"4", 2, 0.08}});
    documento("VF", 4, "2025-03-01", "CL1", "31", {{"10", 7, 0.7}}, "2");
    documento("AM", 5, "2025-01-20", "FO1", "A77", {{"22", 100, 22}, {nullptr, 0, 0}, {"4", 50, 2}}, "");
    documento("BF", 6, "2025-03-20", "FO1", "N1", {{"22", 10, 2.2}}, "");
    auto parametri = [](const char* tipo, const char* dal, const char* al, const char* ordinamento = nullptr) {
        ParametriRegistro p;
        p.registro = QLatin1String(tipo);
        p.txtdat1 = QLatin1String(dal);
        p.txtdat2 = QLatin1String(al);
        if (ordinamento)
            p.ordinamento = QString::fromUtf8(ordinamento);
        return p;
    };
    auto righe = [](const std::vector<RigaRaggruppata>& v) {
        QStringList out;
        for (const RigaRaggruppata& r : v)
            out << QStringLiteral("%1#%2#%3#%4").arg(riga(r), r.tag).arg(r.gruppo).arg(r.ultima);
        return out;
    };
    struct Caso {
        ParametriRegistro prima, dopo;
        int ordinaPrima; // the cell the earlier list was sorted on, -1 none
    } casi[] = {
        {parametri("V", "01/01/2025", "31/12/2025"), parametri("V", "01/02/2025", "28/02/2025"), -1},
        {parametri("V", "01/02/2025", "28/02/2025"), parametri("V", "01/01/2025", "31/12/2025"), -1},
        {parametri("A", "01/01/2025", "31/12/2025"), parametri("V", "01/01/2025", "31/12/2025", "Per numero documento"), -1},
        {parametri("V", "01/01/2025", "31/12/2025"), parametri("A", "01/01/2025", "31/12/2025"), cella_registro::Imponibile},
        {parametri("V", "01/01/2025", "31/12/2025"), parametri("V", "01/01/2025", "31/12/2025"), cella_registro::ChiaveNumero},
    };
    for (size_t i = 0; i < std::size(casi); ++i) {
        ModelloReport m;
        m.impostaColonne(colonneRegistro());
        m.impostaRighe(CARICAregistro(*arc, casi[i].prima).righe);
        if (casi[i].ordinaPrima >= 0)
            m.ordina(casi[i].ordinaPrima, true);
        const QStringList attese = righe(CARICAregistro(*arc, casi[i].dopo).righe);
        ASSERT_FALSE(attese.isEmpty()) << i;
        const Registro r = CARICAregistro(*arc, casi[i].dopo, m.cediRighe());
        EXPECT_EQ(m.conta(), 0) << i;
        EXPECT_EQ(righe(r.righe), attese) << i;
    }
}

// The register in the archive check: over the whole archive, each month, a start alone and
// each section, the registers list exactly the numbered documents of their kinds, credit notes
// taken back.
TEST_F(RegistroIvaTest, TheArchiveCheckFindsEveryDocumentInItsRegister) {
    parte("vlm_fo", "FO1", "CARTIERA");
    documento("VF", 1, "2025-01-10", "CL1", "1", {{"22", 10, 2.2}, {"4", 5, 0.2}}, "1");
    documento("NC", 2, "2025-02-10", "CL1", "1", {{"22", 3, 0.66}}, "2");
    documento("AM", 3, "2025-02-11", "FO1", "A/1", {{"22", 60, 13.2}}, "1");
    documento("BF", 5, "2025-03-11", "FO1", "B/1", {{"22", 6, 1.32}}, "1");
    documento("VF", 4, "2025-03-10", "CL1", "", {{"22", 40, 8.8}}, "1"); // no number: no register
    documento("VF", 6, "2025-04-10", "CL1", "7", {{"22", 0, 0}}, "1");   // amounts 0: no register
    EXPECT_EQ(posting::verifica::elenco(verificaRegistri(*arc)), QString());
}

// The VAT every entry posts reaches the register of its kind and month, whichever table holds
// the document: a supplier's delivery note completed with its invoice is listed with it, a
// credit note takes its VAT back, the charges' VAT (not listed) is left out, a sale without its
// number is in no register yet. A VAT the register does not show is named with both figures.
TEST_F(RegistroIvaTest, TheArchiveCheckFindsTheVatOfEveryEntryInItsRegister) {
    ctx().CONTOivaacquisti = QStringLiteral("0302");
    ctx().CONTOivavendite = QStringLiteral("0301");
    parte("vlm_fo", "FO1", "CARTIERA");
    documento("AM", 3, "2025-02-11", "FO1", "A/1", {{"22", 60, 13.2}});
    documento("BF", 5, "2025-03-11", "FO1", "B/1", {{"22", 6, 1.32}});
    documento("VF", 1, "2025-01-10", "CL1", "1", {{"22", 10, 2.2}});
    arc->execute(QStringLiteral("UPDATE vlm_01i SET IMPTRA = 5, IVATRA = 1.1 WHERE OPERMAGA = 1"));
    documento("NC", 2, "2025-02-10", "CL1", "1", {{"22", 3, 0.66}}, "2");
    documento("VF", 4, "2025-03-10", "CL1", "", {{"22", 40, 8.8}});
    // FO1's delivery note of 5 March, completed on its foot with invoice D/1.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, DATA, CLIFOR, FAT, DATAFAT, BOLLA, TESTFATT) "
                                "VALUES (8, 'AM', '2025-03-05', 'FO1', 'D/1', '2025-04-02', 'B-8', 'N')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES (8, 'AM', '22', 10, 2.2)"));
    struct Iva {
        int operazione;
        const char *tipo, *sezione;
        double importo;
    } const iva[] = {{3, "AM", "D", 13.2}, {8, "AM", "D", 2.2}, {5, "BF", "A", 1.32},
                     {1, "VF", "A", 3.3},  {2, "NC", "D", 0.66}, {4, "VF", "A", 8.8}};
    int registrazione = 100;
    for (const Iva& r : iva)
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC) VALUES (?, 1, ?, ?, 'O', ?, ?, ?)"),
                     {registrazione++, r.operazione, QLatin1String(r.tipo),
                      QLatin1String(r.tipo) == QLatin1String("AM") || QLatin1String(r.tipo) == QLatin1String("BF")
                          ? QStringLiteral("0302")
                          : QStringLiteral("0301"),
                      QLatin1String(r.sezione), r.importo});
    EXPECT_EQ(posting::verifica::elenco(verificaIvaRegistrata(*arc)), QString());
    EXPECT_EQ(posting::verifica::elenco(verificaRegistri(*arc)), QString());

    const struct Guasto {
        const char* nome;
        const char* sql;
        const char* attesa;
    } guasti[] = {
        {"the entry posts more VAT than the register lists", "UPDATE vlm_01m SET IMPORTODOC = 14.2 WHERE OPERMOMA = 3",
         "registro iva acquisti dal 01/02/2025 al 28/02/2025 - operazione 3 AM: iva della registrazione: righe 14,2, "
         "archivio 13,2"},
        {"a purchase whose VAT no register lists", "DELETE FROM vlm_01i WHERE OPERMAGA = 8",
         "registro iva acquisti dal 01/03/2025 al 31/03/2025 - operazione 8 AM: iva della registrazione non elencata: "
         "righe 2,2, archivio 0"},
        {"a credit note's VAT on the wrong side", "UPDATE vlm_01m SET SEZIONE = 'A' WHERE OPERMOMA = 2",
         "registro iva vendite dal 01/02/2025 al 28/02/2025 - operazione 2 NC: iva della registrazione: righe 0,66, "
         "archivio -0,66"},
        {"a purchase without its registration date", "UPDATE vlm_01t SET DATA = NULL WHERE OPERAZIONE = 5",
         "registro iva acquisti operazione 5 BF - iva registrata senza data del documento: righe -1,32, archivio 0"},
        {"the entry of a deleted load left behind", "DELETE FROM vlm_01t WHERE OPERAZIONE = 3",
         "registro iva acquisti operazione 3 AM - iva registrata senza il suo documento: righe 0, archivio 13,2"},
        {"the entry of a deleted sale left behind", "DELETE FROM vlm_01t WHERE OPERAZIONE = 2",
         "registro iva vendite operazione 2 NC - iva registrata senza il suo documento: righe 0, archivio -0,66"},
    };
    for (const Guasto& g : guasti) {
        SCOPED_TRACE(g.nome);
        arc->execute(QStringLiteral("SAVEPOINT guasto"));
        arc->execute(QLatin1String(g.sql));
        EXPECT_EQ(posting::verifica::elenco(verificaIvaRegistrata(*arc)), QString::fromUtf8(g.attesa));
        arc->execute(QStringLiteral("ROLLBACK TO guasto"));
        arc->execute(QStringLiteral("RELEASE guasto"));
    }
}

// The window: F5 fills the list, an empty selection is told, printing a list that holds no
// document is refused, and the menu's register type shows.
TEST_F(RegistroIvaTest, WindowElaboratesAndRefusesToPrintAnEmptyList) {
    auto* f = new frmRegIva;
    std::unique_ptr<frmRegIva> tiene(f);
    f->T_REGISTRO = QStringLiteral("V");
    apri(*f);
    EXPECT_EQ(f->TXTTREG->text(), QStringLiteral("Vendite"));
    EXPECT_EQ(f->TIPOordinamento->currentText(), QStringLiteral("Per data registrazione"));
    EXPECT_FALSE(f->CMDF8->isEnabled());
    f->txtdat1->setText(QStringLiteral("01/01/2025"));
    f->txtdat2->setText(QStringLiteral("31/12/2025"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun record selezionato."), dialogs::vbOK);
    f->pressKey(5);
    ASSERT_NE(dlg->lastCall(), nullptr);
    EXPECT_EQ(dlg->lastCall()->flags & 7, dialogs::vbOKOnly); // OK alone, no Annulla
    EXPECT_FALSE(f->CMDF8->isEnabled());

    // Documents whose amounts add up to 0 make no register either: told, nothing to print.
    documento("VF", 1, "2025-01-10", "CL1", "1", {{"22", 0, 0}});
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun record selezionato."), dialogs::vbOK);
    f->pressKey(5);
    EXPECT_EQ(f->modello.conta(), 0);
    EXPECT_EQ(f->txtdat1->displayText(), QStringLiteral("01/01/2025"));
    EXPECT_FALSE(f->CMDF8->isEnabled());
    EXPECT_FALSE(f->CMDF9->isEnabled());

    documento("VF", 2, "2025-01-11", "CL1", "2", {{"22", 10, 2.2}});
    f->pressKey(5);
    EXPECT_EQ(f->modello.conta(), 2);
    EXPECT_TRUE(f->CMDF8->isEnabled());
    // The purchases register opened from the menu over it shows none of the sales rows.
    f->impostaRegistro(QStringLiteral("A"));
    EXPECT_EQ(f->modello.conta(), 0);
    EXPECT_FALSE(f->CMDF8->isEnabled());
    EXPECT_FALSE(f->CMDF9->isEnabled());
    EXPECT_EQ(f->TXTTREG->text(), QStringLiteral("Acquisti"));
    EXPECT_EQ(f->property("Tregistro").toString(), QStringLiteral("A"));
    f->Unload();
}

// Its keys from the keyboard: the parameters stay in use beside the list (F5 from the list
// builds it again), Enter moves on from the list too, a key with Ctrl is the field's own, and
// Esc closes the window with its list shown.
TEST_F(RegistroIvaTest, WindowKeysWorkBesideItsList) {
    documento("VF", 1, "2025-01-10", "CL1", "1", {{"22", 10, 2.2}});
    auto* f = new frmRegIva;
    std::unique_ptr<frmRegIva> tiene(f);
    f->T_REGISTRO = QStringLiteral("V");
    apri(*f);
    f->txtdat1->setText(QStringLiteral("01/01/2025"));
    f->txtdat2->setText(QStringLiteral("31/12/2025"));
    tasto(f->txtdat1, Qt::Key_F5);
    ASSERT_EQ(f->modello.conta(), 2);
    EXPECT_TRUE(inFuoco(f->lista));
    EXPECT_TRUE(f->PARAM->isEnabled());
    EXPECT_TRUE(f->CMDF5->isEnabled());

    documento("VF", 2, "2025-01-11", "CL1", "2", {{"22", 10, 2.2}});
    tasto(f->lista, Qt::Key_F5);
    EXPECT_EQ(f->modello.conta(), 3);
    documento("VF", 3, "2025-01-12", "CL1", "3", {{"22", 10, 2.2}});
    QTest::keyClick(f->lista, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(f->modello.conta(), 3);

    f->lista->setFocus();
    tasto(f->lista, Qt::Key_Return);
    EXPECT_TRUE(inFuoco(f->txtdat1));
    f->lista->setFocus();
    tasto(f->lista, Qt::Key_Escape);
    EXPECT_FALSE(f->isLoaded());
}

// The print: 68 rows on the first page, 67 on the next, the last row's amounts shifted by the
// register type, the heading lines and the period line.
TEST_F(RegistroIvaTest, PrintLaysOutPagesAndTheTotalsRow) {
    auto righe = [](int n) {
        std::vector<RigaRaggruppata> v;
        for (int i = 0; i < n; ++i) {
            RigaRaggruppata r;
            r.celle = {QStringLiteral("01-02-25"), QStringLiteral("ROSSI"), QStringLiteral("1"),
                       QStringLiteral("FT UN NUMERO MOLTO LUNGO DI DOCUMENTO"), QStringLiteral("01-02-25"),
                       QStringLiteral("  100,00"), QStringLiteral("22"), QStringLiteral("   22,00"), QStringLiteral("  122,00")};
            v.push_back(r);
        }
        return v;
    };
    struct Caso {
        int righe;
        std::vector<int> perPagina;
    } casi[] = {{68, {68}}, {69, {68, 1}}, {134, {68, 66}}, {135, {68, 67}}};  // no page of headings alone
    for (const Caso& c : casi) {
        test::Anteprima a;
        stampaRegistroIva(a.call, righe(c.righe), QStringLiteral("V"), QStringLiteral("01/01/2025"),
                          QStringLiteral("31/12/2025"));
        ASSERT_EQ(pagine(a.run), static_cast<int>(c.perPagina.size())) << c.righe;
        for (size_t p = 0; p < c.perPagina.size(); ++p) {
            const QStringList t = testi(a.run, static_cast<int>(p));
            EXPECT_EQ(t.filter(QRegularExpression(QStringLiteral("^100,\\d+ 01-02-25$"))).size(), c.perPagina[p]) << c.righe;
            EXPECT_TRUE(t.contains(QStringLiteral("6000,200 Registro iva vendite -Pagina %1").arg(p + 1)));
            EXPECT_TRUE(t.contains(QStringLiteral("6000,700 dal  01/01/2025 al 31/12/2025")));
            EXPECT_TRUE(t.contains(QStringLiteral("6000,450 Data di stampa 10/04/2025")));
        }
    }
    for (const auto& [registro, x5, x7, x8] : {std::tuple{"V", 7380, 9180, 10200}, std::tuple{"A", 7200, 8950, 10070}}) {
        test::Anteprima a;
        a.call.RIGHEintestazione[1] = QStringLiteral("Libreria Prova");
        a.call.RIGHEintestazione[4] = QStringLiteral("IT01234567890");
        a.call.RIGHEintestazione[5] = QStringLiteral("RSSMRA80A01H501U");
        stampaRegistroIva(a.call, righe(3), QLatin1String(registro), QString(), QString());
        const QStringList t = testi(a.run, 0);
        EXPECT_TRUE(t.contains(QStringLiteral("7100,2200   100,00")));
        EXPECT_TRUE(t.contains(QStringLiteral("%1,2600   100,00").arg(x5))) << t.join('\n').toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("%1,2600    22,00").arg(x7)));
        EXPECT_TRUE(t.contains(QStringLiteral("%1,2600   122,00").arg(x8)));
        // The document number's first 25 characters whole, in the room the section and the date
        // leave it.
        EXPECT_TRUE(t.filter(QRegularExpression(QStringLiteral("^\\d+,2200 FT UN NUMERO MOLTO LUNGO$"))).size() == 1)
            << t.join('\n').toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("4250,2200 FT UN NUMERO MOLTO LUNGO ")));
        EXPECT_TRUE(t.contains(QStringLiteral("100,100 Libreria Prova")));
        EXPECT_TRUE(t.contains(QStringLiteral("100,850 Partita Iva IT01234567890")));
        EXPECT_TRUE(t.contains(QStringLiteral("100,1100 Codice Fiscale RSSMRA80A01H501U")));
    }
}

} // namespace

namespace {

// A register's period typed with a year no shop works in is refused naming the box, never listed
// as 01/01/0025-31/12/0025; a two-digit year is the century's.
TEST_F(RegistroIvaTest, APeriodTypedWithAYearNoShopWorksInIsRefused) {
    ctx().ANNOcorrente = QStringLiteral("2025");
    documento("VF", 1, "2025-01-10", "CL1", "1", {{"22", 10, 2.2}});
    auto* f = new frmRegIva;
    std::unique_ptr<frmRegIva> tiene(f);
    f->T_REGISTRO = QStringLiteral("V");
    apri(*f);
    f->txtdat1->setText(QStringLiteral("01/01/2025"));
    f->txtdat2->setText(QStringLiteral("31/12/2025"));
    for (const char* data : {"01010025", "31129999", "30022025"}) {
        SCOPED_TRACE(data);
        f->txtdat2->setFocus();
        f->txtdat2->selectAll();
        QTest::keyClicks(f->txtdat2, QString::fromLatin1(data));
        dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \""), dialogs::vbOK);
        tasto(f->txtdat2, Qt::Key_F5);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtdat2->text(), QStringLiteral("31/12/2025"));
        EXPECT_EQ(f->modello.conta(), 0);
    }
    f->txtdat1->setFocus();
    f->txtdat1->selectAll();
    QTest::keyClicks(f->txtdat1, QStringLiteral("010125"));
    tasto(f->txtdat1, Qt::Key_F5);
    EXPECT_EQ(f->txtdat1->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(f->modello.conta(), 2);
}

} // namespace
