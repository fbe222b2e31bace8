// Who holds a lock: the process and the machine beside the user, so that a lock left by a
// process of this machine that no longer runs is free.
#include "archivio_prova.h"

#include "posting/blocchi.h"
#include "support/risposte_fisse.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;

namespace {

class BlocchiTitolare : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        for (int n : {50, 51, 52})
            db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV) VALUES (?, 'VF', 'VB')"), {n});
    }
    TestataBloccabile t(int n) { return {QStringLiteral("vlm_01t"), n, QStringLiteral("VF")}; }
    void titolare(int n, const QString& host, qint64 pid) {
        db().execute(QStringLiteral("UPDATE vlm_blocchi SET HOST = ?, PID = ?, AVVIO = '' WHERE OPERAZIONE = ?"),
                     {host, pid, n});
    }
    QString qui() const { return QHostInfo::localHostName(); }
};

TEST_F(BlocchiTitolare, ALockOfAProcessOfThisMachineThatNoLongerRunsIsFree) {
    ASSERT_TRUE(PROVAblocco(db(), t(50), QStringLiteral("MARIO")).preso);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UTENTE || '@' || HOST || ':' || PID FROM vlm_blocchi WHERE OPERAZIONE = 50"))
                  .toString(),
              QStringLiteral("MARIO@") + qui() + u':' + QString::number(QCoreApplication::applicationPid()));

    // Held by a running process (this one): another user is refused.
    EXPECT_EQ(PROVAblocco(db(), t(50), QStringLiteral("BIANCHI")).titolare, QStringLiteral("MARIO"));

    // A running process of this machine, another machine's process, then a process that ended.
    QProcess vivo;
    vivo.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(vivo.waitForStarted());
    const qint64 finito = velmo::testing::processoFinito();
    titolare(50, qui(), vivo.processId());
    EXPECT_FALSE(PROVAblocco(db(), t(50), QStringLiteral("BIANCHI")).preso);
    titolare(50, QStringLiteral("altra-cassa"), finito);
    EXPECT_FALSE(PROVAblocco(db(), t(50), QStringLiteral("BIANCHI")).preso);
    EXPECT_TRUE(blocchiAbbandonati(db()).empty());
    titolare(50, qui(), finito);
    vivo.kill();
    vivo.waitForFinished();
    const auto abbandonati = blocchiAbbandonati(db());
    ASSERT_EQ(abbandonati.size(), 1u);
    EXPECT_EQ(abbandonati[0].operazione, 50);
    EXPECT_TRUE(PROVAblocco(db(), t(50), QStringLiteral("BIANCHI")).preso);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 50")).toString(),
              QStringLiteral("BIANCHI"));

    // The holder's release takes its record away; a lock taken without a record (an older
    // version) is never free for someone else.
    EXPECT_TRUE(LIBERAblocco(db(), t(50), QStringLiteral("BIANCHI")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);
    db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'ROSSI' WHERE OPERAZIONE = 51"));
    EXPECT_FALSE(PROVAblocco(db(), t(51), QStringLiteral("BIANCHI")).preso);
    EXPECT_TRUE(blocchiAbbandonati(db()).empty());
}

TEST_F(BlocchiTitolare, AnArchiveWithoutTheRecordOfHoldersGetsIt) {
    db().execute(QStringLiteral("DROP TABLE vlm_blocchi"));
    ASSERT_TRUE(PROVAblocco(db(), t(52), QStringLiteral("MARIO")).preso);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UTENTE FROM vlm_blocchi WHERE OPERAZIONE = 52")).toString(),
              QStringLiteral("MARIO"));
}

} // namespace
