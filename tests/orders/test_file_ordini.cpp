// Supplier order files and return files: each export type's name and content, the return
// prefix, the open-close switch, the copy to a chosen drive and the names made from codes.
#include "orders/file_ordini.h"

#include "platform/context.h"
#include "platform/files.h"
#include "support/scripted_dialogs.h"
#include "support/leggi_xlsx.h"
#include "support/temp_drives.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::orders;

namespace {

const QString kAzienda = QStringLiteral("C:\\VELMO\\DATI\\ABC_2024");
// Written in lower case on purpose of comparison with SetUp, which creates "ORDINI" and "Resi":
// the folders must be found whatever the case of their names.
const QString kOrdini = kAzienda + QStringLiteral("\\ordini\\");
const QString kResi = kAzienda + QStringLiteral("\\resi\\");

vb::Currency q(double v) { return vb::Currency::fromDouble(v); }

// One order row, with the three codes the formats choose from. Types 1 and 5 write codice cut to
// 13 characters; type 7 writes the first 12 of barcode; type 6 writes ean, or barcode where ean is
// empty, followed by codice cut to 12.
struct Riga {
    const char* codice;
    double quantita;
    const char* titolo;
    const char* ean;
    const char* barcode;
};

// Three rows: a plain one, one with a long code, a half copy and no EAN, one of no copies.
const std::vector<Riga> kRighe = {
    {"CC1", 2, "Grammatica latina", "ART1", "9788808123456"},
    {"CODICELUNGO123", 2.5, "Atlante", "", "9788808000017"},
    {"CC3", 0, "Dizionario", "ART3", ""},
};

// Fixture for the order and return files. One writer, w, serves a whole test, so its open file,
// its chosen drive and the code for every supplier carry over from one order to the next. The
// drives are declared before it and so outlive it.
class FileOrdini : public velmo::testing::DialogsTest {
protected:
    velmo::testing::TempDrives drives_;
    CREAFILEordini w;

    void SetUp() override {
        DialogsTest::SetUp();
        // The context is reset before the values below are set, so nothing set by an earlier test
        // remains in it.
        resetContext();
        ctx().PERCORSOazienda = kAzienda;
        // Type 1 takes its two decimals from this format: 2 copies are written "2,00".
        ctx().FORMATOquantita = QStringLiteral("0.00");
        ctx().VERSIONEeseguibile = QStringLiteral("3.1.0");
        // The fixed day makes the date line of type 6 predictable: "05/09/2024".
        setClock([] { return QDateTime(QDate(2024, 9, 5), QTime(10, 0)); });
        files::makeFolder(kAzienda + QStringLiteral("\\ORDINI"));
        files::makeFolder(kAzienda + QStringLiteral("\\Resi"));
    }
    void TearDown() override {
        // The fixed clock is global, so it is removed here or it would reach the tests that run
        // afterwards.
        setClock({});
        DialogsTest::TearDown();
    }

    // Fills one call with the same customer, supplier and order number for any phase. The
    // open-close switch is on by default; callers sending rows may turn it off.
    ChiamataFileOrdine chiamata(const char* fase, const QString& tipo) {
        ChiamataFileOrdine c;
        c.fase = QLatin1String(fase);
        c.tipo = tipo;
        c.codiceCliente = QStringLiteral("C77");
        c.numeroOrdine = QStringLiteral("17");
        c.fornitore = QStringLiteral("F1");
        c.ragioneSociale = QStringLiteral("Libreria Rossi");
        c.localita = QStringLiteral("40100 Bologna");
        c.apreChiude = true;
        return c;
    }
    // An order as the order print writes it: open, the rows numbered 1, 2, 3, close.
    EsitoFileOrdine ordine(const QString& tipo, const QString& cliente = QStringLiteral("C77"),
                           const QString& fornitore = QStringLiteral("F1")) {
        // Customer and supplier given to this helper go into the open. The rows and the close keep
        // the default supplier F1, so a text file's name has to be settled at the open.
        ChiamataFileOrdine a = chiamata("APRE", tipo);
        a.codiceCliente = cliente;
        a.fornitore = fornitore;
        EsitoFileOrdine e = w.SCRIVEfileordine(a);
        // A refused open ends the order here, and callers get its state and message instead of
        // those of the close.
        if (e.stato != EsitoFileOrdine::Fatto)
            return e;
        vb::Currency totale;
        int n = 0;
        for (const Riga& r : kRighe) {
            ChiamataFileOrdine c = chiamata("AGGIUNGE", tipo);
            // Rows go in with the switch off: it governs opening and closing, and a row needs just
            // an open file.
            c.apreChiude = false;
            c.codice = QLatin1String(r.codice);
            c.quantita = q(r.quantita);
            c.titolo = QLatin1String(r.titolo);
            c.ean = QLatin1String(r.ean);
            c.barcode = QLatin1String(r.barcode);
            c.editore = QStringLiteral("Zeta");
            c.autore = QStringLiteral("Rossi M.");
            c.prezzo = q(12.5);
            c.riga = ++n;
            w.SCRIVEfileordine(c);
            totale += c.quantita;
        }
        ChiamataFileOrdine c = chiamata("CHIUDE", tipo);
        c.codiceCliente = cliente;
        // At the close riga is the number of rows, 3 here, which type 6 prints as "000000000003".
        // The total beside it is 2 + 2,5 + 0 = 4,5.
        c.riga = n;
        c.totale = totale;
        return w.SCRIVEfileordine(c);
    }
    // A missing file reads as an empty list, so a comparison with the expected lines fails
    // cleanly.
    QStringList righe(const QString& percorso) { return files::readLines(percorso).value_or(QStringList{}); }
    QStringList cartella(const QString& c) { return files::listFolder(c); }
};

// Pads to the width and also cuts what is longer, because of the last argument: "CODICELUNGO123"
// at 13 becomes "CODICELUNGO12".
QString pad(const char* t, int w) { return QString::fromLatin1(t).leftJustified(w, u' ', true); }

// Sends the same three rows through each text format and compares folder, recorded path and
// content line by line.
TEST_F(FileOrdini, EachExportTypeWritesItsFileUnderItsName) {
    const QString trattini(181, u'-');
    // The blanks bring each heading to its column's width: "TITOLO" plus 44 is 50, "NOME CLIENTE"
    // plus 28 is 40.
    const QString testa6 = QStringLiteral("ISBN         |INTERNO     |COPIE |TITOLO") + QString(44, u' ') +
                           QStringLiteral("|AUTORE         |EDITORE             |ID        |ID CLI|NOME CLIENTE") +
                           QString(28, u' ') + u'|';
    // The columns after the publisher, which these orders leave blank or zero. They take 60
    // characters and the part before them 121, together the 181 of the dashed line.
    const QString coda6 = QStringLiteral("|          |000000|") + QString(40, u' ') + u'|';
    // The formats treat 2,5 and 0 copies differently. Type 1 writes "2,50" and "0,00", type 5
    // rounds to 3 and leaves zero blank, types 6 and 7 keep "2,5" and write "0".
    struct Caso {
        const char* tipo;
        const char* nome;
        QStringList righe;
    } casi[] = {
        {"1", "F1_C77_17.txt",
         {"A", pad("CC1", 13) + "\t2,00", "CODICELUNGO12\t2,50", pad("CC3", 13) + "\t0,00", "B"}},
        {"5", "F1_C77_17.tab", {"C77\t", pad("CC1", 13) + "\t2", "CODICELUNGO12\t3", pad("CC3", 13) + "\t"}},
        {"7", "C77.ord", {"[CODICE]=C77", "[INTEST]=Libreria Rossi", "978880812345 2", "978880800001 2,5", pad("", 12) + " 0"}},
        {"6", "F1_C77_17.txt",
         {"$LYBRO-V2$", "CLIENTE                |      |C77", "RAGIONE SOCIALE        |      |Libreria Rossi",
          "ORDINE N               |      |17", "DEL                    |      |05/09/2024",
          "PARZIALE               |      |", "PARTITA IVA            |      |", trattini, testa6, trattini,
          pad("ART1", 13) + "|" + pad("CC1", 12) + "|     2|" + pad("Grammatica latina", 50) + "|" + pad("Rossi M.", 15) + "|" + pad("Zeta", 20) + coda6,
          "9788808000017|CODICELUNGO1|   2,5|" + pad("Atlante", 50) + "|" + pad("Rossi M.", 15) + "|" + pad("Zeta", 20) + coda6,
          pad("ART3", 13) + "|" + pad("CC3", 12) + "|     0|" + pad("Dizionario", 50) + "|" + pad("Rossi M.", 15) + "|" + pad("Zeta", 20) + coda6,
          trattini, "TOTALE       |000000000003|0004,5|", "$FINEORDINE$"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        // The folder is emptied first because types 1 and 6 share a file name, and a leftover
        // would also spoil the check that exactly one file was made.
        for (const QString& f : cartella(kOrdini))
            files::removeFile(kOrdini + f);
        EXPECT_EQ(ordine(QLatin1String(c.tipo)).stato, EsitoFileOrdine::Fatto);
        EXPECT_EQ(cartella(kOrdini), QStringList{QLatin1String(c.nome)});
        EXPECT_EQ(w.FILEmodo(), kOrdini + QLatin1String(c.nome));
        EXPECT_EQ(righe(kOrdini + QLatin1String(c.nome)), c.righe);
    }
    // Every row line of the fixed-width format is 181 characters long.
    for (const QString& l : righe(kOrdini + QStringLiteral("F1_C77_17.txt")).mid(7, 6))
        EXPECT_EQ(l.size(), 181) << l.toStdString();
    // The same supplier and customer code, in any case: no customer part.
    files::removeFile(kOrdini + QStringLiteral("*.*"));
    // The two codes differ only in case, and the name keeps the supplier's spelling.
    ordine(QStringLiteral("1"), QStringLiteral("AB12"), QStringLiteral("ab12"));
    EXPECT_EQ(cartella(kOrdini), QStringList{QStringLiteral("ab12_17.txt")});
}

// For these types the open already answers Niente, so no row is sent. FILEmodo still reports the
// folder, with no file name after it.
TEST_F(FileOrdini, TypesWithoutAFileWriteNothingAndRecordTheBareFolder) {
    for (const char* tipo : {"", "3", "4", "9"}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(ordine(QLatin1String(tipo)).stato, EsitoFileOrdine::Niente);
        EXPECT_EQ(w.FILEmodo(), kOrdini);
        EXPECT_TRUE(cartella(kOrdini).isEmpty());
    }
}

TEST_F(FileOrdini, TheSpreadsheetIsNamedAndSavedAtTheClose) {
    EXPECT_EQ(ordine(QStringLiteral("2"), QStringLiteral("12345")).stato, EsitoFileOrdine::Fatto);
    // The name is built from the customer code, the last sheet row and the order number. Rows
    // start on sheet row 8, so three rows end at R10, which is known only at the close.
    const QString nome = QStringLiteral("12345_I7_R10_prog17_.xlsx");
    ASSERT_EQ(cartella(kOrdini), QStringList{nome});
    // A workbook is a zip archive, and "PK" is how one begins: the file was really saved as such
    // and not as text.
    EXPECT_TRUE(files::readBytes(kOrdini + nome).value_or(QByteArray()).startsWith("PK"));
    const sheet::Foglio& f = w.foglio();
    EXPECT_EQ(f.value("C1").toString(), "Ordine elettronico by Velmobase");
    EXPECT_EQ(f.value("E1").toString(), "3.1.0");
    EXPECT_EQ(f.value("B2").toString(), "17");
    EXPECT_EQ(f.value("C3").toString(), "12345");
    EXPECT_EQ(f.value("B4").toInt(), 5); // 2 + 2,5 + 0 copies, rounded
    EXPECT_EQ(f.value("C5").toString(), "Libreria Rossi");
    EXPECT_EQ(f.value("E5").toString(), "40100 Bologna");
    EXPECT_EQ(f.value("B7").toString(), "Q.Tà");
    EXPECT_EQ(f.value("F7").toString(), "Ean");
    // The first row on sheet row 8; half copies rounded; the codes kept as text, each followed
    // by a carriage return.
    EXPECT_EQ(f.value("A8").toString(), "CC1\r");
    EXPECT_EQ(f.value("B9").toInt(), 3);
    EXPECT_EQ(f.value("C9").toString(), "Atlante");
    EXPECT_EQ(f.value("D8").toDouble(), 12.5);
    EXPECT_EQ(f.value("E10").toString(), "Zeta");
    EXPECT_EQ(f.value("F8").toString(), "ART1\r");
    // The last row of the order is also the last of the sheet: the total stands in the head and no
    // line follows the rows.
    EXPECT_EQ(f.lastRow(), 10);
    EXPECT_EQ(f.stile("A8").formato, "@");
    // Columns are counted from 0 here, so 5 is column F, the EAN. As text it keeps leading zeros
    // and is not turned into a rounded number.
    EXPECT_EQ(f.columnFormat(5), "@");
    EXPECT_TRUE(f.stile("B9").grassetto);
    EXPECT_EQ(f.stile("C10").dimensione, 10);
    // The close's widths are the last ones.
    EXPECT_EQ(f.columnWidth(0), 100);
    EXPECT_EQ(f.columnWidth(2), 300);
    EXPECT_EQ(f.columnWidth(4), 200);
    EXPECT_EQ(f.columnWidth(5), 100);

    // A customer code "... cliente : 4711" names the file by what follows; the head keeps it whole.
    files::removeFile(kOrdini + nome);
    // The trailing blank is dropped from the file name but kept in cell C3.
    ordine(QStringLiteral("2"), QStringLiteral("Nostro codice cliente : 4711 "));
    EXPECT_EQ(cartella(kOrdini), QStringList{QStringLiteral("4711_I7_R10_prog17_.xlsx")});
    EXPECT_EQ(w.foglio().value("C3").toString(), "Nostro codice cliente : 4711 ");
}

// Six rows of half copies: each is rounded up where it stands (1 + 2 + 3 + 4 + 5 + 6 = 21 copies
// written), and the head's total is those rows, not the order's 18 copies rounded.
TEST_F(FileOrdini, TheSpreadsheetsHeadAddsItsRowsAsWritten) {
    ChiamataFileOrdine a = chiamata("APRE", QStringLiteral("2"));
    ASSERT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Fatto);
    vb::Currency totale;
    const double quantita[] = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
    int n = 0;
    for (double x : quantita) {
        ChiamataFileOrdine c = chiamata("AGGIUNGE", QStringLiteral("2"));
        // n is raised two lines below, so the first code is CC1 and matches the row number sent
        // with it.
        c.codice = QStringLiteral("CC%1").arg(n + 1);
        c.quantita = q(x);
        c.riga = ++n;
        ASSERT_EQ(w.SCRIVEfileordine(c).stato, EsitoFileOrdine::Fatto);
        totale += c.quantita;
    }
    ChiamataFileOrdine c = chiamata("CHIUDE", QStringLiteral("2"));
    c.riga = n;
    c.totale = totale;
    ASSERT_EQ(w.SCRIVEfileordine(c).stato, EsitoFileOrdine::Fatto);
    int righe = 0;
    // The sum is taken from the cells written, so the head is compared with what the supplier sees
    // in the rows.
    for (int r = 8; r < 8 + n; ++r)
        righe += w.foglio().value(QStringLiteral("B%1").arg(r)).toInt();
    EXPECT_EQ(righe, 21);
    EXPECT_EQ(w.foglio().value("B4").toInt(), righe);

    // A new order's head counts its own rows only.
    ASSERT_EQ(ordine(QStringLiteral("2")).stato, EsitoFileOrdine::Fatto);
    // The writer was used for 21 copies just before. A count not cleared at the open would give 26
    // here.
    EXPECT_EQ(w.foglio().value("B4").toInt(), 5);
}

// Follows one writer through its states: not open, open, asked to close with the switch off, then
// closed.
TEST_F(FileOrdini, TheSwitchAndTheCustomerCodeGateTheOpenAndTheClose) {
    // Switch off: no open, and the rows that follow are lost.
    ChiamataFileOrdine a = chiamata("APRE", QStringLiteral("1"));
    a.apreChiude = false;
    EXPECT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Niente);
    ChiamataFileOrdine r = chiamata("AGGIUNGE", QStringLiteral("1"));
    // Without an open file the row is dropped and the answer is Niente, with no message.
    EXPECT_EQ(w.SCRIVEfileordine(r).stato, EsitoFileOrdine::Niente);
    EXPECT_TRUE(cartella(kOrdini).isEmpty());

    // Open; a close with the switch off leaves the file open for more rows.
    w.elaboraSu = QStringLiteral("D - (10 GB)");
    drives_.addDrive(u'D');
    a.apreChiude = true;
    EXPECT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Fatto);
    // The phase is in lower case here and in capitals elsewhere, and both must be understood.
    ChiamataFileOrdine c = chiamata("chiude", QStringLiteral("1"));
    c.apreChiude = false;
    EXPECT_EQ(w.SCRIVEfileordine(c).stato, EsitoFileOrdine::Niente);
    r.codice = QStringLiteral("X");
    r.quantita = q(1);
    w.SCRIVEfileordine(r);
    // The copy belongs to a real close: while the file is still open for rows nothing may reach
    // the drive.
    EXPECT_FALSE(files::exists(QStringLiteral("D:\\F1_C77_17.txt")));
    c.apreChiude = true;
    EXPECT_EQ(w.SCRIVEfileordine(c).stato, EsitoFileOrdine::Fatto);
    EXPECT_EQ(righe(kOrdini + QStringLiteral("F1_C77_17.txt")), QStringList({"A", pad("X", 13) + "\t1,00", "B"}));
    // Compared as bytes, so the copy must match in encoding and line ends and not just in its
    // text.
    EXPECT_EQ(drives_.readFile(QStringLiteral("D:\\F1_C77_17.txt")), drives_.readFile(kOrdini + QStringLiteral("F1_C77_17.txt")));
    // A second close finds no file open.
    EXPECT_EQ(w.SCRIVEfileordine(c).stato, EsitoFileOrdine::Niente);

    // No customer code at the open: nothing.
    a.codiceCliente.clear();
    EXPECT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Niente);
    // The code for every supplier takes the place of the supplier's own, also of a missing one,
    // and comes back to the caller.
    w.codicePerTutti = QStringLiteral("TUTTI");
    a.tipo = QStringLiteral("7");
    // The call writes into its argument, which is why a named variable is passed and its customer
    // code looked at afterwards.
    EXPECT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Fatto);
    EXPECT_EQ(a.codiceCliente, "TUTTI");
    EXPECT_EQ(w.FILEmodo(), kOrdini + QStringLiteral("TUTTI.ord"));
    // The previous call left "TUTTI" in the variable. It is set back so that the next check proves
    // a supplier's own code is replaced too.
    a.codiceCliente = QStringLiteral("C77");
    a.tipo = QStringLiteral("5");
    w.SCRIVEfileordine(a);
    EXPECT_EQ(a.codiceCliente, "TUTTI");
    // The type 7 order was not closed, yet the path already refers to the newly opened file.
    EXPECT_EQ(w.FILEmodo(), kOrdini + QStringLiteral("F1_TUTTI_17.tab"));
}

TEST_F(FileOrdini, TheCopyToADriveOnlyWhenOneIsChosen) {
    // Nothing chosen.
    drives_.addDrive(u'D');
    ordine(QStringLiteral("5"));
    EXPECT_TRUE(files::listFolder(QStringLiteral("D:\\")).isEmpty());
    // A drive chosen: the file under its first 30 characters.
    w.elaboraSu = QStringLiteral("D - (10 GB)");
    // The name would be FORNITORE-DAL-NOME-LUNGO_C77_17.tab. Its first 30 characters end after
    // "_C77_1", so the copy loses the last digit and the extension while the original in the
    // orders folder keeps its full name.
    ordine(QStringLiteral("5"), QStringLiteral("C77"), QStringLiteral("FORNITORE-DAL-NOME-LUNGO"));
    EXPECT_EQ(files::listFolder(QStringLiteral("D:\\")), QStringList{QStringLiteral("FORNITORE-DAL-NOME-LUNGO_C77_1")});
    // A drive that is not there: asked once whether to try again; a second failure is said, and
    // the order's file stays where it was written.
    w.elaboraSu = QStringLiteral("E");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Errore nel drive A (Periferica non pronta), Riprovare ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: copia del file su E:\\F1_C77_17.txt non riuscita; il file resta in ") +
                          kOrdini + QStringLiteral("F1_C77_17.txt."),
                      dialogs::vbOK);
    // The answer is still Fatto: the order counts as written once its file is in the orders
    // folder, and a failed copy is reported by message only.
    EXPECT_EQ(ordine(QStringLiteral("1")).stato, EsitoFileOrdine::Fatto);
    // One question and one notice: after Yes the second failure does not ask again.
    EXPECT_EQ(dlg->messages().size(), 2);
    // No to the question: the copy is not made, and that is said too.
    dlg->expectMsgBox(QStringLiteral("Riprovare ? "), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("non eseguita; il file resta in"), dialogs::vbOK);
    EXPECT_EQ(ordine(QStringLiteral("1")).stato, EsitoFileOrdine::Fatto);
    dlg->expectAllAnswered();
}

TEST_F(FileOrdini, AReturnIsWrittenToTheReturnsFolderAndNeverCopied) {
    drives_.addDrive(u'D');
    w.elaboraSu = QStringLiteral("D");
    w.codicePerTutti = QStringLiteral("TUTTI"); // not for a return's open
    // A return goes through the same writer as an order. Its reference becomes a prefix of the
    // file name, and the number in the name is 1.
    purchases::RichiestaFileReso r;
    r.nostroCodice = QStringLiteral("C77");
    r.fornitore = QStringLiteral("F1");
    r.riferimento = QStringLiteral("Ddt 45");
    r.righe = {{QStringLiteral("CC1"), q(2), QStringLiteral("Grammatica"), QStringLiteral("ART1"), QStringLiteral("Rossi"),
                QStringLiteral("9788808123456")},
               {QStringLiteral("CC2"), q(1), QStringLiteral("Atlante"), QStringLiteral("ART2"), {}, {}}};
    // A null name marks the types for which no file is made: the answer is NessunFile and the
    // folder stays empty. With two rows the spreadsheet ends at sheet row 9, hence R9.
    struct Caso {
        const char* tipo;
        purchases::EsitoFileReso::Stato stato;
        const char* nome;
        QStringList righe;
    } casi[] = {
        {"1", purchases::EsitoFileReso::Salvato, "RE-Ddt 45-F1_C77_1.txt", {"A", pad("CC1", 13) + "\t2,00", pad("CC2", 13) + "\t1,00", "B"}},
        {"7", purchases::EsitoFileReso::Salvato, "RE-Ddt 45-C77.ord", {"[CODICE]=C77", "[INTEST]=", "978880812345 2", pad("", 12) + " 1"}},
        {"2", purchases::EsitoFileReso::Salvato, "RE-Ddt 45-C77_I7_R9_prog1_.xlsx", {}},
        {"3", purchases::EsitoFileReso::NessunFile, nullptr, {}},
        {"4", purchases::EsitoFileReso::NessunFile, nullptr, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        files::removeFile(kResi + QStringLiteral("*.*"));
        r.tipoesp = QLatin1String(c.tipo);
        const purchases::EsitoFileReso e = scriviReso(w, r);
        EXPECT_EQ(e.stato, c.stato);
        if (!c.nome) {
            EXPECT_TRUE(cartella(kResi).isEmpty());
            continue;
        }
        // The folder is returned without a closing backslash, unlike the constant used here to
        // build paths.
        EXPECT_EQ(e.cartella, kAzienda + QStringLiteral("\\resi"));
        EXPECT_EQ(cartella(kResi), QStringList{QLatin1String(c.nome)});
        if (!c.righe.isEmpty()) {
            EXPECT_EQ(righe(kResi + QLatin1String(c.nome)), c.righe);
        }
    }
    // The spreadsheet's rows follow one another from sheet row 8.
    EXPECT_EQ(w.foglio().value("A9").toString(), "CC2\r");
    EXPECT_TRUE(cartella(kOrdini).isEmpty());
    // Text files of returns stay off the drive (the spreadsheet goes to it whole).
    EXPECT_EQ(files::listFolder(QStringLiteral("D:\\")), QStringList{QStringLiteral("C77_I7_R9_prog1_.xlsx")});
}

// Feeds separators, dots and blanks through each code that enters a file name, then looks at the
// folder and at its surroundings.
TEST_F(FileOrdini, CodesInAFileNameCannotLeaveItsFolder) {
    purchases::RichiestaFileReso r;
    r.tipoesp = QStringLiteral("1");
    r.righe = {{QStringLiteral("CC1"), q(1), {}, {}, {}, {}}};
    // Slashes, backslashes and colons become "-" and a run of dots inside a name shrinks to one,
    // so "45/A" gives "45-A". A supplier of "..\.." is left as "-". A part with nothing left, such
    // as "...", a blank or an empty reference, refuses the file.
    struct Caso {
        const char* tipo;
        const char* riferimento;
        const char* fornitore;
        const char* cliente;
        const char* nome; // nullptr: refused, nothing written
    } casi[] = {
        {"1", "Ddt 45/A", "F1", "C77", "RE-Ddt 45-A-F1_C77_1.txt"},
        {"1", "Ddt ..\\..\\..\\x", "F1", "C77", "RE-Ddt .-.-.-x-F1_C77_1.txt"},
        {"5", "Ope 3", "..\\..", "C:77", "RE-Ope 3--_C-77_1.tab"},
        {"6", "Ope 3", "F1", "a/b", "RE-Ope 3-F1_a-b_1.txt"},
        {"7", "Ope 3", "F1", "..", nullptr},
        {"1", "", "F1", "C77", nullptr},
        {"1", "...", "F1", "C77", nullptr},
        {"1", "Ope 3", " ", "C77", nullptr},
        {"2", " . ", "F1", "C77", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riferimento);
        files::removeFile(kResi + QStringLiteral("*.*"));
        r.tipoesp = QLatin1String(c.tipo);
        r.riferimento = QLatin1String(c.riferimento);
        r.fornitore = QLatin1String(c.fornitore);
        r.nostroCodice = QLatin1String(c.cliente);
        const purchases::EsitoFileReso e = scriviReso(w, r);
        if (c.nome) {
            EXPECT_EQ(e.stato, purchases::EsitoFileReso::Salvato);
            EXPECT_EQ(cartella(kResi), QStringList{QLatin1String(c.nome)});
        } else {
            EXPECT_EQ(e.stato, purchases::EsitoFileReso::Fallito);
            // A refusal is Fallito with its own message, distinct from the NessunFile of a type
            // that has no file.
            EXPECT_TRUE(e.messaggio.startsWith(QStringLiteral("Attenzione: impossibile formare il nome del file")))
                << e.messaggio.toStdString();
            EXPECT_TRUE(cartella(kResi).isEmpty());
        }
    }
    // Nothing anywhere else in the company folder or above it.
    EXPECT_EQ(files::listFolder(kAzienda, QStringLiteral("*"), files::Entries::Both),
              QStringList({QStringLiteral("ORDINI"), QStringLiteral("Resi")}));
    // Files and folders are both listed, so a stray one of either kind above the company folder
    // would be noticed.
    EXPECT_EQ(files::listFolder(QStringLiteral("C:\\"), QStringLiteral("*"), files::Entries::Both),
              QStringList{QStringLiteral("VELMO")});
}

// Every format read back as the supplier reads it: each row's code and quantity, Windows-1252
// text with CR LF line ends, and the spreadsheet's cells.
TEST_F(FileOrdini, EveryFormatReadsBackAsTheOrderSent) {
    struct Caso {
        const char* tipo;
        const char* nome;
        int primaRiga;  // the first row line
        int ultimaRiga; // after the last row line
    } casi[] = {{"1", "F1_C77_17.txt", 1, 4}, {"5", "F1_C77_17.tab", 1, 4}, {"6", "F1_C77_17.txt", 10, 13},
                {"7", "C77.ord", 2, 5}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        for (const QString& f : cartella(kOrdini))
            files::removeFile(kOrdini + f);
        ASSERT_EQ(ordine(QLatin1String(c.tipo)).stato, EsitoFileOrdine::Fatto);
        const QByteArray grezzo = files::readBytes(kOrdini + QLatin1String(c.nome)).value_or(QByteArray());
        ASSERT_TRUE(grezzo.endsWith("\r\n"));
        // The two counts agree only if each line feed follows a carriage return.
        EXPECT_EQ(grezzo.count("\r\n"), grezzo.count('\n'));  // no bare line feed
        // Latin-1 decodes one byte to one character, so positions and lengths in the string equal
        // those in the file. The final line end leaves an empty last element, outside the ranges
        // used below.
        const QStringList l = QString::fromLatin1(grezzo).split(QStringLiteral("\r\n"));
        QStringList letto;
        for (int i = c.primaRiga; i < c.ultimaRiga; ++i) {
            const QString r = l.value(i);
            QString codice, quantita;
            // Type 6 separates fields with bars: the house code is the second and the quantity the
            // third, after the EAN.
            if (QLatin1String(c.tipo) == QLatin1String("6")) {
                const QStringList campi = r.split(u'|');
                codice = campi.value(1).trimmed();
                quantita = campi.value(2).trimmed();
            } else if (QLatin1String(c.tipo) == QLatin1String("7")) {
                // Taking the text before the first blank and after the last copes with the row
                // that has no barcode: twelve blanks and " 0" give an empty code and "0", read as
                // "=0".
                codice = r.section(u' ', 0, 0);
                quantita = r.section(u' ', -1);
            } else {
                // The tab parts code and quantity. With zero copies type 5 has nothing after it,
                // which gives "CC3=".
                codice = r.section(u'\t', 0, 0).trimmed();
                quantita = r.section(u'\t', 1);
            }
            letto << codice + u'=' + quantita;
        }
        const char* atteso = QLatin1String(c.tipo) == QLatin1String("1")   ? "CC1=2,00|CODICELUNGO12=2,50|CC3=0,00"
                             : QLatin1String(c.tipo) == QLatin1String("5") ? "CC1=2|CODICELUNGO12=3|CC3="
                             : QLatin1String(c.tipo) == QLatin1String("6") ? "CC1=2|CODICELUNGO1=2,5|CC3=0"
                                                                           : "978880812345=2|978880800001=2,5|=0";
        EXPECT_EQ(letto.join(u'|'), QLatin1String(atteso));
    }

    // An accented title goes out in Windows-1252, one byte per letter.
    for (const QString& f : cartella(kOrdini))
        files::removeFile(kOrdini + f);
    ChiamataFileOrdine a = chiamata("APRE", QStringLiteral("6"));
    a.ragioneSociale = QStringLiteral("Libreria Città");
    ASSERT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Fatto);
    ChiamataFileOrdine r = chiamata("AGGIUNGE", QStringLiteral("6"));
    r.codice = QStringLiteral("CC1");
    r.titolo = QStringLiteral("Perché è così");
    r.quantita = q(1);
    r.riga = 1;
    ASSERT_EQ(w.SCRIVEfileordine(r).stato, EsitoFileOrdine::Fatto);
    ChiamataFileOrdine z = chiamata("CHIUDE", QStringLiteral("6"));
    z.riga = 1;
    z.totale = q(1);
    ASSERT_EQ(w.SCRIVEfileordine(z).stato, EsitoFileOrdine::Fatto);
    const QByteArray b = files::readBytes(kOrdini + QStringLiteral("F1_C77_17.txt")).value_or(QByteArray());
    EXPECT_TRUE(b.contains("Libreria Citt\xE0\r\n"));
    EXPECT_TRUE(b.contains("Perch\xE9 \xE8 cos\xEC"));
    const QStringList righe6 = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
    // In an encoding with two bytes per accented letter the three in this title would make the row
    // 184 bytes, and the fixed columns would shift.
    EXPECT_EQ(righe6.value(10).size(), 181);  // the letters count one each

    // The spreadsheet, opened as a workbook.
    for (const QString& f : cartella(kOrdini))
        files::removeFile(kOrdini + f);
    ASSERT_EQ(ordine(QStringLiteral("2"), QStringLiteral("12345")).stato, EsitoFileOrdine::Fatto);
    // The reader opens the file outside the program's own file functions, so the path has to be
    // turned into the host's first.
    const auto celle = velmo::testing::celleXlsx(files::hostPath(kOrdini + QStringLiteral("12345_I7_R10_prog17_.xlsx")));
    // This must stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(celle.has_value());
    const QMap<QString, QString>& x = *celle;
    EXPECT_EQ(x.value("C1"), "Ordine elettronico by Velmobase");
    EXPECT_EQ(x.value("B2"), "17");
    EXPECT_EQ(x.value("C3"), "12345");
    EXPECT_EQ(x.value("B4"), "5");
    EXPECT_EQ(x.value("A7") + '|' + x.value("B7") + '|' + x.value("F7"), QStringLiteral("Codice|Q.Tà|Ean"));
    QStringList letto;
    for (int riga = 8; riga <= 10; ++riga) {
        const QString n = QString::number(riga);
        // The codes as the supplier's program reads them: each followed by its carriage return,
        // an empty EAN too.
        letto << x.value("A" + n) + '=' + x.value("B" + n) + '=' + x.value("C" + n) + '=' + x.value("D" + n) + '=' +
                     x.value("F" + n);
    }
    EXPECT_EQ(letto, QStringList({"CC1\r=2=Grammatica latina=12.5=ART1\r", "CODICELUNGO123\r=3=Atlante=12.5=\r",
                                  "CC3\r=0=Dizionario=12.5=ART3\r"}));
}

// Covers two ways an order could be damaged without notice: a number cut to its column, and an
// unsent file overwritten.
TEST_F(FileOrdini, NumbersKeepEveryDigitAndAKeyValueFileIsNeverReplacedUnasked) {
    // A total of more copies than its six places: every digit stays.
    ChiamataFileOrdine a = chiamata("APRE", QStringLiteral("6"));
    ASSERT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Fatto);
    ChiamataFileOrdine r = chiamata("AGGIUNGE", QStringLiteral("6"));
    r.codice = QStringLiteral("CC1");
    r.quantita = q(1234567);
    r.riga = 1;
    w.SCRIVEfileordine(r);
    ChiamataFileOrdine z = chiamata("CHIUDE", QStringLiteral("6"));
    z.riga = 1;
    z.totale = q(1234567);
    w.SCRIVEfileordine(z);
    const QStringList l = righe(kOrdini + QStringLiteral("F1_C77_17.txt"));
    // The column is 6 wide and the number has 7 digits: the width pads short numbers and does not
    // cut long ones, so the row grows by one character.
    EXPECT_EQ(l.value(10).section(u'|', 2, 2), QStringLiteral("1234567"));
    EXPECT_EQ(l.value(12), QStringLiteral("TOTALE       |000000000001|1234567|"));

    // A second key-and-value order for the same customer code: asked first; No keeps the first.
    ASSERT_EQ(ordine(QStringLiteral("7")).stato, EsitoFileOrdine::Fatto);
    const QByteArray primo = drives_.readFile(kOrdini + QStringLiteral("C77.ord"));
    dlg->expectMsgBox(QStringLiteral("non è stato inviato. Sostituirlo ? "), dialogs::vbNo);
    // The question comes at the open, since the name depends on the customer code and not on the
    // order number. After No the order ends there and no row is sent.
    const EsitoFileOrdine no = ordine(QStringLiteral("7"));
    EXPECT_EQ(no.stato, EsitoFileOrdine::Fallito);
    EXPECT_TRUE(no.messaggio.endsWith(QStringLiteral("non è stato sostituito: nessun file ordine creato.")));
    // Bytes are compared, so the first file was not even opened and emptied before the question.
    EXPECT_EQ(drives_.readFile(kOrdini + QStringLiteral("C77.ord")), primo);
    dlg->expectMsgBox(QStringLiteral("Sostituirlo ? "), dialogs::vbYes);
    EXPECT_EQ(ordine(QStringLiteral("7")).stato, EsitoFileOrdine::Fatto);
    dlg->expectAllAnswered();
}

TEST_F(FileOrdini, ARowThatCannotBeWrittenIsReportedAndLeavesNoHalfFile) {
    ChiamataFileOrdine a = chiamata("APRE", QStringLiteral("1"));
    ASSERT_EQ(w.SCRIVEfileordine(a).stato, EsitoFileOrdine::Fatto);
    // The file taken away and a folder put in its place: the row cannot go in.
    const QString percorso = kOrdini + QStringLiteral("F1_C77_17.txt");
    // The swap is made between the open and the first row, when the writer already counts the file
    // as open.
    files::removeFile(percorso);
    files::makeFolder(percorso);
    ChiamataFileOrdine r = chiamata("AGGIUNGE", QStringLiteral("1"));
    r.codice = QStringLiteral("CC1");
    r.quantita = q(1);
    r.riga = 1;
    const EsitoFileOrdine e = w.SCRIVEfileordine(r);
    EXPECT_EQ(e.stato, EsitoFileOrdine::Fallito);
    // The message names the row and the full path, so the user knows where the order stopped.
    EXPECT_EQ(e.messaggio, QStringLiteral("Attenzione: impossibile scrivere la riga 1 nel file ") + percorso + ".");
    // Nothing is open any more: the close makes no file either.
    EXPECT_EQ(w.SCRIVEfileordine(r).stato, EsitoFileOrdine::Niente);
    ChiamataFileOrdine z = chiamata("CHIUDE", QStringLiteral("1"));
    // The failed row also ended the order. The close then finds nothing open and answers Niente,
    // not Fatto, so a partial order is not reported as done.
    EXPECT_EQ(w.SCRIVEfileordine(z).stato, EsitoFileOrdine::Niente);
}

} // namespace
