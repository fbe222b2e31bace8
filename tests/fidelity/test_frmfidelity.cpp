// The fidelity-card window as the user drives it: new cards, the key bar of an open card, the
// unloading panel, the points view and the refusals.
#include "fidelity/fidelity.h"
#include "fidelity/frmfidelity.h"
#include "fixture.h"
#include "util/commands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::fidelity;

namespace {

// Drives the fidelity-card window through its controls: text is set, keys and buttons are pressed,
// and the outcome is read from enabled buttons, focus, the rows of the view and the tables
// vlm_fidel and vlm_punti. finestra opens the window by its command, codice enters a card code,
// and abilitati and vista turn what is on screen into strings to compare. Message boxes are
// scripted, so an expected box and its answer are queued before the key or click that raises it.
// RECORDcaricato tells whether a card is open, NUOVAcartaInserita whether it was just created.
class FinestraFidelity : public registries::test::RegistriTest {
protected:
    void TearDown() override {
        // The windows go before the base fixture is taken down, and the next test starts from a
        // new window with no card or flag left over.
        forms::destroyInstances();
        registries::test::RegistriTest::TearDown();
    }
    frmfidelity& finestra() {
        static util::CommandRegistry r;
        // The registry outlives the single test. The initialiser of a function static runs once,
        // so the commands are registered once however often a window is opened.
        static const bool fatto = [] {
            registerFidelity(r);
            return true;
        }();
        (void)fatto;
        EXPECT_TRUE(r.run(QStringLiteral("frmfidelity")));
        auto* f = forms::instance<frmfidelity>(QStringLiteral("frmfidelity"));
        // Qt reports keyboard focus only inside the active window. Without this activation, and
        // the pending events handled after it, the hasFocus checks could fail.
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        return *f;
    }
    QVariant val(const QString& sql, const QVariantList& p = {}) { return arc->scalar(sql, p); }
    void codice(frmfidelity& f, const QString& c) {
        f.txtCodice->setFocus();
        f.txtCodice->setText(c);
        tasto(f.txtCodice, Qt::Key_Return);
    }
    // Runs over buttons 1 to 11; CMD(0), which the last test clicks to leave the card, is not
    // reported.
    static QStringList abilitati(frmfidelity& f) {
        QStringList out;
        for (int k = 1; k <= 11; ++k)
            if (f.CMD(k)->isEnabled())
                out << QString::number(k);
        return out;
    }
    // Five columns are joined by bars, and an empty cell keeps its place:
    // "Scarico||5|12/09/24|Omaggio" has nothing in the second column.
    static QStringList vista(frmfidelity& f) {
        QStringList out;
        for (int i = 0; i < f.COrpo->topLevelItemCount(); ++i) {
            QStringList c;
            for (int k = 0; k < 5; ++k)
                c << f.COrpo->topLevelItem(i)->text(k);
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(FinestraFidelity, EnterOnAnEmptyCodeMakesACardWithAnEanCodeAndEscAsksToKeepIt) {
    frmfidelity& f = finestra();
    // The key bar has two states: 1, 5, 9 and 11 while no card is open, and 3, 4, 7 and 8 once one
    // is loaded.
    EXPECT_EQ(abilitati(f), (QStringList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("11")}));
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record."),
                      dialogs::vbYes);
    codice(f, QString());
    ASSERT_TRUE(f.RECORDcaricato);
    const QString nuovo = f.txtCodice->text();
    // 13 is the length of an EAN-13 code, within the 15 characters a card code may have.
    EXPECT_EQ(nuovo.size(), 13);
    EXPECT_TRUE(f.NUOVAcartaInserita);
    EXPECT_EQ(abilitati(f), (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("8")}));
    EXPECT_TRUE(f.Txtdescriz->hasFocus());
    // The town comes from the postcode on Enter; the issue date, left empty, is the working date.
    scrive(f.Txtdescriz, QStringLiteral("Verdi Luca"));
    f.TXTCAP->setFocus();
    scrive(f.TXTCAP, QStringLiteral("00100"));
    tasto(f.TXTCAP, Qt::Key_Return);
    EXPECT_EQ(f.txtcitta->text(), QStringLiteral("ROMA"));
    dlg->expectMsgBox(QStringLiteral("Salvare i dati appena inseriti ?"), dialogs::vbYes);
    tasto(f.txtcitta, Qt::Key_Escape);
    EXPECT_FALSE(f.RECORDcaricato);
    // Joining with || gives null as soon as one column is null, so this one comparison also proves
    // that holder, town, issue date and consent were each stored.
    EXPECT_EQ(val(QStringLiteral("SELECT INTESTATARIO || '|' || CITTA || '|' || RILASCIO || '|' || CONSENTI FROM vlm_fidel "
                                 "WHERE FIDELITY = ?"),
                  {nuovo})
                  .toString(),
              QStringLiteral("Verdi Luca|ROMA|2024-09-12|0"));
    // F11 brings the new card back.
    f.CMD(11)->click();
    // The recalled card counts as an ordinary one: the flag that was true after its creation is
    // now false.
    EXPECT_EQ(f.txtCodice->text(), nuovo);
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_FALSE(f.NUOVAcartaInserita);
}

TEST_F(FinestraFidelity, ACodeLongerThanTheFieldAndADeleteWithMovementsAreRefused) {
    frmfidelity& f = finestra();
    // The boxes come in this order: the new code is confirmed first and its 16 characters are
    // refused afterwards, so nothing reaches the table.
    dlg->expectMsgBox(QStringLiteral("inserimento di un nuovo codice (1234567890123456)"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: il codice della carta non può superare i 15 caratteri."), dialogs::vbOK);
    f.txtCodice->setFocus();
    f.txtCodice->setText(QStringLiteral("1234567890123456"));
    tasto(f.txtCodice, Qt::Key_F5);
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_fidel")), 0);

    arc->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO) VALUES ('F1', 'Neri')"));
    // Zero points are enough here, since deletion is barred by the existence of a movement and not
    // by the balance.
    arc->execute(QStringLiteral("INSERT INTO vlm_punti (FIDELITY, TIPO, GRUPPOMER, PUNTI) VALUES ('F1', 'VF', '001', 0)"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOK);
    // Enter on a code missing from the registry is refused without an offer to create it; a new
    // card comes from F5, or from Enter on an empty code.
    codice(f, QStringLiteral("F9"));
    EXPECT_FALSE(f.RECORDcaricato);
    codice(f, QStringLiteral("F1"));
    ASSERT_TRUE(f.RECORDcaricato);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Eliminazione impossibile, fidelity con movimenti."), dialogs::vbOK);
    f.CMD(3)->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_fidel")), 1);
    EXPECT_TRUE(f.RECORDcaricato);
}

TEST_F(FinestraFidelity, ANewCodeIsStoredWithoutTheBlanksAroundItAndOneWithControlsIsRefused) {
    frmfidelity& f = finestra();
    // Blanks and a line end around a code are dropped, so "C123\r\n" is stored as C123, while a
    // tab between letters or a code made of nothing but blanks is refused.
    struct Caso {
        const char* digitato;
        const char* messaggio;   // refused, or nothing when stored as `salvato`
        const char* salvato;
    } casi[] = {
        {" ", "Attenzione: codice della carta non valido (il codice è fatto solo di spazi).", nullptr},
        {"A\tB", "Attenzione: codice della carta non valido (il codice contiene una tabulazione", nullptr},
        {"C123\r\n", nullptr, "C123"},
        {"  X  ", nullptr, "X"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        f.txtCodice->setFocus();
        f.txtCodice->setText(QString::fromLatin1(c.digitato));
        if (c.messaggio) {
            // The refusal is the one box queued here, with no question ahead of it, unlike the
            // code that is too long.
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        } else {
            dlg->expectMsgBox(QStringLiteral("inserimento di un nuovo codice (") + QString::fromLatin1(c.salvato) + QLatin1Char(')'),
                              dialogs::vbYes);
        }
        tasto(f.txtCodice, Qt::Key_F5);
        // Checked in each round, so that a box that failed to appear is charged to its own case
        // and not to a later one.
        dlg->expectAllAnswered();
        if (c.messaggio) {
            EXPECT_FALSE(f.RECORDcaricato);
            continue;
        }
        ASSERT_TRUE(f.RECORDcaricato);
        EXPECT_EQ(f.txtCodice->text(), QString::fromLatin1(c.salvato));
        // Button 4 saves the card and ends the work on it, which lets the next round type another
        // new code.
        f.CMD(4)->click();
    }
    QStringList codici;
    db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT FIDELITY FROM vlm_fidel ORDER BY FIDELITY"));
    for (; !rs.EOF_(); rs.MoveNext())
        codici << rs.field(0).str();
    EXPECT_EQ(codici, (QStringList{QStringLiteral("C123"), QStringLiteral("X")}));
}

TEST_F(FinestraFidelity, TheUnloadingPanelWritesUnloadingsAndTheViewShowsThem) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CM', '001', 'Libri')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO) VALUES ('F1', 'Neri Anna')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_punti (FIDELITY, TIPO, GRUPPOMER, PUNTI) VALUES ('F1', 'VF', '001', 20)"));
    frmfidelity& f = finestra();
    codice(f, QStringLiteral("F1"));
    // Button 7 moves from the card's data to the unloading panel by enabling one and disabling the
    // other. While the panel is active, button 4 writes an unloading instead of saving the card.
    f.CMD(7)->click();
    EXPECT_TRUE(f.frmpunti->isEnabled());
    EXPECT_FALSE(f.ANAGRAFICA->isEnabled());
    EXPECT_TRUE(f.TXTDATA->hasFocus());
    // The panel proposes the working date; F4 typed in the panel does nothing.
    EXPECT_EQ(f.TXTDATA->text(), QStringLiteral("12/09/24"));
    tasto(f.TXTDATA, Qt::Key_Return);
    EXPECT_TRUE(f.TXTpunti->hasFocus());
    // Zero is not a valid number of points, so an F4 that acted would have raised the refusal that
    // button 4 raises just below.
    scrive(f.TXTpunti, QStringLiteral("0"));
    tasto(f.TXTpunti, Qt::Key_F4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_punti WHERE TIPO = 'SC'")), 0);
    dlg->expectMsgBox(QStringLiteral("numero intero maggiore di zero"), dialogs::vbOK);
    f.CMD(4)->click();
    f.TXTpunti->setText(QStringLiteral("5"));
    f.txtnote->setText(QStringLiteral("Omaggio"));
    // An emptied date is asked for, never the working date in its place.
    f.TXTDATA->clear();
    dlg->expectMsgBox(QStringLiteral("\"Data\" è vuota: inserire la data."), dialogs::vbOK);
    f.CMD(4)->click();
    dlg->expectAllAnswered();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_punti WHERE TIPO = 'SC'")), 0);
    // The refusal puts the focus back on the empty date, and the points and note already typed are
    // still there for the second attempt.
    EXPECT_TRUE(f.TXTDATA->hasFocus());
    f.TXTDATA->setText(QStringLiteral("12/09/24"));
    f.CMD(4)->click();
    EXPECT_TRUE(f.TXTpunti->text().isEmpty());
    EXPECT_TRUE(f.txtnote->text().isEmpty());
    // The date is typed as day, month and two-digit year and stored in year-month-day form.
    EXPECT_EQ(val(QStringLiteral("SELECT PUNTI || '|' || note || '|' || DATA FROM vlm_punti WHERE TIPO = 'SC'")).toString(),
              QStringLiteral("5|Omaggio|2024-09-12"));
    // Esc leaves the panel by clearing the window; the view then shows the unloading.
    tasto(f.TXTDATA, Qt::Key_Escape);
    EXPECT_FALSE(f.RECORDcaricato);
    codice(f, QStringLiteral("F1"));
    f.CMD(8)->click();
    EXPECT_TRUE(f.COrpo->isVisible());
    EXPECT_FALSE(f.ANAGRAFICA->isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fidelity Card F1    Neri Anna"));
    // The 20 points of group 001 less the 5 unloaded leave 15. The name beside the group code
    // comes from the CM entry inserted at the start.
    EXPECT_EQ(vista(f), (QStringList{QStringLiteral("001   - Libri|20|||"), QStringLiteral("Scarico||5|12/09/24|Omaggio"),
                                     QStringLiteral("Totali|20|5||"), QStringLiteral("Differenza|15|||")}));
    // Esc closes just the view and keeps the card open, whereas in the unloading panel it cleared
    // the whole window.
    tasto(f.COrpo, Qt::Key_Escape);
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_FALSE(f.COrpo->isVisible());
    EXPECT_EQ(abilitati(f), (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("8")}));
}

TEST_F(FinestraFidelity, EscNoOnANewCardDeletesItUnlessPointsWereUnloadedMeanwhile) {
    frmfidelity& g = finestra();
    // The round without an unloading has to come first: it ends with N1 deleted, so the second
    // round can create the same code again. The other round leaves the card in the table.
    for (const bool scarico : {false, true}) {
        SCOPED_TRACE(scarico);
        dlg->expectMsgBox(QStringLiteral("nuovo codice (N1)"), dialogs::vbYes);
        g.txtCodice->setFocus();
        g.txtCodice->setText(QStringLiteral("N1"));
        g.CMD(5)->click();
        ASSERT_TRUE(g.NUOVAcartaInserita);
        if (scarico) {
            g.CMD(7)->click();
            g.TXTDATA->setText(QStringLiteral("01/09/24"));
            g.TXTpunti->setText(QStringLiteral("2"));
            g.CMD(4)->click();
            // Answering No sends the new card to deletion, and the movement just written bars it.
            // Hence a second box, and a card that stays.
            dlg->expectMsgBox(QStringLiteral("Salvare i dati appena inseriti ?"), dialogs::vbNo);
            dlg->expectMsgBox(QStringLiteral("Eliminazione impossibile, fidelity con movimenti."), dialogs::vbOK);
        } else {
            dlg->expectMsgBox(QStringLiteral("Salvare i dati appena inseriti ?"), dialogs::vbNo);
        }
        // Button 0 does what Esc does in the first test, including the question about a newly
        // inserted card.
        g.CMD(0)->click();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_fidel WHERE FIDELITY = 'N1'")), scarico ? 1 : 0);
    }
}

} // namespace
