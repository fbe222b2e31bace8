// The catalogue files and the yearly catalogue update: our own files open, a received file that
// is no catalogue is refused by name, received tables are copied into our format, and the update
// assigns publisher codes, prices and house codes, writes the year and reports what it did.
#include "fixture.h"

#include "articles/aggiorna_catalogo.h"
#include "articles/catalogo.h"
#include "articles/catalogo_comandi.h"
#include "articles/catalogo_varia.h"
#include "articles/catalogo_comandi.h"
#include "articles/integra_catalogo.h"
#include "platform/files.h"
#include "platform/jet_file.h"
#include "platform/jeterror.h"
#include "schema/create.h"
#include "support/jet_prova.h"
#include "support/risposte_fisse.h"
#include "support/verifica_prova.h"
#include "util/commands.h"
#include "util/installation_settings.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMainWindow>
#include <QProgressDialog>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

const QString kDati = QStringLiteral("C:\\VELMO\\DATI");

// Prepares a shop still on the 2011 catalogue: an installed CATALOGO.MDB without titles, a
// CATALOGO2012N.MDB with five titles to take over, and five articles that match them in different
// ways. The year is written both in the context and in INFO, which the tests compare after a run.
class CatalogoTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().PERCORSOdati = kDati;
        sys = schema::createDatabase(kDati + QStringLiteral("\\velmo_sys.mdb"), schema::DbKind::System);
        sys->execute(QStringLiteral("INSERT INTO INFO (ANNO_CATA) VALUES ('2011')"));
        ctx().DBsistema = sys;
        ctx().ANNOcatalogo = QStringLiteral("2011");
        // Closed at once: only the file is needed. One test later deletes it to see how the update
        // reports a missing catalogue.
        schema::createDatabase(kDati + QStringLiteral("\\CATALOGO.MDB"), schema::DbKind::Catalogue, passwordCatalogo())
            ->close();
        nuovo = schema::createDatabase(kDati + QStringLiteral("\\CATALOGO2012N.MDB"), schema::DbKind::Catalogue,
                                       passwordCatalogo());
        // Titles: two of ZANETTI (one in lower case), one of a publisher whose article has no
        // producer code, one already marked, one without a price.
        struct T {
            const char *bc, *editore, *anno;
            QVariant prezzo;
            const char* casa;
        };
        // The house codes differ from the barcodes on purpose, so a result shows which of the two
        // an article received. An empty ANNO_INS means not yet marked, 'A' means marked.
        for (const T& t : {T{"9780000000011", "ZANETTI", "", 12.5, "Z-1"}, T{"9780000000028", "zanetti", "", 9, "Z-2"},
                           T{"9780000000035", "ROSSI", "", 7, "R-1"}, T{"9780000000042", "MARCATO", "A", 5, "M-1"},
                           T{"9780000000059", "SENZAPREZZO", "", QVariant(), "S-1"}})
            nuovo->execute(QStringLiteral("INSERT INTO vlm_cat (BC, EDITORE, ANNO_INS, PREZZO, CODICECASA) VALUES (?, ?, ?, ?, ?)"),
                           {QString::fromLatin1(t.bc), QString::fromLatin1(t.editore), QString::fromLatin1(t.anno), t.prezzo,
                            QString::fromLatin1(t.casa)});
        // The handle is released before the test body, which opens the same file again through the
        // code under test or through apriNuovo.
        nuovo->close();
        nuovo.reset();
        struct A {
            const char *codice, *bc, *pro;
            double prezzo;
        };
        // L1 and L3 have a title and a producer code, L2 has a title but no producer code, L4 has
        // a barcode that is in no title, and L5 has no barcode. A nullptr here ends up as NULL in
        // the archive.
        for (const A& a : {A{"L1", "9780000000011", "ZAN", 10}, A{"L2", "9780000000035", nullptr, 6},
                           A{"L3", "9780000000059", "SEN", 4}, A{"L4", "9780000000066", "XX", 3}, A{"L5", nullptr, "ZAN", 2}}) {
            Art x;
            x.codice = QString::fromLatin1(a.codice);
            x.descriz = x.codice;
            x.bc = a.bc ? QString::fromLatin1(a.bc) : QString();
            x.codicepro = a.pro ? QString::fromLatin1(a.pro) : QString();
            x.prezzo = a.prezzo;
            articolo(x);
        }
    }
    void TearDown() override {
        // The context's references go before the connections are closed. DBcatalogo is cleared
        // too, because a test may have set it and stopped halfway.
        ctx().DBsistema.reset();
        ctx().DBcatalogo.reset();
        if (sys)
            sys->close();
        ArticoliTest::TearDown();
    }
    db::DatabasePtr apriNuovo() {
        return apriCatalogo(kDati + QStringLiteral("\\CATALOGO2012N.MDB"), schema::DbKind::Catalogue, passwordCatalogo());
    }
    // Gives publisher code and mark as one text: "ZAN|A" for a title that was handled, "|" for one
    // left untouched. IFNULL is needed because joining a NULL with || makes the whole result NULL.
    QString titolo(db::Database& c, const char* bc) {
        return c.scalar(QStringLiteral("SELECT IFNULL(CODEDIT, '') || '|' || IFNULL(ANNO_INS, '') FROM vlm_cat WHERE BC = ?"),
                        {QString::fromLatin1(bc)})
            .toString();
    }
    // Gives price and house code as one text. The price is a REAL, so SQLite writes it with a
    // decimal part: 4 reads "4.0". A missing house code leaves nothing after the bar, as in
    // "2.0|".
    QString articoloDati(const char* codice) {
        return valore(QStringLiteral("SELECT PREZZO || '|' || IFNULL(CODICECASA, '') FROM vlm_art WHERE CODICE = ?"),
                      {QString::fromLatin1(codice)})
            .toString();
    }
    db::DatabasePtr sys, nuovo;
};

TEST_F(CatalogoTest, OurFilesOpenAndAnythingElseIsRefusedByName) {
    EXPECT_TRUE(apriNuovo()->tableExists(QStringLiteral("vlm_cat")));
    try {
        apriCatalogo(kDati + QStringLiteral("\\MANCA.MDB"));
        // Reached only when no error is thrown; without it a call that wrongly succeeds would let
        // the test pass.
        ADD_FAILURE();
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::FileNotFound);
    }
    // A text file, and a file that starts like a Jet database but cannot be read as one.
    struct Caso {
        const char* nome;
        QByteArray contenuto;
    };
    // Only the signature is there and the rest of the 4096 bytes is zero, so the file is
    // recognised by its start and then fails when it is read. The length 19 is given explicitly (4
    // bytes plus the 15 letters of the name) because the first byte is zero and would end a C
    // string.
    QByteArray jet(4096, '\0');
    jet.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    for (const Caso& k : {Caso{"elenco.MDB", QByteArray("codice;titolo\r\n")}, Caso{"rotto.MDB", jet}}) {
        SCOPED_TRACE(k.nome);
        const QString percorso = kDati + QStringLiteral("\\") + QString::fromLatin1(k.nome);
        // QFile knows nothing of the temporary drive C:, so the path is translated to the real one
        // first.
        QFile f(files::hostPath(percorso));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.contenuto);
        // Closing writes the buffered bytes out; otherwise apriCatalogo could meet an empty file.
        f.close();
        // Refused by name; the caller tells it, once.
        try {
            apriCatalogo(percorso);
            ADD_FAILURE();
        } catch (const JetError& e) {
            EXPECT_TRUE(e.description().startsWith(
                QStringLiteral("Attenzione: il file %1 non è un catalogo valido").arg(QString::fromLatin1(k.nome))));
        }
        // The refusal travels only as an exception. A message shown here as well would reach the
        // user twice, once from the opening and once from its caller.
        EXPECT_TRUE(dlg->messages().isEmpty());
        // The received file is left as it came, and no half copy stays beside it.
        EXPECT_TRUE(files::fileExists(percorso));
        EXPECT_FALSE(files::fileExists(percorso + QStringLiteral(".conv")));
    }
    // A company archive of ours given the name of the catalogue the update reads.
    const QString azienda = kDati + QStringLiteral("\\AZIENDA\\CATALOGO2012N.MDB");
    // The archive goes into a folder of its own, since the same name in the data folder belongs to
    // the fixture's catalogue. The file opens well as a database, so this case checks that the
    // kind of its contents counts, not its name or format.
    files::makeFolder(kDati + QStringLiteral("\\AZIENDA"));
    schema::createDatabase(azienda, schema::DbKind::Archive)->close();
    try {
        apriCatalogo(azienda, schema::DbKind::Catalogue, passwordCatalogo());
        ADD_FAILURE() << "aperto come catalogo";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::NotADatabase);
        EXPECT_EQ(e.description(), QStringLiteral("Attenzione: il file CATALOGO2012N.MDB non è un catalogo valido."));
    }
    EXPECT_TRUE(files::fileExists(azienda));
}

TEST_F(CatalogoTest, ReceivedTablesAreCopiedIntoOurFormat) {
    // The source is a list of table names and a function that hands over rows one by one, so the
    // copy is tested without a Jet file. For each table named, leggi receives the name and a
    // function to call once per row with column names and values.
    SorgenteTabelle s;
    s.tabelle = {QStringLiteral("VLM_CAT"), QStringLiteral("DOSVANAG")};
    s.leggi = [](const QString& tabella, const auto& riga) {
        if (tabella == QLatin1String("VLM_CAT")) {
            const QStringList c{QStringLiteral("bc"), QStringLiteral("titolo"), QStringLiteral("prezzo"), QStringLiteral("isbn")};
            // The price arrives as the text "12.5000" and has to come out as the number 12.5; the
            // type check at the end would report a price stored as text.
            riga(c, {QStringLiteral("978A"), QStringLiteral("Storia"), QStringLiteral("12.5000"), QStringLiteral("88-1")});
            // Only the barcode is given. The Nulls must stay Null, which the query below shows as
            // dashes, and must not turn into empty texts or zeros.
            riga(c, {QStringLiteral("978B"), QVariant(), QVariant(), QVariant()});
        } else {
            // The quotes and the comma belong to the value and have to come through unchanged,
            // because a listing line is cut into fields only later.
            riga({QStringLiteral("CAMPO1")}, {QStringLiteral("\"A\",\"B\"")});
        }
    };
    const QString dest = kDati + QStringLiteral("\\copia.MDB");
    copiaTabelle(s, dest, schema::DbKind::Catalogue, passwordCatalogo());
    db::DatabasePtr d = apriCatalogo(dest, schema::DbKind::Catalogue, passwordCatalogo());
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT GROUP_CONCAT(BC || ':' || IFNULL(TITOLO, '-') || ':' || IFNULL(PREZZO, '-') "
                                       "|| ':' || IFNULL(isbn, '-'), ' ') FROM vlm_cat"))
                  .toString(),
              QStringLiteral("978A:Storia:12.5:88-1 978B:-:-:-"));
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT CAMPO1 FROM DOSVANAG")).toString(), QStringLiteral("\"A\",\"B\""));
    // The catalogue's own columns keep their type: a price is a number.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT typeof(PREZZO) FROM vlm_cat WHERE BC = '978A'")).toString(),
              QStringLiteral("real"));
}

TEST_F(CatalogoTest, AJetCatalogueIsCopiedIntoOurFormatAndKeptBeside) {
    using velmo::testing::TabellaJet;
    // The titles as a shop receives them: the registry's columns, two the registry lacks, a title
    // left empty and one never given; beside them a listing table of its own.
    TabellaJet titoli{QStringLiteral("VLM_CAT"),
                      {{QStringLiteral("BC"), 10, 20},
                       {QStringLiteral("TITOLO"), 10, 100},
                       {QStringLiteral("PREZZO"), 5},
                       {QStringLiteral("PROG"), 4},
                       {QStringLiteral("ANNO_INS"), 10, 4},
                       {QStringLiteral("ISBN"), 10, 20},
                       {QStringLiteral("AGGIORNATO"), 8}},
                      {}};
    // Currency keeps four decimals in an integer, so raw 125000 is 12.5. The title holds accented
    // capitals, an apostrophe and a long dash, which would show a wrong character conversion.
    titoli.righe.push_back({QStringLiteral("9788800000011"), QStringLiteral("STORIA D'ITALIA – È COSÌ"),
                            QVariant::fromValue(Currency::fromRaw(125000)), 41, QStringLiteral("2013"),
                            QStringLiteral("88-00-1"), QDateTime(QDate(2013, 3, 1), QTime(10, 30))});
    // An empty text here against a missing value in the next row: the two must still differ after
    // the conversion.
    titoli.righe.push_back({QStringLiteral("9788800000028"), QStringLiteral(""), QVariant(), QVariant(), QVariant(),
                            QVariant(), QVariant()});
    titoli.righe.push_back({QStringLiteral("9788800000035"), QVariant(), QVariant::fromValue(Currency::fromInt(7)), 43,
                            QVariant(), QVariant(), QVariant()});
    TabellaJet elenco{QStringLiteral("DOSVANAG"), {{QStringLiteral("CAMPO1"), 10, 255}}, {{QStringLiteral("\"A\",\"B\"")}}};
    const QString percorso = kDati + QStringLiteral("\\CATALOGO2013N.MDB");
    ASSERT_TRUE(velmo::testing::scriviJet4(files::hostPath(percorso), {titoli, elenco}));

    db::DatabasePtr d = apriCatalogo(percorso, schema::DbKind::Catalogue, passwordCatalogo());
    // The inner ORDER BY fixes the order in which GROUP_CONCAT meets the rows. Missing values show
    // as a dash, so the second row's "::" stands for a title that is present but empty.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT GROUP_CONCAT(BC || ':' || IFNULL(TITOLO, '-') || ':' || IFNULL(PREZZO, '-') || ':' "
                                       "|| IFNULL(PROG, '-') || ':' || IFNULL(ANNO_INS, '-') || ':' || IFNULL(ISBN, '-') || ':' "
                                       "|| IFNULL(AGGIORNATO, '-'), ' | ') FROM (SELECT * FROM vlm_cat ORDER BY BC)"))
                  .toString(),
              QStringLiteral("9788800000011:STORIA D'ITALIA – È COSÌ:12.5:41:2013:88-00-1:2013-03-01T10:30:00 | "
                             "9788800000028::-:-:-:-:- | 9788800000035:-:7.0:43:-:-:-"));
    // The empty title stays an empty text, the missing one Null; the price is a number.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT GROUP_CONCAT(typeof(TITOLO) || '/' || typeof(PREZZO), ' ') "
                                       "FROM (SELECT * FROM vlm_cat ORDER BY BC)"))
                  .toString(),
              QStringLiteral("text/real text/null null/real"));
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT CAMPO1 FROM DOSVANAG")).toString(), QStringLiteral("\"A\",\"B\""));
    // A title is found by its barcode.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT PROG FROM vlm_cat WHERE BC = ?"), {QStringLiteral("9788800000035")}).toInt(), 43);
    // The connection is released before the formats of the files on disk are examined and the
    // catalogue is opened again.
    d->close();
    d.reset();
    // The received file stays beside the copy as it came; a second opening copies nothing again.
    EXPECT_EQ(jet_file::formato(files::hostPath(percorso)), jet_file::Formato::SQLite);
    EXPECT_EQ(jet_file::formato(files::hostPath(percorso + QStringLiteral(".jet"))), jet_file::Formato::Jet);
    EXPECT_FALSE(files::fileExists(percorso + QStringLiteral(".conv")));
    // The file under this name is in our format by now, so it opens directly. A second conversion
    // would have to keep another original, which is the .1.jet looked for below.
    apriCatalogo(percorso, schema::DbKind::Catalogue, passwordCatalogo())->close();
    EXPECT_FALSE(files::fileExists(percorso + QStringLiteral(".1.jet")));
}

TEST_F(CatalogoTest, AReceivedFileThatCannotBeSwappedForItsCopyKeepsItsName) {
    const QString percorso = kDati + QStringLiteral("\\RICEVUTO.MDB");
    // An ASSERT inside a lambda leaves only the lambda, so a failed opening is recorded but the
    // test goes on. The file is closed when f goes out of scope.
    auto scrivi = [](const QString& p, const QByteArray& b) {
        QFile f(files::hostPath(p));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    // A file that cannot be opened gives a text of its own, so it is not mistaken for an empty
    // file when the contents are compared.
    auto leggi = [](const QString& p) {
        QFile f(files::hostPath(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(manca)");
    };
    // The n-th rename fails (0: none).
    for (int guasto : {0, 1, 2}) {
        SCOPED_TRACE(guasto);
        scrivi(percorso, "ricevuto");
        scrivi(percorso + QStringLiteral(".conv"), "copia");
        int n = 0;
        // The counter grows before the comparison, so the first call is 1 and a guasto of 0 never
        // matches. On a match the && stops there and no file is moved; later calls work again,
        // which lets the function put things back.
        const bool ok = scambiaCopia(percorso, percorso + QStringLiteral(".conv"), percorso + QStringLiteral(".jet"),
                                     [&](const QString& da, const QString& a) { return ++n != guasto && files::renameFile(da, a); });
        EXPECT_EQ(ok, guasto == 0);
        EXPECT_EQ(leggi(percorso), guasto == 0 ? QByteArray("copia") : QByteArray("ricevuto"));
        EXPECT_EQ(files::fileExists(percorso + QStringLiteral(".jet")), guasto == 0);
        // The copy is gone in all three rounds: it took the received file's name, or it was
        // deleted after the failure.
        EXPECT_FALSE(files::fileExists(percorso + QStringLiteral(".conv")));
        // Only the successful round leaves this file. It is removed so that the next round can
        // expect its absence.
        files::removeFile(percorso + QStringLiteral(".jet"));
    }
}

TEST_F(CatalogoTest, TheYearlyUpdateAssignsCodesPricesAndHouseCodesAndWritesTheYear) {
    // Answers are queued before the run, in the order the messages come. The text is a fragment to
    // look for: this question opens with a sentence about the time needed, as the menu test
    // further down shows.
    dlg->expectMsgBox(QStringLiteral("Si vuole procedere"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("ELABORAZIONE CONCLUSA."), dialogs::vbOK);
    QStringList didascalie;
    // Returning true lets the update continue; the captions are collected to be checked once it is
    // over.
    AGGIORNAcatalogoNEW([&](const QString& t, qint64, qint64) {
        didascalie << t;
        return true;
    });
    dlg->expectAllAnswered();
    // The total of 4 agrees with the articles that have a barcode, L1 to L4; L5 has none and is
    // not counted.
    EXPECT_TRUE(didascalie.contains(
        QStringLiteral("AGGIORNAMENTO CATALOGO IN CORSO (Codicecasa ) 1/3........ATTENDERE  (RECORD 0/4)")));
    db::DatabasePtr c = apriNuovo();
    // ZANETTI takes the code of article L1 for both its titles, whatever their case.
    EXPECT_EQ(titolo(*c, "9780000000011"), QStringLiteral("ZAN|A"));
    // No article has this barcode. The title gets its code through the publisher's name alone,
    // "zanetti" being matched with ZANETTI.
    EXPECT_EQ(titolo(*c, "9780000000028"), QStringLiteral("ZAN|A"));
    // An article without producer code marks nothing done; a marked title is left alone.
    EXPECT_EQ(titolo(*c, "9780000000035"), QStringLiteral("|"));
    // ANNO_INS was 'A' before the run, so the title is passed over and its publisher code stays
    // empty.
    EXPECT_EQ(titolo(*c, "9780000000042"), QStringLiteral("|A"));
    // The missing price does not prevent the assignment: the publisher code depends on the
    // matching article, here L3 with SEN.
    EXPECT_EQ(titolo(*c, "9780000000059"), QStringLiteral("SEN|A"));
    // Prices from the catalogue, a title without a price keeps the article's; house code = barcode.
    EXPECT_EQ(articoloDati("L1"), QStringLiteral("12.5|9780000000011"));
    // L2 takes price 7 although its title received no code and no mark, so prices do not depend on
    // the assignment of publisher codes.
    EXPECT_EQ(articoloDati("L2"), QStringLiteral("7.0|9780000000035"));
    EXPECT_EQ(articoloDati("L3"), QStringLiteral("4.0|9780000000059"));
    // L4 is not in the catalogue and keeps price 3, yet its house code becomes its own barcode.
    // L5, with no barcode to copy, stays as it was.
    EXPECT_EQ(articoloDati("L4"), QStringLiteral("3.0|9780000000066"));
    EXPECT_EQ(articoloDati("L5"), QStringLiteral("2.0|"));
    // The year is kept in two places, the running context and the system database. They must
    // agree, or the program would give a different answer after a restart.
    EXPECT_EQ(ctx().ANNOcatalogo, kAnnoCatalogo);
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT ANNO_CATA FROM INFO")).toString(), kAnnoCatalogo);
    // The copy is named after the year in force before the run, 2011, not after the new one.
    EXPECT_TRUE(files::fileExists(kDati + QStringLiteral("\\COPIAcat2011N.MDB")));
    // The closing message as the shop knows it, nothing added under it.
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("ELABORAZIONE CONCLUSA."));
}

TEST_F(CatalogoTest, TheQuestionsAndTheChecksDecideWhatRuns) {
    struct Caso {
        const char* nome;
        const char* anno;
        // Fragments of the messages with the answer to each, in the order they appear. A run that
        // asks more, asks less or changes the order does not fit the list.
        std::vector<std::pair<const char*, int>> risposte;
        bool prezzi;    // L1 takes the catalogue's price
        bool codici;    // the titles take publisher codes
        const char* annoDopo;
    };
    // The first case stops at the opening question. The other two start from 2012, where the
    // update says it has already been done; after a no to repeating it, a separate question
    // decides whether prices alone are updated. Publisher codes stay unassigned in all three.
    const Caso casi[] = {
        {"no alla prima domanda", "2011", {{"Si vuole procedere", dialogs::vbNo}}, false, false, "2011"},
        {"già aggiornato, solo i prezzi", "2012",
         {{"Si vuole procedere", dialogs::vbYes}, {"già aggiornato", dialogs::vbNo},
          {"Procedere con l'aggiornamento dei prezzi", dialogs::vbYes}, {"ELABORAZIONE CONCLUSA.", dialogs::vbOK}},
         true, false, "2012"},
        {"già aggiornato, no e no", "2012",
         {{"Si vuole procedere", dialogs::vbYes}, {"già aggiornato", dialogs::vbNo},
          {"Procedere con l'aggiornamento dei prezzi", dialogs::vbNo}},
         false, false, "2012"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Context and INFO are set together, so a case does not start with two different years.
        ctx().ANNOcatalogo = QString::fromLatin1(k.anno);
        sys->execute(QStringLiteral("UPDATE INFO SET ANNO_CATA = ?"), {QString::fromLatin1(k.anno)});
        // The cases share one archive. The second leaves 12.5 in L1, and without this reset the
        // third could not show that its price stays at 10.
        arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZO = 10 WHERE CODICE = 'L1'"));
        for (const auto& [testo, risposta] : k.risposte)
            dlg->expectMsgBox(QString::fromUtf8(testo), risposta);
        // An empty progress function is passed: the update has to run without anyone to report to.
        AGGIORNAcatalogoNEW({});
        dlg->expectAllAnswered();
        // Only the part before the bar is compared, since these cases are about the price and not
        // the house code.
        EXPECT_EQ(articoloDati("L1").section(u'|', 0, 0), k.prezzi ? QStringLiteral("12.5") : QStringLiteral("10.0"));
        db::DatabasePtr c = apriNuovo();
        EXPECT_EQ(titolo(*c, "9780000000011"), k.codici ? QStringLiteral("ZAN|A") : QStringLiteral("|"));
        EXPECT_EQ(sys->scalar(QStringLiteral("SELECT ANNO_CATA FROM INFO")).toString(), QString::fromLatin1(k.annoDopo));
        EXPECT_FALSE(files::fileExists(kDati + QStringLiteral("\\COPIAcat2011N.MDB")));
    }
}

TEST_F(CatalogoTest, ACancelledOrRefusedRunWritesNoYear) {
    // Cancelled in pass 1: the year stays.
    dlg->expectMsgBox(QStringLiteral("Si vuole procedere"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Aggiornamento del catalogo interrotto."), dialogs::vbOK);
    // Position 0 is let through and position 1 is refused, so the run stops after it has begun and
    // not before its first record.
    AGGIORNAcatalogoNEW([](const QString&, qint64 posizione, qint64) { return posizione < 1; });
    dlg->expectAllAnswered();
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT ANNO_CATA FROM INFO")).toString(), QStringLiteral("2011"));

    // A catalogue window holds the catalogue: nothing starts.
    ctx().DBcatalogo = apriCatalogo(kDati + QStringLiteral("\\CATALOGO.MDB"), schema::DbKind::Catalogue, passwordCatalogo());
    // The opening question is still asked; the check on the open catalogue comes after the yes and
    // ends the run.
    dlg->expectMsgBox(QStringLiteral("Si vuole procedere"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: chiudere la finestra del catalogo prima di aggiornarlo."), dialogs::vbOK);
    AGGIORNAcatalogoNEW({});
    dlg->expectAllAnswered();
    // Both steps are needed before the last part: a catalogue left in the context would stop the
    // run at the previous check, and the file is about to be deleted.
    ctx().DBcatalogo->close();
    ctx().DBcatalogo.reset();

    // The installed catalogue missing.
    files::removeFile(kDati + QStringLiteral("\\CATALOGO.MDB"));
    // Removed as well, so that no copy the cancelled run may have left is there to stand in for
    // the catalogue.
    files::removeFile(kDati + QStringLiteral("\\COPIAcat2011N.MDB"));
    dlg->expectMsgBox(QStringLiteral("Si vuole procedere"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Archivio catalogo inesistente."), dialogs::vbOK);
    AGGIORNAcatalogoNEW({});
    dlg->expectAllAnswered();
    // After one cancelled run and two refused ones L1 still has its price of 10 and no house code:
    // nothing from the interrupted pass remained in the article.
    EXPECT_EQ(articoloDati("L1"), QStringLiteral("10.0|"));
}

} // namespace

namespace {

// Adds a supplement file to the catalogue's setting, together with a publisher and some numeric
// article codes. The supplement is created without the INTEGRATO column the tests read afterwards,
// so the integration itself has to add it.
class SupplementoTest : public CatalogoTest {
protected:
    void SetUp() override {
        CatalogoTest::SetUp();
        db::OpenOptions o;
        o.create = true;
        sup = db::Database::open(kDati + QStringLiteral("\\aggcat.MDB"), o);
        sup->execute(QStringLiteral("CREATE TABLE vlm_cat (bc TEXT COLLATE JETNOCASE, codicecasa TEXT COLLATE JETNOCASE, "
                                    "isbn TEXT, AUTORE TEXT, TITOLO TEXT, VOLUME TEXT, prezzO REAL, EDITORE TEXT)"));
        // One row for article L4 (by barcode), one without a price for L3, one new title.
        sup->execute(QStringLiteral(
            "INSERT INTO vlm_cat VALUES ('9780000000066', '', '', 'un autore dal nome lungo', '', 'v2', 8.5, 'ZANETTI EDITORE'), "
            "('9780000000059', '', '', 'bianchi', '', '', NULL, ''), "
            "('', 'nuovo', '9780000000073', 'verdi', 'un titolo nuovo', '1', 11, 'Zanetti editore')"));
        // The code is in lower case and the name in capitals, while the new title says "Zanetti
        // editore": the publisher must be found whatever the case, and its code is stored as ZED.
        arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('zed', 'ZANETTI EDITORE')"));
        // Codes in use: the new article is numbered after the largest number among them.
        Art a;
        a.codice = QStringLiteral("7");
        a.descriz = QStringLiteral("sette");
        articolo(a);
        a.codice = QStringLiteral("8");
        articolo(a);
        // Leaves 7 as the largest number. The code "8x" begins with a digit but is not a number,
        // so the next article is 8; counting it as 8 would give 9.
        arc->execute(QStringLiteral("UPDATE vlm_art SET CODICE = '8x' WHERE CODICE = '8'"));
    }
    void TearDown() override {
        sup->close();
        CatalogoTest::TearDown();
    }
    db::DatabasePtr sup;
};

TEST_F(SupplementoTest, MatchedArticlesTakeTheSupplementAndTheRestIsAddedOnce) {
    // The archive is passed twice because it plays two parts: the target to be updated, and the
    // source of the publishers. The catalogue test gives two different databases.
    EsitoCatalogo e = integraSupplemento(*sup, *arc, *arc, DestinazioneSupplemento::Articoli, {});
    EXPECT_EQ(e.modificati, 2);
    EXPECT_EQ(e.aggiunti, 1);
    // The author is put in capitals and cut to 15 characters, hence "UN AUTORE DAL N". The
    // publisher stays XX although the supplement names one that has a code: a code already present
    // is not replaced.
    EXPECT_EQ(valore(QStringLiteral("SELECT AUTORE || '|' || VOLUME || '|' || PREZZO || '|' || CODICEPRO FROM vlm_art "
                                    "WHERE CODICE = 'L4'"))
                  .toString(),
              QStringLiteral("UN AUTORE DAL N|V2|8.5|XX"));
    // Without a price the article keeps its own; without a publisher code it takes one (none found).
    EXPECT_EQ(valore(QStringLiteral("SELECT AUTORE || '|' || PREZZO FROM vlm_art WHERE CODICE = 'L3'")).toString(),
              QStringLiteral("BIANCHI|4.0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CODICE || '|' || BC || '|' || DESCRIZ || '|' || CODICEPRO || '|' || PREZZO "
                                    "FROM vlm_art WHERE CODICECASA = 'NUOVO'"))
                  .toString(),
              QStringLiteral("8|9780000000073|UN TITOLO NUOVO|ZED|11.0"));
    // The rows that updated an article leave the supplement; the one added stays, marked.
    EXPECT_EQ(sup->scalar(QStringLiteral("SELECT GROUP_CONCAT(codicecasa || ':' || IFNULL(INTEGRATO, '-')) FROM vlm_cat"))
                  .toString(),
              QStringLiteral("nuovo:S"));
    // A second run adds nothing again.
    e = integraSupplemento(*sup, *arc, *arc, DestinazioneSupplemento::Articoli, {});
    EXPECT_EQ(e.aggiunti, 0);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICECASA = 'NUOVO'")).toInt(), 1);
}

TEST_F(SupplementoTest, ARowLeavesTheSupplementOnlyOnceItsChangeIsInTheTarget) {
    // Taken before the archive is disturbed, as the state against which its consistency is
    // measured at the end.
    const auto base = posting::verifica::riferimento(*arc);
    // The change of L4 cannot be committed (a deferred check fails at commit time).
    arc->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    arc->execute(QStringLiteral("CREATE TABLE padre (id INTEGER PRIMARY KEY)"));
    arc->execute(QStringLiteral("CREATE TABLE figlio (p INTEGER REFERENCES padre(id) DEFERRABLE INITIALLY DEFERRED)"));
    // Updating L4 inserts a child row for parent 1, which does not exist. As the key is deferred
    // the UPDATE itself succeeds and the error comes at the commit, the moment when the
    // supplement's row must not have been given up yet.
    arc->execute(QStringLiteral("CREATE TRIGGER guasto AFTER UPDATE ON vlm_art WHEN NEW.CODICE = 'L4' "
                                "BEGIN INSERT INTO figlio VALUES (1); END"));
    EXPECT_THROW(integraSupplemento(*sup, *arc, *arc, DestinazioneSupplemento::Articoli, {}), JetError);
    // After the error neither database may be left inside a transaction, or the statements that
    // follow would join it and the second run could not start properly.
    EXPECT_FALSE(arc->inTransaction());
    EXPECT_FALSE(sup->inTransaction());
    // Gives one character for each remaining row, in the order of insertion: a dash for a row not
    // marked, S for one already added. The length of the text is therefore the number of rows
    // left.
    auto marcate = [&] {
        return sup->scalar(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(INTEGRATO, '-'), '') FROM (SELECT * FROM vlm_cat ORDER BY rowid)"))
            .toString();
    };
    // L3 (second row) went in and its row left; L4's row is still there, the new title not yet added.
    EXPECT_EQ(marcate(), QStringLiteral("--"));
    EXPECT_EQ(sup->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_cat WHERE bc = '9780000000066'")).toInt(), 1);
    // The author written by the failed change has been rolled back, so row and article agree: the
    // change is still waiting and is not half done.
    EXPECT_EQ(valore(QStringLiteral("SELECT IFNULL(AUTORE, '') FROM vlm_art WHERE CODICE = 'L4'")).toString(), QString());
    arc->execute(QStringLiteral("DROP TRIGGER guasto"));
    // With the obstacle removed the same call resumes from what is left: L4 is updated and its row
    // goes, and the new title is added and marked, which gives the single S.
    const EsitoCatalogo e = integraSupplemento(*sup, *arc, *arc, DestinazioneSupplemento::Articoli, {});
    EXPECT_EQ(e.aggiunti, 1);
    EXPECT_EQ(marcate(), QStringLiteral("S"));
    EXPECT_EQ(valore(QStringLiteral("SELECT AUTORE FROM vlm_art WHERE CODICE = 'L4'")).toString(), QStringLiteral("UN AUTORE DAL N"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(SupplementoTest, IntoTheCatalogueANewTitleIsStoredScrambledWithItsPublisher) {
    db::DatabasePtr cat = apriCatalogo(kDati + QStringLiteral("\\CATALOGO.MDB"), schema::DbKind::Catalogue, passwordCatalogo());
    // The first row is the one the supplement can match. The second has a supplier code that is
    // not a number, to see that it does not upset the numbering.
    cat->execute(QStringLiteral("INSERT INTO vlm_cat (BC, CODICE_FORNITORE) VALUES ('9780000000066', '41'), ('X', 'abc')"));
    const EsitoCatalogo e = integraSupplemento(*sup, *cat, *arc, DestinazioneSupplemento::Catalogo, {});
    // Counts differ from the run on the articles: only 9780000000066 is in this catalogue, so the
    // row that updated L3 there is a new title here, next to the one that was new already.
    EXPECT_EQ(e.modificati, 1);
    EXPECT_EQ(e.aggiunti, 2);
    // The publisher's code comes from the archive, the third argument, since the catalogue row had
    // none.
    EXPECT_EQ(cat->scalar(QStringLiteral("SELECT CODEDIT FROM vlm_cat WHERE BC = '9780000000066'")).toString(),
              QStringLiteral("ZED"));
    const QString t = cat->scalar(QStringLiteral("SELECT TITOLO FROM vlm_cat WHERE BC = '9780000000073'")).toString();
    // The stored title is read back through titoloLeggibile, the counterpart of the way it is
    // written; comparing the raw column with plain text would fail.
    EXPECT_EQ(titoloLeggibile(t), QStringLiteral("UN TITOLO NUOVO"));
    // The two added titles continue from 41, the largest number present, and 'abc' is passed over.
    // The rows that were there before are excluded from the list.
    EXPECT_EQ(cat->scalar(QStringLiteral("SELECT GROUP_CONCAT(CODICE_FORNITORE) FROM vlm_cat WHERE BC <> '9780000000066' "
                                         "AND BC <> 'X'"))
                  .toString(),
              QStringLiteral("42,43"));
    cat->close();
}

} // namespace

namespace {

TEST(RigaVaria, EachFieldIsCutAsTheListingAsks) {
    // Fields: author, title, volume, publisher, four unused, price, house code, barcode.
    auto riga = [](const QStringList& f) { return QStringLiteral("\"") + f.join(QStringLiteral("\",\"")) + QStringLiteral("\",\"fine"); };
    const QString campo1 = QStringLiteral("ROSSI MARIOXYZ");                 // 14: minus 3 -> 11
    const QString titolo = QString(60, u'T');                              // minus 2 -> 58 -> 55
    // Volume and publisher lose their last three characters, as the author does. The house code
    // also loses its first: "#CASA1234XYZ" becomes "CASA1234". The barcode is taken whole.
    const auto v = tagliaRigaVaria(riga({campo1, titolo, QStringLiteral("VOL1XYZ"), QStringLiteral("EDITRICE ABCXYZ"), {}, {},
                                         {}, {}, QStringLiteral("12,50"), QStringLiteral("#CASA1234XYZ"),
                                         QStringLiteral("9788800000011")}));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->autore, QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(v->titolo.size(), 55);
    EXPECT_EQ(v->volume, QStringLiteral("VOL1"));
    EXPECT_EQ(v->editore, QStringLiteral("EDITRICE ABC"));
    EXPECT_EQ(v->prezzo, QStringLiteral("12,50"));       // a number as a whole stays whole
    EXPECT_EQ(v->codicecasa, QStringLiteral("CASA1234"));
    EXPECT_EQ(v->bc, QStringLiteral("9788800000011"));
    // Same line with a letter after the price and an empty barcode: an empty barcode does not make
    // the line invalid.
    const auto w = tagliaRigaVaria(riga({campo1, titolo, QStringLiteral("VOL1XYZ"), QStringLiteral("EDITRICE ABCXYZ"), {}, {},
                                         {}, {}, QStringLiteral("12,50E"), QStringLiteral("#CASA1234XYZ"), {}}));
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->prezzo, QStringLiteral("12,50"));       // not a number: its last character goes
    // Too few fields, or a field too short for its cut: no title.
    EXPECT_FALSE(tagliaRigaVaria(QStringLiteral("\"solo\",\"due\"")).has_value());
    // The author "AB" has two characters and the cut takes three. The whole line is refused rather
    // than giving a title with an empty author.
    EXPECT_FALSE(tagliaRigaVaria(riga({QStringLiteral("AB"), titolo, QStringLiteral("VOL1XYZ"), QStringLiteral("EDXYZ"), {}, {},
                                       {}, {}, QStringLiteral("1"), QStringLiteral("#C12XYZ"), {}}))
                     .has_value());
}

TEST_F(CatalogoTest, TheMiscellaneousCatalogueIsRebuiltIntoANewFileSwappedInWhole) {
    const QString varia = kDati + QStringLiteral("\\CATALOGO_VARIA.MDB");
    db::DatabasePtr vecchio = schema::createDatabase(varia, schema::DbKind::Varia, passwordCatalogo());
    // A row that is not in the listing. The rebuilt catalogue must not contain it, which shows
    // that the old contents are replaced and not added to.
    vecchio->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO) VALUES ('OLD', 'X')"));
    vecchio->close();
    db::OpenOptions o;
    o.create = true;
    db::DatabasePtr elenco = db::Database::open(QStringLiteral("C:\\AA.MDB"), o);
    elenco->execute(QStringLiteral("CREATE TABLE DOSVANAG (CAMPO1 TEXT)"));
    // Cut by the rules tested above, this gives author VERDI, title UN LIBRO, price 9,90 and
    // barcode 978000.
    const QString buona = QStringLiteral(
        "\"VERDIXYZ\",\"UN LIBROXY\",\"V1XYZ\",\"EDXYZ\",\"\",\"\",\"\",\"\",\"9,90\",\"#C1XYZ\",\"978000\",\"altro");
    QString seconda = buona;
    // Only the barcode changes, so this line counts as another title although the rest is
    // identical.
    seconda.replace(QStringLiteral("978000"), QStringLiteral("978001"));
    // A good line, one that cannot be cut, another good one, and the first again (same barcode).
    elenco->execute(QStringLiteral("INSERT INTO DOSVANAG VALUES (?), ('riga rotta'), (?), (?)"), {buona, seconda, buona});
    elenco->close();
    QStringList contati;
    const EsitoCatalogo e = CREAcatalogovaria(QStringLiteral("C:\\AA.MDB"), varia, [&](const QString& t, qint64, qint64) {
        contati << t;
        return true;
    });
    // The progress counts the titles written: before each line, and the last count at the end.
    EXPECT_EQ(contati, (QStringList{"0", "1", "1", "2", "2"}));
    EXPECT_EQ(e.aggiunti, 2);
    // The line that cannot be cut and the repeated barcode are both counted as skipped, so written
    // and skipped together make the four lines read.
    EXPECT_EQ(e.saltati, 2);
    db::DatabasePtr d = apriCatalogo(varia, schema::DbKind::Varia, passwordCatalogo());
    // Supplier codes are numbered from 1 in the new file, and the price "9,90" with its decimal
    // comma is stored as the number 9.9.
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT GROUP_CONCAT(CODICE_FORNITORE || ':' || AUTORE || ':' || PREZZO, ' ') FROM vlm_cat"))
                  .toString(),
              QStringLiteral("1:VERDI:9.9 2:VERDI:9.9"));
    EXPECT_EQ(titoloLeggibile(d->scalar(QStringLiteral("SELECT TITOLO FROM vlm_cat LIMIT 1")).toString()),
              QStringLiteral("UN LIBRO"));
    d->close();
    // The new catalogue is built under this name and takes the final one when complete, so nothing
    // may remain here.
    EXPECT_FALSE(files::fileExists(varia + QStringLiteral(".nuovo")));
    // Run from the menu, the progress shown in the main window's caption gives it back at the end.
    {
        // The window lives only inside this block, so the rebuild that follows runs without it.
        QMainWindow principale;
        principale.setWindowTitle(QStringLiteral("Velmomax - Libreria"));
        principale.show();
        util::CommandRegistry r;
        registraCatalogo(r);
        dlg->expectMsgBox(QStringLiteral("Catalogo di varia costruito."), dialogs::vbOK);
        EXPECT_TRUE(r.run(QStringLiteral("CREAvaria.CREAcatalogovaria")));
        dlg->expectAllAnswered();
        // The caption served to show the progress; a caption left at the last count would stay on
        // screen after the command.
        EXPECT_EQ(principale.windowTitle(), QStringLiteral("Velmomax - Libreria"));
    }
    // A cancelled rebuild leaves the catalogue as it was.
    const EsitoCatalogo a = CREAcatalogovaria(QStringLiteral("C:\\AA.MDB"), varia, [](const QString&, qint64 p, qint64) { return p < 1; });
    EXPECT_TRUE(a.annullato);
    d = apriCatalogo(varia, schema::DbKind::Varia, passwordCatalogo());
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_cat")).toInt(), 2);
    d->close();
}

} // namespace

namespace {

// Stands between the program and the scripted answers: at every message it notes whether a
// progress bar was already there, in the way of the question.
class SentinellaBarra : public velmo::testing::InoltraDialoghi {
public:
    using InoltraDialoghi::InoltraDialoghi;
    // Looks among the application's top-level windows at the moment of the message, then passes
    // the message on, so the scripted answers work as they do without it. It only observes; the
    // test decides what is acceptable.
    int msgBox(const QString& text, int flags, const QString& title) override {
        bool barra = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            barra = barra || qobject_cast<QProgressDialog*>(w);
        (barra ? conBarra : senzaBarra) << text.section(QLatin1Char('\r'), 0, 0);
        return altro_.msgBox(text, flags, title);
    }
    QStringList conBarra, senzaBarra;
};

// Puts the observer in place for the length of a block and restores the previous provider at its
// end, even when an ASSERT leaves the test early.
struct Sentinella {
    explicit Sentinella(dialogs::Provider& risposte) {
        auto s = std::make_unique<SentinellaBarra>(risposte);
        // The pointer is taken before ownership passes to the dialogs module. It stays valid while
        // this object lives and must not be used after the block.
        vista = s.get();
        prima = dialogs::setProvider(std::move(s));
    }
    ~Sentinella() { dialogs::setProvider(std::move(prima)); }
    SentinellaBarra* vista;
    std::unique_ptr<dialogs::Provider> prima;
};

} // namespace

// Utilità > Database > Aggiorna catalogo as the menu runs it: its questions come before any
// progress bar, which would keep them from being answered, and the run ends done.
TEST_F(CatalogoTest, TheMenuCommandAsksFirstAndShowsItsProgressAfter) {
    util::CommandRegistry r;
    registraCatalogo(r);
    dlg->expectMsgBox(QStringLiteral("Si vuole procedere"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("ELABORAZIONE CONCLUSA."), dialogs::vbOK);
    {
        // Limited to a block so that the scripted provider is back in place before the test checks
        // its answers.
        Sentinella s(dlg.get());
        ASSERT_TRUE(r.run(QStringLiteral("AGGIORNAcatalogoNEW")));
        EXPECT_EQ(s.vista->senzaBarra, QStringList{QStringLiteral("Il tempo necessario all'aggiornamento del catalogo varia "
                                                                  "da 10 a 60 minuti;")});
        // The closing message is expected while the progress bar still exists; it needs only an
        // OK. The question before it has to find none.
        EXPECT_EQ(s.vista->conBarra, QStringList{QStringLiteral("ELABORAZIONE CONCLUSA.")});
    }
    dlg->expectAllAnswered();
    EXPECT_EQ(ctx().ANNOcatalogo, kAnnoCatalogo);
    // Hidden dialogs are listed among the top-level widgets too, so this requires the bar to be
    // destroyed and not merely closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QProgressDialog*>(w), nullptr); // gone with the run
}

// The catalogue integration from the menu: both questions answered, the supplement integrated.
TEST_F(SupplementoTest, TheMenuCommandAsksFirstAndShowsItsProgressAfter) {
    util::CommandRegistry r;
    registraCatalogo(r);
    // With no here and yes to the next question, only the articles are updated; the two targets
    // are chosen independently.
    dlg->expectMsgBox(QStringLiteral("Aggiornare il catalogo generale ?"), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral("Aggiornare l'anagrafica articoli ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    {
        Sentinella s(dlg.get());
        ASSERT_TRUE(r.run(QStringLiteral("integra_catalogo")));
        // Both questions are asked before the bar appears. Just their number is checked, as the
        // script above has already matched their texts.
        EXPECT_EQ(s.vista->senzaBarra.size(), 2);
    }
    dlg->expectAllAnswered();
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Elaborazione conclusa."));
    // The supplement reached the archive through the command as it does through the direct call:
    // its new title is there as one article.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICECASA = 'NUOVO'")).toInt(), 1);
}
