// The order-entry window driven through its keys: an article by code, F9, Esc, the filter and
// its list, and the changes of minimum stock and stock.
#include "ordini_prova.h"

#include "orders/frmInsordini.h"
#include "orders/frmInsordinipara.h"
#include "orders/orders.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/vendita_aperta.h"
#include "schema/registry.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace velmo::testing {
namespace {

using orders::frmInsordini;
using orders::frmInsordinipara;

class TestFrmInsordini : public FinestraOrdini<frmInsordini> {
protected:
    void SetUp() override {
        FinestraOrdini::SetUp();
        articoloOrdini(QStringLiteral("LIB1"), QStringLiteral("Grammatica"));
        articoloOrdini(QStringLiteral("LIB2"), QStringLiteral("Geografia"));
        articoloOrdini(QStringLiteral("LIB3"), QStringLiteral("Storia"), {}, QStringLiteral("FORN2"));
        // Ten copies loaded by a stock variation: the counters agree with the movements.
        deposito(QStringLiteral("LIB1"), QStringLiteral("DP"), 10, 5, 2);
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 10 WHERE CODICE = 'LIB1'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, TEST_ACQU) "
                                    "VALUES (-9999, 'VG', 1, 'LIB1', 'VG', 10, 'DP', 'N')"));
        apri(orders::insordini());
    }
    void codice(const char* c) {
        f->txtcodart->setFocus();
        f->txtcodart->setText(QString::fromLatin1(c));
        QTest::keyClick(f->txtcodart, Qt::Key_Return);
    }
    // F4 of the search phase: the filter shown, its fields set by `passi`, F5 pressed.
    void filtra(std::function<void(frmInsordinipara&)> passi) {
        dlg->onModal<frmInsordinipara>(QStringLiteral("frmInsordinipara"), [passi](frmInsordinipara& p) {
            passi(p);
            p.keyBar()->button(5)->click();
            if (p.isVisible())
                p.keyBar()->button(0)->click();
        });
        f->keyBar()->button(4)->click();
    }
    // A number of the archive as the window shows it.
    QString valore(const char* sql) { return posting::testoNumero(vb::Currency::fromVariant(db().scalar(QString::fromLatin1(sql)))); }
};

TEST_F(TestFrmInsordini, ApreNellaFaseDiRicerca) {
    EXPECT_FALSE(f->FASEordine);
    EXPECT_EQ(f->keyBar()->button(1)->text(), QStringLiteral("F&1 Produttore"));
    for (int k : {5, 9, 11})
        EXPECT_FALSE(f->keyBar()->button(k)->isEnabled()) << k;
    EXPECT_EQ(f->COrpo->rowCount(), 0);
    EXPECT_FALSE(f->COrpo->isVisible());
    EXPECT_EQ(f->txtann1->text() + f->txtann2->text() + f->txtann3->text(), QStringLiteral("202320222021"));
    EXPECT_EQ(f->Txtann1acq->text(), QStringLiteral("0"));
    // Esc in the search phase closes the window.
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// The entry fields take the input colour while entered and the fields' colour when left; a
// figure box entered with no article in hand passes the focus to the code and ends as the others.
TEST_F(TestFrmInsordini, ColoriDeiCampiInFuoco) {
    ctx().COLOREinput = 0x80FFFF;
    ctx().COLOREvoci = 0xFFFFFF;
    const auto sfondo = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    const QColor input(0xFF, 0xFF, 0x80), voci(0xFF, 0xFF, 0xFF);
    ASSERT_EQ(QApplication::focusWidget(), f->txtcodart) << "the window opens on the code";
    f->Fornitori->setFocus();
    EXPECT_EQ(sfondo(f->txtcodart), voci);
    f->txtcodart->setFocus();
    EXPECT_EQ(sfondo(f->txtcodart), input);
    f->txtqua->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), f->txtcodart) << "no article: back to the code";
    EXPECT_EQ(sfondo(f->txtqua), voci);
    EXPECT_EQ(sfondo(f->txtcodart), input);
    codice("LIB1");
    ASSERT_TRUE(f->FASEordine);
    f->txtqua->setFocus();
    EXPECT_EQ(sfondo(f->txtqua), input);
    EXPECT_EQ(sfondo(f->txtcodart), voci);
    f->txtpre->setFocus();
    EXPECT_EQ(sfondo(f->txtpre), input);
    EXPECT_EQ(sfondo(f->txtqua), voci);
}

TEST_F(TestFrmInsordini, ArticoloPerCodiceEOrdineConF9) {
    partenza();
    codice("lib1");
    EXPECT_TRUE(f->FASEordine);
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_EQ(f->txtgia->text(), QStringLiteral("10"));
    EXPECT_EQ(f->Txtscor->text(), QStringLiteral("5"));
    EXPECT_TRUE(f->fornitoreScelto() == QStringLiteral("FORN1"));
    EXPECT_TRUE(f->txtqua->text().isEmpty());
    EXPECT_EQ(f->keyBar()->button(9)->text(), QStringLiteral("F&9 Inserisce ordine"));

    // F9 in the discount field does nothing; in the quantity field it writes the line.
    f->txtqua->setText(QStringLiteral("4"));
    f->txtpre->setText(QStringLiteral("7,5"));
    QTest::keyClick(f->TXTSCO1, Qt::Key_F9);
    EXPECT_TRUE(righeOrdine().isEmpty());
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/4 [CC-LIB1]")});
    EXPECT_FALSE(f->FASEordine);
    EXPECT_TRUE(f->txtcodart->text().isEmpty());
    EXPECT_EQ(f->keyBar()->button(1)->text(), QStringLiteral("F&1 Produttore"));

    // The same article again: the quantity box starts empty, so nothing is doubled.
    codice("LIB1");
    EXPECT_TRUE(f->txtqua->text().isEmpty());
    EXPECT_EQ(f->txtdao->text(), QStringLiteral("4"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stata inserita la quantità."), dialogs::vbOK);
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    f->txtqua->setText(QStringLiteral("2"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/6 [CC-LIB1]")});

    // Esc: back from the order phase to the search phase; a second Esc closes.
    codice("LIB2");
    QTest::keyClick(f->txtqua, Qt::Key_Escape);
    EXPECT_FALSE(f->FASEordine);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->txtdes->text().isEmpty());
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(archivioQuadra());
    dlg->expectAllAnswered();
}

TEST_F(TestFrmInsordini, FornitoreGenericoNonTrovatoOTenutoFisso) {
    codice("LIB1");
    f->txtqua->setText(QStringLiteral("1"));
    // A supplier not in the registry: nothing written.
    f->Fornitori->setEditText(QStringLiteral("Sconosciuto --(FX)"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Fornitore non trovato (FX)."), dialogs::vbOK);
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    // The generic supplier asks first; No writes nothing.
    f->Fornitori->setEditText(QStringLiteral("Fornitore Generico --(GEN)"));
    dlg->expectMsgBox(QStringLiteral("Inserimento ordine al fornitore generico"), dialogs::vbNo);
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_TRUE(righeOrdine().isEmpty());
    // The supplier kept: the next article is ordered from it too.
    f->Fornitori->setEditText(QStringLiteral("Fornitore FORN2 --(FORN2)"));
    f->chklostesso->setChecked(true);
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    codice("LIB2");
    EXPECT_EQ(f->fornitoreScelto(), QStringLiteral("FORN2"));
    f->txtqua->setText(QStringLiteral("3"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_EQ(righeOrdine(), (QStringList{QStringLiteral("LIB1 FORN2 DP 0/1 [CC-LIB1]"),
                                          QStringLiteral("LIB2 FORN2 DP 0/3 [CC-LIB2]")}));
    dlg->expectAllAnswered();
}

TEST_F(TestFrmInsordini, FiltroListaEOrdineDallaLista) {
    ordine(QStringLiteral("LIB2"), QStringLiteral("FORN1"), 1, 2);
    // Esc in the filter: no selection, the search phase stays.
    dlg->onModal<frmInsordinipara>(QStringLiteral("frmInsordinipara"), [](frmInsordinipara& p) {
        EXPECT_EQ(p.ORDINAMENTO->currentText(), QStringLiteral("P E R    D E S C R I Z I O N E"));
        EXPECT_FALSE(p.chkartbus->isEnabled());
        p.keyBar()->button(0)->click();
    });
    f->keyBar()->button(4)->click();
    EXPECT_FALSE(f->FILtrato);
    EXPECT_FALSE(f->Arsfiltro.has_value());

    // A description nobody has: "Nessuna selezione." and the filter stays open.
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    filtra([](frmInsordinipara& p) { p.txtdes->setText(QStringLiteral("ZZZ")); });
    EXPECT_FALSE(f->FILtrato);

    filtra([](frmInsordinipara& p) { p.txtdes->setText(QStringLiteral("G")); });
    EXPECT_TRUE(f->FILtrato);
    EXPECT_FALSE(f->Arsfiltro.has_value());
    ASSERT_EQ(f->COrpo->rowCount(), 2);
    EXPECT_TRUE(f->COrpo->isVisible());
    EXPECT_EQ(f->cella(1, 0) + ' ' + f->cella(2, 0), QStringLiteral("LIB2 LIB1"));  // Geografia, Grammatica
    EXPECT_EQ(f->COrpo->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->RIGAcorrente, 1);
    EXPECT_TRUE(f->FASEordine);
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("LIB2"));
    EXPECT_EQ(f->cella(1, 10) + '/' + f->cella(1, 11), QStringLiteral("1/2"));
    EXPECT_EQ(f->keyBar()->button(4)->text(), QStringLiteral("F&4 Rimuove filtro"));

    // F4 and F9 in the list: F4 does nothing, F9 with nothing typed writes nothing.
    QTest::keyClick(f->COrpo, Qt::Key_F4);
    QTest::keyClick(f->COrpo, Qt::Key_F9);
    EXPECT_TRUE(f->FILtrato);
    EXPECT_EQ(righeOrdine(QStringLiteral("LIB2")), QStringList{QStringLiteral("LIB2 FORN1 DP 1/2")});
    // A quantity typed, then F9 from the list: the line and the row's "Da ord." grow by it.
    f->txtqua->setText(QStringLiteral("3"));
    QTest::keyClick(f->COrpo, Qt::Key_F9);
    EXPECT_EQ(righeOrdine(QStringLiteral("LIB2")), QStringList{QStringLiteral("LIB2 FORN1 DP 1/5 [CC-LIB2]")});
    EXPECT_EQ(f->cella(1, 11), QStringLiteral("5"));
    EXPECT_FALSE(f->FASEordine);

    // Down loads the next row and leaves the focus in the list.
    f->COrpo->setFocus();
    QTest::keyClick(f->COrpo, Qt::Key_Down);
    EXPECT_EQ(f->RIGAcorrente, 2);
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_EQ(f->txtgia->text(), QStringLiteral("10"));

    // F4 "Rimuove filtro" from the key bar: the list is emptied and hidden.
    f->keyBar()->button(4)->click();
    EXPECT_EQ(f->COrpo->rowCount(), 0);
    EXPECT_FALSE(f->FILtrato);
    EXPECT_FALSE(f->COrpo->isVisible());
    dlg->expectAllAnswered();
}

TEST_F(TestFrmInsordini, ScortaEGiacenzaDallaFinestra) {
    codice("LIB1");
    // The minimum stock by dialog: 8 over the current 5, confirmed.
    dlg->expectInput(QStringLiteral("8"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della scorta minima ? "), dialogs::vbYes);
    f->keyBar()->button(1)->click();
    EXPECT_EQ(valore("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'"), QStringLiteral("8"));
    // A negative one is refused; Cancel changes nothing.
    dlg->expectInput(QStringLiteral("-3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Quantità digitata errata."), dialogs::vbOK);
    f->keyBar()->button(1)->click();
    dlg->expectInputCancel();
    f->keyBar()->button(1)->click();
    EXPECT_EQ(valore("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'"), QStringLiteral("8"));

    // The stock by dialog: the default is no change; -2 confirmed lowers it by 2 with a dated row.
    dlg->expectInput(QStringLiteral("0"));
    f->keyBar()->button(3)->click();
    dlg->expectInputCancel();
    f->keyBar()->button(3)->click();
    dlg->expectInput(QStringLiteral("-2"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della giacenza ? "), dialogs::vbYes);
    f->keyBar()->button(3)->click();
    EXPECT_EQ(valore("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"), QStringLiteral("8"));
    EXPECT_EQ(valore("SELECT GIACENZA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'"), QStringLiteral("8"));
    const QStringList vg = [this] {
        QStringList l;
        db::Recordset r = db().openRecordset(QStringLiteral("SELECT QUA, UTENTE, DATAOP FROM vlm_01c WHERE TQUA = 'VG' AND NUMRIG > 1"));
        for (; !r.EOF_(); r.MoveNext())
            l << r[QStringLiteral("QUA")].str() + ' ' + r[QStringLiteral("UTENTE")].str() + ' ' +
                     (r[QStringLiteral("DATAOP")].date().isValid() ? QStringLiteral("datata") : QStringLiteral("senza data"));
        return l;
    }();
    ASSERT_EQ(vg.size(), 1);
    EXPECT_TRUE(vg[0].startsWith(QStringLiteral("-2 "))) << vg[0].toStdString();
    EXPECT_TRUE(vg[0].endsWith(QStringLiteral("datata")));

    // The quick ways from the quantity: 12 becomes the minimum; 5 is added to the stock after Yes,
    // on the store row and the article's total together.
    codice("LIB1");
    f->txtqua->setText(QStringLiteral("12"));
    QTest::keyClick(f->txtqua, Qt::Key_F1);
    EXPECT_EQ(f->Txtscor->text(), QStringLiteral("12"));
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("0"));
    f->txtqua->setText(QStringLiteral("5"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della giacenza ? "), dialogs::vbYes);
    EXPECT_EQ(f->txtgia->text(), QStringLiteral("8"));
    QTest::keyClick(f->txtqua, Qt::Key_F3);
    EXPECT_EQ(f->txtgia->text(), QStringLiteral("13"));
    EXPECT_EQ(valore("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'"), QStringLiteral("12"));
    EXPECT_EQ(valore("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"), QStringLiteral("13"));
    EXPECT_EQ(valore("SELECT GIACENZA FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'"), QStringLiteral("13"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'VG' AND UTENTE <> '' AND DATAOP IS NOT NULL"),
              QStringLiteral("2"));
    dlg->expectAllAnswered();
}

TEST_F(TestFrmInsordini, CampiDelPannelloDaTastiera) {
    db().execute(QStringLiteral("UPDATE vlm_art SET BC = '9788800000017' WHERE CODICE = 'LIB1'"));
    articoloOrdini(QStringLiteral("MAGL"), QStringLiteral("Maglia"), QStringLiteral("A"));
    // Enter on an empty code loads nothing and says what the box wants; a code nobody has
    // empties the box without a message.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Digitare il codice dell'articolo"), dialogs::vbOK);
    codice("");
    EXPECT_FALSE(f->FASEordine);
    EXPECT_TRUE(f->txtcodart->hasFocus());
    codice("NESSUNO");
    EXPECT_FALSE(f->FASEordine);
    EXPECT_TRUE(f->txtcodart->text().isEmpty());
    // A barcode brings its article, and the box then holds the article's code.
    codice("9788800000017");
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_TRUE(f->txtqua->hasFocus());

    // Typing in the number boxes: a period is a comma, a key at the start replaces the value.
    struct Caso {
        QLineEdit* box;
        const char* prima;
        const char* digitato;
        const char* dopo;
    } casi[] = {{f->txtqua, "", "2.5", "2,5"},  {f->txtpre, "", "12.30", "12,30"}, {f->TXTSCO1, "", "5.5", "5,5"},
                {f->txtqua, "7", "3", "3"},    {f->TXTcodspec, "", "AB.1", "AB,1"}};
    for (const Caso& c : casi) {
        c.box->setFocus();
        c.box->setText(QString::fromLatin1(c.prima));
        c.box->setCursorPosition(0);
        QTest::keyClicks(c.box, QString::fromLatin1(c.digitato));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.dopo)) << c.digitato;
    }
    // With two-decimal quantities, the second decimal moves on to the price: the key typed next is
    // the price's, over the price shown.
    ctx().FORMATOquantita = QStringLiteral("0.00");
    f->txtpre->setText(QStringLiteral("10"));
    f->txtqua->setFocus();
    f->txtqua->clear();
    QTest::keyClicks(f->txtqua, QStringLiteral("1,2"));
    EXPECT_TRUE(f->txtqua->hasFocus());
    for (QChar ch : QStringLiteral("58"))
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    EXPECT_TRUE(f->txtpre->hasFocus());
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("1,25"));
    EXPECT_EQ(f->txtpre->text(), QStringLiteral("8"));
    // A quantity that is no number is refused when the box is left, and the focus comes back.
    f->txtqua->setFocus();
    f->txtqua->setText(QStringLiteral("1,2,3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    f->txtpre->setFocus();
    EXPECT_TRUE(f->txtqua->hasFocus());
    f->txtqua->setText(QStringLiteral("1"));

    // An article with sizes and colours: the first variant box is padded to five when left and
    // trimmed when entered again.
    codice("MAGL");
    EXPECT_EQ(f->VARIANTEarticolo, QStringLiteral("A"));
    EXPECT_TRUE(f->txtgen1->hasFocus());
    EXPECT_EQ(f->keyBar()->button(10)->text(), QStringLiteral("F1&0 Taglie/Colori"));
    f->txtgen1->setText(QStringLiteral("M"));
    f->txtbar->setFocus();
    EXPECT_EQ(f->txtgen1->text(), QStringLiteral("M    "));
    f->txtgen1->setFocus();
    EXPECT_EQ(f->txtgen1->text(), QStringLiteral("M"));
}

// The variant's boxes take F10 alone: the other keys of the bar in force are grey there with
// their captions, and the keys of the box beside are lit once the keyboard goes there, in both
// phases.
TEST_F(TestFrmInsordini, NelleVariantiSoloF10) {
    articoloOrdini(QStringLiteral("MAGL"), QStringLiteral("Maglia"), QStringLiteral("A"));
    auto accesi = [this] {
        QString v;
        for (int k = 1; k <= 11; ++k)
            if (f->keyBar()->button(k)->isEnabled())
                v += QString::number(k) + QLatin1Char(' ');
        return v.trimmed();
    };
    auto didascalie = [this] {
        QStringList v;
        for (int k = 1; k <= 11; ++k)
            v << f->keyBar()->button(k)->text();
        return v;
    };
    struct Caso {
        bool ordine;          // an article with variants in hand, else the search phase
        const char* nelleVarianti;
        const char* fuori;    // the keys lit with the keyboard in the box beside
    };
    const Caso casi[] = {{true, "10", "1 2 3 5 6 7 8 9"}, {false, "10", "1 2 3 4 6 7 8 10"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ordine ? "ordine" : "ricerca");
        QLineEdit* accanto = c.ordine ? f->txtqua : f->txtcodart;
        if (c.ordine) {
            codice("MAGL");
            ASSERT_TRUE(f->txtgen1->hasFocus());
        } else {
            QTest::keyClick(f->txtgen1, Qt::Key_Escape);
            ASSERT_FALSE(f->FASEordine);
            ASSERT_TRUE(f->txtcodart->hasFocus());
            f->txtgen1->setFocus();
            ASSERT_TRUE(f->txtgen1->hasFocus());
        }
        const QStringList prima = didascalie();
        EXPECT_EQ(accesi(), QString::fromLatin1(c.nelleVarianti));
        for (int k : {3, 4, 6, 9})
            QTest::keyClick(f->txtgen1, Qt::Key(Qt::Key_F1 + k - 1));
        EXPECT_TRUE(f->txtgen1->hasFocus());
        EXPECT_EQ(f->FASEordine, c.ordine);
        f->txtgen2->setFocus();
        if (f->txtgen2->hasFocus())
            EXPECT_EQ(accesi(), QString::fromLatin1(c.nelleVarianti));
        EXPECT_EQ(didascalie(), prima);
        accanto->setFocus();
        EXPECT_EQ(accesi(), QString::fromLatin1(c.fuori));
    }
}

// An article with no variant kind has no variant to choose: in its locked variant boxes F10 is
// grey as well, its caption kept, and does nothing from the keyboard or its button; once the
// box is left it is as it was, in both phases.
TEST_F(TestFrmInsordini, SenzaVariantiNeppureF10) {
    struct Caso {
        bool ordine; // LIB1 loaded by its code, else the window as it opens
        QLineEdit* accanto;
    };
    const Caso casi[] = {{false, f->txtcodart}, {true, f->txtqua}, {true, f->txtcodart}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.ordine ? "ordine, poi " : "ricerca, poi ") + c.accanto->objectName().toStdString());
        if (c.ordine)
            codice("LIB1");
        ASSERT_EQ(f->FASEordine, c.ordine);
        c.accanto->setFocus();
        QPushButton* f10 = f->keyBar()->button(10);
        const bool prima = f10->isEnabled();
        const QString didascalia = f10->text();
        f->txtgen1->setFocus();
        ASSERT_TRUE(f->txtgen1->hasFocus());
        EXPECT_FALSE(f10->isEnabled());
        EXPECT_EQ(f10->text(), didascalia);
        QTest::keyClick(f->txtgen1, Qt::Key_F10);
        f10->click();
        EXPECT_TRUE(f->txtgen1->hasFocus());
        EXPECT_EQ(f->FASEordine, c.ordine);
        c.accanto->setFocus();
        EXPECT_EQ(f10->isEnabled(), prima);
        EXPECT_EQ(f10->text(), didascalia);
        dlg->expectAllAnswered();
        if (c.ordine)
            QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    }
}

TEST_F(TestFrmInsordini, ListaOrdinataERicercaNellaLista) {
    filtra([](frmInsordinipara& p) { p.txtdes->setText(QStringLiteral("G")); });
    ASSERT_EQ(f->COrpo->rowCount(), 2);
    // The first click on a heading sorts descending, the next ascending, whatever the column.
    f->COrpo_ColumnClick(0);
    EXPECT_EQ(f->cella(1, 0) + ' ' + f->cella(2, 0), QStringLiteral("LIB2 LIB1"));
    f->COrpo_ColumnClick(2);
    EXPECT_EQ(f->cella(1, 0) + ' ' + f->cella(2, 0), QStringLiteral("LIB2 LIB1"));  // Geografia first
    f->COrpo_ColumnClick(2);
    EXPECT_EQ(f->cella(1, 0) + ' ' + f->cella(2, 0), QStringLiteral("LIB1 LIB2"));

    // F11 starts a search in the list: the panel cleared, the list on show, the code box ready.
    f->COrpo->setFocus();
    QTest::keyClick(f->COrpo, Qt::Key_F11);
    EXPECT_TRUE(f->RICErca);
    EXPECT_FALSE(f->FASEordine);
    EXPECT_TRUE(f->COrpo->isVisible());
    EXPECT_TRUE(f->txtcodart->hasFocus());
    EXPECT_EQ(f->keyBar()->button(11)->text(), QStringLiteral("&F11 Fine rierca nella lista"));
    // An article of the list by its code becomes the row in hand.
    codice("LIB2");
    EXPECT_EQ(f->RIGAcorrente, 2);
    // Esc ends the search on that row, in the order phase with the list in hand.
    QTest::keyClick(f->txtqua, Qt::Key_Escape);
    EXPECT_FALSE(f->RICErca);
    EXPECT_TRUE(f->FASEordine);
    EXPECT_EQ(f->COrpo->currentRow(), 1);
    // Esc in the order phase hides the list and keeps its rows; a second Esc closes.
    QTest::keyClick(f->COrpo, Qt::Key_Escape);
    EXPECT_FALSE(f->FASEordine);
    EXPECT_FALSE(f->COrpo->isVisible());
    EXPECT_EQ(f->COrpo->rowCount(), 2);
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// A code typed over the article shown, without Enter, is found before any key changes an
// article: F3 then shows the typed article and changes nothing; a code that is no article is
// named in Italian; a negative quantity lowers an order line, never below zero.
TEST_F(TestFrmInsordini, CodiceDigitatoSenzaInvioEQuantitaNegativa) {
    partenza();
    auto stato = [this](const char* c) {
        return valore((std::string("SELECT GIACENZA FROM vlm_art WHERE CODICE = '") + c + "'").c_str()) + ' ' +
               db().scalar(QStringLiteral("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?"), {QString::fromLatin1(c)}).toString();
    };
    codice("LIB1");
    ASSERT_TRUE(f->FASEordine);
    EXPECT_EQ(f->txtdes->text(), QStringLiteral("Grammatica"));
    f->txtcodart->setText(QStringLiteral("LIB2"));
    f->keyBar()->button(3)->click();
    EXPECT_EQ(f->txtcodart->text(), QStringLiteral("LIB2"));
    EXPECT_EQ(f->txtdes->text(), QStringLiteral("Geografia"));
    EXPECT_EQ(stato("LIB1"), QStringLiteral("10 Grammatica"));
    EXPECT_EQ(stato("LIB2"), QStringLiteral("0 Geografia"));
    // Now F3 acts on the article shown, and its description stays its own.
    dlg->expectInput(QStringLiteral("-2"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della giacenza ? "), dialogs::vbYes);
    f->keyBar()->button(3)->click();
    EXPECT_EQ(stato("LIB2"), QStringLiteral("-2 Geografia"));
    EXPECT_EQ(stato("LIB1"), QStringLiteral("10 Grammatica"));

    // A code that is no article: F1 and F3 say so and write nothing, the article shown stays.
    for (int k : {1, 3}) {
        f->txtcodart->setText(QStringLiteral("NOART"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non trovato (NOART)."), dialogs::vbOK);
        f->keyBar()->button(k)->click();
        EXPECT_EQ(f->txtcodart->text(), QStringLiteral("LIB2")) << k;
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = 'NOART'")).toInt(), 0);

    // F9 with a code typed over the article orders nothing until that article is seen.
    f->txtqua->setText(QStringLiteral("3"));
    f->txtcodart->setText(QStringLiteral("LIB1"));
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    EXPECT_TRUE(righeOrdine().isEmpty());
    EXPECT_EQ(f->txtdes->text(), QStringLiteral("Grammatica"));

    // A negative quantity lowers the line: only a line below zero is refused.
    auto f9 = [this](const char* q) {
        codice("LIB1");
        f->txtqua->setText(QString::fromLatin1(q));
        QTest::keyClick(f->txtqua, Qt::Key_F9);
    };
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    f9("-3");
    EXPECT_TRUE(righeOrdine().isEmpty());
    EXPECT_TRUE(f->txtqua->hasFocus());
    EXPECT_EQ(f->txtqua->text(), QStringLiteral("-3"));
    f9("5");
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/5 [CC-LIB1]")});
    f9("-2");
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/3 [CC-LIB1]")});
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    f9("-4");
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/3 [CC-LIB1]")});
    f9("-3");
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/0 [CC-LIB1]")});
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

} // namespace
} // namespace velmo::testing
