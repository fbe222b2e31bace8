#include "articles/finestra_filtro.h"
#include "articles/pannello_filtro.h"
#include "fixture.h"
#include "platform/context.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using articles::PannelloFiltro;

namespace {

// A filter window with the panel's usual fields: the article code, two description bounds, a
// date box, a list that counts as a code list for the keys, an unchecked list and the sort.
class frmProvaFiltro : public articles::FinestraFiltro {
public:
    explicit frmProvaFiltro(PannelloFiltro::Assetto a) : FinestraFiltro(QStringLiteral("frmProvaFiltro")) {
        auto* lay = new QGridLayout(this);
        auto testo = [&](const char* nome) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(nome));
            lay->addWidget(e, lay->rowCount(), 0);
            return e;
        };
        auto lista = [&](const char* nome) {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->setObjectName(QString::fromLatin1(nome));
            lay->addWidget(c, lay->rowCount(), 0);
            return c;
        };
        codice = testo("TXTCODICE");
        descrizione = testo("TXTDESART");
        da = testo("txtdes");
        a2 = testo("txtdes2");
        data = testo("txtdat1");
        data->setInputMask(QStringLiteral("99/99/9999"));
        tipo = lista("CMBTIPOarticolo");
        scuola = lista("TIPOSCUOLA");
        ordine = lista("ORDINAMENTO");
        lay->addWidget(keyBar(), lay->rowCount(), 0);
        setKeyDispatch(false);
        a.posizione = [] { return QStringLiteral("PROVA"); };
        a.tasto = [this](int k) { tasti << k; };
        a.ricerca = [this](int k, const QString& t) {
            ricerche << QStringLiteral("F%1:%2").arg(k).arg(t);
            return QStringLiteral("X1");
        };
        filtro_ = new PannelloFiltro(*this, std::move(a));
    }
    PannelloFiltro& filtro() { return *filtro_; }

    QLineEdit *codice, *descrizione, *da, *a2, *data;
    QComboBox *tipo, *scuola, *ordine;
    QList<int> tasti;
    QStringList ricerche;
};

void entra(QWidget* w) {
    w->setFocus();
    QCoreApplication::processEvents();
}

class PannelloFiltroTest : public articles::test::ArticoliTest {};

} // namespace

// Entering a field turns the window's keys on or off, or leaves them, as the window's setting
// says; while they are on Enter moves on and every function key runs as its button, while they
// are off only Esc does, and a box given F5 runs it whatever the keys.
TEST_F(PannelloFiltroTest, TheWindowKeysFollowTheFieldsEnteredAsTheSettingSays) {
    PannelloFiltro::Assetto a;
    a.accesiAllApertura = false;
    a.testi = PannelloFiltro::Tasti::accende;
    a.liste = PannelloFiltro::Tasti::spegne;
    a.spengono = {QStringLiteral("TXTCODICE")};
    a.lasciano = {QStringLiteral("txtdat1")};
    a.ignorati = {QStringLiteral("ORDINAMENTO")};
    a.controllaUscendo = false;
    a.f5 = {QStringLiteral("txtdat1")};
    frmProvaFiltro f(std::move(a));
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.filtro().apre();
    EXPECT_FALSE(f.filtro().tastiAccesi());

    const struct {
        const char* campo;
        bool accesiDopo;
    } passi[] = {{"txtdes", true},  {"txtdat1", true},          {"CMBTIPOarticolo", false},
                 {"txtdat1", false}, {"ORDINAMENTO", false},     {"txtdes2", true},
                 {"ORDINAMENTO", true}, {"TXTCODICE", false}};
    for (const auto& p : passi) {
        entra(f.findChild<QWidget*>(QString::fromLatin1(p.campo)));
        EXPECT_EQ(f.filtro().tastiAccesi(), p.accesiDopo) << p.campo;
    }

    entra(f.da);
    QTest::keyClick(f.da, Qt::Key_F5);
    QTest::keyClick(f.da, Qt::Key_F3);
    QTest::keyClick(f.da, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.a2);
    entra(f.tipo);
    QTest::keyClick(f.tipo, Qt::Key_F5); // keys off: nothing
    QTest::keyClick(f.tipo, Qt::Key_Escape);
    entra(f.data);
    QTest::keyClick(f.data, Qt::Key_F5); // its own F5
    EXPECT_EQ(f.tasti, (QList<int>{5, 3, 0, 5}));
    // A date box is typed over whole, its mask included.
    EXPECT_EQ(f.data->selectedText(), QStringLiteral("  /  /    "));
    // Ahead of the fields' own keys whatever the modifiers: Esc from a list whose keys are off,
    // F5 held with Ctrl while they are on; the code box's own F1 only while they are off.
    f.tasti.clear();
    entra(f.tipo);
    QTest::keyClick(f.tipo, Qt::Key_Escape, Qt::ShiftModifier);
    entra(f.da);
    QTest::keyClick(f.da, Qt::Key_F5, Qt::ControlModifier);
    f.filtro().accende(true);
    QTest::keyClick(f.codice, Qt::Key_F1);
    EXPECT_EQ(f.tasti, (QList<int>{0, 5, 1}));
    EXPECT_TRUE(f.ricerche.isEmpty());
    f.Unload();
}

// The field entered takes the input colour and the one left the fields' colour again, a field the
// panel leaves to the window too: a colour of the window's own on a box that takes typing is not
// shown.
TEST_F(PannelloFiltroTest, TheFieldEnteredTakesTheInputColour) {
    struct Colori {
        qint32 input = ctx().COLOREinput, voci = ctx().COLOREvoci;
        ~Colori() {
            ctx().COLOREinput = input;
            ctx().COLOREvoci = voci;
        }
    } restano;
    ctx().COLOREinput = 0x00FFFF; // yellow (&HBBGGRR)
    ctx().COLOREvoci = 0xFFFFFF;
    PannelloFiltro::Assetto a;
    a.ignorati = {QStringLiteral("ORDINAMENTO")};
    frmProvaFiltro f(std::move(a));
    f.Show();
    QApplication::setActiveWindow(&f);
    f.filtro().apre();
    forms::colori::colora(f.ordine, 0x00FF00); // green
    const QColor giallo(255, 255, 0), bianco(255, 255, 255);
    auto colore = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    entra(f.da);
    EXPECT_EQ(colore(f.da), giallo);
    EXPECT_EQ(colore(f.tipo), bianco);
    entra(f.tipo);
    EXPECT_EQ(colore(f.da), bianco);
    EXPECT_EQ(colore(f.tipo), giallo);
    EXPECT_EQ(colore(f.ordine), bianco);
    entra(f.ordine);
    EXPECT_EQ(colore(f.tipo), bianco);
    EXPECT_EQ(colore(f.ordine), giallo);
    f.Unload();
}

// The code box: Enter on an empty code moves on; a code, or a scanned barcode, becomes the
// article's code with its description, an unknown one is told and keeps the focus; F1 searches
// from the box, the other keys run as their buttons; a new code empties the description.
TEST_F(PannelloFiltroTest, TheCodeBoxReadsACodeOrABarcodeAndSearchesByItsKeys) {
    articolo(QStringLiteral("X1"), QStringLiteral("Grammatica"), QStringLiteral("9788800000001"));
    PannelloFiltro::Assetto a;
    a.testi = PannelloFiltro::Tasti::spegne;
    a.controllaUscendo = false;
    frmProvaFiltro f(std::move(a));
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    entra(f.codice);
    QTest::keyClick(f.codice, Qt::Key_Return);
    EXPECT_NE(f.focusWidget(), f.codice);

    entra(f.codice);
    QTest::keyClicks(f.codice, QStringLiteral("9788800000001"));
    QTest::keyClick(f.codice, Qt::Key_Return);
    EXPECT_EQ(f.codice->text(), QStringLiteral("X1"));
    EXPECT_EQ(f.descrizione->text(), QStringLiteral("Grammatica"));

    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice articolo inesistente."), dialogs::vbOK);
    f.codice->setText(QStringLiteral("NESSUNO"));
    QTest::keyClick(f.codice, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.codice);
    EXPECT_TRUE(f.descrizione->text().isEmpty());

    f.codice->setText(QStringLiteral("ab"));
    QTest::keyClick(f.codice, Qt::Key_F1);
    EXPECT_EQ(f.ricerche, QStringList{QStringLiteral("F1:ab")});
    EXPECT_EQ(f.codice->text(), QStringLiteral("X1"));
    EXPECT_EQ(f.descrizione->text(), QStringLiteral("Grammatica"));
    QTest::keyClick(f.codice, Qt::Key_F7);
    QTest::keyClick(f.codice, Qt::Key_F2);
    EXPECT_EQ(f.tasti, (QList<int>{7, 2}));
    QTest::keyClicks(f.codice, QStringLiteral("9"));
    EXPECT_TRUE(f.descrizione->text().isEmpty());

    // The search keys the window hands over are the box's searches; the others are the window's.
    EXPECT_TRUE(f.filtro().tastoRicerca(6));
    EXPECT_FALSE(f.filtro().tastoRicerca(5));
    EXPECT_EQ(f.ricerche.last(), QStringLiteral("F6:X19"));
    f.filtro().tastiRicerca();
    EXPECT_EQ(f.keyButton(2)->text(), QStringLiteral("F&2 Descrizione"));
    EXPECT_FALSE(f.keyButton(7)->isEnabled());
    EXPECT_TRUE(f.keyButton(11)->isEnabled());
    f.Unload();
}

// The fields read into the filter: a list entry gives its code, a list whose text names none is
// emptied, a lower description bound alone is also the upper one, the sort gives its text and
// code; each value goes into the member of the same name of the window's own filter.
TEST_F(PannelloFiltroTest, TheFieldsReadIntoTheFilterByTheirNames) {
    PannelloFiltro::Assetto a;
    a.controllaUscendo = false;
    frmProvaFiltro f(std::move(a));
    f.codice->setText(QStringLiteral("A1"));
    f.da->setText(QStringLiteral("GRAMM"));
    f.tipo->setEditText(QStringLiteral("scritto a mano"));
    f.scuola->setEditText(QStringLiteral("Medie --(M)"));
    f.filtro().ordinamenti({QStringLiteral("P E R    C O D I C E --(CD)")}, QStringLiteral("P E R    C O D I C E --(CD)"));

    const articles::ValoriFiltro v = f.filtro().valori();
    EXPECT_EQ(v.codice, QStringLiteral("A1"));
    EXPECT_EQ(v.descrizioneDa, QStringLiteral("GRAMM"));
    EXPECT_EQ(v.descrizioneA, QStringLiteral("GRAMM"));
    EXPECT_EQ(f.a2->text(), QStringLiteral("GRAMM"));
    EXPECT_TRUE(v.tipoArticolo.isEmpty());
    EXPECT_TRUE(f.tipo->currentText().isEmpty());
    EXPECT_EQ(v.tipoScuola, QStringLiteral("M"));
    EXPECT_EQ(v.ordinamento, QStringLiteral("CD"));
    EXPECT_EQ(v.ordinamentoTesto, QStringLiteral("P E R    C O D I C E --(CD)"));
    EXPECT_TRUE(v.produttore.isEmpty()); // no such list here

    struct {
        QString codice, tipoScuola, descrizioneA;
        QString ordinamento = QStringLiteral("il chiamante");
    } filtro;
    articles::copiaValori(v, filtro);
    EXPECT_EQ(filtro.codice, QStringLiteral("A1"));
    EXPECT_EQ(filtro.tipoScuola, QStringLiteral("M"));
    EXPECT_EQ(filtro.descrizioneA, QStringLiteral("GRAMM"));
    EXPECT_EQ(filtro.ordinamento, QStringLiteral("il chiamante"));
}
