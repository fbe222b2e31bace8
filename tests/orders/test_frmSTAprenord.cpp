// The orders-and-bookings window driven through its keys: the filter page, the list it builds,
// the order proposals, an order quantity changed by hand and the way back.
#include "ordini_prova.h"
#include "printing/controllo_stampa.h"

#include "orders/frmSTAprenord.h"
#include "orders/orders.h"
#include "orders/stampa_preord.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "posting/vendita_aperta.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace velmo::testing {
namespace {

using orders::frmSTAprenord;

class TestFrmSTAprenord : public FinestraOrdini<frmSTAprenord> {
protected:
    void SetUp() override {
        FinestraOrdini::SetUp();
        ctx().FORMATOquantita = QStringLiteral("0.00");
        db().execute(QStringLiteral("DELETE FROM vlm_art"));
        db().execute(QStringLiteral("DELETE FROM vlm_01s"));
        articoloOrdini(QStringLiteral("LIB1"), QStringLiteral("Grammatica"));
        articoloOrdini(QStringLiteral("LIB2"), QStringLiteral("Geografia"));
        articoloOrdini(QStringLiteral("LIB3"), QStringLiteral("Storia"));
        // LIB1: 2 in stock, 6 booked (2 in the envelope); LIB2: 5 booked; LIB3 none.
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 2 WHERE CODICE = 'LIB1'"));
        deposito(QStringLiteral("LIB1"), QStringLiteral("DP"), 2, 0, 6);
        deposito(QStringLiteral("LIB2"), QStringLiteral("DP"), 0, 0, 5);
        prenotazione(QStringLiteral("LIB1"), 4);
        prenotazione(QStringLiteral("LIB1"), 2, QDate(2024, 3, 2), QStringLiteral("*"));
        prenotazione(QStringLiteral("LIB2"), 5);
        ordine(QStringLiteral("LIB2"), QStringLiteral("FORN1"), 1, 0);
        partenza();
        apri(orders::staprenord());
    }
    QStringList colonna(int c) {
        QStringList l;
        for (int r = 0; r < f->modello->rowCount(); ++r)
            l << f->cella(r, c);
        return l;
    }
    QString valoreArchivio(const char* sql) {
        return posting::testoNumero(vb::Currency::fromVariant(db().scalar(QString::fromLatin1(sql))));
    }
};

TEST_F(TestFrmSTAprenord, FiltroListaOrdiniGeneratiEQuantitaCambiate) {
    EXPECT_FALSE(f->paginaLista);
    EXPECT_FALSE(f->COrpo->isVisible());
    EXPECT_EQ(f->ORDINAMENTO->currentText(), QStringLiteral("P E R    D E S C R I Z I O N E"));
    EXPECT_FALSE(f->keyBar()->button(1)->isEnabled());
    EXPECT_EQ(f->keyBar()->button(5)->text(), QStringLiteral("F&5 Elabora"));
    EXPECT_TRUE(f->TXTCODICE->hasFocus());
    // "Tutti" adds nothing and is emptied by the build.
    f->Fornitore->setEditText(QStringLiteral("Tutti"));

    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista);
    EXPECT_TRUE(f->COrpo->isVisible());
    EXPECT_FALSE(f->parametri->isVisible());
    EXPECT_TRUE(f->Fornitore->currentText().isEmpty());
    EXPECT_EQ(f->keyBar()->button(1)->text(), QStringLiteral("F&1 Genera ordine"));
    EXPECT_EQ(f->keyBar()->button(2)->text(), QStringLiteral("   F&2 Varia ordine           DA TRASMETTERE"));
    // The booked counters rebuilt from the booking rows on the first fill.
    EXPECT_EQ(colonna(0), (QStringList{"lib2", "lib1"}));
    EXPECT_EQ(colonna(5), (QStringList{"5,00", "6,00"}));
    EXPECT_EQ(colonna(6), (QStringList{"0,00", "2,00"}));
    EXPECT_EQ(colonna(4), (QStringList{"1,00", "0,00"}));

    // The first click on a heading sorts descending, the next ascending.
    f->COrpo_ColumnClick(0);
    EXPECT_EQ(colonna(0), (QStringList{"lib2", "lib1"}));
    f->COrpo_ColumnClick(0);
    EXPECT_EQ(colonna(0), (QStringList{"lib1", "lib2"}));

    // F2 on LIB1: 0 and a negative quantity are refused and say why; 7 confirmed is written.
    f->COrpo->setCurrentIndex(f->modello->index(0, 0));
    dlg->expectInput(QStringLiteral("0"));
    dlg->expectMsgBox(QStringLiteral("la quantità 0 non modifica l'ordine"), dialogs::vbOK);
    f->keyBar()->button(2)->click();
    dlg->expectInput(QStringLiteral("-3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Quantità digitata errata."), dialogs::vbOK);
    f->keyBar()->button(2)->click();
    EXPECT_TRUE(righeOrdine(QStringLiteral("LIB1")).isEmpty());
    dlg->expectInput(QStringLiteral("7"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della quantità ? "), dialogs::vbYes);
    f->keyBar()->button(2)->click();
    EXPECT_EQ(righeOrdine(QStringLiteral("LIB1")), QStringList{QStringLiteral("LIB1 FORN1 DP 0/7")});
    EXPECT_EQ(f->cella(0, 3), QStringLiteral("7,00"));
    // Cancel keeps the quantity shown and still asks; No writes nothing.
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della quantità ? "), dialogs::vbNo);
    f->keyBar()->button(2)->click();
    EXPECT_EQ(righeOrdine(QStringLiteral("LIB1")), QStringList{QStringLiteral("LIB1 FORN1 DP 0/7")});
    // F6 changes only what is ordered.
    dlg->expectInput(QStringLiteral("3"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della quantità ? "), dialogs::vbYes);
    f->keyBar()->button(6)->click();
    EXPECT_EQ(righeOrdine(QStringLiteral("LIB1")), QStringList{QStringLiteral("LIB1 FORN1 DP 3/7")});
    EXPECT_EQ(f->cella(0, 3) + '/' + f->cella(0, 4), QStringLiteral("7,00/3,00"));

    // F1: the order proposals from the bookings, not counting what is ordered.
    dlg->expectMsgBox(QStringLiteral("Confermi la generazione automatica dell'ordine ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Azzerare la giacenza negativa degli articoli ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("considerare le eventuali quantità già ordinate ?"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Procedere con l'elaborazione ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Generazione ordine conclusa."), dialogs::vbOK);
    f->keyBar()->button(1)->click();
    EXPECT_EQ(righeOrdine(), (QStringList{"LIB2 FORN1 DP 1/5", "LIB1 FORN1 DP 3/4"}));
    // The list built again shows them.
    EXPECT_EQ(colonna(0), (QStringList{"lib2", "lib1"}));
    EXPECT_EQ(colonna(3), (QStringList{"5,00", "4,00"}));

    // Esc: back to the filter page, the filter as it was; a second Esc closes.
    QTest::keyClick(f->COrpo, Qt::Key_Escape);
    EXPECT_FALSE(f->paginaLista);
    EXPECT_TRUE(f->parametri->isVisible());
    EXPECT_FALSE(f->COrpo->isVisible());
    QTest::keyClick(f->TXTCODICE, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioQuadra());
}

// Each page its keys: the code box's searches on the filters, the order keys and the print keys
// on the list, and the filters' keys again after Esc.
TEST_F(TestFrmSTAprenord, TastiAccesiPerPagina) {
    auto accesi = [this] {
        QString l;
        for (int k = 1; k <= 11; ++k)
            l += f->keyBar()->button(k)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return l;
    };
    const QString filtri = QStringLiteral("01111101101");
    EXPECT_EQ(accesi(), filtri);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista);
    const int righe = f->modello->rowCount();
    ASSERT_GT(righe, 0);
    EXPECT_EQ(accesi(), QStringLiteral("11101101100"));
    EXPECT_TRUE(f->keyBar()->button(0)->isEnabled());
    EXPECT_EQ(f->keyBar()->button(3)->text(), QStringLiteral("F&3 Seleziona stampante"));
    EXPECT_EQ(f->keyBar()->button(5)->text(), QStringLiteral("F&5 Vede prenotazioni"));
    EXPECT_EQ(f->keyBar()->button(6)->text(), QStringLiteral("F&6 Varia ordine TRASMESSO"));
    EXPECT_EQ(f->keyBar()->button(8)->text(), QStringLiteral("F&8 Anteprima di stampa"));
    EXPECT_EQ(f->keyBar()->button(9)->text(), QStringLiteral("F&9 Stampa"));
    f->keyBar()->button(0)->click();
    EXPECT_FALSE(f->paginaLista);
    EXPECT_EQ(accesi(), filtri);
    EXPECT_EQ(f->keyBar()->button(5)->text(), QStringLiteral("F&5 Elabora"));
    EXPECT_EQ(f->keyBar()->button(3)->text(), QStringLiteral("F&3 Autore"));
    EXPECT_TRUE(f->TXTCODICE->hasFocus());
    EXPECT_TRUE(f->isVisible());
    // Back on the filters the list, hidden, holds no rows; F5 lists them again.
    EXPECT_FALSE(f->COrpo->isVisible());
    EXPECT_EQ(f->modello->rowCount(), 0);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista);
    EXPECT_EQ(f->modello->rowCount(), righe);
    EXPECT_TRUE(f->COrpo->isVisible());
    dlg->expectAllAnswered();
}

// A click on a heading orders the rows by that column's texts as an item list does: equal texts
// keep their order, and a row's check mark and the current row go with the row.
TEST_F(TestFrmSTAprenord, OrdinePerColonnaConUgualiSpuntaERigaCorrente) {
    f->chkPRENOTAZIONI->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_EQ(colonna(0), (QStringList{"lib2", "lib1", "lib3"}));
    ASSERT_EQ(colonna(4), (QStringList{"1,00", "0,00", "0,00"}));
    f->spunta(2, true);
    f->COrpo_ColumnClick(4);
    EXPECT_EQ(colonna(0), (QStringList{"lib2", "lib1", "lib3"}));
    f->COrpo_ColumnClick(4);
    EXPECT_EQ(colonna(0), (QStringList{"lib1", "lib3", "lib2"}));
    EXPECT_EQ(f->COrpo->currentIndex().row(), 1);
    EXPECT_EQ(f->riga(1)->codice, QStringLiteral("LIB3"));
    QStringList spunte;
    for (int r = 0; r < f->modello->rowCount(); ++r)
        spunte << f->modello->index(r, 0).data(Qt::CheckStateRole).toString();
    EXPECT_EQ(spunte, (QStringList{"0", "2", "0"}));
    // Case counts, as in the item list: "Z" sorts before "a".
    f->modello->cambiaTesto(0, 1, QStringLiteral("alfa"));
    f->modello->cambiaTesto(1, 1, QStringLiteral("Zeta"));
    f->modello->cambiaTesto(2, 1, QStringLiteral("beta"));
    f->COrpo_ColumnClick(1);
    EXPECT_EQ(colonna(1), (QStringList{"beta", "alfa", "Zeta"}));
}

TEST_F(TestFrmSTAprenord, CodiceNessunaSelezioneEDataDellePrenotazioni) {
    // An article code that is none.
    f->TXTCODICE->setText(QStringLiteral("NESSUNO"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice articolo inesistente."), dialogs::vbOK);
    QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    EXPECT_EQ(f->TXTCODICE->text(), QStringLiteral("NESSUNO"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    QTest::keyClick(f->TXTCODICE, Qt::Key_F5);
    EXPECT_FALSE(f->paginaLista);
    // A code that is one: its description; F5 from the code lists that article.
    f->TXTCODICE->setText(QStringLiteral("lib1"));
    QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    EXPECT_EQ(f->TXTCODICE->text(), QStringLiteral("LIB1"));
    EXPECT_EQ(f->TXTDESART->text(), QStringLiteral("Grammatica"));
    // With a booking date only what was booked since counts, and that is said.
    ctx().DATAlavoro = QDate(2024, 3, 31);
    f->TXTDAPRE->setText(QStringLiteral("02/03/2024"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il valore indicato nella colonna prenotazioni esclude le\r\n"
                                     "operazioni effettuate con data antecedente il periodo richiesto."),
                      dialogs::vbOK);
    QTest::keyClick(f->TXTCODICE, Qt::Key_F5);
    ASSERT_TRUE(f->paginaLista);
    EXPECT_EQ(f->modello->rowCount(), 1);
    EXPECT_EQ(f->cella(0, 5), QStringLiteral("2,00"));
    // The keyboard's F-keys do nothing on the list; the buttons do.
    QTest::keyClick(f->COrpo, Qt::Key_F1);
    dlg->expectAllAnswered();
}

// The list printed as it stands: 51 rows on the first page, the rest on the next, the figures
// with two decimals under the company heading.
TEST_F(TestFrmSTAprenord, StampaDellaListaPaginaPerPagina) {
    for (int i = 0; i < 50; ++i) {
        const QString c = QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'));
        articoloOrdini(c, QStringLiteral("Articolo con una descrizione molto lunga %1 che va oltre ogni colonna della pagina").arg(i));
        deposito(c, QStringLiteral("DP"), 0, 0, 1);
        prenotazione(c, 1);
    }
    f->keyBar()->button(5)->click();
    ASSERT_EQ(f->modello->rowCount(), 52);
    auto stampa = [this](int righe) {
        while (f->modello->rowCount() > righe)
            f->modello->removeRow(f->modello->rowCount() - 1);
        print::PrintRun run;
        run.A_stavid = QStringLiteral("V");
        print::RunScope scope(run);
        print::PrintCall c;
        c.A_stavid = QStringLiteral("V");
        c.RIGHEintestazione = QStringList(22, QString());
        c.RIGHEintestazione[1] = QStringLiteral("Libreria Rossi");
        c.RIGHEintestazione[2] = QStringLiteral("Via Roma 1");
        c.RIGHEintestazione[3] = QStringLiteral("40100 Bologna");
        c.RIGHEintestazione[4] = QStringLiteral("IT01234567890");
        c.RIGHEintestazione[5] = QStringLiteral("RSSMRA80A01A944X");
        c.RIGHEintestazione[9] = QStringLiteral("Tel. 051 123456");
        orders::STAMPApreord(c);
        print::CHIUDEpagine(run);
        std::vector<print::Page> pagine;
        for (const auto& p : run.PAGINEanteprima)
            if (p)
                pagine.push_back(*p);
        return pagine;
    };
    auto testi = [](const print::Page& p) {
        QStringList l;
        for (const print::Item& i : p.items)
            if (i.kind == print::ItemKind::Text)
                l << QStringLiteral("%1,%2:%3").arg(i.y).arg(i.x).arg(i.text);
        return l;
    };
    std::vector<print::Page> p = stampa(52);
    // Long descriptions and a full company heading: no text over another, a frame or the edge.
    EXPECT_EQ(printing::controllo::difetti(QStringLiteral("STAPREORD"), p), QStringList());
    ASSERT_EQ(p.size(), 2u);
    QStringList t1 = testi(p[0]), t2 = testi(p[1]);
    EXPECT_TRUE(t1.contains(QStringLiteral("200,6000:Stampa ordini e prenotazioni    -Pagina 1")));
    EXPECT_TRUE(t2.contains(QStringLiteral("200,6000:Stampa ordini e prenotazioni    -Pagina 2")));
    EXPECT_TRUE(t1.contains(QStringLiteral("850,100:Partita Iva IT01234567890")));
    EXPECT_TRUE(t1.contains(QStringLiteral("1100,100:Codice Fiscale RSSMRA80A01A944X")));
    EXPECT_TRUE(t1.contains(QStringLiteral("1350,100:Tel. 051 123456")));
    EXPECT_TRUE(t1.contains(QStringLiteral("1800,6900:Daordin.")));
    EXPECT_TRUE(t1.contains(QStringLiteral("1800,8900:Prenotaz.")));
    // The first row: the house code, the description cut to 30, the figures right-aligned in 12.
    EXPECT_TRUE(t1.contains(QStringLiteral("2100,1800:Articolo con una descrizione m"))) << t1.join('\n').toStdString();
    EXPECT_TRUE(t1.contains(QStringLiteral("2100,8200:        1,00")));
    EXPECT_TRUE(t1.contains(QStringLiteral("12100,100:CC-LIB2")));  // row 51 still on page 1
    EXPECT_TRUE(t2.contains(QStringLiteral("2100,100:CC-LIB1")));   // row 52 on page 2
    // 51 rows fill the first page and the print ends there: no page of its head alone.
    p = stampa(51);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(testi(p[0]).contains(QStringLiteral("12100,100:CC-LIB2")));
    EXPECT_EQ(printing::controllo::difetti(QStringLiteral("STAPREORD 51"), p), QStringList());
    // An empty list: one page, its head alone.
    p = stampa(0);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(testi(p[0]).contains(QStringLiteral("1800,100:Codice")));
}

// The generation honours "Azzerare la giacenza negativa": Yes brings a negative stock to 0 by a
// stock variation, No leaves it; an article with no supplier gets no order line and is named.
TEST_F(TestFrmSTAprenord, GiacenzaNegativaAzzerataSeRichiestoEArticoloSenzaFornitore) {
    for (const bool azzera : {false, true}) {
        db().execute(QStringLiteral("DELETE FROM vlm_art WHERE CODICE IN ('NEG', 'NOFOR')"));
        db().execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE IN ('NEG', 'NOFOR')"));
        db().execute(QStringLiteral("DELETE FROM vlm_01c WHERE CODICE IN ('NEG', 'NOFOR')"));
        db().execute(QStringLiteral("DELETE FROM vlm_ord"));
        articoloOrdini(QStringLiteral("NEG"), QStringLiteral("Negativo"));
        articoloOrdini(QStringLiteral("NOFOR"), QStringLiteral("Senza fornitore"), {}, QString());
        // Three sold more than there were: the stock row and the article agree with the movement.
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = -3 WHERE CODICE = 'NEG'"));
        deposito(QStringLiteral("NEG"), QStringLiteral("DP"), -3, 0, 2);
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, TEST_ACQU) "
                                    "VALUES (-9999, 'VG', 1, 'NEG', 'VG', -3, 'DP', 'N')"));
        prenotazione(QStringLiteral("NEG"), 2);
        deposito(QStringLiteral("NOFOR"), QStringLiteral("DP"), 0, 0, 1);
        prenotazione(QStringLiteral("NOFOR"), 1);
        partenza();
        if (f->paginaLista)
            QTest::keyClick(f->COrpo, Qt::Key_Escape);
        f->keyBar()->button(5)->click();
        ASSERT_TRUE(f->paginaLista);
        dlg->expectMsgBox(QStringLiteral("Confermi la generazione automatica dell'ordine ? "), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("Azzerare la giacenza negativa degli articoli ?"),
                          azzera ? dialogs::vbYes : dialogs::vbNo);
        dlg->expectMsgBox(QStringLiteral("considerare le eventuali quantità già ordinate ?"), dialogs::vbNo);
        dlg->expectMsgBox(QStringLiteral("Procedere con l'elaborazione ? "), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("Attenzione: articoli senza fornitore in anagrafica, nessun ordine generato:\r\nNOFOR"),
                          dialogs::vbOK);
        dlg->expectMsgBox(QStringLiteral("Generazione ordine conclusa."), dialogs::vbOK);
        f->keyBar()->button(1)->click();
        // A negative stock counts as 0 in the proposal either way.
        EXPECT_EQ(righeOrdine(QStringLiteral("NEG")), QStringList{QStringLiteral("NEG FORN1 DP 0/2")}) << azzera;
        EXPECT_TRUE(righeOrdine(QStringLiteral("NOFOR")).isEmpty());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE FORNIT IS NULL OR FORNIT = ''")).toInt(), 0);
        const QString atteso = azzera ? QStringLiteral("0") : QStringLiteral("-3");
        EXPECT_EQ(valoreArchivio("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'NEG'"), atteso) << azzera;
        EXPECT_EQ(valoreArchivio("SELECT GIACENZA FROM vlm_01s WHERE CODICE = 'NEG' AND MAGA = 'DP'"), atteso);
        EXPECT_EQ(valoreArchivio("SELECT COALESCE(SUM(QUA), 0) FROM vlm_01c WHERE CODICE = 'NEG' AND TQUA = 'VG'"), atteso);
        dlg->expectAllAnswered();
        EXPECT_TRUE(archivioQuadra()) << azzera;
    }
}

} // namespace
} // namespace velmo::testing
