// The binding of a document window's entry fields to the row they write, without a window: the
// row read from the boxes, the completed figures put back, the boxes' rules asked before writing.
#include "platform/legame_campi.h"

#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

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
