#pragma once
// A bookshop's year played day by day through the routines the windows call, with the archive
// check every night. Seeded: the same seed plays the same year, so a failure names the seed,
// the day and the operation to replay it with.
#include "platform/db.h"
#include "posting/verifica_archivio.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmo::testing::simulazione {

// The kinds of operation a day draws from. The deferred invoicing of the notes so far is drawn
// only by a workstation (giocaPostazione); the year invoices them at each month's end. The
// supplier's delivery notes (a load by note, its invoice typed on the note's foot or entered as a
// load that takes the notes) come now and then after an operation, drawn from a stream of their
// own; those still waiting at the year's end are invoiced in January in the closing year.
enum Tipo {
    VenditaBanco, UsatoBanco, Fattura, NotaCredito, Bolla, Carico, ResoFornitore, VariazioneGiacenza,
    Saggio, VenditaFidelity, Incasso, Pagamento, Registrazione, Prenotazione, ConsegnaPrenotato, GeneraOrdini,
    CaricoOrdini, FatturazioneDifferita, BollaScuola, Buono, CaricoDeposito, InvioOrdini, VenditaStampati,
    CaricoDdt, FatturaNelPiede, FatturaDaDdt,
    // A customer's delivery note taken whole into a new sales invoice through the acquisition
    // (F9 answered Yes), then the acquisition's end; played only by workstations and kills.
    FatturaDaBolla, NumeroTipi
};
const char* nomeTipo(Tipo t);

struct Impostazioni {
    quint32 seme = 1;
    QDate dal, al;                 // the days played (Sundays are closed)
    int operazioniGiorno = 40;     // the most operations of one day
    QDate inizioScuola;            // from two weeks before it: adoptions, bookings, orders
    bool ogniOperazione = false;   // the check after every operation too, to pin the one that breaks
    // The night's check judges what the day wrote (the check with a scope); the whole check runs
    // at each month's end. Off: the whole check every night.
    bool controlloDelGiorno = true;
    // The night's check keeps what it read of stock and balances for the next night
    // (posting::verifica::Memoria), reading afresh only the day's documents and registrations;
    // with `confrontaMemoria` each night is also checked without it and the two must agree.
    bool memoria = true;
    bool confrontaMemoria = false;
    // The statements the operations ran, explained at the end against a year's statistics: those
    // that walk a big table are reported (Esito::scansioni).
    bool piani = false;
    // At each month's end, the month's costliest statements of the operations (checks left out):
    // their runs, time and engine steps a run.
    bool tempi = false;
    // Each night's check: its time, its scope and what it read whole.
    bool notti = false;
    // The month's registers compared with the documents' VAT summaries and the entries' VAT.
    bool registriIva = true;
    // The night's check also asks that every party row of a numbered document names it (what a
    // collection naming the document needs).
    bool riferimentiPartite = true;
};

struct Esito {
    bool riuscito = true;
    QString rapporto;              // the day, the operation, what the check found, the seed
    qint64 operazioni = 0;
    int giorni = 0;
    qint64 documenti = 0;          // headers of the year's archive
    int ordiniInviati = 0;         // effective order prints that sent something
    qint64 fileOrdini = 0;         // order files they wrote
    int fileTelematici = 0;        // telematic files on the fiscal forms sold
    qint64 recordTelematici = 0;   // their detail records
    int ddtNelPiede = 0;           // supplier's delivery notes completed on their foot with the invoice
    int ddtAcquisiti = 0;          // and taken into invoice loads
    double secondi = 0;
    double secondiControllo = 0;   // of them, the archive checks
    double secondiControlloIntero = 0; // of those, the whole checks
    long piccoMemoriaKb = 0;
    // The documents the ledger followed by kind, those it let go by why.
    QString libro;
    // Each month played, as it ended: "03/2024: 14702 operazioni in 233.0 s, 63.1 al secondo
    // (128.4 senza i controlli); controlli 118.5 s (51%), di cui 20.1 s il controllo intero".
    QStringList mesi;
    // With `piani`: each statement that walks a big table or a party's whole account, with its plan.
    QStringList scansioni;
    QString figure() const;
};

// Adds the year's shop to an archive made as the documents' test archive is (VAT codes,
// accounts, payment terms, LIB1, CAN1, ROSSI, BIANCHI): the generated articles, customers and
// their earlier sales (the benchmarks' generator when it is built in), the titles and parties the
// order and fidelity draws use, schools, teachers, an opening stock row per article.
void preparaArchivio(db::Database& db, int articoli, int clienti);

// What the connection writes while this lives, for the night's check of the day's work: the
// engine names every row inserted, changed or deleted, and the keys a row changed or deleted held
// before (the document, the article, the account it left).
class Scritture {
public:
    explicit Scritture(db::Database& db);
    ~Scritture();
    // What was written since the last call, as the check's scope; empty when the connection
    // changed (its writes are no longer seen).
    posting::verifica::Portata portata();
    // The engine calls back this one object.
    Scritture(const Scritture&) = delete;
    Scritture& operator=(const Scritture&) = delete;

private:
    static void nota(void* io, int, const char*, const char* tabella, long long riga);
    static void prima(void* io, struct sqlite3* db, int tipo, const char*, const char* tabella, long long, long long);
    db::Database& db_;
    struct sqlite3* handle_;
    std::map<std::string, std::set<qint64>> righe_;
    // Per table, the positions of the columns that name what a row belongs to.
    std::map<std::string, std::vector<std::pair<std::string, int>>> chiavi_;
    posting::verifica::Portata lasciate_; // what rows changed or deleted belonged to before
};

// Plays the year on the working archive (ctx().DBazienda).
Esito gioca(db::Database& db, const Impostazioni& imp);

// The year change at the end of the played year, through the year-change routines in the
// menu's order (new archive, stock, balances, suspended operations, notes and vouchers,
// consignment), and the carry-over checks. The closing archive is copied to where the year
// change looks for it. `trovato` is empty when the new year starts where the old one ended;
// `nuovo` is the new year's archive, the working one afterwards.
struct CambioAnno {
    QString trovato;
    db::DatabasePtr nuovo;
    QString riportati;  // what was open and carried: "12 copie prenotate (5 articoli), ..."
    int ddtCompletati = 0; // supplier's delivery notes of the closing year invoiced there in January
};
CambioAnno cambioAnnoEVerificaRiporti(db::Database& vecchio, const QString& azienda, int anno);

// One workstation among others on the same archive: operations of the kinds named, all on one
// day, until the time or the count is reached. No check runs meanwhile (the others write between
// its reads); the test checks the archive once every workstation has stopped. An operation
// during which the staff were told the archive was busy is counted as refused and the next one
// drawn; the engine's lock error reaching the operation itself is a fault of the routine that let
// it out, counted apart.
struct Postazione {
    quint32 seme = 1;
    QDate giorno;
    std::vector<Tipo> tipi;         // drawn at random, or in turn with `inOrdine`
    bool inOrdine = false;
    double secondi = 0;             // 0: no time limit
    qint64 operazioni = 0;          // 0: no limit
    std::function<void(qint64 n, Tipo t)> prima; // before each operation
    // After an operation: whether the staff was told meanwhile that the archive was busy
    // (nothing written, try again); it then counts as refused.
    std::function<bool()> occupato;
};
struct EsitoPostazione {
    std::map<Tipo, qint64> fatte;
    std::map<Tipo, qint64> occupato; // operations refused with the busy message
    std::map<Tipo, qint64> sfuggite; // the engine's lock error out of a routine
    QString errore;                 // the first other failure; the workstation stopped there
};
EsitoPostazione giocaPostazione(db::Database& db, const Postazione& p);

// What a posting left unfinished that only a sign-in would put right: a lock still held (the
// locks' table, a header, a delivery note, an entry), a purchase with rows but no supplier entry,
// a sale or booking with rows but no entry. Empty when everything stands whole.
QStringList nonFinito(db::Database& db);

// Peak resident memory of the process so far, in kB.
long piccoMemoriaKb();

// A whole number above 0 from the environment, or `predefinito`.
int numeroDa(const char* variabile, int predefinito);

// The working context of a workstation's user, as sign-in fills it.
void contestoPostazione(const QString& utente);

} // namespace velmo::testing::simulazione
