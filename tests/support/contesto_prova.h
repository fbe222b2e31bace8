#pragma once
// The working context of the posting fixtures, as sign-in would fill it for the test company:
// user, year, working date and clock, VAT defaults, price format and the sub-accounts of the
// accounting interface.
namespace velmo::testing {

void impostaContestoContabile();

} // namespace velmo::testing
