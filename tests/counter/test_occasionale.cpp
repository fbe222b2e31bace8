// The occasional customer of a suspended sale: when F4 saves it, what the window shows
// afterwards and the states around it.
#include "counter/occasionale.h"
#include "counter/scontrino_dati.h"

#include "fixture_banco.h"
#include "posting/riepilogo_iva.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;

namespace {

class OccasionaleTest : public velmo::counter::test::BancoTest {};

TEST_F(OccasionaleTest, F4SavesOnlyOnTheCustomerTabWhileTypingTheCustomer) {
    // The first row is the one that saves; each other row changes a single condition, so each
    // condition is shown to be needed by itself.
    struct Caso {
        bool abilitato;
        int pagina;
        bool aperta;
        const char* stato;
        bool atteso;
    } casi[] = {{true, 0, true, "INSERISCEGENERICO", true},  {false, 0, true, "INSERISCEGENERICO", false},
                {true, 1, true, "INSERISCEGENERICO", false}, {true, 0, false, "INSERISCEGENERICO", false},
                {true, 0, true, "CLIENTEGENERICO", false},   {true, 0, true, "FINERISCEGENERICO", false}};
    for (const auto& c : casi)
        EXPECT_EQ(F4salvaOccasionale(c.abilitato, c.pagina, c.aperta, QLatin1String(c.stato)), c.atteso)
            << c.stato << ' ' << c.pagina;

    // Only FINERISCEGENERICO is taken: it becomes XXXO and the call returns true. While the
    // customer is still being typed the state must stay as it is, or F4 would no longer save.
    QString stato = "FINERISCEGENERICO";
    EXPECT_TRUE(dopoF4pulsante(stato));
    EXPECT_EQ(stato, QStringLiteral("XXXO"));
    stato = "INSERISCEGENERICO";
    EXPECT_FALSE(dopoF4pulsante(stato));
    EXPECT_EQ(stato, QStringLiteral("INSERISCEGENERICO"));
}

TEST_F(OccasionaleTest, TheSaleBecomesASuspendedOperationOfTheTypedPerson) {
    testata(41, "VB");
    // The accounting number has to match the 120 passed to SALVAclienteoccasionale below.
    arc->execute("UPDATE vlm_01t SET OPERCO = 120 WHERE OPERAZIONE = 41");
    posting::AGGIUNGERECiva("vlm_01i", "41", "VF", 120);
    arc->execute("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, TMOV, QUA, PREZZO, CODIVA, "
                 "CLIFOR, TCLIFOR, MAGA, GRSCONTRINO) VALUES (41, 'VF', 1, 'LIB1', 'Libro uno', 'VE', 'VF', 1, 10, '4', "
                 "'CL-GE', 'C', 'DP', 1)");
    VenditaAperta v;
    v.operazione = 41;
    DatiCliente cliente{"Anna Verdi", "Via Roma 1", "Firenze", "50100", "", "055", ""};
    posting::ArrayContabili salvati;
    Emissione em;
    // Type 0 has no device lines, so the receipt step runs without a register.
    em.REGCASSAtipo = "0";
    em.PERCORSOazienda = ctx().PERCORSOazienda;
    em.utente = ctx().UTENTEcorrente;
    CampiIncasso campi;
    QString stato = "INSERISCEGENERICO";
    QString azione = "OPERAZIONESOSPESA";
    int emessi = 0;
    // The receipt step is handed in as a callback; the counter shows that the save runs it exactly
    // once.
    const EsitoOccasionale e = SALVAclienteoccasionale(
        *arc, v, "CL-GE", {1}, 120, cliente, salvati, 0,
        [&] {
            ++emessi;
            EMETTEscontrino(*arc, em, v, campi);
        },
        stato, azione);
    ASSERT_TRUE(e.eseguito);
    EXPECT_EQ(emessi, 1);
    // The code stays that of the generic customer; only the name on the second line is the typed
    // one.
    EXPECT_EQ(e.TXTNUOCLI, QStringLiteral("Nuovo cliente CL-GE\nAnna Verdi"));
    // In this state F4 no longer saves, as the table in the first test shows, so a second press
    // does not save the sale again.
    EXPECT_EQ(stato, QStringLiteral("FINERISCEGENERICO"));
    EXPECT_TRUE(azione.isEmpty());
    EXPECT_EQ(e.TXTTOTOPE, QStringLiteral("0,00"));
    EXPECT_TRUE(cliente.Txtdescriz.isEmpty());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 41").toInt(), 0);
}

} // namespace
