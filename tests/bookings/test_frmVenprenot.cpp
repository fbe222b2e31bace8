// The sales-and-bookings window driven from the keyboard, offscreen: a new operation, its
// customer saved, a scanned book booked, the operation closed, found again and locked.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "lookup/memoria.h"
#include "platform/dialogs.h"
#include "support/colonne_documento.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

class FinestraPrenot : public FinestraPrenotTest {
protected:
    // What the header walk types into the boxes that hold one character or a count, and what
    // the save makes of a province typed in small letters.
    std::map<QWidget*, velmo::testing::Battuta> battuteTestata() const {
        return {{w->txtcla, {QStringLiteral("3")}},       {w->txtsezione, {QStringLiteral("B")}},
                {w->txtbuocon, {QStringLiteral("S")}},    {w->txtnumced, {QStringLiteral("7")}},
                {w->txtcedcon, {QStringLiteral("4")}},    {w->TXTPROV, {QStringLiteral("fi"), QStringLiteral("FI")}},
                {w->TXTCAP, {QStringLiteral("00185")}}};
    }
    QString stato(qint64 n) {
        return valore(QStringLiteral("SELECT CASE WHEN STATUS THEN 'preso ' || COALESCE(STATUS_UTENTE, '') ELSE 'libero' END "
                                     "FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                      {n})
            .toString();
    }
    // F11, the customer's name, F4: the new operation on the rows page.
    qint64 nuovaConCliente() {
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        EXPECT_TRUE(w->st.OPERAZIONEnuova);
        EXPECT_EQ(focus(), w->Txtdescriz);
        scrive(QStringLiteral("Rossi Luca"));
        premi(Qt::Key_F4);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(focus(), w->txtcodart);
        return w->TXTNUMOPE->text().toLongLong();
    }
};

TEST_F(FinestraPrenot, ApreInRicercaConITastiDellaRicerca) {
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(focus(), w->TXTTESTricerca);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("&F11 Nuova vendita"));
    EXPECT_TRUE(w->CMD(11)->isEnabled());
    EXPECT_FALSE(w->CMD(2)->isEnabled());
    EXPECT_FALSE(w->ANAGRAFICI->isEnabled());
    EXPECT_EQ(w->LIStino->count(), 5);
    EXPECT_EQ(w->LISTApag->count(), 16);
    EXPECT_TRUE(w->keyBar()->isVisible());
    EXPECT_LE(w->width(), 1366);
    EXPECT_LE(w->height(), 768);
}

// A key lit acts: F11 on the rows page brings back the article last inserted, lit while there
// is one; the payments' F8 and F9 keep their captions, greyed, as they neither show nor print
// the accounting card there.
TEST_F(FinestraPrenot, ITastiAccesiSoloDoveAgiscono) {
    nuovaConCliente();
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("&F11 Ultimo articolo inserito"));
    EXPECT_FALSE(w->CMD(11)->isEnabled()) << "no article inserted yet";
    premi(Qt::Key_F11);
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    QString finestra = QStringLiteral("ARTICO"), tipo = QStringLiteral("INS"), modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, QStringLiteral("LIB1"));
    w->IMPOSTAtastiinput();
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("&F11 Ultimo articolo inserito"));
    ASSERT_TRUE(w->CMD(11)->isEnabled());
    premi(Qt::Key_F11);
    EXPECT_EQ(w->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_TRUE(w->st.MODOriga);
    premi(Qt::Key_Escape);
    ASSERT_EQ(focus(), w->txtcodart);
    premi(Qt::Key_Escape);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(w->CMD(8)->text(), QStringLiteral("F&8 Anteprima scheda contabile"));
    EXPECT_EQ(w->CMD(9)->text(), QStringLiteral("F&9 Stampa scheda contabile"));
    EXPECT_FALSE(w->CMD(8)->isEnabled());
    EXPECT_FALSE(w->CMD(9)->isEnabled());
    EXPECT_TRUE(w->CMD(6)->isEnabled());
}

// From F11 to the booked row and back to the search, by keys alone.
TEST_F(FinestraPrenot, NuovaOperazionePrenotaERilascia) {
    const qint64 n = nuovaConCliente();
    ASSERT_GT(n, 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT NOME FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              QStringLiteral("Rossi Luca"));
    EXPECT_EQ(valore(QStringLiteral("SELECT MENUPROV FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              QStringLiteral("VP"));
    EXPECT_EQ(stato(n), QStringLiteral("preso MARIO"));
    // Numbering: the company counter moved to the operation's number.
    EXPECT_EQ(valore(QStringLiteral("SELECT OPERAZIONE FROM vlm_ditt")).toLongLong(), n);

    scrive(QStringLiteral("9788800000011"));
    premi(Qt::Key_Return);
    ASSERT_EQ(w->txtcodart->text(), QStringLiteral("LIB1"));
    EXPECT_TRUE(w->st.MODOriga);
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Prenota NO Ordine"));
    premi(Qt::Key_F4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TQUA = 'VP' AND CODICE = 'LIB1'"), {n}),
              1);
    ASSERT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(w->COrpo->item(0, 3)->text(), QStringLiteral("Prenot. (F4)"));
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_TRUE(w->txtcodart->text().isEmpty());

    // Esc leaves the rows for the payments, Esc again closes the operation.
    premi(Qt::Key_Escape);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
    premi(Qt::Key_Escape);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(stato(n), QStringLiteral("libero"));
    EXPECT_EQ(focus(), w->TXTTESTricerca);

    // Found again by number: its row listed, the lock taken again.
    scrive(QString::number(n));
    premi(Qt::Key_Return);
    EXPECT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(w->Txtdescriz->text(), QStringLiteral("Rossi Luca"));
    EXPECT_EQ(stato(n), QStringLiteral("preso MARIO"));
    EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Modifica"));

    // Closing the window releases it too.
    w->Unload();
    EXPECT_EQ(stato(n), QStringLiteral("libero"));
}

TEST_F(FinestraPrenot, OperazioneVuotaNonLasciaRegistrazione) {
    const qint64 n = nuovaConCliente();
    premi(Qt::Key_Escape);
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF'"), {n}), 0);
}

// A second workstation sees the lock: the question, and No leaves the holder's lock alone.
TEST_F(FinestraPrenot, OperazioneImpegnataDaAltroTerminale) {
    testata(200, QStringLiteral("VP"));
    arc->execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'LUCIA' WHERE OPERAZIONE = 200"));
    dlg->expectMsgBox(QStringLiteral("Attenzione record impegnato dal terminale LUCIA, CONTINUARE COMUNQUE ? "),
                      dialogs::vbNo);
    w->TXTTESTricerca->setFocus();
    scrive(QStringLiteral("200"));
    premi(Qt::Key_Return);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(stato(200), QStringLiteral("preso LUCIA"));
    EXPECT_EQ(focus(), w->TXTTESTricerca);

    dlg->expectMsgBox(QStringLiteral("impegnato dal terminale LUCIA"), dialogs::vbYes);
    scrive(QStringLiteral("200"));
    premi(Qt::Key_Return);
    EXPECT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(stato(200), QStringLiteral("preso MARIO"));
}

TEST_F(FinestraPrenot, OperazioneDellaFatturazioneRifiutataSenzaBlocco) {
    testata(210, QStringLiteral("VF"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Operazione di vendita al banco/fatturazione"), dialogs::vbOK);
    w->TXTTESTricerca->setFocus();
    scrive(QStringLiteral("210"));
    premi(Qt::Key_Return);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(stato(210), QStringLiteral("libero"));
}

TEST_F(FinestraPrenot, NavigazioneTraLeOperazioni) {
    for (qint64 n : {301, 305, 309})
        testata(n, QStringLiteral("VP"));
    testata(303, QStringLiteral("VB")); // a counter sale: not among this window's
    w->TECMDSPORTA_0->click();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("301"));
    w->TECMDSPORTA_2->click();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("305"));
    EXPECT_EQ(stato(301), QStringLiteral("libero"));
    EXPECT_EQ(stato(305), QStringLiteral("preso MARIO"));
    w->TECMDSPORTA_3->click();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("309"));
    w->TECMDSPORTA_1->click();
    EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("305"));
}

// Enter on a text that is no number opens nothing and says nothing: the shown operation stays
// and the focus stays in the search box. An empty box and a number of no operation still say so.
TEST_F(FinestraPrenot, UnTestoCheNonENumeroNonApreNullaESenzaMessaggio) {
    testata(305, QStringLiteral("VP"));
    w->TXTTESTricerca->setFocus();
    scrive(QStringLiteral("305"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(w->st.OPERAZIONEcaricata);
    const struct {
        const char* digitato;
        const char* messaggio; // none: no message at all
    } casi[] = {
        {"abc", nullptr},
        {"7x", nullptr},
        {"", "Digitare il numero dell'operazione da richiamare e premere Invio."},
        {"999", "Attenzione: operazione 999 non trovata."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato);
        const bool aperta = w->st.OPERAZIONEcaricata;
        w->TXTTESTricerca->setFocus();
        w->TXTTESTricerca->setText(QLatin1String(c.digitato));
        const qsizetype prima = dlg->messages().size();
        if (c.messaggio)
            dlg->expectMsgBox(QLatin1String(c.messaggio), dialogs::vbOK);
        premi(Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(dlg->messages().size() - prima, c.messaggio ? 1 : 0);
        EXPECT_EQ(focus(), w->TXTTESTricerca);
        if (!c.messaggio) {
            // Nothing else happens: what was shown stays shown.
            EXPECT_EQ(w->st.OPERAZIONEcaricata, aperta);
            EXPECT_EQ(w->TXTNUMOPE->text(), QStringLiteral("305"));
            EXPECT_EQ(w->TXTTESTricerca->text(), QLatin1String(c.digitato));
        }
    }
}

// Every header box the save reads is written to the column its data lists with it: the postcode
// as typed, the province in capitals, the class and the coupons counted.
TEST_F(FinestraPrenot, OgniCasellaDellaTestataFinisceNellaSuaColonna) {
    const qint64 n = nuovaConCliente();
    ASSERT_GT(n, 0);
    velmo::testing::memorizzaOgniCasella(*arc, w->legameTestata(), {QStringLiteral("vlm_01t"), n, QStringLiteral("VF")},
                                         [this] { w->SALVAtestata(); }, battuteTestata());
}

// A header box added with its column is that one declaration: the header save stores it.
TEST_F(FinestraPrenot, UnaCasellaAggiuntaConLaSuaColonnaVieneSalvata) {
    const qint64 n = nuovaConCliente();
    ASSERT_GT(n, 0);
    auto* codiceFiscale = new QLineEdit(w.get());
    codiceFiscale->setObjectName(QStringLiteral("txtcf"));
    w->legameTestata().casella({.casella = codiceFiscale, .colonna = "CF"});
    velmo::testing::memorizzaOgniCasella(*arc, w->legameTestata(), {QStringLiteral("vlm_01t"), n, QStringLiteral("VF")},
                                         [this] { w->SALVAtestata(); }, battuteTestata());
    EXPECT_FALSE(valore(QStringLiteral("SELECT CF FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString().isEmpty());
}

} // namespace
