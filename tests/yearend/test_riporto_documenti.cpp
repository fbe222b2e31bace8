// The carry-over of last year's open delivery vouchers and notes and of the consignment stock:
// what is selected as open, what a carried document and a party's consignment become in the
// new year, a second run and a run stopped half-way, the booking rows of a previous-year
// operation, and the windows that run them.
#include "cambio_anno_prova.h"

#include "bookings/prenot_annoprec.h"
#include "bookings/prenot_storno.h"
#include "posting/annulla_operazione.h"
#include "posting/totali.h"
#include "ui_CorniceCambioAnno.h"
#include "yearend/frmRIPRaltro.h"
#include "yearend/frmRIPRdepos.h"
#include "yearend/frmRIPRgiac.h"
#include "yearend/riporto_conti.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/verifica_riporto.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace velmo::yearend::test {
namespace {

class RiportoDocumenti : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        Context& c = ctx();
        c.ANNOcorrente = s("2025");
        c.UTENTEcorrente = s("DIZOVU");
        c.DATAlavoro = QDate(2025, 1, 10);
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025"));
        c.IVAstandard = s("22"), c.IVAesente = s("E"), c.IVAtrasporto = s("22");
        c.CONTOcassa = s("CAS"), c.CONTOriba = s("RIB"), c.CONTOricavitrasporto = s("RTR");
        c.CONTOvendite = s("VEN"), c.CONTOriporto = s("RIP"), c.CONTOivavendite = s("IVV");
        c.CONTOabbuoni = s("ABB"), c.CONTOspesetrasporto = s("STR"), c.CONTOspesevarie = s("SPV");
        c.CONTOacquisti = s("ACQ"), c.CONTOivaacquisti = s("IVA"), c.CONTOricaviesenti = s("RES");
        for (const char* conto : {"CAS", "RIB", "RTR", "VEN", "RIP", "IVV", "ABB", "STR", "SPV", "ACQ", "IVA", "RES"})
            aperto->execute(s("INSERT INTO vlm_con (CODICE) VALUES (?)"), {s(conto)});
        prec = archivio(s("AZ0"), 2024);
    }

    // A header of last year (kind VF unless given) and its rows.
    void testata(const char* tabella, qint64 op, const QString& cliente, const QString& data, const QVariant& bolla,
                 const char* altro = "") {
        prec->execute(s("INSERT INTO %1 (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, BOLLA, DATABOLLA, FAT, TESTFATT, "
                        "IMPORTATO, TOTALEL, ARTICV, TOTALEP, ARTICP, OPERCO, SPESETRA) "
                        "VALUES (?, 'VF', 'C', ?, ?, ?, '2024-11-02', '', 'S', 0, 0, 0, 0, 0, 900 + ?, 0)")
                          .arg(s(tabella)),
                      {op, cliente, data, bolla, op});
        if (*altro)
            prec->execute(s("UPDATE %1 SET %2 WHERE OPERAZIONE = ?").arg(s(tabella), s(altro)), {op});
    }
    // A row; the header's totals follow it.
    void riga(const char* righe, qint64 op, int numrig, const char* codice, const char* tqua, int qua, int prezzo,
              const char* tipo = "VF", const QString& cliente = {}) {
        prec->execute(s("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, MAGA, "
                        "CLIFOR, TCLIFOR, TEST_ACQU, OPE_ACQU, OPEFATDIF, OPE_AP) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', 'DP', ?, ?, 'N', 0, 0, 0)")
                          .arg(s(righe)),
                      {op, s(tipo), numrig, s(codice), s(tqua), qua, qua, prezzo, cliente,
                       s(tipo) == QLatin1String("AM") ? s("F") : s("C")});
        const QString testate = s(righe) == QLatin1String("vlm_01c") ? s("vlm_01t") : s("vlm_01tb");
        const bool prenotata = QString::fromUtf8(tqua).toUpper() == QLatin1String("VP");
        prec->execute(s("UPDATE %1 SET %2 = %2 + ?, %3 = %3 + ? WHERE OPERAZIONE = ? AND TIPO = ?")
                          .arg(testate, prenotata ? s("TOTALEP") : s("TOTALEL"), prenotata ? s("ARTICP") : s("ARTICV")),
                      {qua * prezzo, qua, op, s(tipo)});
    }
    QString t(db::Database& d, const QString& sql, const QVariantList& p = {}) { return testo(d, sql, p); }
    qint64 n(db::Database& d, const QString& sql, const QVariantList& p = {}) { return d.scalar(sql, p).toLongLong(); }

    db::DatabasePtr prec;
};

// What each selection finds open among last year's documents and rows.
TEST_F(RiportoDocumenti, FiltroDeiSospesi) {
    testata("vlm_01t", 1, s("ROSSI"), s("2024-03-01"), QVariant());  // a voucher (no delivery-note number)
    testata("vlm_01t", 2, s("ROSSI"), s("2024-03-01"), s("0"));      // a voucher too
    testata("vlm_01t", 3, s("ROSSI"), s("2024-03-01"), s("B7"));     // a delivery note
    testata("vlm_01t", 4, s("cl-ge"), s("2024-03-01"), QVariant());  // the generic customer
    testata("vlm_01t", 5, s("ROSSI"), s("2024-03-01"), QVariant(), "FAT = '12'");     // invoiced
    testata("vlm_01t", 6, s("ROSSI"), s("2024-03-01"), QVariant(), "OPEFATDIF = 80"); // in a deferred invoice
    testata("vlm_01t", 7, s("ROSSI"), s("2024-03-01"), QVariant(), "OPEFATDIF = NULL, FAT = NULL"); // open
    testata("vlm_01t", 8, s("ROSSI"), s("2024-03-01"), s("B8"), "IMPORTATO = 44");    // carried already
    testata("vlm_01t", 9, s("ROSSI"), s("2024-03-01"), QVariant(), "TESTFATT = 'N'"); // not to be invoiced
    testata("vlm_01t", 10, QString(), s("2024-03-01"), QVariant(), "CLIFOR = NULL");  // no customer
    testata("vlm_01t", 11, s("ROSSI"), s("2024-03-01"), QVariant(), "TIPO = 'NC'");   // a return
    riga("vlm_01c", 20, 1, "L1", "CD", 2, 5, "VF", s("ROSSI"));
    riga("vlm_01c", 20, 2, "L1", "CD", 0, 5, "VF", s("ROSSI"));    // nothing left
    riga("vlm_01c", 21, 1, "L1", "CD", 1, 5, "VF", s("CL-GE"));    // generic
    riga("vlm_01c", 22, 1, "L1", "VE", 1, 5, "VF", s("ROSSI"));    // a sale
    riga("vlm_01c", 23, 1, "L1", "CD", 1, 5, "VF", s("ROSSI"));
    prec->execute(s("UPDATE vlm_01c SET OPEFATDIF = 81 WHERE OPERAZIONE = 23")); // invoiced
    riga("vlm_01c", 27, 1, "L1", "CD", 1, 5, "VF", s("ROSSI"));
    prec->execute(s("UPDATE vlm_01c SET TEST_ACQU = 'S' WHERE OPERAZIONE = 27")); // taken
    riga("vlm_01c", 24, 1, "L1", "CD", 1, 5, "AM", s("BIANCHI"));
    riga("vlm_01c", 25, 1, "L1", "CD", 1, 5, "AM", s("gen"));

    auto trovati = [&](const char* tabella, const char* codice, const char* tipo, const char* sel) {
        const posting::CondizioneSql c = FILTROsospesi(s(codice), s(tipo), s(sel));
        db::Recordset rs = prec->openRecordset(s("SELECT OPERAZIONE FROM ") + s(tabella) + c.testo, c.valori);
        QStringList v;
        for (; !rs.EOF_(); rs.MoveNext())
            v << rs[s("OPERAZIONE")].str();
        return v.join(s(" "));
    };
    EXPECT_EQ(trovati("vlm_01t", "CL-GE", "C", "BUONI"), s("1 2 7"));
    EXPECT_EQ(trovati("vlm_01t", "CL-GE", "C", "buoni"), s("1 2 7"));
    EXPECT_EQ(trovati("vlm_01t", "CL-GE", "C", "DDT"), s("3"));
    EXPECT_EQ(trovati("vlm_01c", "CL-GE", "C", "CONTO"), s("20"));
    EXPECT_EQ(trovati("vlm_01c", "GEN", "F", "CONTO"), s("24"));
    // Another party code leaves nobody out; another selection keeps the base condition only.
    EXPECT_EQ(trovati("vlm_01c", "ROSSI", "F", "CONTO"), s("24 25"));
    EXPECT_EQ(trovati("vlm_01t", "CL-GE", "C", "ALTRO"), s("1 2 3 5 6 7 8 9 11"));
    // Vouchers in the order of the date's day number plus the operation number: 2 (1 March + 2)
    // ties with 1 (2 March + 1), 7 (28 February + 7) comes last.
    prec->execute(s("UPDATE vlm_01t SET DATA = '2024-02-28' WHERE OPERAZIONE = 7"));
    prec->execute(s("UPDATE vlm_01t SET DATA = '2024-03-02' WHERE OPERAZIONE = 1"));
    EXPECT_EQ(trovati("vlm_01t", "CL-GE", "C", "BUONI"), s("1 2 7"));
    EXPECT_EQ(testoAvanzamento(s("01TB-BUONI"), 3, 12),
              s("Operazione in elaborazione 01TB-BUONI   -3 su 12 record da elaborare."));
}

// The four passes: each document becomes a sales operation of this year with its rows, a zero
// VAT summary and a zero registration; last year's is marked; a second run carries nothing.
TEST_F(RiportoDocumenti, RipresaBuoniEDdt) {
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDODARE, SALDO) VALUES ('BIANCHI', 'Bianchi Ada', 80, 80)"));
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi vecchio')"));
    aperto->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Ugo')"));
    testata("vlm_01t", 30, s("ROSSI"), s("2024-05-02"), QVariant());
    riga("vlm_01c", 30, 1, "L1", "VE", 2, 10);
    riga("vlm_01c", 30, 2, "L2", "vp", 3, 7); // a booking, in small letters
    testata("vlm_01t", 12, s("BIANCHI"), s("2024-05-02"), s("0"));
    riga("vlm_01c", 12, 1, "L1", "VE", 1, 10);
    testata("vlm_01tb", 40, s("ROSSI"), s("2024-06-01"), QVariant());
    riga("vlm_01cb", 40, 1, "L3", "VE", 4, 5);
    testata("vlm_01tb", 41, s("VERDI"), s("2024-06-01"), s("D41"), "SPESETRA = 6");
    riga("vlm_01cb", 41, 1, "L3", "VE", 1, 5);
    testata("vlm_01t", 50, s("Cl-Ge"), s("2024-06-01"), QVariant()); // never carried
    riga("vlm_01c", 50, 1, "L1", "VE", 1, 5);
    // A row of this year bearing an old number is nobody's business.
    aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA) VALUES (30, 'VF', 'C', 'ROSSI', '2025-01-02')"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operCO = 500"));

    const EsitoRipresa e = RIPRENDEbuoniddt(*aperto, *prec, {});
    EXPECT_EQ(e.operazioni, 4);
    EXPECT_EQ(e.righe, 5);
    // Pass 1 in date plus number order (12 before 30), then pass 2 (40), then the notes (41).
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || '>' || IMPORTATO, ' ') FROM "
                         "(SELECT OPERAZIONE, IMPORTATO FROM vlm_01t UNION ALL SELECT OPERAZIONE, IMPORTATO FROM vlm_01tb "
                         "ORDER BY IMPORTATO, OPERAZIONE)")),
              s("50>0 12>101 30>102 40>103 41>104"));
    EXPECT_EQ(t(*aperto, s("SELECT operazione || ' ' || operCO FROM vlm_ditt")), s("104 504"));
    // The new header: last year's customer, note and totals, this year's date, numbers and links.
    EXPECT_EQ(t(*aperto, s("SELECT CLIFOR || ' ' || DATA || ' ' || OPERCO || ' ' || OPE_AP || ' ' || RIFOPEAP || ' ' || "
                           "TESTPARTITA || ' ' || TOTALEL || ' ' || TOTALEP || ' ' || UTENTE FROM vlm_01t WHERE OPERAZIONE = 102")),
              s("ROSSI 2025-01-10 502 30 30 A 20.0 21.0 DIZOVU"));
    EXPECT_EQ(t(*aperto, s("SELECT BOLLA || ' ' || DATABOLLA || ' ' || SPESETRA FROM vlm_01tb WHERE OPERAZIONE = 104")),
              s("D41 2024-11-02 6.0"));
    // Rows under the new number; the booking as this year's row.
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || TQUA || ':' || OPE_AP, ' ') FROM vlm_01c WHERE OPERAZIONE = 102")),
              s("1VE:30 2vp:0"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 103 AND OPE_AP = 40")), 1);
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 30")), 0);
    // The booking is booked this year.
    EXPECT_EQ(t(*aperto, s("SELECT PRENOTATO || '' FROM vlm_01s WHERE CODICE = 'L2' AND MAGA = 'DP'")), s("3.0"));
    // A zero summary and three zero lines per document.
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01i WHERE TIPO = 'VF' AND TOTIMP1 = 0 AND TOTIVA1 = 0")), 4);
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIGA || TCLIFOR || CONTO || SEZIONE || IMPORTODOC, ' ') FROM "
                           "(SELECT * FROM vlm_01m WHERE OPERMOMA = 101 AND OPERAZIONE = 501 ORDER BY NUMRIGA)")),
              s("1CBIANCHID0.0 2OVENA0.0 3OIVVA0.0"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01m WHERE IMPORTODOC <> 0")), 0);
    // Customers: the one there untouched, the missing one copied without last year's balance,
    // the unknown one by its code.
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(CODICE || ':' || IFNULL(RAGSOC, '') || ':' || SALDO, ' ') FROM "
                           "(SELECT * FROM vlm_cl ORDER BY CODICE)")),
              s("BIANCHI:Bianchi Ada:0.0 ROSSI:Rossi Ugo:0.0 VERDI::0.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));

    // Again: nothing open, no number taken.
    const EsitoRipresa ancora = RIPRENDEbuoniddt(*aperto, *prec, {});
    EXPECT_EQ(ancora.operazioni + ancora.segnati, 0);
    EXPECT_EQ(t(*aperto, s("SELECT operazione || ' ' || operCO FROM vlm_ditt")), s("104 504"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// A voucher document that took other vouchers' rows into itself before the year ended (its own
// copies of them name it): carried, its header totals are those of its rows, and the copies
// move no counter of the new year (the rows they copy did, last year).
TEST_F(RiportoDocumenti, DocumentoConRighePreseDaAltri) {
    testata("vlm_01t", 80, s("VERDI"), s("2024-05-02"), QVariant());
    riga("vlm_01c", 80, 1, "L1", "VE", 2, 10);
    riga("vlm_01c", 80, 2, "L2", "VP", 3, 7);
    prec->execute(s("UPDATE vlm_01c SET OPEFATDIF = 80, TEST_ACQU = 'S', OPE_ACQU = 80 WHERE OPERAZIONE = 80"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operCO = 500"));
    const auto base = posting::verifica::riferimento(*aperto);
    const EsitoRipresa e = RIPRENDEbuoniddt(*aperto, *prec, {});
    EXPECT_EQ(e.operazioni, 1);
    EXPECT_EQ(t(*aperto, s("SELECT TOTALEL || ' ' || ARTICV || ' ' || TOTALEP || ' ' || ARTICP FROM vlm_01t WHERE "
                           "OPERAZIONE = 101")),
              s("20.0 2.0 21.0 3.0"));
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || ':' || OPEFATDIF || ':' || OPE_ACQU, ' ') FROM "
                           "(SELECT * FROM vlm_01c WHERE OPERAZIONE = 101 ORDER BY NUMRIG)")),
              s("1:101:101 2:101:101"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01s WHERE PRENOTATO <> 0")), 0);
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// A note whose rows other documents took whole before the year ended: row 2 by invoice 72,
// which stays last year's, row 3 by a voucher carried before it and row 4 by a note carried
// after it. Carried, each of those rows stays taken and out of the note's totals, named by
// the new number of the document that took it where that came too and by the invoice's old
// number otherwise, as its marks say; the archive check and the year change's own check find
// nothing, and the note's recalculation keeps its totals. This year's operation 72, deleted,
// leaves the row the old invoice took as it was.
TEST_F(RiportoDocumenti, RighePreseIntereDaAltriDocumenti) {
    for (db::Database* d : {aperto.get(), prec.get()}) {
        d->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, CODIVA) VALUES ('L1', 'Uno', '', '4'), "
                     "('L2', 'Due', '', '4'), ('L3', 'Tre', '', '4')"));
        d->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4)"));
    }
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operCO = 500"));
    testata("vlm_01tb", 43, s("ROSSI"), s("2024-06-01"), s("7"));
    riga("vlm_01cb", 43, 1, "L1", "VE", 2, 10);
    riga("vlm_01cb", 43, 2, "L3", "VE", 1, 5);
    riga("vlm_01cb", 43, 3, "L2", "VE", 3, 4);
    riga("vlm_01cb", 43, 4, "L1", "VE", 1, 10);
    testata("vlm_01t", 72, s("ROSSI"), s("2024-06-05"), QVariant(), "FAT = '5', TESTFATT = 'N'");
    riga("vlm_01c", 72, 3, "L3", "VE", 1, 5);
    testata("vlm_01t", 50, s("ROSSI"), s("2024-06-06"), QVariant());
    riga("vlm_01c", 50, 1, "L2", "VE", 3, 4);
    testata("vlm_01tb", 44, s("ROSSI"), s("2024-06-10"), s("8"));
    riga("vlm_01cb", 44, 2, "L1", "VE", 1, 10);
    // Each taken whole, its part off the note's totals, as the acquisition leaves them.
    const struct {
        qint64 presa;
        int numrig, rigaSorgente, qua, importo;
        const char* codice;
    } prese[] = {{72, 3, 2, 1, 5, "L3"}, {50, 1, 3, 3, 12, "L2"}, {44, 2, 4, 1, 10, "L1"}};
    for (const auto& p : prese) {
        prec->execute(s("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, "
                        "IMPORTO, INTERA, SCRITTA, CODICE, CLIFOR, TQUASORG) VALUES (?, 'VF', ?, 'VLM_01TB', 43, ?, "
                        "'DDTVEN', ?, ?, 1, 1, ?, 'ROSSI', 'VE')"),
                      {p.presa, p.numrig, p.rigaSorgente, p.qua, p.importo, s(p.codice)});
        prec->execute(s("UPDATE vlm_01cb SET TEST_ACQU = 'S', OPE_ACQU = ?1, OPEFATDIF = ?1 WHERE OPERAZIONE = 43 AND "
                        "NUMRIG = ?2"),
                      {p.presa, p.rigaSorgente});
        prec->execute(s("UPDATE vlm_01tb SET TOTALEL = TOTALEL - ?, ARTICV = ARTICV - ? WHERE OPERAZIONE = 43"),
                      {p.importo, p.qua});
    }
    auto righe = [&] {
        return t(*aperto, s("SELECT group_concat(NUMRIG || ':' || TEST_ACQU || ':' || OPE_ACQU || ':' || OPEFATDIF, ' ') "
                            "FROM (SELECT * FROM vlm_01cb WHERE OPERAZIONE = 102 ORDER BY NUMRIG)"))
            .toStdString();
    };
    auto totali = [&] {
        return t(*aperto, s("SELECT TOTALEL || ' ' || ARTICV FROM vlm_01tb WHERE OPERAZIONE = 102")).toStdString();
    };

    const InizioRiporto inizio = inizioRiporto(*aperto, *prec);
    EXPECT_EQ(RIPRENDEbuoniddt(*aperto, *prec, {}).operazioni, 3);
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || '>' || IMPORTATO, ' ') FROM (SELECT OPERAZIONE, IMPORTATO "
                         "FROM vlm_01t WHERE IMPORTATO <> 0 UNION ALL SELECT OPERAZIONE, IMPORTATO FROM vlm_01tb "
                         "ORDER BY IMPORTATO)")),
              s("50>101 43>102 44>103"));
    EXPECT_EQ(righe(), "1:N:0:0 2:S:72:72 3:S:101:101 4:S:103:103");
    EXPECT_EQ(totali(), "20.0 2.0");
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(OPERAZIONE || ':' || NUMRIG || ':' || RIGASORG || ':' || SCRITTA, ' ') "
                           "FROM (SELECT * FROM vlm_acquisiti WHERE OPESORG = 102 ORDER BY RIGASORG)")),
              s("72:0:2:0 101:1:3:1 103:2:4:1"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &inizio.corrente));
    QStringList d;
    for (const DifferenzaRiporto& x : verificaRiporto(*aperto, *prec, {PassoRiporto::BuoniDdt}, &inizio))
        d << x.testo();
    EXPECT_TRUE(d.isEmpty()) << d.join(s("\n")).toStdString();

    EXPECT_TRUE(posting::RICALCOLAopemaga::RICALCOLAdaRighe(*aperto, s("DDT"), s("vlm_01tb"), 102, s("VF")));
    EXPECT_EQ(totali(), "20.0 2.0");

    aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, FAT) "
                      "VALUES (72, 'VF', 'C', 'ROSSI', '2025-01-10', '1')"));
    dlg->expectMsgBox(s("Sicuri di eliminare"), dialogs::vbYes);
    posting::OperazioneDaEliminare o;
    o.programma = s("VENDITE_F");
    o.operazione = 72;
    o.tipo = s("VF");
    ASSERT_TRUE(posting::ELIMINAoperazione(*aperto, o, true));
    dlg->expectAllAnswered();
    EXPECT_EQ(righe(), "1:N:0:0 2:S:72:72 3:S:101:101 4:S:103:103");
    EXPECT_EQ(totali(), "20.0 2.0");
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &inizio.corrente));
}

// A note invoiced whole into invoice 72 (its copies taking their part off its totals), one copy
// given back: it waits to be invoiced for that row alone. Carried, the row 72 holds stays taken
// and out of the note's totals, a take by a document of last year's; both checks find nothing
// and the note's recalculation keeps its totals.
TEST_F(RiportoDocumenti, UnaRigaCopiataDaUnaFatturaDellAnnoPrecedenteRestaFuoriDaiTotali) {
    for (db::Database* d : {aperto.get(), prec.get()}) {
        d->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, CODIVA) VALUES ('L1', 'Uno', '', '4'), "
                     "('L3', 'Tre', '', '4')"));
        d->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4)"));
    }
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operCO = 500"));
    testata("vlm_01tb", 43, s("ROSSI"), s("2024-06-01"), s("7"));
    riga("vlm_01cb", 43, 1, "L1", "VE", 2, 10);
    riga("vlm_01cb", 43, 2, "L3", "VE", 1, 5);
    testata("vlm_01t", 72, s("ROSSI"), s("2024-06-05"), QVariant(), "FAT = '5', TESTFATT = 'N'");
    riga("vlm_01c", 72, 1, "L3", "VE", 1, 5);
    prec->execute(s("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = 72, OPEFATDIF = 72 WHERE OPERAZIONE = 72"));
    prec->execute(s("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, "
                    "INTERA, SCRITTA, CODICE, CLIFOR, TQUASORG, TOLTA) VALUES (72, 'VF', 1, 'VLM_01TB', 43, 2, 'COPIA', 1, 5, "
                    "1, 1, 'L3', 'ROSSI', 'VE', 1)"));
    prec->execute(s("UPDATE vlm_01cb SET TEST_ACQU = 'S', OPE_ACQU = 72, OPEFATDIF = 72 WHERE OPERAZIONE = 43 AND NUMRIG = 2"));
    prec->execute(s("UPDATE vlm_01tb SET TOTALEL = TOTALEL - 5, ARTICV = ARTICV - 1 WHERE OPERAZIONE = 43"));
    auto totali = [&] {
        return t(*aperto, s("SELECT TOTALEL || ' ' || ARTICV FROM vlm_01tb WHERE OPERAZIONE = 101")).toStdString();
    };
    const InizioRiporto inizio = inizioRiporto(*aperto, *prec);
    EXPECT_EQ(RIPRENDEbuoniddt(*aperto, *prec, {}).operazioni, 1);
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || ':' || TEST_ACQU || ':' || OPE_ACQU || ':' || OPEFATDIF, ' ') "
                           "FROM (SELECT * FROM vlm_01cb WHERE OPERAZIONE = 101 ORDER BY NUMRIG)")),
              s("1:N:0:0 2:S:72:72"));
    EXPECT_EQ(totali(), "20.0 2.0");
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(OPERAZIONE || ':' || NUMRIG || ':' || RIGASORG || ':' || SCRITTA || ':' || "
                           "COSA || ':' || TOLTA, ' ') FROM vlm_acquisiti WHERE OPESORG = 101")),
              s("72:0:2:0:DDTVEN:0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &inizio.corrente));
    QStringList d;
    for (const DifferenzaRiporto& x : verificaRiporto(*aperto, *prec, {PassoRiporto::BuoniDdt}, &inizio))
        d << x.testo();
    EXPECT_TRUE(d.isEmpty()) << d.join(s("\n")).toStdString();
    EXPECT_TRUE(posting::RICALCOLAopemaga::RICALCOLAdaRighe(*aperto, s("DDT"), s("vlm_01tb"), 101, s("VF")));
    EXPECT_EQ(totali(), "20.0 2.0");
}

// A voucher that took another voucher's booked row whole into itself (4 booked, 1 of them
// still booked after 3 were delivered: the delivered part split off into a row of its own that
// names the taker and no record names). Carried in either order, every row the taker marked
// names the taker's copy, a consignment row keeps the operation that carried it, and both
// checks find nothing.
class RiportoPresaDivisa : public RiportoDocumenti, public ::testing::WithParamInterface<bool> {};

TEST_P(RiportoPresaDivisa, OgniRigaSegnataNominaLaCopiaDiChiLaPrese) {
    const bool presoPrima = GetParam();
    testata("vlm_01t", 49, s("ROSSI"), s("2024-03-15"), QVariant());
    riga("vlm_01c", 49, 1, "L1", "VE", 2, 10);
    riga("vlm_01c", 49, 3, "L2", "VP", 1, 7);
    riga("vlm_01c", 49, 10, "L2", "VE", 3, 7);
    // On consignment, carried already into this year's operation 55.
    riga("vlm_01c", 49, 11, "L1", "CD", 1, 10);
    prec->execute(s("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = 55 WHERE OPERAZIONE = 49 AND NUMRIG = 11"));
    prec->execute(s("UPDATE vlm_01t SET TOTALEL = TOTALEL - 10, ARTICV = ARTICV - 1 WHERE OPERAZIONE = 49"));
    testata("vlm_01t", 55, s("ROSSI"), presoPrima ? s("2024-03-20") : s("2024-03-01"), QVariant());
    riga("vlm_01c", 55, 1, "L1", "VE", 1, 10);
    riga("vlm_01c", 55, 4, "L2", "VP", 4, 7);
    prec->execute(s("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = 55, OPEFATDIF = 55 WHERE OPERAZIONE = 49 AND "
                    "NUMRIG IN (3, 10) OR OPERAZIONE = 55 AND NUMRIG = 4"));
    prec->execute(s("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, "
                    "INTERA, SCRITTA, CODICE, CLIFOR, TQUASORG) VALUES (55, 'VF', 4, 'VLM_01T', 49, 3, 'COPIA', 4, 0, 1, "
                    "1, 'L2', 'ROSSI', 'VP')"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operCO = 500"));

    const InizioRiporto inizio = inizioRiporto(*aperto, *prec);
    EXPECT_EQ(RIPRENDEbuoniddt(*aperto, *prec, {}).operazioni, 2);
    const qint64 fonte = n(*aperto, s("SELECT OPERAZIONE FROM vlm_01t WHERE OPE_AP = 49"));
    const qint64 presa = n(*aperto, s("SELECT OPERAZIONE FROM vlm_01t WHERE OPE_AP = 55"));
    EXPECT_EQ(fonte, presoPrima ? 101 : 102);
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || ':' || TEST_ACQU || ':' || OPE_ACQU || ':' || OPEFATDIF, ' ') "
                           "FROM (SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG)"),
                {fonte}),
              s("1:N:0:0 3:S:%1:%1 10:S:%1:%1 11:S:55:0").arg(presa));
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(OPERAZIONE || ':' || NUMRIG || ':' || OPESORG || ':' || RIGASORG, ' ') "
                           "FROM vlm_acquisiti")),
              s("%1:4:%2:3").arg(presa).arg(fonte));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &inizio.corrente));
    QStringList d;
    for (const DifferenzaRiporto& x : verificaRiporto(*aperto, *prec, {PassoRiporto::BuoniDdt}, &inizio))
        d << x.testo();
    EXPECT_TRUE(d.isEmpty()) << d.join(s("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ordini, RiportoPresaDivisa, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("FontePrima") : std::string("PrendentePrima");
                         });

// A document that cannot be written stops the run there, named, with nothing of it kept; a
// copy whose mark was lost is found by its link and only marked.
TEST_F(RiportoDocumenti, FermataSuUnDocumento) {
    testata("vlm_01t", 1, s("ROSSI"), s("2024-01-01"), QVariant());
    riga("vlm_01c", 1, 1, "L1", "VE", 1, 10);
    testata("vlm_01t", 2, s("ROSSI"), s("2024-01-02"), QVariant());
    riga("vlm_01c", 2, 1, "ROTTO", "VE", 1, 10);
    testata("vlm_01t", 3, s("ROSSI"), s("2024-01-03"), QVariant());
    aperto->execute(s("CREATE TRIGGER rifiuta BEFORE INSERT ON vlm_01c WHEN NEW.CODICE = 'ROTTO' "
                      "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
    try {
        RIPRENDEbuoniddt(*aperto, *prec, {});
        ADD_FAILURE() << "la ripresa doveva fermarsi";
    } catch (const RipresaFallita& f) {
        EXPECT_TRUE(f.messaggio.contains(s("operazione 2 dell'anno precedente (01T-BUONI)"))) << f.messaggio.toStdString();
    }
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || '>' || IMPORTATO, ' ') FROM vlm_01t")), s("1>1 2>0 3>0"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t")), 1);
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01i")), 1);
    EXPECT_EQ(t(*aperto, s("SELECT operazione FROM vlm_ditt")), s("1"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));

    // The fault mended, and the first document's mark lost as by a stop between copy and mark.
    aperto->execute(s("DROP TRIGGER rifiuta"));
    prec->execute(s("UPDATE vlm_01t SET IMPORTATO = 0 WHERE OPERAZIONE = 1"));
    const EsitoRipresa e = RIPRENDEbuoniddt(*aperto, *prec, {});
    EXPECT_EQ(e.segnati, 1);
    EXPECT_EQ(e.operazioni, 2);
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || '>' || IMPORTATO, ' ') FROM vlm_01t")), s("1>1 2>2 3>3"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t WHERE OPE_AP = 1")), 1);
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// Consignment: one new operation per party and table pair, its rows numbered on from 1 and
// linked to their own old operation, its totals those of its rows; last year's rows marked.
TEST_F(RiportoDocumenti, RipresaContoDeposito) {
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDOAVERE, SALDO) VALUES ('ROSSI', 'Rossi Ugo', 9, -9)"));
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('L9', 'Atlante', 7, '', '4'), "
                    "('L1', 'Grammatica', 2, '', '4'), ('L3', 'Dizionario', 0, '', '4')"));
    testata("vlm_01t", 40, s("ROSSI"), s("2024-04-01"), QVariant(), "NOME = 'operazione 40'");
    testata("vlm_01t", 25, s("rossi"), s("2024-02-01"), QVariant(), "NOME = 'operazione 25'");
    riga("vlm_01c", 40, 1, "L1", "CD", 2, 10, "VF", s("ROSSI"));
    riga("vlm_01c", 40, 2, "L2", "VE", 1, 10, "VF", s("ROSSI")); // sold: stays
    riga("vlm_01c", 25, 1, "L1", "CD", 1, 10, "VF", s("rossi"));
    riga("vlm_01c", 25, 2, "L3", "CD", 4, 10, "VF", s("ROSSI"));
    riga("vlm_01c", 25, 3, "L3", "CD", 4, 10, "VF", s("ROSSI"));
    prec->execute(s("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = 77 WHERE OPERAZIONE = 25 AND NUMRIG = 3")); // taken
    riga("vlm_01c", 26, 1, "L1", "CD", 1, 10, "VF", s("CL-GE"));
    testata("vlm_01tb", 60, s("ROSSI"), s("2024-04-01"), QVariant());
    riga("vlm_01cb", 60, 1, "L1", "CD", 3, 10, "VF", s("ROSSI"));
    // A supplier's consignment load, the supplier unknown in both years.
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO, TOTALEP, ARTICP) "
                    "VALUES (8, 'AM', 'F', 'edit', '2024-03-01', 30, 999, 99)"));
    riga("vlm_01c", 8, 1, "L9", "CD", 5, 4, "AM", s("edit"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operaQ = 200, operCO = 500"));
    // The rows' VAT code, known this year, for the totals of the new operations.
    prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));
    prec->execute(s("UPDATE vlm_01cb SET CODIVA = '4'"));
    aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));

    const EsitoRipresa e = RIPRENDEdeposito(*aperto, *prec, {});
    EXPECT_TRUE(e.trovato);
    EXPECT_EQ(e.operazioni, 3);
    EXPECT_EQ(e.righe, 5);
    // Pass 1: the copy of operation 25, then 40's row; pass 2: the note's row; pass 3: the load.
    EXPECT_EQ(t(*aperto, s("SELECT NOME || ' ' || OPE_AP || ' ' || RIFOPEAP || ' ' || OPERCO || ' ' || TESTPARTITA "
                           "FROM vlm_01t WHERE OPERAZIONE = 101 AND TIPO = 'VF'")),
              s("operazione 25 25 25 0 A"));
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || CODICE || ':' || OPE_AP || ':' || QUA, ' ') FROM "
                           "(SELECT * FROM vlm_01c WHERE OPERAZIONE = 101 ORDER BY NUMRIG)")),
              s("1L1:25:1.0 2L3:25:4.0 3L1:40:2.0"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 102 AND OPE_AP = 60")), 1);
    EXPECT_EQ(t(*aperto, s("SELECT CLIFOR || ' ' || OPERAZIONE || ' ' || TOTALEP || ' ' || ARTICP FROM vlm_01t WHERE TIPO = 'AM'")),
              s("edit 201 20.0 5.0"));
    // Last year's rows marked with the operation that took them; the others left as they were.
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || '/' || NUMRIG || TEST_ACQU || OPE_ACQU, ' ') FROM "
                         "(SELECT * FROM vlm_01c ORDER BY OPERAZIONE, NUMRIG)")),
              s("8/1S201 25/1S101 25/2S101 25/3S77 26/1N0 40/1S101 40/2N0"));
    // Parties: the customer copied without its balance, the supplier by its code in capitals.
    EXPECT_EQ(t(*aperto, s("SELECT RAGSOC || ' ' || SALDO FROM vlm_cl")), s("Rossi Ugo 0.0"));
    EXPECT_EQ(t(*aperto, s("SELECT CODICE FROM vlm_fo")), s("EDIT"));
    // The load on consignment is this year's stock of the supplier's goods.
    EXPECT_EQ(t(*aperto, s("SELECT GIACENZA || '' FROM vlm_art WHERE CODICE = 'L9'")), s("5.0"));
    EXPECT_EQ(t(*aperto, s("SELECT VIFOR || '' FROM vlm_01s WHERE CODICE = 'L9'")), s("5.0"));
    EXPECT_EQ(t(*aperto, s("SELECT operazione || ' ' || operaQ FROM vlm_ditt")), s("102 201"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));

    // A second run finds nothing open.
    const EsitoRipresa ancora = RIPRENDEdeposito(*aperto, *prec, {});
    EXPECT_FALSE(ancora.trovato);
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01c")), 4);

    // A party's copy whose marks were lost is only marked again.
    prec->execute(s("UPDATE vlm_01cb SET TEST_ACQU = 'N', OPE_ACQU = 0"));
    const EsitoRipresa ripresa = RIPRENDEdeposito(*aperto, *prec, {});
    EXPECT_EQ(ripresa.segnati, 1);
    EXPECT_EQ(ripresa.operazioni, 0);
    EXPECT_EQ(t(*prec, s("SELECT TEST_ACQU || OPE_ACQU FROM vlm_01cb")), s("S102"));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01cb")), 1);
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// A run again after its marks were lost, the supplier's consignment grown since by a load of
// last year entered late: the rows copied already are only marked, the late load alone is
// carried, and no row of last year has two copies.
TEST_F(RiportoDocumenti, UnaRipresaDiNuovoCopiaSoloLeRigheNonAncoraRiportate) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('L9', 'Atlante', 9, '', '4'), "
                    "('L1', 'Grammatica', 2, '', '4')"));
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO, FAT, DATAFAT) VALUES "
                    "(8, 'AM', 'F', 'EDI', '2024-03-01', 30, '7014', '2024-03-01')"));
    riga("vlm_01c", 8, 1, "L9", "CD", 5, 4, "AM", s("EDI"));
    riga("vlm_01c", 8, 2, "L1", "CD", 2, 10, "AM", s("EDI"));
    prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));
    aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operaQ = 200, operCO = 500"));
    EXPECT_EQ(RIPRENDEdeposito(*aperto, *prec, {}).operazioni, 1);
    prec->execute(s("UPDATE vlm_01c SET TEST_ACQU = 'N', OPE_ACQU = 0"));
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO, FAT, DATAFAT) VALUES "
                    "(12, 'AM', 'F', 'EDI', '2024-12-20', 31, '7020', '2024-12-20')"));
    riga("vlm_01c", 12, 1, "L9", "CD", 4, 4, "AM", s("EDI"));
    prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));

    const EsitoRipresa e = RIPRENDEdeposito(*aperto, *prec, {});
    EXPECT_EQ(e.segnati, 1);
    EXPECT_EQ(e.operazioni, 1);
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(OPERAZIONE || ':' || OPE_AP || ':' || CODICE || ':' || QUA, ' ') FROM "
                           "(SELECT * FROM vlm_01c ORDER BY OPERAZIONE, NUMRIG)")),
              s("201:8:L9:5.0 201:8:L1:2.0 202:12:L9:4.0"));
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(OPERAZIONE || ':' || FAT, ' ') FROM vlm_01t WHERE TIPO = 'AM'")),
              s("201:7014 202:7020"));
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || '/' || NUMRIG || TEST_ACQU || OPE_ACQU, ' ') FROM "
                         "(SELECT * FROM vlm_01c ORDER BY OPERAZIONE, NUMRIG)")),
              s("8/1S201 8/2S201 12/1S202"));
    EXPECT_EQ(t(*aperto, s("SELECT GIACENZA || '' FROM vlm_art WHERE CODICE = 'L9'")), s("9.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_TRUE(verificaRiporto(*aperto, *prec, {PassoRiporto::Deposito}).empty());
    // And once more: nothing is left to carry.
    EXPECT_FALSE(RIPRENDEdeposito(*aperto, *prec, {}).trovato);
    dlg->expectAllAnswered();
}

// A load and a sale paid in part last year, each with a row still on consignment: the new year's
// operation holding the row owes nothing and was paid nothing, as this year's card has no line
// of it; last year's money stays with last year's document.
TEST_F(RiportoDocumenti, IlDenaroDellAnnoPrecedenteNonSegueLeRigheInContoDeposito) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('L9', 'Atlante', 5, '', '4'), "
                    "('L1', 'Grammatica', 3, '', '4')"));
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO, FAT, DATAFAT, PAGATO, "
                    "DIFFERENZA, TESTPARTITA) VALUES (8, 'AM', 'F', 'EDI', '2024-03-01', 30, '7014', '2024-03-01', 30, "
                    "12, 'A')"));
    riga("vlm_01c", 8, 1, "L1", "AM", 3, 14, "AM", s("EDI"));
    riga("vlm_01c", 8, 2, "L9", "CD", 5, 4, "AM", s("EDI"));
    testata("vlm_01t", 40, s("ROSSI"), s("2024-04-01"), QVariant(), "PAGATO = 15, DIFFERENZA = 5, TESTPARTITA = 'A'");
    riga("vlm_01c", 40, 1, "L1", "VE", 2, 10, "VF", s("ROSSI"));
    riga("vlm_01c", 40, 2, "L9", "CD", 1, 10, "VF", s("ROSSI"));
    prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));
    aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operaQ = 200, operCO = 500"));

    EXPECT_EQ(RIPRENDEdeposito(*aperto, *prec, {}).operazioni, 2);
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(OPE_AP || ':' || TIPO || ':' || PAGATO || ':' || DIFFERENZA, ' ') FROM "
                           "(SELECT * FROM vlm_01t ORDER BY OPE_AP)")),
              s("8:AM:0.0:0.0 40:VF:0.0:0.0"));
    EXPECT_EQ(t(*prec, s("SELECT group_concat(OPERAZIONE || ':' || PAGATO || ':' || DIFFERENZA, ' ') FROM "
                         "(SELECT * FROM vlm_01t ORDER BY OPERAZIONE)")),
              s("8:30.0:12.0 40:15.0:5.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_TRUE(verificaRiporto(*aperto, *prec, {PassoRiporto::Deposito}).empty());
    dlg->expectAllAnswered();
}

// A consignment load whose article has a further description line: the line goes with its
// article into the new year, and the new load counts the article's copies once, in its pieces
// and in the stock, as the load's own rows counted them.
TEST_F(RiportoDocumenti, LaRigaDiDescrizioneDiUnArticoloInContoDepositoNonSiContaDueVolte) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('L9', 'Atlante', 8, '', '4'), "
                    "('L1', 'Grammatica', 2, '', '4')"));
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO, FAT, DATAFAT) VALUES "
                    "(8, 'AM', 'F', 'EDI', '2024-03-01', 30, '7014', '2024-03-01')"));
    riga("vlm_01c", 8, 1, "L9", "CD", 5, 4, "AM", s("EDI"));
    riga("vlm_01c", 8, 2, "L9", "CD", 5, 0, "AM", s("EDI"));
    riga("vlm_01c", 8, 3, "L1", "CD", 2, 10, "AM", s("EDI"));
    riga("vlm_01c", 8, 4, "L1", "CD", 2, 0, "AM", s("EDI"));
    prec->execute(s("UPDATE vlm_01c SET COLLI = 0, DESCRIZ = 'copertina rigida', LEGATOA = (NUMRIG - 1) || '-_-' || CODICE "
                    "WHERE NUMRIG IN (2, 4)"));
    prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));
    aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operaQ = 200, operCO = 500"));

    const EsitoRipresa e = RIPRENDEdeposito(*aperto, *prec, {});
    EXPECT_EQ(e.operazioni, 1);
    EXPECT_EQ(e.righe, 4);
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || ':' || CODICE || ':' || QUA || ':' || IFNULL(LEGATOA, ''), ' ') "
                           "FROM (SELECT * FROM vlm_01c WHERE OPERAZIONE = 201 ORDER BY NUMRIG)")),
              s("1:L9:5.0: 2:L9:5.0:1-_-L9 3:L1:2.0: 4:L1:2.0:3-_-L1"));
    EXPECT_EQ(t(*aperto, s("SELECT TOTALEP || ' ' || ARTICP FROM vlm_01t WHERE OPERAZIONE = 201 AND TIPO = 'AM'")),
              s("40.0 7.0"));
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(CODICE || ':' || GIACENZA, ' ') FROM (SELECT * FROM vlm_art ORDER BY CODICE)")),
              s("L1:2.0 L9:5.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_TRUE(verificaRiporto(*aperto, *prec, {PassoRiporto::Deposito}).empty());
    dlg->expectAllAnswered();
}

// The suppliers' consignment held at the end of the year is in last year's stock: with the stock
// carried and the consignment rows carried, in either order and run again, the shelf holds what
// it held (68, of which 9 on consignment), and the two used copies stay used copies.
TEST_F(RiportoDocumenti, ContoDepositoFornitoreEUsatoUnaVolta) {
    for (const bool giacenzePrima : {true, false}) {
        SCOPED_TRACE(giacenzePrima ? "giacenze, poi conto deposito" : "conto deposito, poi giacenze");
        prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('L9', 'Atlante', 68, '', '4')"));
        prec->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU) VALUES ('L9', 'DP', 68, 2)"));
        prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO) "
                        "VALUES (8, 'AM', 'F', 'EDI', '2024-03-01', 30)"));
        riga("vlm_01c", 8, 1, "L9", "CD", 9, 4, "AM", s("EDI"));
        // A sweatshirt kept by size: 5 of size M, 2 of them on consignment.
        prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('V9', 'Felpa', 5, 'A', '4')"));
        prec->execute(s("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA) VALUES ('V9', 'DP', 'AB', 'M', 5)"));
        riga("vlm_01c", 8, 2, "V9", "CD", 2, 10, "AM", s("EDI"));
        prec->execute(s("UPDATE vlm_01c SET NUMPER = 'M', COLLI = 0 WHERE CODICE = 'V9'"));
        prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));
        aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));
        aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operaQ = 200, operCO = 500"));
        auto giacenze = [&] { EXPECT_TRUE(RIPRENDEgiacenze(*aperto, *prec, {}).riuscito()); };
        auto deposito = [&] { RIPRENDEdeposito(*aperto, *prec, {}); };
        if (giacenzePrima) {
            giacenze();
            EXPECT_EQ(t(*aperto, s("SELECT GIACENZA || ' ' || (SELECT GIACENZAU FROM vlm_01s WHERE CODICE = 'L9' AND "
                                   "MAGA = 'DP') FROM vlm_art WHERE CODICE = 'L9'")),
                      s("59.0 2.0"));
            deposito();
        } else {
            deposito();
            giacenze();
        }
        giacenze();
        EXPECT_EQ(t(*aperto, s("SELECT GIACENZA || ' ' || (SELECT GIACENZAU FROM vlm_01s WHERE CODICE = 'L9' AND MAGA = 'DP') "
                               "|| ' ' || (SELECT VIFOR FROM vlm_01s WHERE CODICE = 'L9' AND MAGA = 'DP') FROM vlm_art "
                               "WHERE CODICE = 'L9'")),
                  s("68.0 2.0 9.0"));
        EXPECT_EQ(t(*aperto, s("SELECT TOTAL(GIACENZA) || '' FROM vlm_01e WHERE CODICE = 'V9' AND NUMPER = 'M'")), s("5.0"));
        EXPECT_TRUE(testing::archivioCoerente(*aperto));
        EXPECT_TRUE(verificaRiporto(*aperto, *prec, {PassoRiporto::Giacenze, PassoRiporto::Deposito}).empty());
        dlg->expectAllAnswered();
        for (db::Database* d : {aperto.get(), prec.get()})
            for (const char* tab : {"vlm_art", "vlm_01s", "vlm_01e", "vlm_01t", "vlm_01c", "vlm_01i", "vlm_01m", "vlm_alt", "vlm_fo"})
                d->execute(s("DELETE FROM ") + s(tab));
    }
}

// A consignment row part of which was bought last year (3 of 9, into another load) is carried
// with what is still on consignment: the new year's row holds its 6 and nothing of what was
// bought, and the shelf holds what it held (68, of which 6 on consignment).
TEST_F(RiportoDocumenti, UnContoDepositoAcquistatoInParteRiportaCioCheResta) {
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, TART, CODIVA) VALUES ('L9', 'Atlante', 68, '', '4')"));
    prec->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, VIFOR, ACQUISTO) VALUES ('L9', 'DP', 68, 6, 3)"));
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPERCO) VALUES "
                    "(8, 'AM', 'F', 'EDI', '2024-03-01', 30), (9, 'AM', 'F', 'EDI', '2024-05-01', 31)"));
    riga("vlm_01c", 8, 1, "L9", "CD", 6, 4, "AM", s("EDI"));
    riga("vlm_01c", 9, 1, "L9", "DC", 3, 4, "AM", s("EDI"));
    prec->execute(s("UPDATE vlm_01c SET QUAF = 3 WHERE OPERAZIONE = 8"));
    prec->execute(s("UPDATE vlm_01c SET CODIVA = '4'"));
    aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, N1) VALUES ('CI', '4', 4)"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operaQ = 200, operCO = 500"));
    EXPECT_TRUE(RIPRENDEgiacenze(*aperto, *prec, {}).riuscito());
    RIPRENDEdeposito(*aperto, *prec, {});
    EXPECT_EQ(t(*aperto, s("SELECT QUA || ' ' || QUAF FROM vlm_01c WHERE OPE_AP = 8")), s("6.0 0.0"));
    EXPECT_EQ(t(*aperto, s("SELECT GIACENZA || ' ' || (SELECT VIFOR FROM vlm_01s WHERE CODICE = 'L9' AND MAGA = 'DP') "
                           "FROM vlm_art WHERE CODICE = 'L9'")),
              s("68.0 6.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_TRUE(verificaRiporto(*aperto, *prec, {PassoRiporto::Giacenze, PassoRiporto::Deposito}).empty());
    dlg->expectAllAnswered();
}

// The booking and used-copy rows of an old operation come into a new one as this year's rows;
// the others stay behind.
TEST_F(RiportoDocumenti, RigheDiUnaOperazioneDellAnnoPrecedente) {
    prec->execute(s("ALTER TABLE vlm_01c ADD COLUMN VECCHIOCAMPO TEXT"));
    riga("vlm_01c", 7, 1, "L1", "VE", 1, 10);
    riga("vlm_01c", 7, 2, "L2", "VP", 2, 10);
    riga("vlm_01c", 7, 3, "L3", "DU", 1, 4);
    riga("vlm_01c", 7, 4, "L2", "vp", 1, 10);
    riga("vlm_01c", 7, 5, "L4", "VP", 1, 10);
    prec->execute(s("UPDATE vlm_01c SET TQUA = NULL WHERE NUMRIG = 5"));
    aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPE_AP, RIFOPEAP) "
                      "VALUES (300, 'VF', 'C', 'ROSSI', '2025-01-10', 7, 7)"));
    {
        db::Transaction tr(*aperto);
        EXPECT_EQ(bookings::AGGIUNGerigheannoprec(*aperto, *prec, 300, 7), 3);
        tr.commit();
    }
    EXPECT_EQ(t(*aperto, s("SELECT group_concat(NUMRIG || TQUA || ':' || OPE_AP, ' ') FROM "
                           "(SELECT * FROM vlm_01c WHERE OPERAZIONE = 300 ORDER BY NUMRIG)")),
              s("2VP:0 3DU:0 4vp:0"));
    EXPECT_EQ(t(*aperto, s("SELECT PRENOTATO || '' FROM vlm_01s WHERE CODICE = 'L2'")), s("3.0"));
    EXPECT_EQ(t(*aperto, s("SELECT GIACENZAU || '' FROM vlm_01s WHERE CODICE = 'L3'")), s("1.0"));
    // The header's totals are the caller's to set; here only the counters are checked.
    aperto->execute(s("UPDATE vlm_01t SET TOTALEP = 30, ARTICP = 3, TOTALEDU = 4, ARTICDU = 1 WHERE OPERAZIONE = 300"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    // An old operation without such rows adds nothing.
    EXPECT_EQ(bookings::AGGIUNGerigheannoprec(*aperto, *prec, 301, 99), 0);
}

// Last year's bookings of L2 to order from GEN: 3 on ROSSI's voucher, 4 on VERDI's delivery note,
// 2 on a document that stays last year's; the new year's archive holds GEN's line for L2 as the
// year left it, 9 still to order. Carried, by the carry-over of vouchers and notes or as a
// previous-year operation's rows, the bookings come with their orders on the line: the line
// stays 9, and the year change's check and the archive check both find nothing; a carry-over
// that did move the line is found by both. In the new year a carried booking taken back takes
// its 3 off the line like any of this year's.
TEST_F(RiportoDocumenti, LeRigheDOrdineVengonoConLePrenotazioniRiportate) {
    for (db::Database* d : {aperto.get(), prec.get()}) {
        d->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, CODICEFO) VALUES ('L2', 'Libro due', '4', 'GEN')"));
        d->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4)"));
    }
    aperto->execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANTITA, QUANT) VALUES ('L2', 'GEN', 'DP', 9, 0)"));
    aperto->execute(s("UPDATE vlm_ditt SET operazione = 100, operCO = 500"));
    testata("vlm_01t", 30, s("ROSSI"), s("2024-05-02"), QVariant());
    riga("vlm_01c", 30, 1, "L2", "VP", 3, 7);
    testata("vlm_01tb", 41, s("VERDI"), s("2024-06-01"), s("D41"));
    riga("vlm_01cb", 41, 1, "L2", "VP", 4, 7);
    riga("vlm_01c", 7, 1, "L2", "VP", 2, 7);
    for (const char* righe : {"vlm_01c", "vlm_01cb"})
        prec->execute(s("UPDATE %1 SET TIPOF = 'F5', FORNIT = 'GEN', QUAORDINE = QUA, CODIVA = '4'").arg(s(righe)));
    auto linea = [&] {
        return t(*aperto, s("SELECT QUANTITA || '' FROM vlm_ord WHERE CODICE = 'L2' AND FORNIT = 'GEN'")).toStdString();
    };
    auto archivio = [&](const posting::verifica::Riferimento& base) {
        return posting::verifica::elenco(posting::verifica::verificaArchivio(*aperto, base)).toStdString();
    };

    const struct {
        const char* nome;
        std::function<qint64()> riporta; // the carried operation in vlm_01t whose booking is taken back
        std::vector<PassoRiporto> passo; // the year change's step, none for a window's carry-over
        const char* dopoLoStorno;        // the line once the booking is taken back
    } strade[] = {
        {"buoni e ddt",
         [&] {
             EXPECT_EQ(RIPRENDEbuoniddt(*aperto, *prec, {}).operazioni, 2);
             return n(*aperto, s("SELECT OPERAZIONE FROM vlm_01t WHERE OPE_AP = 30"));
         },
         {PassoRiporto::BuoniDdt},
         "6.0"},
        {"righe di un'operazione dell'anno precedente",
         [&] {
             aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, OPE_AP, RIFOPEAP, TOTALEP, "
                               "ARTICP) VALUES (300, 'VF', 'C', 'ROSSI', '2025-01-10', 7, 7, 14, 2)"));
             db::Transaction tr(*aperto);
             EXPECT_EQ(bookings::AGGIUNGerigheannoprec(*aperto, *prec, 300, 7), 1);
             tr.commit();
             return qint64(300);
         },
         {},
         "7.0"},
    };
    for (const auto& strada : strade) {
        SCOPED_TRACE(strada.nome);
        const InizioRiporto inizio = inizioRiporto(*aperto, *prec);
        const qint64 riportata = strada.riporta();
        ASSERT_NE(riportata, 0);
        EXPECT_EQ(linea(), "9.0");
        EXPECT_EQ(archivio(inizio.corrente), "");
        if (!strada.passo.empty())
            EXPECT_TRUE(verificaRiporto(*aperto, *prec, strada.passo, &inizio).empty());

        // A carry-over that put the bookings on the line again.
        aperto->execute(s("UPDATE vlm_ord SET QUANTITA = QUANTITA + 3 WHERE CODICE = 'L2'"));
        EXPECT_NE(archivio(inizio.corrente).find("vlm_ord L2 fornitore GEN - QUANTITA"), std::string::npos)
            << archivio(inizio.corrente);
        if (!strada.passo.empty()) {
            QStringList d;
            for (const DifferenzaRiporto& x : verificaRiporto(*aperto, *prec, strada.passo, &inizio))
                d << x.testo();
            EXPECT_TRUE(d.join(s("\n")).contains(s("vlm_ord L2 fornitore GEN QUANTITA"))) << d.join(s("\n")).toStdString();
        }
        aperto->execute(s("UPDATE vlm_ord SET QUANTITA = QUANTITA - 3 WHERE CODICE = 'L2'"));

        // The new year goes on from here.
        const posting::verifica::Riferimento base = posting::verifica::riferimento(*aperto);
        posting::VenditaAperta v;
        v.operazione = riportata;
        v.PRO_GRAMMAMMA = s("VENDITE_P");
        v.DATAapertura = ctx().DATAlavoro;
        posting::TotaliBanco totali;
        EXPECT_TRUE(bookings::STORNArigaPrenot(*aperto, v, 1, QString(), totali).eseguito);
        EXPECT_EQ(linea(), strada.dopoLoStorno);
        EXPECT_EQ(archivio(base), "");
        aperto->execute(s("UPDATE vlm_ord SET QUANTITA = 9 WHERE CODICE = 'L2'"));
    }
}

// The windows: the checks before a run, one window at a time on last year's archive, and a run
// from F5 with its progress.
class FinestreRiporto : public RiportoDocumenti {
protected:
    void SetUp() override {
        RiportoDocumenti::SetUp();
        forms::registerForm(s("frmRIPRaltro"), [] { return new frmRIPRaltro; });
        forms::registerForm(s("frmRIPRdepos"), [] { return new frmRIPRdepos; });
        forms::registerForm(s("frmRIPRgiac"), [] { return new frmRIPRgiac; });
    }
    frmRIPRaltro* altro() { return forms::instance<frmRIPRaltro>(s("frmRIPRaltro")); }
    frmRIPRdepos* depos() { return forms::instance<frmRIPRdepos>(s("frmRIPRdepos")); }
};

TEST_F(FinestreRiporto, UnaRipresaAllaVolta) {
    frmRIPRaltro* a = altro();
    a->Show();
    ASSERT_TRUE(a->isLoaded());
    EXPECT_EQ(CorniceCambioAnno::archivioPrecedenteInUso(), a);
    for (const char* nome : {"frmRIPRdepos", "frmRIPRgiac"}) {
        SCOPED_TRACE(nome);
        dlg->expectMsgBox(s("Attenzione: Archivi anno precedente in uso da un'altra ripresa dati: chiudere prima quella "
                            "finestra."),
                          dialogs::vbOK);
        Form* f = forms::instance(s(nome));
        f->Show();
        EXPECT_FALSE(f->isLoaded());
    }
    EXPECT_EQ(CorniceCambioAnno::archivioPrecedenteInUso(), a);
    a->ESEGUEtastoESC();
    EXPECT_EQ(CorniceCambioAnno::archivioPrecedenteInUso(), nullptr);
    frmRIPRdepos* d = depos();
    d->Show();
    EXPECT_TRUE(d->isLoaded());
    EXPECT_TRUE(d->DBprecedente);
    // Destroyed without unloading, it lets go too.
    forms::destroyInstances();
    EXPECT_EQ(CorniceCambioAnno::archivioPrecedenteInUso(), nullptr);
}

// A missing account closes the window with its message (the purchase accounts only for the
// consignment); a gap in the interface leaves it open, and F5 then runs nothing.
TEST_F(FinestreRiporto, ContiDellInterfaccia) {
    struct Caso {
        const char* finestra;
        const char* conto;
        const char* messaggio;
    } casi[] = {
        {"frmRIPRaltro", "RES", "Attenzione: Conto ricavi esenti non definito nell'inerfaccia contabile."},
        {"frmRIPRaltro", "RIB", "Attenzione: Conto ricevute bancarie non definito nell'inerfaccia contabile."},
        {"frmRIPRaltro", "ACQ", nullptr},
        {"frmRIPRdepos", "ACQ", "Attenzione: Conto merci conto acquisti non definito nell'inerfaccia contabile."},
        {"frmRIPRdepos", "IVA", "Attenzione: Conto iva acquisti non definito nell'inerfaccia contabile."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.finestra) + " " + k.conto);
        aperto->execute(s("DELETE FROM vlm_con WHERE CODICE = ?"), {s(k.conto)});
        if (k.messaggio)
            dlg->expectMsgBox(s(k.messaggio), dialogs::vbOK);
        Form* f = forms::instance(s(k.finestra));
        f->Show();
        EXPECT_EQ(f->isLoaded(), k.messaggio == nullptr);
        forms::destroyInstances();
        aperto->execute(s("INSERT INTO vlm_con (CODICE) VALUES (?)"), {s(k.conto)});
    }

    testata("vlm_01t", 1, s("ROSSI"), s("2024-01-01"), QVariant());
    ctx().CONTOivavendite.clear();
    dlg->expectMsgBox(s("Sottoconto iva conto vendite non definito"), dialogs::vbOK);
    frmRIPRaltro* a = altro();
    a->Show();
    ASSERT_TRUE(a->isLoaded());
    dlg->expectMsgBox(s("Sottoconto iva conto vendite non definito"), dialogs::vbOK);
    a->keyButton(5)->click();
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t")), 0);
}

// F5 asks; Yes runs with F5 and Esc off and the progress shown; the run ends with its message
// and F5 stays on.
TEST_F(FinestreRiporto, RipresaDaF5) {
    testata("vlm_01t", 1, s("ROSSI"), s("2024-01-01"), QVariant());
    riga("vlm_01c", 1, 1, "L1", "VE", 1, 10);
    frmRIPRaltro* a = altro();
    a->Show();
    ASSERT_TRUE(a->isLoaded());
    EXPECT_EQ(a->windowTitle(), s("Ripresa buoni e ddt sospesi"));
    dlg->expectMsgBox(s("Si vuole procedere con la ripresa dei buoni e ddt  sospesi dell'anno precedente ?"), dialogs::vbNo);
    a->keyButton(5)->click();
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t")), 0);

    bool durante = false;
    QObject::connect(a->ui->txtartinela, &QLineEdit::textChanged, a, [&] {
        if (durante)
            return;
        durante = true;
        EXPECT_FALSE(a->keyButton(5)->isEnabled());
        EXPECT_FALSE(a->keyButton(0)->isEnabled());
        EXPECT_EQ(a->ui->txtartinela->text(), s("Operazione in elaborazione 01T-BUONI   -1 su 1 record da elaborare."));
    });
    dlg->expectMsgBox(s("ripresa dei buoni"), dialogs::vbYes);
    dlg->expectMsgBox(s("Elaborazione conclusa."), dialogs::vbOK);
    a->keyButton(5)->click();
    EXPECT_TRUE(durante);
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t WHERE OPE_AP = 1")), 1);
    EXPECT_TRUE(a->keyButton(5)->isEnabled());
    EXPECT_TRUE(a->keyButton(0)->isEnabled());
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    a->ESEGUEtastoESC();

    // The consignment window says when there is nothing to carry.
    frmRIPRdepos* d = depos();
    d->Show();
    ASSERT_TRUE(d->isLoaded());
    dlg->expectMsgBox(s("ripresa dei articoli ancora in conto deposito"), dialogs::vbYes);
    dlg->expectMsgBox(s("Nessuna operazione da riportare dall'anno precedente."), dialogs::vbOK);
    d->keyButton(5)->click();
    EXPECT_TRUE(d->keyButton(5)->isEnabled());
}

} // namespace
} // namespace velmo::yearend::test

namespace velmo::yearend::test {
namespace {

// A run that stops at a document says so, naming it, and never that it was done; Cancel stops
// between documents, and what was carried stays carried.
TEST_F(FinestreRiporto, FermataECancellazioneDallaFinestra) {
    testata("vlm_01t", 1, s("ROSSI"), s("2024-01-01"), QVariant());
    riga("vlm_01c", 1, 1, "L1", "VE", 1, 10);
    testata("vlm_01t", 2, s("ROSSI"), s("2024-01-02"), QVariant());
    riga("vlm_01c", 2, 1, "ROTTO", "VE", 1, 10);
    aperto->execute(s("CREATE TRIGGER rifiuta BEFORE INSERT ON vlm_01c WHEN NEW.CODICE = 'ROTTO' "
                      "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
    frmRIPRaltro* a = altro();
    a->Show();
    ASSERT_TRUE(a->isLoaded());
    dlg->expectMsgBox(s("ripresa dei buoni"), dialogs::vbYes);
    dlg->expectMsgBox(s("Attenzione: ripresa interrotta all'operazione 2 dell'anno precedente (01T-BUONI)"), dialogs::vbOK);
    a->keyButton(5)->click();
    for (const QString& m : dlg->messages())
        EXPECT_NE(m, s("Elaborazione conclusa."));
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t")), 1);
    EXPECT_TRUE(a->keyButton(5)->isEnabled());

    // Cancel pressed as the next run shows its first document: nothing more is carried.
    aperto->execute(s("DROP TRIGGER rifiuta"));
    QObject::connect(a->ui->txtartinela, &QLineEdit::textChanged, a, [&] {
        if (a->ui->cmdAnnulla->isEnabled())
            a->ui->cmdAnnulla->click();
    });
    dlg->expectMsgBox(s("ripresa dei buoni"), dialogs::vbYes);
    dlg->expectMsgBox(s("Elaborazione annullata"), dialogs::vbOK);
    a->keyButton(5)->click();
    EXPECT_EQ(n(*aperto, s("SELECT COUNT(*) FROM vlm_01t")), 1);
    EXPECT_EQ(n(*prec, s("SELECT IMPORTATO FROM vlm_01t WHERE OPERAZIONE = 2")), 0);
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

} // namespace
} // namespace velmo::yearend::test
