// The customer fields of the header page: postcode lookup and the fidelity-card check.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

class CampiCliente : public PrenotTest {
protected:
    void SetUp() override {
        PrenotTest::SetUp();
        w = apreFinestra();
        w->TXTTESTricerca->setFocus();
        QTest::keyClick(w->TXTTESTricerca, Qt::Key_F11);
        ASSERT_TRUE(w->st.OPERAZIONEnuova);
    }
    void TearDown() override {
        w.reset();
        PrenotTest::TearDown();
    }
    std::unique_ptr<frmVenprenot> w;
};

TEST_F(CampiCliente, CapPropongaCittaEProvinciaSenzaSovrascrivere) {
    w->txtcitta->clear();
    w->TXTPROV->clear();
    w->TXTCAP->setFocus();
    w->TXTCAP->clear();
    QTest::keyClicks(w->TXTCAP, QStringLiteral("50100"));
    EXPECT_EQ(w->txtcitta->text(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(w->TXTPROV->text(), QStringLiteral("FI"));
    // A town already typed stays.
    w->txtcitta->setText(QStringLiteral("Prato"));
    w->TXTCAP->setText(QStringLiteral("40100"));
    EXPECT_EQ(w->txtcitta->text(), QStringLiteral("Prato"));
}

// Typed past its room, a customer box keeps what its header column holds, so the header is
// saved instead of refused by the archive.
TEST_F(CampiCliente, OgniCasellaDelClienteTieneQuantoLaSuaColonna) {
    const struct {
        QLineEdit* box;
        int massimo;
    } casi[] = {{w->Txtdescriz, 45}, {w->TXTind, 30}, {w->txtcitta, 22}, {w->TXTPROV, 2},
                {w->Txtemail, 40},   {w->TXTTELefono, 20}, {w->txtpariva, 25}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.box->setFocus();
        c.box->clear();
        QTest::keyClicks(c.box, QString(c.massimo + 5, QLatin1Char('A')));
        EXPECT_EQ(c.box->text().size(), c.massimo);
    }
}

// A card that does not exist: made with the customer's data, the consent only as answered.
TEST_F(CampiCliente, CartaNuovaConIlConsensoComeRisposto) {
    struct Caso {
        const char* numero;
        int crea, consenso, continua;
        const char* atteso; // CONSENTI of the card made; nullptr: no card
        bool restaNellaCasella;
    } casi[] = {
        {"2000000000011", dialogs::vbYes, dialogs::vbYes, 0, "1", false},
        {"2000000000028", dialogs::vbYes, dialogs::vbNo, 0, "0", false},
        {"2000000000035", dialogs::vbNo, 0, dialogs::vbYes, nullptr, false},
        {"2000000000042", dialogs::vbNo, 0, dialogs::vbNo, nullptr, true},
    };
    w->Txtdescriz->setText(QStringLiteral("Verdi Anna"));
    for (const Caso& c : casi) {
        w->txtfidelity1->setFocus();
        w->txtfidelity1->setText(QString::fromLatin1(c.numero));
        dlg->expectMsgBox(QStringLiteral("Carta Fidelity inesistente"), c.crea);
        if (c.crea == dialogs::vbYes)
            dlg->expectMsgBox(QStringLiteral("acconsente al trattamento"), c.consenso);
        else
            dlg->expectMsgBox(QStringLiteral("Continuare comunque"), c.continua);
        w->txtfidelity2->setFocus();
        QApplication::processEvents();
        dlg->expectAllAnswered();
        const QVariant consenso =
            valore(QStringLiteral("SELECT CONSENTI FROM vlm_fidel WHERE FIDELITY = ?"), {QString::fromLatin1(c.numero)});
        if (c.atteso) {
            EXPECT_EQ(consenso.toString(), QString::fromLatin1(c.atteso)) << c.numero;
            EXPECT_EQ(valore(QStringLiteral("SELECT INTESTATARIO FROM vlm_fidel WHERE FIDELITY = ?"),
                             {QString::fromLatin1(c.numero)})
                          .toString(),
                      QStringLiteral("Verdi Anna"));
        } else {
            EXPECT_FALSE(consenso.isValid()) << c.numero;
        }
        EXPECT_EQ(QApplication::focusWidget() == w->txtfidelity1, c.restaNellaCasella) << c.numero;
        if (c.restaNellaCasella)
            w->txtfidelity1->clear(); // leaving it empty asks nothing
    }
    // A card that exists asks nothing.
    w->txtfidelity1->setFocus();
    w->txtfidelity1->setText(QStringLiteral("1234567890123"));
    w->txtfidelity2->setFocus();
    QApplication::processEvents();
}

} // namespace
