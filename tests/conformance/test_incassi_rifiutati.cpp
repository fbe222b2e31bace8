// Money a payment page refuses, as a person meets it under a real X server with real message
// boxes: a refund above what the operation owes back, a collection of nothing, a cent more than
// the invoice owes. Each refusal says why, writes nothing and keeps the keyboard in the amount.
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "bookings/frmVenprenot.h"
#include "platform/context.h"
#include "platform/vb.h"
#include "posting/verifica_archivio.h"
#include "sales/frmVendite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

int linee(qint64 operazione) {
    return archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {operazione}).toInt();
}

// The amount typed where the keyboard is and F4 pressed: the message the box showed.
QString rifiuto(Guardiano& g, QLineEdit* importo, const char* testo) {
    importo->selectAll();
    batte(QLatin1String(testo));
    visti();
    premi(Qt::Key_F4);
    calma(g);
    return visti();
}

// A new booking of a customer owing nothing: RIMBORSO AL CLIENTE of 5,00 and a payment of
// nothing are refused on its payments page.
TEST(IncassiRifiutati, UnRimborsoSuUnaPrenotazioneCheNonDeveNullaNonScrive) {
    preparaCampione();
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    Guardiano g;
    auto* p = dynamic_cast<bookings::frmVenprenot*>(nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot"));
    ASSERT_NE(p, nullptr);
    scrive(s("ROSSI MARIO"));
    premi(Qt::Key_F4);
    calma(g);
    const qint64 n = p->TXTNUMOPE->text().toLongLong();
    ASSERT_GT(n, 0);
    QTabBar* barra = p->ANAgrafica->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
    calma(g);
    ASSERT_TRUE(attendi([&] { return p->ANAgrafica->currentIndex() == 2 && p->CMD(1)->isEnabled(); })) << visti().toStdString();
    premi(Qt::Key_F1);
    calma(g);
    ASSERT_TRUE(attendi([&] { return p->TXTpIMP->hasFocus(); })) << fuoco().toStdString();
    // RIMBORSO AL CLIENTE chosen from the list.
    p->LISTApag->setCurrentIndex(2);
    emit p->LISTApag->activated(2);
    calma(g);
    inCampo(p->TXTpIMP);
    const int prima = linee(n);
    EXPECT_TRUE(rifiuto(g, p->TXTpIMP, "5").contains(
        s("Attenzione: l'importo 5,00 supera il credito dell'operazione %1 (0,00): il pagamento non è stato registrato.")
            .arg(n)));
    EXPECT_TRUE(attendi([&] { return p->TXTpIMP->hasFocus(); })) << fuoco().toStdString();
    EXPECT_TRUE(rifiuto(g, p->TXTpIMP, "0").contains(s("Attenzione: Non è stato digitato l'importo.")));
    EXPECT_EQ(linee(n), prima);
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
}

// An invoice of one row on its payment page: "0" typed and F4 writes nothing; a cent more than it
// owes is refused naming what is left; what it owes is taken.
TEST(IncassiRifiutati, LaPaginaDeiPagamentiDellaFatturaPrendeQuantoDeve) {
    preparaCampione();
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    Guardiano g;
    sales::frmVendite* f = documentoConUnaRiga(g, app::APREfatturazione);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 n = f->TXTNUMOPE->text().toLongLong();
    QTabBar* barra = f->ANAgrafica->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->CMD(1)->isEnabled(); })) << visti().toStdString();
    premi(Qt::Key_F1);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 3 && f->TXTpIMP->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    const vb::Currency deve = vb::Currency::fromVariant(
        archivio().scalar(s("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}));
    ASSERT_GT(deve, vb::Currency());
    const int prima = linee(n);
    EXPECT_TRUE(rifiuto(g, f->TXTpIMP, "0").contains(s("Attenzione: Non è stato digitato l'importo.")));
    EXPECT_EQ(linee(n), prima);
    const QString oltre = vb::Format(deve + vb::Currency::parse(s("0,01")), s("0.00"));
    EXPECT_TRUE(rifiuto(g, f->TXTpIMP, oltre.toLatin1().constData())
                    .contains(s("Attenzione: l'importo %1 supera il residuo dell'operazione %2 (%3): il pagamento non è "
                                "stato registrato.")
                                  .arg(oltre)
                                  .arg(n)
                                  .arg(vb::Format(deve, s("0.00")))));
    EXPECT_EQ(linee(n), prima);
    EXPECT_TRUE(attendi([&] { return f->TXTpIMP->hasFocus(); })) << fuoco().toStdString();
    f->TXTpIMP->selectAll();
    batte(vb::Format(deve, s("0.00")));
    premi(Qt::Key_F4);
    calma(g);
    EXPECT_TRUE(attendi([&] { return linee(n) == prima + 2; })) << visti().toStdString();
    EXPECT_EQ(archivio().scalar(s("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}).toString(),
              s("C"));
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
}

} // namespace
