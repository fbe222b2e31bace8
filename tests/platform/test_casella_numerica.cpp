// A barcode scanned into a quantity, price or amount box is never kept as a figure, whatever
// the box's length and however the scan ends; figures and code boxes are left alone.
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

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
        caselle::dichiara(txtqua, caselle::Regola::importo().conDecimali(4));
        caselle::dichiara(txtpre, caselle::Regola::prezzo());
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

// The digits a refused value ended with are not the start of the next run: seven digits typed
// over it are a figure, not a code. A key ends a run anyway; the focus moving on or a click did
// not, and the "3" of "1,2,3" was counted with the next digits (the box then went back to a text
// of the refused value).
TEST_F(CasellaNumerica, ARefusalEndsTheRunOfDigitsUnderWay) {
    const struct {
        const char* nome;
        std::function<void()> lascia;
    } casi[] = {
        {"focus elsewhere", [this] { f->txtcodart->setFocus(); }},
        {"a click on the key bar", [this] { QTest::mouseClick(f->keyBar()->button(9), Qt::LeftButton); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        f->txtqua->setText(QStringLiteral("1"));
        f->txtqua->setFocus();
        f->txtqua->selectAll();
        QTest::keyClicks(f->txtqua, QStringLiteral("1,2,3"));
        dlg->expectMsgBox(QStringLiteral("non è un numero"), dialogs::vbOK);
        c.lascia();
        dlg->expectAllAnswered();
        ASSERT_EQ(f->txtqua->text(), QStringLiteral("1"));
        ASSERT_TRUE(f->txtqua->hasFocus());
        f->txtqua->selectAll();
        QTest::keyClicks(f->txtqua, QStringLiteral("1234567"));
        QTest::keyClick(f->txtqua, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtqua->text(), QStringLiteral("1234567"));
        EXPECT_TRUE(f->txtpre->hasFocus());
        EXPECT_EQ(f->confermate, 0);
    }
}

// A click into the box ends the run of digits typed there: a scanner never clicks. Digits typed
// in turns with clicks between are figures, never counted as a code; a code's run the click
// ends is told, and the digits typed after its message are taken.
// A code scanned or pasted into a figure box, then an access key that no caption takes (a grey
// key's digit, a letter of none): nothing happens, no message; the code is told by the next key
// that does something, and the box keeps the value it held.
TEST_F(CasellaNumerica, AnAccessKeyNoCaptionTakesLeavesACodeReadUntold) {
    f->keyBar()->setCaption(3, QStringLiteral("Cambia modulo"));
    f->keyBar()->button(3)->setEnabled(false);
    const struct {
        const char* nome;
        std::function<void()> legge;
    } casi[] = {
        {"scanned", [this] { QTest::keyClicks(f->txtqua, kEan13); }},
        {"pasted", [this] {
             QGuiApplication::clipboard()->setText(kEan13);
             QTest::keyClick(f->txtqua, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        f->txtqua->setText(QStringLiteral("1"));
        f->txtqua->setFocus();
        f->txtqua->selectAll();
        c.legge();
        for (Qt::Key k : {Qt::Key_3, Qt::Key_J})
            QTest::keyClick(f->txtqua, k, Qt::AltModifier);
        EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f->txtqua->text(), QStringLiteral("1"));
        dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
        QTest::keyClick(f->txtqua, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtqua->text(), QStringLiteral("1"));
        EXPECT_TRUE(f->txtqua->hasFocus());
        EXPECT_EQ(f->confermate, 0);
        dlg->clearCalls();
    }
}

TEST_F(CasellaNumerica, AClickIntoTheBoxEndsTheRunOfDigits) {
    f->txtqua->setText(QStringLiteral("1"));
    f->txtqua->setFocus();
    f->txtqua->selectAll();
    for (const char* turno : {"515", "114", "74"}) {
        QTest::mouseClick(f->txtqua, Qt::LeftButton);
        f->txtqua->selectAll();
        QTest::keyClicks(f->txtqua, QLatin1String(turno));
    }
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("74"));
    EXPECT_TRUE(dlg->messages().isEmpty());
    // A code scanned, then a click into the box: told, and "47" typed after is the figure.
    f->txtqua->selectAll();
    QTest::keyClicks(f->txtqua, kEan13);
    dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
    QTest::mouseClick(f->txtqua, Qt::LeftButton);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("1")); // the value last read, as a key ending a scan leaves it
    QTest::keyClicks(f->txtqua, QStringLiteral("47"));
    QTest::keyClick(f->txtqua, Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("47"));
    EXPECT_TRUE(f->txtpre->hasFocus());
    EXPECT_EQ(f->confermate, 0);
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

// A paste is typing: a code pasted whole, by Ctrl+V, the middle button or a drop, is a scanner's
// run (the box keeps its value, what comes next goes no further and says why); a figure pasted goes
// in and is read when a key acts.
TEST_F(CasellaNumerica, APasteIsReadAsTyping) {
    ctx().FORMATOprezzo = QStringLiteral("0.00");
    const struct {
        const char* nome;
        std::function<void(const QString&)> incolla;
    } modi[] = {
        {"Ctrl+V", [this](const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(f->txtpre, Qt::Key_V, Qt::ControlModifier);
         }},
        {"a drop", [this](const QString& t) {
             f->txtpre->selectAll();
             f->txtpre->del(); // dropped over the whole text, as a person empties the box first
             auto* dati = new QMimeData;
             dati->setText(t);
             // The drag comes in first, as the window system sends it.
             QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, dati, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(f->txtpre, &entra);
             QDropEvent d(QPointF(2, 2), Qt::CopyAction, dati, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(f->txtpre, &d);
             delete dati;
         }},
    };
    for (const auto& m : modi) {
        SCOPED_TRACE(m.nome);
        // The key after it, the write key or a digit (no scanner's digit follows a paste), goes
        // no further: the person reads why, and sees the price kept.
        for (const Qt::Key dopo : {Qt::Key_F9, Qt::Key_3})
            for (const QString& codice : {kEan13, QStringLiteral("80012345"), QString(40, u'7'), QStringLiteral("-12345678")}) {
                SCOPED_TRACE(codice.toStdString() + (dopo == Qt::Key_3 ? " 3" : " F9"));
                f->confermate = 0;
                f->txtpre->setText(QStringLiteral("12,50"));
                f->txtpre->setFocus();
                f->txtpre->selectAll();
                m.incolla(codice);
                EXPECT_EQ(f->txtpre->text(), QStringLiteral("12,50")); // and no message yet (none expected)
                dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
                QTest::keyClick(f->txtpre, dopo);
                dlg->expectAllAnswered();
                EXPECT_EQ(f->confermate, 0);
                EXPECT_EQ(f->txtpre->text(), QStringLiteral("12,50"));
                EXPECT_TRUE(f->txtpre->hasFocus());
            }
        f->confermate = 0;
        f->txtpre->selectAll();
        m.incolla(QStringLiteral("7,90"));
        EXPECT_EQ(f->txtpre->text(), QStringLiteral("7,90"));
        QTest::keyClick(f->txtpre, Qt::Key_F9);
        EXPECT_EQ(f->confermate, 1);
        f->txtpre->selectAll();
        m.incolla(QStringLiteral("1.000"));
        dlg->expectMsgBox(QStringLiteral("\"1.000\" di"), dialogs::vbOK); // a price of two decimals
        QTest::keyClick(f->txtpre, Qt::Key_F9);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtpre->text(), QStringLiteral("7,90"));
        EXPECT_EQ(f->confermate, 1);
    }
}

// A window whose boxes type by their own rules (a character over the whole text) never sees
// Ctrl+V as a "v": the paste is the rule's.
TEST_F(CasellaNumerica, CtrlVPastesInABoxThatTypesByItsOwnRules) {
    f->onKeyDown(f->txtpre, [this](QKeyEvent* e) {
        if (e->text().isEmpty() || !e->text().at(0).isPrint())
            return false;
        f->txtpre->insert(e->text());
        return true;
    });
    f->txtpre->setFocus();
    f->txtpre->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("3,40"));
    QTest::keyClick(f->txtpre, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("3,40"));
}

// A scanner sending a code with a minus before it leaves the value the box held, not the minus.
TEST_F(CasellaNumerica, AScanWithAMinusLeavesTheValueBefore) {
    caselle::dichiara(f->txtqua, caselle::Regola::quantita().conSegno().conDecimali(2));
    f->txtqua->setText(QStringLiteral("2"));
    f->txtqua->setFocus();
    f->txtqua->selectAll();
    dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
    QTest::keyClicks(f->txtqua, QStringLiteral("-") + kEan13);
    QTest::keyClick(f->txtqua, Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("2"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_EQ(f->confermate, 1);
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("2"));
}

namespace {

// A row with the rule declared in the field table (quantity, price) and on a plain box (date),
// its own leave reaction counted, and F9 writing what the boxes hold.
class frmRegola : public Form {
public:
    frmRegola() : Form(QStringLiteral("frmRegola")), campi(*this) {
        auto* lay = new QVBoxLayout(this);
        for (auto** f : {&txtcodart, &txtqua, &txtpre, &txtdata, &txtconsegna, &txtsco2}) {
            *f = new QLineEdit(this);
            lay->addWidget(*f);
        }
        txtconsegna->setInputMask(QStringLiteral("99/99/9999; "));
        txtsco2->setAccessibleName(QStringLiteral("Sconto 2"));
        txtconsegna->setAccessibleName(QStringLiteral("Data consegna"));
        auto* etichetta = new QLabel(QStringLiteral("&Prezzo"), this);
        etichetta->setBuddy(txtpre);
        lay->addWidget(etichetta);
        txtdata->setObjectName(QStringLiteral("txtdata"));
        txtdata->setAccessibleName(QStringLiteral("Data documento"));
        lay->addWidget(keyBar());
        keyBar()->setCaption(9, QStringLiteral("Conferma riga"));
        connect(keyBar()->button(9), &QPushButton::clicked, this,
                [this] {
                    scritte << txtqua->text() + QLatin1Char('|') + txtpre->text() + QLatin1Char('|') + txtdata->text() +
                                   (consegne ? QLatin1Char('|') + txtconsegna->text() : QString());
                });
        campi.dichiara({txtqua, {}, [this] { ++lasciate; }, caselle::Regola::quantita().conMessaggio(QStringLiteral("Attenzione: Valore errato."))});
        campi.dichiara({txtpre, {}, [this] { ++lasciate; }, caselle::Regola::prezzo()});
        caselle::dichiara(txtdata, caselle::Regola::data());
        caselle::dichiara(txtconsegna, caselle::Regola::data());
        caselle::dichiara(txtsco2, caselle::Regola::sconto().conDecimali(0));
    }
    forms::Campi campi;
    QLineEdit* txtcodart;
    QLineEdit* txtqua;
    QLineEdit* txtpre;
    QLineEdit* txtdata;
    QLineEdit* txtconsegna; // masked
    QLineEdit* txtsco2;     // a discount of whole percentages (discounts 2 to 4)
    bool consegne = false;  // F9 writes it too
    int lasciate = 0;
    QStringList scritte;
};

class RegolaCasella : public DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        ctx().FORMATOquantita = QStringLiteral("0");
        ctx().ANNOcorrente = QStringLiteral("2026");
        f = new frmRegola;
        f->show();
        QApplication::setActiveWindow(f);
        f->txtqua->setText(QStringLiteral("1"));
        f->txtpre->setText(QStringLiteral("12,50"));
        f->txtdata->setText(QStringLiteral("28/12/2026"));
    }
    void TearDown() override {
        delete f;
        resetContext();
        DialogsTest::TearDown();
    }
    void digita(QLineEdit* c, const QString& t) {
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, t);
    }
    frmRegola* f = nullptr;
};

} // namespace

TEST_F(RegolaCasella, AValueRefusedWhenTheBoxIsLeftKeepsThePreviousOneAndRunsNoLeaveReaction) {
    digita(f->txtpre, QStringLiteral("12a"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"12a\" di Prezzo non è un numero."), dialogs::vbOK);
    f->txtcodart->setFocus();
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("12,50"));
    EXPECT_TRUE(f->txtpre->hasFocus());
    EXPECT_EQ(f->lasciate, 0);
    // The box's own message where it words one, first, and the box and value below it.
    f->txtqua->setAccessibleName(QStringLiteral("Quantità"));
    digita(f->txtqua, QStringLiteral("2,5"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    f->txtcodart->setFocus();
    dlg->expectAllAnswered();
    EXPECT_EQ(dlg->lastCall()->text, QStringLiteral("Attenzione: Valore errato.\nIl valore \"2,5\" di Quantità non può avere "
                                                    "decimali.\nLa casella torna al valore di prima."));
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("1"));
    // A figure read is shown plain, and the leave reaction runs.
    digita(f->txtpre, QStringLiteral("1.234,5"));
    const int prima = f->lasciate;
    f->txtcodart->setFocus();
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(f->lasciate, prima + 1);
}

TEST_F(RegolaCasella, NoKeyWritesFromABoxTheRuleRefuses) {
    struct Caso {
        const char* testo;
        const char* scritto; // nullptr: refused, nothing written
    } casi[] = {
        {"12.345.678,90", nullptr}, {"800 1234 5", nullptr}, {"1,2,3", nullptr}, {"12,345", nullptr},
        {"-3", nullptr},            {"7.9", "1|7,90|28/12/2026"},    {"1.234,50", "1|1234,50|28/12/2026"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        f->scritte.clear();
        f->txtpre->setText(QStringLiteral("12,50"));
        f->txtpre->setFocus();
        f->txtpre->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.testo));
        QTest::keyClick(f->txtpre, Qt::Key_V, Qt::ControlModifier); // pasted, as typed keys may change it
        if (!c.scritto)
            dlg->expectMsgBox(QStringLiteral("di Prezzo"), dialogs::vbOK);
        QTest::keyClick(f->txtpre, Qt::Key_F9);
        dlg->expectAllAnswered();
        if (c.scritto) {
            EXPECT_EQ(f->scritte, QStringList{QString::fromUtf8(c.scritto)});
        } else {
            EXPECT_TRUE(f->scritte.isEmpty());
            EXPECT_EQ(f->txtpre->text(), QStringLiteral("12,50"));
        }
    }
}

TEST_F(RegolaCasella, AFullStopIsTheDecimalCommaOrTheThousandsDotsOfAnItalianFigure) {
    struct Caso {
        const char* tasti;
        const char* mostrato; // while typed
        const char* preso;    // after leaving; nullptr: refused
    } casi[] = {
        {"5.5", "5,5", "5,5"},
        {"1.234,50", "1.234,50", "1234,50"},
        {"12.345.678", "12.345.678", nullptr}, // above a price's range
        {"1,2,3", "1,2,3", nullptr},           // a second comma is kept, and refused
        {"1.5,", "1.5,", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        f->txtpre->setText(QStringLiteral("12,50"));
        digita(f->txtpre, QString::fromLatin1(c.tasti));
        EXPECT_EQ(f->txtpre->text(), QString::fromLatin1(c.mostrato));
        if (!c.preso)
            dlg->expectMsgBox(QStringLiteral("di Prezzo"), dialogs::vbOK);
        f->txtcodart->setFocus();
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtpre->text(), c.preso ? QString::fromLatin1(c.preso) : QStringLiteral("12,50"));
    }
    // A value the window puts in is its own: not read again when the box is left.
    f->txtpre->setText(QStringLiteral("12,3457"));
    f->txtpre->setFocus();
    f->txtcodart->setFocus();
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("12,3457"));
    EXPECT_TRUE(dlg->calls().empty() || dlg->lastCall()->text.contains(QStringLiteral("di Prezzo")));
}

// In a discount of whole percentages (discounts 2 to 4) a full stop or a comma typed after the
// figure is a blank: "5." reads 5; a figure with a separator inside is refused, and so is one
// that begins with it (".5" is no 5).
TEST_F(RegolaCasella, AFullStopOrACommaInAWholeDiscountIsABlank) {
    struct Caso {
        const char* tasti;
        const char* mostrato; // while typed
        const char* preso;    // after leaving; nullptr: refused
    } casi[] = {
        {"5.", "5 ", "5"},
        {"5,", "5 ", "5"},
        {"1.000", "1 000", nullptr},
        {".5", ",5", nullptr},
        {"12", "12", "12"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        f->txtsco2->setText(QStringLiteral("3"));
        digita(f->txtsco2, QString::fromLatin1(c.tasti));
        EXPECT_EQ(f->txtsco2->text(), QString::fromLatin1(c.mostrato));
        if (!c.preso)
            dlg->expectMsgBox(QStringLiteral("di Sconto 2"), dialogs::vbOK);
        f->txtcodart->setFocus();
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtsco2->text(), c.preso ? QString::fromLatin1(c.preso) : QStringLiteral("3"));
    }
}

TEST_F(RegolaCasella, DatesImpossibleRefusedAndFarFromTheWorkingYearAskedAbout) {
    digita(f->txtdata, QStringLiteral("31/02/2026"));
    dlg->expectMsgBox(QStringLiteral("\"31/02/2026\" di Data documento non esiste"), dialogs::vbOK);
    QTest::keyClick(f->txtdata, Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtdata->text(), QStringLiteral("28/12/2026"));
    EXPECT_TRUE(f->scritte.isEmpty());

    digita(f->txtdata, QStringLiteral("15/03/2030"));
    dlg->expectMsgBox(QStringLiteral("La data 15/03/2030 è lontana dall'anno di lavoro: confermare ?"), dialogs::vbNo);
    QTest::keyClick(f->txtdata, Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->txtdata->text(), QStringLiteral("28/12/2026"));
    EXPECT_TRUE(f->scritte.isEmpty());

    digita(f->txtdata, QStringLiteral("150328"));
    dlg->expectMsgBox(QStringLiteral("La data 15/03/2028"), dialogs::vbYes);
    QTest::keyClick(f->txtdata, Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->scritte, QStringList{QStringLiteral("1|12,50|15/03/2028")});
    // The next year is no question.
    f->scritte.clear();
    digita(f->txtdata, QStringLiteral("02/01/27"));
    QTest::keyClick(f->txtdata, Qt::Key_F9);
    EXPECT_EQ(f->scritte, QStringList{QStringLiteral("1|12,50|02/01/2027")});
}

// A masked date box drops what is no digit: typed or pasted, a letter is refused with the value as
// the person wrote it, never read as the digits the mask kept ("3l/12/2026" is not 03/12/2026,
// "aa/bb/cccc" no empty date).
TEST_F(RegolaCasella, AMaskedDateRefusesTheLettersItsMaskDrops) {
    f->consegne = true;
    struct Caso {
        const char* testo;
        bool incolla;
        const char* scritto; // nullptr: refused
    } casi[] = {
        {"aa/bb/cccc", false, nullptr}, {"3l/12/2026", false, nullptr}, {"3l/12/2026", true, nullptr},
        {"15/O3/2026", false, nullptr}, {"31122026", false, "1|12,50|28/12/2026|31/12/2026"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        f->scritte.clear();
        f->txtconsegna->setText(QStringLiteral("28/12/2026"));
        f->txtconsegna->setFocus();
        f->txtconsegna->selectAll();
        if (c.incolla) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.testo));
            QTest::keyClick(f->txtconsegna, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(f->txtconsegna, QString::fromUtf8(c.testo));
        }
        if (!c.scritto)
            dlg->expectMsgBox(QStringLiteral("\"") + QString::fromUtf8(c.testo) + QStringLiteral("\" di Data consegna non è una data"),
                              dialogs::vbOK);
        QTest::keyClick(f->txtconsegna, Qt::Key_F9);
        dlg->expectAllAnswered();
        if (c.scritto) {
            EXPECT_EQ(f->scritte, QStringList{QString::fromUtf8(c.scritto)});
        } else {
            EXPECT_TRUE(f->scritte.isEmpty());
            EXPECT_EQ(f->txtconsegna->text(), QStringLiteral("28/12/2026"));
            EXPECT_TRUE(f->txtconsegna->hasFocus());
        }
    }
    // Left for another box, the same.
    f->txtconsegna->setFocus();
    f->txtconsegna->selectAll();
    QTest::keyClicks(f->txtconsegna, QStringLiteral("1x/01/2027"));
    dlg->expectMsgBox(QStringLiteral("\"1x/01/2027\""), dialogs::vbOK);
    f->txtcodart->setFocus();
    dlg->expectAllAnswered();
    EXPECT_TRUE(f->txtconsegna->hasFocus());
}

// What the window makes of what the person typed elsewhere (the quantity before a scanned code)
// is read by the box's rule: taken as the rule shows it, or refused with a message naming the box
// and the value, the box keeping what it held.
TEST_F(RegolaCasella, AValueTheWindowMakesOfTypingIsReadByTheBoxsRule) {
    caselle::dichiara(f->txtqua, caselle::Regola::quantita().senzaZero().conMassimo(vb::Currency::fromInt(999)).conNome(
                                     QStringLiteral("Quantità")));
    struct Caso {
        const char* testo;
        const char* messaggio; // nullptr: taken
        const char* mostrato;
    } casi[] = {
        {"3", nullptr, "3"},
        {"0", "\"0\" di Quantità non può essere zero", "3"},
        {"1000", "\"1000\" di Quantità supera il massimo", "3"},
        {"2,5", "\"2,5\" di Quantità non può avere decimali", "3"},
        {"12345678", "codice a barre", "3"},
        {"-1", "negativo", "3"},
        {"007", nullptr, "7"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        if (c.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        EXPECT_EQ(caselle::daDigitato(f->txtqua, QString::fromUtf8(c.testo)), c.messaggio == nullptr);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtqua->text(), QString::fromUtf8(c.mostrato));
    }
}

// A pasted full stop is the decimal comma: a paste the rule takes is shown at once as the figure
// it holds ("1.5" is 1,50, "1.000,5" a thousand), so no key writes from a box showing "1.000" over
// a one; a paste it refuses stays as pasted and is refused when a key acts.
TEST_F(RegolaCasella, APastedFullStopIsShownAtOnceAsTheFigureItHolds) {
    const struct {
        const char* incollato;
        const char* mostrato;
    } casi[] = {{"1.5", "1,50"}, {"1.000,5", "1000,50"}, {"2.500.000", "2500000,00"}, {"1.000", "1.000"}, {"7,5", "7,5"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.incollato);
        f->txtpre->setText(QStringLiteral("12,50"));
        f->txtpre->setFocus();
        f->txtpre->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.incollato));
        QTest::keyClick(f->txtpre, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f->txtpre->text(), QString::fromUtf8(c.mostrato));
        EXPECT_TRUE(caselle::digitata(f->txtpre));
    }
}

// The window's value put back with the very text the person typed (a new row's "1" over the "1"
// of the row before): no change is sent, yet the box holds the window's value again.
TEST_F(RegolaCasella, TheWindowsValueWithTheTextTypedIsTheWindowsAgain) {
    // A figure the rule writes back as it shows it stays the person's...
    digita(f->txtqua, QStringLiteral("03"));
    f->txtcodart->setFocus();
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("3"));
    EXPECT_TRUE(caselle::digitata(f->txtqua));
    // ... the same text put by the window is the window's.
    f->txtqua->setText(QStringLiteral("3"));
    EXPECT_FALSE(caselle::digitata(f->txtqua));
}

// A masked date box showing a date, clicked anywhere in it: a whole date typed then is that date,
// not its digits laid over the date shown. The window's date is taken whole by the click; in the
// date the person typed the caret stays where the click put it.
TEST_F(RegolaCasella, AWholeDateTypedAfterAClickIsThatDate) {
    f->consegne = true;
    for (const bool digitata : {false, true})
    for (int x : {4, 30, 60}) {
        SCOPED_TRACE(std::to_string(x) + (digitata ? " digitata" : " della finestra"));
        f->scritte.clear();
        if (digitata)
            digita(f->txtconsegna, QStringLiteral("28122026"));
        else
            f->txtconsegna->setText(QStringLiteral("28/12/2026"));
        f->txtcodart->setFocus();
        QTest::mouseClick(f->txtconsegna, Qt::LeftButton, Qt::NoModifier, QPoint(x, f->txtconsegna->height() / 2));
        ASSERT_TRUE(f->txtconsegna->hasFocus());
        EXPECT_EQ(f->txtconsegna->hasSelectedText(), !digitata);
        QTest::keyClicks(f->txtconsegna, QStringLiteral("15122026"));
        QTest::keyClick(f->txtconsegna, Qt::Key_F9);
        EXPECT_EQ(f->scritte, QStringList{QStringLiteral("1|12,50|28/12/2026|15/12/2026")});
        EXPECT_EQ(f->txtconsegna->text(), QStringLiteral("15/12/2026"));
    }
}

// A click into a figure box showing the window's value takes the whole value wherever it falls,
// in a box of no rule whose value is a proposal too: the figure typed next replaces it, never
// joins it ("0" clicked before its digit and "10" typed is 10, not 100). In what the person
// typed the click leaves the caret where it fell, and a digit typed there goes in there.
TEST_F(RegolaCasella, AClickTakesTheWindowsValueWholeAndLeavesTheCaretInWhatWasTyped) {
    auto* proposta = new QLineEdit(f);
    f->layout()->addWidget(proposta);
    proposta->show();
    caselle::proposta(proposta);
    struct Caso {
        QLineEdit* casella;
        bool digitata;
        const char* mostra;
        int x;
        const char* dopo; // after "1" and "0" typed
    } casi[] = {
        {f->txtpre, false, "0", 3, "10"},        {f->txtpre, false, "0", 40, "10"},
        {f->txtpre, false, "12,50", 60, "10"},  {f->txtsco2, false, "0", 3, "10"},
        {proposta, false, "CASTELLO", 3, "10"}, {f->txtpre, true, "5", 3, "105"},
        {proposta, true, "5", 3, "105"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.mostra) + " a " + std::to_string(c.x) + (c.digitata ? " digitato" : ""));
        if (c.digitata)
            digita(c.casella, QString::fromUtf8(c.mostra));
        else
            c.casella->setText(QString::fromUtf8(c.mostra));
        f->txtcodart->setFocus();
        // Clicked once to enter it, once more where the caret is to go.
        for (int volta = 0; volta < 2; ++volta)
            QTest::mouseClick(c.casella, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.casella->height() / 2));
        ASSERT_TRUE(c.casella->hasFocus());
        EXPECT_EQ(c.casella->hasSelectedText(), !c.digitata);
        QTest::keyClicks(c.casella, QStringLiteral("10"));
        EXPECT_EQ(c.casella->text().toStdString(), c.dopo);
    }
}

// A function key shown grey, pressed in a box, does nothing: no box is read, so a figure keeps
// its digits as typed and a date no date is not refused; lit, the key reads them first.
TEST_F(RegolaCasella, AGreyFunctionKeyReadsNoBox) {
    struct Caso {
        QLineEdit* frmRegola::*casella;
        const char* digitato;
        const char* letto; // once the lit key has read it; nullptr: refused, naming the box
    } casi[] = {
        {&frmRegola::txtpre, "411,", "411,00"},
        {&frmRegola::txtdata, "31/02/2026", nullptr},
    };
    for (const Caso& c : casi) {
        QLineEdit* box = f->*c.casella;
        SCOPED_TRACE(box->objectName().toStdString());
        f->scritte.clear();
        digita(box, QString::fromUtf8(c.digitato));
        f->keyBar()->button(9)->setEnabled(false);
        QTest::keyClick(box, Qt::Key_F9);
        EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(box->text(), QString::fromUtf8(c.digitato));
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(f->scritte.isEmpty());
        f->keyBar()->button(9)->setEnabled(true);
        if (!c.letto)
            dlg->expectMsgBox(QStringLiteral("di Data documento"), dialogs::vbOK);
        QTest::keyClick(box, Qt::Key_F9);
        dlg->expectAllAnswered();
        if (c.letto) {
            EXPECT_EQ(box->text(), QString::fromUtf8(c.letto));
            EXPECT_EQ(f->scritte.size(), 1);
        } else {
            EXPECT_TRUE(f->scritte.isEmpty());
        }
        f->txtdata->setText(QStringLiteral("28/12/2026"));
        f->txtpre->setText(QStringLiteral("12,50"));
    }
}
