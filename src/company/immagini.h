#pragma once
// Pictures kept inside the databases as the bytes of a picture file: the company logo in the
// company record (vlm_ditt.logoditta, its size in DimensioneMatrice) and the main window's
// background, one per screen size, in the common database (IMG1024, IMG800, IMG640). This is
// the one place that reads and writes them. The bytes go straight between the field and the
// picture: no scratch file is shared between calls.
#include "platform/db.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace velmo::company {

// The stored logo's bytes of the open company archive; empty when none is stored (Null,
// removed, no archive open) or it cannot be read.
QByteArray leggeLogo();
// Stores a picture as the company logo (the bytes of a bitmap file made from it) in the open
// company archive. A null picture stores nothing. Throws JetError when the store fails.
void salvaLogo(const QImage& immagine);
// The bytes of a picture as a bitmap file.
QByteArray bytesBitmap(const QImage& immagine);
// Removes the logo of the open company archive (empty bytes, size 0). Throws on failure.
void rimuoveLogo();
// The background picture stored for a screen size (1024x768, 800x600, 640x480) in the common
// database; empty for any other size, a size with nothing stored, or no common database.
QByteArray leggeSfondo(const QSize& schermo);

// The routine the callers name: mode "C" loads (an empty `tabella` the background for the
// screen size, any other text the company logo), mode "S" stores `daSalvare` as the logo.
// Returns the loaded picture (null when none); nothing while no company archive is open.
// A failed store throws.
QImage CARICASALVAIMG(QString modo, const QString& tabella, bool flag, const QImage& daSalvare = QImage(),
                      const QSize& schermo = QSize());

} // namespace velmo::company
