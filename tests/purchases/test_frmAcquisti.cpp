// The entry dialogs open purchase windows; the window's shell in its search state.
#include "finestra_prova.h"
#include "archivio_prova.h"

#include "app/core_commands.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "purchases/frmResoMaster.h"
#include "registries/frmAnagrafica.h"
#include "sales/frmComodo.h"
#include "support/temp_drives.h"
#include "util/commands.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

// Opens purchase windows the way a user does, through the load and return dialogs, and checks the
// dialogs, the windows they create and the limit of four. A test runs a dialog's command, fills
// its fields and presses a key or button; the resulting windows are then looked up among the open
// forms. F11 starts a new operation, while cmdvai opens a window in its search state. Expected
// message boxes are queued before the action that raises them, since the answer is needed while
// that action runs.
class AcquistiTest : public velmo::testing::ArchivioPosting {
protected:
    velmo::testing::TempDrives drives_;

    void SetUp() override {
        ArchivioPosting::SetUp();
        velmo::testing::contestoFinestraAcquisti();
        fornitore(QStringLiteral("F1"));
    }
    void TearDown() override {
        // Windows left open by a test are closed before the archive they work on is torn down.
        velmo::testing::chiudeFinestreAcquisti();
        ArchivioPosting::TearDown();
    }
    // Built afresh at each call from the open forms, so a pointer taken before a window closes
    // must not be kept. The order is that of openForms; tests that depend on titles sort or count
    // them.
    static QList<frmAcquisti*> finestre() {
        QList<frmAcquisti*> l;
        for (Form* f : forms::openForms())
            if (auto* a = qobject_cast<frmAcquisti*>(f))
                l << a;
        return l;
    }
    // A key that is off reads "-" whatever its caption, so one comparison checks both the state
    // and the text.
    static QString tasto(frmAcquisti* f, int n) { return f->CMD(n)->isEnabled() ? f->CMD(n)->text() : QStringLiteral("-"); }
    // The same name runs the command and finds the form, so the command must have loaded the
    // dialog under that name before the instance is dereferenced.
    template <class D>
    D& dialogo(const char* nome) {
        util::commands().run(QLatin1String(nome));
        return *forms::instance<D>(QLatin1String(nome));
    }
};

// Follows one invoice from the dialog to its open operation: the supplier is resolved first, then
// F11 is tried without a number and again with it. Only the second try opens a window and unloads
// the dialog.
TEST_F(AcquistiTest, ANewInvoiceLoadOpensANumberedWindowWithTheSupplierDocument) {
    auto& d = dialogo<frmAcqMaster>("frmAcqMaster");
    EXPECT_TRUE(d.OPTfat->isChecked());
    EXPECT_TRUE(d.frmfat->isEnabled());
    EXPECT_FALSE(d.frmddt->isEnabled());
    EXPECT_EQ(d.FORNitori->currentText(), "Selezionare il fornitore");
    // A typed bare code becomes the supplier's entry and the user's choice file.
    d.FORNitori->setEditText(QStringLiteral("F1"));
    QTest::keyClick(d.FORNitori, Qt::Key_Return);
    EXPECT_EQ(d.CODICEfornitore(), "F1");
    EXPECT_TRUE(d.FORNitori->currentText().endsWith(QStringLiteral(" --(F1)")));
    EXPECT_EQ(sales::leggeScelta(QStringLiteral("SELfornit")), "F1");

    // Missing number: refused, the dialog stays.
    d.txtDfat->setText(QStringLiteral("12/03/2026"));
    dlg->expectMsgBox(QStringLiteral("Numero fattura non inserito"), dialogs::vbOK);
    d.CMDF11->click();
    // The refusal leaves nothing half done: no window exists and the dialog keeps its supplier and
    // date, so adding the number is enough for the next F11.
    EXPECT_TRUE(finestre().isEmpty());
    EXPECT_TRUE(d.isLoaded());

    d.txtNfat->setText(QStringLiteral("45"));
    d.CMDF11->click();
    ASSERT_EQ(finestre().size(), 1);
    frmAcquisti* f = finestre().first();
    EXPECT_FALSE(d.isLoaded());
    // The title names the operation opened.
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Carico da fattura - Op. "))) << f->windowTitle().toStdString();
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->INTESTA_form, "Carico da fattura");
    EXPECT_EQ(f->PRO_GRAMMAMMA, "ACQUISTI");
    EXPECT_EQ(f->TI_PO, "AM");
    EXPECT_EQ(f->RIPRESA_OPERAZIONE, "ACQ_ESE");
    EXPECT_TRUE(f->RECORDcontabile);
    EXPECT_EQ(f->txtNfat->text(), "45");
    EXPECT_EQ(f->txtDfat->text(), "12/03/26");   // two digits of the year, which read back as 2026
    EXPECT_EQ(f->VNUMdoc, "45");
    // The operation takes the document's date, with the full year although the box shows only two
    // digits.
    EXPECT_EQ(f->DATAoper, QDate(2026, 3, 12));
    EXPECT_EQ(FORMacquistiaperte(), 1);
}

// A supplier coded from the dialog's "NUOVO FORNITORE" is listed and chosen at once, under the
// code its window showed: a document refused for a missing number keeps it chosen, it is not
// coded twice, and the next F11 loads from it.
TEST_F(AcquistiTest, ASupplierCodedFromTheDialogIsListedAndChosenAtOnce) {
    app::registerCoreCommands(util::commands());
    // With numeric coding on and no numeric supplier code in the archive, the first code proposed
    // is 00001.
    ctx().CODIFICAnumerica = true;
    auto& d = dialogo<frmAcqMaster>("frmAcqMaster");
    const int nuovo = d.FORNitori->findText(QStringLiteral("NUOVO FORNITORE"), Qt::MatchStartsWith);
    ASSERT_GE(nuovo, 0);
    d.FORNitori->setCurrentIndex(nuovo);
    // The number is left out on purpose: the supplier gets coded, then the document is refused.
    d.txtDfat->setText(QStringLiteral("12/03/2026"));
    QString mostrato;
    // A single F11 click goes through all of these in order: an input box that is cancelled, the
    // confirmation answered Yes, the supplier window, then the refusal for the missing number.
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo fornitore."),
                      dialogs::vbYes);
    // The handler runs inside the F11 click, while the supplier window is modal. It notes the code
    // shown before F4 saves, to compare it with the code stored.
    dlg->onModal<registries::frmFornitori>(QStringLiteral("frmFornitori"), [&](registries::frmFornitori& f) {
        mostrato = f.txtCodice->text();
        f.Txtdescriz->setFocus();
        f.Txtdescriz->setText(QStringLiteral("Cartiera Nord"));
        QTest::keyClick(f.Txtdescriz, Qt::Key_F4);
    });
    dlg->expectMsgBox(QStringLiteral("Numero fattura non inserito"), dialogs::vbOK);
    d.CMDF11->click();
    dlg->expectAllAnswered();
    EXPECT_TRUE(finestre().isEmpty());
    EXPECT_EQ(mostrato, QStringLiteral("00001"));
    // GROUP_CONCAT checks the code and the count together: a second record would give a list such
    // as "00001,00002" and fail.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CODICE) FROM vlm_fo WHERE RAGSOC = 'Cartiera Nord'")).toString(),
              mostrato);
    EXPECT_GE(d.FORNitori->findText(QStringLiteral("--(00001)"), Qt::MatchEndsWith), 0);
    EXPECT_TRUE(d.FORNitori->currentText().endsWith(QStringLiteral("--(00001)"))) << d.FORNitori->currentText().toStdString();

    d.txtNfat->setText(QStringLiteral("45"));
    d.CMDF11->click();
    dlg->expectAllAnswered();
    ASSERT_EQ(finestre().size(), 1);
    EXPECT_EQ(finestre().first()->txtCODcli->text(), QStringLiteral("00001"));
    // The second F11 used the supplier already chosen: still one record with this name.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_fo WHERE RAGSOC = 'Cartiera Nord'")).toInt(), 1);
}

// The limit counts both kinds of window together, so loads and returns alternate: odd turns open a
// load, even turns a return.
TEST_F(AcquistiTest, FourPurchaseWindowsAtMostLoadsAndReturnsTogether) {
    for (int i = 1; i <= 4; ++i) {
        if (i % 2) {
            auto& d = dialogo<frmAcqMaster>("frmAcqMaster");
            d.cmdvai->click();
        } else {
            auto& d = dialogo<frmResoMaster>("frmResoMaster");
            d.cmdvai->click();
        }
        // Stops at once if a window is missing, since the titles and the limit below depend on
        // exactly four.
        ASSERT_EQ(finestre().size(), i);
    }
    QStringList titoli;
    for (frmAcquisti* f : finestre())
        titoli << f->windowTitle();
    // Sorted, so the check does not depend on the order in which the open forms are listed.
    titoli.sort();
    EXPECT_EQ(titoli, QStringList({"Carico magazzino (1)", "Carico magazzino (3)", "Reso fornitore (2)", "Reso fornitore (4)"}));
    auto& d = dialogo<frmAcqMaster>("frmAcqMaster");
    dlg->expectMsgBox(kLimiteAcquisti, dialogs::vbOK);
    // The fifth window is refused with the limit's message, and the dialog stays loaded, so the
    // same one can try again below.
    d.cmdvai->click();
    EXPECT_EQ(finestre().size(), 4);
    EXPECT_TRUE(d.isLoaded());
    // Esc on a window in its search state closes it and frees a place.
    QTest::keyClick(finestre().first()->TXTTESTricerca, Qt::Key_Escape);
    // Qt carries out a deferred delete from the event loop, which does not run here between two
    // statements; sending the event now makes the closed window really go before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FORMacquistiaperte(), 3);
    d.cmdvai->click();
    EXPECT_EQ(finestre().size(), 4);
    // Three windows are open, so the new load is number 4 whichever one was closed. Number 4
    // belonged to a return until now, so the title "Carico magazzino (4)" can only be the new
    // window's.
    int quarte = 0;
    for (frmAcquisti* f : finestre())
        quarte += f->windowTitle() == QLatin1String("Carico magazzino (4)");
    EXPECT_EQ(quarte, 1);
}

// Opens each kind of window without starting an operation and checks the captions, the keys that
// are on and the way pages behave. Each case closes its window at the end, because the next one
// expects to find exactly one.
TEST_F(AcquistiTest, TheSearchStateOfALoadAndOfAReturn) {
    struct Caso {
        bool reso, ddt;
        const char *f5, *f11, *titolo, *etichetta;
    };
    // The F5 caption and the title follow the document chosen, invoice or delivery note; the F11
    // caption and the number's label change only between a load and a return.
    const Caso casi[] = {
        {false, false, "F&5 Ricerca fattura", "&F11 Nuovo carico", "Carico da fattura", "N° fattura"},
        {false, true, "F&5 Ricerca ddt", "&F11 Nuovo carico", "Carico da DDT", "N° fattura"},
        {true, true, "F&5 Ricerca nota credito", "&F11 Nuovo reso", "Reso fornitore", "N° Nota credito"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.f5);
        if (c.reso) {
            auto& d = dialogo<frmResoMaster>("frmResoMaster");
            EXPECT_TRUE(d.OPTddt->isChecked());
            d.cmdvai->click();
        } else {
            auto& d = dialogo<frmAcqMaster>("frmAcqMaster");
            if (c.ddt)
                d.OPTddt->click();
            // The two document frames exclude each other: choosing the delivery note enables its
            // frame and disables the invoice's.
            EXPECT_EQ(d.frmddt->isEnabled(), c.ddt);
            EXPECT_EQ(d.frmfat->isEnabled(), !c.ddt);
            d.cmdvai->click();
        }
        ASSERT_EQ(finestre().size(), 1);
        frmAcquisti* f = finestre().first();
        EXPECT_EQ(f->INTESTA_form, QString::fromUtf8(c.titolo));
        EXPECT_EQ(tasto(f, 1), "F&1 Ricerca fornitore");
        EXPECT_EQ(tasto(f, 5), QString::fromUtf8(c.f5));
        EXPECT_EQ(tasto(f, 11), QString::fromUtf8(c.f11));
        // Together with 1, 5 and 11 checked above, these cover keys 1 to 11: in the search state
        // only those three are on.
        for (int n : {2, 3, 4, 6, 7, 8, 9, 10})
            EXPECT_EQ(tasto(f, n), "-") << n;
        EXPECT_EQ(f->lbl_txtNfat->text(), QString::fromUtf8(c.etichetta));
        // isEnabledTo asks whether the button would be enabled if its frame were, so the result
        // holds even while dnfat itself is disabled.
        EXPECT_EQ(f->CMDASSDDT->isEnabledTo(f->dnfat), c.reso);
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
        // With no operation open every page leads back to the header.
        f->ANAgrafica->setCurrentIndex(2);
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
        // A key that is off does nothing.
        f->ESEGUEtasto(3);
        EXPECT_TRUE(f->isLoaded());
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Escape);
        // The window must be gone, not merely closed, before the list is checked and the next case
        // opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(finestre().isEmpty());
    }
}

// F8 pressed in the return's delivery-note box numbers the note while its button is on, and
// does nothing while it is off.
TEST_F(AcquistiTest, F8InTheReturnsNoteBoxNumbersExactlyWhileItsButtonIsOn) {
    // The last note issued is number 4, so F8 must propose 5.
    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 4"));
    auto& d = dialogo<frmResoMaster>("frmResoMaster");
    ASSERT_TRUE(d.OPTddt->isChecked());
    d.txtNddt->setFocus();
    // The button is switched off by hand to show that the key in the box obeys it: the number
    // stays empty.
    d.CMDF8->setEnabled(false);
    QTest::keyClick(d.txtNddt, Qt::Key_F8);
    EXPECT_TRUE(d.txtNddt->text().isEmpty());
    d.CMDF8->setEnabled(true);
    QTest::keyClick(d.txtNddt, Qt::Key_F8);
    EXPECT_EQ(d.txtNddt->text(), QStringLiteral("5"));
    // The note's date is filled along with its number, from the working date and not from the
    // computer's.
    EXPECT_EQ(d.txtDddt->text(), ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yyyy")));
    d.Unload();
}

// F8 proposes counter plus one, here 5, but the user may type another number. Typing 9 makes the
// dialog look for note 8, the one just before; since it was never issued, the user is asked before
// the operation opens.
TEST_F(AcquistiTest, ANewReturnDeliveryNoteRaisesTheCompanysCounter) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 4"));
    // Note 4 exists in the archive, in agreement with the counter, so the proposed 5 has a
    // predecessor.
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, BOLLA, CLIFOR, SEZIONALEBOLLA, MENUPROV) "
                                "VALUES (1, 'VF', '4', 'C1', '1', 'VD')"));
    auto& d = dialogo<frmResoMaster>("frmResoMaster");
    d.ESEGUEtastoF8();
    EXPECT_EQ(d.txtNddt->text(), "5");
    d.txtNddt->setText(QStringLiteral("9"));
    d.FORNitori->setEditText(QStringLiteral("F1"));
    // 8 was never issued: the question, answered No, keeps the dialog.
    dlg->expectMsgBox(QStringLiteral("Il ddt numero 8 non è stato emesso"), dialogs::vbNo);
    d.cmdf11->click();
    EXPECT_TRUE(finestre().isEmpty());
    // The No is not remembered: the next F11 asks again, and this time Yes lets the return open.
    dlg->expectMsgBox(QStringLiteral("Il ddt numero 8 non è stato emesso"), dialogs::vbYes);
    d.cmdf11->click();
    ASSERT_EQ(finestre().size(), 1);
    frmAcquisti* f = finestre().first();
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Reso fornitore - Op. "))) << f->windowTitle().toStdString();
    EXPECT_EQ(f->PRO_GRAMMAMMA, "FO_NOTE");
    EXPECT_EQ(f->TI_PO, "BF");
    // A return by delivery note works on the delivery-note table and is not an accounting record,
    // unlike the invoice load.
    EXPECT_EQ(f->ARK_TVEN, " VLM_01TB ");
    EXPECT_FALSE(f->RECORDcontabile);
    EXPECT_EQ(f->txtNddt->text(), "9");
    // The counter takes the number actually used: 9, neither the 5 proposed nor the old 4.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toInt(), 9);
    EXPECT_EQ(sales::leggeScelta(QStringLiteral("SELfornit")), "F1");
}

// The dialogs' keys typed in a field or elsewhere: F11 (a new operation) and Esc act from the supplier
// and document fields whatever their buttons show, elsewhere by their buttons (the return has none
// for F11); the return's F8 numbers the delivery note from its boxes and by its button elsewhere.
TEST_F(AcquistiTest, TheEntryDialogsKeysActFromTheirFieldsAndElsewhereByTheirButtons) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 4"));
    // One row is one key pressed in one field. `aperta` tells whether the dialog is still loaded
    // afterwards, and `nddt` is compared only for the return.
    struct Caso {
        bool reso;
        const char* campo;
        Qt::Key tasto;
        const char* messaggio; // the message the key gives; nullptr: none
        bool aperta;
        const char* nddt; // the return's delivery-note number after the key
    };
    const Caso casi[] = {
        {false, "txtDfat", Qt::Key_F11, "Numero fattura non inserito", true, ""},
        {false, "OPTfat", Qt::Key_F11, "Numero fattura non inserito", true, ""},
        {false, "txtNfat", Qt::Key_Escape, nullptr, false, ""},
        {true, "OPTddt", Qt::Key_F11, nullptr, true, ""},
        {true, "txtNddt", Qt::Key_F8, nullptr, true, "5"},
        {true, "OPTddt", Qt::Key_F8, nullptr, true, "5"},
        {true, "txtDddt", Qt::Key_Escape, nullptr, false, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(int(c.tasto)));
        // The two dialogs have different types, so both are cast to their common base; the fields
        // are then found by name.
        Form& d = c.reso ? static_cast<Form&>(dialogo<frmResoMaster>("frmResoMaster"))
                         : static_cast<Form&>(dialogo<frmAcqMaster>("frmAcqMaster"));
        auto* data = d.findChild<QLineEdit*>(QStringLiteral("txtDfat"));
        // With the date filled in, the missing number is what F11 finds to refuse in a load.
        if (!c.reso)
            data->setText(QStringLiteral("12/03/2026"));
        auto* nddt = d.findChild<QLineEdit*>(QStringLiteral("txtNddt"));
        // Emptied so that a 5 found afterwards can only come from F8, and an empty box proves the
        // other keys left it alone.
        nddt->clear();
        if (c.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        // Searched as a plain QWidget because the names cover both text boxes and option buttons.
        QWidget* campo = d.findChild<QWidget*>(QLatin1String(c.campo));
        campo->setFocus();
        QTest::keyClick(campo, c.tasto);
        dlg->expectAllAnswered();
        EXPECT_EQ(d.isLoaded(), c.aperta);
        // Whatever the key, no purchase window opens: in these cases F11 is either refused or has
        // no effect.
        EXPECT_TRUE(finestre().isEmpty());
        if (c.reso)
            EXPECT_EQ(nddt->text(), QString::fromUtf8(c.nddt));
        // Escape has already unloaded the dialog in its cases; in the others it is unloaded here,
        // so the next case begins with one freshly loaded.
        if (d.isLoaded())
            d.Unload();
    }
}

// The other-data page: nothing of the load fills its print models, so the box and its caption
// stand hidden rather than wide and empty; shown, a layout reads whole in the box.
TEST_F(AcquistiTest, ThePrintModelBoxShowsTheLoadsLayoutWhole) {
    frmAcquisti* f = velmo::testing::apreFinestraAcquisti();
    // With no operation open, a page change leads back to the header. Blocking the tab widget's
    // signals keeps that from happening, so page 3 stays in front and its widgets can be measured.
    f->ANAgrafica->blockSignals(true);
    f->ANAgrafica->setCurrentIndex(3);
    f->ANAgrafica->blockSignals(false);
    // Lets the page be shown and laid out, so that visibility and widths are those of a displayed
    // window.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->moduloricevuta->count(), 0);
    EXPECT_FALSE(f->moduloricevuta->isVisible());
    EXPECT_FALSE(f->lblmoduli->isVisible());
    EXPECT_EQ(f->lblmoduli->text(), QStringLiteral("Modelli di stampa"));
    // Shown by hand, since with an empty list the window keeps both hidden and the width could not
    // be checked as displayed.
    f->lblmoduli->show();
    f->moduloricevuta->show();
    const QString voce = QStringLiteral("STANDARD NORVANE --(SN)");
    f->moduloricevuta->addItem(voce);
    f->moduloricevuta->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QStyleOptionComboBox opt;
    opt.initFrom(f->moduloricevuta);
    opt.currentText = voce;
    // Asks the style for the text area alone: the frame and the arrow take part of the combo box,
    // so its full width could be enough while the text is still cut.
    const QRect campo = f->moduloricevuta->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                                    QStyle::SC_ComboBoxEditField, f->moduloricevuta);
    // The text's width is measured with the box's own font, so the check follows the font and
    // style in use and not a fixed number of pixels.
    EXPECT_GE(campo.width(), f->moduloricevuta->fontMetrics().horizontalAdvance(voce))
        << "la casella è larga " << f->moduloricevuta->width();
}

} // namespace
