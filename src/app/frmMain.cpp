// The main window: opening, the document area, the caption as progress line and closing.
#include "app/frmMain.h"

#include "app/menu.h"
#include "company/immagini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "posting/blocchi.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/finestra_principale.h"
#include "util/icone.h"
#include "util/module1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolBar>

#include "ui_frmMain.h"

namespace velmo::app {

using namespace util;

namespace {

QPointer<frmMain>& istanza() {
    static QPointer<frmMain> f;
    return f;
}

// The window's position as the user left it: the normal geometry of a maximised window.
void salvaPosizione(frmMain& w) {
    QWidget misura;
    misura.setGeometry(w.isMaximized() ? w.normalGeometry() : w.geometry());
    SALVAposizioneform(misura, QStringLiteral("frmMAIN"));
}

void chiudi(db::DatabasePtr& d) {
    try {
        if (d)
            d->close();
    } catch (...) {
    }
    d.reset();
}

void chiudi(db::Recordset& rs) {
    try {
        rs.Close();
    } catch (...) {
    }
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::frmMain>()) {
    ui->setupUi(this);
    installaFinestraPrincipale();
    setWindowIcon(iconaProgramma());
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(iconaProgramma());
    area = ui->area;
    BARRA1 = ui->BARRA1;
    // Twenty pictures with their names fit a 1366-pixel screen close together, in the
    // slightly smaller type the form gives the buttons.
    BARRA1->layout()->setSpacing(0);
    for (int i = 1; i <= 20; ++i) {
        QAction* a = BARRA1->addAction(QString());
        a->setObjectName(QStringLiteral("pulsante%1").arg(i));
        connect(a, &QAction::triggered, this, [this, a] { BARRA1_ButtonClick(a->data().toString()); });
        pulsanti_.append(a);
    }
    // A window of the area that the user brings to the front becomes the active one.
    connect(area, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (sub)
            if (auto* f = qobject_cast<Form*>(sub->widget()); f && f->isLoaded())
                f->Activate();
    });
}

frmMain::~frmMain() {
    if (caricata_ && !chiusa_)
        forms::setModelessHost({});
}

QAction* frmMain::pulsante(int numero) const { return pulsanti_.value(numero - 1); }

QAction* frmMain::voce(const QString& nome) const { return voci_.value(nome); }

void frmMain::Load() {
    if (caricata_)
        return;
    caricata_ = true;
    const bool completa = currentEdition().isFull();
    // Every step is tried; one that fails leaves the window as the others make it.
    if (completa) {
        try {
            CARICAposizioneform(*this, QStringLiteral("frmMAIN"));
        } catch (...) {
        }
    }
    try {
        impostaSfondo();
    } catch (...) {
    }
    // The window fills the screen: maximised in the full program, over the saved position kept as
    // its normal size (moved back inside the screen); the reduced edition, which keeps no position,
    // opens over the whole available area.
    {
        QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect disponibile = schermo ? schermo->availableGeometry() : QRect();
        if (completa) {
            if (testAttribute(Qt::WA_Moved))
                forms::place(*this, disponibile, true);
            else
                setGeometry(forms::centred(disponibile.size() * 4 / 5, disponibile));
            setWindowState(windowState() | Qt::WindowMaximized);
        } else if (disponibile.isValid()) {
            setGeometry(disponibile);
        }
    }
    try {
        IMPOSTAbarra();
    } catch (...) {
    }
    costruisceMenu();
    aggiornaComandi();

    // The modeless windows of the program appear in the document area.
    forms::setModelessHost([this](Form& f) {
        // A saved position was put on the window itself while it had no frame yet.
        const bool posizionata = f.testAttribute(Qt::WA_Moved);
        const QPoint posizione = f.pos();
        QMdiSubWindow* sub = area->addSubWindow(&f);
        // Closing the frame unloads the window; the single instances live on.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // A click on a spot of the window that takes no focus (a figure only shown, a frame, a
        // page's tab) gives the keyboard to the frame, where none of the window's keys reach:
        // the box it was in takes it back, or the window's first box where that one went with
        // its page.
        connect(qApp, &QApplication::focusChanged, sub, [sub, f = QPointer<Form>(&f)](QWidget* prima, QWidget* ora) {
            if (ora != sub || !f)
                return;
            QPointer<QWidget> lasciato = prima && f->isAncestorOf(prima) ? prima : nullptr;
            QTimer::singleShot(0, sub, [sub, f, lasciato] {
                if (!f || QApplication::focusWidget() != sub)
                    return;
                QWidget* torna = lasciato && lasciato->isVisible() && lasciato->isEnabled() ? lasciato.data() : nullptr;
                for (QWidget* w = f->nextInFocusChain(); !torna && w && w != f; w = w->nextInFocusChain())
                    if (f->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                        torna = w;
                if (torna)
                    torna->setFocus(Qt::MouseFocusReason);
            });
        });
        connect(&f, &QObject::destroyed, sub, &QObject::deleteLater);
        f.show();
        sub->adjustSize();
        if (posizionata)
            sub->move(posizione);
        forms::place(*sub, area->viewport()->rect(), posizionata);
        // A window beside the one at work leaves it the keyboard.
        if (f.accanto())
            sub->setAttribute(Qt::WA_ShowWithoutActivating);
        sub->show();
        if (!f.accanto())
            area->setActiveSubWindow(sub);
    });
}

void frmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!(windowState() & Qt::WindowMaximized))
        return;
    // The maximised state is a request to the window manager: where none runs (a bare X server,
    // a kiosk) the window covers the available area itself.
    QTimer::singleShot(300, this, [this] {
        QScreen* schermo = screen();
        if (!schermo || !isVisible() || !(windowState() & Qt::WindowMaximized))
            return;
        const QRect disponibile = schermo->availableGeometry();
        const QRect occupato = frameGeometry();
        if (occupato.width() * 10 >= disponibile.width() * 9 && occupato.height() * 10 >= disponibile.height() * 9)
            return;
        setGeometry(disponibile);
    });
}

void frmMain::impostaSfondo() {
    sfondo_ = false;
    QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QPixmap immagine = immagineSfondo(schermo->size());
    if (immagine.isNull())
        return;
    area->setBackground(QBrush(immagine));
    sfondo_ = true;
}

QPixmap immagineSfondo(const QSize& schermo) {
    // The pictures kept in the databases have one reader (company/immagini).
    if (!ctx().DBazienda)
        return {};
    QPixmap p;
    p.loadFromData(company::leggeSfondo(schermo));
    return p;
}

void frmMain::costruisceMenu() {
    menuBar()->clear();
    voci_.clear();
    std::function<void(QWidget*, const std::vector<VoceMenu>&)> aggiunge = [&](QWidget* dove,
                                                                             const std::vector<VoceMenu>& voci) {
        for (const VoceMenu& v : voci) {
            QAction* a = nullptr;
            if (v.sottomenu) {
                auto* m = new QMenu(v.caption, dove);
                m->setObjectName(v.nome);
                aggiunge(m, v.voci);
                a = m->menuAction();
                dove->addAction(a);
            } else {
                a = new QAction(v.caption, dove);
                dove->addAction(a);
                const VoceMenu copia = v;
                connect(a, &QAction::triggered, this, [this, copia] {
                    if (copia.azione && voceDisponibile(copia, commands()))
                        esegui([&] { copia.azione(*this); });
                });
            }
            a->setObjectName(v.nome);
            voci_.insert(v.nome, a);
        }
    };
    aggiunge(menuBar(), menuPrincipale(currentEdition()));
    menuBar()->installEventFilter(this);
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            a->menu()->installEventFilter(this);
}

QList<QAction*> frmMain::conLettera(const QKeySequence& tasto) const {
    QList<QAction*> voci;
    for (QAction* a : menuBar()->actions())
        if (a->isVisible() && !a->isSeparator() && QKeySequence::mnemonic(a->text()) == tasto)
            voci << a;
    return voci;
}

void frmMain::passaAllaVoce(const QList<QAction*>& voci, QAction* ora) {
    QAction* poi = voci.at((voci.indexOf(ora) + 1) % voci.size());
    if (poi->menu()) {
        apreMenu(poi);
        return;
    }
    if (ora && ora->menu())
        ora->menu()->hide();
    // A command is shown at work in the bar, which takes the keyboard: Enter chooses it.
    menuBar()->setFocus(Qt::ShortcutFocusReason);
    menuBar()->setActiveAction(poi);
}

bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == menuBar() && e->type() == QEvent::Shortcut) {
        const QList<QAction*> voci = conLettera(static_cast<QShortcutEvent*>(e)->key());
        QPointer<QAction> da = menuBar()->activeAction() ? menuBar()->activeAction() : chiusoConAlt_.data();
        chiusoConAlt_ = nullptr;
        if (voci.size() == 1)
            apreMenu(voci.first());
        else if (voci.size() > 1)
            passaAllaVoce(voci, da);
        if (!voci.isEmpty())
            return true;
    }
    // In an open menu of the bar, Alt and a letter its items do not have, shared by items of the
    // bar, goes on to the next of them; Alt pressed alone there closes the menu before its letter
    // comes, and the letter goes on from that menu.
    if (auto* menu = qobject_cast<QMenu*>(o); menu && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Alt) {
            chiusoConAlt_ = menu->menuAction();
        } else if (k->modifiers() & Qt::AltModifier) {
            const QKeySequence lettera(Qt::ALT | Qt::Key(k->key()));
            bool sua = false;
            for (QAction* a : menu->actions())
                sua = sua || (a->isVisible() && QKeySequence::mnemonic(a->text()) == lettera);
            if (const QList<QAction*> voci = conLettera(lettera); !sua && voci.size() > 1) {
                passaAllaVoce(voci, menu->menuAction());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmMain::apreMenu(QAction* voce) {
    // The menu opens over the box at work, which keeps the keyboard: the bar's own way would
    // take it from the box first, and a box whose leaving shows a message (a window's check)
    // would close the menu while it opens.
    if (!voce->menu()) {
        if (voce->isEnabled())
            voce->activate(QAction::Trigger);
        return;
    }
    QPointer<QMenu> menu = voce->menu();
    menuBar()->setActiveAction(voce);
    if (!menu || !menu->isVisible())
        return;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            menu->setActiveAction(a);
            break;
        }
}

void frmMain::aggiornaComandi() {
    std::function<void(const std::vector<VoceMenu>&)> percorre = [&](const std::vector<VoceMenu>& voci) {
        for (const VoceMenu& v : voci) {
            if (QAction* a = voci_.value(v.nome); a && !v.sottomenu && v.azione)
                a->setEnabled(voceDisponibile(v, commands()));
            percorre(v.voci);
        }
    };
    percorre(menuPrincipale(currentEdition()));
    for (int i = 1; i <= 20; ++i)
        if (QAction* a = pulsante(i))
            a->setEnabled(pulsanteDisponibile(chiavePulsante(i)));
}

void frmMain::esegui(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const ProgramEnded&) {
        throw;
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore %1 - %2").arg(e.number()).arg(e.description()), dialogs::vbExclamation);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Attenzione: ") + QString::fromUtf8(e.what()), dialogs::vbExclamation);
    }
}

bool frmMain::Unload() {
    if (chiusa_)
        return true;
    // The child windows close first.
    if (!chiudeFinestre(UnloadMode::MdiForm))
        return false;
    chiusa_ = true;
    if (currentEdition().isFull()) {
        try {
            salvaPosizione(*this);
        } catch (...) {
        }
    }
    // What the windows could not let go while the archive was busy is let go before it closes.
    posting::SBLOCCAtutti();
    // The company is released (its archive closed) before the system database.
    Context& c = ctx();
    chiudi(c.DBazienda);
    chiudi(c.DBannoprec1);
    chiudi(c.DBannoprec2);
    chiudi(c.DBannoprec3);
    chiudi(c.DBcatalogo);
    chiudi(c.DBcomune);
    chiudi(c.RSdatiinstallazione);
    chiudi(c.RSutenti);
    chiudi(c.RSaziende);
    chiudi(c.DBsistema);
    forms::setModelessHost({});
    QCoreApplication::exit(0);
    return true;
}

bool frmMain::chiudeFinestre(UnloadMode modo, const Form* tranne) {
    QList<QPointer<Form>> aperte;
    for (Form* f : forms::openForms())
        if (f != tranne)
            aperte.append(f);
    for (const QPointer<Form>& f : aperte) {
        if (!f || !f->isLoaded())
            continue;
        bool chiusa = false;
        esegui([&] { chiusa = f->Unload(modo); });
        if (f && f->isLoaded() && !chiusa)
            return false;
    }
    return true;
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (Unload())
        e->accept();
    else
        e->ignore();
}

// --- the single main window ---------------------------------------------------------------------

void installaFinestraPrincipale() {
    impostaFinestraPrincipale([](bool crea) -> QWidget* { return crea ? &mainWindow() : mainWindowIfAny(); });
}

frmMain& mainWindow() {
    if (!istanza())
        istanza() = new frmMain;
    return *istanza();
}

frmMain* mainWindowIfAny() { return istanza().data(); }

void destroyMainWindow() {
    delete istanza().data();
    istanza() = nullptr;
}

} // namespace velmo::app
