#include "articles/catalogo_comandi.h"

#include "articles/aggiorna_catalogo.h"
#include "articles/catalogo.h"
#include "articles/catalogo_varia.h"
#include "articles/frmCatalogo.h"
#include "articles/frmListini.h"
#include "articles/frmVarList.h"
#include "articles/integra_catalogo.h"
#include "articles/selezione_articoli.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "util/commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QWidget* finestraPrincipale() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

// The progress of a long catalogue run: the main window's caption and a bar with Cancel,
// refreshed a few times a second.
AvanzamentoCatalogo avanzamentoVisibile() {
    auto barra = std::make_shared<QProgressDialog>(s("Aggiornamento del catalogo in corso..."), s("Annulla"), 0, 100,
                                                   finestraPrincipale());
    barra->setWindowTitle(s("Catalogo"));
    barra->setMinimumDuration(0);
    barra->setWindowModality(Qt::WindowModal);
    auto orologio = std::make_shared<QElapsedTimer>();
    orologio->start();
    // The main window gets its own caption back when the run is over, however it ends.
    struct Didascalia {
        QPointer<QWidget> finestra;
        QString testo;
        ~Didascalia() {
            if (finestra)
                finestra->setWindowTitle(testo);
        }
    };
    QWidget* principale = finestraPrincipale();
    auto didascalia = std::make_shared<Didascalia>(Didascalia{principale, principale ? principale->windowTitle() : QString()});
    return [barra, orologio, didascalia](const QString& testo, qint64 posizione, qint64 totale) {
        if (posizione == 0 || posizione >= totale || orologio->elapsed() >= 150) {
            orologio->restart();
            if (QWidget* w = finestraPrincipale())
                w->setWindowTitle(testo);
            barra->setLabelText(testo);
            barra->setMaximum(int(qMax<qint64>(totale, 1)));
            barra->setValue(int(posizione));
            QCoreApplication::processEvents();
        }
        return !barra->wasCanceled();
    };
}

void conMessaggio(const std::function<void()>& f) {
    try {
        f();
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

} // namespace

void registraCatalogo(app::CommandRegistry& r) {
    forms::registerForm(s("frmVarList"), [] { return new frmVarList; });
    r.addForm(s("frmVarList"));
    forms::registerForm(s("frmCatalogo"), [] { return new frmCatalogo; });
    r.addForm(s("frmCatalogo"));
    forms::registerForm(s("frmListini"), [] { return new frmListini; });
    r.addForm(s("frmListini"));
    destinatariSelezione().variazioneListini = [](db::Recordset rs) { varlist().A_RS = std::move(rs); };
    r.addProcedure(s("AGGIORNAcatalogoNEW"),
                   [](const app::Richiesta&) { conMessaggio([] { AGGIORNAcatalogoNEW(avanzamentoVisibile()); }); });
    r.addProcedure(s("CREAvaria.CREAcatalogovaria"),
                   [](const app::Richiesta&) { conMessaggio([] { CREAcatalogovaria(avanzamentoVisibile()); }); });
    r.addProcedure(s("integra_catalogo"),
                   [](const app::Richiesta&) { conMessaggio([] { integra_catalogo(avanzamentoVisibile()); }); });
}

} // namespace velmo::articles
