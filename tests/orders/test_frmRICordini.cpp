// The recalculation window: its opening, the checks of F5 and a run over the filter's articles.
#include "ordini_prova.h"

#include "orders/frmRICordini.h"
#include "orders/orders.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "schema/registry.h"
#include "util/commands.h"

#include <QApplication>
#include <QTest>

namespace velmo::testing {
namespace {

using orders::frmRICordini;

class TestFrmRICordini : public FinestraOrdini<frmRICordini> {
protected:
    void SetUp() override {
        FinestraOrdini::SetUp();
        sys_->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione, supervisor) VALUES "
                                     "('CAPO', 'Capo', 'S'), ('BANCO', 'Commesso', 'N')"));
        ctx().UTENTEcorrente = QStringLiteral("CAPO");
        for (int i = 1; i <= 3; ++i) {
            articoloOrdini(QStringLiteral("L%1").arg(i), QStringLiteral("Libro %1").arg(i));
            prenotazione(QStringLiteral("L%1").arg(i), i + 1);
        }
        deposito(QStringLiteral("L1"), QStringLiteral("DP"), 1);
        apri(orders::ricordini());
    }
};

TEST_F(TestFrmRICordini, ApreConLeOpzioniPredefiniteERicalcola) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Filtro per ricalcolo ordini"));
    EXPECT_EQ(f->ORDINAMENTO->currentText(), QStringLiteral("P E R    D E S C R I Z I O N E"));
    EXPECT_TRUE(f->chkconzero->isChecked());
    EXPECT_TRUE(f->chkdatra->isChecked());
    EXPECT_FALSE(f->chkazzordtra->isChecked());
    EXPECT_EQ(f->keyBar()->button(5)->text(), QStringLiteral("F&5 Elabora"));
    EXPECT_FALSE(f->keyBar()->button(1)->isEnabled());

    // Only "Ignora eventuale giacenza negativa": no kind of order work, nothing done.
    f->chkdatra->setChecked(false);
    dlg->expectMsgBox(QStringLiteral("Attenzione : Non è stata effettuata alcuna selezione sul tipo di ordine da elaborare."),
                      dialogs::vbOK);
    f->keyBar()->button(5)->click();
    EXPECT_TRUE(righeOrdine().isEmpty());

    // A bulk run asks first; No writes nothing.
    f->chkdatra->setChecked(true);
    dlg->expectMsgBox(QStringLiteral("Confermi il ricalcolo degli ordini di 3 articoli ?"), dialogs::vbNo);
    f->keyBar()->button(5)->click();
    EXPECT_TRUE(righeOrdine().isEmpty());

    QStringList passi;
    f->avanzamento = [&](int p, int n, const QString&) {
        passi << f->windowTitle();
        EXPECT_FALSE(f->isEnabled());   // the window waits for the run
        return p < n;
    };
    dlg->expectMsgBox(QStringLiteral("Confermi il ricalcolo degli ordini di 3 articoli ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    f->keyBar()->button(5)->click();
    EXPECT_EQ(passi, (QStringList{QStringLiteral("Ricalcoli. (Record 0/3)"), QStringLiteral("Ricalcoli. (Record 1/3)"),
                                  QStringLiteral("Ricalcoli. (Record 2/3)")}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ricalcoli"));
    EXPECT_TRUE(f->articolo->text().isEmpty());
    EXPECT_EQ(righeOrdine(), (QStringList{QStringLiteral("L1 FORN1 DP 0/1"), QStringLiteral("L2 FORN1 DP 0/3"),
                                          QStringLiteral("L3 FORN1 DP 0/4")}));

    // Cancelled part-way: told so, not "Elaborazione conclusa.".
    db().execute(QStringLiteral("DELETE FROM vlm_ord"));
    f->avanzamento = [](int p, int, const QString&) { return p < 1; };
    dlg->expectMsgBox(QStringLiteral("Confermi il ricalcolo"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: elaborazione interrotta. Articoli ricalcolati: 1."), dialogs::vbOK);
    f->keyBar()->button(5)->click();
    EXPECT_EQ(righeOrdine().size(), 1);
    dlg->expectAllAnswered();
}

// The code field as the window opens: a key does what its button does, a search that finds
// nothing says so, Enter with no code moves on to the other filters.
TEST_F(TestFrmRICordini, TastiDelCodiceAllApertura) {
    f->TXTCODICE->setFocus();
    for (int k : {Qt::Key_F3, Qt::Key_F8}) {
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
        QTest::keyClick(f->TXTCODICE, Qt::Key(k));
        EXPECT_EQ(dlg->pending(), 0u) << k;
    }
    // F6 with nothing typed searches the house codes from the first on, as its button does.
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = CASE CODICE WHEN 'L2' THEN 'C2' END"));
    QTest::keyClick(f->TXTCODICE, Qt::Key_F6);
    EXPECT_EQ(f->TXTCODICE->text(), QStringLiteral("L2"));
    f->TXTCODICE->clear();
    QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    EXPECT_FALSE(f->TXTCODICE->hasFocus());
    EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget()));
    // A code list checked against its table on Enter: a code typed becomes its entry and the
    // focus moves on; "Tutti" names no code, empties the list and keeps the focus.
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', 'X4', 'Iva prova')"));
    f->iva->setFocus();
    f->iva->setEditText(QStringLiteral("X4"));
    QTest::keyClick(f->iva, Qt::Key_Return);
    EXPECT_TRUE(f->iva->currentText().endsWith(QStringLiteral("--(X4)"))) << f->iva->currentText().toStdString();
    EXPECT_FALSE(f->iva->hasFocus());
    f->iva->setFocus();
    f->iva->setEditText(QStringLiteral("Tutti"));
    QTest::keyClick(f->iva, Qt::Key_Return);
    EXPECT_TRUE(f->iva->currentText().isEmpty());
    EXPECT_TRUE(f->iva->hasFocus());
}

TEST_F(TestFrmRICordini, UnArticoloSoloENessunaSelezione) {
    // One article by its code: no question before the run.
    f->TXTCODICE->setText(QStringLiteral("L2"));
    f->avanzamento = [](int, int, const QString&) { return true; };
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    f->keyBar()->button(5)->click();
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("L2 FORN1 DP 0/3")});
    // A code nobody has: "Nessuna selezione.".
    f->TXTCODICE->setText(QStringLiteral("NESSUNO"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f->keyBar()->button(5)->click();
    // Enter on an unknown code says so and keeps the text.
    f->TXTCODICE->setFocus();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice articolo inesistente."), dialogs::vbOK);
    QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    EXPECT_EQ(f->TXTCODICE->text(), QStringLiteral("NESSUNO"));
    // Enter on a known code shows its description.
    f->TXTCODICE->setText(QStringLiteral("l3"));
    QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    EXPECT_EQ(f->TXTCODICE->text(), QStringLiteral("L3"));
    EXPECT_EQ(f->TXTDESART->text(), QStringLiteral("Libro 3"));
    dlg->expectAllAnswered();
}

TEST_F(TestFrmRICordini, RiservatoAlSupervisore) {
    ctx().UTENTEcorrente = QStringLiteral("BANCO");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOK);
    f->keyBar()->button(5)->click();
    EXPECT_TRUE(righeOrdine().isEmpty());
    dlg->expectAllAnswered();
}

} // namespace
} // namespace velmo::testing
