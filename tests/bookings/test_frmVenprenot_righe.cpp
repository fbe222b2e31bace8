// The rows page of the sales-and-bookings window by keys, offscreen: a selected row changed,
// reversed, put in the envelope and delivered; used copies taken in; the adoption list and the
// used-book list of the pupil's class worked entry by entry.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_vociliste.h"
#include "lookup/memoria.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/mail.h"
#include "posting/prima_della_riga.h"
#include "posting/vendita_aperta.h"
#include "sales/frmComodo.h"
#include "support/piani_query.h"
#include "support/verifica_prova.h"
#include "util/commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class RigheFinestra : public FinestraPrenotTest {
protected:
    // F11, the customer (and the pupil's school and class), F4: the operation on the rows page.
    qint64 nuova(const QString& classe = {}) {
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        scrive(s("Rossi Luca"));
        if (!classe.isEmpty()) {
            w->TXTSCU->setText(s("Liceo Dante --(SC01)"));
            w->txtcla->setText(classe);
        }
        premi(Qt::Key_F4);
        EXPECT_EQ(focus(), w->txtcodart);
        n = w->TXTNUMOPE->text().toLongLong();
        return n;
    }
    void articolo(const QString& codice) {
        w->txtcodart->setFocus();
        scrive(codice);
        premi(Qt::Key_Return);
        ASSERT_EQ(w->txtcodart->text(), codice);
    }
    // The company's used-book discounts (purchase 10, sale 8), read when the window loads.
    void conLoScontoUsatoDellaDitta() {
        arc->execute(s("UPDATE vlm_ditt SET usacq = 10, usven = 8"));
        w->Unload();
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
        w->Activate();
    }
    // A used copy of LIB1 booked at 6 (row 1, "PU"), then a booking of LIB2 (row 2, "VP").
    void usatoPrenotatoENuovo() {
        nuova();
        articolo(s("LIB1"));
        premi(Qt::Key_F7);
        w->txtqua->setText(s("1"));
        w->txtpre->setText(s("6"));
        premi(Qt::Key_F5);
        articolo(s("LIB2"));
        premi(Qt::Key_F4);
    }
    // The line of row `numrig` clicked in the rows list.
    void clicRiga(int numrig) {
        for (int r = 0; r < w->COrpo->rowCount(); ++r)
            if (w->COrpo->item(r, 0)->data(Qt::UserRole).toInt() == numrig) {
                emit w->COrpo->cellClicked(r, 0);
                return;
            }
        FAIL() << "riga " << numrig << " non in lista";
    }
    // One booking of LIB1 written with F4 and selected in the list: the row's own state.
    void unaPrenotazioneSelezionata() {
        nuova();
        articolo(s("LIB1"));
        premi(Qt::Key_F4);
        ASSERT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
        clicRiga(1);
        ASSERT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
    }
    QStringList righe() {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            s("SELECT NUMRIG, TQUA, CODICE, CAST(QUA AS INTEGER) AS Q, COALESCE(STATO, '') AS ST FROM vlm_01c "
              "WHERE OPERAZIONE = ? ORDER BY NUMRIG"),
            {n});
        for (; !rs.EOF_(); rs.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4%5")
                     .arg(rs[s("NUMRIG")].str(), rs[s("TQUA")].str(), rs[s("CODICE")].str(), rs[s("Q")].str(),
                          rs[s("ST")].str());
        return l;
    }
    // Sold and booked copies of the main store.
    QString contatori(const QString& codice) {
        return valore(s("SELECT CAST(COALESCE(VENDUTO, 0) AS INTEGER) || ' ' || CAST(COALESCE(PRENOTATO, 0) AS "
                        "INTEGER) FROM vlm_01s WHERE CODICE = ? AND MAGA = 'DP'"),
                      {codice})
            .toString();
    }
    QString etichetta(int numrig) {
        for (int r = 0; r < w->COrpo->rowCount(); ++r)
            if (w->COrpo->item(r, 0)->data(Qt::UserRole).toInt() == numrig)
                return w->COrpo->item(r, 3)->text();
        return {};
    }
    qint64 n = 0;
};

// A rule on rows in force holds at each key of the free entry that writes a row: nothing is
// written and the entry stays; within it the same key writes. (An article booked already would
// select its booking when typed again: each booking key takes an article of its own.)
TEST_F(RigheFinestra, UnaRegolaSulleRigheValePerOgniTastoDellaRigaLibera) {
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE IN ('LIB1', 'LIB2')"));
    const auto base = posting::verifica::riferimento(*arc);
    nuova();
    const QString limite = s("Attenzione: non più di 3 copie per riga.");
    QStringList detti;
    posting::RegolaInVigore regola([&](const posting::RigaDaScrivere& r) {
        detti << r.tasto;
        return r.cifre.quantita > vb::Currency::fromInt(3) ? limite : QString();
    });
    QStringList scritte;
    int numero = 0;
    for (const auto& [tasto, nome, tqua, codice] :
         {std::tuple{Qt::Key_F4, "F4", "VP", "LIB1"}, std::tuple{Qt::Key_F5, "F5", "VP", "LIB2"},
          std::tuple{Qt::Key_F6, "F6", "OC", "CAN1"}, std::tuple{Qt::Key_F9, "F9", "VE", "CAN1"}}) {
        SCOPED_TRACE(nome);
        detti.clear();
        articolo(QLatin1String(codice));
        w->txtqua->setText(s("4"));
        dlg->expectMsgBox(limite, dialogs::vbOK);
        premi(tasto);
        EXPECT_EQ(detti, QStringList{QLatin1String(nome)});
        EXPECT_EQ(righe(), scritte);
        EXPECT_EQ(w->txtcodart->text(), QLatin1String(codice));
        w->txtqua->setText(s("1"));
        premi(tasto);
        scritte << QStringLiteral("%1 %2 %3 1").arg(++numero).arg(QLatin1String(tqua), QLatin1String(codice));
        EXPECT_EQ(righe(), scritte);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// Under automatic orders a booking with supplier order that the availability covers, of an
// article with a copy in stock beyond those booked, goes straight into the envelope, without an
// envelope date; under orders by hand it does not.
TEST_F(RigheFinestra, PrenotazioneCopertaVaSubitoInBusta) {
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE = 'LIB1'"));
    arc->execute(s("UPDATE vlm_01s SET GIACENZA = 3 WHERE CODICE = 'LIB2'"));
    arc->execute(s("UPDATE vlm_art SET GIACENZA = 3 WHERE CODICE = 'LIB2'"));
    const auto base = posting::verifica::riferimento(*arc);
    nuova();
    ctx().ORDINIautomatici = true;
    articolo(s("LIB1"));
    ASSERT_EQ(w->txtgia->text(), s("5"));
    ASSERT_EQ(w->txtDisp->text(), s("5"));
    w->txtqua->setText(s("1"));
    premi(Qt::Key_F5);
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1*")});
    EXPECT_TRUE(valore(s("SELECT DATABUSTA FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).isNull());
    EXPECT_EQ(etichetta(1), s("Pre.-Busta"));
    EXPECT_TRUE(w->st.ARTICOLIinbusta);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    ctx().ORDINIautomatici = false;
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE = 'LIB2'"));
    articolo(s("LIB2"));
    w->txtqua->setText(s("1"));
    premi(Qt::Key_F5);
    EXPECT_EQ(righe(), (QStringList{s("1 VP LIB1 1*"), s("2 VP LIB2 1")}));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// An article whose VAT code in force at the operation's date ("20" became "21") is not among
// the VAT codes is refused with the warning that names the article's own code.
TEST_F(RigheFinestra, CodiceIvaInVigoreMancante) {
    nuova();
    arc->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '20', 'Iva 20', 20)"));
    arc->execute(s("UPDATE vlm_art SET CODIVA = '20' WHERE CODICE = 'LIB1'"));
    w->txtcodart->setFocus();
    scrive(s("LIB1"));
    dlg->expectMsgBox(s("Attenzione: Codice iva (20) inserito in anagrafica articoli inesistente."), dialogs::vbOK);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_FALSE(w->st.MODOriga);
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_TRUE(righe().isEmpty());
}

// The bar of a row selected, as a click shows it, comes back with the row when the rows page is
// left and clicked again: no key of an article being typed (F7 "Gestione Usato" there does
// nothing to a selected row). An article in hand keeps F2 "Modifica scorta minima" greyed: it
// has no action of its own there.
TEST_F(RigheFinestra, UnaRigaSelezionataRitrovaLaSuaBarraDopoIlPiede) {
    nuova();
    articolo(s("LIB1"));
    EXPECT_EQ(w->CMD(2)->text(), s("F&2 Modifica scorta minima"));
    EXPECT_FALSE(w->CMD(2)->isEnabled());
    premi(Qt::Key_F6);
    articolo(s("LIB1"));
    premi(Qt::Key_F4);
    ASSERT_EQ(righe(), (QStringList{s("1 OC LIB1 1"), s("2 VP LIB1 1")}));
    for (const int numrig : {1, 2}) {
        SCOPED_TRACE(numrig);
        clicRiga(numrig);
        ASSERT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
        QStringList barra;
        for (int k = 1; k <= 11; ++k)
            barra << w->CMD(k)->text() + (w->CMD(k)->isEnabled() ? s(" on") : s(" off"));
        for (const int pagina : {2, 1}) {
            QTabBar* b = w->ANAgrafica->tabBar();
            QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(pagina).center());
        }
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        QStringList ora;
        for (int k = 1; k <= 11; ++k)
            ora << w->CMD(k)->text() + (w->CMD(k)->isEnabled() ? s(" on") : s(" off"));
        EXPECT_EQ(ora, barra);
        EXPECT_FALSE(w->CMD(7)->isEnabled());
        premi(Qt::Key_Escape);
        ASSERT_EQ(focus(), w->txtcodart);
    }
}

// A booking selected and a discount typed over it: a trip to another page and back keeps what
// was typed, under the row's own keys.
TEST_F(RigheFinestra, UnaRigaSelezionataTieneQuantoDigitatoDopoUnAltraPagina) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_NO_FATAL_FAILURE(unaPrenotazioneSelezionata());
    QStringList barra;
    for (int k = 1; k <= 11; ++k)
        barra << w->CMD(k)->text() + (w->CMD(k)->isEnabled() ? s(" on") : s(" off"));
    for (const std::vector<int>& giro : {std::vector<int>{3}, std::vector<int>{2, 1}}) {
        SCOPED_TRACE(giro.front());
        w->TXTSCO2->setFocus();
        ASSERT_EQ(focus(), w->TXTSCO2);
        scrive(s("2"));
        for (const int pagina : giro) {
            QTabBar* b = w->ANAgrafica->tabBar();
            QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(pagina).center());
        }
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(w->TXTSCO2->text(), s("2"));
        QStringList ora;
        for (int k = 1; k <= 11; ++k)
            ora << w->CMD(k)->text() + (w->CMD(k)->isEnabled() ? s(" on") : s(" off"));
        EXPECT_EQ(ora, barra);
        EXPECT_EQ(focus(), w->COrpo);
    }
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A booking selected and its price changed, as it stands or in the row's change: F10 "Aggiorna
// prezzo" writes the price into the article from wherever the focus then is, and goes grey once
// no change waits to be written: after the write, back in the price box, plain "F1&0"; in the
// first discount, which withdraws the offer, its caption kept.
TEST_F(RigheFinestra, PrezzoDiUnaPrenotazioneSelezionataVaInAnagraficaConF10) {
    const auto base = posting::verifica::riferimento(*arc);
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F4);
    ASSERT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
    const auto prezzo = [&] { return vb::Currency::fromVariant(valore(s("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'"))); };
    struct Caso {
        const char* nome;
        bool modifica;  // F1 "Modifica" first
        QLineEdit* poi; // the box the focus goes to after the price, or none
        const char* prezzo;
        bool scrive; // F10 lit there
    };
    for (const Caso& c : {Caso{"nel prezzo", false, nullptr, "12", true}, Caso{"nell'ubicazione", false, w->TXTUBI, "13", true},
                          Caso{"in modifica", true, nullptr, "14", true}, Caso{"nel primo sconto", false, w->TXTSCO1, "15", false}}) {
        SCOPED_TRACE(c.nome);
        clicRiga(1);
        ASSERT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
        EXPECT_FALSE(w->CMD(10)->isEnabled());
        if (c.modifica)
            premi(Qt::Key_F1);
        w->txtpre->setFocus();
        ASSERT_EQ(focus(), w->txtpre);
        EXPECT_FALSE(w->CMD(10)->isEnabled());
        scrive(QLatin1String(c.prezzo));
        EXPECT_EQ(w->CMD(10)->text(), s("F1&0 Aggiorna prezzo"));
        ASSERT_TRUE(w->CMD(10)->isEnabled());
        if (c.poi)
            c.poi->setFocus();
        EXPECT_EQ(w->CMD(10)->isEnabled(), c.scrive);
        if (c.scrive) {
            dlg->expectMsgBox(s("codici a barre alternativi"), dialogs::vbNo);
            premi(Qt::Key_F10);
            EXPECT_EQ(prezzo(), vb::Currency::parse(QLatin1String(c.prezzo)));
            EXPECT_EQ(focus(), w->txtpre);
        }
        // Grey, it writes nothing.
        EXPECT_EQ(w->CMD(10)->text(), c.scrive ? s("F1&0") : s("F1&0 Aggiorna prezzo"));
        EXPECT_FALSE(w->CMD(10)->isEnabled());
        arc->execute(s("UPDATE vlm_art SET PREZZO = 99 WHERE CODICE = 'LIB1'"));
        premi(Qt::Key_F10);
        EXPECT_EQ(prezzo(), vb::Currency::fromInt(99));
        // The quantity's Esc lets the row go (the price swallows it).
        w->txtqua->setFocus();
        premi(Qt::Key_Escape);
        ASSERT_EQ(focus(), w->txtcodart);
    }
    // The booking itself is not touched by the article's price.
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The article's codes and description typed over in free entry: the box changed lights F10 with
// its caption, F10 writes the value into the article and F10 is plain "F1&0" again, focus kept;
// the box entered again unchanged offers nothing (F10 looks for compatible articles instead).
TEST_F(RigheFinestra, CodiciEDescrizioneDellArticoloVannoInAnagraficaConF10) {
    nuova();
    struct Caso {
        const char* nome;
        QLineEdit* casella;
        const char* colonna;
        const char* valore;
        const char* caption;
    };
    for (const Caso& c : {Caso{"codice casa", w->Txtcodcas, "CODICECASA", "CC-77", "F1&0 Aggiorna codicecasa"},
                          Caso{"barcode", w->txtbar, "BC", "9788800000998", "F1&0 Aggiorna barcode"},
                          Caso{"altro codice", w->txtcodint, "ALTROCODICE", "ALT-9", "F1&0 Aggiorna altro codice"},
                          Caso{"descrizione", w->Txtdes, "DESCRIZ", "Libro uno rivisto", "F1&0 Aggiorna descrizione"}}) {
        SCOPED_TRACE(c.nome);
        const auto colonna = [&] {
            return valore(QStringLiteral("SELECT %1 FROM vlm_art WHERE CODICE = 'LIB1'").arg(QLatin1String(c.colonna)))
                .toString();
        };
        articolo(s("LIB1"));
        c.casella->setFocus();
        ASSERT_EQ(focus(), c.casella);
        EXPECT_EQ(w->CMD(10)->text(), s("F1&0"));
        scrive(QLatin1String(c.valore));
        EXPECT_EQ(w->CMD(10)->text(), s(c.caption));
        ASSERT_TRUE(w->CMD(10)->isEnabled());
        premi(Qt::Key_F10);
        EXPECT_EQ(colonna(), QLatin1String(c.valore));
        EXPECT_EQ(focus(), c.casella);
        EXPECT_EQ(w->CMD(10)->text(), s("F1&0"));
        // Entered again without a change: F10 writes nothing over what the registry now holds.
        arc->execute(QStringLiteral("UPDATE vlm_art SET %1 = 'X' WHERE CODICE = 'LIB1'").arg(QLatin1String(c.colonna)));
        w->txtqua->setFocus();
        c.casella->setFocus();
        ASSERT_EQ(focus(), c.casella);
        EXPECT_EQ(w->CMD(10)->text(), s("F1&0"));
        dlg->expectMsgBox(s("Nessuna compatibilità inserita."), dialogs::vbOK);
        premi(Qt::Key_F10);
        EXPECT_EQ(colonna(), s("X"));
        EXPECT_EQ(focus(), w->txtqua);
        premi(Qt::Key_Escape);
        ASSERT_EQ(focus(), w->txtcodart);
        arc->execute(s("UPDATE vlm_art SET CODICECASA = NULL, BC = '9788800000011', ALTROCODICE = NULL, "
                       "DESCRIZ = 'Libro uno' WHERE CODICE = 'LIB1'"));
    }
    dlg->expectAllAnswered();
}

// A booking selected, its description typed over: F10, grey on the row, lights to write it into
// the article and goes grey again after.
TEST_F(RigheFinestra, DescrizioneDiUnaPrenotazioneSelezionataVaInAnagraficaConF10) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_NO_FATAL_FAILURE(unaPrenotazioneSelezionata());
    w->Txtdes->setFocus();
    ASSERT_EQ(focus(), w->Txtdes);
    EXPECT_EQ(w->CMD(10)->text(), s("F1&0"));
    EXPECT_FALSE(w->CMD(10)->isEnabled());
    scrive(s("Libro uno rivisto"));
    EXPECT_EQ(w->CMD(10)->text(), s("F1&0 Aggiorna descrizione"));
    ASSERT_TRUE(w->CMD(10)->isEnabled());
    premi(Qt::Key_F10);
    EXPECT_EQ(valore(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = 'LIB1'")).toString(), s("Libro uno rivisto"));
    EXPECT_EQ(focus(), w->Txtdes);
    EXPECT_EQ(w->CMD(10)->text(), s("F1&0"));
    EXPECT_FALSE(w->CMD(10)->isEnabled());
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// With no article in the entry, typing in those boxes offers nothing: F10 keeps its search.
TEST_F(RigheFinestra, SenzaArticoloICampiNonOffronoF10) {
    nuova();
    ASSERT_TRUE(w->txtcodart->text().isEmpty());
    const QString f10 = w->CMD(10)->text();
    for (QLineEdit* c : {w->Txtcodcas, w->txtbar, w->txtcodint, w->Txtdes}) {
        SCOPED_TRACE(c->objectName().toStdString());
        c->setFocus();
        scrive(s("ABC"));
        EXPECT_EQ(w->CMD(10)->text(), f10);
        EXPECT_TRUE(w->st.CAMPOricerca.isEmpty());
        c->clear();
    }
}

// The price of an article on promotion goes into the article itself, not onto the alternative
// barcode that has the barcode shown.
TEST_F(RigheFinestra, PrezzoDiUnArticoloInPromozioneVaNellArticolo) {
    arc->execute(s("UPDATE vlm_art SET PROMOZIONE = 'P1' WHERE CODICE = 'LIB1'"));
    arc->execute(s("INSERT INTO vlm_bca (CODICE, BC, QUANTITA, PREZZO) VALUES ('LIB1', '9788800000011', 1, 10)"));
    nuova();
    articolo(s("LIB1"));
    ASSERT_EQ(w->txtbar->text(), s("9788800000011"));
    w->txtpre->setFocus();
    scrive(s("12"));
    ASSERT_EQ(w->CMD(10)->text(), s("F1&0 Aggiorna prezzo"));
    dlg->expectMsgBox(s("codici a barre alternativi"), dialogs::vbNo);
    premi(Qt::Key_F10);
    EXPECT_EQ(vb::Currency::fromVariant(valore(s("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'"))), vb::Currency::fromInt(12));
    EXPECT_EQ(vb::Currency::fromVariant(valore(s("SELECT PREZZO FROM vlm_bca WHERE CODICE = 'LIB1'"))), vb::Currency::fromInt(10));
    EXPECT_EQ(focus(), w->txtpre);
    EXPECT_EQ(w->CMD(10)->text(), s("F1&0"));
    dlg->expectAllAnswered();
}

// A booking selected: the envelope on and off, then the copy delivered as a sale.
TEST_F(RigheFinestra, PrenotazioneInBustaEPoiConsegnata) {
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F4);
    ASSERT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
    EXPECT_EQ(contatori(s("LIB1")), s("0 1"));

    clicRiga(1);
    EXPECT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_EQ(w->txtgiacolli->text(), s("1"));
    EXPECT_EQ(w->LBLGIACOLLI->text(), s("Prenotato"));
    EXPECT_FALSE(w->txtgen1->isVisible());
    EXPECT_EQ(w->CMD(1)->text(), s("F&1 Modifica"));
    EXPECT_EQ(w->CMD(9)->text(), s("F&9 Consegna prenotato"));
    EXPECT_TRUE(w->CMD(11)->isEnabled());
    EXPECT_FALSE(w->CMD(4)->isEnabled());
    // Esc lets the row go, a click takes it again.
    premi(Qt::Key_Escape);
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_EQ(w->st.MODOfinestra, s("INPUTLIBERO"));
    EXPECT_EQ(w->CMD(1)->text(), s("F&1 Produttore"));
    clicRiga(1);

    premi(Qt::Key_F11);
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1*")});
    EXPECT_EQ(valore(s("SELECT DATABUSTA FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).toDate(), QDate(2024, 9, 10));
    EXPECT_EQ(etichetta(1), s("Pre.-Busta"));
    premi(Qt::Key_F11);
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
    EXPECT_TRUE(valore(s("SELECT DATABUSTA FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).isNull());
    EXPECT_EQ(etichetta(1), s("Prenot. (F4)"));

    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 1")});
    EXPECT_EQ(contatori(s("LIB1")), s("1 0"));
    EXPECT_EQ(w->COrpo->rowCount(), 1);
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_FALSE(w->st.MODOriga);
}

// A booking put in the envelope, the operation closed and found again by number: F9 of the
// header, lit with its caption, tells the customer by e-mail; without the company's address it
// says why instead.
TEST_F(RigheFinestra, F9DellaTestataScriveAlClienteDeiLibriInBusta) {
    QTemporaryDir uscita;
    mail::impostaCartellaUscita(uscita.path());
    const auto posta = [&] { return QDir(uscita.path()).entryList({s("*.eml")}, QDir::Files); };
    unaPrenotazioneSelezionata();
    premi(Qt::Key_F11);
    ASSERT_EQ(righe(), QStringList{s("1 VP LIB1 1*")});
    arc->execute(s("UPDATE vlm_01t SET EMAIL = 'luca.rossi@esempio.it' WHERE OPERAZIONE = ?"), {n});
    const auto ritrova = [&] {
        w->CHIUDEoperazione();
        w->ANAgrafica->setCurrentIndex(0);
        w->TXTTESTricerca->setFocus();
        scrive(QString::number(n));
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->st.OPERAZIONEcaricata);
        ASSERT_EQ(focus(), w->TXTTESTricerca);
        EXPECT_EQ(w->CMD(9)->text(), s("F&9 E-mail clienti con articoli in busta"));
        ASSERT_TRUE(w->CMD(9)->isEnabled());
    };
    ritrova();
    dlg->expectMsgBox(s("Impossibile inviare E-Mail, indirizzo mittente non specificato in anagrafica azienda."),
                      dialogs::vbOK);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_TRUE(posta().isEmpty());

    arc->execute(s("UPDATE vlm_ditt SET EMAIL = 'libreria@esempio.it'"));
    w->CHIUDEoperazione();
    w->Unload();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->Load();
    w->Activate();
    ritrova();
    const qsizetype detti = dlg->messages().size();
    premi(Qt::Key_F9);
    ASSERT_EQ(posta().size(), 1);
    QFile f(QDir(uscita.path()).filePath(posta().first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray m = f.readAll();
    EXPECT_TRUE(m.contains("To: luca.rossi@esempio.it\r\n"));
    EXPECT_TRUE(m.contains("libro uno  (prenotato in data 10/09/2024)"));
    EXPECT_EQ(dlg->messages().size(), detti);
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1*")});
    mail::impostaCartellaUscita({});
}

// F1 and F4 change a sale in place; F3 reverses it; a booking becomes "Eliminato" (its line
// leaves the list until the rows are listed again) and goes for good with a second F3; a user
// without the right changes nothing.
TEST_F(RigheFinestra, RicercaArticoloDaiTastiDellaRigaLibera) {
    nuova();
    // One article found by its description is loaded at once.
    ctx().HELPunarticolo = false;
    arc->execute(s("UPDATE vlm_art SET INVISIBILE = 0, DESCRIZ = 'Grammatica latina' WHERE CODICE = 'LIB1'"));
    w->txtcodart->setText(s("Grammatica"));
    premi(Qt::Key_F2);
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_TRUE(w->st.MODOriga);
    EXPECT_TRUE(w->isEnabled());
}

// A code that no article has: a barcode may be looked up among the other shops' adoptions, when
// their database is there; any other code is unknown.
TEST_F(RigheFinestra, BarcodeSconosciutoEAdozioniDiAltreZone) {
    nuova();
    struct Caso {
        const char* codice;
        bool database;
        const char* messaggio;
    } casi[] = {{"9788800000001", true, "Si vogliono consultare le adozioni di altre zone ?"},
                {"9788800000001", false, "Attenzione: Codice insesistente."},
                {"ZZZ-NESSUNO", true, "Attenzione: Codice insesistente."}};
    for (const Caso& c : casi) {
        ctx().ADOZIONIpresenti = c.database;
        w->txtcodart->clear();
        w->txtcodart->setFocus();
        scrive(s(c.codice));
        dlg->expectMsgBox(s(c.messaggio), dialogs::vbNo);
        premi(Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(w->txtcodart->text(), s(c.codice));
        EXPECT_EQ(focus(), w->txtcodart);
    }
    ctx().ADOZIONIpresenti = false;
}

// F11 in free input loads the article the user last inserted in the article editor; with none
// remembered the entry stays empty.
TEST_F(RigheFinestra, UltimoArticoloInseritoDallaRigaLibera) {
    nuova();
    EXPECT_FALSE(w->CMD(11)->isEnabled());
    premi(Qt::Key_F11);
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    EXPECT_FALSE(w->st.MODOriga);
    QString f = s("ARTICO"), t = s("INS"), m = s("SCRIVE");
    lookup::ULTIMOinseritomodificato(f, t, m, s("LIB1"));
    // As the window coming back from the article editor reads its bar again.
    w->IMPOSTAtastiinput();
    EXPECT_TRUE(w->CMD(11)->isEnabled());
    w->txtcodart->setFocus();
    premi(Qt::Key_F11);
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_TRUE(w->st.MODOriga);
    EXPECT_TRUE(w->isEnabled());
}

// F9 treats an entry just cleared (no mode) as free input; the other row writers do nothing
// outside free input, without a word.
TEST_F(RigheFinestra, TastiDellaRigaSecondoIlModo) {
    nuova();
    articolo(s("LIB1"));
    w->st.MODOfinestra.clear();
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 1")});
    dlg->expectMsgBox(s("Testo già venduto"), dialogs::vbYes);
    articolo(s("LIB1"));
    w->txtqua->setText(s("1"));
    w->st.MODOfinestra = s("XXX");
    w->ESEGUEtastoF4articoli(s("F4"));
    w->ESEGUEtastoF6articoli(s("F6"));
    w->ESEGUEtastoF9articoli(s("F9"));
    EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 1")});
}

// A clicked row shows its own total, not the last entry's.
TEST_F(RigheFinestra, RigaSelezionataMostraIlSuoTotale) {
    nuova();
    arc->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, PREZZO, QUA, SCO1, CODIVA, "
                   "DATAOP) VALUES (?, 'VF', 1, 'LIB1', 'Libro uno', 'VE', 12, 3, 10, '4', '2024-09-10')"),
                 {n});
    w->CARICAlistarighe();
    w->txttotrig->setText(s("0"));
    clicRiga(1);
    EXPECT_EQ(w->txtqua->text(), s("3"));
    EXPECT_EQ(w->txttotrig->text(), s("32,4"));
}

TEST_F(RigheFinestra, ModificaEStornoDelleRighe) {
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F9);
    ASSERT_EQ(righe(), QStringList{s("1 VE LIB1 1")});

    clicRiga(1);
    premi(Qt::Key_F1);
    EXPECT_EQ(w->CMD(4)->text(), s("F&4 Salva Modifica"));
    EXPECT_EQ(focus(), w->txtqua);
    w->txtqua->setText(s("2"));
    premi(Qt::Key_F4);
    EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 2")});
    EXPECT_EQ(contatori(s("LIB1")), s("2 0"));
    EXPECT_EQ(w->COrpo->item(0, 4)->text(), s("2"));

    ctx().UTENTEabilitatomodifiche = false;
    clicRiga(1);
    dlg->expectMsgBox(s("Utente non abilitato"), dialogs::vbOK);
    premi(Qt::Key_F3);
    EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 2")});
    ctx().UTENTEabilitatomodifiche = true;

    dlg->expectMsgBox(s("SI VUOLE VERAMENTE STORNARE LA VENDITA/PRENOTAZIONE ? "), dialogs::vbYes);
    premi(Qt::Key_F3);
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(contatori(s("LIB1")), s("0 0"));
    EXPECT_EQ(w->COrpo->rowCount(), 0);

    articolo(s("LIB2"));
    premi(Qt::Key_F4);
    ASSERT_EQ(righe(), QStringList{s("2 VP LIB2 1")});
    clicRiga(2);
    dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    EXPECT_EQ(righe(), QStringList{s("2 RE LIB2 0")});
    EXPECT_EQ(contatori(s("LIB2")), s("0 0"));
    // The reversed booking's line leaves the list; listed again, the row reads "Eliminato".
    EXPECT_EQ(w->COrpo->rowCount(), 0);
    w->PREPARAlistarighe();
    w->CARICAlistarighe();
    ASSERT_EQ(w->COrpo->rowCount(), 1);
    QStringList celle;
    for (int c = 0; c < w->COrpo->columnCount(); ++c)
        if (w->COrpo->item(0, c))
            celle << w->COrpo->item(0, c)->text();
    EXPECT_TRUE(celle.contains(s("Eliminato"))) << celle.join(u'|').toStdString();
    clicRiga(2);
    EXPECT_EQ(w->CMD(3)->text(), s("F&3 Elimina Definitivamente"));
    EXPECT_FALSE(w->CMD(9)->isEnabled());
    dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(w->COrpo->rowCount(), 0);
}

// A booking taken back ("Eliminato") is no row to change: its F1 keeps its caption, grey, and
// neither F1 nor F4 writes anything or shows a word; the row's summary and entry stay as the
// reversal left them. Written directly, the change is refused as well.
TEST_F(RigheFinestra, UnaPrenotazioneEliminataNonSiModifica) {
    const auto base = posting::verifica::riferimento(*arc);
    unaPrenotazioneSelezionata();
    dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    ASSERT_EQ(righe(), QStringList{s("1 RE LIB1 0")});
    w->PREPARAlistarighe();
    w->CARICAlistarighe();
    const QString iva = valore(s("SELECT COALESCE(TOTIMP1, 0) || '/' || COALESCE(TOTIVA1, 0) || '/' || COALESCE(TOTIMP6, 0) "
                                 "FROM vlm_01i WHERE OPERMAGA = ?"),
                               {n})
                            .toString();
    const QString testata = valore(s("SELECT TOTALEL || '/' || TOTALEP || '/' || ARTICP FROM vlm_01t WHERE OPERAZIONE = ?"), {n})
                                .toString();
    clicRiga(1);
    EXPECT_EQ(w->CMD(1)->text(), s("F&1 Modifica"));
    EXPECT_FALSE(w->CMD(1)->isEnabled());
    EXPECT_EQ(w->CMD(3)->text(), s("F&3 Elimina Definitivamente"));
    EXPECT_TRUE(w->CMD(3)->isEnabled());
    premi(Qt::Key_F1);
    EXPECT_NE(w->CMD(4)->text(), s("F&4 Salva Modifica"));
    w->txtqua->setText(s("3"));
    premi(Qt::Key_F4);
    EXPECT_EQ(righe(), QStringList{s("1 RE LIB1 0")});
    EXPECT_EQ(valore(s("SELECT COALESCE(TOTIMP1, 0) || '/' || COALESCE(TOTIVA1, 0) || '/' || COALESCE(TOTIMP6, 0) "
                       "FROM vlm_01i WHERE OPERMAGA = ?"),
                     {n})
                  .toString(),
              iva);
    EXPECT_EQ(valore(s("SELECT TOTALEL || '/' || TOTALEP || '/' || ARTICP FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              testata);
    EXPECT_EQ(contatori(s("LIB1")), s("0 0"));
    // The row's writer refuses it too, without a word.
    const posting::VenditaAperta v = bookings::venditaPrenotazioni(n, w->st.DATAoperazione);
    posting::RigaBanco riga;
    riga.TXTCODART = s("LIB1");
    riga.quantita = vb::Currency::fromInt(3);
    riga.prezzo = vb::Currency::fromInt(10);
    posting::TotaliBanco totali;
    int ultima = 1;
    EXPECT_FALSE(bookings::SALVAriga(*arc, v, 1, riga, ultima, totali).scritta);
    EXPECT_EQ(righe(), QStringList{s("1 RE LIB1 0")});
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A written row changed with F1 and F4 takes its entry with it: the customer owes the row as it
// now stands, whether it was sold straight away or delivered from a booking.
TEST_F(RigheFinestra, UnaRigaCambiataPortaConSeLaSuaRegistrazione) {
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        const char* nome;
        bool prenotata;      // booked with F4 first, then delivered with F9
        const char* quantita; // typed after F1
        const char* prezzo;   // typed after the quantity, or none
        int dovuto;           // the entry's customer line, in euros
    } casi[] = {
        {"vendita", false, "7", nullptr, 70},
        {"prenotazione consegnata", true, "7", nullptr, 70},
        {"prenotazione consegnata, prezzo cambiato", true, "2", "12", 24},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuova();
        articolo(s("LIB1"));
        if (c.prenotata) {
            premi(Qt::Key_F4);
            clicRiga(1);
        }
        premi(Qt::Key_F9);
        ASSERT_EQ(righe(), QStringList{s("1 VE LIB1 1")});
        clicRiga(1);
        premi(Qt::Key_F1);
        ASSERT_EQ(focus(), w->txtqua);
        scrive(s(c.quantita));
        if (c.prezzo) {
            w->txtpre->setFocus();
            scrive(s(c.prezzo));
        }
        premi(Qt::Key_F4);
        EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 ") + s(c.quantita)});
        EXPECT_EQ(vb::Currency::fromVariant(valore(
                      s("SELECT SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m "
                        "WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND TCLIFOR = 'C'"),
                      {n})),
                  vb::Currency::fromInt(c.dovuto));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
        w.reset();
        w = apreFinestra();
    }
}

// A row changed among others reads that row, not the sale's other rows, and its entry follows
// the totals the change moved: what it reads it finds by index on a year's archive.
TEST_F(RigheFinestra, UnaRigaCambiataLeggeSoloSeStessa) {
    const auto base = posting::verifica::riferimento(*arc);
    nuova();
    for (const char* codice : {"LIB1", "LIB2", "CAN1"}) {
        articolo(s(codice));
        premi(Qt::Key_F9);
    }
    ASSERT_EQ(righe().size(), 3);
    clicRiga(2);
    premi(Qt::Key_F1);
    velmo::testing::RaccoltaIstruzioni raccolta(*arc);
    raccolta.accendi();
    scrive(s("4"));
    premi(Qt::Key_F4);
    raccolta.spegni();
    EXPECT_EQ(righe(), (QStringList{s("1 VE LIB1 1"), s("2 VE LIB2 4"), s("3 VE CAN1 1")}));
    const QRegularExpression tutte(QStringLiteral("FROM vlm_01c WHERE OPERAZIONE = \\? AND TIPO = (\\?|'VF') ORDER BY"),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList viste;
    for (const auto& [sql, n] : raccolta.istruzioni())
        if (tutte.match(sql).hasMatch())
            viste << sql;
    EXPECT_TRUE(viste.isEmpty()) << viste.join(QLatin1Char('\n')).toStdString();
    velmo::testing::statisticheArchivioGrande(*arc);
    EXPECT_EQ(velmo::testing::scansioniTabelleGrandi(*arc, raccolta.istruzioni()), QStringList{});
    velmo::testing::senzaStatistiche(*arc);
    // 10,00 + 4 x 20,00 + 2,50: the customer owes the rows as they stand.
    EXPECT_EQ(vb::Currency::fromVariant(valore(
                  s("SELECT SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m "
                    "WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND TCLIFOR = 'C'"),
                  {n})),
              vb::Currency::fromDouble(92.5));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// F7 enters used-book entry: its key bar, a copy bought from the customer with its
// progressive, a sale without a chosen copy only when forced, F11 back to the new articles.
TEST_F(RigheFinestra, UsatoDallaRigaDiInserimento) {
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F7);
    EXPECT_TRUE(w->st.INPUTusato);
    EXPECT_EQ(w->CMD(1)->text(), s("F&1 Conto vendita"));
    EXPECT_EQ(w->CMD(0)->text(), s("ESC Fine usato"));
    EXPECT_EQ(focus(), w->txtpre);
    w->txtpre->setText(s("6"));
    premi(Qt::Key_F2);
    ASSERT_EQ(righe(), QStringList{s("1 AU LIB1 1")});
    EXPECT_GT(valore(s("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).toInt(), 0);
    EXPECT_FALSE(w->st.INPUTusato);
    EXPECT_EQ(focus(), w->txtcodart);

    articolo(s("LIB2"));
    premi(Qt::Key_F7);
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbNo);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe().size(), 1);
    premi(Qt::Key_F11);
    EXPECT_FALSE(w->st.INPUTusato);
    EXPECT_EQ(w->CMD(7)->text(), s("F&7 Gestione Usato"));
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.MODOriga);
}

// In used-book entry a company discount other than 0 replaces the one typed while the used-book
// list's discount box is empty or "0"; a discount left in that box keeps the typed one and gives
// the company's only to a 0. Purchase, booking and sale alike, each with its own company discount.
TEST_F(RigheFinestra, UsatoDallaRigaDiInserimentoConLoScontoDellaDitta) {
    conLoScontoUsatoDellaDitta();
    nuova();
    const struct {
        const char* come;
        Qt::Key tasto;
        const char* lista;  // the used-book list's discount box
        const char* sconto; // the first discount typed
        const char* riga;   // the row written: movement type and first discount
    } casi[] = {
        {"acquisto, la lista vuota", Qt::Key_F2, "", "5", "AU 10"},
        {"acquisto, la lista a 0", Qt::Key_F2, "0", "5", "AU 10"},
        {"acquisto, uno sconto in lista", Qt::Key_F2, "3", "5", "AU 5"},
        {"acquisto, uno sconto in lista, lo zero digitato", Qt::Key_F2, "3", "0", "AU 10"},
        {"vendita, la lista vuota", Qt::Key_F9, "", "5", "VU 8"},
        {"vendita, uno sconto in lista", Qt::Key_F9, "3", "5", "VU 5"},
        {"prenotazione, la lista vuota", Qt::Key_F5, "", "5", "PU 8"},
        {"prenotazione, uno sconto in lista", Qt::Key_F5, "3", "5", "PU 5"},
    };
    int i = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        // An article of its own each: one sold or booked already would ask or be selected.
        const QString codice = QStringLiteral("USA%1").arg(++i);
        arc->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, GIACENZA, UM) VALUES (?, 'Usato', 6, '4', "
                       "5, 'PZ')"),
                     {codice});
        arc->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES (?, 'DP', 5)"), {codice});
        articolo(codice);
        premi(Qt::Key_F7);
        ASSERT_TRUE(w->st.INPUTusato);
        w->TXTSCO1->setText(s(c.sconto));
        w->txtscoado->setText(s(c.lista));
        if (c.tasto == Qt::Key_F9)
            dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
        premi(c.tasto);
        dlg->expectAllAnswered();
        EXPECT_EQ(valore(s("SELECT TQUA || ' ' || CAST(SCO1 AS INTEGER) FROM vlm_01c WHERE OPERAZIONE = ? "
                           "ORDER BY NUMRIG DESC LIMIT 1"),
                         {n})
                      .toString(),
                  s(c.riga));
        EXPECT_EQ(focus(), w->txtcodart);
    }
}

// A counter behind the archive: F11 tells so and shows the operation with that number; the
// next F11 takes the next number, with the company's town for the generic customer.
TEST_F(RigheFinestra, NumeroGiaPresenteMostraLOperazione) {
    arc->execute(s("UPDATE vlm_ditt SET CAP = '50100', PROV = 'FI'"));
    testata(42, s("VP"));
    arc->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO) VALUES (43, 'BF')")); // another kind: no hindrance
    // The company's values are read when the window loads.
    w->Unload();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->Load();
    w->Activate();
    w->TXTTESTricerca->setFocus();
    dlg->expectMsgBox(s("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOK);
    premi(Qt::Key_F11);
    EXPECT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_FALSE(w->st.OPERAZIONEnuova);
    EXPECT_EQ(w->TXTNUMOPE->text(), s("42"));
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);

    premi(Qt::Key_Escape);
    premi(Qt::Key_Escape);
    ASSERT_FALSE(w->st.OPERAZIONEcaricata);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    EXPECT_TRUE(w->st.OPERAZIONEnuova);
    EXPECT_EQ(w->TXTNUMOPE->text(), s("43"));
    EXPECT_FALSE(w->TXTOPECON->text().isEmpty());
    EXPECT_EQ(w->txtCODcli->text(), s("CL-GE"));
    EXPECT_EQ(w->txtcitta->text(), s("FIRENZE"));
    EXPECT_EQ(w->TXTCAP->text(), s("50100"));
    EXPECT_EQ(w->TXTPROV->text(), s("FI"));
    EXPECT_FALSE(w->CMD(11)->isEnabled());
    EXPECT_EQ(focus(), w->Txtdescriz);
}

// F2 in the school field of a new operation: the school chosen in the pick dialog fills the
// field; a pick left without a choice, or naming no school of the archive, leaves it as it was.
TEST_F(RigheFinestra, SceltaDellaScuola) {
    util::commands().clear();
    sales::registraComodo(util::commands());
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    ASSERT_TRUE(w->st.OPERAZIONEnuova);
    struct Caso {
        QString scelta; // "" the dialog's own answer (nothing chosen)
        QString campo;
        bool messaggio;
    };
    const QList<Caso> casi{{s("SC01"), s("Liceo Dante --(SC01)"), false},
                           {QString(), s("Liceo Dante --(SC01)"), false},
                           {s("1234567890"), s("Liceo Dante --(SC01)"), false},
                           {s("XX99"), s("Liceo Dante --(SC01)"), true}};
    for (const Caso& c : casi) {
        QString mostrata;
        dlg->onModal<sales::frmComodo>(s("frmComodo"), [&](sales::frmComodo& f) {
            mostrata = f.DA_DOVE + QLatin1Char('|') + f.VA_LORE;
            f.Unload();
            // What the dialog left, in place of its own answer.
            if (!c.scelta.isEmpty())
                files::writeLine(sales::percorsoScelta(s("SELSCUOLA")), c.scelta);
        });
        if (c.messaggio)
            dlg->expectMsgBox(s("Scuola scelta non trovata"), dialogs::vbOK);
        const QString prima = w->TXTSCU->text();
        w->TXTSCU->setFocus();
        premi(Qt::Key_F2);
        EXPECT_EQ(mostrata, s("VENPRENOT|") + prima);
        EXPECT_EQ(w->TXTSCU->text(), c.campo) << c.scelta.toStdString();
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(focus(), c.scelta == QLatin1String("SC01") ? static_cast<QWidget*>(w->txtcla) : w->TXTSCU);
    }
    forms::destroyInstances();
    util::commands().clear();
}

// F5 books with a supplier order only for an article with a supplier; the generic one asks.
TEST_F(RigheFinestra, PrenotazioneConOrdineVuoleIlFornitore) {
    nuova();
    struct Caso {
        const char* codice; // an article booked once is taken up again: each booking its own
        QVariant fornitore;
        const char* messaggio;
        int risposta;
        bool scritta;
    };
    const Caso casi[] = {
        {"LIB1", QVariant(), "fornitore non definito", dialogs::vbOK, false},
        {"LIB1", s("gen"), "fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?", dialogs::vbNo, false},
        {"LIB1", s("GEN"), "fornitore generico", dialogs::vbYes, true},
        {"LIB2", s("F01"), nullptr, 0, true},
    };
    int scritte = 0;
    for (const Caso& c : casi) {
        arc->execute(s("UPDATE vlm_art SET CODICEFO = ? WHERE CODICE = ?"), {c.fornitore, s(c.codice)});
        articolo(s(c.codice));
        if (c.messaggio)
            dlg->expectMsgBox(s(c.messaggio), c.risposta);
        premi(Qt::Key_F5);
        scritte += c.scritta;
        EXPECT_EQ(righe().size(), scritte) << c.messaggio;
        EXPECT_EQ(focus(), c.scritta ? static_cast<QWidget*>(w->txtcodart) : w->txtqua);
        if (!c.scritta)
            premi(Qt::Key_Escape);
    }
    EXPECT_EQ(valore(s("SELECT MIN(TIPOF) || MAX(TQUA) FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).toString(), s("F5VP"));
}

// F5 books with a supplier order: the article's order line of its supplier grows by what the
// booking orders - the row's quantity, or under automatic orders the whole quantity when the
// availability shown does not cover it and nothing when it does. A change moves the line by the
// difference, a reversal takes back exactly what was ordered: never a line without supplier,
// never below what it held before.
TEST_F(RigheFinestra, PrenotazioneConOrdineScriveERiprendeLaRigaDOrdine) {
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE = 'LIB2'"));
    arc->execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, QUANTITA, QUANT) VALUES ('LIB2', 'F01', 4, 0)"));
    const auto base = posting::verifica::riferimento(*arc);
    auto ordine = [this] {
        return valore(s("SELECT CAST(QUANTITA AS INTEGER) FROM vlm_ord WHERE CODICE = 'LIB2' AND FORNIT = 'F01'"))
            .toInt();
    };
    auto senzaFornitore = [this] { return conta(s("SELECT COUNT(*) FROM vlm_ord WHERE COALESCE(FORNIT, '') = ''")); };
    struct Caso {
        const char* nome;
        bool automatici;
        Qt::Key tasto;
        int quantita;
        bool copertaDallaDisponibilita; // under automatic orders: quantity within the availability shown
        int ordinata;
        int modificata; // the quantity after F1 ... F4 (0: no change)
        int ordinataDopo;
    } casi[] = {
        {"F5, ordini manuali", false, Qt::Key_F5, 2, false, 2, 5, 5},
        {"F5, automatici, disponibilita' insufficiente", true, Qt::Key_F5, 9, false, 9, 7, 7},
        {"F5, automatici, coperta dalla disponibilita'", true, Qt::Key_F5, 1, true, 0, 2, 0},
        {"F4, nessun ordine", false, Qt::Key_F4, 2, false, 0, 3, 0},
    };
    nuova();
    int numrig = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ctx().ORDINIautomatici = k.automatici;
        articolo(s("LIB2"));
        if (k.automatici)
            ASSERT_EQ(posting::numero(w->txtDisp->text()) >= posting::numero(QString::number(k.quantita)),
                      k.copertaDallaDisponibilita)
                << w->txtDisp->text().toStdString();
        w->txtqua->setText(QString::number(k.quantita));
        premi(k.tasto);
        ++numrig;
        ASSERT_EQ(righe().size(), numrig);
        EXPECT_EQ(ordine(), 4 + k.ordinata);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

        clicRiga(numrig);
        premi(Qt::Key_F1);
        w->txtqua->setText(QString::number(k.modificata));
        premi(Qt::Key_F4);
        EXPECT_EQ(ordine(), 4 + k.ordinataDopo);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

        clicRiga(numrig);
        dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
        premi(Qt::Key_F3);
        EXPECT_EQ(righe().at(numrig - 1), QStringLiteral("%1 RE LIB2 0").arg(numrig));
        EXPECT_EQ(ordine(), 4);
        EXPECT_EQ(senzaFornitore(), 0);
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
    EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_ord")), 1);
    ctx().ORDINIautomatici = false;
}

// A booking of 3 whose order was printed for good meanwhile (1 left to order, 2 ordered): its
// reversal asks before it takes the booking's copies off the order line; No leaves the line, Yes
// takes off what the line still holds to order.
TEST_F(RigheFinestra, StornoDellaPrenotazioneConOrdineStampatoInDefinitivoChiedePrima) {
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE = 'LIB2'"));
    auto ordine = [this] {
        return valore(s("SELECT CAST(QUANTITA AS INTEGER) FROM vlm_ord WHERE CODICE = 'LIB2' AND FORNIT = 'F01'"))
            .toInt();
    };
    const QString domanda = s("Attenzione: L'ordine per l'articolo LIB2 al fornitore F01 è stato stampato in "
                              "definitivo.\r\n\r\nLo storno della quantità prenotata ( 3) porterebbe la quantità da "
                              "ordinare a -2\r\n\r\nSi vuole procedere con lo storno dell'ordine al fornitore ?");
    const struct {
        const char* nome;
        int risposta;
        int ordineDopo;
    } casi[] = {{"No", dialogs::vbNo, 1}, {"Si", dialogs::vbYes, 0}};
    nuova();
    int numrig = 0;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        arc->execute(s("DELETE FROM vlm_ord"));
        articolo(s("LIB2"));
        w->txtqua->setText(s("3"));
        premi(Qt::Key_F5);
        ++numrig;
        ASSERT_EQ(ordine(), 3);
        arc->execute(s("UPDATE vlm_ord SET QUANTITA = 1, QUANT = 2"));
        clicRiga(numrig);
        dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
        dlg->expectMsgBox(domanda, k.risposta);
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
        EXPECT_EQ(righe().at(numrig - 1), QStringLiteral("%1 RE LIB2 0").arg(numrig));
        EXPECT_EQ(ordine(), k.ordineDopo);
        EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_ord WHERE QUANT = 2")), 1);
    }
    // With the line still holding all the booking's copies nothing is asked.
    arc->execute(s("DELETE FROM vlm_ord"));
    articolo(s("LIB2"));
    w->txtqua->setText(s("3"));
    premi(Qt::Key_F5);
    ++numrig;
    clicRiga(numrig);
    dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    dlg->expectAllAnswered();
    EXPECT_EQ(ordine(), 0);
}

// The same question wherever else the booking is reversed: its change with F1 and F4 (the new
// quantity ordered again after) and the deletion of the whole operation from the header. Its
// delivery asks nothing: what the line still holds to order for it comes off, as no longer
// waited for.
TEST_F(RigheFinestra, OrdineStampatoInDefinitivoChiedeAncheAlCambioEAllEliminazione) {
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE = 'LIB2'"));
    auto ordine = [this] {
        return valore(s("SELECT CAST(QUANTITA AS INTEGER) FROM vlm_ord WHERE CODICE = 'LIB2' AND FORNIT = 'F01'")).toInt();
    };
    const QString domanda = s("Attenzione: L'ordine per l'articolo LIB2 al fornitore F01 è stato stampato in "
                              "definitivo.\r\n\r\nLo storno della quantità prenotata ( 3) porterebbe la quantità da "
                              "ordinare a -2\r\n\r\nSi vuole procedere con lo storno dell'ordine al fornitore ?");
    enum Via { Cambio, Eliminazione, Consegna };
    const struct {
        const char* nome;
        Via via;
        int risposta;   // 0: nothing asked
        int ordineDopo; // 1 left to order: Yes takes it off; the change then orders its 2
    } casi[] = {
        {"cambio, No", Cambio, dialogs::vbNo, 3},
        {"cambio, Si", Cambio, dialogs::vbYes, 2},
        {"eliminazione, No", Eliminazione, dialogs::vbNo, 1},
        {"eliminazione, Si", Eliminazione, dialogs::vbYes, 0},
        {"consegna", Consegna, 0, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        // The bookings of the cases before hold nothing of this line.
        arc->execute(s("DELETE FROM vlm_ord"));
        arc->execute(s("DELETE FROM vlm_01c WHERE CODICE = 'LIB2'"));
        nuova();
        articolo(s("LIB2"));
        w->txtqua->setText(s("3"));
        premi(Qt::Key_F5);
        ASSERT_EQ(ordine(), 3);
        // The order printed for good: 2 ordered, 1 still to order.
        arc->execute(s("UPDATE vlm_ord SET QUANTITA = 1, QUANT = 2"));
        if (k.via == Eliminazione) {
            w->ANAgrafica->setCurrentIndex(0);
            w->TXTTESTricerca->setFocus();
            dlg->expectMsgBox(s("Sicuri di eliminare la vendita"), dialogs::vbYes);
        } else {
            clicRiga(1);
        }
        if (k.risposta)
            dlg->expectMsgBox(domanda, k.risposta);
        if (k.via == Eliminazione) {
            premi(Qt::Key_F3);
            EXPECT_FALSE(w->st.OPERAZIONEcaricata);
        } else if (k.via == Cambio) {
            premi(Qt::Key_F1);
            w->txtqua->setText(s("2"));
            premi(Qt::Key_F4);
            EXPECT_EQ(righe(), QStringList{s("1 VP LIB2 2")});
        } else {
            premi(Qt::Key_F9);
            EXPECT_EQ(righe(), QStringList{s("1 VE LIB2 3")});
        }
        dlg->expectAllAnswered();
        EXPECT_EQ(ordine(), k.ordineDopo);
        EXPECT_EQ(conta(s("SELECT COUNT(*) FROM vlm_ord WHERE QUANT = 2")), 1);
        w.reset();
        w = apreFinestra();
    }
}

// The running totals of the rows page move as rows are written and reversed: a sale adds its
// amount to "Totale operazione", the partial and the difference and its quantity to the
// quantity; a gift its quantity only; a booking its amount to the booked total.
TEST_F(RigheFinestra, ITotaliDellaPaginaRigheSeguonoLeRighe) {
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE = 'LIB2'"));
    const auto base = posting::verifica::riferimento(*arc);
    nuova();
    // The figures of the boxes, whatever their format.
    auto totali = [this] {
        QStringList t;
        for (QLineEdit* e : {w->TXTTOTOPE, w->Txttotpar, w->txtTOTqua, w->txtCdiffe, w->TXTTOTPARPRE})
            t << posting::testoNumero(posting::numero(e->text()));
        return t.join(s(" / "));
    };
    // LIB1 costs 10,00, LIB2 20,00.
    struct Passo {
        const char* nome;
        const char* codice;
        const char* quantita;
        Qt::Key tasto;
        int numrig; // > 0: that row is reversed instead
        const char* atteso; // operation / partial / quantity / difference / booked
    } passi[] = {
        {"vendita 2 x 10", "LIB1", "2", Qt::Key_F9, 0, "20 / 20 / 2 / 20 / 0"},
        {"omaggio 1", "CAN1", "1", Qt::Key_F6, 0, "20 / 20 / 3 / 20 / 0"},
        {"prenotazione con ordine 3 x 20", "LIB2", "3", Qt::Key_F5, 0, "20 / 20 / 3 / 20 / 60"},
        {"vendita stornata", nullptr, nullptr, Qt::Key_F3, 1, "0 / 0 / 1 / 0 / 60"},
        {"omaggio stornato", nullptr, nullptr, Qt::Key_F3, 2, "0 / 0 / 0 / 0 / 60"},
        {"prenotazione stornata", nullptr, nullptr, Qt::Key_F3, 3, "0 / 0 / 0 / 0 / 0"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        if (p.numrig > 0) {
            clicRiga(p.numrig);
            dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
        } else {
            articolo(s(p.codice));
            w->txtqua->setText(s(p.quantita));
        }
        premi(p.tasto);
        EXPECT_EQ(totali(), s(p.atteso));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

// The article search's F8 and F9 open the lists of the pupil's class: lit where the class has
// adoptions, greyed with their captions where it has none (no class typed, or a class without).
TEST_F(RigheFinestra, F8EF9DellaRicercaAccesiSoloConLeAdozioniDellaClasse) {
    arc->execute(s("INSERT INTO vlm_rad (scuola, classe, CODICELIB, S1, CONSIGLIAT, PRIORITA) VALUES "
                   "('SC01', '1', 'LIB1', NULL, NULL, '1')"));
    const struct {
        const char* classe;
        const char* f8;
        bool accesi;
    } casi[] = {{"", "F&8 Argomento", false}, {"2", "F&8 Suggerisce vendita", false}, {"1", "F&8 Suggerisce vendita", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        nuova(s(c.classe));
        EXPECT_EQ(w->CMD(8)->text(), s(c.f8));
        EXPECT_EQ(w->CMD(9)->text(), s("F&9 Gestione usato"));
        EXPECT_EQ(w->CMD(8)->isEnabled(), c.accesi);
        EXPECT_EQ(w->CMD(9)->isEnabled(), c.accesi);
        premi(Qt::Key_Escape); // to the payments
        premi(Qt::Key_Escape); // the operation closed
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 0);
    }
}

// F8 on a selected row chooses the used copy to sell, which only a used-book booking has: on any
// other row the key is grey without a caption and, pressed in the list, does nothing.
TEST_F(RigheFinestra, F8DiUnaRigaSelezionataSoloSullUsatoPrenotato) {
    usatoPrenotatoENuovo();
    articolo(s("CAN1"));
    premi(Qt::Key_F9);
    ASSERT_EQ(righe(), (QStringList{s("1 PU LIB1 1"), s("2 VP LIB2 1"), s("3 VE CAN1 1")}));
    const struct {
        int numrig;
        const char* f8;
    } casi[] = {{1, "F&8 Visualizza conto vendita"}, {2, ""}, {3, ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numrig);
        clicRiga(c.numrig);
        ASSERT_EQ(focus(), w->COrpo);
        const bool acceso = *c.f8 != 0;
        EXPECT_EQ(w->CMD(8)->text(), s(c.f8));
        EXPECT_EQ(w->CMD(8)->isEnabled(), acceso);
        // No used copy of the article bought or taken on consignment: the list says so.
        if (acceso)
            dlg->expectMsgBox(s("Nessun movimento."), dialogs::vbOK);
        premi(Qt::Key_F8);
        dlg->expectAllAnswered();
        EXPECT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
        EXPECT_EQ(focus(), acceso ? static_cast<QWidget*>(w->txtqua) : w->COrpo);
    }
    EXPECT_EQ(righe(), (QStringList{s("1 PU LIB1 1"), s("2 VP LIB2 1"), s("3 VE CAN1 1")}));
}

// F6 on a selected row of a used-book booking: the gift delivery is a booked new copy's, and the
// booking has no used copy whose history F6 would show: the key keeps its caption, grey, and
// pressed does nothing.
TEST_F(RigheFinestra, F6DiUnUsatoPrenotatoSpentoConLaSuaDidascalia) {
    usatoPrenotatoENuovo();
    ASSERT_EQ(righe(), (QStringList{s("1 PU LIB1 1"), s("2 VP LIB2 1")}));
    clicRiga(2);
    EXPECT_EQ(w->CMD(6)->text(), s("F&6 Consegna prenotato come omaggio"));
    EXPECT_TRUE(w->CMD(6)->isEnabled());
    clicRiga(1);
    ASSERT_EQ(focus(), w->COrpo);
    EXPECT_EQ(w->CMD(6)->text(), s("F&6 Consegna prenotato usato come omaggio"));
    EXPECT_FALSE(w->CMD(6)->isEnabled());
    premi(Qt::Key_F6);
    dlg->expectAllAnswered();
    EXPECT_EQ(righe(), (QStringList{s("1 PU LIB1 1"), s("2 VP LIB2 1")}));
    EXPECT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
}

// F10 on the adoption list books the titles not in stock with a supplier order of one copy.
TEST_F(RigheFinestra, TuttaLaListaOrdinaAlFornitoreITitoliNonDisponibili) {
    arc->execute(s("INSERT INTO vlm_rad (scuola, classe, CODICELIB, S1, CONSIGLIAT, PRIORITA) VALUES "
                   "('SC01', '1', 'LIB1', NULL, NULL, '1'), ('SC01', '1', 'LIB2', NULL, NULL, '2')"));
    arc->execute(s("UPDATE vlm_art SET GIACENZA = 0 WHERE CODICE = 'LIB2'"));
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE IN ('LIB1', 'LIB2')"));
    const auto base = posting::verifica::riferimento(*arc);
    nuova(s("1"));
    premi(Qt::Key_F8);
    dlg->expectMsgBox(s("TUTTA LA LISTA"), dialogs::vbYes);
    premi(Qt::Key_F10);
    ASSERT_EQ(righe().size(), 2);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    EXPECT_EQ(valore(s("SELECT GROUP_CONCAT(CODICE || ' ' || FORNIT || ' ' || CAST(QUANTITA AS INTEGER)) FROM vlm_ord"))
                  .toString(),
              s("LIB2 F01 1"));
    // Reversed, the booking takes its copy off the line again.
    clicRiga(2);
    dlg->expectMsgBox(s("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    EXPECT_EQ(valore(s("SELECT CAST(QUANTITA AS INTEGER) FROM vlm_ord WHERE CODICE = 'LIB2'")).toInt(), 0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The partial total box: each value shown adds to the sum of the partials; text that is no
// number becomes 0.
TEST_F(RigheFinestra, SommaDeiParziali) {
    nuova();
    const vb::Currency prima = w->st.TOTALEparziale;
    for (const char* t : {"5", "7,5", "abc", "2,345"})
        w->Txttotpar->setText(s(t));
    EXPECT_EQ(w->Txttotpar->text(), s("2,345"));
    EXPECT_EQ(w->st.TOTALEparziale - prima, vb::Currency::parse(s("14,85")));
}

class ListeFinestra : public RigheFinestra {
protected:
    void SetUp() override {
        RigheFinestra::SetUp();
        arc->execute(s("INSERT INTO vlm_rad (scuola, classe, CODICELIB, S1, CONSIGLIAT, PRIORITA) VALUES "
                       "('SC01', '1', 'LIB1', NULL, NULL, '1'), ('SC01', '1', 'LIB2', NULL, NULL, '2'), "
                       "('SC01', '1', 'CAN1', NULL, 'S', '3'), ('SC01', '2', 'LIB1', NULL, NULL, '1'), "
                       "('SC01', '2', 'NOIVA', NULL, NULL, '2')"));
    }
};

// The entry's quantity, price and discount on the adoption list, each showing the window's value:
// a click empties it wherever it falls, and the figure typed then is the box's, never joined to
// that value (a 10% discount over the "0" reads 10, not 100).
TEST_F(ListeFinestra, UnClicSvuotaQuantitaPrezzoEScontoDellaLista) {
    nuova(s("1"));
    premi(Qt::Key_F8);
    ASSERT_TRUE(w->st.LISTAadozioniaperta);
    for (QLineEdit* e : {w->txtscoado, w->txtpreado, w->txtquaado})
        for (const double x : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(e->objectName().toStdString() + " " + std::to_string(x));
            w->ADOzioni->setFocus();
            e->setText(e == w->txtscoado ? s("0") : e == w->txtpreado ? s("12,50") : s("1"));
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(qBound(3, int(e->width() * x), e->width() - 4), e->height() / 2));
            ASSERT_EQ(focus(), e);
            EXPECT_EQ(e->text(), QString());
            scrive(s("10"));
            EXPECT_EQ(e->text(), s("10"));
        }
}

// F8 opens the adoption list: F9 sells the current title, F4 books the next; the titles sold
// leave the list at the next opening, the booked one comes back with its booking and is
// delivered; Esc brings the rows list back.
TEST_F(ListeFinestra, ListaAdozioniVoceDopoVoce) {
    nuova(s("1"));
    premi(Qt::Key_F8);
    ASSERT_TRUE(w->st.LISTAadozioniaperta);
    EXPECT_EQ(w->st.MODOfinestra, s("F8ADOZIONI"));
    EXPECT_TRUE(w->ADOzioni->isVisible());
    EXPECT_FALSE(w->COrpo->isVisible());
    EXPECT_EQ(w->ADOzioni->rowCount(), 3);
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_EQ(w->CMD(10)->text(), s("F&10 Consegna e Prenota Tutta la lista"));
    EXPECT_TRUE(w->TXTadoAGG->currentText().contains(s(";Tot.Adoz. 10,00")));
    // The company shows stock, envelope and difference, and the column says so.
    EXPECT_EQ(w->ADOzioni->horizontalHeaderItem(5)->text(), s("Gia. /Busta/ Diff"));
    EXPECT_EQ(w->ADOzioni->item(0, 5)->text().count(s("   ")), 2);
    // A heading click sorts by that column, descending first: LIB2 ("Libro due") before LIB1;
    // each entry keeps its own info text.
    emit w->ADOzioni->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(w->ADOzioni->item(0, 13)->text(), s("LIB1"));
    EXPECT_EQ(w->ADOzioni->item(1, 13)->text(), s("LIB2"));
    emit w->ADOzioni->cellClicked(1, 0);
    EXPECT_TRUE(w->TXTadoAGG->currentText().contains(s("Cod.int: LIB2")));
    emit w->ADOzioni->horizontalHeader()->sectionClicked(13);
    EXPECT_EQ(w->ADOzioni->item(0, 13)->text(), s("CAN1"));
    emit w->ADOzioni->cellClicked(1, 0);
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    emit w->ADOzioni->horizontalHeader()->sectionClicked(14);
    emit w->ADOzioni->cellClicked(0, 0);
    // Up on the first entry stays there; Down and Up in the quantity frame walk the list.
    w->txtquaado->setFocus();
    premi(Qt::Key_Up);
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    premi(Qt::Key_Down);
    EXPECT_EQ(w->txtcodart->text(), s("LIB2"));
    premi(Qt::Key_Up);
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    w->ADOzioni->setFocus();

    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), QStringList{s("1 VE LIB1 1")});
    EXPECT_EQ(w->ADOzioni->item(0, 9)->text(), s("Consegnato"));
    EXPECT_EQ(w->txtcodart->text(), s("LIB2"));
    // The recommended title does not raise the total of the compulsory ones.
    EXPECT_TRUE(w->ADOzioni->item(2, 0)->data(Qt::UserRole + 1).toString().contains(s(";Tot.Adoz. 30,00")));
    premi(Qt::Key_F4);
    EXPECT_EQ(righe(), (QStringList{s("1 VE LIB1 1"), s("2 VP LIB2 1")}));
    EXPECT_EQ(w->ADOzioni->item(1, 9)->text(), s("Prenot. (F4)"));
    EXPECT_EQ(w->txtcodart->text(), s("CAN1"));
    dlg->expectMsgBox(s("Lista completata."), dialogs::vbOK);
    premi(Qt::Key_F6);
    EXPECT_EQ(righe().last(), s("3 OC CAN1 1"));
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.LISTAadozioniaperta);
    EXPECT_TRUE(w->COrpo->isVisible());
    EXPECT_EQ(w->COrpo->rowCount(), 3);
    EXPECT_EQ(focus(), w->txtcodart);

    premi(Qt::Key_F8);
    ASSERT_EQ(w->ADOzioni->rowCount(), 1);
    EXPECT_EQ(w->ADOzioni->item(0, 9)->text(), s("Prenot. (F4)"));
    EXPECT_EQ(w->ADOzioni->item(0, 10)->text(), s("2"));
    dlg->expectMsgBox(s("Lista completata."), dialogs::vbOK);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), (QStringList{s("1 VE LIB1 1"), s("2 VE LIB2 1"), s("3 OC CAN1 1")}));
    EXPECT_EQ(w->ADOzioni->item(0, 9)->text(), s("Consegnato"));
    EXPECT_EQ(contatori(s("LIB2")), s("1 0"));
    premi(Qt::Key_Escape);

    // Nothing left to deliver: told, and the rows list stays.
    dlg->expectMsgBox(s("Nessuna adozione o tutti i testi sono stati consegnati."), dialogs::vbOK);
    premi(Qt::Key_F8);
    EXPECT_FALSE(w->st.LISTAadozioniaperta);
    EXPECT_TRUE(w->COrpo->isVisible());
}

// F2 "Cambia Prezzo": only F4 saves the typed price as the article's; the entry shows it and
// nothing is booked until the next F4.
TEST_F(ListeFinestra, PrezzoCambiatoDallaLista) {
    nuova(s("1"));
    premi(Qt::Key_F8);
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    premi(Qt::Key_F2);
    EXPECT_EQ(w->CMD(4)->text(), s("F&4 Salva prezzo"));
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_FALSE(w->CMD(k)->isEnabled()) << k;
    EXPECT_EQ(focus(), w->txtpreado);
    w->txtpreado->setText(s("11,50"));
    dlg->expectMsgBox(s("codici a barre alternativi"), dialogs::vbNo);
    premi(Qt::Key_F4);
    EXPECT_EQ(vb::Currency::fromVariant(valore(s("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'"))),
              vb::Currency::parse(s("11,5")));
    EXPECT_EQ(w->ADOzioni->item(0, 8)->text(), s("11,50"));
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(w->st.MODOfinestra, s("F8ADOZIONI"));
    EXPECT_TRUE(w->CMD(9)->isEnabled());
    premi(Qt::Key_F4);
    EXPECT_EQ(righe(), QStringList{s("1 VP LIB1 1")});
}

// F10 sells what the shop has and books with an order what it lacks, then closes the list.
TEST_F(ListeFinestra, TuttaLaListaVendutaOPrenotata) {
    arc->execute(s("UPDATE vlm_art SET GIACENZA = 0 WHERE CODICE = 'LIB2'"));
    arc->execute(s("UPDATE vlm_art SET CODICEFO = 'F01' WHERE CODICE IN ('LIB1', 'LIB2')"));
    nuova(s("1"));
    premi(Qt::Key_F8);
    ASSERT_TRUE(w->st.LISTAadozioniaperta);
    dlg->expectMsgBox(s("TUTTA LA LISTA"), dialogs::vbYes);
    premi(Qt::Key_F10);
    const QStringList r = righe();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0), s("1 VE LIB1 1"));
    EXPECT_TRUE(r.at(1).startsWith(s("2 VP LIB2 1")));
    EXPECT_EQ(valore(s("SELECT TIPOF FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = 2"), {n}).toString(), s("F5"));
    EXPECT_FALSE(w->st.LISTAadozioniaperta);
    EXPECT_EQ(w->COrpo->rowCount(), 2);
}

// The used-book list of class 2: its own titles, then those of class 1 not already listed; a
// copy bought from the customer marks its entry and the walk goes on past the separators.
TEST_F(ListeFinestra, ListaUsatoDueClassi) {
    arc->execute(s("INSERT INTO vlm_rad (scuola, classe, CODICELIB, PRIORITA) VALUES ('SC01', '2', 'MANCA', '3')"));
    nuova(s("2"));
    dlg->expectMsgBox(s("Il codice MANCA risulta adottato (Liceo Dante --(SC01) 2)"), dialogs::vbOK);
    premi(Qt::Key_F9);
    ASSERT_TRUE(w->st.LISTAusatoaperta);
    EXPECT_EQ(w->st.MODOfinestra, s("F9USATO"));
    QStringList testi;
    for (int r = 0; r < w->Usato->rowCount(); ++r)
        testi << w->Usato->item(r, 0)->text() + QLatin1Char('|') + w->Usato->item(r, 1)->text();
    EXPECT_EQ(testi, (QStringList{s("****|ADOZIONI ANNO ATTUALE"), s("LIB1|Libro uno"), s("NOIVA|Senza iva"),
                                  s("****|"), s("****|ADOZIONI ANNO PRECEDENTE"), s("LIB2|Libro due"),
                                  s("CAN1|Cancelleria")}));
    EXPECT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_EQ(w->CMD(2)->text(), s("F&2 Acquista"));
    EXPECT_FALSE(w->CMD(6)->isEnabled());

    w->txtpreado->setText(s("5"));
    premi(Qt::Key_F2);
    ASSERT_EQ(righe(), QStringList{s("1 AU LIB1 1")});
    EXPECT_EQ(w->Usato->item(1, 9)->text(), s("Acq. Usato"));
    EXPECT_NE(w->Usato->item(1, 17)->text(), s("0"));
    EXPECT_EQ(w->txtcodart->text(), s("NOIVA"));
    // Down passes over the separators.
    premi(Qt::Key_Down);
    EXPECT_EQ(w->txtcodart->text(), s("LIB2"));
    // A copy sold without a chosen one only when forced; the entry is delivered.
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), (QStringList{s("1 AU LIB1 1"), s("2 VU LIB2 1")}));
    EXPECT_EQ(w->Usato->item(5, 9)->text(), s("Consegnato"));
    // The copy the customer brought in is not sold back to them.
    emit w->Usato->cellClicked(1, 0);
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    dlg->expectMsgBox(s("venditore ed acquirente non possono essere gli stessi"), dialogs::vbOK);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe().size(), 2);

    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.LISTAusatoaperta);
    EXPECT_FALSE(w->Usato->isVisible());
    EXPECT_TRUE(w->COrpo->isVisible());
    EXPECT_EQ(w->COrpo->rowCount(), 2);
}

// F9 on a booking whose price is no longer the catalogue's: the user picks the price; too many
// copies are refused before anything is written; F6 (a gift) asks nothing about the price.
TEST_F(RigheFinestra, ConsegnaConPrezzoDiAnagraficaEQuantitaErrata) {
    nuova();
    articolo(s("LIB1"));
    w->txtpre->setText(s("10"));
    premi(Qt::Key_F4);
    articolo(s("LIB2"));
    w->txtpre->setText(s("10"));
    premi(Qt::Key_F4);
    ASSERT_EQ(righe(), (QStringList{s("1 VP LIB1 1"), s("2 VP LIB2 1")}));
    arc->execute(s("UPDATE vlm_art SET PREZZO = 12"));

    clicRiga(1);
    w->txtqua->setText(s("2"));
    dlg->expectMsgBox(s("Prezzo al momento della prenotazione 10,00\r\nPrezzo memorizzato in anagrafica articoli 12,00"),
                      dialogs::vbYes);
    dlg->expectMsgBox(s("Attenzione: quantità errata."), dialogs::vbOK);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), (QStringList{s("1 VP LIB1 1"), s("2 VP LIB2 1")}));
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(posting::numero(w->txtpre->text()), posting::numero(s("12")));
    EXPECT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));

    w->txtqua->setText(s("1"));
    w->txtpre->setText(s("10"));
    dlg->expectMsgBox(s("Si vuole utilizzare il prezzo memorizzato in anagrafica articoli ?"), dialogs::vbNo);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), (QStringList{s("1 VE LIB1 1"), s("2 VP LIB2 1")}));
    EXPECT_EQ(vb::Currency::fromVariant(valore(s("SELECT PREZZO FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = 1"), {n})),
              vb::Currency::fromInt(10));

    clicRiga(2);
    premi(Qt::Key_F6);
    EXPECT_EQ(righe(), (QStringList{s("1 VE LIB1 1"), s("2 OC LIB2 1")}));
}

// F9 on a booked used copy: more copies than booked are refused; fewer leave the rest booked.
TEST_F(RigheFinestra, UsatoPrenotatoConsegnatoInParte) {
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F7);
    w->txtqua->setText(s("3"));
    w->txtpre->setText(s("6"));
    premi(Qt::Key_F5);
    ASSERT_EQ(righe(), QStringList{s("1 PU LIB1 3")});
    auto articPU = [&] {
        return valore(s("SELECT CAST(COALESCE(ARTICPU, 0) AS INTEGER) FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toInt();
    };
    ASSERT_EQ(articPU(), 3);

    clicRiga(1);
    w->txtqua->setText(s("4"));
    dlg->expectMsgBox(s("Attenzione: quantità errata."), dialogs::vbOK);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), QStringList{s("1 PU LIB1 3")});
    EXPECT_EQ(focus(), w->txtqua);

    w->txtqua->setText(s("1"));
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), (QStringList{s("1 PU LIB1 2"), s("2 VU LIB1 1")}));
    EXPECT_EQ(articPU(), 2);

    clicRiga(1);
    w->txtqua->setText(s("2"));
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    premi(Qt::Key_F9);
    // The last copies sold: the sale takes the booking's row.
    EXPECT_EQ(righe(), (QStringList{s("1 VU LIB1 2"), s("2 VU LIB1 1")}));
    EXPECT_EQ(articPU(), 0);
}

// F6 in used-book entry: the history of the copy on the first line of the typed article, only
// when that line is a used-book movement.
TEST_F(RigheFinestra, StoriaUsatoDallaRigaDiInserimento) {
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F7);
    w->txtpre->setText(s("6"));
    premi(Qt::Key_F2);
    ASSERT_EQ(righe(), QStringList{s("1 AU LIB1 1")});
    const QString progressivo = valore(s("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ?"), {n}).toString();

    articolo(s("LIB1"));
    premi(Qt::Key_F7);
    dlg->expectMsgBox(s("Progressivo usato ") + progressivo + s("\r\n\r\nAcquistato il "), dialogs::vbOK);
    premi(Qt::Key_F6);
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_TRUE(w->st.INPUTusato);
    EXPECT_EQ(w->st.MODOfinestra, s("INPUTLIBERO"));

    // An article not in the operation, or first found on a line of new books.
    w->txtcodart->setText(s("LIB2"));
    dlg->expectMsgBox(s("Attenzione: Nessuna movimentazione usato nell'operazione."), dialogs::vbOK);
    premi(Qt::Key_F6);
    premi(Qt::Key_F11);
    w->txtcodart->setText(s("LIB1"));
    premi(Qt::Key_F9);
    ASSERT_EQ(righe(), (QStringList{s("1 AU LIB1 1"), s("2 VE LIB1 1")}));
    ASSERT_EQ(w->COrpo->item(0, 0)->data(Qt::UserRole).toInt(), 2);
    dlg->expectMsgBox(s("Testo già venduto"), dialogs::vbYes);
    articolo(s("LIB1"));
    premi(Qt::Key_F7);
    dlg->expectMsgBox(s("Attenzione: Nessuna movimentazione usato nell'operazione."), dialogs::vbOK);
    premi(Qt::Key_F6);
    EXPECT_TRUE(w->COrpo->selectedItems().isEmpty());
}

// F6 on a selected used-copy row shows the copy's history; a copy sold by force, without one of
// the list, has none: the key keeps its caption, grey, and pressed does nothing.
TEST_F(RigheFinestra, InfoUsatoDiUnaRigaSelezionataSoloConLaSuaStoria) {
    nuova();
    articolo(s("LIB1"));
    premi(Qt::Key_F7);
    w->txtpre->setText(s("6"));
    premi(Qt::Key_F2);
    articolo(s("LIB2"));
    premi(Qt::Key_F7);
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    premi(Qt::Key_F9);
    ASSERT_EQ(righe(), (QStringList{s("1 AU LIB1 1"), s("2 VU LIB2 1")}));
    ASSERT_EQ(valore(s("SELECT COALESCE(PROGUSATO, 0) FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = 2"), {n}).toInt(), 0);
    const QString progressivo =
        valore(s("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = 1"), {n}).toString();

    clicRiga(1);
    EXPECT_EQ(w->CMD(6)->text(), s("F&6 Info acquisto e vendita usato"));
    EXPECT_TRUE(w->CMD(6)->isEnabled());
    dlg->expectMsgBox(s("Progressivo usato ") + progressivo, dialogs::vbOK);
    premi(Qt::Key_F6);
    dlg->expectAllAnswered();

    clicRiga(2);
    EXPECT_EQ(w->CMD(6)->text(), s("F&6 Info acquisto e vendita usato"));
    EXPECT_FALSE(w->CMD(6)->isEnabled());
    premi(Qt::Key_F6);
    EXPECT_EQ(righe(), (QStringList{s("1 AU LIB1 1"), s("2 VU LIB2 1")}));
    EXPECT_EQ(w->st.MODOfinestra, s("CORPOSELEZIONATO"));
}

// From the used-book list the company's discount goes into the row and the list's box while that
// box holds "0"; a purchase leaves "0" to the next entry, a booking its discount, and a discount
// typed into the box is the row's.
TEST_F(ListeFinestra, ScontoDellaDittaDallaListaUsato) {
    conLoScontoUsatoDellaDitta();
    nuova(s("1"));
    premi(Qt::Key_F9);
    ASSERT_TRUE(w->st.LISTAusatoaperta);
    const auto sconto = [&](int numrig) {
        return valore(s("SELECT TQUA || ' ' || CAST(SCO1 AS INTEGER) FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"),
                      {n, numrig})
            .toString();
    };
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    EXPECT_EQ(w->txtscoado->text(), s("0"));
    w->txtpreado->setText(s("5"));
    premi(Qt::Key_F2);
    EXPECT_EQ(sconto(1), s("AU 10"));
    ASSERT_EQ(w->txtcodart->text(), s("LIB2"));
    EXPECT_EQ(w->txtscoado->text(), s("0"));
    w->txtpreado->setText(s("5"));
    premi(Qt::Key_F5);
    EXPECT_EQ(sconto(2), s("PU 8"));
    ASSERT_EQ(w->txtcodart->text(), s("CAN1"));
    EXPECT_EQ(w->txtscoado->text(), s("8"));
    w->txtscoado->setText(s("3"));
    w->txtpreado->setText(s("5"));
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    dlg->expectMsgBox(s("Lista completata."), dialogs::vbOK);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(sconto(3), s("VU 3"));
}

// The used-book list: an entry already moved in the operation takes no second intake; a copy
// is sold only in the quantity the entry holds.
TEST_F(ListeFinestra, UsatoGiaMovimentatoEQuantitaDiversa) {
    nuova(s("1"));
    premi(Qt::Key_F9);
    ASSERT_TRUE(w->st.LISTAusatoaperta);
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    const int r = w->Usato->currentRow();
    w->txtpreado->setText(s("5"));
    premi(Qt::Key_F1);
    ASSERT_EQ(righe(), QStringList{s("1 DU LIB1 1")});
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F5}) {
        emit w->Usato->cellClicked(r, 0);
        ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
        dlg->expectMsgBox(s("Attenzione: Testo già movimentato"), dialogs::vbOK);
        premi(k);
        EXPECT_EQ(righe().size(), 1);
        EXPECT_EQ(focus(), w->Usato);
    }

    // LIB2 holds nothing: one copy only.
    emit w->Usato->cellClicked(r + 1, 0);
    ASSERT_EQ(w->txtcodart->text(), s("LIB2"));
    EXPECT_EQ(w->txtquaado->text(), s("1"));
    w->txtquaado->setText(s("2"));
    dlg->expectMsgBox(s("Attenzione quantità diversa da quella movimentata."), dialogs::vbOK);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe().size(), 1);
    EXPECT_EQ(focus(), w->txtquaado);
    w->txtquaado->setText(s("1"));
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    premi(Qt::Key_F9);
    EXPECT_EQ(righe(), (QStringList{s("1 DU LIB1 1"), s("2 VU LIB2 1")}));
}

// An entry the list's own keys moved reads by the words they wrote: a consignment ("Dep.Usato")
// is not sold back to the customer who brought it, a booking ("Pren. Usato") is delivered by the
// sale, which takes the booking back.
TEST_F(ListeFinestra, UsatoMovimentatoDallaListaEPoiVenduto) {
    nuova(s("1"));
    premi(Qt::Key_F9);
    ASSERT_TRUE(w->st.LISTAusatoaperta);
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    const int r = w->Usato->currentRow();
    w->txtpreado->setText(s("5"));
    premi(Qt::Key_F1);
    ASSERT_EQ(w->txtcodart->text(), s("LIB2"));
    w->txtpreado->setText(s("5"));
    premi(Qt::Key_F5);
    ASSERT_EQ(righe(), (QStringList{s("1 DU LIB1 1"), s("2 PU LIB2 1")}));
    EXPECT_EQ(w->Usato->item(r, 9)->text(), s("Dep.Usato"));
    EXPECT_EQ(w->Usato->item(r + 1, 9)->text(), s("Pren. Usato"));

    emit w->Usato->cellClicked(r, 0);
    ASSERT_EQ(w->txtcodart->text(), s("LIB1"));
    dlg->expectMsgBox(s("venditore ed acquirente non possono essere gli stessi"), dialogs::vbOK);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(righe(), (QStringList{s("1 DU LIB1 1"), s("2 PU LIB2 1")}));
    EXPECT_EQ(w->Usato->item(r, 9)->text(), s("Dep.Usato"));

    emit w->Usato->cellClicked(r + 1, 0);
    ASSERT_EQ(w->txtcodart->text(), s("LIB2"));
    dlg->expectMsgBox(s("VUOI FORZARE"), dialogs::vbYes);
    premi(Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(righe(), (QStringList{s("1 DU LIB1 1"), s("3 VU LIB2 1")}));
    EXPECT_EQ(w->Usato->item(r + 1, 9)->text(), s("Consegnato"));
    EXPECT_EQ(valore(s("SELECT CAST(COALESCE(ARTICPU, 0) AS INTEGER) FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toInt(), 0);
}

// Which adoptions become entries, and what an entry shows.
class VociAdozioni : public PrenotTest {};

TEST_F(VociAdozioni, SezioniTenuteEColonne) {
    ctx().FORMATOquantita = s("0");
    arc->execute(s("INSERT INTO vlm_rad (scuola, classe, CODICELIB, S1, S2, INPOSSESSO, CONSIGLIAT, NUOVAADO, PRIORITA) "
                   "VALUES ('SC01', '3', 'LIB1', 'A', 'B', NULL, NULL, 'S', '1'), "
                   "('SC01', '3', 'LIB2', 'A', 'C', NULL, NULL, NULL, '2'), "
                   "('SC01', '3', 'CAN1', NULL, NULL, NULL, 'S', NULL, '3'), "
                   "('SC01', '3', 'NOIVA', NULL, NULL, 'S', NULL, NULL, '4')"));
    // LIB1 in two stores: listed once.
    arc->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('LIB1', 'D2', 1)"));
    arc->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, STATO) "
                   "VALUES (900, 'VF', 1, 'LIB1', 'VP', 2, '*')"));
    ParametriListe p;
    p.scuola = s("SC01");
    p.classe = s("3");
    p.sezione = s("b");

    struct Caso {
        QList<RigaTenuta> righe;
        QStringList codici;
    };
    const RigaTenuta venduta{s("NOIVA"), s("VE"), s("Vendita"), s("1"), s("1"), QString(), 1};
    const RigaTenuta prenotata{s("CAN1"), s("VP"), s("Prenot. (F4)"), s("2,40"), s("2"), QString(), 2};
    const QList<Caso> casi{
        {{}, {s("LIB1"), s("CAN1"), s("NOIVA")}},
        {{venduta}, {s("LIB1"), s("CAN1")}},
        {{venduta, prenotata}, {s("LIB1"), s("CAN1")}},
    };
    for (const Caso& c : casi) {
        QStringList codici;
        for (const VoceLista& v : VOCIadozioni(*arc, p, c.righe))
            codici << v.colonne.at(13);
        EXPECT_EQ(codici, c.codici);
    }
    const QList<VoceLista> voci = VOCIadozioni(*arc, p, {prenotata});
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci.at(0).colonne.at(4), s("S--"));
    EXPECT_EQ(voci.at(0).colonne.at(5), s("005   002   003"));
    EXPECT_EQ(voci.at(1).colonne.at(9), s("Prenot. (F4)"));
    EXPECT_EQ(voci.at(1).colonne.at(8), s("2,40"));
    EXPECT_EQ(voci.at(1).colonne.at(11), s("2"));
    EXPECT_EQ(voci.at(1).colonne.at(12), s("GEN"));
    EXPECT_TRUE(voci.at(0).info.contains(s(" ;Sezioni: AB")));
    // Recommended and owned titles do not raise the total.
    EXPECT_TRUE(voci.at(2).info.contains(s(";Tot.Adoz. 10,00")));

    // Without the pupil's section every title; the used-book list of class 3 without class 2.
    p.sezione.clear();
    EXPECT_EQ(VOCIadozioni(*arc, p, {}).size(), 4);
    int precedenti = -1;
    const QList<VoceLista> usato = VOCIusato(*arc, p, {}, precedenti);
    EXPECT_EQ(usato.size(), 5);
    EXPECT_TRUE(usato.at(0).separatore);
    EXPECT_EQ(precedenti, 0);
    EXPECT_TRUE(usato.at(1).info.contains(s(" ;Sezioni: TUTTE")));
}

} // namespace
