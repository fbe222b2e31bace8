// A failure of the archive while the counter sale opens an operation by its number is told.
#include "fixture_finestra_banco.h"

#include "platform/dialogs.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter::test;

namespace {

TEST_F(FinestraBanco, TheDailySheetsNumberThatCannotBeOpenedIsReported) {
    arc->execute(QStringLiteral("ALTER TABLE vlm_01t RENAME TO vlm_01t_via"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile aprire l'operazione 10 (Tabella o query di input non trovata.)."),
                      dialogs::vbOK);
    w->txtschegio->setText(QStringLiteral("10"));
    w->txtschegio_DblClick();
    dlg->expectAllAnswered();
    EXPECT_FALSE(w->st.OPERAZIONEaperta);
    EXPECT_TRUE(w->isEnabled());
    arc->execute(QStringLiteral("ALTER TABLE vlm_01t_via RENAME TO vlm_01t"));
}

} // namespace
