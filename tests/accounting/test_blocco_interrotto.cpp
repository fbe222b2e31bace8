// A workstation that ended abruptly while it held a journal entry: the entry's lock is found
// again by its record, is free for the taking meanwhile and is freed at the next sign-in.
#include "registrazioni_prova.h"

#include "counter/banco_ripristino.h"
#include "platform/context.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <thread>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// The workstation: takes the entry as VERDI, says so, and waits to be killed.
TEST(BloccoRegistrazionePostazione, Figlio) {
    const QString archivio = qEnvironmentVariable("VELMO_POSTAZIONE_ARCHIVIO");
    if (archivio.isEmpty())
        GTEST_SKIP() << "only as the workstation of BloccoRegistrazioneInterrotto";
    db::DatabasePtr db = db::Database::open(archivio);
    const bool preso = PRENDEblocco(*db, qEnvironmentVariable("VELMO_POSTAZIONE_OPERAZIONE").toLongLong(),
                                    QStringLiteral("VERDI"))
                           .preso;
    std::cout << (preso ? "PRESO" : "RIFIUTATO") << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(30));
}

class BloccoRegistrazioneInterrotto : public test::RegistrazioniTest {
protected:
    qint64 salva() {
        Salvataggio s;
        s.nuovo = true;
        s.righe = {riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")};
        return SALVAregistrazione(*arc, s);
    }
    // A second process takes the entry and is killed while it holds it.
    void presoEUcciso(qint64 n) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMO_POSTAZIONE_ARCHIVIO"), drives.host(ctx().PERCORSOazienda + QStringLiteral("\\VelmomaxARC.mdb")));
        env.insert(QStringLiteral("VELMO_POSTAZIONE_OPERAZIONE"), QString::number(n));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BloccoRegistrazionePostazione.Figlio")});
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray uscita;
        for (int i = 0; i < 200 && !uscita.contains("PRESO") && !uscita.contains("RIFIUTATO"); ++i) {
            p.waitForReadyRead(100);
            uscita += p.readAllStandardOutput();
        }
        ASSERT_TRUE(uscita.contains("PRESO")) << uscita.toStdString();
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(10000));
    }
    QString stato(qint64 n) {
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT STATUS, STATUS_UTENTE FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA LIMIT 1"), {n});
        return QStringLiteral("%1:%2").arg(r["STATUS"].toBool() ? "1" : "0", r["STATUS_UTENTE"].str());
    }
};

TEST_F(BloccoRegistrazioneInterrotto, TheNextSignInFreesTheEntryAndSaysSo) {
    const qint64 n = salva();
    presoEUcciso(n);
    ASSERT_EQ(stato(n), QStringLiteral("1:VERDI"));
    dlg->expectMsgBox(QStringLiteral("Altre operazioni sbloccate: %1.").arg(n), dialogs::vbOK);
    counter::RIPRISTINAvenditeinterrotte();
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(n), QStringLiteral("0:"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(BloccoRegistrazioneInterrotto, TheLockOfAProcessThatEndedIsTakenWithoutAskingAndALiveOneIsNot) {
    const qint64 n = salva();
    presoEUcciso(n);
    EXPECT_TRUE(PRENDEblocco(*arc, n, QStringLiteral("ROSSI")).preso);
    EXPECT_EQ(stato(n), QStringLiteral("1:ROSSI"));
    // Held by this process, which runs: another user is refused, as before.
    const EsitoBloccoCoge e = PRENDEblocco(*arc, n, QStringLiteral("NERI"));
    EXPECT_FALSE(e.preso);
    EXPECT_EQ(e.titolare, QStringLiteral("ROSSI"));
    EXPECT_TRUE(LIBERAblocco(*arc, n, QStringLiteral("ROSSI")));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);
}

} // namespace
