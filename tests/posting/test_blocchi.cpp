// Record locks between workstations: the test-and-set, the takeover question, the release by
// the holder on every way out, and the accounting rows a purchase clears when it is opened.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/blocchi.h"
#include "posting/saldi.h"
#include "support/altra_postazione.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;

namespace {

// Tests the lock a header carries in STATUS and STATUS_UTENTE, at three levels: PROVAblocco takes
// it or reports the holder, RECORDlibero adds the question to the user, and BloccoOperazione ties
// it to the life of a window. The tests force a state or take a lock, then read the stored header
// back through a fresh recordset instead of relying on the window's own. Locks and delayed
// releases are also followed through vlm_blocchi and rilasciInSospeso. A second fixture books
// accounting rows with their balances and checks which of them ELIMINAmovimentiresidui removes.
const QString kDomanda = QStringLiteral("Attenzione record impegnato dal terminale ");

// testata stays on operation 50 throughout; 51 serves the tests that need a second header to move
// to.
class Blocchi : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        for (int n : {50, 51})
            db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV) VALUES (?, 'VF', 'VB')"), {n});
        testata = apri(50);
    }
    db::Recordset apri(int n, const QString& tabella = QStringLiteral("vlm_01t")) {
        return db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(tabella), {n});
    }
    // Writes the state directly, bypassing the lock functions, and then requeries testata so that
    // the window starts from what is stored.
    void imposta(int n, bool stato, const QVariant& titolare) {
        db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS = ?, STATUS_UTENTE = ? WHERE OPERAZIONE = ?"),
                     {stato, titolare, n});
        testata.Requery();
    }
    // "True:MARIO", "False:" or "True:<null>".
    QString blocco(int n = 50) {
        // Opens its own recordset, so the answer does not depend on whether testata has been
        // refreshed.
        db::Recordset rs = apri(n);
        const db::FieldValue u = rs[QStringLiteral("STATUS_UTENTE")];
        return (rs[QStringLiteral("STATUS")].toBool() ? QStringLiteral("True:") : QStringLiteral("False:")) +
               (u.isNull() ? QStringLiteral("<null>") : u.str());
    }
    db::Recordset testata;
};

TEST_F(Blocchi, OpeningAnOperationTestsAndTakesTheLock) {
    // Each case forces its state on the same header. A null holder and an empty one differ: with
    // STATUS set, null is taken without a question, while empty text still asks.
    const struct {
        bool stato;
        QVariant titolare;
        int risposta; // 0: no question expected
        bool atteso;
        const char* dopo;
    } casi[] = {
        {false, QString(QLatin1String("")), 0, true, "True:MARIO"},
        {false, QStringLiteral("ROSSI"), 0, true, "True:MARIO"},       // a released header
        {true, QStringLiteral("MARIO"), 0, true, "True:MARIO"},        // the same user, also from another machine
        {true, QVariant(), 0, true, "True:MARIO"},                     // held by nobody
        {true, QString(QLatin1String("")), dialogs::vbNo, false, "True:"}, // asked, with nothing between the parts
        {true, QStringLiteral("ROSSI"), dialogs::vbNo, false, "True:ROSSI"},
        {true, QStringLiteral("ROSSI"), dialogs::vbYes, true, "True:MARIO"}, // taken over
        {true, QStringLiteral("mario"), dialogs::vbNo, false, "True:mario"}, // codes differ in case
    };
    for (const auto& c : casi) {
        imposta(50, c.stato, c.titolare);
        // vbYes and vbNo are both nonzero, so 0 is free to mean that no question may appear.
        if (c.risposta) {
            // For ROSSI the full text is "Attenzione record impegnato dal terminale ROSSI,
            // CONTINUARE COMUNQUE ? "; for an empty holder the comma follows the blank directly.
            const QString chi = c.titolare.isNull() ? QString() : c.titolare.toString();
            dlg->expectMsgBox(kDomanda + chi + QStringLiteral(", CONTINUARE COMUNQUE ? "), c.risposta);
        }
        EXPECT_EQ(RECORDlibero(QStringLiteral("MARIO"), testata), c.atteso) << c.dopo;
        dlg->expectAllAnswered();
        EXPECT_EQ(blocco(), QString::fromLatin1(c.dopo));
        // The window's recordset shows the header as it now is.
        EXPECT_EQ(testata[QStringLiteral("STATUS_UTENTE")].str(), QString::fromLatin1(c.dopo).section(u':', 1));
        if (c.risposta) {
            const velmo::testing::DialogCall* q = dlg->lastCall();
            ASSERT_TRUE(q);
            // The second button is No, so pressing Enter without reading does not take the lock
            // from a colleague.
            EXPECT_EQ(q->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
        }
    }
}

TEST_F(Blocchi, TwoConnectionsRacingForTheSameLockNeverBothGetIt) {
    // Headers 100 to 139 give forty separate chances for the two connections to collide.
    constexpr int kTestate = 40;
    for (int n = 100; n < 100 + kTestate; ++n)
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO) VALUES (?, 'VF')"), {n});
    // Two workstations: two connections to the same archive, each in its own thread.
    db::DatabasePtr a = db::Database::open(db().hostPath());
    db::DatabasePtr b = db::Database::open(db().hostPath());
    std::atomic<int> presiA{0}, presiB{0}, errori{0};
    // Both threads wait here until the other has arrived, so neither gets through the headers
    // before the other starts.
    std::latch via(2);
    auto postazione = [&](db::DatabasePtr conn, const QString& utente, std::atomic<int>& presi) {
        via.arrive_and_wait();
        for (int n = 100; n < 100 + kTestate; ++n) {
            try {
                // No holder is named for a takeover, so the thread that comes second is told the
                // header is not taken.
                if (PROVAblocco(*conn, {QStringLiteral("vlm_01t"), n, QStringLiteral("VF")}, utente).preso)
                    ++presi;
            } catch (...) {
                // An exception leaving a thread function would end the whole test program, so it
                // is counted and checked after the join.
                ++errori;
            }
        }
    };
    // std::thread copies its arguments; std::ref makes the thread count into presiA itself.
    std::thread ta(postazione, a, QStringLiteral("ROSSI"), std::ref(presiA));
    std::thread tb(postazione, b, QStringLiteral("BIANCHI"), std::ref(presiB));
    ta.join();
    tb.join();
    EXPECT_EQ(errori.load(), 0);
    // A header granted twice would push the sum above 40, and one granted to nobody would leave it
    // below.
    EXPECT_EQ(presiA + presiB, kTestate);
    // Every header is held by the one workstation that got it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE >= 100 AND STATUS <> 0 "
                                         "AND STATUS_UTENTE = 'ROSSI'"))
                  .toInt(),
              presiA.load());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE >= 100 AND STATUS <> 0 "
                                         "AND STATUS_UTENTE = 'BIANCHI'"))
                  .toInt(),
              presiB.load());
}

TEST_F(Blocchi, ATakeoverIsOnlyFromTheHolderTheUserWasAskedAbout) {
    imposta(50, true, QStringLiteral("BIANCHI"));
    // The table name is in upper case with a trailing blank, and must still be accepted as
    // vlm_01t.
    const TestataBloccabile t{QStringLiteral("VLM_01T "), 50, QStringLiteral("VF")};
    // The last argument is the holder the user agreed to displace. The user said yes to ROSSI, but
    // BIANCHI holds the header by now, so the take is refused.
    EXPECT_FALSE(PROVAblocco(db(), t, QStringLiteral("MARIO"), QStringLiteral("ROSSI")).preso);
    // Without a named holder a held lock is refused too, and the result carries the name needed to
    // ask the question.
    EXPECT_EQ(PROVAblocco(db(), t, QStringLiteral("MARIO")).titolare, QStringLiteral("BIANCHI"));
    EXPECT_TRUE(PROVAblocco(db(), t, QStringLiteral("MARIO"), QStringLiteral("BIANCHI")).preso);
    EXPECT_EQ(blocco(), "True:MARIO");
    // A table the lock does not accept, and below a header that does not exist, raise an error
    // instead of reading as a lock held by someone else.
    EXPECT_THROW(PROVAblocco(db(), {QStringLiteral("vlm_cl"), 50, QStringLiteral("VF")}, QStringLiteral("MARIO")),
                 JetError);
    EXPECT_THROW(PROVAblocco(db(), {QStringLiteral("vlm_01t"), 999, QStringLiteral("VF")}, QStringLiteral("MARIO")),
                 JetError);
}

TEST_F(Blocchi, TheReleaseFreesOnlyALockTheUserHolds) {
    // BLOCCArecord takes the lock without asking, even from another user, as ROSSI's call further
    // down shows.
    BLOCCArecord(QStringLiteral("MARIO"), testata);
    EXPECT_EQ(blocco(), "True:MARIO");
    // Either missing piece makes the release do nothing: first the flag is false, then the
    // recordset is null.
    SBLOCCAoperazione(false, &testata, QStringLiteral("vlm_01t"), QStringLiteral("MARIO")); // no operation open
    SBLOCCAoperazione(true, nullptr, QStringLiteral("vlm_01t"), QStringLiteral("MARIO"));   // no recordset
    EXPECT_EQ(blocco(), "True:MARIO");
    SBLOCCAoperazione(true, &testata, QStringLiteral("vlm_01t"), QStringLiteral("MARIO"));
    EXPECT_EQ(blocco(), "False:");
    // The recordset passed in must follow the release, not just the stored header.
    EXPECT_FALSE(testata[QStringLiteral("STATUS")].toBool());

    // ROSSI took it over: MARIO leaving his window does not free it under ROSSI.
    BLOCCArecord(QStringLiteral("MARIO"), testata);
    BLOCCArecord(QStringLiteral("ROSSI"), testata);
    SBLOCCAoperazione(true, &testata, QStringLiteral("vlm_01t"), QStringLiteral("MARIO"));
    EXPECT_EQ(blocco(), "True:ROSSI");
    SBLOCCAoperazione(true, &testata, QStringLiteral("vlm_01t"), QStringLiteral("ROSSI"));
    EXPECT_EQ(blocco(), "False:");
}

TEST_F(Blocchi, AWindowsLockIsReleasedOnEveryWayOut) {
    db::Recordset altra = apri(51);
    {
        // The inner block exists for its closing brace, where the destructor of b has to release
        // whatever it still holds.
        BloccoOperazione b;
        ASSERT_TRUE(b.prende(QStringLiteral("MARIO"), testata, QStringLiteral("vlm_01t")));
        EXPECT_EQ(blocco(50), "True:MARIO");
        // Opening another operation lets the first go.
        ASSERT_TRUE(b.prende(QStringLiteral("MARIO"), altra, QStringLiteral("vlm_01t")));
        EXPECT_EQ(blocco(50), "False:");
        EXPECT_EQ(blocco(51), "True:MARIO");
        // Esc or a new operation.
        EXPECT_TRUE(b.rilascia());
        EXPECT_FALSE(b.attivo());
        EXPECT_EQ(blocco(51), "False:");
        // The same object serves again after rilascia, and this lock is left on purpose for the
        // destructor.
        b.tiene(QStringLiteral("MARIO"), testata, QStringLiteral("vlm_01t"));
        EXPECT_EQ(blocco(50), "True:MARIO");
    } // closing the window
    EXPECT_EQ(blocco(50), "False:");

    // Closing the program releases what the open windows hold.
    BloccoOperazione w1, w2;
    ASSERT_TRUE(w1.prende(QStringLiteral("MARIO"), testata, QStringLiteral("vlm_01t")));
    ASSERT_TRUE(w2.prende(QStringLiteral("MARIO"), altra, QStringLiteral("vlm_01t")));
    // Takes no arguments, so it has to find the locks of w1 and w2 by itself. Both objects are
    // still alive and are destroyed later with their locks already gone.
    SBLOCCAtutti();
    EXPECT_EQ(blocco(50), "False:");
    EXPECT_EQ(blocco(51), "False:");

    // A refused opening holds nothing.
    imposta(50, true, QStringLiteral("ROSSI"));
    BloccoOperazione w3;
    // The expected text stops after the holder's name; the complete wording is checked in the test
    // of the single cases.
    dlg->expectMsgBox(kDomanda + QStringLiteral("ROSSI"), dialogs::vbNo);
    EXPECT_FALSE(w3.prende(QStringLiteral("MARIO"), testata, QStringLiteral("vlm_01t")));
    // An object that believed it held the lock would try to release a header that belongs to
    // ROSSI.
    EXPECT_FALSE(w3.attivo());
}

// A release the archive keeps busy past its retries is not given up, and needs no sign-in: it is
// kept, without a word to the user, and done when the program closes (or at this workstation's
// next take or release); a header the user takes again meanwhile stays his.
TEST_F(Blocchi, AReleaseTheBusyArchiveHoldsBackIsDoneLater) {
    const TestataBloccabile t50{QStringLiteral("vlm_01t"), 50, QStringLiteral("VF")};
    const QString mario = QStringLiteral("MARIO");
    // A short wait makes the refused releases below fail quickly, while the other connection is
    // still writing.
    db().setBusyTimeout(50);
    auto registrato = [&] {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi WHERE OPERAZIONE = 50")).toInt();
    };

    ASSERT_TRUE(PROVAblocco(db(), t50, mario).preso);
    // Holds the archive for writing until its rollback, so the release that follows cannot reach
    // the header.
    db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(db().hostPath());
    EXPECT_FALSE(LIBERAblocco(db(), t50, mario));
    altra->rollback();
    // The failed release left the header as it was, and its one entry now waits in the list of
    // pending releases.
    EXPECT_EQ(blocco(), "True:MARIO");
    EXPECT_EQ(rilasciInSospeso(db()), 1);
    // No BloccoOperazione exists in this test, so what gets freed here comes from the kept
    // release.
    SBLOCCAtutti();
    EXPECT_EQ(blocco(), "False:");
    EXPECT_EQ(registrato(), 0);
    EXPECT_EQ(rilasciInSospeso(db()), 0);

    // Taken again while the kept release is still refused: the later closing leaves it his.
    ASSERT_TRUE(PROVAblocco(db(), t50, mario).preso);
    altra = velmo::testing::altraPostazioneScrive(db().hostPath());
    EXPECT_FALSE(LIBERAblocco(db(), t50, mario));
    // The archive is let go after 150 ms, longer than one wait of 50 ms, so the take below has to
    // keep trying.
    std::thread via([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        altra->rollback();
    });
    // The header still shows MARIO, so he gets it without naming a holder. This take must also
    // cancel the release kept from before, or the next SBLOCCAtutti would free a header he is
    // working on.
    EXPECT_TRUE(PROVAblocco(db(), t50, mario).preso);
    via.join();
    SBLOCCAtutti();
    EXPECT_EQ(blocco(), "True:MARIO");
    EXPECT_EQ(registrato(), 1);
    EXPECT_EQ(rilasciInSospeso(db()), 0);
    // With the archive no longer busy, an ordinary release succeeds at once.
    EXPECT_TRUE(LIBERAblocco(db(), t50, mario));
    dlg->expectAllAnswered(); // the user was never told
}

TEST_F(Blocchi, TheOtherHeaderTablesCarryTheLockToo) {
    // The table name goes to RECORDlibero as its third argument here, while the vlm_01t cases
    // leave it out. Operation 7 can be used twice because each table has its own header.
    for (const char* t : {"vlm_01tb", "vlm_pr"}) {
        const QString tab = QString::fromLatin1(t);
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, STATUS, STATUS_UTENTE) VALUES (7, 'VF', 1, 'ROSSI')").arg(tab));
        db::Recordset rs = apri(7, tab);
        dlg->expectMsgBox(kDomanda + QStringLiteral("ROSSI"), dialogs::vbYes);
        EXPECT_TRUE(RECORDlibero(QStringLiteral("MARIO"), rs, tab));
        EXPECT_EQ(rs[QStringLiteral("STATUS_UTENTE")].str(), QStringLiteral("MARIO")) << t;
    }
}

class MovimentiResidui : public velmo::testing::ArchivioPosting {
protected:
    // Writes one accounting row; operMoma is 0 for a row not linked to an operation.
    void riga(int operazione, int numriga, const char* tc, const char* conto, const char* sez, const char* importo,
              int operMoma, const char* documento = "F12") {
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DOCUMENTO, DAMAGAZZ) VALUES (?, ?, ?, 'AM', ?, ?, ?, ?, ?, 1)"),
                     {operazione, numriga, operMoma, QLatin1String(tc), QLatin1String(conto), QLatin1String(sez),
                      eur(importo).toVariant(), QLatin1String(documento)});
        // Posts the same amount to the account's balance. Without this the rows and balances would
        // disagree before the deletion is even tried, and saldiCoerenti could prove nothing.
        movimentaSaldo(db(), QLatin1String(tc), QLatin1String(conto), eur(importo), QLatin1String(sez), +1);
    }
    // Books a balanced entry: the total on side A against two amounts on side D, as in 122 = 100 +
    // 22. The supplier appears in row 1 alone, so rows 2 and 3 can be tied to him just through the
    // operation number.
    void registrazione(int operazione, const char* fornitore, const char* totale, const char* imponibile,
                       const char* iva, int operMoma = 0) {
        riga(operazione, 1, "F", fornitore, "A", totale, operMoma);
        riga(operazione, 2, "O", "0401", "D", imponibile, operMoma);
        riga(operazione, 3, "O", "0302", "D", iva, operMoma);
    }
};

TEST_F(MovimentiResidui, OnlyTheRowsLeftOfThatSuppliersInvoiceGoWithTheirBalances) {
    fornitore(QStringLiteral("FORN2"));
    // The three entries share document F12 and differ in one point each: 501 has another supplier
    // and 502 has operMoma 7. That leaves 500 as the entry to delete.
    registrazione(500, "FORN1", "122", "100", "22");
    registrazione(501, "FORN2", "61", "50", "11");    // another supplier's invoice with the same number
    registrazione(502, "FORN1", "12.2", "10", "2.2", 7); // linked to its operation
    // An empty document number must match nothing and delete nothing.
    EXPECT_EQ(ELIMINAmovimentiresidui(QString(), QStringLiteral("AM"), QStringLiteral("FORN1")), 0);
    // The count covers the whole entry 500, including the two rows whose account is not FORN1.
    EXPECT_EQ(ELIMINAmovimentiresidui(QStringLiteral("F12"), QStringLiteral("AM"), QStringLiteral("FORN1")), 3);
    EXPECT_EQ(righeContabili(),
              (QStringList{"501/1 F FORN2 A 61", "501/2 O 0401 D 50", "501/3 O 0302 D 11", "502/1 F FORN1 A 12,2",
                           "502/2 O 0401 D 10", "502/3 O 0302 D 2,2"}));
    EXPECT_TRUE(saldiCoerenti());
    // FORN1 was credited 122 + 12.2 = 134.2; taking back the 122 of operation 500 leaves the 12.2
    // of operation 502.
    EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).avere, eur("12.2"));
}

} // namespace
