// The class lists without the window: reading a list, the total of sections, saving a title's
// adoption, deleting a class list and the article searches of the list's keys.
#include "fixture.h"

#include "adoptions/elenchi.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Runs the class-list functions straight against the test archive, without opening a window. SetUp
// seeds one subject, one producer and three articles; the tests add adoption rows through the base
// fixture, call a function such as CARICAelenco or SALVAadozione, and read the tables back with
// righe and val. salva builds a save request from the article as stored, so a test can change one
// field and see what that change alone causes. Within a test the steps build on each other: later
// expectations rely on rows and dates left by earlier saves.
class Elenchi : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        inserisce(*arc, QStringLiteral("vlm_alt"), {{QStringLiteral("TIP"), QStringLiteral("MA")}, {QStringLiteral("COD"), QStringLiteral("IT")}, {QStringLiteral("DES"), QStringLiteral("Italiano")}});
        inserisce(*arc, QStringLiteral("vlm_pro"), {{QStringLiteral("CODICE"), QStringLiteral("ZAN")}, {QStringLiteral("DESCRIZ"), QStringLiteral("Zanetti")}});
        articolo(QStringLiteral("LIB1"), QStringLiteral("Grammatica"),
                 {{QStringLiteral("CODMAT"), QStringLiteral("IT")}, {QStringLiteral("CODICEPRO"), QStringLiteral("ZAN")},
                  {QStringLiteral("PREZZO"), 12.5}, {QStringLiteral("AUTORE"), QStringLiteral("Rossi")},
                  {QStringLiteral("CODICECASA"), QStringLiteral("GR-1")}, {QStringLiteral("VOLUME"), QStringLiteral("1")}});
        // Subject XX has no row in vlm_alt, so the list is expected to show an empty subject for
        // LIB2, where LIB1 shows "Italiano --(IT)".
        articolo(QStringLiteral("LIB2"), QStringLiteral("Antologia"), {{QStringLiteral("CODMAT"), QStringLiteral("XX")}});
        articolo(QStringLiteral("LIB3"), QStringLiteral("Atlante"));
    }
    // Copies the article's present values into the request, so an unmodified request counts as no
    // change of the article. The code must belong to a stored article, because the fields are read
    // without testing for an empty result.
    Salvataggio salva(const QString& codice, const QString& sezioni) {
        Salvataggio s;
        s.scuola = QStringLiteral("SC1");
        s.classe = QStringLiteral("1");
        s.codice = codice;
        db::Recordset a = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE codice = ?"), {codice});
        s.codicecasa = a[QStringLiteral("CODICECASA")].str();
        s.descriz = a[QStringLiteral("DESCRIZ")].str();
        s.volume = a[QStringLiteral("VOLUME")].str();
        s.autore = a[QStringLiteral("AUTORE")].str();
        // A Null price is passed on as empty text, so the request does not claim a price the
        // article lacks.
        s.prezzo = a[QStringLiteral("PREZZO")].isNull() ? QString() : vb::Format(a[QStringLiteral("PREZZO")].cur(), QString());
        s.sezioni = sezioni;
        s.nuovaado = QStringLiteral("S");
        s.inpossesso = QStringLiteral("N");
        s.consigliat = QStringLiteral("N");
        s.priorita = QStringLiteral("1");
        // Zero stands for "no total typed": with it the save works the total out from the
        // sections, while another number is kept as given.
        s.totaleDigitato = QStringLiteral("0");
        // The fixed work date is what the tests later find as 12/06/2024, both as the start of a
        // new adoption and as the date of a changed article.
        s.dataLavoro = QDate(2024, 6, 12);
        return s;
    }
};

// Rows are expected by priority first, then by description: Antologia and Atlante share priority 1
// and come in that order, and Grammatica with priority 2 comes last although it was inserted
// first.
TEST_F(Elenchi, ElencoPerPrioritaEDescrizioneConIFlagVuotiSalvatiN) {
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("AB"), QStringLiteral("s"),
             QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("2"));
    // This row covers the empty cases together: no sections must read as "TUTTE", and a Null and
    // an empty flag must both become "N", which with the given "s" makes "NNS".
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB2"), QString(), QVariant(), QStringLiteral(""),
             QStringLiteral("s"), QStringLiteral("1"));
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB3"), QStringLiteral("C"), QStringLiteral("N"),
             QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("1"));
    // A title missing from the articles is neither listed nor counted; another class is not read.
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("GONE"), QStringLiteral("A"), QVariant());
    // Its flag is left Null on purpose: the check further down proves that reading class 1 does
    // not fill in the flags of class 2.
    adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"), QVariant());

    const Elenco e = CARICAelenco(*arc, QStringLiteral("SC1"), QStringLiteral("1"));
    EXPECT_TRUE(e.adozioni);
    // Four rows belong to the class, but GONE has no article, so three are counted.
    EXPECT_EQ(e.numeroRighe, 3);
    ASSERT_EQ(e.righe.size(), 3u);
    EXPECT_EQ(e.righe[0].colonne(), (QStringList{"LIB2", "", "Antologia", "", "TUTTE", "NNS", "1", "", "0", "", "", ""}));
    EXPECT_EQ(e.righe[1].codice, QStringLiteral("LIB3"));
    // The list shows the flags in capitals, while the table keeps "snn" as typed; the query below
    // checks the stored form.
    EXPECT_EQ(e.righe[2].colonne(), (QStringList{"LIB1", "GR-1", "Grammatica", "1", "AB", "SNN", "2", "Italiano --(IT)",
                                                "12,5", "Zanetti --(ZAN)", "Rossi", ""}));
    // The flags left empty were stored as "N"; the ones given stay as typed.
    EXPECT_EQ(righe(QStringLiteral("SELECT codicelib, NUOVAADO || INPOSSESSO || CONSIGLIAT FROM vlm_rad WHERE classe = '1' "
                                   "ORDER BY codicelib")),
              (QStringList{"GONE|NNN", "LIB1|snn", "LIB2|NNs", "LIB3|NNS"}));
    EXPECT_EQ(val(QStringLiteral("SELECT NUOVAADO FROM vlm_rad WHERE classe = '2'")), QVariant());

    const Elenco vuoto = CARICAelenco(*arc, QStringLiteral("SC1"), QStringLiteral("5"));
    EXPECT_FALSE(vuoto.adozioni);
    EXPECT_TRUE(vuoto.righe.empty());
}

// The expected totals fit a sum taken character by character: a digit adds its value and another
// character adds one. So "A2" gives 1 + 2 = 3, "12" gives 1 + 2 = 3 rather than twelve, and the
// blank in "A B" counts too. The word "tutte" gives 0 in small letters as well.
TEST_F(Elenchi, TotaleDelleSezioni) {
    struct Caso {
        const char* sezioni;
        int totale;
    } casi[] = {{"ABC", 3}, {"A2", 3}, {"5", 5}, {"tutte", 0}, {"", 0}, {"A B", 3}, {"12", 3}};
    for (const Caso& c : casi)
        EXPECT_EQ(totaleSezioni(QString::fromLatin1(c.sezioni)), c.totale) << c.sezioni;
}

// Takes one article through successive saves and watches two dates: the adoption's, set at the
// first save, and the article's, which moves only when its own data really change.
TEST_F(Elenchi, SalvaLAdozioneEIDatiDellArticolo) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET UMOD = '2023-01-01'"));
    // Saved straight from the sections box: the total follows the sections all the same.
    ASSERT_EQ(SALVAadozione(*arc, salva(QStringLiteral("LIB1"), QStringLiteral("abc"))), EsitoSalvataggio::Salvato);
    QStringList s;
    // Builds the column names S1 to S5. Joined with dots, "abc" must read "A.B.C..", which shows
    // capitals, one section per column, and empty text in the unused columns: a Null would make
    // the whole joined value Null.
    for (int i = 1; i <= 5; ++i)
        s << QStringLiteral("S%1").arg(i);
    EXPECT_EQ(righe(QStringLiteral("SELECT ") + s.join(QStringLiteral(" || '.' || ")) +
                    QStringLiteral(", TOTSEZ, ADOTTATODAL, NUOVAADO FROM vlm_rad")),
              QStringList{QStringLiteral("A.B.C..|3|12/06/2024|S")});
    // Only the adoption changed: the article keeps its date.
    EXPECT_EQ(righe(QStringLiteral("SELECT UMOD FROM vlm_art WHERE codice = 'LIB1'")), QStringList{QStringLiteral("01/01/2023")});

    // A later save edits the row and keeps its date; a change of case only is no change of the
    // article, a new price is; "TUTTE" totals 0, a typed total stays.
    Salvataggio t = salva(QStringLiteral("LIB1"), QStringLiteral("TUTTE"));
    // A later work date makes the two cases distinguishable: if the second save restamped the
    // adoption, 01/07/2024 would appear in place of 12/06/2024.
    t.dataLavoro = QDate(2024, 7, 1);
    t.descriz = QStringLiteral("GRAMMATICA");
    ASSERT_EQ(SALVAadozione(*arc, t), EsitoSalvataggio::Salvato);
    // One result line also proves that the second save edited the row and did not insert another.
    EXPECT_EQ(righe(QStringLiteral("SELECT S1 || S2 || S3 || S4 || S5, TOTSEZ, ADOTTATODAL FROM vlm_rad")),
              QStringList{QStringLiteral("TUTTE|0|12/06/2024")});
    // The description is written in its new capitals although the date stays: the comparison that
    // moves the date ignores case, the writing does not.
    EXPECT_EQ(righe(QStringLiteral("SELECT DESCRIZ, UMOD FROM vlm_art WHERE codice = 'LIB1'")),
              QStringList{QStringLiteral("GRAMMATICA|01/01/2023")});
    // The same request is used again, so its work date is still 1 July 2024 and the article takes
    // that date once the price differs. AB alone would total 2; the typed 4 wins.
    t.sezioni = QStringLiteral("AB");
    t.totaleDigitato = QStringLiteral("4");
    t.prezzo = QStringLiteral("13,20");
    SALVAadozione(*arc, t);
    EXPECT_EQ(val(QStringLiteral("SELECT TOTSEZ FROM vlm_rad")).toInt(), 4);
    EXPECT_EQ(righe(QStringLiteral("SELECT PREZZO, UMOD FROM vlm_art WHERE codice = 'LIB1'")),
              QStringList{QStringLiteral("13,2|01/07/2024")});

    // A stored price left empty counts as changed once one is typed; a price that is no number
    // is neither written nor compared.
    Salvataggio u = salva(QStringLiteral("LIB3"), QStringLiteral("A"));
    u.prezzo = QStringLiteral("abc");
    SALVAadozione(*arc, u);
    EXPECT_EQ(righe(QStringLiteral("SELECT IFNULL(PREZZO, 'null'), UMOD FROM vlm_art WHERE codice = 'LIB3'")),
              QStringList{QStringLiteral("null|01/01/2023")});
    // This request comes fresh from salva and so carries 12 June, not the July date of the request
    // before it.
    u.prezzo = QStringLiteral("9");
    SALVAadozione(*arc, u);
    EXPECT_EQ(righe(QStringLiteral("SELECT UMOD FROM vlm_art WHERE codice = 'LIB3'")), QStringList{QStringLiteral("12/06/2024")});

    // An article deleted meanwhile: nothing is written.
    EXPECT_EQ(SALVAadozione(*arc, [&] {
                  // The request is built from LIB2 and its code replaced afterwards, because salva
                  // needs an existing article to read from.
                  Salvataggio x = salva(QStringLiteral("LIB2"), QStringLiteral("A"));
                  x.codice = QStringLiteral("GONE");
                  return x;
              }()),
              EsitoSalvataggio::ArticoloMancante);
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_rad WHERE codicelib = 'GONE'")).toInt(), 0);
}

// The expected result 2 is the number of adoptions removed, without the pupils' row that goes with
// them. The same book in class 2, with its own pupils, shows that both deletions are limited to
// the class.
TEST_F(Elenchi, CancellaLElencoConIConteggiDegliAlunni) {
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("AB"));
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB2"), QStringLiteral("A"));
    adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"));
    alunni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("A"), 20);
    alunni(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"), 18);
    EXPECT_EQ(ELIMINAelenco(*arc, QStringLiteral("SC1"), QStringLiteral("1")), 2);
    EXPECT_EQ(righe(QStringLiteral("SELECT classe FROM vlm_rad")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(righe(QStringLiteral("SELECT CLASSE FROM vlm_alu")), QStringList{QStringLiteral("2")});
}

TEST_F(Elenchi, RicercheDegliArticoliPerPrefisso) {
    // The apostrophe here and the double quotes in A3 are searched for below: such characters in
    // the typed value must match as plain text and not upset the query.
    articolo(QStringLiteral("A1"), QStringLiteral("grammatica attiva"), {{QStringLiteral("AUTORE"), QStringLiteral("D'Amico")}});
    articolo(QStringLiteral("A2"), QStringLiteral("La grammatica"), {{QStringLiteral("ARGOME"), QStringLiteral("Storia")}});
    articolo(QStringLiteral("A3"), QStringLiteral("Zoologia \"base\""), {{QStringLiteral("ARGOME"), QStringLiteral("Scienze")}});
    // Runs the search with the SQL and parameters it returns and collects the codes in the order
    // of the rows, so the expectations below check the sorting as well as the selection.
    auto codici = [this](const char* criterio, const QString& valore) {
        const RicercaArticoli r = ricercaArticoli(QString::fromLatin1(criterio), valore, true);
        QStringList out;
        db::Recordset rs = arc->openRecordset(r.sql, r.parametri);
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("Codice")].str();
        return out;
    };
    EXPECT_EQ(codici("F2", QStringLiteral("GRAMM")), (QStringList{"LIB1", "A1"}));   // beginnings only, any case
    // "La grammatica" and "Zoologia" sort at or after "la"; the other descriptions come before it
    // and drop out.
    EXPECT_EQ(codici("F10", QStringLiteral("la")), (QStringList{"A2", "A3"}));       // from the value on
    EXPECT_EQ(codici("F3", QStringLiteral("d'a")), QStringList{"A1"});
    EXPECT_EQ(codici("F2", QStringLiteral("Zoologia \"b")), QStringList{"A3"});
    // Sorted by subject matter, Scienze (A3) would precede Storia (A2); the expected order is that
    // of the descriptions.
    EXPECT_EQ(codici("F8", QStringLiteral("s")), (QStringList{"A2", "A3"}));        // by description, Null never
    EXPECT_EQ(codici("F6", QStringLiteral("gr")), QStringList{"LIB1"});
    // The producer chosen in its list: exactly its code, not those it begins.
    articolo(QStringLiteral("P1"), QStringLiteral("Fisica"), {{QStringLiteral("CODICEPRO"), QStringLiteral("ZA")}});
    // LIB1 has producer ZAN, so a search by beginning would have returned it too.
    EXPECT_EQ(codici("F1", QStringLiteral("za")), QStringList{"P1"});
    // Blanks around the value are no part of it.
    EXPECT_EQ(codici("F2", QStringLiteral(" gramm  ")), (QStringList{"LIB1", "A1"}));
    EXPECT_EQ(codici("F3", QStringLiteral("  d'a")), QStringList{"A1"});
    // Seven is the three articles of SetUp, A1 to A3 and P1, so this line depends on P1 having
    // been added above.
    EXPECT_EQ(codici("F2", QString()).size(), 7);  // every article with a description
    // The key is given in small letters to show that its case does not matter. This search has a
    // heading of its own, with one column more than the F2 search below.
    const RicercaArticoli otto = ricercaArticoli(QStringLiteral("f8"), QString(), false);
    EXPECT_EQ(otto.intestazioni, QStringLiteral("Codice|Codicecasa|Prod.|Descrizione|Utilizzato per|Prezzo|Giacenza"));
    EXPECT_FALSE(otto.tipiColonne);
    EXPECT_EQ(ricercaArticoli(QStringLiteral("F2"), QString(), false).campi,
              QStringLiteral("Codice|codicecasa|codicepro|descriz|PREZZO|GIACENZA"));
}

} // namespace
} // namespace velmo::adoptions::test
