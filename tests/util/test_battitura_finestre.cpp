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

// A hand-written figure filter: the keys of a decimal separator handled by the window, a
// separator inserted or compared by hand, a validator of the window's own.
const QRegularExpression& aMano() {
    static const QRegularExpression re(QStringLiteral(
        R"(CONTROLLAtastonumerico\s*\(|virgolaDecimale|TastoCampo::virgola|T::virgola\(|)"
        R"(Qt::Key_(Period|Comma|Decimal)\b|)"
        R"(\binsert\s*\(\s*(QStringLiteral|QLatin1String|QLatin1Char|QChar|QString|u)?\s*\(?\s*u?["'][.,]["']|)"
        R"(text\(\)\s*[!=]=\s*(QStringLiteral|QLatin1String|QLatin1Char|QChar|QString|u)?\s*\(?\s*u?["'][.,]["']|)"
        R"(setValidator\s*\(|Q(Int|Double|RegularExpression)Validator\b)"));
    return re;
}

bool aManoInRiga(const QString& testo) {
    return aMano().match(testo).hasMatch() && !testo.trimmed().startsWith(QLatin1String("//"));
}

TEST(BattituraFinestre, LaRicercaTrovaOgniModoDiBattereLeCifreDaSe) {
    const QStringList battute = {
        QStringLiteral("    if (e->key() == Qt::Key_Period) {"),
        QStringLiteral("    case Qt::Key_Comma:"),
        QStringLiteral("    if (k == Qt::Key_Decimal)"),
        QStringLiteral("        txtPrezzo->insert(QStringLiteral(\".\"));"),
        QStringLiteral("        c->insert(QLatin1String(\",\"));"),
        QStringLiteral("        c->insert(QChar(','));"),
        QStringLiteral("        c->insert(u\",\"_s);"),
        QStringLiteral("    if (e->text() == QStringLiteral(\".\"))"),
        QStringLiteral("    if (ev->text() != QLatin1String(\".\"))"),
        QStringLiteral("    txtQta->setValidator(new QDoubleValidator(this));"),
        QStringLiteral("    virgolaDecimale(txtQta, e);"),
    };
    for (const QString& b : battute)
        EXPECT_TRUE(aManoInRiga(b)) << b.toStdString();
    const QStringList lecite = {
        QStringLiteral("    QDir(p).mkpath(QStringLiteral(\".\"));"),
        QStringLiteral("    const QStringList parti = t.split(QLatin1Char('.'));"),
        QStringLiteral("    elenco.insert(n, QStringLiteral(\"riga\"));"),
        QStringLiteral("    // e->key() == Qt::Key_Period is the typing piece's"),
        QStringLiteral("    if (c.isDigit()) return false;"),
    };
    for (const QString& l : lecite)
        EXPECT_FALSE(aManoInRiga(l)) << l.toStdString();
}

TEST(BattituraFinestre, NessunaFinestraFiltraOBatteLeCifreDaSe) {
    const QString radice = QStringLiteral(VELMO_SRC_DIR);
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
            if (aManoInRiga(testo))
                trovati << QStringLiteral("%1:%2: %3").arg(relativo).arg(riga).arg(testo.trimmed());
        }
    }
    EXPECT_GT(letti, 100);
    EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QLatin1Char('\n')).toStdString();
}

} // namespace
