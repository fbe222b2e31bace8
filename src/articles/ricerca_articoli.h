#pragma once
// Article searches by criterion, the function keys of an article field: producer (F1),
// description (F2), author (F3), house code (F6), supplier (F7), subject (F8) and a text
// contained in the description (F10). Typed text reaches SQL only as bound values.
#include <QString>

namespace velmo::articles {

// The code of the article chosen in the article pick list, or of the only one found; with
// "F1"/"F7" the producer/supplier chosen in their pick list (the caller then asks again with
// "F1-PRO"/"F7-FOR" and that code, which lists the articles of exactly that producer or
// supplier). Empty when nothing was found or chosen; "CAMPONULLO" for one article without code.
QString RICercatuttiform(const QString& tasto, const QString& testo, int listino);

// The article searches of the function keys of a document's rows page: F1 producer then its
// articles, F2 description, F3 author, F6 house code, F7 supplier then its articles, F8, F10
// trace. The producer and supplier lists show list 1, the rest `listino`. The chosen code, ""
// when a pick list was left or the key searches nothing.
QString RICERCAarticoloPerTasto(int tasto, const QString& testo, int listino);

// What a search that finds no article tells the user: a key that lists nothing says so.
void nessunArticoloTrovato();

// The code of the article last inserted in the article editor by the current user ("" when none):
// the documents' key "Ultimo articolo inserito".
QString ULTIMOarticoloinserito();

// The composition window's search: both steps of F1 and F7 in one call, the search remembered
// in the user's last-search file, conditions on the whole field, no list for a single
// article. `testo` is the content of the window's code field.
QString ricercaComposizione(const QString& tasto, const QString& testo);

} // namespace velmo::articles
