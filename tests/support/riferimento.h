#pragma once
// A report's whole output compared line by line with the one stored beside the test, so a
// rewrite for speed shows the first line it changed. VELMO_REGISTRA=1 writes the stored copy anew.
#include <QString>

namespace velmo::testing {

// Fails (gtest) naming the first differing line; `righeMinime` guards against an empty reference.
void confrontaConRiferimento(const QString& percorso, const QString& tutto, int righeMinime);

}  // namespace velmo::testing
