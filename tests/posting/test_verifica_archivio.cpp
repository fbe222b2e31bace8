// The archive check itself: a small archive that adds up passes, and each kind of corruption is
// named with its table, key and the two figures.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/blocchi.h"
#include "posting/verifica_archivio.h"
#include "support/piani_query.h"
#include "support/registri_in_ogni_prova.h"
#include "support/verifica_prova.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace velmo::testing {
namespace {

using posting::verifica::Violazione;
using vb::Currency;

// An archive as the postings leave it, written by hand with the shop's arithmetic (prices with
// VAT, "S"):
// - invoice 42 VF number 5 of ROSSI, accounting number 121: 2 x LIB1 at 10,40 (VAT 4: 10,00 + 0,40) and
//   1 x CAN1 at 12,20 (VAT 22: 10,00 + 2,20). Summary 4: 20,00 / 0,80, 22: 10,00 / 2,20; entry
//   ROSSI D 33,00, sales 0501 A 30,00, VAT 0301 A 3,00;
// - purchase 7 AM of FORN1, accounting number 122: 10 x CAN1 at 1,00 net (VAT 22). Summary 22:
//   10,00 / 2,20; entry FORN1 A 12,20, purchases 0401 D 10,00, VAT 0302 D 2,20;
// - both with their whole amount still to collect or pay (DIFFERENZA);
// - booking 43 VF of BIANCHI: 1 x LIB1 at 10,40 booked and ordered from FORN1 (F5);
// - stock: LIB1 -2 (2 sold), CAN1 +9 (10 bought, 1 sold), LIB1 booked 1, the order line 1.
class VerificaArchivio : public ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        base = posting::verifica::riferimento(db());
        for (const char* a : {"LIB1|4", "CAN1|22"}) {
            const QStringList p = QString::fromLatin1(a).split(QLatin1Char('|'));
            db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, CODICEFO) VALUES (?, ?, ?, 'FORN1')"),
                         {p[0], p[0], p[1]});
        }
        testata(42, "VF", "ROSSI", 121, "TOTALEL = 33, ARTICV = 3, FAT = '5', DATAFAT = '2024-03-01', DIFFERENZA = 33");
        riga(42, "VF", 1, "LIB1", "VE", "2", "10.40", "4");
        riga(42, "VF", 2, "CAN1", "VE", "1", "12.20", "22");
        riepilogo(42, "VF", "CIVA1 = '4', TOTIMP1 = 20, TOTIVA1 = 0.8, CIVA2 = '22', TOTIMP2 = 10, TOTIVA2 = 2.2");
        linea(121, 1, 42, "VF", "C", "ROSSI", "D", "33");
        linea(121, 2, 42, "VF", "O", "0501", "A", "30");
        linea(121, 3, 42, "VF", "O", "0301", "A", "3");
        db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = '5', DATADOC = '2024-03-01' WHERE OPERMOMA = 42"));

        testata(7, "AM", "FORN1", 122, "TOTALEL = 10, ARTICV = 10, FAT = 'F-9', DATAFAT = '2024-02-20', DIFFERENZA = 12.20");
        riga(7, "AM", 1, "CAN1", "AM", "10", "1", "22");
        riepilogo(7, "AM", "CIVA1 = '22', TOTIMP1 = 10, TOTIVA1 = 2.2");
        linea(122, 1, 7, "AM", "F", "FORN1", "A", "12.20");
        linea(122, 2, 7, "AM", "O", "0401", "D", "10");
        linea(122, 3, 7, "AM", "O", "0302", "D", "2.20");
        db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = 'F-9', DATADOC = '2024-02-20' WHERE OPERMOMA = 7"));

        testata(43, "VF", "BIANCHI", 0, "TOTALEP = 10.40, ARTICP = 1");
        riga(43, "VF", 1, "LIB1", "VP", "1", "10.40", "4", "TIPOF = 'F5', FORNIT = 'FORN1'");

        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = -2 WHERE CODICE = 'LIB1'"));
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 9 WHERE CODICE = 'CAN1'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO, PRENOTATO) VALUES ('LIB1', '01', 2, 1)"));
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO, ACQUISTO) VALUES ('CAN1', '01', 1, 10)"));
        db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANTITA) VALUES ('LIB1', 'FORN1', 1)"));
    }

    void testata(qint64 op, const char* tipo, const char* parte, qint64 operco, const char* altri) {
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, DATA) "
                                    "VALUES (?, ?, ?, ?, ?, '2024-03-01')"),
                     {op, QLatin1String(tipo), QLatin1String(parte),
                      QLatin1String(tipo) == QLatin1String("AM") ? QStringLiteral("F") : QStringLiteral("C"), operco});
        db().execute(QStringLiteral("UPDATE vlm_01t SET %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(QLatin1String(altri)),
                     {op, QLatin1String(tipo)});
    }
    void riga(qint64 op, const char* tipo, int n, const char* codice, const char* tqua, const char* qua,
              const char* prezzo, const char* codiva, const char* altri = nullptr) {
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '01')"),
                     {op, QLatin1String(tipo), n, QLatin1String(codice), QLatin1String(tqua), eur(qua).toVariant(),
                      eur(prezzo).toVariant(), QLatin1String(codiva)});
        if (altri)
            db().execute(QStringLiteral("UPDATE vlm_01c SET %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                             .arg(QLatin1String(altri)),
                         {op, QLatin1String(tipo), n});
    }
    void riepilogo(qint64 op, const char* tipo, const char* campi) {
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO) VALUES (?, ?)"), {op, QLatin1String(tipo)});
        db().execute(QStringLiteral("UPDATE vlm_01i SET %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(QLatin1String(campi)),
                     {op, QLatin1String(tipo)});
    }
    // An entry's line, with its party's balance moved.
    void linea(qint64 opecon, int n, qint64 op, const char* tipo, const char* tc, const char* conto, const char* sezione,
               const char* importo) {
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DAMAGAZZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                     {opecon, n, op, QLatin1String(tipo), QLatin1String(tc), QLatin1String(conto), QLatin1String(sezione),
                      eur(importo).toVariant()});
        const QString tabella = QLatin1String(tc) == QLatin1String("C")   ? QStringLiteral("vlm_cl")
                                : QLatin1String(tc) == QLatin1String("F") ? QStringLiteral("vlm_fo")
                                                                          : QStringLiteral("vlm_con");
        const QString campo = QLatin1String(sezione) == QLatin1String("D") ? QStringLiteral("SALDODARE")
                                                                            : QStringLiteral("SALDOAVERE");
        db().execute(QStringLiteral("UPDATE %1 SET %2 = %2 + ? WHERE CODICE = ?").arg(tabella, campo),
                     {eur(importo).toVariant(), QLatin1String(conto)});
        db().execute(QStringLiteral("UPDATE %1 SET SALDO = SALDODARE - SALDOAVERE WHERE CODICE = ?").arg(tabella),
                     {QLatin1String(conto)});
    }

    posting::verifica::Riferimento base;
};

TEST_F(VerificaArchivio, AnArchiveThatAddsUpPasses) {
    EXPECT_TRUE(archivioCoerente(db()));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Each corruption, the violation that names it: table, key, rule, the rows' figure and the
// archive's.
struct Guasto {
    const char* nome;
    std::vector<const char*> sql;
    const char* tabella;
    const char* chiave;
    const char* voce; // the start of the rule's text
    const char* atteso;
    const char* trovato;
};

void PrintTo(const Guasto& g, std::ostream* os) { *os << g.nome; }

class GuastiArchivio : public VerificaArchivio, public ::testing::WithParamInterface<Guasto> {};

TEST_P(GuastiArchivio, IsNamedWithItsFigures) {
    const Guasto& g = GetParam();
    for (const char* sql : g.sql)
        db().execute(QString::fromUtf8(sql));
    const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), base);
    bool trovata = false;
    for (const Violazione& x : v)
        trovata = trovata || (x.tabella == QLatin1String(g.tabella) && x.chiave == QString::fromUtf8(g.chiave) &&
                              x.voce.startsWith(QString::fromUtf8(g.voce)) && x.atteso == eur(g.atteso) &&
                              x.trovato == eur(g.trovato));
    EXPECT_TRUE(trovata) << g.nome << "\n" << posting::verifica::elenco(v).toStdString();
}

const Guasto guasti[] = {
    {"customer balance off its rows", {"UPDATE vlm_cl SET SALDODARE = 30 WHERE CODICE = 'ROSSI'"},
     "vlm_cl", "ROSSI", "SALDODARE", "33", "30"},
    {"account balance off its rows", {"UPDATE vlm_con SET SALDO = 0 WHERE CODICE = '0401'"},
     "vlm_con", "0401", "SALDO", "10", "0"},
    {"supplier balance off its rows", {"UPDATE vlm_fo SET SALDOAVERE = 0 WHERE CODICE = 'FORN1'"},
     "vlm_fo", "FORN1", "SALDOAVERE", "12.20", "0"},
    {"entry out of balance (balances in step)",
     {"UPDATE vlm_01m SET IMPORTODOC = 32 WHERE TCLIFOR = 'C'",
      "UPDATE vlm_cl SET SALDODARE = 32, SALDO = 32 WHERE CODICE = 'ROSSI'"},
     "vlm_01m", "registrazione 121", "dare = avere", "32", "33"},
    {"line without account", {"UPDATE vlm_01m SET CONTO = '' WHERE CONTO = '0301'"},
     "vlm_01m", "registrazione 121 riga 3 (operazione 42 VF)", "riga senza conto", "0", "3"},
    {"line without side", {"UPDATE vlm_01m SET SEZIONE = '' WHERE CONTO = '0401'"},
     "vlm_01m", "registrazione 122 riga 2 (operazione 7 AM)", "riga senza sezione", "0", "10"},
    {"customer line not the document total (entry balanced)",
     {"UPDATE vlm_01m SET IMPORTODOC = 34 WHERE TCLIFOR = 'C'", "UPDATE vlm_01m SET IMPORTODOC = 31 WHERE CONTO = '0501'",
      "UPDATE vlm_cl SET SALDODARE = 34, SALDO = 34 WHERE CODICE = 'ROSSI'",
      "UPDATE vlm_con SET SALDOAVERE = 31, SALDO = -31 WHERE CODICE = '0501'"},
     "vlm_01m", "operazione 42 VF", "riga del cliente = totale del documento", "33", "34"},
    {"VAT lines not the summary's VAT (entry balanced)",
     {"UPDATE vlm_01m SET IMPORTODOC = 1 WHERE CONTO = '0302'", "UPDATE vlm_01m SET IMPORTODOC = 11.20 WHERE CONTO = '0401'",
      "UPDATE vlm_con SET SALDODARE = 1, SALDO = 1 WHERE CODICE = '0302'",
      "UPDATE vlm_con SET SALDODARE = 11.20, SALDO = 11.20 WHERE CODICE = '0401'"},
     "vlm_01m", "operazione 7 AM", "righe iva = iva del riepilogo", "2.20", "1"},
    {"header total off its rows", {"UPDATE vlm_01t SET TOTALEL = 30 WHERE OPERAZIONE = 42"},
     "vlm_01t", "operazione 42 VF", "TOTALEL", "33", "30"},
    // A purchase whose rows and summary carry the goods, its header's total left at 0.
    {"purchase header total left at 0 beside its rows and summary", {"UPDATE vlm_01t SET TOTALEL = 0 WHERE OPERAZIONE = 7"},
     "vlm_01t", "operazione 7 AM", "TOTALEL", "10", "0"},
    {"purchase header pieces left at 0 beside its rows", {"UPDATE vlm_01t SET ARTICV = 0 WHERE OPERAZIONE = 7"},
     "vlm_01t", "operazione 7 AM", "ARTICV", "10", "0"},
    {"header pieces off its rows", {"UPDATE vlm_01t SET ARTICV = 2 WHERE OPERAZIONE = 42"},
     "vlm_01t", "operazione 42 VF", "ARTICV", "3", "2"},
    {"booked total off its rows", {"UPDATE vlm_01t SET ARTICP = 0 WHERE OPERAZIONE = 43"},
     "vlm_01t", "operazione 43 VF", "ARTICP", "1", "0"},
    // 10,40 less 10 %: the customer will pay 9,36 for the copy booked.
    {"booked value at the price before the row's discount", {"UPDATE vlm_01c SET SCO1 = 10 WHERE OPERAZIONE = 43"},
     "vlm_01t", "operazione 43 VF", "TOTALEP", "9.36", "10.40"},
    {"VAT summary off its rows (VAT 0 on a bucket)", {"UPDATE vlm_01i SET TOTIVA2 = 0 WHERE OPERMAGA = 42"},
     "vlm_01i", "operazione 42 VF", "TOTIVA (22)", "2.20", "0"},
    {"VAT summary taxable off its rows", {"UPDATE vlm_01i SET TOTIMP1 = 25 WHERE OPERMAGA = 42"},
     "vlm_01i", "operazione 42 VF", "TOTIMP (4)", "20", "25"},
    // The supplier's invoice of 10,00 + 2,20 with 10 % off its foot: 9,00 + 1,98.
    {"purchase summary without its footer discount", {"UPDATE vlm_01t SET SCONTO = 10 WHERE OPERAZIONE = 7"},
     "vlm_01i", "operazione 7 AM", "TOTIMP (22)", "9", "10"},
    {"purchase footer discount taken twice",
     {"UPDATE vlm_01t SET SCONTO = 10 WHERE OPERAZIONE = 7",
      "UPDATE vlm_01i SET TOTIMP1 = 8.10, TOTIVA1 = 1.782 WHERE OPERMAGA = 7"},
     "vlm_01i", "operazione 7 AM", "TOTIMP (22)", "9", "8.10"},
    // A share left of a code the purchase has no row of.
    {"VAT bucket of a code no row has", {"UPDATE vlm_01i SET CIVA2 = '4', TOTIMP2 = 0.0021, TOTIVA2 = -0.0021 WHERE OPERMAGA = 7"},
     "vlm_01i", "operazione 7 AM", "TOTIMP (4) di un codice senza righe", "0", "0.0021"},
    {"summary left by a deleted document", {"DELETE FROM vlm_01t WHERE OPERAZIONE = 7"},
     "vlm_01i", "operazione 7 AM", "riepilogo senza documento", "0", "12.20"},
    {"article stock off its rows", {"UPDATE vlm_art SET GIACENZA = 0 WHERE CODICE = 'LIB1'"},
     "vlm_art", "LIB1", "GIACENZA", "-2", "0"},
    {"store counter off its rows", {"UPDATE vlm_01s SET ACQUISTO = 6 WHERE CODICE = 'CAN1'"},
     "vlm_01s", "CAN1 magazzino 01", "ACQUISTO", "10", "6"},
    {"booked counter off its rows", {"UPDATE vlm_01s SET PRENOTATO = 0 WHERE CODICE = 'LIB1'"},
     "vlm_01s", "LIB1 magazzino 01", "PRENOTATO", "1", "0"},
    // Copies handed back from an earlier counter sale, recorded with the counters left as sold.
    {"sale reversal recorded, sold counter left",
     {"INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, MAGA) "
      "VALUES (-42, 'SV', 1, 'LIB1', 'SV', 1, 1, 10.40, '4', '01')"},
     "vlm_01s", "LIB1 magazzino 01", "VENDUTO", "1", "2"},
    {"stock row moved back twice (row deleted, counters left)", {"DELETE FROM vlm_01c WHERE OPERAZIONE = 7"},
     "vlm_art", "CAN1", "GIACENZA", "-1", "9"},
    {"order line not its bookings", {"UPDATE vlm_ord SET QUANTITA = -1 WHERE CODICE = 'LIB1'"},
     "vlm_ord", "LIB1 fornitore FORN1", "QUANTITA", "1", "-1"},
    {"order line never written", {"DELETE FROM vlm_ord"},
     "vlm_ord", "LIB1 fornitore FORN1", "QUANTITA (riga mancante)", "1", "0"},
    {"operation number used twice",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (42, 'VF', 'ROSSI', 'C')"},
     "vlm_01t/vlm_01tb", "vendite 42", "numero di operazione usato più volte", "1", "2"},
    {"invoice number used twice",
     {"UPDATE vlm_01t SET FAT = '5', DATAFAT = '2024-05-02' WHERE OPERAZIONE = 43"},
     "vlm_01t/vlm_01tb", "documento VF 5/ anno 2024", "numero di documento usato più volte", "1", "2"},
    {"delivery-note number used twice in one section",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, DATABOLLA, SEZIONALEBOLLA) VALUES "
      "(70, 'VF', 'ROSSI', 'C', '8', '2024-05-02', '2'), (71, 'VF', 'ROSSI', 'C', '8', '2024-06-03', '2'), "
      "(72, 'VF', 'ROSSI', 'C', '8', '2024-06-03', '3')"},
     "vlm_01t/vlm_01tb", "bolla 8/2 anno 2024", "numero di documento usato più volte", "1", "2"},
    {"numbered invoice whose customer line lacks its number",
     {"UPDATE vlm_01m SET DOCUMENTO = '' WHERE OPERMOMA = 42 AND TCLIFOR = 'C'"},
     "vlm_01m", "operazione 42 VF", "righe senza numero e data del documento 5", "0", "1"},
    {"purchase line with another date than the invoice's",
     {"UPDATE vlm_01m SET DATADOC = '2024-02-21' WHERE OPERMOMA = 7 AND TCLIFOR = 'F'"},
     "vlm_01m", "operazione 7 AM", "righe senza numero e data del documento F-9", "0", "1"},
    {"settled amount no collection made",
     {"UPDATE vlm_01m SET TOTPARTITA = 10 WHERE OPERMOMA = 42 AND TCLIFOR = 'C'"},
     "vlm_01m", "operazione 42 VF", "TOTPARTITA (incassi e pagamenti collegati)", "0", "10"},
    {"collection linked to the invoice that settled nothing",
     {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO) VALUES (130, 1, 0, 'VF', 42, 'C', 'ROSSI', 'A', 33, '5'), (130, 2, 0, '', 0, 'O', 'CASSA', 'D', 33, '')"},
     "vlm_01m", "operazione 42 VF", "TOTPARTITA (incassi e pagamenti collegati)", "33", "0"},
    {"invoice settled in full still open",
     {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO) VALUES (130, 1, 0, 'VF', 42, 'C', 'ROSSI', 'A', 33, '5'), (130, 2, 0, '', 0, 'O', 'CASSA', 'D', 33, '')",
      "UPDATE vlm_01m SET TOTPARTITA = 33, TESTPARTITA = 'A' WHERE OPERMOMA = 42 AND TCLIFOR = 'C'"},
     "vlm_01m", "operazione 42 VF", "TESTPARTITA (1 chiusa, 0 aperta)", "1", "0"},
    {"delivery note invoiced into a document, still to invoice",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'S', 42)"},
     "vlm_01tb", "operazione 60 VF", "TESTFATT 'N' (fatturata con l'operazione 42)", "1", "0"},
    {"supplier's delivery note completed with its invoice, still to invoice",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, FAT, TESTFATT) VALUES "
      "(61, 'AM', 'FORN1', 'F', 'B1', 'F-10', 'S')"},
     "vlm_01tb", "operazione 61 AM", "TESTFATT 'N' (completata con la fattura F-10)", "1", "0"},
    {"supplier return's delivery note completed with its credit note, still to invoice",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, FAT, TESTFATT) VALUES "
      "(65, 'BF', 'FORN1', 'F', 'R1', 'NC-4', 'S')"},
     "vlm_01tb", "operazione 65 BF", "TESTFATT 'N' (completata con la nota di credito NC-4)", "1", "0"},
    {"supplier's delivery note whose goods were all taken whole, still to invoice",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (62, 'AM', 'FORN1', 'F', 'B2', 'S')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF) VALUES "
      "(62, 'AM', 1, 'CAN1', 'AM', 0, 'S', 7, 7), (62, 'AM', 2, 'LIB1', 'CD', 0, 'N', 0, 0)"},
     "vlm_01tb", "operazione 62 AM", "TESTFATT 'N' (righe tutte acquisite)", "1", "0"},
    {"supplier's load kept among the operations, its goods all taken whole, still to invoice",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, FAT, TESTFATT) VALUES (63, 'AM', 'FORN1', 'F', 'B3', "
      "'', 'S')",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF) VALUES "
      "(63, 'AM', 1, 'CAN1', 'AM', 0, 'S', 7, 7)"},
     "vlm_01t", "operazione 63 AM", "TESTFATT 'N' (righe tutte acquisite)", "1", "0"},
    {"supplier's invoice open by its header and its movements, its own row closed",
     {"UPDATE vlm_01t SET TESTPARTITA = 'A' WHERE OPERAZIONE = 7", "UPDATE vlm_01m SET TESTPARTITA = 'C' WHERE OPERMOMA = 7 AND TCLIFOR = 'F'"},
     "vlm_01m", "vlm_01t operazione 7 AM", "TESTPARTITA della partita aperta", "0", "1"},
    {"supplier's invoice completed on its delivery note's foot, its own row closed",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, FAT, TESTFATT, TESTPARTITA) VALUES "
      "(66, 'AM', 'FORN1', 'F', 'B6', 'F-11', 'N', 'A')",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ, "
      "DOCUMENTO, TESTPARTITA) VALUES (131, 1, 66, 'AM', 'F', 'FORN1', 'A', 5, 1, 'F-11', 'C'), "
      "(131, 2, 66, 'AM', 'O', '0401', 'D', 5, 1, 'F-11', 'C')"},
     "vlm_01m", "vlm_01tb operazione 66 AM", "TESTPARTITA della partita aperta", "0", "1"},
    // A save refused after the rows went in, before the entry.
    {"numbered invoice without its entry",
     {"DELETE FROM vlm_01m WHERE OPERMOMA = 42", "UPDATE vlm_cl SET SALDODARE = 0, SALDO = 0 WHERE CODICE = 'ROSSI'",
      "UPDATE vlm_con SET SALDOAVERE = 0, SALDO = 0 WHERE CODICE IN ('0501', '0301')"},
     "vlm_01m", "operazione 42 VF", "registrazione del documento 5", "1", "0"},
    {"supplier's invoice without its entry",
     {"DELETE FROM vlm_01m WHERE OPERMOMA = 7", "UPDATE vlm_fo SET SALDOAVERE = 0, SALDO = 0 WHERE CODICE = 'FORN1'",
      "UPDATE vlm_con SET SALDODARE = 0, SALDO = 0 WHERE CODICE IN ('0401', '0302')"},
     "vlm_01m", "operazione 7 AM", "registrazione del documento F-9", "1", "0"},
    {"numbered credit note without its entry",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, DATA, FAT, DATAFAT, TOTALEL, ARTICV) VALUES "
      "(44, 'NC', 'ROSSI', 'C', 123, '2024-03-02', '2', '2024-03-02', 10.40, 1)",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(44, 'NC', 1, 'LIB1', 'NC', 1, 10.40, '4', '01')",
      "INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES (44, 'NC', '4', 10, 0.4)"},
     "vlm_01m", "operazione 44 NC", "registrazione del documento 2", "1", "0"},
    {"accounting number used by two documents",
     {"UPDATE vlm_01t SET OPERCO = 121 WHERE OPERAZIONE = 43"},
     "vlm_01t/vlm_01tb", "121", "numero contabile usato più volte", "1", "2"},
};

INSTANTIATE_TEST_SUITE_P(Casi, GuastiArchivio, ::testing::ValuesIn(guasti));

// Records written where one document joins another, where money is collected and where a
// figure is rounded, each as the fault left it.
const Guasto guastiGiunture[] = {
    // A counter sale of 10,40 collected whole, then 10,40 more added to its paid amount alone.
    {"counter sale paid above what its collections took",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, DATA, TOTALEL, PAGATO) VALUES "
      "(80, 'VF', 'ROSSI', 'C', 'VB', '2024-03-01', 10.40, 20.80)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ) VALUES "
      "(150, 1, 80, 'VF', 'C', 'ROSSI', 'A', 10.40, 1), (150, 2, 80, 'VF', 'O', '0101', 'D', 10.40, 1)"},
     "vlm_01t", "operazione 80 VF", "PAGATO (incassato sulla cassa e sul pos)", "10.40", "20.80"},
    // 40 collected on the invoice of 33 through its open item: the customer's credit, still open.
    {"open item in the customer's credit marked closed",
     {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO) VALUES (130, 1, 0, 'VF', 42, 'C', 'ROSSI', 'A', 40, '5'), (130, 2, 0, '', 0, 'O', '0101', 'D', 40, '')",
      "UPDATE vlm_01m SET TOTPARTITA = 40, TESTPARTITA = 'C' WHERE OPERMOMA = 42 AND TCLIFOR = 'C'"},
     "vlm_01m", "operazione 42 VF", "TESTPARTITA (1 chiusa, 0 aperta)", "0", "1"},
    // Collections the item's residual does not see: one linked to the invoice without its number,
    // one of its payment page naming another document. The residual the item's state and the
    // open-items card read (33) is not what the invoice charges less what settled it (13).
    {"open item's residual apart from what was charged less what was collected",
     {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO) VALUES (130, 1, 0, 'VF', 42, 'C', 'ROSSI', 'A', 10, ''), (130, 2, 0, '', 0, 'O', '0101', 'D', 10, ''), "
      "(131, 1, 42, 'VF', 0, 'C', 'ROSSI', 'A', 10, '4'), (131, 2, 42, 'VF', 0, 'O', '0101', 'D', 10, '4')",
      "UPDATE vlm_01m SET TOTPARTITA = 10 WHERE OPERMOMA = 42 AND TCLIFOR = 'C' AND OPERAZIONE = 121"},
     "vlm_01m", "operazione 42 VF", "residuo della partita 5 (dovuto meno incassato)", "13", "33"},
    // The note invoiced whole into 42, its row marked taken by the invoice (its copy on record),
    // its totals wiped.
    {"invoiced delivery note's totals wiped",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF, TOTALEL, ARTICV) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'N', 42, 0, 0)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'LIB1', 'VE', 2, 10.40, '4', '01', 'S', 42, 42)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA) "
      "VALUES (42, 'VF', 1, 'VLM_01TB', 60, 1, 'COPIA', 2, 1, 1)"},
     "vlm_01tb", "operazione 60 VF", "TOTALEL", "20.80", "0"},
    // The note invoiced whole into 42, its copy on record as taking its part off the note's
    // totals, which stayed: nothing is left of it to invoice.
    {"invoiced delivery note's totals left standing",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF, TOTALEL, ARTICV) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'N', 42, 20.80, 2)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(60, 'VF', 1, 'LIB1', 'VE', 2, 10.40, '4', '01')",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, INTERA, "
      "SCRITTA, TOLTA) VALUES (42, 'VF', 1, 'VLM_01TB', 60, 1, 'COPIA', 2, 20.80, 1, 1, 1)"},
     "vlm_01tb", "operazione 60 VF", "TOTALEL", "0", "20.80"},
    // The invoice bills 9 copies of the note's row of 8.
    {"invoice row copied from a delivery note changed apart from it",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'N', 42)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01')",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, OPEFATDIF) VALUES "
      "(42, 'VF', 3, 'CAN1', 'VE', 9, 12.20, '22', '01', 42)"},
     "vlm_01c", "operazione 42 VF", "righe copiate dai documenti fatturati (60), articolo CAN1", "8", "9"},
    {"invoice row acquired from a delivery note changed apart from it",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (60, 'VF', 'ROSSI', 'C', '3', 'N')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01', 'S', 42, 42)",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(42, 'VF', 3, 'CAN1', 'VE', 9, 12.20, '22', '01')",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA) VALUES "
      "(42, 'VF', 3, 'VLM_01TB', 60, 1, 'DDTVEN', 8, 1, 1)"},
     "vlm_01c", "operazione 42 VF riga 3", "QUA (quanto preso da vlm_01cb operazione 60 riga 1)", "8", "9"},
    // A supplier's note the acquisitions closed, whose row came back from the invoice, still
    // marked as not to invoice.
    {"supplier's delivery note with a row given back, still not to invoice",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (62, 'AM', 'FORN1', 'F', 'B2', 'N')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF) VALUES "
      "(62, 'AM', 1, 'CAN1', 'AM', 3, 'S', 7, 7), (62, 'AM', 2, 'LIB1', 'AM', 2, 'N', 0, 0)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA, "
      "CHIUDE) VALUES (7, 'AM', 0, 'VLM_01TB', 62, 1, 'DDT', 3, 1, 0, 1)"},
     "vlm_01tb", "operazione 62 AM", "TESTFATT 'S' (righe ancora da fatturare: 1)", "1", "0"},
    // The same note waiting again, the closing mark of its other row's acquisition kept: the
    // person's "Da NON fatturare" saved next would be taken for the program's.
    {"supplier's delivery note waiting again, its closing mark kept",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (62, 'AM', 'FORN1', 'F', 'B2', 'S')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF) VALUES "
      "(62, 'AM', 1, 'CAN1', 'AM', 3, 'S', 7, 7), (62, 'AM', 2, 'LIB1', 'AM', 2, 'N', 0, 0)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA, "
      "CHIUDE) VALUES (7, 'AM', 0, 'VLM_01TB', 62, 1, 'DDT', 3, 1, 0, 1)"},
     "vlm_acquisiti", "operazione 62 AM (vlm_01tb)", "CHIUDE (la bolla attende la fattura)", "0", "1"},
    // The figures a document's rows give, left stale or unrounded between writes.
    {"deferred invoice written with nothing to collect", {"UPDATE vlm_01t SET DIFFERENZA = 0 WHERE OPERAZIONE = 42"},
     "vlm_01t", "operazione 42 VF", "DIFFERENZA (da incassare secondo i movimenti)", "33", "0"},
    {"summary held to four decimals", {"UPDATE vlm_01i SET TOTIMP1 = 19.9984, TOTIVA1 = 0.8016 WHERE OPERMAGA = 42"},
     "vlm_01i", "operazione 42 VF", "TOTIMP1 in centesimi", "20", "19.9984"},
    {"entry line held to four decimals",
     {"UPDATE vlm_01m SET IMPORTODOC = 30.0016 WHERE OPERMOMA = 42 AND CONTO = '0501'"},
     "vlm_01m", "registrazione 121 riga 2 (operazione 42 VF)", "IMPORTODOC in centesimi", "30", "30.0016"},
    // A bucket a cent off its rows' taxable amount, its VAT a cent off the other way.
    {"bucket a cent off its rows", {"UPDATE vlm_01i SET TOTIMP2 = 9.99, TOTIVA2 = 2.21 WHERE OPERMAGA = 42"},
     "vlm_01i", "operazione 42 VF", "TOTIMP (22)", "10", "9.99"},
    // A booking row taken back and changed afterwards: its quantity and a summary no row gives.
    {"row taken back carrying a quantity",
     {"INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(43, 'VF', 2, 'LIB1', 'RE', 6, 10.40, '4', '01')"},
     "vlm_01c", "operazione 43 VF riga 2", "QUA della riga eliminata", "0", "6"},
    {"summary of a booking whose rows give nothing",
     {"INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES (43, 'VF', '4', 57.69, 2.31)"},
     "vlm_01i", "operazione 43 VF", "TOTIMP (4)", "0", "57.69"},
    // A supplier's note whose row was written by taking another note's row whole: the goods
    // count once, on the source row (9 + 100, not 9 + 200).
    {"stock counting a note's row written by taking another note's",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES "
      "(62, 'AM', 'FORN1', 'F', 'B2', 'N'), (64, 'AM', 'FORN1', 'F', 'B4', 'S')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, TEST_ACQU, OPE_ACQU, OPEFATDIF) VALUES "
      "(62, 'AM', 1, 'CAN1', 'AM', 100, '01', 'S', 64, 64), (64, 'AM', 1, 'CAN1', 'AM', 100, '01', 'N', 0, 0)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA) VALUES "
      "(64, 'AM', 1, 'VLM_01TB', 62, 1, 'DDT', 100, 1, 1)",
      "UPDATE vlm_art SET GIACENZA = 209 WHERE CODICE = 'CAN1'"},
     "vlm_art", "CAN1", "GIACENZA", "109", "209"},
    {"transport and other expenses of one VAT code in two groups",
     {"UPDATE vlm_01i SET CIVATRA = '22', IMPTRA = 100, IVATRA = 22, CIVAALT = '22', IMPALT = 50, IVAALT = 11 "
      "WHERE OPERMAGA = 42"},
     "vlm_01i", "operazione 42 VF", "IMPALT + IVAALT (spese del codice 22 in un gruppo precedente)", "0", "61"},
    // A counter sale collected by its lines, its header saying nothing was paid: the second F2
    // reads the header alone and offers the whole sale again.
    {"counter sale's paid amount apart from its collection lines",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, DATA, TOTALEL, PAGATO) VALUES "
      "(80, 'VF', 'ROSSI', 'C', 'VB', '2024-03-01', 10.40, 0)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ) VALUES "
      "(150, 1, 80, 'VF', 'C', 'ROSSI', 'A', 10.40, 1), (150, 2, 80, 'VF', 'O', '0101', 'D', 10.40, 1)"},
     "vlm_01t", "operazione 80 VF", "PAGATO (incassato sulla cassa e sul pos)", "10.40", "0"},
    {"teacher written without a name", {"INSERT INTO vlm_ins (CODICE) VALUES ('I0001')"},
     "vlm_ins", "I0001", "CO_NO (record senza nome)", "1", "0"},
    // A deposit of 10 paid on the booking, 15 of it used as payment.
    {"booking's deposit used above what was paid", {"UPDATE vlm_01t SET ACCONPREN = -5, PAGATO = 15 WHERE OPERAZIONE = 43"},
     "vlm_01t", "operazione 43 VF", "ACCONPREN (cauzione utilizzata oltre quella versata)", "0", "-5"},
    // Note 3 of ROSSI invoiced whole into invoice 42, 70 collected on the note afterwards.
    {"delivery note invoiced whole collecting on its own",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'N', 42)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01', 'S', 42, 42)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, "
      "TIPORIGA) VALUES (150, 1, 60, 'VF', 'C', 'ROSSI', 'A', 70, '3', 'P'), (150, 2, 60, 'VF', 'O', '0101', 'D', 70, '3', 'P')"},
     "vlm_01m", "vlm_01tb operazione 60 VF", "incassi del documento fatturato (operazione 42)", "0", "70"},
    // Note 5 of ROSSI collected 13 under its number, which invoice 42 shares; the invoice's
    // item, settled 20 by a journal entry, was closed by the note's collection.
    {"open item closed by another document's collection under its number",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (60, 'VF', 'ROSSI', 'C', '5', 'S')",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO, TIPORIGA) VALUES (130, 1, 0, 'VF', 42, 'C', 'ROSSI', 'A', 20, '5', ''), "
      "(130, 2, 0, '', 0, 'O', '0101', 'D', 20, '', ''), (150, 1, 60, 'VF', 0, 'C', 'ROSSI', 'A', 13, '5', 'P'), "
      "(150, 2, 60, 'VF', 0, 'O', '0101', 'D', 13, '5', 'P')",
      "UPDATE vlm_01m SET TOTPARTITA = 20, TESTPARTITA = 'C' WHERE OPERMOMA = 42 AND TCLIFOR = 'C' AND OPERAZIONE = 121"},
     "vlm_01m", "operazione 42 VF", "TESTPARTITA (1 chiusa, 0 aperta)", "0", "1"},
    // A collection on invoice 42's payment page naming number 4.
    {"payment page's collection under a number not its document's",
     {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, "
      "TIPORIGA) VALUES (131, 1, 42, 'VF', 'C', 'ROSSI', 'A', 10, '4', 'P'), (131, 2, 42, 'VF', 'O', '0101', 'D', 10, '4', 'P')"},
     "vlm_01m", "registrazione 131 riga 1 (operazione 42 VF)", "incasso sotto il numero 4, non del suo documento", "0", "10"},
    // Note 3 invoiced whole into 42, its row given back and taken again: every row is the
    // invoice's again, the header names none.
    {"delivery note invoiced whole whose every row the invoice holds again, linked to none",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'N', 0)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01', 'S', 42, 42), "
      "(60, 'VF', 2, 'LIB1', 'VE', 1, 10.40, '4', '01', 'S', 42, 42)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA) VALUES "
      "(42, 'VF', 3, 'VLM_01TB', 60, 1, 'COPIA', 8, 1, 1), (42, 'VF', 4, 'VLM_01TB', 60, 2, 'DDTVEN', 1, 1, 1)"},
     "vlm_01tb", "operazione 60 VF", "OPEFATDIF (ogni riga nella fattura dell'operazione 42)", "42", "0"},
    // The invoice took the note's row of 5 x 24,00 whole at 22,00 a copy, and the note's row was
    // given 22,00 too: given back it would ask 22,00 of the note and take 120 back into its totals.
    {"delivery note's row given its taker's price while taken",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (60, 'VF', 'ROSSI', 'C', '3', 'N')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 5, 22, '22', '01', 'S', 42, 42)",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(42, 'VF', 3, 'CAN1', 'VE', 5, 22, '22', '01')",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, INTERA, "
      "SCRITTA, UNAVOLTA, TQUASORG) VALUES (42, 'VF', 3, 'VLM_01TB', 60, 1, 'DDTVEN', 5, 120, 1, 1, 1, 'VE')"},
     "vlm_01cb", "operazione 60 VF riga 1", "IMPORTO tolto dai totali dalla presa dell'operazione 42 riga 3", "110", "120"},
    // Note 3's gift of 5 CAN1 (F6) taken with the whole note into the invoice, billed there at 24,00.
    {"delivery note's gift billed by the invoice that took the note whole",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'N', 42)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TIPOF, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'OC', 5, 24, '22', '01', 'F6', 'S', 42, 42)",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) VALUES "
      "(42, 'VF', 3, 'CAN1', 'VE', 5, 24, '22', '01')",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, INTERA, "
      "SCRITTA, NOTAINTERA, TQUASORG) VALUES (42, 'VF', 3, 'VLM_01TB', 60, 1, 'DDTVEN', 5, 0, 1, 1, 1, 'OC')"},
     "vlm_01c", "operazione 42 VF riga 3",
     "importo della riga presa con la bolla intera da vlm_01cb operazione 60 riga 1 (omaggio)", "0", "120"},
    // Note 3's first row taken whole into invoice 42 took its 70 collected there; a row written
    // into the note since waits to be invoiced, the 70 still on the invoice.
    {"delivery note's collection left on the invoice once a row of it waits again",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (60, 'VF', 'ROSSI', 'C', '3', 'S')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01', 'S', 42, 42), "
      "(60, 'VF', 2, 'LIB1', 'VE', 1, 10.40, '4', '01', 'N', 0, 0)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA) VALUES "
      "(42, 'VF', 3, 'VLM_01TB', 60, 1, 'DDTVEN', 8, 1, 1)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, EXOPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO, TIPORIGA) VALUES (150, 1, 42, 60, 'VF', 'C', 'ROSSI', 'A', 70, '3', 'P'), "
      "(150, 2, 42, 60, 'VF', 'O', '0101', 'D', 70, '3', 'P')"},
     "vlm_01m", "vlm_01tb operazione 60 VF", "incassi della bolla sulla fattura dell'operazione 42", "0", "70"},
    // Note 3's one row left taken whole into invoice 42 (its other row taken back on the note),
    // the 70 collected on the note still its own.
    {"delivery note with nothing left to invoice keeping its collection",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT) VALUES (60, 'VF', 'ROSSI', 'C', '3', 'N')",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01', 'S', 42, 42)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA) VALUES "
      "(42, 'VF', 3, 'VLM_01TB', 60, 1, 'DDTVEN', 8, 1, 1)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, "
      "TIPORIGA) VALUES (150, 1, 60, 'VF', 'C', 'ROSSI', 'A', 70, '3', 'P'), (150, 2, 60, 'VF', 'O', '0101', 'D', 70, '3', 'P')"},
     "vlm_01m", "vlm_01tb operazione 60 VF", "incassi della bolla con la merce tutta fatturata (vanno alla fattura dell'operazione 42)",
     "0", "70"},
    // Note 3 invoiced whole into 42 and waiting again (a copy given back), its other row's copy
    // still the invoice's; the row's marks freed (the deletion of a later invoice that held it).
    {"delivery note's row an invoice's copy holds left free",
     {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, TESTFATT, OPEFATDIF) VALUES "
      "(60, 'VF', 'ROSSI', 'C', '3', 'S', 0)",
      "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, TEST_ACQU, OPE_ACQU, "
      "OPEFATDIF) VALUES (60, 'VF', 1, 'CAN1', 'VE', 8, 12.20, '22', '01', 'N', 0, 0)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, INTERA, SCRITTA, "
      "TOLTA) VALUES (42, 'VF', 3, 'VLM_01TB', 60, 1, 'COPIA', 8, 80, 1, 1, 1)"},
     "vlm_01cb", "operazione 60 VF riga 1", "OPE_ACQU (riga della copia della fattura dell'operazione 42)", "42", "0"},
    // Invoice 42 refunded 10 of what booking 43, invoiced into it as a voucher, had collected;
    // then the booking left it (its row still the invoice's) with the whole collection, 10 in
    // credit: 42 asks for 43, its 33 and the 10 it refunded out of money it no longer holds.
    {"invoice asking again for a refund paid out of money that left it",
     {"INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "DOCUMENTO) VALUES (130, 1, 0, 'VF', 42, 'C', 'ROSSI', 'D', 10, '5'), (130, 2, 0, '', 0, 'O', '0101', 'A', 10, '')",
      "UPDATE vlm_01t SET MENUPROV = 'VF', PAGATO = -10, DIFFERENZA = 43 WHERE OPERAZIONE = 42",
      "UPDATE vlm_01t SET MENUPROV = 'VP', DIFFERENZA = -10 WHERE OPERAZIONE = 43",
      "UPDATE vlm_01c SET OPE_ACQU = 42, TEST_ACQU = 'S', OPEFATDIF = 42 WHERE OPERAZIONE = 43"},
     "vlm_01t", "operazione 42 VF", "PAGATO (rimborsato al più quanto incassato", "0", "-10"},
    // Operation 44 of ROSSI charges 12,20 of transport on its own entry and holds one text row;
    // invoiced into 42 as a voucher, 42 holds a copy of that row alone: 44's page refuses, 42
    // asks nothing of it, and the 12,20 is collected nowhere.
    {"operation invoiced as a voucher with no goods in its invoice",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, DATA, MENUPROV, SPESETRA, DIFFERENZA, TESTFATT, "
      "OPEFATDIF) VALUES (44, 'VF', 'ROSSI', 'C', 123, '2024-03-01', 'VF', 10, 12.20, 'N', 42)",
      "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DESCRIZ, OPEFATDIF) VALUES "
      "(44, 'VF', 1, '', 'VE', 1, 'Rif. DDT N. 6', 42), (42, 'VF', 3, '', 'VE', 1, 'Rif. DDT N. 6', 42)",
      "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA, CODICE) "
      "VALUES (42, 'VF', 3, 'VLM_01T', 44, 1, 'COPIA', 1, 1, 1, '')",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ) VALUES "
      "(123, 1, 44, 'VF', 'C', 'ROSSI', 'D', 12.20, 1), (123, 2, 44, 'VF', 'O', '0502', 'A', 10, 1), "
      "(123, 3, 44, 'VF', 'O', '0301', 'A', 2.20, 1)"},
     "vlm_01t", "operazione 44 VF", "OPEFATDIF (fatturata come buono in una fattura che ne tiene la merce)", "0", "42"},
};

INSTANTIATE_TEST_SUITE_P(Giunture, GuastiArchivio, ::testing::ValuesIn(guastiGiunture));

// An invoice of 33 that collected 40 (lowered after it was collected) leaves ROSSI 7 in credit:
// its open item stays open with its residual below nothing, whichever road collected it.
TEST_F(VerificaArchivio, AnOpenItemInThePartysCreditIsNoFault) {
    const struct {
        const char* nome;
        qint64 opermoma, collegata;
        const char* totpartita;
    } casi[] = {{"by journal entry, taken from the open items", 0, 42, "40"}, {"on its payment page", 42, 0, "0"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        db().execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 130"));
        db().execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = 0, SALDO = SALDODARE WHERE CODICE = 'ROSSI'"));
        db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 0, SALDO = -SALDOAVERE WHERE CODICE = '0101'"));
        linea(130, 1, c.opermoma, "VF", "C", "ROSSI", "A", "40");
        linea(130, 2, c.opermoma, "VF", "O", "0101", "D", "40");
        db().execute(QStringLiteral("UPDATE vlm_01m SET DAMAGAZZ = 0, OPEMAGACOLLE = ?, DOCUMENTO = '5' WHERE OPERAZIONE = 130 "
                                    "AND TCLIFOR = 'C'"),
                     {c.collegata});
        db().execute(QStringLiteral("UPDATE vlm_01m SET DAMAGAZZ = 0, TIPORIGA = 'P' WHERE OPERAZIONE = 130"));
        db().execute(QStringLiteral("UPDATE vlm_01m SET TOTPARTITA = ?, TESTPARTITA = 'A' WHERE OPERMOMA = 42 AND TCLIFOR = 'C' "
                                    "AND OPERAZIONE = 121"),
                     {eur(c.totpartita).toVariant()});
        db().execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = -7, PAGATO = 40 WHERE OPERAZIONE = 42"));
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A counter sale of 20,80 collected whole, then copies of 10,40 handed back from an earlier
// sale: it charges 10,40 on 20,80 collected, the customer's credit the recalculation offers back.
TEST_F(VerificaArchivio, ACounterSaleLoweredAfterItsCollectionIsTheCustomersCredit) {
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, DATA, TOTALEL, STORNO_AV, "
                                "PAGATO) VALUES (80, 'VF', 'ROSSI', 'C', 'VB', '2024-03-01', 20.80, 10.40, 20.80)"));
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DAMAGAZZ) VALUES (150, 1, 80, 'VF', 'C', 'ROSSI', 'A', 20.80, 1), "
                                "(150, 2, 80, 'VF', 'O', '0101', 'D', 20.80, 1)"));
    const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), base);
    for (const Violazione& x : v)
        EXPECT_FALSE(x.chiave == QLatin1String("operazione 80 VF") && x.tabella == QLatin1String("vlm_01t") &&
                     (x.voce.startsWith(QLatin1String("PAGATO")) || x.voce.startsWith(QLatin1String("incassato"))))
            << x.voce.toStdString();
}

// A day that touched every document, article and account of the archive, as the check of a
// scope takes it.
posting::verifica::Portata tuttoToccato(db::Database& db) {
    posting::verifica::Portata p;
    auto leggi = [&](const char* sql, auto metti) {
        for (db::Recordset rs = db.openRecordset(QString::fromUtf8(sql)); !rs.EOF_(); rs.MoveNext())
            metti(rs);
    };
    for (const char* sql : {"SELECT OPERAZIONE FROM vlm_01t", "SELECT OPERAZIONE FROM vlm_01tb",
                            "SELECT OPERAZIONE FROM vlm_01c", "SELECT OPERAZIONE FROM vlm_01cb",
                            "SELECT OPERMAGA FROM vlm_01i"})
        leggi(sql, [&](db::Recordset& rs) { p.operazioni.insert(rs.field(0).toLong()); });
    leggi("SELECT OPERAZIONE FROM vlm_01m", [&](db::Recordset& rs) { p.registrazioni.insert(rs.field(0).toLong()); });
    leggi("SELECT CODICE FROM vlm_art", [&](db::Recordset& rs) { p.articoli.insert(rs.field(0).str()); });
    leggi("SELECT 'C', CODICE FROM vlm_cl UNION SELECT 'F', CODICE FROM vlm_fo UNION SELECT 'O', CODICE FROM vlm_con",
          [&](db::Recordset& rs) { p.conti.insert({rs.field(0).str(), rs.field(1).str()}); });
    return p;
}

QStringList testi(const std::vector<Violazione>& v) {
    QStringList out;
    for (const Violazione& x : v)
        out << x.testo();
    out.sort();
    return out;
}

// What is left to collect is what the document's card gives, in every variant of the check: a
// sale moved off the counter into an invoice or a suspended sale holding nothing of its 21,80 or
// 31,80 to collect, a counter sale lowered to 10,40 after 16,80 was collected holding nothing of
// the 6,40 it owes the customer.
TEST_F(VerificaArchivio, WhatIsLeftToCollectIsHeldByEveryVariantOfTheCheck) {
    const struct Caso {
        const char* nome;
        const char* tabella;
        qint64 operazione;
        const char* menu;
        // Each line: accounting number, party kind, account, side, amount.
        std::vector<std::tuple<int, const char*, const char*, const char*, const char*>> linee;
        const char* atteso;
    } casi[] = {
        {"sale moved off the counter into an invoice", "vlm_01t", 80, "VF",
         {{150, "C", "ROSSI", "D", "21.80"}, {150, "O", "0501", "A", "20.96"}, {150, "O", "0301", "A", "0.84"}}, "21.80"},
        {"sale moved off the counter into a suspended sale", "vlm_01tb", 81, "VB",
         {{151, "C", "ROSSI", "D", "31.80"}, {151, "O", "0501", "A", "30.58"}, {151, "O", "0301", "A", "1.22"}}, "31.80"},
        {"counter sale lowered after it was paid", "vlm_01t", 82, "VB",
         {{152, "C", "ROSSI", "D", "10.40"}, {152, "O", "0501", "A", "10"}, {152, "O", "0301", "A", "0.40"},
          {153, "C", "ROSSI", "A", "16.80"}, {153, "O", "0101", "D", "16.80"}},
         "-6.40"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, DATA, DIFFERENZA) VALUES "
                                    "(?, 'VF', 'ROSSI', 'C', ?, '2024-03-01', 0)")
                         .arg(QLatin1String(c.tabella)),
                     {c.operazione, QLatin1String(c.menu)});
        int n = 0;
        for (const auto& [opecon, tc, conto, sezione, importo] : c.linee)
            linea(opecon, ++n, c.operazione, "VF", tc, conto, sezione, importo);
        posting::verifica::Memoria memoria;
        const std::pair<const char*, std::function<std::vector<Violazione>()>> varianti[] = {
            {"intera", [&] { return posting::verifica::verificaArchivio(db()); }},
            {"da un riferimento", [&] { return posting::verifica::verificaArchivio(db(), base); }},
            {"del giorno", [&] { return posting::verifica::verificaArchivio(db(), base, tuttoToccato(db())); }},
            {"con la memoria", [&] { return posting::verifica::verificaArchivio(db(), base, tuttoToccato(db()), memoria); }},
        };
        const QString chiave = QStringLiteral("operazione %1 VF").arg(c.operazione);
        for (const auto& [variante, verifica] : varianti) {
            const std::vector<Violazione> v = verifica();
            EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const Violazione& x) {
                return x.tabella == QLatin1String(c.tabella) && x.chiave == chiave &&
                       x.voce == QStringLiteral("DIFFERENZA (da incassare secondo i movimenti)") && x.atteso == eur(c.atteso) &&
                       x.trovato.isZero();
            })) << variante << ":\n" << posting::verifica::elenco(v).toStdString();
        }
    }
}

// The archive keeps figures as doubles: what a load of some thousand billions has left to pay
// reads back a few ten-thousandths off what was written, and that is no fault; a ten-thousandth
// off on an everyday figure is.
TEST_F(VerificaArchivio, WhatIsLeftToCollectIsReadAsTheArchiveHoldsIt) {
    const struct {
        const char* importo;
        const char* differenza;
        bool guasto;
    } casi[] = {{"1540500010136.12", "1540500010136.1202", false}, {"113.53", "113.5301", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.importo);
        db().execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERMOMA = 7"));
        linea(122, 1, 7, "AM", "F", "FORN1", "A", c.importo);
        linea(122, 2, 7, "AM", "O", "0401", "D", c.importo);
        db().execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = ? WHERE OPERAZIONE = 7"), {eur(c.differenza).toVariant()});
        const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), base);
        EXPECT_EQ(std::any_of(v.begin(), v.end(),
                              [](const Violazione& x) { return x.voce.startsWith(QLatin1String("DIFFERENZA")); }),
                  c.guasto)
            << posting::verifica::elenco(v).toStdString();
    }
}

// Each fault, on a document the day touched, is found by the check of the day's work as the
// whole check finds it: every rule runs for the documents of a scope. A number two delivery
// notes share and a teacher's name are no document's: the whole check finds them.
TEST_P(GuastiArchivio, OnATouchedDocumentIsFoundByTheCheckOfTheDay) {
    const Guasto& g = GetParam();
    for (const char* sql : g.sql)
        db().execute(QString::fromUtf8(sql));
    const QStringList intero = testi(posting::verifica::verificaArchivio(db(), base));
    const QStringList delGiorno = testi(posting::verifica::verificaArchivio(db(), base, tuttoToccato(db())));
    if (QLatin1String(g.chiave).startsWith(QLatin1String("bolla ")) || QLatin1String(g.tabella) == QLatin1String("vlm_ins")) {
        EXPECT_FALSE(intero.isEmpty()) << g.nome;
        return;
    }
    EXPECT_EQ(delGiorno.join(QLatin1Char('\n')).toStdString(), intero.join(QLatin1Char('\n')).toStdString()) << g.nome;
}

// The check of a day's work reads what the day touched by index, on a year's archive as on one
// never analysed: no statement of it walks a journal, row, stock, article or header table.
TEST_F(VerificaArchivio, TheCheckOfTheDayReadsByIndex) {
    const posting::verifica::Portata tutto = tuttoToccato(db());
    RaccoltaIstruzioni r(db());
    r.accendi();
    const auto v = posting::verifica::verificaArchivio(db(), base, tutto);
    // With what the days before read: the first reading of each article and account, then a day.
    posting::verifica::Memoria memoria;
    const auto primo = posting::verifica::verificaArchivio(db(), base, tutto, memoria);
    const auto dopo = posting::verifica::verificaArchivio(db(), base, tutto, memoria);
    r.spegni();
    EXPECT_TRUE(v.empty()) << posting::verifica::elenco(v).toStdString();
    EXPECT_TRUE(primo.empty() && dopo.empty()) << posting::verifica::elenco(primo).toStdString();
    for (auto statistiche : {&senzaStatistiche, &statisticheArchivioGrande, &statisticheGiornaleAMano}) {
        statistiche(db());
        const QStringList scansioni = scansioniTabelleGrandi(db(), r.istruzioni());
        EXPECT_TRUE(scansioni.isEmpty()) << scansioni.join(QLatin1String("\n\n")).toStdString();
    }
}

// The whole check and the check of a day reach a document's journal lines by the document, never
// by its party's account, whatever the archive's statistics say: on a journal of many hand
// entries and short accounts the open states read each document with its party's whole history
// (the whole check of the benchmarks' archive at 14 times its floor).
TEST_F(VerificaArchivio, TheCheckReadsNoPartysHistoryForEachDocument) {
    RaccoltaIstruzioni r(db());
    r.accendi();
    const auto intero = posting::verifica::verificaArchivio(db(), base);
    posting::verifica::Memoria memoria;
    const auto giorno = posting::verifica::verificaArchivio(db(), base, tuttoToccato(db()));
    const auto notte = posting::verifica::verificaArchivio(db(), base, tuttoToccato(db()), memoria);
    r.spegni();
    EXPECT_TRUE(intero.empty() && giorno.empty() && notte.empty()) << posting::verifica::elenco(intero).toStdString();
    for (auto statistiche : {&senzaStatistiche, &statisticheArchivioGrande, &statisticheGiornaleAMano}) {
        statistiche(db());
        const QStringList letture = lettureDelContoPerRiga(db(), r.istruzioni());
        EXPECT_TRUE(letture.isEmpty()) << letture.join(QLatin1String("\n\n")).toStdString();
    }
}

// A fault on a document, article or account the day did not touch is left to the whole check;
// the same check finds what the day did touch.
TEST_F(VerificaArchivio, TheCheckOfTheDayLeavesUntouchedDocumentsToTheWholeCheck) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = 30 WHERE OPERAZIONE = 42"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0 WHERE CODICE = 'LIB1'"));
    db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 30 WHERE CODICE = 'ROSSI'"));
    db().execute(QStringLiteral("UPDATE vlm_01s SET ACQUISTO = 6 WHERE CODICE = 'CAN1'"));
    db().execute(QStringLiteral("UPDATE vlm_fo SET SALDOAVERE = 0 WHERE CODICE = 'FORN1'"));
    // The day wrote the purchase 7 alone: CAN1, FORN1 and its accounts.
    posting::verifica::Portata acquisto;
    acquisto.operazioni = {7};
    const QStringList delGiorno = testi(posting::verifica::verificaArchivio(db(), base, acquisto));
    const QStringList intero = testi(posting::verifica::verificaArchivio(db(), base));
    for (const char* voce : {"vlm_01t operazione 42 VF - TOTALEL", "vlm_art LIB1 - GIACENZA", "vlm_cl ROSSI - SALDODARE"}) {
        EXPECT_TRUE(intero.join(QLatin1Char('\n')).contains(QLatin1String(voce))) << voce;
        EXPECT_FALSE(delGiorno.join(QLatin1Char('\n')).contains(QLatin1String(voce))) << voce;
    }
    for (const char* voce : {"vlm_01s CAN1 magazzino 01 - ACQUISTO: righe 10, archivio 6",
                             "vlm_fo FORN1 - SALDOAVERE: righe 12,2, archivio 0"}) {
        EXPECT_TRUE(delGiorno.contains(QLatin1String(voce))) << voce << "\n" << delGiorno.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(intero.contains(QLatin1String(voce))) << voce;
    }
    // The day that wrote the sale 42 instead: its header, its article and its customer.
    posting::verifica::Portata vendita;
    vendita.operazioni = {42};
    const QString vendite = testi(posting::verifica::verificaArchivio(db(), base, vendita)).join(QLatin1Char('\n'));
    for (const char* voce : {"vlm_01t operazione 42 VF - TOTALEL", "vlm_art LIB1 - GIACENZA", "vlm_cl ROSSI - SALDODARE"})
        EXPECT_TRUE(vendite.contains(QLatin1String(voce))) << voce << "\n" << vendite.toStdString();
}

// The check of each day with what the days before read of stock and balances: a document or
// registration the day touched is read afresh and its old part given back, so that every day it
// finds what reading each article's rows and each account's lines finds, faults and all.
TEST_F(VerificaArchivio, TheCheckOfTheDayWithTheDaysBeforeFindsWhatReadingItAllFinds) {
    using posting::verifica::Portata;
    posting::verifica::Memoria memoria;
    ASSERT_TRUE(posting::verifica::verificaArchivio(db(), base, tuttoToccato(db()), memoria).empty());
    const struct {
        const char* nome;
        std::function<void()> scrivi;
        Portata portata;
        bool guasto; // the day leaves a figure wrong
    } giorni[] = {
        {"two more copies of LIB1 on the invoice, its counters moved",
         [&] {
             db().execute(QStringLiteral("UPDATE vlm_01c SET QUA = 4 WHERE OPERAZIONE = 42 AND CODICE = 'LIB1'"));
             db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = -4 WHERE CODICE = 'LIB1'"));
             db().execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = 4 WHERE CODICE = 'LIB1'"));
         },
         {{42}, {}, {QStringLiteral("LIB1")}, {}}, true /* the header's totals stay behind */},
        {"one more, the counters left behind",
         [&] { db().execute(QStringLiteral("UPDATE vlm_01c SET QUA = 5 WHERE OPERAZIONE = 42 AND CODICE = 'LIB1'")); },
         {{42}, {}, {QStringLiteral("LIB1")}, {}}, true},
        {"the purchase's row moved to LIB1",
         [&] { db().execute(QStringLiteral("UPDATE vlm_01c SET CODICE = 'LIB1' WHERE OPERAZIONE = 7")); },
         {{7}, {}, {QStringLiteral("CAN1"), QStringLiteral("LIB1")}, {}}, true},
        {"a new sale of CAN1 with its counters",
         [&] {
             testata(44, "VF", "ROSSI", 0, "TOTALEL = 12.20, ARTICV = 1");
             riga(44, "VF", 1, "CAN1", "VE", "1", "12.20", "22");
             db().execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = VENDUTO + 1 WHERE CODICE = 'CAN1'"));
             db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA - 1 WHERE CODICE = 'CAN1'"));
         },
         {{44}, {}, {QStringLiteral("CAN1")}, {}}, true},
        {"the purchase's row deleted",
         [&] { db().execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = 7")); },
         {{7}, {}, {QStringLiteral("LIB1")}, {}}, true},
        {"the invoice's customer line moved to BIANCHI, both balances moved",
         [&] {
             db().execute(QStringLiteral("UPDATE vlm_01m SET CONTO = 'BIANCHI' WHERE OPERAZIONE = 121 AND TCLIFOR = 'C'"));
             db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = SALDODARE - 33 WHERE CODICE = 'ROSSI'"));
             db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = SALDODARE + 33 WHERE CODICE = 'BIANCHI'"));
             db().execute(QStringLiteral("UPDATE vlm_cl SET SALDO = SALDODARE - SALDOAVERE"));
         },
         {{}, {121}, {}, {{QStringLiteral("C"), QStringLiteral("ROSSI")}}}, true},
        {"the sales line raised, its account left behind",
         [&] { db().execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = 31 WHERE OPERAZIONE = 121 AND CONTO = '0501'")); },
         {{}, {121}, {}, {}}, true},
    };
    for (const auto& g : giorni) {
        g.scrivi();
        const QStringList conMemoria = testi(posting::verifica::verificaArchivio(db(), base, g.portata, memoria));
        const QStringList tutto = testi(posting::verifica::verificaArchivio(db(), base, g.portata));
        EXPECT_EQ(conMemoria.join(QLatin1Char('\n')).toStdString(), tutto.join(QLatin1Char('\n')).toStdString()) << g.nome;
        EXPECT_EQ(!tutto.isEmpty(), g.guasto) << g.nome << "\n" << tutto.join(QLatin1Char('\n')).toStdString();
    }
    // What it takes from the days before is what they read: a row of a document no day touched,
    // changed behind the check's back, is the whole check's.
    db().execute(QStringLiteral("UPDATE vlm_01c SET QUA = 3 WHERE OPERAZIONE = 43"));
    const Portata vendita{{42}, {}, {QStringLiteral("LIB1")}, {}};
    const QString conMemoria = testi(posting::verifica::verificaArchivio(db(), base, vendita, memoria)).join(QLatin1Char('\n'));
    EXPECT_FALSE(conMemoria.contains(QLatin1String("PRENOTATO"))) << conMemoria.toStdString();
    EXPECT_TRUE(testi(posting::verifica::verificaArchivio(db(), base)).join(QLatin1Char('\n')).contains(QLatin1String("LIB1 magazzino 01 - PRENOTATO")));
}

// A header this workstation lists among those it holds, its lock taken in a transaction the
// caller then rolled back: a busy refusal would mark it to be put right though nobody held it.
TEST_F(VerificaArchivio, AHeaderListedAsHeldWithoutItsLockIsNamed) {
    const posting::TestataBloccabile t{QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")};
    {
        db::Transaction tr(db());
        ASSERT_TRUE(posting::PROVAblocco(db(), t, QStringLiteral("PROVA")).preso);
    }
    const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), base);
    const bool trovata = std::any_of(v.begin(), v.end(), [](const Violazione& x) {
        return x.tabella == QLatin1String("vlm_01t") && x.chiave == QLatin1String("operazione 42 VF") &&
               x.voce.startsWith(QLatin1String("tenuta da questa postazione"));
    });
    EXPECT_TRUE(trovata) << posting::verifica::elenco(v).toStdString();
    // Taken and let go for real: off the list again.
    ASSERT_TRUE(posting::PROVAblocco(db(), t, QStringLiteral("PROVA")).preso);
    posting::LIBERAblocco(db(), t, QStringLiteral("PROVA"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A supplier's invoice whose own row is closed where its header is too (a Ri.Ba or bill term
// closes it with nothing paid), or where its movements balance (paid, its header closed with it),
// is no fault; nor is one open on both.
TEST_F(VerificaArchivio, ASupplierInvoiceClosedByItsTermOrItsPaymentIsNoFault) {
    const struct {
        const char* nome;
        const char* testata;
        const char* riga;
        bool pagata;
        const char* riba;
    } casi[] = {{"aperta", "A", "A", false, "N"}, {"ri.ba", "C", "C", false, "S"}, {"pagata", "C", "C", true, "N"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        db().execute(QStringLiteral("UPDATE vlm_01t SET TESTPARTITA = ?, TESTRIBA = ? WHERE OPERAZIONE = 7"),
                     {QLatin1String(c.testata), QLatin1String(c.riba)});
        db().execute(QStringLiteral("UPDATE vlm_01m SET TESTPARTITA = ? WHERE OPERMOMA = 7 AND TCLIFOR = 'F'"),
                     {QLatin1String(c.riga)});
        // Paid last, in the journal: the payment stays, what is left to pay and what was paid follow it.
        if (c.pagata) {
            linea(140, 1, 0, "", "F", "FORN1", "D", "12.20");
            linea(140, 2, 0, "", "O", "0101", "A", "12.20");
            db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = 'F-9', DAMAGAZZ = 0 WHERE OPERAZIONE = 140 AND "
                                        "TCLIFOR = 'F'"));
            db().execute(QStringLiteral("UPDATE vlm_01m SET DAMAGAZZ = 0 WHERE OPERAZIONE = 140"));
            db().execute(QStringLiteral("UPDATE vlm_01t SET DIFFERENZA = 0, PAGATO = 12.20 WHERE OPERAZIONE = 7"));
        }
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A supplier's invoice with a footer discount: its VAT summary and entry carry the rows' goods and
// VAT less the discount, its rows and header total keep their prices. 10 x 1,00 at 22: 10 % off
// gives 9,00 + 1,98 = 10,98, 12,5 % gives 8,75 + 1,925 = 10,675.
TEST_F(VerificaArchivio, ASupplierInvoicesFooterDiscountComesOffItsSummary) {
    const struct {
        const char *sconto, *imponibile, *iva, *totale, *daPagare;
    } casi[] = {{"10", "9", "1.98", "10.98", "10.98"}, {"12.5", "8.75", "1.925", "10.675", "10.68"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sconto);
        db().execute(QStringLiteral("UPDATE vlm_01t SET SCONTO = ?, DIFFERENZA = ? WHERE OPERAZIONE = 7"),
                     {eur(c.sconto).toVariant(), eur(c.daPagare).toVariant()});
        db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = ?, TOTIVA1 = ? WHERE OPERMAGA = 7"),
                     {eur(c.imponibile).toVariant(), eur(c.iva).toVariant()});
        for (const auto& [conto, importo] : {std::pair{"FORN1", c.totale}, {"0401", c.imponibile}, {"0302", c.iva}})
            db().execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = ? WHERE OPERMOMA = 7 AND CONTO = ?"),
                         {eur(importo).toVariant(), QLatin1String(conto)});
        db().execute(QStringLiteral("UPDATE vlm_fo SET SALDOAVERE = ?, SALDO = -? WHERE CODICE = 'FORN1'"),
                     {eur(c.totale).toVariant(), eur(c.totale).toVariant()});
        for (const auto& [conto, importo] : {std::pair{"0401", c.imponibile}, {"0302", c.iva}})
            db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = ?, SALDO = ? WHERE CODICE = ?"),
                         {eur(importo).toVariant(), eur(importo).toVariant(), QLatin1String(conto)});
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// An article with movements turned into one kept by size and colour: with no variant row at
// all its stock is its store rows', as its recount has it; once it has one, the movements of
// its other keys are missing from the variant rows.
TEST_F(VerificaArchivio, AnArticleKeptByVariantWithNoVariantRowCountsAsOneWithout) {
    const auto prima = posting::verifica::riferimento(db());
    db().execute(QStringLiteral("UPDATE vlm_art SET TART = 'A' WHERE CODICE = 'CAN1'"));
    EXPECT_TRUE(archivioCoerente(db(), &prima));
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER) VALUES ('CAN1', '01', 'AB', 'M')"));
    const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), prima);
    EXPECT_TRUE(std::any_of(v.begin(), v.end(), [](const Violazione& x) {
        return posting::verifica::elenco({x}).contains(QStringLiteral("CAN1 variante |A - GIACENZA (riga mancante)"));
    })) << posting::verifica::elenco(v).toStdString();
}

// Copies handed back from an earlier counter sale: the record of the reversal stands for the
// sale taken back, by its quantity and the packages it keeps.
TEST_F(VerificaArchivio, ASaleReversalRecordStandsForTheCopiesTakenBack) {
    const auto prima = posting::verifica::riferimento(db());
    // Counter sale 44, which credited the copies (1,5 x 10,40), and its record.
    testata(44, "VF", "CL-GE", 0, "MENUPROV = 'VB', STORNO_AV = 15.60");
    testata(-44, "SV", "CL-GE", 0, "MENUPROV = 'VB'");
    riga(-44, "SV", 1, "LIB1", "SV", "1.5", "10.40", "4", "COLLI = 1.5");
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA + 1.5 WHERE CODICE = 'LIB1'"));
    db().execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = VENDUTO - 1.5, GIAColli = GIAColli + 1.5 WHERE CODICE = 'LIB1'"));
    EXPECT_TRUE(archivioCoerente(db(), &prima));
}

// Delivery notes that still wait to be invoiced, or were marked so: no fault. A row of goods
// still open (none taken, or one taken in part), a note of consignment rows alone, a load of the
// operations with its invoice whose rows were taken by another, a return waiting for its credit
// note or marked invoiced with it, a note a person saved "Da NON fatturare" with a row taken and
// one open, one the acquisitions closed taking its every row.
TEST_F(VerificaArchivio, ANoteStillWaitingOrMarkedInvoicedIsNoFault) {
    const auto prima = posting::verifica::riferimento(db());
    for (const char* sql :
         {"INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, FAT, TESTFATT, OPEFATDIF) VALUES "
          "(60, 'VF', 'ROSSI', 'C', '3', '', 'N', 42), (61, 'AM', 'FORN1', 'F', 'B1', 'F-10', 'N', 0), "
          "(62, 'AM', 'FORN1', 'F', 'B2', '0', 'S', 0), (64, 'AM', 'FORN1', 'F', 'B4', '', 'S', 0), "
          "(65, 'BF', 'FORN1', 'F', 'R1', '', 'S', 0), (66, 'BF', 'FORN1', 'F', 'R2', 'NC-4', 'N', 0), "
          "(67, 'AM', 'FORN1', 'F', 'B7', '', 'N', 0), (68, 'AM', 'FORN1', 'F', 'B8', '', 'N', 0)",
          "INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF) VALUES "
          "(62, 'AM', 1, 'CAN1', 'AM', 0, 'S', 7, 7), (62, 'AM', 2, 'LIB1', 'AM', 0, 'N', 0, 0), "
          "(64, 'AM', 1, 'CAN1', 'CD', 0, 'N', 0, 0), (67, 'AM', 1, 'CAN1', 'AM', 0, 'S', 7, 7), "
          "(67, 'AM', 2, 'LIB1', 'AM', 0, 'N', 0, 0), (68, 'AM', 1, 'CAN1', 'AM', 0, 'S', 7, 7)",
          "INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, INTERA, SCRITTA, "
          "CHIUDE) VALUES (7, 'AM', 0, 'VLM_01TB', 67, 1, 'DDT', 0, 1, 0, 0), (7, 'AM', 0, 'VLM_01TB', 68, 1, 'DDT', 0, 1, 0, 1)",
          "UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = 42, OPEFATDIF = 42 WHERE OPERAZIONE = 7"})
        db().execute(QString::fromUtf8(sql));
    const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), prima);
    for (const Violazione& x : v)
        EXPECT_FALSE(x.voce.startsWith(QLatin1String("TESTFATT")) || x.voce.startsWith(QLatin1String("CHIUDE")))
            << x.testo().toStdString();
}

// Delivery notes are numbered in their sections, as the numbering finds a number taken: one
// number in two sections of a year, or in two years, is no fault.
TEST_F(VerificaArchivio, ADeliveryNoteNumberInAnotherSectionOrYearIsNoFault) {
    const auto prima = posting::verifica::riferimento(db());
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, BOLLA, DATABOLLA, SEZIONALEBOLLA) "
                                "VALUES (70, 'VF', 'ROSSI', 'C', '8', '2024-05-02', ''), "
                                "(71, 'VF', 'ROSSI', 'C', '8', '2024-06-03', '2'), "
                                "(72, 'VF', 'ROSSI', 'C', '8', '2025-01-03', '')"));
    for (const Violazione& x : posting::verifica::verificaArchivio(db(), prima))
        EXPECT_FALSE(x.voce.startsWith(QLatin1String("numero di documento"))) << x.testo().toStdString();
}

// A zero line without the number on an invoice's entry (what a delivery note carried from last
// year brings into the invoice that takes it) moves no balance and settles nothing: no fault.
TEST_F(VerificaArchivio, AZeroLineOfACarriedNoteInItsInvoiceIsNoFault) {
    const auto prima = posting::verifica::riferimento(db());
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DOCUMENTO, DAMAGAZZ, EXOPERMOMA) VALUES (131, 1, 42, 'VF', 'C', 'ROSSI', 'D', 0, "
                                "'', 1, 61)"));
    EXPECT_TRUE(archivioCoerente(db(), &prima));
}

// A fixture's stock written without rows is the starting point, not a fault; what a posting
// then does to it is checked.
TEST_F(VerificaArchivio, AStartingPointKeepsFixtureFiguresAndCatchesLaterChanges) {
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA + 50 WHERE CODICE = 'LIB1'"));
    const auto conFixture = posting::verifica::riferimento(db());
    EXPECT_FALSE(archivioCoerente(db()));
    EXPECT_TRUE(archivioCoerente(db(), &conFixture));

    // A sale of 1 more that moves the row but not the stock.
    db().execute(QStringLiteral("UPDATE vlm_01c SET QUA = 3 WHERE OPERAZIONE = 42 AND NUMRIG = 1"));
    const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), conFixture);
    bool giacenza = false;
    for (const Violazione& x : v)
        giacenza = giacenza || (x.tabella == QLatin1String("vlm_art") && x.voce == QLatin1String("GIACENZA") &&
                                x.atteso == eur("-3") && x.trovato == eur("48"));
    EXPECT_TRUE(giacenza) << posting::verifica::elenco(v).toStdString();
}

} // namespace
} // namespace velmo::testing
