// Random operations over the posting routines the document windows call, with the archive
// check after every step. A failing sequence is cut down to the shortest one that still fails
// and printed with its seed, so that it can be replayed and turned into a test of its own.
//
// The CI runs a fixed set of seeds. A longer run:
//   VELMO_CASUALI_OPERAZIONI=100000 VELMO_CASUALI_SEME=7
//       build/tests/posting/test_posting --gtest_filter='OperazioniCasuali.LungaCorsa'
// runs sequences of VELMO_CASUALI_LUNGHEZZA (default 300) operations, seeds from the one given,
// until the number of operations is reached. VELMO_CASUALI_IN_ATTESA=1 keeps the rules and paths whose faults await their mends (kRegoleInAttesa); VELMO_CASUALI_IGNORA
// leaves out more rules ("start of a rule|start of another").
#include "platform/context.h"
#include "bookings/prenot_consegna.h"
#include "bookings/prenot_movimenti.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_pagamento.h"
#include "bookings/prenot_storno.h"
#include "lookup/codici.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/annulla_operazione.h"
#include "posting/calcolo.h"
#include "posting/cambio_parte.h"
#include "posting/fatturazione_documenti.h"
#include "posting/incassi.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/verifica_archivio.h"
#include "posting/verifica_ddt.h"
#include "purchases/cambio_fornitore.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "purchases/rettifiche_acquisto.h"
#include "purchases/riepilogo_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "sales/acquisizione.h"
#include "sales/acquisizioni.h"
#include "sales/cambio_cliente.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/numeri_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/storno_vendita.h"
#include "samples/saggi_operazione.h"
#include "samples/saggi_righe.h"
#include "support/altra_postazione.h"
#include "support/archivio_documenti.h"
#include "util/edition.h"
#include "app/riallineatori.h"
#include "posting/blocchi.h"
#include "posting/riallineamento.h"
#include "support/piani_query.h"
#include "support/piede_acquisto.h"
#include "support/piede_vendita.h"
#include "support/ricalcolo_prova.h"
#include "support/routine_intera.h"
#include "support/risposte_fisse.h"
#include "operazioni_casuali_ordini.h"
#include "casuali_banco.h"
#include "casuali_incassi.h"
#include "support/libro_conti.h"
#include "accounting/verifica_registri.h"
#include "company/verifiche_varie.h"
#include "posting/riga_magazzino.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <functional>
#include <random>
#include <set>

namespace velmo::testing {
namespace {

using posting::verifica::Violazione;
using vb::Currency;

// --- dialogs -------------------------------------------------------------------------------------

// Every question answered Yes, every message acknowledged; the texts kept for the report.
class Risposte : public RisposteFisse {
public:
    Risposte()
        : RisposteFisse([this](const QString& text, int flags) {
              messaggi << text;
              const int bottoni = flags & 7;
              if (bottoni == dialogs::vbYesNo || bottoni == dialogs::vbYesNoCancel)
                  return int(dialogs::vbYes);
              return int(dialogs::vbOK);
          }) {}
    QStringList messaggi;
};

// --- operations ----------------------------------------------------------------------------------

// An operation as drawn: its kind and numbers that pick the document, row, article, amounts...
// among what exists when it runs. Replayed on a shorter sequence, it picks among what exists
// then, or does nothing.
enum Tipo {
    NuovoDocumento,   // sales: invoice, credit note or delivery note
    RigaVendita,      // a row (sale, gift) written, then the rows page left: totals and entry again
    StornoVendita,    // a row taken back (F3)
    ModificaVendita,  // a row changed in place
    SalvaVendita,     // the foot saved: expenses, discount, with or without the full re-post
    RipostaVendita,   // recalculation from the rows and the entry posted whole again
    CambioCliente,    // the document moved to another customer
    EliminaDocumento, // F3 on the header
    NuovoAcquisto,    // purchases: a load with an invoice, a supplier return with a credit note, either by delivery note
    RigaAcquisto,     // a row (load, consignment, return) written, then totals and entry again
    OmaggioAcquisto,  // a supplier's gift row, then totals and entry again
    StornoAcquisto,
    RipostaAcquisto,
    NumeraDocumento,  // invoice, credit-note or delivery-note number; a delivery note marked to invoice
    AcquisizioneDdt,  // a delivery note's row taken into an invoice, in part or whole (acquisition dialog)
    FatturazioneDdt,  // whole delivery notes invoiced into an invoice
    CambioFornitore,  // a purchase moved to another supplier
    RiregistraCarico, // F6 on a load: entry posted again from the totals
    RiregistraReso,   // F6 on a supplier return
    NuovaPrenotazione, // a sales-and-bookings operation
    Prenota,           // a booking row (F4), then the entry brought in step
    PrenotaOrdina,     // a booking with a supplier order (F5)
    VenditaBanco,      // a sale row of the bookings window
    Acconto,           // a deposit or a collection on the operation
    Consegna,          // booked copies delivered as a sale
    StornoPrenot,      // F3 on a row of the bookings window
    AcquisizioneFornitore, // a supplier's delivery-note or consignment row, or a whole delivery note, taken into a load
                           // (a return note's into a credit note)
    FatturazioneDifferita, // the deferred invoicing of the delivery notes waiting, one customer or all
    FatturazioneBuoni, // vouchers (operations and delivery documents to invoice, without number) into an invoice
    NuovoSaggio,       // a sample-copy operation for a teacher
    RigaSaggio,        // a row delivered (F9), given (F6), booked (F4) or booked with supplier order (F5)
    StornoSaggio,      // a sample-copy row taken back
    ModificaSaggio,    // a sample-copy row changed in place
    CopiaSaggio,       // an operation's rows issued again to another teacher
    EliminaSaggio,     // a sample-copy operation deleted through the posting core
    CaricoOrdini,      // goods received against a supplier's order (operazioni_casuali_ordini.h)
    VariazioneGiacenza, // a stock variation of the order-entry window
    GeneraOrdini,      // order proposals from the bookings
    VenditaFidelity,   // a sale to a fidelity card's holder, its points credited
    IncassoPagina,     // a collection or payment on a document's payment page (casuali_incassi.h)
    IncassoGiornale,   // the same by journal entry, the item taken from the card or only named
    CambioIncasso,     // a collection or payment changed or deleted
    CompletaDdt,       // a supplier's delivery note completed on its foot with the invoice (a return's credit note)
    ModificaAcquisto,  // a purchase row changed in place, then totals and entry again
    SecondoIncasso,    // a second collection or payment on the same document, a second deposit on the same booking
    SalvaRifiutata,    // rows written, the whole recalculation after them refused by a busy archive, the document let go
    IncassoOltre,      // a collection or payment above what is left of the document (casuali_incassi.h)
    DdtFatturatoAperto, // the invoiced rows marked by the program's own check, then an invoiced delivery note opened
    CopiaDdtCambiata,  // an invoice's row taken from a delivery note changed, or given back (F3)
    RipresaAcquisto,   // a row a load acquired from a supplier's note reversed, then a note's row acquired into it again
    ModificaEliminata, // a booking row taken back ("Eliminato") changed with F4
    RicostruzioneMagazzino, // the stock counters rebuilt from the rows, once acquisitions are on record
    OccupatoDopoElenco, // a note taken whole after its listing, then a write refused by a busy archive
    AccontoOltre,      // a deposit or a collection on a booking above what it still owes
    IncassoDdt,        // a collection on a delivery note's payment page (casuali_incassi.h)
    RipresaDdt,        // an invoice's row taken from a delivery note given back (F3) and taken again, at another price
    VenditaAlBanco,    // a counter sale, collected whole, in part or not (casuali_banco.h)
    RigaAlBanco,       // a row of a counter sale taken back or rewritten, collected or not
    BancoAlCliente,    // a counter sale handed to a customer: F4 on the occasional one, "Emissione fattura", suspended
    IncassoBanco,      // a second collection on a counter sale, or a refund of what it owes back typed as a negative
    StornoAltraVendita, // copies handed back from an earlier sale on a counter sale (F1), the credit refunded
    PagamentoPrenotazione, // a deposit paid or used, a refund, a write-off, a closing collection on a booking
    EliminaDifferita,  // an invoice of the deferred invoicing deleted
    NumeroRidato,      // an invoice collected on its page and in the journal deleted, its number given to another
    NumeroTipi
};

const char* nomeTipo(int t) {
    static const char* const nomi[] = {"NuovoDocumento", "RigaVendita", "StornoVendita", "ModificaVendita",
                                       "SalvaVendita", "RipostaVendita", "CambioCliente", "EliminaDocumento",
                                       "NuovoAcquisto", "RigaAcquisto", "OmaggioAcquisto", "StornoAcquisto",
                                       "RipostaAcquisto", "NumeraDocumento", "AcquisizioneDdt", "FatturazioneDdt",
                                       "CambioFornitore", "RiregistraCarico", "RiregistraReso", "NuovaPrenotazione",
                                       "Prenota", "PrenotaOrdina", "VenditaBanco", "Acconto", "Consegna",
                                       "StornoPrenot", "AcquisizioneFornitore", "FatturazioneDifferita",
                                       "FatturazioneBuoni", "NuovoSaggio", "RigaSaggio", "StornoSaggio",
                                       "ModificaSaggio", "CopiaSaggio", "EliminaSaggio", "CaricoOrdini",
                                       "VariazioneGiacenza", "GeneraOrdini", "VenditaFidelity", "IncassoPagina",
                                       "IncassoGiornale", "CambioIncasso", "CompletaDdt", "ModificaAcquisto",
                                       "SecondoIncasso", "SalvaRifiutata", "IncassoOltre", "DdtFatturatoAperto",
                                       "CopiaDdtCambiata", "RipresaAcquisto", "ModificaEliminata",
                                       "RicostruzioneMagazzino", "OccupatoDopoElenco", "AccontoOltre", "IncassoDdt",
                                       "RipresaDdt", "VenditaAlBanco", "RigaAlBanco", "BancoAlCliente", "IncassoBanco",
                                       "StornoAltraVendita", "PagamentoPrenotazione", "EliminaDifferita",
                                       "NumeroRidato"};
    return t >= 0 && t < NumeroTipi ? nomi[t] : "?";
}

// Kinds left out of the draw while a fault they meet is being mended, with the reason; put
// back as each fix lands.
const std::map<int, const char*> kEscluse = {};
// Rules of the archive check whose faults the random operations meet on paths no mend has
// reached yet, with the fault (the start of each rule's text): left out of the runs, so that the
// runs still look for everything else; put back as each mend lands. VELMO_CASUALI_IN_ATTESA=1
// keeps them in.
const std::vector<std::pair<const char*, const char*>> kRegoleInAttesa = {};
// The kinds whose money the ledger follows (libro_conti.h): a document another kind touches
// leaves the ledger, and so does the step's comparison of the balances. Every kind is followed: a
// new one joins as its roads are kept in the ledger.
bool seguito(int tipo) { return tipo >= 0 && tipo < NumeroTipi; }
// Findings of the ledger whose faults await their mends: a pattern of the finding's line, and the
// item of the mend each waits for. Left out of the report (their document's balances with them),
// so that the runs still look for everything else; taken out as each mend lands.
// VELMO_CASUALI_IN_ATTESA=1 keeps them in.
struct LibroInAttesa {
    const char* voce;  // a pattern of the finding's line
    const char* guasto;
};
const std::vector<LibroInAttesa> kLibroInAttesa = {};
// VELMO_CASUALI_IN_ATTESA=1 keeps every entry in the runs; a text ("156.6|uso della cauzione")
// those whose pattern or fault holds one of its parts, to see whether their mends landed.
bool tenuta(const LibroInAttesa& a) {
    static const QStringList parti = [] {
        const QString v = qEnvironmentVariable("VELMO_CASUALI_IN_ATTESA");
        return v == QLatin1String("1") ? QStringList{QString()} : v.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }();
    return std::any_of(parti.begin(), parti.end(), [&](const QString& p) {
        return QString::fromUtf8(a.voce).contains(p) || QString::fromUtf8(a.guasto).contains(p);
    });
}
// Kinds that run a routine of the whole archive (the stock rebuild, the check of invoiced
// operations) besides their posting: they read every row by design.
bool interoArchivio(int tipo) { return tipo == RicostruzioneMagazzino || tipo == DdtFatturatoAperto; }
// Every other seed runs with prices without VAT.
constexpr bool kPrezziNetti = true;

struct Mossa {
    int tipo = 0;
    std::array<quint32, 6> x{};
};

QString descrivi(const Mossa& m) {
    QStringList n;
    for (quint32 v : m.x)
        n << QString::number(v);
    return QString::fromLatin1(nomeTipo(m.tipo)) + QLatin1Char('(') + n.join(QLatin1Char(',')) + QLatin1Char(')');
}

std::vector<Mossa> genera(quint32 seme, int quante) {
    std::mt19937 g(seme);
    // How often each kind comes: rows most, documents less, deletions rarely.
    const std::array<int, NumeroTipi> pesi = {4, 10, 3, 2, 3, 2, 1, 1, 2, 6, 1, 2, 1, 2, 3, 1, 1, 1, 1,
                                              1, 4, 2, 3, 2, 2, 2, 3, 1, 1, 1, 4, 1, 1, 1, 1,
                                              2, 2, 1, 2, 2, 3, 2, 2, 2, 2, 1, 2, 1, 2, 1, 1, 1, 1,
                                              1, 2, 1, 2, 2, 2, 2, 1, 3, 1, 1};
    std::vector<int> urna;
    for (int t = 0; t < NumeroTipi; ++t)
        if (!kEscluse.count(t))
            for (int k = 0; k < pesi[size_t(t)]; ++k)
                urna.push_back(t);
    std::vector<Mossa> out;
    for (int i = 0; i < quante; ++i) {
        Mossa m;
        m.tipo = urna[g() % urna.size()];
        for (quint32& v : m.x)
            v = g() % 1000;
        out.push_back(m);
    }
    return out;
}

// --- the archive and its documents ------------------------------------------------------------

struct DocVendita {
    sales::Documento d;
    sales::ContabilitaDocumento conta;
    sales::TotaliVendita totali;
    int numeroRiga = 0;
    QString cliente;
};

struct DocAcquisto {
    purchases::DocumentoAcquisto d;
    purchases::ContabilitaAcquisto conta;
    purchases::TotaliAcquisto totali;
    int numeroRiga = 0;
    QString fornitore;
};

const char* const kClienti[] = {"ROSSI", "BIANCHI", "VERDI"};
// The bank's account, which collections and payments now and then go to.
const char* const kBanca = "0104";
const char* const kFornitori[] = {"FORN1", "FORN2"};
const char* const kInsegnanti[] = {"INS1", "INS2"};
// Articles: code, VAT code, price (with VAT when prices include it).
struct ArticoloProva {
    const char* codice;
    const char* iva;
    const char* prezzo;
};
const ArticoloProva kArticoli[] = {{"LIB1", "4", "10"}, {"CAN1", "22", "2,5"}, {"LIB2", "4", "18,9"},
                                   {"DVD1", "22", "12,99"}, {"MAP1", "10", "7,35"}};

class OperazioniCasuali : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        accounting::installaVerificaRegistri();
        app::installaRiallineatori();
        precedente_ = dialogs::setProvider(std::make_unique<Risposte>());
    }
    void TearDown() override {
        posting::installaRiallineatori({});
        dialogs::setProvider(std::move(precedente_));
        ArchivioDocumenti::TearDown();
    }

    Risposte& risposte() { return static_cast<Risposte&>(dialogs::provider()); }

    // A fresh archive: the fixture's, with two more articles, a customer and a supplier, prices
    // with VAT or without.
    void nuovoArchivio(bool prezziNetti) {
        db_.reset();
        ctx().DBazienda.reset();
        QFile::remove(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        ArchivioDocumenti::SetUp();
        // The archive is thrown away after the run: no waiting for the disk on every write.
        db().execute(QStringLiteral("PRAGMA synchronous = OFF"));
        ctx().PREZZIivacompresa = prezziNetti ? QStringLiteral("N") : QStringLiteral("S");
        ctx().UTENTEabilitatomodifiche = true;
        ctx().AGGIORNAcontabilitaacquisti = true;
        db().execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('VERDI', 'VERDI')"));
        db().execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FORN2', 'FORN2')"));
        db().execute(QStringLiteral("UPDATE vlm_ditt SET operaQ = 300"));
        db().execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo', 'FIRENZE')"));
        for (const char* i : kInsegnanti)
            db().execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, SCUOLA1) VALUES (?, ?, 'SC1')"),
                         {QLatin1String(i), QLatin1String(i)});
        for (const ArticoloProva& a : kArticoli)
            db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, "
                                        "GIACENZA) SELECT ?, ?, '', 0.5, ?, 'FORN1', ?, 0 WHERE NOT EXISTS "
                                        "(SELECT 1 FROM vlm_art WHERE CODICE = ?)"),
                         {QLatin1String(a.codice), QLatin1String(a.codice), QLatin1String(a.iva),
                          Currency::parse(QLatin1String(a.prezzo)).toVariant(), QLatin1String(a.codice)});
        // The opening stock as the year change leaves it: an opening row per article, so that
        // the stock rebuilt from the rows starts where the archive does.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, DATAOP) "
                                    "SELECT 0, 'GI', rowid, CODICE, 'GI', GIACENZA, ?, ? FROM vlm_art WHERE GIACENZA <> 0"),
                     {ctx().DEPOSITOprincipale, QDate(2024, 1, 1)});
        vendite_.clear();
        differite_.clear();
        acquisti_.clear();
        prenotazioni_.clear();
        saggi_.clear();
        base_ = posting::verifica::riferimento(db());
        libro_ = std::make_unique<libro::Libro>(prezziNetti);
        db().execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, 'Banca')"), {QLatin1String(kBanca)});
        libro_->contoBanca(QLatin1String(kBanca));
        libro_->inAttesa = [](const QString& x) {
            return std::any_of(kLibroInAttesa.begin(), kLibroInAttesa.end(), [&](const LibroInAttesa& a) {
                return !tenuta(a) && QRegularExpression(QLatin1String(a.voce)).match(x).hasMatch();
            });
        };
        // The documents each step touches, for the whole routine to be compared with what the step left.
        routine::spia(db());
        risposte().messaggi.clear();
    }

    // The archive check, without the rules VELMO_CASUALI_IGNORA names (the start of each rule's
    // text, separated by "|"): while the mend of a fault the check finds everywhere is on its
    // way, a long run still looks for the others.
    std::vector<Violazione> verifica() {
        std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), base_);
        v.erase(std::remove_if(v.begin(), v.end(),
                               [](const Violazione& x) {
                                   return std::any_of(ignorate().begin(), ignorate().end(),
                                                      [&](const QString& r) { return x.voce.startsWith(r); });
                               }),
                v.end());
        return v;
    }
    static const QStringList& ignorate() {
        static const QStringList r = [] {
            QStringList l = QString::fromLocal8Bit(qgetenv("VELMO_CASUALI_IGNORA")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
            if (qEnvironmentVariableIntValue("VELMO_CASUALI_IN_ATTESA") == 0)
                for (const auto& [regola, guasto] : kRegoleInAttesa)
                    l << QString::fromUtf8(regola);
            return l;
        }();
        return r;
    }

    // Runs the operations on a fresh archive; after each one the archive check. Returns the
    // index of the first operation after which the archive does not add up (-1: none), with
    // what it found.
    int esegui(const std::vector<Mossa>& mosse, bool prezziNetti, QString* rapporto = nullptr) {
        nuovoArchivio(prezziNetti);
        return prosegui(mosse, rapporto);
    }

    // The steps run on the archive as earlier steps left it, each checked as `esegui` does.
    int prosegui(const std::vector<Mossa>& mosse, QString* rapporto = nullptr) {
        for (size_t i = 0; i < mosse.size(); ++i) {
            QString eccezione;
            libro_->primaDelPasso(db());
            try {
                passo(mosse[i]);
            } catch (const JetError& e) {
                eccezione = e.description();
            } catch (const std::exception& e) {
                eccezione = QString::fromUtf8(e.what());
            } catch (...) {
                eccezione = QStringLiteral("eccezione sconosciuta");
            }
            std::vector<Violazione> v = verifica();
            const QString libro = nelLibro(mosse[i]);
            const QString intera = routine::confronta(db());
            if (!v.empty() || !eccezione.isEmpty() || !intera.isEmpty() || !libro.isEmpty()) {
                if (rapporto)
                    *rapporto = (eccezione.isEmpty() ? QString() : QStringLiteral("eccezione: ") + eccezione + QLatin1Char('\n')) +
                                posting::verifica::elenco(v) + (intera.isEmpty() ? QString() : QLatin1Char('\n') + intera) +
                                (libro.isEmpty() ? QString() : QLatin1Char('\n') + libro) +
                                QStringLiteral("\nmessaggi dell'ultimo passo: ") + ultimiMessaggi_.join(QStringLiteral(" | "));
                return int(i);
            }
        }
        return -1;
    }

    // The shortest sequence found that still fails: chunks, then single operations, taken out
    // while the failure stays.
    std::vector<Mossa> riduci(std::vector<Mossa> mosse, bool netti) {
        int caduta = esegui(mosse, netti);
        if (caduta < 0)
            return mosse;
        mosse.resize(size_t(caduta) + 1);
        for (size_t pezzo = mosse.size() / 2; pezzo >= 1; pezzo /= 2) {
            for (size_t inizio = 0; inizio + pezzo <= mosse.size() && mosse.size() > 1;) {
                std::vector<Mossa> prova(mosse.begin(), mosse.begin() + long(inizio));
                prova.insert(prova.end(), mosse.begin() + long(inizio + pezzo), mosse.end());
                const int c = esegui(prova, netti);
                if (c >= 0) {
                    prova.resize(size_t(c) + 1);
                    mosse = prova;
                } else {
                    inizio += pezzo;
                }
            }
            if (pezzo == 1)
                break;
        }
        return mosse;
    }

    // One seed: its sequence, and on failure the seed and the reduced sequence in the test's
    // output. True when the archive added up after every step and the stock counters rebuilt
    // from the rows came out as the postings left them.
    bool corsa(quint32 seme, int quante) {
        const bool netti = kPrezziNetti && seme % 2 == 1;
        const std::vector<Mossa> mosse = genera(seme, quante);
        QString rapporto;
        const int caduta = esegui(mosse, netti, &rapporto);
        buoniSeguiti_ += libro().buoniFatturati(buoniLasciati_);
        if (caduta < 0) {
            const QString ricostruzione = ricostruisce();
            if (!ricostruzione.isEmpty()) {
                ADD_FAILURE() << "seme " << seme << (netti ? " (prezzi senza iva)" : " (prezzi con iva)")
                              << ": il ricalcolo dei progressivi dopo " << quante << " operazioni cambia:\n"
                              << ricostruzione.toStdString();
                return false;
            }
        }
        // The closing year a run leaves, kept for the year change's own long run (tests/yearend).
        if (const QString cartella = qEnvironmentVariable("VELMO_CASUALI_CONSERVA"); !cartella.isEmpty() && caduta < 0)
            db().execute(QStringLiteral("VACUUM INTO ?"), {cartella + QStringLiteral("/seme_%1.mdb").arg(seme)});
        if (!qgetenv("VELMO_CASUALI_VERBOSO").isEmpty()) {
            QStringList n;
            for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_01c", "vlm_01cb", "vlm_01m", "vlm_ord"})
                n << QLatin1String(t) + QLatin1Char('=') +
                         db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toString();
            n << QStringLiteral("saggi=") +
                     db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE TIPO = 'SS' AND CODICE <> ''")).toString();
            std::cout << "seme " << seme << ": " << n.join(QLatin1Char(' ')).toStdString() << std::endl;
        }
        if (caduta < 0)
            return true;
        const std::vector<Mossa> ridotte = riduci(mosse, netti);
        QString rapportoRidotto;
        esegui(ridotte, netti, &rapportoRidotto);
        QStringList elenco;
        for (const Mossa& m : ridotte)
            elenco << descrivi(m);
        ADD_FAILURE() << "seme " << seme << (netti ? " (prezzi senza iva)" : " (prezzi con iva)")
                      << ": l'archivio non quadra dopo l'operazione " << caduta + 1 << " di " << quante
                      << ".\nSequenza ridotta (" << ridotte.size() << " operazioni):\n  "
                      << elenco.join(QStringLiteral("\n  ")).toStdString() << "\n"
                      << rapportoRidotto.toStdString();
        return false;
    }

    // The stock counters rebuilt from the rows by the project's rebuild of every article, as
    // the postings left them; then the archive check once more. What changed, "" when nothing.
    QString ricostruisce() {
        risposte().messaggi.clear();
        QStringList out = differenzeRicalcolo(db(), &base_);
        for (const QString& r : ignorate())
            out.erase(std::remove_if(out.begin(), out.end(), [&](const QString& l) { return l.contains(QStringLiteral(" - ") + r); }),
                      out.end());
        if (!risposte().messaggi.isEmpty())
            out << QStringLiteral("messaggi: ") + risposte().messaggi.join(QStringLiteral(" | "));
        return out.join(QLatin1Char('\n'));
    }

    // --- one operation ---------------------------------------------------------------------

    void passo(const Mossa& m) {
        risposte().messaggi.clear();
        const auto& x = m.x;
        switch (m.tipo) {
        case NuovoDocumento: nuovoDocumento(x[0] % 3, kClienti[x[1] % 3]); break;
        case RigaVendita: rigaVendita(x); break;
        case StornoVendita: stornoVendita(x); break;
        case ModificaVendita: modificaVendita(x); break;
        case SalvaVendita: salvaVendita(x); break;
        case RipostaVendita: ripostaVendita(x); break;
        case CambioCliente: cambioCliente(x); break;
        case EliminaDocumento: eliminaDocumento(x); break;
        case NuovoAcquisto: nuovoAcquisto(x); break;
        case RigaAcquisto: rigaAcquisto(x, false); break;
        case OmaggioAcquisto: rigaAcquisto(x, true); break;
        case StornoAcquisto: stornoAcquisto(x); break;
        case RipostaAcquisto: ripostaAcquisto(x); break;
        case NumeraDocumento: numeraDocumento(x); break;
        case AcquisizioneDdt: acquisizioneDdt(x); break;
        case FatturazioneDdt: fatturazioneDdt(x); break;
        case CambioFornitore: cambioFornitore(x); break;
        case RiregistraCarico: riregistra(x, QStringLiteral("AM")); break;
        case RiregistraReso: riregistra(x, QStringLiteral("BF")); break;
        case NuovaPrenotazione: nuovaPrenotazione(x); break;
        case Prenota: rigaPrenot(x, QStringLiteral("F4"), QStringLiteral("VP")); break;
        case PrenotaOrdina: rigaPrenot(x, QStringLiteral("F5"), QStringLiteral("VP")); break;
        case VenditaBanco: rigaPrenot(x, QStringLiteral("F9"), QStringLiteral("VE")); break;
        case Acconto: acconto(x); break;
        case Consegna: consegna(x); break;
        case StornoPrenot: stornoPrenot(x); break;
        case AcquisizioneFornitore: acquisizioneFornitore(x); break;
        case FatturazioneDifferita: fatturazioneDifferita(x); break;
        case FatturazioneBuoni: fatturazioneBuoni(x); break;
        case NuovoSaggio: nuovoSaggio(x); break;
        case RigaSaggio: rigaSaggio(x); break;
        case StornoSaggio: stornoSaggio(x); break;
        case ModificaSaggio: modificaSaggio(x); break;
        case CopiaSaggio: copiaSaggio(x); break;
        case EliminaSaggio: eliminaSaggio(x); break;
        case CaricoOrdini: casuali::caricoOrdini(db(), libro(), x); break;
        case VariazioneGiacenza: casuali::variazioneGiacenza(db(), x); break;
        case GeneraOrdini: casuali::generaOrdini(db(), x); break;
        case VenditaFidelity: casuali::venditaFidelity(db(), libro(), x); break;
        case IncassoPagina: casuali::incassoPagina(db(), libro(), x); break;
        case IncassoGiornale: casuali::incassoGiornale(db(), libro(), x); break;
        case CambioIncasso: casuali::cambioIncasso(db(), libro(), x); break;
        case CompletaDdt: completaDdt(x); break;
        case ModificaAcquisto: modificaAcquisto(x); break;
        case SecondoIncasso: secondoIncasso(x); break;
        case SalvaRifiutata: salvaRifiutata(x); break;
        case IncassoOltre: casuali::incassoOltre(db(), libro(), x); break;
        case DdtFatturatoAperto: ddtFatturatoAperto(x); break;
        case CopiaDdtCambiata: copiaDdtCambiata(x); break;
        case RipresaAcquisto: ripresaAcquisto(x); break;
        case ModificaEliminata: modificaEliminata(x); break;
        case RicostruzioneMagazzino: ricostruzioneMagazzino(); break;
        case OccupatoDopoElenco: occupatoDopoElenco(x); break;
        case AccontoOltre: accontoOltre(x); break;
        case IncassoDdt: casuali::incassoDdt(db(), libro(), x); break;
        case RipresaDdt: ripresaDdt(x); break;
        case VenditaAlBanco: casuali::venditaBanco(db(), libro(), x); break;
        case RigaAlBanco: casuali::rigaBanco(db(), libro(), x); break;
        case BancoAlCliente: casuali::bancoAlCliente(db(), libro(), x); break;
        case IncassoBanco: casuali::incassoBanco(db(), libro(), x); break;
        case StornoAltraVendita: casuali::stornoAltraVendita(db(), libro(), x); break;
        case PagamentoPrenotazione: pagamentoPrenotazione(x); break;
        case EliminaDifferita: eliminaDifferita(x); break;
        case NumeroRidato: numeroRidato(x); break;
        }
        ultimiMessaggi_ = risposte().messaggi;
    }

    DocVendita* vendita(quint32 k) { return vendite_.empty() ? nullptr : &vendite_[k % vendite_.size()]; }
    DocAcquisto* acquisto(quint32 k) { return acquisti_.empty() ? nullptr : &acquisti_[k % acquisti_.size()]; }

    // One of the document's article rows, picked by k; none when it has none.
    std::optional<int> rigaScelta(const QString& tabella, qint64 op, const QString& tipo, quint32 k) {
        QList<int> n;
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT NUMRIG FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND COALESCE(CODICE, '') <> '' "
                           "ORDER BY NUMRIG")
                .arg(tabella),
            {op, tipo});
        for (; !rs.EOF_(); rs.MoveNext())
            n << rs[QStringLiteral("NUMRIG")].toInt();
        if (n.isEmpty())
            return std::nullopt;
        return n[int(k % n.size())];
    }

    // The test article a stored row sells, or none when its code is none of them.
    const ArticoloProva* articoloDellaRiga(const QString& tabella, qint64 op, const QString& tipo, int numrig) {
        const QString codice =
            db().scalar(QStringLiteral("SELECT CODICE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?").arg(tabella),
                        {op, tipo, numrig})
                .toString();
        for (const ArticoloProva& a : kArticoli)
            if (codice == QLatin1String(a.codice))
                return &a;
        return nullptr;
    }

    static QString prezzo(const ArticoloProva& a, quint32 v) {
        // The catalogue price, or another one with cents.
        if (v % 3)
            return QLatin1String(a.prezzo);
        return QString::number(1 + v % 40) + QLatin1Char(',') + QString::number(10 + v % 90);
    }

    void nuovoDocumento(quint32 genere, const char* cliente) {
        sales::Documento d;
        if (genere == 0)
            d = sales::Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"), QStringLiteral("vlm_01t"),
                                               QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
        else if (genere == 1)
            d = sales::Documento::perProgramma(QStringLiteral("CL_NOTE"), QStringLiteral("NC"), QStringLiteral("vlm_01t"),
                                               QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
        else
            d = sales::Documento::perProgramma(QStringLiteral("VENDITE_B"), QStringLiteral("VF"),
                                               QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb"), {});
        const sales::EsitoNuovo e =
            sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{QLatin1String(cliente), QDate(2024, 3, 15)});
        if (!e.creato)
            return;
        d.operazione = e.operazione;
        DocVendita v;
        v.d = d;
        v.cliente = QLatin1String(cliente);
        vendite_.push_back(v);
        libro().apri(chiave(v), genere == 0 ? libro::Genere::Fattura : genere == 1 ? libro::Genere::NotaCredito : libro::Genere::Bolla,
                     v.cliente);
    }

    // The foot as the window shows it from the header.
    sales::DatiPiede piede(const DocVendita& v) {
        sales::DatiPiede p = piedeVendita(db(), v.d);
        p.txtdafatturare = db().scalar(QStringLiteral("SELECT TESTFATT FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                           .arg(v.d.testata()),
                                       {v.d.operazione, v.d.TI_PO})
                               .toString() == QLatin1String("S");
        return p;
    }

    // What the window does on leaving the rows page of a document that posts: totals and VAT
    // summary from the rows, then the foot saved as a whole (the discount applied again, the
    // entry posted from the summary).
    void lasciaRighe(DocVendita& v) {
        if (v.d.senzaContabilita()) {
            // (a note's rows changed: whether an invoice holds all it has left)
            if (v.d.ddt())
                bolleNelLibro();
            return;
        }
        forseRifiutata(v.d.testata(), v.d.operazione, v.d.TI_PO, [&] {
            sales::RICALCOLAdocumento(db(), v.d);
            sales::DatiPiede p = piede(v);
            bool ricalcola = true;
            sales::SALVAdocumento(db(), v.d, p, ricalcola, true, v.conta);
        });
    }

    // In a refused save's step, the recalculation `salva` meets another workstation's write from
    // its start: the window holds the document meanwhile and lets it go after.
    template <class F>
    void forseRifiutata(const QString& tabella, qint64 operazione, const QString& tipo, F&& salva) {
        if (!rifiuta_) {
            salva();
            return;
        }
        const posting::TestataBloccabile t{tabella, operazione, tipo};
        const QString utente = ctx().UTENTEcorrente;
        if (!posting::PROVAblocco(db(), t, utente).preso) {
            salva();
            return;
        }
        {
            db::DatabasePtr altra = altraPostazioneScrive(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
            // Refused after the same tries as the staff's, without their pauses.
            const std::vector<int> pause = db().pauseOccupato();
            db().setBusyTimeout(1);
            db().setPauseOccupato({1, 1, 1});
            salva();
            db().setPauseOccupato(pause);
            db().setBusyTimeout(0);
            altra->rollback();
        }
        posting::LIBERAblocco(db(), t, utente);
    }

    void salvaRifiutata(const std::array<quint32, 6>& x) {
        rifiuta_ = true;
        struct Fine {
            bool& r;
            ~Fine() { r = false; }
        } fine{rifiuta_};
        switch (x[5] % 3) {
        case 0: rigaVendita(x); break;
        case 1: acquisizioneFornitore(x); break;
        default: rigaAcquisto(x, false); break;
        }
    }

    // After rows taken from other documents the window numbers its next row after the last one.
    void dopoLePrese(DocVendita& v) {
        v.numeroRiga = ultimaRiga(v.d.righe(), v.d.operazione, v.d.TI_PO);
        nelLibroPrese(chiave(v));
        lasciaRighe(v);
    }

    // A row taken alone from a delivery note, as the step typed it.
    using PresaSingola = libro::PresaSingola;
    std::optional<PresaSingola> presaSingola_;

    // The rows an invoice took from delivery notes (the ledger's `prese`).
    void nelLibroPrese(const libro::Chiave& k) { libro().prese(db(), k, presaSingola_); }

    // A row of a sales document taken back: out of the ledger, the note it came from having it to
    // invoice again.
    void rigaTolta(const DocVendita& v, int numrig) {
        libro().tocca(chiave(v));
        libro::Documento* l = libro().trova(chiave(v));
        if (!l || !l->righe.count(numrig))
            return;
        const libro::Riga r = l->righe.at(numrig);
        l->righe.erase(numrig);
        if (r.origine != 0) {
            libro().tocca({r.origineTestata, r.origine, v.d.TI_PO});
            restaAParte({r.origineTestata, r.origine, v.d.TI_PO}, r);
        }
        bolleNelLibro();
    }

    // Copies given back that find their note's row closed by a later take come back as a row of
    // their own (the note's first new row of that article holding those copies, read by its key):
    // they move there. One row for each give-back, so that copies of two rows given back at once
    // (a document deleted) each leave their own row.
    void restaAParte(const libro::Chiave& nota, const libro::Riga& r) {
        libro::Documento* n = libro().trova(nota);
        if (!n || !n->fuori.isEmpty() || !n->righe.count(r.rigaOrigine))
            return;
        const QString righe = nota.testata == QLatin1String("vlm_01tb") ? QStringLiteral("vlm_01cb") : QStringLiteral("vlm_01c");
        for (db::Recordset rs = db().openRecordset(QStringLiteral("/* scelta della prova */ SELECT NUMRIG, IFNULL(QUA, 0) FROM %1 "
                                                                  "WHERE OPERAZIONE = ? AND TIPO = ? AND CODICE = ? ORDER BY NUMRIG")
                                                       .arg(righe),
                                                   {nota.operazione, nota.tipo, r.codice});
             !rs.EOF_(); rs.MoveNext()) {
            const int numrig = rs.field(0).toInt();
            const qint64 quante = rs.field(1).cur().raw() / 10000;
            libro::Riga& origine = n->righe.at(r.rigaOrigine);
            if (n->righe.count(numrig) || quante != r.quantita || quante >= origine.quantita)
                continue;
            libro::Riga nuova = origine;
            nuova.quantita = quante;
            origine.quantita -= quante;
            n->righe[numrig] = nuova;
            return;
        }
    }
    // A document deleted gives back the rows it took from notes, last take first as the program
    // does, a part whose row a later take closed as a row of its own.
    void eliminaNelLibro(const libro::Chiave& k) {
        if (const libro::Documento* d = libro().trova(k); d && d->fuori.isEmpty())
            for (auto r = d->righe.rbegin(); r != d->righe.rend(); ++r)
                if (r->second.origine != 0)
                    restaAParte({r->second.origineTestata, r->second.origine, k.tipo}, r->second);
        libro().elimina(k);
    }

    // Each delivery note of the ledger held by the invoice that holds it (the ledger's `bolle`).
    void bolleNelLibro() { libro().bolle(db()); }

    // The candidate the list shows at place k, ticked by the bits of `spunte` (the first always).
    static posting::DocumentoLista voceLista(const db::Recordset& c, const QString& colonna5, quint32 spunte, int k) {
        posting::DocumentoLista l;
        l.operazione = c[QStringLiteral("OPERAZIONE")].toLong();
        l.data = QStringLiteral("15/03/2024");
        l.colonna5 = colonna5;
        l.spuntato = (spunte >> (k % 8)) & 1 || k == 0;
        return l;
    }

    // The ticked documents of the list invoiced whole into the sale by the routine.
    template <class Routine>
    void fatturaLista(DocVendita& v, const QList<posting::DocumentoLista>& lista, Routine routine) {
        if (lista.isEmpty())
            return;
        sales::RecordsetDocumento rs(db(), v.d);
        routine(rs.testata, QStringLiteral("VENDITE"), lista);
        dopoLePrese(v);
    }

    sales::RigaVendita rigaDa(const ArticoloProva& a, const std::array<quint32, 6>& x, const QString& cliente) {
        sales::RigaVendita r;
        r.TXTCODART = QLatin1String(a.codice);
        r.quantita = posting::cifraCampo(QString::number(1 + x[3] % 5));
        r.prezzo = posting::cifraCampo(prezzo(a, x[4]));
        r.sconto1 = posting::cifraCampo(x[5] % 4 == 0 ? QStringLiteral("10") : QStringLiteral("0"));
        r.sconto2 = r.sconto3 = r.sconto4 = vb::Currency();
        r.Txtiva = QLatin1String(a.iva);
        r.txtCODcli = cliente;
        return r;
    }

    // A delivery note invoiced into another document: its window opens it with the warning and
    // refuses new rows, and none of its rows can be picked to be changed or taken back.
    bool ddtFatturato(const DocVendita& v) {
        return v.d.ddt() && db().scalar(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01tb WHERE OPERAZIONE = ? "
                                                       "AND TIPO = ?"),
                                        {v.d.operazione, v.d.TI_PO})
                                    .toLongLong() != 0;
    }

    // An invoice invoiced into another (as a voucher): the window opens it with "Operazione già
    // fatturata." and refuses its rows.
    bool operazioneFatturata(const DocVendita& v) {
        return v.d.PRO_GRAMMAMMA == QLatin1String("VENDITE_F") &&
               db().scalar(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                           {v.d.operazione, v.d.TI_PO})
                       .toLongLong() != 0;
    }

    void rigaVendita(const std::array<quint32, 6>& x) {
        rigaVenditaIn(x);
    }

    void rigaVenditaIn(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (!v)
            return;
        const ArticoloProva& a = kArticoli[x[1] % std::size(kArticoli)];
        sales::RigaVendita r = rigaDa(a, x, v->cliente);
        const bool omaggio = x[2] % 6 == 0;
        sales::StatoRighe s;
        s.DDTfatturato = ddtFatturato(*v);
        s.OPERAZIONEfatturata = operazioneFatturata(*v);
        const sales::EsitoRigaVendita e =
            sales::SCRIVEriga(db(), v->d, s, r, omaggio ? QStringLiteral("F6") : QStringLiteral("F9"),
                              omaggio ? QStringLiteral("OC") : QStringLiteral("VE"), {}, v->numeroRiga, v->totali);
        if (e.scritta)
            nelLibro(*v, e.numrig, a, x, omaggio ? libro::Movimento::Omaggio : libro::Movimento::Venduto);
        lasciaRighe(*v);
    }

    void stornoVendita(const std::array<quint32, 6>& x) {
        stornoVenditaIn(x);
    }

    void stornoVenditaIn(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (!v || ddtFatturato(*v) || operazioneFatturata(*v))
            return;
        const std::optional<int> numrig = rigaScelta(v->d.righe(), v->d.operazione, v->d.TI_PO, x[1]);
        if (!numrig)
            return;
        if (sales::STORNArigacorpo(db(), v->d, *numrig, v->totali).eseguito)
            rigaTolta(*v, *numrig);
        libro().tocca(chiave(*v));
        lasciaRighe(*v);
    }

    void modificaVendita(const std::array<quint32, 6>& x) {
        modificaVenditaIn(x);
    }

    void modificaVenditaIn(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (!v || ddtFatturato(*v) || operazioneFatturata(*v))
            return;
        const std::optional<int> numrig = rigaScelta(v->d.righe(), v->d.operazione, v->d.TI_PO, x[1]);
        if (!numrig)
            return;
        const ArticoloProva* a = articoloDellaRiga(v->d.righe(), v->d.operazione, v->d.TI_PO, *numrig);
        if (!a)
            return;
        sales::RigaVendita r = rigaDa(*a, x, v->cliente);
        QString tasto;
        if (sales::SALVAmodificariga(db(), v->d, *numrig, r, tasto, v->totali).scritta)
            if (libro::Documento* l = libro().trova(chiave(*v)); l && l->righe.count(*numrig))
                nelLibro(*v, *numrig, *a, x, l->righe.at(*numrig).movimento);
        lasciaRighe(*v);
    }

    // A row as the ledger keeps it: what the step typed.
    void nelLibro(const DocVendita& v, int numrig, const ArticoloProva& a, const std::array<quint32, 6>& x,
                  libro::Movimento movimento) {
        libro::Documento* l = libro().trova(chiave(v));
        if (!l)
            return;
        libro::Riga r;
        r.codice = QLatin1String(a.codice);
        r.iva = QLatin1String(a.iva);
        r.prezzo = centesimi(prezzo(a, x[4]));
        r.sconto = x[5] % 4 == 0 ? 10 : 0;
        r.quantita = 1 + x[3] % 5;
        r.movimento = movimento;
        l->righe[numrig] = r;
        libro().tocca(chiave(v));
    }

    // A figure as typed ("12,5", "3"), in cents.
    static libro::Cent centesimi(const QString& testo) {
        const QStringList p = testo.split(QLatin1Char(','));
        libro::Cent c = p[0].toLongLong() * 100;
        if (p.size() > 1)
            c += (p[1] + QStringLiteral("00")).left(2).toLongLong();
        return c;
    }

    void salvaVendita(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (!v)
            return;
        sales::DatiPiede p;
        auto importo = [](quint32 k) {
            return k % 3 == 0 ? QStringLiteral("0") : QString::number(k % 9) + QLatin1Char(',') + QString::number(10 + k % 90);
        };
        p.txtspetra = importo(x[1]);
        p.txtspeimp = x[2] % 2 ? importo(x[2] / 2) : QStringLiteral("0");
        p.txtspeese = x[3] % 4 == 0 ? importo(x[3] / 4 + 1) : QStringLiteral("0");
        p.txtconai = QStringLiteral("0");
        p.txtPsco = x[4] % 5 == 0 ? QStringLiteral("5") : QStringLiteral("0");
        p.IVAforzata = QStringLiteral("Nessuna");
        // "Da fatturare" as the foot shows it: a note some of whose rows were taken and that a
        // person marks not to invoice cannot be told from one the program closed too early.
        p.txtdafatturare = piede(*v).txtdafatturare;
        bool ricalcola = x[5] % 3 == 0;
        const QString tra = p.txtspetra, imb = p.txtspeimp, ese = p.txtspeese, sco = p.txtPsco;
        if (sales::SALVAdocumento(db(), v->d, p, ricalcola, true, v->conta).salvato)
            if (libro::Documento* l = libro().trova(chiave(*v))) {
                l->trasporto = centesimi(tra);
                l->imballo = centesimi(imb);
                l->esenti = centesimi(ese);
                l->scontoPiede = int(centesimi(sco) / 100);
            }
        libro().tocca(chiave(*v));
    }

    void ripostaVendita(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (v)
            lasciaRighe(*v);
    }

    void cambioCliente(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (!v || v->d.senzaContabilita())
            return;
        const QString nuovo = QLatin1String(kClienti[x[1] % 3]);
        if (nuovo == v->cliente)
            return;
        sales::RecordsetDocumento rs(db(), v->d);
        if (rs.testata.EOF_())
            return;
        sales::RichiestaCambioCliente c;
        c.testa = &rs.testata;
        c.corpo = &rs.corpo;
        c.iva = &rs.iva;
        c.coge = &rs.coge;
        c.nuovoCliente = nuovo;
        c.importi = &v->conta.IMPORTIreg;
        c.salvati = &v->conta.IMPORTIregold;
        c.programma = v->d.PRO_GRAMMAMMA;
        c.dataLavoro = QDate(2024, 3, 15);
        libro::Documento* l = libro().trova(chiave(*v));
        // (the money collected on it goes with it)
        if (sales::cambioPosting(c)) {
            v->cliente = nuovo;
            if (l)
                l->parte = nuovo;
        }
        libro().tocca(chiave(*v));
    }

    void eliminaDocumento(const std::array<quint32, 6>& x) {
        const bool acquisto = x[1] % 3 == 0 && !acquisti_.empty();
        posting::OperazioneDaEliminare o;
        if (acquisto) {
            const size_t k = x[0] % acquisti_.size();
            const DocAcquisto& a = acquisti_[k];
            o.programma = a.d.tabelle.programma;
            o.tabella = a.d.tabelle.testata;
            o.operazione = a.d.operazione;
            o.tipo = a.d.tabelle.tipo;
            const libro::Chiave c = chiave(a);
            libro().tocca(c);
            if (posting::ELIMINAoperazione(db(), o, true)) {
                eliminaNelLibro(c);
                acquisti_.erase(acquisti_.begin() + long(k));
            }
            return;
        }
        if (x[1] % 3 == 1 && !prenotazioni_.empty()) {
            const size_t k = x[0] % prenotazioni_.size();
            o.programma = QStringLiteral("VENDITE_P");
            o.operazione = prenotazioni_[k].v.operazione;
            o.tipo = QStringLiteral("VF");
            const libro::Chiave c = chiave(prenotazioni_[k]);
            if (posting::ELIMINAoperazione(db(), o, true)) {
                eliminaNelLibro(c);
                prenotazioni_.erase(prenotazioni_.begin() + long(k));
            }
            return;
        }
        if (vendite_.empty())
            return;
        const size_t k = x[0] % vendite_.size();
        const DocVendita& v = vendite_[k];
        o.programma = v.d.PRO_GRAMMAMMA;
        o.tabella = v.d.testata();
        o.operazione = v.d.operazione;
        o.tipo = v.d.TI_PO;
        const libro::Chiave c = chiave(v);
        if (posting::ELIMINAoperazione(db(), o, true)) {
            eliminaNelLibro(c);
            vendite_.erase(vendite_.begin() + long(k));
            bolleNelLibro();
        }
    }

    // --- purchases --------------------------------------------------------------------------

    // A load with the supplier's invoice, a supplier return with its credit note, or a load or a
    // return by delivery note (to be invoiced later: no accounting).
    void nuovoAcquisto(const std::array<quint32, 6>& x) {
        const bool reso = x[0] % 4 == 0;
        const bool ddt = x[0] % 4 == 1 || (reso && x[2] % 3 == 1);
        const purchases::TabelleAcquisto t{reso ? QStringLiteral("FO_NOTE") : QStringLiteral("ACQUISTI"),
                                           reso ? QStringLiteral("BF") : QStringLiteral("AM"),
                                           ddt ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t")};
        const QString fornitore = QLatin1String(kFornitori[x[1] % 2]);
        const purchases::NuovaOperazione n =
            purchases::NUOVAoperazioneAcquisto(t, !ddt, fornitore, QDate(2024, 3, 15), QString(), Currency());
        if (n.esistente || n.numero == 0)
            return;
        purchases::DocumentoFornitore f;
        if (ddt) {
            f.dataDdt = QStringLiteral("14/03/2024");
            f.numeroDdt = QStringLiteral("B") + QString::number(n.numero);
        } else {
            f.dataFattura = QStringLiteral("14/03/2024");
            f.numeroFattura = QStringLiteral("F") + QString::number(n.numero);
        }
        f.valido = true;
        purchases::SCRIVEdocumentoFornitore(db(), t, n.numero, f);
        // The window's opening gives every operation its accounting number (a return by delivery
        // note is numbered without one).
        purchases::ASSEGNAcontabileOperazione(db(), t, n.numero);
        DocAcquisto a;
        a.d.tabelle = t;
        a.d.operazione = n.numero;
        a.d.RECORDcontabile = !ddt;
        a.d.DATAoper = QDate(2024, 3, 15);
        a.fornitore = fornitore;
        purchases::APREcontabilitaAcquisto(db(), t, n.numero, true, a.conta);
        acquisti_.push_back(a);
        // (a supplier's delivery note posts no entry until its invoice completes it)
        libro().apri(chiave(a), reso ? libro::Genere::Reso : libro::Genere::Carico, fornitore).contabile = !ddt;
    }

    void lasciaRigheAcquisto(DocAcquisto& a) {
        libro().tocca(chiave(a));
        forseRifiutata(a.d.tabelle.testata, a.d.operazione, a.d.tabelle.tipo,
                       [&] { purchases::RICALCOLAeREGISTRAacquisto(db(), a.d.tabelle, a.d.operazione, a.conta); });
    }

    // A row of the purchase written again in place with another quantity, price or discount.
    void modificaAcquisto(const std::array<quint32, 6>& x) {
        DocAcquisto* a = acquisto(x[0]);
        if (!a)
            return;
        const std::optional<int> numrig = rigaScelta(a->d.righe(), a->d.operazione, a->d.tabelle.tipo, x[1]);
        if (!numrig)
            return;
        const ArticoloProva* art = articoloDellaRiga(a->d.righe(), a->d.operazione, a->d.tabelle.tipo, *numrig);
        if (!art)
            return;
        purchases::RigaAcquisto r = rigaAcquistoDa(*art, x, *a);
        if (purchases::SALVAmodificarigaAcquisto(db(), a->d, *numrig, r, a->totali).scritta)
            if (libro::Documento* l = libro().trova(chiave(*a)); l && l->righe.count(*numrig))
                nelLibro(*a, *numrig, *art, x, l->righe.at(*numrig).movimento);
        lasciaRigheAcquisto(*a);
    }

    // A purchase's row as the ledger keeps it: what the step typed (a row taken from a supplier's
    // note keeps the note it came from).
    void nelLibro(const DocAcquisto& a, int numrig, const ArticoloProva& art, const std::array<quint32, 6>& x,
                  libro::Movimento movimento) {
        libro::Documento* l = libro().trova(chiave(a));
        if (!l)
            return;
        libro::Riga r = l->righe.count(numrig) ? l->righe.at(numrig) : libro::Riga{};
        r.codice = QLatin1String(art.codice);
        r.iva = QLatin1String(art.iva);
        r.prezzo = centesimi(QString::number(1 + x[4] % 20) + QLatin1Char(',') + QString::number(10 + x[4] % 90));
        r.sconto = x[5] % 3 == 0 ? 25 : 0;
        r.quantita = 1 + x[3] % 9;
        r.movimento = movimento;
        l->righe[numrig] = r;
        libro().tocca(chiave(a));
    }

    purchases::RigaAcquisto rigaAcquistoDa(const ArticoloProva& art, const std::array<quint32, 6>& x, const DocAcquisto& a) {
        purchases::RigaAcquisto r;
        r.TXTCODART = QLatin1String(art.codice);
        r.TXTQUA = QString::number(1 + x[3] % 9);
        r.TXTQUACOLLI = QStringLiteral("1");
        r.txtpre = QString::number(1 + x[4] % 20) + QLatin1Char(',') + QString::number(10 + x[4] % 90);
        r.TXTSCO1 = x[5] % 3 == 0 ? QStringLiteral("25") : QStringLiteral("0");
        r.TXTSCO2 = r.TXTSCO3 = r.TXTSCO4 = QStringLiteral("0");
        r.Txtiva = QLatin1String(art.iva);
        r.txtfor = QStringLiteral("FORN1");
        r.txtCODcli = a.fornitore;
        r.txtdes = QLatin1String(art.codice);
        return r;
    }

    // Two collections or payments on one open document, two deposits on one booking.
    void secondoIncasso(const std::array<quint32, 6>& x) {
        std::array<quint32, 6> y = x;
        if (x[0] % 2 && !prenotazioni_.empty()) {
            acconto(x);
            y[1] = x[1] + 1;
            y[2] = x[2] / 3;
            acconto(y);
            return;
        }
        casuali::incassoPagina(db(), libro(), x);
        y[2] = x[2] / 3 + 1;
        casuali::incassoPagina(db(), libro(), y);
    }

    void rigaAcquisto(const std::array<quint32, 6>& x, bool omaggio) {
        DocAcquisto* a = acquisto(x[0]);
        if (!a)
            return;
        const ArticoloProva& art = kArticoli[x[1] % std::size(kArticoli)];
        purchases::RigaAcquisto r = rigaAcquistoDa(art, x, *a);
        const bool reso = a->d.tabelle.tipo == QLatin1String("BF");
        QString tasto = QStringLiteral("F9"), tqua = reso ? QStringLiteral("BF") : QStringLiteral("AM");
        if (omaggio) {
            tasto = QStringLiteral("F6");
            tqua = QStringLiteral("OF");
        } else if (x[2] % 5 == 0 && !reso) {
            tasto = QStringLiteral("F5");
            tqua = QStringLiteral("CD");
        }
        const purchases::EsitoRigaAcquisto e = purchases::SCRIVErigaAcquisto(db(), a->d, r, tasto, tqua, a->numeroRiga, a->totali);
        if (e.scritta)
            nelLibro(*a, e.numrig, art, x,
                     omaggio ? libro::Movimento::Omaggio : tqua == QLatin1String("CD") ? libro::Movimento::Deposito
                                                                                     : libro::Movimento::Venduto);
        lasciaRigheAcquisto(*a);
    }

    void stornoAcquisto(const std::array<quint32, 6>& x) {
        DocAcquisto* a = acquisto(x[0]);
        if (!a)
            return;
        const std::optional<int> numrig = rigaScelta(a->d.righe(), a->d.operazione, a->d.tabelle.tipo, x[1]);
        if (!numrig)
            return;
        if (purchases::STORNArigaAcquisto(db(), a->d, *numrig, true, a->totali).eseguito)
            rigaToltaAcquisto(*a, *numrig);
        lasciaRigheAcquisto(*a);
    }

    // A purchase's row taken back: out of the ledger, the supplier's note it came from having it to
    // take again.
    void rigaToltaAcquisto(const DocAcquisto& a, int numrig) {
        libro().tocca(chiave(a));
        libro::Documento* l = libro().trova(chiave(a));
        if (!l || !l->righe.count(numrig))
            return;
        const libro::Riga r = l->righe.at(numrig);
        l->righe.erase(numrig);
        if (r.origine != 0) {
            libro().tocca({r.origineTestata, r.origine, a.d.tabelle.tipo});
            restaAParte({r.origineTestata, r.origine, a.d.tabelle.tipo}, r);
        }
    }

    void ripostaAcquisto(const std::array<quint32, 6>& x) {
        DocAcquisto* a = acquisto(x[0]);
        if (a)
            lasciaRigheAcquisto(*a);
    }

    // --- numbers, acquisition, invoicing ----------------------------------------------------

    int ultimaRiga(const QString& tabella, qint64 op, const QString& tipo) {
        return db().scalar(QStringLiteral("SELECT COALESCE(MAX(NUMRIG), 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                           {op, tipo})
            .toInt();
    }

    void numeraDocumento(const std::array<quint32, 6>& x) {
        DocVendita* v = vendita(x[0]);
        if (!v)
            return;
        const bool ddt = v->d.ddt();
        const QString contatore = ddt ? QStringLiteral("numbolla1") : v->d.notaCredito() ? QStringLiteral("nocre")
                                                                                          : QStringLiteral("ft1");
        const qint64 numero = db().scalar(QStringLiteral("SELECT COALESCE(%1, 0) FROM vlm_ditt").arg(contatore)).toLongLong() + 1;
        sales::NumeroDocumento n;
        n.sezione = QStringLiteral("1");
        n.numero = QString::number(numero);
        n.data = QStringLiteral("15/03/24");
        n.cliente = v->cliente;
        const bool ok = ddt ? sales::ASSEGNAnumeroddt(db(), v->d, n) : sales::ASSEGNAnumerofattura(db(), v->d, n);
        libro().tocca(chiave(*v));
        if (!ok)
            return;
        if (ddt)
            casuali::destinazione(db(), v->d.operazione, x[2]);
        // The save that follows the number; a delivery note is marked to be invoiced.
        sales::DatiPiede p = piede(*v);
        p.txtdafatturare = ddt;
        bool ricalcola = false;
        sales::SALVAdocumento(db(), v->d, p, ricalcola, true, v->conta);
    }

    DocVendita* fattura(quint32 k) {
        std::vector<DocVendita*> f;
        for (DocVendita& v : vendite_)
            if (v.d.PRO_GRAMMAMMA == QLatin1String("VENDITE_F"))
                f.push_back(&v);
        return f.empty() ? nullptr : f[k % f.size()];
    }

    // The invoice `v` as the acquisition of its customer's delivery-note rows takes it.
    sales::acquisizione::Destinazione destinazioneNote(DocVendita& v, sales::RecordsetDocumento& rs) {
        sales::acquisizione::Destinazione d;
        d.db = &db();
        d.testata = &rs.testata;
        d.corpo = &rs.corpo;
        d.iva = &rs.iva;
        d.DA_DOVE = QStringLiteral("ACQ_VEN");
        d.ACQcosa = QStringLiteral("DDTVEN");
        d.TIPOdocumento = QStringLiteral("VF");
        d.ACQclifor = v.cliente;
        d.A_numrig = ultimaRiga(v.d.righe(), v.d.operazione, v.d.TI_PO);
        return d;
    }

    void acquisizioneDdt(const std::array<quint32, 6>& x) {
        DocVendita* v = fattura(x[0]);
        if (!v)
            return;
        using namespace sales::acquisizione;
        db::Recordset candidati = sales::candidatiDdt(db(), v->cliente, QStringLiteral("VF"), v->d.operazione);
        QList<Voce> voci = vociDaCandidati(db(), Modo::DdtCliente, candidati, QStringLiteral("VLM_01TB"));
        if (voci.isEmpty())
            return;
        Voce& voce = voci[int(x[1] % voci.size())];
        CampiRiga c;
        caricaCampi(voce, c);
        const Currency aperta = posting::numero(c.TXTQUA);
        if (x[2] % 2 && aperta > Currency::fromInt(1))
            c.TXTQUA = QString::number(1 + x[3] % (aperta.raw() / 10000 - 1));
        // The price edited in the frame before the row is taken.
        if (x[4] % 4 == 0)
            c.txtpre = QString::number(1 + x[4] % 30) + QStringLiteral(",25");
        // What the ledger has left of the note's row: what the list offers.
        const libro::Chiave nota{QStringLiteral("vlm_01tb"), voce[C_OPERAZIONE].toLongLong(), QStringLiteral("VF")};
        if (const libro::Documento* n = libro().trova(nota); n && n->fuori.isEmpty() && libro().trova(chiave(*v)) &&
                                                               libro().trova(chiave(*v))->fuori.isEmpty()) {
            const qint64 resta = libro().aperta(nota, voce[C_NUMRIGA].toInt());
            if (resta != aperta.raw() / 10000)
                libro().esito(nota, false, true, QStringLiteral("riga %1 offerta per %2 copie, il libro ne ha %3 da fatturare: ")
                                                     .arg(voce[C_NUMRIGA].toInt()).arg(aperta.raw() / 10000).arg(resta));
            if (x[5] % 5 != 4)
                presaSingola_ = PresaSingola{nota, voce[C_NUMRIGA].toInt(), posting::numero(c.TXTQUA).raw() / 10000,
                                             x[4] % 4 == 0 ? std::optional<libro::Cent>(centesimi(c.txtpre)) : std::nullopt};
        }
        sales::RecordsetDocumento rs(db(), v->d);
        Destinazione d = destinazioneNote(*v, rs);
        QString totale = QStringLiteral("0");
        if (x[5] % 5 == 4) {
            // The whole note (F9 answered Yes); now and then another invoice of the customer has
            // listed it meanwhile (another workstation) and takes it after: refused. An invoice
            // invoiced as a voucher takes no rows at all.
            DocVendita* altra = nullptr;
            for (DocVendita& w : vendite_)
                if (&w != v && x[5] % 2 == 0 && w.d.PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && w.cliente == v->cliente &&
                    !operazioneFatturata(w))
                    altra = &w;
            QList<Voce> altraLista;
            if (altra) {
                db::Recordset c2 = sales::candidatiDdt(db(), altra->cliente, QStringLiteral("VF"), altra->d.operazione);
                altraLista = vociDaCandidati(db(), Modo::DdtCliente, c2, QStringLiteral("VLM_01TB"));
            }
            const EsitoNota e = acquisisceNota(d, voci, voce.documento, totale);
            if (altra)
                secondaPresa(altra->d.operazione, QStringLiteral("VF"), altra->cliente, QStringLiteral("ACQ_VEN"),
                             QStringLiteral("DDTVEN"), altraLista, voce.documento, e.prese, [&] {
                                 dopoLePrese(*altra);
                             });
        } else {
            acquisisce(d, voce, c, TASTO_F9, false, totale);
        }
        dopoLePrese(*v);
        presaSingola_.reset();
    }

    void fatturazioneDdt(const std::array<quint32, 6>& x) {
        DocVendita* v = fattura(x[0]);
        if (!v)
            return;
        db::Recordset c = sales::candidatiTestateDdt(db(), v->cliente, QStringLiteral("VF"), v->d.operazione);
        QList<posting::DocumentoLista> lista;
        int k = 0;
        for (; !c.EOF_(); c.MoveNext(), ++k) {
            lista << voceLista(c, c[QStringLiteral("BOLLA")].str(), x[1], k);
        }
        fatturaLista(*v, lista, posting::FATTURAddt);
    }

    // The vouchers of the invoice's customer, from both table pairs, some ticked, invoiced into it.
    void fatturazioneBuoni(const std::array<quint32, 6>& x) {
        DocVendita* v = fattura(x[0]);
        if (!v)
            return;
        QList<posting::DocumentoLista> lista;
        int k = 0;
        for (const char* t : {"vlm_01t", "vlm_01tb"}) {
            db::Recordset c = sales::candidatiBuoni(db(), QLatin1String(t), v->cliente, QStringLiteral("VF"), v->d.operazione);
            for (; !c.EOF_(); c.MoveNext(), ++k) {
                lista << voceLista(c, QString::fromLatin1(t).toUpper(), x[1], k);
            }
        }
        fatturaLista(*v, lista, posting::FATTURAbuoni);
    }

    // The run of the deferred invoicing window over the notes waiting: its invoices are posted
    // whole and not edited afterwards.
    void fatturazioneDifferita(const std::array<quint32, 6>& x) {
        sales::FiltroDifferita f;
        if (x[1] % 3 == 0)
            f.cliente = QLatin1String(kClienti[x[2] % 3]);
        sales::ParametriFattura p;
        p.numero = db().scalar(QStringLiteral("SELECT COALESCE(ft1, 0) FROM vlm_ditt")).toLongLong() + 1;
        p.data = QDate(2024, 3, 15);
        p.scontoDefiscalizzato = x[3] % 2;
        const qint64 ultima = db().scalar(QStringLiteral("/* scelta della prova */ SELECT IFNULL(MAX(OPERAZIONE), 0) FROM vlm_01t WHERE TIPO = 'VF'")).toLongLong();
        sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), f), p);
        // The invoices it made, each of its customer, with the notes' rows they took.
        for (db::Recordset rs = db().openRecordset(QStringLiteral("/* scelta della prova */ SELECT OPERAZIONE, CLIFOR FROM vlm_01t "
                                                                  "WHERE OPERAZIONE > ? AND TIPO = 'VF' ORDER BY OPERAZIONE"),
                                                   {ultima});
             !rs.EOF_(); rs.MoveNext()) {
            const libro::Chiave k{QStringLiteral("vlm_01t"), rs.field(0).toLong(), QStringLiteral("VF")};
            libro().apri(k, libro::Genere::Fattura, rs.field(1).str());
            differite_.push_back(k);
        }
        for (const libro::Chiave& k : differite_)
            nelLibroPrese(k);
        bolleNelLibro();
    }

    // An invoice of the deferred invoicing deleted (F3 Elimina): its notes wait to be invoiced
    // again, with what was collected on them.
    void eliminaDifferita(const std::array<quint32, 6>& x) {
        if (differite_.empty())
            return;
        const size_t k = x[0] % differite_.size();
        posting::OperazioneDaEliminare o;
        o.programma = QStringLiteral("VENDITE_F");
        o.tabella = QStringLiteral("vlm_01t");
        o.operazione = differite_[k].operazione;
        o.tipo = QStringLiteral("VF");
        libro().tocca(differite_[k]);
        if (posting::ELIMINAoperazione(db(), o, true)) {
            eliminaNelLibro(differite_[k]);
            differite_.erase(differite_.begin() + long(k));
            bolleNelLibro();
        }
    }

    // An invoice of a number, collected now and then on its page and in the journal first, deleted
    // (F3 Elimina); its number given to another invoice of its customer (a new one, or one not
    // numbered yet), which takes the customer's notes waiting (the deleted one's among them) or a
    // row, then is collected on its page or in the journal, whole or a cent too many: the deleted
    // invoice's journal collections stay on the customer's account, counted by no later invoice
    // of its number.
    void numeroRidato(const std::array<quint32, 6>& x) {
        std::vector<size_t> numerate;
        for (size_t i = 0; i < vendite_.size(); ++i)
            if (vendite_[i].d.PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && !operazioneFatturata(vendite_[i]) &&
                !QStringList{QString(), QStringLiteral("0")}.contains(
                    db().scalar(QStringLiteral("/* scelta della prova */ SELECT IFNULL(TRIM(FAT), '') FROM vlm_01t WHERE "
                                               "OPERAZIONE = ? AND TIPO = ?"),
                                {vendite_[i].d.operazione, vendite_[i].d.TI_PO})
                        .toString()))
                numerate.push_back(i);
        if (numerate.empty())
            return;
        size_t k = numerate[x[0] % numerate.size()];
        const libro::Chiave vecchia = chiave(vendite_[k]);
        const QString cliente = vendite_[k].cliente;
        const QString numero = db().scalar(QStringLiteral("/* scelta della prova */ SELECT TRIM(FAT) FROM vlm_01t WHERE "
                                                          "OPERAZIONE = ? AND TIPO = ?"),
                                           {vecchia.operazione, vecchia.tipo})
                                   .toString();
        // Collected first on its page and in the journal, some of the time.
        if (x[1] % 3 != 0) {
            casuali::incassoSu(db(), libro(), vecchia, x[2], false);
            casuali::incassoSu(db(), libro(), vecchia, x[3], true);
        }
        posting::OperazioneDaEliminare o;
        o.programma = QStringLiteral("VENDITE_F");
        o.tabella = QStringLiteral("vlm_01t");
        o.operazione = vecchia.operazione;
        o.tipo = vecchia.tipo;
        libro().tocca(vecchia);
        if (!posting::ELIMINAoperazione(db(), o, true))
            return;
        eliminaNelLibro(vecchia);
        vendite_.erase(vendite_.begin() + long(k));
        bolleNelLibro();
        // The invoice that takes the number.
        DocVendita* v = nullptr;
        if (x[4] % 2)
            for (DocVendita& w : vendite_)
                if (w.d.PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && w.cliente == cliente && !operazioneFatturata(w) &&
                    db().scalar(QStringLiteral("/* scelta della prova */ SELECT IFNULL(TRIM(FAT), '') FROM vlm_01t WHERE "
                                               "OPERAZIONE = ? AND TIPO = ?"),
                                {w.d.operazione, w.d.TI_PO})
                            .toString()
                            .isEmpty())
                    v = &w;
        if (!v) {
            nuovoDocumento(0, cliente.toLatin1().constData());
            v = &vendite_.back();
            if (v->cliente != cliente)
                return;
        }
        if (x[5] % 2 == 0) {
            db::Recordset c = sales::candidatiTestateDdt(db(), v->cliente, QStringLiteral("VF"), v->d.operazione);
            QList<posting::DocumentoLista> lista;
            for (int n = 0; !c.EOF_(); c.MoveNext(), ++n)
                lista << voceLista(c, c[QStringLiteral("BOLLA")].str(), 255, n);
            fatturaLista(*v, lista, posting::FATTURAddt);
        }
        if (ultimaRiga(v->d.righe(), v->d.operazione, v->d.TI_PO) == 0) {
            std::array<quint32, 6> y = x;
            y[0] = quint32(v - vendite_.data());
            y[2] = 1; // (a sale)
            rigaVenditaIn(y);
        }
        sales::NumeroDocumento n;
        n.sezione = QStringLiteral("1");
        n.numero = numero;
        n.data = QStringLiteral("15/03/24");
        n.cliente = v->cliente;
        libro().tocca(chiave(*v));
        if (!sales::ASSEGNAnumerofattura(db(), v->d, n))
            return;
        sales::DatiPiede p = piede(*v);
        bool ricalcola = false;
        sales::SALVAdocumento(db(), v->d, p, ricalcola, true, v->conta);
        // Collected whole, or a cent more, on its page or in the journal.
        casuali::incassoSu(db(), libro(), chiave(*v), x[1] % 2 ? 0 : 1, x[2] % 2);
    }

    // --- purchases: change of supplier and F6 -------------------------------------------------

    void cambioFornitore(const std::array<quint32, 6>& x) {
        DocAcquisto* a = acquisto(x[0]);
        if (!a || a->d.tabelle.testata != QLatin1String("vlm_01t"))
            return;
        const QString nuovo = QLatin1String(kFornitori[x[1] % 2]);
        if (nuovo == a->fornitore)
            return;
        const qint64 operco = db().scalar(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                          {a->d.operazione, a->d.tabelle.tipo})
                                  .toLongLong();
        if (!purchases::rifiutoCambioFornitore(db(), a->d.tabelle.tipo, a->d.operazione, operco, nuovo).isEmpty())
            return;
        db::Recordset testa = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                                 {a->d.operazione, a->d.tabelle.tipo});
        db::Recordset corpo = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
            {a->d.operazione, a->d.tabelle.tipo});
        db::Recordset coge = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
            {a->d.operazione, a->d.tabelle.tipo});
        posting::CambioParte c;
        c.testa = &testa;
        c.corpo = &corpo;
        c.coge = &coge;
        c.nuovaParte = nuovo;
        c.importi = &a->conta.IMPORTIcoge;
        c.salvati = &a->conta.IMPORTIcogeold;
        c.programma = a->d.tabelle.programma;
        c.data = QDate(2024, 3, 15);
        libro().tocca(chiave(*a));
        if (posting::CAMBIAclifor(c)) {
            a->fornitore = nuovo;
            if (libro::Documento* l = libro().trova(chiave(*a)))
                l->parte = nuovo;
        }
    }

    void riregistra(const std::array<quint32, 6>& x, const QString& tipo) {
        std::vector<DocAcquisto*> docs;
        for (DocAcquisto& a : acquisti_)
            if (a.d.tabelle.tipo == tipo && a.d.tabelle.testata == QLatin1String("vlm_01t"))
                docs.push_back(&a);
        if (docs.empty())
            return;
        DocAcquisto* a = docs[x[0] % docs.size()];
        libro().tocca(chiave(*a));
        purchases::RIREGISTRAacquisto(db(), a->d.tabelle, a->d.operazione, a->conta);
    }

    // A supplier's delivery note completed on its foot with the invoice number and date (a
    // return's with its credit note), as the summary save of the window does, its "Da fatturare"
    // box left as shown or ticked again; then opened again as saved. A note completed already is
    // saved again the same way.
    void completaDdt(const std::array<quint32, 6>& x) {
        std::vector<DocAcquisto*> note;
        for (DocAcquisto& a : acquisti_)
            if (a.d.tabelle.testata == QLatin1String("vlm_01tb"))
                note.push_back(&a);
        if (note.empty())
            return;
        DocAcquisto* a = note[x[0] % note.size()];
        const bool reso = a->d.tabelle.tipo == QLatin1String("BF");
        db::Recordset h = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"),
                                             {a->d.operazione, a->d.tabelle.tipo});
        if (h.EOF_())
            return;
        purchases::RiepilogoAcquisto r = piedeMemorizzato(h);
        r.txtPdataddt = vb::dateText(h[QStringLiteral("DATABOLLA")].date());
        const QString fat = h[QStringLiteral("FAT")].str();
        r.txtPnumfat = fat.isEmpty() ? (reso ? QStringLiteral("NC") : QStringLiteral("FD")) + QString::number(a->d.operazione)
                                     : fat;
        r.txtPfatsez = QStringLiteral("1");
        r.txtPdatafat = QStringLiteral("16/03/24");
        r.txtdafatturare = x[1] % 2 ? true : h[QStringLiteral("TESTFATT")].str() == QLatin1String("S");
        libro().tocca(chiave(*a));
        if (!purchases::SALVAriepilogoAcquisto(db(), a->d.tabelle, a->d.operazione, true, r, a->conta))
            return;
        // Its invoice (a return's credit note) posts what it charges.
        if (libro::Documento* l = libro().trova(chiave(*a)))
            l->contabile = true;
        a->d.RECORDcontabile = true;
        purchases::APREcontabilitaAcquisto(db(), a->d.tabelle, a->d.operazione, false, a->conta);
    }

    void acquisizioneFornitore(const std::array<quint32, 6>& x) {
        // Into a load with its invoice, or into a credit note (a return note's rows).
        std::vector<DocAcquisto*> carichi;
        for (DocAcquisto& a : acquisti_)
            if (a.d.tabelle.testata == QLatin1String("vlm_01t"))
                carichi.push_back(&a);
        if (carichi.empty())
            return;
        acquisizioneFornitore(carichi[x[0] % carichi.size()], x);
    }

    void acquisizioneFornitore(DocAcquisto* a, const std::array<quint32, 6>& x) {
        using namespace sales::acquisizione;
        const QString tipo = a->d.tabelle.tipo;
        const bool consegna = tipo == QLatin1String("AM") && x[1] % 2 == 0;
        const Modo modo = consegna ? Modo::ContoDeposito : Modo::DdtFornitore;
        QString archivio = QStringLiteral("VLM_01TB");
        db::Recordset rs = consegna ? candidatiContoDeposito(db(), archivio, a->fornitore, tipo, a->d.operazione)
                                    : candidatiDdtFornitore(db(), archivio, a->fornitore, tipo, a->d.operazione);
        QList<Voce> voci = vociFornitore(db(), modo, rs, archivio, a->fornitore, tipo, a->d.operazione);
        if (voci.isEmpty())
            return;
        Voce& voce = voci[int(x[2] % voci.size())];
        CampiRiga c;
        caricaCampi(voce, c);
        const Currency aperta = posting::numero(c.TXTQUA);
        if (x[3] % 2 && aperta > Currency::fromInt(1))
            c.TXTQUA = QString::number(1 + x[4] % (aperta.raw() / 10000 - 1));
        if (x[5] / 3 % 4 == 0)
            c.txtpre = QString::number(1 + x[5] % 30) + QStringLiteral(",25");
        // What the ledger has left of the note's row, and the row as the step takes it.
        const libro::Chiave nota{voce[C_ARKIVIO].trimmed().toLower(), voce[C_OPERAZIONE].toLongLong(), tipo};
        const bool intera = !consegna && x[3] % 4 == 2;
        if (const libro::Documento* n = libro().trova(nota); n && n->fuori.isEmpty() && !intera) {
            const qint64 resta = libro().aperta(nota, voce[C_NUMRIGA].toInt());
            if (resta != aperta.raw() / 10000)
                libro().esito(nota, false, true, QStringLiteral("riga %1 offerta per %2 copie, il libro ne ha %3 da prendere: ")
                                                     .arg(voce[C_NUMRIGA].toInt()).arg(aperta.raw() / 10000).arg(resta));
            presaSingola_ = PresaSingola{nota, voce[C_NUMRIGA].toInt(), posting::numero(c.TXTQUA).raw() / 10000,
                                         x[5] / 3 % 4 == 0 ? std::optional<libro::Cent>(centesimi(c.txtpre)) : std::nullopt,
                                         consegna && x[5] % 3 == 0 ? libro::Movimento::Omaggio : libro::Movimento::Venduto};
        }
        db::Recordset testata = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                                   {a->d.operazione, tipo});
        db::Recordset corpo = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"), {a->d.operazione, tipo});
        db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                               {a->d.operazione, tipo});
        Destinazione d;
        d.db = &db();
        d.testata = &testata;
        d.corpo = &corpo;
        d.iva = &iva;
        d.DA_DOVE = QStringLiteral("ACQUISTI");
        d.ACQcosa = consegna ? QStringLiteral("CONTO") : QStringLiteral("DDT");
        d.TIPOdocumento = tipo;
        d.ACQclifor = a->fornitore;
        d.ARECORDcontabile = true;
        d.A_numrig = ultimaRiga(QStringLiteral("vlm_01c"), a->d.operazione, tipo);
        QString totale = QStringLiteral("0");
        if (intera) {
            // The whole note, as F9 answered Yes takes it: its reference row, then each of its rows
            // with the quantity and price it holds. Now and then another load of the supplier has
            // listed the same note meanwhile (another workstation) and takes it after: refused.
            DocAcquisto* altro = nullptr;
            for (DocAcquisto& b : acquisti_)
                if (&b != a && x[5] % 2 == 0 && b.d.tabelle.testata == QLatin1String("vlm_01t") &&
                    b.d.tabelle.tipo == tipo && b.fornitore == a->fornitore)
                    altro = &b;
            QList<Voce> altraLista;
            if (altro) {
                QString arc = QStringLiteral("VLM_01TB");
                db::Recordset r2 = candidatiDdtFornitore(db(), arc, altro->fornitore, tipo, altro->d.operazione);
                altraLista = vociFornitore(db(), modo, r2, arc, altro->fornitore, tipo, altro->d.operazione);
            }
            const EsitoNota e = acquisisceNota(d, voci, voce.documento, totale);
            if (altro)
                secondaPresa(altro->d.operazione, tipo, altro->fornitore, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"),
                             altraLista, voce.documento, e.prese, [&] {
                                 altro->numeroRiga = ultimaRiga(QStringLiteral("vlm_01c"), altro->d.operazione, tipo);
                                 nelLibroPrese(chiave(*altro));
                                 lasciaRigheAcquisto(*altro);
                             });
        } else {
            acquisisce(d, voce, c, consegna && x[5] % 3 == 0 ? TASTO_F6 : TASTO_F9, false, totale);
        }
        a->numeroRiga = ultimaRiga(QStringLiteral("vlm_01c"), a->d.operazione, tipo);
        nelLibroPrese(chiave(*a));
        presaSingola_.reset();
        lasciaRigheAcquisto(*a);
    }

    // The same note taken whole again into another document of the party, from a list read
    // before the first pass took it: refused whole when that pass took any of it, nothing written
    // (the archive check after the step finds a half-write); its rows never in two documents.
    void secondaPresa(qint64 operazione, const QString& tipo, const QString& parte, const QString& daDove,
                      const QString& cosa, QList<sales::acquisizione::Voce>& lista, const QString& documento, int primaPresa,
                      const std::function<void()>& lascia) {
        using namespace sales::acquisizione;
        if (lista.isEmpty())
            return;
        db::Recordset testata = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                                   {operazione, tipo});
        db::Recordset corpo = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"), {operazione, tipo});
        db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                               {operazione, tipo});
        Destinazione d;
        d.db = &db();
        d.testata = &testata;
        d.corpo = &corpo;
        d.iva = daDove == QLatin1String("ACQUISTI") ? &iva : nullptr;
        d.DA_DOVE = daDove;
        d.ACQcosa = cosa;
        d.TIPOdocumento = tipo;
        d.ACQclifor = parte;
        d.ARECORDcontabile = daDove == QLatin1String("ACQUISTI");
        QString totale = QStringLiteral("0");
        const EsitoNota e = acquisisceNota(d, lista, documento, totale);
        if (primaPresa > 0 && (e.prese > 0 || !e.altraPostazione))
            throw std::runtime_error(("il DDT " + documento + " preso da due documenti").toStdString());
        if (e.prese > 0)
            lascia();
    }

    // --- the sales-and-bookings window --------------------------------------------------------

    struct Prenotazioni {
        posting::VenditaAperta v;
        posting::TotaliBanco totali;
        int ultimaRiga = 0;
        QString cliente;
    };

    void nuovaPrenotazione(const std::array<quint32, 6>& x) {
        QString area = QStringLiteral("VENDITE");
        const QString numeri = posting::NUOVAope(db(), area);
        const int sep = int(numeri.indexOf(QLatin1String("_-")));
        Prenotazioni p;
        p.cliente = QLatin1String(kClienti[x[0] % 3]);
        p.v.operazione = numeri.left(sep).toLongLong();
        p.v.PRO_GRAMMAMMA = QStringLiteral("VENDITE_P");
        p.v.DATAapertura = QDate(2024, 3, 15);
        QString programma = p.v.PRO_GRAMMAMMA;
        posting::NUOVOrecordmaga(QString::number(p.v.operazione), p.v.TI_PO, programma, 0, p.cliente, numeri.mid(sep + 2),
                                 QString(), Currency(), QStringLiteral("vlm_01t"), p.v.DATAapertura);
        posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(p.v.operazione), p.v.TI_PO,
                                numeri.mid(sep + 2).toInt());
        prenotazioni_.push_back(p);
        libro().apri(chiave(p), libro::Genere::Prenotazione, p.cliente);
    }

    Prenotazioni* prenotazione(quint32 k) {
        return prenotazioni_.empty() ? nullptr : &prenotazioni_[k % prenotazioni_.size()];
    }

    // What the window does after a row or a payment: the entry brought in step with the rows.
    void inPasso(Prenotazioni& p) { bookings::AGGIORNAcontabilita(db(), p.v); }

    posting::RigaBanco rigaBanco(const ArticoloProva& a, const std::array<quint32, 6>& x, const QString& cliente) {
        posting::RigaBanco r;
        r.TXTCODART = QLatin1String(a.codice);
        r.quantita = posting::cifraCampo(QString::number(1 + x[3] % 4));
        r.colli = vb::Currency::fromInt(1);
        r.prezzo = posting::cifraCampo(prezzo(a, x[4]));
        r.sconto1 = posting::cifraCampo(x[5] % 4 == 0 ? QStringLiteral("10") : QStringLiteral("0"));
        r.sconto2 = r.sconto3 = r.sconto4 = vb::Currency();
        r.Txtiva = QLatin1String(a.iva);
        r.giacenza = vb::Currency();
        r.ultimoAcquisto = vb::Currency();
        r.txtdes = QLatin1String(a.codice);
        r.txtfor = QStringLiteral("FORN1");
        r.txtCODcli = cliente;
        r.peso = vb::Currency();
        return r;
    }

    void rigaPrenot(const std::array<quint32, 6>& x, const QString& tasto, const QString& tqua) {
        Prenotazioni* p = prenotazione(x[0]);
        if (!p)
            return;
        const ArticoloProva& a = kArticoli[x[1] % std::size(kArticoli)];
        posting::RigaBanco r = rigaBanco(a, x, p->cliente);
        const Currency ordine = tasto == QLatin1String("F5") ? r.quantita : Currency();
        const posting::EsitoRiga e = posting::SCRIVEriga(db(), p->v, r, tasto, tqua, ordine, 0, p->ultimaRiga, p->totali);
        if (e.scritta)
            nelLibro(*p, e.numrig, a, x, tqua == QLatin1String("VP") ? libro::Movimento::Prenotato : libro::Movimento::Venduto,
                     1 + x[3] % 4);
        libro().tocca(chiave(*p));
        inPasso(*p);
    }

    // A booking's row as the ledger keeps it: what the step typed.
    void nelLibro(const Prenotazioni& p, int numrig, const ArticoloProva& a, const std::array<quint32, 6>& x,
                  libro::Movimento movimento, qint64 quantita) {
        libro::Documento* l = libro().trova(chiave(p));
        if (!l)
            return;
        libro::Riga r;
        r.codice = QLatin1String(a.codice);
        r.iva = QLatin1String(a.iva);
        r.prezzo = centesimi(prezzo(a, x[4]));
        r.sconto = x[5] % 4 == 0 ? 10 : 0;
        r.quantita = quantita;
        r.movimento = movimento;
        l->righe[numrig] = r;
    }

    // A payment of the bookings window as the ledger takes it: what the program did against what
    // the ledger says it must (a collection, a deposit or a write-off taken within what is left,
    // a deposit used within the deposit in hand and what is left, a refund within what the
    // booking owes back), then the money.
    void pagamentoNelLibro(const Prenotazioni& p, const QString& codice, libro::Cent c, bool registrato) {
        libro::Documento* l = libro().trova(chiave(p));
        libro().tocca(chiave(p));
        if (!l || !l->fuori.isEmpty())
            return;
        const libro::Cent resta = libro().tetto(db(), *l);
        const bool chiusa = libro().chiuso(db(), *l);
        libro::Cent cauzione = 0;
        for (const libro::Denaro& m : l->denaro)
            cauzione += m.mezzo == libro::Mezzo::Cauzione ? m.importo : m.mezzo == libro::Mezzo::UsoCauzione ? -m.importo : 0;
        libro::Mezzo mezzo = libro::Mezzo::Contanti;
        libro::Cent verso = c;
        // (typed below nothing it gives back, at most what the booking owes back)
        bool atteso = c > 0 ? c <= resta : c < 0 && resta < 0 && c >= resta;
        if (codice == QLatin1String("CV")) {
            mezzo = libro::Mezzo::Cauzione;
            // (the deposit given back is at most the deposit in hand)
            if (c < 0)
                atteso = atteso && -c <= cauzione;
        } else if (codice == QLatin1String("AC")) {
            mezzo = libro::Mezzo::Abbuono;
        } else if (codice == QLatin1String("CU") || codice == QLatin1String("CT")) {
            mezzo = libro::Mezzo::UsoCauzione;
            atteso = !chiusa && c > 0 && c <= cauzione;
        } else if (codice == QLatin1String("RC")) {
            verso = -c;
            atteso = c > 0 && resta < 0 && c <= -resta;
        }
        libro().esito(chiave(p), atteso, registrato, QStringLiteral("pagamento %1 di %2").arg(codice).arg(c));
        if (registrato)
            libro().denaro(chiave(p), mezzo, verso, QStringLiteral("prenotazione ") + codice);
    }

    void acconto(const std::array<quint32, 6>& x) {
        Prenotazioni* p = prenotazione(x[0]);
        if (!p)
            return;
        bookings::CampiPagamento c;
        c.LISTApag = x[1] % 2 ? QStringLiteral("RICEVUTO ACCONTO") + lookup::CODICExlista(QStringLiteral("RA"))
                              : QStringLiteral("Pagato in contanti");
        c.txtdesope = c.LISTApag;
        c.TXTpIMP = QString::number(1 + x[2] % 30) + QStringLiteral(",50");
        c.txtdatapag = QStringLiteral("15/03/2024");
        c.txtCODcli = p->cliente;
        c.SEZione = QStringLiteral("Dare");
        c.txtPbuoint = QStringLiteral("0,00");
        const bool registrato = bookings::REGISTRApagamento(db(), p->v.operazione, c).registrato;
        pagamentoNelLibro(*p, x[1] % 2 ? QStringLiteral("RA") : QString(), centesimi(c.TXTpIMP), registrato);
        inPasso(*p);
    }

    // A deposit or a collection above what the booking still owes, as its payments page shows
    // it (the difference of its account, the booked goods and used copies less the deposit):
    // refused, nothing written.
    void accontoOltre(const std::array<quint32, 6>& x) {
        Prenotazioni* p = prenotazione(x[0]);
        if (!p)
            return;
        const bookings::ContoCliente conto = bookings::CARICAmovimenti(db(), p->v.operazione, QDate());
        const QString usato = posting::formato2(Currency::fromVariant(db().scalar(
            QStringLiteral("/* scelta della prova */ SELECT IFNULL(TOTALEPU, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
            {p->v.operazione})));
        const bookings::TotaliPagamento pagina =
            bookings::CALCOLAtotalipagamento(db(), p->v.operazione, usato, conto.TOTALEavere, conto.TOTALEdare);
        Currency dovuto = posting::numero(pagina.txtPdiff) + posting::numero(pagina.txtpren) -
                          posting::numero(pagina.txtPcau);
        // Above what is left by the ledger and by the archive alike.
        if (const libro::Documento* l = libro().trova(chiave(*p)); l && l->fuori.isEmpty())
            dovuto = std::max(dovuto, Currency::fromRaw(100 * libro().residuo(*l)));
        const Currency oltre =
            (dovuto > Currency() ? dovuto : Currency()) + Currency::fromRaw(100LL * (1 + x[2] % 2000));
        static const char* const voci[][2] = {{"RICEVUTO ACCONTO", "RA"}, {"CAUZIONE: VERSAMENTO", "CV"},
                                              {"INCASSO (CHIUDE OPERAZIONE)", "CO"}, {"ABBUONO AL CLIENTE", "AC"}};
        bookings::CampiPagamento c;
        if (x[1] % 5 == 4) {
            c.LISTApag = QStringLiteral("Pagato in contanti");
        } else {
            const auto& v = voci[x[1] % 4];
            c.LISTApag = QLatin1String(v[0]) + lookup::CODICExlista(QLatin1String(v[1]));
        }
        c.txtdesope = c.LISTApag;
        c.TXTpIMP = posting::calcolo::testoImporto(oltre);
        c.txtdatapag = QStringLiteral("15/03/2024");
        c.txtCODcli = p->cliente;
        c.SEZione = QStringLiteral("Dare");
        c.txtPbuoint = QStringLiteral("0,00");
        const int prima = db().scalar(QStringLiteral("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt();
        const bool registrato = bookings::REGISTRApagamento(db(), p->v.operazione, c).registrato;
        const bool scritto = registrato || db().scalar(QStringLiteral("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt() != prima;
        pagamentoNelLibro(*p, x[1] % 5 == 4 ? QString() : QLatin1String(voci[x[1] % 4][1]), oltre.raw() / 100, registrato);
        if (scritto)
            throw std::runtime_error("pagamento della prenotazione oltre il dovuto registrato");
        inPasso(*p);
    }

    // A payment of the bookings window of every kind the ledger follows: a deposit paid
    // ("CAUZIONE: VERSAMENTO") or used ("CAUZIONE: UTILIZZO", "CAUZIONE: TOTALE UTILIZZO"), a
    // refund ("RIMBORSO AL CLIENTE"), a write-off, the collection that closes the operation, a
    // plain collection; each of what the ledger gives, a part, a cent too many, or 0.
    void pagamentoPrenotazione(const std::array<quint32, 6>& x) {
        Prenotazioni* p = prenotazione(x[0]);
        if (!p)
            return;
        libro::Documento* l = libro().trova(chiave(*p));
        const bool nelLibro = l && l->fuori.isEmpty();
        if (!nelLibro)
            libro().escludi(chiave(*p), QStringLiteral("pagamento di una prenotazione fuori dal libro"));
        static const char* const voci[][2] = {{"CAUZIONE: VERSAMENTO", "CV"},        {"CAUZIONE: UTILIZZO", "CU"},
                                              {"RIMBORSO AL CLIENTE", "RC"},         {"ABBUONO AL CLIENTE", "AC"},
                                              {"INCASSO (CHIUDE OPERAZIONE)", "CO"}, {"CAUZIONE: TOTALE UTILIZZO", "CT"},
                                              {"Pagato in contanti", ""}};
        const auto& voce = voci[x[1] % 7];
        const QString codice = QLatin1String(voce[1]);
        // What is left, the deposit in hand and the difference: the ledger's, or, for a booking it no
        // longer follows (one a voucher's invoice took, say), the archive's, so that the roads after
        // an invoice gave its money back are paid on too.
        libro::Cent resta = 0, cauzione = 0, differenza = 0;
        if (nelLibro) {
            resta = libro().tetto(db(), *l);
            for (const libro::Denaro& m : l->denaro)
                cauzione += m.mezzo == libro::Mezzo::Cauzione ? m.importo : m.mezzo == libro::Mezzo::UsoCauzione ? -m.importo : 0;
            differenza = libro().differenza(*l);
        } else {
            db::Recordset h = db().openRecordset(QStringLiteral("/* scelta della prova */ SELECT IFNULL(ACCONPREN, 0), "
                                                                "IFNULL(DIFFERENZA, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                                                "TIPO = 'VF'"),
                                                 {p->v.operazione});
            if (h.EOF_())
                return;
            resta = posting::incassi::residuo(db(), p->v.operazione, QStringLiteral("VF"), QStringLiteral("vlm_01t")).raw() / 100;
            cauzione = h.field(0).cur().raw() / 100;
            differenza = h.field(1).cur().raw() / 100;
        }
        libro::Cent giusto = resta;
        if (codice == QLatin1String("CU"))
            giusto = std::min(cauzione, std::max<libro::Cent>(0, differenza));
        else if (codice == QLatin1String("CT"))
            giusto = cauzione; // the page proposes the whole deposit
        else if (codice == QLatin1String("RC"))
            giusto = resta < 0 ? -resta : 500;
        libro::Cent c = giusto;
        switch (x[2] % 4) {
        case 1: c = giusto > 1 ? std::max<libro::Cent>(1, giusto * (1 + x[3] % 9) / 10) : giusto; break;
        case 2: c = giusto + 1; break;
        case 3: c = 0; break;
        default: break;
        }
        bookings::CampiPagamento f;
        f.LISTApag = codice.isEmpty() ? QLatin1String(voce[0]) : QLatin1String(voce[0]) + lookup::CODICExlista(codice);
        f.txtdesope = f.LISTApag;
        f.TXTpIMP = posting::calcolo::testoImporto(Currency::fromRaw(100 * c));
        f.txtdatapag = QStringLiteral("15/03/2024");
        f.txtCODcli = p->cliente;
        f.SEZione = codice == QLatin1String("RC") || codice == QLatin1String("AC") ? QStringLiteral("Avere") : QStringLiteral("Dare");
        // (as choosing the kind leaves the page: a write-off on the allowances' account)
        if (codice == QLatin1String("AC"))
            f.COnti = QStringLiteral("Abbuoni passivi ") + lookup::CODICExlista(ctx().CONTOabbuoni);
        f.txtPbuoint = QStringLiteral("0,00");
        f.txtPcau = posting::formato2(Currency::fromRaw(100 * cauzione));
        const bool registrato = bookings::REGISTRApagamento(db(), p->v.operazione, f).registrato;
        pagamentoNelLibro(*p, codice, c, registrato);
        inPasso(*p);
    }

    void consegna(const std::array<quint32, 6>& x) {
        Prenotazioni* p = prenotazione(x[0]);
        if (!p)
            return;
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT NUMRIG, CODICE, QUA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND TQUA = 'VP' "
                           "ORDER BY NUMRIG"),
            {p->v.operazione});
        QList<std::tuple<int, QString, Currency>> prenotate;
        for (; !rs.EOF_(); rs.MoveNext())
            prenotate << std::tuple{rs[QStringLiteral("NUMRIG")].toInt(), rs[QStringLiteral("CODICE")].str(),
                                    rs[QStringLiteral("QUA")].cur()};
        if (prenotate.isEmpty())
            return;
        const auto [numrig, codice, qua] = prenotate[int(x[1] % prenotate.size())];
        const ArticoloProva* a = nullptr;
        for (const ArticoloProva& k : kArticoli)
            if (codice == QLatin1String(k.codice))
                a = &k;
        if (!a)
            return;
        posting::RigaBanco r = rigaBanco(*a, x, p->cliente);
        const qint64 tutte = qua.raw() / 10000;
        const qint64 quante = x[2] % 2 || tutte <= 1 ? tutte : 1 + qint64(x[3]) % (tutte - 1);
        r.quantita = posting::cifraCampo(QString::number(quante));
        const bookings::EsitoConsegna e = bookings::CONSEGNAprenotato(db(), p->v, numrig, QStringLiteral("F9"), r, p->ultimaRiga, p->totali);
        libro().tocca(chiave(*p));
        if (libro::Documento* l = libro().trova(chiave(*p)); e.eseguita && l && l->righe.count(numrig)) {
            // The copies delivered are sold at the price typed; what stays booked stays as booked,
            // and a booking delivered whole gives its number to the row delivered.
            libro::Riga& prenotata = l->righe.at(numrig);
            prenotata.quantita -= quante;
            const bool intera = prenotata.quantita <= 0;
            if (intera)
                l->righe.erase(numrig);
            const bool altrove = db().scalar(QStringLiteral("/* scelta della prova */ SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? "
                                                            "AND TIPO = 'VF' AND NUMRIG = ?"),
                                             {p->v.operazione, e.numrig})
                                     .isValid();
            nelLibro(*p, intera && !altrove ? numrig : e.numrig, *a, x, libro::Movimento::Venduto, quante);
        }
        inPasso(*p);
    }

    void stornoPrenot(const std::array<quint32, 6>& x) {
        Prenotazioni* p = prenotazione(x[0]);
        if (!p)
            return;
        const std::optional<int> numrig = rigaScelta(QStringLiteral("vlm_01c"), p->v.operazione, QStringLiteral("VF"), x[1]);
        if (!numrig)
            return;
        if (bookings::STORNArigaPrenot(db(), p->v, *numrig, QString(), p->totali).eseguito)
            if (libro::Documento* l = libro().trova(chiave(*p)))
                l->righe.erase(*numrig);
        libro().tocca(chiave(*p));
        inPasso(*p);
    }

    // --- where documents join ---------------------------------------------------------------

    // The program's own check of invoiced operations marks the rows of notes invoiced whole as
    // taken by their invoice; a note invoiced is then opened, as the window recalculates a
    // delivery note it opens.
    void ddtFatturatoAperto(const std::array<quint32, 6>& x) {
        std::vector<DocVendita*> fatturate;
        for (DocVendita& v : vendite_)
            if (ddtFatturato(v))
                fatturate.push_back(&v);
        if (fatturate.empty())
            return;
        if (x[1] % 2 == 0)
            company::VERIFICHEvarie::VERIFICAoperazionifatturate();
        DocVendita& v = *fatturate[x[2] % fatturate.size()];
        sales::RICALCOLAdocumento(db(), v.d);
        libro().tocca(chiave(v));
        bolleNelLibro();
    }

    // A row an invoice took from a delivery note (a copy of a note invoiced whole, or a row
    // acquired from it): its quantity changed in place, or the row given back with F3.
    void copiaDdtCambiata(const std::array<quint32, 6>& x) {
        struct Presa {
            DocVendita* v;
            int numrig;
        };
        std::vector<Presa> prese;
        for (DocVendita& v : vendite_) {
            if (v.d.PRO_GRAMMAMMA != QLatin1String("VENDITE_F"))
                continue;
            for (db::Recordset rs = db().openRecordset(
                     QStringLiteral("/* scelta della prova */ SELECT NUMRIG FROM vlm_01c R WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                    "IFNULL(CODICE, '') <> '' AND (OPEFATDIF = OPERAZIONE OR EXISTS (SELECT 1 FROM "
                                    "vlm_acquisiti A WHERE A.OPERAZIONE = R.OPERAZIONE AND A.TIPO = R.TIPO AND "
                                    "A.NUMRIG = R.NUMRIG AND UPPER(TRIM(A.COSA)) = 'DDTVEN')) ORDER BY NUMRIG"),
                     {v.d.operazione, v.d.TI_PO});
                 !rs.EOF_(); rs.MoveNext())
                prese.push_back({&v, rs.field(0).toInt()});
        }
        if (prese.empty())
            return;
        const Presa p = prese[x[0] % prese.size()];
        if (x[1] % 2 == 0) {
            if (sales::STORNArigacorpo(db(), p.v->d, p.numrig, p.v->totali).eseguito)
                rigaTolta(*p.v, p.numrig);
        } else {
            const ArticoloProva* a = articoloDellaRiga(p.v->d.righe(), p.v->d.operazione, p.v->d.TI_PO, p.numrig);
            if (!a)
                return;
            sales::RigaVendita r = rigaDa(*a, x, p.v->cliente);
            QString tasto;
            // (the row keeps the note it came from: the note has what the row no longer holds to
            // invoice again)
            if (sales::SALVAmodificariga(db(), p.v->d, p.numrig, r, tasto, p.v->totali).scritta)
                if (libro::Documento* l = libro().trova(chiave(*p.v)); l && l->righe.count(p.numrig)) {
                    libro::Riga& k = l->righe.at(p.numrig);
                    k.quantita = 1 + x[3] % 5;
                    k.prezzo = centesimi(prezzo(*a, x[4]));
                    k.sconto = x[5] % 4 == 0 ? 10 : 0;
                    if (k.origine != 0)
                        libro().tocca({k.origineTestata, k.origine, p.v->d.TI_PO});
                }
            bolleNelLibro();
        }
        libro().tocca(chiave(*p.v));
        lasciaRighe(*p.v);
    }

    // An invoice's row standing whole for a delivery note's (copied by invoicing the note, or
    // acquired) given back with F3, then the note's row taken again into the same invoice, its
    // price edited in the frame now and then: the note follows the figures its invoice bills.
    void ripresaDdt(const std::array<quint32, 6>& x) {
        struct Presa {
            DocVendita* v;
            int numrig;
            qint64 nota;
            int rigaNota;
        };
        std::vector<Presa> prese;
        for (DocVendita& v : vendite_) {
            if (v.d.PRO_GRAMMAMMA != QLatin1String("VENDITE_F") || operazioneFatturata(v))
                continue;
            for (db::Recordset rs = db().openRecordset(
                     QStringLiteral("/* scelta della prova */ SELECT NUMRIG, OPESORG, RIGASORG FROM vlm_acquisiti WHERE "
                                    "OPERAZIONE = ? AND TIPO = ? AND UPPER(TRIM(COSA)) IN ('COPIA', 'DDTVEN') AND "
                                    "INTERA <> 0 AND SCRITTA <> 0 AND UPPER(TRIM(ARKIVIO)) = 'VLM_01TB' ORDER BY NUMRIG"),
                     {v.d.operazione, v.d.TI_PO});
                 !rs.EOF_(); rs.MoveNext())
                prese.push_back({&v, rs.field(0).toInt(), rs.field(1).toLong(), rs.field(2).toInt()});
        }
        if (prese.empty())
            return;
        const Presa p = prese[x[0] % prese.size()];
        libro().tocca(chiave(*p.v));
        if (!sales::STORNArigacorpo(db(), p.v->d, p.numrig, p.v->totali).eseguito)
            return;
        rigaTolta(*p.v, p.numrig);
        lasciaRighe(*p.v);
        using namespace sales::acquisizione;
        db::Recordset candidati = sales::candidatiDdt(db(), p.v->cliente, QStringLiteral("VF"), p.v->d.operazione);
        QList<Voce> voci = vociDaCandidati(db(), Modo::DdtCliente, candidati, QStringLiteral("VLM_01TB"));
        for (Voce& voce : voci) {
            if (voce[C_OPERAZIONE].toLongLong() != p.nota || voce[C_NUMRIGA].toInt() != p.rigaNota)
                continue;
            CampiRiga c;
            caricaCampi(voce, c);
            if (x[1] % 2)
                c.txtpre = QString::number(1 + x[2] % 30) + QStringLiteral(",40");
            presaSingola_ = PresaSingola{{QStringLiteral("vlm_01tb"), p.nota, QStringLiteral("VF")}, p.rigaNota,
                                         posting::numero(c.TXTQUA).raw() / 10000,
                                         x[1] % 2 ? std::optional<libro::Cent>(centesimi(c.txtpre)) : std::nullopt};
            sales::RecordsetDocumento rs(db(), p.v->d);
            sales::acquisizione::Destinazione d = destinazioneNote(*p.v, rs);
            QString totale = QStringLiteral("0");
            acquisisce(d, voce, c, TASTO_F9, false, totale);
            break;
        }
        dopoLePrese(*p.v);
        presaSingola_.reset();
    }

    // A load's row acquired from a supplier's delivery note (acquired first when none is)
    // reversed (F3, as the message on its change advises), then a note's row acquired into the
    // same load: the row given back is offered again.
    void ripresaAcquisto(const std::array<quint32, 6>& x) {
        struct Presa {
            DocAcquisto* a;
            int numrig;
        };
        auto prese = [&] {
            std::vector<Presa> out;
            for (DocAcquisto& a : acquisti_) {
                if (a.d.tabelle.testata != QLatin1String("vlm_01t"))
                    continue;
                for (db::Recordset rs = db().openRecordset(
                         QStringLiteral("/* scelta della prova */ SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = ? AND "
                                        "TIPO = ? AND UPPER(TRIM(COSA)) = 'DDT' AND IFNULL(SCRITTA, 0) <> 0 ORDER BY NUMRIG"),
                         {a.d.operazione, a.d.tabelle.tipo});
                     !rs.EOF_(); rs.MoveNext())
                    out.push_back({&a, rs.field(0).toInt()});
            }
            return out;
        };
        std::array<quint32, 6> y = x;
        y[1] = 1; // a supplier's note, not a consignment
        std::vector<Presa> p = prese();
        if (p.empty()) {
            acquisizioneFornitore(y);
            p = prese();
        }
        if (p.empty())
            return;
        const Presa scelta = p[x[0] % p.size()];
        if (purchases::STORNArigaAcquisto(db(), scelta.a->d, scelta.numrig, true, scelta.a->totali).eseguito)
            rigaToltaAcquisto(*scelta.a, scelta.numrig);
        lasciaRigheAcquisto(*scelta.a);
        acquisizioneFornitore(scelta.a, y);
    }

    // F4 on a booking row taken back (a row taken back first when none is): the window lights
    // its change for every row.
    void modificaEliminata(const std::array<quint32, 6>& x) {
        struct Eliminata {
            Prenotazioni* p;
            int numrig;
        };
        auto eliminate = [&] {
            std::vector<Eliminata> out;
            for (Prenotazioni& p : prenotazioni_)
                for (db::Recordset rs = db().openRecordset(
                         QStringLiteral("/* scelta della prova */ SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = ? AND "
                                        "TIPO = 'VF' AND TQUA = 'RE' ORDER BY NUMRIG"),
                         {p.v.operazione});
                     !rs.EOF_(); rs.MoveNext())
                    out.push_back({&p, rs.field(0).toInt()});
            return out;
        };
        std::vector<Eliminata> righe = eliminate();
        if (righe.empty()) {
            stornoPrenot(x);
            righe = eliminate();
        }
        if (righe.empty())
            return;
        const Eliminata e = righe[x[0] % righe.size()];
        const ArticoloProva* a = articoloDellaRiga(QStringLiteral("vlm_01c"), e.p->v.operazione, QStringLiteral("VF"), e.numrig);
        if (!a)
            return;
        posting::RigaBanco r = rigaBanco(*a, x, e.p->cliente);
        // (a booking taken back is left as it is)
        bookings::SALVAriga(db(), e.p->v, e.numrig, r, e.p->ultimaRiga, e.p->totali);
        libro().tocca(chiave(*e.p));
        inPasso(*e.p);
    }

    // The rebuild of every article's counters, once some row was acquired.
    void ricostruzioneMagazzino() {
        if (!db().scalar(QStringLiteral("SELECT 1 FROM vlm_acquisiti LIMIT 1")).isValid())
            return;
        QString errori;
        articles::RICALCOLAtuttiprogressivi(errori);
    }

    // A note taken whole (its listing asks whether another workstation holds it), then a write
    // refused by a busy archive: the refusal marks what this workstation holds, no note listed.
    void occupatoDopoElenco(const std::array<quint32, 6>& x) {
        std::array<quint32, 6> y = x;
        if (x[1] % 2) {
            y[5] = 4; // the whole note
            acquisizioneDdt(y);
        } else {
            y[1] = 1;
            y[3] = 2; // the whole note
            acquisizioneFornitore(y);
        }
        posting::rifiutoOccupato(db());
    }

    // --- sample copies ----------------------------------------------------------------------

    struct Saggi {
        samples::OperazioneSaggi o;
        posting::TotaliBanco totali;
        int ultimaRiga = 0;
        QString insegnante;
    };

    Saggi* saggio(quint32 k) { return saggi_.empty() ? nullptr : &saggi_[k % saggi_.size()]; }

    void nuovoSaggio(const std::array<quint32, 6>& x) {
        Saggi g;
        g.insegnante = QLatin1String(kInsegnanti[x[0] % 2]);
        const samples::NuovaOperazione n =
            samples::NUOVAoperazione(db(), g.insegnante, QDate(2024, 3, 15), ctx().UTENTEcorrente);
        if (!n.creata)
            return;
        g.o.operazione = n.operazione;
        g.o.DATAscarico = QDate(2024, 3, 15);
        saggi_.push_back(g);
        libro().apri(chiave(g), libro::Genere::Saggio, g.insegnante);
    }

    void rigaSaggio(const std::array<quint32, 6>& x) {
        Saggi* g = saggio(x[0]);
        if (!g)
            return;
        const ArticoloProva& a = kArticoli[x[1] % std::size(kArticoli)];
        posting::RigaBanco r = rigaBanco(a, x, g->insegnante);
        static const char* const kTasti[][2] = {{"F9", "SS"}, {"F6", "SO"}, {"F4", "SP"}, {"F5", "SP"}};
        const auto& t = kTasti[x[2] % 4];
        const Currency ordine = QLatin1String(t[0]) == QLatin1String("F5") ? r.quantita : Currency();
        libro().tocca(chiave(*g));
        samples::SCRIVEriga(db(), g->o, r, QLatin1String(t[0]), QLatin1String(t[1]), ordine, g->ultimaRiga, g->totali);
    }

    void stornoSaggio(const std::array<quint32, 6>& x) {
        Saggi* g = saggio(x[0]);
        if (!g)
            return;
        libro().tocca(chiave(*g));
        if (const std::optional<int> numrig = rigaScelta(QStringLiteral("vlm_01c"), g->o.operazione, QStringLiteral("SS"), x[1]))
            samples::STORNAriga(db(), g->o, *numrig, g->totali);
    }

    void modificaSaggio(const std::array<quint32, 6>& x) {
        Saggi* g = saggio(x[0]);
        if (!g)
            return;
        const std::optional<int> numrig = rigaScelta(QStringLiteral("vlm_01c"), g->o.operazione, QStringLiteral("SS"), x[1]);
        if (!numrig)
            return;
        if (const ArticoloProva* a =
                articoloDellaRiga(QStringLiteral("vlm_01c"), g->o.operazione, QStringLiteral("SS"), *numrig)) {
            posting::RigaBanco r = rigaBanco(*a, x, g->insegnante);
            libro().tocca(chiave(*g));
            samples::SALVAmodificariga(db(), g->o, *numrig, r, g->totali);
        }
    }

    void copiaSaggio(const std::array<quint32, 6>& x) {
        Saggi* g = saggio(x[0]);
        if (!g)
            return;
        Saggi nuovo;
        nuovo.insegnante = QLatin1String(kInsegnanti[x[1] % 2]);
        const samples::NuovaOperazione n = samples::COPIAoperazione(db(), g->o.operazione, nuovo.insegnante,
                                                                    QStringLiteral("SC1"), QDate(2024, 3, 15),
                                                                    ctx().UTENTEcorrente);
        if (!n.creata)
            return;
        nuovo.o.operazione = n.operazione;
        nuovo.o.DATAscarico = QDate(2024, 3, 15);
        nuovo.ultimaRiga = ultimaRiga(QStringLiteral("vlm_01c"), n.operazione, QStringLiteral("SS"));
        saggi_.push_back(nuovo);
        libro().apri(chiave(nuovo), libro::Genere::Saggio, nuovo.insegnante);
    }

    void eliminaSaggio(const std::array<quint32, 6>& x) {
        if (saggi_.empty())
            return;
        const size_t k = x[0] % saggi_.size();
        posting::OperazioneDaEliminare o;
        o.programma = QStringLiteral("SAGGI");
        o.tabella = QStringLiteral("vlm_01t");
        o.operazione = saggi_[k].o.operazione;
        o.tipo = QStringLiteral("SS");
        const libro::Chiave c = chiave(saggi_[k]);
        libro().tocca(c);
        if (posting::ELIMINAoperazione(db(), o, true)) {
            libro().elimina(c);
            saggi_.erase(saggi_.begin() + long(k));
        }
    }

    // The ledger's findings of the step: every document it touched, and the balances it moved.
    QString nelLibro(const Mossa& m) {
        return libro_->dopoIlPasso(db(), QLatin1String(nomeTipo(m.tipo)), seguito(m.tipo)).join(QLatin1Char('\n'));
    }

    static libro::Chiave chiave(const DocVendita& v) { return {v.d.testata(), v.d.operazione, v.d.TI_PO}; }
    static libro::Chiave chiave(const Prenotazioni& p) { return {QStringLiteral("vlm_01t"), p.v.operazione, p.v.TI_PO}; }
    static libro::Chiave chiave(const DocAcquisto& a) { return {a.d.tabelle.testata, a.d.operazione, a.d.tabelle.tipo}; }
    static libro::Chiave chiave(const Saggi& g) { return {QStringLiteral("vlm_01t"), g.o.operazione, QStringLiteral("SS")}; }
    libro::Libro& libro() { return *libro_; }

    std::unique_ptr<libro::Libro> libro_;
    // The vouchers invoiced the runs' ledgers followed to their end, and those they let go.
    int buoniSeguiti_ = 0;
    std::map<QString, int> buoniLasciati_;
    std::vector<libro::Chiave> differite_; // the invoices of the deferred invoicing
    std::vector<Saggi> saggi_;
    std::vector<Prenotazioni> prenotazioni_;
    std::vector<DocVendita> vendite_;
    std::vector<DocAcquisto> acquisti_;
    posting::verifica::Riferimento base_;
    QStringList ultimiMessaggi_;
    bool rifiuta_ = false; // the step's recalculation meets a busy archive
    std::unique_ptr<dialogs::Provider> precedente_;
};

int numeroDa(const char* variabile, int predefinito) {
    const QByteArray v = qgetenv(variabile);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 0 ? n : predefinito;
}

// Each invoicing path on its own, step by step: after every step the archive adds up and the
// stock counters rebuilt from the rows are those the postings left; a step's query shows the
// path was taken (a count above 0).
TEST_F(OperazioniCasuali, OgniPercorsoLasciaIProgressiviComeIlRicalcolo) {
    struct Passo {
        Mossa m;
        const char* prova = nullptr;
    };
    auto M = [](int tipo, std::array<quint32, 6> x) { return Mossa{tipo, x}; };
    const char* const kCopie = "SELECT COUNT(*) FROM vlm_01c WHERE OPEFATDIF = OPERAZIONE AND CODICE <> ''";
    const char* const kSorgentiPrese =
        "SELECT (SELECT COUNT(*) FROM vlm_01c WHERE OPEFATDIF NOT IN (0, OPERAZIONE)) + "
        "(SELECT COUNT(*) FROM vlm_01cb WHERE OPEFATDIF NOT IN (0, OPERAZIONE))";
    const struct {
        const char* nome;
        std::vector<Passo> passi;
    } percorsi[] = {
        {"bolle fatturate, poi la fattura eliminata",
         {{M(NuovoDocumento, {2, 0})},
          {M(RigaVendita, {0, 0, 1, 2, 1, 1})},
          {M(RigaVendita, {0, 1, 1, 0, 3, 0})},
          {M(NumeraDocumento, {0})},
          {M(NuovoDocumento, {0, 0})},
          {M(FatturazioneDdt, {0, 255}), kCopie},
          {M(EliminaDocumento, {1, 2}), "SELECT COUNT(*) FROM vlm_01tb WHERE OPEFATDIF = 0 AND TESTFATT = 'S'"}}},
        {"buoni fatturati, la fattura fatturata in un'altra, poi le fatture eliminate",
         {{M(NuovaPrenotazione, {0})},
          {M(VenditaBanco, {0, 0, 0, 1, 1, 1})},
          {M(Prenota, {0, 2, 0, 2, 1, 1})},
          {M(NuovoDocumento, {2, 0})},
          {M(RigaVendita, {0, 1, 1, 3, 1, 1})},
          {M(NuovoDocumento, {0, 0})},
          {M(FatturazioneBuoni, {0, 255}), kSorgentiPrese},
          {M(NuovoDocumento, {0, 0})},
          {M(FatturazioneBuoni, {1, 255}), "SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'VF' AND OPEFATDIF <> 0 "
                                           "AND OPERAZIONE IN (SELECT OPEFATDIF FROM vlm_01c)"},
          {M(EliminaDocumento, {2, 2})},
          {M(EliminaDocumento, {1, 2}), "SELECT COUNT(*) = 0 FROM vlm_01c WHERE OPEFATDIF <> 0"}}},
        {"la copia di un buono stornata dalla fattura, il buono fatturato in un'altra, poi le fatture eliminate",
         {{M(NuovaPrenotazione, {0})},
          {M(VenditaBanco, {0, 0, 0, 1, 1, 1})},
          {M(Prenota, {0, 2, 0, 2, 1, 1})},
          {M(NuovoDocumento, {0, 0})},
          {M(FatturazioneBuoni, {0, 255}), kSorgentiPrese},
          {M(CopiaDdtCambiata, {0, 0}),
           "SELECT (SELECT COUNT(*) = 0 FROM vlm_01t WHERE OPEFATDIF NOT IN (0, OPERAZIONE)) AND (SELECT COUNT(*) = 1 "
           "FROM vlm_01c WHERE TEST_ACQU = 'S' AND OPE_ACQU NOT IN (0, OPERAZIONE) AND OPEFATDIF = OPE_ACQU)"},
          {M(NuovoDocumento, {0, 0})},
          {M(FatturazioneBuoni, {1, 255}), "SELECT COUNT(*) FROM vlm_01t WHERE OPEFATDIF NOT IN (0, OPERAZIONE)"},
          {M(EliminaDocumento, {1, 2}), "SELECT COUNT(*) = 0 FROM vlm_01t WHERE OPEFATDIF NOT IN (0, OPERAZIONE)"},
          {M(EliminaDocumento, {0, 2}), "SELECT COUNT(*) = 0 FROM vlm_01c WHERE OPEFATDIF <> 0"}}},
        {"fatturazione differita",
         {{M(NuovoDocumento, {2, 0})},
          {M(RigaVendita, {0, 0, 1, 4, 1, 1})},
          {M(NumeraDocumento, {0})},
          {M(NuovoDocumento, {2, 1})},
          {M(RigaVendita, {1, 3, 1, 1, 1, 1})},
          {M(NumeraDocumento, {1})},
          {M(FatturazioneDifferita, {0, 1}), kCopie}}},
        {"righe di una bolla acquisite in parte e intere, poi la fattura eliminata",
         {{M(NuovoDocumento, {2, 0})},
          {M(RigaVendita, {0, 0, 1, 4, 1, 1})},
          {M(NumeraDocumento, {0})},
          {M(NuovoDocumento, {0, 0})},
          {M(AcquisizioneDdt, {0, 0, 1, 1}), "SELECT COUNT(*) FROM vlm_acquisiti WHERE INTERA = 0"},
          {M(AcquisizioneDdt, {0, 0, 0}), "SELECT COUNT(*) FROM vlm_acquisiti WHERE INTERA <> 0"},
          {M(EliminaDocumento, {1, 2}), "SELECT COUNT(*) = 0 FROM vlm_acquisiti"}}},
        {"una riga di una bolla acquisita in parte, la bolla fatturata intera nella stessa fattura, poi la parte "
         "stornata: torna in una riga aperta accanto a quella copiata",
         {{M(NuovoDocumento, {2, 0})},
          {M(RigaVendita, {0, 0, 1, 4, 1, 1})},
          {M(NumeraDocumento, {0})},
          {M(NuovoDocumento, {0, 0})},
          {M(AcquisizioneDdt, {0, 0, 1, 1}), "SELECT COUNT(*) FROM vlm_acquisiti WHERE INTERA = 0"},
          {M(FatturazioneDdt, {0, 255}), kCopie},
          {M(StornoVendita, {1, 0}),
           "SELECT (SELECT COUNT(*) = 2 FROM vlm_01cb WHERE CODICE <> '') AND (SELECT COUNT(*) = 1 FROM vlm_01cb WHERE "
           "OPE_ACQU <> 0 AND OPEFATDIF = OPE_ACQU) AND (SELECT COUNT(*) = 1 FROM vlm_01tb WHERE OPEFATDIF = 0 AND "
           "TESTFATT = 'S')"},
          {M(NuovoDocumento, {0, 0})},
          {M(FatturazioneDdt, {1, 255}),
           "SELECT COUNT(*) = 2 FROM vlm_01c WHERE OPEFATDIF <> 0 AND OPEFATDIF = OPERAZIONE AND CODICE <> ''"},
          {M(EliminaDocumento, {2, 2})},
          {M(EliminaDocumento, {1, 2}), "SELECT COUNT(*) = 0 FROM vlm_acquisiti"}}},
        {"righe di bolle e di conto deposito del fornitore acquisite in parte e intere, poi il carico eliminato",
         {{M(NuovoAcquisto, {1, 0})},
          {M(RigaAcquisto, {0, 0, 1, 4, 3, 1})},
          {M(RigaAcquisto, {0, 1, 0, 5, 4, 1})},
          {M(NuovoAcquisto, {2, 0})},
          {M(AcquisizioneFornitore, {0, 1, 0, 1, 1}), "SELECT COUNT(*) FROM vlm_acquisiti WHERE COSA = 'DDT' AND INTERA = 0"},
          {M(AcquisizioneFornitore, {0, 1, 0, 0}), "SELECT COUNT(*) FROM vlm_acquisiti WHERE COSA = 'DDT' AND INTERA <> 0"},
          {M(AcquisizioneFornitore, {0, 0, 0, 1, 2, 1}), "SELECT COUNT(*) FROM vlm_01cb WHERE QUAF <> 0"},
          {M(AcquisizioneFornitore, {0, 0, 0, 0, 0, 1}), "SELECT COUNT(*) FROM vlm_01cb WHERE TQUA = 'DC' AND QUAF <> 0"},
          {M(EliminaDocumento, {1, 0}), "SELECT COUNT(*) = 0 FROM vlm_acquisiti"}}},
        {"una bolla del fornitore con uno sconto e un omaggio acquisita intera in un carico, poi il carico eliminato",
         {{M(NuovoAcquisto, {1, 0})},
          {M(RigaAcquisto, {0, 0, 1, 4, 3, 1})},
          {M(RigaAcquisto, {0, 1, 1, 5, 4, 0})},
          {M(OmaggioAcquisto, {0, 2, 1, 2, 1, 1})},
          {M(NuovoAcquisto, {2, 0})},
          {M(AcquisizioneFornitore, {0, 1, 0, 2}),
           "SELECT COUNT(*) = 3 FROM vlm_acquisiti WHERE COSA = 'DDT' AND INTERA <> 0 AND OPERAZIONE IN "
           "(SELECT OPERAZIONE FROM vlm_01c WHERE DESCRIZ LIKE 'Rif. DDT %')"},
          {M(EliminaDocumento, {1, 0}), "SELECT COUNT(*) = 0 FROM vlm_acquisiti"}}},
        {"un reso per ddt acquisito nella nota credito, una riga in parte e poi tutto il ddt, poi la nota eliminata",
         {{M(NuovoAcquisto, {0, 0, 1})},
          {M(RigaAcquisto, {0, 0, 1, 4, 3, 1})},
          {M(RigaAcquisto, {0, 1, 1, 5, 4, 1})},
          {M(NuovoAcquisto, {0, 0, 0})},
          {M(AcquisizioneFornitore, {0, 1, 0, 1, 1}),
           "SELECT COUNT(*) FROM vlm_acquisiti WHERE COSA = 'DDT' AND TIPO = 'BF' AND INTERA = 0"},
          {M(AcquisizioneFornitore, {0, 1, 0, 2}),
           "SELECT COUNT(*) = 3 FROM vlm_01c WHERE TIPO = 'BF' AND TQUA = 'BF' AND CODICE <> '' AND OPERAZIONE IN "
           "(SELECT OPERAZIONE FROM vlm_01c WHERE TIPO = 'BF' AND DESCRIZ LIKE 'Rif. DDT %')"},
          {M(EliminaDocumento, {1, 0}), "SELECT COUNT(*) = 0 FROM vlm_acquisiti"}}},
        {"una prenotazione scontata consegnata in parte, poi stornata",
         {{M(NuovaPrenotazione, {0})},
          {M(Prenota, {0, 2, 0, 2, 1, 0}), "SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'VP' AND SCO1 <> 0"},
          {M(Consegna, {0, 0, 0, 0, 1, 0}), "SELECT COUNT(*) FROM vlm_01c WHERE TQUA = 'VE' AND SCO1 <> 0"},
          {M(StornoPrenot, {0, 0}), "SELECT COUNT(*) = 0 FROM vlm_01t WHERE TOTALEP <> 0"}}},
        {"una bolla del fornitore completata nel piede con la fattura, poi un'altra riga e di nuovo il piede",
         {{M(NuovoAcquisto, {1, 0})},
          {M(RigaAcquisto, {0, 0, 1, 4, 3, 1})},
          {M(RigaAcquisto, {0, 1, 1, 5, 4, 1})},
          {M(CompletaDdt, {0, 0}), "SELECT COUNT(*) FROM vlm_01tb WHERE TIPO = 'AM' AND FAT <> '' AND TESTFATT = 'N'"},
          {M(RigaAcquisto, {0, 3, 1, 2, 7, 1}), "SELECT COUNT(*) FROM vlm_01m WHERE TIPOMOMA = 'AM' AND CONTO = '0302'"},
          {M(CompletaDdt, {0, 1}), "SELECT COUNT(*) FROM vlm_01tb WHERE TIPO = 'AM' AND TESTFATT = 'N'"}}},
        {"vendite, resi, carichi, resi al fornitore, omaggi, storni e modifiche",
         {{M(NuovoDocumento, {0, 0})},
          {M(RigaVendita, {0, 0, 1, 2, 1, 1})},
          {M(RigaVendita, {0, 1, 0, 1, 1, 1})},
          {M(NuovoDocumento, {1, 1})},
          {M(RigaVendita, {1, 2, 1, 1, 1, 1})},
          {M(ModificaVendita, {0, 0, 1, 3, 2, 0})},
          {M(StornoVendita, {0, 1})},
          {M(NuovoAcquisto, {2, 0})},
          {M(RigaAcquisto, {0, 0, 1, 3, 1, 1})},
          {M(OmaggioAcquisto, {0, 1, 1, 1, 1, 1})},
          {M(NuovoAcquisto, {0, 1})},
          {M(RigaAcquisto, {1, 0, 1, 0, 1, 1})},
          {M(StornoAcquisto, {0, 1})},
          {M(EliminaDocumento, {0, 2}), "SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'NC'"}}},
    };
    for (const auto& p : percorsi) {
        nuovoArchivio(true);
        for (size_t i = 0; i < p.passi.size(); ++i) {
            const Passo& k = p.passi[i];
            const std::string dove = std::string(p.nome) + ", passo " + std::to_string(i + 1) + " " + nomeTipo(k.m.tipo);
            passo(k.m);
            const std::vector<Violazione> v = posting::verifica::verificaArchivio(db(), base_);
            EXPECT_TRUE(v.empty()) << dove << "\n" << posting::verifica::elenco(v).toStdString();
            const QString r = ricostruisce();
            EXPECT_TRUE(r.isEmpty()) << dove << "\n" << r.toStdString();
            if (k.prova)
                EXPECT_NE(db().scalar(QLatin1String(k.prova)).toInt(), 0) << dove << ": " << k.prova;
        }
    }
}

// The seeds of the CI: a few hundred operations each, prices with and without VAT.
TEST_F(OperazioniCasuali, SemiFissi) {
    for (quint32 seme = 1; seme <= 8; ++seme)
        corsa(seme, 300);
}

// A posting touches only its own rows: every statement the random operations run finds them
// through an index, on an archive never analysed and on one with a year's statistics, and none
// reads a party's whole account.
TEST_F(OperazioniCasuali, OgniIstruzioneDelleRegistrazioniCercaPerIndice) {
    std::map<QString, int> istruzioni;
    for (quint32 seme : {3u, 4u}) {
        nuovoArchivio(seme % 2 == 1);
        RaccoltaIstruzioni raccolta(db());
        for (const Mossa& m : genera(seme, 300)) {
            // The program's own checks of the whole archive read every row by design.
            libro_->primaDelPasso(db());
            if (!interoArchivio(m.tipo))
                raccolta.accendi();
            try {
                passo(m);
            } catch (const JetError& e) {
                ADD_FAILURE() << descrivi(m).toStdString() << ": " << e.description().toStdString();
            }
            raccolta.spegni();
            // (the ledger follows the steps as in every run; its findings are the runs')
            nelLibro(m);
            db().execute(QStringLiteral("DELETE FROM temp.toccati"));
        }
        for (const auto& [sql, n] : raccolta.istruzioni())
            istruzioni[sql] += n;
    }
    // Nor does one read a party's whole account to find the lines of one document.
    const QStringList conti = lettureDelConto(db(), istruzioni);
    EXPECT_TRUE(conti.isEmpty()) << "mai analizzato:\n" << conti.join(QLatin1Char('\n')).toStdString();
    senzaStatistiche(db());
    const QStringList senza = scansioniTabelleGrandi(db(), istruzioni);
    EXPECT_TRUE(senza.isEmpty()) << "senza statistiche:\n" << senza.join(QLatin1Char('\n')).toStdString();
    statisticheArchivioGrande(db());
    const QStringList grande = scansioniTabelleGrandi(db(), istruzioni) + lettureDelConto(db(), istruzioni);
    EXPECT_TRUE(grande.isEmpty()) << "con le statistiche dell'archivio grande:\n"
                                  << grande.join(QLatin1Char('\n')).toStdString();
    // A journal half written by hand over short accounts makes an account's lines look fewer
    // than a document's.
    statisticheGiornaleAMano(db());
    const QStringList mano = lettureDelConto(db(), istruzioni);
    EXPECT_TRUE(mano.isEmpty()) << "con un giornale scritto a mano:\n" << mano.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(istruzioni.size(), 200u);
}

// The long run, from the command line (skipped without VELMO_CASUALI_OPERAZIONI).
TEST_F(OperazioniCasuali, LungaCorsa) {
    const int totale = numeroDa("VELMO_CASUALI_OPERAZIONI", 0);
    if (totale == 0)
        GTEST_SKIP() << "VELMO_CASUALI_OPERAZIONI non impostata";
    const int lunghezza = numeroDa("VELMO_CASUALI_LUNGHEZZA", 300);
    quint32 seme = quint32(numeroDa("VELMO_CASUALI_SEME", 1000));
    QElapsedTimer tempo;
    tempo.start();
    int fatte = 0, fallite = 0, corse = 0;
    while (fatte < totale) {
        const int quante = std::min(lunghezza, totale - fatte);
        if (!corsa(seme, quante))
            ++fallite;
        fatte += quante;
        ++corse;
        ++seme;
    }
    std::cout << "operazioni casuali: " << fatte << " in " << corse << " sequenze, " << fallite << " fallite, "
              << tempo.elapsed() / 1000.0 << " s; buoni fatturati nel libro " << buoniSeguiti_ << ", lasciati";
    for (const auto& [perche, quanti] : buoniLasciati_)
        std::cout << " " << quanti << " (" << perche.toStdString() << ")";
    std::cout << std::endl;
}

// A sequence as a failure prints it: "NuovoDocumento(1,2,3,4,5,6) Prenota(...)".
std::vector<Mossa> leggeSequenza(const QString& testo) {
    std::vector<Mossa> mosse;
    static const QRegularExpression voce(QStringLiteral("(\\w+)\\(([0-9,\\s]*)\\)"));
    for (auto it = voce.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Mossa mossa;
        mossa.tipo = -1;
        for (int t = 0; t < NumeroTipi; ++t)
            if (m.captured(1) == QLatin1String(nomeTipo(t)))
                mossa.tipo = t;
        if (mossa.tipo < 0)
            return {};
        const QStringList numeri = m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int k = 0; k < numeri.size() && k < 6; ++k)
            mossa.x[size_t(k)] = numeri[k].trimmed().toUInt();
        mosse.push_back(mossa);
    }
    return mosse;
}

// A booking invoiced as a voucher into an invoice that takes a note whole after the note's row
// of the same article was taken back; then the booking given new goods (its header leaves the
// invoice, its invoiced row stays the invoice's).
const char* const kPrenotazioneRiaperta =
    "NuovoDocumento(833,131,330,835,776,602) RigaVendita(382,573,929,283,300,915) "
    "NuovoDocumento(76,802,115,980,72,744) NuovoDocumento(884,897,415,940,6,100) "
    "RigaVendita(90,614,375,651,28,548) NuovoDocumento(176,200,323,453,102,559) "
    "NuovoDocumento(345,785,21,653,846,898) NuovoDocumento(51,723,560,433,414,218) "
    "FatturazioneBuoni(392,451,252,873,206,445) StornoVendita(436,684,414,520,498,768) "
    "CambioCliente(676,708,458,700,564,684) NuovaPrenotazione(173,415,830,934,778,748) "
    "VenditaBanco(113,4,500,117,395,885) NuovoDocumento(93,647,871,229,615,380) "
    "FatturazioneBuoni(314,74,546,625,418,44) Prenota(348,514,582,509,617,155)";

// An invoice's row taken whole from a note, the invoice invoiced as a voucher into the invoice
// that took the note's other row, then another copy of the voucher taken back from it (the
// voucher's header leaves the invoice, its row still invoiced stays the invoice's). Prices
// without VAT.
const char* const kBuonoInParteStornato =
    "NuovoDocumento(967,240,461,254,65,506) NuovoDocumento(679,490,772,416,848,127) "
    "NuovoDocumento(537,7,558,438,661,524) NuovoDocumento(350,512,853,635,324,76) "
    "NuovoDocumento(50,430,983,151,8,861) NumeraDocumento(423,60,855,299,328,558) "
    "SalvaRifiutata(78,559,483,519,813,372) NuovoDocumento(747,616,162,696,692,506) "
    "CambioCliente(272,203,106,626,150,231) EliminaDocumento(382,545,843,529,579,162) "
    "RigaVendita(652,856,740,215,858,226) AcquisizioneDdt(446,54,398,484,167,256) "
    "NuovoDocumento(117,296,894,131,141,355) NuovoDocumento(756,594,216,379,925,21) "
    "EliminaDocumento(462,818,7,942,485,325) NuovoDocumento(423,242,322,745,385,24) "
    "RigaVendita(289,208,535,192,377,930) OccupatoDopoElenco(942,995,533,280,433,785) "
    "NuovoDocumento(930,243,679,313,422,219) FatturazioneBuoni(8,824,259,71,49,23) "
    "StornoVendita(668,646,244,817,101,73)";

// A note's row taken whole by an invoice, that invoice invoiced as a voucher into a second one
// (the check of invoiced operations marks the voucher's row as the second's), then the note's
// other rows taken whole by the second invoice.
const char* const kBollaDopoIlBuono =
    "NuovoDocumento(149,155,22,867,705,860) NumeraDocumento(424,475,514,2,38,937) "
         "NuovoDocumento(227,931,414,964,715,521) NuovoDocumento(764,156,651,593,680,29) "
         "RigaVendita(412,786,68,69,466,553) FatturazioneDifferita(331,959,999,954,625,519) "
         "RigaVendita(796,605,501,704,872,459) NumeraDocumento(118,594,704,835,55,745) "
         "RigaVendita(661,43,170,479,781,798) NuovoDocumento(520,562,103,730,197,398) "
         "NuovoDocumento(615,258,881,341,523,330) CambioCliente(594,880,96,213,317,125) "
         "AcquisizioneDdt(307,319,48,639,546,680) NuovoDocumento(957,142,347,865,986,863) "
         "NuovoDocumento(195,250,584,635,206,291) FatturazioneBuoni(292,595,138,104,251,579) "
         "NuovoDocumento(756,933,774,960,363,584) DdtFatturatoAperto(322,508,60,293,102,177) "
         "OccupatoDopoElenco(989,635,766,904,494,969)";

// Sequences the long run once reduced a fault to, kept as they stand.
// ROSSI's delivery note 43 (a copy at 2,25 and 1,92 of expenses) collected whole on its page,
// invoiced by the deferred invoicing into invoice 49, which takes none of its expenses; the credit
// that leaves the invoice refunded in part in cash on its page, then the invoice deleted.
const char* const kBollaRimborsataInDifferita =
    "NuovoDocumento(776,339,977,421,101,522) NuovoDocumento(110,321,970,601,756,839) "
    "NuovoDocumento(26,478,757,689,649,794) RigaVendita(955,871,436,831,915,321) ModificaVendita(502,222,520,135,652,124) "
    "NuovoDocumento(399,539,386,766,2,601) NumeraDocumento(293,394,738,930,72,676) NuovoDocumento(618,5,223,812,739,683) "
    "NuovoDocumento(729,479,830,281,404,958) NuovoDocumento(540,425,783,431,835,456) "
    "EliminaDocumento(903,260,176,458,332,574) SalvaVendita(180,726,345,205,184,530) IncassoDdt(677,205,302,729,971,103) "
    "FatturazioneDifferita(463,160,711,386,110,660) IncassoPagina(612,568,808,498,168,492) "
    "EliminaDifferita(939,204,990,322,343,133)";

// A note a voucher took a row of, the voucher invoiced, 0,81 collected on the note's page, then
// the note's last row taken back: the note is closed by it.
const char* const kBollaChiusaDopoIlBuonoFatturato =
    "VenditaFidelity(991,874,897,71,850,209) NuovaPrenotazione(954,272,603,803,637,584) "
    "NuovoDocumento(996,356,444,955,271,932) NuovoDocumento(273,584,88,263,489,778) NumeraDocumento(589,929,930,767,520,869) "
    "NuovoDocumento(213,932,476,543,849,949) CambioCliente(10,492,849,622,579,65) NuovoDocumento(761,428,808,397,680,296) "
    "NuovoDocumento(520,559,996,286,221,983) NuovoDocumento(38,197,480,78,546,356) NuovoDocumento(903,777,314,357,197,478) "
    "NuovoDocumento(959,72,256,529,302,408) NumeroRidato(821,357,185,99,770,566) NumeraDocumento(998,153,306,79,88,73) "
    "SalvaRifiutata(462,851,527,206,86,591) RigaVendita(30,316,849,5,912,835) AcquisizioneDdt(846,795,440,734,754,358) "
    "FatturazioneBuoni(591,476,131,108,297,741) IncassoDdt(645,247,338,80,0,372) NuovoDocumento(72,630,758,790,199,865) "
    "StornoVendita(951,236,947,722,708,914)";

TEST_F(OperazioniCasuali, SequenzeTrovate) {
    const struct {
        const char* cosa;
        const char* sequenza;
        bool netti = false; // prices without VAT, as the seed that found it
    } casi[] = {
        {"una prenotazione con la merce ancora prenotata fatturata come buono, poi un abbuono sulla sua pagina e un'altra "
         "fatturazione: l'abbuono resta della prenotazione, la fattura non lo prende",
         "NuovoDocumento(395,888,722,214,696,557) NuovoDocumento(209,827,755,322,303,981) NuovaPrenotazione(982,925,347,503,894,123) "
         "NuovoDocumento(120,593,805,704,506,622) NuovoDocumento(627,130,312,379,380,512) Prenota(840,126,807,703,749,100) "
         "Prenota(597,104,114,122,884,195) NuovoDocumento(933,142,582,255,965,404) NuovoDocumento(699,251,326,371,931,271) "
         "NuovoDocumento(699,491,607,69,855,815) ModificaEliminata(461,27,703,766,178,677) FatturazioneBuoni(401,518,62,441,77,562) "
         "PagamentoPrenotazione(312,437,109,928,897,463) FatturazioneBuoni(651,961,674,96,565,202)"},
        {"una prenotazione fatturata come buono, una cauzione versata dopo: la sua pagina prende la merce prenotata meno "
         "quella cauzione",
         "NuovoDocumento(933,773,287,819,496,186) NuovaPrenotazione(56,295,234,596,896,693) EliminaDocumento(584,418,143,745,930,529) "
         "NuovaPrenotazione(296,839,594,476,738,904) Prenota(153,702,837,117,684,239) FatturazioneBuoni(740,163,630,858,382,903) "
         "PagamentoPrenotazione(166,889,85,218,269,215)"},
        {"una prenotazione con la sola riga prenotata stornata fatturata come buono: i suoi incassi vanno alla fattura",
         "NuovaPrenotazione(551,64,89,787,61,680) PrenotaOrdina(409,162,304,526,719,383) SecondoIncasso(773,713,41,415,173,422) "
         "NuovoDocumento(912,155,469,737,657,264) StornoPrenot(525,964,302,35,104,936) FatturazioneBuoni(739,884,612,360,119,206)"},
        {"una vendita al banco fatturata al cliente, fatturata come buono: l'incasso passa con lei alla seconda fattura",
         "VenditaAlBanco(750,780,161,173,607,900) NuovoDocumento(786,322,566,819,222,177) NumeraDocumento(39,533,127,504,530,862) "
         "IncassoBanco(538,68,94,162,418,647) NuovoDocumento(858,514,463,439,701,825) BancoAlCliente(394,778,352,687,64,666) "
         "FatturazioneBuoni(263,306,837,145,116,810) FatturazioneBuoni(802,533,643,832,872,103)",
         true},
        {"una prenotazione con l'acconto fatturata come buono, la fattura rimborsa e va eliminata: il rimborso torna con lei",
         "NuovoDocumento(430,467,749,346,424,890) NuovaPrenotazione(61,717,459,782,270,688) NuovoDocumento(333,152,130,244,893,775) "
         "Prenota(910,493,582,519,115,780) PrenotaOrdina(23,510,989,840,788,506) PagamentoPrenotazione(185,790,993,776,959,959) "
         "NuovoDocumento(842,992,245,944,631,993) Consegna(723,553,363,757,332,554) NuovoDocumento(585,916,7,627,778,586) "
         "FatturazioneBuoni(153,426,862,304,177,495) NumeraDocumento(103,672,247,745,90,331) NumeroRidato(474,433,908,659,505,964)"},
        {"una prenotazione con l'acconto fatturata come buono, la fattura rimborsa sulla pagina e dal giornale e va "
         "eliminata, poi la prenotazione fatturata di nuovo: i due rimborsi passano con lei alla nuova fattura",
         "NuovoDocumento(430,467,749,346,424,890) NuovaPrenotazione(61,717,459,782,270,688) NuovoDocumento(333,152,130,244,893,775) "
         "Prenota(910,493,582,519,115,780) PrenotaOrdina(23,510,989,840,788,506) PagamentoPrenotazione(185,790,993,776,959,959) "
         "NuovoDocumento(842,992,245,944,631,993) Consegna(723,553,363,757,332,554) NuovoDocumento(585,916,7,627,778,586) "
         "NumeraDocumento(451,135,858,505,628,327) FatturazioneBuoni(153,426,862,304,177,495) NumeroRidato(474,433,908,659,505,964) "
         "FatturazioneBuoni(571,84,758,172,476,145)"},
        {"un acconto passato alla fattura con il buono, poi lo sconto di documento",
         "NuovaPrenotazione(678,394,976,837,616,986) NuovoDocumento(799,833,703,773,454,81) "
         "NuovoDocumento(538,183,140,625,698,946) Acconto(72,655,573,690,468,354) NuovoDocumento(372,336,861,23,924,861) "
         "PrenotaOrdina(692,953,334,398,962,422) FatturazioneBuoni(417,204,718,284,955,353) "
         "NuovoDocumento(654,959,135,950,63,888) NuovoDocumento(473,291,138,348,631,783) "
         "SalvaVendita(532,936,611,456,555,480)"},
        {"una prenotazione eliminata passata alla fattura con il buono, poi modificata",
         "NuovaPrenotazione(678,394,976,837,616,986) Prenota(602,9,525,757,713,56) StornoPrenot(981,443,667,458,612,484) "
         "NuovoDocumento(799,833,703,773,454,81) Prenota(303,13,302,590,153,788) VenditaBanco(121,374,300,231,390,927) "
         "NuovoDocumento(538,183,140,625,698,946) NuovaPrenotazione(485,164,93,730,712,572) "
         "NuovoDocumento(372,336,861,23,924,861) PrenotaOrdina(692,953,334,398,962,422) "
         "RigaVendita(236,61,655,778,927,389) FatturazioneBuoni(417,204,718,284,955,353) "
         "StornoVendita(152,967,50,843,900,153) NuovoDocumento(177,734,797,131,804,855) "
         "StornoVendita(538,19,747,901,920,45) NuovoDocumento(216,439,80,711,709,568) "
         "ModificaVendita(247,547,227,146,620,288)"},
        {"la copia di un buono stornata dalla fattura: il buono si fattura di nuovo",
         "NuovoDocumento(489,312,62,742,547,707) VenditaFidelity(237,260,81,729,505,954) "
         "FatturazioneBuoni(980,280,669,972,229,43) CopiaDdtCambiata(467,800,997,89,154,446)"},
        {"la copia di un buono cambiata nella fattura: si storna e si acquisisce di nuovo",
         "VenditaFidelity(89,487,256,617,448,362) NuovoDocumento(927,915,92,84,212,805) "
         "FatturazioneBuoni(847,11,824,262,635,403) CopiaDdtCambiata(732,577,78,142,358,235)"},
        {"la verifica delle operazioni fatturate su una fattura fatturata come buono: le sue copie restano copie",
         "NuovaPrenotazione(0,0,0,0,0,0) VenditaBanco(0,0,0,1,1,1) Prenota(0,2,0,2,1,1) NuovoDocumento(0,0,0,0,0,0) "
         "FatturazioneBuoni(0,255,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) FatturazioneBuoni(1,255,0,0,0,0) "
         "NuovoDocumento(2,0,0,0,0,0) RigaVendita(2,1,1,3,1,1) NumeraDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) "
         "FatturazioneDdt(2,255,0,0,0,0) DdtFatturatoAperto(0,0,0,0,0,0)"},
        {"una prenotazione fatturata come buono, poi un'altra riga prenotata: si fattura di nuovo per quella",
         "NuovoDocumento(831,676,670,977,929,809) NuovaPrenotazione(889,130,61,267,375,829) "
         "VenditaBanco(859,952,593,813,20,350) FatturazioneBuoni(353,504,856,917,233,999) "
         "PrenotaOrdina(475,153,206,928,606,406)"},
        {"una bolla incassata e ribassata fatturata intera, il credito della fattura rimborsato, poi la sua copia stornata",
         "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) NumeraDocumento(0,0,0,0,0,0) "
         "IncassoDdt(0,0,1,1999,0,0) ModificaVendita(0,0,1,1,3,1) FatturazioneDdt(1,255,0,0,0,0) "
         "NumeraDocumento(1,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) StornoVendita(1,0,0,0,0,0)"},
        {"una bolla incassata e ribassata fatturata intera, il credito della fattura rimborsato, poi la fattura eliminata",
         "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) NumeraDocumento(0,0,0,0,0,0) "
         "IncassoDdt(0,0,1,1999,0,0) ModificaVendita(0,0,1,1,3,1) FatturazioneDdt(1,255,0,0,0,0) "
         "NumeraDocumento(1,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) EliminaDocumento(1,0,0,0,0,0)"},
        {"una bolla incassata e ribassata fatturata intera in una fattura pagata, il suo credito rimborsato, poi la copia stornata",
         "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) RigaVendita(1,0,1,1,1,1) "
         "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) IncassoDdt(0,0,1,1999,0,0) "
         "ModificaVendita(0,0,1,1,3,1) FatturazioneDdt(1,255,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) StornoVendita(1,1,0,0,0,0)"},
        {"una bolla incassata e ribassata fatturata intera in una fattura pagata, il suo credito rimborsato, poi la fattura eliminata",
         "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) RigaVendita(1,0,1,1,1,1) "
         "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) IncassoDdt(0,0,1,1999,0,0) "
         "ModificaVendita(0,0,1,1,3,1) FatturazioneDdt(1,255,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) EliminaDocumento(1,0,0,0,0,0)"},
        {"una fattura di sole spese con la riga di riferimento di una bolla tolta: come buono non si fattura, resta da incassare",
         "NuovoDocumento(945,306,660,909,687,861) NuovoDocumento(338,872,451,559,645,227) "
         "NumeraDocumento(798,630,997,537,771,600) NuovoDocumento(794,264,604,643,322,331) "
         "NumeraDocumento(49,832,622,957,920,80) RigaVendita(388,621,401,217,871,128) "
         "NuovoDocumento(444,203,562,674,23,435) FatturazioneDdt(359,847,474,677,620,897) "
         "NuovoDocumento(57,206,9,917,340,31) SalvaVendita(448,322,22,604,993,544) "
         "CopiaDdtCambiata(711,126,632,752,3,458) NumeroRidato(973,362,473,55,698,189) "
         "FatturazioneBuoni(817,28,428,501,647,228)"},
        {"una bolla fatturata intera, la copia di una riga cambiata, la bolla fatturata intera in un'altra fattura, la "
         "verifica delle operazioni fatturate, poi la copia dell'altra resa e ripresa: la riga che la prima tiene resta sua",
         "NuovoDocumento(905,873,162,630,211,387) RigaVendita(744,881,10,983,537,761) "
         "RigaVendita(57,272,875,362,195,372) NuovoDocumento(582,477,237,394,233,652) "
         "NumeraDocumento(515,531,903,797,568,252) NuovoDocumento(737,13,562,451,134,594) "
         "NuovoDocumento(65,716,115,141,365,594) NuovoDocumento(144,948,904,682,462,973) "
         "NumeroRidato(973,656,535,464,813,657) NuovoDocumento(317,327,542,384,12,245) "
         "NuovoDocumento(992,603,374,840,661,383) RigaVendita(586,386,982,817,68,813) "
         "RigaVendita(802,377,823,757,761,285) NuovoDocumento(500,808,272,603,918,690) "
         "NuovoDocumento(672,924,534,361,191,345) NumeraDocumento(720,212,959,545,494,436) "
         "FatturazioneDdt(760,36,342,564,528,39) CopiaDdtCambiata(753,360,412,12,685,621) "
         "FatturazioneDdt(921,728,624,559,900,44) DdtFatturatoAperto(954,364,631,840,566,888) "
         "RipresaDdt(807,669,917,574,757,83)",
         true},
        {"la cauzione di una prenotazione passata con il buono a una fattura, questa fatturata come buono in un'altra, "
         "poi il versamento eliminato dalla seconda: rifiutato, la cauzione resta alla prenotazione",
         "NuovaPrenotazione(549,321,218,180,307,550) VenditaBanco(2,745,287,431,878,171) "
         "PagamentoPrenotazione(779,924,212,504,648,300) NuovoDocumento(510,282,609,574,440,191) "
         "NumeraDocumento(523,901,303,845,365,174) NuovoDocumento(21,844,798,49,226,903) "
         "NuovoDocumento(615,788,479,666,956,695) NuovoDocumento(937,313,450,984,908,436) "
         "NuovoDocumento(744,685,171,212,237,643) NuovoDocumento(624,114,589,23,171,196) "
         "NuovoDocumento(243,987,934,435,535,733) FatturazioneBuoni(502,248,922,270,304,872) "
         "NumeroRidato(421,551,976,200,821,850) NuovoDocumento(75,178,91,83,491,365) "
         "FatturazioneBuoni(880,794,965,737,2,669) CambioIncasso(801,420,443,565,139,837)"},
        {"una prenotazione con la cauzione in parte usata fatturata come buono, poi un versamento eliminato dalla fattura "
         "oltre la cauzione rimasta: rifiutato",
         "NuovoDocumento(232,31,92,576,732,623) RigaVendita(797,388,895,553,684,177) "
         "NuovoDocumento(891,719,201,912,104,162) RigaVendita(713,678,494,166,492,838) "
         "NumeraDocumento(557,379,890,815,399,955) NuovoDocumento(29,383,594,8,107,281) "
         "NuovoDocumento(13,247,409,28,958,211) NumeroRidato(788,481,236,804,174,734) "
         "NumeraDocumento(952,313,517,722,478,320) IncassoGiornale(455,896,261,578,911,264) "
         "NuovoDocumento(328,43,3,227,505,59) CambioIncasso(927,307,921,877,930,775) "
         "EliminaDocumento(975,790,362,908,390,580) IncassoGiornale(536,192,185,4,790,565) "
         "NumeroRidato(157,872,106,848,201,192) IncassoGiornale(725,749,946,603,43,146) "
         "IncassoGiornale(880,895,747,369,318,845) NuovoDocumento(442,952,822,879,680,13) "
         "NuovoDocumento(323,822,831,350,338,406) NuovoDocumento(299,774,474,472,864,536) "
         "NuovaPrenotazione(662,772,925,956,5,554) CambioIncasso(46,683,826,608,0,373) "
         "IncassoGiornale(53,841,129,351,787,582) ModificaVendita(640,986,899,398,581,994) "
         "PrenotaOrdina(215,257,711,950,412,198) NuovoAcquisto(690,544,433,950,919,743) "
         "PagamentoPrenotazione(542,903,977,387,437,607) NumeroRidato(240,277,256,372,512,438) "
         "Acconto(327,954,227,354,867,947) Acconto(346,511,312,918,951,501) "
         "CaricoOrdini(938,991,426,528,451,470) IncassoGiornale(659,681,463,494,31,426) "
         "ModificaEliminata(530,296,890,584,979,218) RigaAcquisto(827,592,743,390,939,849) "
         "CaricoOrdini(725,3,222,696,831,728) PagamentoPrenotazione(492,704,924,268,999,638) "
         "Prenota(757,606,420,235,630,216) Acconto(966,85,594,104,452,59) "
         "VenditaAlBanco(220,668,683,509,941,632) CaricoOrdini(116,846,468,929,382,385) "
         "IncassoGiornale(598,302,270,221,706,601) StornoVendita(993,822,161,87,860,295) "
         "IncassoGiornale(739,787,320,934,909,14) Consegna(684,108,807,774,783,867) "
         "BancoAlCliente(799,437,707,171,246,751) PagamentoPrenotazione(169,588,877,623,242,325) "
         "PagamentoPrenotazione(992,29,969,515,158,258) FatturazioneBuoni(781,732,346,689,222,436) "
         "CambioIncasso(194,18,363,560,30,196)"},
        {"una bolla fatturata intera, una copia stornata dalla fattura, la verifica delle operazioni fatturate, poi "
         "un'altra copia stornata: la riga che la fattura tiene ancora resta sua",
         "NuovoDocumento(349,645,662,927,10,91) NuovoDocumento(695,368,104,850,89,967) "
         "NuovoDocumento(511,569,136,227,803,128) EliminaDocumento(378,665,595,834,351,33) "
         "NuovoDocumento(927,16,283,938,639,217) RigaVendita(480,367,803,108,956,251) "
         "NuovoDocumento(549,356,301,332,821,956) NuovoDocumento(816,812,458,968,383,818) "
         "NumeraDocumento(265,305,375,873,702,531) NuovoDocumento(505,856,939,291,472,14) "
         "RigaVendita(396,424,286,913,502,725) FatturazioneDdt(427,382,368,814,258,741) "
         "StornoVendita(999,718,574,940,616,511) OccupatoDopoElenco(257,871,568,163,525,635) "
         "NuovoDocumento(144,992,777,258,686,181) NuovoDocumento(636,502,513,90,146,514) "
         "DdtFatturatoAperto(91,572,358,403,858,633) StornoVendita(924,939,118,246,754,25)"},
        {"una prenotazione incassata fatturata come buono, la fattura che rimborsa con incassi sotto zero, poi un'altra "
         "riga prenotata: i rimborsi tornano con l'incasso alla prenotazione",
         "NuovoDocumento(53,117,543,849,909,805) NuovaPrenotazione(710,317,901,218,692,198) "
         "NuovaPrenotazione(107,160,927,676,332,61) CaricoOrdini(300,179,118,897,10,838) "
         "NuovoDocumento(563,799,193,339,786,372) CaricoOrdini(832,213,881,105,700,739) "
         "EliminaDocumento(21,651,672,109,27,965) NuovoAcquisto(317,311,509,546,961,931) "
         "NuovoDocumento(39,500,409,460,904,424) NuovoDocumento(96,987,688,346,175,200) "
         "NuovoAcquisto(990,298,281,420,240,451) NuovoAcquisto(475,53,617,388,173,730) "
         "NuovoDocumento(315,580,65,499,654,724) CaricoOrdini(991,861,391,549,952,89) "
         "NuovoAcquisto(233,584,116,992,167,197) NuovoDocumento(710,988,347,45,289,718) "
         "CaricoOrdini(936,487,221,300,378,919) NuovoDocumento(235,317,17,255,455,293) "
         "NuovoDocumento(321,595,606,46,68,864) EliminaDocumento(129,12,38,776,637,940) "
         "CaricoOrdini(962,678,376,130,868,65) NuovoDocumento(453,781,781,173,635,210) "
         "RigaAcquisto(400,419,669,490,450,68) CaricoOrdini(936,697,942,425,537,849) "
         "NuovoDocumento(156,238,863,517,152,405) CaricoOrdini(772,20,381,984,226,49) "
         "RigaVendita(2,528,248,898,884,487) NumeraDocumento(641,704,618,781,991,493) "
         "NuovoAcquisto(402,586,83,739,189,378) NuovoAcquisto(479,178,7,100,171,758) "
         "NuovoDocumento(603,281,380,902,369,863) NuovoDocumento(733,118,513,815,305,133) "
         "NumeraDocumento(586,359,966,257,287,298) NuovaPrenotazione(922,17,420,346,568,665) "
         "Prenota(720,100,739,223,495,30) NuovoDocumento(693,320,219,261,438,813) "
         "NuovoAcquisto(261,667,399,52,832,654) CaricoOrdini(252,968,615,342,720,671) "
         "SalvaVendita(627,299,242,560,202,52) NuovaPrenotazione(477,362,595,613,257,559) "
         "CaricoOrdini(172,469,187,351,11,481) CambioCliente(1,658,989,973,897,257) "
         "CaricoOrdini(340,308,96,711,988,651) NumeraDocumento(633,300,565,731,553,933) "
         "NuovoDocumento(734,736,593,258,710,885) NuovoDocumento(140,470,148,242,267,325) "
         "NuovoDocumento(114,911,866,12,702,532) NumeroRidato(641,64,486,232,658,541) "
         "CaricoOrdini(895,956,524,604,41,109) RigaAcquisto(370,268,944,356,182,840) "
         "NuovoAcquisto(718,627,376,43,291,920) CaricoOrdini(196,774,138,745,170,243) "
         "NuovoDocumento(905,935,561,151,534,612) NuovoDocumento(650,316,898,706,276,163) "
         "RigaAcquisto(545,397,86,381,522,553) NuovoAcquisto(65,531,994,633,665,215) "
         "NuovoAcquisto(820,319,540,570,440,289) CaricoOrdini(849,238,457,81,8,185) "
         "NuovoDocumento(254,1,540,641,394,699) NuovoDocumento(423,661,52,268,948,656) "
         "NuovoAcquisto(607,859,725,232,128,287) NumeraDocumento(328,46,494,706,787,246) "
         "CaricoOrdini(659,582,433,292,948,90) NuovoDocumento(669,531,918,317,610,102) "
         "NuovoDocumento(147,216,944,332,888,493) RigaAcquisto(218,180,710,554,336,583) "
         "CaricoOrdini(944,282,539,171,616,228) CaricoOrdini(169,907,152,335,173,393) "
         "NuovoDocumento(619,783,790,697,273,828) NumeraDocumento(934,922,605,741,447,607) "
         "NuovoAcquisto(916,289,546,559,271,694) NuovoAcquisto(990,958,78,14,753,701) "
         "NuovoAcquisto(250,9,85,285,764,140) NuovoAcquisto(126,690,264,561,138,638) "
         "NuovoAcquisto(718,861,578,224,433,957) NumeroRidato(59,576,72,493,385,459) "
         "PagamentoPrenotazione(180,417,553,536,236,81) NuovoDocumento(939,408,461,481,719,225) "
         "CaricoOrdini(820,731,808,164,41,290) CaricoOrdini(290,229,450,200,558,667) "
         "CaricoOrdini(260,961,919,760,353,769) NumeroRidato(894,857,676,628,339,269) "
         "CaricoOrdini(52,289,562,702,621,347) EliminaDocumento(411,697,288,177,688,179) "
         "NumeraDocumento(446,490,360,71,376,439) RigaAcquisto(748,317,992,622,690,269) "
         "RigaVendita(797,419,332,376,232,166) FatturazioneBuoni(978,197,501,737,907,828) "
         "NumeroRidato(347,783,870,718,517,54) RigaAcquisto(99,914,954,971,515,716) "
         "SecondoIncasso(86,131,902,421,653,890) PrenotaOrdina(954,566,153,376,805,119)"},
        {"una prenotazione fatturata come buono, poi consegnata in parte",
         "NuovaPrenotazione(565,56,514,244,856,869) PrenotaOrdina(932,861,428,655,871,990) "
         "NuovoDocumento(912,37,813,989,489,237) FatturazioneBuoni(999,691,560,293,174,731) "
         "Consegna(572,595,344,812,846,116)"},
        {"una fattura fatturata come buono in un'altra non prende quella come buono",
         "NuovoDocumento(426,211,698,142,311,752) NuovoDocumento(822,517,219,377,320,858) "
         "RigaVendita(616,354,765,76,558,792) FatturazioneBuoni(641,974,248,82,845,458) "
         "FatturazioneBuoni(0,735,603,249,686,568)"},
        {"una prenotazione fatturata come buono consegnata, poi fatturata di nuovo",
         "NuovaPrenotazione(952,89,501,407,375,630) Prenota(372,336,530,778,783,855) "
         "NuovoDocumento(645,340,433,869,766,341) FatturazioneBuoni(348,285,931,28,38,150) "
         "Consegna(962,369,235,443,32,418) FatturazioneBuoni(678,636,537,254,932,928)"},
        {"due buoni in una fattura, la copia di uno stornata: l'altro resta fatturato",
         "VenditaFidelity(80,908,265,821,267,186) VenditaFidelity(23,660,939,797,435,376) "
         "NuovoDocumento(459,441,843,433,586,296) FatturazioneBuoni(173,174,119,11,91,402) "
         "CopiaDdtCambiata(538,946,959,426,3,911)"},
        {"una nota di credito a due aliquote, l'iva di ogni aliquota dal suo imponibile",
         "NuovoDocumento(331,745,143,429,214,77) RigaVendita(737,834,429,956,153,533) "
         "RigaVendita(647,493,220,396,418,742)"},
        {"un omaggio del fornitore in una bolla acquisito in parte in un carico",
         "NuovoAcquisto(373,256,921,476,344,342) NuovoAcquisto(839,234,290,296,681,581) "
         "OmaggioAcquisto(276,524,599,655,90,548) AcquisizioneFornitore(131,401,216,623,876,942)"},
        {"un omaggio di una bolla al cliente acquisito in fattura a un altro prezzo",
         "NuovoDocumento(51,203,187,296,257,757) NuovoDocumento(711,946,652,960,479,539) "
         "NuovoDocumento(645,63,53,513,34,608) NuovoDocumento(143,55,395,410,225,116) "
         "NumeraDocumento(99,340,540,926,202,546) NuovoDocumento(35,503,935,52,728,964) "
         "NuovoDocumento(943,683,661,598,705,175) NuovoDocumento(119,49,668,873,388,89) "
         "RigaVendita(304,530,528,95,52,585) NuovoDocumento(297,358,53,370,956,353) "
         "NuovoDocumento(906,503,87,669,447,509) AcquisizioneDdt(638,432,928,19,616,331)"},
        {"il conto deposito di una bolla completata con la fattura acquistato intero da un altro carico",
         "NuovoAcquisto(907,61,813,793,212,893) NuovoAcquisto(433,647,214,644,6,946) "
         "CompletaDdt(777,853,433,540,437,301) RigaAcquisto(377,313,195,66,814,843) "
         "AcquisizioneFornitore(170,310,568,368,987,638)"},
        {"la riga di una bolla acquisita intera in fattura, poi stornata nella bolla",
         "NuovoDocumento(47,137,122,573,603,435) NumeraDocumento(281,701,379,482,3,916) "
         "NuovoDocumento(708,448,889,25,173,486) RigaVendita(800,769,655,22,605,859) "
         "NuovoDocumento(612,191,541,337,577,635) NuovoDocumento(834,715,259,479,875,289) "
         "AcquisizioneDdt(595,729,484,63,988,983) StornoVendita(164,949,848,934,269,87)"},
        {"la riga di una bolla del fornitore acquisita in parte, poi stornata nella bolla",
         "NuovoAcquisto(538,609,426,414,6,260) NuovoAcquisto(589,865,226,136,628,403) "
         "RigaAcquisto(415,533,606,556,789,688) AcquisizioneFornitore(249,3,547,619,193,367) "
         "StornoAcquisto(445,539,101,836,778,303)"},
        {"una bolla acquisita in parte e completata con la fattura, poi il carico che la prese eliminato",
         "NuovoAcquisto(907,672,439,416,308,109) NuovoAcquisto(737,136,752,550,30,786) "
         "RigaAcquisto(929,589,612,506,837,541) NuovoAcquisto(187,153,101,206,714,729) "
         "AcquisizioneFornitore(36,35,733,531,606,45) NuovoAcquisto(766,751,132,679,337,327) "
         "CompletaDdt(841,496,477,984,743,581) EliminaDocumento(652,33,357,881,592,48)"},
        {"una bolla con righe in conto deposito presa tutta, poi il suo conto deposito restituito: resta fatturata",
         "NuovoAcquisto(354,555,36,719,296,179) RigaAcquisto(483,13,963,936,612,246) "
         "RigaAcquisto(743,360,277,976,955,760) RigaAcquisto(609,940,457,741,794,552) "
         "CambioFornitore(740,520,278,73,804,997) OmaggioAcquisto(556,206,576,233,209,637) "
         "RigaAcquisto(504,748,995,425,833,94) RigaAcquisto(45,16,927,400,609,601) "
         "RigaAcquisto(786,223,895,536,796,646) RigaAcquisto(797,606,23,682,46,445) "
         "RigaAcquisto(891,182,662,892,489,35) RigaAcquisto(557,155,801,324,383,788) "
         "StornoAcquisto(189,703,771,684,535,620) StornoAcquisto(465,110,374,924,843,564) "
         "NuovoAcquisto(433,688,680,604,378,299) RigaAcquisto(267,610,885,727,726,518) "
         "NuovoAcquisto(996,424,283,185,327,996) StornoAcquisto(558,609,361,92,34,167) "
         "AcquisizioneFornitore(549,54,93,377,2,136) RigaAcquisto(580,206,99,136,644,126) "
         "AcquisizioneFornitore(910,960,92,858,934,190) RigaAcquisto(300,313,939,827,998,584) "
         "RigaAcquisto(964,536,382,254,226,601) RigaAcquisto(748,352,175,341,758,903) "
         "NuovoAcquisto(245,266,109,98,883,282) AcquisizioneFornitore(836,817,734,912,771,327) "
         "RigaAcquisto(420,26,705,203,256,271) OmaggioAcquisto(0,721,394,203,559,965) "
         "RigaAcquisto(17,840,845,557,297,123) StornoAcquisto(397,657,119,554,724,328) "
         "StornoAcquisto(420,580,154,246,571,716)vlm_01tb operazione 302 AM - TESTFATT 'N' (righe tutte "
         "acquisite): righe 1, archivio 0"},
        {"una bolla con una riga acquisita intera, l'altra stornata: nulla più da fatturare",
         "NuovoDocumento(873,676,161,664,130,896) NuovoDocumento(617,754,293,865,823,107) "
         "RigaVendita(713,84,773,276,350,507) RigaVendita(447,454,613,604,232,951) "
         "NumeraDocumento(467,150,389,666,315,123) AcquisizioneDdt(281,90,650,478,373,185) "
         "StornoVendita(949,797,675,315,744,57)"},
        {"un buono incassato fatturato, la fattura numerata ed eliminata, il buono fatturato in un'altra: "
         "l'incasso torna al buono senza il numero della fattura eliminata",
         "NuovaPrenotazione(506,375,537,228,228,482) Acconto(943,567,489,713,159,273) "
         "NuovoDocumento(513,773,512,600,558,227) NuovoDocumento(481,838,214,634,830,941) "
         "NuovoDocumento(921,770,587,416,451,191) VenditaBanco(909,168,93,514,863,859) "
         "FatturazioneBuoni(586,319,247,61,67,632) Prenota(738,842,534,789,555,122) "
         "NuovoDocumento(259,963,780,269,227,756) NumeraDocumento(302,866,464,959,948,576) "
         "NumeraDocumento(920,763,698,322,566,961) EliminaDocumento(500,827,476,797,908,9) "
         "FatturazioneBuoni(800,829,714,602,888,316)"},
        {"una riga di bolla presa in parte in fattura, la bolla fatturata intera nella stessa, la parte stornata: "
         "torna come riga nuova, la riga copiata resta com'era",
         "NuovoDocumento(125,950,755,143,567,750) NuovoDocumento(36,108,773,25,240,993) "
         "NuovoDocumento(430,40,202,834,110,540) RigaVendita(376,260,955,312,468,318) "
         "NuovoDocumento(874,21,401,647,954,766) NuovoDocumento(169,341,161,354,520,93) "
         "NuovoDocumento(998,798,180,840,578,179) NuovoDocumento(156,498,96,313,924,362) "
         "NuovoDocumento(217,333,222,266,999,633) EliminaDocumento(852,703,31,417,749,647) "
         "NumeraDocumento(844,912,684,175,783,337) NuovoDocumento(835,620,316,12,291,306) "
         "EliminaDocumento(280,379,177,605,794,939) RigaVendita(136,211,702,48,431,954) "
         "AcquisizioneDdt(120,185,509,459,131,263) FatturazioneDdt(420,221,402,539,978,31) "
         "StornoVendita(259,571,231,162,50,836)"},
        {"una riga di bolla del fornitore presa in parte in un carico, il resto con la bolla intera, poi la parte "
         "stornata dal carico e ripresa: torna come riga nuova",
         "NuovoAcquisto(25,580,12,920,447,138) NuovoAcquisto(154,230,507,221,83,688) "
         "RigaAcquisto(988,115,333,415,411,588) AcquisizioneFornitore(219,795,971,839,718,868) "
         "OccupatoDopoElenco(131,972,99,214,843,737) RipresaAcquisto(166,549,370,315,561,133)"},
        {"una riga di bolla del fornitore presa in parte in un carico, il resto con la bolla intera in un altro, poi il "
         "primo carico eliminato: la parte torna come riga nuova e la prende il secondo",
         "NuovoAcquisto(25,580,12,920,447,138) NuovoAcquisto(154,230,507,221,83,688) "
         "RigaAcquisto(988,115,333,415,411,588) NuovoAcquisto(154,230,507,221,83,688) "
         "AcquisizioneFornitore(218,795,971,839,718,868) OccupatoDopoElenco(131,972,99,214,843,737) "
         "EliminaDocumento(1,0,0,0,0,0) AcquisizioneFornitore(1,1,0,0,0,3)"},
        {"due righe di una bolla del fornitore prese in parte in un carico, il resto con la bolla intera in un altro, "
         "poi i due carichi eliminati: ogni parte torna come riga sua, le righe di prima intere",
         "NuovoAcquisto(25,580,12,920,447,138) NuovoAcquisto(154,230,507,221,83,688) "
         "RigaAcquisto(988,115,333,4,411,588) RigaAcquisto(988,115,333,4,411,588) "
         "NuovoAcquisto(154,230,507,221,83,688) AcquisizioneFornitore(218,795,970,839,0,868) "
         "AcquisizioneFornitore(218,795,971,839,0,868) OccupatoDopoElenco(131,972,99,214,843,737) "
         "EliminaDocumento(1,0,0,0,0,0) EliminaDocumento(1,0,0,0,0,0) NuovoAcquisto(154,230,507,221,83,688) "
         "AcquisizioneFornitore(0,1,0,0,0,3) AcquisizioneFornitore(0,1,0,0,0,3)"},
        {"una riga di bolla presa in parte in fattura, il resto da un'altra, poi la prima fattura eliminata: la parte "
         "torna come riga nuova e la prende la seconda",
         "NuovoDocumento(398,577,724,398,891,255) NumeraDocumento(622,841,230,199,343,913) "
         "NuovoDocumento(231,343,817,25,587,267) RigaVendita(980,258,812,366,119,424) "
         "NuovoDocumento(231,343,817,25,587,267) AcquisizioneDdt(539,835,283,851,771,105) "
         "AcquisizioneDdt(66,0,0,0,1,0) EliminaDocumento(2,2,0,0,0,0) AcquisizioneDdt(0,0,0,0,1,0)",
         true},
        {"una prenotazione ordinata fatturata come buono, consegnata in parte, poi altra merce: la copia consegnata "
         "resta della fattura",
         "NuovoDocumento(588,428,107,628,964,407) NuovaPrenotazione(782,438,31,803,977,565) "
         "PrenotaOrdina(859,17,499,714,94,587) FatturazioneBuoni(30,705,97,5,193,171) "
         "Consegna(655,902,388,892,272,494) VenditaBanco(978,298,188,853,194,941)"},
        {"una prenotazione fatturata come buono consegnata in parte, poi una vendita al banco: nulla fatturato due volte",
         "NuovaPrenotazione(624,97,345,81,503,359) NuovaPrenotazione(961,987,577,98,690,92) "
         "NuovoDocumento(954,581,282,338,187,866) NuovaPrenotazione(455,462,42,612,299,698) "
         "EliminaDocumento(921,688,119,495,646,401) Prenota(583,871,805,307,372,608) "
         "FatturazioneBuoni(904,272,731,951,894,667) Consegna(321,587,54,197,975,749) "
         "VenditaBanco(261,509,426,110,693,175)"},
        {"una prenotazione fatturata come buono consegnata in parte, poi la riga consegnata stornata: resta della fattura",
         "NuovaPrenotazione(993,840,2,963,425,762) NuovoDocumento(720,782,989,354,863,186) "
         "CambioCliente(881,942,364,376,250,192) PrenotaOrdina(893,294,673,58,531,968) "
         "FatturazioneBuoni(98,212,239,492,203,576) Consegna(829,902,646,394,202,179) "
         "StornoPrenot(118,743,147,108,988,279)"},
        {"un buono con una prenotazione e una vendita dello stesso articolo, la prenotazione consegnata in parte, "
         "la copia della vendita stornata dalla fattura: la copia consegnata resta della fattura",
         "NuovoDocumento(444,910,405,683,723,250) RigaVendita(536,714,639,585,182,279) "
         "RigaVendita(486,728,298,962,796,930) RigaVendita(576,836,957,401,180,63) "
         "NuovoAcquisto(495,267,552,375,364,297) RigaVendita(821,583,863,903,17,632) "
         "NuovaPrenotazione(272,662,351,162,383,328) RigaVendita(5,357,173,271,3,811) "
         "VenditaBanco(28,857,187,668,172,696) Prenota(804,564,477,735,946,543) "
         "VenditaBanco(649,859,198,614,790,533) RigaVendita(175,499,965,325,40,428) "
         "CambioCliente(707,857,215,818,838,477) FatturazioneBuoni(285,866,17,463,668,796) "
         "Consegna(10,832,360,290,393,455) StornoVendita(851,278,610,701,604,835)"},
        {"una prenotazione fatturata come buono consegnata in parte, altra merce, poi la copia della prenotazione "
         "stornata dalla fattura: la copia consegnata torna con lei",
         "NuovaPrenotazione(697,883,813,976,994,559) Prenota(862,14,350,31,815,983) Prenota(964,250,439,854,77,147) "
         "NuovoDocumento(513,49,600,900,879,304) FatturazioneBuoni(760,601,617,169,348,954) "
         "Consegna(436,950,948,478,250,394) VenditaBanco(946,663,595,778,625,365) "
         "CopiaDdtCambiata(40,838,227,763,189,153)"},
        {"una prenotazione fatturata come buono, la fattura fatturata come buono in un'altra, poi la verifica delle "
         "operazioni fatturate: la riga che la prima fattura tiene resta sua",
         "NuovoDocumento(377,206,446,392,346,599) NuovaPrenotazione(280,979,21,707,563,220) "
         "NuovoDocumento(210,85,224,595,46,43) RigaVendita(522,60,866,135,263,897) NuovoDocumento(858,424,381,610,962,306) "
         "Prenota(403,252,719,662,684,46) FatturazioneBuoni(470,95,176,51,771,435) NuovoDocumento(351,971,481,904,420,55) "
         "FatturazioneBuoni(992,200,455,593,570,721) PrenotaOrdina(594,319,159,870,597,805) "
         "FatturazioneBuoni(880,423,385,211,174,766) DdtFatturatoAperto(884,810,984,116,555,391)",
         true},
        {"una fattura fatturata come buono in un'altra, poi una riga di bolla acquisita in lei: rifiutata",
         "NuovoDocumento(997,109,615,507,358,131) NuovoDocumento(557,928,593,940,26,769) "
         "NuovoDocumento(718,704,535,162,307,132) NuovoDocumento(488,610,181,238,28,500) "
         "NumeraDocumento(21,819,66,883,363,359) NuovoDocumento(642,770,129,521,347,772) "
         "NuovoDocumento(978,158,760,593,205,194) EliminaDocumento(136,290,136,604,995,849) "
         "NuovoDocumento(969,202,873,630,109,699) NuovoDocumento(738,451,786,866,183,166) "
         "CambioCliente(942,592,618,443,502,48) NuovoDocumento(171,270,232,173,491,675) "
         "RigaVendita(573,465,286,244,402,374) FatturazioneBuoni(288,975,515,961,986,453) "
         "RigaVendita(601,15,162,314,479,455) AcquisizioneDdt(945,659,724,54,932,563)"},
        {"una fattura fatturata come buono in un'altra, quella passata a un altro cliente, poi una riga di bolla "
         "acquisita nella prima: rifiutata",
         "NuovoDocumento(458,36,960,353,589,696) RigaVendita(903,332,110,493,921,581) "
         "NuovoDocumento(573,727,285,259,664,873) RigaVendita(862,873,815,296,910,519) "
         "NuovoDocumento(368,24,768,394,484,374) EliminaDocumento(716,319,550,294,293,270) "
         "NuovoDocumento(313,478,704,361,640,484) NuovoDocumento(609,604,686,141,770,828) "
         "NuovoDocumento(583,395,708,298,553,854) EliminaDocumento(936,268,836,337,616,277) "
         "NuovoDocumento(66,286,669,349,740,763) NuovoDocumento(47,587,543,261,200,773) "
         "RigaVendita(664,320,191,561,552,494) FatturazioneBuoni(520,237,715,783,787,823) "
         "NumeraDocumento(534,608,556,746,717,368) NuovoDocumento(777,916,19,278,977,267) "
         "CambioCliente(557,303,549,780,919,951) AcquisizioneDdt(511,26,991,375,479,232)",
         true},
        {"una prenotazione fatturata come buono, una riga consegnata in parte, altra merce fatturata di nuovo, poi la "
         "copia di quella riga stornata mentre un'altra riga dello stesso articolo resta della fattura: tornano con lei "
         "le sole copie consegnate da lei",
         "NuovoDocumento(45,366,543,109,451,73) NuovoDocumento(670,809,524,707,332,825) "
         "NuovoDocumento(773,113,771,739,929,116) NuovoDocumento(807,308,198,428,363,479) "
         "NuovaPrenotazione(6,906,361,35,524,644) Prenota(173,740,389,521,887,219) VenditaBanco(394,279,324,705,69,845) "
         "VenditaFidelity(308,115,197,459,857,70) StornoPrenot(326,819,715,692,143,924) Prenota(362,515,375,914,768,72) "
         "Prenota(232,552,794,813,351,888) FatturazioneBuoni(66,343,526,435,111,790) Consegna(318,103,470,107,956,546) "
         "VenditaBanco(258,597,918,726,855,107) FatturazioneBuoni(152,57,698,989,945,762) "
         "CopiaDdtCambiata(223,28,142,156,67,523)",
         true},
        {"un buono fatturato, la copia di una sua riga stornata, il buono e la fattura che tiene l'altra riga fatturati "
         "come buoni in una terza, poi la verifica delle operazioni fatturate: la riga tenuta resta della fattura che la prese",
         "NuovoDocumento(559,729,685,379,639,184) NuovoDocumento(130,942,412,883,489,673) "
         "NuovoDocumento(230,610,936,649,735,81) NumeraDocumento(803,312,659,362,69,88) "
         "NuovoDocumento(798,337,745,639,81,684) NuovoDocumento(360,279,279,715,280,347) "
         "NuovoDocumento(874,524,314,646,797,461) NuovoDocumento(885,59,155,37,154,56) "
         "FatturazioneDifferita(763,790,925,100,177,995) NuovoDocumento(628,201,238,477,11,217) "
         "VenditaFidelity(449,289,297,859,430,347) NuovoDocumento(249,635,788,122,723,542) "
         "NuovoDocumento(438,373,599,524,925,257) NuovoDocumento(920,384,864,217,351,576) "
         "FatturazioneBuoni(486,420,508,371,526,669) CambioCliente(922,357,243,236,473,589) "
         "CopiaDdtCambiata(679,434,854,367,568,332) NuovoDocumento(615,303,544,752,920,401) "
         "NuovoDocumento(360,775,636,20,759,219) FatturazioneBuoni(277,630,471,809,799,241) "
         "DdtFatturatoAperto(271,140,315,980,763,743)"},
        {"una prenotazione eliminata fatturata come buono, la sua riga tolta, poi la copia stornata dalla fattura: il "
         "buono torna da fatturare e la merce aggiunta dopo si fattura",
         "NuovoDocumento(653,233,272,962,615,13) NuovoDocumento(311,531,727,372,109,314) "
         "NuovoDocumento(286,357,207,272,358,442) NuovoDocumento(220,665,469,456,890,428) "
         "NuovoDocumento(424,672,378,669,639,462) EliminaDocumento(90,337,434,4,331,591) "
         "NuovaPrenotazione(176,872,143,286,613,933) NuovoDocumento(798,805,709,685,24,460) "
         "EliminaDocumento(5,592,841,941,287,131) NuovoDocumento(711,622,195,296,113,122) "
         "NuovoDocumento(487,970,221,360,143,899) NuovaPrenotazione(283,536,369,121,564,34) "
         "PrenotaOrdina(129,130,603,265,613,325) StornoPrenot(740,198,491,442,483,268) "
         "FatturazioneBuoni(480,18,707,610,158,162) NuovoDocumento(340,148,455,928,614,975) "
         "StornoPrenot(827,504,711,811,137,340) StornoVendita(756,37,186,265,311,713) "
         "VenditaBanco(554,385,339,271,554,259)",
         true},
        {"una riga di una bolla presa da una fattura fatturata come buono in una seconda, la verifica delle operazioni "
         "fatturate, poi la bolla presa intera dalla seconda: la copia del buono resta la sola",
         kBollaDopoIlBuono},
        {"una prenotazione fatturata come buono in una fattura che prende intera una bolla, poi nuova merce alla "
         "prenotazione: la riga fatturata resta della fattura",
         kPrenotazioneRiaperta},
        {"una riga di bolla presa da una fattura fatturata come buono, poi una copia stornata: la riga ancora "
         "fatturata resta della fattura",
         kBuonoInParteStornato, true},
        {"una prenotazione fatturata come buono, una riga consegnata in parte, poi la copia di un'altra riga dello "
         "stesso articolo stornata: le copie consegnate restano della fattura, ciascuna a suo nome",
         "NuovaPrenotazione(991,18,857,970,385,185) VenditaBanco(153,253,130,546,201,291) "
         "VenditaBanco(685,952,527,54,805,716) PrenotaOrdina(579,94,705,545,351,733) "
         "NuovoDocumento(96,967,564,474,826,57) Prenota(992,240,637,275,176,107) "
         "NuovoAcquisto(631,500,240,235,93,634) Prenota(781,255,883,967,224,439) "
         "Prenota(700,170,409,540,562,333) Prenota(911,460,762,180,236,240) "
         "FatturazioneBuoni(609,360,106,771,58,139) Consegna(244,146,172,525,983,256) "
         "CopiaDdtCambiata(278,812,833,741,540,255)",
         true},
        {"una bolla del fornitore presa intera in un carico, poi la prima riga presa stornata dal carico: la bolla "
         "torna da fatturare, chiusa da nessuno",
         "NuovoAcquisto(1,0,0,0,0,0) RigaAcquisto(0,0,1,2,3,1) RigaAcquisto(0,2,1,3,4,1) NuovoAcquisto(2,0,0,0,0,0) "
         "AcquisizioneFornitore(0,1,0,2,0,1) StornoAcquisto(1,0,0,0,0,0)"},
        {"la cauzione di una prenotazione fatturata come buono, il suo versamento eliminato: la cauzione in mano "
         "torna dalla prenotazione, non dalla fattura",
         "CaricoOrdini(735,421,636,271,520,452) NuovoAcquisto(173,242,892,354,417,906) "
         "CaricoOrdini(745,604,937,695,395,246) RigaAcquisto(839,43,775,927,129,144) "
         "CaricoOrdini(743,589,966,130,406,248) NuovoAcquisto(530,544,121,924,556,474) "
         "NuovoDocumento(762,576,491,586,366,520) NumeraDocumento(72,612,77,548,877,516) "
         "CaricoOrdini(872,39,716,440,583,517) IncassoGiornale(261,124,275,955,183,156) "
         "CaricoOrdini(664,520,880,724,331,249) CaricoOrdini(181,329,348,104,589,217) "
         "IncassoGiornale(41,546,453,319,454,113) NuovaPrenotazione(720,673,133,545,85,440) "
         "RigaVendita(712,184,385,908,728,981) IncassoGiornale(324,664,325,303,57,281) "
         "AcquisizioneFornitore(295,284,178,874,453,716) CaricoOrdini(252,616,120,860,685,984) "
         "IncassoGiornale(382,754,621,466,478,511) Prenota(65,346,17,210,197,89) "
         "IncassoGiornale(438,228,630,246,86,721) PagamentoPrenotazione(917,245,369,257,441,388) "
         "FatturazioneBuoni(114,753,311,834,422,944) SecondoIncasso(872,594,41,552,885,664) "
         "CambioIncasso(433,645,61,471,968,890)"},
        {"una bolla di sole spese incassata, fatturata in differita, il suo incasso eliminato dalla fattura e la "
         "fattura eliminata; la bolla incassata di nuovo e rifatturata: l'incasso sta sulla nuova fattura",
         "NuovoDocumento(185,403,130,792,440,148) NumeraDocumento(567,12,498,620,405,936) "
         "SalvaVendita(443,680,419,44,319,65) IncassoDdt(805,530,191,445,852,803) "
         "FatturazioneDifferita(166,40,815,669,828,773) CambioIncasso(665,272,10,803,466,333) "
         "EliminaDifferita(781,638,831,895,770,390) IncassoDdt(738,717,499,130,702,633) "
         "FatturazioneDifferita(179,703,914,199,46,578)"},
        {"un carico pagato nel giornale, la sua riga stornata e il pagamento tolto, poi una riga della bolla del "
         "fornitore presa nel carico: il carico deve la riga ed è aperto",
         "NuovoDocumento(448,75,389,331,224,924) NuovoAcquisto(455,578,575,513,222,689) "
         "CaricoOrdini(254,972,754,688,309,320) NuovoAcquisto(732,506,827,270,498,499) "
         "NuovoDocumento(991,104,819,917,917,344) RigaAcquisto(374,785,174,367,515,426) "
         "NumeraDocumento(266,179,901,229,670,771) NuovoAcquisto(499,950,790,0,464,898) "
         "NuovoAcquisto(323,222,49,257,387,191) RigaAcquisto(149,634,249,975,350,487) "
         "EliminaDocumento(601,250,380,113,422,55) RigaVendita(543,750,297,630,638,851) "
         "IncassoGiornale(943,53,662,382,484,18) StornoAcquisto(596,541,223,464,698,632) "
         "RigaAcquisto(867,73,825,801,87,827) CambioIncasso(149,378,390,19,923,512) "
         "EliminaDocumento(358,108,720,40,45,407) AcquisizioneFornitore(267,596,380,413,598,481)"},
        {"una bolla con spese incassata, fatturata in differita senza le spese, il credito rimborsato sulla pagina della "
         "fattura, poi la fattura eliminata: il rimborso torna alla bolla",
         kBollaRimborsataInDifferita, true},
        {"una bolla con spese incassata intera, fatturata senza le spese, il credito rimborsato nel giornale, poi la sua "
         "copia stornata: il rimborso torna alla bolla e la fattura non chiede nulla",
         "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) NumeraDocumento(0,0,0,0,0,0) "
         "SalvaVendita(0,726,345,205,184,530) IncassoDdt(0,0,1,1999,0,0) IncassoDdt(0,0,1,191,0,0) "
         "FatturazioneDdt(1,255,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) "
         "StornoVendita(1,0,0,0,0,0)"},
        {"una nota di credito rimborsata nel giornale che la nomina per numero, poi numerata di nuovo con il numero di "
         "una fattura dello stesso cliente: il rimborso va con la nota, la fattura non lo conta",
         "NuovoDocumento(1,0,0,0,0,0) SalvaVendita(0,1,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) "
         "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) "
         "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) IncassoGiornale(0,0,0,0,0,0) "
         "NuovoDocumento(0,0,0,0,0,0) SalvaVendita(1,1,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0)"},
        {"una nota di credito rimborsata nel giornale che la nomina per numero, poi una fattura dello stesso cliente "
         "numerata con lo stesso numero: il rimborso resta alla nota, la fattura non lo conta",
         "NuovoDocumento(1,0,0,0,0,0) SalvaVendita(0,1,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) "
         "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) "
         "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) "
         "IncassoGiornale(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) SalvaVendita(1,1,0,0,0,0) NumeraDocumento(1,0,0,0,0,0)"},
        {"la bolla chiusa dallo storno della sua ultima riga, l'altra presa da un buono fatturato: i suoi incassi "
         "vanno alla fattura del buono",
         kBollaChiusaDopoIlBuonoFatturato},
        {"una prenotazione con la cauzione in mano fatturata come buono, il rimborso dato dalla fattura, poi la "
         "prenotazione lascia la fattura: il rimborso della cauzione va con lei, la fattura non lo chiede di nuovo",
         "NuovoDocumento(798,612,915,961,373,362) NuovoDocumento(637,311,36,631,601,596) "
         "EliminaDocumento(688,931,8,413,366,177) NuovaPrenotazione(936,153,683,970,279,225) "
         "NuovoDocumento(303,930,723,59,968,508) NuovoDocumento(520,481,931,764,314,48) "
         "NuovoDocumento(97,436,543,859,288,227) PrenotaOrdina(465,677,835,354,423,445) "
         "NumeraDocumento(794,595,180,910,952,126) NuovoDocumento(47,539,69,87,199,570) "
         "SalvaVendita(333,875,427,845,380,763) NuovoAcquisto(184,655,528,602,913,654) "
         "Prenota(64,387,775,354,652,54) NuovoAcquisto(967,10,603,598,364,20) "
         "PagamentoPrenotazione(306,602,276,777,490,16) NumeraDocumento(573,831,34,704,171,228) "
         "PagamentoPrenotazione(985,635,109,923,612,454) NuovoDocumento(487,370,497,394,326,674) "
         "CaricoOrdini(32,241,499,744,594,817) NuovoDocumento(476,839,623,445,348,632) "
         "NuovoDocumento(50,602,302,959,583,999) NuovoDocumento(599,962,728,190,605,927) "
         "NuovoDocumento(277,631,978,931,927,789) RigaVendita(72,570,238,94,144,422) "
         "NuovoDocumento(475,393,45,733,632,485) Prenota(706,754,332,112,286,177) "
         "NuovoAcquisto(25,242,5,755,523,402) NumeraDocumento(617,198,691,102,332,178) "
         "Consegna(226,694,657,664,463,543) EliminaDocumento(53,348,495,962,590,423) "
         "RigaAcquisto(15,514,868,827,229,957) FatturazioneBuoni(91,866,49,209,801,686) "
         "RigaAcquisto(72,122,855,380,411,967) IncassoPagina(835,798,201,69,330,59) "
         "PrenotaOrdina(780,471,986,558,163,929) SecondoIncasso(513,405,797,983,139,191)"},
        {"un buono fatturato, poi una riga rifiutata: la sua registrazione non addebita di nuovo la merce",
         "NuovoDocumento(849,685,224,592,36,40) NuovoDocumento(309,475,200,464,813,860) "
         "SalvaVendita(110,712,131,26,178,19) RigaVendita(912,306,570,317,54,55) "
         "FatturazioneBuoni(455,847,321,356,333,325) RigaVendita(294,188,659,740,861,66)",
         true},
        {"un buono fatturato, poi salvato con le sue spese: la registrazione addebita le spese, non la merce",
         "NuovoDocumento(849,685,224,592,36,40) NuovoDocumento(309,475,200,464,813,860) "
         "RigaVendita(912,306,570,317,54,55) FatturazioneBuoni(455,847,321,356,333,325) "
         "NuovoDocumento(611,153,476,543,820,597) SalvaVendita(549,553,950,708,283,130)",
         true},
        {"un buono fatturato, una riga rifiutata, poi una copia di bolla cambiata: la sua registrazione resta in pari",
         "NuovoDocumento(855,151,144,306,395,70) CambioCliente(346,300,138,491,502,749) "
         "RigaVendita(326,116,545,333,978,450) SalvaVendita(203,515,537,364,864,428) "
         "NuovoDocumento(96,777,650,921,252,767) FatturazioneBuoni(895,279,528,812,733,646) "
         "RigaVendita(722,630,242,151,15,977) CopiaDdtCambiata(38,628,996,377,492,32)"},
        {"un buono fatturato, poi salvato: la sua registrazione non addebita di nuovo la merce",
         "NuovoDocumento(152,276,295,34,657,81) NuovoDocumento(744,74,602,284,236,125) "
         "NuovoDocumento(437,349,315,205,483,47) RigaVendita(658,230,335,169,215,723) "
         "NuovoDocumento(963,653,273,292,274,514) NuovoDocumento(141,962,712,163,266,208) "
         "FatturazioneBuoni(767,469,510,665,361,282) SalvaVendita(346,428,109,412,803,325)"},
        {"una vendita al cliente fatturata come buono in un'operazione fatturata a sua volta, poi una riga stornata "
         "dall'ultima fattura: la vendita resta tenuta dalla prima e non addebita di nuovo la merce",
         "NuovoDocumento(462,73,112,713,316,497) NuovoDocumento(941,256,52,561,473,546) "
         "NuovoDocumento(138,273,634,671,877,373) NuovoDocumento(416,699,582,115,224,862) "
         "NuovoDocumento(120,798,380,649,770,562) VenditaFidelity(129,869,99,644,184,449) "
         "FatturazioneBuoni(548,978,257,885,431,61) FatturazioneBuoni(625,669,509,327,956,209) "
         "NuovoDocumento(671,826,916,8,118,941) StornoVendita(398,714,216,740,124,508)"},
        {"un buono con lo sconto di documento fatturato, poi una sua copia stornata dalla fattura: il buono addebita "
         "le righe tornate, scontate come le sconta il suo piede",
         "NuovoDocumento(193,772,865,592,114,181) NuovoDocumento(840,894,290,919,615,708) "
         "NuovoDocumento(116,641,101,999,885,51) NuovoDocumento(444,128,500,304,75,672) "
         "RigaVendita(407,456,572,734,440,629) NuovoDocumento(823,991,477,726,101,878) "
         "NuovoDocumento(26,638,565,631,820,221) RigaVendita(561,830,65,151,477,479) "
         "SalvaVendita(903,612,610,654,480,417) NuovoDocumento(351,153,888,733,141,986) "
         "NuovoDocumento(457,472,221,695,803,207) NuovoDocumento(765,920,46,317,767,365) "
         "FatturazioneBuoni(167,820,763,829,440,870) NuovoDocumento(473,53,680,196,293,579) "
         "NuovoDocumento(266,881,805,957,604,57) StornoVendita(349,406,405,241,219,539)"},
        {"lo stesso con i prezzi senza iva, il buono salvato di nuovo dal piede dopo la copia cambiata nella fattura",
         "NuovoDocumento(14,321,509,170,853,813) NuovoDocumento(600,537,795,58,308,283) "
         "EliminaDocumento(967,871,223,513,773,227) VenditaFidelity(978,613,987,881,974,53) "
         "NuovoDocumento(914,128,303,5,838,249) VenditaFidelity(777,318,109,951,247,349) "
         "NuovoDocumento(691,884,474,36,915,382) NuovoDocumento(270,122,923,551,182,159) "
         "VenditaFidelity(86,473,180,256,438,66) NuovoDocumento(48,930,937,247,475,844) "
         "NuovoDocumento(768,408,609,871,197,101) SalvaRifiutata(953,517,974,612,634,60) "
         "RigaVendita(749,218,652,769,608,154) RigaVendita(623,940,532,339,600,409) "
         "RigaVendita(341,615,421,556,224,389) StornoVendita(803,391,399,499,849,188) "
         "FatturazioneBuoni(991,792,784,758,440,950) NuovoDocumento(42,593,38,875,104,973) "
         "SalvaVendita(579,831,179,859,215,537) CopiaDdtCambiata(528,930,337,809,487,423)",
         true},
        {"un'operazione fatturata come buono con una vendita della prenotazione, una copia stornata dall'ultima "
         "fattura, poi l'operazione numerata: il numero è rifiutato, la fattura ne tiene ancora la merce",
         "NuovoDocumento(920,317,460,757,671,820) NuovoDocumento(344,219,436,336,691,999) "
         "NuovoDocumento(370,805,713,360,567,633) NuovoDocumento(624,178,916,197,374,435) "
         "NuovoDocumento(1,956,735,590,548,140) NuovaPrenotazione(356,35,565,398,146,590) "
         "NuovoDocumento(269,272,743,933,196,679) NumeraDocumento(93,756,418,406,167,181) "
         "NuovoDocumento(745,664,55,772,561,728) VenditaBanco(402,858,706,230,53,771) "
         "NuovoDocumento(746,16,435,499,627,885) NuovoDocumento(783,821,738,929,544,57) "
         "NumeroRidato(684,872,562,124,574,299) NuovoDocumento(283,3,960,601,44,378) "
         "VenditaBanco(157,895,547,449,320,753) RigaVendita(617,718,341,207,661,542) "
         "VenditaBanco(503,759,368,130,712,596) NuovoDocumento(219,424,607,934,72,654) "
         "NuovoDocumento(824,547,976,236,626,511) NuovoDocumento(861,83,348,387,975,414) "
         "NuovoDocumento(911,642,284,651,815,582) NuovoDocumento(58,797,626,198,606,691) "
         "FatturazioneBuoni(416,833,203,788,870,236) FatturazioneBuoni(11,963,346,213,212,258) "
         "NuovoDocumento(181,41,465,777,490,119) NuovoDocumento(393,690,686,52,758,558) "
         "NuovoDocumento(900,677,967,426,846,873) NuovoDocumento(817,207,197,293,372,218) "
         "StornoVendita(544,583,416,824,994,925) NuovoDocumento(237,450,382,505,332,733) "
         "NumeraDocumento(867,832,836,242,32,422)",
         true},
        {"una prenotazione fatturata come buono con la merce ancora prenotata, pagata tutta, poi consegnata a un prezzo "
         "più basso: resta a credito del cliente, ma la sua pagina non prende più nulla, nemmeno un rimborso",
         "NuovaPrenotazione(292,940,829,694,251,256) PrenotaOrdina(596,519,80,611,519,421) Prenota(484,364,396,218,538,450) "
         "Prenota(533,286,308,489,92,415) Prenota(245,436,563,461,910,392) NuovoDocumento(126,424,296,924,414,926) "
         "FatturazioneBuoni(543,531,747,466,162,102) PagamentoPrenotazione(612,958,140,432,721,933) "
         "Consegna(847,508,487,361,505,815) PagamentoPrenotazione(0,2,0,0,0,0) PagamentoPrenotazione(0,6,2,0,0,0)"},
        {"una fattura pagata oltre il dovuto rimborsa sulla sua pagina, poi prende come buono una vendita al banco data al "
         "cliente e ne rende una copia: la vendita torna col suo incasso, il rimborso resta della fattura che lo pagò",
         "VenditaAlBanco(260,947,576,234,773,550) NuovoDocumento(908,214,935,72,813,132) "
         "NuovoDocumento(97,2,921,926,716,15) NuovoDocumento(729,863,29,990,470,719) "
         "NumeraDocumento(527,325,416,854,843,280) BancoAlCliente(671,626,734,337,332,857) "
         "RigaVendita(818,290,303,389,828,126) IncassoGiornale(273,141,264,402,102,936) "
         "SalvaVendita(185,490,272,247,595,528) IncassoPagina(630,493,137,223,441,441) "
         "FatturazioneBuoni(56,370,22,577,95,436) CopiaDdtCambiata(246,200,169,855,500,608)",
         true},
        {"una prenotazione con l'acconto fatturata come buono, poi un'altra riga prenotata che la riapre e quella riga "
         "stornata: la stessa fattura la riprende e l'acconto, tornato alla prenotazione, passa di nuovo alla fattura",
         "NuovaPrenotazione(730,233,321,517,893,518) NuovaPrenotazione(945,453,970,258,690,151) "
         "NuovaPrenotazione(796,790,743,764,289,624) PrenotaOrdina(777,499,572,843,383,819) "
         "NuovaPrenotazione(691,993,185,135,488,593) VenditaBanco(424,950,571,708,435,358) "
         "Acconto(728,851,349,117,923,5) NuovoDocumento(321,157,396,501,202,52) "
         "FatturazioneBuoni(173,953,739,425,404,111) PrenotaOrdina(192,587,958,152,185,430) "
         "StornoPrenot(848,116,326,641,205,123) FatturazioneBuoni(207,417,504,922,783,786)",
         true},
        {"una vendita al banco data al cliente e rimborsata in parte, fatturata come buono con una prenotazione pagata, "
         "poi la prenotazione riceve un'altra riga prenotata e lascia la fattura: riprende solo il suo denaro, il "
         "rimborso della vendita resta con la vendita nella fattura",
         "NuovoDocumento(882,357,425,408,366,948) NuovoDocumento(747,121,681,746,539,853) "
         "VenditaAlBanco(855,11,119,923,302,586) NuovaPrenotazione(417,841,533,16,991,441) "
         "NuovoDocumento(621,812,204,919,362,163) VenditaBanco(643,969,236,271,596,853) "
         "RigaAlBanco(512,465,139,191,432,481) IncassoBanco(875,618,349,631,838,333) "
         "NuovoDocumento(455,300,941,674,685,591) SecondoIncasso(125,340,93,826,947,151) "
         "BancoAlCliente(810,638,390,913,574,312) FatturazioneBuoni(555,399,756,834,205,94) "
         "RigaVendita(880,394,226,37,156,383) Prenota(684,880,102,998,280,111)",
         true},
    };
    for (const auto& c : casi) {
        const std::vector<Mossa> mosse = leggeSequenza(QLatin1String(c.sequenza));
        ASSERT_FALSE(mosse.empty()) << c.cosa;
        QString rapporto;
        const int caduta = esegui(mosse, c.netti, &rapporto);
        EXPECT_LT(caduta, 0) << c.cosa << ": l'archivio non quadra dopo l'operazione " << caduta + 1 << ":\n"
                             << rapporto.toStdString();
    }
}

// The customer's 0,81 paid on note 51 for goods voucher 50 took stands on invoice 52 that holds
// the voucher, not on the voucher; deleting the invoice gives it back to the voucher.
TEST_F(OperazioniCasuali, IncassiDellaBollaChiusaAllaFatturaDelBuono) {
    const auto denaro = [this](qint64 operazione) {
        db::Recordset r = db().openRecordset(QStringLiteral("SELECT IFNULL(PAGATO, 0), IFNULL(DIFFERENZA, 0) FROM vlm_01t "
                                                            "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                             {operazione});
        return r.EOF_() ? std::pair<vb::Currency, vb::Currency>{} : std::pair{r.field(0).cur(), r.field(1).cur()};
    };
    const auto incassiSu = [this](qint64 operazione) {
        return vb::Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT TOTAL(CASE SEZIONE WHEN 'A' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM "
                                       "vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND TCLIFOR = 'C' AND "
                                       "IFNULL(DAMAGAZZ, 0) = 0 AND IFNULL(MOVFAT, 0) = 0"),
                        {operazione}));
    };
    const vb::Currency pagato = vb::Currency::fromRaw(8100);
    QString rapporto;
    ASSERT_LT(esegui(leggeSequenza(QLatin1String(kBollaChiusaDopoIlBuonoFatturato)), false, &rapporto), 0)
        << rapporto.toStdString();
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01t WHERE OPERAZIONE = 50 AND TIPO = 'VF'")).toLongLong(), 52);
    EXPECT_EQ(incassiSu(50), vb::Currency());
    EXPECT_EQ(incassiSu(51), vb::Currency());
    // 143,22 charged, 94,50 collected on the journal and 0,81 on the note's page.
    EXPECT_EQ(incassiSu(52), pagato);
    EXPECT_EQ(denaro(52), std::pair(vb::Currency::fromRaw(953100), vb::Currency::fromRaw(479100)));

    ASSERT_LT(esegui(leggeSequenza(QLatin1String(kBollaChiusaDopoIlBuonoFatturato) +
                                   QLatin1String(" EliminaDocumento(7,2,0,0,0,0)")),
                     false, &rapporto),
              0)
        << rapporto.toStdString();
    ASSERT_FALSE(db().scalar(QStringLiteral("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = 52")).isValid());
    EXPECT_EQ(incassiSu(50), pagato);
    EXPECT_EQ(denaro(50), std::pair(pagato, vb::Currency::fromRaw(332200) - pagato));
}

// Where the voucher's copy is the note row's only one in the invoice, one more copy of it is
// the row invoiced twice, and the check names it: whether the voucher's header still names the
// invoice or has left it.
TEST_F(OperazioniCasuali, UnaSecondaCopiaDellaRigaPresaResta) {
    const struct {
        const char* sequenza;
        bool netti;
    } casi[] = {{kBollaDopoIlBuono, false}, {kPrenotazioneRiaperta, false}, {kBuonoInParteStornato, true}};
    for (const auto& c : casi) {
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(c.sequenza)), c.netti, &rapporto), 0) << rapporto.toStdString();
        // The invoice that took the note whole, and the note row another document took before it.
        db::Recordset r = db().openRecordset(QStringLiteral(
            "SELECT T.OPEFATDIF, R.CODICE, R.QUA, R.PREZZO, R.DATAOP, R.ORA FROM vlm_01tb T JOIN vlm_01cb R ON "
            "R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO WHERE T.TIPO = 'VF' AND T.OPEFATDIF NOT IN (0, T.OPERAZIONE) "
            "AND R.TEST_ACQU = 'S' AND R.OPE_ACQU NOT IN (0, R.OPERAZIONE, T.OPEFATDIF)"));
        ASSERT_FALSE(r.EOF_()) << c.sequenza;
        const qint64 fattura = r[QStringLiteral("OPEFATDIF")].toLong();
        db().execute(
            QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, QUA, PREZZO, DATAOP, ORA, OPEFATDIF) "
                           "VALUES (?, 'VF', 99, ?, ?, ?, ?, ?, ?)"),
            {fattura, r[QStringLiteral("CODICE")].value(), r[QStringLiteral("QUA")].value(), r[QStringLiteral("PREZZO")].value(),
             r[QStringLiteral("DATAOP")].value(), r[QStringLiteral("ORA")].value(), fattura});
        const QString trovato = posting::verifica::elenco(posting::verifica::verificaCopieFatturate(db()));
        EXPECT_TRUE(trovato.contains(QStringLiteral("fatturata di nuovo: righe 0, archivio 1")))
            << c.sequenza << "\n" << trovato.toStdString();
    }
}

// VERDI's booking 43 (7,50 delivered, 56,70 booked, 64,20 collected) invoiced as a voucher into
// invoice 47, numbered 12, whose credit of 56,70 is refunded in the journal.
const char* const kBuonoRimborsato =
    "NuovoDocumento(805,935,403,651,728,470) NuovaPrenotazione(482,556,467,345,200,128) "
    "NuovoDocumento(543,265,131,395,550,280) NuovoDocumento(643,45,238,234,425,299) "
    "NuovoDocumento(831,689,220,536,738,621) VenditaBanco(454,346,760,698,217,371) "
    "NuovoDocumento(534,308,421,319,852,939) NumeraDocumento(893,129,144,604,801,806) "
    "Prenota(604,647,931,490,656,989) NumeroRidato(214,347,89,632,838,386) "
    "PagamentoPrenotazione(702,328,168,550,498,662) FatturazioneBuoni(421,989,781,423,127,740) "
    "NumeraDocumento(3,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) IncassoGiornale(0,1,0,1,0,0) ";

// The booking leaving the invoice, by a new booked row or by the invoice's deletion, takes back
// what is left of its money after the refund: deleted, it owes nothing on what it delivered; an
// invoice that stays keeps its copy of the 7,50 delivered and asks for it, the booking holding the
// 7,50 the customer left for it. Either way the booking shows paid the 7,50 the customer left of
// his 64,20, and the customer's account is what it was.
TEST_F(OperazioniCasuali, IlRimborsoDellaFatturaTornaConLaPrenotazione) {
    const struct {
        const char* passo;
        bool restaFattura;
        qint64 prenotazione; // the booking's DIFFERENZA, cents
    } casi[] = {{"Prenota(861,36,494,147,784,427)", true, -750}, {"EliminaDocumento(3,0,0,0,0,0)", false, 0}};
    const vb::Currency pagato = vb::Currency::fromRaw(75000);
    for (const auto& c : casi) {
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(kBuonoRimborsato)), false, &rapporto), 0) << rapporto.toStdString();
        const QString cliente =
            db().scalar(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = 43 AND TIPO = 'VF'")).toString();
        const auto saldo = [&] {
            return vb::Currency::fromVariant(
                db().scalar(QStringLiteral("SELECT IFNULL(SALDO, 0) FROM vlm_cl WHERE CODICE = ?"), {cliente}));
        };
        const vb::Currency prima = saldo();
        ASSERT_LT(prosegui(leggeSequenza(QLatin1String(c.passo)), &rapporto), 0) << c.passo << "\n" << rapporto.toStdString();
        EXPECT_EQ(saldo(), prima) << c.passo;
        const auto figure = [&](qint64 op) {
            return db().openRecordset(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0), IFNULL(PAGATO, 0), IFNULL(DIFFERENZA, 0) "
                                                     "FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                      {op});
        };
        db::Recordset p = figure(43);
        ASSERT_FALSE(p.EOF_()) << c.passo;
        EXPECT_EQ(p.field(0).toLong(), 0) << c.passo;
        EXPECT_EQ(p.field(1).cur(), pagato) << c.passo;
        EXPECT_EQ(p.field(2).cur(), vb::Currency::fromRaw(c.prenotazione * 100)) << c.passo;
        db::Recordset f = figure(47);
        ASSERT_EQ(f.EOF_(), !c.restaFattura) << c.passo;
        if (c.restaFattura) {
            EXPECT_EQ(f.field(1).cur(), vb::Currency()) << c.passo;
            EXPECT_EQ(f.field(2).cur(), vb::Currency::fromRaw(75000)) << c.passo;
        }
    }
}

// What a booking or an invoice shows as paid is what the customer paid for it less what was given
// back to him out of it, wherever the refund was made: VERDI's booking 43 left of 64,20 the 7,50
// the journal did not refund, once it leaves its invoice for a new booked row; BIANCHI's booking
// 43 (17,02 paid, 6,31 refunded on its invoice's page and 0,21 in the journal, the invoice
// deleted) invoiced again into 47 beside 58,45 paid there: 47 holds 68,95, the journal's refund
// taken off too. The archive check finds each figure that leaves those refunds out.
TEST_F(OperazioniCasuali, IRimborsiTornatiConIlDenaroSiTolgonoDalPagato) {
    const struct {
        QString sequenza;
        qint64 documento;
        qint64 pagato, rimborsi; // cents; the refunds a figure that misses them leaves out
        const char* regola;
    } casi[] = {
        {QLatin1String(kBuonoRimborsato) + QLatin1String(" Prenota(861,36,494,147,784,427)"), 43, 750, 5670,
         "PAGATO (incassi, abbuoni e cauzione utilizzata)"},
        {QStringLiteral("NuovoDocumento(430,467,749,346,424,890) NuovaPrenotazione(61,717,459,782,270,688) "
                        "NuovoDocumento(333,152,130,244,893,775) Prenota(910,493,582,519,115,780) "
                        "PrenotaOrdina(23,510,989,840,788,506) PagamentoPrenotazione(185,790,993,776,959,959) "
                        "NuovoDocumento(842,992,245,944,631,993) Consegna(723,553,363,757,332,554) "
                        "NuovoDocumento(585,916,7,627,778,586) NumeraDocumento(451,135,858,505,628,327) "
                        "FatturazioneBuoni(153,426,862,304,177,495) NumeroRidato(474,433,908,659,505,964) "
                        "FatturazioneBuoni(571,84,758,172,476,145)"),
         47, 6895, 21, "PAGATO (incassi del documento)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sequenza.toStdString());
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(c.sequenza), false, &rapporto), 0) << rapporto.toStdString();
        const auto pagato = [&] {
            return vb::Currency::fromVariant(
                db().scalar(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {c.documento}));
        };
        EXPECT_EQ(pagato(), vb::Currency::fromRaw(c.pagato * 100));
        db().execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                     {vb::Currency::fromRaw((c.pagato + c.rimborsi) * 100).toVariant(), c.documento});
        const QString trovato = posting::verifica::elenco(verifica());
        EXPECT_TRUE(trovato.contains(QStringLiteral("operazione %1 VF - %2").arg(c.documento).arg(QLatin1String(c.regola))))
            << trovato.toStdString();
    }
}

// ROSSI's booking 43 (LIB1 sold at 10,00, LIB2 booked at 18,90) with a deposit of 28,90, invoiced
// as a voucher into invoice 42, numbered 11, whose credit of 18,90 is refunded in cash on its page.
const char* const kCauzioneRimborsata =
    "NuovoDocumento(0,0,0,0,0,0) NuovaPrenotazione(0,0,0,0,0,0) VenditaBanco(0,0,0,0,1,1) Prenota(0,2,0,0,1,1) "
    "PagamentoPrenotazione(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) FatturazioneBuoni(0,1,0,0,0,0) "
    "IncassoPagina(0,0,0,0,0,0) ";

// The deposit refunded through the invoice is money the customer has back: once the booking leaves
// the invoice (a new booked row, the invoice staying with LIB1's copy and asking its 10,00; or the
// invoice deleted), using its deposit as the page proposes pays the refund back and takes nothing
// off its booked goods; the 10,00 the customer left for LIB1 stays the booking's deposit in hand
// where the invoice asks for LIB1. LIB2 handed over afterwards is owed whole, and invoiced again
// (the invoice deleted) the invoice asks for it, holding the 10,00 the customer left.
TEST_F(OperazioniCasuali, LaCauzioneRimborsataDallaFatturaNonPagaDiNuovo) {
    const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
    const struct {
        const char* uscita;
        vb::Currency prenotato; // what the booking's page asks once it left: its booked goods less the deposit in hand
        vb::Currency inMano;    // the deposit in hand once used as proposed
        const char* fatturaDiNuovo; // "" where the invoice that stays holds the goods' copies
    } casi[] = {
        {"Prenota(0,1,0,0,1,1)", eur(2140) - eur(1000), eur(1000), ""},
        {"EliminaDocumento(0,2,0,0,0,0)", eur(1890), vb::Currency(),
         "NuovoDocumento(0,0,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) FatturazioneBuoni(1,1,0,0,0,0)"},
    };
    const qint64 prenotazione = 43;
    const auto testata = [&](qint64 op) {
        return db().openRecordset(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0), IFNULL(PAGATO, 0), IFNULL(DIFFERENZA, 0), "
                                                 "IFNULL(ACCONPREN, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                  {op});
    };
    const auto residuo = [&] { return posting::incassi::residuo(db(), prenotazione, QStringLiteral("VF"), QStringLiteral("vlm_01t")); };
    const auto saldo = [&](const QString& sql, const QString& codice) {
        return vb::Currency::fromVariant(db().scalar(sql, {codice}));
    };
    const auto cassa = [&] { return saldo(QStringLiteral("SELECT IFNULL(SALDO, 0) FROM vlm_con WHERE CODICE = ?"), ctx().CONTOcassa); };
    const auto cliente = [&] { return saldo(QStringLiteral("SELECT IFNULL(SALDO, 0) FROM vlm_cl WHERE CODICE = ?"), QStringLiteral("ROSSI")); };
    // A payment of the booking's page, of the kind and amount typed.
    const auto pagamento = [&](const char* voce, const char* codice, const char* sezione, vb::Currency importo) {
        bookings::CampiPagamento f;
        f.LISTApag = QLatin1String(voce) + lookup::CODICExlista(QLatin1String(codice));
        f.txtdesope = f.LISTApag;
        f.TXTpIMP = posting::calcolo::testoImporto(importo);
        f.txtdatapag = QStringLiteral("15/03/2024");
        f.txtCODcli = QStringLiteral("ROSSI");
        f.SEZione = QLatin1String(sezione);
        f.txtPbuoint = QStringLiteral("0,00");
        const bool registrato = bookings::REGISTRApagamento(db(), prenotazione, f).registrato;
        pagamentoNelLibro(prenotazioni_.at(0), QLatin1String(codice), importo.raw() / 100, registrato);
        inPasso(prenotazioni_.at(0));
        return registrato;
    };
    for (const auto& c : casi) {
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(kCauzioneRimborsata) + QLatin1String(c.uscita)), false, &rapporto), 0)
            << c.uscita << "\n" << rapporto.toStdString();
        ASSERT_EQ(prenotazioni_.size(), 1u);
        ASSERT_EQ(prenotazioni_[0].v.operazione, prenotazione);
        {
            db::Recordset p = testata(prenotazione);
            ASSERT_FALSE(p.EOF_()) << c.uscita;
            ASSERT_EQ(p.field(0).toLong(), 0) << c.uscita;
        }
        // What it delivered is paid: 10,00 of the deposit paid LIB1, 18,90 came back in cash.
        EXPECT_EQ(residuo(), c.prenotato) << c.uscita;
        EXPECT_EQ(cassa(), eur(1000)) << c.uscita;
        const vb::Currency clientePrima = cliente();

        // The deposit used as the page proposes it: the difference shown, at most the deposit.
        const bookings::ContoCliente conto = bookings::CARICAmovimenti(db(), prenotazione, QDate());
        const bookings::TotaliPagamento pagina =
            bookings::CALCOLAtotalipagamento(db(), prenotazione, QStringLiteral("0"), conto.TOTALEavere, conto.TOTALEdare);
        const vb::Currency proposta = std::min(posting::numero(pagina.txtPdiff), posting::numero(pagina.txtPcau));
        ASSERT_TRUE(pagamento("CAUZIONE: UTILIZZO", "CU", "Dare", proposta)) << c.uscita;
        {
            db::Recordset p = testata(prenotazione);
            EXPECT_EQ(p.field(2).cur(), vb::Currency()) << c.uscita;
            EXPECT_EQ(p.field(3).cur(), c.inMano) << c.uscita;
        }
        EXPECT_EQ(residuo(), c.prenotato) << c.uscita;
        EXPECT_EQ(cassa(), eur(1000)) << c.uscita;
        EXPECT_EQ(cliente(), clientePrima) << c.uscita;
        // No more than is in hand can be used, nor anything refunded: nothing is owed back.
        EXPECT_FALSE(pagamento("CAUZIONE: UTILIZZO", "CU", "Dare", c.inMano + eur(1))) << c.uscita;
        EXPECT_FALSE(pagamento("RIMBORSO AL CLIENTE", "RC", "Avere", eur(1))) << c.uscita;
        EXPECT_TRUE(verifica().empty()) << c.uscita << "\n" << posting::verifica::elenco(verifica()).toStdString();

        // LIB2 handed over is owed whole: its deposit went back to the customer.
        ASSERT_LT(prosegui(leggeSequenza(QStringLiteral("Consegna(0,0,1,0,1,1)")), &rapporto), 0)
            << c.uscita << "\n" << rapporto.toStdString();
        EXPECT_EQ(testata(prenotazione).field(2).cur(), eur(1890)) << c.uscita;
        EXPECT_EQ(residuo(), c.prenotato) << c.uscita;
        EXPECT_EQ(cliente(), clientePrima + eur(1890)) << c.uscita;
        if (!*c.fatturaDiNuovo)
            continue;
        ASSERT_LT(prosegui(leggeSequenza(QLatin1String(c.fatturaDiNuovo)), &rapporto), 0)
            << c.uscita << "\n" << rapporto.toStdString();
        const qint64 fattura = testata(prenotazione).field(0).toLong();
        ASSERT_NE(fattura, 0) << c.uscita;
        db::Recordset f = testata(fattura);
        ASSERT_FALSE(f.EOF_()) << c.uscita;
        // Both copies charged, 28,90 paid and 18,90 given back.
        EXPECT_EQ(f.field(1).cur(), eur(1000)) << c.uscita;
        EXPECT_EQ(f.field(2).cur(), eur(1890)) << c.uscita;
        EXPECT_EQ(cassa(), eur(1000)) << c.uscita;
    }
}

// ROSSI's invoice 43, numbered 11, a refund of its credit paid; booking 44 or 45 (MAP1 booked,
// 3,50 paid) invoiced into it as a voucher, then a booked row on order (the booking leaves, the
// invoice keeping its copies), then invoiced into it again.
const char* const kRimborsoPrimaDelBuono =
    "NuovoDocumento(87,967,233,400,812,178) NumeraDocumento(583,611,709,16,325,949) CambioCliente(606,729,503,439,123,713) "
    "NumeroRidato(574,833,848,902,984,765) StornoVendita(477,669,78,646,181,629) RigaVendita(162,54,856,532,224,423) "
    "IncassoGiornale(504,972,719,237,77,331) NuovaPrenotazione(333,534,838,274,140,968) "
    "NuovoDocumento(507,896,598,829,348,34) Prenota(292,69,36,610,949,817) ";

// The booking leaving the invoice takes back its money and no refund the invoice's own money paid:
// what the customer owes is what it was, the booking holding what it paid for the goods the invoice
// keeps and asks for. Invoiced again into the same invoice, the refund stands whole as typed and
// the invoice asks what its lines say.
TEST_F(OperazioniCasuali, IlRimborsoDellaFatturaPrimaDelBuonoRestaAllaFattura) {
    const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
    const struct {
        const char* cosa;
        QString prima; // up to the booking invoiced
        qint64 prenotazione;
        vb::Currency rimborso;
        std::optional<vb::Currency> prenotazioneFuori; // the booking's DIFFERENZA once it left
        vb::Currency fattura; // the invoice's DIFFERENZA, invoiced again
    } casi[] = {
        {"50,19 rimborsati dal giornale, poi LIB1 venduto a 99,66 sulla prenotazione",
         QLatin1String(kRimborsoPrimaDelBuono) +
             QLatin1String("Acconto(926,834,242,790,689,750) VenditaBanco(799,160,955,478,912,805) "),
         44, eur(5019), eur(-350), eur(9058)},
        {"50,19 rimborsati dal giornale, poi una riga di 22,05 sulla fattura",
         QLatin1String(kRimborsoPrimaDelBuono) +
             QLatin1String("RigaVendita(302,109,385,702,794,853) Acconto(926,834,242,790,689,750) "),
         44, eur(5019), std::nullopt, eur(1297)},
        {"55,77 rimborsati sul conto 0104, poi l'incasso di 77,82 tolto",
         QStringLiteral("NuovoDocumento(87,967,233,400,812,178) NuovoAcquisto(231,384,339,780,788,744) "
                        "NumeraDocumento(583,611,709,16,325,949) RigaAcquisto(411,196,633,283,648,823) "
                        "CambioCliente(606,729,503,439,123,713) NumeroRidato(574,833,848,902,984,765) "
                        "StornoVendita(477,669,78,646,181,629) NuovoDocumento(253,408,221,499,41,56) "
                        "RigaVendita(162,54,856,532,224,423) NuovaPrenotazione(333,534,838,274,140,968) "
                        "NuovoDocumento(507,896,598,829,348,34) CaricoOrdini(885,446,276,833,271,969) "
                        "Prenota(292,69,36,610,949,817) Acconto(926,834,242,790,689,750) "
                        "SecondoIncasso(52,15,465,472,560,828) CambioIncasso(271,136,271,255,152,863) "),
         45, eur(5577), std::nullopt, eur(7432)},
    };
    const auto differenza = [&](qint64 op) {
        return vb::Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT IFNULL(DIFFERENZA, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op}));
    };
    const auto fattura = [&](qint64 op) {
        return db()
            .scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op})
            .toLongLong();
    };
    const auto saldo = [&] {
        return vb::Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT IFNULL(SALDO, 0) FROM vlm_cl WHERE CODICE = 'ROSSI'")));
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(c.prima + QLatin1String("FatturazioneBuoni(996,227,592,287,750,878) "
                                                               "NuovoDocumento(462,909,594,87,790,682)")),
                         false, &rapporto),
                  0)
            << rapporto.toStdString();
        ASSERT_EQ(fattura(c.prenotazione), 43);
        const vb::Currency cliente = saldo(), chiesto = differenza(43) + differenza(c.prenotazione);

        ASSERT_LT(prosegui(leggeSequenza(QStringLiteral("PrenotaOrdina(630,217,176,35,821,782)")), &rapporto), 0)
            << rapporto.toStdString();
        ASSERT_EQ(fattura(c.prenotazione), 0);
        EXPECT_EQ(saldo(), cliente);
        EXPECT_EQ(differenza(43) + differenza(c.prenotazione), chiesto);
        if (c.prenotazioneFuori)
            EXPECT_EQ(differenza(c.prenotazione), *c.prenotazioneFuori);

        ASSERT_LT(prosegui(leggeSequenza(QStringLiteral("FatturazioneBuoni(555,185,616,264,980,137)")), &rapporto), 0)
            << rapporto.toStdString();
        ASSERT_EQ(fattura(c.prenotazione), 43);
        EXPECT_EQ(saldo(), cliente);
        EXPECT_EQ(differenza(43), c.fattura);
        EXPECT_EQ(differenza(c.prenotazione), vb::Currency());
        // (the refund's customer line, of the invoice or linked to it)
        db::Recordset r = db().openRecordset(
            QStringLiteral("SELECT COUNT(*), SUM(IMPORTODOC) FROM vlm_01m WHERE TCLIFOR = 'C' AND CONTO = 'ROSSI' AND "
                           "SEZIONE = 'D' AND (OPERMOMA = 43 OR OPEMAGACOLLE = 43) AND IMPORTODOC > 0 AND "
                           "IFNULL(DAMAGAZZ, 0) = 0"));
        EXPECT_EQ(r.field(0).toInt(), 1);
        EXPECT_EQ(r.field(1).cur(), c.rimborso);
    }
}

// ROSSI's invoice 43 of a copy at 20,00, collected in the journal, takes delivery note 42 whole
// (collected 20,00 on its page, then lowered to 8,26); its credit of 11,74 refunded in the journal,
// then the invoice deleted.
const char* const kFatturaPagataConLaBolla =
    "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) RigaVendita(1,0,1,1,1,1) "
    "NumeraDocumento(0,0,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) IncassoDdt(0,0,1,1999,0,0) "
    "ModificaVendita(0,0,1,1,3,1) FatturazioneDdt(1,255,0,0,0,0) IncassoGiornale(0,0,0,1,0,0) "
    "EliminaDocumento(1,0,0,0,0,0)";

// ROSSI's delivery note 42 (two copies at 10,00 and 1,92 of expenses) collected whole on its page,
// invoiced whole into invoice 43, which takes none of its expenses; the credit that leaves refunded
// (in the journal, or on the page) and then the note's copy given back from the invoice.
const char* const kBollaConSpeseFatturata =
    "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) NumeraDocumento(0,0,0,0,0,0) "
    "SalvaVendita(0,726,345,205,184,530) IncassoDdt(0,0,1,1999,0,0) IncassoDdt(0,0,1,191,0,0) "
    "FatturazioneDdt(1,255,0,0,0,0) NumeraDocumento(1,0,0,0,0,0) ";

// The cash a refund paid out of a note's money stays paid out once the note leaves the invoice (its
// copy given back, or the invoice deleted): the note keeps what the customer left of its money and
// asks for the rest, its goods and expenses waiting again; an invoice that stays asks for nothing
// of it, and the invoice's own collection paid its own goods, not the refund.
TEST_F(OperazioniCasuali, IlRimborsoDellaFatturaTornaConLaBolla) {
    const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
    const struct {
        QString sequenza;
        bool netti;
        qint64 nota, fattura;
        bool restaFattura; // the note's copy given back: the invoice stays, asking nothing
        vb::Currency pagato, resta, cassa, rimborso; // the note's; the till's; the refund it holds
    } casi[] = {
        // the credit is the note's expenses, which the invoice did not take: 1,53, without VAT 1,13
        {QLatin1String(kBollaRimborsataInDifferita), false, 43, 49, false, eur(264), eur(153), eur(264), eur(153)},
        {QLatin1String(kBollaRimborsataInDifferita), true, 43, 49, false, eur(304), eur(113), eur(304), eur(113)},
        // the journal's collection stays on the customer's account
        {QLatin1String(kFatturaPagataConLaBolla), false, 42, 43, false, eur(826), vb::Currency(), eur(2826), eur(1174)},
        {QLatin1String(kBollaConSpeseFatturata) + QLatin1String("IncassoGiornale(0,0,0,1,0,0) StornoVendita(1,0,0,0,0,0)"),
         false, 42, 43, true, eur(2000), eur(192), eur(2000), eur(192)},
        {QLatin1String(kBollaConSpeseFatturata) + QLatin1String("IncassoPagina(0,0,0,0,0,0) StornoVendita(1,0,0,0,0,0)"),
         false, 42, 43, true, eur(2000), eur(192), eur(2000), eur(192)},
        {QLatin1String(kBollaConSpeseFatturata) + QLatin1String("IncassoPagina(0,0,0,0,0,0) EliminaDocumento(1,0,0,0,0,0)"),
         false, 42, 43, false, eur(2000), eur(192), eur(2000), eur(192)},
    };
    for (const auto& c : casi) {
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(c.sequenza), c.netti, &rapporto), 0)
            << c.sequenza.toStdString() << "\n" << rapporto.toStdString();
        db::Recordset f = db().openRecordset(QStringLiteral("SELECT IFNULL(PAGATO, 0), IFNULL(DIFFERENZA, 0) FROM vlm_01t "
                                                            "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                             {c.fattura});
        ASSERT_EQ(f.EOF_(), !c.restaFattura) << c.sequenza.toStdString();
        if (c.restaFattura) {
            EXPECT_EQ(f.field(0).cur(), vb::Currency()) << c.sequenza.toStdString();
            EXPECT_EQ(f.field(1).cur(), vb::Currency()) << c.sequenza.toStdString();
        }
        db::Recordset n = db().openRecordset(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0), IFNULL(PAGATO, 0), "
                                                            "IFNULL(DIFFERENZA, 0) FROM vlm_01tb WHERE OPERAZIONE = ? AND "
                                                            "TIPO = 'VF'"),
                                             {c.nota});
        ASSERT_FALSE(n.EOF_()) << c.sequenza.toStdString();
        EXPECT_EQ(n.field(0).toLong(), 0) << c.sequenza.toStdString();
        EXPECT_EQ(n.field(1).cur(), c.pagato) << c.sequenza.toStdString() << " " << c.netti;
        EXPECT_EQ(n.field(2).cur(), vb::Currency() - c.pagato) << c.sequenza.toStdString() << " " << c.netti;
        EXPECT_EQ(posting::incassi::residuo(db(), c.nota, QStringLiteral("VF"), QStringLiteral("vlm_01tb")), c.resta)
            << c.sequenza.toStdString() << " " << c.netti;
        // The till holds what came in less what went out.
        EXPECT_EQ(vb::Currency::fromVariant(db().scalar(
                      QStringLiteral("SELECT TOTAL(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM "
                                     "vlm_01m WHERE CONTO = ?"),
                      {ctx().CONTOcassa})),
                  c.cassa)
            << c.sequenza.toStdString() << " " << c.netti;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE (OPERMOMA = ?1 OR OPEMAGACOLLE = ?1) AND "
                                             "TCLIFOR = 'C' AND SEZIONE = 'D' AND IMPORTODOC = ?2"),
                              {c.nota, c.rimborso.toVariant()})
                      .toInt(),
                  1)
            << c.sequenza.toStdString() << " " << c.netti;
    }
}

// A printed sequence run again step by step (skipped without VELMO_CASUALI_SEQUENZA;
// VELMO_CASUALI_NETTI=1 for prices without VAT), with the check's findings where it stops adding up.
TEST_F(OperazioniCasuali, Ripeti) {
    const QString testo = QString::fromLocal8Bit(qgetenv("VELMO_CASUALI_SEQUENZA"));
    if (testo.trimmed().isEmpty())
        GTEST_SKIP() << "VELMO_CASUALI_SEQUENZA non impostata";
    const std::vector<Mossa> mosse = leggeSequenza(testo);
    ASSERT_FALSE(mosse.empty()) << "sequenza non leggibile";
    QString rapporto;
    const int caduta = esegui(mosse, numeroDa("VELMO_CASUALI_NETTI", 0) != 0, &rapporto);
    // VELMO_CASUALI_COPIA=<file>: the archive as the replay left it, to look at.
    if (const QString copia = qEnvironmentVariable("VELMO_CASUALI_COPIA"); !copia.isEmpty()) {
        QFile::remove(copia);
        db().execute(QStringLiteral("VACUUM INTO ?"), {copia});
    }
    EXPECT_LT(caduta, 0) << "l'archivio non quadra dopo l'operazione " << caduta + 1 << " ("
                         << (caduta >= 0 ? descrivi(mosse[size_t(caduta)]).toStdString() : std::string()) << "):\n"
                         << rapporto.toStdString();
}

// ROSSI's delivery note 42 of two copies of LIB1 at 10,00 (VAT 4 %), numbered; invoice 43 of
// ROSSI, numbered, which takes it whole.
const char* const kBollaDaFatturare =
    "NuovoDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) NumeraDocumento(0,0,0,0,0,0) ";

// A delivery note asks for nothing on its own: what was collected on it is the customer's money in
// hand. The invoice that takes it asks for its goods once (the customer's account, revenue and VAT
// charged by one entry) and holds what the note collected; deleted, the note keeps only its
// collections and nothing is charged. What the pages ask adds up to the customer's account.
TEST_F(OperazioniCasuali, LaBollaFatturataChiedeLaMerceUnaVoltaSola) {
    const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
    const char* const fattura = "NumeraDocumento(1,0,0,0,0,0) FatturazioneDdt(1,255,0,0,0,0) ";
    const char* const incasso = "IncassoDdt(0,0,1,1999,0,0) ";
    const char* const elimina = "EliminaDocumento(1,0,0,0,0,0)";
    const struct {
        bool incassata, eliminata;
        vb::Currency cliente, bollaPagato, fatturaPagato, fatturaDifferenza;
    } casi[] = {
        {false, false, eur(2000), {}, {}, eur(2000)},
        {true, false, {}, {}, eur(2000), {}},
        {false, true, {}, {}, {}, {}},
        {true, true, -eur(2000), eur(2000), {}, {}},
    };
    const qint64 bolla = 42, numeroFattura = 43;
    // A balance summed in the engine: debits less credits of an account.
    const auto saldo = [&](const char* tclifor, const QString& conto) {
        return vb::Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT IFNULL(SUM(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM vlm_01m "
                           "WHERE TCLIFOR = ? AND CONTO = ?"),
            {QLatin1String(tclifor), conto}));
    };
    const auto testata = [&](const char* tabella, qint64 op) {
        return db().openRecordset(QStringLiteral("SELECT IFNULL(PAGATO, 0), IFNULL(DIFFERENZA, 0) FROM %1 "
                                                 "WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                                      .arg(QLatin1String(tabella)),
                                  {op});
    };
    for (const auto& c : casi) {
        const QString sequenza = QLatin1String(kBollaDaFatturare) + QLatin1String(c.incassata ? incasso : "") +
                                 QLatin1String(fattura) + QLatin1String(c.eliminata ? elimina : "");
        SCOPED_TRACE(sequenza.toStdString());
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(sequenza), false, &rapporto), 0) << rapporto.toStdString();

        // Charged once while the invoice stands, by nobody once it is gone.
        const vb::Currency merce = c.eliminata ? vb::Currency() : eur(2000);
        EXPECT_EQ(saldo("C", QStringLiteral("ROSSI")), c.cliente);
        EXPECT_EQ(-saldo("O", ctx().CONTOvendite) - saldo("O", ctx().CONTOivavendite), merce);
        EXPECT_EQ(-saldo("O", ctx().CONTOivavendite), c.eliminata ? vb::Currency() : eur(77));
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT OPERAZIONE) FROM vlm_01m WHERE TCLIFOR = 'O' AND CONTO = ? "
                                             "AND IMPORTODOC <> 0"),
                              {ctx().CONTOvendite})
                      .toInt(),
                  c.eliminata ? 0 : 1);
        EXPECT_EQ(saldo("O", ctx().CONTOcassa), c.incassata ? eur(2000) : vb::Currency());

        db::Recordset n = testata("vlm_01tb", bolla);
        ASSERT_FALSE(n.EOF_());
        EXPECT_EQ(n.field(0).cur(), c.bollaPagato);
        vb::Currency chiesto = n.field(1).cur();
        db::Recordset f = testata("vlm_01t", numeroFattura);
        ASSERT_EQ(f.EOF_(), c.eliminata);
        if (!c.eliminata) {
            EXPECT_EQ(f.field(0).cur(), c.fatturaPagato);
            EXPECT_EQ(f.field(1).cur(), c.fatturaDifferenza);
            chiesto += f.field(1).cur();
        }
        EXPECT_EQ(chiesto, c.cliente);
    }
}

// A voucher invoiced whole, the invoice standing and then deleted (ROSSI, LIB1 at 10,00, VAT 4 %).
struct BuonoFatturato {
    const char *sequenza, *elimina, *tabella;
    qint64 buono, fattura;
    qint64 merce, iva; // cents
};

// An unnumbered operation of two copies; a counter sale suspended into a voucher.
const BuonoFatturato kBuoniFatturati[] = {
    {"NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) NumeraDocumento(1,0,0,0,0,0) "
     "FatturazioneBuoni(1,1,0,0,0,0)",
     "EliminaDocumento(1,0,0,0,0,0)", "vlm_01t", 42, 43, 2000, 77},
    {"VenditaAlBanco(0,0,0,0,0,0) BancoAlCliente(0,2,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) NumeraDocumento(0,0,0,0,0,0) "
     "FatturazioneBuoni(0,1,0,0,0,0)",
     "EliminaDocumento(0,0,0,0,0,0)", "vlm_01tb", 43, 44, 100, 4},
};

// A booking sold one copy.
const BuonoFatturato kPrenotazioneFatturata = {
    "NuovoDocumento(0,0,0,0,0,0) NuovaPrenotazione(0,0,0,0,0,0) VenditaBanco(0,0,0,0,1,1) NumeraDocumento(0,0,0,0,0,0) "
    "FatturazioneBuoni(0,1,0,0,0,0)",
    "EliminaDocumento(0,0,0,0,0,0)", "vlm_01t", 43, 42, 1000, 38};

// A voucher asks for its goods once: invoiced, its own entry stops charging what the invoice now
// charges (the customer's account, revenue and VAT hold the goods once, and what the two pages ask
// adds up to the customer's account); the invoice deleted, the voucher asks for them again alone.
class BuonoChiestoUnaVolta : public OperazioniCasuali {
protected:
    void prova(const BuonoFatturato& c) {
        const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
        const auto saldo = [&](const char* tclifor, const QString& conto) {
            return vb::Currency::fromVariant(db().scalar(
                QStringLiteral("SELECT IFNULL(SUM(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM "
                               "vlm_01m WHERE TCLIFOR = ? AND CONTO = ?"),
                {QLatin1String(tclifor), conto}));
        };
        const auto differenza = [&](const char* tabella, qint64 op) {
            return vb::Currency::fromVariant(db().scalar(
                QStringLiteral("SELECT IFNULL(DIFFERENZA, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                    .arg(QLatin1String(tabella)),
                {op}));
        };
        SCOPED_TRACE(c.sequenza);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(c.sequenza)), false, &rapporto), 0) << rapporto.toStdString();
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT OPEFATDIF FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                                  .arg(QLatin1String(c.tabella)),
                              {c.buono})
                      .toLongLong(),
                  c.fattura);
        for (bool eliminata : {false, true}) {
            SCOPED_TRACE(eliminata ? "fattura eliminata" : "fattura in piedi");
            if (eliminata) {
                ASSERT_LT(prosegui(leggeSequenza(QLatin1String(c.elimina)), &rapporto), 0) << rapporto.toStdString();
                ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                      {c.fattura})
                              .toInt(),
                          0);
            }
            EXPECT_EQ(saldo("C", QStringLiteral("ROSSI")), eur(c.merce));
            EXPECT_EQ(-saldo("O", ctx().CONTOvendite) - saldo("O", ctx().CONTOivavendite), eur(c.merce));
            EXPECT_EQ(-saldo("O", ctx().CONTOivavendite), eur(c.iva));
            const vb::Currency chiesto =
                differenza(c.tabella, c.buono) + (eliminata ? vb::Currency() : differenza("vlm_01t", c.fattura));
            EXPECT_EQ(chiesto, eur(c.merce));
        }
    }
};

TEST_F(BuonoChiestoUnaVolta, IlBuonoFatturatoChiedeLaMerceUnaVoltaSola) {
    for (const BuonoFatturato& c : kBuoniFatturati)
        prova(c);
}

TEST_F(BuonoChiestoUnaVolta, LaPrenotazioneFatturataChiedeLaMerceUnaVoltaSola) { prova(kPrenotazioneFatturata); }

// The reduced edition moves a voucher's own lines into the invoice that takes it: the goods are
// asked for once all the same, the invoice standing and deleted.
TEST_F(BuonoChiestoUnaVolta, NellEdizioneRidottaIlBuonoChiedeLaMerceUnaVoltaSola) {
    util::setCurrentEdition(util::Edition::Velmobase);
    struct Ripristina {
        ~Ripristina() { util::setCurrentEdition(util::Edition::Velmomax); }
    } ripristina;
    for (const BuonoFatturato& c : kBuoniFatturati)
        prova(c);
    prova(kPrenotazioneFatturata);
}

// ROSSI's operation 42 of two copies of LIB1 at 10,00 (VAT 4 %) and one of CAN1 at 2,50 (VAT 22 %),
// unnumbered, invoiced as a voucher; CAN1's copy then given back (F3) from the last invoice, which
// keeps LIB1's.
const struct CopiaRestituita {
    const char* sequenza;
    std::vector<qint64> fatture; // the invoices of the chain, the last one last
} kCopieRestituite[] = {
    // straight into the numbered invoice 43
    {"NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) RigaVendita(0,1,1,0,1,1) "
     "NumeraDocumento(1,0,0,0,0,0) FatturazioneBuoni(1,1,0,0,0,0) StornoVendita(1,1,0,0,0,0)",
     {43}},
    // into the unnumbered operation 43, itself invoiced as a voucher into the numbered invoice 44
    {"NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) "
     "RigaVendita(0,1,1,0,1,1) NumeraDocumento(2,0,0,0,0,0) FatturazioneBuoni(1,1,0,0,0,0) FatturazioneBuoni(2,1,0,0,0,0) "
     "StornoVendita(2,1,0,0,0,0)",
     {43, 44}},
    // straight, then the voucher saved from its foot and its entry posted again from its rows
    {"NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) RigaVendita(0,1,1,0,1,1) "
     "NumeraDocumento(1,0,0,0,0,0) FatturazioneBuoni(1,1,0,0,0,0) StornoVendita(1,1,0,0,0,0) SalvaVendita(0,0,0,1,1,3) "
     "RipostaVendita(0,0,0,0,0,0)",
     {43}},
};

// A copy given back from the invoice frees its voucher, whose own entry charges again the goods
// the copy stood for, and only those: the invoice still charges the copies it keeps. The
// customer's account, revenue and VAT hold each good once, and what the pages ask adds up to the
// customer's account; the invoices deleted, last first, the voucher asks for all its goods alone.
TEST_F(BuonoChiestoUnaVolta, UnaCopiaRestituitaLasciaAllaFatturaQuelleCheTiene) {
    const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
    const auto saldo = [&](const char* tclifor, const QString& conto) {
        return vb::Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT IFNULL(SUM(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM "
                           "vlm_01m WHERE TCLIFOR = ? AND CONTO = ?"),
            {QLatin1String(tclifor), conto}));
    };
    const auto chiesto = [&] {
        return vb::Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT IFNULL(SUM(DIFFERENZA), 0) FROM vlm_01t WHERE TIPO = 'VF' AND CLIFOR = 'ROSSI'")));
    };
    for (const CopiaRestituita& c : kCopieRestituite) {
        SCOPED_TRACE(c.sequenza);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(c.sequenza)), false, &rapporto), 0) << rapporto.toStdString();
        // CAN1 free again on the voucher, LIB1 still its invoice's.
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                             "CODICE = 'CAN1'"),
                              {c.fatture.back()})
                      .toInt(),
                  0);
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                             "CODICE = 'LIB1'"),
                              {c.fatture.back()})
                      .toInt(),
                  1);
        std::vector<qint64> rimaste = c.fatture;
        for (;;) {
            SCOPED_TRACE(QStringLiteral("fatture rimaste: %1").arg(rimaste.size()).toStdString());
            EXPECT_EQ(saldo("C", QStringLiteral("ROSSI")), eur(2250));
            EXPECT_EQ(-saldo("O", ctx().CONTOvendite) - saldo("O", ctx().CONTOivavendite), eur(2250));
            EXPECT_EQ(-saldo("O", ctx().CONTOivavendite), eur(77 + 45));
            EXPECT_EQ(chiesto(), eur(2250));
            if (rimaste.empty())
                break;
            // The last invoice of the chain, at its place among the operations.
            const std::string elimina = "EliminaDocumento(" + std::to_string(rimaste.back() - 42) + ",0,0,0,0,0)";
            rimaste.pop_back();
            ASSERT_LT(prosegui(leggeSequenza(QString::fromStdString(elimina)), &rapporto), 0) << rapporto.toStdString();
        }
    }
}

// The archive check holds a voucher one copy of which came back to the rows no invoice holds: its
// own entry charging the goods the invoice kept as well (ROSSI and the sales account 20,00 more,
// what the voucher charged before) is found.
TEST_F(BuonoChiestoUnaVolta, LaVerificaTrovaLaCopiaRestituitaCheChiedeAncheLeAltre) {
    QString rapporto;
    ASSERT_LT(esegui(leggeSequenza(QLatin1String(kCopieRestituite[0].sequenza)), false, &rapporto), 0)
        << rapporto.toStdString();
    ASSERT_TRUE(verifica().empty());
    for (const auto& [tclifor, conto] : {std::pair{"C", QStringLiteral("ROSSI")}, std::pair{"O", ctx().CONTOvendite}})
        ASSERT_EQ(db().execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = IMPORTODOC + 20 WHERE OPERMOMA = 42 AND "
                                              "TIPOMOMA = 'VF' AND OPERAZIONE = (SELECT OPERCO FROM vlm_01t WHERE "
                                              "OPERAZIONE = 42 AND TIPO = 'VF') AND TCLIFOR = ? AND CONTO = ?"),
                               {QLatin1String(tclifor), conto}),
                  1)
            << tclifor;
    rapporto = posting::verifica::elenco(verifica());
    // The rows no invoice holds are CAN1's 2,50; the entry says 22,50.
    EXPECT_TRUE(rapporto.contains(
        QLatin1String("vlm_01m operazione 42 VF - riga del cliente = totale del documento: righe 2,5, archivio 22,5")))
        << rapporto.toStdString();
}

// A copy record written before copies kept their source's quality code (TQUASORG Null) holds no
// row of another quality, to the program as to the check: a voucher's entry booking those goods
// as revenue is no fault of it.
TEST_F(OperazioniCasuali, LaCopiaSenzaQualitaNonTieneLaRigaPerLaVerifica) {
    const BuonoFatturato& c = kBuoniFatturati[0];
    QString rapporto;
    ASSERT_LT(esegui(leggeSequenza(QLatin1String(c.sequenza)), false, &rapporto), 0) << rapporto.toStdString();
    ASSERT_GT(db().execute(QStringLiteral("UPDATE vlm_acquisiti SET TQUASORG = NULL WHERE OPESORG = ? AND TIPO = 'VF'"),
                           {c.buono}),
              0);
    ASSERT_GT(db().execute(QStringLiteral("UPDATE vlm_01c SET TQUA = 'U' WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                          "TRIM(IFNULL(CODICE, '')) <> ''"),
                           {c.buono}),
              0);
    ASSERT_EQ(db().execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = 1 WHERE OPERMOMA = ?1 AND TIPOMOMA = 'VF' AND "
                                          "OPERAZIONE = (SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ?1 AND TIPO = 'VF') "
                                          "AND TCLIFOR = 'O' AND CONTO = ?2"),
                           {c.buono, ctx().CONTOvendite}),
              1);
    rapporto = posting::verifica::elenco(verifica());
    EXPECT_FALSE(rapporto.contains(QLatin1String("ricavo della propria registrazione"))) << rapporto.toStdString();
}

// The archive check finds a voucher invoiced whole whose own entry still books its goods as
// revenue, for each kind of voucher it knows (an archive written before its invoicing silenced it:
// the revenue put back by hand); a delivery note invoiced whole stays clean.
TEST_F(OperazioniCasuali, LaVerificaTrovaIlBuonoFatturatoCheAddebitaAncora) {
    for (const BuonoFatturato& c : {kBuoniFatturati[0], kBuoniFatturati[1], kPrenotazioneFatturata}) {
        SCOPED_TRACE(c.sequenza);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(c.sequenza)), false, &rapporto), 0) << rapporto.toStdString();
        ASSERT_EQ(db().execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = 1 WHERE OPERMOMA = ?1 AND TIPOMOMA = 'VF' "
                                              "AND OPERAZIONE = (SELECT OPERCO FROM %1 WHERE OPERAZIONE = ?1 AND TIPO = "
                                              "'VF') AND TCLIFOR = 'O' AND CONTO = ?2")
                                   .arg(QLatin1String(c.tabella)),
                               {c.buono, ctx().CONTOvendite}),
                  1);
        rapporto = posting::verifica::elenco(verifica());
        EXPECT_TRUE(rapporto.contains(QLatin1String("ricavo della propria registrazione"))) << rapporto.toStdString();
    }
    QString rapporto;
    EXPECT_LT(esegui(leggeSequenza(QLatin1String(kBollaDaFatturare) +
                                   QLatin1String("NumeraDocumento(1,0,0,0,0,0) FatturazioneDdt(1,255,0,0,0,0)")),
                     false, &rapporto),
              0)
        << rapporto.toStdString();
}

// The ledger follows a voucher an invoice took and the invoice with it, each good asked of the
// customer once: the invoice asks for the rows it copied, the voucher for the rest; a copy given
// back, the invoice deleted, the voucher asks for its goods again; a booking's row delivered after
// its invoicing is the booking's; the voucher's money stands with the invoice that asks for its
// goods. Each rule's sequence passes; the archive then given the figure a program charging twice
// would leave (the document asking that much again, its customer owing it again), the ledger names
// the document and the customer's balance.
TEST_F(OperazioniCasuali, IlLibroTrovaLaMerceDelBuonoChiestaDueVolte) {
    const char* const buono = "NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) "
                              "NumeraDocumento(1,0,0,0,0,0) FatturazioneBuoni(1,1,0,0,0,0) ";
    const struct {
        const char* regola;
        QString sequenza;
        const char* tabella;
        qint64 operazione, buono;
        qint64 centesimi;
    } casi[] = {
        {"il buono fatturato non chiede la merce della fattura", QLatin1String(buono), "vlm_01t", 42, 42, 2000},
        {"la fattura chiede la merce del buono una volta", QLatin1String(buono), "vlm_01t", 43, 42, 2000},
        {"la copia ridata torna al buono, non resta alla fattura", QLatin1String(buono) + QLatin1String("StornoVendita(1,0,0,0,0,0)"),
         "vlm_01t", 43, 42, 2000},
        {"la fattura eliminata ridà la merce al buono, che non la perde", QLatin1String(buono) + QLatin1String("EliminaDocumento(1,0,0,0,0,0)"),
         "vlm_01t", 42, 42, -2000},
        {"la consegna dopo la fattura resta della prenotazione",
         QStringLiteral("NuovoDocumento(0,0,0,0,0,0) NuovaPrenotazione(0,0,0,0,0,0) Prenota(0,1,0,0,1,1) NumeraDocumento(0,0,0,0,0,0) "
                        "FatturazioneBuoni(0,1,0,0,0,0) Consegna(0,0,1,0,1,1)"),
         "vlm_01t", 42, 43, 250},
        {"l'incasso del buono sta con la fattura che ne chiede la merce",
         QStringLiteral("VenditaAlBanco(620,172,971,333,755,308) NuovoDocumento(561,172,381,813,496,588) "
                        "BancoAlCliente(504,871,124,419,214,91) FatturazioneBuoni(137,2,677,833,631,244)"),
         "vlm_01t", 43, 44, 1300},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.regola);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(c.sequenza), false, &rapporto), 0) << rapporto.toStdString();
        const libro::Chiave k{QLatin1String(c.tabella), c.operazione, QStringLiteral("VF")};
        const libro::Documento* v = libro().trova({QStringLiteral("vlm_01t"), c.buono, QStringLiteral("VF")});
        ASSERT_TRUE(v && libro().trova(k));
        EXPECT_EQ(v->fuori, QString());
        EXPECT_EQ(libro().trova(k)->fuori, QString());
        libro().primaDelPasso(db());
        const QString cliente =
            db().scalar(QStringLiteral("SELECT CLIFOR FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(QLatin1String(c.tabella)),
                        {c.operazione})
                .toString();
        const vb::Currency di = vb::Currency::fromRaw(c.centesimi * 100);
        db().execute(QStringLiteral("UPDATE %1 SET DIFFERENZA = IFNULL(DIFFERENZA, 0) + ? WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                         .arg(QLatin1String(c.tabella)),
                     {di.toVariant(), c.operazione});
        db().execute(QStringLiteral("UPDATE vlm_cl SET SALDO = IFNULL(SALDO, 0) + ? WHERE CODICE = ?"), {di.toVariant(), cliente});
        libro().tocca(k);
        const QString trovato = libro().dopoIlPasso(db(), QStringLiteral("prova"), true).join(QLatin1Char('\n'));
        EXPECT_TRUE(trovato.contains(QStringLiteral("operazione %1 VF: DIFFERENZA libro").arg(c.operazione))) << trovato.toStdString();
        EXPECT_TRUE(trovato.contains(QStringLiteral("libro: saldo C|") + cliente)) << trovato.toStdString();
    }
}

// ROSSI's operation 42 (two LIB1 at 10,00, two CAN1 at 2,50) invoiced as a voucher into invoice 43:
// while 43 holds its goods, whole or in part (a LIB1 copy given back), 42 is given no invoice number of
// its own, whether typed or the number of an invoice deleted, and asks only for what 43 does not
// hold; 43 deleted, 42 takes its number and asks for all its goods. Each good is asked of ROSSI once.
TEST_F(OperazioniCasuali, LOperazioneCheUnaFatturaTieneNonPrendeUnNumeroSuo) {
    const QString buono = QStringLiteral("NuovoDocumento(0,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) RigaVendita(0,0,1,1,1,1) "
                                         "RigaVendita(0,1,1,1,1,1) NumeraDocumento(1,0,0,0,0,0) FatturazioneBuoni(1,1,0,0,0,0) ");
    const QString ridata = QStringLiteral("StornoVendita(1,0,0,0,0,0) ");
    const QString altra = QStringLiteral("NuovoDocumento(0,0,0,0,0,0) RigaVendita(2,0,1,1,1,1) NumeraDocumento(2,0,0,0,0,0) ");
    const struct {
        const char* caso;
        QString sequenza;
        bool numerata;
        qint64 chiede42, chiede43;  // cents
    } casi[] = {
        {"tenuta intera, numero digitato", buono + QStringLiteral("NumeraDocumento(0,0,0,0,0,0)"), false, 0, 2500},
        {"una copia ridata, numero digitato", buono + ridata + QStringLiteral("NumeraDocumento(0,0,0,0,0,0)"), false, 2000, 500},
        {"una copia ridata, il numero di una fattura eliminata", buono + ridata + altra + QStringLiteral("NumeroRidato(1,0,0,0,1,1)"),
         false, 2000, 500},
        {"la fattura eliminata, il suo numero all'operazione", buono + ridata + altra + QStringLiteral("NumeroRidato(0,0,0,0,1,1)"),
         true, 2500, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(c.sequenza), false, &rapporto), 0) << rapporto.toStdString();
        const QString fat =
            db().scalar(QStringLiteral("SELECT IFNULL(TRIM(FAT), '') FROM vlm_01t WHERE OPERAZIONE = 42 AND TIPO = 'VF'")).toString();
        EXPECT_EQ(!fat.isEmpty(), c.numerata) << fat.toStdString();
        EXPECT_EQ(ultimiMessaggi_.contains(QStringLiteral(
                      "Attenzione : Impossibile modificare, operazione già fatturata (operazione di magazzino 43).")),
                  !c.numerata)
            << ultimiMessaggi_.join(QStringLiteral(" | ")).toStdString();
        for (const auto& [operazione, centesimi] : {std::pair{42, c.chiede42}, std::pair{43, c.chiede43}}) {
            if (centesimi < 0)
                continue;
            const libro::Documento* d = libro().trova({QStringLiteral("vlm_01t"), operazione, QStringLiteral("VF")});
            ASSERT_TRUE(d) << operazione;
            EXPECT_EQ(d->fuori, QString()) << operazione;
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT IFNULL(DIFFERENZA, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                  {operazione})
                          .toDouble(),
                      centesimi / 100.0)
                << operazione;
        }
    }
}

// What an invoiced voucher still asks for on its own is collected on its page: what is left to
// collect there is what the customer owes on it. BIANCHI's operation 42 of DVD1 with 5,60 of
// transport, invoiced as a voucher, asks 6,83 (no invoice takes a voucher's expenses); ROSSI's
// booking 43, invoiced with a copy of CAN1 booked, then CAN1 delivered, asks 2,50 for it.
TEST_F(OperazioniCasuali, LeSpeseDelBuonoFatturatoSiIncassano) {
    const struct {
        const char* sequenza;
        qint64 buono, centesimi;
    } casi[] = {
        {"NuovoDocumento(969,934,476,571,114,91) RigaVendita(69,93,440,395,310,886) SalvaVendita(489,410,810,518,676,126) "
         "NuovoDocumento(648,577,94,13,705,692) FatturazioneBuoni(577,796,211,277,778,225)",
         42, 683},
        {"NuovoDocumento(0,0,0,0,0,0) NuovaPrenotazione(0,0,0,0,0,0) Prenota(0,1,0,0,1,1) NumeraDocumento(0,0,0,0,0,0) "
         "FatturazioneBuoni(0,1,0,0,0,0) Consegna(0,0,1,0,1,1)",
         43, 250},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sequenza);
        QString rapporto;
        ASSERT_LT(esegui(leggeSequenza(QLatin1String(c.sequenza)), false, &rapporto), 0) << rapporto.toStdString();
        const vb::Currency chiede = vb::Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {c.buono}));
        EXPECT_EQ(chiede, vb::Currency::fromRaw(c.centesimi * 100));
        EXPECT_EQ(posting::incassi::residuo(db(), c.buono, QStringLiteral("VF"), QStringLiteral("vlm_01t")), chiede);
        // Its page takes what it asks, not a cent more.
        const QString cliente =
            db().scalar(QStringLiteral("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {c.buono}).toString();
        const auto pagina = [&](vb::Currency importo) {
            return posting::incassi::rifiuto(db(), {posting::incassi::dellaPagina(c.buono, QStringLiteral("VF"), QString(), QString(),
                                                                                  QStringLiteral("C"), cliente, QStringLiteral("A"), importo)});
        };
        EXPECT_EQ(pagina(chiede), QString());
        EXPECT_NE(pagina(chiede + vb::Currency::fromRaw(100)), QString());
        EXPECT_TRUE(verifica().empty()) << posting::verifica::elenco(verifica()).toStdString();
    }
}

// A booking's write-off passes with its money to the invoice that takes its goods: the invoice
// asks for nothing of what was written off. BIANCHI's booking 43 sold DVD1 (15,85 with VAT),
// written off whole, invoiced as a voucher into 44: BIANCHI owes nothing, so 44 asks nothing.
TEST_F(OperazioniCasuali, LAbbuonoDelBuonoNonSiChiedeDiNuovo) {
    QString rapporto;
    ASSERT_LT(esegui(leggeSequenza(QStringLiteral("NuovoDocumento(977,496,953,682,485,20) NuovaPrenotazione(745,816,899,844,760,250) "
                                                  "VenditaBanco(450,703,139,476,16,265) PagamentoPrenotazione(736,682,672,980,788,38) "
                                                  "NuovoDocumento(78,37,569,762,56,622) FatturazioneBuoni(48,545,77,159,567,572)")),
                     true, &rapporto),
              0)
        << rapporto.toStdString();
    EXPECT_EQ(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = 'BIANCHI'"))), vb::Currency());
    EXPECT_EQ(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 44 AND TIPO = 'VF'"))),
              vb::Currency());
    EXPECT_EQ(posting::incassi::residuo(db(), 44, QStringLiteral("VF"), QStringLiteral("vlm_01t")), vb::Currency());
}

// A counter sale handed to VERDI as a voucher (LIB2 18,90 at 4 %, three CAN1 at 2,50 at 22 %, 21,12
// collected), invoiced, the invoice deleted: the voucher asks again for all its goods, 5,28 left.
TEST_F(OperazioniCasuali, LaSospesaDellaFatturaEliminataChiedeTutto) {
    QString rapporto;
    ASSERT_LT(esegui(leggeSequenza(QStringLiteral("NuovoDocumento(533,553,322,477,808,921) NuovoDocumento(177,191,830,256,810,818) "
                                                  "EliminaDocumento(672,932,625,58,767,628) NuovoDocumento(704,551,576,662,541,789) "
                                                  "NumeraDocumento(372,131,716,275,332,722) VenditaAlBanco(306,175,728,941,871,404) "
                                                  "BancoAlCliente(76,836,47,675,629,584) FatturazioneBuoni(964,566,166,113,49,670) "
                                                  "EliminaDocumento(0,0,0,0,0,0)")),
                     false, &rapporto),
              0)
        << rapporto.toStdString();
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 43 AND TIPO = 'VF'")).toInt(), 0);
    EXPECT_EQ(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT DIFFERENZA FROM vlm_01tb WHERE OPERAZIONE = 46 AND TIPO = 'VF'"))),
              vb::Currency::fromRaw(52800));
    EXPECT_EQ(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = 'VERDI'"))),
              vb::Currency::fromRaw(52800));
}

// One copy of a counter sale made a customer's voucher given back from its invoice: the voucher
// charges again that row alone, with that row's VAT, the invoice keeping the others.
TEST_F(OperazioniCasuali, LaSospesaConUnaCopiaRidataChiedeLaSuaIva) {
    QString rapporto;
    ASSERT_LT(esegui(leggeSequenza(QStringLiteral("VenditaAlBanco(0,1,0,1,0,0) BancoAlCliente(0,2,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) "
                                                  "NumeraDocumento(0,0,0,0,0,0) FatturazioneBuoni(0,1,0,0,0,0) "
                                                  "StornoVendita(0,1,0,0,0,0)")),
                     false, &rapporto),
              0)
        << rapporto.toStdString();
    // LIB1 10,00 at 4% is the voucher's again; CAN1, VAT 22%, stays the invoice's.
    const struct {
        const char* conto;
        const char* sezione;
        qint64 importo;
    } attese[] = {{"ROSSI", "D", 100000}, {"0501", "A", 96200}, {"0301", "A", 3800}};
    for (const auto& a : attese)
        EXPECT_EQ(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = 43 AND "
                                                                       "TIPOMOMA = 'VF' AND DAMAGAZZ = 1 AND CONTO = ? AND SEZIONE = ?"),
                                                        {QString::fromLatin1(a.conto), QString::fromLatin1(a.sezione)})),
                  vb::Currency::fromRaw(a.importo))
            << a.conto;
}

// Found by seed 4700006 (prices with VAT), once the ledger followed vouchers: a delivery note's
// collection of 0,21 made on its page was missing from its PAGATO after its invoice's number was
// given back three times (the invoice holding the note had been taken as a voucher in between).
// Its shortest form is the number-given-back road of LIncassoDellaBollaSegueLOperazioneCheLaTiene.
TEST_F(OperazioniCasuali, LIncassoDellaBollaRestaDopoINumeriRidati) {
    QString rapporto;
    EXPECT_LT(esegui(leggeSequenza(QStringLiteral(
                                 "NuovoDocumento(182,136,20,424,170,118) NuovoDocumento(170,15,156,584,353,377) "
                                 "EliminaDocumento(54,23,364,930,484,489) NuovaPrenotazione(973,806,725,180,312,654) "
                                 "NuovoDocumento(418,230,477,2,308,787) NuovoDocumento(173,603,653,166,27,632) "
                                 "NuovoDocumento(539,859,338,229,437,518) NuovoDocumento(0,659,31,172,120,797) "
                                 "NuovoDocumento(42,269,316,868,147,389) NuovoDocumento(853,494,383,623,655,785) "
                                 "EliminaDocumento(585,175,379,62,867,338) NumeraDocumento(914,872,749,220,180,99) "
                                 "NuovoDocumento(381,841,354,253,764,967) NuovoDocumento(350,145,5,409,371,160) "
                                 "NumeraDocumento(776,880,841,30,421,145) NuovoDocumento(288,228,566,899,849,573) "
                                 "SalvaVendita(752,727,179,179,927,968) IncassoDdt(657,806,433,20,738,590) "
                                 "RigaVendita(512,614,675,45,760,709) NumeraDocumento(977,592,671,57,442,614) "
                                 "NuovoDocumento(953,957,392,214,556,127) NumeraDocumento(313,103,337,740,289,359) "
                                 "FatturazioneDdt(735,183,797,23,508,715) CambioCliente(405,361,192,318,220,643) "
                                 "NuovoDocumento(558,968,377,239,635,136) NumeroRidato(568,428,571,771,570,854) "
                                 "FatturazioneBuoni(16,625,251,712,6,782) NumeroRidato(81,457,784,90,215,530) "
                                 "NumeroRidato(825,559,988,266,637,673) NumeroRidato(84,582,429,194,32,977)")),
                     false, &rapporto),
              0)
        << rapporto.toStdString();
}

// ROSSI's delivery note 42 (two LIB1 at 10,00) collected whole on its page; operation 43, not
// numbered, takes it (invoicing it whole, or acquiring its row whole); invoice 44 takes 43 as a
// voucher. Whichever road gives 43 back (44 deleted, its number given to another invoice, 43's
// goods given back on it, 43 taken again by another invoice which goes too), 43 holds the note's
// 20,00 again as the note's money, and deleting 43 leaves them to the note: paid, and nothing
// counted twice.
TEST_F(OperazioniCasuali, LIncassoDellaBollaSegueLOperazioneCheLaTiene) {
    const auto eur = [](qint64 centesimi) { return vb::Currency::fromRaw(centesimi * 100); };
    const char* const prese[] = {"FatturazioneDdt(0,255,0,0,0,0) ", "AcquisizioneDdt(1,0,0,0,1,0) "};
    const char* const strade[] = {
        "EliminaDocumento(2,0,0,0,0,0)",
        "NumeroRidato(0,0,0,0,0,1)",
        "StornoVendita(2,0,0,0,0,0) EliminaDocumento(2,0,0,0,0,0)",
        "EliminaDocumento(2,0,0,0,0,0) NuovoDocumento(0,0,0,0,0,0) NumeraDocumento(2,0,0,0,0,0) "
        "FatturazioneBuoni(1,1,0,0,0,0) EliminaDocumento(2,0,0,0,0,0)",
    };
    const qint64 bolla = 42, operazione = 43;
    const auto pagato = [&](const char* tabella, qint64 op) {
        return vb::Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT IFNULL(PAGATO, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(QLatin1String(tabella)),
                        {op}));
    };
    // The collection's lines: on `op`, naming the note or nothing.
    const auto incasso = [&](qint64 op, qint64 nomina) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND EXOPERMOMA = ? "
                                          "AND IMPORTODOC = 20"),
                           {op, nomina})
            .toInt();
    };
    for (const char* presaDa43 : prese) {
        for (const char* strada : strade) {
            const QString presa = QLatin1String(kBollaDaFatturare) + QStringLiteral("IncassoDdt(0,0,1,1999,0,0) ") +
                                  QLatin1String(presaDa43) +
                                  QStringLiteral("NuovoDocumento(0,0,0,0,0,0) NumeraDocumento(2,0,0,0,0,0) "
                                                 "FatturazioneBuoni(1,1,0,0,0,0) ");
            SCOPED_TRACE((QLatin1String(presaDa43) + QLatin1String(strada)).toStdString());
            QString rapporto;
            ASSERT_LT(esegui(leggeSequenza(presa + QLatin1String(strada)), false, &rapporto), 0) << rapporto.toStdString();
            EXPECT_EQ(pagato("vlm_01t", operazione), eur(2000));
            EXPECT_EQ(pagato("vlm_01tb", bolla), vb::Currency());
            EXPECT_EQ(incasso(operazione, bolla), 2);

            const QString poi = presa + QLatin1String(strada) + QStringLiteral(" EliminaDocumento(1,0,0,0,0,0)");
            ASSERT_LT(esegui(leggeSequenza(poi), false, &rapporto), 0) << rapporto.toStdString();
            ASSERT_FALSE(
                db().scalar(QStringLiteral("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione}).isValid());
            EXPECT_EQ(pagato("vlm_01tb", bolla), eur(2000));
            EXPECT_EQ(incasso(bolla, 0), 2);
            // What ROSSI's documents ask adds up to ROSSI's account.
            EXPECT_EQ(vb::Currency::fromVariant(db().scalar(
                          QStringLiteral("SELECT IFNULL(SUM(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM "
                                         "vlm_01m WHERE TCLIFOR = 'C' AND CONTO = 'ROSSI'"))),
                      vb::Currency::fromVariant(db().scalar(
                          QStringLiteral("SELECT (SELECT IFNULL(SUM(DIFFERENZA), 0) FROM vlm_01t WHERE CLIFOR = 'ROSSI') + "
                                         "(SELECT IFNULL(SUM(DIFFERENZA), 0) FROM vlm_01tb WHERE CLIFOR = 'ROSSI')"))));
        }
    }
}

// Disabled while its fault stands: a refund the journal gave on a deferred invoice, gone back to
// its note with the invoice deleted (linked to the note by OPEMAGACOLLE, no OPERMOMA), stays the
// note's when the deferred invoicing takes the note again: the new invoice moves the note's own
// money and not that refund, so it asks 0,42 less than it holds and the note shows -0,42 paid.
TEST_F(OperazioniCasuali, DISABLED_IlRimborsoTornatoAllaBollaPassaAllaNuovaFatturaDifferita) {
    const char* const sequenza =
        "NuovoDocumento(146,120,570,487,993,980) RigaVendita(551,306,723,941,866,244) "
        "NumeraDocumento(927,497,630,427,333,374) SalvaVendita(683,222,303,278,472,671) "
        "IncassoDdt(268,480,974,491,387,285) FatturazioneDifferita(367,967,745,460,966,495) "
        "IncassoGiornale(989,945,69,15,185,740) EliminaDifferita(769,186,669,587,258,349) "
        "FatturazioneDifferita(416,961,167,75,892,298)";
    QString rapporto;
    EXPECT_LT(esegui(leggeSequenza(QLatin1String(sequenza)), false, &rapporto), 0) << rapporto.toStdString();
}

// Found by seed 5470009 (prices without VAT): a booking with a deposit (CV 4,16) taken by an
// invoice that another invoice then took as a voucher, reopened by a new booked row: both the
// archive and the ledger leave the deposit on the second invoice, but the booking's cap reads
// 48,98 in the archive against 53,14 in the ledger. Which side is wrong awaits its diagnosis.
TEST_F(OperazioniCasuali, DISABLED_IlTettoDellaPrenotazioneRiapertaDopoDueFatture) {
    QString rapporto;
    EXPECT_LT(esegui(leggeSequenza(QStringLiteral(
                         "NuovoDocumento(882,357,425,408,366,948) NuovoDocumento(747,121,681,746,539,853) "
                         "NuovoDocumento(621,812,204,919,362,163) NuovaPrenotazione(313,338,47,584,87,506) "
                         "Prenota(413,635,361,97,632,762) PagamentoPrenotazione(245,903,361,523,682,648) "
                         "NuovoDocumento(537,121,495,431,999,970) FatturazioneBuoni(577,476,64,438,802,290) "
                         "FatturazioneBuoni(411,702,3,596,89,280) Prenota(456,644,964,935,404,769)")),
                     true, &rapporto),
              0)
        << rapporto.toStdString();
}

// Found by seed 5820000 (prices with VAT): an invoice another invoice took as a voucher, a journal
// refund of 6,45 on it: the archive's PAGATO (353,06) leaves the refund out where the ledger nets it
// (346,61). Awaits its mend.
TEST_F(OperazioniCasuali, DISABLED_IlRimborsoDelGiornaleSullaFatturaPresaSiTogliePagato) {
    QString rapporto;
    EXPECT_LT(esegui(leggeSequenza(QStringLiteral(
                         "NuovaPrenotazione(0,519,543,304,840,529) PrenotaOrdina(710,338,355,801,494,44) NuovoDocumento(960,826,611,347,109,458) "
                         "Prenota(132,761,195,3,809,145) ModificaEliminata(589,826,91,400,661,285) SalvaVendita(48,179,473,177,55,349) "
                         "VenditaBanco(880,385,718,895,996,224) StornoPrenot(370,667,369,233,57,213) StornoPrenot(539,189,232,39,70,558) "
                         "NumeraDocumento(915,922,985,454,875,647) NuovoDocumento(375,842,469,235,461,217) RigaVendita(885,91,522,382,914,849) "
                         "CaricoOrdini(604,959,188,602,558,796) NumeraDocumento(623,671,974,736,780,421) StornoPrenot(547,754,480,428,583,177) "
                         "PrenotaOrdina(788,919,846,450,892,171) Prenota(284,176,49,719,396,764) NuovaPrenotazione(596,403,539,11,569,0) "
                         "RigaVendita(507,485,205,510,711,570) Prenota(718,544,268,273,43,565) RigaVendita(883,700,218,464,992,356) "
                         "VenditaFidelity(97,20,70,882,744,761) Prenota(348,869,653,452,789,4) PrenotaOrdina(54,625,645,277,251,307) "
                         "CaricoOrdini(470,206,659,213,866,624) CambioCliente(753,546,375,181,945,371) VenditaFidelity(658,879,754,233,147,656) "
                         "RigaVendita(125,41,253,737,317,882) NuovoAcquisto(308,43,390,340,862,524) NuovoDocumento(267,342,575,250,899,502) "
                         "PagamentoPrenotazione(774,363,304,502,583,848) RigaVendita(503,695,975,499,907,649) Prenota(824,137,891,887,191,868) "
                         "Prenota(782,477,580,102,815,899) RigaAcquisto(365,658,544,999,869,301) FatturazioneBuoni(308,352,125,624,694,933) "
                         "FatturazioneBuoni(835,38,138,720,602,943) NuovoDocumento(995,947,781,945,781,72) NuovoDocumento(599,345,880,21,809,611) "
                         "IncassoGiornale(792,911,533,719,876,745) NuovoDocumento(471,513,877,577,341,745) StornoVendita(619,336,851,544,313,805)")),
                     false, &rapporto),
              0)
        << rapporto.toStdString();
}

} // namespace
} // namespace velmo::testing
