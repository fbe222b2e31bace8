// A barcode scanned into a quantity, price or amount box is never kept as a figure, whatever
// the box's length and however the scan ends; figures and code boxes are left alone.
#include "platform/casella_numerica.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmo;
using velmo::testing::DialogsTest;

namespace {

// A row being entered: the article code, the quantity, the price, the key bar.
class frmRiga : public Form {
public:
    frmRiga() : Form(QStringLiteral("frmRiga")) {
        auto* lay = new QVBoxLayout(this);
        for (auto** f : {&txtcodart, &txtqua, &txtpre}) {
            *f = new QLineEdit(this);
            lay->addWidget(*f);
        }
        lay->addWidget(keyBar());
        keyBar()->setCaption(9, QStringLiteral("Conferma riga"));
        connect(keyBar()->button(9), &QPushButton::clicked, this, [this] { ++confermate; });
        caselle::numerica(txtqua);
        caselle::numerica(txtpre);
        connect(txtqua, &QLineEdit::textEdited, this, [this](const QString& t) { mostrati << t; });
    }
    QLineEdit* txtcodart;
    QLineEdit* txtqua;
    QLineEdit* txtpre;
    int confermate = 0;
    QStringList mostrati; // every text the quantity showed while typed
};

class CasellaNumerica : public DialogsTest {
protected:
    void SetUp() override {
        f = new frmRiga;
        f->show();
        QApplication::setActiveWindow(f);
        f->txtqua->setText(QStringLiteral("1"));
        f->txtqua->setFocus();
        f->txtqua->selectAll();
    }
    void TearDown() override {
        delete f;
        DialogsTest::TearDown();
    }
    frmRiga* f = nullptr;
};

const QString kEan13 = QStringLiteral("9788804668237");

} // namespace

TEST_F(CasellaNumerica, AScanEndedByEnterOrByAFunctionKeyLeavesTheFigureAsItWas) {
    struct Caso {
        const char* nome;
        int maxLength;        // 0: the box's own default
        Qt::Key fine;
    } casi[] = {
        {"Enter", 0, Qt::Key_Return},
        {"Enter in a box of ten characters", 10, Qt::Key_Return},
        {"Tab", 0, Qt::Key_Tab},
        {"F9 without Enter", 0, Qt::Key_F9},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.maxLength)
            f->txtqua->setMaxLength(c.maxLength);
        f->txtqua->setText(QStringLiteral("1"));
        f->txtqua->setFocus();
        f->txtqua->selectAll();
        f->mostrati.clear();
        dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
        QTest::keyClicks(f->txtqua, kEan13);
        QTest::keyClick(f->txtqua, c.fine);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtqua->text(), QStringLiteral("1"));
        EXPECT_TRUE(f->txtqua->hasFocus()); // the scan's Enter or Tab moved nothing
        EXPECT_EQ(f->confermate, 0);        // nor confirmed a row of 9 788 804 668 237 copies
        ASSERT_NE(dlg->lastCall(), nullptr);
        EXPECT_EQ(dlg->lastCall()->flags & 7, dialogs::vbOKOnly);
        // No total was ever worked out with the code: the box never showed eight of its digits.
        for (const QString& t : f->mostrati)
            EXPECT_LT(t.size(), caselle::CIFRE_CODICE) << t.toStdString();
        f->txtqua->setMaxLength(32767);
        f->txtqua->selectAll();
    }
    // The box takes figures again right after, the value shown selected to be typed over.
    QTest::keyClicks(f->txtqua, QStringLiteral("3"));
    QTest::keyClick(f->txtqua, Qt::Key_Return);
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("3"));
    EXPECT_TRUE(f->txtpre->hasFocus());
}

TEST_F(CasellaNumerica, FiguresAndCodeBoxesAreLeftAlone) {
    struct Caso {
        const char* tasti;
        const char* atteso;
    } casi[] = {
        {"1234567", "1234567"},   // seven digits are a figure
        {"12,50", "12,50"},
        {"1234,5678", "1234,5678"}, // digits on both sides of a comma are no run of eight
    };
    for (const Caso& c : casi) {
        f->txtqua->setFocus();
        f->txtqua->selectAll();
        QTest::keyClicks(f->txtqua, QString::fromLatin1(c.tasti));
        QTest::keyClick(f->txtqua, Qt::Key_Return);
        EXPECT_EQ(f->txtqua->text(), QString::fromLatin1(c.atteso)) << c.tasti;
        EXPECT_TRUE(f->txtpre->hasFocus()) << c.tasti;
    }
    // The article code box reads the code whole.
    f->txtcodart->setFocus();
    QTest::keyClicks(f->txtcodart, kEan13);
    QTest::keyClick(f->txtcodart, Qt::Key_Return);
    EXPECT_EQ(f->txtcodart->text(), kEan13);
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(CasellaNumerica, ACodePastedIntoAPriceIsRefused) {
    f->txtpre->setText(QStringLiteral("12,50"));
    f->txtpre->setFocus();
    f->txtpre->selectAll();
    QGuiApplication::clipboard()->setText(kEan13);
    dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
    QTest::keyClick(f->txtpre, Qt::Key_V, Qt::ControlModifier);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("12,50"));
    QGuiApplication::clipboard()->setText(QStringLiteral("7,90"));
    f->txtpre->selectAll();
    QTest::keyClick(f->txtpre, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("7,90"));
}
