// The consultation window: F5 lists, Esc goes back and out, the print hands the list and the
// filters' description to the print entry, the printer choice, and a new list in the chosen order.
#include "fixture.h"

#include "adoptions/adozioni.h"
#include "adoptions/frmConsado.h"
#include "lookup/helpanag.h"
#include "util/edition.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Drives the consultation window over a small archive of two books, each adopted by one class of
// the same school. The tests open the window with apri and then act through its key numbers: 5
// makes the list, 9 prints, 3 chooses the printer and 0 goes back or out. Print requests end up in
// stampe instead of on a printer, and message boxes and printer choices are answered through dlg,
// whose expectations must be set before the key that triggers them. TearDown detaches the print
// hook and destroys the windows so that nothing carries over.
class FinestraConsado : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        static util::CommandRegistry r;
        // SetUp runs before every test, but the initialiser of a static runs once, so the commands
        // are registered a single time per process. The registry is static too and therefore
        // outlives the single fixtures.
        static const bool fatto = [] {
            registraAdozioni(r);
            return true;
        }();
        (void)fatto;
        inserisce(*arc, QStringLiteral("vlm_pro"), {{QStringLiteral("CODICE"), QStringLiteral("ZAN")}, {QStringLiteral("DESCRIZ"), QStringLiteral("Zanetti")}});
        scuola(QStringLiteral("SC1"), QStringLiteral("Liceo Dante"));
        articolo(QStringLiteral("LIB1"), QStringLiteral("Grammatica"), {{QStringLiteral("CODICEPRO"), QStringLiteral("ZAN")}});
        articolo(QStringLiteral("LIB2"), QStringLiteral("Antologia"));
        adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("AB"));
        adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB2"), QStringLiteral("C"));
        // The hook captures this fixture, so it must be removed before the fixture goes; TearDown
        // does that first.
        print::setPrintEntry([this](const print::PrintRequest& q) { stampe.push_back(q); });
    }
    void TearDown() override {
        print::setPrintEntry({});
        forms::destroyInstances();
        AdozioniTest::TearDown();
    }
    frmConsado& apri() {
        auto& f = *forms::instance<frmConsado>(QStringLiteral("frmConsado"));
        f.Show();
        // Keyboard focus needs an active window, and the tests send keys to the focused boxes.
        QApplication::setActiveWindow(&f);
        return f;
    }
    std::vector<print::PrintRequest> stampe;
};

TEST_F(FinestraConsado, ElaboraStampaETornaAiParametri) {
    frmConsado& f = apri();
    EXPECT_EQ(f.Produttore->itemText(0), QStringLiteral("TUTTI I PRODUTTORI"));
    EXPECT_FALSE(f.keyBar()->button(9)->isEnabled());
    f.ESEGUEtasto(9);                      // disabled before a list: nothing
    EXPECT_TRUE(stampe.empty());
    // The producer is typed as a bare code in small letters; Enter must turn it into the full
    // "description --(code)" entry, which the list then filters on.
    f.Produttore->setEditText(QStringLiteral("zan"));
    f.Produttore->setFocus();
    QTest::keyClick(f.Produttore, Qt::Key_Return);
    EXPECT_EQ(f.Produttore->currentText(), QStringLiteral("Zanetti --(ZAN)"));
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.risultati);
    // The ZAN filter leaves LIB1 alone, since LIB2 has no producer.
    ASSERT_EQ(f.LISta->rowCount(), 1);
    EXPECT_EQ(f.LISta->item(0, 1)->text(), QStringLiteral("Grammatica"));
    EXPECT_EQ(f.LISta->columnCount(), 11);
    EXPECT_EQ(f.keyBar()->button(9)->text(), QStringLiteral("F&9 Stampa"));
    f.CHKstaRIGA->setChecked(true);
    f.ESEGUEtasto(9);
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].code, QStringLiteral("STAADOZ"));
    EXPECT_EQ(stampe[0].mode, QStringLiteral("S"));
    EXPECT_EQ(stampe[0].orientation, 1);
    EXPECT_EQ(stampe[0].riepilogo, QStringLiteral("Edit. ZAN"));

    // The first press returns from the list to the parameters, the second unloads the window.
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.risultati);
    EXPECT_TRUE(f.keyBar()->button(5)->isEnabled());
    EXPECT_EQ(f.keyBar()->button(9)->text(), QStringLiteral("F&9 Stampa"));  // the captions stay
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FinestraConsado, NessunaSelezioneENuovaListaNellOrdineScelto) {
    frmConsado& f = apri();
    // School SC9 has no adoptions, so the key must answer with the message and stay on the
    // parameters.
    f.SCUOLA->setEditText(QStringLiteral("Altra --(SC9)"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.ESEGUEtasto(5);
    EXPECT_FALSE(f.risultati);
    f.SCUOLA->setEditText(QStringLiteral("Tutte le scuole"));
    f.ORDine->setEditText(QStringLiteral("Per codice --(C)"));
    f.ESEGUEtasto(5);
    ASSERT_EQ(f.LISta->rowCount(), 2);
    // After this click LIB2 stands first. Going back and listing again must put LIB1 first,
    // because a new list follows the order chosen in the box and not the last column click.
    f.LISta_ColumnClick(0);   // the first click sorts descending
    EXPECT_EQ(f.LISta->item(0, 0)->text(), QStringLiteral("LIB2"));
    f.ESEGUEtasto(0);
    f.ESEGUEtasto(5);
    EXPECT_EQ(f.LISta->item(0, 0)->text(), QStringLiteral("LIB1"));
    // The class box restricts the list.
    f.ESEGUEtasto(0);
    f.txtcla->setText(QStringLiteral("2"));
    f.ESEGUEtasto(5);
    ASSERT_EQ(f.LISta->rowCount(), 1);
    EXPECT_EQ(f.LISta->item(0, 0)->text(), QStringLiteral("LIB2"));
}

TEST_F(FinestraConsado, SceltaDellaStampante) {
    dlg->setPrinters({dialogs::PrinterInfo{QStringLiteral("Ufficio"), true}, dialogs::PrinterInfo{QStringLiteral("Banco"), false}});
    ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
    frmConsado& f = apri();
    f.ESEGUEtasto(5);
    // An empty name plays a choice that was cancelled: the current printer must stay.
    dlg->expectPrinter(QString());
    f.ESEGUEtasto(3);
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Ufficio"));
    // The name is answered in small letters, and the context must end up with the spelling of the
    // printer list, "Banco".
    dlg->expectPrinter(QStringLiteral("banco"));
    f.ESEGUEtasto(3);
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Banco"));
}

TEST_F(FinestraConsado, EdizioneRidottaNellaListaDiScelta) {
    // The edition is a setting of the whole process, not of the fixture; it is put back as soon as
    // the key has done its work, or later tests would run in the reduced edition.
    util::setCurrentEdition(util::Edition::Velmobase);
    QStringList righe;
    QString nome;
    // Registered before the key is pressed, since the choice list opens while ESEGUEtasto is still
    // running. The rows are copied out because the list is closed at the end of the handler.
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&](lookup::frmHelpanag& h) {
        nome = h.NOMEFORM;
        for (int r = 0; r < h.modello().rowCount(); ++r)
            righe << h.modello().index(r, 0).data().toString() + QLatin1Char('|') + h.modello().index(r, 7).data().toString();
        h.Unload();
    });
    frmConsado& f = apri();
    f.ESEGUEtasto(5);
    util::setCurrentEdition(util::Edition::Velmomax);
    EXPECT_EQ(nome, QStringLiteral("CONS-ADO"));
    // LIB1 has sections A and B, hence 2, and LIB2 has only C, hence 1. With this edition the
    // result goes to the choice list, so the window itself never shows one.
    EXPECT_EQ(righe, (QStringList{"LIB2|1", "LIB1|2"}));   // distributors: the number of sections
    EXPECT_FALSE(f.risultati);
    EXPECT_EQ(f.Xmodo, QStringLiteral("D"));
}

} // namespace
} // namespace velmo::adoptions::test
