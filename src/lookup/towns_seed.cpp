/*
 * Fills an empty comuni table from a semicolon-separated list embedded as a Qt resource. The row
 * count is checked first, so a table that already holds rows returns 0 before the list is even
 * read.
 */
#include "lookup/towns_seed.h"

#include <QFile>
#include <QStringList>

namespace velmo::lookup {

namespace {

// The towns list, compiled into the program from data/towns/comuni.csv.
QByteArray townsCsv() {
    QFile f(QStringLiteral(":/velmo/towns/comuni.csv"));
    if (!f.open(QIODevice::ReadOnly))
        throw JetError(jet::FileNotFound, QStringLiteral("Elenco dei comuni non disponibile."));
    return f.readAll();
}

} // namespace

int seedTowns(db::Database& common) {
    if (db::FieldValue(common.scalar(QStringLiteral("SELECT COUNT(*) FROM comuni"))).toLong() > 0)
        return 0;
    const QStringList righe = QString::fromUtf8(townsCsv()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString sql = QStringLiteral("INSERT INTO comuni (CAP, COMUNE, SIGLA) VALUES (?, ?, ?)");
    int scritte = 0;
    db::Transaction t(common);
    for (int i = 1; i < righe.size(); ++i) { // the first line names the columns
        // Trimming drops the carriage return left by a CRLF line ending, which would otherwise
        // stay in the last field.
        const QStringList c = righe.at(i).trimmed().split(QLatin1Char(';'));
        // Exactly three fields are needed, with the first two filled. "00100;Roma;" splits into
        // three and is kept with an empty SIGLA.
        if (c.size() != 3 || c.at(0).isEmpty() || c.at(1).isEmpty())
            continue;
        common.execute(sql, {c.at(0), c.at(1), c.at(2)});
        ++scritte;
    }
    t.commit();
    return scritte;
}

} // namespace velmo::lookup
