// The purchase entry posted from the header and VAT summary, and posted again after a change.
#include "archivio_prova.h"

#include "purchases/contabilita_acquisto.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

const TabelleAcquisto kCarico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
const TabelleAcquisto kNota{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01t")};

class ContabilitaAcquistoTest : public ArchivioPosting {
protected:
    // A document of FORN1 with goods 100 at 22%, transport 5, other expenses 3, exempt 2.
    void documento(const TabelleAcquisto& t, qint64 numero, const char* fat = "F1") {
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, FAT, DATAFAT, DATA, "
                                    "SPESETRA, SPESEFAT, SPESEESE) VALUES (?, ?, 'FORN1', 'F', ?, ?, ?, ?, 5, 3, 2)"),
                     {numero, t.tipo, 200 + numero, QLatin1String(fat), QDate(2024, 3, 1), QDate(2024, 3, 2)});
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVATRA, "
                                    "IMPTRA, IVATRA, CIVAALT, IMPALT, IVAALT, CIVAESE, IMPESE, IVAESE) "
                                    "VALUES (?, ?, ?, '22', 100, 22, '22', 5, 1.1, '22', 3, 0.66, 'ES', 2, 0)"),
                     {numero, 200 + numero, t.tipo});
    }
};

TEST_F(ContabilitaAcquistoTest, LoadPostedFromItsSummaryAndPostedAgainAfterAChange) {
    documento(kCarico, 10);
    ContabilitaAcquisto c;
    REGISTRAacquisto(db(), kCarico, 10, c);
    // Exempt expenses have no purchase account of their own in the interface: see the note.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 131,76|210/2 O 0401 D 100|210/3 O 0302 D 23,76|210/4 O 0402 D 5|"
                             "210/5 O 0404 D 3"));
    EXPECT_EQ(c.NUMEROregistrazioni, 1);
    EXPECT_EQ(c.NUMERORIGAcoge, 5);
    EXPECT_EQ(c.IMPORTIcogeold.importo[1], eur("131.76"));
    EXPECT_TRUE(saldiCoerenti());

    // Transport up by 3 with its VAT, other expenses gone: the same rows, new amounts, and the
    // balances move by the difference only.
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 8, SPESEFAT = 0 WHERE OPERAZIONE = 10"));
    db().execute(QStringLiteral("UPDATE vlm_01i SET IMPTRA = 8, IVATRA = 1.76, IMPALT = 0, IVAALT = 0 "
                                "WHERE OPERMAGA = 10"));
    REGISTRAacquisto(db(), kCarico, 10, c);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 131,76|210/2 O 0401 D 100|210/3 O 0302 D 23,76|210/4 O 0402 D 8"));
    EXPECT_EQ(c.NUMEROregistrazioni, 2);
    EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).avere, eur("131.76"));
    EXPECT_EQ(saldo(QStringLiteral("O"), QStringLiteral("0404")).dare, eur("0"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(ContabilitaAcquistoTest, SupplierCreditNoteSwapsTheSidesAndADocumentWithoutNumberPostsNothing) {
    documento(kNota, 11, "NC7");
    documento(kCarico, 12, "");
    ContabilitaAcquisto c;
    REGISTRAacquisto(db(), kNota, 11, c);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 211")).join(u'|'),
              QStringLiteral("211/1 F FORN1 D 131,76|211/2 O 0401 A 100|211/3 O 0302 A 23,76|211/4 O 0402 A 5|"
                             "211/5 O 0404 A 3"));
    ContabilitaAcquisto vuota;
    REGISTRAacquisto(db(), kCarico, 12, vuota);
    EXPECT_TRUE(righeContabili(QStringLiteral("WHERE OPERAZIONE = 212")).isEmpty());
    EXPECT_EQ(vuota.NUMEROregistrazioni, 0);
    EXPECT_TRUE(saldiCoerenti());
}

} // namespace
} // namespace velmo::purchases
