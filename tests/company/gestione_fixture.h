/*
 * Builds an archive and a system database for each test, puts both in the global context together
 * with the open list of users, and takes everything down afterwards. A derived SetUp has to call
 * this one before it touches ark or sys, because they are created here. Tests then read the
 * company record straight from the archive and reach text boxes by their object name.
 */
#pragma once
// A company archive with its record and a system database with a supervisor (CAPO) and a
// clerk (BANCO), the supervisor signed in.
#include "platform/context.h"
#include "platform/forms.h"
#include "schema/registry.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>

namespace gestione_test {

using namespace velmo;

class GestioneTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        ark = fixture.create(schema::DbKind::Archive);
        sys = fixture.create(schema::DbKind::System);
        ark->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('Libreria')"));
        ark->execute(QStringLiteral("INSERT INTO vlm_dittpara (PRECOD) VALUES ('')"));
        sys->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione, supervisor, passcanc) VALUES "
                                    "('CAPO', 'Capo negozio', 's', 'S'), ('BANCO', 'Commesso', 'N', 'N')"));
        Context& c = ctx();
        c.DBazienda = ark;
        c.DBsistema = sys;
        c.RSutenti = sys->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE ORDER BY DESCRIZIONE "));
        c.UTENTEcorrente = QStringLiteral("CAPO");
        c.DATAlavoro = QDate(2026, 3, 14);
    }
    void TearDown() override {
        // Windows are destroyed while the context still holds its databases and users, so closing
        // code that reads them finds them there.
        forms::destroyInstances();
        resetContext();
        DialogsTest::TearDown();
    }
    QVariant ditta(const QString& campo) {
        return ark->scalar(QStringLiteral("SELECT \"%1\" FROM vlm_ditt").arg(campo));
    }
    static QLineEdit* box(QWidget& w, const QString& nome) {
        for (QLineEdit* t : w.findChildren<QLineEdit*>())
            if (t->objectName() == nome)
                return t;
        ADD_FAILURE() << "no box " << nome.toStdString();
        // The failure is already recorded; the shared dummy box spares callers a null check and
        // lets the test run on.
        static QLineEdit nessuno;
        return &nessuno;
    }
    velmo::testing::DbFixture fixture;
    db::DatabasePtr ark, sys;
};

} // namespace gestione_test
