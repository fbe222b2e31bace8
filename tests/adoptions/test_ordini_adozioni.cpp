// The adoption list's purchasing aid: an article's figures, the order lines written for its own
// supplier, the deletions, and the history of the previous years.
#include "fixture.h"

#include "adoptions/ordini_adozioni.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

using vb::Currency;

// The three articles cover the supplier cases: LIB1 has its own, LIB2 leaves it out, LIB3 has an
// empty one. Only LIB1 has a stock row.
class OrdiniAdozioni : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        inserisce(*arc, QStringLiteral("vlm_fo"), {{QStringLiteral("CODICE"), QStringLiteral("FO1")}, {QStringLiteral("RAGSOC"), QStringLiteral("Distribuzione Nord")}});
        articolo(QStringLiteral("LIB1"), QStringLiteral("Grammatica"),
                 {{QStringLiteral("CODICEFO"), QStringLiteral("FO1")}, {QStringLiteral("CODICECASA"), QStringLiteral("GR-1")}});
        articolo(QStringLiteral("LIB2"), QStringLiteral("Antologia"));  // no supplier: the generic one
        // An empty supplier is not the same as one left out: LIB2 orders from gen, while LIB3 is
        // refused with FornitoreMancante.
        articolo(QStringLiteral("LIB3"), QStringLiteral("Atlante"), {{QStringLiteral("CODICEFO"), QStringLiteral("")}});
        // The six figures all differ, so a figure read from the wrong column shows up in the test.
        inserisce(*arc, QStringLiteral("vlm_01s"), {{QStringLiteral("CODICE"), QStringLiteral("LIB1")}, {QStringLiteral("MAGA"), QStringLiteral("DP")},
                                                     {QStringLiteral("GIACENZA"), 4}, {QStringLiteral("PRENOTATO"), 7}, {QStringLiteral("ACQUISTO"), 10},
                                                     {QStringLiteral("RESOA"), 1}, {QStringLiteral("VENDUTO"), 5}, {QStringLiteral("SCORTA"), 2}});
    }
    // Lists the order lines in the order they were inserted. A null store or base code is turned
    // into empty text, so the two cannot be told apart here.
    QStringList ordini() {
        return righe(QStringLiteral("SELECT CODICE, FORNIT, IFNULL(MAGA, ''), QUANT, QUANTITA, IFNULL(CODBASE, '') FROM vlm_ord ORDER BY rowid"));
    }
};

TEST_F(OrdiniAdozioni, UnArticoloSceltoMostraIDatiECreaLaRigaDelFornitore) {
    DatiOrdine d = CARICAdatiordine(*arc, QStringLiteral("LIB1"), QStringLiteral("DP"), nullptr, QStringLiteral("SC1"), QStringLiteral("1"));
    ASSERT_TRUE(d.trovato);
    EXPECT_EQ(d.fornitore, QStringLiteral("FO1"));
    // The usual supplier is shown as code, two blanks, then name.
    EXPECT_EQ(d.fornitoreAbituale, QStringLiteral("FO1  Distribuzione Nord"));
    EXPECT_EQ((QStringList{d.giacenza, d.prenotato, d.acquisto, d.reso, d.venduto, d.scorta}),
              (QStringList{"4", "7", "10", "1", "5", "2"}));
    // Loading the figures also writes: it leaves a zero line for the article's supplier, without
    // store or base code. A line created by CONFERMAordine has both.
    EXPECT_EQ(ordini(), QStringList{QStringLiteral("LIB1|FO1||0|0|")});

    // An article without a supplier orders from the generic one; lines of other suppliers add up.
    inserisce(*arc, QStringLiteral("vlm_ord"), {{QStringLiteral("CODICE"), QStringLiteral("LIB2")}, {QStringLiteral("FORNIT"), QStringLiteral("FO1")},
                                                 {QStringLiteral("QUANT"), 3}, {QStringLiteral("QUANTITA"), 2}});
    d = CARICAdatiordine(*arc, QStringLiteral("LIB2"), QStringLiteral("DP"), nullptr, QString(), QString());
    EXPECT_EQ(d.fornitore, QStringLiteral("gen"));
    // QUANT is what has been ordered and QUANTITA what is still to order. Both come from the FO1
    // line, although LIB2 itself orders from gen.
    EXPECT_EQ(d.ordinato, Currency::fromInt(3));
    EXPECT_EQ(d.daOrdinare, Currency::fromInt(2));
    // No stock row gives empty text, not "0", so an unknown stock can be told from an empty one.
    EXPECT_TRUE(d.giacenza.isEmpty());
    // An unknown article is reported through trovato, so callers test it before using the other
    // fields.
    EXPECT_FALSE(CARICAdatiordine(*arc, QStringLiteral("GONE"), QStringLiteral("DP"), nullptr, {}, {}).trovato);
}

TEST_F(OrdiniAdozioni, ConfermaAggiungeAllaPrimaRigaDelFornitoreDellArticolo) {
    // The line of another supplier is left alone; the article's own gets a line in the main store.
    inserisce(*arc, QStringLiteral("vlm_ord"), {{QStringLiteral("CODICE"), QStringLiteral("LIB1")}, {QStringLiteral("FORNIT"), QStringLiteral("FO9")},
                                                 {QStringLiteral("QUANT"), 5}, {QStringLiteral("QUANTITA"), 0}});
    // Confirming adds to QUANTITA and leaves QUANT alone: 3 + 4 - 2,5 gives 4,5 on a single FO1
    // line.
    EXPECT_EQ(CONFERMAordine(*arc, QStringLiteral("LIB1"), QStringLiteral("DP"), false, QStringLiteral("3")).esito, EsitoOrdine::Fatto);
    EXPECT_EQ(CONFERMAordine(*arc, QStringLiteral("LIB1"), QStringLiteral("DP"), false, QStringLiteral("4")).esito, EsitoOrdine::Fatto);
    // The quantity is typed text with a decimal comma, and a negative one lowers the line. The
    // result carries the amount typed, -2,5, not the new total of 4,5.
    EXPECT_EQ(CONFERMAordine(*arc, QStringLiteral("LIB1"), QStringLiteral("DP"), false, QStringLiteral("-2,5")).quantita,
              Currency::parse(QStringLiteral("-2,5")));
    EXPECT_EQ(ordini(), (QStringList{"LIB1|FO9||5|0|", "LIB1|FO1|DP|0|4,5|GR-1"}));

    // An empty quantity counts as not numeric, while a typed 0 has an outcome of its own.
    struct Caso {
        const char* quantita;
        EsitoOrdine esito;
    } rifiuti[] = {{"tre", EsitoOrdine::QuantitaNonNumerica}, {"0", EsitoOrdine::QuantitaZero}, {"", EsitoOrdine::QuantitaNonNumerica}};
    for (const Caso& c : rifiuti)
        EXPECT_EQ(CONFERMAordine(*arc, QStringLiteral("LIB2"), QStringLiteral("DP"), false, QString::fromLatin1(c.quantita)).esito,
                  c.esito)
            << c.quantita;
    // Refused, yet the generic supplier's line is set up.
    EXPECT_EQ(ordini().last(), QStringLiteral("LIB2|gen|DP|0|0|"));
    // The quantity is valid here and in the next call, so the refusal can only come from the
    // missing supplier or the missing article.
    EXPECT_EQ(CONFERMAordine(*arc, QStringLiteral("LIB3"), QStringLiteral("DP"), false, QStringLiteral("1")).esito,
              EsitoOrdine::FornitoreMancante);
    EXPECT_EQ(CONFERMAordine(*arc, QStringLiteral("GONE"), QStringLiteral("DP"), false, QStringLiteral("1")).esito,
              EsitoOrdine::ArticoloMancante);
}

TEST_F(OrdiniAdozioni, CodiceBaseDellaRiga) {
    // A base code already on the line is kept unless codiceCasaOrdini is set; a missing or empty
    // one is filled from the article's CODICECASA, GR-1.
    struct Caso {
        bool codiceCasaOrdini;
        const char* baseEsistente;  // nullptr: no line yet
        const char* atteso;
    } casi[] = {{false, nullptr, "GR-1"}, {false, "SP-9", "SP-9"}, {true, "SP-9", "GR-1"}, {false, "", "GR-1"}};
    for (const Caso& c : casi) {
        // Each case starts with no lines, because the check below reads a single value without
        // naming a line.
        arc->execute(QStringLiteral("DELETE FROM vlm_ord"));
        // The line holds fo1 and the article FO1, so the match has to ignore case. Otherwise a
        // second line would be added and, for instance, the third case would still read SP-9 from
        // the first.
        if (c.baseEsistente)
            inserisce(*arc, QStringLiteral("vlm_ord"), {{QStringLiteral("CODICE"), QStringLiteral("LIB1")}, {QStringLiteral("FORNIT"), QStringLiteral("fo1")},
                                                         {QStringLiteral("CODBASE"), QString::fromLatin1(c.baseEsistente)}});
        CONFERMAordine(*arc, QStringLiteral("LIB1"), QStringLiteral("DP"), c.codiceCasaOrdini, QStringLiteral("1"));
        EXPECT_EQ(val(QStringLiteral("SELECT CODBASE FROM vlm_ord")).toString(), QString::fromLatin1(c.atteso))
            << c.codiceCasaOrdini << " " << (c.baseEsistente ? c.baseEsistente : "-");
    }
}

TEST_F(OrdiniAdozioni, EliminaUnaRigaDelFornitoreOTutteLeRighe) {
    // Two lines of the article's own supplier and one of another, to tell deleting one line from
    // deleting the article's lines.
    for (const char* f : {"FO1", "FO1", "FO2"})
        inserisce(*arc, QStringLiteral("vlm_ord"), {{QStringLiteral("CODICE"), QStringLiteral("LIB1")}, {QStringLiteral("FORNIT"), QLatin1String(f)},
                                                     {QStringLiteral("QUANT"), 1}});
    inserisce(*arc, QStringLiteral("vlm_ord"), {{QStringLiteral("CODICE"), QStringLiteral("LIB2")}, {QStringLiteral("FORNIT"), QStringLiteral("gen")}});
    // One call removes one line even though two match: three lines become two.
    EXPECT_TRUE(ELIMINArigaordine(*arc, QStringLiteral("LIB1")));
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODICE = 'LIB1'")).toInt(), 2);
    // This deletion ignores the supplier, so the remaining FO1 line and the FO2 line both go, and
    // the number removed is returned.
    EXPECT_EQ(ELIMINAordiniarticolo(*arc, QStringLiteral("LIB1")), 2);
    // With no line left the result is false and not an error; the line of LIB2 has survived both
    // deletions.
    EXPECT_FALSE(ELIMINArigaordine(*arc, QStringLiteral("LIB1")));
    EXPECT_EQ(ordini(), QStringList{QStringLiteral("LIB2|gen||0|0|")});
}

TEST_F(OrdiniAdozioni, StoricoEVendutoAllaClasseDellAnnoPrima) {
    db::DatabasePtr prec = archivio(QStringLiteral("C:\\VELMO\\DATI\\001_2023\\VelmomaxARC.mdb"));
    prec->execute(QStringLiteral("INSERT INTO vlm_ditt (ANNO) VALUES (2023)"));
    // Store M2 has 9 and 9, so history that forgot the store would give 39 and 13 instead of 30
    // and 4.
    prec->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, ACQUISTO, RESOA) VALUES ('LIB1', 'DP', 30, 4), ('LIB1', 'M2', 9, 9)"));
    // Sales 1 and 2 count, 3 + 2 = 5. Each of the others differs in one respect: class, TQUA,
    // store or TIPO. Dropping a single condition would therefore change the sum, for instance to
    // 12 without the class.
    struct Vendita {
        int operazione;
        const char *tipo, *scuola, *classe, *tqua, *maga;
        int qua;
    } vendite[] = {{1, "VF", "SC1", "1", "VE", "DP", 3}, {2, "VF", "SC1", "1", "VE", "DP", 2}, {3, "VF", "SC1", "2", "VE", "DP", 7},
                   {4, "VF", "SC1", "1", "VP", "DP", 5}, {5, "VF", "SC1", "1", "VE", "M2", 6}, {6, "BC", "SC1", "1", "VE", "DP", 8}};
    // School and class are on the head, article, store and quantity on the line; TIPO and
    // OPERAZIONE tie the two together, so both tables are needed for the sum.
    for (const Vendita& v : vendite) {
        prec->execute(QStringLiteral("INSERT INTO vlm_01t (TIPO, OPERAZIONE, SCUOLA, CLASSE) VALUES (?, ?, ?, ?)"),
                      {QLatin1String(v.tipo), v.operazione, QLatin1String(v.scuola), QLatin1String(v.classe)});
        prec->execute(QStringLiteral("INSERT INTO vlm_01c (TIPO, OPERAZIONE, TQUA, CODICE, MAGA, QUA) VALUES (?, ?, ?, 'LIB1', ?, ?)"),
                      {QLatin1String(v.tipo), v.operazione, QLatin1String(v.tqua), QLatin1String(v.maga), v.qua});
    }
    EXPECT_EQ(vendutoAnnoPrecedente(*prec, QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("DP")),
              Currency::fromInt(5));
    const StoricoAnno s = CARICAstorico(*prec, QStringLiteral("LIB1"), QStringLiteral("DP"));
    EXPECT_EQ(s.anno, QStringLiteral("2023"));
    EXPECT_EQ(s.acquisto, Currency::fromInt(30));
    EXPECT_EQ(s.reso, Currency::fromInt(4));
    // Without a stock row the purchase has no value at all, which is different from a purchase of
    // zero.
    EXPECT_FALSE(CARICAstorico(*prec, QStringLiteral("LIB2"), QStringLiteral("DP")).acquisto.has_value());
    prec->close();
}

} // namespace
} // namespace velmo::adoptions::test
