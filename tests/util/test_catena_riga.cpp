// A row window's figure boxes as one table: a box put between the quantity and the price is one
// entry, walked in its place, read by its own rule and written to its member of the row, while
// the quantity still moves on to the price at its decimals and typed parcels still fill it.
#include "util/catena_riga.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace velmo;
using util::riga::Posto;

struct Riga {
    QString colli, quantita, omaggio, prezzo;
    std::array<QString, 4> sconti;
};

// Gives each box's keys to the chain as a window's field table does: Enter along it, any other
// key through its typing.
class Tasti : public QObject {
public:
    explicit Tasti(util::CatenaRiga& c) : catena_(c) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* c = qobject_cast<QLineEdit*>(o);
        if (!c || e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const forms::TastoCampo invio = catena_.invio(c);
        if (invio.risponde(k))
            return invio.reazione(k);
        return catena_.battitura(c).reazione(k);
    }

private:
    util::CatenaRiga& catena_;
};

class RigaConUnaCasellaInPiu : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        formato_ = ctx().FORMATOquantita;
        ctx().FORMATOquantita = QStringLiteral("0.00");
        auto* l = new QVBoxLayout(&finestra);
        for (QLineEdit** c : {&colli, &quantita, &omaggio, &prezzo, &sconti[0], &sconti[1], &sconti[2], &sconti[3],
                              &dopo}) {
            *c = new QLineEdit(&finestra);
            l->addWidget(*c);
        }
        using C = util::CasellaRiga<Riga>;
        tabella = {
            {colli, Posto::Colli, C::testo(&Riga::colli)},
            {quantita, Posto::Quantita, C::testo(&Riga::quantita)},
            // The free copies: whole.
            {omaggio, Posto::Altra, C::testo(&Riga::omaggio), util::riga::regola(Posto::Altra).conDecimali(0)},
            {prezzo, Posto::Prezzo, C::testo(&Riga::prezzo)},
            {sconti[0], Posto::Sconto, C::testo(&Riga::sconti, 0)},
            {sconti[1], Posto::ScontoIntero, C::testo(&Riga::sconti, 1)},
            {sconti[2], Posto::ScontoIntero, C::testo(&Riga::sconti, 2)},
            {sconti[3], Posto::ScontoIntero, C::testo(&Riga::sconti, 3)},
        };
        catena = std::make_unique<util::CatenaRiga>(nullptr);
        catena->riga(tabella, [this] { return unita; }, [] { return true; }, dopo).regole();
        tasti = std::make_unique<Tasti>(*catena);
        for (const auto& c : tabella)
            c.casella->installEventFilter(tasti.get());
        util::riga::lega(legame, tabella);
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    void TearDown() override {
        ctx().FORMATOquantita = formato_;
        DialogsTest::TearDown();
    }
    // Focus on `c`, waited for.
    void entra(QLineEdit* c) {
        c->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([c] { return c->hasFocus(); }, 5000));
    }
    static void batte(const QString& tasti) {
        for (QChar ch : tasti)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }

    QWidget finestra;
    QLineEdit *colli, *quantita, *omaggio, *prezzo, *dopo;
    std::array<QLineEdit*, 4> sconti;
    util::CaselleRiga<Riga> tabella;
    std::unique_ptr<util::CatenaRiga> catena;
    std::unique_ptr<Tasti> tasti;
    forms::LegameRiga<Riga> legame;
    QString unita = QStringLiteral("PZ");
    QString formato_;
};

TEST_F(RigaConUnaCasellaInPiu, EnterPercorreLaTabellaConLaCasellaAlSuoPosto) {
    entra(colli);
    const std::vector<QLineEdit*> attese = {quantita, omaggio, prezzo, sconti[0], sconti[1], sconti[2], sconti[3], dopo};
    for (QLineEdit* attesa : attese) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), attesa) << attesa - attese.front();
    }
    // Shift+Tab walks it back.
    entra(prezzo);
    QTest::keyClick(prezzo, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(omaggio->hasFocus());
}

TEST_F(RigaConUnaCasellaInPiu, LaQuantitaPassaAlPrezzoAlleDecimaliNonAllaCasellaSeguente) {
    entra(quantita);
    batte(QStringLiteral("3,5"));
    EXPECT_TRUE(quantita->hasFocus());
    batte(QStringLiteral("07"));
    EXPECT_EQ(quantita->text(), QStringLiteral("3,50"));
    EXPECT_TRUE(prezzo->hasFocus());
    EXPECT_EQ(prezzo->text(), QStringLiteral("7"));
    EXPECT_TRUE(omaggio->text().isEmpty());
}

// Enter fills, Tab only walks on: a quantity typed stays when Tab passes the parcels.
TEST_F(RigaConUnaCasellaInPiu, IColliBattutiRiempionoLaQuantitaDiUnArticoloAPezzi) {
    for (Qt::Key tasto : {Qt::Key_Return, Qt::Key_Tab})
        for (const char* um : {"PZ", "NR", "KG"}) {
            SCOPED_TRACE(std::string(um) + (tasto == Qt::Key_Tab ? " Tab" : " Invio"));
            unita = QString::fromLatin1(um);
            quantita->setText(QStringLiteral("1"));
            entra(colli);
            batte(QStringLiteral("4"));
            QTest::keyClick(colli, tasto);
            EXPECT_TRUE(quantita->hasFocus());
            EXPECT_EQ(quantita->text(), unita == QLatin1String("KG") || tasto == Qt::Key_Tab ? QStringLiteral("1") : QStringLiteral("4"));
        }
}

// The window's value put back with the text the person had typed there (the "1" of a new row
// over the "1" the row before was sold at): the window's again, replaced by the first key.
TEST_F(RigaConUnaCasellaInPiu, IlValoreDellaFinestraUgualeAlDigitatoESostituitoDalPrimoTasto) {
    for (const char* digitato : {"1", "12"}) {
        SCOPED_TRACE(digitato);
        entra(quantita);
        batte(QString::fromLatin1(digitato));
        // The next row: the window proposes its value again, the keyboard where it stands.
        quantita->setText(QString::fromLatin1(digitato));
        EXPECT_FALSE(caselle::digitata(quantita));
        batte(QStringLiteral("10"));
        EXPECT_EQ(quantita->text(), QStringLiteral("10"));
        entra(prezzo);
    }
}

TEST_F(RigaConUnaCasellaInPiu, OgniCasellaHaLaSuaRegolaESiScriveNelSuoCampo) {
    // The shared rules by kind, the inserted box its own.
    struct Caso {
        QLineEdit* casella;
        const char* preso;
        const char* rifiutato;
    } casi[] = {
        {colli, "0", "1,234"}, {quantita, "-2", "0"},      {omaggio, "2", "1,5"},
        {prezzo, "-1", "12a"},  {sconti[0], "12,5", "101"}, {sconti[1], "12", "12,5"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.preso) + " " + c.rifiutato);
        EXPECT_TRUE(caselle::daDigitato(c.casella, QString::fromLatin1(c.preso)));
        dlg->expectMsgBox(QStringLiteral("Attenzione"), dialogs::vbOK);
        EXPECT_FALSE(caselle::daDigitato(c.casella, QString::fromLatin1(c.rifiutato)));
        dlg->expectAllAnswered();
    }
    for (QLineEdit* c : {colli, quantita, omaggio, prezzo, sconti[0], sconti[1], sconti[2], sconti[3]})
        c->clear();
    omaggio->setText(QStringLiteral("2"));
    quantita->setText(QStringLiteral("5"));
    sconti[3]->setText(QStringLiteral("3"));
    const Riga r = legame.leggi();
    EXPECT_EQ(r.omaggio, QStringLiteral("2"));
    EXPECT_EQ(r.quantita, QStringLiteral("5"));
    EXPECT_EQ(r.sconti[3], QStringLiteral("3"));
}

} // namespace
