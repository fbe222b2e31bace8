// Deleting a saved operation with everything it wrote.
#include "fatturazione_prova.h"

#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "util/edition.h"
#include "company/verifiche_varie.h"
#include "support/verifica_prova.h"

namespace velmo::testing {
namespace {

using posting::OperazioneDaEliminare;

// Gives each test the right to modify and purchase accounting switched on, on top of the open
// invoice 500.
class Annulla : public ArchivioFatturazione {
protected:
    void SetUp() override {
        ArchivioFatturazione::SetUp();
        ctx().UTENTEabilitatomodifiche = true;
        ctx().AGGIORNAcontabilitaacquisti = true;
    }
    void TearDown() override {
        // The edition is a program-wide setting that one test changes. Restoring it here also
        // covers a test that stops halfway, so the next one does not meet the reduced edition's
        // phrases.
        util::setCurrentEdition(util::Edition::Velmomax);
        ArchivioFatturazione::TearDown();
    }
    // The key of a deletion. The number is normally the document's operation, but for
    // ELIMINA-INCASSO it is the accounting registration of the collection.
    static OperazioneDaEliminare op(const QString& programma, qint64 n, const QString& tipo = QStringLiteral("VF"),
                                    const QString& tabella = QStringLiteral("vlm_01t")) {
        OperazioneDaEliminare o;
        o.programma = programma;
        o.operazione = n;
        o.tipo = tipo;
        o.tabella = tabella;
        return o;
    }
    // Answers have to be queued before the deletion is called, one for each question it will ask;
    // their text is not checked here.
    void conferma(int domande) {
        for (int i = 0; i < domande; ++i)
            dlg->expectMsgBox(dialogs::vbYes);
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
};

// Without the right there is a single message and no question; with it, a "No" to the second
// question still stops everything. The snapshot compared at the end shows that neither attempt
// wrote to the archive.
TEST_F(Annulla, TheRightAndBothQuestionsComeFirst) {
    const QString prima = istantanea();
    ctx().UTENTEabilitatomodifiche = false;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOK);
    EXPECT_FALSE(posting::ELIMINAoperazione(op(QStringLiteral("vendite_f"), 500)));
    ctx().UTENTEabilitatomodifiche = true;
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il reso da cliente? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione del reso da cliente e dei relativi movimenti ? "),
                      dialogs::vbNo);
    EXPECT_FALSE(posting::ELIMINAoperazione(op(QStringLiteral("CL_NOTE"), 500)));
    EXPECT_EQ(istantanea(), prima);

    // An empty second phrase means that the deletion asks only one question. The reduced edition
    // never leaves it empty: VENDITE_F has none in the full edition and "della vendita" in the
    // reduced one.
    struct Caso {
        const char* programma;
        const char* prima;
        const char* seconda;
        const char* ridotta; // second phrase in the reduced edition
    } casi[] = {
        {"coge", "il movimento contabile", "il movimento contabile", "della vendita"},
        {"VENDITE_F", "la vendita", "", "della vendita"},
        {"ELIMINA-INCASSO", "l'incasso", "", "della vendita"},
        {"ACQUISTI", "il carico di magazzino", "del carico di magazzino", "della vendita"},
        {"CARICO", "il carico di magazzino", "del carico di magazzino", "del carico di magazzino"},
        {"SAGGI", "l'operazione di scarico saggi", "dell'operazione di scarico saggi", "dell'operazione di scarico saggi"},
        {"VENDITE_V", "la vendita", "della vendita", "della vendita"},
    };
    for (const Caso& c : casi) {
        const auto f = posting::frasiEliminazione(QString::fromUtf8(c.programma));
        EXPECT_EQ(f.prima, QString::fromUtf8(c.prima)) << c.programma;
        EXPECT_EQ(f.seconda, QString::fromUtf8(c.seconda)) << c.programma;
    }
    util::setCurrentEdition(util::Edition::Velmobase);
    // Only the second phrase is compared again, since the table holds no separate first phrase for
    // this edition.
    for (const Caso& c : casi)
        EXPECT_EQ(posting::frasiEliminazione(QString::fromUtf8(c.programma)).seconda, QString::fromUtf8(c.ridotta))
            << c.programma;
}

// Writing a row and deleting its operation leaves every counter where it was, by kind.
TEST_F(Annulla, DeletingAnOperationTakesBackEveryCounterItsRowsMoved) {
    // The cases cross the customer and supplier sides, sales and returns, and the three header
    // tables, each with its own table of rows. Every case has its own number, so the counts at the
    // end cannot pick up another case's records.
    struct Caso {
        qint64 numero;
        const char* tipo;
        const char* programma;
        const char* tqua;
        const char* tabella;
        const char* parte;
    } casi[] = {
        {600, "VF", "VENDITE_F", "VE", "vlm_01t", "ROSSI"},
        {601, "NC", "CL_NOTE", "VE", "vlm_01t", "ROSSI"},
        {602, "AM", "ACQUISTI", "AM", "vlm_01t", "FORN1"},
        {603, "BF", "FO_NOTE", "AM", "vlm_01t", "FORN1"},
        {604, "VF", "VENDITE_B", "VE", "vlm_01tb", "ROSSI"},
        {605, "VF", "PREVENTIVI", "VE", "vlm_pr", "ROSSI"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.programma);
        // Taken before the operation exists, so the comparison at the end covers both writing its
        // rows and deleting them.
        const auto prima = contatori();
        auto o = operazione(c.numero, QString::fromLatin1(c.tipo), QString::fromLatin1(c.programma),
                            QString::fromLatin1(c.parte), QString::fromLatin1(c.tabella));
        // A delivery note keeps no VAT summary.
        const bool conIva = o->tabellaTestata != QLatin1String("vlm_01tb");
        // Removes the summary that came with the new operation, to agree with the false that
        // confermaRiga gets below.
        if (!conIva)
            db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = ?"), {c.numero});
        // Returning goods to the supplier raises a question on the quantity bought. It has to be
        // queued before each row and answered Yes, or the row would not be there to delete.
        const bool reso = QLatin1String(c.programma) == QLatin1String("FO_NOTE");
        auto r1 = richiesta(*o, QString::fromLatin1(c.tqua), 1);
        if (reso)
            dlg->expectMsgBox(QStringLiteral("Quantità acquistata minore"), dialogs::vbYes);
        confermaRiga(*o, r1, conIva);
        auto r2 = richiesta(*o, QString::fromLatin1(c.tqua), 2);
        // A second row with a quantity of its own, so the deletion has to go through the rows and
        // take back each one's amount.
        r2.qua = vb::Currency::fromInt(3);
        if (reso)
            dlg->expectMsgBox(QStringLiteral("Quantità acquistata minore"), dialogs::vbYes);
        confermaRiga(*o, r2, conIva);
        // A text row moves no counter but must go with the rest; it is put in the row table that
        // belongs to the header's table.
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ) VALUES (?, ?, 3, '', 'nota')")
                         .arg(o->tabellaTestata == QLatin1String("vlm_pr")     ? QStringLiteral("vlm_prc")
                              : o->tabellaTestata == QLatin1String("vlm_01tb") ? QStringLiteral("vlm_01cb")
                                                                                : QStringLiteral("vlm_01c")),
                     {c.numero, QString::fromLatin1(c.tipo)});
        // Derived from the phrases, so the queue matches each program: one answer for VENDITE_F,
        // two for CL_NOTE.
        const int domande = posting::frasiEliminazione(QString::fromLatin1(c.programma)).seconda.isEmpty() ? 1 : 2;
        conferma(domande);
        ASSERT_TRUE(posting::ELIMINAoperazione(op(QString::fromLatin1(c.programma), c.numero,
                                                  QString::fromLatin1(c.tipo), QString::fromLatin1(c.tabella))));
        EXPECT_EQ(differenze(prima, contatori()), QStringList{});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OPERAZIONE = %2").arg(QLatin1String(c.tabella)).arg(c.numero)), 0);
        // The sum is 0 only if each count is, since none can be negative. All row and summary
        // tables are searched, not just the one the case used.
        EXPECT_EQ(conta(QStringLiteral("SELECT (SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = %1) + "
                                       "(SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = %1) + "
                                       "(SELECT COUNT(*) FROM vlm_prc WHERE OPERAZIONE = %1) + "
                                       "(SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = %1) + "
                                       "(SELECT COUNT(*) FROM vlm_pri WHERE OPERMAGA = %1)")
                            .arg(c.numero)),
                  0);
    }
}

// Invoice 500 takes in delivery note 60, which has a collection of 5.00, and estimate 80, then
// gets an entry of its own of 40.00. Deleting it has to undo each part differently: the note keeps
// its collection and its stock movement, the estimate gives its stock back, and the invoice's
// entry disappears.
TEST_F(Annulla, DeletingAnInvoiceFreesWhatWentIntoItAndGivesBackItsMoneyLines) {
    testata(QStringLiteral("vlm_01tb"), 60);
    riga(QStringLiteral("vlm_01cb"), 60, 1, QStringLiteral("ART1"), 1);
    linea(60, 1, QStringLiteral("0101"), QStringLiteral("O"), 130, "5.00");
    linea(60, 2, QStringLiteral("ROSSI"), QStringLiteral("C"), 130, "5.00", QStringLiteral("A"));
    testata(QStringLiteral("vlm_pr"), 80);
    riga(QStringLiteral("vlm_prc"), 80, 1, QStringLiteral("ART2"), 2);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    posting::FATTURAddt(fattura->testata, QStringLiteral("VENDITE"), {voce(60, QStringLiteral("B60"))});
    // Taken between the two acquisitions on purpose: the estimate's movements come after it and
    // must vanish, while what the note had already moved is part of the starting point.
    const auto dopoDdt = contatori();
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    posting::FATTURApreve(fattura->testata, QStringLiteral("VENDITE"), {voce(80)});
    // The invoice's own entry, posted to the balances.
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPERCO = 150 WHERE OPERAZIONE = 500"));
    linea(500, 5, QStringLiteral("ROSSI"), QStringLiteral("C"), 150, "40.00");
    linea(500, 6, QStringLiteral("0501"), QStringLiteral("O"), 150, "40.00", QStringLiteral("A"));
    // The money lines were inserted directly, so the balances are set by hand to match: ROSSI has
    // 40 in debit from the invoice and 5 in credit from the note's collection, which leaves 35.
    // saldiCoerenti confirms the setup before the deletion is tried.
    db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 40, SALDOAVERE = 5, SALDO = 35 WHERE CODICE = 'ROSSI'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 40, SALDO = -40 WHERE CODICE = '0501'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 5, SALDO = 5 WHERE CODICE = '0101'"));
    ASSERT_TRUE(saldiCoerenti());

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(op(QStringLiteral("VENDITE_F"), 500)));

    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 60), "S/0");
    EXPECT_EQ(marca(QStringLiteral("vlm_pr"), 80), "S/0");
    EXPECT_EQ(righe(80, QStringLiteral("vlm_prc")), QStringList{"1 ART2|Articolo ART2|VE|N|0|0"});
    // The collection is the delivery note's again, still in the balances; the invoice's entry is out.
    EXPECT_EQ(linee(60), (QStringList{"1 0101 0 S", "2 ROSSI 0 S"}));
    EXPECT_TRUE(linee(500).isEmpty());
    EXPECT_TRUE(saldiCoerenti());
    // The 40 of the invoice leaves the debit side and the 5 collected stays in credit: 35 - 40 =
    // -5.
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("-5.00"));
    // The estimate's stock came back, the delivery note's stays moved; its row is left to invoice
    // again.
    EXPECT_EQ(differenze(dopoDdt, contatori()), (QStringList{"tes[60/VF].ARTICV=1", "tes[60/VF].TOTALEL=10"}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 500")), 0);
}

// A note one of whose rows invoice 510 took whole, the rest invoiced by the deferred invoicing
// into 500 and the program's own check run after (it marks every row of the note as 500's):
// deleting 500 frees only the row it held; the row 510 holds stays 510's and the note waits to be
// invoiced for what is left.
TEST_F(Annulla, DeletingADeferredInvoiceFreesOnlyTheRowsItHeld) {
    testata(QStringLiteral("vlm_01tb"), 60);
    riga(QStringLiteral("vlm_01cb"), 60, 1, QStringLiteral("ART1"), 2);
    riga(QStringLiteral("vlm_01cb"), 60, 2, QStringLiteral("ART2"), 1);
    auto altra = operazione(510, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    riga(QStringLiteral("vlm_01c"), 510, 1, QStringLiteral("ART1"), 2);
    // Row 1 is marked by hand as taken by 510, so the deferred invoicing below finds only row 2
    // left to take.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET TEST_ACQU = 'S', OPE_ACQU = 510, OPEFATDIF = 510 WHERE OPERAZIONE = 60 "
                                "AND NUMRIG = 1"));
    // The check later writes 500 in the OPEFATDIF of row 1 too, so that column alone can't tell
    // whose row it is. This record still names 510 as its holder.
    db().execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, "
                                "INTERA, SCRITTA, CODICE, CLIFOR, TQUASORG) VALUES (510, 'VF', 1, 'VLM_01TB', 60, 1, "
                                "'DDTVEN', 2, 1, 1, 'ART1', 'ROSSI', 'VE')"));
    {
        db::Transaction t(db());
        ASSERT_TRUE(posting::FATTURAddtDifferita(fattura->testata, 60, QStringLiteral("Rif. DDT N. 60")));
        t.commit();
    }
    ASSERT_EQ(marca(QStringLiteral("vlm_01tb"), 60), "N/500");
    // Taken after the rows written by hand, so that the final check measures the archive against
    // this state and not against one built wholly by posting.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    company::VERIFICHEvarie::VERIFICAoperazionifatturate();
    // Makes sure the difficult state is really there: both rows now name 500, although row 1
    // belongs to 510.
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 60 AND OPEFATDIF = 500")), 2);

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(op(QStringLiteral("VENDITE_F"), 500)));
    dlg->expectAllAnswered();
    // Row 1 goes back to 510 in both columns and row 2 is free. The header then reads "S/0",
    // because one row free is enough for the note to wait for an invoice.
    EXPECT_EQ(righe(60, QStringLiteral("vlm_01cb")),
              (QStringList{"1 ART1|Articolo ART1|VE|S|510|510", "2 ART2|Articolo ART2|VE|N|0|0"}));
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 60), "S/0");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_acquisiti WHERE OPERAZIONE = 510 AND OPESORG = 60")), 1);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Sale 80 and quote 80 share number and kind and differ only in their table. A deletion that
// looked for the note by number alone would free note 60, which belongs to the sale.
TEST_F(Annulla, AQuoteTakesOnlyItsOwnRecords) {
    // A delivery note invoiced into sale 80, and quote 80 of the same kind.
    testata(QStringLiteral("vlm_01tb"), 60);
    db().execute(QStringLiteral("UPDATE vlm_01tb SET TESTFATT = 'N', OPEFATDIF = 80 WHERE OPERAZIONE = 60"));
    testata(QStringLiteral("vlm_pr"), 80);
    riga(QStringLiteral("vlm_prc"), 80, 1, QStringLiteral("ART1"), 1);
    // The quote's row was inserted directly and moved no counter, so its deletion must not take
    // anything back.
    const auto prima = contatori();
    conferma(2);
    ASSERT_TRUE(posting::ELIMINAoperazione(op(QStringLiteral("PREVENTIVI"), 80, QStringLiteral("VF"), QStringLiteral("vlm_pr"))));
    EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), 60), "N/80");
    EXPECT_EQ(marca(QStringLiteral("vlm_pr"), 80), "assente");
    EXPECT_EQ(differenze(prima, contatori()), QStringList{});
}

TEST_F(Annulla, ACollectionLeavesTheBalancesItsHeaderAndItsOpenItem) {
    // Invoice F1 to ROSSI for 100, paid by a collection of 100 (registration 160), with a
    // caution of 50 paid in on the same sale.
    db().execute(QStringLiteral("UPDATE vlm_01t SET ACCONPREN = 80 WHERE OPERAZIONE = 500"));
    linea(500, 1, QStringLiteral("ROSSI"), QStringLiteral("C"), 150, "100.00");
    linea(500, 2, QStringLiteral("0501"), QStringLiteral("O"), 150, "100.00", QStringLiteral("A"));
    linea(500, 3, QStringLiteral("0101"), QStringLiteral("O"), 160, "100.00");
    linea(500, 4, QStringLiteral("ROSSI"), QStringLiteral("C"), 160, "100.00", QStringLiteral("A"));
    linea(500, 5, QStringLiteral("0201"), QStringLiteral("O"), 160, "50.00", QStringLiteral("A"));
    // Marks the item closed on both of the customer's lines, the invoice's and the collection's;
    // the invoice's must be open again, "A", once the collection is gone.
    db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = 'F1', TESTPARTITA = 'C' WHERE CONTO = 'ROSSI'"));
    // Tells the caution's line apart from the other lines of the collection.
    db().execute(QStringLiteral("UPDATE vlm_01m SET TIPOAUTOMATISMO = 'CV' WHERE CONTO = '0201'"));
    // Set by hand because linea writes no balance: the customer has 100 on each side, the other
    // accounts the amount of their single line.
    db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 100, SALDOAVERE = 100 WHERE CODICE = 'ROSSI'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 100, SALDO = -100 WHERE CODICE = '0501'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 100, SALDO = 100 WHERE CODICE = '0101'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 50, SALDO = -50 WHERE CODICE = '0201'"));
    ASSERT_TRUE(saldiCoerenti());

    OperazioneDaEliminare o = op(QStringLiteral("ELIMINA-INCASSO"), 160);
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso? "), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(o));
    EXPECT_EQ(linee(500), (QStringList{"1 ROSSI 0 S", "2 0501 0 S"}));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTPARTITA FROM vlm_01m WHERE CONTO = 'ROSSI'")).toString(), "A");
    EXPECT_EQ(db().openRecordset(QStringLiteral("SELECT ACCONPREN FROM vlm_01t WHERE OPERAZIONE = 500"))[QStringLiteral("ACCONPREN")].cur(),
              eur("30.00"));
    // The invoice's four text rows are still there: only money was deleted, not the document.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 500")), 4);
}

// The row is posted with a valid VAT code, which is changed only afterwards, so the deletion gets
// past its question and fails while undoing the row. The snapshot follows the change of code, so
// the comparison concerns the deletion alone: it must return false and leave no partial write
// behind.
TEST_F(Annulla, AFailureLeavesNothingOfTheDeletion) {
    auto o = operazione(600, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    auto r = richiesta(*o, QStringLiteral("VE"));
    confermaRiga(*o, r);
    // A row at a VAT code nobody knows any more: the VAT share cannot be taken back.
    db().execute(QStringLiteral("UPDATE vlm_art SET CODIVA = 'ZZ' WHERE CODICE = 'ART1'"));
    const QString prima = istantanea();
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("ZZ"), dialogs::vbOK);
    EXPECT_FALSE(posting::ELIMINAoperazione(op(QStringLiteral("VENDITE_F"), 600)));
    EXPECT_EQ(istantanea(), prima);
}

} // namespace
} // namespace velmo::testing
