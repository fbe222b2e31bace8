#pragma once
// Loaders of the combo boxes of article attributes: school subject, producer, correlation,
// goods category, goods group, series of fiscal forms and promotion. Each knows, for every
// calling window name (compared in capitals), the boxes it fills and the fixed entries that
// stand before the registry's entries "DESCRIPTION --(CODE)". A loader never clears a box and
// never selects an entry; fixed entries go in only while the window's first box is empty.
// Boxes are found among the window's children by object name (any case).
#include <QString>

class QWidget;

namespace velmo::lookup {

void CARICAmateria(QWidget& finestra, const QString& nome);
void CARICAproduttori(QWidget& finestra, const QString& nome);
void CARICAcorrelazioni(QWidget& finestra, const QString& nome);
void CARICAcategoria(QWidget& finestra, const QString& nome);
void CARICAgruppo(QWidget& finestra, const QString& nome);
void CARICAfiscale(QWidget& finestra, const QString& nome);
void CARICApromozioni(QWidget& finestra, const QString& nome);

} // namespace velmo::lookup
