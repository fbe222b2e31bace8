// The article selections of the stock variation filter and of the report filter: which store
// rows of which articles come, in which order, and how the joined columns are named.
#include "fixture.h"

#include "articles/selezione_articoli.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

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
        arc->execute(QStringLiteral(
            "INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, SCORTA, PRENOTATO, DTULVEN) VALUES "
            "('A1', 'DP', 4, 10, 0, '2012-05-10'), ('A1', 'D2', 1, 0, 2, '2012-05-21'), ('A2', 'DP', 0.5, 0, 0, NULL), "
            "('B1', 'DP', 0, 0, 1, '2012-05-15'), ('C1', 'DP', -2, 1, 0, '1998-01-01'), ('D1', 'DP', 1, 0, 0, NULL)"));
        arc->execute(QStringLiteral("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB) VALUES ('S1', '1', 'A1'), "
                                    "('S2', '1', 'A1'), ('S1', '2', 'C1')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA) VALUES ('S1', 'Liceo', 'S'), "
                                    "('S2', 'Media', 'M')"));
    }
    // The article codes of the rows, with the store when `conDeposito`.
    QString codici(const SelezioneArticoli& s, bool conDeposito = false) {
        db::Recordset rs = arc->openRecordset(s.sql, s.parametri);
        QStringList out;
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("vlm_art.CODICE")].str() +
                       (conDeposito ? QStringLiteral("/") + rs[QStringLiteral("MAGA")].str() : QString());
        return out.join(u',');
    }
};

TEST_F(SelezioneTest, TheJoinedColumnsOfBothTablesAreQualifiedOnlyWhereTheyShareAName) {
    FiltroArticoli f;
    f.ordinamento = QStringLiteral("CD");
    f.deposito = QStringLiteral("DP");
    const SelezioneArticoli s = selezioneArticoli(*arc, f);
    db::Recordset rs = arc->openRecordset(s.sql, s.parametri);
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs[QStringLiteral("vlm_art.codice")].str(), QStringLiteral("A1"));
    EXPECT_EQ(rs[QStringLiteral("vlm_ART.GIACENZA")].cur(), vb::Currency::fromInt(5)); // the article's total
    EXPECT_EQ(rs[QStringLiteral("vlm_01s.GIACENZA")].cur(), vb::Currency::fromInt(4));
    EXPECT_EQ(rs[QStringLiteral("descriz")].str(), QStringLiteral("ALGEBRA UNO"));
    EXPECT_EQ(rs[QStringLiteral("SCORTA")].cur(), vb::Currency::fromInt(10));
}

TEST_F(SelezioneTest, TheReportFilterKeepsTheRowsEachCriterionAsks) {
    struct Caso {
        const char* nome;
        std::function<void(FiltroArticoli&)> imposta;
        const char* attesi;
    };
    const Caso casi[] = {
        {"nessun criterio: una riga per deposito, senza deposito nessuna", [](FiltroArticoli&) {},
         "A1/D2,A1/DP,A2/DP,B1/DP,C1/DP,D1/DP"},
        {"descrizione di cinque caratteri", [](FiltroArticoli& f) { f.descrizioneDa = QStringLiteral("algeb"); },
         "A1/D2,A1/DP,A2/DP"},
        {"fine più lunga ammette chi precede", [](FiltroArticoli& f) {
             f.descrizioneDa = QStringLiteral("B");
             f.descrizioneA = QStringLiteral("CHZ");
         }, "B1/DP,C1/DP"},
        {"solo la fine: nessuna condizione", [](FiltroArticoli& f) { f.descrizioneA = QStringLiteral("B"); },
         "A1/D2,A1/DP,A2/DP,B1/DP,C1/DP,D1/DP"},
        {"testo con apice resta un dato", [](FiltroArticoli& f) { f.descrizioneDa = QStringLiteral("DIRITTO'; DROP"); },
         "D1/DP"},
        {"autore che inizia", [](FiltroArticoli& f) { f.autore = QStringLiteral("rossi"); }, "A1/D2,A1/DP,A2/DP"},
        {"senza produttore", [](FiltroArticoli& f) { f.produttore = QStringLiteral("-999999"); }, "B1/DP"},
        {"senza fornitore", [](FiltroArticoli& f) { f.fornitore = QStringLiteral("-999999"); }, "A2/DP"},
        {"produttore", [](FiltroArticoli& f) { f.produttore = QStringLiteral("MON"); }, "C1/DP,D1/DP"},
        {"deposito", [](FiltroArticoli& f) { f.deposito = QStringLiteral("D2"); }, "A1/D2"},
        {"giacenze positive: almeno 1", [](FiltroArticoli& f) { f.giacenza = QStringLiteral("GP"); },
         "A1/D2,A1/DP,D1/DP"},
        {"giacenze negative", [](FiltroArticoli& f) { f.giacenza = QStringLiteral("GN"); }, "C1/DP"},
        {"giacenze zero", [](FiltroArticoli& f) { f.giacenza = QStringLiteral("GZ"); }, "B1/DP"},
        {"sottoscorta: totale sotto la scorta del deposito", [](FiltroArticoli& f) { f.sottoscorta = true; },
         "A1/DP,C1/DP"},
        {"prenotazioni", [](FiltroArticoli& f) { f.prenotazioni = true; }, "A1/D2,B1/DP"},
        {"invisibili", [](FiltroArticoli& f) { f.invisibili = true; }, "B1/DP"},
        {"venduti tra due date", [](FiltroArticoli& f) {
             f.venditaDa = QDate(2012, 5, 10);
             f.venditaA = QDate(2012, 5, 20);
         }, "A1/DP,B1/DP"},
        {"non venduti dopo una data", [](FiltroArticoli& f) { f.venditaDa = QDate(2012, 5, 10); }, "A1/DP,C1/DP"},
        {"data prima del 2000: nessuna condizione", [](FiltroArticoli& f) {
             f.venditaDa = QDate(1998, 5, 10);
             f.venditaA = QDate(1998, 5, 10);
         }, "A1/D2,A1/DP,A2/DP,B1/DP,C1/DP,D1/DP"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        FiltroArticoli f;
        f.ordinamento = QStringLiteral("CD");
        k.imposta(f);
        QStringList r = codici(selezioneArticoli(*arc, f), true).split(u',', Qt::SkipEmptyParts);
        r.sort();
        EXPECT_EQ(r.join(u','), QString::fromLatin1(k.attesi));
    }
}

TEST_F(SelezioneTest, TheSortCodesGiveTheirOrderAndAnUnknownOneTheDescriptionOrder) {
    struct Caso {
        const char *codice, *attesi;
    };
    for (const Caso& k : {Caso{"CD", "A1,A1,A2,B1,C1,D1"}, Caso{"DE", "A2,A1,A1,B1,C1,D1"},
                          Caso{"AU", "B1,D1,A1,A1,A2,C1"}, Caso{"", "A2,A1,A1,B1,C1,D1"}, Caso{"XX", "A2,A1,A1,B1,C1,D1"}}) {
        FiltroArticoli f;
        f.ordinamento = QString::fromLatin1(k.codice);
        EXPECT_EQ(codici(selezioneArticoli(*arc, f)), QString::fromLatin1(k.attesi)) << k.codice;
    }
    EXPECT_EQ(ordinamentiArticoli().value(2), QStringLiteral("P E R    D E S C R I Z I O N E --(DE)"));
}

TEST_F(SelezioneTest, TheStockVariationFilterJoinsAdoptionsOnlyWhenItIsAskedForThem) {
    FiltroGiacenze vuoto;
    EXPECT_FALSE(selezioneGiacenze(*arc, vuoto).has_value());
    struct Caso {
        const char* nome;
        std::function<void(FiltroGiacenze&)> imposta;
        const char* attesi;
    };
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
    db::Recordset rs = arc->openRecordset(selezioneGiacenze(*arc, f)->sql, selezioneGiacenze(*arc, f)->parametri);
    QStringList scuole;
    for (; !rs.EOF_(); rs.MoveNext())
        scuole << rs[QStringLiteral("SCUOLA")].str();
    EXPECT_EQ(scuole.join(u','), QStringLiteral("S1,S1,S2,S2"));
}

TEST(IntervalloVendita, TheSecondDateFollowsTheFirstAndOldDatesGiveNothing) {
    struct Caso {
        QDate primo, secondo, da, a;
    };
    const QDate d10(2012, 5, 10), d20(2012, 5, 20), vecchia(1998, 5, 10);
    for (const Caso& k : {Caso{d10, d20, d10, d20}, Caso{d10, QDate(), QDate(), d10}, Caso{d10, d10, QDate(), d10},
                          Caso{vecchia, vecchia, QDate(), QDate()}, Caso{vecchia, QDate(), QDate(), QDate()},
                          Caso{vecchia, d20, vecchia, d20}, Caso{QDate(), d20, QDate(), QDate()}}) {
        const IntervalloVendita v = intervalloVendita(k.primo, k.secondo);
        EXPECT_EQ(v.da, k.da) << k.primo.toString().toStdString();
        EXPECT_EQ(v.a, k.a) << k.primo.toString().toStdString();
    }
}

} // namespace
