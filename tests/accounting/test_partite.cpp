// Open items of journal entries: the document reference check and the settlement of the items
// a new entry pays, partial and full, whatever the position of the row that pays.
#include "accounting/partite.h"
#include "posting/annulla_operazione.h"
#include "posting/tipi.h"
#include "registrazioni_prova.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Saves payments against an open invoice and checks that the archive's figures for it move
// together. They stand in three places: the invoice's own row in vlm_01m (TOTPARTITA,
// LISTAPARTITE, TESTPARTITA), its header in vlm_01t (PAGATO, DIFFERENZA, TESTPARTITA) and the
// balances of the accounts. SetUp writes the invoice by plain SQL and takes a starting point with
// riferimento; tests then save through SALVAregistrazione, compare the figures and let
// archivioCoerente check the whole against that starting point. A test that alters rows by SQL
// must set header and balances to match before it goes on.
class Partite : public test::RegistrazioniTest {
protected:
    void SetUp() override {
        RegistrazioniTest::SetUp();
        // Invoice FT10 of 100,00 to customer C1: operation 500, posted as entry 300.
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, "
                                    "PAGATO) VALUES (500, 'VF', 'C', 'C1', 'FT10', 'A', 100, 0)"));
        // Two numbers are in play: 300 is the entry these rows belong to, and OPERMOMA 500 ties
        // them to the header. The customer in Dare and the sub-account in Avere balance at 100.
        for (const auto& [numriga, tipo, conto, sezione] :
             {std::tuple{1, "C", "C1", "D"}, std::tuple{2, "O", "S1", "A"}})
            arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, "
                                        "SEZIONE, IMPORTODOC, DOCUMENTO, DATADOC, DAMAGAZZ, TESTPARTITA) "
                                        "VALUES (300, ?, 500, 'VF', ?, ?, ?, 100, 'FT10', '2024-05-02', 1, 'A')"),
                         {numriga, tipo, conto, sezione});
        // Plain inserts do not move the balances, so they are set by hand. SALDO is Dare less
        // Avere: 100 for the customer, -100 for S1.
        arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 100, SALDO = 100 WHERE CODICE = 'C1'"));
        arc->execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 100, SALDO = -100 WHERE CODICE = 'S1'"));
        // The counter stands at the entry just written, so the entries saved by the tests are
        // numbered after 300.
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 300"));
        // Taken last, once rows, header and balances agree.
        base = posting::verifica::riferimento(*arc);
    }
    // A payment of the invoice: the customer row carries the item, the cash row its counter.
    qint64 paga(const QString& importo, bool clientePrima = true) {
        RigaLista c = riga("Cliente", "C1", "A", importo);
        c[COL_DOCUMENTO] = QStringLiteral("FT10");
        // The item is named by the header's operation, 500, and not by the number of the entry,
        // 300.
        c.partita = PartitaRiga{QStringLiteral("500"), QStringLiteral("VF"), QStringLiteral("FT10")};
        RigaLista cassa = riga("Sottoconto", "S4", "D", importo);
        Salvataggio s;
        // The order of the rows is a parameter because the settlement must not depend on where the
        // paying row stands.
        s.righe = clientePrima ? std::vector<RigaLista>{c, cassa} : std::vector<RigaLista>{cassa, c};
        return SALVAregistrazione(*arc, s);
    }
    // Puts both sides of the item into one text so that one comparison covers them: the row's
    // settled total, state and list of documents, then the header's paid, left and state. State A
    // is open and C is closed.
    QString stato() {
        db::Recordset p = arc->openRecordset(
            QStringLiteral("SELECT TOTPARTITA, LISTAPARTITE, TESTPARTITA FROM vlm_01m WHERE OPERAZIONE = 300 AND NUMRIGA = 1"));
        // No condition is needed: the tests that call this keep one header in the archive.
        db::Recordset t = arc->openRecordset(QStringLiteral("SELECT PAGATO, DIFFERENZA, TESTPARTITA FROM vlm_01t"));
        auto e = [](const db::FieldValue& v) { return vb::Format(v.cur(), QStringLiteral("0.00")); };
        return QStringLiteral("riga %1 %2 [%3] testata %4 %5 %6")
            .arg(e(p["TOTPARTITA"]), p["TESTPARTITA"].str(), p["LISTAPARTITE"].str(), e(t["PAGATO"]), e(t["DIFFERENZA"]),
                 t["TESTPARTITA"].str());
    }
    // What archivioCoerente measures from; a test that rewrites the invoice takes it again.
    posting::verifica::Riferimento base;
};

TEST_F(Partite, APartialPaymentLeavesTheInvoiceOpenAndTheRestClosesIt) {
    // Each turn pays 40,00 and then 60,00 of the 100,00, once for each order of the rows.
    for (bool clientePrima : {true, false}) {
        SCOPED_TRACE(clientePrima ? "customer row first" : "customer row second");
        const qint64 n = paga(QStringLiteral("40,00"), clientePrima);
        // The settling row adds its document's name and a comma to the list, so after the second
        // payment FT10 stands there twice.
        EXPECT_EQ(stato(), "riga 40,00 A [FT10,] testata 40,00 60,00 A");
        const int rigaCliente = clientePrima ? 1 : 2;
        // The paying row keeps the invoice's operation in OPEMAGACOLLE, which is its link to the
        // document it settled.
        EXPECT_EQ(valore("SELECT OPEMAGACOLLE FROM vlm_01m WHERE OPERAZIONE = ? AND NUMRIGA = ?", {n, rigaCliente}).toInt(), 500);
        EXPECT_EQ(valore("SELECT CONTROPARTITA FROM vlm_01m WHERE OPERAZIONE = ? AND NUMRIGA = ?", {n, rigaCliente}).toString(),
                  "S4");
        // 3 less the customer's row number is the other row: 2 for 1, 1 for 2. The cash row
        // carries no link.
        EXPECT_EQ(valore("SELECT OPEMAGACOLLE FROM vlm_01m WHERE OPERAZIONE = ? AND NUMRIGA = ?", {n, 3 - rigaCliente}).toInt(), 0);
        paga(QStringLiteral("60,00"), clientePrima);
        EXPECT_EQ(stato(), "riga 100,00 C [FT10,FT10,] testata 100,00 0,00 C");
        // Dare, Avere and balance: 100,00 invoiced, 40,00 and 60,00 collected, nothing left.
        EXPECT_EQ(saldi("vlm_cl", "C1"), "100,00/100,00/0,00");
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
        // The invoice open again for the other order.
        arc->execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE > 300"));
        // Only the rows of entry 300 are left by now, so no condition is needed.
        arc->execute(QStringLiteral("UPDATE vlm_01m SET TOTPARTITA = 0, LISTAPARTITE = '', TESTPARTITA = 'A'"));
        arc->execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = 0, DIFFERENZA = 100, TESTPARTITA = 'A'"));
        // The payments went by SQL without touching the balances. Setting them back to the figures
        // of SetUp keeps base valid for the second turn.
        arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 100, SALDOAVERE = 0, SALDO = 100 WHERE CODICE = 'C1'"));
        arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0 WHERE CODICE = 'S4'"));
    }
}

// An item takes at most what is left of its document, as the archive holds it when the entry is
// saved: 70,00 on the 60,00 left after 40,00 is refused naming the residual, and nothing of the
// entry is written; the 60,00 closes it.
TEST_F(Partite, ACollectionAboveTheResidualIsRefusedNamingIt) {
    paga(QStringLiteral("40,00"));
    const QString prima = stato();
    // The counter is compared as well: a refused entry must not use up a number.
    const QString operco = valore("SELECT operCO FROM vlm_ditt").toString();
    const QString cliente = saldi("vlm_cl", "C1");
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo della riga 1 (70,00) supera il residuo del documento FT10 "
                                     "(60,00): la registrazione non è stata salvata."),
                      dialogs::vbOK);
    EXPECT_THROW(paga(QStringLiteral("70,00")), posting::PostingRefused);
    // The exception alone would not show that the user was told; this makes sure the queued box
    // was really raised.
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(valore("SELECT operCO FROM vlm_ditt").toString(), operco);
    EXPECT_EQ(saldi("vlm_cl", "C1"), cliente);
    // The two are the invoice and the 40,00 collection; the refused one left no row.
    EXPECT_EQ(valore("SELECT COUNT(DISTINCT OPERAZIONE) FROM vlm_01m").toInt(), 2);
    paga(QStringLiteral("60,00"));
    EXPECT_EQ(stato(), "riga 100,00 C [FT10,FT10,] testata 100,00 0,00 C");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A line that only names the document, and an entry changed afterwards, take at most what is
// left as well: the changed entry weighed without what it stored (100,00 less the 60,00 of the
// other collection leaves 40,00 for it).
TEST_F(Partite, ANamingLineOrAChangedEntryAboveTheResidualIsRefusedNamingIt) {
    const qint64 n = paga(QStringLiteral("40,00"));
    // Sets the document column but no partita, so the item has to be found from the number alone.
    // The cash row comes first, which makes the customer's row the 2 of the message.
    auto nomina = [this](const char* importo) {
        RigaLista c = riga("Cliente", "C1", "A", importo);
        c[COL_DOCUMENTO] = QStringLiteral("FT10");
        Salvataggio s;
        s.righe = {riga("Sottoconto", "S4", "D", importo), c};
        return SALVAregistrazione(*arc, s);
    };
    auto cambia = [this, n](const char* importo) {
        std::optional<MovimentoMemorizzato> m = LEGGEmovimento(*arc, n);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda gives back
        // a number.
        EXPECT_TRUE(m);
        // The new amount goes on both rows, so the entry still balances.
        for (RigaLista& x : m->righe)
            x[COL_IMPORTO] = x[COL_IMPORTOCONF] = QString::fromLatin1(importo);
        Salvataggio s;
        // With nuovo false and the number set, the save replaces entry n instead of adding
        // another.
        s.nuovo = false;
        s.operazione = n;
        s.righe = m->righe;
        return SALVAregistrazione(*arc, s);
    };
    // All that a save can move, in one text: the amount of each row, the item and its header, the
    // balances of both accounts and the counter. Equal texts before and after mean the refusal
    // wrote nothing.
    auto istantanea = [this] {
        return valore("SELECT GROUP_CONCAT(OPERAZIONE || '/' || NUMRIGA || '/' || IMPORTODOC, ';') FROM (SELECT * FROM "
                      "vlm_01m ORDER BY OPERAZIONE, NUMRIGA)")
                   .toString() +
               stato() + saldi("vlm_cl", "C1") + saldi("vlm_con", "S4") + valore("SELECT operCO FROM vlm_ditt").toString();
    };
    // Takes any callable that saves. The snapshot and the expected box have to come before the
    // call, since the save raises the box and then throws.
    const auto rifiutata = [&](auto&& scrivi, const char* testo) {
        const QString prima = istantanea();
        dlg->expectMsgBox(QString::fromUtf8(testo), dialogs::vbOK);
        EXPECT_THROW(scrivi(), posting::PostingRefused);
        dlg->expectAllAnswered();
        EXPECT_EQ(istantanea(), prima);
    };
    rifiutata([&] { nomina("70,00"); }, "Attenzione: l'importo della riga 2 (70,00) supera il residuo del documento FT10 "
                                        "(60,00): la registrazione non è stata salvata.");
    // Exactly the residual is accepted: 40,00 and 60,00 now make up the whole invoice.
    nomina("60,00");
    // If the entry's own stored 40,00 were counted too, nothing would be left and even saving it
    // unchanged would be refused.
    rifiutata([&] { cambia("50,00"); }, "Attenzione: l'importo della riga 1 (50,00) supera il residuo del documento FT10 "
                                        "(40,00): la registrazione non è stata salvata.");
    // Lowered to 30,00 and then raised to 40,00 again: the limit still leaves room for the entry's
    // earlier amount, and reaching it exactly is allowed.
    cambia("30,00");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    cambia("40,00");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The invoice collected whole and then lowered to 60,00 leaves the customer 40,00 in credit: a
// further collection is refused naming the residual below nothing, a refund from the open items
// (the customer's row in Dare) takes at most the credit, and the 40,00 given back closes the item.
TEST_F(Partite, ARefundGivesBackTheCustomersCreditAndClosesTheItem) {
    paga(QStringLiteral("100,00"));
    // Lowers both rows of the invoice, the customer's and the one of S1, so the entry still
    // balances, and opens the item again.
    arc->execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = 60, TESTPARTITA = 'A' WHERE OPERAZIONE = 300"));
    // 60 charged less the 100 paid gives -40; PAGATO is left at 100.
    arc->execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = -40, TESTPARTITA = 'A'"));
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 60, SALDO = -40 WHERE CODICE = 'C1'"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 60, SALDO = -60 WHERE CODICE = 'S1'"));
    base = posting::verifica::riferimento(*arc);
    // Proves the state made by hand consistent before the refund, so a later failure can only come
    // from what is saved below.
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    // The mirror of paga: same item, but the customer's row stands in Dare and the cash row in
    // Avere.
    auto rimborsa = [this](const char* importo) {
        RigaLista c = riga("Cliente", "C1", "D", importo);
        c[COL_DOCUMENTO] = QStringLiteral("FT10");
        c.partita = PartitaRiga{QStringLiteral("500"), QStringLiteral("VF"), QStringLiteral("FT10")};
        Salvataggio s;
        s.righe = {c, riga("Sottoconto", "S4", "A", importo)};
        return SALVAregistrazione(*arc, s);
    };
    const QString prima = stato();
    // std::function gives the two lambdas one type, so they can stand in one list. With -40,00
    // left, a collection of 10,00 is already too much; the refund is weighed against the credit,
    // shown without its sign.
    for (const auto& [scrivi, testo] :
         {std::pair<std::function<void()>, const char*>{[&] { paga(QStringLiteral("10,00")); },
                                                        "Attenzione: l'importo della riga 1 (10,00) supera il residuo del "
                                                        "documento FT10 (-40,00): la registrazione non è stata salvata."},
          {[&] { rimborsa("50,00"); }, "Attenzione: l'importo della riga 1 (50,00) supera il credito del documento FT10 "
                                       "(40,00): la registrazione non è stata salvata."}}) {
        dlg->expectMsgBox(QString::fromUtf8(testo), dialogs::vbOK);
        EXPECT_THROW(scrivi(), posting::PostingRefused);
        dlg->expectAllAnswered();
        EXPECT_EQ(stato(), prima);
    }
    rimborsa("40,00");
    // Paid 100,00 and given 40,00 back: it paid 60,00, what it charges.
    EXPECT_EQ(stato(), "riga 140,00 C [FT10,FT10,] testata 60,00 0,00 C");
    // Dare is the 60,00 of the lowered invoice and the 40,00 refunded; Avere is the 100,00
    // collected.
    EXPECT_EQ(saldi("vlm_cl", "C1"), "100,00/100,00/0,00");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(Partite, AnItemOfAnUnknownKindIsToldAndItsHeaderStillSettled) {
    // The kind changes in the header and in the item named below, so the two still agree and only
    // the kind itself is unknown.
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TIPO = 'SS'"));
    RigaLista c = riga("Cliente", "C1", "A", "100,00");
    c[COL_DOCUMENTO] = QStringLiteral("FT10");
    c.partita = PartitaRiga{QStringLiteral("500"), QStringLiteral("SS"), QStringLiteral("FT10")};
    Salvataggio s;
    s.righe = {c, riga("Sottoconto", "S4", "D", "100,00")};
    dlg->expectMsgBox("Attenzione: Tipo SS anon previsto in chiusura partita FT10", dialogs::vbOK);
    // The message does not stop the save: no exception is expected and the entry is written.
    SALVAregistrazione(*arc, s);
    // Nothing is added to what was paid for this kind, yet the header ends with nothing left and
    // closed.
    EXPECT_EQ(valore("SELECT CAST(PAGATO AS TEXT) FROM vlm_01t").toString(), "0.0");
    EXPECT_EQ(valore("SELECT CAST(DIFFERENZA AS TEXT) FROM vlm_01t").toString(), "0.0");
    EXPECT_EQ(valore("SELECT TESTPARTITA FROM vlm_01t").toString(), "C");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(Partite, TheReferenceCheckTellsWhatIsLeftOfTheDocument) {
    struct Caso {
        const char* nome;
        const char* riferimento;
        const char* caption;
        const char* conto;
        // Whether the causal is that of an invoice: a number that is not found then raises no
        // message.
        bool fattura;
        // Whether a stored entry is being changed: the reference is then given back without a
        // search.
        bool modifica;
        const char* messaggio; // nullptr: no message
        const char* risultato;
        const char* residuo;   // nullptr: none proposed
        // Whether the archive was searched at all, which tells a reference passed over from one
        // looked for and not found.
        bool cercato;
    };
    // The first four cases return before any search. FT10 belongs to C1, so the same number asked
    // for C2 is not found: an account's documents are looked up for that account alone.
    const Caso casi[] = {
        {"empty reference", "", "Cliente", "C1", false, false, nullptr, "", nullptr, false},
        {"reference 0", "0", "Cliente", "C1", false, false, nullptr, "0", nullptr, false},
        {"sub-account row", "FT10", "Sottoconto", "S1", false, false, nullptr, "FT10", nullptr, false},
        {"entry being changed", "FT10", "Cliente", "C1", false, true, nullptr, "FT10", nullptr, false},
        {"open invoice", "FT10", "Cliente", "C1", false, false, nullptr, "FT10", "100", true},
        {"label still Conto reads as a customer", "FT10", "Conto", "C1", false, false, nullptr, "FT10", "100", true},
        {"another account", "FT10", "Cliente", "C2", false, false, "Attenzione: Documento non registrato.", "FT10", nullptr,
         true},
        {"another account, invoice causal", "FT10", "Cliente", "C2", true, false, nullptr, "FT10", nullptr, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        const ControlloDocumento r = CONTROLLAdocumento(*arc, QString::fromLatin1(c.riferimento), QString::fromLatin1(c.caption),
                                                        QString::fromLatin1(c.conto), c.fattura, c.modifica);
        EXPECT_EQ(r.risultato, QString::fromLatin1(c.riferimento).isEmpty() ? QString() : QString::fromLatin1(c.risultato));
        EXPECT_EQ(r.cercato, c.cercato);
        EXPECT_EQ(r.residuo.has_value(), c.residuo != nullptr);
        // The EXPECT above does not stop the test, so the optional is checked again before it is
        // read.
        if (c.residuo && r.residuo) {
            EXPECT_EQ(importoSemplice(*r.residuo), QString::fromLatin1(c.residuo));
            EXPECT_EQ(r.tipo, "VF");
            // The header's operation, which a paying row needs in order to name the item, and not
            // entry 300 where the row was found.
            EXPECT_EQ(r.operazione, 500);
            EXPECT_EQ(r.data, QDate(2024, 5, 2));
            EXPECT_EQ(r.fuoco, ControlloDocumento::Fuoco::DataDocumento);
        }
    }
}

TEST_F(Partite, APaidOrClosedDocumentIsRefused) {
    // Paid with 30 and 70 by movements that did not close it: closed now, with its header.
    for (const auto& [op, importo] : {std::pair{301, 30}, std::pair{302, 70}}) {
        // The customer rows carry just the document number, with no link to operation 500 and no
        // mark on the invoice, so the check has to add up 30 and 70 itself.
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO) "
                                    "VALUES (?, 1, 'C', 'C1', 'A', ?, 'FT10'), (?, 2, 'O', 'S4', 'D', ?, '')"),
                     {op, importo, op, importo});
    }
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = 100, SALDO = 0 WHERE CODICE = 'C1'"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 100, SALDO = 100 WHERE CODICE = 'S4'"));
    // Nothing left and all paid, but TESTPARTITA still says open.
    arc->execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = 0, PAGATO = 100"));
    dlg->expectMsgBox("Attenzione: Documento già chiuso.", dialogs::vbOK);
    // The check writes as well as reads: finding nothing left, it marks both the header and the
    // invoice's row as closed.
    ControlloDocumento r = CONTROLLAdocumento(*arc, QStringLiteral("FT10"), QStringLiteral("Cliente"), QStringLiteral("C1"),
                                              false, false);
    // The reference is emptied and the focus sent back to it so another can be typed, while the
    // residual is still given, as 0.
    EXPECT_EQ(r.risultato, "");
    EXPECT_EQ(importoSemplice(*r.residuo), "0");
    EXPECT_EQ(r.fuoco, ControlloDocumento::Fuoco::Riferimento);
    EXPECT_EQ(valore("SELECT TESTPARTITA FROM vlm_01t").toString(), "C");
    EXPECT_EQ(valore("SELECT TESTPARTITA FROM vlm_01m WHERE OPERAZIONE = 300 AND NUMRIGA = 1").toString(), "C");
    // Once closed, it is refused before anything is summed.
    dlg->expectMsgBox("Attenzione: Documento già chiuso.", dialogs::vbOK);
    r = CONTROLLAdocumento(*arc, QStringLiteral("FT10"), QStringLiteral("Cliente"), QStringLiteral("C1"), false, false);
    // This time the stored state is enough: the reference comes back as typed and no residual is
    // worked out.
    EXPECT_EQ(r.risultato, "FT10");
    EXPECT_FALSE(r.residuo);
    // No starting point is passed: the rows account for the balances in full, 100 less 30 and 70
    // for C1, -100 for S1 and 100 for S4.
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

// Writing then undoing: for every kind of document a collection or payment settles, one linked
// to it, changed, then deleted leaves every figure of the document where it was, to the cent.
// What is left to collect is its card's: a customer's credit note owes the customer, below nothing.
TEST_F(Partite, ASettlementChangedAndDeletedLeavesTheDocumentAsItWas) {
    struct Caso {
        const char* tipo;
        const char* parte;   // the party's word on the rows list
        const char* conto;
        const char* lato;    // the document's own line; the collection stands on the other side
        const char* dovuto;  // what is left of the 80,35 once 30,10 settled it
    } casi[] = {{"VF", "Cliente", "C1", "D", "50.25"}, {"NC", "Cliente", "C1", "A", "-50.25"},
                {"AM", "Fornitore", "F1", "A", "50.25"}, {"BF", "Fornitore", "F1", "D", "50.25"}};
    // The invoice of SetUp goes, with its balances: each case below writes a document of its own.
    arc->execute(QStringLiteral("DELETE FROM vlm_01m"));
    arc->execute(QStringLiteral("DELETE FROM vlm_01t"));
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
    // Documents are numbered from 601, well clear of the entries saved here, which go on from the
    // counter at 300. The same number serves as entry and as header operation.
    int op = 600;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        ++op;
        // The first letter of the party's word is the code the tables use: C for Cliente, F for
        // Fornitore.
        const QString tc = QString::fromLatin1(c.parte).left(1);
        const QString numero = QStringLiteral("D%1").arg(op);
        const QString lato = QLatin1String(c.lato), altro = lato == QLatin1String("D") ? QStringLiteral("A") : QStringLiteral("D");
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, "
                                    "PAGATO) VALUES (?, ?, ?, ?, ?, 'A', ?, 0)"),
                     {op, QLatin1String(c.tipo), tc, QLatin1String(c.conto), numero,
                      QLatin1String(c.dovuto).startsWith(u'-') ? -80.35 : 80.35});
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DOCUMENTO, DAMAGAZZ, TESTPARTITA, TOTPARTITA, LISTAPARTITE) VALUES "
                                    "(?, 1, ?, ?, ?, ?, ?, 80.35, ?, 1, 'A', 0, ''), (?, 2, ?, ?, 'O', 'S1', ?, 80.35, ?, 1, 'A', 0, '')"),
                     {op, op, QLatin1String(c.tipo), tc, QLatin1String(c.conto), lato, numero, op, op, QLatin1String(c.tipo),
                      altro, numero});
        // The figures are cast to text without rounding, so the crumbs of a floating-point sum
        // would show up as a difference.
        auto figure = [&] {
            return valore("SELECT CAST(TOTPARTITA AS TEXT) || '|' || LISTAPARTITE || '|' || TESTPARTITA FROM vlm_01m "
                          "WHERE OPERAZIONE = ? AND NUMRIGA = 1",
                          {op})
                       .toString() +
                   QStringLiteral(" / ") +
                   valore("SELECT CAST(PAGATO AS TEXT) || '|' || CAST(DIFFERENZA AS TEXT) || '|' || TESTPARTITA FROM "
                          "vlm_01t WHERE OPERAZIONE = ?",
                          {op})
                       .toString();
        };
        const QString prima = figure();
        // The document's balances are written without rows: a starting point of their own.
        const auto inizio = posting::verifica::riferimento(*arc);
        // The settling row stands on the side opposite to the document's own line, and the cash
        // row below takes the document's side to balance it.
        RigaLista r = riga(QLatin1String(c.parte), QLatin1String(c.conto), altro, QStringLiteral("30,10"));
        r[COL_DOCUMENTO] = numero;
        r.partita = PartitaRiga{QString::number(op), QLatin1String(c.tipo), numero};
        Salvataggio s;
        s.righe = {r, riga("Sottoconto", "S4", lato, "30,10")};
        const qint64 n = SALVAregistrazione(*arc, s);
        // 80.35 less 30.10 leaves 50.25. For the credit note the paid amount grows by the same
        // 30.1 while what is left climbs from -80.35 to -50.25.
        EXPECT_EQ(figure(), QStringLiteral("30.1|%1,|A / 30.1|%2|A").arg(numero, QLatin1String(c.dovuto)));
        // Changed to the whole 80,35: closed.
        std::optional<MovimentoMemorizzato> m = LEGGEmovimento(*arc, n);
        ASSERT_TRUE(m);
        for (RigaLista& x : m->righe)
            x[COL_IMPORTO] = x[COL_IMPORTOCONF] = QStringLiteral("80,35");
        Salvataggio cambio;
        cambio.nuovo = false;
        cambio.operazione = n;
        cambio.righe = m->righe;
        SALVAregistrazione(*arc, cambio);
        // The old 30,10 is taken off before the new amount goes on: 80.35 and not 110.45 is
        // settled, and the document stands in the list once.
        EXPECT_EQ(figure(), QStringLiteral("80.35|%1,|C / 80.35|0.0|C").arg(numero));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &inizio));
        // Deleted: as before it.
        posting::OperazioneDaEliminare o;
        o.programma = QStringLiteral("COGE");
        o.operazione = n;
        // Deleting asks twice, and both answers must be Yes for the movement to go.
        dlg->expectMsgBox("Sicuri di eliminare il movimento contabile? ", dialogs::vbYes);
        dlg->expectMsgBox("Confermi la cancellazione", dialogs::vbYes);
        ASSERT_TRUE(posting::ELIMINAoperazione(*arc, o, true));
        // The list is empty again, the state open and the amounts equal to those read before the
        // first save, sign included for the credit note.
        EXPECT_EQ(figure(), prima);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &inizio));
    }
}

// A collection of the payment page (its lines on the invoice's operation, the amount added to
// what the header was paid) changed from the journal to 12,50 and then deleted there: the paid
// amount follows it and ends where it was.
TEST_F(Partite, APaymentPageCollectionChangedOrDeletedInTheJournalMovesWhatWasPaid) {
    arc->execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'FT10', PAGATO = 30.2"));
    // Both rows carry operation 500 in OPERMOMA and TIPORIGA 'P', but no item link in
    // OPEMAGACOLLE: the paid amount has to be reached another way than in the tests above.
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, TIPORIGA) VALUES (310, 1, 500, 'VF', 'C', 'C1', 'A', 30.2, 'FT10', 'P'), "
                                "(310, 2, 500, 'VF', 'O', 'S4', 'D', 30.2, 'FT10', 'P')"));
    // The balances that go with these rows: 100 less 30.2 leaves 69.8 for the customer, and S4
    // takes 30.2 in Dare.
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = 30.2, SALDO = 69.8 WHERE CODICE = 'C1'"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 30.2, SALDO = 30.2 WHERE CODICE = 'S4'"));
    const auto inizio = posting::verifica::riferimento(*arc);
    auto pagato = [this] { return valore("SELECT CAST(PAGATO AS TEXT) FROM vlm_01t").toString(); };
    std::optional<MovimentoMemorizzato> m = LEGGEmovimento(*arc, 310);
    ASSERT_TRUE(m);
    // The change below sets one amount on all the rows, which keeps the entry balanced with one
    // row on each side.
    ASSERT_EQ(m->righe.size(), 2u);
    for (RigaLista& x : m->righe)
        x[COL_IMPORTO] = x[COL_IMPORTOCONF] = QStringLiteral("12,50");
    Salvataggio cambio;
    cambio.nuovo = false;
    cambio.operazione = 310;
    cambio.righe = m->righe;
    SALVAregistrazione(*arc, cambio);
    // 30.2 less the stored 30.2 plus 12.5: the header moves by the difference and does not pile up
    // to 42.7.
    EXPECT_EQ(pagato(), "12.5");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &inizio));
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("COGE");
    o.operazione = 310;
    dlg->expectMsgBox("Sicuri di eliminare il movimento contabile? ", dialogs::vbYes);
    dlg->expectMsgBox("Confermi la cancellazione", dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(*arc, o, true));
    // The header held 30.2 from this collection alone, so with its last 12.5 taken off nothing is
    // paid.
    EXPECT_EQ(pagato(), "0.0");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &inizio));
}

} // namespace
