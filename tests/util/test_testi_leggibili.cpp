// The program's texts are written in UTF-8: a word with an accent that reaches a Latin-1
// conversion (QLatin1String, fromLatin1, or a helper of the file built on them) reaches the
// screen or the paper garbled ("contabilitÃ "). The sources are read for such a conversion of
// every text literal that holds a letter beyond ASCII; what reaches a box, a window or a print
// by other ways is judged where it shows (the scripted dialogs, the gallery, the print check).
#include "support/testi_leggibili.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A source with its comments and the inside of its character literals blanked, and its string
// literals (adjacent ones joined) with where each begins.
struct Sorgente {
    QString mascherato;
    struct Letterale {
        qsizetype inizio;
        QString testo;
        bool stretto; // a narrow literal ("..." or u8"..."), which a conversion reads as bytes
    };
    std::vector<Letterale> letterali;
};

Sorgente leggi(const QString& src) {
    Sorgente out;
    QString m = src;
    const qsizetype n = src.size();
    auto bianca = [&](qsizetype da, qsizetype a) {
        for (qsizetype k = da; k < a && k < n; ++k)
            if (m[k] != QLatin1Char('\n'))
                m[k] = QLatin1Char(' ');
    };
    qsizetype fineUltimo = -1;
    for (qsizetype i = 0; i < n;) {
        const QChar c = src[i];
        if (src.mid(i, 2) == QLatin1String("//")) {
            const qsizetype j = src.indexOf(QLatin1Char('\n'), i);
            bianca(i, j < 0 ? n : j);
            i = j < 0 ? n : j;
        } else if (src.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype j = src.indexOf(QLatin1String("*/"), i + 2);
            bianca(i, j < 0 ? n : j + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == QLatin1Char('\'') && !(i > 0 && src[i - 1].isLetterOrNumber())) {
            qsizetype j = i + 1;
            while (j < n && src[j] != QLatin1Char('\''))
                j += src[j] == QLatin1Char('\\') ? 2 : 1;
            bianca(i + 1, j);
            i = j + 1;
        } else if (c == QLatin1Char('"')) {
            // The prefix before the quotes: R for raw, u, U and L for wide literals.
            qsizetype p = i;
            while (p > 0 && (src[p - 1].isLetterOrNumber() || src[p - 1] == QLatin1Char('_')))
                --p;
            const QString prefisso = src.mid(p, i - p);
            static const QSet<QString> noti{S(""), S("u8"), S("u"), S("U"), S("L"), S("R"), S("u8R"), S("uR"), S("UR"), S("LR")};
            const QString pre = noti.contains(prefisso) ? prefisso : QString();
            const bool stretto = pre.isEmpty() || pre.startsWith(S("u8")) || pre == QLatin1String("R");
            QString testo;
            qsizetype fine;
            if (pre.endsWith(QLatin1Char('R'))) {
                const qsizetype aperta = src.indexOf(QLatin1Char('('), i);
                const QString chiusura = QLatin1Char(')') + src.mid(i + 1, aperta - i - 1) + QLatin1Char('"');
                const qsizetype j = src.indexOf(chiusura, aperta);
                testo = src.mid(aperta + 1, j - aperta - 1);
                fine = j + chiusura.size();
            } else {
                qsizetype j = i + 1;
                while (j < n && src[j] != QLatin1Char('"'))
                    j += src[j] == QLatin1Char('\\') ? 2 : 1;
                testo = src.mid(i + 1, j - i - 1);
                fine = j + 1;
            }
            bianca(i + 1, fine - 1);
            const qsizetype inizio = i - pre.size();
            if (fineUltimo >= 0 && !out.letterali.empty() && src.mid(fineUltimo, inizio - fineUltimo).trimmed().isEmpty())
                out.letterali.back().testo += testo;
            else
                out.letterali.push_back({inizio, testo, stretto});
            fineUltimo = fine;
            i = fine;
        } else {
            ++i;
        }
    }
    out.mascherato = m;
    return out;
}

// The call a literal is an argument of, and which argument: ("", -1) outside any call.
std::pair<QString, int> chiamata(const QString& m, qsizetype da) {
    int profondita = 0, argomento = 0;
    for (qsizetype i = da - 1; i >= 0; --i) {
        const QChar c = m[i];
        if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            ++profondita;
        else if ((c == QLatin1Char('(') || c == QLatin1Char('[')) && profondita > 0)
            --profondita;
        else if (profondita == 0 && c == QLatin1Char(','))
            ++argomento;
        else if (profondita == 0 && c == QLatin1Char('(')) {
            qsizetype f = i;
            while (f > 0 && m[f - 1].isSpace())
                --f;
            qsizetype s = f;
            while (s > 0 && (m[s - 1].isLetterOrNumber() || m[s - 1] == QLatin1Char('_') || m[s - 1] == QLatin1Char(':')))
                --s;
            return {m.mid(s, f - s), argomento};
        } else if (profondita == 0 && (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')))
            break;
    }
    return {QString(), -1};
}

// The file's own helpers that read a `const char*` argument as Latin-1: name -> argument.
QHash<QString, QSet<int>> aiutiLatin1(const QString& m) {
    QHash<QString, QSet<int>> out;
    static const QRegularExpression definizione(
        S(R"((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?(?:->\s*[\w:]+\s*)?\{)"));
    for (auto it = definizione.globalMatch(m); it.hasNext();) {
        const QRegularExpressionMatch d = it.next();
        const QStringList parametri = d.captured(2).split(QLatin1Char(','));
        // The body, to its closing brace.
        qsizetype j = d.capturedEnd(0), livello = 1;
        while (j < m.size() && livello > 0) {
            if (m[j] == QLatin1Char('{'))
                ++livello;
            else if (m[j] == QLatin1Char('}'))
                --livello;
            ++j;
        }
        const QString corpo = m.mid(d.capturedEnd(0), j - d.capturedEnd(0));
        for (int k = 0; k < parametri.size(); ++k) {
            static const QRegularExpression carattere(S(R"(^\s*const\s+char\s*\*\s*(\w+)\s*$)"));
            const QRegularExpressionMatch p = carattere.match(parametri[k]);
            if (!p.hasMatch())
                continue;
            const QRegularExpression latin1(
                S(R"(\b(?:QLatin1String|QLatin1StringView|fromLatin1)\s*\(\s*%1\s*[,)])").arg(p.captured(1)));
            if (corpo.contains(latin1))
                out[d.captured(1)].insert(k);
        }
    }
    return out;
}

// "file:line: text" for every literal with a letter beyond ASCII that reaches a Latin-1 conversion.
QStringList conversioniLatin1(const QString& nome, const QString& testo, const QHash<QString, QSet<int>>& daInclusi = {}) {
    static const QSet<QString> dirette{S("QLatin1String"), S("QLatin1StringView"), S("QString::fromLatin1"),
                                       S("fromLatin1"), S("QLatin1Char"), S("QLatin1Literal")};
    const Sorgente s = leggi(testo);
    QHash<QString, QSet<int>> aiuti = daInclusi;
    for (auto [k, v] : aiutiLatin1(s.mascherato).asKeyValueRange())
        aiuti[k].unite(v);
    QStringList out;
    for (const Sorgente::Letterale& l : s.letterali) {
        if (!l.stretto || std::all_of(l.testo.begin(), l.testo.end(), [](QChar c) { return c.unicode() < 0x80; }))
            continue;
        const auto [funzione, argomento] = chiamata(s.mascherato, l.inizio);
        const QString semplice = funzione.section(S("::"), -1);
        if (dirette.contains(funzione) || (aiuti.contains(semplice) && aiuti[semplice].contains(argomento)))
            out << S("%1:%2: %3(\"%4\")").arg(nome).arg(testo.left(l.inizio).count(QLatin1Char('\n')) + 1).arg(funzione, l.testo);
    }
    return out;
}

QString contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The reading itself: a helper built on fromLatin1 or QLatin1String, direct conversions and a
// literal of another argument; wide literals, UTF-8 conversions and ASCII texts pass.
TEST(TestiLeggibili, LaLetturaVedeOgniConversioneLatin1) {
    const QString src = S(
        "QString s(const char* t) { return QString::fromLatin1(t); }\n"
        "bool uguale(const QString& a, const char* b) { return a.compare(QLatin1String(b)) == 0; }\n"
        "auto u = [](const char* t) { return QString::fromUtf8(t); };\n"
        "void f() {\n"
        "    MsgBox(s(\"Prenotazioni riallineate in contabilità \"\n"
        "             \"e sbloccate\"));\n"
        "    if (uguale(x, \"sì\")) {}\n"
        "    if (uguale(\"già\", \"si\")) {}\n"
        "    const QString a = QLatin1String(\"Q.tà\");\n"
        "    MsgBox(u(\"Attenzione: già fatturata\"), QStringLiteral(\"Città\"), s(\"Codice\"));\n"
        "    // s(\"commento già\")\n"
        "    t = QString::fromLatin1(\"Quantità\"); w = u\"più\";\n"
        "}\n");
    EXPECT_EQ(conversioniLatin1(S("prova.cpp"), src),
              (QStringList{S("prova.cpp:5: s(\"Prenotazioni riallineate in contabilità e sbloccate\")"),
                           S("prova.cpp:7: uguale(\"sì\")"), S("prova.cpp:9: QLatin1String(\"Q.tà\")"),
                           S("prova.cpp:12: QString::fromLatin1(\"Quantità\")")}));
    // What a person would read of it.
    EXPECT_EQ(velmo::testing::letturaLatin1(QString::fromLatin1("contabilità e già")),
              (QStringList{QString::fromLatin1("\xC3\xA0"), QString::fromLatin1("\xC3\xA0")}));
    EXPECT_TRUE(velmo::testing::letturaLatin1(S("Q.tà, perché» e 12 €")).isEmpty());
    EXPECT_EQ(velmo::testing::letturaLatin1(QString::fromLatin1("12 \xE2\x82\xAC")).size(), 1);
}

// No literal of the program with an accented letter reaches the screen or the paper through a
// Latin-1 conversion, its file's helpers and those of the headers it includes counted.
TEST(TestiLeggibili, NessunTestoDelProgrammaPassaPerUnaConversioneLatin1) {
    const QDir src(S(VELMO_SRC_DIR));
    ASSERT_TRUE(src.exists());
    QStringList errori;
    int letti = 0;
    QDirIterator it(src.path(), {S("*.h"), S("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        const QString testo = contenuto(percorso);
        ++letti;
        QHash<QString, QSet<int>> inclusi;
        static const QRegularExpression include(S(R"x(^\s*#\s*include\s*"([^"]+)")x"), QRegularExpression::MultilineOption);
        for (auto m = include.globalMatch(testo); m.hasNext();) {
            const QString nome = m.next().captured(1);
            for (const QString& dove : {QFileInfo(percorso).dir().filePath(nome), src.filePath(nome)})
                if (QFileInfo::exists(dove)) {
                    for (auto [k, v] : aiutiLatin1(leggi(contenuto(dove)).mascherato).asKeyValueRange())
                        inclusi[k].unite(v);
                    break;
                }
        }
        errori << conversioniLatin1(src.relativeFilePath(percorso), testo, inclusi);
    }
    EXPECT_GT(letti, 500);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
}
