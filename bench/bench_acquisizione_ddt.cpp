// A delivery note taken whole into an invoice, as F9 answered Yes takes it and "Fine
// Acquisizione" ends it: the note's rows written into the invoice behind its reference row with
// the marks on the note, then the invoice's totals, VAT summary and entry rebuilt from its rows.
// A supplier's note into a new invoice load, a customer's note into a new sales invoice, of 50,
// 200, 500 and 2 000 rows, on an archive of 5 000 loads of 20 rows over 20 000 articles. The
// time a row takes stays the same whatever the note's length (budget: 2 s for 2 000 rows, the
// typed invoice's).
//
//   BM_NotaFornitore/N   supplier's note of N rows into a load ("mediana_ms", "ms_riga")
//   BM_NotaCliente/N     customer's note of N rows into a sales invoice
//
//   bench_acquisizione_ddt     (VELMO_BENCH_DIR: folder of the archive)
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "purchases/contabilita_acquisto.h"
#include "sales/acquisizione.h"
#include "sales/acquisizioni.h"
#include "sales/documento_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "support.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace velmo;
using namespace velmo::sales::acquisizione;

namespace {

constexpr int kArticoli = 20000;
constexpr int kCarichi = 5000;
constexpr int kRighe = 20;

struct Archivio : bench::Azienda {
    bench::Risposte* conta = nullptr;
    qint64 prossimo = 900000;
    qint64 bolla = 0;

    Archivio() : Azienda(Posto::Unita) {
        bench::impostaContiAcquisti();
        bench::impostaContiRicavi();
        ctx().AGGIORNAcontabilitaacquisti = true;
        db::Transaction t(*db);
        bench::inserisciDitta(*db, 0);
        bench::inserisciAliquote(*db, {{"22", 22, "Iva 22"}});
        bench::inserisciDeposito(*db);
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FORN1', 'Fornitore uno')"));
        bench::inserisciClienti(*db, 10);
        bench::inserisciConti(*db, {"0101", "0103", "0301", "0302", "0401", "0402", "0404", "0501", "0502", "0503",
                                    "0504", "0505"});
        bench::inserisciArticoli(*db, {.quanti = kArticoli, .fornitore = "FORN1", .righeDeposito = true});
        const bench::Documenti carico{.testata = "vlm_01tb", .corpo = "vlm_01cb", .tipo = "AM", .menuprov = "DF",
                                      .tqua = "AM", .clifor = "FORN1", .tclifor = "F", .articoli = kArticoli};
        for (qint64 op = 1; op <= kCarichi; ++op)
            bench::inserisciDocumento(*db, carico, op, kRighe);
        t.commit();
        auto p = std::make_unique<bench::Risposte>();
        conta = p.get();
        dialogs::setProvider(std::move(p));
    }

    // A numbered delivery note of `righe` rows waiting for its invoice: the supplier's or the customer's.
    qint64 nota(bool fornitore, int righe) {
        const qint64 op = ++prossimo;
        const bench::Documenti d{.testata = "vlm_01tb", .corpo = "vlm_01cb", .tipo = fornitore ? "AM" : "VF",
                                 .menuprov = fornitore ? "DF" : "VB", .tqua = fornitore ? "AM" : "VE",
                                 .clifor = fornitore ? "FORN1" : "CL00001", .tclifor = fornitore ? "F" : "C",
                                 .fattura = true, .articoli = kArticoli};
        db::Transaction t(*db);
        bench::inserisciDocumento(*db, d, op, righe);
        db->execute(QStringLiteral("UPDATE vlm_01tb SET BOLLA = ?, DATABOLLA = '2024-03-15' WHERE OPERAZIONE = ? AND TIPO = ?"),
                    {QStringLiteral("B%1").arg(++bolla), op, QLatin1String(d.tipo)});
        t.commit();
        return op;
    }
};

std::unique_ptr<Archivio> archivio;

// The supplier's note into a new invoice load: the load's header with its invoice and VAT
// summary, the list of the supplier's notes, then (timed) the pass and the end of the acquisition.
double notaFornitore(Archivio& a, int righe, bool& ok) {
    const qint64 nota = a.nota(true, righe);
    const purchases::TabelleAcquisto t{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
    const qint64 op = ++a.prossimo;
    QString menu = QStringLiteral("ACQUISTI");
    posting::NUOVOrecordmaga(QString::number(op), QStringLiteral("AM"), menu, 0, QStringLiteral("FORN1"), QString::number(op),
                             QStringLiteral("22"), {}, QStringLiteral("vlm_01t"), QDate(2024, 3, 15));
    a.db->execute(QStringLiteral("UPDATE vlm_01t SET FAT = ?, DATAFAT = '2024-03-14' WHERE OPERAZIONE = ?"),
                  {QStringLiteral("F%1").arg(op), op});
    posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(op), QStringLiteral("AM"), static_cast<qint32>(op));
    purchases::ContabilitaAcquisto conta;
    purchases::APREcontabilitaAcquisto(*a.db, t, op, true, conta);
    QString archivio = QStringLiteral("VLM_01TB");
    db::Recordset rs = candidatiDdtFornitore(*a.db, archivio, QStringLiteral("FORN1"), QStringLiteral("AM"), op);
    QList<Voce> voci = vociFornitore(*a.db, Modo::DdtFornitore, rs, archivio, QStringLiteral("FORN1"),
                                     QStringLiteral("AM"), op);
    QString documento;
    for (const Voce& v : voci)
        if (v[C_OPERAZIONE].toLongLong() == nota)
            documento = v.documento;
    db::Recordset testata = a.db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {op});
    db::Recordset corpo =
        a.db->openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'AM' ORDER BY NUMRIG"), {op});
    db::Recordset iva = a.db->openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'AM'"), {op});
    Destinazione d;
    d.db = a.db.get();
    d.testata = &testata;
    d.corpo = &corpo;
    d.iva = &iva;
    d.DA_DOVE = QStringLiteral("ACQUISTI");
    d.ACQcosa = QStringLiteral("DDT");
    d.TIPOdocumento = QStringLiteral("AM");
    d.ACQclifor = QStringLiteral("FORN1");
    d.ARECORDcontabile = true;
    QString totale = QString::number(voci.size());
    const auto t0 = std::chrono::steady_clock::now();
    const EsitoNota e = acquisisceNota(d, voci, documento, totale);
    ok = e.prese == righe && purchases::RICALCOLAeREGISTRAacquisto(*a.db, t, op, conta);
    return bench::msDa(t0);
}

// The customer's note into a new sales invoice, then the invoice's rows page left as the window
// ends the acquisition: totals and VAT summary from the rows, the entry posted whole.
double notaCliente(Archivio& a, int righe, bool& ok) {
    a.nota(false, righe);
    sales::Documento doc = sales::Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"),
                                                          QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"),
                                                          QStringLiteral("vlm_01i"));
    const sales::EsitoNuovo nuovo =
        sales::NUOVOdocumento(*a.db, doc, sales::NuovoDocumento{QStringLiteral("CL00001"), QDate(2024, 3, 15)});
    doc.operazione = nuovo.operazione;
    db::Recordset rs = sales::candidatiDdt(*a.db, QStringLiteral("CL00001"), QStringLiteral("VF"), doc.operazione);
    QList<Voce> voci = vociDaCandidati(*a.db, Modo::DdtCliente, rs, QStringLiteral("VLM_01TB"));
    const QString documento = voci.isEmpty() ? QString() : voci.first().documento;
    sales::RecordsetDocumento r(*a.db, doc);
    Destinazione d;
    d.db = a.db.get();
    d.testata = &r.testata;
    d.corpo = &r.corpo;
    d.DA_DOVE = QStringLiteral("ACQ_VEN");
    d.ACQcosa = QStringLiteral("DDTVEN");
    d.TIPOdocumento = QStringLiteral("VF");
    d.ACQclifor = QStringLiteral("CL00001");
    QString totale = QString::number(voci.size());
    const auto t0 = std::chrono::steady_clock::now();
    const EsitoNota e = acquisisceNota(d, voci, documento, totale);
    ok = e.prese == righe && sales::RICALCOLAdocumento(*a.db, doc);
    sales::DatiPiede p;
    for (QString* c : {&p.txtspetra, &p.txtspeimp, &p.txtspeese, &p.txtconai, &p.txtPsco, &p.TXTCOLLI, &p.TXTPESO})
        *c = QStringLiteral("0");
    p.IVAforzata = QStringLiteral("Nessuna");
    bool ricalcola = true;
    sales::ContabilitaDocumento conta;
    ok = ok && sales::SALVAdocumento(*a.db, doc, p, ricalcola, true, conta).salvato;
    return bench::msDa(t0);
}

void misura(benchmark::State& state, bool fornitore) {
    if (!archivio)
        archivio = std::make_unique<Archivio>();
    Archivio& a = *archivio;
    const int righe = int(state.range(0));
    std::vector<double> tempi;
    const int messaggiPrima = a.conta->messaggi;
    for (auto _ : state) {
        bool ok = false;
        const double ms = fornitore ? notaFornitore(a, righe, ok) : notaCliente(a, righe, ok);
        state.SetIterationTime(ms / 1000.0);
        tempi.push_back(ms);
        if (!ok) {
            state.SkipWithError("la nota non è stata acquisita intera");
            break;
        }
    }
    state.counters["messaggi"] = a.conta->messaggi - messaggiPrima;
    std::vector<double> copia = tempi;
    if (!copia.empty())
        state.counters["ms_riga"] = bench::mediana(copia) / righe;
    bench::riporta(state, tempi);
}

void BM_NotaFornitore(benchmark::State& state) { misura(state, true); }
void BM_NotaCliente(benchmark::State& state) { misura(state, false); }

} // namespace

BENCHMARK(BM_NotaFornitore)->Arg(50)->Arg(200)->Arg(500)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotaCliente)->Arg(50)->Arg(200)->Arg(500)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int esito = bench::eseguiBenchmark(argc, argv);
    archivio.reset();
    return esito;
}
