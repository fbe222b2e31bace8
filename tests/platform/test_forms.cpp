#include "platform/context.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmo;
using velmo::testing::DialogsTest;

namespace {

// A small editor: three fields, a note box, the key bar; counts what reaches its handlers.
class frmProva : public Form {
public:
    explicit frmProva(const QString& name = QStringLiteral("frmProva")) : Form(name) {
        auto* lay = new QVBoxLayout(this);
        for (auto** f : {&txtCodice, &txtDescrizione, &txtPrezzo}) {
            *f = new QLineEdit(this);
            lay->addWidget(*f);
        }
        txtCodice->setObjectName(QStringLiteral("txtCodice"));
        txtDescrizione->setObjectName(QStringLiteral("txtDescrizione"));
        txtPrezzo->setObjectName(QStringLiteral("txtPrezzo"));
        txtNote = new QPlainTextEdit(this);
        lay->addWidget(txtNote);
        lay->addWidget(keyBar());
        for (int k = 0; k <= 11; ++k) {
            keyBar()->setCaption(k, QStringLiteral("Azione"));
            connect(keyBar()->button(k), &QPushButton::clicked, this, [this, k] { ++clicks[k]; });
        }
    }

    QLineEdit* txtCodice;
    QLineEdit* txtDescrizione;
    QLineEdit* txtPrezzo;
    QPlainTextEdit* txtNote;
    int clicks[12] = {};
    int loads = 0, activations = 0, unloads = 0;
    bool refuseUnload = false;
    std::optional<UnloadMode> queryMode;
    std::function<bool(QKeyEvent*, QWidget*)> preview;
    QString member; // a public member callers set and read

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    bool Form_QueryUnload(UnloadMode mode) override {
        queryMode = mode;
        return refuseUnload;
    }
    void Form_Unload() override { ++unloads; }
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override { return preview && preview(e, target); }
};

class FormsTest : public DialogsTest {};

// --- function keys ---------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    Qt::Key key;
    int button; // 0 = Esc, 1..11 = F1..F11
    friend void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }
};

class FunctionKeys : public DialogsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FunctionKeys, PressReachesItsButtonOnlyWhileEnabledAndShown) {
    const KeyCase kc = GetParam();
    frmProva f;
    f.Show();
    f.txtDescrizione->setFocus();

    // Pressed in a field: the window sees it although the field has the focus.
    QTest::keyClick(f.txtDescrizione, kc.key);
    EXPECT_EQ(f.clicks[kc.button], 1) << "enabled";
    for (int k = 0; k <= 11; ++k) {
        if (k != kc.button) {
            EXPECT_EQ(f.clicks[k], 0) << "key " << k << " clicked by " << kc.name;
        }
    }

    f.keyBar()->button(kc.button)->setEnabled(false);
    QTest::keyClick(f.txtDescrizione, kc.key);
    EXPECT_EQ(f.clicks[kc.button], 1) << "disabled";

    f.keyBar()->button(kc.button)->setEnabled(true);
    f.keyBar()->setCaption(kc.button, QString());
    QTest::keyClick(f.txtDescrizione, kc.key);
    EXPECT_EQ(f.clicks[kc.button], 1) << "hidden";

    f.keyBar()->setCaption(kc.button, QStringLiteral("Di nuovo"));
    QTest::keyClick(f.txtCodice, kc.key);
    EXPECT_EQ(f.clicks[kc.button], 2) << "shown again";
}

INSTANTIATE_TEST_SUITE_P(Keys, FunctionKeys,
                         ::testing::Values(KeyCase{"Esc", Qt::Key_Escape, 0}, KeyCase{"F1", Qt::Key_F1, 1},
                                           KeyCase{"F2", Qt::Key_F2, 2}, KeyCase{"F5", Qt::Key_F5, 5},
                                           KeyCase{"F10", Qt::Key_F10, 10}, KeyCase{"F11", Qt::Key_F11, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key table whose keys write down that they acted ("tabella F2", "tabella Esc").
std::vector<forms::Tasto> tabellaCheAnnota(QStringList& visti, std::initializer_list<int> tasti) {
    std::vector<forms::Tasto> t;
    for (int k : tasti)
        t.push_back(forms::Tasto::proprio(k, [&visti, k] {
            visti << (k == 0 ? QStringLiteral("tabella Esc") : QStringLiteral("tabella F%1").arg(k));
        }));
    return t;
}

// The context's colours a test changes, given back when it ends.
struct ColoriDelContesto {
    qint32 input = ctx().COLOREinput, voci = ctx().COLOREvoci;
    ~ColoriDelContesto() {
        ctx().COLOREinput = input;
        ctx().COLOREvoci = voci;
    }
};

// Keys declared as data: enabled and caption per state, a rule beside the state, one action at
// a time, from the keyboard and from the button alike.
TEST_F(FormsTest, AKeyTableRunsEachKeyAsItsStateSays) {
    Form f(QStringLiteral("frmTasti"));
    auto* lay = new QVBoxLayout(&f);
    auto* edit = new QLineEdit(&f);
    lay->addWidget(edit);
    lay->addWidget(f.keyBar());
    int stato = 0, cerca = 0, elimina = 0, salva = 0, guasto = 0;
    bool puoEliminare = false;
    forms::Tasti* t = nullptr;
    forms::Tasti tasti(
        f, [&] { return stato; },
        {
            {2, [&] { ++cerca; }, {true, false}, {QStringLiteral("F&2 Cerca"), QStringLiteral("F&2")}},
            {3, [&] { ++elimina; }, {false, true}, {QStringLiteral("F&3"), QStringLiteral("F&3 Elimina")},
             [&] { return puoEliminare; }},
            // Pressed again from inside its own action (behind a message box): runs once.
            {4, [&] { ++salva; t->esegui(4); }, {false, true}},
            {5, [&] { ++guasto; throw std::runtime_error("guasto"); }},
            {7, nullptr, {true, true}}, // a key shown with no action of its own
        });
    t = &tasti;
    f.Show();
    edit->setFocus();

    tasti.aggiorna();
    EXPECT_EQ(f.keyButton(2)->text(), QStringLiteral("F&2 Cerca"));
    EXPECT_FALSE(f.keyButton(3)->isEnabled());
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClick(edit, Qt::Key_F4); // disabled while searching
    EXPECT_EQ(cerca, 1);
    EXPECT_EQ(salva, 0);

    stato = 1;
    tasti.aggiorna();
    EXPECT_FALSE(f.keyButton(2)->isEnabled());
    EXPECT_EQ(f.keyButton(2)->text(), QStringLiteral("F&2"));
    // Ruled out beside the state: disabled, and reads as in the first state.
    EXPECT_FALSE(f.keyButton(3)->isEnabled());
    EXPECT_EQ(f.keyButton(3)->text(), QStringLiteral("F&3"));
    EXPECT_TRUE(tasti.esegui(2)); // declared, but its button is disabled: nothing runs
    EXPECT_EQ(cerca, 1);
    QTest::keyClick(edit, Qt::Key_F4);
    f.keyButton(4)->click();
    EXPECT_EQ(salva, 2);

    puoEliminare = true;
    tasti.aggiorna();
    EXPECT_EQ(f.keyButton(3)->text(), QStringLiteral("F&3 Elimina"));
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(elimina, 1);

    // An action that fails lets the next key act.
    EXPECT_THROW(tasti.esegui(5), std::runtime_error);
    EXPECT_THROW(tasti.esegui(5), std::runtime_error);
    EXPECT_EQ(guasto, 2);
    EXPECT_FALSE(tasti.esegui(6)); // not declared
    // A key without an action, pressed on its enabled button, blocks no later key.
    QTest::keyClick(edit, Qt::Key_F7);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(elimina, 2);
    const QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(forms::Tasti::daEvento(&esc), 0);
}

// A table holding the window's keys (Form::setTastiera): a key acting on its button's own
// setting acts only while the window's code leaves that button enabled and shown; a key `sempre`
// acts whatever its button shows; a key held down may act once; a key the table does not declare
// does nothing, though its button is enabled; Ctrl with a key is not the key.
TEST_F(FormsTest, AKeyTableHoldingTheWindowsKeysActsAsEachKeySays) {
    frmProva f;
    int salva = 0, nuovo = 0, esci = 0;
    forms::Tasto esc = forms::Tasto::proprio(0, [&] { ++esci; });
    esc.unaVolta = true;
    forms::Tasti tasti(f, nullptr,
                       {esc, forms::Tasto::proprio(4, [&] { ++salva; }), forms::Tasto::sempreAttivo(5, [&] { ++nuovo; })});
    f.setTastiera(&tasti);
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_F4);
    f.keyButton(4)->setEnabled(false);
    f.keyButton(5)->setEnabled(false);
    QTest::keyClick(f.txtCodice, Qt::Key_F4);
    QTest::keyClick(f.txtCodice, Qt::Key_F5);
    f.keyButton(4)->setEnabled(true);
    f.keyButton(4)->hide();
    QTest::keyClick(f.txtCodice, Qt::Key_F4);
    EXPECT_EQ(salva, 1);
    EXPECT_EQ(nuovo, 1);
    f.keyButton(5)->setEnabled(true);
    f.keyButton(5)->click(); // clicked, as any key
    EXPECT_EQ(nuovo, 2);
    // Undeclared: its enabled button is not clicked, the key goes no further.
    QTest::keyClick(f.txtCodice, Qt::Key_F6);
    EXPECT_EQ(f.clicks[6], 0);
    QTest::keyClick(f.txtCodice, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(nuovo, 2);
    QKeyEvent tenuto(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f.txtCodice, &tenuto);
    EXPECT_EQ(esci, 0);
    QTest::keyClick(f.txtCodice, Qt::Key_Escape);
    EXPECT_EQ(esci, 1);
    // Enter keeps the default dispatch.
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtDescrizione);
}

// A field's own keys in the field table: which keys act while it has the focus, and its Enter
// reaction; the other fields keep every key and Enter's move.
TEST_F(FormsTest, AFieldTableGatesTheKeysOfAField) {
    frmProva f;
    int cerca = 0, invii = 0;
    forms::Tasti tasti(f, nullptr, {forms::Tasto::proprio(2, [&] { ++cerca; }), forms::Tasto::proprio(0, [] {})});
    f.setTastiera(&tasti);
    forms::Campi campi(f);
    forms::Campo codice{f.txtCodice, {}, {}};
    codice.tasti = [](int k) { return k == 0; };
    codice.invio = [&] { ++invii; };
    campi.dichiara(codice);
    campi.segui(f.txtDescrizione);
    campi.segui(f.txtPrezzo);
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtDescrizione->setFocus();
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_F2);
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(cerca, 0);
    EXPECT_EQ(invii, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
    f.txtDescrizione->setFocus();
    QTest::keyClick(f.txtDescrizione, Qt::Key_F2);
    EXPECT_EQ(cerca, 1);
    QTest::keyClick(f.txtDescrizione, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtPrezzo);
}

// A field's own reaction to a function key comes ahead of its gate and of the window's key, with
// the window's keys first or not: what it deals with goes no further, what it leaves meets the gate.
TEST_F(FormsTest, AFieldsOwnFunctionKeyReactionComesAheadOfItsGateAndTheWindowsKey) {
    for (const bool primaLaFinestra : {false, true}) {
        SCOPED_TRACE(primaLaFinestra);
        frmProva f;
        QStringList visti;
        forms::Tasti tasti(f, nullptr, tabellaCheAnnota(visti, {2, 5, 0}));
        f.setTastiera(&tasti);
        forms::Campi campi(f);
        if (primaLaFinestra)
            campi.primaLaFinestra(tasti, {});
        forms::Campo codice{f.txtCodice, {}, {}};
        codice.tasti = [](int k) { return k == 0; };
        codice.reazioneTasto = [&](int k) {
            visti << QStringLiteral("codice F%1").arg(k);
            return k == 5;
        };
        campi.dichiara(codice);
        campi.segui(f.txtDescrizione);
        f.Show();
        QApplication::setActiveWindow(&f);
        struct Caso {
            QLineEdit* campo;
            Qt::Key tasto;
            QStringList visti;
        };
        const Caso casi[] = {
            {f.txtCodice, Qt::Key_F5, {"codice F5"}},
            {f.txtCodice, Qt::Key_F2, {"codice F2"}}, // left to the gate, which refuses it
            {f.txtCodice, Qt::Key_Escape, {"tabella Esc"}},
            {f.txtDescrizione, Qt::Key_F5, {"tabella F5"}},
        };
        for (const Caso& c : casi) {
            c.campo->setFocus();
            visti.clear();
            QTest::keyClick(c.campo, c.tasto);
            EXPECT_EQ(visti, c.visti) << c.campo->objectName().toStdString() << " " << QKeySequence(c.tasto).toString().toStdString();
        }
    }
}

// A box's own keys are one declaration each in its field: the key, its reaction, and whether the
// key goes on to the window's (its key table, Enter's step) or stops there. They come after the
// field's gate, in the order declared (a declaration made again adds after), ahead of a handler
// the control had before; where the window's keys come first they act on what the window leaves.
TEST_F(FormsTest, ABoxsOwnKeyIsOneDeclarationThatSaysWhetherTheKeyGoesOnToTheWindow) {
    for (const bool primaLaFinestra : {false, true}) {
        SCOPED_TRACE(primaLaFinestra);
        frmProva f;
        QStringList visti;
        forms::Tasti tasti(f, nullptr, tabellaCheAnnota(visti, {2, 3, 5, 0}));
        f.setTastiera(&tasti);
        forms::Campi campi(f);
        if (primaLaFinestra)
            campi.primaLaFinestra(tasti, {});
        f.onKeyDown(f.txtCodice, [&](QKeyEvent* e) {
            if (e->key() != Qt::Key_Space && e->key() != Qt::Key_A)
                return false;
            visti << QStringLiteral("controllo");
            return true;
        });
        using T = forms::TastoCampo;
        campi.dichiara({.campo = f.txtCodice,
                        .tasti = [](int k) { return k != 3; },
                        .alTasto = {T::ferma(Qt::Key_Space, [&] { visti << QStringLiteral("spazio"); }),
                                    T::poi(T::Invio, [&] { visti << QStringLiteral("invio"); }),
                                    T::funzione([&](int k) {
                                        visti << QStringLiteral("codice F%1").arg(k);
                                        return k == 5;
                                    }),
                                    // A typed character of its own: the full stop as a comma.
                                    T::evento(T::Carattere,
                                              [&](QKeyEvent* e) {
                                                  if (e->text() != QLatin1String("."))
                                                      return false;
                                                  f.txtCodice->insert(QStringLiteral(","));
                                                  return true;
                                              }),
                                    T::nulla(Qt::Key_Z)}});
        // Declared again: one more key, after the others.
        campi.dichiara({.campo = f.txtCodice, .alTasto = {T::se(T::Carattere, [&] {
                                                  visti << QStringLiteral("carattere");
                                                  return f.txtCodice->text().size() >= 3;
                                              })}});
        f.Show();
        QApplication::setActiveWindow(&f);
        struct Caso {
            Qt::Key tasto;
            QStringList visti;
            QString testo;   // the code box afterwards
            QWidget* fuoco;  // the focus afterwards
        };
        const Caso casi[] = {
            {Qt::Key_Space, {"spazio"}, "", f.txtCodice},
            {Qt::Key_1, {"carattere"}, "1", f.txtCodice},
            {Qt::Key_Period, {}, "1,", f.txtCodice},
            {Qt::Key_Z, {}, "1,", f.txtCodice},
            {Qt::Key_A, {"carattere", "controllo"}, "1,", f.txtCodice},
            {Qt::Key_2, {"carattere"}, "1,2", f.txtCodice},
            {Qt::Key_4, {"carattere"}, "1,2", f.txtCodice}, // three characters at most
            {Qt::Key_F5, {"codice F5"}, "1,2", f.txtCodice},
            {Qt::Key_F2, {"codice F2", "tabella F2"}, "1,2", f.txtCodice},
            {Qt::Key_F3, {}, "1,2", f.txtCodice}, // the gate stops it first
            {Qt::Key_Escape, {"tabella Esc"}, "1,2", f.txtCodice},
            {Qt::Key_Return, {"invio"}, "1,2", f.txtDescrizione},
        };
        for (const Caso& c : casi) {
            f.txtCodice->setFocus();
            visti.clear();
            QTest::keyClick(f.txtCodice, c.tasto);
            const std::string tasto = QKeySequence(c.tasto).toString().toStdString();
            EXPECT_EQ(visti, c.visti) << tasto;
            EXPECT_EQ(f.txtCodice->text(), c.testo) << tasto;
            EXPECT_EQ(QApplication::focusWidget(), c.fuoco) << tasto;
        }
    }
}

// A handler the window sets on a control after its field's keys replaces them, as a handler
// replaces the one before: a key declared later is the field's only one again.
TEST_F(FormsTest, AHandlerSetAfterAFieldsKeysReplacesThem) {
    frmProva f;
    QStringList visti;
    forms::Campi campi(f);
    using T = forms::TastoCampo;
    campi.dichiara({.campo = f.txtCodice, .alTasto = {T::ferma(Qt::Key_Space, [&] { visti << QStringLiteral("spazio"); })}});
    f.onKeyDown(f.txtCodice, [&](QKeyEvent* e) {
        visti << QStringLiteral("finestra");
        return e->key() == Qt::Key_Space;
    });
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_Space);
    EXPECT_EQ(visti, QStringList{QStringLiteral("finestra")});
    campi.dichiara({.campo = f.txtCodice, .alTasto = {T::ferma(Qt::Key_X, [&] { visti << QStringLiteral("x"); })}});
    visti.clear();
    QTest::keyClick(f.txtCodice, Qt::Key_Space);
    QTest::keyClick(f.txtCodice, Qt::Key_X);
    EXPECT_EQ(visti, (QStringList{QStringLiteral("finestra"), QStringLiteral("x")}));
}

// A field declared for its keys only takes not the table's common reaction.
TEST_F(FormsTest, AFieldDeclaredForItsKeysOnlyTakesNotTheCommonReaction) {
    frmProva f;
    int comuni = 0, invii = 0;
    forms::Campi campi(f);
    campi.comune([&](QWidget*, bool) { ++comuni; });
    campi.segui(f.txtCodice);
    campi.dichiara({.campo = f.txtDescrizione,
                    .alTasto = {forms::TastoCampo::ferma(forms::TastoCampo::Invio, [&] { ++invii; })},
                    .soloTasti = true});
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtCodice->setFocus();
    const int primaDi = comuni;
    f.txtDescrizione->setFocus();
    QTest::keyClick(f.txtDescrizione, Qt::Key_Return);
    EXPECT_EQ(invii, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.txtDescrizione);
    EXPECT_EQ(comuni, primaDi + 1) << "only the code box left";
}

// A key beyond the bar's declared by its code: it acts where the window's gate lets it, not with
// Ctrl, and elsewhere (or undeclared) the box types it.
TEST_F(FormsTest, AKeyBeyondTheBarActsWhereTheGateLetsItAndIsTypedElsewhere) {
    frmProva f;
    int zoom = 0;
    forms::Tasti tasti(f, nullptr, {forms::Tasto::sempreAttivo(Qt::Key_Plus, [&] { ++zoom; })});
    f.setTastiera(&tasti, [&](int k, QWidget* w) { return k <= 11 || w != f.txtCodice; });
    f.Show();
    QApplication::setActiveWindow(&f);
    struct Caso {
        QLineEdit* campo;
        Qt::Key tasto;
        Qt::KeyboardModifiers modi;
        int zoom;
        const char* testo;
    };
    const Caso casi[] = {
        {f.txtDescrizione, Qt::Key_Plus, Qt::NoModifier, 1, ""},
        {f.txtDescrizione, Qt::Key_Plus, Qt::KeypadModifier, 2, ""},
        {f.txtDescrizione, Qt::Key_Plus, Qt::ControlModifier, 2, ""},
        {f.txtDescrizione, Qt::Key_Minus, Qt::NoModifier, 2, "-"},
        {f.txtCodice, Qt::Key_Plus, Qt::NoModifier, 2, "+"},
    };
    for (const Caso& c : casi) {
        c.campo->clear();
        c.campo->setFocus();
        QTest::keyClick(c.campo, c.tasto, c.modi);
        EXPECT_EQ(zoom, c.zoom) << c.campo->objectName().toStdString() << " " << int(c.modi);
        EXPECT_EQ(c.campo->text().toStdString(), c.testo);
    }
}

// The window's keys as one routine, where they come first: each key pressed runs it whatever its
// button shows; where the field entered last left Enter and F1..F11 to the fields, the routine
// sees only Esc and the key goes on to the window's dispatch.
TEST_F(FormsTest, TheWindowsKeysMayComeFirstAsOneRoutine) {
    frmProva f;
    QList<int> visti;
    forms::Campi campi(f);
    campi.primaLaFinestra([&](int k, bool) { visti << k; }, [](QWidget*) { return false; });
    campi.dichiara({.campo = f.txtCodice, .allaFinestra = true});
    campi.dichiara({.campo = f.txtDescrizione, .allaFinestra = false});
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtDescrizione->setFocus();
    f.txtCodice->setFocus();
    f.keyButton(0)->setEnabled(false);
    QTest::keyClick(f.txtCodice, Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(f.txtCodice, Qt::Key_Escape);
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtDescrizione) << "Enter the routine left moves on";
    QTest::keyClick(f.txtDescrizione, Qt::Key_F3);
    QTest::keyClick(f.txtDescrizione, Qt::Key_Escape);
    EXPECT_EQ(visti, (QList<int>{3, 0, 0}));
    EXPECT_EQ(f.clicks[3], 1) << "F3 left to the window's dispatch";
    EXPECT_EQ(f.clicks[0], 0);
}

// The window's keys switched off by the field entered last: while the gate says no for a key
// and the control it is pressed in, the key does nothing there, its button clicked still acts.
TEST_F(FormsTest, AKeyGateOfTheWindowStopsTheKeysItRefusesWhereTheyArePressed) {
    frmProva f;
    int salva = 0, esci = 0;
    forms::Tasti tasti(f, nullptr, {forms::Tasto::proprio(0, [&] { ++esci; }), forms::Tasto::proprio(4, [&] { ++salva; })});
    bool accesi = false;
    f.setTastiera(&tasti, [&](int k, QWidget* w) { return k == 0 || accesi || w == f.txtCodice; });
    f.Show();
    QApplication::setActiveWindow(&f);
    struct Caso {
        bool accesi;
        bool nelCodice;
        Qt::Key tasto;
        int salva, esci;
    };
    const Caso casi[] = {
        {false, false, Qt::Key_F4, 0, 0}, {false, true, Qt::Key_F4, 1, 0},
        {true, false, Qt::Key_F4, 2, 0},  {false, false, Qt::Key_Escape, 2, 1},
    };
    for (const Caso& c : casi) {
        accesi = c.accesi;
        QLineEdit* campo = c.nelCodice ? f.txtCodice : f.txtDescrizione;
        campo->setFocus();
        QTest::keyClick(campo, c.tasto);
        EXPECT_EQ(salva, c.salva) << c.accesi << c.nelCodice;
        EXPECT_EQ(esci, c.esci);
    }
    accesi = false;
    f.keyButton(4)->click();
    EXPECT_EQ(salva, 3) << "clicked, the button acts";
    EXPECT_EQ(f.clicks[4], 1);
    QTest::keyClick(f.txtDescrizione, Qt::Key_F4);
    EXPECT_EQ(f.clicks[4], 1) << "refused, the key clicks nothing either";
}

// A key whose press differs from its button's click: pressed it runs its own action whatever the
// button shows, clicked the button's. The window's Enter reaction comes after the field's own and
// in place of the move to the next field; a field without a reaction of its own gets it too.
TEST_F(FormsTest, AKeyPressedMayActOtherwiseThanItsButtonAndTheWindowMaySayWhatEnterDoes) {
    frmProva f;
    int bottone = 0, premuto = 0, invii = 0, propri = 0;
    forms::Tasti tasti(f, nullptr, {forms::Tasto::tastieraPropria(4, [&] { ++bottone; }, [&] { ++premuto; })});
    f.setTastiera(&tasti);
    QWidget* ultimo = nullptr;
    f.setInvio([&](QWidget* target) {
        ultimo = target;
        ++invii;
        return true;
    });
    forms::Campi campi(f);
    forms::Campo codice{f.txtCodice, {}, {}};
    codice.invio = [&] { ++propri; };
    campi.dichiara(codice);
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtDescrizione->setFocus();
    struct Caso {
        bool acceso;
        bool clic;
        int bottone, premuto;
    };
    const Caso casi[] = {{true, false, 0, 1}, {false, false, 0, 2}, {true, true, 1, 2}, {false, true, 1, 2}};
    for (const Caso& c : casi) {
        f.keyButton(4)->setEnabled(c.acceso);
        if (c.clic)
            f.keyButton(4)->click();
        else
            QTest::keyClick(f.txtDescrizione, Qt::Key_F4);
        EXPECT_EQ(bottone, c.bottone);
        EXPECT_EQ(premuto, c.premuto);
    }
    QTest::keyClick(f.txtDescrizione, Qt::Key_Return);
    EXPECT_EQ(invii, 1);
    EXPECT_EQ(ultimo, f.txtDescrizione);
    EXPECT_EQ(QApplication::focusWidget(), f.txtDescrizione) << "no move of its own";
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(propri, 1);
    EXPECT_EQ(invii, 1) << "the field's own Enter first";
}

// Where the window's keys come first: Esc from every field (then the field's own Esc step);
// Enter and F1..F11, whatever the modifiers, while the field entered last (or a step) gave them
// to the window, and by the field's own handler otherwise; a field entered without a say keeps
// the keys where they were; a key the field gates does nothing there.
TEST_F(FormsTest, TheWindowsKeysComeFirstWhereTheFieldEnteredLastGaveThemToIt) {
    frmProva f;
    int tabella = 0, esc = 0, propri = 0, invii = 0, escCampo = 0;
    forms::Tasti tasti(f, nullptr, {forms::Tasto::proprio(2, [&] { ++tabella; }), forms::Tasto::proprio(0, [&] { ++esc; })});
    forms::Campi campi(f);
    campi.primaLaFinestra(tasti, [&](QWidget*) {
        ++invii;
        return true;
    });
    campi.dichiara({.campo = f.txtCodice, .allaFinestra = true, .esc = [&] { ++escCampo; }});
    campi.dichiara({.campo = f.txtDescrizione, .allaFinestra = false});
    campi.dichiara({.campo = f.txtPrezzo, .tasti = [](int k) { return k != 2; }});
    campi.segui(f.txtNote);
    f.onKeyDown(f.txtDescrizione, [&](QKeyEvent* e) {
        if (e->key() != Qt::Key_F2 && e->key() != Qt::Key_Return)
            return false;
        ++propri;
        return true;
    });
    f.Show();
    QApplication::setActiveWindow(&f);
    struct Passo {
        QWidget* campo;
        Qt::Key tasto;
        Qt::KeyboardModifiers modi;
        bool allaFinestra; // a step gives the keys to the window after the field is entered
        int tabella, esc, propri, invii, escCampo;
    };
    const Passo passi[] = {
        {f.txtCodice, Qt::Key_F2, Qt::NoModifier, false, 1, 0, 0, 0, 0},
        {f.txtCodice, Qt::Key_Return, Qt::NoModifier, false, 1, 0, 0, 1, 0},
        {f.txtCodice, Qt::Key_Escape, Qt::NoModifier, false, 1, 1, 0, 1, 1},
        {f.txtCodice, Qt::Key_F2, Qt::ControlModifier, false, 2, 1, 0, 1, 1},
        {f.txtNote, Qt::Key_F2, Qt::NoModifier, false, 3, 1, 0, 1, 1},
        {f.txtNote, Qt::Key_Return, Qt::NoModifier, false, 3, 1, 0, 2, 1},
        {f.txtDescrizione, Qt::Key_F2, Qt::NoModifier, false, 3, 1, 1, 2, 1},
        {f.txtDescrizione, Qt::Key_Return, Qt::NoModifier, false, 3, 1, 2, 2, 1},
        {f.txtDescrizione, Qt::Key_Escape, Qt::NoModifier, false, 3, 2, 2, 2, 1},
        {f.txtNote, Qt::Key_Return, Qt::NoModifier, false, 3, 2, 2, 2, 1},
        {f.txtPrezzo, Qt::Key_F2, Qt::NoModifier, false, 3, 2, 2, 2, 1},
        {f.txtPrezzo, Qt::Key_F2, Qt::NoModifier, true, 3, 2, 2, 2, 1},
        {f.txtDescrizione, Qt::Key_F2, Qt::NoModifier, true, 4, 2, 2, 2, 1},
    };
    f.txtDescrizione->setFocus(); // the focus the window opened with is no field entered
    int n = 0;
    for (const Passo& p : passi) {
        ++n;
        p.campo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), p.campo) << "step " << n;
        if (p.allaFinestra)
            campi.tastiAllaFinestra(true);
        QTest::keyClick(p.campo, p.tasto, p.modi);
        EXPECT_EQ(tabella, p.tabella) << "step " << n;
        EXPECT_EQ(esc, p.esc) << "step " << n;
        EXPECT_EQ(propri, p.propri) << "step " << n;
        EXPECT_EQ(invii, p.invii) << "step " << n;
        EXPECT_EQ(escCampo, p.escCampo) << "step " << n;
    }
    // A field that keeps its keys: Enter is its own there, while the window's keys stay first.
    campi.dichiara({.campo = f.txtNote, .tastiPropri = true});
    f.txtNote->setFocus();
    f.txtNote->clear();
    campi.tastiAllaFinestra(true);
    QTest::keyClick(f.txtNote, Qt::Key_Return);
    EXPECT_EQ(invii, 2);
    EXPECT_EQ(f.txtNote->toPlainText(), QStringLiteral("\n"));
}

// A phase laid over the key table: while it lasts, F1..F11 pressed in any field (one with its own
// handler, one gating the keys, a button) go to the phase's table whatever the bar shows, a key
// it does not declare does nothing, Esc and keys held with Ctrl go on as before; its buttons
// clicked stay the window's table's. An Esc pressed only (its button the window's own) acts
// whatever its button shows.
TEST_F(FormsTest, APhaseOfTheWindowTakesItsFunctionKeysAheadOfEveryFieldWhileItLasts) {
    frmProva f;
    int tabella = 0, fase = 0, esc = 0, propri = 0;
    bool inFase = false;
    forms::Tasti tasti(f, nullptr, {forms::Tasto::proprio(2, [&] { ++tabella; }), forms::Tasto::soloPremuto(0, [&] { ++esc; })});
    forms::Tasti tastiFase(f, nullptr, {forms::Tasto::soloPremuto(2, [&] { ++fase; })});
    forms::Campi campi(f);
    campi.primaLaFinestra(tasti, {});
    campi.faseConTasti([&] { return inFase ? &tastiFase : nullptr; });
    campi.dichiara({.campo = f.txtPrezzo, .tasti = [](int k) { return k != 2; }});
    f.onKeyDown(f.txtDescrizione, [&](QKeyEvent* e) {
        if (e->key() < Qt::Key_F1 || e->key() > Qt::Key_F11)
            return false;
        ++propri;
        return true;
    });
    f.Show();
    QApplication::setActiveWindow(&f);
    struct Passo {
        bool inFase;
        bool f2acceso; // the F2 button enabled
        QWidget* campo;
        Qt::Key tasto;
        Qt::KeyboardModifiers modi;
        int tabella, fase, esc, propri, clickF3;
    };
    QWidget* bottone = f.keyButton(5);
    bottone->setFocusPolicy(Qt::StrongFocus);
    const Passo passi[] = {
        {false, true, f.txtCodice, Qt::Key_F2, Qt::NoModifier, 1, 0, 0, 0, 0},
        {false, true, f.txtDescrizione, Qt::Key_F2, Qt::NoModifier, 1, 0, 0, 1, 0},
        {false, true, f.txtPrezzo, Qt::Key_F2, Qt::NoModifier, 1, 0, 0, 1, 0},
        {true, false, f.txtCodice, Qt::Key_F2, Qt::NoModifier, 1, 1, 0, 1, 0},
        {true, false, f.txtDescrizione, Qt::Key_F2, Qt::NoModifier, 1, 2, 0, 1, 0},
        {true, false, f.txtPrezzo, Qt::Key_F2, Qt::NoModifier, 1, 3, 0, 1, 0},
        {true, false, bottone, Qt::Key_F2, Qt::NoModifier, 1, 4, 0, 1, 0},
        {true, true, f.txtCodice, Qt::Key_F3, Qt::NoModifier, 1, 4, 0, 1, 0},
        {true, true, f.txtDescrizione, Qt::Key_F2, Qt::ControlModifier, 1, 4, 0, 2, 0},
        {true, true, f.txtCodice, Qt::Key_Escape, Qt::NoModifier, 1, 4, 1, 2, 0},
        {false, true, f.txtCodice, Qt::Key_F3, Qt::NoModifier, 1, 4, 1, 2, 1},
    };
    f.keyButton(0)->setEnabled(false); // an Esc pressed only acts whatever its button shows
    int n = 0;
    for (const Passo& p : passi) {
        ++n;
        inFase = p.inFase;
        f.keyButton(2)->setEnabled(p.f2acceso);
        p.campo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), p.campo) << "step " << n;
        QTest::keyClick(p.campo, p.tasto, p.modi);
        EXPECT_EQ(tabella, p.tabella) << "step " << n;
        EXPECT_EQ(fase, p.fase) << "step " << n;
        EXPECT_EQ(esc, p.esc) << "step " << n;
        EXPECT_EQ(propri, p.propri) << "step " << n;
        EXPECT_EQ(f.clicks[3], p.clickF3) << "step " << n;
    }
    f.keyButton(2)->setEnabled(true);
    inFase = true;
    f.keyButton(2)->click();
    f.keyButton(0)->setEnabled(true);
    f.keyButton(0)->click();
    EXPECT_EQ(tabella, 2) << "the window's table answers the button";
    EXPECT_EQ(fase, 4);
    EXPECT_EQ(esc, 1) << "an Esc pressed only: its button is the window's own";
}

// A box's colour says what it takes, whatever moved the keyboard: the box with it, taking typing,
// shows the input colour; the others that take typing the fields' colour; one that takes none its
// own colour, given by its window, or the fixed fields' colour. A focus change whose events a
// filter swallowed, a box made read-only or grey and open again, another window taking the
// keyboard: the colours follow; a list's edit line takes its list's.
TEST_F(FormsTest, ABoxsColourSaysWhatItTakesWhateverMovedTheKeyboard) {
    frmProva f;
    auto* lista = new QComboBox(&f);
    lista->setEditable(true);
    f.layout()->addWidget(lista);
    QPalette aParte = lista->lineEdit()->palette(); // a window coloured the edit line apart
    aParte.setColor(QPalette::Base, Qt::red);
    lista->lineEdit()->setPalette(aParte);
    const ColoriDelContesto restano;
    const qint32 fisse = ctx().COLOREvocifisse;
    ctx().COLOREinput = 0x00FFFF; // yellow (&HBBGGRR)
    ctx().COLOREvoci = 0xFFFFFF;
    ctx().COLOREvocifisse = 0xC0FFC0;
    const QColor giallo(255, 255, 0), bianco(255, 255, 255), verde(0xC0, 0xFF, 0xC0), rosso(255, 0, 0);
    const auto colore = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); };
    f.txtPrezzo->setReadOnly(true);
    forms::colori::colora(f.txtPrezzo, 0x0000FF); // the window's red for its total
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtCodice->setFocus();
    EXPECT_EQ(colore(f.txtCodice), giallo);
    EXPECT_EQ(colore(f.txtDescrizione), bianco);
    EXPECT_EQ(colore(f.txtPrezzo), rosso) << "read-only: its own colour";
    EXPECT_EQ(f.txtPrezzo->property("BackColor").toInt(), 0x0000FF);
    // A filter swallows the focus events of the move: the colours follow all the same.
    struct Inghiotte : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut; }
    } inghiotte;
    f.txtCodice->installEventFilter(&inghiotte);
    f.txtDescrizione->installEventFilter(&inghiotte);
    f.txtDescrizione->setFocus();
    EXPECT_EQ(colore(f.txtCodice), bianco);
    EXPECT_EQ(colore(f.txtDescrizione), giallo);
    f.txtCodice->removeEventFilter(&inghiotte);
    f.txtDescrizione->removeEventFilter(&inghiotte);
    // The window's own colour on a box that takes typing: the box shows what it takes.
    forms::colori::colora(f.txtCodice, 0x0000FF);
    EXPECT_EQ(colore(f.txtCodice), bianco);
    f.txtCodice->setReadOnly(true);
    EXPECT_EQ(colore(f.txtCodice), rosso);
    forms::colori::colora(f.txtCodice, ctx().COLOREvoci); // the window says: a box like the others
    EXPECT_EQ(colore(f.txtCodice), verde);
    f.txtCodice->setReadOnly(false);
    EXPECT_EQ(colore(f.txtCodice), bianco);
    f.txtDescrizione->setEnabled(false);
    EXPECT_EQ(colore(f.txtDescrizione), verde) << "grey: it takes nothing";
    f.txtDescrizione->setEnabled(true);
    EXPECT_EQ(colore(f.txtDescrizione), bianco);
    lista->setFocus();
    EXPECT_EQ(colore(lista), giallo);
    EXPECT_EQ(lista->lineEdit()->palette().color(QPalette::Base), giallo) << "the edit line with its list";
    // Another window takes the keyboard: no box of this one shows the input colour.
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    altra.setFocus();
    EXPECT_EQ(colore(lista), bianco);
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(colore(lista), giallo);
    ctx().COLOREvocifisse = fisse;
}

// A window's steps as states of its key table: a step sets the keys it names (enabled, caption,
// or the caption emptied) and leaves every other key as the step before left it.
TEST_F(FormsTest, AStepOfTheKeyTableSetsOnlyTheKeysItNames) {
    Form f(QStringLiteral("frmPassi"));
    auto* lay = new QVBoxLayout(&f);
    lay->addWidget(f.keyBar());
    enum { Ricerca, Righe, Incasso, Passi };
    int stato = Ricerca;
    forms::Tasti tasti(f, [&] { return stato; },
                       {
                           forms::Tasto::perStati(2, [] {}, Passi,
                                                  {{Ricerca, false, QStringLiteral("F&2")},
                                                   {Righe, true, QStringLiteral("F&2 Descrizione")},
                                                   {Incasso, true, QStringLiteral("F&2 Ricalcola")}}),
                           forms::Tasto::perStati(3, [] {}, Passi,
                                                  {{Ricerca, false, QStringLiteral("F&3")},
                                                   {Righe, true, QStringLiteral("F&3 Autore")},
                                                   {Incasso, std::nullopt, forms::Tasto::vuota()}}),
                           forms::Tasto::perStati(5, [] {}, Passi, {{Righe, false}}),
                       });
    tasti.aggiorna();
    EXPECT_FALSE(f.keyButton(3)->isEnabled());
    EXPECT_TRUE(f.keyButton(5)->isEnabled()) << "not named by the search";
    stato = Righe;
    tasti.aggiorna();
    EXPECT_EQ(f.keyButton(3)->text(), QStringLiteral("F&3 Autore"));
    EXPECT_FALSE(f.keyButton(5)->isEnabled());
    stato = Incasso;
    tasti.aggiorna();
    EXPECT_EQ(f.keyButton(2)->text(), QStringLiteral("F&2 Ricalcola"));
    EXPECT_TRUE(f.keyButton(3)->text().isEmpty());
    EXPECT_TRUE(f.keyButton(3)->isEnabled()) << "left as the rows had it";
    EXPECT_FALSE(f.keyButton(5)->isEnabled()) << "left as the rows had it";
}

// A key table's bar holds still: each key takes from the start the room of the longest caption
// it shows in any state, so that a state changing captions moves and resizes no key, on a bar
// with room to share and on one too narrow for them; and no caption is cut.
TEST_F(FormsTest, AKeyTableBarMovesNoKeyWhenItsCaptionsChange) {
    for (const int larghezza : {1360, 600}) {
        SCOPED_TRACE(larghezza);
        Form f(QStringLiteral("frmFerma"));
        auto* lay = new QVBoxLayout(&f);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(f.keyBar());
        enum { Ricerca, Righe, Incasso, Passi };
        int stato = Ricerca;
        const auto q = [](const char* c) { return QString::fromUtf8(c); };
        forms::Tasti tasti(f, [&] { return stato; },
                           {
                               forms::Tasto::perStati(2, [] {}, Passi,
                                                      {{Ricerca, false, q("F&2")},
                                                       {Righe, true, q("F&2 Descrizione dell'articolo e del suo autore")},
                                                       {Incasso, true, q("F&2 Ricalcola")}}),
                               forms::Tasto::perStati(5, [] {}, Passi,
                                                      {{Ricerca, true, q("F&5")},
                                                       {Incasso, true, q("F&5 Riepilogo contabile scheda")}}),
                               forms::Tasto::perStati(11, [] {}, Passi,
                                                      {{Ricerca, true, q("&F11 Nuova vendita")},
                                                       {Righe, true, q("&F11 Chiusura vendita / Incasso")},
                                                       {Incasso, std::nullopt, forms::Tasto::vuota()}}),
                           });
        tasti.aggiorna();
        f.resize(larghezza, 60);
        f.show();
        QApplication::processEvents();
        const auto posti = [&] {
            std::vector<QRect> r;
            for (int k = 0; k <= 11; ++k)
                r.push_back(f.keyButton(k)->geometry());
            return r;
        };
        const std::vector<QRect> prima = posti();
        for (const int s : {Righe, Incasso, Ricerca}) {
            stato = s;
            tasti.aggiorna();
            QApplication::processEvents();
            EXPECT_EQ(posti(), prima) << "state " << s;
            for (int k = 0; k <= 11; ++k) {
                QPushButton* b = f.keyButton(k);
                EXPECT_GE(b->width(), b->sizeHint().width()) << "cut: " << b->text().toStdString();
            }
        }
    }
}

// Fields' reactions declared as data: a move from field to field leaves one and enters the
// other; another window taking the focus for a while does neither; a field given the focus
// while the window was away is entered when it comes back; undeclared reactions fall to the
// common one, and a silenced table runs nothing.
TEST_F(FormsTest, AFieldTableRunsEachFieldsEnterAndLeaveByTheFocusRule) {
    frmProva f;
    QStringList visti;
    forms::Campi campi(f, {
                              {f.txtCodice, [&] { visti << QStringLiteral("entra codice"); },
                               [&] { visti << QStringLiteral("lascia codice"); }},
                              {f.txtDescrizione, [&] { visti << QStringLiteral("entra descrizione"); }},
                          });
    campi.segui(f.txtPrezzo);
    campi.comune([&](QWidget* w, bool entra) {
        visti << (entra ? QStringLiteral("comune entra ") : QStringLiteral("comune lascia ")) + w->objectName();
    });
    auto vede = [&](const QStringList& attesi) {
        EXPECT_EQ(visti.join(QLatin1Char('|')).toStdString(), attesi.join(QLatin1Char('|')).toStdString());
        visti.clear();
    };
    f.Show();
    QApplication::setActiveWindow(&f);
    f.txtNote->setFocus();
    visti.clear();
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_Return); // Enter moves on: a real move
    f.txtPrezzo->setFocus();
    vede({QStringLiteral("entra codice"), QStringLiteral("lascia codice"), QStringLiteral("entra descrizione"),
          QStringLiteral("comune lascia txtDescrizione"), QStringLiteral("comune entra txtPrezzo")});

    // Away and back to the same field: nothing.
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    QApplication::setActiveWindow(&f);
    vede({});

    // The window's code puts the focus on the code while another window is active (a message
    // box): the code is entered, and the price left, when the window is active again.
    QApplication::setActiveWindow(&altra);
    f.txtCodice->setFocus();
    vede({});
    QApplication::setActiveWindow(&f);
    vede({QStringLiteral("comune lascia txtPrezzo"), QStringLiteral("entra codice")});

    // Disabled for a search behind a message box, the window's field is left; given the focus
    // again while the box is open, it is entered when the window comes back.
    f.setEnabled(false);
    vede({QStringLiteral("lascia codice")});
    QApplication::setActiveWindow(&altra);
    f.setEnabled(true);
    f.txtCodice->setFocus();
    vede({});
    QApplication::setActiveWindow(&f);
    vede({QStringLiteral("entra codice")});

    // A reaction of its own added later keeps the earlier one of the other event; silenced,
    // no field reacts.
    campi.dichiara({f.txtCodice, {}, [&] { visti << QStringLiteral("lascia codice (nuovo)"); }});
    f.txtDescrizione->setFocus();
    bool muto = true;
    campi.sospendi([&] { return muto; });
    f.txtCodice->setFocus();
    muto = false;
    vede({QStringLiteral("lascia codice (nuovo)"), QStringLiteral("entra descrizione")});
    EXPECT_TRUE(campi.dichiarato(f.txtPrezzo));
    EXPECT_FALSE(campi.dichiarato(f.txtNote));
}

// A table that enters the field a window opens on: the focus that comes with the window shown
// enters it, at every showing; once a field was entered, coming back from another window enters
// nothing, as in any table; a table without it enters no field as the window opens.
TEST_F(FormsTest, AFieldTableMayEnterTheFieldTheWindowOpensOn) {
    frmProva f;
    frmProva g(QStringLiteral("frmProva2"));
    QStringList visti;
    forms::Campi campi(f, {{f.txtCodice, [&] { visti << QStringLiteral("entra codice"); },
                            [&] { visti << QStringLiteral("lascia codice"); }},
                           {f.txtPrezzo, [&] { visti << QStringLiteral("entra prezzo"); }}});
    campi.entraAllApertura();
    forms::Campi senza(g, {{g.txtCodice, [&] { visti << QStringLiteral("entra codice (senza)"); }}});
    auto vede = [&](const QStringList& attesi) {
        EXPECT_EQ(visti.join(QLatin1Char('|')).toStdString(), attesi.join(QLatin1Char('|')).toStdString());
        visti.clear();
    };
    QWidget altra;
    altra.show();
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        QApplication::setActiveWindow(&altra);
        f.txtCodice->setFocus();
        f.Show();
        QApplication::setActiveWindow(&f);
        vede({QStringLiteral("entra codice")});
        QApplication::setActiveWindow(&altra);
        QApplication::setActiveWindow(&f);
        vede({});
        f.Hide();
        vede({});
    }
    // Shown again on another field, that one is entered (and the one entered last is left first,
    // by the Form's rule).
    QApplication::setActiveWindow(&altra);
    f.txtPrezzo->setFocus();
    f.Show();
    QApplication::setActiveWindow(&f);
    vede({QStringLiteral("lascia codice"), QStringLiteral("entra prezzo")});
    f.Hide();

    g.txtCodice->setFocus();
    g.Show();
    QApplication::setActiveWindow(&g);
    vede({});
}

TEST_F(FormsTest, KeyBarNamesAndCaptionsShowTheKey) {
    frmProva f;
    f.keyBar()->setCaption(2, QStringLiteral("&Nuovo"));
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("CMDF2"))->text(), QStringLiteral("F2 &Nuovo"));
    // The key's name carries its access key, as the bar's captions are designed: "F1&0", "&F11".
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("CMDESC"))->text(), QStringLiteral("&Esc Azione"));
    EXPECT_EQ(f.keyButton(1)->text(), QStringLiteral("F&1 Azione"));
    EXPECT_EQ(f.keyButton(10)->text(), QStringLiteral("F1&0 Azione"));
    EXPECT_EQ(f.keyButton(11)->text(), QStringLiteral("&F11 Azione"));
    EXPECT_EQ(f.keyButton(11)->objectName(), QStringLiteral("CMDF11"));
}

TEST_F(FormsTest, KeysOfAWindowWithoutBarReachItsOwnNamedButtons) {
    Form f(QStringLiteral("frmSenzaBarra"));
    auto* lay = new QVBoxLayout(&f);
    auto* edit = new QLineEdit(&f);
    auto* cmdF4 = new QPushButton(QStringLiteral("F4 Salva"), &f);
    cmdF4->setObjectName(QStringLiteral("CMDF4"));
    lay->addWidget(edit);
    lay->addWidget(cmdF4);
    int saved = 0;
    QObject::connect(cmdF4, &QPushButton::clicked, [&] { ++saved; });
    f.Show();
    QTest::keyClick(edit, Qt::Key_F4);
    QTest::keyClick(edit, Qt::Key_F3); // no button: nothing
    EXPECT_EQ(saved, 1);
}

TEST_F(FormsTest, WindowPreviewSeesKeysFirstAndMaySwallowThem) {
    frmProva f;
    f.Show();
    QStringList seen;
    f.preview = [&](QKeyEvent* e, QWidget* target) {
        seen << target->objectName();
        return e->key() == Qt::Key_F2 || e->key() == Qt::Key_X; // swallowed
    };
    QTest::keyClick(f.txtCodice, Qt::Key_F2);
    QTest::keyClick(f.txtCodice, Qt::Key_X);
    QTest::keyClick(f.txtCodice, Qt::Key_A);
    QTest::keyClick(f.txtCodice, Qt::Key_F3);
    f.keyBar()->button(7)->setEnabled(false);
    QTest::keyClick(f.txtCodice, Qt::Key_F7);
    EXPECT_EQ(f.clicks[2], 0);
    EXPECT_EQ(f.clicks[3], 1);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("a"));
    // Once per key, although the field ignores an unused F7 and it travels up to the window.
    EXPECT_EQ(seen, QStringList(5, QStringLiteral("txtCodice")));
}

TEST_F(FormsTest, ControlHandlerRunsAfterPreviewAndBeforeDefault) {
    frmProva f;
    f.Show();
    QStringList order;
    f.preview = [&](QKeyEvent*, QWidget*) {
        order << "form";
        return false;
    };
    f.onKeyDown(f.txtCodice, [&](QKeyEvent* e) {
        order << "control";
        return e->key() == Qt::Key_Return; // the code field deals with Enter itself
    });
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(order, (QStringList{"form", "control"}));
    EXPECT_EQ(f.focusWidget(), f.txtCodice);
    QTest::keyClick(f.txtCodice, Qt::Key_F6);
    EXPECT_EQ(f.clicks[6], 1);
    // Another field has no handler of its own.
    order.clear();
    QTest::keyClick(f.txtDescrizione, Qt::Key_Return);
    EXPECT_EQ(order, QStringList{"form"});
}

TEST_F(FormsTest, DispatchCanBeTurnedOff) {
    frmProva f;
    f.Show();
    f.setKeyDispatch(false);
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_F1);
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(f.clicks[1], 0);
    EXPECT_EQ(f.focusWidget(), f.txtCodice);
}

TEST_F(FormsTest, CtrlOrAltWithAFunctionKeyIsNotTheKey) {
    frmProva f;
    f.Show();
    QTest::keyClick(f.txtCodice, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(f.txtCodice, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(f.clicks[4], 0);
}

// Alt and a letter or digit that no access key takes (a grey key's, say) types nothing into the
// box; without Alt it is typed.
TEST_F(FormsTest, AltWithALetterNoAccessKeyTakesTypesNothing) {
    frmProva f;
    f.Show();
    f.txtCodice->setFocus();
    f.txtCodice->clear();
    QTest::keyClick(f.txtCodice, Qt::Key_4, Qt::AltModifier);
    QTest::keyClick(f.txtCodice, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(f.txtCodice->text(), QString());
    QTest::keyClick(f.txtCodice, Qt::Key_4);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("4"));
}

// --- Enter -----------------------------------------------------------------------------------

TEST_F(FormsTest, EnterMovesToTheNextFieldSkippingDisabledAndHidden) {
    frmProva f;
    f.Show();
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtDescrizione);

    f.txtPrezzo->setEnabled(false);
    QTest::keyClick(f.txtDescrizione, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.focusWidget(), f.txtNote);

    f.txtPrezzo->setEnabled(true);
    f.txtDescrizione->hide();
    f.txtCodice->setFocus();
    QTest::keyClick(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtPrezzo);
    EXPECT_EQ(f.txtPrezzo->text(), QString()); // the key itself went nowhere

    // From the last field back to the first: the key bar is not a stop.
    f.txtNote->hide();
    QTest::keyClick(f.txtPrezzo, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtCodice);
}

TEST_F(FormsTest, EnterCrossesComboAndSpinBoxes) {
    Form f(QStringLiteral("frmCombo"));
    auto* lay = new QVBoxLayout(&f);
    auto* txtCodice = new QLineEdit(&f);
    auto* cboIva = new QComboBox(&f);
    cboIva->setEditable(true);
    cboIva->addItems({QStringLiteral("IVA 22% --(22)"), QStringLiteral("IVA 4% --(4)")});
    auto* cboDeposito = new QComboBox(&f);
    cboDeposito->addItem(QStringLiteral("Magazzino --(01)"));
    auto* spnCopie = new QSpinBox(&f);
    auto* txtNote = new QLineEdit(&f);
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodice, cboIva, cboDeposito, spnCopie, txtNote})
        lay->addWidget(w);
    f.Show();
    txtCodice->setFocus();
    const QList<QWidget*> order{cboIva, cboDeposito, spnCopie, txtNote, txtCodice};
    for (QWidget* expected : order) {
        QWidget* from = f.focusWidget();
        ASSERT_NE(from, nullptr);
        QTest::keyClick(from, Qt::Key_Return);
        QWidget* now = f.focusWidget();
        EXPECT_TRUE(now == expected || expected->isAncestorOf(now))
            << "from " << from->metaObject()->className() << " to " << (now ? now->metaObject()->className() : "nothing");
    }
    EXPECT_EQ(cboIva->currentIndex(), 0); // Enter moved on without adding an entry
    EXPECT_EQ(cboIva->count(), 2);
}

TEST_F(FormsTest, EnterKeepsItsMeaningInMultiLineTextAndOnButtons) {
    frmProva f;
    f.Show();
    f.txtNote->setFocus();
    QTest::keyClicks(f.txtNote, QStringLiteral("riga"));
    QTest::keyClick(f.txtNote, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtNote);
    EXPECT_EQ(f.txtNote->toPlainText(), QStringLiteral("riga\n"));

    f.keyBar()->button(9)->setFocus();
    QTest::keyClick(f.keyBar()->button(9), Qt::Key_Return);
    EXPECT_EQ(f.clicks[9], 1);
    f.keyBar()->button(9)->setEnabled(false);
    QTest::keyClick(f.keyBar()->button(9), Qt::Key_Return);
    EXPECT_EQ(f.clicks[9], 1);
}

// --- lifecycle -------------------------------------------------------------------------------

TEST_F(FormsTest, LoadRunsOnceAndShowActivatesOnce) {
    frmProva f;
    f.Load();
    f.Load();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.activations, 0);
    f.Show();
    f.Show();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.activations, 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(forms::activeForm(), &f);

    frmProva other(QStringLiteral("frmAltro"));
    other.Show();
    EXPECT_EQ(forms::activeForm(), &other);
    f.Show(); // back to the front
    EXPECT_EQ(f.activations, 2);
}

TEST_F(FormsTest, QueryUnloadMayRefuseAndTheWindowStays) {
    frmProva f;
    f.Show();
    f.refuseUnload = true;
    EXPECT_FALSE(f.Unload());
    EXPECT_EQ(f.queryMode, UnloadMode::FormCode);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.unloads, 0);

    // The window's close box goes the same way.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.unloads, 0);

    f.refuseUnload = false;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.unloads, 1);
    EXPECT_TRUE(f.Unload()); // already unloaded: nothing runs again
    EXPECT_EQ(f.unloads, 1);
}

TEST_F(FormsTest, EscOnTheExitButtonUnloadsTheWindow) {
    frmProva f;
    QObject::connect(f.keyBar()->button(0), &QPushButton::clicked, &f, [&] { f.Unload(); });
    f.Show();
    QTest::keyClick(f.txtCodice, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FormsTest, SingleInstanceKeepsItsMembersAcrossUnloadAndReloads) {
    forms::registerForm(QStringLiteral("frmProva"), [] { return new frmProva; });
    auto* f = forms::instance<frmProva>(QStringLiteral("FRMPROVA"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(forms::existing(QStringLiteral("frmProva")), f);
    EXPECT_EQ(forms::instance(QStringLiteral("frmProva")), f);
    EXPECT_EQ(forms::instance(QStringLiteral("frmNessuno")), nullptr);
    EXPECT_FALSE(forms::openForms().contains(f));

    f->member = QStringLiteral("EL-MA");
    f->Show();
    EXPECT_TRUE(forms::openForms().contains(f));
    f->Unload();
    EXPECT_FALSE(forms::openForms().contains(f));
    EXPECT_EQ(forms::instance<frmProva>(QStringLiteral("frmProva")), f);
    EXPECT_EQ(f->member, QStringLiteral("EL-MA"));
    f->Show();
    EXPECT_EQ(f->loads, 2);

    QPointer<Form> old(f);
    forms::destroyInstances();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(forms::existing(QStringLiteral("frmProva")), nullptr);
    auto* fresh = forms::instance<frmProva>(QStringLiteral("frmProva"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->member.isEmpty());
}

TEST_F(FormsTest, DocumentWindowIsDeletedWhenItUnloads) {
    QPointer<frmProva> doc = new frmProva(QStringLiteral("frmVendite"));
    doc->setDeleteOnUnload(true);
    doc->Show();
    doc->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doc.isNull());
}

TEST_F(FormsTest, DocumentCounterRefusesAFifthAndNumbersByCount) {
    forms::DocumentCounter vendite;
    EXPECT_EQ(vendite.limit(), 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(vendite.acquire(), n);
    EXPECT_EQ(vendite.acquire(), 0);
    EXPECT_EQ(vendite.openCount(), 4); // a refusal changes nothing
    vendite.release();
    EXPECT_EQ(vendite.acquire(), 4);  // the number is the count, not a free slot
    for (int n = 0; n < 6; ++n)
        vendite.release();
    EXPECT_EQ(vendite.openCount(), 0);
    EXPECT_EQ(vendite.acquire(), 1);

    forms::DocumentCounter saggi;     // counted apart from the sales windows
    EXPECT_EQ(saggi.acquire(), 1);
    EXPECT_EQ(vendite.openCount(), 1);
}

// --- modal windows ---------------------------------------------------------------------------

TEST_F(FormsTest, ModalWindowIsAnsweredByTheTestHandler) {
    frmProva caller(QStringLiteral("frmChiamante"));
    caller.Show();
    caller.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caller)); // as a person finds it before the picker opens
    ASSERT_EQ(caller.activations, 1);

    frmProva picker(QStringLiteral("frmHelpanag"));
    dlg->onModal<frmProva>(QStringLiteral("frmHelpanag"), [&](frmProva& f) {
        EXPECT_EQ(f.loads, 1);
        EXPECT_EQ(f.activations, 1);
        EXPECT_TRUE(f.isModal());
        EXPECT_EQ(forms::activeForm(), &f);
        // The user types a code and confirms with F2, which hides the window.
        QObject::connect(f.keyBar()->button(2), &QPushButton::clicked, &f, [&f] {
            f.member = f.txtCodice->text();
            f.endModal();
        });
        QTest::keyClicks(f.txtCodice, QStringLiteral("CL-GE"));
        QTest::keyClick(f.txtCodice, Qt::Key_F2);
    });
    picker.Show(true);

    EXPECT_EQ(picker.member, QStringLiteral("CL-GE"));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(picker.isModal());
    EXPECT_EQ(caller.activations, 2); // the caller comes back to the front
    ASSERT_EQ(dlg->calls().size(), 1u);
    EXPECT_EQ(dlg->calls()[0].kind, velmo::testing::DialogKind::Modal);
    EXPECT_EQ(dlg->calls()[0].text, QStringLiteral("frmHelpanag"));
}

TEST_F(FormsTest, UnscriptedOrUnclosedModalWindowFailsTheTest) {
    frmProva picker(QStringLiteral("frmHelpanag"));
    EXPECT_NONFATAL_FAILURE(picker.Show(true), "unexpected modal window frmHelpanag");
    EXPECT_FALSE(picker.isVisible());

    dlg->onModal(QStringLiteral("frmHelpanag"), [](Form&) {});
    EXPECT_NONFATAL_FAILURE(picker.Show(true), "left the modal window frmHelpanag open");
    EXPECT_FALSE(picker.isVisible());
}

} // namespace

// Placement: wholly inside the area, centred when nothing placed the window before.
TEST(FormPlacement, RectanglesAreMovedAndShrunkInsideTheArea) {
    const QRect area(0, 0, 1366, 728);
    struct Caso {
        QRect finestra;
        QRect attesa;
    };
    for (const Caso& k : {Caso{QRect(40, 60, 700, 500), QRect(40, 60, 700, 500)},      // already inside
                          Caso{QRect(-300, -20, 700, 500), QRect(0, 0, 700, 500)},      // off the top left
                          Caso{QRect(1200, 600, 700, 500), QRect(666, 228, 700, 500)},  // off the bottom right
                          Caso{QRect(-50, 10, 1501, 1263), QRect(0, 0, 1366, 728)}})    // larger than the screen
        EXPECT_EQ(forms::inside(k.finestra, area), k.attesa) << k.finestra.x() << "," << k.finestra.y();
    EXPECT_EQ(forms::centred(QSize(400, 300), QRect(100, 0, 1000, 700)), QRect(400, 200, 400, 300));
    EXPECT_EQ(forms::centred(QSize(2000, 300), area), QRect(0, 214, 1366, 300));
}

TEST_F(FormsTest, ATopLevelWindowOpensCentredOrBackInsideTheScreen) {
    const QRect schermo = forms::openingArea();
    ASSERT_TRUE(schermo.isValid());
    Form nuova(QStringLiteral("frmNuova"));
    nuova.resize(300, 200);
    nuova.Show();
    // No saved position: centred, its frame reckoned a usual one (8 by 34) until a window manager
    // draws it; a display without one leaves the window off by half of that.
    const QPoint scarto = nuova.frameGeometry().center() - schermo.center();
    EXPECT_LE(std::abs(scarto.x()), 8 / 2) << "no saved position: centred";
    EXPECT_LE(std::abs(scarto.y()), 34 / 2) << "no saved position: centred";
    EXPECT_TRUE(schermo.contains(nuova.frameGeometry()));
    nuova.Unload();

    Form salvata(QStringLiteral("frmSalvata"));
    salvata.setGeometry(schermo.right() - 100, -40, 300, 200); // as a saved position puts it
    salvata.Show();
    EXPECT_TRUE(schermo.contains(salvata.frameGeometry())) << "moved back inside";
    EXPECT_EQ(salvata.size(), QSize(300, 200));
    salvata.Unload();
}
