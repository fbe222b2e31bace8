/*
 * Gives each adoption test its own company archive on temporary drives, with the working context
 * set to the year 2024. SetUp fills the context, then has a template database copied to the
 * archive's path and opened; the row helpers write to that archive through one common insert, and
 * the query helpers read it back as plain values or text. The test and the context share one
 * connection, so TearDown drops the context's references before it closes the archive. A derived
 * fixture that overrides SetUp has to run this one first, because the archive pointer is empty
 * until then.
 */
#pragma once
// A company archive with schools, articles, suppliers and adoption rows, and the working context
// of a signed-in user, for the adoption tests.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace velmo::adoptions::test {

class AdozioniTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        // The context outlives a single test, so it is reset both here and at the end of TearDown;
        // otherwise settings and open archives would pass from one test to the next.
        resetContext();
        Context& c = ctx();
        c.UTENTEcorrente = QStringLiteral("ROSSI");
        c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        c.PERCORSOdati = QStringLiteral("C:\\VELMO");
        c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
        // Has to agree with the ANNO of the vlm_ditt row inserted below: the tests on previous
        // archives change that row to 2025 and expect no archive to be opened.
        c.ANNOcorrente = QStringLiteral("2024");
        c.DATAlavoro = QDate(2024, 6, 12);
        c.COLOREinput = 0xE1C0FA;
        c.COLOREvoci = 0x80FFFF;
        c.DEPOSITOprincipale = QStringLiteral("DP");
        files::makeFolder(c.PERCORSOazienda);
        files::makeFolder(c.PERCORSOazienda + QStringLiteral("\\temp"));
        arc = archivio(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"));
        arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, ANNO) VALUES ('Libreria di prova', 2024)"));
        c.DBazienda = arc;
    }
    void TearDown() override {
        velmo::testing::DialogsTest::TearDown();
        // The loop takes the addresses of the smart pointers, so reset() drops the context's
        // reference and is not a call on the database. The archive itself stays open through arc
        // until the lines below.
        for (db::DatabasePtr* d : {&ctx().DBazienda, &ctx().DBsistema})
            d->reset();
        // TearDown also runs when SetUp fails, possibly before arc was assigned.
        if (arc)
            arc->close();
        arc.reset();
        resetContext();
    }

    // A fresh archive made from the registry once per run and copied.
    db::DatabasePtr archivio(const QString& percorso, schema::DbKind tipo = schema::DbKind::Archive) {
        // Static, so the templates are shared by the tests of one run and removed when the process
        // ends. There is one file name per kind, since a single test may need both a company and a
        // system archive.
        static QTemporaryDir modelli;
        const QString nome = tipo == schema::DbKind::Archive ? QStringLiteral("archivio.mdb")
                             : tipo == schema::DbKind::System ? QStringLiteral("sistema.mdb")
                                                               : QStringLiteral("adozioni.mdb");
        const QString sorgente = modelli.filePath(nome);
        // The template is closed at once, so that the file is complete on disk before it is
        // copied.
        if (!QFile::exists(sorgente))
            schema::createDatabase(sorgente, tipo)->close();
        files::makeFolder(percorso.left(percorso.lastIndexOf(QLatin1Char('\\'))));
        // QFile::copy does not overwrite: if a file already exists at this path, that one is
        // opened with its old rows. A test that reuses a path has to remove the file first.
        QFile::copy(sorgente, drives.host(percorso));
        return db::Database::open(percorso);
    }

    // Names, placeholders and values are collected in one pass over the map, so they stay in step.
    // CODICE and DESCRIZ give "(CODICE,DESCRIZ) VALUES (?,?)"; values are bound, while table and
    // column names go into the SQL text.
    void inserisce(db::Database& d, const QString& tabella, const QVariantMap& campi) {
        QStringList nomi, segni;
        QVariantList valori;
        for (auto it = campi.constBegin(); it != campi.constEnd(); ++it) {
            nomi << it.key();
            segni << QStringLiteral("?");
            valori << it.value();
        }
        d.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, nomi.join(','), segni.join(',')), valori);
    }
    // The map is taken by value, so the caller's copy is left alone; codice and descriz replace
    // entries of the same name in it.
    void articolo(const QString& codice, const QString& descriz, QVariantMap altri = {}) {
        altri.insert(QStringLiteral("CODICE"), codice);
        altri.insert(QStringLiteral("DESCRIZ"), descriz);
        inserisce(*arc, QStringLiteral("vlm_art"), altri);
    }
    void scuola(const QString& codice, const QString& nome, QVariantMap altri = {}) {
        altri.insert(QStringLiteral("CODICEISTI"), codice);
        altri.insert(QStringLiteral("ISTITUTO"), nome);
        inserisce(*arc, QStringLiteral("vlm_sc"), altri);
    }
    // An adoption row: sections one letter per column; flags and priority as given (Null when
    // the QVariant is null).
    void adozione(const QString& sc, const QString& cl, const QString& codice, const QString& sezioni,
                  const QVariant& nuova = QStringLiteral("S"), const QVariant& possesso = QStringLiteral("N"),
                  const QVariant& consigliato = QStringLiteral("N"), const QVariant& priorita = QStringLiteral("1"),
                  db::Database* d = nullptr) {
        QVariantMap m{{QStringLiteral("scuola"), sc}, {QStringLiteral("classe"), cl}, {QStringLiteral("codicelib"), codice},
                      {QStringLiteral("NUOVAADO"), nuova}, {QStringLiteral("INPOSSESSO"), possesso},
                      {QStringLiteral("CONSIGLIAT"), consigliato}, {QStringLiteral("PRIORITA"), priorita},
                      {QStringLiteral("ADOTTATODAL"), QDate(2024, 5, 20)}};
        // "ABC" fills S1 to S3, and mid() past the end gives an empty string for S4 to S19.
        // Letters after the nineteenth are dropped.
        for (int i = 1; i <= 19; ++i)
            m.insert(QStringLiteral("S%1").arg(i), sezioni.mid(i - 1, 1));
        inserisce(d ? *d : *arc, QStringLiteral("vlm_rad"), m);
    }
    void alunni(const QString& sc, const QString& cl, const QString& codice, const QString& sezione, int n) {
        inserisce(*arc, QStringLiteral("vlm_alu"),
                  {{QStringLiteral("SCUOLA"), sc}, {QStringLiteral("CLASSE"), cl}, {QStringLiteral("CODICE"), codice},
                   {QStringLiteral("SEZIONE"), sezione}, {QStringLiteral("ALUNNI"), n}});
    }
    QVariant val(const QString& sql, const QVariantList& p = {}) { return arc->scalar(sql, p); }
    // One string per record with the fields joined by a bar, as in "c|21|L", so that a whole table
    // state compares as one list. No records give an empty list.
    QStringList righe(const QString& sql, const QVariantList& p = {}) {
        QStringList out;
        db::Recordset rs = arc->openRecordset(sql, p);
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList v;
            for (int i = 0; i < rs.fieldNames().size(); ++i)
                v << rs.field(i).str();
            out << v.join(QLatin1Char('|'));
        }
        return out;
    }

    // Declared before arc, so it is destroyed after it and the drive mapping lasts as long as the
    // archive pointer.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

} // namespace velmo::adoptions::test
