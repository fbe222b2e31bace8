// Cash-register drivers: the device files of every register type, byte for byte, the register
// control on a pseudo-terminal, the serial printer, the external program, and what happens
// when a device file cannot be written.
#include "counter/registratore.h"

#include "util/edition.h"

#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using velmo::dialogs::vbOK;

namespace {

// A pseudo-terminal standing for the register's serial line; the test reads the master side.
struct Pty {
    // -1 means not open, so the destructor closes only what the constructor got.
    int master = -1;
    int slaveKept = -1;   // keeps the line up between the driver's open and close
    QString slave;
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // POSIX wants grantpt and unlockpt before the slave side can be opened. O_NOCTTY keeps the
        // line from becoming the test's controlling terminal.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        slave = QString::fromLocal8Bit(ptsname(master));
        slaveKept = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~Pty() {
        if (slaveKept >= 0) ::close(slaveKept);
        if (master >= 0) ::close(master);
    }
    // Collects until the line has been silent for quietMs. An empty result therefore means 150 ms
    // without a byte, and bytes read once are gone, so a test can drain the line before checking
    // that nothing more arrives.
    QByteArray read(int quietMs = 150) const {
        QByteArray out;
        char buf[4096];
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, quietMs) <= 0 || !(p.revents & POLLIN))
                break;
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, n);
        }
        return out;
    }
};

// A row line of the receipt data file, as the checkout writes it.
QString rigaDati(const QString& tqua, const QString& rep, const QString& pre, const QString& qta, const QString& des,
                 const QString& xbc) {
    // Padding fills short values and never cuts long ones: "11.25" becomes 16 characters, "2.0000"
    // becomes 13. The reader has to drop the blanks and stop at the next bar.
    return tqua + QStringLiteral("|REP = ") + rep + QStringLiteral("| IVA = 22.00 | PRE = ") + pre.leftJustified(16) +
           QStringLiteral("| SCO1= 0.00  | SCO2= 0.00  | SCO3= 0.00  | SCO4= 0.00  | QTA = ") + qta.leftJustified(13) +
           QStringLiteral("| DES = ") + des + QStringLiteral("| XBC = ") + xbc;
}

// A sale with a discounted row (11.25 net of 10% on 12.50), a returned copy and a free gift.
QStringList datiVendita(const QString& sto = QStringLiteral("0")) {
    // The figures agree: 2 × 11.25 - 1 × 8.00 + 0 = 14.50, and 20.00 paid leaves 5.50. PRE is
    // already net, hence SCO1 to SCO4 at zero.
    return {rigaDati("VE", "1", "11.25", "2.0000", QStringLiteral("Città l'isola; \"blu\""), "9788804000001"),
            rigaDati("VE", "2", "8.00", "-1.0000", "Reso quaderno", "12345678"),
            rigaDati("OC", "1", ".00", "1.0000", "Segnalibro omaggio", ""),
            "TVEN= 14.50", "STO = " + sto, "RVEN= 14.50", "PAG = 20.00", "RES = 5.50"};
}

QByteArray crlf(const QStringList& lines) {
    // The last line gets its CR LF too, so a list ending in an empty string ends in two of them.
    // Windows-1252 gives one byte for "à", where UTF-8 would give two.
    return vb::toWin1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

class RegistratoreTest : public velmo::testing::DialogsTest {
protected:
    velmo::testing::TempDrives drives;
    db::DatabasePtr sistema;

    void SetUp() override {
        resetContext();
        // The register control is one object shared by all tests, so a port left open earlier is
        // closed before the new set-up.
        controlloCassa().chiudi();
        Context& c = ctx();
        c.UTENTEcorrente = QStringLiteral("01");
        c.PERCORSOdati = QStringLiteral("C:\\VELMODATI");
        c.PERCORSOazienda = QStringLiteral("C:\\VELMODATI\\DATI\\001_2026");
        c.FORMATOprezzo = QStringLiteral("0.00");
        c.FORMATOquantita = QStringLiteral("0");
        files::makeFolder(c.PERCORSOazienda + QStringLiteral("\\SCONTRINI"));
        sistema = schema::createDatabase(QStringLiteral("C:\\VELMODATI\\SYS.MDB"), schema::DbKind::System);
        c.DBsistema = sistema;
        utente(QStringLiteral("S"), QStringLiteral("1"));
    }
    void TearDown() override {
        controlloCassa().chiudi();
        // The context lets go of its pointer before the database is closed, so nothing reaches a
        // closed one through ctx(). The null check covers a SetUp that stopped early.
        ctx().DBsistema.reset();
        if (sistema) sistema->close();
        resetContext();
        DialogsTest::TearDown();
    }
    void utente(const QVariant& regcassa, const QVariant& portacom) {
        // Deletes first so that there is one row, for the code 01 that SetUp makes the current
        // user. The QVariant parameters let a test store a null as well as text.
        sistema->execute(QStringLiteral("DELETE FROM sys_UTE"));
        sistema->execute(QStringLiteral("INSERT INTO sys_UTE (codice, descrizione, regcassa, portacom) VALUES ('01', 'Cassa', ?, ?)"),
                         {regcassa, portacom});
    }
    // ope and gruppo choose the file, so SCRIVEfileregistratore must get the same pair, or it
    // finds no data.
    QString scriviDati(const QStringList& righe, qint32 ope = 125, int gruppo = 2) {
        const QString f = fileDatiScontrino(ope, gruppo);
        EXPECT_TRUE(files::writeBytes(f, crlf(righe)));
        return f;
    }
    // A stand-in for the external register program: records each start in a file.
    QString programmaFinto(const QString& winPath) {
        const QString marker = drives.host(QStringLiteral("C:\\avvii.txt"));
        // The script appends its argument count: "0" on one line means one start without
        // arguments, and a second start would add a second line.
        const QString host = drives.writeFile(
            winPath, QByteArray("#!/bin/sh\necho \"$#\" >> '") + QFile::encodeName(marker) + "'\n");
        QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return marker;
    }
    static QByteArray attendiFile(const QString& host) {
        // The program runs on its own, so the test polls for up to five seconds and returns empty
        // when time runs out.
        QDeadlineTimer t(5000);
        while (!t.hasExpired()) {
            QFile f(host);
            if (f.open(QIODevice::ReadOnly)) {
                // An empty file counts as not written yet: the shell creates it for the
                // redirection before echo writes the line.
                const QByteArray b = f.readAll();
                if (!b.isEmpty())
                    return b;
            }
            QThread::msleep(20);
        }
        return {};
    }
};

// ---- device files: exact lines per type ------------------------------------------------

TEST_F(RegistratoreTest, DeviceFileLinesForEveryTypeKeepSignsAndCleanDescriptions) {
    // Types 3 and 4 differ only in the opening line, as do 6 and 7. The spaces in " 7 " show that
    // the type is trimmed before it is compared.
    struct Caso {
        const char* tipo;
        QStringList attese;
    };
    // Characters that would break a line's syntax become blanks: the apostrophe and semicolon in
    // type 1, the semicolon in types 3, 4, 6 and 7, the double quote in type 5. Descriptions are
    // cut to 15 characters in those four types ("Segnalibro omag") and to 18 in type 5. Types 3
    // and 4 put the row total first, 11.25 × 2 = 22,50; type 5 writes cents, 11.25 as 1125.
    const std::vector<Caso> casi = {
        {"1",
         {"clear", "CHIAVE REG",
          "VEND REP=1 , PRE=11.25 , QTY=2 , DES='Città l isola  \"blu\"';",
          "VEND REP=2 , PRE=8.00 , QTY=-1 , DES='Reso quaderno';",
          "VEND REP=1 , PRE=.00 , QTY=1 , DES='Segnalibro omaggio';", "CHIUS T=1", ""}},
        {"3",
         {"1322", "1325 ; 22,50 ; Città l'isola   ; 1 ; 11,25 X 2", "1325 ; -8,00 ; Reso quaderno ; 2 ; 8,00 X -1",
          "1325 ; 0,00 ; Segnalibro omag ; 1 ; 0,00 X 1", "1332", "1329 ; 20.00 ; CONTANTE", "1323", "912 ; 1"}},
        {"4",
         {"1020;1", "1325 ; 22,50 ; Città l'isola   ; 1 ; 11,25 X 2", "1325 ; -8,00 ; Reso quaderno ; 2 ; 8,00 X -1",
          "1325 ; 0,00 ; Segnalibro omag ; 1 ; 0,00 X 1", "1332", "1329 ; 20.00 ; CONTANTE", "1323", "912 ; 1"}},
        {"5",
         {"\"Città l'isola;  bl\"2*1125H1R", "\"Reso quaderno\"-1*800H2R", "\"Segnalibro omaggio\"1*000H1R", "2000H",
          "1T"}},
        {"6",
         {"1322", "1021 ; 7 ;  1 ; 1 ;  1 ;  ; Città l'isola   ; 11,25 ; 2",
          "1021 ; 7 ;  2 ; 2 ;  1 ;  ; Reso quaderno ; 8,00 ; -1",
          "1021 ; 7 ;  ; 1 ;  1 ;  ; Segnalibro omag ; 0,00 ; 1", "1030;1;1;;20.00"}},
        {" 7 ",
         {"1020;1", "1021 ; 7 ;  1 ; 1 ;  1 ;  ; Città l'isola   ; 11,25 ; 2",
          "1021 ; 7 ;  2 ; 2 ;  1 ;  ; Reso quaderno ; 8,00 ; -1",
          "1021 ; 7 ;  ; 1 ;  1 ;  ; Segnalibro omag ; 0,00 ; 1", "1030;1;1;;20.00"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        // The last argument comes back as the 7 in the lines of types 6 and 7. In the field after
        // it a 13-digit barcode gives 1, an 8-digit one 2 and none a blank.
        const auto righe = righeFileRegistratore(QString::fromLatin1(caso.tipo), datiVendita(), QStringLiteral("7"));
        ASSERT_TRUE(righe.has_value());
        EXPECT_EQ(*righe, caso.attese);
    }
    // These types have no device file: the result is no value at all, which differs from an empty
    // list.
    for (const char* senza : {"2", "8", "99", "0", ""})
        EXPECT_FALSE(righeFileRegistratore(QString::fromLatin1(senza), datiVendita(), "1").has_value()) << senza;
}

TEST_F(RegistratoreTest, ClosingLinesFollowTheTotals) {
    // Type 1: a reversal total adds the storno line on the first row's department.
    auto r1 = righeFileRegistratore("1", datiVendita("5.00"), "1");
    ASSERT_TRUE(r1);
    // CHIUS T=1 and an empty string close the list, so the storno, when there is one, is third
    // from the end.
    EXPECT_EQ(r1->at(r1->size() - 3), QStringLiteral("VEND REP=1 , PRE=5.00 , STORNO"));
    // Text that is not a number counts as zero, like an empty total: no storno line.
    for (const char* nessuno : {"0", "", "abc", "0.00"}) {
        auto r = righeFileRegistratore("1", datiVendita(QString::fromLatin1(nessuno)), "1");
        EXPECT_EQ(r->at(r->size() - 3).left(9), QStringLiteral("VEND REP=")) << nessuno;
        EXPECT_FALSE(r->join('\n').contains("STORNO")) << nessuno;
    }
    // An empty receipt: only the opening and closing lines; a storno then takes department 1.
    const QStringList vuoto = {"TVEN= 0", "STO = 3.00", "RVEN= 0", "PAG = xx", "RES = 0"};
    EXPECT_EQ(*righeFileRegistratore("1", vuoto, "1"),
              (QStringList{"clear", "CHIAVE REG", "VEND REP=1 , PRE=3.00 , STORNO", "CHIUS T=1", ""}));
    // The amount paid is "xx": type 6 reads it as a number and writes 0, while type 3 below passes
    // the text on as it stands.
    EXPECT_EQ(*righeFileRegistratore("6", vuoto, "1"), (QStringList{"1322", "1030;1;1;;0"}));
    EXPECT_EQ(*righeFileRegistratore("3", vuoto, "1"),
              (QStringList{"1322", "1332", "1329 ; xx ; CONTANTE", "1323", "912 ; 1"}));
}

TEST_F(RegistratoreTest, FieldValuesFollowTheFormats) {
    struct Caso {
        const char* fq;
        const char* fp;
        const char* campo;
        // q formats the value by FORMATOquantita and p by FORMATOprezzo; with neither, the text of
        // the field comes back as it is, so .50 stays .50.
        bool num, q, p;
        const char* atteso;
    };
    // The bar in the description ends the field, so only "Diario" is read. The quantity -3.1250
    // sits on a tie: with two decimals it gives -3,12, where rounding away from zero would give
    // -3,13.
    const QString riga = rigaDati("VE", "12", ".50", "-3.1250", "Diario|tagliato", "123456789012");
    const std::vector<Caso> casi = {
        {"0", "0.00", "REP = ", true, false, false, "12"},
        {"0", "0.00", "PRE = ", true, false, false, ".50"},
        {"0", "0.0000", "PRE = ", true, false, true, "0,5000"},
        {"0", "0.00", "QTA = ", true, true, false, "-3"},
        {"0.00", "0.00", "QTA = ", true, true, false, "-3,12"},
        {"0.0000", "0.00", "QTA = ", true, true, false, "-3,1250"},
        {"0", "0.00", "DES = ", false, false, false, "Diario"},
        {"0", "0.00", "XBC = ", false, false, false, "123456789012"},
        {"0", "0.00", "ZZZ = ", false, false, false, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        ctx().FORMATOquantita = QString::fromLatin1(c.fq);
        ctx().FORMATOprezzo = QString::fromLatin1(c.fp);
        EXPECT_EQ(ESTRAEvalorescontrino(riga, QString::fromLatin1(c.campo), c.num, c.q, c.p), QString::fromLatin1(c.atteso));
    }
    // A 12-character barcode is neither kind.
    ctx().FORMATOquantita = "0";
    ctx().FORMATOprezzo = "0.00";
    const auto r = righeFileRegistratore("6", {riga, "TVEN= 0"}, "1");
    EXPECT_EQ(r->at(1), QStringLiteral("1021 ; 1 ;  ; 12 ;  1 ;  ; Diario ; 0,50 ; -3"));
}

// ---- type 1: the register control on a serial line --------------------------------------

TEST_F(RegistratoreTest, ControlSendsTheCommandFileToThePortAndReportsErrors) {
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    ctx().REGCASSAporte[1] = pty.slave;
    ctx().REGCASSAtipo = QStringLiteral(" 1");

    REGCASSAAPRE();
    ASSERT_TRUE(ctx().REGCASSAcollegato);
    EXPECT_EQ(controlloCassa().porta(), 1);

    scriviDati(datiVendita("5.00"));
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::Inviato);
    const QByteArray atteso = crlf({"clear", "CHIAVE REG", "VEND REP=1 , PRE=11.25 , QTY=2 , DES='Città l isola  \"blu\"';",
                                    "VEND REP=2 , PRE=8.00 , QTY=-1 , DES='Reso quaderno';",
                                    "VEND REP=1 , PRE=.00 , QTY=1 , DES='Segnalibro omaggio';",
                                    "VEND REP=1 , PRE=5.00 , STORNO", "CHIUS T=1", ""});
    EXPECT_EQ(drives.readFile("C:\\VELMODATI\\DATI.ECR"), atteso);
    EXPECT_EQ(pty.read(), atteso);   // raw line: no CR added, Windows-1252 "à"
    EXPECT_TRUE(dlg->messages().isEmpty());

    // A register that went away: the error number is shown and written to the error file.
    controlloCassa().chiudi();
    ctx().REGCASSAporte[1] = QStringLiteral("/dev/velmo-nessuna-porta");
    dlg->expectMsgBox(QStringLiteral("Errore stampa scontrino  (errore 1)"), vbOK);
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::ErroreRegistratore);
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Errore stampa scontrino  (errore 1)"));
    EXPECT_TRUE(drives.readFile("C:\\VELMODATI\\ERRORIECR.TXT").contains("errore 1"));
    EXPECT_TRUE(pty.read().isEmpty());
}

// The users' window declares the register connected without opening it: the first receipt
// opens the port. A port that is a file not made yet is made by it; a missing device is not.
TEST_F(RegistratoreTest, ARegisterDeclaredConnectedIsOpenedByTheFirstReceipt) {
    ctx().REGCASSAtipo = QStringLiteral("1");
    // Set by hand and without REGCASSAAPRE, so the port is still closed when the receipt starts.
    ctx().REGCASSAcollegato = true;
    const QString porta = drives.root() + QStringLiteral("/scontrini.txt");
    ctx().REGCASSAporte[1] = porta;
    ASSERT_FALSE(controlloCassa().aperto());
    scriviDati({rigaDati("VE", "1", "3.05", "1.0000", "Quaderno", ""), "TVEN= 3.05", "STO = 0", "RVEN= 3.05",
                "PAG = 5.00", "RES = 1.95"});
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::Inviato);
    EXPECT_TRUE(controlloCassa().aperto());
    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), crlf({"clear", "CHIAVE REG", "VEND REP=1 , PRE=3.05 , QTY=1 , DES='Quaderno';", "CHIUS T=1", ""}));
    EXPECT_TRUE(dlg->messages().isEmpty());

    controlloCassa().chiudi();
    ctx().REGCASSAporte[1] = QStringLiteral("/dev/velmo-nessuna-porta");
    // A missing path under /dev must be an error: creating it would leave an ordinary file there
    // that takes receipts without printing them.
    EXPECT_NE(controlloCassa().Open(QStringLiteral("PORT = 1")), 0);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/dev/velmo-nessuna-porta")));
    EXPECT_TRUE(controlloCassa().ultimoErrore().contains(QStringLiteral("/dev/velmo-nessuna-porta")))
        << controlloCassa().ultimoErrore().toStdString();
}

// Why a sale closes without a receipt, as the counter's collection page says it.
TEST_F(RegistratoreTest, TheWordOnASaleWithoutReceiptNamesTheCauseAndWhereToChangeIt) {
    const QString fine = QStringLiteral(": la vendita si chiude senza scontrino.");
    // The causes are tried in this order: no register type, a user not linked to it, a port that
    // failed to open, then the plain message. The first row has both "0" and "N" and reports the
    // type. An empty text means connected.
    struct Caso {
        const char* tipo;
        const char* regcassa;
        bool collegato;
        bool portaMancante;
        QString atteso;
    } casi[] = {
        {"0", "N", false, false, QStringLiteral("Nessun registratore di cassa installato (Anagrafiche > Azienda)") + fine},
        {"", "S", false, false, QStringLiteral("Nessun registratore di cassa installato (Anagrafiche > Azienda)") + fine},
        {"1", "N", false, false,
         QStringLiteral("Registratore di cassa NON collegato per l'utente (Utilità > Utenti)") + fine},
        {"1", "S", false, true,
         QStringLiteral("Il registratore di cassa non risponde (COM1: dispositivo /dev/velmo-nessuna-porta non "
                        "trovato)") +
             fine},
        {"2", "S", false, false, QStringLiteral("Registratore di cassa non collegato") + fine},
        {"1", "S", true, false, QString()},
    };
    for (const Caso& c : casi) {
        controlloCassa().chiudi();
        ctx().REGCASSAtipo = QString::fromLatin1(c.tipo);
        ctx().REGCASSAcollegato = c.collegato;
        utente(QString::fromLatin1(c.regcassa), QStringLiteral("1"));
        ctx().REGCASSAporte[1] = QStringLiteral("/dev/velmo-nessuna-porta");
        // The attempt to open leaves the error that the message quotes, so the call is made just
        // for the row that expects it.
        if (c.portaMancante)
            REGCASSAAPRE();
        EXPECT_EQ(avvisoSenzaRegistratore(), c.atteso) << c.tipo << c.regcassa;
    }
}

TEST_F(RegistratoreTest, ConnectionDependsOnTheUsersRegisterFlag) {
    Pty pty;
    ctx().REGCASSAporte[1] = pty.slave;
    ctx().REGCASSAtipo = QStringLiteral("1");
    for (const QVariant& v : {QVariant(QStringLiteral("N")), QVariant(QString()), QVariant()}) {
        utente(v, QVariant());
        // Starts from true, so the check proves that REGCASSAAPRE clears the flag.
        ctx().REGCASSAcollegato = true;
        REGCASSAAPRE();
        EXPECT_FALSE(ctx().REGCASSAcollegato);
        EXPECT_FALSE(controlloCassa().aperto());
    }
    // A port that cannot be opened: no connection, no message, the flag as it was.
    utente(QStringLiteral("S"), QVariant());
    // The parent folder is missing too, so the port cannot be created as a plain file, as happens
    // with scontrini.txt in an earlier test.
    ctx().REGCASSAporte[1] = drives.host("C:\\nessuna\\porta");
    REGCASSAAPRE();
    EXPECT_FALSE(ctx().REGCASSAcollegato);
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(RegistratoreTest, ReducedEditionDrivesTheControlAloneWithoutTheUsersFlag) {
    // The edition is global to the process; a destructor restores it even when an ASSERT ends the
    // test early.
    struct Ripristina {
        ~Ripristina() { util::setCurrentEdition(util::Edition::Velmomax); }
    } ripristina;
    util::setCurrentEdition(util::Edition::Velmobase);
    Pty pty;
    ctx().REGCASSAporte[1] = pty.slave;
    ctx().REGCASSAtipo = QStringLiteral("1");
    // The flag says N and still the register opens: this edition does not ask it. With a null port
    // number the register is still reached at port 1.
    utente(QStringLiteral("N"), QVariant());
    REGCASSAAPRE();
    ASSERT_TRUE(ctx().REGCASSAcollegato);
    scriviDati(datiVendita());
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::Inviato);
    EXPECT_FALSE(pty.read().isEmpty());

    // Any other type reaches no device: no program started, no file written.
    controlloCassa().chiudi();
    ctx().REGCASSAcollegato = false;
    for (const char* tipo : {"3", "5", "6"}) {
        ctx().REGCASSAtipo = QString::fromLatin1(tipo);
        // The flag is S and a port is set, so the refusal cannot come from the user's row.
        utente(QStringLiteral("S"), QStringLiteral("3"));
        REGCASSAAPRE();
        EXPECT_FALSE(ctx().REGCASSAcollegato) << tipo;
        EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::NessunDispositivo) << tipo;
    }
    EXPECT_FALSE(files::exists("C:\\VELMODASCONTRINO.TXT"));
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(RegistratoreTest, AFailedDeviceFileWriteStopsTheReceiptAndNeverResendsThePreviousOne) {
    Pty pty;
    ctx().REGCASSAporte[1] = pty.slave;
    ctx().REGCASSAtipo = QStringLiteral("1");
    REGCASSAAPRE();
    ASSERT_TRUE(ctx().REGCASSAcollegato);
    scriviDati(datiVendita(), 125, 1);
    ASSERT_EQ(SCRIVEfileregistratore(125, 1), EsitoInvio::Inviato);
    // Also drains the first receipt from the line; the last check would otherwise find its bytes.
    ASSERT_FALSE(pty.read().isEmpty());

    // The data folder refuses every change: the old DATI.ECR stays there and cannot be replaced.
    const QByteArray cartella = QFile::encodeName(drives.host("C:\\VELMODATI"));
    // The flag stops files being created, renamed or removed directly in this folder, even by
    // root, where file permissions would not. Subfolders are not covered.
    const int fd = ::open(cartella.constData(), O_RDONLY);
    int flags = 0;
    // Reading the flags, adding the bit and setting it run in one condition; any failure closes fd
    // and skips, since setting the flag needs support from the file system and a privilege.
    if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 || (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags)) != 0) {
        if (fd >= 0) ::close(fd);
        GTEST_SKIP() << "the file system cannot make a folder immutable here";
    }
    // A different sale, with one row and the five closing lines of the first, so it cannot be
    // mistaken for the old one.
    scriviDati(QStringList{rigaDati("VE", "1", "3.00", "1.0000", "Matita", "")} + datiVendita().mid(3), 126, 1);
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile scrivere il file per il registratore di cassa"), vbOK);
    // The result is kept and checked only after the flag is off again, or the temporary folder
    // could not be removed.
    const EsitoInvio esito = SCRIVEfileregistratore(126, 1);
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
    EXPECT_EQ(esito, EsitoInvio::ScritturaFallita);
    EXPECT_TRUE(pty.read().isEmpty()) << "the previous sale reached the register again";
}

TEST_F(RegistratoreTest, MissingDataFileSendsNothing) {
    ctx().REGCASSAtipo = QStringLiteral("3");
    dlg->expectMsgBox(QStringLiteral("Attenzione: File con dati scontrino non trovati."), vbOK);
    EXPECT_EQ(SCRIVEfileregistratore(999, 1), EsitoInvio::DatiMancanti);
    EXPECT_FALSE(files::exists("C:\\Programmi\\Olivetti\\ElaExecute\\EE_IN\\SCONTRINO.TXT"));
}

// ---- type 5: printer on a serial port -----------------------------------------------------

TEST_F(RegistratoreTest, SerialPrinterGetsThePortBatchAndTheReceiptBytes) {
    Pty pty;
    // The user's port number 3 picks this entry; the same number appears in 3i.bat and COM3.
    ctx().REGCASSAporte[3] = pty.slave;
    ctx().REGCASSAtipo = QStringLiteral("5");
    utente(QStringLiteral("S"), QStringLiteral("3"));
    REGCASSAAPRE();
    ASSERT_TRUE(ctx().REGCASSAcollegato);
    EXPECT_EQ(drives.readFile("C:\\VELMODATI\\DATI\\001_2026\\SCONTRINI\\3i.bat"),
              QByteArray("mode com3:9600,n,8,1\r\n"
                         "PRINT /D:COM3  C:\\VELMODATI\\DATI\\001_2026\\SCONTRINI\\3i.bat\r\n"
                         "Del C:\\VELMODATI\\DATI\\001_2026\\SCONTRINI\\3i.bat\r\n"));

    scriviDati(datiVendita());
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::Inviato);
    const QByteArray atteso =
        crlf({"\"Città l'isola;  bl\"2*1125H1R", "\"Reso quaderno\"-1*800H2R", "\"Segnalibro omaggio\"1*000H1R", "2000H", "1T"});
    // The first ten characters of the company folder, then the file name.
    EXPECT_EQ(drives.readFile("C:\\VELMODASCONTRINO.TXT"), atteso);
    EXPECT_EQ(drives.readFile("C:\\STASCO.TXT"), atteso);
    EXPECT_EQ(pty.read(), atteso);
}

TEST_F(RegistratoreTest, SerialPortSettingIsCheckedBeforeItReachesACommandLine) {
    ctx().REGCASSAtipo = QStringLiteral("5");
    // The setting would end up in the mode and PRINT lines of the batch, so it is refused before
    // the batch is written and the user is left unconnected.
    for (const char* porta : {"0", "&", "x"}) {
        utente(QStringLiteral("S"), QString::fromLatin1(porta));
        dlg->expectMsgBox(QStringLiteral("Attenzione: porta seriale del registratore di cassa non valida ("), vbOK);
        REGCASSAAPRE();
        EXPECT_FALSE(ctx().REGCASSAcollegato) << porta;
        EXPECT_FALSE(files::exists("C:\\VELMODATI\\DATI\\001_2026\\SCONTRINI\\3i.bat")) << porta;
    }
}

// ---- types 3, 4, 6, 7: the external register program ----------------------------------

TEST_F(RegistratoreTest, ExternalProgramIsStartedAndPicksUpItsCommandFile) {
    ctx().REGCASSAprogramma34 = QStringLiteral("C:\\Programmi\\Registro\\PROG.EXE");
    const QString marker = programmaFinto(ctx().REGCASSAprogramma34);
    files::makeFolder("C:\\Programmi\\Registro\\EE_IN");
    ctx().REGCASSAtipo = QStringLiteral("4");
    REGCASSAAPRE();
    EXPECT_TRUE(ctx().REGCASSAcollegato);
    EXPECT_EQ(attendiFile(marker), QByteArray("0\n"));   // started once, with no arguments

    scriviDati(datiVendita());
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::Inviato);
    EXPECT_EQ(drives.readFile("C:\\Programmi\\Registro\\EE_IN\\SCONTRINO.TXT"),
              crlf({"1020;1", "1325 ; 22,50 ; Città l'isola   ; 1 ; 11,25 X 2",
                    "1325 ; -8,00 ; Reso quaderno ; 2 ; 8,00 X -1", "1325 ; 0,00 ; Segnalibro omag ; 1 ; 0,00 X 1",
                    "1332", "1329 ; 20.00 ; CONTANTE", "1323", "912 ; 1"}));
}

TEST_F(RegistratoreTest, ExternalProgramPathsAreCheckedBeforeStarting) {
    // Type 7 names its missing program.
    ctx().REGCASSAtipo = QStringLiteral("7");
    dlg->expectMsgBox(QStringLiteral("Attenzione: cartella C:\\swinstallato\\Olivetti\\ElaExecute\\ELAEXECUTE.EXE non trovata."), vbOK);
    REGCASSAAPRE();
    EXPECT_FALSE(ctx().REGCASSAcollegato);
    // A drive-relative path is never started.
    ctx().REGCASSAtipo = QStringLiteral("6");
    ctx().REGCASSAprogramma6 = QStringLiteral("\\Registro\\PROG.EXE");
    // The program does exist on drive C, so the refusal can only come from the form of the path,
    // which names no drive.
    const QString marker = programmaFinto("C:\\Registro\\PROG.EXE");
    dlg->expectMsgBox(QStringLiteral("deve essere completo"), vbOK);
    REGCASSAAPRE();
    EXPECT_FALSE(ctx().REGCASSAcollegato);
    // Gives a program started by mistake time to write its marker.
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(RegistratoreTest, NoDeviceTypesWriteNothingAndCleanUpTheirLeftovers) {
    drives.writeFile("C:\\DIEFFE\\DATI.ECR", "x");
    drives.writeFile("C:\\DIEFFE\\trasf.bat", "x");
    drives.writeFile("C:\\ECRCOM\\DATI.ECR", "x");
    ctx().REGCASSAtipo = QStringLiteral("2");
    // A readable data file is there, so NessunDispositivo comes from the type and not from missing
    // data.
    scriviDati(datiVendita());
    EXPECT_EQ(SCRIVEfileregistratore(125, 2), EsitoInvio::NessunDispositivo);
    // Type 2 clears the DIEFFE folder and leaves ECRCOM alone; that one is cleared only once the
    // type is 1.
    ELIMINAfileregistratore();
    EXPECT_FALSE(files::exists("C:\\DIEFFE\\DATI.ECR"));
    EXPECT_FALSE(files::exists("C:\\DIEFFE\\trasf.bat"));
    EXPECT_TRUE(files::exists("C:\\ECRCOM\\DATI.ECR"));
    ctx().REGCASSAtipo = QStringLiteral("1");
    ELIMINAfileregistratore();   // trasf.bat missing: no error
    EXPECT_FALSE(files::exists("C:\\ECRCOM\\DATI.ECR"));
}

} // namespace
