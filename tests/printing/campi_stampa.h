#pragma once
// Fields read back whole from the recorded pages, and separators that stand without their
// value: a name, code, date or number that a layout cuts, or a "P.IVA" printed with nothing
// after it, reads wrong to the customer even when no text overlaps another.
#include "cifre_stampa.h"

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

} // namespace velmo::printing::campi
