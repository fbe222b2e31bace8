// The balance report: the accounts its filters select, the account lines and the total, the
// account cards under them (all movements or the open items with their payments), that showing
// it writes nothing, its print and the window's keys.
#include "accounting/frmSTAprogre.h"
#include "accounting/progressivi.h"
#include "platform/printer_run.h"
#include "registrazioni_prova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Takes the balance report from the account query up to the window, on customers whose balances
// SetUp fixes. elabora() runs the selection and hands its open recordset to ELABORAsaldi, and
// viste() flattens the resulting lines so that a whole list compares as text. The print and window
// tests rest on the same line layout: columns 0 to 5 are the visible texts, 6 and 7 the account's
// code and name, 9 the mark of a movement line. The window is checked against lines built without
// it, so the two paths must agree.
class Progressivi_ : public test::RegistrazioniTest {
protected:
    // The base SetUp has to come first: the statements after it go through arc and update C1 and
    // C2, which must already be there.
    void SetUp() override {
        RegistrazioniTest::SetUp();
        // Debit, credit and balance are written by hand, so they have to agree: SALDO is SALDODARE
        // less SALDOAVERE, 1234567.89 here and 0 - 10 = -10 for C2.
        arc->execute(QStringLiteral("UPDATE vlm_cl SET CAP = '20100', CITTA = 'MILANO', TELEFONO = '02 1', CODZONA = 'Z1', "
                                    "SALDODARE = 1234567.89, SALDO = 1234567.89 WHERE CODICE = 'C1'"));
        arc->execute(QStringLiteral("UPDATE vlm_cl SET CITTA = 'ROMA', PROV = 'RM', SALDOAVERE = 10, SALDO = -10 "
                                    "WHERE CODICE = 'C2'"));
        // CL-GE gets a balance of 5 so that letting it in would show: the total would be
        // 1234562,89 instead of 1234557,89. C3 has zero balances and appears once f.zero is set.
        arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDODARE, SALDO) VALUES ('CL-GE', 'Generico', 5, 5), "
                                    "('C3', 'Zero Srl', 0, 0)"));
    }
    std::vector<lookup::RigaLista> elabora(const FiltriProgressivi& f) {
        db::Recordset conti = SELEZIONAconti(*arc, f);
        return ELABORAsaldi(*arc, conti, f).righe;
    }
    // "text|sub1|...|sub5" with the blanks of the fitted amounts trimmed.
    static QStringList viste(const std::vector<lookup::RigaLista>& righe) {
        QStringList out;
        for (const lookup::RigaLista& r : righe) {
            QStringList c;
            // value(i) gives an empty string past the end, so a line with fewer than six columns
            // still yields six fields.
            for (int i = 0; i <= 5; ++i)
                c << r.colonne.value(i).trimmed();
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    // Held by the fixture and not by the test body, so the window lives on after the test's locals
    // are gone and is destroyed before the base fixture's own members.
    std::unique_ptr<frmSTAprogre> f_;
};

TEST_F(Progressivi_, TheCustomersAndTheirTotalNeverCutAFigure) {
    FiltriProgressivi f{QStringLiteral("C"), {}, {}, {}, QStringLiteral("DE")};
    const std::vector<lookup::RigaLista> r = elabora(f);
    // DE sorts by name, so C2 (Bianchi) precedes C1 (Rossi). The last line is the total,
    // 1234567,89 - 10,00 = 1234557,89, with its label in column 2 and its figure in column 5. An
    // empty side reads "0", without decimals.
    EXPECT_EQ(viste(r), QStringList({"Bianchi Anna|ROMA||0|10,00|-10,00", "Rossi Mario|20100 - MILANO|02 1|1234567,89|0|1234567,89",
                                     "||Totale|||1234557,89"}));
    // Amounts are fitted to nine characters: 10,00 gets four leading blanks, while 1234567,89 has
    // ten and must come out whole, not cut to the width.
    EXPECT_EQ(r[1].colonne[3], "1234567,89");
    EXPECT_EQ(r[0].colonne[4], "    10,00");
    EXPECT_EQ(r[0].colonne[6], "C2");
    EXPECT_EQ(r[0].colonne[7], "Bianchi Anna");
    EXPECT_EQ(r[1].tag.toString(), "Codice: C1,  Zona: Z1");
    // Zero balances too, by code; the generic customer never.
    f.zero = true;
    f.ordine = QStringLiteral("CO");
    // mid(0, 3) leaves the total line out of the comparison, which is about C3 coming in and the
    // order by code.
    EXPECT_EQ(viste(elabora(f)).mid(0, 3), QStringList({"Rossi Mario|20100 - MILANO|02 1|1234567,89|0|1234567,89",
                                                        "Bianchi Anna|ROMA||0|10,00|-10,00", "Zero Srl|||0|0|0"}));
}

TEST_F(Progressivi_, TheFiltersSelectTheAccounts) {
    struct Caso {
        const char* nome;
        FiltriProgressivi f;
        const char* conti;
    };
    // The filters are filled by position: kind of account, zone, agent, province, order, then the
    // flags. No customer has agent A9, so that case expects an empty selection, which joins to an
    // empty string.
    const Caso casi[] = {
        {"zone", {QStringLiteral("C"), QStringLiteral("Z1"), {}, {}, QStringLiteral("DE")}, "C1"},
        {"province", {QStringLiteral("C"), {}, {}, QStringLiteral("RM"), QStringLiteral("DE")}, "C2"},
        {"agent", {QStringLiteral("C"), {}, QStringLiteral("A9"), {}, QStringLiteral("DE")}, ""},
        {"sub-accounts ignore the party filters", {QStringLiteral("S"), QStringLiteral("Z1"), {}, QStringLiteral("RM"),
                                                   QStringLiteral("CO"), false, false, true},
         "S1 S2 S3 S4"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        db::Recordset conti = SELEZIONAconti(*arc, c.f);
        QStringList codici;
        for (; !conti.EOF_(); conti.MoveNext())
            codici << conti["CODICE"].str();
        EXPECT_EQ(codici.join(QLatin1Char(' ')), QString::fromLatin1(c.conti));
    }
}

TEST_F(Progressivi_, TheCardsListEachAccountsMovementsAndShowingThemWritesNothing) {
    // Invoice FT10 of 100 to C2, paid 40; an opening movement; a manual row.
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, "
                                "DATADOC, DATAINS, DESCRIZIONE, DAMAGAZZ, TIPOMOMA, OPERMOMA, TESTPARTITA) VALUES "
                                "(1, 1, 'C', 'C2', 'D', 5, '', '2024-01-01', '2024-01-01', 'Apertura', 0, 'AC', 0, 'A'), "
                                "(2, 1, 'C', 'C2', 'D', 100, 'FT10', '2024-03-05', '2024-03-05', 'Vendita', 1, 'VF', 7, 'A'), "
                                "(3, 1, 'C', 'C2', 'A', 40, 'FT10', '2024-03-09', '2024-03-09', 'Incasso', 0, '', 0, 'A'), "
                                "(4, 1, 'C', 'C2', 'A', 75, '', '2024-03-10', '2024-03-10', 'Storno', 0, '', 0, '')"));
    // GROUP_CONCAT skips nulls, so IFNULL writes them as '-': a state that went from null to
    // empty, or back, would change this text. It is compared again after the list has been built
    // with all movements and with open items only.
    const QString prima =
        arc->scalar(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(TESTPARTITA, '-'), '') FROM vlm_01m")).toString();
    FiltriProgressivi f{QStringLiteral("C"), {}, {}, {}, QStringLiteral("CO"), true};
    const std::vector<lookup::RigaLista> tutti = elabora(f);
    QStringList c2;
    for (const lookup::RigaLista& r : tutti)
        if (r.colonne.value(9) == QLatin1String("MOV-COGE") && c2.size() < 4)
            c2 << r.colonne[1] + QLatin1Char('|') + r.colonne[3].trimmed() + QLatin1Char('|') + r.colonne[4].trimmed();
    // A line's text is the description, the document after " -- " when there is one, and the date;
    // the debit stands in column 3 and the credit in column 4, the other side left blank.
    EXPECT_EQ(c2, QStringList({"Apertura 01/01/24|5,00|", "Vendita -- FT10 05/03/24|100,00|", "Incasso -- FT10 09/03/24||40,00",
                               "Storno 10/03/24||75,00"}));
    // Open items only: the invoice, then its payment; the manual row without a document goes.
    f.soloPartite = true;
    QStringList aperte;
    for (const lookup::RigaLista& r : elabora(f))
        if (r.colonne.value(9) == QLatin1String("MOV-COGE"))
            aperte << r.colonne[1];
    // Lacking a document is not enough to drop a line: the opening has none either and stays,
    // while Storno goes.
    EXPECT_EQ(aperte, QStringList({"Apertura 01/01/24", "Vendita -- FT10 05/03/24", "Incasso -- FT10 09/03/24"}));
    // A line's detail is its operations; a payment listed under its open item takes the item's.
    QStringList dettagli;
    for (const lookup::RigaLista& r : elabora(f))
        if (r.colonne.value(9) == QLatin1String("MOV-COGE"))
            dettagli << r.tag.toString();
    // The payment is operation 3 with no stock operation, but it shows 2 and 7, those of invoice
    // FT10 above it.
    EXPECT_EQ(dettagli, QStringList({"Oper.COGE: 1, Oper.Maga: 0", "Oper.COGE: 2, Oper.Maga: 7",
                                     "Oper.COGE: 2, Oper.Maga: 7"}));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(TESTPARTITA, '-'), '') FROM vlm_01m")).toString(), prima);
    // Each card ends with its separator: C1 has no movements, C2 four.
    ASSERT_GE(tutti.size(), 8u);
    EXPECT_EQ(tutti[1].colonne[0] + tutti[1].colonne[1], "C1" + QString(33, QLatin1Char('*')));
    EXPECT_EQ(tutti[7].colonne[0] + tutti[7].colonne[1], "C2" + QString(33, QLatin1Char('*')));
    // The window lists the same lines, each written as the list shows it.
    f_ = std::make_unique<frmSTAprogre>();
    frmSTAprogre& w = apri(*f_);
    // The window is set as the filters were when tutti was built: cards on, order by code, open
    // items off. The line count is asserted before the loop because tutti is indexed by the
    // window's row.
    w.chkschecon->setChecked(true);
    w.ORDIna->setEditText(w.ORDIna->itemText(1));
    w.SELEZIONAconti();
    ASSERT_EQ(w.modello->righe(), int(tutti.size()));
    for (int i = 0; i < w.modello->righe(); ++i) {
        EXPECT_EQ(w.modello->riga(i).colonne, tutti[size_t(i)].colonne) << i;
        EXPECT_EQ(w.modello->riga(i).tag, tutti[size_t(i)].tag) << i;
    }
}

TEST_F(Progressivi_, ThePrintTakesTheListAndBreaksPagesOnlyForALine) {
    // The zone arrives as the combo box writes it, "Nord --(Z1)", and the heading prints just its
    // code. The empty agent leaves no heading line, so the expected titles go from zone to
    // province.
    StampaProgressivi sp{QStringLiteral("C"), QStringLiteral("Nord --(Z1)"), QString(), QStringLiteral("RM"), true,
                         intestazioniProgressivi(QStringLiteral("C"))};
    for (int i = 0; i < 50; ++i) {
        lookup::RigaLista r;
        r.colonne = QStringList({QStringLiteral("Nome"), QStringLiteral("Città"), QStringLiteral("Tel"), QStringLiteral("1,00"),
                                 QStringLiteral("0"), QStringLiteral("1234567,89"), QStringLiteral("C%1").arg(i),
                                 QStringLiteral("Nome")});
        r.tag = i == 0 ? QStringLiteral("Codice: C0") : QString();
        sp.righe.push_back(r);
    }
    print::PrintRun run;
    run.reset();
    // STAMPAprogre is not handed the run: this scope is what directs its pages into it, so it must
    // stay alive across both prints.
    print::RunScope scope(run);
    QStringList intestazione(22, QString());
    intestazione[1] = QStringLiteral("Libreria");
    ctx().DATAlavoro = QDate(2024, 5, 20);
    STAMPAprogre(sp, intestazione, QStringLiteral("V"), QString());
    // 50 lines and one detail text: 51 counted, all on one page.
    EXPECT_EQ(run.NUMEROpagine, 1);
    QStringList titolo, saldi;
    for (const print::Item& it : run.PAGINEanteprima[0]->items) {
        if (it.kind != print::ItemKind::Text)
            continue;
        // x 6000 is where the headings are written and x 9600, y 2100 the balance of the first
        // line, printed here in twelve characters: two blanks before 1234567,89.
        if (it.x == 6000)
            titolo << QStringLiteral("%1:%2").arg(it.y).arg(it.text);
        if (it.x == 9600 && it.y == 2100)
            saldi << it.text;
    }
    EXPECT_EQ(titolo, QStringList({"200:Stampa saldo clienti    -Pagina 1", "450:Zona Z1", "700:Provincia RM",
                                   "1200:Data di stampa 20/05/2024"}));
    EXPECT_EQ(saldi, QStringList({"  1234567,89"}));
    // The copied line has no tag, so it adds one to the count and not two: 52 lines, and two
    // pages.
    sp.righe.push_back(sp.righe.back());
    STAMPAprogre(sp, intestazione, QStringLiteral("V"), QString());
    EXPECT_EQ(run.NUMEROpagine, 2);
}

TEST_F(Progressivi_, TheWindowElaboratesByKeysAndGoesBack) {
    f_ = std::make_unique<frmSTAprogre>();
    frmSTAprogre& f = apri(*f_);
    EXPECT_FALSE(f.chkpartite->isEnabled());
    f.TIPOconto->setEditText(QString());
    // The expected message is set before the key, because the box is answered while the key is
    // being handled.
    dlg->expectMsgBox("Attenzione: non è stato selezionato il tipo di conto da consultare.", dialogs::vbOK);
    f.pressKey(5);
    f.TIPOconto->setFocus();
    f.TIPOconto->setEditText(QStringLiteral("Clienti --(C)"));
    tasto(f.TIPOconto, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    EXPECT_EQ(f.TIpo, "C");
    EXPECT_EQ(f.property("TIpo").toString(), "C");
    // Three lines: the two customers with a balance and the total.
    EXPECT_EQ(f.modello->righe(), 3);
    EXPECT_GE(f.height(), 600);
    EXPECT_EQ(f.keyButton(10)->text(), "NON   STAMPARE       I   DETTAGLI");
    f.pressKey(10);
    EXPECT_EQ(f.keyButton(10)->text(), "STAMPA CON DETTAGLI");
    // Row 1 is C1 because the window starts in order by name; by code it would be row 0. Return on
    // a line shows its tag.
    f.COrpo->setCurrentIndex(f.modello->index(1, 0));
    dlg->expectMsgBox("Codice: C1,  Zona: Z1", dialogs::vbOK);
    tasto(f.COrpo, Qt::Key_Return);
    // Escape in the list goes back to the parameters without closing the window; key 0 then closes
    // it.
    tasto(f.COrpo, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.PARAMetri->isVisible());
    f.pressKey(0);
    EXPECT_FALSE(f.isVisible());
}

} // namespace
