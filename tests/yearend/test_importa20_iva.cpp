// The imported VAT summaries linked to their headers: which are linked, which go, and which
// purchases lose their entries; and the reduced edition's run.
#include "archivio20_prova.h"
#include "support/scripted_dialogs.h"

#include "platform/context.h"
#include "util/installation_settings.h"
#include "yearend/importa20.h"

using namespace velmo;
using namespace velmo::testing;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class CollegaIva : public Import20Test {
protected:
    void testata(int op, const char* tipo, int operco, const QVariant& fat) {
        inserisci(arc(), S("vlm_01t"), {{"OPERAZIONE", op}, {"TIPO", S(tipo)}, {"OPERCO", operco}, {"FAT", fat}});
    }
    void movimento(int op, const char* tipo) {
        inserisci(arc(), S("vlm_01m"), {{"OPERAZIONE", 900 + op}, {"NUMRIGA", 1}, {"OPERMOMA", op}, {"TIPOMOMA", S(tipo)}});
    }
    // The summaries of the old archive wait in the staging table, as the copy leaves them.
    void riepilogo(const QVariant& op, const char* tipo, int opermaga = 0) {
        arc().execute(S("INSERT INTO temp.") + yearend::kSostaIva + S(" (OPERAZIONE, TIPO, OPERMAGA) VALUES (?, ?, ?)"),
                      {op, S(tipo), opermaga});
    }
    QString riepiloghi() {
        db::Recordset r = arc().openRecordset(S("SELECT OPERMAGA, TIPO, OPERAZIONE FROM vlm_01i ORDER BY TIPO, OPERMAGA"));
        QStringList out;
        for (; !r.EOF_(); r.MoveNext())
            out << r[S("TIPO")].str() + S(" ") + r[S("OPERMAGA")].str() + S("->") + r[S("OPERAZIONE")].str();
        return out.join(S(", "));
    }
    QString movimenti() {
        return valore(S("SELECT GROUP_CONCAT(TIPOMOMA || OPERMOMA, ' ') FROM (SELECT * FROM vlm_01m ORDER BY TIPOMOMA, OPERMOMA)"))
            .toString();
    }
};

TEST_F(CollegaIva, LinkedByHeaderRemovedWithoutAPlace) {
    struct Caso {
        bool aggiornaAcquisti;
        const char* riepiloghi;
        const char* movimenti;
    };
    for (const Caso& c :
         {Caso{false, "AM 21->321, BF 25->325, NC 12->112, SS 0->0, VF 7->99, VF 15->230", "AM21 BF25 NC12 VF15 VF16"},
          Caso{true, "AM 20->320, AM 21->321, BF 24->324, BF 25->325, NC 12->112, SS 0->0, VF 7->99, VF 15->230",
               "AM20 AM21 AM22 BF24 BF25 NC12 VF15 VF16"}}) {
        SCOPED_TRACE(c.aggiornaAcquisti);
        for (const char* t : {"vlm_01t", "vlm_01m", "vlm_01i"})
            arc().execute(S("DELETE FROM ") + S(t));
        yearend::apriSosta(arc());
        testata(15, "VF", 230, S("1"));
        testata(16, "NC", 116, S("2")); // summary 16 of kind VF finds only this one: it goes
        testata(12, "NC", 112, QVariant());
        testata(13, "VF", 0, S("3")); // linked without an accounting number: goes in the last step
        testata(20, "AM", 320, QVariant());   // no invoice number
        testata(21, "AM", 321, S("0"));       // "0" counts as one
        testata(24, "BF", 324, S(""));
        testata(25, "BF", 325, S("F9"));
        for (int op : {15, 16, 12, 20, 21, 22, 24, 25})
            movimento(op, op == 12 ? "NC" : op == 15 || op == 16 ? "VF" : op < 24 ? "AM" : "BF");
        riepilogo(15, "VF");
        riepilogo(16, "VF");
        riepilogo(12, "NC");
        riepilogo(13, "VF");
        riepilogo(20, "AM");
        riepilogo(21, "AM");
        riepilogo(22, "AM"); // no header at all
        riepilogo(24, "BF");
        riepilogo(25, "BF");
        riepilogo(99, "VF", 7);       // linked already: left as it is
        riepilogo(40, "SS");          // another kind, never linked: goes in the last step
        riepilogo(0, "SS");           // linked to nothing at all: stays
        riepilogo(QVariant(), "NC");  // no operation number: no header
        yearend::collegaRiepiloghiIva(arc(), c.aggiornaAcquisti, {});
        EXPECT_EQ(riepiloghi().toStdString(), c.riepiloghi);
        EXPECT_EQ(movimenti().toStdString(), c.movimenti);
        EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t")).toInt(), 8); // headers never go
    }
}

TEST_F(CollegaIva, TheReducedEditionLeavesItsOwnStepsOut) {
    auto src = creaOrigine({S("vlm_art"), S("vlm_ditt"), S("vlm_dittpara"), S("vlm_01t"), S("vlm_01c"), S("vlm_cl")});
    inserisci(*src, S("vlm_ditt"), {{"DITTA", S("Libreria 2.0")}, {"prgstafatt", S("st_colli")}});
    inserisci(*src, S("vlm_art"), {{"CODICE", S("LIB1")}});
    inserisci(*src, S("vlm_cl"), {{"CODICE", S("ROSSI")}, {"SALDO", 5}});
    // Two delivery notes: only the one to be invoiced moves.
    for (int op : {16, 17})
        inserisci(*src, S("vlm_01t"), {{"OPERAZIONE", op}, {"TIPO", S("VF")}, {"CLIFOR", S("ROSSI")}, {"TCLIFOR", S("C")},
                                       {"FAT", S("")}, {"BOLLA", S("125")}, {"OPEFATDIF", 0},
                                       {"TESTFATT", op == 16 ? S("S") : S("N")}});
    src.reset();
    auto origine = yearend::apriArchivio20(percorso(S("ARC20.MDB")), util::installationSettings().passwordArchivi);
    bool azzera = false;
    const auto tabelle = yearend::SCEGLIEtabelle(*origine, arc(), azzera, true);
    yearend::OpzioniImport o;
    o.completa = false;
    yearend::importa20(*origine, arc(), tabelle, o);
    EXPECT_EQ(valore(S("SELECT GROUP_CONCAT(OPERAZIONE) FROM vlm_01tb")).toString(), S("16"));
    EXPECT_EQ(valore(S("SELECT GROUP_CONCAT(OPERAZIONE) FROM vlm_01t")).toString(), S("17"));
    // No interface accounts, layouts, menus of origin or balances of the full program.
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_con")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT prgstafatt FROM vlm_ditt")).toString(), S("st_colli"));
    EXPECT_TRUE(valore(S("SELECT MENUPROV FROM vlm_01t")).isNull());
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT SALDO FROM vlm_cl"))), vb::Currency::fromInt(5));
    EXPECT_EQ(valore(S("SELECT COLOVO FROM vlm_ditt")).toLongLong(), 0x80FFFF);
}

} // namespace
