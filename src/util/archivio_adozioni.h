#pragma once
// The adoptions database of the other shops' lists ("VelmomaxADOZIONI.MDB"): one file in the
// data folder's "DATI" sub-folder, which the login's presence check, the import and the pick
// list all look for.
#include "platform/db.h"

#include <QString>

namespace velmo::util {

// <data folder>\DATI\VelmomaxADOZIONI.MDB
QString PERCORSOadozioni();

// Opens the adoptions database with the company-archive password; with `crea` a missing file is
// made from the schema registry first (and the working context learns that it exists). Null
// when the file is missing and not to be made.
db::DatabasePtr apreArchivioAdozioni(bool crea);

} // namespace velmo::util
