// The widths of a print's texts: a fixed-pitch face's texts measured from its one advance give
// the figure shaping gives, text for text, in every size and style the prints use; any other face
// and any character that may not take the advance are shaped.
#include "platform/printer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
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
            const double ascii = print::asciiPitch(f);
            EXPECT_GT(ascii, 0) << size << " " << stile;
            for (const QString& t : conCoppie ? testi + coppie : testi) {
                double w = 0;
                if (print::textWidthFixed(f, t, w)) {
                    ++fisse;
                    ASSERT_EQ(w, forma(f, t)) << size << " " << stile << " '" << t.toStdString() << "'";
                }
                // A text of printable ASCII alone counted from the face's advance.
                if (std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }))
                    ASSERT_EQ(double(t.size()) * ascii, forma(f, t)) << size << " " << stile << " '" << t.toStdString() << "'";
                ASSERT_EQ(print::textWidth(f, t), forma(f, t)) << size << " " << stile << " '" << t.toStdString() << "'";
            }
        }
    // The prints' face is the program's own, of one advance: nearly every text took it.
    EXPECT_GT(fisse, 9 * 8 * (testi.size() - 200) + coppie.size());
}

// Whether a face has one advance is measured: a face of one advance whose tables do not flag it
// fixed-pitch (Noto Sans Mono, Nimbus Mono PS) takes the shortcut, a proportional face does
// not. Each face is tried where the machine has it; the prints' own faces always are.
TEST_F(LarghezzeTesti, AFaceOfOneAdvanceIsFoundByMeasuringIt) {
    print::installPrintFaces();
    struct Caso {
        const char* famiglia;
        bool unPasso;
    };
    const QStringList presenti = QFontDatabase::families();
    int provate = 0;
    for (const Caso& c : {Caso{"Liberation Mono", true}, Caso{"Noto Sans Mono", true}, Caso{"Nimbus Mono PS", true},
                          Caso{"DejaVu Sans Mono", true}, Caso{"Liberation Sans", false}, Caso{"Liberation Serif", false},
                          Caso{"DejaVu Sans", false}, Caso{"Nimbus Sans", false}}) {
        if (!presenti.contains(QLatin1String(c.famiglia)))
            continue;
        ++provate;
        for (double punti : {8.5, 9.75, 12.0})
            for (bool grassetto : {false, true}) {
                QFont q(QLatin1String(c.famiglia));
                q.setPixelSize(qRound(punti * print::TwipsPerPoint));
                q.setBold(grassetto);
                q.setHintingPreference(QFont::PreferNoHinting);
                ASSERT_EQ(QFontInfo(q).family(), QLatin1String(c.famiglia));
                const double passo = print::fixedAdvance(q);
                EXPECT_EQ(passo > 0, c.unPasso) << c.famiglia << " " << punti << (grassetto ? " grassetto" : "")
                                                << " (segnata a passo fisso: " << QFontInfo(q).fixedPitch() << ")";
            }
    }
    EXPECT_GE(provate, 3);
}

TEST_F(LarghezzeTesti, OtherFacesAndCharactersAreShaped) {
    print::Font proporzionale;
    proporzionale.name = QStringLiteral("Arial");
    double w = 0;
    EXPECT_FALSE(print::textWidthFixed(proporzionale, QStringLiteral("Totale"), w));
    EXPECT_EQ(print::asciiPitch(proporzionale), 0);
    print::Font fissa;
    for (const QString& t : {QStringLiteral("a\u0301b"), QStringLiteral("a\tb"), QStringLiteral("a\u00ADb"),
                             QStringLiteral("prezzo \u20AC"), QStringLiteral("\u4E2D\u6587"), QStringLiteral("a\u200Bb")}) {
        EXPECT_FALSE(print::textWidthFixed(fissa, t, w)) << t.toStdString();
        EXPECT_EQ(print::textWidth(fissa, t), forma(fissa, t)) << t.toStdString();
    }
    print::shapeEveryText(true);
    EXPECT_FALSE(print::textWidthFixed(fissa, QStringLiteral("Totale"), w));
    EXPECT_EQ(print::asciiPitch(fissa), 0);
}

} // namespace
