// The adoption exchange file: its columns as written and read, the round trip of a whole archive,
// the export's exclusions and the import in one transaction into the adoptions database.
#include "fixture.h"

#include "adoptions/esporta_importa.h"
#include "adoptions/scambio_adozioni.h"
#include "util/archivio_adozioni.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

using vb::Currency;

// The archive has four adoptions, of which three can be exported, with texts longer than their
// columns, a null flag, a null date and a missing price to reach the edges of the format.
class Scambio : public AdozioniTest {
protected:
    void TearDown() override {
        // The program path outlives a single test, so it is emptied again before the base
        // teardown.
        files::setAppPathWin(QString());
        AdozioniTest::TearDown();
    }
    void SetUp() override {
        AdozioniTest::SetUp();
        // The export writes EXPado.txt under this path, and the adoptions database belongs in its
        // DATI folder.
        files::setAppPathWin(QStringLiteral("C:\\VELMO"));
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = 'Libreria Centrale', VIA = 'Via Roma 1', CITTA = 'Roma', "
                                    "PROV = 'RM', TELEFONO = '06 1234567', ANNO = 2013"));
        inserisce(*arc, QStringLiteral("vlm_pro"), {{QStringLiteral("CODICE"), QStringLiteral("ZAN")}, {QStringLiteral("DESCRIZ"), QStringLiteral("Zanetti Editore")}});
        // The description is cut twice on its way: to 30 characters in the file and to 20 in the
        // adoptions database.
        inserisce(*arc, QStringLiteral("vlm_alt"), {{QStringLiteral("TIP"), QStringLiteral("MA")}, {QStringLiteral("COD"), QStringLiteral("IT")}, {QStringLiteral("DES"), QStringLiteral("Italiano per il biennio dei licei classici")}});
        scuola(QStringLiteral("SC1"), QStringLiteral("Liceo classico statale Dante Alighieri"));  // 38 characters
        scuola(QStringLiteral("SC2"), QStringLiteral("Media Verdi"));
        articolo(QStringLiteral("LIB1"), QStringLiteral("Grammatica italiana per la scuola secondaria di primo grado"),
                 {{QStringLiteral("BC"), QStringLiteral("9788808123456")}, {QStringLiteral("AUTORE"), QStringLiteral("Rossi Mario Giovanni")},
                  {QStringLiteral("CODICEPRO"), QStringLiteral("ZAN")}, {QStringLiteral("PREZZO"), 12.5}, {QStringLiteral("CODMAT"), QStringLiteral("IT")}});
        articolo(QStringLiteral("LIB2"), QStringLiteral("Città e società"), {{QStringLiteral("BC"), QStringLiteral("9788804000001")}});
        // An article without a barcode cannot be named in the exchange file, so its adoption is
        // left out.
        articolo(QStringLiteral("LIB3"), QStringLiteral("Senza barcode"));
        adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("ABD"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"));
        // The null stands for an inpossesso flag that was not given; it must come out as a blank
        // and not as N.
        adozione(QStringLiteral("SC2"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("TUTTE"), QStringLiteral("N"), QVariant(), QStringLiteral("S"));
        adozione(QStringLiteral("SC2"), QStringLiteral("3"), QStringLiteral("LIB2"), QStringLiteral("C"));
        adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB3"), QStringLiteral("A"));
        // The date is removed directly to get a line that ends at its flags.
        arc->execute(QStringLiteral("UPDATE vlm_rad SET ADOTTATODAL = NULL WHERE codicelib = 'LIB2'"));
    }
    db::DatabasePtr adozioni() { return archivio(QStringLiteral("C:\\VELMO\\DATI\\VelmomaxADOZIONI.MDB"), schema::DbKind::Adoptions); }
    // Columns are counted from 1 and both ends are included: col(h, 121, 124) takes 4 characters
    // from index 120.
    static QString col(const QString& riga, int da, int a) { return riga.mid(da - 1, a - da + 1); }
};

TEST_F(Scambio, ColonneDellIntestazioneEDelleAdozioni) {
    const Esportazione e = esportaAdozioni(*arc, {});
    const QStringList righe = righeFile(e.file);
    // One header and three adoptions; the fourth has no barcode.
    ASSERT_EQ(righe.size(), 4);
    EXPECT_TRUE(e.file.endsWith("\r\n"));
    // The last line is terminated as well, so there are as many line ends as lines.
    EXPECT_EQ(e.file.count("\r\n"), 4);
    const QString h = righe[0];
    EXPECT_EQ(col(h, 1, 17), QStringLiteral("Libreria Centrale"));
    EXPECT_EQ(col(h, 121, 124), QStringLiteral("RM  "));
    EXPECT_EQ(col(h, 125, 134), QStringLiteral("06 1234567"));
    // The telephone has 15 columns, 125 to 139, so the year starts at 140 even after a shorter
    // number.
    EXPECT_EQ(col(h, 140, 143), QStringLiteral("2013"));
    // The widths add up: 40 + 40 + 40 + 4 + 15 + 4 = 143.
    EXPECT_EQ(h.size(), 143);
    const QString a = righe[1];
    EXPECT_EQ(col(a, 1, 13), QStringLiteral("9788808123456"));
    EXPECT_EQ(col(a, 14, 63), QStringLiteral("Grammatica italiana per la scuola secondaria di pr"));   // 60 cut to 50
    EXPECT_EQ(col(a, 64, 83), QStringLiteral("Rossi Mario Giovanni"));                                 // 20 exactly
    EXPECT_EQ(col(a, 84, 98), QStringLiteral("Zanetti Editore"));
    // The price fills eleven columns, with leading zeros, a decimal comma and two decimals.
    EXPECT_EQ(col(a, 114, 124), QStringLiteral("00000012,50"));
    EXPECT_EQ(col(a, 125, 154), QStringLiteral("Italiano per il biennio dei li"));
    EXPECT_EQ(col(a, 155, 184), QStringLiteral("Liceo classico statale Dante A"));
    // The class is in column 185 and the sections follow at once from 186, with nothing between
    // them.
    EXPECT_EQ(col(a, 185, 188), QStringLiteral("1ABD"));
    EXPECT_EQ(col(a, 189, 210).trimmed(), QString());
    // The three flags take one column each: nuovaado, inpossesso, consigliat.
    EXPECT_EQ(col(a, 211, 213), QStringLiteral("SNN"));
    // The year is written with two digits; the import turns 24 back into 2024.
    EXPECT_EQ(col(a, 214, 221), QStringLiteral("20/05/24"));
    // A flag not given keeps its column; a title without a price keeps the price columns blank.
    EXPECT_EQ(col(righe[2], 211, 213), QStringLiteral("N S"));
    EXPECT_EQ(col(righe[3], 114, 124), QString(11, QLatin1Char(' ')));
    // A reader must therefore accept an adoption line of 213 characters as well as one of 221.
    EXPECT_EQ(righe[3].size(), 213);   // no date: its blanks go with the trailing ones
    // Windows-1252.
    EXPECT_TRUE(e.file.contains("Citt\xe0 e societ\xe0"));
}

TEST_F(Scambio, IntestazioniFuoriDalCasoUsualeNonSpostanoIlResto) {
    // The first header has an empty name; the second has fields that are full or too long and no
    // province. With 40 X next to 40 Y no blank separates them, so only the column positions can.
    struct Caso {
        Libreria l;
    } casi[] = {{{QString(), QStringLiteral("Via Po"), QStringLiteral("Torino"), QStringLiteral("TO"), QStringLiteral("011 1"), QStringLiteral("2024")}},
                {{QString(40, QLatin1Char('X')), QString(40, QLatin1Char('Y')), QString(45, QLatin1Char('Z')), QString(),
                  QStringLiteral("0123456789012345"), QStringLiteral("2024")}}};
    for (const Caso& c : casi) {
        const QString h = rigaIntestazione(c.l);
        // The year comes last, so it moves if a field before it is written too short or too long.
        EXPECT_EQ(col(h, 140, 143), QStringLiteral("2024")) << h.toStdString();
        const Libreria r = leggeIntestazione(h);
        EXPECT_EQ(r.ditta, c.l.ditta);
        EXPECT_EQ(r.via, c.l.via);
        // Of 45 characters 40 are kept, and of the 16 in the telephone 15; what is over is lost
        // rather than pushed into the next field.
        EXPECT_EQ(r.citta, c.l.citta.left(40));
        EXPECT_EQ(r.prov, c.l.prov);
        EXPECT_EQ(r.telefono, c.l.telefono.left(15));
        EXPECT_EQ(r.anno, QStringLiteral("2024"));
    }
    // A header as the usual files of other shops have it reads whole.
    const QString altra = QStringLiteral("Libri & Co").leftJustified(40) + QStringLiteral("Corso Italia 5").leftJustified(40) +
                          QStringLiteral("Milano").leftJustified(40) + QStringLiteral("MI  ") + QStringLiteral("02 555").leftJustified(15) +
                          QStringLiteral("2013");
    // The padding is taken off on reading, so "MI  " comes back as "MI".
    const Libreria r = leggeIntestazione(altra);
    EXPECT_EQ((QStringList{r.ditta, r.via, r.citta, r.prov, r.telefono, r.anno}),
              (QStringList{"Libri & Co", "Corso Italia 5", "Milano", "MI", "02 555", "2013"}));
}

TEST_F(Scambio, AndataERitornoDiUnArchivio) {
    const Esportazione e = esportaAdozioni(*arc, {});
    db::DatabasePtr ado = adozioni();
    const Importazione i = importaAdozioni(*ado, righeFile(e.file));
    EXPECT_EQ(i.adozioni, 3);
    // Three adoptions but two titles, because two of them share the barcode of LIB1.
    EXPECT_EQ(i.titoliNuovi, 2);
    // Turns each row of a query into one text joined by bars, so whole tables can be compared at
    // once. A null date shows as empty text.
    auto tutte = [&ado](const QString& sql) {
        QStringList out;
        db::Recordset rs = ado->openRecordset(sql);
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList v;
            for (int k = 0; k < rs.fieldNames().size(); ++k)
                v << rs.field(k).str();
            out << v.join(QLatin1Char('|'));
        }
        return out;
    };
    // The blank flag comes back as a blank, and the missing date stays empty instead of becoming
    // some default day. The school is known only by its name, cut to 30 characters.
    EXPECT_EQ(tutte(QStringLiteral("SELECT libreria, via, citta, prov, telefono, anno, codice, scuola, classe, sezioni, "
                                   "nuovaado, inpossesso, consigliat, adottatodal FROM vlm_RADRIE ORDER BY rowid")),
              (QStringList{"Libreria Centrale|Via Roma 1|Roma|RM|06 1234567|2013|9788808123456|Liceo classico statale Dante A|1|ABD|S|N|N|20/05/2024",
                           "Libreria Centrale|Via Roma 1|Roma|RM|06 1234567|2013|9788808123456|Media Verdi|2|TUTTE|N| |S|20/05/2024",
                           "Libreria Centrale|Via Roma 1|Roma|RM|06 1234567|2013|9788804000001|Media Verdi|3|C|S|N|N|"}));
    // IFNULL makes a missing price visible as the word null: a blank price column must not be
    // stored as 0 or as empty text.
    EXPECT_EQ(tutte(QStringLiteral("SELECT codice, titolo, autore, editore, IFNULL(prezzo, 'null'), materia FROM vlm_ANAG ORDER BY rowid")),
              (QStringList{"9788808123456|Grammatica italiana per la scuola secondaria di pr|Rossi Mario Giovanni|Zanetti Editore|12,5|Italiano per il bien",
                           "9788804000001|Città e società|||null|"}));
    // The same file again: its adoptions twice, its titles once.
    importaAdozioni(*ado, righeFile(e.file));
    // Adoptions are added without looking for duplicates, 3 + 3 = 6, while a title whose barcode
    // is already there is not added again.
    EXPECT_EQ(ado->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_RADRIE")).toInt(), 6);
    EXPECT_EQ(ado->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ANAG")).toInt(), 2);
    ado->close();
}

TEST_F(Scambio, UnRifiutoAMetaNonLasciaNulla) {
    db::DatabasePtr ado = adozioni();
    // The trigger refuses class 3, the last adoption of the file, so the failure comes after good
    // lines. In SQLite, ABORT undoes just the failing statement; the empty tables checked below
    // depend on the import rolling back its own transaction.
    ado->execute(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON vlm_RADRIE WHEN NEW.classe = '3' "
                                "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END"));
    const Esportazione e = esportaAdozioni(*arc, {});
    // The error is passed on to the caller, after the rollback.
    EXPECT_THROW(importaAdozioni(*ado, righeFile(e.file)), JetError);
    EXPECT_EQ(ado->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_RADRIE")).toInt(), 0);
    EXPECT_EQ(ado->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ANAG")).toInt(), 0);
    ado->close();
    // Nothing to read: nothing added.
    EXPECT_EQ(importaAdozioni(*adozioni(), {}).adozioni, 0);
}

TEST_F(Scambio, EsportazioneConScuoleEscluseEMenu) {
    // The question is repeated until the answer is empty. The code is typed in lower case and
    // still excludes SC2.
    dlg->expectInput(QStringLiteral("sc2"));
    dlg->expectInput(QString());
    dlg->expectMsgBox(QStringLiteral("Esportazioni adozioni conclusa (file elaborato "), dialogs::vbOK);
    ESPORTAadozioni();
    EXPECT_EQ(dlg->calls().at(0).text, QStringLiteral("DIGITARE L'EVENTUALE CODICE SCUOLA DA ESCLUDERE DALL'ESPORTAZIONE"));
    const QStringList righe = righeFile(drives.readFile(files::appPathWin() + QStringLiteral("\\EXPado.txt")));
    // The header and the LIB1 adoption of SC1 remain: SC2 is excluded and LIB3 has no barcode.
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe[1].contains(QStringLiteral("Liceo classico")));

    // No adoption with a barcode: the header alone.
    arc->execute(QStringLiteral("DELETE FROM vlm_rad WHERE codicelib <> 'LIB3'"));
    dlg->expectInput(QString());
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    ESPORTAadozioni();
    // The file is still written when nothing is selected, and it replaces the earlier one: one
    // line now, two before.
    EXPECT_EQ(righeFile(drives.readFile(files::appPathWin() + QStringLiteral("\\EXPado.txt"))).size(), 1);
}

TEST_F(Scambio, ImportazioneDalMenuCreaIlDatabaseNellaCartellaDati) {
    const Esportazione e = esportaAdozioni(*arc, {});
    drives.writeFile(QStringLiteral("C:\\ALTRA\\EXPado.txt"), e.file);
    // The flag starts off so that the test can see the import turn it on.
    ctx().ADOZIONIpresenti = false;
    dlg->expectFile(QStringLiteral("C:\\ALTRA\\EXPado.txt"));
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    IMPORTAadozioni();
    EXPECT_TRUE(ctx().ADOZIONIpresenti);
    // The database is created in the program's data folder, not beside the file that was chosen.
    EXPECT_EQ(util::PERCORSOadozioni(), QStringLiteral("C:\\VELMO\\DATI\\VelmomaxADOZIONI.MDB"));
    db::DatabasePtr ado = util::apreArchivioAdozioni(false);
    // Stops the test here if the archive did not open, before the pointer is used.
    ASSERT_TRUE(ado);
    EXPECT_EQ(ado->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_RADRIE")).toInt(), 3);
    ado->close();
    // A cancelled dialog does nothing and says nothing.
    dlg->expectFile(QString());
    IMPORTAadozioni();
    dlg->expectAllAnswered();
}

TEST_F(Scambio, UnFileCheNonEDiScambioVieneRifiutatoSenzaScrivereNulla) {
    const QByteArray buono = esportaAdozioni(*arc, {}).file;
    // The little-endian byte order mark comes first, then the loop writes each character as low
    // byte and high byte. Reading the export as Latin-1 gives one character for each byte.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QString::fromLatin1(buono))
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    struct Caso {
        const char* nome;
        QByteArray byte;
        const char* perche;
    } casi[] = {
        {"vuoto", QByteArray(), "il file è vuoto"},
        {"UTF-16", utf16, "il file è scritto in UTF-16"},
        {"immagine", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "il file non è un file di testo"},
        {"CSV", "barcode;titolo;scuola;classe;anno\r\n9788808123456;Grammatica;Liceo;1;2013\r\n",
         "la prima riga non è l'intestazione di una libreria"},
        {"troncato", buono.left(buono.size() - 40), "il file è incompleto"},
        {"riga corta", buono.left(buono.indexOf("\r\n") + 2) + "9788808123456 Grammatica\r\n", "la riga 2 non è una riga di adozione"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        drives.writeFile(QStringLiteral("C:\\ALTRA\\file.txt"), c.byte);
        dlg->expectFile(QStringLiteral("C:\\ALTRA\\file.txt"));
        // The expected text is the beginning of the message; its closing sentence is checked
        // separately below.
        dlg->expectMsgBox(QStringLiteral("Attenzione: il file C:\\ALTRA\\file.txt non è un file di scambio adozioni (") +
                              QString::fromUtf8(c.perche),
                          dialogs::vbOK);
        IMPORTAadozioni();
        dlg->expectAllAnswered();
        EXPECT_TRUE(dlg->messages().last().endsWith(QStringLiteral("Nessuna adozione importata.")));
        // No database file may appear, so the file has to be checked before the archive is
        // created.
        EXPECT_FALSE(QFile::exists(drives.host(QStringLiteral("C:\\VELMO\\DATI\\VelmomaxADOZIONI.MDB"))));
    }
    // The same file whole is taken.
    drives.writeFile(QStringLiteral("C:\\ALTRA\\file.txt"), buono);
    // The path is the one used for the refused files, so the contents alone decide.
    dlg->expectFile(QStringLiteral("C:\\ALTRA\\file.txt"));
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    IMPORTAadozioni();
    // No value from difettoFileScambio means that no defect was found; otherwise there is a reason
    // to show.
    EXPECT_FALSE(difettoFileScambio(buono));
}

} // namespace
} // namespace velmo::adoptions::test
