// The layers of src/: every #include of every source file checked against the order of
// src/strati.txt, and the graph of the areas checked for cycles.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

struct Strato {
    QString area;
    bool completa = false;  // "full": only the full program links it
    bool programma = false; // "program": executables on top
};

// The areas keep the order of the file, lowest layer first, so an index in aree is the rank that
// the include check compares. Messages pile up in errore, each but the missing-file one ending in
// a newline.
struct Strati {
    QList<Strato> aree;
    QString errore;
    int posizione(const QString& area) const {
        for (int i = 0; i < aree.size(); ++i)
            if (aree[i].area == area)
                return i;
        // Doubles as the test for "not listed", so callers check for a negative value before
        // indexing aree.
        return -1;
    }
};

// The first word of a line is the area and the rest are its marks: "printing full" gives area
// printing with completa set. A bad mark or a repeated area is noted and reading goes on, so one
// run reports them all; only a file that can't be opened stops it.
Strati leggeStrati(const QString& file) {
    Strati s;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        s.errore = QStringLiteral("missing: ") + file;
        return s;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString riga = in.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parti = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Strato st{parti[0]};
        for (int i = 1; i < parti.size(); ++i) {
            if (parti[i] == QLatin1String("full"))
                st.completa = true;
            else if (parti[i] == QLatin1String("program"))
                st.programma = true;
            else
                s.errore += QStringLiteral("unknown mark \"%1\" in: %2\n").arg(parti[i], riga);
        }
        // Looked up before the append, or each area would find itself. A repeated area is still
        // added, but posizione returns the first entry, so its rank stays the same.
        if (s.posizione(st.area) >= 0)
            s.errore += QStringLiteral("area listed twice: %1\n").arg(st.area);
        s.aree << st;
    }
    return s;
}

struct Include {
    QString file;  // relative to src/
    int riga;
    QString testo; // the included path
    QString da, a; // areas
};

// Every "area/..." include of the .h and .cpp files under `src`, with the area of the file
// (empty for the files directly in src/, the executables) and of the header.
QList<Include> leggeInclude(const QString& src, const QSet<QString>& aree) {
    // Only the quoted form matches, so <QString> is passed over. Blanks around the # are allowed,
    // as in "  #  include".
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QList<Include> out;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    const QDir radice(src);
    while (it.hasNext()) {
        const QString percorso = it.next();
        const QString relativo = radice.relativeFilePath(percorso);
        const QString da = relativo.contains(QLatin1Char('/')) ? relativo.section(QLatin1Char('/'), 0, 0) : QString();
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        int n = 0;
        while (!in.atEnd()) {
            // Counted before the match, so lines without an include count too and the first line
            // is 1.
            ++n;
            const QRegularExpressionMatch m = re.match(in.readLine());
            if (!m.hasMatch())
                continue;
            const QString testo = m.captured(1);
            const QString a = testo.section(QLatin1Char('/'), 0, 0);
            // A header with no folder, such as "ui_frmVenbanco.h", or with an unknown first folder
            // is dropped here. Thus every a that gets through is a listed area, and verificaStrati
            // can index with its position unchecked.
            if (testo.contains(QLatin1Char('/')) && aree.contains(a))
                out << Include{relativo, n, testo, da, a};
        }
    }
    return out;
}

// What is wrong with the layers of the tree `src`: one line per fault, empty when none.
QStringList verificaStrati(const QString& src) {
    QStringList errori;
    const Strati strati = leggeStrati(src + QStringLiteral("/strati.txt"));
    // Trimming removes the last newline, which would otherwise split off as an empty fault.
    if (!strati.errore.isEmpty())
        errori << strati.errore.trimmed().split(QLatin1Char('\n'));
    // Without any area every folder and include would be meaningless to judge, so only the reading
    // errors are returned.
    if (strati.aree.isEmpty())
        return errori;
    QSet<QString> aree;
    for (const Strato& s : strati.aree)
        aree.insert(s.area);

    // Every folder of src/ has its place, and every place its folder.
    const QStringList cartelle = QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& c : cartelle)
        if (!aree.contains(c))
            errori << QStringLiteral("folder src/%1 has no place in strati.txt").arg(c);
    for (const Strato& s : strati.aree)
        if (!cartelle.contains(s.area))
            errori << QStringLiteral("strati.txt names %1, which is no folder of src/").arg(s.area);

    const QList<Include> inclusi = leggeInclude(src, aree);
    QMap<QString, QMap<QString, Include>> grafo; // area -> area it includes -> first include seen
    for (const Include& i : inclusi) {
        if (i.da.isEmpty() || i.da == i.a)
            continue;
        // The edge is stored before the order rules below can skip the include, so the cycle
        // search also sees program areas and folders with no place.
        if (!grafo[i.da].contains(i.a))
            grafo[i.da].insert(i.a, i);
        const int da = strati.posizione(i.da), a = strati.posizione(i.a);
        if (da < 0)
            continue; // reported above as a folder with no place
        const Strato& sd = strati.aree[da];
        const Strato& sa = strati.aree[a];
        // Programs are free of both rules that follow, order and edition.
        if (sd.programma)
            continue;
        // A larger index is a higher layer: with posting at 1 and counter at 2, posting including
        // counter is a fault. An include that breaks both rules is reported for the order only.
        if (a > da)
            errori << QStringLiteral("src/%1:%2 includes \"%3\": %4 stands below %5").arg(i.file).arg(i.riga).arg(i.testo, i.da, i.a);
        else if (sa.completa && !sd.completa)
            errori << QStringLiteral("src/%1:%2 includes \"%3\": %4 is in the reduced edition, %5 in the full program only")
                          .arg(i.file).arg(i.riga).arg(i.testo, i.da, i.a);
    }

    // A cycle among the areas, whatever the order says: the first one found, with a file for each step.
    QMap<QString, int> stato; // 0 not seen, 1 on the path, 2 done
    QStringList percorso;
    // Depth-first walk along the includes; true means a cycle was reported and the whole search
    // ends. It is a std::function so that the lambda can call itself by name.
    std::function<bool(const QString&)> visita = [&](const QString& n) {
        stato[n] = 1;
        percorso << n;
        for (auto it = grafo[n].cbegin(); it != grafo[n].cend(); ++it) {
            // Meeting an area still on the current path closes a cycle. One already finished (2)
            // leads to none and is not walked again.
            if (stato.value(it.key()) == 1) {
                // Drops the way in to the cycle: on the path app, counter, posting, an include of
                // counter leaves counter, posting, and the next line adds counter again to close
                // it.
                QStringList ciclo = percorso.mid(percorso.indexOf(it.key()));
                ciclo << it.key();
                QStringList passi;
                for (int k = 0; k + 1 < ciclo.size(); ++k) {
                    // Each neighbouring pair was walked as an edge, so the include that made it is
                    // in the graph.
                    const Include& e = grafo[ciclo[k]][ciclo[k + 1]];
                    passi << QStringLiteral("src/%1 includes \"%2\"").arg(e.file, e.testo);
                }
                errori << QStringLiteral("cycle between areas %1 (%2)").arg(ciclo.join(QStringLiteral(" -> ")),
                                                                          passi.join(QStringLiteral("; ")));
                return true;
            }
            if (stato.value(it.key()) == 0 && visita(it.key()))
                return true;
        }
        // Reached only when nothing below n closed a cycle; n must leave the path before its
        // caller tries the next area.
        percorso.removeLast();
        stato[n] = 2;
        return false;
    };
    // keys() is a separate list, so the entries that grafo[n] creates for areas without includes
    // don't disturb this loop.
    for (const QString& n : grafo.keys())
        if (stato.value(n) == 0 && visita(n))
            break;
    return errori;
}

TEST(Strati, EveryIncludeOfSrcGoesDownTheOrder) {
    const QStringList errori = verificaStrati(QStringLiteral(VELMO_SRC_DIR));
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
}

// The check itself, on a small tree: the faults it must name.
class StratiProva : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Creates the parent folders too, which is how a test gives its tree an area. Writing the same
    // file again replaces it.
    void scrive(const QString& file, const QString& testo) {
        const QString p = dir_.filePath(file);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(testo.toUtf8());
    }
    QStringList verifica() { return verificaStrati(dir_.path()); }
    // googletest builds a new fixture for each test, so each starts from an empty folder, deleted
    // along with the fixture.
    QTemporaryDir dir_;
};

TEST_F(StratiProva, AnIncludeUpTheOrderIsNamedWithItsFileLineAndHeader) {
    // Ranks here run from platform at 0 to tools at 5. The tree starts without faults, and the
    // included headers need not exist, since only the include lines are read.
    scrive(QStringLiteral("strati.txt"), QStringLiteral("# prova\nplatform\nposting\ncounter\nprinting full\napp\ntools program\n"));
    scrive(QStringLiteral("platform/db.h"), QStringLiteral("#pragma once\n"));
    scrive(QStringLiteral("posting/riga.h"), QStringLiteral("#include \"platform/db.h\"\n#include <QString>\n"));
    scrive(QStringLiteral("counter/banco.cpp"), QStringLiteral("#include \"posting/riga.h\"\n#include \"ui_frmVenbanco.h\"\n"));
    scrive(QStringLiteral("printing/stampa.cpp"), QStringLiteral("#include \"counter/banco.h\"\n"));
    scrive(QStringLiteral("app/frmMain.cpp"), QStringLiteral("#include \"counter/banco.h\"\n"));
    scrive(QStringLiteral("tools/modelli.cpp"), QStringLiteral("#include \"app/frmMain.h\"\n"));
    // A file directly in src/ has no area, so it may include even a full-only header.
    scrive(QStringLiteral("main.cpp"), QStringLiteral("#include \"printing/stampa.h\"\n"));
    EXPECT_EQ(verifica(), QStringList());

    // The blank second line and the spaced # check that the line number and the pattern hold up.
    scrive(QStringLiteral("posting/riga.cpp"), QStringLiteral("#include \"posting/riga.h\"\n\n  #  include \"counter/banco.h\"\n"));
    // app at 4 includes printing at 3, which the order allows; the fault is that printing is
    // marked full and app is not.
    scrive(QStringLiteral("app/menu.cpp"), QStringLiteral("#include \"printing/stampa.h\"\n"));
    const QStringList attesi = {
        QStringLiteral("src/posting/riga.cpp:3 includes \"counter/banco.h\": posting stands below counter"),
        QStringLiteral("src/app/menu.cpp:1 includes \"printing/stampa.h\": app is in the reduced edition, printing in "
                       "the full program only"),
    };
    const QStringList errori = verifica();
    // Files are visited in no fixed order, so the two include faults are looked for anywhere in
    // the list.
    for (const QString& a : attesi)
        EXPECT_TRUE(errori.contains(a)) << a.toStdString() << "\n" << errori.join(QLatin1Char('\n')).toStdString();
    // Two include faults and one cycle. The cycle search runs after the includes are judged, so
    // its message is last.
    ASSERT_EQ(errori.size(), 3) << errori.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errori.last().startsWith(QStringLiteral("cycle between areas counter -> posting -> counter")) ||
                errori.last().startsWith(QStringLiteral("cycle between areas posting -> counter -> posting")))
        << errori.last().toStdString();
    EXPECT_TRUE(errori.last().contains(QStringLiteral("src/posting/riga.cpp includes \"counter/banco.h\"")));
}

TEST_F(StratiProva, AFolderWithNoPlaceAndAPlaceWithNoFolderAreReported) {
    // The misspelt mark doesn't stop sales from being listed, so it is also reported for having no
    // folder.
    scrive(QStringLiteral("strati.txt"), QStringLiteral("platform\nposting\nposting\nsales fuul\n"));
    // Empty files are enough, because only the folders matter here.
    scrive(QStringLiteral("platform/db.h"), QString());
    scrive(QStringLiteral("posting/riga.h"), QString());
    scrive(QStringLiteral("nuova/x.h"), QString());
    const QStringList errori = verifica();
    EXPECT_TRUE(errori.contains(QStringLiteral("area listed twice: posting")));
    EXPECT_TRUE(errori.contains(QStringLiteral("unknown mark \"fuul\" in: sales fuul")));
    EXPECT_TRUE(errori.contains(QStringLiteral("folder src/nuova has no place in strati.txt")));
    EXPECT_TRUE(errori.contains(QStringLiteral("strati.txt names sales, which is no folder of src/")));
}

} // namespace
