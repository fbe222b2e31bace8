#pragma once
// The pictures the windows take their icons from.
#include <QIcon>
#include <QList>

namespace velmo::util {

// The twenty pictures of the image list immagini1, by index 1..20 at position index - 1
// (publishers, suppliers, customers, articles, ...): the toolbar's and the document windows' icons.
const QList<QIcon>& immagini1();
// The program's icon: the main window's, and that of the windows that take it as their own.
QIcon iconaProgramma();

} // namespace velmo::util
