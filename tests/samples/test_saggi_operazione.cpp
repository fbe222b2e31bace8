// A sample-copy operation as a whole: its number and header, the issue of its rows to another
// teacher, and its deletion.
#include "fixture_saggi.h"
#include "support/altra_postazione.h"

#include "posting/annulla_operazione.h"

#include <chrono>
#include <thread>

namespace velmo::samples::test {
namespace {

using vb::Currency;

// Adds nothing to SaggiTest: the archive arc, the dialog script dlg and the snapshot base that the
// tests below use all come from there. A message box is queued on dlg before the call that raises
// it.
class OperazioneSaggiTest : public SaggiTest {};

// Opens an operation for a teacher with one school and compares the stored header field by field,
// then opens one for a teacher with two schools, where SCUOLA has to stay empty.
TEST_F(OperazioneSaggiTest, NuovaOperazioneNumerataConIDatiDellInsegnante) {
    // operaS stands at 3 in the fixture.
    const NuovaOperazione n = NUOVAoperazione(*arc, QStringLiteral("INS1"), QDate(2024, 9, 10), QStringLiteral("MARIO"));
    ASSERT_TRUE(n.creata);
    EXPECT_EQ(n.operazione, 4);
    EXPECT_EQ(n.operco, QStringLiteral("0"));
    // operaS holds the last number given out, not the next free one: it goes from 3 to 4 as
    // operation 4 is created.
    EXPECT_EQ(cifra(QStringLiteral("SELECT operaS FROM vlm_ditt")), euro("4"));
    // The header is looked up by number and TIPO together, because a sale may carry the same
    // OPERAZIONE.
    const db::Recordset t = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 4 AND TIPO = 'SS'"));
    ASSERT_FALSE(t.EOF_());
    // The values stand in the same order as the field names in the loop below, so a field added to
    // one list needs its partner at the same place in the other. The postcode is compared as text,
    // which keeps its leading zeros.
    const QStringList atteso{QStringLiteral("I"), QStringLiteral("INS1"), QStringLiteral("SS"), QStringLiteral("M"),
                             QStringLiteral("N"), QStringLiteral("MARIO"), QStringLiteral("Verdi Anna"),
                             QStringLiteral("Via Roma 1"), QStringLiteral("FIRENZE"), QStringLiteral("00100"),
                             QStringLiteral("055123"), QStringLiteral("a@b.it"), QStringLiteral("SC1")};
    QStringList letto;
    for (const char* f : {"TCLIFOR", "CLIFOR", "MENUPROV", "TRASPORTO", "TESTFATT", "UTENTE", "NOME", "VIA", "CITTA",
                          "CAP", "TELEFONO", "EMAIL", "SCUOLA"})
        letto << t[QLatin1String(f)].str();
    EXPECT_EQ(letto, atteso);
    EXPECT_EQ(t[QStringLiteral("DATA")].date(), QDate(2024, 9, 10));
    // A teacher with two schools: the school is chosen afterwards.
    const NuovaOperazione d = NUOVAoperazione(*arc, QStringLiteral("INS2"), QDate(2024, 9, 10), QStringLiteral("MARIO"));
    ASSERT_TRUE(d.creata);
    // A null SCUOLA and an empty one both pass here, since either becomes an empty string.
    EXPECT_TRUE(arc->scalar(QStringLiteral("SELECT SCUOLA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'"), {d.operazione})
                    .toString()
                    .isEmpty());
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// A number counts as used only within its own TIPO. With operaS at 3 the first call meets the 'SS'
// header 4 and is refused; the second gets 5, although a 'VF' header 5 exists.
TEST_F(OperazioneSaggiTest, NumeroGiaUsatoNonApreNulla) {
    // The counter is behind the archive: number 4 is a sample-copy operation already; a sale 5 is not.
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR) "
                                "VALUES (4, 'SS', 'SS', 'INS3', 'I'), (5, 'VF', 'VB', 'CL-GE', 'C')"));
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOK);
    const NuovaOperazione n = NUOVAoperazione(*arc, QStringLiteral("INS1"), QDate(2024, 9, 10), QStringLiteral("MARIO"));
    EXPECT_FALSE(n.creata);
    // The header that already held number 4 must still belong to INS3: the refused call may not
    // overwrite it with INS1.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = 4 AND TIPO = 'SS'")).toString(),
              QStringLiteral("INS3"));
    // The number stays taken: the next operation is 5, beside the sale of that number.
    const NuovaOperazione m = NUOVAoperazione(*arc, QStringLiteral("INS1"), QDate(2024, 9, 10), QStringLiteral("MARIO"));
    ASSERT_TRUE(m.creata);
    EXPECT_EQ(m.operazione, 5);
}

// Writes one row of each kind (delivery, gift, booking with supplier order, note), copies the
// operation to INS2 and checks that the stock counters move a second time while the teacher's
// progressives count the copy alone.
TEST_F(OperazioneSaggiTest, CopiaAdAltroInsegnanteMuoveIContatoriEPrendeIlNuovoInsegnante) {
    // The extra description gives the LIB1 row a linked row of quantity 1 under the same article
    // code. The copy has to carry it along, and it must not replace the 2 expected further down as
    // the new teacher's last quantity.
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Guida' WHERE CODICE = 'LIB1'"));
    const OperazioneSaggi o = nuova();
    posting::RigaBanco scontata = riga(QStringLiteral("LIB1"), QStringLiteral("2"));
    // With the 10 % discount the price of 10 becomes 9 net, so the last price recorded for INS2
    // shows whether the gross or the net figure was kept.
    scontata.sconto1 = vb::Currency::fromInt(10);
    ASSERT_TRUE(scrivi(o, scontata, QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB2")), QStringLiteral("F6"), QStringLiteral("SO")).scritta);
    ASSERT_TRUE(
        scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("2")), QStringLiteral("F5"), QStringLiteral("SP"), euro("2")).scritta);
    posting::RigaBanco nota;
    nota.txtdes = QStringLiteral("Nota");
    ASSERT_TRUE(scrivi(o, nota, QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    // Taken before the copy, so that both operations can be compared with the same list
    // afterwards.
    const QStringList originali = righe(o.operazione);
    const Currency totaleOriginale = testa(o.operazione, "TOTALEL");

    const NuovaOperazione c =
        COPIAoperazione(*arc, o.operazione, QStringLiteral("INS2"), QStringLiteral("SC2"), QDate(2024, 9, 11), QStringLiteral("MARIO"));
    ASSERT_TRUE(c.creata);
    EXPECT_EQ(c.operazione, o.operazione + 1);
    // Row numbers start again from 1 in each operation and linked rows name their parent by that
    // number, so a true copy gives exactly the same strings.
    EXPECT_EQ(righe(c.operazione), originali);
    EXPECT_EQ(righe(o.operazione), originali);
    // In SQL a null operand makes the whole concatenation null, so this also fails if the number,
    // school or name was left unset.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT CLIFOR || ' ' || SCUOLA || ' ' || NOME FROM vlm_01t WHERE OPERAZIONE = ? "
                                         "AND TIPO = 'SS'"),
                          {c.operazione})
                  .toString(),
              QStringLiteral("INS2 SC2 Bianchi Luca"));
    // The rows carry the teacher as well as the header does, so the copy has to replace INS1 in
    // both places.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS' AND "
                                         "(CLIFOR <> 'INS2' OR TCLIFOR <> 'I')"),
                          {c.operazione})
                  .toInt(),
              0);
    // Only the value is compared: the LIB1 row brings 2 x 9 = 18 to each operation, and the gift
    // adds 0.
    EXPECT_EQ(testa(c.operazione, "TOTALEL"), totaleOriginale);
    // Both issues took their copies out of the store.
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("1"));
    // Each issue counts 2 copies under SAGGI, so 2 + 2 = 4. The linked description row would have
    // made it more if it moved stock.
    EXPECT_EQ(deposito(QStringLiteral("LIB1"), "SAGGI"), euro("4"));
    EXPECT_EQ(deposito(QStringLiteral("LIB2"), "OMAGGIO"), euro("2"));
    EXPECT_EQ(deposito(QStringLiteral("LIB2"), "PRENOTATO"), euro("4"));
    // The booking was written with a supplier order of 2, and copying it orders another 2.
    EXPECT_EQ(ordinato(QStringLiteral("LIB2")), euro("4"));
    // The progressives belong to the teacher, so INS2 has the 2 copies of the second issue and not
    // the 4 that left the store.
    EXPECT_EQ(progressivo(QStringLiteral("INS2"), QStringLiteral("LIB1"), "TOTACVE"), euro("2"));
    // The gift alone counts here; the two booked copies of LIB2 go to TOTPREN.
    EXPECT_EQ(progressivo(QStringLiteral("INS2"), QStringLiteral("LIB2"), "TOTACVE"), euro("1"));
    EXPECT_EQ(progressivo(QStringLiteral("INS2"), QStringLiteral("LIB2"), "TOTPREN"), euro("2"));
    // The new teacher's last price is the copied row's price before its discount, without a
    // gross price, its quantity, first discount and the working date.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT CAST(UPREZZO AS TEXT) || '|' || CAST(PREZZOLORDO AS TEXT) || '|' || "
                                         "CAST(UQUA AS TEXT) || '|' || CAST(ULTIMOSCONTO AS TEXT) || '|' || UDATA "
                                         "FROM vlm_pc WHERE CODCLIFOR = 'INS2' AND CODARTIC = 'LIB1' AND CLIFOR = 'I'"))
                  .toString(),
              QStringLiteral("10.0|0.0|2.0|10.0|2024-09-11"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// The target number is occupied by a header with no rows, so a row found there afterwards could
// only come from the refused copy.
TEST_F(OperazioneSaggiTest, CopiaSuUnNumeroGiaUsatoNonScriveNulla) {
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    // The copy would take the number after the source operation, which is why that one is
    // occupied.
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR) VALUES (?, 'SS', 'SS', 'INS3', 'I')"),
                 {o.operazione + 1});
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOK);
    const NuovaOperazione c =
        COPIAoperazione(*arc, o.operazione, QStringLiteral("INS2"), QStringLiteral("SC2"), QDate(2024, 9, 11), QStringLiteral("MARIO"));
    EXPECT_FALSE(c.creata);
    EXPECT_TRUE(righe(o.operazione + 1).isEmpty());
    // Still the 2 copies of the source. A copy that posted its rows before noticing the clash
    // would leave 4.
    EXPECT_EQ(deposito(QStringLiteral("LIB1"), "SAGGI"), euro("2"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// The copy to another teacher and the school chosen while another workstation holds the
// archive past the wait: told in Italian, nothing of either written and no number taken; a short
// hold is waited out and the copy made whole.
TEST_F(OperazioneSaggiTest, CopiaEScuolaConLArchivioOccupatoAspettanoONonScrivonoNulla) {
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    const QStringList originali = righe(o.operazione);
    // Kept to show that a refusal for a busy archive gives no number away, unlike the refusal for
    // a number already used, which does move the counter.
    const Currency contatore = cifra(QStringLiteral("SELECT operaS FROM vlm_ditt"));
    // Keeps each wait for the lock short, so the two refusals below do not hold up the run.
    arc->setBusyTimeout(50);
    // Opens a second connection on the same archive file, which holds it until rollback is called.
    // It is used twice, once for each half of the test.
    auto altraPostazione = [&] {
        db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(arc->hostPath());
        return altra;
    };
    // The lock is released further down by this same thread, so it cannot go away while the copy
    // or the school change is waiting: both must run out of time.
    db::DatabasePtr altra = altraPostazione();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Scarico non eseguito (L'archivio è occupato da un'altra postazione: "
                                     "riprovare fra qualche istante.)."),
                      dialogs::vbOK);
    EXPECT_FALSE(COPIAoperazione(*arc, o.operazione, QStringLiteral("INS2"), QStringLiteral("SC2"), QDate(2024, 9, 11),
                                 QStringLiteral("MARIO"))
                     .creata);
    // The school change shows the bare reason, whereas the copy puts the same text in brackets
    // after its own "Scarico non eseguito".
    dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                      dialogs::vbOK);
    EXPECT_FALSE(SALVAscuola(*arc, o.operazione, QStringLiteral("SS"), QStringLiteral("SC2")));
    // Asked while the archive is still held, so both messages are known to come from the two
    // blocked calls.
    dlg->expectAllAnswered();
    altra->rollback();
    // The reads come after the rollback, when the other workstation no longer holds the archive.
    EXPECT_EQ(cifra(QStringLiteral("SELECT operaS FROM vlm_ditt")), contatore);
    EXPECT_TRUE(righe(o.operazione + 1).isEmpty());
    // The school is still SC1, the one the operation was opened with, and not the SC2 of the
    // refused change.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT IFNULL(SCUOLA, '') FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'"),
                          {o.operazione})
                  .toString(),
              QStringLiteral("SC1"));
    EXPECT_EQ(deposito(QStringLiteral("LIB1"), "SAGGI"), euro("2"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

    // The second hold is a passing one: it ends while the copy is still waiting.
    altra = altraPostazione();
    // The main thread is blocked inside the copy, so another thread has to release the lock. Its
    // 300 ms are longer than the 50 ms set on arc, so the copy has to outlast a single such wait.
    // The main thread leaves altra alone until the join.
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    const NuovaOperazione c =
        COPIAoperazione(*arc, o.operazione, QStringLiteral("INS2"), QStringLiteral("SC2"), QDate(2024, 9, 11), QStringLiteral("MARIO"));
    // Joined before the first ASSERT: a failed one returns at once, and destroying a thread that
    // is still joinable ends the whole program.
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    ASSERT_TRUE(c.creata);
    // The same number the blocked copy would have had, since that one took none.
    EXPECT_EQ(c.operazione, o.operazione + 1);
    EXPECT_EQ(righe(c.operazione), originali);
    // 2 from the source and 2 from this copy; rows posted by the earlier attempt as well would
    // give 6.
    EXPECT_EQ(deposito(QStringLiteral("LIB1"), "SAGGI"), euro("4"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// Deletes an operation holding a delivery with a linked description row, a booking with supplier
// order and a gift already taken back, and expects stock, orders and progressives to return to
// where they started.
TEST_F(OperazioneSaggiTest, EliminareUnOperazioneStornaLeSueRighe) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Guida' WHERE CODICE = 'LIB1'"));
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    ASSERT_TRUE(
        scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("2")), QStringLiteral("F5"), QStringLiteral("SP"), euro("2")).scritta);
    const posting::EsitoRiga dono = scrivi(o, riga(QStringLiteral("LIB2")), QStringLiteral("F6"), QStringLiteral("SO"));
    ASSERT_TRUE(dono.scritta);
    // Taking the gift back leaves its row in place with quantity 0. The deletion therefore meets a
    // row whose copy has already been returned and must not return it again.
    ASSERT_TRUE(STORNAriga(*arc, o, dono.numrig, totali).eseguito);
    posting::OperazioneDaEliminare e;
    e.programma = QStringLiteral("SAGGI");
    e.operazione = o.operazione;
    e.tipo = QStringLiteral("SS");
    // Two confirmations are asked, in this order, and both need a yes before anything is deleted.
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'operazione di scarico saggi? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione dell'operazione di scarico saggi e dei relativi movimenti ? "),
                      dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(*arc, e, true));
    // The count covers the zeroed gift row and the linked description row too: no row of the
    // operation may remain.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS'"), {o.operazione}).toInt(),
              0);
    // 5 in stock, less 2 delivered, plus 2 returned by the deletion.
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("5"));
    // The gift took one of 3 and its reversal gave it back; the booking never lowered the stock. A
    // second return of the gift would show 4.
    EXPECT_EQ(giacenza(QStringLiteral("LIB2")), euro("3"));
    for (const char* campo : {"SAGGI", "PRENOTATO", "OMAGGIO"})
        EXPECT_EQ(deposito(QStringLiteral("LIB2"), campo), Currency()) << campo;
    // The supplier order of 2 made with the F5 row goes away with the booking.
    EXPECT_EQ(ordinato(QStringLiteral("LIB2")), Currency());
    EXPECT_EQ(progressivo(QStringLiteral("INS1"), QStringLiteral("LIB1"), "TOTACVE"), Currency());
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

} // namespace
} // namespace velmo::samples::test
