#pragma once
// The company archive open in the program and a version 2.0 archive to import into it: the old
// layout is the current one without the fields version 2.0 did not have, with the fields it
// named otherwise (the movements' COMMENTO, the headers' moco), and VAT summaries without key
// (they name their operation in OPERAZIONE and leave OPERMAGA 0).
#include "platform/db.h"
#include "schema/registry.h"
#include "support/db_fixture.h"
#include "support/jet_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velmo::testing {

// The tables of a version 2.0 company archive (all of them, or only those named).
std::vector<schema::Table> layout20(const QStringList& soltanto = {});

// The tables of an SQLite archive as Jet tables: every table, its columns with their Jet types
// and every row.
std::vector<TabellaJet> tabelleDa(const QString& percorsoSqlite, const QString& password);

using Valori = std::initializer_list<std::pair<const char*, QVariant>>;
// Adds one row by field names.
void inserisci(db::Database& db, const QString& tabella, Valori valori);

class Import20Test : public DialogsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& arc() { return *arc_; }
    // A new version 2.0 archive (SQLite, with the archive password) in the test's folder.
    db::DatabasePtr creaOrigine(const QStringList& soltanto = {}, const QString& nome = QStringLiteral("ARC20.MDB"));
    QString percorso(const QString& nome) const { return fixture_.path(nome); }

    static vb::Currency eur(const char* testo);
    QVariant valore(const QString& sql, const QVariantList& p = {});

    TempDrives drives_;
    DbFixture fixture_;
    db::DatabasePtr arc_, sys_;
};

} // namespace velmo::testing
