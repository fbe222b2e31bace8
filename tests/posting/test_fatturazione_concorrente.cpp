// Two workstations invoicing the same delivery notes at the same moment, as two processes on
// one archive: each delivery note goes into exactly one invoice, and the workstation that comes
// second is told which ones it did not get.
#include "fatturazione_prova.h"

#include "platform/context.h"
#include "support/contesto_prova.h"
#include "support/risposte_fisse.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <iostream>

namespace velmo::testing {
namespace {

// An empty list gives an empty string, so the parent reads "GIA=" with nothing after it as "no
// delivery note refused".
QString elenco(const QList<qint64>& l) {
    QStringList t;
    for (qint64 n : l)
        t << QString::number(n);
    return t.join(QLatin1Char(','));
}

// The workstation: started by the test below with the archive, its invoice, the delivery notes
// it ticks and a file whose appearance is the signal to go.
TEST(FatturazionePostazione, Figlio) {
    // In an ordinary run of the suite the variable is unset and the test skips itself. Only the
    // process started below, which sets it, goes further.
    const QString archivio = qEnvironmentVariable("VELMO_POSTAZIONE_ARCHIVIO");
    if (archivio.isEmpty())
        GTEST_SKIP() << "only as a workstation of FatturazioneConcorrente";
    resetContext();
    db::DatabasePtr db = db::Database::open(archivio);
    ctx().DBazienda = db;
    impostaContestoContabile();
    auto prima = dialogs::setProvider(std::make_unique<MessaggiSuUscita>());
    QList<posting::DocumentoLista> lista;
    // The order of the list is kept as given, so the two workstations can go through the same
    // delivery notes in opposite orders.
    for (const QString& n : qEnvironmentVariable("VELMO_POSTAZIONE_DDT").split(QLatin1Char(','))) {
        posting::DocumentoLista d;
        d.operazione = n.toLongLong();
        d.spuntato = true;
        d.data = QStringLiteral("01/03/24");
        d.colonna5 = n;
        lista << d;
    }
    // The invoice is read before the wait, so that after the signal only the invoicing itself is
    // left to run.
    db::Recordset testata = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                              {qEnvironmentVariable("VELMO_POSTAZIONE_FATTURA").toLongLong()});
    const QString via = qEnvironmentVariable("VELMO_POSTAZIONE_VIA");
    // At most 2000 waits of 2 ms, about four seconds. After that the workstation goes on even if
    // the file never appeared.
    for (int i = 0; i < 2000 && !QFile::exists(via); ++i)
        QThread::msleep(2);
    const posting::EsitoFatturazione esito = posting::FATTURAddt(testata, QStringLiteral("VENDITE"), lista);
    // The results travel to the parent as KEY=value lines on standard output, and the parent looks
    // them up by these exact names.
    std::cout << "ESEGUITA=" << esito.eseguita << std::endl;
    std::cout << "FATTURATI=" << elenco(esito.fatturati).toStdString() << std::endl;
    std::cout << "GIA=" << elenco(esito.giaFatturati).toStdString() << std::endl;
    dialogs::setProvider(std::move(prima));
}

class FatturazioneConcorrente : public ArchivioFatturazione {};

TEST_F(FatturazioneConcorrente, ExactlyOneInvoiceTakesEachDeliveryNote) {
    operazione(501, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    // Three delivery notes with two goods rows each: six rows in all, the number counted in the
    // invoices at the end.
    for (qint64 n : {60, 61, 62}) {
        testata(QStringLiteral("vlm_01tb"), n);
        riga(QStringLiteral("vlm_01cb"), n, 1, QStringLiteral("ART1"), 1);
        riga(QStringLiteral("vlm_01cb"), n, 2, QStringLiteral("ART2"), 1);
    }
    const QString via = fixture_.path(QStringLiteral("via"));
    struct Postazione {
        qint64 fattura;
        // Both lists hold 60 and 61, in opposite order, and only the second holds 62. If 500 goes
        // first, 501 is left with 62 and is told of 61 and 60; if 501 goes first, it takes all
        // three and 500 is told of both of its own.
        const char* ddt;
        std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
        QMap<QString, QString> esito;
        QStringList messaggi;
    } postazioni[] = {{500, "60,61"}, {501, "61,62,60"}};
    for (Postazione& s : postazioni) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMO_POSTAZIONE_ARCHIVIO"), fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        env.insert(QStringLiteral("VELMO_POSTAZIONE_FATTURA"), QString::number(s.fattura));
        env.insert(QStringLiteral("VELMO_POSTAZIONE_DDT"), QString::fromLatin1(s.ddt));
        env.insert(QStringLiteral("VELMO_POSTAZIONE_VIA"), via);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        s.p->setProcessEnvironment(env);
        // The workstation is this same test program run again, with a filter that leaves only the
        // Figlio test.
        s.p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FatturazionePostazione.Figlio")});
        ASSERT_TRUE(s.p->waitForStarted(10000));
    }
    // The empty file is the signal: the workstations test only that it exists. It is created after
    // both processes have started, so neither gets the go-ahead while the other is still to be
    // launched.
    QFile segnale(via);
    ASSERT_TRUE(segnale.open(QIODevice::WriteOnly));
    segnale.close();
    for (Postazione& s : postazioni) {
        ASSERT_TRUE(s.p->waitForFinished(30000));
        const QString uscita = QString::fromLocal8Bit(s.p->readAllStandardOutput());
        // A failed check in the child shows up here as a non-zero exit code. A skipped child would
        // also exit with 0, but it would print no ESEGUITA line and fail the check after the loop.
        EXPECT_EQ(s.p->exitCode(), 0) << uscita.toStdString();
        for (const QString& r : uscita.split(QLatin1Char('\n'))) {
            const int uguale = r.indexOf(QLatin1Char('='));
            // Messages are tried first because they contain an equals sign too, and as map entries
            // each would overwrite the one before. Lines without the sign, such as most of the
            // test runner's own, are ignored.
            if (r.startsWith(QLatin1String("MSG=")))
                s.messaggi << r.mid(4);
            else if (uguale > 0)
                s.esito[r.left(uguale)] = r.mid(uguale + 1);
        }
        EXPECT_EQ(s.esito.value(QStringLiteral("ESEGUITA")), "1") << uscita.toStdString();
    }

    // Each delivery note is in exactly one invoice, whose number it carries, with its rows once.
    QMap<qint64, int> prese;
    for (Postazione& s : postazioni)
        for (const QString& n : s.esito.value(QStringLiteral("FATTURATI")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Counting instead of collecting shows both errors in the comparison below: a note
            // taken twice would count 2, one taken by nobody would have no entry.
            ++prese[n.toLongLong()];
            EXPECT_EQ(marca(QStringLiteral("vlm_01tb"), n.toLongLong()), QStringLiteral("N/%1").arg(s.fattura));
        }
    EXPECT_EQ(prese, (QMap<qint64, int>{{60, 1}, {61, 1}, {62, 1}}));
    // Reference rows have no article code and are left out, so 3 notes with 2 rows each give 6,
    // whichever way they were shared out.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE CODICE <> '' AND OPERAZIONE IN (500, 501)")).toInt(),
              6);
    // The one that came second was told what it did not get.
    int avvisati = 0;
    for (Postazione& s : postazioni) {
        const QString gia = s.esito.value(QStringLiteral("GIA"));
        if (gia.isEmpty())
            continue;
        ++avvisati;
        // The warning has to come before the closing message, which is still shown to the
        // workstation that lost some notes.
        EXPECT_TRUE(s.messaggi.first().startsWith(
            QStringLiteral("Attenzione: operazioni già fatturate da un'altra postazione, non acquisite: N. ")))
            << s.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(s.messaggi.last(), "Acquisizione terminata.");
    }
    // The lists overlap, so one workstation must be refused something; two warned would mean that
    // each had taken a part of the other's notes.
    EXPECT_EQ(avvisati, 1);
}

} // namespace
} // namespace velmo::testing
