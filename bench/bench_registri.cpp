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
//   BM_RegistroAcquistiPrimo  March's purchase register, the first F5 and F8 of a session: each
//                       round a process of its own on the same archive, the window open and
//                       nothing shown yet, against the floor's first reading and pages in a
//                       process of its own set up alike, round by round
//   BM_RegistroIvaPrimo the sales VAT register of the year the same way
//   BM_RegistroAcquistiMeseNuovo  F5 of a month not shown before, in a process that showed
//                       March: each round a process of its own and another month, the
//                       connection's page cache let go before the program and before its floor
//   BM_FileTelematico   F5 of the fiscal-form window, then the file composed and written
//
// The register window's own drawing (its list drawn after F5, which falls inside F5 for a
// session's first and inside F8 for the later ones) is left out of each key's time, as the floors
// draw no list, and told as "disegno_ms".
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
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <sqlite3.h>
#include <vector>

using namespace velmo;

namespace {

constexpr int kDocumenti = 100000;
constexpr int kClienti = 2000;
constexpr int kAcquisti = 60000; // two in three invoices, one in three delivery notes completed with one
constexpr int kFornitori = 500;

QString S(const char* t) { return QString::fromUtf8(t); }

// What the register windows read besides the archive: the sale windows' context, the prints'
// frames, the working day.
void contestoRegistri() {
    bench::impostaContestoFinestreVendita();
    ctx().STAMPAcornici = true;
    ctx().DATAlavoro = QDate(2025, 1, 15);
}

// The dialogs answered, the preview and the fiscal registers' commands in place.
void finestreRegistri() {
    dialogs::setProvider(std::make_unique<bench::Risposte>());
    printing::registerPrinting();
    accounting::registraRegistriFiscali(util::commands());
}

struct Registri : bench::Azienda {
    Registri() : Azienda(Posto::Unita) {
        contestoRegistri();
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
        finestreRegistri();
    }
};

std::unique_ptr<Registri> registri;

// The register window's own drawing, timed apart from the keys: the list drawn after F5 is asked
// for as the rows come (the window's update fires 5 ms after it is asked), so that it falls
// inside F5 for a session's first (asked before the reading) and inside F8 for the later ones
// (asked as F5 ends). The floors draw no list: each key's time leaves the window's drawing out,
// and "disegno_ms" tells it.
class Applicazione : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override {
        if (!finestra || dentro || (e->type() != QEvent::UpdateRequest && e->type() != QEvent::Paint) || !dellaFinestra(o))
            return QApplication::notify(o, e);
        dentro = true;
        const bench::Istante t0 = bench::ora();
        const bool esito = QApplication::notify(o, e);
        disegno += bench::msDa(t0);
        dentro = false;
        return esito;
    }
    // The window whose drawing is timed, and the milliseconds drawn since the last `preso`.
    QWidget* finestra = nullptr;
    double preso() { return std::exchange(disegno, 0.0); }

private:
    bool dellaFinestra(QObject* o) const {
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->window() == finestra;
        return o == static_cast<QObject*>(finestra->windowHandle());
    }
    double disegno = 0;
    bool dentro = false;
};

Applicazione& applicazione() { return *static_cast<Applicazione*>(QCoreApplication::instance()); }

// A key pressed on the register window, its time without the window's drawing; `disegno` gains it.
double tasto(accounting::frmRegIva& f, int k, double& disegno) {
    Applicazione& a = applicazione();
    a.finestra = &f;
    a.preso();
    const bench::Istante t0 = bench::ora();
    f.pressKey(k);
    const double ms = bench::msDa(t0);
    const double d = a.preso();
    disegno += d;
    return ms - d;
}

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
                     std::vector<double>& stampa, std::vector<double>& pavimento, std::vector<double>& impaginato,
                     std::vector<double> disegno = {}) {
    if (!disegno.empty())
        state.counters["disegno_ms"] = bench::mediana(disegno);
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
    std::vector<double> tempi, elabora, stampa, pavimento, impaginato, disegno;
    bool controllato = false, pagineControllate = false;
    auto* f = forms::instance<accounting::frmRegIva>(S("frmRegIva"));
    f->T_REGISTRO = S("V");
    bench::apriFinestra(*f);
    for (auto _ : state) {
        f->txtdat1->setText(S("01/01/2024"));
        f->txtdat2->setText(S("31/12/2024"));
        double d = 0;
        elabora.push_back(tasto(*f, 5, d));
        stampa.push_back(tasto(*f, 8, d));
        tempi.push_back(elabora.back() + stampa.back());
        disegno.push_back(d);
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
    riportaRegistro(state, tempi, elabora, stampa, pavimento, impaginato, disegno);
}
BENCHMARK(BM_RegistroIva)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

// The purchase register, F5 and F8, of the year (argument 0) or of March (1), against its
// floors in the same rounds as the sales register's, the program and the floor first by turns:
// the lines read through the index that suits the period best, and their pages.
void BM_RegistroAcquisti(benchmark::State& state) {
    if (!registri)
        registri = std::make_unique<Registri>();
    const bool mese = state.range(0) == 1;
    const char* dal = mese ? "2024-03-01" : "2024-01-01";
    const char* al = mese ? "2024-04-01" : "2025-01-01";
    std::vector<double> tempi, elabora, stampa, pavimento, impaginato, disegno;
    bool controllato = false;
    auto* f = forms::instance<accounting::frmRegIva>(S("frmRegIva"));
    f->T_REGISTRO = S("A");
    bench::apriFinestra(*f);
    int giro = 0;
    for (auto _ : state) {
        // The floor first in every other round: the second of the two finds in the processor's
        // caches what the first read, and on a loaded machine that alone tells them apart. Past
        // the first round, whose lines and pages are compared, neither leaves what it made beside
        // the other's work: the floor its lines and pages, the program its preview.
        const bool pavimentoPrima = giro++ % 2 == 1;
        std::vector<bench::floors::Riga> righe;
        std::vector<bench::floors::PaginaTesti> fogli;
        QPicture prima;
        auto leggePavimento = [&] {
            state.PauseTiming();
            const auto t1 = std::chrono::steady_clock::now();
            bench::floors::registroIva(registri->db->handle(), dal, al, righe,
                                       mese ? bench::floors::Indice::AcquistiData : bench::floors::Indice::AcquistiTipo);
            pavimento.push_back(bench::msDa(t1));
            const auto t2 = std::chrono::steady_clock::now();
            bench::floors::pagineRegistroIva(righe, fogli, &prima, true);
            impaginato.push_back(bench::msDa(t2));
            if (controllato) {
                righe = {};
                fogli = {};
                prima = QPicture();
            }
            state.ResumeTiming();
        };
        auto tastiDelProgramma = [&] {
            f->txtdat1->setText(mese ? S("01/03/2024") : S("01/01/2024"));
            f->txtdat2->setText(mese ? S("31/03/2024") : S("31/12/2024"));
            double d = 0;
            elabora.push_back(tasto(*f, 5, d));
            stampa.push_back(tasto(*f, 8, d));
            tempi.push_back(elabora.back() + stampa.back());
            disegno.push_back(d);
            state.PauseTiming();
            state.counters["righe"] = f->modello.conta();
            state.counters["pagine"] = printing::anteprima().run.NUMEROpagine;
            if (controllato)
                printing::anteprima().Unload();
            state.ResumeTiming();
        };
        if (pavimentoPrima) {
            leggePavimento();
            tastiDelProgramma();
        } else {
            tastiDelProgramma();
            leggePavimento();
        }
        if (!controllato) {
            state.PauseTiming();
            if (!stessiRisultati(f->modello, righe) || !bench::stessePagine(printing::anteprima().run, fogli, 1950)) {
                state.SkipWithError("il registro e il pavimento non danno le stesse righe o pagine");
                break;
            }
            controllato = true;
            printing::anteprima().Unload();
            state.ResumeTiming();
        }
    }
    f->Unload();
    riportaRegistro(state, tempi, elabora, stampa, pavimento, impaginato, disegno);
}
BENCHMARK(BM_RegistroAcquisti)->Arg(0)->Arg(1)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

// A month of 2024: its first day and the next month's as the floor reads them, its first and
// last as the window takes them.
struct Mese {
    QByteArray dal, al;
    QString primo, ultimo;
};
Mese mese(int numero) {
    const QDate inizio(2024, numero, 1), dopo = inizio.addMonths(1);
    return {inizio.toString(S("yyyy-MM-dd")).toLatin1(), dopo.toString(S("yyyy-MM-dd")).toLatin1(),
            inizio.toString(S("dd/MM/yyyy")), dopo.addDays(-1).toString(S("dd/MM/yyyy"))};
}
// The months shown as new, after March.
constexpr int kAltriMesi[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// One round of BM_RegistroAcquistiPrimo or BM_RegistroAcquistiMeseNuovo in a process of its own
// (VELMO_BENCH_GIRO: "primo", "primo-pavimento" or "mese" and the month's place in kAltriMesi;
// VELMO_BENCH_ARCHIVIO: the folder of the archive): the purchase register window open and
// nothing shown, then what the round measures; its times in milliseconds on one line of the
// output ("F5 F8", "lines pages", or "F5 lines"), nothing when the wait failed.
int giroASe(const QString& giro, const QString& cartella) {
    bench::Azienda a(cartella);
    contestoRegistri();
    finestreRegistri();
    bench::comeDopoLAccesso();
    auto* f = forms::instance<accounting::frmRegIva>(S("frmRegIva"));
    // "iva": the sales VAT register of the year; the others March's purchase register.
    const bool iva = giro.startsWith(QLatin1String("iva"));
    f->T_REGISTRO = iva ? S("V") : S("A");
    bench::apriFinestra(*f);
    // The window drawn and its dates typed long before a user presses F5.
    bench::finito();
    double disegno = 0;
    auto elabora = [f, &disegno](const Mese& m) {
        f->txtdat1->setText(m.primo);
        f->txtdat2->setText(m.ultimo);
        bench::finito();
        return tasto(*f, 5, disegno);
    };
    auto lettura = [&a](const Mese& m, std::vector<bench::floors::Riga>& righe) {
        const bench::Istante t1 = bench::ora();
        bench::floors::registroIva(a.db->handle(), m.dal.constData(), m.al.constData(), righe,
                                   bench::floors::Indice::AcquistiData);
        return bench::msDa(t1);
    };
    double primo = 0, secondo = 0;
    if (giro == QLatin1String("iva")) {
        f->txtdat1->setText(S("01/01/2024"));
        f->txtdat2->setText(S("31/12/2024"));
        bench::finito();
        primo = tasto(*f, 5, disegno);
        secondo = tasto(*f, 8, disegno);
        if (printing::anteprima().run.NUMEROpagine < 1000)
            return 1;
        bench::giroRiporta({primo, secondo, disegno});
        return 0;
    }
    if (giro == QLatin1String("iva-pavimento")) {
        std::vector<bench::floors::Riga> righe;
        const bench::Istante t1 = bench::ora();
        bench::floors::registroIva(a.db->handle(), "2024-01-01", "2025-01-01", righe);
        primo = bench::msDa(t1);
        std::vector<bench::floors::PaginaTesti> fogli;
        QPicture pagina;
        const bench::Istante t2 = bench::ora();
        bench::floors::pagineRegistroIva(righe, fogli, &pagina);
        secondo = bench::msDa(t2);
        bench::giroRiporta({primo, secondo});
        return 0;
    }
    if (giro == QLatin1String("primo")) {
        primo = elabora(mese(3));
        secondo = tasto(*f, 8, disegno);
        if (printing::anteprima().run.NUMEROpagine < 1)
            return 1;
        bench::giroRiporta({primo, secondo, disegno});
        return 0;
    } else if (giro == QLatin1String("primo-pavimento")) {
        std::vector<bench::floors::Riga> righe;
        primo = lettura(mese(3), righe);
        std::vector<bench::floors::PaginaTesti> fogli;
        QPicture pagina;
        const bench::Istante t2 = bench::ora();
        bench::floors::pagineRegistroIva(righe, fogli, &pagina, true);
        secondo = bench::msDa(t2);
    } else if (giro.startsWith(QLatin1String("mese "))) {
        const Mese m = mese(kAltriMesi[giro.mid(5).toInt() % std::size(kAltriMesi)]);
        elabora(mese(3));
        f->pressKey(0);
        QApplication::processEvents();
        // Neither finds the month's pages in the connection's cache: the program's read them first.
        sqlite3_db_release_memory(a.db->handle());
        primo = elabora(m);
        std::vector<bench::floors::Riga> righe;
        sqlite3_db_release_memory(a.db->handle());
        secondo = lettura(m, righe);
        if (!stessiRisultati(f->modello, righe))
            return 1;
    } else {
        return 1;
    }
    bench::giroRiporta({primo, secondo});
    return 0;
}

// A round in a process of its own: its two times, false when it failed.
bool giroFiglio(const QString& giro, double& primo, double& secondo, double* disegno = nullptr) {
    const std::vector<double> t = bench::giroFiglio(giro, registri->cartella());
    if (t.size() != 2 && t.size() != 3)
        return false;
    primo = t[0];
    secondo = t[1];
    if (disegno)
        *disegno = t.size() == 3 ? t[2] : 0;
    return true;
}

// March's purchase register, the first F5 and F8 of a session, against the floor's first
// reading of its lines and first laying out of its pages, each in a process of its own of the
// same set-up, one after the other in each round, the floor's first by turns.
void primoDellaSessione(benchmark::State& state, const QString& programma, const QString& pavimentoDelGiro) {
    if (!registri)
        registri = std::make_unique<Registri>();
    registri->db->execute(S("PRAGMA wal_checkpoint(TRUNCATE)"));
    std::vector<double> tempi, elabora, stampa, pavimento, impaginato, disegno;
    int giro = 0;
    for (auto _ : state) {
        double f5 = 0, f8 = 0, righe = 0, pagine = 0, d = 0;
        // The floor's process first in every other round, as in the later rounds' register.
        const bool riuscito = giro++ % 2 == 0
                                  ? giroFiglio(programma, f5, f8, &d) && giroFiglio(pavimentoDelGiro, righe, pagine)
                                  : giroFiglio(pavimentoDelGiro, righe, pagine) && giroFiglio(programma, f5, f8, &d);
        if (!riuscito) {
            state.SkipWithError("un giro del registro o del pavimento non si e' concluso");
            break;
        }
        elabora.push_back(f5);
        stampa.push_back(f8);
        tempi.push_back(f5 + f8);
        pavimento.push_back(righe);
        impaginato.push_back(pagine);
        disegno.push_back(d);
    }
    riportaRegistro(state, tempi, elabora, stampa, pavimento, impaginato, disegno);
}

void BM_RegistroAcquistiPrimo(benchmark::State& state) { primoDellaSessione(state, S("primo"), S("primo-pavimento")); }
BENCHMARK(BM_RegistroAcquistiPrimo)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

// The sales VAT register of the year as the first F5 and F8 of a session, the same way.
void BM_RegistroIvaPrimo(benchmark::State& state) { primoDellaSessione(state, S("iva"), S("iva-pavimento")); }
BENCHMARK(BM_RegistroIvaPrimo)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

// F5 of a month not shown before, in a session that showed March: each round another month in a
// process of its own, the month's lines checked against its floor's, read after it.
void BM_RegistroAcquistiMeseNuovo(benchmark::State& state) {
    if (!registri)
        registri = std::make_unique<Registri>();
    registri->db->execute(S("PRAGMA wal_checkpoint(TRUNCATE)"));
    std::vector<double> ms, pavimento;
    int giro = 0;
    for (auto _ : state) {
        double f5 = 0, righe = 0;
        if (!giroFiglio(S("mese %1").arg(giro++), f5, righe)) {
            state.SkipWithError("il mese non si e' mostrato o non ha le righe del pavimento");
            break;
        }
        ms.push_back(f5);
        pavimento.push_back(righe);
    }
    bench::riporta(state, ms, pavimento);
}
BENCHMARK(BM_RegistroAcquistiMeseNuovo)->Iterations(bench::giri(5))->Unit(benchmark::kMillisecond);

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
    bench::finestreFuoriSchermo();
    Applicazione app(argc, argv);
    if (const QString giro = bench::giroChiesto(); !giro.isEmpty())
        return giroASe(giro, bench::archivioDelGiro());
    const int esito = bench::eseguiBenchmark(argc, argv);
    registri.reset();
    return esito;
}
