// Field entry and save of a party through the registry windows: what is typed, what is
// stored, what the window shows again; the checks that refuse a save; codes, headers,
// hand-off files and balances around it.
#include "util/password_hash.h"
#include "fixture.h"
#include "lookup/memoria.h"
#include "posting/saldi.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::registries;

namespace {

// Helpers that work a window by focus and key presses, so that whatever hangs on entering or
// leaving a box takes part in the test, while cl and fo read the stored row from the tables, past
// the window.
class SalvataggioTest : public test::RegistriTest {
protected:
    // Return in the code box starts the load. Nothing is handed back, so a test that depends on
    // the card being open has to check RECORDcaricato itself.
    void carica(frmAnagrafica& f, const QString& codice) {
        entra(f, f.txtCodice);
        f.txtCodice->setText(codice);
        tasto(f.txtCodice, Qt::Key_Return);
    }
    // F4 from the name box, as the user saves.
    void salva(frmAnagrafica& f) {
        // Going to the name box first makes the box edited last lose the focus before F4 arrives,
        // so its own checks on leaving have already run when the save starts.
        entra(f, f.Txtdescriz);
        tasto(f.Txtdescriz, Qt::Key_F4);
    }
    void scegliCombo(frmAnagrafica& f, QComboBox* c, const QString& digitato) {
        entra(f, c);
        // With the old text selected the typed one replaces it; otherwise the two would be joined
        // and match no entry.
        c->lineEdit()->selectAll();
        scrive(c->lineEdit(), digitato);
        tasto(c->lineEdit(), Qt::Key_Return);
    }
    // A null column and an empty text both come back as an empty string here. A test that must
    // tell them apart reads campo() and asks isNull(), as the postcode test does.
    QString cl(const QString& codice, const char* nome) {
        return campo(QStringLiteral("vlm_cl"), codice, QString::fromLatin1(nome)).toString();
    }
    QString fo(const QString& codice, const char* nome) {
        return campo(QStringLiteral("vlm_fo"), codice, QString::fromLatin1(nome)).toString();
    }
};

// Typed -> stored -> shown, one row per box with a rule of its own.
TEST_F(SalvataggioTest, CustomerFieldsTypedStoredAndShownAgain) {
    alt(QStringLiteral("CI"), QStringLiteral("E1"), QStringLiteral("Esente art. 10"));
    alt(QStringLiteral("AG"), QStringLiteral("A1"), QStringLiteral("Agente Uno"));
    // The three figures are there to be kept or replaced: an emptied surcharge must leave the 3,
    // whereas the credit limit of 1000 gives way to a typed 12.5.
    cliente(QStringLiteral("C0001"), QStringLiteral("Vecchio"), {{"MAGG", 3.0}, {"FIDO", 1000.0}, {"PROGORD", 4.0}});
    // One row follows a value through its three forms. The postcode is typed as 00185, stored as
    // the number 185 and shown again as 00185; price list 7 is corrected, so it is stored and
    // shown as 1.
    struct Riga {
        const char* box;
        const char* digitato;
        const char* campo;
        const char* salvato;
        const char* mostrato;
    } righe[] = {
        {"Txtdescriz", "Rossi Mario", "ragsoc", "Rossi Mario", "Rossi Mario"},
        {"txtragagg", " e figli ", "ragsocagg", " e figli ", " e figli "},
        {"TXTVIA", "Via Roma 1", "via", "Via Roma 1", "Via Roma 1"},
        {"TXTCAP", "00185", "cap", "185", "00185"},
        {"Txtcitta", "Roma", "citta", "Roma", "Roma"},
        {"Txttipo", "p", "tipo", "P", "P"},
        {"txtiso", "it", "iso", "it", "it"},
        {"Txtpiva", "12345678903", "piva", "12345678903", "12345678903"},
        {"txttiposogg", "r", "tipoacq", "R", "R"},
        {"txtstatus", "a", "status", "A", "A"},
        {"Txtlist", "7", "listino", "1", "1"},
        {"Txtsconto", "", "sconto", "0", "0"},
        {"txtmag", "", "magg", "3", "3"},         // empty: the stored value stays
        {"txtfido", "12.5", "fido", "12.5", "12,50"}, // money, with two decimals
        {"txtprogord", "4", "progord", "4", "4"}, // a text that is no number is refused as it is typed
        // Shown with two digits of the year in a box that takes four (the mask's blanks after them).
        {"TXTDATAinizio", "120324", "datainizio", "2024-03-12", "12/03/24  "},
        {"TXTdatril", "01/02/2020", "datarila", "2020-02-01", "01/02/2020"},
        {"Txtdocesi", "Carta d'identita'", "docuesib", "Carta d'identita'", "Carta d'identita'"},
        {"txtubi3", "Piazza \"Grande\"", "ubicazio3", "Piazza \"Grande\"", "Piazza \"Grande\""},
    };
    // Fixes the order of day and month that the date rows rely on: 120324 has to be read as 12
    // March 2024, and 01/02/2020 as 1 February.
    setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    ASSERT_TRUE(f.RECORDcaricato);
    for (const Riga& r : righe) {
        // The cast gives null for a name that is missing or belongs to another kind of control,
        // and the assertion stops the test before the next step uses the pointer.
        auto* box = qobject_cast<QLineEdit*>(f.controllo(QString::fromLatin1(r.box)));
        ASSERT_NE(box, nullptr) << r.box;
        // A box on a hidden tab page cannot take the focus, so its page, two parents up, is
        // brought to the front before anything is typed.
        f.SCHEDE->setCurrentWidget(box->parentWidget()->parentWidget());
        digita(f, box, QString::fromUtf8(r.digitato));
    }
    // The code is typed in lower case and still finds E1, while "nessuno" matches no agent and
    // leaves that combo empty, which is then stored as no code.
    scegliCombo(f, f.ESENZIONE, QStringLiteral("e1"));
    scegliCombo(f, f.AGENTE, QStringLiteral("nessuno"));
    EXPECT_EQ(f.ESENZIONE->currentText(), QStringLiteral("Esente art. 10 --(E1)"));
    EXPECT_EQ(f.AGENTE->currentText(), QString());
    salva(f);
    // An accepted save empties the window. The other tests rely on this too: RECORDcaricato is
    // false after a save that went through and still true after one that was refused.
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(f.txtCodice->text(), QString());

    for (const Riga& r : righe) {
        // Money columns arrive as vb::Currency and are turned into a number first, so the credit
        // limit reads "12.5" here although its box shows "12,50".
        const QVariant v = campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QString::fromLatin1(r.campo));
        const QString letto = v.userType() == qMetaTypeId<vb::Currency>() ? QString::number(v.value<vb::Currency>().toDouble())
                                                                            : v.toString();
        EXPECT_EQ(letto, QString::fromUtf8(r.salvato)) << r.campo;
    }
    // Only the bare code goes into the column, never the description with "--(E1)" that the combo
    // shows.
    EXPECT_EQ(cl(QStringLiteral("C0001"), "codiva"), QStringLiteral("E1"));
    EXPECT_EQ(cl(QStringLiteral("C0001"), "codage"), QString());

    // Loaded with a lower-case code on purpose: the same customer is found, and the title repeats
    // the code as it was typed.
    carica(f, QStringLiteral("c0001"));
    for (const Riga& r : righe)
        EXPECT_EQ(f.testo(QString::fromLatin1(r.box)), QString::fromUtf8(r.mostrato)) << r.box;
    EXPECT_EQ(f.ESENZIONE->currentText(), QStringLiteral("Esente art. 10 --(E1)"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Clienti - Rossi Mario (c0001)     Saldo: 0,00"));
}

// A credit limit or a surcharge emptied in its box is no figure typed: the stored one stays,
// also when Salva is clicked with the emptied box still in front.
TEST_F(SalvataggioTest, EmptiedCreditLimitAndSurchargeKeepTheStoredValues) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Vecchio"), {{"MAGG", 3.0}, {"FIDO", 1000.0}});
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    ASSERT_TRUE(f.RECORDcaricato);
    // Each box is emptied by keyboard and confirmed with Return, so the empty text passes through
    // the normal handling of a finished entry before the save.
    for (QLineEdit* box : {f.txtfido, f.txtmag}) {
        f.SCHEDE->setCurrentWidget(box->parentWidget()->parentWidget());
        entra(f, box);
        box->selectAll();
        tasto(box, Qt::Key_Backspace);
        ASSERT_TRUE(box->text().isEmpty());
        tasto(box, Qt::Key_Return);
    }
    f.SCHEDE->setCurrentWidget(f.txtfido->parentWidget()->parentWidget());
    entra(f, f.txtfido);
    // A real click instead of salva(), because that helper would first move to the name box and
    // the emptied credit limit would no longer have the focus when the save begins.
    QTest::mouseClick(f.CMD(4), Qt::LeftButton);
    // Lets the events queued by the click run before the window and the table are looked at.
    QApplication::processEvents();
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("fido")).value<vb::Currency>(),
              vb::Currency::fromInt(1000));
    EXPECT_EQ(cl(QStringLiteral("C0001"), "magg"), QStringLiteral("3"));
    carica(f, QStringLiteral("C0001"));
    EXPECT_EQ(f.txtfido->text(), QStringLiteral("1000,00"));
}

// Codes whose list entries were deleted (or never existed): the card shows them as unknown
// with their code, and saving keeps them instead of writing them empty.
TEST_F(SalvataggioTest, CodesThatNoLongerResolveAreShownAsUnknownAndKeptOnSave) {
    alt(QStringLiteral("AG"), QStringLiteral("A1"), QStringLiteral("Agente Uno"));
    // Only A1 has a list entry, so the agent is the control case and the other five codes have
    // nothing to resolve to.
    cliente(QStringLiteral("C0002"), QStringLiteral("Verdi"),
            {{"CODAGE", QStringLiteral("A1")}, {"CODBANC", QStringLiteral("B9")}, {"CODVETT", QStringLiteral("V9")},
             {"CODDEST", QStringLiteral("D9")}, {"CODPAGA", QStringLiteral("P9")}, {"CODIVA", QStringLiteral("21")}});
    // The pointer to member lets one table cover the six combos of the card; f.*k.box picks the
    // combo on the open window.
    struct Caso {
        QComboBox* frmAnagrafica::*box;
        const char* campo;
        const char* mostrato;
        const char* salvato;
    };
    frmClienti& f = apri(clienti());
    const Caso casi[] = {
        {&frmAnagrafica::AGENTE, "codage", "Agente Uno --(A1)", "A1"},
        {&frmAnagrafica::BANCA, "codbanc", "CODICE SCONOSCIUTO --(B9)", "B9"},
        {&frmAnagrafica::vettore, "codvett", "CODICE SCONOSCIUTO --(V9)", "V9"},
        {&frmAnagrafica::DESTINAZIONE, "coddest", "CODICE SCONOSCIUTO --(D9)", "D9"},
        {&frmAnagrafica::PAGAMENTO, "codpaga", "CODICE SCONOSCIUTO --(P9)", "P9"},
        {&frmAnagrafica::ESENZIONE, "codiva", "CODICE SCONOSCIUTO --(21)", "21"},
    };
    // The second round loads what the first one wrote. Had a save stored the "unknown" text or an
    // empty code, the round after it would show that.
    for (int volta = 0; volta < 2; ++volta) {
        carica(f, QStringLiteral("C0002"));
        ASSERT_TRUE(f.RECORDcaricato);
        for (const Caso& k : casi)
            EXPECT_EQ((f.*k.box)->currentText(), QString::fromUtf8(k.mostrato)) << k.campo;
        // The street differs in each round, so finding "Via Nuova 1" at the end proves that the
        // second save did write the row and the codes were not kept merely because nothing was
        // saved.
        digita(f, f.TXTVIA, QStringLiteral("Via Nuova %1").arg(volta));
        salva(f);
        EXPECT_FALSE(f.RECORDcaricato);
        for (const Caso& k : casi)
            EXPECT_EQ(cl(QStringLiteral("C0002"), k.campo), QString::fromUtf8(k.salvato)) << k.campo;
    }
    EXPECT_EQ(cl(QStringLiteral("C0002"), "via"), QStringLiteral("Via Nuova 1"));
}

// Suppliers follow rules of their own: the type stays "s" where a customer's "p" becomes "P", and
// a postcode that is no number leaves the stored 20121, where for a customer it is stored as none.
TEST_F(SalvataggioTest, SupplierFieldsTypedStoredAndShownAgain) {
    fornitore(QStringLiteral("F0001"), QStringLiteral("Vecchio"), {{"CAP", 20121}, {"CODIVA", "22"}});
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    struct Riga {
        const char* box;
        const char* digitato;
        const char* campo;
        const char* salvato;
        const char* mostrato;
    } righe[] = {
        {"TXTCAP", "abc", "cap", "20121", "20121"},  // not a number: the stored one stays
        {"Txttipo", "s", "tipo", "s", "s"},          // as typed for suppliers
        {"txtsco", "", "sconto", "0", "0"},
        {"txttipesp", "2", "tipoesp", "2", "2"},
        {"TXTNOSCOD", "CL-77", "nostrocodice", "CL-77", "CL-77"},
        {"txtcodfisc", "", "cf", "", ""},
    };
    for (const Riga& r : righe)
        digita(f, qobject_cast<QLineEdit*>(f.controllo(QString::fromLatin1(r.box))), QString::fromLatin1(r.digitato));
    // Two of the three boxes are ticked and chkdefiscalizza is left alone, so the 1, 0, 1 expected
    // below would reveal a tick that ended up in another box's column.
    f.chkprezzi->setChecked(true);
    f.CODICEdelfo->setChecked(true);
    salva(f);
    for (const Riga& r : righe)
        EXPECT_EQ(fo(QStringLiteral("F0001"), r.campo), QString::fromLatin1(r.salvato)) << r.campo;
    EXPECT_EQ(campo(QStringLiteral("vlm_fo"), QStringLiteral("F0001"), QStringLiteral("prezziivainclusa")).toInt(), 1);
    EXPECT_EQ(campo(QStringLiteral("vlm_fo"), QStringLiteral("F0001"), QStringLiteral("scontodefiscalizzato")).toInt(), 0);
    EXPECT_EQ(campo(QStringLiteral("vlm_fo"), QStringLiteral("F0001"), QStringLiteral("usacodfor")).toInt(), 1);
    EXPECT_EQ(fo(QStringLiteral("F0001"), "codiva"), QStringLiteral("22"));  // no box: kept

    carica(f, QStringLiteral("F0001"));
    for (const Riga& r : righe)
        EXPECT_EQ(f.testo(QString::fromLatin1(r.box)), QString::fromLatin1(r.mostrato)) << r.box;
    EXPECT_TRUE(f.chkprezzi->isChecked());
    EXPECT_FALSE(f.chkdefiscalizza->isChecked());
    EXPECT_TRUE(f.CODICEdelfo->isChecked());
}

// The question comes only for a number that is present and wrong under the country code IT, in
// either case. The eleventh digit is a check digit: for 1234567890 it works out as 3, so
// 12345678901 is questioned, and 1234567890 is one digit short.
TEST_F(SalvataggioTest, VatNumberCheckOnSave) {
    // A risposta of 0 means that no dialog may appear; any other value is both the sign that one
    // is expected and the button that answers it.
    struct Caso {
        const char* iso;
        const char* piva;
        int risposta;     // 0: no question expected
        bool salvato;
    } casi[] = {
        {"IT", "", 0, true},
        {"IT", "01234567897", 0, true},
        {"IT", "12345678901", dialogs::vbNo, false},
        {"IT", "12345678901", dialogs::vbYes, true},
        {"it", "1234567890", dialogs::vbYes, true},
        {"DE", "98765432101", 0, true},       // a foreign number is not checked
        {"", "12345", 0, true},
    };
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    for (const Caso& c : casi) {
        // Puts a known marker in the column before each load, so that afterwards a refused save,
        // which leaves "prima", can be told from one that wrote the number.
        arc->execute(QStringLiteral("UPDATE vlm_cl SET PIVA = 'prima'"));
        carica(f, QStringLiteral("C0001"));
        digita(f, f.txtiso, QString::fromLatin1(c.iso));
        // QLineEdit also cuts a text set by code to its maximum length, so the number may only be
        // put in once the length for this country is in force.
        entra(f, f.Txtpiva);  // leaving the country code sets the VAT box's length
        f.Txtpiva->setText(QString::fromLatin1(c.piva));
        // The answer has to be lined up before the save, because the dialog opens and is answered
        // while salva() is still running.
        if (c.risposta)
            dlg->expectMsgBox(QStringLiteral("Attenzione: La partita iva inserita è errata, si vuole comunque continuare ?"),
                              c.risposta);
        salva(f);
        if (c.risposta) {
            // The second button, No, is the default, so pressing Enter without reading does not
            // let a wrong number through.
            EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
        }
        EXPECT_EQ(cl(QStringLiteral("C0001"), "piva"), c.salvato ? QString::fromLatin1(c.piva) : QStringLiteral("prima"))
            << c.iso << " " << c.piva;
        EXPECT_EQ(f.RECORDcaricato, !c.salvato);
        // After a refusal the card stays open with the focus on the number to correct. Escape
        // leaves it, so the next row can start from a fresh load.
        if (!c.salvato) {
            EXPECT_EQ(QApplication::focusWidget(), f.Txtpiva);
            tasto(f.Txtpiva, Qt::Key_Escape);
        }
    }
    // Catches a question that was lined up but never asked; in the rows answered Yes the stored
    // number alone would not show that.
    dlg->expectAllAnswered();
}

// A refusal must hold back the whole card and not just the wrong field: in both halves a valid new
// name is typed first, and the old one must still be in the table afterwards.
TEST_F(SalvataggioTest, RefusalsLeaveEverythingUnwritten) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta"));
    {
        frmClienti& f = apri(clienti());
        carica(f, QStringLiteral("C0001"));
        digita(f, f.Txtdescriz, QStringLiteral("Nuovo nome"));
        // Neither R nor U, so the save is refused with a plain message that offers no way to go
        // on.
        digita(f, f.txttiposogg, QStringLiteral("x"));
        dlg->expectMsgBox(QStringLiteral("Attenzione : Tipo soggetto acquirente non defnito in modo errato (valori "
                                         "ammissibili: R=Rivenditore,U=Utilizzatore)-"),
                          dialogs::vbOK);
        salva(f);
        EXPECT_EQ(cl(QStringLiteral("C0001"), "ragsoc"), QStringLiteral("Rossi"));
        // The window turns to the page of the offending box and puts the focus there, and the name
        // typed before is still in its box, ready for another try.
        EXPECT_EQ(f.pagina(), 3);
        EXPECT_EQ(QApplication::focusWidget(), f.txttiposogg);
        EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Nuovo nome"));
        // Closes the card with its unsaved changes, so that the supplier half starts with no
        // customer window open.
        f.Unload();
    }
    frmFornitori& f = apri(fornitori());
    carica(f, QStringLiteral("F0001"));
    digita(f, f.Txtdescriz, QStringLiteral("Carta SpA"));
    // Type 3 calls for an order file, which needs the customer code given by the supplier, and
    // that box is empty.
    digita(f, f.txttipesp, QStringLiteral("3"));
    const QString domanda = QStringLiteral("Attenzione: Per generare un file ordini è indispensabile inserire il codice "
                                           "cliente assegnato dal fornitore. Inserire il codice cliente ?");
    dlg->expectMsgBox(domanda, dialogs::vbYes);
    salva(f);
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
    EXPECT_EQ(fo(QStringLiteral("F0001"), "ragsoc"), QStringLiteral("Carta"));
    EXPECT_EQ(f.pagina(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f.TXTNOSCOD);
    // The card is still loaded with what was typed, so the second save needs no new entry and
    // writes both the name and the type.
    dlg->expectMsgBox(domanda, dialogs::vbNo);
    salva(f);
    EXPECT_EQ(fo(QStringLiteral("F0001"), "ragsoc"), QStringLiteral("Carta SpA"));
    EXPECT_EQ(fo(QStringLiteral("F0001"), "tipoesp"), QStringLiteral("3"));
}

// Two corrections made on saving: a company, type "s", with no tax code gets its VAT number as tax
// code, and a price list that is not accepted becomes 1. Of those tried, 9, 6 and 0 stay, while 8
// and an empty box turn into 1.
TEST_F(SalvataggioTest, CompanyTaxCodeAndPriceListCorrection) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    for (const auto& [digitato, salvato] : {std::pair{"9", "9"}, std::pair{"6", "6"}, std::pair{"0", "0"},
                                            std::pair{"8", "1"}, std::pair{"", "1"}}) {
        carica(f, QStringLiteral("C0001"));
        digita(f, f.Txttipo, QStringLiteral("s"));
        f.Txtpiva->setText(QStringLiteral("01234567897"));
        // From the second row on the tax code is already stored by the save before, so it is
        // emptied again and has to be filled in anew each time.
        digita(f, f.txtcodfisc, QString());
        digita(f, f.Txtlist, QString::fromLatin1(digitato));
        salva(f);
        EXPECT_EQ(cl(QStringLiteral("C0001"), "listino"), QString::fromLatin1(salvato)) << digitato;
        EXPECT_EQ(cl(QStringLiteral("C0001"), "cf"), QStringLiteral("01234567897"));
    }
    // The emptied window keeps showing the price list.
    EXPECT_EQ(f.Txtlist->text(), QStringLiteral("1"));
}

// The balance belongs to the postings: a save never writes the balance it showed.
TEST_F(SalvataggioTest, BalanceUntouchedBySaveAfterAPostingFromAnotherConnection) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"SALDODARE", 50.0}, {"SALDOAVERE", 0.0}, {"SALDO", 50.0}});
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    EXPECT_EQ(f.txtsaldo->text(), QStringLiteral("50,00"));

    // A second connection to the same archive file plays another workstation that posts while the
    // card is open here.
    db::DatabasePtr altra = db::Database::open(arc->hostPath());
    // The debit of 100,1234 on top of 50 must give 150,1234 in both the balance and the debit
    // total. A save that wrote back the 50,00 on screen would wipe out the posting.
    posting::movimentaSaldo(*altra, QStringLiteral("C"), QStringLiteral("C0001"), vb::Currency::parse(QStringLiteral("100,1234")),
                            QStringLiteral("D"), 1);
    altra->close();

    digita(f, f.Txtdescriz, QStringLiteral("Rossi Srl"));
    // A key in the read-only balance box empties it; the stored balance stays all the same.
    entra(f, f.txtsaldo);
    tasto(f.txtsaldo, Qt::Key_1);
    EXPECT_EQ(f.txtsaldo->text(), QString());
    salva(f);
    EXPECT_EQ(cl(QStringLiteral("C0001"), "ragsoc"), QStringLiteral("Rossi Srl"));
    // Compared as Currency because the posting has four decimals, two more than the balance box
    // shows.
    EXPECT_EQ(vb::Currency::fromVariant(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("SALDO"))),
              vb::Currency::parse(QStringLiteral("150,1234")));
    EXPECT_EQ(vb::Currency::fromVariant(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("SALDODARE"))),
              vb::Currency::parse(QStringLiteral("150,1234")));
}

TEST_F(SalvataggioTest, PartyDeletedMeanwhileIsReportedNotRecreated) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    // The row goes after the load, so the window still holds a complete card for a customer that
    // no longer exists. The save has to notice this and must not insert the row again.
    arc->execute(QStringLiteral("DELETE FROM vlm_cl"));
    digita(f, f.Txtdescriz, QStringLiteral("Rossi Srl"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: il cliente C0001 non è più in archivio (eliminato da un'altra "
                                     "postazione). I dati non sono stati salvati."),
                      dialogs::vbOK);
    salva(f);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_cl")), 0);
    // The window still shows what was typed.
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Rossi Srl"));
}

TEST_F(SalvataggioTest, WebPasswordIsStoredAsASaltedHashAndNeverShown) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    carica(f, QStringLiteral("C0001"));
    digita(f, f.txtpassword, QStringLiteral("segreta"));
    salva(f);
    const QString salvata = cl(QStringLiteral("C0001"), "password");
    // The salt makes the stored text unpredictable, so it is checked for its form and for matching
    // the typed password instead of being compared with a fixed value.
    EXPECT_TRUE(util::isPasswordHash(salvata)) << salvata.toStdString();
    EXPECT_TRUE(util::passwordMatches(salvata, QStringLiteral("segreta")));

    carica(f, QStringLiteral("C0001"));
    // The box stays empty for a customer who has a password, and only the placeholder tells that
    // one is set. Empty must therefore mean "unchanged" when saving, not "remove".
    EXPECT_EQ(f.txtpassword->text(), QString());
    EXPECT_EQ(f.txtpassword->placeholderText(), QStringLiteral("(impostata)"));
    // An empty box leaves the password as it is.
    salva(f);
    // The whole text is compared: hashing again, even of the same password, would use a new salt
    // and give a different one.
    EXPECT_EQ(cl(QStringLiteral("C0001"), "password"), salvata);
}

// Saving a customer rewrites name and address in that customer's documents, except for the generic
// customer CL-GE, whose documents each carry the name of the actual buyer, here "banco".
TEST_F(SalvataggioTest, ChangedPartyCarriesNameAndAddressIntoItsDocuments) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    cliente(QStringLiteral("CL-GE"), QStringLiteral("Cliente generico"));
    for (const auto& [op, clifor] : {std::pair{1, "C0001"}, std::pair{2, "CL-GE"}})
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME) VALUES (?, 'VF', ?, 'C', 'banco')"),
                     {op, QString::fromLatin1(clifor)});
    frmClienti& f = apri(clienti());
    // The generic code is typed in lower case, so the exception has to hold whatever the case.
    for (const char* codice : {"C0001", "cl-ge"}) {
        carica(f, QString::fromLatin1(codice));
        digita(f, f.Txtdescriz, QStringLiteral("Nuovo"));
        digita(f, f.TXTVIA, QStringLiteral("Via Po 2"));
        digita(f, f.TXTCAP, QStringLiteral("00144"));
        salva(f);
    }
    // The postcode reaches the document as the number 144, without its leading zeros. Joining with
    // || gives NULL as soon as one part is NULL, so a single field not carried over fails the
    // whole comparison.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT NOME || '|' || VIA || '|' || CAP FROM vlm_01t WHERE OPERAZIONE = 1")).toString(),
              QStringLiteral("Nuovo|Via Po 2|144"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT NOME FROM vlm_01t WHERE OPERAZIONE = 2")).toString(), QStringLiteral("banco"));
    // The last modified customer is remembered for F9.
    EXPECT_EQ(f.CMD(9)->text(), QStringLiteral("F&9 Ultimo cliente modificato"));
    // The customer saved last comes back, with the code written as it was typed for that save.
    f.CMD(9)->click();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("cl-ge"));
    EXPECT_TRUE(f.RECORDcaricato);
}

// A customer saved with no postcode stores none and shows none again; an older archive's 0
// for one is shown empty and stays as it is until the customer is saved.
TEST_F(SalvataggioTest, ACustomerWithoutAPostcodeStoresNoneAndShowsNone) {
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"), {{"CAP", 20121}});
    cliente(QStringLiteral("C0002"), QStringLiteral("Verdi"), {{"CAP", 0}});
    frmClienti& f = apri(clienti());
    struct Caso {
        const char* codice;
        const char* mostrato;
        const char* digitato;
        bool nullo;  // stored as none
        const char* salvato;
    } casi[] = {
        {"C0001", "20121", "", true, ""},
        {"C0001", "", "00144", false, "144"},
        {"C0001", "00144", "Roma", true, ""},  // no digits at its start: none
        {"C0002", "", "", true, ""},
    };
    for (const Caso& c : casi) {
        carica(f, QString::fromLatin1(c.codice));
        ASSERT_TRUE(f.RECORDcaricato) << c.codice;
        EXPECT_EQ(f.TXTCAP->text(), QString::fromLatin1(c.mostrato)) << c.codice << " " << c.digitato;
        digita(f, f.TXTCAP, QString::fromLatin1(c.digitato));
        salva(f);
        // Kept as a QVariant because the point is whether the column is null, which a text would
        // no longer tell.
        const QVariant v = campo(QStringLiteral("vlm_cl"), QString::fromLatin1(c.codice), QStringLiteral("cap"));
        EXPECT_EQ(v.isNull(), c.nullo) << c.codice << " " << c.digitato;
        if (!c.nullo)
            EXPECT_EQ(v.toString(), QString::fromLatin1(c.salvato));
    }
    // Shown only, an older 0 is not written over.
    cliente(QStringLiteral("C0003"), QStringLiteral("Bianchi"), {{"CAP", 0}});
    carica(f, QStringLiteral("C0003"));
    EXPECT_EQ(f.TXTCAP->text(), QString());
    EXPECT_EQ(campo(QStringLiteral("vlm_cl"), QStringLiteral("C0003"), QStringLiteral("cap")).toString(), QStringLiteral("0"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

// With numeric coding a new party is given its number when it is created, and that is the code
// it is shown and saved with; the company counter goes on from it.
TEST_F(SalvataggioTest, AutomaticCodesOnAnEmptyAndAFilledRegistry) {
    ctx().CODIFICAnumerica = true;
    // On an empty registry with no counter the first number is 00001. In the second case the
    // counter, 00007, lags behind the highest code present, 00008, so the next is 00009; "GEN" is
    // no number and does not count.
    struct Caso {
        QStringList presenti;
        const char* contatore;
        const char* atteso;
    } casi[] = {{{}, nullptr, "00001"}, {{"00001", "00008", "GEN"}, "00007", "00009"}};
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("DELETE FROM vlm_fo"));
        for (const QString& p : c.presenti)
            fornitore(p, p);
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTIMOFORNITORE = ?"),
                     {c.contatore ? QVariant(QString::fromLatin1(c.contatore)) : QVariant()});
        frmFornitori& f = apri(fornitori());
        // Two dialogs in this order: an input box, whose cancelling does not stop the creation,
        // and then the confirmation that does create the supplier.
        dlg->expectInputCancel();
        dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo fornitore."),
                          dialogs::vbYes);
        tasto(f.txtCodice, Qt::Key_Return);  // Enter in the empty code box: a new party
        ASSERT_TRUE(f.RECORDcaricato);
        EXPECT_FALSE(f.CODICEprovvisorio);
        EXPECT_TRUE(f.NUOVOinserito);
        EXPECT_EQ(f.txtCodice->text(), QString::fromLatin1(c.atteso));
        // The counter moves on when the supplier is created, before any save. The same check after
        // the save makes sure that it is not advanced a second time.
        EXPECT_EQ(arc->scalar(QStringLiteral("SELECT ULTIMOFORNITORE FROM vlm_ditt")).toString(), QString::fromLatin1(c.atteso));
        digita(f, f.Txtdescriz, QStringLiteral("Cartiera Nord"));
        salva(f);
        EXPECT_EQ(fo(QString::fromLatin1(c.atteso), "ragsoc"), QStringLiteral("Cartiera Nord"));
        // One row more than at the start: the save fills in the row made at creation and does not
        // add another.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_fo")), c.presenti.size() + 1);
        EXPECT_EQ(arc->scalar(QStringLiteral("SELECT ULTIMOFORNITORE FROM vlm_ditt")).toString(), QString::fromLatin1(c.atteso));
        // F11 brings back the party just inserted.
        f.CMD(11)->click();
        EXPECT_EQ(f.txtCodice->text(), QString::fromLatin1(c.atteso));
        f.Unload();
    }
}

// Without numeric coding a new customer opens under a provisional code. Saving replaces it with
// one drawn from the name, "Verdi" for "Verdi Anna", or keeps it when there is no name to draw
// from.
TEST_F(SalvataggioTest, ProvisionalCodeWithoutANameIsKeptMnemonicCodeWithOne) {
    frmClienti& f = apri(clienti());
    for (const char* nome : {"", "Verdi Anna"}) {
        dlg->expectInputCancel();
        dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente."),
                          dialogs::vbYes);
        f.CMD(5)->click();
        ASSERT_TRUE(f.CODICEprovvisorio);
        // Read now, because the window is emptied by the save and the code would be lost.
        const QString provvisorio = f.txtCodice->text();
        // A customer just created has no privacy notice or label yet.
        EXPECT_FALSE(f.CMD(2)->isEnabled());
        EXPECT_FALSE(f.CMD(8)->isEnabled());
        EXPECT_EQ(f.CMD(2)->text(), QStringLiteral("F&2 Stampa informativa"));
        digita(f, f.Txtdescriz, QString::fromLatin1(nome));
        dlg->expectMsgBox(QStringLiteral("Si vuole stampare l'informativa al cliente ?"), dialogs::vbNo);
        salva(f);
        EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
        // *nome is the first character, which is the closing zero for an empty name, so that round
        // expects the provisional code.
        const QString atteso = *nome ? QStringLiteral("Verdi") : provvisorio;
        EXPECT_EQ(cl(atteso, "ragsoc"), QString::fromLatin1(nome));
        // The last inserted customer must be remembered under the code finally stored; a
        // provisional one that has been replaced would lead to no row.
        QString finestra = QStringLiteral("client"), tipo = QStringLiteral("INS"), modo = QStringLiteral("LEGGE");
        EXPECT_EQ(lookup::ULTIMOinseritomodificato(finestra, tipo, modo, QString()), atteso);
    }
}

// Opened with DA_DOVE set, the window works for a caller: it goes straight to a new customer, and
// after the save it writes the code to a file and closes instead of emptying itself for the next
// one.
TEST_F(SalvataggioTest, HandOffModeWritesTheSavedCodeAndCloses) {
    ctx().CODIFICAnumerica = true;
    cliente(QStringLiteral("00004"), QStringLiteral("Esistente"));
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTIMOCLIENTE = '00004'"));
    frmClienti& f = clienti();
    // Set before Show, since the activation already acts on it.
    f.DA_DOVE = QStringLiteral("NUOVOCLIENTE");
    // The activation asks for the VAT number at once; the new customer has its number at once.
    dlg->expectInput(QStringLiteral("12345678903"));
    // Show(true) does not return until the window closes, so the user's steps are registered
    // beforehand and run while it is open.
    dlg->onModal<frmClienti>(QStringLiteral("frmClienti"), [this](frmClienti& w) {
        // Keyboard focus belongs to the active window, and the helpers below need it for their key
        // presses.
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(w.RECORDcaricato);
        EXPECT_FALSE(w.CODICEprovvisorio);
        // The counter stood at 00004, so the new customer is 00005 from the start and no
        // provisional code is involved.
        EXPECT_EQ(w.txtCodice->text(), QStringLiteral("00005"));
        EXPECT_EQ(w.Txtpiva->text(), QStringLiteral("12345678903"));
        digita(w, w.Txtdescriz, QStringLiteral("Bianchi"));
        digita(w, w.txtcodfisc, QStringLiteral("BNCLRA80A01H501X"));
        // Leaving the tax code box unticks chkduplica and enables it for 16 characters, so the
        // tick has to come after this step or it would be lost.
        entra(w, w.Txtdescriz);
        w.chkduplica->setChecked(true);
        dlg->expectMsgBox(QStringLiteral("Si vuole stampare l'informativa al cliente ?"), dialogs::vbNo);
        salva(w);
    });
    f.Show(true);
    EXPECT_FALSE(f.isLoaded());
    // The mode is cleared on closing, so a later opening of the window is an ordinary one.
    EXPECT_EQ(f.DA_DOVE, QString());
    // Compared byte by byte: the file holds the code and a CR LF line end, nothing else.
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\VELMO\\ROSSIINSCLIENTE")), QByteArray("00005\r\n"));
    EXPECT_EQ(cl(QStringLiteral("00005"), "piva"), QStringLiteral("12345678903"));
    // The installer entry of the customer's tax code.
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COD || '|' || DES || '|' || C12 FROM vlm_alt WHERE TIP = 'CO'")).toString(),
              QStringLiteral("001|Bianchi|BNCLRA80A01H501X"));
}

// Three tax codes on the same customer: one of 11 digits, for which the box stays disabled; one
// that differs from an existing entry only in case, which adds nothing; and a new one, which gets
// the next number, 002.
TEST_F(SalvataggioTest, InstallerEntryOnlyForANewSixteenCharacterTaxCode) {
    alt(QStringLiteral("CO"), QStringLiteral("001"), QStringLiteral("Già installatore"));
    arc->execute(QStringLiteral("UPDATE vlm_alt SET C12 = 'GIACFX80A01H501X'"));
    cliente(QStringLiteral("C0001"), QStringLiteral("Rossi"));
    frmClienti& f = apri(clienti());
    for (const char* cf : {"12345678903", "giacfx80a01h501x", "NUOVOX80A01H501X"}) {
        carica(f, QStringLiteral("C0001"));
        digita(f, f.txtcodfisc, QString::fromLatin1(cf));
        entra(f, f.Txtdescriz);  // leaving the tax code unticks the box and enables it for 16 characters
        EXPECT_EQ(f.chkduplica->isEnabled(), strlen(cf) == 16) << cf;
        // setChecked would also tick a disabled box, which a user cannot do, so the tick is given
        // only when the box is enabled.
        if (f.chkduplica->isEnabled())
            f.chkduplica->setChecked(true);
        salva(f);
    }
    // The entry present at the start plus the one for the new tax code; the lower-case repeat must
    // not have added a third.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CO'")), 2);
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT COD FROM vlm_alt WHERE C12 = 'NUOVOX80A01H501X'")).toString(),
              QStringLiteral("002"));
    // Clearing the window unticks the box.
    EXPECT_FALSE(f.chkduplica->isChecked());
}

} // namespace
