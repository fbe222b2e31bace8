// What each kind of document still owes, as every road that collects or pays weighs it before it
// writes: the amount it owes is taken, a cent more is refused with the words of its page.
#include "archivio_prova.h"

#include "posting/differenza_documento.h"
#include "posting/incassi.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

using posting::incassi::Incasso;

// ROSSI's invoice 42, number 5, of 33,00 (its entry 121); a delivery note 60 of ROSSI with the
// same number, 20,00 of goods, 13,00 collected on its own page; a booking 43 of ROSSI, 57,60
// delivered (its entry 122) and 10,40 booked, 57,60 paid and a deposit of 5,00 paid on the books
// booked.
class Incassi : public ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        for (const char* sql :
             {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, FAT, TOTALEL) VALUES "
              "(42, 'VF', 'ROSSI', 'C', 'VF', 121, '5', 33)",
              "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
              "DOCUMENTO, DAMAGAZZ) VALUES (121, 1, 42, 'VF', 'C', 'ROSSI', 'D', 33, '5', 1), "
              "(121, 2, 42, 'VF', 'O', '0501', 'A', 33, '5', 1)",
              "INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, BOLLA, TOTALEL, TESTFATT) VALUES "
              "(60, 'VF', 'ROSSI', 'C', 'VD', '5', 20, 'S')",
              "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO) VALUES "
              "(60, 'VF', 1, 'LIB1', 'VE', 2, 10)",
              "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
              "DOCUMENTO, TIPORIGA) VALUES (130, 1, 60, 'VF', 'C', 'ROSSI', 'A', 13, '5', 'P'), "
              "(130, 2, 60, 'VF', 'O', '0101', 'D', 13, '5', 'P')",
              "INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, TOTALEL, TOTALEP, PAGATO, "
              "ACCONPREN) VALUES (43, 'VF', 'ROSSI', 'C', 'VP', 122, 57.60, 10.40, 57.60, 5)",
              "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
              "TIPORIGA, TIPOAUTOMATISMO, DAVISUALIZZARE) VALUES "
              "(122, 1, 43, 'VF', 'C', 'ROSSI', 'D', 57.60, 'R', '', 'S'), "
              "(122, 2, 43, 'VF', 'O', '0501', 'A', 57.60, 'R', '', 'S'), "
              "(131, 1, 43, 'VF', 'C', 'ROSSI', 'A', 57.60, 'P', 'CO', 'S'), "
              "(131, 2, 43, 'VF', 'O', '0101', 'D', 57.60, 'P', 'CO', 'S'), "
              "(132, 1, 43, 'VF', 'C', 'ROSSI', 'A', 5, 'P', 'CV', 'S'), "
              "(132, 2, 43, 'VF', 'O', '0101', 'D', 5, 'P', 'CV', 'S')"})
            db().execute(QString::fromUtf8(sql));
        db().execute(QStringLiteral("UPDATE vlm_01m SET DAMAGAZZ = 1 WHERE OPERAZIONE = 122"));
        // What is left to collect, as the postings leave it: the card's.
        for (const posting::TestataBloccabile& t : {posting::TestataBloccabile{QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")},
                                                    {QStringLiteral("vlm_01tb"), 60, QStringLiteral("VF")},
                                                    {QStringLiteral("vlm_01t"), 43, QStringLiteral("VF")}})
            posting::DIFFERENZAsegue(db(), t);
    }
    static Incasso pagina(qint64 op, const char* testata, const char* importo, bool cauzione = false) {
        Incasso i = posting::incassi::dellaPagina(op, QStringLiteral("VF"), QLatin1String(testata), QStringLiteral("5"),
                                                  QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("A"),
                                                  eur(importo));
        i.usoCauzione = cauzione;
        return i;
    }
    static Incasso giornale(const char* importo) {
        Incasso i;
        i.riga = 1;
        i.documento = QStringLiteral("5");
        i.parte = QStringLiteral("C");
        i.conto = QStringLiteral("ROSSI");
        i.sezione = QStringLiteral("A");
        i.importo = eur(importo);
        return i;
    }
};

TEST_F(Incassi, EachDocumentTakesWhatItOwesAndRefusesACentMore) {
    const struct {
        const char* nome;
        Incasso incasso;
        const char* rifiuto; // "" when it goes through
    } casi[] = {
        // The invoice's item: 33,00, the note's collection under its number no settlement of it.
        {"invoice, its whole item", pagina(42, "vlm_01t", "33"), ""},
        {"invoice, a cent above", pagina(42, "vlm_01t", "33.01"),
         "Attenzione: l'importo 33,01 supera il residuo del documento 5 (33,00): il pagamento non è stato registrato."},
        {"journal line naming the invoice", giornale("33"), ""},
        {"journal line above it", giornale("33.01"),
         "Attenzione: l'importo della riga 1 (33,01) supera il residuo del documento 5 (33,00): la registrazione non è "
         "stata salvata."},
        // The note: its goods of 20,00 less the 13,00 it collected.
        {"delivery note, what is left", pagina(60, "vlm_01tb", "7"), ""},
        {"delivery note, a cent above", pagina(60, "vlm_01tb", "7.01"),
         "Attenzione: l'importo 7,01 supera il residuo del documento 5 (7,00): il pagamento non è stato registrato."},
        // The booking: 57,60 delivered and paid, 10,40 booked of which 5,00 deposited.
        {"booking, what the books booked leave", pagina(43, "vlm_01t", "5.40"), ""},
        {"booking, a cent above", pagina(43, "vlm_01t", "5.41"),
         "Attenzione: l'importo 5,41 supera il residuo dell'operazione 43 (5,40): il pagamento non è stato registrato."},
        {"booking, the whole deposit used", pagina(43, "vlm_01t", "5", true), ""},
        {"booking, more deposit used than paid", pagina(43, "vlm_01t", "5.01", true),
         "Attenzione: Importo digitato maggiore della cauzione versata."},
    };
    for (const auto& c : casi)
        EXPECT_EQ(posting::incassi::rifiuto(db(), {c.incasso}), QString::fromUtf8(c.rifiuto)) << c.nome;
}

// What the lines before in the same entry took counts: two lines of 20 on the item of 33.
TEST_F(Incassi, TheLinesOfOneEntryAreWeighedTogether) {
    Incasso secondo = giornale("20");
    secondo.riga = 2;
    EXPECT_EQ(posting::incassi::rifiuto(db(), {giornale("20"), secondo}),
              QStringLiteral("Attenzione: l'importo della riga 2 (20,00) supera il residuo del documento 5 (13,00): la "
                             "registrazione non è stata salvata."));
}

// A booking settled whole says so in its page's words; one in the customer's credit says that.
TEST_F(Incassi, ABookingWithNothingLeftSaysSoInItsPagesWords) {
    const struct {
        const char* nome;
        const char* assegnazioni;
        const char* rifiuto;
    } casi[] = {
        {"closed", "TOTALEP = 5", "Attenzione: operazione già chiusa."},
        {"in the customer's credit", "TOTALEP = 0",
         "Attenzione: operazione a ns debito, utilizzare altro tipo di pagamento."},
    };
    for (const auto& c : casi) {
        db().execute(QStringLiteral("UPDATE vlm_01t SET %1 WHERE OPERAZIONE = 43").arg(QLatin1String(c.assegnazioni)));
        EXPECT_EQ(posting::incassi::rifiuto(db(), {pagina(43, "vlm_01t", "0.01")}), QString::fromUtf8(c.rifiuto)) << c.nome;
    }
}

// A delivery note whose goods are on an invoice takes nothing, the invoice's item does: named
// in the header, or every row of goods held by the invoice.
TEST_F(Incassi, ADeliveryNoteWhoseGoodsAreInvoicedRefusesWithTheWordsOfItsPage) {
    const char* const modi[] = {"UPDATE vlm_01tb SET OPEFATDIF = 42, TESTFATT = 'N' WHERE OPERAZIONE = 60",
                                "UPDATE vlm_01cb SET TEST_ACQU = 'S', OPE_ACQU = 42, OPEFATDIF = 42 WHERE OPERAZIONE = 60"};
    for (const char* sql : modi) {
        db().execute(QStringLiteral("UPDATE vlm_01tb SET OPEFATDIF = 0, TESTFATT = 'S' WHERE OPERAZIONE = 60"));
        db().execute(QStringLiteral("UPDATE vlm_01cb SET TEST_ACQU = 'N', OPE_ACQU = 0, OPEFATDIF = 0 WHERE OPERAZIONE = 60"));
        db().execute(QString::fromUtf8(sql));
        EXPECT_EQ(posting::incassi::rifiuto(db(), {pagina(60, "vlm_01tb", "0.01")}),
                  QStringLiteral("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato (operazione di "
                                 "magazzino 42)."))
            << sql;
    }
}

} // namespace
} // namespace velmo::testing
