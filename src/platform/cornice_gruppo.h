#pragma once
// A group box's frame drawn in bands.
#include <vector>

class QGroupBox;
class QRegion;
class QWidget;

namespace velmo::forms {

// The box is drawn as its style draws it, pixel for pixel, a band of lines at a time. The raster
// painter hands a fill of a hundred lines or more to worker threads and waits for them; the frame
// of the box that holds a long list is stretched over its whole height, and it is drawn whenever
// the box is, as at every F5 of a card. On a busy machine the window's thread waited for those
// workers more than for its rows.
void corniceAFasce(QGroupBox& riquadro);

// The painter hands a fill of 96 runs of pixels or more to its workers; a run is a line's stretch
// of what may be painted, so a box whose list is opaque has two a line.
inline constexpr int kCorseInFascia = 95;

// The first line of each band, and the box's height after them: each band holds no more than
// kCorseInFascia runs of `visibile` (device pixels, the box's first line at `cima`), unless a
// single line has more. `righe` is the box's height in its own lines, `rapporto` the device
// pixels to a line.
std::vector<int> tagliFasce(const QRegion& visibile, int cima, int righe, int rapporto);

// The same for every box the widget stands in, as it is shown: a list is built before it is placed.
void corniciAttorno(QWidget& contenuto);

} // namespace velmo::forms
