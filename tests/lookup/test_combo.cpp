/*
 * Checks what the loaders put into the combo boxes of a window. A test builds a plain widget with
 * named boxes, passes it to a loader together with a window name, and reads the entries back in
 * order. The window name decides which box is filled, which extra entries head the list and how a
 * supplier row is laid out. The rows come from the archive through the context, so they must be
 * inserted before the loader runs. The later tests cover empty tables, repeated loads, an archive
 * that is not there and the main warehouse that a loader creates.
 */
#include "fixture.h"
#include "lookup/combo.h"

#include <QComboBox>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

using Loader = void (*)(QWidget&, const QString&);

class ComboTest : public test::LookupTest {
protected:
    // A window with the named boxes (editable, as the windows' drop-down combos are).
    std::unique_ptr<QWidget> finestra(const QStringList& box) {
        // The window owns its boxes through the parent passed to them, so releasing the returned
        // pointer deletes them too.
        auto w = std::make_unique<QWidget>();
        for (const QString& n : box) {
            auto* c = new QComboBox(w.get());
            // The object name is the only link between a box and its reader. findChild compares it
            // with case, so voci must be given exactly the spelling used here, such as "DEPOsito"
            // or "CMBivaconai".
            c->setObjectName(n);
            c->setEditable(true);
        }
        return w;
    }
    // A box that does not exist gives an empty list, just like a box without entries. A misspelt
    // name would therefore pass wherever an empty list is expected.
    static QStringList voci(QWidget& w, const QString& box) {
        QStringList out;
        auto* c = w.findChild<QComboBox*>(box);
        for (int i = 0; c && i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // One small set of rows for the coded lists, a TIP for each kind of list. Both VAT rows and
    // both zones are there to show the order of the entries, which follows the description and not
    // the code: "Iva 22%" comes before "Iva 4%" although 04 is the lower code.
    void registri() {
        alt(QStringLiteral("CI"), QStringLiteral("22"), QStringLiteral("Iva 22%"));
        alt(QStringLiteral("CI"), QStringLiteral("04"), QStringLiteral("Iva 4%"));
        // A row without a code appears in none of the expected VAT lists.
        alt(QStringLiteral("CI"), QString(), QStringLiteral("Senza codice"));
        alt(QStringLiteral("PA"), QStringLiteral("RD"), QStringLiteral("Rimessa diretta"));
        alt(QStringLiteral("CD"), QStringLiteral("D1"), QStringLiteral("Magazzino"));
        alt(QStringLiteral("AB"), QStringLiteral("SC"), QStringLiteral("Scatole"));
        alt(QStringLiteral("CT"), QStringLiteral("V"), QStringLiteral("Vendita"));
        alt(QStringLiteral("CZ"), QStringLiteral("N"), QStringLiteral("Nord"));
        // The Null description leaves the marker alone, " --(S)", and sorts before "Nord" although
        // this row is inserted after it.
        alt(QStringLiteral("CZ"), QStringLiteral("S"), QVariant());
        alt(QStringLiteral("CB"), QStringLiteral("B1"), QStringLiteral("Banca Uno"));
        alt(QStringLiteral("AG"), QStringLiteral("A1"), QStringLiteral("Agente Uno"));
        // DP is present here, so the warehouse loads in the table below have nothing to create and
        // their lists can be compared directly.
        alt(QStringLiteral("DE"), QStringLiteral("DP"), QStringLiteral("Deposito principale"));
        alt(QStringLiteral("DE"), QStringLiteral("NE"), QStringLiteral("Negozio"));
    }
};

const QString kIva22 = QStringLiteral("Iva 22% --(22)");
const QString kIva4 = QStringLiteral("Iva 4% --(04)");

TEST_F(ComboTest, CodedListLoadersFillTheirWindowsBoxes) {
    registri();
    struct Caso {
        // The loaders share one signature, which lets a single table drive them all.
        Loader loader;
        // Given in different cases on purpose: "FRMPRODUTTORI" and "frmClienti" both find their
        // layout. A window name the loader does not know leaves the box empty, as "frmSconosciuta"
        // and, for zones, "frmAgenti" show.
        const char* finestra;
        QStringList box;       // boxes of the fixture window
        // May differ from the box the loader is named after. CARICAbanca on "frmFornitori" also
        // puts "NESSUN AGENTE" into AGENTE, while on "frmClienti" it leaves that box empty, so
        // both boxes have a case of their own.
        const char* controlla; // box checked
        QStringList attese;
    } casi[] = {
        {CARICAiva, "frmClienti", {"ESENZIONE"}, "ESENZIONE", {"NESSUNA ESENZIONE", kIva22, kIva4}},
        {CARICAiva, "FRMPRODUTTORI", {"IVA"}, "IVA", {"Non Definita", kIva22, kIva4}},
        {CARICAiva, "frmSTAinv", {"iva"}, "iva", {"Tutti", kIva22, kIva4}},
        {CARICAiva, "frmNuovaazi", {"cmbivasptrasp", "CMBIVASTANDARD", "cmbivaESENTE", "CMBivaconai"}, "CMBivaconai", {kIva22, kIva4}},
        {CARICAiva, "frmNuovaazi", {"cmbivasptrasp", "CMBIVASTANDARD", "cmbivaESENTE", "CMBivaconai"}, "cmbivasptrasp", {kIva22, kIva4}},
        {CARICAiva, "frmSconosciuta", {"iva"}, "iva", {}},
        {CARICApagamento, "frmFornitori", {"PAGAMENTO"}, "PAGAMENTO", {"NESSUN PAGAMENTO", "Rimessa diretta --(RD)"}},
        {CARICApagamento, "frmNuovaazi", {"cmbpaga"}, "cmbpaga", {"Rimessa diretta --(RD)"}},
        {CARICApagamento, "frmSTAclifor", {"PAGAMENTO"}, "PAGAMENTO", {"Tutti", "Rimessa diretta --(RD)"}},
        {CARICAdestinazione, "frmClienti", {"DESTINAZIONE"}, "DESTINAZIONE", {"NESSUNA DESTINAZIONE", "Magazzino --(D1)"}},
        {CARICAaspetto, "frmNuovaazi", {"CMBASPETTO"}, "CMBASPETTO", {"Scatole --(SC)"}},
        {CARICAtrasporto, "frmNuovaazi", {"CMBCAUSALE"}, "CMBCAUSALE", {"Vendita --(V)"}},
        {CARICAzona, "frmScuole", {"ZONA"}, "ZONA", {"NESSUNA ZONA", " --(S)", "Nord --(N)"}},
        {CARICAzona, "FRMSTAPART", {"ZONA"}, "ZONA", {"Tutte", " --(S)", "Nord --(N)"}},
        {CARICAzona, "frmConsado", {"zona"}, "zona", {"NESSUNA ZONA", " --(S)", "Nord --(N)"}},
        {CARICAzona, "frmSTAins", {"CMBzona"}, "CMBzona", {"Tutte le zone --(TT)", " --(S)", "Nord --(N)"}},
        {CARICAzona, "frmAgenti", {"ZONA"}, "ZONA", {}},
        {CARICAbanca, "frmClienti", {"BANCA", "AGENTE"}, "BANCA", {"NESSUNA BANCA", "Banca Uno --(B1)"}},
        {CARICAbanca, "frmClienti", {"BANCA", "AGENTE"}, "AGENTE", {}},
        {CARICAbanca, "frmFornitori", {"BANCA", "AGENTE"}, "BANCA", {"NESSUNA BANCA", "Banca Uno --(B1)"}},
        {CARICAbanca, "frmFornitori", {"BANCA", "AGENTE"}, "AGENTE", {"NESSUN AGENTE"}},
        {CARICAagente, "frmArticoli", {"AGENTE"}, "AGENTE", {"NESSUN AGENTE", "AGGIORNA LISTA", "Agente Uno --(A1)"}},
        {CARICAagente, "frmParametriart", {"AGENTE"}, "AGENTE", {"Tutte", "Agente Uno --(A1)"}},
        {CARICAagente, "FRMSTAPART", {"AGENTE"}, "AGENTE", {"Tutti", "Agente Uno --(A1)"}},
        {CARICAdeposito, "frmInsordinipara", {"DEPOsito"}, "DEPOsito", {"Deposito principale --(DP)", "Negozio --(NE)"}},
        {CARICAdeposito, "frmRICordini", {"deposito"}, "deposito", {"Tutti", "Deposito principale --(DP)", "Negozio --(NE)"}},
        {CARICAdeposito, "frmArticoli", {"deposito"}, "deposito", {"AGGIORNA LISTA", "Deposito principale --(DP)", "Negozio --(NE)"}},
    };
    for (const auto& c : casi) {
        // A new window for each case, because a second load into the same box would add its rows
        // to those already there.
        auto w = finestra(c.box);
        c.loader(*w, QLatin1String(c.finestra));
        EXPECT_EQ(voci(*w, QLatin1String(c.controlla)), c.attese) << c.finestra << " " << c.controlla;
    }
}

TEST_F(ComboTest, SupplierLayoutsByWindow) {
    fornitore(QStringLiteral("F1"), QStringLiteral("Alfa Libri"), QStringLiteral("01114601006"), QStringLiteral("0212345678"),
              QStringLiteral("Milano"));
    // A blank name does not drop the generic supplier: its row is listed as 35 blanks before the
    // marker. The next row, F2, is just as blank but has an ordinary code and is left out of the
    // lists.
    fornitore(QStringLiteral("GEN"), QStringLiteral("   "));
    fornitore(QStringLiteral("F2"), QStringLiteral("  "));
    fornitore(QStringLiteral("F3"), QStringLiteral("Beta Distribuzione Editoriale Nazionale Srl"));
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('', 'Senza codice')"));

    // The name column is 35 characters wide. "Alfa Libri" has 10 and gets 25 blanks, while the
    // name of F3 is longer and is cut after "Nazio".
    const QString alfa = QStringLiteral("Alfa Libri").leftJustified(35);
    const QString beta = QStringLiteral("Beta Distribuzione Editoriale Nazio");
    const QString gen = QString(35, QLatin1Char(' '));
    const QString nuovo = QStringLiteral("NUOVO FORNITORE --(NUOVO FORNITORE)");
    const QString generico = QStringLiteral("Fornitore Generico --(GEN)");
    struct Caso {
        const char* finestra;
        QStringList box;
        const char* controlla;
        // In the wide layouts the name is followed by the VAT number on 11 characters, then the
        // telephone and the town on 12 each, with two blanks between the columns. A telephone of
        // 10 digits therefore has four blanks after it, and "Milano" has eight before the marker.
        // Missing values keep their width, so the markers stay aligned.
        QStringList attese;
    } casi[] = {
        {"frmConsado", {"Fornitore"}, "Fornitore", {"TUTTI I FORNITORI", gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        // A list that starts with the generic supplier does not name it twice.
        {"MASTERACQ", {"FORNitori"}, "FORNitori",
         {nuovo, generico, alfa + "  01114601006  0212345678    Milano        --(F1)",
          beta + "  " + QString(11, ' ') + "  " + QString(12, ' ') + "  " + QString(12, ' ') + "  --(F3)"}},
        {"frmAcquisti", {"LISTAfornitori"}, "LISTAfornitori",
         {nuovo, QStringLiteral("FORNITORE GENERICO --(GEN )"), alfa + "  01114601006  0212345678    Milano        --(F1)",
          beta + "  " + QString(11, ' ') + "  " + QString(12, ' ') + "  " + QString(12, ' ') + "  --(F3)"}},
        {"INSORDINI", {"Fornitori"}, "Fornitori", {nuovo, generico, alfa + "    --(F1)", beta + "    --(F3)"}},
        {"frmSchecon", {"Fornitori"}, "Fornitori",
         {gen + "  " + QString(11, ' ') + "   --(GEN)", alfa + "  01114601006   --(F1)", beta + "  " + QString(11, ' ') + "   --(F3)"}},
        {"frmParametriart", {"Fornitore"}, "Fornitore",
         {"Tutti", "Tutti gli articoli senza fornitore  --(-999999)", gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        {"frmArticoli", {"Fornitore", "FORNordine"}, "Fornitore",
         {"NESSUN FORNITORE", "AGGIORNA LISTA", gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        {"frmArticoli", {"Fornitore", "FORNordine"}, "FORNordine", {gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        {"frmProduttori", {"Fornitore", "fornitore2"}, "fornitore2",
         {"NESSUN FORNITORE", "AGGIORNA LISTA", gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        {"frmSTAscheart", {"Fornitore", "MOVIfornitore"}, "MOVIfornitore", {"Tutti", gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        {"frmInsgiacenzepara", {"Fornitore"}, "Fornitore", {gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
        {"frmInsordinipara", {"Fornitore"}, "Fornitore", {"Tutti i fornitori ", gen + " --(GEN)", alfa + " --(F1)", beta + " --(F3)"}},
    };
    for (const auto& c : casi) {
        auto w = finestra(c.box);
        CARICAfornitori(*w, QLatin1String(c.finestra));
        EXPECT_EQ(voci(*w, QLatin1String(c.controlla)), c.attese) << c.finestra << " " << c.controlla;
    }
    // Named so that its row comes after other suppliers' rows, it is still named once, at the head.
    arc->execute(QStringLiteral("UPDATE vlm_fo SET RAGSOC = 'Fornitore generico' WHERE CODICE = 'GEN'"));
    // Both windows must give the list of the MASTERACQ case, taken as casi[1]. A case inserted
    // before that one would move the index and compare with the wrong layout.
    for (const char* f : {"MASTERACQ", "MASTERRESO"}) {
        auto w = finestra({QStringLiteral("FORNitori")});
        CARICAfornitori(*w, QLatin1String(f));
        EXPECT_EQ(voci(*w, QStringLiteral("FORNitori")), casi[1].attese) << f;
    }
    // A new shop, with the generic supplier alone: the load's list offers it once, after the
    // new-supplier entry.
    arc->execute(QStringLiteral("DELETE FROM vlm_fo WHERE CODICE <> 'GEN'"));
    // The other suppliers are gone from the archive by now, so the expected lists of the table no
    // longer hold. Checks that need them belong before the DELETE.
    auto w = finestra({QStringLiteral("FORNitori")});
    CARICAfornitori(*w, QStringLiteral("MASTERACQ"));
    EXPECT_EQ(voci(*w, QStringLiteral("FORNitori")), (QStringList{nuovo, generico}));
}

// The fixed entries, such as "NESSUNA ZONA" and "TUTTI I FORNITORI", come with the first row
// found. With no rows the box stays completely empty.
TEST_F(ComboTest, EmptyRegistryAddsNoExtraEntries) {
    auto w = finestra({QStringLiteral("ZONA"), QStringLiteral("Fornitore")});
    CARICAzona(*w, QStringLiteral("frmClienti"));
    CARICAfornitori(*w, QStringLiteral("frmConsado"));
    EXPECT_TRUE(voci(*w, QStringLiteral("ZONA")).isEmpty());
    EXPECT_TRUE(voci(*w, QStringLiteral("Fornitore")).isEmpty());
}

// The loader does not clear the box. The second call appends the payment row again but not the
// fixed entry at the head, which gives three entries and not four.
TEST_F(ComboTest, SecondLoadRepeatsEntriesNotExtras) {
    registri();
    auto w = finestra({QStringLiteral("PAGAMENTO")});
    CARICApagamento(*w, QStringLiteral("frmClienti"));
    CARICApagamento(*w, QStringLiteral("frmClienti"));
    EXPECT_EQ(voci(*w, QStringLiteral("PAGAMENTO")),
              (QStringList{"NESSUN PAGAMENTO", "Rimessa diretta --(RD)", "Rimessa diretta --(RD)"}));
}

TEST_F(ComboTest, LoadersWithoutArchive) {
    // Only the context loses the archive; arc stays open in the fixture and is closed as usual in
    // TearDown. The loaders called next find no database, and the three guarded ones return
    // without an error.
    ctx().DBazienda.reset();
    auto w = finestra({QStringLiteral("ZONA"), QStringLiteral("Fornitore"), QStringLiteral("deposito"), QStringLiteral("iva")});
    CARICAzona(*w, QStringLiteral("frmClienti"));
    CARICAfornitori(*w, QStringLiteral("frmConsado"));
    CARICAdeposito(*w, QStringLiteral("frmArticoli"));
    EXPECT_TRUE(voci(*w, QStringLiteral("ZONA")).isEmpty());
    // The unguarded loaders pass the error on.
    EXPECT_THROW(CARICAiva(*w, QStringLiteral("frmSTAinv")), JetError);
}

TEST_F(ComboTest, ArticleKinds) {
    const QStringList tutti = {"STANDARD --(D)", "ABBIGLIAMENTO --(A)", "COMPOSTO --(C)", "CON SCADENZA --(S)",
                               "EDICOLA --(E)", "FISCALE --(F)", "VARIANTE --(V)", "LOTTI --(L)", "DA PRODUZIONE --(M)"};
    auto ed = finestra({QStringLiteral("TIPOART")});
    // Unlike the coded lists, this loader empties the box first: the old entry is missing from the
    // expected list.
    ed->findChild<QComboBox*>(QStringLiteral("TIPOART"))->addItem(QStringLiteral("vecchia"));
    CARICAtipoarticolo(*ed, QStringLiteral("frmArticoli"));
    EXPECT_EQ(voci(*ed, QStringLiteral("TIPOART")), tutti);

    auto filtro = finestra({QStringLiteral("CMBTIPOarticolo")});
    CARICAtipoarticolo(*filtro, QStringLiteral("frmSTAprenord"));
    // The filter window offers the first eight kinds, without "DA PRODUZIONE --(M)", and puts
    // "Tutti" in front of them. The order is that of the full list above.
    QStringList attese = tutti.mid(0, 8);
    attese.prepend(QStringLiteral("Tutti"));
    EXPECT_EQ(voci(*filtro, QStringLiteral("CMBTIPOarticolo")), attese);
}

TEST_F(ComboTest, AMissingMainWarehouseIsCreatedAndListedFromTheNextLoad) {
    // One other warehouse must exist. With no DE row at all the loader adds nothing, as the next
    // test shows.
    alt(QStringLiteral("DE"), QStringLiteral("NE"), QStringLiteral("Negozio"));
    // With no main warehouse code in the context the loader falls back on DP, and writes that code
    // both to the context and to the new row.
    ctx().DEPOSITOprincipale.clear();
    auto w = finestra({QStringLiteral("deposito")});
    CARICAdeposito(*w, QStringLiteral("frmArticoli"));
    auto* box = w->findChild<QComboBox*>(QStringLiteral("deposito"));
    // The box shows the new warehouse as its text before the list contains it. That works because
    // finestra makes the boxes editable; a box that is not editable shows one of its own entries.
    EXPECT_EQ(box->currentText(), QStringLiteral("Deposito principale --(DP)"));
    // The entries were read before the row was created, so the main warehouse is missing from this
    // first list.
    EXPECT_EQ(voci(*w, QStringLiteral("deposito")), (QStringList{"AGGIORNA LISTA", "Negozio --(NE)"}));
    // The main warehouse is a default the loader makes: the row and the working code.
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("DP"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT DES FROM vlm_alt WHERE TIP = 'DE' AND COD = 'DP'")).toString(),
              QStringLiteral("Deposito principale"));

    // A new window is used so that the list holds the entries of this second load alone.
    auto w2 = finestra({QStringLiteral("deposito")});
    CARICAdeposito(*w2, QStringLiteral("frmArticoli"));
    EXPECT_EQ(voci(*w2, QStringLiteral("deposito")),
              (QStringList{"AGGIORNA LISTA", "Deposito principale --(DP)", "Negozio --(NE)"}));
    // Still two rows, NE and DP: the second load found the main warehouse and did not create it
    // again.
    EXPECT_EQ(db::FieldValue(arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'DE'"))).toInt(), 2);

    // Another window's load makes it too, and keeps a main warehouse of another code.
    arc->execute(QStringLiteral("DELETE FROM vlm_alt WHERE COD = 'DP'"));
    // A code already in the context is kept. The missing row is created under MG and not under DP,
    // with the same description.
    ctx().DEPOSITOprincipale = QStringLiteral("MG");
    auto filtro = finestra({QStringLiteral("DEPOsito")});
    CARICAdeposito(*filtro, QStringLiteral("frmInsordinipara"));
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("MG"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT DES FROM vlm_alt WHERE TIP = 'DE' AND COD = 'MG'")).toString(),
              QStringLiteral("Deposito principale"));
}

// The opposite of the test above: an empty DE list creates no main warehouse, and neither the
// entries nor the text of the box change.
TEST_F(ComboTest, NoWarehouseAtAllAddsNothing) {
    auto w = finestra({QStringLiteral("deposito")});
    CARICAdeposito(*w, QStringLiteral("frmArticoli"));
    EXPECT_TRUE(voci(*w, QStringLiteral("deposito")).isEmpty());
    EXPECT_TRUE(w->findChild<QComboBox*>(QStringLiteral("deposito"))->currentText().isEmpty());
}

} // namespace
