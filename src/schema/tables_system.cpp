// Tables of the system database.
#include "schema/registry.h"

namespace velmo::schema {

void declareSystemTables(Registry& r) {
    (void)r;
}

} // namespace velmo::schema
