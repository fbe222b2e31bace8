// A supplier invoice entered in the purchase window row by row: numbered and opened from the
// entry dialog, rows written, one reversed, posted on the summary page, closed and reopened.
#include "archivio_prova.h"

#include "app/commands.h"
#include "articles/frmArticoli.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "support/temp_drives.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;
using velmo::testing::eur;
using vb::Currency;

namespace {

class FinestraRigheTest : public velmo::testing::ArchivioPosting {
protected:
    velmo::testing::TempDrives drives_;

    void SetUp() override {
        ArchivioPosting::SetUp();
        app::commands().clear();
        registraAcquisti(app::commands());
        files::makeFolder(QStringLiteral("C:\\VELMO"));
        Context& c = ctx();
        c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        c.UTENTEcorrente = QStringLiteral("ANNA");
        c.UTENTEabilitatomodifiche = true;
        c.AGGIORNAcontabilitaacquisti = false;
        c.DEPOSITOprincipale = QStringLiteral("DP");
        c.FORMATOquantita = QStringLiteral("0");
        c.FORMATOprezzo = QStringLiteral("0.00");
        c.AVVISOsottocosto = false;
        c.AVVISOprezzozero = false;
        db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVACONAI = '22', IVAESENTE = 'ES'"));
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, PESO, UM) VALUES "
                                    "('LIB1', 'Libro uno', '22', 15, 'FORN1', 0.5, 'PZ'), "
                                    "('LIB2', 'Libro due', '22', 20, 'FORN1', 0.5, 'PZ')"));
    }
    void TearDown() override {
        for (Form* f : forms::openForms())
            if (qobject_cast<frmAcquisti*>(f))
                f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::destroyInstances();
        app::commands().clear();
        ArchivioPosting::TearDown();
    }
    static frmAcquisti* finestra() {
        for (Form* f : forms::openForms())
            if (auto* a = qobject_cast<frmAcquisti*>(f))
                return a;
        return nullptr;
    }
    void riga(frmAcquisti* f, const char* codice, const char* qua, const char* prezzo) {
        f->txtcodart->setText(QLatin1String(codice));
        f->CARICAarticolo();
        f->txtqua->setText(QLatin1String(qua));
        f->txtpre->setText(QLatin1String(prezzo));
        f->TXTSCO1->clear();
        f->ESEGUEtastoF9();
    }
    // A new invoice of FORN1 opened from the entry dialog, on the rows page.
    frmAcquisti* apreFattura() {
        app::commands().run(QStringLiteral("frmAcqMaster"));
        auto& d = *forms::instance<frmAcqMaster>(QStringLiteral("frmAcqMaster"));
        d.FORNitori->setEditText(QStringLiteral("FORN1"));
        QTest::keyClick(d.FORNitori, Qt::Key_Return);
        d.txtDfat->setText(QStringLiteral("12/03/2026"));
        d.txtNfat->setText(QStringLiteral("45"));
        d.CMDF11->click();
        return finestra();
    }
    Currency giacenza(const char* codice) {
        return Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {QLatin1String(codice)}));
    }
};

TEST_F(FinestraRigheTest, AnInvoiceEnteredRowByRowIsPostedAndReopenedAsSaved) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT || '/' || CLIFOR FROM vlm_01t WHERE OPERAZIONE = ?"), {numero})
                  .toString(),
              QLatin1String("45/FORN1"));
    const qint64 operco = f->TXTOPECON->text().toLongLong();
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 0|%1/2 O 0401 D 0|%1/3 O 0302 D 0").arg(operco));

    riga(f, "LIB1", "3", "10");
    riga(f, "LIB2", "2", "20");
    EXPECT_EQ(f->COrpo->rowCount(), 2);
    EXPECT_EQ(f->COrpo->item(0, 0)->text(), QLatin1String("LIB2")); // the last row on top
    EXPECT_EQ(f->COrpo->item(0, 14)->text(), QLatin1String("0002"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("70,00"));
    EXPECT_EQ(giacenza("LIB1"), eur("3"));
    EXPECT_EQ(giacenza("LIB2"), eur("2"));
    EXPECT_TRUE(f->txtcodart->text().isEmpty());

    // The second row taken back from the list: its stock and its value go with it.
    f->COrpo_ItemClick(0);
    EXPECT_EQ(f->txtcodart->text(), QLatin1String("LIB2"));
    EXPECT_EQ(f->CMD(3)->text(), QLatin1String("F&3 Storna"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE IL CARICO ? "), dialogs::vbYes);
    f->ESEGUEtastoF3();
    EXPECT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_EQ(giacenza("LIB2"), eur("0"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("30,00"));

    // The summary page recomputes the operation and posts its entry.
    f->scheda(2);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 36,6|%1/2 O 0401 D 30|%1/3 O 0302 D 6,6").arg(operco));
    EXPECT_TRUE(saldiCoerenti());

    // The summary saved with transport: its own line, its VAT, and the window shows the
    // operation again as saved.
    f->txtspetra->setText(QStringLiteral("5"));
    bool intera = false;
    f->SALVAdocumento(intera);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 42,7|%1/2 O 0401 D 30|%1/3 O 0302 D 7,7|%1/4 O 0402 D 5").arg(operco));
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(f->txtspetra->text(), QLatin1String("5"));
    EXPECT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_TRUE(saldiCoerenti());

    // Closed and opened again: the same row, the same totals, the entry untouched.
    f->scheda(0);
    f->CHIUDEoperazione(false);
    EXPECT_FALSE(f->st.OPERAZIONEaperta);
    f->TXTTESTricerca->setText(numero);
    f->CARICAoperazione();
    f->PREPARAlistarighe();
    f->CARICAlistarighe();
    EXPECT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_EQ(f->COrpo->item(0, 0)->text(), QLatin1String("LIB1"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("30,00"));
    EXPECT_EQ(f->txtnome->text(), QLatin1String("FORN1"));
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 42,7|%1/2 O 0401 D 30|%1/3 O 0302 D 7,7|%1/4 O 0402 D 5").arg(operco));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = ?"), {numero}).toString(),
              QLatin1String("ANNA"));
}

TEST_F(FinestraRigheTest, TheRowPageKeysSearchAnArticleAndLoadIt) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    ctx().HELPunarticolo = false;
    db().execute(QStringLiteral("UPDATE vlm_art SET INVISIBILE = 0"));
    f->txtcodart->setText(QStringLiteral("Libro d"));
    f->ESEGUEtastoF2();
    EXPECT_EQ(f->txtcodart->text(), QLatin1String("LIB2"));
    EXPECT_TRUE(f->st.RIGAattiva);
    EXPECT_EQ(f->CMD(9)->text(), QLatin1String("F&9 Carico"));
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(FinestraRigheTest, RowKeysOfALoadedArticle) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    EXPECT_EQ(f->CMD(9)->text(), QLatin1String("F&9 Carico"));
    EXPECT_EQ(f->CMD(5)->text(), QLatin1String("F&5 C/to deposito"));

    // F2 adds the typed quantity to the optimal stock, or asks for a number.
    f->txtqua->setText(QStringLiteral("abc"));
    dlg->expectMsgBox(QStringLiteral("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta "
                                     "minima."),
                      dialogs::vbOK);
    f->ESEGUEtastoF2();
    f->txtqua->setText(QStringLiteral("3"));
    f->ESEGUEtastoF2();
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZAO FROM vlm_01s WHERE CODICE = 'LIB1'"))),
              eur("3"));

    // F8 asks the card viewer for the article's card (this test links none) and gives the
    // window back.
    dlg->expectMsgBox(QStringLiteral("la scheda movimenti non è disponibile"), dialogs::vbOK);
    f->ESEGUEtastoF8();
    EXPECT_TRUE(f->isEnabled());

    // F10 writes the changed house code into the article.
    f->Txtcodcas->setText(QStringLiteral("CASA-9"));
    f->st.CAMPOdaaggiornare = QStringLiteral("CODCASA");
    f->ESEGUEtastoFarticoli(10);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODICECASA FROM vlm_art WHERE CODICE = 'LIB1'")).toString(),
              QLatin1String("CASA-9"));

    // F9 with a recall date on a plain article writes a consignment row.
    f->txtqua->setText(QStringLiteral("2"));
    f->txtpre->setText(QStringLiteral("10"));
    f->TXTSCO1->clear();
    f->TXTDATArichi->setText(QStringLiteral("30/04/2026"));
    f->ESEGUEtastoF9();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TQUA || TIPOF FROM vlm_01c WHERE CODICE = 'LIB1'")).toString(),
              QLatin1String("CDF5"));
    EXPECT_EQ(f->TXTTOTPARPRE->text(), QLatin1String("20,00"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("0,00"));
}

TEST_F(FinestraRigheTest, NoteLinesAreWrittenAsTextRowsOneAfterTheOther) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->ESEGUEtastoF5();
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("NOTE"));
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F4 Salva note"));
    EXPECT_TRUE(f->txtqua->isReadOnly());
    f->Txtdes->setText(QStringLiteral("Consegna al magazzino B"));
    f->ESEGUEtastoF5(); // "Altre note": written, the next one opened
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("NOTE"));
    EXPECT_TRUE(f->Txtdes->text().isEmpty());
    f->Txtdes->setText(QStringLiteral("Fragile"));
    f->ESEGUEtastoF4(); // "Salva note": written, notes ended
    EXPECT_NE(f->st.FASEcorrente, QLatin1String("NOTE"));
    QStringList righe;
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT CODICE, DESCRIZ, TQUA FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"),
        {f->TXTTESTricerca->text()});
    for (; !rs.EOF_(); rs.MoveNext())
        righe << rs[QStringLiteral("CODICE")].str() + u'/' + rs[QStringLiteral("DESCRIZ")].str() + u'/' +
                     rs[QStringLiteral("TQUA")].str();
    EXPECT_EQ(righe, QStringList({"/Consegna al magazzino B/AM", "/Fragile/AM"}));
    EXPECT_EQ(f->COrpo->rowCount(), 2);
}

TEST_F(FinestraRigheTest, ANewArticleIsLoadedOnlyWhenTheEditorInsertedOne) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    app::registerCoreCommands(app::commands());
    f->txtcodart->setText(QStringLiteral("NUOVO1"));
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbNo);
    EXPECT_FALSE(f->CREAarticolo());

    // The editor closed without saving: nothing is loaded, no row mode.
    QString dove, codice;
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        dove = a.daDove();
        codice = a.TXTCODICE->text();
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f->CREAarticolo());
    EXPECT_EQ(dove, QLatin1String("ACQUISTI"));
    EXPECT_EQ(codice, QLatin1String("NUOVO1"));
    EXPECT_FALSE(f->st.RIGAattiva);
    EXPECT_TRUE(f->Txtdes->text().isEmpty());

    // An article inserted in the editor is loaded into the row.
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        // Saved under the code the editor gave it.
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, UM) VALUES ('A0042', 'Nuovo', '22', 'PZ')"));
        QString fi = QStringLiteral("ARTICO"), t = QStringLiteral("INS"), m = QStringLiteral("SCRIVE");
        lookup::ULTIMOinseritomodificato(fi, t, m, QStringLiteral("A0042"));
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f->CREAarticolo());
    EXPECT_EQ(f->txtcodart->text(), QLatin1String("A0042"));
    EXPECT_EQ(f->Txtdes->text(), QLatin1String("Nuovo"));
    EXPECT_TRUE(f->st.RIGAattiva);
}

} // namespace
