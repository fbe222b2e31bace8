/*
 * Opening the customer window must put the focus in the code box, and moving on to the name box
 * must shift it there and leave the two boxes with different background colours.
 */
#include "fixture.h"
#include <QLineEdit>
#include <gtest/gtest.h>
using namespace velmo;
using namespace velmo::registries;
namespace {
class Prova : public test::RegistriTest {};
TEST_F(Prova, Focus) {
    frmClienti& f = apri(clienti());
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
    EXPECT_EQ(f.CAMPOcorrente, QStringLiteral("TXTCODICE"));
    entra(f, f.Txtdescriz);
    EXPECT_EQ(QApplication::focusWidget(), f.Txtdescriz);
    EXPECT_TRUE(f.TASTIattivi);
    EXPECT_EQ(f.txtCodice->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(f.Txtdescriz->palette().color(QPalette::Base), QColor(0xFA, 0xC0, 0xE1));
}
}
