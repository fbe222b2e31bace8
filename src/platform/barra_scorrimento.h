#pragma once
// A list's scroll bar drawn from a picture of it.
class QScrollBar;

namespace velmo::forms {

// The bar is drawn as its style draws it, pixel for pixel, from a picture of each of its states
// made the first time the state is drawn. The raster painter hands a fill of a hundred lines or
// more to worker threads and waits for them: a list's bar, as tall as the list, made the window's
// thread give up its processor several times at each F5, and on a busy machine it waited for
// the workers more than for its rows. A bar whose style leaves some of it see-through is drawn as
// the style draws it.
void barraDaImmagine(QScrollBar& barra);

} // namespace velmo::forms
