// The main window: the menu tree with its captions and the state of every command, the
// toolbar, the opening procedures with their members and checks, rights, closing, positions.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/menu.h"
#include "app/startup.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/allinea_database.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/icone.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QMdiArea>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;

// A window of another area, with the members the menu sets.
class FinestraProva : public Form {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
    Q_PROPERTY(QString A_cosasta MEMBER A_cosasta)
    Q_PROPERTY(QString T_REGISTRO MEMBER T_REGISTRO)
    Q_PROPERTY(QString ARK_vio MEMBER ARK_vio)
public:
    // Every instance owns this check box under the name the menu looks for when it opens the
    // article parameters for items below stock. Windows that are not concerned simply leave it
    // unticked.
    explicit FinestraProva(const QString& nome) : Form(nome) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("ChKsottoscorta"));
    }
    // These are bound to properties of the same names, which lets the menu set them by name
    // without knowing the class.
    QString DA_DOVE, COSA_RICHIAMO, A_cosasta, T_REGISTRO, ARK_vio;
    // A copy of two members taken during the load. It tells whether they were set before the
    // window loaded, which their later values could not show.
    QString membriAlCaricamento;
    // When true the window refuses to close.
    bool rifiuta = false;
    int scaricamenti = 0;

protected:
    // Joins the two values with a bar, so "ANAG|TI" means DA_DOVE was ANAG and COSA_RICHIAMO was
    // TI; a bare "|" would mean neither had arrived yet.
    void Form_Load() override { membriAlCaricamento = DA_DOVE + QLatin1Char('|') + COSA_RICHIAMO; }
    // Returning true cancels the unload, as with the Cancel argument of a Visual Basic form.
    bool Form_QueryUnload(UnloadMode) override { return rifiuta; }
    // Counts the unloads and clears the mode, so that a mode from an earlier opening is not
    // carried into the next one.
    void Form_Unload() override {
        ++scaricamenti;
        DA_DOVE.clear();
    }
};

namespace {

// Gives each test a fresh main window over a new system database and a new company archive.
// Commands are registered either as recorders, which note each request in aperture, or as real
// test windows. Tests register them first, then call finestra() to load the window, then click
// items by name.
class MainWindowTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        // The main window, the command registry and ctx() are shared by the whole program, so
        // leftovers of an earlier test are removed before anything is built.
        destroyMainWindow();
        setCurrentEdition(Edition::Velmomax);
        commands().clear();
        files::makeFolder(QStringLiteral("C:\\VELMO\\SYS"));
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        sys = schema::createDatabase(QStringLiteral("C:\\VELMO\\SYS\\sys.mdb"), schema::DbKind::System);
        // One row with no values is inserted here and in INFO, because later tests fill them with
        // UPDATE, which would change nothing in an empty table.
        sys->execute(QStringLiteral("INSERT INTO sys_dati_inst (CARTELLADATI) VALUES (NULL)"));
        sys->execute(QStringLiteral("INSERT INTO INFO (VERSIONE) VALUES (NULL)"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        ctx().DBsistema = sys;
        ctx().DBazienda = arc;
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
    }
    void TearDown() override {
        // The window goes first, while the databases and the context it works with still exist.
        destroyMainWindow();
        // The registered commands capture this fixture or locals of a test, so they must not
        // outlive it.
        commands().clear();
        forms::setModelessHost({});
        // The edition is a global setting; without this the reduced edition chosen by one test
        // would reach the tests after it.
        setCurrentEdition(Edition::Velmomax);
        resetContext();
        DialogsTest::TearDown();
    }

    // A window of the registry that records how it was asked to open.
    void registra(const QString& nome) {
        // Registers a window that is never built: a request is appended to aperture with its name,
        // mode, members and icon. The order of the entries is the order of the openings.
        commands().addWindow(nome, [this, nome](const Richiesta& q) {
            aperture.push_back({nome, q});
        });
    }
    // Registers a real window, for tests that need loading, focus or closing. Its factory creates
    // a FinestraProva under the given name, and the same name then serves as the command.
    void registraFinestra(const QString& nome) {
        forms::registerForm(nome, [nome] { return new FinestraProva(nome); });
        commands().addForm(nome);
    }
    // Looks a member up by name in the i-th recorded opening. A member that was not passed gives
    // "<assente>", so it cannot be confused with one passed as an empty string; an index beyond
    // the recorded openings throws.
    QString membro(size_t i, const QString& nome) const {
        for (const auto& [n, v] : aperture.at(i).second.membri)
            if (n == nome)
                return v.toString();
        return QStringLiteral("<assente>");
    }
    // Loads the window and returns it. The state of the commands is worked out from what is
    // registered by then, so registrations belong before this call or need aggiornaComandi() after
    // it.
    frmMain& finestra() {
        frmMain& m = mainWindow();
        m.Load();
        return m;
    }
    // Triggers the menu item as a click would. The assertion ends only this helper when the name
    // is unknown; the test itself goes on with the failure recorded.
    void clic(const QString& voce) {
        QAction* a = mainWindow().voce(voce);
        ASSERT_NE(a, nullptr) << voce.toStdString();
        a->trigger();
    }

    velmo::testing::TempDrives drives;
    // Second handles on the databases that are also in ctx(). They outlast the clearing of ctx(),
    // so tests can still ask whether a database is open and where its file lies.
    db::DatabasePtr sys, arc;
    std::vector<std::pair<QString, Richiesta>> aperture;
};

// The captions of a menu's items, in order.
QStringList captions(const QWidget* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->text();
    return out;
}

// Null stands both for an unknown name and for an item that has no submenu.
const QMenu* menuDi(frmMain& m, const QString& nome) {
    QAction* a = m.voce(nome);
    return a ? a->menu() : nullptr;
}

// Captions are compared exactly, with their order and the ampersands, which in Qt mark the access
// key. A letter moved or an item added therefore fails here.
TEST_F(MainWindowTest, TheMenuTreeHasEveryCaptionInItsPlace) {
    frmMain& m = finestra();
    EXPECT_EQ(captions(m.menuBar()),
              QStringList({"&Anagrafiche", "ado&Zioni", "ac&Quisti", "&Vendite", "&Contabilità", "gest&Ione anno",
                           "Consul&Tazioni", "&Utilità", "&Eventi", "&Informazioni", "u&Scita"}));
    // Each row pairs the object name of a menu with its captions from top to bottom. The dashed
    // entry under "gesanno" is an item with text like the others, 24 spaces and 13 dashes, and so
    // it counts in the list.
    struct Menu {
        const char* nome;
        QStringList voci;
    } menus[] = {
        {"anag", {"a&Zienda", "&Produttori", "&Fornitori", "&Clienti", "a&Rticoli", "&Scuole", "&Insegnanti",
                  "ca&Talogo editoria scolastica", "catalogo di Varia", "&Fidelity card", "ta&Belle Varie",
                  "&Gestione Listini"}},
        {"tava", {"&Agenti", "Aliquote iva", "articoli fisca&Li", "as&petto dei beni", "&Banche di appoggio",
                  "ca&Tegorie merceologiche", "causali di tra&Sporto", "codici &Iva", "&co&Rrelazioni", "dep&Ositi",
                  "&Destinatari merce", "fo&mato etichette", "gruppi &Merceologici", "&Installatori",
                  "&Intermediari telematici", "&materie", "&Note corpo", "pagam&Enti", "&serigra&Fie",
                  "tipo spedi&Zioni", "&Vettori", "&zone &Geografiche"}},
        {"arfi", {"&Serie stampati", "U&Ffici iva", "&anagrafica &Delegati"}},
        {"ado", {"&Formazione elenchi", "&Stampa elenchi", "stam&Pa schede prenotazioni", "&Consulta adozioni",
                 "&Importa adozioni", "&Esporta adozioni"}},
        {"acq", {"carico &Magazzino", "&Inserimento ordini", "&Reso fornitore", "&Giacenze"}},
        {"menven", {"attribuzione scheda &Giornaliera", "Vendite al &Banco", "vendite e &Prenotazioni", "emissione &DDT",
                    "&Vendite e fatturazione", "&Manutenzione buoni di consegna", "fa&Tturazione differita",
                    "&Reso clienti"}},
        {"conta", {"&Movimenti Contabili", "&Progressivi", "&partit&e clienti/fornitori", "&Schede contabili",
                   "&Registri", "Tabelle", "&Utilità"}},
        {"reg", {"Registro iva vendite", "Registro iva acquisti"}},
        {"tab", {"&Mastri", "&Sottoconti", "&Causali contabili", "&Interfaccia contabile"}},
        {"util", {"&Ricalcola progressivi conti", "Elimina movimento apertura &Clienti",
                  "Elimina movimento apertura &Fornitori", "Elimina movimento apertura &Sottoconti",
                  "Ricostruzione registri iva"}},
        {"gesanno", {"Generazione archivi", "Ripresa giacenza anno precedente",
                     "Ripresa saldi (CLI/FOR/CONTI) anno precedente", "Ripresa operazioni sospese (clienti generici)",
                     "Ripresa buoni e ddt di vendita", "Ripresa conto deposito clienti e fornitori",
                     QString(24, QLatin1Char(' ')) + QString(13, QLatin1Char('-')), "Gestione archivi anno precedente",
                     "Gestione archivi anno successivo"}},
        {"consu", {"&Articoli", "&Clienti", "&Fornitori", "&Insegnanti", "&Listini", "&Produttori", "&Scuole",
                   "&Magazzino"}},
        {"maga", {"articoli &Sottoscorta", "clienti &Scolastico", "&Inventario", "&Ordini", "operazioni sospesE",
                  "&Prenotazioni e ordini", "&Rapporto articoli", "&Rapporto periodico vendite", "&Schede articoli",
                  "&Vendite fiscali e file telematico"}},
        {"uti", {"&Utenti", "compatta e ripristina database", "&Numeratori", "&Parametri", "&Database"}},
        {"data", {"&Aggiorna catalogo", "a&Zzera archivi", "Conversione Database", "Esegue routine",
                  "Importa da versione 2.0", "Importa Giacenze da versione 2.0", "in&Tegrazione catalogo",
                  "Crea catalogo varia", "ricalcola &Ordini", "Ricalcola prenotazioni", "Ricalcola progressivi articoli",
                  "Verifica test operazioni fatturate", "Verifica record doppi articoli"}},
    };
    for (const Menu& x : menus) {
        const QMenu* menu = menuDi(m, QLatin1String(x.nome));
        // Stops before a null menu would be read by captions().
        ASSERT_NE(menu, nullptr) << x.nome;
        EXPECT_EQ(captions(menu), x.voci) << x.nome;
    }
    // Object names follow the program's: a few samples across the tree.
    for (const char* nome : {"azi", "cor", "zoge", "man", "reg_v", "elapso", "p", "STins", "filtele", "crcava", "verec"})
        EXPECT_NE(m.voce(QLatin1String(nome)), nullptr) << nome;
}

TEST_F(MainWindowTest, ACommandWhoseWindowIsNotBuiltIsShownDisabled) {
    registra(QStringLiteral("frmClienti"));
    frmMain& m = finestra();
    EXPECT_TRUE(m.voce(QStringLiteral("cli"))->isEnabled());
    // This item sits in another menu but opens the same frmClienti in a different mode, so
    // registering one window enables both.
    EXPECT_TRUE(m.voce(QStringLiteral("movape"))->isEnabled());
    for (const char* nome : {"forn", "pro", "art", "age", "veba", "vefa", "moco", "gear", "param", "crcava", "ricacont"})
        EXPECT_FALSE(m.voce(QLatin1String(nome))->isEnabled()) << nome;
    // Items that do nothing by design stay as they are; the about box is always there.
    EXPECT_TRUE(m.voce(QStringLiteral("info"))->isEnabled());
    EXPECT_TRUE(m.voce(QStringLiteral("usci"))->isEnabled());

    // A command registered later is enabled once the window looks again.
    registra(QStringLiteral("frmFornitori"));
    m.aggiornaComandi();
    EXPECT_TRUE(m.voce(QStringLiteral("forn"))->isEnabled());
    // Button 2 is "Fornitori", which follows the same registration as the menu item.
    EXPECT_TRUE(m.pulsante(2)->isEnabled());
}

TEST_F(MainWindowTest, TheToolbarHasItsTwentyButtonsWithTipsAndKeys) {
    registra(QStringLiteral("frmClienti"));
    frmMain& m = finestra();
    // Tips and keys are parallel lists in button order: the third tip, "Clienti", belongs to the
    // third key, CLI.
    const QStringList suggerimenti = {"Produttori", "Fornitori", "Clienti", "Articoli", "Formazione elenchi",
                                      "Stampa scheda", "Vendita al banco", "Vendite e prenotazioni", "Emissione DDT",
                                      "Emissione fatture", "Preventivi", "Scarico saggi", "Inserimento ordini",
                                      "Carico di magazzino", "Reso a fornitore", "Movimenti contabili",
                                      "Schede contabili", "Stampa ordini", "Numeratori", "Seleziona stampanti"};
    const QStringList chiavi = {"PRO", "FOR", "CLI", "ART", "FEL", "STC", "VEB", "PREN", "DDT", "VEF",
                                "PRE", "SAG", "IOR", "CAR", "RESO", "MOV", "SSC", "SOR", "NUM", "STA"};
    // The loop reaches for buttons 1 to 20, so a different count has to stop the test here.
    ASSERT_EQ(m.BARRA1->actions().size(), 20);
    // Buttons are numbered from 1 while the lists count from 0, hence the i - 1.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(m.pulsante(i)->toolTip(), suggerimenti.at(i - 1)) << i;
        EXPECT_EQ(m.pulsante(i)->data().toString(), chiavi.at(i - 1)) << i;
        EXPECT_FALSE(m.pulsante(i)->icon().isNull()) << i;
    }
    // Picture indices: from button 8 on they do not follow the order.
    EXPECT_EQ(m.pulsante(8)->icon().cacheKey(), immagini1().at(18).cacheKey());
    EXPECT_EQ(m.pulsante(15)->icon().cacheKey(), immagini1().at(17).cacheKey());
    EXPECT_EQ(m.BARRA1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon); // the command's name under its picture

    EXPECT_TRUE(m.pulsante(3)->isEnabled());
    EXPECT_FALSE(m.pulsante(20)->isEnabled()); // STA has nothing behind it

    // Four activations follow, of which two open a window: button 3 and the lower-case "cli". STA
    // has no action and XYZ is unknown, and both are passed over without a message. That is why
    // two openings are expected.
    m.pulsante(3)->trigger();
    m.BARRA1_ButtonClick(QStringLiteral("cli")); // keys compare upper-cased
    m.BARRA1_ButtonClick(QStringLiteral("STA"));
    m.BARRA1_ButtonClick(QStringLiteral("XYZ"));
    ASSERT_EQ(aperture.size(), 2u);
    EXPECT_EQ(aperture[0].first, QStringLiteral("frmClienti"));
    EXPECT_TRUE(aperture[0].second.membri.empty());
}

TEST_F(MainWindowTest, EachItemOpensItsWindowInTheModeItAsks) {
    for (const char* n : {"frmClienti", "frmFornitori", "frmSottoconti", "frmCorrela", "frmElenchi", "frmParametriart",
                          "frmSTAclifor", "frmRegIva", "frmArticoli", "frmNuovaazi", "frmAliqu"})
        registra(QLatin1String(n));
    // Some items, such as "azi", are reserved for supervisors and would otherwise stay disabled;
    // this user counts as one.
    ctx().UTENTEcorrente = QStringLiteral("DIZOVU");
    frmMain& m = finestra();
    // Each case names the item, the window it opens, whether it opens modally, and the members
    // passed. The members are compared by position, so their order counts: "sott" passes
    // COSA_RICHIAMO before DA_DOVE, "elapso" the other way round.
    struct Caso {
        const char* voce;
        const char* finestra;
        bool modale;
        std::vector<std::pair<const char*, const char*>> membri;
    } casi[] = {
        {"cli", "frmClienti", false, {}},
        {"movape", "frmClienti", true, {{"DA_DOVE", "EL-MA"}}},
        {"elfor", "frmFornitori", true, {{"DA_DOVE", "EL-MA"}}},
        {"elapso", "frmSottoconti", true, {{"DA_DOVE", "EL-MA"}, {"COSA_RICHIAMO", "MS"}}},
        {"sott", "frmSottoconti", false, {{"COSA_RICHIAMO", "MS"}, {"DA_DOVE", "ANAG"}}},
        {"cor", "frmCorrela", false, {{"COSA_RICHIAMO", "TI"}, {"DA_DOVE", "ANAG"}}},
        {"aliva", "frmAliqu", false, {}},
        {"fele", "frmElenchi", false, {{"DA_DOVE", "ANAG"}}},
        {"staele", "frmElenchi", false, {{"DA_DOVE", "STSCHE"}}},
        {"stasche", "frmElenchi", false, {{"DA_DOVE", "STSCHE"}}},
        {"artic", "frmParametriart", false, {{"COSA_RICHIAMO", "AA"}}},
        {"list", "frmParametriart", false, {{"COSA_RICHIAMO", "LI"}}},
        {"stascu", "frmSTAclifor", false, {{"A_cosasta", "SCU"}}},
        {"reg_a", "frmRegIva", false, {{"T_REGISTRO", "A"}}},
        {"azi", "frmNuovaazi", true, {{"DA_DOVE", "TABELLA"}}},
    };
    for (const Caso& c : casi) {
        // Emptied for each case, so entry 0 is the opening caused by this click.
        aperture.clear();
        clic(QLatin1String(c.voce));
        ASSERT_EQ(aperture.size(), 1u) << c.voce;
        EXPECT_EQ(aperture[0].first, QLatin1String(c.finestra)) << c.voce;
        EXPECT_EQ(aperture[0].second.modale, c.modale) << c.voce;
        // An equal count must be certain before the loop indexes both lists; it also catches a
        // member passed in excess.
        ASSERT_EQ(aperture[0].second.membri.size(), c.membri.size()) << c.voce;
        for (size_t i = 0; i < c.membri.size(); ++i) {
            EXPECT_EQ(aperture[0].second.membri[i].first, QLatin1String(c.membri[i].first)) << c.voce;
            EXPECT_EQ(aperture[0].second.membri[i].second.toString(), QLatin1String(c.membri[i].second)) << c.voce;
        }
    }
    // The list-printing mode comes from the toolbar only.
    aperture.clear();
    // The menu items for printing use STSCHE, while this key opens the lists in mode STELE, so
    // both modes have to be kept.
    m.BARRA1_ButtonClick(QStringLiteral("STC"));
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(membro(0, QStringLiteral("DA_DOVE")), QStringLiteral("STELE"));
    // The article editor gets picture 4 as its icon.
    aperture.clear();
    clic(QStringLiteral("art"));
    ASSERT_EQ(aperture.size(), 1u);
    // Pictures are numbered from 1 and the list from 0, so picture 4 is at index 3.
    EXPECT_EQ(aperture[0].second.icona.cacheKey(), immagini1().at(3).cacheKey());
}

TEST_F(MainWindowTest, MembersReachTheWindowBeforeItLoadsAndItComesToTheFront) {
    registraFinestra(QStringLiteral("frmCorrela"));
    registraFinestra(QStringLiteral("frmParametriart"));
    registraFinestra(QStringLiteral("frmScuole"));
    frmMain& m = finestra();
    clic(QStringLiteral("cor"));
    auto* cor = forms::instance<FinestraProva>(QStringLiteral("frmCorrela"));
    ASSERT_NE(cor, nullptr);
    // The copy was taken inside Form_Load, so it proves that both members were set before the load
    // began.
    EXPECT_EQ(cor->membriAlCaricamento, QStringLiteral("ANAG|TI"));
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(cor->parentWidget())); // inside the main window

    // This item does two things: it passes SC as a member and ticks the check box, which it finds
    // by its object name.
    clic(QStringLiteral("artsott")); // the check box is ticked too
    auto* art = forms::instance<FinestraProva>(QStringLiteral("frmParametriart"));
    EXPECT_EQ(art->COSA_RICHIAMO, QStringLiteral("SC"));
    EXPECT_TRUE(art->findChild<QCheckBox*>(QStringLiteral("ChKsottoscorta"))->isChecked());

    // The same registry twice: one window, brought to the front.
    clic(QStringLiteral("scu"));
    clic(QStringLiteral("cor"));
    clic(QStringLiteral("scu"));
    EXPECT_EQ(m.area->subWindowList().size(), 3);
    EXPECT_EQ(m.area->activeSubWindow()->widget(), forms::existing(QStringLiteral("frmScuole")));
}

// A click on a box that takes no focus leaves the keyboard in the window's box: the frame of the
// document never keeps it, where the window's keys do not reach.
TEST_F(MainWindowTest, AClickWhereNothingTakesTheFocusLeavesItInTheWindow) {
    registraFinestra(QStringLiteral("frmScuole"));
    frmMain& m = finestra();
    m.show();
    // Keyboard focus exists only in the active window, so the main window is made active before
    // any focus is set.
    QApplication::setActiveWindow(&m);
    clic(QStringLiteral("scu"));
    auto* f = forms::instance<FinestraProva>(QStringLiteral("frmScuole"));
    ASSERT_NE(f, nullptr);
    auto* box = new QLineEdit(f);
    auto* mostrata = new QLineEdit(f);
    mostrata->setReadOnly(true);
    // A read-only box would still take the focus on a click; this policy makes it refuse, which is
    // the situation under test.
    mostrata->setFocusPolicy(Qt::NoFocus);
    auto* strato = new QVBoxLayout(f);
    strato->addWidget(box);
    strato->addWidget(mostrata);
    box->show();
    mostrata->show();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Makes sure the starting point holds. Without it the final check could pass or fail for a
    // reason unrelated to the click.
    ASSERT_TRUE(box->hasFocus());
    QTest::mouseClick(mostrata, Qt::LeftButton, Qt::NoModifier, mostrata->rect().center());
    // The focus goes back through the event queue: wait for it, within one generous bound.
    QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 30000);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The box gone with its page: the window's first box that takes the keyboard.
    box->hide();
    // The check box made in the constructor can take the focus too, so it is hidden as well. That
    // leaves the new box as the first candidate.
    f->findChild<QCheckBox*>()->hide();
    // Created after the other two have been laid out, so the window has to look for it at the time
    // of the click and cannot rely on a box remembered earlier.
    auto* altra = new QLineEdit(f);
    strato->addWidget(altra);
    altra->show();
    QTest::mouseClick(mostrata, Qt::LeftButton, Qt::NoModifier, mostrata->rect().center());
    QTest::qWaitFor([altra] { return QApplication::focusWidget() == altra; }, 30000);
    EXPECT_EQ(QApplication::focusWidget(), altra);
}

// Three kinds of user are told apart: an ordinary one, a supervisor by his record, and the
// built-in DIZOVU, who has no record here and is still a supervisor.
TEST_F(MainWindowTest, SystemCommandsAreForTheSupervisorsOnly) {
    registra(QStringLiteral("frmUtent"));
    registra(QStringLiteral("frmAzzeraark"));
    registra(QStringLiteral("frmNuovaazi"));
    registra(QStringLiteral("CONTROLLACAMPIdatabase.ALLINEAdatabase"));
    sys->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione, supervisor) VALUES ('ANNA', 'Anna', 'N')"));
    sys->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione, supervisor) VALUES ('CAPO', 'Capo', 'S')"));
    struct Caso {
        const char* utente;
        bool supervisore;
        bool incorporato;
    } casi[] = {{"ANNA", false, false}, {"CAPO", true, false}, {"DIZOVU", true, true}};
    for (const Caso& c : casi) {
        ctx().UTENTEcorrente = QLatin1String(c.utente);
        // Holds the one row of the current user. For DIZOVU the query finds none, so his rights
        // cannot come from the recordset.
        ctx().RSutenti = sys->openRecordset(QStringLiteral("SELECT * FROM sys_ute WHERE codice = ?"), {ctx().UTENTEcorrente});
        // A new window for each user, so that the rights shown are worked out for him and not left
        // from the previous one.
        destroyMainWindow();
        frmMain& m = finestra();
        for (const char* nome : {"ute", "azzark", "azi", "comrip"})
            EXPECT_EQ(m.voce(QLatin1String(nome))->isEnabled(), c.supervisore) << c.utente << " " << nome;
        // Being a supervisor is not enough for this item: CAPO sees it disabled, and only DIZOVU
        // has it.
        EXPECT_EQ(m.voce(QStringLiteral("agba"))->isEnabled(), c.incorporato) << c.utente;
        // A disabled command does not run even when triggered.
        aperture.clear();
        clic(QStringLiteral("ute"));
        // One opening is expected for a supervisor and none for ANNA, which shows that the right
        // is kept at execution and not merely in the look of the menu.
        EXPECT_EQ(aperture.size(), c.supervisore ? 1u : 0u) << c.utente;
    }
}

// Walks through the checks in order: first the edition year, then the presence of the file. Each
// refusal shows one message and records no opening, so the running count in aperture tells which
// clicks went through.
TEST_F(MainWindowTest, SchoolCatalogueChecksItsEditionAndItsFile) {
    registra(QStringLiteral("frmCatalogo"));
    sys->execute(QStringLiteral("UPDATE sys_dati_inst SET CARTELLADATI = 'C:\\VELMO'"));
    ctx().RSdatiinstallazione = sys->openRecordset(QStringLiteral(" SELECT * FROM sys_dati_inst"));
    // This file names a folder other than the installation's, and a catalogue is put there. The
    // refusal further down shows that the catalogue has to be in the installation's folder,
    // C:\VELMO.
    drives.writeFile(QStringLiteral("C:\\CART_VELMO"), "C:\\ALTROVE\r\n");
    drives.writeFile(QStringLiteral("C:\\ALTROVE\\CATALOGO.MDB"), "x");
    finestra();

    // The year 2011 is refused and 2012 passes. The edition is looked at first, so the absence of
    // the file is not mentioned yet.
    ctx().ANNOcatalogo = QStringLiteral("2011");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Catalogo non aggiornato, procedere con l'aggiornamento."), dialogs::vbOK);
    clic(QStringLiteral("cat"));
    EXPECT_TRUE(aperture.empty());

    ctx().ANNOcatalogo = QStringLiteral("2012"); // then the file in the installation's folder
    dlg->expectMsgBox(QStringLiteral("Attenzione : Archivio catalogo editoria scolastica inesistente."), dialogs::vbOK);
    clic(QStringLiteral("cat"));
    EXPECT_TRUE(aperture.empty());

    drives.writeFile(QStringLiteral("C:\\VELMO\\CATALOGO.MDB"), "x");
    clic(QStringLiteral("cat"));
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_TRUE(aperture[0].second.membri.empty()); // school-book mode

    // Without the data-folder file the edition check is skipped.
    files::removeFile(QStringLiteral("C:\\CART_VELMO"));
    // An edition older than the one refused above now opens, because the file that brings in the
    // check is gone.
    ctx().ANNOcatalogo = QStringLiteral("2010");
    clic(QStringLiteral("cat"));
    EXPECT_EQ(aperture.size(), 2u);

    // Started from a network path: only the edition check, on the ".NET" file.
    files::removeFile(QStringLiteral("C:\\VELMO\\CATALOGO.MDB"));
    // With the catalogue file removed the window still opens, so a network start does not look for
    // it. The old year 2010 passes as well until the ".NET" file is written.
    ctx().AVVIOrete = true;
    clic(QStringLiteral("cat"));
    EXPECT_EQ(aperture.size(), 3u);
    drives.writeFile(QStringLiteral("C:\\CART_VELMO.NET"), "C:\\ALTROVE\r\n");
    dlg->expectMsgBox(QStringLiteral("Catalogo non aggiornato"), dialogs::vbOK);
    clic(QStringLiteral("cat"));
    EXPECT_EQ(aperture.size(), 3u);
}

// This catalogue has its own file and is opened in the same window as the school one. The member
// ARK_vio with value S tells the two apart, since the school catalogue passes no members. No
// edition year is set here.
TEST_F(MainWindowTest, MiscellaneousCatalogueNeedsItsFileAndOpensInItsMode) {
    registra(QStringLiteral("frmCatalogo"));
    sys->execute(QStringLiteral("UPDATE sys_dati_inst SET CARTELLADATI = 'C:\\VELMO'"));
    ctx().RSdatiinstallazione = sys->openRecordset(QStringLiteral(" SELECT * FROM sys_dati_inst"));
    finestra();
    dlg->expectMsgBox(QStringLiteral("Attenzione : Archivio catalogo di varia inesistente."), dialogs::vbOK);
    clic(QStringLiteral("catava"));
    EXPECT_TRUE(aperture.empty());
    drives.writeFile(QStringLiteral("C:\\VELMO\\CATALOGO_VARIA.MDB"), "x");
    clic(QStringLiteral("catava"));
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(membro(0, QStringLiteral("ARK_vio")), QStringLiteral("S"));
}

TEST_F(MainWindowTest, LongTasksPutTheCaptionBackAndSomeHoldTheWindow) {
    QVariantList ricevuti;
    bool abilitata = true;
    // Stands in for a long task that shows its progress in the caption and does not restore it;
    // putting the old caption back is the menu's duty.
    commands().addProcedure(QStringLiteral("RICALCOLAcoge"), [&](const Richiesta& q) {
        ricevuti = q.argomenti;
        mainWindow().setWindowTitle(QStringLiteral("Ricalcolo 50%"));
    });
    commands().addProcedure(QStringLiteral("RICALCOLAprog"), [&](const Richiesta& q) {
        ricevuti = q.argomenti;
        // Reads the state of the window while the task runs. The variable starts as true, so
        // finding false afterwards proves that the task ran with the window disabled.
        abilitata = mainWindow().isEnabled();
    });
    frmMain& m = finestra();
    m.setWindowTitle(QStringLiteral("001 2024 ANNA"));

    // Answering No must keep the task from running, which the still empty argument list shows.
    dlg->expectMsgBox(QStringLiteral("Confermi il ricalcolo dei progressivi contabili di clienti, fornitori e sottoconti ?"),
                      dialogs::vbNo);
    clic(QStringLiteral("ricacont"));
    EXPECT_TRUE(ricevuti.isEmpty());
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);

    dlg->expectMsgBox(dialogs::vbYes);
    clic(QStringLiteral("ricacont"));
    // The three empty strings and the false are the arguments the task gets from the menu; their
    // number and order are part of the agreement with it.
    EXPECT_EQ(ricevuti, QVariantList({QString(), QString(), QString(), false}));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("001 2024 ANNA"));

    clic(QStringLiteral("rigia"));
    // This task starts without a question and gets two flags. Once it returns, the window must be
    // enabled again or the program could not be used.
    EXPECT_EQ(ricevuti, QVariantList({true, false}));
    EXPECT_FALSE(abilitata);
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(MainWindowTest, ProtectedUtilityRunsOnlyWithItsAccessCode) {
    int volte = 0;
    commands().addProcedure(QStringLiteral("CREAvaria.CREAcatalogovaria"), [&](const Richiesta&) { ++volte; });
    // The expected code is read from this environment variable, so the test sets one of its own
    // and removes it at the end to keep it from other tests.
    qputenv("VELMO_CODICE_CATALOGO_VARIA", "123456");
    finestra();
    // A wrong code, a cancelled box and an empty answer are tried in turn, and the counter must
    // still be 0 after all three.
    dlg->expectInput(QStringLiteral("654321"));
    clic(QStringLiteral("crcava"));
    dlg->expectInputCancel();
    clic(QStringLiteral("crcava"));
    dlg->expectInput(QString());
    clic(QStringLiteral("crcava"));
    EXPECT_EQ(volte, 0);
    dlg->expectInput(QStringLiteral("123456"));
    clic(QStringLiteral("crcava"));
    EXPECT_EQ(volte, 1);
    // A refusal is silent: no message was shown on any of the four attempts.
    EXPECT_EQ(dlg->messages().size(), 0);
    qunsetenv("VELMO_CODICE_CATALOGO_VARIA");
}

TEST_F(MainWindowTest, ErrorsOfACarryOverWindowAreReportedAsOthers) {
    ctx().UTENTEcorrente = QStringLiteral("DIZOVU");
    // The commands throw while the menu is opening them, so the error has to be caught by the menu
    // and turned into a message.
    commands().addWindow(QStringLiteral("frmRIPRsal"), [](const Richiesta&) { throw JetError(3078, QStringLiteral("manca")); });
    commands().addWindow(QStringLiteral("frmSTAinv"), [](const Richiesta&) { throw JetError(3078, QStringLiteral("manca")); });
    finestra();
    dlg->expectMsgBox(QStringLiteral("Attenzione: errore 3078 - manca"), dialogs::vbOK);
    clic(QStringLiteral("ripsal"));
    // The second window belongs to the prints, and its error too must end in one message that
    // carries the description.
    dlg->expectMsgBox(QStringLiteral("manca"), dialogs::vbOK);
    clic(QStringLiteral("inv"));
}

TEST_F(MainWindowTest, ClosingClosesTheWindowsFirstThenTheDatabases) {
    registraFinestra(QStringLiteral("frmScuole"));
    registraFinestra(QStringLiteral("frmCorrela"));
    frmMain& m = finestra();
    clic(QStringLiteral("scu"));
    clic(QStringLiteral("cor"));
    auto* scuole = forms::instance<FinestraProva>(QStringLiteral("frmScuole"));
    auto* correla = forms::instance<FinestraProva>(QStringLiteral("frmCorrela"));
    // Just one of the two windows refuses, which is enough to stop the whole closing.
    scuole->rifiuta = true;

    EXPECT_FALSE(m.close()); // a window that refuses keeps everything open
    EXPECT_TRUE(scuole->isLoaded());
    // The databases must outlast a refused closing, since the windows left open go on using them.
    EXPECT_TRUE(ctx().DBazienda && ctx().DBazienda->isOpen());
    EXPECT_TRUE(ctx().DBsistema && ctx().DBsistema->isOpen());

    scuole->rifiuta = false;
    EXPECT_TRUE(m.Unload());
    EXPECT_FALSE(scuole->isLoaded());
    EXPECT_FALSE(correla->isLoaded());
    // Two attempts to close were made, yet the window was unloaded exactly once.
    EXPECT_EQ(correla->scaricamenti, 1);
    EXPECT_FALSE(ctx().DBazienda);
    EXPECT_FALSE(ctx().DBsistema);
    // ctx() merely lets go of its pointers; the fixture's own handles show that the databases
    // themselves were closed too.
    EXPECT_FALSE(arc->isOpen());
    EXPECT_FALSE(sys->isOpen());
}

TEST_F(MainWindowTest, TheWindowComesBackWhereEachUserLeftIt) {
    {
        frmMain& m = finestra();
        EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
        // The maximised state is taken off first, so that the geometry set next is really that of
        // the window and gets saved as such.
        m.setWindowState(Qt::WindowNoState);
        m.setGeometry(40, 60, 700, 500);
        ASSERT_TRUE(m.Unload());
    }
    destroyMainWindow();
    // Unloading the window closed both databases, so the files are opened again by path to read
    // what was saved.
    db::DatabasePtr sys2 = db::Database::open(sys->hostPath());
    // The row is keyed by window and user together, which is why each user gets a position of his
    // own.
    EXPECT_EQ(sys2->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_Form WHERE ID = 'frmMAIN' AND TERM = 'ANNA'")).toInt(), 1);

    // Same user: the position comes back (and the window is maximised over it).
    ctx().DBsistema = sys2;
    ctx().DBazienda = db::Database::open(arc->hostPath());
    {
        frmMain& m = finestra();
        // While the window is maximised its current geometry is that of the screen;
        // normalGeometry() gives the place it would return to, which is the one restored.
        EXPECT_EQ(m.normalGeometry().size(), QSize(700, 500));
        EXPECT_EQ(m.normalGeometry().topLeft(), QPoint(40, 60));
        m.Unload();
    }
    destroyMainWindow();
    // Another user keeps the design position.
    ctx().DBsistema = db::Database::open(sys->hostPath());
    ctx().DBazienda = db::Database::open(arc->hostPath());
    // BRUNO has no saved row, so the size ANNA left must not show up for him.
    ctx().UTENTEcorrente = QStringLiteral("BRUNO");
    frmMain& m = finestra();
    EXPECT_NE(m.normalGeometry().size(), QSize(700, 500));
}

TEST_F(MainWindowTest, TheReducedEditionHasItsOwnMenuAndToolbar) {
    // The edition has to be set before the window is built, because it decides which menu is made.
    setCurrentEdition(Edition::Velmobase);
    registra(QStringLiteral("frmClienti"));
    registra(QStringLiteral("frmCatalogo"));
    registra(QStringLiteral("frmElenchi"));
    // A registration is enough to make the DDT item and button available. The factory returns null
    // because this test never opens the document.
    commands().addDocument(QStringLiteral("frmVendite"), [] { return static_cast<Form*>(nullptr); });
    frmMain& m = finestra();
    EXPECT_FALSE(m.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(captions(m.menuBar()),
              QStringList({"&Anagrafiche", "ado&Zioni", "a&Quisti", "&Vendite", "&Contabilità", "Consul&Tazioni",
                           "&Utilità", "&Eventi", "&Informazioni", "u&Scita"}));
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("anag"))),
              QStringList({"a&Zienda", "&Produttori", "&Fornitori", "&Clienti", "a&Rticoli", "&Scuole", "&Insegnanti",
                           "ca&Talogo", "ta&Belle Varie", "&Gestione Listini"}));
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("tava"))),
              QStringList({"gruppi &Merceologici", "ca&Tegorie merceologiche", "&Installatori", "&Agenti",
                           "articoli fisca&Li", "&co&Rrelazioni", "&materie", "tipo spedi&Zioni", "dep&Ositi",
                           "&Destinatari merce", "&Vettori", "as&petto dei beni", "causali di tra&Sporto", "codici &Iva",
                           "Aliquote iva", "&Banche di appoggio", "&Etichette", "&serigra&Fie",
                           "&Intermediari telematici", "fo&mato etichette", "pagam&Enti", "&zone &Geografiche"}));
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("ado"))),
              QStringList({"&Formazion e elenchi", "&Stampa elenchi", "stam&Pa schede prenotazioni", "&Consulta adozioni"}));
    // These two menus exist in the bar but hold no items, unlike "gesanno", which is not there at
    // all.
    EXPECT_TRUE(captions(menuDi(m, QStringLiteral("acq"))).isEmpty());
    EXPECT_TRUE(captions(menuDi(m, QStringLiteral("consu"))).isEmpty());
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("menven"))),
              QStringList({"Vendite al &Banco", "vendite e &Prenotazioni", "emissione &DDT", "&Vendite e fatturazione",
                           "fa&Tturazione differita", "&Reso clienti"}));
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("conta"))), QStringList({"&Movimenti Contabili", "Tabelle"}));
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("tab"))), QStringList({"&interfaccia contabile"}));
    EXPECT_EQ(captions(menuDi(m, QStringLiteral("uti"))),
              QStringList({"Importa da versione 2.0", "a&Zzera archivi", "compatta e ripristina database", "&Numeratori"}));
    EXPECT_EQ(m.voce(QStringLiteral("gesanno")), nullptr);
    EXPECT_EQ(m.voce(QStringLiteral("man")), nullptr);
    EXPECT_TRUE(m.voce(QStringLiteral("ddt"))->isEnabled());

    // The catalogue opens at once; the about box is not there.
    clic(QStringLiteral("cat"));
    clic(QStringLiteral("info"));
    clic(QStringLiteral("staele"));
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].first, QStringLiteral("frmCatalogo"));
    EXPECT_TRUE(dlg->calls().empty());

    // Toolbar: the same twenty buttons; eight keys run nothing here.
    ASSERT_EQ(m.BARRA1->actions().size(), 20);
    // FEL and STC are refused even though frmElenchi is registered, so in this edition the key
    // decides and not the window.
    EXPECT_FALSE(m.pulsanteDisponibile(QStringLiteral("FEL")));
    EXPECT_FALSE(m.pulsanteDisponibile(QStringLiteral("STC")));
    EXPECT_TRUE(m.pulsanteDisponibile(QStringLiteral("CLI")));
    EXPECT_TRUE(m.pulsanteDisponibile(QStringLiteral("DDT")));

    // Closing saves no position.
    ASSERT_TRUE(m.Unload());
    // The count is read from the reopened file, since the unload closed the database. The full
    // edition would have left one row here.
    db::DatabasePtr sys2 = db::Database::open(sys->hostPath());
    EXPECT_EQ(sys2->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_Form")).toInt(), 0);
}

TEST_F(MainWindowTest, TheAboxBoxShowsVersionsAndTheWorkingContext) {
    ctx().VERSIONEprogramma = QStringLiteral("2.3.5");
    ctx().DATAversione = QStringLiteral("15/02/2013");
    ctx().AZIENDAcorrente = QStringLiteral("001");
    ctx().ANNOcorrente = QStringLiteral("2024");
    sys->execute(QStringLiteral("UPDATE INFO SET VERSIONE = '7'"));
    sys->execute(QStringLiteral("UPDATE sys_dati_inst SET CARTELLADATI = 'C:\\VELMO'"));
    // Opened after the update, so that the recordset holds the folder just written.
    ctx().RSdatiinstallazione = sys->openRecordset(QStringLiteral(" SELECT * FROM sys_dati_inst"));
    // The row is inserted without a version, which is what the text "Non definita" below stands
    // for.
    arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('LIBRERIA')"));
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_EQ(testoInformazioni(), QStringLiteral("Versione eseguibile 2.3.5 del 15/02/2013") + crlf +
                                       QStringLiteral("Versione sys_ditt   Non definita") + crlf +
                                       QStringLiteral("Versione sys_com 7") + crlf + crlf +
                                       QStringLiteral("Codice azienda   001") + crlf +
                                       QStringLiteral("Anno azienda     2024") + crlf +
                                       QStringLiteral("Utente           ANNA") + crlf +
                                       QStringLiteral("Percorso archivi C:\\VELMO"));
    // The user's own folder takes precedence over the installation's, so the last line changes
    // from C:\VELMO to D:\MIEI.
    ctx().PERCORSOutente = QStringLiteral("D:\\MIEI");
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET versione = '12'"));
    EXPECT_TRUE(testoInformazioni().contains(QStringLiteral("Versione sys_ditt   12\r\n")));
    EXPECT_TRUE(testoInformazioni().endsWith(QStringLiteral("Percorso archivi D:\\MIEI")));

    // The box: one labelled value per line and the three buttons, each of which only closes it.
    registerStartupForms();
    finestra();
    for (const char* pulsante : {"CMDESC", "cmdRiprova", "cmdContinua"}) {
        SCOPED_TRACE(pulsante);
        // The checks inside the handler run only if the box opens. This flag shows that it did,
        // since otherwise they would be skipped without a failure.
        bool mostrata = false;
        dlg->onModal<frmAbout>(QStringLiteral("frmAbout"), [&](frmAbout& f) {
            mostrata = true;
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Velmomax"));
            const QList<std::pair<const char*, QString>> righe = {
                {"lblVersione", QStringLiteral("2.3.5 del 15/02/2013")}, {"lblArchivio", QStringLiteral("12")},
                {"lblSistema", QStringLiteral("7")},  {"lblAzienda", QStringLiteral("001")},
                {"lblAnno", QStringLiteral("2024")}, {"lblUtente", QStringLiteral("ANNA")},
                {"lblPercorso", QStringLiteral("D:\\MIEI")}};
            for (const auto& [nome, valore] : righe) {
                auto* l = f.findChild<QLabel*>(QString::fromLatin1(nome));
                // Inside the handler a failed assertion leaves just the handler, so the click that
                // closes the box is then not reached.
                ASSERT_NE(l, nullptr) << nome;
                EXPECT_EQ(l->text(), valore) << nome;
                // Each value has its caption beside it.
                bool conEtichetta = false;
                // In Qt a caption points to the widget it describes through its buddy. The loop
                // looks for a label with text whose buddy is this value.
                for (QLabel* e : f.findChildren<QLabel*>())
                    conEtichetta = conEtichetta || (e->buddy() == l && !e->text().isEmpty());
                EXPECT_TRUE(conEtichetta) << nome;
            }
            QStringList testi;
            for (const char* n : {"CMDESC", "cmdRiprova", "cmdContinua"}) {
                auto* b = f.findChild<QPushButton*>(QString::fromLatin1(n));
                ASSERT_NE(b, nullptr) << n;
                testi << b->text();
            }
            EXPECT_EQ(testi, (QStringList{"Annulla", "Riprova", "Continua"}));
            // Each of the three rounds presses a different button. All must hide the box, and the
            // check at the end finds that none of them showed a message.
            f.findChild<QPushButton*>(QString::fromLatin1(pulsante))->click();
            EXPECT_FALSE(f.isVisible());
        });
        clic(QStringLiteral("info"));
        EXPECT_TRUE(mostrata);
    }
    EXPECT_TRUE(dlg->messages().isEmpty());
}

} // namespace

#include "test_main_window.moc"
