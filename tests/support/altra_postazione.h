#pragma once
// Another workstation holding the archive: a second connection inside a write transaction, so
// every write of the first meets a busy archive until this one is let go.
#include "platform/db.h"

#include <QString>

namespace velmo::testing {

db::DatabasePtr altraPostazioneScrive(const QString& percorso);

}  // namespace velmo::testing
