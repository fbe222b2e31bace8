#pragma once
// The figures of a printed sales document held to each other and to the archive: every row's
// amount is its quantity times its price less its discounts (and plus its VAT where the column
// says "Tot.Ivato"), the rows sum to the goods total, the totals line sums to its total, every
// VAT line's tax is its rate of its taxable amount, the VAT lines sum to the document's total,
// and that total, the taxable amounts and the taxes are the archive's.
#include "cifre_stampa.h"

namespace velmo::printing::conti {

using cifre::Testo;
using cifre::Zona;

// What the archive holds of the document.
struct Archiviato {
    double totale = 0;             // goods, expenses and their VAT: the VAT summary's sum
    double imponibile = 0, imposta = 0;
    std::optional<double> partita; // the party's line of the entry, when the document has one
    double trasporto = 0, altre = 0, esenti = 0; // the header's expenses
};

// Where a layout prints its figures.
struct Geometria {
    double righeDa, righeA; // the rows' band (layout Y)
    double qta[2], prezzo[2], sconti[2], importo[2], iva[2];
    bool ivato;             // the row amount holds its VAT
    // The totals line: goods, goods after the document's discount, the three expenses and the
    // line's total; Y of the line (a span, some figures sit 50 lower).
    double lineaDa, lineaA;
    double merce[2], netto[2], trasporto[2], altre[2], esenti[2], totaleLinea[2];
    // The VAT lines: their band, the rate text, the taxable amount and the tax.
    double castDa, castA;
    double aliquota[2], imponibile[2], imposta[2];
    // The document's total (its 14-point figure).
    Zona totale;
    // FD: the line gives the taxable and tax totals instead of the expenses.
    bool totaliIva = false;
    // FD: the printed form has room for one discount of the row; the others are in its amount
    // alone, which then is no more than the one shown takes off.
    bool unoSconto = false;
};

inline Geometria geometria(const QString& modulo) {
    if (modulo == QLatin1String("FD"))
        return {4900, 13000, {6500, 7600}, {7600, 9000}, {9000, 9500}, {9500, 11000}, {11000, 11800}, true,
                13400, 13500, {350, 2050}, {3500, 5000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
                14200, 16000, {-1, -1}, {1350, 2500}, {2500, 3800},
                Zona{8000, 11900, 14250, 14350}, true, true};
    const bool fa = modulo == QLatin1String("FA") || modulo == QLatin1String("FAC");
    const double T = fa ? 12500 : 12400;
    Geometria g{5900, T, {6250, 7250}, {7250, 8600}, {8600, 9300}, {9300, 10650}, {10650, 11500}, true,
                T + 250, T + 400, {200, 1400}, {2250, 3500}, {3500, 4800}, {4800, 6000}, {6000, 7300}, {7300, 8500},
                fa ? T + 1050 : T + 1650, fa ? T + 1700 : T + 2350, {900, 4500}, {4500, 5900}, {5900, 7200},
                Zona{8000, 11000, fa ? T + 1250 : T + 2350, fa ? T + 1350 : T + 2450}};
    return g;
}

inline bool in(double x, const double (&s)[2]) { return s[0] >= 0 && x >= s[0] && x <= s[1]; }

// The one figure of the span on a line of texts.
inline std::optional<double> su(const std::vector<Testo>& riga, const double (&s)[2]) {
    for (const Testo& t : riga)
        if (in(t.centro(), s)) return t.valore;
    return std::nullopt;
}
inline std::optional<double> nella(const std::vector<Testo>& tutti, double yDa, double yA, const double (&s)[2]) {
    if (s[0] < 0) return std::nullopt;
    return cifre::una(tutti, Zona{s[0], s[1], yDa, yA});
}

// Every figure of a printed sales document that does not add up, named with the layout, the
// page and the figures.
inline QStringList difetti(const QString& layout, const QString& modulo, const std::vector<print::Page>& pagine,
                           const std::optional<Archiviato>& archivio = std::nullopt) {
    QStringList out;
    if (pagine.empty()) return {layout + QStringLiteral(": nessuna pagina")};
    const Geometria g = geometria(modulo);
    auto e = cifre::euro;
    double righe = 0;
    int contate = 0;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const std::vector<Testo> tutti = cifre::testi(pagine[n]);
        const auto linee = cifre::righe(tutti, g.righeDa, g.righeA);
        for (auto it = linee.begin(); it != linee.end(); ++it) {
            const std::vector<Testo>& riga = it.value();
            const auto qta = su(riga, g.qta), prezzo = su(riga, g.prezzo), importo = su(riga, g.importo);
            if (!qta || !prezzo || !importo) continue;
            // The VAT rate is printed a little lower than the row, in a smaller type.
            std::optional<double> aliquota;
            for (const Testo& t : cifre::in(tutti, Zona{g.iva[0], g.iva[1], double(it.key()), it.key() + 60.0}))
                aliquota = t.valore;
            std::vector<double> sconti;
            if (const auto s = cifre::cella(riga, g.sconti[0], g.sconti[1])) {
                const auto v = cifre::cifreDi(s->testo);
                if (!v) continue; // a row of a kind that has no amount ("Omaggio")
                sconti = *v;
            }
            double fattore = 1;
            for (double s : sconti) fattore *= 1 - s / 100;
            const double ivato = g.ivato ? 1 + aliquota.value_or(0) / 100 : 1;
            const double atteso = *qta * *prezzo * fattore * ivato;
            // The unit price is printed to the cent: the quantity times half a cent of it.
            const double margine = std::fabs(*qta) * 0.005 * fattore * ivato + 0.006;
            if (g.unoSconto ? *importo > atteso + margine : std::fabs(atteso - *importo) > margine)
                out << QStringLiteral("%1, pagina %2, riga a Y %3: %4 x %5 meno gli sconti %6%7 fa %8, stampato %9")
                           .arg(layout)
                           .arg(n + 1)
                           .arg(it.key())
                           .arg(*qta)
                           .arg(e(*prezzo), QString::number(sconti.size()),
                                g.ivato ? QStringLiteral(" più l'iva %1%").arg(aliquota.value_or(0)) : QString(), e(atteso),
                                e(*importo));
            righe += *importo;
            ++contate;
        }
    }
    if (contate == 0) out << QStringLiteral("%1: nessuna riga con quantità, prezzo e importo").arg(layout);
    const std::vector<Testo> ultima = cifre::testi(pagine.back());
    const auto merce = nella(ultima, g.lineaDa, g.lineaA, g.merce);
    if (!g.totaliIva && merce && contate > 0 && !cifre::pari(righe, *merce, contate))
        out << QStringLiteral("%1: le righe sommano %2, il totale merce stampato è %3").arg(layout, e(righe), e(*merce));

    const auto netto = nella(ultima, g.lineaDa, g.lineaA, g.netto);
    const auto tra = nella(ultima, g.lineaDa, g.lineaA, g.trasporto), alt = nella(ultima, g.lineaDa, g.lineaA, g.altre),
               ese = nella(ultima, g.lineaDa, g.lineaA, g.esenti), tot = nella(ultima, g.lineaDa, g.lineaA, g.totaleLinea);
    if (netto && tra && alt && ese && tot && !cifre::pari(*netto + *tra + *alt + *ese, *tot, 4))
        out << QStringLiteral("%1: netto %2 + trasporto %3 + altre spese %4 + spese esenti %5 non fanno il totale %6")
                   .arg(layout, e(*netto), e(*tra), e(*alt), e(*ese), e(*tot));

    // The VAT lines.
    double imponibili = 0, imposte = 0;
    int linee = 0;
    for (const auto& [y, riga] : cifre::righe(ultima, g.castDa, g.castA).toStdMap()) {
        const auto imp = su(riga, g.imponibile), iva = su(riga, g.imposta);
        if (!imp || !iva) continue;
        ++linee;
        imponibili += *imp;
        imposte += *iva;
        if (const auto a = cifre::cella(riga, g.aliquota[0], g.aliquota[1]); a && a->valore) {
            const double attesa = *imp * *a->valore / 100;
            if (std::fabs(attesa - *iva) > 0.011)
                out << QStringLiteral("%1: la riga iva a Y %2 al %3% di %4 fa %5, stampata %6")
                           .arg(layout)
                           .arg(y)
                           .arg(*a->valore)
                           .arg(e(*imp), e(attesa), e(*iva));
        }
    }
    const auto totale = cifre::una(ultima, g.totale);
    if (!totale) {
        out << QStringLiteral("%1: il totale del documento non si legge").arg(layout);
        return out;
    }
    if (linee == 0 && *totale != 0) out << QStringLiteral("%1: nessuna riga iva sotto il totale %2").arg(layout, e(*totale));
    if (linee > 0 && !cifre::pari(imponibili + imposte, *totale))
        out << QStringLiteral("%1: le righe iva sommano %2, il totale stampato è %3").arg(layout, e(imponibili + imposte), e(*totale));
    if (g.totaliIva) {
        const auto ti = nella(ultima, g.lineaDa, g.lineaA, {8000, 9500}), tv = nella(ultima, g.lineaDa, g.lineaA, {10000, 11500});
        if (ti && !cifre::pari(*ti, imponibili)) out << QStringLiteral("%1: imponibile %2, righe iva %3").arg(layout, e(*ti), e(imponibili));
        if (tv && !cifre::pari(*tv, imposte)) out << QStringLiteral("%1: imposta %2, righe iva %3").arg(layout, e(*tv), e(imposte));
    }
    if (!archivio) return out;
    const Archiviato& a = *archivio;
    if (!cifre::pari(*totale, a.totale))
        out << QStringLiteral("%1: totale stampato %2, nel riepilogo iva %3").arg(layout, e(*totale), e(a.totale));
    if (linee > 0 && (!cifre::pari(imponibili, a.imponibile) || !cifre::pari(imposte, a.imposta)))
        out << QStringLiteral("%1: righe iva %2 + %3, nel riepilogo iva %4 + %5")
                   .arg(layout, e(imponibili), e(imposte), e(a.imponibile), e(a.imposta));
    if (a.partita && !cifre::pari(*totale, *a.partita))
        out << QStringLiteral("%1: totale stampato %2, la partita del cliente %3").arg(layout, e(*totale), e(*a.partita));
    if (tra && !cifre::pari(*tra, a.trasporto))
        out << QStringLiteral("%1: trasporto stampato %2, nel documento %3").arg(layout, e(*tra), e(a.trasporto));
    if (alt && !cifre::pari(*alt, a.altre))
        out << QStringLiteral("%1: altre spese stampate %2, nel documento %3").arg(layout, e(*alt), e(a.altre));
    if (ese && !cifre::pari(*ese, a.esenti))
        out << QStringLiteral("%1: spese esenti stampate %2, nel documento %3").arg(layout, e(*ese), e(a.esenti));
    return out;
}

} // namespace velmo::printing::conti
