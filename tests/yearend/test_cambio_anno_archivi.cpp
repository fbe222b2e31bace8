// The new year's archive: a copy of the closing year with operations, movements and counters
// cleared, numerators at zero, balances and stock at zero; the company list gains the year.
#include "cambio_anno_prova.h"

#include "posting/numerazione.h"
#include "support/risposte_fisse.h"
#include "yearend/cambio_anno_archivi.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QProcess>

#include <iostream>

#include <signal.h>

namespace velmo::yearend::test {
namespace {

class GenerazioneArchivi : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        aperto->execute(s("UPDATE vlm_ditt SET operazione = 1020, OPERCO = 876, OPERAQ = 40, ft1 = 5, FT9 = 2, "
                          "numbolla2 = 3, nocre = 4, operpri = 8, TELEFONO = '06 123'"));
        aperto->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, GIACENZA, BC) VALUES "
                          "('A1', 'Atlante', 12.5, 7, '9788800000011'), ('A2', 'Biro', NULL, 3, NULL)"));
        aperto->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, VENDUTO) VALUES ('A1', 'DP', 7, 2)"));
        aperto->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDODARE, SALDOAVERE, SALDO) VALUES "
                          "('ROSSI', 'Rossi', 100, 40, 60)"));
        aperto->execute(s("INSERT INTO vlm_fo (CODICE, RAGSOC, SALDODARE, SALDOAVERE, SALDO, PROGORD) VALUES "
                          "('EDI', 'Editore', 10, 50, -40, 9)"));
        aperto->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, SALDODARE, SALDOAVERE, SALDO) VALUES "
                          "('0101', 'Cassa', 500, 0, 500)"));
        // A booking sale, a school sale, a counter sale: the first two are carried later.
        aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, SCUOLA, IMPORTATO, OPE_AP, RIFOPEAP) VALUES "
                          "(15, 'VF', 'VP', NULL, 33, 4, 4), (16, 'VF', 'VB', 'SM1', 5, 0, 0), "
                          "(17, 'VF', 'VB', '', 7, 0, 0), (18, 'AM', 'VP', NULL, 9, 0, 0)"));
        aperto->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                          "(15, 'VF', 1, 'A1', 'VP', 1, 'DP'), (17, 'VF', 1, 'A1', 'VE', 2, 'DP')"));
        aperto->execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) VALUES "
                          "(1, 1, 'C', 'ROSSI', 'D', 100)"));
        // A delivery note's row taken into load 18: the record of the take.
        aperto->execute(s("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, "
                          "IMPORTO, INTERA, SCRITTA) VALUES (18, 'AM', 1, 'VLM_01TB', 9, 1, 'DDT', 2, 20, 1, 1)"));
    }
    Avanzamento registra() {
        return Avanzamento([this](const QString& fase, const QString&, qint64, qint64) {
            fasi << fase;
            return fase != fermaA;
        });
    }
    QStringList fasi;
    QString fermaA;
    const QString nuovo = s("C:\\DIZOROZE\\DATI\\AZ1_2025\\VelmomaxARC.mdb");
};

TEST_F(GenerazioneArchivi, NuovoAnnoDaUnaCopiaAzzerata) {
    ASSERT_EQ(generaArchivi(registra()), EsitoGenerazione::Fatto);
    EXPECT_EQ(fasi, QStringList({s("-Crea cartelle"), s("-Copia files "), s("-Azzera contatori"),
                                 s("-Archivio storico prezzi"), s("-Azzera movimenti"), s("-Azzera saldo clienti"),
                                 s("-Azzera saldo fornitori"), s("-Azzera saldo conti"), s("-Azzera Giacenza"),
                                 s("-Compatta database")}));
    ASSERT_TRUE(files::fileExists(nuovo));
    db::DatabasePtr n = apri(s("AZ1"), 2025);
    // The company record of the new year: the year, the link back, every numerator at zero.
    EXPECT_EQ(testo(*n, s("SELECT anno || '|' || codannoprec || '|' || DITTA || '|' || TELEFONO || '|' || operazione || "
                          "OPERCO || OPERAQ || ft1 || FT9 || numbolla2 || nocre || operpri FROM vlm_ditt")),
              s("2025|AZ1|Libreria Rossi|06 123|00000000.0"));
    // Articles kept with last year's price, stock at zero; no operation, movement or counter, no
    // acquisition of last year naming this year's numbers.
    EXPECT_EQ(testo(*n, s("SELECT GROUP_CONCAT(CODICE || ' ' || PREZZOANNOPREC || ' ' || GIACENZA || ' ' || GIAINI || ' ' "
                          "|| MODIQUA || ' ' || IFNULL(BC, '-'), ', ') FROM (SELECT * FROM vlm_art ORDER BY CODICE)")),
              s("A1 12.5 0.0 0.0 0.0 9788800000011, A2 0.0 0.0 0.0 0.0 -"));
    for (const char* t : {"vlm_01c", "vlm_01cb", "vlm_01e", "vlm_01f", "vlm_01i", "vlm_01m", "vlm_01s", "vlm_01t", "vlm_01tb",
                          "vlm_acquisiti"})
        EXPECT_EQ(n->scalar(s("SELECT COUNT(*) FROM ") + QLatin1String(t)).toInt(), 0) << t;
    // Balance, debit and credit at zero together; the supplier's order progressive too.
    EXPECT_EQ(testo(*n, s("SELECT (SELECT SALDODARE + SALDOAVERE + SALDO FROM vlm_cl) || (SELECT SALDODARE + SALDOAVERE + "
                          "SALDO + PROGORD FROM vlm_fo) || (SELECT SALDODARE + SALDOAVERE + SALDO FROM vlm_con)")),
              s("0.00.00.0"));
    EXPECT_TRUE(testing::archivioCoerente(*n));
    // The company list names the new year once, with the company's password.
    EXPECT_EQ(testo(*sys, s("SELECT GROUP_CONCAT(CODICE || ' ' || ANNO || ' ' || RAGSOC || ' ' || PASSWORD, ', ') "
                            "FROM sys_azi WHERE ANNO = 2025")),
              s("AZ1 2025 Libreria Rossi h:1"));
    // The closing year is as it was, but for the sales still to carry.
    EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(OPERAZIONE || ' ' || IMPORTATO || ' ' || OPE_AP, ', ') FROM "
                               "(SELECT * FROM vlm_01t ORDER BY OPERAZIONE)")),
              s("15 0 4, 16 0 0, 17 7 0, 18 9 0"));
    EXPECT_EQ(testo(*aperto, s("SELECT COUNT(*) || ' ' || (SELECT GIACENZA FROM vlm_art WHERE CODICE = 'A1') || ' ' || "
                               "(SELECT SALDO FROM vlm_cl) || ' ' || (SELECT anno FROM vlm_ditt) FROM vlm_01c")),
              s("2 7.0 60.0 2024"));
    EXPECT_EQ(ctx().DBazienda, aperto);

    // A second run finds the year made: it says so, touches neither archive, adds no row.
    n->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO) VALUES (1, 'VF')"));
    dlg->expectMsgBox(s("Attenzione: Passaggio anno già effettuato (cartella o nome file ") + nuovo + s(" già esistente)."),
                      dialogs::vbOK);
    EXPECT_EQ(generaArchivi(Avanzamento()), EsitoGenerazione::GiaEffettuato);
    EXPECT_EQ(n->scalar(s("SELECT COUNT(*) FROM vlm_01t")).toInt(), 1);
    EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025")).toInt(), 1);

    // The folder and its archive without their row in the company list: the row is added.
    sys->execute(s("DELETE FROM sys_azi WHERE ANNO = 2025"));
    dlg->expectMsgBox(s("già effettuato"), dialogs::vbOK);
    EXPECT_EQ(generaArchivi(Avanzamento()), EsitoGenerazione::GiaEffettuato);
    EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025 AND CODICE = 'AZ1'")).toInt(), 1);
}

// Once the new year stands, the closing year takes no new sale, load, quote or sample copy, but
// still its journal entries; before, it takes them all.
TEST_F(GenerazioneArchivi, LAnnoChiusoNonPrendeNuoveOperazioni) {
    QString area = s("VENDITE");
    EXPECT_FALSE(posting::NUOVAope(area).isEmpty());
    ASSERT_EQ(generaArchivi(registra()), EsitoGenerazione::Fatto);
    for (const char* a : {"VENDITE", "CARICO", "PREVENTIVI", "SAGGI", "RESO"}) {
        SCOPED_TRACE(a);
        area = s(a);
        dlg->expectMsgBox(s("Attenzione: l'anno 2024 è chiuso, l'archivio dell'anno 2025 è già stato generato: l'anno 2024 "
                            "si consulta, ma non accetta nuove operazioni. Registrarle nell'anno 2025."),
                          dialogs::vbOK);
        EXPECT_EQ(posting::NUOVAope(area), QString());
    }
    EXPECT_EQ(testo(*aperto, s("SELECT operazione || ' ' || OPERCO FROM vlm_ditt")), s("1021 877"));
    area = s("COGE");
    EXPECT_EQ(posting::NUOVAope(area), s("878"));
    // Signed into the new year, it takes them.
    ctx().ANNOcorrente = s("2025");
    ctx().DBazienda = apri(s("AZ1"), 2025);
    area = s("VENDITE");
    EXPECT_EQ(posting::NUOVAope(area), s("1_-1"));
}

// What stops the generation before anything is made, and failures on the way that leave no new
// folder, no company-list row and the closing year untouched.
TEST_F(GenerazioneArchivi, RifiutiEFallimentiNonLascianoNulla) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* messaggio;
        EsitoGenerazione esito;
    } casi[] = {
        {"terminale con un documento aperto",
         [&] {
             aperto->execute(s("CREATE TABLE IF NOT EXISTS vlm_blocchi (TABELLA TEXT, OPERAZIONE INTEGER, TIPO TEXT, "
                               "UTENTE TEXT, HOST TEXT, PID INTEGER, AVVIO TEXT, DATAORA TEXT)"));
             aperto->execute(s("INSERT INTO vlm_blocchi (TABELLA, OPERAZIONE, TIPO, UTENTE, HOST, PID) VALUES "
                               "('vlm_01t', 17, 'VF', 'ANNA', 'CASSA2', 4242)"));
         },
         "Attenzione: l'archivio è in uso: terminale CASSA2 (utente ANNA).", EsitoGenerazione::Rifiutato},
        {"documento preso da una versione precedente",
         [&] { aperto->execute(s("UPDATE vlm_01t SET STATUS = -1, STATUS_UTENTE = 'LUCA' WHERE OPERAZIONE = 16")); },
         "Attenzione: l'archivio è in uso: utente LUCA.", EsitoGenerazione::Rifiutato},
        {"codice azienda che non è un nome", [&] { ctx().AZIENDAcorrente = s("..\\X"); },
         "non può dare il nome di una cartella", EsitoGenerazione::Errore},
        {"annullata a metà", [&] { fermaA = s("-Azzera saldo fornitori"); },
         "Generazione degli archivi annullata: nessun archivio è stato modificato.", EsitoGenerazione::Annullato},
        {"errore nella preparazione", [&] { aperto->execute(s("DROP TABLE vlm_con")); },
         "Generazione non eseguita: l'archivio dell'anno in corso non è stato modificato.", EsitoGenerazione::Errore},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        k.prepara();
        dlg->expectMsgBox(s(k.messaggio), dialogs::vbOK);
        EXPECT_EQ(generaArchivi(registra()), k.esito);
        EXPECT_FALSE(files::exists(s("C:\\DIZOROZE\\DATI\\AZ1_2025")));
        EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi")).toInt(), 1);
        EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(IMPORTATO, ' ') FROM (SELECT * FROM vlm_01t ORDER BY OPERAZIONE)")),
                  s("33 5 7 9"));
        // Put back for the next case.
        ctx().AZIENDAcorrente = s("AZ1");
        fermaA.clear();
        aperto->execute(s("DELETE FROM vlm_blocchi"));
        aperto->execute(s("UPDATE vlm_01t SET STATUS = 0, STATUS_UTENTE = NULL"));
    }
    // The lock of this very program names no other workstation.
    aperto->execute(s("INSERT INTO vlm_blocchi (TABELLA, OPERAZIONE, TIPO, UTENTE, HOST, PID) VALUES ('vlm_01t', 17, 'VF', "
                      "'DIZOVU', ?, ?)"),
                    {QHostInfo::localHostName(), QCoreApplication::applicationPid()});
    EXPECT_TRUE(altriTerminali(*aperto).isEmpty());
}

// The generation in a process of its own, killed at the phase the test names: started by the
// test below with the drives, the system database and the phase.
TEST(GenerazioneInterrotta, Figlio) {
    const QByteArray drives = qgetenv("VELMO_GENERAZIONE_DRIVES");
    if (drives.isEmpty())
        GTEST_SKIP() << "only as the process of GenerazioneArchivi.UccisaInOgniPuntoSiRifa";
    qputenv("VELMO_DRIVES", drives);
    resetContext();
    Context& c = ctx();
    c.PERCORSOdati = s("C:\\DIZOROZE");
    c.AZIENDAcorrente = s("AZ1");
    c.ANNOcorrente = s("2024");
    c.UTENTEcorrente = s("dizovu");
    c.DBsistema = db::Database::open(qEnvironmentVariable("VELMO_GENERAZIONE_SISTEMA"));
    c.DBazienda = db::Database::open(archivioAnno(s("AZ1"), 2024), opzioniArchivio());
    auto prima = dialogs::setProvider(std::make_unique<velmo::testing::MessaggiSuUscita>());
    const QString punto = qEnvironmentVariable("VELMO_GENERAZIONE_PUNTO");
    const EsitoGenerazione e = generaArchivi(Avanzamento([&](const QString& fase, const QString&, qint64, qint64) {
        if (fase == punto)
            ::raise(SIGKILL);
        return true;
    }));
    std::cout << "ESITO=" << int(e) << std::endl;
    dialogs::setProvider(std::move(prima));
}

// Killed at any point of the generation, the new year is there whole or not at all, the closing
// year's marks follow only a whole copy, and running it again completes it, once.
TEST_F(GenerazioneArchivi, UccisaInOgniPuntoSiRifa) {
    aperto->close();
    auto figlio = [&](const char* punto) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(s("VELMO_GENERAZIONE_DRIVES"), drives.root());
        env.insert(s("VELMO_GENERAZIONE_SISTEMA"), sys->hostPath());
        env.insert(s("VELMO_GENERAZIONE_PUNTO"), s(punto));
        env.insert(s("QT_QPA_PLATFORM"), s("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {s("--gtest_filter=GenerazioneInterrotta.Figlio")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitStatus() == QProcess::CrashExit ? QString() : QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    const QString cartella = s("C:\\DIZOROZE\\DATI\\AZ1_2025");
    auto importati = [&] {
        db::DatabasePtr d = apri(s("AZ1"), 2024);
        return testo(*d, s("SELECT GROUP_CONCAT(IMPORTATO, ' ') FROM (SELECT * FROM vlm_01t ORDER BY OPERAZIONE)"));
    };
    // Killed before the copy, inside the zeroing, before the rename: nothing of the new year.
    for (const char* punto : {"-Copia files ", "-Azzera movimenti", "-Azzera Giacenza", "-Compatta database"}) {
        SCOPED_TRACE(punto);
        EXPECT_TRUE(figlio(punto).isEmpty());
        EXPECT_FALSE(files::exists(cartella));
        EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025")).toInt(), 0);
        EXPECT_EQ(importati(), s("33 5 7 9"));
    }
    // What a kill in the middle of the copy leaves under the other name does not stop a new run.
    drives.writeFile(cartella + s(".parziale\\VelmomaxARC.mdb"), QByteArray("SQLite format 3", 15));
    // A folder left by an older version killed in the copy, with no archive in it, neither.
    QDir().mkpath(drives.host(cartella));
    EXPECT_NE(figlio("").indexOf(s("ESITO=0")), -1);
    ASSERT_TRUE(files::fileExists(nuovo));
    EXPECT_FALSE(files::exists(cartella + s(".parziale")));
    EXPECT_EQ(importati(), s("0 0 7 9"));
    db::DatabasePtr n = apri(s("AZ1"), 2025);
    EXPECT_EQ(testo(*n, s("SELECT anno || ' ' || (SELECT COUNT(*) FROM vlm_01t) || ' ' || (SELECT COUNT(*) FROM vlm_01m) "
                          "FROM vlm_ditt")),
              s("2025 0 0"));
    EXPECT_TRUE(testing::archivioCoerente(*n));
    n->close();
    EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025")).toInt(), 1);

    // Killed after the rename, before the marks and the company list: running again completes it.
    sys->execute(s("DELETE FROM sys_azi WHERE ANNO = 2025"));
    {
        db::DatabasePtr d = apri(s("AZ1"), 2024);
        d->execute(s("UPDATE vlm_01t SET IMPORTATO = 33 WHERE OPERAZIONE = 15"));
        d->close();
    }
    EXPECT_NE(figlio("").indexOf(s("ESITO=1")), -1);
    EXPECT_EQ(importati(), s("0 0 7 9"));
    EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025")).toInt(), 1);
    // Once it is complete, a run says so and changes nothing (a carried operation stays marked).
    {
        db::DatabasePtr d = apri(s("AZ1"), 2024);
        d->execute(s("UPDATE vlm_01t SET IMPORTATO = 33 WHERE OPERAZIONE = 15"));
        d->close();
    }
    EXPECT_NE(figlio("").indexOf(s("ESITO=1")), -1);
    EXPECT_EQ(importati(), s("33 0 7 9"));
    EXPECT_EQ(sys->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025")).toInt(), 1);
}

} // namespace
} // namespace velmo::yearend::test
