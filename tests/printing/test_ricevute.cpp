// Receipts of sales and stock loads and the fiscal-form request, asserted on the recorded
// pages.
#include "controllo_stampa.h"
#include "printing_fixture.h"

#include <gtest/gtest.h>

namespace velmo::printing {

using namespace print;
namespace {

using test::PrintingTest;

// Seeds a small database, prints through STAmpe and checks the recorded pages by text and by "x,y"
// position. SetUp prepares one sale, operation 41 of type VF. Tests add rows with riga and
// pagamento, build a string of tagged figures with valore, and print through ricevuta, which
// reopens its recordsets on each call and so sees whatever the test has just changed. Sample
// copies and stock loads pass their own recordsets straight to STAmpe. RichiestaFiscale builds on
// the same sale for the fiscal-form request, where state also lives in the database: the number on
// the document and the counter on the company row.
class Ricevute : public PrintingTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, since everything below goes through its ctx() and db.
        PrintingTest::SetUp();
        prezziIvaCompresa();
        ctx().TIPOcodicestampa = S("A");
        ctx().STAMPApiurighe = true;
        // The working date is fixed because the pages print it ("Stampa del 10/03/2026") and the
        // day's movements are chosen by it. It is also the default row date in riga, so a row
        // added without a date belongs to the working day.
        ctx().DATAlavoro = QDate(2026, 3, 10);
        ctx().INTESTAZIONEditta = S("Libreria Norvane srl - Via Roma 1");
        db->execute(S("UPDATE vlm_ditt SET STAMPADATIDITTA = '0'"));
        aliquote({4});
        db->execute(S("INSERT INTO vlm_cl (codice, ragsoc, VIA, CAP, CITTA, PROV, TELEFONO) VALUES "
                      "('C001', 'Bianchi Giovanna', 'Via Po 3', '00123', 'Roma', 'RM', '06 555')"));
        db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, AUTORE) VALUES ('LIB1', 'Grammatica', '4', "
                      "'Manzoni Alessandro'), ('LIB2', 'Storia', '4', 'Rossi')"));
        // DATA appears in the heading as "Operazione 41 del 05/03/2026", while BOLLA and DATABOLLA
        // make the "Rif. ddt n° 15" line under the rows. Changing them here moves expectations in
        // several tests.
        db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, DATA, BOLLA, DATABOLLA, SCONTRINO) VALUES "
                      "(41, 'VF', 'C001', '2026-03-05', '15', '2026-03-05', '0')"));
    }
    // Adds one row to the sale. A discount is a percentage, so 2 copies at 12.50 less 10 print as
    // 22,50. NUMRIG sets the print order, because ricevuta sorts by it.
    void riga(int n, const QString& codice, const QString& descr, double qua, double prezzo, double sco1 = 0,
              const QString& tqua = QStringLiteral("VE"), const QString& data = QStringLiteral("2026-03-10"),
              const QString& tabella = QStringLiteral("vlm_01c"), int operazione = 41) {
        // The table name is put into the SQL text because an identifier cannot be a bound
        // parameter; it must therefore be a plain table name. The values themselves are bound.
        db->execute(S("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, TQUA, DATAOP, DASTAMP) "
                      "VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, 'S')")
                        .arg(tabella),
                    {operazione, n, codice, descr, qua, prezzo, sco1, tqua, data});
    }
    // A payment line of the sale as the accounting writes it.
    void pagamento(int riga, const QString& data, double importo) {
        db->execute(S("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                      "IMPORTODOC, TIPORIGA, DAVISUALIZZARE, DATAINS) VALUES (?, ?, 41, 'VF', 'O', '0101', 'D', ?, 'P', "
                      "'S', ?)"),
                    {100 + riga, riga, importo, data});
    }
    // Prints operation 41 and returns the pages of the first job, or an empty vector when nothing
    // was sent to the printer. The pages are returned by value, so they outlive the next call,
    // which clears jobs. The flag nuova tells a new operation from a reprint and decides whether
    // copie is honoured.
    std::vector<print::Page> ricevuta(const QString& codice, const QString& modulo, const QString& origine,
                                      const QString& riepilogo, float copie = 1, bool nuova = true) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 41"));
        db::Recordset c = db->openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = 41 ORDER BY NUMRIG"));
        // The movements as the sales window hands them over: its own, and those tied to it.
        db::Recordset m = db->openRecordset(
            S("SELECT * FROM vlm_01m WHERE (OPERMOMA = 41 AND TIPOMOMA = 'VF') OR OPEMAGACOLLE = 41 ORDER BY OPERAZIONE, NUMRIGA"));
        // Without this, jobs[0] would still be the previous print when a test prints more than
        // once, and a call that draws nothing would seem to have drawn the old pages.
        jobs.clear();
        STAmpe(S("S"), codice, modulo, copie, origine, &t, &c, nullptr, ctx().STAMPANTEcorrente, S("V"), S("0"), S("0"),
               false, nuova, riepilogo, &m);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
    // Encodes one figure as its tag, an optional minus and twelve characters padded with zeros,
    // with a decimal comma: valore("-?2", 42.5) gives "-?2000000042,50". The sign stays outside
    // the padding, which is why the absolute value is formatted: -12.5 under "-?M" gives
    // "-?M-000000012,50".
    static QString valore(const char* tag, double v) {
        return S(tag) + (v < 0 ? S("-") : QString()) +
               QString::number(std::abs(v), 'f', 2).replace(u'.', u',').rightJustified(12, u'0');
    }
};

// Covers a whole sale receipt on one page: a discounted row whose description wraps, a row of
// another type, a row without a code, and more payments than the box can list one by one.
TEST_F(Ricevute, SaleReceiptShowsRowsReferencesFiguresAndTheLatestPayments) {
    riga(1, S("LIB1"), S("Grammatica italiana per la scuola media"), 2, 12.5, 10);
    riga(2, S("LIB2"), S("Storia"), 1, 20, 0, S("OC"));
    riga(3, QString(), S("Consegna a domicilio"), 0, 0);
    // Eight payments: the last three listed first, three more beside them, two summed.
    for (int i = 1; i <= 8; ++i) pagamento(i, QStringLiteral("2026-03-0%1").arg(i), i);
    // The summary boxes print these figures as given instead of working them out from the rows.
    // The negative -?M is what turns the last caption into "Vs credito"; a positive one reads "Ns
    // credito".
    const QString fig = valore("-?1", 3) + valore("-?2", 42.5) + valore("-?3", 1) + valore("-?4", 9.9) +
                        valore("-?G", 42.5) + valore("-?M", -12.5);
    const auto pages = ricevuta(S("RICVEN"), S("SN"), S("VENFAT"), fig);
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    EXPECT_EQ(pos(p, S("Libreria Norvane srl")), S("100,100"));
    EXPECT_EQ(pos(p, S("Pagina 1")), S("9800,1750"));
    EXPECT_EQ(pos(p, S("Operazione 41 del 05/03/2026")), S("6500,100"));
    EXPECT_EQ(pos(p, S("Stampa del 10/03/2026")), S("6500,350"));
    EXPECT_EQ(pos(p, S("Bianchi Giovanna")), S("6500,600"));
    EXPECT_EQ(pos(p, S("00123 Roma -RM")), S("6500,1100"));
    EXPECT_EQ(pos(p, S("Tel. 06 555")), S("6500,1350"));
    // Rows: code, description, quantity, price, discount, amount, type, date.
    EXPECT_EQ(pos(p, S("LIB1")), S("100,2500"));
    // A description longer than its column goes on between words.
    EXPECT_EQ(pos(p, S("Grammatica italiana per la")), S("1600,2500"));
    EXPECT_EQ(pos(p, S("scuola media")), S("1600,2650"));
    EXPECT_EQ(pos(p, S("        2")), S("5150,2500"));
    EXPECT_EQ(pos(p, S("      12,50")), S("5950,2500"));
    EXPECT_EQ(pos(p, S("10,00")), S("7200,2500"));
    EXPECT_EQ(pos(p, S("       22,50")), S("8150,2500"));
    EXPECT_EQ(pos(p, S("Vendita")), S("9500,2500"));
    EXPECT_EQ(pos(p, S("10/03/26")), S("10350,2500"));
    // Rows are 200 apart and a wrapped line takes 150 more, so the second row falls at 2500 + 150
    // + 200 = 2850 and the third at 3050.
    EXPECT_EQ(pos(p, S("Sco. merce")), S("9500,2850"));
    // A row without an article code has its description start in the code column, at 100 instead
    // of 1600.
    EXPECT_EQ(pos(p, S("Consegna a domicilio")), S("100,3050"));
    EXPECT_EQ(pos(p, S("Rif. ddt n° 15 del 05/03/2026")), S("100,3350"));
    // Summary, payments (newest first, three a column), what is due, paid and the difference.
    EXPECT_EQ(pos(p, S("3")), S("100,14200"));
    EXPECT_EQ(pos(p, S("42,50   ")), S("1000,14200"));
    EXPECT_EQ(pos(p, S("08/03/26")), S("6500,13950"));
    EXPECT_EQ(pos(p, S("      8,00")), S("7300,13950"));
    EXPECT_EQ(pos(p, S("05/03/26")), S("8800,13950"));
    // The second column holds the payments of the 5th, 4th and 3rd. The two oldest, 1 and 2, are
    // summed as 3,00 on the "Altre date" line, the same amount as the payment of the 3rd but with
    // different padding.
    EXPECT_EQ(pos(p, S("3,00      ")), S("10350,14700"));
    EXPECT_EQ(pos(p, S("Altre date")), S("8800,14700"));
    // Paid is added up from the movements, 1 + 2 + ... + 8 = 36. The difference beside it comes
    // from -?M, not from 42,50 less 36,00, which would be 6,50.
    EXPECT_EQ(pos(p, S("36,00")), S("1500,15000"));
    EXPECT_EQ(pos(p, S("12,50 Vs credito")), S("3350,15000"));
    EXPECT_TRUE(has(p, S("Firma per ricevuta") + QString(44, u'_')));
    EXPECT_EQ(pos(p, S("Libreria Norvane srl - Via Roma 1")), S("50,15600"));
    pdf(pages, S("ricevuta"), {S("Bianchi Giovanna"), S("Vs credito")});
}

// What the customer paid later on their account for this sale counts as paid and is listed
// among the payments; a collection of another operation, or the customer's own line of the
// sale, is not.
TEST_F(Ricevute, ACollectionOnTheCustomersAccountTiedToTheSaleIsPaid) {
    riga(1, S("LIB1"), S("Grammatica"), 2, 25);
    pagamento(1, S("2026-03-05"), 5);
    // Writes a movement on the customer's account (TCLIFOR C, CONTO C001), unlike pagamento, which
    // writes TCLIFOR O. The sale is reached either through opermoma, for its own lines, or through
    // collegata, for a collection made later. On these tied lines section A adds to what is paid
    // and D takes away from it.
    auto movimento = [&](int operazione, int numriga, qint64 opermoma, qint64 collegata, const char* sezione, double importo) {
        db->execute(S("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, "
                      "IMPORTODOC, DAVISUALIZZARE, DATAINS) VALUES (?, ?, ?, 'VF', ?, 'C', 'C001', ?, ?, 'S', '2026-03-08')"),
                    {operazione, numriga, opermoma, collegata, S(sezione), importo});
    };
    movimento(300, 1, 41, 0, "D", 50);   // the sale's own line of the customer
    movimento(301, 1, 0, 41, "A", 30);   // collected on the account for this sale
    movimento(302, 1, 0, 41, "D", 2);    // and a part of it given back
    // Tied to operation 42, this row is left out by the query in ricevuta and never reaches
    // STAmpe. The customer's own line, 300, does reach it through OPERMOMA and has to be passed
    // over by the print itself.
    movimento(303, 1, 0, 42, "A", 99);   // another sale's collection
    const auto pages = ricevuta(S("RICVEN"), S("SN"), S("VENFAT"), valore("-?G", 50) + valore("-?M", 17));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    EXPECT_EQ(pos(p, S("33,00")), S("1500,15000")) << "5 + 30 - 2";
    EXPECT_TRUE(has(p, S("     30,00")));
    EXPECT_TRUE(has(p, S("      5,00")));
    EXPECT_FALSE(has(p, S("     99,00")));
    // has compares whole texts, padding included, so the sale's 50,00 printed elsewhere with other
    // padding does not disturb this check. It concerns the payment list, where amounts are ten
    // characters wide.
    EXPECT_FALSE(has(p, S("     50,00")));
}

// Prints the same rows and figures under four pairs of receipt code and caller, so that any
// difference between the pages comes from the pair alone. The signature line is expected for all
// four.
TEST_F(Ricevute, EachCallerSeesItsOwnSummaryBox) {
    riga(1, S("LIB1"), S("Grammatica"), 1, 10);
    pagamento(1, S("2026-03-01"), 10);
    const QString fig = valore("-?1", 1) + valore("-?2", 10) + valore("-?3", 2) + valore("-?4", 5) + valore("-?G", 10) +
                        valore("-?M", 3);
    // The flags say what each pair may show: the box of bookings, the accounting captions, and the
    // payment details with the balance. RICDDT has the second without the third, so its captions
    // stand there with no payment and no balance under them.
    struct Caso {
        const char* codice;
        const char* origine;
        bool prenotazioni, contabile, pagamenti;
    } casi[] = {{"RICVEN", "VENBAN", true, false, false},
                {"RICVEN", "VENFAT", true, true, true},
                {"RICDDT", "VENFAT", true, true, false},
                {"RICPREV", "VENFAT", false, false, false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.codice) + " " + k.origine);
        const auto pages = ricevuta(S(k.codice), S("STANDARD"), S(k.origine), fig);
        ASSERT_EQ(pages.size(), 1u);
        const print::Page& p = pages[0];
        EXPECT_EQ(has(p, S("Prenotazioni")), k.prenotazioni);
        // The place is compared, not mere presence: a 2 drawn anywhere else must not pass for the
        // booked copies, and a missing one makes the comparison false.
        EXPECT_EQ(pos(p, S("2")) == S("3500,14200"), k.prenotazioni);
        EXPECT_EQ(has(p, S("Riepilogo contabile")), k.contabile);
        EXPECT_EQ(has(p, S("Ultimi Pagamenti")), k.contabile);
        EXPECT_EQ(has(p, S("3,00     Ns credito")), k.pagamenti);
        EXPECT_EQ(has(p, S("01/03/26")), k.pagamenti);
        EXPECT_TRUE(has(p, S("Firma per ricevuta") + QString(44, u'_')));
    }
}

// A sample-copy operation goes to its teacher, as the teachers' registry has them; the rows say
// what was delivered, given and booked, and the boxes count the copies: there is nothing to pay.
TEST_F(Ricevute, SampleCopyReceiptGoesToTheTeacherWithTheCopiesDeliveredAndBooked) {
    db->execute(S("INSERT INTO vlm_ins (CODICE, CO_NO, VIA, cap, CITTA, provI, TELEFONO) VALUES "
                  "('INS1', 'Verdi Anna', 'Via Dante 5', '20100', 'Milano', 'MI', '02 777')"));
    // Operation 43 names a teacher who is not in vlm_ins and has no rows, to show that the receipt
    // is still drawn, with a fixed wording in place of the name.
    db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA) VALUES "
                  "(42, 'SS', 'INS1', 'I', '2026-03-09'), (43, 'SS', 'GONE', 'I', '2026-03-09')"));
    // Article, row type and quantity. SS prints as "Saggio", SO as "Omaggio" and SP as
    // "Prenotaz."; the quantity is text here and turned into a number on insert.
    const char* righe[][3] = {{"LIB1", "SS", "2"}, {"LIB2", "SO", "1"}, {"LIB2", "SP", "3"}};
    int n = 0;
    for (const auto& r : righe)
        db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, TQUA, DATAOP, DASTAMP) "
                      "VALUES (42, 'SS', ?, ?, 'Libro', ?, 10, ?, '2026-03-09', 'S')"),
                    {++n, S(r[0]), S(r[2]).toInt(), S(r[1])});
    // The figures agree with the rows of operation 42: 2 + 1 = 3 copies delivered, worth 2 × 10 =
    // 20 because the given copy adds no value, and 3 booked, worth 30.
    const QString fig = valore("-?1", 3) + valore("-?2", 20) + valore("-?3", 3) + valore("-?4", 30);
    struct Caso {
        int operazione;
        const char* destinatario;
        // True where the teacher is found and rows exist. The one flag serves for the address
        // lines and for the row types, since operation 43 lacks both.
        bool righe;
    } casi[] = {{42, "Verdi Anna", true}, {43, "ANAGRAFICA NON TROVATA", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.operazione);
        db::Recordset t = db->openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'"), {k.operazione});
        db::Recordset c = db->openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS' ORDER BY NUMRIG"),
                                            {k.operazione});
        jobs.clear();
        // The last argument is null because a sample copy has no payments to hand over; the print
        // has to manage without a movements recordset.
        STAmpe(S("S"), S("RICSAG"), S("SN"), 1, S("SAGGI"), &t, &c, nullptr, ctx().STAMPANTEcorrente, S("V"), S("0"),
               S("0"), false, false, fig, nullptr);
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const print::Page& p = jobs[0].pages[0];
        EXPECT_EQ(pos(p, S(k.destinatario)), S("6500,600"));
        EXPECT_EQ(has(p, S("Via Dante 5")), k.righe);
        EXPECT_EQ(has(p, S("20100 Milano -MI")), k.righe);
        EXPECT_EQ(has(p, S("Tel. 02 777")), k.righe);
        for (const char* tipo : {"Saggio", "Omaggio", "Prenotaz."}) EXPECT_EQ(has(p, S(tipo)), k.righe) << tipo;
        // Delivered and booked copies in the boxes; no payments, no accounts.
        EXPECT_TRUE(has(p, S("Consegnati")));
        EXPECT_FALSE(has(p, S("Vendite")));
        EXPECT_TRUE(has(p, S("Prenotazioni")));
        // Checked for operation 43 as well, which has no rows: the boxes follow the figures string
        // handed in, whatever the rows hold.
        EXPECT_EQ(pos(p, S("20,00   ")), S("1000,14200"));
        EXPECT_EQ(pos(p, S("30,00   ")), S("4500,14200"));
        EXPECT_FALSE(has(p, S("Riepilogo contabile")));
        EXPECT_FALSE(has(p, S("Ultimi Pagamenti")));
        EXPECT_TRUE(has(p, S("Firma per ricevuta") + QString(44, u'_')));
        if (k.righe) pdf(jobs[0].pages, S("ricevuta_saggi"), {S("Verdi Anna"), S("Consegnati")});
    }
}

// Follows one set of rows through page breaks, the filter on the day, the layout with authors,
// copies and finally an empty sale. The steps depend on their order, since the later ones delete
// rows that the earlier ones count.
TEST_F(Ricevute, ReceiptPagesCopiesLayoutsAndTheDaysMovements) {
    // Odd rows carry the working day and even rows the day before, so the filter on the day leaves
    // 30 of the 60, with 59 as the last one kept and 60 as the nearest one dropped.
    for (int i = 1; i <= 60; ++i) riga(i, S("LIB2"), S("Libro %1").arg(i), 1, 10, 0, S("VE"), i % 2 ? S("2026-03-10") : S("2026-03-09"));
    auto pages = ricevuta(S("RICVEN"), S("SN"), S("VENBAN"), valore("-?1", 60));
    ASSERT_EQ(pages.size(), 2u);
    // At 200 a row from 2500, row 54 stands at 2500 + 53 × 200 = 13100 and is the last before the
    // summary area. The next one starts again at 2500 on the second page.
    EXPECT_TRUE(has(pages[0], S("Libro 54")));
    EXPECT_FALSE(has(pages[0], S("Libro 55")));
    EXPECT_EQ(pos(pages[1], S("Pagina 2")), S("9800,1750"));
    EXPECT_EQ(pos(pages[1], S("Libro 55")), S("1600,2500"));
    EXPECT_FALSE(has(pages[0], S("Firma per ricevuta") + QString(44, u'_')));

    // Only the rows of the working day, under their own line.
    pages = ricevuta(S("RICVEN"), S("SN"), S("VENFAT"), valore("-?1", 30) + valore("-?N", 1));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pos(pages[0], S("Movimenti del giorno 10/03/2026")), S("100,2450"));
    EXPECT_TRUE(has(pages[0], S("Libro 59")));
    EXPECT_FALSE(has(pages[0], S("Libro 60")));

    // The author in place of the discounts.
    pages = ricevuta(S("RICVEN"), S("CAU"), S("VENFAT"), QString());
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pos(pages[0], S("Commento")), S("7200,2150"));
    // The author is read from the article LIB2 in vlm_art, as the sale row has no such field. It
    // takes the position at 7200 where the other layout prints the discount.
    EXPECT_EQ(pos(pages[0], S("Rossi")), S("7200,2500"));

    // Copies: drawn one after the other on a new operation, one on a reprint; other layouts
    // draw nothing.
    db->execute(S("DELETE FROM vlm_01c WHERE NUMRIG > 3"));
    pages = ricevuta(S("RICVEN"), S("SN"), S("VENBAN"), QString(), 3, true);
    ASSERT_EQ(pages.size(), 3u);
    // Each copy is a complete receipt that starts again from page 1, instead of continuing the
    // numbering.
    for (const auto& pg : pages) EXPECT_EQ(pos(pg, S("Pagina 1")), S("9800,1750"));
    // The three copies are already drawn as pages. Were the printer also asked for three, 3 × 3 =
    // 9 sheets would come out.
    EXPECT_EQ(jobs[0].settings.copies, 1);
    EXPECT_EQ(ricevuta(S("RICVEN"), S("SN"), S("VENBAN"), QString(), 3, false).size(), 1u);
    for (const char* m : {"SNA", "SRC", "NS"}) EXPECT_TRUE(ricevuta(S("RICVEN"), S(m), S("VENBAN"), QString()).empty()) << m;

    // No rows and no movements: the receipt with its frame and summary, no error.
    db->execute(S("DELETE FROM vlm_01c"));
    pages = ricevuta(S("RICVEN"), S("SN"), S("VENFAT"), valore("-?G", 0));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], S("Riepilogo contabile")));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
}

// Covers the receipt of a load, which has its own heading, a row step of 150 and a totals line,
// then the headings for a generic supplier and for a very long name, and last the fit of large
// amounts beside their discounts.
TEST_F(Ricevute, StockLoadReceiptShowsTheSupplierRowsAndTheLoadFigures) {
    db->execute(S("INSERT INTO vlm_fo (codice, ragsoc, VIA, cap, CITTA, prov, TELEFONO) VALUES "
                  "('F01', 'Editrice Lumen', 'Via Dante 2', '20100', 'Milano', 'MI', '02 999')"));
    db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, DATA, BOLLA, FAT, DATAFAT) VALUES "
                  "(50, 'AM', 'F01', '2026-03-02', '123', '77', '2026-03-02')"));
    for (int i = 1; i <= 75; ++i)
        db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, TQUA, DATAOP) "
                      "VALUES (50, 'AM', ?, 'LIB1', ?, 2, 10, 30, 'AM', '2026-03-02')"),
                    {i, S("Grammatica %1").arg(i)});
    ctx().STAMPAtotalequantita = true;
    // The figures match the 75 rows: 75 × 2 = 150 copies and 150 × 7.00 net = 1050. The tax part
    // is consistent too, as 96.15 + 3.85 = 100, with 3.85 being 4% of 96.15 rounded.
    const QString fig = valore("-?1", 150) + valore("-?2", 1050) + valore("-?3", 0) + valore("-?4", 0) +
                        valore("-?5", 100) + valore("-?6", 30) + valore("-?7", 0) + valore("-?8", 0) +
                        valore("-?9", 96.15) + valore("-?A", 3.85) + valore("-?B", 0) + valore("-?C", 4);
    // Sets the supplier on the document and prints it again. The recordsets are opened after the
    // update, and other changes a test has made to the document or its rows are picked up in the
    // same way.
    auto stampa = [&](const QString& fornitore) {
        db->execute(S("UPDATE vlm_01t SET CLIFOR = ? WHERE OPERAZIONE = 50"), {fornitore});
        db::Recordset t = db->openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 50"));
        db::Recordset c = db->openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = 50 ORDER BY NUMRIG"));
        jobs.clear();
        STAmpe(S("S"), S("RICACQ"), S("SN"), 1, S("CARMAG"), &t, &c, nullptr, ctx().STAMPANTEcorrente, S("V"), S("0"),
               S("0"), false, true, fig, nullptr);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    };
    auto pages = stampa(S("F01"));
    ASSERT_EQ(pages.size(), 2u);
    const print::Page& p = pages[0];
    EXPECT_EQ(pos(p, S("Operazione 50 del 02/03/2026")), S("6500,200"));
    EXPECT_EQ(pos(p, S("Editrice Lumen")), S("6500,450"));
    EXPECT_EQ(pos(p, S("20100 Milano -MI")), S("6500,950"));
    EXPECT_EQ(pos(p, S("Tel. 02 999")), S("6500,1200"));
    EXPECT_EQ(pos(p, S("Grammatica 1")), S("2180,2450"));
    EXPECT_EQ(pos(p, S("        2")), S("5000,2450"));
    // Net of the discount: 2 × 10 less 30% is 14.
    EXPECT_EQ(pos(p, S("       14,00")), S("7500,2450"));
    EXPECT_TRUE(dove(p, S("Carico")).contains(S("9000,2450")));
    // 69 rows on the first page with the totals line, which counts them.
    EXPECT_TRUE(has(p, S("Grammatica 69")));
    EXPECT_FALSE(has(p, S("Grammatica 70")));
    // The totals line takes the place after row 69, 2450 + 69 × 150 = 12800. Its count runs on
    // through the receipt, so the second page says 75 and not 6.
    EXPECT_EQ(pos(p, S("Totale righe 69")), S("100,12800"));
    EXPECT_TRUE(has(pages[1], S("Totale righe 75")));
    // No date follows the number, since this load has a BOLLA but no DATABOLLA; the invoice below
    // has both.
    EXPECT_TRUE(has(pages[1], S("Rif. ddt n° 123")));
    EXPECT_TRUE(has(pages[1], S("Rif. fattura n° 77 del 02/03/2026")));
    const print::Page& u = pages[1];
    EXPECT_EQ(pos(u, S("1050,00 ")), S("1000,14200"));
    EXPECT_EQ(pos(u, S("4   ")), S("6900,14200"));
    EXPECT_EQ(pos(u, S("96,15   ")), S("9000,14200"));
    EXPECT_EQ(pos(u, S("100,00")), S("100,15000"));
    // What is paid is what is due less what remains, 100 - 30 = 70. The 30 left open is captioned
    // "Ns debito".
    EXPECT_EQ(pos(u, S("70,00")), S("1500,15000"));
    EXPECT_EQ(pos(u, S("30,00    Ns debito")), S("3350,15000"));
    pdf(pages, S("carico"), {S("Editrice Lumen"), S("Totale righe 69")});

    // The generic supplier: the data typed on the document, town with its postcode.
    db->execute(S("UPDATE vlm_01t SET NOME = 'Mario Rossi', VIA = 'Via Verdi 1', CAP = '50100', CITTA = 'Firenze', "
                  "TELEFONO = '055 1' WHERE OPERAZIONE = 50"));
    pages = stampa(S("GEN"));
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pos(pages[0], S("Mario Rossi")), S("6500,450"));
    // No province was typed, so the line ends at the town, without the dash and code that registry
    // addresses carry.
    EXPECT_EQ(pos(pages[0], S("50100 Firenze")), S("6500,950"));
    EXPECT_EQ(pos(pages[0], S("Tel. 055 1")), S("6500,1200"));

    // A supplier's name longer than the block: whole, smaller and on two lines, what follows
    // one line lower, everything inside the heading box.
    const QString lungo = S("Distribuzione Libri Scolastici dell'Emilia-Romagna e delle Marche S.p.A.");
    db->execute(S("UPDATE vlm_fo SET ragsoc = ? WHERE codice = 'F01'"), {lungo});
    pages = stampa(S("F01"));
    ASSERT_FALSE(pages.empty());
    // These pointers refer to items inside pages[0] and are good until pages is assigned again.
    const print::Item* prima = at(pages[0], S("Distribuzione Libri Scolastici"));
    const print::Item* seconda = at(pages[0], S("dell'Emilia-Romagna e delle Marche S.p.A."));
    // Stops the test when either half is missing, since both are dereferenced below. It also pins
    // where the name is split.
    ASSERT_TRUE(prima && seconda);
    EXPECT_EQ(pos(pages[0], prima->text), S("6500,450"));
    EXPECT_EQ(pos(pages[0], seconda->text), S("6500,700"));
    EXPECT_LT(prima->font().size, 12);
    // The right edge of both lines, start plus measured width, must stay at least 520 inside the
    // page width.
    for (const print::Item* it : {prima, seconda})
        EXPECT_LE(it->x + print::textWidth(it->font(), it->text), pages[0].width - 520);
    // The second line of the name pushes the address down by 250: the town, at 950 for the short
    // name, is now at 1200, and the telephone goes from 1200 to 1450.
    EXPECT_EQ(pos(pages[0], S("Via Dante 2")), S("6500,950"));
    EXPECT_EQ(pos(pages[0], S("20100 Milano -MI")), S("6500,1200"));
    EXPECT_EQ(pos(pages[0], S("Tel. 02 999")), S("6500,1450"));

    // Amounts of four and five digits beside their discounts: each discount whole and clear of
    // the amount, under its heading where it fits there.
    db->execute(S("DELETE FROM vlm_01c"));
    // The expected discount text gives the first percentage with two decimals and the further ones
    // without, and leaves out zeros: 12.5, 5 and 2 become "12,50 5 2", while 30, 0 and 0 become
    // "30,00".
    const struct {
        int qta;
        double prezzo, sco1, sco2, sco3;
        const char* sconti;
    } grandi[] = {{2, 10, 30, 0, 0, "30,00"},        {100, 20, 30, 0, 0, "30,00"},
                  {900, 30, 30, 0, 0, "30,00"},      {100, 20, 12.5, 5, 2, "12,50 5 2"},
                  {900, 30, 12.5, 5, 2, "12,50 5 2"}};
    int n = 0;
    for (const auto& g : grandi)
        db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, SCO2, SCO3, "
                      "TQUA, DATAOP) VALUES (50, 'AM', ?, 'LIB1', 'Grammatica', ?, ?, ?, ?, ?, 'AM', '2026-03-02')"),
                    {++n, g.qta, g.prezzo, g.sco1, g.sco2, g.sco3});
    pages = stampa(S("F01"));
    ASSERT_FALSE(pages.empty());
    const QStringList difetti = controllo::difettiPagina(S("RICACQ"), 1, pages[0]);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    std::vector<const print::Item*> sconti;
    // Picks the discount texts by place: five rows at 150 from 2450, between 7000 and 7600 across,
    // as a discount may shift left to clear a wide amount. Texts at exactly 7500 are skipped
    // because the amounts start there.
    for (const auto& it : pages[0].items)
        if (it.kind == print::ItemKind::Text && it.y >= 2450 && it.y < 2450 + 150 * 5 + 50 && it.x >= 7000 && it.x < 7600 && it.x != 7500)
            sconti.push_back(&it);
    // One discount per row is required before going on, since the loop below uses the same index
    // for both lists and the checks after it read the first element.
    ASSERT_EQ(sconti.size(), std::size(grandi));
    for (size_t k = 0; k < sconti.size(); ++k) EXPECT_EQ(sconti[k]->text, S(grandi[k].sconti)) << k;
    // The small amount leaves its discount where the heading is.
    EXPECT_EQ(sconti[0]->x, 7550);
    EXPECT_EQ(sconti[0]->font().size, 8.5);
    // 18900 is 900 × 21.00. The other total shows that the net price is rounded to cents before it
    // is multiplied: 30 less 12.5%, 5% and 2% is 24.43875, taken as 24.44, and 900 × 24.44 =
    // 21996,00; unrounded it would be 21994,88.
    pdf(pages, S("carico_importi"), {S("18900,00"), S("21996,00")});
}

// Adds to the sale what a request for numbered fiscal forms needs: the seller's authorisation, the
// person who collects, the invoice, a form article with its series and a delegate. The request
// number is kept in NUMRICSF on the document and the last one given in OPERST on vlm_ditt, so the
// tests check both the pages and these fields.
class RichiestaFiscale : public Ricevute {
protected:
    void SetUp() override {
        // The sale and the customer must exist first, because the updates below change rows that
        // the base SetUp inserts and would otherwise match nothing.
        Ricevute::SetUp();
        db->execute(S("UPDATE vlm_ditt SET autvendsf = 'A-12', dataautor = '2020-01-15'"));
        // The collector, Bianchi Luca, prints as legal representative in the standard layout, and
        // fills the form's places when the rows name no delegate.
        db->execute(S("UPDATE vlm_cl SET TIPO = 's', cogric = 'Bianchi', nomric = 'Luca', cfric = 'BNCLCU70', "
                      "docuesib = 'Carta identità', numedocu = 'AB123', rilascda = 'Comune di Roma', "
                      "datarila = '2024-05-02', ubicazio2 = 'Via Ostiense 9'"));
        // DESTFISCALE 2 goes with the second location of the customer, ubicazio2, which is printed
        // as the destination of the forms.
        db->execute(S("UPDATE vlm_01t SET FAT = '88', DATAFAT = '2026-03-05', DESTFISCALE = '2' WHERE OPERAZIONE = 41"));
        db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODSERIE) VALUES ('RIC', 'Ricevute fiscali a tre copie', 'S3')"));
        // The form article points to this series through CODSERIE, and its C1 is the 3 printed in
        // the column beside the quantity.
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('SS', 'S3', 'Serie tre', '3')"));
        // The delegate is a row of the shared table vlm_alt under type AD, so its data sits in
        // generic columns: DES is the surname, C16 the first name, C11 and C13 the date and place
        // of birth, C12 the document. The code D1 is what the form rows refer to.
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C16, C1, C2, C3, C7, C11, C12, C13, C14, C15, C9) VALUES "
                      "('AD', 'D1', 'Verdi', 'Anna', 'Via Appia 5', '00179', 'Roma', '333 1', '12/04/1975', "
                      "'Patente RM123', 'Napoli', 'Prefettura', '01/02/2022', 'VRDNNA75')"));
    }
    // Adds n form rows that all carry the same range of numbers, 12345 to 12394 by default, which
    // is 50 forms with both ends counted. The first row has quantity 1000, to show that a number
    // wider than its column is not cut; the others have 50. CCIA and APIVA set to S bring in the
    // two certificates among the documents shown.
    void moduli(int n, const QString& delegato = QString(), long numero = 12345) {
        for (int i = 1; i <= n; ++i)
            db->execute(S("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, PRECODICE, NUMINIZIO, NUMFINE, QUANTITA, "
                          "NUMRIG, ANNO, DELEGATO, CCIA, APIVA) VALUES (41, 'VF', 'RIC', 'AB', ?, ?, ?, ?, 2026, ?, 'S', 'S')"),
                        {static_cast<qint64>(numero), static_cast<qint64>(numero + 49), i == 1 ? 1000 : 50, i, delegato});
    }
    // Prints the request for the sale and returns its pages, empty when no job was made. The form
    // rows go in the place where receipts pass their movements, and the company row is passed
    // twice. The join brings in the article's description and series, and a form whose code is not
    // in vlm_art would drop out.
    std::vector<print::Page> richiesta(const QString& modulo, float copie = 1) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 41"));
        db::Recordset f = db->openRecordset(S("SELECT * FROM vlm_01f INNER JOIN vlm_art ON vlm_01f.CODICE = "
                                              "vlm_art.CODICE WHERE vlm_01f.OPERAZIONE = 41 AND vlm_01f.TIPO = 'VF'"));
        db::Recordset d = db->openRecordset(S("SELECT * FROM vlm_ditt"));
        jobs.clear();
        STAmpe(S("S"), S("STAMNUM"), modulo, copie, S("VENFAT"), &t, &d, &d, ctx().STAMPANTEcorrente, S("V"), S("0"),
               S("0"), false, true, QString(), &f);
        // The rows stay with their owner, open.
        if (db->scalar(S("SELECT COUNT(*) FROM vlm_01f")).toInt() > 0) EXPECT_NO_THROW(f.MoveFirst());
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
    // Reads the number back from the database on every call, so it shows what the print stored. A
    // NULL comes back as an empty string.
    QString numero() { return db->scalar(S("SELECT NUMRICSF FROM vlm_01t WHERE OPERAZIONE = 41")).toString(); }
};

// A document without its date takes no request number and prints nothing, in either layout.
TEST_F(RichiestaFiscale, ADocumentWithoutADateTakesNoNumberAndPrintsNothing) {
    moduli(2, S("D1"));
    db->execute(S("UPDATE vlm_01t SET DATA = NULL WHERE OPERAZIONE = 41"));
    for (const char* modulo : {"SN", "MQ"}) {
        // The answer is queued before printing because the message box opens during the print.
        // expectAllAnswered at the end of the loop then confirms that it was shown for this
        // layout.
        dlg->expectMsgBox(S("Attenzione: il documento non ha una data: la richiesta di stampati prenumerati non viene "
                            "numerata né stampata."),
                          dialogs::vbOK);
        const auto pages = richiesta(S(modulo));
        // A page may have been recorded without anything on it, so the test looks for text instead
        // of demanding that there be no pages.
        bool testi = false;
        for (const auto& p : pages) testi = testi || !test::texts(p).isEmpty();
        EXPECT_FALSE(testi) << modulo;
        EXPECT_TRUE(numero().isEmpty() || numero() == S("0")) << modulo;
        // The company counter must stay where it was, or a refused request would use up a number
        // and leave a gap.
        EXPECT_EQ(db->scalar(S("SELECT COALESCE(OPERST, 0) FROM vlm_ditt")).toInt(), 0) << modulo;
        dlg->expectAllAnswered();
    }
}

TEST_F(RichiestaFiscale, StandardRequestNumbersOnceAndPrintsFormsBuyerAndDeclarations) {
    moduli(2, S("D1"));
    auto pages = richiesta(S("SN"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    EXPECT_EQ(numero(), S("1"));
    EXPECT_EQ(db->scalar(S("SELECT OPERST FROM vlm_ditt")).toInt(), 1);
    EXPECT_EQ(pos(p, S("Richiesta stampati prenumerati numero 1 del 05/03/2026")), S("1200,100"));
    EXPECT_EQ(pos(p, S("RICHIEDENTE")), S("100,400"));
    EXPECT_EQ(pos(p, S("Bianchi Giovanna")), S("100,900"));
    EXPECT_EQ(pos(p, S("Spettabile")), S("5700,600"));
    EXPECT_EQ(pos(p, S("Libreria Norvane srl")), S("5700,930"));
    EXPECT_TRUE(has(p, S("Autorizzazione alla vendita di stampati fiscali n. A-12 del 15/01/2020")));
    // Rows: numbers keep all their digits.
    EXPECT_EQ(pos(p, S("Ricevute fiscali a tre copie")), S("1200,5700"));
    // The quantity column is three characters wide, as " 50" shows in the next row, yet 1000 keeps
    // its four digits.
    EXPECT_EQ(pos(p, S("1000")), S("6200,5700"));
    EXPECT_EQ(pos(p, S("  3")), S("6900,5700"));
    EXPECT_EQ(pos(p, S("   12345")), S("8500,5700"));
    EXPECT_EQ(pos(p, S(" 50")), S("6200,5900"));
    // Closing block.
    EXPECT_EQ(pos(p, S("Riferimento fattura n° 88 del 05/03/2026")), S("100,10000"));
    EXPECT_EQ(pos(p, S("Acquirente : Bianchi Giovanna - Legale Rappr. Bianchi Luca")), S("100,10250"));
    EXPECT_TRUE(has(p, S("Documento esibito: Carta identità numero AB123 rilasc. da Comune di Roma il 02/05/2024")));
    EXPECT_TRUE(has(p, S("Destinazione documenti fiscali: Via Ostiense 9")));
    EXPECT_TRUE(has(p, S("Delegato: Verdi Anna nato il 12/04/1975 A Napoli")));
    EXPECT_TRUE(has(p, S("Documenti esibiti: Certificato di iscrizione C.C.I.A.A.Certificato di attribuzione Partita IVA")));
    EXPECT_TRUE(has(p, S("presentata (circ. Min. n.30 del 22/05/1990).")));
    EXPECT_EQ(pos(p, S("Firma per ricevuta ") + QString(30, u'_')), S("5090,15000"));
    pdf(pages, S("richiesta_fiscale"), {S("RICHIEDENTE"), S("Delegato")});

    // A reprint keeps its number; another document takes the next.
    richiesta(S("SN"));
    EXPECT_EQ(numero(), S("1"));
    // A stored 0 counts as no number yet, so the next print takes a new one. That it is 2 also
    // shows that the reprint above left the counter at 1.
    db->execute(S("UPDATE vlm_01t SET NUMRICSF = '0'"));
    richiesta(S("SN"));
    EXPECT_EQ(numero(), S("2"));

    // An unknown layout is refused, with nothing drawn and no number given.
    db->execute(S("UPDATE vlm_01t SET NUMRICSF = NULL"));
    // The expected text is a part of the message; the full wording is compared after the print.
    dlg->expectMsgBox(S("Modulo richiesta fiscale non definito"), dialogs::vbOK);
    EXPECT_TRUE(richiesta(S("XX")).empty());
    EXPECT_EQ(dlg->messages().value(0), S("Attenzione: Modulo richiesta fiscale non definito (menu: utilità/parametri)."));
    EXPECT_EQ(numero(), QString());
}

// Tries the two ways a long list can end: rows that fit on the sheet but run into the closing
// block's place, and rows that need a second sheet themselves.
TEST_F(RichiestaFiscale, ManyFormsGoOnNewSheetsAndNeverOverTheClosingBlock) {
    moduli(30);
    const auto pages = richiesta(S("SN"));
    ASSERT_EQ(pages.size(), 2u);
    long ultima = 0;
    for (const auto& it : pages[0].items)
        if (it.kind == print::ItemKind::Text && it.text == S("RIC")) ultima = std::max<long>(ultima, it.y);
    // All 30 rows stay on the first sheet, the last at 11500. That is below 10000, where the
    // closing block starts, so the block has to move to the next page.
    EXPECT_EQ(ultima, 5700 + 29 * 200);
    EXPECT_FALSE(has(pages[0], S("Firma per ricevuta ") + QString(30, u'_')));
    // The closing block on a page of its own, with the frame and heading.
    EXPECT_TRUE(has(pages[1], S("RICHIEDENTE")));
    // RICHIEDENTE is on this page and begins with the same letters; the check holds because has
    // compares whole texts.
    EXPECT_FALSE(has(pages[1], S("RIC")));
    EXPECT_EQ(pos(pages[1], S("Riferimento fattura n° 88 del 05/03/2026")), S("100,10000"));

    // moduli adds rows and numbers them from 1 again, so without the delete there would be 80,
    // with numbers repeated.
    db->execute(S("DELETE FROM vlm_01f"));
    moduli(50);
    const auto lunga = richiesta(S("STANDARD"));
    ASSERT_EQ(lunga.size(), 2u);
    // 42 forms a sheet, each sheet with its frame and captions; the closing block under the rest.
    EXPECT_EQ(pos(lunga[1], S("RIC")), S("100,5700"));
    EXPECT_TRUE(has(lunga[1], S("la fornitura dei seguenti stampati prenumerati:")));
    EXPECT_TRUE(has(lunga[1], S("Riferimento fattura n° 88 del 05/03/2026")));
}

// The MQ layout is for paper that already carries its frame and captions, so what matters is that
// each value lands in its own place and that nothing but text is drawn.
TEST_F(RichiestaFiscale, PrintedFormFillsItsPlacesWithTheDelegateOrTheCollector) {
    moduli(1, S("D1"));
    auto pages = richiesta(S("MQ"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    EXPECT_FALSE(has(p, S("Richiesta stampati prenumerati numero 1 del 05/03/2026")));
    EXPECT_EQ(pos(p, S("RICHIEDENTE")), S("100,400"));
    EXPECT_EQ(pos(p, S("00184 Roma")), S("1750,3000"));
    EXPECT_EQ(pos(p, S("05/03/2026")), S("8500,3000"));
    EXPECT_EQ(pos(p, S("1")), S("7500,3400"));
    EXPECT_EQ(pos(p, S("1000")), S("5400,5800"));
    // The quantity is wanted twice on the row, in two columns; dove lists both places, where pos
    // gives one.
    EXPECT_EQ(dove(p, S("1000")), QStringList({S("5400,5800"), S("6700,5800")}));
    EXPECT_EQ(pos(p, S("AB12345   ")), S("7800,5800"));
    // The prefix is joined to each end of the range, and the last number is 12345 + 49 = 12394.
    EXPECT_EQ(pos(p, S("AB12394   ")), S("9250,5800"));
    // The description is cut to the 20 characters its place allows, instead of wrapping as on the
    // receipts.
    EXPECT_EQ(pos(p, S("Ricevute fiscali a t")), S("1700,5800"));
    EXPECT_EQ(pos(p, S("Verdi")), S("800,13050"));
    EXPECT_EQ(pos(p, S(" Anna")), S("4100,13050"));
    EXPECT_EQ(pos(p, S("Patente RM123")), S("800,13600"));
    // The collector's first name must not show while a delegate is named: the two are alternatives
    // for the same places.
    EXPECT_FALSE(has(p, S("Luca")));
    EXPECT_EQ(pos(p, S("X")), S("1600,3950"));
    EXPECT_EQ(dove(p, S("X")).value(1), S("1400,14750"));
    for (const auto& it : p.items) EXPECT_EQ(it.kind, print::ItemKind::Text);

    // Without a delegate, the collector recorded with the customer.
    db->execute(S("UPDATE vlm_01f SET DELEGATO = ''"));
    pages = richiesta(S("MQ"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pos(pages[0], S("Bianchi")), S("800,13050"));
    EXPECT_EQ(pos(pages[0], S("Luca")), S("4100,13050"));
    EXPECT_EQ(pos(pages[0], S("02/05/2024")), S("10100,13600"));
}

} // namespace
} // namespace velmo::printing
