// The telematic file on the sales of fiscal forms: the file byte for byte, the checks that stop
// it, the name typed by the user, and the window's F6.
#include "accounting/file_telematico.h"
#include "accounting/frmSTAvenfisc.h"
#include "accounting/vendite_fiscali.h"
#include "fixture_registri.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <map>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// A record written from the positions of the layout: blanks everywhere else, "A" at 1898,
// carriage return and line feed.
QByteArray record(const std::map<int, const char*>& campi) {
    // The 1897 blanks, the "A" and the two line-end bytes make 1900 bytes, the length that the
    // comparisons below expect for kLunghezzaRecord.
    QString r(1897, QLatin1Char(' '));
    for (const auto& [da, testo] : campi) {
        const QString t = QString::fromUtf8(testo);
        // The layout counts positions from 1 and QString from 0, hence da - 1. Exactly as many
        // blanks go as characters come in, so later fields don't shift; a text running past 1897
        // would lengthen the record and push the closing "A" out of its place.
        r.replace(da - 1, t.size(), t);
    }
    // Fields are placed while the text is still UTF-16, where "À" counts as one character, and
    // converted last to Windows-1252, where it is one byte. Placing UTF-8 bytes instead would move
    // every field after an accented letter by one.
    return vb::toWin1252(r + QStringLiteral("A\r\n"));
}

// Fixture with one company, two customers, one delegate, two series and two sales of two rows
// each. The four rows give three detail records, because the second row of sale 100 belongs to the
// series of kind "09". Mixed case, a short VAT number and an empty fiscal code are in the data on
// purpose for the expected records: changing a value here means changing the bytes expected below.
class FileTelematicoTest : public test::RegistriTest {
protected:
    // The base SetUp must run first: the folder path comes from ctx() and the inserts go through
    // arc.
    void SetUp() override {
        RegistriTest::SetUp();
        files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\altridati"));
        // Leaves the company inserted next as the sole row of the table, so the sender and
        // supplier data can come from no other.
        arc->execute(QStringLiteral("DELETE FROM vlm_ditt"));
        // The values differ where the file must tell them apart: cf goes to position 2 of record
        // B, while cflegale goes to position 23 of record A and position 2 of each C. In record A
        // the postcode 20100 lands at 353 and resicap 20121 at 435.
        arc->execute(QStringLiteral(
            "INSERT INTO vlm_ditt (DITTA, cf, piva, tipo, citta, prov, via, cap, comures, resiprov, resiindi, resicap, "
            "cflegale, legalerappr, legalerapprnome, tiposogg, autvendsf, dataautor) VALUES ('Libreria Città srl', "
            "'RSSMRA80A01H501U', '01234567890', 's', 'Milano', 'MI', 'Via Roma 1', '20100', 'Milano', 'MI', 'Via Roma 1', "
            "'20121', 'BNCLGU70B02F205X', 'Bianchi', 'Luigi', '2', 'AUT123', '2010-05-04')"));
        // A customer of kind D fills the personal fields: surname at 53, first name at 77. The VAT
        // number "123" is padded on the left to eleven digits, 00000000123, and the lower-case "u"
        // of TIPOACQ becomes "3" at 337.
        parte("vlm_cl", "CL1", "Verdi Giuseppe", 0,
              QStringLiteral("TIPO, CF, PIVA, COGRIC, NOMRIC, TIPOACQ, PROV"),
              {"D", "VRDGPP60C03L219K", "123", "Verdi", "Giuseppe", "u", "MI"});
        // A customer of kind S with no fiscal code: the VAT number then stands at both 26 and 42,
        // the company name at 157, and the person collecting (CFRIC, COGRIC, NOMRIC) at 217, 233
        // and 257. TIPOACQ "R" becomes "2".
        parte("vlm_cl", "CL2", "Tipografia Alfa spa", 0,
              QStringLiteral("TIPO, CF, PIVA, CFRIC, COGRIC, NOMRIC, TIPOACQ, PROV"),
              {"S", "", "09876543210", "NREMRC75D04F205Y", "Neri", "Marco", "R", "to"});
        // The delegate is stored as "D1" and named "d1" by the sale's row, so the expected record
        // also shows that the lookup ignores case.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C9, C16) VALUES ('AD', 'D1', 'Gialli', "
                                    "'GLLPLA85E05F205Z', 'Paola')"));
        // The kind "4" of series S1 is written with two digits, "04", at position 338. Rows of S9
        // appear in the list but get no detail record.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C2) VALUES ('SS', 'S1', 'Ricevute', '4'), "
                                    "('SS', 'S9', 'Altro', '09')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODSERIE) VALUES ('ART1', 'Ricevute fiscali', "
                                    "'S1'), ('ART2', 'Altri moduli', 'S9')"));
        vendita(100, "CL1", "7", "2024-05-06");
        modulo(100, 1, "ART1", "ab12", 1501, 1510, 10, "d1");
        modulo(100, 2, "ART2", "XX", 1, 5, 5, "");
        vendita(101, "CL2", "8", "2024-06-07");
        // Two rows of the same article and sale with adjoining ranges, 1-50 and 51-60: they must
        // stay two records and not be merged into 1-60.
        modulo(101, 1, "ART1", "CD34", 1, 50, 50, "");
        modulo(101, 2, "ART1", "CD35", 51, 60, 10, "");
    }
    // The customer's code is written in NOME too, so the names expected in the file can come only
    // from the customer's own row in vlm_cl. One date serves both DATA and DATAFAT.
    void vendita(int op, const char* cliente, const char* fat, const char* data) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, NOME, FAT, DATA, DATAFAT) VALUES "
                                    "(?, 'VF', ?, ?, ?, ?, ?)"),
                     {op, QLatin1String(cliente), QLatin1String(cliente), QLatin1String(fat), QLatin1String(data),
                      QLatin1String(data)});
    }
    // The quantity is stored as given and not worked out from the range, so the caller keeps the
    // two in agreement: 1501 to 1510 is 10 forms. An empty delegate is allowed and raises no
    // notice.
    void modulo(int op, int riga, const char* articolo, const char* pre, int dal, int al, int qta, const char* delegato) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, NUMRIG, CODICE, PRECODICE, NUMINIZIO, NUMFINE, "
                                    "QUANTITA, DELEGATO) VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, ?)"),
                     {op, riga, QLatin1String(articolo), QLatin1String(pre), dal, al, qta, QLatin1String(delegato)});
    }
    // Loads the rows of the whole of 2024 as they stand at the moment of the call. The result is a
    // copy, so a test can change the archive afterwards and still compose from the earlier list.
    std::vector<RigaRaggruppata> lista() {
        ParametriVendite p;
        p.txtdat1 = QStringLiteral("01/01/2024");
        p.txtdat2 = QStringLiteral("31/12/2024");
        return CARICAvendite(*arc, p).righe;
    }
};

TEST_F(FileTelematicoTest, TheFileByteForByte) {
    const FileTelematico f = COMPONEfile(*arc, QStringLiteral("A1"), QStringLiteral("2024"), QString(), lista());
    ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
    // Numeric fields with nothing to hold are expected as zeros (84, 211, 517, 522), whereas text
    // fields left out of this map are expected blank.
    const QByteArray a = record({{1, "A"}, {16, "FORDF"}, {21, "01"}, {23, "BNCLGU70B02F205X"}, {84, "00000000"},
                                 {211, "00000"}, {216, "LIBRERIA CITTÀ SRL"}, {276, "MILANO"}, {316, "MI"},
                                 {318, "VIA ROMA 1"}, {353, "20100"}, {358, "MILANO"}, {398, "MI"}, {400, "VIA ROMA 1"},
                                 {435, "20121"}, {517, "00000"}, {522, "00000000"}});
    // The authorisation date 2010-05-04 is turned into day, month and year, 04052010. The quarter
    // passed as an empty string is written "0" at 587, right after the year.
    const QByteArray b = record({{1, "B"}, {2, "RSSMRA80A01H501U"}, {18, "00000001"}, {26, "01234567890"},
                                 {81, "LIBRERIA CITTÀ SRL"}, {141, "LIBRERIA CITTÀ SRL"}, {243, "00000000"},
                                 {329, "00000"}, {334, "MILANO"}, {374, "MI"}, {376, "VIA ROMA 1"}, {411, "20100"},
                                 {416, "MILANO"}, {456, "MI"}, {458, "VIA ROMA 1"}, {493, "20100"},
                                 {498, "BNCLGU70B02F205X"}, {514, "BIANCHI"}, {538, "LUIGI"}, {558, "2"}, {559, "AUT123"},
                                 {575, "04052010"}, {583, "2024"}, {587, "0"}});
    // Quantity and range are sixteen digits wide, filled with zeros on the left: 1501 becomes
    // 0000000000001501. The prefix "ab12" is raised to capitals.
    const QByteArray c1 = record({{1, "C"}, {2, "BNCLGU70B02F205X"}, {18, "00000001"}, {26, "VRDGPP60C03L219K"},
                                  {42, "00000000123"}, {53, "VERDI"}, {77, "GIUSEPPE"}, {97, "VERDI GIUSEPPE"},
                                  {277, "GLLPLA85E05F205Z"}, {293, "GIALLI"}, {317, "PAOLA"}, {337, "3"}, {338, "04"},
                                  {340, "06052024"}, {348, "0000000000000010"}, {364, "AB12"},
                                  {380, "0000000000001501"}, {396, "0000000000001510"}});
    // Each of the two rows of one sale carries its own numbers.
    auto societa = [](const char* n, const char* qta, const char* pre, const char* dal, const char* al) {
        // Only the progressive, the quantity, the prefix and the two ends of the range vary
        // between the two rows; the customer's data are repeated whole in each record.
        return record({{1, "C"}, {2, "BNCLGU70B02F205X"}, {18, n}, {26, "09876543210"}, {42, "09876543210"},
                       {157, "TIPOGRAFIA ALFA SPA"}, {217, "NREMRC75D04F205Y"}, {233, "NERI"}, {257, "MARCO"},
                       {337, "2"}, {338, "04"}, {340, "07062024"}, {348, qta}, {364, pre}, {380, dal}, {396, al}});
    };
    const QByteArray c2 = societa("00000002", "0000000000000050", "CD34", "0000000000000001", "0000000000000050");
    const QByteArray c3 = societa("00000003", "0000000000000010", "CD35", "0000000000000051", "0000000000000060");
    // The closing record holds the detail pass's counter: the three detail records written
    // (the row of the series of kind "09" is left out) plus one.
    const QByteArray z = record({{1, "Z"}, {16, "000000001"}, {25, "000000004"}});
    const QByteArray atteso = a + b + c1 + c2 + c3 + z;
    EXPECT_EQ(f.dettagli, 3);
    // Six records are A, B, three C and Z. The size is asserted before the loop cuts the data by
    // record length.
    ASSERT_EQ(f.dati.size(), 6 * kLunghezzaRecord);
    // Comparing record by record first makes a failure name the record at fault, where the
    // comparison of the whole file would just show two long strings.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.dati.mid(i * kLunghezzaRecord, kLunghezzaRecord), atteso.mid(i * kLunghezzaRecord, kLunghezzaRecord))
            << "record " << i + 1;
    EXPECT_EQ(f.dati, atteso);
    // "À" in Windows-1252 is the single byte C0; UTF-8 would have given two bytes, C3 80.
    EXPECT_TRUE(f.dati.contains("CITT\xC0 SRL"));
    // The intermediary's own layout: kind "AS" with two postcodes.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C2, C7, C8, C9, C10, C11, C12, C13) VALUES ('IT', "
                                "'I1', 'Studio Conti', '11223344556', 'Torino', 'TO', 'Corso Po 2', '10100', 'AS', '10', "
                                "'10121')"));
    // With the code "I1" the sender record is filled from the intermediary's row, while the list
    // and the supplier stay the same. The quarter "3" replaces the empty one of the first file.
    const FileTelematico g = COMPONEfile(*arc, QStringLiteral("I1"), QStringLiteral("2024"), QStringLiteral("3"), lista());
    ASSERT_TRUE(g.errore.isEmpty()) << g.errore.toStdString();
    EXPECT_EQ(g.dati.left(kLunghezzaRecord),
              record({{1, "A"}, {16, "FORDF"}, {21, "10"}, {23, "11223344556"}, {84, "00000000"}, {211, "00000"},
                      {216, "STUDIO CONTI"}, {276, "TORINO"}, {316, "TO"}, {318, "CORSO PO 2"}, {353, "10100"},
                      {358, "TORINO"}, {398, "TO"}, {400, "CORSO PO 2"}, {435, "10121"}, {517, "00000"},
                      {522, "00000000"}}));
    // Record B starts one record length in, and offset 582 is position 583: four digits of the
    // year and one of the quarter, "2024" and "3".
    EXPECT_EQ(g.dati.mid(kLunghezzaRecord + 582, 5), QByteArray("20243"));
}

// A list without rows still makes a whole file: sender, supplier and a closing record whose
// counter is the pass's first progressive.
TEST_F(FileTelematicoTest, AnEmptyListClosesWithTheCounterOne) {
    const FileTelematico f = COMPONEfile(*arc, QStringLiteral("A1"), QStringLiteral("2024"), QString(), {});
    ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
    EXPECT_EQ(f.dettagli, 0);
    ASSERT_EQ(f.dati.size(), 3 * kLunghezzaRecord);
    // With no length given, mid takes everything to the end, so this also shows that nothing
    // follows the closing record. Its counter is 0 details plus one.
    EXPECT_EQ(f.dati.mid(2 * kLunghezzaRecord), record({{1, "Z"}, {16, "000000001"}, {25, "000000001"}}));
}

// What stops the file: a missing datum with the record's own message, a value wider than its
// field or not a number, with a message naming record and field. No file is composed.
TEST_F(FileTelematicoTest, ChecksStopTheFile) {
    // Each case is one statement that spoils the archive, the sender's code to compose with, and
    // the whole message expected. "SELECT 1" spoils nothing: there the unknown code "ZZ" is itself
    // the error.
    struct Caso {
        const char* sql;
        const char* codice;
        const char* messaggio;
    } casi[] = {
        {"UPDATE vlm_ditt SET cflegale = NULL", "A1",
         "Codice fiscale del soggetto che effettua l'invio non definito in anagrafica tabella."},
        {"UPDATE vlm_ditt SET tipo = 'X'", "A1",
         "Tipo soggetto che effettua l'invio definito in modo errato in anagrafica tabella."},
        {"UPDATE vlm_ditt SET resicap = NULL", "A2",
         "Cap del domicilio fiscale del soggetto che effettua l'invio non definito in anagrafica tabella."},
        {"UPDATE vlm_ditt SET cap = 'I-20'", "A1",
         "Attenzione: record A, campo \"cap della sede\": il valore \"I-20\" non è un numero."},
        {"UPDATE vlm_ditt SET piva = '0123456789'", "A1", "Partita iva azienda che effettua la fornitura non definita."},
        {"UPDATE vlm_ditt SET cf = '01234567890'", "A1", "Codice fiscale del soggetto che effettua le forniture errato."},
        {"UPDATE vlm_ditt SET legalerappr = 'Un cognome lungo venticinque'", "A1",
         "Attenzione: record B, campo \"cognome del legale rappresentante\": il valore \"UN COGNOME LUNGO VENTICINQUE\" "
         "supera i 24 caratteri del campo."},
        {"UPDATE vlm_cl SET PIVA = '123456789012' WHERE CODICE = 'CL1'", "A1",
         "Attenzione: record C, campo \"partita iva dell'acquirente\": il valore \"123456789012\" supera i 11 "
         "caratteri del campo."},
        {"UPDATE vlm_cl SET CF = 'VRDGPP60C03' WHERE CODICE = 'CL1'", "A1",
         "Codice fiscale del cliente non definito in anagrafica (CL1)."},
        {"UPDATE vlm_art SET CODSERIE = 'SX' WHERE CODICE = 'ART1'", "A1",
         "Serie stampato non definito in Anagrafiche/Tabelle varie/Articoli fiscali/Serie stampati (ART1 - SX)."},
        {"DELETE FROM vlm_cl WHERE CODICE = 'CL2'", "A1", "Codice cliente non trovato in archivio (CL2)."},
        {"SELECT 1", "ZZ", "Anomalia lettura intermediario."},
        // A VAT number of letters, a value ending in a line break (it would split the record).
        {"UPDATE vlm_ditt SET piva = 'ABCDEFGHIJK'", "A1",
         "Attenzione: record B, campo \"partita iva\": il valore \"ABCDEFGHIJK\" non è un numero."},
        {"UPDATE vlm_ditt SET cflegale = 'BNCLGU70B02F20' || char(13, 10)", "A1",
         "Attenzione: record A, campo \"codice fiscale\": il valore \"BNCLGU70B02F20\" contiene un a capo o un carattere "
         "di controllo."},
        {"UPDATE vlm_ditt SET via = 'Via Roma' || char(10) || '1'", "A1",
         "Attenzione: record A, campo \"indirizzo della sede\": il valore \"VIA ROMA\n1\" contiene un a capo o un "
         "carattere di controllo."},
    };
    // The list as the window showed it before the archive changed.
    const std::vector<RigaRaggruppata> righe = lista();
    for (const Caso& c : casi) {
        // The change lives in a transaction undone after composing, so each case starts from the
        // SetUp data with a single fault in it. COMPONEfile must run before the rollback, or it
        // would read the archive unspoiled.
        arc->beginTrans();
        arc->execute(QLatin1String(c.sql));
        const FileTelematico f = COMPONEfile(*arc, QLatin1String(c.codice), QStringLiteral("2024"), QString(), righe);
        arc->rollback();
        EXPECT_EQ(f.errore, QString::fromUtf8(c.messaggio)) << c.sql;
        EXPECT_TRUE(f.dati.isEmpty()) << c.sql;
    }
    // Year and quarter that would shift the supplier record.
    for (const auto& [anno, trim] : {std::pair{"24", ""}, std::pair{"2024", "5"}}) {
        // One value of each pair is wrong: the year "24" has two digits instead of four, and "5"
        // is no quarter. An empty quarter is accepted, so the first pair fails for its year alone.
        const FileTelematico f = COMPONEfile(*arc, QStringLiteral("A1"), QLatin1String(anno), QLatin1String(trim), lista());
        EXPECT_TRUE(f.errore.startsWith(QStringLiteral("Attenzione: record B, campo"))) << f.errore.toStdString();
    }
    // A delegate that is not registered is told and left blank.
    arc->execute(QStringLiteral("DELETE FROM vlm_alt WHERE TIP = 'AD'"));
    const FileTelematico f = COMPONEfile(*arc, QStringLiteral("A1"), QStringLiteral("2024"), QString(), lista());
    EXPECT_TRUE(f.errore.isEmpty());
    // An unknown delegate is a notice and not an error: composing goes on. There is one notice
    // because a single row, the first of sale 100, names a delegate.
    EXPECT_EQ(f.avvisi, QStringList{
        QStringLiteral("Delegato all'acquisto di stampati ficali non trovato in archivio (operazione100 ). ")});
    // The first detail record follows A and B. Offset 276 is position 277, and 60 bytes cover the
    // delegate's code, surname and first name, 277 to 336.
    EXPECT_EQ(f.dati.mid(2 * kLunghezzaRecord + 276, 60), QByteArray(60, ' '));
}

// The typed name makes "<name>.txt" in the folder and nothing else: no extension, folder,
// reserved character or blank edges, and not an empty name, which would write ".txt".
TEST_F(FileTelematicoTest, OnlyAPlainNameIsWritten) {
    const QString cartella = ctx().PERCORSOazienda + QStringLiteral("\\altridati");
    files::makeFolder(cartella);
    const struct {
        const char* nome;
        const char* rifiuto; // nullptr: taken
    } casi[] = {
        {"VenFisc2024", nullptr},
        {"", "Attenzione: Nome file errato (indicare il nome del file)."},
        {"   ", "Attenzione: Nome file errato (indicare il nome del file)."},
        {"venfisc.txt", "Attenzione: Nome file errato (omettere l'estensione del file)."},
        {"dati\\VenFisc", "Attenzione: Nome file errato (indicare solo il nome, senza cartelle né caratteri \\ / : * ? \" < > |)."},
        {" VenFisc", "Attenzione: Nome file errato (indicare solo il nome, senza cartelle né caratteri \\ / : * ? \" < > |)."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto rifiuto = CONTROLLAnomefile(QString::fromUtf8(c.nome));
        // CONTROLLAnomefile returns the refusal message, or no value when the name is taken;
        // value_or turns the latter into an empty string to compare with the nullptr cases.
        EXPECT_EQ(rifiuto.value_or(QString()), c.rifiuto ? QString::fromUtf8(c.rifiuto) : QString());
        QString errore;
        // The writing function is given the refused names too: it must apply the same check by
        // itself, return false and hand back the same message, even if its caller has not checked
        // first.
        EXPECT_EQ(SCRIVEfiletelematico(cartella, QString::fromUtf8(c.nome), QByteArray("x"), &errore), !c.rifiuto);
        EXPECT_EQ(errore, c.rifiuto ? QString::fromUtf8(c.rifiuto) : QString());
    }
    EXPECT_FALSE(files::fileExists(cartella + QStringLiteral("\\.txt")));
    EXPECT_TRUE(files::fileExists(cartella + QStringLiteral("\\VenFisc2024.txt")));
}

// F6 of the window: the name is asked in the company's "altridati"; a name with a full stop or
// a folder is refused; an existing file is replaced only after a Yes; a failed check leaves it
// as it was; a good run replaces it whole and says so.
TEST_F(FileTelematicoTest, WindowWritesThePlainNameInItsFolderOnlyWhenEveryCheckPassed) {
    auto* f = new frmSTAvenfisc;
    // The smart pointer owns the window and deletes it when the test ends, including when an
    // ASSERT leaves early; f is just the shorter name used below.
    std::unique_ptr<frmSTAvenfisc> tiene(f);
    apri(*f);
    EXPECT_EQ(f->txtdat1->displayText(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f->txtanno->text(), QStringLiteral("2024"));
    // Answers are queued before the key that raises the dialog. The first F5 has no sender chosen
    // and is refused; the second, after the first entry is selected, shows the list.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato selezionato il tipo soggetto che effettua l'invio."),
                      dialogs::vbOK);
    f->pressKey(5);
    f->INTERmediario->setCurrentIndex(0);
    f->pressKey(5);
    ASSERT_TRUE(f->listaMostrata);
    // The list's keys: printer, file, preview, print; F10, which has no action, stays off.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f->keyButton(k)->isEnabled(), k == 3 || k == 6 || k == 8 || k == 9) << k;
    // The list counts four rows where the file will hold three details: the row of series S9 is
    // dropped on composing, not on loading.
    EXPECT_EQ(f->modello.conta(), 4);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Consultazione vendite articoli fiscali. (4 Record)"));

    const QString cartella = ctx().PERCORSOazienda + QStringLiteral("\\altridati");
    const QString file = cartella + QStringLiteral("\\VenFisc2024.txt");
    // A short known content stands in for an earlier file, so any write, even a partial one, would
    // show in the comparisons that follow.
    files::writeBytes(file, QByteArray("vecchio"));
    // The refused names are answered by the name message alone: the check on the name comes before
    // the question about replacing the file.
    dlg->expectInput(QStringLiteral("venfisc.txt"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nome file errato (omettere l'estensione del file)."), dialogs::vbOK);
    f->pressKey(6);
    dlg->expectInput(QStringLiteral("dati\\VenFisc2024"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nome file errato (indicare"), dialogs::vbOK);
    f->pressKey(6);

    // A file of that name is replaced only when the user says so.
    const QString esiste = QStringLiteral("Attenzione: Il file ") + file + QStringLiteral(" esiste già. Si vuole sostituirlo ?");
    dlg->expectInput(QStringLiteral("VenFisc2024"));
    dlg->expectMsgBox(esiste, dialogs::vbNo);
    f->pressKey(6);
    EXPECT_EQ(files::readBytes(file).value_or(QByteArray()), QByteArray("vecchio"));

    // The archive changes while the list stays on screen. F6 reads the customer again when
    // composing, so the missing VAT number is found then, after the user has already said Yes to
    // replacing the file.
    arc->execute(QStringLiteral("UPDATE vlm_cl SET PIVA = NULL WHERE CODICE = 'CL2'"));
    dlg->expectInput(QStringLiteral("VenFisc2024"));
    dlg->expectMsgBox(esiste, dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Partita iva del cliente non definita in anagrafica (CL2)."), dialogs::vbOK);
    f->pressKey(6);
    ASSERT_NE(dlg->lastCall(), nullptr);
    // The low three bits of the message box flags hold the set of buttons, the other bits the icon
    // and the default button; the mask compares the buttons alone.
    EXPECT_EQ(dlg->lastCall()->flags & 7, dialogs::vbOKOnly); // OK alone, no Annulla
    EXPECT_EQ(files::readBytes(file).value_or(QByteArray()), QByteArray("vecchio"));

    // A good run says where the file went and how many detail records it holds.
    arc->execute(QStringLiteral("UPDATE vlm_cl SET PIVA = '09876543210' WHERE CODICE = 'CL2'"));
    // The list is not loaded again: with the customer's VAT number put back, the same window
    // composes the file from the rows it already shows.
    dlg->expectInput(QStringLiteral("VenFisc2024"));
    dlg->expectMsgBox(esiste, dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("File telematico creato: ") + file + QStringLiteral(" (record di dettaglio: 3)."),
                      dialogs::vbOK);
    f->pressKey(6);
    // The loop overwrites the pointer at each input box, so it ends on the last of the five
    // questions asked, the one of the successful run.
    const velmo::testing::DialogCall* domanda = nullptr;
    for (const auto& c : dlg->calls())
        if (c.kind == velmo::testing::DialogKind::InputBox)
            domanda = &c;
    ASSERT_TRUE(domanda);
    EXPECT_EQ(domanda->title, QStringLiteral("Velmo -  Generazione file telematico"));
    EXPECT_EQ(domanda->value, QStringLiteral("VenFisc2024"));
    EXPECT_TRUE(domanda->text.startsWith(QStringLiteral("il file verrà creato nella cartella \r\n\r\nc:\\velmo\\dati\\")));
    // Exactly six records: the old content is replaced, not appended to, which would leave seven
    // bytes more.
    EXPECT_EQ(files::readBytes(file).value_or(QByteArray()).size(), 6 * kLunghezzaRecord);
    f->Unload();
}

} // namespace
