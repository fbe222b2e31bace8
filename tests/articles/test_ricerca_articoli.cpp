/*
 * Runs the article searches against a small fixed set of articles and checks which codes come
 * back, in which order and with which message. A search can end in three ways: an article code
 * returned directly, a list form that a handler queued beforehand drives, or a message box
 * expected beforehand. Handlers and expected messages must therefore be set up before the search
 * call they serve. Settings changed through ctx() steer the later searches of the same test.
 */
#include "fixture.h"

#include "articles/ricerca_articoli.h"
#include "articles/ultima_ricerca.h"
#include "lookup/ricerca.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

class RicercaArticoliTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        // Stock defaults to 0 and articles are visible unless stated, so only A5 and A6 are
        // invisible, and of these only A6 has stock.
        auto a = [this](const char* codice, const char* descriz, const char* casa, const char* pro, const char* autore,
                        const char* argome, double giacenza = 0, bool invisibile = false) {
            Art x;
            x.codice = QString::fromLatin1(codice);
            x.descriz = QString::fromUtf8(descriz);
            x.codicecasa = QString::fromLatin1(casa);
            x.codicepro = QString::fromLatin1(pro);
            x.autore = QString::fromUtf8(autore);
            x.argome = QString::fromUtf8(argome);
            x.giacenza = giacenza;
            x.invisibile = invisibile;
            // The supplier follows from an exact match on ZAN: A1 and A2 get F01, while A3, whose
            // producer is ZANI, gets F02 like the rest.
            x.codicefo = x.codicepro == QLatin1String("ZAN") ? QStringLiteral("F01") : QStringLiteral("F02");
            articolo(x);
        };
        a("A1", "MATEMATICA 1", "100", "ZAN", "Rossi", "scuola media");
        a("A2", "MATEMATICA 2", "101", "ZAN", "Rossi", "scuola media");
        a("A3", "MANUALE DI STORIA", "200", "ZANI", "Bianchi", "licei");
        a("A4", "STORIA 50% SCONTATA", "300", "MON", "Verdi", "varia");
        a("A5", "MARE NASCOSTO", "150", "MON", "Neri", "narrativa", 0, true);
        a("A6", "MAREA", "160", "MON", "Neri", "narrativa", 2, true);
        a("A7", "STORIA 500 ANNI", "301", "MON", "Verdi", "varia");
    }
    void TearDown() override {
        // The search engine is set through a free function, not on the fixture object, so a lambda
        // left in place would reach the next test with references to locals that no longer exist.
        lookup::impostaMotoreRicerca({});
        ArticoliTest::TearDown();
    }
    // Runs a search that opens the list and returns the rows it listed (the list is left).
    QStringList elenco(const QString& tasto, const QString& testo, int listino = 1, QString* campi = nullptr) {
        QStringList out;
        // The rows and columns are copied while the form is open, because the handler's reference
        // is only good during the call.
        allaLista([&](lookup::frmHelpanag& l) {
            out = righe(l);
            if (campi)
                *campi = l.NOMcampi;
            esce()(l);
        });
        // Leaving the list chooses nothing, so the search must return an empty string. Use this
        // helper only for searches that open the list, not for those that find one article and
        // return its code at once.
        EXPECT_EQ(RICercatuttiform(tasto, testo, listino), QString());
        return out;
    }
    // A search that finds no article says so.
    void nessuno() { dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK); }
};

// A6 MAREA also begins with "ma" and would sort between A3 and A1. Its absence means this test
// relies on the fixture starting with a setting that hides invisible articles.
TEST_F(RicercaArticoliTest, CriteriaListWhatTheyShould) {
    // Description begins with the text, sorted by description.
    EXPECT_EQ(elenco(QStringLiteral("F2"), QStringLiteral("ma")),
              (QStringList{QStringLiteral("A3"), QStringLiteral("A1"), QStringLiteral("A2")}));
    // Author.
    EXPECT_EQ(elenco(QStringLiteral("f3"), QStringLiteral("ROSSI")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    // Subject contains the text.
    EXPECT_EQ(elenco(QStringLiteral("F8"), QStringLiteral("media")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    // Producer code: exactly that producer, not every code that begins with it.
    EXPECT_EQ(elenco(QStringLiteral("F1-PRO"), QStringLiteral("ZAN")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    nessuno();
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F1-PRO"), QStringLiteral("ZA"), 1), QString());
    // F0 begins both supplier codes, F01 and F02, yet must find nothing: the supplier is compared
    // whole, like the producer.
    nessuno();
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F7-FOR"), QStringLiteral("F0"), 1), QString());
    EXPECT_EQ(elenco(QStringLiteral("F7-FOR"), QStringLiteral("F01")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    // Keys without a criterion.
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F4"), QStringLiteral("A"), 1), QString());
}

TEST_F(RicercaArticoliTest, HouseCodeExactOrFromTheTypedCodeOn) {
    // Codes compare as text: "100" and "101" sort before "15" and drop out, whereas as numbers
    // they would be listed. 150 and 160 follow "15" but belong to the invisible articles.
    ctx().TASTOF6univoco = false;
    EXPECT_EQ(elenco(QStringLiteral("F6"), QStringLiteral("15")),
              (QStringList{QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A7")}));
    // With the flag set the search no longer runs on to higher codes: "10" lists 100 and 101 but
    // not 200. Neither code equals "10", so a partial code still matches here.
    ctx().TASTOF6univoco = true;
    EXPECT_EQ(elenco(QStringLiteral("F6"), QStringLiteral("10")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    // One article and no list asked for: its code straight away.
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F6"), QStringLiteral("200"), 1), QStringLiteral("A3"));
    // The list even for one article when the company wants it.
    ctx().HELPunarticolo = true;
    QString titolo;
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        sceglie(0)(l);
    });
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F6"), QStringLiteral("200"), 1), QStringLiteral("A3"));
    EXPECT_EQ(titolo, QStringLiteral("Archivio Archivio articoli (1 record selezionato)"));
}

// If "%" acted as a wildcard, "50%" would also match "STORIA 500 ANNI", and two hits would open a
// list instead of returning A4.
TEST_F(RicercaArticoliTest, PartialTextEscapesWildcardsAndRefusesTheApostrophe) {
    // "%" is a character of the text, not a wildcard.
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F10"), QStringLiteral("50%"), 1), QStringLiteral("A4"));
    EXPECT_EQ(elenco(QStringLiteral("F10"), QStringLiteral("storia")), (QStringList{QStringLiteral("A3"), QStringLiteral("A4"),
                                                                               QStringLiteral("A7")}));
    // As a wildcard "_" would match any character and so every description; taken literally, it
    // occurs in none.
    nessuno();
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F10"), QStringLiteral("_"), 1), QString());
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è possibile effettuare ricerca su traccia utilizzando l'apostrofo."),
                      dialogs::vbOK);
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F10"), QStringLiteral("l'isola"), 1), QString());
}

// "M" alone hides them: any other setting, the empty one included, lists those in stock.
TEST_F(RicercaArticoliTest, InvisibleArticlesOnlyWithStockAndOnlyWhenAllowed) {
    ctx().ARTICOLIinvisibili = QStringLiteral("M");
    nessuno();
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F2"), QStringLiteral("MARE"), 1), QString());
    // MARE begins both A5 and A6. Getting A6 back without a list shows that A5, with stock 0,
    // stays out under each of these settings.
    for (const char* valore : {"S", "G", ""}) {
        SCOPED_TRACE(valore);
        ctx().ARTICOLIinvisibili = QString::fromLatin1(valore);
        EXPECT_EQ(RICercatuttiform(QStringLiteral("F2"), QStringLiteral("MARE"), 1), QStringLiteral("A6"));
    }
}

TEST_F(RicercaArticoliTest, PriceListPicksThePriceColumn) {
    QString campi;
    // The text must match at least two articles, here A1 and A2, or the list would not open and
    // campi would stay unfilled.
    elenco(QStringLiteral("F2"), QStringLiteral("MATE"), 3, &campi);
    EXPECT_EQ(campi, QStringLiteral("Codice|codicecasa|codicepro|descriz|PREZZO3|GIACENZA"));
    // The subject search adds the argome column and names its price column plain prezzo, although
    // price list 3 is passed here too.
    elenco(QStringLiteral("F8"), QStringLiteral("media"), 3, &campi);
    EXPECT_EQ(campi, QStringLiteral("codice|codicecasa|codicepro|descriz|argome|prezzo|GIACENZA"));
}

TEST_F(RicercaArticoliTest, ProducerKeyAsksThePickListOfProducers) {
    QString tipo, valore;
    // Stands in for the producer pick list: it records the list id and the typed text, then
    // answers ZAN. The search returns that producer code itself, not an article.
    lookup::impostaMotoreRicerca([&](lookup::ArgomentiRicerca& a) {
        tipo = *a.listaId;
        valore = *a.valore;
        return QVariant(QStringLiteral("ZAN"));
    });
    EXPECT_EQ(RICercatuttiform(QStringLiteral("F1"), QStringLiteral("zani"), 1), QStringLiteral("ZAN"));
    EXPECT_EQ(tipo, QStringLiteral("H-PRO"));
    EXPECT_EQ(valore, QStringLiteral("zani"));
}

TEST_F(RicercaArticoliTest, CompositionSearchComparesTheWholeFieldAndRemembersTheSearch) {
    // From the typed description on, in description order.
    QStringList r;
    allaLista([&](lookup::frmHelpanag& l) {
        r = righe(l);
        sceglie(0)(l);
    });
    EXPECT_EQ(ricercaComposizione(QStringLiteral("F2"), QStringLiteral("MATEMATICA 2")), QStringLiteral("A2"));
    // A1 is missing because "MATEMATICA 1" sorts before the typed text; A4 and A7 are listed
    // because they sort after it, though they don't begin with it.
    EXPECT_EQ(r, (QStringList{QStringLiteral("A2"), QStringLiteral("A4"), QStringLiteral("A7")}));
    // The remembered search is the key, then "-_", then the text as typed.
    EXPECT_EQ(RIPETEricerca(false), QStringLiteral("F2-_MATEMATICA 2"));
    // House code: the whole code; one article comes back without a list.
    EXPECT_EQ(ricercaComposizione(QStringLiteral("F6"), QStringLiteral("300")), QStringLiteral("A4"));
    // "30" begins both 300 and 301 but equals neither, so this search finds nothing, unlike the F6
    // search above that accepts "10".
    nessuno();
    EXPECT_EQ(ricercaComposizione(QStringLiteral("F6"), QStringLiteral("30")), QString());
    // Producer: the producer chosen, then its articles.
    lookup::impostaMotoreRicerca([](lookup::ArgomentiRicerca&) { return QVariant(QStringLiteral("ZANI")); });
    // The pick list's answer decides, not the typed "zan": ZANI has the single article A3, while
    // ZAN would have given two and opened a list.
    EXPECT_EQ(ricercaComposizione(QStringLiteral("F1"), QStringLiteral("zan")), QStringLiteral("A3"));
    // An empty answer means no producer was chosen: the result is empty and no "not found" message
    // is expected.
    lookup::impostaMotoreRicerca([](lookup::ArgomentiRicerca&) { return QVariant(QString()); });
    EXPECT_EQ(ricercaComposizione(QStringLiteral("F1"), QStringLiteral("zan")), QString());
}

} // namespace
