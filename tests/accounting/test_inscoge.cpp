// The journal-entry window as an accountant drives it by keys: a new entry from a causal and a
// free one, a stored entry shown, locked, changed, deleted and left, the searches and the
// navigation. Every path that posts ends with the archive check.
#include "accounting/frmInscoge.h"
#include "accounting/partite.h"
#include "platform/files.h"
#include "registries/frmHelp.h"
#include "registrazioni_prova.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

class Inscoge : public test::RegistrazioniTest {
protected:
    void SetUp() override {
        RegistrazioniTest::SetUp();
        // Causal "Pagamento fattura": a customer to enter on Avere, the cash account on Dare.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4) VALUES "
                                    "('CC', 'PF', 'Pagamento fattura', 1, '', 'A', 3, 'S4', 'D')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, C1, C2, C15) VALUES "
                                    "('CC', 'FA', 'Fattura acquisto', 2, 'F1', 'A', 'S')"));
    }
    void TearDown() override {
        f_.reset();
        RegistrazioniTest::TearDown();
    }
    frmInscoge& finestra() {
        f_ = std::make_unique<frmInscoge>();
        return apri(*f_);
    }
    qint64 salvaDiretta(std::vector<RigaLista> righe) {
        Salvataggio s;
        s.righe = std::move(righe);
        return SALVAregistrazione(*arc, s);
    }
    static void scrivi(QLineEdit* box, const QString& testo) {
        box->setFocus();
        box->setText(testo);
    }
    // The account of the row being typed: the code, then Enter.
    static void conto(frmInscoge& f, const QString& codice) { invio(f.txtconto, codice); }
    // A new entry (F11) of `causale`, on its first row.
    static void nuova(frmInscoge& f, const QString& causale = QStringLiteral("Pagamento fattura --(PF)")) {
        tasto(f.TXTTESTricerca, Qt::Key_F11);
        f.CAUsale->setEditText(causale);
        tasto(f.CAUsale, Qt::Key_Return);
    }
    // Row `riga` given `importo`, the entry balanced with F5 and saved with F4 as entry `numero`.
    void bilanciaESalva(frmInscoge& f, int riga, const QString& importo, const char* numero) {
        f.COrpo_Click(riga);
        scrivi(f.TXTIMP, importo);
        tasto(f.TXTIMP, Qt::Key_F5);
        ASSERT_TRUE(f.keyButton(4)->isEnabled());
        dlg->expectMsgBox(QStringLiteral("Registazione n° ") + QLatin1String(numero), dialogs::vbOK);
        f.pressKey(4);
    }
    // Invoice FT10 of 100,00 to C1 (operation 500, whose header the test writes) posted as entry
    // 300, with the balances it gave.
    void fatturaRegistrata() {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA) VALUES "
                                    "(300, 1, 500, 'VF', 'C', 'C1', 'D', 100, 'FT10', '2024-05-02', 1, 'A'), "
                                    "(300, 2, 500, 'VF', 'O', 'S1', 'A', 100, 'FT10', '2024-05-02', 1, 'A')"));
        arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 100, SALDO = 100 WHERE CODICE = 'C1'"));
        arc->execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 100, SALDO = -100 WHERE CODICE = 'S1'"));
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 300"));
    }
    // A new "Pagamento fattura" for C1 whose one open item is ticked with Enter in the card (F8).
    void partitaDallaScheda(frmInscoge& f) {
        nuova(f);
        conto(f, QStringLiteral("C1"));
        f.Txtrifdoc->setFocus();
        dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [](registries::frmHelp& h) {
            ASSERT_EQ(h.modello().righe(), 1);
            h.TICCAinvio(0);
            h.FINEselezione();
        });
        f.pressKey(8);
    }
    QString blocco(qint64 n) {
        db::Recordset r = arc->openRecordset(
            QStringLiteral("SELECT STATUS, STATUS_UTENTE FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA LIMIT 1"), {n});
        return QStringLiteral("%1:%2").arg(r["STATUS"].toBool() ? "1" : "0", r["STATUS_UTENTE"].str());
    }
    std::unique_ptr<frmInscoge> f_;
};

TEST_F(Inscoge, EscClosesTheIdleWindowAndAnEmptyNewEntry) {
    frmInscoge& f = finestra();
    EXPECT_EQ(didascalie(f).mid(0, 3), QStringList({"+&Esc per finire", "+F&1 Ricerca Cliente", "+F&2 Ricerca Fornitore"}));
    EXPECT_EQ(f.CAUsale->itemText(0), "Operazione libera --(LI)");
    EXPECT_EQ(f.CAUsale->itemText(1), "Fattura acquisto --(FA)");
    tasto(f.TXTTESTricerca, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());

    frmInscoge& g = finestra();
    tasto(g.TXTTESTricerca, Qt::Key_F11);
    EXPECT_TRUE(g.NUOVOmovimento);
    EXPECT_FALSE(g.TEricerca->isEnabled());
    EXPECT_TRUE(inFuoco(g.CAUsale));
    g.pressKey(0);
    EXPECT_FALSE(g.isVisible());
}

// A new entry's F5 writes the amount into a row: greyed before any row is there and while the
// amount box holds no amount, lit as soon as it does, however the amount came.
TEST_F(Inscoge, F5IsLitOnlyWithARowAndAnAmountToWrite) {
    frmInscoge& f = finestra();
    tasto(f.TXTTESTricerca, Qt::Key_F11);
    EXPECT_FALSE(f.keyButton(5)->isEnabled());
    f.CAUsale->setEditText(QStringLiteral("Pagamento fattura --(PF)"));
    tasto(f.CAUsale, Qt::Key_Return);
    ASSERT_EQ(f.numeroRighe(), 2);
    conto(f, QStringLiteral("c1"));
    for (const char* vuoto : {"", "0", "0,00", "x"}) {
        scrivi(f.TXTIMP, QString::fromUtf8(vuoto));
        EXPECT_FALSE(f.keyButton(5)->isEnabled()) << vuoto;
    }
    scrivi(f.TXTIMP, QStringLiteral("100"));
    ASSERT_TRUE(f.keyButton(5)->isEnabled());
    EXPECT_EQ(f.keyButton(5)->text(), "F&5 Salva riga");
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "100,00");
}

TEST_F(Inscoge, ANewEntryFromACausalIsTypedAndSavedByKeys) {
    frmInscoge& f = finestra();
    nuova(f);
    ASSERT_EQ(f.numeroRighe(), 2);
    EXPECT_EQ(f.riga(1)[COL_DESCRIZIONE], "DA INSERIRE");
    EXPECT_EQ(f.riga(2)[COL_DESCRIZIONE], "Conto S4");
    EXPECT_EQ(f.lblconto->text(), "Cliente");
    EXPECT_TRUE(inFuoco(f.txtconto));
    EXPECT_EQ(f.keyButton(5)->text(), "F&5 Salva riga");

    conto(f, QStringLiteral("c1"));
    EXPECT_EQ(f.txtconto->text(), "Rossi Mario --(c1)");
    EXPECT_EQ(f.SEZIONE->currentText(), "Avere");
    scrivi(f.TXTIMP, QStringLiteral("100"));
    tasto(f.TXTIMP, Qt::Key_F5);
    // Row 2 is shown, with the amount that balances a two-row entry.
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "100,00");
    EXPECT_EQ(f.riga(1)[COL_SEZIONE], "A");
    EXPECT_EQ(f.txtconto->text(), "Conto S4 --(S4)");
    EXPECT_EQ(f.TXTIMP->text(), "100");
    EXPECT_EQ(f.Txtsbi->text(), "-100,00");
    EXPECT_FALSE(f.keyButton(4)->isEnabled());
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(f.Txtsbi->text(), "0,00");
    ASSERT_TRUE(f.keyButton(4)->isEnabled());
    EXPECT_EQ(f.keyButton(4)->text(), "F&4 Salva movimento");

    dlg->expectMsgBox("Registazione n° 42", dialogs::vbOK);
    tasto(f.TXTIMP, Qt::Key_F4);
    EXPECT_EQ(righeDi(42), QStringList({"1 C C1 A 100,00", "2 O S4 D 100,00"}));
    EXPECT_EQ(saldi("vlm_cl", "C1"), "0,00/100,00/-100,00");
    EXPECT_FALSE(f.NUOVOmovimento);
    EXPECT_TRUE(f.righe.empty());
    EXPECT_TRUE(inFuoco(f.TXTTESTricerca));
    EXPECT_TRUE(archivioCoerente());
}

// Which bar keys act hangs on the field they are pressed in: F5 saves the typed row from an
// entry box, and does nothing from the rows list or a navigation button.
TEST_F(Inscoge, TheBarKeysActOnlyFromTheFieldsThatLetThem) {
    frmInscoge& f = finestra();
    nuova(f);
    conto(f, QStringLiteral("c1"));
    scrivi(f.TXTIMP, QStringLiteral("100"));
    tasto(f.TXTIMP, Qt::Key_Tab);
    ASSERT_TRUE(f.keyButton(5)->isEnabled());
    struct Caso {
        const char* cosa;
        QWidget* campo;
        bool salva;
    };
    const Caso casi[] = {{"rows list", f.COrpo, false}, {"navigation button", f.TECMDSPORTA(0), false},
                         {"date box", f.txtdat, true}};
    for (const Caso& c : casi) {
        c.campo->setFocus();
        tasto(c.campo, Qt::Key_F5);
        EXPECT_EQ(f.riga(1)[COL_IMPORTO] == "100,00", c.salva) << c.cosa;
    }
    EXPECT_EQ(f.Txtsbi->text(), "-100,00");
    EXPECT_TRUE(dlg->calls().empty());
}

// A key the bar shows lit acts from the entry's boxes as its button does: F2 searches by the
// row's kind from the date box, F7 shows the account's card from the document date after the
// reference lit it; F2 is lit only where the row's account has a kind to search by, F7 and F8
// once the row has an account.
TEST_F(Inscoge, TheKeysLitOnTheBarActFromTheEntrysBoxes) {
    frmInscoge& f = finestra();
    nuova(f);
    ASSERT_EQ(f.lblconto->text(), "Cliente");
    f.txtdat->setFocus();
    ASSERT_TRUE(f.keyButton(2)->isEnabled());
    risposte << QString();
    tasto(f.txtdat, Qt::Key_F2);
    EXPECT_EQ(ricerche.size(), 1u) << "F2 from the date box";

    // The card and the open items wait for the account.
    f.Txtrifdoc->setFocus();
    EXPECT_FALSE(f.keyButton(7)->isEnabled());
    EXPECT_FALSE(f.keyButton(8)->isEnabled());
    conto(f, QStringLiteral("C1"));
    f.Txtrifdoc->setFocus();
    ASSERT_TRUE(f.keyButton(7)->isEnabled());
    EXPECT_TRUE(f.keyButton(8)->isEnabled());
    f.txtdatdoc->setFocus();
    dlg->clearCalls();
    tasto(f.txtdatdoc, Qt::Key_F7);
    EXPECT_TRUE(inFuoco(f.Txtrifdoc)) << "F7 from the document date";
    tasto(f.Txtrifdoc, Qt::Key_Escape);

    // A free entry's row before its kind is chosen: F2 would find nothing to search by.
    nuova(f, QStringLiteral("Operazione libera --(LI)"));
    ASSERT_EQ(f.lblconto->text(), "Conto");
    f.txtdat->setFocus();
    EXPECT_FALSE(f.keyButton(2)->isEnabled());
}

TEST_F(Inscoge, AnAmountWithMoreThanTwoDecimalsOrBeyondTheRangeIsRefusedWithAMessage) {
    frmInscoge& f = finestra();
    nuova(f);
    conto(f, QStringLiteral("c1"));
    struct Caso {
        const char* importo;
        const char* messaggio;
    } casi[] = {
        {"12,345", "Attenzione: il valore \"12,345\" di Importo ha più di 2 decimali."},
        {"99.999.999.999", "Attenzione: il valore \"99.999.999.999\" di Importo supera il massimo ammesso "
                           "(9.999.999.999,99)."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.importo);
        scrivi(f.TXTIMP, QString::fromLatin1(c.importo));
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        tasto(f.TXTIMP, Qt::Key_F5);
        dlg->expectAllAnswered();
        // The row is not taken: the amount stays to be typed again.
        EXPECT_EQ(f.riga(1)[COL_IMPORTO], "0");
    }
    scrivi(f.TXTIMP, QStringLiteral("9999999999,99"));
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "9999999999,99");
    tasto(f.TXTIMP, Qt::Key_F5);
    dlg->expectMsgBox("Registazione n° 42", dialogs::vbOK);
    tasto(f.TXTIMP, Qt::Key_F4);
    EXPECT_EQ(saldi("vlm_cl", "C1"), "0,00/9999999999,99/-9999999999,99");
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Inscoge, AFreeEntryStartsFromTheInsertRowKey) {
    frmInscoge& f = finestra();
    nuova(f, QStringLiteral("Operazione libera --(LI)"));
    EXPECT_TRUE(f.righe.empty());
    ASSERT_TRUE(f.keyButton(9)->isEnabled());
    struct Riga {
        const char* tipo;
        const char* conto;
        const char* importo;
        const char* sezione;
    };
    for (const Riga& r : {Riga{"c", "C2", "50", "Dare"}, Riga{"O", "S1", "30", "Avere"}, Riga{"O", "S2", "20", "Avere"}}) {
        dlg->expectInput(QString::fromLatin1(r.tipo));
        f.pressKey(9);
        conto(f, QString::fromLatin1(r.conto));
        scrivi(f.TXTIMP, QString::fromLatin1(r.importo));
        f.SEZIONE->setEditText(QString::fromLatin1(r.sezione));
        tasto(f.TXTIMP, Qt::Key_F5);
    }
    EXPECT_EQ(f.numeroRighe(), 3);
    dlg->expectMsgBox("Registazione n° 42", dialogs::vbOK);
    f.pressKey(4);
    EXPECT_EQ(righeDi(42), QStringList({"1 C C2 D 50,00", "2 O S1 A 30,00", "3 O S2 A 20,00"}));
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Inscoge, TheInsertRowDialogRefusesAnUnknownKindAndAnEighthRow) {
    frmInscoge& f = finestra();
    nuova(f, QStringLiteral("Operazione libera --(LI)"));
    dlg->expectInput(QStringLiteral("X"));
    dlg->expectMsgBox("Valore inserito non corretto", dialogs::vbOK);
    EXPECT_FALSE(f.INSERISCEriga(QString()));
    dlg->expectInputCancel();
    dlg->expectMsgBox("Valore inserito non corretto", dialogs::vbOK);
    EXPECT_FALSE(f.INSERISCEriga(QString()));
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(f.INSERISCEriga(QStringLiteral("O")));
    dlg->expectMsgBox("Il numero massimo di righe gestibili(7) è stato raggiunto.", dialogs::vbOK);
    EXPECT_FALSE(f.INSERISCEriga(QStringLiteral("O")));
}

TEST_F(Inscoge, AShownEntryIsLockedUntilEveryWayOut) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    const qint64 m = salvaDiretta({riga("Cliente", "C2", "D", "20,00"), riga("Sottoconto", "S2", "A", "20,00")});
    frmInscoge& f = finestra();
    struct Uscita {
        const char* nome;
        std::function<void(frmInscoge&)> esci;
    };
    const Uscita uscite[] = {
        {"Esc", [](frmInscoge& f) { tasto(f.TXTTESTricerca, Qt::Key_Escape); }},
        {"another entry typed in the search box", [m](frmInscoge& f) { invio(f.TXTTESTricerca, QString::number(m)); }},
        {"the navigation", [](frmInscoge& f) { f.TECMDSPORTA(3)->click(); }},
        {"closing the window", [](frmInscoge& f) { f.Unload(UnloadMode::FormControlMenu); }},
    };
    for (const Uscita& u : uscite) {
        SCOPED_TRACE(u.nome);
        apri(f);
        invio(f.TXTTESTricerca, QString::number(n));
        ASSERT_TRUE(f.MOVIMENTOaperto);
        EXPECT_EQ(blocco(n), "1:ROSSI");
        EXPECT_EQ(f.TXTNUMOPE->text(), QString::number(n));
        EXPECT_EQ(didascalie(f).mid(1, 3), QStringList({"+F&1 Modifica", "-F&2", "+F&3 Annulla  registrazione"}));
        u.esci(f);
        EXPECT_EQ(blocco(n), "0:");
        f.AZZERAfinestra();
    }
    EXPECT_EQ(blocco(m), "0:");
}

TEST_F(Inscoge, AnEntryHeldElsewhereIsShownOnlyWhenTheUserAgrees) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    arc->execute(QStringLiteral("UPDATE vlm_01m SET STATUS = 1, STATUS_UTENTE = 'VERDI' WHERE NUMRIGA = 1"));
    frmInscoge& f = finestra();
    dlg->expectMsgBox("Attenzione: Record impegnato dal terminale VERDI, CONTINUARE COMUNQUE ? ", dialogs::vbNo);
    invio(f.TXTTESTricerca, QString::number(n));
    EXPECT_FALSE(f.MOVIMENTOaperto);
    EXPECT_TRUE(f.righe.empty());
    // Leaving frees nothing it does not hold.
    tasto(f.TXTTESTricerca, Qt::Key_Escape);
    EXPECT_EQ(blocco(n), "1:VERDI");

    frmInscoge& g = finestra();
    dlg->expectMsgBox("Attenzione: Record impegnato dal terminale VERDI", dialogs::vbYes);
    invio(g.TXTTESTricerca, QString::number(n));
    EXPECT_TRUE(g.MOVIMENTOaperto);
    EXPECT_EQ(blocco(n), "1:ROSSI");

    dlg->expectMsgBox("Attenzione: Operazione non trovata.", dialogs::vbOK);
    invio(g.TXTTESTricerca, QStringLiteral("999"));
    EXPECT_TRUE(g.MOVIMENTOaperto);
}

TEST_F(Inscoge, AStoredEntryIsChangedRowByRowAndSavedWithF4) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "60,00"),
                                   riga("Sottoconto", "S2", "A", "40,00")});
    frmInscoge& f = finestra();
    invio(f.TXTTESTricerca, QString::number(n));
    tasto(f.TXTTESTricerca, Qt::Key_F1);
    ASSERT_TRUE(f.MODIFICAattiva);
    EXPECT_EQ(didascalie(f)[3], "+F&3 Elimina riga");
    EXPECT_FALSE(f.keyButton(4)->isEnabled());
    // Row 1 to 90, row 2 deleted, row 3 to 90: it balances again.
    f.COrpo_Click(1);
    scrivi(f.TXTIMP, QStringLiteral("90"));
    tasto(f.TXTIMP, Qt::Key_F5);
    f.COrpo_Click(2);
    f.pressKey(3);
    EXPECT_EQ(f.riga(2).tag, "Eliminata");
    f.COrpo_Click(3);
    scrivi(f.TXTIMP, QStringLiteral("90"));
    tasto(f.TXTIMP, Qt::Key_F5);
    ASSERT_TRUE(f.keyButton(4)->isEnabled());
    f.pressKey(4);
    EXPECT_EQ(righeDi(n), QStringList({"1 C C1 D 90,00", "3 O S2 A 90,00"}));
    EXPECT_EQ(saldi("vlm_con", "S1"), "0,00/0,00/0,00");
    EXPECT_EQ(blocco(n), "0:");
    EXPECT_FALSE(f.MOVIMENTOaperto);
    EXPECT_TRUE(archivioCoerente());
}

// A row deleted by mistake, clicked and saved again with F5, comes back with its own account:
// with its amount typed again the entry balances and is saved as it was; saved at 0 it is left
// out, and its stored row goes.
TEST_F(Inscoge, ADeletedRowSavedAgainKeepsItsAccount) {
    for (const char* importo : {"60", "0"}) {
        SCOPED_TRACE(importo);
        const bool zero = QLatin1String(importo) == QLatin1String("0");
        const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "100,00"), riga("Sottoconto", "S1", "A", "60,00"),
                                       riga("Sottoconto", "S2", "A", "40,00")});
        frmInscoge& f = finestra();
        invio(f.TXTTESTricerca, QString::number(n));
        tasto(f.TXTTESTricerca, Qt::Key_F1);
        ASSERT_TRUE(f.MODIFICAattiva);
        f.COrpo_Click(1); // the label shows another kind than the deleted row's
        f.COrpo_Click(2);
        f.pressKey(3);
        ASSERT_EQ(f.riga(2).tag, "Eliminata");
        f.COrpo_Click(2);
        EXPECT_EQ(f.txtconto->text(), "ELIMINATA");
        scrivi(f.TXTIMP, QString::fromLatin1(importo));
        tasto(f.TXTIMP, Qt::Key_F5);
        EXPECT_EQ(f.riga(2).tag, "Sottoconto");
        EXPECT_EQ(f.riga(2)[COL_CONTO], "S1");
        if (zero) {
            f.COrpo_Click(3);
            scrivi(f.TXTIMP, QStringLiteral("100"));
            tasto(f.TXTIMP, Qt::Key_F5);
        }
        ASSERT_TRUE(f.keyButton(4)->isEnabled());
        f.pressKey(4);
        EXPECT_TRUE(dlg->messages().filter(QStringLiteral("non quadra")).isEmpty());
        EXPECT_EQ(righeDi(n), zero ? QStringList({"1 C C1 D 100,00", "3 O S2 A 100,00"})
                                   : QStringList({"1 C C1 D 100,00", "2 O S1 A 60,00", "3 O S2 A 40,00"}));
        EXPECT_FALSE(f.MOVIMENTOaperto);
        EXPECT_TRUE(archivioCoerente());
    }
}

// Esc from the cheque box or the reference box resets the window without running that box's
// checks again: nothing is asked, nothing said.
TEST_F(Inscoge, EscFromTheChequeOrReferenceBoxAsksNothing) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, NASSEGNO) "
                                "VALUES (200, 1, 'O', 'S4', 'D', 10, '777')"));
    for (const char* campo : {"txtnumass", "Txtrifdoc"}) {
        SCOPED_TRACE(campo);
        frmInscoge& f = finestra();
        nuova(f);
        conto(f, QStringLiteral("C1"));
        f.COrpo_Click(2);
        QLineEdit* box = f.findChild<QLineEdit*>(QLatin1String(campo));
        ASSERT_NE(box, nullptr);
        scrivi(box, QStringLiteral("777"));
        dlg->clearCalls();
        tasto(box, Qt::Key_Escape);
        EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'|').toStdString();
        EXPECT_FALSE(f.NUOVOmovimento);
        EXPECT_TRUE(box->text().isEmpty());
    }
}

TEST_F(Inscoge, ChangingOrDeletingNeedsTheRight) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    ctx().UTENTEabilitatomodifiche = false;
    frmInscoge& f = finestra();
    invio(f.TXTTESTricerca, QString::number(n));
    dlg->expectMsgBox("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni.", dialogs::vbOK);
    f.pressKey(1);
    EXPECT_FALSE(f.MODIFICAattiva);
    dlg->expectMsgBox("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni.", dialogs::vbOK);
    f.pressKey(3);
    EXPECT_EQ(righeDi(n).size(), 2);
}

TEST_F(Inscoge, AnEntryLinkedToAStockOperationAsksAndOneFromADeliveryNoteRefuses) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    arc->execute(QStringLiteral("UPDATE vlm_01m SET OPERMOMA = 31"));
    frmInscoge& f = finestra();
    invio(f.TXTTESTricerca, QString::number(n));
    dlg->expectMsgBox("Modificare comunque ?", dialogs::vbNo);
    f.pressKey(1);
    EXPECT_FALSE(f.MODIFICAattiva);
    arc->execute(QStringLiteral("UPDATE vlm_01m SET EXOPERMOMA = 15 WHERE NUMRIGA = 2"));
    dlg->expectMsgBox("Modificare comunque ?", dialogs::vbYes);
    dlg->expectMsgBox("generata dall'operazione di magazzino 15)", dialogs::vbOK);
    f.pressKey(1);
    EXPECT_FALSE(f.MODIFICAattiva);
}

TEST_F(Inscoge, F3DeletesTheWholeEntryWithItsBalances) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "10,00"), riga("Sottoconto", "S1", "A", "10,00")});
    frmInscoge& f = finestra();
    invio(f.TXTTESTricerca, QString::number(n));
    dlg->expectMsgBox("Sicuri di eliminare il movimento contabile? ", dialogs::vbYes);
    dlg->expectMsgBox("Confermi la cancellazione il movimento contabile e dei relativi movimenti ? ", dialogs::vbYes);
    f.pressKey(3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01m"), 0);
    EXPECT_EQ(saldi("vlm_cl", "C1"), "0,00/0,00/0,00");
    EXPECT_FALSE(f.MOVIMENTOaperto);
    EXPECT_TRUE(archivioCoerente());
}

TEST_F(Inscoge, TheNavigationSkipsOpeningMovements) {
    for (qint64 n : {10, 20, 30}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, TIPOMOMA) "
                                    "VALUES (?, 1, 'O', 'S1', 'D', 0, ?)"),
                     {n, n == 30 ? QStringLiteral("AC") : QString()});
    }
    frmInscoge& f = finestra();
    struct Passo {
        int pulsante;
        const char* cerca;
        const char* mostrato;
    };
    for (const Passo& p : {Passo{0, "", "10"}, Passo{3, "", "20"}, Passo{1, "20", "10"}, Passo{2, "10", "20"},
                           Passo{2, "20", "20"}, Passo{2, "", "10"}}) {
        f.TXTTESTricerca->setText(QString::fromLatin1(p.cerca));
        f.TECMDSPORTA(p.pulsante)->click();
        EXPECT_EQ(f.TXTTESTricerca->text(), QString::fromLatin1(p.mostrato)) << p.pulsante << " " << p.cerca;
    }
    f.TXTTESTricerca->clear();
    f.TECMDSPORTA(1)->click();
    EXPECT_FALSE(f.MOVIMENTOaperto);
    EXPECT_TRUE(inFuoco(f.TXTTESTricerca));
}

TEST_F(Inscoge, TheSearchKeysLoadTheEntryChosen) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "12,50"), riga("Sottoconto", "S1", "A", "12,50")});
    frmInscoge& f = finestra();
    // F1: the customer, then the customer's rows.
    risposte << QStringLiteral("C1") << QString::number(n);
    tasto(f.TXTTESTricerca, Qt::Key_F1);
    ASSERT_EQ(ricerche.size(), 2u);
    EXPECT_EQ(ricerche[1].valore, "C1");
    EXPECT_EQ(ricerche[1].filtro, "C");
    EXPECT_TRUE(f.MOVIMENTOaperto);
    tasto(f.TXTTESTricerca, Qt::Key_Escape);
    // F6: an amount, searched with a decimal point.
    f.TXTTESTricerca->setText(QStringLiteral("12,5"));
    risposte << QString();
    tasto(f.TXTTESTricerca, Qt::Key_F6);
    EXPECT_EQ(ricerche.back().valore, "12.50");
    f.TXTTESTricerca->setText(QStringLiteral("dodici"));
    dlg->expectMsgBox("Inserire valore numerico.", dialogs::vbOK);
    tasto(f.TXTTESTricerca, Qt::Key_F6);
    EXPECT_FALSE(f.MOVIMENTOaperto);
}

// From the empty search box where the window opens: F4 and F5 list the entries by cheque and by
// document number from the first one, Enter on no number says what it wants, and F10, which has
// no action, is shown disabled.
TEST_F(Inscoge, TheIdleKeysFromTheEmptySearchBox) {
    const qint64 n = salvaDiretta({riga("Cliente", "C1", "D", "12,50"), riga("Sottoconto", "S1", "A", "12,50")});
    frmInscoge& f = finestra();
    ASSERT_TRUE(f.TXTTESTricerca->text().isEmpty());
    EXPECT_FALSE(f.keyButton(10)->isEnabled());
    const std::pair<Qt::Key, const char*> chiavi[] = {{Qt::Key_F4, " order by NASSEGNO "}, {Qt::Key_F5, " order by DOCUMENTO "}};
    for (const auto& [k, ordine] : chiavi) {
        ricerche.clear();
        risposte << QString::number(n);
        tasto(f.TXTTESTricerca, k);
        ASSERT_EQ(ricerche.size(), 1u) << ordine;
        EXPECT_EQ(ricerche[0].valore, QString());
        EXPECT_EQ(ricerche[0].ordine, QString::fromLatin1(ordine));
        EXPECT_TRUE(f.MOVIMENTOaperto) << ordine;
        tasto(f.TXTTESTricerca, Qt::Key_Escape);
        EXPECT_FALSE(f.MOVIMENTOaperto);
    }
    dlg->expectMsgBox("Inserire il numero del movimento.", dialogs::vbOK);
    tasto(f.TXTTESTricerca, Qt::Key_Return);
    EXPECT_EQ(dlg->lastMessage(), "Inserire il numero del movimento.");
    EXPECT_FALSE(f.MOVIMENTOaperto);
    EXPECT_TRUE(inFuoco(f.TXTTESTricerca));
}

TEST_F(Inscoge, TheAmountBoxTakesACommaAndTheImbalanceIsCopiedOnDoubleClick) {
    frmInscoge& f = finestra();
    nuova(f);
    f.TXTIMP->setFocus();
    f.TXTIMP->setText(QStringLiteral("99"));
    f.TXTIMP->setCursorPosition(0);
    QTest::keyClicks(f.TXTIMP, QStringLiteral("12.5"));
    EXPECT_EQ(f.TXTIMP->text(), "12,5");
    f.Txtsbi->setText(QStringLiteral("-30,00"));
    QTest::mouseDClick(f.Txtsbi, Qt::LeftButton);
    EXPECT_EQ(f.TXTIMP->text(), "30");
    f.Txtsbi->setText(QStringLiteral("0,00"));
    QTest::mouseDClick(f.Txtsbi, Qt::LeftButton);
    EXPECT_EQ(f.TXTIMP->text(), "30");
}

TEST_F(Inscoge, OpenItemsTickedOnTheCardAreSettledByTheEntry) {
    // Invoice FT10 of 100,00 to C1 (operation 500), posted as entry 300.
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, TESTPARTITA, DIFFERENZA) "
                                "VALUES (500, 'VF', 'C', 'C1', 'A', 100)"));
    fatturaRegistrata();
    const auto base = posting::verifica::riferimento(*arc);

    frmInscoge& f = finestra();
    nuova(f);
    conto(f, QStringLiteral("C1"));
    f.Txtrifdoc->setFocus();
    ASSERT_TRUE(f.keyButton(8)->isEnabled());
    EXPECT_EQ(f.keyButton(8)->text(), "F&8 Seleziona partite aperte");
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [this](registries::frmHelp& h) {
        ASSERT_EQ(h.modello().righe(), 1);
        EXPECT_EQ(h.modello().riga(0).colonne.value(8), "100,00");
        dlg->expectInput(QStringLiteral("40"));
        h.TICCAclick(0);
        EXPECT_EQ(h.TXTpartite->text(), "Totale Partite Selezionate € 40,00");
        h.FINEselezione();
    });
    f.pressKey(8);
    EXPECT_EQ(f.riga(1)[COL_DOCUMENTO], "FT10");
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "40,00");
    ASSERT_TRUE(f.riga(1).partita);
    EXPECT_EQ(f.riga(1).partita->operazione, "500");
    EXPECT_EQ(f.riga(1).partita->tipo, "VF");
    EXPECT_FALSE(files::fileExists(ctx().PERCORSOazienda + QStringLiteral("\\temp\\1-PARTITA")));
    ASSERT_NO_FATAL_FAILURE(bilanciaESalva(f, 2, QStringLiteral("40"), "301"));
    EXPECT_EQ(valore("SELECT CAST(PAGATO AS TEXT) FROM vlm_01t").toString(), "40.0");
    EXPECT_EQ(valore("SELECT CAST(DIFFERENZA AS TEXT) FROM vlm_01t").toString(), "60.0");
    EXPECT_EQ(valore("SELECT TESTPARTITA FROM vlm_01t").toString(), "A");
    EXPECT_EQ(valore("SELECT OPEMAGACOLLE FROM vlm_01m WHERE OPERAZIONE = 301 AND NUMRIGA = 1").toInt(), 500);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A row with no cheque date shows none in the list's "Data Ass.", whether it was typed and saved
// with F5 or taken from the open-items card; a cheque date typed shows as typed.
TEST_F(Inscoge, TheListShowsNoChequeDateForARowWithout) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, TESTPARTITA, DIFFERENZA) "
                                "VALUES (500, 'VF', 'C', 'C1', 'A', 100)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA) VALUES "
                                "(300, 1, 500, 'VF', 'C', 'C1', 'D', 100, 'FT10', '2024-05-02', 1, 'A'), "
                                "(300, 2, 500, 'VF', 'O', 'S1', 'A', 100, 'FT10', '2024-05-02', 1, 'A')"));
    frmInscoge& f = finestra();
    const auto dataAssegno = [&f](int r) {
        QTableWidgetItem* i = f.COrpo->item(r - 1, COL_DATAASS);
        return i ? i->text() : QStringLiteral("(nessuna cella)");
    };
    partitaDallaScheda(f);
    ASSERT_EQ(f.riga(1)[COL_DOCUMENTO], "FT10");
    EXPECT_EQ(dataAssegno(1), "") << "riga dalla scheda partite";
    // The cash row typed and saved with F5, without a cheque date.
    f.COrpo_Click(2);
    scrivi(f.TXTIMP, QStringLiteral("100"));
    tasto(f.TXTIMP, Qt::Key_F5);
    ASSERT_EQ(f.riga(2)[COL_IMPORTO], "100,00");
    EXPECT_EQ(dataAssegno(2), "") << "riga scritta con F5";
    // With a cheque date typed, the list shows it.
    f.COrpo_Click(2);
    scrivi(f.txtnumass, QStringLiteral("12345"));
    scrivi(f.txtdatass, QStringLiteral("20/05/2024"));
    scrivi(f.TXTIMP, QStringLiteral("100"));
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(dataAssegno(2), "20/05/2024");
}

// The collection of a whole invoice from the card as a shop does it: F8, Enter on the invoice,
// F5 in the card (the invoice goes into the customer row, an empty row follows), the cash row, F4. The invoice is closed
// and the card offers it no more. Changed to 60 the invoice is open for 40 again, and the card
// proposes 40; deleted (F3) it is open for the whole 100, as before the collection.
TEST_F(Inscoge, ACollectionFromTheCardClosesTheInvoiceAndItsChangeOrDeletionOpensItAgain) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, PAGATO) "
                                "VALUES (500, 'VF', 'C', 'C1', 'FT10', 'A', 100, 0)"));
    fatturaRegistrata();
    const auto base = posting::verifica::riferimento(*arc);
    auto stato = [this] {
        return valore("SELECT CAST(TOTPARTITA AS TEXT) || ' ' || TESTPARTITA FROM vlm_01m WHERE OPERAZIONE = 300 AND "
                      "NUMRIGA = 1")
                   .toString() +
               QStringLiteral(" | ") +
               valore("SELECT CAST(PAGATO AS TEXT) || ' ' || CAST(DIFFERENZA AS TEXT) || ' ' || TESTPARTITA FROM vlm_01t")
                   .toString();
    };
    // What the card lists for C1: document and residual of each open item.
    auto carta = [this] {
        QStringList righe;
        dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [&righe](registries::frmHelp& h) {
            for (int i = 0; i < h.modello().righe(); ++i)
                righe << h.modello().riga(i).colonne.value(2) + QLatin1Char(' ') + h.modello().riga(i).colonne.value(8);
            h.Unload();
        });
        VISUALIZZApartite(QStringLiteral("C"), QStringLiteral("C1"));
        return righe.join(QLatin1Char(','));
    };

    frmInscoge& f = finestra();
    partitaDallaScheda(f);
    // The item is in the customer row; an empty customer row is appended after it and shown.
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "100,00");
    ASSERT_EQ(f.numeroRighe(), 3);
    EXPECT_EQ(f.riga(3).tag, f.riga(1).tag);
    EXPECT_TRUE(f.riga(3)[COL_CONTO].isEmpty());
    EXPECT_TRUE(f.TXTIMP->text().isEmpty());
    ASSERT_NO_FATAL_FAILURE(bilanciaESalva(f, 2, QStringLiteral("100"), "301"));
    EXPECT_EQ(stato(), "100.0 C | 100.0 0.0 C");
    EXPECT_EQ(carta(), QString());
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    // The collection changed to 60: 40 of the invoice is open, and the card proposes 40.
    invio(f.TXTTESTricerca, QStringLiteral("301"));
    tasto(f.TXTTESTricerca, Qt::Key_F1);
    ASSERT_TRUE(f.MODIFICAattiva);
    for (int r = 1; r <= 2; ++r) {
        f.COrpo_Click(r);
        scrivi(f.TXTIMP, QStringLiteral("60"));
        tasto(f.TXTIMP, Qt::Key_F5);
    }
    ASSERT_TRUE(f.keyButton(4)->isEnabled());
    f.pressKey(4);
    EXPECT_EQ(stato(), "60.0 A | 60.0 40.0 A");
    EXPECT_EQ(carta(), "FT10 40,00");
    // The reference typed on a new row finds the 40 still open, not a closed document.
    const ControlloDocumento c = CONTROLLAdocumento(*arc, QStringLiteral("FT10"), QStringLiteral("Cliente"),
                                                    QStringLiteral("C1"), false, false);
    ASSERT_TRUE(c.residuo.has_value());
    EXPECT_EQ(importoSemplice(*c.residuo), "40");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    // Deleted: the invoice as it was before the collection.
    invio(f.TXTTESTricerca, QStringLiteral("301"));
    dlg->expectMsgBox("Sicuri di eliminare il movimento contabile? ", dialogs::vbYes);
    dlg->expectMsgBox("Confermi la cancellazione il movimento contabile e dei relativi movimenti ? ", dialogs::vbYes);
    f.pressKey(3);
    EXPECT_EQ(stato(), "0.0 A | 0.0 100.0 A");
    EXPECT_EQ(valore("SELECT IFNULL(LISTAPARTITE, '') FROM vlm_01m WHERE OPERAZIONE = 300 AND NUMRIGA = 1").toString(), "");
    EXPECT_EQ(carta(), "FT10 100,00");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// An invoice of 457,32 and its credit note of 40,32 settled together, the two ticked on the
// card with Enter or with the mouse: the card's total is what is paid, 417,00; the invoice and
// the credit note close on opposite sides (a customer's invoice in Avere, its credit note in
// Dare; a supplier's the other way round), so that the cash row of 417,00 balances the entry,
// and both documents are closed. Each holds what its card leaves to collect: a customer's credit
// note the credit it owes, below nothing.
struct ComeSiChiude {
    bool conInvio;
    const char *parte, *conto, *tabella, *fattura, *nota, *causale;
    const char *dare, *avere; // the sides of the invoice's posting on the party and on S1
    const char* righe;        // the entry's rows as posted
};

class InscogeNota : public Inscoge, public ::testing::WithParamInterface<ComeSiChiude> {};

TEST_P(InscogeNota, AnInvoiceAndItsCreditNoteCloseOnOppositeSidesForWhatIsPaid) {
    const ComeSiChiude& c = GetParam();
    const QString parte = QLatin1String(c.parte), codice = QLatin1String(c.conto);
    const QString fattura = QLatin1String(c.fattura), nota = QLatin1String(c.nota);
    const QString lato = QLatin1String(c.dare), altro = QLatin1String(c.avere);
    // Supplier payments: the supplier in Dare, the cash account in Avere.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4) VALUES "
                                "('CC', 'PG', 'Pagamento fornitore', 2, '', 'D', 3, 'S4', 'A')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, PAGATO) "
                                "VALUES (500, ?, ?, ?, 'FT10', 'A', 457.32, 0), (501, ?, ?, ?, 'NC3', 'A', ?, 0)"),
                 {fattura, parte, codice, nota, parte, codice, parte == QLatin1String("C") ? -40.32 : 40.32});
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA) VALUES "
                                "(300, 1, 500, ?, ?, ?, ?, 457.32, 'FT10', '2024-05-02', 1, 'A'), "
                                "(300, 2, 500, ?, 'O', 'S1', ?, 457.32, 'FT10', '2024-05-02', 1, 'A'), "
                                "(301, 1, 501, ?, ?, ?, ?, 40.32, 'NC3', '2024-05-10', 1, 'A'), "
                                "(301, 2, 501, ?, 'O', 'S1', ?, 40.32, 'NC3', '2024-05-10', 1, 'A')"),
                 {fattura, parte, codice, lato, fattura, altro, nota, parte, codice, altro, nota, lato});
    const bool cliente = parte == QLatin1String("C");
    arc->execute(QStringLiteral("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?")
                     .arg(QLatin1String(c.tabella)),
                 {cliente ? 457.32 : 40.32, cliente ? 40.32 : 457.32, cliente ? 417 : -417, codice});
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = 'S1'"),
                 {cliente ? 40.32 : 457.32, cliente ? 457.32 : 40.32, cliente ? -417 : 417});
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 301"));
    const auto base = posting::verifica::riferimento(*arc);

    frmInscoge& f = finestra();
    nuova(f, QLatin1String(c.causale));
    conto(f, codice);
    f.Txtrifdoc->setFocus();
    QString totale;
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [&](registries::frmHelp& h) {
        ASSERT_EQ(h.modello().righe(), 2);
        ASSERT_EQ(h.modello().riga(1).colonne.value(6), nota);
        h.LISTA->setFocus();
        for (int i = 0; i < 2; ++i) {
            const QModelIndex voce = h.modello().index(i, 0);
            h.LISTA->setCurrentIndex(voce);
            if (c.conInvio) {
                QTest::keyClick(h.LISTA, Qt::Key_Return);
            } else {
                // The amount proposed, the residual, accepted. A double click as the window
                // system delivers it: press, release, press, double click, release.
                dlg->expectInput(h.modello().riga(i).colonne.value(8));
                QWidget* v = h.LISTA->viewport();
                const QPoint punto = h.LISTA->visualRect(voce).center();
                QTest::mouseClick(v, Qt::LeftButton, {}, punto);
                QTest::mousePress(v, Qt::LeftButton, {}, punto);
                QTest::mouseDClick(v, Qt::LeftButton, {}, punto);
                QTest::mouseRelease(v, Qt::LeftButton, {}, punto);
            }
        }
        totale = h.TXTpartite->text();
        QTest::keyClick(h.LISTA, Qt::Key_F5);
    });
    f.pressKey(8);
    EXPECT_EQ(totale, "Totale Partite Selezionate € 417,00");
    // The invoice in the party's row, the credit note in the row appended for it.
    EXPECT_EQ(f.riga(1)[COL_DOCUMENTO] + ' ' + f.riga(1)[COL_SEZIONE] + ' ' + f.riga(1)[COL_IMPORTO],
              QStringLiteral("FT10 %1 457,32").arg(altro));
    EXPECT_EQ(f.riga(3)[COL_DOCUMENTO] + ' ' + f.riga(3)[COL_SEZIONE] + ' ' + f.riga(3)[COL_IMPORTO],
              QStringLiteral("NC3 %1 40,32").arg(lato));
    ASSERT_NO_FATAL_FAILURE(bilanciaESalva(f, 2, QStringLiteral("417"), "302"));
    EXPECT_EQ(righeDi(302).join(QStringLiteral(", ")), QLatin1String(c.righe));
    EXPECT_EQ(saldi(QLatin1String(c.tabella), codice).section(u'/', 2), "0,00");
    EXPECT_EQ(valore("SELECT GROUP_CONCAT(TIPO || ' ' || CAST(DIFFERENZA AS TEXT) || ' ' || TESTPARTITA, ', ') FROM "
                     "(SELECT * FROM vlm_01t ORDER BY OPERAZIONE)")
                  .toString(),
              fattura + QStringLiteral(" 0.0 C, ") + nota + QStringLiteral(" 0.0 C"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

constexpr const char* kCliente = "1 C C1 A 457,32, 2 O S4 D 417,00, 3 C C1 D 40,32";
constexpr const char* kFornitore = "1 F F1 D 457,32, 2 O S4 A 417,00, 3 F F1 A 40,32";
INSTANTIATE_TEST_SUITE_P(
    ComeSiSpunta, InscogeNota,
    ::testing::Values(
        ComeSiChiude{true, "C", "C1", "vlm_cl", "VF", "NC", "Pagamento fattura --(PF)", "D", "A", kCliente},
        ComeSiChiude{false, "C", "C1", "vlm_cl", "VF", "NC", "Pagamento fattura --(PF)", "D", "A", kCliente},
        ComeSiChiude{true, "F", "F1", "vlm_fo", "AM", "BF", "Pagamento fornitore --(PG)", "A", "D", kFornitore},
        ComeSiChiude{false, "F", "F1", "vlm_fo", "AM", "BF", "Pagamento fornitore --(PG)", "A", "D", kFornitore}),
    [](const ::testing::TestParamInfo<ComeSiChiude>& i) {
        return std::string(i.param.parte[0] == 'C' ? "Cliente" : "Fornitore") + (i.param.conInvio ? "ConInvio" : "ConDoppioClic");
    });

// A collection of 30 that names the document without the card: the card then proposes the 70
// still open, not the whole invoice.
TEST_F(Inscoge, TheCardProposesWhatIsLeftAfterACollectionNamingTheDocument) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA) "
                                "VALUES (500, 'VF', 'C', 'C1', 'FT10', 'A', 100)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA) VALUES "
                                "(300, 1, 500, 'VF', 'C', 'C1', 'D', 100, 'FT10', '2024-05-02', 1, 'A'), "
                                "(300, 2, 500, 'VF', 'O', 'S1', 'A', 100, 'FT10', '2024-05-02', 1, 'A')"));
    RigaLista c = riga("Cliente", "C1", "A", "30,00");
    c[COL_DOCUMENTO] = QStringLiteral("FT10");
    salvaDiretta({c, riga("Sottoconto", "S4", "D", "30,00")});
    QString residuo;
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [&residuo](registries::frmHelp& h) {
        ASSERT_EQ(h.modello().righe(), 1);
        residuo = h.modello().riga(0).colonne.value(8);
        h.Unload();
    });
    VISUALIZZApartite(QStringLiteral("C"), QStringLiteral("C1"));
    EXPECT_EQ(residuo, "70,00");
}

} // namespace

namespace {

TEST_F(Inscoge, TypedAmountsAndDatesAreReadExactlyOrRefusedNamingTheBox) {
    ctx().ANNOcorrente = QStringLiteral("2024");
    frmInscoge& f = finestra();
    nuova(f);
    conto(f, QStringLiteral("c1"));
    // Amounts a person types that are no number: each told, the row not taken.
    struct Caso {
        const char* tasti;
        const char* messaggio;
        bool incolla = false; // pasted: no key of the keyboard types it
    } casi[] = {
        {"abc", "Attenzione: il valore \"abc\" di Importo non è un numero."},
        {"-", "Attenzione: il valore \"-\" di Importo non è un numero."},
        {",", "Attenzione: il valore \",\" di Importo non è un numero."},
        {"1/2", "Attenzione: il valore \"1/2\" di Importo non è un numero."},
        {"1e5", "Attenzione: il valore \"1e5\" di Importo non è un numero."},
        {"\uff11\uff10\uff10", "Attenzione: il valore \"\uff11\uff10\uff10\" di Importo non è un numero.", true}, // full-width
        {"-5", "Attenzione: il valore \"-5\" di Importo non può essere negativo."},
        {"80012345", "un codice a barre non è una quantità, un prezzo o un importo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        const QString prima = f.TXTIMP->text();
        f.TXTIMP->setFocus();
        f.TXTIMP->selectAll();
        if (c.incolla) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.tasti));
            QTest::keyClick(f.TXTIMP, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(f.TXTIMP, QString::fromUtf8(c.tasti));
        }
        // F5 is grey while the box holds no amount and does nothing: Enter reads the box.
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        tasto(f.TXTIMP, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(f.riga(1)[COL_IMPORTO], "0");
        EXPECT_EQ(f.TXTIMP->text(), prima);
    }
    // The Italian figure with its thousands dots is taken as typed.
    f.TXTIMP->setFocus();
    f.TXTIMP->selectAll();
    QTest::keyClicks(f.TXTIMP, QStringLiteral("1.234.567,89"));
    EXPECT_EQ(f.TXTIMP->text(), "1.234.567,89");
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "1234567,89");

    // "15/03/24" typed from the start of the date box over a four-digit date made 2424: refused.
    f.txtdat->setFocus();
    f.txtdat->setText(QStringLiteral("20/05/2024"));
    f.txtdat->setCursorPosition(0);
    QTest::keyClicks(f.txtdat, QStringLiteral("150324"));
    EXPECT_EQ(f.txtdat->text(), "15/03/2424");
    dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"15/03/2424\" di Data oper. ha un anno fuori da quelli ammessi"),
                      dialogs::vbOK);
    tasto(f.txtdat, Qt::Key_F5);
    dlg->expectAllAnswered();
    EXPECT_EQ(f.txtdat->text(), "20/05/2024");
    // A fifth digit of the year is never the year cut to four.
    f.txtdat->setFocus();
    f.txtdat->selectAll();
    QTest::keyClicks(f.txtdat, QStringLiteral("15/03/99999"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"15/03/9999"), dialogs::vbOK);
    tasto(f.txtdat, Qt::Key_F5);
    dlg->expectAllAnswered();
    EXPECT_EQ(f.txtdat->text(), "20/05/2024");
        // The document's and the cheque's impossible dates are told, not dropped.
    for (QLineEdit* d : {f.txtdatdoc, f.txtdatass}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, QStringLiteral("31022024"));
        dlg->expectMsgBox(QStringLiteral("\"31/02/2024\""), dialogs::vbOK);
        tasto(d, Qt::Key_F5);
        dlg->expectAllAnswered();
        EXPECT_TRUE(dlg->lastCall()->text.contains(QStringLiteral("non esiste nel calendario")));
    }
}

// Totals, imbalance and the account's balance are money on screen: two decimals, whatever the
// rows hold ("250" is shown 250,00, a balance of 1210,5 is shown 1210,50).
TEST_F(Inscoge, TheTotalsAndTheBalanceShowTwoDecimals) {
    // The customer owes 1210,50, the cash account holds it on Avere.
    const qint64 prima = salvaDiretta({riga("Cliente", "C1", "D", "1210,50"), riga("Sottoconto", "S4", "A", "1210,50")});
    frmInscoge& f = finestra();
    EXPECT_EQ(f.txttotdar->text(), "0,00");
    nuova(f);
    conto(f, QStringLiteral("c1"));
    scrivi(f.TXTIMP, QStringLiteral("250"));
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(f.txttotave->text(), "250,00");
    EXPECT_EQ(f.txttotdar->text(), "0,00");
    EXPECT_EQ(f.Txtsbi->text(), "-250,00");
    // The cash account's row is shown with its balance.
    EXPECT_EQ(f.txtsal->text(), "-1210,50");
    tasto(f.TXTIMP, Qt::Key_F5);
    EXPECT_EQ(f.txttotdar->text(), "250,00");
    EXPECT_EQ(f.Txtsbi->text(), "0,00");
    const QString numero = QString::number(prima + 1);
    dlg->expectMsgBox(QStringLiteral("Registazione n° ") + numero, dialogs::vbOK);
    tasto(f.TXTIMP, Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_EQ(righeDi(prima + 1), QStringList({"1 C C1 A 250,00", "2 O S4 D 250,00"}));
    // The stored entry shown again: the customer's row with the balance the entry left.
    invio(f.TXTTESTricerca, numero);
    tasto(f.TXTTESTricerca, Qt::Key_F1);
    ASSERT_TRUE(f.MODIFICAattiva);
    EXPECT_EQ(f.txttotdar->text(), "250,00");
    f.COrpo_Click(1);
    EXPECT_EQ(f.txtsal->text(), "960,50");
    EXPECT_TRUE(archivioCoerente());
}

} // namespace

namespace {

// The rows of the list as "kind account side amount document".
QStringList mostrate(frmInscoge& f) {
    QStringList t;
    for (int r = 1; r <= f.numeroRighe(); ++r)
        t << QStringList{f.riga(r).tag, f.riga(r)[COL_CONTO], f.riga(r)[COL_SEZIONE], f.riga(r)[COL_IMPORTO],
                         f.riga(r)[COL_DOCUMENTO]}
                 .join(u' ')
                 .trimmed();
    return t;
}

} // namespace

// A shop with the free causal only collects an invoice of 546,40 and its credit note of 40,00
// from the card: the empty row the card leaves is clicked (the causal and the date stay), F9 puts
// the cash row in its place with what is left, F5 balances the entry, and F4 stays lit when the
// amount is entered again and posts it; both documents are closed (the credit note held the
// customer's credit below nothing).
TEST_F(Inscoge, AFreeCollectionOfAnInvoiceAndItsCreditNoteTakesItsCashRowWithF9AndIsPosted) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, PAGATO) "
                                "VALUES (500, 'VF', 'C', 'C1', 'FT10', 'A', 546.40, 0), (501, 'NC', 'C', 'C1', 'NC3', 'A', -40, 0)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA) VALUES "
                                "(300, 1, 500, 'VF', 'C', 'C1', 'D', 546.40, 'FT10', '2024-05-02', 1, 'A'), "
                                "(300, 2, 500, 'VF', 'O', 'S1', 'A', 546.40, 'FT10', '2024-05-02', 1, 'A'), "
                                "(301, 1, 501, 'NC', 'C', 'C1', 'A', 40, 'NC3', '2024-05-10', 1, 'A'), "
                                "(301, 2, 501, 'NC', 'O', 'S1', 'D', 40, 'NC3', '2024-05-10', 1, 'A')"));
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 546.40, SALDOAVERE = 40, SALDO = 506.40 WHERE CODICE = 'C1'"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 40, SALDOAVERE = 546.40, SALDO = -506.40 WHERE CODICE = 'S1'"));
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 301"));
    const auto base = posting::verifica::riferimento(*arc);

    frmInscoge& f = finestra();
    nuova(f, QStringLiteral("Operazione libera --(LI)"));
    dlg->expectInput(QStringLiteral("C"));
    f.pressKey(9);
    conto(f, QStringLiteral("C1"));
    f.Txtrifdoc->setFocus();
    dlg->onModal<registries::frmHelp>(QStringLiteral("frmHelp"), [](registries::frmHelp& h) {
        ASSERT_EQ(h.modello().righe(), 2);
        h.LISTA->setFocus();
        for (int i = 0; i < 2; ++i) {
            h.LISTA->setCurrentIndex(h.modello().index(i, 0));
            QTest::keyClick(h.LISTA, Qt::Key_Return);
        }
        QTest::keyClick(h.LISTA, Qt::Key_F5);
    });
    f.pressKey(8);
    ASSERT_EQ(mostrate(f), QStringList({"Cliente C1 A 546,40 FT10", "Cliente C1 D 40,00 NC3", "Cliente"}));
    EXPECT_FALSE(f.keyButton(4)->isEnabled());
    f.COrpo_Click(3);
    EXPECT_EQ(f.CAUsale->currentText(), "Operazione libera --(LI)");
    EXPECT_EQ(f.txtdat->text(), "20/05/2024");
    ASSERT_TRUE(f.keyButton(9)->isEnabled());
    dlg->expectInput(QStringLiteral("O"));
    f.pressKey(9);
    ASSERT_EQ(f.numeroRighe(), 3) << mostrate(f).join(u'/').toStdString();
    EXPECT_EQ(f.riga(3).tag, "Sottoconto");
    EXPECT_EQ(vb::Currency::parse(f.TXTIMP->text()), vb::Currency::parse(QStringLiteral("506,40")));
    EXPECT_EQ(f.SEZIONE->currentText(), "Dare");
    conto(f, QStringLiteral("S4"));
    tasto(f.Txtrifdoc, Qt::Key_F5);
    EXPECT_EQ(f.txttotdar->text() + '|' + f.txttotave->text() + '|' + f.Txtsbi->text(), "546,40|546,40|0,00");
    ASSERT_TRUE(f.keyButton(4)->isEnabled());
    f.TXTIMP->setFocus();
    ASSERT_TRUE(f.keyButton(4)->isEnabled()) << "F4 spento rientrando nell'importo";
    // F4 from the rows list, where a click on a row leaves the keyboard.
    f.COrpo->setFocus();
    dlg->expectMsgBox("Registazione n° 302", dialogs::vbOK);
    tasto(f.COrpo, Qt::Key_F4);
    dlg->expectAllAnswered();
    QStringList scritte;
    for (const QString& r : righeDi(302))
        scritte << r.section(u' ', 1);
    scritte.sort();
    EXPECT_EQ(scritte, QStringList({"C C1 A 546,40", "C C1 D 40,00", "O S4 D 506,40"}));
    EXPECT_EQ(saldi("vlm_cl", "C1").section(u'/', 2), "0,00");
    EXPECT_EQ(valore("SELECT GROUP_CONCAT(TIPO || ' ' || CAST(DIFFERENZA AS TEXT) || ' ' || TESTPARTITA, ', ') FROM "
                     "(SELECT * FROM vlm_01t ORDER BY OPERAZIONE)")
                  .toString(),
              "VF 0.0 C, NC 0.0 C");
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// After a row is written the bar offers the next one: F9 asks its kind from whichever box of the
// row or the rows list has the keyboard, as its button does.
TEST_F(Inscoge, F9AfterAWrittenRowActsFromEveryBoxOfTheRowAndTheList) {
    frmInscoge& f = finestra();
    nuova(f, QStringLiteral("Operazione libera --(LI)"));
    dlg->expectInput(QStringLiteral("O"));
    f.pressKey(9);
    conto(f, QStringLiteral("S1"));
    scrivi(f.TXTIMP, QStringLiteral("10"));
    tasto(f.TXTIMP, Qt::Key_F5);
    ASSERT_EQ(f.riga(1)[COL_IMPORTO], "10,00");
    ASSERT_TRUE(f.keyButton(9)->isEnabled());
    for (QWidget* box : std::initializer_list<QWidget*>{f.TXTIMP, f.txtdat, f.Txtrifdoc, f.txtnumass, f.TXTriba, f.COrpo}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        dlg->expectInputCancel();
        dlg->expectMsgBox("Valore inserito non corretto", dialogs::vbOK);
        tasto(box, Qt::Key_F9);
        dlg->expectAllAnswered();
        EXPECT_EQ(f.numeroRighe(), 1);
    }
}

// Enter on a text that names no account of the row's kind tells it and keeps the text in the
// box; the code typed then is taken and the keyboard moves on.
TEST_F(Inscoge, AnAccountNotFoundIsToldAndItsTextKept) {
    struct Caso {
        const char* tipo;
        const char* testo;
        const char* parola;
        const char* codice;
    };
    for (const Caso& c : {Caso{"O", "Cassa", "Sottoconto", "S4"}, Caso{"C", "Verdi", "Cliente", "C2"},
                          Caso{"F", "Carta", "Fornitore", "F1"}}) {
        SCOPED_TRACE(c.testo);
        frmInscoge& f = finestra();
        nuova(f, QStringLiteral("Operazione libera --(LI)"));
        dlg->expectInput(QString::fromLatin1(c.tipo));
        f.pressKey(9);
        dlg->expectMsgBox(QStringLiteral("Attenzione: %1 \"%2\" non trovato").arg(QLatin1String(c.parola), QLatin1String(c.testo)),
                          dialogs::vbOK);
        conto(f, QString::fromLatin1(c.testo));
        dlg->expectAllAnswered();
        EXPECT_EQ(f.txtconto->text(), QLatin1String(c.testo));
        EXPECT_TRUE(inFuoco(f.txtconto));
        EXPECT_FALSE(f.CONTOconfermato);
        conto(f, QString::fromLatin1(c.codice));
        EXPECT_TRUE(f.txtconto->text().endsWith(QStringLiteral("--(%1)").arg(QLatin1String(c.codice))));
        EXPECT_TRUE(inFuoco(f.Txtrifdoc));
    }
}

// Esc over a new entry whose rows carry amounts asks first: No keeps the entry as it is, Yes drops
// it and the window stays open with nothing posted.
TEST_F(Inscoge, EscOverANewEntryWithAmountsAsksBeforeDroppingIt) {
    frmInscoge& f = finestra();
    nuova(f);
    conto(f, QStringLiteral("C1"));
    scrivi(f.TXTIMP, QStringLiteral("30"));
    tasto(f.TXTIMP, Qt::Key_F5);
    ASSERT_EQ(f.riga(1)[COL_IMPORTO], "30,00");
    const int cancella = dialogs::vbNo, conferma = dialogs::vbYes;
    dlg->expectMsgBox("Attenzione: Si vuole annullare la registrazione in corso ? ", cancella);
    tasto(f.TXTIMP, Qt::Key_Escape);
    dlg->expectAllAnswered();
    EXPECT_TRUE(f.NUOVOmovimento);
    EXPECT_EQ(f.riga(1)[COL_IMPORTO], "30,00");
    dlg->expectMsgBox("Attenzione: Si vuole annullare la registrazione in corso ? ", conferma);
    tasto(f.TXTIMP, Qt::Key_Escape);
    dlg->expectAllAnswered();
    EXPECT_FALSE(f.NUOVOmovimento);
    EXPECT_TRUE(f.righe.empty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01m").toInt(), 0);
    EXPECT_TRUE(archivioCoerente());
}
