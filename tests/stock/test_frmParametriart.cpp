// The article report and price-list filter: the layout of each mode, the checks of its lists,
// and the rows it hands to the report or to the bulk price change.
#include "articles/fixture.h"

#include "articles/selezione_articoli.h"
#include "stock/frmParametriart.h"
#include "stock/stock.h"
#include "util/commands.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace velmo;
using stock::frmParametriart;

namespace {

// Opens the filter window through its command and puts recording receivers in place of the report
// and the bulk price change, so the tests check which rows are handed over without printing or
// changing prices.
class FiltroArticoli : public articles::test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        // A1 and A2 belong to producer ZAN and B1 to none, which gives the choice "without
        // producer" exactly one article to find.
        for (const char* c : {"A1", "A2", "B1"}) {
            Art a;
            a.codice = QString::fromLatin1(c);
            a.descriz = QStringLiteral("Articolo ") + a.codice;
            a.codicepro = a.codice == QLatin1String("B1") ? QString() : QStringLiteral("ZAN");
            a.giacenza = 2;
            articolo(a);
            arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, 'DP')"), {a.codice});
        }
        // A second store row for A1 brings the total to four rows for three articles, so a count
        // shows whether rows or articles were handed over.
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES ('A1', 'D2')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'Zanetti editore')"));
        stock::registerStock(app::commands());
        auto& d = articles::destinatariSelezione();
        d.stampaArticoli = [this](const QString& modo, db::Recordset rs) {
            modi << modo;
            conta << rs.RecordCount();
            // Read during the hand-over itself, which tells whether the window was still open at
            // that moment and not just afterwards.
            aperta = stock::parametriart().isVisible();
        };
        // Records the count but no mode, so `modi` lists the report calls alone.
        d.variazioneListini = [this](db::Recordset rs) { conta << rs.RecordCount(); };
    }
    void TearDown() override {
        // The receivers outlive the test and hold its `this`, so they are emptied before the
        // fixture goes away.
        articles::destinatariSelezione() = {};
        forms::destroyInstances();
        ArticoliTest::TearDown();
    }
    // Opens the window the way a menu would: the mode travels as a named member of the request.
    // Only "SC" also ticks ChKsottoscorta.
    frmParametriart& apre(const char* modo) {
        app::Richiesta q;
        q.membri = {{QStringLiteral("COSA_RICHIAMO"), QString::fromLatin1(modo)}};
        // Compares the characters; a plain == on two char pointers would compare addresses.
        if (QByteArrayView(modo) == "SC")
            q.membri.emplace_back(QStringLiteral("ChKsottoscorta"), true);
        // An EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(app::commands().run(QStringLiteral("frmParametriart"), q));
        frmParametriart& f = stock::parametriart();
        QApplication::setActiveWindow(&f);
        return f;
    }
    QStringList modi;
    QList<int> conta;
    bool aperta = false;
};

TEST_F(FiltroArticoli, EachModeShowsItsOwnChoices) {
    struct Caso {
        const char* modo;
        const char* titolo;
        bool scelte, listini, date, sottoscorta;
    };
    ctx().PREZZIivacompresa = QStringLiteral("S");
    // Three of the four modes share one title, so the controls shown, enabled or ticked are what
    // tells them apart.
    for (const Caso& k : {Caso{"AA", "Filtro per stampa articoli", false, false, true, false},
                          Caso{"SC", "Filtro per stampa articoli", true, false, false, true},
                          Caso{"LI", "Parametri consultazione listini", false, true, false, false},
                          Caso{"VARLIS", "Filtro per stampa articoli", false, false, false, false}}) {
        SCOPED_TRACE(k.modo);
        frmParametriart& f = apre(k.modo);
        EXPECT_EQ(f.windowTitle(), QString::fromLatin1(k.titolo));
        EXPECT_EQ(f.CHKinvis->isVisible(), k.scelte);
        // Hidden even in "SC", where it is ticked: the condition applies there without the user
        // seeing a box for it.
        EXPECT_FALSE(f.ChKsottoscorta->isVisible());
        EXPECT_EQ(f.ChKsottoscorta->isChecked(), k.sottoscorta);
        EXPECT_EQ(f.LISstini->isVisible(), k.listini);
        EXPECT_FALSE(f.lisic->isEnabled());
        EXPECT_EQ(f.txtdat1->isEnabled(), k.date);
        EXPECT_EQ(f.Produttore->itemText(0), QStringLiteral("Tutti"));
        EXPECT_EQ(f.Produttore->itemText(1), QStringLiteral("Tutti gli articoli senza produttore  --(-999999)"));
        EXPECT_EQ(f.GIAcenza->itemText(1), QStringLiteral("Solo giacenze positive  --(GP)"));
        EXPECT_EQ(f.ORDINAMENTO->currentText(), QStringLiteral("P E R    D E S C R I Z I O N E"));
        // Closes the window so that the next mode starts from a fresh opening.
        f.ESEGUEtastoESC();
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(FiltroArticoli, F5HandsTheRowsToTheReportAndStaysOpen) {
    frmParametriart& f = apre("AA");
    f.Produttore->setEditText(QStringLiteral("Tutti"));
    f.keyBar()->button(5)->click();
    EXPECT_EQ(modi, QStringList{QStringLiteral("AA")});
    EXPECT_EQ(conta, QList<int>{4}); // one row per store row
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Produttore->currentText().isEmpty()); // "Tutti" is no criterion

    // The articles without producer: the entry stays as it is on Enter.
    f.Produttore->setEditText(f.Produttore->itemText(1));
    f.Produttore->setFocus();
    QTest::keyClick(f.Produttore, Qt::Key_Return);
    EXPECT_EQ(f.Produttore->currentText(), QStringLiteral("Tutti gli articoli senza produttore  --(-999999)"));
    f.keyBar()->button(5)->click();
    // B1 alone has no producer, and it has a single store row.
    EXPECT_EQ(conta.last(), 1);

    // A code typed becomes its entry; an unknown one empties the list.
    f.Produttore->setEditText(QStringLiteral("zan"));
    // Called directly, without a key press. The code matches in lower case and is replaced by the
    // full entry, description first and code in brackets.
    f.controllaVoce(f.Produttore);
    EXPECT_EQ(f.Produttore->currentText(), QStringLiteral("Zanetti editore --(ZAN)"));
    f.Produttore->setEditText(QStringLiteral("XX"));
    f.controllaVoce(f.Produttore);
    EXPECT_TRUE(f.Produttore->currentText().isEmpty());

    // The description alone sets its end too; nothing found is told and the window stays.
    f.Txtdes->setText(QStringLiteral("Nessuno"));
    // The producer was emptied just above, so the description is the only criterion left.
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.keyBar()->button(5)->click();
    EXPECT_EQ(f.txtdes2->text(), QStringLiteral("Nessuno"));
    // Still the two hand-overs from before: an empty selection never reaches the report.
    EXPECT_EQ(conta.size(), 2);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(FiltroArticoli, PriceListsAskAtMostThreeColumnsAndTheBulkChangeTakesTheRows) {
    frmParametriart& f = apre("LI");
    // The purchase price counts as a column like the three lists, so four ticks exceed the limit
    // of 3 and nothing is handed over. Unticking it leaves exactly 3, which passes.
    for (QCheckBox* c : {f.LIStino1, f.LIStino2, f.LIStino3, f.prezzoacq})
        c->setChecked(true);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il numero massimo di listini stampabili è di 3."), dialogs::vbOK);
    f.keyBar()->button(5)->click();
    EXPECT_TRUE(modi.isEmpty());
    f.prezzoacq->setChecked(false);
    f.keyBar()->button(5)->click();
    EXPECT_EQ(modi, QStringList{QStringLiteral("LI")});
    f.ESEGUEtastoESC();

    frmParametriart& v = apre("VARLIS");
    v.Txtdes->setText(QStringLiteral("Articolo A"));
    v.keyBar()->button(5)->click();
    // "Articolo A" works as a beginning: A1 gives two store rows and A2 one, while "Articolo B1"
    // stays out.
    EXPECT_EQ(conta.last(), 3);
    // Unlike the report, which leaves the filter open for another selection, the bulk change
    // closes it.
    EXPECT_FALSE(v.isVisible());
}

} // namespace
