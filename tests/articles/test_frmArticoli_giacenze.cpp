// The article editor's stock: stores, variants, manual changes and recalculations agree with the
// rebuild of the counters; the barcode field, the notes panel and the number fields.
#include "fixture_editore.h"

#include "articles/FRMcompatibilita.h"
#include "articles/frmArticoli.h"
#include "articles/frmComposizioni.h"
#include "articles/progressivi.h"
#include "articles/ricalcolo_prenotazioni.h"
#include "registries/frmHelp.h"
#include "platform/dialogs.h"
#include "util/commands.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

class EditoreGiacenzeTest : public test::EditoreTest {
protected:
    void SetUp() override {
        EditoreTest::SetUp();
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', '22', 'IVA 22'), "
                                    "('DE', 'DP', 'Deposito principale'), ('DE', 'D2', 'Secondo deposito')"));
        Art a;
        a.codice = QStringLiteral("LIB1");
        a.descriz = QStringLiteral("Il libro");
        a.giacenza = 8;
        articolo(a);
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('LIB1', 'DP', 5), ('LIB1', 'D2', 3)"));
        // The opening stock behind them.
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                    "(1, 'GI', 1, 'LIB1', 'GI', 5, 'DP'), (1, 'GI', 2, 'LIB1', 'GI', 3, 'D2')"));
        a = Art{};
        a.codice = QStringLiteral("MAGLIA");
        a.descriz = QStringLiteral("Maglia");
        a.tart = QStringLiteral("A");
        articolo(a);
        apri();
    }
    // A manual stock change of `quanto`, confirmed.
    void cambia(const QString& quanto) {
        dlg->expectInput(quanto);
        dlg->expectMsgBox(QStringLiteral("Confermi la modifica della giacenza"), dialogs::vbYes);
        w->MODIFICAgiacenzaarticolo();
    }
    double num(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)).toDouble(); }
    double store(const QString& codice, const QString& maga) {
        return num(QStringLiteral("SELECT GIACENZA FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {codice, maga});
    }
    double totale(const QString& codice) {
        return num(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {codice});
    }
    double giacenzaVariante(const QString& chiave) {
        return num(QStringLiteral("SELECT GIACENZA FROM vlm_01e WHERE CODICE = 'MAGLIA' AND MAGA = 'DP' AND NUMPER = ?"),
                   {chiave});
    }

};

TEST_F(EditoreGiacenzeTest, AVariantStockChangeIsCountedOnceByDisplayRecalculationAndRebuild) {
    mostra(QStringLiteral("MAGLIA"));
    w->ANAGRAFICA->setCurrentIndex(1);
    ASSERT_TRUE(w->Txtnumper1->isVisible());
    w->Txtnumper1->setText(QStringLiteral("S"));
    w->Txtnumper2->setText(QStringLiteral("ROSSO"));
    QTest::keyClick(w->Txtnumper1, Qt::Key_Return);
    EXPECT_EQ(w->Txtnumper1->text(), QStringLiteral("S    "));
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("0"));
    cambia(QStringLiteral("4"));
    // Shown for the variant, stored once in the variant, the store and the article.
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("4"));
    EXPECT_EQ(giacenzaVariante(QStringLiteral("S    ROSSO")), 4.0);
    EXPECT_EQ(store(QStringLiteral("MAGLIA"), QStringLiteral("DP")), 4.0);
    EXPECT_EQ(totale(QStringLiteral("MAGLIA")), 4.0);

    // Without a variant the change goes to the manual-change row.
    w->Txtnumper1->clear();
    w->Txtnumper2->clear();
    cambia(QStringLiteral("2"));
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("6"));
    EXPECT_EQ(giacenzaVariante(QStringLiteral("MODGIMODGI")), 2.0);
    EXPECT_EQ(giacenzaVariante(QStringLiteral("S    ROSSO")), 4.0);
    EXPECT_EQ(store(QStringLiteral("MAGLIA"), QStringLiteral("DP")), 6.0);
    EXPECT_EQ(totale(QStringLiteral("MAGLIA")), 6.0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE CODICE = 'MAGLIA'")).toInt(), 2);

    // A load of 10 of that variant posted meanwhile; the editor's recalculation and the rebuild
    // of every counter give the same figures.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, NUMPER) VALUES "
                                "(7, 'AM', 1, 'MAGLIA', 'AM', 10, 'DP', 'S    ROSSO')"));
    w->CMD(7)->click(); // the variant box leaves the function keys to itself
    EXPECT_EQ(QApplication::focusWidget(), w->CMD(4));
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("16"));
    EXPECT_EQ(store(QStringLiteral("MAGLIA"), QStringLiteral("DP")), 16.0);
    EXPECT_EQ(totale(QStringLiteral("MAGLIA")), 16.0);
    EXPECT_EQ(giacenzaVariante(QStringLiteral("S    ROSSO")), 14.0);
    EXPECT_EQ(giacenzaVariante(QStringLiteral("MODGIMODGI")), 2.0);
    QString errori;
    ASSERT_TRUE(RICALCOLAtuttiprogressivi(errori)) << errori.toStdString();
    EXPECT_EQ(store(QStringLiteral("MAGLIA"), QStringLiteral("DP")), 16.0);
    EXPECT_EQ(totale(QStringLiteral("MAGLIA")), 16.0);
}

TEST_F(EditoreGiacenzeTest, TheStoreChosenIsTheOneShownChangedAndRecalculated) {
    mostra(QStringLiteral("LIB1"));
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("5")); // the main store's stock, not the total
    w->ANAGRAFICA->setCurrentIndex(1);
    w->deposito->setEditText(QStringLiteral("d2"));
    EXPECT_TRUE(w->deposito_Invio());
    EXPECT_EQ(w->deposito->currentText(), QStringLiteral("Secondo deposito --(D2)"));
    EXPECT_EQ(w->DEPOSITOcorrente, QStringLiteral("D2"));
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("3"));

    // Zeroing books what brings this store to 0; the other store stays.
    dlg->expectInput(QStringLiteral("0"));
    dlg->expectMsgBox(QStringLiteral("Confermi l'azzeramento della giacenza ? "), dialogs::vbYes);
    w->MODIFICAgiacenzaarticolo();
    EXPECT_EQ(num(QStringLiteral("SELECT QUA FROM vlm_01c WHERE CODICE = 'LIB1' AND MAGA = 'D2' AND TQUA = 'VG'")), -3.0);
    // The row is free for acquisitions and carries an empty variant, not Null.
    EXPECT_EQ(valore(QStringLiteral("SELECT TEST_ACQU || '|' || NUMPER || '|' || OPE_ACQU FROM vlm_01c "
                                    "WHERE CODICE = 'LIB1' AND TQUA = 'VG'"))
                  .toString(),
              QStringLiteral("N||0"));
    EXPECT_EQ(store(QStringLiteral("LIB1"), QStringLiteral("D2")), 0.0);
    EXPECT_EQ(store(QStringLiteral("LIB1"), QStringLiteral("DP")), 5.0);
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("0"));

    // A store code nobody has empties the box and keeps the store.
    w->deposito->setEditText(QStringLiteral("XX"));
    EXPECT_FALSE(w->deposito_Invio());
    EXPECT_EQ(w->deposito->currentText(), QString());
    EXPECT_EQ(w->DEPOSITOcorrente, QStringLiteral("D2"));
}

TEST_F(EditoreGiacenzeTest, TheStockShownIsWhatThePostingsMovedInTheStore) {
    // A sale of 2 in the main store, as its posting leaves it: the row, the store's counter and
    // the article's stock; the store row's own GIACENZA is moved by no posting.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                "(50, 'VF', 1, 'LIB1', 'VE', 2, 'DP')"));
    arc->execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = 2 WHERE CODICE = 'LIB1' AND MAGA = 'DP'"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 6 WHERE CODICE = 'LIB1'"));
    mostra(QStringLiteral("LIB1"));
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("3")); // 5 opening, 2 sold
    // The card opened from the editor closes with the same stock.
    QStringList righe;
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [&](registries::frmHelp& h) {
        righe << h.Txtcitta->text();
        for (int i = 0; i < h.modello().righe(); ++i)
            if (h.modello().riga(i).colonne.value(1) == QStringLiteral("Giacenza finale"))
                righe << h.modello().riga(i).colonne.value(5);
        h.ESEGUEtastoESC();
    });
    w->CMDSCHEDA->click();
    EXPECT_EQ(righe, (QStringList{"3", "3"}));
    // The other store keeps its own.
    w->ANAGRAFICA->setCurrentIndex(1);
    w->deposito->setEditText(QStringLiteral("D2"));
    EXPECT_TRUE(w->deposito_Invio());
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("3"));
}

TEST_F(EditoreGiacenzeTest, RecalculatingAStandardArticleStoresTheStoreCounters) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                "(-9999, 'VG', 1, 'LIB1', 'VG', -3, 'DP')"));
    mostra(QStringLiteral("LIB1"));
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 1);
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("2"));
    EXPECT_EQ(store(QStringLiteral("LIB1"), QStringLiteral("DP")), 2.0); // 5 opening, 3 taken away
    EXPECT_EQ(totale(QStringLiteral("LIB1")), 5.0);                      // 2 here and 3 in the other store
    // A save afterwards writes no counter back.
    arc->execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 9 WHERE CODICE = 'LIB1' AND MAGA = 'DP'"));
    w->ANAGRAFICA->setCurrentIndex(0);
    w->Txtiva->setText(QStringLiteral("22"));
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(store(QStringLiteral("LIB1"), QStringLiteral("DP")), 9.0);

    // Without movements the rebuild asks first; No keeps the counters.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
    mostra(QStringLiteral("LIB1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato !"), dialogs::vbNo);
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_EQ(store(QStringLiteral("LIB1"), QStringLiteral("DP")), 9.0);
}

TEST_F(EditoreGiacenzeTest, F10OnTheStockPageRecountsTheBookingsOfTheStoreInTheBox) {
    // Stale counters; open bookings of 3 and 2 here and 1 in a delivery document, one carried
    // over from last year, one in the other store, a sample copy booked for a teacher (4).
    arc->execute(QStringLiteral("UPDATE vlm_01s SET PRENOTATO = 9 WHERE CODICE = 'LIB1' AND MAGA = 'DP'"));
    arc->execute(QStringLiteral("UPDATE vlm_01s SET PRENOTATO = 4 WHERE CODICE = 'LIB1' AND MAGA = 'D2'"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, OPE_AP) VALUES "
                                "(20, 'VF', 1, 'LIB1', 'VP', 3, 'DP', 0), (21, 'VF', 1, 'LIB1', 'VP', 2, 'DP', 0), "
                                "(22, 'VF', 1, 'LIB1', 'VP', 5, 'DP', 77), (23, 'VF', 1, 'LIB1', 'VP', 1, 'D2', 0), "
                                "(24, 'SS', 1, 'LIB1', 'SP', 4, 'DP', 0)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, OPE_AP) VALUES "
                                "(30, 'VF', 1, 'LIB1', 'VP', 1, 'DP', 0)"));
    const auto prenotato = [this](const char* maga) {
        return num(QStringLiteral("SELECT PRENOTATO FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = ?"),
                   {QLatin1String(maga)});
    };
    arc->execute(QStringLiteral("UPDATE vlm_art SET BC = '9788800000001' WHERE CODICE = 'LIB1'"));
    mostra(QStringLiteral("LIB1"));
    w->ANAGRAFICA->setCurrentIndex(1);
    ASSERT_EQ(w->CMD(10)->text(), QStringLiteral("F1&0 Ricalcola prenotazioni"));
    ASSERT_TRUE(w->CMD(10)->isEnabled());
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("TXTPRE"))->text(), QStringLiteral("9"));
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_EQ(prenotato("DP"), 10.0);
    EXPECT_EQ(prenotato("D2"), 4.0);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("TXTPRE"))->text(), QStringLiteral("10"));
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 1);
    // The other store, chosen in the box.
    w->deposito->setEditText(QStringLiteral("d2"));
    ASSERT_TRUE(w->deposito_Invio());
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_EQ(prenotato("D2"), 1.0);
    EXPECT_EQ(prenotato("DP"), 10.0);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("TXTPRE"))->text(), QStringLiteral("1"));
    // The same counters as the menu command writes.
    EXPECT_EQ(RICALCOLAtutte(*arc, {}), 2);
    EXPECT_EQ(prenotato("DP"), 10.0);
    // No open booking left in the store: said, and nothing is booked any more.
    arc->execute(QStringLiteral("DELETE FROM vlm_01c WHERE MAGA = 'D2'"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato !"), dialogs::vbOK);
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_EQ(prenotato("D2"), 0.0);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("TXTPRE"))->text(), QStringLiteral("0"));
}

TEST_F(EditoreGiacenzeTest, BarcodeFieldCompletesShortCodesAndOffersCreation) {
    mostra(QStringLiteral("LIB1"));
    struct Caso {
        const char* scritto;
        const char* dopo;
    };
    const Caso casi[] = {{"978880000000", "0978880000000"}, {"1234567", "01234567"}, {"9788800000001", "9788800000001"},
                         {"12345", "12345"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scritto);
        w->Txtbc->setFocus();
        w->Txtbc->setText(QString::fromLatin1(c.scritto));
        w->Txtdes->setFocus();
        EXPECT_EQ(w->Txtbc->text(), QString::fromLatin1(c.dopo));
    }
    w->Txtbc->clear();
    EXPECT_EQ(w->CMD(10)->text(), QStringLiteral("F10 Crea barcode"));
    EXPECT_TRUE(w->CMD(10)->isEnabled());
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice a barre principale non inserito."), dialogs::vbOK);
    w->CMDBARCODE->click();
    // F10 on the first page creates a barcode without asking when there is none.
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_EQ(w->Txtbc->text().size(), 13);
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("F11 Stampa barcode"));
}

// An article with no barcode: F10 offers one on the first page, but on the stock page it recounts
// the bookings and reads so, also after the recount shows the article again; back on the first
// page the offer is lit and makes the barcode.
TEST_F(EditoreGiacenzeTest, F10ReadsOnEachPageWhatItDoesThere) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET BC = '' WHERE CODICE = 'LIB1'"));
    arc->execute(QStringLiteral("UPDATE vlm_01s SET PRENOTATO = 9 WHERE CODICE = 'LIB1' AND MAGA = 'DP'"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, OPE_AP) VALUES "
                                "(20, 'VF', 1, 'LIB1', 'VP', 3, 'DP', 0)"));
    mostra(QStringLiteral("LIB1"));
    w->Txtbc->setFocus();
    ASSERT_EQ(w->CMD(10)->text(), QStringLiteral("F10 Crea barcode"));
    const QString ricalcola = QStringLiteral("F1&0 Ricalcola prenotazioni");
    w->ANAGRAFICA->setCurrentIndex(1);
    EXPECT_EQ(w->CMD(10)->text(), ricalcola);
    EXPECT_TRUE(w->CMD(10)->isEnabled());
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        QTest::keyClick(w.get(), Qt::Key_F10);
        EXPECT_EQ(num(QStringLiteral("SELECT PRENOTATO FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'")), 3.0);
        EXPECT_TRUE(w->Txtbc->text().isEmpty());
        EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 1);
        EXPECT_EQ(w->CMD(10)->text(), ricalcola);
        EXPECT_TRUE(w->CMD(10)->isEnabled());
    }
    w->ANAGRAFICA->setCurrentIndex(0);
    EXPECT_EQ(w->CMD(10)->text(), QStringLiteral("F10 Crea barcode"));
    ASSERT_TRUE(w->CMD(10)->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_EQ(w->Txtbc->text().size(), 13);
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("F11 Stampa barcode"));
    // Made, not saved: the archive keeps the article without one until F4.
    EXPECT_EQ(valore(QStringLiteral("SELECT COALESCE(BC, '') FROM vlm_art WHERE CODICE = 'LIB1'")).toString(), QString());
    dlg->expectAllAnswered();
}

TEST_F(EditoreGiacenzeTest, NotesPanelHasItsOwnKeysAndSavesOnlyTheNotes) {
    mostra(QStringLiteral("LIB1"));
    QTest::keyClick(w.get(), Qt::Key_F8);
    EXPECT_EQ(w->note->title(), QStringLiteral("Note relative all'articolo LIB1"));
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 3);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(w->CMD(k)->isEnabled(), k == 4 || k == 6) << k;
    EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva note"));
    EXPECT_TRUE(w->CMDSCHEDA->isHidden());
    dlg->expectMsgBox(QStringLiteral("Salvare le note"), dialogs::vbOK);
    w->ANAGRAFICA->setCurrentIndex(0);
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 3);
    w->txtnote->setText(QStringLiteral("Fuori catalogo"));
    w->Txtdes->setText(QStringLiteral("Non salvata"));
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_TRUE(w->note->isVisible());
    EXPECT_EQ(valore(QStringLiteral("SELECT NOTE FROM vlm_art WHERE CODICE = 'LIB1'")).toString(),
              QStringLiteral("Fuori catalogo"));
    EXPECT_EQ(valore(QStringLiteral("SELECT DESCRIZ FROM vlm_art WHERE CODICE = 'LIB1'")).toString(), QStringLiteral("Il libro"));
    QTest::keyClick(w.get(), Qt::Key_F6);
    EXPECT_FALSE(w->note->isVisible());
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 0);
    EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva"));
    EXPECT_FALSE(w->CMDSCHEDA->isHidden());
}

TEST_F(EditoreGiacenzeTest, NumberFieldsTakeTheCommaAndRefuseOtherKeys) {
    mostra(QStringLiteral("LIB1"));
    QLineEdit* prezzo = w->testo(QStringLiteral("txtlist2"));
    prezzo->setFocus();
    prezzo->clear();
    QTest::keyClicks(prezzo, QStringLiteral("12.5"));
    EXPECT_EQ(prezzo->text(), QStringLiteral("12,5"));
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    QTest::keyClick(prezzo, Qt::Key_X);
    EXPECT_EQ(prezzo->text(), QString());
    QTest::keyClicks(prezzo, QStringLiteral("7"));
    // The function keys are the window's in a price box too: F5 lists the article's bookings.
    dlg->expectMsgBox(QStringLiteral("Nessun movimento."), dialogs::vbOK);
    QTest::keyClick(prezzo, Qt::Key_F5);
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Nessun movimento."));
    EXPECT_TRUE(w->ARTICOLOvisualizzato);
    // The quantity per package keeps its period; Enter in the priority goes to the description.
    QLineEdit* colli = w->testo(QStringLiteral("TXTQTAXCOLLI"));
    colli->setFocus();
    QTest::keyClicks(colli, QStringLiteral("2.5"));
    EXPECT_TRUE(colli->text().endsWith(QStringLiteral("2.5")));
    // A mark-up shows in its display format once the focus leaves it.
    QLineEdit* ricarico = w->testo(QStringLiteral("TXTRIC2"));
    ricarico->setFocus();
    ricarico->setText(QStringLiteral("25"));
    w->Txtdes->setFocus();
    EXPECT_EQ(ricarico->text(), QStringLiteral("25,00"));
    QLineEdit* prio = w->testo(QStringLiteral("txtprio"));
    prio->setFocus();
    QTest::keyClick(prio, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Txtdes);
}

TEST_F(EditoreGiacenzeTest, LinkedWindowsOpenForTheArticleShown) {
    mostra(QStringLiteral("LIB1"));
    QStringList aperte;
    dlg->onModal<frmComposizioni>(QStringLiteral("frmComposizioni"), [&](frmComposizioni& f) {
        aperte << QStringLiteral("composizione ") + f.CODICEart;
        f.Unload();
    });
    dlg->onModal<FRMcompatibilita>(QStringLiteral("FRMcompatibilita"), [&](FRMcompatibilita& f) {
        aperte << QStringLiteral("compatibili ") + f.CODprin;
        EXPECT_FALSE(w->isEnabled());
        f.Unload();
    });
    w->cmdcomposizione->click();
    w->CMDCOMPATIBILITA->click();
    EXPECT_EQ(aperte, (QStringList{"composizione LIB1", "compatibili LIB1"}));
    EXPECT_TRUE(w->isEnabled());
    // Windows of parts of the program not present leave the editor as it was.
    w->CMDLISTINI->click();
    EXPECT_TRUE(w->isEnabled());
    // The movement card of the article shown, with the stock the editor shows.
    w->imposta(QStringLiteral("txtgiaini"), QStringLiteral("x"));
    QString scheda;
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [&](registries::frmHelp& h) {
        scheda = h.TXTCODICE->text() + QLatin1Char('|') + h.Txtcitta->text();
        h.ESEGUEtastoESC();
    });
    w->CMDSCHEDA->click();
    EXPECT_EQ(scheda, QStringLiteral("LIB1|") + w->txtgia->text());
    EXPECT_EQ(w->valore(QStringLiteral("txtgiaini")), QStringLiteral("0"));
    EXPECT_TRUE(w->CMDSCHEDA->isEnabled());
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(EditoreGiacenzeTest, AdoptionListCallerStartsANewArticleWithOnlyDeleteAndSaveKeys) {
    util::CommandRegistry r;
    registraArticoli(r);
    EXPECT_TRUE(r.contains(QStringLiteral("frmArticoli")));
    util::impostaMembro(*w, QStringLiteral("DA_DOVE"), QStringLiteral("ELENCHI"));
    util::impostaMembro(*w, QStringLiteral("DA_elenco"), QStringLiteral("nuovodaelenco"));
    EXPECT_EQ(w->DAdove, QStringLiteral("ELENCHI"));
    EXPECT_EQ(w->DA_elenco, QStringLiteral("nuovodaelenco"));
    w->Unload();
    w->DAdove = QStringLiteral("ELENCHI");
    w->Load();
    w->Activate();
    ASSERT_TRUE(w->ARTICOLOnuovo);
    const QString codice = w->TXTCODICE->text();
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = ?"), {codice}).toInt(), 1);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(w->CMD(k)->isEnabled(), k == 3 || k == 4) << k;
    // Esc leaves the unsaved article, which is removed; a second Esc closes the window.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = ?"), {codice}).toInt(), 0);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isLoaded());
}

TEST_F(EditoreGiacenzeTest, DeletingAVariantArticleTakesOnlyTheVariantShown) {
    variante(QStringLiteral("MAGLIA"), QStringLiteral("DP"), QStringLiteral("S    ROSSO"), QStringLiteral("AB"));
    variante(QStringLiteral("MAGLIA"), QStringLiteral("DP"), QStringLiteral("M    ROSSO"), QStringLiteral("AB"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES ('MAGLIA', 'DP')"));
    mostra(QStringLiteral("MAGLIA"));
    w->Txtnumper1->setText(QStringLiteral("S"));
    w->Txtnumper2->setText(QStringLiteral("ROSSO"));
    w->VISUALIZZAgiacenze();
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice MAGLIA"),
                      dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Eliminazione conclusa."), dialogs::vbOK);
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_FALSE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'MAGLIA'")).toInt(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(NUMPER) FROM vlm_01e WHERE CODICE = 'MAGLIA'")).toString(),
              QStringLiteral("M    ROSSO"));
}

TEST_F(EditoreGiacenzeTest, FieldsDecideWhetherTheWindowServesEnterAndFunctionKeys) {
    mostra(QStringLiteral("LIB1"));
    struct Caso {
        const char* campo;
        bool tasti; // the flag after the focus went there
        const char* dopoInvio; // where Enter then puts the focus ("" to skip)
    };
    const Caso casi[] = {
        {"Txtbc", true, ""},           {"Txtdes", true, "txtvolume"}, // unchanged: the last field set it
        {"txtlist1", false, "txtlist2"}, {"Txtdes", false, "txtvolume"},
        {"TIPOART", true, "txtannoed"}, {"Produttore", false, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        QWidget* campo = w->findChild<QWidget*>(QString::fromLatin1(c.campo));
        ASSERT_TRUE(campo);
        campo->setFocus();
        EXPECT_EQ(w->TASTIfinestra, c.tasti);
        if (*c.dopoInvio) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.dopoInvio));
        }
    }
    // The counters of the frame "Progressivi" are shown only.
    EXPECT_TRUE(w->testo(QStringLiteral("TXTVEN"))->isReadOnly());
    EXPECT_EQ(w->testo(QStringLiteral("TXTPREACQ"))->focusPolicy(), Qt::NoFocus);
}

} // namespace
