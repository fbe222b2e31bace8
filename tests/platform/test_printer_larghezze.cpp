// The widths of a print's texts: a fixed-pitch face's texts measured from its one advance give
// the figure shaping gives, text for text, in every size and style the prints use; any other face
// and any character that may not take the advance are shaped.
#include "platform/printer.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <random>

using namespace velmo;

namespace {

class LarghezzeTesti : public ::testing::Test {
protected:
    void TearDown() override { print::shapeEveryText(false); }

    static double forma(const print::Font& f, const QString& t) {
        print::shapeEveryText(true);
        const double w = print::textWidth(f, t);
        print::shapeEveryText(false);
        return w;
    }
};

// Every character of the Latin alphabets, every pair of the printable ASCII ones and texts as
// the prints write them, in the faces and sizes of the prints.
TEST_F(LarghezzeTesti, AFixedPitchFaceGivesTheShapedWidthOfEveryText) {
    QStringList testi, coppie;
    for (char16_t c = 0x20; c < 0x250; ++c)
        if (c < 0x7F || c >= 0xA0)
            testi << QString(QChar(c));
    for (char16_t a = 0x20; a < 0x7F; ++a)
        for (char16_t b = 0x20; b < 0x7F; ++b)
            coppie << QString(QChar(a)) + QChar(b);
    testi << QStringLiteral("Totale Quantità") << QStringLiteral("  -1.234,56") << QStringLiteral("LIBRERIA DELL'ÀNCORA S.R.L.")
          << QStringLiteral("fiffl AV To Wa ==> <= != ---") << QStringLiteral("Registro iva vendite -Pagina 12")
          << QString(200, QLatin1Char('W'));
    std::mt19937 g(7);
    const QString lettere = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZàèéìòùÀÈÉÌÒÙ0123456789 .,;:-'/()%*");
    for (int i = 0; i < 2000; ++i) {
        QString t;
        for (int k = 1 + int(g() % 60); k > 0; --k)
            t += lettere.at(int(g() % lettere.size()));
        testi << t;
    }
    int fisse = 0;
    for (double size : {7.5, 8.0, 9.0, 9.75, 10.0, 11.0, 12.0, 14.0, 18.0})
        for (int stile = 0; stile < 8; ++stile) {
            print::Font f;
            f.name = QStringLiteral("Courier New");
            f.size = size;
            f.bold = stile & 1;
            f.italic = stile & 2;
            f.underline = stile & 4;
            // Every pair in the body's and the headings' type.
            const bool conCoppie = (size == 9.75 && stile == 0) || (size == 12.0 && stile == 1);
            for (const QString& t : conCoppie ? testi + coppie : testi) {
                double w = 0;
                if (print::textWidthFixed(f, t, w)) {
                    ++fisse;
                    ASSERT_EQ(w, forma(f, t)) << size << " " << stile << " '" << t.toStdString() << "'";
                }
                ASSERT_EQ(print::textWidth(f, t), forma(f, t)) << size << " " << stile << " '" << t.toStdString() << "'";
            }
        }
    // The prints' face resolves to a fixed-pitch one here: nearly every text took the advance.
    EXPECT_GT(fisse, 9 * 8 * (testi.size() - 200) + coppie.size());
}

TEST_F(LarghezzeTesti, OtherFacesAndCharactersAreShaped) {
    print::Font proporzionale;
    proporzionale.name = QStringLiteral("Arial");
    double w = 0;
    EXPECT_FALSE(print::textWidthFixed(proporzionale, QStringLiteral("Totale"), w));
    print::Font fissa;
    for (const QString& t : {QStringLiteral("a\u0301b"), QStringLiteral("a\tb"), QStringLiteral("a\u00ADb"),
                             QStringLiteral("prezzo \u20AC"), QStringLiteral("\u4E2D\u6587"), QStringLiteral("a\u200Bb")}) {
        EXPECT_FALSE(print::textWidthFixed(fissa, t, w)) << t.toStdString();
        EXPECT_EQ(print::textWidth(fissa, t), forma(fissa, t)) << t.toStdString();
    }
    print::shapeEveryText(true);
    EXPECT_FALSE(print::textWidthFixed(fissa, QStringLiteral("Totale"), w));
}

} // namespace
