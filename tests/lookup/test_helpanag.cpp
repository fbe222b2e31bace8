/*
 * Works the one list window from which a user picks a row, and checks what it hands back. A test
 * sets the members of the window as a caller would, registers an action for the modal display and
 * then shows the list; the action presses keys or calls the handlers and has to close it. The
 * answer is read from CAMPORITORNO afterwards. NOMEFORM selects the special behaviour: two-row
 * customers, bookings with totals, sale details, purchase history, delivery notes. The window
 * outlives each use, so values a caller does not set again stay as the previous one left them.
 */
#include "fixture.h"
#include "lookup/helpanag.h"
#include "lookup/memoria.h"
#include "platform/printer_run.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

class HelpanagTest : public test::LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        // The sort direction is static and outlives the window's use. Without this reset the first
        // click on a heading would sort in a direction that depends on the tests run before.
        frmHelpanag::ORDINEcolonna = 0;
        // Names run against the codes: C001 is "Cliente 5" and C005 is "Cliente 1". A list sorted
        // by name is thus the reverse of one sorted by code, and the two orders cannot be
        // confused.
        for (int i = 1; i <= 5; ++i)
            cliente(QStringLiteral("C00%1").arg(i), QStringLiteral("Cliente %1").arg(6 - i));
    }
    // Sets the members every caller sets; rows from a recordset of the archive.
    frmHelpanag& prepara(const QString& nome, const QString& sql, const QString& intestazioni, QList<int> larghezze,
                         int ritorno) {
        // The same window is returned on each call, so a reference from an earlier prepara also
        // sees the new settings. Flags not set below, such as ARIPETE_ricerca, A_ELENCHI and
        // TABELLAdettaglio, keep their value until a test or the window changes them.
        frmHelpanag& f = helpanag();
        f.NOMEFORM = nome;
        f.MIORS = arc->openRecordset(sql);
        f.Intestazionetabella = intestazioni;
        f.LUNcampo = std::move(larghezze);
        // Zero-based position among the fields of the query, not among the visible columns. In
        // clienti it is 2, the CODICE field, which has no heading.
        f.RITcampo = ritorno;
        f.NOMcampi.clear();
        f.TIPcampi.clear();
        f.UNIFICA_codice = false;
        f.setWindowTitle(QStringLiteral("Archivio CLIENTI (5 record selezionati)"));
        return f;
    }
    frmHelpanag& clienti(const QString& nome = QStringLiteral("H-CLI")) {
        return prepara(nome, QStringLiteral("SELECT RAGSOC, CITTA, CODICE FROM vlm_cl ORDER BY CODICE"),
                       QStringLiteral("Ragione sociale|Città"), {30, 20, 0}, 2);
    }
    // Shows the list modally; `azione` works it and must close it.
    void mostra(frmHelpanag& f, std::function<void(frmHelpanag&)> azione) {
        // Must be registered before Show, because a modal Show returns only once the list is
        // closed. An action that leaves the list open would keep the test waiting.
        dlg->onModal<frmHelpanag>(QStringLiteral("frmHelpanag"), std::move(azione));
        f.Show(true);
    }
    static void tasto(frmHelpanag& f, Qt::Key k) { QTest::keyClick(f.LISTA, k); }
    static QStringList colonne(frmHelpanag& f, int riga) { return f.modello().riga(riga).colonne; }
    // The first column of the rows loaded so far, from top to bottom; enough to check an order or
    // the labels of the total rows.
    static QStringList testi(frmHelpanag& f) {
        QStringList out;
        for (int r = 0; r < f.modello().righe(); ++r)
            out << f.modello().riga(r).colonne.value(0);
        return out;
    }
};

TEST_F(HelpanagTest, ColumnsInTwipsAndHiddenCodeColumn) {
    // Five fields but three headings: the headings decide how many columns exist. The widths fit
    // 150 twips a character, held between 900 and 3000: 5 gives 750 and is raised to 900, 6 gives
    // exactly 900, 30 gives 4500 and is lowered to 3000.
    frmHelpanag& f = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT RAGSOC, CITTA, CODICE, PIVA, CF FROM vlm_cl"),
                             QStringLiteral("Uno|Due|Tre"), {5, 30, 6}, 2);
    f.Load();
    EXPECT_EQ(f.modello().columnCount(), 3);
    EXPECT_EQ(f.larghezzaColonnaTwips(0), 900);
    EXPECT_EQ(f.larghezzaColonnaTwips(1), 3000);
    EXPECT_EQ(f.larghezzaColonnaTwips(2), 900);
    // Fields beyond the headings are kept in the row.
    EXPECT_EQ(colonne(f, 0).size(), 5);
    EXPECT_EQ(f.LISTA->font().family(), QStringLiteral("Courier New"));
    // Closed before the next prepara, since the next part of the test sets up this same window
    // again.
    f.Unload();

    frmHelpanag& g = clienti();
    g.Load();
    EXPECT_EQ(g.modello().columnCount(), 2);
    EXPECT_EQ(g.larghezzaColonnaTwips(0), 3000);
    g.Unload();
    frmHelpanag& h = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT CODICE, RAGSOC FROM vlm_cl"),
                             QStringLiteral("Codice|Nome"), {0, 10}, 0);
    h.Load();
    // Width 0 hides a column even when it has a heading. The second column, 10 characters wide,
    // gets 10 x 150 = 1500 twips.
    EXPECT_TRUE(h.LISTA->isColumnHidden(0));
    EXPECT_EQ(h.larghezzaColonnaTwips(0), 0);
    EXPECT_EQ(h.larghezzaColonnaTwips(1), 1500);
    h.Unload();
}

TEST_F(HelpanagTest, ShownColumnsTakeTheWidthTheirRowsOnScreenAsk) {
    arc->execute(QStringLiteral("UPDATE vlm_cl SET CITTA = 'San Giovanni in Persiceto' WHERE CODICE = 'C002'"));
    frmHelpanag& f = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT CITTA, RAGSOC, CODICE FROM vlm_cl ORDER BY CODICE"),
                             QStringLiteral("Città|Ragione sociale"), {5, 30, 0}, 2);
    // The final widths are worked out when the list is on screen, so these checks run inside the
    // modal action and not after a bare Load.
    mostra(f, [](frmHelpanag& l) {
        const QFontMetrics m(l.LISTA->font());
        // The town is shown whole; the name still fills the rest of the list.
        EXPECT_GT(l.LISTA->columnWidth(0), m.horizontalAdvance(QStringLiteral("San Giovanni in Persiceto")));
        EXPECT_GE(l.larghezzaColonnaTwips(1), 3000);
        // The two columns fill the list exactly: what the town takes beyond its width at load
        // comes out of the free space of the name, which still keeps at least its own 3000.
        EXPECT_EQ(l.LISTA->columnWidth(0) + l.LISTA->columnWidth(1), l.LISTA->viewport()->width());
        l.Unload(UnloadMode::FormControlMenu);
    });
    // Never above a third of the list, never below the width at load.
    arc->execute(QStringLiteral("UPDATE vlm_cl SET CITTA = '%1' WHERE CODICE = 'C002'").arg(QString(60, QLatin1Char('W'))));
    // Sixty wide letters ask for more than the list can give, which brings the upper limit into
    // play.
    frmHelpanag& g = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT CITTA, RAGSOC, CODICE FROM vlm_cl ORDER BY CODICE"),
                             QStringLiteral("Città|Ragione sociale"), {5, 30, 0}, 2);
    mostra(g, [](frmHelpanag& l) {
        EXPECT_LE(l.LISTA->columnWidth(0), l.LISTA->viewport()->width() / 3);
        EXPECT_GE(l.larghezzaColonnaTwips(0), 900);
        l.Unload(UnloadMode::FormControlMenu);
    });
}

TEST_F(HelpanagTest, GenericRowsCodeJoiningAndTimes) {
    arc->execute(QStringLiteral("UPDATE vlm_cl SET RAGSOC = '  Rossi Mario  ' WHERE CODICE = 'C001'"));
    frmHelpanag& f = prepara(QStringLiteral("H-CLI"), QStringLiteral("SELECT RAGSOC, CODICE FROM vlm_cl ORDER BY CODICE"),
                             QStringLiteral("Nome"), {30, 0}, 1);
    // The code field is appended to the name in brackets. The leading blanks of the stored name
    // are gone from the result, while three blanks stand before the bracket.
    f.UNIFICA_codice = true;
    f.Load();
    EXPECT_EQ(colonne(f, 0).value(0), QStringLiteral("Rossi Mario   (C001)"));
    f.Unload();

    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, ORA) VALUES (1, 'VF', 1, 'A', NULL)"));
    // A time without a day is stored on 30 December 1899, day zero of OLE Automation dates. The
    // list must show hours and minutes alone, and the Null of the row above must give an empty
    // text, not midnight.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, ORA) VALUES (1, 'VF', 2, 'B', ?)"),
                 {QDateTime(QDate(1899, 12, 30), QTime(10, 30, 0))});
    frmHelpanag& g = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT CODICE, ORA FROM vlm_01c ORDER BY NUMRIG"),
                             QStringLiteral("Codice|Ora"), {10, 5}, 0);
    g.Load();
    EXPECT_EQ(colonne(g, 0).value(1), QString());
    EXPECT_EQ(colonne(g, 1).value(1), QStringLiteral("10:30"));
    g.Unload();
}

// An article list opened from a document's search shows its prices as the rows and the prints do:
// with the company's decimals ("105,10" beside "12,35", never "105,1"); other figures as stored.
TEST_F(HelpanagTest, ArticlePricesShowTheCompanysDecimals) {
    // A1 has prices with one decimal and A2 a Null second price. The stock figures 25 and 2.5 show
    // that a quantity is not given the price format.
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, PREZZO2, GIACENZA) VALUES "
                                "('A1', 'Atlante', 105.1, 7.9, 25), ('A2', 'Grammatica', 12.35, NULL, 2.5)"));
    struct Caso {
        const char* formato;
        QStringList a1, a2;
    } casi[] = {
        {"0.00", {"Atlante", "105,10", "7,90", "25"}, {"Grammatica", "12,35", "", "2,5"}},
        {"0.0000", {"Atlante", "105,1000", "7,9000", "25"}, {"Grammatica", "12,3500", "", "2,5"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.formato);
        // Set before Load, which builds the texts of the rows. The list is loaded anew for each
        // format, and the Null price stays empty under both instead of becoming zero.
        ctx().FORMATOprezzo = QString::fromLatin1(c.formato);
        frmHelpanag& f = prepara(QStringLiteral("H-ART"),
                                 QStringLiteral("SELECT DESCRIZ, PREZZO, PREZZO2, GIACENZA, CODICE FROM vlm_art ORDER BY CODICE"),
                                 QStringLiteral("Descrizione|Prezzo|Prezzo 2|Giacenza"), {30, 10, 10, 10, 0}, 4);
        f.Load();
        // The fifth field is the hidden code, left out of the comparison.
        EXPECT_EQ(colonne(f, 0).mid(0, 4), c.a1);
        EXPECT_EQ(colonne(f, 1).mid(0, 4), c.a2);
        f.Unload();
    }
}

TEST_F(HelpanagTest, EnterReturnsTheSelectedCode) {
    frmHelpanag& f = clienti();
    mostra(f, [](frmHelpanag& l) {
        // The first row is selected, but nothing is chosen yet.
        EXPECT_EQ(l.rigaSelezionata(), 0);
        EXPECT_EQ(l.CAMPORITORNO, QString());
        l.LISTA->setFocus();
        // From row 0 two steps down reach row 2, which is C003 because the query sorts by code.
        tasto(l, Qt::Key_Down);
        tasto(l, Qt::Key_Down);
        EXPECT_EQ(l.rigaSelezionata(), 2);
        tasto(l, Qt::Key_Return);
    });
    // Closing hides the window but leaves the object alive, so the answer and the title can still
    // be read.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("C003"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Archivio CLIENTI (5 record selezionati)"));
}

TEST_F(HelpanagTest, EscReturnsNothingChosen) {
    frmHelpanag& f = clienti();
    mostra(f, [](frmHelpanag& l) {
        // A click fills the answer at once, before the list is closed. Escape then has to empty it
        // again, or the caller would take the clicked row as chosen.
        l.lista_ItemClick(1, true);
        EXPECT_EQ(l.CAMPORITORNO, QStringLiteral("C002"));
        tasto(l, Qt::Key_Escape);
    });
    EXPECT_EQ(f.CAMPORITORNO, QString());
    // The one window serves the next caller, which starts with an empty answer.
    clienti();
    mostra(f, [](frmHelpanag& l) {
        EXPECT_EQ(l.CAMPORITORNO, QString());
        l.Unload(UnloadMode::FormControlMenu);
    });
    EXPECT_EQ(f.CAMPORITORNO, QString());
}

// Closing from the title bar differs from Escape: the row clicked last stays as the answer. Row 2
// is C003.
TEST_F(HelpanagTest, CloseButtonKeepsTheLastClickedRow) {
    frmHelpanag& f = clienti();
    mostra(f, [](frmHelpanag& l) {
        l.lista_ItemClick(2, true);
        l.Unload(UnloadMode::FormControlMenu);
    });
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("C003"));
}

TEST_F(HelpanagTest, NullReturnValueGivesEmptyAnswer) {
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CITTA) VALUES ('C009', 'Senza', NULL)"));
    // The return field is CITTA, which is Null for this customer. The caller receives an empty
    // text, the same as when nothing was chosen.
    frmHelpanag& f = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT RAGSOC, CITTA FROM vlm_cl WHERE CODICE = 'C009'"),
                             QStringLiteral("Nome"), {20, 0}, 1);
    mostra(f, [](frmHelpanag& l) {
        l.selezionaRiga(0);
        tasto(l, Qt::Key_Return);
    });
    EXPECT_EQ(f.CAMPORITORNO, QString());
}

TEST_F(HelpanagTest, EmptyListClosesWithEmptyAnswer) {
    // The condition 0 is false for every row, so the list opens empty. Enter must still close it,
    // without reading a row that is not there.
    frmHelpanag& f = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT RAGSOC, CODICE FROM vlm_cl WHERE 0"),
                             QStringLiteral("Nome"), {20, 0}, 1);
    mostra(f, [](frmHelpanag& l) { tasto(l, Qt::Key_Return); });
    EXPECT_EQ(f.CAMPORITORNO, QString());
}

TEST_F(HelpanagTest, CustomersOnTwoRows) {
    // Has to be set before Load: with "2" the customer list gives each customer two rows, so five
    // customers make ten.
    ctx().RIGHEtabellaclienti = QStringLiteral("2");
    arc->execute(QStringLiteral("UPDATE vlm_cl SET RAGSOCAGG = 'di mario', VIA = 'via dei mille lunghissima 12', "
                                "CF = 'rssmra80a01f205x' WHERE CODICE = 'C001'"));
    frmHelpanag& f = prepara(QStringLiteral("H-CLI"),
                             QStringLiteral("SELECT ragsoc, Citta, PIVA, telefono, Codice, via, cf, RAGSOCAGG FROM vlm_cl ORDER BY CODICE"),
                             QStringLiteral("Ragione sociale|Città|Partita Iva|Telefono"), {55, 25, 11, 25, 0, 0, 0, 0}, 4);
    f.Load();
    ASSERT_EQ(f.modello().righe(), 10);
    // The second row holds the additional name after seven blanks, the street cut to 19 characters
    // and the tax code, all in capitals. It has no column for the town or the telephone, as the
    // first row has.
    EXPECT_EQ(colonne(f, 1), (QStringList{"       DI MARIO", "VIA DEI MILLE LUNGH", "", "RSSMRA80A01F205X"}));
    EXPECT_EQ(f.modello().riga(0).tag.toString(), QStringLiteral("C001"));
    // Both rows carry the customer's code as their tag, so choosing either of them leads to the
    // same customer.
    EXPECT_EQ(f.modello().riga(1).tag.toString(), QStringLiteral("C001"));
    // Fields after CODICE are not in the first row.
    EXPECT_EQ(colonne(f, 0).size(), 5);
    f.Unload();
}

TEST_F(HelpanagTest, SortFlipsOrderAndComparesText) {
    // The five customers of SetUp would mix with the values compared here.
    arc->execute(QStringLiteral("DELETE FROM vlm_cl"));
    for (const char* n : {"9", "10", "2", "b", "A"})
        cliente(QLatin1String(n), QLatin1String(n));
    frmHelpanag& f = prepara(QStringLiteral("H-X"), QStringLiteral("SELECT RAGSOC, CODICE FROM vlm_cl"), QStringLiteral("Nome"),
                             {20, 0}, 1);
    f.Load();
    // The first click sorts downwards and the second upwards. Values are compared as text, so "10"
    // comes before "2" and "9" in the ascending list. Two clicks bring ORDINEcolonna back to 0.
    f.lista_ColumnClick(0);
    EXPECT_EQ(testi(f), (QStringList{"b", "A", "9", "2", "10"}));
    f.lista_ColumnClick(0);
    EXPECT_EQ(testi(f), (QStringList{"10", "2", "9", "A", "b"}));
    EXPECT_EQ(frmHelpanag::ORDINEcolonna, 0);
    f.Unload();
}

TEST_F(HelpanagTest, LastRowIsRememberedAndReselected) {
    frmHelpanag& f = clienti();
    // This flag makes the window store the position of the chosen row; ARIPETE_ricerca, used
    // further down, makes it go back to the stored one.
    f.AAGGIORNARIPETE_ricerca = true;
    mostra(f, [](frmHelpanag& l) {
        // Sorted descending by name: the chosen row is the third of the sorted list.
        l.lista_ColumnClick(0);
        // Downwards by name the list reads Cliente 5, 4, 3, so row 2 is C003.
        l.selezionaRiga(2);
        tasto(l, Qt::Key_Return);
    });
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("C003"));
    // Positions are stored counting from 1: row 2 becomes "3".
    EXPECT_EQ(RIPETEindicericerca(false), QStringLiteral("3"));

    clienti();
    // What is remembered is a position, not a code. The new list is sorted by code, and C003 is
    // found again because it is the third of five in both orders.
    f.ARIPETE_ricerca = true;
    f.AAGGIORNARIPETE_ricerca = false;
    mostra(f, [](frmHelpanag& l) {
        EXPECT_EQ(l.rigaSelezionata(), 2);
        EXPECT_TRUE(l.modello().riga(2).spuntata);
        EXPECT_EQ(l.CAMPORITORNO, QString()); // reselecting is not choosing
        tasto(l, Qt::Key_Return);
    });
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("C003"));

    // The lists' own file.
    MEMORIZZAindicericerca(QStringLiteral("9"), false);
    // The second argument selects one of two separate memories: 9 went to the general one and 2
    // goes to the one for lists. With A_ELENCHI set the window reads 2 and selects row 1.
    MEMORIZZAindicericerca(QStringLiteral("2"), true);
    clienti();
    f.A_ELENCHI = true;
    mostra(f, [](frmHelpanag& l) {
        EXPECT_EQ(l.rigaSelezionata(), 1);
        tasto(l, Qt::Key_Escape);
    });
    // A position past the last row selects nothing: the list opens as usual.
    clienti();
    // Back to the general memory, which holds 9, while the list has five rows. ARIPETE_ricerca is
    // still set from above, so the position is looked up and found to be out of range.
    f.A_ELENCHI = false;
    mostra(f, [](frmHelpanag& l) {
        EXPECT_EQ(l.rigaSelezionata(), 0);
        for (int r = 0; r < l.modello().righe(); ++r)
            EXPECT_FALSE(l.modello().riga(r).spuntata);
        tasto(l, Qt::Key_Escape);
    });
}

TEST_F(HelpanagTest, AdoptionsListWithOtherZonesStaysOpenOnEnterAndDoubleClick) {
    // S1 and S2 are the sections of the class; joined, they appear as "AB" in the row of C002.
    arc->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib, S1, S2, INPOSSESSO) VALUES "
                                "('C002', '3', 'C002', 'A', 'B', 'S')"));
    files::makeFolder(QStringLiteral("C:\\VELMO\\DATI"));
    db::DatabasePtr ado = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\VelmomaxADOZIONI.MDB"),
                                                 schema::DbKind::Adoptions, QStringLiteral("RUBE"));
    ado->execute(QStringLiteral("INSERT INTO vlm_RADRIE (libreria, codice, scuola, classe, sezioni, nuovaado) VALUES "
                                "('Libreria Due', 'C002', ' Liceo Galilei ', '4', 'ABCDEFGHIJKLMNOPQRST', 'S')"));
    // The test's connection is closed before the list is opened, since the window looks this
    // database up by its path in the data folder.
    ado->close();
    // Kept to be put back at the end of the test, so that later tests find the program folder they
    // started with.
    const QString programma = files::appPathWin();
    files::setAppPathWin(QStringLiteral("C:\\VELMO"));
    ctx().PERCORSOdati = QStringLiteral("C:\\VELMO");  // the adoptions database lies in the data folder

    // The aliases supply the column names this list works with. The UNION adds a row with an empty
    // code, which must not appear.
    frmHelpanag& f = prepara(QStringLiteral("HELP-ADO"),
                             QStringLiteral("SELECT CODICE AS codice, CODICE AS codiceisti, RAGSOC AS istituto, CITTA AS corso, "
                                            "'3' AS classe, 'S' AS nuovaado, 'N' AS inpossesso, NULL AS consigliat FROM vlm_cl "
                                            "UNION ALL SELECT '', 'X', '', '', '', '', '', '' ORDER BY 1"),
                             QStringLiteral("Codice|Scuola|Corso|Cl|Sezioni|Nuova Ado|Possesso|Consigl."),
                             {10, 30, 10, 3, 10, 3, 3, 3}, 0);
    f.CODICE_BC = QStringLiteral("C002");
    // Five customers, a separator and one adoption from the other zones make the seven rows. The
    // separator is row 5 and has ten columns, two more than there are headings.
    mostra(f, [](frmHelpanag& l) {
        // The row without code is left out; the other zones follow a separator row.
        ASSERT_EQ(l.modello().righe(), 7);
        EXPECT_EQ(colonne(l, 1), (QStringList{"C002", "Cliente 4 (C002)", "", "3", "AB", "S", "N", ""}));
        EXPECT_EQ(colonne(l, 5).value(0), QStringLiteral("ADO-ALTRE"));
        EXPECT_EQ(colonne(l, 5).value(2), QStringLiteral("ADOZIONI ALTRE ZONE"));
        EXPECT_EQ(colonne(l, 5).size(), 10);
        // The school is trimmed in the first column but shown as stored in the second. Of the 20
        // sections the first 15 remain, up to the letter O.
        EXPECT_EQ(colonne(l, 6), (QStringList{"Liceo Galilei", " Liceo Galilei ", "Libreria Due", "4", "ABCDEFGHIJKLMNO",
                                             "S", "", ""}));
        l.selezionaRiga(1);
        // In this list Enter and a double click fill the answer but leave the window open, so the
        // test must press Escape to end the modal display. That empties the answer again.
        tasto(l, Qt::Key_Return);
        EXPECT_TRUE(l.isVisible());
        EXPECT_EQ(l.CAMPORITORNO, QStringLiteral("C002"));
        l.lista_DblClick();
        EXPECT_TRUE(l.isVisible());
        tasto(l, Qt::Key_Escape);
    });
    EXPECT_EQ(f.CAMPORITORNO, QString());
    files::setAppPathWin(programma);
}

TEST_F(HelpanagTest, PreviousYearBookingsHandOff) {
    // The files checked below are written only while the previous year is marked as open; the last
    // part of the test clears the flag.
    ctx().ANNOPREC1aperto = true;
    ctx().PERCORSOannoprec1 = QStringLiteral("C:\\VELMO\\DATI\\001_2023");
    const QString sql = QStringLiteral("SELECT CODICE, RAGSOC, CITTA, RAGSOC AS nome FROM vlm_cl ORDER BY CODICE");
    const QString file = QStringLiteral("C:\\VELMO\\ROSSIANNO_PREC");

    frmHelpanag& f = prepara(QStringLiteral("H-PREN-AP"), sql, QStringLiteral("A|B|C|D"), {5, 5, 5, 5}, 0);
    // Enter writes the code and the fourth field of the row, joined by "(-_)", and ends the line
    // with CR LF. Row 1 gives C002 and "Cliente 4".
    mostra(f, [](frmHelpanag& l) {
        l.selezionaRiga(1);
        tasto(l, Qt::Key_Return);
    });
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("C002"));
    EXPECT_EQ(drives.readFile(file), QByteArray("C002(-_)Cliente 4\r\n"));

    prepara(QStringLiteral("H-PREN-AP"), sql, QStringLiteral("A|B|C|D"), {5, 5, 5, 5}, 0);
    // Escape leaves the code empty but still writes the name of the selected row, here the first
    // one.
    mostra(f, [](frmHelpanag& l) { tasto(l, Qt::Key_Escape); });
    EXPECT_EQ(drives.readFile(file), QByteArray("(-_)Cliente 5\r\n"));

    prepara(QStringLiteral("H-PREN"), sql, QStringLiteral("A|B|C|D"), {5, 5, 5, 5}, 0);
    // With H-PREN the close button writes the word ANNO_PREC, which replaces what the file held.
    // The answer is empty although a row was clicked, unlike in the customer list.
    mostra(f, [](frmHelpanag& l) {
        l.lista_ItemClick(0, true);
        l.Unload(UnloadMode::FormControlMenu);
    });
    EXPECT_EQ(f.CAMPORITORNO, QString());
    EXPECT_EQ(drives.readFile(file), QByteArray("ANNO_PREC\r\n"));

    prepara(QStringLiteral("H-PREN"), sql, QStringLiteral("A|B|C|D"), {5, 5, 5, 5}, 0);
    mostra(f, [](frmHelpanag& l) {
        l.selezionaRiga(0);
        tasto(l, Qt::Key_Return);
    });
    EXPECT_FALSE(files::fileExists(file)); // deleted at closing, not written again

    // The file was deleted by the previous step, so its absence below shows that closing the list
    // writes nothing when the previous year is not open.
    ctx().ANNOPREC1aperto = false;
    prepara(QStringLiteral("H-PREN"), sql, QStringLiteral("A|B|C|D"), {5, 5, 5, 5}, 0);
    mostra(f, [](frmHelpanag& l) { l.Unload(UnloadMode::FormControlMenu); });
    EXPECT_FALSE(files::fileExists(file));
}

class PrenotazioniTest : public HelpanagTest {
protected:
    void SetUp() override {
        HelpanagTest::SetUp();
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA) VALUES ('A1', 'Libro', 4)"));
        // Four bookings of the same article, one for each state that matters: not in the envelope
        // (Null), in the envelope ("*"), a used copy marked with a small s, and a state "X" that
        // the commands must not touch.
        prenotazione(10, 1, QStringLiteral("ROSSI"), 2, QString(), QVariant());
        prenotazione(11, 1, QStringLiteral("BIANCHI"), 1, QString(), QStringLiteral("*"));
        prenotazione(12, 1, QStringLiteral("VERDI"), 2, QStringLiteral("s"), QStringLiteral(" "));
        prenotazione(13, 1, QStringLiteral("NERI"), 1, QString(), QStringLiteral("X"));
    }
    // The envelope date is filled just for the state "*" and is Null for the others.
    void prenotazione(int ope, int riga, const QString& cliente, int qua, const QString& usato, const QVariant& stato) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, CLIFOR, QUA, TESTUSATO, STATO, "
                                    "DATAP, DATABUSTA) VALUES (?, 'VF', ?, 'A1', 'VP', ?, ?, ?, ?, ?, ?)"),
                     {ope, riga, cliente, qua, usato, stato, QDate(2024, 6, 3),
                      stato.toString() == QLatin1String("*") ? QVariant(QDate(2024, 6, 20)) : QVariant()});
    }
    // Five headings for fourteen fields; the rest stay in the row, where the envelope command and
    // the totals can use them. Field 7 is OPERAZIONE, yet the rows are tagged with the customer in
    // field 0.
    frmHelpanag& prenotazioni(const QString& nome) {
        return prepara(nome,
                       QStringLiteral("SELECT CLIFOR, DATAP, QUA, STATO, DATABUSTA, ORA, TESTUSATO, OPERAZIONE, PREZZO, SCO1, "
                                      "DESCRIZ, codice, TIPO, NUMRIG FROM vlm_01c ORDER BY OPERAZIONE"),
                       QStringLiteral("Cliente|Data|Q.tà|Busta|Data busta"), {20, 10, 5, 10, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 7);
    }
};

TEST_F(PrenotazioniTest, RowsTotalsAndStock) {
    frmHelpanag& f = prenotazioni(QStringLiteral("PRENOTAZIONI"));
    f.Load();
    // Four bookings followed by four summary rows. The summary rows are ordinary rows of the
    // model, so code that goes through the list has to tell them apart from bookings.
    ASSERT_EQ(f.modello().righe(), 8);
    EXPECT_EQ(colonne(f, 0).mid(0, 5), (QStringList{"ROSSI", "03/06", "2", "NO ", ""}));
    EXPECT_EQ(colonne(f, 1).mid(0, 5), (QStringList{"BIANCHI", "03/06", "1", "SI 11", "20/06"}));
    EXPECT_EQ(f.modello().riga(0).tag.toString(), QStringLiteral("ROSSI")); // the first field, not RITcampo
    EXPECT_EQ(testi(f).mid(4), (QStringList{"Giacenza", "Tot. prenot. nuovo", "Tot. prenot. usato", "Tot. Art. in busta"}));
    EXPECT_EQ(colonne(f, 4).value(1), QStringLiteral("4"));
    EXPECT_EQ(colonne(f, 5).value(1), QStringLiteral("4"));  // 2 + 1 + 1 new copies
    EXPECT_EQ(colonne(f, 6).value(1), QStringLiteral("2"));  // lower-case s: used
    // Counts the copy of BIANCHI, the one booking whose state is "*".
    EXPECT_EQ(colonne(f, 7).value(1), QStringLiteral("1"));
    EXPECT_EQ(f.modello().riga(4).tag.toString(), QStringLiteral("Giacenza"));
    EXPECT_TRUE(f.modello().riga(6).tag.isNull());
    f.Unload();

    // With no stock and no used booking left, the summary of this list has two rows. They start at
    // row 3, after the three remaining bookings.
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    arc->execute(QStringLiteral("DELETE FROM vlm_01c WHERE TESTUSATO = 's'"));
    frmHelpanag& g = prenotazioni(QStringLiteral("USATO-CONTO"));
    g.Load();
    EXPECT_EQ(testi(g).mid(3), (QStringList{"Totale prenotazioni", "Tot. Art. in busta"}));
    g.Unload();
}

TEST_F(PrenotazioniTest, EnvelopeQuestionChangesTheBookingRow) {
    frmHelpanag& f = prenotazioni(QStringLiteral("PRENOTAZIONI"));
    // Questions are answered in the order they are queued, so these four lines must follow the
    // order of the commands in the action: rows 0, 1, 3 and 2. The last two give only the start of
    // the text.
    dlg->expectMsgBox(QStringLiteral("Si vuole METTERE l'articolo in busta ? (Operazione 10, Articolo A1,Cliente ROSSI)"),
                      dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Si vuole TOGLIERE l'articolo dalla busta ? (Operazione 11, Articolo A1,Cliente BIANCHI)"),
                      dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Si vuole METTERE l'articolo in busta ?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Si vuole METTERE l'articolo in busta ?"), dialogs::vbNo);
    mostra(f, [](frmHelpanag& l) {
        l.selezionaRiga(0);
        l.lista_ItemClick(0, true);
        // The row on screen changes together with the table. The date is the working date of the
        // context, 12 September, not the day on which the test runs.
        EXPECT_EQ(colonne(l, 0).value(3), QStringLiteral("SI"));
        EXPECT_EQ(colonne(l, 0).value(4), QStringLiteral("12/09"));
        l.selezionaRiga(1);
        l.lista_ItemClick(1, true);
        EXPECT_EQ(colonne(l, 1).value(3), QStringLiteral("  NO"));
        EXPECT_EQ(colonne(l, 1).value(4), QString());
        // Yes is answered here as well, but neither the row nor the stored state changes.
        l.selezionaRiga(3); // STATO "X": left as it is
        l.lista_ItemClick(3, true);
        EXPECT_EQ(colonne(l, 3).value(3), QStringLiteral("NO "));
        l.selezionaRiga(2);
        tasto(l, Qt::Key_Return); // asks, answered No, then closes
    });
    // The answer is the tag of the row, the customer, although RITcampo names the operation.
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("VERDI"));
    // Reads the booking back from the table, so the checks below do not depend on what the list
    // shows.
    auto stato = [this](int ope) {
        db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT STATO, DATABUSTA FROM vlm_01c WHERE OPERAZIONE = ?"), {ope});
        return std::make_pair(rs[QStringLiteral("STATO")].value(), rs[QStringLiteral("DATABUSTA")].date());
    };
    EXPECT_EQ(stato(10).first.toString(), QStringLiteral("*"));
    EXPECT_EQ(stato(10).second, QDate(2024, 9, 12));
    // Taking a copy out stores a blank, not Null, and clears the date. Operation 12 was blank
    // before and stays so because the answer was No.
    EXPECT_EQ(stato(11).first.toString(), QStringLiteral(" "));
    EXPECT_FALSE(stato(11).second.isValid());
    EXPECT_EQ(stato(12).first.toString(), QStringLiteral(" "));
    EXPECT_EQ(stato(13).first.toString(), QStringLiteral("X"));
}

// Moving the selection with the keys must not count as a click, or browsing the list would ask a
// question on each row. The right button has no command under this list name.
TEST_F(PrenotazioniTest, ArrowKeysDoNotAskAndRightClickElsewhereDoesNothing) {
    frmHelpanag& f = prenotazioni(QStringLiteral("USATO-PREUS"));
    mostra(f, [](frmHelpanag& l) {
        l.LISTA->setFocus();
        tasto(l, Qt::Key_Down);
        tasto(l, Qt::Key_Down);
        l.lista_MouseDown(2);
        tasto(l, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg->messages(), QStringList());
}

TEST_F(PrenotazioniTest, RightButtonPrintsTheBookings) {
    std::vector<print::PrintRequest> stampe;
    // Replaces the print function with one that records the requests. It refers to the local
    // vector, so it must be removed before the vector goes out of scope.
    print::setPrintEntry([&stampe](const print::PrintRequest& r) { stampe.push_back(r); });
    frmHelpanag& f = prenotazioni(QStringLiteral("PRENOTAZIONI"));
    // The first right click is refused and the second accepted, which leaves one request. The left
    // button, 1, asks nothing and would find no answer queued.
    dlg->expectMsgBox(QStringLiteral(" Stampare le prenotazioni ? "), dialogs::vbNo);
    dlg->expectMsgBox(QStringLiteral(" Stampare le prenotazioni ? "), dialogs::vbYes);
    mostra(f, [](frmHelpanag& l) {
        l.lista_MouseDown(2);
        l.lista_MouseDown(2);
        l.lista_MouseDown(1);
        tasto(l, Qt::Key_Escape);
    });
    print::setPrintEntry({});
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].mode, QStringLiteral("S"));
    EXPECT_EQ(stampe[0].code, QStringLiteral("STAPREN"));
    EXPECT_EQ(stampe[0].caller, QStringLiteral("HELP-PRE"));
    EXPECT_EQ(stampe[0].orientation, 1);
    // Checks that No is the default button of the question, so that a hasty Enter does not start a
    // print.
    for (const auto& c : dlg->calls())
        if (c.kind == velmo::testing::DialogKind::MsgBox)
            EXPECT_EQ(c.flags, dialogs::vbYesNo + dialogs::vbDefaultButton2 + dialogs::vbInformation);
}

TEST_F(HelpanagTest, SaleDetailReadsTheOperationByColumnName) {
    // Operation 7 has two booked articles, and 2 is also the number of another sale below. Taking
    // the operation from the wrong column would show the rows of that sale.
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME, ARTICP) VALUES (7, 'VF', 'Rossi', 2)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1) "
                                "VALUES (7, 'VF', 1, 'A1', 'Libro', 2, 10, 5)"));
    // Column 8 of this layout holds the booked articles (2), not the operation.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO) "
                                "VALUES (2, 'VF', 1, 'ALTRA', 'Altra vendita', 1, 1)"));
    frmHelpanag& f = prepara(QStringLiteral("H-VEN"),
                             QStringLiteral("SELECT Utente, Operazione, DATA, nome, SCUOLA, CLASSE, SEZIONE, DIFFERENZA, ARTICP, "
                                            "tipo FROM vlm_01t"),
                             QStringLiteral("Utente|Oper.|Data|Cliente|Scuola|Classe|Sez.|Da incass.|Prenot."),
                             {8, 5, 10, 35, 8, 6, 4, 10, 7}, 1);
    // The price has two decimals and the first discount is padded to "05,00"; the three discounts
    // without a value appear as 0.
    dlg->expectMsgBox(QStringLiteral("Codice: A1 Libro Qta: 2 Prezzo: 10,00 Sconti: 05,00 0 0 0\r\n"), dialogs::vbOK);
    mostra(f, [](frmHelpanag& l) {
        l.lista_ItemClick(0, true);
        l.selezionaRiga(0);
        l.lista_MouseDown(2);
        tasto(l, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg->messages().size(), 1);

    // Quotes: the rows of the quote, not those of a sale with the same number.
    arc->execute(QStringLiteral("INSERT INTO vlm_pr (OPERAZIONE, TIPO, NOME) VALUES (7, 'VF', 'Preventivo')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_prc (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO) "
                                "VALUES (7, 'VF', 1, 'Q1', 'Quotato', 1, 3)"));
    prepara(QStringLiteral("H-VEN"), QStringLiteral("SELECT Utente, Operazione, DATA, nome, ARTICV, TOTALEL, NOTEbuonoi, tipo FROM vlm_pr"),
            QStringLiteral("Utente|Oper.|Data|Cliente|Quant.|Totale|Oggetto"), {8, 5, 10, 35, 8, 10, 30}, 1);
    // Points the detail command at the rows of quotes. Both tables hold an operation 7, so the
    // article Q1 in the message proves which one was read.
    f.TABELLAdettaglio = QStringLiteral("vlm_prc");
    dlg->expectMsgBox(QStringLiteral("Codice: Q1 Quotato Qta: 1 Prezzo: 3,00"), dialogs::vbOK);
    mostra(f, [](frmHelpanag& l) {
        l.selezionaRiga(0);
        l.lista_MouseDown(2);
        tasto(l, Qt::Key_Escape);
    });
    // Closing the list puts the default table back, so the next caller gets sale rows without
    // having to set it.
    EXPECT_EQ(f.TABELLAdettaglio, QStringLiteral("vlm_01c"));
}

TEST_F(HelpanagTest, ErrorInARowCommandIsToldNotFatal) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME) VALUES (7, 'VF', 'Rossi')"));
    frmHelpanag& f = prepara(QStringLiteral("H-VEN"), QStringLiteral("SELECT nome, OPERAZIONE FROM vlm_01t"),
                             QStringLiteral("Cliente"), {20, 0}, 1);
    // The list itself reads vlm_01t and still opens; the table missing now is the one the right
    // button reads for the details.
    arc->execute(QStringLiteral("DROP TABLE vlm_01c"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: errore"), dialogs::vbOK);
    mostra(f, [](frmHelpanag& l) {
        // A real click sent to the viewport and not a call of the handler, so the error arises
        // inside Qt's event handling, which exceptions must not leave. The list must be usable
        // again after the message.
        QTest::mouseClick(l.LISTA->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(l.isEnabled());
        tasto(l, Qt::Key_Escape);
    });
}

TEST_F(HelpanagTest, PurchaseHistoryOfTheSupplier) {
    fornitore(QStringLiteral("F1"), QStringLiteral("Alfa"));
    fornitore(QStringLiteral("F2"), QStringLiteral("Beta"));
    // Adds a purchase load of article A1 with a given supplier, quantity, price and date.
    auto carico = [this](int ope, const QString& forn, double qua, double prezzo, QDate data) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, CLIFOR, QUA, PREZZO, DATAOP) "
                                    "VALUES (?, 'AM', 1, 'A1', 'AM', ?, ?, ?, ?)"),
                     {ope, forn, qua, prezzo, data});
    };
    carico(1, QStringLiteral("F1"), 3, 9, QDate(2024, 3, 1));
    carico(2, QStringLiteral("F1"), 1, 8, QDate(2024, 5, 1));
    carico(3, QStringLiteral("F1"), 2, 9, QDate(2024, 1, 1));
    frmHelpanag& f = prepara(QStringLiteral("ANALISI"),
                             QStringLiteral("SELECT RAGSOC, 'A1' AS CODICE, CODICE AS FORN FROM vlm_fo ORDER BY CODICE"),
                             QStringLiteral("Fornitore"), {20, 0, 0}, 2);
    // Sorted by price and then by date: 8,00 comes first, followed by the two loads at 9,00 with
    // January before March. The rows were inserted in another order.
    dlg->expectMsgBox(QStringLiteral("Data: 01/05/2024 Qta: 1 Prezzo: 8,00\r\nData: 01/01/2024 Qta: 2 Prezzo: 9,00\r\n"
                                     "Data: 01/03/2024 Qta: 3 Prezzo: 9,00\r\n"),
                      dialogs::vbOK);
    mostra(f, [](frmHelpanag& l) {
        l.selezionaRiga(0);
        // Works on the selected row, so the row must be selected first.
        l.lista_Click();
        l.selezionaRiga(1); // no loads: no message
        l.lista_Click();
        tasto(l, Qt::Key_Escape);
    });
}

TEST_F(HelpanagTest, DeliveryNotesShowTheirDeferredInvoice) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, FAT, DATAFAT) VALUES (90, 'VF', '15', ?)"),
                 {QDate(2024, 7, 31)});
    // Linked to operation 90, whose invoice number and date replace the note's own "X" and Null.
    // The amount still due is not shown for it.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, NOME, BOLLA, FAT, DATAFAT, DIFFERENZA, OPEFATDIF) "
                                "VALUES (5, 'VF', 'Rossi', '12', 'X', NULL, 30, 90)"));
    // A link of 0 means no deferred invoice: the number "Y" is not shown and the amount due,
    // 20,00, is.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, NOME, BOLLA, FAT, DATAFAT, DIFFERENZA, OPEFATDIF) "
                                "VALUES (6, 'VF', 'Bianchi', '13', 'Y', NULL, 20, 0)"));
    // Linked to an operation that does not exist. The invoice columns stay empty, and so does the
    // amount, since the note counts as invoiced.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, NOME, BOLLA, FAT, DATAFAT, DIFFERENZA, OPEFATDIF) "
                                "VALUES (7, 'VF', 'Verdi', '14', 'Z', NULL, 10, 91)"));
    frmHelpanag& f = prepara(QStringLiteral("H-BOL"),
                             QStringLiteral("SELECT Utente, Clifor, nome, Fat, DataFat, BOLLA, DATABOLLA, differenza, OPERAZIONE, "
                                            "opefatdif FROM vlm_01tb ORDER BY OPERAZIONE"),
                             QStringLiteral("Utente|Codice|Ragione sociale|Fattura|Data Fat.|Ddt|Data ddt|Da incassare"),
                             {8, 5, 30, 7, 10, 10, 10, 15, 0, 0}, 8);
    f.Load();
    ASSERT_EQ(f.modello().righe(), 3);
    EXPECT_EQ(colonne(f, 0).mid(2, 6), (QStringList{"Rossi", "15", "31/07/2024", "12", "", ""}));
    EXPECT_EQ(colonne(f, 1).mid(2, 6), (QStringList{"Bianchi", "", "", "13", "", "20,00"}));
    EXPECT_EQ(colonne(f, 2).mid(2, 6), (QStringList{"Verdi", "", "", "14", "", ""})); // invoice missing
    f.Unload();
}

TEST_F(HelpanagTest, DeliveriesOfTheDayWithNetTotals) {
    ctx().PREZZIivacompresa = QStringLiteral("S");
    ctx().ANNOcorrente = QStringLiteral("2024");
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '04', 'Iva 4%', 4)"));
    auto riga = [this](int n, const char* codice, double qua, double prezzo, double sconto) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, CODIVA, "
                                    "DATAP, DATAOP) VALUES (1, 'VF', ?, ?, 'Libro', ?, ?, ?, '04', ?, ?)"),
                     {n, QLatin1String(codice), qua, prezzo, sconto, QDate(2024, 6, 1), QDate(2024, 9, 12)});
    };
    riga(1, "A1", 3, 10, 10);
    riga(2, "A2", 1, 12.5, 0);
    // The price is selected twice: the fourth column shows it as stored, and the sixth is
    // overwritten with the net price. The fields after the headings are there for the calculation.
    frmHelpanag& f = prepara(QStringLiteral("VISCONSEGNE"),
                             QStringLiteral("SELECT codice, DESCRIZ, QUA, PREZZO, sCO1, prezzo, ora, datap, DATAOP, CODIVA "
                                            "FROM vlm_01c ORDER BY NUMRIG"),
                             QStringLiteral("Codice|Descrizione|Q.tà|Prezzo|Sconto|Netto|Ora|Prenotato il"),
                             {10, 30, 5, 8, 5, 8, 5, 10}, 0);
    f.Load();
    ASSERT_EQ(f.modello().righe(), 3);
    // 10 less 10% gives 9,00. The total row adds the quantities, 3 + 1 = 4, and the net amounts, 3
    // x 9 + 12,50 = 39,50.
    EXPECT_EQ(colonne(f, 0).mid(0, 6), (QStringList{"A1", "Libro", "3", "10,00", "10", "9,00"}));
    EXPECT_EQ(colonne(f, 1).value(5), QStringLiteral("12,50"));
    EXPECT_EQ(colonne(f, 2), (QStringList{"", "Totale scontato", "4", "", "", "39,50"}));
    f.Unload();
}

TEST_F(HelpanagTest, LongListIsReadLazily) {
    {
        // One transaction around the thousand inserts, which is much quicker than a commit for
        // each row.
        db::Transaction t(*arc);
        for (int i = 0; i < 1000; ++i)
            arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"),
                         {QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Nome %1").arg(i)});
        t.commit();
    }
    frmHelpanag& f = clienti();
    // Called after clienti, whose recordset it replaces as the source of the rows. The bound value
    // "X" leaves out the customers C001 to C005.
    f.impostaQuery(arc, QStringLiteral("SELECT RAGSOC, CITTA, CODICE FROM vlm_cl WHERE CODICE >= ? ORDER BY CODICE"),
                   {QStringLiteral("X")});
    mostra(f, [](frmHelpanag& l) {
        // The number of rows in the first batch is not fixed here; the test asks just that it is
        // more than none and less than the whole list.
        const int primi = l.modello().righe();
        EXPECT_GT(primi, 0);
        EXPECT_LT(primi, 1000);
        EXPECT_TRUE(l.modello().canFetchMore({}));
        l.modello().fetchMore({});
        EXPECT_GT(l.modello().righe(), primi);
        l.LISTA->setFocus();
        // One step down from the first row reaches X0001. The codes are padded to four digits, so
        // their text order is also their numeric order.
        tasto(l, Qt::Key_Down);
        tasto(l, Qt::Key_Return);
    });
    EXPECT_EQ(f.CAMPORITORNO, QStringLiteral("X0001"));
    // The next caller's rows come from its recordset again.
    clienti();
    mostra(f, [](frmHelpanag& l) {
        // Reads the remaining rows at once: the 5 customers of SetUp and the 1000 added here. The
        // query given to impostaQuery no longer applies.
        l.caricaTutto();
        EXPECT_EQ(l.modello().righe(), 1005);
        EXPECT_FALSE(l.modello().canFetchMore({}));
        tasto(l, Qt::Key_Escape);
    });
}

} // namespace
