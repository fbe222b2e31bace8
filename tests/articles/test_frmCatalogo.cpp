// The catalogue window and the customer price-list window as their callers use them: the
// catalogue held open while the window is, the search keys and their refusals, the preset search
// of the article editor, the export of a title into the editor and what the editor reads back;
// the particular prices of an article shown and nothing written.
#include "fixture_editore.h"

#include "articles/catalogo.h"
#include "articles/catalogo_comandi.h"
#include "articles/frmArticoli.h"
#include "articles/frmCatalogo.h"
#include "articles/frmListini.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

// This folder goes into ctx().PERCORSOdati, and both catalogue files are created under it, so the
// path the window searches and the path the fixture fills have to stay the same.
const QString kDati = QStringLiteral("C:\\VELMO\\DATI");

// Builds two catalogue files that differ in a single title: the article 9788800000011 is "I
// PROMESSI SPOSI" in CATALOGO.MDB and "QUADERNO A RIGHE" in CATALOGO_VARIA.MDB. The title on a
// card therefore tells which file was opened. The second row, "LA COMMEDIA", is the same in both.
class CatalogoFinestraTest : public test::EditoreTest {
protected:
    // The base SetUp runs first because the lines below already use what it prepares, the context
    // and the archive connection arc.
    void SetUp() override {
        EditoreTest::SetUp();
        ctx().PERCORSOdati = kDati;
        files::makeFolder(kDati);
        for (auto [nome, tipo] : {std::pair{"CATALOGO.MDB", schema::DbKind::Catalogue},
                                  std::pair{"CATALOGO_VARIA.MDB", schema::DbKind::Varia}}) {
            db::DatabasePtr c =
                schema::createDatabase(kDati + u'\\' + QString::fromLatin1(nome), tipo, passwordCatalogo());
            // The kind decides just the title of the first row; the rest of the data is common to
            // both files.
            const bool varia = tipo == schema::DbKind::Varia;
            // Three values are bound for two rows: the bar code and title of the first, then the
            // title of the second. Titles pass through titoloMemorizzato because the column holds
            // them in their stored form, and the window turns them back when it shows them. A
            // title inserted as plain text would not match what the window expects to read.
            c->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, AUTORE, EDITORE, CODEDIT, VOLUME, PREZZO, CODICECASA, "
                                      "CODICE_FORNITORE) VALUES (?, ?, 'MANZONI', 'ZANETTI', 'ZAN', '1', 12.5, '4455', '11'), "
                                      "('9788800000028', ?, 'DANTE', 'ROSSI', '', '2', 9, '66', '12')"),
                       {QStringLiteral("9788800000011"), titoloMemorizzato(varia ? QStringLiteral("QUADERNO A RIGHE")
                                                                                 : QStringLiteral("I PROMESSI SPOSI")),
                        titoloMemorizzato(QStringLiteral("LA COMMEDIA"))});
            // The connection is closed before any window opens the file, so catalogoInUso() later
            // reflects the window and not this setup.
            c->close();
        }
        // The archive's name for publisher ZAN differs from the catalogue's own "ZANETTI". After
        // an export the editor must read "ZANETTI EDITORE --(ZAN)", which can come from this row
        // alone.
        arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'ZANETTI EDITORE')"));
        // The command table is shared by the process, so it is emptied before the catalogue's
        // commands are registered and again in TearDown; nothing carries over from one test to the
        // next.
        util::commands().clear();
        registraCatalogo(util::commands());
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT can leave the window open. It is unloaded here,
        // before the base class takes down the data it works on.
        if (auto* f = forms::existing(QStringLiteral("frmCatalogo")); f && f->isLoaded())
            f->Unload();
        util::commands().clear();
        EditoreTest::TearDown();
    }
    frmCatalogo& catalogo() { return *forms::instance<frmCatalogo>(QStringLiteral("frmCatalogo")); }
    static void premi(frmCatalogo& f, Qt::Key k) { QTest::keyClick(f.TXTCODICE->hasFocus() ? f.TXTCODICE : (QWidget*)&f, k); }
};

// One long path through the window: refusals, a search without result, searches by title and by
// house code, closing, then the choice between the two catalogues. Each step relies on the state
// the previous one left, so a new step must end with no card shown.
TEST_F(CatalogoFinestraTest, TheCatalogueIsHeldWhileTheWindowIsOpenAndTheKeysSearchIt) {
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmCatalogo")));
    frmCatalogo& f = catalogo();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Catalogo"));
    EXPECT_TRUE(catalogoInUso()); // the update runs refuse meanwhile
    EXPECT_FALSE(f.keyBar()->button(9)->isEnabled()); // no export without the editor

    // Refusals: an empty box, a house code that is not a number.
    struct Rifiuto {
        Qt::Key tasto;
        const char* testo;
        const char* messaggio;
    };
    // The F2 and F3 refusals differ by one word, "su catalogo" against "sul catalogo". That makes
    // the text a marker of which search answered, and the Enter check further down relies on it.
    for (const Rifiuto& r :
         {Rifiuto{Qt::Key_F2, "", "Per effettuare una ricerca su catalogo è necessario indicare cosa ricercare."},
          Rifiuto{Qt::Key_F3, "", "Per effettuare una ricerca sul catalogo è necessario indicare cosa ricercare."},
          Rifiuto{Qt::Key_F6, "44A", "Attenzione: codice inserito per la ricerca non valido (digitare solo numeri)."}}) {
        f.TXTCODICE->setText(QString::fromUtf8(r.testo));
        f.TXTCODICE->setFocus();
        // The answer is queued before the key is sent, since the message box opens and is answered
        // while the key is still being handled.
        dlg->expectMsgBox(QString::fromUtf8(r.messaggio), dialogs::vbOK);
        QTest::keyClick(f.TXTCODICE, r.tasto);
        dlg->expectAllAnswered();
        EXPECT_FALSE(f.schedaVisibile());
    }
    // Nothing found: the box is empty again and keeps the focus.
    f.TXTCODICE->setText(QStringLiteral("nessuno"));
    // No message is queued here: a search by F3 that finds nothing ends quietly, unlike a search
    // on an empty box.
    QTest::keyClick(f.TXTCODICE, Qt::Key_F3);
    EXPECT_FALSE(f.schedaVisibile());
    EXPECT_TRUE(f.TXTCODICE->isEnabled());
    // Enter looks the text up as F2 does: refused on an empty box, the card of the title found.
    f.TXTCODICE->clear();
    // The wording is the F2 one, "su catalogo", so this also tells that Enter went to that search
    // and not to F3's.
    dlg->expectMsgBox(QStringLiteral("Per effettuare una ricerca su catalogo è necessario indicare cosa ricercare."), dialogs::vbOK);
    QTest::keyClick(f.TXTCODICE, Qt::Key_Return);
    dlg->expectAllAnswered();
    f.TXTCODICE->setText(QStringLiteral("i prom"));
    QTest::keyClick(f.TXTCODICE, Qt::Key_Return);
    ASSERT_TRUE(f.schedaVisibile());
    EXPECT_EQ(f.txtTITOLO->text(), QStringLiteral("I PROMESSI SPOSI"));
    // The card has to be left first, because the search keys do not act while one is shown.
    QTest::keyClick(&f, Qt::Key_Escape);
    // One title by the start of its title: its card, unscrambled.
    f.TXTCODICE->setText(QStringLiteral("i prom"));
    // The lower-case "i prom" finds "I PROMESSI SPOSI": the search takes the start of the title
    // and ignores case.
    QTest::keyClick(f.TXTCODICE, Qt::Key_F2);
    ASSERT_TRUE(f.schedaVisibile());
    // Once the card is open the search box no longer holds the typed text. It shows 11, the row's
    // CODICE_FORNITORE, not the house code 4455 or the bar code.
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("11"));
    EXPECT_EQ(f.txtTITOLO->text(), QStringLiteral("I PROMESSI SPOSI"));
    EXPECT_EQ(f.txtPREZZO->text(), QStringLiteral("12,50"));
    EXPECT_EQ(f.txtBC->text(), QStringLiteral("9788800000011"));
    EXPECT_FALSE(f.keyBar()->button(3)->isEnabled()); // no search while a card is shown
    // Esc leaves the card, a second Esc the window, which lets the catalogue go.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.schedaVisibile());
    EXPECT_TRUE(f.isLoaded());
    f.TXTCODICE->setText(QStringLiteral("66"));
    // F6 looks in CODICECASA: 66 belongs to the second row, hence "LA COMMEDIA".
    QTest::keyClick(f.TXTCODICE, Qt::Key_F6);
    EXPECT_EQ(f.txtTITOLO->text(), QStringLiteral("LA COMMEDIA"));
    QTest::keyClick(&f, Qt::Key_Escape);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(catalogoInUso());

    // The miscellaneous catalogue for one opening; the next plain opening is the school books.
    util::Richiesta q;
    // The member ARK_vio with value S selects CATALOGO_VARIA.MDB. The title "QUADERNO A RIGHE"
    // below exists in that file alone.
    q.membri = {{QStringLiteral("ARK_vio"), QStringLiteral("S")}};
    util::commands().run(QStringLiteral("frmCatalogo"), q);
    EXPECT_EQ(catalogo().windowTitle(), QStringLiteral("Catalogo di varia"));
    catalogo().TXTCODICE->setText(QStringLiteral("quad"));
    QTest::keyClick(catalogo().TXTCODICE, Qt::Key_F2);
    EXPECT_EQ(catalogo().txtTITOLO->text(), QStringLiteral("QUADERNO A RIGHE"));
    // The window is unloaded before the next command, so the plain opening starts afresh and the
    // earlier choice of catalogue is seen not to persist.
    catalogo().Unload();
    util::commands().run(QStringLiteral("frmCatalogo"));
    EXPECT_EQ(catalogo().windowTitle(), QStringLiteral("Catalogo"));
}

// The file exists but holds plain text, so the failure comes from its content and not from a
// missing path. The command still counts as run, one message is given, and the catalogue is not
// left marked as in use.
TEST_F(CatalogoFinestraTest, AFileThatIsNoCatalogueIsToldOnce) {
    // hostPath turns the Windows-style path of the program into the real file on the test machine,
    // which QFile needs.
    QFile f(files::hostPath(kDati + QStringLiteral("\\CATALOGO.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("codice;titolo\r\n");
    f.close();
    dlg->expectMsgBox(QStringLiteral("Attenzione: il file CATALOGO.MDB non è un catalogo valido."), dialogs::vbOK);
    ASSERT_TRUE(util::commands().run(QStringLiteral("frmCatalogo")));
    dlg->expectAllAnswered();
    EXPECT_EQ(dlg->messages().size(), 1);
    EXPECT_FALSE(catalogoInUso());
}

// The editor talks to the catalogue through DA_elenco. It holds the preset on the way in; on the
// way back it is unchanged after an export, "NONSELEZIONATO" when a preset search gave nothing,
// and empty for "nuovodaelenco".
TEST_F(CatalogoFinestraTest, TheEditorGetsTheExportedTitleOrLearnsThatNoneWasChosen) {
    apri();
    struct Caso {
        const char* preset;
        bool esporta;
        const char* elencoDopo;
    };
    // "F3-_MANZONI" runs the F3 search for the text after the prefix and matches one author, so a
    // card opens at once. "F3-_NESSUNO" matches none, and "nuovodaelenco" starts no search.
    for (const Caso& k : {Caso{"F3-_MANZONI", true, "F3-_MANZONI"}, Caso{"F3-_NESSUNO", false, "NONSELEZIONATO"},
                          Caso{"nuovodaelenco", false, ""}}) {
        SCOPED_TRACE(k.preset);
        w->Txtdes->clear();
        w->DA_elenco = QString::fromLatin1(k.preset);
        // The checks on the window sit inside the callback, which would be skipped without a
        // failure if the window never opened; this flag catches that.
        bool visto = false;
        // The callback is set before the command runs, because a modal opening returns after the
        // window has closed.
        dlg->onModal<frmCatalogo>(QStringLiteral("frmCatalogo"), [&](frmCatalogo& f) {
            visto = true;
            EXPECT_TRUE(catalogoInUso());
            // The preset search ran at activation.
            EXPECT_EQ(f.schedaVisibile(), k.esporta);
            if (k.esporta) {
                EXPECT_TRUE(f.keyBar()->button(9)->isEnabled());
                QTest::keyClick(&f, Qt::Key_F9);
            } else {
                QTest::keyClick(&f, Qt::Key_Escape);
            }
            // The modal call ends when the window is unloaded, so one still open after the key is
            // closed here.
            if (f.isLoaded())
                f.Unload();
        });
        util::Richiesta q;
        q.membri = {{QStringLiteral("DA_DOVE"), QStringLiteral("ARTICOLI")}, {QStringLiteral("DA_elenco"), w->DA_elenco}};
        q.modale = true;
        util::commands().run(QStringLiteral("frmCatalogo"), q);
        EXPECT_TRUE(visto);
        EXPECT_FALSE(catalogoInUso());
        EXPECT_EQ(w->DA_elenco, QString::fromLatin1(k.elencoDopo));
        EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 0);
        if (k.esporta) {
            // Each field comes from a column of the first catalogue row: AUTORE goes to txtcom,
            // PREZZO 12.5 to txtlist1 as "12,50", BC to Txtbc and CODICECASA to Txtcod.
            EXPECT_EQ(w->Txtdes->text(), QStringLiteral("I PROMESSI SPOSI"));
            EXPECT_EQ(w->valore(QStringLiteral("txtcom")), QStringLiteral("MANZONI"));
            EXPECT_EQ(w->valore(QStringLiteral("txtlist1")), QStringLiteral("12,50"));
            EXPECT_EQ(w->valore(QStringLiteral("Txtbc")), QStringLiteral("9788800000011"));
            EXPECT_EQ(w->valore(QStringLiteral("Txtcod")), QStringLiteral("4455"));
            EXPECT_EQ(w->valore(QStringLiteral("Produttore")), QStringLiteral("ZANETTI EDITORE --(ZAN)"));
            EXPECT_FALSE(w->CMD(11)->isEnabled());
        } else {
            EXPECT_EQ(w->Txtdes->text(), QString());
        }
    }
    // Nothing of the archive changed.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art")).toInt(), 0);
}

// The catalogue opened with F11 from a new article's figures page hands the card back on its
// first page, as it closes, with no word of an order section nobody opened, and its keys lit
// where they act there.
TEST_F(CatalogoFinestraTest, TheCatalogueLeftFromAnotherPageGivesTheCardBackOnItsFirstPageWithNoWord) {
    apri();
    // Answering Yes to this question is what makes NUOVO1 a new article, the state asserted just
    // below.
    dlg->expectMsgBox(QStringLiteral("un nuovo articolo (codice NUOVO1)"), dialogs::vbYes);
    mostra(QStringLiteral("NUOVO1"));
    ASSERT_TRUE(w->ARTICOLOnuovo);
    w->ANAGRAFICA->setCurrentIndex(1);
    ASSERT_EQ(w->ANAGRAFICA->currentIndex(), 1);
    dlg->onModal<frmCatalogo>(QStringLiteral("frmCatalogo"), [&](frmCatalogo& f) {
        QTest::keyClick(&f, Qt::Key_Escape);
        if (f.isLoaded())
            f.Unload();
    });
    // F11 opens the window modally, so the callback has run and the catalogue is closed when this
    // line returns.
    QTest::keyClick(w.get(), Qt::Key_F11);
    dlg->expectAllAnswered();
    // The single message is the new-article question from the start; the list of messages is
    // printed on failure to show which extra one appeared.
    EXPECT_EQ(dlg->messages().size(), 1) << dlg->messages().join(u'|').toStdString();
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 0);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->CMD(4)->isEnabled());
    EXPECT_EQ(w->CMD(10)->text(), QStringLiteral("F10 Crea barcode"));
    EXPECT_TRUE(w->CMD(10)->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_F10);
    // F10 does what its caption says on the first page: the new article gets a bar code of 13
    // characters.
    EXPECT_EQ(w->Txtbc->text().size(), 13);
}

TEST_F(CatalogoFinestraTest, TheArticlesCustomerPricesAreShownAndNothingIsWritten) {
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C1', 'Mario Rossi'), ('C2', 'Anna Bianchi')"));
    // One row of three qualifies. C2 has a price for another article, and F1 is a supplier (CLIFOR
    // 'F') with a price for the same one.
    arc->execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR, PREZZO, SCO1, UPREZZO, UQUA, UDATA) VALUES "
                                "('C1', 'LIB1', 'C', 12.5, 10, 11.25, 2, '2024-09-01'), "
                                "('C2', 'ALTRO', 'C', 3, NULL, NULL, NULL, NULL), ('F1', 'LIB1', 'F', 8, 0, 0, 0, NULL)"));
    apri();
    // The code is typed in lower case, and the window receives it as LIB1.
    w->TXTCODICE->setText(QStringLiteral("lib1"));
    bool visto = false;
    dlg->onModal<frmListini>(QStringLiteral("frmListini"), [&](frmListini& f) {
        visto = true;
        EXPECT_EQ(f.codice(), QStringLiteral("LIB1"));
        EXPECT_EQ(f.daDove(), QStringLiteral("ARTICOLI"));
        EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Listini a clienti")));
        ASSERT_EQ(f.LISTA->rowCount(), 1); // the customers' prices of this article only
        QStringList riga;
        for (int c = 0; c < f.LISTA->columnCount(); ++c)
            riga << f.LISTA->item(0, c)->text();
        // The row follows the column order: 12.5 less the 10 per cent discount gives the last
        // price 11,25. The three empty cells have no value in the inserted row, and they are shown
        // blank, not as 0,00.
        EXPECT_EQ(riga, (QStringList{QStringLiteral("C1"), QStringLiteral("Mario Rossi"), QStringLiteral("12,50"),
                                     QStringLiteral("10,00"), QString(), QString(), QString(), QStringLiteral("11,25"),
                                     QStringLiteral("2"), QStringLiteral("01/09/2024")}));
        EXPECT_EQ(f.LISTA->editTriggers(), QAbstractItemView::NoEditTriggers);
        QTest::keyClick(f.LISTA, Qt::Key_Escape);
        EXPECT_FALSE(f.isLoaded());
    });
    w->CMDLISTINI_Click();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(w->isEnabled());
    // Count and sum together reveal an added, removed or repriced row: 12.5 + 3 + 8 = 23.5 over
    // three rows.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) || '|' || SUM(PREZZO) FROM vlm_pc")).toString(), QStringLiteral("3|23.5"));
}

} // namespace
