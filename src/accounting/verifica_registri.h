#pragma once
// The VAT registers in the archive check: for the whole archive, each month that holds
// documents, the working day's month on (a start date alone) and each section, the register of
// each kind lists exactly the numbered documents of that kind, section and period whose amounts
// are not all 0, each once, with the taxable and VAT of each rate of its summary (a credit
// note's taken back); and the VAT the entries post reaches the registers. With a scope, the
// same statements of the documents it reaches, each read by its number: a day's cost.
#include "posting/verifica_archivio.h"

namespace velmo::accounting {

std::vector<posting::verifica::Violazione> verificaRegistri(db::Database& db,
                                                            const posting::verifica::Portata* portata = nullptr);
// Every entry of a purchase, or of a numbered sale, that posts VAT stands in the register of its
// kind for the month of its document, whichever table holds the document's header, with the VAT
// posted (less the charges' VAT, which the register does not list), each rate to the cent. An
// entry whose document is gone posts VAT that no register lists: it is named.
std::vector<posting::verifica::Violazione> verificaIvaRegistrata(db::Database& db,
                                                                 const posting::verifica::Portata* portata = nullptr);
// Adds both checks to every run of the archive check (the program's start-up, the tests).
void installaVerificaRegistri();

} // namespace velmo::accounting
