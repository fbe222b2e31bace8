#pragma once
// What the two import windows share: their key bar, choosing and opening the version 2.0
// archive, and the progress controls of their frame "Contatore".
#include "yearend/archivio20.h"
#include "yearend/importa20.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velmo {
class Form;
}

namespace velmo::yearend {

// The key bar of an import window, on top of it: "F&5 Elabora" and "&Esc uscita", the other keys
// blank. F5, Esc and the window's browse button run the window's own routines.
void barraImportazione(Form& finestra, QPushButton* sfoglia, const std::function<void()>& elabora,
                       const std::function<void()>& esci, const std::function<void()>& scegli);

// The open-file dialog of the imports; the chosen file opened read-only. Nothing (after a
// message, unless the dialog was cancelled) when the file is the open company archive itself or
// cannot be read as an archive.
std::unique_ptr<Archivio20> scegliArchivio20();
// The browse button of an import window: the archive chosen replaces `archivio` and its file
// name shows in `etichetta`; with none chosen all stays as it was and the focus goes back to
// `sfoglia`. True when an archive was chosen.
bool sfogliaArchivio20(std::unique_ptr<Archivio20>& archivio, QPushButton* sfoglia, QLabel* etichetta);

// The progress of a run in the window's controls; pending window events are handled at each
// step, so the window repaints while it works.
AvanzamentoImport avanzamentoFinestra(QGroupBox* contatore, QLabel* record, QProgressBar* barra, QLineEdit* valore);

} // namespace velmo::yearend
