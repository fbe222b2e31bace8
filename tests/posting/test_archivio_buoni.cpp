// A sale moved into the delivery-voucher archive: header and rows copied by field name, the
// source deleted, all in one transaction.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/archivio_buoni.h"
#include "posting/blocchi.h"
#include "schema/create.h"
#include "support/altra_postazione.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>

#include <QMap>

#include <chrono>
#include <functional>
#include <thread>

using namespace velmo;
using namespace velmo::posting;

namespace {

// Runs TRASFORMAinbuono on a test archive that holds sale 50 with two rows and a stray row of
// operation 51. The tests prepare the tables, open testata and righe on the sale, run the move and
// compare vlm_01t and vlm_01c with their voucher twins vlm_01tb and vlm_01cb. A successful move
// closes both recordsets, while a refused one must leave them open on unchanged data. The cases
// cover the full copy, a lock held on the sale, a sale without rows, refusals, a busy archive and
// a missing header.
class ArchivioBuoni : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, NOME, DATA, TOTALEL) "
                                    "VALUES (50, 'VF', 'VF', 'ROSSI', 'C', 'Mario Rossi', '2024-03-15', 34.5)"));
        // The two descriptions matter later: Libro has exactly five characters and Quaderno lungo
        // fourteen, so a DESCRIZ cut to size 5 accepts row 1 and refuses row 2.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, SCO1) "
                                    "VALUES (50, 'VF', 1, 'A1', 'Libro', 'VE', 2, 12.5, 10), "
                                    "(50, 'VF', 2, 'A2', 'Quaderno lungo', 'VE', 1, 9.5, 0)"));
        // A sale of another operation stays where it is.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE) VALUES (51, 'VF', 1, 'A1')"));
    }
    // Called after a test has altered the tables or deleted rows, so the recordsets carry the
    // fields and data the move is meant to see.
    void apri() {
        testata = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 50 AND TIPO = 'VF'"));
        righe = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 50 AND TIPO = 'VF' ORDER BY NUMRIG"));
    }
    // Every record of a table, without the fields named.
    QString contenuto(const QString& tabella) {
        // The fixed order makes the text repeatable, so two calls around a refused move can be
        // compared as plain strings.
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY OPERAZIONE, rowid").arg(tabella));
        QStringList out;
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList v;
            // Null is spelled out, otherwise a null turned into empty text by a failed move would
            // go unnoticed.
            for (const QString& f : rs.fieldNames())
                v << f + QLatin1Char('=') + (rs[f].isNull() ? QStringLiteral("<null>") : rs[f].str());
            out << v.join(QLatin1Char(' '));
        }
        return out.join(QLatin1Char('\n'));
    }
    // The records of operation 50 of a table, each as field (lower case) -> value text.
    QList<QMap<QString, QString>> record(const QString& tabella) {
        // Rowid order follows insertion here, so index r in the sale's list and index r in the
        // voucher's list are the same row.
        db::Recordset rs =
            db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = 50 ORDER BY rowid").arg(tabella));
        QList<QMap<QString, QString>> out;
        for (; !rs.EOF_(); rs.MoveNext()) {
            QMap<QString, QString> m;
            // Lower-case keys let two tables match on a field even if they declare it in different
            // case.
            for (const QString& f : rs.fieldNames())
                m.insert(f.toLower(), rs[f].isNull() ? QStringLiteral("<null>") : rs[f].str());
            out << m;
        }
        return out;
    }
    // RecordCount() is just a probe: a closed recordset answers it with ObjectInvalid. A JetError
    // with another number gives false, so it does not pass for a closed recordset.
    static bool chiuso(const db::Recordset& rs) {
        try {
            (void)rs.RecordCount();
            return false;
        } catch (const JetError& e) {
            return e.number() == jet::ObjectInvalid;
        }
    }
    db::Recordset testata, righe;
};

TEST_F(ArchivioBuoni, TheSaleBecomesAVoucherFieldByField) {
    // One column exists in the sale alone and, below, one in the voucher rows alone. The copy must
    // skip the first and leave the second to its default of 7, which a copy by position or an
    // explicit null would break.
    db().execute(QStringLiteral("ALTER TABLE vlm_01t ADD COLUMN SOLOVENDITA TEXT"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET SOLOVENDITA = 'x'"));
    db().execute(QStringLiteral("ALTER TABLE vlm_01cb ADD COLUMN SOLOBUONO INTEGER DEFAULT 7"));
    // Taken before the move, because afterwards the sale's records are gone and there is nothing
    // left to compare with.
    const auto testataPrima = record(QStringLiteral("vlm_01t"));
    const auto righePrima = record(QStringLiteral("vlm_01c"));
    apri();
    EXPECT_TRUE(TRASFORMAinbuono(testata, righe));
    EXPECT_TRUE(chiuso(testata));
    EXPECT_TRUE(chiuso(righe));

    const auto buono = record(QStringLiteral("vlm_01tb"));
    const auto righeBuono = record(QStringLiteral("vlm_01cb"));
    ASSERT_EQ(buono.size(), 1);
    ASSERT_EQ(righeBuono.size(), 2);
    int comuni = 0;
    // Walks the voucher's fields and compares those the sale has too; a field the voucher header
    // has on its own is passed over.
    for (auto it = buono[0].begin(); it != buono[0].end(); ++it)
        if (testataPrima[0].contains(it.key())) {
            EXPECT_EQ(it.value(), testataPrima[0].value(it.key())) << it.key().toStdString();
            ++comuni;
        }
    // Guards the loop above, which would also pass if the two headers shared few names or none.
    EXPECT_GT(comuni, 40);
    EXPECT_FALSE(buono[0].contains(QStringLiteral("solovendita")));
    EXPECT_EQ(buono[0].value(QStringLiteral("nome")), QStringLiteral("Mario Rossi"));
    for (int r = 0; r < 2; ++r) {
        // Stricter than the header check: apart from solobuono, a field missing from the sale row
        // reads as an empty string from QMap::value, so a null in the voucher row would fail as
        // "<null>".
        for (auto it = righeBuono[r].begin(); it != righeBuono[r].end(); ++it)
            if (it.key() != QLatin1String("solobuono")) {
                EXPECT_EQ(it.value(), righePrima[r].value(it.key())) << it.key().toStdString();
            }
        EXPECT_EQ(righeBuono[r].value(QStringLiteral("solobuono")), QStringLiteral("7"));
    }
    EXPECT_EQ(righeBuono[1].value(QStringLiteral("descriz")), QStringLiteral("Quaderno lungo"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t")).toInt(), 0);
    // The result is exactly "51" when one row is left; a surviving row of sale 50 would add its
    // number to the list.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(OPERAZIONE) FROM vlm_01c")).toString(), QStringLiteral("51"));
}

TEST_F(ArchivioBuoni, TheVoucherIsNotLeftInUseByTheWindowThatHeldTheSale) {
    apri();
    posting::BloccoOperazione blocco;
    // Taking the lock writes MARIO into the sale's header and a row into vlm_blocchi. A plain
    // field-by-field copy would carry his name into the voucher.
    ASSERT_TRUE(blocco.prende(QStringLiteral("MARIO"), testata, QStringLiteral("vlm_01t")));
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 1);
    EXPECT_TRUE(TRASFORMAinbuono(testata, righe));
    // Expects status 0 and an empty user. A null in either field would make the whole
    // concatenation null, so this also tells empty text from null.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS || '/' || STATUS_UTENTE FROM vlm_01tb WHERE OPERAZIONE = 50"))
                  .toString(),
              QStringLiteral("0/"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);
    // Another workstation opens the voucher without being asked about a holder.
    db::Recordset buono = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01tb WHERE OPERAZIONE = 50"));
    EXPECT_TRUE(PROVAblocco(db(), testataDi(buono, QStringLiteral("vlm_01tb")), QStringLiteral("ANNA")).preso);
    // The window's own way out finds nothing left to release.
    EXPECT_TRUE(blocco.rilascia());
    // ANNA took the voucher just above, so the late release of MARIO's lock must not clear her
    // name.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01tb WHERE OPERAZIONE = 50")).toString(),
              QStringLiteral("ANNA"));
}

TEST_F(ArchivioBuoni, AnOperationWithoutRowsMovesItsHeader) {
    // Leaves righe open on no records, which the move must accept as a sale with nothing to copy
    // but the header.
    db().execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = 50"));
    apri();
    EXPECT_TRUE(TRASFORMAinbuono(testata, righe));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NOME FROM vlm_01tb WHERE OPERAZIONE = 50 AND TIPO = 'VF'")).toString(),
              QStringLiteral("Mario Rossi"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb")).toInt(), 0);
}

TEST_F(ArchivioBuoni, ARefusedFieldOrVoucherLeavesTheSaleWhereItWas) {
    // The cases run in turn on the same archive, so the second still has the narrowed vlm_01cb of
    // the first. Its message therefore also shows that an existing voucher is reported ahead of
    // the row that would not fit.
    const struct {
        const char* nome;
        std::function<void(db::Database&)> prepara;
        const char* messaggio;
    } casi[] = {
        {"a row value the voucher rows refuse",
         [](db::Database& d) {
             // An older voucher archive whose description holds five characters.
             for (schema::Table t : velmo::testing::registryTables(schema::DbKind::Archive)) {
                 if (t.name.compare(QLatin1String("vlm_01cb"), Qt::CaseInsensitive) != 0)
                     continue;
                 // Row 2 is refused after the header and row 1 have fitted, so unchanged tables
                 // afterwards mean that partial work was undone.
                 for (schema::Field& f : t.fields)
                     if (f.name == QLatin1String("DESCRIZ"))
                         f.size = 5;
                 d.execute(QStringLiteral("DROP TABLE vlm_01cb"));
                 schema::createTable(d, t);
             }
         },
         "Attenzione: impossibile trasformare l'operazione 50 in buono di consegna (riga 2: "},
        {"a voucher of that number already there",
         [](db::Database& d) { d.execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO) VALUES (50, 'VF')")); },
         "Attenzione: impossibile trasformare l'operazione 50 in buono di consegna (il buono di consegna n. 50 esiste "
         "già). L'operazione non è stata modificata."},
    };
    for (const auto& c : casi) {
        c.prepara(db());
        // Read after prepara, so the planted voucher and the rebuilt table count as part of the
        // state that must survive.
        const QString prima = contenuto(QStringLiteral("vlm_01t")) + contenuto(QStringLiteral("vlm_01c")) +
                              contenuto(QStringLiteral("vlm_01tb")) + contenuto(QStringLiteral("vlm_01cb"));
        apri();
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        EXPECT_FALSE(TRASFORMAinbuono(testata, righe)) << c.nome;
        dlg->expectAllAnswered();
        EXPECT_EQ(contenuto(QStringLiteral("vlm_01t")) + contenuto(QStringLiteral("vlm_01c")) +
                      contenuto(QStringLiteral("vlm_01tb")) + contenuto(QStringLiteral("vlm_01cb")),
                  prima)
            << c.nome;
        // The window still has its sale.
        EXPECT_EQ(testata[QStringLiteral("NOME")].str(), QStringLiteral("Mario Rossi")) << c.nome;
        EXPECT_EQ(righe.RecordCount(), 2) << c.nome;
        // Clears the planted voucher, so that it does not carry over into a following case.
        db().execute(QStringLiteral("DELETE FROM vlm_01tb"));
    }
}

// While another workstation holds the archive past the wait the move is told in Italian and the
// sale stays whole where it was; a short hold is waited out and the sale moves.
TEST_F(ArchivioBuoni, ABusyArchiveIsWaitedOutOrLeavesTheSaleWhereItWas) {
    // Keeps the refused attempt short. It also gives the second half its meaning: a hold of 300 ms
    // outlasts one wait of 50 ms, so that move succeeds through repeated attempts.
    db().setBusyTimeout(50);
    auto altraPostazione = [&] {
        db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(db().hostPath());
        return altra;
    };
    const QString prima = contenuto(QStringLiteral("vlm_01t")) + contenuto(QStringLiteral("vlm_01c")) +
                          contenuto(QStringLiteral("vlm_01tb")) + contenuto(QStringLiteral("vlm_01cb"));
    apri();
    db::DatabasePtr altra = altraPostazione();
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile trasformare l'operazione 50 in buono di consegna (L'archivio "
                                     "è occupato da un'altra postazione: riprovare fra qualche istante.). L'operazione non "
                                     "è stata modificata."),
                      dialogs::vbOK);
    EXPECT_FALSE(TRASFORMAinbuono(testata, righe));
    dlg->expectAllAnswered();
    // Ends the other workstation's transaction without writing anything, so the comparison below
    // sees the effects of the refused move alone.
    altra->rollback();
    EXPECT_EQ(contenuto(QStringLiteral("vlm_01t")) + contenuto(QStringLiteral("vlm_01c")) +
                  contenuto(QStringLiteral("vlm_01tb")) + contenuto(QStringLiteral("vlm_01cb")),
              prima);
    EXPECT_EQ(testata[QStringLiteral("NOME")].str(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(righe.RecordCount(), 2);

    altra = altraPostazione();
    // The move below reuses testata and righe from the refused attempt without reopening them. The
    // thread refers to altra by reference, so it must be joined before altra is reassigned or
    // destroyed.
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    EXPECT_TRUE(TRASFORMAinbuono(testata, righe));
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 50")).toInt(), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 50")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 50")).toInt(), 0);
}

// Operation 99 does not exist, so the header itself is empty. Unlike missing rows, which are
// accepted, and refusals, which show a message and return false, this raises JetError.
TEST_F(ArchivioBuoni, AHeaderRecordsetWithoutARowIsAnError) {
    testata = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 99"));
    righe = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 99"));
    EXPECT_THROW(TRASFORMAinbuono(testata, righe), JetError);
}

} // namespace
