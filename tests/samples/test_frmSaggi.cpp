// The sample-copy window driven by its keys: an operation opened from the search box, a copy
// delivered from the entry row, the row taken back from the rows list.
#include "fixture_saggi.h"

#include "samples/frmSaggi.h"

#include <QTest>

namespace velmo::samples::test {
namespace {

class FinestraSaggi : public SaggiTest {
protected:
    void SetUp() override {
        SaggiTest::SetUp();
        w = std::make_unique<frmSaggi>();
        w->AV_VIO = QStringLiteral("NO");
        w->INT_FORM = QStringLiteral("Scarico saggi (1)");
        w->Show();
    }
    void TearDown() override {
        w.reset();
        SaggiTest::TearDown();
    }
    std::unique_ptr<frmSaggi> w;
};

TEST_F(FinestraSaggi, ConsegnaEStornoDallaFinestra) {
    const OperazioneSaggi o = nuova();
    w->TXTTESTricerca->setFocus();
    QTest::keyClicks(w->TXTTESTricerca, QString::number(o.operazione));
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Return);
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Verdi Anna"));
    EXPECT_EQ(w->TXTSCU->text(), QStringLiteral("Liceo Galilei --(SC1)"));
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Elimina"));
    // Showing the header wrote nothing, not even its lock.
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {o.operazione}).toBool());

    w->ANAgrafica->setCurrentIndex(1);
    EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Produttore"));
    QTest::keyClicks(w->txtcodart, QStringLiteral("LIB1"));
    QTest::keyClick(w->txtcodart, Qt::Key_Return);
    EXPECT_EQ(w->txtpre->text(), QStringLiteral("10"));
    EXPECT_EQ(w->CMD(9)->text(), QStringLiteral("F&9 Consegna"));
    w->txtqua->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtqua, Qt::Key_F9);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 2")});
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    // The first write took the header's lock for the user.
    EXPECT_EQ(valore(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = ?"), {o.operazione}).toString(),
              QStringLiteral("MARIO"));

    w->COrpo_ItemClick(0);
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Storna"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    QTest::keyClick(w->COrpo, Qt::Key_F3);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 0")});
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("0,00"));
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("5"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

    // Leaving the operation lets its lock go.
    w->ANAgrafica->setCurrentIndex(0);
    QTest::keyClick(w->TXTTESTricerca, Qt::Key_Escape);
    EXPECT_FALSE(valore(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {o.operazione}).toBool());
}

} // namespace
} // namespace velmo::samples::test
