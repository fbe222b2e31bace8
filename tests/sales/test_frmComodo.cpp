// The acquisition dialog as its callers use it: the party pickers with their hand-off files,
// and the rows of a supplier's delivery note taken into a purchase and back with its keys.
#include "platform/context.h"
#include "platform/files.h"
#include "posting/blocchi.h"
#include "posting/riallineamento.h"
#include "sales/acquisizioni.h"
#include "sales/frmComodo.h"
#include "support/acquisizione_prova.h"
#include "support/temp_drives.h"
#include "util/commands.h"
#include "util/edition.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using velmo::sales::frmComodo;

namespace {

// Drives the acquisition dialog as its callers do. The picker tests start it through the command
// registry and read the hand-off file it leaves. The row and document tests fill its fields or a
// RichiestaAcquisizione first, run it, and then compare the archive tables. The dialog is modal,
// so every step on it happens inside an onModal callback registered beforehand, and message boxes
// are queued in the order they will appear. All of this works on the one instance that
// sales::comodo() returns, so fields set before the run are found by the dialog when it shows.
class Comodo : public ArchivioAcquisizioni {
protected:
    // A member of the fixture exists before SetUp and until after TearDown, so the C:\VELMO paths
    // are used only while it lives.
    TempDrives drives_;

    void SetUp() override {
        ArchivioAcquisizioni::SetUp();
        // Emptied after the base set-up and before registraComodo, so a test starts with just the
        // dialog's own registrations.
        util::commands().clear();
        sales::registraComodo(util::commands());
        files::makeFolder(QStringLiteral("C:\\VELMO"));
        ctx().PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
        // The teacher that the SAGGI picker finds when "ins1" is typed in lower case.
        db().execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO) VALUES ('INS1', 'VERDI LUCIA')"));
    }
    // The commands have to go as well as the windows: a test may register a lambda that captures
    // its locals by reference, and those are gone once the test body returns.
    void TearDown() override {
        forms::destroyInstances();
        util::commands().clear();
        ArchivioAcquisizioni::TearDown();
    }
    // Shows the dialog in a mode; `azione` drives it while it is shown.
    void mostra(const QString& daDove, std::function<void(frmComodo&)> azione) {
        // The callback has to be in place before the command runs, because the modal run does not
        // return to this method until the dialog is finished.
        dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [azione](frmComodo& f) {
            azione(f);
            // An action may have closed the dialog already by Enter, Esc or the confirm button;
            // one that left it open is ended here, so that the modal run can finish.
            if (f.isLoaded())
                f.Unload();
        });
        util::Richiesta q;
        q.modale = true;
        // The mode travels as a name and value pair, the same way a caller of the registry passes
        // it.
        q.membri = {{QStringLiteral("DA_DOVE"), daDove}};
        util::commands().run(QStringLiteral("frmComodo"), q);
    }
    static QString file(const char* nome) { return sales::percorsoScelta(QLatin1String(nome)); }
    // The placeholder keeps a file that was never written apart from one whose first line is
    // empty; the supplier picker's Esc case depends on that difference.
    static QString letto(const char* nome) { return files::readFirstLine(file(nome)).value_or(QStringLiteral("<nessun file>")); }
    static void invio(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // FORN1's delivery notes a load of purchase 500 may take rows from.
    db::Recordset candidatiFornitore() {
        return sales::acquisizione::candidatiDdtFornitore(db(), QStringLiteral("VLM_01TB"), QStringLiteral("FORN1"),
                                                          QStringLiteral("AM"), 500);
    }
    // The dialog as purchase 500 (`acq`) hands it FORN1's delivery notes, its first question not
    // yet asked.
    static frmComodo& ddtFornitore(Operazione& acq, db::Recordset& candidati) {
        // These fields are set on the shared instance and not passed with the command, so this
        // must be called before mostra, which then shows the same instance.
        frmComodo& f = sales::comodo();
        // Bare pointers into the caller's purchase: `acq` must stay alive until the modal run is
        // over.
        f.ACQrstesta = &acq.testata;
        f.ACQrscorpo = &acq.corpo;
        f.ACQrsiva = &acq.iva;
        f.ARECORDcontabile = true;
        f.ACQcosa = QStringLiteral("DDT");
        f.ACQark = QStringLiteral("VLM_01TB");
        f.ACQclifor = QStringLiteral("FORN1");
        f.ACQno_me = QStringLiteral("FORN1 (FORN1)");
        f.A_opemag = 500;
        // Also a bare pointer, to a recordset the test keeps as a local. The dialog sets it back
        // to null when it ends.
        f.ACQrs = &candidati;
        f.DOMANDAfatta = false;
        return f;
    }
};

} // namespace

// What each picker leaves in its hand-off file.
TEST_F(Comodo, PickersHandTheChosenCodeBackThroughTheUserFile) {
    // Esc differs by mode: VENFATDDT and SAGGI leave 1234567890, while CARICOMAG leaves no file at
    // all. Lower-case codes come back as stored, and a text in the form of an entry gives what
    // stands in its brackets, so "CLIENTE GENERICO --(CL-GE)" hands back CL-GE.
    struct Caso {
        const char* daDove;
        const char* scritto;    // typed into the combo; nullptr: Esc
        const char* file;
        const char* atteso;
    } casi[] = {
        {"VENFATDDT", "rossi", "SELcliente", "ROSSI"},
        {"VENBANCO", "CLIENTE GENERICO --(CL-GE)", "SELcliente", "CL-GE"},
        {"VENBANCO", "QUALCUNO --(NONCE)", "SELcliente", "NONCE"},
        {"VENFATDDT", nullptr, "SELcliente", "1234567890"},
        {"CARICOMAG", "forn1", "SELFORNIT", "FORN1"},
        {"CARICOMAG", nullptr, "SELFORNIT", "<nessun file>"},
        {"SAGGI", "ins1", "SELINSEG", "INS1"},
        {"SAGGI", nullptr, "SELINSEG", "1234567890"},
    };
    for (const Caso& c : casi) {
        // Several rows share a file. Without this the Esc row of CARICOMAG would read the FORN1
        // left by the row before it and not the missing file it expects.
        files::removeFile(file(c.file));
        bool chiuso = false;
        mostra(QLatin1String(c.daDove), [&](frmComodo& f) {
            QComboBox* combo = QLatin1String(c.daDove) == QLatin1String("SAGGI") ? f.INSEGNANTI : f.CLIENTI;
            EXPECT_TRUE(combo->isVisibleTo(&f)) << c.daDove;
            if (c.scritto) {
                // Sets the text without choosing an item, as typing does, so Enter has to find the
                // code from the text alone.
                combo->setEditText(QString::fromUtf8(c.scritto));
                invio(combo);
            } else {
                QTest::keyClick(combo, Qt::Key_Escape);
            }
            // Read inside the action, because mostra unloads a dialog still open and afterwards it
            // would look closed in every case.
            chiuso = !f.isLoaded();
        });
        EXPECT_TRUE(chiuso) << c.daDove;
        EXPECT_EQ(letto(c.file), QLatin1String(c.atteso)) << c.daDove << " " << (c.scritto ? c.scritto : "Esc");
    }
}

TEST_F(Comodo, TheCustomerPickOffersTheNewCustomerOnceAndTakesAKnownCodeAsItsEntry) {
    mostra(QStringLiteral("VENFATDDT"), [&](frmComodo& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezione cliente (vendite)."));
        EXPECT_EQ(f.txthelp->toPlainText(),
                  QStringLiteral("ESC o la selezione del cliente generico per finire\n INVIO seleziona il cliente"));
        EXPECT_TRUE(f.CLIENTI->itemText(0).startsWith(QLatin1String("NUOVO CLIENTE")));
        // The second entry is checked because a list filled twice, or with the entry added twice,
        // would show it again here.
        EXPECT_FALSE(f.CLIENTI->itemText(1).startsWith(QLatin1String("NUOVO CLIENTE")));
        // Text that is neither a code nor an entry: emptied, the dialog stays.
        f.CLIENTI->setEditText(QStringLiteral("nessuno"));
        // The same button refuses and accepts: "nessuno" leaves the dialog loaded with an empty
        // box, then "bianchi" closes it, so the code read at the end can only come from the second
        // click.
        f.CMDIVIO_Click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(f.CLIENTI->currentText(), QString());
        f.CLIENTI->setEditText(QStringLiteral("bianchi"));
        f.CMDIVIO_Click();
        EXPECT_FALSE(f.isLoaded());
        // Unload closes the dialog without destroying it, so its combo can still be read. The
        // typed code has been replaced by the full entry that ends with it.
        EXPECT_TRUE(f.CLIENTI->currentText().endsWith(QLatin1String("--(BIANCHI)")));
    });
    EXPECT_EQ(letto("SELcliente"), QStringLiteral("BIANCHI"));
}

// A party created from the new-party entry comes back at once; a creation given up returns to
// the combo, even when an older creation left its file behind.
TEST_F(Comodo, APartyCreatedFromThePickerIsHandedBack) {
    // Each row ties a picker mode to the window that creates the party, the mode that window is
    // opened in, the file the creation writes (`ins`) and the file the picker then hands on
    // (`sel`).
    struct Caso {
        const char* daDove;
        const char* registro;
        const char* modo;
        const char* ins;
        const char* sel;
    } casi[] = {
        {"VENFATDDT", "frmClienti", "NUOVOCLIENTE", "INSCLIENTE", "SELcliente"},
        {"CARICOMAG", "frmFornitori", "NUOVOFORNIT", "INSFORNIT", "SELFORNIT"},
        {"SAGGI", "frmInsegnanti", "NUOVOINSEG", "INSINSEG", "SELINSEG"},
        {"VENPRENOT", "frmScuole", "NUOVASCUOLA", "INSSCUOLA", "SELSCUOLA"},
    };
    for (const Caso& c : casi) {
        for (bool salva : {false, true}) {
            // A leftover from an earlier creation. A picker that did not delete it before opening
            // the window would hand back VECCHIO when the new creation is given up.
            files::writeLine(file(c.ins), QStringLiteral("VECCHIO"));
            QString modoVisto;
            // Registered anew in each pass, since the lambda captures this pass's `salva` and
            // `modoVisto` by reference. It stands in for the creation window: writing the file
            // means saved, writing nothing means given up.
            util::commands().addWindow(QLatin1String(c.registro), [&](const util::Richiesta& q) {
                EXPECT_TRUE(q.modale);
                modoVisto = q.membri.at(0).second.toString();
                EXPECT_FALSE(files::fileExists(file(c.ins))) << "an old creation must not count";
                if (salva)
                    files::writeLine(file(c.ins), QStringLiteral("NUOVO1"));
            });
            bool aperto = false;
            mostra(QLatin1String(c.daDove), [&](frmComodo& f) {
                QComboBox* combo = QLatin1String(c.daDove) == QLatin1String("SAGGI")       ? f.INSEGNANTI
                                   : QLatin1String(c.daDove) == QLatin1String("VENPRENOT") ? f.SCUOLE
                                                                                            : f.CLIENTI;
                // Entry 0 is the new-party entry in each of these combos. Its text is then set as
                // if typed, so Enter works from the text.
                combo->setCurrentIndex(0);
                combo->setEditText(combo->itemText(0));
                invio(combo);
                // Noted before Esc closes the dialog: after a saved creation it must already be
                // closed, after one given up it must still be open.
                aperto = f.isLoaded();
                if (aperto)
                    QTest::keyClick(combo, Qt::Key_Escape);
            });
            // Empty if the window was never opened, so this also proves that Enter reached the
            // registered command.
            EXPECT_EQ(modoVisto, QLatin1String(c.modo)) << c.registro;
            EXPECT_EQ(aperto, !salva) << c.registro;
            // Checked only after a save; in the other pass Esc ends the pick, and what Esc leaves
            // depends on the mode.
            if (salva)
                EXPECT_EQ(letto(c.sel), QStringLiteral("NUOVO1")) << c.registro;
        }
    }
}

// F9 on a supplier's delivery note, one row only, then F3: the purchase and the archive are as before.
TEST_F(Comodo, RowsOfASupplierDeliveryNoteTakenAndGivenBackWithTheKeys) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    // Taken once both documents exist, so the comparison at the end sees just what the dialog
    // changed and put back.
    const QStringList prima = stato();
    db::Recordset candidati = candidatiFornitore();
    frmComodo& f = ddtFornitore(*acq, candidati);
    // The answers are queued in the order the boxes come: No to the whole note limits F9 to the
    // current row, and the later Yes lets F3 give that row back.
    dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT    7 05/03/13 ?"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Stornare la quantità acquisita ? "), dialogs::vbYes);
    mostra(QStringLiteral("ACQUISTI"), [&](frmComodo& g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Acquisizione DDT del fornitore  FORN1 (FORN1)"));
        EXPECT_EQ(g.COrpo->rowCount(), 2);
        // RIGAcorrente counts from 1 while the grid's item() counts from 0: current row 1 is item
        // row 0. The C_ column constants count from 1 too, hence the "- 1" wherever a cell is
        // read.
        EXPECT_EQ(g.RIGAcorrente, 1);
        EXPECT_EQ(g.TXTQUA->text(), QStringLiteral("5"));
        // The number of rows still to be taken: 2 at first, 1 after F9, 2 again after F3.
        EXPECT_EQ(g.txttotconto->text(), QStringLiteral("2"));
        EXPECT_FALSE(g.CMDIVIO->isEnabled());
        // Typing the quantity: a click starts the box afresh, the second decimal moves to the price.
        QTest::mouseClick(g.TXTQUA, Qt::LeftButton);
        EXPECT_EQ(g.TXTQUA->text(), QString());
        QTest::keyClicks(g.TXTQUA, QStringLiteral("3,0"));
        EXPECT_EQ(g.TXTQUA->text(), QStringLiteral("3,0"));
        // "3,0" still has room for one decimal; this 0 is the second, so the quantity is complete
        // and the focus leaves for the price.
        QTest::keyClicks(g.TXTQUA, QStringLiteral("0"));
        EXPECT_EQ(g.focusWidget(), g.txtpre);
        QTest::keyClick(g.COrpo, Qt::Key_F9);
        EXPECT_EQ(g.COrpo->item(0, sales::acquisizione::C_STATO - 1)->text(), QStringLiteral("OK"));
        EXPECT_EQ(g.RIGAcorrente, 2);
        EXPECT_EQ(g.txttotconto->text(), QStringLiteral("1"));
        // Quantity 3 and not the 5 of the delivery note: what was typed in the box is what goes
        // into the purchase.
        EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("AM")), QStringList{QStringLiteral("1:ART1:3:AM")});
        // Takes a row number counted from 1, so this is the row just taken, whose quantity box
        // shows the 3 acquired. TEstata_ItemClick, used further down, counts from 0.
        g.COrpo_ItemClick(1);
        EXPECT_TRUE(g.CMDf3->isEnabled());
        EXPECT_EQ(g.TXTQUA->text(), QStringLiteral("3"));
        // A different quantity in the box must not matter: F3 gives back the whole 3 that was
        // taken. If it gave back 1, the final comparison with `prima` would fail.
        g.TXTQUA->setText(QStringLiteral("1"));
        QTest::keyClick(g.COrpo, Qt::Key_F3);
        EXPECT_EQ(g.COrpo->item(0, sales::acquisizione::C_STATO - 1)->text(), QString());
        EXPECT_EQ(g.txttotconto->text(), QStringLiteral("2"));
        QTest::keyClick(g.COrpo, Qt::Key_Escape);
        EXPECT_FALSE(g.isLoaded());
    });
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(f.ACQrs, nullptr);
}

// A customer's delivery note taken whole by F9 and Yes: the reference row first, then its rows.
TEST_F(Comodo, AWholeCustomerDeliveryNoteGoesIntoTheInvoice) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 2});
    // A second note, number 8, with one row. It shows that Yes to "all the rows" covers the
    // current row's note and not the whole list.
    auto altro = sorgente(301, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                          {1}, QStringLiteral("8"));
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    db::Recordset candidati = sales::candidatiDdt(db(), QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    sales::RichiestaAcquisizione r;
    r.ACQclifor = QStringLiteral("ROSSI");
    r.ACQrstesta = &fat->testata;
    r.ACQrscorpo = &fat->corpo;
    r.ACQcosa = QStringLiteral("DDTVEN");
    r.ACQark = QStringLiteral("VLM_01TB");
    r.ACQno_me = QStringLiteral("ROSSI (ROSSI)");
    r.ACQrs = &candidati;
    // Set on the dialog itself, as the request is given no such value here; while it is false the
    // first F9 asks the whole-note question.
    sales::comodo().DOMANDAfatta = false;
    dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT    7 05/03/13 ?"), dialogs::vbYes);
    dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
        // Two rows of note 7 and one of note 8 in the same list.
        EXPECT_EQ(g.COrpo->rowCount(), 3);
        EXPECT_EQ(g.cmdf9->text(), QStringLiteral("F&9 Fattura"));
        g.cmdf9_Click();
        // Grid row 2 is the single row of note 8: still not taken, and now the current row, number
        // 3 counted from 1.
        EXPECT_EQ(g.COrpo->item(2, sales::acquisizione::C_STATO - 1)->text(), QString());
        EXPECT_EQ(g.RIGAcorrente, 3);
        g.Unload();
    });
    ASSERT_TRUE(sales::mostraDialogoAcquisizione(r));
    dlg->expectAllAnswered();
    // The reference row has no article and quantity 0 and takes number 1, so the note's rows of 5
    // and 2 become numbers 2 and 3.
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("VF")),
              (QStringList{QStringLiteral("1::0:VE"), QStringLiteral("2:ART1:5:VE"), QStringLiteral("3:ART1:2:VE")}));
    EXPECT_EQ(r.ACQrs, nullptr);
    // Asked whether another workstation held it, the note was never this one's: a busy refusal
    // now marks nothing to be put right.
    EXPECT_TRUE(posting::tenuteQui(db()).empty());
    EXPECT_EQ(posting::rifiutoOccupato(db()), QString());
}

// The reduced edition lists the customer's delivery notes whole; the ticked one, confirmed, is
// invoiced into the invoice and the other stays waiting.
TEST_F(Comodo, TheReducedEditionInvoicesTheTickedWholeDeliveryNote) {
    util::setCurrentEdition(util::Edition::Velmobase);
    // The edition is global. A destructor puts it back even when a failed ASSERT leaves the test
    // early, so the tests that follow run in the edition they expect.
    struct Ripristina {
        ~Ripristina() { util::setCurrentEdition(util::Edition::Velmomax); }
    } ripristina;
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 2});
    auto altro = sorgente(301, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                          {1}, QStringLiteral("8"));
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    // Document headers and not rows: the dialog lists one line for each note, and shows a note's
    // rows when it is clicked.
    db::Recordset candidati = sales::candidatiTestateDdt(db(), QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    sales::RichiestaAcquisizione r;
    r.ACQclifor = QStringLiteral("ROSSI");
    r.ACQrstesta = &fat->testata;
    r.ACQrscorpo = &fat->corpo;
    r.ACQcosa = QStringLiteral("DDT");
    r.ACQark = QStringLiteral("VLM_01TB");
    r.ACQno_me = QStringLiteral("ROSSI (ROSSI)");
    r.ACQrs = &candidati;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermi la fatturazione del/i 1 DDT selezionato/i ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Acquisizione DDT del cliente ROSSI (ROSSI)"));
        // Two notes and the TOTALE line. A failed ASSERT here leaves just this callback, not the
        // test.
        ASSERT_EQ(g.TEstata->rowCount(), 3);
        EXPECT_EQ(g.TEstata->item(0, 5)->text(), QStringLiteral("7"));
        EXPECT_EQ(g.TEstata->item(1, 5)->text(), QStringLiteral("8"));
        EXPECT_EQ(g.TEstata->item(2, 1)->text(), QStringLiteral("TOTALE"));
        // Counts from 0, so this ticks note 8, whose single row then fills COrpo.
        g.TEstata_ItemClick(1);
        EXPECT_EQ(g.COrpo->rowCount(), 1);
        g.CMDIVIO_Click();
    });
    ASSERT_TRUE(sales::mostraDialogoAcquisizione(r));
    dlg->expectAllAnswered();
    // Operation, then OPEFATDIF and TESTFATT run together. "300:0S" is the unticked note,
    // unchanged; "301:500N" is tied to invoice 500 and no longer waiting. The inner ORDER BY fixes
    // the order in which the two are joined.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(OPERAZIONE || ':' || OPEFATDIF || TESTFATT) FROM "
                                         "(SELECT * FROM vlm_01tb WHERE OPERAZIONE IN (300, 301) ORDER BY OPERAZIONE)"))
                  .toString(),
              QStringLiteral("300:0S,301:500N"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = 500 AND NUMRIG = 1")).toString(),
              QStringLiteral("Rif. DDT N. 8 del 15/03/24"));
    // The reference row and the one row of note 8.
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("VF")).size(), 2);
}

// A voucher chosen in the document list is ticked and, confirmed, invoiced into the invoice.
TEST_F(Comodo, ATickedVoucherIsInvoicedByTheConfirmButton) {
    auto buono = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"),
                          QStringLiteral("vlm_01tb"), {5, 2}, QString());
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    // Vouchers are looked for in two tables, and the dialog gets both lists, as ACQrs and ACQrs2.
    // Both recordsets must outlive the run.
    db::Recordset consegna = sales::candidatiBuoni(db(), QStringLiteral("vlm_01tb"), QStringLiteral("ROSSI"),
                                                   QStringLiteral("VF"), 500);
    db::Recordset operazioni = sales::candidatiBuoni(db(), QStringLiteral("vlm_01t"), QStringLiteral("ROSSI"),
                                                     QStringLiteral("VF"), 500);
    sales::RichiestaAcquisizione r;
    r.ACQclifor = QStringLiteral("ROSSI");
    r.ACQrstesta = &fat->testata;
    r.ACQrscorpo = &fat->corpo;
    r.ACQcosa = QStringLiteral("BUONI");
    r.ACQno_me = QStringLiteral("ROSSI (ROSSI)");
    r.ACQrs = &consegna;
    r.ACQrs2 = &operazioni;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermi la fatturazione del/i 1 buoni selezionato/i ? "), dialogs::vbYes);
    // Comes between the confirmation and the closing message, and was not expected when whole
    // delivery notes were invoiced.
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti dell'operazione (data e numero) ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    bool chiuso = false;
    dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Acquisizione Buoni del cliente ROSSI (ROSSI)"));
        ASSERT_EQ(g.TEstata->rowCount(), 2);
        EXPECT_EQ(g.TEstata->item(1, 1)->text(), QStringLiteral("TOTALE"));
        EXPECT_EQ(g.NUMEROselezionati, 0);
        // One click does three things, checked below: it marks the line OK, loads the voucher's
        // two rows and raises the count that the confirmation box quotes.
        g.TEstata_ItemClick(0);
        EXPECT_EQ(g.TEstata->item(0, 3)->text(), QStringLiteral("OK"));
        EXPECT_EQ(g.COrpo->rowCount(), 2);
        EXPECT_EQ(g.NUMEROselezionati, 1);
        g.CMDIVIO_Click();
        // The confirm button must close the dialog by itself; this callback does not unload it.
        chiuso = !g.isLoaded();
    });
    ASSERT_TRUE(sales::mostraDialogoAcquisizione(r));
    dlg->expectAllAnswered();
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 300")).toLongLong(), 500);
    EXPECT_FALSE(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("VF")).isEmpty());
}

// F9 and Yes on a supplier's delivery note that another workstation began taking after the list
// was read (its first row taken whole into another load): the dialog says so and takes none of
// the note, whose rows stay listed as not taken; the purchase stays as it was.
TEST_F(Comodo, ANoteAnotherWorkstationIsTakingIsRefusedWholeByTheDialog) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5, 4, 2});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    auto altro = destinazione(501, QStringLiteral("AM"), QStringLiteral("FORN1"));
    // Read before the other workstation acts, so the dialog works from a list that is out of date
    // by the time F9 is pressed.
    db::Recordset candidati = candidatiFornitore();
    frmComodo& f = ddtFornitore(*acq, candidati);
    dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT    7 05/03/13 ?"), dialogs::vbYes);
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Il DDT    7 05/03/13 è in acquisizione da un'altra postazione: "
                                        "nessuna riga acquisita."),
                      dialogs::vbOK);
    QStringList dopoAltra;
    mostra(QStringLiteral("ACQUISTI"), [&](frmComodo& g) {
        ASSERT_EQ(g.COrpo->rowCount(), 3);
        // The other workstation, from its own list, takes the note's first row.
        QList<sales::acquisizione::Voce> sua = voci(sales::acquisizione::Modo::DdtFornitore, QStringLiteral("FORN1"),
                                                   QStringLiteral("AM"), 501);
        ASSERT_FALSE(sua.isEmpty());
        sales::acquisizione::Destinazione d = dest(*altro, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"));
        sales::acquisizione::CampiRiga c = campi(sua[0]);
        QString totale = QStringLiteral("3");
        ASSERT_TRUE(sales::acquisizione::acquisisce(d, sua[0], c, sales::acquisizione::TASTO_F9, false, totale).fatto);
        // Taken after the other workstation's row and before F9, so equality at the end means the
        // dialog itself wrote nothing, not that nothing was taken.
        dopoAltra = stato();
        QTest::keyClick(g.COrpo, Qt::Key_F9);
        // The second and third rows were still free, yet they are refused with the first: a note
        // is taken whole or not at all.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(g.COrpo->item(r, sales::acquisizione::C_STATO - 1)->text(), QString()) << r;
        EXPECT_EQ(g.txttotconto->text(), QStringLiteral("3"));
        QTest::keyClick(g.COrpo, Qt::Key_Escape);
    });
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), dopoAltra);
    EXPECT_TRUE(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("AM")).isEmpty());
}
