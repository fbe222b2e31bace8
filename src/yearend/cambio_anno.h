#pragma once
// What the year-change procedures share: the progress of a run, the archives of a company by
// year, and who may run them.
#include "platform/db.h"

#include <QString>

#include <functional>

namespace velmo::yearend {

// The progress of a run, told once per item: the phase (the progress frame's caption), the item
// being handled, its position counted from 0 and the number of items (0 when not known yet).
// The window answers false when the user pressed Cancel: the run then stops before the next item.
class Avanzamento {
public:
    using Passo = std::function<bool(const QString& fase, const QString& voce, qint64 n, qint64 m)>;
    Avanzamento() = default;
    explicit Avanzamento(Passo passo) : passo_(std::move(passo)) {}
    // Throws Annullato when the user asked to stop.
    void operator()(const QString& fase, const QString& voce = {}, qint64 n = 0, qint64 m = 0) const;

private:
    Passo passo_;
};

// Thrown by a run the user stopped; the run's transaction is rolled back on the way out.
struct Annullato {};

// The file name of a company-year archive, as the edition names it.
QString nomeArchivio();
// The folder of a company's archive for a year: the data folder, "\DATI\", the code, "_" and
// the year. Empty when the code is not a plain name (it must never climb out of the data folder).
QString cartellaAnno(const QString& codice, int anno);
// The archive file in that folder; empty when the folder is.
QString archivioAnno(const QString& codice, int anno);

// How every company archive is opened: with the installation's archive password, shared.
db::OpenOptions opzioniArchivio();

// The year-change procedures change whole archives: the built-in supervisor runs them.
bool utenteAbilitato();

// The year written in the open archive's company record (0 when none).
int annoArchivio(db::Database& db);

// Adds to a table of `db` the registry's fields it lacks (an archive made by an older version).
void allineaTabella(db::Database& db, const QString& tabella);

} // namespace velmo::yearend
