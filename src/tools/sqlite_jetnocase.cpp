// The archives' text collation as a loadable SQLite extension, so that the standard sqlite3
// shell and database browsers read and query the company archives:
//     sqlite3 VelmomaxARC.mdb
//     sqlite> .load /path/to/libjetnocase
// The comparison is the program's own (platform/db_collation.cpp), compiled in here.
#include "platform/db_collation.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

extern "C" {

#ifdef _WIN32
__declspec(dllexport)
#endif
int sqlite3_jetnocase_init(sqlite3* db, char** errorMessage, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    (void)errorMessage;
    return sqlite3_create_collation_v2(db, "JETNOCASE", SQLITE_UTF8, nullptr, velmo::db::jetNoCase, nullptr);
}

} // extern "C"
