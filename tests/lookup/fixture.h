/*
 * Gives the lookup tests a new archive for each test and short helpers that insert rows into it.
 * SetUp fills the context, creates the archive and hands the same database to ctx().DBazienda, so
 * the code under test reads what the helpers write through arc. TearDown undoes this in reverse,
 * so a derived fixture calls this SetUp before its own steps and this TearDown after them.
 */
#pragma once
// A company archive and a common database in a temporary drive C:, the working context
// of a signed-in user, and scripted dialogs.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/contesto_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QStringList>

namespace velmo::lookup::test {

class LookupTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        velmo::testing::impostaUtenteAzienda2024();
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        ctx().FORMATOquantita = QStringLiteral("0");
        ctx().RIGHEtabellaclienti = QStringLiteral("1");
        ctx().DATAlavoro = QDate(2024, 9, 12);
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        ctx().DBazienda = arc;
    }
    void TearDown() override {
        // The context gives up its handles first, then arc closes the archive. The null check
        // covers a SetUp that stopped early, since the test framework still runs TearDown then.
        ctx().DBazienda.reset();
        ctx().DBcomune.reset();
        if (arc)
            arc->close();
        arc.reset();
        resetContext();
        DialogsTest::TearDown();
    }

    // Entry i of c goes to column C(i+1), so {"50"} gives the columns TIP, COD, DES, C1 and four
    // placeholders. A null QString is passed as Null, which lets a test skip C1 to C3 and fill C4.
    void alt(const QString& tip, const QVariant& cod, const QVariant& des, const QStringList& c = {}) {
        QString campi = QStringLiteral("TIP, COD, DES");
        QString segni = QStringLiteral("?, ?, ?");
        QVariantList v{tip, cod, des};
        for (int i = 0; i < c.size(); ++i) {
            campi += QStringLiteral(", C%1").arg(i + 1);
            segni += QStringLiteral(", ?");
            v << (c.at(i).isNull() ? QVariant() : QVariant(c.at(i)));
        }
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (%1) VALUES (%2)").arg(campi, segni), v);
    }
    void fornitore(const QString& codice, const QString& ragsoc, const QString& piva = {}, const QString& tel = {},
                   const QString& citta = {}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, PIVA, TELEFONO, CITTA) VALUES (?, ?, ?, ?, ?)"),
                     {codice, ragsoc, piva, tel, citta});
    }
    void cliente(const QString& codice, const QString& ragsoc, const QString& piva = {}, const QString& cf = {}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, PIVA, CF) VALUES (?, ?, ?, ?)"),
                     {codice, ragsoc, piva.isEmpty() ? QVariant() : QVariant(piva), cf.isEmpty() ? QVariant() : QVariant(cf)});
    }

    // Declared before arc, so it is destroyed after it.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

} // namespace velmo::lookup::test
