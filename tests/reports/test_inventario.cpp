// The inventory: which articles its filters select, how it values them and what it prints.
#include "archivio_report.h"

#include "reports/inventario.h"
#include "reports/prezzo_medio.h"
#include "posting/calcolo.h"
#include "reports/stampe_magazzino.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace velmo::reports {
namespace {

using vb::Currency;

// Checks the inventory against a small archive that each test fills itself, comparing the
// resulting rows with values worked out by hand. The filters become a selection, the calculation
// runs on that selection with a separate set of options, and the rows come back as articles,
// optional variant rows and closing totals. Several settings, such as stock kind, used books,
// excluded books and store, exist in both filters and options, so a test sets the two alike before
// calculating. The average purchase price is also tested alone, on load rows without any article
// record.
class Inventario : public test::ArchivioReport {
protected:
    // The filters are taken by value because selezioneInventario writes into the object it
    // receives; the caller's copy stays as it was. The letti pointer, when given, receives the
    // number of articles read, which can exceed the number listed.
    std::vector<LineaLista> calcola(FiltriInventario f, OpzioniInventario o = {}, int* letti = nullptr) {
        return CALCOLAinventario(*db, selezioneInventario(f), o, letti);
    }
    // "tag: house code | description | unit | stock | price | value"
    static QStringList testo(const std::vector<LineaLista>& righe) {
        // Total rows have an empty tag, so their text begins with ": ", which is how the expected
        // lists recognise them.
        QStringList out;
        for (const LineaLista& r : righe)
            out << r.tag + QStringLiteral(": ") + r.celle.join(QLatin1Char('|'));
        return out;
    }
    // Rows without a tag, the totals, are skipped. Variant rows carry their article's tag, so with
    // detail on a code would appear once more for each variant.
    static QStringList codici(const std::vector<LineaLista>& righe) {
        QStringList out;
        for (const LineaLista& r : righe)
            if (!r.tag.isEmpty())
                out << r.tag;
        return out;
    }
    void carico(const char* codice, const char* numper, double qua, double prezzo, double sco1 = 0, double sco2 = 0,
                const char* tipo = "AM", const char* tqua = "AM", const char* tabella = "vlm_01c") {
        // The operation number is fixed at 1, so the growing riga_ is what tells one load row from
        // another. Only the table name is put into the text of the statement; the values are
        // bound.
        db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, SCO2, "
                                   "NUMPER) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(QLatin1String(tabella)),
                    {QString::fromLatin1(tipo), ++riga_, QString::fromLatin1(codice), QString::fromLatin1(tqua), qua,
                     prezzo, sco1, sco2, QString::fromLatin1(numper)});
    }
    int riga_ = 0;
};

TEST_F(Inventario, EachArticleOnceWithItsStockWhateverItsStores) {
    articolo({"LIB1", "Atlante", 5, 12.5});
    deposito("LIB1", "DP", 3);
    deposito("LIB1", "M2", 2);
    articolo({"lib2", "Botanica", 2, 10});
    articolo({"LIB3", "Cucina", 0, 8});
    deposito("LIB3", "DP", 0);
    int letti = 0;
    const auto righe = calcola({}, {}, &letti);
    // Three articles are read but two are listed: LIB3 has no stock and the default stock filter
    // drops it. LIB1 has two store rows yet counts once, so the totals are 5 + 2 = 7 pieces and
    // 62,50 + 20,00 = 82,50.
    EXPECT_EQ(letti, 3);
    EXPECT_EQ(testo(righe), (QStringList{"LIB1: C-LIB1|Atlante|PZ|5|12,50|62,50", "lib2: C-lib2|Botanica|PZ|2|10,00|20,00",
                                         ": |Totale Quantità||7||", ": |Totale Valore||||82,50"}));
    // An article row's testo is its code in lower case, while a total row leaves it empty.
    EXPECT_EQ(righe[0].testo, QStringLiteral("lib1"));
    EXPECT_EQ(righe[2].testo, QString());

    // A store chosen: only the articles with a row for it.
    FiltriInventario f;
    f.deposito = QStringLiteral("M2");
    EXPECT_EQ(codici(calcola(f)), QStringList{"LIB1"});
}

TEST_F(Inventario, StockEntries) {
    articolo({"POS", "a", 4, 1});
    articolo({"NEG", "b", -2, 1});
    articolo({"ZER", "c", 0, 1});
    articolo({"USA", "d", 0, 1});
    deposito("USA", "DP", 0, 3);
    deposito("USA", "M2", 0, 2);
    struct Caso {
        const char* codice;
        bool usato;
        QStringList attesi;
    } casi[] = {
        {"", false, {"POS"}},
        {"TT", false, {"POS", "NEG", "ZER", "USA"}},
        {"GP", false, {"POS"}},
        {"GN", false, {"NEG"}},
        {"GZ", false, {"ZER", "USA"}},
        {"GU", false, {"USA"}}, // used stock in its store rows, whatever the total stock
        {"TT", true, {"USA"}},
    };
    // An empty stock code selects the same articles as GP. USA appears under GZ as well as GU,
    // because its ordinary stock is zero while its store rows hold used copies.
    for (const Caso& c : casi) {
        FiltriInventario f;
        f.giacenza = QLatin1String(c.codice);
        f.usato = c.usato;
        OpzioniInventario o;
        o.giacenza = f.giacenza;
        o.usato = c.usato;
        EXPECT_EQ(codici(calcola(f, o)), c.attesi) << c.codice << ' ' << c.usato;
    }
    // The used-book stock of every store row, in the stock column.
    FiltriInventario f;
    f.giacenza = QStringLiteral("TT");
    f.usato = true;
    OpzioniInventario o;
    o.giacenza = f.giacenza;
    o.usato = true;
    // The 5 is 3 used copies in DP plus 2 in M2, valued at the purchase price of 1; the article's
    // own stock of 0 plays no part.
    EXPECT_EQ(testo(calcola(f, o)).first(), QStringLiteral("USA: C-USA|d|PZ|5|1,00|5,00"));
}

TEST_F(Inventario, FiltersOfTheSelection) {
    articolo({"A1", "STORIA \"antica\"", 1, 1, "D", false, "FO1", "ED1"});
    articolo({"A2", "Storia moderna", 1, 1, "D", false, "", "ED2"});
    articolo({"A3", "Zoologia", 1, 1, "D", true, "FO1", ""});
    // A Null producer must match the "-999999" choice just as an empty one would. A3 is also an
    // excluded article, so that case has to set esclusi to see it.
    db->execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = NULL WHERE CODICE = 'A3'"));
    deposito("A1", "DP", 1, 0, 5);
    deposito("A2", "DP", 1, 0, 0);
    struct Caso {
        const char* nome;
        std::function<void(FiltriInventario&)> imposta;
        QStringList attesi;
    } casi[] = {
        {"descrizione", [](FiltriInventario& f) { f.descrizione = QStringLiteral("sto"); }, {"A1", "A2"}},
        {"virgolette", [](FiltriInventario& f) { f.descrizione = QStringLiteral("STORIA \"a"); }, {"A1"}},
        {"intervallo", [](FiltriInventario& f) {
             f.descrizione = QStringLiteral("s");
             f.descrizione2 = QStringLiteral("z");
         }, {"A1", "A2"}},
        {"fornitore", [](FiltriInventario& f) { f.fornitore = QStringLiteral("FO1"); }, {"A1"}},
        {"senza fornitore", [](FiltriInventario& f) { f.fornitore = QStringLiteral("-999999"); }, {"A2"}},
        {"senza produttore", [](FiltriInventario& f) {
             f.produttore = QStringLiteral("-999999");
             f.esclusi = true;
         }, {"A3"}},
        {"sottoscorta", [](FiltriInventario& f) { f.sottoscorta = true; }, {"A1"}},
        {"per fornitore", [](FiltriInventario& f) { f.ordinamento = QStringLiteral("FO"); }, {"A2", "A1"}},
        // No group and no category: empty or never written (A2's are Null, A1's a category).
        {"senza gruppo e categoria", [](FiltriInventario& f) { f.senzaGruppo = true; }, {"A2"}},
    };
    // These updates run after the table of cases is built but before any case is calculated, so
    // they hold for every case.
    db->execute(QStringLiteral("UPDATE vlm_art SET CATMER = 'C1', CODICEGRU = '' WHERE CODICE = 'A1'"));
    db->execute(QStringLiteral("UPDATE vlm_art SET CATMER = NULL, CODICEGRU = NULL WHERE CODICE = 'A2'"));
    for (const Caso& c : casi) {
        FiltriInventario f;
        c.imposta(f);
        OpzioniInventario o;
        o.esclusi = f.esclusi;
        EXPECT_EQ(codici(calcola(f, o)), c.attesi) << c.nome;
    }
    // An empty upper bound takes the lower one.
    FiltriInventario f;
    f.descrizione = QStringLiteral("sto");
    // Called for its effect on f: the missing upper bound is filled in on the caller's object.
    selezioneInventario(f);
    EXPECT_EQ(f.descrizione2, QStringLiteral("sto"));
}

TEST_F(Inventario, ExcludedAndAdoptedBooks) {
    articolo({"ESC", "a", 1, 1, "D", true});
    articolo({"ADO", "b", 1, 1});
    articolo({"LIB", "c", 1, 1});
    db->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib) VALUES ('SC1', '1A', 'ADO')"));
    struct Caso {
        bool nonAdottati, adottati;
        QStringList attesi;
    } casi[] = {{false, false, {"ADO", "LIB"}}, {true, false, {"LIB"}}, {false, true, {"ADO"}}, {true, true, {}}};
    for (const Caso& c : casi) {
        OpzioniInventario o;
        o.nonAdottati = c.nonAdottati;
        o.adottati = c.adottati;
        EXPECT_EQ(codici(calcola({}, o)), c.attesi) << c.nonAdottati << c.adottati;
    }
    FiltriInventario f;
    f.esclusi = true;
    OpzioniInventario o;
    // Asking for excluded books replaces the normal ones instead of adding to them: ADO and LIB
    // are absent.
    o.esclusi = true;
    EXPECT_EQ(codici(calcola(f, o)), QStringList{"ESC"});
}

TEST_F(Inventario, ValuationsAndVariants) {
    articolo({"MED", "a", 4, 9});
    // Average for MED: (10 x 5 less 10% + 30 x 4) / 40 = 165 / 40 = 4,125. The row shows 4,13, but
    // the value is 4 x 4,125 = 16,50, so it comes from the unrounded price.
    carico("MED", "", 10, 5, 10);
    carico("MED", "", 30, 4);
    articolo({"NOC", "b", 2, 7}); // no loads: its purchase price
    articolo({"MAG", "c", 9, 1, "A"});
    // BLU has no stock and gets no row even when all stock kinds are requested, whereas the
    // negative VERDE does.
    for (auto [k, g, u] : {std::tuple{"ROSSO", 3.0, 2.0}, {"BLU", 0.0, 5.0}, {"VERDE", -1.0, 4.0}})
        db->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, GIACENZA, ULTIMOPREZZO) VALUES "
                                   "('MAG', 'DP', ?, ?, ?)"),
                    {QLatin1String(k), g, u});
    FiltriInventario f;
    f.giacenza = QStringLiteral("TT");
    OpzioniInventario o;
    o.giacenza = f.giacenza;
    o.valorizzazione = 1;
    o.dettaglio = true;
    // With detail, MAG's own row has no value and its 9 pieces stay out of the total, which is 4 +
    // 2 + 3 - 1 = 8. Its variants have no loads and are valued at zero, without the fallback to
    // the purchase price that NOC gets.
    EXPECT_EQ(testo(calcola(f, o)),
              (QStringList{"MED: C-MED|a|PZ|4|4,13|16,50", "NOC: C-NOC|b|PZ|2|7,00|14,00", "MAG: C-MAG|c|PZ|9|0,00|0",
                           "MAG: ROSSO||PZ|3|0,00|0", "MAG: VERDE||PZ|-1|0,00|0", ": |Totale Quantità||8||",
                           ": |Totale Valore||||30,50"}));
    // The last purchase price of each variant.
    o.valorizzazione = 0;
    EXPECT_EQ(testo(calcola(f, o)).mid(2, 3),
              (QStringList{"MAG: C-MAG|c|PZ|9|0,00|0", "MAG: ROSSO||PZ|3|2,00|6,00", "MAG: VERDE||PZ|-1|4,00|-4,00"}));
    // Without detail the article is valued as a whole.
    o.dettaglio = false;
    EXPECT_EQ(testo(calcola(f, o)).at(2), QStringLiteral("MAG: C-MAG|c|PZ|9|1,00|9,00"));
}

TEST_F(Inventario, VariantRowsOfTheChosenStore) {
    articolo({"MAG", "c", 9, 1, "A"});
    deposito("MAG", "DP", 4);
    deposito("MAG", "M2", 5);
    for (auto [m, k, g] : {std::tuple{"DP", "ROSSO", 3.0}, {"M2", "ROSSO", 5.0}, {"M2", "BLU", 1.0}})
        db->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, GIACENZA, ULTIMOPREZZO) VALUES "
                                   "('MAG', ?, ?, ?, 2)"),
                    {QLatin1String(m), QLatin1String(k), g});
    struct Caso {
        const char* deposito;
        QStringList varianti;
    } casi[] = {{"", {"BLU 1", "ROSSO 8"}}, {"DP", {"ROSSO 3"}}, {"M2", {"BLU 1", "ROSSO 5"}}};
    // With no store chosen a variant's stock is summed over the stores, so ROSSO gives 3 + 5 = 8;
    // a chosen store counts just its own rows.
    for (const Caso& c : casi) {
        FiltriInventario f;
        f.deposito = QLatin1String(c.deposito);
        OpzioniInventario o;
        o.dettaglio = true;
        o.deposito = f.deposito;
        QStringList varianti;
        for (const LineaLista& r : calcola(f, o))
            if (!r.tag.isEmpty() && r.celle[1].isEmpty())
                varianti << r.celle[0] + QLatin1Char(' ') + r.celle[3];
        EXPECT_EQ(varianti, c.varianti) << c.deposito;
    }
}

TEST_F(Inventario, AveragePurchasePrice) {
    carico("ART", "", 10, 5, 10);
    carico("ART", "", 30, 4);
    // Loads at price zero stay out of the quantity too: the average is 6, not 60 / 20 = 3.
    carico("GRATIS", "", 10, 0);
    carico("GRATIS", "", 10, 6);
    // Discounts apply one after the other: 100 x 0,90 x 0,95 = 85,5, not 85.
    carico("SCO", "", 1, 100, 10, 5);
    carico("VAR", "ROSSO", 2, 8);
    carico("VAR", "BLU", 2, 4);
    // Rows in vlm_01cb, and those with TQUA "OF" below, do not enter the average, so both articles
    // give 0.
    carico("DDT", "", 5, 5, 0, 0, "AM", "AM", "vlm_01cb");
    carico("OMA", "", 5, 5, 0, 0, "AM", "OF");
    carico("ZERO", "", 5, 5);
    // The quantities cancel out, and a zero total must give 0 instead of a division by zero.
    carico("ZERO", "", -5, 5);
    struct Caso {
        const char *codice, *chiave, *atteso;
    } casi[] = {
        {"ART", "", "4,125"},  {"GRATIS", "", "6"}, {"SCO", "", "85,5"}, {"VAR", "", "6"}, {"VAR", "ROSSO", "8"},
        {"VAR", "GIALLO", "0"}, {"DDT", "", "0"},   {"OMA", "", "0"},    {"ZERO", "", "0"}, {"NESSUNO", "", "0"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(posting::calcolo::testoImporto(
                      CALCOLAprezzomedio(QLatin1String(c.codice), QStringLiteral("22"), QLatin1String(c.chiave))),
                  QLatin1String(c.atteso))
            << c.codice << ' ' << c.chiave;
}

} // namespace
} // namespace velmo::reports
