// The archive check of the counter and the bookings window with prices without VAT: a sale of
// one copy at a net 10,00 at 22 % charges the customer 12,20 (revenue 10,00, VAT 2,20) and passes;
// the record the counter wrote before, the customer charged the net 10,00 and the VAT taken out
// of it, is named with its figures.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/verifica_archivio.h"
#include "support/verifica_prova.h"

namespace velmo::testing {
namespace {

using posting::verifica::Violazione;
using vb::Currency;

// The shop's sales, written by hand with the shop's arithmetic (prices without VAT, "N"), on the
// generic customer: counter sale 80 (accounting 150, collected 12,20 in 151) and bookings-window
// sale 81 (accounting 160, collected in 161), each 1 x DVD1 at 10,00 net, 22 %: summary 10,00 /
// 2,20; entry CL-GE D 12,20, sales 0501 A 10,00, VAT 0301 A 2,20. Counter sale 82 (accounting
// 170, 171) sold 1 x DVD1 and took back 2 x DVD1 at 10,00 from an earlier sale (its record,
// operation -82 SV, credited 20,00 net): summary -10,00 / -2,20; entry CL-GE D -12,20, 0501 A
// -10,00, 0301 A -2,20; 12,20 paid out. Stock: DVD1 -1 -1 -1 +2 = -1.
class VerificaBancoNetti : public ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        ctx().PREZZIivacompresa = QStringLiteral("N");
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, GIACENZA) VALUES ('DVD1', 'DVD1', '22', -1)"));
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO, GIAColli) VALUES ('DVD1', '01', 1, 2)"));
        vendita(80, "VB", 150, "10", "0", "12.20");
        vendita(81, "VP", 160, "10", "0", "12.20");
        vendita(82, "VB", 170, "10", "20", "-12.20");
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA) VALUES "
                                    "(-82, 'SV', 'CL-GE', 'C', 'VB', 0, '2024-03-01')"));
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, "
                                    "MAGA) VALUES (-82, 'SV', 1, 'DVD1', 'SV', 2, 2, 10, '22', '01')"));
        db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = -10, TOTIVA1 = -2.20 WHERE OPERMAGA = 82"));
    }

    // A sale of one copy of DVD1 at 10,00 net, its summary, its entry charging `addebito` and its
    // collection of as much.
    void vendita(qint64 op, const char* menu, qint64 operco, const char* totalel, const char* storno,
                 const char* addebito) {
        const Currency a = eur(addebito);
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, OPERCO, DATA, SCODE, "
                                    "TOTALEL, ARTICV, STORNO_AV, PAGATO, DIFFERENZA, TESTPARTITA) VALUES (?, 'VF', 'CL-GE', "
                                    "'C', ?, ?, '2024-03-01', 'N', ?, 1, ?, ?, 0, 'C')"),
                     {op, QLatin1String(menu), operco, eur(totalel).toVariant(), eur(storno).toVariant(), a.toVariant()});
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA) "
                                    "VALUES (?, 'VF', 1, 'DVD1', 'VE', 1, 10, '22', '01')"),
                     {op});
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1) VALUES (?, 'VF', '22', "
                                    "10, 2.20)"),
                     {op});
        const Currency iva = a < Currency() ? eur("-2.20") : eur("2.20");
        linea(operco, 1, op, "C", "CL-GE", "D", a, true);
        linea(operco, 2, op, "O", "0501", "A", a - iva, true);
        linea(operco, 3, op, "O", "0301", "A", iva, true);
        linea(operco + 1, 1, op, "C", "CL-GE", "A", a, false);
        linea(operco + 1, 2, op, "O", "0101", "D", a, false);
    }

    // An entry's line, with its party's balance moved: the sale's own (`propria`) or a collection's.
    void linea(qint64 opecon, int n, qint64 op, const char* tc, const char* conto, const char* sezione, Currency importo,
               bool propria) {
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DAMAGAZZ, TIPORIGA) VALUES (?, ?, ?, 'VF', ?, ?, ?, ?, ?, ?)"),
                     {opecon, n, op, QLatin1String(tc), QLatin1String(conto), QLatin1String(sezione), importo.toVariant(),
                      propria ? 1 : 0, propria ? QStringLiteral("R") : QStringLiteral("P")});
        const QString tabella = QLatin1String(tc) == QLatin1String("C") ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_con");
        const QString campo = QLatin1String(sezione) == QLatin1String("D") ? QStringLiteral("SALDODARE")
                                                                            : QStringLiteral("SALDOAVERE");
        db().execute(QStringLiteral("UPDATE %1 SET %2 = %2 + ? WHERE CODICE = ?").arg(tabella, campo),
                     {importo.toVariant(), QLatin1String(conto)});
        db().execute(QStringLiteral("UPDATE %1 SET SALDO = SALDODARE - SALDOAVERE WHERE CODICE = ?").arg(tabella),
                     {QLatin1String(conto)});
    }
};

TEST_F(VerificaBancoNetti, LeVenditeCheAddebitanoIlNettoConLaSuaIvaPassano) {
    EXPECT_TRUE(archivioCoerente(db()));
}

struct Guasto {
    const char* nome;
    qint64 operazione;
    const char* voce; // the rule's text
    const char* atteso;
};

void PrintTo(const Guasto& g, std::ostream* os) { *os << g.nome; }

class GuastiBancoNetti : public VerificaBancoNetti, public ::testing::WithParamInterface<Guasto> {};

// The record the counter and the bookings window wrote: the customer debited the rows' net (less
// the net credited), the VAT of the summary credited out of it, the sales taking the rest, and
// collected as much. The balances move with the lines.
TEST_P(GuastiBancoNetti, SonoNominatiConLeLoroCifre) {
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    const Guasto& g = GetParam();
    const qint64 operco = db().scalar(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                      {g.operazione})
                              .toLongLong();
    const Currency prima = eur(g.atteso);
    const Currency netto = prima < Currency() ? eur("-10") : eur("10");
    const Currency diff = prima - netto; // the VAT the old record left out of the customer's line
    const auto sposta = [&](const char* tabella, const char* conto, const char* campo, Currency importo) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = %2 - ? WHERE CODICE = ?").arg(QLatin1String(tabella), QLatin1String(campo)),
                     {importo.toVariant(), QLatin1String(conto)});
        db().execute(QStringLiteral("UPDATE %1 SET SALDO = SALDODARE - SALDOAVERE WHERE CODICE = ?").arg(QLatin1String(tabella)),
                     {QLatin1String(conto)});
    };
    db().execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = IMPORTODOC - ? WHERE OPERMOMA = ? AND CONTO IN ('CL-GE', "
                                "'0501', '0101')"),
                 {diff.toVariant(), g.operazione});
    db().execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = PAGATO - ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                 {diff.toVariant(), g.operazione});
    sposta("vlm_cl", "CL-GE", "SALDODARE", diff);
    sposta("vlm_cl", "CL-GE", "SALDOAVERE", diff);
    sposta("vlm_con", "0501", "SALDOAVERE", diff);
    sposta("vlm_con", "0101", "SALDODARE", diff);
    posting::verifica::Portata portata;
    portata.operazioni = {g.operazione};
    portata.registrazioni = {operco, operco + 1};
    for (const std::vector<Violazione>& v :
         {posting::verifica::verificaArchivio(db(), base), posting::verifica::verificaArchivio(db()),
          posting::verifica::verificaArchivio(db(), base, portata)}) {
        bool trovata = false;
        for (const Violazione& x : v)
            trovata = trovata || (x.tabella == QLatin1String("vlm_01m") &&
                                  x.chiave == QStringLiteral("operazione %1 VF").arg(g.operazione) &&
                                  x.voce == QString::fromUtf8(g.voce) && x.atteso == prima && x.trovato == netto);
        EXPECT_TRUE(trovata) << g.nome << "\n" << posting::verifica::elenco(v).toStdString();
    }
}

const Guasto guasti[] = {
    {"the counter's customer charged the net", 80, "riga del cliente = totale del riepilogo", "12.20"},
    {"the bookings window's customer charged the net", 81, "riga del cliente = totale del riepilogo", "12.20"},
    {"the customer of a counter sale with copies taken back credited the net", 82,
     "riga del cliente = totale del riepilogo con le copie stornate", "-12.20"},
};

INSTANTIATE_TEST_SUITE_P(Corruzioni, GuastiBancoNetti, ::testing::ValuesIn(guasti));

} // namespace
} // namespace velmo::testing
