#pragma once
// Operations of the sales-and-bookings window for tests that need more than one customer's
// operation on the counter fixture's archive (articles, VAT codes, company counters): each is
// numbered and headed as the window starts it, with its VAT summary, the customer's name given.
#include "counter/fixture_banco.h"

#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/vendita_aperta.h"

namespace velmo::testing {

class OperazioniPrenotTest : public counter::test::BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        commessoSenzaAvvisi();
    }

    // A new operation of `nome` (customer code CL-GE).
    posting::VenditaAperta apri(const QString& nome) {
        QString area = QStringLiteral("VENDITE");
        const QString numeri = posting::NUOVAope(*arc, area);
        const int sep = int(numeri.indexOf(QLatin1String("_-")));
        posting::VenditaAperta v;
        v.operazione = numeri.left(sep).toLongLong();
        v.PRO_GRAMMAMMA = QStringLiteral("VENDITE_P");
        v.DATAapertura = ctx().DATAlavoro;
        QString programma = v.PRO_GRAMMAMMA;
        posting::NUOVOrecordmaga(QString::number(v.operazione), v.TI_PO, programma, 0, QStringLiteral("CL-GE"),
                                 numeri.mid(sep + 2), QString(), vb::Currency(), QStringLiteral("vlm_01t"),
                                 v.DATAapertura);
        posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(v.operazione), v.TI_PO,
                                numeri.mid(sep + 2).toInt());
        arc->execute(QStringLiteral("UPDATE vlm_01t SET NOME = ? WHERE OPERAZIONE = ?"), {nome, v.operazione});
        return v;
    }

    // The entry row of an article as the article lookup leaves it.
    posting::RigaBanco riga(const QString& codice, const QString& qua = QStringLiteral("1"),
                            const QString& prezzo = {}) {
        posting::RigaBanco r;
        db::Recordset art = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
        r.TXTCODART = codice;
        r.quantita = posting::cifraCampo(qua);
        r.colli = vb::Currency::fromInt(1);
        r.prezzo = posting::cifraCampo(
            prezzo.isEmpty() ? vb::Format(art[QStringLiteral("PREZZO")].cur(), QStringLiteral("0.00")) : prezzo);
        r.Txtiva = art[QStringLiteral("CODIVA")].str();
        r.giacenza = posting::cifraCampo(vb::Format(art[QStringLiteral("GIACENZA")].cur(), QStringLiteral("0")));
        r.txtdes = art[QStringLiteral("DESCRIZ")].str();
        r.txtCODcli = QStringLiteral("CL-GE");
        r.TIPOarticolo = art[QStringLiteral("TART")].str().toUpper();
        return r;
    }

    // A row of an operation as "TQUA QUA PROGUSATO TESTUSATOCONS OPEUSATOCONS".
    QString statoRiga(qint64 operazione, int numrig) {
        return arc->scalar(QStringLiteral("SELECT TQUA || ' ' || CAST(QUA AS INTEGER) || ' ' || PROGUSATO || ' ' || "
                                          "COALESCE(TESTUSATOCONS, '-') || ' ' || CAST(OPEUSATOCONS AS INTEGER) "
                                          "FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"),
                           {operazione, numrig})
            .toString();
    }
    vb::Currency testa(qint64 operazione, const QString& campo) {
        return vb::Currency::fromVariant(
            arc->scalar(QStringLiteral("SELECT COALESCE(%1, 0) FROM vlm_01t WHERE OPERAZIONE = ?").arg(campo),
                        {operazione}));
    }
};

} // namespace velmo::testing
