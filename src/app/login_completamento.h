#pragma once
// The end of the sign-in: from the open, aligned archive to the main window.
#include <QString>

namespace velmo::app {

// The main window's caption after the sign-in.
QString captionPrincipale(const QString& nomeAzienda, const QString& azienda, const QString& anno,
                          const QString& utente, const QString& stampante);

// Looks for the 21% VAT code in the open archive when the archive's year is 2011 or later,
// and reminds the user to enter it when it is missing. Writes nothing.
void CONTROLLAiva21();

// What a workstation left unfinished when the program ended abruptly (counter sales, goods
// received without their entry, the locks it held), put right as the sign-in does it.
void ripristinaOperazioniInterrotte();

} // namespace velmo::app
