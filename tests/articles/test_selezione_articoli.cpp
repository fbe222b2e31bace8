// The article selection of the stock variation filter: which store rows of which articles come,
// in which order, and how the joined columns are named.
#include "fixture.h"

#include "articles/selezione_articoli.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

// Fills the archive with six articles, their store rows, adoptions and schools, then runs the SQL
// that selezioneGiacenze builds from a filter and checks the rows that come back. SetUp writes the
// same data before each test. A test fills a FiltroGiacenze, opens the returned text together with
// its parameters, and joins one column of the recordset into a comma-separated list. The lists
// count rows, not articles: an article comes once for each matching store row, multiplied by its
// matching adoptions when these take part.
class SelezioneTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        // code, description, author, producer, supplier, stock, invisible
        struct A {
            const char *codice, *descriz, *autore, *pro, *fo;
            double giacenza;
            bool invisibile;
        };
        // B1 is invisible and is still expected in lists below, so the flag does not keep it out.
        // Z9 gets no store row: it shares supplier F2 with C1 and D1, yet the F2 case expects just
        // those two. The quote and the SQL words in D1's description have to be stored as plain
        // text.
        for (const A& a : {A{"A1", "ALGEBRA UNO", "ROSSI", "ZAN", "F1", 5, false},
                           A{"A2", "ALGEBRA DUE", "ROSSINI", "ZAN", nullptr, 0.5, false},
                           A{"B1", "BIOLOGIA", "BIANCHI", nullptr, "F1", 0, true},
                           A{"C1", "CHIMICA", "VERDI", "MON", "F2", -2, false},
                           A{"D1", "DIRITTO'; DROP TABLE vlm_art; --", "NERI", "MON", "F2", 1, false},
                           A{"Z9", "ZOOLOGIA SENZA DEPOSITO", "BLU", "MON", "F2", 3, false}}) {
            Art x;
            x.codice = QString::fromLatin1(a.codice);
            x.descriz = QString::fromLatin1(a.descriz);
            x.autore = QString::fromLatin1(a.autore);
            x.codicepro = a.pro ? QString::fromLatin1(a.pro) : QString();
            x.codicefo = a.fo ? QString::fromLatin1(a.fo) : QString();
            x.giacenza = a.giacenza;
            x.invisibile = a.invisibile;
            articolo(x);
        }
        // A1's two store rows, 4 and 1, add up to its article stock of 5, so the two GIACENZA
        // columns can be told apart. A1 in DP (4 against 10) and C1 (-2 against 1) are below
        // SCORTA; B1, at 0 against 0, does not count as short.
        arc->execute(QStringLiteral(
            "INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, SCORTA, PRENOTATO, DTULVEN) VALUES "
            "('A1', 'DP', 4, 10, 0, '2012-05-10'), ('A1', 'D2', 1, 0, 2, '2012-05-21'), ('A2', 'DP', 0.5, 0, 0, NULL), "
            "('B1', 'DP', 0, 0, 1, '2012-05-15'), ('C1', 'DP', -2, 1, 0, '1998-01-01'), ('D1', 'DP', 1, 0, 0, NULL)"));
        // A1 is adopted by class 1 of two schools, C1 by class 2 of one. A2, B1 and D1 have store
        // rows but no adoption, which makes them the answer for nonAdottati.
        arc->execute(QStringLiteral("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB) VALUES ('S1', '1', 'A1'), "
                                    "('S2', '1', 'A1'), ('S1', '2', 'C1')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA) VALUES ('S1', 'Liceo', 'S'), "
                                    "('S2', 'Media', 'M')"));
    }
    // The article codes of the rows, with the store when `conDeposito`.
    QString codici(const SelezioneArticoli& s, bool conDeposito = false) {
        // The text and the parameters must come from the same selection. The code is then read as
        // vlm_art.CODICE, because both joined tables have a CODICE column.
        db::Recordset rs = arc->openRecordset(s.sql, s.parametri);
        QStringList out;
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("vlm_art.CODICE")].str() +
                       (conDeposito ? QStringLiteral("/") + rs[QStringLiteral("MAGA")].str() : QString());
        return out.join(u',');
    }
};

TEST_F(SelezioneTest, TheJoinedColumnsOfBothTablesAreQualifiedOnlyWhereTheyShareAName) {
    FiltroGiacenze f;
    f.deposito = QStringLiteral("DP");
    f.ordinamento = ordinamentiGiacenze().value(5); // by code
    const std::optional<SelezioneArticoli> s = selezioneGiacenze(*arc, f);
    ASSERT_TRUE(s.has_value());
    db::Recordset rs = arc->openRecordset(s->sql, s->parametri);
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs[QStringLiteral("vlm_art.codice")].str(), QStringLiteral("A1"));
    EXPECT_EQ(rs[QStringLiteral("vlm_ART.GIACENZA")].cur(), vb::Currency::fromInt(5)); // the article's total
    EXPECT_EQ(rs[QStringLiteral("vlm_01s.GIACENZA")].cur(), vb::Currency::fromInt(4));
    EXPECT_EQ(rs[QStringLiteral("descriz")].str(), QStringLiteral("ALGEBRA UNO"));
    EXPECT_EQ(rs[QStringLiteral("SCORTA")].cur(), vb::Currency::fromInt(10));
}

TEST_F(SelezioneTest, TheStockVariationFilterJoinsAdoptionsOnlyWhenItIsAskedForThem) {
    FiltroGiacenze vuoto;
    // With nothing set there is no selection at all, rather than one over the whole archive, so
    // the optional has to be tested before use.
    EXPECT_FALSE(selezioneGiacenze(*arc, vuoto).has_value());
    struct Caso {
        const char* nome;
        std::function<void(FiltroGiacenze&)> imposta;
        const char* attesi;
    };
    // For class 1, A1's two store rows meet two adoptions: 2 x 2 = 4 rows. Type M leaves school S2
    // alone, so 2 rows. Type T adds no condition, and D1, which no school adopts, stays beside C1.
    // The text "bio" finds BIOLOGIA in either case and does not run on to CHIMICA.
    const Caso casi[] = {
        {"due depositi, due righe", [](FiltroGiacenze& f) { f.produttore = QStringLiteral("ZAN"); }, "A1,A1,A2"},
        {"una riga per adozione", [](FiltroGiacenze& f) { f.classe = QStringLiteral("1"); }, "A1,A1,A1,A1"},
        {"scuola", [](FiltroGiacenze& f) { f.scuola = QStringLiteral("S1"); }, "A1,A1,C1"},
        {"tipo di scuola", [](FiltroGiacenze& f) { f.tipoScuola = QStringLiteral("M"); }, "A1,A1"},
        {"tutti i tipi: nessuna condizione", [](FiltroGiacenze& f) {
             f.tipoScuola = QStringLiteral("T");
             f.fornitore = QStringLiteral("F2");
         }, "C1,D1"},
        {"solo non adottati", [](FiltroGiacenze& f) { f.nonAdottati = true; }, "A2,B1,D1"},
        {"deposito", [](FiltroGiacenze& f) { f.deposito = QStringLiteral("D2"); }, "A1"},
        {"sottoscorta", [](FiltroGiacenze& f) { f.sottoscorta = true; }, "A1,C1"},
        {"descrizione", [](FiltroGiacenze& f) { f.descrizioneDa = QStringLiteral("bio"); }, "B1"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        FiltroGiacenze f;
        f.ordinamento = ordinamentiGiacenze().value(5); // by code
        k.imposta(f);
        const auto s = selezioneGiacenze(*arc, f);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(codici(*s), QString::fromLatin1(k.attesi));
    }
    // By school and class once the adoptions take part.
    FiltroGiacenze f;
    f.classe = QStringLiteral("1");
    f.ordinamento = ordinamentiGiacenze().value(9);
    // The filter is turned into a selection twice, once for the text and once for the parameters;
    // they fit together as long as equal filters give equal selections.
    db::Recordset rs = arc->openRecordset(selezioneGiacenze(*arc, f)->sql, selezioneGiacenze(*arc, f)->parametri);
    QStringList scuole;
    for (; !rs.EOF_(); rs.MoveNext())
        scuole << rs[QStringLiteral("SCUOLA")].str();
    EXPECT_EQ(scuole.join(u','), QStringLiteral("S1,S1,S2,S2"));
}

} // namespace
