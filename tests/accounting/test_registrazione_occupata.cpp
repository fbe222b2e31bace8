// A journal entry saved while another workstation holds the archive in its own write: a short
// hold is waited out and the entry is posted; a hold that lasts ends in the Italian message,
// with nothing written and no engine number shown.
#include "registrazioni_prova.h"
#include "support/altra_postazione.h"

#include "platform/context.h"
#include "posting/tipi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace velmo;
using namespace velmo::accounting;

namespace {

class RegistrazioneOccupata : public test::RegistrazioniTest {
protected:
    // The other workstation: its own connection, in the middle of a write.
    db::DatabasePtr altraPostazione() {
        db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(drives.host(ctx().PERCORSOazienda + QStringLiteral("\\VelmomaxARC.mdb")));
        return altra;
    }
    Salvataggio incasso() {
        Salvataggio s;
        s.righe = {riga("Cliente", "C1", "A", "10,00"), riga("Sottoconto", "S1", "D", "10,00")};
        return s;
    }
    int righe() { return arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(); }
};

TEST_F(RegistrazioneOccupata, AHoldThatLastsIsToldInItalianAndWritesNothing) {
    arc->setBusyTimeout(50);
    db::DatabasePtr altra = altraPostazione();
    dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                      dialogs::vbOK);
    EXPECT_THROW(SALVAregistrazione(*arc, incasso()), posting::PostingRefused);
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(righe(), 0);
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT operCO FROM vlm_ditt")).toInt(), 41);
    EXPECT_EQ(saldi(QStringLiteral("vlm_cl"), QStringLiteral("C1")), QStringLiteral("0,00/0,00/0,00"));
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(RegistrazioneOccupata, AShortHoldIsWaitedOutAndTheEntryPosted) {
    arc->setBusyTimeout(50);
    db::DatabasePtr altra = altraPostazione();
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    qint64 n = 0;
    EXPECT_NO_THROW(n = SALVAregistrazione(*arc, incasso()));
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    EXPECT_EQ(n, 42);
    EXPECT_EQ(righeDi(n), (QStringList{QStringLiteral("1 C C1 A 10,00"), QStringLiteral("2 O S1 D 10,00")}));
    EXPECT_EQ(saldi(QStringLiteral("vlm_cl"), QStringLiteral("C1")), QStringLiteral("0,00/10,00/-10,00"));
    EXPECT_TRUE(archivioCoerente());
}

// The entry's lock taken and let go while another workstation holds the archive: a hold that
// lasts leaves the entry as it was (taking it is told and refused, letting it go keeps it with its
// user for the next sign-in, unheard), and the row numbers' repair writes nothing; a short hold is
// waited out by all three.
TEST_F(RegistrazioneOccupata, TheEntrysLockAndRowNumbersWaitOrWriteNothing) {
    const qint64 n = SALVAregistrazione(*arc, incasso());
    arc->execute(QStringLiteral("UPDATE vlm_01m SET NUMRIGA = 0 WHERE OPERAZIONE = ? AND NUMRIGA = 2"), {n});
    auto stato = [&] {
        return arc->scalar(QStringLiteral("SELECT GROUP_CONCAT(NUMRIGA || ':' || CASE WHEN STATUS <> 0 THEN "
                                          "STATUS_UTENTE ELSE 'libera' END, ' ') FROM (SELECT * FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY rowid)"),
                           {n})
                   .toString() +
               QStringLiteral(" / ") +
               arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toString();
    };
    const QString libera = stato();
    EXPECT_EQ(libera, QStringLiteral("1:libera 0:libera / 0"));
    arc->setBusyTimeout(50);

    {
        db::DatabasePtr altra = altraPostazione();
        dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                          dialogs::vbOK);
        EXPECT_THROW(PRENDEblocco(*arc, n, QStringLiteral("ROSSI")), posting::PostingRefused);
        dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                          dialogs::vbOK);
        EXPECT_THROW(RIPARAnumeririga(*arc, n), posting::PostingRefused);
        dlg->expectAllAnswered();
        altra->rollback();
    }
    EXPECT_EQ(stato(), libera);

    auto breve = [&](auto&& passo) {
        db::DatabasePtr altra = altraPostazione();
        std::thread via([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            altra->rollback();
        });
        passo();
        via.join();
    };
    breve([&] { EXPECT_TRUE(PRENDEblocco(*arc, n, QStringLiteral("ROSSI")).preso); });
    breve([&] { RIPARAnumeririga(*arc, n); });
    dlg->expectAllAnswered(); // no message: the staff never knew
    const QString tenuta = stato();
    EXPECT_EQ(tenuta, QStringLiteral("1:libera 2:ROSSI / 1"));

    {
        db::DatabasePtr altra = altraPostazione();
        EXPECT_FALSE(LIBERAblocco(*arc, n, QStringLiteral("ROSSI")));
        dlg->expectAllAnswered();
        altra->rollback();
    }
    EXPECT_EQ(stato(), tenuta);
    breve([&] { EXPECT_TRUE(LIBERAblocco(*arc, n, QStringLiteral("ROSSI"))); });
    EXPECT_EQ(stato(), QStringLiteral("1:libera 2:libera / 0"));
    EXPECT_TRUE(archivioCoerente());
}

} // namespace
