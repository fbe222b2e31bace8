#include "platform/context.h"
#include "platform/db.h"
#include "platform/finestra_elenco.h"
#include "platform/printer_run.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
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

// While the list prints, a key or a click on the window does nothing (no key typed ahead acts on
// a list half printed), and the print draws none of the window's keys again: they look the same
// before and after it.
TEST_F(FinestraElencoTest, APrintTakesNoInputAndDrawsTheKeysNoMore) {
    QTemporaryDir cartella;
    ctx().DBazienda = db::Database::create(cartella.filePath(QStringLiteral("ditta.mdb")));
    ctx().DBazienda->execute(QStringLiteral("CREATE TABLE vlm_ditt (RAGSOC TEXT)"));
    frmElencoProva f;
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.LISTAattiva);
    QApplication::processEvents();
    struct Disegni : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } disegni;
    // The keys clicked aside: the pointer going over a key lights it, as ever.
    for (int k = 1; k <= 11; ++k)
        if (k != 9)
            f.keyButton(k)->installEventFilter(&disegni);
    f.lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("seconda")}));
    f.lista->setCurrentItem(f.lista->topLevelItem(0));
    int stampe = 0;
    print::setPrintEntry([&](const print::PrintRequest&) {
        if (++stampe > 1)
            return;
        QTest::keyClick(f.lista, Qt::Key_Down);
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                          f.lista->viewport()->mapTo(&f, f.lista->visualItemRect(f.lista->topLevelItem(1)).center()));
        QTest::keyClick(f.lista, Qt::Key_Escape);
        QTest::keyClick(f.lista, Qt::Key_F9);
        for (int k : {9, 0})
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                              f.keyButton(k)->mapTo(&f, f.keyButton(k)->rect().center()));
        EXPECT_TRUE(f.LISTAattiva);
        EXPECT_EQ(f.lista->currentItem(), f.lista->topLevelItem(0));
    });
    QTest::keyClick(f.lista, Qt::Key_F8);
    QApplication::processEvents();
    print::setPrintEntry({});
    EXPECT_EQ(stampe, 1);
    EXPECT_TRUE(f.LISTAattiva);
    EXPECT_EQ(f.focusWidget(), f.lista);
    EXPECT_EQ(disegni.n, 0);
    // The keys act again after the print.
    QTest::keyClick(f.lista, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    f.Unload();
    ctx().DBazienda.reset();
}

// The printer chosen with F3 from the list, the keyboard is in the list again, its row kept, for
// the print that follows; the window took no key meanwhile.
TEST_F(FinestraElencoTest, APrinterChosenFromTheListGivesTheKeyboardBackToTheList) {
    frmElencoProva f;
    f.Show();
    QApplication::setActiveWindow(&f);
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.LISTAattiva);
    f.lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("seconda")}));
    f.lista->setCurrentItem(f.lista->topLevelItem(1));
    f.lista->setFocus();
    for (const QString& risposta : {QStringLiteral("STAMPANTE--1----2--"), QString()}) {
        SCOPED_TRACE(risposta.toStdString());
        bool chiesto = false;
        print::setPrinterChooser([&](const QString&, const QString&, const QString&) {
            chiesto = true;
            QTest::keyClick(f.lista, Qt::Key_Up);
            EXPECT_EQ(f.lista->currentItem(), f.lista->topLevelItem(1));
            return risposta;
        });
        QTest::keyClick(f.lista, Qt::Key_F3);
        print::setPrinterChooser({});
        EXPECT_TRUE(chiesto);
        // Cancelled, the keyboard goes to the key that asked.
        EXPECT_EQ(f.focusWidget(), risposta.isEmpty() ? static_cast<QWidget*>(f.keyButton(3)) : f.lista);
        EXPECT_EQ(f.lista->currentItem(), f.lista->topLevelItem(1));
        f.lista->setFocus();
    }
    f.Unload();
}

} // namespace
