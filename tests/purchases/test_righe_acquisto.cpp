// Purchase rows: writing one moves stock, header, VAT summary and running figures by exactly
// the row; taking it back returns every figure; a changed row is rewritten in place.
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/prima_della_riga.h"
#include "posting/vendita_aperta.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/movimenti_acquisto.h"
#include "purchases/riepilogo_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;
using vb::Currency;

// Fixture with one article, one purchase (50) and one supplier return (51), both of FORN1.
// documento() and riga() build what the entry window would pass; the tests write, change or take
// back rows and compare the archive through contatori() and differenze(), the rows through righe()
// and the running figures through TotaliAcquisto.
class RigheAcquistoTest : public ArchivioMagazzino {
protected:
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        articolo(QStringLiteral("LIB1"), {}, 0.5, false, QStringLiteral("22"));
        op_ = operazione(50, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
        reso_ = operazione(51, QStringLiteral("BF"), QStringLiteral("FO_NOTE"), QStringLiteral("FORN1"));
    }

    // Operation number, table names and type belong together: 50 goes with ACQUISTI and AM, 51
    // with FO_NOTE and BF. With contabile false the document is written without touching the VAT
    // summary.
    DocumentoAcquisto documento(bool reso = false, bool contabile = true) {
        DocumentoAcquisto d;
        d.tabelle = reso ? TabelleAcquisto{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01t")}
                         : TabelleAcquisto{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
        d.operazione = reso ? 51 : 50;
        d.RECORDcontabile = contabile;
        d.DATAoper = QDate(2024, 3, 15);
        return d;
    }

    // 4 copies of LIB1 at 10,00 less 10%, 2 parcels.
    RigaAcquisto riga(const QString& codice = QStringLiteral("LIB1")) {
        // The fields are texts, as typed in the window. The net price is 10 less 10 percent, 9,00,
        // and the row is worth 4 x 9 = 36 with VAT of 7,92: these figures come back in most of the
        // expected values.
        RigaAcquisto r;
        r.TXTCODART = codice;
        r.TXTQUA = QStringLiteral("4");
        r.TXTQUACOLLI = QStringLiteral("2");
        r.txtpre = QStringLiteral("10");
        r.TXTSCO1 = QStringLiteral("10");
        r.Txtiva = QStringLiteral("22");
        r.txtdes = QStringLiteral("Libro uno");
        // With GEN here a return is written without a question. The tests that want the supplier's
        // purchases checked put FORN1 in its place.
        r.txtfor = QStringLiteral("GEN");
        r.txtCODcli = QStringLiteral("FORN1");
        // The weight is read from the article's record, so the article has to be created before a
        // row is built for it.
        r.TXTPESOART = posting::testoNumero(
            Currency::fromVariant(db().scalar(QStringLiteral("SELECT PESO FROM vlm_art WHERE CODICE = ?"), {codice})));
        return r;
    }

    // Row number, code, kind, key and quantity, plus the link to the parent row where there is
    // one; trimming drops the link's blank on rows that stand alone. An operation without rows
    // gives an empty text.
    QString righe(qint64 op = 50) {
        QStringList l;
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT NUMRIG, CODICE, TQUA, TIPOF, QUA, LEGATOA FROM vlm_01c WHERE OPERAZIONE = ? "
                           "ORDER BY NUMRIG"),
            {op});
        for (; !rs.EOF_(); rs.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("CODICE")].str(),
                          rs[QStringLiteral("TQUA")].str(), rs[QStringLiteral("TIPOF")].str(),
                          posting::testoNumero(rs[QStringLiteral("QUA")].cur()), rs[QStringLiteral("LEGATOA")].str())
                     .trimmed();
        return l.join(u'|');
    }

    // The counters that differ, "name before -> after".
    static QString differenze(const QMap<QString, Currency>& a, const QMap<QString, Currency>& b) {
        QStringList l;
        // Keys of both snapshots are joined because a row can create a counter that was not there
        // before. A counter missing on one side reads as zero, so one that is created and then
        // brought back to zero is no difference.
        QStringList chiavi = a.keys() + b.keys();
        chiavi.removeDuplicates();
        for (const QString& k : chiavi)
            if (a.value(k) != b.value(k))
                l << k + u' ' + posting::testoNumero(a.value(k)) + QStringLiteral(" -> ") + posting::testoNumero(b.value(k));
        return l.join(u'|');
    }

    Currency campo(const QString& sql) { return Currency::fromVariant(db().scalar(sql)); }

    std::unique_ptr<Operazione> op_, reso_;
};

TEST_F(RigheAcquistoTest, WritingThenReversingARowReturnsEveryFigureByKindAndKey) {
    // The key decides which running total takes the value, and tqua is the kind stored on the row.
    // The VAT summary receives the 36 with F9 on a document with accounting; consignments and
    // gifts leave it at 0.
    struct Caso {
        const char* nome;
        bool reso;
        const char* tasto;
        const char* tqua;
        bool contabile;
        const char* ivaAttesa; // TOTIMP1 after the write
    } casi[] = {
        {"load", false, "F9", "AM", true, "36"},
        {"load without accounting", false, "F9", "AM", false, "0"},
        {"consignment", false, "F5", "CD", true, "0"},
        {"supplier gift", false, "F6", "OF", true, "0"},
        {"supplier return", true, "F9", "BF", true, "36"},
    };
    // The cases run on one archive. Each must leave its operation empty and its counters as found,
    // otherwise the next case would start from figures that are not its own.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto prima = contatori();
        const DocumentoAcquisto d = documento(c.reso, c.contabile);
        RigaAcquisto r = riga();
        TotaliAcquisto tot;
        int numero = 0;
        // numero goes in as the last row number used and comes back as the one just taken, here
        // from 0 to 1.
        const EsitoRigaAcquisto e =
            SCRIVErigaAcquisto(db(), d, r, QLatin1String(c.tasto), QLatin1String(c.tqua), numero, tot);
        ASSERT_TRUE(e.scritta);
        EXPECT_EQ(e.numrig, 1);
        EXPECT_EQ(numero, 1);
        EXPECT_EQ(e.PREZZOnetto, eur("9"));
        EXPECT_EQ(campo(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = %1").arg(d.operazione)),
                  eur(c.ivaAttesa));
        EXPECT_EQ(tot.txtTOTqua, eur("4"));
        EXPECT_EQ(tot.TXTCOLLI, eur("2"));
        const Currency valore = eur("36");
        // Quantity and parcels count for every key, but the value of 36 goes into one total:
        // TXTTOTOPE for F9, TXTTOTPARPRE for F5 and txtartoval for F6. The other two must stay at
        // zero.
        EXPECT_EQ(tot.TXTTOTOPE, QLatin1String(c.tasto) == QLatin1String("F9") ? valore : Currency());
        EXPECT_EQ(tot.TXTTOTPARPRE, QLatin1String(c.tasto) == QLatin1String("F5") ? valore : Currency());
        EXPECT_EQ(tot.txtartoval, QLatin1String(c.tasto) == QLatin1String("F6") ? valore : Currency());
        // Guards the comparison after the reversal: if writing moved nothing, getting the same
        // counters back would prove nothing.
        EXPECT_NE(contatori(), prima);

        const EsitoStornoAcquisto s = STORNArigaAcquisto(db(), d, 1, true, tot);
        ASSERT_TRUE(s.eseguito);
        // The reversal is told the row number but not the key; it has to find the key from the
        // stored row, since that decides which total the value is taken from.
        EXPECT_EQ(s.tasto, QLatin1String(c.tasto));
        EXPECT_EQ(differenze(prima, contatori()), QString());
        EXPECT_EQ(righe(d.operazione), QString());
        EXPECT_EQ(tot.txtTOTqua, Currency());
        EXPECT_EQ(tot.TXTTOTOPE + tot.TXTTOTPARPRE + tot.txtartoval + tot.TXTCOLLI, Currency());
    }
}

TEST_F(RigheAcquistoTest, LoadMovesTheStoreByTheRowAndTheEmptyPanelIsNormalised) {
    const auto prima = contatori();
    RigaAcquisto r = riga();
    // Quantity 0 becomes 1, the price abc becomes 0 and an empty date becomes 01/01/1900. The
    // corrected texts are written back into r, so the caller sees what was stored.
    r.TXTQUA = QStringLiteral("0");
    r.txtpre = QStringLiteral("abc");
    r.TXTSCO1 = QString();
    r.txtdatapro = QString();
    TotaliAcquisto tot;
    // Numbering goes on from the number passed in, not from the rows in the table: the operation
    // is empty, yet the row becomes number 8.
    int numero = 7;
    const EsitoRigaAcquisto e =
        SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(e.numrig, 8);
    EXPECT_EQ(r.TXTQUA, QLatin1String("1"));
    EXPECT_EQ(r.txtpre, QLatin1String("0"));
    EXPECT_EQ(r.txtdatapro, QLatin1String("01/01/1900"));
    EXPECT_EQ(righe(), QStringLiteral("8 LIB1 AM F9 1"));
    const auto dopo = contatori();
    // The article's stock may start from any figure, so the movement is compared; the depot's and
    // the supplier's counters are expected to be exactly 1.
    EXPECT_EQ(dopo.value(QStringLiteral("art[LIB1].GIACENZA")) - prima.value(QStringLiteral("art[LIB1].GIACENZA")),
              eur("1"));
    EXPECT_EQ(dopo.value(QStringLiteral("dep[LIB1/DP].ACQUISTO")), eur("1"));
    EXPECT_EQ(dopo.value(QStringLiteral("p01[FORN1/LIB1/F].TOTACVE")), eur("1"));
    // A price of 0 leaves the value totals where they were; the quantity counts.
    EXPECT_EQ(tot.TXTTOTOPE, Currency());
    EXPECT_EQ(tot.txtTOTqua, eur("1"));
}

TEST_F(RigheAcquistoTest, RefusedRowsWriteNothing) {
    const auto prima = contatori();
    TotaliAcquisto tot;
    int numero = 3;

    DocumentoAcquisto bloccato = documento();
    // An operation that may no longer be changed is refused before a row number is taken.
    bloccato.OPERAZIONEmodificabile = false;
    RigaAcquisto r = riga();
    dlg->expectMsgBox(QStringLiteral("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."),
                           dialogs::vbOK);
    EXPECT_FALSE(SCRIVErigaAcquisto(db(), bloccato, r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);

    // The number of the deferred invoice is stored on the return's header because the refusal
    // quotes it: the message must name operation 77.
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPEFATDIF = 77 WHERE OPERAZIONE = 51"));
    DocumentoAcquisto fatturato = documento(true);
    fatturato.DDTfatturato = true;
    dlg->expectMsgBox(QStringLiteral("Attenzione : Impossibile aggiungere righe di reso, ddt già fatturato "
                                          "(operazione di magazzino 77)."),
                           dialogs::vbOK);
    EXPECT_FALSE(SCRIVErigaAcquisto(db(), fatturato, r, QStringLiteral("F9"), QStringLiteral("BF"), numero, tot).scritta);
    // Neither refusal has used a number, so the rows to come would still follow on from 3.
    EXPECT_EQ(numero, 3);

    // A return of an article never bought from the supplier, declined: the number is skipped.
    r.txtfor = QStringLiteral("FORN1");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato per il fornitore FORN1. Continuare "
                                          "comunque ?"),
                           dialogs::vbNo);
    // Here the refusal comes from the user's answer, after the number was taken: numero moves to 4
    // although no row is written. The code NM tells the caller that the supplier question was
    // declined.
    const EsitoRigaAcquisto e =
        SCRIVErigaAcquisto(db(), documento(true), r, QStringLiteral("F9"), QStringLiteral("BF"), numero, tot);
    EXPECT_EQ(e.esito, QLatin1String("NM"));
    EXPECT_FALSE(e.scritta);
    EXPECT_EQ(numero, 4);
    EXPECT_EQ(righe(51), QString());
    EXPECT_EQ(differenze(prima, contatori()), QString());
    EXPECT_EQ(tot.txtTOTqua, Currency());
}

TEST_F(RigheAcquistoTest, DescriptionLinesAndLevyFollowTheRowAndGoWithIt) {
    articolo(QStringLiteral("CON1"), {}, 2, true, QStringLiteral("22"));
    // The first and third description lines are filled and the second is not. The rows added for
    // them are numbered 2 and 3, so an empty line leaves no gap.
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Prima riga', DESCRIZ3 = 'Terza riga' WHERE CODICE = 'CON1'"));
    const auto prima = contatori();
    RigaAcquisto r = riga(QStringLiteral("CON1"));
    // The two flags ask for the description rows and for the levy; both go along with the
    // article's row in the same call.
    r.ARTICOLOdescrizioni = true;
    r.ARTICOLOconai = true;
    TotaliAcquisto tot;
    int numero = 0;
    const EsitoRigaAcquisto e =
        SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(e.righeLegate, (QList<int>{2, 3}));
    // The linked rows take numbers too, so the caller's counter ends on the last of them and the
    // next article would be row 4.
    EXPECT_EQ(numero, 3);
    // A linked row has the kind and key of its parent, quantity 1 and a link made of the parent's
    // row number and code. That link is how the rows can be found again when the parent is taken
    // back.
    EXPECT_EQ(righe(), QStringLiteral("1 CON1 AM F9 4|2 CON1 AM F9 1 1-_-CON1|3 CON1 AM F9 1 1-_-CON1"));
    // 4 pieces of 2 kg, the levy at the company's 2,5%.
    EXPECT_EQ(campo(QStringLiteral("SELECT PESOCONAI FROM vlm_01t WHERE OPERAZIONE = 50")), eur("8"));
    // The levy is worked out from the weight of the whole row, not from its price: 8 kg x 2,5
    // percent = 0,2.
    EXPECT_EQ(campo(QStringLiteral("SELECT TCONAI FROM vlm_01t WHERE OPERAZIONE = 50")), eur("0.2"));

    // Row 1 alone is named, and the two description rows go with it; the result's descrizioni flag
    // reports that there were some. The weight and levy on the header return to their starting
    // figures as well.
    const EsitoStornoAcquisto s = STORNArigaAcquisto(db(), documento(), 1, true, tot);
    ASSERT_TRUE(s.eseguito);
    EXPECT_TRUE(s.descrizioni);
    EXPECT_EQ(righe(), QString());
    EXPECT_EQ(differenze(prima, contatori()), QString());
}

TEST_F(RigheAcquistoTest, DescriptionLinesTakeTheRowsKindAndLeaveItsFiguresAsWithoutThem) {
    // Only the second line: one row right after the article's. A line of blanks is a line.
    articolo(QStringLiteral("DES1"), {}, 0.5, false, QStringLiteral("22"));
    // A null and an empty text both count as no line, so the second description takes row number
    // 2.
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = NULL, DESCRIZ2 = 'Seconda', DESCRIZ3 = '' "
                                "WHERE CODICE = 'DES1'"));
    articolo(QStringLiteral("DES2"), {}, 0.5, false, QStringLiteral("22"));
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = '   ' WHERE CODICE = 'DES2'"));
    struct Caso {
        const char *nome, *codice;
        bool reso;
        const char *tasto, *tqua, *righe;
    } casi[] = {
        {"load", "DES1", false, "F9", "AM", "1 DES1 AM F9 4|2 DES1 AM F9 1 1-_-DES1"},
        {"consignment", "DES1", false, "F5", "CD", "1 DES1 CD F5 4|2 DES1 CD F5 1 1-_-DES1"},
        {"return", "DES1", true, "F9", "BF", "1 DES1 BF F9 4|2 DES1 BF F9 1 1-_-DES1"},
        {"blank line", "DES2", false, "F9", "AM", "1 DES2 AM F9 4|2 DES2 AM F9 1 1-_-DES2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const DocumentoAcquisto d = documento(c.reso);
        const QString iva = QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = %1").arg(d.operazione);
        // The counter restarts at 0 on every call, so each article is written as row 1. This works
        // because the row before it has been taken back by then. LIB1 is written without
        // description rows and serves as the yardstick.
        auto scrive = [&](const QString& codice, TotaliAcquisto& tot) {
            RigaAcquisto r = riga(codice);
            r.ARTICOLOdescrizioni = codice != QLatin1String("LIB1");
            int numero = 0;
            return SCRIVErigaAcquisto(db(), d, r, QLatin1String(c.tasto), QLatin1String(c.tqua), numero, tot);
        };
        // The same row of an article without lines gives the figures to expect.
        TotaliAcquisto attesi;
        ASSERT_TRUE(scrive(QStringLiteral("LIB1"), attesi).scritta);
        // Read while the reference row is still there, because the reversal that follows takes its
        // amount out of the summary again.
        const Currency ivaAttesa = campo(iva);
        // The reversal works on a throwaway set of totals. Passing attesi would subtract the row
        // from the very figures kept for the comparison.
        TotaliAcquisto zero;
        ASSERT_TRUE(STORNArigaAcquisto(db(), d, 1, true, zero).eseguito);

        TotaliAcquisto tot;
        const EsitoRigaAcquisto e = scrive(QLatin1String(c.codice), tot);
        ASSERT_TRUE(e.scritta);
        EXPECT_EQ(e.righeLegate, QList<int>{2});
        EXPECT_EQ(righe(d.operazione), QLatin1String(c.righe));
        // A description row has quantity 1 but must count for nothing: VAT summary, value, pieces
        // and parcels are those of the plain article. If it were counted, the pieces would read 5
        // instead of 4.
        EXPECT_EQ(campo(iva), ivaAttesa);
        EXPECT_EQ(tot.TXTTOTOPE, attesi.TXTTOTOPE);
        EXPECT_EQ(tot.TXTTOTPARPRE, attesi.TXTTOTPARPRE);
        EXPECT_EQ(tot.txtTOTqua, attesi.txtTOTqua);
        EXPECT_EQ(tot.TXTCOLLI, attesi.TXTCOLLI);
        ASSERT_TRUE(STORNArigaAcquisto(db(), d, 1, true, tot).eseguito);
        EXPECT_EQ(righe(d.operazione), QString());
    }
}

TEST_F(RigheAcquistoTest, AChangedRowIsRewrittenInPlaceAndADeclinedChangeKeepsTheOldRow) {
    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    // A recognisable time is put on the row so that the change can be seen to keep it instead of
    // stamping the row anew.
    db().execute(QStringLiteral("UPDATE vlm_01c SET ORA = '10:11:12' WHERE OPERAZIONE = 50"));
    // Taken after the first 4 copies are in. The change to 6 must then raise the stock by 2, which
    // shows that the old row was taken off before the new one was added.
    const Currency giacenza = contatori().value(QStringLiteral("art[LIB1].GIACENZA"));

    RigaAcquisto nuova = riga();
    nuova.TXTQUA = QStringLiteral("6");
    // A sale price typed with the change reaches the article's own record, where it is read back
    // as 15.
    nuova.txtlis1 = QStringLiteral("15");
    nuova.txtlis2 = QStringLiteral("0");
    const EsitoRigaAcquisto e = SALVAmodificarigaAcquisto(db(), documento(), 1, nuova, tot);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(righe(), QStringLiteral("1 LIB1 AM F9 6"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ORA FROM vlm_01c WHERE OPERAZIONE = 50")).toString(),
              QLatin1String("10:11:12"));
    EXPECT_EQ(contatori().value(QStringLiteral("art[LIB1].GIACENZA")) - giacenza, eur("2"));
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = 50")), eur("54"));
    // The running figures hold the new row in place of the old: 6 x 9 = 54 and 6 pieces, not 90
    // and 10. The parcels stay at 2 because both versions have 2.
    EXPECT_EQ(tot.TXTTOTOPE, eur("54"));
    EXPECT_EQ(tot.txtTOTqua, eur("6"));
    EXPECT_EQ(tot.TXTCOLLI, eur("2"));
    EXPECT_EQ(campo(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'")), eur("15"));

    // The same change on a return, declined at the supplier question: the old row stays whole.
    RigaAcquisto ritorno = riga();
    // The return is first written with GEN, so no question comes up. FORN1 is set for the change
    // alone, where the supplier's purchases are checked against the 9 copies and the answer is No.
    ritorno.txtfor = QStringLiteral("GEN");
    TotaliAcquisto totReso;
    int numeroReso = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(true), ritorno, QStringLiteral("F9"), QStringLiteral("BF"),
                                   numeroReso, totReso)
                    .scritta);
    const auto prima = contatori();
    ritorno.TXTQUA = QStringLiteral("9");
    ritorno.txtfor = QStringLiteral("FORN1");
    dlg->expectMsgBox(QStringLiteral("Quantità acquistata minore della quantità resa"), dialogs::vbNo);
    // A copy is needed because the change works on totReso itself. A declined change must put back
    // whatever it had taken off by then.
    const TotaliAcquisto totPrima = totReso;
    EXPECT_FALSE(SALVAmodificarigaAcquisto(db(), documento(true), 1, ritorno, totReso).scritta);
    EXPECT_EQ(differenze(prima, contatori()), QString());
    EXPECT_EQ(righe(51), QStringLiteral("1 LIB1 BF F9 4"));
    EXPECT_EQ(totReso.txtTOTqua, totPrima.txtTOTqua);
}

// A rule on rows in force refuses a purchase row from each writing key, a return's and a
// changed row: nothing moves; within it the same rows are written.
TEST_F(RigheAcquistoTest, UnaRegolaSulleRigheValePerOgniTastoEPerLaModifica) {
    const auto base = posting::verifica::riferimento(db());
    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    // This row goes in before the rule exists, so there is something on file for the refused
    // change to leave untouched.
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    const auto prima = contatori();
    const TotaliAcquisto totPrima = tot;
    const QString limite = QStringLiteral("Attenzione: non più di 5 copie per riga.");
    QStringList detti;
    // The rule is a function called with the row about to be written. An empty text lets the row
    // pass and any other text refuses it and is shown to the user. The list records each call, so
    // the test can tell that every key asked the rule.
    posting::RegolaInVigore regola([&](const posting::RigaDaScrivere& d) {
        detti << d.tasto + u' ' + d.codice;
        return d.cifre.quantita > Currency::fromInt(5) ? limite : QString();
    });
    struct Caso {
        bool reso;
        const char* tasto;
        const char* tqua;
    } casi[] = {{false, "F9", "AM"}, {false, "F5", "CD"}, {false, "F6", "OF"}, {true, "F9", "BF"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tqua);
        RigaAcquisto sei = riga();
        // Six copies are one over the limit. The same counter numero is passed to all four keys
        // and must still be 1 at the end: a refusal by the rule takes no row number.
        sei.TXTQUA = QStringLiteral("6");
        dlg->expectMsgBox(limite, dialogs::vbOK);
        const EsitoRigaAcquisto e =
            SCRIVErigaAcquisto(db(), documento(c.reso), sei, QLatin1String(c.tasto), QLatin1String(c.tqua), numero, tot);
        EXPECT_FALSE(e.scritta);
        EXPECT_EQ(e.esito, QStringLiteral("REGOLA"));
    }
    RigaAcquisto piu = riga();
    piu.TXTQUA = QStringLiteral("7");
    // The price is typed along with a refused quantity. If the change wrote the article's price
    // before asking the rule, 99 would stay behind without its row.
    piu.txtlis1 = QStringLiteral("99");
    dlg->expectMsgBox(limite, dialogs::vbOK);
    EXPECT_FALSE(SALVAmodificarigaAcquisto(db(), documento(), 1, piu, tot).scritta);
    dlg->expectAllAnswered();
    // A changed row is presented to the rule as MODIFICA and not with the key it was first written
    // with, so a rule can tell a change from a new row.
    EXPECT_EQ(detti, (QStringList{QStringLiteral("F9 LIB1"), QStringLiteral("F5 LIB1"), QStringLiteral("F6 LIB1"),
                                  QStringLiteral("F9 LIB1"), QStringLiteral("MODIFICA LIB1")}));
    EXPECT_EQ(righe(), QStringLiteral("1 LIB1 AM F9 4"));
    EXPECT_EQ(righe(51), QString());
    EXPECT_EQ(numero, 1);
    EXPECT_EQ(differenze(prima, contatori()), QString());
    EXPECT_NE(campo(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'")), eur("99"));
    EXPECT_EQ(tot.TXTTOTOPE, totPrima.TXTTOTOPE);
    EXPECT_EQ(tot.TXTTOTPARPRE, totPrima.TXTTOTPARPRE);
    EXPECT_EQ(tot.txtartoval, totPrima.txtartoval);
    EXPECT_EQ(tot.txtTOTqua, totPrima.txtTOTqua);
    // Within the rule the change and a new row go through.
    RigaAcquisto cinque = riga();
    // Five is the limit itself and passes, since the rule refuses what is greater than 5.
    cinque.TXTQUA = QStringLiteral("5");
    ASSERT_TRUE(SALVAmodificarigaAcquisto(db(), documento(), 1, cinque, tot).scritta);
    RigaAcquisto due = riga();
    due.TXTQUA = QStringLiteral("2");
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), due, QStringLiteral("F5"), QStringLiteral("CD"), numero, tot).scritta);
    // The new row is number 2, right after the first, which confirms that the four refused ones
    // left no gap.
    EXPECT_EQ(righe(), QStringLiteral("1 LIB1 AM F9 5|2 LIB1 CD F5 2"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

TEST_F(RigheAcquistoTest, AnInvoiceEnteredRowByRowIsPostedAtItsOpeningAndReopenedAsItStands) {
    // Invoice number and date turn the load into an invoice, and OPERCO gives the number under
    // which its ledger entry is kept, 300.
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
    // The VAT-summary row is removed so that the opening has to create it.
    db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 50"));
    const TabelleAcquisto t = documento().tabelle;
    auto entry = [&] { return righeContabili(QStringLiteral("WHERE OPERAZIONE = 300")).join(u'|'); };

    // First opening of the new invoice: its VAT-summary row and an entry of three lines at 0.
    ContabilitaAcquisto c;
    // The fourth argument is true on the first opening and false on the later ones.
    APREcontabilitaAcquisto(db(), t, 50, true, c);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 50")).toInt(), 1);
    EXPECT_EQ(entry(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));
    EXPECT_EQ(c.NUMERORIGAcoge, 3);

    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    RigaAcquisto dono = riga();
    // The gift is worth 9,00 and has to stay out of the entry, whose goods line is the 36 of the
    // first row.
    dono.TXTQUA = QStringLiteral("1");
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), dono, QStringLiteral("F6"), QStringLiteral("OF"), numero, tot).scritta);

    // Reopened later with its entry still at 0: the entry takes the amounts of its rows.
    APREcontabilitaAcquisto(db(), t, 50, false, c);
    // Goods 36, VAT at 22 percent 7,92 and the supplier for the sum of the two, 43,92.
    EXPECT_EQ(entry(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 50")), eur("36"));
    EXPECT_EQ(c.iniziali.importo[1], eur("43.92"));
    // The old amounts are set equal to those just read. They are the starting point of the next
    // posting, which has to move the entry from what is in the ledger to what the rows say.
    EXPECT_EQ(c.IMPORTIcogeold, c.iniziali);
    EXPECT_TRUE(saldiCoerenti());

    // An entry with amounts is left as posted; the next posting starts from it.
    db().execute(QStringLiteral("UPDATE vlm_01c SET QUA = 5 WHERE OPERAZIONE = 50 AND NUMRIG = 1"));
    // The quantity was changed straight in the table, so rows and entry now disagree. Opening must
    // not settle that on its own: the entry keeps 43,92 until the posting asked for explicitly.
    APREcontabilitaAcquisto(db(), t, 50, false, c);
    EXPECT_EQ(entry(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    // Five copies at 9,00 make 45, with VAT of 9,90 a total of 54,90. The accounts' balances must
    // follow by the difference from the old amounts, not by the whole new ones.
    REGISTRAacquisto(db(), t, 50, c);
    EXPECT_EQ(entry(), QStringLiteral("300/1 F FORN1 A 54,9|300/2 O 0401 D 45|300/3 O 0302 D 9,9"));
    EXPECT_TRUE(saldiCoerenti());

    // A load by delivery note keeps no entry and no VAT summary.
    db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 51"));
    // Without this the count of 0 would prove nothing, as a row already there could not be told
    // from one created by the opening.
    ContabilitaAcquisto senza;
    APREcontabilitaAcquisto(db(), documento(true).tabelle, 51, false, senza);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 51")).toInt(), 0);
    EXPECT_EQ(senza.NUMERORIGAcoge, 0);
}

// A supplier's invoice of 3 x 100,00 less 10 + 5 % at 21 %: 256,50, whose VAT 53,865 the
// recalculation takes to the cent halves to the even one, 53,86, as soon as the row is written
// and as the recalculation leaves it; the entry posts what the summary holds, the supplier
// 310,36.
TEST_F(RigheAcquistoTest, ALoadsBucketIsItsTaxableAtTheRateToTheEvenCent) {
    const auto base = posting::verifica::riferimento(db());
    articolo(QStringLiteral("LIB21"), {}, 0.5, false, QStringLiteral("21"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
    const TabelleAcquisto t = documento().tabelle;
    ContabilitaAcquisto c;
    // The entry is opened before there are rows, at amounts of 0, so that writing the row has an
    // entry to bring up to date.
    APREcontabilitaAcquisto(db(), t, 50, true, c);
    RigaAcquisto r = riga(QStringLiteral("LIB21"));
    r.TXTQUA = QStringLiteral("3");
    r.txtpre = QStringLiteral("100");
    // The first discount of 10 comes with riga(). The two are applied one after the other: 300
    // becomes 270 and then 256,50, where 15 percent at once would give 255.
    r.TXTSCO2 = QStringLiteral("5");
    r.Txtiva = QStringLiteral("21");
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    // Taxable amount and VAT of the summary's first bucket, read afresh from the archive at every
    // call.
    auto secchio = [&] {
        return std::pair{campo(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = 50")),
                         campo(QStringLiteral("SELECT TOTIVA1 FROM vlm_01i WHERE OPERMAGA = 50"))};
    };
    auto entry = [&] { return righeContabili(QStringLiteral("WHERE OPERAZIONE = 300")).join(u'|'); };
    const QString attesa = QStringLiteral("300/1 F FORN1 A 310,36|300/2 O 0401 D 256,5|300/3 O 0302 D 53,86");
    EXPECT_EQ(secchio(), std::pair(eur("256.5"), eur("53.86")));
    EXPECT_EQ(entry(), attesa);
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // A full recalculation from the rows must find nothing to correct. Were the row's VAT rounded
    // up to 53,87 when written, bucket and entry would shift by a cent here.
    ASSERT_TRUE(RICALCOLAeREGISTRAacquisto(db(), t, 50, c));
    EXPECT_EQ(secchio(), std::pair(eur("256.5"), eur("53.86")));
    EXPECT_EQ(entry(), attesa);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// What is left to pay follows the entry at every row written, changed or taken back, as the
// movements list works it out when the invoice is shown: two rows of 4 x 9,00 at 22 % (43,92
// each) less 20,00 paid is 67,84; the first row changed to 5 copies (54,90) 78,82; the second
// taken back 34,90.
TEST_F(RigheAcquistoTest, WhatIsLeftToPayFollowsEveryRow) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
    // Taken after the header is an invoice and before the first row, as the state the archive
    // checks in the loop are held against.
    const auto base = posting::verifica::riferimento(db());
    const DocumentoAcquisto d = documento();
    TotaliAcquisto tot;
    int numero = 0;
    RigaAcquisto r = riga();
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), d, r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    ContabilitaAcquisto c;
    // The first row is already written, so the opening posts its 43,92 and the payment that
    // follows has an amount to be set against.
    APREcontabilitaAcquisto(db(), d.tabelle, 50, true, c);
    PagamentoAcquisto p;
    p.TIPOpagamento = QStringLiteral("C");
    p.LISTApaga = QStringLiteral("CONTANTI --(CO)");
    p.TXTpIMP = QStringLiteral("20");
    p.txtdesope = QStringLiteral("Pagamento");
    p.txtdatapag = QStringLiteral("15/03/2024");
    p.txtCODcli = QStringLiteral("FORN1");
    p.txtPnumfat = QStringLiteral("F9");
    p.TIPOdocumento = QStringLiteral("FAT");
    p.VDATAcar = QDate(2024, 3, 15);
    ASSERT_TRUE(REGISTRApagamento(db(), d.tabelle, 50, p).registrato);
    // Reads the figure stored on the header, not one worked out for display, which is what the row
    // functions have to keep current.
    auto differenza = [&] { return campo(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 50")); };
    // The steps build on each other and must run in this order. They share the totals and the row
    // counter by reference, and the last one takes back row 2, which the first one writes.
    const struct {
        const char* passo;
        std::function<bool()> scrivi;
        const char* residuo;
    } passi[] = {
        {"seconda riga",
         [&] {
             RigaAcquisto due = riga();
             return SCRIVErigaAcquisto(db(), d, due, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta;
         },
         "67.84"},
        {"prima riga a 5 copie",
         [&] {
             RigaAcquisto cinque = riga();
             cinque.TXTQUA = QStringLiteral("5");
             return SALVAmodificarigaAcquisto(db(), d, 1, cinque, tot).scritta;
         },
         "78.82"},
        {"seconda riga stornata", [&] { return STORNArigaAcquisto(db(), d, 2, true, tot).eseguito; }, "34.90"},
    };
    for (const auto& k : passi) {
        SCOPED_TRACE(k.passo);
        ASSERT_TRUE(k.scrivi());
        EXPECT_EQ(differenza(), eur(k.residuo));
        // The list shows it so and leaves it as it is.
        const MovimentiAcquisto m = CARICAmovimenti(db(), d.tabelle, true, 50, QStringLiteral("FORN1"), QStringLiteral("F9"));
        EXPECT_EQ(posting::numero(m.txtAdiff), eur(k.residuo));
        // Read a second time because loading the list works the residue out as well; it must not
        // store a different one.
        EXPECT_EQ(differenza(), eur(k.residuo));
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

TEST_F(RigheAcquistoTest, TheSavedSummaryReachesTheEntryLineByLineWithItsDiscountAndBalances) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
    const TabelleAcquisto t = documento().tabelle;
    RigaAcquisto r = riga();
    // Without the discount the row is worth 40,00 with VAT of 8,80, round figures for following
    // the expenses through the entry.
    r.TXTSCO1 = QStringLiteral("0"); // 4 x 10,00
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), t, 50, true, c);
    auto entry = [&] { return righeContabili(QStringLiteral("WHERE OPERAZIONE = 300")).join(u'|'); };
    EXPECT_EQ(entry(), QStringLiteral("300/1 F FORN1 A 48,8|300/2 O 0401 D 40|300/3 O 0302 D 8,8"));

    // Each step is a full set of summary boxes and the entry it must lead to. The steps are saved
    // one after the other on the same invoice, so each starts from the entry the step before left
    // behind, with lines to add, change or remove.
    struct Passo {
        const char *trasporto, *altre, *esenti, *sconto, *attesa;
    } passi[] = {
        // Transport and other expenses on their own lines, their VAT on the VAT line.
        {"5", "3", "x", "0",
         "300/1 F FORN1 A 58,56|300/2 O 0401 D 40|300/3 O 0302 D 10,56|300/4 O 0402 D 5|300/5 O 0404 D 3"},
        // Transport up by 10: the VAT line rises by its 2,20, the supplier by 12,20.
        {"15", "3", "x", "0",
         "300/1 F FORN1 A 70,76|300/2 O 0401 D 40|300/3 O 0302 D 12,76|300/4 O 0402 D 15|300/5 O 0404 D 3"},
        // A footer discount of 12,5% (decimal comma) off the goods and their VAT; transport gone.
        {"0", "3", "x", "12,5", "300/1 F FORN1 A 46,36|300/2 O 0401 D 35|300/3 O 0302 D 8,36|300/4 O 0404 D 3"},
        // Exempt expenses: a line of their own, without VAT, in the supplier's total.
        {"0", "3", "4", "12,5",
         "300/1 F FORN1 A 50,36|300/2 O 0401 D 35|300/3 O 0302 D 8,36|300/4 O 0404 D 3|300/5 O 0404 D 4"},
        // Other expenses gone, exempt ones up: the line left is the exempt one.
        {"0", "0", "6", "12,5", "300/1 F FORN1 A 48,7|300/2 O 0401 D 35|300/3 O 0302 D 7,7|300/4 O 0404 D 6"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.attesa);
        // A new summary is filled at every step, whereas c is carried over because it holds the
        // amounts posted last. The boxes state the whole expense, not the change: 15 after 5 means
        // a transport line of 15.
        RiepilogoAcquisto s;
        s.txtspetra = QLatin1String(p.trasporto);
        s.txtspeimp = QLatin1String(p.altre);
        s.txtspeese = QLatin1String(p.esenti);
        s.txtPsco = QLatin1String(p.sconto);
        s.txtPnumfat = QStringLiteral("F9");
        s.txtPdatafat = QStringLiteral("14/03/24");
        ASSERT_TRUE(SALVAriepilogoAcquisto(db(), t, 50, true, s, c));
        // The x stands in the box as a text that is no figure. The save takes it as 0 and writes
        // the 0 back into the box.
        if (QLatin1String(p.esenti) == QLatin1String("x"))
            EXPECT_EQ(s.txtspeese, QLatin1String("0"));
        // First step: VAT is 8,80 on the goods plus 1,76 on expenses of 8, and the supplier owes
        // 40 + 10,56 + 5 + 3 = 58,56. In the last three steps the goods stay at 35: the discount
        // is taken from the rows' amount each time and does not pile up when the summary is saved
        // again.
        EXPECT_EQ(entry(), QLatin1String(p.attesa));
        // The entry balances: the supplier owes every line of the other side.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT ROUND(TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE "
                                             "-IMPORTODOC END), 4) FROM vlm_01m WHERE OPERAZIONE = 300"))
                      .toDouble(),
                  0.0);
        EXPECT_TRUE(saldiCoerenti());
        // The supplier's stored balance must equal the sum of the movements. A line rewritten
        // without taking its old amount off the balance would show up here.
        EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).avere,
                  movimenti(QStringLiteral("F"), QStringLiteral("FORN1")).avere);
    }
}

// The supplier's invoice with 12,5 % off its foot: every row written or taken back afterwards
// leaves each bucket as the recalculation and the discount leave it. 4 x 10,00 less 10 % at
// 22 % (36,00 + 7,92) less 12,5 % is 31,50 + 6,93; a second such row 63,00 + 13,86; the first
// taken back 31,50 + 6,93 again; the second, no bucket.
TEST_F(RigheAcquistoTest, AFooterDiscountStaysOnEveryBucketAfterEachRow) {
    const auto base = posting::verifica::riferimento(db());
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
    const TabelleAcquisto t = documento().tabelle;
    RigaAcquisto prima = riga(), seconda = riga();
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), prima, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), t, 50, true, c);
    RiepilogoAcquisto r;
    // The expenses are set to 0 so that the buckets hold the goods alone and the discount can be
    // read off them directly.
    r.txtspetra = r.txtspeimp = r.txtspeese = QStringLiteral("0");
    r.txtPsco = QStringLiteral("12,5");
    r.txtPnumfat = QStringLiteral("F9");
    r.txtPdatafat = QStringLiteral("14/03/24");
    // Saving the summary stores the discount on the invoice's header. The calls that write and
    // take back rows are not given it, so that is where they have to find it.
    ASSERT_TRUE(SALVAriepilogoAcquisto(db(), t, 50, true, r, c));
    auto secchio = [&] {
        return std::pair{campo(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = 50")),
                         campo(QStringLiteral("SELECT TOTIVA1 FROM vlm_01i WHERE OPERMAGA = 50"))};
    };
    EXPECT_EQ(secchio(), std::pair(eur("31.5"), eur("6.93")));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // The new row arrives at its full 36,00 and must enter the bucket already discounted. Added as
    // it is, it would give 67,50 instead of 63,00.
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), seconda, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    EXPECT_EQ(secchio(), std::pair(eur("63"), eur("13.86")));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // The reversal must take off the discounted 31,50, not the row's full 36,00, or the bucket
    // would end at 27,00.
    ASSERT_TRUE(STORNArigaAcquisto(db(), documento(), 1, true, tot).eseguito);
    EXPECT_EQ(secchio(), std::pair(eur("31.5"), eur("6.93")));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    ASSERT_TRUE(STORNArigaAcquisto(db(), documento(), 2, true, tot).eseguito);
    // With the last row gone the discount has nothing left to act on, and both figures must come
    // back to exactly zero, without a remainder of cents.
    EXPECT_EQ(secchio(), std::pair(Currency(), Currency()));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(RigheAcquistoTest, ADeliveryNoteGivenItsInvoiceNumberOnTheSummaryGetsItsVatSummaryAndItsEntry) {
    // A load by delivery note: no invoice number, no VAT summary.
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPERCO = 300, BOLLA = 'B1' WHERE OPERAZIONE = 50"));
    // The fixture's VAT-summary row is deleted to give the load the look of a delivery note; the
    // save has to create a new one.
    db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 50"));
    const TabelleAcquisto t = documento().tabelle;
    RigaAcquisto r = riga();
    r.TXTSCO1 = QStringLiteral("0");
    TotaliAcquisto tot;
    int numero = 0;
    // The document is passed as one without accounting, so the row is written without a VAT
    // summary or an entry. That work is left to the save of the summary.
    DocumentoAcquisto d = documento(false, false);
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), d, r, QString(), QStringLiteral("AM"), numero, tot).scritta);
    RiepilogoAcquisto s;
    s.txtspetra = QStringLiteral("5");
    s.txtPnumddt = QStringLiteral("B1");
    // Typing the invoice number beside the delivery note's is what makes the load an invoice.
    s.txtPnumfat = QStringLiteral("F9");
    s.txtPdatafat = QStringLiteral("14/03/24");
    ContabilitaAcquisto c;
    ASSERT_TRUE(SALVAriepilogoAcquisto(db(), t, 50, true, s, c));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = 50")).toString(), QStringLiteral("F9"));
    // Exactly one summary row must exist, and its six buckets together must hold the 40,00 of the
    // goods. Transport is not among them. The sum comes out as 40.0 because TOTAL returns a
    // floating-point number in SQLite.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) || ' ' || TOTAL(TOTIMP1 + TOTIMP2 + TOTIMP3 + TOTIMP4 + "
                                         "TOTIMP5 + TOTIMP6) FROM vlm_01i WHERE OPERMAGA = 50"))
                  .toString(),
              QStringLiteral("1 40.0"));
    // VAT is 8,80 on the goods and 1,10 on the transport of 5, and the supplier owes 40 + 9,90 + 5
    // = 54,90.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 300")).join(u'|'),
              QStringLiteral("300/1 F FORN1 A 54,9|300/2 O 0401 D 40|300/3 O 0302 D 9,9|300/4 O 0402 D 5"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(RigheAcquistoTest, AnInvoiceNumberEmptiedOnThePostedSummaryStaysAndTheExpensesReachTheVatSummary) {
    // A posted load and a posted return, their number's box emptied as other expenses are typed.
    struct Caso {
        // The return has its own operation, entry number and document number, so both cases run on
        // the same archive without meeting.
        bool reso;
        qint64 operazione, operco;
        const char *numero, *tqua;
    } casi[] = {{false, 50, 300, "F9", "AM"}, {true, 51, 301, "NC1", "BF"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tqua);
        // The number is stored on the header before the entry is opened; this stored value is the
        // one the emptied box must not erase.
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = ?, DATAFAT = '2024-03-14', OPERCO = ? WHERE OPERAZIONE = ?"),
                     {QLatin1String(k.numero), k.operco, k.operazione});
        const auto base = posting::verifica::riferimento(db());
        const TabelleAcquisto t = documento(k.reso).tabelle;
        RigaAcquisto r = riga();
        r.TXTSCO1 = QStringLiteral("0");
        TotaliAcquisto tot;
        int numero = 0;
        ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(k.reso), r, QStringLiteral("F9"), QLatin1String(k.tqua), numero, tot)
                        .scritta);
        ContabilitaAcquisto c;
        APREcontabilitaAcquisto(db(), t, k.operazione, true, c);
        RiepilogoAcquisto s;
        s.txtspeimp = QStringLiteral("0,5");
        // An empty number on a posted document is not taken as a wish to remove it. If the header
        // lost its number, the load would look like a delivery note while its entry is still in
        // the ledger.
        s.txtPnumfat = QString();
        s.txtPdatafat = QStringLiteral("14/03/24");
        ASSERT_TRUE(SALVAriepilogoAcquisto(db(), t, k.operazione, true, s, c));
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT || ' ' || SPESEFAT FROM vlm_01t WHERE OPERAZIONE = ?"),
                              {k.operazione})
                      .toString(),
                  QLatin1String(k.numero) + QStringLiteral(" 0.5"));
        // The expenses must arrive in the VAT summary as well as on the header, since the entry's
        // amounts are built from the summary.
        EXPECT_EQ(campo(QStringLiteral("SELECT IMPALT FROM vlm_01i WHERE OPERMAGA = %1").arg(k.operazione)), eur("0.5"));
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

TEST_F(RigheAcquistoTest, ASummaryChangeOnAnIssuedDocumentWritesNothingAndTheLevyIsNeverTypedIn) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 5, TCONAI = 0 WHERE OPERAZIONE = 50"));
    // The whole content of the archive is compared, not just the header, because a save reaches
    // the VAT summary, the entry and the balances too.
    const auto prima = contenuto();
    RiepilogoAcquisto s;
    s.txtspetra = QStringLiteral("8");
    dlg->expectMsgBox(QStringLiteral("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."), dialogs::vbOK);
    ContabilitaAcquisto c;
    // The argument false says that the document may no longer be changed. The message comes up and
    // the typed transport of 8 is dropped.
    EXPECT_FALSE(SALVAriepilogoAcquisto(db(), documento().tabelle, 50, false, s, c));
    EXPECT_EQ(contenuto(), prima);

    // A levy typed on a header without one is discarded; left at 0 it shows the stored one.
    s.txtspetra = QStringLiteral("5");
    s.txtconai = QStringLiteral("4");
    ASSERT_TRUE(SALVAriepilogoAcquisto(db(), documento().tabelle, 50, true, s, c));
    // The levy is the result of the rows' weight, so the box is overwritten from the archive: the
    // typed 4 turns into the stored 0.
    EXPECT_EQ(s.txtconai, QLatin1String("0"));
    // The levy is put on the header directly, standing in for one added up from rows. The emptied
    // box must then show it, with a decimal comma.
    db().execute(QStringLiteral("UPDATE vlm_01t SET TCONAI = 1.5 WHERE OPERAZIONE = 50"));
    s.txtconai = QString();
    ASSERT_TRUE(SALVAriepilogoAcquisto(db(), documento().tabelle, 50, true, s, c));
    EXPECT_EQ(s.txtconai, QLatin1String("1,5"));
}

// The header columns of the summary as the save wrote them one by one before they were listed
// with the data's members: kept here as the reference the listed save is held to.
void scriveComePrima(db::Recordset& h, const RiepilogoAcquisto& r) {
    using posting::numero;
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    // Takes the code out of a list entry written as label --(code). The search starts from the
    // end, so a label that contains the same signs does no harm; a missing closing bracket is
    // tolerated. The entry Sede --(k) gives K, and one without the signs gives an empty code.
    const auto codice = [](const QString& voce) {
        const int i = voce.lastIndexOf(QLatin1String(" --("));
        if (i < 0)
            return QString();
        QString c = voce.mid(i + 4).trimmed();
        if (c.endsWith(QLatin1Char(')')))
            c.chop(1);
        return c.trimmed().toUpper();
    };
    // A text that is no date gives a null value. The two date columns are then skipped, so a
    // typing error leaves the stored date in place and does not blank it.
    const auto data = [](const QString& testo) {
        const QDate d = vb::parseDate(testo.trimmed());
        return d.isValid() ? QVariant(d) : QVariant();
    };
    h.Edit();
    h.set(s("SPESETRA"), numero(r.txtspetra).toVariant());
    h.set(s("SPESEFAT"), numero(r.txtspeimp).toVariant());
    h.set(s("SPESEESE"), numero(r.txtspeese).toVariant());
    h.set(s("TCONAI"), numero(r.txtconai).toVariant());
    h.set(s("SCONTO"), numero(r.txtPsco).toVariant());
    // Nine lists that differ just in column and field are written in one loop. The table holds
    // pointers to the summary's own texts, so nothing is copied.
    const std::pair<const char*, const QString*> liste[] = {
        {"CODDEST", &r.DESTInatario}, {"CODPAGA", &r.PAGAmento}, {"CODBANC", &r.Banca},
        {"CODTITR", &r.TIPOTRAsporto}, {"CODTRAS", &r.CAUsale}, {"CODVETT", &r.VETtore},
        {"CODIVA", &r.IVAforzata},    {"CODCONS", &r.INSTallatore}, {"CODASPE", &r.ASPetto}};
    for (const auto& [campo, voce] : liste)
        h.set(QLatin1String(campo), codice(*voce));
    // This column keeps the first letter of the code alone: Vettore --(ve) is stored as V.
    h.set(s("TRASPORTO"), codice(r.TRAsporto).left(1));
    h.set(s("TESTFATT"), r.txtdafatturare ? s("S") : s("N"));
    h.set(s("PESO"), numero(r.TXTPESO).toVariant());
    h.set(s("TOTCOLLI"), numero(r.TXTCOLLI).toVariant());
    h.set(s("DESCOLLI"), r.TXTDESCOLLI);
    h.set(s("BOLLA"), r.txtPnumddt);
    if (data(r.txtPdataddt).isValid())
        h.set(s("DATABOLLA"), data(r.txtPdataddt));
    h.set(s("FAT"), r.txtPnumfat);
    h.set(s("SEZIONALE"), r.txtPfatsez);
    if (data(r.txtPdatafat).isValid())
        h.set(s("DATAFAT"), data(r.txtPdatafat));
    h.set(s("DESTLIBERA"), r.txtoggetto);
    // The columns set since Edit() are written to the row together at this point.
    h.Update();
}

// Every value and storage type of the summary's columns is what the save wrote before its
// columns were listed with the data: texts that are no figure, a date that is none, codes
// typed in lower case, an entry without a code; and a box declared with a column of its own is
// stored beside them.
TEST_F(RigheAcquistoTest, TheSummarysColumnsAreStoredAsTheSaveStoredThemBefore) {
    // A delivery date is stored in advance, so that it can be seen to survive the impossible date
    // typed further on.
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPERCO = 300, DATABOLLA = '2024-01-09' WHERE OPERAZIONE = 50"));
    RiepilogoAcquisto r;
    // A word, four decimals and a decimal point are typed on purpose: each is read in its own way,
    // and both saves must store the same result for it.
    r.txtspetra = QStringLiteral("abc");
    r.txtspeimp = QStringLiteral("2,3456");
    r.txtspeese = QStringLiteral("1.5");
    r.txtPsco = QStringLiteral("0");
    r.TXTDESCOLLI = QStringLiteral("pacchi");
    r.DESTInatario = QStringLiteral("Sede --(k)");
    r.PAGAmento = QStringLiteral("senza codice");
    r.TRAsporto = QStringLiteral("Vettore --(ve)");
    r.txtdafatturare = false;
    r.txtPnumddt = QStringLiteral("B7");
    // February has no 31st, so this text is no date and the stored 9 January must stay. The
    // invoice date, on the other hand, is valid once its blanks are trimmed.
    r.txtPdataddt = QStringLiteral("31/02/24");
    r.txtPnumfat = QStringLiteral("F9");
    r.txtPfatsez = QStringLiteral("2");
    r.txtPdatafat = QStringLiteral(" 14/03/24 ");
    r.txtoggetto = QStringLiteral("Magazzino 3");
    // An additional box brings its own column name and value. The save must store it without that
    // column being known to the summary's fixed list.
    r.altre.push_back({QStringLiteral("DOCUMENTO"), forms::Forma::testo, QStringLiteral("Ritiro in sede")});
    ContabilitaAcquisto c;
    ASSERT_TRUE(SALVAriepilogoAcquisto(db(), documento().tabelle, 50, true, r, c));
    // The levy, the weight and the parcels are added up from the rows after the header is
    // written: the reference would only write them over.
    QStringList colonne;
    for (const auto& k : RiepilogoAcquisto::colonneDati())
        if (!QByteArrayList{"TCONAI", "PESO", "TOTCOLLI"}.contains(k.colonna))
            colonne << QLatin1String(k.colonna);
    // Within this test the name hides the fixture's riga(). Each column is read with its storage
    // type, since SQLite can keep the same figure as integer, real or text and a comparison of
    // values alone could miss the change.
    auto riga = [&] {
        QStringList v;
        for (const QString& k : colonne)
            v << k + QLatin1Char('=') +
                     db().scalar(QStringLiteral("SELECT quote(%1) || ':' || typeof(%1) FROM vlm_01t WHERE OPERAZIONE = 50").arg(k))
                         .toString();
        return v;
    };
    // Kept before the reference writes on the same row, as the result of the save under test.
    const QStringList salvata = riga();
    EXPECT_TRUE(salvata.filter(QStringLiteral("DATABOLLA=")).value(0).contains(QStringLiteral("2024-01-09")))
        << salvata.join(u' ').toStdString();
    EXPECT_TRUE(salvata.contains(QStringLiteral("TRASPORTO='V':text"))) << salvata.join(u' ').toStdString();
    db::Recordset h = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 50 AND TIPO = 'AM'"));
    // The reference is written over what the save left. If both store the same values with the
    // same types, reading the row again gives the identical text; any column treated differently
    // shows up by name.
    scriveComePrima(h, r);
    EXPECT_EQ(riga(), salvata);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DOCUMENTO FROM vlm_01t WHERE OPERAZIONE = 50")).toString(),
              QStringLiteral("Ritiro in sede"));
}

} // namespace
} // namespace velmo::purchases
