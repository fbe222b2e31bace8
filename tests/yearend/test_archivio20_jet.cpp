// A version 2.0 archive in a real Jet file: every kind of value read back as it was written,
// Null told from the empty text, system tables left out, and the same rows for the standard
// Jet tools of the system (mdbtools) when they are installed.
#include "support/jet_prova.h"

#include "platform/jeterror.h"
#include "platform/vb.h"
#include "yearend/archivio20.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One table with a full row, a row of gaps and 148 numbered ones, and one table with no rows, for
// the zero count. The tests compare against these exact values and this order.
std::vector<TabellaJet> negozio() {
    TabellaJet art{S("vlm_art"),
                   {{S("CODICE"), 10, 20},
                    {S("DESCRIZ"), 10, 100},
                    {S("PREZZO"), 5},
                    {S("GIACENZA"), 7},
                    {S("DATAINS"), 8},
                    {S("ESCLUDI"), 1},
                    {S("ANNOED"), 4},
                    {S("NOTE"), 12}},
                   {}};
    // fromRaw counts ten-thousandths, so 123456 is 12.3456. The dash lies outside Latin-1, and the
    // note is 11 + 300 = 311 characters, more than the 255 a Jet text field can hold.
    art.righe.push_back({S("LIB1"), S("Storia d'Italia – è così"), QVariant::fromValue(vb::Currency::fromRaw(123456)), 7.5,
                         QDateTime(QDate(2019, 3, 1), QTime(10, 30)), true, 2018, S("Nota lunga ") + QString(300, QLatin1Char('x'))});
    // DESCRIZ is given as empty text and the later columns as Null, except ESCLUDI: a Jet yes/no
    // column cannot hold Null, so it is false.
    art.righe.push_back({S("LIB2"), S(""), QVariant(), QVariant(), QVariant(), false, QVariant(), QVariant()});
    // Enough rows for more than one data page.
    for (int i = 3; i <= 150; ++i)
        art.righe.push_back({S("ART%1").arg(i), S("Articolo numero %1 con una descrizione").arg(i),
                             QVariant::fromValue(vb::Currency::fromInt(i)), double(i), QVariant(), i % 2 == 0, i, QVariant()});
    TabellaJet vuota{S("vlm_cl"), {{S("CODICE"), 10, 15}}, {}};
    return {art, vuota};
}

TEST(ArchivioJet, ValuesReadBackAsWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath(S("VELMOARC.MDB"));
    ASSERT_TRUE(scriviJet4(file, negozio()));
    auto a = yearend::apriArchivio20(file, QString());
    EXPECT_EQ(a->tabelle(), (QStringList{S("vlm_art"), S("vlm_cl")})); // MSysObjects left out
    // The lookup ignores case and returns the name as stored.
    EXPECT_EQ(a->tabella(S("VLM_ART")), S("vlm_art"));
    EXPECT_EQ(a->campi(S("vlm_art")),
              (QStringList{S("CODICE"), S("DESCRIZ"), S("PREZZO"), S("GIACENZA"), S("DATAINS"), S("ESCLUDI"), S("ANNOED"), S("NOTE")}));
    EXPECT_EQ(a->conta(S("vlm_art")), 150);
    EXPECT_EQ(a->conta(S("vlm_cl")), 0);
    std::vector<QVariantList> righe;
    a->leggi(S("vlm_art"), [&](const QVariantList& r) {
        righe.push_back(r);
        return true;
    });
    ASSERT_EQ(righe.size(), 150u);
    const QVariantList& p = righe[0];
    EXPECT_EQ(p[0].toString(), S("LIB1"));
    EXPECT_EQ(p[1].toString(), S("Storia d'Italia – è così"));
    EXPECT_EQ(p[2].value<vb::Currency>(), vb::Currency::fromRaw(123456));
    EXPECT_DOUBLE_EQ(p[3].toDouble(), 7.5);
    EXPECT_EQ(p[4].toDateTime(), QDateTime(QDate(2019, 3, 1), QTime(10, 30)));
    EXPECT_TRUE(p[5].toBool());
    EXPECT_EQ(p[6].toLongLong(), 2018);
    EXPECT_EQ(p[7].toString().size(), 311);
    // The empty text is not Null; a number, a date and a memo never given are.
    const QVariantList& s = righe[1];
    // An invalid QVariant stands for Null. toString would give an empty string for both, so
    // isValid is what tells them apart.
    EXPECT_TRUE(s[1].isValid());
    EXPECT_EQ(s[1].toString(), S(""));
    for (int i : {2, 3, 4, 6, 7})
        EXPECT_FALSE(s[i].isValid()) << i;
    EXPECT_FALSE(s[5].toBool());
    // Two special rows plus i from 3 to 150 make 150, so index 149 is the last one written: the
    // order holds across data pages.
    EXPECT_EQ(righe[149][0].toString(), S("ART150"));
    int letti = 0;
    // The callback's result decides whether reading goes on: it returns true for the first two
    // rows and false at the third, so letti stops at 3.
    a->leggi(S("vlm_art"), [&](const QVariantList&) { return ++letti < 3; });
    EXPECT_EQ(letti, 3);
}

TEST(ArchivioJet, TheSystemsJetToolsReadTheSameRows) {
    const QString esporta = QStandardPaths::findExecutable(S("mdb-export"));
    if (esporta.isEmpty())
        GTEST_SKIP() << "mdb-export non installato";
    QTemporaryDir dir;
    const QString file = dir.filePath(S("VELMOARC.MDB"));
    ASSERT_TRUE(scriviJet4(file, negozio()));
    QProcess p;
    // The date format is passed explicitly because a check below looks for that exact text, not
    // for the tool's default form.
    p.start(esporta, {S("-T"), S("%Y-%m-%d %H:%M:%S"), file, S("vlm_art")});
    ASSERT_TRUE(p.waitForFinished(20000));
    // The final newline would leave an empty piece. No value in negozio holds a line break, so the
    // lines are the header plus 150 rows, 151 in all.
    const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 151) << p.readAllStandardError().toStdString();
    EXPECT_EQ(righe[0], S("CODICE,DESCRIZ,PREZZO,GIACENZA,DATAINS,ESCLUDI,ANNOED,NOTE"));
    const QString prima = S("\"LIB1\",\"Storia d") + QLatin1Char('\'') + S("Italia – è così\",12.3456");
    EXPECT_TRUE(righe[1].startsWith(prima)) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].contains(S("2019-03-01 10:30:00"))) << righe[1].toStdString();
    EXPECT_TRUE(righe[150].startsWith(S("\"ART150\","))) << righe[150].toStdString();
}

TEST(ArchivioJet, AFileOfAnotherKindIsNoArchive) {
    QTemporaryDir dir;
    const QString file = dir.filePath(S("NOTE.MDB"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000 bytes exceed the 4096 of one Jet 4 page, so the file is not refused merely for lacking
    // a full first page.
    f.write(QByteArray(5000, 'x'));
    f.close();
    // MANCA.MDB is never created: a missing file has to raise the same JetError as one with
    // foreign content.
    for (const QString& percorso : {file, dir.filePath(S("MANCA.MDB"))})
        EXPECT_THROW(yearend::apriArchivio20(percorso, QString()), JetError) << percorso.toStdString();
}

} // namespace
