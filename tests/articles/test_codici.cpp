// Automatic article codes, last-search files, type codes and new EAN-13 barcodes.
#include "fixture.h"

#include "articles/barcode.h"
#include "articles/codici_automatici.h"
#include "articles/tipo_articolo.h"
#include "articles/ultima_ricerca.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;

namespace {

using CodiciTest = test::ArticoliTest;

TEST_F(CodiciTest, CompanyWideCodesSkipCodesInUse) {
    // Empty archive: the first code, whatever the counter says.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = 41"));
    EXPECT_EQ(ASSEGNAAUTOcodice(), QStringLiteral("0000000001"));
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTART FROM vlm_ditt")).toInt(), 1);

    // Counter 41, numbers 42 and 43 taken by hand: 44.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = 41"));
    articolo(QStringLiteral("0000000042"), QStringLiteral("a mano"));
    articolo(QStringLiteral("0000000043"), QStringLiteral("a mano"));
    EXPECT_EQ(ASSEGNAAUTOcodice(), QStringLiteral("0000000044"));
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTART FROM vlm_ditt")).toInt(), 44);

    // A counter never used starts from 1 and skips a code in use.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = NULL"));
    articolo(QStringLiteral("0000000001"), QStringLiteral("primo"));
    EXPECT_EQ(ASSEGNAAUTOcodice(), QStringLiteral("0000000002"));

    // The company prefix.
    arc->execute(QStringLiteral("UPDATE vlm_dittpara SET PRECOD = 'L'"));
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = 7"));
    EXPECT_EQ(ASSEGNAAUTOcodice(), QStringLiteral("L000000008"));
}

TEST_F(CodiciTest, ProducerCodesFollowTheProducersCounter) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'Zanichelli')"));
    QString voce = QStringLiteral("Zanichelli --(ZAN)");
    EXPECT_EQ(RIASSEGNAAUTOcodicearticolo(voce), QStringLiteral("ZAN00001"));
    EXPECT_EQ(voce, QStringLiteral("ZANICHELLI --(ZAN)"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CODICELIBR FROM vlm_pro")).toInt(), 1);

    articolo(QStringLiteral("ZAN00002"), QStringLiteral("a mano"));
    EXPECT_EQ(RIASSEGNAAUTOcodicearticolo(voce), QStringLiteral("ZAN00003"));

    arc->execute(QStringLiteral("UPDATE vlm_pro SET CODICELIBR = 99999"));
    EXPECT_EQ(RIASSEGNAAUTOcodicearticolo(voce), QStringLiteral("ZAN100000"));

    arc->execute(QStringLiteral("UPDATE vlm_dittpara SET PRECOD = 'L'"));
    arc->execute(QStringLiteral("UPDATE vlm_pro SET CODICELIBR = 11"));
    EXPECT_EQ(RIASSEGNAAUTOcodicearticolo(voce), QStringLiteral("ZANL0012"));

    // No producer code, or a producer that does not exist: nothing handed out, nothing written.
    QString senza = QStringLiteral("Zanichelli");
    EXPECT_EQ(RIASSEGNAAUTOcodicearticolo(senza), QString());
    QString ignoto = QStringLiteral("Altro --(XYZ)");
    EXPECT_EQ(RIASSEGNAAUTOcodicearticolo(ignoto), QString());
    EXPECT_EQ(valore(QStringLiteral("SELECT CODICELIBR FROM vlm_pro")).toInt(), 12);
}

TEST_F(CodiciTest, LastSearchFiles) {
    const QString lungo = QString(60, QLatin1Char('x'));
    MEMORIZZAricerca(QStringLiteral("F2"), lungo, false);
    EXPECT_EQ(RIPETEricerca(false), QStringLiteral("F2-_") + QString(50, QLatin1Char('x')));
    // The two kinds never mix.
    EXPECT_EQ(RIPETEricerca(true), QString());
    MEMORIZZAricerca(QStringLiteral("ELENCO"), QStringLiteral("a-_b"), true);
    EXPECT_EQ(RIPETEricerca(true), QStringLiteral("ELENCO-_a-_b"));
    EXPECT_EQ(RIPETEricerca(false).left(4), QStringLiteral("F2-_"));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\VELMO\\ROSSIart_ricer")));
    // The adoption lists' search is the company's, in its temp folder.
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\temp\\ROSSIart_elenc")), QByteArray("ELENCO-_a-_b\r\n"));
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\VELMO\\ROSSIart_elenc")));
    // A line without the separator is no search.
    drives.writeFile(QStringLiteral("C:\\VELMO\\ROSSIart_ricer"), "F2 senza separatore\r\n");
    EXPECT_EQ(RIPETEricerca(false), QString());
    // A user code that cannot make a file name writes nothing.
    ctx().UTENTEcorrente = QStringLiteral("..\\X");
    EXPECT_EQ(RIPETEricerca(false), QString());
}

TEST_F(CodiciTest, TypeCodesBecomeComboEntries) {
    const struct {
        const char* tipo;
        const char* voce;
        const char* dopo;
    } casi[] = {
        {"D", "STANDARD --(D)", "D"},
        {"d", "STANDARD --(D)", "d"},
        {"", "STANDARD --(D)", ""},
        {"a", "ABBIGLIAMENTO --(A)", "a"},
        {"C", "COMPOSTO --(C)", "C"},
        {"S", "CON SCADENZA --(S)", "S"},
        {"E", "EDICOLA --(E)", "E"},
        {"F", "FISCALE --(F)", "F"},
        {"V", "VARIANTE --(V)", "V"},
        {"L", "LOTTI --(L)", "L"},
        {"M", "DA PRODUZIONE --(M)", "M"},
        {"standard --(d)", "STANDARD --(D)", "STANDARD --(D)"},
        {"nuovo tipo --(q)", "NUOVO TIPO --(Q)", "NUOVO TIPO --(Q)"},
    };
    for (const auto& c : casi) {
        QString t = QString::fromLatin1(c.tipo);
        EXPECT_EQ(ASSEGNAtipoarticolo(t), QString::fromLatin1(c.voce)) << c.tipo;
        EXPECT_EQ(t, QString::fromLatin1(c.dopo)) << c.tipo;
    }
    const struct {
        const char* tipo;
        const char* dopo;
    } anomali[] = {{"Z", ""}, {"AB", ""}, {" D", ""}, {"vuoto --()", "VUOTO --()"}};
    for (const auto& c : anomali) {
        dlg->expectMsgBox(QStringLiteral("Anomalia definizione tipo articolo."), dialogs::vbOK);
        QString t = QString::fromLatin1(c.tipo);
        EXPECT_EQ(ASSEGNAtipoarticolo(t), QString()) << c.tipo;
        EXPECT_EQ(t, QString::fromLatin1(c.dopo)) << c.tipo;
    }
}

TEST(Ean13, CheckDigits) {
    const struct {
        const char* dodici;
        int cifra;
    } casi[] = {
        {"978880000001", 7}, {"400638133393", 1}, {"501234567890", 0}, {"000000000000", 0},
        {"871125300120", 2}, {"590123412345", 7}, {"123456789012", 8}, {"888888888888", 8},
    };
    for (const auto& c : casi) {
        const QString d = QString::fromLatin1(c.dodici);
        EXPECT_EQ(cifraControlloEAN13(d), c.cifra) << c.dodici;
        EXPECT_TRUE(verificaEAN13(d + QString::number(c.cifra))) << c.dodici;
        EXPECT_FALSE(verificaEAN13(d + QString::number((c.cifra + 1) % 10))) << c.dodici;
    }
    EXPECT_EQ(cifraControlloEAN13(QStringLiteral("12345678901A")), -1);
    EXPECT_FALSE(verificaEAN13(QStringLiteral("12345678")));
}

TEST_F(CodiciTest, NewBarcodesAreValidAndFree) {
    for (int i = 0; i < 200; ++i) {
        const QString c = CREAbarcode();
        ASSERT_EQ(c.size(), 13);
        EXPECT_TRUE(verificaEAN13(c)) << c.toStdString();
        EXPECT_NE(c.at(0), QLatin1Char('0'));
        EXPECT_FALSE(c.left(12).contains(QLatin1Char('9'))) << c.toStdString();
    }
    // The digits a drawing would give are those of a barcode in use: drawn again.
    articolo(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("1111111111116"));
    barcodeAlternativo(QStringLiteral("A"), QStringLiteral("2222222222222"));
    const QList<int> cifre = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // in vlm_art
                              2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // in vlm_bca
                              0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // begins with 0
                              3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    int i = 0;
    EXPECT_EQ(CREAbarcode([&] { return cifre.at(i++); }), QStringLiteral("3333333333338"));
    EXPECT_EQ(i, 48);
}

} // namespace
