#pragma once
// The system tables of a version 2.0 installation brought into a new system database whose
// installation record is empty: installation record, companies, users, window positions and
// version record; every imported company gets its archive file (the empty template). The
// contents of a company archive come over with the archive import (importa20.h).
#include <QString>

namespace velmo::yearend {

struct PosizioniSistema20 {
    QString sistema;   // the version 2.0 system database
    QString cartelle;  // the folder of the company archives' folders, with its final backslash
    QString modello;   // the empty archive template
};
// The fixed places, by the program's own folder (Windows form).
PosizioniSistema20 posizioniSistema20(const QString& cartellaProgramma);

// The import on the open system database (DBsistema), then its closing message; the caller
// ends the program. When the version 2.0 system database cannot be opened, or a table cannot be
// copied, it says so and imports nothing.
void IMPORTAsistema20();

} // namespace velmo::yearend
