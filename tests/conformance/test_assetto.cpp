// The windows a shop works in all day hold still and keep the keyboard. Under a real X server at
// 1366x768 with real message boxes, on the gallery's sample company:
//  - every box, label, panel and list of a document window keeps its place and size through the
//    states of a row (empty, an article taken, its figures typed, the row written, the next
//    article taken): a click aimed at a box by where it stood lands in it;
//  - every key caption, label and button text reads whole in every state the walk reaches (the
//    search state with its working date, the rows, the foot), and some boxes show the longest
//    value a shop puts into them;
//  - a window closing over a document gives the keyboard back to the box the document left, the
//    receipt summary beside the counter never takes it;
//  - keys found dead act as their buttons do; a load's dates read in one form per box.
// VELMO_ASSETTO_FOTO names a folder for a screenshot of each state, to look at.
#include "guardiano.h"
#include "passi.h"

#include "accounting/frmInscoge.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"
#include "registries/frmAnagrafica.h"
#include "sales/frmVendite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

void foto(const QString& nome) {
    const QString cartella = qEnvironmentVariable("VELMO_ASSETTO_FOTO");
    if (cartella.isEmpty())
        return;
    QDir().mkpath(cartella);
    QGuiApplication::primaryScreen()->grabWindow(0).save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

// Part of another control (a combo's editor, a list's cell editor or scroll bar).
bool parteDiAltro(QWidget* w, QWidget* f) {
    for (QWidget* p = w->parentWidget(); p && p != f; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

// The controls of a window a person sees, by name: boxes, labels, buttons, panels and lists.
QList<QWidget*> visibili(Form* f) {
    QList<QWidget*> out;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(f) ||
            parteDiAltro(w, f))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractItemView*>(w))
            out << w;
    }
    return out;
}

QString testo(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The longest value a shop puts into some boxes of the document windows, by box.
const QMap<QString, QString> kValoriLunghi = {
    {s("txtbar"), s("8001234567890")},           // a barcode's 13 digits
    {s("txtcodart"), s("9788804123458")},        // a book's barcode read into the article's box
    {s("txtPnumddt"), s("123456")},              // the delivery note's number
    {s("txtnumord"), s("ORD 2024/118")},         // the customer's or supplier's order
    {s("txtfidelity1"), s("800123456789012")},   // a fidelity card's 15 characters
    {s("txtfidelity2"), s("800123456789012")},
    {s("TXTDESCOLLI"), s("12 CARTONI")},         // what the parcels are
    {s("txtNddt"), s("123456")},                 // a recalled document's references
    {s("txtDddt"), s("15/03/2024")},
    {s("txtNfat"), s("123456")},
    {s("txtDfat"), s("15/03/2024")},
};

// What a person cannot read whole: a caption or label narrower than its text, a box narrower
// than what it holds or than the longest value a shop puts into it.
QStringList tagliati(Form* f) {
    QStringList out;
    for (QWidget* w : visibili(f)) {
        const QString nome = w->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (b->width() < b->sizeHint().width())
                out << QStringLiteral("%1 \"%2\" largo %3 su %4").arg(nome, b->text()).arg(b->width()).arg(b->sizeHint().width());
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty() && !l->wordWrap()) {
            if (l->width() < l->sizeHint().width())
                out << QStringLiteral("%1 \"%2\" largo %3 su %4").arg(nome, l->text()).arg(l->width()).arg(l->sizeHint().width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(e->parentWidget())) {
            const QFontMetrics fm(e->font());
            // The room for text: the box less its frame and the text margins.
            const int spazio = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
            const QString contenuto = e->displayText();
            if (!contenuto.trimmed().isEmpty() && fm.horizontalAdvance(contenuto) > spazio)
                out << QStringLiteral("%1 \"%2\" non sta in %3 px").arg(nome, contenuto).arg(spazio);
            else if (const QString lungo = kValoriLunghi.value(nome); !lungo.isEmpty() && fm.horizontalAdvance(lungo) > spazio)
                out << QStringLiteral("%1 non mostra \"%2\" in %3 px").arg(nome, lungo).arg(spazio);
        }
    }
    return out;
}

// A window walked through its states: where its controls stand, what is cut, in each.
struct Cammino {
    QString finestra;
    Form* f = nullptr;
    QStringList stati;
    std::vector<QMap<QString, QRect>> posti; // only the states of a row are compared
    QStringList taglio;

    // A state whose controls must stand where they stood in the row's other states.
    void riga(const QString& stato) {
        QMap<QString, QRect> m;
        for (QWidget* w : visibili(f))
            m.insert(w->objectName(), QRect(w->mapTo(f, QPoint(0, 0)), w->size()));
        posti.push_back(m);
        stati << stato;
        guarda(stato);
    }
    // Any state: what it shows is read whole.
    void guarda(const QString& stato) {
        quiete();
        for (const QString& t : tagliati(f))
            taglio << QStringLiteral("%1 (%2): %3").arg(finestra, stato, t);
        taglio.removeDuplicates();
        foto(finestra + QLatin1Char('-') + stato);
    }
    QStringList spostati() const {
        QStringList out;
        for (size_t i = 1; i < posti.size(); ++i)
            for (auto it = posti[i].begin(); it != posti[i].end(); ++it)
                for (size_t j = 0; j < i; ++j)
                    if (auto prima = posti[j].find(it.key()); prima != posti[j].end() && prima.value() != it.value()) {
                        out << QStringLiteral("%1: %2 da %3 (%4) a %5 (%6)")
                                   .arg(finestra, it.key(), testo(prima.value()), stati[int(j)], testo(it.value()),
                                        stati[int(i)]);
                        break;
                    }
        return out;
    }
};

std::string righe(const QStringList& l) { return (QStringLiteral("\n  ") + l.join(QStringLiteral("\n  "))).toStdString(); }

// The states of a row: empty, an article taken, its quantity and price typed, F9, the next article.
void statiDellaRiga(Cammino& c, Guardiano& g) {
    auto* codice = c.f->findChild<QLineEdit*>(s("txtcodart"));
    auto* quantita = c.f->findChild<QLineEdit*>(s("txtqua"));
    ASSERT_TRUE(codice && quantita);
    ASSERT_TRUE(attendi([&] { return codice->hasFocus(); })) << c.finestra.toStdString() << ": fuoco in " << fuoco().toStdString();
    c.riga(s("vuota"));
    for (int volta = 0; volta < 2; ++volta) {
        inCampo(codice);
        scrive(s("QUAD01"));
        // The same title again in the document: the person goes on.
        g.siPerDefault = true;
        premi(Qt::Key_Return);
        calma(g);
        g.siPerDefault = false;
        ASSERT_TRUE(attendi([&] { return quantita->isEnabled() && quantita->hasFocus(); }))
            << c.finestra.toStdString() << ": l'articolo non entra nella riga; fuoco in " << fuoco().toStdString() << " "
            << visti().toStdString();
        c.riga(volta == 0 ? s("codice") : s("seconda"));
        if (volta == 1)
            break;
        inCampo(quantita);
        scrive(s("10"));
        if (auto* prezzo = c.f->findChild<QLineEdit*>(s("txtpre")); prezzo && prezzo->isEnabled()) {
            inCampo(prezzo);
            scrive(s("5,20"));
        }
        c.riga(s("cifre"));
        premi(Qt::Key_F9);
        calma(g);
        ASSERT_TRUE(attendi([&] { return codice->hasFocus() && codice->text().isEmpty(); }))
            << c.finestra.toStdString() << ": F9 non scrive la riga; fuoco in " << fuoco().toStdString() << " "
            << visti().toStdString();
        c.riga(s("scritta"));
    }
}

void verifica(const Cammino& c) {
    EXPECT_TRUE(c.spostati().isEmpty()) << "caselle che si spostano:" << righe(c.spostati());
    EXPECT_TRUE(c.taglio.isEmpty()) << "testi tagliati:" << righe(c.taglio);
}

// A sales document: its search state, the rows, the foot after Esc.
void documentoDiVendita(void (*apri)(), const QString& nome) {
    preparaCampione();
    Guardiano g;
    apri();
    calma(g);
    Cammino c{nome, forms::activeForm()};
    ASSERT_NE(c.f, nullptr);
    c.guarda(s("ricerca"));
    chiudeTutto(g);
    c.f = apreVendita(g, apri);
    ASSERT_NE(c.f, nullptr);
    statiDellaRiga(c, g);
    premi(Qt::Key_Escape);
    calma(g);
    premi(Qt::Key_Escape);
    calma(g);
    auto* f = dynamic_cast<sales::frmVendite*>(c.f);
    ASSERT_TRUE(f && attendi([&] { return f->ANAgrafica->currentIndex() == 2; })) << visti().toStdString();
    c.guarda(s("piede"));
    premi(Qt::Key_F5);
    calma(g);
    c.guarda(s("numero"));
    verifica(c);
    chiudeTutto(g);
}

// A purchase window from its entry dialog: a real supplier's document.
void documentoDiAcquisto(const char* voce, const char* dialogo, const char* fornitore, bool ddt, const QString& nome) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, voce, s(dialogo), s(fornitore), ddt, s("16032024"), s("P-") + nome);
    ASSERT_NE(f, nullptr) << visti().toStdString();
    Cammino c{nome, f};
    statiDellaRiga(c, g);
    premi(Qt::Key_Escape);
    calma(g);
    premi(Qt::Key_Escape);
    calma(g);
    c.guarda(s("piede"));
    verifica(c);
    chiudeTutto(g);
}

} // namespace

TEST(Assetto, Fattura) { documentoDiVendita(app::APREfatturazione, s("fattura")); }

TEST(Assetto, Ddt) { documentoDiVendita(app::APREddt, s("ddt")); }

TEST(Assetto, CaricoDaDdt) { documentoDiAcquisto("cama", "frmAcqMaster", "F0001", true, s("carico-ddt")); }

TEST(Assetto, CaricoDaFattura) { documentoDiAcquisto("cama", "frmAcqMaster", "F0001", false, s("carico-fattura")); }

TEST(Assetto, ResoFornitore) { documentoDiAcquisto("refo", "frmResoMaster", "F0002", true, s("reso")); }

TEST(Assetto, Banco) {
    preparaCampione();
    Guardiano g;
    app::APREvenditebanco();
    calma(g);
    Cammino c{s("banco"), forms::activeForm()};
    ASSERT_NE(c.f, nullptr);
    c.guarda(s("ricerca"));
    premi(Qt::Key_F11);
    calma(g);
    statiDellaRiga(c, g);
    verifica(c);
    chiudeTutto(g);
}

TEST(Assetto, Prenotazioni) {
    preparaCampione();
    Guardiano g;
    app::APREvenditeprenotazioni();
    calma(g);
    Cammino c{s("prenotazioni"), forms::activeForm()};
    ASSERT_NE(c.f, nullptr);
    c.guarda(s("ricerca"));
    premi(Qt::Key_F11);
    calma(g);
    c.guarda(s("cliente"));
    scrive(s("ROSSI MARIO"));
    premi(Qt::Key_F4);
    calma(g);
    statiDellaRiga(c, g);
    verifica(c);
    chiudeTutto(g);
}

namespace {

// A key as the X server delivers it to the window that has the keyboard.
void tastoX(const char* nome) { QProcess::execute(s("xdotool"), {s("key"), QString::fromLatin1(nome)}); }

// Clienti opened from the toolbar over the window at work, as a click on its button, and closed
// with Esc as the X server delivers it: "" when the window is in front again with the keyboard in
// `campo`, else what went wrong.
QString clientiSopraEChiusi(Guardiano& g, Form* sotto, QWidget* campo) {
    app::frmMain* m = app::mainWindowIfAny();
    auto* barra = m ? m->findChild<QToolBar*>(s("BARRA1")) : nullptr;
    QAction* clienti = nullptr;
    for (int i = 1; barra && i <= 20; ++i)
        if (app::frmMain::chiavePulsante(i) == QLatin1String("CLI"))
            clienti = m->pulsante(i);
    if (!clienti)
        return s("nessun pulsante Clienti nella barra");
    QTest::mouseClick(barra->widgetForAction(clienti), Qt::LeftButton);
    calma(g);
    Form* c = finestra(s("frmClienti"));
    if (!c || !attendi([&] { return QApplication::focusWidget() && c->isAncestorOf(QApplication::focusWidget()); }))
        return s("Clienti non prende la tastiera; fuoco in ") + fuoco();
    for (int volta = 0; volta < 3 && c->isVisible(); ++volta) {
        tastoX("Escape");
        calma(g);
    }
    if (c->isVisible())
        return s("Esc non chiude Clienti");
    if (!attendi([&] { return campo->hasFocus(); }))
        return s("il fuoco e' in ") + fuoco() + s(" invece che in ") + campo->objectName();
    if (forms::activeForm() != sotto)
        return s("la finestra attiva non e' quella di prima");
    return {};
}

// The page of a tab control that holds `w` in front, as a click on its tab does.
void mostraPagina(QWidget* w) {
    for (QWidget* figlio = w, *p = w->parentWidget(); p; figlio = p, p = p->parentWidget())
        if (auto* schede = qobject_cast<QTabWidget*>(p); schede && schede->indexOf(figlio) >= 0 && schede->currentWidget() != figlio)
            schede->setCurrentWidget(figlio);
}

} // namespace

// A window opened from the toolbar over a document and closed with Esc on the keyboard: the
// document is in front again with the keyboard in the box it left, its keys alive.
TEST(FuocoDopoUnaFinestraSopra, IlDocumentoRiprendeIlCampoCheAvevaLasciato) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<sales::frmVendite*>(apreVendita(g, app::APREfatturazione));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); }));
    scrive(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return f->st.RIGAattiva && f->txtqua->hasFocus(); })) << fuoco().toStdString();
    const QString esito = clientiSopraEChiusi(g, f, f->txtqua);
    ASSERT_TRUE(esito.isEmpty()) << esito.toStdString();
    // Its keys act at once: Esc drops the row being entered.
    tastoX("Escape");
    EXPECT_TRUE(attendi([&] { return !f->st.RIGAattiva && f->txtcodart->hasFocus(); }))
        << "Esc non agisce; fuoco in " << fuoco().toStdString();
    chiudeTutto(g);
}

// The same for the other windows a shop works in all day: a load's row, a supplier's record
// (where the registry's own rule for its activation decides the box), the journal entry's
// search, an order's article.
TEST(FuocoDopoUnaFinestraSopra, OgniFinestraDiLavoroRiprendeIlSuoCampo) {
    preparaCampione();
    Guardiano g;
    {
        SCOPED_TRACE("carico");
        purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("P-FUOCO"));
        ASSERT_NE(f, nullptr) << visti().toStdString();
        scrive(s("QUAD01"));
        premi(Qt::Key_Return);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva && f->txtqua->hasFocus(); })) << fuoco().toStdString();
        const QString esito = clientiSopraEChiusi(g, f, f->txtqua);
        EXPECT_TRUE(esito.isEmpty()) << esito.toStdString();
        chiudeTutto(g);
    }
    {
        SCOPED_TRACE("fornitori");
        ASSERT_TRUE(comando("forn"));
        calma(g);
        auto* f = dynamic_cast<registries::frmAnagrafica*>(finestra(s("frmFornitori")));
        ASSERT_NE(f, nullptr);
        inCampo(f->txtCodice);
        scrive(s("F0001"));
        premi(Qt::Key_Return);
        calma(g);
        ASSERT_EQ(f->Txtdescriz->text(), s("Distribuzione Libri Nord")) << visti().toStdString();
        inCampo(f->Txtemail);
        calma(g);
        ASSERT_TRUE(f->Txtemail->hasFocus()) << fuoco().toStdString();
        // A party just loaded: the registry's own activation puts the keyboard on its code box.
        const QString esito = clientiSopraEChiusi(g, f, f->txtCodice);
        EXPECT_TRUE(esito.isEmpty()) << esito.toStdString();
        chiudeTutto(g);
    }
    {
        SCOPED_TRACE("movimento contabile");
        ASSERT_TRUE(comando("moco"));
        calma(g);
        auto* f = dynamic_cast<accounting::frmInscoge*>(finestra(s("frmInscoge")));
        ASSERT_NE(f, nullptr);
        auto* ricerca = f->findChild<QLineEdit*>(s("TXTTESTricerca"));
        ASSERT_TRUE(ricerca && attendi([&] { return ricerca->hasFocus(); })) << fuoco().toStdString();
        const QString esito = clientiSopraEChiusi(g, f, ricerca);
        EXPECT_TRUE(esito.isEmpty()) << esito.toStdString();
        chiudeTutto(g);
    }
    {
        SCOPED_TRACE("ordini");
        ASSERT_TRUE(comando("insord"));
        calma(g);
        Form* f = finestra(s("frmInsordini"));
        ASSERT_NE(f, nullptr);
        auto* codice = f->findChild<QLineEdit*>(s("txtcodart"));
        ASSERT_TRUE(codice && attendi([&] { return codice->hasFocus(); })) << fuoco().toStdString() << " " << visti().toStdString();
        const QString esito = clientiSopraEChiusi(g, f, codice);
        EXPECT_TRUE(esito.isEmpty()) << esito.toStdString();
        chiudeTutto(g);
    }
}


// The keys a person found dead where their buttons act: F4 saves a supplier from the agent's
// combo, as its button does.
TEST(TastiComeIBottoni, F4SalvaIlFornitoreDallAgente) {
    preparaCampione();
    Guardiano g;
    ASSERT_TRUE(comando("forn"));
    calma(g);
    auto* f = dynamic_cast<registries::frmAnagrafica*>(finestra(s("frmFornitori")));
    ASSERT_NE(f, nullptr);
    inCampo(f->txtCodice);
    scrive(s("F0001"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_EQ(f->Txtdescriz->text(), s("Distribuzione Libri Nord")) << visti().toStdString();
    inCampo(f->Txtemail);
    scrive(s("agente@libri-nord.it"));
    mostraPagina(f->AGENTE);
    calma(g);
    QTest::mouseClick(f->AGENTE->lineEdit() ? static_cast<QWidget*>(f->AGENTE->lineEdit()) : f->AGENTE, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->AGENTE->hasFocus() || (f->AGENTE->lineEdit() && f->AGENTE->lineEdit()->hasFocus()); }))
        << fuoco().toStdString();
    calma(g);
    tastoX("F4");
    calma(g);
    EXPECT_EQ(archivio().scalar(s("SELECT EMAIL FROM vlm_fo WHERE CODICE = 'F0001'")).toString(), s("agente@libri-nord.it"))
        << "F4 dall'agente non salva; " << visti().toStdString();
    chiudeTutto(g);
}

// The journal entry's bar shows what acts: a new entry has no search keys, and in the account
// the keys shown enabled are the ones that act there.
TEST(TastiComeIBottoni, RegistrazioneContabileSenzaITastiDellaRicerca) {
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    accounting::frmInscoge* f = nuovaRegistrazione(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString();
    QStringList ricerca;
    for (int k = 1; k <= 11; ++k)
        if (QPushButton* b = f->keyButton(k); b->isEnabled() && b->text().contains(s("Ricerca")))
            ricerca << b->text();
    EXPECT_TRUE(ricerca.isEmpty()) << "tasti della ricerca in un movimento nuovo: " << ricerca.join(s(", ")).toStdString();
    // A free entry: the account, where F3 does nothing.
    f->CAUsale->setEditText(s("Operazione libera --(LI)"));
    premi(Qt::Key_Return);
    calma(g);
    if (!f->txtconto->hasFocus() && f->keyButton(9)->isEnabled()) {
        premi(Qt::Key_F9); // the insert-row dialog, left as a person leaves it
        calma(g);
    }
    if (f->txtconto->isEnabled()) {
        inCampo(f->txtconto);
        calma(g);
    }
    EXPECT_FALSE(f->keyButton(3)->isEnabled()) << "F3 abilitato nel conto: " << f->keyButton(3)->text().toStdString();
    g.siPerDefault = true;
    f->Unload();
    calma(g);
}

// F4 from the delivery note's weight numbers and saves the note, as the foot's F4 button does.
TEST(TastiComeIBottoni, F4SalvaIlDdtDalPeso) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<sales::frmVendite*>(apreVendita(g, app::APREddt));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    scrive(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return f->st.RIGAattiva; })) << visti().toStdString();
    g.siPerDefault = true; // sold below what the sample's loads paid: the shop goes on
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; })) << "F9 non scrive la riga " << visti().toStdString();
    g.siPerDefault = false;
    calma(g);
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 2; }))
        << "Esc non porta al piede; fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(f->CMD(4)->isEnabled()) << f->CMD(4)->text().toStdString();
    QTest::mouseClick(f->TXTPESO, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->TXTPESO->hasFocus(); }));
    f->TXTPESO->selectAll();
    tastoX("3");
    calma(g);
    conformita::messaggiMostrati();
    tastoX("F4");
    calma(g);
    EXPECT_TRUE(attendi([&] { return f->CMD(9)->isEnabled(); })) << "F4 dal peso non numera il ddt: " << visti().toStdString();
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    EXPECT_FALSE(archivio()
                     .scalar(s("SELECT BOLLA FROM vlm_01tb WHERE OPERAZIONE = ? AND BOLLA IS NOT NULL AND BOLLA <> ''"), {operazione})
                     .toString()
                     .isEmpty())
        << "il ddt non e' salvato col suo numero; " << visti().toStdString();
    chiudeTutto(g);
}

// The receipt summary opens beside the sale: the counter keeps the keyboard when it shows, and
// after each of the counter's questions, and the summary does not come over the counter again.
TEST(RiepilogoScontrino, AccantoAlBancoSenzaPrendereLaTastiera) {
    preparaCampione();
    const QString registratore = ctx().REGCASSAtipo;
    ctx().REGCASSAtipo = s("-1"); // a till whose receipts the summary shows
    Guardiano g;
    Form* banco = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
    ASSERT_NE(banco, nullptr);
    scrive(s("QUAD01"));
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = true;
    premi(Qt::Key_F9);
    calma(g);
    g.siPerDefault = false;
    // The sale closed for its collection: the summary of its receipt shows.
    premi(Qt::Key_F11);
    calma(g);
    Form* riepilogo = forms::existing(s("frmVISscontr"));
    ASSERT_TRUE(riepilogo && riepilogo->isVisible()) << visti().toStdString();
    auto alBanco = [&] {
        QWidget* w = QApplication::focusWidget();
        return forms::activeForm() == banco && w && banco->isAncestorOf(w);
    };
    EXPECT_TRUE(attendi(alBanco)) << "il riepilogo prende la tastiera: fuoco in " << fuoco().toStdString();
    const QString campo = fuoco();
    // A question of the counter, answered as a person leaves it: the keyboard stays at the sale.
    g.accoda(Guardiano::premi(QMessageBox::No));
    QTimer::singleShot(0, [] { MsgBox(s("Attenzione: prova ?"), dialogs::vbYesNo); });
    ASSERT_TRUE(calma(g));
    EXPECT_TRUE(attendi(alBanco)) << "dopo la domanda il fuoco e' in " << fuoco().toStdString();
    EXPECT_EQ(fuoco(), campo);
    // The amount collected and Enter: the counter goes on from its own box, the summary again beside it.
    scrive(s("5"));
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_TRUE(alBanco()) << "dopo l'incasso il fuoco e' in " << fuoco().toStdString() << " " << visti().toStdString();
    ctx().REGCASSAtipo = registratore;
    chiudeTutto(g);
}

// A load's foot shows each date in the one form of its box: the transport start and the order
// date typed with their four-digit year read so again when the load is called back.
TEST(DateDelCarico, OgniCasellaInUnaSolaForma) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("D-DATE"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("2"))) << visti().toStdString();
    ASSERT_TRUE(alPiede(g, f));
    const struct {
        const char* nome;
        const char* battuto;
        const char* mostrato;
    } date[] = {{"TXTDATAINITRA", "15032024", "15/03/2024"}, {"txtdataord", "02032024", "02/03/2024"}};
    for (const auto& c : date) {
        auto* box = f->findChild<QLineEdit*>(s(c.nome));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(attendi([&] { return box->hasFocus(); }));
        box->setCursorPosition(0);
        scrive(s(c.battuto));
        premi(Qt::Key_Tab);
        calma(g);
        EXPECT_EQ(box->text(), s(c.mostrato)) << c.nome << " lasciata";
    }
    QTest::mouseClick(f->keyButton(4), Qt::LeftButton); // "Salva"
    calma(g);
    g.siPerDefault = true;
    f->Unload();
    calma(g);
    g.siPerDefault = false;
    // Called back: the last delivery-note load of the supplier.
    Form* d = dialogoIngresso("cama", s("frmAcqMaster"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(documentoFornitore(d, s("F0001"), true));
    premi(Qt::Key_F7);
    ASSERT_TRUE(attendi([&] { return g.libero() && (f = finestraAcquisti()) && f->st.OPERAZIONEaperta; }))
        << visti().toStdString();
    calma(g);
    for (const auto& c : date) {
        auto* box = f->findChild<QLineEdit*>(s(c.nome));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), s(c.mostrato)) << c.nome << " richiamata";
    }
    chiudeTutto(g);
}
