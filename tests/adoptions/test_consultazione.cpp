// The adoption consultation's query and rows: filters, exclusions, class, orderings, the rows of
// one article, the sections counted in the distributors' mode.
#include "fixture.h"

#include "adoptions/consultazione.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Three adoption rows over two schools serve all the tests; the expected lists below depend on
// their exact flags, classes and sections.
class Consultazione : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        scuola(QStringLiteral("SC1"), QStringLiteral("Liceo Dante"), {{QStringLiteral("TIPOSCUOLA"), QStringLiteral("S")}, {QStringLiteral("CODZONA"), QStringLiteral("Z1")}});
        scuola(QStringLiteral("SC2"), QStringLiteral("Media Verdi"), {{QStringLiteral("TIPOSCUOLA"), QStringLiteral("M")}, {QStringLiteral("CODZONA"), QStringLiteral("Z2")}});
        articolo(QStringLiteral("LIB1"), QStringLiteral("Grammatica"),
                 {{QStringLiteral("CODICEPRO"), QStringLiteral("ZAN")}, {QStringLiteral("AUTORE"), QStringLiteral("Rossi")},
                  {QStringLiteral("VOLUME"), QStringLiteral("Unico")}, {QStringLiteral("CODICECASA"), QStringLiteral("GR-1")}});
        articolo(QStringLiteral("LIB2"), QStringLiteral("Antologia"), {{QStringLiteral("CODICEPRO"), QStringLiteral("MON")}, {QStringLiteral("AUTORE"), QStringLiteral("Bianchi")}});
        articolo(QStringLiteral("LIB3"), QStringLiteral("Atlante"));   // adopted nowhere
        adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("ABC"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"));
        // INPOSSESSO is Null in this row. The list shows it as two blanks, hence "N  N" where the
        // other rows have three letters, and the filter on that flag has to read it as "N".
        adozione(QStringLiteral("SC2"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("TUTTE"), QStringLiteral("N"), QVariant(), QStringLiteral("N"));
        // The one row with INPOSSESSO and CONSIGLIAT set to "S", so it is the one that those two
        // exclusions drop.
        adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB2"), QStringLiteral("A2"), QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("S"));
    }
    // The main text followed by all the sub-items. Counting from 0, sub-items 4 and 5 are school
    // and class, 6 the sections and 9 the article code, which is what the indexes further down
    // rely on.
    QStringList lista(const FiltriConsultazione& f) {
        QStringList out;
        for (const RigaConsultazione& r : ELABORAconsultazione(*arc, f))
            out << r.testo + QLatin1Char('|') + r.sottovoci.join(QLatin1Char('|'));
        return out;
    }
    // A short key for each row, code/school+class: "LIB1/SC22" is LIB1 in school SC2, class 2. It
    // uses codice, which is filled on every row, also where the article's details are left blank.
    QStringList codici(const FiltriConsultazione& f) {
        QStringList out;
        for (const RigaConsultazione& r : ELABORAconsultazione(*arc, f))
            out << r.codice + QLatin1Char('/') + r.sottovoci[4] + r.sottovoci[5];
        return out;
    }
};

TEST_F(Consultazione, RigheDiOgniScuolaConIDatiDellArticoloUnaVolta) {
    FiltriConsultazione f;
    f.modo = QStringLiteral("L");
    // Antologia comes before Grammatica, so LIB2 leads. The second row of LIB1 repeats the code
    // but not title, volume, author or publisher; the volume "Unico" is cut to "Uni", and LIB3 is
    // absent because no school adopts it.
    EXPECT_EQ(lista(f), (QStringList{"LIB2|Antologia||Bianchi|MON|SC1|2|A2|NSS|20/05/24|LIB2",
                                     "LIB1|Grammatica|Uni|Rossi|ZAN|SC1|1|ABC|SNN|20/05/24|LIB1",
                                     "LIB1|||||SC2|2|TUTTE|N  N|20/05/24|LIB1"}));
    // Distributors count the sections: letters one each, a digit its value; "TUTTE" stays.
    f.modo = QStringLiteral("D");
    // With this set, the main text and sub-item 9 show CODICECASA instead of the article code.
    // LIB2 has none and shows blanks, while codice still identifies the row.
    f.codiceCasa = true;
    QStringList sez;
    for (const RigaConsultazione& r : ELABORAconsultazione(*arc, f))
        sez << r.testo + QLatin1Char('=') + r.sottovoci[6] + QLatin1Char('/') + r.sottovoci[9] + QLatin1Char('/') + r.codice;
    // "ABC" counts 1+1+1 = 3 and "A2" counts 1+2 = 3.
    EXPECT_EQ(sez, (QStringList{"=3//LIB2", "GR-1=3/GR-1/LIB1", "GR-1=TUTTE/GR-1/LIB1"}));
}

TEST_F(Consultazione, FiltriEsclusioniEClasse) {
    struct Caso {
        // Each case sets its filter through a function, so that it can also change the stored rows
        // first. The table covers a school type "T" that filters nothing and an exclusion code
        // given in lower case.
        const char* nome;
        std::function<void(FiltriConsultazione&)> imposta;
        QStringList attese;
    } casi[] = {
        {"zona", [](FiltriConsultazione& f) { f.zona = QStringLiteral("Z2"); }, {"LIB1/SC22"}},
        {"produttore", [](FiltriConsultazione& f) { f.produttore = QStringLiteral("MON"); }, {"LIB2/SC12"}},
        {"tipo tutte", [](FiltriConsultazione& f) { f.tipoScuola = QStringLiteral("T"); }, {"LIB2/SC12", "LIB1/SC11", "LIB1/SC22"}},
        {"tipo superiori", [](FiltriConsultazione& f) { f.tipoScuola = QStringLiteral("S"); }, {"LIB2/SC12", "LIB1/SC11"}},
        {"scuola", [](FiltriConsultazione& f) { f.scuola = QStringLiteral("SC2"); }, {"LIB1/SC22"}},
        {"classe", [](FiltriConsultazione& f) { f.classe = QStringLiteral("2"); }, {"LIB2/SC12", "LIB1/SC22"}},
        // Only the rows whose flag is "N" or unset (Null or empty, which the lists read as "N").
        {"esclude in possesso", [](FiltriConsultazione& f) { f.esclusione = QStringLiteral("P"); }, {"LIB1/SC11", "LIB1/SC22"}},
        {"esclude in possesso, flag vuoto",
         [this](FiltriConsultazione& f) {
             // The change stays in the archive for the cases that follow; they do not filter on
             // INPOSSESSO, so their results are not affected. A new case on that flag has to allow
             // for it.
             arc->execute(QStringLiteral("UPDATE vlm_rad SET INPOSSESSO = '' WHERE scuola = 'SC2'"));
             f.esclusione = QStringLiteral("P");
         },
         {"LIB1/SC11", "LIB1/SC22"}},
        {"esclude consigliati", [](FiltriConsultazione& f) { f.esclusione = QStringLiteral("c"); }, {"LIB1/SC11", "LIB1/SC22"}},
        {"esclude nuove", [](FiltriConsultazione& f) { f.esclusione = QStringLiteral("N"); }, {"LIB2/SC12", "LIB1/SC22"}},
        {"codice con apice", [](FiltriConsultazione& f) { f.scuola = QStringLiteral("SC1' OR '1'='1"); }, {}},
    };
    for (const Caso& c : casi) {
        // A fresh set of filters for each case, so that none carries over to the next.
        FiltriConsultazione f;
        c.imposta(f);
        // In the last case the code contains quotes and must be compared as plain text: it matches
        // no school and gives an empty list, where an OR taken into the query would bring rows
        // back.
        EXPECT_EQ(codici(f), c.attese) << c.nome;
    }
}

TEST_F(Consultazione, OrdinamentiEDescrizioneDeiFiltri) {
    // The clause is compared character by character, blanks included. With salto set, CODICEPRO
    // goes in front of the chosen order, even where "F" then names it twice; an unknown code such
    // as "X" falls back to the same order as an empty one.
    struct Caso {
        const char* codice;
        bool salto;
        const char* atteso;
    } casi[] = {{"", false, " ORDER BY  descriz,CODICE "},       {"C", false, " ORDER BY  CODICE "},
                {"P", false, " ORDER BY CODICEPRO, DESCRIZ,CODICE "}, {"/", false, " ORDER BY CODICEPRO, AUTORE,CODICE "},
                {"F", true, " ORDER BY CODICEPRO, CODICEFO,CODICEPRO,DESCRIZ,CODICE "},
                {"D", true, " ORDER BY CODICEPRO, DESCRIZ,CODICE "}, {"X", false, " ORDER BY  descriz,CODICE "}};
    for (const Caso& c : casi) {
        FiltriConsultazione f;
        f.ordinamento = QString::fromLatin1(c.codice);
        f.saltaProduttore = c.salto;
        EXPECT_EQ(ordinamentoConsultazione(f), QString::fromLatin1(c.atteso)) << c.codice;
    }
    FiltriConsultazione f;
    f.ordinamento = QStringLiteral("S");
    // Ordered by school, then class: both SC1 rows come first although they belong to different
    // articles.
    EXPECT_EQ(codici(f), (QStringList{"LIB1/SC11", "LIB2/SC12", "LIB1/SC22"}));
    f.ordinamento = QStringLiteral("A");
    EXPECT_EQ(codici(f).first(), QStringLiteral("LIB2/SC12"));
    // The ordering is set at this point, yet the text is empty: only filters are described.
    EXPECT_EQ(descrizioneFiltri(f), QString());
    f.produttore = QStringLiteral("ZAN");
    EXPECT_EQ(descrizioneFiltri(f), QStringLiteral("Edit. ZAN"));
    f.zona = QStringLiteral("Z1");
    f.scuola = QStringLiteral("SC1");
    // The parts have a fixed order, zone, publisher, school, joined by a comma without a blank.
    // The zone comes first here although it was set after the publisher.
    EXPECT_EQ(descrizioneFiltri(f), QStringLiteral("zona Z1,Edit. ZAN,Scuola SC1"));
}

} // namespace
} // namespace velmo::adoptions::test
