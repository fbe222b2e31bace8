// The one-shot conversions of older catalogue files: each does its whole file or, failing, leaves
// it as it was and says which file and why; the article rebuild writes the company's archive.
#include "fixture.h"

#include "articles/catalogo.h"
#include "articles/conversioni_catalogo.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;
using namespace velmo::articles::conversioni;

namespace {

// Keeps every catalogue handle a test opens, so that the results can be read through the same
// connection after a conversion has worked on the file. The conversions take no path: each test
// has to put its file at the constant path its conversion uses before calling it.
class ConversioniTest : public test::ArticoliTest {
protected:
    // A catalogue file at one of the fixed paths, with extra tables of an older catalogue.
    db::DatabasePtr file(const char* percorso) {
        // The parent folder is made before the database. A path is filled once per test, unless
        // the test moves or removes the file in between, as the title test does on each round of
        // its loop.
        const QString p = QString::fromLatin1(percorso);
        files::makeFolder(files::parentWin(p));
        db::DatabasePtr d = schema::createDatabase(p, schema::DbKind::Catalogue, passwordCatalogo());
        aperti.push_back(d);
        return d;
    }
    void TearDown() override {
        // A test may have closed a handle itself, and the vector still holds it; isOpen skips
        // those. The rest are closed before the base fixture's own teardown runs.
        for (auto& d : aperti)
            if (d->isOpen())
                d->close();
        ArticoliTest::TearDown();
    }
    // scalar gives back one value, so the list queries fold their rows into one string with
    // GROUP_CONCAT. A NULL operand makes a whole || piece NULL and GROUP_CONCAT skips it, which
    // would drop the row from the string: columns that may be NULL are therefore wrapped in
    // IFNULL. Where row order matters, the rows come from an ordered subquery.
    static QString elenco(db::Database& d, const QString& sql) { return d.scalar(sql).toString(); }
    std::vector<db::DatabasePtr> aperti;
};

TEST_F(ConversioniTest, TitlesAreScrambledAndBackAndOnlyTheMiscellaneousCatalogueTakesPricesAndBarcodes) {
    struct Caso {
        // Passed on to CRIPTAtitoli. False leaves barcodes, prices and supplier codes as they were
        // inserted; true also takes PREZZOX, turns fitting house codes into barcodes and renumbers
        // CODICE_FORNITORE.
        bool varia;
        const char* attesi; // BC:PREZZO:CODICE_FORNITORE by rowid
    };
    // House codes: 8 digits and 13 digits become the barcode; 7 digits, or 8 with a letter, do not.
    for (const Caso& k : {Caso{false, "B1:1.0:9 | B2:2.0:8 | B3:3.0:7 | B4:4.0:6 | B5:5.0:5"},
                          Caso{true, "12345678:12.5:1 | B2:2.0:3 | B3:3.0:4 | B4:4.0:5 | 9788800000011:7.0:2"}}) {
        SCOPED_TRACE(k.varia);
        db::DatabasePtr d = file(kCata2012MUL);
        // With varia true, '12,50' becomes 12.5 and '7' becomes 7.0, while 'nulla', NULL and ''
        // leave PREZZO at 2, 3 and 4. The new codes follow the order of the barcodes after their
        // replacement: 12345678 gets 1, 9788800000011 gets 2, then B2, B3 and B4 get 3, 4 and 5.
        // That is why the fifth row ends with code 2.
        d->execute(QStringLiteral(
            "INSERT INTO vlm_cat (BC, TITOLO, PREZZO, PREZZOX, CODICECASA, CODICE_FORNITORE) VALUES "
            "('B1', ' storia ', 1, '12,50', '12345678', '9'), ('B2', '   ', 2, 'nulla', '1234567', '8'), "
            "('B3', NULL, 3, NULL, '1234567A', '7'), ('B4', 'Àncora', 4, '', '', '6'), "
            "('B5', 'x', 5, '7', '9788800000011', '5')"));
        const EsitoConversione e = CRIPTAtitoli(k.varia);
        EXPECT_TRUE(e.riuscita);
        EXPECT_EQ(e.messaggi, QStringList{QStringLiteral("ELABORAZIONE CONCLUSA")});
        EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || ':' || PREZZO || ':' || CODICE_FORNITORE, ' | ') "
                                            "FROM (SELECT * FROM vlm_cat ORDER BY rowid)")),
                  QString::fromUtf8(k.attesi));
        // ' storia ' is trimmed and put in capitals before it is stored in its scrambled form, so
        // the way back gives STORIA and not the text first inserted.
        EXPECT_EQ(d->scalar(QStringLiteral("SELECT TITOLO FROM vlm_cat WHERE rowid = 1")).toString(),
                  titoloMemorizzato(QStringLiteral("STORIA")));
        // A title of spaces only is neither trimmed nor scrambled: its three spaces stay as they
        // are.
        EXPECT_EQ(d->scalar(QStringLiteral("SELECT TITOLO FROM vlm_cat WHERE rowid = 2")).toString(), QStringLiteral("   "));

        // And back: a Null title stays Null.
        d->close();
        // DECRIPTAtitoli works on kCata2008, so the scrambled file is moved there after its handle
        // is closed. The move also frees kCata2012MUL for the file that the next round creates.
        files::renameFile(QString::fromLatin1(kCata2012MUL), QString::fromLatin1(kCata2008));
        const EsitoConversione i = DECRIPTAtitoli();
        EXPECT_TRUE(i.riuscita) << i.messaggio().toStdString();
        db::DatabasePtr v = apriCatalogo(QString::fromLatin1(kCata2008), schema::DbKind::Catalogue, passwordCatalogo());
        aperti.push_back(v);
        // Without IFNULL the NULL title would vanish from the string and leave four entries
        // instead of five. ÀNCORA shows that accented letters are put in capitals too.
        EXPECT_EQ(elenco(*v, QStringLiteral("SELECT GROUP_CONCAT(IFNULL(TITOLO, '(null)'), '|') FROM (SELECT * FROM vlm_cat "
                                            "ORDER BY rowid)")),
                  QString::fromUtf8("STORIA|   |(null)|ÀNCORA|X"));
        v->close();
        // Leaves the path free, so that the rename of the next round finds no file there.
        files::removeFile(QString::fromLatin1(kCata2008));
    }
}

TEST_F(ConversioniTest, TheListImportMovesMatchedTitlesAndTheCompletionAddsOnlyTheMissingOnes) {
    db::DatabasePtr d = file(kCata2008);
    d->execute(QStringLiteral("CREATE TABLE vlm_cat08 (PROG INTEGER, TITOLO TEXT, AUTORE TEXT, EDITORE TEXT, VOLUME TEXT, "
                              "MATERIA TEXT, scuola TEXT, prezzo TEXT, ANNO_EDI TEXT, ANNO_INS TEXT, ANNO_AGG TEXT, "
                              "codicecasa TEXT, CODICE_FORNITORE TEXT, BC TEXT, altro TEXT)"));
    d->execute(QStringLiteral("CREATE TABLE foggia (CODICECASA TEXT, AUTORI TEXT, TITOLI TEXT, EDITORI TEXT, MATERIA TEXT, "
                              "tipolibro TEXT, prezzi TEXT)"));
    // Sixty characters, ten more than the fifty that both the import and the completion keep of a
    // title.
    const QString lungo = QString(60, u't');
    // The house code of foggia is what ends up as the barcode in vlm_cat08. 'b1' has to find 'B1'
    // of vlm_cat in spite of its case; '9X' matches no title there.
    d->execute(QStringLiteral("INSERT INTO foggia VALUES ('b1', 'rossi', ?, 'zan', 'storia dell''arte antica', 'n', '12,5'), "
                              "('9X', 'verdi', 'solo', 'zan', 'mat', 'u', NULL)"),
               {lungo});
    d->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, AUTORE, CODICECASA, scuola, VOLUME, MATERIA, PREZZO, "
                              "CODICE_FORNITORE) VALUES ('B1', 'T1', 'a1', 'h1', 'media', 'v1', 'm', 3, '4'), "
                              "('B2', ?, 'a2', 'h2', 'liceo', 'v2', 'materia lunga di piu', 5, '6'), "
                              "('B3', 'T3', 'a3', 'h3', '', '', '', 7, '8')"),
               {lungo});
    EsitoConversione e = IMPORTAelenco();
    ASSERT_TRUE(e.riuscita) << e.messaggio().toStdString();
    EXPECT_EQ(e.messaggio(), QStringLiteral("ELABORAZIONE CONCLUSA"));
    // For B1 the author, title, subject, type and price come from foggia (ROSSI, not A1), while
    // house code, school and volume come from the matched vlm_cat row. Texts are put in capitals
    // and the subject is cut to 15 characters, giving STORIA DELL'ART. 9X has no match, so its
    // house code, school and volume stay NULL, as does the price that foggia lacks.
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || ':' || AUTORE || ':' || length(TITOLO) || ':' || MATERIA || "
                                        "':' || altro || ':' || IFNULL(prezzo, '-') || ':' || IFNULL(codicecasa, '-') || ':' || "
                                        "IFNULL(scuola, '-') || ':' || IFNULL(volume, '-'), ' | ') FROM vlm_cat08")),
              QStringLiteral("B1:ROSSI:50:STORIA DELL'ART:N:12,5:H1:MEDIA:V1 | 9X:VERDI:4:MAT:U:-:-:-:-"));
    // The matched title is deleted from vlm_cat once it is in the list: B1 is gone, and B2 and B3
    // are what the completion has left to look at.
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC, ',') FROM vlm_cat")), QStringLiteral("B2,B3"));

    // B3 is already there under another spelling of its barcode: only B2 is copied.
    d->execute(QStringLiteral("INSERT INTO vlm_cat08 (BC, PROG) VALUES ('b3', 1)"));
    e = AGGIUNGEmancanti();
    ASSERT_TRUE(e.riuscita) << e.messaggio().toStdString();
    // PROG 2007 marks the rows that the completion adds and so picks them out here. Title and
    // subject are cut to 50 and 15 characters as in the import, and supplier code and price are
    // carried over from vlm_cat.
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || ':' || PROG || ':' || length(TITOLO) || ':' || MATERIA || ':' "
                                        "|| scuola || ':' || CODICE_FORNITORE || ':' || prezzo, ' | ') FROM vlm_cat08 "
                                        "WHERE PROG = 2007")),
              QStringLiteral("B2:2007:50:MATERIA LUNGA D:LICEO:6:5.0"));
    // B1 and 9X from the import, the hand-made b3 and the added B2. A fifth row would mean that B3
    // had been copied despite b3.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_cat08")).toInt(), 4);
}

TEST_F(ConversioniTest, DuplicateBarcodesAreToldAndCodesAreRenumberedInBarcodeOrder) {
    // An older title table without a key on the barcode.
    db::DatabasePtr d = file(kCata2008);
    d->execute(QStringLiteral("DROP TABLE vlm_cat"));
    d->execute(QStringLiteral("CREATE TABLE vlm_cat (BC TEXT COLLATE JETNOCASE, TITOLO TEXT, CODICE_FORNITORE TEXT)"));
    // The rows are out of barcode order, and their old codes 90 to 93 would give another order
    // than the barcodes do, so a renumbering that kept or followed them would show.
    d->execute(QStringLiteral("INSERT INTO vlm_cat (BC, CODICE_FORNITORE) VALUES ('3', '90'), ('2', '91'), ('1', NULL), "
                              "('2', '92'), ('2', '93')"));
    EsitoConversione e = CONTROLLAbarcode();
    EXPECT_TRUE(e.riuscita);
    // One message for each row beyond the first with the same barcode: three rows with '2' give
    // two messages. Duplicates are reported but do not make the conversion fail.
    EXPECT_EQ(e.messaggi, (QStringList{QStringLiteral("Barcode doppio 2"), QStringLiteral("Barcode doppio 2"),
                                       QStringLiteral("eLABORAZIONE CONCLUSA")}));
    e = NUMERAcodici();
    EXPECT_EQ(e.messaggi, QStringList{QStringLiteral("eLABORAZIONE CONCLUSA")});
    // CODICE_FORNITORE is TEXT here, so the cast is what makes the order numeric. Every row gets a
    // number of its own, the three with barcode 2 and the one whose code was NULL included.
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || '=' || CODICE_FORNITORE, ' ') FROM (SELECT * FROM vlm_cat "
                                        "ORDER BY CAST(CODICE_FORNITORE AS INTEGER))")),
              QStringLiteral("1=1 2=2 2=3 2=4 3=5"));
    // An empty table: nothing to tell.
    d->execute(QStringLiteral("DELETE FROM vlm_cat"));
    EXPECT_EQ(CONTROLLAbarcode().messaggi, QStringList{QStringLiteral("eLABORAZIONE CONCLUSA")});
}

TEST_F(ConversioniTest, TheArticlesAreRebuiltFromTheTitledRowsOfTheCatalogue) {
    db::DatabasePtr d = file(kCata2012MUL);
    // The column is added by the test; the rebuild reads the article's UBICAZIONE from it.
    d->execute(QStringLiteral("ALTER TABLE vlm_cat ADD COLUMN notizia TEXT"));
    // The first row has a title and code '0', which counts as no code; the second has an empty
    // title and must yield no article; the third has a title and a code that must survive.
    d->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, AUTORE, EDITORE, VOLUME, PREZZO, CODICE_FORNITORE, notizia) "
                              "VALUES ('9788800000011', ?, 'Alessandro Manzoni', 'ZANETTI', 'vol. unico', 12.5, '0', 'A1'), "
                              "('9788800000028', '', 'nessuno', 'X', '', 3, NULL, NULL), "
                              "('9788800000035', ?, 'Dante', 'ROSSI', '2', NULL, '77', NULL)"),
               {titoloMemorizzato(QStringLiteral("I promessi sposi")), titoloMemorizzato(QStringLiteral("La commedia"))});
    // A value other than zero, so that the reset of ULTART by the rebuild can be seen.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = 41"));
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('Z', 'Zanetti')"));
    articolo(QStringLiteral("VECCHIO"), QStringLiteral("da togliere"));
    // Taken after the seed rows and before the conversion, so that the coherence check further
    // down is given the state the conversion started from.
    const auto base = posting::verifica::riferimento(*arc);
    QStringList avanzamento;
    const EsitoConversione e = CREAarticoli([&](const QString& t) { avanzamento << t; });
    ASSERT_TRUE(e.riuscita) << e.messaggio().toStdString();
    EXPECT_EQ(e.messaggio(), QStringLiteral("ELABORAZIONE CONCLUSA"));
    EXPECT_EQ(avanzamento.size(), 3);
    EXPECT_EQ(avanzamento.value(1), QStringLiteral("3      1         "));
    // Articles are numbered 1 and 2 over the titled rows only, and VECCHIO is gone. The title is
    // unscrambled, the publisher is cut to five characters (ZANETTI to ZANET), the volume to seven
    // (vol. unico to vol. un), and the barcode also fills CODICECASA. A NULL price becomes 0.0,
    // and a NULL notizia becomes an empty text: a NULL would show as '-'.
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(CODICE || ':' || DESCRIZ || ':' || CODICEPRO || ':' || BC || ':' || "
                                    "CODICECASA || ':' || VOLUME || ':' || AUTORE || ':' || IFNULL(UBICAZIONE, '-') || ':' || "
                                    "PREZZO || ':' || UM || ':' || CODICEFO, ' | ') FROM (SELECT * FROM vlm_art ORDER BY CODICE)"))
                  .toString(),
              QStringLiteral("1:I PROMESSI SPOSI:ZANET:9788800000011:9788800000011:vol. un:Alessandro Manzoni:A1:12.5:Nr:G | "
                             "2:LA COMMEDIA:ROSSI:9788800000035:9788800000035:2:Dante::0.0:Nr:G"));
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTART FROM vlm_ditt")).toInt(), 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(CODICE, ',') FROM vlm_fo")).toString(), QStringLiteral("Z"));
    // The code goes to the catalogue row only where it had none.
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(IFNULL(CODICE_FORNITORE, '-'), ',') FROM (SELECT * FROM vlm_cat "
                                        "ORDER BY rowid)")),
              QStringLiteral("1,-,77"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    // No supplier at all: the generic one. Stock movements in the archive: refused, nothing changed.
    arc->execute(QStringLiteral("DELETE FROM vlm_fo"));
    // A second run over an archive that already holds rebuilt articles succeeds as well; the count
    // of two at the end of the test shows that they were not doubled.
    ASSERT_TRUE(CREAarticoli().riuscita);
    EXPECT_EQ(valore(QStringLiteral("SELECT CODICE || ':' || RAGSOC FROM vlm_fo")).toString(), QStringLiteral("F:Generico"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (CODICE) VALUES ('1')"));
    // The successful runs leave ULTART at 0, so a 5 that is still there after the refusal proves
    // that the reset did not happen or was undone.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTART = 5"));
    const EsitoConversione r = CREAarticoli();
    EXPECT_FALSE(r.riuscita);
    EXPECT_TRUE(r.messaggio().contains(QStringLiteral("cata2012MUL.MDB"), Qt::CaseInsensitive)) << r.messaggio().toStdString();
    EXPECT_TRUE(r.messaggio().contains(QStringLiteral("movimenti di magazzino")));
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTART FROM vlm_ditt")).toInt(), 5);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art")).toInt(), 2);
}

TEST_F(ConversioniTest, TheCatalogueIsRebuiltFromItsListOrLeftAsItWas) {
    db::DatabasePtr d = file(kCatalogo2012n);
    d->execute(QStringLiteral("CREATE TABLE sco2011 (bc TEXT, codcasa TEXT, autore TEXT, titolo TEXT, volume TEXT, "
                              "ANNOEDIZIONE TEXT, DATAINS TEXT, prezzo TEXT, SCUOLA TEXT, EDITORE TEXT, MATERIA TEXT, "
                              "CODEDITORENAZ TEXT)"));
    // An old row that must not outlive the rebuild: the expected list holds only the rows of
    // sco2011.
    d->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO) VALUES ('VECCHIO', 'X')"));
    // The list is deliberately not in barcode order, and has one price with a decimal comma, one
    // NULL and one that is no number.
    d->execute(QStringLiteral(
        "INSERT INTO sco2011 VALUES ('b2', 'c2', 'rossi', 'storia', 'volume unico', '2011', '2012', '12,50', 'media', 'zan', "
        "'educazione fisica e sport', 'n1'), ('b1', 'c1', 'verdi', '', '1', '', '', NULL, '', '', '', ''), "
        "('b3', 'c3', 'neri', 'arte', '2', '', '', 'gratis', '', '', '', '')"));
    EsitoConversione e = CREAcatalogo();
    ASSERT_TRUE(e.riuscita) << e.messaggio().toStdString();
    EXPECT_EQ(e.messaggio(), QStringLiteral("ELABORAZIONE CONCLUSA"));
    // Rows and their supplier codes follow the order of the list, B2, B1, B3, not that of the
    // barcodes. '12,50' is read as 12.5, while NULL and 'gratis' become 0.0. The volume is cut to
    // 8 characters and the subject to 15, and ANNO_INS comes from DATAINS.
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || ':' || CODICECASA || ':' || AUTORE || ':' || VOLUME || ':' || "
                                        "PREZZO || ':' || MATERIA || ':' || CODICE_FORNITORE || ':' || CODEDITORENAZ || ':' || "
                                        "ANNO_INS, ' | ') FROM (SELECT * FROM vlm_cat ORDER BY rowid)")),
              QStringLiteral("B2:C2:ROSSI:VOLUME U:12.5:EDUCAZIONE FISI:1:N1:2012 | B1:C1:VERDI:1:0.0::2:: | "
                             "B3:C3:NERI:2:0.0::3::"));
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT TITOLO FROM vlm_cat WHERE BC = 'B2'")).toString(),
              titoloMemorizzato(QStringLiteral("STORIA")));
    // An empty title is not scrambled. A null QString equals an empty one, so this holds for NULL
    // as well as for ''.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT TITOLO FROM vlm_cat WHERE BC = 'B1'")).toString(), QString());

    // Two list rows with one barcode: the key refuses the second, and the catalogue stays whole.
    d->execute(QStringLiteral("INSERT INTO sco2011 (bc, titolo) VALUES ('B1', 'doppio')"));
    const QString prima = elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || TITOLO, ',') FROM vlm_cat"));
    e = CREAcatalogo();
    EXPECT_FALSE(e.riuscita);
    // A single message: a failed run must not add the closing ELABORAZIONE CONCLUSA to its error.
    EXPECT_EQ(e.messaggi.size(), 1);
    // Only the start is fixed, because the reason for the failure follows it.
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Attenzione: elaborazione del file c:\\dizoroze\\catalogo2012n.mdb "
                                                        "non riuscita")))
        << e.messaggio().toStdString();
    EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || TITOLO, ',') FROM vlm_cat")), prima);
}

TEST_F(ConversioniTest, AMissingFileOrTableIsToldByNameAndChangesNothing) {
    struct Caso {
        const char* nome;
        std::function<EsitoConversione()> esegui;
    };
    // Only kCata2008 is created. The two list conversions thus find their file but not their
    // tables, while CREAcatalogo and CRIPTAtitoli have no file made for them at their paths.
    db::DatabasePtr d = file(kCata2008);
    d->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO) VALUES ('B1', 'T')"));
    // No foggia and no vlm_cat08 in the file.
    for (const Caso& k : {Caso{"IMPORTAelenco", [] { return IMPORTAelenco(); }},
                          Caso{"AGGIUNGEmancanti", [] { return AGGIUNGEmancanti(); }},
                          Caso{"CREAcatalogo", [] { return CREAcatalogo(); }}, Caso{"CRIPTAtitoli", [] { return CRIPTAtitoli(true); }}}) {
        SCOPED_TRACE(k.nome);
        const EsitoConversione e = k.esegui();
        EXPECT_FALSE(e.riuscita);
        EXPECT_TRUE(e.messaggio().contains(QStringLiteral("non riuscita"))) << e.messaggio().toStdString();
        EXPECT_FALSE(e.messaggio().contains(QStringLiteral("ELABORAZIONE CONCLUSA")));
        // Checked after each conversion, so that a change is put down to the one named in the
        // trace.
        EXPECT_EQ(elenco(*d, QStringLiteral("SELECT GROUP_CONCAT(BC || TITOLO, ',') FROM vlm_cat")), QStringLiteral("B1T"));
    }
    EXPECT_TRUE(CRIPTAtitoli(true).messaggio().contains(QStringLiteral("c:\\cata2012MUL.mdb")));
}

// A file of ours at a conversion's path that is no catalogue (a company archive) is refused by
// name in the opening's words, without the engine's number.
TEST_F(ConversioniTest, AFileThatIsNoCatalogueIsToldByNameWithoutTheEngineNumber) {
    const QString p = QString::fromLatin1(kCatalogo2012n);
    files::makeFolder(files::parentWin(p));
    // A well-formed database of another kind, made without the catalogue password and closed at
    // once, so the refusal cannot come from a handle that the test still holds.
    schema::createDatabase(p, schema::DbKind::Archive)->close();
    const EsitoConversione e = CREAcatalogo();
    EXPECT_FALSE(e.riuscita);
    // The whole text is compared, so an engine number anywhere in it would fail the test. The file
    // is named without its folder here, unlike in the failed rebuild above.
    EXPECT_EQ(e.messaggio(), QStringLiteral("Attenzione: il file catalogo2012n.mdb non è un catalogo valido. Il file non è "
                                            "stato modificato."));
}

} // namespace
