/*
 * Greys a form's keys by number and records each with its caption, so that riaccende can tell its
 * own greying from later changes.
 */
#include "platform/spenti_nel_campo.h"

#include <QPushButton>

#include <algorithm>

namespace velmo::forms {

void SpentiNelCampo::spegne(std::initializer_list<int> tasti) {
    riaccende();
    // Keys already grey are not recorded, so riaccende leaves them grey.
    for (int k : tasti)
        if (QPushButton* b = finestra_.keyButton(k); b && b->isEnabled()) {
            spenti_.emplace_back(k, b->text());
            b->setEnabled(false);
        }
}

void SpentiNelCampo::riaccende() {
    for (const auto& [k, caption] : spenti_)
        if (QPushButton* b = finestra_.keyButton(k); b && !b->isEnabled() && b->text() == caption)
            b->setEnabled(true);
    spenti_.clear();
}

void SpentiNelCampo::dimentica(int tasto) {
    std::erase_if(spenti_, [tasto](const auto& s) { return s.first == tasto; });
}

} // namespace velmo::forms
