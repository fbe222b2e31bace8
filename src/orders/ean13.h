#pragma once
// The EAN-13 bar code of an article, drawn on a drawing surface of its own that the supplier
// order print copies beside a row: the number checked, encoded in its 95 modules (the GS1
// tables), drawn as bars with the digits under them. Measures are in millimetres.
#include "platform/printer.h"

#include <QString>

#include <optional>

namespace velmo::orders {

// The 95 modules ("1" bar, "0" space) of a number: 13 characters or more (or exactly 8) whose
// first 12 are digits and whose last character is the check digit. nullopt with the reason
// when it cannot be drawn ("Inserire 13 numeri", "Barcode ... errato."; empty when a character
// is no digit).
std::optional<QString> moduliEAN13(const QString& numero, QString* messaggio = nullptr);

// The drawing window: it is never shown, it draws one code on its surface and the print
// copies the surface.
class frmEAN13 {
public:
    QString A_DADOVE;         // "ORDINI": the size of the supplier order print
    QString numeroCodice;     // the number drawn
    double larghezza = 1;     // of the code, mm
    double altezza = 1;
    print::Printer lavagna;   // the surface, white; what is drawn on it is what callers copy

    // Loads with the number: sizes by A_DADOVE, then draws (a message when it cannot).
    void Form_Load(const QString& numero);
    // Surface size, mm.
    double larghezzaLavagna() const { return larghezza + 4.62; }
    double altezzaLavagna() const { return altezza + 11.41; }
};

// Draws the bars of `numero` from (x, y) mm, `larghezza` mm for the 95 modules, bars
// `altezza` mm high (the guard bars 1,65 mm more), the digits below; x moves on module by
// module. False, with the message shown, when the number cannot be drawn.
bool EAN13luglio08(print::Printer& lavagna, const QString& numero, double& x, double y, double larghezza,
                   double altezza, const QString& chiamante);

// Copies a drawn surface onto a page at (x, y) twips.
void copiaLavagna(const print::Page& lavagna, print::Printer& su, int x, int y);

} // namespace velmo::orders
