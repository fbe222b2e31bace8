#pragma once
#include <QString>

class QAbstractItemView;

namespace velmo::testing {

// The view as the style's own item drawing shows it and as its own delegate draws it, pixel for
// pixel: "" when equal, else how many points differ and where the first one is.
QString differenzaDalloStile(QAbstractItemView& vista);

} // namespace velmo::testing
