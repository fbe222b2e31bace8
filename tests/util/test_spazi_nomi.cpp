// Namespaces equal to folders: what a file of src/<area>/ declares lives in velmo::<area>, so a
// qualified name says which folder holds it. Blocks that only forward-declare a class of another
// area are theirs to name; platform keeps one namespace per stand-in (db, forms, print, ...).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

// The namespace blocks of `testo` (opened at the start of a line, closed by a "}" at the start
// of a line) that declare more than forward declarations: their line and name.
QList<QPair<int, QString>> blocchiConDichiarazioni(const QString& testo) {
    static const QRegularExpression apertura(QStringLiteral("^namespace\\s+(velmo(?:::\\w+)*)\\s*\\{\\s*(?://.*)?$"));
    static const QRegularExpression anticipata(
        QStringLiteral("^\\s*(?:(?:class|struct|enum class|enum)\\s+\\w+(?:\\s*:\\s*\\w+)?\\s*;)?\\s*(?://.*)?$"));
    QList<QPair<int, QString>> fuori;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (int i = 0; i < righe.size(); ++i) {
        const auto m = apertura.match(righe[i]);
        if (!m.hasMatch())
            continue;
        bool soloAnticipate = true;
        int j = i + 1;
        for (; j < righe.size() && !righe[j].startsWith(QLatin1Char('}')); ++j)
            if (!anticipata.match(righe[j]).hasMatch())
                soloAnticipate = false;
        if (!soloAnticipate)
            fuori.append({i + 1, m.captured(1)});
        i = j;
    }
    return fuori;
}

TEST(SpaziDeiNomi, RiconosceLeDichiarazioniAnticipate) {
    const QString testo = QStringLiteral(
        "namespace velmo::util {\nclass CommandRegistry;\nstruct Edition; // the edition\n}\n\n"
        "namespace velmo::sales {\n\nvoid registraVendite(util::CommandRegistry& r);\n\n} // namespace velmo::sales\n"
        "namespace velmo {\nclass Form;\n}\n");
    const auto blocchi = blocchiConDichiarazioni(testo);
    ASSERT_EQ(blocchi.size(), 1);
    EXPECT_EQ(blocchi[0].first, 6);
    EXPECT_EQ(blocchi[0].second, QStringLiteral("velmo::sales"));
}

TEST(SpaziDeiNomi, OgniAreaNelSuo) {
    const QDir src(QStringLiteral(VELMO_SRC_DIR));
    ASSERT_TRUE(src.exists());
    QStringList errori;
    int file = 0;
    for (const QString& area : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (area == QLatin1String("platform"))
            continue;
        QDirIterator it(src.filePath(area), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString percorso = it.next();
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << percorso.toStdString();
            ++file;
            const QString atteso = QStringLiteral("velmo::") + area;
            for (const auto& [riga, nome] : blocchiConDichiarazioni(QTextStream(&f).readAll()))
                if (nome != atteso && !nome.startsWith(atteso + QStringLiteral("::")))
                    errori << QStringLiteral("%1:%2: namespace %3, not %4")
                                  .arg(src.relativeFilePath(percorso)).arg(riga).arg(nome, atteso);
        }
    }
    EXPECT_GT(file, 100);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
}

} // namespace
