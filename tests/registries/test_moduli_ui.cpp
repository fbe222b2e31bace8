// The windows' layout files: a property written twice on one widget is read once, the later
// winning, so the one meant is lost without a word (an e-mail box cut at 30 by a forgotten
// maxLength). Every layout file of the program is read for it.
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

// "file: widget property" for each property repeated on one widget.
QStringList proprietaRipetute(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {percorso + QStringLiteral(": non leggibile")};
    QXmlStreamReader x(&f);
    QStringList trovate;
    // One frame per open element: the widget's name and the properties seen directly on it.
    struct Livello {
        QString widget;
        QStringList proprieta;
    };
    std::vector<Livello> pila;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString nome = x.name().toString();
            if (nome == QLatin1String("property") && !pila.empty() && !pila.back().widget.isEmpty()) {
                const QString p = x.attributes().value(QLatin1String("name")).toString();
                if (pila.back().proprieta.contains(p))
                    trovate << QStringLiteral("%1: %2 %3").arg(percorso.section(QLatin1Char('/'), -2), pila.back().widget, p);
                pila.back().proprieta << p;
            }
            Livello l;
            if (nome == QLatin1String("widget") || nome == QLatin1String("layout"))
                l.widget = x.attributes().value(QLatin1String("name")).toString();
            pila.push_back(l);
        } else if (x.isEndElement() && !pila.empty()) {
            pila.pop_back();
        }
    }
    if (x.hasError())
        trovate << percorso + QStringLiteral(": ") + x.errorString();
    return trovate;
}

TEST(ModuliUi, NessunaProprietaRipetutaSullaStessaCasella) {
    // A fixture of the fault as it was, so the reader is proven to see one.
    QTemporaryDir cartella;
    const QString prova = cartella.filePath(QStringLiteral("ripetuta.ui"));
    {
        QFile f(prova);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<ui><widget class=\"QWidget\" name=\"w\"><layout class=\"QVBoxLayout\" name=\"l\"><item>"
                "<widget class=\"QLineEdit\" name=\"Txtemail\"><property name=\"maxLength\"><number>100</number>"
                "</property><property name=\"maxLength\"><number>30</number></property></widget></item>"
                "</layout></widget></ui>");
    }
    const QStringList nellaProva = proprietaRipetute(prova);
    ASSERT_EQ(nellaProva.size(), 1);
    EXPECT_TRUE(nellaProva.at(0).endsWith(QStringLiteral("ripetuta.ui: Txtemail maxLength"))) << nellaProva.at(0).toStdString();
    int letti = 0;
    QStringList trovate;
    QDirIterator it(QStringLiteral(VELMO_SORGENTI), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        ++letti;
        trovate << proprietaRipetute(it.next());
    }
    EXPECT_GT(letti, 50);
    EXPECT_TRUE(trovate.isEmpty()) << trovate.join(QLatin1Char('\n')).toStdString();
}

} // namespace
