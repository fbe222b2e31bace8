// The bulk price-list variation (the new price of a list, the run over a selection, the window's
// checks) and the catalogue title search.
#include "fixture.h"

#include "articles/catalogo.h"
#include "articles/frmVarList.h"
#include "articles/ricerca_catalogo.h"
#include "articles/variazione_listini.h"
#include "schema/create.h"
#include "support/verifica_prova.h"
#include "platform/jeterror.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

// Expected prices go through the same conversion as the inputs, so the comparisons below are made
// between Currency values and not between raw doubles.
Currency c(double v) { return Currency::fromDouble(v); }

// The expected values fix how ties are rounded: a half goes to the even neighbour, so 12.5 becomes
// 12 but 13.5 becomes 14, and 15.85 to one decimal becomes 15.8. A rounding label that is not
// known leaves the price as computed (100 + 10.5% = 110.5), and letter case in the label does not
// matter.
TEST(CalcolaPrezzo, VatPercentageAndRoundingAsTheShopExpects) {
    struct Caso {
        double base, aliquota, percentuale;
        // When false the rate is ignored even if one is given: 10 with rate 22 and +30% gives 13,
        // not 16.
        bool iva;
        const char* arrotondamento;
        double atteso;
    };
    // 10 + 22% VAT = 12,2; + 30% = 15,86.
    for (const Caso& k : {Caso{10, 22, 30, true, "Nessun arrotondamento", 15.86}, Caso{10, 22, 30, true, "Escludi i centesimi", 16},
                          Caso{10, 22, 30, true, "1 decimale", 15.9}, Caso{10, 22, 30, false, "Escludi i centesimi", 13},
                          Caso{20, 0, -10, false, "Nessun arrotondamento", 18}, Caso{12.5, 0, 0, false, "Escludi i centesimi", 12},
                          Caso{13.5, 0, 0, false, "escludi i centesimi", 14}, Caso{15.85, 0, 0, false, "1 decimale", 15.8},
                          Caso{100, 0, 10.5, false, "qualcosa", 110.5}})
        EXPECT_EQ(CALCOLAprezzo(c(k.base), c(k.aliquota), c(k.percentuale), k.iva, QString::fromLatin1(k.arrotondamento)),
                  c(k.atteso))
            << k.base << " " << k.percentuale << " " << k.arrotondamento;
    // Both wordings of the purchase price lead to the same column whatever the letter case. A list
    // number past 5 gives no column at all, which is what lets the window refuse a base such as
    // "Listino 9".
    EXPECT_EQ(colonnaBase(QStringLiteral("prezzo acquisto")), QStringLiteral("PREZZOA"));
    EXPECT_EQ(colonnaBase(QStringLiteral("Prezzo di acquisto")), QStringLiteral("PREZZOA"));
    EXPECT_EQ(colonnaBase(QStringLiteral("Listino 3")), QStringLiteral("PREZZO3"));
    EXPECT_FALSE(colonnaBase(QStringLiteral("Listino 6")).has_value());
}

// Four articles, each there for one case of the run: L1 comes twice in the selection, L2 has no
// purchase price, L3 carries a VAT code with no row in vlm_alt, L4 is excluded from variations.
class ListiniTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().PREZZIivacompresa = QStringLiteral("S");
        // The one VAT code the archive knows, with its rate in N1. L3's code XX is left without a
        // row on purpose.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '22', 'Iva 22', 22)"));
        struct A {
            const char* codice;
            double prezzoa, prezzo, prezzo2;
            const char* iva;
            bool escluso;
        };
        for (const A& a : {A{"L1", 10, 100, 50, "22", false}, A{"L2", 0, 20, 20, "22", false}, A{"L3", 10, 30, 30, "XX", false},
                           A{"L4", 10, 40, 40, "22", true}}) {
            Art x;
            x.codice = QString::fromLatin1(a.codice);
            x.descriz = QStringLiteral("Articolo ") + x.codice;
            articolo(x);
            // The prices, the VAT code and the exclusion flag are set after articolo() has created
            // the row, so this update must follow it.
            arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = ?, PREZZO = ?, PREZZO2 = ?, CODIVA = ?, ESCLAGGLIST = ? "
                                        "WHERE CODICE = ?"),
                         {a.prezzoa, a.prezzo, a.prezzo2, QString::fromLatin1(a.iva), a.escluso, x.codice});
            arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, 'DP')"), {x.codice});
        }
        // L1 stands in two stores: the filter gives it twice.
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES ('L1', 'D2')"));
    }
    // The rows as the article filter hands them over: one per article and store row.
    db::Recordset selezione() {
        // The order by code matters to the tests: L3 is reached after L1 and L2 when a run is made
        // to fail on it, and L4 is the last row handled.
        return arc->openRecordset(QStringLiteral(
            "SELECT vlm_art.CODICE, vlm_art.DESCRIZ, vlm_art.CODIVA, vlm_art.PREZZOA, vlm_art.PREZZO, vlm_art.PREZZO2, "
            "vlm_art.PREZZO3, vlm_art.PREZZO4, vlm_art.PREZZO5 FROM vlm_01s INNER JOIN vlm_art ON vlm_01s.CODICE = "
            "vlm_art.CODICE ORDER BY vlm_art.CODICE"));
    }
    // Lists 1 and 2 joined in one string, so one comparison covers both the changed price and the
    // one that must stay. The columns hold reals, hence the ".0" in the expected text.
    QString prezzi(const char* codice) {
        return valore(QStringLiteral("SELECT PREZZO || '|' || PREZZO2 FROM vlm_art WHERE CODICE = ?"), {QString::fromLatin1(codice)})
            .toString();
    }
};

// The selection has five rows for four articles, and the run must tell rows from articles:
// progress counts rows, the result counts articles.
TEST_F(ListiniTest, EachArticleChangesOnceFromThePricesBeforeTheRun) {
    db::Recordset rs = selezione();
    ASSERT_EQ(rs.RecordCount(), 5);
    std::array<ListinoDaVariare, 5> l;
    // Lists 1 and 2 from list 1 at +10%: both from the price before the run.
    l[0] = {true, QStringLiteral("Listino 1"), QStringLiteral("10")};
    // List 2 of L1 starts at 50 but is based on list 1, so it becomes 100 + 10% = 110. Had the new
    // list 1 been read instead, it would come out at 121.
    l[1] = {true, QStringLiteral("Listino 1"), QStringLiteral("10")};
    std::vector<int> posizioni;
    const EsitoVariazioneListini e =
        ELABORAselezione(*arc, rs, l, QStringLiteral("Nessun arrotondamento"),
                         [&](const QString&, const QString&, int p, int tot) {
                             // Called once per row of the selection, the repeated L1 included, so
                             // positions run from 1 to 5 against a total of 5.
                             posizioni.push_back(p);
                             EXPECT_EQ(tot, 5);
                         });
    EXPECT_EQ(posizioni, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(e.articoli, 4);
    // L4 is counted among the articles handled but not among those changed.
    EXPECT_EQ(e.modificati, 3);
    EXPECT_EQ(prezzi("L1"), QStringLiteral("110.0|110.0")); // once, not 121
    EXPECT_EQ(prezzi("L2"), QStringLiteral("22.0|22.0"));
    EXPECT_EQ(prezzi("L4"), QStringLiteral("40.0|40.0")); // excluded from the variations

    // From the purchase price with VAT: 10 + 22% + 30% = 15,86 -> 16; no purchase price keeps
    // the list; an unknown VAT code counts as rate 0.
    rs = selezione();
    // Clearing the settings switches list 2 off, so the second price in the checks below is still
    // the one left by the first run. The selection was reopened just before, because its rows must
    // show the new prices.
    l = {};
    l[0] = {true, QStringLiteral("Prezzo acquisto"), QStringLiteral("30")};
    // An empty callback is accepted: progress reporting is optional.
    ELABORAselezione(*arc, rs, l, QStringLiteral("Escludi i centesimi"), {});
    EXPECT_EQ(prezzi("L1"), QStringLiteral("16.0|110.0"));
    EXPECT_EQ(prezzi("L2"), QStringLiteral("22.0|22.0"));
    // L3 has no usable rate, so its price is 10 + 30% = 13 with no VAT added, while L1 with the
    // same purchase price reaches 16.
    EXPECT_EQ(prezzi("L3"), QStringLiteral("13.0|33.0"));
}

// The run is all or nothing. If L1 and L2 kept their new prices after a failure on L3, repeating
// the run would raise them a second time, to 121 and 24.2.
TEST_F(ListiniTest, ARunFailingHalfWayChangesNothingSoASecondRunRaisesOnce) {
    // Taken before anything is changed, as the base handed to the coherence check at the end.
    const auto base = posting::verifica::riferimento(*arc);
    // L3 cannot be written: L1 and L2 come before it in the selection.
    arc->execute(QStringLiteral("CREATE TRIGGER blocca BEFORE UPDATE ON vlm_art WHEN NEW.CODICE = 'L3' "
                                "BEGIN SELECT RAISE(ABORT, 'bloccato'); END"));
    std::array<ListinoDaVariare, 5> l;
    l[0] = {true, QStringLiteral("Listino 1"), QStringLiteral("10")};
    db::Recordset rs = selezione();
    EXPECT_THROW(ELABORAselezione(*arc, rs, l, QStringLiteral("Nessun arrotondamento"), {}), JetError);
    // A transaction left open by the failure would swallow the statements that follow, so the run
    // has to close it before the error reaches the caller.
    EXPECT_FALSE(arc->inTransaction());
    EXPECT_EQ(prezzi("L1"), QStringLiteral("100.0|50.0"));
    EXPECT_EQ(prezzi("L2"), QStringLiteral("20.0|20.0"));
    EXPECT_EQ(prezzi("L3"), QStringLiteral("30.0|30.0"));
    arc->execute(QStringLiteral("DROP TRIGGER blocca"));
    // The failed run has already moved through the old recordset, so the second run gets a new
    // one.
    rs = selezione();
    ELABORAselezione(*arc, rs, l, QStringLiteral("Nessun arrotondamento"), {});
    EXPECT_EQ(prezzi("L1"), QStringLiteral("110.0|50.0")); // raised once
    EXPECT_EQ(prezzi("L2"), QStringLiteral("22.0|20.0"));
    EXPECT_EQ(prezzi("L3"), QStringLiteral("33.0|30.0"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The steps share one window and build on each other: each adds the setting whose absence caused
// the message before it, so their order cannot be changed.
TEST_F(ListiniTest, TheWindowChecksItsSettingsBeforeRunning) {
    frmVarList& f = varlist();
    f.show();
    QApplication::setActiveWindow(&f);
    f.Show();
    EXPECT_FALSE(f.keyBar()->button(5)->isEnabled());
    EXPECT_EQ(f.PARTENZA1->currentText(), QStringLiteral("Prezzo acquisto"));
    // The selection is put in the window directly, without passing through the filter, so the
    // button also has to be enabled by hand.
    f.A_RS = selezione();
    f.keyBar()->button(5)->setEnabled(true);
    struct Passo {
        // Run just before the click. An empty one repeats the click on the state the previous step
        // left.
        std::function<void()> imposta;
        const char* messaggio;
    };
    for (const Passo& p : {Passo{[] {}, "Attenzione: Non è stata digitata nessuna percentuale di variazione."},
                           Passo{[&f] { f.TXTVAR4->setText(QStringLiteral("5")); },
                                 "Attenzione: Non è stato selezionato il listino da elaborare."},
                           Passo{[&f] {
                                     f.CHKLIST4->setChecked(true);
                                     f.PARTENZA4->setEditText(QStringLiteral("Listino 9"));
                                 },
                                 "Attenzione: Base di partenza del listino 4 non valida."},
                           Passo{[&f] { f.PARTENZA4->setEditText(QStringLiteral("listino 1")); }, "Elaborazione conclusa"},
                           Passo{[] {}, "Attenzione: Selezione articoli non effettuata."}}) {
        p.imposta();
        // The answer must be queued before the click, since the message box appears while the
        // click is being handled.
        dlg->expectMsgBox(QString::fromUtf8(p.messaggio), dialogs::vbOK);
        f.keyBar()->button(5)->click();
        dlg->expectAllAnswered();
    }
    // List 4 is based on list 1: 100 + 5% = 105.
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT PREZZO4 FROM vlm_art WHERE CODICE = 'L1'"))), c(105));
    // A finished run drops the selection, which is why the last click above reports that none was
    // made.
    EXPECT_FALSE(f.A_RS.has_value());
    // The label keeps the last row reached, L4, although that article is excluded from the change.
    EXPECT_TRUE(f.ARTicolo->text().startsWith(QStringLiteral("L4 ")));
    f.Unload();
    forms::destroyInstances();
}

// Works on a catalogue database of its own, beside the article archive that the base fixture
// opens. Titles are stored in the form titoloMemorizzato gives them, so a search has to convert
// its text the same way to match.
class RicercaCatalogoTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        cat = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\CATALOGO.MDB"), schema::DbKind::Catalogue);
        struct T {
            const char *bc, *titolo, *editore, *casa;
            QVariant codice;
        };
        // The odd rows each serve a case: GEOGRAFIA has no supplier code and a house code equal to
        // the start of other barcodes, and the last title contains both kinds of quote, which must
        // not break the search.
        for (const T& t : {T{"9788800000011", "STORIA ANTICA", "Zanetti", "111", 1}, T{"9788800000028", "STORIA MODERNA", "Zanetti", "222", 2},
                           T{"9771111111111", "GEOGRAFIA", "Rossi", "978", QVariant()},
                           T{"9772222222222", "L'ITALIA \"UNITA\"", "Rossi", "333", 4}})
            cat->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, EDITORE, CODICECASA, CODICE_FORNITORE) VALUES (?, ?, ?, ?, ?)"),
                         {QString::fromLatin1(t.bc), titoloMemorizzato(QString::fromUtf8(t.titolo)), QString::fromLatin1(t.editore),
                          QString::fromLatin1(t.casa), t.codice});
    }
    void TearDown() override {
        // The catalogue and the windows are released before the base fixture tears down what they
        // were opened on.
        cat->close();
        forms::destroyInstances();
        ArticoliTest::TearDown();
    }
    QString cerca(const char* tasto, const char* testo, StatoRicercaCatalogo& st) {
        QString t = QString::fromLatin1(tasto);
        return RICERCAtitolo(cat, t, QString::fromUtf8(testo), st);
    }
    db::DatabasePtr cat;
};

TEST_F(RicercaCatalogoTest, OneTitleComesAtOnceSeveralInTheListNoneAsEmpty) {
    struct Caso {
        const char *tasto, *testo, *atteso;
        bool trovato;
    };
    // F2 matches the beginning of a title and F10 any part of it. A leading space is not trimmed,
    // so " STORIA" finds nothing, and F8 is not a search key. GEOGRAFIA is found but has no code,
    // so the result is CAMPONULLO with the found flag set.
    for (const Caso& k : {Caso{"f2", "storia m", "2", true}, Caso{"F10", "ITALIA \"UN", "4", true},
                          Caso{"F10", "'ITA", "4", true}, Caso{"F2", "GEOGRAFIA", "CAMPONULLO", true},
                          Caso{"F2", " STORIA", "", false}, Caso{"F2", "MATEMATICA", "", false},
                          Caso{"F8", "STORIA", "", false}}) {
        // A new state for each case, so a flag set by one search cannot satisfy the next check.
        StatoRicercaCatalogo st;
        EXPECT_EQ(cerca(k.tasto, k.testo, st), QString::fromLatin1(k.atteso)) << k.tasto << " " << k.testo;
        EXPECT_EQ(st.TITOLOtrovato, k.trovato) << k.testo;
    }
    // The title search keeps the scrambled text.
    StatoRicercaCatalogo st;
    cerca("F2", "storia m", st);
    EXPECT_EQ(st.TESTOricerca, titoloMemorizzato(QStringLiteral("STORIA M")));

    // Several titles: the list, its caption and the chosen title's code.
    QString titolo;
    QStringList elenco;
    // The handler is registered before the search because the search opens the list and waits for
    // a choice.
    allaLista([&](lookup::frmHelpanag& l) {
        titolo = l.windowTitle();
        elenco = righe(l);
        sceglie(1)(l);
    });
    StatoRicercaCatalogo piu;
    // F1 finds the publisher whatever the letter case; both Zanetti titles match, and the row
    // chosen is STORIA MODERNA, code 2.
    EXPECT_EQ(cerca("F1", "zanetti", piu), QStringLiteral("2"));
    EXPECT_EQ(titolo, QStringLiteral("Archivio catalogo (2 record selezionati)"));
    // F6: a barcode beginning with the text, or that very house code.
    allaLista([&](lookup::frmHelpanag& l) {
        elenco = righe(l);
        esce()(l);
    });
    EXPECT_EQ(cerca("F6", "978", piu), QString());
    // Two barcodes begin with 978 and GEOGRAFIA has it as house code, hence three rows; leaving
    // the list without choosing gave the empty result.
    EXPECT_EQ(elenco.size(), 3);
}

} // namespace
