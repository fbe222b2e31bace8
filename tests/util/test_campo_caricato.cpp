// A read-only box longer than its room shows the start of its text, whatever put the caret at
// its end: the program filling it, the person entering it with Tab and leaving it.
#include "util/campo_caricato.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace velmo::util {
namespace {

// The character drawn first at the box's left edge, as last painted (0: the start of the text).
int primoMostrato(QLineEdit* e) {
    e->grab();
    return e->cursorPositionAt(QPoint(5, e->height() / 2));
}

TEST(MostraDallInizio, UnNomeLungoSiLeggeDallaPrimaLettera) {
    QWidget finestra;
    auto* lay = new QVBoxLayout(&finestra);
    auto* pannello = new QGroupBox(&finestra);
    auto* interno = new QVBoxLayout(pannello);
    auto* autore = new QLineEdit(pannello);
    auto* codice = new QLineEdit(pannello); // typed by the person: left as Qt has it
    autore->setReadOnly(true);
    autore->setFixedWidth(120);
    codice->setFixedWidth(120);
    interno->addWidget(autore);
    interno->addWidget(codice);
    auto* altro = new QLineEdit(&finestra);
    lay->addWidget(pannello);
    lay->addWidget(altro);
    mostraDallInizio(pannello);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    altro->setFocus();
    ASSERT_TRUE(altro->hasFocus());
    const QString lungo = QStringLiteral("Gruppo di lavoro degli insegnanti della Redazione");
    ASSERT_GT(autore->fontMetrics().horizontalAdvance(lungo), autore->width());

    // Filled by the program, once and again with the same text.
    for (int volta = 0; volta < 2; ++volta) {
        autore->setText(lungo);
        EXPECT_EQ(primoMostrato(autore), 0) << volta;
    }
    // Entered with Tab it shows its selected end; left, its start again.
    autore->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(autore->hasFocus());
    EXPECT_EQ(autore->selectedText(), lungo);
    EXPECT_GT(primoMostrato(autore), 0);
    altro->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(altro->hasFocus());
    EXPECT_EQ(primoMostrato(autore), 0);
    EXPECT_FALSE(autore->hasSelectedText());

    // A box the person types into is not one of them.
    codice->setText(lungo);
    EXPECT_GT(primoMostrato(codice), 0);
}

} // namespace
} // namespace velmo::util
