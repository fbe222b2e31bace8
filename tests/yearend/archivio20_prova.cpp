/*
 * Sets up both sides of an archive import test: the current company and system databases, placed
 * in the shared context, and an old-layout source archive to read from. layout20 derives the old
 * schema from the current registry, creaOrigine makes a password-protected SQLite file of it, and
 * inserisci fills rows on either side. tabelleDa reads such a file back as Jet table descriptions,
 * rows included.
 */
#include "archivio20_prova.h"

#include "platform/context.h"
#include "support/contesto_prova.h"
#include "util/installation_settings.h"
#include "yearend/archivio20.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmo::testing {

namespace {
QString S(const char* s) { return QString::fromLatin1(s); }
} // namespace

std::vector<schema::Table> layout20(const QStringList& soltanto) {
    std::vector<schema::Table> t = registryTables(schema::DbKind::Archive);
    if (!soltanto.isEmpty()) {
        std::vector<schema::Table> scelte;
        for (const schema::Table& x : t)
            if (soltanto.contains(x.name, Qt::CaseInsensitive))
                scelte.push_back(x);
        t = scelte;
    }
    auto senza = [&](const char* tabella, const QStringList& campi) {
        for (const schema::Table& x : t)
            if (x.name.compare(QLatin1String(tabella), Qt::CaseInsensitive) == 0) {
                // The loop is iterating over t, so it must end as soon as t is replaced. A table
                // left out by soltanto is never matched, and the call then does nothing.
                t = withoutFields(t, S(tabella), campi);
                return;
            }
    };
    senza("vlm_01m", {S("DATAINS"), S("DESCRIZIONE")});
    for (const char* h : {"vlm_01t", "vlm_01tb"})
        senza(h, {S("CODIVACONAI"), S("CONAI"), S("OPERCO"), S("TESTPARTITA"), S("MENUPROV")});
    senza("vlm_01c", {S("TIPOUSATOingr")});
    for (schema::Table& x : t) {
        if (x.name == QLatin1String("vlm_01m")) {
            // COMMENTO is added unconditionally, DATA only when the current layout lacks it, so
            // that it is not declared twice.
            x.fields.push_back(schema::text(S("COMMENTO"), 50));
            if (!x.field(S("DATA")))
                x.fields.push_back(schema::date(S("DATA")));
        }
        if (x.name == QLatin1String("vlm_01t") || x.name == QLatin1String("vlm_01tb"))
            x.fields.push_back(schema::long_(S("moco")));
        if (x.name == QLatin1String("vlm_01i"))
            x.primaryKey.clear();
    }
    return t;
}

void inserisci(db::Database& db, const QString& tabella, Valori valori) {
    QStringList campi, segni;
    QVariantList p;
    for (const auto& [c, v] : valori) {
        campi << db::quoteId(QString::fromLatin1(c));
        segni << S("?");
        p << v;
    }
    // A column list cannot be empty in SQL, so a row without values takes this form; SetUp uses it
    // for vlm_dittpara.
    if (campi.isEmpty()) {
        db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::quoteId(tabella)));
        return;
    }
    // Names are checked without their quotes. ADD_FAILURE does not stop the test, so the INSERT
    // below still runs after the message.
    for (const QString& c : campi) {
        QString nome = c;
        nome.remove(QLatin1Char('"'));
        if (!db.fieldExists(tabella, nome))
            ADD_FAILURE() << tabella.toStdString() << " non ha il campo " << nome.toStdString();
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(db::quoteId(tabella), campi.join(QLatin1String(", ")), segni.join(QLatin1String(", "))),
               p);
}

void Import20Test::SetUp() {
    resetContext();
    arc_ = fixture_.create(schema::DbKind::Archive, S("VelmomaxARC.mdb"));
    sys_ = fixture_.create(schema::DbKind::System, S("VELMOMAX_SYS.MDB"));
    Context& c = ctx();
    c.DBazienda = arc_;
    c.DBsistema = sys_;
    impostaContestoContabile();
    c.DEPOSITOprincipale = S("DP");
    inserisci(*arc_, S("vlm_ditt"), {{"DITTA", S("Libreria attuale")}, {"MAGACE", S("DP")}});
    inserisci(*arc_, S("vlm_dittpara"), {});
    inserisci(*sys_, S("sys_ute"), {{"codice", S("MARIO")}});
}

void Import20Test::TearDown() {
    DialogsTest::TearDown();
    setClock({});
    // The context has held the two databases since SetUp, so it is cleared before the fixture
    // gives up its own pointers.
    resetContext();
    arc_.reset();
    sys_.reset();
}

db::DatabasePtr Import20Test::creaOrigine(const QStringList& soltanto, const QString& nome) {
    return fixture_.create(layout20(soltanto), nome, util::installationSettings().passwordArchivi);
}

vb::Currency Import20Test::eur(const char* testo) {
    // Tests write amounts with a point, while the parser is given a comma: "12.50" is parsed as
    // "12,50".
    return vb::Currency::parse(QString::fromLatin1(testo).replace(QLatin1Char('.'), QLatin1Char(',')));
}

QVariant Import20Test::valore(const QString& sql, const QVariantList& p) { return arc_->scalar(sql, p); }

std::vector<TabellaJet> tabelleDa(const QString& percorsoSqlite, const QString& password) {
    std::vector<TabellaJet> out;
    db::OpenOptions o;
    o.password = password;
    o.readOnly = true;
    db::DatabasePtr db = db::Database::open(percorsoSqlite, o);
    // The file is opened twice: db supplies table names and column types, sorgente the rows.
    // Values are matched to colonne by position, so both must list the fields in the same order.
    auto sorgente = yearend::apriArchivio20(percorsoSqlite, password);
    for (const QString& nome : db->tableNames()) {
        TabellaJet t;
        t.nome = nome;
        for (const db::FieldInfo& c : db->fields(nome)) {
            int tipo = c.jetType;
            if (tipo == 101)
                tipo = 4; // a counter is a long
            if (tipo == 9 || tipo == 11 || tipo == 0)
                tipo = 12;
            t.colonne.push_back({c.name, tipo, c.size > 0 ? c.size : 255});
        }
        sorgente->leggi(nome, [&](const QVariantList& r) {
            t.righe.push_back(r);
            return true;
        });
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace velmo::testing
