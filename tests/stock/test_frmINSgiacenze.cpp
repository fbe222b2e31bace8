// The stock variation window driven through its keys: an article by code and F9, the filter and
// its list, variants, a refused barcode, the card of the variations and Esc.
#include "articles/fixture.h"

#include "posting/verifica_archivio.h"
#include "registries/frmHelp.h"
#include "stock/frmINSgiacenze.h"
#include "stock/frmInsgiacenzepara.h"
#include "stock/stock.h"
#include "support/verifica_prova.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace velmo;
using stock::frmINSgiacenze;
using stock::frmInsgiacenzepara;
using vb::Currency;

namespace {

class FinestraGiacenze : public articles::test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        ctx().FORMATOquantita = QStringLiteral("0.00");
        struct A {
            const char *codice, *descriz, *tart;
            double giacenza;
        };
        for (const A& a : {A{"ALG1", "ALGEBRA UNO", nullptr, 12}, A{"ALG2", "ALGEBRA DUE", nullptr, 3},
                           A{"MAGLIA", "MAGLIA", "A", 0}, A{"ZETA", "ZOOLOGIA", nullptr, 0}}) {
            Art x;
            x.codice = QString::fromLatin1(a.codice);
            x.descriz = QString::fromLatin1(a.descriz);
            x.tart = a.tart ? QString::fromLatin1(a.tart) : QString();
            x.giacenza = a.giacenza;
            x.prezzo = 10;
            articolo(x);
            arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES (?, 'DP', ?)"),
                         {x.codice, a.giacenza});
            // The stock of the fixture stands on variation rows, so that the archive adds up.
            if (a.giacenza != 0)
                arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, "
                                            "TEST_ACQU) VALUES (-9999, 'VG', ?, ?, 'VG', ?, 'DP', 'N')"),
                             {arc->scalar(QStringLiteral("SELECT COUNT(*) + 1 FROM vlm_01c")), x.codice, a.giacenza});
        }
        arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22'"));
        arc->execute(QStringLiteral("UPDATE vlm_art SET BC = '9788800000011' WHERE CODICE = 'ALG1'"));
        arc->execute(QStringLiteral("UPDATE vlm_art SET BC = '9788800000028' WHERE CODICE = 'ALG2'"));
        arc->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANT, QUANTITA) VALUES ('ALG1', 'F1', 4, 1), "
                                    "('ALG1', 'F2', 2, 0)"));
        variante(QStringLiteral("MAGLIA"), QStringLiteral("DP"), QStringLiteral("S    ROSSO"), QStringLiteral("AB"));
        arc->execute(QStringLiteral("UPDATE vlm_01e SET LISTINO = 25, ULTIMOPREZZO = 11 WHERE CODICE = 'MAGLIA'"));
        stock::registerStock(util::commands());
        f = &stock::giacenze();
        f->show();
        QApplication::setActiveWindow(f);
        f->Show();
    }
    void TearDown() override {
        forms::destroyInstances();
        ArticoliTest::TearDown();
    }
    void codice(const char* c) {
        f->txtcodart->setFocus();
        f->txtcodart->setText(QString::fromLatin1(c));
        QTest::keyClick(f->txtcodart, Qt::Key_Return);
    }
    // F4 of the search state: the filter shown, its fields set by `passi`, F5 pressed.
    void filtra(std::function<void(frmInsgiacenzepara&)> passi) {
        dlg->onModal<frmInsgiacenzepara>(QStringLiteral("frmInsgiacenzepara"), [passi](frmInsgiacenzepara& p) {
            passi(p);
            p.keyBar()->button(5)->click();
            if (p.isVisible())
                p.keyBar()->button(0)->click();
        });
        f->keyBar()->button(4)->click();
        QApplication::setActiveWindow(f);
    }
    double num(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)).toDouble(); }
    double giacenza(const char* c) {
        return num(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {QString::fromLatin1(c)});
    }
    frmINSgiacenze* f = nullptr;
};

TEST_F(FinestraGiacenze, OpensInTheSearchStateAndEscCloses) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Inserimento Giacenze"));
    EXPECT_EQ(f->altezzaTwips, 3720);
    EXPECT_EQ(f->keyBar()->button(4)->text(), QStringLiteral("F&4 Filtra articoli"));
    for (int k : {5, 9, 11})
        EXPECT_FALSE(f->keyBar()->button(k)->isEnabled()) << k;
    EXPECT_FALSE(f->listaVisibile());
    // F9 and F5 from the code field do nothing; Esc closes.
    QTest::keyClick(f->txtcodart, Qt::Key_F9);
    QTest::keyClick(f->txtcodart, Qt::Key_F5);
    EXPECT_FALSE(f->STATOarticolo);
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// As the window opens: Enter with no code says what the field wants, a search key that finds
// nothing says so; the window stays in the search state on the code field.
TEST_F(FinestraGiacenze, EnterWithoutCodeAndSearchesThatFindNothingSaySo) {
    dlg->expectMsgBox(QStringLiteral("Attenzione: Digitare il codice dell'articolo"), dialogs::vbOK);
    codice("");
    for (int k : {Qt::Key_F3, Qt::Key_F8}) {
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
        QTest::keyClick(f->txtcodart, Qt::Key(k));
    }
    EXPECT_EQ(dlg->pending(), 0u);
    EXPECT_FALSE(f->STATOarticolo);
    EXPECT_TRUE(f->txtcodart->hasFocus());
}

TEST_F(FinestraGiacenze, AnArticleByCodeTakesItsVariationWithF9) {
    codice("alg1");
    ASSERT_TRUE(f->STATOarticolo);
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("ALG1"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Variazione giacenza articolo ALG1   ALGEBRA UNO"));
    EXPECT_EQ(f->txtgia->text(), QStringLiteral("12"));
    EXPECT_EQ(f->keyBar()->button(9)->text(), QStringLiteral("F&9 Memorizza variazioni"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtqua);

    // Two decimals typed move on to the purchase price (quantities of two decimals); a full
    // stop is a comma.
    QTest::keyClicks(f->txtqua, QStringLiteral("-2.50"));
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("-2,50"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtpre);
    f->txtpreve->setText(QStringLiteral("10,90"));
    QTest::keyClick(f->txtpre, Qt::Key_F9);
    EXPECT_EQ(giacenza("ALG1"), 9.5);
    EXPECT_EQ(num(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'ALG1'")), 10.9);
    EXPECT_EQ(valore(QStringLiteral("SELECT QUA || '|' || UTENTE FROM vlm_01c ORDER BY rowid DESC LIMIT 1")).toString(),
              QStringLiteral("-2.5|ROSSI"));
    // Back to the search state, fields cleared.
    EXPECT_FALSE(f->STATOarticolo);
    EXPECT_TRUE(f->txtcodart->text().isEmpty());
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("0"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Variazione giacenze"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtcodart);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));

    // A quantity that is no number is told when the field is left; an unknown code empties the box.
    codice("ALG2");
    f->txtqua->setText(QStringLiteral("1-2"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    f->txtpre->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), f->txtqua);
    QTest::keyClick(f->txtqua, Qt::Key_Escape);
    EXPECT_FALSE(f->STATOarticolo);
    codice("NESSUNO");
    EXPECT_TRUE(f->txtcodart->text().isEmpty());
    EXPECT_FALSE(f->STATOarticolo);
}

TEST_F(FinestraGiacenze, TheFilteredListIsWalkedRowByRowAndFollowsEachVariation) {
    filtra([](frmInsgiacenzepara& p) { p.txtdes->setText(QStringLiteral("ALG")); });
    ASSERT_TRUE(f->FILtrato);
    EXPECT_EQ(f->altezzaTwips, 8130);
    ASSERT_EQ(f->righeLista(), 2);
    // By description: "ALGEBRA DUE" first, loaded and ticked at once.
    EXPECT_EQ(f->cella(1, 0), QStringLiteral("ALG2"));
    EXPECT_TRUE(f->spuntata(1));
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("ALG2"));
    EXPECT_EQ(QApplication::focusWidget(), f->COrpo);
    EXPECT_EQ(f->keyBar()->button(4)->text(), QStringLiteral("F&4 Rimuove filtro"));
    // Orders of every supplier, as "0.00".
    EXPECT_EQ(f->cella(2, 10) + QLatin1Char('|') + f->cella(2, 11), QStringLiteral("6,00|1,00"));
    EXPECT_EQ(f->cella(1, 10), QStringLiteral("0,00"));

    f->COrpo_Click(2);
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("ALG1"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtqua);
    f->txtqua->setText(QStringLiteral("-2"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    // 12 and a variation of -2 give 10 in the row; the row is ticked and the list has the focus.
    EXPECT_EQ(f->cella(2, 8), QStringLiteral("10"));
    EXPECT_TRUE(f->spuntata(2));
    EXPECT_EQ(QApplication::focusWidget(), f->COrpo);
    EXPECT_EQ(giacenza("ALG1"), 10.0);
    // F9 in the list right after storing does nothing (no article in the fields).
    QTest::keyClick(f->COrpo, Qt::Key_F9);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE CODICE = 'ALG1'")).toInt(), 2);

    // A refused variation leaves its row unticked and the list as it was.
    f->COrpo_Click(1);
    f->txtbar->setText(QStringLiteral("9788800000011"));
    f->txtqua->setText(QStringLiteral("1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Barcode già attribuito all'articolo ALG1"), dialogs::vbOK);
    f->lista().impostaSpunta(0, false);
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_FALSE(f->spuntata(1));
    EXPECT_EQ(f->cella(1, 8), QStringLiteral("3"));
    EXPECT_TRUE(f->STATOarticolo);
    EXPECT_EQ(giacenza("ALG2"), 3.0);

    // An article outside the list, by search, is refused.
    dlg->expectMsgBox(QStringLiteral("Articolo non presente nella lista."), dialogs::vbOK);
    f->ESEGUEtastoarticolo(11); // list search
    EXPECT_TRUE(f->RICErca);
    f->txtcodart->setText(QStringLiteral("ZOO"));
    f->ESEGUEtasto(2);
    EXPECT_FALSE(f->STATOarticolo);
    // Esc goes back to the list on the row of the article; F4 from the quantity leaves the filter.
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_TRUE(f->STATOarticolo);
    EXPECT_FALSE(f->RICErca);
    EXPECT_EQ(QApplication::focusWidget(), f->COrpo);
    f->COrpo_Click(2);
    QTest::keyClick(f->txtqua, Qt::Key_F4);
    EXPECT_FALSE(f->FILtrato);
    EXPECT_EQ(f->righeLista(), 0);
    EXPECT_EQ(f->altezzaTwips, 3345);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

TEST_F(FinestraGiacenze, AFilterWithoutConditionsOrWithoutArticlesGivesNoList) {
    filtra([](frmInsgiacenzepara&) {});
    EXPECT_FALSE(f->FILtrato);
    EXPECT_FALSE(f->STATOarticolo);
    EXPECT_EQ(QApplication::focusWidget(), f->txtcodart);

    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    bool restaAperta = false;
    dlg->onModal<frmInsgiacenzepara>(QStringLiteral("frmInsgiacenzepara"), [&](frmInsgiacenzepara& p) {
        p.txtdes->setText(QStringLiteral("NESSUNA"));
        p.keyBar()->button(5)->click();
        restaAperta = p.isVisible();
        p.keyBar()->button(0)->click();
    });
    f->keyBar()->button(4)->click();
    QApplication::setActiveWindow(f);
    EXPECT_TRUE(restaAperta);
    EXPECT_FALSE(f->FILtrato);
    EXPECT_EQ(f->righeLista(), 0);
}

TEST_F(FinestraGiacenze, AVariantIsReadAndPostedByItsTenCharacters) {
    ctx().FORMATOprezzo = QStringLiteral("0.00");
    codice("MAGLIA");
    ASSERT_EQ(f->TIPOarticolocorrente, QStringLiteral("A"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtgen1);
    EXPECT_EQ(f->keyBar()->button(10)->text(), QStringLiteral("F1&0 Taglie/Colori"));
    EXPECT_EQ(f->lblvariante->text(), QStringLiteral("Taglia e colore"));
    QTest::keyClicks(f->txtgen1, QStringLiteral("S"));
    QTest::keyClick(f->txtgen1, Qt::Key_Return);
    EXPECT_EQ(f->txtgen1->text(), QStringLiteral("S    "));
    f->txtgen2->setText(QStringLiteral("ROSSO"));
    QTest::keyClick(f->txtgen2, Qt::Key_Return);
    // The variant's stock and prices, with the prices' decimals.
    EXPECT_EQ(f->txtpreve->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("11,00"));
    f->txtqua->setText(QStringLiteral("4"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_EQ(num(QStringLiteral("SELECT GIACENZA FROM vlm_01e WHERE CODICE = 'MAGLIA' AND NUMPER = 'S    ROSSO'")), 4.0);
    EXPECT_EQ(giacenza("MAGLIA"), 4.0);
    // The variant's prices stay the variant's.
    EXPECT_EQ(num(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'MAGLIA'")), 10.0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

// The article's prices with the company's price decimals ("7,90", never "7,9"), as a price typed
// into the boxes shows (a variant's: AVariantIsReadAndPostedByItsTenCharacters).
TEST_F(FinestraGiacenze, PricesShowTheCompanysDecimals) {
    ctx().FORMATOprezzo = QStringLiteral("0.00");
    arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = 7.9, PREZZO = 105.1 WHERE CODICE = 'ALG1'"));
    codice("ALG1");
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("7,90"));
    EXPECT_EQ(f->txtpreve->text(), QStringLiteral("105,10"));
}

TEST_F(FinestraGiacenze, F8ListsTheVariationsOfTheArticle) {
    codice("ALG1");
    f->txtqua->setText(QStringLiteral("3"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    codice("ALG1");
    QStringList righe;
    QString titolo;
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [&](registries::frmHelp& h) {
        titolo = h.windowTitle();
        for (int i = 0; i < h.modello().righe(); ++i)
            righe << h.modello().riga(i).colonne.value(0) + QLatin1Char('|') + h.modello().riga(i).colonne.value(3);
        h.ESEGUEtastoESC();
    });
    QTest::keyClick(f->txtqua, Qt::Key_F8);
    EXPECT_EQ(f->focusWidget(), f->txtqua);
    EXPECT_EQ(titolo, QStringLiteral("Archivio Lista variazioni di giacenza  (2 record selezionati)"));
    // The rows and the total of the variations, in the quantities' format.
    EXPECT_EQ(righe, (QStringList{QStringLiteral("ALG1|12"), QStringLiteral("ALG1|3"), QStringLiteral("|15,00")}));
    // An article without variations shows nothing.
    codice("ZETA");
    QTest::keyClick(f->txtqua, Qt::Key_F8);
    EXPECT_TRUE(f->STATOarticolo);
}

TEST_F(FinestraGiacenze, TheMenuCommandOpensTheWindow) {
    f->Unload();
    EXPECT_TRUE(util::commands().run(QStringLiteral("frmINSgiacenze")));
    EXPECT_TRUE(stock::giacenze().isVisible());
}

} // namespace
TEST_F(FinestraGiacenze, F9RefusesAQuantityThatIsNoNumberOrHasMoreDecimalsThanKept) {
    struct Caso {
        const char* formato;
        const char* digitato;   // by the keys, a full stop becoming the comma
        const char* messaggio;
    } casi[] = {
        // The full stop is the decimal comma: a thousand typed "1.000" are not taken for one.
        {"0", "1.000", "Attenzione: il valore \"1,000\" di Variazione +- non può avere decimali."},
        {"0", "2.5", "Attenzione: il valore \"2,5\" di Variazione +- non può avere decimali."},
        {"0.00", "", "Attenzione: Valore errato."},
        {"0.00", "-", "Attenzione: il valore \"-\" di Variazione +- non è un numero."},
    };
    const int righe = valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        ctx().FORMATOquantita = QString::fromLatin1(c.formato);
        codice("ALG1");
        ASSERT_TRUE(f->STATOarticolo);
        f->txtqua->setFocus();
        f->txtqua->clear();
        QTest::keyClicks(f->txtqua, QString::fromLatin1(c.digitato));
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        QTest::keyClick(f->txtqua, Qt::Key_F9);
        dlg->expectAllAnswered();
        // Nothing posted; the article stays in the fields for the quantity to be typed again.
        EXPECT_TRUE(f->STATOarticolo);
        EXPECT_EQ(QApplication::focusWidget(), f->txtqua);
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), righe);
        EXPECT_EQ(giacenza("ALG1"), 12);
        QTest::keyClick(f->txtqua, Qt::Key_Escape);
    }
    // A quantity within the decimals kept posts as typed.
    ctx().FORMATOquantita = QStringLiteral("0");
    codice("ALG1");
    f->txtqua->setText(QStringLiteral("1000000"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_EQ(giacenza("ALG1"), 1000012);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

namespace {

// What a person types into the variation is posted as typed or refused with a message: "-0"
// posted a row of 0, "1,2,3" posted 1,23, a code scanned into it was a variation of millions.
TEST_F(FinestraGiacenze, ATypedVariationIsPostedAsTypedOrRefusedWithAMessage) {
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        const char* tasti;
        const char* messaggio; // nullptr: posted
        double giacenza;       // ALG1's stock after F9
    } casi[] = {
        {"-0", "Attenzione: Valore errato.", 12},
        {"1,2,3", "Attenzione: il valore \"1,2,3\" di Variazione +- non è un numero.", 12},
        {"80012345", "un codice a barre non è una quantità", 12},
        {"-2,5", nullptr, 9.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        codice("ALG1");
        ASSERT_TRUE(f->STATOarticolo);
        const int righe = valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt();
        f->txtqua->setFocus();
        f->txtqua->selectAll();
        QTest::keyClicks(f->txtqua, QString::fromUtf8(c.tasti));
        if (c.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        dlg->expectAllAnswered();
        EXPECT_EQ(giacenza("ALG1"), c.giacenza);
        if (c.giacenza == 12) {
            EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), righe);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

} // namespace
