#pragma once
// A test binary that links accounting judges every test with the VAT registers in the archive
// check, whatever ran before it in the process: one of its files includes this.
#include "accounting/verifica_registri.h"

#include <gtest/gtest.h>

namespace velmo::testing {

class RegistriInOgniProva : public ::testing::Environment {
public:
    void SetUp() override { accounting::installaVerificaRegistri(); }
};

inline ::testing::Environment* const registriInOgniProva =
    ::testing::AddGlobalTestEnvironment(new RegistriInOgniProva);

} // namespace velmo::testing
