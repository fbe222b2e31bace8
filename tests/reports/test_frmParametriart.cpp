// The article-report filter: its modes, its checks and the selection it hands to the list.
#include "archivio_report.h"

#include "platform/forms.h"
#include "articles/selezione_articoli.h"
#include "reports/frmParametriart.h"
#include "reports/frmStasottosco.h"
#include "reports/reports.h"
#include "schema/create.h"
#include "util/commands.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmo::reports {
namespace {

class FiltroArticoli : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport(&r);
        articolo({"BASSO", "ATLANTE", 2, 5});
        deposito("BASSO", "DP", 2, 0, 4);
        deposito("BASSO", "M2", 0, 0, 0);
        articolo({"ALTO", "BOTANICA", 9, 5});
        deposito("ALTO", "DP", 9, 0, 4);
        db->execute(QStringLiteral("UPDATE vlm_01s SET DTULVEN = '2026-10-01' WHERE CODICE = 'ALTO'"));
    }
    frmParametriart& apre(const char* modo) {
        util::Richiesta q;
        q.membri = {{QStringLiteral("COSA_RICHIAMO"), QString::fromLatin1(modo)}};
        r.run(QStringLiteral("frmParametriart"), q);
        return parametriart();
    }
    // F5, with the list's rows as the modal list window shows them.
    QStringList elabora(frmParametriart& f) {
        QStringList righe;
        dlg->onModal<frmStasottosco>(QStringLiteral("frmStasottosco"), [&](frmStasottosco& l) {
            for (const LineaLista& x : righeLista(*l.LIsta))
                righe << x.tag + QLatin1Char(' ') + x.celle.join(QLatin1Char('|'));
            l.Unload();
        });
        f.keyBar()->button(5)->click();
        return righe;
    }
    util::CommandRegistry r;
};

// The price-list filter and the article filter are one window in two modes with different
// boxes: each keeps its own saved size, and a size saved by one never squeezes the other.
TEST_F(FiltroArticoli, EachModeKeepsItsOwnSavedSize) {
    db::DatabasePtr sys = schema::createDatabase(QStringLiteral("C:\\VELMO\\velmo_sys.mdb"), schema::DbKind::System);
    ctx().DBsistema = sys;
    auto salvati = [&] {
        QStringList id;
        for (db::Recordset rs = sys->openRecordset(QStringLiteral("SELECT ID FROM sys_Form ORDER BY ID")); !rs.EOF_();
             rs.MoveNext())
            id << rs[QStringLiteral("ID")].str();
        return id;
    };
    frmParametriart& articoli = apre("AA");
    articoli.Unload();
    EXPECT_EQ(salvati(), QStringList{QStringLiteral("PARAMART")});
    // A small size saved for the article filter, as an older screen left it.
    sys->execute(QStringLiteral("UPDATE sys_Form SET Width = 1500, Height = 1500"));
    frmParametriart& listini = apre("LI");
    EXPECT_GE(listini.width(), listini.minimumSizeHint().width());
    EXPECT_GE(listini.height(), listini.minimumSizeHint().height());
    listini.Unload();
    EXPECT_EQ(salvati(), (QStringList{QStringLiteral("PARAMART"), QStringLiteral("PARAMLIS")}));
    frmParametriart& ancora = apre("AA");
    EXPECT_GE(ancora.width(), ancora.minimumSizeHint().width());
    ancora.Unload();
    ctx().DBsistema.reset();
}

TEST_F(FiltroArticoli, BelowMinimumStoreByStore) {
    frmParametriart& f = apre("sc");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Filtro per stampa articoli"));
    EXPECT_TRUE(f.ChKsottoscorta->isChecked());
    EXPECT_FALSE(f.ChKsottoscorta->isVisibleTo(&f));
    EXPECT_FALSE(f.LISstini->isVisibleTo(&f));
    // A store whose minimum is 0 never lists the article.
    EXPECT_EQ(elabora(f), QStringList{"BASSO C-BASSO|ATLANTE|PZ|2|4|5,00"});
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(FiltroArticoli, ArticleListNotSoldSinceADateOrWithinTwoDatesAndByStockSign) {
    frmParametriart& f = apre("AA");
    EXPECT_TRUE(f.txtdat1->isEnabled());
    EXPECT_TRUE(f.txtdat2->isEnabled());
    // One row per article, whatever its stores.
    EXPECT_EQ(elabora(f).size(), 2);
    // A single date: last sold on or before it; the second date takes the first.
    f.txtdat1->setText(QStringLiteral("01/11/2026"));
    EXPECT_EQ(elabora(f), QStringList{"ALTO C-ALTO|BOTANICA|PZ|||01/10/2026"});
    EXPECT_EQ(f.txtdat2->text(), QStringLiteral("01/11/2026"));
    f.txtdat2->setText(QString());
    f.txtdat1->setText(QStringLiteral("01/09/2026"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    EXPECT_TRUE(elabora(f).isEmpty());
    // "Non venduti dal ... al ...": last sold within the two dates.
    f.txtdat2->setText(QStringLiteral("15/10/2026"));
    EXPECT_EQ(elabora(f), QStringList{"ALTO C-ALTO|BOTANICA|PZ|||01/10/2026"});
    f.txtdat2->setText(QStringLiteral("31/02/2026"));
    dlg->expectMsgBox(QStringLiteral("data non valida"), dialogs::vbOK);
    EXPECT_TRUE(elabora(f).isEmpty());
    f.txtdat1->setText(QString());
    f.txtdat2->setText(QString());
    // The stock-sign list: at least 1 for "Solo giacenze positive".
    db->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0.5 WHERE CODICE = 'BASSO'"));
    f.GIAcenza->setEditText(QStringLiteral("Solo giacenze positive  --(GP)"));
    const QStringList positive = elabora(f);
    ASSERT_EQ(positive.size(), 1);
    EXPECT_TRUE(positive.first().startsWith(QStringLiteral("ALTO ")));
    dlg->expectAllAnswered();
}

TEST_F(FiltroArticoli, PriceListsAtMostThreeAndNothingSelected) {
    frmParametriart& f = apre("LI");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Parametri consultazione listini"));
    EXPECT_TRUE(f.LISstini->isVisibleTo(&f));
    for (QCheckBox* c : {f.LIStino1, f.LIStino2, f.LIStino3, f.prezzoacq})
        c->setChecked(true);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il numero massimo di listini stampabili è di 3."), dialogs::vbOK);
    EXPECT_TRUE(elabora(f).isEmpty());
    f.LIStino3->setChecked(false);
    EXPECT_EQ(elabora(f).first(), QStringLiteral("BASSO C-BASSO|ATLANTE|      0,00|      0,00|      0,00"));
    f.txtdes->setText(QStringLiteral("zz\"'"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    EXPECT_TRUE(elabora(f).isEmpty());
    QTest::keyClick(f.txtdes, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FiltroArticoli, TheBulkPriceChangeTakesTheSelectionAndTheFilterCloses) {
    // The change reads each row's VAT code with its prices.
    int righe = -1;
    bool iva = false;
    articles::destinatariSelezione().variazioneListini = [&](db::Recordset rs) {
        righe = rs.RecordCount();
        iva = rs.hasField(QStringLiteral("CODIVA"));
    };
    frmParametriart& f = apre("VARLIS");
    f.keyBar()->button(5)->click();
    articles::destinatariSelezione() = {};
    EXPECT_EQ(righe, 3);
    EXPECT_TRUE(iva);
    EXPECT_FALSE(f.isLoaded());
}

} // namespace
} // namespace velmo::reports
