// The window-free parts of sales and bookings: company values, payment kinds, the header save,
// the sale entry kept in step with the rows, and the rows list's lines.
#include "fixture_prenot.h"

#include "bookings/prenot_ditta.h"
#include "bookings/prenot_lista.h"
#include "bookings/prenot_operazione.h"
#include "posting/incassi.h"
#include "posting/riga_vendita.h"
#include "support/verifica_prova.h"
#include "posting/riga_magazzino.h"
#include "posting/righe_contabili.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;
using counter::test::euro;
using vb::Currency;

namespace {

// Drives the bookings functions that need no window, on a test archive, and checks the tables they
// leave behind. The accounting tests share one path: nuova inserts a header, riga adds rows
// through the posting writer, AGGIORNAcontabilita turns those rows into the sale entry, and the
// balances are compared with fixed amounts or with the sum of the lines. The operations are all on
// customer CL-GE, so an amount counted twice shows up in that one balance. The other tests cover
// company defaults, payment kinds, header saving and repair, and the rows list.
class ModuliPrenot : public PrenotTest {
protected:
    // The caller chooses the number and gets it back. An operco of 0 stands for a header without a
    // sale entry yet; AGGIORNAcontabilita is expected to fill it in.
    qint64 nuova(qint64 n, qint64 operco = 0, const QString& menu = QStringLiteral("VP")) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA, OPERCO) "
                                    "VALUES (?, 'VF', ?, 'CL-GE', 'C', '2024-09-10', ?)"),
                     {n, menu, operco});
        return n;
    }
    // A row written by the counter's row writer, as F9 (sale) or F4 (booking) writes it.
    void riga(qint64 n, const QString& codice, const QString& tasto, const QString& tqua, const char* qua = "1") {
        posting::RigaBanco r;
        r.TXTCODART = codice;
        r.quantita = posting::cifraCampo(QString::fromLatin1(qua));
        // The price makes the trip through text, formatted with two decimals and read back as a
        // typed field, so the row gets a figure of the same form as one entered by hand.
        r.prezzo = posting::cifraCampo(vb::Format(
            Currency::fromVariant(valore(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = ?"), {codice})),
            QStringLiteral("0.00")));
        r.Txtiva = valore(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
        r.txtCODcli = QStringLiteral("CL-GE");
        r.CMBdeposito = QStringLiteral("Deposito principale --(DP)");
        r.sconto1 = r.sconto2 = r.sconto3 = r.sconto4 = vb::Currency();
        // MAX over no rows is null, so COALESCE gives 0 for an operation's first row; later calls
        // pass the highest number in use.
        int ultima = conta(QStringLiteral("SELECT COALESCE(MAX(NUMRIG), 0) FROM vlm_01c WHERE OPERAZIONE = ?"), {n});
        posting::TotaliBanco tot;
        const posting::EsitoRiga e =
            posting::SCRIVEriga(*arc, venditaPrenotazioni(n, QDate(2024, 9, 10)), r, tasto, tqua, Currency(), 0, ultima, tot);
        // ASSERT_TRUE compiles only in a function returning void, and it leaves riga alone: the
        // calling test goes on after a failed write, with the failure recorded.
        ASSERT_TRUE(e.scritta);
    }
    // A posted sale counts 3 here: customer, revenue and VAT. A count of 0 means no entry is left
    // for the operation.
    int righeEntrata(qint64 n) {
        return conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF'"), {n});
    }
};

TEST_F(ModuliPrenot, ValoriDittaConIDefaultDeiCampiNulli) {
    struct Caso {
        const char* prezzousato;
        bool attivo;
    } casi[] = {{nullptr, false}, {"0", false}, {"", false}, {"1", true}};
    // Only "1" switches used prices on; null, "0" and the empty text all count as off.
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET prezzousato = ?, DESlist1 = 'Scuola', DESlist3 = NULL"),
                     {c.prezzousato ? QVariant(QString::fromLatin1(c.prezzousato)) : QVariant()});
        const ValoriDitta v = leggiValoriDitta(*arc);
        EXPECT_EQ(v.PREZZOusatoattivo, c.attivo) << (c.prezzousato ? c.prezzousato : "NULL");
        // Only the first name is set and the third is nulled, so places 2 to 5 must fall back to
        // their numbered defaults without shifting.
        EXPECT_EQ(v.listini, QStringList({"Scuola", "Listino 2", "Listino 3", "Listino 4", "Listino 5"}));
        EXPECT_EQ(v.COPIEprenotazione, 1.0);
        EXPECT_EQ(v.CITTAditta, QStringLiteral("FIRENZE"));
    }
    // A company without its record opens with the defaults alone.
    arc->execute(QStringLiteral("DELETE FROM vlm_ditt"));
    const ValoriDitta vuota = leggiValoriDitta(*arc);
    EXPECT_EQ(vuota.listini.size(), 5);
    EXPECT_EQ(vuota.TIPOSTAMPAelenco, QStringLiteral("1"));
}

TEST_F(ModuliPrenot, VociPagamentoConCodiceESeparatori) {
    const QStringList v = vociPagamento();
    // Separators are entries too and count towards the 16. The check stops the test here on a
    // shorter list, before at(3) could go out of range.
    ASSERT_EQ(v.size(), 16);
    EXPECT_EQ(v.first(), QStringLiteral("RICEVUTO ACCONTO").leftJustified(40) + QStringLiteral(" --(RA)"));
    EXPECT_EQ(codicePagamento(v.at(1)), QStringLiteral("CO"));
    EXPECT_TRUE(v.at(3).isEmpty());
    // A separator has no code. QString() compares equal to an empty text, so either result passes.
    EXPECT_EQ(codicePagamento(v.at(3)), QString());
    EXPECT_EQ(codicePagamento(v.last()), QStringLiteral("LI"));
}

TEST_F(ModuliPrenot, SalvataggioTestataTieneProvinciaEZeriDelCap) {
    nuova(50);
    DatiTestata d;
    d.nome = QStringLiteral("Bianchi Anna");
    d.cap = QStringLiteral("00185");
    d.prov = QStringLiteral("rm");
    d.classe = QStringLiteral("3a"); // not a number: stored as 0
    d.cedole = QStringLiteral("x");
    d.importoBuono = QStringLiteral("12,50");
    // This is a date mask with nothing typed in it; it must be stored as null, as checked below on
    // DATABUONO.
    d.dataBuono = QStringLiteral("  /  /    ");
    d.scuola = QStringLiteral("SC01");
    SALVAtestata(*arc, 50, d, QDate(2024, 9, 10));
    db::Recordset t = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 50"));
    // The postal code has to stay text: as a number 00185 would come back as 185.
    EXPECT_EQ(t[QStringLiteral("CAP")].str(), QStringLiteral("00185"));
    EXPECT_EQ(t[QStringLiteral("PROV")].str(), QStringLiteral("RM"));
    EXPECT_EQ(t[QStringLiteral("CLASSE")].str(), QStringLiteral("0"));
    EXPECT_EQ(t[QStringLiteral("CED1")].toInt(), 0);
    EXPECT_EQ(t[QStringLiteral("TOTALEB")].cur(), euro("12.50"));
    EXPECT_TRUE(t[QStringLiteral("DATABUONO")].isNull());
    // nuova wrote VP, and it must still be there after the save, since the header's origin is read
    // from this field.
    EXPECT_EQ(t[QStringLiteral("MENUPROV")].str(), QStringLiteral("VP"));
    EXPECT_EQ(t[QStringLiteral("DATAultaccesso")].date(), QDate(2024, 9, 10));
}

TEST_F(ModuliPrenot, OrigineFatturazioneERiparazioniDellaTestata) {
    // The origin is matched without regard to case: vf counts as invoicing, VB does not, and an
    // operation that does not exist answers false instead of failing.
    nuova(60, 0, QStringLiteral("vf"));
    nuova(61, 0, QStringLiteral("VB"));
    EXPECT_TRUE(DAfatturazione(*arc, 60));
    EXPECT_FALSE(DAfatturazione(*arc, 61));
    EXPECT_FALSE(DAfatturazione(*arc, 999));
    arc->execute(QStringLiteral("UPDATE vlm_01t SET CODIVA = '0', FAT = NULL, IMPORTATO = 125 WHERE OPERAZIONE = 61"));
    // The repair returns the header's IMPORTATO, 125 here, besides correcting the fields checked
    // below: a VAT code of 0 is blanked and a null FAT gets a value.
    EXPECT_EQ(RIPARAtestata(*arc, 61), 125);
    // toString gives an empty text for a null as well, so this accepts CODIVA either null or
    // empty.
    EXPECT_EQ(valore(QStringLiteral("SELECT CODIVA FROM vlm_01t WHERE OPERAZIONE = 61")).toString(), QString());
    EXPECT_EQ(valore(QStringLiteral("SELECT FAT IS NOT NULL FROM vlm_01t WHERE OPERAZIONE = 61")).toInt(), 1);
}

// Opening an operation again and again never counts its sale twice in the balances.
TEST_F(ModuliPrenot, EntrataRiallineataSenzaContareDueVolteISaldi) {
    nuova(70);
    // The same description of the sale serves all the calls below; the rows added in between are
    // read from the archive, not from here.
    const posting::VenditaAperta v = venditaPrenotazioni(70, QDate(2024, 9, 10));
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita); // as at opening: the VAT summary row
    riga(70, QStringLiteral("LIB1"), QStringLiteral("F9"), QStringLiteral("VE"), "2");
    EntrataVendita e = AGGIORNAcontabilita(*arc, v);
    ASSERT_TRUE(e.riuscita);
    EXPECT_NE(e.operco, 0);
    // The entry's number must be in the header too, because later calls find the entry to rewrite
    // through the archive.
    EXPECT_EQ(valore(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = 70")).toInt(), e.operco);
    EXPECT_EQ(righeEntrata(70), 3);
    // importo[1] is the customer's total: 2 copies at 10,00 make 20,00. Places 2 and 3 hold
    // revenue and VAT.
    EXPECT_EQ(e.salvati.importo[1], euro("20"));
    const Currency cliente = saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE"));
    EXPECT_EQ(cliente, euro("20"));
    // If each run added its amounts without taking out the earlier ones, the balance would climb
    // from 20 to 40, 60 and 80.
    for (int volta = 0; volta < 3; ++volta)
        ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita);
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), cliente);
    // Comparing with the sum of the account's own lines checks the balance without fixing how the
    // price splits into revenue and VAT.
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0501")), saldoRighe(QStringLiteral("0501")));
    EXPECT_EQ(righeEntrata(70), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 70")), 1);

    // A second sale row: the entry is rewritten, the balance follows it once.
    riga(70, QStringLiteral("LIB2"), QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita);
    // One LIB2 adds 20,00 to the earlier 20,00. Posting the new total without first removing the
    // old entry would give 60,00.
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), euro("40"));
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), saldoRighe(QStringLiteral("CL-GE")));
}

// With prices without VAT a copy sold in the bookings window is charged its net and its VAT,
// as at the counter: four CAN1 at 2,50 net, 22 %, cost the customer 12,20 (revenue 10,00, VAT
// 2,20), and that is what is left to collect and what its payment page takes.
TEST_F(ModuliPrenot, ConPrezziSenzaIvaIlClienteDeveIlNettoConLaSuaIva) {
    // Set before the row is written, so the row and the entry both treat the article's price as
    // net.
    ctx().PREZZIivacompresa = QStringLiteral("N");
    // The reference is taken before the test writes anything; archivioCoerente compares the final
    // archive against it.
    const auto base = posting::verifica::riferimento(*arc);
    nuova(72);
    const posting::VenditaAperta v = venditaPrenotazioni(72, QDate(2024, 9, 10));
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita);
    riga(72, QStringLiteral("CAN1"), QStringLiteral("F9"), QStringLiteral("VE"), "4");
    const EntrataVendita e = AGGIORNAcontabilita(*arc, v);
    ASSERT_TRUE(e.riuscita);
    EXPECT_EQ(e.salvati.importo[1], euro("12.20"));
    EXPECT_EQ(e.salvati.importo[2], euro("10"));
    EXPECT_EQ(e.salvati.importo[3], euro("2.20"));
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), euro("12.20"));
    // The difference stored in the header and the residue worked out for payments must agree, or
    // the page would show one amount and accept another.
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 72"))),
              euro("12.20"));
    EXPECT_EQ(posting::incassi::residuo(*arc, 72, QStringLiteral("VF")), euro("12.20"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The sales account left empty: the operation's sale entry is refused, naming the setting, and
// no entry short of its revenue line is written; with the setting back it posts whole.
TEST_F(ModuliPrenot, ContoVenditeVuotoRifiutaLaRegistrazione) {
    const auto base = posting::verifica::riferimento(*arc);
    nuova(71);
    const posting::VenditaAperta v = venditaPrenotazioni(71, QDate(2024, 9, 10));
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita); // as at opening: the VAT summary row
    riga(71, QStringLiteral("LIB1"), QStringLiteral("F9"), QStringLiteral("VE"), "2");
    // The setting lives in the shared context, so its value is kept to be put back for the second
    // attempt.
    const QString vendite = ctx().CONTOvendite;
    ctx().CONTOvendite.clear();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Sottoconto merci c.to vendite non definito nell'interfaccia contabile"),
                      dialogs::vbOK);
    // EXPECT rather than ASSERT lets the test run on after a failure, so the account is restored
    // on the next line either way.
    EXPECT_FALSE(AGGIORNAcontabilita(*arc, v).riuscita);
    ctx().CONTOvendite = vendite;
    EXPECT_EQ(righeEntrata(71), 0);
    // The refusal must come before any balance moves: not even the customer's side of the entry
    // may remain.
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), Currency());
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita);
    EXPECT_EQ(righeEntrata(71), 3);
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), euro("20"));
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0501")), saldoRighe(QStringLiteral("0501")));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(ModuliPrenot, OperazioneSenzaRigheNonLasciaRegistrazione) {
    nuova(80);
    const posting::VenditaAperta v = venditaPrenotazioni(80, QDate(2024, 9, 10));
    // An operation without rows is a success, not an error, even though no entry lines are
    // written.
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita);
    EXPECT_EQ(righeEntrata(80), 0);
    // An entry left from rows since deleted goes, its amounts out of the balances.
    riga(80, QStringLiteral("LIB1"), QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(AGGIORNAcontabilita(*arc, v).riuscita);
    EXPECT_EQ(righeEntrata(80), 3);
    // Deleting straight from the table bypasses the accounting, which leaves the entry of 3 lines
    // with no row behind it.
    arc->execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = 80"));
    EXPECT_TRUE(TOGLIEentratavuota(*arc, v));
    EXPECT_EQ(righeEntrata(80), 0);
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), Currency());
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0501")), Currency());
    // The result tells whether something was removed: true for the leftover entry above, false now
    // that none is left.
    EXPECT_FALSE(TOGLIEentratavuota(*arc, v));
}

TEST_F(ModuliPrenot, LineeDellaListaRighe) {
    nuova(90);
    // Writes the row directly, so that the test can choose numbers, states and missing codes
    // freely. A null codice is stored as a database null.
    auto inserisci = [this](int numrig, const char* codice, const char* tqua, const char* stato, const char* tipof,
                            std::initializer_list<double> sconti) {
        // The four discounts are read through it[0] to it[3] with no check on length, so each call
        // must pass exactly four values.
        auto it = sconti.begin();
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, STATO, TIPOF, "
                                    "QUA, PREZZO, SCO1, SCO2, SCO3, SCO4) VALUES (90, 'VF', ?, ?, 'x', ?, ?, ?, 1, 10, ?, ?, ?, ?)"),
                     {numrig, codice ? QVariant(QString::fromLatin1(codice)) : QVariant(), QString::fromLatin1(tqua),
                      QString::fromLatin1(stato), QString::fromLatin1(tipof), it[0], it[1], it[2], it[3]});
    };
    inserisci(3, "LIB1", "VP", "", "F5", {10, 5, 0, 2});
    inserisci(12, "LIB2", "VP", "*", "F4", {0, 5, 0, 0});
    inserisci(7, nullptr, "VE", "", "", {0, 0, 0, 0});
    inserisci(0, "LIB1", "VE", "", "", {0, 0, 0, 0});
    inserisci(9, "LIB1", "", "", "", {0, 0, 0, 0});
    // Its date and time as a row is written: the time on the day time values are counted from.
    arc->execute(QStringLiteral("UPDATE vlm_01c SET DATAOP = ?, ORA = ? WHERE OPERAZIONE = 90 AND NUMRIG = 3"),
                 {QDate(2024, 3, 15), posting::oraCorrente()});
    int ultima = 0;
    bool busta = false;
    ContestoLista c;
    c.operazione = QStringLiteral("90");
    const QList<LineaRiga> linee = bookings::CARICAlistarighe(*arc, 90, c, ultima, busta);
    // Row 0 is left out of the list but stays in the table.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 90 AND NUMRIG = 0")), 1);
    // Of the five rows, 12, 7 and 3 are listed; row 0 and row 9, whose TQUA is empty, are not.
    ASSERT_EQ(linee.size(), 3);
    // ultima returns the highest row number, and busta turns true because row 12 has the state
    // "*".
    EXPECT_EQ(ultima, 12);
    EXPECT_TRUE(busta);
    // The lines are expected by descending row number. Zero discounts drop out, so 10, 5, 0, 2
    // reads 10+5+2, and no discount at all leaves a single blank. F5 is shown in the label and in
    // its own column, F4 in neither, and the key is the number padded to four digits: 3 becomes
    // 0003.
    struct Atteso {
        int numrig;
        const char* etichetta;
        const char* sconti;
        const char* tasto;
        const char* chiave;
    } attesi[] = {{12, "Pre.-Busta", "+5", "", "0012"}, {7, "Vendita", " ", "", "0007"}, {3, "Prenot. (F5)", "10+5+2", "(F5)", "0003"}};
    for (int i = 0; i < 3; ++i) {
        const LineaRiga& l = linee.at(i);
        // Stops before the at() calls below if a line is short of columns.
        ASSERT_EQ(l.colonne.size(), kColonneLista);
        EXPECT_EQ(l.numrig, attesi[i].numrig);
        EXPECT_EQ(l.colonne.at(3), QString::fromLatin1(attesi[i].etichetta)) << i;
        EXPECT_EQ(l.colonne.at(6), QString::fromLatin1(attesi[i].sconti)) << i;
        EXPECT_EQ(l.colonne.at(13), QString::fromLatin1(attesi[i].tasto)) << i;
        EXPECT_EQ(l.colonne.at(14), QString::fromLatin1(attesi[i].chiave)) << i;
    }
    // The column joins DATAOP, without its year, and the time from ORA, which is 10:30 under this
    // fixture's clock.
    EXPECT_EQ(linee.at(2).colonne.at(7), QStringLiteral("15/03 10:30"));
    // A row without VAT code takes its article's.
    EXPECT_EQ(valore(QStringLiteral("SELECT CODIVA FROM vlm_01c WHERE OPERAZIONE = 90 AND NUMRIG = 3")).toString(),
              QStringLiteral("4"));
    // An article missing from the registry: the message, no line.
    arc->execute(QStringLiteral("UPDATE vlm_01c SET CODICE = 'NONCE' WHERE OPERAZIONE = 90 AND NUMRIG = 3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo codice NONCE"), dialogs::vbOK);
    ultima = 0;
    // Rows 12 and 7 remain. Row 7 has no code at all, yet it is listed without a message: only a
    // code that is not found is reported.
    EXPECT_EQ(bookings::CARICAlistarighe(*arc, 90, c, ultima, busta).size(), 2);
}

} // namespace
