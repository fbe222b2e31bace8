#pragma once
// Small per-user files of the lookups: the row chosen last in the pick list, the
// previous-year bookings hand-off, and the record inserted or modified last in an editor.
#include <QString>

#include <optional>

namespace velmo::lookup {

// The folder the per-user files without a folder of their own live in (the program's
// "current folder"): the program folder of the working context, or the executable's.
QString cartellaCorrente();
// The folder of the adoption lists' per-user memory files (the last search and the row last
// chosen in its pick list): the company's "temp" folder, made when missing. Each company keeps
// its own, whatever folder the process was started from.
QString cartellaElenchi();

// Last chosen row of the pick list: the position (from 1) written as one line in the
// user's file "<user>ind_ricer", or "<user>ind_elenc" with `elenchi`.
void MEMORIZZAindicericerca(const QString& posizione, bool elenchi);
// The first line of that file; empty when it is missing or cannot be read.
QString RIPETEindicericerca(bool elenchi);

// The previous-year bookings hand-off, kept per user ("<user>ANNO_PREC").
QString percorsoANNOPREC();
bool scriveANNOPREC(const QString& riga);
void cancellaANNOPREC();
// Reads and deletes the hand-off: nullopt when there is none. A line "ANNO_PREC" asks
// the caller to search the previous year; otherwise the line is the operation number,
// "(-_)" and the customer's name.
std::optional<QString> LEGGEannoprec();

// Memory of the last inserted ("INS") or modified ("MOD") record of an editor, per user
// and window, in the company folder's "\temp". Mode "SCRIVE" writes the code and four
// values and returns ""; "LEGGE" returns the code (or the whole line) remembered.
// The window, kind and mode are upper-cased in place.
QString ULTIMOinseritomodificato(QString& finestra, QString& tipo, QString& modo, const QString& codice,
                                 const QString& valore1 = {}, const QString& valore2 = {},
                                 const QString& valore3 = {}, bool rigaIntera = false,
                                 const QString& valore4 = {});

} // namespace velmo::lookup
