// Two workstations numbering invoices (or credit notes, through the credit-note window's own
// numbering) for different customers at the same time, as two processes on one archive, each
// proposing the next number as the window does: a number is never given twice unless a user
// forced it, and the one that comes second is asked.
#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/documento_vendita.h"
#include "sales/numeri_vendita.h"
#include "support/archivio_documenti.h"
#include "support/contesto_prova.h"
#include "support/risposte_fisse.h"
#include "support/verifica_prova.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace velmo::sales {
namespace {

// Refuses every "VUOI FORZARE" about another customer's invoice and counts it; says Yes to the
// rest (a gap), after a moment's reading in which the other workstation goes on.
class Postazione : public velmo::testing::RisposteFisse {
public:
    Postazione()
        : RisposteFisse([this](const QString& text, int) {
              if (text.contains(QStringLiteral("è già stata emessa"))) {
                  ++rifiuti;
                  return int(dialogs::vbNo);
              }
              QThread::msleep(3);
              return int(dialogs::vbYes);
          }) {}
    int rifiuti = 0;
};

constexpr int kFatture = 25;

TEST(NumeriPostazione, Figlio) {
    const QString archivio = qEnvironmentVariable("VELMO_POSTAZIONE_ARCHIVIO");
    if (archivio.isEmpty())
        GTEST_SKIP() << "only as a workstation of NumeriPostazioni";
    resetContext();
    db::DatabasePtr db = db::Database::open(archivio);
    ctx().DBazienda = db;
    velmo::testing::impostaContestoContabile();
    auto* risposte = new Postazione;
    auto prima = dialogs::setProvider(std::unique_ptr<dialogs::Provider>(risposte));
    const QString cliente = qEnvironmentVariable("VELMO_POSTAZIONE_CLIENTE");
    const QString via = qEnvironmentVariable("VELMO_POSTAZIONE_VIA");
    const bool note = qEnvironmentVariable("VELMO_POSTAZIONE_TIPO") == QLatin1String("NC");
    for (int i = 0; i < 2000 && !QFile::exists(via); ++i)
        QThread::msleep(2);
    int numerate = 0;
    for (int i = 0; i < kFatture; ++i) {
        Documento d = Documento::perProgramma(note ? QStringLiteral("CL_NOTE") : QStringLiteral("VENDITE_F"),
                                              note ? QStringLiteral("NC") : QStringLiteral("VF"), QStringLiteral("vlm_01t"),
                                              QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
        const EsitoNuovo e = NUOVOdocumento(*db, d, NuovoDocumento{cliente, QDate(2024, 3, 15)});
        if (!e.creato)
            continue;
        d.operazione = e.operazione;
        // The number after the section's counter as F5 offers it, or one further on (a gap the
        // user is asked about), until one is accepted or refused.
        for (int tentativo = 0; tentativo < 5; ++tentativo) {
            const int contatore =
                db->scalar(note ? QStringLiteral("SELECT COALESCE(nocre, 0) FROM vlm_ditt")
                                : QStringLiteral("SELECT COALESCE(FT1, 0) FROM vlm_ditt"))
                    .toInt();
            const int prossimo = contatore + 1 + i % 2;
            NumeroDocumento n{QStringLiteral("1"), QString::number(prossimo), QStringLiteral("15/03/24")};
            n.cliente = cliente;
            n.NUOVAtestata = true;
            if (note)
                n.contatoreProposta = contatore; // as the credit-note window proposed it
            const int rifiutiPrima = risposte->rifiuti;
            if (note ? ASSEGNAnumeronotacredito(*db, d, n) : ASSEGNAnumerofattura(*db, d, n)) {
                ++numerate;
                break;
            }
            if (risposte->rifiuti == rifiutiPrima)
                break;
        }
    }
    std::cout << "NUMERATE=" << numerate << std::endl;
    std::cout << "RIFIUTI=" << risposte->rifiuti << std::endl;
    dialogs::setProvider(std::move(prima));
}

class NumeriPostazioni : public velmo::testing::ArchivioDocumenti {
protected:
    void corsa(const QString& tipo);
};

TEST_F(NumeriPostazioni, NoInvoiceNumberIsGivenTwiceWithoutTheUserForcingIt) { corsa(QStringLiteral("VF")); }

TEST_F(NumeriPostazioni, NoCreditNoteNumberIsGivenTwiceWithoutTheUserForcingIt) { corsa(QStringLiteral("NC")); }

void NumeriPostazioni::corsa(const QString& tipo) {
    const QString numerate0 =
        QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = '%1' AND IFNULL(FAT, '') <> ''").arg(tipo);
    const int prima = valore(numerate0).toInt();
    const auto base = posting::verifica::riferimento(db()); // the fixture's stock has no rows
    const QString via = fixture_.path(QStringLiteral("via"));
    struct Figlio {
        const char* cliente;
        std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
        QMap<QString, int> esito;
    } figli[] = {{"ROSSI"}, {"BIANCHI"}};
    for (Figlio& f : figli) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMO_POSTAZIONE_ARCHIVIO"), fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        env.insert(QStringLiteral("VELMO_POSTAZIONE_CLIENTE"), QLatin1String(f.cliente));
        env.insert(QStringLiteral("VELMO_POSTAZIONE_VIA"), via);
        env.insert(QStringLiteral("VELMO_POSTAZIONE_TIPO"), tipo);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        f.p->setProcessEnvironment(env);
        f.p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=NumeriPostazione.Figlio")});
        ASSERT_TRUE(f.p->waitForStarted(10000));
    }
    QFile segnale(via);
    ASSERT_TRUE(segnale.open(QIODevice::WriteOnly));
    segnale.close();
    int numerate = 0;
    for (Figlio& f : figli) {
        ASSERT_TRUE(f.p->waitForFinished(60000));
        const QString uscita = QString::fromLocal8Bit(f.p->readAllStandardOutput());
        ASSERT_EQ(f.p->exitCode(), 0) << uscita.toStdString();
        for (const QString& r : uscita.split(QLatin1Char('\n'))) {
            const int uguale = r.indexOf(QLatin1Char('='));
            if (uguale > 0)
                f.esito[r.left(uguale)] = r.mid(uguale + 1).toInt();
        }
        ASSERT_TRUE(f.esito.contains(QStringLiteral("NUMERATE"))) << uscita.toStdString();
        numerate += f.esito.value(QStringLiteral("NUMERATE"));
    }
    // Every invoice numbered carries a number of its own, and every one of them was numbered.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM (SELECT FAT FROM vlm_01t WHERE TIPO = '%1' AND IFNULL(FAT, '') <> '' "
                                    "GROUP BY FAT, SEZIONALE HAVING COUNT(*) > 1)")
                         .arg(tipo))
                  .toInt(),
              0);
    EXPECT_EQ(valore(numerate0).toInt(), prima + numerate);
    EXPECT_GE(numerate, kFatture);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::sales
