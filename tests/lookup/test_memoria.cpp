#include "fixture.h"
#include "lookup/memoria.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

using MemoriaTest = test::LookupTest;

QString ultimo(const QString& finestra, const QString& tipo, const QString& modo, const QString& codice = {},
               const QString& v1 = {}, const QString& v2 = {}, const QString& v3 = {}, bool intera = false,
               const QString& v4 = {}) {
    QString f = finestra, t = tipo, m = modo;
    return ULTIMOinseritomodificato(f, t, m, codice, v1, v2, v3, intera, v4);
}

TEST_F(MemoriaTest, LastInsertedAndModifiedAreSeparate) {
    EXPECT_EQ(ultimo("CLIENT", "INS", "LEGGE"), QString());
    EXPECT_EQ(ultimo("client", "ins", "scrive", "C0007"), QString());
    EXPECT_EQ(ultimo("CLIENT", "INS", "LEGGE"), QStringLiteral("C0007"));
    EXPECT_EQ(ultimo("CLIENT", "MOD", "LEGGE"), QString());
    EXPECT_EQ(ultimo("CLIENT", "MOD", "SCRIVE", "C0003"), QString());
    EXPECT_EQ(ultimo("client", "MOD", "LEGGE"), QStringLiteral("C0003"));
    EXPECT_EQ(ultimo("CLIENT", "INS", "LEGGE"), QStringLiteral("C0007"));
    EXPECT_EQ(ultimo("CLIENT", "INS", "ALTRO", "X"), QString());
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\temp\\I--ROSSICLIENT")));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\temp\\M--ROSSICLIENT")));
}

TEST_F(MemoriaTest, CounterSaleLineWithValues) {
    ultimo("VENDITA", "INS", "SCRIVE", "ART1", "12,5", "", "3", false, "ab");
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\temp\\I--ROSSIVENDITA")),
              QByteArray("ART1-_*112,50-_*2-_*33,00-_*4ab\r\n"));
    EXPECT_EQ(ultimo("VENDITA", "INS", "LEGGE", {}, {}, {}, {}, true), QStringLiteral("ART1-_*112,50-_*2-_*33,00-_*4ab"));
    EXPECT_EQ(ultimo("VENDITA", "INS", "LEGGE"), QStringLiteral("ART1"));
    ultimo("VENDITA", "INS", "SCRIVE", "AB-_*1CD");
    EXPECT_EQ(ultimo("VENDITA", "INS", "LEGGE"), QStringLiteral("AB"));
}

TEST_F(MemoriaTest, KindWithoutPrefixAndCaseOfArguments) {
    QString f = QStringLiteral("ca"), t = QStringLiteral("xx"), m = QStringLiteral("scrive");
    ULTIMOinseritomodificato(f, t, m, QStringLiteral("Z1"));
    EXPECT_EQ(f, QStringLiteral("CA"));
    EXPECT_EQ(t, QStringLiteral("XX"));
    EXPECT_EQ(m, QStringLiteral("SCRIVE"));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\temp\\ROSSICA")));
}

TEST_F(MemoriaTest, NamesThatAreNotPlainAreRefused) {
    EXPECT_THROW(ultimo("..\\..\\X", "INS", "SCRIVE", "C1"), JetError);
    EXPECT_EQ(ultimo("..\\..\\X", "INS", "LEGGE"), QString());
    ctx().UTENTEcorrente = QStringLiteral("A/B");
    EXPECT_EQ(RIPETEindicericerca(false), QString());
}

TEST_F(MemoriaTest, LastRowFilesPerUserAndKind) {
    EXPECT_EQ(RIPETEindicericerca(false), QString());
    MEMORIZZAindicericerca(QStringLiteral("7"), false);
    MEMORIZZAindicericerca(QStringLiteral("3"), true);
    EXPECT_EQ(RIPETEindicericerca(false), QStringLiteral("7"));
    EXPECT_EQ(RIPETEindicericerca(true), QStringLiteral("3"));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\VELMO\\ROSSIind_ricer")), QByteArray("7\r\n"));
    ctx().UTENTEcorrente = QStringLiteral("BIANCHI");
    EXPECT_EQ(RIPETEindicericerca(false), QString());
}

TEST_F(MemoriaTest, PreviousYearHandOffIsPerUserAndReadOnce) {
    EXPECT_FALSE(LEGGEannoprec().has_value());
    ASSERT_TRUE(scriveANNOPREC(QStringLiteral("125(-_)Rossi Mario")));
    EXPECT_EQ(percorsoANNOPREC(), QStringLiteral("C:\\VELMO\\ROSSIANNO_PREC"));
    ctx().UTENTEcorrente = QStringLiteral("BIANCHI");
    EXPECT_FALSE(LEGGEannoprec().has_value());
    ctx().UTENTEcorrente = QStringLiteral("ROSSI");
    EXPECT_EQ(LEGGEannoprec(), std::optional<QString>(QStringLiteral("125(-_)Rossi Mario")));
    EXPECT_FALSE(LEGGEannoprec().has_value());
}

} // namespace
