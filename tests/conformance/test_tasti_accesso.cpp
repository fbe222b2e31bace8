// Access keys as a person presses them on a desktop with a window manager (con_gestore.sh): Alt and
// the underlined letter through the X server, real message boxes, on the gallery's sample company.
// The window with the keyboard serves its letters before the main window's menu bar; a letter two
// of its controls show moves the keyboard between them and presses nothing.
#include "colori_mostrati.h"
#include "guardiano.h"
#include "lettere_accesso.h"
#include "passi.h"
#include "tastiera_x.h"

#include "app/frmMain.h"
#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

// The main window's menu, open or its bar holding the keyboard.
bool menuAperto() {
    app::frmMain* m = app::mainWindowIfAny();
    return QApplication::activePopupWidget() || (m && m->menuBar()->activeAction());
}

// Every button of the window that its clicks reach, counted as they are pressed.
class Premuti : public QObject {
public:
    explicit Premuti(QWidget* f) {
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [this, b] { nomi << b->objectName(); });
    }
    // Every press begun has ended (a button pressed by its key stays down a moment before it clicks).
    static bool finiti(QWidget* f) {
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            if (b->isDown())
                return false;
        return true;
    }
    QStringList nomi;
};

// Alt and the letter of `testo`'s access key through the X server; the program settled after it,
// a press it began ended, a menu it opened closed again.
bool alt(Guardiano& g, QWidget* f, const QString& testo) {
    const QKeySequence m = QKeySequence::mnemonic(testo);
    if (m.isEmpty() || !tastiera_x::batte({{m[0].key(), Qt::AltModifier}}))
        return false;
    calma(g);
    return attendi([f] { return !f || Premuti::finiti(f); }) && calma(g);
}

void chiudeMenu(Guardiano& g) {
    for (int i = 0; i < 3 && menuAperto(); ++i) {
        tastiera_x::batte({{Qt::Key_Escape}});
        calma(g);
    }
}

// The controls of the window shown with that letter, the ones that can take it now: the window's
// own count, so that the presses needed to go round them are known.
int conLaLettera(QWidget* f, const QKeySequence& m) {
    int n = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            n += QKeySequence::mnemonic(b->text()) == m;
        else if (auto* l = qobject_cast<QLabel*>(w))
            n += l->buddy() && l->buddy()->isVisible() && l->buddy()->isEnabled() && QKeySequence::mnemonic(l->text()) == m;
    }
    return n;
}

// The registry of that menu item and window name shown with the keyboard in it: the window, or null.
Form* registro(Guardiano& g, const char* voce, const char* nome) {
    if (!comando(voce))
        return nullptr;
    calma(g);
    Form* f = finestra(s(nome));
    return f && attendi([f] { QWidget* w = QApplication::focusWidget(); return w && f->isAncestorOf(w); }) ? f : nullptr;
}

// A new record begun with F5 in the registry shown, its code proposed.
bool nuovaScheda(Guardiano& g, Form* f) {
    auto* codice = f->findChild<QLineEdit*>(s("TXTCODICE"));
    // "Cliccare sul pulsante Si per confermare l'inserimento di un nuovo ...": Sì.
    g.siPerDefault = true;
    const bool battuto = codice && tastiera_x::batte({{Qt::Key_F5}});
    calma(g);
    const bool nuova = battuto && attendi([&] { return g.libero() && !codice->text().isEmpty(); });
    g.siPerDefault = false;
    return nuova;
}

} // namespace

// The counter and the invoice window at work: Alt with the letter of "&Testata", "&Corpo" and
// "&Altri dati" brings each tab to the front, three rounds running, and never opens the main
// window's "ConsulTazioni", "Contabilità" or "Anagrafiche". (On the counter with a sale open "tab 3
// sends the user back to tab 1", as a click on it does.)
TEST(TastiAccesso, LeSchedeDelBancoEDellaFatturaPrimaDelMenu) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    const struct {
        const char* nome;
        std::function<Form*()> apre;
        const char* altriDati; // the tab in front after "&Altri dati"
    } casi[] = {
        {"banco", [&] { return nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"); }, "&Corpo"},
        {"fattura", [&] { return apreVendita(g, app::APREfatturazione); }, "&Altri dati"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QPointer<Form> f = c.apre();
        ASSERT_TRUE(f) << visti().toStdString();
        auto* schede = f->findChild<QTabWidget*>(s("ANAgrafica"));
        ASSERT_NE(schede, nullptr);
        QStringList titoli;
        for (int i = 0; i < schede->count(); ++i)
            titoli << schede->tabText(i);
        ASSERT_TRUE(titoli.contains(s("&Testata")) && titoli.contains(s("&Corpo")) && titoli.contains(s("&Altri dati")))
            << titoli.join(s(", ")).toStdString();
        QStringList mostrate; // the tabs come to the front since the key
        QObject::connect(schede, &QTabWidget::currentChanged, schede, [&](int i) { mostrate << schede->tabText(i); });
        visti();
        for (int giro = 0; giro < 3; ++giro)
            for (const char* titolo : {"&Testata", "&Corpo", "&Altri dati", "&Corpo"}) {
                SCOPED_TRACE(std::string(titolo) + ", giro " + std::to_string(giro + 1));
                const QString atteso = s(titolo) == s("&Altri dati") ? s(c.altriDati) : s(titolo);
                const bool giaInFronte = schede->tabText(schede->currentIndex()) == s(titolo);
                mostrate.clear();
                ASSERT_TRUE(alt(g, f, s(titolo)));
                EXPECT_FALSE(menuAperto()) << "si apre il menu; fuoco in " << fuoco().toStdString();
                chiudeMenu(g);
                EXPECT_TRUE(attendi([&] { return f && schede->tabText(schede->currentIndex()) == atteso; }))
                    << "in fronte " << schede->tabText(schede->currentIndex()).toStdString() << "; " << visti().toStdString();
                EXPECT_TRUE(giaInFronte || mostrate.contains(s(titolo))) << mostrate.join(s(", ")).toStdString();
            }
        chiudeTutto(g);
    }
}

// The publishers', teachers' and schools' cards with a new record: each field reached by its
// label's letter (Alt pressed as many times as the window shows the letter, going round them),
// none opening the menu, no key pressed: Alt+F is never "F11", Alt+1 and Alt+5 never "F1" and
// "F5" where the teacher's school rows show those digits.
TEST(TastiAccesso, LeCaselleDelleAnagraficheDallaLoroLettera) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    const struct {
        const char *voce, *finestra;
        std::vector<const char*> caselle;
    } casi[] = {
        {"pro", "frmProduttori", {"txtvia", "txtcitta", "TXTSET", "Fornitore", "txtcf"}},
        {"ins", "frmInsegnanti", {"txtvia", "txtcitta", "txtcodfisc", "SCUOLA1", "SCUOLA5"}},
        {"scu", "frmScuole", {"txtvia", "txtcitta", "ZONA"}},
    };
    // The box reached by its label's letter, pressing nothing and opening no menu.
    const auto raggiunge = [&](Form* f, const char* nome) {
        SCOPED_TRACE(nome);
        QLabel* etichetta = nullptr;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy() && l->buddy()->objectName() == QLatin1String(nome))
                etichetta = l;
        ASSERT_NE(etichetta, nullptr);
        QWidget* casella = etichetta->buddy();
        const int giro = conLaLettera(f, QKeySequence::mnemonic(etichetta->text()));
        ASSERT_GT(giro, 0) << etichetta->text().toStdString() << ": casella spenta";
        Premuti premuti(f);
        QPointer<Form> finestra(f);
        bool raggiunta = false;
        for (int i = 0; i < giro && !raggiunta && finestra; ++i) {
            ASSERT_TRUE(alt(g, f, etichetta->text()));
            EXPECT_FALSE(menuAperto()) << etichetta->text().toStdString() << " apre il menu";
            chiudeMenu(g);
            raggiunta = finestra && casella->hasFocus();
        }
        ASSERT_TRUE(finestra && finestra->isVisible()) << "la finestra si chiude";
        EXPECT_TRUE(raggiunta) << etichetta->text().toStdString() << " in " << giro << " volte: fuoco in "
                               << fuoco().toStdString();
        EXPECT_EQ(premuti.nomi.join(s(", ")).toStdString(), "") << etichetta->text().toStdString();
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        QPointer<Form> f = registro(g, c.voce, c.finestra);
        ASSERT_TRUE(f) << fuoco().toStdString() << " " << visti().toStdString();
        // The code where a record is looked for, the others on a new record.
        raggiunge(f, "TXTCODICE");
        ASSERT_TRUE(f && nuovaScheda(g, f)) << fuoco().toStdString() << " " << visti().toStdString();
        visti();
        for (const char* nome : c.caselle) {
            ASSERT_TRUE(f && f->isVisible()) << "la finestra si chiude prima di " << nome;
            raggiunge(f, nome);
        }
        EXPECT_EQ(visti().toStdString(), "");
        chiudeTutto(g);
    }
}

// A new teacher half typed (the code proposed, a name, an address): Alt+E, which "&E Mail" and
// "&Esc per finire" show, takes the keyboard from one to the other and presses neither: the
// window stays with what was typed, no question asked.
TEST(TastiAccesso, UnaLetteraDiDueControlliNonChiudeLInsegnante) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    QPointer<Form> f = registro(g, "ins", "frmInsegnanti");
    ASSERT_TRUE(f && nuovaScheda(g, f)) << fuoco().toStdString() << " " << visti().toStdString();
    auto* codice = f->findChild<QLineEdit*>(s("TXTCODICE"));
    auto* nome = f->findChild<QLineEdit*>(s("Txtdescriz"));
    auto* via = f->findChild<QLineEdit*>(s("txtvia"));
    auto* email = f->findChild<QLineEdit*>(s("Txtemail"));
    ASSERT_TRUE(codice && nome && via && email);
    ASSERT_EQ(codice->text().toStdString(), "I0001");
    inCampo(nome);
    batte(s("ROSSI ANNA"));
    inCampo(via);
    batte(s("VIA VERDI 3"));
    calma(g);
    visti();
    Premuti premuti(f);
    QStringList raggiunti;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(alt(g, f, s("&E Mail")));
        ASSERT_TRUE(f && f->isVisible()) << "la finestra si chiude al tasto " << i + 1;
        raggiunti << fuoco();
    }
    EXPECT_EQ(raggiunti.join(s(", ")).toStdString(), "Txtemail, CMDESC, Txtemail");
    EXPECT_EQ(premuti.nomi.join(s(", ")).toStdString(), "");
    EXPECT_EQ(visti().toStdString(), "");
    EXPECT_FALSE(menuAperto());
    EXPECT_EQ(codice->text().toStdString(), "I0001");
    EXPECT_EQ(nome->text().toStdString(), "ROSSI ANNA");
    EXPECT_EQ(via->text().toStdString(), "VIA VERDI 3");
    chiudeTutto(g);
}

// The main window's menu bar alone with the keyboard: "gest&Ione anno" and "&Informazioni" share
// the letter I, which goes from one to the other and chooses neither (the year's menu opened, the
// about box's item shown at work); Enter chooses the item at work, Esc leaves the bar. Alt held
// while the letter is typed, and Alt pressed anew each time (it closes an open menu first).
TEST(TastiAccesso, UnaLetteraDiDueVociDelMenuPassaDallUnaAllAltra) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    app::frmMain* m = app::mainWindowIfAny();
    ASSERT_TRUE(m);
    QMenuBar* barra = m->menuBar();
    const auto inOpera = [&] {
        QWidget* aperto = QApplication::activePopupWidget();
        return (aperto ? s("menu ") + aperto->objectName() : s("nessun menu")) + s(", voce ") +
               (barra->activeAction() ? barra->activeAction()->objectName() : s("-"));
    };
    for (const bool altOgniVolta : {false, true}) {
        SCOPED_TRACE(altOgniVolta ? "Alt premuto ogni volta" : "Alt tenuto");
        const auto altI = [&] {
            const bool ok = altOgniVolta
                                ? QProcess::execute(s("xdotool"), {s("key"), s("--delay"), s("30"), s("alt+i")}) == 0
                                : tastiera_x::batte({{Qt::Key_I, Qt::AltModifier}});
            calma(g);
            return ok;
        };
        QStringList visto;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(altI());
            visto << inOpera();
        }
        EXPECT_EQ(visto.join(s(" | ")).toStdString(),
                  "menu gesanno, voce gesanno | nessun menu, voce info | menu gesanno, voce gesanno");
        EXPECT_TRUE(g.chiuse.isEmpty()) << g.chiuse.join(s(", ")).toStdString();
        chiudeMenu(g);
        // Enter on the item at work chooses it: the about box, closed by the guard.
        ASSERT_TRUE(altI() && altI());
        ASSERT_EQ(inOpera().toStdString(), "nessun menu, voce info");
        ASSERT_TRUE(tastiera_x::batte({{Qt::Key_Return}}));
        calma(g);
        EXPECT_EQ(g.chiuse.size(), 1) << g.chiuse.join(s(", ")).toStdString();
        g.chiuse.clear();
        chiudeMenu(g);
        EXPECT_FALSE(menuAperto());
    }
    chiudeTutto(g);
}

// The focus colour is the keyboard's: whatever route moved the keyboard, the box that has it shows
// the focus colour and no other box does.
// On the counter, a row half typed (the exercise book, "3" in its quantity) and the tab "Testata"
// refused by Alt+T and by a click on it: the keyboard goes to a box of the row, and the quantity
// left shows the fields' colour again; so after F9 writes the row.
TEST(ColoreDelFuoco, LaSchedaRifiutataConUnaRigaAperta) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_TRUE(f && attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(colori::unoSolo().toStdString(), "");
    batte(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return g.libero() && f->txtqua->hasFocus(); })) << fuoco().toStdString() << visti().toStdString();
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_3}}));
    calma(g);
    ASSERT_EQ(f->txtqua->text().toStdString(), "3");
    EXPECT_EQ(colori::unoSolo().toStdString(), "");
    auto* schede = f->findChild<QTabWidget*>(s("ANAgrafica"));
    ASSERT_TRUE(alt(g, f, s("&Testata")));
    EXPECT_EQ(colori::unoSolo().toStdString(), "") << "dopo Alt+T; " << visti().toStdString();
    // A click on the tab, refused the same.
    const QRect r = schede->tabBar()->tabRect(0);
    ASSERT_TRUE(tastiera_x::clic(schede->tabBar()->mapToGlobal(r.center())));
    calma(g);
    EXPECT_EQ(colori::unoSolo().toStdString(), "") << "dopo il clic su Testata; " << visti().toStdString();
    g.siPerDefault = true;
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F9}}));
    calma(g);
    g.siPerDefault = false;
    EXPECT_TRUE(attendi([&] { return g.libero() && colori::unoSolo().isEmpty(); })) << colori::unoSolo().toStdString();
    chiudeTutto(g);
}

// A supplier's card: the code with the keyboard, Alt+U opens the main window's "Utilità" menu,
// Esc twice gives the keyboard back, a click into the company name: the name alone shows the focus
// colour.
TEST(ColoreDelFuoco, DopoUnMenuApertoEChiuso) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    QPointer<Form> f = registro(g, "forn", "frmFornitori");
    ASSERT_TRUE(f) << fuoco().toStdString() << " " << visti().toStdString();
    auto* codice = f->findChild<QLineEdit*>(s("txtCodice"));
    ASSERT_TRUE(codice && attendi([&] { return codice->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(colori::unoSolo().toStdString(), "");
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_U, Qt::AltModifier}}));
    calma(g);
    EXPECT_TRUE(menuAperto());
    chiudeMenu(g);
    ASSERT_TRUE(attendi([&] { return codice->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(colori::unoSolo().toStdString(), "");
    QLineEdit* nome = nullptr;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->text() == s("Ragione &sociale"))
            nome = qobject_cast<QLineEdit*>(l->buddy());
    ASSERT_TRUE(nome);
    ASSERT_TRUE(tastiera_x::clic(nome->mapToGlobal(nome->rect().center())));
    calma(g);
    ASSERT_TRUE(attendi([&] { return nome->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(colori::unoSolo().toStdString(), "");
    chiudeTutto(g);
}

namespace {

// A letter shared, pressed twice as often as the window shows it able to take it: each press takes
// the keyboard to the next of them after the one the press before reached, round the end, a tab
// the window refuses counted as reached; nothing is pressed, and the focus colour is the keyboard's.
// "" or what went otherwise.
QString giroDellaLettera(Guardiano& g, Form* f, int tasto) {
    QWidget* c = lettere::cornice(f);
    std::vector<lettere::Controllo> pronti = lettere::pronti(c, tasto);
    if (pronti.size() < 2)
        return s("%1 controlli con la lettera").arg(pronti.size());
    QStringList visti;
    QString difetti;
    std::optional<std::pair<QWidget*, int>> ultimo;
    const size_t volte = 2 * pronti.size();
    for (size_t i = 0; i < volte && f && f->isVisible(); ++i) {
        pronti = lettere::pronti(c, tasto);
        size_t atteso = lettere::primo(pronti);
        for (size_t k = 0; ultimo && k < pronti.size(); ++k)
            if (pronti[k].mostra == ultimo->first && pronti[k].scheda == ultimo->second)
                atteso = (k + 1) % pronti.size();
        const lettere::Controllo voluto = pronti[atteso];
        lettere::Sonda sonda(c);
        if (!tastiera_x::batte({{tasto, Qt::AltModifier}}))
            return s("la lettera non si batte");
        calma(g);
        visti << lettere::descrive(voluto);
        if (!sonda.raggiunto(voluto))
            difetti += s("\n%1a volta: non va a %2 ma in %3").arg(i + 1).arg(lettere::descrive(voluto), fuoco());
        if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
            difetti += s("\n%1a volta: preme %2").arg(i + 1).arg(lettere::nomi(p));
        if (const QString u = colori::unoSolo(); !u.isEmpty())
            difetti += s("\n%1a volta: %2").arg(i + 1).arg(u);
        if (menuAperto()) {
            difetti += s("\n%1a volta: apre il menu").arg(i + 1);
            chiudeMenu(g);
        }
        ultimo = std::pair(voluto.mostra.data(), voluto.scheda);
    }
    return difetti.isEmpty() ? QString() : visti.join(s(" > ")) + difetti;
}

} // namespace

// A letter a refused tab shares: the counter with no sale, from its search box, Alt+A between
// "Avanti" and "Altri dati" and Alt+P between "Prima" and "Piede" (the tabs send it back to the
// search); a supplier's card with no record, Alt+A; the class lists, Alt+S.
TEST(TastiAccesso, UnaLetteraConUnaSchedaRifiutataVaAvanti) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    const struct {
        const char* nome;
        std::function<Form*()> apre;
        std::vector<int> tasti;
    } casi[] = {
        {"banco",
         [&]() -> Form* {
             app::APREvenditebanco();
             calma(g);
             Form* f = finestra(s("frmVenbanco"));
             return f && attendi([] { return fuoco() == QLatin1String("TXTTESTricerca"); }) ? f : nullptr;
         },
         {Qt::Key_A, Qt::Key_P}},
        {"fornitori", [&] { return registro(g, "forn", "frmFornitori"); }, {Qt::Key_A}},
        {"elenchi", [&] { return registro(g, "fele", "frmElenchi"); }, {Qt::Key_S}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QPointer<Form> f = c.apre();
        ASSERT_TRUE(f) << fuoco().toStdString() << " " << visti().toStdString();
        for (int t : c.tasti) {
            SCOPED_TRACE(QKeySequence(t).toString().toStdString());
            EXPECT_EQ(giroDellaLettera(g, f, t).toStdString(), "");
        }
        chiudeTutto(g);
    }
}
