// The finalisation keys of the sales-document window on a shown document: coded data, header
// edit and change of customer, credit-note numbers, receipts, acquisitions, search, VAT
// re-posting and the entry check on opening.
#include "app/core_commands.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/printer_run.h"
#include "posting/registrazione.h"
#include "sales/acquisizioni.h"
#include "sales/cambio_cliente.h"
#include "sales/frmVendite.h"
#include "sales/frmComodo.h"
#include "support/archivio_vendite.h"
#include "support/verifica_prova.h"
#include "finestre_vendite.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using util::commands;
using vb::Currency;

// Drives a real sales window over the test archive with its outer edges replaced: print requests
// land in stampe, and the acquisition dialog and the change of customer can be replaced by hooks.
// A test builds its document with testata() or fattura(), shows it with mostra(), presses keys or
// calls the window's methods, then compares the tables, the balances and the key bar. The window
// is not held by the fixture, so a test that opens several deletes or closes each one itself.
class Finestra : public testing::ArchivioVendite {
protected:
    // The archive comes up first, since the rest works on its context and database. The command
    // table is emptied before the core commands are registered again, so what an earlier test put
    // there is gone and the openers start from the same set in each test.
    void SetUp() override {
        ArchivioVendite::SetUp();
        app::destroyMainWindow();
        commands().clear();
        app::registerCoreCommands(commands());
        // The lambda captures the fixture, so it must be taken out again in TearDown. Each request
        // is copied into stampe, but its rs1 to rs4 are compared with the window's own recordsets
        // by address: check them before the window is deleted or its recordsets are replaced.
        print::setPrintEntry([this](const print::PrintRequest& r) { stampe.push_back(r); });
    }
    // The hooks go first. Those set inside a test hold references to its local variables, which
    // are already gone here, and the print hook holds the fixture; closing a window afterwards can
    // then reach none of them. The archive goes last because the windows still have recordsets
    // open on it.
    void TearDown() override {
        print::setPrintEntry({});
        impostaDialogoAcquisizione({});
        impostaCambioCliente({});
        testing::chiudeFinestreVendite();
        ArchivioVendite::TearDown();
    }
    // The window of `opener` showing operation `operazione` of `tabella`, its VAT summary and the
    // lines of accounting operation 500.
    // The invoice number the shown header holds, and the box showing it, as a numbered document
    // has them ("" or "0": none).
    void numero(frmVendite* f, const QString& n) {
        // The field is looked up first because the same helper serves headers of different tables,
        // quotes among them. An empty number is stored as NULL and "0" as "0": two different
        // values in the table that both count as having no number. The box gets the text in either
        // case.
        if (f->RStesta->hasField(QStringLiteral("FAT"))) {
            f->RStesta->Edit();
            f->RStesta->set(QStringLiteral("FAT"), n.isEmpty() ? QVariant() : QVariant(n));
            f->RStesta->Update();
        }
        f->txtPnumfat->setText(n);
    }
    // Puts the window by hand in the state of an open, saved document, without the search. The
    // entry check is therefore a step the test calls itself (VERIFICAcontabilita), and RScorpo is
    // not filled here: tests that work on the document's rows open it themselves. The result is
    // returned, so the null check is an EXPECT: gtest's ASSERT macros need a void function.
    frmVendite* mostra(void (*opener)(), const QString& tabella, qint64 operazione, const QString& tipo,
                       bool attiva = true) {
        opener();
        frmVendite* f = testing::ultimaFinestraVendite();
        EXPECT_NE(f, nullptr);
        // Invoices and credit notes share vlm_01t, so the operation alone is not enough: TIPO is
        // part of the key here and in the VAT summary below. The table name goes into the text
        // with arg() because SQL cannot bind a table name; the two values are bound.
        f->RStesta = std::make_unique<db::Recordset>(db().openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella), {operazione, tipo}));
        f->RSiva = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo}));
        // The entry is operation 500 whatever document is shown. The EXOPERMOMA condition keeps
        // out movements that came over from another document, such as a voucher's collection taken
        // by an invoice, which carries the voucher's operation there.
        f->RScoge = std::make_unique<db::Recordset>(db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = 500 AND EXOPERMOMA = 0 ORDER BY NUMRIGA")));
        // These are the movements linked to the document through OPERMOMA, under whatever
        // accounting operation they were posted: the entry and also its collections. For a plain
        // fattura(7) they are the same three rows RScoge holds.
        f->RScogeMOVI = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? ORDER BY NUMRIGA"), {operazione}));
        f->TXTTESTricerca->setText(QString::number(operazione));
        f->TXTNUMOPE->setText(QString::number(operazione));
        f->TXTOPECON->setText(QStringLiteral("500"));
        f->txtCODcli->setText((*f->RStesta)[QStringLiteral("CLIFOR")].str());
        f->Txtdescriz->setText(QStringLiteral("Rossi Mario"));
        // The flags describe a document that is open, saved and unchanged, and they are set before
        // the keys are laid out, so the bar starts from that state. A test that needs an unsaved
        // document turns DOCUMENTOsalvato off afterwards.
        f->st.DOCUMENTOaperto = true;
        f->st.DOCUMENTOsalvato = true;
        f->st.ALTRIDATIinvariati = true;
        f->st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f->IMPOSTAtastioperazione();
        // QApplication::focusWidget() gives a widget only while its window is the active one, so
        // tests that check the focus need this. Tests that open one window after another and look
        // just at the bar, the prints or the tables pass false.
        if (attiva) {
            QApplication::setActiveWindow(f);
            f->activateWindow();
        }
        return f;
    }
    // An invoice of 100 + 22 posted on three lines (accounting operation 500).
    void fattura(qint64 op, const QString& tipo = QStringLiteral("VF"), bool nota = false) {
        // A credit note is the same entry with its sides swapped: the customer goes from D 122 to
        // A 122, sales and VAT from A to D. Either way 122 stands against 100 + 22, so the entry
        // balances. A second call for another operation puts its lines under 500 as well, and
        // righe(500) would then mix the two: tests that call it twice do not compare the entry.
        const QString cl = nota ? QStringLiteral("A") : QStringLiteral("D");
        const QString ri = nota ? QStringLiteral("D") : QStringLiteral("A");
        testata(QStringLiteral("vlm_01t"), op, tipo, QStringLiteral("ROSSI"), QStringLiteral("OPERCO, MENUPROV"),
                {500, QStringLiteral("VF")});
        riepilogoIva(op, tipo, QStringLiteral("22"), "100", "22");
        rigaVenduta(op, tipo);
        riga(500, 1, op, tipo, QStringLiteral("C"), QStringLiteral("ROSSI"), cl, "122");
        riga(500, 2, op, tipo, QStringLiteral("O"), ctx().CONTOvendite, ri, "100");
        riga(500, 3, op, tipo, QStringLiteral("O"), ctx().CONTOivavendite, ri, "22");
    }
    // The row the summary of 100 + 22 comes from: a recalculation rebuilds the same summary.
    void rigaVenduta(qint64 op, const QString& tipo) {
        // Two documents in one test would insert the article twice, so it is added just the first
        // time. Its VAT code 22 is also the one on the sold row below.
        if (db().scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICE = 'ART22'")).isNull())
            db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('ART22', 'Articolo', '22')"));
        // One piece at 122 with VAT included: taking out 22% gives 100 + 22, the amounts of the
        // summary. With net prices the same row would be worth 122 before VAT, so tests that turn
        // net prices on and recalculate from the rows change PREZZO too.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA) "
                                    "VALUES (?, ?, 1, 'ART22', 'VE', 1, 122, '22')"),
                     {op, tipo});
    }
    // Builds a combo entry as the window reads it back, the code in brackets after two dashes:
    // voce("Bonifico", "BO") gives "Bonifico --(BO)", from which BO is stored. An entry without
    // the brackets has no code.
    static QString voce(const char* descrizione, const char* codice) {
        return QLatin1String(descrizione) + QStringLiteral(" --(") + QLatin1String(codice) + QLatin1Char(')');
    }
    // Requests in the order they were made. Tests that print several times clear it before each
    // print, so that size 1 means exactly one request from that key.
    std::vector<print::PrintRequest> stampe;
};

// --- coded data and header edit --------------------------------------------------------------------

TEST_F(Finestra, QuoteObjectSavesEveryCodedFieldFromTheCombos) {
    // The quote starts with payment XX and destination D1, so both outcomes can be told from a
    // save that did nothing: XX must become BO, and D1 must be emptied by an entry that has no
    // code.
    testata(QStringLiteral("vlm_pr"), 3, QStringLiteral("VF"), QStringLiteral("ROSSI"), QStringLiteral("CODPAGA, CODDEST"),
            {QStringLiteral("XX"), QStringLiteral("D1")});
    frmVendite* f = mostra(app::APREpreventivi, QStringLiteral("vlm_pr"), 3, QStringLiteral("VF"), false);
    // The value is appended and then selected by the last index, so the choice holds whatever
    // entries the window loaded into the combo before.
    auto sceglie = [](QComboBox* k, const QString& v) {
        k->addItem(v);
        k->setCurrentIndex(k->count() - 1);
    };
    f->scheda(2);
    EXPECT_EQ(f->CMD(7)->text(), QStringLiteral("F&7 Stampa come ricevuta"));
    EXPECT_TRUE(f->CMD(7)->isEnabled());
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F2);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    EXPECT_TRUE(f->FRMOGGETTO->isVisibleTo(f));
    EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva oggetto"));
    // The receipt print acts on the foot only: off, with its caption, while the object is typed.
    EXPECT_EQ(f->CMD(7)->text(), QStringLiteral("F&7 Stampa come ricevuta"));
    for (int k : {2, 7, 8, 9})
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k;
    // A disabled Qt button ignores click(), so no request may arrive and the state must still be
    // OGGETTO. This is the mouse's way to the receipt while the object is being typed.
    f->CMD(7)->click();
    EXPECT_TRUE(stampe.empty());
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("OGGETTO"));
    sceglie(f->PAGAmento, voce("Bonifico", "BO"));
    sceglie(f->DESTInatario, QStringLiteral("Nessuna")); // an entry with no code stores an empty code
    sceglie(f->TRAsporto, voce("Mittente", "MI"));
    sceglie(f->IVAforzata, voce("Iva 10", "10"));
    f->txtoggetto->setText(QStringLiteral("Libri di testo classe 3A"));
    f->ESEGUEtastoF4();
    db::Recordset t = db().openRecordset(QStringLiteral("SELECT * FROM vlm_pr WHERE OPERAZIONE = 3"));
    EXPECT_EQ(t[QStringLiteral("NOTEBUONOI")].str(), QStringLiteral("Libri di testo classe 3A"));
    EXPECT_EQ(t[QStringLiteral("CODPAGA")].str(), QStringLiteral("BO"));
    EXPECT_EQ(t[QStringLiteral("CODDEST")].str(), QString());
    // The transport code MI is stored as the single letter M, while the payment and VAT codes BO
    // and 10 are stored whole.
    EXPECT_EQ(t[QStringLiteral("TRASPORTO")].str(), QStringLiteral("M"));
    EXPECT_EQ(t[QStringLiteral("CODIVA")].str(), QStringLiteral("10"));
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("OGGETTOSALVATO"));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    // isHidden() reads the widget's own flag, not whether it can be seen at this moment, so the
    // check holds whether or not the page or the window around it is on screen.
    EXPECT_FALSE(f->TXTDESCRIart->isHidden());
}

// F1 on the header opens the change of customer. Until a code is confirmed the bar offers just the
// customer list, and the focus must be in the code box, since that is the box F2 searches for.
TEST_F(Finestra, HeaderEditShowsF4SaveOffAndF4DoesNothingThere) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F1);
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("TEMODIFICA"));
    EXPECT_TRUE(f->ANAGRAFICI->isEnabled());
    // F2 is the customer list of the code box that has the focus; the edit ends with the code,
    // so F4 reads "Salva" and is off.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f->CMD(k)->isEnabled(), k == 2) << k;
    EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva"));
    EXPECT_EQ(f->CMD(2)->text(), QStringLiteral("F&2 Lista clienti"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtCODcli);
    // Calling the handler goes past the disabled button, so this checks that the method itself
    // does nothing in the TEMODIFICA state, as well as the bar.
    f->ESEGUEtastoF4(); // no message, nothing changes
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("TEMODIFICA"));
}

// --- change of customer -------------------------------------------------------------------------------

TEST_F(Finestra, ChangeOfCustomerAsksAndMovesOnlyARegisteredOtherCustomer) {
    // The move itself is replaced by a hook, so this test covers what comes before it, the checks
    // on the typed code and the question, and what the window does once the move is reported as
    // done. The hook records the new code; an empty mossi proves that a refused or cancelled
    // change never reached it.
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    std::vector<QString> mossi;
    // The request must carry the window's own header recordset and amount slots, compared by
    // address, because the move works on what the window holds. Returning true means the document
    // was moved; the window then shows the new customer and leaves the edit.
    impostaCambioCliente([&](RichiestaCambioCliente& r) {
        EXPECT_EQ(r.programma, QStringLiteral("VENDITE_F"));
        EXPECT_EQ(r.tipoContabile, QStringLiteral("FTV"));
        EXPECT_TRUE(r.riregistra);
        EXPECT_EQ(r.testa, f->RStesta.get());
        EXPECT_EQ(r.importi, &f->st.IMPORTIreg);
        mossi.push_back(r.nuovoCliente);
        return true;
    });
    // Goes through the edit from its start on each call: enter it, type the code, confirm with
    // Enter. That way a refusal in one step does not decide the starting state of the next.
    auto digita = [&](const char* codice) {
        f->MODIFICAtestata();
        f->txtCODcli->setText(QLatin1String(codice));
        f->txtCODcli_Invio();
    };
    // The document's own customer in other letters: nothing asked, nothing moved.
    digita("rossi");
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    EXPECT_TRUE(mossi.empty());
    // The generic customer in lower case is refused.
    dlg->expectMsgBox(QStringLiteral("Cliente selezionato non valido."), dialogs::vbOK);
    digita("cl-ge");
    EXPECT_EQ(QApplication::focusWidget(), f->txtCODcli);
    // An unknown code stops at the code box.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice cliente inesistente."), dialogs::vbOK);
    digita("NESSUNO");
    // No: the old code comes back.
    dlg->expectMsgBox(QStringLiteral("Nuovo codice   : BIANCHI Bianchi Anna"), dialogs::vbNo);
    digita("BIANCHI");
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("ROSSI"));
    // After No, the chosen code must be forgotten as well as the text put back. The same code is
    // typed again right below, and that second attempt has to ask its question anew.
    EXPECT_TRUE(f->st.CODICEclientescelto.isEmpty());
    EXPECT_TRUE(mossi.empty());
    // Yes: the document moves.
    dlg->expectMsgBox(QStringLiteral("Vecchio codice : ROSSI Rossi Mario"), dialogs::vbYes);
    digita("BIANCHI");
    // One element although BIANCHI was typed twice: the attempt answered No did not call the move.
    // The expected texts "Nuovo codice" and "Vecchio codice" are two parts of the same question,
    // which names both customers.
    EXPECT_EQ(mossi, std::vector<QString>{QStringLiteral("BIANCHI")});
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("BIANCHI"));
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    EXPECT_FALSE(f->ANAGRAFICI->isEnabled());
    EXPECT_EQ(f->CMD(1)->text(), QStringLiteral("F&1 Modifica"));
    EXPECT_EQ(f->Txtdescriz->text(), QStringLiteral("Bianchi Anna"));
}

// No hook is set here, so after the Yes there is nothing to carry out the move. The window must
// say so with a second message and go back to ROSSI both in the box and in the table, never
// showing a customer the document does not have.
TEST_F(Finestra, ChangeOfCustomerWithoutTheMoveSaysSoAndKeepsTheCustomer) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->MODIFICAtestata();
    f->txtCODcli->setText(QStringLiteral("BIANCHI"));
    dlg->expectMsgBox(QStringLiteral("Confermi la variazione del cliente"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("(Cambio cliente)"), dialogs::vbOK);
    f->txtCODcli_Invio();
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = 7")).toString(), QStringLiteral("ROSSI"));
}

// --- credit-note number ---------------------------------------------------------------------------

class NotaCredito : public Finestra {
protected:
    // Section 1 holds one numbered note, number 4 of 01/02/2024 for BIANCHI, and the window shows
    // operation 2, which has no number. So 5 follows on without a question in section 1, 4 is a
    // duplicate there, and section 2 is empty. The section and the date are filled in; the number
    // is left to each test.
    frmVendite* apre() {
        testata(QStringLiteral("vlm_01t"), 1, QStringLiteral("NC"), QStringLiteral("BIANCHI"),
                QStringLiteral("FAT, SEZIONALE, DATAFAT"), {QStringLiteral("4"), QStringLiteral("1"), QDate(2024, 2, 1)});
        testata(QStringLiteral("vlm_01t"), 2, QStringLiteral("NC"), QStringLiteral("ROSSI"));
        frmVendite* f = mostra(app::APREresoclienti, QStringLiteral("vlm_01t"), 2, QStringLiteral("NC"));
        f->scheda(2);
        f->txtPfatsez->setText(QStringLiteral("1"));
        f->txtPdatafat->setText(QStringLiteral("15/03/2024"));
        return f;
    }
    // Gives number and section as "5/1". In SQL, joining text with NULL gives NULL, hence the two
    // IFNULL: a note without either comes back as "/", which the tests use to show that nothing
    // was written.
    QString fat(qint64 op) {
        return db().scalar(QStringLiteral("SELECT IFNULL(FAT, '') || '/' || IFNULL(SEZIONALE, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {op})
            .toString();
    }
    // The counter the next number is proposed from, kept in the single company row. These tests
    // start with it at 10, which does not match the highest number present, 4, so a write to it
    // shows at once.
    qint64 nocre() { return db().scalar(QStringLiteral("SELECT nocre FROM vlm_ditt")).toLongLong(); }
};

// Three refusals, and after all of them neither the header nor the counter may have changed. Empty
// text and "5b" each get their message; "0" is refused silently, so the call to expectAllAnswered
// before it closes the first case.
TEST_F(NotaCredito, EmptyOrNonDigitNumbersWriteNothing) {
    frmVendite* f = apre();
    // An emptied number is asked for; "0" gives none without a word.
    f->txtPnumfat->setText(QString());
    dlg->expectMsgBox(QStringLiteral("è vuota: inserire il valore"), dialogs::vbOK);
    EXPECT_FALSE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    dlg->expectAllAnswered();
    f->txtPnumfat->setText(QStringLiteral("0"));
    EXPECT_FALSE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    f->txtPnumfat->setText(QStringLiteral("5b"));
    dlg->expectMsgBox(QStringLiteral("solo cifre"), dialogs::vbOK);
    EXPECT_FALSE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    EXPECT_EQ(fat(2), QStringLiteral("/"));
    EXPECT_EQ(nocre(), 10);
}

// Goes through the checks in the order the window asks them: duplicate in the section, then
// missing previous number, then the write. The two answers of No leave "/" in the header, which
// shows that the questions come before the first write, the section included.
TEST_F(NotaCredito, DuplicateOfAnotherCustomerAndGapAskBeforeAnyWrite) {
    frmVendite* f = apre();
    // Number 4 of section 1 belongs to BIANCHI: No writes nothing, not even the section.
    f->txtPnumfat->setText(QStringLiteral("4"));
    f->txtPfatsez->setText(QStringLiteral("1"));
    dlg->expectMsgBox(QStringLiteral("La nota credito 4 è già stata emessa in data 01/02/2024 al cliente BIANCHI."), dialogs::vbNo);
    EXPECT_FALSE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    EXPECT_EQ(fat(2), QStringLiteral("/"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtPnumfat);
    // Number 4 in section 2 is no duplicate, but 3 is missing there.
    f->txtPfatsez->setText(QStringLiteral("2"));
    dlg->expectMsgBox(QStringLiteral("la nota credito numero 3 non è stata emessa. VUOI FORZARE ??"), dialogs::vbNo);
    EXPECT_FALSE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    EXPECT_EQ(fat(2), QStringLiteral("/"));
    // Number 5 in section 1 follows 4: F4 writes number, section, date and the counter.
    f->txtPfatsez->setText(QStringLiteral("1"));
    f->txtPnumfat->setText(QStringLiteral("5"));
    // Marked unsaved so that the check below can see F4 set it back: writing the number also saves
    // the document and confirms the number.
    f->st.DOCUMENTOsalvato = false;
    f->IMPOSTAtastiemissione();
    f->txtPnumfat->setFocus(); // the field's own F4, not the foot's label key
    QTest::keyClick(f->txtPnumfat, Qt::Key_F4);
    EXPECT_EQ(fat(2), QStringLiteral("5/1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATAFAT FROM vlm_01t WHERE OPERAZIONE = 2")).toDate(), QDate(2024, 3, 15));
    // The counter takes the number just given even when that is lower: from 10 to 5 here, then to
    // 1. It stays higher just when somebody raised it after the number was proposed, which the
    // next test covers.
    EXPECT_EQ(nocre(), 5);
    EXPECT_TRUE(f->st.DOCUMENTOsalvato);
    EXPECT_TRUE(f->st.NUMEROconfermato);
    // A new number asks for the change first; number 1 never asks for a gap; the counter goes down.
    f->txtPnumfat->setText(QStringLiteral("1"));
    // The note already has 5, so giving it another number is asked for first. Number 1 has no
    // number before it, so the check for a gap has nothing to look for and one question is all
    // there is.
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente cambiare il numero di fattura ?"), dialogs::vbYes);
    EXPECT_TRUE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    EXPECT_EQ(fat(2), QStringLiteral("1/1"));
    EXPECT_EQ(nocre(), 1);
}

// The number proposed from the counter at 10 (a click on the section) is 11; meanwhile another
// workstation gives 12. Our 11 is written, and the counter stays at 12: the next proposal is 13,
// no number already given.
TEST_F(NotaCredito, TheCounterAnotherWorkstationRaisedSinceTheProposalStays) {
    frmVendite* f = apre();
    // A click on the section box fills in the counter plus one: 10 gives 11. The window has seen
    // the counter at this value, which is what lets it notice later that it has moved.
    QTest::mouseClick(f->txtPfatsez, Qt::LeftButton);
    ASSERT_EQ(f->txtPnumfat->text(), QStringLiteral("11"));
    testata(QStringLiteral("vlm_01t"), 5, QStringLiteral("NC"), QStringLiteral("BIANCHI"),
            QStringLiteral("FAT, SEZIONALE, DATAFAT"), {QStringLiteral("12"), QStringLiteral("1"), QDate(2024, 3, 15)});
    db().execute(QStringLiteral("UPDATE vlm_ditt SET nocre = 12"));
    // Section 1 now holds 4 and 12, so the number before ours, 10, is missing and the gap question
    // comes. It is answered Yes, because this test is about the counter and not about the gap.
    dlg->expectMsgBox(QStringLiteral("la nota credito numero 10 non è stata emessa"), dialogs::vbYes);
    EXPECT_TRUE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    dlg->expectAllAnswered();
    EXPECT_EQ(fat(2), QStringLiteral("11/1"));
    // Writing 11 over the 12 would make the next proposal 12, a number the other note already has.
    // Left at 12, the click below proposes 13.
    EXPECT_EQ(nocre(), 12);
    QTest::mouseClick(f->txtPfatsez, Qt::LeftButton);
    EXPECT_EQ(f->txtPnumfat->text(), QStringLiteral("13"));
}

// 31 February does not exist. The window replaces it with the working date, 15/03/2024 in this
// archive, says so and goes on: the call returns true and the header takes that date. Number 5
// follows the existing 4, so no other question is expected.
TEST_F(NotaCredito, AnInvalidDateTakesTheWorkingDate) {
    frmVendite* f = apre();
    f->txtPnumfat->setText(QStringLiteral("5"));
    f->txtPdatafat->setText(QStringLiteral("31/02/2013"));
    dlg->expectMsgBox(QStringLiteral("Assegnazione automatica della data odierna."), dialogs::vbOK);
    EXPECT_TRUE(f->ASSEGNAnumeronotacredito(QStringLiteral("FT")));
    EXPECT_EQ(f->txtPdatafat->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATAFAT FROM vlm_01t WHERE OPERAZIONE = 2")).toDate(), QDate(2024, 3, 15));
}

// --- document discount ----------------------------------------------------------------------------

TEST_F(Finestra, TheDocumentDiscountReachesSummaryLinesAndBalancesOfInvoicesOnly) {
    // With 5,5% off, 100 becomes 94,50, its VAT at 22% is 20,79 and the customer owes 115,29. The
    // discount has to reach the summary, the three lines of the entry and the balances together;
    // saldiCoerenti() would fail if the lines changed and the balances did not.
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->txtPsco->setText(QStringLiteral("5,5"));
    f->APPLICAscontodocumento();
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI D 115,29"), QStringLiteral("2 O 0501 A 94,50"),
                                       QStringLiteral("3 O 0301 A 20,79")}));
    EXPECT_EQ((*f->RSiva)[QStringLiteral("TOTIMP1")].cur(), euro("94.50")); // the window's summary shows it
    EXPECT_TRUE(saldiCoerenti());
    delete f;

    // A quote keeps its summary whatever the box says.
    testata(QStringLiteral("vlm_pr"), 8, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    // The quote is operation 8 and not 7, because the summary table is read by OPERMAGA and TIPO
    // alone: a quote numbered 7 would find the invoice's row there.
    riepilogoIva(8, QStringLiteral("VF"), QStringLiteral("22"), "100", "22");
    frmVendite* q = mostra(app::APREpreventivi, QStringLiteral("vlm_pr"), 8, QStringLiteral("VF"));
    q->txtPsco->setText(QStringLiteral("10"));
    q->APPLICAscontodocumento();
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE OPERMAGA = 8"))),
              euro("100"));
}

// --- receipts ----------------------------------------------------------------------------------------

TEST_F(Finestra, ReceiptPrintsOrPreviewsWithTheSummaryString) {
    // The mode is put in upper case and whatever is not S becomes a preview: "s" prints, while "V"
    // and "x" both give V. An unknown letter therefore never sends paper to the printer.
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->txtartv->setText(QStringLiteral("3"));
    f->txtvalv->setText(QStringLiteral("45,50"));
    f->cmkmovgio->setChecked(true);
    f->chkinformativa->setChecked(true);
    struct {
        const char* modo;
        const char* atteso;
    } casi[] = {{"s", "S"}, {"V", "V"}, {"x", "V"}};
    for (const auto& c : casi) {
        stampe.clear();
        f->STAMPAricevutavendita(QLatin1String(c.modo));
        ASSERT_EQ(stampe.size(), 1u) << c.modo;
        EXPECT_EQ(stampe[0].mode, QLatin1String(c.atteso));
        EXPECT_EQ(stampe[0].code, QStringLiteral("RICVEN"));
        EXPECT_EQ(stampe[0].caller, QStringLiteral("VENFAT"));
        // The two flags come from two different boxes: chkinformativa, ticked above, gives
        // privacy, and chkricevuta, left alone here, gives firma. The delivery-note receipt
        // further down has them the other way round.
        EXPECT_TRUE(stampe[0].privacy);
        EXPECT_FALSE(stampe[0].firma);
        EXPECT_EQ(stampe[0].rs1, f->RStesta.get());
        EXPECT_EQ(stampe[0].rs4, f->RScogeMOVI.get());
        // The figures travel as one text. Each piece is "-?", a one-character key, then nine
        // digits, a comma and two decimals: the 3 in txtartv becomes 1 followed by 000000003,00
        // and the 45,50 in txtvalv becomes 2 followed by 000000045,50. The width is fixed, so the
        // reader can cut the text by position.
        EXPECT_TRUE(stampe[0].riepilogo.startsWith(QStringLiteral("-?1000000003,00-?2000000045,50-?3000000000,00")));
        EXPECT_TRUE(stampe[0].riepilogo.contains(QStringLiteral("-?N000000001,00")));
    }
    // F7 on the foot page prints.
    stampe.clear();
    f->scheda(2);
    f->ESEGUEtastoF7();
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].mode, QStringLiteral("S"));
}

// A key typed ahead, run while the receipt's summary is made, may take the document's records
// away: the print is handed the records there are after it, never ones let go.
TEST_F(Finestra, AReceiptTakesTheRecordsLeftAfterItsSummaryLetEventsRun) {
    fattura(7);
    testata(QStringLiteral("vlm_01tb"), 8, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const struct {
        void (*apre)();
        const char* tabella;
        int operazione;
    } casi[] = {{app::APREfatturazione, "vlm_01t", 7}, {app::APREddt, "vlm_01tb", 8}};
    for (const auto& c : casi) {
        frmVendite* f = mostra(c.apre, QLatin1String(c.tabella), c.operazione, QStringLiteral("VF"));
        // Both recordsets must be there before the print, otherwise the null pointers checked
        // below would prove nothing.
        ASSERT_TRUE(f->RStesta && f->RScogeMOVI) << c.tabella;
        stampe.clear();
        // A zero timer does not run at once: it waits until events are processed, which happens
        // inside the receipt call. If the method picked up its pointers before that moment, the
        // request would carry addresses of recordsets that have since been destroyed. Giving f as
        // the context cancels the timer should the window go first.
        QTimer::singleShot(0, f, [f] {
            f->RStesta.reset();
            f->RScorpo.reset();
            f->RSiva.reset();
            f->RScogeMOVI.reset();
        });
        f->STAMPAricevutavendita(QStringLiteral("V"));
        ASSERT_EQ(stampe.size(), 1u) << c.tabella;
        EXPECT_EQ(stampe[0].rs1, nullptr) << c.tabella;
        EXPECT_EQ(stampe[0].rs2, nullptr) << c.tabella;
        // Checked for the invoice alone. On a delivery note rs4 carries the company record instead
        // of the movements, and letting the window's recordsets go does not take that away.
        if (c.apre == app::APREfatturazione)
            EXPECT_EQ(stampe[0].rs4, nullptr);
        f->close();
    }
}

// S is asked for and V is what arrives: for a quote the mode is forced to preview, and the receipt
// has a code of its own, RICPREV.
TEST_F(Finestra, AQuotesReceiptIsOnlyPreviewed) {
    testata(QStringLiteral("vlm_pr"), 3, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    frmVendite* f = mostra(app::APREpreventivi, QStringLiteral("vlm_pr"), 3, QStringLiteral("VF"));
    f->STAMPAricevutavendita(QStringLiteral("S"));
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].mode, QStringLiteral("V"));
    EXPECT_EQ(stampe[0].code, QStringLiteral("RICPREV"));
}

TEST_F(Finestra, ADeliveryNotesReceiptCarriesTheCompanyRecordAndTheSignatureBox) {
    testata(QStringLiteral("vlm_01tb"), 7, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    frmVendite* f = mostra(app::APREddt, QStringLiteral("vlm_01tb"), 7, QStringLiteral("VF"));
    // The layout comes from the receipt's own setting, R2. The number of copies is set to 4 to
    // tell it apart from the request, which asks for one.
    f->st.XMODULOric = QStringLiteral("R2");
    f->st.COPIEricevuta = 4;
    f->chkricevuta->setChecked(true);
    const struct {
        int pagina, tasto;
        const char* modo;
    } casi[] = {{2, 6, "V"}, {2, 7, "S"}, {0, 7, "S"}};
    for (const auto& c : casi) {
        f->scheda(c.pagina);
        // The key is turned on by hand so that the handler runs on both pages, whatever the bar of
        // that page would show.
        f->CMD(c.tasto)->setEnabled(true);
        stampe.clear();
        c.tasto == 6 ? f->ESEGUEtastoF6() : f->ESEGUEtastoF7();
        ASSERT_EQ(stampe.size(), 1u) << c.pagina << " F" << c.tasto;
        const print::PrintRequest& r = stampe[0];
        EXPECT_EQ(r.mode, QLatin1String(c.modo));
        EXPECT_EQ(r.code, QStringLiteral("RICDDT"));
        EXPECT_EQ(r.module, QStringLiteral("R2"));
        EXPECT_EQ(r.copies, 1.0F);
        EXPECT_TRUE(r.firma);
        EXPECT_FALSE(r.privacy);
        EXPECT_EQ(r.rs1, f->RStesta.get());
        ASSERT_NE(r.rs3, nullptr);
        // On a delivery note the fourth recordset is the same object as the third, the company
        // record, where an invoice passes its movements. The window must also be enabled again
        // after each print, or the person could not go on working.
        EXPECT_EQ(r.rs4, r.rs3);
        EXPECT_TRUE(f->isEnabled());
    }
}

// --- acquisitions -----------------------------------------------------------------------------------

TEST_F(Finestra, AcquisitionsHandTheCandidatesToTheDialogOrSayThereAreNone) {
    // First an archive with nothing to take, then one quote for the same customer. Opening the
    // acquisitions turns keys 1 to 11 of the bar off, so the choices are typed on the Esc button,
    // which has the focus and passes them to the acquisition frame.
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(1);
    f->APREacquisizioni();
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k;
    // Nothing of the customer to take.
    dlg->expectMsgBox(QStringLiteral("Nessun dato da acquisire."), dialogs::vbOK);
    QTest::keyClick(f->CMD(0), Qt::Key_F1);
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    // F7 (from a file) does nothing.
    QTest::keyClick(f->CMD(0), Qt::Key_F7);

    db().execute(QStringLiteral("INSERT INTO vlm_pr (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, TESTFATT) "
                                "VALUES (9, 'VF', 'ROSSI', 'C', '2024-03-01', 'S')"));
    RichiestaAcquisizione vista;
    QStringList candidati;
    // The candidates are read inside the hook, while the dialog would be using them, and the rest
    // of the request is copied to be checked later. The hook takes nothing, so the invoice's entry
    // must come out unchanged.
    impostaDialogoAcquisizione([&](RichiestaAcquisizione& r) {
        vista = r;
        for (; !r.ACQrs->EOF_(); r.ACQrs->MoveNext())
            candidati << (*r.ACQrs)[QStringLiteral("OPERAZIONE")].str();
    });
    QTest::keyClick(f->CMD(0), Qt::Key_F5);
    EXPECT_EQ(candidati, QStringList{QStringLiteral("9")});
    EXPECT_EQ(vista.ACQcosa, QStringLiteral("PREVE"));
    EXPECT_EQ(vista.DA_DOVE, QStringLiteral("ACQ_VEN"));
    EXPECT_EQ(vista.ACQclifor, QStringLiteral("ROSSI"));
    EXPECT_EQ(vista.ACQno_me, QStringLiteral("Rossi Mario (ROSSI)"));
    // The request names both sides of the receiving document: its accounting operation, 500, and
    // its own operation, 7. Swapped, the rows taken would be tied to the wrong one.
    EXPECT_EQ(vista.A_opecon, 500);
    EXPECT_EQ(vista.A_opemag, 7);
    // The completion ends on the rows page, the document's entry unchanged.
    EXPECT_FALSE(f->FRMacqusizioni->isVisibleTo(f));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI D 122,00"), QStringLiteral("2 O 0501 A 100,00"),
                                       QStringLiteral("3 O 0301 A 22,00")}));
    EXPECT_TRUE(saldiCoerenti());
}

// The foot changed while the acquisitions are open lights F4 "F&4 Salva"; back on their page,
// F4 from the payment box, which holds no payment, ends the acquisitions as the bar's F4 does.
TEST_F(Finestra, TheAcquisitionsPageTakesF4FromThePaymentBoxOutsideAPayment) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(1);
    f->APREacquisizioni();
    f->scheda(2);
    f->txtspetra->setFocus();
    // One typed digit counts as a change of the foot and is enough to light F4 as "Salva". Going
    // back to page 3 then shows the acquisitions with that key on, the situation this test needs.
    QTest::keyClick(f->txtspetra, Qt::Key_1);
    f->scheda(3);
    ASSERT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    ASSERT_TRUE(f->CMD(4)->isEnabled());
    EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva"));
    // Counted before the key, since F4 in this box can also record a payment. An equal count
    // afterwards shows that the key ended the acquisitions and posted nothing.
    const int movimenti = db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt();
    f->TXTpIMP->setFocus();
    QTest::keyClick(f->TXTpIMP, Qt::Key_F4);
    EXPECT_NE(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    EXPECT_NE(f->ANAgrafica->currentIndex(), 3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), movimenti) << "no payment recorded";
}

// F4 on the acquisitions' Esc button does what the bar shows: over their bar at rest the
// frame's "F&4 Acquisisce Buoni" (here none to take), over "F&4 Salva" lit by a change of the foot
// the bar's F4, which ends the acquisitions and takes no voucher.
class F4InAcquisizione : public Finestra, public ::testing::WithParamInterface<bool> {};

// Runs twice, with the parameter saying whether the foot was changed. The caption on F4 is "F&4
// Salva" both times; what differs is whether the key is on, and that decides which of the two
// actions it performs.
TEST_P(F4InAcquisizione, F4OnTheAcquisitionsEscButtonDoesWhatTheBarShows) {
    const bool piedeCambiato = GetParam();
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(1);
    f->APREacquisizioni();
    if (piedeCambiato) {
        f->scheda(2);
        f->txtspetra->setFocus();
        QTest::keyClick(f->txtspetra, Qt::Key_1);
        f->scheda(3);
    }
    ASSERT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    ASSERT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva"));
    ASSERT_EQ(f->CMD(4)->isEnabled(), piedeCambiato);
    ASSERT_EQ(f->focusWidget(), f->CMD(0));
    // The message is expected just in the case at rest, where F4 looks for vouchers and finds
    // none. With the foot changed, a message here would mean the key had gone to the vouchers
    // after all.
    if (!piedeCambiato)
        dlg->expectMsgBox(QStringLiteral("Nessun dato da acquisire."), dialogs::vbOK);
    QTest::keyClick(f->CMD(0), Qt::Key_F4);
    dlg->expectAllAnswered();
    // Both checks compare two truth values, so each works in both directions: at rest the window
    // must still be on the acquisitions and their page, with the foot changed it must have left
    // both.
    EXPECT_EQ(f->st.STATOfinestra == QLatin1String("ACQUISIZIONI"), !piedeCambiato);
    EXPECT_EQ(f->ANAgrafica->currentIndex() == 3, !piedeCambiato);
    EXPECT_TRUE(saldiCoerenti());
}

// Bool() gives false and then true; the lambda turns them into readable test names, ARiposo and
// SalvaAcceso.
INSTANTIATE_TEST_SUITE_P(Barre, F4InAcquisizione, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "SalvaAcceso" : "ARiposo"; });

// The foot saved while the acquisitions are open, then their page again: their keys, none of the
// foot's at rest (its receipt preview and print would act on the foot alone).
TEST_F(Finestra, TheAcquisitionsPageShownAgainAfterTheFootWasSavedHasTheirKeys) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(1);
    f->APREacquisizioni();
    f->scheda(2);
    f->TXTCOLLI->setFocus();
    // The text is selected first, so the typed 2 replaces the number of parcels instead of being
    // added to its digits.
    f->TXTCOLLI->selectAll();
    QTest::keyClick(f->TXTCOLLI, Qt::Key_2);
    ASSERT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva"));
    QTest::keyClick(f->TXTCOLLI, Qt::Key_F4); // the parcels' own F4 saves
    ASSERT_TRUE(f->st.DOCUMENTOsalvato);
    f->scheda(3);
    ASSERT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k << " " << f->CMD(k)->text().toStdString();
    EXPECT_TRUE(f->CMD(0)->isEnabled());
}

// A delivery voucher invoiced through the acquisition frame and its dialog: its rows go into the
// invoice, its collection registered apart follows the invoice, and its own entry stays the
// voucher's, linked to no other operation.
TEST_F(Finestra, AnInvoicedVoucherKeepsItsOwnEntryAndHandsItsCollectionToTheInvoice) {
    // The voucher, operation 300, is worth 50 + 11 = 61. It has its own entry, 140, and a
    // collection posted apart, 141, so customer ROSSI owes nothing for it. The two must end
    // differently: the entry stays with the voucher, the collection goes to the invoice.
    fattura(7);
    ctx().CONTOcassa = QStringLiteral("0101");
    testata(QStringLiteral("vlm_01tb"), 300, QStringLiteral("VF"), QStringLiteral("ROSSI"),
            QStringLiteral("OPERCO, TESTFATT, FAT, BOLLA, TOTALEL, ARTICV, DATA"),
            {140, QStringLiteral("S"), QString(), QString(), 61, 1, QDate(2024, 3, 1)});
    // TEST_ACQU N with OPE_ACQU and OPEFATDIF at 0 describes a row no document has taken yet. The
    // header likewise has TESTFATT S and no number.
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, CODIVA, "
                                "CLIFOR, TCLIFOR, DATAOP, TEST_ACQU, OPE_ACQU, OPEFATDIF) "
                                "VALUES (300, 'VF', 1, 'ART22', 'Articolo', 'VE', 1, 61, '22', 'ROSSI', 'C', '2024-03-01', 'N', 0, 0)"));
    riga(140, 1, 300, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("D"), "61");
    riga(140, 2, 300, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOvendite, QStringLiteral("A"), "50");
    riga(140, 3, 300, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOivavendite, QStringLiteral("A"), "11");
    riga(141, 1, 300, QStringLiteral("VF"), QStringLiteral("O"), QStringLiteral("0101"), QStringLiteral("D"), "61");
    riga(141, 2, 300, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("A"), "61");
    // Taken once the voucher is in place and before the window acts, so that the final check
    // compares the archive with the state it had just before the invoicing.
    const auto base = posting::verifica::riferimento(db());
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    // mostra() leaves the rows recordset empty, and here the voucher's rows are to be added to
    // those of the invoice.
    f->RScorpo = std::make_unique<db::Recordset>(
        db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 7 ORDER BY NUMRIG")));
    f->scheda(1);
    f->APREacquisizioni();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermi la fatturazione del/i 1 buoni selezionato/i ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Importare i riferimenti dell'operazione (data e numero) ?"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    // Registered before the key is pressed, because the dialog is modal: the key call does not
    // return until the dialog closes, so its choices have to be made from inside. It selects the
    // first voucher and sends it.
    dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
        ASSERT_GE(g.TEstata->rowCount(), 1);
        g.TEstata_ItemClick(0);
        g.CMDIVIO_Click();
    });
    QTest::keyClick(f->CMD(0), Qt::Key_F4);
    dlg->expectAllAnswered();
    // The two columns read together: TESTFATT has gone from S to N and OPEFATDIF holds 7, the
    // invoice that took the voucher.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT || OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 300")).toString(),
              QStringLiteral("N7"));
    db::Recordset m = db().openRecordset(QStringLiteral(
        "SELECT OPERAZIONE, NUMRIGA, OPERMOMA, EXOPERMOMA FROM vlm_01m WHERE OPERAZIONE IN (140, 141) "
        "ORDER BY OPERAZIONE, NUMRIGA"));
    QStringList linee;
    for (; !m.EOF_(); m.MoveNext())
        linee << QStringLiteral("%1/%2 %3 %4")
                     .arg(m[QStringLiteral("OPERAZIONE")].str(), m[QStringLiteral("NUMRIGA")].str(),
                          m[QStringLiteral("OPERMOMA")].str(), m[QStringLiteral("EXOPERMOMA")].str());
    // The lines of 140 still point to 300. Those of 141 now point to 7, and EXOPERMOMA keeps the
    // 300 they came from, so the origin of a moved collection can still be found.
    EXPECT_EQ(linee, (QStringList{"140/1 300 0", "140/2 300 0", "140/3 300 0", "141/1 7 300", "141/2 7 300"}));
    // The invoice's entry follows its rows: 100 + 22 and the voucher's 50 + 11.
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI D 183,00"), QStringLiteral("2 O 0501 A 150,00"),
                                       QStringLiteral("3 O 0301 A 33,00")}));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(testing::archivioCoerente(db(), &base));
}

// --- search ------------------------------------------------------------------------------------------

TEST_F(Finestra, VoucherMaintenanceSearchesVouchersUnderItsOwnCode) {
    app::APREmanutenzionebuoni();
    frmVendite* f = testing::ultimaFinestraVendite();
    ASSERT_NE(f, nullptr);
    // The two codes differ on purpose in this check: the window works as an invoice window,
    // VENDITE_F, but its search uses VENDITE_M, so the list shows vouchers. Using one code in
    // place of the other would change which documents are found.
    EXPECT_EQ(f->programmaRicerca(), QStringLiteral("VENDITE_M"));
    EXPECT_EQ(f->PRO_GRAMMAMMA, QStringLiteral("VENDITE_F"));
}

TEST_F(Finestra, TheLookupOpensTheChosenDocumentOnItsRowsOrLeavesTheSearchState) {
    fattura(7);
    app::APREfatturazione();
    frmVendite* f = testing::ultimaFinestraVendite();
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    f->activateWindow();
    QString risposta, cercato;
    // Stands in for the search list: it notes the text it was asked for and answers with risposta,
    // the operation chosen. An empty answer is the list closed with Esc.
    lookup::impostaMotoreRicerca([&](lookup::ArgomentiRicerca& a) {
        cercato = *a.valore;
        return QVariant(risposta);
    });
    // TearDown does not reset the search engine, and the lambda refers to local variables of this
    // test. The destructor takes it out on each way out, a failed ASSERT included, which returns
    // from the middle of the test.
    struct Ripristino {
        ~Ripristino() { lookup::impostaMotoreRicerca({}); }
    } ripristino;
    // Esc in the list: the window stays as it was, the focus in the search box.
    f->TXTTESTricerca->setText(QStringLiteral("ROSSI"));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F1);
    EXPECT_EQ(cercato, QStringLiteral("ROSSI"));
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->RStesta, nullptr);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTTESTricerca);
    EXPECT_TRUE(f->keyBar()->isEnabled());
    // A chosen operation opens on the rows page.
    risposta = QStringLiteral("7");
    // This time the window opens the document by itself, where mostra() would fill it by hand: it
    // must create the header recordset, go to the rows page and put the focus on the article code,
    // ready for typing.
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_F1);
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    ASSERT_NE(f->RStesta, nullptr);
    EXPECT_EQ((*f->RStesta)[QStringLiteral("OPERAZIONE")].toLong(), 7);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f->txtcodart);
}

// --- VAT re-posting and the entry check -------------------------------------------------------

TEST_F(Finestra, NetPricesRecomputeTheVatAndPostTheEntryAgainBalanced) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    fattura(7);
    db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = 200, TOTIVA1 = 0"));
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->VERIFICAcontabilita();
    // The check has loaded the entry as it is posted, so slot 1 holds the old customer amount of
    // 122. The recalculation then arrives at 200 + 44 = 244 and posts the entry again.
    EXPECT_EQ(f->st.IMPORTIreg.importo[1], euro("122"));
    f->RSiva->Requery();
    f->RICALCOLAiva();
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT TOTIVA1 FROM vlm_01i WHERE OPERMAGA = 7"))), euro("44")) << db().scalar(QStringLiteral("SELECT typeof(TOTIVA1) || TOTIVA1 FROM vlm_01i WHERE OPERMAGA = 7")).toString().toStdString();
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI D 244,00"), QStringLiteral("2 O 0501 A 200,00"),
                                       QStringLiteral("3 O 0301 A 44,00")}));
    EXPECT_TRUE(saldiCoerenti());
    // Nothing changed since: the total matches and nothing is written again... except with net
    // prices, where the entry is always written again and still balances.
    f->RICALCOLAiva();
    // Three lines and not six: posting again replaces the lines of the entry, it does not add to
    // them, and the balances take the amounts once.
    EXPECT_EQ(righe(500).size(), 3);
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(Finestra, F10OnTheHeaderRecalculatesPostsAndShowsTheDocumentAgain) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    fattura(7);
    db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = 200, TOTIVA1 = 0"));
    // F10 rebuilds the summary from the sold rows, so the row must say 200 too. With PREZZO still
    // at 122 the rebuilt summary would be 122 taxable and the expected 244 would not come out.
    db().execute(QStringLiteral("UPDATE vlm_01c SET PREZZO = 200"));
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->VERIFICAcontabilita();
    f->scheda(0);
    f->IMPOSTAtastioperazione();
    f->ESEGUEtastoF10();
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI D 244,00"), QStringLiteral("2 O 0501 A 200,00"),
                                       QStringLiteral("3 O 0301 A 44,00")}));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    // The document is shown again after the posting, so the header must be read from the window at
    // this point; a pointer to the recordset kept from before F10 could no longer be relied on.
    ASSERT_NE(f->RStesta, nullptr);
    EXPECT_EQ((*f->RStesta)[QStringLiteral("OPERAZIONE")].toLong(), 7);
}

// Prices include VAT here, the summary still adds up to 122 and so does the entry, so the
// recalculation has no reason to post. Lines and customer balance are compared with those taken
// just before it.
TEST_F(Finestra, GrossPricesAndAnUnchangedTotalWriteNothing) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->VERIFICAcontabilita();
    const QStringList prima = righe(500);
    const Currency saldoPrima = saldo(QStringLiteral("C"), QStringLiteral("ROSSI"));
    f->RICALCOLAiva();
    EXPECT_EQ(righe(500), prima);
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")), saldoPrima);
}

TEST_F(Finestra, EntryCheckLoadsAWellFormedEntryAndRebuildsSlotsWhereNothingIsPosted) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    const QStringList prima = righe(500);
    f->VERIFICAcontabilita();
    EXPECT_EQ(righe(500), prima);
    EXPECT_EQ(f->st.IMPORTIreg.conto[1], QStringLiteral("ROSSI"));
    EXPECT_EQ(f->st.IMPORTIreg.importo[1], euro("122"));
    // After a clean load the three sets of slots are equal: the amounts in use, their copy and the
    // old ones. Later steps compare them to see what changed, so they have to start out the same.
    EXPECT_EQ(f->st.IMPORTIcopia, f->st.IMPORTIreg);
    EXPECT_EQ(f->st.IMPORTIregold, f->st.IMPORTIreg);
    delete f;

    // A delivery note has no entry: slots 1-3 are filled, no row is written.
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (8, 'VF', 'BIANCHI', 'C')"));
    frmVendite* d = mostra(app::APREddt, QStringLiteral("vlm_01tb"), 8, QStringLiteral("VF"));
    // Delivery note 8 has no summary of its own, so it is given the one of invoice 7 to have
    // amounts to put in the slots. The customer must still be BIANCHI, from the note's own header.
    d->RSiva = std::make_unique<db::Recordset>(db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 7")));
    d->VERIFICAcontabilita();
    // The slots count from 1: the customer on side D, then sales, then VAT on side A, as an
    // invoice would be posted. mostra() gives this window operation 500 too, so the last check
    // matters: the invoice's entry must not have been touched.
    EXPECT_EQ(d->st.IMPORTIreg.conto[1], QStringLiteral("BIANCHI"));
    EXPECT_EQ(d->st.IMPORTIreg.sezione[1], QStringLiteral("D"));
    EXPECT_EQ(d->st.IMPORTIreg.conto[2], ctx().CONTOvendite);
    EXPECT_EQ(d->st.IMPORTIreg.sezione[3], QStringLiteral("A"));
    EXPECT_EQ(righe(500), prima);
}

TEST_F(Finestra, EntryCheckRebuildsAMalformedCreditNoteEntry) {
    // The revenue and VAT lines come in the wrong order: the check puts them right, stamps the
    // credit note's number and date as its header holds them on them (never what the number
    // boxes show) and keeps the balances in step.
    testata(QStringLiteral("vlm_01t"), 7, QStringLiteral("NC"), QStringLiteral("ROSSI"), QStringLiteral("OPERCO, FAT"),
            {500, QStringLiteral("6")});
    riepilogoIva(7, QStringLiteral("NC"), QStringLiteral("22"), "100", "22");
    rigaVenduta(7, QStringLiteral("NC"));
    riga(500, 1, 7, QStringLiteral("NC"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("A"), "122");
    riga(500, 2, 7, QStringLiteral("NC"), QStringLiteral("O"), ctx().CONTOivavendite, QStringLiteral("D"), "22");
    riga(500, 3, 7, QStringLiteral("NC"), QStringLiteral("O"), ctx().CONTOvendite, QStringLiteral("D"), "100");
    frmVendite* f = mostra(app::APREresoclienti, QStringLiteral("vlm_01t"), 7, QStringLiteral("NC"));
    f->txtPnumfat->setText(QStringLiteral("9"));
    f->txtNfat->setText(QStringLiteral("6/1"));
    f->txtPdatafat->setText(QStringLiteral("15/02/2024"));
    f->VERIFICAcontabilita();
    // On a credit note the sides are those of an invoice swapped, so the slots must say A for the
    // customer and D for sales.
    EXPECT_EQ(f->st.IMPORTIreg.sezione[1], QStringLiteral("A"));
    EXPECT_EQ(f->st.IMPORTIreg.sezione[2], QStringLiteral("D"));
    EXPECT_EQ(f->st.IMPORTIreg.conto[2], ctx().CONTOvendite);
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI A 122,00"), QStringLiteral("2 O 0501 D 100,00"),
                                       QStringLiteral("3 O 0301 D 22,00")}));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = 500"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        EXPECT_EQ(rs[QStringLiteral("DOCUMENTO")].str(), QStringLiteral("6"));
        EXPECT_TRUE(rs[QStringLiteral("DATADOC")].isNull()); // the header holds none: left as it was
    }
    EXPECT_TRUE(saldiCoerenti());
}


// A fourth row on an account that is no line of a sale (an allowance booked by hand) makes the
// entry out of order: opening the invoice posts its entry again from the document, and the row
// leaves with its amount taken out of its account's balance.
TEST_F(Finestra, AStrayRowOfTheEntryLeavesWhenTheEntryIsPostedAgain) {
    // Account 0403 is added for this test, so that the extra row has an account whose balance can
    // be followed. With that row the entry is 132 against 100 + 22 + 10: balanced, but one line
    // too long for a sale.
    db().execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES ('0403', 'Abbuoni')"));
    testata(QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"), QStringLiteral("ROSSI"), QStringLiteral("OPERCO, MENUPROV"),
            {500, QStringLiteral("VF")});
    riepilogoIva(7, QStringLiteral("VF"), QStringLiteral("22"), "100", "22");
    rigaVenduta(7, QStringLiteral("VF"));
    riga(500, 1, 7, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("D"), "132");
    riga(500, 2, 7, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOvendite, QStringLiteral("A"), "100");
    riga(500, 3, 7, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOivavendite, QStringLiteral("A"), "22");
    riga(500, 4, 7, QStringLiteral("VF"), QStringLiteral("O"), QStringLiteral("0403"), QStringLiteral("A"), "10");
    ASSERT_TRUE(saldiCoerenti());
    const auto base = posting::verifica::riferimento(db());
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->VERIFICAcontabilita();
    EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI D 122,00"), QStringLiteral("2 O 0501 A 100,00"),
                                       QStringLiteral("3 O 0301 A 22,00")}));
    // Posting again takes the old amounts out of the balances before the new ones go in: 0403
    // returns to zero and ROSSI goes from 132 to 122. Deleting the row alone would have left 10 on
    // the account.
    EXPECT_TRUE(saldo(QStringLiteral("O"), QStringLiteral("0403")).isZero());
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")), euro("122"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(testing::archivioCoerente(db(), &base));
}

// --- key bars of the foot and other-data pages, fiscal data of the document -----------------------

namespace {
// "+caption" for an enabled key, "-caption" for a disabled one, F1..F11.
QStringList barra(const frmVendite& f) {
    // The list starts at F1, so key number k is at position k - 1. For instance mid(5, 5) gives F6
    // to F10.
    QStringList b;
    for (int k = 1; k <= 11; ++k)
        b << (f.CMD(k)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) + f.CMD(k)->text();
    return b;
}
} // namespace

// The foot's keys follow the number and date the header holds, never a number the boxes show.
TEST_F(Finestra, TheFootBarFollowsTheProgramItsNumberAndItsFiscalForms) {
    fattura(7);
    fattura(8, QStringLiteral("NC"), true);
    // Each case is an opener, a document type, the number in the header and whether the document
    // has fiscal forms, with the whole bar expected. Numbering an invoice turns F5 and F2 off and
    // makes F8 and F9 act on the invoice; voucher maintenance has the bar of an unnumbered invoice
    // with F2 and F5 off.
    const struct {
        void (*opener)();
        const char* tipo;
        const char* numero;
        bool fiscali;
        QStringList atteso;
    } casi[] = {
        {app::APREpreventivi, "VF", "", false,
         {"-F&1", "+F&2 Oggetto", "-F&3", "+F&4 Stampa Etichetta", "-F&5", "-F&6", "+F&7 Stampa come ricevuta",
          "+F&8 Anteprima preventivo", "+F&9 Stampa preventivo", "-F1&0", "-&F11"}},
        {app::APREfatturazione, "VF", "0", false,
         {"+F&1 Inserisce pagamenti", "+F&2 Trasforma in buono", "+F&3 Cambia modulo di stampa o stampante",
          "+F&4 Stampa Etichetta", "+F&5 Emette fattura", "+F&6 Anteprima ricevuta", "+F&7 Stampa ricevuta",
          "-F&8 Anteprima scheda contabile", "-F&9 Stampa scheda contabile", "-F1&0", "-F1&1"}},
        {app::APREfatturazione, "VF", "5", true,
         {"+F&1 Inserisce pagamenti", "-F&2", "+F&3 Cambia modulo di stampa o stampante", "+F&4 Stampa Etichetta",
          "-F&5", "+F&6 Anteprima ricevuta", "+F&7 Stampa ricevuta", "+F&8 Anteprima fattura", "+F&9 Stampa fattura",
          "+F1&0 Stampa richiesta prestampato", "+F1&1 Numero richiesta prestampato"}},
        {app::APREmanutenzionebuoni, "VF", "", false,
         {"+F&1 Inserisce pagamenti", "-F&2", "+F&3 Cambia modulo di stampa o stampante", "+F&4 Stampa Etichetta",
          "-F&5 Emette fattura", "+F&6 Anteprima ricevuta", "+F&7 Stampa ricevuta", "-F&8 Anteprima scheda contabile",
          "-F&9 Stampa scheda contabile", "-F1&0", "-F1&1"}},
        // A key off in the foot reads its bare key, never the search the rows page gave it.
        {app::APREresoclienti, "NC", "", false,
         {"+F&1 Inserisce pagamenti", "-F&2", "-F&3", "+F&4 Stampa Etichetta", "+F&5 Emette Nota credito", "-F&6", "-F&7",
          "-F&8", "-F&9", "-F1&0", "-&F11"}},
        {app::APREresoclienti, "NC", "3", false,
         {"+F&1 Inserisce pagamenti", "-F&2", "-F&3", "+F&4 Stampa Etichetta", "-F&5", "-F&6", "-F&7",
          "+F&8 Anteprima Nota Credito", "+F&9 Stampa Nota Credito", "-F1&0", "-&F11"}},
        {app::APREddt, "VF", "", false,
         {"+F&1 Inserisce pagamenti", "+F&2 Esporta DDT su file", "-F&3", "+F&4 Stampa Etichetta", "+F&5 Emette ddt",
          "+F&6 Anteprima ricevuta", "+F&7 Stampa ricevuta", "-F&8", "-F&9", "-F1&0", "-&F11"}},
        {app::APREddt, "VF", "4", false,
         {"+F&1 Inserisce pagamenti", "+F&2 Esporta DDT su file", "-F&3", "+F&4 Stampa Etichetta", "-F&5",
          "+F&6 Anteprima ricevuta", "+F&7 Stampa ricevuta", "+F&8 Anteprima ddt", "+F&9 Stampa ddt", "-F1&0", "-&F11"}},
    };
    for (const auto& c : casi) {
        const bool nota = QLatin1String(c.tipo) == QLatin1String("NC");
        // The number is the header's, with its date; the boxes show a proposal where the header
        // has none, which numbers nothing.
        const QString numero = QLatin1String(c.numero);
        const bool dato = !numero.isEmpty() && numero != QLatin1String("0");
        // The number goes into the invoice and the delivery-note columns alike, with a date just
        // when there is one, so the same statement serves the programs that look at FAT and those
        // that look at BOLLA. Credit notes use document 8, the others document 7.
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = ?, DATAFAT = ?, BOLLA = ?, DATABOLLA = ? WHERE OPERAZIONE = ?"),
                     {numero, dato ? QVariant(QDate(2024, 3, 1)) : QVariant(), numero,
                      dato ? QVariant(QDate(2024, 3, 1)) : QVariant(), nota ? 8 : 7});
        frmVendite* f = mostra(c.opener, QStringLiteral("vlm_01t"), nota ? 8 : 7, QLatin1String(c.tipo), false);
        f->txtPnumfat->setText(dato ? numero : QStringLiteral("9"));
        f->txtPnumddt->setText(dato ? numero : QStringLiteral("9"));
        f->st.DATIfiscali = c.fiscali;
        // The person comes to the foot from the rows page and its article searches.
        f->IMPOSTAtastiarticolo();
        // The rows page's bar has just been set, and this call must replace it completely: a
        // caption left over from the article searches would show up in the comparison.
        f->IMPOSTAtastiemissione();
        EXPECT_EQ(barra(*f), c.atteso) << f->PRO_GRAMMAMMA.toStdString() << " numero " << c.numero;
        EXPECT_EQ(f->CMD(0)->text(), QStringLiteral("&Esc per finire"));
        EXPECT_TRUE(f->tastiAllaFinestra());
        delete f;
        // No event loop runs between the cases, so objects released with deleteLater() would stay
        // until the end of the test. Sending their events here clears them before the next window
        // opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Finestra, AnUnnumberedInvoiceBecomesAFreeDeliveryVoucherFromF2OrEsc) {
    const struct {
        bool esc;
        int risposta;
    } casi[] = {{false, dialogs::vbYes}, {false, dialogs::vbNo}, {true, dialogs::vbYes}};
    for (const auto& c : casi) {
        const std::string nome = std::string(c.esc ? "Esc" : "F2") + (c.risposta == dialogs::vbYes ? " si" : " no");
        // Each case starts again from empty tables, because a Yes has moved document 7 and its
        // rows to the voucher tables and fattura(7) has to insert it anew.
        db().execute(QStringLiteral("DELETE FROM vlm_01tb"));
        db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
        db().execute(QStringLiteral("DELETE FROM vlm_01t"));
        db().execute(QStringLiteral("DELETE FROM vlm_01c"));
        db().execute(QStringLiteral("DELETE FROM vlm_01i"));
        db().execute(QStringLiteral("DELETE FROM vlm_01m"));
        fattura(7);
        frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"), false);
        f->RScorpo = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 7 ORDER BY NUMRIG")));
        // The document is marked as in use first, as it is when a person has opened it. Without
        // this, the checks that no mark is left would pass with nothing to release.
        ASSERT_TRUE(f->BLOCCAoperazione()) << nome;
        f->COrpo->setRowCount(1);
        f->scheda(2);
        // The number "0" means the invoice has none, which is what lets it become a voucher. F2
        // and Esc lead to the same question, so one loop covers both.
        f->txtPnumfat->setText(QStringLiteral("0"));
        f->CMD(0)->setEnabled(true);
        f->CMD(2)->setEnabled(true);
        dlg->expectMsgBox(QStringLiteral("SI VUOLE TRASFORMARE LA VENDITA IN UN BUONO DI CONSEGNA ? "), c.risposta);
        c.esc ? f->ESEGUEtastoESC() : f->ESEGUEtastoF2();
        const bool spostata = c.risposta == dialogs::vbYes;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 7")).toInt(), spostata ? 0 : 1)
            << nome;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 7")).toInt(), spostata ? 1 : 0)
            << nome;
        // Whatever the answer, nothing is left marked in use and the window is back at the search.
        const QString tabella = spostata ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t");
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(STATUS, 0) || '/' || COALESCE(STATUS_UTENTE, '') FROM %1 "
                                             "WHERE OPERAZIONE = 7").arg(tabella))
                      .toString(),
                  QStringLiteral("0/"))
            << nome;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0) << nome;
        // The window has let go of the header whatever the answer was. After a Yes the row it
        // pointed to is no longer in vlm_01t; after a No the document stays there and the window
        // simply closes it.
        EXPECT_FALSE(f->RStesta) << nome;
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 0) << nome;
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Finestra, F2OnTheFootOfADeliveryNoteWritesItsExchangeFileAndSaysWhere) {
    ctx().PERCORSOdati = QStringLiteral("C:\\VELMO\\DATI");
    testata(QStringLiteral("vlm_01tb"), 7, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    frmVendite* f = mostra(app::APREddt, QStringLiteral("vlm_01tb"), 7, QStringLiteral("VF"));
    f->RScorpo = std::make_unique<db::Recordset>(
        db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 7 ORDER BY NUMRIG")));
    // A row written after the document was shown goes into the file too.
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, DESCRIZ, TQUA) VALUES (7, 'VF', 1, 'Nota', 'VE')"));
    f->scheda(2);
    f->txtPnumddt->setText(QStringLiteral("12"));
    f->IMPOSTAtastiemissione();
    ASSERT_EQ(f->CMD(2)->text(), QStringLiteral("F&2 Esporta DDT su file"));
    // Without rows nothing is written, and the window says so rather than announcing a file.
    db().execute(QStringLiteral("DELETE FROM vlm_01cb WHERE OPERAZIONE = 7"));
    // The rows are read again from the table at the moment of the export: the one written after
    // RScorpo was opened has been deleted since, and the window must find none. No file may exist
    // after this attempt.
    dlg->expectMsgBox(QStringLiteral("Attenzione: il ddt non ha righe da esportare. Nessun file scritto."), dialogs::vbOK);
    f->ESEGUEtastoF2();
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\VELMO\\DATI\\EXPdati\\OPE7DOC12CLIROSSI")));
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, DESCRIZ, TQUA) VALUES (7, 'VF', 1, 'Nota', 'VE')"));
    // The file name is made of the operation, the number in the box and the customer: 7, 12 and
    // ROSSI give OPE7DOC12CLIROSSI. The message must name the very path that was written.
    dlg->expectMsgBox(QStringLiteral("Esportazione conclusa (file dati salvato su C:\\VELMO\\DATI\\EXPdati\\OPE7DOC12CLIROSSI)."),
                      dialogs::vbOK);
    f->ESEGUEtastoF2();
    const auto righe = files::readLines(QStringLiteral("C:\\VELMO\\DATI\\EXPdati\\OPE7DOC12CLIROSSI"));
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 3);
    // The header line has fixed columns, number and customer each filled with spaces to ten
    // characters. In the row line the description starts after ten characters and takes 55, hence
    // mid(10, 55).
    EXPECT_EQ(righe->at(1), QStringLiteral("12        ROSSI     "));
    EXPECT_EQ(righe->at(2).mid(10, 55).trimmed(), QStringLiteral("Nota"));
}

TEST_F(Finestra, FiscalFormPrintAndOtherDataBarsAndTheDocumentsFiscalDataOnItsFirstRow) {
    fattura(7);
    // Row 4 is inserted before row 2, so the order of insertion and the order by number disagree.
    // The document's fiscal data must go to row 2, the first by number.
    for (int n : {4, 2})
        db().execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMRIG, CCIA) VALUES (7, 'VF', 'RIC', ?, 'S')"),
                     {n});
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->st.DATIfiscali = true;
    f->scheda(2);
    EXPECT_EQ(f->CMD(10)->text(), QStringLiteral("F1&0 Stampa richiesta prestampato"));
    // F10: the request print on the other-data page, its layouts in front; the invoice, without
    // its number yet, has no preview or print there.
    f->ESEGUEtastoF10();
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("MODULOFISCALE"));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    EXPECT_EQ(barra(*f).mid(5, 5), (QStringList{"+F6 Anteprima richiesta prestampato", "-F&7 Stampa ricevuta",
                                                "-F&8 Anteprima fattura", "-F&9 Stampa fattura",
                                                "+F1&0 Stampa richiesta prestampato"}));
    for (int k : {1, 2, 3, 4, 5, 11})
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k;
    EXPECT_TRUE(f->grpModulo->isVisibleTo(f));
    EXPECT_FALSE(f->FRMALTRIDATIFATTDDT->isVisibleTo(f));
    // With the focus on the tab bar the change of page looks like a click of the person's. While
    // the request print is open the window puts page 3 back, and Esc is the way out.
    f->ANAgrafica->tabBar()->setFocus(); // a click on another page's tab: the page stays
    f->ANAgrafica->setCurrentIndex(1);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    f->ESEGUEtastoESC();
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(f->CMD(1)->text(), QStringLiteral("F&1 Inserisce pagamenti"));
    // The other-data page on its own: every key off until something changes.
    f->scheda(3);
    EXPECT_EQ(barra(*f), (QStringList{"-F&1", "-F&2", "-F&3", "-F&4 Salva", "-F&5", "-F&6", "-F&7", "-F&8", "-F&9",
                                      "-F1&0", "-&F11"}));
    EXPECT_TRUE(f->FRMALTRIDATIFATTDDT->isVisibleTo(f));
    EXPECT_FALSE(f->frmpagamenti->isVisibleTo(f));
    f->scheda(2);
    // F11: the document's fiscal data; the first row by number takes delegate and documents.
    f->ESEGUEtastoF11();
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("FISCALE"));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    EXPECT_TRUE(f->ARTICfisc->isVisibleTo(f));
    EXPECT_EQ(barra(*f), (QStringList{"-F&1", "-F&2", "-F&3", "+F&4 Salva dati articolo fiscale", "-F&5", "-F&6", "-F&7",
                                      "-F&8", "-F&9", "-F1&0", "-&F11"}));
    EXPECT_EQ(QApplication::focusWidget(), f->txtnumrichi);
    f->DELegato->addItem(voce("Bianchi Luigi", "D1"));
    f->DELegato->setCurrentIndex(f->DELegato->count() - 1);
    f->chkcirc->setChecked(true);
    f->chkcciaa->setChecked(false);
    f->txtdestfis->setText(QStringLiteral("Via Roma 1"));
    f->txtnumrichi->setText(QStringLiteral("44"));
    f->ESEGUEtastoF4();
    db::Recordset r = db().openRecordset(
        QStringLiteral("SELECT DELEGATO, CIRC30, CCIA FROM vlm_01f WHERE OPERAZIONE = 7 ORDER BY NUMRIG"));
    EXPECT_EQ(r[QStringLiteral("DELEGATO")].str(), QStringLiteral("D1"));
    EXPECT_EQ(r[QStringLiteral("CIRC30")].str(), QStringLiteral("S"));
    // An unticked box is stored as NULL and not as N. The chamber-of-commerce flag was S on both
    // rows; it is cleared on row 2 and must still be S on row 4, which shows the save touched the
    // first row alone.
    EXPECT_TRUE(r[QStringLiteral("CCIA")].isNull());
    r.MoveNext();
    EXPECT_EQ(r[QStringLiteral("CCIA")].str(), QStringLiteral("S"));
    // The destination and the request number belong to the document, so they are in its header and
    // not on a fiscal row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DESTFISCALE FROM vlm_01t WHERE OPERAZIONE = 7")).toString(),
              QStringLiteral("Via Roma 1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NUMRICSF FROM vlm_01t WHERE OPERAZIONE = 7")).toString(),
              QStringLiteral("44"));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_FALSE(f->ARTICfisc->isVisibleTo(f));
    EXPECT_EQ(f->CMD(11)->text(), QStringLiteral("F1&1 Numero richiesta prestampato"));
    EXPECT_TRUE(f->st.STATOfinestra.isEmpty());
}

TEST_F(Finestra, F4OnACreditNoteFootNumbersAndSavesItAndPrintsTheLabelAtRest) {
    fattura(8, QStringLiteral("NC"), true);
    frmVendite* f = mostra(app::APREresoclienti, QStringLiteral("vlm_01t"), 8, QStringLiteral("NC"));
    f->scheda(2);
    // Being unsaved does not by itself make F4 a save key: with the bar at rest it still prints
    // the label. It becomes "Salva Nota credito" after F5 has opened the numbering.
    f->st.DOCUMENTOsalvato = false;
    f->ESEGUEtastoF4(); // the bar at rest: the address label, printed at once
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].code, QStringLiteral("ETIVEN-C"));
    EXPECT_EQ(stampe[0].mode, QStringLiteral("S"));
    EXPECT_EQ(stampe[0].module, f->st.XMODULOddt.toUpper());
    EXPECT_NE(stampe[0].rs3, nullptr); // the company record
    EXPECT_FALSE(stampe[0].privacy);
    f->ESEGUEtastoF5();
    EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva Nota credito"));
    f->txtPfatsez->setText(QStringLiteral("1"));
    // The archive has no other credit note, and number 1 needs none before it, so no question is
    // expected. Once it is written, F5 goes off and F8 offers the preview of the note.
    f->txtPnumfat->setText(QStringLiteral("1"));
    f->txtPdatafat->setText(QStringLiteral("15/03/2024"));
    f->ESEGUEtastoF4();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT || '/' || SEZIONALE FROM vlm_01t WHERE OPERAZIONE = 8")).toString(),
              QStringLiteral("1/1"));
    EXPECT_TRUE(f->st.DOCUMENTOsalvato);
    EXPECT_TRUE(f->st.NUMEROconfermato);
    EXPECT_EQ(f->CMD(8)->text(), QStringLiteral("F&8 Anteprima Nota Credito"));
    EXPECT_FALSE(f->CMD(5)->isEnabled());
}

// --- document prints, printer choice, notes ----------------------------------------------------

TEST_F(Finestra, F9AndF8PrintOrPreviewTheDocumentByProgramPageAndNumber) {
    fattura(7);
    fattura(8, QStringLiteral("NC"), true);
    testata(QStringLiteral("vlm_pr"), 3, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    // What the third and fourth recordsets of a request should be: the window's VAT summary, its
    // movements, or the company record. The company record is recognised as being neither of the
    // first two and not null.
    enum Rs { Iva, Ditta, Movimenti };
    const struct {
        void (*opener)();
        const char* tabella;
        qint64 op;
        const char* tipo;
        int pagina;
        int tasto;
        const char* numero;
        const char* modo; // "" nothing printed
        const char* codice;
        const char* modulo;
        float copie;
        Rs rs3, rs4;
    } casi[] = {
        {app::APREfatturazione, "vlm_01t", 7, "VF", 0, 9, "5", "S", "FATTURA", "FA", 1, Iva, Movimenti},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 0, 9, "0", "", "", "", 0, Iva, Iva},
        {app::APREresoclienti, "vlm_01t", 8, "NC", 0, 9, "3", "S", "CL_NOTE", "FA", 1, Iva, Movimenti},
        {app::APREpreventivi, "vlm_pr", 3, "VF", 0, 9, "", "S", "PREVENT", "FA", 1, Iva, Ditta},
        {app::APREddt, "vlm_01t", 7, "VF", 0, 9, "", "V", "DDT", "DD", 1, Ditta, Ditta},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 2, 9, "5", "S", "FATTURA", "FA", 3, Iva, Movimenti},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 2, 9, "", "", "", "", 0, Iva, Iva},
        {app::APREresoclienti, "vlm_01t", 8, "NC", 2, 9, "3", "V", "CL_NOTE", "FA", 1, Iva, Movimenti},
        {app::APREddt, "vlm_01t", 7, "VF", 2, 9, "", "S", "DDT", "DD", 2, Ditta, Ditta},
        {app::APREddt, "vlm_01t", 7, "VF", 2, 9, "4", "S", "FATTURA", "FA", 3, Iva, Movimenti},
        {app::APREpreventivi, "vlm_pr", 3, "VF", 2, 9, "", "S", "PREVENT", "FA", 1, Iva, Ditta},
        // A credit note printed from the other-data page is a credit note, in its own copies.
        {app::APREresoclienti, "vlm_01t", 8, "NC", 3, 9, "3", "S", "CL_NOTE", "FA", 2, Iva, Movimenti},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 3, 9, "0", "", "", "", 0, Iva, Iva},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 2, 8, "5", "V", "FATTURA", "FA", 1, Iva, Movimenti},
        {app::APREresoclienti, "vlm_01t", 8, "NC", 2, 8, "3", "V", "CL_NOTE", "FA", 1, Iva, Movimenti},
        {app::APREpreventivi, "vlm_pr", 3, "VF", 2, 8, "", "V", "PREVENT", "FA", 1, Iva, Ditta},
        {app::APREddt, "vlm_01t", 7, "VF", 2, 8, "", "V", "DDT", "DD", 1, Ditta, Ditta},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 2, 8, "", "", "", "", 0, Iva, Iva},
        {app::APREfatturazione, "vlm_01t", 7, "VF", 3, 8, "5", "V", "FATTURA", "FA", 1, Iva, Movimenti},
    };
    for (const auto& c : casi) {
        const std::string nome = std::string(c.tabella) + " " + c.tipo + " pagina " + std::to_string(c.pagina) +
                                 " F" + std::to_string(c.tasto) + " numero '" + c.numero + "'";
        frmVendite* f = mostra(c.opener, QLatin1String(c.tabella), c.op, QLatin1String(c.tipo), false);
        // The layout codes are set in lower case and expected in upper case, so the table also
        // checks the conversion.
        f->st.XMODULOfat = QStringLiteral("fa");
        f->st.XMODULOddt = QStringLiteral("dd");
        // Different numbers of copies tell the settings apart. A preview, and a print from the
        // header page, ask for one copy; from the foot an invoice asks for 3 and a delivery note
        // for 2.
        f->st.COPIEfattura = 3;
        f->st.COPIEddt = 2;
        f->st.COPIEnotacredito = 2;
        f->chkricevuta->setChecked(true);
        f->scheda(c.pagina);
        // The number is set after the page is shown, and it goes into FAT. A delivery note with 4
        // there is therefore one already invoiced: it prints as FATTURA in 3 copies, not as DDT in
        // 2.
        numero(f, QLatin1String(c.numero));
        // Turned on by hand, since the page's bar may have the key off for a document without a
        // number. The handler must then refuse by itself, as the cases with an empty mode expect.
        f->CMD(c.tasto)->setEnabled(true);
        stampe.clear();
        c.tasto == 9 ? f->ESEGUEtastoF9() : f->ESEGUEtastoF8();
        EXPECT_TRUE(f->isEnabled()) << nome;
        if (!*c.modo) {
            EXPECT_TRUE(stampe.empty()) << nome;
        } else {
            // An EXPECT and not an ASSERT, so a failing case still reaches the delete below and
            // the other cases run. The size is tested again before stampe[0] is read for the same
            // reason.
            EXPECT_EQ(stampe.size(), 1u) << nome;
        }
        if (*c.modo && stampe.size() == 1) {
            const print::PrintRequest& r = stampe[0];
            EXPECT_EQ(r.mode, QLatin1String(c.modo)) << nome;
            EXPECT_EQ(r.code, QLatin1String(c.codice)) << nome;
            EXPECT_EQ(r.module, QLatin1String(c.modulo)) << nome;
            EXPECT_EQ(r.copies, c.copie) << nome;
            EXPECT_EQ(r.caller, QStringLiteral("VENFAT")) << nome;
            EXPECT_EQ(r.orientation, 1) << nome;
            EXPECT_TRUE(r.firma) << nome;
            EXPECT_EQ(r.rs1, f->RStesta.get()) << nome;
            // Compares two truth values, so it also fails when the summary is passed where the
            // company record was expected. The line below then excludes a null.
            EXPECT_EQ(c.rs3 == Iva, r.rs3 == f->RSiva.get()) << nome;
            EXPECT_NE(r.rs3, nullptr) << nome;
            EXPECT_EQ(c.rs4 == Movimenti, r.rs4 == f->RScogeMOVI.get()) << nome;
            EXPECT_NE(r.rs4, nullptr) << nome;
        }
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Finestra, ADisabledF9PrintsNothing) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    numero(f, QStringLiteral("5"));
    f->CMD(9)->setEnabled(false);
    // The key goes to the widget that has the focus in this window, or to the window itself if
    // there is none, as a typed key would. The shortcut and the click are tried separately because
    // they reach the action by different ways.
    QWidget* dove = f->focusWidget() ? f->focusWidget() : f;
    QTest::keyClick(dove, Qt::Key_F9);
    f->CMD(9)->click();
    EXPECT_TRUE(stampe.empty());
    // On, the same key prints.
    f->CMD(9)->setEnabled(true);
    QTest::keyClick(dove, Qt::Key_F9);
    EXPECT_EQ(stampe.size(), 1u);
}

TEST_F(Finestra, F3TakesPrinterAndLayoutsFromTheChooserAndACancelChangesNothing) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(2);
    f->CMD(3)->setEnabled(true);
    f->st.XMODULOddt = QStringLiteral("DD");
    QString risposta, tipo;
    // The third argument is the kind of document the chooser is opened for, and it must be
    // VEN-FAT. The answer is one text with the printer and the two layouts.
    print::setPrinterChooser([&](const QString&, const QString&, const QString& k) {
        tipo = k;
        return risposta;
    });
    struct Ripristino {
        ~Ripristino() { print::setPrinterChooser({}); }
    } ripristino;
    // The layout code is the one in brackets after each number: "--1--" introduces the invoice's,
    // "--2--" the receipt's, so the first answer gives FA and SN. Where the answer names no layout
    // the standard SN is taken, and an empty answer is a cancel that changes nothing.
    const struct {
        const char* risposta;
        const char* fat;
        const char* ric;
    } casi[] = {
        {"STAMPANTE UFFICIO--1--FATTURA ACCOMPAGNATORIA --(FA)--2--STANDARD NORVANE --(SN)", "FA", "SN"},
        {"STAMPANTE UFFICIO--1----2--", "SN", "SN"},
        {"", "SN", "SN"}, // cancelled: the codes stay as the previous answer left them
    };
    // Starting codes found in none of the answers, so the first case proves that both were really
    // replaced.
    f->st.XMODULOfat = QStringLiteral("XX");
    f->st.XMODULOric = QStringLiteral("YY");
    for (const auto& c : casi) {
        risposta = QLatin1String(c.risposta);
        f->ESEGUEtastoF3();
        EXPECT_EQ(tipo, QStringLiteral("VEN-FAT"));
        EXPECT_EQ(f->st.XMODULOfat, QLatin1String(c.fat)) << c.risposta;
        EXPECT_EQ(f->st.XMODULOric, QLatin1String(c.ric)) << c.risposta;
        EXPECT_EQ(f->st.XMODULOddt, QStringLiteral("DD"));
        EXPECT_TRUE(f->isEnabled());
    }
    // The next invoice print takes the chosen layout.
    f->st.XMODULOfat = QStringLiteral("FA");
    numero(f, QStringLiteral("5"));
    f->CMD(9)->setEnabled(true);
    f->ESEGUEtastoF9();
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].module, QStringLiteral("FA"));
}

TEST_F(Finestra, F6OpensTheDocumentNotesAndF4StoresThemAndBringsBackTheBar) {
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(0);
    f->IMPOSTAtastioperazione();
    f->ESEGUEtastoF6();
    EXPECT_EQ(f->st.STATOfinestra, QStringLiteral("TEST_NOTE"));
    EXPECT_TRUE(f->FRMnote->isVisibleTo(f));
    EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva note"));
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k;
    // The note has two lines and must come back from the table with its line break. F4 has three
    // meanings on this window, save, label and notes; the state TEST_NOTE selects this one, and it
    // is cleared once the note is stored.
    f->txtnote->setPlainText(QStringLiteral("Consegnare in segreteria\nentro venerdì"));
    f->ESEGUEtastoF4();
    EXPECT_TRUE(stampe.empty()); // saving the notes prints no label
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NOTE FROM vlm_01t WHERE OPERAZIONE = 7")).toString(),
              QStringLiteral("Consegnare in segreteria\nentro venerdì"));
    EXPECT_TRUE(f->st.STATOfinestra.isEmpty());
    EXPECT_FALSE(f->FRMnote->isVisibleTo(f));
    EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
    // At rest F4 on the header prints the address label.
    f->ESEGUEtastoF4();
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].code, QStringLiteral("ETIVEN-C"));
}

TEST_F(Finestra, F9OnTheRowsPageWritesTheNonEmptyLinesOfAStoredBodyNote) {
    fattura(7);
    // The stored note is spread over several columns. C22 and C23 join into the first row, "Ritiro
    // a cura", C4 gives the second, and C19 and C21 join into "Grazie!" with the NULL C20 leaving
    // no trace. The spaces between words have to be in the columns themselves.
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C22, C23, C4, C19, C20, C21) "
                                "VALUES ('NC', 'N1', 'Ritiro', 'Ritiro ', 'a cura', 'del cliente', "
                                "'Grazie', NULL, '!')"));
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    QString scelta;
    lookup::impostaMotoreRicerca([&](lookup::ArgomentiRicerca&) { return QVariant(scelta); });
    struct Ripristino {
        ~Ripristino() { lookup::impostaMotoreRicerca({}); }
    } ripristino;
    f->scheda(1);
    f->st.RIGAattiva = false;
    f->CMD(9)->setEnabled(true);
    // Reads the rows that have no article code, which is how a note stands among the rows of a
    // document. The ART22 row that fattura() added is left out by this.
    const auto note = [&] {
        QStringList r;
        db::Recordset rs = db().openRecordset(QStringLiteral(
            "SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = 7 AND IFNULL(CODICE, '') = '' ORDER BY NUMRIG"));
        for (; !rs.EOF_(); rs.MoveNext())
            r << rs[QStringLiteral("DESCRIZ")].str();
        return r;
    };
    for (const char* nessuna : {"", "N9"}) { // closed without a choice; a note no longer stored
        scelta = QLatin1String(nessuna);
        f->ESEGUEtastoF9();
        EXPECT_TRUE(note().isEmpty()) << nessuna;
        EXPECT_TRUE(f->keyBar()->isEnabled());
    }
    scelta = QStringLiteral("N1");
    f->ESEGUEtastoF9();
    EXPECT_EQ(note(), (QStringList{QStringLiteral("Ritiro a cura"), QStringLiteral("del cliente"),
                                   QStringLiteral("Grazie!")}));
}

} // namespace
} // namespace velmo::sales

namespace velmo::sales {
namespace {

// --- a typed invoice date ------------------------------------------------------------------------

// Years no shop works in are refused with a message naming the box: the invoice is never numbered
// on 15/03/0024 or 31/12/9999 (its number check and the VAT register would no longer see it); a
// two-digit year is read in the century window and stored whole.
TEST_F(Finestra, AnInvoiceDateOfAYearNoShopWorksInIsRefusedBeforeTheNumber) {
    // The current year is the reference for reading a two-digit year, so it is fixed here: 24 is
    // then 2024 whatever year the test runs in.
    ctx().ANNOcorrente = QStringLiteral("2024");
    fattura(7);
    frmVendite* f = mostra(app::APREfatturazione, QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"));
    f->scheda(2);
    f->st.DOCUMENTOsalvato = false;
    f->ESEGUEtastoF4();
    f->ESEGUEtastoF5();
    ASSERT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva fattura"));
    f->txtPfatsez->setText(QStringLiteral("1"));
    f->txtPnumfat->setText(QStringLiteral("3"));
    // The date the window itself proposed. Each refused date must bring it back, so a date that
    // was turned down never stays in the box to be saved by the next F4.
    const QString prima = f->txtPdatafat->text();
    // Two dates that exist but lie in years far from any real sale, and one that does not exist:
    // 2024 is a leap year, yet February ends on the 29th. The three get the same kind of message,
    // which quotes the text as typed.
    for (const char* data : {"15/03/0024", "31/12/9999", "31/02/2024"}) {
        SCOPED_TRACE(data);
        f->txtPdatafat->setFocus();
        f->txtPdatafat->selectAll();
        QTest::keyClicks(f->txtPdatafat, QString::fromLatin1(data));
        dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"%1\"").arg(QString::fromLatin1(data)), dialogs::vbOK);
        QTest::keyClick(f->txtPdatafat, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtPdatafat->text(), prima);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT IFNULL(FAT, '') FROM vlm_01t WHERE OPERAZIONE = 7")).toString(), QString());
    }
    f->txtPdatafat->setFocus();
    f->txtPdatafat->selectAll();
    // Six digits without separators: the box shows them as 16/03/24, with the year still short,
    // while the table gets the full date, 16 March 2024.
    QTest::keyClicks(f->txtPdatafat, QStringLiteral("160324"));
    QTest::keyClick(f->txtPdatafat, Qt::Key_F4);
    EXPECT_EQ(f->txtPdatafat->text(), QStringLiteral("16/03/24"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATAFAT FROM vlm_01t WHERE OPERAZIONE = 7")).toDate(), QDate(2024, 3, 16));
}

} // namespace
} // namespace velmo::sales
