#pragma once
// A group box's frame drawn in bands.
class QGroupBox;
class QWidget;

namespace velmo::forms {

// The box is drawn as its style draws it, pixel for pixel, a band of lines at a time. The raster
// painter hands a fill of a hundred lines or more to worker threads and waits for them; the frame
// of the box that holds a long list is stretched over its whole height, and it is drawn whenever
// the box is, as at every F5 of a card. On a busy machine the window's thread waited for those
// workers more than for its rows.
void corniceAFasce(QGroupBox& riquadro);

// The same for every box the widget stands in, as it is shown: a list is built before it is placed.
void corniciAttorno(QWidget& contenuto);

} // namespace velmo::forms
