#pragma once
// The program's main window as the areas below the shell reach it: its caption doubles as the
// progress line of long tasks. The shell says how to reach it (impostaFinestraPrincipale) when
// it registers its start-up windows and when it makes the main window; before that (a test of
// one area) there is no main window and the calls below do nothing.
#include <QString>

#include <functional>

class QWidget;

namespace velmo::util {

// `fornitore(crea)`: the main window, made first when `crea` and it does not exist yet; nullptr
// when there is none. An empty function forgets it.
void impostaFinestraPrincipale(std::function<QWidget*(bool crea)> fornitore);
// The main window if it exists (or, with `crea`, made now); nullptr without one.
QWidget* finestraPrincipale(bool crea = false);

// Keeps the main window's caption and puts it back when it goes out of scope: long tasks
// write their progress into the caption meanwhile. With `disabilita` the main window is also
// disabled for the duration.
class CaptionKeeper {
public:
    explicit CaptionKeeper(bool disabilita = false);
    ~CaptionKeeper();
    CaptionKeeper(const CaptionKeeper&) = delete;
    CaptionKeeper& operator=(const CaptionKeeper&) = delete;

private:
    QString caption_;
    bool disabilita_;
};

} // namespace velmo::util
