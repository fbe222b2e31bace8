#include "platform/context.h"
#include "platform/finestra_elenco.h"
#include "support/scripted_dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmo;
using velmo::testing::DialogsTest;

namespace {

// A report window at its smallest: two filters, a list, the key bar; F7 is a key of its own.
class frmElencoProva : public forms::FinestraElenco {
public:
    explicit frmElencoProva(bool filtriInVista = false)
        : FinestraElenco(QStringLiteral("frmElencoProva"), {QStringLiteral("STA-INVENT"), QStringLiteral("STAPROVA"),
                                                            QString(), {3, 8, 9}, {5, 7}, false, {}, filtriInVista}) {
        auto* lay = new QVBoxLayout(this);
        filtri = new QGroupBox(this);
        auto* campi = new QVBoxLayout(filtri);
        for (auto** f : {&txtDal, &txtAl}) {
            *f = new QLineEdit(filtri);
            campi->addWidget(*f);
        }
        lista = new QTreeWidget(this);
        lay->addWidget(filtri);
        lay->addWidget(lista);
        lay->addWidget(keyBar());
        preparaCornice(filtri, lista);
    }

    QGroupBox* filtri;
    QLineEdit* txtDal;
    QLineEdit* txtAl;
    QTreeWidget* lista;
    int elaborazioni = 0, propri = 0, ritorni = 0;

protected:
    void caricaFinestra() override { abilitaTasti({5, 7}); }
    void ELABORA() override {
        ++elaborazioni;
        lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("riga")}));
        mostraLista();
        lista->setFocus();
    }
    bool tasto(int k) override {
        if (k != 7)
            return false;
        ++propri;
        return true;
    }
    void filtriMostrati() override {
        ++ritorni;
        txtDal->setFocus();
    }
    QWidget* campoIniziale() override { return txtDal; }
};

class FinestraElencoTest : public DialogsTest {};

// Filters, F5 to the list, Esc back and Esc out; each key only while its page has it.
TEST_F(FinestraElencoTest, FiltersListAndBackByTheKeys) {
    frmElencoProva f;
    f.Show();
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.txtDal->isVisible());
    EXPECT_FALSE(f.lista->isVisible());
    EXPECT_EQ(f.focusWidget(), f.txtDal);

    // Enter moves from field to field.
    QTest::keyClick(f.txtDal, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtAl);
    // Print keys are off on the filters: nothing is printed, nothing asked.
    QTest::keyClick(f.txtAl, Qt::Key_F9);
    QTest::keyClick(f.txtAl, Qt::Key_F7);
    EXPECT_EQ(f.propri, 1);

    QTest::keyClick(f.txtAl, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    EXPECT_EQ(f.elaborazioni, 1);
    EXPECT_TRUE(f.lista->isVisible());
    EXPECT_FALSE(f.txtDal->isVisible());
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.keyButton(k)->isEnabled(), k == 3 || k == 8 || k == 9) << k;
    EXPECT_EQ(f.keyButton(3)->text(), QStringLiteral("F&3 Seleziona stampante"));
    EXPECT_EQ(f.keyButton(8)->text(), QStringLiteral("F&8 Anteprima di stampa"));
    EXPECT_EQ(f.keyButton(9)->text(), QStringLiteral("F&9 Stampa"));
    // The list keeps Enter; F5 and the window's own key are off here.
    QTest::keyClick(f.lista, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.lista);
    QTest::keyClick(f.lista, Qt::Key_F5);
    f.keyButton(7)->click();
    EXPECT_EQ(f.elaborazioni, 1);
    EXPECT_EQ(f.propri, 1);

    QTest::keyClick(f.lista, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_EQ(f.ritorni, 1);
    EXPECT_TRUE(f.txtDal->isVisible());
    EXPECT_FALSE(f.lista->isVisible());
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.keyButton(k)->isEnabled(), k == 5 || k == 7) << k;
    EXPECT_EQ(f.focusWidget(), f.txtDal);

    QTest::keyClick(f.txtDal, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

// A card beside its filters: they stay in view, closed to the keyboard, while the list is worked.
TEST_F(FinestraElencoTest, FiltersInViewAreDisabledWhileTheListIsWorked) {
    frmElencoProva f(true);
    f.Show();
    EXPECT_TRUE(f.lista->isVisible());
    EXPECT_TRUE(f.filtri->isEnabled());
    QTest::keyClick(f.txtDal, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    EXPECT_TRUE(f.filtri->isVisible());
    EXPECT_FALSE(f.filtri->isEnabled());
    QTest::keyClick(f.lista, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.filtri->isEnabled());
    EXPECT_TRUE(f.lista->isVisible());
    EXPECT_EQ(f.focusWidget(), f.txtDal);
    f.Unload();
}

// A print that cannot read the company row says so and gives the window back, with the focus
// on its list: a window left disabled would take no key at all.
TEST_F(FinestraElencoTest, AFailedPrintLeavesTheWindowUsable) {
    ctx().DBazienda.reset();
    frmElencoProva f;
    f.Show();
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.LISTAattiva);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Archivio dell'azienda non aperto."), dialogs::vbOK);
    f.ESEGUEtasto(9);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.focusWidget(), f.lista);
    f.Unload();
}

} // namespace
