// The stock carry-over: last year's closing stock as this year's opening stock, safe to run again.
#include "cambio_anno_prova.h"

#include "yearend/riporto_giacenze.h"

namespace velmo::yearend::test {
namespace {

class RiportoGiacenze : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        ctx().ANNOcorrente = s("2025");
        // The working date lies in another year: the opening rows still take the archive's year.
        ctx().DATAlavoro = QDate(2026, 3, 15);
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025"));
        prec = archivio(s("AZ0"), 2024);
    }
    EsitoRiporto riprende(const Avanzamento& av = Avanzamento()) { return RIPRENDEgiacenze(*aperto, *prec, av); }
    // Everything the carry-over writes, in one text.
    QString stato() {
        QStringList t;
        const char* const sql[] = {
            "SELECT GROUP_CONCAT(CODICE || ' ' || IFNULL(GIACENZA, '-') || ' ' || IFNULL(PREZZOA, '-'), '; ') FROM "
            "(SELECT * FROM vlm_art ORDER BY CODICE)",
            "SELECT GROUP_CONCAT(CODICE || '/' || NUMPER || ' ' || QUA || ' ' || DATAOP || ' ' || MAGA || ' ' || "
            "OPERAZIONE || ' ' || IFNULL(PREZZO, '-'), '; ') FROM (SELECT * FROM vlm_01c WHERE TIPO = 'GI' ORDER BY "
            "CODICE, NUMPER)",
            "SELECT GROUP_CONCAT(CODICE || ' ' || MAGA || ' ' || GIACENZA || ' ' || GIAINI || ' ' || IFNULL(SCORTA, '-') "
            "|| ' ' || IFNULL(GIACENZAO, '-') || ' ' || VENDUTO, '; ') FROM (SELECT * FROM vlm_01s ORDER BY CODICE, MAGA)",
            "SELECT GROUP_CONCAT(CODICE || ' ' || MAGA || ' ' || NUMPER || ' ' || GIACENZA || ' ' || GIAINI || ' ' || "
            "IFNULL(TIPOVARIANTE, '-') || ' ' || IFNULL(PREZZOU, '-'), '; ') FROM (SELECT * FROM vlm_01e ORDER BY CODICE, "
            "NUMPER, MAGA)",
            "SELECT COUNT(*) || ' ' || MIN(OPERAZIONE) FROM vlm_01t WHERE TIPO = 'GI'"};
        for (const char* q : sql)
            t << testo(*aperto, s(q));
        return t.join(s("\n"));
    }
    db::DatabasePtr prec;
};

TEST_F(RiportoGiacenze, AperturaUgualeAllaChiusuraERipetibile) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, GIACENZA, PREZZOA, PREZZOU, PREZZO, BC, CODICECASA, "
                    "ALTROCODICE, TIPOVARIANTI, VOLUME, AUTORE) VALUES "
                    "('P1', 'Penna', '', 7, 4.5, 1, 2, NULL, NULL, NULL, NULL, NULL, NULL), "
                    "('P2', 'Zaino', NULL, 4, NULL, NULL, 9, '8000000000017', 'C2', 'X2', 'TAGLIE', 'V1', 'Ada'), "
                    "('P3', 'Gomma', '', 0, 1, 0, 1, NULL, NULL, NULL, NULL, NULL, NULL), "
                    "('V1', 'Felpa', 'a', 0, 10, 3, 20, NULL, NULL, NULL, NULL, NULL, NULL), "
                    "('L1', 'Colla', 'L', 3, 2, 0, 3, NULL, NULL, NULL, NULL, NULL, NULL), "
                    "('D1', 'Diario', 'D', 4, 5, 0, 8, NULL, NULL, NULL, NULL, NULL, NULL), "
                    "('P4', 'Libro', '', 12, 6, 0, 15, NULL, NULL, NULL, NULL, NULL, NULL), "
                    "('P5', 'Quaderno', '', 5, 1, 0, 2, NULL, NULL, NULL, NULL, NULL, NULL)"));
    // One variant in two stores, a variant without stock, a lot, a kind "D" with a variant row.
    prec->execute(s("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, SCORTA, LISTINO) VALUES "
                    "('V1', 'S1', 'AB', '01', 4, 1, 25), ('V1', 'S2', 'AB', '01', 6, NULL, NULL), "
                    "('V1', 'DP', 'AB', '02', 0, 0, 0), ('L1', 'DP', 'LO', 'L7', 3, 0, 0), ('D1', 'DP', 'AB', '01', 4, 0, 0)"));
    // Twelve pieces, seven in the main store; an article kept only in another store.
    prec->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, SCORTA, GIACENZAO, ULTIMOPREZZO, DTULACQ, DTULVEN) "
                    "VALUES ('P4', 'DP', 7, 3, 10, 4.5, '2024-05-10', '2024-12-20'), ('P4', 'S2', 5, 1, 1, 1, NULL, NULL), "
                    "('P5', 'S2', 5, 2, 2, 2, NULL, NULL)"));
    // This year: the articles already there, one of them sold twice before the carry-over.
    aperto->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, GIACENZA, PREZZOA) VALUES ('P1', 'Penna', '', -2, 0), "
                      "('V1', 'Felpa', 'A', 0, 10), ('L1', 'Colla', 'L', 0, 2), ('D1', 'Diario', 'D', 0, 5), "
                      "('P4', 'Libro', '', 0, 6), ('P5', 'Quaderno', '', 0, 1)"));
    aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV) VALUES (1, 'VF', 'VB')"));
    aperto->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA) VALUES "
                      "(1, 'VF', 1, 'P1', 'VE', 2, 0, 'DP')"));
    aperto->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO) VALUES ('P1', 'DP', 2)"));
    const auto base = posting::verifica::riferimento(*aperto);

    const EsitoRiporto e = riprende();
    ASSERT_TRUE(e.riuscito()) << e.ricalcolo.errori.toStdString();
    EXPECT_EQ(e.riportati, 6);
    EXPECT_EQ(e.varianti, 2);
    const QString atteso = s(
        // Stock = last year's closing + this year's movements; a cost of 0 takes last year's (an
        // empty one included).
        "D1 4.0 5.0; L1 3.0 2.0; P1 5.0 4.5; P2 4.0 -; P4 12.0 6.0; P5 5.0 1.0; V1 10.0 10.0\n"
        // One opening row per article and per variant or lot, on 1 January of the archive's year.
        "D1/ 4.0 2025-01-01 DP -9999 5.0; L1/ 3.0 2025-01-01 DP -9999 2.0; L1/L7 3.0 2025-01-01 DP -9999 2.0; "
        "P1/ 7.0 2025-01-01 DP -9999 4.5; P2/ 4.0 2025-01-01 DP -9999 0.0; P4/ 12.0 2025-01-01 DP -9999 6.0; "
        "P5/ 5.0 2025-01-01 DP -9999 1.0; V1/01 10.0 2025-01-01 DP -9999 10.0\n"
        // The main store holds all of last year's stock, with its stock parameters.
        "D1 DP 4.0 4.0 0.0 0.0 0.0; L1 DP 3.0 3.0 0.0 0.0 0.0; P1 DP 5.0 7.0 0.0 0.0 2.0; P2 DP 4.0 4.0 0.0 0.0 0.0; "
        "P4 DP 12.0 12.0 3.0 10.0 0.0; P5 DP 5.0 5.0 0.0 0.0 0.0; V1 DP 10.0 10.0 - 0.0 0.0\n"
        // A variant kept in two stores carries both; the used-copy price is the article's.
        "L1 DP L7 3.0 3.0 LO 0.0; V1 DP 01 10.0 10.0 AB 3.0\n"
        "1 -9999");
    EXPECT_EQ(stato(), atteso);
    // The missing article is copied whole.
    EXPECT_EQ(testo(*aperto, s("SELECT DESCRIZ || ' ' || BC || ' ' || CODICECASA || ' ' || ALTROCODICE || ' ' || "
                               "TIPOVARIANTI || ' ' || VOLUME || ' ' || AUTORE || ' ' || PREZZOU || ' ' || PREZZOANNOPREC "
                               "FROM vlm_art WHERE CODICE = 'P2'")),
              s("Zaino 8000000000017 C2 X2 TAGLIE V1 Ada 0.0 9.0"));
    EXPECT_EQ(testo(*aperto, s("SELECT ULTIMOPREZZO || ' ' || DTULACQ || ' ' || DTULVEN FROM vlm_01s WHERE CODICE = 'P4'")),
              s("4.5 2024-05-10 2024-12-20"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
    // Last year is only read.
    EXPECT_EQ(prec->scalar(s("SELECT COUNT(*) FROM vlm_01s")).toInt(), 3);

    // Run again: the earlier opening stock is taken out and written anew, nothing twice.
    ASSERT_TRUE(riprende().riuscito());
    EXPECT_EQ(stato(), atteso);
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// A stock last year closed below zero opens at 0 and is listed, the article's and a variant's;
// a stock of 0 is no news. The list the window shows names each, and stops at its lines.
TEST_F(RiportoGiacenze, GiacenzeNegativeAperteAZeroEdElencate) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, GIACENZA, PREZZOA) VALUES "
                    "('N1', 'Atlante storico', '', -3, 4), ('Z1', 'Gomma', '', 0, 1), ('P1', 'Penna', '', 2, 1), "
                    "('V1', 'Felpa', 'A', 1, 10)"));
    prec->execute(s("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA) VALUES "
                    "('V1', 'DP', 'AB', '01', 3), ('V1', 'DP', 'AB', '02', -2)"));
    const auto base = posting::verifica::riferimento(*aperto);
    const EsitoRiporto e = riprende();
    ASSERT_TRUE(e.riuscito()) << e.ricalcolo.errori.toStdString();
    ASSERT_EQ(e.azzerate.size(), 2u);
    EXPECT_EQ(e.azzerate[0].codice, s("N1"));
    EXPECT_EQ(e.azzerate[0].giacenza, vb::Currency::fromInt(-3));
    EXPECT_EQ(e.azzerate[1].variante, s("02"));
    EXPECT_EQ(e.azzerate[1].giacenza, vb::Currency::fromInt(-2));
    EXPECT_EQ(testo(*aperto, s("SELECT IFNULL(GIACENZA, 0) FROM vlm_art WHERE CODICE = 'N1'")), QString());
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01c WHERE TIPO = 'GI' AND CODICE = 'N1'")).toInt(), 0);
    ctx().FORMATOquantita = s("0");
    EXPECT_EQ(messaggioAzzerate(e.azzerate),
              s("Attenzione: giacenze negative dell'anno precedente riprese a 0 (2):\nN1  Atlante storico  giacenza -3\n"
                "V1 variante 02  Felpa  giacenza -2"));
    EXPECT_EQ(messaggioAzzerate(e.azzerate, 1),
              s("Attenzione: giacenze negative dell'anno precedente riprese a 0 (2):\nN1  Atlante storico  giacenza -3\n"
                "... e altre 1."));
    EXPECT_EQ(messaggioAzzerate({}), QString());
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// The cost price of an article already in this year (last year's when this year's is 0), and
// the stock when an opening row is already there.
TEST_F(RiportoGiacenze, CostoEAperturaGiaPresente) {
    struct Caso {
        const char* corrente; // PREZZOA this year
        const char* precedente;
        const char* atteso;
    } casi[] = {{"0", "7.2", "7.2"}, {"5", "7.2", "5.0"}, {"NULL", "7.2", "-"}, {"0", "NULL", "-"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.corrente) + " " + k.precedente);
        aperto->execute(s("DELETE FROM vlm_art"));
        prec->execute(s("DELETE FROM vlm_art"));
        aperto->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA, PREZZOA) VALUES ('A', '', 0, %1)")
                            .arg(QLatin1String(k.corrente)));
        prec->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA, PREZZOA) VALUES ('A', '', 10, %1)")
                          .arg(QLatin1String(k.precedente)));
        ASSERT_TRUE(riprende().riuscito());
        EXPECT_EQ(testo(*aperto, s("SELECT IFNULL(PREZZOA, '-') || ' ' || GIACENZA FROM vlm_art")),
                  QLatin1String(k.atteso) + s(" 10.0"));
    }
}

// Copies of one carried consignment row go; rows that differ stay, and the archive adds up after
// the run.
TEST_F(RiportoGiacenze, DoppioniDelContoDeposito) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA) VALUES ('X', '', 0)"));
    aperto->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA) VALUES ('X', '', 0), ('Y', '', 0)"));
    aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, ARTICV, ARTICP) VALUES (5, 'AM', 'CD', 2, 12), "
                      "(6, 'AM', 'CD', 0, 5)"));
    aperto->execute(s("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO) VALUES ('5', 0, 'AM')"));
    // Operation 6 is the same carry made twice; in 5, X has two genuine rows of the old document 15.
    aperto->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, OPE_AP) VALUES "
                      "(5, 'AM', 1, 'X', 'CD', 2, 0, 'DP', 15), (5, 'AM', 2, 'X', 'CD', 3, 0, 'DP', 15), "
                      "(5, 'AM', 3, 'X', 'CD', 1, 0, 'DP', 16), (5, 'AM', 4, 'Y', 'CD', 2, 0, 'DP', 15), "
                      "(5, 'AM', 5, 'X', 'CD', 4, 0, 'DP', 0), (5, 'AM', 6, 'X', 'AM', 2, 0, 'DP', 0), "
                      "(6, 'AM', 1, 'x', 'CD', 2, 0, 'DP', 15), (6, 'AM', 2, 'X', 'CD', 3, 0, 'DP', 15)"));
    ASSERT_TRUE(riprende().riuscito());
    EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(OPERAZIONE || '.' || NUMRIG, ' ') FROM (SELECT * FROM vlm_01c "
                               "WHERE TIPO <> 'GI' ORDER BY OPERAZIONE, NUMRIG)")),
              s("5.1 5.2 5.3 5.4 5.5 5.6"));
    // 2 + 3 + 1 + 4 on consignment and 2 bought.
    EXPECT_EQ(testo(*aperto, s("SELECT GIACENZA || '' FROM vlm_art WHERE CODICE = 'X'")), s("12.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_EQ(ELIMINAdoppioni(*aperto, Avanzamento()), 0);
}

// The reversal of an earlier opening stock: what each opening row takes back.
TEST_F(RiportoGiacenze, StornoDellaRipresaPrecedente) {
    aperto->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA) VALUES ('A', 'A', 9), ('B', 'D', 4), ('E', 'E', 3)"));
    aperto->execute(s("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, GIAINI) VALUES "
                      "('A', 'DP', 'AB', '01', 5, 0), ('A', 'S2', 'AB', '01', 0, 0), ('A', 'DP', 'AB', '02', NULL, 0), "
                      "('B', 'DP', 'AB', '01', 4, 0), ('E', 'DP', 'XX', '07', 8, 0)"));
    aperto->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, NUMPER, TQUA, QUA, MAGA) VALUES "
                      "(-9999, 'GI', 1, 'A', '', 'GI', 4, 'DP'), (-9999, 'GI', 2, 'A', '01', 'GI', 5, 'DP'), "
                      "(-9999, 'GI', 3, 'A', '02', 'GI', 1, 'DP'), (-9999, 'GI', 4, 'B', '01', 'GI', 4, 'DP'), "
                      "(-9999, 'GI', 5, 'E', '07', 'GI', 3, 'DP'), (-9999, 'GI', 6, 'ZZ', '', 'GI', 2, 'DP'), "
                      "(-9999, 'GI', 7, NULL, '', 'GI', 2, 'DP')"));
    EXPECT_EQ(STORNArigheGI(*aperto, Avanzamento()), 7);
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01c")).toInt(), 0);
    // Every opening row of an article comes off its stock; the variant's first row is reduced and
    // the rows left at zero or below go (in every store); a kind "D" touches no variant.
    EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(CODICE || ' ' || GIACENZA, '; ') FROM (SELECT * FROM vlm_art ORDER BY "
                               "CODICE)")),
              s("A -1.0; B 0.0; E 0.0"));
    EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(CODICE || ' ' || MAGA || ' ' || NUMPER || ' ' || IFNULL(GIACENZA, '-'), "
                               "'; ') FROM (SELECT * FROM vlm_01e ORDER BY CODICE, NUMPER, MAGA)")),
              s("B DP 01 4.0; E DP 07 5.0"));
    // Variant rows still carrying an opening stock go, however many.
    aperto->execute(s("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9500) INSERT INTO vlm_01e "
                      "(CODICE, MAGA, NUMPER, GIACENZA, GIAINI) SELECT 'A', 'DP', 'N' || i, 1, 1 FROM n"));
    EXPECT_EQ(CANCELLAgiacenzeiniziali(*aperto), 9500);
}

// Stopped by the user or by an error, the run leaves this year's archive as it was.
TEST_F(RiportoGiacenze, InterrottaNonLasciaNulla) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA, PREZZOA) VALUES ('A', '', 3, 1), ('B', '', 4, 1)"));
    aperto->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA, PREZZOA) VALUES ('A', '', 0, 0)"));
    const QString prima = stato();
    int visti = 0;
    EXPECT_THROW(riprende(Avanzamento([&](const QString& fase, const QString&, qint64, qint64) {
                     return !(fase.startsWith(s("Ripresa giacenze - Record 1")) && ++visti > 0);
                 })),
                 Annullato);
    EXPECT_EQ(stato(), prima);
    prec->execute(s("DROP TABLE vlm_01s"));
    EXPECT_THROW(riprende(), JetError);
    EXPECT_EQ(stato(), prima);
}

} // namespace
} // namespace velmo::yearend::test
