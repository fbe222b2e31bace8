#pragma once
// The archive check as a test assertion, for the end of every posting test:
//
//   const auto base = posting::verifica::riferimento(db());  // after the fixture, before the posting
//   ... the posting ...
//   EXPECT_TRUE(archivioCoerente(db(), &base));
//
// Without a starting point every figure must equal its rows (a fixture that writes stock or
// balances without rows needs one).
#include "posting/verifica_archivio.h"

#include <gtest/gtest.h>

namespace velmo::testing {

inline ::testing::AssertionResult archivioCoerente(db::Database& db,
                                                   const posting::verifica::Riferimento* base = nullptr) {
    const std::vector<posting::verifica::Violazione> v =
        base ? posting::verifica::verificaArchivio(db, *base) : posting::verifica::verificaArchivio(db);
    if (v.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "l'archivio non quadra:\n" << posting::verifica::elenco(v).toStdString();
}

} // namespace velmo::testing
