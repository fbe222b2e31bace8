#pragma once
// The about box of the menu item "&Informazioni": the program's release, the schema versions
// of the company archive and of the system database, and the working context. It writes nothing.
#include <QString>

namespace velmo::app {

// The text of the box, lines separated by CR LF. A version that is Null reads "Non definita".
QString testoInformazioni();
// Shows the box with the program's title.
void mostraInformazioni();

} // namespace velmo::app
