// The school picked through the user's hand-off file: only a school of the archive is taken.
#include "support/operazioni_prenot.h"

#include "bookings/prenot_scuola.h"
#include "platform/dialogs.h"

namespace velmo::bookings::test {
namespace {

class ScuolaPrenot : public testing::OperazioniPrenotTest {};

TEST_F(ScuolaPrenot, SoloUnaScuolaDellArchivioDiventaLaScelta) {
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('SC01', 'Liceo Dante')"));
    EXPECT_EQ(SCUOLAscelta(*arc, QStringLiteral("SC01\r")), std::optional<QString>(QStringLiteral("Liceo Dante --(SC01)")));
    for (const char* nulla : {"", "  ", "1234567890"})
        EXPECT_EQ(SCUOLAscelta(*arc, QLatin1String(nulla)), std::nullopt) << nulla;
    // Unknown, malformed or hostile lines are no choice, and say so.
    for (const char* estranea : {"SC99", "SC01' OR '1'='1", "x\tSC01", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        dlg->expectMsgBox(QStringLiteral("Scuola scelta non trovata"), dialogs::vbOK);
        EXPECT_EQ(SCUOLAscelta(*arc, QLatin1String(estranea)), std::nullopt) << estranea;
    }
}

} // namespace
} // namespace velmo::bookings::test
