#pragma once
// frmMain: the program's frame. A main window with a multiple-document area in which the
// modeless windows of the program appear, the menu of every command (app/menu.h) and the
// twenty-button toolbar BARRA1. Its load restores its position, paints the background picture,
// maximises it and builds the toolbar and the menu; closing it closes the child windows first
// (each may refuse, and each releases its record locks), then releases the company and closes
// the databases, and ends the program.
//
// The caption doubles as the progress line of long tasks (util/finestra_principale.h: CaptionKeeper
// puts it back).
#include "platform/forms.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QToolBar;

namespace Ui {
class frmMain;
}

namespace velmo::app {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // --- lifecycle --------------------------------------------------------------------------
    void Load();
    bool isLoaded() const { return caricata_; }
    // The closing sequence; false when a child window refused to close (nothing else is done
    // then). Called by the close box through closeEvent.
    bool Unload();

    // --- controls ---------------------------------------------------------------------------
    QMdiArea* area = nullptr;      // the windows of the program
    QToolBar* BARRA1 = nullptr;
    // Toolbar button 1..20 and its key ("PRO", "FOR" ...).
    QAction* pulsante(int numero) const;
    static QString chiavePulsante(int numero);
    // A menu item by its object name ("cli", "veba" ...); nullptr when the menu has none.
    QAction* voce(const QString& nome) const;
    // Whether the window shows a background picture.
    bool haSfondo() const { return sfondo_; }

    // --- toolbar --------------------------------------------------------------------------
    void IMPOSTAbarra();
    // Runs the command of a toolbar key (compared upper-cased); an unknown key or STA runs nothing.
    void BARRA1_ButtonClick(const QString& chiave);
    // Enables the menu items and toolbar buttons whose command is registered and allowed to
    // the signed-in user; the others are disabled.
    void aggiornaComandi();
    // Whether a toolbar key has a command that can run in this edition.
    bool pulsanteDisponibile(const QString& chiave) const;

    // --- opening procedures shared by menu and toolbar ------------------------------------
    void APREproduttori();
    void APREclienti();
    void APREfornitori();
    void APREarticoli();
    void APREcarico();
    void APREelenchi();
    void APREstampaelenchi();
    void APREschedeprenotazioni();
    void APREordini();
    void APREmovimenticontabili();
    void APREschedecontabili();
    void APREstampaordini();
    void APREnumeratori();
    void APREscuole();
    void APREinsegnanti();
    void APREcatalogo();
    void APREcatalogovaria();
    void APREregistroiva(const QString& registro);

    // Runs a menu or toolbar action: an error is reported and the program goes on.
    void esegui(const std::function<void()>& azione);
    // Closes every window of the program but `tranne`, each as its own closing asks (it may
    // refuse, and it releases its record locks). False when one stays open.
    bool chiudeFinestre(UnloadMode modo, const Form* tranne = nullptr);

private:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void apreMenu(QAction* voce);
    // The bar's items whose caption has that access key, in the bar's order.
    QList<QAction*> conLettera(const QKeySequence& tasto) const;
    // A letter two items of the bar share: the keyboard goes to the one after `ora` (the item at
    // work), a menu opened, a command only shown at work; nothing is chosen.
    void passaAllaVoce(const QList<QAction*>& voci, QAction* ora);
    void impostaSfondo();
    void costruisceMenu();

    std::unique_ptr<Ui::frmMain> ui;
    bool caricata_ = false;
    bool chiusa_ = false;
    bool sfondo_ = false;
    QList<QAction*> pulsanti_;
    QHash<QString, QAction*> voci_;
    QPointer<QAction> chiusoConAlt_; // the bar's menu an Alt pressed in it closed
};

// The main window of this process (created at the first call).
frmMain& mainWindow();
// The main window if it exists.
frmMain* mainWindowIfAny();
// Deletes the main window (tests).
void destroyMainWindow();
// Makes the main window the one the areas below the shell reach (util/finestra_principale.h).
void installaFinestraPrincipale();

// The background picture of the main window for a screen size (1024x768, 800x600, 640x480)
// from the common database; a null pixmap when none is stored or the size is another.
QPixmap immagineSfondo(const QSize& schermo);

} // namespace velmo::app
