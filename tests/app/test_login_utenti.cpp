// A user set up in the user editor signs in with the password and the rights given there.
#include "app/core_commands.h"
#include "company/frmUtent.h"
#include "test_login_fixture.h"

#include <QCheckBox>

using namespace login_test;

namespace {

// Signs in as the supervisor, creates a user in the user editor, then signs in as that user and
// checks that the password and two rights set there take effect. SetUp provides the supervisor, a
// company with its archive and the registered commands, through which the editor is opened by
// name. entra drives the login window through its widgets, while figlio finds the editor's boxes
// by object name and records a failure when one is absent. The steps share ctx(), so their order
// matters: supervisor first, then the editor, then the release of the company database before the
// next login.
class UtentiEAccesso : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S"), QStringLiteral("S")});
        aggiungiAzienda(QStringLiteral("ABC"), 2013, QStringLiteral("LIBRERIA ROSSI"));
        creaArchivio(QStringLiteral("ABC"), 2013, QStringLiteral("Libreria Rossi S.r.l."))->close();
        util::commands().clear();
        app::registerCoreCommands(util::commands());
    }
    void TearDown() override {
        util::commands().clear();
        LoginTest::TearDown();
    }
    void entra(const QString& utente, const QString& password) {
        app::frmLogin& f = mostraLogin();
        f.show();
        f.activateWindow();
        f.CMBUTENTI->setEditText(utente);
        // The company's name in the list follows its record after the first sign-in.
        int azienda = -1;
        // Matching only code and year finds the entry under either name. With no match the index
        // stays -1, Qt's value for no item.
        for (int i = 0; i < f.cmbditte->count(); ++i)
            if (f.cmbditte->itemText(i).startsWith(QStringLiteral("ABC  - 2013")))
                azienda = i;
        scegli(f.cmbditte, azienda);
        f.txtpass->setText(password);
        f.cmdentra_Click();
    }
    template <class T> static T* figlio(QWidget& w, const char* nome) {
        for (T* c : w.findChildren<T*>())
            if (c->objectName() == QLatin1String(nome))
                return c;
        ADD_FAILURE() << nome;
        return nullptr;
    }
};

TEST_F(UtentiEAccesso, TheSignInUsesWhatTheEditorSet) {
    entra(QStringLiteral("DIZOVU --(Supervisore)"), QString());
    ASSERT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU")) << dlg->lastMessage().toStdString();
    // Forgets the dialogs of the sign-in, so that the empty list expected after saving speaks for
    // the editor alone.
    dlg->clearCalls();

    ASSERT_TRUE(util::commands().run(QStringLiteral("frmUtent")));
    auto* u = forms::instance<company::frmUtent>(QStringLiteral("frmUtent"));
    u->PREPARAnuovoutente();
    figlio<QLineEdit>(*u, "TXTCODUTE")->setText(QStringLiteral("ROSSI"));
    figlio<QLineEdit>(*u, "txtute")->setText(QStringLiteral("Mario Rossi"));
    figlio<QLineEdit>(*u, "txtpass")->setText(QStringLiteral("pw1"));
    figlio<QCheckBox>(*u, "chkabilita")->setChecked(true);
    figlio<QCheckBox>(*u, "vislib")->setChecked(true);
    u->SALVAutente();
    EXPECT_TRUE(dlg->calls().empty()) << dlg->lastMessage().toStdString();
    u->Unload();
    // Back at the login, as after leaving the program.
    ctx().DBazienda.reset();
    forms::destroyInstances();
    riapriListe();

    dlg->expectMsgBox(QStringLiteral("Password inserita errata. Ridigitare"), dialogs::vbOK);
    entra(QStringLiteral("ROSSI --(Mario Rossi)"), QStringLiteral("pw2"));
    // A refused password leaves the previous user current, so the name here is still the
    // supervisor's.
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("DIZOVU"));
    entra(QStringLiteral("ROSSI --(Mario Rossi)"), QStringLiteral("pw1"));
    EXPECT_EQ(ctx().UTENTEcorrente, QStringLiteral("ROSSI")) << dlg->lastMessage().toStdString();
    EXPECT_TRUE(ctx().UTENTEabilitatomodifiche);
    EXPECT_TRUE(ctx().VISUALIZZAdatilibro);
}

} // namespace
