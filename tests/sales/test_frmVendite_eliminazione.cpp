// The sales window's deletions: F3 on the header of a shown document, and one collection of it.
#include "app/core_commands.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "sales/documento_vendita.h"
#include "sales/frmVendite.h"
#include "sales/pagamenti_vendita.h"
#include "support/archivio_vendite.h"
#include "support/verifica_prova.h"
#include "finestre_vendite.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using util::commands;

class Eliminazione : public testing::ArchivioVendite {
protected:
    void SetUp() override {
        ArchivioVendite::SetUp();
        app::destroyMainWindow();
        commands().clear();
        app::registerCoreCommands(commands());
        ctx().UTENTEabilitatomodifiche = true;
        // Invoice 7 of 100 + 22 (entry 500) and a collection of 122 (entry 510): paid whole.
        testata(QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"), QStringLiteral("ROSSI"),
                QStringLiteral("OPERCO, MENUPROV, PAGATO"), {500, QStringLiteral("VF"), 122});
        riepilogoIva(7, QStringLiteral("VF"), QStringLiteral("22"), "100", "22");
        riga(500, 1, 7, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("D"), "122");
        riga(500, 2, 7, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOvendite, QStringLiteral("A"), "100");
        riga(500, 3, 7, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOivavendite, QStringLiteral("A"), "22");
        riga(510, 1, 7, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOcassa, QStringLiteral("D"), "122");
        riga(510, 2, 7, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("A"), "122");
        db().execute(QStringLiteral("UPDATE vlm_01m SET TIPORIGA = 'P' WHERE OPERAZIONE = 510"));
        app::APREfatturazione();
        f = testing::ultimaFinestraVendite();
        ASSERT_NE(f, nullptr);
        f->RStesta = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 7 AND TIPO = 'VF'")));
        f->st.DOCUMENTOaperto = true;
        f->st.DOCUMENTOsalvato = true;
        f->st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f->IMPOSTAtastioperazione();
    }
    void TearDown() override {
        testing::chiudeFinestreVendite();
        ArchivioVendite::TearDown();
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
    frmVendite* f = nullptr;
};

TEST_F(Eliminazione, F3OnTheHeaderDeletesTheInvoiceWithItsEntryAndCollection) {
    ASSERT_TRUE(saldiCoerenti());
    f->ANAgrafica->setCurrentIndex(0);
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    f->ESEGUEtastoF3();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 7")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01i")), 0);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")), vb::Currency());
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
}

// An invoice whose paid amount was left behind by a road that moved its money (copied here by
// hand: 0 on its 122,00 collected): F10 on the header recalculates it and puts it right.
TEST_F(Eliminazione, F10OnTheHeaderPutsWhatTheInvoicePaidRight) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = 0, DIFFERENZA = 0 WHERE OPERAZIONE = 7"));
    f->ANAgrafica->setCurrentIndex(0);
    f->ESEGUEtastoF10();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CAST(PAGATO AS TEXT) FROM vlm_01t WHERE OPERAZIONE = 7")).toString(), "122.0");
    const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(db());
    EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const posting::verifica::Violazione& x) {
        return x.voce.startsWith(QLatin1String("PAGATO"));
    })) << posting::verifica::elenco(v).toStdString();
}

// A new shop has no payment kinds: F4 on the invoice's payment page on a "0" typed over the one
// it shows, and on "0,00", writes no collection of nothing; it says so and keeps the amount to type.
TEST_F(Eliminazione, F4OnTheZeroOfThePaymentPageWritesNothing) {
    const auto base = posting::verifica::riferimento(db());
    const int linee = conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m"));
    f->ANAgrafica->setCurrentIndex(0);
    f->ESEGUEtastoF5();
    ASSERT_EQ(f->st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    f->st.TIPOpagamento.clear();
    for (const char* digitato : {"0", "0,00"}) {
        SCOPED_TRACE(digitato);
        f->TXTpIMP->setFocus();
        f->TXTpIMP->selectAll();
        QTest::keyClicks(f->TXTpIMP, QLatin1String(digitato));
        dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
        f->TXTpIMP->setFocus();
        QTest::keyClick(f->TXTpIMP, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")), linee);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

TEST_F(Eliminazione, ACollectionGoesAndTheInvoiceStays) {
    const auto base = posting::verifica::riferimento(db());
    // Chosen from the movements of the foot: the window ends on the header, in the search state.
    f->scheda(2);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2);
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso? "), dialogs::vbYes);
    f->ELIMINAincasso(510);
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
    EXPECT_TRUE(f->CMD(11)->isEnabled());
    EXPECT_EQ(righe(510), QStringList{});
    EXPECT_EQ(righe(500).size(), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 7")), 1);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")), ArchivioVendite::euro("122"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A collection posted on the payment page added to what the invoice was paid: deleting it
// takes that back, to the cent.
TEST_F(Eliminazione, ACollectionOfThePaymentPageLeavesWhatItPaid) {
    const auto base = posting::verifica::riferimento(db());
    Documento d = Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"), QStringLiteral("vlm_01t"),
                                          QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
    d.operazione = 7;
    // What the invoice owes again: its collection of 122 deleted first.
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("ELIMINA-INCASSO");
    o.operazione = 510;
    o.tipo = QStringLiteral("VF");
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso? "), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    Pagamento p;
    p.TIPOpagamento = QStringLiteral("C");
    p.TXTpIMP = QStringLiteral("50,30");
    p.txtdatapag = QStringLiteral("16/03/2024");
    p.txtCODcli = QStringLiteral("ROSSI");
    ASSERT_TRUE(REGISTRApagamento(db(), d, p).registrato);
    auto pagato = [this] {
        return db().scalar(QStringLiteral("SELECT CAST(IFNULL(PAGATO, 0) AS TEXT) FROM vlm_01t WHERE OPERAZIONE = 7")).toString();
    };
    // What is left to collect of the 122,00 follows each collection and each deletion.
    auto daIncassare = [this] {
        return db().scalar(QStringLiteral("SELECT CAST(IFNULL(DIFFERENZA, 0) AS TEXT) FROM vlm_01t WHERE OPERAZIONE = 7")).toString();
    };
    EXPECT_EQ(pagato(), "50.3");
    EXPECT_EQ(daIncassare(), "71.7");
    const qint64 n = db().scalar(QStringLiteral("SELECT OPERAZIONE FROM vlm_01m WHERE OPERAZIONE NOT IN (500, 510) LIMIT 1"))
                         .toLongLong();
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso? "), dialogs::vbYes);
    f->ELIMINAincasso(n);
    EXPECT_EQ(righe(n), QStringList{});
    EXPECT_EQ(pagato(), "0.0");
    EXPECT_EQ(daIncassare(), "122.0");
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")), ArchivioVendite::euro("122"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::sales
