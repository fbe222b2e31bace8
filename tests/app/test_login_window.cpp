// The login window before "Entra": its load, lists, preselection, field events and buttons.
#include "test_login_fixture.h"

#include "app/login_credenziali.h"
#include "company/frmNuovaazi.h"
#include "util/colori.h"
#include "util/module1.h"

#include <QFocusEvent>
#include <QTest>

using namespace login_test;
using velmo::app::frmLogin;

namespace {

// Checks what the login window shows and allows before a sign-in: list entries, preselected user,
// company and printers, the enabling of "Entra", focus, colours and the saved position. The
// fixture fills the system database with two users and two companies, and each test changes those
// rows or the last-user file before it loads the window, since the load reads them. After that the
// tests call the window's event handlers directly or move the focus, and compare the widgets with
// the shared ctx(). Dialogs are scripted beforehand through dlg. This text is the list entry of
// company ABC and also the value stored as a user's last company, so the two must match character
// by character.
const QString ULTIMA_ABC = QStringLiteral("ABC  - 2013   ---LIBRERIA ROSSI");

class LoginWindow : public LoginTest {
protected:
    // The two users differ on purpose: DIZOVU has no password and does have a last company, date
    // and time, while U01 has a password and none of these. Likewise ABC has no password and XYZ
    // has one. The tests on focus and preselection rest on these differences.
    void SetUp() override {
        LoginTest::SetUp();
        aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S"), QStringLiteral("S")});
        aggiungiUtente({QStringLiteral("U01"), QStringLiteral("BANCO"), QStringLiteral("segreta")});
        aggiungiAzienda(QStringLiteral("ABC"), 2013, QStringLiteral("LIBRERIA ROSSI"));
        aggiungiAzienda(QStringLiteral("XYZ"), 2012, QStringLiteral("CARTOLERIA BIANCHI"), QStringLiteral("chiave"));
        aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("ultimaazienda"), ULTIMA_ABC);
        aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("ultimolog"), QStringLiteral("04/03/2013"));
        aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("uora"), QStringLiteral("18:02:11"));
    }
    // Returns the entries in display order, so that one comparison checks content, order and count
    // together.
    QStringList voci(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // Base is the palette role Qt uses as background of text entry widgets, so this is the colour
    // a person sees behind the text.
    QColor sfondo(QWidget* w) { return w->palette().color(QPalette::Base); }
};

// Exercises the text helpers without a window. The user code is what stands before the " --("
// part, trimmed; a text without that part is taken whole, and an empty one gives an empty code.
TEST(LoginTexts, UserCodesAndCompanyParts) {
    using velmo::app::codiceUtente;
    using velmo::app::partiAzienda;
    using velmo::app::voceAzienda;
    EXPECT_EQ(codiceUtente(QStringLiteral("U01 --(BANCO)")), QStringLiteral("U01"));
    EXPECT_EQ(codiceUtente(QStringLiteral("U01")), QStringLiteral("U01"));
    EXPECT_EQ(codiceUtente(QStringLiteral("  U01 ")), QStringLiteral("U01"));
    EXPECT_EQ(codiceUtente(QString()), QString());

    EXPECT_EQ(voceAzienda(QStringLiteral("ABC"), QStringLiteral("2013"), QStringLiteral("LIBRERIA ROSSI")), ULTIMA_ABC);
    // The name is cut at 38 characters: of 50 letters N, 38 remain. With the 17 characters of "ABC
    // - 2013   ---" the whole entry is 55 long.
    const QString lungo = QString(50, QLatin1Char('N'));
    EXPECT_EQ(voceAzienda(QStringLiteral("ABC"), QStringLiteral("2013"), lungo),
              QStringLiteral("ABC  - 2013   ---") + QString(38, QLatin1Char('N')));

    struct Caso {
        const char* testo;
        const char* codice;
        const char* anno;
    };
    // The second case shows that the spaces around the first dash do not matter. A text without a
    // dash gives neither code nor year, so a plain name is not mistaken for a code; "AB-C--X"
    // still gives the code AB but no year.
    for (const Caso& k : {Caso{"ABC  - 2013   ---LIBRERIA ROSSI", "ABC", "2013"},
                          Caso{"ABC   -2013   ---", "ABC", "2013"},
                          Caso{"LIBRERIA", "", ""},
                          Caso{"AB-C--X", "AB", ""},   // "--" within the first seven characters
                          Caso{"", "", ""}}) {
        const auto p = partiAzienda(QString::fromUtf8(k.testo));
        EXPECT_EQ(p.codice, QString::fromUtf8(k.codice)) << k.testo;
        EXPECT_EQ(p.anno, QString::fromUtf8(k.anno)) << k.testo;
    }
}

// There is no last-user file here, so DIZOVU becomes the current user and his last company and
// printer are filled in, yet the user box stays empty. The current user in ctx() and the user
// shown are therefore two different things, and "Entra" follows the one shown.
TEST_F(LoginWindow, FirstStartReadsTheSupervisorAndPreselectsHisCompanyAndPrinter) {
    aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("NOMESTAMP"), QStringLiteral("hp laserjet"));
    aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("NOMESTAMPpdf"), QStringLiteral("Non installata"));
    frmLogin& f = mostraLogin();

    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU"));
    EXPECT_EQ(f.CMBUTENTI->currentText(), QString());
    // Users in the order of RSutenti (by description), companies by code and year.
    EXPECT_EQ(voci(f.CMBUTENTI), (QStringList{QStringLiteral("U01 --(BANCO)"), QStringLiteral("DIZOVU --(Supervisore)")}));
    EXPECT_EQ(voci(f.cmbditte), (QStringList{ULTIMA_ABC, QStringLiteral("XYZ  - 2012   ---CARTOLERIA BIANCHI")}));
    EXPECT_EQ(voci(f.CMBSTAMPANTE),
              (QStringList{QStringLiteral("HP LaserJet"), QStringLiteral("Epson Ricevute"), QStringLiteral("Ufficio"),
                           QStringLiteral("Salva come PDF")}));
    EXPECT_EQ(f.txtultazienda->text(), ULTIMA_ABC);
    EXPECT_EQ(f.cmbditte->currentText(), ULTIMA_ABC);
    // The recordset must stand on the same company as the combo box, because preselecting moves
    // both.
    EXPECT_EQ(ctx().RSaziende[QStringLiteral("CODICE")].str(), QStringLiteral("ABC"));
    EXPECT_EQ(f.txtultdata->text(), QStringLiteral("04/03/2013"));
    EXPECT_EQ(f.txtultora->text(), QStringLiteral("18:02:11"));
    EXPECT_EQ(f.TXTDATA->text(), QStringLiteral("05/03/2013"));
    // The stored name as stored; a printer no longer installed leaves the combo empty.
    EXPECT_EQ(f.CMBSTAMPANTE->currentText(), QStringLiteral("hp laserjet"));
    EXPECT_EQ(f.CMBSTAMPANTEpdf->currentText(), QString());
    EXPECT_TRUE(f.CMDNUOVA->isEnabled());
    EXPECT_FALSE(f.cmdentra->isEnabled()); // no user shown yet
    EXPECT_TRUE(dlg->calls().empty());

    // Choosing a user enables "Entra".
    scegli(f.CMBUTENTI, 1);
    EXPECT_TRUE(f.cmdentra->isEnabled());
}

// With no last-user file the user is chosen by the person, even when the list holds one:
// "Entra" waits for the choice, and the choice enables it.
TEST_F(LoginTest, OneUserAndOneCompanyAreLeftToBeChosenOnTheFirstStart) {
    aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S"), QStringLiteral("S")});
    aggiungiAzienda(QStringLiteral("001"), 2024, QStringLiteral("LIBRERIA DEL CORSO"));
    // The user here has no stored last company, unlike the one in the LoginWindow fixture.
    frmLogin& f = mostraLogin();
    EXPECT_EQ(f.CMBUTENTI->currentText(), QString());
    EXPECT_EQ(f.CMBUTENTI->count(), 1);
    EXPECT_FALSE(f.cmdentra->isEnabled());
    f.CMBUTENTI->setCurrentIndex(0);
    // In Qt, setting the index from code does not emit the signal of a person's choice
    // (activated), so the handler is called by hand.
    f.CMBUTENTI_Click();
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU"));
    // The test accepts either outcome of choosing the user: a company already filled in, or one
    // still to be chosen. In the second case "Entra" must wait for it. Both ways end in the same
    // state, checked below.
    if (f.cmbditte->currentText().isEmpty()) {
        EXPECT_FALSE(f.cmdentra->isEnabled());
        f.cmbditte->setCurrentIndex(0);
        f.cmbditte_Click();
    }
    EXPECT_EQ(f.cmbditte->currentText(), QStringLiteral("001  - 2024   ---LIBRERIA DEL CORSO"));
    EXPECT_TRUE(f.cmdentra->isEnabled());
    EXPECT_TRUE(dlg->calls().empty());
}

// Two files name two different last users, so the user shown tells which file was read:
// "utente.velmo" for a start from a local path, the one ending in ".NET" for a start from a
// network path.
TEST_F(LoginWindow, LastUserFileOfThisKindOfStart) {
    drives.writeFile(QStringLiteral("C:\\utente.velmo"), "U01\r\n");
    drives.writeFile(QStringLiteral("C:\\utente.velmo.NET"), "DIZOVU\r\n");
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("ultimaazienda"), ULTIMA_ABC);
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("supervisor"), QStringLiteral("s"));
    {
        frmLogin& f = mostraLogin();
        EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("U01"));
        EXPECT_EQ(f.CMBUTENTI->currentText(), QStringLiteral("U01"));
        EXPECT_TRUE(f.cmdentra->isEnabled());
        EXPECT_EQ(f.focusWidget(), f.cmdentra); // the activation gives "Entra" the focus
        EXPECT_TRUE(f.CMDNUOVA->isEnabled()); // a lower-case s counts at load
        // The first window is unloaded before the second start, so that the next load begins
        // afresh with the new program path.
        f.Unload();
    }
    // A path beginning with two backslashes is a network path. From here on the same drive
    // contents must yield DIZOVU instead of U01.
    files::setAppPathWin(QStringLiteral("\\\\SRV\\C\\DIZOROZE\\PROG"));
    frmLogin& f = mostraLogin();
    EXPECT_EQ(f.CMBUTENTI->currentText(), QStringLiteral("DIZOVU"));
}

// An unknown user in the file costs one message and no more: both lists are still filled, the user
// box is left empty and "Entra" stays disabled until somebody is chosen.
TEST_F(LoginWindow, ALastUserThatNoLongerExistsLeavesTheWindowUsable) {
    drives.writeFile(QStringLiteral("C:\\utente.velmo"), "ZZZ\r\n");
    dlg->expectMsgBox(QStringLiteral("ZZZ"), dialogs::vbOK);
    frmLogin& f = mostraLogin();
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("ATTENZIONE : L'UTENTE ZZZ NON E' ABILITATO O NON ESISTE."));
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
    EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Velmomax"));
    EXPECT_EQ(f.CMBUTENTI->count(), 2);
    EXPECT_EQ(f.CMBUTENTI->currentText(), QString());
    EXPECT_FALSE(f.cmdentra->isEnabled());
    EXPECT_EQ(voci(f.cmbditte).size(), 2);
}

// The user is valid and comes from the file, so it is the absent company that keeps "Entra"
// disabled. The stored text QQQ matches no record, and therefore both the last-company text and
// the combo box end up empty.
TEST_F(LoginWindow, ARemovedLastCompanyIsNotPreselected) {
    aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("ultimaazienda"), QStringLiteral("QQQ  - 2010   ---VECCHIA"));
    drives.writeFile(QStringLiteral("C:\\utente.velmo"), "DIZOVU\r\n");
    frmLogin& f = mostraLogin();
    EXPECT_EQ(f.txtultazienda->text(), QString());
    EXPECT_EQ(f.cmbditte->currentText(), QString());
    EXPECT_FALSE(f.cmdentra->isEnabled());
}

TEST_F(LoginWindow, AnEmptySystemOpensTheCompanyWindow) {
    ctx().DBsistema->execute(QStringLiteral("DELETE FROM sys_azi"));
    // The stored last company is removed along with the records; otherwise it would still name
    // ABC, which no longer exists.
    aggiornaUtente(QStringLiteral("DIZOVU"), QStringLiteral("ultimaazienda"), QVariant());
    // The lists were opened before the deletion, so they are opened again to show an empty company
    // table.
    riapriListe();
    drives.writeFile(QStringLiteral("C:\\utente.velmo"), "DIZOVU\r\n");

    // Closed without creating a company: nothing changes and "Entra" stays disabled.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna azienda presente nel sistema."), dialogs::vbOK);
    // The handler plays the person's part while the modal window is open. DA_DOVE tells that
    // window it was opened to create a company, and ESC leaves without saving.
    dlg->onModal<velmo::company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [](velmo::company::frmNuovaazi& a) {
        EXPECT_EQ(a.DA_DOVE, QStringLiteral("NUOVAAZIENDA"));
        a.ESEGUEtastoESC();
    });
    {
        frmLogin& f = mostraLogin();
        EXPECT_FALSE(f.cmdentra->isEnabled());
        EXPECT_TRUE(f.CMDNUOVA->isEnabled());
        EXPECT_EQ(f.cmbditte->count(), 0);
        // Counting in the database, besides the empty list, shows that leaving with ESC wrote no
        // record.
        EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_azi")).toInt(), 0);
        f.Unload();
    }

    // Creating one: the list shows it.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna azienda presente nel sistema."), dialogs::vbOK);
    dlg->onModal<velmo::company::frmNuovaazi>(QStringLiteral("frmNuovaazi"), [](velmo::company::frmNuovaazi& a) {
        a.txtcodazi->setText(QStringLiteral("001"));
        a.txtanno->setText(QStringLiteral("2013"));
        a.txtragsoc->setText(QStringLiteral("LIBRERIA NUOVA"));
        a.txtcitta->setText(QStringLiteral("ROMA"));
        a.txtpi->setText(QStringLiteral("12345678903"));
        // Filling a box from code does not move the focus, so the event of leaving the code box is
        // raised by hand before saving.
        a.LostFocus(a.txtcodazi);
        a.SALVAazienda();
    });
    frmLogin& f = mostraLogin();
    EXPECT_EQ(voci(f.cmbditte), QStringList{QStringLiteral("001  - 2013   ---LIBRERIA NUOVA")});
    // Saving also creates the archive on disk, in a folder named from code and year: 001 and 2013
    // give 001_2013.
    EXPECT_TRUE(files::fileExists(DATI + QStringLiteral("\\DATI\\001_2013\\VelmomaxARC.mdb")));
    EXPECT_FALSE(f.cmdentra->isEnabled()); // the company is still to be chosen
    scegli(f.cmbditte, 0);
    EXPECT_EQ(f.cmbditte->currentText(), QStringLiteral("001  - 2013   ---LIBRERIA NUOVA"));
    EXPECT_TRUE(f.cmdentra->isEnabled());
}

// Follows what one choice changes: current user, recordset position, the "Nuova azienda" button,
// the last access texts and the focus. A user without a password sends the focus to "Entra", one
// with a password to the password box.
TEST_F(LoginWindow, ChoosingAUser) {
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("ultimolog"), QStringLiteral("01/03/2013"));
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("uora"), QStringLiteral("xx"));
    frmLogin& f = mostraLogin();
    f.show();
    f.activateWindow();

    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU"));
    EXPECT_TRUE(f.CMDNUOVA->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.cmdentra);

    // A user who is not a supervisor, with a password and no last company.
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("U01 --(BANCO)")));
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("U01"));
    EXPECT_FALSE(f.CMDNUOVA->isEnabled());
    // hasFocus() is true only in the active window, while focusWidget() gives the window's own
    // focus child even when it is not active. Accepting either keeps the check independent of the
    // window system.
    EXPECT_TRUE(f.txtpass->hasFocus() || f.focusWidget() == f.txtpass);
    EXPECT_EQ(f.txtultazienda->text(), ULTIMA_ABC); // kept from the user shown before
    EXPECT_EQ(f.txtultdata->text(), QStringLiteral("01/03/2013"));
    EXPECT_EQ(f.txtultora->text(), QStringLiteral("18:02:11")); // not a time: left as it was
    EXPECT_EQ(ctx().RSutenti[QStringLiteral("codice")].str(), QStringLiteral("U01"));

    // "s" in lower case does not enable "Nuova azienda" on a click.
    aggiornaUtente(QStringLiteral("U01"), QStringLiteral("supervisor"), QStringLiteral("s"));
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("U01 --(BANCO)")));
    EXPECT_FALSE(f.CMDNUOVA->isEnabled());
}

TEST_F(LoginWindow, ChoosingACompanyAndTheLastCompany) {
    drives.writeFile(QStringLiteral("C:\\utente.velmo"), "DIZOVU\r\n");
    frmLogin& f = mostraLogin();
    f.show();
    f.activateWindow();

    // A company with a password: "Entra" still takes the focus.
    scegli(f.cmbditte, 1);
    EXPECT_EQ(ctx().RSaziende[QStringLiteral("CODICE")].str(), QStringLiteral("XYZ"));
    EXPECT_TRUE(f.cmdentra->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.cmdentra);

    // Clicking the last company selects it again.
    f.txtultazienda_Click();
    EXPECT_EQ(f.cmbditte->currentText(), ULTIMA_ABC);
    EXPECT_EQ(ctx().RSaziende[QStringLiteral("CODICE")].str(), QStringLiteral("ABC"));

    // ...unless it was removed since: both texts are emptied.
    ctx().DBsistema->execute(QStringLiteral("DELETE FROM sys_azi WHERE codice = 'ABC'"));
    // The open recordset still holds the deleted row until it is queried again.
    ctx().RSaziende.Requery();
    // "Entra" is enabled from the earlier choice. Switching it off by hand lets the last check
    // show that a click on a removed company does not enable it.
    f.cmdentra->setEnabled(false);
    f.txtultazienda_Click();
    EXPECT_EQ(f.txtultazienda->text(), QString());
    EXPECT_EQ(f.cmbditte->currentText(), QString());
    EXPECT_FALSE(f.cmdentra->isEnabled());
}

// The first call of the handler is swallowed and the second takes effect. Names are compared
// without regard to case, and the installed printer's own spelling is stored: "UFFICIO" becomes
// "Ufficio". A name that matches no printer leaves the current one alone.
TEST_F(LoginWindow, PrinterComboFirstClickIsIgnored) {
    frmLogin& f = mostraLogin();
    ctx().STAMPANTEcorrente = QStringLiteral("Epson Ricevute");
    f.CMBSTAMPANTE->setEditText(QStringLiteral("UFFICIO"));
    f.CMBSTAMPANTE_Click();
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Epson Ricevute"));
    f.CMBSTAMPANTE_Click();
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Ufficio"));
    f.CMBSTAMPANTE->setEditText(QStringLiteral("Non installata"));
    f.CMBSTAMPANTE_Click();
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Ufficio"));
}

TEST_F(LoginWindow, TheUsersSavedPrinters) {
    frmLogin& f = mostraLogin();
    // Stores the three printer values for U01, moves the recordset to his row and puts marker
    // texts in place before the call, so that "nothing changed" can be told from "set to the
    // same". The row of U01 must exist, because the search loop ends only there.
    auto imposta = [&](const QVariant& indice, const QVariant& nome, const QVariant& pdf) {
        aggiornaUtente(QStringLiteral("U01"), QStringLiteral("STAMPANTE"), indice);
        aggiornaUtente(QStringLiteral("U01"), QStringLiteral("NOMESTAMP"), nome);
        aggiornaUtente(QStringLiteral("U01"), QStringLiteral("NOMESTAMPpdf"), pdf);
        for (ctx().RSutenti.MoveFirst(); ctx().RSutenti[QStringLiteral("codice")].str() != QLatin1String("U01");)
            ctx().RSutenti.MoveNext();
        ctx().STAMPANTEcorrente = QStringLiteral("prima");
        f.CMBSTAMPANTE->setEditText(QStringLiteral("PREDEFINITA DI WINDOWS"));
        f.CMBSTAMPANTEpdf->setEditText(QString());
        f.IMPOSTAstampanteutente();
    };
    // Nothing stored: the last printer that follows the system default.
    imposta(QVariant(), QVariant(), QVariant());
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Epson Ricevute"));
    EXPECT_EQ(f.CMBSTAMPANTEpdf->currentText(), QStringLiteral("Epson Ricevute"));
    // An index; a name wins over it; the pdf printer by its own name.
    imposta(2, QVariant(), QStringLiteral("salva come pdf"));
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Ufficio"));
    EXPECT_EQ(f.CMBSTAMPANTE->currentText(), QStringLiteral("Ufficio"));
    EXPECT_EQ(f.CMBSTAMPANTEpdf->currentText(), QStringLiteral("Salva come PDF"));
    // Index 2 would give "Ufficio", but the name decides. With no pdf printer stored, that box
    // follows the main printer just found.
    imposta(2, QStringLiteral("hp LASERJET"), QVariant());
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("HP LaserJet"));
    EXPECT_EQ(f.CMBSTAMPANTEpdf->currentText(), QStringLiteral("HP LaserJet"));
    // An index that names no printer changes nothing.
    imposta(9, QVariant(), QVariant());
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("prima"));
    EXPECT_EQ(f.CMBSTAMPANTE->currentText(), QStringLiteral("PREDEFINITA DI WINDOWS"));
    // No printer follows the default: the printer stays.
    dlg->setPrinters({{QStringLiteral("HP LaserJet"), false}});
    imposta(QVariant(), QVariant(), QVariant());
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("prima"));
    // No current user row: nothing happens.
    ctx().RSutenti.MoveLast();
    ctx().RSutenti.MoveNext();
    f.IMPOSTAstampanteutente();
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("prima"));
}

// Each field entered takes the input colour and gives the fields' colour back when left, the
// working date too (it selects its text); the last access's company, date and time, which take
// no typing, keep the fixed fields' colour, entered or not.
TEST_F(LoginWindow, FocusColours) {
    frmLogin& f = mostraLogin();
    f.show();
    // Qt gives keyboard focus only within the active window, so without this the focus checks
    // below could not hold.
    QApplication::setActiveWindow(&f);
    const QColor input = velmo::util::vbColor(ctx().COLOREinput);
    // This local name hides the fixture's voci() for the rest of the test.
    const QColor voci = velmo::util::vbColor(ctx().COLOREvoci);
    const QColor fisse = velmo::util::vbColor(ctx().COLOREvocifisse);
    // If the two colours were equal, the comparisons below would pass without proving anything.
    ASSERT_NE(input, voci);
    // Holds the widget entered just before, so that each step checks both the colour gained on
    // entry and the one given back on leaving.
    QWidget* prima = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{f.CMBUTENTI, f.cmbditte, f.txtpass, f.txtpassazienda}) {
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        EXPECT_EQ(sfondo(w), input) << w->objectName().toStdString();
        if (prima)
            EXPECT_EQ(sfondo(prima), voci) << prima->objectName().toStdString();
        prima = w;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtultazienda, f.txtultdata, f.txtultora}) {
        w->setFocus();
        EXPECT_EQ(sfondo(w), fisse) << w->objectName().toStdString();
        // On the first pass the widget left is the company password box, an input, which returns
        // to the inputs' colour. On the later passes it is a fixed field, which keeps its own.
        EXPECT_EQ(sfondo(prima), prima == f.txtpassazienda ? voci : fisse) << prima->objectName().toStdString();
        prima = w;
    }
    f.TXTDATA->setFocus();
    EXPECT_EQ(sfondo(f.TXTDATA), input);
    EXPECT_EQ(sfondo(prima), fisse) << prima->objectName().toStdString();
    EXPECT_EQ(f.TXTDATA->selectedText(), QStringLiteral("05/03/2013"));
    f.txtpass->setFocus();
    EXPECT_EQ(sfondo(f.TXTDATA), voci);
}

TEST_F(LoginWindow, EnterWalksTheInputsToEntraPassingTheReadOnlyFields) {
    frmLogin& f = mostraLogin();
    // User and company are chosen first because "Entra" can take the focus only when enabled, and
    // the walk has to end there.
    scegli(f.CMBUTENTI, indiceDi(f.CMBUTENTI, QStringLiteral("DIZOVU --(Supervisore)")));
    scegli(f.cmbditte, indiceDi(f.cmbditte, ULTIMA_ABC));
    ASSERT_TRUE(f.cmdentra->isEnabled());
    f.show();
    QApplication::setActiveWindow(&f);
    f.CMBUTENTI->setFocus();
    QStringList percorso;
    // The bound of 8 is one more than the seven steps expected, so a walk that never reaches
    // "Entra" ends in a failed comparison instead of an endless loop.
    for (int i = 0; i < 8 && QApplication::focusWidget() != f.cmdentra; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* w = QApplication::focusWidget();
        // When the focus lies on a child of a combo box, such as its line edit, the combo's own
        // name is recorded, since that is the input a person sees.
        if (w && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        percorso << (w ? w->objectName() : QStringLiteral("-"));
    }
    EXPECT_EQ(percorso, QStringList({"txtpass", "TXTDATA", "cmbditte", "txtpassazienda", "CMBSTAMPANTE",
                                     "CMBSTAMPANTEpdf", "cmdentra"}));
}

TEST_F(LoginWindow, SearchingTheWorkstationsDataFolder) {
    drives.addDrive(QLatin1Char('D'));
    drives.writeFile(QStringLiteral("D:\\GESTIONE\\SYS\\VELMOMAX_SYS.MDB"), "x");
    frmLogin& f = mostraLogin();

    // The chosen path differs in case from the name sought and is still accepted. What remains
    // once the SYS folder and the file name are taken off, D:\GESTIONE, becomes the data folder.
    dlg->expectFile(QStringLiteral("D:\\GESTIONE\\sys\\velmomax_sys.mdb"));
    f.cmdsfoglia_Click();
    const auto& req = dlg->lastCall()->file;
    EXPECT_EQ(req.title, QStringLiteral("Selezionare il file dalla cartella SYS, e cliccare su apri"));
    EXPECT_EQ(req.filter, QStringLiteral("File dati (*.MDB)|*.MDB|"));
    EXPECT_EQ(req.fileName, QStringLiteral("VELMOMAX_SYS.MDB"));
    EXPECT_EQ(req.defaultExt, QStringLiteral("VELMOMAXARC"));
    EXPECT_EQ(f.cmbpercorso->currentText(), QStringLiteral("D:\\GESTIONE"));

    // The file name is right but it does not lie in a SYS folder, so the choice is refused with a
    // message and the folder found before stays.
    dlg->expectFile(QStringLiteral("D:\\GESTIONE\\VELMOMAX_SYS.MDB"));
    dlg->expectMsgBox(QStringLiteral("non è valido"), dialogs::vbOK);
    f.cmdsfoglia_Click();
    EXPECT_EQ(dlg->lastMessage(),
              QStringLiteral("Attenzione : Il file selezionato o il percorso del file non è valido (D:\\GESTIONE\\VELMOMAX_SYS.MDB) ."));
    EXPECT_EQ(f.cmbpercorso->currentText(), QStringLiteral("D:\\GESTIONE"));

    // A file that does not exist, and a cancelled dialog, change nothing.
    dlg->expectFile(QStringLiteral("E:\\ALTRO\\SYS\\VELMOMAX_SYS.MDB"));
    f.cmdsfoglia_Click();
    dlg->expectFile(QString());
    f.cmdsfoglia_Click();
    EXPECT_EQ(f.cmbpercorso->currentText(), QStringLiteral("D:\\GESTIONE"));
}

TEST_F(LoginWindow, ResetKeepsTheFileUntilASignInAndCloseEndsAtOnce) {
    ctx().PERCORSOutente = QStringLiteral("D:\\ARCHIVI");
    drives.writeFile(QStringLiteral("C:\\CARTutente.velmomax"), "D:\\ARCHIVI\r\n");
    frmLogin& f = mostraLogin();
    EXPECT_EQ(f.cmbpercorso->currentText(), QStringLiteral("D:\\ARCHIVI"));
    // The reset empties the box but leaves the file on disk, so a person who resets and then
    // closes still has the old folder at the next start.
    f.cmdazzera_Click();
    EXPECT_EQ(f.cmbpercorso->currentText(), QString());
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\CARTutente.velmomax")));

    EXPECT_THROW(f.cmdchiudi_Click(), ProgramEnded);
    // No row in sys_Form means that closing this way skips the saving of the position, which an
    // ordinary Unload does, as the next test shows.
    EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_Form")).toInt(), 0);
}

TEST_F(LoginWindow, UnloadSavesThePositionForTheUser) {
    frmLogin& f = mostraLogin();
    // The position is stored under the current user, so the user has to be set before the unload.
    ctx().UTENTEcorrente = QStringLiteral("U01");
    f.move(40, 60);
    f.Unload();
    db::Recordset rs = ctx().DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_Form"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[QStringLiteral("ID")].str(), QStringLiteral("newlogin"));
    EXPECT_EQ(rs[QStringLiteral("TERM")].str(), QStringLiteral("U01"));
}

} // namespace
