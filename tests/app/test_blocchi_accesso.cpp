// The sign-in forgets the holders' records of documents deleted while held (by a version that
// left them), and leaves those of the documents still there to the recovery of interrupted work.
#include "app/login_completamento.h"
#include "posting/blocchi.h"
#include "support/archivio_documenti.h"

#include <QHostInfo>

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

class BlocchiAccesso : public ArchivioDocumenti {};

TEST_F(BlocchiAccesso, TheSignInForgetsTheRecordsOfDeletedDocuments) {
    for (int n : {60, 61})
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA) VALUES (?, 'VF', 'ROSSI', "
                                    "'C', '2024-03-01')"),
                     {n});
    for (int n : {60, 61})
        ASSERT_TRUE(posting::PROVAblocco(db(), {QStringLiteral("vlm_01t"), n, QStringLiteral("VF")}, QStringLiteral("MARIO")).preso);
    // Held by another machine: the sign-in here frees neither, but the deleted one's record goes.
    db().execute(QStringLiteral("UPDATE vlm_blocchi SET HOST = 'altra-cassa'"));
    db().execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 60"));

    app::ripristinaOperazioniInterrotte();

    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(OPERAZIONE) FROM vlm_blocchi")).toString(), QStringLiteral("61"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 61")).toString(),
              QStringLiteral("MARIO"));
}

} // namespace
} // namespace velmo::testing
