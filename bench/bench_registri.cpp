// The sales VAT register of a year of 100 000 documents (one in five with a second rate), the
// purchase register of 60 000 invoices and completed delivery notes, and the telematic file of 100 000 sales of fiscal forms, on a generated archive.
//
//   BM_RegistroIva      F5 (selection, rows, totals) and F8 until the preview shows its first
//                       page, through the register window and the preview window; the whole
//                       register is laid out before the first page shows. Against the floor of
//                       the whole wait in the same rounds ("pavimento_ms", "rapporto"): F5
//                       alone ("elabora_ms") over its floor (bench/floors, "elenco_ms"), its lines
//                       checked against the list's ("rapporto_elabora"), and F8 alone
//                       ("stampa_ms") over the floor of the pages ("pagine_ms": the floor's
//                       lines laid out on the pages with bare Qt, the first one painted, checked
//                       text for text against the preview's, "rapporto_pagine")
//   BM_RegistroAcquisti the purchase register the same way, of the year (argument 0) and of a
//                       month (1)
//   BM_FileTelematico   F5 of the fiscal-form window, then the file composed and written
//
//   QT_QPA_PLATFORM=offscreen bench_registri     (VELMO_BENCH_DIR: folder of the archive)
#include "accounting/file_telematico.h"
#include "accounting/frmRegIva.h"
#include "accounting/frmSTAvenfisc.h"
#include "accounting/registri_fiscali.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "printing/frmAnteprima.h"
#include "printing/printing.h"
#include "floors/floors.h"
#include "floors/floors_rapporti.h"
#include "support.h"
#include "util/commands.h"

#include <QApplication>
#include <QPicture>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

constexpr int kDocumenti = 100000;
constexpr int kClienti = 2000;
constexpr int kAcquisti = 60000; // two in three invoices, one in three delivery notes completed with one
constexpr int kFornitori = 500;

QString S(const char* t) { return QString::fromUtf8(t); }

struct Registri : bench::Azienda {
    Registri() : Azienda(Posto::Unita) {
        bench::impostaContestoFinestreVendita();
        ctx().STAMPAcornici = true;
        ctx().DATAlavoro = QDate(2025, 1, 15);
        {
            db::Transaction t(*db);
            bench::inserisciDitta(*db, 0);
            db->execute(S("UPDATE vlm_ditt SET cf = 'RSSMRA80A01H501U', piva = '01234567890', tipo = 'S', "
                          "citta = 'Milano', prov = 'MI', via = 'Via Roma 1', cap = '20100', comures = 'Milano', "
                          "resiprov = 'MI', resiindi = 'Via Roma 1', resicap = '20121', cflegale = 'BNCLGU70B02F205X', "
                          "legalerappr = 'Bianchi', legalerapprnome = 'Luigi', tiposogg = '2', autvendsf = 'AUT1', "
                          "dataautor = '2010-05-04'"));
            db->execute(S("INSERT INTO vlm_dittpara DEFAULT VALUES"));
            for (int i = 0; i < kClienti; ++i)
                db->execute(S("INSERT INTO vlm_cl (CODICE, RAGSOC, TIPO, CF, PIVA, COGRIC, NOMRIC, CFRIC, TIPOACQ, PROV) "
                              "VALUES (?, ?, 'S', '', ?, 'Neri', 'Marco', 'NREMRC75D04F205Y', 'R', 'MI')"),
                            {bench::codiceCliente(i), S("Cliente %1").arg(i), QString::number(10000000000LL + i)});
            db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C2) VALUES ('SS', 'S1', 'Ricevute', '04')"));
            db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODSERIE) VALUES ('RIC', 'Ricevute', 'S1')"));
            const QDate inizio(2024, 1, 1);
            for (int i = 0; i < kDocumenti; ++i) {
                const qint64 op = 100000 + i;
                const QString data = inizio.addDays(i * 366 / kDocumenti).toString(S("yyyy-MM-dd"));
                const QString cliente = bench::codiceCliente(i % kClienti);
                db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, NOME, FAT, DATAFAT, SEZIONALE) VALUES "
                              "(?, 'VF', ?, ?, ?, ?, ?, '1')"),
                            {op, data, cliente, cliente, QString::number(i + 1), data});
                const bool due = i % 5 == 0;
                db->execute(S("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, TOTIVA2) "
                              "VALUES (?, 'VF', '4', ?, ?, ?, ?, ?)"),
                            {op, 10.0 + i % 90, (10.0 + i % 90) * 0.04, due ? S("22") : QString(), due ? 5.0 : 0.0,
                             due ? 1.1 : 0.0});
                db->execute(S("INSERT INTO vlm_01f (OPERAZIONE, TIPO, NUMRIG, CODICE, PRECODICE, NUMINIZIO, NUMFINE, "
                              "QUANTITA) VALUES (?, 'VF', 1, 'RIC', 'AB', ?, ?, 10)"),
                            {op, i * 10 + 1, i * 10 + 10});
            }
            for (int i = 0; i < kFornitori; ++i)
                db->execute(S("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES (?, ?)"),
                            {S("F%1").arg(i, 5, 10, QLatin1Char('0')), S("Editore %1").arg(i)});
            for (int i = 0; i < kAcquisti; ++i) {
                const qint64 op = 500000 + i;
                const QString data = inizio.addDays(i * 366 / kAcquisti).toString(S("yyyy-MM-dd"));
                const QString tipo = i % 20 == 7 ? S("BF") : S("AM");
                const QString testate = i % 3 == 2 ? S("vlm_01tb") : S("vlm_01t");
                db->execute(S("INSERT INTO %1 (OPERAZIONE, TIPO, DATA, CLIFOR, FAT, DATAFAT, SEZIONALE) VALUES "
                              "(?, ?, ?, ?, ?, ?, '')").arg(testate),
                            {op, tipo, data, S("F%1").arg(i % kFornitori, 5, 10, QLatin1Char('0')), S("A%1").arg(i + 1), data});
                const bool due = i % 4 == 0;
                db->execute(S("INSERT INTO vlm_01i (OPERMAGA, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, TOTIVA2) "
                              "VALUES (?, ?, '74', ?, 0, ?, ?, ?)"),
                            {op, tipo, 50.0 + i % 400, due ? S("22") : QString(), due ? 12.5 : 0.0, due ? 2.75 : 0.0});
            }
            t.commit();
        }
        creaSistema();
        files::makeFolder(ctx().PERCORSOazienda + S("\\altridati"));
        dialogs::setProvider(std::make_unique<bench::Risposte>());
        printing::registerPrinting();
        accounting::registraRegistriFiscali(util::commands());
    }
};

std::unique_ptr<Registri> registri;

// The list's lines against the floor's, cell for cell.
bool stessiRisultati(const accounting::ModelloReport& m, const std::vector<bench::floors::Riga>& righe) {
    if (m.conta() != int(righe.size())) {
        fprintf(stderr, "righe %d / %zu\n", m.conta(), righe.size());
        return false;
    }
    for (size_t i = 0; i < righe.size(); ++i) {
        const QString celle = m.riga(int(i)).celle.join(u'|');
        if (celle != QString::fromStdString(righe[i].celle)) {
            fprintf(stderr, "riga %zu: %s / %s\n", i, qPrintable(celle), righe[i].celle.c_str());
            return false;
        }
    }
    return true;
}

// The whole wait against its floor round by round (the lines and their pages: "pavimento_ms",
// "rapporto"), F5 against the lines' ("rapporto_elabora"), F8 against the pages' ("rapporto_pagine").
void riportaRegistro(benchmark::State& state, std::vector<double>& tempi, std::vector<double>& elabora,
                     std::vector<double>& stampa, std::vector<double>& pavimento, std::vector<double>& impaginato) {
    std::vector<double> intero;
    for (size_t i = 0; i < pavimento.size() && i < impaginato.size(); ++i)
        intero.push_back(pavimento[i] + impaginato[i]);
    bench::riporta(state, tempi, intero);
    if (!elabora.empty() && !pavimento.empty()) {
        const double e = bench::mediana(elabora), p = bench::mediana(pavimento);
        state.counters["elabora_ms"] = e;
        state.counters["elenco_ms"] = p;
        state.counters["rapporto_elabora"] = p > 0 ? e / p : 0;
    }
    if (!stampa.empty() && !impaginato.empty()) {
        const double e = bench::mediana(stampa), p = bench::mediana(impaginato);
        state.counters["stampa_ms"] = e;
        state.counters["pagine_ms"] = p;
        state.counters["rapporto_pagine"] = p > 0 ? e / p : 0;
    }
}

void BM_RegistroIva(benchmark::State& state) {
    if (!registri)
        registri = std::make_unique<Registri>();
    std::vector<double> tempi, elabora, stampa, pavimento, impaginato;
    bool controllato = false, pagineControllate = false;
    auto* f = forms::instance<accounting::frmRegIva>(S("frmRegIva"));
    f->T_REGISTRO = S("V");
    bench::apriFinestra(*f);
    for (auto _ : state) {
        f->txtdat1->setText(S("01/01/2024"));
        f->txtdat2->setText(S("31/12/2024"));
        const auto t0 = std::chrono::steady_clock::now();
        f->pressKey(5);
        elabora.push_back(bench::msDa(t0));
        const auto t8 = std::chrono::steady_clock::now();
        f->pressKey(8);
        stampa.push_back(bench::msDa(t8));
        tempi.push_back(bench::msDa(t0));
        state.PauseTiming();
        // The floor of F5, back to back with the window, its lines checked against the list's;
        // then the floor of F8, the same lines on their pages, checked against the preview's.
        std::vector<bench::floors::Riga> righe;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::registroIva(registri->db->handle(), "2024-01-01", "2025-01-01", righe);
        pavimento.push_back(bench::msDa(t1));
        if (!controllato && !stessiRisultati(f->modello, righe)) {
            state.SkipWithError("il registro e il pavimento non danno le stesse righe");
            break;
        }
        controllato = true;
        std::vector<bench::floors::PaginaTesti> fogli;
        QPicture prima;
        const auto t2 = std::chrono::steady_clock::now();
        bench::floors::pagineRegistroIva(righe, fogli, &prima);
        impaginato.push_back(bench::msDa(t2));
        if (!pagineControllate && !bench::stessePagine(printing::anteprima().run, fogli, 1950)) {
            state.SkipWithError("l'anteprima e il pavimento non danno le stesse pagine");
            break;
        }
        pagineControllate = true;
        const int pagine = printing::anteprima().run.NUMEROpagine;
        state.counters["righe"] = f->modello.conta();
        state.counters["pagine"] = pagine;
        if (f->modello.conta() != kDocumenti * 6 / 5 + 1 || pagine < 1000) {
            state.SkipWithError("il registro non ha le righe o le pagine attese");
            break;
        }
        printing::anteprima().Unload();
        state.ResumeTiming();
    }
    f->Unload();
    riportaRegistro(state, tempi, elabora, stampa, pavimento, impaginato);
}
BENCHMARK(BM_RegistroIva)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

// The purchase register, F5 and F8, of the year (argument 0) or of March (1), against its
// floors in the same rounds as the sales register's: the lines read through the index that
// suits the period best, and their pages.
void BM_RegistroAcquisti(benchmark::State& state) {
    if (!registri)
        registri = std::make_unique<Registri>();
    const bool mese = state.range(0) == 1;
    const char* dal = mese ? "2024-03-01" : "2024-01-01";
    const char* al = mese ? "2024-04-01" : "2025-01-01";
    std::vector<double> tempi, elabora, stampa, pavimento, impaginato;
    bool controllato = false;
    auto* f = forms::instance<accounting::frmRegIva>(S("frmRegIva"));
    f->T_REGISTRO = S("A");
    bench::apriFinestra(*f);
    for (auto _ : state) {
        f->txtdat1->setText(mese ? S("01/03/2024") : S("01/01/2024"));
        f->txtdat2->setText(mese ? S("31/03/2024") : S("31/12/2024"));
        const auto t0 = std::chrono::steady_clock::now();
        f->pressKey(5);
        elabora.push_back(bench::msDa(t0));
        const auto t8 = std::chrono::steady_clock::now();
        f->pressKey(8);
        stampa.push_back(bench::msDa(t8));
        tempi.push_back(bench::msDa(t0));
        state.PauseTiming();
        std::vector<bench::floors::Riga> righe;
        const auto t1 = std::chrono::steady_clock::now();
        bench::floors::registroIva(registri->db->handle(), dal, al, righe,
                                   mese ? bench::floors::Indice::AcquistiData : bench::floors::Indice::AcquistiTipo);
        pavimento.push_back(bench::msDa(t1));
        std::vector<bench::floors::PaginaTesti> fogli;
        QPicture prima;
        const auto t2 = std::chrono::steady_clock::now();
        bench::floors::pagineRegistroIva(righe, fogli, &prima, true);
        impaginato.push_back(bench::msDa(t2));
        if (!controllato && (!stessiRisultati(f->modello, righe) || !bench::stessePagine(printing::anteprima().run, fogli, 1950))) {
            state.SkipWithError("il registro e il pavimento non danno le stesse righe o pagine");
            break;
        }
        controllato = true;
        state.counters["righe"] = f->modello.conta();
        state.counters["pagine"] = printing::anteprima().run.NUMEROpagine;
        printing::anteprima().Unload();
        state.ResumeTiming();
    }
    f->Unload();
    riportaRegistro(state, tempi, elabora, stampa, pavimento, impaginato);
}
BENCHMARK(BM_RegistroAcquisti)->Arg(0)->Arg(1)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

void BM_FileTelematico(benchmark::State& state) {
    if (!registri)
        registri = std::make_unique<Registri>();
    std::vector<double> tempi;
    auto* f = forms::instance<accounting::frmSTAvenfisc>(S("frmSTAvenfisc"));
    bench::apriFinestra(*f);
    const QString cartella = ctx().PERCORSOazienda + S("\\altridati");
    for (auto _ : state) {
        if (f->listaMostrata)
            f->pressKey(0);
        f->txtdat1->setText(S("01/01/2024"));
        f->txtdat2->setText(S("31/12/2024"));
        f->INTERmediario->setCurrentIndex(0);
        const auto t0 = std::chrono::steady_clock::now();
        f->pressKey(5);
        state.counters["elabora_ms"] = bench::msDa(t0);
        const accounting::FileTelematico file = accounting::COMPONEfile(*ctx().DBazienda, S("A1"), f->txtanno->text(),
                                                                        QString(), f->modello.righe());
        QString errore;
        const bool scritto = file.errore.isEmpty() && accounting::SCRIVEfiletelematico(cartella, S("VenFisc2024"), file.dati, &errore);
        tempi.push_back(bench::msDa(t0));
        state.counters["dettagli"] = file.dettagli;
        if (!scritto || file.dettagli != kDocumenti) {
            state.SkipWithError(qPrintable(S("file non scritto: ") + file.errore + errore));
            break;
        }
    }
    f->Unload();
    bench::riporta(state, tempi);
}
BENCHMARK(BM_FileTelematico)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The heap in the state glibc leaves once a large block was freed (its thresholds raised to
    // their top), as in a program that has shown a register before: a round's program and floor
    // reuse the pages the rounds before freed instead of asking the system for them again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    bench::finestreFuoriSchermo();
    QApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    registri.reset();
    return esito;
}
