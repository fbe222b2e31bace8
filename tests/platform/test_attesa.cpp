#include "platform/attesa.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>

using namespace velmo;

namespace {

// A window with a field, a button, a figure box and a shortcut of its own; each counts what
// acted on it.
struct Finestra {
    QWidget w;
    QLineEdit* campo = new QLineEdit(&w);
    QPushButton* tasto = new QPushButton(QStringLiteral("F&9 Stampa"), &w);
    QSpinBox* cifra = new QSpinBox(&w);
    QShortcut* scorciatoia = new QShortcut(QKeySequence(QStringLiteral("Ctrl+K")), &w);
    int clic = 0, scorciatoie = 0, menu = 0;

    Finestra() {
        auto* lay = new QVBoxLayout(&w);
        lay->addWidget(campo);
        lay->addWidget(tasto);
        lay->addWidget(cifra);
        cifra->setRange(0, 100);
        cifra->setValue(50);
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(tasto, &QPushButton::clicked, [this] { ++clic; });
        QObject::connect(scorciatoia, &QShortcut::activated, [this] { ++scorciatoie; });
        QObject::connect(campo, &QWidget::customContextMenuRequested, [this] { ++menu; });
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        campo->setFocus();
    }
    // What the inputs did, in one text.
    QString stato() const {
        return QStringLiteral("%1|%2|%3|%4|%5").arg(campo->text()).arg(clic).arg(cifra->value()).arg(scorciatoie).arg(menu);
    }
};

struct Ingresso {
    const char* nome;
    std::function<void(Finestra&)> invia;
    // A click handed straight to a control, as no window system hands it, is given the focus
    // by Qt before anyone sees it.
    bool fuocoFermo = true;
};

void ruota(QWidget* w) {
    const QPointF c = QRectF(w->rect()).center();
    QWheelEvent e(c, w->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

const Ingresso kIngressi[] = {
    {"a letter typed", [](Finestra& f) { QTest::keyClicks(f.campo, QStringLiteral("ab")); }},
    {"the space bar on the button", [](Finestra& f) {
         f.tasto->setFocus();
         QTest::keyClick(f.tasto, Qt::Key_Space);
         f.campo->setFocus();
     }},
    {"a click handed to the button", [](Finestra& f) { QTest::mouseClick(f.tasto, Qt::LeftButton); }, false},
    {"a click through the window system", [](Finestra& f) {
         QTest::mouseClick(f.w.windowHandle(), Qt::LeftButton, {}, f.tasto->mapTo(&f.w, f.tasto->rect().center()));
     }},
    {"the wheel on a figure", [](Finestra& f) { ruota(f.cifra); }},
    {"a shortcut", [](Finestra& f) { QTest::keyClick(f.campo, Qt::Key_K, Qt::ControlModifier); }},
    {"the context menu", [](Finestra& f) {
         QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(1, 1));
         QApplication::sendEvent(f.campo, &e);
     }},
};

// While the window waits nothing the user does acts on it, and it stays as drawn, enabled and
// with its focus; once the wait ends the same input acts as ever.
TEST(Attesa, AWaitingWindowTakesNoInputAndKeepsItsState) {
    for (const Ingresso& i : kIngressi) {
        Finestra f;
        const QString prima = f.stato();
        {
            const forms::Attesa attesa(f.w);
            i.invia(f);
            EXPECT_EQ(f.stato(), prima) << i.nome;
            EXPECT_TRUE(f.w.isEnabled()) << i.nome;
            EXPECT_TRUE(f.tasto->isEnabled()) << i.nome;
            if (i.fuocoFermo)
                EXPECT_EQ(QApplication::focusWidget(), f.campo) << i.nome;
        }
        i.invia(f);
        EXPECT_NE(f.stato(), prima) << i.nome;
    }
}

// A window of its own opened during the wait (a message box, a preview) takes its keys; so
// does a window waiting beside it once its own wait ends, whatever ended first.
TEST(Attesa, OnlyTheWaitingWindowRefusesInput) {
    Finestra f;
    QLineEdit altra;
    altra.show();
    {
        const forms::Attesa attesa(f.w);
        QTest::keyClicks(&altra, QStringLiteral("si"));
        QTest::keyClicks(f.campo, QStringLiteral("no"));
    }
    EXPECT_EQ(altra.text(), QStringLiteral("si"));
    EXPECT_EQ(f.campo->text(), QString());
    auto seconda = std::make_unique<forms::Attesa>(f.w);
    {
        const forms::Attesa annidata(f.w);
    }
    QTest::keyClicks(f.campo, QStringLiteral("x"));
    EXPECT_EQ(f.campo->text(), QString()) << "an inner wait ending leaves the outer one";
    seconda.reset();
    QTest::keyClicks(f.campo, QStringLiteral("x"));
    EXPECT_EQ(f.campo->text(), QStringLiteral("x"));
}

} // namespace
