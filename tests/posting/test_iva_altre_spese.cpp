// A document's transport, other and exempt expenses and packaging levy in its VAT summary, as
// the windows record them when they save: the charges recorded last taken out, the new ones put in.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/iva_altre_spese.h"
#include "posting/riepilogo_iva.h"
#include "posting/totali.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;
using vb::Currency;

namespace {

struct Spese {
    const char* tra;
    const char* alt;
    const char* ese;
    const char* conai;
    const char* codConai;
};

class IvaAltreSpese : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', ivaESENTE = 'ES'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV) VALUES (50, 'VF', 'VF')"));
        AGGIUNGERECiva(QStringLiteral("vlm_01i"), QStringLiteral("50"), QStringLiteral("VF"), 0);
        testata = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 50 AND TIPO = 'VF'"));
        iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 50 AND TIPO = 'VF'"));
    }

    void intestazione(const Spese& s) {
        testata.Edit();
        testata.set(QStringLiteral("SPESETRA"), eur(s.tra).toVariant());
        testata.set(QStringLiteral("SPESEFAT"), eur(s.alt).toVariant());
        testata.set(QStringLiteral("SPESEESE"), eur(s.ese).toVariant());
        testata.set(QStringLiteral("TCONAI"), eur(s.conai).toVariant());
        testata.set(QStringLiteral("CODIVACONAI"), QString::fromLatin1(s.codConai));
        testata.Update();
    }

    void chiama(bool storna, bool salta = false) {
        Currency usato = eur("9");
        EXPECT_EQ(AGGIORNAivaaltrespese::RIPARTISCEspese(testata, iva, nullptr, storna, usato, salta), QString());
        EXPECT_TRUE(usato.isZero());
    }

    // As a window saves: out with the charges recorded, the new ones into the header, in again.
    void salva(const Spese& s) {
        chiama(true);
        intestazione(s);
        chiama(false);
    }

    // The summary as the caller's recordset shows it: "group code imp/vat", buckets in use.
    QString riepilogo() {
        QStringList p;
        for (const char* g : {"TRA", "ALT", "ESE", "CONAI"})
            p << QStringLiteral("%1 %2 %3/%4")
                     .arg(QLatin1String(g), iva[QStringLiteral("CIVA") + QLatin1String(g)].str(),
                          calcolo::testoImporto(iva[QStringLiteral("IMP") + QLatin1String(g)].cur()),
                          calcolo::testoImporto(iva[QStringLiteral("IVA") + QLatin1String(g)].cur()));
        for (int k = 1; k <= 6; ++k) {
            const QString c = iva[QStringLiteral("CIVA%1").arg(k)].str();
            if (!c.isEmpty())
                p << QStringLiteral("B%1 %2 %3/%4")
                         .arg(k)
                         .arg(c, calcolo::testoImporto(iva[QStringLiteral("TOTIMP%1").arg(k)].cur()),
                              calcolo::testoImporto(iva[QStringLiteral("TOTIVA%1").arg(k)].cur()));
        }
        return p.join(QStringLiteral(" | "));
    }

    QString rigaIva() {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 50"));
        QStringList v;
        for (const QString& f : rs.fieldNames())
            v << rs[f].str();
        return v.join(QLatin1Char('|'));
    }

    db::Recordset testata, iva;
};

TEST_F(IvaAltreSpese, SavingTheChargesStepByStepKeepsTheSummaryExact) {
    const struct {
        Spese spese;
        const char* atteso;
    } passi[] = {
        // Other and exempt expenses in their own groups.
        {{"0", "50", "30", "0", ""}, "TRA  0/0 | ALT 22 50/11 | ESE ES 30/0 | CONAI  0/0"},
        // A change takes the recorded charge out: 60, not 110.
        {{"0", "60", "30", "0", ""}, "TRA  0/0 | ALT 22 60/13,2 | ESE ES 30/0 | CONAI  0/0"},
        // Saving again without a change moves nothing.
        {{"0", "60", "30", "0", ""}, "TRA  0/0 | ALT 22 60/13,2 | ESE ES 30/0 | CONAI  0/0"},
        {{"0", "60", "0", "0", ""}, "TRA  0/0 | ALT 22 60/13,2 | ESE ES 0/0 | CONAI  0/0"},
        // Transport shares the company's code: the other expenses join it in the transport
        // group, each with its own VAT, and leave it the same way.
        {{"100", "60", "0", "0", ""}, "TRA 22 160/35,2 | ALT 22 0/0 | ESE ES 0/0 | CONAI  0/0"},
        {{"100", "45", "0", "0", ""}, "TRA 22 145/31,9 | ALT 22 0/0 | ESE ES 0/0 | CONAI  0/0"},
        // The levy's VAT also enters the bucket of its code, without taxable amount.
        {{"100", "45", "0", "10", "4"}, "TRA 22 145/31,9 | ALT 22 0/0 | ESE ES 0/0 | CONAI 4 10/0,4 | B1 4 0/0,4"},
        {{"100", "45", "0", "25", "4"}, "TRA 22 145/31,9 | ALT 22 0/0 | ESE ES 0/0 | CONAI 4 25/1 | B1 4 0/1"},
        // Everything removed: every figure back to zero, the codes stay.
        {{"0", "0", "0", "0", "4"}, "TRA 22 0/0 | ALT 22 0/0 | ESE ES 0/0 | CONAI 4 0/0 | B1 4 0/0"},
        // A code the transport group still holds takes the other expenses alone too.
        {{"0", "50", "0", "0", ""}, "TRA 22 50/11 | ALT 22 0/0 | ESE ES 0/0 | CONAI 4 0/0 | B1 4 0/0"},
    };
    int n = 0;
    for (const auto& p : passi) {
        salva(p.spese);
        EXPECT_EQ(riepilogo(), QString::fromLatin1(p.atteso)) << "step " << n;
        ++n;
    }
}

// Transport 100 and other expenses 50 under the company's one code, on a fresh summary: one
// group of 150 with both VATs; the totals' rebuild from the header gives the same.
TEST_F(IvaAltreSpese, TransportAndOtherExpensesOfOneCodeShareTheTransportGroup) {
    intestazione({"100", "50", "0", "0", ""});
    chiama(false);
    const QString atteso = QStringLiteral("TRA 22 150/33 | ALT 22 0/0 | ESE  0/0 | CONAI  0/0");
    EXPECT_EQ(riepilogo(), atteso);
    db::Recordset corpo = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 50 AND TIPO = 'VF'"));
    ASSERT_TRUE(RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), testata, corpo, iva));
    EXPECT_EQ(riepilogo(), atteso);
    // Taken out as they went in.
    chiama(true);
    EXPECT_EQ(riepilogo(), QStringLiteral("TRA 22 0/0 | ALT 22 0/0 | ESE  0/0 | CONAI  0/0"));
}

TEST_F(IvaAltreSpese, AdditionAloneRecordsOtherExpensesOnlyWhenTheyDiffer) {
    intestazione({"0", "50", "0", "0", ""});
    chiama(false);
    chiama(false);
    EXPECT_EQ(riepilogo(), "TRA  0/0 | ALT 22 50/11 | ESE  0/0 | CONAI  0/0");
}

TEST_F(IvaAltreSpese, SkipLeavesTheSummaryUntouched) {
    intestazione({"100", "50", "30", "10", "4"});
    const QString prima = rigaIva();
    chiama(false, true);
    chiama(true, true);
    EXPECT_EQ(rigaIva(), prima);
}

TEST_F(IvaAltreSpese, TheVatOfACombinedChargeRoundsHalvesToTheEvenCent) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '10'"));
    salva({"0.25", "0", "0", "0", ""});
    EXPECT_EQ(riepilogo(), "TRA 10 0,25/0,02 | ALT  0/0 | ESE  0/0 | CONAI  0/0");
    salva({"0.35", "0", "0", "0", ""});
    EXPECT_EQ(riepilogo(), "TRA 10 0,35/0,04 | ALT  0/0 | ESE  0/0 | CONAI  0/0");
}

TEST_F(IvaAltreSpese, TheLevyTakesTheFirstFreeBucket) {
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVA1 = '22', TOTIMP1 = 100, TOTIVA1 = 22, CIVA2 = '10'"));
    iva.Requery();
    intestazione({"0", "0", "0", "10", "22"});
    chiama(false);
    EXPECT_EQ(riepilogo(), "TRA  0/0 | ALT  0/0 | ESE  0/0 | CONAI 22 10/2,2 | B1 22 100/24,2 | B2 10 0/0");
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVACONAI = '', IMPCONAI = 0, IVACONAI = 0, CIVA1 = '22', "
                                "TOTIVA1 = 22"));
    iva.Requery();
    intestazione({"0", "0", "0", "10", "4"});
    chiama(false);
    EXPECT_EQ(riepilogo(), "TRA  0/0 | ALT  0/0 | ESE  0/0 | CONAI 4 10/0,4 | B1 22 100/22 | B2 10 0/0 | B3 4 0/0,4");
}

TEST_F(IvaAltreSpese, ALevyVatThatNoBucketHoldsIsRefusedNotOpenedNegative) {
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVACONAI = '4', IMPCONAI = 10, IVACONAI = 0.4"));
    iva.Requery();
    intestazione({"0", "0", "0", "10", "4"});
    const QString prima = rigaIva();
    dlg->expectMsgBox(QStringLiteral("Attenzione: il codice iva 4 non è nel riepilogo iva dell'operazione. "
                                     "Impossibile stornare l'iva del contributo conai."),
                      dialogs::vbOK);
    EXPECT_THROW(chiama(true), PostingRefused);
    // Nothing of the call stays: the levy's own group is back too.
    EXPECT_EQ(rigaIva(), prima);
}

TEST_F(IvaAltreSpese, AChargeToTakeOutThatNoGroupHoldsIsRefused) {
    intestazione({"100", "0", "0", "0", ""});
    const QString prima = rigaIva();
    dlg->expectMsgBox(QStringLiteral("Attenzione: il codice iva 22 non è nel riepilogo iva dell'operazione. "
                                     "Impossibile stornare le spese di trasporto."),
                      dialogs::vbOK);
    EXPECT_THROW(chiama(true), PostingRefused);
    EXPECT_EQ(rigaIva(), prima);
}

TEST_F(IvaAltreSpese, ALevyVatWithSixOtherCodesIsRefusedAndNothingIsWritten) {
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVA1 = '22', CIVA2 = '10', CIVA3 = '20', CIVA4 = '21', "
                                "CIVA5 = 'ES', CIVA6 = 'X'"));
    iva.Requery();
    intestazione({"100", "0", "0", "10", "4"});
    const QString prima = rigaIva();
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'operazione ha già sei codici iva diversi. Impossibile registrare "
                                     "l'iva del contributo conai con il codice iva 4."),
                      dialogs::vbOK);
    EXPECT_THROW(chiama(false), PostingRefused);
    EXPECT_EQ(rigaIva(), prima);
}

TEST_F(IvaAltreSpese, AnUnknownVatCodeIsReportedAndNothingIsWritten) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '99'"));
    intestazione({"100", "50", "0", "0", ""});
    const QString prima = rigaIva();
    dlg->expectMsgBox(QStringLiteral("Attenzione il codice iva 99 non è definito in anagrafica (tabelle varie): "
                                     "Impossibile continuare."),
                      dialogs::vbOK);
    EXPECT_THROW(chiama(false), PostingRefused);
    EXPECT_EQ(rigaIva(), prima);
}

} // namespace
