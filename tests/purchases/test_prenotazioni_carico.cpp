// The goods of a load assigned to the customers' bookings, and the availability e-mails.
#include "acquisto_prova.h"

#include "platform/files.h"
#include "platform/mail.h"
#include "purchases/prenotazioni_carico.h"
#include "support/piani_query.h"
#include "support/temp_drives.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

// Fixture around one load, operation 10 of type AM from FORN1. The goods of the load and the
// customers' bookings share table vlm_01c and are told apart by TQUA: riga() writes 'AM' rows,
// prenota() writes 'VP' rows, and stati() and prenotate() read the 'VP' ones back. A test sets up
// both kinds, runs the assignment or the e-mails, then compares the text of the bookings.
class PrenotazioniCaricoTest : public AcquistoPosting {
protected:
    TempDrives drives_;
    const QString log_ = QStringLiteral("C:\\DATI\\BUSTE10");

    void SetUp() override {
        AcquistoPosting::SetUp();
        // The assignment writes its log in this folder and refuses to run when the log cannot be
        // written, so the folder has to be there first.
        files::makeFolder(QStringLiteral("C:\\DATI"));
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR) VALUES (10, 'AM', 'FORN1')"));
    }
    void riga(int n, const char* codice, const char* qua) {
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA) "
                                    "VALUES (10, 'AM', ?, ?, 'AM', ?)"),
                     {n, QLatin1String(codice), QLatin1String(qua)});
    }
    // A booking of customer operation `op` (its header with the customer's address).
    void prenota(qint64 op, const char* codice, double qua, const QDate& data, const char* stato = "",
                 const char* email = "cliente@esempio.it") {
        db().execute(QStringLiteral("INSERT OR IGNORE INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, EMAIL) VALUES (?, 'VF', 'ROSSI', ?)"),
                     {op, QLatin1String(email)});
        // The row number is the count of the operation's rows plus one, which holds as long as no
        // row is deleted. The description is 'Libro ' and the code, the words the e-mail text
        // later shows in lower case.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, DATAP, STATO) "
                                    "VALUES (?, 'VF', (SELECT COUNT(*) + 1 FROM vlm_01c WHERE OPERAZIONE = ?), ?, 'Libro '||?, "
                                    "'VP', ?, ?, ?)"),
                     {op, op, QLatin1String(codice), QLatin1String(codice), qua, data, QLatin1String(stato)});
    }
    // One text per booking: operation/row, code, quantity, status and the load that served it.
    // Trimming drops the last two fields when they are empty, so an open booking reads 503/1 A 1,
    // one starred by the test itself 507/1 A 1 * and one served by the load 502/1 A 2 * 10.
    QStringList stati() {
        QStringList out;
        db::Recordset r = db().openRecordset(QStringLiteral(
            "SELECT OPERAZIONE, NUMRIG, CODICE, QUA, STATO, OPEBUSTA FROM vlm_01c WHERE TQUA = 'VP' ORDER BY OPERAZIONE, NUMRIG"));
        for (; !r.EOF_(); r.MoveNext())
            out << QStringLiteral("%1/%2 %3 %4 %5 %6")
                       .arg(r[QStringLiteral("OPERAZIONE")].str(), r[QStringLiteral("NUMRIG")].str(),
                            r[QStringLiteral("CODICE")].str(), QString::number(r[QStringLiteral("QUA")].toDouble()),
                            r[QStringLiteral("STATO")].str(), r[QStringLiteral("OPEBUSTA")].str())
                       .trimmed();
        return out;
    }
    // Open bookings and those in the envelope are summed together, so splitting a booking into a
    // served row and an open one must leave this figure as it was.
    double prenotate(const char* codice) {
        return db().scalar(QStringLiteral("SELECT SUM(QUA) FROM vlm_01c WHERE TQUA = 'VP' AND CODICE = ?"),
                           {QLatin1String(codice)})
            .toDouble();
    }
};

TEST_F(PrenotazioniCaricoTest, TheCopiesThatArrivedServeTheBookingsOldestFirstAndTheLogListsThem) {
    riga(1, "A", "4");  // serves 2 whole, then 2 of a booking of 3
    riga(2, "B", "1");  // one copy against a booking of 3
    riga(3, "", "5");   // a note row
    riga(4, "C", "0");  // nothing arrived: nothing served
    riga(5, "A", "-1"); // a negative row serves nothing either
    // By booking date the four copies of A go to 502 first (2 of 2), then to 501 (2 of 3); 503 and
    // 504 are later and get none. 507 is older than these but already carries the star, so it
    // takes no copy.
    prenota(501, "A", 3, QDate(2024, 2, 3));
    prenota(502, "A", 2, QDate(2024, 2, 1));
    prenota(503, "A", 1, QDate(2024, 2, 5));
    prenota(504, "A", 1, QDate(2024, 2, 6));
    prenota(505, "B", 3, QDate(2024, 1, 1));
    prenota(506, "C", 1, QDate(2024, 1, 1));
    prenota(507, "A", 1, QDate(2024, 1, 1), "*"); // already in the envelope
    // Gives the booking figures that can be followed onto its remainder row: price and customer
    // are copied there, while the parcels restart at 0 and so are not counted on both rows.
    db().execute(QStringLiteral("UPDATE vlm_01c SET PREZZO = 12.5, COLLI = 1, CLIFOR = 'ROSSI' WHERE OPERAZIONE = 505"));
    const double primaA = prenotate("A"), primaB = prenotate("B");
    const EsitoBuste e = ASSEGNAprenotazioni(db(), kCarico, 10, QDate(2024, 3, 9), log_);
    ASSERT_TRUE(e.eseguito);
    // Copies served, not bookings: 2 for 502, 2 for 501 and 1 for 505.
    EXPECT_EQ(e.totale, 5);
    // The booking of 3 served by 2 keeps 2 in the envelope and 1 booked on a new row; the
    // booking of 3 served by 1 keeps 1 in the envelope and 2 booked.
    EXPECT_EQ(stati(), (QStringList{"501/1 A 2 * 10", "501/2 A 1", "502/1 A 2 * 10", "503/1 A 1", "504/1 A 1",
                                    "505/1 B 1 * 10", "505/2 B 2", "506/1 C 1", "507/1 A 1 *"}));
    // Nothing booked is lost or added; the new row is the booking's own copy.
    EXPECT_EQ(prenotate("A"), primaA);
    EXPECT_EQ(prenotate("B"), primaB);
    db::Recordset resto = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 505 AND NUMRIG = 2"));
    EXPECT_EQ(resto[QStringLiteral("PREZZO")].cur(), eur("12.5"));
    EXPECT_EQ(resto[QStringLiteral("CLIFOR")].str(), QStringLiteral("ROSSI"));
    EXPECT_EQ(resto[QStringLiteral("DATAP")].date(), QDate(2024, 1, 1));
    EXPECT_EQ(resto[QStringLiteral("COLLI")].cur(), eur("0"));
    EXPECT_TRUE(resto[QStringLiteral("DATABUSTA")].isNull());
    EXPECT_TRUE(campo(10, "ASSBUSTA").toBool());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATABUSTA FROM vlm_01c WHERE OPERAZIONE = 502")).toDate(),
              QDate(2024, 3, 9));
    // Each line has the operation padded to six digits, the code after a 1 and the quantity after
    // a 2, so 22 is two copies and 21 is one. The order is that of the load's rows and, within an
    // article, that of the booking dates: 502 comes before 501.
    EXPECT_EQ(files::readLines(log_).value_or(QStringList()),
              (QStringList{"000502-_-1A-_-22", "000501-_-1A-_-22", "000505-_-1B-_-21"}));

    // Run again: the copies still booked come first, by their booking date; the log is replaced.
    const EsitoBuste ancora = ASSEGNAprenotazioni(db(), kCarico, 10, QDate(2024, 3, 10), log_);
    // The row of A offers its four copies again but finds three still booked, so one is left over;
    // the row of B serves one of the two copies still open on 505/2.
    EXPECT_EQ(ancora.totale, 4); // 501's last copy, 503, 504 and one more of 505
    EXPECT_EQ(files::readLines(log_).value_or(QStringList()),
              (QStringList{"000501-_-1A-_-21", "000503-_-1A-_-21", "000504-_-1A-_-21", "000505-_-1B-_-21"}));
    // A remainder can be split again: row 2 had 2 copies, keeps the one served and passes the
    // other to a new row 3.
    EXPECT_EQ(stati().filter(QStringLiteral("505/")), (QStringList{"505/1 B 1 * 10", "505/2 B 1 * 10", "505/3 B 1"}));
    EXPECT_EQ(prenotate("B"), primaB);
}

// A load reads a title's open bookings and its envelope through their own indexes, on a year's
// archive too: not every row of a title sold all year. Bookings of one day are served in the
// order they were taken, as before.
TEST_F(PrenotazioniCaricoTest, TheBookingsAndTheEnvelopeAreReadByIndexNotAmongEveryRowOfTheTitle) {
    // Forty sold rows ('VE') of the title share its code but are no bookings; a search by code
    // alone would have to read through them.
    for (int i = 0; i < 40; ++i)
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DATAP) "
                                    "VALUES (?, 'VF', 1, 'A', 'VE', 1, ?)"),
                     {900 + i, QDate(2024, 1, 10)});
    riga(1, "A", "1");
    // 602 goes in before 601 with the same date. The single copy must reach 602, which shows that
    // a tie is settled by the order of entry and not by the operation number.
    prenota(602, "A", 1, QDate(2024, 2, 1));
    prenota(601, "A", 1, QDate(2024, 2, 1));
    prenota(603, "A", 1, QDate(2024, 1, 5), "*");
    RaccoltaIstruzioni raccolta(db());
    // Collecting starts after the rows are in and stops after the two calls, so the statements of
    // the setup stay out of the plans.
    raccolta.accendi();
    ASSERT_TRUE(ASSEGNAprenotazioni(db(), kCarico, 10, QDate(2024, 3, 9), log_).eseguito);
    dlg->expectMsgBox(QStringLiteral("Impossibile inviare E-Mail, indirizzo mittente non specificato"), dialogs::vbOK);
    // Without a sender the call ends in the message and returns 0; it is made here for the
    // envelope query it runs while statements are being collected.
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QString()), 0);
    raccolta.spegni();
    EXPECT_EQ(stati(), (QStringList{"601/1 A 1", "602/1 A 1 * 10", "603/1 A 1 *"}));
    statisticheArchivioGrande(db());
    const auto lette = piani(db(), raccolta.istruzioni(), {QLatin1String("CODICE = ?"), QLatin1String("TQUA = 'VP'")});
    EXPECT_EQ(lette.size(), 2u);
    for (const auto& [sql, piano] : lette) {
        // The statement's own text decides which index is due: a search for the star needs the
        // envelope's, the other one that of the open bookings. The blank after the name keeps a
        // longer index name with the same beginning from matching.
        const QString indice = sql.contains(QLatin1String("STATO = '*'")) ? QStringLiteral("INDEX vlm_01c_busta ")
                                                                         : QStringLiteral("INDEX vlm_01c_prenotate ");
        EXPECT_TRUE(piano.contains(indice)) << sql.toStdString() << "\n" << piano.toStdString();
        // SQLite reports a temporary B-tree when it has to sort on its own. Its absence means the
        // index already delivers the rows in serving order.
        EXPECT_FALSE(piano.contains(QLatin1String("TEMP B-TREE"))) << sql.toStdString();
    }
    senzaStatistiche(db());
    dlg->expectAllAnswered();
}

TEST_F(PrenotazioniCaricoTest, AnUnwritableLogMarksNothing) {
    riga(1, "A", "1");
    prenota(501, "A", 1, QDate(2024, 2, 3));
    dlg->expectMsgBox(QStringLiteral("impossibile scrivere il file"), dialogs::vbOK);
    // The folder NONCE is not created by the fixture, so the log cannot be opened. The booking
    // must stay open and the load's ASSBUSTA flag unset, as if the call had not been made.
    EXPECT_FALSE(ASSEGNAprenotazioni(db(), kCarico, 10, QDate(2024, 3, 9), QStringLiteral("C:\\NONCE\\BUSTE10")).eseguito);
    EXPECT_EQ(stati(), QStringList{"501/1 A 1"});
    EXPECT_FALSE(campo(10, "ASSBUSTA").toBool());
}

TEST_F(PrenotazioniCaricoTest, OneMessagePerBookingInTheEnvelope) {
    const QString uscita = QDir(drives_.root()).filePath(QStringLiteral("posta"));
    QDir().mkpath(uscita);
    // Messages become files in this folder, which lets the test count them. The setting outlives
    // the fixture's own objects, hence the reset to an empty path at the end.
    mail::impostaCartellaUscita(uscita);
    riga(1, "A", "1");
    riga(2, "A", "1"); // the same article twice: still one message per booking
    riga(3, "B", "1");
    // Of the four bookings 501 can be told, 502 has no address, 503 is not in the envelope and 504
    // has a text that is no address: one message leaves and two bookings are reported as not told.
    prenota(501, "A", 1, QDate(2024, 2, 3), "*");
    prenota(502, "A", 1, QDate(2024, 2, 4), "*", "");
    prenota(503, "A", 1, QDate(2024, 2, 5), "");
    prenota(504, "B", 1, QDate(2024, 2, 6), "*", "non valido");
    dlg->expectMsgBox(QStringLiteral("Impossibile inviare E-Mail, indirizzo mittente non specificato in anagrafica azienda."),
                      dialogs::vbOK);
    // An attempt stopped for want of a sender does not count as a sending: the next call goes
    // ahead without asking whether to send again.
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QString()), 0);
    // The closing message names what left and who was not told.
    dlg->expectMsgBox(QStringLiteral("E-mail inviate ai clienti con articoli in busta: 1\r\n\r\ncliente@esempio.it: libro "
                                     "a\r\n\r\nNon avvisate: 2 prenotazioni in busta senza un indirizzo e-mail valido del "
                                     "cliente."),
                      dialogs::vbOK);
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QStringLiteral("libreria@esempio.it")), 1);
    EXPECT_EQ(QDir(uscita).entryList(QDir::Files).size(), 1);
    // Pressed again: asked first; No sends nothing, Yes sends again.
    dlg->expectMsgBox(QStringLiteral("E-mail ai clienti con articoli in busta già inviate per questo carico."), dialogs::vbNo);
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QStringLiteral("libreria@esempio.it")), 0);
    EXPECT_EQ(QDir(uscita).entryList(QDir::Files).size(), 1);
    // The second button, No, is the default, so pressing Enter by habit does not write to the
    // customers twice.
    EXPECT_EQ(dlg->calls().back().flags & dialogs::vbDefaultButton2, dialogs::vbDefaultButton2);
    dlg->expectMsgBox(QStringLiteral("Si vuole inviarle di nuovo ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("E-mail inviate ai clienti con articoli in busta: 1"), dialogs::vbOK);
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QStringLiteral("libreria@esempio.it")), 1);
    // Nobody to tell: said, nothing sent.
    db().execute(QStringLiteral("UPDATE vlm_01t SET EMAIL = '' WHERE OPERAZIONE = 501"));
    // The question comes back although no message can leave this time, because the load keeps the
    // mark of the earlier sending. With the address of 501 gone the three starred bookings 501,
    // 502 and 504 are counted.
    dlg->expectMsgBox(QStringLiteral("Si vuole inviarle di nuovo ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Nessuna e-mail inviata: 3 prenotazioni in busta senza un indirizzo e-mail valido"),
                      dialogs::vbOK);
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QStringLiteral("libreria@esempio.it")), 0);
    // Taking the star off every row leaves the envelope empty, which has a message of its own,
    // distinct from bookings without an address.
    db().execute(QStringLiteral("UPDATE vlm_01c SET STATO = ''"));
    dlg->expectMsgBox(QStringLiteral("Si vuole inviarle di nuovo ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Nessuna e-mail inviata: nessun articolo di questo carico è in busta"), dialogs::vbOK);
    EXPECT_EQ(INVIAemaildisponibilita(db(), kCarico, 10, QStringLiteral("libreria@esempio.it")), 0);
    // Two files in all: one from the first sending and one from the repeat answered with Yes.
    EXPECT_EQ(QDir(uscita).entryList(QDir::Files).size(), 2);
    dlg->expectAllAnswered();
    mail::impostaCartellaUscita(QString());
    EXPECT_EQ(testoDisponibilita(QStringLiteral("LIBRO A"), QDate(2024, 2, 3)),
              QStringLiteral("Con la presente comunichiamo che in data odierna è disponibile, presso il nostro punto "
                             "vendita, il seguente articolo da Lei prenotato:\r\nlibro a  (prenotato in data 03/02/2024)"));
}

} // namespace
} // namespace velmo::purchases
