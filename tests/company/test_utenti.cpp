// The user editor.
#include "company/frmUtent.h"
#include "company/gestione.h"
#include "util/commands.h"
#include "util/password_hash.h"
#include "gestione_fixture.h"
#include "ui_frmUtent.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace velmo;
using namespace velmo::company;
using gestione_test::GestioneTest;

namespace {

// Sets up the users the editor is tried on: CAPO is signed in and a supervisor, BANCO is an
// ordinary user. The helpers work the window as a person would and read the outcome back from the
// table.
class Utenti : public GestioneTest {
protected:
    void SetUp() override {
        GestioneTest::SetUp();
        util::commands().clear();
        registraGestione(util::commands());
        // BANCO gets a real hash, so that a save which rewrites or empties the password can be
        // noticed, and REGCASSA S, the opposite of a ticked CHKreg.
        sys->execute(QStringLiteral("UPDATE sys_ute SET password = ?, drivearchivi = 'C:', REGCASSA = 'S' WHERE codice = 'BANCO'"),
                     {util::hashPassword(QStringLiteral("banco"))});
        // Etichette is second in this list, so its index from zero is 1, the value expected in
        // STAMPANTE when it is chosen.
        dlg->setPrinters({{QStringLiteral("Laser"), true}, {QStringLiteral("Etichette"), false}});
        ctx().VENDITAveloceBC = QStringLiteral("S");
    }
    void TearDown() override {
        util::commands().clear();
        GestioneTest::TearDown();
    }
    frmUtent& apri() {
        EXPECT_TRUE(util::commands().run(QStringLiteral("frmUtent")));
        auto* f = forms::instance<frmUtent>(QStringLiteral("frmUtent"));
        // Key presses and focus need an active window, so it is activated on each opening.
        QApplication::setActiveWindow(f);
        return *f;
    }
    // The user code is bound as a parameter; the column name has to be part of the SQL text.
    QVariant utente(const QString& codice, const QString& campo) {
        return sys->scalar(QStringLiteral("SELECT \"%1\" FROM sys_ute WHERE codice = ?").arg(campo), {codice});
    }
    // Picks a user by typing the whole entry, code and description, and pressing Enter. Unlike
    // choosing by index, this can also try an entry that is not in the list.
    void scegli(frmUtent& f, const QString& voce) {
        f.ui->cmbUTE->setEditText(voce);
        QTest::keyClick(f.ui->cmbUTE, Qt::Key_Return);
    }
    QStringList lista(frmUtent& f) {
        QStringList l;
        for (int i = 0; i < f.ui->cmbUTE->count(); ++i)
            l << f.ui->cmbUTE->itemText(i);
        return l;
    }
};

TEST_F(Utenti, OnlySupervisorsOpenIt) {
    // BANCO has a row but is no supervisor. DIZOVU has no row in the starting table, so that name
    // alone does not open the editor either.
    for (const char* chi : {"BANCO", "DIZOVU"}) {
        ctx().UTENTEcorrente = QString::fromLatin1(chi);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOK);
        util::commands().run(QStringLiteral("frmUtent"));
        // This lookup does not create the form, so null shows that the refusal left no window
        // behind.
        EXPECT_EQ(forms::existing(QStringLiteral("frmUtent")), nullptr) << chi;
    }
}

TEST_F(Utenti, ShowsTheSignedInUserAndNeverThePassword) {
    frmUtent& f = apri();
    EXPECT_EQ(f.ui->TXTCODUTE->text(), QStringLiteral("CAPO"));
    EXPECT_EQ(f.ui->cmbUTE->currentText(), QStringLiteral("CAPO --(Capo negozio)"));
    EXPECT_TRUE(f.ui->chksupervisor->isChecked()); // stored in lower case
    EXPECT_TRUE(f.ui->CHKreg->isChecked());        // no register field: not connected
    EXPECT_EQ(f.ui->txtporta->text(), QStringLiteral("1"));
    EXPECT_EQ(f.ui->txtalim->text(), QStringLiteral("7"));
    EXPECT_EQ(f.ui->cmbSTAMPANTE->currentText(), QStringLiteral("Predefinita di windows"));
    EXPECT_EQ(f.ui->txtgiorni->text(), QStringLiteral("2"));
    // BANCO has a stored hash, so the empty password box below shows that it is not loaded. His
    // REGCASSA S appears as an unticked CHKreg.
    scegli(f, QStringLiteral("BANCO --(Commesso)"));
    EXPECT_EQ(f.codiceCorrente(), QStringLiteral("BANCO"));
    EXPECT_TRUE(f.ui->txtpass->text().isEmpty());
    EXPECT_FALSE(f.ui->chksupervisor->isChecked());
    EXPECT_FALSE(f.ui->CHKreg->isChecked());
    scegli(f, QStringLiteral("NESSUNO --(x)")); // names no user: nothing changes
    EXPECT_EQ(f.codiceCorrente(), QStringLiteral("BANCO"));
}

TEST_F(Utenti, ANewUserWithRightsAndAHashedPassword) {
    // Turned off first, so that the ticked chkabilita of ROSSI would show up in the context if
    // saving him changed the rights in force.
    ctx().UTENTEabilitatomodifiche = false;
    frmUtent& f = apri();
    QTest::keyClick(f.ui->cmbUTE, Qt::Key_F5);
    EXPECT_TRUE(f.nuovoUtente());
    EXPECT_TRUE(f.ui->txtpass->text().isEmpty());
    f.ui->TXTCODUTE->setText(QStringLiteral("ROSSI"));
    f.ui->txtute->setText(QStringLiteral("Mario Rossi"));
    f.ui->txtpass->setText(QStringLiteral("segreta"));
    f.ui->chkabilita->setChecked(true);
    f.ui->chkab4->setChecked(true);
    // The box has the reverse sense of its column: unticked is stored as REGCASSA S.
    f.ui->CHKreg->setChecked(false);
    f.ui->RIEsco->setChecked(true);
    // The typed 12 is not kept: ALIMcarta is expected to be 7, the figure this box shows for CAPO.
    f.ui->txtalim->setText(QStringLiteral("12"));
    f.ui->cmbSTAMPANTE->setEditText(QStringLiteral("Etichette"));
    f.SALVAutente();
    const QString pw = utente(QStringLiteral("ROSSI"), QStringLiteral("password")).toString();
    // The first check rules out a password stored as typed, the second shows that the hash belongs
    // to the typed word.
    EXPECT_TRUE(util::isPasswordHash(pw));
    EXPECT_TRUE(util::passwordMatches(pw, QStringLiteral("segreta")));
    // Every column is compared as text, whatever its type. A right left unticked, such as ab1,
    // must be written as N and not left null.
    const std::pair<const char*, const char*> attesi[] = {
        {"passcanc", "S"}, {"ab4", "S"}, {"ab1", "N"}, {"supervisor", "N"}, {"REGCASSA", "S"},
        {"tiporegcassa", "-9"}, {"ALIMcarta", "7"}, {"STAMPANTE", "1"}, {"NOMESTAMP", "Etichette"}, {"descrizione", "Mario Rossi"}};
    for (const auto& [campo, valore] : attesi)
        EXPECT_EQ(utente(QStringLiteral("ROSSI"), QString::fromLatin1(campo)).toString(), QString::fromLatin1(valore)) << campo;
    // The signed-in user's rights in force are not touched by saving another user.
    EXPECT_FALSE(ctx().UTENTEabilitatomodifiche);
    // A save ends the new-user state, returns to the signed-in user and refills the list with the
    // new entry last.
    EXPECT_FALSE(f.nuovoUtente());
    EXPECT_EQ(f.codiceCorrente(), QStringLiteral("CAPO"));
    EXPECT_EQ(lista(f), (QStringList{QStringLiteral("CAPO --(Capo negozio)"), QStringLiteral("BANCO --(Commesso)"),
                                     QStringLiteral("ROSSI --(Mario Rossi)")}));

    // The same code again is refused.
    f.PREPARAnuovoutente();
    // Written in lower case on purpose: codes that differ only in case count as the same user.
    f.ui->TXTCODUTE->setText(QStringLiteral("rossi"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente già codificato."), dialogs::vbOK);
    f.SALVAutente();
    // The refusal keeps the new-user state, so the code can be corrected and saved again, as the
    // next step does.
    EXPECT_TRUE(f.nuovoUtente());
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_ute")).toInt(), 3);
    // A code the sign-in could not read back is refused too.
    f.ui->TXTCODUTE->setText(QStringLiteral("A-B"));
    dlg->expectMsgBox(QStringLiteral("non può contenere"), dialogs::vbOK);
    f.SALVAutente();
}

TEST_F(Utenti, SavingKeepsAnUntouchedPasswordAndSetsTheSignedInUsersRightsOnlyForHim) {
    frmUtent& f = apri();
    const QString prima = utente(QStringLiteral("BANCO"), QStringLiteral("password")).toString();
    scegli(f, QStringLiteral("BANCO --(Commesso)"));
    f.ui->vislib->setChecked(true);
    f.ui->txtporta->setText(QStringLiteral("x")); // not a number: the port stays
    // The password box is still empty here, which means keep the stored one: the hash must come
    // back identical, not emptied or hashed again.
    f.SALVAutente();
    EXPECT_EQ(utente(QStringLiteral("BANCO"), QStringLiteral("password")).toString(), prima);
    EXPECT_TRUE(utente(QStringLiteral("BANCO"), QStringLiteral("VISLIB")).toBool());
    EXPECT_TRUE(utente(QStringLiteral("BANCO"), QStringLiteral("portacom")).isNull());
    // BANCO's right is stored in his row, but CAPO is signed in, so the context stays as it was.
    EXPECT_FALSE(ctx().VISUALIZZAdatilibro);
    // The days box keeps its value after the clearing that follows a save.
    EXPECT_EQ(f.ui->txtgiorni->text(), QStringLiteral("2"));

    scegli(f, QStringLiteral("CAPO --(Capo negozio)"));
    f.ui->vislib->setChecked(true);
    f.ui->CHKreg->setChecked(false);
    // Now the saved user is the signed-in one, so the same tick reaches the context at once. The
    // unticked CHKreg gives REGCASSAcollegato true.
    f.SALVAutente();
    EXPECT_TRUE(ctx().VISUALIZZAdatilibro);
    EXPECT_TRUE(ctx().REGCASSAcollegato);
    EXPECT_TRUE(ctx().UTENTEabilitatomodifiche);

    // The last supervisor keeps the flag.
    scegli(f, QStringLiteral("CAPO --(Capo negozio)"));
    f.ui->chksupervisor->setChecked(false);
    dlg->expectMsgBox(QStringLiteral("almeno un utente supervisore"), dialogs::vbOK);
    f.SALVAutente();
    // The flag is stored in lower case at first, so the comparison ignores case.
    EXPECT_EQ(utente(QStringLiteral("CAPO"), QStringLiteral("supervisor")).toString().toUpper(), QStringLiteral("S"));
}

TEST_F(Utenti, CompanySettings) {
    struct Caso {
        const char* giorni;
        int atteso;
    };
    frmUtent& f = apri();
    // Zero, nothing and text all fall back to 3, while -1 is kept as it is, so the rule is not
    // simply that the value must be positive.
    for (const Caso& c : {Caso{"0", 3}, Caso{"", 3}, Caso{"ab", 3}, Caso{"-1", -1}, Caso{"5", 5}}) {
        // Saving clears the boxes, so the user is chosen again on each round before they are
        // filled.
        scegli(f, QStringLiteral("CAPO --(Capo negozio)"));
        f.ui->txtgiorni->setText(QString::fromLatin1(c.giorni));
        f.ui->txtlarg->setText(QStringLiteral("abc"));
        f.ui->txtalt->setText(QStringLiteral("16650"));
        f.SALVAutente();
        EXPECT_EQ(ditta(QStringLiteral("giornicopie")).toInt(), c.atteso) << c.giorni;
    }
    // The hyphen makes the double quotes necessary: without them SQL would read a subtraction. The
    // width typed as abc is stored as 0.
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT \"ALTE-MODULO\" FROM vlm_dittpara")).toInt(), 16650);
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT \"LARG-MODULO\" FROM vlm_dittpara")).toInt(), 0);
}

TEST_F(Utenti, DeletingAsksAndSparesTheSignedInAndTheBuiltInUser) {
    // Inserted before the window opens, so that the list has the entry when it is filled.
    sys->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione, supervisor) VALUES ('DIZOVU', 'DIZOVU', 'S')"));
    frmUtent& f = apri();
    // The editor opens on CAPO, the signed-in user, so the deletion is refused before any question
    // is asked.
    dlg->expectMsgBox(QStringLiteral("impossibile cancellare l'utente collegato"), dialogs::vbOK);
    f.ELIMINAutente();
    scegli(f, QStringLiteral("DIZOVU --(DIZOVU)"));
    dlg->expectMsgBox(QStringLiteral("Impossibile cancellare utente dizovu."), dialogs::vbOK);
    f.ELIMINAutente();
    scegli(f, QStringLiteral("BANCO --(Commesso)"));
    dlg->expectMsgBox(QStringLiteral("Cancellare l'utente BANCO ?"), dialogs::vbNo);
    f.ELIMINAutente();
    EXPECT_FALSE(utente(QStringLiteral("BANCO"), QStringLiteral("codice")).isNull());
    dlg->expectMsgBox(QStringLiteral("Cancellare l'utente BANCO ?"), dialogs::vbYes);
    f.ELIMINAutente();
    EXPECT_TRUE(utente(QStringLiteral("BANCO"), QStringLiteral("codice")).isNull());
    EXPECT_FALSE(lista(f).contains(QStringLiteral("BANCO --(Commesso)")));
    // With the shown user gone, the editor goes back to the signed-in one.
    EXPECT_EQ(f.codiceCorrente(), QStringLiteral("CAPO"));

}

// F3 and F4 pressed from the keyboard act as their buttons do.
TEST_F(Utenti, F3AndF4FromTheKeyboard) {
    frmUtent& f = apri();
    QApplication::setActiveWindow(&f);
    f.ui->cmbUTE->setFocus();
    QApplication::processEvents();
    // Stops here if the button is grey, since the key acts as its button and the check after it
    // would then mean nothing.
    ASSERT_TRUE(f.keyButton(3)->isEnabled());
    dlg->expectMsgBox(QStringLiteral("impossibile cancellare l'utente collegato"), dialogs::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_TRUE(dlg->lastMessage().contains(QStringLiteral("impossibile cancellare l'utente collegato")));
    f.ui->txtute->setText(QStringLiteral("Capo del negozio"));
    // F4 is pressed from a text box this time, so the keys are shown to work away from the user
    // list too.
    f.ui->txtute->setFocus();
    QTest::keyClick(f.ui->txtute, Qt::Key_F4);
    EXPECT_EQ(utente(QStringLiteral("CAPO"), QStringLiteral("descrizione")).toString(), QStringLiteral("Capo del negozio"));
}

TEST_F(Utenti, BrowsingForTheArchivePath) {
    frmUtent& f = apri();
    // A file on C: loses the drive but keeps its name, while one on E: keeps the drive and loses
    // the name. The archive's name is matched in either case, and ALTRO.MDB clears the E:\DATI
    // left by the case before.
    const std::pair<const char*, const char*> casi[] = {{"C:\\DATI\\VELMOMAXARC.MDB", "\\DATI\\VELMOMAXARC.MDB"},
                                                        {"E:\\DATI\\VelmomaxArc.mdb", "E:\\DATI"},
                                                        {"E:\\DATI\\ALTRO.MDB", ""},
                                                        {"", ""}};
    for (const auto& [scelto, atteso] : casi) {
        dlg->expectFile(QString::fromLatin1(scelto));
        f.SFOGLIApercorso();
        EXPECT_EQ(f.ui->DRVPERCORSO->text(), QString::fromLatin1(atteso)) << scelto;
    }
}

} // namespace
