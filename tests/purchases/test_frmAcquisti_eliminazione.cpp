// The purchase window's F3 on the header deletes the shown operation; a new supplier code
// moves it to that supplier.
#include "archivio_prova.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;
using namespace velmo::testing;

namespace {

// The fixture builds one load, operation 9 of type AM for supplier F1, as a header row in vlm_01t
// and a body row in vlm_01c, with a window already showing it. The tests drive that window by key
// number or direct call, then check its state against both tables. Each message box is queued on
// dlg before the call that raises it.
class AcquistiEliminazione : public ArchivioPosting {
protected:
    frmAcquisti* f = nullptr;

    void SetUp() override {
        ArchivioPosting::SetUp();
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
        ctx().UTENTEabilitatomodifiche = true;
        ctx().AGGIORNAcontabilitaacquisti = false;
        for (const char* fo : {"F1", "F2"})
            fornitore(QLatin1String(fo));
        db().execute(QStringLiteral("UPDATE vlm_fo SET RAGSOC = 'Carta srl', CITTA = 'Prato', PIVA = '0123' WHERE CODICE = 'F2'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA) "
                                    "VALUES (9, 'AM', 'F1', 'F', '2026-03-12')"));
        // The body row carries its own CLIFOR, so a change of supplier has to reach this table as
        // well as the header.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, CLIFOR, TCLIFOR) "
                                    "VALUES (9, 'AM', 1, '', 'Nota', 'F1', 'F')"));
        f = new frmAcquisti;
        f->ARK_TVEN = QStringLiteral("VLM_01T");
        f->PRO_GRAMMAMMA = QStringLiteral("ACQUISTI");
        f->TI_PO = QStringLiteral("AM");
        f->VDATAcar = QDate(2026, 3, 12);
        f->Load();
        // The operation as the search opens it.
        f->RStesta = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 9 AND TIPO = 'AM'")));
        f->RScorpo = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 9 AND TIPO = 'AM'")));
        // The window's own search is bypassed, so the open flag, number and supplier box are set
        // by hand to agree with the two recordsets. The keys are set last, over that state.
        f->st.OPERAZIONEaperta = true;
        f->TXTTESTricerca->setText(QStringLiteral("9"));
        f->txtCODcli->setText(QStringLiteral("F1"));
        f->IMPOSTAtastioperazione();
    }
    void TearDown() override {
        // The window still holds recordsets on the archive, so it goes before the base fixture is
        // torn down.
        f->Unload();
        delete f;
        forms::destroyInstances();
        ArchivioPosting::TearDown();
    }
    // Gives the header's supplier, a slash, then those of the body rows: "F2/F1" would mean that
    // only the header had moved.
    QString fornitoreTestata() {
        return db().scalar(QStringLiteral("SELECT CLIFOR || '/' || (SELECT GROUP_CONCAT(CLIFOR) FROM vlm_01c WHERE "
                                          "OPERAZIONE = 9) FROM vlm_01t WHERE OPERAZIONE = 9"))
            .toString();
    }
};

TEST_F(AcquistiEliminazione, F3OnTheHeaderDeletesTheLoadAfterBothQuestions) {
    // Only the first question is queued: a No there must end the deletion before the second is
    // asked.
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il carico di magazzino? "), dialogs::vbNo);
    f->ESEGUEtasto(3);
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 9")).toInt(), 1);

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il carico di magazzino? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione del carico di magazzino e dei relativi movimenti ? "),
                      dialogs::vbYes);
    f->ESEGUEtasto(3);
    dlg->expectAllAnswered();
    EXPECT_FALSE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->RStesta, nullptr);
    EXPECT_EQ(f->CMD(1)->text(), QStringLiteral("F&1 Ricerca fornitore"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 9) + "
                                         "(SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 9)"))
                  .toInt(),
              0);
}

TEST_F(AcquistiEliminazione, ANewSupplierCodeMovesTheLoadOnlyWhenConfirmed) {
    // Five spaces part name, city and PIVA. F1 shows neither of the last two, so its line ends in
    // ten.
    const QString domanda = QStringLiteral("Confermi la variazione del fornitore\r\nVecchio codice F1 F1          \r\n"
                                           "Nuovo codice  F2 Carta srl     Prato     0123");
    // The order matters: the cases share one load, and the only one that moves it to F2 comes
    // last. "f1" counts as the supplier already there, so no question is expected.
    struct Caso {
        const char* scelto;
        const char* messaggio; // "" none, "?" the question answered No, "!" answered Yes
        const char* dopo;
        const char* casella;
    } casi[] = {
        {"", "", "F1/F1", "F1"},
        {"f1", "", "F1/F1", "F1"},
        {"gen", "Fornitore selezionato non valido.", "F1/F1", "gen"},
        {"F2", "?", "F1/F1", "F1"},
        {"F2", "!", "F2/F2", "F2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelto);
        const QString m = QLatin1String(c.messaggio);
        f->st.FORNITOREscelto = QLatin1String(c.scelto);
        f->txtCODcli->setText(QLatin1String(c.scelto));
        if (m == QLatin1String("?") || m == QLatin1String("!"))
            dlg->expectMsgBox(domanda, m == QLatin1String("!") ? dialogs::vbYes : dialogs::vbNo);
        else if (!m.isEmpty())
            dlg->expectMsgBox(m, dialogs::vbOK);
        // Here the box already reads F1 before the call, so these cases only show that it is left
        // alone. The refused change is what proves the restoring: the box holds F2 and must read
        // F1 afterwards.
        if (m.isEmpty())
            f->txtCODcli->setText(QStringLiteral("F1"));
        f->CAMBIAfornitore();
        dlg->expectAllAnswered();
        EXPECT_EQ(fornitoreTestata(), QLatin1String(c.dopo));
        EXPECT_EQ(f->txtCODcli->text(), QLatin1String(c.casella));
        EXPECT_EQ(f->st.FASEcorrente, QStringLiteral("INPUTLIBERO"));
    }
}

} // namespace
