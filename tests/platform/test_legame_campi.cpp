// The binding of a document window's entry fields to the row they write, without a window: the
// row read from the boxes, the completed figures put back, the boxes' rules asked before writing.
#include "platform/legame_campi.h"

#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace velmo;
using velmo::testing::DialogsTest;

namespace {

struct Riga {
    QString codice, quantita = QStringLiteral("1"), prezzo, deposito, tipo;
    bool fuori = false;
};

class LegameCampi : public DialogsTest {
protected:
    void SetUp() override {
        // The boxes of a shown widget, as the rule reads only what a person can type into.
        for (auto* e : {&codice, &quantita, &prezzo})
            *e = new QLineEdit(&campi);
        fuori = new QCheckBox(&campi);
        deposito = new QComboBox(&campi);
        campi.show();
        deposito->addItems({QStringLiteral("NEGOZIO --(NG)"), QStringLiteral("DEPOSITO --(DP)")});
        using L = forms::LegameRiga<Riga>;
        legame.testo(codice, &Riga::codice)
            .testo(quantita, &Riga::quantita, L::Ritorno::torna)
            .testo(prezzo, &Riga::prezzo, L::Ritorno::torna)
            .voce(deposito, &Riga::deposito)
            .spunta(fuori, &Riga::fuori)
            .valore<QString>(&Riga::tipo, [this] { return tipoArticolo; });
    }
    QWidget campi;
    QLineEdit *codice = nullptr, *quantita = nullptr, *prezzo = nullptr;
    QCheckBox* fuori = nullptr;
    QComboBox* deposito = nullptr;
    QString tipoArticolo = QStringLiteral("C");
    forms::LegameRiga<Riga> legame;
};

} // namespace

TEST_F(LegameCampi, TheRowIsWhatTheBoundFieldsHoldAndOnlyTheReturnedFiguresGoBack) {
    codice->setText(QStringLiteral("LIB1"));
    quantita->setText(QString());
    prezzo->setText(QStringLiteral("12,50"));
    deposito->setCurrentIndex(1);
    fuori->setChecked(true);
    Riga r = legame.leggi();
    EXPECT_EQ(r.codice, QStringLiteral("LIB1"));
    EXPECT_EQ(r.quantita, QString()); // the box's text, not the member's default
    EXPECT_EQ(r.prezzo, QStringLiteral("12,50"));
    EXPECT_EQ(r.deposito, QStringLiteral("DEPOSITO --(DP)"));
    EXPECT_TRUE(r.fuori);
    EXPECT_EQ(r.tipo, QStringLiteral("C"));
    tipoArticolo = QStringLiteral("L");
    EXPECT_EQ(legame.leggi().tipo, QStringLiteral("L")); // read when the row is, not when declared

    // The writer completed the row: the figures declared to return go back, the code does not.
    r.codice = QStringLiteral("ALTRO");
    r.quantita = QStringLiteral("1");
    prezzo->setCursorPosition(2);
    legame.rimetti(r);
    EXPECT_EQ(codice->text(), QStringLiteral("LIB1"));
    EXPECT_EQ(quantita->text(), QStringLiteral("1"));
    EXPECT_FALSE(quantita->hasSelectedText());
    // A box already showing its value is not touched: its cursor stays where the user left it.
    EXPECT_EQ(prezzo->cursorPosition(), 2);

    // Asked to, what goes back is selected, to be typed over.
    legame.selezionaRitorno();
    r.quantita = QStringLiteral("3");
    legame.rimetti(r);
    EXPECT_EQ(quantita->text(), QStringLiteral("3"));
    EXPECT_EQ(quantita->selectedText(), QStringLiteral("3"));
    EXPECT_EQ(legame.caselle(), (std::vector<QLineEdit*>{codice, quantita, prezzo}));
}

TEST_F(LegameCampi, BeforeWritingABoundBoxIsReadByItsRule) {
    caselle::dichiara(quantita, caselle::Regola::quantita().senzaZero());
    // Boxes without a rule, and what the window itself put into a box, pass: a note's row of
    // quantity 0 is the window's own.
    codice->setText(QStringLiteral("qualunque cosa"));
    quantita->setText(QStringLiteral("0"));
    EXPECT_TRUE(legame.controlla());
    quantita->setText(QStringLiteral("2"));
    EXPECT_TRUE(legame.controlla());
    // What is typed and refused by the rule stops the row: the message, the value before back.
    caselle::battuta(quantita, QStringLiteral("0"), 1);
    dlg->expectMsgBox(dialogs::vbOK);
    EXPECT_FALSE(legame.controlla());
    EXPECT_EQ(dlg->messages().size(), 1u);
    EXPECT_EQ(quantita->text(), QStringLiteral("2"));
    EXPECT_TRUE(legame.controlla());
}

// The row total completes the figures left empty in the row it read: they go back only into the
// boxes still empty, selected to be typed over, whatever each box was declared to give back; a
// box bound to one of several texts of a member reads and gets back that text.
TEST_F(LegameCampi, TheFiguresCompletedInTheRowGoBackOnlyIntoTheEmptyBoxes) {
    struct Digitata {
        QString quantita, prezzo;
        std::array<QString, 2> sconti;
    };
    QLineEdit* sconto1 = new QLineEdit(&campi);
    QLineEdit* sconto2 = new QLineEdit(&campi);
    forms::LegameRiga<Digitata> l;
    l.testo(quantita, &Digitata::quantita, forms::LegameRiga<Digitata>::Ritorno::torna)
        .testo(prezzo, &Digitata::prezzo)
        .testo(sconto1, &Digitata::sconti, 0)
        .testo(sconto2, &Digitata::sconti, 1);
    quantita->setText(QString());
    prezzo->setText(QStringLiteral("12,50"));
    prezzo->setCursorPosition(1);
    sconto1->setText(QStringLiteral("  "));
    sconto2->setText(QStringLiteral("5"));
    Digitata d = l.leggi();
    EXPECT_EQ(d.sconti[0], QStringLiteral("  "));
    EXPECT_EQ(d.sconti[1], QStringLiteral("5"));
    d = {QStringLiteral("1"), QStringLiteral("99"), {QStringLiteral("0"), QStringLiteral("77")}};
    l.rimettiNeiVuoti(d);
    const struct {
        QLineEdit* casella;
        const char* testo;
        bool selezionata;
    } attesi[] = {{quantita, "1", true}, {prezzo, "12,50", false}, {sconto1, "0", true}, {sconto2, "5", false}};
    for (const auto& a : attesi) {
        EXPECT_EQ(a.casella->text(), QLatin1String(a.testo));
        EXPECT_EQ(a.casella->hasSelectedText(), a.selezionata) << a.testo;
    }
    EXPECT_EQ(prezzo->cursorPosition(), 1);
}

namespace {
vb::Currency letta(const QString& t) {
    return vb::IsNumeric(t) ? vb::Currency::fromVariant(QVariant(t)) : vb::Currency();
}
QString mostrata(vb::Currency c) {
    QString t = vb::Format(c, QStringLiteral("0.####"));
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}
} // namespace

// A figure box is read once, by the reader the window gives, into a figure; the writer's figure
// goes back only into a box that is empty or shows another figure, so "12,50" stays as typed.
TEST_F(LegameCampi, AFigureBoxIsReadAsAFigureAndGoesBackOnlyWhereItShowsAnother) {
    struct Cifre {
        vb::Currency quantita = vb::Currency::fromInt(1), prezzo, sconto;
    };
    QLineEdit* sconto = new QLineEdit(&campi);
    forms::LegameRiga<Cifre> l;
    using L = forms::LegameRiga<Cifre>;
    l.selezionaRitorno()
        .cifreCon(letta, mostrata)
        .cifra(quantita, &Cifre::quantita, L::Ritorno::torna)
        .cifra(prezzo, &Cifre::prezzo, L::Ritorno::torna)
        .cifra(sconto, &Cifre::sconto);
    quantita->setText(QString());
    prezzo->setText(QStringLiteral("12,50"));
    sconto->setText(QStringLiteral("x"));
    Cifre c = l.leggi();
    EXPECT_EQ(c.quantita, vb::Currency()); // the empty box, not the member's default
    EXPECT_EQ(c.prezzo, vb::Currency::parse(QStringLiteral("12.5")));
    EXPECT_EQ(c.sconto, vb::Currency());

    c.quantita = vb::Currency::fromInt(1);
    c.sconto = vb::Currency::fromInt(7); // declared not to go back
    prezzo->setCursorPosition(2);
    l.rimetti(c);
    EXPECT_EQ(quantita->text(), QStringLiteral("1"));
    EXPECT_EQ(quantita->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(prezzo->text(), QStringLiteral("12,50"));
    EXPECT_EQ(prezzo->cursorPosition(), 2);
    EXPECT_EQ(sconto->text(), QStringLiteral("x"));
    c.prezzo = vb::Currency::fromInt(9);
    l.rimetti(c);
    EXPECT_EQ(prezzo->text(), QStringLiteral("9"));

    // The texts a typing rule completed go back where they differ, selected or not as asked.
    sconto->setText(QString());
    forms::rimettiDigitati({{sconto, QStringLiteral("0")}, {quantita, QStringLiteral("1")}}, false);
    EXPECT_EQ(sconto->text(), QStringLiteral("0"));
    EXPECT_FALSE(sconto->hasSelectedText());
}
