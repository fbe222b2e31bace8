// The binding of a document's header and foot boxes to the data its save reads, without a
// window: each box declared once with its member, rule, new-document text and stored value.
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

struct Piede {
    QString spese, colli, sconto, oggetto, pagamento;
    bool fatturare = true;
};

// What the archive holds of the document shown.
struct Memorizzato {
    QString spese, totale, sconto;
};

class LegameDocumento : public DialogsTest {
protected:
    void SetUp() override {
        for (auto* e : {&spese, &colli, &totale})
            *e = new QLineEdit(&finestra);
        fatturare = new QCheckBox(&finestra);
        pagamento = new QComboBox(&finestra);
        pagamento->addItems({QStringLiteral("RIMESSA DIRETTA --(RD)"), QStringLiteral("BONIFICO 30 GG --(B3)")});
        spese->setAccessibleName(QStringLiteral("Spese trasporto"));
        finestra.show();
        legame
            .casella({.casella = spese,
                      .membro = &Piede::spese,
                      .regola = caselle::Regola::importo(),
                      .nuovo = QStringLiteral("0"),
                      .torna = true,
                      .mostra = [this] { return archivio.spese; }})
            .casella({.casella = colli, .membro = &Piede::colli})
            .casella({.casella = totale, .nuovo = QStringLiteral("0"), .mostra = [this] { return archivio.totale; }})
            .spunta(fatturare, &Piede::fatturare)
            .voce(pagamento, &Piede::pagamento)
            .valore<QString>(&Piede::oggetto, [this] { return oggetto; });
        legame.dichiaraRegole(nullptr);
    }
    QWidget finestra;
    QLineEdit *spese = nullptr, *colli = nullptr, *totale = nullptr;
    QCheckBox* fatturare = nullptr;
    QComboBox* pagamento = nullptr;
    QString oggetto = QStringLiteral("Consegna in sede");
    Memorizzato archivio{QStringLiteral("7,5"), QStringLiteral("120,00"), QStringLiteral("10")};
    forms::LegameDocumento<Piede> legame;
};

} // namespace

TEST_F(LegameDocumento, TheSaveReadsTheBoxesAndGetsBackOnlyWhatItNormalises) {
    spese->setText(QStringLiteral("abc"));
    colli->setText(QStringLiteral("3"));
    totale->setText(QStringLiteral("99,00"));
    fatturare->setChecked(false);
    pagamento->setCurrentIndex(1);
    Piede p = legame.leggi();
    EXPECT_EQ(p.spese, QStringLiteral("abc"));
    EXPECT_EQ(p.colli, QStringLiteral("3"));
    EXPECT_FALSE(p.fatturare); // the box, not the member's default
    EXPECT_EQ(p.pagamento, QStringLiteral("BONIFICO 30 GG --(B3)"));
    EXPECT_EQ(p.oggetto, QStringLiteral("Consegna in sede"));

    // The save stored a text that is no figure as 0: that goes back; the parcels do not.
    p.spese = QStringLiteral("0");
    p.colli = QStringLiteral("4");
    legame.rimetti(p);
    EXPECT_EQ(spese->text(), QStringLiteral("0"));
    EXPECT_EQ(colli->text(), QStringLiteral("3"));
    EXPECT_EQ(totale->text(), QStringLiteral("99,00"));
    EXPECT_EQ(legame.caselle(), (std::vector<QLineEdit*>{spese, colli, totale}));
}

TEST_F(LegameDocumento, TheStoredDocumentIsShownAndANewOneStartsFromTheDeclaredTexts) {
    colli->setText(QStringLiteral("3"));
    legame.mostra();
    EXPECT_EQ(spese->text(), QStringLiteral("7,5"));
    EXPECT_EQ(totale->text(), QStringLiteral("120,00"));
    EXPECT_EQ(colli->text(), QStringLiteral("3")); // shown by the window from elsewhere

    fatturare->setChecked(true);
    legame.nuovoDocumento();
    EXPECT_EQ(spese->text(), QStringLiteral("0"));
    EXPECT_EQ(totale->text(), QStringLiteral("0"));
    EXPECT_EQ(colli->text(), QString());
    EXPECT_FALSE(fatturare->isChecked());
}

// A foot box added to the document is one declaration: from it the box has its figure rule,
// the save reads it and gets back what it stored, the stored document shows in it and a new
// document shows its own text, with nothing else of the window touched.
TEST_F(LegameDocumento, ANewFootBoxWithItsRuleAndResetIsOneDeclaration) {
    auto* sconto = new QLineEdit(&finestra);
    sconto->setAccessibleName(QStringLiteral("Sconto"));
    forms::LegameDocumento<Piede> l = legame;
    l.casella({.casella = sconto,
               .membro = &Piede::sconto,
               .regola = caselle::Regola::sconto().conSegno(),
               .nuovo = QStringLiteral("0"),
               .torna = true,
               .mostra = [this] { return archivio.sconto; }});
    l.dichiaraRegole(nullptr);

    ASSERT_NE(caselle::regola(sconto), nullptr);
    sconto->setText(QStringLiteral("5"));
    caselle::battuta(sconto, QStringLiteral("5x"), 2);
    dlg->expectMsgBox(dialogs::vbOK);
    EXPECT_FALSE(caselle::applica(sconto));
    EXPECT_EQ(dlg->messages().size(), 1u);
    EXPECT_EQ(sconto->text(), QStringLiteral("5"));
    caselle::battuta(sconto, QStringLiteral("-2,5"), 4);
    EXPECT_TRUE(caselle::applica(sconto)); // a negative discount is a surcharge

    Piede p = l.leggi();
    EXPECT_EQ(p.sconto, sconto->text());
    p.sconto = QStringLiteral("0");
    l.rimetti(p);
    EXPECT_EQ(sconto->text(), QStringLiteral("0"));
    l.mostra();
    EXPECT_EQ(sconto->text(), QStringLiteral("10"));
    l.nuovoDocumento();
    EXPECT_EQ(sconto->text(), QStringLiteral("0"));
    EXPECT_EQ(spese->text(), QStringLiteral("0")); // the boxes declared before, as they were
    EXPECT_EQ(l.caselle().back(), sconto);
    EXPECT_EQ(legame.caselle().size(), 3u);
}

// In a window with a field table the rules go to the table, which follows the boxes from then on.
TEST_F(LegameDocumento, TheRulesGoToTheWindowsFieldTable) {
    Form f(QStringLiteral("frmPiede"));
    auto* spese2 = new QLineEdit(&f);
    forms::Campi campi(f);
    forms::LegameDocumento<Piede> l;
    l.casella({.casella = spese2, .membro = &Piede::spese, .regola = caselle::Regola::importo()})
        .casella({.casella = new QLineEdit(&f), .membro = &Piede::colli});
    EXPECT_FALSE(campi.dichiarato(spese2));
    l.dichiaraRegole(&campi);
    EXPECT_TRUE(campi.dichiarato(spese2));
    ASSERT_NE(caselle::regola(spese2), nullptr);
    EXPECT_EQ(caselle::regola(spese2)->genere, caselle::Genere::Importo);
    EXPECT_EQ(caselle::regola(l.caselle().back()), nullptr); // a box without a rule gets none
}
