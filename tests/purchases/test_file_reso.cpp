// The return file of the purchase window: the rows read from the return, the request handed
// to the installed writer, and what the user is told.
#include "finestra_prova.h"
#include "archivio_prova.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "purchases/file_reso.h"
#include "purchases/frmAcquisti.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

// Fills the return's tables, opens a purchase window on operation 1203 and checks what
// CREAfilereso asks of the writer and tells the user. The writer is a lambda installed through
// impostaScrittoreFileReso: it keeps each request it receives in the fixture and answers with the
// outcome the case chose, so no file is created here. The row reading and the reference text are
// also checked directly, without a window. A test installs its writer before calling CREAfilereso,
// and TearDown removes it.
class FileReso : public velmo::testing::ArchivioPosting {
protected:
    velmo::testing::TempDrives drives_;
    // Copies of the requests received. A test with several cases empties it before each one, so
    // that a count of 1 belongs to that case alone.
    std::vector<RichiestaFileReso> richieste;
    // Starts true, so a false read later proves that the writer ran and found the window disabled.
    bool finestraAttiva = true;

    void SetUp() override {
        ArchivioPosting::SetUp();
        ctx().AGGIORNAcontabilitaacquisti = false;
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
        db().execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, tipoesp, NOSTROCODICE) VALUES ('F1', 'Zeta', '1', 'C77')"));
        // LIB2 has neither author nor BC: its row must still come out, with those two fields
        // empty.
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODICECASA, AUTORE, BC) VALUES "
                                    "('LIB1', 'Libro', 'CC1', 'Rossi', '9788808123456'), ('LIB2', 'Atlante', 'CC2', NULL, NULL)"));
    }
    void TearDown() override {
        // The writer goes first because its lambda holds this fixture and a window; the windows
        // then close while the archive is still there.
        impostaScrittoreFileReso({});
        velmo::testing::chiudeFinestreAcquisti();
        ArchivioPosting::TearDown();
    }
    void riga(const char* tabella, int ope, const char* tipo, int numrig, const char* codice, const char* descriz,
              double qua, const char* tqua = "RF") {
        // A table name cannot be a bound parameter, so it is put into the text; the values are
        // bound. A null `codice` becomes an SQL NULL, which is how a note row is made.
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, TQUA) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)")
                         .arg(QLatin1String(tabella)),
                     {ope, QLatin1String(tipo), numrig, codice ? QVariant(QLatin1String(codice)) : QVariant(),
                      QLatin1String(descriz), qua, QLatin1String(tqua)});
    }
    // A return window on operation 1203 of supplier F1, its file enabled.
    frmAcquisti* apre(const char* ddt = "", bool abilitato = true) {
        auto* f = new frmAcquisti;
        // Nobody deletes the window by hand: it goes with its unload, so the pointer must not be
        // used after Unload.
        f->setDeleteOnUnload(true);
        f->ARK_TVEN = QStringLiteral(" VLM_01T ");
        f->ARK_CVEN = QStringLiteral(" VLM_01C ");
        f->ARK_IVEN = QStringLiteral(" VLM_01I ");
        f->PRO_GRAMMAMMA = QStringLiteral("FO_NOTE");
        f->INTESTA_form = QStringLiteral("Reso fornitore");
        f->Load();
        f->TI_PO = QStringLiteral("BF");
        f->Show();
        // The operation is read from this box: writing 1204 here is enough to turn the request to
        // another return.
        f->TXTTESTricerca->setText(QStringLiteral("1203"));
        f->txtCODcli->setText(QStringLiteral("F1"));
        f->txtPnumddt->setText(QLatin1String(ddt));
        f->op.FILEresoabilitato = abilitato;
        return f;
    }
    void scrittore(EsitoFileReso esito, frmAcquisti* f) {
        // The window is captured as a bare pointer, so the writer may be called only while that
        // window is alive.
        impostaScrittoreFileReso([this, esito, f](const RichiestaFileReso& r) {
            richieste.push_back(r);
            finestraAttiva = f->isEnabled();
            return esito;
        });
    }
};

// Row 2 is inserted before row 1, yet the result must follow NUMRIG. The note without a code drops
// out, while NOART stays with its article data empty. The description comes from the row, "Atlante
// grande", and not from the article, "Atlante".
TEST_F(FileReso, TheReturnsGoodsRowsWithTheirArticleData) {
    riga("vlm_01c", 1203, "BF", 2, "LIB2", "Atlante grande", 1, "OMRF");
    riga("vlm_01c", 1203, "BF", 1, "LIB1", "Libro di testo", 2.5);
    riga("vlm_01c", 1203, "BF", 3, nullptr, "Rif. DDT 45", 0);    // a note: no goods
    riga("vlm_01c", 1203, "BF", 4, "NOART", "Senza scheda", 1);   // an article without its record
    riga("vlm_01c", 1203, "AM", 1, "LIB1", "Carico", 9);          // another kind
    riga("vlm_01c", 1204, "BF", 1, "LIB1", "Altro reso", 9);      // another return
    riga("vlm_01cb", 1203, "BF", 1, "LIB2", "Reso su ddt", 4);

    // One string per row, so a wrong field or order shows in a single comparison: quantity 2.5
    // reads "2,5" and 1 reads "1".
    auto testo = [](const std::vector<RigaFileReso>& v) {
        QStringList l;
        for (const RigaFileReso& r : v)
            l << QStringList{r.codicecasa, vb::Format(r.qua, QString()), r.descriz, r.codice, r.autore, r.bc}.join(u'|');
        return l;
    };
    EXPECT_EQ(testo(righeFileReso(db(), QStringLiteral(" VLM_01C "), 1203, QStringLiteral("BF"))),
              QStringList({"CC1|2,5|Libro di testo|LIB1|Rossi|9788808123456", "CC2|1|Atlante grande|LIB2||",
                           "|1|Senza scheda|NOART||"}));
    // The same operation and kind in the other table gives only that table's row, the 4 of LIB2.
    EXPECT_EQ(testo(righeFileReso(db(), QStringLiteral(" VLM_01CB "), 1203, QStringLiteral("BF"))),
              QStringList({"CC2|4|Reso su ddt|LIB2||"}));

    // The delivery note's number names the return when there is one; an empty number falls back on
    // the operation.
    EXPECT_EQ(riferimentoReso(QStringLiteral("45"), 1203), "Ddt 45");
    EXPECT_EQ(riferimentoReso(QString(), 1203), "Ope 1203");
}

// One case for each outcome: saved tells the folder, no file tells the supplier's export type,
// failed puts the writer's own message before the closing sentence.
TEST_F(FileReso, TheWriterGetsTheReturnAndTheUserHearsWhatBecameOfIt) {
    riga("vlm_01c", 1203, "BF", 1, "LIB1", "Libro di testo", 2);
    struct Caso {
        const char* ddt;
        EsitoFileReso esito;
        const char* riferimento;
        const char* messaggio;
    } casi[] = {
        {"45", {EsitoFileReso::Salvato, QStringLiteral("C:\\AZ\\resi"), {}}, "Ddt 45", "File reso salvato nella cartella C:\\AZ\\resi."},
        {"", {EsitoFileReso::NessunFile, {}, {}}, "Ope 1203",
         "Attenzione: il tipo di esportazione del fornitore (1) non prevede un file: nessun file reso creato."},
        {"", {EsitoFileReso::Fallito, {}, QStringLiteral("Attenzione: impossibile creare il file X.")}, "Ope 1203",
         "Attenzione: impossibile creare il file X.\r\nFile reso non creato."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        richieste.clear();
        frmAcquisti* f = apre(c.ddt);
        scrittore(c.esito, f);
        // Queued before the call, because the box is answered while CREAfilereso is still running.
        dlg->expectMsgBox(QLatin1String(c.messaggio), dialogs::vbOK);
        f->CREAfilereso();
        EXPECT_EQ(dlg->lastMessage(), QLatin1String(c.messaggio));
        ASSERT_EQ(richieste.size(), 1u);
        const RichiestaFileReso& r = richieste.front();
        EXPECT_EQ(r.tipoesp, "1");
        EXPECT_EQ(r.nostroCodice, "C77");
        EXPECT_EQ(r.fornitore, "F1");
        EXPECT_EQ(r.riferimento, QLatin1String(c.riferimento));
        ASSERT_EQ(r.righe.size(), 1u);
        EXPECT_EQ(r.righe[0].codicecasa, "CC1");
        // The window is disabled while the writer works and enabled again afterwards, also when
        // the writer reports a failure.
        EXPECT_FALSE(finestraAttiva);
        EXPECT_TRUE(f->isEnabled());
        f->Unload();
    }
}

TEST_F(FileReso, NothingHappensWithoutExportDataOrRowsAndTheEditionWithoutWriterSaysSo) {
    frmAcquisti* f = apre("45", false);
    scrittore({EsitoFileReso::Salvato, QStringLiteral("C:\\AZ\\resi"), {}}, f);
    riga("vlm_01c", 1203, "BF", 1, "LIB1", "Libro di testo", 2);
    // The supplier has no export: nothing.
    f->CREAfilereso();
    // A return without rows: nothing, silently.
    f->op.FILEresoabilitato = true;
    // Operation 1204 has no rows, so the writer is not called and no message appears, although the
    // file is now enabled.
    f->TXTTESTricerca->setText(QStringLiteral("1204"));
    f->CREAfilereso();
    EXPECT_TRUE(richieste.empty());
    EXPECT_TRUE(dlg->messages().isEmpty());
    // The edition without the order files.
    impostaScrittoreFileReso({});
    f->TXTTESTricerca->setText(QStringLiteral("1203"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: la creazione del file reso non è disponibile in questa versione."),
                      dialogs::vbOK);
    f->CREAfilereso();
    EXPECT_TRUE(f->isEnabled());
}

} // namespace
