/*
 * Drives the window that composes a kit from component articles, from typing a code to the rows in
 * vlm_comp and their expansion into movement lines. A typed code is checked and opens an entry
 * (state Nuovo), while a row picked from the list opens one in state Elencato. F4 checks the
 * fields and saves, F3 removes a listed row, and Esc leaves first the entry and then the window.
 * Entries must be opened before they can be saved, and the calling editor stays disabled until the
 * window closes.
 */
#include "fixture.h"

#include "articles/frmComposizioni.h"
#include "posting/composizione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

// Holds a small archive with one article for each case the window tells apart, and a plain widget
// in the place of the article editor. The window finds the editor's fields by object name, so the
// names set here must match those it looks for.
class ComposizioniTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        // A null tart leaves the article type as a null string, which differs from passing "D";
        // DIARIO uses it for the article without a type.
        auto a = [this](const char* codice, const char* descriz, const char* tart, double prezzo) {
            Art x;
            x.codice = QString::fromLatin1(codice);
            x.descriz = QString::fromLatin1(descriz);
            x.tart = tart ? QString::fromLatin1(tart) : QString();
            x.prezzo = prezzo;
            articolo(x);
        };
        // The types decide who may enter the kit: D and the empty type are accepted, C is refused
        // as itself composed, and A and L are refused as not standard.
        a("KIT", "Kit scuola", "C", 0);
        a("ZAINO", "Zaino", "D", 25);
        a("DIARIO", "Diario", nullptr, 8);
        a("ALTROKIT", "Altro kit", "C", 10);
        a("MAGLIA", "Maglia", "A", 15);
        a("LOTTO", "Articolo a lotti", "L", 3);
        editore = std::make_unique<QWidget>();
        for (const char* n : {"TXTCODICE", "Txtdes", "txtlist1"}) {
            auto* e = new QLineEdit(editore.get());
            e->setObjectName(QString::fromLatin1(n));
        }
        editore->findChild<QLineEdit*>(QStringLiteral("TXTCODICE"))->setText(QStringLiteral("KIT"));
        editore->findChild<QLineEdit*>(QStringLiteral("Txtdes"))->setText(QStringLiteral("Kit scuola"));
        // With a list price of 0 the kit has no price of its own, so component prices are proposed
        // and saved without the question about both having one. SaveChecks sets 40 to bring that
        // question out.
        editore->findChild<QLineEdit*>(QStringLiteral("txtlist1"))->setText(QStringLiteral("0"));
        // The editor starts disabled, as it is while this window is open; closing the window must
        // enable it again.
        editore->setEnabled(false);
    }
    void TearDown() override {
        // The window goes before the editor because it keeps a plain pointer to it. Deleting a
        // null f is harmless when a test never opened one.
        delete f;
        editore.reset();
        ArticoliTest::TearDown();
    }
    // Opens a fresh window on KIT. A previous one is deleted first, so a reference returned by an
    // earlier call must not be used after a new call.
    frmComposizioni& apre() {
        delete f;
        f = new frmComposizioni();
        // Editor and kit code are set before Load, which needs them to fill the title and the
        // list.
        f->EDITORE = editore.get();
        f->CODICEart = QStringLiteral("KIT");
        f->show();
        // Focus checks such as hasFocus() hold just in the active window, so the window is made
        // active before the tests start.
        QApplication::setActiveWindow(f);
        f->Load();
        f->TXTCODICE->setFocus();
        return *f;
    }
    // Types a code in the code field and presses Enter.
    void digita(const QString& codice) {
        f->TXTCODICE->setFocus();
        f->TXTCODICE->setText(codice);
        QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    }
    // Returns the first column of the component list, top to bottom. An empty kit gives the
    // placeholder row, not an empty list.
    QStringList elenco() {
        QStringList out;
        for (int r = 0; r < f->composizione->rowCount(); ++r)
            out << f->composizione->item(r, 0)->text();
        return out;
    }
    // Reads one column of a component of KIT. campo is put into the SQL text as it is, so an
    // expression such as 1 also works, while the code is bound. A missing row gives an invalid
    // QVariant. Codes match without regard to case: asking for DIARIO finds the row saved as
    // "diario".
    QVariant comp(const QString& campo, const QString& codice) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_comp WHERE CODBASE = 'KIT' AND CODICE = ?").arg(campo), {codice});
    }
    // Goes through Currency so that a database value can be compared with a plain number.
    static double num(const QVariant& v) { return Currency::fromVariant(v).toDouble(); }

    std::unique_ptr<QWidget> editore;
    frmComposizioni* f = nullptr;
};

TEST_F(ComposizioniTest, OpensIdleWithThePlaceholder) {
    frmComposizioni& w = apre();
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUNA COMPOSIZIONE")});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Composizione articolo Kit scuola (KIT)"));
    EXPECT_EQ(w.TIPOmovi->currentText(), QStringLiteral("Tutti"));
    EXPECT_TRUE(w.chkdasta->isChecked());
    EXPECT_FALSE(w.txtvolume->isEnabled());
    // These keys are live with no component open; once one is, key 1 goes dark while key 4 stays
    // lit.
    for (int k : {1, 2, 3, 4, 6, 7, 8, 10})
        EXPECT_TRUE(w.CMD(k)->isEnabled()) << k;
    EXPECT_EQ(w.CMD(3)->text(), QStringLiteral("F3 Autore"));
    // Row 0 is the placeholder here, so loading it must not open an entry.
    w.CARICAcomponente(0);
    EXPECT_EQ(w.stato(), frmComposizioni::Stato::Nessuno);
    // F4 with nothing open only goes back to the code field.
    w.ESEGUEtastoF4();
    EXPECT_TRUE(w.TXTCODICE->hasFocus());
}

// Refused codes leave the state at Nessuno and the focus in the code field, so the user can type
// again at once. The checks run on Enter, before any quantity is asked.
TEST_F(ComposizioniTest, OnlyStandardArticlesOtherThanTheBaseEnter) {
    frmComposizioni& w = apre();
    const struct {
        const char* codice;
        const char* messaggio;
        // Tells whether the refusal empties the code field. Of these cases just the kit's own code
        // does; the others stay there to be corrected.
        bool svuota;
    } casi[] = {
        {"NESSUNO", "Attenzione: Articolo inesistente.", false},
        {"kit", "Attenzione: Impossibile includere l'articolo base nella composizione.", true},
        {"ALTROKIT", "Attenzione: Impossibile inserire articolo (articolo composto).", false},
        {"MAGLIA", "Attenzione: Si possono inserire solo articoli tipo 'standard'.", false},
        {"LOTTO", "Attenzione: Si possono inserire solo articoli tipo 'standard'.", false},
    };
    for (const auto& c : casi) {
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        // "kit" in lower case is still recognised as the base article, so the comparison ignores
        // case.
        digita(QString::fromLatin1(c.codice));
        EXPECT_EQ(w.stato(), frmComposizioni::Stato::Nessuno) << c.codice;
        EXPECT_EQ(w.TXTCODICE->text().isEmpty(), c.svuota) << c.codice;
        EXPECT_TRUE(w.TXTCODICE->hasFocus()) << c.codice;
    }
    // A standard article with an empty type is accepted, its price proposed (the kit has none).
    digita(QStringLiteral("DIARIO"));
    EXPECT_EQ(w.stato(), frmComposizioni::Stato::Nuovo);
    EXPECT_EQ(w.Txtdes->text(), QStringLiteral("Diario"));
    EXPECT_EQ(w.TXTUM->text(), QStringLiteral("Nr"));
    EXPECT_EQ(w.txtprecomp->text(), QStringLiteral("8"));
    EXPECT_TRUE(w.txtprecomp->hasFocus());
    EXPECT_FALSE(w.CMD(1)->isEnabled());
    EXPECT_TRUE(w.CMD(4)->isEnabled());
}

// Runs the checks of F4 one after another on an accepted component. A refusal keeps the entry
// open, which is why the same window serves all the cases without typing the code again.
TEST_F(ComposizioniTest, SaveChecks) {
    frmComposizioni& w = apre();
    digita(QStringLiteral("ZAINO"));
    // Blank and zero count alike: "0" and "0" gives the same message as two empty fields, since a
    // component needs a quantity or a percentage.
    const QString manca = QStringLiteral("Attenzione: Non è stata inserita la quantità o la percentuale.");
    const QString nonValido =
        QStringLiteral("Attenzione: Il valore digitato sul campo quantità o sul campo percentuale non è valido.");
    // The message depends on which field is wrong. A bad quantity gives the combined text even
    // with a good percentage ("y" and 5), while a bad percentage beside a good quantity (1 and
    // "x") gets its own.
    const struct {
        const char* qua;
        const char* perc;
        const char* prezzo;
        const char* conai;
        QString messaggio;
    } casi[] = {
        {"", "", "", "", manca},
        {"0", "0", "", "", manca},
        {"", "0", "", "", manca},
        {"abc", "", "", "", nonValido},
        {"1", "x", "", "", QStringLiteral("Attenzione: Il valore digitato sul campo percentuale non è valido.")},
        {"y", "5", "", "", nonValido},
        {"1", "", "z", "", QStringLiteral("Attenzione: Il valore digitato sul campo prezzo non è valido.")},
        {"1", "", "", "FORSE", QStringLiteral("Attenzione: Il valore digitato sul campo conai non è valido (S o N).")},
    };
    // All four fields are rewritten in each round, so a bad value from one case cannot cause the
    // message of the next.
    for (const auto& c : casi) {
        w.txtqua->setText(QString::fromLatin1(c.qua));
        w.txtperc->setText(QString::fromLatin1(c.perc));
        w.txtprecomp->setText(QString::fromLatin1(c.prezzo));
        w.TXTconai->setText(QString::fromLatin1(c.conai));
        dlg->expectMsgBox(c.messaggio, dialogs::vbOK);
        w.ESEGUEtastoF4();
        EXPECT_EQ(dlg->lastMessage(), c.messaggio) << c.qua << "/" << c.perc;
    }
    // None of the refusals above may have left a row behind.
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_comp")).isValid());

    // A price in the kit and in the article: asked, and No saves nothing.
    editore->findChild<QLineEdit*>(QStringLiteral("txtlist1"))->setText(QStringLiteral("40"));
    // The other fields are made valid first, so the price question is the one thing F4 can stop
    // on.
    w.txtqua->setText(QStringLiteral("1"));
    w.txtperc->clear();
    w.TXTconai->clear();
    w.txtprecomp->setText(QStringLiteral("20"));
    // The kit now costs 40 and the component 20, so both carry a price. Answering No returns to
    // the price field and saves nothing.
    dlg->expectMsgBox(QStringLiteral("Si vuole comunque continuare ?"), dialogs::vbNo);
    w.ESEGUEtastoF4();
    EXPECT_TRUE(w.txtprecomp->hasFocus());
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_comp")).isValid());
    // A code typed over the accepted one is checked again.
    w.TXTCODICE->setText(QStringLiteral("ALTROKIT"));
    // The price is cleared so that the price question cannot come up in place of the refusal of
    // the code. The code was set without Enter, so it is F4 itself that checks it again.
    w.txtprecomp->clear();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile inserire articolo (articolo composto)."), dialogs::vbOK);
    w.ESEGUEtastoF4();
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_comp")).isValid());
}

// Saves three components that differ in how they are counted and in which movements they follow,
// then expands the kit for a sale and for a load. The stored columns are checked between the two,
// so a failure tells saving from expansion.
TEST_F(ComposizioniTest, KitSavedAndExploded) {
    frmComposizioni& w = apre();
    // A component by percentage, with the packaging levy, followed on unloads.
    digita(QStringLiteral("ZAINO"));
    w.txtperc->setText(QStringLiteral("50"));
    // A blank quantity is accepted because the percentage is given, and it is stored as 0.
    w.txtqua->clear();
    w.txtprecomp->setText(QStringLiteral("20"));
    // Lower-case input is normalised: "s" is stored as S, and "scarico" in the movement box as the
    // letter S too.
    w.TXTconai->setText(QStringLiteral("s"));
    w.TIPOmovi->setEditText(QStringLiteral("scarico"));
    w.ESEGUEtastoF4();
    // Saving closes the entry, and the caption of F3 returns to the one used with no component
    // open.
    EXPECT_EQ(w.stato(), frmComposizioni::Stato::Nessuno);
    EXPECT_EQ(w.CMD(3)->text(), QStringLiteral("F3 Autore"));
    // A component by quantity, not printed, followed everywhere.
    digita(QStringLiteral("diario"));
    w.txtqua->setFocus();
    // The keys are sent one by one because the change from point to comma happens as a key is
    // typed; setting the text directly would not go through it.
    QTest::keyClicks(w.txtqua, QStringLiteral("2.5"));
    EXPECT_EQ(w.txtqua->text(), QStringLiteral("2,5"));
    w.chkdasta->setChecked(false);
    // An empty levy field is valid and is stored as N.
    w.TXTconai->clear();
    w.TIPOmovi->setEditText(QStringLiteral("Tutti"));
    w.ESEGUEtastoF4();
    // A component counted on packages, followed on loads only.
    articolo(QStringLiteral("BORSA"), QStringLiteral("Borsa"));
    digita(QStringLiteral("BORSA"));
    w.txtqua->setText(QStringLiteral("1"));
    // This mark is stored in CALCcolli, and it makes the expansion return the component without a
    // quantity.
    w.chkcolli->setChecked(true);
    w.TIPOmovi->setEditText(QStringLiteral("Carico"));
    w.ESEGUEtastoF4();

    // The list shows codes in lower case whatever was typed, in the order they were added.
    EXPECT_EQ(elenco(), (QStringList{QStringLiteral("zaino"), QStringLiteral("diario"), QStringLiteral("borsa")}));
    EXPECT_EQ(comp(QStringLiteral("CONAI"), QStringLiteral("ZAINO")).toString(), QStringLiteral("S"));
    EXPECT_EQ(comp(QStringLiteral("TIPOMOVI"), QStringLiteral("ZAINO")).toString(), QStringLiteral("S"));
    EXPECT_EQ(num(comp(QStringLiteral("PERC"), QStringLiteral("ZAINO"))), 50);
    EXPECT_EQ(num(comp(QStringLiteral("QTA"), QStringLiteral("ZAINO"))), 0);
    // The table keeps the code as typed, "diario", while ZAINO stays in capitals; the expansion
    // returns it in that same form.
    EXPECT_EQ(comp(QStringLiteral("CODICE"), QStringLiteral("DIARIO")).toString(), QStringLiteral("diario"));
    EXPECT_EQ(comp(QStringLiteral("STAMPA"), QStringLiteral("DIARIO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(comp(QStringLiteral("CONAI"), QStringLiteral("DIARIO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(comp(QStringLiteral("CALCcolli"), QStringLiteral("BORSA")).toString(), QStringLiteral("S"));
    EXPECT_EQ(comp(QStringLiteral("TIPOMOVI"), QStringLiteral("BORSA")).toString(), QStringLiteral("C"));

    // Four kits sold: half a backpack each, with the levy; two and a half diaries each, unprinted.
    const std::vector<posting::RigaComponente> vendita = posting::ESPLODEcomposizione(QStringLiteral("KIT"), Currency::fromInt(4));
    // BORSA follows loads, so a sale of the kit leaves it out and two of the three components
    // remain.
    ASSERT_EQ(vendita.size(), 2u);
    EXPECT_EQ(vendita[0].codice, QStringLiteral("ZAINO"));
    // 50 per cent of 4 kits is 2.
    EXPECT_EQ(vendita[0].quantita, Currency::fromInt(2));
    EXPECT_EQ(vendita[0].prezzo, Currency::fromInt(20));
    EXPECT_TRUE(vendita[0].conai);
    EXPECT_TRUE(vendita[0].stampa);
    EXPECT_EQ(vendita[0].descrizione, QStringLiteral("Zaino"));
    EXPECT_EQ(vendita[1].codice, QStringLiteral("diario"));
    // 2.5 for each kit, times 4, is 10.
    EXPECT_EQ(vendita[1].quantita, Currency::fromInt(10));
    EXPECT_FALSE(vendita[1].conai);
    EXPECT_FALSE(vendita[1].stampa);
    // A load takes the components that follow loads; the one counted on packages has no quantity.
    const std::vector<posting::RigaComponente> carico = posting::ESPLODEcomposizione(QStringLiteral("KIT"), Currency::fromInt(4), true);
    // With true as the last argument the kit is loaded: ZAINO follows unloads and drops out, BORSA
    // comes in, and the diary, set to all movements, is in both results.
    ASSERT_EQ(carico.size(), 2u);
    EXPECT_EQ(carico[0].codice, QStringLiteral("diario"));
    EXPECT_EQ(carico[1].codice, QStringLiteral("BORSA"));
    EXPECT_EQ(carico[1].quantita, Currency());

    // The same component cannot enter twice.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo già presente nella composizione."), dialogs::vbOK);
    // "Zaino" matches the stored ZAINO, so case does not let a component in a second time, and the
    // code field is emptied after the refusal.
    digita(QStringLiteral("Zaino"));
    EXPECT_TRUE(w.TXTCODICE->text().isEmpty());
}

// Follows a component already in the table: loaded, changed, kept after a No, left with Esc, and
// at last removed.
TEST_F(ComposizioniTest, ListedComponentChangeRemoveAndEsc) {
    // The first row leaves STAMPA and TIPOMOVI null to see what the window assumes for them; the
    // second has an empty code and must be gone after opening.
    arc->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PERC, PREZZO, STAMPA, CONAI, TIPOMOVI, DESCRIZ, CALCcolli) "
                                "VALUES ('KIT', 'ZAINO', 1, 0, 5, NULL, 'S', NULL, 'Zaino rosso', NULL), "
                                "('KIT', '', 1, 0, 0, 'S', 'N', 'S', 'vuota', 'N')"));
    frmComposizioni& w = apre();
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("zaino")});
    EXPECT_FALSE(comp(QStringLiteral("1"), QString()).isValid()); // the row without code is gone
    w.CARICAcomponente(0);
    EXPECT_EQ(w.stato(), frmComposizioni::Stato::Elencato);
    EXPECT_EQ(w.TXTCODICE->text(), QStringLiteral("ZAINO"));
    // The description comes from the kit's row, "Zaino rosso", and not from the article, which is
    // called "Zaino".
    EXPECT_EQ(w.Txtdes->text(), QStringLiteral("Zaino rosso"));
    // A null movement type is shown as "Scarico", and a null STAMPA, checked next, counts as
    // printed.
    EXPECT_EQ(w.TIPOmovi->currentText(), QStringLiteral("Scarico"));
    EXPECT_TRUE(w.chkdasta->isChecked());
    // F3 changes its meaning with the state: it removes a listed component, and serves the author
    // with none open.
    EXPECT_EQ(w.CMD(3)->text(), QStringLiteral("F3 Elimina"));
    w.txtqua->setText(QStringLiteral("3"));
    w.ESEGUEtastoF4();
    EXPECT_EQ(num(comp(QStringLiteral("QTA"), QStringLiteral("ZAINO"))), 3);
    // Saving a listed component updates its row and adds none. The count of 1 also confirms that
    // the row without a code was deleted.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_comp")).toInt(), 1);

    // The save closed the entry, so the row is loaded again before it can be removed.
    w.CARICAcomponente(0);
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente rimuovere l'articolo dalla composizione ?"), dialogs::vbNo);
    w.ESEGUEtastoF3();
    // After a No the component stays open, ready for another key.
    EXPECT_EQ(w.stato(), frmComposizioni::Stato::Elencato);
    // Esc in the quantity abandons the entry; a second Esc closes the window.
    w.txtqua->setFocus();
    QTest::keyClick(w.txtqua, Qt::Key_Escape);
    EXPECT_EQ(w.stato(), frmComposizioni::Stato::Nessuno);
    EXPECT_TRUE(w.isVisible());
    // The first Esc leaves just the entry, so the editor must not be released yet.
    EXPECT_FALSE(editore->isEnabled());
    QTest::keyClick(w.TXTCODICE, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(editore->isEnabled());
    // The change saved earlier survives, and neither the refused removal nor the two Esc keys
    // touched it.
    EXPECT_EQ(num(comp(QStringLiteral("QTA"), QStringLiteral("ZAINO"))), 3);

    // Removal.
    frmComposizioni& v = apre();
    // apre() has deleted the window behind w, so from here on v is the one to use.
    v.CARICAcomponente(0);
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente rimuovere l'articolo dalla composizione ?"), dialogs::vbYes);
    v.ESEGUEtastoF3();
    // With the last component gone the placeholder comes back.
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUNA COMPOSIZIONE")});
}

TEST_F(ComposizioniTest, NumberFieldsRefuseLetters) {
    frmComposizioni& w = apre();
    digita(QStringLiteral("ZAINO"));
    w.txtqua->setFocus();
    w.txtqua->setText(QStringLiteral("12"));
    // The cursor at the start is part of the condition: the field holds 12 and nothing has been
    // typed yet, so the 7 takes its place and does not give 712.
    w.txtqua->setCursorPosition(0);
    // The first key replaces a pre-filled value.
    QTest::keyClick(w.txtqua, Qt::Key_7);
    EXPECT_EQ(w.txtqua->text(), QStringLiteral("7"));
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    // A letter is refused with a message and also clears the field, so the 7 typed before it is
    // lost.
    QTest::keyClick(w.txtqua, Qt::Key_Q);
    EXPECT_EQ(w.txtqua->text(), QString());
}

} // namespace
