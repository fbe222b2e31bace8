#pragma once
// The internal copy of the open company-year archive and the reminder that offers it.
#include <QDate>
#include <QString>

namespace velmo::app {

// The folder of the copies when the company record names none.
inline const QString CARTELLA_COPIE_PREDEFINITA = QStringLiteral("C:\\COPIE_dizoroze");

// Copies the archive of `cartellaAzienda` into <copies folder>\<company>_<year>\VelmomaxARC.mdb,
// replacing an earlier copy; an empty `cartellaCopie` uses CARTELLA_COPIE_PREDEFINITA. The open
// archive is closed during the copy and opened again afterwards in every case (ASSEGNApercorso).
// Failures are reported. True only when the copy was made.
bool EFFETTUAcopia(const QString& cartellaCopie, const QString& cartellaAzienda);

// The question the sign-in asks, or an empty text when none is due: `oggi` the system date,
// `ultimaCopia` the last copy (invalid: never), `giorni` the copy interval (-1: no reminder),
// `utente` the user code of the login window.
QString domandaCopia(const QDate& oggi, const QString& annoCorrente, const QDate& ultimaCopia, int giorni,
                     const QString& utente);

} // namespace velmo::app
