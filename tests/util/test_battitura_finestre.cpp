// Every window types its figures through the one typing piece (util/battitura_cifre): no source
// of src/ filters figure keys by hand or turns a typed full stop into a comma of its own.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The piece itself, the key filter it calls, and the box rule that reads a full stop.
const QStringList kProprie = {
    QStringLiteral("util/battitura_cifre.cpp"),
    QStringLiteral("util/module1_utilita.cpp"),
    QStringLiteral("platform/casella_numerica.cpp"),
};

TEST(BattituraFinestre, NessunaFinestraFiltraOBatteLeCifreDaSe) {
    const QString radice = QStringLiteral(VELMO_SRC_DIR);
    // A hand-written figure filter, or a full stop typed as a comma by the window itself.
    const QRegularExpression aMano(QStringLiteral(
        R"(CONTROLLAtastonumerico\s*\(|virgolaDecimale|TastoCampo::virgola|T::virgola\(|)"
        R"(text\(\)\s*[!=]=\s*QLatin1String\("\."\))"));
    QStringList trovati;
    int letti = 0;
    for (QDirIterator it(radice, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        const QString relativo = file.mid(radice.size() + 1);
        if (kProprie.contains(relativo) || relativo.startsWith(QLatin1String("util/module1")))
            continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
        ++letti;
        int riga = 0;
        for (const QString& testo : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            ++riga;
            if (aMano.match(testo).hasMatch() && !testo.trimmed().startsWith(QLatin1String("//")))
                trovati << QStringLiteral("%1:%2: %3").arg(relativo).arg(riga).arg(testo.trimmed());
        }
    }
    EXPECT_GT(letti, 100);
    EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QLatin1Char('\n')).toStdString();
}

} // namespace
