// An article brought to the counter: its data, refusals, and its price from lists,
// promotions and pack barcodes.
#include "test_banco_fixture.h"

#include "counter/banco_prezzi.h"
#include "platform/dialogs.h"
#include "posting/articolo_vendita.h"
#include "posting/tasti_riga_vendita.h"

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

// Calls the loading and key-bar functions directly, with no window open; what the boxes would show
// comes back as text in the result.
class ArticoloBanco : public VenditaTest {
protected:
    // The fixed date lies after 17 September 2011, so an article coded "20" comes back as "21".
    // programma keeps its default, which gives the counter's way of checking the VAT code; a test
    // wanting another fills in its own request.
    DatiArticolo carica(const QString& codice, const QString& listino = QStringLiteral("Listino 1"),
                        const QString& codivaTestata = {}) {
        RichiestaArticolo r;
        r.codice = codice;
        r.listino = listino;
        r.codivaTestata = codivaTestata;
        r.dataTestata = QDate(2024, 3, 15);
        return CARICAarticolo(*arc, r);
    }
};

TEST_F(ArticoloBanco, DatiEPrezzoDelListinoScelto) {
    const DatiArticolo d = carica(QStringLiteral("LIB1"), QStringLiteral("Listino 3"));
    EXPECT_EQ(d.esito, EsitoArticolo::Caricato);
    EXPECT_EQ(d.txtpre, QStringLiteral("8,00")); // with the decimals of the company's prices
    EXPECT_EQ(d.Txtiva, QStringLiteral("4"));
    EXPECT_EQ(d.Txtdes, QStringLiteral("Libro uno"));
    EXPECT_EQ(d.txtfor, QStringLiteral("GEN"));
    EXPECT_EQ(d.txtgia, QStringLiteral("5"));
    EXPECT_EQ(d.TXTQTAXCOL, QStringLiteral("1"));
    EXPECT_TRUE(d.rigaDeposito);
    // A list name without a number falls back on the first list, 10,00, where the third one above
    // gave 8,00.
    EXPECT_EQ(carica(QStringLiteral("LIB1"), QStringLiteral("Listino scuola")).txtpre, QStringLiteral("10,00"));
    // The sale's own VAT code replaces the article's, in force at the sale's date.
    EXPECT_EQ(carica(QStringLiteral("LIB1"), QStringLiteral("Listino 1"), QStringLiteral("ES")).Txtiva, QStringLiteral("ES"));
    EXPECT_EQ(carica(QStringLiteral("NESSUNO")).esito, EsitoArticolo::NonTrovato);
}

TEST_F(ArticoloBanco, ArticoliRifiutatiAlBanco) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '99' WHERE CODICE = 'LIB2'"));
    // The three new articles take the default VAT code "4", which exists, so they pass the VAT
    // check and are refused for their type or for CONAI instead.
    articolo(QStringLiteral("FIS"), QStringLiteral("Modulo fiscale"), {}, "1");
    articolo(QStringLiteral("SCA"), QStringLiteral("Con scadenza"), {}, "1");
    articolo(QStringLiteral("LEV"), QStringLiteral("Imballo"), {}, "1");
    arc->execute(QStringLiteral("UPDATE vlm_art SET TART = 'F' WHERE CODICE = 'FIS'"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET TART = 's' WHERE CODICE = 'SCA'"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET CONAI = 1 WHERE CODICE = 'LEV'"));
    struct Caso {
        const char* codice;
        const char* messaggio;
        EsitoArticolo esito;
    } casi[] = {
        {"NOIVA", "Impossibile continuare: Codice iva non definito in anagrafica articoli.", EsitoArticolo::RifiutatoIva},
        {"LIB2", "Attenzione: Codice iva (99) inserito in anagrafica articoli inesistente.", EsitoArticolo::RifiutatoIva},
        {"FIS", "Attenzione : Impossibile movimentare articoli fiscali dalla vendita al banco.", EsitoArticolo::RifiutatoTipo},
        {"SCA", "Attenzione : Movimentazione di articoli con scadenza dalla vendita al banco.", EsitoArticolo::RifiutatoTipo},
        {"LEV", "Attenzione: Articolo soggetto a CONAI, movimentazione possibile solo dalla fatturazione.",
         EsitoArticolo::RifiutatoConai},
    };
    for (const Caso& c : casi) {
        // The answer is scripted before the call because the box opens while the article is
        // loading. NOIVA and LIB2 end in the same esito, as do FIS and SCA, so the message is what
        // tells the reasons apart.
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        EXPECT_EQ(carica(QLatin1String(c.codice)).esito, c.esito) << c.codice;
    }
}

// The old VAT code "20" stands for "21" from 17 September 2011: the counter looks up the
// article's own code, sales and bookings the code in force at the operation's date.
TEST_F(ArticoloBanco, IlCodiceIvaInVigoreAllaData) {
    // Only "20" gets a row and "21" stays missing. The same article therefore loads at the
    // counter, which looks up "20" and then hands back "21", and is refused for VENDITE_P, which
    // looks up "21" but names the article's own 20 in the message.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '20', 'Iva 20', 20)"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '20' WHERE CODICE = 'LIB1'"));
    const DatiArticolo banco = carica(QStringLiteral("LIB1"));
    EXPECT_EQ(banco.esito, EsitoArticolo::Caricato);
    EXPECT_EQ(banco.Txtiva, QStringLiteral("21"));
    RichiestaArticolo r;
    r.codice = QStringLiteral("LIB1");
    r.dataTestata = QDate(2024, 3, 15);
    r.programma = QStringLiteral("VENDITE_P");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice iva (20) inserito in anagrafica articoli inesistente."), dialogs::vbOK);
    EXPECT_EQ(CARICAarticolo(*arc, r).esito, EsitoArticolo::RifiutatoIva);
    // Before that date the code stands as it is.
    r.dataTestata = QDate(2011, 9, 16);
    // 16 September 2011 is the last day before the change: 20 is looked up, found and returned
    // unchanged.
    EXPECT_EQ(CARICAarticolo(*arc, r).Txtiva, QStringLiteral("20"));
    dlg->expectAllAnswered();
}

// Types A, E and V have a label and a length of 5 and leave the price box empty; L has length 20
// and keeps the price; D has no variants, so its length is 0.
TEST_F(ArticoloBanco, TipiConVarianti) {
    struct Caso {
        const char* tart;
        const char* etichetta;
        int lunghezza;
        bool varianti;
        bool prezzoVuoto;
    } casi[] = {{"A", "Taglia e Colore", 5, true, true}, {"E", "Numero di Uscita", 5, true, true},
                {"V", "Variante : 1 e 2", 5, true, true}, {"L", "", 20, true, false}, {"D", "", 0, false, false}};
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("UPDATE vlm_art SET TART = ? WHERE CODICE = 'LIB1'"), {QLatin1String(c.tart)});
        const DatiArticolo d = carica(QStringLiteral("LIB1"));
        EXPECT_EQ(d.lblvariante, QString::fromUtf8(c.etichetta)) << c.tart;
        EXPECT_EQ(d.LUNGHEZZAvariante, c.lunghezza) << c.tart;
        EXPECT_EQ(d.ARTICOLOavarianti, c.varianti) << c.tart;
        EXPECT_EQ(d.txtpre.isEmpty(), c.prezzoVuoto) << c.tart;
    }
    // The loop leaves LIB1 with type D, and for that type TIPOarticolo comes back empty.
    EXPECT_EQ(carica(QStringLiteral("LIB1")).TIPOarticolo, QString());
}

// The warning already comes when stock equals the minimum: LIB1 has 5 against 5 and warns, LIB2
// has 3 against 2 and does not. Only one box is scripted for the two loads.
TEST_F(ArticoloBanco, AvvisoSottoscorta) {
    ctx().AVVISOsottoscorta = true;
    arc->execute(QStringLiteral("UPDATE vlm_01s SET SCORTA = 5 WHERE CODICE = 'LIB1'"));
    arc->execute(QStringLiteral("UPDATE vlm_01s SET SCORTA = 2 WHERE CODICE = 'LIB2'"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOK);
    EXPECT_TRUE(carica(QStringLiteral("LIB1")).sottoscorta);
    EXPECT_FALSE(carica(QStringLiteral("LIB2")).sottoscorta);
}

// Price calculation for LIB1 alone, on top of a purchase price, three promotions and a pack
// barcode.
class PrezzoBanco : public VenditaTest {
protected:
    void SetUp() override {
        VenditaTest::SetUp();
        arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = 8 WHERE CODICE = 'LIB1'"));
        // With C3 '2' the price is that of the list numbered in N3 and the discount is N2: SET
        // gives list 3, 8,00, with 10 % off. With C3 '1' N1 is the percentage added to PREZZOA. C1
        // and C2 are the first and last day, as day/month/year text.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C3, N1, N2, N3) VALUES "
                                    "('PR', 'SET', 'Settembre', '01/09/2012', '30/09/2012', '2', 0, 10, 3), "
                                    "('PR', 'RIC', 'Ricarico', '01/01/2024', '31/12/2024', '1', 25, 0, 0), "
                                    "('PR', 'RIC3', 'Ricarico', '01/01/2024', '31/12/2024', '1', 33.33, 0, 0)"));
        arc->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC, QUANTITA, DESCRIZ, PREZZO) "
                                    "VALUES ('LIB1', '2000000000015', 6, 'Confezione da 6', 12)"));
    }
    // The price starts as "10", without decimals. A recalculated price comes back as "10,00", so
    // the tests can tell it from a box that was left as it was.
    CampiPrezzo campi(const QString& promozione = {}) {
        CampiPrezzo c;
        c.TXTCODART = QStringLiteral("LIB1");
        c.BARCODEletto = QStringLiteral("9788800000011");
        c.PROMOZIONEarticolo = promozione;
        c.LIStino = QStringLiteral("Listino 1");
        c.txtbar = QStringLiteral("9788800000011");
        c.txtpre = QStringLiteral("10");
        c.TXTSCO1 = QStringLiteral("0");
        c.TXTQUA = QStringLiteral("1");
        return c;
    }
};

// Both ends of the period count: 1 and 30 September give the promotion, 1 October gives the first
// list's 10,00 with no discount.
TEST_F(PrezzoBanco, PromozioneDiListinoSoloNelSuoPeriodo) {
    struct Caso {
        QDate giorno;
        const char* prezzo;
        const char* sconto;
    } casi[] = {{QDate(2012, 9, 1), "8,00", "10"}, {QDate(2012, 9, 30), "8,00", "10"}, {QDate(2012, 10, 1), "10,00", "0"}};
    for (const Caso& k : casi) {
        CampiPrezzo c = campi(QStringLiteral("SET"));
        CALCOLAprezzo(*arc, c, k.giorno);
        EXPECT_EQ(c.txtpre, QLatin1String(k.prezzo)) << k.giorno.toString().toStdString();
        EXPECT_EQ(c.TXTSCO1, QLatin1String(k.sconto));
    }
}

TEST_F(PrezzoBanco, RicaricoSulPrezzoDiAcquisto) {
    // 8 + 25 %, 8 + 33,33 % (10,6664): shown with the price's decimals, as any price of the box.
    for (const auto& [promozione, prezzo] : {std::pair{"RIC", "10,00"}, std::pair{"RIC3", "10,67"}}) {
        CampiPrezzo c = campi(QLatin1String(promozione));
        CALCOLAprezzo(*arc, c, QDate(2024, 3, 15));
        EXPECT_EQ(c.txtpre, QLatin1String(prezzo)) << promozione;
    }
    // Without a purchase price there is nothing to add the percentage to: after the message the
    // price stays "10" as it came in.
    arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = NULL WHERE CODICE = 'LIB1'"));
    CampiPrezzo senza = campi(QStringLiteral("RIC"));
    dlg->expectMsgBox(QStringLiteral("Attenzione nell'articolo LIB1 non è indicato l'ultimo prezzo di acquisto: Applico il prezzo standard."),
                      dialogs::vbOK);
    CALCOLAprezzo(*arc, senza, QDate(2024, 3, 15));
    EXPECT_EQ(senza.txtpre, QStringLiteral("10"));
    EXPECT_EQ(senza.TXTSCO1, QStringLiteral("0"));
}

TEST_F(PrezzoBanco, PromozioneInesistente) {
    CampiPrezzo c = campi(QStringLiteral("NOPE"));
    dlg->expectMsgBox(QStringLiteral("Attenzione codice promozione NOPE non trovata: Applico il prezzo standard."), dialogs::vbOK);
    CALCOLAprezzo(*arc, c, QDate(2024, 3, 15));
    // Here the price is worked out again from the first list, hence the decimals, unlike the case
    // of the missing purchase price.
    EXPECT_EQ(c.txtpre, QStringLiteral("10,00"));
}

TEST_F(PrezzoBanco, BarcodeDellaConfezione) {
    CampiPrezzo c = campi();
    // The pack's barcode arrives in the alternative field, with the main one empty. Its row in
    // vlm_bca then supplies quantity, price and description; 12 for the pack of 6 gives 2,00 each.
    c.BARCODEletto.clear();
    c.BARCODEalternativo = QStringLiteral("2000000000015");
    CALCOLAprezzo(*arc, c, QDate(2024, 3, 15));
    EXPECT_EQ(c.TXTQUA, QStringLiteral("6"));
    EXPECT_EQ(c.txtpre, QStringLiteral("2,00"));
    EXPECT_EQ(c.Txtdes, QStringLiteral("Confezione da 6"));
}

TEST_F(ArticoloBanco, BarreDeiTasti) {
    // The bar is indexed by function key, so b[4] is F4. A key with no use here keeps its bare
    // name and is disabled; the type "A" gives F10 its sizes and colours caption.
    const BarraTasti b = IMPOSTAtastiinputriga(true, QStringLiteral("A"), true);
    EXPECT_EQ(b[4].caption, QStringLiteral("F&4"));
    EXPECT_FALSE(b[4].enabled);
    EXPECT_EQ(b[5].caption, QStringLiteral("F&5 Prenota"));
    EXPECT_EQ(b[7].caption, QStringLiteral("F&7"));
    EXPECT_FALSE(b[7].enabled);
    EXPECT_EQ(b[10].caption, QStringLiteral("F1&0 Taglie/colori"));
    const BarraTasti r = IMPOSTAtastiriga(QStringLiteral("VP"));
    EXPECT_EQ(r[9].caption, QStringLiteral("F&9 Consegna prenotato"));
    EXPECT_TRUE(r[9].enabled);
    EXPECT_FALSE(IMPOSTAtastiriga(QStringLiteral("VE"))[9].enabled);
    BarraTasti m;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOK);
    // Without the right to modify, the result is a message and false; with it, the bar in m is
    // filled for editing, with F4 to save and F1 off.
    EXPECT_FALSE(MODIFICAriga(false, m));
    ASSERT_TRUE(MODIFICAriga(true, m));
    EXPECT_EQ(m[4].caption, QStringLiteral("F&4 Salva Modifica"));
    EXPECT_FALSE(m[1].enabled);
}

// The second argument names the field to write: the description is taken from the row, the price
// from the last argument.
TEST_F(ArticoloBanco, F10AggiornaIlCampoCambiato) {
    RigaBanco r = riga(QStringLiteral("LIB2"));
    r.txtdes = QStringLiteral("Libro due, nuova edizione");
    AGGIORNAcampoarticolo(r, QStringLiteral("DESCRIZ"), {}, QStringLiteral("Listino 1"), {}, {});
    dlg->expectMsgBox(QStringLiteral("dei codici a barre alternativi"), dialogs::vbNo);
    // The list picks the column: Listino 2 writes PREZZO2, and PREZZO stays at 20.
    AGGIORNAcampoarticolo(r, QStringLiteral("PREZZO"), {}, QStringLiteral("Listino 2"), {}, QStringLiteral("21,50"));
    // A price box left empty or holding no number changes nothing, and asks nothing.
    AGGIORNAcampoarticolo(r, QStringLiteral("PREZZO"), {}, QStringLiteral("Listino 2"), {}, QString());
    AGGIORNAcampoarticolo(r, QStringLiteral("PREZZO"), {}, QStringLiteral("Listino 2"), {}, QStringLiteral(","));
    // A field that is neither of the two leaves the article alone; the checks come after this call
    // and so cover it as well.
    AGGIORNAcampoarticolo(r, QStringLiteral("ALTRO"), {}, QStringLiteral("Listino 1"), {}, {});
    EXPECT_EQ(valore(QStringLiteral("SELECT DESCRIZ FROM vlm_art WHERE CODICE = 'LIB2'")).toString(),
              QStringLiteral("Libro due, nuova edizione"));
    EXPECT_EQ(campo(QStringLiteral("vlm_art"), QStringLiteral("PREZZO2"), QStringLiteral("CODICE = 'LIB2'"), {}), euro("21.50"));
    EXPECT_EQ(campo(QStringLiteral("vlm_art"), QStringLiteral("PREZZO"), QStringLiteral("CODICE = 'LIB2'"), {}), euro("20"));
    EXPECT_EQ(captionAggiorna(QStringLiteral("PREZZO")), QStringLiteral("F1&0 Aggiorna prezzo"));
}

// The text is a signed change, not a new level: 5 with "-2" gives 3. Text that is no number brings
// a message and false.
TEST_F(ArticoloBanco, ScortaMinimaDaF2) {
    arc->execute(QStringLiteral("UPDATE vlm_01s SET SCORTA = 5 WHERE CODICE = 'LIB1'"));
    ASSERT_TRUE(AGGIORNAscortaminima(*arc, QStringLiteral("LIB1"), QStringLiteral("-2")));
    EXPECT_EQ(campo(QStringLiteral("vlm_01s"), QStringLiteral("SCORTA"), QStringLiteral("CODICE = 'LIB1'"), {}), euro("3"));
    dlg->expectMsgBox(QStringLiteral("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta minima."),
                      dialogs::vbOK);
    EXPECT_FALSE(AGGIORNAscortaminima(*arc, QStringLiteral("LIB1"), QStringLiteral("x")));
}

} // namespace
} // namespace velmo::counter::test
