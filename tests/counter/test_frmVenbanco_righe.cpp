// The row actions of the counter-sale window, driven as a cashier drives them: a line clicked in
// the rows list, then the keys that reverse, modify or take back; the used-book keys.
#include "fixture_finestra_banco.h"

#include "counter/frmVenbanco.h"
#include "lookup/helpanag.h"
#include "platform/dialogs.h"
#include "posting/prima_della_riga.h"
#include "support/piani_query.h"
#include "support/verifica_prova.h"

#include <QApplication>
#include <QRegularExpression>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::counter::test;
using vb::Currency;

namespace {

class RigheBancoTest : public FinestraBanco {
protected:
    void SetUp() override {
        FinestraBanco::SetUp();
        // A sale of two rows: LIB1 scanned (sold at once), CAN1 typed, 3 pieces.
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
        scansiona(QStringLiteral("9788800000011"));
        scansiona(QStringLiteral("CAN1"));
        scrive(QStringLiteral("3"));
        premi(Qt::Key_F9);
        ASSERT_EQ(w->COrpo->rowCount(), 2);
        ASSERT_EQ(w->TXTTOTOPE->text(), QStringLiteral("17,50"));
    }
    // The line of the list showing `codice`, 1-based as the click handler takes it.
    int linea(const QString& codice) const {
        for (int r = 0; r < w->COrpo->rowCount(); ++r)
            if (w->COrpo->item(r, 0) && w->COrpo->item(r, 0)->text() == codice)
                return r + 1;
        return 0;
    }
    void clicLinea(const QString& codice) {
        const int l = linea(codice);
        ASSERT_NE(l, 0) << codice.toStdString();
        w->COrpo->setFocus(); // the click takes the focus to the list
        w->COrpo_ItemClick(l);
        ASSERT_EQ(w->st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
    }
    Currency euroDb(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)); }
    Currency giacenza(const char* codice) {
        return euroDb(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {QLatin1String(codice)});
    }
    int righeDi(const char* codice) {
        return valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = ?"),
                      {QLatin1String(codice)})
            .toInt();
    }
    // The search state every row action ends in.
    void tornatoAllaRicerca() {
        EXPECT_FALSE(w->st.RIGAattiva);
        EXPECT_FALSE(w->st.MODOusato);
        EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Produttore"));
        EXPECT_EQ(w->CMD(0)->text(), QStringLiteral("&Esc per finire"));
        EXPECT_TRUE(w->txtcodart->text().isEmpty());
        EXPECT_EQ(focus(), w->txtcodart);
    }

};

const QString kDomandaStorno = QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? ");
const QString kNonAbilitato = QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni.");

// A row confirmed at the counter reads back what it wrote, not the sale: the header once (by the
// writer, the fields a row moves), neither the VAT summary's record nor the rows, which the list
// takes from the writer, while the totals shown still add up.
TEST_F(RigheBancoTest, AConfirmedRowReadsOnlyWhatItWrote) {
    velmo::testing::RaccoltaIstruzioni raccolta(*arc);
    raccolta.accendi();
    scansiona(QStringLiteral("9788800000011"));
    raccolta.spegni();
    ASSERT_EQ(w->COrpo->rowCount(), 3);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("27,50"));
    const struct {
        const char* cosa;
        QRegularExpression letture;
        int volte;
    } casi[] = {
        {"the header", QRegularExpression(QStringLiteral("^SELECT .* FROM vlm_01t WHERE OPERAZIONE = \\?"),
                                          QRegularExpression::CaseInsensitiveOption),
         1},
        // Of its hundred fields only those a row reads and moves.
        {"the whole header", QRegularExpression(QStringLiteral("^SELECT (rowid AS __velmo_rowid, )?\\* FROM vlm_01t WHERE OPERAZIONE = \\?"),
                                                QRegularExpression::CaseInsensitiveOption),
         0},
        // Its sums are read and written by their own statements.
        {"the VAT summary", QRegularExpression(QStringLiteral("^SELECT (rowid AS __velmo_rowid, )?\\* FROM vlm_01i WHERE OPERMAGA = \\?"),
                                               QRegularExpression::CaseInsensitiveOption),
         0},
        {"every row of the sale",
         QRegularExpression(QStringLiteral("^SELECT .* FROM vlm_01c WHERE OPERAZIONE = \\? AND TIPO = \\? ORDER BY"),
                            QRegularExpression::CaseInsensitiveOption),
         0},
        // The list takes the rows from the writer, which has them as it stored them.
        {"the rows just written",
         QRegularExpression(QStringLiteral("^SELECT .* FROM vlm_01c WHERE OPERAZIONE = \\? AND TIPO = \\? AND NUMRIG IN"),
                            QRegularExpression::CaseInsensitiveOption),
         0},
    };
    for (const auto& c : casi) {
        int volte = 0;
        QStringList viste;
        for (const auto& [sql, n] : raccolta.istruzioni())
            if (c.letture.match(sql).hasMatch()) {
                volte += n;
                viste << sql;
            }
        EXPECT_EQ(volte, c.volte) << c.cosa << ":\n" << viste.join(QLatin1Char('\n')).toStdString();
    }
    // What it reads it finds by index on a year's archive.
    velmo::testing::statisticheArchivioGrande(*arc);
    EXPECT_EQ(velmo::testing::scansioniTabelleGrandi(*arc, raccolta.istruzioni()), QStringList{});
}

TEST_F(RigheBancoTest, ASelectedLineOffersOnlyModifyAndReverse) {
    clicLinea(QStringLiteral("CAN1"));
    EXPECT_EQ(w->txtcodart->text(), QStringLiteral("CAN1"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("3"));
    EXPECT_FALSE(w->ANAart->isEnabled());
    for (int k = 1; k <= 11; ++k) {
        const bool attivo = k == 1 || k == 3;
        EXPECT_EQ(w->CMD(k)->isEnabled(), attivo) << k;
    }
    EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Modifica"));
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Storna"));
    EXPECT_TRUE(w->CMD(9)->text().isEmpty());
    // The article panel: stock of the main warehouse and the usual supplier ("GEN" when none).
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("97"));
    ASSERT_NE(w->testo(QStringLiteral("txtfor")), nullptr);
    EXPECT_EQ(w->testo(QStringLiteral("txtfor"))->text(), QStringLiteral("GEN"));
}

TEST_F(RigheBancoTest, F3ReversesTheSelectedRowOnlyWhenAllowedAndConfirmed) {
    struct Caso {
        const char* nome;
        bool abilitato;
        int risposta; // 0: no question expected
        bool stornata;
    } casi[] = {
        {"not allowed", false, 0, false},
        {"answered No", true, dialogs::vbNo, false},
        {"answered Yes", true, dialogs::vbYes, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().UTENTEabilitatomodifiche = c.abilitato;
        clicLinea(QStringLiteral("LIB1"));
        if (c.risposta == 0)
            dlg->expectMsgBox(kNonAbilitato, dialogs::vbOK);
        else
            dlg->expectMsgBox(kDomandaStorno, c.risposta);
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
        EXPECT_EQ(righeDi("LIB1"), c.stornata ? 0 : 1);
        EXPECT_EQ(giacenza("LIB1"), Currency::fromInt(c.stornata ? 5 : 4));
        EXPECT_EQ(w->TXTTOTOPE->text(), c.stornata ? QStringLiteral("7,50") : QStringLiteral("17,50"));
        EXPECT_EQ(euroDb(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 42")),
                  c.stornata ? euro("7.50") : euro("17.50"));
        EXPECT_EQ(w->COrpo->rowCount(), c.stornata ? 1 : 2);
        EXPECT_EQ(linea(QStringLiteral("LIB1")) != 0, !c.stornata);
        if (c.abilitato) {
            tornatoAllaRicerca();
        } else {
            // Refused: the line stays selected.
            EXPECT_EQ(w->st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
            premi(Qt::Key_Escape); // leaves the line
        }
    }
}

TEST_F(RigheBancoTest, ASaleCanLoseItsLastRow) {
    for (const char* codice : {"CAN1", "LIB1"}) {
        SCOPED_TRACE(codice);
        clicLinea(QLatin1String(codice));
        dlg->expectMsgBox(kDomandaStorno, dialogs::vbYes);
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
        EXPECT_EQ(righeDi(codice), 0);
        tornatoAllaRicerca();
    }
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42")).toInt(), 0);
    EXPECT_EQ(giacenza("LIB1"), Currency::fromInt(5));
    EXPECT_EQ(giacenza("CAN1"), Currency::fromInt(100));
    EXPECT_TRUE(euroDb(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 42")).isZero());
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("0,00"));
    // The emptied sale still takes a new row.
    scansiona(QStringLiteral("9788800000011"));
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(righeDi("LIB1"), 1);
}

TEST_F(RigheBancoTest, F1ThenF4SavesTheModifiedRow) {
    // Without the right nothing opens for editing.
    ctx().UTENTEabilitatomodifiche = false;
    clicLinea(QStringLiteral("CAN1"));
    dlg->expectMsgBox(kNonAbilitato, dialogs::vbOK);
    premi(Qt::Key_F1);
    EXPECT_FALSE(w->CMD(4)->isEnabled());
    EXPECT_TRUE(w->CMD(3)->isEnabled());

    ctx().UTENTEabilitatomodifiche = true;
    premi(Qt::Key_Escape); // leaves the line
    clicLinea(QStringLiteral("CAN1"));
    const int posto = linea(QStringLiteral("CAN1"));
    premi(Qt::Key_F1);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(w->CMD(k)->isEnabled(), k == 4) << k;
    EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva Modifica"));
    EXPECT_FALSE(w->txtcodart->isEnabled());
    ASSERT_EQ(focus(), w->txtqua);
    w->txtqua->selectAll();
    scrive(QStringLiteral("2"));
    premi(Qt::Key_F4);

    EXPECT_EQ(euroDb(QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'CAN1'")),
              Currency::fromInt(2));
    EXPECT_EQ(righeDi("CAN1"), 1);
    EXPECT_EQ(giacenza("CAN1"), Currency::fromInt(98));
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("15,00"));
    EXPECT_EQ(euroDb(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 42")), euro("15.00"));
    // The line shows the saved row, in its place.
    const int l = linea(QStringLiteral("CAN1"));
    ASSERT_EQ(l, posto);
    EXPECT_EQ(w->COrpo->item(l - 1, 4)->text(), QStringLiteral("2"));
    EXPECT_EQ(w->COrpo->rowCount(), 2);
    EXPECT_TRUE(w->st.RIGHEinserite);
    tornatoAllaRicerca();
}

TEST_F(RigheBancoTest, F1WithAnArticleTakesBackACopyOfAnEarlierSale) {
    const Currency parziale = Currency::parse(w->Txttotpar->text());
    // Answered No: nothing is recorded, the entry starts again.
    scansiona(QStringLiteral("LIB2"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? "), dialogs::vbNo);
    premi(Qt::Key_F1);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE TIPO = 'SV'")).toInt(), 0);
    EXPECT_EQ(giacenza("LIB2"), Currency::fromInt(3));
    tornatoAllaRicerca();

    // Yes: the copy is back in stock, recorded under the sale's number made negative.
    scansiona(QStringLiteral("LIB2"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? "), dialogs::vbYes);
    premi(Qt::Key_F1);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = -42 AND TIPO = 'SV' "
                                    "AND CODICE = 'LIB2'"))
                  .toInt(),
              1);
    EXPECT_EQ(giacenza("LIB2"), Currency::fromInt(4));
    EXPECT_GT(Currency::parse(w->txtstorno->text()), Currency());
    EXPECT_LT(Currency::parse(w->Txttotpar->text()), parziale);
    // The sale's own rows and list are untouched.
    EXPECT_EQ(righeDi("LIB2"), 0);
    EXPECT_EQ(w->COrpo->rowCount(), 2);
    tornatoAllaRicerca();
}

TEST_F(RigheBancoTest, AUsedCopyIsBoughtThenSoldAndMarkedSold) {
    // F7 with an article entered: used-book mode.
    scansiona(QStringLiteral("LIB2"));
    premi(Qt::Key_F7);
    EXPECT_TRUE(w->st.MODOusato);
    EXPECT_EQ(w->CMD(0)->text(), QStringLiteral("ESC Fine usato"));
    EXPECT_EQ(w->CMD(2)->text(), QStringLiteral("F&2 Acquisto usato"));
    EXPECT_EQ(w->CMD(9)->text(), QStringLiteral("F&9 Consegna usato"));
    EXPECT_FALSE(w->CMD(5)->isEnabled());
    ASSERT_EQ(focus(), w->txtpre);
    w->txtpre->selectAll();
    scrive(QStringLiteral("8"));
    premi(Qt::Key_F2);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'AU' "
                                    "AND CODICE = 'LIB2' AND TESTUSATO = 'S'"))
                  .toInt(),
              1);
    const qint64 progressivo =
        valore(QStringLiteral("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'AU'")).toLongLong();
    EXPECT_NE(progressivo, 0);
    EXPECT_EQ(w->COrpo->rowCount(), 3);
    EXPECT_EQ(w->TXTTOTOPE->text(), QStringLiteral("17,50")); // a purchase adds nothing to the sale
    tornatoAllaRicerca();

    // Sold again: F3 picks the copy from the list of unsold copies, F9 sells it.
    scansiona(QStringLiteral("LIB2"));
    premi(Qt::Key_F7);
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [](lookup::frmHelpanag& l) {
        l.LISTA->setFocus();
        l.selezionaRiga(0);
        QTest::keyClick(l.LISTA, Qt::Key_Return);
    });
    premi(Qt::Key_F3);
    EXPECT_EQ(w->st.USATOselezionato, Currency::fromInt(progressivo));
    EXPECT_EQ(w->CMD(3)->text(), QStringLiteral("F&3 Visualizza conto vendita  (Usato selez.)"));
    QApplication::setActiveWindow(w.get()); // back from the pick list
    w->txtpre->setFocus();
    w->txtpre->selectAll();
    scrive(QStringLiteral("10"));
    premi(Qt::Key_F9);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'VU' "
                                    "AND PROGUSATO = ?"),
                     {progressivo})
                  .toInt(),
              1);
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTUSATOCONS FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'AU'"))
                  .toString(),
              QStringLiteral("S"));
    EXPECT_EQ(w->COrpo->rowCount(), 4);
    EXPECT_EQ(w->st.USATOselezionato, Currency());
    tornatoAllaRicerca();

    // Reversing the sale of the copy makes the copy available again.
    const QString vendita =
        valore(QStringLiteral("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'VU'")).toString();
    for (int r = 0; r < w->COrpo->rowCount(); ++r)
        if (w->COrpo->item(r, 0)->data(Qt::UserRole).toString() == vendita) {
            w->COrpo->setFocus();
            w->COrpo_ItemClick(r + 1);
        }
    ASSERT_EQ(w->st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
    dlg->expectMsgBox(kDomandaStorno, dialogs::vbYes);
    premi(Qt::Key_F3);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'VU'")).toInt(), 0);
    EXPECT_NE(valore(QStringLiteral("SELECT TESTUSATOCONS FROM vlm_01c WHERE OPERAZIONE = 42 AND TQUA = 'AU'"))
                  .toString(),
              QStringLiteral("S"));
    EXPECT_EQ(w->COrpo->rowCount(), 3);
    tornatoAllaRicerca();
}

TEST_F(RigheBancoTest, TheKeyBarOfAnEnteredArticleFollowsTheOrderSetting) {
    struct Caso {
        bool automatici;
        const char* f4;
        bool f4attivo;
        const char* f5;
    } casi[] = {
        {false, "F&4 Prenota NO Ordine", true, "F&5 Prenota SI ordine"},
        {true, "F&4", false, "F&5 Prenota"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.automatici);
        ctx().ORDINIautomatici = c.automatici;
        scansiona(QStringLiteral("LIB2"));
        EXPECT_EQ(w->CMD(4)->text(), QLatin1String(c.f4));
        EXPECT_EQ(w->CMD(4)->isEnabled(), c.f4attivo);
        EXPECT_EQ(w->CMD(5)->text(), QLatin1String(c.f5));
        EXPECT_EQ(w->CMD(2)->text(), QStringLiteral("F&2 Modifica scorta minima"));
        EXPECT_EQ(w->CMD(7)->text(), QStringLiteral("F&7 Gestione Usato"));
        EXPECT_EQ(w->CMD(9)->text(), QStringLiteral("F&9 Consegna"));
        premi(Qt::Key_Escape);
        tornatoAllaRicerca();
    }
}

// F8 on the article in the row: the card of its movements, or, for an article never moved, the
// message that says so; the cashier goes on in the quantity either way.
TEST_F(RigheBancoTest, F8ShowsTheArticleCardOrSaysTheArticleNeverMoved) {
    int schede = 0;
    dlg->onModal(QStringLiteral("frmHelp"), [&](Form& h) {
        ++schede;
        h.Unload();
    });
    scansiona(QStringLiteral("CAN1"));
    ASSERT_EQ(w->CMD(8)->text(), QStringLiteral("F&8 Scheda articolo"));
    premi(Qt::Key_F8);
    EXPECT_EQ(schede, 1);
    QApplication::setActiveWindow(w.get()); // back from the card
    EXPECT_EQ(focus(), w->txtqua);
    premi(Qt::Key_Escape);
    tornatoAllaRicerca();

    scansiona(QStringLiteral("LIB2"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato !"), dialogs::vbOK);
    premi(Qt::Key_F8);
    dlg->expectAllAnswered();
    EXPECT_EQ(schede, 1);
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_TRUE(w->CMD(9)->isEnabled());
}

TEST_F(RigheBancoTest, RefusedBookingsAndMinimumStockTouchNothing) {
    // F5 without supplier order details: each refusal has its message and writes nothing.
    scansiona(QStringLiteral("LIB2"));
    w->txtqua->clear();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile inserire ordine (quantità non inserita)."), dialogs::vbOK);
    premi(Qt::Key_F5);
    EXPECT_EQ(focus(), w->txtqua);
    scrive(QStringLiteral("2"));
    dlg->expectMsgBox(QStringLiteral("fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"), dialogs::vbNo);
    premi(Qt::Key_F5);
    EXPECT_EQ(righeDi("LIB2"), 0);
    EXPECT_EQ(w->TXTTOTPARPRE->text(), QStringLiteral("0,00"));
    // Confirmed: a booking with supplier order.
    dlg->expectMsgBox(QStringLiteral("fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"), dialogs::vbYes);
    premi(Qt::Key_F5);
    EXPECT_EQ(valore(QStringLiteral("SELECT TIPOF FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'LIB2' "
                                    "AND TQUA = 'VP'"))
                  .toString(),
              QStringLiteral("F5"));
    EXPECT_EQ(w->COrpo->rowCount(), 3);
    tornatoAllaRicerca();
    // A booking line names its delivery, which the counter does not make from the line: the
    // key keeps its caption, greyed, and writes nothing.
    clicLinea(QStringLiteral("LIB2"));
    EXPECT_EQ(w->CMD(9)->text(), QStringLiteral("F&9 Consegna prenotato"));
    EXPECT_FALSE(w->CMD(9)->isEnabled());
    premi(Qt::Key_F9);
    EXPECT_EQ(w->COrpo->rowCount(), 3);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'LIB2' AND TQUA = 'VE'")).toInt(), 0);
    premi(Qt::Key_Escape); // leaves the line

    // F2: the minimum stock grows by the typed quantity; a non-number changes nothing.
    scansiona(QStringLiteral("LIB1"));
    w->txtqua->setText(QStringLiteral("x"));
    dlg->expectMsgBox(QStringLiteral("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta "
                                     "minima."),
                      dialogs::vbOK);
    premi(Qt::Key_F2);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'")), Currency());
    w->txtqua->setText(QStringLiteral("4"));
    premi(Qt::Key_F2);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'")),
              Currency::fromInt(4));
    EXPECT_EQ(focus(), w->txtqua);
}

TEST_F(RigheBancoTest, F10WritesTheCorrectedPriceBackToTheArticle) {
    scansiona(QStringLiteral("LIB2"));
    // A corrected price is offered and written on F10.
    w->txtpre->setFocus();
    w->txtpre->selectAll();
    scrive(QStringLiteral("22"));
    EXPECT_EQ(w->CMD(10)->text(), QStringLiteral("F1&0 Aggiorna prezzo"));
    dlg->expectMsgBox(QStringLiteral("codici a barre alternativi ?"), dialogs::vbNo);
    premi(Qt::Key_F10);
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB2'")), Currency::fromInt(22));
    EXPECT_TRUE(w->st.CAMPOmodifica.isEmpty());
    EXPECT_EQ(focus(), w->txtpre);
    EXPECT_EQ(righeDi("LIB2"), 0); // nothing sold
}

// A row of the sale being modified keeps F10 grey: a corrected price or description offers its
// write-back with its caption, but only F4 "Salva Modifica" acts there, and the article stays as
// it was while the row is saved with the new price.
TEST_F(RigheBancoTest, ARowBeingModifiedOffersNoWriteBackToTheArticle) {
    const struct {
        QLineEdit* casella;
        const char* digitato;
        const char* didascalia;
    } casi[] = {{w->txtpre, "4", "F1&0 Aggiorna prezzo"}, {w->Txtdes, "Candela rossa", "F1&0 Aggiorna descrizione"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.didascalia);
        const QVariant articolo = valore(QStringLiteral("SELECT PREZZO || '|' || DESCRIZ FROM vlm_art WHERE CODICE = 'CAN1'"));
        clicLinea(QStringLiteral("CAN1"));
        premi(Qt::Key_F1);
        ASSERT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva Modifica"));
        c.casella->setFocus();
        c.casella->selectAll();
        scrive(QLatin1String(c.digitato));
        EXPECT_EQ(w->CMD(10)->text(), QLatin1String(c.didascalia));
        EXPECT_FALSE(w->CMD(10)->isEnabled());
        const size_t prima = dlg->calls().size();
        premi(Qt::Key_F10);
        EXPECT_EQ(dlg->calls().size(), prima);
        EXPECT_EQ(focus(), c.casella);
        EXPECT_EQ(valore(QStringLiteral("SELECT PREZZO || '|' || DESCRIZ FROM vlm_art WHERE CODICE = 'CAN1'")), articolo);
        premi(Qt::Key_F4);
        tornatoAllaRicerca();
    }
    EXPECT_EQ(euroDb(QStringLiteral("SELECT PREZZO FROM vlm_01c WHERE OPERAZIONE = 42 AND CODICE = 'CAN1'")),
              Currency::fromInt(4));
}

// F10 on an article in no group would look for compatible articles and find none: from every
// box of the row it shows its caption greyed and does nothing, until a changed value offers to
// be written back. On an article of a group it is lit there and opens the group's articles.
TEST_F(RigheBancoTest, F10IsLitForTheCompatibleArticlesOnlyOfAnArticleInAGroup) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alter (CODBASE, CODICE) VALUES ('LIB1', 'LIB2'), ('LIB1', 'CAN1')"));
    articolo(QStringLiteral("LIB3"), QStringLiteral("Libro tre"), {}, "12");
    const auto f10 = [this] {
        return w->CMD(10)->text() + (w->CMD(10)->isEnabled() ? QStringLiteral(" acceso") : QStringLiteral(" spento"));
    };
    const auto sulCodice = [this](const char* codice) {
        w->txtcodart->setFocus();
        w->txtcodart->selectAll();
        scansiona(QLatin1String(codice));
        ASSERT_EQ(w->txtcodart->text(), QLatin1String(codice));
    };
    const struct {
        QLineEdit* casella;
        const char* didascalia;
    } caselle[] = {{w->txtqua, "F1&0 Articoli compatibili"}, {w->txtpre, "F1&0"},     {w->TXTSCO1, "F1&0"},
                   {w->TXTQUACOLLI, "F1&0"},                 {w->Txtcodcas, "F1&0"},  {w->txtbar, "F1&0"},
                   {w->Txtdes, "F1&0"},                      {w->txtcodint, "F1&0"}, {w->txtqua, "F1&0 Articoli compatibili"}};

    // Loaded, and in each box entered: greyed with its caption, and F10 does nothing.
    sulCodice("LIB3");
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Articoli compatibili spento"));
    for (const auto& c : caselle) {
        SCOPED_TRACE(c.casella->objectName().toStdString());
        c.casella->setFocus();
        ASSERT_EQ(focus(), c.casella);
        EXPECT_EQ(f10(), QLatin1String(c.didascalia) + QStringLiteral(" spento"));
        const size_t prima = dlg->calls().size();
        premi(Qt::Key_F10);
        EXPECT_EQ(focus(), c.casella);
        EXPECT_EQ(dlg->calls().size(), prima);
        EXPECT_EQ(w->txtcodart->text(), QStringLiteral("LIB3"));
    }
    // A corrected price lights it for the write-back; the quantity entered withdraws the offer.
    w->txtpre->setFocus();
    w->txtpre->selectAll();
    scrive(QStringLiteral("13"));
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Aggiorna prezzo acceso"));
    w->txtqua->setFocus();
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Articoli compatibili spento"));
    premi(Qt::Key_Escape);
    tornatoAllaRicerca();
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Ricerca su traccia acceso"));

    // A member of a group: lit in every box, and from each it opens the group's articles.
    sulCodice("LIB2");
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Articoli compatibili acceso"));
    for (const auto& c : caselle) {
        SCOPED_TRACE(c.casella->objectName().toStdString());
        c.casella->setFocus();
        ASSERT_EQ(focus(), c.casella);
        EXPECT_TRUE(w->CMD(10)->isEnabled()) << f10().toStdString();
        QStringList listate;
        dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&listate](lookup::frmHelpanag& l) {
            for (int r = 0; r < l.modello().righe(); ++r)
                listate << l.modello().riga(r).colonne.value(0);
            QTest::keyClick(l.LISTA, Qt::Key_Escape);
        });
        premi(Qt::Key_F10);
        QApplication::setActiveWindow(w.get()); // back from the pick list
        EXPECT_EQ(listate, (QStringList{QStringLiteral("CAN1"), QStringLiteral("LIB2")}));
        EXPECT_EQ(w->txtcodart->text(), QStringLiteral("LIB2"));
        EXPECT_EQ(focus(), w->txtqua);
    }
    // The one chosen and confirmed takes the row.
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [](lookup::frmHelpanag& l) {
        l.LISTA->setFocus();
        l.selezionaRiga(0);
        QTest::keyClick(l.LISTA, Qt::Key_Return);
    });
    dlg->expectMsgBox(QStringLiteral("Caricare l'articolo alternativo selezionato (CAN1) ?"), dialogs::vbYes);
    premi(Qt::Key_F10);
    dlg->expectAllAnswered();
    QApplication::setActiveWindow(w.get());
    EXPECT_EQ(w->txtcodart->text(), QStringLiteral("CAN1"));
    EXPECT_EQ(w->Txtdes->text(), QStringLiteral("Cancelleria"));
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Articoli compatibili acceso"));
    // The code typed over the article is the one F10 looks up.
    w->txtcodart->setFocus();
    w->txtcodart->selectAll();
    scrive(QStringLiteral("LIB3"));
    EXPECT_EQ(f10(), QStringLiteral("F1&0 Articoli compatibili spento"));
    EXPECT_EQ(righeDi("CAN1"), 1); // the sale's own row only: nothing was sold
}

TEST_F(RigheBancoTest, TheArticlePanelWarnsBelowMinimumStockOnlyWhenAsked) {
    arc->execute(QStringLiteral("UPDATE vlm_01s SET SCORTA = 5, PRENOTATO = 2 WHERE CODICE = 'LIB1'"));
    for (bool avviso : {false, true}) {
        SCOPED_TRACE(avviso);
        ctx().AVVISOsottoscorta = avviso;
        if (avviso)
            dlg->expectMsgBox(QStringLiteral("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOK);
        clicLinea(QStringLiteral("LIB1"));
        dlg->expectAllAnswered();
        EXPECT_EQ(w->testo(QStringLiteral("txtscorta"))->text(), QStringLiteral("5"));
        EXPECT_EQ(w->testo(QStringLiteral("txtgiacolli"))->text(), QStringLiteral("2"));
        premi(Qt::Key_Escape); // leaves the line
    }
    // An article gone from the registry: the code is emptied, no message.
    arc->execute(QStringLiteral("DELETE FROM vlm_art WHERE CODICE = 'CAN1'"));
    w->COrpo_ItemClick(linea(QStringLiteral("CAN1")));
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
}

// Lines clicked one after another, among them two sizes of one article whose list prices were
// raised since, in either order and with an article in hand: each shows its own price and total
// (never the variant's list price nor the line clicked before), and the list keeps the keyboard.
TEST_F(RigheBancoTest, EachLineClickedShowsItsOwnPriceAndTotalAndTheListKeepsTheKeyboard) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, GIACENZA, UM, TART) "
                                "VALUES ('MAGL', 'Maglia', 20, '4', 8, 'PZ', 'A')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('MAGL', 'DP', 8)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, GIACENZA, LISTINO) "
                                "VALUES ('MAGL', 'DP', '00042ROSSO', 'AB', 5, 24), ('MAGL', 'DP', '00044ROSSO', 'AB', 5, 26)"));
    for (const char* taglia : {"00042", "00044"}) {
        scansiona(QStringLiteral("MAGL"));
        ASSERT_EQ(focus(), w->txtgen1);
        scrive(QLatin1String(taglia));
        ASSERT_EQ(focus(), w->txtgen2);
        scrive(QStringLiteral("ROSSO"));
        ASSERT_EQ(focus(), w->txtqua);
        premi(Qt::Key_F9);
        ASSERT_EQ(focus(), w->txtcodart);
    }
    arc->execute(QStringLiteral("UPDATE vlm_01e SET LISTINO = 30 WHERE CODICE = 'MAGL'"));
    const struct {
        const char* riga; // code and variant
        const char* prezzo;
        const char* totale;
    } attesi[] = {{"LIB1", "10", "10"}, {"CAN1", "2.5", "7.5"}, {"MAGL00042ROSSO", "24", "24"}, {"MAGL00044ROSSO", "26", "26"}};
    ASSERT_EQ(w->COrpo->rowCount(), 4);
    const auto clic = [&](int l) {
        w->COrpo->setFocus();
        w->COrpo_ItemClick(l);
        const QString riga = w->txtcodart->text() + w->txtgen1->text() + w->txtgen2->text();
        SCOPED_TRACE(riga.toStdString());
        const auto a = std::find_if(std::begin(attesi), std::end(attesi), [&](const auto& c) { return riga == QLatin1String(c.riga); });
        ASSERT_NE(a, std::end(attesi));
        EXPECT_EQ(Currency::parse(w->txtpre->text()), euro(a->prezzo));
        EXPECT_EQ(Currency::parse(w->txttotrig->text()), euro(a->totale));
        EXPECT_EQ(focus(), w->COrpo);
    };
    for (int l = 1; l <= 4; ++l)
        clic(l);
    for (int l = 4; l >= 1; --l)
        clic(l);
    premi(Qt::Key_Escape);
    scansiona(QStringLiteral("MAGL"));
    ASSERT_EQ(focus(), w->txtgen1);
    for (int l = 1; l <= 4; ++l)
        clic(l);
}

// --- lines of the rows list ----------------------------------------------------------------------

TEST_F(RigheBancoTest, ALineShowsTheStoredRowAsTheListReadersExpect) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET VOLUME = '2' WHERE CODICE = 'LIB1'"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET VOLUME = ' U ' WHERE CODICE = 'LIB2'"));
    struct Caso {
        int numrig;
        const char* codice; // nullptr: a description line
        const char* tqua;
        const char* stato;
        const char* tipof;
        double sconti[4];
        const char* descrizione; // column 2
        const char* etichetta;   // column 3
        const char* chiave;      // column 13
        const char* riassunto;   // column 6
        const char* ordine;      // column 14
    } casi[] = {
        {7, "LIB1", "VP", "*", "F4", {0, 0, 0, 0}, "2/Libro", "Pre.-Busta", "", " ", "0007"},
        {8, "LIB2", "VP", "", "F5", {10, 5, 0, 0}, "Libro", "Prenot. (F5)", "(F5)", "10+5", "0008"},
        {9, "LIB2", "VP", "X", "F4", {0, 0, 3, 0}, "Libro", "Prenotaz.", "(F4)", "+3", "0009"},
        {10000, "CAN1", "VE", "", "F9", {10, 5, 3, 2}, "Libro", "Vendita", "", "10+5+3+2", "10000"},
        {11, nullptr, "VE", "", "", {0, 0, 0, 0}, "Libro", "Vendita", "", " ", "0011"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.numrig);
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, STATO, TIPOF, SCO1, "
                                    "SCO2, SCO3, SCO4, DESCRIZ, QUA, PREZZO) VALUES (99, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, 'Libro', 1, 10)"),
                     {c.numrig, c.codice ? QVariant(QLatin1String(c.codice)) : QVariant(), QLatin1String(c.tqua),
                      QLatin1String(c.stato), QLatin1String(c.tipof), c.sconti[0], c.sconti[1], c.sconti[2],
                      c.sconti[3]});
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 99 AND NUMRIG = ?"), {c.numrig});
        const int prima = w->COrpo->rowCount();
        w->lineaRigaLista(rs, QString());
        ASSERT_EQ(w->COrpo->rowCount(), prima + 1);
        auto col = [&](int k) { return w->COrpo->item(prima, k)->text(); };
        EXPECT_EQ(col(0), c.codice ? QLatin1String(c.codice) : QLatin1String(""));
        EXPECT_EQ(w->COrpo->item(prima, 0)->data(Qt::UserRole).toString(), QString::number(c.numrig));
        EXPECT_EQ(col(2), QLatin1String(c.descrizione));
        EXPECT_EQ(col(3), QLatin1String(c.etichetta));
        EXPECT_EQ(col(6), QLatin1String(c.riassunto));
        EXPECT_EQ(col(13), QLatin1String(c.chiave));
        EXPECT_EQ(col(14), QLatin1String(c.ordine));
        EXPECT_EQ(col(23), QLatin1String(c.tqua));
        EXPECT_EQ(col(28), QStringLiteral("N"));
        const QString bc = valore(QStringLiteral("SELECT BC FROM vlm_art WHERE CODICE = ?"),
                                  {c.codice ? QLatin1String(c.codice) : QLatin1String("")})
                               .toString();
        EXPECT_EQ(col(16), bc); // empty for a description line
    }
    EXPECT_EQ(w->st.ULTIMAriga, 10000);
    // The row of an article gone from the registry gets no line and says so.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA) "
                                "VALUES (99, 'VF', 12, 'SPARITO', 'VE')"));
    db::Recordset rs =
        arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 99 AND NUMRIG = 12"));
    const int prima = w->COrpo->rowCount();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il codice articolo SPARITO\r\n non è stato trovato in anagrafica "
                                     "articoli.\r\nImpossibile continuare a caricare la vendita."),
                      dialogs::vbOK);
    w->lineaRigaLista(rs, QString());
    EXPECT_EQ(w->COrpo->rowCount(), prima);
}

TEST_F(RigheBancoTest, RewritingTheLineOfABookedRowRenewsItsDateAndTime) {
    arc->execute(QStringLiteral("UPDATE vlm_01c SET TQUA = 'VP', TIPOF = 'F4', STATO = NULL, DATAOP = '2024-03-01' "
                                "WHERE OPERAZIONE = 42 AND NUMRIG = 2"));
    db::Recordset& rs = *w->RScorpo;
    rs.Requery();
    for (rs.MoveFirst(); !rs.eof() && rs[QStringLiteral("NUMRIG")].toInt() != 2;)
        rs.MoveNext();
    ASSERT_FALSE(rs.eof());
    w->lineaRigaLista(rs, QString());
    const int linea = w->COrpo->rowCount();
    auto col = [&](int k) { return w->COrpo->item(linea - 1, k)->text(); };
    EXPECT_EQ(col(3), QStringLiteral("Prenot. (F4)"));
    EXPECT_TRUE(col(7).startsWith(QStringLiteral("01/03 ")));
    w->st.RIGAselezionata = linea;
    w->txtqua->setText(QStringLiteral("5"));
    w->TXTSCO1->setText(QStringLiteral("10"));
    w->TXTSCO2->setText(QStringLiteral("2"));
    w->AGGIORNArigalista(2, false, QStringLiteral("VP"), false, QString());
    EXPECT_EQ(col(4), QStringLiteral("5"));
    EXPECT_EQ(col(6), QStringLiteral("10+2"));
    EXPECT_EQ(col(8), QStringLiteral("10"));
    EXPECT_EQ(col(13), QStringLiteral("(F4)"));
    EXPECT_EQ(col(7), QStringLiteral("15/03 10:30"));
    EXPECT_EQ(col(14), QStringLiteral("0002"));
    // Removing takes the line at that position away.
    w->AGGIORNArigalista(linea, false, QString(), true, QString());
    EXPECT_EQ(w->COrpo->rowCount(), linea - 1);
}

} // namespace

namespace {

// A rule on rows brought into force once: every key that writes a row of the counter is held to
// it, before its own questions where it has them, and nothing is written.
struct TastoDiRiga {
    const char* nome;
    const char* tasto;                     // the key the rule is told
    std::function<void(RigheBancoTest&)> prepara; // to the point where the key writes, 60 pieces typed
    Qt::Key premuto;
    std::vector<std::pair<QString, int>> domande; // asked before the row is written, and answered
};

void PrintTo(const TastoDiRiga& t, std::ostream* os) { *os << t.nome; }

class RegolaSuOgniTasto : public RigheBancoTest, public ::testing::WithParamInterface<TastoDiRiga> {
public:
    void quantita(const char* q) {
        w->txtqua->setFocus();
        w->txtqua->selectAll();
        scrive(QString::fromLatin1(q));
    }
    void articolo(const char* codice) { scansiona(QString::fromLatin1(codice)); }
    void modifica(const char* codice) {
        clicLinea(QString::fromLatin1(codice));
        premi(Qt::Key_F1);
    }
    void usato() { premi(Qt::Key_F7); }
    using RigheBancoTest::premi;
};

const QString kOltreIlLimite = QStringLiteral("Attenzione: non più di 50 pezzi per riga.");

TEST_P(RegolaSuOgniTasto, ARuleInForceRefusesTheRowWhateverKeyWritesIt) {
    const TastoDiRiga& c = GetParam();
    const auto base = posting::verifica::riferimento(*arc);
    const int righe = valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt();
    const QString totale = w->TXTTOTOPE->text(), prenotato = w->TXTTOTPARPRE->text();
    QStringList detti;
    posting::RegolaInVigore limite([&detti](const posting::RigaDaScrivere& r) {
        detti << r.tasto;
        return r.cifre.quantita > Currency::fromInt(50) ? kOltreIlLimite : QString();
    });
    c.prepara(*this);
    quantita("60");
    for (const auto& [domanda, risposta] : c.domande)
        dlg->expectMsgBox(domanda, risposta);
    dlg->expectMsgBox(kOltreIlLimite, dialogs::vbOK);
    premi(c.premuto);
    EXPECT_EQ(detti, QStringList{QString::fromLatin1(c.tasto)});
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), righe);
    EXPECT_EQ(w->TXTTOTOPE->text(), totale);
    EXPECT_EQ(w->TXTTOTPARPRE->text(), prenotato);
    EXPECT_EQ(giacenza("LIB2"), Currency::fromInt(3));
    EXPECT_EQ(giacenza("CAN1"), Currency::fromInt(97));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    // Within the rule, the same key writes the row as before.
    if (std::string(c.nome) == "sale") {
        quantita("2");
        premi(c.premuto);
        EXPECT_EQ(righeDi("LIB2"), 1);
        EXPECT_EQ(giacenza("LIB2"), Currency::fromInt(1));
        // Collected, the sale's entry takes the row too.
        premi(Qt::Key_F11);
        ASSERT_EQ(focus(), w->txtpagato);
        scrive(QStringLiteral("60"));
        premi(Qt::Key_Return);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

const QString kStornoPrecedente = QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? ");
const QString kGenerico = QStringLiteral("fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?");

INSTANTIATE_TEST_SUITE_P(
    Banco, RegolaSuOgniTasto,
    ::testing::Values(
        TastoDiRiga{"sale", "F9", [](RigheBancoTest& t) { static_cast<RegolaSuOgniTasto&>(t).articolo("LIB2"); },
                    Qt::Key_F9, {}},
        TastoDiRiga{"gift", "F6", [](RigheBancoTest& t) { static_cast<RegolaSuOgniTasto&>(t).articolo("LIB2"); },
                    Qt::Key_F6, {}},
        TastoDiRiga{"booking", "F4", [](RigheBancoTest& t) { static_cast<RegolaSuOgniTasto&>(t).articolo("LIB2"); },
                    Qt::Key_F4, {}},
        TastoDiRiga{"booking with order", "F5",
                    [](RigheBancoTest& t) { static_cast<RegolaSuOgniTasto&>(t).articolo("LIB2"); }, Qt::Key_F5,
                    {{kGenerico, dialogs::vbYes}}},
        TastoDiRiga{"earlier sale taken back", "F1",
                    [](RigheBancoTest& t) { static_cast<RegolaSuOgniTasto&>(t).articolo("LIB2"); }, Qt::Key_F1,
                    {{kStornoPrecedente, dialogs::vbYes}}},
        TastoDiRiga{"row modified", "MODIFICA",
                    [](RigheBancoTest& t) { static_cast<RegolaSuOgniTasto&>(t).modifica("CAN1"); }, Qt::Key_F4, {}},
        TastoDiRiga{"used copy bought", "F2",
                    [](RigheBancoTest& t) {
                        auto& r = static_cast<RegolaSuOgniTasto&>(t);
                        r.articolo("LIB2");
                        r.usato();
                    },
                    Qt::Key_F2, {}},
        TastoDiRiga{"used copy sold", "F9",
                    [](RigheBancoTest& t) {
                        auto& r = static_cast<RegolaSuOgniTasto&>(t);
                        r.articolo("LIB2");
                        r.usato();
                    },
                    Qt::Key_F9, {}}),
    [](const ::testing::TestParamInfo<TastoDiRiga>& i) {
        std::string n;
        for (char ch : std::string(i.param.nome))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                n += ch;
        return n;
    });

} // namespace
