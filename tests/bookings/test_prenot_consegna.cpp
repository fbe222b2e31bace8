// Booked copies delivered in part or whole, and rows changed: what is written and what stays.
#include "support/operazioni_prenot.h"

#include "bookings/prenot_consegna.h"
#include "bookings/prenot_movimenti.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_pagamento.h"
#include "counter/scontrino_dati.h"
#include "platform/files.h"
#include "platform/dialogs.h"
#include "posting/riallineamento.h"
#include "posting/storno_riga_vendita.h"
#include "support/verifica_prova.h"

namespace velmo::bookings::test {
namespace {

using counter::test::euro;
using vb::Currency;

class ConsegnaPrenot : public testing::OperazioniPrenotTest {
protected:
    void SetUp() override {
        OperazioniPrenotTest::SetUp();
        v = apri(QStringLiteral("Bianchi Luca"));
    }
    int prenota(const char* qua, const QString& tasto = QStringLiteral("F4")) {
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QLatin1String(qua), QStringLiteral("10"));
        const posting::EsitoRiga e = posting::SCRIVEriga(*arc, v, r, tasto, QStringLiteral("VP"), {}, 0, ultima, totali);
        EXPECT_TRUE(e.scritta);
        return e.numrig;
    }
    QString deposito() {
        return arc->scalar(QStringLiteral("SELECT CAST(PRENOTATO AS INTEGER) || ' ' || CAST(VENDUTO AS INTEGER) FROM "
                                          "vlm_01s WHERE CODICE = 'LIB1'"))
            .toString();
    }
    QStringList righe() {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT NUMRIG, TQUA, QUA FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {v.operazione});
        for (; !rs.EOF_(); rs.MoveNext())
            l << rs[QStringLiteral("NUMRIG")].str() + QLatin1Char(' ') + rs[QStringLiteral("TQUA")].str() + QLatin1Char(' ') +
                     posting::testoNumero(rs[QStringLiteral("QUA")].cur());
        return l;
    }

    posting::VenditaAperta v;
    posting::TotaliBanco totali;
    int ultima = 0;
};

TEST_F(ConsegnaPrenot, ConsegnaParzialePoiTotale) {
    const int p = prenota("3");
    EXPECT_EQ(deposito(), QStringLiteral("3 0"));
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), euro("30"));

    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    const EsitoConsegna a = CONSEGNAprenotato(*arc, v, p, QStringLiteral("F9"), r, ultima, totali);
    ASSERT_TRUE(a.eseguita);
    EXPECT_EQ(a.rimasta, euro("1"));
    // Sale row written, booking lowered by the same copies, counters in step.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VP 1"), QStringLiteral("2 VE 2")}));
    EXPECT_EQ(deposito(), QStringLiteral("1 2"));
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), euro("10"));
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEL")), euro("20"));
    EXPECT_EQ(totali.TXTTOTPARPRE, euro("10"));
    EXPECT_EQ(totali.Txttotpar, euro("20"));

    // More than is still booked: refused, nothing written.
    r = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: quantità errata."), dialogs::vbOK);
    const EsitoConsegna troppe = CONSEGNAprenotato(*arc, v, p, QStringLiteral("F9"), r, ultima, totali);
    EXPECT_FALSE(troppe.eseguita);
    EXPECT_TRUE(troppe.quantitaErrata);
    EXPECT_EQ(righe().size(), 2);

    // The last copy given as a gift: the gift row takes the booking's place, with its row number,
    // booking date and envelope mark.
    arc->execute(QStringLiteral("UPDATE vlm_01c SET DATAP = '2026-09-01', STATO = '*' WHERE OPERAZIONE = ? AND NUMRIG = ?"),
                 {v.operazione, p});
    r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    const EsitoConsegna ultima1 = CONSEGNAprenotato(*arc, v, p, QStringLiteral("F6"), r, ultima, totali);
    ASSERT_TRUE(ultima1.eseguita);
    EXPECT_EQ(ultima1.numrig, p);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 OC 1"), QStringLiteral("2 VE 2")}));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT substr(DATAP, 1, 10) || STATO || TIPOF FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"),
                          {v.operazione, p})
                  .toString(),
              QStringLiteral("2026-09-01*F6"));
    EXPECT_EQ(deposito(), QStringLiteral("0 2"));
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), Currency());

    // A row that is no booking is refused.
    dlg->expectMsgBox(QStringLiteral("non è una prenotazione"), dialogs::vbOK);
    EXPECT_FALSE(CONSEGNAprenotato(*arc, v, 2, QStringLiteral("F9"), r, ultima, totali).eseguita);
}

// With used-book entry on, the gift is one of a used copy; the booking is lowered as any other. The
// stock-row service keeps no counter for a used copy given free and says so.
TEST_F(ConsegnaPrenot, OmaggioDiUnaCopiaUsata) {
    const int p = prenota("2");
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    dlg->expectMsgBox(QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVENDOUVF"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("AGGIORNA 01 OUVF NON AGGIORNATO ARCHIVIO 01"), dialogs::vbOK);
    ASSERT_TRUE(CONSEGNAprenotato(*arc, v, p, QStringLiteral("F6"), r, ultima, totali, true).eseguita);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VP 1"), QStringLiteral("2 OU 1")}));
    EXPECT_EQ(deposito(), QStringLiteral("1 0"));
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), euro("10"));
}

// The booking's price against the catalogue one: asked only when they differ; Yes takes the
// catalogue price, No keeps the booking's; an article without a price compares with 0, an
// article gone from the catalogue is not asked about.
TEST_F(ConsegnaPrenot, PrezzoDiAnagraficaProposto) {
    struct Caso {
        const char* codice;
        QVariant anagrafica;
        const char* prenotazione;
        int risposta; // 0: no question
        const char* atteso;
        bool cambiato;
    };
    const Caso casi[] = {
        {"LIB1", 10, "10", 0, "10", false},
        {"LIB1", 12, "10", dialogs::vbYes, "12", true},
        {"LIB1", 12, "10", dialogs::vbNo, "10", false},
        {"LIB1", QVariant(), "10", dialogs::vbNo, "10", false},
        {"SPARITO", 12, "10", 0, "10", false},
    };
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZO = ? WHERE CODICE = 'LIB1'"), {c.anagrafica});
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QLatin1String(c.prenotazione));
        if (c.risposta)
            dlg->expectMsgBox(QStringLiteral("ATTENZIONE PREZZO DI PRENOTAZIONE DIVERSO DA QUELLO MEMORIZZATO IN "
                                             "ANAGRAFICA.\r\n\r\nPrezzo al momento della prenotazione 10"),
                              c.risposta);
        EXPECT_EQ(PREZZOanagraficaConsegna(*arc, QLatin1String(c.codice), r), c.cambiato) << c.codice;
        if (c.risposta)
            EXPECT_TRUE(dlg->lastMessage().endsWith(
                QStringLiteral("anagrafica articoli 12,00\r\n\r\nSi vuole utilizzare il prezzo memorizzato in "
                               "anagrafica articoli ?")) ||
                        c.anagrafica.isNull())
                << dlg->lastMessage().toStdString();
        EXPECT_EQ(r.prezzo, posting::numero(QLatin1String(c.atteso))) << c.codice;
    }
}

// Three copies booked at 18,90 less 10 % are booked for 51,03, what they will be charged; each
// copy handed over at that price moves 17,01 from the booked value to the sold one.
TEST_F(ConsegnaPrenot, UnaPrenotazioneScontataPassaAlVendutoPerQuantoAddebita) {
    const auto base = posting::verifica::riferimento(*arc);
    auto scontata = [this](const char* qua) {
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QLatin1String(qua), QStringLiteral("18,90"));
        r.sconto1 = euro("10");
        return r;
    };
    posting::RigaBanco r = scontata("3");
    const posting::EsitoRiga e = posting::SCRIVEriga(*arc, v, r, QStringLiteral("F4"), QStringLiteral("VP"), {}, 0, ultima, totali);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), euro("51.03"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    const struct {
        const char *qua, *venduto, *prenotato;
    } consegne[] = {{"2", "34.02", "17.01"}, {"1", "51.03", "0"}};
    for (const auto& c : consegne) {
        SCOPED_TRACE(c.qua);
        r = scontata(c.qua);
        ASSERT_TRUE(CONSEGNAprenotato(*arc, v, e.numrig, QStringLiteral("F9"), r, ultima, totali).eseguita);
        EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEL")), euro(c.venduto));
        EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEP")), euro(c.prenotato));
        EXPECT_EQ(totali.TXTTOTPARPRE, euro(c.prenotato));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    }
}

TEST_F(ConsegnaPrenot, VenditaRifiutataLasciaLaPrenotazione) {
    const int p = prenota("2");
    ctx().AVVISOprezzozero = true;
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("0"));
    dlg->expectMsgBox(QStringLiteral("Vendita con prezzo 0"), dialogs::vbNo);
    const posting::TotaliBanco prima = totali;
    EXPECT_FALSE(CONSEGNAprenotato(*arc, v, p, QStringLiteral("F9"), r, ultima, totali).eseguita);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VP 2")});
    EXPECT_EQ(deposito(), QStringLiteral("2 0"));
    EXPECT_EQ(totali.Txttotpar, prima.Txttotpar);
    EXPECT_EQ(ultima, 1);
}

TEST_F(ConsegnaPrenot, ModificaRifiutataLasciaLaRigaComEra) {
    // The new values are checked before the old row is taken back: a No leaves it untouched.
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    const posting::EsitoRiga w = posting::SCRIVEriga(*arc, v, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali);
    ASSERT_TRUE(w.scritta);
    const QString prima = deposito();
    ctx().AVVISOprezzozero = true;
    r.prezzo = vb::Currency();
    r.quantita = vb::Currency::fromInt(3);
    dlg->expectMsgBox(QStringLiteral("Vendita con prezzo 0"), dialogs::vbNo);
    EXPECT_FALSE(posting::SALVAriga(*arc, v, w.numrig, r, ultima, ctx().PERCORSOazienda, totali).scritta);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VE 2")});
    EXPECT_EQ(deposito(), prima);
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEL")), euro("20"));
    // Accepted, the same row number carries the new values.
    r.prezzo = vb::Currency::fromInt(9);
    ASSERT_TRUE(posting::SALVAriga(*arc, v, w.numrig, r, ultima, ctx().PERCORSOazienda, totali).scritta);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VE 3")});
    EXPECT_EQ(testa(v.operazione, QStringLiteral("TOTALEL")), euro("27"));
}

// A copy sold and then repriced from 10,00 to 36,50 at 4 %: the VAT summary and the entry hold at
// once what the rows give to the cent (35,10 and 1,40, as the operation's own recalculation leaves
// them when it is let go), and what is left to collect is the new 36,50 before the foot is shown.
TEST_F(ConsegnaPrenot, UnaRigaRiprezzataLasciaRiepilogoEntrataEDaIncassareAlCentesimo) {
    posting::installaRiallineatori({RIALLINEAprenotazione});
    const auto base = posting::verifica::riferimento(*arc);
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    const posting::EsitoRiga w = bookings::SCRIVEriga(*arc, v, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali);
    ASSERT_TRUE(w.scritta);
    r.prezzo = euro("36.50");
    ASSERT_TRUE(bookings::SALVAriga(*arc, v, w.numrig, r, ultima, totali).scritta);
    auto figure = [&] {
        const QString conti = arc->scalar(QStringLiteral("SELECT group_concat(CONTO || ' ' || IMPORTODOC, ', ') FROM (SELECT CONTO, "
                                                         "IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' "
                                                         "ORDER BY NUMRIGA)"),
                                          {v.operazione})
                                  .toString();
        return arc->scalar(QStringLiteral("SELECT TOTIMP1 || ' ' || TOTIVA1 FROM vlm_01i WHERE OPERMAGA = ?"), {v.operazione})
                   .toString() +
               QStringLiteral(" | ") + conti + QStringLiteral(" | ") + posting::testoNumero(testa(v.operazione, QStringLiteral("DIFFERENZA")));
    };
    const QString attese =
        QStringLiteral("35.1 1.4 | CL-GE 36.5, %1 35.1, %2 1.4 | 36,5").arg(ctx().CONTOvendite, ctx().CONTOivavendite);
    EXPECT_EQ(figure(), attese);
    // The foot shows it so, and the operation let go finds nothing to put right.
    const ContoCliente conto = CARICAmovimenti(*arc, v.operazione, v.DATAapertura);
    EXPECT_EQ(posting::numero(conto.TXTTOTDEB) - posting::numero(conto.TXTTOTCRE), euro("36.50"));
    db::Transaction t(*arc);
    EXPECT_FALSE(posting::riallineaDocumento(*arc, {QStringLiteral("vlm_01t"), v.operazione, v.TI_PO}).isEmpty());
    EXPECT_EQ(figure(), attese);
    t.commit();
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    posting::installaRiallineatori({});
}

// Handing over a booked copy takes back of the supplier's order line only what is still to
// order of its own booking: another customer's copy still to order stays, and nothing is asked.
TEST_F(ConsegnaPrenot, LaConsegnaNonTogliePiuDellOrdineDellaSuaPrenotazione) {
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FX', 'Distributore')"));
    auto prenotaConOrdine = [this](posting::VenditaAperta& op, const char* qua) {
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QLatin1String(qua), QStringLiteral("10"));
        r.txtfor = QStringLiteral("FX");
        const posting::EsitoRiga e =
            posting::SCRIVEriga(*arc, op, r, QStringLiteral("F5"), QStringLiteral("VP"), r.quantita, 0,
                                ultima, totali);
        EXPECT_TRUE(e.scritta);
        return e.numrig;
    };
    auto daOrdinare = [this] {
        return Currency::fromVariant(arc->scalar(QStringLiteral("SELECT COALESCE(SUM(QUANTITA), 0) FROM vlm_ord "
                                                                "WHERE CODICE = 'LIB1' AND FORNIT = 'FX'")));
    };
    // Bianchi's copy ordered, the order sent and the goods in; then Verdi books one more.
    const int pb = prenotaConOrdine(v, "1");
    ASSERT_EQ(daOrdinare(), euro("1"));
    arc->execute(QStringLiteral("UPDATE vlm_ord SET QUANTITA = 0, QUANT = 0 WHERE CODICE = 'LIB1'"));
    posting::VenditaAperta verdi = apri(QStringLiteral("Verdi Anna"));
    int ultimaVerdi = 0;
    std::swap(ultima, ultimaVerdi);
    const int pv = prenotaConOrdine(verdi, "1");
    std::swap(ultima, ultimaVerdi);
    ASSERT_EQ(daOrdinare(), euro("1"));

    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    const EsitoConsegna a = CONSEGNAprenotato(*arc, v, pb, QStringLiteral("F9"), r, ultima, totali);
    ASSERT_TRUE(a.eseguita);
    EXPECT_EQ(daOrdinare(), euro("1"));  // Verdi's copy is still to order

    // Verdi's copy handed over from stock before it was ordered: its order is taken back.
    std::swap(ultima, ultimaVerdi);
    r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    const EsitoConsegna b = CONSEGNAprenotato(*arc, verdi, pv, QStringLiteral("F9"), r, ultima, totali);
    std::swap(ultima, ultimaVerdi);
    ASSERT_TRUE(b.eseguita);
    EXPECT_EQ(daOrdinare(), Currency());
    dlg->expectAllAnswered();
}

// A booking handed over and collected with "INCASSO (CHIUDE OPERAZIONE)" takes cash as a
// counter sale does: its receipt group's data file is written, the receipt is offered when the
// register is connected, and the rows written next go to the next group.
TEST_F(ConsegnaPrenot, LIncassoDellaConsegnaOffreLoScontrino) {
    ctx().REGCASSAtipo = QStringLiteral("1");
    ctx().REGCASSAcollegato = true;
    v.GRUPPOscontrino = 1;
    const int p = prenota("1");
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(CONSEGNAprenotato(*arc, v, p, QStringLiteral("F9"), r, ultima, totali).eseguita);
    dlg->expectMsgBox(QStringLiteral("Si vuole emettere lo scontrino ? "), dialogs::vbNo);
    EXPECT_EQ(EMETTEscontrinoincasso(*arc, v.operazione, 1, euro("10")), 2);
    const QString file = counter::percorsoScontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, 1);
    const std::optional<QByteArray> dati = files::readBytes(file);
    ASSERT_TRUE(dati.has_value()) << file.toStdString();
    EXPECT_TRUE(dati->startsWith("VE|")) << dati->toStdString();
    EXPECT_TRUE(dati->contains("PAG = 10.00")) << dati->toStdString();
    dlg->expectAllAnswered();
}

} // namespace
} // namespace velmo::bookings::test
