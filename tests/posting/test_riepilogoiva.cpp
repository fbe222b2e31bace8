// The receipt VAT summary of a counter sale: the sold rows of a receipt group by the company's
// five VAT rates, kept in the working context and shown beside the sale.
#include "archivio_prova.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "posting/calcolo.h"
#include "posting/frmVISscontr.h"
#include "posting/tipi.h"
#include "posting/visualizza_castelletto.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;
using vb::Currency;

namespace {

// Each test starts from the same sale, operation 60, with rows in two receipt groups. riepilogo
// runs VISUALIZZAcastelletto, which fills the amounts in the context and the window; totali reads
// the first and finestra the second, so the two can be checked against each other.
class RiepilogoScontrino : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        // The last two rates are left empty on purpose: a row at rate 0 goes to the first of them,
        // slot 4.
        db().execute(QStringLiteral("UPDATE vlm_ditt SET iva1 = 22, iva2 = 10, iva3 = 4, iva4 = NULL, iva5 = NULL"));
        // XX is given to an article but is absent from the VAT list, for the refusal case. No row
        // of the fixture sale uses it.
        for (const auto& [codice, iva] : {std::pair{"A22", "22"}, {"A10", "10"}, {"A4", "4"}, {"AES", "ES"},
                                          {"A20", "20"}, {"AXX", "XX"}})
            db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES (?, ?, ?)"),
                         {QLatin1String(codice), QLatin1String(codice), QLatin1String(iva)});
        // The fixture sale, operation 60: two receipt groups.
        riga(1, "VE", "A22", "3", "9.99", "10", "0", 1);   // 8,991 -> 8,99 x 3 = 26,97
        riga(2, "VE", "A10", "1", "100", "10", "5", 1);    // 100 - 10 - 4,50 = 85,50
        riga(3, "VP", "A22", "1", "50", "0", "0", 1);      // a booking
        riga(4, "OC", "A22", "1", "50", "0", "0", 1);      // a gift
        riga(5, "VU", "A4", "2", "5", "0", "0", 2);        // a used book sold
        riga(6, "VE", "AES", "1", "7", "0", "0", 2);       // rate 0: the first empty company rate
        riga(7, "VE", nullptr, "1", "40", "0", "0", 2);    // a text row
        riga(8, "VE", "A22", "-1", "9.99", "10", "0", 2);  // a reversal
        riga(9, "VE", "A22", "1", "0", "0", "0", 2);       // a zero price
        // These last two rows would add 99 to slot 1 if the operation or the type were not
        // filtered: group 1 would give 125,97 instead of 26,97.
        riga(1, "VE", "A22", "1", "99", "0", "0", 1, 61);  // another operation
        riga(1, "VE", "A22", "1", "99", "0", "0", 1, 60, "NC");
    }
    void riga(int numrig, const char* tqua, const char* codice, const char* qua, const char* prezzo, const char* sco1,
              const char* sco2, int gruppo, int operazione = 60, const char* tipo = "VF",
              QDate data = QDate(2024, 3, 15)) {
        // A null codice is stored as SQL NULL, not as empty text, which is what makes a text row.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, TQUA, CODICE, QUA, PREZZO, SCO1, SCO2, "
                                    "GRSCONTRINO, DATAOP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {operazione, QLatin1String(tipo), numrig, QLatin1String(tqua),
                      codice ? QVariant(QLatin1String(codice)) : QVariant(), eur(qua).toVariant(), eur(prezzo).toVariant(),
                      eur(sco1).toVariant(), eur(sco2).toVariant(), gruppo, data});
    }
    void riepilogo(const QString& operazione, const QString& gruppo) {
        // The arguments are variables the routine may rewrite: origine goes in as lower-case vb
        // and is expected back in capitals, except with register type -9, where it is not checked.
        QString o = operazione, g = gruppo, origine = QStringLiteral("vb");
        VISUALIZZAcastelletto(o, g, ctx().TOTALIscontrino, origine);
        if (ctx().REGCASSAtipo != QLatin1String("-9")) {
            EXPECT_EQ(origine, QStringLiteral("VB"));
        }
    }
    QString totali() {
        QStringList t;
        // The slots are numbered from 1. Slot 6 is not shown here; the reset test checks it on its
        // own.
        for (int k = 1; k <= 5; ++k)
            t << calcolo::testoImporto(ctx().TOTALIscontrino[size_t(k)]);
        return t.join(QLatin1Char(' '));
    }
    // The window's boxes: "rate=amount" per slot, "-" for a hidden amount box.
    static QString finestra() {
        frmVISscontr& f = VISscontr();
        QStringList t;
        // isHidden tells whether the box itself was hidden; isVisible would also be false whenever
        // the window was not on screen.
        for (int k = 1; k <= 5; ++k)
            t << f.txti(k)->text() + QLatin1Char('=') + (f.txtv(k)->isHidden() ? QStringLiteral("-") : f.txtv(k)->text());
        return t.join(QLatin1Char(' '));
    }
};

// An empty group takes the whole sale: 26,97 less the 8,99 reversed gives 17,98. The booking, the
// gift and the text row count for nothing.
TEST_F(RiepilogoScontrino, TheFixtureSaleByReceiptGroup) {
    const struct {
        const char* gruppo;
        const char* totali;
        const char* finestra;
    } casi[] = {
        {"", "17,98 85,5 10 7 0", "22=17,98 10=85,50 4=10,00 0=7,00 0=-"},
        {"1", "26,97 85,5 0 0 0", "22=26,97 10=85,50 4=- 0=- 0=-"},
        {"2", "-8,99 0 10 7 0", "22=-8,99 10=- 4=10,00 0=7,00 0=-"},
    };
    // The same window serves the three cases in turn, so a box hidden for group 1, such as the 4 %
    // one, must come back for group 2. A negative amount keeps its box; only zero hides it.
    for (const auto& c : casi) {
        riepilogo(QStringLiteral("60"), QString::fromLatin1(c.gruppo));
        EXPECT_EQ(totali(), QString::fromLatin1(c.totali)) << c.gruppo;
        EXPECT_EQ(finestra(), QString::fromLatin1(c.finestra)) << c.gruppo;
    }
    frmVISscontr& f = VISscontr();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Riepilogo scontrino"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
}

TEST_F(RiepilogoScontrino, NothingIsReadOrShownWithoutSoldRows) {
    // A known amount in slot 1 shows whether the calls below touch the totals: it has to stay 5,
    // since without sold rows they are not even set to zero.
    ctx().TOTALIscontrino[1] = eur("5");
    ctx().REGCASSAtipo = QStringLiteral("-9");
    riepilogo(QStringLiteral("60"), QString());
    EXPECT_EQ(forms::existing(QStringLiteral("frmVISscontr")), nullptr);
    ctx().REGCASSAtipo = QStringLiteral("1");
    // "61x" and "60 " are read as operations that exist, but neither has rows in group 3; the
    // other two texts give no number at all.
    for (const char* op : {"61x", "abc", "", "60 "}) {
        riepilogo(QString::fromLatin1(op), QStringLiteral("3"));
        EXPECT_EQ(totali(), "5 0 0 0 0") << op;
    }
    EXPECT_EQ(forms::existing(QStringLiteral("frmVISscontr")), nullptr);
    // The operation text is read up to its first non-digit.
    riepilogo(QStringLiteral("60-1"), QStringLiteral("1"));
    EXPECT_EQ(totali(), "26,97 85,5 0 0 0");
}

TEST_F(RiepilogoScontrino, EqualCompanyRatesCollectInTheLowerSlot) {
    // Slots 1 and 2 both hold 10, slot 3 stays at 4 and slot 4 takes 22. The 85,50 goes whole to
    // slot 1, and the 26,97 follows its rate to slot 4.
    db().execute(QStringLiteral("UPDATE vlm_ditt SET iva1 = 10, iva2 = 10, iva4 = 22"));
    riepilogo(QStringLiteral("60"), QStringLiteral("1"));
    EXPECT_EQ(totali(), "85,5 0 0 26,97 0");
    EXPECT_EQ(finestra(), "10=85,50 10=- 4=- 22=26,97 0=-");
}

TEST_F(RiepilogoScontrino, TheVatCodeIsTheOneInForceOnTheRowsDate) {
    // 20 and 21 get a slot each, so the two rows, sold from the same article with code 20,
    // separate by date alone: 10 on the 16th at 20, 30 on the 17th at 21.
    db().execute(QStringLiteral("UPDATE vlm_ditt SET iva4 = 20, iva5 = 21"));
    riga(20, "VE", "A20", "1", "10", "0", "0", 5, 60, "VF", QDate(2011, 9, 16));
    riga(21, "VE", "A20", "1", "30", "0", "0", 5, 60, "VF", QDate(2011, 9, 17));
    riepilogo(QStringLiteral("60"), QStringLiteral("5"));
    EXPECT_EQ(totali(), "0 0 0 10 30");
}

TEST_F(RiepilogoScontrino, TheResetButtonEmptiesTheAmountsAndKeepsTheirBoxes) {
    riepilogo(QStringLiteral("60"), QString());
    frmVISscontr& f = VISscontr();
    // A value outside the five shown slots, to check that the button leaves it alone.
    ctx().TOTALIscontrino[6] = eur("3");
    QTest::mouseClick(f.cmdazzera, Qt::LeftButton);
    EXPECT_EQ(totali(), "0 0 0 0 0");
    EXPECT_EQ(ctx().TOTALIscontrino[6], eur("3"));
    // The first four boxes had amounts and stay visible though empty. The fifth was already hidden
    // and is not brought back.
    EXPECT_EQ(finestra(), "22= 10= 4= 0= 0=-");
    // The next summary hides the boxes of the zero slots again.
    riepilogo(QStringLiteral("60"), QStringLiteral("1"));
    EXPECT_EQ(finestra(), "22=26,97 10=85,50 4=- 0=- 0=-");
    // Another window empties the amounts when a zero payment is confirmed.
    f.svuotaImporti();
    EXPECT_EQ(finestra(), "22= 10= 4=- 0=- 0=-");
}

TEST_F(RiepilogoScontrino, AVatCodeMissingFromTheListIsRefusedAndChangesNothing) {
    // The price is zero, so the row would add nothing, yet its code is still looked up and
    // refused.
    riga(30, "VE", "AXX", "1", "0", "0", "0", 1);
    // The bad row is in group 1, so a summary of group 2 succeeds and leaves known amounts to
    // compare with after the refusal.
    riepilogo(QStringLiteral("60"), QStringLiteral("2"));
    const QString prima = totali();
    dlg->expectMsgBox(QStringLiteral("Attenzione il codice iva XX non è definito in anagrafica"), dialogs::vbOK);
    EXPECT_THROW(riepilogo(QStringLiteral("60"), QStringLiteral("1")), PostingRefused);
    EXPECT_EQ(totali(), prima);
}

} // namespace
