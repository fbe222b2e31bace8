/*
 * Writes the text to the reference file when VELMO_REGISTRA is set, and otherwise reads the file
 * back and compares it with the text.
 */
#include "support/riferimento.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmo::testing {

void confrontaConRiferimento(const QString& percorso, const QString& tutto, int righeMinime) {
    QFile file(percorso);
    if (qEnvironmentVariableIsSet("VELMO_REGISTRA")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << percorso.toStdString();
        file.write(tutto.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QStringList prima = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList ora = tutto.split(QLatin1Char('\n'));
    // An empty file still splits into one empty line, so righeMinime must be at least 1 to catch
    // it.
    ASSERT_GT(prima.size(), righeMinime);
    for (qsizetype i = 0; i < qMin(prima.size(), ora.size()); ++i)
        ASSERT_EQ(ora[i], prima[i]) << "line " << i + 1;
    // Reached only when the shared lines agree, so this catches lines added or missing at the end.
    EXPECT_EQ(ora.size(), prima.size());
}

}  // namespace velmo::testing
