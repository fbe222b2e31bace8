// The program killed at a random moment while it posts, on each posting path: goods received
// (supplier loads and goods against orders), journal entries (with an entry held open),
// deferred invoicing, stock variations, sample copies, bookings and their delivery, a customer's
// delivery note taken into an invoice, the year
// change's generation, the import of a version 2.0 archive. A child process does the path's work
// (a few operations, the generation, the import) and is killed at a moment drawn over the whole
// length of that work as a first run unkilled measured it, from just before the work starts to
// a little after it ends; then a sign-in runs its recovery, the archive adds up, and what the path
// posts is whole or absent. Every kill of a path runs; the path reports how many were during the
// work and after it, and which failed and why. The CI kills a few times per path; a longer run:
//   VELMO_UCCISIONI=150 build/tests/app/test_app --gtest_filter='*Uccisioni.*'
// (VELMO_UCCISIONI_SEME picks the moments, VELMO_UCCISIONI_PERCORSO one path by name).
#include "simulazione_anno.h"
#include "../yearend/archivio20_prova.h"

#include "accounting/accounting.h"
#include "accounting/registrazioni.h"
#include "app/login_completamento.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/archivio_documenti.h"
#include "support/contesto_prova.h"
#include "support/risposte_fisse.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"
#include "util/commands.h"
#include "util/installation_settings.h"
#include "yearend/archivio20.h"
#include "yearend/cambio_anno.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/importa20.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <map>
#include <random>

namespace velmo::testing {
namespace {

using simulazione::Tipo;

QString s(const char* t) { return QString::fromUtf8(t); }

using simulazione::numeroDa;

enum class Genere { Operazioni, Generazione, Importazione };

// What a path left that is not whole, after the sign-in; empty when all is whole or absent.
// `dopo`: the last operation before the kills.
using Completezza = QStringList (*)(db::Database& db, qint64 dopo);

QStringList righe(db::Database& db, const char* sql, const QVariantList& p = {}) {
    QStringList out;
    for (db::Recordset rs = db.openRecordset(QLatin1String(sql), p); !rs.EOF_(); rs.MoveNext())
        out << rs.field(0).str();
    return out;
}

// A purchase with rows has its entry, a sale or booking with rows its entry, and nothing stays
// taken by the workstation that was killed.
QStringList nonFinito(db::Database& db, qint64) { return simulazione::nonFinito(db); }

// Every note marked invoiced names a numbered invoice, and every invoice (only the deferred
// invoicing makes them here) has the notes it was made from.
QStringList fatturazione(db::Database& db, qint64 dopo) {
    return simulazione::nonFinito(db) +
           righe(db, "SELECT 'bolla fatturata senza fattura: ' || B.OPERAZIONE FROM vlm_01tb B WHERE B.OPEFATDIF <> 0 AND "
                     "NOT EXISTS (SELECT 1 FROM vlm_01t T WHERE T.OPERAZIONE = B.OPEFATDIF AND T.TIPO = 'VF' AND "
                     "IFNULL(T.FAT, '') <> '')") +
           righe(db, "SELECT 'fattura senza bolle o senza numero: ' || T.OPERAZIONE FROM vlm_01t T WHERE T.TIPO = 'VF' AND "
                     "T.OPERAZIONE > ? AND (IFNULL(T.FAT, '') = '' OR NOT EXISTS (SELECT 1 FROM vlm_01tb B WHERE "
                     "B.OPEFATDIF = T.OPERAZIONE))",
                 {dopo});
}

struct Percorso {
    const char* nome;
    Genere genere;
    std::vector<Tipo> tipi;  // played in turn by the child
    int operazioni;          // how many the child plays before it ends
    Completezza completo;
};

void PrintTo(const Percorso& p, std::ostream* os) { *os << p.nome; }

const Percorso kPercorsi[] = {
    {"CaricoMerce", Genere::Operazioni, {Tipo::Carico, Tipo::CaricoOrdini}, 10, nonFinito},
    {"PrimaNota", Genere::Operazioni, {Tipo::Registrazione, Tipo::Incasso, Tipo::Pagamento}, 36, nonFinito},
    {"FatturazioneDifferita", Genere::Operazioni, {Tipo::FatturazioneDifferita, Tipo::Bolla, Tipo::Bolla}, 9,
     fatturazione},
    {"VariazioneGiacenza", Genere::Operazioni, {Tipo::VariazioneGiacenza}, 40, nonFinito},
    {"CopieSaggio", Genere::Operazioni, {Tipo::Saggio}, 15, nonFinito},
    {"Prenotazioni", Genere::Operazioni, {Tipo::Prenotazione, Tipo::Prenotazione, Tipo::ConsegnaPrenotato}, 9,
     nonFinito},
    // A customer's delivery note taken whole into a new invoice, the invoice held meanwhile.
    {"AcquisizioneBolleCliente", Genere::Operazioni, {Tipo::Bolla, Tipo::FatturaDaBolla}, 10, nonFinito},
    {"CambioAnno", Genere::Generazione, {}, 0, nullptr},
    {"Importazione20", Genere::Importazione, {}, 0, nullptr},
};

const Percorso* percorso(const QString& nome) {
    for (const Percorso& p : kPercorsi)
        if (nome == QLatin1String(p.nome))
            return &p;
    return nullptr;
}

// The working context of the child and of the sign-in after it.
void contesto(const QString& utente) {
    simulazione::contestoPostazione(utente);
    Context& c = ctx();
    c.PERCORSOdati = s("C:\\VELMO");
    c.AZIENDAcorrente = s("001");
}

// Answers Yes to every question, OK to every message; the child prints each ("MSG=").
class Si : public RisposteFisse {
public:
    explicit Si(bool stampa = false)
        : RisposteFisse([stampa](const QString& testo, int flags) {
              if (stampa)
                  std::cout << "MSG=" << testo.toStdString() << std::endl;
              const int bottoni = flags & 7;
              return bottoni == dialogs::vbYesNo || bottoni == dialogs::vbYesNoCancel ? int(dialogs::vbYes)
                                                                                       : int(dialogs::vbOK);
          }) {}
};

const char* const kArticoli20 = "3000";

// The child: posts on its path until it is killed.
TEST(Uccisione, Figlio) {
    const Percorso* p = percorso(qEnvironmentVariable("VELMO_UCCISIONE_PERCORSO"));
    if (!p)
        GTEST_SKIP() << "only as the process of Uccisioni";
    // The drives of the test that started it (every test program makes its own).
    qputenv("VELMO_DRIVES", qgetenv("VELMO_UCCISIONE_DRIVES"));
    resetContext();
    contesto(s("CASSA2"));
    auto prima = dialogs::setProvider(std::make_unique<Si>(true));
    db::DatabasePtr db = db::Database::open(qEnvironmentVariable("VELMO_UCCISIONE_ARCHIVIO"), yearend::opzioniArchivio());
    ctx().DBazienda = db;
    if (const QString sys = qEnvironmentVariable("VELMO_UCCISIONE_SISTEMA"); !sys.isEmpty())
        ctx().DBsistema = db::Database::open(sys);
    std::cout << "VIA" << std::endl;
    if (p->genere == Genere::Generazione) {
        ctx().UTENTEcorrente = s("DIZOVU");
        std::cout << "ESITO=" << int(yearend::generaArchivi(yearend::Avanzamento())) << std::endl;
    } else if (p->genere == Genere::Importazione) {
        accounting::registerAccounting(util::commands());
        auto origine = yearend::apriArchivio20(qEnvironmentVariable("VELMO_UCCISIONE_ORIGINE"),
                                               util::installationSettings().passwordArchivi);
        bool azzera = false;
        const auto tabelle = yearend::SCEGLIEtabelle(*origine, *db, azzera, true);
        yearend::OpzioniImport o;
        o.sistema = ctx().DBsistema.get();
        yearend::importa20(*origine, *db, tabelle, o);
        std::cout << "IMPORTATO" << std::endl;
    } else {
        simulazione::Postazione pos;
        pos.seme = quint32(qEnvironmentVariableIntValue("VELMO_UCCISIONE_SEME"));
        pos.giorno = QDate(2024, 3, 15);
        pos.tipi = p->tipi;
        pos.inOrdine = true;
        // An entry held open in the journal window meanwhile, as a user leaves it.
        qint64 tenuta = 0;
        if (QLatin1String(p->nome) == QLatin1String("PrimaNota"))
            pos.prima = [&](qint64, Tipo) {
                if (tenuta)
                    accounting::LIBERAblocco(*db, tenuta, ctx().UTENTEcorrente);
                tenuta = db->scalar(s("SELECT OPERAZIONE FROM vlm_01m WHERE COALESCE(OPERMOMA, 0) = 0 ORDER BY RANDOM() "
                                      "LIMIT 1"))
                             .toLongLong();
                if (tenuta)
                    accounting::PRENDEblocco(*db, tenuta, ctx().UTENTEcorrente);
            };
        pos.operazioni = p->operazioni;
        const simulazione::EsitoPostazione e = simulazione::giocaPostazione(*db, pos);
        if (!e.errore.isEmpty())
            std::cout << "ERRORE " << e.errore.toStdString() << std::endl;
    }
    std::cout << "FINE" << std::endl;
    dialogs::setProvider(std::move(prima));
}

class Uccisioni : public ArchivioDocumenti, public ::testing::WithParamInterface<Percorso> {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        precedente_ = dialogs::setProvider(std::make_unique<Si>());
        contesto(s("MARIO"));
        ctx().ANNOcorrente = s("2024");
        simulazione::preparaArchivio(db(), 30, 8);
        // Invoices and loads for the journal's collections and payments, bookings for the year
        // change to carry, delivery notes for the first invoicing.
        simulazione::Postazione pos;
        pos.giorno = QDate(2024, 3, 15);
        pos.tipi = {Tipo::Fattura, Tipo::Carico, Tipo::Prenotazione, Tipo::Registrazione, Tipo::Bolla, Tipo::Bolla};
        pos.inOrdine = true;
        pos.operazioni = 30;
        const simulazione::EsitoPostazione e = simulazione::giocaPostazione(db(), pos);
        ASSERT_TRUE(e.errore.isEmpty()) << e.errore.toStdString();
        // Their windows closed: nothing of them stays taken.
        db().execute(s("DELETE FROM vlm_blocchi"));
        for (const char* t : {"vlm_01t", "vlm_01tb"})
            db().execute(s("UPDATE %1 SET STATUS = 0, STATUS_UTENTE = '' WHERE STATUS <> 0").arg(QLatin1String(t)));
        sistema_ = fixture_.create(schema::DbKind::System, s("VELMOMAX_SYS.MDB"));
        sistema_->execute(s("INSERT INTO sys_azi (CODICE, ANNO, RAGSOC, PASSWORD) VALUES ('001', 2024, 'Libreria Prova', '')"));
        ctx().DBsistema = sistema_;
        // The archive where the year change looks for it; the working one from now on.
        percorso_ = yearend::archivioAnno(s("001"), 2024);
        files::makeFolder(files::parentWin(percorso_));
        db().execute(s("VACUUM INTO ?"), {files::hostPath(percorso_)});
        apri();
    }
    void TearDown() override {
        arc_.reset();
        ctx().DBsistema.reset();
        sistema_.reset();
        dialogs::setProvider(std::move(precedente_));
        ArchivioDocumenti::TearDown();
    }
    void apri() {
        arc_ = db::Database::open(percorso_, yearend::opzioniArchivio());
        ctx().DBazienda = arc_;
    }
    void chiudi() {
        ctx().DBazienda.reset();
        arc_->close();
        arc_.reset();
    }

    // A version 2.0 shop of many articles with their opening stock, that the import takes a while.
    QString origine20() {
        const QString percorso = fixture_.path(s("ARC20.MDB"));
        db::DatabasePtr o = fixture_.create(layout20(), s("ARC20.MDB"), util::installationSettings().passwordArchivi);
        db::Transaction t(*o);
        inserisci(*o, s("vlm_ditt"), {{"DITTA", s("Libreria 2.0")}, {"MAGACE", s("DP")}, {"AGGcogeACQ", s("1")}});
        inserisci(*o, s("vlm_dittpara"), {});
        inserisci(*o, s("vlm_alt"), {{"TIP", s("CI")}, {"COD", s("E0")}, {"DES", s("Esente")}, {"N1", 0}});
        inserisci(*o, s("vlm_alt"), {{"TIP", s("DE")}, {"COD", s("DP")}, {"DES", s("Deposito principale")}});
        const QString n = QLatin1String(kArticoli20);
        o->execute(s("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO vlm_art "
                     "(CODICE, DESCRIZ, CODIVA, GIACENZA) SELECT 'V' || i, 'Titolo ' || i, 'E0', i % 7 FROM n").arg(n));
        o->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIAINI) SELECT CODICE, 'DP', GIACENZA, GIACENZA FROM vlm_art"));
        o->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) SELECT -9999, 'GI', rowid, "
                     "CODICE, 'GI', GIACENZA, 'DP' FROM vlm_art WHERE GIACENZA <> 0"));
        o->execute(s("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) INSERT INTO vlm_cl "
                     "(CODICE, RAGSOC) SELECT 'C' || i, 'Cliente ' || i FROM n"));
        t.commit();
        return percorso;
    }

    // One run of the child on the path, killed `pausa` ms after it said it starts its work (never
    // with a negative one, the run that measures the work).
    struct Corsa {
        bool uccisa = false;    // killed while it ran
        bool finita = false;    // its work was over by then (or it had ended)
        qint64 lavoroMs = -1;   // unkilled: from the start of its work to its end
        QString difetto;        // what the child itself reported failing
    };
    Corsa corri(const Percorso& p, int pausa, quint32 seme, const QString& origine) {
        Corsa c;
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(s("VELMO_UCCISIONE_PERCORSO"), QLatin1String(p.nome));
        env.insert(s("VELMO_UCCISIONE_DRIVES"), unita_.root());
        env.insert(s("VELMO_UCCISIONE_ARCHIVIO"), files::hostPath(percorso_));
        env.insert(s("VELMO_UCCISIONE_SISTEMA"), sistema_->hostPath());
        env.insert(s("VELMO_UCCISIONE_ORIGINE"), origine);
        env.insert(s("VELMO_UCCISIONE_SEME"), QString::number(seme));
        env.insert(s("QT_QPA_PLATFORM"), s("offscreen"));
        figlio.setProcessEnvironment(env);
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio.start(QCoreApplication::applicationFilePath(), {s("--gtest_filter=Uccisione.Figlio")});
        if (!figlio.waitForStarted(10000)) {
            c.difetto = s("il processo non parte");
            return c;
        }
        QByteArray uscita;
        while (!uscita.contains("VIA") && figlio.state() == QProcess::Running) {
            figlio.waitForReadyRead(100);
            uscita += figlio.readAllStandardOutput();
        }
        QElapsedTimer tempo;
        tempo.start();
        const qint64 pid = figlio.processId();
        // Until the moment, reading what the child says, that a kill knows whether the work was over.
        while (figlio.state() == QProcess::Running && !uscita.contains("FINE") &&
               (pausa < 0 || tempo.elapsed() < pausa)) {
            figlio.waitForReadyRead(pausa < 0 ? 50 : int(std::clamp<qint64>(pausa - tempo.elapsed(), 1, 50)));
            uscita += figlio.readAllStandardOutput();
        }
        if (pausa < 0 && uscita.contains("FINE"))
            c.lavoroMs = tempo.elapsed();
        while (pausa >= 0 && figlio.state() == QProcess::Running && tempo.elapsed() < pausa) {
            figlio.waitForReadyRead(int(std::clamp<qint64>(pausa - tempo.elapsed(), 1, 50)));
            uscita += figlio.readAllStandardOutput();
        }
        c.finita = uscita.contains("FINE") || figlio.state() != QProcess::Running;
        if (pausa >= 0 && figlio.state() == QProcess::Running && pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            c.uccisa = true;
        }
        figlio.waitForFinished(pausa < 0 ? 600000 : 10000);
        uscita += figlio.readAllStandardOutput();
        if (numeroDa("VELMO_UCCISIONI_VERBOSO", 0))
            std::cout << uscita.toStdString() << std::endl;
        // A failure on the way is a fault of the path's own.
        if (const int e = uscita.indexOf("ERRORE "); e >= 0)
            c.difetto = QString::fromUtf8(uscita.mid(e, uscita.indexOf('\n', e) - e));
        else if (pausa < 0 && c.lavoroMs < 0)
            c.difetto = s("il lavoro non è finito (uscita %1)").arg(figlio.exitCode());
        return c;
    }

    // The sign-in after the crash, as the login runs it.
    void accesso() { app::ripristinaOperazioniInterrotte(); }

    // After a generation killed: the supervisor runs it again and the new year stands whole,
    // listed once, the closing year's bookings open for the carry-over; then the new year is
    // taken away for the next kill.
    QStringList generazioneRifatta(int& intere) {
        QStringList trovato;
        intere += files::fileExists(yearend::archivioAnno(s("001"), 2025));
        const QString utente = ctx().UTENTEcorrente;
        ctx().UTENTEcorrente = s("DIZOVU");
        const yearend::EsitoGenerazione e = yearend::generaArchivi(yearend::Avanzamento());
        ctx().UTENTEcorrente = utente;
        if (e != yearend::EsitoGenerazione::Fatto && e != yearend::EsitoGenerazione::GiaEffettuato)
            trovato << s("generazione ripetuta: esito %1").arg(int(e));
        const QString nuovo = yearend::archivioAnno(s("001"), 2025);
        if (!files::fileExists(nuovo))
            return trovato << s("nessun archivio del 2025");
        {
            db::DatabasePtr n = db::Database::open(nuovo, yearend::opzioniArchivio());
            const QString figure = n->scalar(s("SELECT anno || ' ' || (SELECT COUNT(*) FROM vlm_01t) || ' ' || "
                                               "(SELECT COUNT(*) FROM vlm_01m) FROM vlm_ditt"))
                                       .toString();
            if (figure != s("2025 0 0"))
                trovato << s("il nuovo anno non è azzerato: ") + figure;
            const auto v = posting::verifica::verificaArchivio(*n);
            if (!v.empty())
                trovato << s("il nuovo anno non quadra:\n") + posting::verifica::elenco(v);
            n->close();
        }
        const int elencato = sistema_->scalar(s("SELECT COUNT(*) FROM sys_azi WHERE ANNO = 2025")).toInt();
        if (elencato != 1)
            trovato << s("l'elenco delle aziende ha il 2025 %1 volte").arg(elencato);
        trovato << righe(*arc_, "SELECT 'prenotazione ancora segnata come ripresa: ' || OPERAZIONE FROM vlm_01t WHERE TIPO = "
                                "'VF' AND (IFNULL(SCUOLA, '') <> '' OR MENUPROV = 'VP') AND IMPORTATO <> 0");
        // The new year taken away, the closing year's bookings marked again.
        QDir(files::hostPath(yearend::cartellaAnno(s("001"), 2025))).removeRecursively();
        QDir(files::hostPath(yearend::cartellaAnno(s("001"), 2025) + s(".parziale"))).removeRecursively();
        sistema_->execute(s("DELETE FROM sys_azi WHERE ANNO = 2025"));
        arc_->execute(s("UPDATE vlm_01t SET IMPORTATO = 33 WHERE TIPO = 'VF' AND (IFNULL(SCUOLA, '') <> '' OR MENUPROV = 'VP')"));
        return trovato;
    }

    TempDrives unita_;
    std::unique_ptr<dialogs::Provider> precedente_;
    db::DatabasePtr sistema_, arc_;
    QString percorso_;
};

TEST_P(Uccisioni, WholeOrAbsentAfterTheNextSignIn) {
    const Percorso& p = GetParam();
    if (const QString solo = qEnvironmentVariable("VELMO_UCCISIONI_PERCORSO"); !solo.isEmpty() && solo != QLatin1String(p.nome))
        GTEST_SKIP() << "VELMO_UCCISIONI_PERCORSO=" << solo.toStdString();
    const int uccisioni = numeroDa("VELMO_UCCISIONI", 3);
    std::mt19937 caso(quint32(numeroDa("VELMO_UCCISIONI_SEME", 1)));
    QString origine;
    QString intatto;
    if (p.genere == Genere::Generazione)
        arc_->execute(s("UPDATE vlm_01t SET IMPORTATO = 33 WHERE TIPO = 'VF' AND (IFNULL(SCUOLA, '') <> '' OR MENUPROV = 'VP')"));
    if (p.genere == Genere::Importazione) {
        // What the import reads of the open archive and of the users.
        if (arc_->scalar(s("SELECT COUNT(*) FROM vlm_dittpara")).toInt() == 0)
            inserisci(*arc_, s("vlm_dittpara"), {});
        for (const char* u : {"MARIO", "CASSA2"})
            inserisci(*sistema_, s("sys_ute"), {{"codice", QLatin1String(u)}});
        origine = origine20();
        intatto = fixture_.path(s("intatto.mdb"));
        arc_->execute(s("VACUUM INTO ?"), {intatto});
    }
    const auto base = posting::verifica::riferimento(*arc_);
    const QString ditta = arc_->scalar(s("SELECT DITTA FROM vlm_ditt")).toString();
    const int articoli = arc_->scalar(s("SELECT COUNT(*) FROM vlm_art")).toInt();
    const qint64 dopo = arc_->scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01t")).toLongLong();

    // After each run: the sign-in, then what the archive and the path's own check find.
    int fatte = 0; // runs after which the import or generation stood done
    auto esamina = [&]() -> QStringList {
        // The archive as the kill left it, before the sign-in, to look into.
        if (const QString copia = qEnvironmentVariable("VELMO_UCCISIONI_COPIA"); !copia.isEmpty()) {
            QFile::remove(copia);
            arc_->execute(s("VACUUM INTO ?"), {copia});
        }
        accesso();
        QStringList trovato;
        if (p.genere == Genere::Importazione) {
            // The shop as it was, or the 2.0 shop whole.
            const QString ora = arc_->scalar(s("SELECT DITTA FROM vlm_ditt")).toString();
            const int quanti = arc_->scalar(s("SELECT COUNT(*) FROM vlm_art")).toInt();
            const bool fatta = ora == s("Libreria 2.0");
            fatte += fatta;
            if (fatta ? quanti != QString::fromLatin1(kArticoli20).toInt() : (ora != ditta || quanti != articoli))
                trovato << s("importazione a metà: ditta %1, %2 articoli").arg(ora).arg(quanti);
            const auto v = fatta ? posting::verifica::verificaArchivio(*arc_) : posting::verifica::verificaArchivio(*arc_, base);
            if (!v.empty())
                trovato << s("l'archivio non quadra:\n") + posting::verifica::elenco(v);
            chiudi();
            for (const char* coda : {"", "-wal", "-shm"})
                QFile::remove(files::hostPath(percorso_) + QLatin1String(coda));
            if (!QFile::copy(intatto, files::hostPath(percorso_)))
                trovato << s("archivio intatto non ricopiato");
            apri();
        } else {
            const auto v = posting::verifica::verificaArchivio(*arc_, base);
            if (!v.empty())
                trovato << s("l'archivio non quadra:\n") + posting::verifica::elenco(v);
            if (p.completo)
                trovato << p.completo(*arc_, dopo);
            if (p.genere == Genere::Generazione)
                trovato << generazioneRifatta(fatte);
        }
        return trovato;
    };

    // The work measured once, whole: the kills are drawn from its start to a quarter past its end.
    const Corsa misura = corri(p, -1, caso(), origine);
    QStringList trovato = esamina();
    if (!misura.difetto.isEmpty())
        trovato.prepend(misura.difetto);
    ASSERT_TRUE(trovato.isEmpty()) << p.nome << " senza uccisioni: " << trovato.join(s("\n")).toStdString();
    ASSERT_GE(misura.lavoroMs, 0);
    const qint64 arco = misura.lavoroMs + std::max<qint64>(misura.lavoroMs / 4, 20);
    fatte = 0;

    int durante = 0, finite = 0;
    std::map<QString, int> motivi;  // each kind of failure, its figures left out, and how often
    QStringList fallite;
    for (int k = 0; k < uccisioni; ++k) {
        const int pausa = int(caso() % quint32(arco));
        const Corsa c = corri(p, pausa, caso(), origine);
        ++(c.finita ? finite : durante);
        QStringList t = esamina();
        if (!c.difetto.isEmpty())
            t.prepend(c.difetto);
        if (t.isEmpty())
            continue;
        for (const QString& riga : t)
            ++motivi[QString(riga.section(QLatin1Char('\n'), 0, 0)).replace(QRegularExpression(s("[0-9]+([.,][0-9]+)?")), s("n"))];
        fallite << s("uccisione %1 dopo %2 ms (%3): %4")
                       .arg(k + 1)
                       .arg(pausa)
                       .arg(c.finita ? s("a lavoro finito") : s("durante il lavoro"))
                       .arg(t.join(s("; ")));
    }
    std::cout << p.nome << ": lavoro di " << misura.lavoroMs << " ms, " << uccisioni << " uccisioni entro " << arco
              << " ms: " << durante << " durante il lavoro, " << finite << " a lavoro finito";
    if (p.genere != Genere::Operazioni)
        std::cout << " (" << fatte << " con il lavoro compiuto)";
    std::cout << "; " << fallite.size() << " fallite; " << arc_->scalar(s("SELECT COUNT(*) FROM vlm_01t")).toInt()
              << " testate, " << arc_->scalar(s("SELECT COUNT(*) FROM vlm_01c")).toInt() << " righe, "
              << arc_->scalar(s("SELECT COUNT(DISTINCT OPERAZIONE) FROM vlm_01m")).toInt() << " registrazioni" << std::endl;
    for (const auto& [motivo, volte] : motivi)
        std::cout << "  " << volte << " x " << motivo.toStdString() << std::endl;
    EXPECT_TRUE(fallite.isEmpty()) << fallite.size() << " uccisioni fallite:\n"
                                   << fallite.mid(0, 20).join(s("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Percorsi, Uccisioni, ::testing::ValuesIn(kPercorsi),
                         [](const ::testing::TestParamInfo<Percorso>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace velmo::testing
