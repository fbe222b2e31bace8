#include "platform/riserva_memoria.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmo::riserva {

namespace {

// In pieces under the allocator's threshold for blocks it gives back to the system as they are
// freed: a freed piece stays with the heap, which carves the small blocks of the next wait out
// of it (see malloc_conf below).
constexpr std::size_t kPezzo = std::size_t(1) << 20;

std::vector<void*>& pezzi() {
    static std::vector<void*> p;
    return p;
}
bool fatta = false;

} // namespace

void prepara(std::size_t byte) {
    if (fatta)
        return;
    fatta = true;
    for (std::size_t preso = 0; preso < byte; preso += kPezzo) {
        void* p = std::malloc(kPezzo);
        if (!p)
            break;
        // Every page written (not zeroed, which the allocator may know it need not do): mapped
        // now, not at the wait's first touch.
        std::memset(p, 0x55, kPezzo);
        pezzi().push_back(p);
    }
}

void cedi() {
    for (void* p : pezzi())
        std::free(p);
    pezzi().clear();
    pezzi().shrink_to_fit();
}

} // namespace velmo::riserva

// The allocator's options, read as it starts. It carves a run of small blocks (a few pages) out
// of a freed stretch of the heap only up to 64 times the run's size unless told otherwise, and
// takes new pages from the system instead: the reserve, and any large block freed by a wait,
// would never hold the next wait's rows. Up to 1 024 times lets the freed megabytes serve.
extern "C" {
const char* malloc_conf = "lg_extent_max_active_fit:10";
}
