// Journal entries without a window: the save of new and changed entries with their balances,
// the refusals, the soft lock, the row-number repair and the modify check. Every path that
// writes ends with the archive check.
#include "bookings/prenot_annoprec.h"
#include "posting/tipi.h"
#include "registrazioni_prova.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Posts journal entries through SALVAregistrazione and reads back what reached the archive: the
// rows, the balances of parties and sub-accounts, and the last number used, operCO in vlm_ditt,
// which starts at 41. A change begins from the rows LEGGEmovimento returns, edits them and saves
// them under the same number. For a refusal, the expected message is set on dlg first, then the
// call must throw PostingRefused and leave the archive as it was. Rows compare as "number kind
// account side amount" and balances as "debit/credit/balance". Lock, repair and modify check are
// called directly, often on rows altered by SQL.
class Registrazioni : public test::RegistrazioniTest {
protected:
    // For a new entry numero stays 0 and the save gives out the number; for a change nuovo is
    // false and numero names the stored entry, whose number comes back. The rows are taken by
    // value, so a test can go on using its own vector after the call.
    qint64 salva(std::vector<RigaLista> righe, bool nuovo = true, qint64 numero = 0, bool fattura = false) {
        Salvataggio s;
        s.nuovo = nuovo;
        s.operazione = numero;
        s.causaleFattura = fattura;
        s.righe = std::move(righe);
        return SALVAregistrazione(*arc, s);
    }
    // The stored entry as the window reads it, with its rows as a modification starts.
    std::vector<RigaLista> memorizzate(qint64 n) { return LEGGEmovimento(*arc, n)->righe; }
};

TEST_F(Registrazioni, NewEntryTakesTheNextNumberAndMovesBothBalances) {
    const qint64 n = salva({riga("Cliente", "C1", "A", "100,00"), riga("Sottoconto", "S1", "D", "100,00")});
    // The entry takes operCO + 1, 41 + 1 = 42, and the counter is stored at the new value, not at
    // the next free one.
    EXPECT_EQ(n, 42);
    EXPECT_EQ(valore("SELECT operCO FROM vlm_ditt").toInt(), 42);
    EXPECT_EQ(righeDi(42), QStringList({"1 C C1 A 100,00", "2 O S1 D 100,00"}));
    // The balance is debit less credit: 100,00 on side A gives C1 0 - 100 = -100, and the same
    // amount on side D gives S1 +100.
    EXPECT_EQ(saldi("vlm_cl", "C1"), "0,00/100,00/-100,00");
    EXPECT_EQ(saldi("vlm_con", "S1"), "100,00/0,00/100,00");
    db::Recordset r = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE NUMRIGA = 1"));
    // A saved row carries the user's name in STATUS_UTENTE though nobody holds it: STATUS alone
    // says whether the entry is locked.
    EXPECT_FALSE(r["STATUS"].toBool());
    EXPECT_EQ(r["STATUS_UTENTE"].str(), "ROSSI");
    EXPECT_EQ(r["UTENTE"].str(), "ROSSI");
    EXPECT_EQ(r["OPERMOMA"].toLong(), 0);
    // The first row's description is the causal's name without its code.
    EXPECT_EQ(r["DESCRIZIONE"].str(), "PAGAMENTO FATTURA");
    EXPECT_FALSE(r["DAMAGAZZ"].toBool());
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Registrazioni, InvoiceCausalMarksTheRowsAsFromADocumentAndKeepsReferenceDates) {
    RigaLista f = riga("Fornitore", "F1", "A", "12,20");
    f[COL_DOCUMENTO] = QStringLiteral("FT/2013/00045");
    f[COL_DATADOC] = QStringLiteral("10/05/2024");
    f[COL_ASSEGNO] = QStringLiteral("A123");
    // This is a date field's mask with nothing typed in it: it must be stored as Null and not as a
    // date or as text.
    f[COL_DATAASS] = QStringLiteral("  /  /    ");
    salva({f, riga("Sottoconto", "S2", "D", "12,20")}, true, 0, true);
    db::Recordset r = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01m ORDER BY NUMRIGA"));
    EXPECT_TRUE(r["DAMAGAZZ"].toBool());
    EXPECT_TRUE(r["MOVFAT"].toBool());
    EXPECT_EQ(r["DOCUMENTO"].str(), "FT/2013/00045");
    // PROT is the part of the document number after the last slash, kept as text with its leading
    // zeros.
    EXPECT_EQ(r["PROT"].str(), "00045");
    EXPECT_EQ(r["DATADOC"].date(), QDate(2024, 5, 10));
    EXPECT_TRUE(r["DATAASS"].isNull());
    EXPECT_EQ(r["NASSEGNO"].str(), "A123");
    r.MoveNext();
    // The second row was given no document date and stays Null: the first row's date is not spread
    // over the entry, while the invoice mark is.
    EXPECT_TRUE(r["DATADOC"].isNull());
    EXPECT_TRUE(r["MOVFAT"].toBool());
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Registrazioni, SevenRowsAreSavedWhole) {
    // One debit of 70,00 against six credits: 4 x 10,00 for the sub-accounts, 20,00 for F1 and
    // 10,00 for C2.
    std::vector<RigaLista> r{riga("Cliente", "C1", "D", "70,00")};
    for (const char* c : {"S1", "S2", "S3", "S4"})
        r.push_back(riga("Sottoconto", QString::fromLatin1(c), "A", "10,00"));
    r.push_back(riga("Fornitore", "F1", "A", "20,00"));
    r.push_back(riga("Cliente", "C2", "A", "10,00"));
    const qint64 n = salva(r);
    EXPECT_EQ(righeDi(n).size(), 7);
    EXPECT_EQ(saldi("vlm_cl", "C2"), "0,00/10,00/-10,00");
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Registrazioni, AnEntryThatDoesNotBalanceIsRefusedWithNothingWritten) {
    struct Caso {
        const char* nome;
        std::vector<RigaLista> righe;
    };
    // The amounts of this case look even, 100,00 against 100,00, but a row without an account does
    // not count, which leaves a debit of 100,00 against nothing. The case with no amount is even
    // at zero and is refused all the same.
    RigaLista senzaConto = riga("Sottoconto", "", "A", "100,00");
    const Caso casi[] = {
        {"one side short by a cent", {riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "99,99")}},
        {"a row without an account posts nothing", {riga("Cliente", "C1", "D", "100,00"), senzaConto}},
        {"no amount at all", {riga("Cliente", "C1", "D", "0"), riga("Sottoconto", "S1", "A", "0")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dlg->expectMsgBox("La registrazione non quadra", dialogs::vbOK);
        EXPECT_THROW(salva(c.righe), posting::PostingRefused);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01m"), 0);
        // A refused entry uses up no number: the counter is still 41, so the next entry that is
        // posted leaves no gap.
        EXPECT_EQ(valore("SELECT operCO FROM vlm_ditt").toInt(), 41);
        EXPECT_EQ(saldi("vlm_cl", "C1"), "0,00/0,00/0,00");
    }
}

TEST_F(Registrazioni, AMissingPartyRollsTheWholeEntryBack) {
    dlg->expectMsgBox("ANAGRAFICA     fornitore    F9  NON TROVATA.", dialogs::vbOK);
    // The entry balances, so it gets past that check and fails on F9. C1 comes before F9 in the
    // list, and its untouched balance shows that nothing done for the earlier row remains.
    EXPECT_THROW(salva({riga("Cliente", "C1", "D", "50,00"), riga("Fornitore", "F9", "A", "50,00")}),
                 posting::PostingRefused);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01m"), 0);
    EXPECT_EQ(saldi("vlm_cl", "C1"), "0,00/0,00/0,00");
    EXPECT_EQ(valore("SELECT operCO FROM vlm_ditt").toInt(), 41);
}

// A stored entry of three rows changed: amounts, a row deleted, a row added.
TEST_F(Registrazioni, ChangedEntryMovesEachBalanceByTheDifference) {
    const qint64 n = salva({riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "60,00"),
                            riga("Sottoconto", "S2", "A", "40,00")});
    struct Caso {
        const char* nome;
        bool collegata; // the deleted row is linked to a stock operation
    };
    // Row 2 is deleted once with OPERMOMA 0 and once with 77: the link to a stock operation must
    // not keep the row or its amount in the balances.
    for (const Caso& c : {Caso{"unlinked row deleted", false}, Caso{"linked row deleted", true}}) {
        SCOPED_TRACE(c.nome);
        arc->execute(QStringLiteral("UPDATE vlm_01m SET OPERMOMA = ? WHERE OPERAZIONE = ? AND NUMRIGA = 2"),
                     {c.collegata ? 77 : 0, n});
        std::vector<RigaLista> r = memorizzate(n);
        ASSERT_EQ(r.size(), 3u);
        r[0][COL_IMPORTO] = r[0][COL_IMPORTOCONF] = QStringLiteral("130,00");
        // A deleted row stays in the list, marked by its tag, with a word in place of the account
        // and a zero amount. The tag says "Eliminata" and the account "Eliminato": the two
        // spellings differ and are not interchangeable.
        r[1].tag = QStringLiteral("Eliminata");
        r[1][COL_CONTO] = QStringLiteral("Eliminato");
        r[1][COL_IMPORTO] = QStringLiteral("0");
        RigaLista nuova = riga("Sottoconto", "S3", "A", "90,00", 4);
        r.push_back(nuova);
        EXPECT_EQ(salva(r, false, n), n);
        // The changed entry balances at 130,00 = 40,00 + 90,00. Number 2 disappears and the others
        // are not renumbered.
        EXPECT_EQ(righeDi(n), QStringList({"1 C C1 D 130,00", "3 O S2 A 40,00", "4 O S3 A 90,00"}));
        // C1 was at 100,00 and moves by 30,00 to 130,00; posting the whole new amount on top would
        // give 230,00. S1 gives back its 60,00 and ends at zero.
        EXPECT_EQ(saldi("vlm_cl", "C1"), "130,00/0,00/130,00");
        EXPECT_EQ(saldi("vlm_con", "S1"), "0,00/0,00/0,00");
        EXPECT_EQ(saldi("vlm_con", "S3"), "0,00/90,00/-90,00");
        EXPECT_TRUE(archivioCoerente());
        // Back to three rows of the same shape for the next case.
        arc->execute(QStringLiteral("DELETE FROM vlm_01m"));
        for (const char* t : {"vlm_cl", "vlm_con"})
            arc->execute(QStringLiteral("UPDATE %1 SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0").arg(QLatin1String(t)));
        // The counter goes back to 41 so that the save below takes 42 again, the number n still
        // holds for the second case. Rows and balances are cleared together because the archive
        // check compares them.
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 41"));
        salva({riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "60,00"),
               riga("Sottoconto", "S2", "A", "40,00")});
    }
}

TEST_F(Registrazioni, ARowAddedToAStoredEntryNeverReusesANumber) {
    const qint64 n = salva({riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "100,00")});
    // Rows numbered 1 and 5, as an older posting may have left them.
    arc->execute(QStringLiteral("UPDATE vlm_01m SET NUMRIGA = 5 WHERE OPERAZIONE = ? AND NUMRIGA = 2"), {n});
    std::vector<RigaLista> r = memorizzate(n);
    // S1 goes down to 60,00 to make room for the added 40,00 of S2, so the entry still balances at
    // 100,00.
    r[1][COL_IMPORTO] = r[1][COL_IMPORTOCONF] = QStringLiteral("60,00");
    // Whatever number the window gave it (the rows it counts, or one in use), the new row
    // takes the one after the highest in use.
    for (const char* numero : {"3", "5"}) {
        SCOPED_TRACE(numero);
        std::vector<RigaLista> prova = r;
        prova.push_back(riga("Sottoconto", "S2", "A", "40,00", QString::fromLatin1(numero).toInt()));
        salva(prova, false, n);
        // The highest number in use is 5, so the new row gets 6 both when it came with 3, which is
        // free, and when it came with 5, which belongs to S1.
        EXPECT_EQ(righeDi(n), QStringList({"1 C C1 D 100,00", "5 O S1 A 60,00", "6 O S2 A 40,00"}));
        EXPECT_TRUE(archivioCoerente());
        r = memorizzate(n);
        // Here the added row is simply left out of the list instead of being tagged as deleted,
        // and the save removes it as well. If it stayed, the second pass would find 6 in use and
        // number its row 7.
        r.erase(std::remove_if(r.begin(), r.end(), [](const RigaLista& x) { return x[COL_CONTO] == QLatin1String("S2"); }),
                r.end());
        r[1][COL_IMPORTO] = r[1][COL_IMPORTOCONF] = QStringLiteral("100,00");
        salva(r, false, n);
        // The rows are read again after the save, so that the next pass starts from what is
        // stored, and S1 is then lowered to 60,00 as before.
        r = memorizzate(n);
        r[1][COL_IMPORTO] = r[1][COL_IMPORTOCONF] = QStringLiteral("60,00");
    }
}

TEST_F(Registrazioni, AStoredEntryOfMoreThanSevenRowsKeepsEveryRow) {
    std::vector<RigaLista> r{riga("Cliente", "C1", "D", "90,00")};
    // Nine credits of 10,00 make the 90,00 of the debit. Even values of i go to S2, so the tenth
    // row, i = 8, is on S2.
    for (int i = 0; i < 9; ++i)
        r.push_back(riga("Sottoconto", i % 2 ? QStringLiteral("S1") : QStringLiteral("S2"), "A", "10,00"));
    const qint64 n = salva(r);
    ASSERT_EQ(righeDi(n).size(), 10);
    std::vector<RigaLista> m = memorizzate(n);
    // The first and the last row change together to keep the entry even: 95,00 = 8 x 10,00 +
    // 15,00. No row has a cheque number, so the list is in row order and index 9 is row 10.
    m[0][COL_IMPORTO] = m[0][COL_IMPORTOCONF] = QStringLiteral("95,00");
    m[9][COL_IMPORTO] = m[9][COL_IMPORTOCONF] = QStringLiteral("15,00");
    salva(m, false, n);
    const QStringList dopo = righeDi(n);
    EXPECT_EQ(dopo.size(), 10);
    EXPECT_EQ(dopo.first(), "1 C C1 D 95,00");
    EXPECT_EQ(dopo.last(), "10 O S2 A 15,00");
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Registrazioni, AChangeIsRefusedWithoutTheRightOrWhenAnotherUserHoldsTheEntry) {
    const qint64 n = salva({riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "100,00")});
    std::vector<RigaLista> r = memorizzate(n);
    // Both sides go to 80,00, so the changed entry balances and the refusals below cannot come
    // from that check.
    r[0][COL_IMPORTO] = r[0][COL_IMPORTOCONF] = QStringLiteral("80,00");
    r[1][COL_IMPORTO] = r[1][COL_IMPORTOCONF] = QStringLiteral("80,00");
    const QString prima = righeDi(n).join(QLatin1Char('|'));

    ctx().UTENTEabilitatomodifiche = false;
    dlg->expectMsgBox("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni.", dialogs::vbOK);
    EXPECT_THROW(salva(r, false, n), posting::PostingRefused);
    // The right is given back before the lock is taken, so that the second refusal is due to
    // VERDI's lock and not to the user's rights.
    ctx().UTENTEabilitatomodifiche = true;

    ASSERT_TRUE(PRENDEblocco(*arc, n, QStringLiteral("VERDI")).preso);
    dlg->expectMsgBox("Attenzione: Record impegnato dal terminale VERDI", dialogs::vbOK);
    EXPECT_THROW(salva(r, false, n), posting::PostingRefused);
    EXPECT_EQ(righeDi(n).join(QLatin1Char('|')), prima);

    // A row generated by a delivery note's posting, anywhere in the entry.
    arc->execute(QStringLiteral("UPDATE vlm_01m SET STATUS = 0"));
    // The lock was cleared just above, so what refuses the save now is this mark. It is put on row
    // 2 alone: looking at the first row would not be enough.
    arc->execute(QStringLiteral("UPDATE vlm_01m SET EXOPERMOMA = 15 WHERE NUMRIGA = 2"));
    dlg->expectMsgBox("generata dall'operazione di magazzino 15)", dialogs::vbOK);
    EXPECT_THROW(salva(r, false, n), posting::PostingRefused);
    EXPECT_EQ(righeDi(n).join(QLatin1Char('|')), prima);
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Registrazioni, TheSoftLockIsTakenAndFreedOnlyAsItsHolderAllows) {
    const qint64 n = salva({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    auto stato = [&] {
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT STATUS, STATUS_UTENTE FROM vlm_01m WHERE OPERAZIONE = ? AND NUMRIGA = 1"), {n});
        return QStringLiteral("%1:%2").arg(r["STATUS"].toBool() ? "1" : "0", r["STATUS_UTENTE"].str());
    };
    // One attempt at the lock: the state before it, who asks, and the state expected after it.
    // cedente is the holder the user has agreed to take over from, or nullptr when there was no
    // such agreement.
    struct Caso {
        const char* nome;
        const char* prima; // STATUS:STATUS_UTENTE before, "N" for a Null holder
        const char* utente;
        const char* cedente;
        bool preso;
        const char* dopo;
    };
    // A takeover works if the holder is still the one named: with VERDI named and NERI found, the
    // lock stays with NERI. A Null holder counts as nobody and the lock is taken, whereas an empty
    // text counts as another user and refuses it.
    const Caso casi[] = {
        {"free", "0:", "ROSSI", nullptr, true, "1:ROSSI"},
        {"held by the same user", "1:ROSSI", "ROSSI", nullptr, true, "1:ROSSI"},
        {"held by another user", "1:VERDI", "ROSSI", nullptr, false, "1:VERDI"},
        {"taken over from the holder the user was told of", "1:VERDI", "ROSSI", "VERDI", true, "1:ROSSI"},
        {"the holder changed meanwhile", "1:NERI", "ROSSI", "VERDI", false, "1:NERI"},
        {"held without a holder", "1:N", "ROSSI", nullptr, true, "1:ROSSI"},
        {"held with an empty holder", "1:", "ROSSI", nullptr, false, "1:"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString prima = QString::fromLatin1(c.prima);
        // The text is cut at the colon: the first character is STATUS and the rest, from the
        // third, the holder. "1:N" stores a Null, "1:" an empty text, and "1:NERI" is a name
        // because the whole rest is compared with "N".
        arc->execute(QStringLiteral("UPDATE vlm_01m SET STATUS = ?, STATUS_UTENTE = ? WHERE OPERAZIONE = ?"),
                     {prima.left(1).toInt(), prima.mid(2) == QLatin1String("N") ? QVariant() : QVariant(prima.mid(2)), n});
        const EsitoBloccoCoge e = PRENDEblocco(*arc, n, QString::fromLatin1(c.utente),
                                               c.cedente ? std::optional<QString>(QString::fromLatin1(c.cedente))
                                                         : std::nullopt);
        EXPECT_EQ(e.preso, c.preso);
        EXPECT_EQ(stato(), QString::fromLatin1(c.dopo));
    }
    // Only the holder frees it, and then every row.
    arc->execute(QStringLiteral("UPDATE vlm_01m SET STATUS = 1, STATUS_UTENTE = 'VERDI' WHERE OPERAZIONE = ?"), {n});
    EXPECT_FALSE(LIBERAblocco(*arc, n, QStringLiteral("ROSSI")));
    EXPECT_EQ(stato(), "1:VERDI");
    EXPECT_TRUE(LIBERAblocco(*arc, n, QStringLiteral("VERDI")));
    // stato() reads row 1 alone, so this count over the whole table is what shows that the second
    // row was freed too and that the holder's name was wiped.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01m WHERE STATUS <> 0 OR STATUS_UTENTE <> ''"), 0);
}

TEST_F(Registrazioni, UnnumberedRowsAreNumberedAfterTheHighestInUse) {
    // The highest number in use is 2, so the two zeros become 3 and 4, in the order the rows were
    // inserted; 2 and 1 stay as they are.
    for (int numriga : {0, 2, 0, 1}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) "
                                    "VALUES (50, ?, 'O', 'S1', 'D', 1)"),
                     {numriga});
    }
    RIPARAnumeririga(*arc, 50);
    QStringList numeri;
    // Reading by rowid keeps the insertion order; by NUMRIGA the result would be 1, 2, 3, 4
    // whichever row had received which number.
    db::Recordset r = arc->openRecordset(QStringLiteral("SELECT NUMRIGA FROM vlm_01m ORDER BY rowid"));
    for (; !r.EOF_(); r.MoveNext())
        numeri << r["NUMRIGA"].str();
    EXPECT_EQ(numeri, QStringList({"3", "2", "4", "1"}));
}

TEST_F(Registrazioni, TheStoredEntryListsItsRowsAsTheWindowShowsThem) {
    // The elements of the braced list must have one and the same tuple type, so whole amounts are
    // written as doubles too: 0.0, not 0.
    for (const auto& [numriga, tipo, conto, importo, assegno, tipomoma] :
         {std::tuple{1, "C", "C1", 1234.5, "", ""}, std::tuple{2, "O", "S1", 0.5, "0099", ""},
          std::tuple{3, "O", "S2", 0.0, "", ""}, std::tuple{4, "O", "S3", 1234.0, "2", ""},
          std::tuple{5, "C", "C1", 5.0, "", "AC"}}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                    "NASSEGNO, TIPOMOMA) VALUES (60, ?, ?, ?, 'D', ?, ?, ?)"),
                     {numriga, tipo, conto, importo, assegno, tipomoma});
    }
    std::optional<MovimentoMemorizzato> m = LEGGEmovimento(*arc, 60);
    ASSERT_TRUE(m);
    // The first row's OPERMOMA (0: no stock operation) lists every row, one of no amount too;
    // the opening row is no part of the entry; cheque numbers first, in descending order of
    // their text, then the rows in their order.
    QStringList viste;
    for (const RigaLista& r : m->righe)
        viste << r[COL_NUMRIGA] + QLatin1Char(':') + r[COL_IMPORTO] + QLatin1Char(':') + r[COL_DESCRIZIONE];
    // Row 4 comes before row 2 because cheque numbers compare as text: "2" is greater than "0099",
    // though 99 is the greater number. Rows 1 and 3 have none and follow by number.
    EXPECT_EQ(viste, QStringList({"4:1234,00:Conto S3 --(S3)", "2:,50:Conto S1 --(S1)",
                                  "1:1234,50:Rossi Mario --(C1)", "3:,00:Conto S2 --(S2)"}));
    EXPECT_EQ(m->righeTotali, 4);
    // The opening row is left out of the four rows counted but not out of the last number: it
    // holds 5, so a row added to the entry must not take 5.
    EXPECT_EQ(m->ultimaRiga, 5);
    EXPECT_FALSE(m->collegato);
    EXPECT_FALSE(LEGGEmovimento(*arc, 61));
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO) VALUES (61, 1, 'AC', 'C', 'C1')"));
    // An entry made of an opening row alone does not exist for the window, even though its number
    // is in the journal.
    EXPECT_FALSE(esisteMovimento(*arc, 61));
}

TEST_F(Registrazioni, TheModifyCheckLooksAtEveryRowOfTheEntry) {
    const qint64 n = salva({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    // The two answers differ in weight: domanda means the user is to be asked before going on,
    // bloccante carries the text that stops the change.
    struct Caso {
        const char* nome;
        qint64 opermoma;
        const char* tipomovimento;
        qint64 exopermomaRiga2;
        bool domanda;
        bool bloccante;
    };
    const Caso casi[] = {
        {"a free entry", 0, "", 0, false, false},
        {"linked to a stock operation", 31, "", 0, true, false},
        {"linked but a payment", 31, "P", 0, false, false},
        {"a second row from a delivery note", 0, "", 15, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // This first update clears EXOPERMOMA on every row, so the mark of one case does not reach
        // the next; the second then sets it on row 2 alone.
        arc->execute(QStringLiteral("UPDATE vlm_01m SET OPERMOMA = ?, TIPOMOVIMENTO = ?, EXOPERMOMA = 0"),
                     {c.opermoma, QString::fromLatin1(c.tipomovimento)});
        arc->execute(QStringLiteral("UPDATE vlm_01m SET EXOPERMOMA = ? WHERE NUMRIGA = 2"), {c.exopermomaRiga2});
        // The entry is read again for each case, after the updates, so that the check does not
        // work on rows read before them.
        const EsitoModifica e = controlloModifica(*arc, *LEGGEmovimento(*arc, n));
        EXPECT_EQ(e.domanda, c.domanda);
        EXPECT_EQ(!e.bloccante.isEmpty(), c.bloccante);
    }
}

TEST_F(Registrazioni, AmountsAreWrittenAsTheListShowsThem) {
    // The list writes two decimals and no zero before the comma: 0.5 is ",50" and -0.5 is "-,50",
    // with the sign kept in front.
    const std::pair<const char*, const char*> casi[] = {{"1234.5", "1234,50"}, {"0.5", ",50"}, {"0", ",00"},
                                                        {"-0.5", "-,50"}, {"-12", "-12,00"}};
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(importoRiga(vb::Currency::parse(QString::fromLatin1(v))), atteso) << v;
    // The plain form is the opposite: the zero before the comma stays and closing zeros go, so
    // 25.5 is "25,5" and 100 has no decimals.
    const std::pair<const char*, const char*> semplici[] = {{"100", "100"}, {"25.5", "25,5"}, {"-25.5", "-25,5"},
                                                            {"0.05", "0,05"}, {"-0.5", "-0,5"}};
    for (const auto& [v, atteso] : semplici)
        EXPECT_EQ(importoSemplice(vb::Currency::parse(QString::fromLatin1(v))), atteso) << v;
}

// A customer's balance carried over from the previous year: two rows against the carry-over
// account, dated with the working date.
TEST_F(Registrazioni, ACarriedOverBalanceIsATwoRowEntryOnTheCarryOverAccount) {
    struct Caso {
        const char* importo;
        const char* righe;
        const char* cliente;
        const char* riporto;
    };
    // A negative amount is written as positive on swapped sides: -80 credits C1 and debits RIP.
    // The archive is not cleared between the cases, so the second adds to the first: C1 has 120,50
    // - 80,00 = 40,50 and RIP the reverse.
    const Caso casi[] = {
        {"120,50", "1 C C1 D 120,50|2 O RIP A 120,50", "120,50/0,00/120,50", "0,00/120,50/-120,50"},
        {"-80", "1 C C1 A 80,00|2 O RIP D 80,00", "120,50/80,00/40,50", "80,00/120,50/-40,50"},
    };
    ctx().CONTOriporto = QStringLiteral("RIP");
    qint64 numero = 41;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.importo);
        db::Transaction t(*arc);
        // AGGIUNGEcredito is called inside the caller's transaction, and the caller commits. The
        // amount's text has a decimal comma here and a point in the formatting test: parse reads
        // both.
        bookings::AGGIUNGEcredito(*arc, vb::Currency::parse(QString::fromLatin1(c.importo)), 900, QStringLiteral("C1"));
        t.commit();
        // Follows the counter by hand, from 41 to 42 and 43, because the call's result is not used
        // to find the entry.
        ++numero;
        EXPECT_EQ(righeDi(numero).join(QLatin1Char('|')), QString::fromLatin1(c.righe));
        EXPECT_EQ(saldi("vlm_cl", "C1"), QString::fromLatin1(c.cliente));
        // The carry-over sub-account did not exist: it was made for the entry.
        EXPECT_EQ(saldi("vlm_con", "RIP"), QString::fromLatin1(c.riporto));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = ? AND DATAINS = '2024-05-20' AND "
                        "DATADOC = '2024-05-20' AND OPERMOMA = 900 AND TIPOMOMA = 'VF' AND TIPORIGA = 'A'",
                        {numero}),
                  2);
        EXPECT_TRUE(archivioCoerente());
    }
    // Without a carry-over account there is no second side to post to: the user is told and the
    // call is refused.
    ctx().CONTOriporto.clear();
    db::Transaction t(*arc);
    dlg->expectMsgBox("Conto crediti e debiti da riporto (cambio anno) non definito", dialogs::vbOK);
    EXPECT_THROW(bookings::AGGIUNGEcredito(*arc, vb::Currency::fromInt(5), 901, QStringLiteral("C1")),
                 posting::PostingRefused);
}

} // namespace
