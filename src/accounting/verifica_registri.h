#pragma once
// The VAT registers in the archive check: for the whole archive, each month that holds
// documents, a start date alone and each section, the register of each kind lists exactly the
// numbered documents of that kind, section and period whose amounts are not all 0, each once,
// with the taxable and VAT of each rate of its summary (a credit note's taken back).
#include "posting/verifica_archivio.h"

namespace velmo::accounting {

std::vector<posting::verifica::Violazione> verificaRegistri(db::Database& db);
// Adds the check to every run of the archive check (the program's start-up, the tests).
void installaVerificaRegistri();

} // namespace velmo::accounting
