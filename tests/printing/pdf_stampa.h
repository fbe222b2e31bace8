/*
 * Turns a PDF file into pages of positioned texts and stroked lines that can be measured. leggi is
 * the entry point: it loads the file, oggetti cuts it into numbered objects and unpacks their
 * streams, and the page dictionaries lead by reference to the fonts and the content. tokens serves
 * both the content streams and the font tables; carattere builds from the latter the letters and
 * advances that leggi needs to place text. The content is then run operator by operator, with
 * matrices, font and path as local state that starts afresh on each page. Coordinates are flipped
 * on the way out, so Y grows downwards.
 */
#pragma once
// The PDF of a print read back as the paper has it: each text with its place and the type it is
// drawn in, each rule, in points from the sheet's top-left corner. A small reader of what the
// program's PDF writer puts in a file (objects, streams packed or not, fonts with their map back
// to the letters, the content's matrices, texts and lines): enough to measure the program's own
// prints, no more.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace velmo::printing::pdf {

// One Testo covers everything shown between BT and ET, even when the text moves or changes font in
// between: position and type come from the first letter, the end from the last.
struct Testo {
    QString testo;
    double x = 0, y = 0; // the first letter's origin on the baseline
    double fine = 0;     // X where the last letter ends
    double corpo = 0;    // the type as drawn, points
};

// The ends keep the order of drawing, so x1 may exceed x2: the third side of a rectangle runs from
// right to left.
struct Linea {
    double x1, y1, x2, y2;
};

// Texts and lines stand in the order in which the content draws them, which need not be the order
// of reading.
struct Pagina {
    double larghezza = 0, altezza = 0;
    std::vector<Testo> testi;
    std::vector<Linea> linee;
};

namespace dettaglio {

// A content stream or a dictionary as tokens: numbers, names, strings, operators.
struct Token {
    // A name is kept without its slash, a string with its escapes resolved, a hexadecimal string
    // as the bytes it spells. Brackets carry no text, and n has a meaning for Numero alone.
    enum Tipo { Numero, Nome, Stringa, Esa, Operatore, ApreLista, ChiudeLista, ApreDiz, ChiudeDiz } tipo;
    QByteArray t;
    double n = 0;
};

inline bool spazio(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
// Words and names end at a delimiter as well as at a blank, so "/F1[" gives the name F1 and then
// an opening bracket.
inline bool delimita(char c) { return spazio(c) || QByteArray("()<>[]{}/%").contains(c); }

inline std::vector<Token> tokens(const QByteArray& s) {
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const char c = s[i];
        if (spazio(c)) { ++i; continue; }
        if (c == '%') { while (i < n && s[i] != '\n' && s[i] != '\r') ++i; continue; }
        if (c == '/') {
            int j = i + 1;
            while (j < n && !delimita(s[j])) ++j;
            out.push_back({Token::Nome, s.mid(i + 1, j - i - 1)});
            i = j;
        } else if (c == '(') {
            QByteArray v;
            // Parentheses may nest inside a string without a backslash. The depth starts at 1 for
            // the one already read, and the string ends when it falls to 0, so "(a(b)c)" gives
            // a(b)c.
            int livello = 1, j = i + 1;
            for (; j < n && livello > 0; ++j) {
                char d = s[j];
                if (d == '\\' && j + 1 < n) {
                    const char e = s[++j];
                    if (e >= '0' && e <= '7') {
                        // An octal escape takes up to three digits: \101 goes 1, 8, 65 and yields
                        // the letter A.
                        int k = 0, o = 0;
                        while (k < 3 && j < n && s[j] >= '0' && s[j] <= '7') o = o * 8 + (s[j++] - '0'), ++k;
                        // The digit loop stops one past the last digit and the for adds one more,
                        // so without this step the character after the escape would be lost.
                        --j;
                        v += char(o);
                    } else
                        v += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                    continue;
                }
                if (d == '(') ++livello;
                if (d == ')' && --livello == 0) break;
                v += d;
            }
            out.push_back({Token::Stringa, v});
            i = j + 1;
        } else if (c == '<' && i + 1 < n && s[i + 1] == '<') {
            // The double bracket has to be tested before the single one, or a dictionary would be
            // taken for a hexadecimal string.
            out.push_back({Token::ApreDiz, {}});
            i += 2;
        } else if (c == '>' && i + 1 < n && s[i + 1] == '>') {
            out.push_back({Token::ChiudeDiz, {}});
            i += 2;
        } else if (c == '<') {
            const int j = int(s.indexOf('>', i));
            QByteArray h;
            // Blanks may break up the digits of a hexadecimal string and are dropped before
            // decoding: "<00 41>" gives the two bytes 00 and 41.
            for (char d : s.mid(i + 1, j - i - 1))
                if (!spazio(d)) h += d;
            out.push_back({Token::Esa, QByteArray::fromHex(h)});
            i = j + 1;
        } else if (c == '[' || c == ']') {
            out.push_back({c == '[' ? Token::ApreLista : Token::ChiudeLista, {}});
            ++i;
        } else {
            int j = i;
            while (j < n && !delimita(s[j])) ++j;
            // A delimiter that no branch above takes, such as a brace or a stray closing
            // parenthesis, makes an empty word. Stepping over it keeps the loop moving.
            if (j == i) { ++i; continue; }
            const QByteArray w = s.mid(i, j - i);
            bool ok = false;
            const double v = w.toDouble(&ok);
            if (ok) out.push_back({Token::Numero, w, v});
            else out.push_back({Token::Operatore, w});
            i = j;
        }
    }
    return out;
}

// The file's objects by number: the text between "obj" and "endobj", the stream apart.
struct Oggetto {
    QByteArray diz;    // the dictionary (or the whole object without a stream)
    QByteArray flusso; // the stream, unpacked
};

// A packed stream (zlib): Qt's reader wants the unpacked size first, and grows its buffer
// from any guess.
inline QByteArray scompatta(const QByteArray& dati) {
    // The guess goes in front as four bytes, highest first, which is the header qUncompress
    // expects: 100 packed bytes give 400, written 0, 0, 1, 144.
    const quint32 stima = quint32(dati.size()) * 4;
    QByteArray conTesta(4, '\0');
    conTesta[0] = char(stima >> 24);
    conTesta[1] = char(stima >> 16);
    conTesta[2] = char(stima >> 8);
    conTesta[3] = char(stima);
    return qUncompress(conTesta + dati);
}

// Finds a reference such as "/ToUnicode 12 0 R" and returns 12. The result is -1 when the key is
// absent or its value is written in place, and callers use that to tell the two forms apart.
inline int riferimento(const QByteArray& diz, const char* chiave) {
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(chiave)));
    const auto m = re.match(QString::fromLatin1(diz));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QHash<int, Oggetto> oggetti(const QByteArray& file) {
    // Two passes are needed: a stream's length may sit in an object further on in the file, so the
    // raw text of them all is gathered before any stream is cut. When a number occurs twice, the
    // later object replaces the earlier.
    QHash<int, QByteArray> grezzi;
    static const QRegularExpression apre(QStringLiteral("(?:^|[\\r\\n])(\\d+) 0 obj"));
    // Latin-1 gives one character per byte, so the positions found by the expression can be used
    // directly as offsets in the binary data.
    const QString testo = QString::fromLatin1(file);
    auto it = apre.globalMatch(testo);
    while (it.hasNext()) {
        const auto m = it.next();
        const int inizio = int(m.capturedEnd());
        const int fine = int(file.indexOf("endobj", inizio));
        grezzi.insert(m.captured(1).toInt(), file.mid(inizio, fine - inizio));
    }
    QHash<int, Oggetto> out;
    for (auto g = grezzi.cbegin(); g != grezzi.cend(); ++g) {
        const QByteArray& o = g.value();
        Oggetto ob;
        const int s = int(o.indexOf("stream"));
        if (s < 0 || o.indexOf("endstream") < 0) {
            ob.diz = o;
            out.insert(g.key(), ob);
            continue;
        }
        ob.diz = o.left(s);
        // Skips the word "stream" and the line end after it, CR LF or LF alone; a byte left over
        // here would shift the packed data and spoil the unpacking.
        int d = s + 6;
        if (d < o.size() && o[d] == '\r') ++d;
        if (d < o.size() && o[d] == '\n') ++d;
        // The length, written in the dictionary or in an object of its own.
        qsizetype lunghezza = -1;
        static const QRegularExpression len(QStringLiteral("/Length\\s+(\\d+)(\\s+0\\s+R)?"));
        const auto m = len.match(QString::fromLatin1(ob.diz));
        if (m.hasMatch()) {
            lunghezza = m.captured(1).toLongLong();
            // With "/Length 8 0 R" the first capture is an object number, not a length: object 8
            // holds the figure as plain text.
            if (!m.captured(2).isEmpty()) lunghezza = grezzi.value(int(lunghezza)).trimmed().toLongLong();
        }
        // Without a usable length, the data runs up to the closing keyword.
        if (lunghezza < 0) lunghezza = o.indexOf("endstream", d) - d;
        ob.flusso = o.mid(d, lunghezza);
        if (ob.diz.contains("/FlateDecode")) ob.flusso = scompatta(ob.flusso);
        out.insert(g.key(), ob);
    }
    return out;
}

// A font: its codes back to letters (ToUnicode) and each code's advance in thousandths.
struct Carattere {
    QHash<quint32, QString> lettere;
    QHash<quint32, double> larghezze;
    double predefinita = 1000;
    bool dueByte = true;
    // A code missing from the table takes the default advance, 1000 unless the font gives its own
    // DW.
    double larghezza(quint32 c) const { return larghezze.value(c, predefinita); }
};

inline Carattere carattere(const QHash<int, Oggetto>& ogg, int numero) {
    Carattere f;
    const QByteArray diz = ogg.value(numero).diz;
    f.dueByte = diz.contains("/Type0");
    // The map back to letters: single codes and ranges, a range's letters counted on or listed.
    const int mappa = riferimento(diz, "ToUnicode");
    if (mappa >= 0) {
        const std::vector<Token> t = tokens(ogg.value(mappa).flusso);
        // Reads the bytes highest first, so 01 2C becomes 300, the same way mostra composes a
        // two-byte code; the two must agree for the lookup to succeed.
        auto codice = [](const QByteArray& b) {
            quint32 v = 0;
            for (char c : b) v = (v << 8) | quint8(c);
            return v;
        };
        // The letters are UTF-16, highest byte first. One code may give several: 0066 0069 yields
        // "fi".
        auto lettere = [](const QByteArray& b) {
            QString s;
            for (int i = 0; i + 1 < b.size(); i += 2) s += QChar(ushort((quint8(b[i]) << 8) | quint8(b[i + 1])));
            return s;
        };
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].tipo != Token::Operatore) continue;
            if (t[i].t == "beginbfchar") {
                // Pairs of code and letters follow the operator; the first token that is not
                // hexadecimal, normally endbfchar, closes the run.
                for (size_t j = i + 1; j + 1 < t.size() && t[j].tipo == Token::Esa; j += 2)
                    f.lettere.insert(codice(t[j].t), lettere(t[j + 1].t));
            } else if (t[i].t == "beginbfrange") {
                size_t j = i + 1;
                while (j + 2 < t.size() && t[j].tipo == Token::Esa) {
                    const quint32 da = codice(t[j].t), a = codice(t[j + 1].t);
                    if (t[j + 2].tipo == Token::ApreLista) {
                        size_t k = j + 3;
                        for (quint32 c = da; k < t.size() && t[k].tipo == Token::Esa; ++k, ++c) f.lettere.insert(c, lettere(t[k].t));
                        j = k + 1;
                    } else {
                        const QString base = lettere(t[j + 2].t);
                        // Only the last letter is counted on, any before it stay fixed: the range
                        // 41 to 43 from "a" gives a, b, c. The test for an empty base comes before
                        // back(), which needs at least one letter.
                        for (quint32 c = da; c <= a && !base.isEmpty(); ++c)
                            f.lettere.insert(c, base.left(base.size() - 1) + QChar(base.back().unicode() + (c - da)));
                        j += 3;
                    }
                }
            }
        }
    }
    // The advances: the descendant font's DW and W of a composite font, Widths of a simple one.
    QByteArray larghe = diz;
    static const QRegularExpression discendente(QStringLiteral("/DescendantFonts\\s*\\[\\s*(\\d+)\\s+0\\s+R"));
    if (const auto m = discendente.match(QString::fromLatin1(diz)); m.hasMatch()) larghe = ogg.value(m.captured(1).toInt()).diz;
    static const QRegularExpression dw(QStringLiteral("/DW\\s+([\\d.]+)"));
    if (const auto m = dw.match(QString::fromLatin1(larghe)); m.hasMatch()) f.predefinita = m.captured(1).toDouble();
    // The blank after W keeps the search from stopping at "/Widths".
    const int w = int(larghe.indexOf("/W "));
    if (w >= 0) {
        const std::vector<Token> t = tokens(larghe.mid(w + 3));
        size_t i = 1; // after the opening bracket
        // Two forms may alternate: a start with a list of advances, or a first code, a last code
        // and one advance for all. "[3 [250 333] 10 12 500]" gives 250 to code 3, 333 to code 4
        // and 500 to codes 10 to 12.
        while (i < t.size() && t[i].tipo == Token::Numero) {
            const quint32 da = quint32(t[i].n);
            if (i + 1 < t.size() && t[i + 1].tipo == Token::ApreLista) {
                size_t k = i + 2;
                for (quint32 c = da; k < t.size() && t[k].tipo == Token::Numero; ++k, ++c) f.larghezze.insert(c, t[k].n);
                i = k + 1;
            } else if (i + 2 < t.size()) {
                for (quint32 c = da; c <= quint32(t[i + 1].n); ++c) f.larghezze.insert(c, t[i + 2].n);
                i += 3;
            } else
                break;
        }
    }
    return f;
}

// A matrix [a b c d e f] as the format writes them: a point (x, y) goes to
// (a x + c y + e, b x + d y + f).
using Matrice = std::array<double, 6>;
// The order matters: a shift of 5 followed by a doubling moves the origin to 10, the doubling
// followed by the shift moves it to 5.
inline Matrice per(const Matrice& m, const Matrice& n) { // m then n
    return {m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
            m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
            m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
}
inline constexpr Matrice kIdentita{1, 0, 0, 1, 0, 0};

} // namespace dettaglio

// The pages of a PDF file, in order. Empty when the file cannot be read.
inline std::vector<Pagina> leggi(const QString& percorso) {
    using namespace dettaglio;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QHash<int, Oggetto> ogg = oggetti(f.readAll());
    // The pages in the order of their tree's list.
    std::vector<int> pagine;
    for (auto it = ogg.cbegin(); it != ogg.cend(); ++it) {
        // The test is on the exact spelling, with one blank between the two names.
        if (!it.value().diz.contains("/Type /Pages")) continue;
        const QByteArray& d = it.value().diz;
        const int k = int(d.indexOf("/Kids"));
        static const QRegularExpression figlio(QStringLiteral("(\\d+)\\s+0\\s+R"));
        auto m = figlio.globalMatch(QString::fromLatin1(d.mid(k, d.indexOf(']', k) - k)));
        while (m.hasNext()) pagine.push_back(m.next().captured(1).toInt());
    }
    std::vector<Pagina> out;
    for (int numero : pagine) {
        const QByteArray diz = ogg.value(numero).diz;
        Pagina p;
        static const QRegularExpression media(QStringLiteral("/MediaBox\\s*\\[\\s*([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)"));
        if (const auto m = media.match(QString::fromLatin1(diz)); m.hasMatch()) {
            p.larghezza = m.captured(3).toDouble() - m.captured(1).toDouble();
            p.altezza = m.captured(4).toDouble() - m.captured(2).toDouble();
        }
        // The fonts of its resources by name.
        QHash<QByteArray, Carattere> font;
        const int risorse = riferimento(diz, "Resources");
        // Resources may be a separate object or written inside the page's own dictionary; in the
        // second case riferimento gives -1 and the page itself is searched.
        const QByteArray r = risorse >= 0 ? ogg.value(risorse).diz : diz;
        if (const int k = int(r.indexOf("/Font")); k >= 0) {
            static const QRegularExpression voce(QStringLiteral("/(\\w+)\\s+(\\d+)\\s+0\\s+R"));
            const int fine = int(r.indexOf(">>", k));
            auto m = voce.globalMatch(QString::fromLatin1(r.mid(k + 5, fine - k - 5)));
            while (m.hasNext()) {
                const auto v = m.next();
                font.insert(v.captured(1).toLatin1(), carattere(ogg, v.captured(2).toInt()));
            }
        }
        // The content, drawn: the graphic state's matrix, the text's, the path being built.
        const std::vector<Token> t = tokens(ogg.value(riferimento(diz, "Contents")).flusso);
        std::vector<Matrice> pila;
        Matrice ctm = kIdentita, tm = kIdentita, tlm = kIdentita;
        const Carattere* fc = nullptr;
        // These lie outside the text object because the format carries font, size and spacings
        // over from one BT to the next; BT resets just the two matrices.
        double corpo = 0, spaziatura = 0, parole = 0, scala = 1, interlinea = 0;
        std::optional<Testo> testo;
        std::vector<Linea> percorso;
        double px = 0, py = 0, ix = 0, iy = 0;
        std::vector<const Token*> arg;
        // The format measures Y upwards from the bottom, the result downwards from the top: on a
        // sheet 842 points high, a Y of 800 becomes 42.
        auto punto = [&](double x, double y) {
            return std::pair<double, double>{ctm[0] * x + ctm[2] * y + ctm[4], p.altezza - (ctm[1] * x + ctm[3] * y + ctm[5])};
        };
        // Points go through the matrix in force when the segment is added, so a later cm leaves
        // the path already built where it is.
        auto segmento = [&](double x1, double y1, double x2, double y2) {
            const auto [a, b] = punto(x1, y1);
            const auto [c, d] = punto(x2, y2);
            percorso.push_back({a, b, c, d});
        };
        auto mostra = [&](const QByteArray& s) {
            if (!fc || !testo) return;
            const int passo = fc->dueByte ? 2 : 1;
            for (int i = 0; i + passo - 1 < s.size(); i += passo) {
                const quint32 c = passo == 2 ? (quint32(quint8(s[i])) << 8) | quint8(s[i + 1]) : quint8(s[i]);
                const Matrice trm = per(per({corpo * scala, 0, 0, corpo, 0, 0}, tm), ctm);
                const double x = trm[4], y = p.altezza - trm[5];
                // The determinant gives the size even when the text is rotated. Dividing by the
                // horizontal scale takes that stretch out again: size 10 at scale 0.5 gives 5 × 10
                // / 0.5 = 100, whose root is 10.
                const double dimensione = std::sqrt(std::fabs(trm[0] * trm[3] - trm[1] * trm[2]) / std::max(scala, 1e-9));
                if (testo->testo.isEmpty()) {
                    testo->x = x;
                    testo->y = y;
                    testo->corpo = dimensione;
                }
                // A code without a letter in the map shows as "?", so the text keeps its length
                // and the gap can be seen.
                const QString l = fc->lettere.value(c, QStringLiteral("?"));
                testo->testo += l == QLatin1String("\t") ? QStringLiteral(" ") : l;
                // With an advance of 500 thousandths, size 10 and no spacing, the pen moves 5
                // units. Word spacing is added for code 32 of single-byte fonts alone, as the
                // format prescribes.
                const double avanzo = (fc->larghezza(c) / 1000.0 * corpo + spaziatura + (c == 32 && passo == 1 ? parole : 0)) * scala;
                tm = per({1, 0, 0, 1, avanzo, 0}, tm);
                const Matrice dopo = per(per({corpo * scala, 0, 0, corpo, 0, 0}, tm), ctm);
                testo->fine = dopo[4];
            }
        };
        // Operands come before their operator, so they pile up in arg until one arrives. They are
        // read from the end, and n gives 0 for one that is not a number.
        for (const Token& k : t) {
            if (k.tipo != Token::Operatore) {
                arg.push_back(&k);
                continue;
            }
            const QByteArray& op = k.t;
            auto n = [&](size_t i) { return i < arg.size() && arg[i]->tipo == Token::Numero ? arg[i]->n : 0.0; };
            const size_t na = arg.size();
            if (op == "q") pila.push_back(ctm);
            else if (op == "Q") { if (!pila.empty()) { ctm = pila.back(); pila.pop_back(); } }
            else if (op == "cm" && na >= 6) ctm = per({n(na - 6), n(na - 5), n(na - 4), n(na - 3), n(na - 2), n(na - 1)}, ctm);
            else if (op == "BT") { tm = tlm = kIdentita; testo = Testo{}; }
            else if (op == "ET") {
                if (testo && !testo->testo.trimmed().isEmpty()) p.testi.push_back(*testo);
                testo.reset();
            } else if (op == "Tf" && na >= 2) {
                // An unknown font name leaves no font, and mostra then adds nothing until a valid
                // one is set. The pointer stays good because the table is no longer changed once
                // the content is being run.
                fc = arg[na - 2]->tipo == Token::Nome && font.contains(arg[na - 2]->t) ? &font[arg[na - 2]->t] : nullptr;
                corpo = n(na - 1);
            } else if (op == "Tc" && na >= 1) spaziatura = n(na - 1);
            else if (op == "Tw" && na >= 1) parole = n(na - 1);
            else if (op == "Tz" && na >= 1) scala = n(na - 1) / 100.0;
            else if (op == "TL" && na >= 1) interlinea = n(na - 1);
            else if (op == "Tm" && na >= 6) tm = tlm = {n(na - 6), n(na - 5), n(na - 4), n(na - 3), n(na - 2), n(na - 1)};
            else if ((op == "Td" || op == "TD") && na >= 2) {
                // TD also sets the line spacing, with the sign turned: "0 -12 TD" stores 12, and
                // each T* after it goes down by 12.
                if (op == "TD") interlinea = -n(na - 1);
                tm = tlm = per({1, 0, 0, 1, n(na - 2), n(na - 1)}, tlm);
            } else if (op == "T*") tm = tlm = per({1, 0, 0, 1, 0, -interlinea}, tlm);
            else if (op == "Tj" && na >= 1) mostra(arg[na - 1]->t);
            else if (op == "'" && na >= 1) { tm = tlm = per({1, 0, 0, 1, 0, -interlinea}, tlm); mostra(arg[na - 1]->t); }
            else if (op == "TJ") {
                for (const Token* a : arg) {
                    // A number in the list pulls the next letter back, in thousandths of the size:
                    // -120 at size 10 moves it 1.2 forward, 120 as much back.
                    if (a->tipo == Token::Numero) tm = per({1, 0, 0, 1, -a->n / 1000.0 * corpo * scala, 0}, tm);
                    else if (a->tipo == Token::Esa || a->tipo == Token::Stringa) mostra(a->t);
                }
            } else if (op == "m" && na >= 2) { px = ix = n(na - 2); py = iy = n(na - 1); }
            else if (op == "l" && na >= 2) { segmento(px, py, n(na - 2), n(na - 1)); px = n(na - 2); py = n(na - 1); }
            else if (op == "h") segmento(px, py, ix, iy);
            else if (op == "re" && na >= 4) {
                const double x = n(na - 4), y = n(na - 3), w = n(na - 2), h = n(na - 1);
                segmento(x, y, x + w, y);
                segmento(x + w, y, x + w, y + h);
                segmento(x + w, y + h, x, y + h);
                segmento(x, y + h, x, y);
            } else if (op == "S" || op == "s" || op == "B" || op == "b" || op == "B*" || op == "b*") {
                // Segments become lines of the page only when the path is stroked; one that is
                // filled or used for clipping is dropped.
                p.linee.insert(p.linee.end(), percorso.begin(), percorso.end());
                percorso.clear();
            } else if (op == "n" || op == "f" || op == "F" || op == "f*" || op == "W" || op == "W*")
                percorso.clear();
            arg.clear();
        }
        out.push_back(p);
    }
    return out;
}

} // namespace velmo::printing::pdf
