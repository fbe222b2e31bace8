// The accounting-interface window and the sub-account list.
#include "company/frmInterfaccia.h"
#include "company/gestione.h"
#include "company/sottoconti.h"
#include "util/commands.h"
#include "util/edition.h"
#include "gestione_fixture.h"
#include "lookup/ricerca.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

using namespace velmo;
using namespace velmo::company;
using gestione_test::GestioneTest;

namespace {

// Gives the tests of the window a chart of fifteen accounts, one for each box in kCaselle, and a
// registered command to open it with. The company record starts with its account fields unset, so
// a test that needs a stored code writes it before calling apri().
class Interfaccia : public GestioneTest {
protected:
    void SetUp() override {
        // The base runs first because the statements below already go through ark.
        GestioneTest::SetUp();
        // Emptied before registering, so commands left by another test cannot answer in place of
        // these.
        util::commands().clear();
        registraGestione(util::commands());
        ark->execute(QStringLiteral("UPDATE vlm_ditt SET IVASTANDARD = '22', ivaESENTE = 'E', IVASPTRASP = '22'"));
        // Each entry packs code, description and classification with a bar between them:
        // "RIVE|Merci c/vendite|R" becomes p[0] = RIVE, p[1] = Merci c/vendite, p[2] = R. A
        // description must therefore not contain a bar.
        for (const char* c : {"CASSA|Cassa contanti|A", "RIVE|Merci c/vendite|R", "ACME|Merci c/acquisti|C",
                              "CR_DE|Crediti da riporto|A", "SPESE|Spese di trasporto|C", "IVA|Iva su vendite|P",
                              "RIBA|Ricevute bancarie|A", "ABPA|Abbuoni passivi|C", "IVAACQ|Iva su acquisti|A",
                              "RICTRA|Ricavi trasporto|R", "SPEVA|Spese varie|C", "PROVAR|Proventi vari|R",
                              "CONAI|Contributo conai|C", "RICESE|Ricavi esenti|R", "POS|Incassi pos|A"}) {
            const QStringList p = QString::fromLatin1(c).split(QLatin1Char('|'));
            ark->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION, CLASSIFICA) VALUES (?, ?, ?)"),
                         {p[0], p[1], p[2]});
        }
    }
    void TearDown() override {
        util::commands().clear();
        // The edition is a global setting and the reduced-edition test changes it; without this
        // line the tests that follow would run as Velmobase.
        util::setCurrentEdition(util::Edition::Velmomax);
        GestioneTest::TearDown();
    }
    // Opens the window by running its registered command rather than by building it, so the check
    // on the user is passed through as well. A test must put stored codes, edition and expected
    // messages in place before this call, because the window reads and reports while opening.
    frmInterfaccia& apri() {
        EXPECT_TRUE(util::commands().run(QStringLiteral("frmInterfaccia")));
        return *forms::instance<frmInterfaccia>(QStringLiteral("frmInterfaccia"));
    }
    // Runs in step with kCodici: box i receives code i. The order is also that of the messages
    // expected when the boxes are empty, from cash to pos, so a new account goes at the same
    // position in the lists.
    static constexpr const char* kCaselle[] = {"txtConcas", "txtconven", "txtconacq", "txtconrip", "txtcontra",
                                               "txtivaven", "txtconrib", "txtconabb", "txtivaacq", "TXTRICTRA",
                                               "txtspeva",  "txtprova",  "txtconai",  "txtricese", "txtpos"};
    // The first code is in small letters on purpose, while the chart holds CASSA: it shows what is
    // kept as typed and what is not.
    static constexpr const char* kCodici[] = {"cassa", "RIVE", "ACME", "CR_DE", "SPESE", "IVA",    "RIBA", "ABPA",
                                              "IVAACQ", "RICTRA", "SPEVA", "PROVAR", "CONAI", "RICESE", "POS"};
};

// Opening with no accounts set is silent; saving is what complains. Fifteen empty boxes give
// fifteen messages, and the refused save leaves the record unset.
TEST_F(Interfaccia, EmptyAccountsAreAllReportedAndNothingIsStored) {
    frmInterfaccia& f = apri();
    for (const char* c : kCaselle)
        EXPECT_TRUE(box(f, QString::fromLatin1(c))->text().isEmpty()) << c;
    EXPECT_TRUE(dlg->messages().isEmpty());
    QApplication::setActiveWindow(&f);
    // The expectations are lined up before SALVAinterfaccia because the messages are answered
    // while it runs. They follow the order of kCaselle.
    for (const char* m : {"conto cassa non definito.", "conto merci conto vendite non definito.",
                          "conto merci conto acquisti non definito.", "conto crediti da riporto non definito.",
                          "conto trasporti (acquisti) non definito.", "conto iva vendite non definito.",
                          "conto ri.ba non definito.", "conto abbuoni passivi non definito.",
                          "conto iva acquisti non definito.", "conto trasporti (ricavi) non definito.",
                          "conto spese varie non definito.", "conto proventi vari non definito.",
                          "conto conai non definito.", "conto ricavi esenti non definito.", "conto pos non definito."})
        dlg->expectMsgBox(QString::fromUtf8(m), dialogs::vbOK);
    f.SALVAinterfaccia();
    // The check does not stop at the first empty box: the focus ends on the last one reported.
    EXPECT_EQ(f.focusWidget(), box(f, QStringLiteral("txtpos")));
    EXPECT_TRUE(ditta(QStringLiteral("conve")).isNull());
}

TEST_F(Interfaccia, CodesAreCheckedStoredAsTypedAndReloadedIntoTheContext) {
    // One stored code is missing from the chart and one exists. GONE must raise the message during
    // opening, so the expectation comes before apri(), while RIVE shows its description without a
    // word.
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET conve = 'GONE', conRI = 'RIVE'"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice conto inesistente."), dialogs::vbOK);
    frmInterfaccia& f = apri();
    // Qt delivers focus events only within the active window, and the steps below depend on them.
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(box(f, QStringLiteral("txtdesven"))->text(), QStringLiteral("Merci c/vendite"));
    EXPECT_TRUE(box(f, QStringLiteral("Txtdescas"))->text().isEmpty());

    // Enter: a code of the chart shows its description and moves on; another keeps the focus.
    QLineEdit* cassa = box(f, QStringLiteral("txtConcas"));
    cassa->setFocus();
    cassa->setText(QStringLiteral("NOPE"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice conto inesistente."), dialogs::vbOK);
    QTest::keyClick(cassa, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), cassa);
    // Small letters find CASSA, so the search in the chart ignores case.
    cassa->setText(QStringLiteral("cassa"));
    QTest::keyClick(cassa, Qt::Key_Return);
    EXPECT_EQ(box(f, QStringLiteral("Txtdescas"))->text(), QStringLiteral("Cassa contanti"));
    EXPECT_NE(f.focusWidget(), cassa);

    for (size_t i = 0; i < std::size(kCaselle); ++i)
        box(f, QString::fromLatin1(kCaselle[i]))->setText(QString::fromLatin1(kCodici[i]));
    // RIVE is already the sales account in txtconven, hence a message that names the sales
    // sub-account.
    box(f, QStringLiteral("txtspeva"))->setText(QStringLiteral("RIVE")); // a duplicate is stored and reported
    dlg->expectMsgBox(QStringLiteral("Duplicazione del sottoconto vendite"), dialogs::vbOK);
    f.SALVAinterfaccia();
    // The record keeps the text as typed, cassa, whereas the context reloaded after saving holds
    // CASSA.
    EXPECT_EQ(ditta(QStringLiteral("conve")).toString(), QStringLiteral("cassa"));
    EXPECT_EQ(ditta(QStringLiteral("CONPOS")).toString(), QStringLiteral("POS"));
    EXPECT_EQ(ctx().CONTOcassa, QStringLiteral("CASSA"));
    EXPECT_EQ(ctx().CONTOpos, QStringLiteral("POS"));
    // The duplicate is a warning and not a refusal: RIVE reaches the context as the account for
    // sundry expenses too.
    EXPECT_EQ(ctx().CONTOspesevarie, QStringLiteral("RIVE"));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Interfaccia, PickListFillsTheFieldLeftLast) {
    // Stands in for the pick list. The text IVA picks IVAACQ and other text picks nothing, so the
    // first F1 succeeds and the second, made when the box already holds IVAACQ, behaves like a
    // cancelled list.
    lookup::impostaMotoreRicerca([](lookup::ArgomentiRicerca& a) -> QVariant {
        return *a.valore == QLatin1String("IVA") ? QStringLiteral("IVAACQ") : QString();
    });
    frmInterfaccia& f = apri();
    QApplication::setActiveWindow(&f);
    QLineEdit* iva = box(f, QStringLiteral("txtivaacq"));
    iva->setFocus();
    iva->setText(QStringLiteral("IVA"));
    // F1 must act on the account box that had the focus before, not on the description box that
    // has it now.
    box(f, QStringLiteral("txtdesabb"))->setFocus(Qt::MouseFocusReason); // not an account box
    f.ESEGUEtastoF1();
    EXPECT_EQ(iva->text(), QStringLiteral("IVAACQ"));
    EXPECT_EQ(box(f, QStringLiteral("txtdesivaacq"))->text(), QStringLiteral("Iva su acquisti"));
    // Esc on the list (or nothing found): the account stays, and so does what is stored.
    dlg->expectMsgBox(QStringLiteral("Attenzione : Nessuna selezione secondo i valori richiesti."), dialogs::vbOK);
    // The box holds IVAACQ by now, so the engine returns an empty string and the message is
    // expected. Code, description and focus must come through unchanged.
    iva->setFocus();
    f.ESEGUEtastoF1();
    EXPECT_EQ(iva->text(), QStringLiteral("IVAACQ"));
    EXPECT_EQ(box(f, QStringLiteral("txtdesivaacq"))->text(), QStringLiteral("Iva su acquisti"));
    EXPECT_TRUE(iva->hasFocus());
    // The engine is set globally; left in place, this one would answer searches made by later
    // tests.
    lookup::impostaMotoreRicerca(nullptr);
}

// "F2 Auto" has no action: the bar shows it disabled, so no key looks alive and does nothing.
TEST_F(Interfaccia, TheKeyWithoutActionIsShownDisabled) {
    frmInterfaccia& f = apri();
    // In a Qt button text the ampersand marks the shortcut letter and is not drawn, so the literal
    // needs it although the user reads "F2 Auto".
    EXPECT_EQ(f.keyButton(2)->text(), QStringLiteral("F&2 Auto"));
    EXPECT_FALSE(f.keyButton(2)->isEnabled());
    EXPECT_TRUE(f.keyButton(1)->isEnabled());
    EXPECT_TRUE(f.keyButton(4)->isEnabled());
}

TEST_F(Interfaccia, ReducedEditionProposesFixedCodesAndWantsDistinctRevenueAccounts) {
    // Set before opening, since the proposed codes are filled in while the window opens.
    util::setCurrentEdition(util::Edition::Velmobase);
    frmInterfaccia& f = apri();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(box(f, QStringLiteral("txtConcas"))->text(), QStringLiteral("CASSA"));
    EXPECT_EQ(box(f, QStringLiteral("txtricese"))->text(), QStringLiteral("ricese"));
    EXPECT_FALSE(box(f, QStringLiteral("txtpos"))->isVisible());
    // Makes the transport revenue account clash with the one for sundry income, which the window
    // has proposed itself. The full edition merely warns about a duplicate; here the save is
    // refused and RICTRA stays unset.
    box(f, QStringLiteral("TXTRICTRA"))->setText(QStringLiteral("provar"));
    dlg->expectMsgBox(QStringLiteral("Il conto proventi vari deve essere diverso dal conto ricavi da trasporto."),
                      dialogs::vbOK);
    f.SALVAinterfaccia();
    EXPECT_TRUE(ditta(QStringLiteral("RICTRA")).isNull());
    box(f, QStringLiteral("TXTRICTRA"))->setText(QStringLiteral("RICTRA"));
    // In the full edition an empty box is reported and blocks the save. Here no message is
    // expected and the other codes are stored.
    box(f, QStringLiteral("txtconai"))->clear(); // nothing is required here
    f.SALVAinterfaccia();
    EXPECT_EQ(ditta(QStringLiteral("RICTRA")).toString(), QStringLiteral("RICTRA"));
    // An empty QString equals a null one, so this holds whether the field is stored empty or left
    // NULL.
    EXPECT_EQ(ditta(QStringLiteral("CONCONAI")).toString(), QString());
    // The pos box is hidden in this edition, and saving leaves its field alone.
    EXPECT_TRUE(ditta(QStringLiteral("CONPOS")).isNull());
}

TEST_F(Interfaccia, OnlyASupervisorOpensIt) {
    ctx().UTENTEcorrente = QStringLiteral("BANCO");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOK);
    // The result of the command is not looked at; what counts is that no window exists afterwards.
    util::commands().run(QStringLiteral("frmInterfaccia"));
    EXPECT_EQ(forms::existing(QStringLiteral("frmInterfaccia")), nullptr);
}

// Works without the window fixture, so it sets up the shared context itself and clears it at both
// ends.
TEST(Sottoconti, ListInDescriptionOrderOptionallyByClassification) {
    velmo::testing::DbFixture fixture;
    resetContext();
    ctx().DBazienda = fixture.create(schema::DbKind::Archive);
    // Given out of order, with one account that has no code: that one must not appear in the list,
    // since its entry could not be traced back to an account.
    for (const char* c : {"B|Banca|A", "A|Cassa|A", "|Senza codice|A", "R|Ricavi|R"}) {
        const QStringList p = QString::fromLatin1(c).split(QLatin1Char('|'));
        ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION, CLASSIFICA) VALUES (?, ?, ?)"),
                                 {p[0], p[1], p[2]});
    }
    // Description and classification stay NULL. The entry is still listed, ahead of the others, as
    // five spaces and --(N): the two before the classification and the three after it.
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_con (CODICE) VALUES ('N')"));
    QComboBox combo;
    CARICAsottoconti(combo, QString());
    QStringList voci;
    for (int i = 0; i < combo.count(); ++i)
        voci << combo.itemText(i);
    EXPECT_EQ(voci, (QStringList{QStringLiteral("     --(N)"), QStringLiteral("Banca  A   --(B)"),
                                 QStringLiteral("Cassa  A   --(A)"), QStringLiteral("Ricavi  R   --(R)")}));
    // The classification R matches one account, Ricavi, and the combo is not cleared first: 4 + 1
    // = 5 entries.
    CARICAsottoconti(combo, QStringLiteral("R"));
    EXPECT_EQ(combo.count(), 5); // added after the entries already there
    QString nome = QStringLiteral("frmAltro");
    // The overload that takes a string fills no combo; it changes the name in place to capitals.
    CARICAsottoconti(nome, QString());
    EXPECT_EQ(nome, QStringLiteral("FRMALTRO"));
    // Drops the context's hold on the archive before the fixture that created it is destroyed.
    resetContext();
}

} // namespace
