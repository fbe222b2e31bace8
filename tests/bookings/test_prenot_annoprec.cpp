// A customer of last school year brought into this year's bookings.
#include "support/operazioni_prenot.h"

#include "bookings/prenot_annoprec.h"
#include "platform/dialogs.h"
#include "schema/create.h"

#include <QDir>
#include <QTemporaryDir>

namespace velmo::bookings::test {
namespace {

using counter::test::euro;
using vb::Currency;

// Brings a customer's operation from last year's archive into this year's and checks what is
// written on both sides, what the user is asked and what remains after a refusal. The fixture
// pairs arc, this year's archive, with prec, a second one created in a temporary directory and
// seeded with operation 15. Answers are queued in dlg before the call that asks, in the order of
// the questions. IMPORTAcliente returns the new operation number, or 0 when nothing is imported,
// and rewrites the search text ricerca, so a test that imports repeatedly works on what the
// previous call left.
class AnnoPrecedente : public testing::OperazioniPrenotTest {
protected:
    void SetUp() override {
        OperazioniPrenotTest::SetUp();
        prec = schema::createDatabase(QDir(dir.path()).filePath(QStringLiteral("prec.mdb")), schema::DbKind::Archive);
        prec->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, NOME, VIA, CAP, SCUOLA, "
                                     "CLASSE, SEZIONE, CLIFOR, TCLIFOR, DIFFERENZA, NOTE) VALUES (15, 'VF', 'VP', "
                                     "'2023-09-12', 'Rossi Ugo', 'Via Po 3', '00185', 'SM1', '1', 'B', 'ROSSI', 'C', "
                                     "12.5, 'Paga a rate')"));
        // Operation 15 has one booked and one sold row, so the copy has something to take and
        // something to leave. The row of operation 16 must not come along.
        prec->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                     "MAGA, TIPOF) VALUES (15, 'VF', 1, 'LIB1', 'VP', 1, 10, '4', 'DP', 'F4'), "
                                     "(15, 'VF', 2, 'LIB2', 'VE', 2, 20, '4', 'DP', 'F9'), "
                                     "(16, 'VF', 1, 'LIB2', 'VE', 1, 20, '4', 'DP', 'F9')"));
        // TIPOSCUOLA decides the last class, while the CED and BUONO amounts are stored per class.
        // EL1 gets none for class 4, which must come back as 0.
        arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA, CED1, CED2, CED5, BUONO2, "
                                    "BUONO3) VALUES ('EL1', 'Elementare', 'E', '4', '6', '9', 0, 0), "
                                    "('SM1', 'Media', 'M', NULL, NULL, NULL, 50, 70), "
                                    "('SU1', 'Superiore', 'S', NULL, NULL, NULL, 0, 0), "
                                    "('NT1', 'Senza tipo', '', NULL, NULL, NULL, 0, 0)"));
        // Removed so that the import has to create the carry-over account itself.
        arc->execute(QStringLiteral("DELETE FROM vlm_con WHERE CODICE = '0201'"));
    }
    void TearDown() override {
        // The database file lives in dir, which is deleted with the fixture, so the connection is
        // closed first.
        prec->close();
        OperazioniPrenotTest::TearDown();
    }
    // The text in campi becomes part of the statement, so it may be a column or a whole expression
    // such as COALESCE(CED1, 0); op is bound. A NULL result comes back as an empty string, and
    // columns joined with || give NULL as soon as one of them is NULL.
    QString nuovo(qint64 op, const char* campi) {
        return arc->scalar(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = ?").arg(QLatin1String(campi)),
                           {op})
            .toString();
    }
    int operazioni() { return valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01t")).toInt(); }

    QTemporaryDir dir;
    db::DatabasePtr prec;
    // Passed in and out: it starts as search text and ends as the number of the operation created
    // or already there, or empty when the operation is not found or the import is declined.
    QString ricerca = QStringLiteral("Rossi");
};

TEST_F(AnnoPrecedente, ImportaClienteRigheEResiduo) {
    dlg->expectMsgBox(QStringLiteral("Confermare l'importazione"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("residuo a"), dialogs::vbYes);
    // The last field, false here, brings rows and balance as well; true brings the customer data
    // alone.
    const qint64 n = IMPORTAcliente(*arc, *prec, {15, QStringLiteral("Rossi Ugo"), false}, ricerca);
    ASSERT_GT(n, 0);
    EXPECT_EQ(ricerca, QString::number(n));
    EXPECT_EQ(dlg->messages()[0],
              QStringLiteral("Confermare l'importazione dei dati del cliente nell'anno attuale.\n\nOperazione 15\n"
                             "Cliente    Rossi Ugo\n\nNote: Paga a rate\n\nConfermi ?"));
    EXPECT_EQ(dlg->messages()[1],
              QString::fromUtf8("L'operazione selezionata per l'importazione ha un residuo a\n\ndebito del cliente di € "
                                "12,50\n\nSi vuole riportare nell'anno attuale il residuo dell'anno precedente ?"));
    // Customer data, next class with the middle school's voucher for it, the link both ways.
    EXPECT_EQ(nuovo(n, "NOME || '|' || VIA || '|' || CAP || '|' || CLASSE || '|' || SEZIONE || '|' || CLIFOR || '|' || "
                       "MENUPROV || '|' || OPE_AP || '|' || RIFOPEAP"),
              QStringLiteral("Rossi Ugo|Via Po 3|00185|2|B|ROSSI|VP|15|15"));
    // Class 1 becomes 2, so the voucher is BUONO2 of SM1, 50, and not BUONO3, 70.
    EXPECT_EQ(Currency::fromVariant(nuovo(n, "COALESCE(TOTALEB, 0)")), euro("50"));
    EXPECT_EQ(prec->scalar(QStringLiteral("SELECT IMPORTATO FROM vlm_01t WHERE OPERAZIONE = 15")).toLongLong(), n);
    // Of the old operation's rows only its booking comes, as this year's booking (OPE_AP 0, its
    // quantity booked in the store); the sale row stays last year's.
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(NUMRIG || ' ' || TQUA || ' ' || CODICE || ' ' || OPE_AP, ', ') "
                                    "FROM vlm_01c WHERE OPERAZIONE = ?"),
                     {n})
                  .toString(),
              QStringLiteral("1 VP LIB1 0"));
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT PRENOTATO FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'"))),
              euro("1"));
    // The balance on the imported customer against the carry-over account, added for it.
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || "
                                    "IMPORTODOC || ' ' || DESCRIZIONE, ', ') FROM vlm_01m WHERE OPERMOMA = ?"),
                     {n})
                  .toString(),
              QStringLiteral("C ROSSI D 12.5 Riporto NS credito anno prec., O 0201 A 12.5 Riporto NS credito anno prec."));
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'"))),
              euro("12.5"));
    EXPECT_EQ(valore(QStringLiteral("SELECT DESCRIZION || CLASSIFICA FROM vlm_con WHERE CODICE = '0201'")).toString(),
              QStringLiteral("Crediti/debibi da riporto") + QStringLiteral("A"));

    // A second import is questioned; No points the search box at the operation that has it.
    dlg->expectMsgBox(QStringLiteral("Confermare"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Nominativo già importato"), dialogs::vbNo);
    const int prima = operazioni();
    // The old operation now carries the number of its import, which raises the question; No
    // returns 0 and adds no header.
    EXPECT_EQ(IMPORTAcliente(*arc, *prec, {15, QStringLiteral("Rossi Ugo"), false}, ricerca), 0);
    EXPECT_EQ(ricerca, QString::number(n));
    EXPECT_EQ(operazioni(), prima);
    EXPECT_TRUE(dlg->lastMessage().contains(QStringLiteral("Operazione %1 del 12/09/2023").arg(n)));
}

// What stops an import before anything is written, and a failure half-way that leaves both
// archives as they were.
TEST_F(AnnoPrecedente, NienteSenzaConfermaONelCasoDiErrore) {
    const int prima = operazioni();
    // Operation 99 does not exist in prec: the call returns 0 and empties the search text, with no
    // answer queued for it.
    EXPECT_EQ(IMPORTAcliente(*arc, *prec, {99, QStringLiteral("Nessuno"), false}, ricerca), 0);
    EXPECT_TRUE(ricerca.isEmpty());
    ricerca = QStringLiteral("Rossi");
    dlg->expectMsgBox(QStringLiteral("Confermare"), dialogs::vbNo);
    EXPECT_EQ(IMPORTAcliente(*arc, *prec, {15, QStringLiteral("Rossi Ugo"), false}, ricerca), 0);
    EXPECT_TRUE(ricerca.isEmpty());

    // The customer is not in this year's registry: the balance cannot be posted.
    prec->execute(QStringLiteral("UPDATE vlm_01t SET CLIFOR = 'VERDI' WHERE OPERAZIONE = 15"));
    // Both confirmations are given before the missing customer is reported, and there must still
    // be no new header, no entry and no mark on the old operation.
    dlg->expectMsgBox(QStringLiteral("Confermare"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("residuo a"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("NON TROVATA"), dialogs::vbOK);
    EXPECT_EQ(IMPORTAcliente(*arc, *prec, {15, QStringLiteral("Rossi Ugo"), false}, ricerca), 0);
    EXPECT_EQ(operazioni(), prima);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    EXPECT_EQ(prec->scalar(QStringLiteral("SELECT IMPORTATO FROM vlm_01t WHERE OPERAZIONE = 15")).toInt(), 0);

    // Declining the balance imports without posting.
    dlg->expectMsgBox(QStringLiteral("Confermare"), dialogs::vbYes);
    // The sign of DIFFERENZA picks the wording: 12.5 is asked about as a debt of the customer, -3
    // as a credit.
    dlg->expectMsgBox(QStringLiteral("credito del cliente"), dialogs::vbNo);
    prec->execute(QStringLiteral("UPDATE vlm_01t SET CLIFOR = 'ROSSI', DIFFERENZA = -3 WHERE OPERAZIONE = 15"));
    EXPECT_GT(IMPORTAcliente(*arc, *prec, {15, QStringLiteral("Rossi Ugo"), false}, ricerca), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
}

// The class moves up by the school's rule; the registry-only import asks about no balance and
// copies no row.
TEST_F(AnnoPrecedente, ClasseSuccessivaPerTipoDiScuola) {
    // The last two fields are the amounts expected for the new class. EL1 going from 1 to 2 takes
    // CED2, 6, into the new header's CED1; SM1 going from 2 to 3 takes BUONO3, 70, into TOTALEB.
    // Types E and S stop at class 5 and M at 3, while a school without a type, or no school, shows
    // no such stop: 5 becomes 6 and 7 becomes 8. With no class the result is 1.
    struct Caso {
        const char* scuola;
        const char* classe; // nullptr: none
        const char* nuova;
        const char* ced1;
        const char* totaleb;
    } casi[] = {
        {"EL1", "1", "2", "6", "0"},   {"EL1", "5", "5", "9", "0"},  {"EL1", "3", "4", "0", "0"},
        {"SM1", "2", "3", "0", "70"},  {"SM1", "3", "3", "0", "70"}, {"SU1", "2", "3", "0", "0"},
        {"SU1", "5", "5", "0", "0"},   {"NT1", "5", "6", "0", "0"},  {"", "7", "8", "0", "0"},
        {"SM1", nullptr, "1", "0", "0"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.scuola) + " " + (k.classe ? k.classe : "-"));
        // IMPORTATO goes back to 0 because each round imports the same operation 15; otherwise the
        // already-imported question would come up with no answer queued. A missing class is bound
        // as NULL, not as an empty string.
        prec->execute(QStringLiteral("UPDATE vlm_01t SET SCUOLA = ?, CLASSE = ?, IMPORTATO = 0 WHERE OPERAZIONE = 15"),
                      {QLatin1String(k.scuola), k.classe ? QVariant(QLatin1String(k.classe)) : QVariant()});
        dlg->expectMsgBox(QStringLiteral("Confermare"), dialogs::vbYes);
        const qint64 n = IMPORTAcliente(*arc, *prec, {15, QStringLiteral("Rossi Ugo"), true}, ricerca);
        ASSERT_GT(n, 0);
        EXPECT_EQ(nuovo(n, "CLASSE"), QLatin1String(k.nuova));
        EXPECT_EQ(Currency::fromVariant(nuovo(n, "COALESCE(CED1, 0)")), euro(k.ced1));
        EXPECT_EQ(Currency::fromVariant(nuovo(n, "COALESCE(TOTALEB, 0)")), euro(k.totaleb));
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).toInt(), 0);
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    // The account deleted in SetUp is back although no balance was posted, and ten imports have
    // created it just once.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_con WHERE CODICE = '0201'")).toInt(), 1);
}

TEST_F(AnnoPrecedente, SceltaEArchivio) {
    QString op, cliente;
    EXPECT_FALSE(leggeSceltaAnnoPrecedente(QStringLiteral("ANNO_PREC"), op, cliente));
    ASSERT_TRUE(leggeSceltaAnnoPrecedente(QStringLiteral("15(-_)") + QString(50, QLatin1Char('x')), op, cliente));
    // The text splits at "(-_)": the part before it is the operation, and the customer after it is
    // cut from 50 to 45 characters.
    EXPECT_EQ(op, QStringLiteral("15"));
    EXPECT_EQ(cliente.size(), 45);
    // No path and nothing open: nothing is opened, the user is told.
    ctx().PERCORSOannoprec1.clear();
    ctx().ANNOPREC1aperto = false;
    dlg->expectMsgBox(QStringLiteral("Archivi anno precedente non trovati"), dialogs::vbOK);
    EXPECT_EQ(apreAnnoPrecedente(), nullptr);
    // Open without a path: the connection held open is used.
    ctx().ANNOPREC1aperto = true;
    ctx().DBannoprec1 = prec;
    EXPECT_EQ(apreAnnoPrecedente(), prec);
    // The context would otherwise keep hold of a connection that TearDown closes.
    ctx().DBannoprec1.reset();
}

} // namespace
} // namespace velmo::bookings::test
