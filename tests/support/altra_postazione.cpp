/*
 * Takes SQLite's write lock with an UPDATE left uncommitted, and hands the caller the connection
 * holding it.
 */
#include "support/altra_postazione.h"

namespace velmo::testing {

db::DatabasePtr altraPostazioneScrive(const QString& percorso) {
    db::DatabasePtr altra = db::Database::open(percorso);
    altra->beginTrans();
    altra->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = 'Libreria'"));
    return altra;
}

}  // namespace velmo::testing
