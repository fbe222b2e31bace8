// The document windows a person reaches through their entry dialog: the goods receipt and the
// return to a supplier, for the generic supplier and for a real one, under a real X server with
// real message boxes; and on the open load the keys that were found dead (F8 of the
// acquisitions, a click on a box the header edit keeps closed).
#include "galleria.h"
#include "guardiano.h"
#include "passi.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "posting/verifica_archivio.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "purchases/frmResoMaster.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

// The sample company posts its purchases: the purchase accounts of the interface, in its
// archive and in memory, and the sub-accounts the entries name.
void interfacciaAcquisti() {
    galleria::interfacciaAcquisti();
    archivio().execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22' WHERE CODICE = 'QUAD01'"));
    archivio().execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) SELECT 'GEN', 'Fornitore generico' WHERE NOT "
                                      "EXISTS (SELECT 1 FROM vlm_fo WHERE CODICE = 'GEN')"));
}

// The entries of the supplier box that name `codice`.
int vociDi(QComboBox* c, const QString& codice) {
    int n = 0;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed().endsWith(QStringLiteral("--(") + codice + QLatin1Char(')')) ||
            c->itemText(i).trimmed().endsWith(QStringLiteral("--(") + codice + QStringLiteral(" )")))
            ++n;
    return n;
}

// Leaves a window that may ask whether to leave unsaved: every question answered Yes.
void chiude(Guardiano& g, Form* f) {
    g.siPerDefault = true;
    if (f && f->isLoaded())
        f->Unload();
    attendi([&] { return g.libero(); });
    g.siPerDefault = false;
    calma(g);
}

TEST(CaricoDaSelettore, FornitoreGenericoRifiutatoEFornitoreVeroCarica) {
    Guardiano g;
    interfacciaAcquisti();
    // The sample's stock stands without the rows that would have moved it.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    conformita::messaggiMostrati();
    auto* d = dynamic_cast<purchases::frmAcqMaster*>(dialogoIngresso("cama", QStringLiteral("frmAcqMaster")));
    ASSERT_NE(d, nullptr) << "carico Magazzino non apre la scelta del fornitore";
    EXPECT_EQ(fuoriSchermo(d), QString());
    EXPECT_EQ(vociDi(d->FORNitori, QStringLiteral("GEN")), 1) << "il fornitore generico è elencato più volte";

    // The generic supplier: F11 says why nothing opens, and the dialog stays for another choice.
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("GEN"), false, QStringLiteral("15032024"), QStringLiteral("F-79"))) << fuoco().toStdString();
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    const QString generico = visti();
    EXPECT_TRUE(generico.contains(QStringLiteral("il fornitore generico non riceve carichi"))) << generico.toStdString();
    EXPECT_EQ(finestraAcquisti(), nullptr) << "per il fornitore generico si apre una finestra vuota";
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(fuoco(), QStringLiteral("FORNitori"));

    // A real supplier: the load opens on its rows, a row is typed and written, the load saved.
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F0001"), false, QStringLiteral("15032024"), QStringLiteral("F-79"))) << fuoco().toStdString();
    premi(Qt::Key_F11);
    purchases::frmAcquisti* f = nullptr;
    ASSERT_TRUE(attendi([&] { return g.libero() && (f = finestraAcquisti()) && f->txtcodart->hasFocus(); }))
        << visti().toStdString() << " fuoco " << fuoco().toStdString();
    calma(g);
    EXPECT_EQ(fuoriSchermo(f), QString());
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("F0001"));
    scrive(QStringLiteral("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva; })) << visti().toStdString();
    inCampo(f->txtqua);
    scrive(QStringLiteral("5"));
    inCampo(f->txtpre);
    scrive(QStringLiteral("0,80"));
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; })) << "F9 non scrive la riga " << visti().toStdString();
    const QString numero = f->TXTTESTricerca->text();
    EXPECT_EQ(vb::Currency::fromVariant(archivio().scalar(
                  QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'AM' AND CODICE = 'QUAD01'"), {numero})),
              vb::Currency::fromInt(5));
    calma(g);
    ASSERT_TRUE(alPiede(g, f)) << fuoco().toStdString();
    premi(Qt::Key_F4);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    EXPECT_EQ(archivio().scalar(QStringLiteral("SELECT FAT || ' ' || CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'AM'"),
                                {numero})
                  .toString(),
              QStringLiteral("F-79 F0001"));
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    chiude(g, f);
}

TEST(ResoDaSelettore, FornitoreGenericoRifiutatoEFornitoreVeroApre) {
    Guardiano g;
    interfacciaAcquisti();
    // The sample's stock stands without the rows that would have moved it.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    conformita::messaggiMostrati();
    auto* d = dynamic_cast<purchases::frmResoMaster*>(dialogoIngresso("refo", QStringLiteral("frmResoMaster")));
    ASSERT_NE(d, nullptr) << "Reso fornitore non apre la scelta del fornitore";
    EXPECT_EQ(fuoriSchermo(d), QString());
    EXPECT_EQ(vociDi(d->FORNitori, QStringLiteral("GEN")), 1);

    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("GEN"), true, QStringLiteral("15032024"), QStringLiteral("R1"))) << fuoco().toStdString();
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    EXPECT_TRUE(visti().contains(QStringLiteral("il fornitore generico non riceve carichi né resi")));
    EXPECT_EQ(finestraAcquisti(), nullptr);
    ASSERT_TRUE(d->isVisible());

    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F0002"), true, QStringLiteral("15032024"), QStringLiteral("R1"))) << fuoco().toStdString();
    premi(Qt::Key_F11);
    purchases::frmAcquisti* f = nullptr;
    ASSERT_TRUE(attendi([&] { return g.libero() && (f = finestraAcquisti()) && f->txtcodart->hasFocus(); }))
        << visti().toStdString() << " fuoco " << fuoco().toStdString();
    calma(g);
    EXPECT_EQ(fuoriSchermo(f), QString());
    EXPECT_EQ(f->PRO_GRAMMAMMA, QStringLiteral("FO_NOTE"));
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("F0002"));
    // Its keys alive on the rows: an article in the entry, Esc takes it out again.
    scrive(QStringLiteral("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva; })) << visti().toStdString();
    calma(g);
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; }));
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    chiude(g, f);
}

// A load of a real supplier on its rows: F11, the acquisitions, where F8 is grey on the bar and
// does nothing, the frame's "F8 Acquisisce ordini" looks for the supplier's orders; then F1 Modifica on the header and a click on the document box
// the edit keeps closed: what is typed next goes into no box, the supplier code stays.
TEST(CaricoAperto, F8AcquisisceOrdiniEIlClicSullaDataChiusa) {
    Guardiano g;
    interfacciaAcquisti();
    // The sample's stock stands without the rows that would have moved it.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    auto* d = dynamic_cast<purchases::frmAcqMaster*>(dialogoIngresso("cama", QStringLiteral("frmAcqMaster")));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F0001"), false, QStringLiteral("16032024"), QStringLiteral("F-80"))) << fuoco().toStdString();
    premi(Qt::Key_F11);
    purchases::frmAcquisti* f = nullptr;
    ASSERT_TRUE(attendi([&] { return g.libero() && (f = finestraAcquisti()) && f->txtcodart->hasFocus(); }))
        << visti().toStdString();
    calma(g);
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->FRMacqusizioni->isVisible(); })) << fuoco().toStdString();
    calma(g);
    conformita::messaggiMostrati();
    premi(Qt::Key_F8);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    EXPECT_EQ(visti(), QString()) << "F8 spento fa qualcosa";
    QTest::mouseClick(f->ACQord, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    EXPECT_EQ(visti(), QStringLiteral("Nessun ordine in corso.")) << "F8 Acquisisce ordini non fa nulla";
    // With an open order line F8 opens the goods receipt against it.
    archivio().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANT, MAGA) VALUES ('QUAD01', 'F0001', 4, 'DP')"));
    struct Via {
        ~Via() { ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'")); }
    } via;
    const int prima = g.chiuse.size();
    f->CMD(0)->setFocus();
    QTest::mouseClick(f->ACQord, Qt::LeftButton);
    g.attendeChiusura(prima);
    EXPECT_GT(g.chiuse.size(), prima) << "F8 non apre il carico degli ordini";
    if (f->FRMacqusizioni->isVisible())
        premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->FRMacqusizioni->isVisible(); }));

    // The header edit.
    QTest::mouseClick(f->ANAgrafica->tabBar(), Qt::LeftButton, {}, f->ANAgrafica->tabBar()->tabRect(0).center());
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 0; }));
    calma(g);
    premi(Qt::Key_F1);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->txtCODcli->hasFocus(); })) << visti().toStdString() << ' '
                                                                                  << fuoco().toStdString();
    calma(g);
    ASSERT_FALSE(f->txtDddt->isEnabled());
    QTest::mouseClick(f->txtDddt, Qt::LeftButton);
    calma(g);
    scrive(QStringLiteral("27122026F001"));
    calma(g);
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("F0001")) << "i tasti restano nel codice del fornitore";
    // The window's keys still work: Esc closes the operation.
    premi(Qt::Key_Escape);
    EXPECT_TRUE(attendi([&] { return g.libero() && !f->st.OPERAZIONEaperta; })) << "Esc non chiude l'operazione";
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    chiude(g, f);
}

} // namespace
