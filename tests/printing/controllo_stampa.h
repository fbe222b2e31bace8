#pragma once
// The print check: reads the recorded pages of a layout and names what a reader could not read.
// A text smaller than a customer reads (print::kCorpoLeggibile), a word broken across two lines,
// two texts whose letters cover each other or touch (two texts of one line keep at least half a
// blank's width between them), a text crossed by a frame or a rule, a text beyond the page's
// edge, a page after the first holding nothing but what every page repeats, a page number
// that is not the page's, and a document's totals, collected amount or signature on a page
// that is not its last; a text wider than the frame it stands beside; a word garbled by UTF-8
// read as Latin-1; and, read back from
// the PDF the pages make (pdf_stampa.h), a text drawn on the paper in another type than its page
// gives it, below the legible floor, or beyond the sheet.
//
// A text's box is measured with the metrics the drawing uses (print::toQFont): from the left of
// its first letter to the right of its last (outer blanks take no room on paper), and from the
// top of its capitals to its baseline, where a crossing rule or a neighbouring line is seen.
// Descenders and accents are left out: lines 250 twips apart at 12 points touch there by design.
#include "platform/printer.h"
#include "pdf_stampa.h"
#include "support/testi_leggibili.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo::printing::controllo {

// Less than this much in common is a touch, not an overprint (twips).
constexpr double kTolleranza = 12.0;

struct Scatola {
    QString testo;
    QRectF r;
    double bianco = 0; // the width of a blank in the text's type
};

// The metrics of a font, made once.
inline const QFontMetricsF& metriche(const print::Font& f) {
    static QHash<QString, QFontMetricsF*> fatte;
    const QString k = QStringLiteral("%1|%2|%3|%4|%5").arg(f.name).arg(f.size).arg(f.bold).arg(f.italic).arg(f.underline);
    auto it = fatte.find(k);
    if (it == fatte.end()) it = fatte.insert(k, new QFontMetricsF(print::toQFont(f)));
    return **it;
}

// The box of a text's letters; empty for a text of blanks.
inline QRectF scatola(const print::Item& it) {
    const QString& t = it.text;
    int inizio = 0, fine = int(t.size());
    while (inizio < fine && t.at(inizio).isSpace()) ++inizio;
    while (fine > inizio && t.at(fine - 1).isSpace()) --fine;
    if (inizio == fine) return {};
    const QFontMetricsF& m = metriche(it.font());
    const double x0 = it.x + m.horizontalAdvance(t.left(inizio));
    const double x1 = it.x + m.horizontalAdvance(t.left(fine));
    const double alto = it.y + m.ascent() - m.capHeight();
    const double basso = it.y + m.ascent();
    return QRectF(QPointF(x0, alto), QPointF(x1, basso));
}

inline QString descrive(const QRectF& r) {
    return QStringLiteral("[%1,%2 - %3,%4]").arg(qRound(r.left())).arg(qRound(r.top())).arg(qRound(r.right())).arg(qRound(r.bottom()));
}

struct Segmento {
    double x1, y1, x2, y2;
};

// The frame lines of a page: the rules and the four sides of every box.
inline std::vector<Segmento> segmenti(const print::Page& p) {
    std::vector<Segmento> out;
    for (const print::Item& it : p.items) {
        if (it.kind == print::ItemKind::Line) {
            out.push_back({double(it.x), double(it.y), double(it.x2), double(it.y2)});
        } else if (it.kind == print::ItemKind::Box || it.kind == print::ItemKind::FilledBox) {
            const double l = std::min(it.x, it.x2), r = std::max(it.x, it.x2);
            const double t = std::min(it.y, it.y2), b = std::max(it.y, it.y2);
            out.push_back({l, t, r, t});
            out.push_back({l, b, r, b});
            out.push_back({l, t, l, b});
            out.push_back({r, t, r, b});
        }
    }
    return out;
}

inline double comune(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

// True when the segment passes through the letters of the box.
inline bool attraversa(const Segmento& s, const QRectF& r) {
    if (s.y1 == s.y2) {
        const double y = s.y1;
        return y > r.top() + kTolleranza && y < r.bottom() - kTolleranza &&
               comune(std::min(s.x1, s.x2), std::max(s.x1, s.x2), r.left(), r.right()) > kTolleranza;
    }
    // A rule at a text's first letter crosses it too: it reads as part of the letter.
    if (s.x1 == s.x2) {
        const double x = s.x1;
        return x > r.left() - kTolleranza && x < r.right() - kTolleranza &&
               comune(std::min(s.y1, s.y2), std::max(s.y1, s.y2), r.top(), r.bottom()) > kTolleranza;
    }
    return false; // no layout draws slanted lines through its texts
}

// A text carried on to the next line ends with "_" (the paper's mark): the break stands between
// words, never inside one ("ESSE_" over "NZIALE"). Its continuation is the nearest text below it,
// within two lines and starting near its X.
inline QStringList paroleSpezzate(const QString& dove, const print::Page& p) {
    QStringList out;
    auto lettera = [](QChar c) { return c.isLetterOrNumber(); };
    for (const print::Item& a : p.items) {
        if (a.kind != print::ItemKind::Text) continue;
        const QString t = a.text.trimmed();
        if (t.size() < 2 || !t.endsWith(QLatin1Char('_')) || !lettera(t.at(t.size() - 2))) continue;
        const double riga = metriche(a.font()).height();
        const print::Item* seguito = nullptr;
        for (const print::Item& b : p.items) {
            if (b.kind != print::ItemKind::Text || &b == &a || b.text.trimmed().isEmpty()) continue;
            if (b.y <= a.y || b.y - a.y > 2.5 * riga || std::abs(b.x - a.x) > 600) continue;
            if (!seguito || b.y < seguito->y || (b.y == seguito->y && std::abs(b.x - a.x) < std::abs(seguito->x - a.x)))
                seguito = &b;
        }
        if (seguito && lettera(seguito->text.trimmed().at(0)))
            out << dove + QStringLiteral("\"%1\" / \"%2\": una parola spezzata tra due righe").arg(a.text, seguito->text);
    }
    return out;
}

inline QStringList difettiPagina(const QString& layout, int n, const print::Page& p) {
    QStringList out;
    const QString dove = QStringLiteral("%1, pagina %2: ").arg(layout).arg(n);
    std::vector<Scatola> testi;
    for (const print::Item& it : p.items) {
        if (it.kind != print::ItemKind::Text) continue;
        const QRectF r = scatola(it);
        if (r.isNull()) continue;
        testi.push_back({it.text, r, metriche(it.font()).horizontalAdvance(QLatin1Char(' '))});
    }
    for (const Scatola& t : testi)
        if (t.r.left() < -kTolleranza || t.r.top() < -kTolleranza || t.r.right() > p.width + kTolleranza ||
            t.r.bottom() > p.height + kTolleranza)
            out << dove + QStringLiteral("\"%1\" %2 esce dalla pagina %3x%4").arg(t.testo, descrive(t.r)).arg(p.width).arg(p.height);
    // A page framed in boxes keeps the texts that stand beside its frame within the frame's width;
    // a text over or under the frame (the company line at the foot) answers to the sheet alone.
    double sinistra = p.width, destra = 0, alto = p.height, basso = 0;
    for (const print::Item& it : p.items)
        if (it.kind == print::ItemKind::Box || it.kind == print::ItemKind::FilledBox) {
            sinistra = std::min(sinistra, double(std::min(it.x, it.x2)));
            destra = std::max(destra, double(std::max(it.x, it.x2)));
            alto = std::min(alto, double(std::min(it.y, it.y2)));
            basso = std::max(basso, double(std::max(it.y, it.y2)));
        }
    if (destra > sinistra)
        for (const Scatola& t : testi)
            if (comune(t.r.top(), t.r.bottom(), alto, basso) > 0 &&
                (t.r.left() < sinistra - kTolleranza || t.r.right() > destra + kTolleranza))
                out << dove + QStringLiteral("\"%1\" %2 esce dalla cornice, larga da %3 a %4")
                                  .arg(t.testo, descrive(t.r))
                                  .arg(qRound(sinistra))
                                  .arg(qRound(destra));
    for (size_t i = 0; i < testi.size(); ++i)
        for (size_t j = i + 1; j < testi.size(); ++j) {
            const QRectF& a = testi[i].r;
            const QRectF& b = testi[j].r;
            if (comune(a.top(), a.bottom(), b.top(), b.bottom()) <= kTolleranza) continue;
            if (comune(a.left(), a.right(), b.left(), b.right()) > kTolleranza) {
                out << dove + QStringLiteral("\"%1\" %2 copre \"%3\" %4")
                                  .arg(testi[i].testo, descrive(a), testi[j].testo, descrive(b));
                continue;
            }
            // On one line: the one on the left ends well apart from the other's start. Half a
            // blank, not a whole one: the layouts' own columns stand 0.6 to 0.95 of a blank
            // apart in places and read as columns (the store "Dp" at X 100 before the code at
            // 400, a description cut with "_" before the unit, the headings "Q.tà" and
            // "PrezzoImp."), while texts that read as one word ("18,5022.829,00") stand
            // closer than a fifth.
            const Scatola& sx = a.left() <= b.left() ? testi[i] : testi[j];
            const Scatola& dx = a.left() <= b.left() ? testi[j] : testi[i];
            const double spazio = dx.r.left() - sx.r.right();
            if (spazio < 0.5 * std::min(sx.bianco, dx.bianco))
                out << dove + QStringLiteral("\"%1\" %2 tocca \"%3\" %4")
                                  .arg(sx.testo, descrive(sx.r), dx.testo, descrive(dx.r));
        }
    // No word garbled by a wrong reading of its letters.
    for (const print::Item& it : p.items)
        if (it.kind == print::ItemKind::Text)
            if (const QStringList g = velmo::testing::letturaLatin1(it.text); !g.isEmpty())
                out << dove + QStringLiteral("\"%1\" illeggibile (%2)").arg(it.text, g.join(QStringLiteral(", ")));
    // No text below the legible floor, fitted or not.
    for (const print::Item& it : p.items)
        if (it.kind == print::ItemKind::Text && !it.text.trimmed().isEmpty() &&
            it.font().size < print::kCorpoLeggibile - 0.001)
            out << dove + QStringLiteral("\"%1\" in %2 punti, sotto i %3 che si leggono")
                              .arg(it.text)
                              .arg(it.font().size)
                              .arg(print::kCorpoLeggibile);
    out << paroleSpezzate(dove, p);
    // A text fitted to its room (print::Item's marks): never smaller than its layout lets it go,
    // never cut short.
    for (const print::Item& it : p.items) {
        if (it.kind != print::ItemKind::Text || it.layoutSize <= 0) continue;
        if (it.font().size < it.minimumSize - 0.001)
            out << dove + QStringLiteral("\"%1\" in %2 punti, il suo tracciato non scende sotto %3")
                              .arg(it.text)
                              .arg(it.font().size)
                              .arg(it.minimumSize);
        if (!it.wholeText().isEmpty())
            out << dove + QStringLiteral("\"%1\" tagliato: \"%2\"").arg(it.text, it.wholeText());
    }
    const std::vector<Segmento> linee = segmenti(p);
    for (const Scatola& t : testi)
        for (const Segmento& s : linee)
            if (attraversa(s, t.r)) {
                out << dove + QStringLiteral("\"%1\" %2 tagliato dalla linea %3,%4-%5,%6")
                                  .arg(t.testo, descrive(t.r))
                                  .arg(qRound(s.x1))
                                  .arg(qRound(s.y1))
                                  .arg(qRound(s.x2))
                                  .arg(qRound(s.y2));
                break;
            }
    return out;
}

// The texts that close a document: they stand on its last page only.
inline bool chiusura(const QString& t) {
    static const QStringList voci{QStringLiteral("Totale Fattura"), QStringLiteral("Totale Nota Credito"),
                                  QStringLiteral("Totale Preventivo"), QStringLiteral("Importo incassato"),
                                  QStringLiteral("Firma per ricevuta")};
    const QString p = t.trimmed();
    for (const QString& v : voci)
        if (p.startsWith(v)) return true;
    return false;
}

// The number of the page a text says it is ("Pagina 3", "-Pagina 3", "Pag. 3"), or -1.
inline int numeroPagina(const QString& t) {
    static const QRegularExpression re(QStringLiteral("\\bPag(?:ina|\\.)\\s*(\\d+)\\s*$"));
    const auto m = re.match(t.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QString chiave(const print::Item& it) { return QStringLiteral("%1,%2:%3").arg(it.x).arg(it.y).arg(it.text); }

// The pages as text, appended to the file VELMO_PAGINE_FILE names: every print the check reads
// kept, to compare the pages of two builds (each drawing with its place, a text's type and letters).
inline void registraPagine(const QString& layout, const std::vector<print::Page>& pagine) {
    static const QString file = qEnvironmentVariable("VELMO_PAGINE_FILE");
    if (file.isEmpty()) return;
    QFile f(file);
    if (!f.open(QIODevice::Append)) return;
    QStringList out;
    for (size_t n = 0; n < pagine.size(); ++n) {
        out << QStringLiteral("%1, pagina %2").arg(layout).arg(n + 1);
        for (const print::Item& it : pagine[n].items) {
            if (it.kind != print::ItemKind::Text) {
                out << QStringLiteral("  %1 %2,%3-%4,%5").arg(int(it.kind)).arg(it.x).arg(it.y).arg(it.x2).arg(it.y2);
                continue;
            }
            out << QStringLiteral("  T %1,%2 %3/%4%5 '%6'")
                       .arg(it.x)
                       .arg(it.y)
                       .arg(it.font().name)
                       .arg(it.font().size)
                       .arg(it.font().bold ? QStringLiteral("b") : QString())
                       .arg(it.text);
        }
    }
    f.write((out.join(u'\n') + u'\n').toUtf8());
}

inline QString senzaBianchi(QString t) {
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

// The pages as the paper has them: written as a PDF and read back, each text stands on the sheet
// in the type its page records (its layout's, or the smaller one its room made it take), never
// below the legible floor, and inside the sheet. The texts are met in the order they were drawn;
// one text may come back in pieces, where the writer changed face within it.
inline QStringList difettiCarta(const QString& layout, const std::vector<print::Page>& pagine) {
    if (pagine.empty()) return {};
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("stampa.pdf"));
    QString errore;
    if (!print::writePdf(file, pagine, &errore)) return {QStringLiteral("%1: il PDF non si scrive: %2").arg(layout, errore)};
    const std::vector<pdf::Pagina> carta = pdf::leggi(file);
    if (carta.size() != pagine.size())
        return {QStringLiteral("%1: %2 pagine, %3 nel PDF").arg(layout).arg(pagine.size()).arg(carta.size())};
    QStringList out;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const QString dove = QStringLiteral("%1, pagina %2 sulla carta: ").arg(layout).arg(n + 1);
        const pdf::Pagina& foglio = carta[n];
        size_t k = 0;
        for (const print::Item& it : pagine[n].items) {
            if (it.kind != print::ItemKind::Text) continue;
            const QString atteso = senzaBianchi(it.text);
            if (atteso.isEmpty()) continue;
            QString letto;
            while (k < foglio.testi.size() && letto.size() < atteso.size()) {
                const pdf::Testo& t = foglio.testi[k++];
                letto += senzaBianchi(t.testo);
                if (std::fabs(t.corpo - it.font().size) > 0.01)
                    out << dove + QStringLiteral("\"%1\" in %2 punti, la sua pagina lo vuole in %3")
                                      .arg(it.text)
                                      .arg(t.corpo, 0, 'f', 2)
                                      .arg(it.font().size);
                if (t.corpo < print::kCorpoLeggibile - 0.005)
                    out << dove + QStringLiteral("\"%1\" in %2 punti, sotto i %3 che si leggono")
                                      .arg(it.text)
                                      .arg(t.corpo, 0, 'f', 2)
                                      .arg(print::kCorpoLeggibile);
                if (t.x < 0 || t.fine > foglio.larghezza || t.y < 0 || t.y > foglio.altezza)
                    out << dove + QStringLiteral("\"%1\" fuori dal foglio").arg(it.text);
            }
            if (letto != atteso) {
                out << dove + QStringLiteral("\"%1\" non si ritrova (\"%2\")").arg(it.text, letto);
                break;
            }
        }
    }
    return out;
}

// Every fault of a print's pages. A page after the first is headings only when each of its
// texts is drawn at the same place on every page, or is the page's own number ("Pag...").
inline QStringList difetti(const QString& layout, const std::vector<print::Page>& pagine) {
    registraPagine(layout, pagine);
    QStringList out;
    for (size_t i = 0; i < pagine.size(); ++i) out << difettiPagina(layout, int(i) + 1, pagine[i]);
    out << difettiCarta(layout, pagine);
    // A page number follows the one before it, or is 1 where a print's next document begins.
    int numero = 0;
    for (size_t i = 0; i < pagine.size(); ++i) {
        bool numerata = false;
        for (const print::Item& it : pagine[i].items) {
            if (it.kind != print::ItemKind::Text) continue;
            if (i + 1 < pagine.size() && chiusura(it.text))
                out << QStringLiteral("%1, pagina %2: \"%3\" prima dell'ultima pagina").arg(layout).arg(i + 1).arg(it.text);
            if (const int n = numeroPagina(it.text); n >= 0 && !numerata) {
                if (n != numero + 1 && n != 1)
                    out << QStringLiteral("%1, pagina %2: \"%3\" non è il numero della pagina").arg(layout).arg(i + 1).arg(it.text);
                numero = n;
                numerata = true;
            }
        }
    }
    if (pagine.size() < 2) return out;
    QHash<QString, int> volte;
    for (const print::Page& p : pagine) {
        QSet<QString> viste;
        for (const print::Item& it : p.items)
            if (it.kind == print::ItemKind::Text && !it.text.trimmed().isEmpty()) viste.insert(chiave(it));
        for (const QString& k : viste) ++volte[k];
    }
    for (size_t i = 1; i < pagine.size(); ++i) {
        bool soloTesta = true;
        for (const print::Item& it : pagine[i].items) {
            if (it.kind != print::ItemKind::Text || it.text.trimmed().isEmpty()) continue;
            if (volte.value(chiave(it)) == int(pagine.size())) continue;
            if (it.text.contains(QLatin1String("pag"), Qt::CaseInsensitive)) continue;
            soloTesta = false;
            break;
        }
        if (soloTesta)
            out << QStringLiteral("%1, pagina %2: la pagina ha solo le intestazioni").arg(layout).arg(i + 1);
    }
    return out;
}

} // namespace velmo::printing::controllo
