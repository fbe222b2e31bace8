// Writing, taking back and changing the rows of a sample-copy operation: the counters, the
// header, the teacher's progressives, the supplier order and the running totals move by exactly
// the rows, and taking a row back returns every one of them.
#include "fixture_saggi.h"

#include "posting/prima_della_riga.h"
#include "posting/totali.h"
#include "samples/saggi_liste.h"
#include "posting/riga_magazzino.h"

namespace velmo::samples::test {
namespace {

using vb::Currency;

// The fixture's totali and ultima run on from row to row: the first holds the running totals of
// the screen, the second the last row number written. Tests that open more than one operation have
// to reset them.
class RigheSaggi : public SaggiTest {};

// Runs the same row, 2 copies of LIB1 at 10 less 10 %, through the four writing keys, then
// recalculates the header and takes the row back. Each pass has to restore the archive, because
// the next one starts from the same stock of 5.
TEST_F(RigheSaggi, OgniTastoMuoveQuelloCheLaRigaDiceETornaIndietroConLoStorno) {
    struct Caso {
        // The key that writes the row. F4 and F5 both book with movement SP and differ in the
        // supplier order.
        const char* tasto;
        // The movement code stored with the row: SS for a delivery, SO for a gift, SP for a
        // booking.
        const char* tqua;
        // Quantity to order from the supplier with the row; only the F5 case passes one.
        const char* ordine;
        // expected after two copies of LIB1 at 10 less 10 %
        const char* giacenza;
        const char* campo;     // the store counter the row moves
        const char* totale;    // header value field
        const char* pezzi;     // header pieces field
        // 2 x 9 = 18 for a delivery or a booking, 0 for a gift, which has a net price but no value
        // in the totals.
        const char* valore;    // expected header value
        // TOTACVE for copies handed over, gifts included, and TOTPREN for booked ones.
        const char* progressivo; // teacher's progressive field
        const char* vendita;   // running totals: Vendita, Quantità, Prenotato
        const char* quantita;
        const char* prenotato;
        // Quantity on order for the article after the row is written.
        const char* ordinato;
    } casi[] = {
        {"F9", "SS", "0", "3", "SAGGI", "TOTALEL", "ARTICV", "18", "TOTACVE", "18", "2", "0", "0"},
        {"F6", "SO", "0", "3", "OMAGGIO", "TOTALEL", "ARTICV", "0", "TOTACVE", "0", "2", "0", "0"},
        {"F4", "SP", "0", "5", "PRENOTATO", "TOTALEP", "ARTICP", "18", "TOTPREN", "0", "0", "18", "0"},
        {"F5", "SP", "2", "5", "PRENOTATO", "TOTALEP", "ARTICP", "18", "TOTPREN", "0", "0", "18", "2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasto);
        const OperazioneSaggi o = nuova();
        // The loop opens a new operation on each pass, so the totals of the previous one must not
        // run on into it.
        totali = {};
        // Makes the first row of the new operation number 1, as the check after the reversal
        // expects.
        ultima = 0;
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"));
        r.sconto1 = vb::Currency::fromInt(10);
        const posting::EsitoRiga e =
            scrivi(o, r, QLatin1String(c.tasto), QLatin1String(c.tqua), euro(c.ordine));
        ASSERT_TRUE(e.scritta);
        // Net price of one copy: 10 less 10 % is 9, for the gift as well, although its value in
        // the header stays 0.
        EXPECT_EQ(e.netto, euro("9"));
        // Deliveries and gifts bring 5 down to 3; the two bookings leave it at 5.
        EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro(c.giacenza));
        EXPECT_EQ(deposito(QStringLiteral("LIB1"), c.campo), euro("2"));
        EXPECT_EQ(testa(o.operazione, c.pezzi), euro("2"));
        EXPECT_EQ(testa(o.operazione, c.totale), euro(c.valore));
        EXPECT_EQ(progressivo(QStringLiteral("INS1"), QStringLiteral("LIB1"), c.progressivo), euro("2"));
        EXPECT_EQ(ordinato(QStringLiteral("LIB1")), euro(c.ordinato));
        // Only deliveries enter the sale total. A booking adds its 18 to TXTTOTPARPRE instead and
        // leaves the quantity total at 0.
        EXPECT_EQ(totali.TXTTOTOPE, euro(c.vendita));
        EXPECT_EQ(totali.Txttotpar, euro(c.vendita));
        EXPECT_EQ(totali.txtTOTqua, euro(c.quantita));
        EXPECT_EQ(totali.TXTTOTPARPRE, euro(c.prenotato));
        EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

        // The recalculation of the footer finds the same header figures.
        db::Recordset t = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'"),
                                             {o.operazione});
        db::Recordset k = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS'"),
                                             {o.operazione});
        db::Recordset i = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ?"), {o.operazione});
        // The header figures were built up row by row; here they are worked out again from the
        // stored rows. If the two ways of counting differed, the check after this call would show
        // it.
        ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("SAGGI"), t, k, i));
        EXPECT_EQ(testa(o.operazione, c.totale), euro(c.valore));
        EXPECT_EQ(testa(o.operazione, c.pezzi), euro("2"));
        EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

        // Reverses the row through the number that the write returned, and takes its amounts out
        // of totali in the same call.
        const posting::EsitoStorno s = STORNAriga(*arc, o, e.numrig, totali);
        ASSERT_TRUE(s.eseguito);
        EXPECT_EQ(s.tasto, QLatin1String(c.tasto));
        // A row without linked rows stays in the list with quantity 0, so the list need not be
        // loaded again.
        EXPECT_FALSE(s.ricaricaLista);
        // The reversed row is not deleted: it keeps its number, movement, key and article, and
        // only the quantity drops to 0.
        EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 %1 %2 LIB1 0").arg(QLatin1String(c.tqua), QLatin1String(c.tasto))});
        EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("5"));
        EXPECT_EQ(deposito(QStringLiteral("LIB1"), c.campo), Currency());
        EXPECT_EQ(testa(o.operazione, c.totale), Currency());
        EXPECT_EQ(testa(o.operazione, c.pezzi), Currency());
        EXPECT_EQ(progressivo(QStringLiteral("INS1"), QStringLiteral("LIB1"), c.progressivo), Currency());
        EXPECT_EQ(ordinato(QStringLiteral("LIB1")), Currency());
        EXPECT_EQ(totali.TXTTOTOPE, Currency());
        EXPECT_EQ(totali.txtTOTqua, Currency());
        EXPECT_EQ(totali.TXTTOTPARPRE, Currency());
        EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
    }
}

// A delivery or gift larger than the stock asks first. No writes nothing, yes lets the stock go
// below zero, and a booking is never asked about.
TEST_F(RigheSaggi, ConsegnaOltreLaGiacenzaChiedePrima) {
    const QString domanda =
        QString::fromUtf8("Attenzione: Quandità movimentata minore della giacenza di magazzino, si vuole comunque continuare ?");
    // Switches the question on, and so has to be set before the first row is written.
    ctx().AVVISOgiacenzanegativa = QStringLiteral("S");
    const OperazioneSaggi o = nuova();
    // LIB2 has 3 in stock.
    dlg->expectMsgBox(domanda, dialogs::vbNo);
    // 4 copies against a stock of 3; the queued answer is no.
    EXPECT_FALSE(scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("4")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    EXPECT_TRUE(righe(o.operazione).isEmpty());
    // The refused row used up no number, so the next row written is still the first.
    EXPECT_EQ(ultima, 0);
    // A booking takes nothing out of the store: no question.
    EXPECT_TRUE(scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("4")), QStringLiteral("F4"), QStringLiteral("SP")).scritta);
    dlg->expectMsgBox(domanda, dialogs::vbYes);
    // The booking in between left the stock at 3, so a gift of 4 raises the question again, and
    // this time the answer is yes.
    EXPECT_TRUE(scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("4")), QStringLiteral("F6"), QStringLiteral("SO")).scritta);
    // 3 - 4 = -1: once confirmed, the whole quantity is taken and not just what was there.
    EXPECT_EQ(giacenza(QStringLiteral("LIB2")), euro("-1"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// A quantity of 0 is stored as 1 and an unreadable price as 0, and a note without an article lives
// beside the real rows without touching stock or header pieces.
TEST_F(RigheSaggi, QuantitaNonValidaENotaSenzaArticolo) {
    const OperazioneSaggi o = nuova();
    posting::RigaBanco r = riga(QStringLiteral("LIB2"), QStringLiteral("0"));
    // Text that is not a number must not stop the row: the price comes out as 0, as the query on
    // PREZZO confirms below.
    r.prezzo = posting::cifraCampo(QStringLiteral("x"));
    r.sconto2 = posting::cifraCampo(QString());
    ASSERT_TRUE(scrivi(o, r, QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    // A note: no article, key F9, movement "VE"; it moves no counter and counts its piece in
    // "Quantità" (taken back with it).
    posting::RigaBanco nota;
    nota.txtdes = QStringLiteral("Consegnati a mano in segreteria");
    // The note is given quantity 0, yet it too is written with 1, which is what the quantity total
    // then counts.
    nota.quantita = nota.prezzo = vb::Currency();
    const posting::EsitoRiga n = scrivi(o, nota, QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(n.scritta);
    // The two spaces in the second string enclose the empty article code of the note.
    EXPECT_EQ(righe(o.operazione), (QStringList{QStringLiteral("1 SS F9 LIB2 1"), QStringLiteral("2 VE F9  1")}));
    EXPECT_EQ(cifra(QStringLiteral("SELECT PREZZO FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = 1"), {o.operazione}),
              Currency());
    // 1 for LIB2, raised from 0, and 1 for the note.
    EXPECT_EQ(totali.txtTOTqua, euro("2"));
    // The header counts pieces of articles only, so the note that shows in the running total is
    // left out here.
    EXPECT_EQ(testa(o.operazione, "ARTICV"), euro("1"));
    const posting::EsitoStorno s = STORNAriga(*arc, o, n.numrig, totali);
    ASSERT_TRUE(s.eseguito);
    // A reversed note behaves like any other reversed row: it stays, with quantity 0.
    EXPECT_EQ(righe(o.operazione).last(), QStringLiteral("2 VE F9  0"));
    EXPECT_EQ(totali.txtTOTqua, euro("1"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// A written row can bring others with it, for extra descriptions or for the components of a kit.
// They are numbered after it, name it as their parent and are taken back with it, though not in
// the same way.
TEST_F(RigheSaggi, DescrizioniAggiuntiveEComponentiSeguonoLaRiga) {
    // Two of the extra descriptions are filled and each gives one linked row, so LIB1 takes up
    // rows 1 to 3.
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Volume primo', DESCRIZ3 = 'Con CD' WHERE CODICE = 'LIB1'"));
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PREZZO, CODIVA, UM, CODICEFO) "
                                "VALUES ('KIT', 'Kit docente', 'C', 30, '4', 'PZ', 'FORN1')"));
    // With 3 kits, LIB2 gives 2 x 3 = 6 pieces; CAN1 has no quantity but 50 %, so 3 x 50 / 100 =
    // 1.5. The other two lines cover the cases that give no row.
    arc->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PERC, PREZZO, TIPOMOVI) VALUES "
                                "('KIT', 'LIB2', 2, 0, 8, 'S'), ('KIT', 'CAN1', 0, 50, 0, 'T'), "
                                "('KIT', 'LIB1', 1, 0, 0, 'C'), ('KIT', '', 1, 0, 0, 'S')"));
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    const posting::EsitoRiga kit = scrivi(o, riga(QStringLiteral("KIT"), QStringLiteral("3")), QStringLiteral("F9"), QStringLiteral("SS"));
    ASSERT_TRUE(kit.scritta);
    // The description lines stand with quantity 1 and move nothing; the components by the kit's quantity (2 a kit,
    // half the kits); a component that follows loads only, and a line without code, give none.
    EXPECT_EQ(righe(o.operazione),
              (QStringList{QStringLiteral("1 SS F9 LIB1 2"), QStringLiteral("2 SS F9 LIB1 1 1-_-LIB1"),
                           QStringLiteral("3 SS F9 LIB1 1 1-_-LIB1"), QStringLiteral("4 SS F9 KIT 3"),
                           QStringLiteral("5 SS F9 LIB2 6 4-_-KIT"), QStringLiteral("6 SS F9 CAN1 1,5 4-_-KIT")}));
    // Only the numbers of the linked rows are returned here; the kit's own is in numrig. Each of
    // them is stored with "4-_-KIT", the number and code of its parent.
    EXPECT_EQ(kit.righeLegate, (QList<int>{5, 6}));
    // The counter moves past the linked rows too, so the next row cannot take the number of a
    // component.
    EXPECT_EQ(ultima, 6);
    // 5 - 2 = 3. Neither the two description rows, which carry the code LIB1 too, nor the LIB1
    // component of the kit takes a copy away.
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("3"));
    // 3 - 6 = -3: components leave the store like rows of their own.
    EXPECT_EQ(giacenza(QStringLiteral("LIB2")), euro("-3"));
    EXPECT_EQ(deposito(QStringLiteral("CAN1"), "SAGGI"), euro("1.5"));
    // Vendita: 2 x 10, the kit 3 x 30, the priced component 6 x 8.
    EXPECT_EQ(totali.TXTTOTOPE, euro("158"));
    // 2 + 3 + 6 + 1.5: the kit and its components all count, the description rows do not.
    EXPECT_EQ(totali.txtTOTqua, euro("12.5"));
    EXPECT_EQ(testa(o.operazione, "TOTALEL"), euro("158"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

    posting::EsitoStorno s = STORNAriga(*arc, o, 1, totali);
    ASSERT_TRUE(s.eseguito);
    // The two description rows are deleted along with the reversal, so the list on screen has lost
    // lines and must be loaded again.
    EXPECT_TRUE(s.ricaricaLista);
    // Components are not deleted like description rows: they stay with quantity 0, but more than
    // one line has changed, so a reload is asked for here too.
    s = STORNAriga(*arc, o, kit.numrig, totali);
    ASSERT_TRUE(s.eseguito);
    EXPECT_TRUE(s.ricaricaLista);
    EXPECT_EQ(righe(o.operazione),
              (QStringList{QStringLiteral("1 SS F9 LIB1 0"), QStringLiteral("4 SS F9 KIT 0"),
                           QStringLiteral("5 SS F9 LIB2 0 4-_-KIT"), QStringLiteral("6 SS F9 CAN1 0 4-_-KIT")}));
    for (const char* a : {"LIB1", "LIB2", "CAN1"})
        EXPECT_EQ(deposito(QLatin1String(a), "SAGGI"), Currency()) << a;
    // Reversing the kit alone brings back the 6 copies its component had taken, from -3 to 3.
    EXPECT_EQ(giacenza(QStringLiteral("LIB2")), euro("3"));
    EXPECT_EQ(totali.TXTTOTOPE, Currency());
    EXPECT_EQ(totali.txtTOTqua, Currency());
    EXPECT_EQ(testa(o.operazione, "TOTALEL"), Currency());
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// A change returns what the old row had moved and posts the new figures under the same row number,
// with the linked description row and the later rows keeping their places.
TEST_F(RigheSaggi, LaModificaRiscriveLaRigaAlSuoPosto) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ2 = 'Seconda parte' WHERE CODICE = 'LIB1'"));
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("3")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    // This becomes row 3, because the description row of LIB1 has number 2.
    const posting::EsitoRiga b = scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("2")), QStringLiteral("F5"), QStringLiteral("SP"),
                                        euro("2"));
    ASSERT_TRUE(b.scritta);
    EXPECT_EQ(ordinato(QStringLiteral("LIB2")), euro("2"));

    // Three copies become five, from the second store.
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("5"));
    // The store is chosen by the code in brackets at the end of the text, here D2.
    r.CMBdeposito = QStringLiteral("Magazzino due --(D2)");
    ASSERT_TRUE(SALVAmodificariga(*arc, o, 1, r, totali).scritta);
    EXPECT_EQ(righe(o.operazione), (QStringList{QStringLiteral("1 SS F9 LIB1 5"), QStringLiteral("2 SS F9 LIB1 1 1-_-LIB1"),
                                                QStringLiteral("3 SP F5 LIB2 2")}));
    // The 3 copies of the old row have left the first store's counter, and the 5 new ones are all
    // on D2.
    EXPECT_EQ(deposito(QStringLiteral("LIB1"), "SAGGI"), Currency());
    EXPECT_EQ(deposito(QStringLiteral("LIB1"), "SAGGI", QStringLiteral("D2")), euro("5"));
    // 5 + 3 - 3 - 5 = 0. Had the old copies not been returned first, the result would be -3.
    EXPECT_EQ(giacenza(QStringLiteral("LIB1")), euro("0"));
    // 5 x 10. The old 30 has been taken out, not added to, and the booking is kept in its own
    // total.
    EXPECT_EQ(totali.TXTTOTOPE, euro("50"));
    EXPECT_EQ(totali.txtTOTqua, euro("5"));
    EXPECT_EQ(testa(o.operazione, "TOTALEL"), euro("50"));

    // A booking with supplier order changed orders what it now books.
    posting::RigaBanco p = riga(QStringLiteral("LIB2"), QStringLiteral("1"));
    // No order quantity is passed: the row was written with one, so the order follows the new
    // quantity and goes from 2 to 1.
    ASSERT_TRUE(SALVAmodificariga(*arc, o, b.numrig, p, totali).scritta);
    EXPECT_EQ(ordinato(QStringLiteral("LIB2")), euro("1"));
    EXPECT_EQ(deposito(QStringLiteral("LIB2"), "PRENOTATO"), euro("1"));
    // One copy at 20, where the two booked before made 40.
    EXPECT_EQ(totali.TXTTOTPARPRE, euro("20"));
    EXPECT_EQ(progressivo(QStringLiteral("INS1"), QStringLiteral("LIB2"), "TOTPREN"), euro("1"));
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));

    // A row that is not there changes nothing.
    dlg->expectMsgBox(QStringLiteral("Anomalia lettura corpo."), dialogs::vbOK);
    // The operation has rows 1 to 3 only, so number 9 finds nothing to reverse and the call
    // reports failure after its message.
    EXPECT_FALSE(STORNAriga(*arc, o, 9, totali).eseguito);
}

// A rule on rows in force refuses a sample copy's row from each writing key and its rewrite:
// nothing moves; within it the same row is written.
TEST_F(RigheSaggi, UnaRegolaSulleRigheValePerOgniTastoEPerLaModifica) {
    const OperazioneSaggi o = nuova();
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB1"), QStringLiteral("1")), QStringLiteral("F9"), QStringLiteral("SS")).scritta);
    // A copy of the totals with the one accepted row in them, to compare with after the refusals.
    const posting::TotaliBanco prima = totali;
    const QString limite = QStringLiteral("Attenzione: non più di 3 copie per riga.");
    QStringList detti;
    // Declared after the first row, so that row is not put to it. The lambda holds limite and
    // detti by reference, and both are declared earlier, so they outlive it.
    posting::RegolaInVigore regola([&](const posting::RigaDaScrivere& r) {
        detti << r.tasto;
        // A text refuses the row and is the message shown; an empty string lets it pass. Exactly 3
        // copies are still allowed.
        return r.cifre.quantita > Currency::fromInt(3) ? limite : QString();
    });
    struct Caso {
        const char* tasto;
        const char* tqua;
    } casi[] = {{"F9", "SS"}, {"F6", "SO"}, {"F4", "SP"}, {"F5", "SP"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasto);
        dlg->expectMsgBox(limite, dialogs::vbOK);
        const posting::EsitoRiga e = scrivi(o, riga(QStringLiteral("LIB2"), QStringLiteral("4")), QLatin1String(c.tasto),
                                            QLatin1String(c.tqua), euro("4"));
        EXPECT_FALSE(e.scritta);
        // The result names the rule as the cause, which tells this refusal from others that also
        // leave scritta false.
        EXPECT_EQ(e.esito, QStringLiteral("REGOLA"));
    }
    dlg->expectMsgBox(limite, dialogs::vbOK);
    posting::RigaBanco piu = riga(QStringLiteral("LIB1"), QStringLiteral("5"));
    // A change has to return the old row before writing the new one. The rule must stop it with
    // the old row whole, which the check on the rows confirms: still 1 copy.
    EXPECT_FALSE(SALVAmodificariga(*arc, o, 1, piu, totali).scritta);
    // The rule is asked once for each attempt, and a change reaches it as "MODIFICA", not with the
    // key F9 that wrote the row.
    EXPECT_EQ(detti, (QStringList{QStringLiteral("F9"), QStringLiteral("F6"), QStringLiteral("F4"), QStringLiteral("F5"),
                                  QStringLiteral("MODIFICA")}));
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 1")});
    // The refused F5 row had asked for 4 copies from the supplier; none may be on order.
    EXPECT_EQ(ordinato(QStringLiteral("LIB2")), Currency());
    EXPECT_EQ(totali.TXTTOTOPE, prima.TXTTOTOPE);
    EXPECT_EQ(totali.TXTTOTPARPRE, prima.TXTTOTPARPRE);
    // Within the rule the rewrite goes through.
    posting::RigaBanco tre = riga(QStringLiteral("LIB1"), QStringLiteral("3"));
    // 3 is the largest quantity the rule lets through. This comes after the check on detti, since
    // it calls the rule once more.
    ASSERT_TRUE(SALVAmodificariga(*arc, o, 1, tre, totali).scritta);
    EXPECT_EQ(righe(o.operazione), QStringList{QStringLiteral("1 SS F9 LIB1 3")});
    EXPECT_TRUE(testing::archivioCoerente(*arc, &base));
}

// Turns stored rows into the cells of the row list and checks those that depend on the movement,
// the discounts, the time, the key and the row number.
TEST_F(RigheSaggi, LineeDellaListaRighe) {
    const OperazioneSaggi o = nuova();
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"));
    r.sconto1 = vb::Currency::fromInt(10);
    // The second discount is left out on purpose: the list joins only those present, so the cell
    // reads "10+5".
    r.sconto3 = vb::Currency::fromInt(5);
    ASSERT_TRUE(scrivi(o, r, QStringLiteral("F5"), QStringLiteral("SP"), euro("2")).scritta);
    ASSERT_TRUE(scrivi(o, riga(QStringLiteral("LIB2")), QStringLiteral("F6"), QStringLiteral("SO")).scritta);
    // A fixed time replaces the moment of writing, so that the cell with day and hour can be
    // compared.
    arc->execute(QStringLiteral("UPDATE vlm_01c SET ORA = '2024-09-10T09:05:00' WHERE OPERAZIONE = ?"), {o.operazione});
    struct Caso {
        int numrig;
        const char* etichetta;
        // Without discounts the cell holds a single space, not an empty text.
        const char* sconti;
        // Filled for the F5 row and empty for the F6 gift.
        const char* chiave;
        // The row number padded to four digits, so that sorting the column as text gives the
        // numeric order up to 9999.
        const char* ordine;
    } casi[] = {{1, "Saggio-Pren.", "10+5", "(F5)", "0001"}, {2, "Saggio-Omag.", " ", "", "0002"}};
    for (const Caso& c : casi) {
        const db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"), {o.operazione, c.numrig});
        ContestoLinea x;
        const std::optional<LineaSaggio> l = AGGIUNGErigalista(*arc, rs, x);
        // The line is optional, so its presence is asserted before the cells are read through l.
        ASSERT_TRUE(l);
        EXPECT_EQ(l->tag, c.numrig);
        EXPECT_EQ(l->celle[3], QString::fromUtf8(c.etichetta));
        EXPECT_EQ(l->celle[6], QLatin1String(c.sconti));
        EXPECT_EQ(l->celle[7], QStringLiteral("10/09 09:05"));
        EXPECT_EQ(l->celle[13], QLatin1String(c.chiave));
        EXPECT_EQ(l->celle[14], QLatin1String(c.ordine));
        EXPECT_EQ(l->celle[24], l->celle[0]);
        // Besides returning the line, the call leaves the unit of measure in the context passed to
        // it, which is new for each row and so cannot hold the value of the one before.
        EXPECT_EQ(x.Txtum, QStringLiteral("PZ"));
    }
}

} // namespace
} // namespace velmo::samples::test
