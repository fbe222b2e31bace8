#pragma once
// What every benchmark program shares: where its archive lives, the working context of the
// bench company, the generated rows its archives are made of, the timing of one run and the
// report of its median.
#include "floors/floors.h"
#include "floors/floors_rapporti.h"
#include "platform/db.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QLineEdit;
class QTableWidget;
class QWidget;

namespace velmo::print {
struct PrintRun;
}

namespace velmo::bench {

// A scratch folder for a generated archive, under VELMO_BENCH_DIR when set (a disk worth
// measuring), else the system temporary folder; kept, its folder told, with VELMO_BENCH_TIENI=1.
std::unique_ptr<QTemporaryDir> cartellaArchivio();

// A new, empty company archive "VelmomaxARC.mdb" in the folder.
db::DatabasePtr creaArchivio(const QTemporaryDir& cartella);

// User and year of the bench company.
void impostaUtenteAnno();
// The closing year the year-end benches work in: company 001's year 2024 under the data folder
// C:\VELMO, its last day the working date, the main store "DP".
void impostaAnnoChiuso();

// As impostaUtenteAnno, plus the working date and the price settings of the sale postings.
void impostaContestoVendite();

// The sale accounts of the postings: cash, sales VAT, sales, transport, packaging levy, sundry
// and exempt revenue (0101, 0301, 0501 to 0505).
void impostaContiRicavi();

// The purchase accounts: purchases, purchase VAT, transport and sundry costs (0401, 0302, 0402,
// 0404).
void impostaContiAcquisti();

// What the sale windows read besides the sale context: quantity format, standard VAT 22, and
// the cash, POS, sales VAT and sales accounts (0101, 0103, 0301, 0501).
void impostaContestoFinestreVendita();

// A generated archive as the working company (DBazienda), with the sale context. Cartella: in
// a folder of its own. Unita: the folder stands in for the drives (VELMO_DRIVES) and the
// archive lies in the company folder C:\VELMO\DATI\001_2024, with its temp folder and the main
// deposit "DP", where the windows look for it. The floors read through the same connection, with
// the program's page cache.
struct Azienda {
    enum class Posto { Cartella, Unita };
    std::unique_ptr<QTemporaryDir> dir;
    db::DatabasePtr db, sys;
    explicit Azienda(Posto posto);
    // The archive and system database another process made in `cartella`, opened again with
    // the same working context: a wait that is a process's first is measured in a process of
    // its own for each round.
    explicit Azienda(const QString& cartella);
    // The folder of the archive made here (empty for one opened again).
    QString cartella() const;
    // The system database beside the archive (DBsistema), which the windows read.
    void creaSistema();
};

// The shop of the counter-sale and booking windows: counter settings, VAT code "4", deposit
// "DP", the generic customer "CL-GE", the cash accounts and `articoli` articles priced 10 with
// their EAN-13 barcodes and a stock of 1 000 000 in "DP"; the system database beside it.
struct NegozioAlBanco : Azienda {
    explicit NegozioAlBanco(int articoli);
};

// Codes of the generated rows: article i ("A" and `cifre` digits), customer i ("CL" and five).
QString codiceArticolo(qint64 i, int cifre = 7);
QString codiceCliente(qint64 i);

// A distinct EAN-13 of each number: the prefix, the number on ten digits and the check digit.
QString ean13(qint64 n, const char* prefisso = "80");

// The company row "Bench", its operation counters at `operazione`, with further columns.
void inserisciDitta(db::Database& db, qint64 operazione,
                    std::initializer_list<std::pair<const char*, QVariant>> altre = {});

// VAT codes (vlm_alt "CI").
struct Aliquota {
    const char* codice;
    int percento;
    const char* descrizione;
};
void inserisciAliquote(db::Database& db, std::initializer_list<Aliquota> aliquote);

// The main deposit "DP" (vlm_alt "DE").
void inserisciDeposito(db::Database& db);

// Ledger accounts, each described by its code.
void inserisciConti(db::Database& db, std::initializer_list<const char*> conti);

// Customers 0 to quanti - 1, "Cliente i".
void inserisciClienti(db::Database& db, int quanti);

// Earlier sales of four movement rows each (customer, goods, VAT, transport) over random
// customers below `clienti` and random amounts; then every customer's and account's balance
// equal to its rows.
void inserisciMovimentiVendite(db::Database& db, int vendite, int clienti);

// The archive of the sales documents' benchmarks, in one transaction: company, VAT codes 22, 4,
// 10 and ES, the sale accounts, `clienti` customers, `articoli` articles of supplier FORN1 (one
// in three at 22 %, the others at 4 %) with a stock of `giacenza` each, and `vendite` earlier
// sales; the sale settings without the below-cost, zero-price and negative-stock questions.
void archivioVendite(db::Database& db, int articoli, int clienti, int vendite, int giacenza);

// Articles 0 to quanti - 1, "Articolo i", priced 10, unit "PZ".
struct Articoli {
    int quanti = 0;
    const char* codiva = "22";
    const char* fornitore = nullptr; // CODICEFO, none when null
    bool codiciABarre = false;       // BC: ean13 of the number
    int giacenza = -1;               // GIACENZA of the article and of its stock row; none when < 0
    bool righeDeposito = false;      // a stock row in "DP" each
};
void inserisciArticoli(db::Database& db, const Articoli& a);

// A saved document of `righe` rows of one piece at 10 with VAT 22 in "DP", dated 15/03/2024;
// row r of operation op takes article (op * 31 + r) % articoli.
struct Documenti {
    const char* testata;
    const char* corpo;
    const char* tipo;     // TIPO of header and rows
    const char* menuprov; // MENUPROV of the header
    const char* tqua;     // TQUA of the rows
    const char* clifor;
    const char* tclifor;
    bool fattura = false; // TESTFATT "S" on the header
    int articoli = 0;
};
void inserisciDocumento(db::Database& db, const Documenti& d, qint64 operazione, int righe);

// Dialogs of a bench: every question answered Yes, every message counted and printed (a run
// that asks or complains would not be measured), a modal window hidden at once.
class Risposte : public dialogs::Provider {
public:
    int messaggi = 0;
    int msgBox(const QString& testo, int, const QString&) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString fileOpen(const dialogs::FileDialogRequest&) override { return {}; }
    QString fileSave(const dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    QString choosePrinter(const QString&) override { return {}; }
    QList<dialogs::PrinterInfo> printers() override { return {}; }
    void runModal(Form& f) override;
};

// Key press and release of k on w.
void tasto(QWidget* w, int k);

// Shows the window, makes it the active one, loads and activates it.
void apriFinestra(Form& w);

// Barcodes of random generated articles (ean13 of 0 to articoli - 1, seeded 7) scanned into
// the article field of a sale window, each timed from Enter until conferma (Enter and what
// follows) returns, and checked to have added its row to the rows list; every 20th scan is
// preceded, untimed, by nuovaOperazione. A row not added stops the run with `errore`.
std::vector<double> scansioni(benchmark::State& state, QLineEdit* articolo, QTableWidget* righe, int articoli,
                              const std::function<void()>& nuovaOperazione, const std::function<void()>& conferma,
                              const char* errore);

// The folder that stands in for the Windows drives (VELMO_DRIVES) while the program runs.
struct UnitaTemporanee {
    QTemporaryDir cartella;
    UnitaTemporanee();
};

// Windows shown offscreen, unless the caller chose a platform.
void finestreFuoriSchermo();

// The rounds of a benchmark: `n`, or VELMO_BENCH_GIRI when it is set (more rounds give a steadier
// median on a busy machine, and a profile of the wait rather than of the archive's making).
inline int giri(int n) {
    const int g = qEnvironmentVariableIntValue("VELMO_BENCH_GIRI");
    return g > 0 ? g : n;
}

// Milliseconds from t0 to now.
inline double msDa(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// What the windows left to do is done: every event handled, and those it posted, as the event
// loop does long before a user's next key. A single pass leaves what it posted (a list whose
// scroll bar appears laid out and drawn again) to the next key's wait.
inline void finito() { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); }

// A round's start and its milliseconds since, for the rounds in a process of their own: the
// wall's, or with VELMO_BENCH_CPU=1 the processor time of the process (steadier on a busy
// machine while comparing two builds; the figures are the wall's).
struct Istante {
    std::chrono::steady_clock::time_point muro;
    double processore;
};
Istante ora();
double msDa(const Istante& t0);

// The statements `fare` runs on the connection `db` (each begun, a trigger's included).
template <typename Fare>
int frasiDi(sqlite3* db, Fare fare) {
    int n = 0;
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void* conta, void*, void* x) {
            ++*static_cast<int*>(conta);
            // VELMO_BENCH_FRASI=1 tells each statement as it starts.
            static const bool dire = qEnvironmentVariableIntValue("VELMO_BENCH_FRASI") != 0;
            if (dire)
                std::fprintf(stderr, "frase: %s\n", static_cast<const char*>(x));
            return 0;
        },
        &n);
    fare();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return n;
}

// Sorts the times and returns their median.
double mediana(std::vector<double>& ms);

// The texts the preview's page `n` (from 1) draws from `daY` down against a floor's page, one
// for one, with their sizes and places. False (the first difference told) when they differ.
bool stessaPagina(const print::PrintRun& run, size_t n, const floors::PaginaTesti& attese, int daY);
// Every page of the preview against the floor's, as many as it has. False when they differ.
bool stessePagine(const print::PrintRun& run, const std::vector<floors::PaginaTesti>& attese, int daY);

// The counters "mediana_ms" and "p90_ms" of the times, when there are any.
void riporta(benchmark::State& state, std::vector<double>& ms);

// As riporta, with the floor's times measured in the same rounds: "pavimento_ms", its median, and
// "rapporto", the program's median over the floor's.
void riporta(benchmark::State& state, std::vector<double>& ms, std::vector<double>& pavimento);

// A list's F5 against its floor, in the same rounds: `imposta` sets the filters untimed, `elabora`
// is the wait measured until the list is on screen, `pavimento` gives the floor's lines, compared
// once by `uguali` (a difference fails the run with `errore`); `righe` counts the list's lines.
// The floor runs untimed by the benchmark, timed on its own for "rapporto", after the program in
// one round and before it in the next. The first round, the first F5 of the window in the
// process, is "primo_ms" too.
template <typename Imposta, typename Elabora, typename Pavimento, typename Uguali, typename Righe>
void controPavimento(benchmark::State& state, Imposta imposta, Elabora elabora, Pavimento pavimento, Uguali uguali,
                     Righe righe, const char* errore) {
    std::vector<double> ms, tempiPavimento;
    bool controllata = false;
    int giro = 0;
    for (auto _ : state) {
        // The floor first in every other round (never the first): the second of the two finds
        // warm what the first read, and on a loaded machine that alone tells them apart.
        const bool pavimentoPrima = giro++ % 2 == 1;
        std::vector<floors::Riga> linee;
        auto leggePavimento = [&] {
            const auto t1 = std::chrono::steady_clock::now();
            pavimento(linee);
            tempiPavimento.push_back(msDa(t1));
            // Compared in the first round only: after it the program's F5 runs beside none of them.
            if (controllata)
                linee = {};
        };
        state.PauseTiming();
        if (pavimentoPrima)
            leggePavimento();
        imposta();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        elabora();
        finito();
        ms.push_back(msDa(t0));
        state.PauseTiming();
        if (!pavimentoPrima)
            leggePavimento();
        if (!controllata && !uguali(linee))
            state.SkipWithError(errore);
        controllata = true;
        state.counters["righe"] = righe();
        state.ResumeTiming();
    }
    if (!ms.empty())
        state.counters["primo_ms"] = ms.front();
    riporta(state, ms, tempiPavimento);
}

// The large archive of a shop's year (100 000 articles, 1 000 000 movement rows of loads, counter
// sales and used copies bought back, 20 000 customers with 200 000 accounting rows, open bookings
// of the generic customer, vouchers never invoiced, a supplier's consignment), analysed: what the
// program writes, its amounts in cents and its headers' totals their rows'. `scala` times as many
// documents, rows and entries over the same articles and customers (each article's history that
// many times as long). Its counters and balances are left for the caller to rebuild from the rows
// (yearend::ricalcolaArchivio, yearend::ricalcolaSaldi): the archive check then finds nothing.
void riempiArchivioGrande(db::Database& db, int scala = 1);
// The closing year's articles "A000000" on: 4 % VAT, prices 5 to 44, one in fifty kept by size
// ("A") with its variants S, M and L, each with its main-store row.
void inserisciArticoliAnno(db::Database& db, int articoli);

// Runs the selected benchmarks; prima (if any) runs after the command line is read, before them.
int eseguiBenchmark(int& argc, char** argv, const std::function<void()>& prima = {});

// A wait that is a session's first is measured in a process of its own for each round: the
// benchmark program started again on the archive in `cartella` (made by an Azienda of this
// process) with VELMO_BENCH_GIRO set to `giro`. The times the round gave (giroRiporta), none
// when it failed.
std::vector<double> giroFiglio(const QString& giro, const QString& cartella);
// The round this process was started for (empty when it runs the benchmarks), and the
// archive's folder it is to open (Azienda(cartella)).
QString giroChiesto();
QString archivioDelGiro();
// The round's times in milliseconds, on the one line giroFiglio reads.
void giroRiporta(std::initializer_list<double> tempi);
// The first wait of a session as the sign-in leaves it: what the program prepares while the
// user signs in (app::preparaSessione) is prepared, as the sign-in prepares it, before the
// round's window is opened.
void comeDopoLAccesso();
// A first wait against its floor's first, each a process of its own, round by round, the floor's
// first by turns: `programma` and `pavimento` the rounds' names; the program's median over the
// floor's ("rapporto").
void primoControPavimento(benchmark::State& state, const QString& cartella, const QString& programma,
                          const QString& pavimento);

} // namespace velmo::bench
