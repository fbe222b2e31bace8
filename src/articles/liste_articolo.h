#pragma once
// Information lists of one article in the shared pick list: its bookings and used copies,
// the schools that adopt it, its variants, batches or issues, its purchase prices by supplier
// and the articles compatible with it. Values reach the queries only as bound parameters.
#include <QString>

#include <optional>

namespace velmo::articles {

// Bookings (mode ""), bookings of used copies ("VIS-PREUS") or used copies bought or on
// consignment and not yet sold ("VIS-CONTO"), mode compared in capitals. The answer when it is
// a number (the chosen row's NUMRIG, or the copy's progusato); none otherwise. `silenzioso`
// suppresses "Nessun movimento." for an empty list.
std::optional<qint64> VEDEprenotazioni(const QString& codice, const QString& modo, bool silenzioso);

// The schools and classes that adopt the article (consultation only), from the previous year's
// archive with `annoPrecedente`; `barcode` lets the list add the adoptions of other zones.
QString VEDEadozioni(const QString& codice, const QString& barcode, bool annoPrecedente);
// Where a title (a barcode) is adopted: the archive's own adoptions, then those of the other
// shops gathered by the adoption import; the list opens also when the archive has none.
void CONSULTAaltreadozioni(const QString& codice);

// The variant key (NUMPER) chosen among the variants ("A", "V"), issues ("E") or batches ("L")
// of the article; empty when nothing was chosen or found. Another type:
// "Attenzione : Errore definizione tipo articolo.".
QString HELPvarianti(const QString& tipo, const QString& codice);

// The last purchase price of the article at each supplier, for consultation.
void ANALISIprezzi(const QString& codice);

// The article chosen among those compatible with the given one (the partner of each pair in
// vlm_alter, whichever side the article is on): its code, "" when the user left without a
// choice, none when there is no pair or an error stopped the list.
std::optional<QString> ARTICOLIcompatibili(const QString& codice, const QString& descrizione);

} // namespace velmo::articles
