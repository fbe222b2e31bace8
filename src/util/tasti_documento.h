#pragma once
// What the document windows add to the key table (forms::Tasti): a key's action on each page
// of the window, and the key bars written as one table of literals.
#include "platform/forms.h"

#include <QTabWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace velmo::util {

// The key table holds one action per key; a document window does something else with a key on
// each page of its tab widget. This runs the action of the page `pagine` shows; a page without
// one (past the list, or empty) does nothing.
inline std::function<void()> perPagina(const QTabWidget* pagine, std::vector<std::function<void()>> azioni) {
    return [pagine, azioni = std::move(azioni)] {
        const int i = pagine->currentIndex();
        if (i >= 0 && size_t(i) < azioni.size() && azioni[size_t(i)])
            azioni[size_t(i)]();
    };
}

// One key on each of a window's N bars: enabled or not, and what it reads ("" leaves the
// caption as it is).
template <size_t N>
struct TastoBarre {
    int tasto;
    std::array<bool, N> attivo;
    std::array<const char*, N> didascalia;
};

// Gives each key of `tasti` its row of `barre` (the key's state per bar of the window).
template <size_t N>
void conBarre(std::vector<forms::Tasto>& tasti, std::initializer_list<TastoBarre<N>> barre) {
    for (const TastoBarre<N>& b : barre)
        for (forms::Tasto& t : tasti)
            if (t.tasto == b.tasto) {
                t.attivo = forms::PerStato(std::vector<bool>(b.attivo.begin(), b.attivo.end()));
                t.didascalia.clear();
                for (const char* d : b.didascalia)
                    t.didascalia.push_back(QString::fromUtf8(d));
            }
}

} // namespace velmo::util
