#pragma once
// What a walk starts from, kept so that a finding replays alone: every file of the program's
// drives (the company archive, the system's and the common one, the other years' archives, the
// users' memories, the receipts' counters), the working date and the walks' own counters, copied
// into a folder of the run between two walks and put back from it.
#include <QString>
#include <QStringList>

namespace conformita::passeggiate::copie {

// The run's folder: VELMO_PASSEGGIATE_CARTELLA, or one of the process under the system's /tmp.
QString cartellaCorsa();
// The copy of the start of the walk under way: "<run folder>/inizio".
QString inizio();

// Everything a walk's state lives in copied into `cartella` (emptied first). The program's open
// archives are copied through their own connection, so that what they hold is whole.
bool salva(const QString& cartella);
// `cartella`'s copy put back: the open archives rewritten through their connection, the other
// files as they were, those made since removed; with every program window closed.
bool rimette(const QString& cartella);
// The start of the walk under way (or the copy `da`) kept as `nome` in the run's folder, for its
// replay: the path.
QString conserva(const QString& nome, const QString& da = inizio());
// The run's copies of those names removed, and the run's folder with them when no other was kept.
void sgombra(const QStringList& copie);

// A counter of the walks that lives beside the archive (the documents' numbers the windows type),
// saved and put back with it.
int& contatore(const char* nome, int iniziale);

} // namespace conformita::passeggiate::copie
