// The stock of a version 2.0 archive taken as opening stock: which quantity, the stores of an
// article summed, articles created, the opening rows replaced, and the archive adding up.
#include "archivio20_prova.h"

#include "platform/context.h"
#include "support/verifica_prova.h"
#include "util/installation_settings.h"
#include "yearend/import_giacenze.h"

using namespace velmo;
using namespace velmo::testing;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class ImportaGiacenze : public Import20Test {
protected:
    void SetUp() override {
        Import20Test::SetUp();
        // The open archive: LIB1 and VECCHIO with an opening stock of their own.
        for (const char* a : {"LIB1", "VECCHIO"}) {
            inserisci(arc(), S("vlm_art"), {{"CODICE", S(a)}, {"GIACENZA", 99}});
            inserisci(arc(), S("vlm_01s"), {{"CODICE", S(a)}, {"MAGA", S("DP")}, {"GIACENZA", 99}, {"GIAINI", 99}});
        }
        inserisci(arc(), S("vlm_01c"), {{"OPERAZIONE", -9999}, {"TIPO", S("GI")}, {"TQUA", S("GI")}, {"NUMRIG", 1},
                                        {"CODICE", S("LIB1")}, {"MAGA", S("DP")}, {"QUA", 99}});
        inserisci(arc(), S("vlm_01c"), {{"OPERAZIONE", -9999}, {"TIPO", S("GI")}, {"TQUA", S("GI")}, {"NUMRIG", 2},
                                        {"CODICE", S("VECCHIO")}, {"MAGA", S("DP")}, {"QUA", 99}});
        auto src = creaOrigine({S("vlm_01s")});
        // LIB1 in two stores, a new article, a row without code.
        inserisci(*src, S("vlm_01s"), {{"CODICE", S("LIB1")}, {"MAGA", S("DP")}, {"GIACENZA", 7}, {"GIAINI", 10}});
        inserisci(*src, S("vlm_01s"), {{"CODICE", S("NUOVO")}, {"MAGA", S("DP")}, {"GIACENZA", 4}, {"GIAINI", 5}});
        inserisci(*src, S("vlm_01s"), {{"CODICE", S("LIB1")}, {"MAGA", S("M2")}, {"GIACENZA", 2}, {"GIAINI", 3}});
        inserisci(*src, S("vlm_01s"), {{"CODICE", S("")}, {"MAGA", S("DP")}, {"GIACENZA", 1}, {"GIAINI", 1}});
    }
    vb::Currency cur(const QString& sql) { return vb::Currency::fromVariant(valore(sql)); }
};

TEST_F(ImportaGiacenze, OpeningStockFromTheChosenQuantityStoresSummed) {
    struct Caso {
        yearend::QuantitaGiacenza quantita;
        int lib1, nuovo; // the opening stock each article ends with
    };
    for (const Caso& c : {Caso{yearend::QuantitaGiacenza::Iniziale, 13, 5}, Caso{yearend::QuantitaGiacenza::Finale, 9, 4}}) {
        SCOPED_TRACE(c.lib1);
        auto origine = yearend::apriArchivio20(percorso(S("ARC20.MDB")), util::installationSettings().passwordArchivi);
        const yearend::EsitoGiacenze e = yearend::importaGiacenze(*origine, arc(), c.quantita, S("DP"));
        EXPECT_EQ(e.righe, 3);
        EXPECT_EQ(e.senzaCodice, 1);
        // One opening row per source row with a code, all in the main store; the old ones gone.
        EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'GI'")).toInt(), 3);
        EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'GI' AND MAGA <> 'DP'")).toInt(), 0);
        EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01c WHERE CODICE = 'VECCHIO'")).toInt(), 0);
        EXPECT_EQ(cur(S("SELECT GIAINI FROM vlm_01s WHERE CODICE = 'LIB1' AND MAGA = 'DP'")), vb::Currency::fromInt(c.lib1));
        EXPECT_EQ(cur(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'")), vb::Currency::fromInt(c.lib1));
        EXPECT_EQ(cur(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'NUOVO'")), vb::Currency::fromInt(c.nuovo));
        EXPECT_EQ(cur(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'VECCHIO'")), vb::Currency());
        EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = 'NUOVO' AND MAGA = 'DP'")).toInt(), 1);
        EXPECT_TRUE(archivioCoerente(arc()));
    }
}

TEST_F(ImportaGiacenze, AnUnreadableSourceChangesNothing) {
    auto src = creaOrigine({S("vlm_art")}, S("SENZA.MDB"));
    src.reset();
    auto origine = yearend::apriArchivio20(percorso(S("SENZA.MDB")), util::installationSettings().passwordArchivi);
    try {
        yearend::importaGiacenze(*origine, arc(), yearend::QuantitaGiacenza::Iniziale, S("DP"));
        FAIL() << "doveva fallire";
    } catch (const yearend::ErroreImport& e) {
        EXPECT_EQ(e.messaggio(), S("Impossibile continuare: l'archivio scelto non contiene le giacenze degli articoli."));
    }
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'GI'")).toInt(), 2);
}

} // namespace
