#pragma once
// Schema alignment: brings an older company archive, the archive template and the system
// database up to the program's schema, following the one registry of tables and fields.
// Changes are additive: tables, fields and an archive's indexes are created when missing, never
// dropped, retyped or renamed.
#include "platform/db.h"

#include <QString>

#include <functional>

namespace velmo::util {

// The built-in supervisor, the only user who sets an alignment off.
bool eSupervisore(const QString& utente);

// Aligns the open company archive (DBazienda), the archive template and the system
// database for the supervisor; does nothing for any other user. `forzato` aligns whatever
// the stored versions say (menu "Conversione Database"). A version is written only when
// every addition succeeded, and a stored version newer than the program's is never lowered.
void ALLINEAdatabase(bool forzato, const QString& modo);

// Adds one field to a table of the database that `tipoDb` names ("DITTA" company archive,
// "ARK" archive template, "SYS" system database; compared upper-cased) when it is missing.
// `tipo` is "DBINTEGER", "DBCURRENCY", "DBTEXT" (of `dimensione` characters), "DBBOOLEAN",
// "DBMEMO" or "DBDATA" (any case); any other type adds nothing. An existing field is left
// as it is. A missing table throws JetError 3265; a failed addition throws its error.
// For "ARK" the given template is used, or the template is opened for the one call.
void AGGIUNGEcampo(const QString& tabella, const QString& campo, const QString& tipo, int dimensione,
                   const QString& tipoDb, db::Database* modello = nullptr);

// "DITTA"/"ARK": adds to every table of the archive (or template) the registry's fields that
// it lacks; an edition with its own field list (Edition::archiveFields) applies that list to
// the open company archive instead, whichever of the two is named. "SYS": the same for the
// system database (or the edition's Edition::systemFields), then reopens RSutenti and
// RSdatiinstallazione and shows the login window again. Every addition is tried; the first
// failure is thrown afterwards.
void AGGIUNGEcampi(const QString& tipoDb, const QString& cartellaDati, bool forzato, const QString& modo,
                   db::Database* modello = nullptr);

// Creates a table of the registry where it is missing: "DITTA" in the template (when given)
// and in the company archive, "ARK" in the template alone, "SYS" in the system database.
// An existing table is left untouched; any other failure is thrown.
void CREAtabella(const QString& tabella, const QString& tipoDb, db::Database* modello, const QString& cartellaDati);

// Windows path of the company-archive template: the SYS folder of the data folder of this run.
QString PERCORSOmodelloarchivio();

// The supplier's download address named by the warning on an old common database: the
// setting "aggiornamenti/indirizzo" of the settings file, or VELMO_INDIRIZZO_AGGIORNAMENTI;
// empty by default.
QString indirizzoAggiornamenti();

// What an area above does with a company archive its alignment gave a table it lacked (the
// table's name in lower case), once the alignment is stored: rebuilds what an older archive kept
// in other ways. Set at start-up by the shell; none by default.
void setDopoNuoveTabelle(std::function<void(db::Database&, const QStringList& tabelle)> f);

// How the system additions bring the login window back. By default the window named
// "frmLogin" is loaded if needed, its boxes txtultazienda and cmbditte are emptied and it is
// shown; the login window may set its own (an empty function restores the default).
void setMostraLogin(std::function<void()> mostra);

} // namespace velmo::util
