/*
 * Builds template databases once per process, copies them onto a temporary drive before each test
 * and opens the copies as the company, system and common databases of the global context. A test
 * can therefore change rows freely without the next one seeing it. SetUp resets the context, makes
 * the folders, copies, opens, then fills in the settings; TearDown empties the context before it
 * closes the handles. The helpers write straight to the archive by SQL, and expected figures in
 * the tests rest on the rows seeded here.
 */
#pragma once
// The counter-sale tests' world: a temporary drive C:, a signed-in user with a company archive,
// the system and common databases, VAT codes, the generic customer, the accounts of the
// accounting interface, two warehouses and a few articles with barcodes and five price lists.
// Shared by every counter test (window, rows, receipt, register drivers).
//
//   class MioTest : public velmo::counter::test::BancoTest {};
//   TEST_F(MioTest, ...) { articolo({...}); ... ctx().DBazienda ... }
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "schema/create.h"
#include "support/contesto_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velmo::counter::test {

// Windows paths of the fixture's databases.
inline const QString kArchivio = QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb");
inline const QString kSistema = QStringLiteral("C:\\VELMO\\SYS\\VELMOMAX_SYS.MDB");
inline const QString kComune = QStringLiteral("C:\\VELMO\\SYS\\VELMOMAX_COM.MDB");

// An amount in the tests' own notation: "12.20" is 12,20.
inline vb::Currency euro(const char* testo) {
    // Each point becomes a decimal comma before parsing, so one meant to group thousands would
    // too: write "1234.50", not "1.234.50".
    return vb::Currency::parse(QString::fromLatin1(testo).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// The fixture's articles (all VAT code "4" unless said; stock in warehouse "DP").
//   LIB1  "Libro uno"    barcode 9788800000011  prices 10 / 9 / 8 / 7 / 6   stock 5
//   LIB2  "Libro due"    barcode 9788800000028  price 20                      stock 3
//   CAN1  "Cancelleria"  barcode 80000017       price 2,50  VAT "22"          stock 100
//   NOIVA "Senza iva"    no VAT code
class BancoTest : public velmo::testing::DialogsTest {
protected:
    // A failed ASSERT leaves only this method: GoogleTest then skips the test body but still runs
    // TearDown, with the handles not yet opened still null.
    void SetUp() override {
        resetContext();
        // QFile::copy does not create missing folders, so the folder above this one has to exist
        // before the archive is copied into it.
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\SCONTRINI"));
        files::makeFolder(QStringLiteral("C:\\VELMO\\SYS"));
        // Built when the first test gets here and kept until the process ends; later tests pay
        // only for the three copies.
        static const Modelli modelli;
        ASSERT_TRUE(QFile::copy(modelli.archivio(), drives.host(kArchivio)));
        ASSERT_TRUE(QFile::copy(modelli.sistema(), drives.host(kSistema)));
        ASSERT_TRUE(QFile::copy(modelli.comune(), drives.host(kComune)));
        arc = db::Database::open(drives.host(kArchivio));
        sys = db::Database::open(drives.host(kSistema));
        com = db::Database::open(drives.host(kComune));
        velmo::testing::impostaContestoContabile();
        Context& c = ctx();
        c.DBazienda = arc;
        c.DBsistema = sys;
        c.DBcomune = com;
        c.AZIENDAcorrente = QStringLiteral("001");
        c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        c.PERCORSOdati = QStringLiteral("C:\\VELMO");
        c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
        c.DEPOSITOprincipale = QStringLiteral("DP");
        c.FORMATOquantita = QStringLiteral("0");
        c.REGCASSAtipo = QStringLiteral("0");
        c.VENDITAveloceBC = QStringLiteral("S");
        c.TESTcolli = QStringLiteral("N");
        c.PRGSTAricevuta = QStringLiteral("RIC01");
        c.UTENTEabilitatomodifiche = true;
        c.COLOREinput = 0xE1C0FA;
        c.COLOREvoci = 0x80FFFF;
        c.COLOREvocifisse = 0xC0FFC0;
        c.COLOREvenbanco = 0xF4D2BF;
    }
    // The context gives up its references to the three databases before they are closed, so
    // nothing reached through ctx() is left pointing at a closed connection.
    void TearDown() override {
        DialogsTest::TearDown();
        setClock({});
        resetContext();
        for (db::DatabasePtr* d : {&arc, &sys, &com}) {
            if (*d)
                (*d)->close();
            d->reset();
        }
    }

    // One more article (codice, descriz, barcode, price of list 1, VAT code, stock in "DP").
    void articolo(const QString& codice, const QString& descriz, const QString& bc, const char* prezzo,
                  const QString& codiva = QStringLiteral("4"), const char* giacenza = "0") {
        // An empty barcode or VAT code is stored as NULL, and lists 2 to 5 are not set. For
        // example articolo("FIS", "Modulo fiscale", {}, "1") gives price 1, no barcode, VAT code
        // "4" and stock 0.
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC, PREZZO, CODIVA, GIACENZA, UM) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 'PZ')"),
                     {codice, descriz, bc.isEmpty() ? QVariant() : QVariant(bc), euro(prezzo).toVariant(),
                      codiva.isEmpty() ? QVariant() : QVariant(codiva), euro(giacenza).toVariant()});
        // The quantity goes both on the article and in its warehouse row; the two have to agree,
        // as they do for the seeded articles.
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES (?, 'DP', ?)"),
                     {codice, euro(giacenza).toVariant()});
    }
    // A header of kind "VF" as another window would have saved it.
    void testata(qint64 numero, const QString& menu, const QString& cliente = QStringLiteral("CL-GE"),
                 const QString& scuola = {}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA, SCUOLA) "
                                    "VALUES (?, 'VF', ?, ?, 'C', '2024-03-10', ?)"),
                     {numero, menu.isEmpty() ? QVariant() : QVariant(menu), cliente,
                      scuola.isEmpty() ? QVariant() : QVariant(scuola)});
    }
    // Uses the same handle the context holds as DBazienda, so it also sees changes made through it
    // and not yet committed.
    QVariant valore(const QString& sql, const QVariantList& p = {}) { return arc->scalar(sql, p); }
    // The clerk MARIO at work on 10/09/2024, prices to the cent, and no warning asked of a row
    // (price nought, under cost, stock below nought).
    static void commessoSenzaAvvisi() {
        // Call it after SetUp, which resets the context and would wipe these settings.
        Context& c = ctx();
        c.UTENTEcorrente = QStringLiteral("MARIO");
        c.DATAlavoro = QDate(2024, 9, 10);
        c.FORMATOprezzo = QStringLiteral("0.00");
        c.AVVISOprezzozero = false;
        c.AVVISOsottocosto = false;
        c.AVVISOgiacenzanegativa = QStringLiteral("N");
    }

    // Declared ahead of the handles so that it is destroyed after them: the files outlive the last
    // connection.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc, sys, com;

private:
    // The three databases every test starts from, made once per run and copied for each test.
    class Modelli {
    public:
        // Each database is made in its own block and closed at the end of it, so the files are
        // complete on disk before SetUp copies them.
        Modelli() {
            {
                db::DatabasePtr db = schema::createDatabase(archivio(), schema::DbKind::Archive);
                // Groups the seed rows into one unit of work; a new insert belongs before the
                // commit at the end of the block.
                db::Transaction t(*db);
                db->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, CITTA, operazione, operaQ, operPREVEN, "
                                           "operaS, operCO, usacq, usven) "
                                           "VALUES ('Libreria Prova', 'FIRENZE', 41, 7, 7, 3, 120, 30, 20)"));
                struct Iva {
                    const char* cod;
                    double n1;
                } codici[] = {{"22", 22}, {"10", 10}, {"4", 4}, {"ES", 0}};
                // The rate goes in N1. The codes left out matter as well: 99, 20 and 21 have no
                // row here, and the article tests count on that for their refusals.
                for (const Iva& c : codici)
                    db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                                {QLatin1String(c.cod), QStringLiteral("Iva ") + QLatin1String(c.cod), c.n1});
                // vlm_alt holds several kinds of entry told apart by TIP. DP is the code SetUp
                // sets as main warehouse; D2 starts with no stock rows.
                db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'DP', 'Deposito principale')"));
                db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'D2', 'Magazzino due')"));
                for (const char* cl : {"CL-GE", "ROSSI", "BIANCHI"})
                    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"),
                                {QLatin1String(cl), QLatin1String(cl)});
                // GEN is the supplier the article tests expect for LIB1, although the article rows
                // below name none.
                for (const char* fo : {"GEN", "FORN1"})
                    db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES (?, ?)"),
                                {QLatin1String(fo), QLatin1String(fo)});
                for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403",
                                          "0404", "0501", "0502", "0503", "0504", "0505"})
                    db->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                                {QLatin1String(conto), QLatin1String(conto)});
                // The five prices go to PREZZO and PREZZO2 to PREZZO5 in that order; a null
                // pointer marks a value to be stored as NULL.
                struct Art {
                    const char* codice;
                    const char* descriz;
                    const char* bc;
                    double prezzi[5];
                    const char* iva;
                    double giacenza;
                } articoli[] = {
                    {"LIB1", "Libro uno", "9788800000011", {10, 9, 8, 7, 6}, "4", 5},
                    {"LIB2", "Libro due", "9788800000028", {20, 0, 0, 0, 0}, "4", 3},
                    {"CAN1", "Cancelleria", "80000017", {2.5, 0, 0, 0, 0}, "22", 100},
                    {"NOIVA", "Senza iva", nullptr, {5, 0, 0, 0, 0}, nullptr, 0},
                };
                for (const Art& a : articoli) {
                    db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC, PREZZO, PREZZO2, PREZZO3, "
                                               "PREZZO4, PREZZO5, CODIVA, GIACENZA, UM) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PZ')"),
                                {QLatin1String(a.codice), QLatin1String(a.descriz),
                                 a.bc ? QVariant(QLatin1String(a.bc)) : QVariant(), a.prezzi[0], a.prezzi[1],
                                 a.prezzi[2], a.prezzi[3], a.prezzi[4],
                                 a.iva ? QVariant(QLatin1String(a.iva)) : QVariant(), a.giacenza});
                    // NOIVA gets a row too, with stock 0, so each seeded article has one in DP.
                    // SCORTA is left unset; tests that need a minimum stock fill it in.
                    db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES (?, 'DP', ?)"),
                                {QLatin1String(a.codice), a.giacenza});
                }
                db->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO) VALUES ('1234567890123', 'Rossi')"));
                t.commit();
                db->close();
            }
            {
                db::DatabasePtr db = schema::createDatabase(sistema(), schema::DbKind::System);
                db->execute(QStringLiteral("INSERT INTO sys_ute (codice, NUMSCHEDA, REGCASSA, CASSA) "
                                           "VALUES ('MARIO', NULL, NULL, NULL)"));
                db->close();
            }
            {
                db::DatabasePtr db = schema::createDatabase(comune(), schema::DbKind::Common);
                // 40100 belongs to two places, so a search by CAP finds one row for 50100 and two
                // for 40100.
                for (auto [cap, comune, sigla] : {std::tuple{"50100", "Firenze", "FI"}, std::tuple{"40100", "Bologna", "BO"},
                                                  std::tuple{"40100", "Casalecchio", "BO"}})
                    db->execute(QStringLiteral("INSERT INTO comuni (CAP, COMUNE, SIGLA) VALUES (?, ?, ?)"),
                                {QLatin1String(cap), QLatin1String(comune), QLatin1String(sigla)});
                db->close();
            }
        }
        QString archivio() const { return QDir(dir_.path()).filePath(QStringLiteral("arc.mdb")); }
        QString sistema() const { return QDir(dir_.path()).filePath(QStringLiteral("sys.mdb")); }
        QString comune() const { return QDir(dir_.path()).filePath(QStringLiteral("com.mdb")); }

    private:
        // Ready before the constructor body asks for the paths, and deleted with its contents when
        // the static object is destroyed at exit.
        QTemporaryDir dir_;
    };
};

} // namespace velmo::counter::test
