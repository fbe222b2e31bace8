// Moving a posted purchase or return to another supplier without the window: what refuses the
// move, and the balances of both suppliers after it and after the entry is posted anew.
#include "acquisto_prova.h"

#include "posting/cambio_parte.h"
#include "purchases/cambio_fornitore.h"
#include "purchases/movimenti_acquisto.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

class CambioFornitoreTest : public AcquistoPosting {
protected:
    void SetUp() override {
        AcquistoPosting::SetUp();
        fornitore(QStringLiteral("FORN2"));
    }
    QString rifiuto(qint64 numero, const char* nuovo, qint64 operco = -1) {
        return rifiutoCambioFornitore(db(), QStringLiteral("AM"), numero, operco < 0 ? 200 + numero : operco,
                                      QLatin1String(nuovo));
    }
};

TEST_F(CambioFornitoreTest, OnlyAKnownSupplierAndAnOperationWithNoOtherMovementsMayMove) {
    acquisto(kCarico, 1);
    acquisto(kCarico, 2);
    EXPECT_EQ(rifiuto(1, "FORN2"), QString());
    EXPECT_EQ(rifiuto(1, "ZZZ"), QStringLiteral("Attenzione: Codice fornitore inesistente."));
    // Without an entry number its own rows count as somebody else's.
    EXPECT_TRUE(movimentiContabiliPresenti(db(), QStringLiteral("AM"), 1, 0));

    // A payment on load 2 refuses load 2 only; a return's movement under the same number does
    // not belong to the load.
    PagamentoAcquisto p;
    p.TIPOpagamento = QStringLiteral("B");
    p.TXTpIMP = QStringLiteral("50");
    p.txtdatapag = QStringLiteral("10/03/2024");
    p.txtCODcli = QStringLiteral("FORN1");
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 2, p).registrato);
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC) VALUES (400, 1, 1, 'BF', 'F', 'FORN1', 'A', 5)"));
    EXPECT_EQ(rifiuto(2, "FORN2"), QStringLiteral("Attenzione: Movimenti contabili presenti, impossibile modificare."));
    EXPECT_EQ(rifiuto(1, "FORN2"), QString());

    // A payment of load 1 entered in the journal against its open item refuses it too: moved, the
    // invoice would stand on the new supplier and its payment on the old one.
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, "
                                "CONTO, SEZIONE, IMPORTODOC) VALUES (401, 1, 0, 'AM', 1, 'F', 'FORN1', 'D', 20)"));
    EXPECT_EQ(rifiuto(1, "FORN2"), QStringLiteral("Attenzione: Movimenti contabili presenti, impossibile modificare."));
}

TEST_F(CambioFornitoreTest, BothSuppliersBalancesEqualTheirRowsAfterTheMoveAndAfterTheEntryIsPostedAnew) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('LIB1', 'Libro', '22')"));
    struct Caso {
        const char* nome;
        TabelleAcquisto t;
        const char* entrata; // the supplier's line after the move
    } casi[] = {
        {"load", kCarico, "F FORN2 A 136,64"},
        {"return", kReso, "F FORN2 D 136,64"},
    };
    qint64 numero = 1;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        acquisto(k.t, numero, "12");
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                    "CLIFOR, TCLIFOR) VALUES (?, ?, 1, 'LIB1', ?, 2, 50, '22', 'FORN1', 'F')"),
                     {numero, k.t.tipo, k.t.tipo});
        const QString filtro = QStringLiteral("WHERE OPERAZIONE = %1").arg(200 + numero);
        const QStringList prima = righeContabili(filtro);
        db::Recordset testa = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ?"), {numero});
        db::Recordset corpo = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ?"), {numero});
        posting::CambioParte c;
        c.testa = &testa;
        c.corpo = &corpo;
        c.nuovaParte = QStringLiteral("FORN2");
        c.importi = &contabilita.IMPORTIcoge;
        c.salvati = &contabilita.IMPORTIcogeold;
        c.programma = k.t.programma;
        c.data = QDate(2024, 3, 2);
        ASSERT_TRUE(posting::CAMBIAclifor(c));

        QStringList attese = prima;
        attese[0] = QStringLiteral("%1/1 %2").arg(200 + numero).arg(QLatin1String(k.entrata));
        EXPECT_EQ(righeContabili(filtro), attese);
        EXPECT_EQ(campo(numero, "CLIFOR").toString(), QStringLiteral("FORN2"));
        EXPECT_EQ(contabilita.IMPORTIcoge.conto[1], QStringLiteral("FORN2"));
        EXPECT_FALSE(db().scalar(QStringLiteral("SELECT 1 FROM vlm_pc WHERE CODCLIFOR = 'FORN2' AND CLIFOR = 'F' "
                                                "AND CODARTIC = 'LIB1'"))
                         .isNull());
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).saldo.isZero());

        // Posted anew from the header: the entry stays the new supplier's, nothing counts twice.
        REGISTRAacquisto(db(), k.t, numero, contabilita);
        EXPECT_EQ(righeContabili(filtro), attese);
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).saldo.isZero());
        db().execute(QStringLiteral("DELETE FROM vlm_pc"));
        ++numero;
    }
}

} // namespace
} // namespace velmo::purchases
