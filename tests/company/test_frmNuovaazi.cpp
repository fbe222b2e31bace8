// The company window: every field group shown from the record and written back, the checks of
// the save, the creation of a company, colours and pictures.
#include "../app/test_login_fixture.h"

#include "app/core_commands.h"
#include "company/azienda_valori.h"
#include "company/frmNuovaazi.h"
#include "company/immagini.h"
#include "platform/porte_seriali.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace login_test;
using velmo::company::frmNuovaazi;

namespace {

const QString CODICE = QStringLiteral("ABC");
// Valid by its check digit. Odd places add up to 1+3+5+7+9 = 25; the even ones doubled, less 9
// when above 9, give 4+8+3+7+0 = 22. The sum 47 needs 3 to reach a multiple of ten, and 3 is the
// last digit. The same number ending in 1 is the wrong one used below.
const QString PIVA_VALIDA = QStringLiteral("12345678903");

class CompanyWindow : public LoginTest {
protected:
    // Leaves a company that can be saved as it stands: name, city and VAT number are filled
    // because the save refuses without them. The lookup rows are the entries the combos are
    // expected to show, and the supervisor DIZOVU is signed in last.
    void SetUp() override {
        LoginTest::SetUp();
        aggiungiUtente({QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), {}, QStringLiteral("S")});
        aggiungiUtente({QStringLiteral("ANNA"), QStringLiteral("Banco"), QStringLiteral("x"), QStringLiteral("N")});
        aggiungiAzienda(CODICE, 2013, QStringLiteral("LIBRERIA ROSSI"), QStringLiteral("Chiave"));
        arch = creaArchivio(CODICE, 2013, QStringLiteral("Libreria Rossi"));
        for (const char* r : {"('CI', '22', 'Iva 22%')", "('DE', 'DP', 'Deposito principale')", "('DE', 'M2', 'Magazzino 2')",
                              "('PA', 'RD', 'Rimessa diretta')", "('AB', 'SC', 'Scatole')", "('CT', 'V', 'Vendita')"})
            arch->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ") + QLatin1String(r));
        arch->execute(QStringLiteral("UPDATE vlm_ditt SET citta = 'ROMA', piva = ?"), {PIVA_VALIDA});
        Context& c = ctx();
        c.DBazienda = arch;
        c.AZIENDAcorrente = CODICE;
        c.ANNOcorrente = QStringLiteral("2013");
        utente(QStringLiteral("DIZOVU"));
    }
    // Signs a user in by replacing both the code and the recordset, which holds just that user's
    // row. Changing the code alone would leave the rights of the previous user in the context.
    void utente(const QString& codice) {
        Context& c = ctx();
        c.UTENTEcorrente = codice;
        c.RSutenti = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_ute WHERE codice = ?"), {codice});
    }
    // DA_DOVE decides between editing the open company (TABELLA) and creating one (NUOVAAZIENDA),
    // so it is set before the window is shown and loads. Records changed by a test must be written
    // before this call to appear in the boxes.
    frmNuovaazi& finestra(const QString& daDove = QStringLiteral("TABELLA")) {
        auto* f = forms::instance<frmNuovaazi>(QStringLiteral("frmNuovaazi"));
        f->DA_DOVE = daDove;
        f->Show(false);
        return *f;
    }
    // Returns the wrapped value so that a test can tell Null from an empty text. The column is
    // quoted because names such as USCON-E are not plain identifiers.
    db::FieldValue ditta(const QString& campo, const QString& tabella = QStringLiteral("vlm_ditt")) {
        return db::FieldValue(arch->scalar(QStringLiteral("SELECT \"") + campo + QStringLiteral("\" FROM ") + tabella));
    }
    // Updates without a WHERE, which suits tables holding one record; the value is bound, so Null,
    // dates and numbers keep their type.
    void imposta(const QString& campo, const QVariant& v, const QString& tabella = QStringLiteral("vlm_ditt")) {
        arch->execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET \"") + campo + QStringLiteral("\" = ?"), {v});
    }
    static QString testoDi(QWidget* w) {
        // For a masked box whose content is incomplete, text() drops the blanks of the mask, so
        // the displayed text is taken instead: an empty date reads as "  /  /    ". Without a
        // mask, or with a complete entry, text() is what the user sees.
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->hasAcceptableInput() || l->inputMask().isEmpty() ? l->text() : l->displayText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* n = qobject_cast<QPlainTextEdit*>(w))
            return n->toPlainText();
        return {};
    }
    // For a combo only the text is set, not the current entry, so the save has to work from what
    // is written there. That is how "senza codice" and an emptied article type can be tried.
    static void scriveIn(QWidget* w, const QString& t) {
        if (auto* l = qobject_cast<QLineEdit*>(w))
            l->setText(t);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(t);
        else if (auto* n = qobject_cast<QPlainTextEdit*>(w))
            n->setPlainText(t);
    }
    db::DatabasePtr arch;
};

// A stored value, what its box shows, what is typed there and what the save stores
// (nullptr: Null), compared as the record's text.
struct Campo {
    const char* campo;
    const char* box;
    QVariant salvato;
    const char* mostrato;
    const char* digitato; // nullptr: the box is left as shown
    const char* registrato;
    const char* tabella = "vlm_ditt";
};

// A list box stores the code from the --( ) at the end of its text: "Magazzino 2 --(M2)" saves M2,
// and "senza codice" saves an empty text. A Null with a default is saved as that default even if
// nobody touches the box, as tiposogg, shown as "Rivenditore --(2)" and stored as 2. The register
// type keeps the first two characters instead, so "1 Indesit Giada" becomes "1 " and " 1 Micropos
// giada" becomes " 1".
TEST_F(CompanyWindow, EveryFieldShowsItsStoredValueAndSavesWhatTheBoxHolds) {
    const QVariant Null;
    // Price list names are stored with a blank and their number, which is taken off for display.
    // "Scuola 2" in list 2 shows Scuola; emptied, it saves " 2". "Fascia 3 A 3" loses only the
    // last 3. "Prezzi 4 euro" does not end in its number, so it shows whole and gains one on
    // saving: "Prezzi 4 euro 4". In each row the last text is compared after the save, and a field
    // may appear in several rows, each setting its own stored value first.
    const Campo casi[] = {
        {"via", "txtindi", "VIA ROMA 1", "VIA ROMA 1", "Via Po 2", "Via Po 2"},
        {"ditta", "txtragsoc", "Rossi", "Rossi", "Rossi & C.", "Rossi & C."},
        {"prov", "txtprov", Null, "", "rm", "rm"},
        {"cf", "txtcodfisc", "RSSMRA", "RSSMRA", nullptr, "RSSMRA"},
        {"legalerappr", "txtlegale", Null, "", "Rossi", "Rossi"},
        {"RESICAP", "txtcapres", "00100", "00100", "0", "0"},
        {"CODANNOPREC", "txtannoprec", "XYZ", "XYZ", "", ""},
        // Postcode: five-character text, leading zeros kept; an old stored 0 shows empty.
        {"cap", "txtcap", "00184", "00184", nullptr, "00184"},
        {"cap", "txtcap", "0", "", nullptr, ""},
        {"cap", "txtcap", Null, "", "09100", "09100"},
        // Kind shown in capitals, stored as typed.
        {"tipo", "Txttipo", "d", "D", "d", "d"},
        // Dates: empty stores empty, never the working date nor the old date.
        {"DATANASC", "txtdatanasc", QDate(1960, 5, 4), "04/05/1960", "", nullptr},
        {"DATANASC", "txtdatanasc", Null, "", "4/5/1961", "04/05/1961"},
        {"dataautor", "txtdataaut", Null, "  /  /    ", nullptr, nullptr},
        {"dataautor", "txtdataaut", QDate(2012, 1, 31), "31/01/2012", "01/02/2013", "01/02/2013"},
        // Capital: a number with the decimal comma; an empty box keeps the amount.
        {"capitalesoc", "txtcapitale", 10000, "10000", "1,5", "1,5"},
        {"capitalesocver", "txtcapitalever", 500, "500", "", "500"},
        // Texts: Null shows empty and saves an empty text.
        {"messve", "txtmesve", Null, "", nullptr, ""},
        {"noteFATT", "TXTNOTEFATT", "Grazie", "Grazie", "Pagamento a 30 gg", "Pagamento a 30 gg"},
        {"TESTONOTEELE", "txtcomu", Null, "", nullptr, ""},
        {"NMATRI", "txtnmatri", "AB123", "AB123", nullptr, "AB123"},
        // Document defaults.
        {"tiposogg", "cmbsoggetto", Null, "Rivenditore --(2)", nullptr, "2"},
        {"tiposogg", "cmbsoggetto", "1", "Tipografia --(1)", nullptr, "1"},
        {"TIPOREGCASSA", "regcassa", Null, "0 Non Installato", nullptr, "0"},
        {"TIPOREGCASSA", "regcassa", "1", "1 Indesit Giada", nullptr, "1 "},
        {"TIPOREGCASSA", "regcassa", "0", "0 Non Installato", " 1 Micropos giada", " 1"},
        {"IVASTANDARD", "CMBIVASTANDARD", "22", "Iva 22% --(22)", nullptr, "22"},
        {"IVAESENTE", "cmbivaESENTE", "XX", "", nullptr, ""},
        {"magace", "cmbmaga", Null, "Deposito principale --(DP)", "Magazzino 2 --(M2)", "M2"},
        {"PAGASTANDARD", "cmbpaga", "RD", "Rimessa diretta --(RD)", "senza codice", ""},
        {"tipoarticolo", "cmbtipoart", Null, "STANDARD --(D)", "", "D"},
        {"tipoarticolo", "cmbtipoart", "L", "LOTTI --(L)", nullptr, "L"},
        {"unitastd", "txtum", Null, "Nr", "", "Nr"},
        {"impochiusu", "txtimpoabbu", Null, "0,00", "0,5", "0,5"},
        {"conai", "TXTconai", Null, "0", "", "0"},
        {"conai", "TXTconai", 2.5, "2,5", "3", "3"},
        // Price lists lose only their own trailing number.
        {"DESlist1", "TXTDESlis1", Null, "Listino", nullptr, "Listino 1"},
        {"DESlist2", "TXTDESlis2", "Scuola 2", "Scuola", "", " 2"},
        {"DESlist3", "TXTDESlis3", "Fascia 3 A 3", "Fascia 3 A", nullptr, "Fascia 3 A 3"},
        {"DESlist4", "TXTDESlis4", "Prezzi 4 euro", "Prezzi 4 euro", nullptr, "Prezzi 4 euro 4"},
        // Further options.
        {"usacq", "TXTUSACQ", Null, "0", "12", "12"},
        {"usven", "TXTUSVEN", 5, "5", "abc", "0"},
        {"USCON-E", "txtcondep", Null, "0", "7", "7", "vlm_dittpara"},
        {"cARTCOPIE", "txtcartcopie", Null, "C:\\COPIE_DIZOROZE", nullptr, "C:\\COPIE_DIZOROZE"},
        {"precod", "txtprecod", Null, "", "a", "A", "vlm_dittpara"},
        {"precod", "txtprecod", "B", "B", " ", "", "vlm_dittpara"},
    };
    for (const Campo& k : casi) {
        const QString campo = QString::fromLatin1(k.campo), tabella = QString::fromLatin1(k.tabella);
        // Written before the window opens, since the boxes are filled on loading. Every pass is a
        // complete round of store, load, type, save and read back.
        imposta(campo, k.salvato, tabella);
        frmNuovaazi& f = finestra();
        QWidget* box = f.findChild<QWidget*>(QString::fromLatin1(k.box));
        // Stops the test when a box is not found, as the next lines would use a null pointer.
        ASSERT_NE(box, nullptr) << k.box;
        EXPECT_EQ(testoDi(box), QString::fromUtf8(k.mostrato)) << k.campo;
        if (k.digitato)
            scriveIn(box, QString::fromUtf8(k.digitato));
        f.SALVAazienda();
        const db::FieldValue v = ditta(campo, tabella);
        // An expected empty text and an expected Null are different results: an emptied price list
        // leaves text, an emptied birth date leaves Null.
        if (k.registrato) {
            EXPECT_FALSE(v.isNull()) << k.campo;
            EXPECT_EQ(v.str(), QString::fromUtf8(k.registrato)) << k.campo << " " << (k.digitato ? k.digitato : "");
        } else {
            EXPECT_TRUE(v.isNull()) << k.campo;
        }
        // Closing makes the next pass load the record afresh instead of showing what this one
        // typed.
        f.Unload();
    }
    // Also proves that none of these values makes the save ask or complain.
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
}

// A stored switch, the option it selects ("" none) and what a save without touching it stores.
struct Interr {
    // Also names the frame around the options, "fra_" and the field, so its capitals must match
    // the window's object names exactly.
    const char* campo;
    QVariant salvato;
    const char* opzione;
    const char* registrato;
    const char* tabella = "vlm_ditt";
};

// The register's port beside its type: the device of the port that type uses on this
// workstation (COM1; the user's port for type 5), kept on the workstation, not in the company.
TEST_F(CompanyWindow, TheRegistersPortIsChosenBesideItsTypeForThisWorkstation) {
    // Gives the signed-in user port 3, so that type 5 leads to COM3 and not to the COM1 of the
    // other types used here.
    ctx().DBsistema->execute(QStringLiteral("UPDATE sys_ute SET portacom = '3' WHERE codice = 'DIZOVU'"));
    imposta(QStringLiteral("TIPOREGCASSA"), QStringLiteral("1"));
    {
        frmNuovaazi& f = finestra();
        // The stored type 1 uses COM1. No device has been set for it yet, so the box is empty and
        // the default device appears only as its placeholder.
        EXPECT_EQ(f.lblportareg->text(), QStringLiteral("Porta COM1 di questa postazione"));
        EXPECT_EQ(f.txtportareg->text(), QString());
        EXPECT_EQ(f.txtportareg->placeholderText(), porte::dispositivo(1)); // where receipts go meanwhile
        f.txtportareg->setText(QStringLiteral("/home/negozio/scontrini.txt"));
        f.SALVAazienda();
        f.Unload();
    }
    // One line per port, the number before the equals sign and the device after it, each closed by
    // CR and LF.
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\REGCASSA.velmo")), QByteArray("COM1=/home/negozio/scontrini.txt\r\n"));
    EXPECT_EQ(ditta(QStringLiteral("TIPOREGCASSA")).str(), QStringLiteral("1 "));
    {
        frmNuovaazi& f = finestra();
        EXPECT_EQ(f.txtportareg->text(), QStringLiteral("/home/negozio/scontrini.txt"));
        // Type 5 goes to the user's port: the box follows the type being picked.
        f.regcassa->setCurrentIndex(f.regcassa->findText(QStringLiteral(" 5 3I")));
        EXPECT_EQ(f.lblportareg->text(), QStringLiteral("Porta COM3 di questa postazione"));
        // The path entered for COM1 must not be carried over to COM3 when the type changes, or the
        // save would give both ports the same device.
        EXPECT_EQ(f.txtportareg->text(), QString());
        f.txtportareg->setText(QStringLiteral("/dev/ttyUSB1"));
        f.SALVAazienda();
        f.Unload();
    }
    // Saving the second port adds its line and leaves the one of COM1 as it was.
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\REGCASSA.velmo")),
              QByteArray("COM1=/home/negozio/scontrini.txt\r\nCOM3=/dev/ttyUSB1\r\n"));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
    // A text that cannot name a device: the company is saved, the port is not, and the user is told.
    {
        frmNuovaazi& f = finestra();
        // The equals sign separates port and device in the file, so a device containing it could
        // not be read back.
        f.txtportareg->setText(QStringLiteral("COM=1"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: la porta del registratore di cassa non è stata salvata"),
                          dialogs::vbOK);
        f.SALVAazienda();
        // Makes sure the warning really came up: a queued message that nobody raised would
        // otherwise go unnoticed.
        dlg->expectAllAnswered();
        f.Unload();
    }
    // The refused text did not replace the device stored by the previous save. The type saved then
    // was 5, so the box belonged to COM3 again.
    EXPECT_EQ(porte::dispositivoImpostato(3), QStringLiteral("/dev/ttyUSB1"));
}

// What an untouched frame saves depends on the field. With inputcolli a stored X selects nothing
// and is saved as N, and so is a small s, while HELP1ART accepts the small s and saves S. DECIQUA
// keeps a 3 that no option stands for, where a Null becomes 2. ALLiNOTE turns an unknown x into A,
// the option it selects. A new field needs its own rule looked up, not copied from its neighbour.
TEST_F(CompanyWindow, SwitchesSelectTheirOptionAndAnUntouchedFrameSavesItsRule) {
    const QVariant Null;
    const Interr casi[] = {
        {"inputcolli", Null, "collino", "N"},
        {"inputcolli", "X", "", "N"},
        {"inputcolli", "s", "", "N"},
        {"HELP1ART", "s", "OPT1si", "S"},
        {"AVVIGIAC", Null, "optgiano", "N"},
        {"AVVIGIAC", "s", "optgiasi", "S"},
        {"VENDITAPREZZO0", Null, "OPTPRE0NO", "N"},
        {"stasconto", "1", "OPTstampa", "1"},
        {"stasconto", Null, "OPTnoStampa", "2"},
        {"helpcli", 1, "optcli1", "1"},
        {"DECIQUA", 3, "", "3"},
        {"DECIQUA", Null, "OPTDECIqua2", "2"},
        {"DECIPREZZO", Null, "optdecipre4", "4"},
        {"STAORDCODCASA", Null, "ordspe", "S"},
        {"STAORDCODCASA", "G", "ordgen", "G"},
        {"testsir", Null, "optstaintsi", "S"},
        {"GENCODICEART", "P", "optPROD", "P"},
        {"TIPOAUTORD", Null, "genordMAN", "M"},
        {"STAMPADATIDITTA", Null, "optstasi", "0"},
        {"STAMPADATIDITTA", "1", "optstano", "1"},
        {"TIPOSTAELENCO", Null, "OPTstaverti", "1"},
        {"NONIMPORTASOS", "1", "OPTimposoNO", "1"},
        {"AGGcogeACQ", "1", "AGGcoSOLODOC", "1"},
        {"ALLiNOTE", "d", "optdes", "D"},
        {"ALLiNOTE", "x", "optart", "A"},
        {"AVVISANOADO", Null, "VEnoadoNO", "N"},
        {"aprinote", "S", "optapri", "S"},
        {"ARTINV", Null, "optinvmai", "M", "vlm_dittpara"},
        {"ARTINV", "G", "optinvgia", "G", "vlm_dittpara"},
        {"TIPOPREZZOUSATO", Null, "optprelis", "L", "vlm_dittpara"},
    };
    QStringList tutte;
    for (const char* n : {"collisi", "collino", "OPT1si", "OPT1no", "optgiasi", "optgiano", "OPTstampa", "OPTnoStampa",
                          "OPTDECIQUA0", "OPTDECIqua2", "OPTDECIqua4"})
        tutte << QLatin1String(n);
    for (const Interr& k : casi) {
        const QString campo = QString::fromLatin1(k.campo), tabella = QString::fromLatin1(k.tabella);
        imposta(campo, k.salvato, tabella);
        frmNuovaazi& f = finestra();
        // The options of the field's frame: exactly the expected one is selected.
        const auto* cornice = f.findChild<QWidget*>(QStringLiteral("fra_") + campo);
        ASSERT_NE(cornice, nullptr) << k.campo;
        // Joins the names of all checked buttons, so two selected at once give a text that matches
        // no expected name, and none gives an empty text.
        QString scelta;
        for (QRadioButton* b : cornice->findChildren<QRadioButton*>())
            if (b->isChecked())
                scelta += b->objectName();
        EXPECT_EQ(scelta, QLatin1String(k.opzione)) << k.campo;
        // No option has been clicked, so what is stored comes from the loaded value and the
        // field's rule alone.
        f.SALVAazienda();
        EXPECT_EQ(ditta(campo, tabella).str(), QLatin1String(k.registrato)) << k.campo;
        f.Unload();
    }
}

TEST_F(CompanyWindow, YesNoSwitchesWriteTheirOptionAndTheDetaxedDiscountNeedsVatInclusivePrices) {
    // Turns five switches in one save. Discount on with VAT-inclusive prices off is the one pair
    // that is not allowed together.
    frmNuovaazi& f = finestra();
    f.opzione(QStringLiteral("optsottocostoNO"))->setChecked(true);
    f.opzione(QStringLiteral("optORDF8tut"))->setChecked(true);
    f.opzione(QStringLiteral("logofatSI"))->setChecked(true);
    f.opzione(QStringLiteral("optscodefsi"))->setChecked(true);
    f.opzione(QStringLiteral("optivacompno"))->setChecked(true);
    // This is a notice and not a refusal: the save goes on and stores N for the discount, together
    // with the other switches.
    dlg->expectMsgBox(QStringLiteral("Attenzione : Lo  sconto sul defiscalizzato è possibile solo con prezzi iva inclusa."),
                      dialogs::vbOK);
    f.SALVAazienda();
    EXPECT_FALSE(ditta(QStringLiteral("VENDITASOTTOCOSTO")).toBool());
    EXPECT_FALSE(ditta(QStringLiteral("ORDINIF8")).toBool());
    EXPECT_TRUE(ditta(QStringLiteral("LOGOFAT")).toBool());
    EXPECT_EQ(ditta(QStringLiteral("SCODE")).str(), QStringLiteral("N"));
    EXPECT_TRUE(f.opzione(QStringLiteral("optscodefsi"))->isChecked()); // the window keeps the choice
    // The working context follows the saved record.
    EXPECT_FALSE(ctx().AVVISOsottocosto);
    EXPECT_TRUE(ctx().LOGOfattura);
    EXPECT_EQ(ctx().SCONTOdefiscalizzato, QStringLiteral("N"));

    // With VAT-inclusive prices the discount is stored, without a word.
    f.opzione(QStringLiteral("Optivacomsi"))->setChecked(true);
    // The discount is not clicked again. It was still selected in the window, and with the price
    // option changed the same choice is now stored as S.
    f.SALVAazienda();
    EXPECT_EQ(ditta(QStringLiteral("SCODE")).str(), QStringLiteral("S"));
    EXPECT_EQ(ctx().PREZZIivacompresa, QStringLiteral("S"));
}

TEST_F(CompanyWindow, LoadingChangesNothingInTheWorkingContext) {
    imposta(QStringLiteral("AVVISANOADO"), QVariant());
    imposta(QStringLiteral("tipocodsta"), QStringLiteral("C"));
    // The context gets values other than the stored ones (S against Null, A against C), so a load
    // that copied the record into it would show. Only a save may do that.
    ctx().AVVISOnonadottato = QStringLiteral("S");
    ctx().TIPOcodicestampa = QStringLiteral("A");
    ctx().STAMPAtotalequantita = true;
    frmNuovaazi& f = finestra();
    f.ESEGUEtastoESC();
    EXPECT_EQ(ctx().AVVISOnonadottato, QStringLiteral("S"));
    EXPECT_EQ(ctx().TIPOcodicestampa, QStringLiteral("A"));
    EXPECT_TRUE(ctx().STAMPAtotalequantita);
    EXPECT_EQ(ditta(QStringLiteral("tipocodsta")).str(), QStringLiteral("C"));
}

// A change made in the window, the message that refuses the save and the box it returns to.
struct Rifiuto {
    // Spoils one box of a window that could otherwise be saved, so the message can come from that
    // box alone.
    std::function<void(frmNuovaazi&)> modifica;
    const char* messaggio;
    // The wrong VAT number is a question, answered No in the table; the other messages have just
    // an OK.
    int risposta = dialogs::vbOK;
};

// The postcode must have five characters: 123 and 0010 are both refused. The dates of 31 February
// have the right form but no such day exists, so the check has to go beyond the mask.
TEST_F(CompanyWindow, ASaveThatFailsACheckWritesNothing) {
    const Rifiuto casi[] = {
        {[](frmNuovaazi& f) { f.txtragsoc->setText(QStringLiteral("  ")); }, "Digitare la ragione sociale dell'azienda."},
        {[](frmNuovaazi& f) { f.txtcap->setText(QStringLiteral("123")); }, "Il C.A.P. inserito non è corretto."},
        {[](frmNuovaazi& f) { f.txtcap->setText(QStringLiteral("0010")); }, "Il C.A.P. inserito non è corretto."},
        {[](frmNuovaazi& f) { f.txtcitta->clear(); }, "Digitare la città."},
        {[](frmNuovaazi& f) { f.txtpi->setText(QStringLiteral("   ")); }, "Digitare la partita iva."},
        {[](frmNuovaazi& f) { f.txtpi->setText(QStringLiteral("12345678901")); },
         "Attenzione: La partita iva inserita è errata, si vuole comunque continuare ?", dialogs::vbNo},
        {[](frmNuovaazi& f) { f.TXTconai->setText(QStringLiteral("4x")); }, "Attenzione: Valore inserito su campo Conai errato."},
        {[](frmNuovaazi& f) { f.txtdatanasc->setText(QStringLiteral("31/02/1970")); }, "Attenzione: Data di nascita non valida."},
        {[](frmNuovaazi& f) { f.txtdataaut->setText(QStringLiteral("31/02/2013")); },
         "Attenzione: Data dell'autorizzazione alla vendita di stampati non valida."},
        {[](frmNuovaazi& f) { f.txtcapitale->setText(QStringLiteral("mille")); },
         "Attenzione: Valore inserito su campo Capitale sociale errato."},
    };
    for (const Rifiuto& k : casi) {
        frmNuovaazi& f = finestra();
        // Marks an unrelated field. If any check ran after part of the record had been written,
        // this address would turn up in the archive.
        f.txtindi->setText(QStringLiteral("NON SALVATO"));
        k.modifica(f);
        dlg->expectMsgBox(QString::fromUtf8(k.messaggio), k.risposta);
        f.SALVAazienda();
        // The address is Null from the start and no earlier case may have saved it, so one leak
        // would also fail the cases after it.
        EXPECT_TRUE(ditta(QStringLiteral("via")).isNull()) << k.messaggio;
        EXPECT_TRUE(f.isLoaded());
        f.Unload();
    }
    // The first four refusals are errors with their title.
    ASSERT_FALSE(dlg->calls().empty());
    // Looks at the first recorded message, the one for the missing company name, for its icon and
    // title.
    EXPECT_EQ(dlg->calls().front().flags, dialogs::vbCritical);
    EXPECT_EQ(dlg->calls().front().title, QStringLiteral("Errore"));

    // A wrong VAT number is kept when the user says so.
    frmNuovaazi& f = finestra();
    // The first ten digits call for a final 3, so the final 1 fails the check; this time the
    // answer is Yes and the number is stored as typed.
    f.txtpi->setText(QStringLiteral("12345678901"));
    dlg->expectMsgBox(QStringLiteral("partita iva inserita è errata"), dialogs::vbYes);
    f.SALVAazienda();
    EXPECT_EQ(ditta(QStringLiteral("piva")).str(), QStringLiteral("12345678901"));
}

TEST_F(CompanyWindow, TheCompanyPasswordIsAHashChangedBySupervisorsOrWhoKnowsTheCurrentOne) {
    // Reads the system database afresh on every call, because the password is kept in the company
    // list there and not in the company's own archive.
    auto password = [&] {
        return ctx().DBsistema->scalar(QStringLiteral("SELECT password FROM sys_azi WHERE codice = ?"), {CODICE}).toString();
    };
    frmNuovaazi& f = finestra();
    EXPECT_TRUE(f.txtpassazi->text().isEmpty()); // never shown
    // Empty: unchanged.
    f.SALVAazienda();
    // The comparison goes through passwordMatches, since a hash cannot be compared with the clear
    // text directly.
    EXPECT_TRUE(util::passwordMatches(password(), QStringLiteral("Chiave")));
    // The supervisor sets a new one.
    f.txtpassazi->setText(QStringLiteral("Nuova"));
    f.SALVAazienda();
    EXPECT_TRUE(util::isPasswordHash(password()));
    EXPECT_TRUE(util::passwordMatches(password(), QStringLiteral("Nuova")));
    f.Unload();

    // Another user must type the current one.
    utente(QStringLiteral("ANNA"));
    frmNuovaazi& g = finestra();
    // The address is changed along with the password to show that a wrong current password stops
    // the whole save and not only the password.
    g.txtindi->setText(QStringLiteral("VIA NUOVA"));
    g.txtpassazi->setText(QStringLiteral("Mia"));
    dlg->expectInput(QStringLiteral("Sbagliata"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: password attuale errata"), dialogs::vbOK);
    g.SALVAazienda();
    EXPECT_TRUE(util::passwordMatches(password(), QStringLiteral("Nuova")));
    EXPECT_NE(ditta(QStringLiteral("via")).str(), QStringLiteral("VIA NUOVA"));
    // The window still holds the new password and address after the refusal, so asking again with
    // the right current password is enough to save both.
    dlg->expectInput(QStringLiteral("Nuova"));
    g.SALVAazienda();
    EXPECT_TRUE(util::passwordMatches(password(), QStringLiteral("Mia")));
    EXPECT_EQ(ditta(QStringLiteral("via")).str(), QStringLiteral("VIA NUOVA"));
}

// The key bar as the window shows it: the keys without an action by their bare names, grey; F4
// saves, Esc closes.
TEST_F(CompanyWindow, TheKeyBarShowsItsCaptions) {
    frmNuovaazi& f = finestra();
    // Really shown, since isVisible is false for the buttons of a window that is not on screen.
    f.show();
    QStringList barra;
    // Asks for every number from Esc (0) to 11 and skips those with no button or a hidden one; F7
    // is therefore missing from the expected bar. The & in a caption marks its shortcut letter and
    // is part of the text.
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = f.keyButton(k); b && b->isVisible())
            barra << b->text() + (b->isEnabled() ? QString() : QStringLiteral(" (grigio)"));
    EXPECT_EQ(barra.join(QStringLiteral(" | ")),
              QStringLiteral("ESC Esce | F&1 (grigio) | F&2 (grigio) | F&3 (grigio) | F&4 Salva | F&5 (grigio) | "
                             "F&6 (grigio) | F&8 (grigio)"));
}

TEST_F(CompanyWindow, KeysFollowTheEnterFlag) {
    frmNuovaazi& f = finestra();
    f.show();
    f.txtindi->setText(QStringLiteral("VIA DEI TASTI"));
    // In a note box F4 does not save and Enter types a blank.
    f.GotFocus(f.TXTNOTEFATT);
    // GotFocus has just been called directly, so the state that decides what the keys do is set
    // even if the test window never becomes active and gets no focus event.
    f.TXTNOTEFATT->setFocus();
    QTest::keyClick(f.TXTNOTEFATT, Qt::Key_F4);
    // The address typed above is still unsaved, which shows that F4 was held back in the note box.
    EXPECT_TRUE(ditta(QStringLiteral("via")).isNull());
    f.TXTNOTEFATT->setPlainText(QStringLiteral("a"));
    f.TXTNOTEFATT->moveCursor(QTextCursor::End);
    // A line break would make the text two lines; the expected result is the a followed by one
    // blank.
    QTest::keyClick(f.TXTNOTEFATT, Qt::Key_Return);
    EXPECT_EQ(f.TXTNOTEFATT->toPlainText(), QStringLiteral("a "));
    // Beyond the field's length nothing more goes in.
    f.txtsag->setPlainText(QString(130, QLatin1Char('x')));
    // Set from code and not typed, so the limit of 120 holds for pasted or assigned text too: 130
    // characters go in and the last ten are cut.
    EXPECT_EQ(f.txtsag->toPlainText().size(), 120);
    // In a one-line message F4 saves.
    f.GotFocus(f.txtmesve1);
    f.txtmesve1->setFocus();
    QTest::keyClick(f.txtmesve1, Qt::Key_F4);
    EXPECT_EQ(ditta(QStringLiteral("via")).str(), QStringLiteral("VIA DEI TASTI"));
    // Typing from the first position of the postcode replaces it; a point is a comma in the capital.
    f.txtcap->setText(QStringLiteral("00184"));
    f.GotFocus(f.txtcap);
    // GotFocus puts the box in its starting state with 00184 in it; the first digit then clears
    // the old postcode instead of being inserted before it.
    QTest::keyClick(f.txtcap, Qt::Key_2);
    EXPECT_EQ(f.txtcap->text(), QStringLiteral("2"));
    f.txtcapitale->clear();
    // The point is turned into the decimal comma as it is typed, so 1.000 becomes one with three
    // decimals and not a thousand.
    QTest::keyClicks(f.txtcapitale, QStringLiteral("1.000"));
    EXPECT_EQ(f.txtcapitale->text(), QStringLiteral("1,000"));
    // Esc closes without saving.
    f.txtindi->setText(QStringLiteral("PERSO"));
    // Sent to a box with an unsaved change, so the check on the stored address proves that closing
    // neither saves nor asks.
    QTest::keyClick(f.txtindi, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(ditta(QStringLiteral("via")).str(), QStringLiteral("VIA DEI TASTI"));
}

TEST_F(CompanyWindow, EntryChecksAndFillInsOfTheIdentityBoxes) {
    frmNuovaazi& f = finestra();
    // Sole proprietorship: the representative takes the company name, the company the tax code.
    f.Txttipo->setText(QStringLiteral("d"));
    f.txtragsoc->setText(QStringLiteral("MARIO ROSSI"));
    f.txtlegale->clear();
    f.txtlegalenome->setText(QStringLiteral("MARIO"));
    f.GotFocus(f.txtlegale);
    // Moving on to the next box must not overwrite the first name, which already has a text; the
    // copy goes only into the empty representative box.
    f.GotFocus(f.txtlegalenome);
    EXPECT_EQ(f.txtlegale->text(), QStringLiteral("MARIO ROSSI"));
    EXPECT_EQ(f.txtlegalenome->text(), QStringLiteral("MARIO"));
    f.txtcodfisc->clear();
    f.txtcodfisclegale->setText(QStringLiteral("RSSMRA60E04H501X"));
    // Entering the empty tax code box brings in the representative's code. With kind S the same
    // step leaves it empty.
    f.GotFocus(f.txtcodfisc);
    EXPECT_EQ(f.txtcodfisc->text(), QStringLiteral("RSSMRA60E04H501X"));
    // Another kind copies nothing.
    f.Txttipo->setText(QStringLiteral("S"));
    f.txtcodfisc->clear();
    f.GotFocus(f.txtcodfisc);
    EXPECT_TRUE(f.txtcodfisc->text().isEmpty());
    // Kind and year.
    for (const char* t : {"", "s", "E"}) {
        f.Txttipo->setText(QLatin1String(t));
        f.LostFocus(f.Txttipo);
    }
    f.Txttipo->setText(QStringLiteral("X"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore inserito sul campo tipo non valido (S=Società,D=Ditta "
                                     "indivituale,E=Ente)."),
                      dialogs::vbOK);
    f.LostFocus(f.Txttipo);
    f.txtanno->setText(QStringLiteral("2006"));
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Anno non gestibile."), dialogs::vbOK);
    f.LostFocus(f.txtanno);
    // The limit lies between the two years tried: 2006 is refused and 2007 is accepted and left in
    // the box.
    f.txtanno->setText(QStringLiteral("2007"));
    f.LostFocus(f.txtanno);
    EXPECT_EQ(f.txtanno->text(), QStringLiteral("2007"));
}

TEST_F(CompanyWindow, TheMenuCommandOpensTheOpenCompanyModally) {
    // A registry of its own, so the core commands are tested without touching the shared one.
    util::CommandRegistry r;
    app::registerCoreCommands(r);
    ASSERT_TRUE(r.contains(QStringLiteral("frmNuovaazi")));
    bool aperta = false;
    // Set up before the command runs, because a modal window gives control back only once it is
    // closed. The function is called while the window is open, does its checks there and closes it
    // with Esc.
    dlg->onModal<frmNuovaazi>(QStringLiteral("frmNuovaazi"), [&](frmNuovaazi& f) {
        aperta = true;
        EXPECT_EQ(f.DA_DOVE, QStringLiteral("TABELLA"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Manutenzione dati azienda"));
        EXPECT_EQ(f.txtcodazi->text(), CODICE);
        EXPECT_TRUE(f.cmdF4->isEnabled());
        // The full list of registers, the same eight entries that vociRegcassa(true) returns.
        EXPECT_EQ(f.regcassa->count(), 8);
        // findText counts from 0, so 1 is the second entry.
        EXPECT_EQ(f.CMBIVASTANDARD->findText(QStringLiteral("Iva 22% --(22)")), 1); // after "Iva 21%"
        f.ESEGUEtastoESC();
    });
    util::Richiesta q;
    // The command sets this member on the window by its name before showing it, as finestra() does
    // by hand.
    q.membri = {{QStringLiteral("DA_DOVE"), QStringLiteral("TABELLA")}};
    q.modale = true;
    r.run(QStringLiteral("frmNuovaazi"), q);
    // The checks above run inside the function; without this flag a command that opened nothing
    // would pass.
    EXPECT_TRUE(aperta);
}

TEST_F(CompanyWindow, AnArticleTypeNoListKnowsIsReportedAndSavedAsStandard) {
    imposta(QStringLiteral("tipoarticolo"), QStringLiteral("Z"));
    // Queued before the window opens, because the anomaly is found while the record is being
    // loaded.
    dlg->expectMsgBox(QStringLiteral("Anomalia definizione tipo articolo."), dialogs::vbOK);
    frmNuovaazi& f = finestra();
    EXPECT_TRUE(f.cmbtipoart->currentText().isEmpty());
    // The box is left empty, and an empty article type is saved as D; the Z is therefore lost with
    // the first save.
    f.SALVAazienda();
    EXPECT_EQ(ditta(QStringLiteral("tipoarticolo")).str(), QStringLiteral("D"));
}

// --- creation ------------------------------------------------------------------------------

class CompanyCreation : public CompanyWindow {
protected:
    void SetUp() override {
        CompanyWindow::SetUp();
        // Starts with no company open. The archive is taken out of the context before it is
        // closed, so nothing there points to a closed database.
        ctx().DBazienda.reset();
        arch->close();
    }
    // Fills the boxes the save insists on, for a code and a year that may be wrong on purpose.
    // Leaving the code box comes last: only then, and only if it holds text, is F4 enabled.
    frmNuovaazi& compilata(const QString& codice, const QString& anno = QStringLiteral("2014")) {
        frmNuovaazi& f = finestra(QStringLiteral("NUOVAAZIENDA"));
        f.txtcodazi->setText(codice);
        f.txtanno->setText(anno);
        f.txtragsoc->setText(QStringLiteral("NUOVA LIBRERIA"));
        f.txtcitta->setText(QStringLiteral("MILANO"));
        f.txtpi->setText(PIVA_VALIDA);
        f.txtpassazi->setText(QStringLiteral("pw"));
        f.LostFocus(f.txtcodazi);
        return f;
    }
    // Counts a code over all its years, so the same company in 2014 and 2015 gives 2.
    int righe(const QString& codice) {
        return ctx().DBsistema->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_azi WHERE codice = ?"), {codice}).toInt();
    }
};

TEST_F(CompanyCreation, ANewCompanyGetsItsFolderArchiveAndListRowAndBecomesTheOpenOne) {
    // The small letters show that the mode is compared without regard to case.
    frmNuovaazi& f = finestra(QStringLiteral("nuovaazienda"));
    EXPECT_TRUE(f.txtcodazi->text().isEmpty());
    EXPECT_EQ(f.cmbivasptrasp->count(), 0); // no lists while creating
    // F4 does nothing until the code has been left holding text.
    f.txtcodazi->setText(QStringLiteral("n01"));
    f.txtragsoc->setText(QStringLiteral("NUOVA LIBRERIA"));
    // The code is filled in but its box has not been left, so the save returns without a message
    // and without a row.
    f.SALVAazienda();
    EXPECT_EQ(righe(QStringLiteral("n01")), 0);
    // Enter in an empty code field asks for the code.
    f.txtcodazi->clear();
    dlg->expectMsgBox(QStringLiteral("Digitare il codice da attribuire alla nuova azienda."), dialogs::vbOK);
    QTest::keyClick(f.txtcodazi, Qt::Key_Return);
    f.Unload();

    frmNuovaazi& g = compilata(QStringLiteral("n01"));
    g.txtmesve->setText(QStringLiteral("Benvenuti"));
    g.SALVAazienda();
    // After a creation the window closes by itself, unlike the save of an existing company, which
    // leaves it open.
    EXPECT_FALSE(g.isLoaded());
    EXPECT_EQ(righe(QStringLiteral("n01")), 1);
    const QString pw = ctx().DBsistema->scalar(QStringLiteral("SELECT password FROM sys_azi WHERE codice = 'n01'")).toString();
    EXPECT_TRUE(util::passwordMatches(pw, QStringLiteral("pw")));
    EXPECT_TRUE(files::fileExists(archivio(QStringLiteral("n01"), 2014)));
    EXPECT_EQ(ctx().AZIENDAcorrente, QStringLiteral("n01"));
    EXPECT_EQ(ctx().ANNOcorrente, QStringLiteral("2014"));
    ASSERT_TRUE(ctx().DBazienda);
    // Read through the context and not through a path: the new archive has to be the one that is
    // open, and its template record must carry the values typed in the window.
    const db::FieldValue nome(ctx().DBazienda->scalar(QStringLiteral("SELECT ditta FROM vlm_ditt")));
    EXPECT_EQ(nome.str(), QStringLiteral("NUOVA LIBRERIA"));
    EXPECT_EQ(db::FieldValue(ctx().DBazienda->scalar(QStringLiteral("SELECT messve FROM vlm_ditt"))).str(),
              QStringLiteral("Benvenuti"));
    EXPECT_EQ(db::FieldValue(ctx().DBazienda->scalar(QStringLiteral("SELECT anno FROM vlm_ditt"))).toInt(), 2014);
    // The same code for another year is another company.
    frmNuovaazi& h = compilata(QStringLiteral("n01"), QStringLiteral("2015"));
    // Uniqueness is by code and year together, so n01 for 2015 is accepted next to n01 for 2014;
    // the same code with the same year is refused in the next test.
    h.SALVAazienda();
    EXPECT_EQ(righe(QStringLiteral("n01")), 2);
}

TEST_F(CompanyCreation, CodeChecksAndFoldersThatCannotBeMadeLeaveNoRow) {
    aggiungiAzienda(QStringLiteral("DUP"), 2014, QStringLiteral("ESISTE"));
    struct Caso {
        const char* codice;
        const char* anno;
        const char* messaggio;
    };
    for (const Caso& k : {Caso{"", "2014", "Digitare il codice per la nuova azienda"},
                          Caso{"A-B", "2014", "usare solo lettere e cifre"},
                          Caso{"X Y", "2014", "usare solo lettere e cifre"},
                          Caso{"ABD", "2006", "ATTENZIONE: Anno non gestibile."},
                          Caso{"DUP", "2014", "Attenzione : Esiste già una azienda con questo codice."}}) {
        frmNuovaazi& f = compilata(QLatin1String(k.codice), QLatin1String(k.anno));
        // Forced on, because an empty code leaves F4 disabled and the save would return early;
        // this way its own check of the code is reached.
        f.cmdF4->setEnabled(true);
        dlg->expectMsgBox(QString::fromUtf8(k.messaggio), dialogs::vbOK);
        f.SALVAazienda();
        EXPECT_TRUE(f.isLoaded()) << k.codice;
        f.Unload();
    }
    // The refused duplicate added no second row to the one put in before the loop.
    EXPECT_EQ(righe(QStringLiteral("DUP")), 1);
    // A file where the folder should be.
    drives.writeFile(cartella(QStringLiteral("F01"), 2014), "x");
    frmNuovaazi& f = compilata(QStringLiteral("F01"));
    // The folder cannot be created over a file of that name. The failure must come before the row
    // is added to the company list, or the list would show a company with no archive.
    dlg->expectMsgBox(QStringLiteral("impossibile creare la cartella"), dialogs::vbOK);
    f.SALVAazienda();
    EXPECT_EQ(righe(QStringLiteral("F01")), 0);
    EXPECT_FALSE(ctx().DBazienda);
}

TEST_F(CompanyCreation, WithoutATemplateNothingIsCreated) {
    // The archive of a new company is made from this template file, so taking it away makes the
    // creation itself fail, while the folder can still be made.
    ASSERT_TRUE(files::removeFile(DATI + QStringLiteral("\\SYS\\VELMOMAX_ARK.MDB")));
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile aprire l'archivio modello"), dialogs::vbOK);
    frmNuovaazi& f = compilata(QStringLiteral("T01"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile creare l'archivio"), dialogs::vbOK);
    f.SALVAazienda();
    EXPECT_EQ(righe(QStringLiteral("T01")), 0);
    EXPECT_FALSE(files::fileExists(archivio(QStringLiteral("T01"), 2014)));
    // The window stays open with what was typed, so the user can try again.
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(CompanyCreation, AnArchiveLeftInTheFolderIsTakenBackOnlyWhenTheUserSaysSo) {
    // Closed at once, leaving a file on disk that belongs to no row in the company list.
    creaArchivio(QStringLiteral("OLD"), 2014, QStringLiteral("ARCHIVIO RIMASTO"))->close();
    frmNuovaazi& f = compilata(QStringLiteral("OLD"));
    dlg->expectMsgBox(QStringLiteral("esiste già un archivio"), dialogs::vbNo);
    f.SALVAazienda();
    EXPECT_EQ(righe(QStringLiteral("OLD")), 0);
    EXPECT_TRUE(f.isLoaded());
    // The second attempt uses the same window: answering No left the data and F4 as they were.
    dlg->expectMsgBox(QStringLiteral("esiste già un archivio"), dialogs::vbYes);
    f.SALVAazienda();
    EXPECT_EQ(righe(QStringLiteral("OLD")), 1);
    ASSERT_TRUE(ctx().DBazienda);
    // The name is the one already in the file, not the NUOVA LIBRERIA typed in the window, so
    // taking an archive back does not write the boxes over its record.
    EXPECT_EQ(db::FieldValue(ctx().DBazienda->scalar(QStringLiteral("SELECT ditta FROM vlm_ditt"))).str(),
              QStringLiteral("ARCHIVIO RIMASTO"));
}

// --- colours and pictures ------------------------------------------------------------------

TEST_F(CompanyWindow, ColoursAreChosenOrResetInUseAndStoredBySave) {
    Context& c = ctx();
    c.COLOREstampavoci = 0xC0FFC0;
    frmNuovaazi& f = finestra();
    // Noted before any change, to compare with button 5 after the reset.
    const QColor bottone5 = f.COLOREvoci[5]->palette().color(QPalette::Button);
    dlg->expectColor(QColor(1, 2, 3));
    f.SCEGLIEcolore(9);
    // Colours are stored with red in the lowest byte: red 1, green 2, blue 3 give 0x030201. Read
    // the other way round, red and blue would be swapped.
    EXPECT_EQ(c.COLOREvendite, 0x030201);
    EXPECT_EQ(f.COLOREvoci[9]->palette().color(QPalette::Button), QColor(1, 2, 3));
    dlg->expectColorCancel();
    f.SCEGLIEcolore(9);
    // A cancelled choice leaves the colour as it was and must not be taken for black, which is 0.
    EXPECT_EQ(c.COLOREvendite, 0x030201);
    // Esc keeps the colour in use, nothing stored.
    f.ESEGUEtastoESC();
    EXPECT_TRUE(ditta(QStringLiteral("COLOVF")).isNull());
    EXPECT_EQ(c.COLOREvendite, 0x030201);

    frmNuovaazi& g = finestra();
    // Index 5 opens no colour dialog: it sets the colours in use back to their defaults, including
    // the voice colour changed at the start. Its own button keeps its look.
    g.SCEGLIEcolore(5);
    EXPECT_EQ(c.COLOREstampavoci, 0);
    EXPECT_EQ(c.COLOREstampadati, 0);
    EXPECT_EQ(c.COLOREvendite, 0xC08080);
    EXPECT_EQ(c.COLOREstampasfondo, 0xFFFFFF);
    EXPECT_EQ(g.COLOREvoci[5]->palette().color(QPalette::Button), bottone5);
    dlg->expectColor(QColor(0x10, 0x20, 0x30));
    g.SCEGLIEcolore(2);
    g.SALVAazienda();
    // Index 2 was chosen after the reset, so it is stored as 0x302010 while the other fields get
    // the defaults.
    EXPECT_EQ(ditta(QStringLiteral("COLOIN")).toLong(), 0x302010);
    EXPECT_EQ(ditta(QStringLiteral("COLOSV")).toLong(), 0);
    EXPECT_EQ(ditta(QStringLiteral("COLOVF")).toLong(), 0xC08080);
    EXPECT_EQ(ditta(QStringLiteral("COLOdd")).toLong(), 0xC08000);
}

TEST_F(CompanyWindow, TheLogoIsStoredLoadedBackAndRemoved) {
    QImage immagine(4, 3, QImage::Format_RGB32);
    immagine.fill(QColor(10, 20, 30));
    // One pixel off the centre, so an image mirrored left to right, where it would move to (2,1),
    // is not equal to the original.
    immagine.setPixelColor(1, 1, QColor(200, 0, 0));
    const QByteArray bmp = company::bytesBitmap(immagine);
    ASSERT_FALSE(bmp.isEmpty());
    drives.writeFile(QStringLiteral("C:\\LOGHI\\LOGO.BMP"), bmp);

    frmNuovaazi& f = finestra();
    EXPECT_TRUE(f.logo->pixmap().isNull());
    dlg->expectFile(QStringLiteral("C:\\LOGHI\\LOGO.BMP"));
    f.CERCAimmagine();
    // Choosing a file changes only the preview. Storing is a separate step, with a button of its
    // own apart from the save of the company.
    EXPECT_FALSE(f.logo->pixmap().isNull());
    EXPECT_TRUE(ditta(QStringLiteral("logoditta")).isNull()); // chosen, not stored yet
    f.SALVAimmagine();
    EXPECT_EQ(ditta(QStringLiteral("logoditta")).value().toByteArray(), bmp);
    // The length is kept beside the bytes and has to match them, since reading relies on it.
    EXPECT_EQ(ditta(QStringLiteral("DimensioneMatrice")).toLong(), bmp.size());
    EXPECT_EQ(company::leggeLogo(), bmp);
    const QImage caricata = company::CARICASALVAIMG(QStringLiteral("c"), QStringLiteral("DITTA"), false);
    // Brought to the format of the original so that the comparison is about pixels and not about
    // how they are held in memory.
    EXPECT_EQ(caricata.convertToFormat(QImage::Format_RGB32), immagine);
    f.Unload();

    frmNuovaazi& g = finestra();
    EXPECT_FALSE(g.logo->pixmap().isNull());
    dlg->expectMsgBox(QStringLiteral("Confermi la rimozione dell'immagine ? "), dialogs::vbNo);
    g.RIMUOVEimmagine();
    EXPECT_EQ(company::leggeLogo(), bmp);
    dlg->expectMsgBox(QStringLiteral("Confermi la rimozione dell'immagine ? "), dialogs::vbYes);
    g.RIMUOVEimmagine();
    EXPECT_TRUE(g.logo->pixmap().isNull());
    // After the removal the length is 0, and both ways of reading the logo then find no picture.
    EXPECT_EQ(ditta(QStringLiteral("DimensioneMatrice")).toLong(), 0);
    EXPECT_TRUE(company::leggeLogo().isEmpty());
    EXPECT_TRUE(company::CARICASALVAIMG(QStringLiteral("C"), QStringLiteral("DITTA"), false).isNull());

    // A failed store is reported.
    arch->execute(QStringLiteral("DELETE FROM vlm_ditt"));
    // With its only record deleted, vlm_ditt has no row to take the picture, so the store must say
    // so and not end in silence.
    dlg->expectFile(QStringLiteral("C:\\LOGHI\\LOGO.BMP"));
    g.CERCAimmagine();
    dlg->expectMsgBox(QStringLiteral("Attenzione: immagine non salvata"), dialogs::vbOK);
    g.SALVAimmagine();
}

TEST_F(CompanyWindow, TheBackgroundPictureComesFromTheTableOfTheScreenSize) {
    const QByteArray bytes("immagine-800");
    ctx().DBcomune->execute(QStringLiteral("UPDATE IMG800 SET IMG = ?, DimensioneMatrice = ?"), {bytes, bytes.size()});
    // Bytes with a length of 0 count as no picture, so the old content of this table must not be
    // returned for 1024 by 768.
    ctx().DBcomune->execute(QStringLiteral("UPDATE IMG1024 SET IMG = ?, DimensioneMatrice = 0"), {QByteArray("vecchia")});
    EXPECT_EQ(company::leggeSfondo(QSize(800, 600)), bytes);
    EXPECT_TRUE(company::leggeSfondo(QSize(1024, 768)).isEmpty());
    EXPECT_TRUE(company::leggeSfondo(QSize(1280, 1024)).isEmpty());
    EXPECT_TRUE(company::leggeSfondo(QSize(640, 480)).isEmpty());
    // Without the common database the answer is an empty array, so callers have one case to handle
    // for every missing picture.
    ctx().DBcomune.reset();
    EXPECT_TRUE(company::leggeSfondo(QSize(800, 600)).isEmpty());
}

TEST(CompanyValues, CodesAndCashRegisterTexts) {
    // Only plain letters and digits pass, in either case. An accented letter, a slash or dots are
    // refused, which matters because the code also names the company's folder.
    for (const auto& [codice, valido] : {std::pair{"001", true}, std::pair{"AbC", true}, std::pair{"", false},
                                         std::pair{"A/B", false}, std::pair{"..", false}, std::pair{"È1", false}})
        EXPECT_EQ(company::codiceAziendaValido(QString::fromUtf8(codice)), valido) << codice;
    for (const auto& [testo, scritto, box] :
         {std::tuple{" 0 Non installato", "0", "0"}, std::tuple{"0 Non Installato", "0", "0"},
          std::tuple{" 7 Olivetti Nettuna (gestionale) Win 7", " 7", " 7 Olivetti Nettuna (gestionale) Win 7"},
          std::tuple{"9", "9", "9"}}) {
        // A copy that can be changed, because salvaRegcassa also rewrites its argument. For type 0
        // both the result and the text become "0"; for other types the result is the first two
        // characters and the text stays, so " 7 Olivetti..." gives " 7". A single "9" is returned
        // whole.
        QString t = QString::fromLatin1(testo);
        EXPECT_EQ(company::salvaRegcassa(t), QLatin1String(scritto)) << testo;
        EXPECT_EQ(t, QLatin1String(box)) << testo;
    }
    // The flag chooses between the short list of three registers and the full one of eight.
    EXPECT_EQ(company::vociRegcassa(false).size(), 3);
    EXPECT_EQ(company::vociRegcassa(true).size(), 8);
}

} // namespace
