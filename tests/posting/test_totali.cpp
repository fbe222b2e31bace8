// Recalculation of a document's totals from its rows.
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/totali.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

class Totali : public ArchivioMagazzino {
protected:
    void riga(Operazione& op, int numrig, const char* tqua, const char* codice, const char* qua, const char* prezzo,
              const char* sco1 = "0", const char* sco2 = "0", int colli = 1, const char* variaz = "0") {
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, TQUA, CODICE, QUA, PREZZO, SCO1, SCO2, "
                                    "COLLI, VARIAZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {op.numero, op.tipo, numrig, QLatin1String(tqua), QLatin1String(codice), eur(qua).toVariant(),
                      eur(prezzo).toVariant(), eur(sco1).toVariant(), eur(sco2).toVariant(), colli,
                      eur(variaz).toVariant()});
    }
    bool ricalcola(Operazione& op, const QString& parola = QStringLiteral("vendite")) {
        riapri(op);
        return RICALCOLAopemaga::RICALCOLAtotali(parola, op.testata, op.corpo, op.iva);
    }
    QStringList voci(const QString& prefisso) {
        const QMap<QString, Currency> tutti = contatori();
        QStringList out;
        for (auto it = tutti.begin(); it != tutti.end(); ++it)
            if (it.key().startsWith(prefisso))
                out << it.key().mid(it.key().indexOf(QLatin1Char('.')) + 1) + QLatin1Char('=') +
                           posting::calcolo::testoImporto(it.value());
        return out;
    }
    QString campo(const QString& sql) {
        db::Recordset rs = db().openRecordset(sql);
        QStringList v;
        for (const QString& f : rs.fieldNames())
            v << rs[f].str();
        return v.join(QLatin1Char('|'));
    }
};

TEST_F(Totali, RecalculationEqualsTheRunningTotals) {
    articolo(QStringLiteral("ART2"), {}, 0.25, false, QStringLiteral("10"));
    auto op = operazione(600, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    struct Riga {
        const char *tqua, *codice, *qua, *prezzo, *sco1, *sco2;
    } righe[] = {
        {"VE", "ART1", "2", "10", "0", "0"}, {"VE", "ART2", "3", "10", "10", "5"}, {"OC", "ART1", "1", "10", "0", "0"},
        {"VP", "ART2", "2", "12", "0", "0"}, {"VE", "", "0", "0", "0", "0"},      {"VE", "ART2", "1", "7,35", "0", "0"},
    };
    int n = 0;
    for (const Riga& r : righe) {
        RichiestaRiga q = richiesta(*op, QLatin1String(r.tqua), ++n);
        q.codice = QLatin1String(r.codice);
        q.qua = posting::cifraCampo(QLatin1String(r.qua));
        q.prezzo = posting::cifraCampo(QLatin1String(r.prezzo));
        q.sco1 = posting::cifraCampo(QLatin1String(r.sco1));
        q.sco2 = posting::cifraCampo(QLatin1String(r.sco2));
        if (q.codice == QLatin1String("ART2")) {
            q.tipoVariante.clear();
            q.codiva = q.codivaRiga = QStringLiteral("10");
            q.peso = eur("0.25");
        }
        confermaRiga(*op, q, false);
    }
    const QStringList correnti = voci(QStringLiteral("tes[600"));
    EXPECT_EQ(correnti, (QStringList{"ARTICP=2", "ARTICV=7", "PESO=2,5", "TOTALEL=53", "TOTALEP=24", "TOTCOLLI=4"}));
    EXPECT_TRUE(ricalcola(*op));
    EXPECT_EQ(voci(QStringLiteral("tes[600")), correnti);
    EXPECT_TRUE(ricalcola(*op));
    EXPECT_EQ(voci(QStringLiteral("tes[600")), correnti);
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// Each row's amount is added to the cent, half to even, when the row is written (a copy at 0,50
// less 1 % adds 0,50, not 0,495); the recalculation sums the same amounts.
TEST_F(Totali, RecalculationSumsTheRowsAmountsToTheCentAsWritten) {
    struct Riga {
        const char *tipo, *programma, *parte, *tqua, *qua, *prezzo, *sco1, *sco2, *totale;
    } righe[] = {
        {"AM", "ACQUISTI", "FORN1", "CD", "1", "0,5", "0", "1", "TOTALEP=0,5"},
        {"AM", "ACQUISTI", "FORN1", "AM", "1", "0,5", "1", "0", "TOTALEL=0,5"},
    };
    // Prices kept to three decimals: the net unit price stays 0,495.
    const QString formato = ctx().FORMATOprezzo;
    ctx().FORMATOprezzo = QStringLiteral("0.000");
    const auto rimette = qScopeGuard([&] { ctx().FORMATOprezzo = formato; });
    qint64 numero = 610;
    for (const Riga& r : righe) {
        SCOPED_TRACE(r.tqua);
        auto op = operazione(++numero, QLatin1String(r.tipo), QLatin1String(r.programma), QLatin1String(r.parte));
        RichiestaRiga q = richiesta(*op, QLatin1String(r.tqua), 1);
        q.codice = QStringLiteral("ART1");
        q.qua = posting::cifraCampo(QLatin1String(r.qua));
        q.prezzo = posting::cifraCampo(QLatin1String(r.prezzo));
        q.sco1 = posting::cifraCampo(QLatin1String(r.sco1));
        q.sco2 = posting::cifraCampo(QLatin1String(r.sco2));
        confermaRiga(*op, q, false);
        const QString prefisso = QStringLiteral("tes[%1").arg(numero);
        // The amounts: the weight a consignment row carries is another matter.
        auto importi = [&] { return voci(prefisso).filter(QRegularExpression(QStringLiteral("^TOTALE"))); };
        const QStringList scritti = importi();
        EXPECT_EQ(scritti, QStringList{QLatin1String(r.totale)});
        EXPECT_TRUE(ricalcola(*op, QLatin1String(r.programma) == QLatin1String("ACQUISTI") ? QStringLiteral("ACQUISTI")
                                                                                           : QStringLiteral("vendite")));
        EXPECT_EQ(importi(), scritti);
    }
}

// A booking carried from last year holds the copies delivered last year (taxed then) beside a
// copy delivered now: the header counts them all, this year's summary only the copy of now.
TEST_F(Totali, RowsCarriedFromLastYearStayOutOfThisYearsSummary) {
    articolo(QStringLiteral("LIBRO"), {}, QVariant(), false, QStringLiteral("4"));
    auto op = operazione(604, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
    riga(*op, 1, "VE", "LIBRO", "1", "38,81");
    riga(*op, 2, "VE", "LIBRO", "1", "10,40");
    riga(*op, 3, "VP", "LIBRO", "2", "10,40");
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPE_AP = 633 WHERE OPERAZIONE = 604"));
    db().execute(QStringLiteral("UPDATE vlm_01c SET OPE_AP = 633 WHERE OPERAZIONE = 604 AND NUMRIG IN (1, 3)"));
    ASSERT_TRUE(ricalcola(*op));
    // 10,40 with 4 % VAT inside: 10 and 0,40.
    EXPECT_EQ(voci(QStringLiteral("iva[604")), (QStringList{"TOTIMP1=10", "TOTIVA1=0,4"}));
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 604")), QStringLiteral("49,21"));
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(Totali, VatBucketsOfASaleAndOfALoad) {
    articolo(QStringLiteral("ART2"), {}, 0.25, false, QStringLiteral("10"));
    auto op = operazione(601, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    riga(*op, 1, "VE", "ART1", "2", "10");
    riga(*op, 2, "VE", "ART2", "3", "11");
    riga(*op, 3, "VE", "ART1", "1", "10", "0", "0", 0, "1.22");
    ASSERT_TRUE(ricalcola(*op));
    // VAT-inclusive prices: 10 is 8,1967 + 1,8033; with its variation the third row counts 11,22.
    EXPECT_EQ(voci(QStringLiteral("iva[601")),
              (QStringList{"TOTIMP1=25,59", "TOTIMP2=30", "TOTIVA1=5,63", "TOTIVA2=3"}));
    EXPECT_EQ(campo(QStringLiteral("SELECT CIVA1, CIVA2, CIVA3 FROM vlm_01i WHERE OPERMAGA = 601")), QStringLiteral("22|10|"));
    // The header counts the row without its variation.
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 601")), QStringLiteral("63"));

    // A load: prices without VAT, each bucket's VAT worked out from its rounded taxable amount.
    auto am = operazione(602, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
    riga(*am, 1, "AM", "ART1", "10", "0.125");
    ASSERT_TRUE(ricalcola(*am, QStringLiteral("ACQUISTI")));
    EXPECT_EQ(voci(QStringLiteral("iva[602")), (QStringList{"TOTIMP1=1,3", "TOTIVA1=0,29"}));
}

TEST_F(Totali, MovementTypesAddTheirOwnTotals) {
    articolo(QStringLiteral("LEVY"), {}, 0.5, true);
    articolo(QStringLiteral("LIBRO"), {}, QVariant(), false, QStringLiteral("4"));
    auto op = operazione(603, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
    // Booked at 10 less 10 %: the two copies will be charged 18.
    riga(*op, 1, "VP", "LIBRO", "2", "10", "10");
    riga(*op, 2, "VU", "LIBRO", "1", "6");
    riga(*op, 3, "OC", "LEVY", "4", "5");
    riga(*op, 4, "RE", "LIBRO", "1", "2", "0", "0", 3);
    riga(*op, 5, "AU", "LIBRO", "1", "3");
    ASSERT_TRUE(ricalcola(*op));
    EXPECT_EQ(voci(QStringLiteral("tes[603")),
              (QStringList{"ARTICAU=1", "ARTICP=2", "ARTICV=4", "ARTICVU=1", "PESO=2", "PESOCONAI=2", "TCONAI=0,05",
                           "TOTALEAU=3", "TOTALEL=6", "TOTALEP=18", "TOTALEVU=6", "TOTCOLLI=5"}));
    // The used book reaches the summary as its amount only; the removed row as a sale of 2 at 4 %.
    EXPECT_EQ(voci(QStringLiteral("iva[603")),
              (QStringList{"IMPORTOUSATO=6", "TOTIMP1=1,92", "TOTIVA1=0,08"}));
}

TEST_F(Totali, ExpenseLinesAlsoWithoutRows) {
    auto op = operazione(604, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 5, SPESEFAT = 2.5, SPESEESE = 3, ARTICV = 9, TOTALEL = 40 "
                                "WHERE OPERAZIONE = 604"));
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVA1 = '22', TOTIMP1 = 9, CIVAALT = '4', CIVAESE = 'ES', "
                                "IMPCONAI = 7 WHERE OPERMAGA = 604"));
    ASSERT_TRUE(ricalcola(*op));
    EXPECT_EQ(voci(QStringLiteral("tes[604")), QStringList());
    EXPECT_EQ(campo(QStringLiteral("SELECT CIVA1, IMPTRA, IVATRA, IMPALT, IVAALT, IMPESE, IVAESE, IMPCONAI, IVACONAI "
                                   "FROM vlm_01i WHERE OPERMAGA = 604")),
              QStringLiteral("|5|1,1|2,5|0,1|3|0|0|0"));
}

TEST_F(Totali, DeliveryNotesAndSampleCopiesLeaveTheSummaryAlone) {
    articolo(QStringLiteral("LEVY"), {}, 0.5, true);
    auto op = operazione(605, QStringLiteral("VF"), QStringLiteral("VENDITE_B"), QStringLiteral("ROSSI"));
    db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = 99, CIVA1 = 'X' WHERE OPERMAGA = 605"));
    riga(*op, 1, "VE", "LEVY", "4", "10");
    for (const char* parola : {"ddt", "Saggi"}) {
        ASSERT_TRUE(ricalcola(*op, QLatin1String(parola)));
        EXPECT_EQ(campo(QStringLiteral("SELECT CIVA1, TOTIMP1 FROM vlm_01i WHERE OPERMAGA = 605")), QStringLiteral("X|99"));
        EXPECT_EQ(campo(QStringLiteral("SELECT TOTALEL, PESOCONAI, TCONAI FROM vlm_01t WHERE OPERAZIONE = 605")),
                  QStringLiteral("40|2|0,05"));
    }
}

TEST_F(Totali, ARowThatCannotBeCountedIsReported) {
    auto op = operazione(606, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    riga(*op, 1, "VE", "ART1", "1", "10");
    riga(*op, 2, "VE", "SPARITO", "5", "10");
    dlg->expectMsgBox(QStringLiteral("Attenzione: la riga 2 (articolo SPARITO) non è conteggiata nei totali del documento: "
                                     "articolo inesistente."),
                      dialogs::vbOK);
    ASSERT_TRUE(ricalcola(*op));
    EXPECT_EQ(campo(QStringLiteral("SELECT ARTICV, TOTALEL, TOTCOLLI FROM vlm_01t WHERE OPERAZIONE = 606")),
              QStringLiteral("1|10|1"));
    EXPECT_EQ(op->corpo[QStringLiteral("NUMRIG")].toInt(), 1);
}

TEST_F(Totali, AnIncompleteRecalculationChangesNothing) {
    auto op = operazione(607, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
    riga(*op, 1, "AM", "ART1", "1", "10");
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 5 WHERE OPERAZIONE = 607"));
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVATRA = '22' WHERE OPERMAGA = 607"));
    ASSERT_TRUE(ricalcola(*op, QStringLiteral("ACQUISTI")));
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTIMP1, IVATRA FROM vlm_01i WHERE OPERMAGA = 607")), QStringLiteral("10|1,1"));
    const QString prima = contenuto();
    // The VAT code is gone: the row is reported, the transport line cannot be finished, and the
    // stored totals stay as they were.
    db().execute(QStringLiteral("DELETE FROM vlm_alt WHERE COD = '22'"));
    dlg->expectMsgBox(QStringLiteral("Attenzione il codice iva 22 non è definito"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("la riga 1 (articolo ART1) non è conteggiata"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Attenzione il codice iva 22 non è definito"), dialogs::vbOK);
    EXPECT_FALSE(ricalcola(*op, QStringLiteral("ACQUISTI")));
    EXPECT_EQ(contenuto(), prima);
    EXPECT_EQ(op->testata[QStringLiteral("TOTALEL")].cur(), Currency::fromInt(10));
}

TEST_F(Totali, AQuoteKeepsItsOwnSummary) {
    auto op = operazione(608, QStringLiteral("VF"), QStringLiteral("PREVENTIVI"), QStringLiteral("ROSSI"), QStringLiteral("vlm_pr"));
    db().execute(QStringLiteral("INSERT INTO vlm_prc (OPERAZIONE, TIPO, NUMRIG, TQUA, CODICE, QUA, PREZZO, COLLI) "
                                "VALUES (608, 'VF', 1, 'VE', 'ART1', 2, 11, 1)"));
    ASSERT_TRUE(ricalcola(*op, QStringLiteral("PREVENT")));
    EXPECT_EQ(campo(QStringLiteral("SELECT TOTALEL, ARTICV FROM vlm_pr WHERE OPERAZIONE = 608")), QStringLiteral("22|2"));
    EXPECT_EQ(voci(QStringLiteral("iva[608")), (QStringList{"TOTIMP1=18,03", "TOTIVA1=3,97"}));
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM vlm_01i")), QStringLiteral("0"));
}
