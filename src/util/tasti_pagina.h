#pragma once
// A key's action on each page of a document window. The key table (forms::Tasti) holds one
// action per key; the document windows do something else with a key on each page of their tab
// widget, so they declare a key's actions page by page and this picks the one shown.
#include <QTabWidget>

#include <functional>
#include <vector>

namespace velmo::util {

// Runs the action of the page `pagine` shows; a page without one (past the list, or empty)
// does nothing.
inline std::function<void()> perPagina(const QTabWidget* pagine, std::vector<std::function<void()>> azioni) {
    return [pagine, azioni = std::move(azioni)] {
        const int i = pagine->currentIndex();
        if (i >= 0 && size_t(i) < azioni.size() && azioni[size_t(i)])
            azioni[size_t(i)]();
    };
}

} // namespace velmo::util
