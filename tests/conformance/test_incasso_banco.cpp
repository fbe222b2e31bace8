// A counter sale collected in full and recalculated on its payment tab, as the cashier does it.
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"
#include "vendita_al_pagamento.h"

#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "posting/incasso_vendita.h"
#include "posting/verifica_archivio.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

counter::frmVenbanco* conformita::venditaAlPagamento(Guardiano& g) {
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    if (!f)
        return nullptr;
    rigaDiQuaderni(g, 60);
    premi(Qt::Key_F11);
    calma(g);
    const bool pronta = attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); });
    EXPECT_TRUE(pronta) << fuoco().toStdString() << " " << visti().toStdString();
    return pronta ? f : nullptr;
}

// Paid to the cent, a click on "Ricalcola totali" of the payment tab says it is closed and shows no change; the
// sale's reversal total file is there, holding 0.
TEST(IncassoBanco, RicalcoloDiUnaVenditaIncassataSenzaResto) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const QString file = ctx().PERCORSOazienda + s("\\SCONTRINI\\STO_") + f->TXTNUMOPE->text();
    const QString dovuto = f->txtdaincass->text();
    ASSERT_FALSE(dovuto.isEmpty());
    batte(dovuto, 60);
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1; })) << fuoco().toStdString();
    files::removeFile(file);
    visti();
    // The payment tab clicked again, as the cashier goes back to the sale just paid.
    QTabBar* barra = f->ANAgrafica->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    QTest::mouseClick(f->txtrical, Qt::LeftButton);
    calma(g);
    EXPECT_TRUE(visti().contains(QString::fromUtf8("Attenzione: Operazione già chiusa.")));
    EXPECT_EQ(f->txtpagato->text(), s("0"));
    EXPECT_EQ(f->txtresto->text(), s("0"));
    EXPECT_EQ(files::readFirstLine(file).value_or(s("<nessun file>")), s("0,00"));
    chiudeTutto(g);
}

// F2 "Ricalcola" pressed from the payment tab's card tick and Enter typed right after it, while the
// sale is recalculated: Enter waits for the recalculation and then collects, and the keyboard ends
// in the article code of the rows page shown.
TEST(IncassoBanco, InvioBattutoDuranteIlRicalcoloIncassaDopo) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->Bancomat, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F2}, {Qt::Key_Return}}));
    calma(g);
    EXPECT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString() << " "
        << visti().toStdString();
    EXPECT_TRUE(f->txtcodart->isVisible());
    EXPECT_TRUE(posting::daIncassare(*ctx().DBazienda, f->venditaAperta()).isZero());
    chiudeTutto(g);
}

// A sale collected in part, its payment page opened again with F11 and the rest collected
// meanwhile (its header marked paid): F2 says it is closed and the page stays as the
// recalculation shows it, the keyboard in the amount paid.
TEST(IncassoBanco, IlRicalcoloDiUnaVenditaChiusaRestaSulPagamento) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const QString totale = f->txtdaincass->text();
    batte(s("1"), 60);
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
        << fuoco().toStdString();
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString();
    EXPECT_TRUE(f->CMD(5)->isEnabled()) << "F5 spento con il resto da incassare";
    archivio().execute(s("UPDATE vlm_01t SET PAGATO = TOTALEL WHERE OPERAZIONE = ?"), {f->TXTNUMOPE->text().toLongLong()});
    visti();
    QTest::mouseClick(f->Bancomat, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F2}}));
    calma(g);
    EXPECT_TRUE(visti().contains(QString::fromUtf8("Attenzione: Operazione già chiusa.")));
    // Nothing left for the automatic collection to register.
    EXPECT_FALSE(f->CMD(5)->isEnabled()) << "F5 acceso su una vendita chiusa";
    EXPECT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString();
    EXPECT_EQ(f->LBLincassoto->text(), s("IMPORTO GIA' INCASSATO"));
    EXPECT_EQ(f->txtvepa->text(), totale);
    EXPECT_EQ(f->txtdaincass->text(), totale);
    EXPECT_EQ(f->txtpagato->text(), s("0"));
    EXPECT_EQ(f->txtresto->text(), s("0"));
    chiudeTutto(g);
}

// A sale collected whole, its payment page clicked again and 10 typed with Enter: nothing more is
// collected, the cashier reads why and goes on in the article code of the rows page.
TEST(IncassoBanco, UnaVenditaIncassataNonIncassaAltro) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    batte(f->txtdaincass->text(), 60);
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1; })) << fuoco().toStdString();
    const QVariant pagato = archivio().scalar(s("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione});
    const QVariant righe = archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {operazione});
    visti();
    QTabBar* barra = f->ANAgrafica->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString();
    batte(s("10"), 60);
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_TRUE(visti().contains(QString::fromUtf8("Attenzione: Operazione già chiusa.")));
    EXPECT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString();
    EXPECT_EQ(archivio().scalar(s("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione}), pagato);
    EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {operazione}), righe);
    chiudeTutto(g);
}

// F5 collects the whole sale from the amount paid; the sale's payment page clicked again, nothing
// left to collect, F5 is grey reading "F5", and pressed there it leaves the page as it was.
TEST(IncassoBanco, F5SpentoSenzaNullaDaIncassare) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CMD(5)->isEnabled());
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F5}}));
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString() << " "
        << visti().toStdString();
    ASSERT_TRUE(posting::daIncassare(*ctx().DBazienda, f->venditaAperta()).isZero());
    const QVariant movimenti = archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m"));
    QTabBar* barra = f->ANAgrafica->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(2).center());
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString();
    EXPECT_FALSE(f->CMD(5)->isEnabled());
    EXPECT_EQ(f->CMD(5)->text(), s("F&5"));
    const int righe = f->COrpo->rowCount();
    const QString cliente = f->TXTNUOCLI->text();
    visti();
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F5}}));
    calma(g);
    EXPECT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString();
    EXPECT_TRUE(visti().isEmpty());
    EXPECT_EQ(f->COrpo->rowCount(), righe);
    EXPECT_EQ(f->TXTNUOCLI->text(), cliente);
    EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m")), movimenti);
    chiudeTutto(g);
}

// The receipt group keeps the function keys to itself: with the keyboard there the amount's F1,
// F5 and F9 are grey with their keys' captions, F1 pressed leaves the page as it was, and the
// amount entered again lights them.
TEST(IncassoBanco, TastiDellImportoSpentiNelGruppoScontrino) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const auto accesi = [f] {
        return f->CMD(1)->isEnabled() && f->CMD(5)->isEnabled() && f->CMD(9)->isEnabled();
    };
    const auto spenti = [f] {
        return !f->CMD(1)->isEnabled() && !f->CMD(5)->isEnabled() && !f->CMD(9)->isEnabled();
    };
    EXPECT_TRUE(accesi());
    QTest::mouseClick(f->TXTGRUSCO, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->TXTGRUSCO->hasFocus(); })) << fuoco().toStdString();
    EXPECT_TRUE(spenti());
    EXPECT_EQ(f->CMD(1)->text(), s("F&1"));
    EXPECT_EQ(f->CMD(5)->text(), s("F&5"));
    EXPECT_EQ(f->CMD(9)->text(), s("F&9"));
    EXPECT_TRUE(f->CMD(6)->isEnabled()) << "l'anteprima resta come la barra la mette";
    const QString cliente = f->TXTNUOCLI->text();
    visti();
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F1}}));
    calma(g);
    EXPECT_TRUE(visti().isEmpty());
    EXPECT_TRUE(f->ANAgrafica->currentIndex() == 2 && f->TXTGRUSCO->hasFocus())
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString();
    EXPECT_EQ(f->TXTNUOCLI->text(), cliente);
    QTest::mouseClick(f->txtpagato, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtpagato->hasFocus(); })) << fuoco().toStdString();
    EXPECT_TRUE(accesi());
    chiudeTutto(g);
}

// F5 with Enter and a digit typed ahead, on a sale and on one that gives money back (its
// reversals above its rows): the automatic collection registers what is due, once; the keys
// typed after it reach the rows page.
class TastiDopoF5 : public ::testing::TestWithParam<bool> {};

TEST_P(TastiDopoF5, AspettanoLIncasso) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    if (GetParam())
        archivio().execute(s("UPDATE vlm_01t SET STORNO_AV = TOTALEL + 3 WHERE OPERAZIONE = ?"), {operazione});
    const vb::Currency dovuto = posting::daIncassare(*ctx().DBazienda, f->venditaAperta());
    ASSERT_FALSE(dovuto.isZero());
    visti();
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F5}, {Qt::Key_Return}, {Qt::Key_2}}));
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1; }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString();
    calma(g);
    EXPECT_FALSE(visti().contains(QString::fromUtf8("Operazione già chiusa")));
    const vb::Currency pagato =
        vb::Currency::fromVariant(archivio().scalar(s("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione}));
    EXPECT_EQ(pagato, dovuto) << "incassato " << pagato.toDouble() << ", dovuto " << dovuto.toDouble();
    EXPECT_EQ(archivio()
                  .scalar(s("SELECT COUNT(DISTINCT OPERAZIONE) FROM vlm_01m WHERE OPERMOMA = ? AND DESCRIZIONE = 'Incasso'"),
                          {operazione})
                  .toInt(),
              1);
    chiudeTutto(g);
}

INSTANTIATE_TEST_SUITE_P(IncassoBanco, TastiDopoF5, ::testing::Bool());

// The counter as the shop works it: one exercise book sold (1,20), two handed back from an earlier
// sale with F1 "Storno da altra vendita", F11 and F5 hand the customer the 1,20 owed back. Nothing
// is left to collect or to owe, the sale is closed, its revenue and VAT are the 1,20 sold less
// the 2,40 taken back, and the archive adds up.
TEST(IncassoBanco, UnResoDaAltraVenditaRimborsatoChiudeLaVendita) {
    preparaCampione();
    Guardiano g;
    const auto base = posting::verifica::riferimento(archivio());
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_NE(f, nullptr);
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    rigaDiQuaderni(g, 60);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus() && f->COrpo->rowCount() == 1; })) << fuoco().toStdString();
    batte(s("QUAD01"), 60);
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->st.RIGAattiva; })) << fuoco().toStdString() << " " << visti().toStdString();
    inCampo(f->txtqua);
    batte(s("2"), 60);
    visti();
    premi(Qt::Key_F1);
    calma(g);
    g.siPerDefault = false;
    EXPECT_TRUE(visti().contains(s("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ?")));
    ASSERT_EQ(vb::Currency::fromVariant(archivio().scalar(s("SELECT STORNO_AV FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione})),
              vb::Currency::parse(s("2,40")));
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_EQ(posting::daIncassare(*ctx().DBazienda, f->venditaAperta()), vb::Currency::parse(s("-1,20")));
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F5}}));
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1; }))
        << "pagina " << f->ANAgrafica->currentIndex() << ", fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
    calma(g);
    EXPECT_TRUE(posting::daIncassare(*ctx().DBazienda, f->venditaAperta()).isZero());
    const auto campo = [&](const char* sql) { return vb::Currency::fromVariant(archivio().scalar(s(sql), {operazione})); };
    EXPECT_EQ(campo("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), vb::Currency::parse(s("-1,20")));
    EXPECT_TRUE(campo("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?").isZero());
    EXPECT_EQ(archivio().scalar(s("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione}).toString(), s("C"));
    // The customer's line of the sale's entry charges the 1,20 owed back; the summary holds it.
    EXPECT_EQ(campo("SELECT IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TCLIFOR = 'C' AND DAMAGAZZ <> 0"),
              vb::Currency::parse(s("-1,20")));
    EXPECT_EQ((campo("SELECT TOTIMP1 + TOTIVA1 + TOTIMP2 + TOTIVA2 FROM vlm_01i WHERE OPERMAGA = ?")).round(2),
              vb::Currency::parse(s("-1,20")));
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// 1,00 collected on the sale of an exercise book, then the sale handed to customer C0001 with
// "Emissione fattura": the invoice asks the 0,20 left and records the 1,00 paid, the counter's
// sale keeps neither a collection nor an entry of zeros, and the archive adds up.
TEST(IncassoBanco, UnIncassoParzialeSegueLaVenditaInFattura) {
    preparaCampione();
    Guardiano g;
    const auto base = posting::verifica::riferimento(archivio());
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    batte(s("1"), 60);
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
        << fuoco().toStdString();
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString();
    const qint64 ultima = archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01t")).toLongLong();
    g.accoda(Guardiano::sceltaCliente(s("C0001")));
    QTest::mouseClick(f->TXTfattura, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(attendi([&] {
        return archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01t")).toLongLong() > ultima && g.libero();
    })) << visti().toStdString();
    calma(g);
    const qint64 fattura = archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01t")).toLongLong();
    const auto campo = [&](const char* sql, qint64 op) {
        return vb::Currency::fromVariant(archivio().scalar(s(sql), {op}));
    };
    EXPECT_EQ(archivio().scalar(s("SELECT CLIFOR || MENUPROV FROM vlm_01t WHERE OPERAZIONE = ?"), {fattura}).toString(),
              s("C0001VF"));
    EXPECT_EQ(campo("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?", fattura), vb::Currency::parse(s("1")));
    EXPECT_EQ(campo("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?", fattura), vb::Currency::parse(s("0,20")));
    EXPECT_TRUE(campo("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?", operazione).isZero());
    EXPECT_TRUE(campo("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?", operazione).isZero());
    EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND IFNULL(IMPORTODOC, 0) <> 0"),
                                {operazione})
                  .toInt(),
              0);
    chiudeTutto(g);
    // Let go, the counter's sale keeps no entry of zeros either.
    EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {operazione}).toInt(), 0);
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// With prices without VAT an exercise book at a net 10,00, 22 %, is 12,20 to pay: the payment tab
// asks it, 15 handed over and Enter collect it and give 2,80 back, and the sale's entry debits the
// customer 12,20 (revenue 10,00, VAT 2,20), nothing left to collect.
TEST(IncassoBanco, ConPrezziSenzaIvaSiIncassaIlNettoConLaSuaIva) {
    preparaCampione();
    // The sample's company and exercise book as they were, for the tests after this one: the
    // sale keeps its own code of 22 %.
    struct Ripristino {
        QString prezzi = ctx().PREZZIivacompresa;
        QVariant prezzo = archivio().scalar(s("SELECT PREZZO FROM vlm_art WHERE CODICE = 'QUAD01'"));
        QVariant codice = archivio().scalar(s("SELECT CODIVA FROM vlm_art WHERE CODICE = 'QUAD01'"));
        ~Ripristino() {
            ctx().PREZZIivacompresa = prezzi;
            archivio().execute(s("UPDATE vlm_art SET PREZZO = ?, CODIVA = ? WHERE CODICE = 'QUAD01'"), {prezzo, codice});
        }
    } ripristino;
    archivio().execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) SELECT 'CI', 'N22', 'Iva 22% prezzi netti', 22 WHERE NOT "
                         "EXISTS (SELECT 1 FROM vlm_alt WHERE TIP = 'CI' AND COD = 'N22')"));
    archivio().execute(s("UPDATE vlm_art SET PREZZO = 10, CODIVA = 'N22' WHERE CODICE = 'QUAD01'"));
    ctx().PREZZIivacompresa = s("N");
    Guardiano g;
    const auto base = posting::verifica::riferimento(archivio());
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    EXPECT_EQ(f->txtdaincass->text(), s("12,2"));
    batte(s("15"), 60);
    EXPECT_TRUE(attendi([&] { return f->txtresto->text() == s("2,8"); })) << f->txtresto->text().toStdString();
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    const auto campo = [&](const char* sql) { return vb::Currency::fromVariant(archivio().scalar(s(sql), {operazione})); };
    EXPECT_EQ(campo("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), vb::Currency::parse(s("10")));
    EXPECT_EQ(campo("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), vb::Currency::parse(s("12,20")));
    EXPECT_TRUE(campo("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ?").isZero());
    EXPECT_EQ(campo("SELECT IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TCLIFOR = 'C' AND DAMAGAZZ <> 0"),
              vb::Currency::parse(s("12,20")));
    const auto conto = [&](const QString& c) {
        return vb::Currency::fromVariant(archivio().scalar(
            s("SELECT IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TCLIFOR = 'O' AND DAMAGAZZ <> 0 AND CONTO = ?"),
            {operazione, c}));
    };
    EXPECT_EQ(conto(ctx().CONTOvendite), vb::Currency::parse(s("10")));
    EXPECT_EQ(conto(ctx().CONTOivavendite), vb::Currency::parse(s("2,20")));
    EXPECT_TRUE(posting::daIncassare(*ctx().DBazienda, f->venditaAperta()).isZero());
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// A sale with nothing in it has nothing to close: on its rows F11 "Chiusura vendita / Incasso"
// is grey and, pressed, does nothing; the first row sold lights it and it opens the collection.
TEST(IncassoBanco, F11SpentoFinoAllaPrimaRiga) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(f->CMD(11)->text(), s("&F11 Chiusura vendita / Incasso"));
    EXPECT_FALSE(f->CMD(11)->isEnabled());
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    const auto righeContabili = [&] {
        return archivio().scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {operazione}).toInt();
    };
    const int prima = righeContabili();
    visti();
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F11}}));
    calma(g);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_TRUE(f->txtcodart->hasFocus()) << fuoco().toStdString();
    EXPECT_EQ(righeContabili(), prima);
    EXPECT_EQ(visti().toStdString(), "");

    rigaDiQuaderni(g, 60);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus() && f->COrpo->rowCount() == 1; })) << fuoco().toStdString();
    EXPECT_TRUE(f->CMD(11)->isEnabled());
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F11}}));
    calma(g);
    EXPECT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    chiudeTutto(g);
}
