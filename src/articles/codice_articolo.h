#pragma once
// Turning what the user types in an article field into the code of one article: its own
// barcode, an alternative barcode, its code, its other code or the other code of one of its
// variants. The answer carries a marker after the code telling which barcode matched:
//   ""                         nothing found, or a pick list left without a choice
//   code                       an article code or an other code
//   code "(-_)" barcode        the article's own barcode (13 digits when it was completed)
//   code "(-SPEC_)" barcode    an alternative barcode of vlm_bca
//   code "(-_)" typed text     an other code asked for with two trailing blanks
//   code "(-SPEC_)" ", Variante " key   the other code of a size/colour variant
// "CAMPONULLO" stands for the code of the one article a list query found without a code.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velmo::articles {

inline const QString MARCAbarcode = QStringLiteral("(-_)");
inline const QString MARCAalternativo = QStringLiteral("(-SPEC_)");
inline const QString CAMPONULLO = QStringLiteral("CAMPONULLO");

// The article code of a typed text (see above); `listino` (1..5) selects the price column of
// the other-code pick list.
QString RICERCACODICEarticolo(const QString& testo, int listino);
// The article code of its answer: the text before the barcode's or the other code's marker.
QString codiceDellaRisposta(const QString& risposta);

// An 11- or 12-digit barcode completed to 13 digits with zeros in front; 8 and 13 digits come
// back unchanged; anything else gives the empty text.
QString AGGIUNGEzeribarcode(const QString& testo);

// The other-code lookup: kind "ALTROCOD" (the articles' other code, with the article pick list
// when several have it) or "CODSPEC" (the other code of a size/colour variant).
QString RICERCAaltroarticoli(const QString& testo, const QString& tipo, int listino);

// The "|"-separated field list of the article pick list for a price list (0, 1, 9: the first);
// the book columns when the user sees book data. Empty for any other number.
QString VEDElistino(int listino);

// The headings, widths and column kinds of the article pick list (standard or book set); the
// price and the stock are figures ("N"), which the list sets on the right.
QString intestazioniArticoli();
QList<int> larghezzeArticoli();
QStringList tipiArticoli();

// The article pick list ("HELP-ART", "Archivio articoli", the standard headings and kinds) of
// query `sql` with its fields and widths; `righe` as the caller counted them (-1: counted by the
// list). The answer of the list.
QString listaArticoli(const QString& campi, const QList<int>& larghezze, const QString& sql,
                      const QVariantList& parametri, int righe = -1);

} // namespace velmo::articles
