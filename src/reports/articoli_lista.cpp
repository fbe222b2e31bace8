/*
 * Prepares the article list in its three modes, "SC", "AA" and "LI": the window caption, the
 * column table and the rows read from an open recordset. The columns and the rows are built by
 * separate functions that must agree, because a print column picks its text by position in the
 * row's cells, with -1 standing for the row's tag. Both functions upper-case the mode themselves
 * and decide through the same date test whether "AA" ends in a price or a last-sale date. An
 * unknown mode yields an empty caption, no columns and no rows.
 */
#include "reports/articoli_lista.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QDate>

namespace velmo::reports {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// These three arrays run parallel to OpzioniArticoli::listini: index i is the same price in all of
// them, and index 5 is the purchase price. Reordering one alone would put a heading over another
// price.
const char* const kPrezzi[6] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5", "ULTIMOPREZZO"};
const char* const kTitoliPrezzi[6] = {"Listino 1", "Listino 2", "Listino 3", "Listino 4", "Listino 5", "Pre. Acq."};
const char* const kTitoliStampa[6] = {"List. 1", "List. 2", "List. 3", "List. 4", "List. 5", "Pr acq."};

// A column the selection lacks reads as empty text, so a narrower query still lists.
QString campo(const db::Recordset& rs, const char* nome) {
    const QString n = QString::fromLatin1(nome);
    return rs.hasField(n) ? rs[n].str() : QString();
}

vb::Currency importo(const db::Recordset& rs, const char* nome) {
    const QString n = QString::fromLatin1(nome);
    return rs.hasField(n) ? rs[n].cur() : vb::Currency();
}

// Only the first three characters of the volume are shown: DESCRIZ "ATLANTE" with VOLUME "1234"
// gives "ATLANTE /123".
QString descrizione(const db::Recordset& rs) {
    const QString volume = campo(rs, "VOLUME");
    return volume.isEmpty() ? campo(rs, "DESCRIZ") : campo(rs, "DESCRIZ") + s(" /") + volume.left(3);
}

// A missing or null date leaves the cell empty; a value that does not convert to a valid date is
// shown as its raw text.
QString ultimaVendita(const db::Recordset& rs) {
    if (!rs.hasField(s("DTULVEN")) || rs[s("DTULVEN")].isNull())
        return {};
    const QDate d = rs[s("DTULVEN")].date();
    return d.isValid() ? vb::dateText(d) : rs[s("DTULVEN")].str();
}

} // namespace

QString titoloArticoli(const QString& modo) {
    const QString m = modo.toUpper();
    if (m == QLatin1String("SC"))
        return s("Lista articoli sottoscorta");
    if (m == QLatin1String("AA"))
        return s("Lista articoli");
    if (m == QLatin1String("LI"))
        return s("Consultazione listini");
    return {};
}

// Blank or partial text fails the parse and counts as no date. "31/12/1999" is refused by the year
// test, "01/01/2000" passes.
bool dataVenditaPresente(const QString& testo) {
    const QDate d = QDate::fromString(testo.trimmed(), s("dd/MM/yyyy"));
    return d.isValid() && d.year() >= 2000;
}

std::vector<ColonnaElenco> colonneArticoli(const OpzioniArticoli& o) {
    const QString m = o.modo.toUpper();
    if (m == QLatin1String("SC"))
        return {
            {{s("Codice"), 1200}, {s("Codice"), 100, 100, -1}},
            {{s("Codicecasa"), 1600}, {s("Codicecasa"), 1500, 1500, 0}},
            {{s("Descrizione"), 4400}, {s("Descrizione"), 3200, 3200, 1, Adatta::Taglia, 35}},
            {{s("Um"), 500}, {s("Um"), 7600, 7600, 2}},
            {{s("Giacenza"), 1100, true}, {s("Giac."), 8500, 8000, 3, Adatta::Destra, 8}},
            {{s("Scorta  "), 1100, true}, {s("Scorta"), 9300, 8800, 4, Adatta::Destra, 8}},
            {{s("Prezzo A."), 1100, true}, {s("Prezzo A"), 10300, 9920, 5, Adatta::Destra, 10}},
        };
    if (m == QLatin1String("AA")) {
        std::vector<ColonnaElenco> c{
            {{s("Codice"), 1200}, {s("Codice"), 100, 100, -1}},
            {{s("Codicecasa"), 1600}, {s("Codicecasa"), 1500, 1500, 0}},
            {{s("Descrizione"), 4400}, {s("Descrizione"), 3250, 3250, 1, Adatta::Taglia, 38}},
            {{s("Um"), 500}, {s("Um"), 8000, 8000, 2}},
            {{s("Produttore"), 1100}, {s("Produt."), 8400, 8400, 3}},
            {{s("Fornitore"), 1100}, {s("Fornit."), 9300, 9300, 4}},
        };
        // The print keeps its price heading over a last-sale date.
        const ColonnaStampa prezzo{s("Prezzo"), 10500, 10100, 5, Adatta::Destra, 8};
        // Only the on-screen column changes; the print column is shared and reads cell 5 either
        // way, which righeArticoli fills with the date or the price.
        if (dataVenditaPresente(o.dataVendita))
            c.push_back({{s("Ult.Vend"), 1100}, prezzo});
        else
            c.push_back({{s("Prezzo"), 1100, true}, prezzo});
        return c;
    }
    if (m == QLatin1String("LI")) {
        std::vector<ColonnaElenco> c{
            {{s("Codice"), 1150}, {s("Codice"), 100, 100, -1}},
            {{s("Codicecasa"), 1400}, {s("Codicecasa"), 1500, 1500, 0}},
            {{s("Descrizione"), 3500}, {s("Descrizione"), 3200, 3200, 1, Adatta::Taglia, 35}},
        };
        // The page has room for the first three prices ticked.
        const int x[3] = {7800, 9100, 10400};
        // Counts the ticked prices, not the positions in listini. With indexes 0, 2, 4 and 5
        // ticked, the first three print at 7800, 9100 and 10400 from cells 2, 3 and 4; the fourth
        // is on screen only.
        int n = 0;
        for (int i = 0; i < 6; ++i)
            if (o.listini[size_t(i)]) {
                ColonnaElenco k{{s(kTitoliPrezzi[i]), 1000, true}, {}, n < 3};
                if (n < 3)
                    // The purchase price sits a little further right than the list prices.
                    k.stampa = {s(kTitoliStampa[i]), x[n], x[n] - (i == 5 ? 400 : 600), 2 + n};
                c.push_back(k);
                ++n;
            }
        return c;
    }
    return {};
}

std::vector<LineaLista> righeArticoli(db::Recordset& rs, const OpzioniArticoli& o) {
    const QString m = o.modo.toUpper();
    const QString fq = ctx().FORMATOquantita, fp = ctx().FORMATOprezzo;
    // Must be the same condition colonneArticoli uses, or dates would stand under a price heading.
    const bool vendita = m == QLatin1String("AA") && dataVenditaPresente(o.dataVendita);
    std::vector<LineaLista> righe;
    // Leaves the recordset untouched for an unknown mode, and lets the last branch of the loop
    // take "LI" for granted.
    if (m != QLatin1String("SC") && m != QLatin1String("AA") && m != QLatin1String("LI"))
        return righe;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = campo(rs, "CODICE");
        LineaLista r{m == QLatin1String("LI") ? codice : codice.toLower(), codice,
                     {campo(rs, "CODICECASA"), descrizione(rs)}};
        if (m == QLatin1String("SC")) {
            r.celle << campo(rs, "UM") << vb::Format(importo(rs, "GIACENZA"), fq) << vb::Format(importo(rs, "SCORTA"), fq)
                    << vb::Format(importo(rs, "PREZZOA"), fp);
        } else if (m == QLatin1String("AA")) {
            r.celle << campo(rs, "UM") << campo(rs, "CODICEPRO") << campo(rs, "CODICEFO")
                    << (vendita ? ultimaVendita(rs) : vb::Format(importo(rs, "PREZZO"), fp));
        } else {
            int prezzi = 0;
            for (int i = 0; i < 6; ++i)
                if (o.listini[size_t(i)]) {
                    // Only ticked prices add a cell, in index order, so the nth one lands in cell
                    // 2 + n, where its column looks for it.
                    r.celle << util::FORMATTAcolonna(vb::Format(importo(rs, kPrezzi[i]), fp), 10, true);
                    ++prezzi;
                }
            // The article's row goes in before its descriptions, so that they follow it. It is
            // moved from here and must not be used afterwards.
            righe.push_back(std::move(r));
            const QString d1 = campo(rs, "DESCRIZ1"), d2 = campo(rs, "DESCRIZ2"), d3 = campo(rs, "DESCRIZ3");
            if (o.piuRighe && !(d1.isEmpty() && d2.isEmpty() && d3.isEmpty())) {
                LineaLista altre{codice, codice, {QString(), d1 + s("     ") + d2 + s("     ") + d3}};
                // Empty cells bring the description row to the same length as the article's row.
                for (int i = 0; i < prezzi; ++i)
                    altre.celle << QString();
                righe.push_back(std::move(altre));
            }
            // Skips the push shared by the other modes, which would add the moved-from row again;
            // the loop still advances the recordset.
            continue;
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

} // namespace velmo::reports
