// Several workstations on one data folder at once, as processes of their own over the same
// customers and articles, in two scenarios. The documents: invoices, credit notes, delivery notes
// and their deferred invoicing, supplier loads and goods received against orders, bookings with
// deposits and their delivery, journal entries, counter sales, sample copies, stock variations. Goods and bookings: two workstations receive goods
// against orders while two take bookings, on the same articles. Once all have stopped, before any
// sign-in, the archive adds up, nothing is left locked or half-posted, no busy archive got out of
// a routine as an error, and no number of a document kind, section and year was given twice. The
// CI runs two workstations for a few seconds; a longer run:
//   VELMO_POSTAZIONI=4 VELMO_POSTAZIONI_SECONDI=180 build/tests/app/test_app --gtest_filter='Postazioni.*'
// (VELMO_POSTAZIONI_ATTESA=20 has each workstation wait only 20 ms for another's lock, so that
// the archive is found busy often and every refusal is seen to leave nothing half-written.)
// The same scenarios run again on a machine kept busy by the test itself, one busy process per
// core, at a 20 ms wait and at the program's own: a till at the busiest hour.
#include "simulazione_anno.h"

#include "app/riallineatori.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/blocchi.h"
#include "support/archivio_documenti.h"
#include "support/contesto_prova.h"
#include "support/risposte_fisse.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include <unistd.h>

namespace velmo::testing {
namespace {

using simulazione::Tipo;

QString s(const char* t) { return QString::fromUtf8(t); }

using simulazione::numeroDa;


// A workstation's staff: a number another workstation gave meanwhile is not forced; every other
// question is answered Yes. Each message is counted by its opening words, its figures left out.
class Personale : public RisposteFisse {
public:
    Personale()
        : RisposteFisse([this](const QString& testo, int flags) {
              ++testi[QString(testo).replace(QRegularExpression(s("[0-9]+")), s("n")).left(70)];
              if (testo.contains(s("L'archivio è occupato da un'altra postazione")))
                  ++occupato;
              if (testo.contains(s("è già stata emess")))
                  return int(dialogs::vbNo);
              const int bottoni = flags & 7;
              return bottoni == dialogs::vbYesNo || bottoni == dialogs::vbYesNoCancel ? int(dialogs::vbYes)
                                                                                       : int(dialogs::vbOK);
          }) {}
    std::map<QString, int> testi;
    int occupato = 0; // told the archive was busy
};

const Tipo kTipi[] = {Tipo::Fattura,           Tipo::Fattura,  Tipo::NotaCredito,  Tipo::Bolla,
                      Tipo::Bolla,             Tipo::FatturazioneDifferita, Tipo::Carico, Tipo::CaricoOrdini,
                      Tipo::Prenotazione,      Tipo::Prenotazione, Tipo::ConsegnaPrenotato, Tipo::Incasso,
                      Tipo::Pagamento,         Tipo::Registrazione, Tipo::VenditaBanco, Tipo::Saggio,
                      Tipo::VariazioneGiacenza};
const Tipo kCarichi[] = {Tipo::CaricoOrdini};
// Delivery notes of customers and suppliers, and invoices that take them whole: every
// workstation takes the same notes.
const Tipo kStesseBolle[] = {Tipo::Bolla, Tipo::FatturaDaBolla, Tipo::FatturaDaBolla,
                             Tipo::CaricoDdt, Tipo::FatturaDaDdt, Tipo::FatturaDaDdt};
const Tipo kPrenotazioni[] = {Tipo::Prenotazione, Tipo::Prenotazione, Tipo::ConsegnaPrenotato};

QString elencoTipi(const std::vector<Tipo>& tipi) {
    QStringList l;
    for (const Tipo t : tipi)
        l << QString::number(int(t));
    return l.join(QLatin1Char(','));
}

// One workstation: started by the test below with the archive, its user, seed and time.
TEST(Postazione, Figlio) {
    const QString archivio = qEnvironmentVariable("VELMO_POSTAZIONE_ARCHIVIO");
    if (archivio.isEmpty())
        GTEST_SKIP() << "only as a workstation of Postazioni";
    // The drives of the test that started it (every test program makes its own).
    qputenv("VELMO_DRIVES", qgetenv("VELMO_POSTAZIONE_DRIVES"));
    resetContext();
    db::DatabasePtr db = db::Database::open(archivio);
    // A shorter wait for another workstation's lock, that the busy refusals are played as well.
    if (const int attesa = qEnvironmentVariableIntValue("VELMO_POSTAZIONE_ATTESA"); attesa > 0)
        db->setBusyTimeout(attesa);
    ctx().DBazienda = db;
    simulazione::contestoPostazione(qEnvironmentVariable("VELMO_POSTAZIONE_UTENTE"));
    // As the program starts: a document a refused write left behind is put right as it is let go.
    app::installaRiallineatori();
    // Where the counter writes the register's receipt files.
    ctx().PERCORSOazienda = s("C:\\VELMO\\DATI\\001_2024");
    files::makeFolder(ctx().PERCORSOazienda + s("\\SCONTRINI"));
    auto* personale = new Personale;
    auto prima = dialogs::setProvider(std::unique_ptr<dialogs::Provider>(personale));
    const QString via = qEnvironmentVariable("VELMO_POSTAZIONE_VIA");
    for (int i = 0; i < 5000 && !QFile::exists(via); ++i)
        QThread::msleep(2);
    simulazione::Postazione p;
    p.seme = quint32(qEnvironmentVariableIntValue("VELMO_POSTAZIONE_SEME"));
    p.giorno = QDate(2024, 3, 15);
    for (const QString& k : qEnvironmentVariable("VELMO_POSTAZIONE_TIPI").split(QLatin1Char(','), Qt::SkipEmptyParts))
        p.tipi.push_back(Tipo(k.toInt()));
    p.secondi = qEnvironmentVariable("VELMO_POSTAZIONE_SECONDI").toDouble();
    int occupatoPrima = 0;
    // Lock releases the busy archive held back, kept to be done at the next take or at closing.
    int rimandati = 0, inSospeso = 0;
    auto contaRimandati = [&] {
        const int ora = posting::rilasciInSospeso(*db);
        rimandati += std::max(0, ora - inSospeso);
        inSospeso = ora;
    };
    p.prima = [&](qint64, Tipo) {
        contaRimandati();
        occupatoPrima = personale->occupato;
    };
    p.occupato = [&] { return personale->occupato > occupatoPrima; };
    simulazione::EsitoPostazione e = simulazione::giocaPostazione(*db, p);
    // A machine busy enough may end the time before every kind came: each missing one is played
    // a few times more, in turn.
    simulazione::Postazione resto = p;
    resto.tipi.clear();
    for (const Tipo t : p.tipi)
        if (!e.fatte.count(t) && std::find(resto.tipi.begin(), resto.tipi.end(), t) == resto.tipi.end())
            resto.tipi.push_back(t);
    if (e.errore.isEmpty() && !resto.tipi.empty()) {
        resto.inOrdine = true;
        resto.secondi = 0;
        resto.operazioni = qint64(resto.tipi.size()) * 3;
        const simulazione::EsitoPostazione altre = simulazione::giocaPostazione(*db, resto);
        for (const auto& [tipo, quante] : altre.fatte)
            e.fatte[tipo] += quante;
        for (const auto& [tipo, quante] : altre.occupato)
            e.occupato[tipo] += quante;
        for (const auto& [tipo, quante] : altre.sfuggite)
            e.sfuggite[tipo] += quante;
        e.errore = altre.errore;
    }
    for (const auto& [tipo, quante] : e.fatte)
        std::cout << "FATTE " << int(tipo) << "=" << quante << std::endl;
    for (const auto& [tipo, quante] : e.occupato)
        std::cout << "OCCUPATO " << int(tipo) << "=" << quante << std::endl;
    for (const auto& [tipo, quante] : e.sfuggite)
        std::cout << "SFUGGITE " << int(tipo) << "=" << quante << std::endl;
    for (const auto& [testo, volte] : personale->testi)
        std::cout << "MSG " << volte << " " << testo.toStdString() << std::endl;
    if (!e.errore.isEmpty())
        std::cout << "ERRORE " << e.errore.toStdString() << std::endl;
    // The program closed: a release the busy archive held back is let go now.
    contaRimandati();
    posting::SBLOCCAtutti();
    std::cout << "RIMANDATI " << rimandati << std::endl;
    dialogs::setProvider(std::move(prima));
}

// One busy process of the machine's load: it spins until its time is up or the test that started
// it is gone, so that none is left running whatever happens to the test.
TEST(Postazione, Carico) {
    const int secondi = qEnvironmentVariableIntValue("VELMO_POSTAZIONE_CARICO");
    if (secondi <= 0)
        GTEST_SKIP() << "only as the load of Postazioni";
    const pid_t genitore = getppid();
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(secondi);
    volatile quint64 giri = 0;
    while (getppid() == genitore && std::chrono::steady_clock::now() < fine)
        for (int i = 0; i < 1000000; ++i)
            giri = giri + 1;
}

// The machine kept busy while it lives: one busy process per core, ended when it goes out of scope.
class MacchinaOccupata {
public:
    explicit MacchinaOccupata(int secondi) {
        const int quanti = std::max(1, QThread::idealThreadCount());
        for (int i = 0; i < quanti; ++i) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(s("VELMO_POSTAZIONE_CARICO"), QString::number(secondi));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {s("--gtest_filter=Postazione.Carico")});
            if (p->waitForStarted(10000))
                processi_.push_back(std::move(p));
        }
    }
    ~MacchinaOccupata() {
        for (auto& p : processi_)
            p->kill();
        for (auto& p : processi_)
            p->waitForFinished(10000);
    }
    int quanti() const { return int(processi_.size()); }
    MacchinaOccupata(const MacchinaOccupata&) = delete;
    MacchinaOccupata& operator=(const MacchinaOccupata&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> processi_;
};

// Which kinds each workstation plays, in turn by its number.
struct Scenario {
    const char* nome;
    std::vector<std::vector<Tipo>> tipi;
};

// How a run is played: the lock wait of each workstation (0: the program's own) and whether the
// test keeps the machine busy meanwhile.
struct Condizioni {
    int attesa = 0;
    bool carico = false;
};

class Postazioni : public ArchivioDocumenti {
protected:
    void gioca(const Scenario& sc) { gioca(sc, {numeroDa("VELMO_POSTAZIONI_ATTESA", 0), false}); }
    void gioca(const Scenario& sc, const Condizioni& c);
    TempDrives unita_;
};

const Scenario kDocumenti{"Documenti", {std::vector<Tipo>(std::begin(kTipi), std::end(kTipi))}};
const Scenario kStesse{"Stesse bolle", {std::vector<Tipo>(std::begin(kStesseBolle), std::end(kStesseBolle))}};
const Scenario kCarichiPrenotazioni{"Carichi e prenotazioni",
                                    {std::vector<Tipo>(std::begin(kCarichi), std::end(kCarichi)),
                                     std::vector<Tipo>(std::begin(kPrenotazioni), std::end(kPrenotazioni))}};

void Postazioni::gioca(const Scenario& sc, const Condizioni& c) {
    const int quante = numeroDa("VELMO_POSTAZIONI", 2);
    // A busy machine does fewer operations in the time: played a little longer, that every kind comes.
    const QString secondi = QString::number(numeroDa("VELMO_POSTAZIONI_SECONDI", c.carico ? 8 : 4));
    simulazione::contestoPostazione(s("MARIO"));
    // Few customers and articles, that the workstations meet on them.
    simulazione::preparaArchivio(db(), 30, 8);
    const auto base = posting::verifica::riferimento(db());
    const QString via = fixture_.path(s("via"));
    // Started before the workstations and ended after them, on every way out of the test.
    std::optional<MacchinaOccupata> occupata;
    if (c.carico)
        occupata.emplace(secondi.toInt() + 300);
    std::vector<std::unique_ptr<QProcess>> figli;
    std::set<Tipo> giocati;
    for (int i = 0; i < quante; ++i) {
        const std::vector<Tipo>& tipi = sc.tipi[size_t(i) % sc.tipi.size()];
        giocati.insert(tipi.begin(), tipi.end());
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(s("VELMO_POSTAZIONE_ARCHIVIO"), db().hostPath());
        env.insert(s("VELMO_POSTAZIONE_UTENTE"), s("CASSA%1").arg(i + 1));
        env.insert(s("VELMO_POSTAZIONE_SEME"), QString::number(numeroDa("VELMO_POSTAZIONI_SEME", 1) * 100 + i));
        env.insert(s("VELMO_POSTAZIONE_SECONDI"), secondi);
        env.insert(s("VELMO_POSTAZIONE_TIPI"), elencoTipi(tipi));
        env.insert(s("VELMO_POSTAZIONE_VIA"), via);
        env.insert(s("VELMO_POSTAZIONE_DRIVES"), unita_.root());
        env.insert(s("VELMO_POSTAZIONE_ATTESA"), QString::number(c.attesa));
        env.insert(s("QT_QPA_PLATFORM"), s("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {s("--gtest_filter=Postazione.Figlio")});
        ASSERT_TRUE(p->waitForStarted(10000));
        figli.push_back(std::move(p));
    }
    QFile segnale(via);
    ASSERT_TRUE(segnale.open(QIODevice::WriteOnly));
    segnale.close();
    std::map<int, qint64> fatte, occupato, sfuggite;
    std::map<QString, int> messaggi;
    int rimandati = 0;
    for (auto& p : figli) {
        ASSERT_TRUE(p->waitForFinished(secondi.toInt() * 1000 + 120000));
        const QString uscita = QString::fromLocal8Bit(p->readAllStandardOutput());
        ASSERT_EQ(p->exitCode(), 0) << uscita.toStdString();
        EXPECT_FALSE(uscita.contains(s("ERRORE "))) << uscita.toStdString();
        auto somma = [](std::map<int, qint64>& m, const QString& r) {
            m[r.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0).toInt()] += r.section(QLatin1Char('='), 1).toLongLong();
        };
        for (const QString& r : uscita.split(QLatin1Char('\n'))) {
            if (r.startsWith(s("FATTE ")))
                somma(fatte, r);
            else if (r.startsWith(s("OCCUPATO ")))
                somma(occupato, r);
            else if (r.startsWith(s("SFUGGITE ")))
                somma(sfuggite, r);
            else if (r.startsWith(s("RIMANDATI ")))
                rimandati += r.mid(10).toInt();
            else if (r.startsWith(s("MSG ")))
                messaggi[r.mid(4).section(QLatin1Char(' '), 1)] += r.mid(4).section(QLatin1Char(' '), 0, 0).toInt();
        }
    }
    auto elenco = [](const std::map<int, qint64>& m) {
        std::string out;
        qint64 tutte = 0;
        for (const auto& [tipo, n] : m) {
            out += std::string(" ") + simulazione::nomeTipo(Tipo(tipo)) + " " + std::to_string(n) + ",";
            tutte += n;
        }
        return std::to_string(tutte) + (out.empty() ? std::string() : " (" + out.substr(1, out.size() - 2) + ")");
    };
    const int occupanti = occupata ? occupata->quanti() : 0;
    figli.clear();
    occupata.reset();
    std::cout << sc.nome << ", " << quante << " postazioni per " << secondi.toStdString() << " s";
    if (c.attesa > 0)
        std::cout << " (attesa di un blocco " << c.attesa << " ms)";
    if (c.carico)
        std::cout << " (macchina occupata da " << occupanti << " processi)";
    std::cout << ": operazioni "
              << elenco(fatte) << "; rifiutate con l'archivio occupato " << elenco(occupato)
              << "; errori di archivio occupato usciti dalle routine " << elenco(sfuggite)
              << "; rilasci di un blocco rimandati " << rimandati << std::endl;
    for (const auto& [testo, volte] : messaggi)
        std::cout << "  " << volte << " x " << testo.toStdString() << std::endl;
    // Every kind played, no engine error reached the staff, no busy archive got out of a routine.
    for (const Tipo t : giocati)
        EXPECT_GT(fatte[t], 0) << simulazione::nomeTipo(t);
    for (const auto& [testo, volte] : messaggi)
        EXPECT_FALSE(testo.contains(s("rrore 3"))) << volte << " x " << testo.toStdString();
    EXPECT_TRUE(sfuggite.empty()) << elenco(sfuggite);

    // The archive as the workstations left it, to look into.
    if (const QString copia = qEnvironmentVariable("VELMO_POSTAZIONI_COPIA"); !copia.isEmpty())
        db().execute(s("VACUUM INTO ?"), {copia});
    // No number of a document kind, section and year given twice.
    const char* const doppi[] = {
        "SELECT TIPO || ' ' || FAT || '/' || SEZIONALE || ' ' || substr(DATAFAT, 1, 4) || ': ' || COUNT(*) FROM vlm_01t "
        "WHERE TIPO IN ('VF', 'NC') AND IFNULL(FAT, '') NOT IN ('', '0') GROUP BY TIPO, FAT, SEZIONALE, substr(DATAFAT, 1, 4) "
        "HAVING COUNT(*) > 1",
        "SELECT 'DDT ' || BOLLA || '/' || SEZIONALEBOLLA || ' ' || substr(DATABOLLA, 1, 4) || ': ' || COUNT(*) FROM vlm_01tb "
        "WHERE IFNULL(BOLLA, '') NOT IN ('', '0') GROUP BY BOLLA, SEZIONALEBOLLA, substr(DATABOLLA, 1, 4) HAVING COUNT(*) > 1"};
    QStringList usatiDueVolte;
    for (const char* q : doppi)
        for (db::Recordset rs = db().openRecordset(QLatin1String(q)); !rs.EOF_(); rs.MoveNext())
            usatiDueVolte << rs.field(0).str();
    EXPECT_TRUE(usatiDueVolte.isEmpty()) << usatiDueVolte.join(s("\n")).toStdString();
    // No delivery note taken whole by two invoices: its reference row in one document only.
    QStringList divise;
    for (db::Recordset rs = db().openRecordset(
             s("SELECT TIPO || ' ' || DESCRIZ || ': ' || COUNT(DISTINCT OPERAZIONE) FROM vlm_01c WHERE DESCRIZ LIKE "
               "'Rif. DDT %' GROUP BY TIPO, DESCRIZ HAVING COUNT(DISTINCT OPERAZIONE) > 1"));
         !rs.EOF_(); rs.MoveNext())
        divise << rs.field(0).str();
    EXPECT_TRUE(divise.isEmpty()) << divise.size() << " bolle divise fra due fatture:\n"
                                  << divise.mid(0, 10).join(s("\n")).toStdString();
    // As the workstations left it, before any sign-in puts anything right.
    const QStringList aMeta = simulazione::nonFinito(db());
    std::cout << "  da sistemare prima di un accesso: " << aMeta.size() << std::endl;
    EXPECT_TRUE(aMeta.isEmpty()) << aMeta.join(s("\n")).toStdString();
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(Postazioni, NumbersNeverTwiceAndTheArchiveAddsUp) { gioca(kDocumenti); }

TEST_F(Postazioni, GoodsReceivedAndBookingsOnTheSameArticlesStayWhole) { gioca(kCarichiPrenotazioni); }

// Every workstation invoices the same delivery notes: each note goes whole into one invoice, the
// others are told another workstation is taking it.
TEST_F(Postazioni, TheSameDeliveryNotesTakenAtOnceGoWholeIntoOneInvoice) { gioca(kStesse); }

TEST_F(Postazioni, OnABusyMachineTheSameDeliveryNotesGoWholeIntoOneInvoiceAtAShortWait) { gioca(kStesse, {20, true}); }

TEST_F(Postazioni, OnABusyMachineTheSameDeliveryNotesGoWholeIntoOneInvoiceAtTheProgramsWait) {
    gioca(kStesse, {0, true});
}

// The machine kept busy: the archive is held longer by each write and the workstations wait their
// turn behind the load, at a 20 ms wait that refuses often and at the program's own.
TEST_F(Postazioni, OnABusyMachineTheDocumentsStayWholeAtAShortWait) { gioca(kDocumenti, {20, true}); }

TEST_F(Postazioni, OnABusyMachineTheDocumentsStayWholeAtTheProgramsWait) { gioca(kDocumenti, {0, true}); }

TEST_F(Postazioni, OnABusyMachineGoodsAndBookingsStayWholeAtAShortWait) { gioca(kCarichiPrenotazioni, {20, true}); }

TEST_F(Postazioni, OnABusyMachineGoodsAndBookingsStayWholeAtTheProgramsWait) {
    gioca(kCarichiPrenotazioni, {0, true});
}

} // namespace
} // namespace velmo::testing
