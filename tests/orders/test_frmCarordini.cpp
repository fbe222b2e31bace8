// The receipt dialog driven through its keys, as the purchase window opens it.
#include "carico_prova.h"

#include "orders/frmCarordini.h"
#include "orders/orders.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/vendita_aperta.h"
#include "purchases/acquisizione_ordini.h"
#include "support/verifica_prova.h"
#include "util/colori.h"
#include "util/commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace velmo::testing {
namespace {

using orders::frmCarordini;
using vb::Currency;

class TestFrmCarordini : public CaricoOrdini {
protected:
    void SetUp() override {
        CaricoOrdini::SetUp();
        orders::registerOrders(util::commands());
        ordine(QStringLiteral("ART1"), 5, 0, QStringLiteral("M    ROSSO"), 9);
        ordine(QStringLiteral("ART2"), 3, 0);
        ordine(QStringLiteral("ART3"), 2, 0);
        base = posting::verifica::riferimento(db());
    }
    posting::verifica::Riferimento base;
    // The archive check without the two figures the dialog leaves to others: the purchase's VAT
    // summary, which the purchase window rebuilds when the dialog has closed, and the quantities
    // still to order, which a reorder gives back by hand.
    ::testing::AssertionResult archivioQuadra() {
        std::vector<posting::verifica::Violazione> v;
        for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(db(), base))
            if (x.tabella != QLatin1String("vlm_ord") && x.tabella != QLatin1String("vlm_01i"))
                v.push_back(x);
        if (v.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "l'archivio non quadra:\n" << posting::verifica::elenco(v).toStdString();
    }
    // F3 pressed in a box that has no keys of its own shows the bookings as the bar's button does.
    void f3ComeLaBarra(frmCarordini& f, QWidget* c) {
        c->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c);
        ASSERT_EQ(f.keyBar()->button(3)->text(), QStringLiteral("F&3 Prenotazioni"));
        dlg->expectMsgBox(QStringLiteral("Nessun movimento."), dialogs::vbOK);
        QTest::keyClick(c, Qt::Key_F3);
        EXPECT_EQ(dlg->pending(), 0u) << c->objectName().toStdString();
    }
    void TearDown() override {
        forms::destroyInstances();
        CaricoOrdini::TearDown();
    }
    // Opens the dialog as the purchase window does and runs `passi` while it is shown.
    void apre(std::function<void(frmCarordini&)> passi) {
        db::Recordset ordini = purchases::ordiniAperti(db(), QStringLiteral("FORN1"));
        purchases::RichiestaCaricoOrdini r;
        r.A_opemag = 100;
        r.ACQclifor = QStringLiteral("FORN1");
        r.ACQrstesta = &acquisto->testata;
        r.ACQrscorpo = &acquisto->corpo;
        r.ACQrsiva = &acquisto->iva;
        r.ACQno_me = QStringLiteral("Fornitore uno (FORN1)");
        r.ACQrs = &ordini;
        r.A_scontofor = Currency::fromInt(10);
        r.ACQark = QStringLiteral("VLM_01T");
        r.documento = documento();
        dlg->onModal<frmCarordini>(QStringLiteral("frmCarordini"), std::move(passi));
        ASSERT_TRUE(purchases::mostraDialogoCaricoOrdini(r));
    }
    QStringList righeScritte() {
        QStringList l;
        db::Recordset r = db().openRecordset(
            QStringLiteral("SELECT NUMRIG, CODICE, TQUA, QUA, NUMPER FROM vlm_01c WHERE OPERAZIONE = 100 ORDER BY NUMRIG"));
        for (; !r.EOF_(); r.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r[QStringLiteral("NUMRIG")].str(), r[QStringLiteral("CODICE")].str(),
                          r[QStringLiteral("TQUA")].str(), posting::testoNumero(r[QStringLiteral("QUA")].cur()),
                          r[QStringLiteral("NUMPER")].str())
                     .trimmed();
        return l;
    }
};

TEST_F(TestFrmCarordini, CaricoRiordinoRicercaEChiusura) {
    apre([this](frmCarordini& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Acquisizione ordini del fornitore  Fornitore uno (FORN1)"));
        ASSERT_EQ(f.COrpo->rowCount(), 3);
        EXPECT_EQ(f.COrpo->item(0, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(f.RIGAcorrente, f.COrpo->item(0, 0));
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART1"));
        EXPECT_EQ(f.TXTQUA->text(), QStringLiteral("5"));
        EXPECT_EQ(f.txtpre->text(), QStringLiteral("9,00"));
        EXPECT_EQ(f.TXTSCO1->text(), QStringLiteral("10"));
        EXPECT_EQ(f.TXTGEN1->text() + f.TXTGEN2->text(), QStringLiteral("M    ROSSO"));
        EXPECT_EQ(f.txttotrig->text(), QStringLiteral("40,5"));
        EXPECT_FALSE(f.keyBar()->button(10)->isEnabled());
        EXPECT_EQ(f.keyBar()->button(9)->text(), QStringLiteral("F&9 Carico"));

        // F9: the line becomes a row, its sale prices go to the article, the next line comes up.
        f.txtlis2->setText(QStringLiteral("14,5"));
        f.keyBar()->button(9)->click();
        ASSERT_EQ(f.COrpo->rowCount(), 2);
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART2"));
        EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PREZZO2 FROM vlm_art WHERE CODICE = 'ART1'"))),
                  Currency::parse(QStringLiteral("14,5")));

        // F4 in the list: the line goes back to be ordered.
        dlg->expectMsgBox(QStringLiteral("Attenzione: Procedere con il riordino di 3 quantità ? "), dialogs::vbYes);
        QTest::keyClick(f.COrpo, Qt::Key_F4);
        ASSERT_EQ(f.COrpo->rowCount(), 1);
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART3"));

        // F11 then Esc: article entry and back to the same line.
        f.keyBar()->button(11)->click();
        EXPECT_TRUE(f.INPUTarticolo);
        EXPECT_FALSE(f.RIGAineditor);
        EXPECT_TRUE(f.TXTCODART->isEnabled());
        EXPECT_EQ(f.keyBar()->button(2)->text(), QStringLiteral("F&2 Descrizione"));
        EXPECT_FALSE(f.keyBar()->button(9)->isEnabled());
        QTest::keyClick(f.TXTCODART, Qt::Key_Escape);
        EXPECT_FALSE(f.INPUTarticolo);
        EXPECT_TRUE(f.RIGAineditor);
        EXPECT_FALSE(f.TXTCODART->isEnabled());
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART3"));

        // F11, a code typed and Enter: the line is found by its article.
        f.keyBar()->button(11)->click();
        f.TXTCODART->setText(QStringLiteral("art3"));
        QTest::keyClick(f.TXTCODART, Qt::Key_Return);
        EXPECT_TRUE(f.RIGAineditor);
        EXPECT_TRUE(f.RIGAdaricerca);
        EXPECT_FALSE(f.INPUTarticolo);
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART3"));

        // The last line, loaded short and the difference reordered: the dialog closes.
        f.TXTQUA->setText(QStringLiteral("1"));
        dlg->expectMsgBox(QStringLiteral("Differenza da riordinare 1"), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("Carico completato"), dialogs::vbOK);
        f.keyBar()->button(9)->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(righeScritte(), (QStringList{"1 ART1 AM 5 M    ROSSO", "2 ART3 AM 1"}));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("0/0"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("0/3"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART3")), QStringLiteral("0/1"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// Esc acts ahead of the quantity box's own keys: on the line the dialog opened on, it closes the
// dialog and nothing is written.
TEST_F(TestFrmCarordini, EscDallaQuantitaChiudeSenzaScrivere) {
    apre([](frmCarordini& f) {
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.TXTQUA);
        QTest::keyClick(f.TXTQUA, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        if (f.isVisible())
            f.keyBar()->button(0)->click();
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
}

TEST_F(TestFrmCarordini, PrezzoZeroArticoloNonInOrdineEdEscSenzaScrivere) {
    apre([this](frmCarordini& f) {
        // A price of 0 asks first; No keeps the line.
        f.txtpre->setText(QStringLiteral("0"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: Procedere con il carico di magazzino a pezzo 0 ? "), dialogs::vbNo);
        f.keyBar()->button(9)->click();
        EXPECT_EQ(f.COrpo->rowCount(), 3);

        // Sorting keeps the current line: F6 takes the line shown, not the one now first.
        f.COrpo_ColumnClick(0);
        EXPECT_EQ(f.COrpo->item(0, 0)->text(), QStringLiteral("ART3"));
        f.txtpre->setText(QStringLiteral("0"));
        f.keyBar()->button(6)->click();
        ASSERT_EQ(f.COrpo->rowCount(), 2);
        EXPECT_EQ(f.COrpo->item(0, 0)->text(), QStringLiteral("ART3"));

        // An article that no line orders.
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('ALTRO', 'Altro', '22')"));
        f.keyBar()->button(11)->click();
        f.TXTCODART->setText(QStringLiteral("ALTRO"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non in ordine."), dialogs::vbOK);
        QTest::keyClick(f.TXTCODART, Qt::Key_Return);
        EXPECT_TRUE(f.INPUTarticolo);
        EXPECT_FALSE(f.RIGAineditor);

        // Esc back to row mode, Esc again closes.
        QTest::keyClick(f.TXTCODART, Qt::Key_Escape);
        EXPECT_TRUE(f.RIGAineditor);
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(righeScritte(), QStringList{"1 ART1 OF 5 M    ROSSO"});
    EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("0/0"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("3/0"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

TEST_F(TestFrmCarordini, RigaESaldoScrittiInsiemeEPannelloDelFornitore) {
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR, UPREZZO, PREZZOLORDO, UQUA, UDATA) "
                                "VALUES ('FORN1', 'ART1', 'F', 8, 9, 4, '2024-02-01')"));
    // The order table refuses every change: the row written first must go back with it.
    db().execute(QStringLiteral("CREATE TRIGGER ferma BEFORE UPDATE ON vlm_ord BEGIN SELECT RAISE(ABORT, 'bloccata'); END"));
    const QString giacenza = db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).toString();
    apre([this, giacenza](frmCarordini& f) {
        // The panel's prices with the decimals of the prices.
        EXPECT_EQ(f.txtultpre->text(), QStringLiteral("8,00"));
        EXPECT_EQ(f.txtultpregen->text(), QStringLiteral("7,00"));
        EXPECT_EQ(f.txtpre->text(), QStringLiteral("9,00"));
        EXPECT_EQ(f.txtultqua->text().left(1), QStringLiteral("4"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: riga non caricata"), dialogs::vbOK);
        f.keyBar()->button(9)->click();
        EXPECT_EQ(f.COrpo->rowCount(), 3);
        EXPECT_TRUE(righeScritte().isEmpty());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).toString(), giacenza);
        EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("5/0"));

        db().execute(QStringLiteral("DROP TRIGGER ferma"));
        f.keyBar()->button(9)->click();
        ASSERT_EQ(f.COrpo->rowCount(), 2);
        EXPECT_EQ(righeScritte(), QStringList{"1 ART1 AM 5 M    ROSSO"});
        EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("0/0"));
        // The next article has no figures with the supplier: nothing of ART1 stays.
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART2"));
        for (QLineEdit* e : {f.txtultpre, f.txtultqua, f.txtdatcli, f.txttotven, f.txttotreso})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// The dialog enters the quantity of the first line as it opens on it: the box takes the input
// colour, the others keep the colour of the entries.
TEST_F(TestFrmCarordini, SiApreEntrandoNellaQuantita) {
    ctx().COLOREinput = 0x80FFFF;
    ctx().COLOREvoci = 0xFFFFFF;
    apre([](frmCarordini& f) {
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.TXTQUA);
        EXPECT_EQ(f.TXTQUA->palette().color(QPalette::Base), util::vbColor(ctx().COLOREinput));
        EXPECT_EQ(f.txtpre->palette().color(QPalette::Base), util::vbColor(ctx().COLOREvoci));
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
}

// With two-decimal quantities the line's quantity moves on to the price as its second decimal is
// typed: the key typed next is the price's, over the price shown.
TEST_F(TestFrmCarordini, LaQuantitaPassaAlPrezzoAlleSueDecimali) {
    ctx().FORMATOquantita = QStringLiteral("0.00");
    apre([](frmCarordini& f) {
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f.TXTQUA);
        for (QChar ch : QStringLiteral("1,2"))
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        EXPECT_EQ(QApplication::focusWidget(), f.TXTQUA);
        for (QChar ch : QStringLiteral("57"))
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        EXPECT_EQ(f.TXTQUA->text(), QStringLiteral("1,25"));
        EXPECT_EQ(QApplication::focusWidget(), f.txtpre);
        EXPECT_EQ(f.txtpre->text(), QStringLiteral("7"));
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
}

// A negative quantity is refused by F9 (after the two "No" it used to reach) and by F4 before
// anything is asked or written: no row, stock and order lines as they were.
TEST_F(TestFrmCarordini, QuantitaNegativaRifiutataPrimaDiScrivere) {
    const QString giacenza = db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).toString();
    apre([this, giacenza](frmCarordini& f) {
        struct Caso {
            Qt::Key tasto;
            const char* quantita;
        };
        for (const Caso& c : {Caso{Qt::Key_F9, "-1"}, Caso{Qt::Key_F4, "-2"}, Caso{Qt::Key_F6, "-1"}, Caso{Qt::Key_F5, "-3"}}) {
            {
                // The value as it reaches the key, without the box's own check on leaving it.
                const QSignalBlocker b(f.TXTQUA);
                f.TXTQUA->setText(QString::fromUtf8(c.quantita));
            }
            dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
            QTest::keyClick(f.TXTQUA, c.tasto);
            EXPECT_EQ(f.COrpo->rowCount(), 3) << c.tasto;
            EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART1"));
        }
        EXPECT_TRUE(righeScritte().isEmpty());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).toString(), giacenza);
        EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("5/0"));
        // The same line loaded with what arrived goes on as before.
        f.TXTQUA->setText(QStringLiteral("5"));
        f.keyBar()->button(9)->click();
        EXPECT_EQ(f.COrpo->rowCount(), 2);
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_EQ(righeScritte(), QStringList{"1 ART1 AM 5 M    ROSSO"});
    EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("0/0"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// A price of 0, typed as "0" or as its rule shows a price ("0,00"): the load still asks before a
// row at price 0 (F9 into the store, F5 on consignment), and no sale price is made from it.
TEST_F(TestFrmCarordini, PrezzoZeroDigitatoChiedePrimaDiCaricare) {
    apre([this](frmCarordini& f) {
        const QString listino = f.txtlis1->text();
        struct Caso {
            const char* prezzo;
            Qt::Key tasto;
            const char* domanda;
        } casi[] = {
            {"0", Qt::Key_F9, "Attenzione: Procedere con il carico di magazzino a pezzo 0 ? "},
            {"0,00", Qt::Key_F9, "Attenzione: Procedere con il carico di magazzino a pezzo 0 ? "},
            {"0", Qt::Key_F5, "Attenzione: Procedere con il carico in conto deposito a pezzo 0 ? "},
        };
        for (const Caso& c : casi) {
            f.txtpre->setFocus();
            f.txtpre->selectAll();
            QTest::keyClicks(f.txtpre, QString::fromUtf8(c.prezzo));
            dlg->expectMsgBox(QString::fromUtf8(c.domanda), dialogs::vbNo);
            QTest::keyClick(f.txtpre, c.tasto);
            EXPECT_EQ(f.COrpo->rowCount(), 3) << c.prezzo;
            EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART1"));
        }
        // A surcharge typed after it leaves the sale prices as they were.
        f.txtpre->setFocus();
        f.txtpre->selectAll();
        QTest::keyClicks(f.txtpre, QStringLiteral("0,00"));
        f.txtmag->setFocus();
        QTest::keyClicks(f.txtmag, QStringLiteral("10"));
        QTest::keyClick(f.txtmag, Qt::Key_Tab);
        EXPECT_EQ(f.txtlis1->text(), listino);
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
}

// A search from the list that finds nothing leaves no line in the editor and the code box open,
// outside article entry: there F7 alone (and Esc) acts, so the bar's other keys keep their
// captions and are grey, from the code box as from their buttons, until Esc gives the line back.
TEST_F(TestFrmCarordini, DopoUnaRicercaVuotaSoloF7AgisceEGliAltriTastiSonoSpenti) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('ALTRO', 'Altro', '22')"));
    apre([this](frmCarordini& f) {
        struct Tasto {
            int numero;
            const char* riga;
            const char* articolo;
        };
        const Tasto spenti[] = {{1, "F&1 Adozioni", "F&1 Produttore"}, {2, "F&2 Visualizza carico", "F&2 Descrizione"},
                                {3, "F&3 Prenotazioni", "F&3 Autore"},   {4, "F&4 Riordina", "F&4"},
                                {5, "F&5 Conto deposito", "F&5"},        {6, "F&6 Omaggio", "F&6 Codicecasa"},
                                {8, "F&8 ", "F&8 Argomento"},            {9, "F&9 Carico", "F&9"},
                                {10, "F1&0", "F1&0 Ricerca su traccia"}, {11, "&F11 Ricerca", "&F11"}};
        const auto senzaRiga = [&](bool articolo) {
            EXPECT_FALSE(f.RIGAineditor);
            EXPECT_FALSE(f.INPUTarticolo);
            for (const Tasto& t : spenti) {
                EXPECT_EQ(f.keyBar()->button(t.numero)->text(), QString::fromUtf8(articolo ? t.articolo : t.riga));
                EXPECT_FALSE(f.keyBar()->button(t.numero)->isEnabled()) << t.numero;
            }
            EXPECT_TRUE(f.keyBar()->button(7)->isEnabled());
            EXPECT_TRUE(f.keyBar()->button(0)->isEnabled());
        };
        QCoreApplication::processEvents();
        f.COrpo->setFocus();
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
        QTest::keyClick(f.COrpo, Qt::Key_F2);
        ASSERT_TRUE(f.TXTCODART->isEnabled());
        f.TXTCODART->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.TXTCODART);
        senzaRiga(false);
        // F11 there was lit and did nothing.
        QTest::keyClick(f.TXTCODART, Qt::Key_F11);
        EXPECT_FALSE(f.INPUTarticolo);
        EXPECT_EQ(QApplication::focusWidget(), f.TXTCODART);

        // A code typed that no line orders brings the entry bar, still without an entry.
        f.TXTCODART->setText(QStringLiteral("ALTRO"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non in ordine."), dialogs::vbOK);
        QTest::keyClick(f.TXTCODART, Qt::Key_Return);
        senzaRiga(true);
        QTest::keyClick(f.TXTCODART, Qt::Key_F6);
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ALTRO"));
        EXPECT_EQ(dlg->pending(), 0u);

        // Esc: the line again, its keys lit.
        QTest::keyClick(f.TXTCODART, Qt::Key_Escape);
        ASSERT_TRUE(f.RIGAineditor);
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART1"));
        for (int k : {1, 2, 3, 4, 5, 6, 7, 9, 11})
            EXPECT_TRUE(f.keyBar()->button(k)->isEnabled()) << k;
        for (int k : {8, 10})
            EXPECT_FALSE(f.keyBar()->button(k)->isEnabled()) << k;
        EXPECT_EQ(f.keyBar()->button(11)->text(), QStringLiteral("&F11 Ricerca"));
        // F11 from the list then enters article entry as it says.
        QTest::keyClick(f.COrpo, Qt::Key_F11);
        EXPECT_TRUE(f.INPUTarticolo);
        EXPECT_EQ(QApplication::focusWidget(), f.TXTCODART);
        QTest::keyClick(f.TXTCODART, Qt::Key_Escape);
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// A line clicked in the list while an article was being typed: the line's bar, whose grey keys
// do nothing from the line's boxes either (F8 searched by subject there).
TEST_F(TestFrmCarordini, UnTastoSpentoNonAgisceDalleCaselleDellaRiga) {
    apre([this](frmCarordini& f) {
        QCoreApplication::processEvents();
        f.keyBar()->button(11)->click();
        ASSERT_TRUE(f.INPUTarticolo);
        const QRect r = f.COrpo->visualRect(f.COrpo->model()->index(0, 0));
        QTest::mouseClick(f.COrpo->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        ASSERT_TRUE(f.RIGAineditor);
        f.TXTQUA->setFocus();
        ASSERT_FALSE(f.keyBar()->button(8)->isEnabled());
        QTest::keyClick(f.TXTQUA, Qt::Key_F8);
        EXPECT_EQ(dlg->pending(), 0u);
        EXPECT_EQ(QApplication::focusWidget(), f.TXTQUA);
        QTest::keyClick(f.TXTQUA, Qt::Key_Escape);
        if (f.isVisible())
            QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
}

// The check boxes' function keys are the bar's: on a line F3 shows the bookings and F9 loads it;
// in article entry F6 searches by house code.
TEST_F(TestFrmCarordini, ITastiDelleCaselleDiSpuntaSonoQuelliDellaBarra) {
    apre([this](frmCarordini& f) {
        QCoreApplication::processEvents();
        for (QCheckBox* c : {f.chkscorpora, f.chkdefiscalizza})
            ASSERT_NO_FATAL_FAILURE(f3ComeLaBarra(f, c));
        f.chkscorpora->setFocus();
        QTest::keyClick(f.chkscorpora, Qt::Key_F9);
        ASSERT_EQ(f.COrpo->rowCount(), 2);
        EXPECT_EQ(f.TXTCODART->text(), QStringLiteral("ART2"));

        f.keyBar()->button(11)->click();
        ASSERT_TRUE(f.INPUTarticolo);
        QTest::keyClicks(f.TXTCODART, QStringLiteral("ZZZ"));
        f.chkscorpora->setFocus();
        ASSERT_EQ(f.keyBar()->button(6)->text(), QStringLiteral("F&6 Codicecasa"));
        ASSERT_TRUE(f.keyBar()->button(6)->isEnabled());
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
        QTest::keyClick(f.chkscorpora, Qt::Key_F6);
        EXPECT_EQ(dlg->pending(), 0u);
        EXPECT_EQ(QApplication::focusWidget(), f.TXTCODART);
        QTest::keyClick(f.TXTCODART, Qt::Key_Escape);
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(righeScritte(), QStringList{"1 ART1 AM 5 M    ROSSO"});
    EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("0/0"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// F10 on a line writes back the code changed in the editor: lit with its offer, grey again once
// another code box entered takes the offer back ("F1&0") and once it has written.
TEST_F(TestFrmCarordini, F10AccesoSoloConUnCodiceDaRiscrivere) {
    apre([this](frmCarordini& f) {
        QCoreApplication::processEvents();
        QPushButton* f10 = f.keyBar()->button(10);
        EXPECT_FALSE(f10->isEnabled());
        f.txtbar->setFocus();
        QTest::keyClicks(f.txtbar, QStringLiteral("123"));
        EXPECT_EQ(f10->text(), QStringLiteral("F1&0 Aggiorna barcode"));
        EXPECT_TRUE(f10->isEnabled());
        f.Txtcodcas->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.Txtcodcas);
        EXPECT_EQ(f10->text(), QStringLiteral("F1&0"));
        EXPECT_FALSE(f10->isEnabled());
        QTest::keyClick(f.Txtcodcas, Qt::Key_F10);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT BC FROM vlm_art WHERE CODICE = 'ART1'")).toString(), QString());

        f.Txtcodcas->selectAll();
        QTest::keyClicks(f.Txtcodcas, QStringLiteral("CASA-9"));
        ASSERT_TRUE(f10->isEnabled());
        f10->click();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODICECASA FROM vlm_art WHERE CODICE = 'ART1'")).toString(),
                  QStringLiteral("CASA-9"));
        EXPECT_FALSE(f10->isEnabled());
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// F10 typed searches only while an article is typed: with a line in the editor an offer to write
// a code back stays on show where the key would only give the focus back (the list, the editor's
// boxes it leaves the focus in), grey there and writing nothing; where the key is the bar's it is
// lit and writes.
TEST_F(TestFrmCarordini, F10DiUnCodiceDaRiscrivereSpentoDoveRendeSoloIlFuoco) {
    apre([this](frmCarordini& f) {
        QCoreApplication::processEvents();
        QPushButton* f10 = f.keyBar()->button(10);
        f.txtcodint->setFocus();
        QTest::keyClicks(f.txtcodint, QStringLiteral("ALT-7"));
        ASSERT_EQ(f10->text(), QStringLiteral("F1&0 Aggiorna altro codice"));
        ASSERT_TRUE(f10->isEnabled());
        const auto altroCodice = [this] {
            return db().scalar(QStringLiteral("SELECT ALTROCODICE FROM vlm_art WHERE CODICE = 'ART1'")).toString();
        };
        const struct {
            QWidget* dove;
            bool acceso;
        } casi[] = {{f.COrpo, false},       {f.txtdes, false}, {f.txtpre, false}, {f.TXTSCO2, false},
                    {f.TXTDATArichi, false}, {f.chkscorpora, true}};
        for (const auto& c : casi) {
            SCOPED_TRACE(c.dove->objectName().toStdString());
            c.dove->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), c.dove);
            EXPECT_EQ(f10->text(), QStringLiteral("F1&0 Aggiorna altro codice"));
            EXPECT_EQ(f10->isEnabled(), c.acceso);
            if (!c.acceso) {
                QTest::keyClick(c.dove, Qt::Key_F10);
                EXPECT_EQ(QApplication::focusWidget(), c.dove);
                EXPECT_EQ(altroCodice(), QString());
            }
        }
        QTest::keyClick(f.chkscorpora, Qt::Key_F10);
        EXPECT_EQ(altroCodice(), QStringLiteral("ALT-7"));
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// The boxes that only show a figure have no keys of their own: their function keys are the bar's,
// F3 the bookings as its button, F10 the barcode typed before written back.
TEST_F(TestFrmCarordini, ITastiDelleCaselleCheSoloMostranoSonoQuelliDellaBarra) {
    apre([this](frmCarordini& f) {
        QCoreApplication::processEvents();
        for (QLineEdit* c : {f.txtultfor, f.txtultpre, f.TXTultPREACQ, f.txttotrig}) {
            ASSERT_TRUE(c->isReadOnly()) << c->objectName().toStdString();
            ASSERT_NO_FATAL_FAILURE(f3ComeLaBarra(f, c));
        }
        QPushButton* f10 = f.keyBar()->button(10);
        f.txtbar->setFocus();
        QTest::keyClicks(f.txtbar, QStringLiteral("123"));
        f.txtultfor->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.txtultfor);
        ASSERT_TRUE(f10->isEnabled());
        QTest::keyClick(f.txtultfor, Qt::Key_F10);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT BC FROM vlm_art WHERE CODICE = 'ART1'")).toString(), QStringLiteral("123"));
        EXPECT_FALSE(f10->isEnabled());
        QTest::keyClick(f.COrpo, Qt::Key_Escape);
    });
    EXPECT_TRUE(righeScritte().isEmpty());
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

} // namespace
} // namespace velmo::testing
