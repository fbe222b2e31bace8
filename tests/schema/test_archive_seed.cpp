// The rows a new company archive starts with hold together: every code the company record
// points at exists, and the accounts of the accounting interface are distinct sub-accounts of
// existing ledgers.
#include "schema/create.h"
#include "schema/seeds.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmo;

TEST(ArchiveSeed, EveryCodeTheCompanyRecordNamesExists) {
    QTemporaryDir dir;
    db::DatabasePtr d = schema::createDatabase(dir.filePath(QStringLiteral("ark.mdb")), schema::DbKind::Archive);
    schema::seedArchiveRows(*d, QStringLiteral("9.9.9"));
    auto valore = [&](const QString& sql, const QVariantList& p = {}) { return d->scalar(sql, p); };

    ASSERT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_ditt")).toInt(), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT versione FROM vlm_ditt")).toString(), QStringLiteral("9.9.9"));

    // VAT codes the company record names, and the one the sign-in looks for.
    for (const char* campo : {"IVASTANDARD", "ivaESENTE", "IVASPTRASP"}) {
        const QString codice = valore(QStringLiteral("SELECT %1 FROM vlm_ditt").arg(QLatin1String(campo))).toString();
        EXPECT_FALSE(codice.isEmpty()) << campo;
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {codice}).toInt(), 1)
            << campo;
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT N1 FROM vlm_alt WHERE TIP = 'CI' AND COD = '21'")).toDouble(), 21.0);
    EXPECT_EQ(valore(QStringLiteral("SELECT N3 FROM vlm_alt WHERE TIP = 'CI' AND COD = '74'")).toDouble(), 4.0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND (N1 IS NULL OR C4 IS NULL)")).toInt(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'DE' AND COD = "
                                    "(SELECT MAGACE FROM vlm_ditt)")).toInt(),
              1);

    // Every sub-account hangs under a ledger of the same classification.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_con c LEFT JOIN vlm_alt m ON m.TIP = 'MS' AND m.COD = c.MASTRO "
                                    "WHERE m.COD IS NULL OR m.C1 <> c.TIPO OR substr(c.CODICE, 1, length(c.MASTRO)) <> c.MASTRO"))
                  .toInt(),
              0);
    // The fifteen accounts of the interface: filled, distinct, each a sub-account.
    QSet<QString> visti;
    for (const char* campo : {"conve", "conRI", "conAC", "concR", "conSPESE", "conIVA", "conRIBA", "conABB", "IVAACQ",
                              "RICTRA", "SPEVA", "PROVAR", "CONCONAI", "ricese", "CONPOS"}) {
        const QString conto = valore(QStringLiteral("SELECT %1 FROM vlm_ditt").arg(QLatin1String(campo))).toString();
        EXPECT_FALSE(conto.isEmpty()) << campo;
        EXPECT_FALSE(visti.contains(conto)) << campo;
        visti.insert(conto);
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_con WHERE CODICE = ?"), {conto}).toInt(), 1) << campo;
    }
    d->close();
}
