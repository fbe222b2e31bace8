// The sales-document window opened from the menu in its four programs, its search state, the
// page changes and the Esc action.
#include "app/core_commands.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/blocchi.h"
#include "sales/frmVendite.h"
#include "schema/create.h"
#include "support/contesto_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "finestre_vendite.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using util::commands;

// Every test starts from an empty working context and a newly created archive holding one company,
// so values such as "Scuole", '0502' or 15/03/2024 in the tests below come from SetUp. Anything a
// window reads while loading must be in the archive or the context before its opener is called.
class VenditeTest : public velmo::testing::DialogsTest {
protected:
    // The main window and the command table are cleared before the core commands are registered,
    // so that nothing left by another test is still bound. The context is filled in two steps: the
    // accounting helper first, then the values these tests rely on, which therefore win where both
    // set the same field.
    void SetUp() override {
        resetContext();
        app::destroyMainWindow();
        commands().clear();
        app::registerCoreCommands(commands());
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        // These columns are read back by the loading test: deslist2 names the second price list,
        // stfat gives three invoice copies, and PAGASTANDARD selects the payment term at opening.
        // The delivery-note copies are left out, which is how the default of one copy is reached.
        arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, deslist2, stfat, PAGASTANDARD, RICTRA, PROVAR) "
                                    "VALUES ('Libreria Prova', 'Scuole', 3, 'RB', '0502', '0504')"));
        // c6 holds the term's own payment text, so choosing RB describes the payment as "Ri.Ba."
        // and not as "Ricevuta bancaria". C4 stays empty here, and the payment-term test relies on
        // that to see the bank list closed for RB.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, c6) VALUES ('PA', 'RB', 'Ricevuta bancaria', 'Ri.Ba.')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CB', 'B1', 'Banca uno')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_con (codice, descrizION, CLASSIFICA) VALUES ('0101', 'Cassa', 'A')"));
        // A revenue account, present so that the account list has something to leave out: the
        // tests expect '0101' alone in it.
        arc->execute(QStringLiteral("INSERT INTO vlm_con (codice, descrizION, CLASSIFICA) VALUES ('0501', 'Vendite', 'R')"));
        velmo::testing::impostaContestoContabile();
        Context& c = ctx();
        c.DBazienda = arc;
        c.UTENTEcorrente = QStringLiteral("ANNA");
        c.CONTOcassa = QStringLiteral("0101");
        c.DATAlavoro = QDate(2024, 3, 15);
        // Written in small letters, while the receipt form expected at loading is the entry whose
        // code is (SN): the match must not depend on case.
        c.PRGSTAfiscale = QStringLiteral("sn");
    }
    // The windows go first, while the context still holds the database and settings they work
    // with. Only then is the context reset and the base fixture, which owns the scripted dialogs,
    // taken down.
    void TearDown() override {
        velmo::testing::chiudeFinestreVendite();
        resetContext();
        DialogsTest::TearDown();
    }
    static QList<frmVendite*> finestre() { return velmo::testing::finestreVendite(); }
    // Picks the window with the greatest title, compared as text, or nullptr when none is open.
    // Among windows of one program the number in brackets decides, so "Fatturazione (2)" beats
    // "Fatturazione (1)". Across programs the name decides: "Fatturazione (1)" beats "Emissione
    // DDT (1)" whichever was opened last, so a test that mixes programs must remove the earlier
    // window first.
    frmVendite* ultima() {
        frmVendite* u = nullptr;
        for (frmVendite* f : finestre())
            if (!u || f->windowTitle() > u->windowTitle())
                u = f;
        return u;
    }
    // Folds a key's caption and its enabled state into one value: a disabled key reads "-"
    // whatever its caption says. Comparing with a caption thus also proves that the key is
    // enabled; a test that needs the caption of a grey key must read CMD(n)->text() itself.
    QString tasto(frmVendite* f, int n) { return f->CMD(n)->isEnabled() ? f->CMD(n)->text() : QStringLiteral("-"); }

    // Declared before arc because members are destroyed in reverse order: the fixture's hold on
    // the database is released before the temporary drives that contain its file.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

// One table row for each way of opening the window. The cases run in the same test, and each
// expects the number (1) in its title, so a case must close its window and free its place before
// the next one starts.
TEST_F(VenditeTest, EachMenuCommandOpensItsProgramInTheSearchState) {
    app::frmMain& m = app::mainWindow();
    m.Load();
    // In the captions the ampersand marks the underlined shortcut character, so "F&5" is the F5
    // key. A "-" means the key must be disabled, as tasto() reports it. The returns row expects a
    // bare "F&5": the key is enabled there but has no further words.
    struct Caso {
        const char* voce; // menu item; empty: the quotes' toolbar button
        const char* programma;
        const char* caption;
        const char* f5;
        const char* f11;
        const char* menuprov;
        bool senzaContabilita;
    } casi[] = {
        {"vefa", "VENDITE_F", "Fatturazione (1)", "F&5 Ricerca N. fattura", "&F11 Nuova vendita", "VF", false},
        {"ddt", "VENDITE_B", "Emissione DDT (1)", "F&5 Ricerca N. Ddt", "&F11 Nuova vendita", "VD", true},
        {"recli", "CL_NOTE", "Reso clienti (1)", "F&5", "&F11 Nuovo reso", "RC", false},
        {"", "PREVENTIVI", "Preventivi (1)", "-", "&F11 Nuovo preventivo", "VF", true},
        {"man", "VENDITE_F", "Manutenzione Buoni (1)", "F&5 Ricerca N. fattura", "&F11 Nuova vendita", "VF", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.caption);
        // The quotes have no menu item in this table, so they are opened by calling the opener
        // directly. The other rows trigger the menu action, which also checks that the command is
        // registered and enabled.
        if (*k.voce) {
            QAction* a = m.voce(QLatin1String(k.voce));
            ASSERT_TRUE(a && a->isEnabled());
            a->trigger();
        } else {
            app::APREpreventivi();
        }
        frmVendite* f = ultima();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PRO_GRAMMAMMA, QLatin1String(k.programma));
        EXPECT_EQ(f->windowTitle(), QLatin1String(k.caption));
        EXPECT_EQ(f->INTESTA_form, QLatin1String(k.caption));
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
        EXPECT_FALSE(f->st.DOCUMENTOaperto);
        EXPECT_EQ(f->st.MENUPROVfinestra, QLatin1String(k.menuprov));
        EXPECT_EQ(f->st.SENZAcontabilita, k.senzaContabilita);
        EXPECT_EQ(tasto(f, 1), QStringLiteral("F&1 Ricerca cliente"));
        EXPECT_EQ(tasto(f, 5), QLatin1String(k.f5));
        EXPECT_EQ(tasto(f, 8), QStringLiteral("F&8 Cambia data di lavoro (15/03/2024)"));
        EXPECT_EQ(tasto(f, 11), QLatin1String(k.f11));
        // The keys not compared above, which must all be grey while the window is only searching.
        for (int n : {2, 3, 4, 6, 7, 9})
            EXPECT_EQ(tasto(f, n), QStringLiteral("-")) << n;
        // isVisibleTo asks whether the key would show if the window itself were shown, so the
        // check does not depend on the window being on screen.
        EXPECT_TRUE(f->CMD(0)->isVisibleTo(f));
        // Invoicing and voucher maintenance run the same program, VENDITE_F, with the same keys.
        // What tells them apart in this table is the title and manutenzioneBuoni().
        EXPECT_EQ(f->manutenzioneBuoni(), QLatin1String(k.caption).startsWith(QLatin1String("Manutenzione")));
        EXPECT_EQ(f->lbl_txtNfat->text(), QLatin1String(k.programma) == QLatin1String("CL_NOTE")
                                              ? QStringLiteral("N° Nota credito")
                                              : QStringLiteral("N° Fattura"));
        // Esc on the header page with no document closes the window and frees its place.
        const int aperte = util::FORMvenditeaperte();
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Escape);
        // A deletion asked for with deleteLater waits for the event loop, which does not run
        // between these lines. Delivering it here keeps a closed window from still being found by
        // finestre() below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(util::FORMvenditeaperte(), aperte - 1);
        EXPECT_TRUE(finestre().isEmpty());
    }
}

TEST_F(VenditeTest, LoadingTakesTheCompanysSettings) {
    // Emptied in the company record after the opening: the window leaves the working context's
    // accounts as they were loaded.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET RICTRA = '', PROVAR = ''"));
    // Taken before the window opens, to be compared afterwards: loading with an empty PROVAR must
    // leave the context's account as it was, not blank it.
    const QString proventi = ctx().CONTOproventivari;
    app::APREfatturazione();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    // Five price lists are offered whether or not the company named them. Only deslist2 is filled
    // in, so the first keeps its built-in name "Listino 1" and the second reads "Scuole".
    EXPECT_EQ(f->LIStino->count(), 5);
    EXPECT_EQ(f->LIStino->itemText(0), QStringLiteral("Listino 1"));
    EXPECT_EQ(f->LIStino->itemText(1), QStringLiteral("Scuole"));
    EXPECT_EQ(f->st.COPIEfattura, 3.0);
    EXPECT_EQ(f->st.COPIEddt, 1.0); // empty copies print one
    // Still '0502' although RICTRA was emptied just above: the value is the one the context
    // already had.
    EXPECT_EQ(ctx().CONTOricavitrasporto, QStringLiteral("0502"));
    EXPECT_EQ(ctx().CONTOproventivari, proventi);
    // Only accounts that are neither revenue nor cost, each once, with their classification.
    QStringList conti;
    for (int i = 0; i < f->COnti->count(); ++i)
        conti << f->COnti->itemText(i);
    // A list entry carries the classification straight after the description, "Cassa" and "A"
    // giving "CassaA --(0101)". The box's current text is written without it, so the text shown at
    // opening is not equal to any entry of the list, and looking it up by exact text would find
    // nothing.
    EXPECT_EQ(conti, QStringList{QStringLiteral("CassaA --(0101)")});
    EXPECT_EQ(f->COnti->currentText(), QStringLiteral("Cassa --(0101)"));
    EXPECT_EQ(f->MODULOricevuta->currentText(), QStringLiteral("Standard Norvane  --(SN)"));
    EXPECT_EQ(f->LISTApaga->currentText(), QStringLiteral("Ricevuta bancaria --(RB)"));
    EXPECT_EQ(f->txtdesope->text(), QStringLiteral("Ri.Ba."));
    EXPECT_EQ(f->Banca->itemText(0), QStringLiteral("Nessuna banca"));
    // The trailing blank belongs to the entry's text. Code or tests that compare the whole string
    // must keep it.
    EXPECT_EQ(f->Banca->itemText(1), QStringLiteral("Aggiorna lista "));
    EXPECT_EQ(f->Banca->itemText(2), QStringLiteral("Banca uno --(B1)"));
    // Index 2 puts the free destination after two fixed entries and ahead of any destination read
    // from the tables.
    EXPECT_EQ(f->DESTInatario->findText(QStringLiteral("DESTINAZIONE LIBERA --(DDD)")), 2);
    // The price list is taken by its position, whatever its name ends with.
    f->LIStino->setCurrentIndex(1);
    // Position 1 gives list number 2, although the entry reads "Scuole" and has no number in its
    // name to take it from.
    EXPECT_EQ(f->numeroListino(), 2);
}

// The rows are inserted before the window opens because the lists are filled at loading. They
// cover the odd cases: a person with and without a first name, a note with no code, and accounts
// lacking a classification or a code.
TEST_F(VenditeTest, HeaderListsHoldTheirFixedEntriesTheirTableRowsAndTheDefaultsComeBackOnClosing) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C16) VALUES ('AD', 'D1', 'Rossi', 'Mario')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('AD', 'D2', 'Studio Bianchi')"));
    // A note without a code is still listed, as "Senza codice --()". The account inserted below
    // without a code is not listed, so the two lists treat an empty code differently.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('NC', '', 'Senza codice')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'M2', 'Magazzino due')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('PA', 'CO', 'Contanti')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_con (codice, descrizION) VALUES ('0102', 'Senza classifica')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_con (codice, descrizION, CLASSIFICA) VALUES ('', 'Senza codice', 'A')"));
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET PAGASTANDARD = 'CO'"));
    app::APREfatturazione();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    auto voci = [](const QComboBox* k) {
        QStringList v;
        for (int i = 0; i < k->count(); ++i)
            v << k->itemText(i);
        return v;
    };
    EXPECT_EQ(voci(f->TRAsporto), (QStringList{"Mittente  --(MI)", "Destinatario --(DE)", "Vettore  --(VE)"}));
    EXPECT_EQ(voci(f->MODULOricevuta), (QStringList{"Standard Norvane  --(SN)", "Modulo Quarnel  --(MQ)"}));
    // The entry is built from name, blank, first name and then the code. With C16 filled in it
    // reads "Rossi Mario --(D1)"; with C16 empty the blank stays, which gives the two spaces in
    // "Studio Bianchi  --(D2)".
    EXPECT_EQ(voci(f->DELegato), (QStringList{"Nessun delegato", "Aggiorna lista ", "Rossi Mario --(D1)",
                                              "Studio Bianchi  --(D2)"}));
    EXPECT_EQ(voci(f->CMBnote), (QStringList{"Nessuna nota", "Aggiorna lista ", "Senza codice --()"}));
    EXPECT_EQ(voci(f->CMBdeposito), (QStringList{"", "Aggiorna lista ", "Magazzino due --(M2)"}));
    EXPECT_EQ(voci(f->COnti), QStringList{QStringLiteral("CassaA --(0101)")});
    // A kind written in small letters or unknown adds nothing.
    QList<int> prima;
    // Counts the entries of every combo box in the window, so that a load adding rows to the wrong
    // list would be noticed too. The two snapshots can be compared position by position because no
    // box is created or removed between them.
    for (QComboBox* c : f->findChildren<QComboBox*>())
        prima << c->count();
    for (const char* tipo : {"cv", "XX"}) {
        QString k = QLatin1String(tipo);
        f->CARICAtabella(k);
    }
    QList<int> dopo;
    for (QComboBox* c : f->findChildren<QComboBox*>())
        dopo << c->count();
    EXPECT_EQ(dopo, prima);
    // A term without its own payment text describes the payment with its name.
    EXPECT_EQ(f->LISTApaga->currentText(), QStringLiteral("Contanti --(CO)"));
    EXPECT_EQ(f->txtdesope->text(), QStringLiteral("Contanti"));
    // The two fields are emptied by hand so that what they show afterwards can only have been put
    // back by CHIUDEoperazione: the cash account from the context and the text of the company's
    // standard term.
    f->COnti->setEditText(QString());
    f->txtdesope->clear();
    f->CHIUDEoperazione(false);
    EXPECT_EQ(f->COnti->currentText(), QStringLiteral("Cassa --(0101)"));
    EXPECT_EQ(f->txtdesope->text(), QStringLiteral("Contanti"));
}

TEST_F(VenditeTest, KeyCaptionsReadOnTheCompanysKeyColour) {
    // A company may keep black keys (a first company is made with the delivery-note keys black).
    ctx().COLOREvendite = 0;
    app::APREfatturazione();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    // A colour of 0 paints the keys black, and the caption must then turn white to stay readable;
    // with 0xFFFFFF below it turns black.
    EXPECT_EQ(f->keyButton(0)->palette().color(QPalette::Button), QColor(Qt::black));
    EXPECT_EQ(f->keyButton(0)->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // The first window is unloaded before the colour changes, so the white keys checked next
    // belong to a window opened with the new colour.
    f->Unload();
    ctx().COLOREvendite = 0xFFFFFF;
    app::APREfatturazione();
    f = ultima();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->keyButton(0)->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

// The limit is four windows for sales and returns together: four invoice windows are opened, and
// the one refused is a returns window. The refusal must leave the number of windows and the count
// of taken places both at four.
TEST_F(VenditeTest, AFifthSalesWindowIsRefused) {
    for (int i = 0; i < 4; ++i)
        app::APREfatturazione();
    EXPECT_EQ(finestre().size(), 4);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Raggiunto il limite massimo form vendite/resi."), dialogs::vbOK);
    app::APREresoclienti();
    EXPECT_EQ(finestre().size(), 4);
    EXPECT_EQ(util::FORMvenditeaperte(), 4);
}

TEST_F(VenditeTest, F8ChangesTheWindowsWorkDateOnly) {
    app::APREddt();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    // The answer is queued before the key is pressed, since the input box is answered from the
    // script while the key is being handled. The same order holds for every expected dialog here.
    dlg->expectInput(QStringLiteral("31-12-2013"));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F8);
    EXPECT_EQ(f->st.DATAlavorofinestra, QDate(2013, 12, 31));
    // F8 writes the date into the window's own state. The context's date, which other windows
    // start from, must stay at 15/03/2024.
    EXPECT_EQ(ctx().DATAlavoro, QDate(2024, 3, 15));
    EXPECT_EQ(tasto(f, 8), QStringLiteral("F&8 Cambia data di lavoro (31/12/2013)"));
    // A text that is not a date is dropped and the previous date stays, so the window still works
    // on 31/12/2013. This time the key is clicked, which covers the mouse as well as the keyboard.
    dlg->expectInput(QStringLiteral("non è una data"));
    f->CMD(8)->click();
    EXPECT_EQ(f->st.DATAlavorofinestra, QDate(2013, 12, 31));
    // A disabled key does nothing and asks nothing.
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F9);
}

// Each box's own keys: a function key pressed in a box that hands the keys on runs the key
// bar's (F8 asks the work date here), with Shift too; a box whose keys are its own keeps them.
TEST_F(VenditeTest, AFunctionKeyReachesTheBarOnlyFromTheBoxesThatHandItOn) {
    app::APREddt();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    struct Caso {
        QWidget* campo;
        Qt::KeyboardModifiers modificatori;
        bool allaBarra;
    } casi[] = {
        {f->TXTDATACONS, Qt::NoModifier, true},     // the common convention
        {f->TXTDATACONS, Qt::ShiftModifier, true},
        {f->txtcodart, Qt::NoModifier, true},
        {f->LIStino, Qt::NoModifier, true},
        {f->CHKFUO, Qt::NoModifier, true},
        {f->txtgen1, Qt::NoModifier, true},
        {f->txtPnumddt, Qt::NoModifier, true},      // a number confirmed by F4: the others to the bar
        {f->txtnumord, Qt::NoModifier, true},
        {f->txtspetra, Qt::NoModifier, true},
        {f->txtPsco, Qt::NoModifier, true},
        {f->TXTSCO2, Qt::NoModifier, true},
        {f->TXTCOLLI, Qt::NoModifier, true},        // F4 saves, the others to the bar as from the expenses
        {f->txtconai, Qt::NoModifier, true},
        {f->txtCODcli, Qt::NoModifier, false},      // F2 lists the customers, no other key
        {f->txtgen2, Qt::NoModifier, false},
        {f->TXTpIMP, Qt::NoModifier, false},
        {f->txtdatapag, Qt::NoModifier, false},     // the payment: F4 records
        {f->LISTApaga, Qt::NoModifier, false},
        {f->txtanno, Qt::NoModifier, false},
        {f->txtdestfis, Qt::NoModifier, false},
        {f->txtnumini, Qt::NoModifier, false},
        {f->txtoggetto, Qt::NoModifier, false},
        {f->txtfidelity1, Qt::NoModifier, false},
    };
    for (const Caso& c : casi) {
        const QString nome = c.campo->objectName() + (c.modificatori ? QStringLiteral(" Shift") : QString());
        // The record of calls is emptied for each box because the check below counts them: exactly
        // one question where the key reaches the bar, none where the box keeps it.
        dlg->clearCalls();
        if (c.allaBarra)
            dlg->expectInput(QStringLiteral("31-12-2013"));
        // Put back for each case; otherwise a date changed by an earlier box would make a key that
        // did nothing look as if it had worked.
        f->st.DATAlavorofinestra = QDate(2024, 3, 15);
        // The event is delivered to the box itself, which needs neither the focus nor its page in
        // front, so boxes of all four pages can be tried in one loop.
        QTest::keyClick(c.campo, Qt::Key_F8, c.modificatori);
        EXPECT_EQ(f->st.DATAlavorofinestra, c.allaBarra ? QDate(2013, 12, 31) : QDate(2024, 3, 15))
            << nome.toStdString();
        EXPECT_EQ(dlg->calls().size(), c.allaBarra ? 1u : 0u) << nome.toStdString();
        dlg->expectAllAnswered();
    }
}

TEST_F(VenditeTest, WithoutADocumentThePageStaysTheHeader) {
    app::APREfatturazione();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    f->ANAgrafica->setCurrentIndex(2);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
}

// A document as the shell sees it, shown without the loading of a later group: the state a
// loaded document leaves.
class DocumentoTest : public VenditeTest {
protected:
    // Opens a window and sets by hand the flags of an open, saved and unchanged document. RStesta
    // stays null: there is no header record behind it, so a test that needs the lock or header
    // values has to open the recordset itself.
    frmVendite* apre(void (*opener)()) {
        opener();
        frmVendite* f = ultima();
        f->st.DOCUMENTOaperto = true;
        f->st.DOCUMENTOsalvato = true;
        f->st.ALTRIDATIinvariati = true;
        f->st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        return f;
    }
};

// The pages are numbered 0 header, 1 rows, 2 foot, 3 other data. Esc leads from the rows and the
// other data to the foot, and from the foot it closes the document, unless something on the page
// has to be dealt with first.
TEST_F(DocumentoTest, EscOnEachPageGoesWhereItShould) {
    frmVendite* f = apre(app::APREfatturazione);
    // Rows page, article search: to the foot page.
    f->scheda(1);
    EXPECT_EQ(tasto(f, 1), QStringLiteral("F&1 Produttore"));
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    // Rows page, row state: the row is cleared and the page stays.
    f->scheda(1);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    // This flag alone changes what Esc means on the rows page: when set, Esc clears the row and
    // stays; when clear, as above, it leaves for the foot.
    f->st.RIGAattiva = true;
    QTest::keyClick(f->txtcodart, Qt::Key_Escape);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(f->st.RIGAattiva);
    EXPECT_TRUE(f->txtcodart->text().isEmpty());
    // Other-data page with a typed amount and F4 on: asks; No keeps the page.
    f->scheda(3);
    f->TXTpIMP->setText(QStringLiteral("12,50"));
    // The question needs both an amount and an enabled F4. Below, F4 is not switched off by the
    // test, yet an amount of "0" lets Esc through without asking.
    f->CMD(4)->setEnabled(true);
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente uscire senza salvare"), dialogs::vbNo);
    f->ESEGUEtastoESC();
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    // Amount 0: no question; without numbers back to the foot page.
    f->TXTpIMP->setText(QStringLiteral("0"));
    f->ESEGUEtastoESC();
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    // Foot page of an invoice without rows and saved: closed, back to the search state.
    f->ESEGUEtastoESC();
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(tasto(f, 11), QStringLiteral("&F11 Nuova vendita"));
}

TEST_F(DocumentoTest, LeavingTheFootUnsavedIsRefused) {
    frmVendite* f = apre(app::APREddt);
    f->scheda(2);
    f->st.DOCUMENTOsalvato = false;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Salvare prima le modifiche."), dialogs::vbOK);
    // Changing the tab from code goes through the same check as a click. The page is put back to
    // the foot and F4 is offered as the way out.
    f->ANAgrafica->setCurrentIndex(1);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva"));
}

// The fiscal-form print keeps the other-data page in front: the refusal to leave an unsaved
// foot and the print state bringing its page back once called each other without end.
TEST_F(DocumentoTest, TheFiscalFormPrintFromAnUnsavedFootStaysOnItsPageUntilEsc) {
    for (void (*opener)() : {app::APREfatturazione, app::APREddt}) {
        frmVendite* f = apre(opener);
        f->scheda(2);
        f->st.DOCUMENTOsalvato = false;
        // F10 is allowed from an unsaved foot although other ways off that page are refused: the
        // print state takes the window to page 3 with no message, as the empty call list below
        // confirms.
        f->ESEGUEtastoF10();
        EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("MODULOFISCALE"));
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
        f->ANAgrafica->setCurrentIndex(2); // a click on the foot's tab: the page stays
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
        EXPECT_TRUE(dlg->calls().empty());
        // Esc goes back to the foot, still unsaved: leaving it is refused as ever.
        f->ESEGUEtastoESC();
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
        EXPECT_TRUE(f->st.STATOfinestra.isEmpty());
        dlg->expectMsgBox(QStringLiteral("Attenzione: Salvare prima le modifiche."), dialogs::vbOK);
        f->ANAgrafica->setCurrentIndex(1);
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
        EXPECT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva"));
        // The window is deleted before the next opener runs. With it still open, ultima() would
        // return the invoice window again in the second pass, because "Fatturazione" sorts after
        // "Emissione DDT".
        qDeleteAll(finestre());
        // The refusal just answered is on record; without this the next pass would fail its check
        // that no dialog was called.
        dlg->clearCalls();
    }
}

// The same Esc is pressed twice: No leaves document and page as they were, Yes closes the document
// unsaved and returns to the header.
TEST_F(DocumentoTest, EscOnAnUnsavedInvoiceFootAsksFirst) {
    frmVendite* f = apre(app::APREfatturazione);
    f->scheda(2);
    f->st.DOCUMENTOsalvato = false;
    f->txtPnumfat->setText(QStringLiteral("12"));
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente uscire senza salvare ? "), dialogs::vbNo);
    f->ESEGUEtastoESC();
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente uscire senza salvare ? "), dialogs::vbYes);
    f->ESEGUEtastoESC();
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
}

TEST_F(DocumentoTest, IssuedWarningOnceAndNotesHoldTheRowsPage) {
    frmVendite* f = apre(app::APREfatturazione);
    // An invoice number in the header marks the document as already issued. The warning comes on
    // going to the rows, and a single answer is queued for the two visits, so a second warning
    // would have none.
    f->txtNfat->setText(QStringLiteral("7"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Fattura già emessa."), dialogs::vbOK);
    f->scheda(1);
    f->scheda(0);
    f->scheda(1); // once per document
    f->st.STATOfinestra = QStringLiteral("NOTE");
    dlg->expectMsgBox(QStringLiteral("Salvare e premere ESC per terminare le note."), dialogs::vbOK);
    f->ANAgrafica->setCurrentIndex(0);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
}

TEST_F(DocumentoTest, EscOnTheHeaderClosesTheDocumentAndReleasesItsMark) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (operazione, tipo, STATUS) VALUES (5, 'VF', 0)"));
    frmVendite* f = apre(app::APREfatturazione);
    // The header record is opened by hand because apre() leaves it null, and both taking and
    // releasing the lock work on the document's own row.
    f->RStesta = std::make_unique<db::Recordset>(
        arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE operazione = 5")));
    // The lock as the document's opening takes it.
    ASSERT_TRUE(f->BLOCCAoperazione());
    // The lock is the STATUS column of the header row, so it is read from the database and not
    // from the window. After Esc it must be false again, or the document would stay marked as in
    // use.
    EXPECT_TRUE(arc->scalar(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE operazione = 5")).toBool());
    f->ESEGUEtastoESC();
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->RStesta, nullptr);
    EXPECT_FALSE(arc->scalar(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE operazione = 5")).toBool());
    EXPECT_EQ(tasto(f, 8), QStringLiteral("F&8 Cambia data di lavoro (15/03/2024)"));
}

// C4 decides whether the bank list opens: 'B' opens it, 'c' does not, and neither does the empty
// value of the RB term made in SetUp.
TEST_F(DocumentoTest, ThePaymentTermOpensTheBankForBankTermsAndGoesToThePaymentList) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C4) VALUES ('PA', 'BO', 'Bonifico', 'B')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C4) VALUES ('PA', 'CO', 'Contanti', 'c')"));
    frmVendite* f = apre(app::APREfatturazione);
    struct Caso {
        const char* voce;
        bool banca;
    } casi[] = {{"Bonifico --(BO)", true}, {"Contanti --(CO)", false}, {"Ricevuta bancaria --(RB)", false}};
    for (const Caso& k : casi) {
        const int i = f->PAGAmento->findText(QLatin1String(k.voce), Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << k.voce;
        f->PAGAmento->setCurrentIndex(i);
        // Called directly because setting the index from code does not emit the combo box's
        // activated signal, which stands for a choice made by the user.
        f->CAMBIApagamento();
        EXPECT_EQ(f->Banca->isEnabled(), k.banca) << k.voce;
        EXPECT_EQ(f->LISTApaga->currentText(), f->PAGAmento->currentText()) << k.voce;
    }
}

TEST_F(DocumentoTest, NewDocumentTakesANumberOnlyForACustomerChosenAndOpensOnTheRows) {
    ctx().PERCORSOprogramma = QStringLiteral("C:\\VELMO");
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Mario')"));
    for (const char* conto : {"0301", "0502", "0503", "0504", "0505"})
        arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                     {QLatin1String(conto), QLatin1String(conto)});
    frmVendite* f = apre(app::APREfatturazione);
    // apre() marks a document as open. Closing it and setting the search keys again brings back
    // the state in which F11 starts a new sale.
    f->CHIUDEoperazione(false);
    f->IMPOSTAtastiricerca();
    // The customer picker hands its choice over through a file named after the user, here
    // C:\VELMO\ANNASELcliente, which the window reads once the picker has closed.
    const QString scelta = ctx().PERCORSOprogramma + QStringLiteral("\\") + ctx().UTENTEcorrente + QStringLiteral("SELcliente");
    auto picker = [&](const QString& codice) {
        // Both strings are captured by value because the handler runs later, when the modal window
        // opens, after this lambda has returned.
        dlg->onModal(QStringLiteral("frmComodo"), [codice, scelta](Form& g) {
            g.Unload(); // closed without a choice it writes "1234567890": the pick is written after
            files::writeLine(scelta, codice);
        });
    };
    const int prima = arc->scalar(QStringLiteral("SELECT operazione FROM vlm_ditt")).toInt();
    // Two outcomes that must not start a document: the picker's mark for no choice, and the
    // generic customer's code. In both cases the company's counter stays put, so no operation
    // number is wasted.
    for (const char* nessuno : {"1234567890", "CL-GE"}) {
        picker(QLatin1String(nessuno));
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_F11);
        EXPECT_FALSE(f->st.DOCUMENTOaperto);
        EXPECT_EQ(arc->scalar(QStringLiteral("SELECT operazione FROM vlm_ditt")).toInt(), prima);
    }
    picker(QStringLiteral("ROSSI"));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F11);
    // The counter moves by exactly one, and the new header row, the customer on it and the search
    // field must all carry that same number.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT operazione FROM vlm_ditt")).toInt(), prima + 1);
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = ?"), {prima + 1}).toString(),
              QStringLiteral("ROSSI"));
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(f->TXTTESTricerca->text(), QString::number(prima + 1));
}

} // namespace
} // namespace velmo::sales

namespace velmo::sales {
namespace {

class CampiTest : public DocumentoTest {
protected:
    frmVendite* riga() {
        frmVendite* f = apre(app::APREfatturazione);
        // Focus moves only inside the active window. Without activation
        // QApplication::focusWidget() would not report the field and the focus checks of this
        // fixture could not hold.
        QApplication::setActiveWindow(f);
        f->activateWindow();
        f->scheda(1);
        return f;
    }
};

TEST_F(CampiTest, TheOtherIdentifiersWaitForAnArticleCodeAndOfferTheirWriteBack) {
    frmVendite* f = riga();
    f->txtbar->setFocus();
    // The hand-over of the keyboard to the article code is queued, not done inside the focus
    // event, so it shows only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->txtcodart);
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    EXPECT_FALSE(f->tastiAllaFinestra());

    f->txtcodart->setText(QStringLiteral("LIB1"));
    struct Caso {
        QLineEdit* campo;
        bool rigaAttiva;
        const char* offerta; // CAMPOaggiorna, empty: none
        const char* caption;
    } casi[] = {
        {f->txtcodint, false, "ALTROCOD", "F1&0 Aggiorna altro codice"},
        {f->txtbar, false, "", "F1&0"}, // the others ask for a loaded article
        {f->txtbar, true, "BARCODE", "F1&0 Aggiorna barcode"},
        {f->Txtcodcas, true, "CODCASA", "F1&0 Aggiorna codicecasa"},
        {f->Txtdes, true, "DESCRIZ", "F1&0 Aggiorna descrizione"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.offerta);
        // An article code alone is enough for the first identifier, but the others need a loaded
        // article as well: with LIB1 typed and this flag false, typing in txtcodint offers
        // ALTROCOD while typing in txtbar offers nothing.
        f->st.RIGAattiva = k.rigaAttiva;
        k.campo->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), k.campo);
        EXPECT_EQ(f->CMD(10)->text(), QStringLiteral("F1&0")); // entering a field withdraws the offer
        QTest::keyClicks(k.campo, QStringLiteral("x"));
        EXPECT_EQ(f->st.CAMPOaggiorna, QLatin1String(k.offerta));
        EXPECT_EQ(f->CMD(10)->text(), QLatin1String(k.caption));
    }
}

// A key typed ahead takes another page before the identifier hands the keyboard to the article
// code: the keyboard stays on the page now shown, never in the code hidden with the rows.
TEST_F(CampiTest, AnIdentifierLeftForAnotherPageBeforeItsTurnDoesNotCallTheHiddenCodeBack) {
    frmVendite* f = riga();
    f->txtbar->setFocus();
    // The page changes before events are processed, so the queued hand-over runs when the rows are
    // already hidden and must then give up.
    f->scheda(2);
    QCoreApplication::processEvents();
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    EXPECT_NE(fuoco, f->txtcodart);
    EXPECT_TRUE(fuoco->isVisible()) << fuoco->objectName().toStdString();
}

TEST_F(CampiTest, APriceListChoiceShowsItsPriceAndAnEmptyListReadsListino1) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, PREZZO2, PREZZO3) VALUES ('LIB1', 'Libro', 10, 9, 8)"));
    frmVendite* f = riga();
    f->txtcodart->setText(QStringLiteral("LIB1"));
    for (int i : {2, 1, 0}) {
        f->LIStino->setCurrentIndex(i);
        // Emitted by hand, since setCurrentIndex does not count as a user's choice. The prices are
        // 10, 9 and 8 for positions 0, 1 and 2, which is why the expected price is 10 minus the
        // index.
        emit f->LIStino->activated(i);
        EXPECT_EQ(vb::Val(f->txtpre->text()), 10.0 - i) << i;
    }
    f->LIStino->setFocus();
    f->LIStino->setEditText(QString());
    f->txtqua->setFocus();
    EXPECT_EQ(f->LIStino->currentText(), QStringLiteral("Listino 1"));
}

TEST_F(CampiTest, AnUnknownCustomerCodeIsRefusedOnce) {
    frmVendite* f = riga();
    f->scheda(0);
    // The customer frame is enabled first because a field inside a disabled frame cannot take the
    // focus.
    f->ANAGRAFICI->setEnabled(true);
    f->txtCODcli->setFocus();
    EXPECT_EQ(f->CMD(2)->text(), QStringLiteral("F&2 Lista clienti"));
    f->txtCODcli->setText(QStringLiteral("NESSUNO"));
    // One answer for one refusal: Enter and the loss of focus could each check the code, and the
    // message must not come twice.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice cliente inesistente."), dialogs::vbOK);
    QTest::keyClick(f->txtCODcli, Qt::Key_Return);
    EXPECT_TRUE(f->st.CODICEclientescelto.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->txtCODcli);
}

// The issuing step gives the window Enter and the function keys: Enter on the Esc button moves
// on; a field that keeps its keys, entered after, gives Enter back to the button, which it presses.
TEST_F(CampiTest, TheStepOrTheFieldEnteredLastSaysWhetherEnterOnAKeyButtonPressesIt) {
    frmVendite* f = riga();
    ASSERT_TRUE(f->st.DOCUMENTOaperto);
    f->scheda(0);
    f->IMPOSTAtastiemissione();
    ASSERT_TRUE(f->tastiAllaFinestra());
    f->CMD(0)->setFocus();
    QTest::keyClick(f->CMD(0), Qt::Key_Return);
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    EXPECT_NE(QApplication::focusWidget(), f->CMD(0));
    f->TXTTESTricerca->setFocus();
    EXPECT_FALSE(f->tastiAllaFinestra());
    f->CMD(0)->setFocus();
    QTest::keyClick(f->CMD(0), Qt::Key_Return);
    EXPECT_FALSE(f->st.DOCUMENTOaperto) << "Esc pressed: the document closes";
    EXPECT_EQ(QApplication::focusWidget(), f->TXTTESTricerca);
}

TEST_F(CampiTest, EnterMovesOnAndFunctionKeysReachTheWindowOnce) {
    frmVendite* f = riga();
    f->scheda(3);
    f->TXTpIMP->setFocus();
    QTest::keyClick(f->TXTpIMP, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), f->TXTpIMP);
    // F11 on the rows page in the article search: the acquisitions open, their keys on the Esc button.
    f->scheda(1);
    f->txtcodart->setFocus();
    QTest::keyClick(f->txtcodart, Qt::Key_F11);
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    EXPECT_TRUE(f->FRMacqusizioni->isVisibleTo(f));
    EXPECT_EQ(f->CMD(0)->text(), QStringLiteral("&Esc per finire"));
}

} // namespace
} // namespace velmo::sales

namespace velmo::sales {
namespace {

TEST_F(VenditeTest, NavigationFindsTheDocumentsOfTheWindowsMenuOnly) {
    // The window searches by MENUPROV 'VF', which leaves operations 3 and 8. Number 5 lies between
    // them and 11 after them, so stepping on from 3 must skip 5 and the last document must be 8.
    for (const char* r : {"(3, 'VF', 'VF')", "(8, 'VF', 'VF')", "(5, 'VF', 'VB')", "(11, 'NC', 'RC')"})
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (operazione, tipo, MENUPROV) VALUES ") + QLatin1String(r));
    // What opening a document posts to: the generic customer and the VAT account.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Cliente generico')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_con (codice, descrizION, CLASSIFICA) VALUES ('0301', 'Iva', 'P')"));
    app::APREfatturazione();
    frmVendite* f = ultima();
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* cercato;
        // The buttons are 0 first, 1 previous, 2 next and 3 last, the middle two starting from the
        // number in the search field.
        int bottone;
        const char* trovato; // empty: none in that direction, nothing opened or asked
    } casi[] = {{"", 0, "3"}, {"", 3, "8"}, {"3", 2, "8"}, {"8", 1, "3"}, {"8", 2, ""}, {"3", 1, ""}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.cercato)).arg(k.bottone).toStdString());
        f->TXTTESTricerca->setText(QLatin1String(k.cercato));
        f->findChild<QPushButton*>(QStringLiteral("TECMDSPORTA_%1").arg(k.bottone))->click();
        dlg->expectAllAnswered();
        EXPECT_EQ(f->TXTTESTricerca->text(), QLatin1String(*k.trovato ? k.trovato : k.cercato));
        // The cases share one window, so each begins with the document the last one opened. After
        // "8" and previous have opened 3, "8" and next finds nothing: the open document must be
        // closed all the same, its number cleared and the typed 8 left in place.
        EXPECT_EQ(f->st.DOCUMENTOaperto, *k.trovato != 0);
        EXPECT_EQ(f->TXTNUMOPE->text(), QLatin1String(k.trovato));
        EXPECT_TRUE(f->PULSANTI->isEnabled());
    }
}

} // namespace
} // namespace velmo::sales

namespace velmo::sales {
namespace {

TEST_F(DocumentoTest, OnlyACollectionLineAsksToBeDeleted) {
    frmVendite* f = apre(app::APREfatturazione);
    ctx().CONTOpos.clear();
    f->MOVImenti->setRowCount(2);
    // The columns are number, date and time, account, description, side, amount and user. The
    // customer's line has the same amount but no date or user.
    const QStringList cassa{QStringLiteral("17"), QStringLiteral("15/03/2024 10:00"), QStringLiteral("0101"),
                            QStringLiteral("Incasso"), QStringLiteral("Dare"), QStringLiteral("50"), QStringLiteral("ANNA")};
    const QStringList cliente{QStringLiteral("16"), QString(), QStringLiteral("CL0001"), QString(),
                              QStringLiteral("Dare"), QStringLiteral("50"), QString()};
    for (int c = 0; c < 7; ++c) {
        f->MOVImenti->setItem(0, c, new QTableWidgetItem(cliente.at(c)));
        // The table takes ownership of the items, so they are not deleted here.
        f->MOVImenti->setItem(1, c, new QTableWidgetItem(cassa.at(c)));
    }
    // Only the collection line carries its operation number as item data, besides showing it as
    // text.
    f->MOVImenti->item(1, 0)->setData(Qt::UserRole, QStringLiteral("17"));
    f->MOVImenti_ItemClick(0); // the customer's line: nothing asked
    dlg->expectMsgBox(QStringLiteral("SI VUOLE ELIMINARE L'INCASSO DELL'OPERAZIONE: \r\n\r\nNumero  17\r\n\r\nImporto 50,00"
                                     "\r\n\r\nConto   0101\r\n\r\n"),
                      dialogs::vbNo);
    // The message is built from the clicked line: number 17, account 0101, and the amount "50"
    // written with two decimals as 50,00. The answer is No, so the document stays open.
    f->MOVImenti_ItemClick(1);
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
}

} // namespace
} // namespace velmo::sales
