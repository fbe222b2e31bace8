// How a figure box takes the keys typed into it.
#include "util/battitura_cifre.h"

#include "support/scripted_dialogs.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::util {
namespace {

TEST(BattituraCifre, ATypedCharacterFollowsTheBoxsCommaRule) {
    struct Caso {
        const char* prima;
        int cursore;
        int selInizio, selLungo;
        bool modificabile;
        char carattere;
        Virgola virgola;
        const char* dopo;
        bool cambiato;
    } casi[] = {
        {"12", 2, 0, 0, true, '.', Virgola::Libera, "12,", true},       // a full stop is the decimal comma
        {"12", 0, 0, 0, true, '5', Virgola::Libera, "5", true},         // at the start it replaces the value
        {"12", 1, 0, 0, true, '5', Virgola::Libera, "152", true},       // in the middle it is inserted
        // A second comma is kept, for the box's rule to refuse "1,5," when the box is left: it
        // was dropped in silence, and "1,2,3" became 1,23.
        {"1,5", 3, 0, 0, true, ',', Virgola::Libera, "1,5,", true},
        {"1,5", 3, 0, 0, true, '.', Virgola::Libera, "1,5,", true},
        {"1,5", 3, 0, 0, true, ',', Virgola::Libera, "1,5,", true},     // parcels and first discount accept it
        {"10", 2, 0, 0, true, '.', Virgola::Spazio, "10 ", true},       // discounts 2 to 4: a blank
        {"10", 2, 0, 0, true, ',', Virgola::Spazio, "10 ", true},
        {"1,5", 0, 0, 3, true, ',', Virgola::Libera, ",", true},           // a new value starts over
        {"12", 0, 0, 0, false, '5', Virgola::Libera, "12", false},      // locked: nothing changes
        {"123", 3, 1, 2, true, '9', Virgola::Libera, "19", true},       // the selection is replaced
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.prima) + " + " + k.carattere);
        const Battitura b = digitaNumerico(QString::fromLatin1(k.prima), k.cursore, k.selInizio, k.selLungo,
                                           k.modificabile, QLatin1Char(k.carattere), k.virgola);
        EXPECT_EQ(b.testo, QString::fromLatin1(k.dopo));
        EXPECT_EQ(b.cambiato, k.cambiato);
    }
}

// Where a window's box types in at its start (a rate, the company record): the character goes in
// there, the full stop still the comma.
TEST(BattituraCifre, AtTheStartABoxMayTypeInInsteadOfReplacing) {
    const Battitura b = digitaNumerico(QStringLiteral("12"), 0, 0, 0, true, QLatin1Char('5'), Virgola::Libera,
                                       Inizio::Inserisce);
    EXPECT_EQ(b.testo, QStringLiteral("512"));
    EXPECT_EQ(digitaNumerico(QStringLiteral("12"), 0, 0, 0, true, QLatin1Char('.'), Virgola::Libera, Inizio::Inserisce).testo,
              QStringLiteral(",12"));
    EXPECT_EQ(digitaNumerico(QStringLiteral("12"), 1, 0, 0, true, QLatin1Char('5'), Virgola::Libera, Inizio::Inserisce).testo,
              QStringLiteral("152"));
}

class BattituraInCasella : public velmo::testing::DialogsTest {
protected:
    static QKeyEvent tasto(Qt::Key k, const QString& testo = {}) { return QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, testo); }
};

// The registries' amounts: a key at the start empties the box first, Backspace too, and the
// locked balance too, where nothing is typed.
TEST_F(BattituraInCasella, ARegistrysAmountIsEmptiedByAKeyAtItsStart) {
    QLineEdit box;
    struct Caso {
        const char* prima;
        int cursore;
        bool bloccata;
        Qt::Key k;
        const char* testo;
        const char* dopo;
        bool gestito; // the key goes no further
    } casi[] = {
        {"300,00", 0, false, Qt::Key_7, "7", "7", true},
        {"300,00", 0, false, Qt::Key_Backspace, "\b", "", false},
        {"300,00", 3, false, Qt::Key_Period, ".", "300,,00", true}, // the rule refuses it when left
        {"5,00", 0, true, Qt::Key_3, "3", "", true},
        {"5,00", 2, true, Qt::Key_3, "3", "5,00", true},
        {"5,00", 0, false, Qt::Key_Return, "\r", "5,00", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " " + c.testo);
        box.setReadOnly(c.bloccata);
        box.setText(QString::fromLatin1(c.prima));
        box.setCursorPosition(c.cursore);
        QKeyEvent e = tasto(c.k, QString::fromLatin1(c.testo));
        EXPECT_EQ(digitaCifra(&box, &e, Virgola::Libera, Inizio::Svuota), c.gestito);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.dopo));
    }
}

// The filter alone of a window's number box: what is no figure empties it after the message,
// Delete and Esc do what they do elsewhere; a row's box empties on Delete and keeps Esc.
TEST_F(BattituraInCasella, TheFilterAloneRefusesWhatIsNoFigure) {
    QLineEdit box;
    box.setText(QStringLiteral("12"));
    QKeyEvent lettera = tasto(Qt::Key_K, QStringLiteral("k"));
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    EXPECT_TRUE(filtraCifra(&box, &lettera, Filtro::Semplice));
    dlg->expectAllAnswered();
    EXPECT_EQ(box.text(), QString());
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_5, Qt::Key_F4}) {
        box.setText(QStringLiteral("12"));
        QKeyEvent e = tasto(k);
        EXPECT_FALSE(filtraCifra(&box, &e, Filtro::Semplice)) << k;
        EXPECT_EQ(box.text(), QStringLiteral("12"));
    }
    QKeyEvent canc = tasto(Qt::Key_Delete), esc = tasto(Qt::Key_Escape);
    EXPECT_TRUE(filtraCifra(&box, &canc, Filtro::Riga));
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(filtraCifra(&box, &esc, Filtro::Riga));
}

// What a refused key leaves, by the window's filter: an emptied box, a locked one left as it
// stands (the purchases' foot), or "0" (the bookings' coupons value); Delete passes in each.
TEST_F(BattituraInCasella, ARefusedKeyLeavesWhatTheWindowsFilterSays) {
    QLineEdit box;
    struct Caso {
        Filtro filtro;
        bool bloccata;
        const char* dopo;
    } casi[] = {
        {Filtro::Semplice, false, ""},     {Filtro::Semplice, true, ""},
        {Filtro::Modificabile, false, ""}, {Filtro::Modificabile, true, "12,50"},
        {Filtro::Zero, false, "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << int(c.filtro) << (c.bloccata ? " bloccata" : ""));
        box.setReadOnly(c.bloccata);
        box.setText(QStringLiteral("12,50"));
        QKeyEvent lettera = tasto(Qt::Key_K, QStringLiteral("k"));
        dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
        EXPECT_TRUE(filtraCifra(&box, &lettera, c.filtro));
        dlg->expectAllAnswered();
        EXPECT_EQ(box.text(), QString::fromLatin1(c.dopo));
        box.setText(QStringLiteral("12,50"));
        QKeyEvent canc = tasto(Qt::Key_Delete);
        EXPECT_FALSE(filtraCifra(&box, &canc, c.filtro));
        EXPECT_EQ(box.text(), QStringLiteral("12,50"));
    }
}

} // namespace
} // namespace velmo::util
