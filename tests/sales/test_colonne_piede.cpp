// The sales documents window's header and foot boxes stored by its own save: each box its
// declaration binds is written to the column the declaration names, on a delivery note and on
// a quote (whose object text and deferred VAT go elsewhere or nowhere), and the archive adds up.
#include "test_stock_fixture.h"

#include "app/core_commands.h"
#include "app/frmMain.h"
#include "platform/context.h"
#include "platform/files.h"
#include "sales/frmVendite.h"
#include "support/colonne_documento.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using namespace velmo::testing;

class ColonnePiedeVendite : public ArchivioMagazzino {
protected:
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        app::destroyMainWindow();
        util::commands().clear();
        app::registerCoreCommands(util::commands());
        Context& c = ctx();
        c.FORMATOquantita = QStringLiteral("0");
        c.ANNOcorrente = QStringLiteral("2026");
        c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        files::makeFolder(c.PERCORSOprogramma);
        c.UTENTEabilitatomodifiche = true;
        articolo(QStringLiteral("LIB"), QString(), 0.5, false, QStringLiteral("22"));
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 50 WHERE CODICE = 'LIB'"));
        // One entry in each coded list of the header, so that each list has a code to choose.
        for (const char* tip : {"CD", "PA", "CB", "TP", "CT", "CV", "CO", "AB", "NC"})
            db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, 'K', 'Voce di prova')"),
                         {QLatin1String(tip)});
    }
    void TearDown() override {
        finestra.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::destroyMainWindow();
        util::commands().clear();
        ArchivioMagazzino::TearDown();
    }
    // A new document of `programma` in `tabella` with one row, on its foot: its number.
    qint64 documentoSulPiede(const char* programma, const QString& tabella) {
        finestra = std::make_unique<frmVendite>();
        frmVendite& f = *finestra;
        f.PRO_GRAMMAMMA = QLatin1String(programma);
        f.TI_PO = QStringLiteral("VF");
        f.ARK_TVEN = QLatin1Char(' ') + tabella.toUpper() + QLatin1Char(' ');
        f.ARK_CVEN = tabella == QLatin1String("vlm_pr") ? QStringLiteral(" VLM_PRC ") : QStringLiteral(" VLM_01CB ");
        f.ARK_IVEN = tabella == QLatin1String("vlm_pr") ? QStringLiteral(" VLM_PRI ") : QString();
        f.INTESTA_form = QStringLiteral("Documenti (1)");
        f.Load();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        // F11 and the customer chosen in the picker: a new document with one row, on its foot.
        const QString scelta = ctx().PERCORSOprogramma + QStringLiteral("\\") + ctx().UTENTEcorrente +
                               QStringLiteral("SELcliente");
        dlg->onModal(QStringLiteral("frmComodo"), [scelta](Form& g) {
            g.Unload();
            files::writeLine(scelta, QStringLiteral("ROSSI"));
        });
        f.ESEGUEtastoF11();
        EXPECT_TRUE(f.st.DOCUMENTOaperto);
        f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f.txtcodart->setText(QStringLiteral("LIB"));
        f.CARICAarticolo();
        EXPECT_TRUE(f.st.RIGAattiva);
        f.txtqua->setText(QStringLiteral("1"));
        f.txtpre->setText(QStringLiteral("30,99"));
        f.ESEGUEtastoFarticoli(9);
        EXPECT_FALSE(f.st.RIGAattiva);
        f.ESEGUEtastoESC();
        EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
        const qint64 operazione = f.TXTTESTricerca->text().toLongLong();
        // A levy stored, so that the one typed is taken.
        db().execute(QStringLiteral("UPDATE %1 SET TCONAI = 2 WHERE OPERAZIONE = ?").arg(tabella), {operazione});
        f.RStesta->Requery();
        return operazione;
    }
    void chiude() {
        finestra.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<frmVendite> finestra;
    TempDrives drives;
};

TEST_F(ColonnePiedeVendite, EveryBoxTheFootSaveReadsIsWrittenToTheColumnItsDeclarationNames) {
    const struct {
        const char* programma;
        const char* testata;
    } casi[] = {{"VENDITE_B", "vlm_01tb"}, {"PREVENTIVI", "vlm_pr"}};
    const auto base = posting::verifica::riferimento(db());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.programma);
        const QString tabella = QLatin1String(c.testata);
        const qint64 operazione = documentoSulPiede(c.programma, tabella);
        ASSERT_FALSE(HasFailure());
        frmVendite& f = *finestra;
        memorizzaOgniCasella(db(), f.legameDocumento(), {tabella, operazione, QStringLiteral("VF")},
                             [&f] { f.SALVAdocumento(false); },
                             // The row's own VAT code forced, which leaves its amount as it is.
                             {{f.IVAforzata, {QStringLiteral("22")}}});
        chiude();
    }
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A figure box added to the foot is its one declaration, with its rule and its column: the
// window's own save stores what is typed into it, beside every box declared before, with
// nothing of the save's data or of the save touched.
TEST_F(ColonnePiedeVendite, AFootBoxAddedWithItsColumnIsStoredByTheWindowsSave) {
    const qint64 operazione = documentoSulPiede("VENDITE_B", QStringLiteral("vlm_01tb"));
    ASSERT_FALSE(HasFailure());
    frmVendite& f = *finestra;
    auto* acconto = new QLineEdit(&f);
    acconto->setObjectName(QStringLiteral("txtacconto"));
    f.legameDocumento().casella({.casella = acconto,
                                 .colonna = "ACCONPREN",
                                 .regola = caselle::Regola::importo(),
                                 .nuovo = QStringLiteral("0"),
                                 .forma = forms::Forma::cifra});
    f.legameDocumento().dichiaraRegole(nullptr);
    ASSERT_NE(caselle::regola(acconto), nullptr);
    memorizzaOgniCasella(db(), f.legameDocumento(), {QStringLiteral("vlm_01tb"), operazione, QStringLiteral("VF")},
                         [&f] { f.SALVAdocumento(false); }, {{f.IVAforzata, {QStringLiteral("22")}}});
    EXPECT_FALSE(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT ACCONPREN FROM vlm_01tb WHERE OPERAZIONE = ?"), {operazione})).isZero());
    chiude();
}

// The levy typed into the foot and saved by F4 from its box: over a stored levy it is the one
// stored; on a document that carries none the save drops it, and a message naming the box says so.
TEST_F(ColonnePiedeVendite, ALevyTypedIsStoredOrDroppedWithAMessageNamingTheBox) {
    const struct {
        const char* programma;
        const char* testata;
    } documenti[] = {{"VENDITE_B", "vlm_01tb"}, {"PREVENTIVI", "vlm_pr"}};
    const auto base = posting::verifica::riferimento(db());
    for (const auto& d : documenti)
        for (const bool conConai : {true, false}) {
            SCOPED_TRACE(std::string(d.programma) + (conConai ? " con conai" : " senza conai"));
            const QString tabella = QLatin1String(d.testata);
            const qint64 operazione = documentoSulPiede(d.programma, tabella);
            ASSERT_FALSE(HasFailure());
            frmVendite& f = *finestra;
            if (!conConai) {
                db().execute(QStringLiteral("UPDATE %1 SET TCONAI = 0 WHERE OPERAZIONE = ?").arg(tabella), {operazione});
                f.RStesta->Requery();
                dlg->expectMsgBox(QStringLiteral("digitato nella casella \"Conai\" non è tenuto"), dialogs::vbOK);
            }
            // An expense typed first: the levy's typing alone marks nothing to save.
            f.txtspeese->setFocus();
            f.txtspeese->selectAll();
            QTest::keyClicks(f.txtspeese, QStringLiteral("1"));
            f.txtconai->setFocus();
            f.txtconai->selectAll();
            QTest::keyClicks(f.txtconai, QStringLiteral("6,7"));
            QTest::keyClick(f.txtconai, Qt::Key_F4);
            dlg->expectAllAnswered();
            EXPECT_EQ(f.txtconai->text(), conConai ? QStringLiteral("6,7") : QStringLiteral("0"));
            EXPECT_EQ(vb::Currency::fromVariant(db().scalar(
                          QStringLiteral("SELECT TCONAI FROM %1 WHERE OPERAZIONE = ?").arg(tabella), {operazione})),
                      conConai ? vb::Currency::parse(QStringLiteral("6,7")) : vb::Currency());
            chiude();
        }
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::sales
