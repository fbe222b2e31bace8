/*
 * Checks the pick lists opened for one article: bookings, used copies, adoptions, variants and
 * batches, purchase prices and compatible articles. Each test fills the tables with rows that
 * belong in the list and near misses that do not, then installs a callback with allaLista before
 * calling the function. The callback reads the list while it is open and ends it by a choice or by
 * Esc. The function then returns the chosen key or an empty answer, and an empty list never
 * reaches the callback.
 */
#include "fixture.h"

#include "articles/liste_articolo.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

// Gives each test the article ART and a way to add numbered movements to it.
class ListeTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        articolo(QStringLiteral("ART"), QStringLiteral("Grammatica"));
    }
    // Numbers the movements within a test. The n-th one gets operation n, customer "Cliente n",
    // row number n times 10 and the date n September, so a result can be traced back to its call.
    int riga = 0;
    // Adds a document header and one line to it. The calling order fixes the numbers, so a call
    // put in the middle shifts the expected customers and row numbers after it.
    void movimento(const char* tqua, const char* testusato, double qua, qint64 progusato = 0, const char* cons = "",
                   const char* codice = "ART") {
        ++riga;
        // Header and line share the operation number and the type VF, which link the customer's
        // name to the line.
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME) VALUES (?, 'VF', ?)"),
                     {riga, QStringLiteral("Cliente %1").arg(riga)});
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, TESTUSATO, "
                                    "PROGUSATO, TESTUSATOcons, DATAP) VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {riga, riga * 10, QString::fromLatin1(codice), QString::fromLatin1(tqua), qua,
                      QString::fromLatin1(testusato), progusato, QString::fromLatin1(cons), QDate(2024, 9, riga)});
    }
};

TEST_F(ListeTest, BookingsList) {
    // Nothing booked: told, unless silent.
    dlg->expectMsgBox(QStringLiteral("Nessun movimento."), dialogs::vbOK);
    // The last argument is the silent flag: with false the message queued above is used up, and
    // with true no message may appear.
    EXPECT_FALSE(VEDEprenotazioni(QStringLiteral("ART"), QString(), false));
    EXPECT_FALSE(VEDEprenotazioni(QStringLiteral("ART"), QString(), true));

    movimento("VP", "", 1);
    movimento("PU", "S", 2);
    // A VE movement is not a booking, so the title counts 2 records and not 3.
    movimento("VE", "", 5);
    QString titolo;
    QStringList elenco;
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        elenco = righe(l);
        // esce() returns a callback of its own, called here on the open list to leave it once its
        // contents are copied.
        esce()(l);
    });
    EXPECT_FALSE(VEDEprenotazioni(QStringLiteral("ART"), QString(), false));
    EXPECT_EQ(titolo, QStringLiteral("Archivio Prenotazioni relative all'articolo codice ART (2 record selezionati)") +
                          QString(15, QLatin1Char(' ')) + QStringLiteral("Tasto DX del mouse per stampare"));
    EXPECT_EQ(elenco.mid(0, 2), (QStringList{QStringLiteral("Cliente 1"), QStringLiteral("Cliente 2")}));

    // Used copies booked: the chosen row's number.
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        l.selezionaRiga(0);
        l.lista_ItemClick(0, false);
        l.Unload();
    });
    // The answer is the row number of the second movement, 2 times 10. It is the one booking with
    // TESTUSATO S, and the mode is accepted in lower case.
    EXPECT_EQ(VEDEprenotazioni(QStringLiteral("ART"), QStringLiteral("vis-preus"), false), 20);
    EXPECT_TRUE(titolo.startsWith(QStringLiteral("Archivio Prenotazoni usato del codice ART (1 record selezionato)")));
}

TEST_F(ListeTest, UsedCopiesOnConsignmentNotYetSold) {
    // The fourth argument is PROGUSATO, the number this list returns in place of the row number.
    movimento("AU", "S", 1, 7);
    movimento("DU", "S", 1, 8, "S"); // sold already
    movimento("DU", "", 1, 9);       // not a used copy
    movimento("DU", "S", 1, 11);
    QStringList elenco;
    allaLista([&](lookup::frmHelpanag& l) {
        elenco = righe(l);
        sceglie(1)(l);
    });
    // Rows left are movements 1 and 4; the second of them carries 11. Movement 2 is out because
    // TESTUSATOcons is S, movement 3 because it is not marked as used.
    EXPECT_EQ(VEDEprenotazioni(QStringLiteral("ART"), QStringLiteral("VIS-CONTO"), false), 11);
    EXPECT_EQ(elenco.mid(0, 2), (QStringList{QStringLiteral("Cliente 1"), QStringLiteral("Cliente 4")}));
    allaLista(esce());
    // Leaving with Esc gives no value, so a caller cannot take it for a chosen copy.
    EXPECT_FALSE(VEDEprenotazioni(QStringLiteral("ART"), QStringLiteral("VIS-CONTO"), false));
}

TEST_F(ListeTest, Adoptions) {
    dlg->expectMsgBox(QStringLiteral("Nessuna adozione."), dialogs::vbOK);
    EXPECT_EQ(VEDEadozioni(QStringLiteral("ART"), QString(), false), QString());
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CORSO) VALUES ('SC1', 'Liceo Galilei', 'Classico')"));
    // The adoption refers to the school by its code SC1. It names two sections, A and B, yet makes
    // a single row in the list.
    arc->execute(QStringLiteral("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB, S1, S2) VALUES ('SC1', '1', 'ART', 'A', 'B')"));
    QString titolo;
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        EXPECT_EQ(l.NOMEFORM, QStringLiteral("HELP-ADO"));
        EXPECT_EQ(l.modello().righe(), 1);
        esce()(l);
    });
    // Esc gives an empty string, the same answer as when there are no adoptions.
    EXPECT_EQ(VEDEadozioni(QStringLiteral("ART"), QString(), false), QString());
    EXPECT_EQ(titolo, QStringLiteral("Archivio Adozioni relative all'articolo codice ART (1 record selezionato)"));
}

TEST_F(ListeTest, VariantsBatchesAndIssues) {
    // Adds a variant or batch of ART; without an expiry date the column is bound as null.
    auto var = [this](const char* numper, const char* tipo, double giacenza, double venduto, const char* scad = nullptr) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, GIACENZA, VENDUTO, DATASCAD) "
                                    "VALUES ('ART', 'DP', ?, ?, ?, ?, ?)"),
                     {QString::fromLatin1(numper), QString::fromLatin1(tipo), giacenza, venduto,
                      scad ? QVariant(QDate::fromString(QString::fromLatin1(scad), Qt::ISODate)) : QVariant()});
    };
    var("S    ROSSO", "AB", 2, 0);
    var("M    BLU", "AB", 0, 3);
    var("L    NERO", "AB", 0, 0);      // never moved
    var("MODGIMODGI", "AB", 5, 5);     // reserved
    QStringList chiavi;
    allaLista([&](lookup::frmHelpanag& l) {
        // The key is read from column 1 of the model, since that is the value a choice returns.
        for (int r = 0; r < l.modello().righe(); ++r)
            chiavi << l.modello().riga(r).colonne.value(1);
        EXPECT_EQ(l.NOMEFORM, QStringLiteral("HELP-USCITE"));
        EXPECT_TRUE(l.Intestazionetabella.startsWith(QStringLiteral("|Tag. Colo|")));
        sceglie(1)(l);
    });
    // Type "a" works in lower case, and the key comes back with its inner spaces, as it is stored.
    EXPECT_EQ(HELPvarianti(QStringLiteral("a"), QStringLiteral("ART")), QStringLiteral("M    BLU"));
    // M BLU has no stock but 3 sold, so it has moved and is listed. L NERO has neither and is left
    // out, as is MODGIMODGI in spite of its 5 and 5.
    EXPECT_EQ(chiavi, (QStringList{QStringLiteral("S    ROSSO"), QStringLiteral("M    BLU")}));

    // Batches: never-moved ones too, by expiry date.
    arc->execute(QStringLiteral("DELETE FROM vlm_01e"));
    // L2 goes in first with the later date, so the expected order L1, L2 cannot come from the
    // order of insertion.
    var("L2", "LO", 0, 0, "2025-03-01");
    var("L1", "LO", 1, 0, "2025-01-01");
    // The callback appends, so the keys of the first list must be cleared.
    chiavi.clear();
    allaLista([&](lookup::frmHelpanag& l) {
        for (int r = 0; r < l.modello().righe(); ++r)
            chiavi << l.modello().riga(r).colonne.value(1);
        esce()(l);
    });
    EXPECT_EQ(HELPvarianti(QStringLiteral("L"), QStringLiteral("ART")), QString());
    EXPECT_EQ(chiavi, (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));

    // Nothing to list: silent. Another type: told.
    EXPECT_EQ(HELPvarianti(QStringLiteral("E"), QStringLiteral("ALTRO")), QString());
    dlg->expectMsgBox(QStringLiteral("Attenzione : Errore definizione tipo articolo."), dialogs::vbOK);
    // D is a type without variants or batches: the caller is told and gets an empty key.
    EXPECT_EQ(HELPvarianti(QStringLiteral("D"), QStringLiteral("ART")), QString());
}

TEST_F(ListeTest, PurchasePricesBySupplier) {
    dlg->expectMsgBox(QStringLiteral("Nessun record selezionato."), dialogs::vbOK);
    ANALISIprezzi(QStringLiteral("ART"));
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F1', 'Beta'), ('F2', 'Alfa'), ('F3', 'Gamma')"));
    // A customer shares the code F1 with a supplier, so a lookup by code alone could mix the two
    // parties.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('F1', 'Cliente omonimo')"));
    auto pc = [this](const char* party, const char* kind, double prezzo, double qua) {
        arc->execute(QStringLiteral("INSERT INTO vlm_pc (CODARTIC, CODCLIFOR, CLIFOR, UPREZZO, UQUA) VALUES ('ART', ?, ?, ?, ?)"),
                     {QString::fromLatin1(party), QString::fromLatin1(kind), prezzo, qua});
    };
    // Both suppliers have the price 5, and F2 is expected before F1, against the order of codes
    // and of insertion.
    pc("F1", "F", 5, 10);
    pc("F2", "F", 5, 3);
    pc("F3", "F", 0, 0);  // nothing bought
    pc("F1", "C", 1, 1);  // a customer's price
    QString titolo;
    QStringList elenco;
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        elenco = righe(l);
        esce()(l);
    });
    ANALISIprezzi(QStringLiteral("ART"));
    // F3 bought nothing and the second F1 row is a customer's, so neither adds a line.
    EXPECT_EQ(elenco, (QStringList{QStringLiteral("F2"), QStringLiteral("F1")}));
    EXPECT_EQ(titolo, QStringLiteral("Archivio Tabella articoli con analisi prezzo di acquisto per fornitore "
                                     "-Click sulla riga per il dettaglio (2 record selezionati)"));
}

TEST_F(ListeTest, CompatibleListShowsThePartnerOfEachPair) {
    articolo(QStringLiteral("B"), QStringLiteral("Base di una coppia"));
    articolo(QStringLiteral("C"), QStringLiteral("Compatibile"));
    dlg->expectMsgBox(QStringLiteral("Nessuna compatibilità inserita."), dialogs::vbOK);
    // With no pairs the result holds no value, which differs from the empty string returned after
    // Esc.
    EXPECT_FALSE(ARTICOLIcompatibili(QStringLiteral("ART"), QStringLiteral("Grammatica")));
    // ART is the base of one pair and the compatible article of another.
    arc->execute(QStringLiteral("INSERT INTO vlm_alter (CODBASE, CODICE) VALUES ('ART', 'C'), ('B', 'ART')"));
    QStringList elenco;
    QString titolo;
    allaLista([&](lookup::frmHelpanag& l) {
        elenco = righe(l);
        titolo = l.windowTitle();
        sceglie(0)(l);
    });
    // The code is passed in lower case: the pairs are still found, while the title repeats it as
    // given.
    const auto scelto = ARTICOLIcompatibili(QStringLiteral("art"), QStringLiteral("Grammatica"));
    ASSERT_TRUE(scelto);
    EXPECT_EQ(elenco.size(), 2);
    EXPECT_FALSE(elenco.contains(QStringLiteral("ART")));
    EXPECT_TRUE(elenco.contains(QStringLiteral("B")) && elenco.contains(QStringLiteral("C")));
    // The choice is compared with the first row shown, so the test does not depend on which of B
    // and C is listed first.
    EXPECT_EQ(*scelto, elenco.value(0));
    EXPECT_EQ(titolo, QStringLiteral("Archivio Tabella articoli compatibili con il codice art   Grammatica (2 record selezionati)"));
    // Esc: an empty answer, not the cancel value.
    allaLista(esce());
    // The comparison with QString() would fail on a result without a value, so this also checks
    // that Esc returns one, and that it is empty.
    EXPECT_EQ(ARTICOLIcompatibili(QStringLiteral("ART"), QString()), QString());
}

} // namespace
