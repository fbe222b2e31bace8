// The registry windows as the user drives them: key bars, modes, keys of the boxes,
// lookups, new parties, notes, delete, recalculation, prints and cards.
#include "fixture.h"
#include "platform/casella_numerica.h"
#include "platform/printer_run.h"
#include "util/edition.h"

#include <QGroupBox>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::registries;

namespace {

// Adds to RegistriTest the steps these tests share: loading a party through the code box, reading
// the key bar as text, testing the focus and reading the hand-off files. Each test seeds archive
// rows, opens a window with apri, drives it by focus, keys and clicks, then checks the window, the
// database or the recorded lookups. Answers to message and input boxes are queued on dlg before
// the key that raises them, and codes for the lookup in risposteRicerca, because the window asks
// for them while it is still handling that key.
class FinestraTest : public test::RegistriTest {
protected:
    // Goes through the focus first, since entering the code box sets the state the window reads
    // keys by. The text is set directly, which a QLineEdit accepts even when read-only, so one
    // party can be loaded over another without Esc in between. Nothing is asserted here, because
    // callers also pass codes that must be refused; they check RECORDcaricato themselves.
    void carica(frmAnagrafica& f, const QString& codice) {
        entra(f, f.txtCodice);
        f.txtCodice->setText(codice);
        tasto(f.txtCodice, Qt::Key_Return);
    }
    // Turns the twelve buttons into strings such as "+F&4 Salva", with plus for enabled and minus
    // for disabled. The index in the list is the function key's number and 0 is Esc, so mid(1, 6)
    // gives F1 to F6.
    static QStringList didascalie(frmAnagrafica& f) {
        QStringList out;
        for (int k = 0; k <= 11; ++k)
            out << QStringLiteral("%1%2").arg(f.CMD(k)->isEnabled() ? "+" : "-", f.CMD(k)->text());
        return out;
    }
    // Accepts the focus on the widget or on a descendant, because an editable combo box has a line
    // edit inside it. With no focused widget at all the answer is false.
    static bool inFuoco(QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == w || w->isAncestorOf(f));
    }
    // The name is glued to the folder's last part without a separator: "INSCLIENTE" is read from
    // C:\VELMO\ROSSIINSCLIENTE. A null and an empty QString compare equal, so a test that expects
    // QString() accepts a file without content.
    QString fileConsegna(const char* nome) {
        return QString::fromLatin1(drives.readFile(QStringLiteral("C:\\VELMO\\ROSSI") + QLatin1String(nome)));
    }
};

// --- key bars and states ---------------------------------------------------------------------------

TEST_F(FinestraTest, KeyBarsOfTheSearchAndEditStates) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmClienti& c = apri(clienti());
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Clienti"));
    // With no party shown, F3, F4 and F8 have nothing to act on and are off, and F8 does not yet
    // carry a caption.
    EXPECT_EQ(didascalie(c), (QStringList{"+ESC per finire", "+F&1 Ricerca", "+F&2 Tabella", "-F&3 Elimina", "-F&4 Salva",
                                          "+F&5 Nuovo", "+F&6 Ricerca per partita iva",
                                          "+F&7 Ricerca per codice fiscale", "-F&8", "+F&9 Ultimo cliente modificato",
                                          "+&F10 Ricerca su traccia", "+&F11 Ultimo cliente inserito"}));
    carica(c, QStringLiteral("C0001"));
    // The same buttons change job once a party is shown: F2 goes from the table to the notice, F5
    // from new party to notes, F6 from the VAT lookup to recalculation. F1, F7 and F9 to F11 keep
    // their search captions but go off, so a caption alone does not tell whether a key works.
    EXPECT_EQ(didascalie(c), (QStringList{"+ESC per finire", "-F&1 Ricerca", "+F&2 Stampa informativa", "+F&3 Elimina",
                                          "+F&4 Salva", "+F&5 Note", "+F&6 Ricalcola", "-F&7 Ricerca per codice fiscale",
                                          "+F&8 Stampa etichetta", "-F&9 Ultimo cliente modificato",
                                          "-&F10 Ricerca su traccia", "-&F11 Ultimo cliente inserito"}));
    EXPECT_TRUE(c.txtCodice->isReadOnly());
    tasto(c.Txtdescriz, Qt::Key_Escape);
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Archivio Clienti"));
    // Esc does not bring back the very first bar: F8 keeps the caption it got with the party and
    // is only disabled.
    EXPECT_EQ(c.CMD(8)->text(), QStringLiteral("F&8 Stampa etichetta"));
    EXPECT_FALSE(c.CMD(8)->isEnabled());
    EXPECT_FALSE(c.txtCodice->isReadOnly());

    frmFornitori& f = apri(fornitori());
    EXPECT_EQ(f.CMD(9)->text(), QStringLiteral("F&9 Ultimo fornitore modificato"));
    carica(f, QStringLiteral("F0001"));
    // F7 is the producers' list for a supplier shown, while for a customer shown the same key
    // stays off under its search caption.
    EXPECT_EQ(f.CMD(7)->text(), QStringLiteral("F&7 Produttori distribuiti"));
    EXPECT_TRUE(f.CMD(7)->isEnabled());
    EXPECT_EQ(f.SCHEDE->objectName(), QStringLiteral("FORNITORI"));
    // The page counts differ, so page index 3 exists for customers only, while 0 to 2 are valid in
    // both windows.
    EXPECT_EQ(f.SCHEDE->count(), 3);
    EXPECT_EQ(c.SCHEDE->count(), 4);
}

TEST_F(FinestraTest, RowOfNullsShowsTheDefaults) {
    cliente(QStringLiteral("C0001"), QString());
    // Writes NULL outright, so the test does not depend on what the helper stores for an empty
    // name.
    arc->execute(QStringLiteral("UPDATE vlm_cl SET RAGSOC = NULL"));
    fornitore(QStringLiteral("F0001"), QString());
    frmClienti& c = apri(clienti());
    carica(c, QStringLiteral("C0001"));
    ASSERT_TRUE(c.RECORDcaricato);
    // NULL does not read the same in all boxes: the list becomes 1, the discount 0, the balance
    // 0,00 and the country IT, while the limit stays empty and is not shown as a zero amount.
    const std::pair<QLineEdit*, const char*> attesi[] = {
        {c.Txtdescriz, ""}, {c.Txtlist, "1"}, {c.Txtsconto, "0"}, {c.txtmag, "0"}, {c.txtsaldo, "0,00"},
        {c.txtiso, "IT"}, {c.TXTCAP, ""}, {c.txtfido, ""}, {c.TXTdatril, ""}};
    for (const auto& [box, testo] : attesi)
        EXPECT_EQ(box->text(), QString::fromLatin1(testo)) << box->objectName().toStdString();
    // The empty date of a box that takes a four-digit year.
    EXPECT_EQ(c.TXTDATAinizio->displayText(), QStringLiteral("  /  /    "));
    // This date box has a two-digit year, so its empty mask ends in two blanks instead of four.
    EXPECT_EQ(c.txtultrapp->displayText(), QStringLiteral("  /  /  "));
    EXPECT_EQ(c.ZONA->currentText(), QString());
    EXPECT_TRUE(c.windowTitle().endsWith(QStringLiteral("Saldo: 0,00")));
    // A missing country shows as IT, and the VAT box takes the Italian length of 11 with it.
    EXPECT_EQ(c.Txtpiva->maxLength(), 11);

    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    EXPECT_EQ(f.txtsco->text(), QStringLiteral("0"));
    EXPECT_FALSE(f.chkprezzi->isChecked());
    EXPECT_FALSE(f.CODICEdelfo->isChecked());
}

TEST_F(FinestraTest, PostcodesGetTheirLeadingZerosBackAndForeignPartiesLongerVatNumbers) {
    // The postcode is bound as a number, which has no leading zeros, and the box pads it to five
    // digits: 185 gives 00185, 1234 gives 01234, 20121 stays as it is. Both 0 and NULL mean no
    // postcode and show as empty, not as 00000.
    struct Caso {
        QVariant cap;
        const char* mostrato;
    } casi[] = {{185, "00185"}, {1234, "01234"}, {0, ""}, {QVariant(), ""}, {20121, "20121"}};
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"), {{"ISO", "DE"}});
    fornitore(QStringLiteral("F0002"), QStringLiteral("Cartiera"));
    frmFornitori& f = apri(fornitori());
    for (const Caso& c : casi) {
        // There is no WHERE, so both suppliers get the value, though only F0002 is read back in
        // the loop. Binding it as a parameter lets the empty QVariant arrive as NULL.
        arc->execute(QStringLiteral("UPDATE vlm_fo SET CAP = ?"), {c.cap});
        // From the second round on F0002 is already on the screen, so the check also needs Enter
        // to read the row again and not keep the values shown.
        carica(f, QStringLiteral("F0002"));
        EXPECT_EQ(f.TXTCAP->text(), QString::fromLatin1(c.mostrato));
    }
    // Foreign first, then Italian, with no Esc between: the length has to grow to 15 and also
    // shrink back to 11 as one party replaces the other.
    carica(f, QStringLiteral("F0001"));
    EXPECT_EQ(f.Txtpiva->maxLength(), 15);
    carica(f, QStringLiteral("F0002"));
    EXPECT_EQ(f.Txtpiva->maxLength(), 11);
}

// --- Esc, Enter, pages ------------------------------------------------------------------------------------

TEST_F(FinestraTest, EscEmptiesTheWindowThenClosesIt) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    // Text typed but not saved, so that after Esc the archive can be told from the window: the box
    // must be empty and RAGSOC still the old name.
    digita(f, f.Txtdescriz, QStringLiteral("non salvato"));
    tasto(f.Txtdescriz, Qt::Key_Escape);
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(f.Txtdescriz->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("RAGSOC")).toString(),
              QStringLiteral("Rossi"));
    // The same key now finds no party shown, and this time it closes the window.
    tasto(f.txtCodice, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FinestraTest, PositionIsSavedAtClosingAndRestoredAtTheNextOpening) {
    // The system archive is opened before the window, because the position has to be stored
    // somewhere that outlives the closing.
    ctx().DBsistema = copia(QStringLiteral("sistema.mdb"), QStringLiteral("C:\\VELMO\\SYS\\SISTEMA.MDB"));
    frmFornitori& f = apri(fornitori());
    f.move(0, 90); // wholly on the screen: a position partly off it comes back moved inside
    tasto(f.txtCodice, Qt::Key_Escape);
    ASSERT_FALSE(f.isLoaded());
    // Moves the closed window elsewhere, so that finding it at (0, 90) after the next opening can
    // only come from the saved position and not from the object having stayed where it was.
    f.move(0, 0);
    apri(fornitori());
    EXPECT_EQ(f.pos(), QPoint(0, 90));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_cl")), 0);
    ctx().DBsistema->close();
}

TEST_F(FinestraTest, ReducedEditionHasNoInstallerBoxDatesStatusOrAccountCard) {
    // The edition is a global setting that the window consults while it builds its boxes, so it is
    // set before the constructor runs. The test uses a local window, built under this edition, and
    // puts the full edition back before the final checks.
    util::setCurrentEdition(util::Edition::Velmobase);
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"STATUS", "B"}, {"SWIFT", "ABCDEF"}});
    {
        frmClienti f;
        // Boxes the reduced edition lacks are null pointers, not hidden widgets. Code shared by
        // the editions has to test them before use, and the load and save below run through it
        // with all six null.
        EXPECT_EQ(f.chkduplica, nullptr);
        EXPECT_EQ(f.cmdschecon, nullptr);
        EXPECT_EQ(f.TXTDATAinizio, nullptr);
        EXPECT_EQ(f.txtultrapp, nullptr);
        EXPECT_EQ(f.txtstatus, nullptr);
        EXPECT_EQ(f.txtswift, nullptr);
        apri(f);
        carica(f, QStringLiteral("C0001"));
        digita(f, f.Txtdescriz, QStringLiteral("Rossi Srl"));
        entra(f, f.Txtdescriz);
        tasto(f.Txtdescriz, Qt::Key_F4);
        // Unloaded by hand because this window is a local that the end of the block destroys.
        f.Unload();
    }
    util::setCurrentEdition(util::Edition::Velmomax);
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("RAGSOC")).toString(), QStringLiteral("Rossi Srl"));
    // STATUS and SWIFT have no box in this edition, yet their columns must come through the F4
    // save with their old values. A save that wrote blanks for absent boxes would lose B and
    // ABCDEF.
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("STATUS")).toString(), QStringLiteral("B"));
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("SWIFT")).toString(), QStringLiteral("ABCDEF"));
}

TEST_F(FinestraTest, CodeBoxEnterLoadsRefusesOrStartsANewParty) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"SALDO", 12.5}});
    frmClienti& f = apri(clienti());
    // The refusal leaves the wrong code in the box with the focus on it, so that the user can
    // correct it instead of typing it again.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Cliente non codificato."), dialogs::vbOK);
    carica(f, QStringLiteral("X99"));
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("X99"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);

    // The code is matched without regard to case, and the title shows it as typed: c0001, although
    // the row holds C0001. The stored balance 12.5 appears there as 12,50.
    carica(f, QStringLiteral("c0001"));
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Clienti - Rossi (c0001)     Saldo: 12,50"));
    EXPECT_EQ(QApplication::focusWidget(), f.Txtdescriz);
    // CAMPOcorrente is empty in an ordinary data box; the code box, the notes and a print each
    // leave their own marker in it.
    EXPECT_EQ(f.CAMPOcorrente, QString());
    tasto(f.Txtdescriz, Qt::Key_Escape);

    // Enter in the empty code box starts a new party.
    dlg->expectInputCancel();
    // Cancelling the request for a VAT number or tax code does not end the insertion: a plain
    // confirmation follows, and only its No stops it. The count below shows that nothing was
    // written.
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente."),
                      dialogs::vbNo);
    tasto(f.txtCodice, Qt::Key_Return);
    // The second button, No, is the default, so an Enter pressed by habit does not create a party.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_cl")), 1);
}

TEST_F(FinestraTest, FunctionKeysInTheCodeBoxAndInADataBox) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    // Keys the bar shows disabled in the empty window do nothing there.
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F8})
        tasto(f.txtCodice, k);
    // The three disabled keys started no lookup; an enabled lookup key would have left an entry in
    // this list.
    EXPECT_TRUE(ricerche.empty());
    EXPECT_TRUE(f.isLoaded());
    // F6 and F7 look up by VAT number and by tax code with the code box's text, as their
    // buttons do; nothing chosen leaves the window empty with the focus in the code box.
    f.txtCodice->setText(QStringLiteral("0123"));
    tasto(f.txtCodice, Qt::Key_F6);
    tasto(f.txtCodice, Qt::Key_F7);
    // Entries are in the order of the keys, F6 then F7. The value is checked for the first alone,
    // because a lookup closed without a choice empties the code box and F7 no longer finds 0123
    // there.
    ASSERT_EQ(ricerche.size(), 2u);
    EXPECT_EQ(ricerche[0].campo, QStringLiteral("PIVA"));
    EXPECT_EQ(ricerche[0].valore, QStringLiteral("0123"));
    EXPECT_EQ(ricerche[1].campo, QStringLiteral("CF"));
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
    // F1 in the code box looks up by name with the code box's text.
    ricerche.clear();
    f.txtCodice->setText(QStringLiteral("ros"));
    // Queues the code that the lookup will return as chosen; the window then loads that party as
    // if the code had been typed.
    risposteRicerca << QStringLiteral("C0001");
    tasto(f.txtCodice, Qt::Key_F1);
    ASSERT_EQ(ricerche.size(), 1u);
    EXPECT_EQ(ricerche[0].campo, QStringLiteral("ragsoc"));
    EXPECT_EQ(ricerche[0].valore, QStringLiteral("ros"));
    EXPECT_TRUE(f.RECORDcaricato);
    // F6 from the keyboard in a data box recalculates, as its button does.
    digita(f, f.Txtdescriz, QStringLiteral("Rossi"));
    // In the code box F6 was the VAT lookup; with a party shown it recalculates. This party has no
    // movements, so the message is the visible proof that the recalculation ran.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOK);
    tasto(f.Txtdescriz, Qt::Key_F6);
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Nessun movimento."));
    // F7 is disabled for a customer shown: nothing happens.
    ricerche.clear();
    tasto(f.Txtdescriz, Qt::Key_F7);
    EXPECT_TRUE(ricerche.empty());
    EXPECT_TRUE(f.RECORDcaricato);
}

// A key lit on the bar acts wherever the focus stands, whatever the box entered before it:
// controls that leave the key state as it was (a page's tab, a check box, the list number) after
// the code box or a coded list.
TEST_F(FinestraTest, LitKeysActWhereverTheFocusStands) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    // The empty window, the focus on the page tabs after the code box: F1 looks up.
    ASSERT_FALSE(f.TASTIattivi);
    // The tab bar takes the focus without touching TASTIattivi, which therefore stays false from
    // the code box. F1 has to act all the same, because its button is lit.
    QWidget* schede = f.SCHEDE->tabBar();
    entra(f, schede);
    tasto(schede, Qt::Key_F1);
    EXPECT_EQ(ricerche.size(), 1u) << "F1 Ricerca from the tabs";

    carica(f, QStringLiteral("C0001"));
    ASSERT_TRUE(f.RECORDcaricato);
    // Each case pairs a box that turns TASTIattivi off with a control that leaves it as it finds
    // it, so the key is pressed while the flag is still false.
    struct Caso {
        QWidget* prima;
        QWidget* fuoco;
    } casi[] = {{f.ZONA, f.Txtlist}, {f.txtCodice, f.chkdatiana}, {f.PAGAMENTO, f.SCHEDE->tabBar()}};
    for (const Caso& c : casi) {
        entra(f, c.prima);
        ASSERT_FALSE(f.TASTIattivi);
        // The check box's page clicked from the code box.
        if (c.fuoco == f.chkdatiana)
            f.SCHEDE->setCurrentIndex(3);
        entra(f, c.fuoco);
        SCOPED_TRACE(c.fuoco->objectName().toStdString());
        // The message about missing movements tells that F6 reached the recalculation. If the key
        // did nothing, the queued answer would remain and expectAllAnswered would fail for that
        // case.
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOK);
        tasto(c.fuoco, Qt::Key_F6);
        dlg->expectAllAnswered();
        // Back to the first page, so that the next case does not start from the page this one
        // turned to.
        f.SCHEDE->setCurrentIndex(0);
    }
}

TEST_F(FinestraTest, EnterMovesOnExceptAfterTheNotesMemo) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    tasto(f.Txtdescriz, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtragagg);
    // After a combo box, a box that leaves the key state as it was does not move on.
    entra(f, f.ZONA);
    EXPECT_FALSE(f.TASTIattivi);
    // The list number box does not set TASTIattivi, which is still false from the combo box, so
    // Enter stays put here. Lit function keys do act in this same state: the flag governs moving
    // on, not the bar.
    entra(f, f.Txtlist);
    tasto(f.Txtlist, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Txtlist);

    // In the notes mode another page clicked brings the notes back: a box of the page left takes
    // no keyboard, the notes keep it and their marker, a key sent to that box moves nothing on,
    // and F4 saves the notes.
    entra(f, f.TXTVIA);
    tasto(f.TXTVIA, Qt::Key_F5);
    EXPECT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
    f.txtnotemeMO->setPlainText(QStringLiteral("nota"));
    // The window answers this page change by going back to the notes, so the discount box is on a
    // page that is not shown when the next line tries to enter it.
    f.SCHEDE->setCurrentIndex(1);
    entra(f, f.Txtsconto);
    EXPECT_EQ(QApplication::focusWidget(), f.txtnotemeMO);
    // The key event is sent straight to the box although it has no focus. Its handler must neither
    // move the focus nor clear the NOTE marker.
    tasto(f.Txtsconto, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtnotemeMO);
    EXPECT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
    // F4 is judged by the NOTE marker and not by the box that received it, so APPUNTI is written
    // and the keyboard remains in the notes.
    tasto(f.Txtsconto, Qt::Key_F4);
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("APPUNTI")).toString(),
              QStringLiteral("nota"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtnotemeMO);
    // Entering the name box clears the marker, so the window no longer takes itself to be in the
    // notes.
    entra(f, f.Txtdescriz);
    EXPECT_EQ(f.CAMPOcorrente, QString());
}

TEST_F(FinestraTest, PagesOfAnEmptyWindowCannotBeLookedAt) {
    frmFornitori& f = apri(fornitori());
    // Without a party the page change is undone at once: the window returns to page 0 and to the
    // code box.
    f.SCHEDE->setCurrentIndex(2);
    EXPECT_EQ(f.pagina(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    carica(f, QStringLiteral("F0001"));
    // With a party loaded the same change is allowed, and each of these pages puts the keyboard in
    // a box of its own.
    f.SCHEDE->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), f.chkprezzi);
    f.SCHEDE->setCurrentIndex(2);
    EXPECT_EQ(QApplication::focusWidget(), f.txttipesp);
}

// --- modes -------------------------------------------------------------------------------------------------

TEST_F(FinestraTest, HandOffModeLookupsHandTheCodeBackAndClose) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmClienti& c = clienti();
    // The mode is set before Show, because the activation already acts on it by asking for a new
    // party.
    c.DA_DOVE = QStringLiteral("NUOVOCLIENTE");
    // The activation starts the new-party request; cancelled, the window waits for a key.
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("nuovo cliente."), dialogs::vbNo);
    // Show(true) blocks until the window closes, so whatever must happen inside it is registered
    // beforehand and runs from this callback. An answer queued after Show would come too late.
    dlg->onModal<frmClienti>(QStringLiteral("frmClienti"), [this](frmClienti& w) {
        // Two answers for two presses of F2: the empty string is a list closed without a choice,
        // C0001 a row chosen.
        risposteRicerca << QString() << QStringLiteral("C0001");
        // A list closed without a choice: back in the empty window, the request again.
        dlg->expectInputCancel();
        dlg->expectMsgBox(QStringLiteral("nuovo cliente."), dialogs::vbNo);
        w.CMD(2)->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtCodice->text(), QString());
        // The chosen code is written to the hand-off file and the window closes itself, which is
        // why the callback needs no Unload.
        w.CMD(2)->click();
    });
    c.Show(true);
    EXPECT_FALSE(c.isLoaded());
    // The file holds the bare code followed by a carriage return and line feed; whoever reads it
    // has to strip them.
    EXPECT_EQ(fileConsegna("INSCLIENTE"), QStringLiteral("C0001\r\n"));

    // Both marks lead to the same behaviour and the same INSFORNIT file.
    for (const char* modo : {"NUOVOFORNIT", "NUOVOFORNITORE"}) {
        frmFornitori& f = fornitori();
        f.DA_DOVE = QString::fromLatin1(modo);
        dlg->expectInputCancel();
        dlg->expectMsgBox(QStringLiteral("nuovo fornitore."), dialogs::vbNo);
        dlg->onModal<frmFornitori>(QStringLiteral("frmFornitori"), [this](frmFornitori& w) {
            risposteRicerca << QStringLiteral("F0001");
            w.CMD(1)->click();
        });
        f.Show(true);
        EXPECT_FALSE(f.isLoaded()) << modo;
        EXPECT_EQ(fileConsegna("INSFORNIT"), QStringLiteral("F0001\r\n"));
        // Empties the file between the rounds, so that the second mark cannot pass on what the
        // first one left there.
        drives.writeFile(QStringLiteral("C:\\VELMO\\ROSSIINSFORNIT"), {});
    }

    // Opened again from the menu, the window is a plain registry: a lookup loads.
    frmClienti& m = apri(clienti());
    // Closing has cleared the mode. If it survived, the lookup below would hand the code over and
    // close the window instead of loading the party.
    EXPECT_EQ(m.DA_DOVE, QString());
    risposteRicerca << QStringLiteral("C0001");
    m.CMD(1)->click();
    EXPECT_TRUE(m.isLoaded());
    EXPECT_TRUE(m.RECORDcaricato);
    EXPECT_TRUE(m.CMD(2)->isEnabled());
}

TEST_F(FinestraTest, HandOffModeFragmentLookupLoadsInstead) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& c = clienti();
    c.DA_DOVE = QStringLiteral("NUOVOCLIENTE");
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("nuovo cliente."), dialogs::vbNo);
    dlg->onModal<frmClienti>(QStringLiteral("frmClienti"), [this](frmClienti& w) {
        // F10 searches for a fragment, here "oss", which stands inside the name. Even in hand-off
        // mode it loads the party and keeps the window open, unlike the F1 and F2 lookups of the
        // test above.
        w.txtCodice->setText(QStringLiteral("oss"));
        risposteRicerca << QStringLiteral("C0001");
        w.CMD(10)->click();
        EXPECT_TRUE(w.RECORDcaricato);
        ASSERT_EQ(ricerche.size(), 1u);
        EXPECT_EQ(ricerche[0].modo, QStringLiteral("TRACCIA"));
        EXPECT_EQ(ricerche[0].campo, QStringLiteral("RAGSOC"));
        EXPECT_EQ(ricerche[0].valore, QStringLiteral("oss"));
        EXPECT_EQ(ricerche[0].lista, QStringLiteral("H-CLI"));
        // Nothing has closed the window, so the callback does it; otherwise Show would not return.
        // No code was handed over, hence the empty file below.
        w.Unload();
    });
    c.Show(true);
    EXPECT_EQ(fileConsegna("INSCLIENTE"), QString());
}

TEST_F(FinestraTest, LookupKeysAskTheSearchForTheirFieldAndOrder) {
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmFornitori& f = apri(fornitori());
    // One row for each lookup key with the arguments it must pass. F2 sends an empty value
    // although "car" is in the box, so it asks for the whole table. F6 and F7 order by their own
    // field and then by name, which keeps parties with the same number in name order.
    struct Caso {
        int tasto;
        const char* campo;
        const char* valore;
        const char* ordine;
        const char* modo;
    } casi[] = {
        {1, "ragsoc", "car", " order by RAGSOC ", "UGUALE"},
        {2, "ragsoc", "", " order by RAGSOC ", "UGUALE"},
        {6, "PIVA", "car", " order by piva,RAGSOC ", "UGUALE"},
        {7, "CF", "car", " order by cf,RAGSOC ", "UGUALE"},
        {10, "RAGSOC", "car", " order by RAGSOC ", "TRACCIA"},
    };
    for (const Caso& c : casi) {
        ricerche.clear();
        f.txtCodice->setText(QStringLiteral("car"));
        f.CMD(c.tasto)->click();  // nothing chosen
        ASSERT_EQ(ricerche.size(), 1u) << c.tasto;
        EXPECT_EQ(ricerche[0].campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(ricerche[0].valore, QString::fromLatin1(c.valore));
        EXPECT_EQ(ricerche[0].ordine, QString::fromLatin1(c.ordine));
        EXPECT_EQ(ricerche[0].modo, QString::fromLatin1(c.modo));
        EXPECT_EQ(ricerche[0].lista, QStringLiteral("H-FOR"));
        // Closing the list without a choice leaves an empty code box, no party, and the pressed
        // button enabled for another try.
        EXPECT_EQ(f.txtCodice->text(), QString());
        EXPECT_FALSE(f.RECORDcaricato);
        EXPECT_TRUE(f.CMD(c.tasto)->isEnabled());
    }
}

TEST_F(FinestraTest, OpeningMovementRemovalMode) {
    // The opening movement below is a debit of 30 inside a debit balance of 80, so removing it
    // must leave 50.
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"SALDODARE", 80.0}, {"SALDO", 80.0}});
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR, TIPOMOMA, SEZIONE, IMPORTODOC) "
                                "VALUES (1, 'C0001', 'C', 'AC', 'D', 30)"));
    frmClienti& c = clienti();
    c.DA_DOVE = QStringLiteral("EL-MA");
    dlg->onModal<frmClienti>(QStringLiteral("frmClienti"), [this](frmClienti& w) {
        // Qt gives the keyboard focus to widgets of the active window, so the modal window is
        // activated before its code box is driven.
        QApplication::setActiveWindow(&w);
        // A code that does not exist: the window stays.
        dlg->expectMsgBox(QStringLiteral("Attenzione: Cliente non codificato."), dialogs::vbOK);
        carica(w, QStringLiteral("X"));
        EXPECT_TRUE(w.isVisible());
        // On Yes the movement is deleted, the balance corrected and the window closed, all in
        // answer to the Enter in the code box.
        dlg->expectMsgBox(QStringLiteral("Confermare l'eliminazione del movimento di apertura"), dialogs::vbYes);
        carica(w, QStringLiteral("C0001"));
    });
    c.Show(true);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")), 0);
    // Compared as Currency, so that the check is on the exact amount 80 - 30 = 50 and not on a
    // floating-point value.
    EXPECT_EQ(vb::Currency::fromVariant(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("SALDO"))),
              vb::Currency::fromInt(50));
}

// --- boxes --------------------------------------------------------------------------------------------------

TEST_F(FinestraTest, FocusColoursAndKeyState) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& c = apri(clienti());
    // Three colours for three states: the box with the focus, a box for data at rest, and a box
    // that takes no typing.
    const QColor input(0xFA, 0xC0, 0xE1), voci(0xFF, 0xFF, 0x80), fisse(0xC0, 0xFF, 0xC0);
    EXPECT_EQ(c.txtCodice->palette().color(QPalette::Base), input);
    EXPECT_EQ(c.CAMPOcorrente, QStringLiteral("TXTCODICE"));
    EXPECT_FALSE(c.TASTIattivi);
    carica(c, QStringLiteral("C0001"));
    EXPECT_EQ(c.Txtdescriz->palette().color(QPalette::Base), input);
    // The code of the record shown takes no typing: it shows the fixed fields' colour.
    EXPECT_EQ(c.txtCodice->palette().color(QPalette::Base), c.txtCodice->isEnabled() && !c.txtCodice->isReadOnly() ? voci : fisse);
    EXPECT_TRUE(c.TASTIattivi);
    // Entering a coded list turns TASTIattivi off. Moving on to the next one must also give the
    // first its resting colour back, or two boxes would look focused.
    entra(c, c.ESENZIONE);
    EXPECT_FALSE(c.TASTIattivi);
    EXPECT_EQ(c.ESENZIONE->palette().color(QPalette::Base), input);
    entra(c, c.ZONA);
    EXPECT_EQ(c.ZONA->palette().color(QPalette::Base), input);
    EXPECT_EQ(c.ESENZIONE->palette().color(QPalette::Base), voci);

    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    entra(f, f.txtiso);
    EXPECT_EQ(f.txtiso->palette().color(QPalette::Base), input);
    EXPECT_TRUE(f.TASTIattivi);
}

TEST_F(FinestraTest, PostcodeCompletesTownAndProvince) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    // The postcode fills the town only if it is empty, and the province only along with the town
    // and if it is empty too. So Tivoli stays without a province, XX is kept beside ROMA, and the
    // unknown 99999 changes nothing.
    struct Caso {
        const char* citta;
        const char* prov;
        const char* cap;
        const char* cittaDopo;
        const char* provDopo;
    } casi[] = {
        {"", "", "00100", "ROMA", "RM"},
        {"Tivoli", "", "00100", "Tivoli", ""},
        {"", "XX", "00100", "ROMA", "XX"},
        {"", "", "99999", "", ""},
        {"", "", "20121", "MILANO", "MI"},
    };
    for (const Caso& c : casi) {
        // The party is loaded again for each case, because the Esc that ends the previous one has
        // emptied the window.
        carica(f, QStringLiteral("C0001"));
        f.Txtcitta->setText(QString::fromLatin1(c.citta));
        f.Txtprov->setText(QString::fromLatin1(c.prov));
        digita(f, f.TXTCAP, QString::fromLatin1(c.cap));
        EXPECT_EQ(f.Txtcitta->text(), QString::fromLatin1(c.citta)) << "nothing while the digits go in";
        // Enter is what starts the completion; the check above ran with all five digits already in
        // the box and the town still unchanged.
        tasto(f.TXTCAP, Qt::Key_Return);
        EXPECT_EQ(f.Txtcitta->text(), QString::fromLatin1(c.cittaDopo)) << c.cap;
        EXPECT_EQ(f.Txtprov->text(), QString::fromLatin1(c.provDopo)) << c.cap;
        // Leaves without saving, so each case starts from the same stored row.
        tasto(f.TXTCAP, Qt::Key_Escape);
    }
    // Leaving the box completes as well.
    carica(f, QStringLiteral("C0001"));
    digita(f, f.TXTCAP, QStringLiteral("00100"));
    entra(f, f.TXTVIA);
    EXPECT_EQ(f.Txtcitta->text(), QStringLiteral("ROMA"));
}

TEST_F(FinestraTest, NumericAndAmountBoxes) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"FIDO", 300.0}, {"SALDO", 5.0}});
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    digita(f, f.Txtpiva, QStringLiteral("123"));
    // A letter in this box is refused with a message and also clears what was there: the 123 typed
    // before is gone.
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    tasto(f.Txtpiva, Qt::Key_A);
    EXPECT_EQ(f.Txtpiva->text(), QString());
    // These five keys pass the box's filter without a message, and the text holds them in the
    // order pressed.
    for (Qt::Key k : {Qt::Key_C, Qt::Key_V, Qt::Key_J, Qt::Key_Minus, Qt::Key_Comma})
        tasto(f.Txtpiva, k);
    EXPECT_EQ(f.Txtpiva->text(), QStringLiteral("cvj-,"));

    // Amount typing: the first key replaces the selected text, the period is the comma. The
    // stored limit shows as money, with two decimals.
    entra(f, f.txtfido);
    // Entering the box selects the whole amount, so the first digit replaces 300,00: the keys 1,
    // 2, period, 5 give 12,5.
    EXPECT_EQ(f.txtfido->selectedText(), QStringLiteral("300,00"));
    scrive(f.txtfido, QStringLiteral("12.5"));
    EXPECT_EQ(f.txtfido->text(), QStringLiteral("12,5"));
    tasto(f.txtfido, Qt::Key_Return);
    // Enter does not reformat the amount: it stays 12,5 as typed, while the stored limit was shown
    // with two decimals.
    EXPECT_EQ(f.txtfido->text(), QStringLiteral("12,5"));
    entra(f, f.txtfido);
    // In a plain line edit Home would put the caret in front and 7 would make 712,5. Here the
    // figure still counts as one to be replaced, and the result is 7.
    tasto(f.txtfido, Qt::Key_Home);
    tasto(f.txtfido, Qt::Key_7);
    EXPECT_EQ(f.txtfido->text(), QStringLiteral("7"));
    EXPECT_EQ(f.txtsaldo->text(), QStringLiteral("5,00"));
    // The balance box takes no character.
    entra(f, f.txtsaldo);
    // The 3 is not taken, but the amount shown goes with the key press: 5,00 becomes an empty box.
    tasto(f.txtsaldo, Qt::Key_3);
    EXPECT_EQ(f.txtsaldo->text(), QString());
    EXPECT_EQ(f.txtfido->text(), QStringLiteral("7"));
}

// A figure the window shows is a proposal however the box is entered: a click at its start,
// the box having kept the focus while the window was away, takes the digits typed as the figure,
// also once a refusal has put the window's value back.
TEST_F(FinestraTest, AClickIntoAFocusedFigureBoxShowingTheWindowsValueReplacesIt) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"PROGORD", 0}});
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmClienti& c = apri(clienti());
    carica(c, QStringLiteral("C0001"));
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    // Two boxes from each window with the page they stand on, which has to be turned to before a
    // click can reach them.
    struct Caso {
        frmAnagrafica* finestra;
        int pagina;
        QLineEdit* box;
    } casi[] = {{&c, 2, c.txtprogord}, {&c, 1, c.Txtsconto}, {&f, 1, f.txtsco}, {&f, 1, f.txtmag}};
    // Each box is tried twice, because putting the old value back after a refusal must also make
    // it a proposal again and not text the user has typed.
    for (const Caso& k : casi)
        for (bool rifiutata : {false, true}) {
            SCOPED_TRACE(k.box->objectName().toStdString() + (rifiutata ? " after a refusal" : ""));
            // Both windows are open, so the one of this case is brought up again before it is
            // clicked.
            apri(*k.finestra);
            k.finestra->SCHEDE->setCurrentIndex(k.pagina);
            // The zero is written with caselle::mostra, the way a window shows its own figure;
            // typed text is treated differently, as the second click below shows.
            caselle::mostra(k.box, vb::Currency());
            ASSERT_EQ(k.box->text(), QStringLiteral("0"));
            // A code scanned into it is refused: the window's value comes back.
            if (rifiutata) {
                entra(*k.finestra, k.box);
                dlg->expectMsgBox(caselle::messaggioCodice(), dialogs::vbOK);
                scrive(k.box, QStringLiteral("8001234567890"));
                tasto(k.box, Qt::Key_Return);
                dlg->expectAllAnswered();
                ASSERT_EQ(k.box->text(), QStringLiteral("0"));
            }
            // Back to the window, the focus where it was: nothing selected, the caret at the end.
            k.box->setFocus(Qt::ActiveWindowFocusReason);
            // Removes the selection that taking the focus may have made. Otherwise the typed
            // digits would replace the zero for that reason and the click would prove nothing.
            k.box->deselect();
            QApplication::processEvents();
            ASSERT_TRUE(k.box->hasFocus());
            QTest::mouseClick(k.box, Qt::LeftButton, Qt::NoModifier, QPoint(4, k.box->height() / 2));
            QApplication::processEvents();
            // If the click had merely placed the caret before the 0, typing 10 would give 100. The
            // result 10 shows that the zero was replaced.
            scrive(k.box, QStringLiteral("10"));
            EXPECT_EQ(k.box->text(), QStringLiteral("10"));
            // Once typed into, a click places the caret for an edit.
            QTest::mouseClick(k.box, Qt::LeftButton, Qt::NoModifier, QPoint(4, k.box->height() / 2));
            QApplication::processEvents();
            // The 10 is now the user's own text. Were it selected again by a click, the next digit
            // would wipe it out instead of editing it.
            EXPECT_FALSE(k.box->hasSelectedText());
        }
}

TEST_F(FinestraTest, CountryCodeSetsTheVatNumberLength) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    // The country is compared without regard to case, so "it" gives 11. An empty box counts as not
    // Italian and gives 15, although a country missing from the row is shown as IT. The last IT
    // checks the way back to 11.
    for (const auto& [iso, lunghezza] : {std::pair{"it", 11}, std::pair{"DE", 15}, std::pair{"", 15}, std::pair{"IT", 11}}) {
        digita(f, f.txtiso, QString::fromLatin1(iso));
        // The new length applies when the country box is left, not while the code is being typed.
        entra(f, f.TXTVIA);
        EXPECT_EQ(f.Txtpiva->maxLength(), lunghezza) << iso;
    }
}

TEST_F(FinestraTest, CodedListCombosCheckTheTypedCode) {
    // Zone NO must be in place before the window opens: the combo is already filled when the
    // window appears, before a party is loaded.
    alt(QStringLiteral("CZ"), QStringLiteral("NO"), QStringLiteral("Nord"));
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    // Item 0 is the entry for no zone, so coded entries start at 1; each shows its description
    // followed by the code in brackets.
    EXPECT_EQ(f.ZONA->itemText(0), QStringLiteral("NESSUNA ZONA"));
    EXPECT_EQ(f.ZONA->itemText(1), QStringLiteral("Nord --(NO)"));
    carica(f, QStringLiteral("C0001"));
    entra(f, f.ZONA);
    // The bare code in lower case is enough: Enter finds NO, replaces the typed text with the full
    // entry and moves on.
    scrive(f.ZONA->lineEdit(), QStringLiteral("no"));
    tasto(f.ZONA->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.ZONA->currentText(), QStringLiteral("Nord --(NO)"));
    EXPECT_FALSE(inFuoco(f.ZONA));
    entra(f, f.ZONA);
    // An unknown code is wiped and the focus held. An editable QComboBox by default inserts text
    // confirmed with Enter, hence the count below.
    f.ZONA->setEditText(QStringLiteral("ZZ"));
    tasto(f.ZONA->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.ZONA->currentText(), QString());
    EXPECT_EQ(f.ZONA->count(), 2);  // Enter added nothing to the list
    EXPECT_TRUE(inFuoco(f.ZONA));
}

TEST_F(FinestraTest, RequesterDataFromTheRegistryData) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi Mario"), {{"CF", "RSSMRA80A01H501U"}});
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    f.SCHEDE->setCurrentIndex(3);
    // The registry holds one name field, so ticking copies the whole name into both the name and
    // the surname box, and the tax code into its own. It is a one-time copy: the boxes can be
    // edited afterwards.
    f.chkdatiana->click();
    EXPECT_EQ(f.txtnomric->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.txtcogric->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.txtcfric->text(), QStringLiteral("RSSMRA80A01H501U"));
    f.txtnomric->setText(QStringLiteral("Mario"));
    f.chkdatiana->click();  // unticking changes nothing
    EXPECT_EQ(f.txtnomric->text(), QStringLiteral("Mario"));
}

// --- new party --------------------------------------------------------------------------------------------------

TEST_F(FinestraTest, EscOnANewPartyWithTypedDataAsksBeforeThrowingThemAway) {
    frmClienti& f = apri(clienti());
    // The No round discards NEW1's typed data and the Yes round stores NEW2's. The Esc leaves the
    // window empty after both, so the second code can be entered in the same window.
    for (const int risposta : {dialogs::vbNo, dialogs::vbYes}) {
        SCOPED_TRACE(risposta);
        f.txtCodice->setText(risposta == dialogs::vbNo ? QStringLiteral("NEW1") : QStringLiteral("NEW2"));
        dlg->expectInputCancel();
        dlg->expectMsgBox(QStringLiteral("confermare l'inserimento di un nuovo cliente"), dialogs::vbYes);
        f.CMD(5)->click();
        ASSERT_TRUE(f.NUOVOinserito);
        digita(f, f.Txtdescriz, QStringLiteral("Bianchi Anna"));
        digita(f, f.TXTVIA, QStringLiteral("Via Dante 3"));
        // Esc asks because data have been typed into a new party; with nothing typed it empties
        // the window without a question.
        dlg->expectMsgBox(QStringLiteral("Salvare i dati appena inseriti ?"), risposta);
        if (risposta == dialogs::vbYes)   // saved as F4 saves a new customer
            dlg->expectMsgBox(QStringLiteral("Si vuole stampare l'informativa al cliente ?"), dialogs::vbNo);
        tasto(f.TXTVIA, Qt::Key_Escape);
        dlg->expectAllAnswered();
    }
    // After No the typed name has not reached the archive, while after Yes both the name and the
    // address have.
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("NEW1"), QStringLiteral("RAGSOC")).toString(), QString());
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("NEW2"), QStringLiteral("RAGSOC")).toString(),
              QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("NEW2"), QStringLiteral("VIA")).toString(),
              QStringLiteral("Via Dante 3"));
}

TEST_F(FinestraTest, NewPartyWithTypedCodeOrVatNumber) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"PIVA", "12345678903"}});
    frmClienti& f = apri(clienti());
    // Six characters are refused before any request.
    f.txtCodice->setText(QStringLiteral("ABCDEF"));
    dlg->expectMsgBox(QStringLiteral("Il codice cliente non può superare i 5 caratteri."), dialogs::vbOK);
    f.CMD(5)->click();
    dlg->expectAllAnswered();
    // A VAT number that a party has shows that party.
    f.txtCodice->clear();
    // The number is looked up before anything is inserted. Since C0001 already has it, F5 ends up
    // loading an existing party, and NUOVOinserito must stay false although the new-party key was
    // pressed.
    dlg->expectInput(QStringLiteral("12345678903"));
    dlg->expectMsgBox(QStringLiteral("Attenzione : Anagrafica già inserita."), dialogs::vbOK);
    f.CMD(5)->click();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("C0001"));
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_FALSE(f.NUOVOinserito);
    tasto(f.Txtdescriz, Qt::Key_Escape);
    // A typed code and a new tax code: not provisional, tax code upper-cased.
    f.txtCodice->setText(QStringLiteral("VERDI"));
    // The same input box takes a VAT number or a tax code; this one is stored in CF. The party is
    // inserted at once, so the column can be read before any F4.
    dlg->expectInput(QStringLiteral("vrdnna80a41h501k"));
    f.CMD(5)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_TRUE(f.NUOVOinserito);
    EXPECT_FALSE(f.CODICEprovvisorio);
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("VERDI"), QStringLiteral("CF")).toString(),
              QStringLiteral("VRDNNA80A41H501K"));
    EXPECT_EQ(f.txtcodfisc->text(), QStringLiteral("VRDNNA80A41H501K"));
    // Esc asks nothing here, since no box was typed into, and the row just inserted stays in the
    // archive.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    // The same code again.
    f.txtCodice->setText(QStringLiteral("verdi"));
    // With the request cancelled the question names the code as typed. Yes then meets VERDI, which
    // equals "verdi" because case is ignored, so the insertion stops with a message and the code
    // stays in the box.
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente (codice verdi)."),
                      dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione codice già inserito."), dialogs::vbOK);
    f.CMD(5)->click();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("verdi"));
    EXPECT_FALSE(f.RECORDcaricato);
    // The two rows are C0001 and VERDI: neither the refused codes nor the known VAT number added
    // one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_cl")), 2);
}

TEST_F(FinestraTest, SupplierNewPartyStoresTheVatNumberAndInHandOffModeMarksTheCodeProvisional) {
    frmFornitori& f = fornitori();
    f.DA_DOVE = QStringLiteral("NUOVOFORNIT");
    // Queued before Show, because in this mode the activation itself asks for the number.
    dlg->expectInput(QStringLiteral("01234567897"));
    dlg->onModal<frmFornitori>(QStringLiteral("frmFornitori"), [](frmFornitori& w) {
        EXPECT_TRUE(w.RECORDcaricato);
        // In hand-off mode a party created from a VAT number alone gets the proposed code F0001,
        // and that code is marked provisional.
        EXPECT_TRUE(w.CODICEprovvisorio);
        EXPECT_EQ(w.txtCodice->text(), QStringLiteral("F0001"));
        w.Unload();
    });
    f.Show(true);
    EXPECT_EQ(campo(QStringLiteral("vlm_fo"), QStringLiteral("F0001"), QStringLiteral("PIVA")).toString(),
              QStringLiteral("01234567897"));
    // A new tax code does not make the code provisional; the supplier keeps it as well.
    dlg->expectInput(QStringLiteral("VRDNNA80A41H501K"));
    // Calls the insertion without a window. The result tells the caller whether to load the party,
    // under which code, and whether that code is provisional.
    const Inserimento r = nuovaAnagrafica(tipoFornitori(), QString(), true);
    EXPECT_TRUE(r.carica);
    EXPECT_FALSE(r.codiceProvvisorio);
    // F001 and F0001 differ as text, so the new supplier does not collide with the one inserted
    // above.
    EXPECT_EQ(r.codice, QStringLiteral("F001"));
    EXPECT_EQ(campo(QStringLiteral("vlm_fo"), QStringLiteral("F001"), QStringLiteral("CF")).toString(),
              QStringLiteral("VRDNNA80A41H501K"));
}

// A code of blanks typed for a new customer or supplier is no code: the question is the one of
// an empty box and the party takes the proposed code.
TEST_F(FinestraTest, ANewPartyFromACodeOfBlanksTakesTheProposedCode) {
    // Each case holds a reference to the party type, which supplies the table name, and the
    // question expected for it.
    const struct {
        const TipoAnagrafica& tipo;
        const char* domanda;
    } casi[] = {{tipoClienti(), "Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente."},
                {tipoFornitori(), "Cliccare sul pulsante Si per confermare l'inserimento di un nuovo fornitore."}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo.tabella.toStdString());
        dlg->expectInputCancel();
        // The period straight after the last word matters: for a typed code the question continues
        // there with the code in brackets, so this text fits the question for an empty box only.
        dlg->expectMsgBox(QString::fromUtf8(c.domanda), dialogs::vbYes);
        const Inserimento r = nuovaAnagrafica(c.tipo, QStringLiteral("   "), false);
        EXPECT_TRUE(r.carica);
        EXPECT_FALSE(r.codice.trimmed().isEmpty());
        // No row may be left with a blank or NULL code, and the code returned must belong to
        // exactly one row.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRIM(IFNULL(CODICE, '')) = ''").arg(c.tipo.tabella)), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODICE = ?").arg(c.tipo.tabella), {r.codice}), 1);
    }
}

// --- notes --------------------------------------------------------------------------------------------------------

TEST_F(FinestraTest, NotesModeSavesTheNotesAloneThenTheParty) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"APPUNTI", "vecchie note"}});
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    EXPECT_EQ(f.txtnotemeMO->toPlainText(), QStringLiteral("vecchie note"));
    // An unsaved change to the party, made before the notes are opened, so that the two saves can
    // be told apart: F4 must leave VIA empty in the archive and F6 must write it.
    digita(f, f.TXTVIA, QStringLiteral("Via Nuova"));
    tasto(f.TXTVIA, Qt::Key_F5);
    EXPECT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
    EXPECT_EQ(f.pagina(), 2);
    // The notes and Frame2 share the page and take turns: showing one hides the other.
    EXPECT_TRUE(f.note->isVisible());
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_EQ(f.note->title(), QStringLiteral("Note relative al cliente C0001"));
    EXPECT_EQ(didascalie(f).mid(1, 6), (QStringList{"-F&1 Ricerca", "-F&2 Stampa informativa", "-F&3 Elimina",
                                                     "+F&4 Salva note", "-F&5 Note", "+F&6 Fine note"}));
    EXPECT_EQ(QApplication::focusWidget(), f.txtnotemeMO);
    f.txtnotemeMO->setPlainText(QStringLiteral("riga 1\nriga 2"));
    f.CMD(4)->click();
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("APPUNTI")).toString(),
              QStringLiteral("riga 1\nriga 2"));
    // F4 wrote APPUNTI alone; the typed address is still only in its box.
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("VIA")).toString(), QString());
    EXPECT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
    // Another page clicked while the notes are open brings them back, the keyboard in them.
    for (int pagina : {0, 1}) {
        f.SCHEDE->setCurrentIndex(pagina);
        EXPECT_EQ(f.pagina(), 2) << pagina;
        EXPECT_EQ(QApplication::focusWidget(), f.txtnotemeMO) << pagina;
    }
    // A save after the forced returns to the page must leave the notes open with the keyboard in
    // them, as the first one did.
    f.CMD(4)->click();
    EXPECT_TRUE(f.txtnotemeMO->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.txtnotemeMO);

    // F6 saves the whole party, which brings in the pending address. It then restores the edit
    // bar's captions, page 0 and the focus on the name.
    f.CMD(6)->click();  // end of notes: the party is saved and stays shown
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("VIA")).toString(),
              QStringLiteral("Via Nuova"));
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_FALSE(f.note->isVisible());
    EXPECT_EQ(f.pagina(), 0);
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
    EXPECT_EQ(f.CMD(6)->text(), QStringLiteral("F&6 Ricalcola"));
    EXPECT_EQ(QApplication::focusWidget(), f.Txtdescriz);

    // Esc in the notes mode goes back to the party.
    f.CMD(5)->click();
    // Here Esc only leaves the notes and keeps the party, whereas in a data box it would empty the
    // window. The focus goes to the code box, not to the name as after F6.
    tasto(f.txtnotemeMO, Qt::Key_Escape);
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_FALSE(f.note->isVisible());
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
}

// The notes left open for the code box and the card emptied by Esc there: the other data they
// covered come back with the empty card, and a new party's page of them takes the keyboard.
TEST_F(FinestraTest, TheCardEmptiedFromTheNotesShowsItsOtherDataAgain) {
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    tasto(f.Txtdescriz, Qt::Key_F5);
    ASSERT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
    // isHidden is true only for a widget hidden on purpose. Checking isVisible would not do after
    // the Esc, because it is also false for a frame whose page is not the current one.
    ASSERT_TRUE(f.Frame2->isHidden());
    // The code box entered behind the notes, as typed-ahead keys once took the keyboard there (a
    // box of the page just left now takes none): its entering reaction, then Esc sent to it.
    f.casella_GotFocus(f.txtCodice);
    // Entering the code box has replaced the NOTE marker, so this Esc empties the window instead
    // of leading from the notes back to the party. That path too has to uncover Frame2.
    tasto(f.txtCodice, Qt::Key_Escape);
    ASSERT_FALSE(f.RECORDcaricato);
    EXPECT_FALSE(f.note->isVisible());
    EXPECT_FALSE(f.Frame2->isHidden()) << "le note nascondono ancora gli altri dati";
    f.txtCodice->setText(QStringLiteral("F0001"));
    tasto(f.txtCodice, Qt::Key_Return);
    ASSERT_TRUE(f.RECORDcaricato);
    // With Frame2 still hidden its boxes could not take the focus, so the check on the focused box
    // also proves that the frame is back.
    f.SCHEDE->setCurrentIndex(2);
    EXPECT_EQ(QApplication::focusWidget(), f.txttipesp);
    EXPECT_TRUE(f.txttipesp->isVisible());
}

// The notes ended with a save that refuses the party: the notes, saved first, give way to the box
// the refusal names, on its page with the keyboard in it; the party stays shown under the edit
// bar, and its pages turned to give the keyboard to boxes a person sees.
TEST_F(FinestraTest, TheNotesEndedOnARefusedSaveGiveWayToTheBoxToPutRight) {
    // The row of each case makes the save refuse for one reason, and the answer sends the user to
    // the box at fault. The first box is on page 2, which the notes were covering. In the second,
    // the digits 1234567890 call for the check digit 3 and the number ends in 1.
    const struct {
        const char* come;
        bool clienti;
        QVariantMap riga;
        const char* messaggio;
        int risposta;
        int pagina;
        const char* box;
    } casi[] = {
        {"codice cliente dal fornitore", false, {{"TIPOESP", "A"}}, "indispensabile inserire il codice cliente",
         dialogs::vbYes, 2, "TXTNOSCOD"},
        {"partita iva errata", false, {{"ISO", "IT"}, {"PIVA", "12345678901"}}, "La partita iva inserita è errata",
         dialogs::vbNo, 0, "Txtpiva"},
        {"tipo soggetto errato", true, {{"TIPOACQ", "X"}}, "Tipo soggetto acquirente", dialogs::vbOK, 3, "txttiposogg"},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        // Padded to four digits, giving P0001, P0002 and P0003, so each case has a party of its
        // own and earlier rows do not get in the way.
        const QString codice = QStringLiteral("P%1").arg(++n, 4, 10, QLatin1Char('0'));
        QVariantMap riga = c.riga;
        // Old notes are stored first, so that finding "nuove" afterwards proves the notes were
        // written by this F6.
        riga.insert(QStringLiteral("APPUNTI"), QStringLiteral("vecchie"));
        // Held through the common base, so the steps below serve both windows. The pointer is set
        // in both branches before use.
        frmAnagrafica* w = nullptr;
        if (c.clienti) {
            cliente(codice, QStringLiteral("Rossi"), riga);
            w = &apri(clienti());
        } else {
            fornitore(codice, QStringLiteral("Carta"), riga);
            w = &apri(fornitori());
        }
        frmAnagrafica& f = *w;
        carica(f, codice);
        ASSERT_TRUE(f.RECORDcaricato);
        tasto(f.Txtdescriz, Qt::Key_F5);
        ASSERT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
        f.txtnotemeMO->setPlainText(QStringLiteral("nuove"));
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), c.risposta);
        tasto(f.txtnotemeMO, Qt::Key_F6);
        dlg->expectAllAnswered();
        const QString tabella = c.clienti ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_fo");
        // The notes are written before the party is checked, so they are kept even though the save
        // was refused.
        EXPECT_EQ(campo(tabella, codice, QStringLiteral("APPUNTI")).toString(), QStringLiteral("nuove"));
        EXPECT_TRUE(f.RECORDcaricato);
        EXPECT_FALSE(f.note->isVisible()) << "le note coprono ancora la casella da correggere";
        EXPECT_EQ(f.pagina(), c.pagina);
        QWidget* box = f.findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
        EXPECT_EQ(f.CMD(6)->text(), QStringLiteral("F&6 Ricalcola"));
        EXPECT_TRUE(f.CAMPOcorrente.isEmpty());
        // Pages 0 and 2 exist in both windows. Turning to them after the refusal must put the
        // keyboard in a visible box, not in one behind the notes.
        for (int pagina : {0, 2}) {
            f.SCHEDE->setCurrentIndex(pagina);
            QApplication::processEvents();
            ASSERT_NE(QApplication::focusWidget(), nullptr) << pagina;
            EXPECT_TRUE(QApplication::focusWidget()->isVisible())
                << pagina << ": " << QApplication::focusWidget()->objectName().toStdString();
        }
        // Sent to whichever box has the focus. The windows are shared between cases, so the next
        // one needs this window empty.
        tasto(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_FALSE(f.RECORDcaricato);
    }
}

// The end of the notes of a new customer whose privacy notice is printed at its save: the party
// stays shown under the edit bar, whose F3 deletes it from the code box too, as its button does.
TEST_F(FinestraTest, TheNotesOfANewCustomerEndedWithItsNoticePrintedLeaveItShownForItsKeys) {
    int stampe = 0;
    // The handler refers to the local counter, so it is taken away with an empty one before the
    // test ends.
    print::setPrintEntry([&](const print::PrintRequest&) { ++stampe; });
    frmClienti& f = apri(clienti());
    f.txtCodice->setText(QStringLiteral("VERDI"));
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("un nuovo cliente (codice VERDI)"), dialogs::vbYes);
    f.CMD(5)->click();
    ASSERT_TRUE(f.NUOVOinserito);
    digita(f, f.Txtdescriz, QStringLiteral("Verdi Anna"));
    tasto(f.Txtdescriz, Qt::Key_F5);
    ASSERT_EQ(f.CAMPOcorrente, QStringLiteral("NOTE"));
    // Asked because this F6 is the first save of a new customer; Yes sends one print, counted
    // below.
    dlg->expectMsgBox(QStringLiteral("Si vuole stampare l'informativa al cliente ?"), dialogs::vbYes);
    tasto(f.txtnotemeMO, Qt::Key_F6);
    dlg->expectAllAnswered();
    print::setPrintEntry({});
    EXPECT_EQ(stampe, 1);
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("VERDI"), QStringLiteral("RAGSOC")).toString(),
              QStringLiteral("Verdi Anna"));
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("VERDI"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Verdi Anna"));
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
    EXPECT_EQ(f.CMD(6)->text(), QStringLiteral("F&6 Ricalcola"));
    EXPECT_EQ(QApplication::focusWidget(), f.Txtdescriz);
    ASSERT_TRUE(f.CMD(3)->isEnabled());
    // The code box of a party shown is read-only but can still be entered. F3 must delete from
    // there, though the same key in an empty window's code box does nothing.
    entra(f, f.txtCodice);
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice cliente VERDI"),
                      dialogs::vbYes);
    tasto(f.txtCodice, Qt::Key_F3);
    dlg->expectAllAnswered();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_cl WHERE CODICE = 'VERDI'")), 0);
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_FALSE(f.CMD(3)->isEnabled());
    EXPECT_EQ(f.CMD(3)->text(), QStringLiteral("F&3 Elimina"));
}

// --- delete, recalculation ----------------------------------------------------------------------------------------

TEST_F(FinestraTest, DeleteIsRefusedWhileThePartyHasMovements) {
    // Customer X1 and supplier X1 exist side by side, so only TCLIFOR tells whose movement a row
    // is. A movement marked F does not hold the customer, and an article's CODICEFO binds the
    // supplier alone.
    struct Caso {
        bool fornitori;
        const char* sql;
        const char* messaggio;  // nullptr: the party may go
    } casi[] = {
        {false, "INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (1, 'VF', 'X1', 'C')",
         "Annullamento impossibile: Cliente movimentato (movimenti di magazzino)."},
        {false, "INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR) VALUES (1, 'X1', 'C')",
         "Annullamento impossibile: cliente movimentato (movimenti contabili)."},
        {false, "INSERT INTO vlm_art (CODICE, CODICEFO) VALUES ('A1', 'X1')", nullptr},
        {false, "INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (1, 'AM', 'X1', 'F')", nullptr},
        {true, "INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (1, 'AM', 'X1', 'F')",
         "Annullamento impossibile: Fornitore movimentato (movimenti di magazzino)."},
        {true, "INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR) VALUES (1, 'X1', 'F')",
         "Annullamento impossibile: Fornitore movimentato (movimenti contabili)."},
        {true, "INSERT INTO vlm_art (CODICE, CODICEFO) VALUES ('A1', 'X1')",
         "Annullamento impossibile: Fornitore con articoli inseriti."},
    };
    for (const Caso& c : casi) {
        // Emptied for each case, so that the one inserted row is the sole reason for a refusal.
        for (const char* t : {"vlm_cl", "vlm_fo", "vlm_01t", "vlm_01m", "vlm_art"})
            arc->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        cliente(QStringLiteral("X1"), QStringLiteral("Cliente"));
        fornitore(QStringLiteral("X1"), QStringLiteral("Fornitore"));
        arc->execute(QString::fromLatin1(c.sql));
        // The two windows are sibling classes, and the conditional operator needs a common type.
        // Casting one side to the base lets the other convert.
        frmAnagrafica& f = c.fornitori ? static_cast<frmAnagrafica&>(apri(fornitori())) : apri(clienti());
        carica(f, QStringLiteral("X1"));
        // A party with movements is refused straight away, without the question; one that may go
        // is asked about first. Queuing only one of the two messages checks that as well.
        if (c.messaggio) {
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        } else {
            dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice cliente X1"),
                              dialogs::vbYes);
        }
        f.CMD(3)->click();
        const QString tabella = c.fornitori ? QStringLiteral("vlm_fo") : QStringLiteral("vlm_cl");
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)), c.messaggio ? 1 : 0) << c.sql;
        EXPECT_EQ(f.RECORDcaricato, c.messaggio != nullptr);
        dlg->expectAllAnswered();
        // Closes the window, so the next case opens it anew even when a refused party was still
        // shown.
        f.Unload();
    }
}

TEST_F(FinestraTest, DeleteAnsweredNoOrRaceWithAMovementKeepsTheParty) {
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    dlg->expectMsgBox(QStringLiteral("eliminazione del codice fornitore F0001"), dialogs::vbNo);
    f.CMD(3)->click();
    // Unlike the question for a new party, this one names no second default button.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCodice);
    // A load recorded by another workstation between the checks and the deletion keeps the party.
    EXPECT_EQ(rifiutoEliminazione(tipoFornitori(), QStringLiteral("F0001")), QString());
    // A second connection to the same archive file plays the other workstation. It writes after
    // rifiutoEliminazione has found no obstacle and is closed again before the deletion.
    auto altra = db::Database::open(arc->hostPath());
    altra->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (9, 'AM', 'F0001', 'F')"));
    altra->close();
    // The deletion does not rely on the earlier check but looks for movements itself. It reports
    // Rifiutata with the same message a check would give, and the row stays.
    const Eliminazione e = eliminaAnagrafica(tipoFornitori(), QStringLiteral("F0001"));
    EXPECT_EQ(e.esito, Eliminazione::Rifiutata);
    EXPECT_EQ(e.messaggio, QStringLiteral("Annullamento impossibile: Fornitore movimentato (movimenti di magazzino)."));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_fo")), 1);
}

TEST_F(FinestraTest, RecalculationRebuildsTheBalancesAndReloads) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"SALDODARE", 10.0}, {"SALDO", 10.0}});
    // The balance is rebuilt from these rows: 70 debit less 20.5 credit gives 49.50. The third row
    // has the same account but belongs to a supplier, so its 99 is left out, and the old balance
    // of 10 is discarded, not added to.
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR, SEZIONE, IMPORTODOC) VALUES (1, 'C0001', 'C', 'D', 70)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR, SEZIONE, IMPORTODOC) VALUES (2, 'C0001', 'C', 'A', 20.5)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR, SEZIONE, IMPORTODOC) VALUES (3, 'C0001', 'F', 'D', 99)"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    digita(f, f.Txtdescriz, QStringLiteral("non salvato"));
    // Afterwards the party is read again from the archive, so the name typed but not saved is lost
    // and the stored one returns.
    f.CMD(6)->click();
    EXPECT_EQ(f.txtsaldo->text(), QStringLiteral("49,50"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Rossi"));
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("Saldo: 49,50")));
}

// --- prints, cards and price list -----------------------------------------------------------------------------------

TEST_F(FinestraTest, LabelAndPrivacyNoticeGoToThePrintEntry) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    ctx().STAMPANTEcorrente = QStringLiteral("Laser");
    std::vector<print::PrintRequest> stampe;
    QStringList codiciLetti;
    bool abilitata = true;
    print::setPrintEntry([&](const print::PrintRequest& r) {
        stampe.push_back(r);
        // The code is read while the print is running, since rs1 is reached through a pointer and
        // the stored request need not have a usable row later.
        codiciLetti << (*r.rs1)[QStringLiteral("CODICE")].str();
        // Overwritten at each print, so the final check speaks for the last one, the supplier's
        // notice. It is false as soon as either window is disabled.
        abilitata = clienti().isEnabled() && fornitori().isEnabled();
    });
    frmClienti& c = apri(clienti());
    carica(c, QStringLiteral("C0001"));
    c.CMD(8)->click();
    c.CMD(2)->click();
    // A print leaves its own marker in CAMPOcorrente, and the window is enabled again once the
    // print is done.
    EXPECT_EQ(c.CAMPOcorrente, QStringLiteral("STAMPA"));
    EXPECT_TRUE(c.isEnabled());
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    f.CMD(8)->click();
    f.CMD(2)->click();
    print::setPrintEntry({});
    ASSERT_EQ(stampe.size(), 4u);
    const auto riassunto = [](const print::PrintRequest& r) {
        return QStringList{r.mode, r.code, r.module, r.caller, r.printer}.join('|');
    };
    // The label names no module and a caller common to both windows. The notice names the STANDARD
    // module and the window it comes from.
    EXPECT_EQ(riassunto(stampe[0]), QStringLiteral("S|ANAG-CL||ANAGRA|Laser"));
    EXPECT_EQ(riassunto(stampe[1]), QStringLiteral("V|STAINFOR|STANDARD|FRMCLIENTI|Laser"));
    EXPECT_EQ(riassunto(stampe[2]), QStringLiteral("S|ANAG-FO||ANAGRA|Laser"));
    EXPECT_EQ(riassunto(stampe[3]), QStringLiteral("V|STAINFOR|STANDARD|FRMFORNITORI|Laser"));
    EXPECT_EQ(codiciLetti, (QStringList{"C0001", "C0001", "F0001", "F0001"}));
    EXPECT_FALSE(abilitata);  // the window accepts nothing while it prints
    EXPECT_EQ(QApplication::focusWidget(), f.Txtdescriz);
}

// A new party has no label or notice to print yet: F2 and F8 are off and, pressed in a data box,
// print nothing; on a party shown they are on and print from the keyboard as clicked.
TEST_F(FinestraTest, TheLabelAndNoticeKeysPrintExactlyWhileTheBarShowsThemOn) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    std::vector<print::PrintRequest> stampe;
    print::setPrintEntry([&](const print::PrintRequest& r) { stampe.push_back(r); });
    frmClienti& f = apri(clienti());
    f.txtCodice->setText(QStringLiteral("VERDI"));
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente (codice VERDI)."),
                      dialogs::vbYes);
    f.CMD(5)->click();
    dlg->expectAllAnswered();
    ASSERT_TRUE(f.NUOVOinserito);
    entra(f, f.Txtdescriz);
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F8}) {
        // Qt numbers the function keys consecutively, so F2 - F1 + 1 gives button 2 and F8 gives
        // button 8.
        EXPECT_FALSE(f.CMD(k - Qt::Key_F1 + 1)->isEnabled()) << k;
        tasto(f.Txtdescriz, k);
    }
    EXPECT_TRUE(stampe.empty());
    // Nothing was typed into the new party, so Esc leaves it without a question and the existing
    // customer can be loaded.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    carica(f, QStringLiteral("C0001"));
    ASSERT_TRUE(f.CMD(8)->isEnabled());
    ASSERT_TRUE(f.CMD(2)->isEnabled());
    entra(f, f.Txtdescriz);
    tasto(f.Txtdescriz, Qt::Key_F8);
    tasto(f.Txtdescriz, Qt::Key_F2);
    print::setPrintEntry({});
    // Two prints in the order of the keys, the label from F8 and then the notice from F2; the
    // disabled presses before them added none.
    ASSERT_EQ(stampe.size(), 2u);
    EXPECT_EQ(stampe[0].code, QStringLiteral("ANAG-CL"));
    EXPECT_EQ(stampe[1].code, QStringLiteral("STAINFOR"));
}

TEST_F(FinestraTest, CardsAndPriceListThroughTheirAreas) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    std::vector<RichiestaScheda> richieste;
    int mostrate = 0;
    bool righe = false;
    QStringList altre;
    // Records what card is asked for and answers whether it has rows. The flag is captured by
    // reference, so the test can change the answer between two clicks.
    servizi().PREPARAhelp = [&](const RichiestaScheda& r) {
        richieste.push_back(r);
        return righe;
    };
    // The card viewer is a modal window of its own.
    Form frmHelp(QStringLiteral("frmHelp"));
    // Unloads the viewer as soon as it opens; otherwise its modal Show would block the click that
    // opened it.
    dlg->onModal(QStringLiteral("frmHelp"), [](Form& w) { w.Unload(); });
    servizi().mostraHelp = [&] {
        ++mostrate;
        frmHelp.Show(true);
    };
    servizi().VISUALIZZAscheda = [&](const QString& tipo, const QString& conto) { altre << tipo + conto; };
    servizi().mostraListini = [&](const QString& codice) {
        // Notes whether the customer window was disabled while the price list was being shown,
        // which cannot be seen after the click has returned.
        altre << QStringLiteral("listino ") + codice + (clienti().isEnabled() ? "" : " (finestra disattivata)");
    };

    frmClienti& c = apri(clienti());
    carica(c, QStringLiteral("C0001"));
    c.CMDSCHEDA->click();  // no stock rows: nothing opens, nothing is said
    righe = true;
    c.CMDSCHEDA->click();
    EXPECT_TRUE(c.CMDSCHEDA->isEnabled());
    EXPECT_EQ(c.pagina(), 0);
    // Asks the window for its own focus widget, which Qt keeps even while another window is
    // active.
    EXPECT_EQ(c.focusWidget(), c.txtCodice);
    c.cmdschecon->click();
    c.CMDLISTINI->click();
    EXPECT_TRUE(c.isEnabled());
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    f.CMDSCHEDA->click();
    // The producers' list from another page: the name box takes the keyboard on its page.
    f.SCHEDE->setCurrentIndex(2);
    ASSERT_EQ(f.pagina(), 2);
    f.CMD(7)->click();
    EXPECT_EQ(f.pagina(), 0);
    EXPECT_EQ(f.focusWidget(), f.Txtdescriz);
    f.cmdschecon->click();

    // Four requests: the customer card twice, the supplier card, and the producers' list from F7.
    ASSERT_EQ(richieste.size(), 4u);
    EXPECT_EQ(richieste[0].tipoScheda, QStringLiteral("SCHECLI"));
    EXPECT_EQ(richieste[0].codice1, QStringLiteral("C0001"));
    EXPECT_EQ(richieste[0].tipoCliFor, QStringLiteral("C"));
    // The customer's card draws on the article table and the supplier's does not, so the two
    // sources cannot be swapped.
    EXPECT_TRUE(richieste[0].sorgente.contains(QStringLiteral("vlm_art")));
    EXPECT_EQ(richieste[2].tipoScheda, QStringLiteral("SCHEFOR"));
    EXPECT_FALSE(richieste[2].sorgente.contains(QStringLiteral("vlm_art")));
    EXPECT_EQ(richieste[3].tipoScheda, QStringLiteral("PRO-FOR"));
    // The producers' list carries the supplier in the second code field and names no party type,
    // unlike the two cards.
    EXPECT_EQ(richieste[3].codice2, QStringLiteral("F0001"));
    EXPECT_EQ(richieste[3].tipoCliFor, QString());
    // One less than the requests: the first click found no rows, so the viewer was not shown for
    // it.
    EXPECT_EQ(mostrate, 3);
    // The account card receives the party type and the code, joined here as C with C0001 and F
    // with F0001. The suffix on the middle entry shows that the window was disabled during the
    // price list.
    EXPECT_EQ(altre, (QStringList{"CC0001", "listino C0001 (finestra disattivata)", "FF0001"}));
}

TEST_F(FinestraTest, ACardWithoutRowsShowsNothingAndAMissingPriceListSaysSo) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& c = apri(clienti());
    carica(c, QStringLiteral("C0001"));
    // A customer without movements: no card, no message.
    c.CMDSCHEDA->click();
    EXPECT_EQ(dlg->pending(), 0u);
    // This test sets no mostraListini handler, so the button reports that price lists are not
    // available. The window must come out of it enabled.
    dlg->expectMsgBox(QStringLiteral("Attenzione: la gestione dei listini non è disponibile"), dialogs::vbOK);
    c.CMDLISTINI->click();
    EXPECT_TRUE(c.CMDSCHEDA->isEnabled());
    EXPECT_TRUE(c.isEnabled());
}

} // namespace
