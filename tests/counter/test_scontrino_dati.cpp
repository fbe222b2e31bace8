// The receipt data file of a counter sale: its exact bytes, its groups, and showing it again.
#include "test_banco_fixture.h"

#include "counter/scontrino_dati.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/riga_vendita.h"

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

// Follows the receipt data file from the rows of a sale to the bytes on disk. Rows added with
// scrivi go through SCRIVEriga into the archive under the current sale and receipt group;
// SCRIVEfilescontrino then writes a line for each row meant for the register, followed by five
// lines of totals. Other tests cover the number of the next group, the showing of a stored file,
// and the emission that joins the writing with the move to a new group. The sale v and the running
// totals are fixture state shared by successive rows.
class ScontrinoDati : public VenditaTest {
protected:
    void SetUp() override {
        VenditaTest::SetUp();
        ctx().REGCASSAtipo = QStringLiteral("1");
        // LIB1 gets a department of its own, whereas the 3 put on VAT code 22 just below is what
        // the row of CAN1 shows as REP in the byte test.
        arc->execute(QStringLiteral("UPDATE vlm_art SET REPARTO = '2' WHERE CODICE = 'LIB1'"));
        arc->execute(QStringLiteral("UPDATE vlm_alt SET C4 = '3' WHERE TIP = 'CI' AND COD = '22'"));
        articolo(QStringLiteral("EIA"), QStringLiteral("Escluso"), {}, "4", QStringLiteral("4"), "5");
        // Department "ei" keeps an article out of the data file: its row is written to the sale,
        // but the expected bytes hold no line for it.
        arc->execute(QStringLiteral("UPDATE vlm_art SET REPARTO = 'ei' WHERE CODICE = 'EIA'"));
    }
    void scrivi(RigaBanco r, const char* tasto, const char* tqua) {
        // A failed ASSERT ends just this helper, not the calling test, which goes on to its next
        // statement. ultima and totali are members, so they carry over from one row to the next.
        ASSERT_TRUE(SCRIVEriga(*arc, v, r, QLatin1String(tasto), QLatin1String(tqua), {}, 0, ultima, totali).scritta);
    }
    QString file(int gruppo) { return percorsoScontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, gruppo); }
    // The amounts feed TVEN, STO, RVEN, PAG and RES in this order. The fourth, the sum paid,
    // starts empty and is filled in by the writer with the 18,50 due.
    CampiIncasso campi{QStringLiteral("18,50"), QStringLiteral("0"), QStringLiteral("18,50"), QString(), QStringLiteral("0")};
};

TEST_F(ScontrinoDati, ByteEsattiDelGruppo) {
    // The file name is made of user, operation and group: MARIO, 42 and 1.
    EXPECT_EQ(file(1), QStringLiteral("C:\\VELMO\\DATI\\001_2024\\SCONTRINI\\MARIO42-1"));
    RigaBanco libro = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("10"));
    // PRE holds the price after the discount, 10 less 10% = 9.00, although SCO1 still reports the
    // 10.00; the quantity stays apart in QTA.
    libro.sconto1 = vb::Currency::fromInt(10);
    libro.txtdes = QStringLiteral("Libro però");
    scrivi(libro, "F9", "VE");
    scrivi(riga(QStringLiteral("CAN1"), QStringLiteral("1"), QStringLiteral("0,5")), "F6", "OC");
    // A row of type VP gives no line either, so the four rows of this sale make two lines.
    scrivi(riga(QStringLiteral("LIB2")), "F4", "VP");
    scrivi(riga(QStringLiteral("EIA")), "F9", "VE");
    ASSERT_TRUE(SCRIVEfilescontrino(*arc, QStringLiteral("1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, campi));
    // Amounts are written with a point although the fields use a comma, ".50" has no leading zero,
    // and the accented letter is the single Latin-1 byte F2, not a UTF-8 pair.
    const QByteArray atteso =
        "VE|REP = 2| IVA = 4.00  | PRE = 9.00            | SCO1= 10.00 | SCO2= 0.00  | SCO3= 0.00  | SCO4= 0.00  "
        "| QTA = 2.0000       | DES = Libro per\xF2| XBC = 9788800000011\r\n"
        "OC|REP = 3| IVA = 22.00 | PRE = .50             | SCO1= 0.00  | SCO2= 0.00  | SCO3= 0.00  | SCO4= 0.00  "
        "| QTA = 1.0000       | DES = Cancelleria| XBC = 80000017\r\n"
        "TVEN= 18.50\r\n"
        "STO = 0\r\n"
        "RVEN= 18.50\r\n"
        "PAG = 18.50\r\n"
        "RES = 0\r\n";
    EXPECT_EQ(drives.readFile(file(1)), atteso);
    EXPECT_EQ(campi.txtpagato, QStringLiteral("18,50"));
    // Tags at their columns: "PRE = " at 27, the description at 134.
    EXPECT_EQ(atteso.indexOf("PRE = "), 26);
    EXPECT_EQ(atteso.indexOf("Libro"), 133);
}

TEST_F(ScontrinoDati, TipiDiRegistratore) {
    scrivi(riga(QStringLiteral("LIB1")), "F9", "VE");
    // "99": only the totals; "-1" and "0": nothing at all.
    ASSERT_TRUE(SCRIVEfilescontrino(*arc, QStringLiteral("99"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, campi));
    EXPECT_EQ(drives.readFile(file(1)), QByteArray("TVEN= 18.50\r\nSTO = 0\r\nRVEN= 18.50\r\nPAG = 18.50\r\nRES = 0\r\n"));
    for (const char* tipo : {"-1", "0", ""}) {
        // The "99" run above left a file, so it is removed before the first of these types is
        // tried. The writer still returns true when the type gives it nothing to write.
        files::removeFile(file(1));
        ASSERT_TRUE(SCRIVEfilescontrino(*arc, QLatin1String(tipo), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, campi));
        EXPECT_FALSE(files::fileExists(file(1))) << tipo;
    }
    // Opening a group takes away a file of that name left from before and makes none; a group
    // without rows leaves no file.
    v.GRUPPOscontrino = 2;
    drives.writeFile(file(2), "TVEN= 99.00\r\n");
    ASSERT_TRUE(APREfilescontrino(QStringLiteral("-1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, 2));
    EXPECT_FALSE(files::fileExists(file(2)));
    ASSERT_TRUE(SCRIVEfilescontrino(*arc, QStringLiteral("1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, campi));
    EXPECT_FALSE(files::fileExists(file(2)));
}

TEST_F(ScontrinoDati, GruppoSuccessivo) {
    // With no rows yet the first group is 1 and the 7 passed in is ignored; register type "0"
    // gives that 7 back unchanged.
    EXPECT_EQ(CALCOLAgrupposcontrino(*arc, QStringLiteral("1"), v.operazione, v.TI_PO, 7), 1);
    EXPECT_EQ(CALCOLAgrupposcontrino(*arc, QStringLiteral("0"), v.operazione, v.TI_PO, 7), 7);
    scrivi(riga(QStringLiteral("LIB1")), "F9", "VE");
    v.GRUPPOscontrino = 3;
    scrivi(riga(QStringLiteral("LIB2")), "F9", "VE");
    // Rows stand in groups 1 and 3: the result is the highest plus one, and the unused 2 is not
    // taken up.
    EXPECT_EQ(CALCOLAgrupposcontrino(*arc, QStringLiteral("1"), v.operazione, v.TI_PO, 3), 4);
}

TEST_F(ScontrinoDati, MostraUnGruppo) {
    drives.writeFile(file(1), "TVEN= 18.50\r\nSTO = 0\r\nRVEN= 18.50\r\nPAG = 20.00\r\nRES = 1.50\r\n");
    dlg->expectMsgBox(dialogs::vbOK);
    // The caller gives operation and group, and the user's name is put before them to find the
    // file. Amounts come back with a comma and two decimals, so the stored "0" shows as 0,00.
    EXPECT_EQ(VISUALIZZAscontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, QStringLiteral("42-1")),
              QStringLiteral("Vendita        18,50\r\nStorno         0,00\r\nDa pagare   18,50\r\n"
                             "Pagato        20,00\r\nResto          1,50\r\n"));
    dlg->expectMsgBox(QStringLiteral("DATI VENDITA NON TROVATI."), dialogs::vbOK);
    VISUALIZZAscontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, QStringLiteral("42-9"));
    // Anything but "operation-group" names no file, even one that exists.
    drives.writeFile(ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI\\MARIOX"), "TVEN= 1\r\n");
    // User plus "X" gives the very MARIOX just written, so this refusal comes from the form of the
    // name and not from a file that is absent.
    dlg->expectMsgBox(QStringLiteral("DATI VENDITA NON TROVATI."), dialogs::vbOK);
    VISUALIZZAscontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, QStringLiteral("X"));
}

TEST_F(ScontrinoDati, EmissioneSenzaRegistratorePassaAlGruppoSuccessivo) {
    scrivi(riga(QStringLiteral("LIB1")), "F9", "VE");
    // Type, company path and user are set; the other fields of Emissione keep their defaults,
    // which here mean a register that is not connected.
    Emissione e;
    e.REGCASSAtipo = QStringLiteral("1");
    e.PERCORSOazienda = ctx().PERCORSOazienda;
    e.utente = ctx().UTENTEcorrente;
    // Not connected: no question, nothing sent; the data file is written and the next group
    // opened, without an empty file for it.
    EXPECT_EQ(EMETTEscontrino(*arc, e, v, campi), 2);
    EXPECT_TRUE(drives.readFile(file(1)).startsWith("VE|REP = 2"));
    EXPECT_FALSE(files::fileExists(file(2)));
}

// A used copy sold at the counter reaches the register as a line of its own, at its price less
// the used-book discount; a copy bought from the customer takes no cash and sends none.
TEST_F(ScontrinoDati, LaVenditaDellUsatoHaLaSuaRiga) {
    RigaBanco usato = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("7"));
    // 7 less 20% is the 5,60 used in the cash fields below and expected in PRE.
    usato.sconto1 = vb::Currency::fromInt(20);
    scrivi(usato, "F9", "VU");
    scrivi(riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("6")), "F2", "AU");
    CampiIncasso c{QStringLiteral("5,60"), QStringLiteral("0"), QStringLiteral("5,60"), QString(), QStringLiteral("0")};
    ASSERT_TRUE(SCRIVEfilescontrino(*arc, QStringLiteral("1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, c));
    const QString testo = QString::fromLatin1(drives.readFile(file(1)));
    const QStringList righe = testo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One sold row and five totals make six lines, so the AU row left none. The check is fatal
    // because the indexing below needs those lines to exist.
    ASSERT_EQ(righe.size(), 6) << testo.toStdString();
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("VU|REP = 2| IVA = 4.00  | PRE = 5.60 "))) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].contains(QStringLiteral("| QTA = 1.0000 ")));
    EXPECT_EQ(righe[1], QStringLiteral("TVEN= 5.60"));
}

} // namespace
} // namespace velmo::counter::test
