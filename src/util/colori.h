#pragma once
// The colours of the working context as the windows paint them.
#include <QColor>

namespace velmo::util {

// A colour as the language writes it (&HBBGGRR).
inline QColor vbColor(qint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The caption colour that reads on a button of colour `sfondo` (a company may choose a dark one).
inline QColor testoSu(const QColor& sfondo) { return sfondo.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black); }

} // namespace velmo::util
