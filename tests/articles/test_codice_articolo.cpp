#include "fixture.h"

#include "articles/codice_articolo.h"
#include "lookup/lista_modello.h"
#include "posting/verifica_record.h"
#include "util/edition.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

class CodiceArticoloTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        articolo(QStringLiteral("LIB001"), QStringLiteral("Grammatica"), QStringLiteral("9788800000017"));
        articolo(QStringLiteral("LIB002"), QStringLiteral("Atlante"), QStringLiteral("0123456789012"));
        articolo(QStringLiteral("LIB003"), QStringLiteral("Dizionario"), QStringLiteral("0000098765432"),
                 QStringLiteral("ED-77"));
        articolo(QStringLiteral("PEN"), QStringLiteral("Penna"), QStringLiteral("80012345"));
        articolo(QStringLiteral("1234567890"), QStringLiteral("Codice numerico di dieci cifre"));
        // A numeric article code that is also the barcode of another article.
        articolo(QStringLiteral("8001234500001"), QStringLiteral("Codice come barcode"));
        articolo(QStringLiteral("QUAD"), QStringLiteral("Quaderno"), QStringLiteral("8001234500001"));
        articolo(QStringLiteral("MAGLIA"), QStringLiteral("Maglia"));
        barcodeAlternativo(QStringLiteral("LIB001"), QStringLiteral("9788800000024"));
        variante(QStringLiteral("MAGLIA"), QStringLiteral("DP"), QStringLiteral("S    ROSSO"), QStringLiteral("AB"),
                 QStringLiteral("MG-S-R"));
    }
};

TEST_F(CodiceArticoloTest, ResolvesEveryKindOfTypedText) {
    const struct {
        const char* digitato;
        const char* atteso;
    } casi[] = {
        {"9788800000017", "LIB001(-_)9788800000017"},          // own barcode, 13 digits
        {" 9788800000017 ", "LIB001(-_)9788800000017"},        // blanks around it
        {"123456789012", "LIB002(-_)0123456789012"},           // 12 digits completed with "0"
        {"98765432", ""},                                       // 8 digits: nobody has them
        {"00098765432", "LIB003(-_)0000098765432"},            // 11 digits completed with "00"
        {"80012345", "PEN(-_)80012345"},                       // 8-digit barcode
        {"9788800000024", "LIB001(-SPEC_)9788800000024"},      // alternative barcode
        {"lib001", "LIB001"},                                   // article code, any case
        {"ED-77", "LIB003"},                                    // other code: one article, no list
        {"ED-77  ", "LIB003(-_)ED-77  "},                       // other code asked for with two blanks
        {"MG-S-R", "MAGLIA(-SPEC_), Variante S    ROSSO"},      // other code of a variant
        {"1234567890", "1234567890"},                           // 10 digits: never a barcode
        {"8001234500001", "QUAD(-_)8001234500001"},             // a barcode beats an article code
        {"NESSUNO", ""},                                        // unknown
        {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RICERCACODICEarticolo(QString::fromLatin1(c.digitato), 1), QString::fromLatin1(c.atteso))
            << c.digitato;
}

TEST_F(CodiceArticoloTest, OtherCodeSharedByTwoArticlesOpensTheListAndKeepsTheChoice) {
    articolo(QStringLiteral("X1"), QStringLiteral("Primo"), {}, QStringLiteral("DUP"));
    articolo(QStringLiteral("X2"), QStringLiteral("Secondo"), {}, QStringLiteral("DUP"));
    // An article whose own code is the typed text too: the choice made in the list stands.
    articolo(QStringLiteral("DUP"), QStringLiteral("Articolo col codice DUP"));
    QString titolo;
    QStringList elenco, aDestra;
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        elenco = righe(l);
        EXPECT_EQ(l.NOMEFORM, QStringLiteral("HELP-ART"));
        // The figures stand on the right, heading and rows; the texts on the left.
        lookup::ModelloLista& m = l.modello();
        for (int c = 0; c < m.columnCount(); ++c) {
            const bool destra = m.data(m.index(0, c), Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            EXPECT_EQ(destra, bool(m.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight)) << c;
            if (destra)
                aDestra << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        sceglie(1)(l);
    });
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("DUP  "), 2), QStringLiteral("X2(-_)DUP  "));
    // The list's caption as the program words it, "Archivio" twice.
    EXPECT_EQ(titolo, QStringLiteral("Archivio Archivio articoli (2 record selezionati)"));
    EXPECT_EQ(aDestra, (QStringList{QStringLiteral("Prezzo"), QStringLiteral("Giac.")}));
    EXPECT_EQ(elenco, (QStringList{QStringLiteral("X1"), QStringLiteral("X2")}));

    // Left without a choice: the article code is the answer.
    allaLista(esce());
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("DUP  "), 2), QStringLiteral("DUP"));
    // Without the blanks the article code comes first and no list opens.
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("DUP"), 2), QStringLiteral("DUP"));
}

TEST_F(CodiceArticoloTest, TypedTextIsDataNotSql) {
    articolo(QStringLiteral("A'B"), QStringLiteral("Apostrofo"), {}, QStringLiteral("x\" OR 1=1 --"));
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("a'b"), 1), QStringLiteral("A'B"));
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("x\" OR 1=1 --"), 1), QStringLiteral("A'B"));
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("' OR ''='"), 1), QString());
}

TEST_F(CodiceArticoloTest, VariantRowWithoutArticleIsClearedAway) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, ALTROCODICE) "
                                "VALUES (NULL, 'DP', 'M', 'AB', 'ORFANO')"));
    EXPECT_EQ(RICERCAaltroarticoli(QStringLiteral("ORFANO"), QStringLiteral("CODSPEC"), 1), QString());
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_01e WHERE ALTROCODICE = 'ORFANO'")).isValid());
    // Size/colour variants only.
    variante(QStringLiteral("LIB001"), QStringLiteral("DP"), QStringLiteral("L1"), QStringLiteral("LO"), QStringLiteral("LOT-1"));
    EXPECT_EQ(RICERCACODICEarticolo(QStringLiteral("LOT-1"), 1), QString());
}

TEST_F(CodiceArticoloTest, ReducedEditionReportsAnAlternativeBarcodeAsTheArticlesOwn) {
    util::setCurrentEdition(util::Edition::Velmobase);
    const QString r = RICERCACODICEarticolo(QStringLiteral("9788800000024"), 1);
    const QString v = posting::VERIFICArecord(QStringLiteral("bc"), QStringLiteral("9788800000024"), QStringLiteral("vlm_art"),
                                     QStringLiteral("SI"));
    util::setCurrentEdition(util::Edition::Velmomax);
    EXPECT_EQ(r, QStringLiteral("LIB001(-_)9788800000024"));
    EXPECT_EQ(v, QStringLiteral("9788800000024"));
}

TEST_F(CodiceArticoloTest, VerificaRecordAnswersTheOwner) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = 'CC-1' WHERE CODICE = 'PEN'"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', '22', 'Iva 22')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('PA', '30', 'Trenta giorni')"));
    const struct {
        const char* campo;
        const char* valore;
        const char* tabella;
        const char* modo;
        const char* atteso;
    } casi[] = {
        {"codicecasa", "CC-1", "vlm_art", "", "PEN"},
        {"codicecasa", "CC-2", "vlm_art", "", ""},
        {"CODICECASA", "cc-1", "VLM_ART", "SI", "cc-1"},
        {"bc", "9788800000024", "vlm_art", "", "LIB001"},                // alternative barcode: its article
        {"bc", "9788800000024", "vlm_art", "SI", "9788800000024_BCA_"},
        {"bc", "80012345", "Vlm_Art", "SI", "80012345"},
        {"codicecasa", "9788800000024", "vlm_art", "", ""},              // only "bc" looks in vlm_bca
        {"cod", "22", "vlm_alt", "", "OK"},
        {"cod", "30", "vlm_alt", "", ""},                                // a coded list of another kind
        {"bc", "80012345", "vlm_cl", "", ""},                            // any other table
        {"bc", "", "vlm_art", "", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(posting::VERIFICArecord(QString::fromLatin1(c.campo), QString::fromLatin1(c.valore), QString::fromLatin1(c.tabella),
                                 QString::fromLatin1(c.modo)),
                  QString::fromLatin1(c.atteso))
            << c.campo << " " << c.valore;

    // A caller without a field name is told, and nothing ends.
    dlg->expectMsgBox(QStringLiteral("Anomalia funzione verifica_record."), dialogs::vbOK);
    EXPECT_EQ(posting::VERIFICArecord(QString(), QStringLiteral("X"), QStringLiteral("vlm_art"), QString()), QString());
}

TEST(CodiceArticoloFunzioni, BarcodeCompletion) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {{"1234567890123", "1234567890123"}, {"12345678", "12345678"},   {"123456789012", "0123456789012"},
                {"12345678901", "0012345678901"},   {"1234567890", ""},         {"123456789", ""},
                {"ABCDEFGHIJKL", ""},               {"", ""}};
    for (const auto& c : casi)
        EXPECT_EQ(AGGIUNGEzeribarcode(QString::fromLatin1(c.testo)), QString::fromLatin1(c.atteso)) << c.testo;
}

TEST(CodiceArticoloFunzioni, PriceListColumns) {
    velmo::resetContext();
    EXPECT_EQ(VEDElistino(1), QStringLiteral("Codice|codicecasa|codicepro|descriz|PREZZO|GIACENZA"));
    EXPECT_EQ(VEDElistino(0), VEDElistino(1));
    EXPECT_EQ(VEDElistino(9), VEDElistino(1));
    EXPECT_EQ(VEDElistino(3), QStringLiteral("Codice|codicecasa|codicepro|descriz|PREZZO3|GIACENZA"));
    EXPECT_EQ(VEDElistino(7), QString());
    EXPECT_EQ(VEDElistino(6), QString());
    velmo::ctx().VISUALIZZAdatilibro = true;
    EXPECT_EQ(VEDElistino(5), QStringLiteral("Codice|codicecasa|codicepro|descriz|volume|AUTORE|PREZZO5|GIACENZA"));
    EXPECT_EQ(intestazioniArticoli(), QStringLiteral("Codice|Codicecasa|Prod.|Descrizione|Vol|Autore|Prezzo|Giacenza"));
    EXPECT_EQ(larghezzeArticoli(), (QList<int>{10, 13, 5, 30, 4, 15, 10, 8}));
    velmo::resetContext();
}

} // namespace
