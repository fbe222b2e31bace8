#pragma once
// The one writer of a document's article row: the transaction around the row front end
// (AGGIUNGErigamagazzino), the row number taken inside it, what the
// document kind adds to the row (its totals, VAT share, order quantity, linked rows), and the
// way out on a refusal or a database error. The counter and bookings, the sales documents,
// purchases and goods receipt, and the sample copies write their rows through it; each kind
// says only what differs, in the hooks below.
#include "platform/db.h"
#include "platform/jeterror.h"
#include "posting/riga_magazzino.h"
#include "posting/vendita_aperta.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::posting {

// What a document kind puts into the writing of one row.
struct ScritturaRiga {
    // > 0: the row of that number is written again in place (`prepara` takes the old one back
    // first); 0: a new row, numbered after the window's last row and the archive's highest.
    int modifica = 0;
    // A new row: the highest row number of the operation in the archive, read inside the write
    // so that a row written meanwhile by another workstation keeps its number.
    std::function<int()> ultimaInArchivio;
    // Inside the transaction: opens the kind's recordsets (refusing with PostingRefused when the
    // header is gone), takes the old row back when rewriting, and gives the front end's request
    // for row `numrig`.
    std::function<RichiestaRiga(int numrig)> prepara;
    // A new row declined at one of the front end's questions: true keeps what the front end wrote
    // before asking (the header's last visit) and the number taken, so that the next row takes the
    // following one; false leaves nothing. A rewritten row declined always leaves the old one.
    bool rifiutataTieneNumero = false;
    // After the front end wrote the row (`risposta` its answer, "12,50A-_"): moves the kind's
    // figures and writes the linked rows, advancing `ultima` past each. Returns "" to keep the row;
    // any other text ("SC": a component declined) gives the whole row up and is the result.
    std::function<QString(int numrig, const QString& risposta, int& ultima)> seguito;
    // After `seguito` kept the row: the document's entry follows what the write moved of its
    // totals and VAT summary, in the same transaction, so that no kill between the row and a
    // later posting leaves the entry behind its rows.
    std::function<void()> entrata;
    // A database error, reported in the kind's words; nothing of the row stays.
    std::function<void(const JetError&)> erroreArchivio;
};

struct EsitoScrittura {
    bool scritta = false; // the row and all that goes with it are in the archive
    int numrig = 0;       // the row written
    // Not written: the front end's answer when it declined ("SC", "V0", ...), or what `seguito`
    // gave the row up with; "" after a refusal or a database error.
    QString esito;
    QString risposta;     // written: the front end's answer
};

// Writes the row as `k` says, all of it or nothing. `ultimaRiga` (a new row) is the window's last
// row number: it advances past the row and its linked rows when they are written, to the row's
// own number when a declined row keeps it, and stays when nothing was written.
EsitoScrittura registraRigaDocumento(db::Database& db, int& ultimaRiga, const ScritturaRiga& k);

// A database error met writing a row, as every row window words it ("Attenzione: Riga non
// registrata (…).").
void rigaNonRegistrata(const JetError& e);
// The same met taking a row back at the counter, in bookings and in sample copies
// ("Attenzione: Storno non eseguito (…).").
void stornoNonEseguito(const JetError& e);

// The article's extra description lines (its DESCRIZ1 to DESCRIZ3 that are not empty), which
// the windows write as rows of their own linked to the article's row; none for a code not there.
QStringList descrizioniAggiuntive(db::Database& db, const QString& codice);

// While it lives, the front end asks no price-0 question: the components of a kit are priced by
// the kit, not by the user.
class SenzaAvvisoPrezzoZero {
public:
    SenzaAvvisoPrezzoZero();
    ~SenzaAvvisoPrezzoZero();
    SenzaAvvisoPrezzoZero(const SenzaAvvisoPrezzoZero&) = delete;
    SenzaAvvisoPrezzoZero& operator=(const SenzaAvvisoPrezzoZero&) = delete;

private:
    bool prima_;
};

// The entry row's figures completed as the windows write them: quantity 1 for a 0 one (what a box
// held that was no number the binding read as 0).
void completaRiga(RigaBanco& riga);

// The stock question of a sale or gift (`tasto` F9, F6) of article `codice` that takes more
// than the stock shown, asked when the installation wants it; false when the user declined it.
bool confermaGiacenza(const QString& codice, const CifreRiga& cifre, const QString& tasto);

} // namespace velmo::posting
