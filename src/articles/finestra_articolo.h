#pragma once
// What the order-entry and stock-variation windows share on their article panel: the search
// key bar, and the variant fields with their F10 help.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmo {
class FunctionKeyBar;
}

namespace velmo::articles {

// A key's caption (kept when null) and state.
void tasto(QPushButton* b, const char* caption, bool acceso);

// The search key bar: F1..F3, F6..F8 and F10 search, F4 filters the articles; F11 ends a search
// in the list while one runs.
void tastiRicercaArticolo(FunctionKeyBar& barra, bool ricercaInLista);

// Enter in the article code field with nothing typed: the user reads what the field wants.
void codiceDaDigitare();

// The first variant field takes the focus: F10 opens the help of the article's kind of variant
// ("E" issues, "A" sizes and colours, "V" variants, "L" batches), which `etichetta` names.
void tastoVariante(QPushButton* f10, QLabel* etichetta, const QString& tipoVariante);

// F10 on the variant fields: the variant chosen in the help goes into the two fields; true
// when one was chosen.
bool scegliVariante(const QString& tipoVariante, const QString& codice, QLineEdit* gen1, QLineEdit* gen2);

} // namespace velmo::articles
