// The search engine on a small fixture archive: one row per rule of the main condition and of
// the kind conditions, asserting the rows the query returns; then the engine's answers
// (nothing found, single row, the pick list, errors) and its captions.
#include "lookup/helpanag.h"
#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/pwdcripta.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::util;
using namespace velmo::lookup;

namespace {

// One search: the engine's arguments that the cases vary.
struct Ricerca {
    // Upper-cased in place by the search, which may also turn it into another kind, as H-VEN
    // becomes H-BOL.
    const char* tipo;
    const char* campo;
    QString valore;
    // UGUALE, TRACCIA, an operator such as >=, or empty. Together with the kind and the field it
    // decides which rule builds the condition.
    const char* modo;
    const char* tabella;
    // Put first among the selected fields, so it is column 0 of each row read back.
    const char* ritorno;
    const char* ordine;
    // The members from here on have defaults, so a case can stop at the order and leave them out.
    const char* sottotipo = "";
    bool catalogo = false;
    const char* finestra = "";
};

// Owns a small archive on temporary drives and the variables that the engine's arguments point to.
// A search is described by a Ricerca, turned into arguments by argomenti, and either run as a bare
// query by righe or handed whole to ESEGUEricerca.
class MotoreTest : public velmo::testing::DialogsTest {
protected:
    // The folder must exist before the database file is created in it, and the context must point
    // to the same archive, since the search takes its database from there and not from an
    // argument.
    void SetUp() override {
        resetContext();
        ctx().UTENTEcorrente = QStringLiteral("ROSSI");
        ctx().PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        ctx().DBazienda = arc;
        riempie();
    }
    // The pick list is shared between tests, so it is unloaded first; the context, which holds the
    // archive, is reset next, and the base class finishes last.
    void TearDown() override {
        lookup::helpanag().Unload();
        resetContext();
        DialogsTest::TearDown();
    }

    void art(const char* codice, const char* descriz, const char* pro = "", const char* argome = "",
             const char* casa = "") {
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODICEPRO, ARGOME, CODICECASA) VALUES (?, ?, ?, ?, ?)"),
                     {QString::fromUtf8(codice), QString::fromUtf8(descriz), QString::fromUtf8(pro), QString::fromUtf8(argome),
                      QString::fromUtf8(casa)});
    }
    void cli(const char* codice, const char* ragsoc, const char* agg = "") {
        arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, RAGSOCAGG) VALUES (?, ?, ?)"),
                     {QString::fromUtf8(codice), QString::fromUtf8(ragsoc), QString::fromUtf8(agg)});
    }
    // Serves both operation tables, which take the same columns here. Invoice and note numbers are
    // text, and opefatdif 0 means that the operation is in no deferred invoice.
    void ope(const char* tabella, int n, const char* tipo, const char* tclifor, const char* clifor, const char* nome,
             const char* fat = "", const char* bolla = "", const char* scuola = "", const char* classe = "",
             int opefatdif = 0) {
        arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, NOME, FAT, BOLLA, SCUOLA, CLASSE, "
                                    "OPEFATDIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(QLatin1String(tabella)),
                     {n, QLatin1String(tipo), QLatin1String(tclifor), QLatin1String(clifor), QString::fromUtf8(nome),
                      QLatin1String(fat), QLatin1String(bolla), QLatin1String(scuola), QLatin1String(classe), opefatdif});
    }
    void riempie() {
        // The rows are near misses of one another. AB1 and AB2 have house codes CC1 and CC10, so
        // an exact match can be told from a prefix; MATEMATICA stands inside the description of
        // AB1 but opens that of ABC.
        art("AB1", "LA MATEMATICA 1", "ZAN", "STORIA ANTICA", "CC1");
        art("AB2", "STORIA", "ZAN", "", "CC10");
        art("ABC", "MATEMATICA BLU", "ALT");
        // Contains AB without beginning with it, so the begins-with rule must leave it out.
        art("XAB", "ZETA", "", "GEOGRAFIA");
        // The accent counts when matching, so a search for ab skips this row, yet it sorts between
        // AB1 and AB2.
        art("ÀB1", "ACCENTATO");
        // Only ZAN is a known producer. ALT, used by article ABC, is not registered.
        arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'ZANICHELLI')"));

        cli("C1", "ROSSI MARIO");
        cli("C2", "ROSSINI");
        cli("C3", "BIANCHI", "BELLA VISTA");
        // BELLA is only in the added name here and in the main name of C4, which separates the
        // rule that looks in both from the one that looks in RAGSOC alone.
        cli("C4", "L'ISOLA \"BELLA\"");
        cli("C5", "VERDI");

        // Suppliers F1 and F10, and invoices 12 and 120, share a beginning: a search by supplier
        // code must return F1 alone, while a search by invoice 12 must return both.
        ope("vlm_01t", 10, "AM", "F", "F1", "ROSSI SPA", "12");
        ope("vlm_01t", 11, "AM", "F", "F10", "ROSSINI SRL", "120");
        ope("vlm_01t", 12, "BF", "F", "F1", "ROSSI SPA", "13");
        ope("vlm_01t", 13, "VF", "C", "C1", "ROSSI MARIO", "125");
        ope("vlm_01t", 14, "VF", "C", "C2", "ROSSINI", "130", "", "", "", 99); // in a deferred invoice
        ope("vlm_01t", 15, "VF", "C", "C3", "BIANCHI", "124");
        ope("vlm_01t", 16, "NC", "C", "C1", "ROSSI MARIO", "200");
        // The percent sign is paired with VERDI 1000 in the next row: if it worked as a wildcard,
        // a search for 100% would return operation 18 too.
        ope("vlm_01t", 17, "VF", "C", "C4", "L'ISOLA DEL 100%", "", "", "LICEO SCI", "3");
        ope("vlm_01t", 18, "VF", "C", "C5", "VERDI 1000", "", "", "LICEO SCI", "4");
        ope("vlm_01t", 19, "VF", "C", "C5", "VERDI", "", "", "ISTITUTO", "3");
        ope("vlm_01t", 20, "SS", "I", "I1", "PROF ROSSI");
        // Note numbers 12, 121 and 312: the first two begin with 12, the third only contains it.
        ope("vlm_01tb", 30, "VF", "C", "C1", "ROSSI MARIO", "", "12");
        ope("vlm_01tb", 31, "VF", "C", "C2", "ROSSINI", "", "121");
        ope("vlm_01tb", 32, "VF", "C", "C3", "BIANCHI", "", "312");
        // Numbers 13 and 14 begin with 1 like 12 and 121, so only the invoice number here and the
        // deferred invoice in the next row can keep them out of the vouchers to maintain.
        ope("vlm_01tb", 33, "VF", "C", "C3", "BIANCHI", "F7", "13", "", "", 0);   // voucher already invoiced
        ope("vlm_01tb", 34, "VF", "C", "C3", "BIANCHI", "", "14", "", "", 5);     // in a deferred invoice

        // Account C01 occurs with party type C and again with F, and C010 begins like it, so the
        // journal rule must match the whole account and the party type. The amounts sort
        // differently as text: "50" would come after "100,5" and be wrongly listed from 100,50 on.
        for (const auto& [n, conto, t, importo] : std::vector<std::tuple<int, const char*, const char*, const char*>>{
                 {1, "C01", "C", "50"}, {2, "C010", "C", "100,5"}, {3, "C01", "F", "1000"}})
            arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, CONTO, TCLIFOR, IMPORTODOC) VALUES (?, 1, ?, ?, ?)"),
                         {n, QLatin1String(conto), QLatin1String(t),
                          QVariant::fromValue(vb::Currency::parse(QLatin1String(importo)))});
        // One table holds several coded lists, told apart by TIP; a search on one of them must not
        // bring in the rows of the others.
        for (const auto& [tip, cod, des] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"PA", "RB", "RIBA"}, {"PA", "RD", "RIMESSA"}, {"MA", "IT", "ITALIANO"}, {"DE", "DP", "DEPOSITO"}})
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"),
                         {QLatin1String(tip), QLatin1String(cod), QLatin1String(des)});
    }

    // The engine's arguments of a search (the caller's variables live in the object).
    lookup::ArgomentiRicerca argomenti(const Ricerca& r) {
        // The returned structure points to these members, so a second call overwrites what the
        // first structure sees. Finish with one search, and with the checks on its variables,
        // before preparing the next.
        tipo = QLatin1String(r.tipo);
        ordine = QLatin1String(r.ordine);
        valore = r.valore;
        sottotipo = QLatin1String(r.sottotipo);
        modo = QLatin1String(r.modo);
        finestra = QLatin1String(r.finestra);
        // True is -1, as in Visual Basic, not 1.
        catalogo = r.catalogo ? -1 : 0;
        unifica = 0;
        const QString ritorno = QLatin1String(r.ritorno);
        return lookup::ArgomentiRicerca{&tipo,  QStringLiteral("prova"), QLatin1String(r.campo), ritorno + QStringLiteral("|") + QLatin1String(r.campo),
                                        QStringLiteral("Codice|Campo"), &ordine, QLatin1String(r.tabella), {10, 30}, &valore, ritorno, {},
                                        &catalogo, QString(), &unifica, &sottotipo, &modo, &finestra};
    }
    // The values of the returned field of every row the query gives, in its order.
    QStringList righe(const Ricerca& r) {
        lookup::ArgomentiRicerca a = argomenti(r);
        // Only builds the text and its parameters; nothing is run or shown, so the rows can be
        // checked without the pick list. It also changes the arguments in place.
        const QueryRicerca q = COSTRUISCEricerca(a);
        // The built query says which database it is for. The catalogue pointer is followed only in
        // that case, so a test that searches it must open it first.
        db::Database& d = q.catalogo ? *ctx().DBcatalogo : *arc;
        QStringList out;
        for (db::Recordset rs = d.openRecordset(q.sql, q.parametri); !rs.EOF_(); rs.MoveNext())
            out << rs.field(0).str();
        return out;
    }

    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
    QString tipo, ordine, valore, sottotipo, modo, finestra;
    int catalogo = 0, unifica = 0;
};

// The letter opening a case names the rule of the main condition it is about; the unlettered cases
// are about the kind conditions. The rows are compared in order, so the cases that expect several
// also fix the sort.
TEST_F(MotoreTest, EachRuleListsItsRows) {
    // Rule D splits at the dash only when the left part is a known producer. ZAN-MATEMATICA
    // becomes producer ZAN with MATEMATICA inside the description and gives AB1; ABC has the word
    // but another producer. XYZ is unknown, so the whole text is compared as one value and the
    // descriptions from it onwards are listed, which is ZETA of XAB.
    struct Caso {
        const char* regola;
        // Rule J splits the value at "-_-". LICEO-_-3 asks for schools beginning with LICEO and
        // class 3, operation 17; with nothing after the separator the class is not tested and 18
        // joins it. Operation 19 has class 3 but another school.
        Ricerca r;
        // Rule K lists from the value onwards rather than matching it: ROSSI gives C1, C2 and also
        // C5, because VERDI sorts later. On operation names it means begins with, so VERDI stays
        // out there.
        QStringList attese;
    } casi[] = {
        {"vuoto: every row with a value", {"H-ART", "CODICE", "", "UGUALE", "vlm_art", "CODICE", " order by CODICE"},
         {"AB1", "ÀB1", "AB2", "ABC", "XAB"}},
        {"A: begins with", {"H-ART", "CODICE", "ab", "UGUALE", "vlm_art", "CODICE", " order by CODICE"}, {"AB1", "AB2", "ABC"}},
        {"A: blanks typed around", {"H-ART", "CODICE", " AB ", "UGUALE", "vlm_art", "CODICE", " order by CODICE"},
         {"AB1", "AB2", "ABC"}},
        {"A: BOLLA", {"H-X", "BOLLA", "12", "UGUALE", "vlm_01tb", "OPERAZIONE", " order by OPERAZIONE"}, {"30", "31"}},
        {"B: account of the journal", {"H-COGE", "CONTO", "C01", "UGUALE", "vlm_01m", "OPERAZIONE", " order by OPERAZIONE", "C"},
         {"1"}},
        {"C: amount as a number", {"H-COGE", "IMPORTODOC", "100,50", ">=", "vlm_01m", "OPERAZIONE", " order by OPERAZIONE"},
         {"2", "3"}},
        {"D: producer and description", {"H-ART", "DESCRIZ", "ZAN-MATEMATICA", "UGUALE", "vlm_art", "CODICE", " order by CODICE"},
         {"AB1"}},
        {"D: unknown producer is rule K", {"H-ART", "DESCRIZ", "XYZ-MATEMATICA", "UGUALE", "vlm_art", "CODICE", " order by CODICE"},
         {"XAB"}},
        {"E: loads of one supplier by code", {"H-ACQ", "CLIFOR", "F1", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE", "AM"},
         {"10"}},
        {"E: returns of one supplier by code", {"H-RES", "CLIFOR", "F1", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE", "DF"},
         {"12"}},
        {"F: purchase by name", {"H-ACQ", "NOME", "ROSSI", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"}, {"10", "11"}},
        {"G: purchase by invoice", {"H-ACQ", "FAT", "12", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"}, {"10", "11"}},
        {"H: sales from an invoice number on", {"H-VEN", "FAT", "125", "UGUALE", "vlm_01t", "OPERAZIONE", " order by FAT"},
         {"13", "14"}},
        {"H: not in a deferred invoice", {"H-VEN", "FAT", "125", "UGUALE", "vlm_01t", "OPERAZIONE", " order by FAT", "01TVEN-F"},
         {"13"}},
        {"I: supplier returns by name", {"H-RES", "NOME", "ROSSI", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE", "01TCAR-F"},
         {"12"}},
        {"J: school and class", {"H-PREN", "SCUOLA", "LICEO-_-3", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"}, {"17"}},
        {"J: school without class", {"H-PREN", "SCUOLA", "LICEO-_-", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"},
         {"17", "18"}},
        {"K: names from the value on", {"H-CLI", "RAGSOC", "ROSSI", "UGUALE", "vlm_cl", "CODICE", " order by RAGSOC"},
         {"C1", "C2", "C5"}},
        {"K: a quote is a character", {"H-CLI", "RAGSOC", "L'ISOLA \"BELLA\"", "UGUALE", "vlm_cl", "CODICE", " order by RAGSOC"},
         {"C4", "C1", "C2", "C5"}},
        {"K: operation names begin with the value", {"H-VEN", "NOME", "ROSSI", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"},
         {"13", "14"}},
        {"L: house code", {"H-ART", "CODICECASA", "CC1", "UGUALE", "vlm_art", "CODICE", " order by CODICE"}, {"AB1"}},
        {"M: subject contains", {"H-ART", "ARGOME", "stor", "TRACCIA", "vlm_art", "CODICE", " order by CODICE"}, {"AB1"}},
        {"N: name contains, wildcards typed are characters", {"H-VEN", "NOME", "100%", "TRACCIA", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"},
         {"17"}},
        {"O: customer name or its addition", {"H-CLI", "RAGSOC", "BELLA", "TRACCIA", "vlm_cl", "CODICE", " order by CODICE"},
         {"C3", "C4"}},
        {"P: name contains", {"H-FOR", "RAGSOC", "BELLA", "TRACCIA", "vlm_cl", "CODICE", " order by CODICE"}, {"C4"}},
        {"Q: description contains", {"H-ART", "DESCRIZ", "matematica", "TRACCIA", "vlm_art", "CODICE", " order by CODICE"},
         {"AB1", "ABC"}},
        {"Q: an underscore typed is a character", {"H-ART", "DESCRIZ", "_", "TRACCIA", "vlm_art", "CODICE", " order by CODICE"}, {}},
        {"R: anything else, from the value on", {"H-CLI", "RAGSOC", "R", "", "vlm_cl", "CODICE", " order by RAGSOC"},
         {"C1", "C2", "C5"}},
        {"kind H-SAG", {"H-SAG", "NOME", "PROF", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"}, {"20"}},
        {"kind H-VEN credit notes", {"H-VEN", "NOME", "ROSSI MARIO", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE", "01TNOTE"},
         {"16"}},
        {"kind H-VEN vouchers to maintain", {"H-VEN", "BOLLA", "1", "UGUALE", "vlm_01tb", "OPERAZIONE", " order by VAL(BOLLA)", "01TVEN-MAN"},
         {"30", "31"}},
        {"sub-kind of a coded list", {"H-PAG", "DES", "", "UGUALE", "vlm_alt", "COD", " order by DES", "PA"}, {"RB", "RD"}},
        {"teachers' subjects", {"H-INS", "DES", "", "UGUALE", "vlm_alt", "COD", " order by DES"}, {"IT"}},
        {"kind H-COGE and its party type", {"H-COGE", "CONTO", "", "UGUALE", "vlm_01m", "OPERAZIONE", " order by OPERAZIONE", "F"},
         {"3"}},
    };
    // The cases only read the archive, so they can share the rows in any order. The label is
    // printed on failure because the cases fail on the same line.
    for (const Caso& c : casi)
        EXPECT_EQ(righe(c.r), c.attese) << c.regola;
}

// The caller goes on using these variables after a search, so what the rules write back to them is
// part of the result. They are read from the fixture's members, to which the arguments point.
TEST_F(MotoreTest, TheInPlaceArgumentsChangeAsTheRulesSay) {
    // All in lower case, with blanks around the value and the delivery-note window as the last
    // member, so that each rewriting shows.
    lookup::ArgomentiRicerca a = argomenti({"h-ven", "nome", " rossi ", "uguale", "vlm_01t", "OPERAZIONE", " order by nome",
                                            "01TVEN-F", false, "VENDITE_B"});
    const QueryRicerca q = COSTRUISCEricerca(a);
    EXPECT_EQ(tipo, QStringLiteral("H-BOL"));  // delivery-note window
    EXPECT_EQ(valore, QStringLiteral("ROSSI")); // upper-cased and trimmed
    EXPECT_EQ(ordine, QStringLiteral(" ORDER BY NOME"));
    EXPECT_TRUE(sottotipo.isEmpty());
    EXPECT_FALSE(q.scorciatoia);
    EXPECT_FALSE(q.sql.contains(QStringLiteral("ROSSI"))); // the value is a parameter

    // The producer goes into its own condition, and only the description is left in the value,
    // trimmed and upper-cased: "ZAN- matematica " ends as MATEMATICA.
    lookup::ArgomentiRicerca b = argomenti({"H-ART", "DESCRIZ", "ZAN- matematica ", "UGUALE", "vlm_art", "CODICE", ""});
    COSTRUISCEricerca(b);
    EXPECT_EQ(valore, QStringLiteral("MATEMATICA"));
    lookup::ArgomentiRicerca c = argomenti({"H-CLI", "RAGSOC", "X", "", "vlm_cl", "CODICE", ""});
    // The shortcut lets a lone row be returned without the list. It is granted to this customer
    // search and was refused to the sale above.
    EXPECT_TRUE(COSTRUISCEricerca(c).scorciatoia);
    EXPECT_TRUE(modo.isEmpty());
}

// A search by title finds the word at the start or in the middle, although the stored titles are
// scrambled. A search by barcode looks inside the code even with UGUALE: 8808 is found after the
// leading 978, while 8800000000000 does not contain it.
TEST_F(MotoreTest, CatalogueSearchesScrambleTheTitleAndLookInTheBarcode) {
    // The catalogue is a database of its own, opened only by this test.
    ctx().DBcatalogo = schema::createDatabase(QStringLiteral("C:\\VELMO\\CATALOGO.MDB"), schema::DbKind::Catalogue);
    for (const auto& [bc, titolo] : std::vector<std::pair<const char*, const char*>>{
             {"9788808123456", "MATEMATICA VERDE"}, {"9788808999999", "STORIA"}, {"8800000000000", "LA MATEMATICA"}})
        ctx().DBcatalogo->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO) VALUES (?, ?)"),
                                  {QLatin1String(bc), PWDcripta(QLatin1String(titolo), ctx().CHIAVEcatalogo, true)});
    // Typed in lower case while the titles were stored in capitals: the value has to be
    // upper-cased before it is compared.
    EXPECT_EQ(righe({"H-CAT", "TITOLO", "matematica", "TRACCIA", "vlm_cat", "BC", " order by BC", "", true}),
              QStringList({"8800000000000", "9788808123456"}));
    EXPECT_EQ(righe({"H-CAT", "BC", "8808", "UGUALE", "vlm_cat", "BC", " order by BC", "", true}),
              QStringList({"9788808123456", "9788808999999"}));
}

// Three outcomes that need no list: no row, one row, and one row whose return field is null.
TEST_F(MotoreTest, NothingFoundAndTheSingleRowShortcut) {
    lookup::ArgomentiRicerca a = argomenti({"H-CLI", "RAGSOC", "ZZZ", "UGUALE", "vlm_cl", "CODICE", " order by RAGSOC"});
    EXPECT_EQ(ESEGUEricerca(a).toString(), NESSUNA_RIGA);

    // Names are listed from the value onwards and VERDI is the last one in the archive, so a
    // single row is found.
    lookup::ArgomentiRicerca b = argomenti({"H-CLI", "RAGSOC", "VERDI", "UGUALE", "vlm_cl", "CODICE", " order by RAGSOC"});
    EXPECT_EQ(ESEGUEricerca(b).toString(), QStringLiteral("C5")); // no list shown

    // Inserted only now, because ZETA sorts after VERDI and would have been a second row in the
    // search above.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CITTA) VALUES ('C9', 'ZETA', NULL)"));
    lookup::ArgomentiRicerca c = argomenti({"H-CLI", "RAGSOC", "ZETA", "UGUALE", "vlm_cl", "CITTA", " order by RAGSOC"});
    // Null has an answer of its own, so a row found without a city is not mistaken for a search
    // that found nothing.
    EXPECT_EQ(ESEGUEricerca(c).toString(), CAMPO_NULLO);
    // Covers the three searches together: none of them may have opened a dialog.
    EXPECT_TRUE(dlg->calls().empty());
}

// ROSSI MARIO has one sale, operation 13; his other operation, 16, is a credit note. Where a
// customer search would return the single row at once, a sale still goes through the list.
TEST_F(MotoreTest, ASaleIsAlwaysShownInTheList) {
    QString caption;
    QStringList mostrate;
    // Runs inside ESEGUEricerca, while the list is open. The locals captured by reference are
    // still alive then, and they are checked after the search has returned.
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&](lookup::frmHelpanag& l) {
        caption = l.windowTitle();
        // The tag of a row carries the value of the return field, whatever the visible columns
        // show.
        for (int r = 0; r < l.modello().righe(); ++r)
            mostrate << l.modello().riga(r).tag.toString();
        l.LISTA->setFocus();
        QTest::keyClick(l.LISTA, Qt::Key_Return);
    });
    lookup::ArgomentiRicerca a = argomenti({"H-VEN", "NOME", "ROSSI MARIO", "UGUALE", "vlm_01t", "OPERAZIONE", " order by NOME"});
    // The return field comes last and has no heading: there are two fields and one heading.
    a.campi = QStringLiteral("NOME|OPERAZIONE");
    a.intestazioni = QStringLiteral("Cliente");
    EXPECT_EQ(ESEGUEricerca(a).toString(), QStringLiteral("13"));
    EXPECT_EQ(mostrate, QStringList({"13"}));
    // One row takes the singular form, and the hint about the right button goes with sales.
    EXPECT_EQ(caption, QStringLiteral("Archivio PROVA (1 record selezionato)        Click sulla riga e poi tasto destro "
                                      "del mouse per dettaglio vendita"));
    EXPECT_EQ(lookup::helpanag().NOMEFORM, QStringLiteral("H-VEN"));
}

// The search is asked as H-VEN, with no window name, and the form must still receive H-BOL. Notes
// 12 and 121 both begin with 12, so the caption counts two.
TEST_F(MotoreTest, DeliveryNotesReachTheListAsTheirOwnKind) {
    QString caption, nome;
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&](lookup::frmHelpanag& l) {
        // Caption and name are copied before the form is unloaded.
        caption = l.windowTitle();
        nome = l.NOMEFORM;
        // Closing without a choice gives an empty string, which is neither the nothing-found
        // marker nor an error.
        l.Unload();
    });
    lookup::ArgomentiRicerca a = argomenti({"H-VEN", "BOLLA", "12", "UGUALE", "vlm_01tb", "OPERAZIONE", " order by VAL(BOLLA)"});
    a.campi = QStringLiteral("BOLLA|OPERAZIONE");
    a.intestazioni = QStringLiteral("Ddt");
    EXPECT_EQ(ESEGUEricerca(a).toString(), QString()); // left without a choice
    EXPECT_EQ(nome, QStringLiteral("H-BOL"));
    EXPECT_EQ(caption, QStringLiteral("Archivio PROVA (2 record selezionati)"));
}

// An error shows a message and returns an invalid value, so the caller can tell it from a search
// that ran and found nothing.
TEST_F(MotoreTest, AFailedSearchIsReportedNotPassedOffAsEmpty) {
    dlg->expectMsgBox(QStringLiteral("Attenzione: la ricerca non è riuscita"), dialogs::vbOK);
    // The amount is compared as a number, and "cento" cannot be read as one.
    lookup::ArgomentiRicerca a = argomenti({"H-COGE", "IMPORTODOC", "cento", ">=", "vlm_01m", "OPERAZIONE", ""});
    const QVariant r = ESEGUEricerca(a);
    EXPECT_FALSE(r.isValid());

    dlg->expectMsgBox(QStringLiteral("Attenzione: la ricerca non è riuscita"), dialogs::vbOK);
    // A field that is not a plain column name must end as a failed search too, with the table
    // still there afterwards.
    lookup::ArgomentiRicerca b = argomenti({"H-X", "NOME); DROP TABLE vlm_cl; --", "X", "UGUALE", "vlm_cl", "CODICE", ""});
    EXPECT_FALSE(ESEGUEricerca(b).isValid());
    EXPECT_TRUE(arc->tableExists(QStringLiteral("vlm_cl")));
}

// The kind H-PREN-AP is the booking search moved to last year's archive, which is opened from its
// path in the context when the context marks it as open.
TEST_F(MotoreTest, BookingsOfThePreviousYearRunOnItsArchive) {
    const QString precedente = QStringLiteral("C:\\VELMO\\DATI\\001_2023\\VelmomaxARC.mdb");
    files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2023"));
    {
        // The block releases this handle before the search opens the same file by its path.
        db::DatabasePtr p = schema::createDatabase(precedente, schema::DbKind::Archive);
        p->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME) VALUES (7, 'VF', 'ROSSI ANNO PRIMA')"));
        // A second booking, so the search has more than one row and cannot be answered by the
        // single-row shortcut.
        p->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME) VALUES (8, 'VF', 'ROSSI ANNO PRIMA')"));
    }
    QString caption;
    QStringList mostrate;
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&](lookup::frmHelpanag& l) {
        caption = l.windowTitle();
        for (int r = 0; r < l.modello().righe(); ++r)
            mostrate << l.modello().riga(r).tag.toString();
        l.Unload();
    });
    // The arguments are prepared again for each run, because a search rewrites the variables they
    // point to.
    auto cerca = [&] {
        lookup::ArgomentiRicerca a =
            argomenti({"H-PREN-AP", "NOME", "ROSSI ANNO PRIMA", "UGUALE", "vlm_01t", "OPERAZIONE", " order by OPERAZIONE"});
        a.campi = QStringLiteral("NOME|OPERAZIONE");
        a.intestazioni = QStringLiteral("Cliente");
        return ESEGUEricerca(a);
    };
    // Not open: the current archive, which has no such booking.
    EXPECT_EQ(cerca().toString(), NESSUNA_RIGA);

    // Flag and path are set together: the first run had neither and stayed on the current archive.
    ctx().ANNOPREC1aperto = true;
    ctx().PERCORSOannoprec1 = precedente;
    cerca();
    EXPECT_EQ(mostrate, QStringList({"7", "8"}));
    EXPECT_EQ(caption, QString(80, QLatin1Char(' ')) + QStringLiteral("Archivio operazioni di vendita anno precedente "));
    // The current year's caption invites the user to close the window to go on with the previous
    // year, once that archive is open. The count of 3 passed here does not appear in it.
    EXPECT_EQ(captionRicerca(QStringLiteral("H-PREN"), QStringLiteral("VENDITE"), 3),
              QStringLiteral("Archivio operazioni di vendita") + QString(35, QLatin1Char(' ')) +
                  QStringLiteral("* Chiudere la finestra per continuare la ricerca nell'anno precedente *") +
                  QString(15, QLatin1Char(' ')));
}

} // namespace
