#include "platform/riserva_memoria.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

long pagineMappate() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

// The rows of a wait after the reserve is given take its pages: a register's strings and lists,
// and the archive's page cache, of six megabytes in all, map hardly a page of their own.
TEST(RiservaMemoria, LaPrimaAttesaTrovaLePaginePronte) {
    velmo::riserva::prepara(std::size_t(16) << 20);
    velmo::riserva::cedi();
    std::vector<void*> blocchi;
    std::size_t presi = 0;
    const long prima = pagineMappate();
    for (int i = 0; presi < (std::size_t(5) << 20); ++i) {
        const std::size_t n = 32 + std::size_t(i % 7) * 24;
        auto* p = static_cast<char*>(std::malloc(n));
        std::memset(p, 1, n);
        blocchi.push_back(p);
        presi += n;
    }
    for (int i = 0; i < 250; ++i) {
        auto* p = static_cast<char*>(std::malloc(4400));
        std::memset(p, 1, 4400);
        blocchi.push_back(p);
        presi += 4400;
    }
    const long mappate = pagineMappate() - prima;
    for (void* p : blocchi)
        std::free(p);
    // Their own pages would be some 1 500, the list of the blocks' places some 120.
    EXPECT_LT(mappate, 300) << "pagine mappate dalla prima attesa: " << mappate;
    // Given once: a second time there is nothing to give.
    velmo::riserva::cedi();
}

} // namespace
