// An error escaping a window's handler is shown and the program goes on.
#include "platform/context.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace velmo;

namespace {

class ErroriGestoriTest : public velmo::testing::DialogsTest {};

TEST_F(ErroriGestoriTest, AnEscapedErrorIsShownAndTheEventCountsAsNotHandled) {
    struct Caso {
        std::function<bool()> gestione;
        QString messaggio;
    };
    const Caso casi[] = {
        {[]() -> bool { throw JetError(3022, QStringLiteral("Valore duplicato.")); },
         QStringLiteral("Errore 3022: Valore duplicato.\nL'operazione non è stata completata.")},
        {[]() -> bool { throw std::runtime_error("Overflow"); },
         QStringLiteral("Errore: Overflow\nL'operazione non è stata completata.")},
    };
    for (const Caso& c : casi) {
        dlg->expectMsgBox(c.messaggio, dialogs::vbOK);
        EXPECT_FALSE(qtapp::eseguiProtetto(c.gestione));
        EXPECT_EQ(dlg->lastMessage(), c.messaggio);
    }
    // A handler that works is left alone, and a program end is not swallowed.
    EXPECT_TRUE(qtapp::eseguiProtetto([] { return true; }));
    EXPECT_THROW(qtapp::eseguiProtetto([]() -> bool { programEnd(0); }), ProgramEnded);
}

// Counts the times a widget was brought to the front.
class Alzate : public QObject {
public:
    using QObject::QObject;
    int volte = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange)
            ++volte;
        return false;
    }
};

TEST(FinestreInPrimoPiano, AWindowShownComesToTheFrontAndTakesTheFocusAControlInsideDoesNot) {
    std::unique_ptr<QObject> filtro(qtapp::finestreInPrimoPiano(*qApp));
    QWidget principale;
    principale.resize(300, 200);
    auto* dentro = new QWidget(&principale);
    dentro->hide();
    principale.show();
    QApplication::setActiveWindow(&principale);
    QWidget scheda; // made before it is shown, as the program's single windows are
    Alzate diScheda, diDentro;
    scheda.installEventFilter(&diScheda);
    dentro->installEventFilter(&diDentro);
    QTest::qWait(20);
    QApplication::setActiveWindow(&principale);
    diScheda.volte = 0;
    scheda.show();
    dentro->show();
    QTest::qWait(20);
    EXPECT_GE(diScheda.volte, 1);
    EXPECT_EQ(QApplication::activeWindow(), &scheda);
    EXPECT_EQ(diDentro.volte, 0);
}

} // namespace
