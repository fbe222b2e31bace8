// A goods receipt's entry posted while another workstation holds the archive in its own write: a
// short hold is waited out and the entry is posted whole; a hold that lasts ends in the Italian
// message, with nothing written and no engine number shown.
#include "archivio_prova.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "purchases/contabilita_acquisto.h"
#include "support/altra_postazione.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

const TabelleAcquisto kCarico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};

class AcquistoOccupato : public ArchivioPosting {
protected:
    // A receipt of FORN1 with goods 100 at 22%: supplier 122 against goods 100 and VAT 22.
    void SetUp() override {
        ArchivioPosting::SetUp();
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, FAT, DATAFAT, DATA) "
                                    "VALUES (10, 'AM', 'FORN1', 'F', 210, 'F1', ?, ?)"),
                     {QDate(2024, 3, 1), QDate(2024, 3, 2)});
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1) "
                                    "VALUES (10, 210, 'AM', '22', 100, 22)"));
        db().setBusyTimeout(50);
    }
    // The other workstation: its own connection, in the middle of a write.
    db::DatabasePtr altraPostazione() {
        db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        return altra;
    }
};

TEST_F(AcquistoOccupato, AHoldThatLastsIsToldInItalianAndWritesNothing) {
    const auto base = posting::verifica::riferimento(db());
    const QString prima = istantanea();
    db::DatabasePtr altra = altraPostazione();
    dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                      dialogs::vbOK);
    ContabilitaAcquisto c;
    EXPECT_THROW(REGISTRAacquisto(db(), kCarico, 10, c), posting::PostingRefused);
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(righeContabili().isEmpty());
    EXPECT_EQ(c.NUMEROregistrazioni, 0);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(AcquistoOccupato, AShortHoldIsWaitedOutAndTheEntryPostedWhole) {
    const auto base = posting::verifica::riferimento(db());
    db::DatabasePtr altra = altraPostazione();
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    ContabilitaAcquisto c;
    EXPECT_NO_THROW(REGISTRAacquisto(db(), kCarico, 10, c));
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).mid(0, 3).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 122|210/2 O 0401 D 100|210/3 O 0302 D 22"));
    EXPECT_EQ(c.NUMEROregistrazioni, 1);
    EXPECT_EQ(c.NUMERORIGAcoge, righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).size());
    const Saldo f = saldo(QStringLiteral("F"), QStringLiteral("FORN1"));
    EXPECT_EQ(f.avere, eur("122"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::purchases
