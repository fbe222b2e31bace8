#include "lookup/towns_seed.h"

namespace velmo::lookup {

int seedTowns(db::Database& common) {
    (void)common;
    return 0;
}

} // namespace velmo::lookup
