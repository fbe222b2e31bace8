/*
 * Reaches the main window through a function supplied from outside, and saves its caption at
 * construction to restore it at destruction.
 */
#include "util/finestra_principale.h"

#include <QWidget>

#include <utility>

namespace velmo::util {

namespace {

std::function<QWidget*(bool)>& fornitore() {
    static std::function<QWidget*(bool)> f;
    return f;
}

} // namespace

void impostaFinestraPrincipale(std::function<QWidget*(bool crea)> f) { fornitore() = std::move(f); }

// The test is needed because calling an empty std::function throws.
QWidget* finestraPrincipale(bool crea) { return fornitore() ? fornitore()(crea) : nullptr; }

CaptionKeeper::CaptionKeeper(bool disabilita) : disabilita_(disabilita) {
    if (QWidget* m = finestraPrincipale()) {
        caption_ = m->windowTitle();
        if (disabilita_)
            m->setEnabled(false);
    }
}

CaptionKeeper::~CaptionKeeper() {
    // The window is asked for again, as it may have gone away since the constructor ran.
    if (QWidget* m = finestraPrincipale()) {
        m->setWindowTitle(caption_);
        if (disabilita_)
            m->setEnabled(true);
    }
}

} // namespace velmo::util
