#pragma once
// The working context of the posting fixtures, as sign-in would fill it for the test company:
// user, year, working date and clock, VAT defaults, price format and the sub-accounts of the
// accounting interface.
namespace velmo::testing {

void impostaContestoContabile();

// The context cleared for a user ROSSI signed in to company 001's year 2024, its folder on the
// test drive C: made.
void impostaUtenteAzienda2024();

} // namespace velmo::testing
