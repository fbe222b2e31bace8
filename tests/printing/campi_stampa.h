#pragma once
// Fields read back whole from the recorded pages, and separators that stand without their
// value: a name, code, date or number that a layout cuts, or a "P.IVA" printed with nothing
// after it, reads wrong to the customer even when no text overlaps another.
#include "cifre_stampa.h"

#include <QDate>

namespace velmo::printing::campi {

// The page's texts column by column, each from the top, joined without blanks or the "_" that
// marks a wrapped word: a field wrapped within its column still reads whole.
inline QString lettere(const print::Page& p) {
    std::vector<cifre::Testo> t = cifre::testi(p);
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
        return qRound(a.r.left()) != qRound(b.r.left()) ? a.r.left() < b.r.left() : a.y < b.y;
    });
    QString out;
    for (const cifre::Testo& x : t) out += x.testo;
    return out.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
}

inline bool intero(const print::Page& p, QString valore) {
    return lettere(p).contains(valore.remove(QLatin1Char(' ')).remove(QLatin1Char('_')));
}

// A line of parts ("name - street - town") whole over the lines it was broken into: where a line
// breaks between two parts the dash between them is left out (print::RIGHEcolonna).
inline bool interoSuRighe(const print::Page& p, QString valore) {
    return lettere(p).remove(QLatin1Char('-')).contains(
        valore.remove(QLatin1Char(' ')).remove(QLatin1Char('_')).remove(QLatin1Char('-')));
}

// The same line broken only between its parts: each part (the texts `tra` joins) whole on one
// printed line, never a label at a line's end and its value on the next.
inline bool partiIntere(const print::Page& p, const QString& valore, const QString& tra) {
    for (const QString& parte : valore.split(tra, Qt::SkipEmptyParts)) {
        bool intera = false;
        for (const cifre::Testo& t : cifre::testi(p)) intera = intera || t.testo.contains(parte.trimmed());
        if (!intera) return false;
    }
    return true;
}

// A text that ends on a separator or a tax label with no text after it on its line. A label
// ending on ":" heads a box or a paragraph, its value below it, and is left to the layout tests.
inline QStringList separatoriSoli(const QString& layout, const std::vector<print::Page>& pagine) {
    static const QRegularExpression fine(
        QStringLiteral("(\\s-|Cod\\.\\s?fisc\\.|C\\.F\\.|P\\.\\s?I(?:VA|va)|Tel\\.|Fax|e-mail)$"),
        QRegularExpression::CaseInsensitiveOption);
    // Within a text: a label or separator followed straight by the next separator.
    static const QRegularExpression dentro(
        QStringLiteral("(\\s-\\s+-\\s|(Cod\\.\\s?fisc\\.|C\\.F\\.|P\\.\\s?I(VA|va))\\s*-\\s)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const std::vector<cifre::Testo> t = cifre::testi(pagine[n]);
        for (const cifre::Testo& a : t) {
            if (dentro.match(a.testo).hasMatch())
                out << QStringLiteral("%1, pagina %2: \"%3\" ha un separatore senza valore").arg(layout).arg(n + 1).arg(a.testo);
            if (!fine.match(a.testo).hasMatch()) continue;
            bool segue = false;
            for (const cifre::Testo& b : t)
                segue = segue || (&b != &a && !b.testo.isEmpty() && b.r.left() >= a.r.right() - 1 &&
                                  controllo::comune(a.r.top(), a.r.bottom(), b.r.top(), b.r.bottom()) > a.r.height() / 2);
            if (!segue)
                out << QStringLiteral("%1, pagina %2: \"%3\" senza il suo valore").arg(layout).arg(n + 1).arg(a.testo);
        }
    }
    return out;
}


// A date that lost its year or part of it ("28/12/", "28/12", "28/12/2"): a day and a month
// with no year, or a year of one or three digits. Two digits are a year ("28/12/24", the rows'
// dates), four the whole one.
inline QStringList dateTronche(const QString& layout, const std::vector<print::Page>& pagine) {
    static const QRegularExpression tronca(
        QStringLiteral("(?<![\\d/.,])(\\d{1,2})/(\\d{1,2})(?:/(\\d?|\\d{3}))?(?![\\d/.,])"));
    QStringList out;
    for (size_t n = 0; n < pagine.size(); ++n)
        for (const cifre::Testo& t : cifre::testi(pagine[n]))
            for (auto it = tronca.globalMatch(t.testo); it.hasNext();) {
                const auto m = it.next();
                const int g = m.captured(1).toInt(), mese = m.captured(2).toInt();
                // A day and a month that could be a date: "1/2" of a fraction or a count passes.
                if (g < 1 || g > 31 || mese < 1 || mese > 12 || m.captured(1).size() + m.captured(2).size() < 4) continue;
                out << QStringLiteral("%1, pagina %2: \"%3\" ha una data senza il suo anno").arg(layout).arg(n + 1).arg(t.testo);
            }
    return out;
}

// A date of the document as the layouts print it: "15/03/2024" or "15/03/24".
inline bool dataStampata(const print::Page& p, const QDate& d) {
    const QString lunga = d.toString(QStringLiteral("dd/MM/yyyy")), breve = d.toString(QStringLiteral("dd/MM/yy"));
    static const QRegularExpression dopo(QStringLiteral("^\\d"));
    for (const cifre::Testo& t : cifre::testi(p))
        for (const QString& f : {lunga, breve})
            for (int i = t.testo.indexOf(f); i >= 0; i = t.testo.indexOf(f, i + 1))
                if (!dopo.match(t.testo.mid(i + f.size(), 1)).hasMatch() && (i == 0 || !t.testo.at(i - 1).isDigit()))
                    return true;
    return false;
}

// A label ending on ":" whose value stands nowhere. A caption of a word or two ("Vettore:")
// has its value to its right on its line; a longer one heads a paragraph or a list, its value
// on the two lines below, starting under it. `aMano` names the labels a layout leaves for the
// pen ("Firma:"), which stand alone by design.
inline QStringList etichetteSole(const QString& layout, const std::vector<print::Page>& pagine, const QStringList& aMano = {}) {
    QStringList out;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const std::vector<cifre::Testo> t = cifre::testi(pagine[n]);
        for (const cifre::Testo& a : t) {
            if (!a.testo.endsWith(QLatin1Char(':')) || aMano.contains(a.testo)) continue;
            bool valore = false;
            const bool paragrafo = a.testo.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 2;
            for (const cifre::Testo& b : t) {
                if (&b == &a || b.testo.isEmpty()) continue;
                const bool riga = b.r.left() >= a.r.right() - 1 &&
                                  controllo::comune(a.r.top(), a.r.bottom(), b.r.top(), b.r.bottom()) > a.r.height() / 2;
                const bool sotto = paragrafo && b.r.top() >= a.r.bottom() - 1 && b.r.top() - a.r.bottom() < 2.5 * a.r.height() + 60 &&
                                   b.r.left() >= a.r.left() - 200 && b.r.left() < a.r.right() + 200;
                valore = valore || ((riga || sotto) && !b.testo.endsWith(QLatin1Char(':')));
            }
            if (!valore)
                out << QStringLiteral("%1, pagina %2: \"%3\" senza il suo valore").arg(layout).arg(n + 1).arg(a.testo);
        }
    }
    return out;
}

} // namespace velmo::printing::campi
