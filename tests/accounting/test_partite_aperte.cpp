// Open items: the state of an item, the list of an account's items (with the state written
// back), the window's keys and the ledger print.
#include "accounting/frmSTApartite.h"
#include "accounting/partite_aperte.h"
#include "accounting/stampe_registri.h"
#include "fixture_registri.h"
#include "posting/annulla_operazione.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Runs the open-item logic against real database rows: movements are written straight into
// vlm_01m, the accounting code works on them, and the tests check both the rows it returns and the
// state it leaves in TESTPARTITA. The base fixture writes movements and reads states back; the
// derived one adds accounts and a shared set of movements that the list, window and print tests
// start from. Data passes from riga through CARICApartite into rows of cells, which the window
// shows and stampaPartitari prints. Expected texts include inner padding and cell positions, so a
// layout change breaks several tests at once.
class PartiteApTest : public test::RegistriTest {
protected:
    // A movement row of an item.
    void riga(int op, const char* conto, const char* tclifor, const char* sezione, double importo, const char* documento,
              bool damagazz, const char* tipomoma = "VF", const char* descr = "Fattura", const char* datadoc = "2025-02-01",
              const char* datains = "2025-02-01") {
        // NUMRIGA is fixed at 1, so one call makes one operation with a single row, and the
        // updates by OPERAZIONE further down rely on that. OPERMOMA repeats the operation for a
        // warehouse document and is 0 otherwise: operation 30 is later tagged with both numbers,
        // operation 31 with its COGE number alone. A null datadoc is stored as NULL.
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, CONTO, TCLIFOR, SEZIONE, "
                                    "IMPORTODOC, DOCUMENTO, DAMAGAZZ, DESCRIZIONE, DATADOC, DATAINS) VALUES (?, 1, ?, ?, ?, "
                                    "?, ?, ?, ?, ?, ?, ?, ?)"),
                     {op, damagazz ? op : 0, QLatin1String(tipomoma), QLatin1String(conto), QLatin1String(tclifor),
                      QLatin1String(sezione), importo, QLatin1String(documento), damagazz, QLatin1String(descr),
                      datadoc ? QVariant(QLatin1String(datadoc)) : QVariant(), QLatin1String(datains)});
    }
    // Gives one "operation=state" text per movement, in operation order whatever order the list
    // used. A movement whose state was not written shows nothing after the sign, as in "1=".
    QStringList stati(const char* conto) {
        QStringList out;
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT OPERAZIONE, TESTPARTITA FROM vlm_01m WHERE CONTO = ? ORDER BY OPERAZIONE"),
            {QLatin1String(conto)});
        for (; !r.EOF_(); r.MoveNext())
            out << r[QStringLiteral("OPERAZIONE")].str() + QLatin1Char('=') + r[QStringLiteral("TESTPARTITA")].str();
        return out;
    }
    // Trimming drops the outer padding only; the spaces inside a cell, such as those that fill a
    // name before the slash, still count in the comparison.
    static QStringList celle(const std::vector<RigaRaggruppata>& righe, int cella = 0) {
        QStringList out;
        for (const RigaRaggruppata& r : righe)
            out << r.cella(cella).trimmed();
        return out;
    }
};

// The same rule for customers and suppliers: at most one cent either way, once rounded to
// cents, is settled; anything more is open, whichever side is larger.
TEST_F(PartiteApTest, TheStateOfAnItem) {
    struct Caso {
        const char* tclifor;
        double dare, avere;
        const char* stato;
    } casi[] = {
        {"C", 100, 100, "C"},   {"C", 100, 99.99, "C"},  {"C", 100, 99.98, "A"},    {"C", 100.004, 100, "C"},
        {"C", 100.005, 99.99, "A"}, {"C", 50, 100, "A"}, {"F", 0, 200, "A"},         {"F", 200, 200, "C"},
        {"F", 199.99, 200, "C"}, {"F", 150, 200, "A"},   {"C", 0, 0, "C"},
    };
    // Each case gets its own document number, so all of them can share account K1 without their
    // amounts adding up together. Case 3 is document 3, with operations 30 and 31.
    int n = 0;
    for (const Caso& c : casi) {
        const QString doc = QString::number(++n);
        // A side of zero writes no row at all. The supplier case 0 against 200 therefore has one
        // movement, and the last case has none: an item without movements counts as settled.
        if (c.dare != 0)
            riga(n * 10, "K1", c.tclifor, "D", c.dare, doc.toLatin1().constData(), true);
        if (c.avere != 0)
            riga(n * 10 + 1, "K1", c.tclifor, "A", c.avere, doc.toLatin1().constData(), false);
        // The account type is passed in lower case while the rows hold capitals, so the match must
        // ignore case. For rounding, 100.004 against 100 comes to no difference and is settled,
        // while 100.005 against 99.99 must come to two cents and stay open.
        EXPECT_EQ(posting::CONTROLLApartita(*arc, doc, QString::fromLatin1(c.tclifor).toLower(), QStringLiteral("K1")),
                  QLatin1String(c.stato))
            << c.tclifor << " " << c.dare << " " << c.avere;
    }
    // Without a document number there is nothing to settle against, so the answer is open. The
    // open-items list agrees, since it keeps the opening movement, which has no document.
    EXPECT_EQ(posting::CONTROLLApartita(*arc, QString(), QStringLiteral("C"), QStringLiteral("K1")), QStringLiteral("A"));
}

// A customer with an opening movement, an invoice paid in full, an invoice paid in part and a
// movement without document; a supplier whose invoice stands open in Avere; a zero-balance
// customer and the generic customer.
class ListaPartiteTest : public PartiteApTest {
protected:
    void SetUp() override {
        PartiteApTest::SetUp();
        // The balance of 150 is set on the account itself and differs on purpose from its
        // movements, which give 210 - 160 = 50. Expected headings and totals of 150 thus show that
        // the figure is not summed from the rows.
        parte("vlm_cl", "CL1", "ROSSI MARIO", 150, QStringLiteral("CAP, CITTA, TELEFONO, CODZONA, PIVA"),
              {20100, "Milano", "02 123", "Z1", "01234567890"});
        parte("vlm_cl", "CL2", "BIANCHI", 0);
        parte("vlm_cl", "CL-GE", "GENERICO", 10);
        parte("vlm_fo", "FO1", "CARTIERA", -200, QStringLiteral("CITTA"), {"Torino"});
        riga(1, "CL1", "C", "D", 30, "", false, "AC", "Apertura conti", "2025-01-01");
        riga(2, "CL1", "C", "D", 100, "12", true, "VF", "Fattura vendita");
        // With no document date the list falls back on the insertion date, here 10/02/25, and
        // leaves out the "del" that precedes a document date.
        riga(3, "CL1", "C", "A", 100, "12", false, "", "Incasso", nullptr, "2025-02-10");
        riga(4, "CL1", "C", "D", 80, "9", true, "VF", "Fattura vendita");
        riga(5, "CL1", "C", "A", 60, "9", false, "", "Acconto", nullptr, "2025-02-11");
        // A zero amount changes no balance, but the row shares document 9. The full list leaves it
        // out, while the open-items list shows it under its invoice.
        riga(6, "CL1", "C", "D", 0, "9", false, "", "Riga vuota");
        riga(7, "FO1", "F", "A", 200, "F/7", true, "AM", "Fattura acquisto");
    }
    // Loading also writes states to the database, so a call changes what stati returns afterwards.
    // Tests that read states must call this first.
    Partitari lista(const char* tipo, bool aperte, bool zero = false) {
        ParametriPartite p;
        p.tipo = QLatin1String(tipo);
        p.ordinamento = QStringLiteral("DE");
        p.soloAperte = aperte;
        p.includiZero = zero;
        return CARICApartite(*arc, p);
    }
    // The rows listed under an account, between its heading and its separator.
    static std::vector<RigaRaggruppata> sottoConto(const Partitari& p, const char* conto) {
        std::vector<RigaRaggruppata> out;
        bool dentro = false;
        for (const RigaRaggruppata& r : p.righe) {
            // Movement rows carry the account code in the same cell as the heading, so the code
            // alone can't tell them apart. Without the kMovimento check each movement would be
            // taken for a heading and left out of the result. An account that is not listed gives
            // an empty vector.
            if (r.cella(cella_partite::Conto) == QLatin1String(conto) && r.cella(cella_partite::Movimento) != kMovimento)
                dentro = true;
            else if (dentro && r.cella(1) == kSeparatore)
                break;
            else if (dentro)
                out.push_back(r);
        }
        return out;
    }
};

TEST_F(ListaPartiteTest, EveryMovementOfTheListedAccountsAndTheirStateWrittenBack) {
    const Partitari p = lista("C", false);
    EXPECT_EQ(p.selezionati, 2);   // the zero balance is not selected
    EXPECT_EQ(p.listati, 1);       // the generic customer never listed
    // Document 9 comes before document 12, which neither a plain text comparison nor the operation
    // order would give. The last two empty texts are the separator and the total row, whose
    // contents sit in later cells.
    EXPECT_EQ(celle(p.righe), (QStringList{
        "ROSSI MARIO                             / 20100 - Milano",
        "Apertura conti 01/01/25",
        "Fattura vendita           -- Documento 9 del 01/02/25",
        "Acconto                   -- Documento 9 11/02/25",
        "Fattura vendita           -- Documento 12 del 01/02/25",
        "Incasso                   -- Documento 12 10/02/25",
        "",
        ""}));
    const RigaRaggruppata& testa = p.righe[0];
    // The balance appears on the Dare side and again as the balance, with a 0 on the Avere side;
    // the movement sums of 210 and 160 appear nowhere.
    EXPECT_EQ(testa.celle.mid(1, 5), (QStringList{"02 123", "   150,00", "        0", "   150,00", "CL1"}));
    EXPECT_EQ(testa.tag, QStringLiteral("Codice: CL1,  Zona: Z1, P.iva: 01234567890"));
    // An unused amount cell holds one space, not an empty text, and this comparison does not trim,
    // so the difference matters.
    EXPECT_EQ(p.righe[2].celle.mid(2, 3), (QStringList{"    80,00", " ", " "}));
    EXPECT_EQ(p.righe[3].celle.mid(2, 3), (QStringList{" ", "    60,00", " "}));
    EXPECT_EQ(p.righe[2].cella(cella_partite::Movimento), kMovimento);
    EXPECT_EQ(p.righe[2].tag, QStringLiteral("Oper.COGE: 4, Oper.Maga: 4"));
    EXPECT_EQ(p.righe[6].cella(1), kSeparatore);
    EXPECT_EQ(p.righe[7].cella(1), QStringLiteral("Totale"));
    EXPECT_EQ(p.righe[7].cella(4), QStringLiteral("         150,00"));
    // The generic customer's balance of 10 is selected but kept out of the total, which would
    // otherwise be 160.
    EXPECT_EQ(p.TOTALEgenerale, vb::Currency::fromInt(150));
    // Every movement read got its item's state; the opening row and the zero row are left.
    EXPECT_EQ(stati("CL1"), (QStringList{"1=", "2=C", "3=C", "4=A", "5=A", "6="}));
}

TEST_F(ListaPartiteTest, OnlyOpenItemsWithTheRowsThatSettleThem) {
    Partitari p = lista("C", true);
    // Document 12 nets to zero and disappears with both its rows. Under document 9 the zero row
    // precedes the part payment although its operation number is higher: the dates shown are 1 and
    // 11 February.
    EXPECT_EQ(celle(p.righe), (QStringList{"ROSSI MARIO                             / 20100 - Milano",
                                           "Apertura conti 01/01/25",
                                           "Fattura vendita           -- Documento 9 del 01/02/25",
                                           "Riga vuota -- 9 01/02/25", "Acconto -- 9 11/02/25", "", ""}));
    // A row listed under an open invoice carries the invoice's tag, operation 4, and not that of
    // its own operation 5.
    EXPECT_EQ(p.righe[4].tag, p.righe[2].tag);
    // A supplier's invoice in Avere with nothing paid is open.
    p = lista("F", true);
    EXPECT_EQ(celle(p.righe), (QStringList{"CARTIERA                                / Torino",
                                           "Fattura acquisto          -- Documento F/7 del 01/02/25", "", ""}));
    EXPECT_EQ(p.righe[0].cella(cella_partite::Saldo), QStringLiteral("  -200,00"));
    // The state is written back in open-only mode as well, and a supplier's item is judged on the
    // size of the difference, not on its sign.
    EXPECT_EQ(stati("FO1"), QStringList{"7=A"});
    // "Includi saldi uguale a 0" lists the customer whose balance is 0.
    p = lista("C", false, true);
    // The two listed are the account with movements and the one at zero; the generic customer
    // stays out with this option too.
    EXPECT_EQ(p.listati, 2);
    EXPECT_TRUE(celle(p.righe).contains(QStringLiteral("BIANCHI                                 /")));
}

// An invoice paid in full and a credit note of the same number: the credit note alone stands
// open, and the collection is not listed under it (what is listed adds up to the balance).
TEST_F(ListaPartiteTest, AnInvoiceAndACreditNoteOfOneNumberAreItemsApart) {
    parte("vlm_cl", "CL3", "VERDI", -40);
    riga(20, "CL3", "C", "D", 64.38, "56", true, "VF", "Fattura vendita");
    riga(21, "CL3", "C", "A", 64.38, "56", false, "VF", "Pagamento fattura", nullptr, "2025-02-06");
    riga(22, "CL3", "C", "A", 40, "56", true, "NC", "Nota di credito", "2025-02-12");
    const Partitari p = lista("C", true);
    QStringList verdi;
    vb::Currency elencato;
    for (const RigaRaggruppata& r : sottoConto(p, "CL3")) {
        verdi << r.cella(0).trimmed();
        const QString dare = r.cella(cella_partite::Dare).trimmed(), avere = r.cella(cella_partite::Avere).trimmed();
        // Amounts are read back from the displayed text, where the unused side is blank and counts
        // as zero. For the credit note this gives 0 - 40 = -40, equal to the account's balance.
        elencato += (dare.isEmpty() ? vb::Currency() : vb::Currency::parse(dare)) -
                    (avere.isEmpty() ? vb::Currency() : vb::Currency::parse(avere));
    }
    EXPECT_EQ(verdi, QStringList{"Nota di credito           -- Documento 56 del 12/02/25"});
    EXPECT_EQ(elencato, vb::Currency::fromInt(-40));
    // Taken as one item the three rows would net to 64.38 - 64.38 - 40 = -40 and all be open. Kept
    // apart, the invoice and its payment net to zero and are settled, and the credit note alone is
    // open.
    EXPECT_EQ(stati("CL3"), (QStringList{"20=C", "21=C", "22=A"}));
}

// Numbers match and sort without case, outside ASCII too: a collection written in capitals
// settles its invoice, and the list writes each number as it is stored.
TEST_F(ListaPartiteTest, NumbersMatchWithoutCaseOutsideAsciiToo) {
    parte("vlm_cl", "CL4", "NERI", 20);
    riga(30, "CL4", "C", "D", 50, "b7", true, "VF", "Fattura vendita");
    riga(31, "CL4", "C", "A", 50, "B7", false, "", "Incasso", nullptr, "2025-02-10");
    riga(32, "CL4", "C", "D", 30, "x", true, "VF", "Fattura vendita");
    riga(33, "CL4", "C", "A", 10, "x", false, "", "Acconto", nullptr, "2025-02-11");
    // riga reads its text as Latin-1, which would garble accented letters in a UTF-8 source, so
    // these numbers are written afterwards as QString values.
    arc->execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = ? WHERE OPERAZIONE = 32"), {QStringLiteral("Città")});
    arc->execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = ? WHERE OPERAZIONE = 33"), {QStringLiteral("CITTÀ")});
    auto neri = [](const Partitari& p) {
        QStringList out;
        for (const RigaRaggruppata& r : sottoConto(p, "CL4"))
            out << r.cella(0).trimmed() + QLatin1Char('|') + r.tag;
        return out;
    };
    EXPECT_EQ(neri(lista("C", false)),
              (QStringList{QStringLiteral("Fattura vendita           -- Documento b7 del 01/02/25|Oper.COGE: 30, Oper.Maga: 30"),
                           QStringLiteral("Incasso                   -- Documento B7 10/02/25|Oper.COGE: 31"),
                           QStringLiteral("Fattura vendita           -- Documento Città del 01/02/25|Oper.COGE: 32, Oper.Maga: 32"),
                           QStringLiteral("Acconto                   -- Documento CITTÀ 11/02/25|Oper.COGE: 33")}));
    // The first pair nets 50 - 50 = 0 and is settled only if b7 and B7 are one item. The second
    // nets 30 - 10 = 20 and stays open on both rows.
    EXPECT_EQ(stati("CL4"), (QStringList{"30=C", "31=C", "32=A", "33=A"}));
    // The part payment shows up here only because its capitals, accented letter included, match
    // the invoice. It takes the invoice's tag, while the full list gives it its own operation 33.
    EXPECT_EQ(neri(lista("C", true)),
              (QStringList{QStringLiteral("Fattura vendita           -- Documento Città del 01/02/25|Oper.COGE: 32, Oper.Maga: 32"),
                           QStringLiteral("Acconto -- CITTÀ 11/02/25|Oper.COGE: 32, Oper.Maga: 32")}));
}

TEST_F(ListaPartiteTest, WindowStatesAndMessages) {
    auto* f = new frmSTApartite;
    std::unique_ptr<frmSTApartite> tiene(f);
    apri(*f);
    EXPECT_EQ(f->TIPOconto->currentText(), QStringLiteral("Clienti --(C)"));
    EXPECT_TRUE(f->PARAMetri->isVisible());
    EXPECT_FALSE(f->COrpo->isVisible());
    // F10 toggles its own caption, from the bare key caption too; the list resets it.
    f->pressKey(10);
    EXPECT_EQ(f->CMDF10->text(), QStringLiteral("STAMPA CON DETTAGLI"));
    f->pressKey(10);
    EXPECT_EQ(f->CMDF10->text(), QStringLiteral("STAMPA SENZA DETTAGLI"));
    f->pressKey(10);
    // F1 leaves the window with no account type chosen, so the next F5 must stop with the warning.
    // The caption is left on "CON DETTAGLI" beforehand so that its reset by the list can be seen.
    f->pressKey(1);
    // The expected message is queued before the key is pressed, because the box is answered while
    // the key is being handled.
    dlg->expectMsgBox(QStringLiteral("Attenzione: non è stato selezionato il tipo di conto da consultare."), dialogs::vbOK);
    f->pressKey(5);
    ASSERT_NE(dlg->lastCall(), nullptr);
    EXPECT_EQ(dlg->lastCall()->flags & 7, dialogs::vbOKOnly); // OK alone, no Annulla
    f->TIPOconto->setCurrentIndex(0);
    // No account has this province, so the search finds nothing and the window must stay on its
    // parameters. Clearing the field lets the same key succeed.
    f->TXTPROV->setText(QStringLiteral("XX"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOK);
    f->pressKey(5);
    f->TXTPROV->clear();
    f->pressKey(5);
    ASSERT_TRUE(f->LISTAvisibile);
    EXPECT_TRUE(f->COrpo->isVisible());
    EXPECT_FALSE(f->PARAMetri->isVisible());
    EXPECT_EQ(f->CMDF10->text(), QStringLiteral("STAMPA SENZA DETTAGLI"));
    EXPECT_FALSE(f->CMDF5->isEnabled());
    // Eight rows match the full list; open items alone would give seven. The window therefore
    // starts with settled items included.
    EXPECT_EQ(f->modello.conta(), 8);
    dlg->expectMsgBox(QStringLiteral("Codice: CL1,  Zona: Z1, P.iva: 01234567890"), dialogs::vbOK);
    f->COrpo_Click(f->modello.index(0, 0));
    // Enter on the row shows the same, and F10's caption changing moves no key.
    dlg->expectMsgBox(QStringLiteral("Codice: CL1,  Zona: Z1, P.iva: 01234567890"), dialogs::vbOK);
    f->COrpo->setCurrentIndex(f->modello.index(0, 0));
    QTest::keyClick(f->COrpo, Qt::Key_Return);
    // Nothing left in the queue proves that the click and the Enter key each showed their message.
    EXPECT_EQ(dlg->pending(), 0u);
    // The positions of all twelve keys are recorded before the caption changes, for comparison
    // afterwards.
    std::vector<QRect> posti;
    for (int k = 0; k <= 11; ++k)
        posti.push_back(f->keyButton(k)->geometry());
    f->pressKey(10);
    EXPECT_EQ(f->CMDF10->text(), QStringLiteral("STAMPA CON DETTAGLI"));
    // A layout change caused by the new caption may be applied only when events are processed;
    // without this the comparison could pass on old positions.
    QApplication::processEvents();
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(f->keyButton(k)->geometry(), posti[size_t(k)]) << k;
    // Key 0 goes back from the list to the parameters and leaves the window open, which is why
    // Unload still follows.
    f->pressKey(0);
    EXPECT_FALSE(f->LISTAvisibile);
    EXPECT_TRUE(f->PARAMetri->isVisible());
    f->Unload();
}

// The ledger print: one account's lines from Y 2300, the separator as 92 asterisks and the
// total row 400 twips lower; accounts are never split over two pages.
TEST_F(ListaPartiteTest, LedgerPrintKeepsEachAccountOnOnePage) {
    QStringList teste;
    for (const ColonnaPixel& c : colonnePartite())
        teste << c.intestazione;
    {
        test::Anteprima a;
        // The zone and agent filters are passed as the combo texts, but the page shows just the
        // code between the brackets: "Centro --(CEN)" prints as CEN.
        stampaPartitari(a.call, lista("C", false).righe, teste, FiltriPartitari{"C", "Centro --(CEN)", "Anna --(A1)", "MI"});
        const QStringList t = testi(a.run, 0);
        EXPECT_TRUE(t.contains(QStringLiteral("6000,200 Stampa partitari clienti  -Pag. 1")));
        EXPECT_TRUE(t.contains(QStringLiteral("6000,700 Zona CEN, Agente A1")));
        EXPECT_TRUE(t.contains(QStringLiteral("6000,950 Provincia MI")));
        EXPECT_TRUE(t.contains(QStringLiteral("6000,1200 Data di stampa 10/04/2025")));
        EXPECT_TRUE(t.contains(QStringLiteral("100,2300 ROSSI MARIO                             / 20100 - Milano Tel: 02 123")));
        EXPECT_TRUE(t.contains(QStringLiteral("9600,2300       150,00")));
        EXPECT_TRUE(t.contains(QStringLiteral("500,2500 Apertura conti 01/01/25")));
        EXPECT_TRUE(t.contains(QStringLiteral("7500,2500     30,00")));
        // Lines are 200 twips apart: heading at 2300, five movements from 2500 to 3300, separator
        // at 3500.
        EXPECT_TRUE(t.contains(QStringLiteral("100,3500 ") + QString(92, QLatin1Char('*'))));
        // The total row goes through the same format as an account heading, with an empty name and
        // "Totale" in the telephone cell, hence the "Tel:" before it.
        EXPECT_TRUE(t.contains(QStringLiteral("100,3900   Tel: Totale")));
        EXPECT_TRUE(t.contains(QStringLiteral("9600,3900       150,00")));
    }
    // Accounts of ten lines: six on the first page, five on each later one.
    std::vector<RigaRaggruppata> righe;
    for (int k = 0; k < 12; ++k) {
        const QString conto = QStringLiteral("K%1").arg(k);
        righe.push_back(RigaRaggruppata{{QStringLiteral("Conto %1").arg(k), QString(), QString(), QString(), QStringLiteral("1"), conto}});
        for (int m = 0; m < 8; ++m)
            righe.push_back(RigaRaggruppata{{QStringLiteral("Mov"), QString(), QStringLiteral("1,00"), QStringLiteral(" "),
                                        QStringLiteral(" "), conto, {}, {}, {}, kMovimento}});
        // The separator holds the account code in its last cell, not in the one used by headings
        // and movements, so a search on the account cell does not find it.
        righe.push_back(RigaRaggruppata{{QString(), kSeparatore, {}, {}, {}, {}, {}, {}, {}, {}, {}, conto}});
    }
    test::Anteprima a;
    stampaPartitari(a.call, righe, teste, FiltriPartitari{"F", {}, {}, {}});
    ASSERT_EQ(pagine(a.run), 3);
    // Headings are counted by their position at 100 and their text; movements start at 500 and
    // separators are asterisks, so neither matches.
    for (const auto& [pagina, conti] : {std::pair{0, 6}, std::pair{1, 5}, std::pair{2, 1}})
        EXPECT_EQ(testi(a.run, pagina).filter(QRegularExpression(QStringLiteral("^100,\\d+ Conto"))).size(), conti);
    // An account takes 2200 twips: nine steps of 200 down to its separator, then 400 to the next
    // heading. The sixth starts at 2300 + 5 * 2200 = 13300 and its separator falls at 15100. A
    // seventh would run from 15500 to 17300, so it moves whole to the next page.
    EXPECT_TRUE(testi(a.run, 0).contains(QStringLiteral("100,15100 ") + QString(92, QLatin1Char('*'))));
    EXPECT_TRUE(testi(a.run, 1).contains(QStringLiteral("6000,200 Stampa partitari fornit.  -Pag. 2")));
}

} // namespace
