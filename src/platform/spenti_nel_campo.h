#pragma once
#include "platform/forms.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velmo::forms {

// Keys a box leaves without action are grey with their captions while it has the cursor:
// `spegne` as it is entered, `riaccende` as it is left (the keys it greyed, unless a step
// meanwhile gave them another caption, or said what they are with `dimentica`).
class SpentiNelCampo {
public:
    explicit SpentiNelCampo(const Form& finestra) : finestra_(finestra) {}
    void spegne(std::initializer_list<int> tasti);
    void riaccende();
    void dimentica(int tasto);

private:
    const Form& finestra_;
    std::vector<std::pair<int, QString>> spenti_; // the keys greyed, with their captions
};

} // namespace velmo::forms
