// Operation and accounting numbers from the counters of the company record, also when two
// workstations take them at the same moment.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/numerazione.h"

#include <QSet>

#include <gtest/gtest.h>

#include <thread>

using namespace velmo;
using namespace velmo::posting;

class PostingNumerazione : public velmo::testing::ArchivioPosting {
protected:
    qint64 contatore(const char* campo) {
        return db().scalar(QStringLiteral("SELECT %1 FROM vlm_ditt").arg(QLatin1String(campo))).toLongLong();
    }
};

TEST_F(PostingNumerazione, EachAreaRaisesItsCounters) {
    // Counters at start: operazione 41, operaQ 7, operPREVEN 7, operaS 3, operCO 120.
    struct Passo {
        const char* area;
        const char* atteso;
        qint64 operazione, operaQ, operPREVEN, operaS, operCO;
    } passi[] = {
        {"vendite", "42_-121", 42, 7, 7, 3, 121},   {"PREVENTIVI", "8_-0", 42, 7, 8, 3, 121},
        {"SAGGI", "4_-0", 42, 7, 8, 4, 121},        {"RESO", "8_-0", 42, 8, 8, 4, 121},
        {"CARICO", "9_-122", 42, 9, 8, 4, 122},     {"COGE", "123", 42, 9, 8, 4, 123},
        {"ORDINI", "", 42, 9, 8, 4, 123},           {"", "", 42, 9, 8, 4, 123},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.area);
        QString area = QString::fromLatin1(p.area);
        EXPECT_EQ(NUOVAope(area), QString::fromLatin1(p.atteso));
        EXPECT_EQ(area, QString::fromLatin1(p.area).toUpper());
        EXPECT_EQ(contatore("operazione"), p.operazione);
        EXPECT_EQ(contatore("operaQ"), p.operaQ);
        EXPECT_EQ(contatore("operPREVEN"), p.operPREVEN);
        EXPECT_EQ(contatore("operaS"), p.operaS);
        EXPECT_EQ(contatore("operCO"), p.operCO);
    }
}

TEST_F(PostingNumerazione, NullCountersCountAsZero) {
    // An older archive may hold Nulls where the schema now says 0.
    db().execute(QStringLiteral("DROP TABLE vlm_ditt"));
    db().execute(QStringLiteral("CREATE TABLE vlm_ditt (DITTA TEXT, operazione INTEGER, operaQ INTEGER, "
                                "operPREVEN INTEGER, operaS INTEGER, operCO INTEGER)"));
    db().execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('x')"));
    QString area = QStringLiteral("VENDITE");
    EXPECT_EQ(NUOVAope(area), "1_-1");
    db().execute(QStringLiteral("UPDATE vlm_ditt SET operCO = NULL"));
    EXPECT_EQ(ASSEGNAOPERAZIONEcont(), 1);
}

TEST_F(PostingNumerazione, AccountingNumberSkipsNumbersAlreadyUsed) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 9"));
    for (int n : {10, 11, 11, 14})
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA) VALUES (?, 1)"), {n});
    EXPECT_EQ(ASSEGNAOPERAZIONEcont(), 12);
    EXPECT_EQ(contatore("operCO"), 12);
    EXPECT_EQ(ASSEGNAOPERAZIONEcont(), 13);
    EXPECT_EQ(ASSEGNAOPERAZIONEcont(), 15);
    // NUOVAope does not look into the movements: it only raises the counter.
    QString coge = QStringLiteral("COGE");
    EXPECT_EQ(NUOVAope(coge), "16");
}

TEST_F(PostingNumerazione, NoCompanyRecordIsAnErrorNotANumber) {
    db().execute(QStringLiteral("DELETE FROM vlm_ditt"));
    QString area = QStringLiteral("VENDITE");
    try {
        NUOVAope(area);
        FAIL() << "no error";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::NoCurrentRecord);
    }
}

TEST_F(PostingNumerazione, TwoConnectionsNeverGetTheSameNumber) {
    const QString percorso = db().hostPath();
    constexpr int kPerConnessione = 60;
    QStringList presi[2];
    QList<qint32> contabili[2];
    auto lavoro = [&](int i) {
        db::DatabasePtr conn = db::Database::open(percorso);
        for (int k = 0; k < kPerConnessione; ++k) {
            QString area = (k % 2) ? QStringLiteral("VENDITE") : QStringLiteral("CARICO");
            presi[i] << area + QLatin1Char(':') + NUOVAope(*conn, area);
            contabili[i] << ASSEGNAOPERAZIONEcont(*conn);
        }
    };
    std::thread a(lavoro, 0), b(lavoro, 1);
    a.join();
    b.join();

    QSet<QString> operazioni;
    QSet<qint64> numeriContabili;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(presi[i].size(), kPerConnessione);
        for (const QString& p : presi[i]) {
            const QString area = p.section(QLatin1Char(':'), 0, 0);
            const QString testo = p.section(QLatin1Char(':'), 1);
            operazioni << area + QLatin1Char(':') + testo.section(QStringLiteral("_-"), 0, 0);
            numeriContabili << testo.section(QStringLiteral("_-"), 1).toLongLong();
        }
        for (qint32 n : contabili[i])
            numeriContabili << n;
    }
    EXPECT_EQ(operazioni.size(), 2 * kPerConnessione);
    EXPECT_EQ(numeriContabili.size(), 4 * kPerConnessione);
    EXPECT_EQ(contatore("operazione"), 41 + kPerConnessione);
    EXPECT_EQ(contatore("operaQ"), 7 + kPerConnessione);
    EXPECT_EQ(contatore("operCO"), 120 + 4 * kPerConnessione);
}
