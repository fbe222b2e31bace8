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
// refreshed a few times a second. The bar appears with the first progress, once the run has
// asked its questions: shown before them, as a modal window, it would keep them from being
// answered.
AvanzamentoCatalogo avanzamentoVisibile() {
    auto barra = std::make_shared<std::unique_ptr<QProgressDialog>>();
    auto orologio = std::make_shared<QElapsedTimer>();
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
        if (!*barra) {
            *barra = std::make_unique<QProgressDialog>(s("Aggiornamento del catalogo in corso..."), s("Annulla"), 0, 100,
                                                       finestraPrincipale());
            (*barra)->setWindowTitle(s("Catalogo"));
            (*barra)->setMinimumDuration(0);
            (*barra)->setAutoClose(false);
            (*barra)->setAutoReset(false);
            (*barra)->setWindowModality(Qt::WindowModal);
            orologio->start();
        }
        QProgressDialog& b = **barra;
        if (posizione == 0 || posizione >= totale || orologio->elapsed() >= 150) {
            orologio->restart();
            if (QWidget* w = finestraPrincipale())
                w->setWindowTitle(testo);
            b.setLabelText(testo);
            b.setMaximum(int(qMax<qint64>(totale, 1)));
            b.setValue(int(posizione));
            QCoreApplication::processEvents();
        }
        return !b.wasCanceled();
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

void registraCatalogo(util::CommandRegistry& r) {
    forms::registerForm(s("frmVarList"), [] { return new frmVarList; });
    r.addForm(s("frmVarList"));
    forms::registerForm(s("frmCatalogo"), [] { return new frmCatalogo; });
    r.addForm(s("frmCatalogo"));
    forms::registerForm(s("frmListini"), [] { return new frmListini; });
    r.addForm(s("frmListini"));
    destinatariSelezione().variazioneListini = [](db::Recordset rs) { varlist().A_RS = std::move(rs); };
    r.addProcedure(s("AGGIORNAcatalogoNEW"),
                   [](const util::Richiesta&) { conMessaggio([] { AGGIORNAcatalogoNEW(avanzamentoVisibile()); }); });
    r.addProcedure(s("CREAvaria.CREAcatalogovaria"),
                   [](const util::Richiesta&) { conMessaggio([] { CREAcatalogovaria(avanzamentoVisibile()); }); });
    r.addProcedure(s("integra_catalogo"),
                   [](const util::Richiesta&) { conMessaggio([] { integra_catalogo(avanzamentoVisibile()); }); });
}

} // namespace velmo::articles
