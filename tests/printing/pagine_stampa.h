#pragma once
// The pages of one document read back as a whole: numbered 1, 2, 3 … with no number twice or
// left out, each earlier page saying the page it goes on to, the heading of the first page
// standing on every page, and no figure of the foot (totals, what was paid, what is due) on a
// page before the last, where the document has not yet been summed.
#include "cifre_stampa.h"

#include <QPoint>
#include <QRegularExpression>

#include <optional>

namespace velmo::printing::pagine {

// The text that gives a page its number ("Pagina 3", "Pag. 3", "01" under a heading's
// "Pagina" caption, or the figure at `casella` where a printed form has the caption), and the
// number; none where the page prints none.
inline std::optional<std::pair<int, print::Item>> numerazione(const print::Page& p, std::optional<QPoint> casella = {}) {
    for (const print::Item& it : p.items)
        if (it.kind == print::ItemKind::Text) {
            if (const int n = controllo::numeroPagina(it.text); n >= 0) return std::pair{n, it};
            if (casella && it.x == casella->x() && it.y == casella->y())
                if (const auto v = cifre::cifra(it.text)) return std::pair{int(*v), it};
        }
    const std::vector<cifre::Testo> t = cifre::testi(p);
    for (const cifre::Testo& c : t) {
        if (!c.testo.endsWith(QLatin1String("Pagina"))) continue;
        for (const cifre::Testo& v : t)
            if (v.valore && v.y > c.y && v.y <= c.y + 500 && v.centro() >= c.r.right() - 1000 && v.centro() <= c.r.right() + 800)
                for (const print::Item& it : p.items)
                    if (it.kind == print::ItemKind::Text && it.y == v.y && it.text.trimmed() == v.testo)
                        return std::pair{int(*v.valore), it};
    }
    return std::nullopt;
}
inline int numero(const print::Page& p, std::optional<QPoint> casella = {}) {
    const auto n = numerazione(p, casella);
    return n ? n->first : -1;
}

// One document's pages: numbered from 1 without a gap where any of them is numbered, and each
// "Segue a pagina N" naming the page after it.
inline QStringList numerate(const QString& layout, const std::vector<print::Page>& pagine, std::optional<QPoint> casella = {}) {
    QStringList out;
    static const QRegularExpression segue(QStringLiteral("Segue a pagina\\s+(\\d+)"));
    bool numerato = false;
    for (const print::Page& p : pagine) numerato = numerato || numero(p, casella) >= 0;
    for (size_t i = 0; i < pagine.size(); ++i) {
        const int n = numero(pagine[i], casella);
        if (numerato && n != int(i) + 1)
            out << QStringLiteral("%1, pagina %2: stampa il numero %3").arg(layout).arg(i + 1).arg(n);
        for (const print::Item& it : pagine[i].items) {
            const auto m = segue.match(it.text);
            if (it.kind != print::ItemKind::Text || !m.hasMatch()) continue;
            if (i + 1 == pagine.size() || m.captured(1).toInt() != int(i) + 2)
                out << QStringLiteral("%1, pagina %2: \"%3\"").arg(layout).arg(i + 1).arg(it.text.trimmed());
        }
    }
    return out;
}

// The first page's heading (its texts above `yRighe`, the page number aside) stands at the same
// place on every later page.
inline QStringList intestazioniRipetute(const QString& layout, const std::vector<print::Page>& pagine, int yRighe,
                                        std::optional<QPoint> casella = {}) {
    QStringList out;
    if (pagine.size() < 2) return out;
    auto chiavi = [&](const print::Page& p) {
        QSet<QString> k;
        const auto n = numerazione(p, casella);
        for (const print::Item& it : p.items)
            if (it.kind == print::ItemKind::Text && !it.text.trimmed().isEmpty() && it.y < yRighe)
                k.insert(controllo::chiave(it));
        if (n) k.remove(controllo::chiave(n->second));
        return k;
    };
    const QSet<QString> prima = chiavi(pagine.front());
    for (size_t i = 1; i < pagine.size(); ++i) {
        const QSet<QString> questa = chiavi(pagine[i]);
        for (const QString& k : prima)
            if (!questa.contains(k)) out << QStringLiteral("%1, pagina %2: manca l'intestazione %3").arg(layout).arg(i + 1).arg(k);
    }
    return out;
}

// No figure below `yPiede` on a page before the last: the foot's figures are the document's
// sums, printed once it is summed. A line of running counts ("Totale righe 54", "Totale Q.tà")
// is the page's own and may close each page.
inline QStringList piedeSoloInFondo(const QString& layout, const std::vector<print::Page>& pagine, int yPiede) {
    QStringList out;
    for (size_t i = 0; i + 1 < pagine.size(); ++i) {
        const std::vector<cifre::Testo> t = cifre::testi(pagine[i]);
        QSet<int> progressivi;
        for (const cifre::Testo& x : t)
            if (x.testo.startsWith(QLatin1String("Totale righe")) || x.testo.startsWith(QLatin1String("Totale Q.t"))) progressivi.insert(x.y);
        for (const cifre::Testo& x : t)
            if (x.y >= yPiede && x.valore && !progressivi.contains(x.y))
                out << QStringLiteral("%1, pagina %2 di %3: la cifra \"%4\" a Y %5 prima dell'ultima pagina")
                           .arg(layout)
                           .arg(i + 1)
                           .arg(pagine.size())
                           .arg(x.testo)
                           .arg(x.y);
    }
    return out;
}

// The rows of one document, each named by a code of its own, in the order of the archive and
// each once, however the pages split them.
inline QStringList righeInOrdine(const QString& layout, const std::vector<print::Page>& pagine, const QStringList& codici) {
    QStringList visti;
    for (const print::Page& p : pagine)
        for (const cifre::Testo& t : cifre::testi(p))
            if (codici.contains(t.testo)) visti << t.testo;
    if (visti == codici) return {};
    return {QStringLiteral("%1: righe stampate %2 (%3…), attese %4 (%5…)")
                .arg(layout)
                .arg(visti.size())
                .arg(visti.mid(0, 3).join(QLatin1Char(' ')))
                .arg(codici.size())
                .arg(codici.mid(0, 3).join(QLatin1Char(' ')))};
}

} // namespace velmo::printing::pagine
