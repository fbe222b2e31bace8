#pragma once
// A workstation's sign-in after the program ended abruptly on it: the counter sales that a
// process of this machine left locked get their sale entry posted again over what the archive
// holds, and every lock such a process left is released; one message says which.
#include "platform/db.h"
#include "posting/blocchi.h"

#include <QString>

#include <functional>
#include <vector>

namespace velmo::counter {

// Another kind of operation that can be left with its rows but without its entry (a purchase
// whose goods were received, a sales invoice that took delivery-note rows): the realigner posts
// it again in the recovery's transaction and
// returns the heading it is listed under in the message ("Carichi … riallineati …: "), or an
// empty text when the header is not its kind.
using Riallineatore = std::function<QString(db::Database&, const posting::TestataBloccabile&)>;

// The abandoned locks as above, then every document marked to be put right (a write the archive
// refused, riallineamento.h), held or not: each through the routine of its kind. Without `altri`
// the routines installed for every kind.
void RIPRISTINAvenditeinterrotte(const std::vector<Riallineatore>& altri = {});

// A counter sale ("VB" of vlm_01t): its totals and VAT summary rebuilt from its rows and its sale
// entry posted again over them, in the caller's transaction. Its heading, or "" when the header is not a counter sale.
QString RIALLINEAbanco(db::Database& db, const posting::TestataBloccabile& t);

} // namespace velmo::counter
