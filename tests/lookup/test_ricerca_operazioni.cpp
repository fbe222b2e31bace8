// Lookups of saved operations: the mapping of window, table and key, and the lists that the
// document windows and the purchase entry dialogs get from the fixture archive.
#include "lookup/helpanag.h"
#include "lookup/ricerca.h"
#include "lookup/ricerca_motore.h"
#include "lookup/ricerca_operazioni.h"
#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

// Each row is looked up on its own, with no archive behind it, so a failure here lies in the
// mapping and not in the data. The table name picks the variant: F1 with ACQUISTI gives 01TCAR-D
// for VLM_01TB, while FO_NOTE on VLM_01T gives 01TCAR-F. A key that a window does not answer
// leaves definition and kind empty but still carries the mode UGUALE, so the mode alone does not
// tell whether a search exists.
TEST(MappaRicercaOperazione, WindowTableAndKeyGiveTheDefinition) {
    struct Caso {
        const char* tasto;
        const char* codice;
        // Some names carry blanks at either end or are in lower case, and the definition must not
        // change for that: " vlm_01t " still leads to 01TCAR-F.
        const char* tabella;
        // field, definition, kind, mode, window
        QStringList attesi;
    } casi[] = {
        {"F5", "ACQUISTI", "VLM_01TB ", {"BOLLA", "01TCAR-D", "H-ACQ", "UGUALE", ""}},
        {"F5", "acquisti", " vlm_01t ", {"FAT", "01TCAR-F", "H-ACQ", "UGUALE", ""}},
        {"F1", "ACQUISTI", "VLM_01TB", {"NOME", "01TCAR-D", "H-ACQ", "UGUALE", ""}},
        {"F1", "FO_NOTE", "VLM_01T", {"NOME", "01TCAR-F", "H-RES", "UGUALE", ""}},
        {"F5", "FO_NOTE", "VLM_01T", {"FAT", "01TCAR-F", "H-RES", "UGUALE", ""}},
        {"F5", "VENDITE_B", "VLM_01TB ", {"BOLLA", "01TVEN-D", "H-VEN", "UGUALE", "VENDITE_B"}},
        {"F5", "VENDITE_F", "VLM_01T ", {"FAT", "01TVEN-F", "H-VEN", "UGUALE", ""}},
        {"F1", "VENDITE_F", "VLM_01T", {"NOME", "01TVEN-F", "H-VEN", "UGUALE", ""}},
        {"F10", "VENDITE_F", "VLM_01T", {"NOME", "01TVEN-F10", "H-VEN", "TRACCIA", ""}},
        {"F1", "PREVENTIVI", "VLM_PR  ", {"NOME", "PREVEN-F", "H-VEN", "UGUALE", ""}},
        {"F1", "VENDITE_M", "VLM_01TB", {"NOME", "01TVEN-MAN", "H-VEN", "UGUALE", ""}},
        {"F5", "VENDITE_M", "VLM_01TB", {"BOLLA", "01TVEN-MAN", "H-VEN", "UGUALE", ""}},
        {"F10", "VENDITE_M", "VLM_01TB", {"NOME", "", "", "UGUALE", ""}},   // not answered
        {"F10", "VENDITE_B", "VLM_01TB", {"NOME", "", "", "UGUALE", "VENDITE_B"}},
        {"F1", "VENDITE_P", "VLM_01T", {"NOME", "01TVEN-PF1", "H-PREN", "UGUALE", ""}},
        {"F7", "VENDITE_P", "VLM_01T", {"SCUOLA", "01TVEN-PF7", "H-PREN", "UGUALE", ""}},
        {"F10", "VENDITE_P", "VLM_01T", {"NOME", "01TVEN-PF10", "H-PREN", "TRACCIA", ""}},
        {"F4", "VENDITE_P", "VLM_01T", {"NOME", "01TVEN-PF4", "H-PREN-AP", "UGUALE", ""}},
        {"F1", "SAGGI", "QUALSIASI", {"NOME", "01TSAG", "H-SAG", "UGUALE", ""}},
        {"F5", "SAGGI", "VLM_01T", {"NOME", "", "", "UGUALE", ""}},
        {"F1", "CL_NOTE", "VLM_01T", {"NOME", "01TNOTE", "H-VEN", "UGUALE", ""}},
        {"F10", "CL_NOTE", "VLM_01T", {"NOME", "01TVEN-F10", "H-VEN", "TRACCIA", ""}},
    };
    for (const Caso& c : casi) {
        const RicercaOperazione r =
            mappaRicercaOperazione(QLatin1String(c.tasto), QLatin1String(c.codice), QLatin1String(c.tabella));
        // The five results are compared as one list, so their order here must stay that of the
        // expected values: field, definition, kind, mode, window.
        EXPECT_EQ(QStringList({r.campo, r.definizione, r.tipo, r.modo, r.finestra}), c.attesi)
            << c.tasto << " " << c.codice << " " << c.tabella;
    }
}

// Every test starts from a new archive with the same eleven operations. The members below the
// archive hold what the last list showed. They are filled by the handler that lista() installs, so
// they mean something only after a search that opened a list.
class OperazioniTest : public velmo::testing::DialogsTest {
protected:
    // The order matters: the context is emptied before it is filled, the folder exists before the
    // database is created in it, and the archive is in the context before any search runs. The
    // rows are chosen so that a filter that is too wide or a wrong sort changes the expected
    // lists.
    void SetUp() override {
        resetContext();
        ctx().UTENTEcorrente = QStringLiteral("ROSSI");
        ctx().PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        ctx().DBazienda = arc;
        installaMotoreRicerca();
        // The table name is put into the text because SQL cannot bind a name; all the values are
        // bound. An operation counts as outside any deferred invoice unless the last argument says
        // otherwise.
        auto ope = [&](const char* t, int n, const char* tipo, const char* tclifor, const char* clifor, const char* nome,
                       const char* fat, const char* bolla, int opefatdif = 0) {
            arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, NOME, FAT, BOLLA, OPEFATDIF) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(QLatin1String(t)),
                         {n, QLatin1String(tipo), QLatin1String(tclifor), QLatin1String(clifor), QLatin1String(nome),
                          QLatin1String(fat), QLatin1String(bolla), opefatdif});
        };
        // Operations 1 and 2 differ in supplier, but F1 is the beginning of F10 and ROSSI SPA the
        // beginning of ROSSI SPA NORD, so a match by prefix on the supplier code would find both.
        ope("vlm_01t", 1, "AM", "F", "F1", "ROSSI SPA", "5", "");
        ope("vlm_01t", 2, "AM", "F", "F10", "ROSSI SPA NORD", "7", "");
        ope("vlm_01t", 3, "BF", "F", "F1", "ROSSI SPA", "8", "");
        ope("vlm_01t", 4, "VF", "C", "C1", "ROSSI MARIO", "9", "");
        ope("vlm_01t", 5, "NC", "C", "C1", "ROSSI MARIO", "10", "");
        // The numbers 12, 120 and 2 are texts. Sorted as text they would come as 12, 120, 2, and
        // by value as 2, 12, 120, which is operations 13, 11, 12.
        ope("vlm_01tb", 11, "VF", "C", "C1", "ROSSI MARIO", "", "12");
        ope("vlm_01tb", 12, "VF", "C", "C1", "ROSSI MARIO", "", "120");
        ope("vlm_01tb", 13, "VF", "C", "C1", "ROSSI MARIO", "", "2");
        ope("vlm_01tb", 14, "VF", "C", "C1", "ROSSI MARIO", "F9", "3");      // invoiced
        ope("vlm_01tb", 15, "VF", "C", "C1", "ROSSI MARIO", "", "4", 40);    // in a deferred invoice
        // A purchase in the same table as the sales, with a name that also begins with ROSSI: only
        // the type and the supplier side keep the two apart.
        ope("vlm_01tb", 16, "AM", "F", "F1", "ROSSI SPA", "", "DDT1");
    }
    // The search engine and the list window are reached through functions of lookup and not
    // through the fixture, so they are cleared here or the next test would meet them as this one
    // left them.
    void TearDown() override {
        lookup::impostaMotoreRicerca({});
        lookup::helpanag().Unload();
        resetContext();
        DialogsTest::TearDown();
    }
    // The list the user gets: its kind and the operations it shows; the user leaves it.
    void lista() {
        // The handler must be installed before the search, because the list opens and closes
        // inside that call. One installation serves several searches in a row.
        dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [this](lookup::frmHelpanag& l) {
            tipo = l.NOMEFORM;
            caption = l.windowTitle();
            intestazioni = l.Intestazionetabella;
            larghezze = l.LUNcampo;
            // Rows are counted only after everything has been loaded; otherwise a long list could
            // be read in part.
            l.caricaTutto();
            // Each list replaces the one before. Rows without a tag stand for no operation and are
            // skipped below.
            mostrate.clear();
            for (int r = 0; r < l.modello().righe(); ++r)
                if (l.modello().riga(r).tag.isValid() && !l.modello().riga(r).tag.isNull())
                    mostrate << l.modello().riga(r).tag.toString();
            // Closing without a choice is what makes the search return an empty text.
            l.Unload();
        });
    }
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
    QString tipo, caption, intestazioni;
    QList<int> larghezze;
    QStringList mostrate;
};

// Two operations with the same name are needed: the list has to open for its headings and widths
// to be read.
TEST_F(OperazioniTest, TheSampleCopySearchShowsTheOperationNumber) {
    for (int n : {21, 22})
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, NOME, DATA) VALUES "
                                    "(?, 'SS', 'I', 'I1', 'BIANCHI LUCIA', '2024-05-02')"),
                     {n});
    lista();
    RICERCAmovimaga(QStringLiteral("F1"), QStringLiteral("SAGGI"), QStringLiteral("BIANCHI"), QStringLiteral("VLM_01T"));
    EXPECT_EQ(mostrate, (QStringList{"21", "22"}));
    // Headings are one text parted by bars, and the position of a heading is also the position of
    // its width. Upper case makes the comparison independent of how the heading is written.
    const QStringList h = intestazioni.toUpper().split(u'|');
    const int oper = int(h.indexOf(QStringLiteral("OPER.")));
    ASSERT_GE(oper, 0) << intestazioni.toStdString();
    // A column of width 0 would be present but not visible. If the list of widths is shorter than
    // the headings, value() gives 0 and the check fails instead of reading past the end.
    EXPECT_GT(larghezze.value(oper), 0);
}

// Operations 14 (already invoiced) and 15 (in a deferred invoice) appear in none of these lists,
// nor does purchase 16. The sales windows open the list even for a single operation, as CL_NOTE
// does with 5, while the supplier-return window answers at once. F1 with CL_NOTE finds the credit
// note 5; F10 finds the sale 4 by MARIO, which is not at the start of the name.
TEST_F(OperazioniTest, DocumentWindowsListTheirOwnOperations) {
    lista();
    struct Caso {
        const char* tasto;
        const char* codice;
        const char* valore;
        const char* tabella;
        const char* tipo;
        QStringList attese;
    } casi[] = {
        {"F5", "VENDITE_B", "12", "VLM_01TB ", "H-BOL", {"11", "12"}},
        {"F1", "VENDITE_M", "ROSSI", "VLM_01TB ", "H-VEN", {"13", "11", "12"}},
        {"F5", "VENDITE_M", "", "VLM_01TB ", "H-BOL", {"13", "11", "12"}},     // by the number's value
        {"F1", "CL_NOTE", "ROSSI MARIO", "VLM_01T ", "H-VEN", {"5"}},
        {"F10", "CL_NOTE", "MARIO", "VLM_01T ", "H-VEN", {"4"}},
    };
    for (const Caso& c : casi) {
        // Without this, a search that opened no list would be compared with the rows of the
        // previous case.
        mostrate.clear();
        EXPECT_EQ(RICERCAmovimaga(QLatin1String(c.tasto), QLatin1String(c.codice), QLatin1String(c.valore),
                                  QLatin1String(c.tabella)),
                  QString())
            << c.tasto << c.codice;
        // The kind shown is not always the mapped one: F5 with VENDITE_B maps to H-VEN, yet its
        // list opens as H-BOL.
        EXPECT_EQ(tipo, QLatin1String(c.tipo)) << c.tasto << c.codice;
        // The comparison includes the order of the rows. For F5 with 12, the notes 12 and 120 both
        // match by their beginning, so operations 11 and 12 are listed.
        EXPECT_EQ(mostrate, c.attese) << c.tasto << c.codice;
        // The sale-detail hint is for the sales lists, not for delivery notes.
        EXPECT_EQ(caption.contains(QStringLiteral("Click sulla riga")), tipo == QLatin1String("H-VEN")) << c.tasto << c.codice;
    }
    // The supplier-return window finds supplier returns only (one here: returned at once).
    for (const char* tasto : {"F1", "F5"})
        EXPECT_EQ(RICERCAmovimaga(QLatin1String(tasto), QStringLiteral("FO_NOTE"), QLatin1String(*tasto == 'F' && tasto[1] == '1' ? "ROSSI SPA" : "1"),
                                  QStringLiteral("VLM_01T")),
                  QStringLiteral("3"))
            << tasto;
}

// Invoice number 7 belongs to operation 2 alone. The name ROSSI fits every fixture row of
// vlm_01tb, but only 16 is a purchase, so it is the one result.
TEST_F(OperazioniTest, APurchaseFoundAloneComesBackAtOnce) {
    EXPECT_EQ(RICERCAmovimaga(QStringLiteral("F5"), QStringLiteral("ACQUISTI"), QStringLiteral("7"), QStringLiteral("VLM_01T")),
              QStringLiteral("2"));
    EXPECT_EQ(RICERCAmovimaga(QStringLiteral("F1"), QStringLiteral("ACQUISTI"), QStringLiteral("ROSSI"), QStringLiteral("VLM_01TB")),
              QStringLiteral("16"));
    // The two answers above came without any dialog.
    EXPECT_TRUE(dlg->calls().empty());
    // Nothing found: an empty answer and no list.
    EXPECT_EQ(RICERCAmovimaga(QStringLiteral("F1"), QStringLiteral("ACQUISTI"), QStringLiteral("ZZZ"), QStringLiteral("VLM_01T")),
              QString());
}

// The three cases are rows of the mapping table with an empty definition. The user gets a message
// and the caller an empty text, the same answer as for a search that finds nothing.
TEST_F(OperazioniTest, KeysAWindowDoesNotAnswerSaySo) {
    for (const auto& [tasto, codice, tabella] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"F5", "SAGGI", "VLM_01T"}, {"F10", "VENDITE_B", "VLM_01TB"}, {"F10", "VENDITE_M", "VLM_01TB"}}) {
        // The reply is prepared before the search, since the message opens inside the call.
        dlg->expectMsgBox(QStringLiteral("Tipo ricerca non definito."), dialogs::vbOK);
        EXPECT_EQ(RICERCAmovimaga(QLatin1String(tasto), QLatin1String(codice), QStringLiteral("X"), QLatin1String(tabella)),
                  QString());
    }
}

// The third argument picks the table: empty for invoices, DF for delivery notes, FN for credit
// notes. OPE-CAR or OPE-RES, in either case of letters, picks loads or returns; the returns search
// finds operation 3, of type BF, although AM is passed as the last argument.
TEST_F(OperazioniTest, EntryDialogsListTheOperationsOfTheSupplierByItsCode) {
    // Loads of F1 (not those of F10, whose code begins alike), invoice table: one, returned at once.
    EXPECT_EQ(RICERCAcaricoreso(QStringLiteral("F1"), QStringLiteral("OPE-CAR"), QString(), QStringLiteral("H-ACQ"),
                                QStringLiteral(" order by NOME,DATA"), QStringLiteral("AM"))
                  .toString(),
              QStringLiteral("1"));
    // Delivery-note table.
    EXPECT_EQ(RICERCAcaricoreso(QStringLiteral("F1"), QStringLiteral("ope-car"), QStringLiteral("DF"), QStringLiteral("H-ACQ"),
                                QStringLiteral(" order by NOME,DATA"), QStringLiteral("AM"))
                  .toString(),
              QStringLiteral("16"));
    // Returns of F1 in the credit-note table: the return only, never its loads.
    EXPECT_EQ(RICERCAcaricoreso(QStringLiteral("F1"), QStringLiteral("OPE-RES"), QStringLiteral("FN"), QStringLiteral("H-RES"),
                                QStringLiteral(" order by NOME,DATA"), QStringLiteral("AM"))
                  .toString(),
              QStringLiteral("3"));
    // None: an empty answer.
    EXPECT_EQ(RICERCAcaricoreso(QStringLiteral("F10"), QStringLiteral("OPE-RES"), QStringLiteral("FN"), QStringLiteral("H-RES"),
                                QStringLiteral(" order by NOME,DATA"), QStringLiteral("AM"))
                  .toString(),
              QString());
    // A code that is neither loads nor returns gives an empty answer, with no message.
    EXPECT_EQ(RICERCAcaricoreso(QStringLiteral("F1"), QStringLiteral("ALTRO"), QString(), QStringLiteral("H-ACQ"), QString(),
                                QStringLiteral("AM"))
                  .toString(),
              QString());
    // Covers all the searches of this test, those without a result included.
    EXPECT_TRUE(dlg->calls().empty());
}

} // namespace
