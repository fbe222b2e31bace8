// A new sales document, its rows and their recalculation, without the window.
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/fatturazione_documenti.h"
#include "sales/numeri_vendita.h"
#include "sales/documento_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/sconto_documento.h"
#include "sales/storno_vendita.h"
#include "support/archivio_documenti.h"
#include "support/piani_query.h"
#include "support/verifica_prova.h"
#include "posting/riga_magazzino.h"

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using vb::Currency;

// Each test gets its own instance, so stato, totali and numeroRiga start fresh. Within a test they
// carry over from call to call, and a test that opens several documents has to reset them or use
// locals.
class RigheVenditaTest : public velmo::testing::ArchivioDocumenti {
protected:
    // Builds only the description of a document, its type and its tables, and writes nothing. The
    // operation number stays unset until NUOVOdocumento gives one, so the reading helpers below
    // can't be used on this result alone.
    Documento documento(const char* programma) {
        const QString p = QLatin1String(programma);
        if (p == QLatin1String("PREVENTIVI"))
            return Documento::perProgramma(p, QStringLiteral("VF"), QStringLiteral(" vlm_pr "), QStringLiteral(" vlm_prc "),
                                           QStringLiteral(" vlm_pri "));
        if (p == QLatin1String("VENDITE_B"))
            return Documento::perProgramma(p, QStringLiteral("VF"), QStringLiteral(" vlm_01tb "),
                                           QStringLiteral(" vlm_01cb "), {});
        // Any program name not matched above ends here, a mistyped one included. Invoices and
        // credit notes share these three tables and differ only by type, VF or NC, which is why
        // the queries filter on TIPO as well as on the operation.
        return Documento::perProgramma(p, p == QLatin1String("CL_NOTE") ? QStringLiteral("NC") : QStringLiteral("VF"),
                                       QStringLiteral(" vlm_01t "), QStringLiteral(" vlm_01c "), QStringLiteral(" vlm_01i "));
    }
    // Opens a document in the archive and returns it ready for rows. The fixed date, 15 March
    // 2024, is the one the delivery-note tests type again as 15/03/24.
    Documento nuovo(const char* programma, const QString& cliente = QStringLiteral("ROSSI")) {
        Documento d = documento(programma);
        NuovoDocumento n;
        n.CLIENTEscelto = cliente;
        n.DATAfinestra = QDate(2024, 3, 15);
        const EsitoNuovo e = NUOVOdocumento(db(), d, n);
        // EXPECT_ and not ASSERT_, because a fatal assertion can only be used in a function
        // returning void. After a failure here the test goes on with whatever number came back.
        EXPECT_TRUE(e.creato);
        // iva() and righe() bind this number in their queries, so it must be copied from the
        // result before the document is handed to a test.
        d.operazione = e.operazione;
        return d;
    }
    // A row as the window would hold it, with figures typed with a decimal comma and read by
    // cifraCampo. The expected amounts rest on these defaults: CAN1 costs 2,5 and the rest 10,
    // LIB1 has VAT code 4 and the rest 22.
    RigaVendita riga(const QString& codice, const QString& qua = QStringLiteral("1")) {
        RigaVendita r;
        r.TXTCODART = codice;
        r.quantita = posting::cifraCampo(qua);
        r.prezzo = posting::cifraCampo(codice == QLatin1String("CAN1") ? QStringLiteral("2,5") : QStringLiteral("10"));
        r.Txtiva = codice == QLatin1String("LIB1") ? QStringLiteral("4") : QStringLiteral("22");
        r.txtdes = QStringLiteral("Articolo ") + codice;
        r.txtCODcli = QStringLiteral("ROSSI");
        // Weight per copy, while the one package set below is for the whole row: three copies
        // weigh 1,5 and still count as one package.
        r.peso = posting::cifraCampo(QStringLiteral("0,5"));
        r.colli = vb::Currency::fromInt(1);
        // The stock as the row carries it, the same 50 for every article. For LIB1 it equals the
        // archive's figure; CAN1 starts from 100 there, so stock checks must go through
        // giacenza().
        r.giacenza = vb::Currency::fromInt(50);
        return r;
    }
    // The column and table names go into the text because SQL can bind only values. The summary is
    // keyed by OPERMAGA, where headers and rows use OPERAZIONE.
    Currency iva(const Documento& d, const char* campo) {
        return importo(QStringLiteral("SELECT %1 FROM %2 WHERE OPERMAGA = ? AND TIPO = ?").arg(QLatin1String(campo), d.iva()),
                       {d.operazione, d.TI_PO});
    }
    // Reads the stock from the article's record, not from the row being sold, so it shows what a
    // posting really moved.
    Currency giacenza(const char* codice) {
        return importo(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {QLatin1String(codice)});
    }
    // Counts linked rows too, descriptions and components included, as they are stored in the same
    // table as the main ones.
    int righe(const Documento& d) {
        return valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.righe()),
                      {d.operazione, d.TI_PO})
            .toInt();
    }
    // Left at its default, this state lets rows be written. The test of closed documents passes
    // its own states instead.
    StatoRighe stato;
    // Running totals that SCRIVEriga, SALVAmodificariga and STORNArigacorpo update in place, so an
    // assertion on them depends on each call made before it.
    TotaliVendita totali;
    // The last row number used, not the next one: with 0 the first row becomes 1, and linked rows
    // push it further on.
    int numeroRiga = 0;
};

TEST_F(RigheVenditaTest, NewDocumentsTakeTheirProgramsCounterAndHeader) {
    struct Caso {
        const char* programma;
        qint64 numero;
        const char* contabile;
        // The order of the cases matters. Invoice, delivery note and credit note draw on one
        // counter, giving 42, 43 and 44, and their accounting numbers run 121, 122, 123. The quote
        // in between takes 8 from its own counter and has no accounting number, so it leaves no
        // gap.
        const char* menuprov;
    } casi[] = {{"VENDITE_F", 42, "121", "VF"}, {"PREVENTIVI", 8, "0", "VF"}, {"VENDITE_B", 43, "122", "VD"},
                {"CL_NOTE", 44, "123", "RC"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.programma);
        Documento d = documento(k.programma);
        NuovoDocumento n{QStringLiteral("ROSSI"), QDate(2024, 2, 1)};
        const EsitoNuovo e = NUOVOdocumento(db(), d, n);
        ASSERT_TRUE(e.creato);
        EXPECT_EQ(e.operazione, k.numero);
        EXPECT_EQ(e.operazioneContabile, QLatin1String(k.contabile));
        // Joins three header fields into one string to check them in a single read. A NULL in one
        // of them would make the whole result NULL, so a field left unfilled fails the comparison
        // too.
        EXPECT_EQ(valore(QStringLiteral("SELECT MENUPROV || '/' || CLIFOR || '/' || DATA FROM %1 WHERE OPERAZIONE = ? AND "
                                        "TIPO = ?")
                             .arg(d.testata()),
                         {e.operazione, d.TI_PO})
                      .toString(),
                  QLatin1String(k.menuprov) + QStringLiteral("/ROSSI/2024-02-01"));
        // Every document but a delivery note has its VAT summary from the start.
        EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(d.iva()),
                         {e.operazione, d.TI_PO})
                      .toInt(),
                  1);
    }
    // No customer, or the generic one: no number is taken.
    for (const char* cliente : {"", "CL-GE", "cl-ge"}) {
        // The generic customer is refused in capitals and in small letters alike.
        Documento d = documento("VENDITE_F");
        EXPECT_FALSE(NUOVOdocumento(db(), d, NuovoDocumento{QLatin1String(cliente)}).creato);
    }
    // The counter holds the last number given. It still stands at 44 after three refusals, so a
    // refusal happens before a number is drawn.
    EXPECT_EQ(valore(QStringLiteral("SELECT operazione FROM vlm_ditt")).toInt(), 44);
}

TEST_F(RigheVenditaTest, ANumberAlreadyTakenOpensNothingAndTheNextTryGoesOn) {
    Documento altro = nuovo("VENDITE_F", QStringLiteral("BIANCHI"));
    // Puts both counters back by one so that the next number drawn is the one BIANCHI's document
    // already has. If that is 42, the counter now says 41 and the next attempt meets 42.
    db().execute(QStringLiteral("UPDATE vlm_ditt SET operazione = operazione - 1, operCO = operCO - 1"));
    dlg->expectMsgBox(QStringLiteral("Esiste già una operazione con questo numero"), dialogs::vbOK);
    Documento d = documento("VENDITE_F");
    const EsitoNuovo e = NUOVOdocumento(db(), d, NuovoDocumento{QStringLiteral("ROSSI"), QDate(2024, 3, 15)});
    EXPECT_FALSE(e.creato);
    // The refused attempt must leave the document that owns the number untouched, so its customer
    // is still BIANCHI and not ROSSI.
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = ?"), {altro.operazione}).toString(),
              QStringLiteral("BIANCHI"));
    const EsitoNuovo poi = NUOVOdocumento(db(), d, NuovoDocumento{QStringLiteral("ROSSI"), QDate(2024, 3, 15)});
    EXPECT_TRUE(poi.creato);
    // The refused attempt has used up the taken number: after stopping at 42, this one gets 43.
    // Were the counter put back on refusal, each retry would meet the same number again.
    EXPECT_EQ(poi.operazione, altro.operazione + 1);
}

TEST_F(RigheVenditaTest, ASaleRowMovesStockTotalsAndTheVatSummaryOfInvoicesOnly) {
    struct Caso {
        const char* programma;
        // Whether a row of this program must also reach the VAT summary. Totals, weight and
        // packages are expected for all four programs alike.
        bool iva;
    } casi[] = {{"VENDITE_F", true}, {"CL_NOTE", true}, {"VENDITE_B", false}, {"PREVENTIVI", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.programma);
        Documento d = nuovo(k.programma);
        // Totals and row numbers belong to one document. Without these two resets the second case
        // would show 60 instead of 30 and its row would be number 2.
        totali = {};
        numeroRiga = 0;
        RigaVendita r = riga(QStringLiteral("LIB1"), QStringLiteral("3"));
        const EsitoRigaVendita e = SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali);
        ASSERT_TRUE(e.scritta);
        EXPECT_EQ(e.numrig, 1);
        EXPECT_EQ(numeroRiga, 1);
        EXPECT_EQ(totali.totali.TXTTOTOPE, eur("30"));
        EXPECT_EQ(totali.totali.txtTOTqua, eur("3"));
        EXPECT_EQ(totali.TXTPESO, eur("1.5"));
        EXPECT_EQ(totali.TXTCOLLI, eur("1"));
        // Prices include VAT: 30 at 4% is 28,8462 + 1,1538.
        if (k.iva) {
            // The two parts are stored apart and may carry more decimals than a cent, so they are
            // added first and rounded afterwards to get back the 30 the customer pays.
            EXPECT_EQ((iva(d, "TOTIMP1") + iva(d, "TOTIVA1")).round(2), eur("30"));
            // The first bucket used takes the row's VAT code, so the code is checked along with
            // the amounts.
            EXPECT_EQ(valore(QStringLiteral("SELECT CIVA1 FROM vlm_01i WHERE OPERMAGA = ?"), {d.operazione}).toString(),
                      QStringLiteral("4"));
        } else {
            EXPECT_TRUE(iva(d, "TOTIMP1").isZero());
        }
    }
}

TEST_F(RigheVenditaTest, BookingsGiftsAndNotesNeverEnterTheSaleTotalsOrVat) {
    Documento d = nuovo("VENDITE_F");
    struct Caso {
        const char* tasto;
        const char* tqua;
        const char* codice;
        // What each row should add to the amount sold, the quantity and the amount booked. The F6
        // row counts its 2 copies but no money, the F4 row books 2 x 10 = 20 and counts no copies,
        // and the row without a code counts its quantity alone.
        Currency opera, quantita, prenotato;
    } casi[] = {{"F6", "OC", "LIB1", {}, eur("2"), {}},
                {"F4", "VP", "LIB1", {}, {}, eur("20")},
                {"F9", "VE", "", {}, eur("2"), {}}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tasto);
        // The totals start again for each case, but the document and numeroRiga are shared by all
        // three, which is why the last check finds 3.
        totali = {};
        RigaVendita r = riga(QLatin1String(k.codice), QStringLiteral("2"));
        // riga() gives price 10 to any code that isn't CAN1, the empty one too. A note has no
        // price, so it is cleared before writing.
        if (r.TXTCODART.isEmpty())
            r.prezzo = r.sconto1 = vb::Currency();
        ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QLatin1String(k.tasto), QLatin1String(k.tqua), {}, numeroRiga, totali).scritta);
        EXPECT_EQ(totali.totali.TXTTOTOPE, k.opera);
        EXPECT_EQ(totali.totali.txtTOTqua, k.quantita);
        EXPECT_EQ(totali.totali.TXTTOTPARPRE, k.prenotato);
        // All three rows go into the same invoice, so a zero here also covers the rows written in
        // the cases before.
        EXPECT_TRUE(iva(d, "TOTIMP1").isZero());
    }
    EXPECT_EQ(numeroRiga, 3);
}

TEST_F(RigheVenditaTest, ADocumentClosedToChangesRefusesRowsAndWritesNothing) {
    Documento d = nuovo("VENDITE_F");
    struct Caso {
        StatoRighe s;
        // The first flag must be true and the other two false for a row to be accepted. Each case
        // breaks one of these conditions and expects the message that belongs to it.
        const char* messaggio;
    } casi[] = {{{false, false, false}, "Ri.Ba o Tratta già emessa"},
                {{true, true, false}, "ddt già fatturato (operazione di magazzino 77)"},
                {{true, false, true}, "operazione già fatturata (operazione di magazzino 77)"}};
    for (const Caso& k : casi) {
        // The expected box is queued before the call, since SCRIVEriga shows it and needs the
        // answer while it runs.
        dlg->expectMsgBox(QString::fromUtf8(k.messaggio), dialogs::vbOK);
        RigaVendita r = riga(QStringLiteral("LIB1"));
        const EsitoRigaVendita e =
            SCRIVEriga(db(), d, k.s, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali, QStringLiteral("77"));
        EXPECT_FALSE(e.scritta);
    }
    // Checked once after all the refusals: no row, no stock movement and no row number used. A
    // refusal for a closed document therefore comes before anything is touched.
    EXPECT_EQ(righe(d), 0);
    EXPECT_EQ(giacenza("LIB1"), eur("50"));
    EXPECT_EQ(numeroRiga, 0);
}

TEST_F(RigheVenditaTest, TheStockQuestionAnsweredNoLeavesNothingAndKeepsTheRowNumber) {
    // The question about stock is asked only with this setting on S. It is set back to N below so
    // that the price question can be tested alone.
    ctx().AVVISOgiacenzanegativa = QStringLiteral("S");
    Documento d = nuovo("VENDITE_F");
    dlg->expectMsgBox(QStringLiteral("minore della giacenza"), dialogs::vbNo);
    // 60 copies against a stock of 50, enough to bring up the question.
    RigaVendita r = riga(QStringLiteral("LIB1"), QStringLiteral("60"));
    EXPECT_FALSE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    // The stock question comes before the row number is taken, so answering No leaves the counter
    // at 0. The price question further down comes after it and behaves differently.
    EXPECT_EQ(numeroRiga, 0);
    EXPECT_EQ(righe(d), 0);
    // A price-0 sale declined: nothing written, but the number is gone.
    ctx().AVVISOgiacenzanegativa = QStringLiteral("N");
    ctx().AVVISOprezzozero = true;
    dlg->expectMsgBox(QStringLiteral("Vendita con prezzo 0"), dialogs::vbNo);
    r = riga(QStringLiteral("LIB1"));
    r.prezzo = vb::Currency();
    // A declined price 0 is reported as V0, so the caller can tell it from other refusals.
    EXPECT_EQ(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).esito,
              QStringLiteral("V0"));
    EXPECT_EQ(numeroRiga, 1);
    EXPECT_EQ(righe(d), 0);
    r = riga(QStringLiteral("LIB1"));
    // The declined row had taken number 1, so this one is number 2 and the document has no row 1.
    // Code that walks the rows can't count on numbers without gaps.
    EXPECT_EQ(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).numrig, 2);
}

TEST_F(RigheVenditaTest, ExtraDescriptionsAndComponentsLinkToTheMainRowsOwnNumber) {
    // Two of the article's extra descriptions are filled in, and each should become a row of its
    // own under the kit.
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Prima riga', DESCRIZ2 = 'Seconda riga' WHERE CODICE = 'KIT'"));
    Documento d = nuovo("VENDITE_F");
    RigaVendita r = riga(QStringLiteral("KIT"), QStringLiteral("2"));
    r.prezzo = vb::Currency::fromInt(30);
    // These two fields decide which linked rows are made: type C brings in the components, and the
    // flag below brings in the extra descriptions.
    r.TIPOarticolo = QStringLiteral("C");
    r.DESCRIZIONIaggiuntive = true;
    const EsitoRigaVendita e = SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali);
    ASSERT_TRUE(e.scritta);
    // Two descriptions and then two components, numbered straight after the main row. numeroRiga
    // ends on the last linked row, so the next sale would be row 6.
    EXPECT_EQ(e.righeLegate, (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(numeroRiga, 5);
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT NUMRIG, CODICE, QUA, LEGATOA FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {d.operazione});
    // Each row becomes one line of number, code, quantity and link. The query orders by NUMRIG,
    // without which the comparison with a fixed list would depend on the database.
    QStringList visto;
    for (; !rs.EOF_(); rs.MoveNext())
        visto << QStringLiteral("%1 %2 %3 %4")
                     .arg(rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("CODICE")].str(),
                          posting::testoNumero(rs[QStringLiteral("QUA")].cur()), rs[QStringLiteral("LEGATOA")].str());
    // The link is the main row's number, the separator and its code, here 1-_-KIT, and the main
    // row has none, hence its trailing space. Description rows keep the kit's code with quantity
    // 1. Component quantities are multiplied: 2 kits take 4 LIB1 and 2 CAN1.
    EXPECT_EQ(visto, (QStringList{QStringLiteral("1 KIT 2 "), QStringLiteral("2 KIT 1 1-_-KIT"),
                                  QStringLiteral("3 KIT 1 1-_-KIT"), QStringLiteral("4 LIB1 4 1-_-KIT"),
                                  QStringLiteral("5 CAN1 2 1-_-KIT")}));
    // The components leave the stock along with the kit: 50 - 4 = 46 for LIB1 and 100 - 2 = 98 for
    // CAN1.
    EXPECT_EQ(giacenza("LIB1"), eur("46"));
    EXPECT_EQ(giacenza("CAN1"), eur("98"));
}

TEST_F(RigheVenditaTest, AChangedRowMovesVatAndTotalsByTheDifferenceAndADeclinedChangeKeepsTheOldRow) {
    Documento d = nuovo("VENDITE_F");
    RigaVendita r = riga(QStringLiteral("CAN1"), QStringLiteral("4"));
    ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    // Kept as the yardstick for the changes below, which are checked against it and not against a
    // fixed figure.
    const Currency ivaQuattro = iva(d, "TOTIVA1");
    EXPECT_EQ(totali.totali.TXTTOTOPE, eur("10"));

    // Same values: nothing moves.
    QString tasto;
    RigaVendita uguale = riga(QStringLiteral("CAN1"), QStringLiteral("4"));
    // The row to change is given by its number in the document, here 1.
    ASSERT_TRUE(SALVAmodificariga(db(), d, 1, uguale, tasto, totali).scritta);
    // tasto is filled in by the call: it goes in empty and comes back with the key the stored row
    // was written with.
    EXPECT_EQ(tasto, QStringLiteral("F9"));
    EXPECT_EQ(iva(d, "TOTIVA1"), ivaQuattro);
    EXPECT_EQ(totali.totali.TXTTOTOPE, eur("10"));
    // Still 100 - 4. A change that took the new quantity without giving back the old one would
    // show 92.
    EXPECT_EQ(giacenza("CAN1"), eur("96"));

    RigaVendita meta = riga(QStringLiteral("CAN1"), QStringLiteral("2"));
    ASSERT_TRUE(SALVAmodificariga(db(), d, 1, meta, tasto, totali).scritta);
    // Going from 4 copies to 2 halves the amount from 10 to 5. At 22 % the VAT contained in them
    // is 1,80 and 0,90 to the cent, so exact halving can be expected here; other prices might
    // differ by a cent.
    EXPECT_EQ(iva(d, "TOTIVA1"), ivaQuattro / 2.0);
    EXPECT_EQ(totali.totali.TXTTOTOPE, eur("5"));
    EXPECT_EQ(totali.totali.txtTOTqua, eur("2"));
    EXPECT_EQ(giacenza("CAN1"), eur("98"));

    // Price 0 declined: row, stock, VAT and totals stay as they were.
    ctx().AVVISOprezzozero = true;
    dlg->expectMsgBox(QStringLiteral("Vendita con prezzo 0"), dialogs::vbNo);
    RigaVendita zero = riga(QStringLiteral("CAN1"), QStringLiteral("3"));
    zero.prezzo = vb::Currency();
    EXPECT_FALSE(SALVAmodificariga(db(), d, 1, zero, tasto, totali).scritta);
    // The quantity is still the 2 of the last accepted change, not the 3 of the declined one. The
    // checks that follow would show a change undone only in part, such as stock given back but not
    // taken again.
    EXPECT_EQ(importo(QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = ?"), {d.operazione}), eur("2"));
    EXPECT_EQ(iva(d, "TOTIVA1"), ivaQuattro / 2.0);
    EXPECT_EQ(giacenza("CAN1"), eur("98"));
    EXPECT_EQ(totali.totali.TXTTOTOPE, eur("5"));
}

TEST_F(RigheVenditaTest, TheRecalculationRebuildsTotalsAndVatFromTheRows) {
    Documento d = nuovo("VENDITE_F");
    RigaVendita r = riga(QStringLiteral("LIB1"), QStringLiteral("2"));
    ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    const Currency imponibile = iva(d, "TOTIMP1");
    // Clears the summary, and the next statement the header total, so that the rows are the only
    // source left from which the recalculation can get its figures.
    db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = 0, TOTIVA1 = 0 WHERE OPERMAGA = ?"), {d.operazione});
    db().execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = 0 WHERE OPERAZIONE = ?"), {d.operazione});
    ASSERT_TRUE(RICALCOLAdocumento(db(), d));
    // Both sides are rounded because the summary as first written and the recalculated one may
    // differ beyond the cent.
    EXPECT_EQ(iva(d, "TOTIMP1").round(2), imponibile.round(2));
    EXPECT_EQ(importo(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}), eur("20"));
}

// Nets with more decimals than the price format: each row charges its net as shown (1,2 less
// 7,9 % = 1,1052, charged 1,11), and the VAT summary, written row by row or recalculated, sums
// to exactly what the rows charge, each bucket to the cent.
TEST_F(RigheVenditaTest, TheVatSummarySumsToWhatTheRowsChargeWrittenOrRecalculated) {
    // Taken before the document exists, so archivioCoerente at the end judges what this test has
    // added to the archive.
    const auto base = posting::verifica::riferimento(db());
    Documento d = nuovo("VENDITE_F");
    struct Caso {
        const char* codice;
        const char* qua;
        const char* prezzo;
        // The 4 % rows are split by a row at 22 %, so the last LIB1 row has to find the bucket
        // opened by the first one instead of starting a third.
        const char* sconto;
    } casi[] = {{"LIB1", "1000", "1,2", "7,9"}, {"CAN1", "15", "1,2", "7,9"}, {"LIB1", "7", "12,35", "0"},
                {"LIB1", "1", "1,2", "7,9"}};
    for (const Caso& c : casi) {
        RigaVendita r = riga(QLatin1String(c.codice), QLatin1String(c.qua));
        r.prezzo = posting::cifraCampo(QLatin1String(c.prezzo));
        r.sconto1 = posting::cifraCampo(QLatin1String(c.sconto));
        // The first case sells 1000 copies from a stock of 50 with no answer queued, so it relies
        // on the stock question being off.
        ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta)
            << c.codice << " " << c.qua;
    }
    // 1001 x 1,11 + 7 x 12,35 at 4 %, 15 x 1,11 at 22 %.
    EXPECT_EQ(totali.totali.TXTTOTOPE, eur("1214.21"));
    auto riepilogo = [&] {
        Currency somma;
        // Adds all six buckets of the summary, so an amount put in the wrong one still counts
        // here; the checks on single buckets catch that. The temporary byte array lives until the
        // end of the whole expression, long enough for iva() to use its pointer.
        for (int k = 1; k <= 6; ++k)
            somma += iva(d, QStringLiteral("TOTIMP%1").arg(k).toLatin1().constData()) +
                     iva(d, QStringLiteral("TOTIVA%1").arg(k).toLatin1().constData());
        return somma;
    };
    // Checked before the recalculation and again after it, because the row-by-row path and the
    // rebuild must reach the same figures on their own.
    EXPECT_EQ(riepilogo(), eur("1214.21"));
    // 1001 x 0,0427 + 7 x 0,475 at 4 % and 15 x 0,2002 at 22 % (46,0677 and 3,003) to the cent,
    // as the recalculation leaves them.
    EXPECT_EQ(iva(d, "TOTIVA1"), eur("46.07"));
    // 15 x 0,2002 = 3,003, which goes down to 3,00. CAN1's code was the second to appear, so it
    // has the second bucket.
    EXPECT_EQ(iva(d, "TOTIVA2"), eur("3.00"));
    ASSERT_TRUE(RICALCOLAdocumento(db(), d));
    EXPECT_EQ(riepilogo(), eur("1214.21"));
    EXPECT_EQ(iva(d, "TOTIVA1"), eur("46.07"));
    EXPECT_EQ(iva(d, "TOTIVA2"), eur("3.00"));
    EXPECT_EQ(importo(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}), eur("1214.21"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A discount on the foot comes off each bucket as it stands, and every row written or taken back
// afterwards keeps it so, as the recalculation and the discount leave the document: 2 x 10,00 at
// 4 % (19,23 + 0,77) less 10 % is 17,31 + 0,69; a third copy 25,96 + 1,04 (28,85 + 1,15 less
// 10 %); the first row taken back 8,66 + 0,34; the last taken back, no bucket.
TEST_F(RigheVenditaTest, ADiscountOnTheFootStaysOnEveryBucketAfterEachRow) {
    const auto base = posting::verifica::riferimento(db());
    Documento d = nuovo("VENDITE_F");
    RigaVendita due = riga(QStringLiteral("LIB1"), QStringLiteral("2")), una = riga(QStringLiteral("LIB1"));
    ASSERT_TRUE(SCRIVEriga(db(), d, stato, due, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    // The rate goes on the header as well as on the summary. This statement changes no bucket; the
    // call below does that for the rows already there, and rows written later need the rate on
    // record.
    db().execute(QStringLiteral("UPDATE vlm_01t SET SCONTO = 10 WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {d.operazione});
    ASSERT_TRUE(APPLICAscontodocumento(db(), QStringLiteral("vlm_01i"), d.operazione, QStringLiteral("VF"),
                                       QStringLiteral("ROSSI"), 10)
                    .applicato);
    // Reads the bucket afresh at each call, so the same check can follow every step.
    auto secchio = [&] { return std::pair{iva(d, "TOTIMP1"), iva(d, "TOTIVA1")}; };
    EXPECT_EQ(secchio(), std::pair(eur("17.31"), eur("0.69")));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    ASSERT_TRUE(SCRIVEriga(db(), d, stato, una, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
    // Taxable and VAT add up to 27,00, which is three copies at 10 less 10 %.
    EXPECT_EQ(secchio(), std::pair(eur("25.96"), eur("1.04")));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    ASSERT_TRUE(STORNArigacorpo(db(), d, 1, totali).eseguito);
    // The bucket is rounded before the discount: 10,00 splits into 9,62 + 0,38, and less 10 %
    // gives 8,66 + 0,34. Splitting the discounted 9,00 directly would give 8,65 + 0,35, and so a
    // plain subtraction of discounted shares doesn't lead here.
    EXPECT_EQ(secchio(), std::pair(eur("8.66"), eur("0.34")));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    // The second row is still number 2 after the first has gone: taking a row back doesn't
    // renumber the others.
    ASSERT_TRUE(STORNArigacorpo(db(), d, 2, totali).eseguito);
    EXPECT_EQ(secchio(), std::pair(Currency(), Currency()));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// An article whose VAT code is no longer in force at the document's date (code 20, 21 % from
// 17/09/2011): its shares are split again at the code in force, from the net the row charges
// (1,2 less 7,9 % charged 1,11), so written, changed or recalculated the summary holds what the
// recalculation gives: an invoice's and a credit note's sum to what the rows charge (333 x 1,11 =
// 369,63, not the 369,64 of the taxable 305,49 and its VAT at the rate rounded on their own).
TEST_F(RigheVenditaTest, ACodeChangedByDateIsSplitAgainFromTheNetTheRowCharges) {
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '20', 'Iva 20', 20)"));
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '21', 'Iva 21', 21)"));
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                                "VALUES ('VEC1', 'Articolo VEC1', '', 0.5, '20', 'FORN1', 1.2, 5000)"));
    // Taken after the VAT codes and the article are inserted, so they belong to the starting state
    // and don't count as differences.
    const auto base = posting::verifica::riferimento(db());
    struct Caso {
        const char* programma;
        const char* qua;
        const char* prezzo;
        const char* sconto;
        const char* totale; // taxable and VAT of the summary
    } casi[] = {{"VENDITE_F", "1000", "1,2", "7,9", "1110"},
                {"VENDITE_F", "7", "12,35", "3,3", "83.58"},
                {"CL_NOTE", "333", "1,2", "7,9", "369.63"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.programma + std::string(" ") + c.prezzo);
        Documento d = nuovo(c.programma);
        // Local totals and row counter, used here instead of the fixture's, so that each document
        // starts from nothing.
        TotaliVendita t;
        int n = 0;
        RigaVendita r = riga(QStringLiteral("VEC1"), QLatin1String(c.qua));
        // riga() would give this article code 22. The row has to carry the old code 20 for the
        // change by date to come into play.
        r.Txtiva = QStringLiteral("20");
        r.prezzo = posting::cifraCampo(QLatin1String(c.prezzo));
        r.sconto1 = posting::cifraCampo(QLatin1String(c.sconto));
        ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, n, t).scritta);
        // The bucket's code is checked at every reading, so it must still be 21 after the changes
        // and the recalculation, even where the amounts already agree.
        auto riepilogo = [&] {
            EXPECT_EQ(valore(QStringLiteral("SELECT CIVA1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                             {d.operazione, d.TI_PO})
                          .toString(),
                      "21");
            return iva(d, "TOTIMP1") + iva(d, "TOTIVA1");
        };
        EXPECT_EQ(riepilogo(), eur(c.totale));
        // The row written again with one copy more, then one less: back where it was.
        QString tasto;
        const Currency qua = eur(c.qua);
        RigaVendita piu = r;
        // One copy up and one back sends the summary through two differences, for example 1110 to
        // 1111,11 and back. A rounding error left by either step would show in the next reading.
        piu.quantita = qua + Currency::fromInt(1);
        ASSERT_TRUE(SALVAmodificariga(db(), d, 1, piu, tasto, t).scritta);
        RigaVendita uguale = r;
        uguale.quantita = posting::cifraCampo(QLatin1String(c.qua));
        ASSERT_TRUE(SALVAmodificariga(db(), d, 1, uguale, tasto, t).scritta);
        EXPECT_EQ(riepilogo(), eur(c.totale));
        ASSERT_TRUE(RICALCOLAdocumento(db(), d));
        EXPECT_EQ(riepilogo(), eur(c.totale));
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// The delivery-note number of a delivery note, an invoice and a quote: stored with its section
// and date on the document's own header, and a second document of the kind is asked about it.
TEST_F(RigheVenditaTest, ADeliveryNoteNumberGoesOnTheDocumentsOwnHeader) {
    for (const char* programma : {"VENDITE_B", "VENDITE_F", "PREVENTIVI"}) {
        SCOPED_TRACE(programma);
        NumeroDocumento numero;
        numero.sezione = QStringLiteral("2");
        numero.numero = QStringLiteral("1");
        numero.data = QStringLiteral("15/03/24");
        numero.cliente = QStringLiteral("ROSSI");
        const Documento primo = nuovo(programma);
        // An exception, such as one from a column the program's header doesn't have, is turned
        // into a test failure instead of ending the test on its own.
        ASSERT_NO_THROW(EXPECT_TRUE(ASSEGNAnumeroddt(db(), primo, numero)));
        // arg() replaces the lowest marker present, so the table goes into %1 now and %2 waits for
        // the column chosen at each use. Both documents of a case share the program and so the
        // table, and the template serves for either.
        const QString testata = QStringLiteral("SELECT %2 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(primo.testata());
        EXPECT_EQ(valore(testata.arg(QStringLiteral("BOLLA")), {primo.operazione, primo.TI_PO}).toString(), QStringLiteral("1"));
        EXPECT_EQ(valore(testata.arg(QStringLiteral("SEZIONALEBOLLA")), {primo.operazione, primo.TI_PO}).toString(),
                  QStringLiteral("2"));
        // The number's date is typed with a two-digit year and must come back as a real date in
        // 2024.
        EXPECT_EQ(valore(testata.arg(QStringLiteral("DATABOLLA")), {primo.operazione, primo.TI_PO}).toDate(), QDate(2024, 3, 15));

        const Documento secondo = nuovo(programma, QStringLiteral("BIANCHI"));
        numero.cliente = QStringLiteral("BIANCHI");
        // The question names the customer who already holds the number, ROSSI, not the one now
        // asking. Answering No must leave the second header without a number.
        dlg->expectMsgBox(QStringLiteral("Il ddt 1 è già stata emesso in data 15/03/2024 al cliente ROSSI"), dialogs::vbNo);
        ASSERT_NO_THROW(EXPECT_FALSE(ASSEGNAnumeroddt(db(), secondo, numero)));
        // COALESCE lets the check accept both a NULL and an empty number as not assigned.
        EXPECT_EQ(valore(testata.arg(QStringLiteral("COALESCE(BOLLA, '')")), {secondo.operazione, secondo.TI_PO}).toString(),
                  QString());
    }
}

// A delivery-note number is looked for among the notes by its index, not among every note of the
// kind: a shop's year holds tens of thousands of them, and each numbering looks twice.
TEST_F(RigheVenditaTest, ADeliveryNoteNumberIsLookedForByItsIndex) {
    velmo::testing::RaccoltaIstruzioni raccolta(db());
    // Collecting runs only until spegni() below, so the reads the test makes for its own checks
    // stay out of the list.
    raccolta.accendi();
    NumeroDocumento numero;
    numero.sezione = QStringLiteral("1");
    // Number 2 is asked for while number 1 has not been issued, which brings up the question about
    // the gap. Answering Yes lets the assignment go through.
    numero.numero = QStringLiteral("2");
    numero.data = QStringLiteral("15/03/24");
    numero.cliente = QStringLiteral("ROSSI");
    dlg->expectMsgBox(QStringLiteral("Il ddt numero 1 non è stato emesso."), dialogs::vbYes);
    ASSERT_TRUE(ASSEGNAnumeroddt(db(), nuovo("VENDITE_B"), numero));
    raccolta.spegni();
    // The planner chooses by the table sizes it believes in. With the few rows of a test archive a
    // full scan could look cheap, so it is given the statistics of a large one before the plans
    // are read.
    velmo::testing::statisticheArchivioGrande(db());
    const auto piani = velmo::testing::piani(db(), raccolta.istruzioni(), {QLatin1String("BOLLA = ?")});
    // Without this check an empty list would let the loop below pass with no plan examined.
    EXPECT_FALSE(piani.empty());
    // The space after the index name in the text looked for keeps out an index whose name merely
    // begins the same way.
    for (const auto& [sql, piano] : piani)
        EXPECT_TRUE(piano.contains(QLatin1String("INDEX vlm_01tb_bolla "))) << sql.toStdString() << "\n" << piano.toStdString();
    // The lines above use EXPECT_, which doesn't leave the test, so the statistics are removed
    // even when a plan is wrong.
    velmo::testing::senzaStatistiche(db());
}

// A delivery note of 3 LIB1 and 2 CAN1 invoiced through the invoicing of delivery notes: the
// note's rows stand for the stock. A copy's quantity changed on the invoice would bill 4 where 3
// left, so the change is refused as an acquired row's is; given back, the row waits on its note
// to be invoiced again, the other stays the invoice's, and invoiced again it bills 3 once.
TEST_F(RigheVenditaTest, ARowCopiedFromADeliveryNoteIsChangedOnlyByGivingItBackAndTakingItAgain) {
    const auto base = posting::verifica::riferimento(db());
    Documento ddt = nuovo("VENDITE_B");
    int n = 0;
    TotaliVendita t;
    for (auto [codice, qua] : {std::pair{"LIB1", "3"}, {"CAN1", "2"}}) {
        RigaVendita r = riga(QLatin1String(codice), QLatin1String(qua));
        // The note's rows move the stock when they are written, LIB1 from 50 to 47. From here on
        // that figure must not change, whatever happens on the invoice.
        ASSERT_TRUE(SCRIVEriga(db(), ddt, StatoRighe{}, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, n, t).scritta);
    }
    NumeroDocumento numero;
    numero.sezione = QStringLiteral("1");
    numero.numero = QStringLiteral("1");
    numero.data = QStringLiteral("15/03/24");
    numero.cliente = QStringLiteral("ROSSI");
    ASSERT_TRUE(ASSEGNAnumeroddt(db(), ddt, numero));
    EXPECT_EQ(giacenza("LIB1"), eur("47"));

    Documento fattura = nuovo("VENDITE_F");
    // Runs the invoicing for this one note, then the recalculation. It is called twice on the same
    // invoice, so what it brings in the second time depends only on which rows of the note are
    // free.
    auto fattura_ddt = [&] {
        RecordsetDocumento rs(db(), fattura);
        posting::DocumentoLista voce;
        voce.operazione = ddt.operazione;
        voce.data = QStringLiteral("15/03/2024");
        voce.colonna5 = QStringLiteral("1");
        voce.spuntato = true;
        dlg->expectMsgBox(QStringLiteral("Acquisizione terminata"), dialogs::vbOK);
        EXPECT_TRUE(posting::FATTURAddt(rs.testata, QStringLiteral("VENDITE"), {voce}).fatturati.contains(ddt.operazione));
        // The window recomputes the invoice from its rows afterwards.
        EXPECT_TRUE(RICALCOLAdocumento(db(), fattura));
    };
    // Finds the copy's row number on the invoice, which the test can't know beforehand. With no
    // such row the result is 0, which the check after the first invoicing rules out.
    auto copiaDi = [&](const char* codice) {
        return valore(QStringLiteral("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = ?"),
                      {fattura.operazione, QLatin1String(codice)})
            .toInt();
    };
    // SUM over no rows is NULL, so IFNULL turns it into the 0 expected once the copy has been
    // given back.
    auto fatturati = [&](const char* codice) {
        return importo(QStringLiteral("SELECT IFNULL(SUM(QUA), 0) FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = ?"),
                       {fattura.operazione, QLatin1String(codice)});
    };
    // The note's state as one string: N and the invoice's number once invoiced, S and 0 while it
    // waits to be invoiced.
    auto nota = [&] {
        return valore(QStringLiteral("SELECT TESTFATT || '|' || OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = ?"),
                      {ddt.operazione})
            .toString();
    };
    fattura_ddt();
    const int copia = copiaDi("LIB1");
    ASSERT_GT(copia, 0);
    EXPECT_EQ(nota(), QStringLiteral("N|") + QString::number(fattura.operazione));

    RigaVendita cambiata = riga(QStringLiteral("LIB1"), QStringLiteral("4"));
    QString tasto;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile modificare una riga acquisita (operazione di magazzino %1): "
                                     "stornarla e acquisirla di nuovo.")
                          .arg(ddt.operazione),
                      dialogs::vbOK);
    EXPECT_FALSE(SALVAmodificariga(db(), fattura, copia, cambiata, tasto, t).scritta);
    // Makes sure the refusal was really shown; a false result alone could come from another cause.
    dlg->expectAllAnswered();
    EXPECT_EQ(fatturati("LIB1"), eur("3"));
    EXPECT_EQ(giacenza("LIB1"), eur("47"));

    // Given back: the note's row is free, the note waits to be invoiced, its other row stays taken.
    ASSERT_TRUE(STORNArigacorpo(db(), fattura, copia, t).eseguito);
    EXPECT_EQ(fatturati("LIB1"), eur("0"));
    // The copy never moved the stock, so giving it back returns nothing. A figure of 50 here would
    // mean the goods of the note had been counted back in.
    EXPECT_EQ(giacenza("LIB1"), eur("47"));
    EXPECT_EQ(nota(), QStringLiteral("S|0"));
    // The inner query orders the rows so that the joined text has a fixed sequence. LIB1 is free
    // again, N and 0, while CAN1 is still marked S with the invoice's number.
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(CODICE || ':' || TEST_ACQU || ':' || OPE_ACQU, ' ') FROM "
                                    "(SELECT * FROM vlm_01cb WHERE OPERAZIONE = ? ORDER BY NUMRIG)"),
                     {ddt.operazione})
                  .toString(),
              QStringLiteral("LIB1:N:0 CAN1:S:%1").arg(fattura.operazione));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    // Invoiced again, only the row given back comes in; the stock the note moved stays once.
    fattura_ddt();
    EXPECT_EQ(fatturati("LIB1"), eur("3"));
    // Still 2 and not 4: a row of the note that is already taken isn't copied a second time.
    EXPECT_EQ(fatturati("CAN1"), eur("2"));
    EXPECT_EQ(giacenza("LIB1"), eur("47"));
    EXPECT_EQ(nota(), QStringLiteral("N|") + QString::number(fattura.operazione));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::sales
