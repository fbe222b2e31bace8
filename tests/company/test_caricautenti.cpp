// The user lists filled from the users kept open since start-up.
#include "company/caricautenti.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmo;
using velmo::company::CARICAutenti;

namespace {

// A window with a user combo, as the three callers have.
class FinestraUtenti : public Form {
public:
    // The combo gets the object name its caller's list has, and is editable because the user
    // editor's text is set and read as free text.
    FinestraUtenti(const QString& nome, const QString& combo) : Form(nome) {
        auto* l = new QVBoxLayout(this);
        lista = new QComboBox(this);
        lista->setObjectName(combo);
        lista->setEditable(true);
        l->addWidget(lista);
    }
    QComboBox* lista;
};

class CaricaUtenti : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        db = fixture.create(schema::DbKind::System);
        // In the order of the list kept open: by description, Nulls first.
        db->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione) VALUES ('ROSSI', 'Mario Rossi')"));
        db->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione) VALUES ('BIANCHI', NULL)"));
        // The empty code here and the Null code below must both be left out of the lists, whatever
        // their description.
        db->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione) VALUES ('', 'Senza codice')"));
        db->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione) VALUES (NULL, 'Nullo')"));
        ctx().DBsistema = db;
        ctx().RSutenti = db->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE ORDER BY DESCRIZIONE "));
        for (const auto& [nome, combo] : {std::pair{"frmLogin", "CMBUTENTI"}, std::pair{"frmUtent", "cmbUTE"},
                                          std::pair{"frmSchegiorn", "cmbUTE"}}) {
            const QString n = QString::fromLatin1(nome), c = QString::fromLatin1(combo);
            // The names are copied into the lambda because it runs later, when the window is first
            // asked for and the loop's strings no longer exist.
            forms::registerForm(n, [n, c] { return new FinestraUtenti(n, c); });
        }
    }
    void TearDown() override {
        forms::destroyInstances();
        // Registrations outlive the test, so the three names are given an empty factory; the
        // instances made by it are destroyed first.
        for (const char* nome : {"frmLogin", "frmUtent", "frmSchegiorn"})
            forms::registerForm(QString::fromLatin1(nome), nullptr);
        resetContext();
        DialogsTest::TearDown();
    }
    // Creates the window if it does not exist yet, so the check for no window in
    // AnotherNameFillsNothing uses forms::existing instead.
    QStringList voci(const QString& finestra) {
        QComboBox* c = forms::instance<FinestraUtenti>(finestra)->lista;
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    velmo::testing::DbFixture fixture;
    db::DatabasePtr db;
};

TEST_F(CaricaUtenti, OneEntryPerUserWithACodeInTheListsOrder) {
    // An entry is the code, then the description in --( ). BIANCHI has a Null description, which
    // gives empty brackets and sorts before Mario Rossi.
    const QStringList attese = {QStringLiteral("BIANCHI --()"), QStringLiteral("ROSSI --(Mario Rossi)")};
    // The recordset is shared, so filling must not depend on where it was left: from the last row
    // it has to start over, and afterwards it stands on the first row, position 0.
    ctx().RSutenti.MoveLast();
    CARICAutenti(QStringLiteral("frmLogin"));
    EXPECT_EQ(voci(QStringLiteral("frmLogin")), attese);
    EXPECT_FALSE(ctx().RSutenti.BOF());
    EXPECT_EQ(ctx().RSutenti.absolutePosition(), 0);
    // Twice: every user once.
    CARICAutenti(QStringLiteral("FRMLOGIN"));
    EXPECT_EQ(voci(QStringLiteral("frmLogin")), attese);
    // The daybook window answers to two names, with and without the prefix, and both fill the same
    // combo.
    for (const char* nome : {"SCHEGIORN", "frmSchegiorn"}) {
        CARICAutenti(QString::fromLatin1(nome));
        EXPECT_EQ(voci(QStringLiteral("frmSchegiorn")), attese) << nome;
    }
}

TEST_F(CaricaUtenti, TheUserEditorShowsTheSignedInUser) {
    // The signed-in code is in small letters while the table has ROSSI, so the match must ignore
    // case.
    ctx().UTENTEcorrente = QStringLiteral("rossi");
    for (const char* nome : {"FRMUTENT", "frmUtent", "FrmUtent"}) {
        // Emptied before each pass; otherwise the text set by the previous spelling of the name
        // would satisfy the check.
        forms::instance<FinestraUtenti>(QStringLiteral("frmUtent"))->lista->setEditText(QString());
        CARICAutenti(QString::fromLatin1(nome));
        EXPECT_EQ(forms::instance<FinestraUtenti>(QStringLiteral("frmUtent"))->lista->currentText(),
                  QStringLiteral("ROSSI --(Mario Rossi)"))
            << nome;
    }
    // The login window's list keeps its text empty.
    CARICAutenti(QStringLiteral("frmLogin"));
    EXPECT_EQ(forms::instance<FinestraUtenti>(QStringLiteral("frmLogin"))->lista->currentText(), QString());
}

TEST_F(CaricaUtenti, AnotherNameFillsNothing) {
    ctx().RSutenti.MoveLast();
    CARICAutenti(QStringLiteral("frmAltro"));
    // Even a name that fills no list takes the shared recordset back to its first row, and no
    // window is created on the way.
    EXPECT_EQ(ctx().RSutenti.absolutePosition(), 0);
    EXPECT_EQ(forms::existing(QStringLiteral("frmLogin")), nullptr);
}

} // namespace
