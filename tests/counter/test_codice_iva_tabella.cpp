// A VAT code made in the VAT-codes editor is one the counter sale can sell with: the row posts
// at the code's rate.
#include "test_banco_fixture.h"

#include "posting/riga_vendita.h"
#include "registries/frmTabella.h"
#include "util/commands.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

// Creates a VAT code by driving the generic table form opened through the command "frmCodiva",
// then posts a counter-sale row for an article carrying that code. The link between the two halves
// is the archive: the form saves the code, and SCRIVEriga works from it when the row is written.
// The VAT summary in vlm_01i is then read back for the code, the taxable amount and the VAT.
class CodiceIvaTabella : public VenditaTest {
protected:
    // The forms go first, while what the base fixture tears down still exists.
    void TearDown() override {
        forms::destroyInstances();
        VenditaTest::TearDown();
    }
};

TEST_F(CodiceIvaTabella, ACodeMadeInItsEditorPostsTheRowAtItsRate) {
    util::CommandRegistry r;
    registries::registraTabelle(r);
    util::Richiesta q;
    q.membri = {{QStringLiteral("COSA_RICHIAMO"), QStringLiteral("CI")}, {QStringLiteral("DA_DOVE"), QStringLiteral("ANAG")}};
    ASSERT_TRUE(r.run(QStringLiteral("frmCodiva"), q));
    auto* f = forms::instance<registries::frmTabella>(QStringLiteral("frmCodiva"));
    ASSERT_TRUE(f);
    f->txtCodice->setText(QStringLiteral("5"));
    // The answer is queued before the click, because the question comes up inside it.
    dlg->expectMsgBox(QStringLiteral("inserimento di un nuovo codice (5)"), dialogs::vbYes);
    f->CMD(5)->click();
    ASSERT_TRUE(f->STATOmodifica);
    f->Txtdescriz->setText(QStringLiteral("Iva 5%"));
    // The rate box is looked up by name; the cast gives null when the field is absent or not a
    // line edit.
    auto* aliquota = qobject_cast<QLineEdit*>(f->campo(QStringLiteral("txtaliquota")));
    ASSERT_TRUE(aliquota);
    aliquota->setText(QStringLiteral("5"));
    f->CMD(4)->click();
    ASSERT_FALSE(f->STATOmodifica);
    f->Unload();

    articolo(QStringLiteral("ALIM"), QStringLiteral("Alimentare"), {}, "21", QStringLiteral("5"), "4");
    RigaBanco riga1 = riga(QStringLiteral("ALIM"), QStringLiteral("1"), QStringLiteral("21"));
    const EsitoRiga e = SCRIVEriga(*arc, v, riga1, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali);
    ASSERT_TRUE(e.scritta);
    // 21,00 VAT included at 5 %: 20,00 taxable and 1,00 VAT.
    EXPECT_EQ(valore(QStringLiteral("SELECT CIVA1 FROM vlm_01i WHERE OPERMAGA = ?"), {v.operazione}).toString(),
              QStringLiteral("5"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIMP1"), QStringLiteral("OPERMAGA = ?"), {v.operazione}),
              euro("20"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIVA1"), QStringLiteral("OPERMAGA = ?"), {v.operazione}),
              euro("1"));
}

} // namespace
} // namespace velmo::counter::test
