// A workstation that ended abruptly in the middle of a counter sale: at its next sign-in the
// sale's accounting entry is brought in step and its lock released, with one message.
#include "fixture_finestra_banco.h"

#include "counter/banco_ripristino.h"
#include "platform/dialogs.h"
#include "support/risposte_fisse.h"
#include "support/verifica_prova.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::counter::test;
using vb::Currency;

namespace {

class RipristinoTest : public FinestraBanco {
protected:
    Currency euro(const QString& sql) { return Currency::fromVariant(valore(sql)); }
    // The program ends abruptly in the middle of sale 42: its process is gone, the lock stays
    // with its record.
    void finisceNelMezzo() {
        const qint64 finito = velmo::testing::processoFinito();
        arc->execute(QStringLiteral("UPDATE vlm_blocchi SET PID = ?, AVVIO = '' WHERE OPERAZIONE = 42"), {finito});
        arc->execute(QStringLiteral("UPDATE vlm_01t SET STATUS_UTENTE = 'CASSA2' WHERE OPERAZIONE = 42"));
        arc->execute(QStringLiteral("UPDATE vlm_blocchi SET UTENTE = 'CASSA2' WHERE OPERAZIONE = 42"));
        w->st.RIGHEinserite = w->st.FASEincasso = false;
        w.reset();
    }
    // The sale entry of operation 42: debit and credit.
    std::pair<Currency, Currency> entrata() {
        return {euro(QStringLiteral("SELECT COALESCE(SUM(IMPORTODOC), 0) FROM vlm_01m WHERE OPERMOMA = 42 AND SEZIONE = 'D'")),
                euro(QStringLiteral("SELECT COALESCE(SUM(IMPORTODOC), 0) FROM vlm_01m WHERE OPERMOMA = 42 AND SEZIONE = 'A'"))};
    }
};

TEST_F(RipristinoTest, TheSaleLeftOpenByAProcessThatEndedIsPostedAndReleasedAtTheNextSignIn) {
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    scansiona(QStringLiteral("9788800000011")); // 10,00
    scansiona(QStringLiteral("9788800000011"));
    ASSERT_EQ(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool(), true);
    // Every row carried the entry with it: a sign-in after a kill finds it in step.
    ASSERT_EQ(entrata(), std::make_pair(Currency::fromInt(20), Currency::fromInt(20)));

    finisceNelMezzo();
    ASSERT_EQ(valore(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 42")).toString(),
              QStringLiteral("CASSA2"));

    dlg->expectMsgBox(QStringLiteral("Vendite al banco riallineate in contabilità e sbloccate: 42."), dialogs::vbOK);
    RIPRISTINAvenditeinterrotte();
    dlg->expectAllAnswered();
    EXPECT_EQ(entrata(), std::make_pair(Currency::fromInt(20), Currency::fromInt(20)));
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 42")).toBool());
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);

    // Nothing left: the next sign-in says nothing.
    RIPRISTINAvenditeinterrotte();
    EXPECT_TRUE(dlg->messages().size() == 1);
}

// The sale's summary as its rows give it after the sign-in: a bucket an earlier posting left of a
// code no row has (a 22 % share of 0,0021 / -0,0021 beside two copies at 4 %) goes, and each
// copy's share stays as computed (2 x 10,00 at 4 %: 19,2308 + 0,7692).
TEST_F(RipristinoTest, TheSignInBringsTheSummaryOfASaleLeftOpenToItsRows) {
    const auto base = posting::verifica::riferimento(*arc);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    ASSERT_TRUE(w->st.OPERAZIONEaperta);
    scansiona(QStringLiteral("9788800000011"));
    scansiona(QStringLiteral("9788800000011"));
    arc->execute(QStringLiteral("UPDATE vlm_01i SET CIVA3 = '22', TOTIMP3 = 0.0021, TOTIVA3 = -0.0021 WHERE OPERMAGA = 42"));
    finisceNelMezzo();

    dlg->expectMsgBox(QStringLiteral("Vendite al banco riallineate in contabilità e sbloccate: 42."), dialogs::vbOK);
    RIPRISTINAvenditeinterrotte();
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(QStringLiteral("SELECT CIVA1 || ' ' || TOTIMP1 || ' ' || TOTIVA1 FROM vlm_01i WHERE OPERMAGA = 42"))
                  .toString(),
              QStringLiteral("4 19.2308 0.7692"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 42 AND (TOTIMP2 <> 0 OR TOTIVA2 <> 0 "
                                    "OR TOTIMP3 <> 0 OR TOTIVA3 <> 0)"))
                  .toInt(),
              0);
    EXPECT_EQ(entrata(), std::make_pair(Currency::fromInt(20), Currency::fromInt(20)));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

} // namespace
