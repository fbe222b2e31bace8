// An error escaping a window's handler is shown and the program goes on.
#include "platform/context.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "support/scripted_dialogs.h"


#include <gtest/gtest.h>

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

} // namespace
