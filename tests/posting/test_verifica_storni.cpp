// The archive check of what the counter takes back from earlier sales: a counter sale that took
// copies back and paid out the difference passes; each wrong record of it is named with its
// figures.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/verifica_archivio.h"
#include "support/verifica_prova.h"

namespace velmo::testing {
namespace {

using posting::verifica::Violazione;
using vb::Currency;

// The shop's counter, written by hand with the shop's arithmetic (prices with VAT, "S"): sale 80
// of the generic customer, accounting number 150, sold 1 x LIB1 at 24,50 (VAT 4: 23,5577 +
// 0,9423) and took back 2 x LIB2 at 27,00 from an earlier sale (its record, operation -80 SV:
// 2 x (25,9615 + 1,0385), credited 54,00), then paid out 29,50 (collection 151). Summary 4:
// -28,3653 / -1,1347; entry CL-GE D -29,50, sales 0501 A -28,37, VAT 0301 A -1,13; collection
// CL-GE A -29,50, cash 0101 D -29,50; nothing left to collect. Stock: LIB1 -1 (1 sold), LIB2 +2
// (2 back).
class VerificaStorni : public ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        for (const char* a : {"LIB1", "LIB2"})
            db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES (?, ?, '4')"),
                         {QLatin1String(a), QLatin1String(a)});
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA, SCODE, "
                                    "TOTALEL, ARTICV, STORNO_AV, PAGATO, DIFFERENZA, TESTPARTITA) VALUES (80, 'VF', 'CL-GE', "
                                    "'C', 'VB', 150, '2024-03-01', 'N', 24.50, 1, 54, -29.50, 0, 'C')"));
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) "
                                    "VALUES (80, 'VF', 1, 'LIB1', 'VE', 1, 24.50, '4', '01')"));
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA) VALUES "
                                    "(-80, 'SV', 'CL-GE', 'C', 'VB', 0, '2024-03-01')"));
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, "
                                    "MAGA) VALUES (-80, 'SV', 1, 'LIB2', 'SV', 2, 2, 27, '4', '01')"));
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES (80, 'VF', '4', "
                                    "-28.3653, -1.1347)"));
        linea(150, 1, "C", "CL-GE", "D", "-29.50", true);
        linea(150, 2, "O", "0501", "A", "-28.37", true);
        linea(150, 3, "O", "0301", "A", "-1.13", true);
        linea(151, 1, "C", "CL-GE", "A", "-29.50", false);
        linea(151, 2, "O", "0101", "D", "-29.50", false);
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = -1 WHERE CODICE = 'LIB1'"));
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 2 WHERE CODICE = 'LIB2'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO, GIAColli) VALUES ('LIB1', '01', 1, 0), "
                                    "('LIB2', '01', -2, 2)"));
    }

    // An entry's line, with its party's balance moved: the sale's own (`propria`) or a collection's.
    void linea(qint64 opecon, int n, const char* tc, const char* conto, const char* sezione, const char* importo,
               bool propria) {
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DAMAGAZZ, TIPORIGA) VALUES (?, ?, 80, 'VF', ?, ?, ?, ?, ?, ?)"),
                     {opecon, n, QLatin1String(tc), QLatin1String(conto), QLatin1String(sezione), eur(importo).toVariant(),
                      propria ? 1 : 0, propria ? QStringLiteral("R") : QStringLiteral("P")});
        muovi(tc, conto, sezione, eur(importo));
    }
    void muovi(const char* tc, const char* conto, const char* sezione, Currency importo) {
        const QString tabella = QLatin1String(tc) == QLatin1String("C") ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_con");
        const QString campo = QLatin1String(sezione) == QLatin1String("D") ? QStringLiteral("SALDODARE")
                                                                            : QStringLiteral("SALDOAVERE");
        db().execute(QStringLiteral("UPDATE %1 SET %2 = %2 + ? WHERE CODICE = ?").arg(tabella, campo),
                     {importo.toVariant(), QLatin1String(conto)});
        db().execute(QStringLiteral("UPDATE %1 SET SALDO = SALDODARE - SALDOAVERE WHERE CODICE = ?").arg(tabella),
                     {QLatin1String(conto)});
    }
};

TEST_F(VerificaStorni, UnaVenditaCheRiprendeCopieDaAltraVenditaEQuadraPassa) {
    EXPECT_TRUE(archivioCoerente(db()));
}

// Each wrong record, the finding that names it: table, key, rule, the rows' figure and the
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

class GuastiStorni : public VerificaStorni, public ::testing::WithParamInterface<Guasto> {};

TEST_P(GuastiStorni, SonoNominatiConLeLoroCifre) {
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    const Guasto& g = GetParam();
    for (const char* sql : g.sql)
        db().execute(QString::fromUtf8(sql));
    // The whole check, against the starting point and without, and the check of the sales touched.
    posting::verifica::Portata portata;
    portata.operazioni = {80, 81, 82, 83, 90};
    portata.registrazioni = {150, 151, 160, 170, 171};
    for (const std::vector<Violazione>& v :
         {posting::verifica::verificaArchivio(db(), base), posting::verifica::verificaArchivio(db()),
          posting::verifica::verificaArchivio(db(), base, portata)}) {
        bool trovata = false;
        for (const Violazione& x : v)
            trovata = trovata || (x.tabella == QLatin1String(g.tabella) && x.chiave == QString::fromUtf8(g.chiave) &&
                                  x.voce.startsWith(QString::fromUtf8(g.voce)) && x.atteso == eur(g.atteso) &&
                                  x.trovato == eur(g.trovato));
        EXPECT_TRUE(trovata) << g.nome << "\n" << posting::verifica::elenco(v).toStdString();
    }
}

// The balances move with the lines they change: only the rule named is off.
const Guasto guasti[] = {
    // The record the counter wrote before its credit reached the books: the summary and the entry
    // hold the 24,50 sold alone, the customer's card 54,00 owed.
    {"the copies taken back in no bucket and no entry",
     {"UPDATE vlm_01i SET TOTIMP1 = 23.5577, TOTIVA1 = 0.9423 WHERE OPERMAGA = 80",
      "UPDATE vlm_01m SET IMPORTODOC = 24.50 WHERE OPERAZIONE = 150 AND NUMRIGA = 1",
      "UPDATE vlm_01m SET IMPORTODOC = 23.56 WHERE OPERAZIONE = 150 AND NUMRIGA = 2",
      "UPDATE vlm_01m SET IMPORTODOC = 0.94 WHERE OPERAZIONE = 150 AND NUMRIGA = 3",
      "UPDATE vlm_cl SET SALDODARE = SALDODARE + 54, SALDO = SALDO + 54 WHERE CODICE = 'CL-GE'",
      "UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + 51.93, SALDO = SALDO - 51.93 WHERE CODICE = '0501'",
      "UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + 2.07, SALDO = SALDO - 2.07 WHERE CODICE = '0301'",
      "UPDATE vlm_01t SET DIFFERENZA = 54 WHERE OPERAZIONE = 80"},
     "vlm_01i", "operazione 80 VF", "TOTIMP (4) con le copie stornate", "-28.3653", "23.5577"},
    {"the customer charged the rows without the copies taken back",
     {"UPDATE vlm_01i SET TOTIMP1 = 23.5577, TOTIVA1 = 0.9423 WHERE OPERMAGA = 80",
      "UPDATE vlm_01m SET IMPORTODOC = 24.50 WHERE OPERAZIONE = 150 AND NUMRIGA = 1",
      "UPDATE vlm_01m SET IMPORTODOC = 23.56 WHERE OPERAZIONE = 150 AND NUMRIGA = 2",
      "UPDATE vlm_01m SET IMPORTODOC = 0.94 WHERE OPERAZIONE = 150 AND NUMRIGA = 3",
      "UPDATE vlm_cl SET SALDODARE = SALDODARE + 54, SALDO = SALDO + 54 WHERE CODICE = 'CL-GE'",
      "UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + 51.93, SALDO = SALDO - 51.93 WHERE CODICE = '0501'",
      "UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + 2.07, SALDO = SALDO - 2.07 WHERE CODICE = '0301'",
      "UPDATE vlm_01t SET DIFFERENZA = 54 WHERE OPERAZIONE = 80"},
     "vlm_01m", "operazione 80 VF", "riga del cliente = totale delle righe meno le copie stornate", "-29.50", "24.50"},
    {"the credit off what its record credits", {"UPDATE vlm_01t SET STORNO_AV = 50 WHERE OPERAZIONE = 80"},
     "vlm_01t", "operazione 80 VF", "STORNO_AV (copie stornate da altre vendite)", "54", "50"},
    // Taken back at 22 % in the summary: the copies' shares of the 4 % missing there.
    {"the copies taken back at another rate",
     {"UPDATE vlm_01i SET TOTIMP1 = 23.5577, TOTIVA1 = 0.9423, CIVA2 = '22', TOTIMP2 = -44.2622, TOTIVA2 = -9.7378 "
      "WHERE OPERMAGA = 80"},
     "vlm_01i", "operazione 80 VF", "TOTIVA (22) con le copie stornate di un codice senza righe", "0", "-9.7378"},
    {"the summary's total off the rows less the credit", {"UPDATE vlm_01i SET TOTIMP1 = -20 WHERE OPERMAGA = 80"},
     "vlm_01i", "operazione 80 VF", "TOTIMP + TOTIVA + IMPORTOUSATO = totale delle righe meno le copie stornate",
     "-29.50", "-21.13"},
    // A sale deleted without its record: the record of copies taken back stands alone.
    {"a record of copies taken back without its sale",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO) VALUES (-90, 'SV', 'CL-GE', 'C', 'VB', 0)"},
     "vlm_01t", "operazione -90 SV", "storno senza la sua vendita al banco", "0", "1"},
    // The record a sale handed to a customer left on the counter: no row, its entry of three zero
    // lines.
    {"an entry of zeros on a counter sale with nothing in it",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA, TESTPARTITA) VALUES "
      "(81, 'VF', 'CL-GE', 'C', 'VB', 160, '2024-03-01', 'C')",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ) VALUES "
      "(160, 1, 81, 'VF', 'C', 'CL-GE', 'D', 0, 1), (160, 2, 81, 'VF', 'O', '0501', 'A', 0, 1), "
      "(160, 3, 81, 'VF', 'O', '0301', 'A', 0, 1)"},
     "vlm_01m", "operazione 81 VF", "righe a zero della vendita al banco senza righe", "0", "3"},
    // Sale 82 collected 10,00 and then 5,00 and was invoiced whole (invoice 83): the 5,00 went
    // with it, the 10,00 stayed on the emptied counter sale.
    {"a collection left on the sale handed to a customer",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA, PAGATO, DIFFERENZA) VALUES "
      "(82, 'VF', 'CL-GE', 'C', 'VB', 0, '2024-03-01', 10, -10), "
      "(83, 'VF', 'ROSSI', 'C', 'VF', 0, '2024-03-01', 5, 0)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, EXOPERMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "TIPORIGA, DAMAGAZZ) VALUES (170, 1, 82, 'VF', 0, 'C', 'CL-GE', 'A', 10, 'P', 0), "
      "(170, 2, 82, 'VF', 0, 'O', '0101', 'D', 10, 'P', 0), (171, 1, 83, 'VF', 82, 'C', 'ROSSI', 'A', 5, 'P', 0), "
      "(171, 2, 83, 'VF', 82, 'O', '0101', 'D', 5, 'P', 0)"},
     "vlm_01m", "operazione 82 VF", "incasso rimasto sulla vendita al banco passata al cliente (registrazione 170)", "0",
     "10"},
    // The same invoice recording nothing of the 5,00 its collection moved from the counter took.
    {"the paid amount of the document left behind its collections moved from the counter",
     {"INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA, PAGATO) VALUES "
      "(82, 'VF', 'CL-GE', 'C', 'VB', 0, '2024-03-01', 0), (83, 'VF', 'ROSSI', 'C', 'VF', 0, '2024-03-01', 0)",
      "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, EXOPERMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
      "TIPORIGA, DAMAGAZZ) VALUES (171, 1, 83, 'VF', 82, 'C', 'ROSSI', 'A', 5, 'P', 0), "
      "(171, 2, 83, 'VF', 82, 'O', '0101', 'D', 5, 'P', 0)"},
     "vlm_01t", "operazione 83 VF", "PAGATO (incassi portati dalla vendita al banco)", "5", "0"},
};

INSTANTIATE_TEST_SUITE_P(Corruzioni, GuastiStorni, ::testing::ValuesIn(guasti));

} // namespace
} // namespace velmo::testing
