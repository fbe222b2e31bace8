// The path a person takes where the keys went dead after a message box, a card or a preview:
// real boxes on a real X server, answered by key presses.
#include "galleria.h"
#include "guardiano.h"

#include "app/openers.h"
#include "accounting/frmRegIva.h"
#include "counter/frmVenbanco.h"
#include "printing/printing.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "reports/frmSTAclifor.h"
#include "sales/frmVendite.h"
#include "util/commands.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmo;
using conformita::calma;
using conformita::attendi;
using conformita::Guardiano;

namespace {

// A key as a person presses it: to the control that has the focus of the active window.
void premi(int tasto, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* dove = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(dove, nullptr) << "nessuna finestra attiva";
    QTest::keyClick(dove, Qt::Key(tasto), m);
}

void scrive(const QString& testo) {
    QWidget* dove = QApplication::focusWidget();
    ASSERT_NE(dove, nullptr);
    QTest::keyClicks(dove, testo);
}

QString nomeFuoco() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nessuno)");
}

// A window whose fields' entries and exits are counted, a move between windows aside.
class Contata : public Form {
public:
    using Form::Form;
    QMap<QString, int> entrate, uscite;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
            !forms::traFinestre(static_cast<QFocusEvent*>(e)))
            (e->type() == QEvent::FocusIn ? entrate : uscite)[o->objectName()]++;
        return Form::eventFilter(o, e);
    }
};

// Fields with their entry and exit handlers, counted.
class Prova : public Contata {
public:
    Prova() : Contata(QStringLiteral("frmProvaFuoco")) {
        auto* l = new QVBoxLayout(this);
        for (const char* n : {"uno", "due", "tre"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(n));
            e->installEventFilter(this);
            l->addWidget(e);
            campi.push_back(e);
        }
        resize(300, 150);
    }
    std::vector<QLineEdit*> campi;

};

TEST(FuocoDopoUnMessaggio, IlCampoDatoMentreIlMessaggioEAppertoEEntratoAlRitorno) {
    Guardiano g;
    Prova f;
    f.Show();
    ASSERT_TRUE(attendi([&] { return f.isActiveWindow(); }));
    f.campi[0]->setFocus();
    ASSERT_TRUE(attendi([&] { return f.entrate.value("uno") == 1; }));

    // The code moves the focus right after the box, while the window is not active yet.
    g.accoda(Guardiano::premi(QMessageBox::Ok));
    MsgBox(QStringLiteral("Prova"), dialogs::vbOKOnly);
    f.campi[1]->setFocus();
    ASSERT_TRUE(attendi([&] { return g.libero() && f.isActiveWindow() && f.campi[1]->hasFocus(); }));
    calma(g);
    EXPECT_EQ(f.entrate.value("due"), 1);
    EXPECT_EQ(f.uscite.value("uno"), 1);

    // A box that leaves the focus where it was is no entry and no exit.
    g.accoda(Guardiano::premi(QMessageBox::Ok));
    MsgBox(QStringLiteral("Prova"), dialogs::vbOKOnly);
    ASSERT_TRUE(attendi([&] { return g.libero() && f.isActiveWindow(); }));
    calma(g);
    EXPECT_EQ(f.entrate.value("due"), 1);
    EXPECT_EQ(f.uscite.value("due"), 0);
    f.Unload();
}

// Two pages, each with two fields, entries and exits counted as in Prova; a page's handler may
// give the focus to a field of its choice, as the windows' page handlers do.
class ProvaPagine : public Contata {
public:
    ProvaPagine() : Contata(QStringLiteral("frmProvaPagine")) {
        auto* l = new QVBoxLayout(this);
        pagine = new QTabWidget(this);
        l->addWidget(pagine);
        for (int p = 0; p < 2; ++p) {
            auto* pagina = new QWidget;
            auto* v = new QVBoxLayout(pagina);
            for (const char* n : {"a", "b"}) {
                auto* e = new QLineEdit(pagina);
                e->setObjectName(QStringLiteral("p%1%2").arg(p).arg(QLatin1String(n)));
                e->installEventFilter(this);
                v->addWidget(e);
                campi[e->objectName()] = e;
            }
            pagine->addTab(pagina, QStringLiteral("Pagina %1").arg(p));
        }
        connect(pagine, &QTabWidget::currentChanged, this, [this](int) {
            if (allaPagina)
                allaPagina->setFocus();
        });
        resize(300, 200);
    }
    QTabWidget* pagine = nullptr;
    QMap<QString, QLineEdit*> campi;
    QLineEdit* allaPagina = nullptr; // the field the page handler focuses, if any

};

// The page turned from 0 to 1, the window's code gives the keyboard to a field of the page just
// left: late, after the turn; from the page's own handler as a tab is clicked; with the focus
// nowhere; while a message box is open. The person never types into a field they cannot see:
// the keyboard stays in the field it was in (neither left nor entered) or goes to the page in
// front, and the field refused takes it once its own page is shown again.
void girataAllaPagina1(ProvaPagine& f) {
    f.Show();
    ASSERT_TRUE(attendi([&] { return f.isActiveWindow(); }));
    f.campi["p0a"]->setFocus();
    ASSERT_TRUE(attendi([&] { return f.campi["p0a"]->hasFocus(); }));
    f.pagine->setCurrentIndex(1);
    ASSERT_TRUE(attendi([&] { return f.campi["p1a"]->hasFocus(); })) << nomeFuoco().toStdString();
}

TEST(FuocoSuUnaPaginaDietro, RestaNellaPaginaDavanti) {
    struct Caso {
        const char* nome;
        std::function<void(ProvaPagine&, Guardiano&)> fa;
        int pagina;            // the page in front after it
        const char* fuoco;     // and the field with the keyboard
        const char* rifiutato; // the field of the page behind, never entered
        bool fermo;            // the field in front kept the keyboard throughout
    };
    const std::vector<Caso> casi{
        {"dato dopo la pagina girata", [](ProvaPagine& f, Guardiano&) { f.campi["p0b"]->setFocus(); }, 1, "p1a", "p0b", true},
        {"dal gestore della pagina cliccata",
         [](ProvaPagine& f, Guardiano&) {
             f.allaPagina = f.campi["p1b"];
             QTabBar* b = f.pagine->tabBar();
             QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->tabRect(0).center());
         },
         0, "p0a", "p1b", false},
        {"con il fuoco da nessuna parte",
         [](ProvaPagine& f, Guardiano&) {
             f.campi["p1a"]->clearFocus();
             f.campi["p0b"]->setFocus();
         },
         1, "p1a", "p0b", false},
        {"mentre un messaggio e' aperto",
         [](ProvaPagine& f, Guardiano& g) {
             g.accoda(Guardiano::premi(QMessageBox::Ok));
             QTimer::singleShot(0, [&f] { f.campi["p0b"]->setFocus(); });
             MsgBox(QStringLiteral("Prova"), dialogs::vbOKOnly);
         },
         1, "p1a", "p0b", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Guardiano g;
        ProvaPagine f;
        girataAllaPagina1(f);
        const int entrate = f.entrate.value("p1a"), uscite = f.uscite.value("p1a");
        c.fa(f, g);
        ASSERT_TRUE(attendi([&] { return g.libero() && f.isActiveWindow(); }));
        calma(g);
        EXPECT_EQ(f.pagine->currentIndex(), c.pagina);
        EXPECT_EQ(nomeFuoco().toStdString(), c.fuoco);
        if (c.fermo) {
            EXPECT_EQ(f.entrate.value("p1a"), entrate);
            EXPECT_EQ(f.uscite.value("p1a"), uscite);
        }
        EXPECT_EQ(f.entrate.value(c.rifiutato), 0) << "entrato dietro la pagina";
        // Typed now, the text lands in the field the person sees.
        scrive(QStringLiteral("7"));
        EXPECT_EQ(f.campi[c.fuoco]->text().toStdString(), "7");
        EXPECT_EQ(f.campi[c.rifiutato]->text().toStdString(), "");
        f.Unload();
        calma(g);
    }
}

// Refused while its page was behind, the field takes the keyboard as its page comes to the front.
TEST(FuocoSuUnaPaginaDietro, LoPrendeQuandoLaSuaPaginaViene) {
    Guardiano g;
    ProvaPagine f;
    girataAllaPagina1(f);
    f.campi["p0b"]->setFocus();
    EXPECT_EQ(nomeFuoco().toStdString(), "p1a");
    f.pagine->setCurrentIndex(0);
    ASSERT_TRUE(attendi([&] { return f.campi["p0b"]->hasFocus(); })) << nomeFuoco().toStdString();
    EXPECT_EQ(f.entrate.value("p0b"), 1);
    f.Unload();
    calma(g);
}

TEST(FuocoDopoUnaFinestraModale, TornaAlCampoDellaFinestra) {
    // The window disables itself while a modal window of its own is open, as the journal entry
    // does with its open-items card: the focus comes back to the field it left.
    Guardiano g;
    Prova f;
    f.Show();
    ASSERT_TRUE(attendi([&] { return f.isActiveWindow(); }));
    f.campi[2]->setFocus();
    ASSERT_TRUE(attendi([&] { return f.campi[2]->hasFocus(); }));
    Prova scheda;
    f.setEnabled(false);
    scheda.Show(true); // the guard closes it
    f.setEnabled(true);
    ASSERT_TRUE(attendi([&] { return g.libero() && f.isActiveWindow() && QApplication::focusWidget(); }));
    calma(g);
    EXPECT_EQ(nomeFuoco(), QStringLiteral("tre"));
    f.Unload();
}

db::Database& archivio() { return *ctx().DBazienda; }

TEST(RegistroDopoSiAlNuovo, TastiEInvioVivi) {
    // Enter on an empty code, "Sì" to a new school: the name typed at once, Enter moves on, F4 saves.
    Guardiano g;
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmScuole")));
    Form* f = forms::existing(QStringLiteral("frmScuole"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("TXTCODICE"); }));
    g.accoda(Guardiano::premi(QMessageBox::Yes));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("Txtdescriz"); })) << nomeFuoco().toStdString();
    calma(g);
    scrive(QStringLiteral("SCUOLA DELLA PROVA"));
    premi(Qt::Key_Return);
    EXPECT_NE(nomeFuoco(), QStringLiteral("Txtdescriz")) << "Invio non sposta il fuoco";
    premi(Qt::Key_F4);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    EXPECT_TRUE(archivio()
                    .scalar(QStringLiteral("SELECT 1 FROM vlm_sc WHERE ISTITUTO = ?"), {QStringLiteral("SCUOLA DELLA PROVA")})
                    .isValid())
        << "F4 non ha salvato la scuola";
    f->Unload();
    calma(g);
}

TEST(TabellaDopoSiAlNuovo, F4Salva) {
    Guardiano g;
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmMaterie")));
    Form* f = forms::existing(QStringLiteral("frmMaterie"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtCodice"); })) << nomeFuoco().toStdString();
    g.accoda(Guardiano::premi(QMessageBox::Yes));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("Txtdescriz"); })) << nomeFuoco().toStdString();
    calma(g);
    scrive(QStringLiteral("STORIA DELLA PROVA"));
    premi(Qt::Key_F4);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    EXPECT_TRUE(archivio()
                    .scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = 'MA' AND DES = ?"),
                            {QStringLiteral("STORIA DELLA PROVA")})
                    .isValid())
        << "F4 non ha salvato il codice";
    f->Unload();
    calma(g);
}

// The notes of a supplier ended while its save asks for the customer code the supplier gave the
// shop, answered "Sì": the keyboard is in that box, shown, and the pages turned afterwards give it
// to boxes a person sees, never to those the notes lay over.
TEST(NoteDelFornitoreSalvataggioRifiutato, LaCasellaDaCorreggereHaLaTastiera) {
    Guardiano g;
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmFornitori")));
    QPointer<Form> f = forms::existing(QStringLiteral("frmFornitori"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtCodice"); })) << nomeFuoco().toStdString();
    scrive(QStringLiteral("F0001"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->keyButton(5)->text() == QLatin1String("F&5 Note"); }));
    auto* schede = f->findChild<QTabWidget*>(QStringLiteral("FORNITORI"));
    ASSERT_NE(schede, nullptr);
    const auto pagina = [&](int i) {
        QTest::mouseClick(schede->tabBar(), Qt::LeftButton, Qt::NoModifier, schede->tabBar()->tabRect(i).center());
        return attendi([&] { return schede->currentIndex() == i; });
    };
    ASSERT_TRUE(pagina(2));
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txttipesp"); })) << nomeFuoco().toStdString();
    f->findChild<QLineEdit*>(QStringLiteral("TXTNOSCOD"))->clear();
    scrive(QStringLiteral("A"));
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtnotemeMO"); })) << nomeFuoco().toStdString();
    g.accoda(Guardiano::premi(QMessageBox::Yes));
    premi(Qt::Key_F6);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->window()->isActiveWindow() && QApplication::focusWidget(); }));
    calma(g);
    const auto vista = [&] {
        QWidget* w = QApplication::focusWidget();
        return w && w->isVisible() && f->isAncestorOf(w);
    };
    EXPECT_EQ(nomeFuoco().toStdString(), "TXTNOSCOD");
    EXPECT_TRUE(vista()) << "la tastiera e' in una casella nascosta: " << nomeFuoco().toStdString();
    for (int i : {0, 2}) {
        ASSERT_TRUE(pagina(i));
        calma(g);
        EXPECT_TRUE(vista()) << "pagina " << i << ": la tastiera e' in " << nomeFuoco().toStdString();
    }
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    if (f)
        f->Unload();
    calma(g);
}

TEST(CodiceDeiRapporti, BarcodeLettoEInvio) {
    // The article card: a barcode scanned into the code box at opening becomes the article's code.
    Guardiano g;
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmSTAscheart")));
    Form* f = forms::existing(QStringLiteral("frmSTAscheart"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("TXTCODICE"); })) << nomeFuoco().toStdString();
    scrive(QStringLiteral("8001234567890"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    auto* codice = f->findChild<QLineEdit*>(QStringLiteral("TXTCODICE"));
    auto* descrizione = f->findChild<QLineEdit*>(QStringLiteral("TXTDESART"));
    EXPECT_EQ(codice->text(), QStringLiteral("QUAD01"));
    EXPECT_EQ(descrizione->text(), QStringLiteral("QUADERNO A4 RIGHE"));
    // F1 opens the article search from the code box.
    const int prima = g.chiuse.size();
    premi(Qt::Key_F1);
    g.attendeChiusura(prima);
    EXPECT_GT(g.chiuse.size(), prima) << "F1 nel codice non apre la ricerca";
    // F5 runs the card from the code box: the article has no movements, and the window says so.
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("TXTCODICE"); })) << nomeFuoco().toStdString();
    conformita::messaggiMostrati();
    const int primaF5 = g.chiuse.size();
    premi(Qt::Key_F5);
    g.attendeChiusura(primaF5);
    EXPECT_GT(g.chiuse.size(), primaF5) << "F5 nel codice non elabora";
    f->Unload();
    calma(g);
}

} // namespace

namespace {

// A key as the X server delivers it to the window that has the keyboard.
void tastoX(const char* nome) {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(nome)});
}

TEST(AnteprimaApertaConUnClic, IlPrimoEscLaChiudeEF5TornaVivo) {
    // The customers listing in its list state; the preview opened by a click on its key; Esc and
    // then F5 pressed on the keyboard as a person does, through the X server.
    Guardiano g;
    reports::frmSTAclifor& f = reports::staclifor();
    f.setProperty("A_cosasta", QStringLiteral("CLI"));
    f.Show();
    ASSERT_TRUE(attendi([&] { return QApplication::focusWidget() && f.isAncestorOf(QApplication::focusWidget()); }));
    tastoX("F5");
    ASSERT_TRUE(attendi([&] { return g.libero() && f.LISTAattiva; })) << "F5 non elabora la lista";
    bool vista = false, chiusaAlPrimoEsc = false;
    g.accoda([&](QWidget* w) {
        if (w->objectName() != QLatin1String("frmAnteprima"))
            return false;
        vista = true;
        QPointer<QWidget> anteprima(w);
        tastoX("Escape");
        chiusaAlPrimoEsc = attendi([&] { return !anteprima || !anteprima->isVisible(); });
        return chiusaAlPrimoEsc;
    });
    QTest::mouseClick(f.keyButton(8), Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    EXPECT_TRUE(vista) << "F8 non apre l'anteprima";
    EXPECT_TRUE(chiusaAlPrimoEsc) << "il primo Esc nell'anteprima e' perso";
    calma(g);
    // Back in the listing: Esc to the filter, F5 runs again without a click.
    tastoX("Escape");
    ASSERT_TRUE(attendi([&] { return !f.LISTAattiva; })) << "Esc dopo l'anteprima non torna ai filtri";
    tastoX("F5");
    EXPECT_TRUE(attendi([&] { return g.libero() && f.LISTAattiva; })) << "F5 dopo l'anteprima non fa nulla";
    f.Unload();
    calma(g);
}

} // namespace

namespace {

// A payment from customer C0001: F8 opens the open-items card, closed with Esc (nothing taken):
// the entry's keys work at once from the keyboard.
void pagamentoConScheda() {
    db::Database& a = archivio();
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', '01', 'Cassa e banche', 'A')"));
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION, MASTRO) VALUES ('S4', 'Cassa', '01')"));
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4) VALUES "
                             "('CC', 'PF', 'Pagamento fattura', 1, '', 'A', 3, 'S4', 'D')"));
    const bool modifiche = ctx().UTENTEabilitatomodifiche;
    ctx().UTENTEabilitatomodifiche = true;
    Guardiano g;
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmInscoge")));
    Form* f = forms::existing(QStringLiteral("frmInscoge"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("TXTTESTricerca"); })) << nomeFuoco().toStdString();
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("CAUsale"); })) << nomeFuoco().toStdString();
    auto* causale = f->findChild<QComboBox*>(QStringLiteral("CAUsale"));
    causale->setEditText(QStringLiteral("Pagamento fattura --(PF)"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("txtconto"); })) << nomeFuoco().toStdString();
    scrive(QStringLiteral("C0001"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    // The document reference of the payment, where the person goes next (a click).
    auto* riferimento = f->findChild<QLineEdit*>(QStringLiteral("Txtrifdoc"));
    QTest::mouseClick(riferimento, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->keyButton(8)->isEnabled(); }))
        << "F8 non si abilita; fuoco in " << nomeFuoco().toStdString() << ", F8 " << f->keyButton(8)->text().toStdString();
    const QString campo = nomeFuoco();
    premi(Qt::Key_F8); // the card, then "no open item", both closed by the guard
    ASSERT_TRUE(attendi([&] { return g.libero() && f->isActiveWindow() && QApplication::focusWidget(); }));
    calma(g);
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_TRUE(fuoco && f->isAncestorOf(fuoco)) << "il fuoco non e' nella registrazione";
    EXPECT_FALSE(qobject_cast<QPushButton*>(fuoco)) << "il fuoco resta sul pulsante " << nomeFuoco().toStdString()
                                                    << " (era in " << campo.toStdString() << ")";
    // An amount and F5: the row is written into the list.
    auto* righe = f->findChild<QTableWidget*>(QStringLiteral("COrpo"));
    ASSERT_NE(righe, nullptr);
    auto elenco = [righe] {
        QStringList t;
        for (int r = 0; r < righe->rowCount(); ++r)
            for (int c = 0; c < righe->columnCount(); ++c)
                t << (righe->item(r, c) ? righe->item(r, c)->text() : QString());
        return t;
    };
    const QStringList prima = elenco();
    auto* importo = f->findChild<QLineEdit*>(QStringLiteral("TXTIMP"));
    importo->setFocus();
    ASSERT_TRUE(attendi([&] { return importo->hasFocus(); }));
    scrive(QStringLiteral("10"));
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    EXPECT_NE(elenco(), prima) << "F5 non scrive la riga";
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    ctx().UTENTEabilitatomodifiche = modifiche;
    calma(g);
}

TEST(RegistrazioneDopoLaSchedaPartite, SenzaPartiteIlFuocoVaAllImportoEF5Scrive) { pagamentoConScheda(); }


// The article editor follows the program's focus rule: a message box over the barcode field is
// no leaving of it (leaving pads a 12-digit code to 13), leaving it for the next field is.
TEST(ArticoliDopoUnMessaggio, IlCodiceABarreELasciatoSoloPerUnAltroCampo) {
    Guardiano g;
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmArticoli")));
    Form* f = forms::existing(QStringLiteral("frmArticoli"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("TXTCODICE"); })) << nomeFuoco().toStdString();
    scrive(QStringLiteral("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("Txtbc"); }))
        << nomeFuoco().toStdString();
    auto* bc = f->findChild<QLineEdit*>(QStringLiteral("Txtbc"));
    bc->selectAll();
    scrive(QStringLiteral("800123456789"));
    // F11 checks the barcode: twelve digits are refused with a message, the field keeps them.
    const int prima = g.chiuse.size();
    premi(Qt::Key_F11);
    g.attendeChiusura(prima);
    EXPECT_GT(g.chiuse.size(), prima) << "F11 non avvisa";
    EXPECT_EQ(bc->text(), QStringLiteral("800123456789"));
    // The keyboard comes back to the box once the window system gives the article window back.
    attendi([&] { return nomeFuoco() == QLatin1String("Txtbc"); });
    EXPECT_EQ(nomeFuoco(), QStringLiteral("Txtbc"));
    premi(Qt::Key_Tab);
    attendi([&] { return bc->text() == QLatin1String("0800123456789"); });
    EXPECT_EQ(bc->text(), QStringLiteral("0800123456789"));
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    calma(g);
}

// A delivery note as a person makes it: F11 and a customer, an article row written with F9, Esc to
// the foot, F5 and F4 to number and save it; then F8 and F9 from where the focus is preview and
// print it, and F9 prints again (a print without a window of its own leaves the focus where it was).
TEST(DdtSalvato, F8EF9DalPiede) {
    Guardiano g;
    galleria::interfacciaVendite();
    // The sample's exercise book with its VAT code, as a shop's articles have it.
    archivio().execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22' WHERE CODICE = 'QUAD01'"));
    std::vector<print::PrintRequest> stampe;
    print::setPrintEntry([&stampe](const print::PrintRequest& r) { stampe.push_back(r); });
    struct Ripristina {
        // The program's own print entry again, for the tests that print after this one.
        ~Ripristina() { printing::registerPrinting(); }
    } ripristina;
    app::APREddt();
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    auto* f = dynamic_cast<sales::frmVendite*>(forms::activeForm());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->PRO_GRAMMAMMA, QStringLiteral("VENDITE_B"));
    calma(g);
    // The customer picker: the customer chosen, as its Enter on a row hands it over.
    g.accoda(Guardiano::sceltaCliente(QStringLiteral("C0001")));
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("txtcodart"); })) << nomeFuoco().toStdString();
    calma(g);
    scrive(QStringLiteral("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva; })) << [&] {
        std::string m;
        for (const auto& x : conformita::messaggiMostrati()) m += x.testo.toStdString() + " | ";
        return m + g.chiuse.join(QStringLiteral(",")).toStdString() + " fuoco " + nomeFuoco().toStdString();
    }();
    calma(g);
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; })) << "F9 non scrive la riga";
    calma(g);
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 2; }));
    calma(g);
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("txtPddtsez"); })) << nomeFuoco().toStdString();
    calma(g);
    premi(Qt::Key_F4);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->CMD(9)->isEnabled(); }));
    calma(g);
    ASSERT_EQ(f->CMD(8)->text(), QStringLiteral("F&8 Anteprima ddt"));
    ASSERT_FALSE(f->txtPnumddt->text().isEmpty());
    const QString fuoco = nomeFuoco();
    stampe.clear();
    premi(Qt::Key_F8);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    ASSERT_EQ(stampe.size(), 1u) << "F8 da " << fuoco.toStdString() << " non fa nulla";
    EXPECT_EQ(stampe[0].code, QStringLiteral("DDT"));
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    ASSERT_EQ(stampe.size(), 2u) << "F9 da " << nomeFuoco().toStdString() << " non fa nulla";
    EXPECT_EQ(stampe[1].code, QStringLiteral("DDT"));
    EXPECT_EQ(stampe[1].mode, QStringLiteral("S"));
    EXPECT_EQ(nomeFuoco(), fuoco);
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    EXPECT_EQ(stampe.size(), 3u) << "il secondo F9 non fa nulla";
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    calma(g);
}

// A message box opening over a field of the counter sale is no field left: the quantity emptied
// is not given its leaving value ("1") while the box is open, and the focus comes back to it.
TEST(BancoDopoUnMessaggio, IlCampoNonELasciato) {
    Guardiano g;
    galleria::interfacciaVendite();
    archivio().execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22' WHERE CODICE = 'QUAD01'"));
    app::APREvenditebanco();
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    auto* f = dynamic_cast<counter::frmVenbanco*>(forms::activeForm());
    ASSERT_NE(f, nullptr);
    calma(g);
    conformita::messaggiMostrati();
    auto visti = [&] {
        std::string m;
        for (const auto& v : conformita::messaggiMostrati())
            m += v.testo.toStdString() + " | ";
        return m + g.chiuse.join(QStringLiteral(",")).toStdString() + " fuoco " + nomeFuoco().toStdString();
    };
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("txtcodart"); })) << visti();
    calma(g);
    scrive(QStringLiteral("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->txtqua->text().isEmpty(); })) << visti();
    calma(g);
    f->txtqua->setFocus();
    ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtqua"); })) << nomeFuoco().toStdString();
    f->txtqua->clear();
    QTimer::singleShot(0, [] { MsgBox(QStringLiteral("Messaggio di prova.")); });
    ASSERT_TRUE(attendi([&] { return !g.chiuse.isEmpty() && g.libero(); }));
    calma(g);
    EXPECT_EQ(nomeFuoco(), QStringLiteral("txtqua"));
    EXPECT_EQ(f->txtqua->text(), QString()) << "il messaggio ha fatto lasciare la quantità";
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    calma(g);
}

// The VAT register after its "nothing selected" box: the focus is back on the start date, the
// period typed again and F5 lists the register, F8 and F9 alive, Esc closes the window.
TEST(RegistroIvaDopoNessunRecord, F5EInvioVivi) {
    Guardiano g;
    // One invoice of 2024 in the register, taken away at the end.
    archivio().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, NOME, FAT, DATAFAT, SEZIONALE, "
                                      "NUMRICSF) VALUES (9801, 'VF', '2024-03-04', 'C0001', 'C0001', '801', '2024-03-04', "
                                      "'1', 'R/24')"));
    archivio().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES "
                                      "(9801, 'VF', '4', 120.19, 4.81)"));
    struct Via {
        ~Via() {
            archivio().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 9801"));
            archivio().execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 9801"));
        }
    } via;
    util::Richiesta q;
    q.membri = {{QStringLiteral("T_REGISTRO"), QStringLiteral("V")}};
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmRegIva"), q));
    auto* f = dynamic_cast<accounting::frmRegIva*>(forms::existing(QStringLiteral("frmRegIva")));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return g.libero() && nomeFuoco() == QLatin1String("txtdat1"); })) << nomeFuoco().toStdString();
    calma(g);
    auto periodo = [&](const QString& dal, const QString& al) {
        f->txtdat1->setFocus();
        f->txtdat1->selectAll();
        scrive(dal);
        f->txtdat2->setFocus();
        f->txtdat2->selectAll();
        scrive(al);
    };
    // A year with nothing in it, near enough to the working one not to be asked about.
    periodo(QStringLiteral("01012020"), QStringLiteral("31122020"));
    conformita::messaggiMostrati();
    g.accoda(Guardiano::premi(QMessageBox::Ok));
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    const std::vector<conformita::Messaggio> visti = conformita::messaggiMostrati();
    ASSERT_EQ(visti.size(), 1u);
    EXPECT_EQ(visti[0].testo, QStringLiteral("Attenzione: Nessun record selezionato."));
    EXPECT_EQ(nomeFuoco(), QStringLiteral("txtdat1"));
    EXPECT_FALSE(f->CMDF8->isEnabled());
    periodo(QStringLiteral("01012024"), QStringLiteral("31122024"));
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->modello.conta() > 0; })) << "F5 non ha elencato il registro";
    calma(g);
    EXPECT_TRUE(f->CMDF8->isEnabled());
    EXPECT_TRUE(f->CMDF9->isEnabled());
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->isVisible(); })) << "Esc non chiude la finestra";
    calma(g);
}

} // namespace

namespace {

// The order recalculation of one article (its code typed, a stock row given): its last message
// closed, the focus is on Esc, wherever the window's frame would give it back (the code box it
// left), and Esc from there closes the window; three times, as the frame's return comes late or
// early.
TEST(RicalcoloOrdiniConcluso, IlFuocoSuEscEEscChiude) {
    Guardiano g;
    db::Database& a = archivio();
    const bool ordiniPrima = a.scalar(QStringLiteral("SELECT 1 FROM vlm_ord WHERE CODICE = 'QUAD01'")).isValid();
    const bool scortaPrima = a.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = 'QUAD01' AND MAGA = 'DP'")).isValid();
    if (!scortaPrima)
        a.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) VALUES ('QUAD01', 'DP', 5)"));
    struct Via {
        db::Database& a;
        bool ordini, scorta;
        ~Via() {
            if (!scorta)
                a.execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'QUAD01' AND MAGA = 'DP'"));
            if (!ordini)
                a.execute(QStringLiteral("DELETE FROM vlm_ord WHERE CODICE = 'QUAD01'"));
        }
    } via{a, ordiniPrima, scortaPrima};
    for (int giro = 0; giro < 3; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(util::commands().run(QStringLiteral("frmRICordini")));
        Form* f = forms::existing(QStringLiteral("frmRICordini"));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->isVisible() && nomeFuoco() == QLatin1String("TXTCODICE"); }))
            << nomeFuoco().toStdString();
        scrive(QStringLiteral("QUAD01"));
        premi(Qt::Key_Return);
        calma(g);
        conformita::messaggiMostrati();
        premi(Qt::Key_F5);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->window()->isActiveWindow(); }));
        calma(g);
        QStringList detti;
        for (const conformita::Messaggio& m : conformita::messaggiMostrati())
            detti << m.testo;
        EXPECT_EQ(detti, QStringList{QStringLiteral("Elaborazione conclusa.")});
        EXPECT_EQ(nomeFuoco(), QStringLiteral("CMDESC"));
        premi(Qt::Key_Escape);
        ASSERT_TRUE(attendi([&] { return g.libero() && !f->isVisible(); })) << "Esc non chiude la finestra";
        calma(g);
    }
}

} // namespace

namespace {

// The article list's filter (one article given a stock row): F5 searches from a list entered,
// which turns the fields' keys off, and again from the Esc key the focus is on after the list.
TEST(FiltroArticoli, F5DaUnaListaEDaEsc) {
    Guardiano g;
    db::Database& a = archivio();
    const bool scortaPrima = a.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = 'QUAD01' AND MAGA = 'DP'")).isValid();
    if (!scortaPrima)
        a.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) VALUES ('QUAD01', 'DP', 5)"));
    struct Via {
        db::Database& a;
        bool scorta;
        ~Via() {
            if (!scorta)
                a.execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'QUAD01' AND MAGA = 'DP'"));
        }
    } via{a, scortaPrima};
    util::Richiesta q;
    q.membri = {{QStringLiteral("COSA_RICHIAMO"), QStringLiteral("AA")}};
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmParametriart"), q));
    Form* f = forms::existing(QStringLiteral("frmParametriart"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->isVisible() && nomeFuoco() == QLatin1String("txtdes"); }))
        << nomeFuoco().toStdString();
    calma(g);
    auto* produttore = f->findChild<QComboBox*>(QStringLiteral("Produttore"));
    ASSERT_NE(produttore, nullptr);
    produttore->setFocus();
    ASSERT_TRUE(attendi([&] { return produttore->hasFocus(); }));
    for (const char* dove : {"Produttore", "CMDESC"}) {
        SCOPED_TRACE(dove);
        EXPECT_EQ(nomeFuoco(), QString::fromLatin1(dove));
        const int prima = g.chiuse.count(QStringLiteral("frmStasottosco"));
        premi(Qt::Key_F5);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->window()->isActiveWindow(); }));
        calma(g);
        EXPECT_EQ(g.chiuse.count(QStringLiteral("frmStasottosco")), prima + 1) << "F5 non mostra l'elenco";
    }
    f->Unload();
    calma(g);
}

} // namespace
