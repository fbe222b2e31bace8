/*
 * Wires the two import windows to their shared controls and opens the archive to import. Browsing
 * goes through the file dialog, refuses the company archive already open and yields an opened
 * archive or null; the archive a window holds is replaced by a non-null result alone. The progress
 * functions keep plain pointers to the window's controls, so they must not be called once the
 * window is gone.
 */
#include "yearend/scelta_archivio20.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "util/installation_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::yearend {

void barraImportazione(Form& finestra, QPushButton* sfoglia, const std::function<void()>& elabora,
                       const std::function<void()>& esci, const std::function<void()>& scegli) {
    FunctionKeyBar* barra = finestra.keyBar();
    for (int k = 1; k <= 11; ++k)
        barra->setCaption(k, QString());
    // Key 0 is the Esc button, which the loop above leaves alone because it blanks 1 to 11.
    for (const auto& [k, testo] : {std::pair<int, const char*>{5, "F&5 Elabora"}, {0, "&Esc uscita"}}) {
        barra->setCaption(k, QStringLiteral(" "));
        barra->button(k)->setText(QString::fromUtf8(testo));
    }
    // The cast is unchecked: the window must already have its layout, and that layout must be a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(finestra.layout())->insertWidget(0, barra);
    // With the window as context object the connections end when it is destroyed, so routines that
    // captured it are not run afterwards.
    QObject::connect(barra->button(5), &QPushButton::clicked, &finestra, elabora);
    QObject::connect(barra->button(0), &QPushButton::clicked, &finestra, esci);
    QObject::connect(sfoglia, &QPushButton::clicked, &finestra, scegli);
}

std::unique_ptr<Archivio20> scegliArchivio20() {
    dialogs::FileDialogRequest r;
    r.defaultExt = QStringLiteral(".MDB");
    r.filter = QStringLiteral("File dati (*.MDB)|*.MDB|");
    r.filterIndex = 1;
    const QString scelto = dialogs::provider().fileOpen(r);
    if (scelto.isEmpty())
        return nullptr;
    // Both the comparison with the open archive and the opening work on the host path, not on the
    // path the dialog returned.
    const QString host = files::hostPath(scelto);
    const db::DatabasePtr& aperto = ctx().DBazienda;
    // Its tables would be emptied while being read.
    if (aperto && stessoFile(host, aperto->hostPath())) {
        MsgBox(QStringLiteral("Attenzione: il file scelto è l'archivio aperto in questo momento: scegliere l'archivio della "
                              "versione 2.0 da importare."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return nullptr;
    }
    // A JetError becomes a message and a null result; any other exception goes on to the caller.
    try {
        return apriArchivio20(host, util::installationSettings().passwordArchivi);
    } catch (const JetError&) {
        MsgBox(QStringLiteral("Attenzione: impossibile aprire il file ") + scelto +
                   QStringLiteral(" come archivio Velmo Ver. 2.0."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return nullptr;
    }
}

bool sfogliaArchivio20(std::unique_ptr<Archivio20>& archivio, QPushButton* sfoglia, QLabel* etichetta) {
    std::unique_ptr<Archivio20> scelto = scegliArchivio20();
    if (!scelto) {
        sfoglia->setFocus();
        return false;
    }
    // The archive held before is released here, after the new one has opened, so a failed choice
    // leaves it usable.
    archivio = std::move(scelto);
    etichetta->setText(QFileInfo(archivio->percorso()).fileName());
    return true;
}

AvanzamentoImport avanzamentoFinestra(QGroupBox* contatore, QLabel* record, QProgressBar* barra, QLineEdit* valore) {
    AvanzamentoImport a;
    a.titolo = [contatore](const QString& t) {
        contatore->setTitle(t);
        QCoreApplication::processEvents();
    };
    a.record = [record, barra](qint64 fatti, qint64 totale) {
        record->setText(QStringLiteral("Record ") + QString::number(fatti) + QStringLiteral(" di ") + QString::number(totale));
        if (totale > 0) {
            // The bar counts in thousandths: its range is a 32-bit integer.
            barra->setMaximum(1000);
            // Multiplied in 64 bits and divided before narrowing: 1500 of 4000 gives 375. A count
            // beyond the total stays at 1000.
            barra->setValue(int(qMin<qint64>(1000, fatti * 1000 / totale)));
        } else {
            barra->setValue(0);
        }
        QCoreApplication::processEvents();
    };
    // No events are processed here, so the text appears at the next title or record step.
    a.valore = [valore](const QString& v) { valore->setText(v); };
    return a;
}

} // namespace velmo::yearend
