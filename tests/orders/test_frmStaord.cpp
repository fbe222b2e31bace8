// The supplier order window: its kinds that hold each other, the list of the order lines with an
// adjustment file, the check against the bookings, and the quantities changed, cleared and given
// back to be ordered.
#include "ordini_prova.h"

#include "orders/file_ordini.h"
#include "orders/frmStaord.h"
#include "orders/lista_ordini.h"
#include "orders/orders.h"
#include "printing/printing.h"
#include "printing/stampa_ordini.h"
#include "platform/printer.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer_run.h"
#include "support/db_fixture.h"
#include "support/temp_drives.h"
#include "util/installation_settings.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace velmo::testing {
namespace {

using orders::frmStaord;
using vb::Currency;

class TestFrmStaord : public FinestraOrdini<frmStaord> {
protected:
    void SetUp() override {
        FinestraOrdini::SetUp();
        ctx().FORMATOquantita = QStringLiteral("0.00");
        ctx().PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\ABC_2024");
        db().execute(QStringLiteral("DELETE FROM vlm_art"));
        db().execute(QStringLiteral("DELETE FROM vlm_01s"));
        db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = '2' WHERE CODICE = 'FORN2'"));
        articoloOrdini(QStringLiteral("L100"), QStringLiteral("Atlante"));
        articoloOrdini(QStringLiteral("L200"), QStringLiteral("Biologia"));
        articoloOrdini(QStringLiteral("L300"), QStringLiteral("Chimica"), {}, QStringLiteral("FORN2"));
        db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = CODICE, GIACENZA = 1"));
        deposito(QStringLiteral("L100"), QStringLiteral("DP"), 1, 0, 10);
        deposito(QStringLiteral("L200"), QStringLiteral("DP"), 1, 0, 0);
        ordine(QStringLiteral("L100"), QStringLiteral("FORN1"), 3, 2);
        ordine(QStringLiteral("L200"), QStringLiteral("FORN1"), 4, 5);
        ordine(QStringLiteral("L300"), QStringLiteral("FORN2"), 0, 7);
        apri(orders::staord());
    }
    QStringList colonna(int c) {
        QStringList l;
        for (int r = 0; r < f->lista->rowCount(); ++r)
            l << f->cella(r, c);
        return l;
    }
    TempDrives drives_;
};

TEST_F(TestFrmStaord, ApreConITipiCheSiTengonoLUnoConLAltro) {
    EXPECT_TRUE(f->chkdatra->isChecked());
    EXPECT_TRUE(f->chkeffeno->isChecked());
    EXPECT_TRUE(f->chkcam->isChecked());
    EXPECT_FALSE(f->chktra->isChecked() || f->chkeffesi->isChecked());
    EXPECT_EQ(f->ORDine->currentText(), QStringLiteral("TIPO ORDINAMENTO DEI DATI"));
    EXPECT_EQ(f->ELABORAsu->currentText(), QStringLiteral("Nessuna elaborazione"));
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(f->keyBar()->button(k)->isEnabled(), k == 0 || k == 2 || k == 5) << k;
    // Effective works on the lines to transmit; ticking "Trasmesso" makes the print simulated.
    f->chktra->setChecked(true);
    EXPECT_FALSE(f->chkdatra->isChecked());
    EXPECT_TRUE(f->chkeffeno->isChecked());
    f->chkcam->setChecked(false);
    f->chkeffesi->setChecked(true);
    EXPECT_TRUE(f->chkdatra->isChecked());
    EXPECT_FALSE(f->chktra->isChecked());
    EXPECT_FALSE(f->chkeffeno->isChecked());
    EXPECT_TRUE(f->chkcam->isChecked());
    f->chktra->setChecked(true);
    EXPECT_FALSE(f->chkeffesi->isChecked());
    EXPECT_TRUE(f->chkeffeno->isChecked());
    // The supplier chosen sets its export type and disables the customer code for every supplier.
    f->Fornitore->setEditText(QStringLiteral("FORN2"));
    QTest::keyClick(f->Fornitore, Qt::Key_Return);
    EXPECT_EQ(f->TipoEspor->currentText(), QStringLiteral("Gruppo RCS  --(2)"));
    EXPECT_FALSE(f->TXTcodcliente->isEnabled());
    f->Fornitore->setEditText(QStringLiteral("Tutti i fornitori"));
    QTest::keyClick(f->Fornitore, Qt::Key_Return);
    EXPECT_TRUE(f->Fornitore->currentText().isEmpty());
    EXPECT_EQ(f->TipoEspor->currentText(), QStringLiteral("Nessuna esportazione"));
    EXPECT_TRUE(f->TXTcodcliente->isEnabled());
}

// F2 of the parameters names each order file of the folder; an empty folder is said so, not
// passed over in silence.
TEST_F(TestFrmStaord, F2NominaIFileDegliOrdiniOppureDiceCheNonCeNeSono) {
    const QString cartella = orders::CREAFILEordini::cartellaOrdini();
    dlg->expectMsgBox(QStringLiteral("Nessun file di ordini nella cartella ") + cartella + QStringLiteral("."), dialogs::vbOK);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_F2);
    EXPECT_EQ(dlg->calls().size(), 1u);
    drives_.writeFile(cartella + QStringLiteral("ORD00001.TXT"), QByteArray("riga"));
    dlg->expectMsgBox(QStringLiteral("ORD00001.TXT"), dialogs::vbOK);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_F2);
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("ORD00001.TXT"));
    EXPECT_EQ(dlg->calls().size(), 2u);
}

TEST_F(TestFrmStaord, ListaConRettificaVerificaEModificheDelleQuantita) {
    // An adjustment file: two lines for L100, one for a code nobody orders, two that cannot be used.
    const QString file = QStringLiteral("C:\\rettifica.txt");
    ASSERT_TRUE(files::writeLines(file, {QStringLiteral("A"), QStringLiteral("L100        \t1"),
                                         QStringLiteral("L100\t0,5"), QStringLiteral("X999\t4"),
                                         QStringLiteral("L200\tdue")}));
    dlg->expectFile(file);
    f->chkrett->setChecked(true);
    EXPECT_EQ(f->FILErettifica, file);
    dlg->expectMsgBox(QStringLiteral("righe del file di rettifica non utilizzate:\r\n"
                                     "riga 5: quantità non numerica (due) per L200"),
                      dialogs::vbOK);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stampa ordini con rettifica a DETRAZIONE delle quantità"));
    // By supplier first; the quantity to order less what the file takes off.
    EXPECT_EQ(colonna(0), (QStringList{"L100", "L200", "L300"}));
    EXPECT_EQ(colonna(7), (QStringList{"0,50", "5,00", "7,00"}));
    EXPECT_EQ(f->ALTRIORDINI.size(), 1);
    EXPECT_EQ(f->keyBar()->button(2)->text(), QStringLiteral("F&2"));
    EXPECT_FALSE(f->keyBar()->button(2)->isEnabled());

    // F4: L100 has 10 booked against 0,5 + 3 + 1: the shortfall 5,5 is added when asked. L300
    // has no stock row in its store.
    db().execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'L300'"));
    dlg->expectMsgBox(QStringLiteral("Totale giacenza+ordini (trasmessi e da trasmettere) 4,5"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE : Codice articolo L300 NON TROVATO."), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Verifica conclusa."), dialogs::vbOK);
    f->keyBar()->button(4)->click();
    EXPECT_EQ(daOrdinare(QStringLiteral("L100")), QStringLiteral("7,5"));
    EXPECT_EQ(f->cella(0, 7), QStringLiteral("6,00"));  // 0,5 shown plus 5,5

    // F6 on L200: Cancel writes nothing; 8 confirmed is written.
    f->lista->setCurrentCell(1, 0);
    dlg->expectInputCancel();
    f->keyBar()->button(6)->click();
    EXPECT_EQ(daOrdinare(QStringLiteral("L200")), QStringLiteral("5"));
    dlg->expectInput(QStringLiteral("8"));
    dlg->expectMsgBox(QStringLiteral("Confermi la modifica della quantità ? "), dialogs::vbYes);
    f->keyBar()->button(6)->click();
    EXPECT_EQ(daOrdinare(QStringLiteral("L200")), QStringLiteral("8"));
    EXPECT_EQ(f->cella(1, 7), QStringLiteral("8,00"));
    // F1 on L200: No first, then Yes; the row leaves the list and the next takes its place.
    dlg->expectMsgBox(QStringLiteral("Confermi l'eliminazione della quantità IN ORDINE ? "), dialogs::vbNo);
    f->keyBar()->button(1)->click();
    EXPECT_EQ(f->lista->rowCount(), 3);
    dlg->expectMsgBox(QStringLiteral("Confermi l'eliminazione della quantità IN ORDINE ? "), dialogs::vbYes);
    f->keyBar()->button(1)->click();
    EXPECT_EQ(daOrdinare(QStringLiteral("L200")), QStringLiteral("0"));
    EXPECT_EQ(colonna(0), (QStringList{"L100", "L300"}));
    EXPECT_EQ(f->lista->currentRow(), 1);
    // Esc: back to the parameters.
    QTest::keyClick(f->lista, Qt::Key_Escape);
    EXPECT_FALSE(f->paginaLista());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stampa ordini"));
    dlg->expectAllAnswered();
}

TEST_F(TestFrmStaord, GliOrdinatiRiportatiDaOrdinareSoloNelDepositoDellArticolo) {
    f->chktra->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stampa ordini trasmessi "));
    EXPECT_EQ(colonna(0), (QStringList{"L100", "L200"}));
    EXPECT_EQ(f->keyBar()->button(2)->text(), QStringLiteral("F&2 Riporta articoli in       ' Ordini da trasmettere '"));
    // L200's line is of a store it has no stock row in: said, and left as it was.
    db().execute(QStringLiteral("UPDATE vlm_ord SET MAGA = 'M2' WHERE CODICE = 'L200'"));
    f->CARICAlista();
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE : Codice articolo L200 NON TROVATO nel deposito M2"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    f->keyBar()->button(2)->click();
    EXPECT_EQ(righeOrdine(), (QStringList{"L100 FORN1 DP 0/5", "L200 FORN1 M2 4/5", "L300 FORN2 DP 0/7"}));
    // No stock row of another store was given this store.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE MAGA = 'DP'")).toInt(), 3);
    EXPECT_FALSE(f->isVisible());
    dlg->expectAllAnswered();
}

// An effective print marks the lines ordered, numbers the order and writes its file only when
// the printer took it: refused, everything stays as it was and the window stays on its list.
// A book with only its barcode goes out under the barcode.
TEST_F(TestFrmStaord, StampaEffettivaRifiutataNonSegnaNullaPoiRiuscitaConIlBarcode) {
    files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\ordini"));
    printing::registerPrinting();
    dlg->setPrinters({{QStringLiteral("Ufficio"), true}});
    ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = '1', NOSTROCODICE = 'N1' WHERE CODICE = 'FORN1'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = NULL WHERE CODICE = 'FORN2'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = NULL, BC = '9788800000017' WHERE CODICE = 'L200'"));
    const QStringList prima{"L100 FORN1 DP 3/2", "L200 FORN1 DP 4/5", "L300 FORN2 DP 0/7"};
    ASSERT_EQ(righeOrdine(), prima);
    f->chkeffesi->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    auto numeri = [this] { return db().scalar(QStringLiteral("SELECT COALESCE(SUM(progord), 0) FROM vlm_fo")).toInt(); };
    const QString cartella = orders::CREAFILEordini::cartellaOrdini();

    print::setOutputSink([](const print::Job&, QString* e) {
        *e = QStringLiteral("nessuna stampante");
        return false;
    });
    dlg->expectMsgBox(QStringLiteral("stampa non riuscita"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'ordine non è stato stampato: nessuna riga è stata segnata come "
                                     "ordinata e nessun file ordine è stato creato."),
                      dialogs::vbOK);
    f->keyBar()->button(9)->click();
    EXPECT_EQ(righeOrdine(), prima);
    EXPECT_EQ(numeri(), 0);
    EXPECT_TRUE(files::listFolder(cartella).isEmpty()) << files::listFolder(cartella).join(' ').toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->paginaLista());

    int stampati = 0;
    print::setOutputSink([&stampati](const print::Job&, QString*) {
        ++stampati;
        return true;
    });
    f->keyBar()->button(9)->click();
    EXPECT_GT(stampati, 0);
    EXPECT_EQ(righeOrdine(), (QStringList{"L100 FORN1 DP 5/0", "L200 FORN1 DP 9/0", "L300 FORN2 DP 7/0"}));
    EXPECT_EQ(numeri(), 2);
    const std::optional<QStringList> righe = files::readLines(files::joinWin(cartella, QStringLiteral("FORN1_N1_1.txt")));
    ASSERT_TRUE(righe.has_value()) << files::listFolder(cartella).join(' ').toStdString();
    ASSERT_EQ(righe->size(), 4);
    EXPECT_EQ(righe->at(0), QStringLiteral("A"));
    EXPECT_TRUE(righe->at(1).startsWith(QStringLiteral("L100")));
    EXPECT_TRUE(righe->at(2).startsWith(QStringLiteral("9788800000017"))) << righe->at(2).toStdString();
    EXPECT_EQ(righe->at(3), QStringLiteral("B"));
    EXPECT_FALSE(f->isVisible());
    print::setOutputSink({});
    dlg->expectAllAnswered();
}

// The key-and-value file of an order printed for real holds each barcode in its record of
// twelve: a 13-digit barcode goes out with its first twelve digits.
TEST_F(TestFrmStaord, IlFileChiaveValoreTieneIlBarcodeInDodici) {
    files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\ordini"));
    printing::registerPrinting();
    dlg->setPrinters({{QStringLiteral("Ufficio"), true}});
    ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = '7', NOSTROCODICE = 'N1' WHERE CODICE = 'FORN1'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = NULL WHERE CODICE = 'FORN2'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET BC = '9788800000017' WHERE CODICE = 'L200'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET BC = '12345' WHERE CODICE = 'L100'"));
    print::setOutputSink([](const print::Job&, QString*) { return true; });
    f->chkeffesi->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    f->keyBar()->button(9)->click();
    const std::optional<QStringList> righe =
        files::readLines(files::joinWin(orders::CREAFILEordini::cartellaOrdini(), QStringLiteral("N1.ord")));
    ASSERT_TRUE(righe.has_value()) << files::listFolder(orders::CREAFILEordini::cartellaOrdini()).join(' ').toStdString();
    EXPECT_TRUE(righe->contains(QStringLiteral("12345        2"))) << righe->join(u'|').toStdString();
    EXPECT_TRUE(righe->contains(QStringLiteral("978880000001 5"))) << righe->join(u'|').toStdString();
    print::setOutputSink({});
    dlg->expectAllAnswered();
}

// One file for every supplier: a supplier without its customer code stops the run, and the
// suppliers before it are neither ordered nor numbered, their file not left half-written.
TEST_F(TestFrmStaord, UnSoloFileTuttoONiente) {
    files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\ordini"));
    printing::registerPrinting();
    dlg->setPrinters({{QStringLiteral("Ufficio"), true}});
    ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
    db().execute(QStringLiteral("UPDATE vlm_fo SET NOSTROCODICE = 'N1' WHERE CODICE = 'FORN1'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET NOSTROCODICE = NULL WHERE CODICE = 'FORN2'"));
    print::setOutputSink([](const print::Job&, QString*) { return true; });
    const QStringList prima = righeOrdine();
    f->chkeffesi->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    f->TipoEspor->setEditText(QStringLiteral("Formato testo --(1)"));
    f->TXTcodcliente->setEnabled(true);
    f->TXTcodcliente->setText(QStringLiteral("CLI9"));
    // Said before anything is drawn, by print and by preview alike.
    for (int k : {9, 8}) {
        if (k == 8)
            dlg->expectMsgBox(QStringLiteral("SI VUOLE COMUNQUE CONTINUARE ?"), dialogs::vbYes);
        const QString messaggio = QStringLiteral("Attenzione: Esportazione dell'ordine impossibile, manca il codice "
                                                 "cliente nell'anagrafica del fornitore.");
        dlg->expectMsgBox(messaggio, dialogs::vbOK);
        f->keyBar()->button(k)->click();
        // The message as it stands, nothing added to it.
        EXPECT_EQ(dlg->lastMessage(), messaggio);
    }
    EXPECT_EQ(righeOrdine(), prima);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(SUM(progord), 0) FROM vlm_fo")).toInt(), 0);
    EXPECT_TRUE(files::listFolder(orders::CREAFILEordini::cartellaOrdini()).isEmpty());
    EXPECT_TRUE(f->isVisible());
    print::setOutputSink({});
    orders::scrittoreOrdini().codicePerTutti.clear();
    dlg->expectAllAnswered();
}

class ListaOrdiniStaord : public ArchivioOrdini {};

TEST_F(ListaOrdiniStaord, CodiciDelFornitoreDescrizioniERettificaDiTreRighe) {
    ctx().FORMATOquantita = QStringLiteral("0");
    db().execute(QStringLiteral("DELETE FROM vlm_art"));
    articoloOrdini(QStringLiteral("A1"), QStringLiteral("  Algebra  "));
    articoloOrdini(QStringLiteral("A2"), QStringLiteral("Atlante"), {}, QStringLiteral("FORN2"));
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = 'CASA', BC = '978', VOLUME = '2' WHERE CODICE = 'A1'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = 'CASA', VOLUME = 'u' WHERE CODICE = 'A2'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET USACODFOR = 1 WHERE CODICE = 'FORN2'"));
    ordine(QStringLiteral("A1"), QStringLiteral("FORN1"), 0, 10);
    ordine(QStringLiteral("A2"), QStringLiteral("FORN2"), 0, 10, QStringLiteral("SPEC-2"));
    ordine(QStringLiteral("SPARITO"), QStringLiteral("FORN1"), 0, 3);  // its article is gone
    orders::OpzioniStaord o;
    o.deposito = QStringLiteral("DP");
    o.codicecasaOrdini = true;
    // Four lines of one code: three go to the first row with it.
    QList<orders::Rettifica> r;
    for (int i = 0; i < 4; ++i)
        r << orders::Rettifica{QStringLiteral("CASA"), Currency::fromInt(1)};
    QList<orders::RigaStaord> l = orders::caricaListaStaord(db(), o, &r);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].celle.mid(0, 3), (QStringList{"A1", "CASA", "Algebra /2"}));
    EXPECT_EQ(l[0].celle[orders::colonnaStaord::DaOrdinare], QStringLiteral("7"));
    // The supplier that orders by its own codes: its code, and the description as it stands.
    EXPECT_EQ(l[1].celle.mid(0, 3), (QStringList{"A2", "SPEC-2", "Atlante"}));
    EXPECT_EQ(r.size(), 1);
    // The barcode in place of the code, the house code kept hidden.
    o.barcode = true;
    l = orders::caricaListaStaord(db(), o);
    EXPECT_EQ(l[0].celle[orders::colonnaStaord::CodiceCasa], QStringLiteral("978"));
    EXPECT_EQ(l[0].celle[orders::colonnaStaord::Barcode], QStringLiteral("CASA"));
    // Nothing was deleted to list them.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord")).toInt(), 3);
    EXPECT_EQ(orders::quantitaStaord(Currency::parse(QStringLiteral("-2,75")), true), QStringLiteral("-2"));
}

TEST_F(ListaOrdiniStaord, FileDiRettificaConLeRigheNonUtilizzabiliElencate) {
    TempDrives drives;
    ASSERT_TRUE(files::writeLines(QStringLiteral("C:\\r.txt"),
                                  {QStringLiteral("A"), QStringLiteral("L100         \t  2  "), QStringLiteral("\t3"),
                                   QStringLiteral("L200\t12345678901234"), QStringLiteral("")}));
    const orders::FileRettifica f = orders::leggeRettifica(QStringLiteral("C:\\r.txt"));
    ASSERT_TRUE(f.letto);
    ASSERT_EQ(f.righe.size(), 2);
    EXPECT_EQ(f.righe[0].codice, QStringLiteral("L100"));
    EXPECT_EQ(f.righe[0].quantita, Currency::fromInt(2));
    EXPECT_EQ(f.righe[1].quantita, Currency::fromInt(1234567890));  // ten characters after the tab
    // The head line "A" of the program's own order file is no adjustment: it is not reported.
    EXPECT_EQ(f.scartate, (QStringList{"riga 3: senza codice"}));
    EXPECT_FALSE(orders::leggeRettifica(QStringLiteral("C:\\manca.txt")).letto);
}

// The effective print of two suppliers: a segment each, its order number, the printed lines
// marked ordered, the file of the supplier that receives them; a layout that draws nothing says so.
TEST_F(TestFrmStaord, StampaEffettivaNumeraSegnaOrdinatoEScriveIlFile) {
    files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\ordini"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = '1', NOSTROCODICE = 'C77', PROGORD = 4 WHERE CODICE = 'FORN1'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = NULL, PROGORD = 9 WHERE CODICE = 'FORN2'"));
    db().execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ED1', 'Editrice Uno')"));
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = 'ED1', PREZZOA = 5"));
    // L300's publisher is not in the registry: its heading comes from the data folder's catalogue,
    // opened for the run with the catalogues' password.
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = 'ED9' WHERE CODICE = 'L300'"));
    ctx().PERCORSOdati = QStringLiteral("C:\\VELMO");
    {
        db::DatabasePtr cat = makeDatabaseAt(QStringLiteral("C:\\VELMO\\CATALOGO.MDB"), schema::DbKind::Catalogue,
                                             util::installationSettings().passwordCataloghi);
        cat->execute(QStringLiteral("INSERT INTO vlm_cat (BC, EDITORE) VALUES ('L300', 'Editrice del catalogo')"));
    }
    f->chkeffesi->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    auto stampa = [this](const QString& modulo) {
        print::PrintRun run;
        run.A_stavid = QStringLiteral("V");
        print::RunScope scope(run);
        print::PrintCall c;
        c.A_MODULO = modulo;
        c.A_stavid = QStringLiteral("V");
        c.RIGHEintestazione = QStringList(22, QString());
        c.RIGHEintestazione[1] = QStringLiteral("Libreria Rossi");
        c.RIGHEintestazione[3] = QStringLiteral("40100 Bologna");
        c.A_RS1 = f->RSordini.get();
        f->stampaEseguita = false;
        printing::STAMPAordini(c);
        print::CHIUDEpagine(run);
        std::vector<QStringList> pagine;
        for (const auto& p : run.PAGINEanteprima)
            if (p) {
                QStringList t;
                for (const print::Item& i : p->items)
                    if (i.kind == print::ItemKind::Text)
                        t << i.text;
                pagine.push_back(t);
            }
        return pagine;
    };
    // A layout that is none of the order's: said, nothing drawn, nothing changed.
    dlg->expectMsgBox(QStringLiteral("non stampa gli ordini ai fornitori"), dialogs::vbOK);
    EXPECT_TRUE(stampa(QStringLiteral("CA")).empty());
    EXPECT_FALSE(f->stampaEseguita);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PROGORD FROM vlm_fo WHERE CODICE = 'FORN1'")).toInt(), 4);

    const std::vector<QStringList> p = stampa(QStringLiteral("SN"));
    EXPECT_TRUE(f->stampaEseguita);
    ASSERT_EQ(p.size(), 2u);  // a page per supplier
    EXPECT_TRUE(p[0].contains(QStringLiteral("Numero ordine 5"))) << p[0].join('|').toStdString();
    EXPECT_TRUE(p[0].contains(QStringLiteral("Nostro codice cliente C77")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("Editrice Uno (ED1)")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Editrice del catalogo (ED9)"))) << p[1].join('|').toStdString();
    EXPECT_TRUE(p[0].contains(QStringLiteral("Totale articoli elaborati  2, Tot. quantità 7,00 per un valore di € 35,00")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Numero ordine 10")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Totale articoli 1, Tot. quantità 7,00 per un valore di € 35,00 (prezzo acq.)")));
    // Each printed line is ordered, found by its key.
    EXPECT_EQ(righeOrdine(), (QStringList{"L100 FORN1 DP 5/0", "L200 FORN1 DP 9/0", "L300 FORN2 DP 7/0"}));
    // The supplier with an export type got its file; the other none.
    EXPECT_EQ(files::listFolder(ctx().PERCORSOazienda + QStringLiteral("\\ordini\\")),
              QStringList{QStringLiteral("FORN1_C77_5.txt")});
    EXPECT_EQ(files::readLines(ctx().PERCORSOazienda + QStringLiteral("\\ordini\\FORN1_C77_5.txt")).value_or(QStringList{}),
              (QStringList{"A", "L100         \t2,00", "L200         \t5,00", "B"}));
    dlg->expectAllAnswered();
}

// An adjustment that takes more than the line holds leaves nothing to send: the line is not
// listed, so it never reaches the supplier or the order as a negative quantity.
TEST_F(ListaOrdiniStaord, RettificaMaggioreDellaRigaNonMandaQuantitaNegative) {
    db().execute(QStringLiteral("DELETE FROM vlm_art"));
    articoloOrdini(QStringLiteral("R1"), QStringLiteral("Romanzo"));
    articoloOrdini(QStringLiteral("R2"), QStringLiteral("Racconti"));
    ordine(QStringLiteral("R1"), QStringLiteral("FORN1"), 0, 3);
    ordine(QStringLiteral("R2"), QStringLiteral("FORN1"), 0, 3);
    orders::OpzioniStaord o;
    o.deposito = QStringLiteral("DP");
    o.codicecasaOrdini = true;
    o.daTrasmettere = true;
    QList<orders::Rettifica> r{{QStringLiteral("CC-R1"), Currency::fromInt(5)}, {QStringLiteral("CC-R2"), Currency::fromInt(1)}};
    const QList<orders::RigaStaord> l = orders::caricaListaStaord(db(), o, &r);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].codice, QStringLiteral("R2"));
    EXPECT_EQ(l[0].daOrdinare, Currency::fromInt(2));
}

// "Non indicare i dati del fornitore" leaves the supplier's name off the page, not the order
// file: the customer code and the number it needs stay.
TEST_F(TestFrmStaord, SenzaIDatiDelFornitoreIlFileDellOrdineSiScriveComunque) {
    files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\ordini"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = '1', NOSTROCODICE = 'C77', PROGORD = 4 WHERE CODICE = 'FORN1'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = NULL WHERE CODICE = 'FORN2'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = 5"));
    f->chkeffesi->setChecked(true);
    f->chkNOfor->setChecked(true);
    f->keyBar()->button(5)->click();
    ASSERT_TRUE(f->paginaLista());
    print::PrintRun run;
    run.A_stavid = QStringLiteral("V");
    print::RunScope scope(run);
    print::PrintCall c;
    c.A_MODULO = QStringLiteral("SN");
    c.A_stavid = QStringLiteral("V");
    c.RIGHEintestazione = QStringList(22, QString());
    c.A_RS1 = f->RSordini.get();
    printing::STAMPAordini(c);
    print::CHIUDEpagine(run);
    QStringList testi;
    for (const auto& pagina : run.PAGINEanteprima)
        if (pagina)
            for (const print::Item& i : pagina->items)
                if (i.kind == print::ItemKind::Text)
                    testi << i.text;
    EXPECT_TRUE(f->stampaEseguita);
    EXPECT_FALSE(testi.contains(QStringLiteral("Spettabile")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Numero ordine 5"))) << testi.join('|').toStdString();
    EXPECT_EQ(files::readLines(ctx().PERCORSOazienda + QStringLiteral("\\ordini\\FORN1_C77_5.txt")).value_or(QStringList{}),
              (QStringList{"A", "L100         \t2,00", "L200         \t5,00", "B"}));
    dlg->expectAllAnswered();
}

} // namespace
} // namespace velmo::testing
