#pragma once
// Compatible articles: groups of articles that may be sold in place of one another, kept in
// vlm_alter as pairs of a base article (CODBASE) and a member (CODICE). Codes compare without
// regard to letter case and reach the queries only as bound values.
#include <QString>

namespace velmo::articles {

// The base of the group that holds the article: the article itself when it is a base (also
// when it is a member of another group), else the base of the first pair that lists it as a
// member; the empty text when it is in no group (or the pair has no base).
QString CERCAcodicecompatibile(const QString& codice);

// The member of group `base` that the user chose and confirmed, among the members present in
// the article registry: the only one without asking, or the one chosen in the pick list
// "HELP-COMP" and confirmed with Yes to "Caricare l'articolo alternativo selezionato (<code>) ?".
// The empty text otherwise.
QString VISUALIZZAcompatibilita(const QString& base);

} // namespace velmo::articles
