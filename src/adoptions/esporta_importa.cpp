/*
 * Runs the two menu commands that exchange adoption lists as text files. The export asks for
 * schools to leave out, has the whole file built in memory from the company archive and then
 * writes it in one go. The import reads the chosen file whole and checks its form before it opens
 * the adoptions database and appends to it. Both report progress through one scoped object that
 * borrows the main window's caption, and both turn a database error into a message that ends the
 * command.
 */
#include "adoptions/esporta_importa.h"

#include "adoptions/scambio_adozioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "util/archivio_adozioni.h"

#include <QApplication>
#include <QMainWindow>

namespace velmo::adoptions {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The main window's caption shows the progress and gets its own text back at the end.
class Didascalia {
public:
    // Takes the first main window found among the top-level widgets. With none, the caption calls
    // do nothing and only the wait cursor shows.
    Didascalia() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(w)) {
                finestra_ = m;
                testo_ = m->windowTitle();
                break;
            }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Runs also when a JetError leaves the try block, so cursor and caption are back before the
    // handler opens its message box.
    ~Didascalia() {
        QApplication::restoreOverrideCursor();
        if (finestra_)
            finestra_->setWindowTitle(testo_);
    }
    void mostra(const QString& t) {
        if (finestra_)
            finestra_->setWindowTitle(t);
        // The work runs in the same thread as the window, so without this call the new caption
        // would not be painted until the work ends.
        QApplication::processEvents();
    }

private:
    QMainWindow* finestra_ = nullptr;
    QString testo_;
};

} // namespace

void ESPORTAadozioni() {
    if (!ctx().DBazienda)
        return;
    QStringList escluse;
    const char* const domande[] = {"Digitare l'eventuale codice scuola da escludere dall'esportazione",
                                   "Digitare un secondo codice scuola da escludere dall'esportazione",
                                   "Digitare un terzo codice scuola da escludere dall'esportazione"};
    // An empty or cancelled answer ends the questions: one code followed by an empty answer
    // excludes that single school.
    for (const char* d : domande) {
        const std::optional<QString> r = InputBox(s(d).toUpper());
        if (!r || r->isEmpty())
            break;
        escluse << r->toUpper();
    }
    const QString percorso = files::appPathWin() + s("\\EXPado.txt");
    Esportazione e;
    try {
        Didascalia didascalia;
        e = esportaAdozioni(*ctx().DBazienda, escluse, [&](int i, int n) {
            didascalia.mostra(s("Velmo - Esporta adozioni - Record ") + QString::number(i) + s(" di ") + QString::number(n));
        });
    } catch (const JetError& x) {
        MsgBox(s("Attenzione: Esportazione adozioni non eseguita. ") + x.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (!files::writeBytes(percorso, e.file)) {
        MsgBox(s("Attenzione: Impossibile scrivere il file ") + percorso + s("."), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    // The file has already been written here, so an export that read no rows still leaves one
    // behind.
    if (e.righeLette == 0) {
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        return;
    }
    MsgBox(s("Esportazioni adozioni conclusa (file elaborato ") + percorso + s(")."), dialogs::vbOKOnly);
}

void IMPORTAadozioni() {
    dialogs::FileDialogRequest q;
    q.defaultExt = s(".txt");
    q.filter = s("File dati (*.txt)|*.txt|");
    q.filterIndex = 1;
    const QString file = dialogs::provider().fileOpen(q);
    if (file.isEmpty())
        return;
    const std::optional<QByteArray> byte = files::readBytes(file);
    if (!byte) {
        MsgBox(s("Attenzione: Impossibile leggere il file ") + file + s("."), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    // A file that is not what it claims is refused before the adoptions database is touched.
    if (const std::optional<QString> difetto = difettoFileScambio(*byte)) {
        MsgBox(s("Attenzione: il file ") + file + s(" non è un file di scambio adozioni (") + *difetto +
                   s("). Nessuna adozione importata."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return;
    }
    try {
        Didascalia didascalia;
        db::DatabasePtr ado = util::apreArchivioAdozioni(true);
        importaAdozioni(*ado, righeFile(*byte), [&](int i) {
            didascalia.mostra(s("Velmo - Importazione adozioni - record ") + QString::number(i));
        });
        // Closed inside the try, so an error raised by the closing is reported like one of the
        // import itself.
        ado->close();
    } catch (const JetError& x) {
        // The transaction is rolled back: nothing of the file is in the database.
        MsgBox(s("Attenzione: Importazione adozioni non eseguita, nessuna adozione aggiunta. ") + x.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    MsgBox(s("Elaborazione conclusa"), dialogs::vbOKOnly);
}

} // namespace velmo::adoptions
