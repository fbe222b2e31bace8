// A bookshop's year played through the routines the windows call, with the archive check every
// night (simulazione_anno.h). The CI plays a few weeks around the start of school on a small
// archive. The whole year on the large archive:
//   VELMO_ANNO_INTERO=1 [VELMO_ANNO_SEME=7] build/tests/app/test_app --gtest_filter='AnnoSimulato.AnnoIntero'
// VELMO_ANNO_COPIA=<file> (VELMO_ANNO_COPIA2 for the second year) keeps a copy of the archive the
// year left, to look into. VELMO_ANNO_OGNI_OPERAZIONE=1 checks after every operation, to name the
// one that breaks the archive;
// VELMO_ANNO_NOTTE_INTERA=1 runs the whole check every night instead of the check of the day's
// writes (the whole one runs at each month's end either way).
// VELMO_ANNO_MEMORIA=0 has each night read every row and line of the articles and accounts it
// judges, instead of taking from the nights before what their documents left (the CI's year
// checks every night both ways).
// VELMO_ANNO_PIANI=1 lists the statements of the operations that walk a big table (as the planner
// takes them on a year's archive); VELMO_ANNO_TEMPI=1 prints at each month's end the month's
// costliest statements of the operations, their time and engine steps a run; VELMO_ANNO_NOTTI=1
// each night's check, its time and scope.
// VELMO_ANNO_RIFERIMENTI=0 leaves out of the night's check the document number on every party row;
// VELMO_ANNO_CAMBIO=1 ends the year with the year change and its carry-over checks, a second year
// to VELMO_ANNO_AL2 (2025-03-31) and the second year change; VELMO_ANNO_DAL=2024-08-19 starts the
// whole year later and VELMO_ANNO_AL=2024-09-20 ends it earlier (a shorter run on the large
// archive); VELMO_ANNO_AL=2024-12-31 plays the short year on to the year's end.
#include "simulazione_anno.h"

#include <sqlite3.h>
#include <QElapsedTimer>

#include "accounting/verifica_registri.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "posting/verifica_archivio.h"
#include "printing/printing.h"
#include "orders/orders.h"
#include "util/commands.h"
#include "support/archivio_documenti.h"
#include "support/piani_query.h"
#include "support/registri_in_ogni_prova.h"
#include "support/temp_drives.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <algorithm>

namespace velmo::testing {
namespace {

// The shop's staff answer Yes to every question and acknowledge every message.
class Risposte : public dialogs::Provider {
public:
    int msgBox(const QString& text, int flags, const QString&) override {
        ++messaggi;
        ultimo = text;
        ++testi[text.left(70)];
        const int bottoni = flags & 7;
        return bottoni == dialogs::vbYesNo || bottoni == dialogs::vbYesNoCancel ? dialogs::vbYes : dialogs::vbOK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString& def) override { return def; }
    QString fileOpen(const dialogs::FileDialogRequest&) override { return {}; }
    QString fileSave(const dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    QString choosePrinter(const QString&) override { return {}; }
    QList<dialogs::PrinterInfo> printers() override { return {{QStringLiteral("Ufficio"), true}}; }
    void runModal(Form&) override {}
    int messaggi = 0;
    QString ultimo;
    std::map<QString, int> testi;
};

using simulazione::numeroDa;

QDate dataDa(const char* variabile, const QDate& predefinita) {
    const QDate d = QDate::fromString(qEnvironmentVariable(variabile), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : predefinita;
}

class AnnoSimulato : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        precedente_ = dialogs::setProvider(std::make_unique<Risposte>());
        db().execute(QStringLiteral("PRAGMA synchronous = OFF"));
        // A trial of the write-ahead log's checkpoint size (VELMO_ANNO_CHECKPOINT pages).
        if (const int pagine = numeroDa("VELMO_ANNO_CHECKPOINT", 0); pagine > 0)
            db().execute(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(pagine));
        // And of the page cache's size (VELMO_ANNO_CACHE MB) and the memory map's (VELMO_ANNO_MMAP MB).
        if (const int mb = numeroDa("VELMO_ANNO_CACHE", 0); mb > 0)
            db().execute(QStringLiteral("PRAGMA cache_size = -%1").arg(qint64(mb) * 1024));
        if (const int mb = numeroDa("VELMO_ANNO_MMAP", 0); mb > 0)
            db().execute(QStringLiteral("PRAGMA mmap_size = %1").arg(qint64(mb) * 1024 * 1024));
        Context& c = ctx();
        c.PREZZIivacompresa = QStringLiteral("S");
        c.UTENTEabilitatomodifiche = true;
        c.AGGIORNAcontabilitaacquisti = true;
        c.PERCORSOdati = QStringLiteral("C:\\VELMO");
        c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
        files::makeFolder(c.PERCORSOazienda + QStringLiteral("\\SCONTRINI"));
        // The night's check takes in the VAT registers too.
        accounting::installaVerificaRegistri();
        // The orders go out on the office printer.
        printing::registerPrinting();
        orders::registerOrders(util::commands());
        c.STAMPANTEcorrente = QStringLiteral("Ufficio");
    }
    void TearDown() override {
        forms::destroyInstances();
        dialogs::setProvider(std::move(precedente_));
        ArchivioDocumenti::TearDown();
    }

    simulazione::Impostazioni impostazioni(const QDate& dal, const QDate& al, int operazioni) {
        simulazione::Impostazioni imp;
        imp.seme = quint32(numeroDa("VELMO_ANNO_SEME", 1));
        imp.dal = dal;
        imp.al = al;
        imp.operazioniGiorno = numeroDa("VELMO_ANNO_OPERAZIONI", operazioni);
        imp.inizioScuola = QDate(2024, 9, 16);
        imp.ogniOperazione = numeroDa("VELMO_ANNO_OGNI_OPERAZIONE", 0) != 0;
        imp.riferimentiPartite = numeroDa("VELMO_ANNO_RIFERIMENTI", 1) != 0;
        imp.controlloDelGiorno = numeroDa("VELMO_ANNO_NOTTE_INTERA", 0) == 0;
        imp.piani = numeroDa("VELMO_ANNO_PIANI", 0) != 0;
        imp.tempi = numeroDa("VELMO_ANNO_TEMPI", 0) != 0;
        imp.memoria = numeroDa("VELMO_ANNO_MEMORIA", 1) != 0;
        imp.notti = numeroDa("VELMO_ANNO_NOTTI", 0) != 0;
        return imp;
    }

    void gioca(const simulazione::Impostazioni& imp) {
        const simulazione::Esito e = simulazione::gioca(db(), imp);
        for (const QString& q : e.scansioni)
            std::cout << "  tabella letta intera: " << q.toStdString() << std::endl;
        std::cout << "anno simulato, seme " << imp.seme << ": " << e.figure().toStdString() << ", "
                  << static_cast<Risposte&>(dialogs::provider()).messaggi << " messaggi" << std::endl;
        if (numeroDa("VELMO_ANNO_VERBOSO", 0)) {
            for (const auto& [testo, volte] : static_cast<Risposte&>(dialogs::provider()).testi)
                std::cout << "  " << volte << " x " << testo.toStdString() << std::endl;
            for (const char* q : {"SELECT TQUA || ' ' || COUNT(*) FROM vlm_01c GROUP BY TQUA",
                                  "SELECT 'bolle ' || TQUA || ' ' || COUNT(*) FROM vlm_01cb GROUP BY TQUA",
                                  "SELECT 'ordini ' || COUNT(*) || ' ' || SUM(QUANT) || ' ' || SUM(QUANTITA) FROM vlm_ord",
                                  "SELECT 'fatturate ' || COUNT(*) FROM vlm_01tb WHERE OPEFATDIF <> 0",
                                  "SELECT 'mov ' || COUNT(*) FROM vlm_01m",
                                  "SELECT 'partite ' || TIPO || ' ' || TESTPARTITA || ' ' || COUNT(*) || ' pagato ' || SUM(PAGATO) "
                                  "FROM vlm_01t WHERE TIPO IN ('VF', 'AM') GROUP BY TIPO, TESTPARTITA",
                                  "SELECT 'prima nota ' || COUNT(DISTINCT OPERAZIONE) FROM vlm_01m WHERE COALESCE(OPERMOMA, 0) = 0"})
                for (db::Recordset rs = db().openRecordset(QLatin1String(q)); !rs.EOF_(); rs.MoveNext())
                    std::cout << "  " << rs.field(0).str().toStdString() << std::endl;
        }
        // The archive as the year left it, to look into.
        if (const QString copia = qEnvironmentVariable("VELMO_ANNO_COPIA"); !copia.isEmpty())
            db().execute(QStringLiteral("VACUUM INTO ?"), {copia});
        ASSERT_TRUE(e.riuscito) << e.rapporto.toStdString() << "\nultimo messaggio: "
                                << static_cast<Risposte&>(dialogs::provider()).ultimo.toStdString();
        if (numeroDa("VELMO_ANNO_CAMBIO", 0) == 0)
            return;
        // The year change, a second year of a few months on the new archive, a second year change.
        const simulazione::CambioAnno primo = simulazione::cambioAnnoEVerificaRiporti(db(), QStringLiteral("001"), 2024);
        ASSERT_TRUE(primo.trovato.isEmpty()) << "seme " << imp.seme << ", cambio anno 2024:\n" << primo.trovato.toStdString();
        ASSERT_TRUE(primo.nuovo);
        std::cout << "cambio anno 2024, riportati: " << primo.riportati.toStdString() << std::endl;
        simulazione::Impostazioni secondo = imp;
        secondo.dal = QDate(2025, 1, 7);
        secondo.al = dataDa("VELMO_ANNO_AL2", QDate(2025, 3, 31));
        secondo.inizioScuola = QDate(2025, 9, 15);
        const simulazione::Esito e2 = simulazione::gioca(*primo.nuovo, secondo);
        std::cout << "secondo anno, seme " << imp.seme << ": " << e2.figure().toStdString() << std::endl;
        if (const QString copia = qEnvironmentVariable("VELMO_ANNO_COPIA2"); !copia.isEmpty())
            primo.nuovo->execute(QStringLiteral("VACUUM INTO ?"), {copia});
        ASSERT_TRUE(e2.riuscito) << e2.rapporto.toStdString();
        const simulazione::CambioAnno poi = simulazione::cambioAnnoEVerificaRiporti(*primo.nuovo, QStringLiteral("001"), 2025);
        std::cout << "cambio anno 2025, riportati: " << poi.riportati.toStdString() << std::endl;
        EXPECT_TRUE(poi.trovato.isEmpty()) << "seme " << imp.seme << ", cambio anno 2025:\n" << poi.trovato.toStdString();
    }

    TempDrives unita_;
    std::unique_ptr<dialogs::Provider> precedente_;
};

// The generated archive adds up before the first day: the earlier sales' entries balance, each
// customer's and account's balance is its rows.
TEST_F(AnnoSimulato, LArchivioGeneratoQuadra) {
    const posting::verifica::Riferimento prima = posting::verifica::riferimento(db());
    simulazione::preparaArchivio(db(), 500, 300);
    const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(db(), prima);
    EXPECT_TRUE(v.empty()) << posting::verifica::elenco(v).toStdString();
}

// The night judges what the day wrote: a fault the day wrote on a document (its header, a row,
// its VAT summary, a line of its entry, a row taken away, a line moved off its account) is found
// that night as the whole check finds it; a fault
// on a document the day left alone waits for the month's whole check, though the day wrote
// another document, and so do the VAT registers' own figures.
TEST_F(AnnoSimulato, LaNotteGiudicaCioCheIlGiornoHaScritto) {
    simulazione::preparaArchivio(db(), 500, 300);
    gioca(impostazioni(QDate(2024, 8, 19), QDate(2024, 8, 20), 20));
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    // Two invoices of the days with their rows, summary and entry, apart in number.
    QList<qint64> fatture;
    for (db::Recordset rs = db().openRecordset(QStringLiteral(
             "SELECT T.OPERAZIONE FROM vlm_01t T WHERE T.TIPO = 'VF' AND T.OPERCO <> 0 AND EXISTS (SELECT 1 FROM vlm_01i I "
             "WHERE I.OPERMAGA = T.OPERAZIONE AND I.TIPO = 'VF' AND I.TOTIVA1 <> 0) AND EXISTS (SELECT 1 FROM vlm_01c C "
             "WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = 'VF' AND C.TQUA = 'VE' AND C.PREZZO <> 0) ORDER BY 1"));
         !rs.EOF_(); rs.MoveNext())
        fatture << rs.field(0).toLong();
    ASSERT_GE(fatture.size(), 2);
    const qint64 toccata = fatture.front(), lasciata = fatture.back();
    const char* const guasti[] = {
        "UPDATE vlm_01t SET TOTALEL = TOTALEL + 7 WHERE OPERAZIONE = %1 AND TIPO = 'VF'",
        "UPDATE vlm_01c SET QUA = QUA + 1 WHERE rowid = (SELECT rowid FROM vlm_01c WHERE OPERAZIONE = %1 AND TIPO = 'VF' "
        "AND TQUA = 'VE' AND PREZZO <> 0 LIMIT 1)",
        "UPDATE vlm_01i SET TOTIVA1 = TOTIVA1 + 1 WHERE OPERMAGA = %1 AND TIPO = 'VF'",
        "UPDATE vlm_01m SET IMPORTODOC = IMPORTODOC + 1 WHERE rowid = (SELECT rowid FROM vlm_01m WHERE OPERMOMA = %1 AND "
        "TIPOMOMA = 'VF' AND TCLIFOR = 'O' LIMIT 1)",
        // A row taken away and a line moved to another account: judged by what they left.
        "DELETE FROM vlm_01c WHERE rowid = (SELECT rowid FROM vlm_01c WHERE OPERAZIONE = %1 AND TIPO = 'VF' AND TQUA = 'VE' "
        "AND PREZZO <> 0 LIMIT 1)",
        "UPDATE vlm_01m SET CONTO = 'CASSA' WHERE rowid = (SELECT rowid FROM vlm_01m WHERE OPERMOMA = %1 AND "
        "TIPOMOMA = 'VF' AND TCLIFOR = 'O' LIMIT 1)",
    };
    for (const char* guasto : guasti) {
        SCOPED_TRACE(guasto);
        db::Transaction t(db());
        // Written before the day: left alone by it.
        db().execute(QString::fromLatin1(guasto).arg(lasciata));
        const QString soloLasciata = posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base));
        EXPECT_FALSE(soloLasciata.isEmpty());
        simulazione::Scritture giorno(db());
        db().execute(QString::fromLatin1(guasto).arg(toccata));
        const posting::verifica::Portata portata = giorno.portata();
        EXPECT_TRUE(portata.operazioni.count(toccata) || !portata.registrazioni.empty());
        QStringList intero = posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base)).split(QLatin1Char('\n'));
        QStringList notte =
            posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base, portata)).split(QLatin1Char('\n'));
        // The night finds all the whole check finds but the fault on the invoice left alone, the
        // VAT registers' statements of the day's documents with them.
        for (const QString& v : soloLasciata.split(QLatin1Char('\n')))
            intero.removeAll(v);
        intero.sort();
        notte.sort();
        EXPECT_FALSE(intero.isEmpty());
        EXPECT_EQ(notte.join(QLatin1Char('\n')).toStdString(), intero.join(QLatin1Char('\n')).toStdString());
    }
}

// A balance or a stock counter changed after a night, by no line or row, is found the next night
// once the day writes a document that posts to its account or moves its article: the night sums
// each counter from all its lines and rows, not from the day's alone.
TEST_F(AnnoSimulato, LaNotteTrovaUnSaldoCambiatoDopoLaNotteAvanti) {
    simulazione::preparaArchivio(db(), 500, 300);
    gioca(impostazioni(QDate(2024, 8, 19), QDate(2024, 8, 20), 20));
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    const QVariant fattura = db().scalar(QStringLiteral(
        "SELECT T.OPERAZIONE FROM vlm_01t T WHERE T.TIPO = 'VF' AND EXISTS (SELECT 1 FROM vlm_01m M WHERE M.OPERMOMA = "
        "T.OPERAZIONE AND M.TIPOMOMA = 'VF' AND M.TCLIFOR = 'C' AND M.IMPORTODOC <> 0) AND EXISTS (SELECT 1 FROM vlm_01c C "
        "JOIN vlm_01s S ON S.CODICE = C.CODICE WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = 'VF' AND C.TQUA = 'VE') "
        "ORDER BY 1 LIMIT 1"));
    ASSERT_FALSE(fattura.isNull());
    const QString cliente = db().scalar(QStringLiteral("SELECT CONTO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND "
                                                       "TCLIFOR = 'C' AND IMPORTODOC <> 0 LIMIT 1"),
                                        {fattura})
                                  .toString();
    const QString conto = db().scalar(QStringLiteral("SELECT CONTO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND "
                                                     "TCLIFOR = 'O' AND IMPORTODOC <> 0 LIMIT 1"),
                                      {fattura})
                                .toString();
    const QString articolo = db().scalar(QStringLiteral("SELECT C.CODICE FROM vlm_01c C JOIN vlm_01s S ON S.CODICE = C.CODICE "
                                                        "WHERE C.OPERAZIONE = ? AND C.TIPO = 'VF' AND C.TQUA = 'VE' LIMIT 1"),
                                         {fattura})
                                   .toString();
    ASSERT_FALSE(cliente.isEmpty() || conto.isEmpty() || articolo.isEmpty());
    // After the night, before the day: counters off their lines and rows.
    db().execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = SALDOAVERE + 3 WHERE CODICE = ?"), {cliente});
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = SALDODARE + 3 WHERE CODICE = ?"), {conto});
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA + 2 WHERE CODICE = ?"), {articolo});
    db().execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = VENDUTO + 1 WHERE rowid = (SELECT MIN(rowid) FROM vlm_01s WHERE "
                                "CODICE = ?)"),
                 {articolo});
    // The day writes the invoice again, its lines and rows as they were.
    simulazione::Scritture giorno(db());
    db().execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = TOTALEL WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {fattura});
    const posting::verifica::Portata portata = giorno.portata();
    RaccoltaIstruzioni raccolta(db());
    raccolta.accendi();
    QStringList notte =
        posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base, portata)).split(QLatin1Char('\n'));
    raccolta.spegni();
    QStringList intero = posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base)).split(QLatin1Char('\n'));
    intero.removeIf([](const QString& v) { return v.startsWith(QLatin1String("registro iva ")); });
    notte.sort();
    intero.sort();
    EXPECT_EQ(notte.join(QLatin1Char('\n')).toStdString(), intero.join(QLatin1Char('\n')).toStdString());
    for (const QString& atteso : {QStringLiteral("vlm_cl ") + cliente + QStringLiteral(" - SALDOAVERE"),
                                  QStringLiteral("vlm_con ") + conto + QStringLiteral(" - SALDODARE"),
                                  QStringLiteral("vlm_art ") + articolo + QStringLiteral(" - GIACENZA"),
                                  QStringLiteral("vlm_01s ") + articolo + QStringLiteral(" magazzino ")})
        EXPECT_EQ(notte.filter(atteso).size(), 1) << atteso.toStdString() << "\n" << notte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(notte.size(), 4) << notte.join(QLatin1Char('\n')).toStdString();
    // On a year's archive the night sums an account in the balance's index alone: what reads an
    // account whole reads no line of it.
    statisticheArchivioGrande(db());
    const QStringList conti = lettureDelConto(db(), raccolta.istruzioni());
    EXPECT_FALSE(conti.isEmpty());
    for (const QString& c : conti)
        EXPECT_TRUE(c.contains(QLatin1String("COVERING INDEX vlm_01m_saldo ")) && !c.contains(QLatin1String("vlm_01m_conto")))
            << c.toStdString();
}

// Where a night's check spends its time on an archive left by a run (VELMO_PROFILO_ARCHIVIO=<file>,
// read only): the check of the last 600 operations, its statements by the time they took (each
// with what the check did between its steps); VELMO_PROFILO_INTERO=1 times the whole check so.
namespace profilo {
std::map<std::string, std::pair<qint64, int>> tempi;
int traccia(unsigned, void*, void* st, void* ns) {
    auto& t = tempi[sqlite3_sql(static_cast<sqlite3_stmt*>(st))];
    t.first += *static_cast<qint64*>(ns);
    ++t.second;
    return 0;
}
} // namespace profilo

TEST(ProfiloNotte, SuUnArchivio) {
    const QString percorso = qEnvironmentVariable("VELMO_PROFILO_ARCHIVIO");
    if (percorso.isEmpty())
        GTEST_SKIP() << "VELMO_PROFILO_ARCHIVIO non impostata";
    db::OpenOptions o;
    o.readOnly = true;
    db::DatabasePtr d = db::Database::open(percorso, o);
    ctx().DBazienda = d;
    posting::verifica::Portata p;
    for (db::Recordset rs = d->openRecordset(QStringLiteral("SELECT OPERAZIONE FROM vlm_01t ORDER BY OPERAZIONE DESC LIMIT 600"));
         !rs.EOF_(); rs.MoveNext())
        p.operazioni.insert(rs.field(0).toLong());
    posting::verifica::Riferimento base;
    const bool intero = numeroDa("VELMO_PROFILO_INTERO", 0) != 0;
    // VELMO_PROFILO_MEMORIA=1: the night as it runs after others, what they read of the same
    // articles and accounts kept (a first check of the same scope untimed).
    posting::verifica::Memoria memoria;
    const bool conMemoria = !intero && numeroDa("VELMO_PROFILO_MEMORIA", 0) != 0;
    if (conMemoria)
        posting::verifica::verificaArchivio(*d, base, p, memoria);
    sqlite3_trace_v2(d->handle(), SQLITE_TRACE_PROFILE, &profilo::traccia, nullptr);
    QElapsedTimer t;
    t.start();
    // The month's check takes in the VAT registers, as the year's does.
    if (intero)
        accounting::installaVerificaRegistri();
    const auto v = intero       ? posting::verifica::verificaArchivio(*d, base)
                   : conMemoria ? posting::verifica::verificaArchivio(*d, base, p, memoria)
                                : posting::verifica::verificaArchivio(*d, base, p);
    std::cout << (intero ? "controllo intero: " : "controllo della notte: ") << t.elapsed() << " ms, " << v.size() << " voci"
              << std::endl;
    std::vector<std::pair<qint64, std::string>> ordine;
    for (const auto& [sql, x] : profilo::tempi)
        ordine.push_back({x.first, std::to_string(x.second) + " x " + sql.substr(0, 300)});
    std::sort(ordine.rbegin(), ordine.rend());
    for (size_t i = 0; i < std::min<size_t>(intero ? 30 : 15, ordine.size()); ++i)
        std::cout << ordine[i].first / 1000000 << " ms " << ordine[i].second << std::endl;
    ctx().DBazienda.reset();
}

// Six weeks around the start of school on a small archive: the CI's year.
TEST_F(AnnoSimulato, AnnoBreve) {
    simulazione::preparaArchivio(db(), 2000, 200);
    simulazione::Impostazioni imp = impostazioni(QDate(2024, 8, 19), dataDa("VELMO_ANNO_AL", QDate(2024, 9, 30)), 100);
    // Every night's check with the memory of the nights before gives what reading it all gives.
    imp.confrontaMemoria = imp.memoria;
    gioca(imp);
}

// The whole year on the large archive (skipped without VELMO_ANNO_INTERO).
TEST_F(AnnoSimulato, AnnoIntero) {
    if (numeroDa("VELMO_ANNO_INTERO", 0) == 0)
        GTEST_SKIP() << "VELMO_ANNO_INTERO non impostata";
    simulazione::preparaArchivio(db(), 100000, 20000);
    gioca(impostazioni(dataDa("VELMO_ANNO_DAL", QDate(2024, 1, 2)), dataDa("VELMO_ANNO_AL", QDate(2024, 12, 31)), 1000));
}

} // namespace
} // namespace velmo::testing
