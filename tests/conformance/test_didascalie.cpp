// Captions and boxes as a person reads them, on a desktop with a window manager (con_gestore.sh):
// the keys after a refused opening, on the counter's payment page and in a load's rows after a
// row; the counter's partial after its only row is reversed; what a document's summary and foot
// show of the archive.
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "posting/incasso_vendita.h"
#include "purchases/frmAcquisti.h"
#include "sales/frmVendite.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

// The run stands on a desktop: the cases show under a window manager alone.
bool conGestore() { return !qEnvironmentVariableIsEmpty("VELMO_GESTORE_FINESTRE"); }

QString tasti(Form* f) {
    QStringList t;
    for (int k = 1; k <= 11; ++k)
        if (auto* b = f->findChild<QPushButton*>(QStringLiteral("CMDF%1").arg(k)))
            t << QStringLiteral("%1%2").arg(b->text(), b->isEnabled() ? QString() : QStringLiteral(" (grigio)"));
    return t.join(QStringLiteral(" | "));
}

void clic(Guardiano& g, QWidget* dove, QPoint punto) {
    QTest::mouseClick(dove, Qt::LeftButton, Qt::NoModifier, punto);
    calma(g);
}

// A new counter sale of one exercise book written as its row: the window with the keyboard back
// in the article code, or null.
counter::frmVenbanco* venditaConUnaRiga(Guardiano& g) {
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    if (!f)
        return nullptr;
    batte(s("QUAD01"), 60);
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    premi(Qt::Key_F9);
    calma(g);
    g.siPerDefault = false;
    const bool scritta = attendi([&] { return f->COrpo->rowCount() == 1 && f->txtcodart->hasFocus(); });
    EXPECT_TRUE(scritta) << fuoco().toStdString() << " " << visti().toStdString();
    return scritta ? f : nullptr;
}

} // namespace

// An invoice held by another workstation, typed in the search and not taken over: the window is
// empty again with the search's keys, F1 reading "F&1 Ricerca" as the close leaves it.
TEST(Didascalie, DopoIlNoAlRecordImpegnatoF1LeggeRicerca) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    archivio().execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, DATA, MENUPROV, STATUS, STATUS_UTENTE) "
                         "VALUES (9901, 'VF', 'C0001', '2024-03-15', 'VF', 1, 'LUCA')"));
    app::APREfatturazione();
    calma(g);
    auto* f = dynamic_cast<sales::frmVendite*>(forms::activeForm());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
    bool chiesto = false;
    g.accoda([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->text().contains(s("record impegnato dal terminale LUCA")))
            return false;
        chiesto = true;
        return Guardiano::premi(QMessageBox::No)(w);
    });
    batte(s("9901"));
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_TRUE(chiesto) << visti().toStdString();
    ASSERT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->CMD(1)->text(), s("F&1 Ricerca")) << tasti(f).toStdString();
    EXPECT_TRUE(f->CMD(1)->isEnabled());
    archivio().execute(s("DELETE FROM vlm_01t WHERE OPERAZIONE = 9901"));
    chiudeTutto(g);
}

// The sale's only row reversed with F3 and the real question answered Yes: "Vendita" and
// "Parziale" read 0,00, as the reversal writes them.
TEST(Didascalie, LaRigaUnicaStornataLasciaIlParzialeAZeroVirgolaZeroZero) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    ConModifiche modifiche;
    Guardiano g;
    counter::frmVenbanco* f = venditaConUnaRiga(g);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Txttotpar->text(), s("0"));
    clic(g, f->COrpo->viewport(), f->COrpo->visualItemRect(f->COrpo->item(0, 0)).center());
    ASSERT_TRUE(attendi([&] { return f->CMD(3)->isEnabled(); })) << tasti(f).toStdString();
    bool chiesto = false;
    g.accoda([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->text().contains(s("STORNARE LA VENDITA")))
            return false;
        chiesto = true;
        return Guardiano::premi(QMessageBox::Yes)(w);
    });
    premi(Qt::Key_F3);
    calma(g);
    EXPECT_TRUE(chiesto) << visti().toStdString();
    EXPECT_TRUE(attendi([&] { return f->COrpo->rowCount() == 0 || f->TXTTOTOPE->text() == s("0,00"); }));
    EXPECT_EQ(f->TXTTOTOPE->text() + s(" / ") + f->Txttotpar->text(), s("0,00 / 0,00"));
    g.siPerDefault = true;
    chiudeTutto(g);
}

// The payment page of the collection: F1, F3 to F5 and F9 to F11 show their keys alone, F3, F4,
// F10 and F11 grey; F5 clicked collects the sale as F5 typed in the amount does.
TEST(Didascalie, LaPaginaDelPagamentoMostraOgniTastoEF5Incassa) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaConUnaRiga(g);
    ASSERT_NE(f, nullptr);
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_EQ(tasti(f), s("F&1 | F&2 Ricalcola | F&3 (grigio) | F&4 (grigio) | F&5 | F&6 Anteprima ricevuta | "
                          "F&7 Stampa ricevuta | F&8 Scheda contabile | F&9 | F1&0 (grigio) | &F11 (grigio)"));
    g.siPerDefault = true;
    clic(g, f->CMD(5), f->CMD(5)->rect().center());
    g.siPerDefault = false;
    EXPECT_TRUE(attendi([&] { return posting::daIncassare(archivio(), f->venditaAperta()).isZero(); }))
        << visti().toStdString();
    g.siPerDefault = true;
    chiudeTutto(g);
}

// A load's first row written with F9: back in the article code, F10 reads "F1&0 Ricerca su
// traccia" as it did before the row.
TEST(Didascalie, DopoLaPrimaRigaDelCaricoF10LeggeRicercaSuTraccia) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("P-DIDA"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    EXPECT_EQ(f->CMD(10)->text(), s("F1&0 Ricerca su traccia")) << tasti(f).toStdString();
    // The code, Enter, the quantity, Enter to the price, F9 there.
    batte(s("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva && f->txtqua->hasFocus(); })) << fuoco().toStdString();
    batte(s("2"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->txtpre->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(f->CMD(10)->text(), s("F1&0")) << tasti(f).toStdString();
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; })) << fuoco().toStdString() << " " << visti().toStdString();
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(f->CMD(10)->text(), s("F1&0 Ricerca su traccia")) << tasti(f).toStdString();
    EXPECT_TRUE(f->CMD(10)->isEnabled());
    g.siPerDefault = true;
    chiudeTutto(g);
}
