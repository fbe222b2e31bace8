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
    double sconto[2]; // the document's discount on the line ("0" for none)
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
                13400, 13500, {350, 2050}, {3500, 5000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {2050, 3500},
                14200, 16000, {-1, -1}, {1350, 2500}, {2500, 3800},
                Zona{8000, 11900, 14250, 14350}, true, true};
    const bool fa = modulo == QLatin1String("FA") || modulo == QLatin1String("FAC");
    const double T = fa ? 12500 : 12400;
    Geometria g{5900, T, {6250, 7250}, {7250, 8600}, {8600, 9300}, {9300, 10650}, {10650, 11500}, true,
                T + 250, T + 400, {200, 1400}, {2250, 3500}, {3500, 4800}, {4800, 6000}, {6000, 7300}, {7300, 8500},
                {1400, 2250},
                fa ? T + 1050 : T + 1650, fa ? T + 1700 : T + 2350, {900, 4500}, {4500, 5900}, {5900, 7200},
                Zona{8000, 11000, fa ? T + 1250 : T + 2350, fa ? T + 1350 : T + 2450}};
    return g;
}

inline bool in(double x, const double (&s)[2]) { return s[0] >= 0 && x >= s[0] && x <= s[1]; }

// The figure of the span on a line of texts (a unit of measure beside it is no figure).
inline std::optional<double> su(const std::vector<Testo>& riga, const double (&s)[2]) {
    for (const Testo& t : riga)
        if (in(t.centro(), s) && t.valore) return t.valore;
    return std::nullopt;
}
inline std::optional<double> nella(const std::vector<Testo>& tutti, double yDa, double yA, const double (&s)[2]) {
    if (s[0] < 0) return std::nullopt;
    return cifre::una(tutti, Zona{s[0], s[1], yDa, yA});
}

// The body's rows of a layout: where quantity, price, discounts, amount and VAT rate stand.
struct Righe {
    double righeDa, righeA;
    double qta[2], prezzo[2], sconti[2], importo[2], iva[2];
    bool ivato = false;     // the amount holds the row's VAT
    bool unoSconto = false; // one of the row's discounts is printed, or none: the amount is no more than they take off
    QString titoloIvato;    // where given, the amount holds its VAT only on a page that heads it so
};

// What the rows of every page sum to.
struct Letto {
    double importi = 0, quantita = 0;
    int righe = 0;     // with quantity, price and amount
    int proprie = 0;   // the lines that start a row, rows of text alone among them
};

// A line that closes the body of a page ("Totale Q.tà 6").
inline bool chiude(const std::vector<Testo>& riga) {
    return std::any_of(riga.begin(), riga.end(), [](const Testo& t) { return t.testo.startsWith(QLatin1String("Tot")); });
}

// Reads the rows of every page: each row that prints a quantity, a price and an amount holds
// quantity times price less its discounts (and plus its VAT where the column holds it).
inline Letto leggiRighe(const QString& layout, const std::vector<print::Page>& pagine, const Righe& g, QStringList& out) {
    auto e = cifre::euro;
    Letto l;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const std::vector<Testo> tutti = cifre::testi(pagine[n]);
        const auto linee = cifre::righe(tutti, g.righeDa, g.righeA);
        // A supplier's delivery note heads its amounts "Importo": they hold no VAT.
        const bool conIva = g.ivato && (g.titoloIvato.isEmpty() || std::any_of(tutti.begin(), tutti.end(), [&](const Testo& t) {
                                            return t.testo.contains(g.titoloIvato);
                                        }));
        for (auto it = linee.begin(); it != linee.end(); ++it) {
            const std::vector<Testo>& riga = it.value();
            if (chiude(riga)) break; // what follows the totals (references, notes) is no row
            const auto qta = su(riga, g.qta), prezzo = su(riga, g.prezzo), importo = su(riga, g.importo);
            if (qta) l.quantita += *qta;
            // A row's own line starts at the left margin (its code, or a row of text alone).
            if (std::any_of(riga.begin(), riga.end(), [](const Testo& t) { return t.r.left() < 200; })) ++l.proprie;
            if (!qta || !prezzo || !importo) continue;
            // The VAT rate is printed a little lower than the row, in a smaller type.
            std::optional<double> aliquota;
            for (const Testo& t : cifre::in(tutti, Zona{g.iva[0], g.iva[1], double(it.key()), it.key() + 60.0}))
                aliquota = t.valore;
            std::vector<double> sconti;
            // The discounts may be printed a little lower too, in a smaller type.
            for (const Testo& t : cifre::in(tutti, Zona{g.sconti[0], g.sconti[1], double(it.key()), it.key() + 40.0})) {
                const auto v = cifre::cifreDi(t.testo);
                if (!v) {
                    sconti = {100}; // a row of a kind that has no amount ("Omaggio")
                    break;
                }
                sconti = *v;
            }
            if (sconti == std::vector<double>{100}) continue;
            double fattore = 1;
            for (double s : sconti) fattore *= 1 - s / 100;
            const double ivato = conIva ? 1 + aliquota.value_or(0) / 100 : 1;
            const double atteso = *qta * *prezzo * fattore * ivato;
            // The unit price is printed to the cent: the quantity times half a cent of it. What
            // the discounts leave of a unit is a price too, kept to the cent: half a cent more a
            // copy (5 x 3,51 less 25 % is 5 x 2,63).
            const double margine = std::fabs(*qta) * (0.005 * fattore * ivato + (sconti.empty() ? 0 : 0.005)) + 0.006;
            if (g.unoSconto ? *importo > atteso + margine : std::fabs(atteso - *importo) > margine)
                out << QStringLiteral("%1, pagina %2, riga a Y %3: %4 x %5 meno gli sconti %6%7 fa %8, stampato %9")
                           .arg(layout)
                           .arg(n + 1)
                           .arg(it.key())
                           .arg(*qta)
                           .arg(e(*prezzo), QString::number(sconti.size()),
                                conIva ? QStringLiteral(" più l'iva %1%").arg(aliquota.value_or(0)) : QString(), e(atteso),
                                e(*importo));
            l.importi += *importo;
            ++l.righe;
        }
    }
    return l;
}

// The figure printed right of a caption on its line, the caption's own text left aside
// ("Totale Q.tà" then "        6"; "Totale righe 3"); the first such line of the page.
inline std::optional<double> aDestraDi(const std::vector<Testo>& tutti, const QString& didascalia) {
    for (const Testo& c : tutti) {
        if (!c.testo.startsWith(didascalia)) continue;
        if (const auto v = cifre::cifra(c.testo.mid(didascalia.size())); v && c.testo.size() > didascalia.size()) return v;
        std::optional<Testo> vicino;
        for (const Testo& t : tutti)
            if (t.y == c.y && t.r.left() >= c.r.right() && t.valore && (!vicino || t.r.left() < vicino->r.left())) vicino = t;
        if (vicino) return vicino->valore;
    }
    return std::nullopt;
}

// A list whose rows' figures sum to a total the last page prints right of its caption.
struct Somma {
    enum Cosa { Quantita, Importi, Conteggio } cosa;
    QString didascalia;
};
// Where the delivery note and the receipts print their rows.
inline Righe righeDdt(const QString& modulo) {
    if (modulo == QLatin1String("LC")) return {5900, 12600, {10000, 11000}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    return {5900, 12600, {6250, 7300}, {7300, 8600}, {8600, 9300}, {9300, 10650}, {10650, 11500}, true, false,
            QStringLiteral("Tot.Ivato")};
}
// The caution-money receipt prints a comment where the other prints the discounts.
inline Righe righeRicevuta(const QString& modulo) {
    const bool cau = modulo == QLatin1String("CAU");
    return {2400, 13600, {5150, 6100}, {6100, 7200}, {cau ? -1.0 : 7200, cau ? -1.0 : 8150}, {8150, 9450}, {-1, -1}, false, cau};
}

inline QStringList difettiRighe(const QString& layout, const std::vector<print::Page>& pagine, const Righe& g,
                                const std::vector<Somma>& somme, int righeAttese = -1) {
    QStringList out;
    if (pagine.empty()) return {layout + QStringLiteral(": nessuna pagina")};
    const Letto l = leggiRighe(layout, pagine, g, out);
    if (righeAttese >= 0 && l.righe != righeAttese)
        out << QStringLiteral("%1: %2 righe lette con quantità, prezzo e importo, attese %3").arg(layout).arg(l.righe).arg(righeAttese);
    const std::vector<Testo> ultima = cifre::testi(pagine.back());
    for (const Somma& s : somme) {
        const auto v = aDestraDi(ultima, s.didascalia);
        const double letta = s.cosa == Somma::Quantita ? l.quantita : s.cosa == Somma::Conteggio ? l.proprie : l.importi;
        if (!v)
            out << QStringLiteral("%1: \"%2\" non si legge").arg(layout, s.didascalia);
        else if (!cifre::pari(*v, letta, s.cosa == Somma::Importi ? l.righe : 1))
            out << QStringLiteral("%1: le righe sommano %2, \"%3\" stampa %4")
                       .arg(layout, cifre::euro(letta), s.didascalia, cifre::euro(*v));
    }
    return out;
}

// The stock-load receipt: its rows hold their figures, their quantities sum to "Totale Q.tà",
// and the last page's foot prints the value of the goods loaded ("Carico", its "Importo") that
// their amounts sum to.
inline QStringList difettiCarico(const QString& layout, const std::vector<print::Page>& pagine) {
    const Righe g{2300, 13500, {5000, 5950}, {5950, 7100}, {7500, 8150}, {8150, 8800}, {-1, -1}};
    QStringList out = difettiRighe(layout, pagine, g, {{Somma::Quantita, QStringLiteral("Totale Q.tà")}});
    if (pagine.empty()) return out;
    QStringList letti;
    const Letto l = leggiRighe(layout, pagine, g, letti);
    const double colonna[2] = {1000, 2400};
    const auto valore = nella(cifre::testi(pagine.back()), 14100, 14400, colonna);
    if (!valore)
        out << QStringLiteral("%1: il valore caricato (\"Carico\", \"Importo\") non si legge").arg(layout);
    else if (!cifre::pari(*valore, l.importi, l.righe))
        out << QStringLiteral("%1: le righe sommano %2, il valore caricato stampa %3")
                   .arg(layout, cifre::euro(l.importi), cifre::euro(*valore));
    return out;
}

// Every figure of a printed sales document that does not add up, named with the layout, the
// page and the figures.
inline QStringList difetti(const QString& layout, const QString& modulo, const std::vector<print::Page>& pagine,
                           const std::optional<Archiviato>& archivio = std::nullopt) {
    QStringList out;
    if (pagine.empty()) return {layout + QStringLiteral(": nessuna pagina")};
    const Geometria g = geometria(modulo);
    auto e = cifre::euro;
    const Letto letto = leggiRighe(layout, pagine, Righe{g.righeDa, g.righeA, {g.qta[0], g.qta[1]}, {g.prezzo[0], g.prezzo[1]},
                                                       {g.sconti[0], g.sconti[1]}, {g.importo[0], g.importo[1]},
                                                       {g.iva[0], g.iva[1]}, g.ivato, g.unoSconto},
                                   out);
    const double righe = letto.importi;
    const int contate = letto.righe;
    if (contate == 0) out << QStringLiteral("%1: nessuna riga con quantità, prezzo e importo").arg(layout);
    const std::vector<Testo> ultima = cifre::testi(pagine.back());
    const auto merce = nella(ultima, g.lineaDa, g.lineaA, g.merce);
    if (!g.totaliIva && merce && contate > 0 && !cifre::pari(righe, *merce, contate))
        out << QStringLiteral("%1: le righe sommano %2, il totale merce stampato è %3").arg(layout, e(righe), e(*merce));

    const auto netto = nella(ultima, g.lineaDa, g.lineaA, g.netto);
    // Without a discount of the document the goods are the same figure before and after it.
    const bool senzaSconto = std::any_of(ultima.begin(), ultima.end(), [&](const Testo& t) {
        return t.y >= g.lineaDa && t.y <= g.lineaA && in(t.r.left(), g.sconto) && t.testo.trimmed() == QLatin1String("0");
    });
    if (!g.totaliIva && senzaSconto && merce && netto && !cifre::pari(*merce, *netto, std::max(contate, 1)))
        out << QStringLiteral("%1: merce %2 senza sconto, il netto stampato è %3").arg(layout, e(*merce), e(*netto));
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

namespace velmo::printing::conti {

// A list of columns of amounts closed by a line of totals (a register, a card): each column's
// figures on every page sum to the figure the closing line prints under it, and on every row
// the columns `addendi` sum to the column `somma` (when both are given).
struct Colonna {
    QString nome;
    double x[2];
};
struct Elenco {
    double righeDa, righeA;
    std::vector<Colonna> colonne;
    QString chiusura;             // the closing line's caption ("Totali")
    std::vector<int> addendi;     // indexes into `colonne`
    int somma = -1;
};
// The sums read, column by column, and the closing line's figures (none where it prints none).
struct Totali {
    std::vector<double> righe;
    std::vector<std::optional<double>> stampati;
    int lette = 0;
};

inline QStringList difettiElenco(const QString& layout, const std::vector<print::Page>& pagine, const Elenco& el,
                                 Totali* letti = nullptr) {
    QStringList out;
    Totali t;
    t.righe.assign(el.colonne.size(), 0);
    t.stampati.assign(el.colonne.size(), std::nullopt);
    bool chiuso = false;
    for (size_t n = 0; n < pagine.size() && !chiuso; ++n) {
        const auto linee = cifre::righe(cifre::testi(pagine[n]), el.righeDa, el.righeA);
        for (auto it = linee.begin(); it != linee.end(); ++it) {
            const std::vector<Testo>& riga = it.value();
            std::vector<std::optional<double>> v;
            for (const Colonna& c : el.colonne) v.push_back(su(riga, c.x));
            if (std::any_of(riga.begin(), riga.end(), [&](const Testo& x) { return x.testo.startsWith(el.chiusura); })) {
                t.stampati = v;
                chiuso = true;
                break;
            }
            if (std::none_of(v.begin(), v.end(), [](const auto& x) { return x.has_value(); })) continue;
            ++t.lette;
            for (size_t i = 0; i < v.size(); ++i) t.righe[i] += v[i].value_or(0);
            if (el.somma >= 0 && v[size_t(el.somma)]) {
                double s = 0;
                for (int a : el.addendi) s += v[size_t(a)].value_or(0);
                if (!cifre::pari(s, *v[size_t(el.somma)]))
                    out << QStringLiteral("%1, pagina %2, riga a Y %3: le colonne fanno %4, \"%5\" stampa %6")
                               .arg(layout)
                               .arg(n + 1)
                               .arg(it.key())
                               .arg(cifre::euro(s), el.colonne[size_t(el.somma)].nome, cifre::euro(*v[size_t(el.somma)]));
            }
        }
    }
    if (t.lette == 0) out << QStringLiteral("%1: nessuna riga letta").arg(layout);
    if (!chiuso) out << QStringLiteral("%1: la riga \"%2\" non si legge").arg(layout, el.chiusura);
    for (size_t i = 0; chiuso && i < el.colonne.size(); ++i) {
        if (!t.stampati[i]) continue;
        if (!cifre::pari(t.righe[i], *t.stampati[i], t.lette))
            out << QStringLiteral("%1: la colonna \"%2\" somma %3, \"%4\" stampa %5")
                       .arg(layout, el.colonne[i].nome, cifre::euro(t.righe[i]), el.chiusura, cifre::euro(*t.stampati[i]));
    }
    if (letti) *letti = t;
    return out;
}

// The VAT register's columns.
inline Elenco elencoRegistroIva() {
    return {1000, 16000, {{QStringLiteral("Imponib."), {6900, 8290}}, {QStringLiteral("Imposta"), {8900, 10150}},
                          {QStringLiteral("Totale"), {10150, 11400}}},
            QStringLiteral("Totali"), {0, 1}, 2};
}

} // namespace velmo::printing::conti

namespace velmo::printing::conti {

// The account card: each movement's balance is the one before it plus its debit less its
// credit, the debits and credits of every page sum to the period's totals, and the period's
// balance is their difference. `dare`, `avere`: the totals read, for the archive's.
inline QStringList difettiScheda(const QString& layout, const std::vector<print::Page>& pagine, double* dare = nullptr,
                                 double* avere = nullptr) {
    QStringList out;
    const double cDare[2] = {7550, 8750}, cAvere[2] = {8750, 9950}, cSaldo[2] = {9950, 11300};
    double sommaDare = 0, sommaAvere = 0;
    std::optional<double> saldo;
    int movimenti = 0;
    std::optional<double> totDare, totAvere, totSaldo;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const std::vector<Testo> tutti = cifre::testi(pagine[n]);
        if (const auto v = aDestraDi(tutti, QStringLiteral("Totale Dare periodo"))) totDare = v;
        if (const auto v = aDestraDi(tutti, QStringLiteral("Totale Avere periodo"))) totAvere = v;
        if (const auto v = aDestraDi(tutti, QStringLiteral("Saldo (periodo)"))) totSaldo = v;
        for (const auto& [y, riga] : cifre::righe(tutti, 2400, 16200).toStdMap()) {
            if (chiude(riga) || std::any_of(riga.begin(), riga.end(), [](const Testo& t) { return t.testo.startsWith(QLatin1String("Saldo")); }))
                break;
            const auto s = su(riga, cSaldo);
            if (!s) continue;
            const double d = su(riga, cDare).value_or(0), a = su(riga, cAvere).value_or(0);
            ++movimenti;
            sommaDare += d;
            sommaAvere += a;
            if (saldo && !cifre::pari(*saldo + d - a, *s, 2))
                out << QStringLiteral("%1, pagina %2, riga a Y %3: saldo %4 + dare %5 - avere %6 fa %7, stampato %8")
                           .arg(layout)
                           .arg(n + 1)
                           .arg(y)
                           .arg(cifre::euro(*saldo), cifre::euro(d), cifre::euro(a), cifre::euro(*saldo + d - a), cifre::euro(*s));
            saldo = s;
        }
    }
    if (movimenti == 0) out << QStringLiteral("%1: nessun movimento letto").arg(layout);
    if (!totDare || !totAvere || !totSaldo) {
        out << QStringLiteral("%1: i totali del periodo non si leggono").arg(layout);
        return out;
    }
    if (!cifre::pari(sommaDare, *totDare, movimenti))
        out << QStringLiteral("%1: il dare somma %2, \"Totale Dare periodo\" %3").arg(layout, cifre::euro(sommaDare), cifre::euro(*totDare));
    if (!cifre::pari(sommaAvere, *totAvere, movimenti))
        out << QStringLiteral("%1: l'avere somma %2, \"Totale Avere periodo\" %3").arg(layout, cifre::euro(sommaAvere), cifre::euro(*totAvere));
    if (!cifre::pari(*totDare - *totAvere, *totSaldo, 2))
        out << QStringLiteral("%1: dare %2 - avere %3, \"Saldo (periodo)\" %4").arg(layout, cifre::euro(*totDare), cifre::euro(*totAvere), cifre::euro(*totSaldo));
    if (dare) *dare = *totDare;
    if (avere) *avere = *totAvere;
    return out;
}

} // namespace velmo::printing::conti

namespace velmo::printing::conti {

// The supplier orders: the rows of each order (its pages up to its "Totale articoli" line)
// count, sum their quantities and their quantities times their prices to what that line says,
// and every order's together to the closing "Totale generale articoli" line.
inline QStringList difettiOrdini(const QString& layout, const std::vector<print::Page>& pagine) {
    QStringList out;
    static const QRegularExpression re(QStringLiteral("^Totale (generale )?articoli (?:elaborati +)?(\\d+), Tot\\. quantità (\\S+)"
                                                      "(?: per un valore di € (\\S+))?"));
    struct Conto {
        int righe = 0;
        double q = 0, v = 0;
    } ordine, tutti;
    int totali = 0;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const std::vector<Testo> testi = cifre::testi(pagine[n]);
        const bool barcode = std::any_of(testi.begin(), testi.end(), [](const Testo& t) { return t.testo == QLatin1String("Barcode"); });
        const double cQta[2] = {barcode ? 3000.0 : 1500.0, barcode ? 4300.0 : 2850.0}, cPrezzo[2] = {9300, 11300};
        for (const auto& [y, riga] : cifre::righe(testi, 1000, 16500).toStdMap()) {
            std::optional<QRegularExpressionMatch> m;
            for (const Testo& t : riga)
                if (const auto x = re.match(t.testo); x.hasMatch()) m = x;
            if (m) {
                const bool generale = !m->captured(1).isEmpty();
                const Conto& c = generale ? tutti : ordine;
                const int righe = m->captured(2).toInt();
                const double q = cifre::cifra(m->captured(3)).value_or(-1), v = cifre::cifra(m->captured(4)).value_or(0);
                if (righe != c.righe || !cifre::pari(q, c.q) || !cifre::pari(v, c.v, c.righe))
                    out << QStringLiteral("%1, pagina %2: \"%3\", le righe sono %4 per %5 e € %6")
                               .arg(layout)
                               .arg(n + 1)
                               .arg(m->captured(0))
                               .arg(c.righe)
                               .arg(c.q)
                               .arg(cifre::euro(c.v));
                if (!generale) ordine = {};
                ++totali;
                continue;
            }
            const auto q = su(riga, cQta), p = su(riga, cPrezzo);
            if (!q || !p) continue;
            for (Conto* c : {&ordine, &tutti}) {
                ++c->righe;
                c->q += *q;
                c->v += *q * *p;
            }
        }
    }
    if (totali == 0) out << QStringLiteral("%1: nessuna riga \"Totale articoli\"").arg(layout);
    if (tutti.righe == 0) out << QStringLiteral("%1: nessuna riga letta").arg(layout);
    return out;
}

} // namespace velmo::printing::conti
