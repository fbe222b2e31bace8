// A run of the gallery leaves nothing in the temporary folder: its screen's configuration, its
// drives and the archives its entries make go with it.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Galleria, UnGiroNonLasciaFileNellaCartellaTemporanea) {
    QTemporaryDir temporanea, immagini;
    ASSERT_TRUE(temporanea.isValid() && immagini.isValid());
    QProcess galleria;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TMPDIR"), temporanea.path());
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    galleria.setProcessEnvironment(ambiente);
    // The login window, and the 2.0 import, whose entry makes an archive of its own.
    galleria.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmo_gallery"),
                   {immagini.path(), QStringLiteral("frmLogin"), QStringLiteral("frmImp20")});
    ASSERT_TRUE(galleria.waitForFinished(180000)) << galleria.errorString().toStdString();
    const QString uscita = QString::fromUtf8(galleria.readAllStandardOutput());
    EXPECT_EQ(galleria.exitCode(), 0) << uscita.toStdString();
    EXPECT_FALSE(QDir(immagini.path()).entryList({QStringLiteral("frmImp20-*.png")}, QDir::Files).isEmpty())
        << uscita.toStdString();
    const QStringList lasciati = QDir(temporanea.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(lasciati.isEmpty()) << lasciati.join(QStringLiteral(", ")).toStdString();
}

} // namespace
