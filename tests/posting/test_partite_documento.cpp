// A document's balance and its open item's state read the document's own lines on its party's
// account, by index: they cost the same whatever the party's history, and so does each settled
// document in the archive check.
#include "archivio_prova.h"

#include "posting/partite_documento.h"
#include "posting/verifica_partite.h"
#include "support/piani_query.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace velmo::testing {
namespace {

using vb::Currency;

class PartiteDocumento : public ArchivioPosting {
protected:
    // ROSSI's invoices `da` to `a` - 1 of 100, each with its own row on the account and a
    // collection of 40 linked to it, numbered as their operation; the headers say what is paid.
    void storia(int da, int a) {
        db::Transaction t(db());
        for (int op = da; op < a; ++op) {
            const QString numero = QString::number(op);
            db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, FAT, DATAFAT, PAGATO, "
                                        "DIFFERENZA, TESTPARTITA) VALUES (?, 'VF', 'ROSSI', 'C', ?, '2024-03-15', 40, 60, 'A')"),
                         {op, numero});
            db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                        "IMPORTODOC, DOCUMENTO, DATADOC, DAMAGAZZ, TOTPARTITA, LISTAPARTITE, TESTPARTITA) "
                                        "VALUES (?, 1, ?, 'VF', 'C', 'ROSSI', 'D', 100, ?, '2024-03-15', 1, 40, ?, 'A')"),
                         {op, op, numero, numero + QLatin1Char(',')});
            db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                        "DOCUMENTO, DAMAGAZZ, OPEMAGACOLLE) VALUES (?, 1, 'VF', 'C', 'ROSSI', 'A', 40, ?, 0, ?)"),
                         {1000000 + op, numero, op});
        }
        t.commit();
    }

    struct Misura {
        qint64 passi = 0;
        double microsecondi = 0;
    };
    // The engine's steps (and the time) of `fai`, its statements gathered into `istruzioni`.
    Misura misura(const std::function<void()>& fai, int volte = 1) {
        RaccoltaIstruzioni r(db());
        r.accendi();
        QElapsedTimer tempo;
        tempo.start();
        for (int i = 0; i < volte; ++i)
            fai();
        const double us = tempo.nsecsElapsed() / 1000.0 / volte;
        r.spegni();
        for (const auto& [sql, n] : r.istruzioni())
            istruzioni[sql] += n;
        return {r.passi() / volte, us};
    }

    // One document's balance and the state of its open item, written as a payment writes it.
    void unDocumento(int op) {
        const QString numero = QString::number(op);
        const posting::partite::SaldoDocumento s =
            posting::partite::saldoDocumento(db(), numero, QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("VF"));
        ASSERT_TRUE(s.righe);
        EXPECT_EQ(s.residuo(), eur("60.00"));
        EXPECT_EQ(s.operazione, op);
        db::Transaction t(db());
        posting::partite::aggiornaStato(db(), op, QStringLiteral("VF"), numero, QStringLiteral("C"), QStringLiteral("ROSSI"));
        t.commit();
    }

    // No statement gathered reads the account whole, on the archive never analysed as the test
    // made it, with a year's statistics and with a journal half written by hand.
    void leggeSoloIDocumenti() {
        const QStringList mai = lettureDelConto(db(), istruzioni);
        EXPECT_TRUE(mai.isEmpty()) << "mai analizzato:\n" << mai.join(QLatin1Char('\n')).toStdString();
        statisticheArchivioGrande(db());
        const QStringList anno = lettureDelConto(db(), istruzioni);
        EXPECT_TRUE(anno.isEmpty()) << "con le statistiche di un anno:\n" << anno.join(QLatin1Char('\n')).toStdString();
        statisticheGiornaleAMano(db());
        const QStringList mano = lettureDelConto(db(), istruzioni);
        EXPECT_TRUE(mano.isEmpty()) << "con un giornale scritto a mano:\n" << mano.join(QLatin1Char('\n')).toStdString();
    }

    std::map<QString, int> istruzioni;
};

// The same document judged on an account of 50 invoices and of 4 000: the same steps, and no
// statement of either reads the account's whole history, with or without a year's statistics.
TEST_F(PartiteDocumento, ADocumentsBalanceAndStateFollowItsOwnLines) {
    storia(1, 51);
    const Misura breve = misura([&] { unDocumento(25); }, 20);
    storia(51, 4001);
    const Misura lunga = misura([&] { unDocumento(25); }, 20);
    std::cout << "saldo e stato di un documento: " << breve.passi << " passi, " << breve.microsecondi << " us con 100 righe "
              << "sul conto; " << lunga.passi << " passi, " << lunga.microsecondi << " us con 8 000" << std::endl;
    EXPECT_LE(lunga.passi, breve.passi + breve.passi / 10) << breve.passi << " passi, poi " << lunga.passi;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTPARTITA FROM vlm_01m WHERE OPERMOMA = 25")).toString(), QStringLiteral("A"));
    leggeSoloIDocumenti();
}

// The settlements of the archive check: what each settled document costs does not grow with the
// party's history, and the check reads no account whole for one of them.
TEST_F(PartiteDocumento, TheChecksSettlementsCostTheSameForEachDocument) {
    storia(1, 51);
    std::vector<posting::verifica::Violazione> v;
    const Misura breve = misura([&] { v = posting::verifica::verificaPartite(db()); });
    for (const posting::verifica::Violazione& x : v)
        EXPECT_EQ(x.atteso, x.trovato) << x.chiave.toStdString() << " " << x.voce.toStdString();
    storia(51, 2001);
    const Misura lunga = misura([&] { v = posting::verifica::verificaPartite(db()); });
    for (const posting::verifica::Violazione& x : v)
        EXPECT_EQ(x.atteso, x.trovato) << x.chiave.toStdString() << " " << x.voce.toStdString();
    const double perDocumentoBreve = double(breve.passi) / 50, perDocumentoLunga = double(lunga.passi) / 2000;
    std::cout << "partite della verifica: " << perDocumentoBreve << " passi, " << breve.microsecondi / 50
              << " us per documento su 50; " << perDocumentoLunga << " passi, " << lunga.microsecondi / 2000
              << " us su 2 000" << std::endl;
    EXPECT_LE(perDocumentoLunga, perDocumentoBreve * 1.2);
    leggeSoloIDocumenti();
    // Nor the whole journal for the lines that settle a document.
    for (auto statistiche : {&senzaStatistiche, &statisticheArchivioGrande}) {
        statistiche(db());
        for (const QString& s : scansioniTabelleGrandi(db(), istruzioni))
            EXPECT_FALSE(s.contains(QLatin1String("SCAN vlm_01m"))) << s.toStdString();
    }
}

} // namespace
} // namespace velmo::testing
