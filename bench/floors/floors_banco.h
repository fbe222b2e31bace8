#pragma once
// The floor of a posted counter row (bench_counter): what writing it durably costs straight on
// SQLite, the same tables changed in one transaction.
#include "floors/floors.h"

#include <vector>

namespace velmo::bench::floors {

class RigaBanco {
public:
    explicit RigaBanco(sqlite3* db);
    ~RigaBanco();
    RigaBanco(const RigaBanco&) = delete;
    RigaBanco& operator=(const RigaBanco&) = delete;
    // A row of one piece of `codice` at 10 (VAT "4") added to the counter sale `operazione`.
    bool scrive(long long operazione, const char* codice);

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> frasi_;
};

} // namespace velmo::bench::floors
