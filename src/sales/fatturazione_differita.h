#pragma once
// Deferred invoicing: the customers' delivery notes still to be invoiced turned into invoices,
// one for each run of notes of one customer, payment code and VAT code, each written, posted
// and numbered in one transaction. The window frmFattDiff gathers the parameters; everything
// here needs no window.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmo::sales {

// A date box of the run: true when it is the empty mask or a date after the year 2000, and,
// with a second date, when the period is not reversed (the same day is accepted).
bool CONTROLLAdate(const QString& data, const QString& seconda = QString());

// Which delivery notes: one customer or all (empty), a period (both dates or none) and a range
// of note numbers, compared as numbers (an empty end is 999999; no start, no range).
struct FiltroDifferita {
    QString cliente;
    QDate dal, al;
    QString numeroDa, numeroA;
};

// A delivery note waiting to be invoiced.
struct NotaDifferita {
    qint64 operazione = 0;
    QString clifor, codpaga, codiva, bolla;
    QString destinazione; // the goods' destination: its code, or the free text of code "DDD"
    QDate databolla;
    bool aperta = false; // open in a document window somewhere: left out of the run
    QString titolare;    // who holds it open
};

// The customers' sale delivery notes with a number, waiting to be invoiced (TESTFATT "S", no
// invoice, FAT empty or "0", not carried into the next year), ordered by customer, payment
// code, VAT code and date.
std::vector<NotaDifferita> SELEZIONAddt(db::Database& db, const FiltroDifferita& f);

// The runs of consecutive notes that make one invoice each: same customer and payment code
// (letter case ignored, Null as empty), same VAT code and same destination (an invoice states
// one destination for all of its goods).
std::vector<std::vector<NotaDifferita>> raggruppaNote(const std::vector<NotaDifferita>& note);

// The invoice data of the window.
struct ParametriFattura {
    int sezione = 1;         // 1 to 9
    qint64 numero = 0;       // number of the invoice
    QDate data;              // invoice date
    bool scontoDefiscalizzato = true;
    vb::Currency conai;      // the company's packaging levy rate
    QString ivaConai = QStringLiteral("0");
};

struct FatturaEmessa {
    bool emessa = false;
    bool errore = false;             // refused or failed: reported, nothing of it written
    qint64 operazione = 0;           // the invoice's operation number
    qint64 numero = 0;               // its number
    QList<qint64> note;              // the notes it took
    std::vector<NotaDifferita> aperte; // notes left out because they were open elsewhere
    vb::Currency incassato;          // collections of the notes moved onto it
};

// One invoice from a run of notes, in one transaction: its numbers, the header filled from the
// first note (the company's standard payment when the note has none), the VAT summary, the
// notes' rows behind a reference row each, their marks and money lines, the totals, the sale
// entry and the section counter (raised to the invoice's number, never lowered). Notes open
// elsewhere or invoiced meanwhile are left out; with none left nothing is written. A number
// already given in the section and year is refused with a message.
FatturaEmessa EMETTEfattura(db::Database& db, const std::vector<NotaDifferita>& note, const ParametriFattura& p);

// The summary the invoice print reads: the amount collected after "-?O".
QString riepilogoFattura(vb::Currency incassato);

// The run over the selected notes: one invoice after the other, numbered from `p.numero` up,
// `avanzamento` told before each (invoices made, invoices to make, the run's first note) and
// `stampa` after each posted one. It stops at the first invoice that fails.
struct EsitoDifferita {
    int fatture = 0;
    qint64 ultimoNumero = 0;          // number of the last invoice made (0 when none)
    bool interrotta = false;
    std::vector<NotaDifferita> aperte;
};
EsitoDifferita EMETTEfatture(db::Database& db, const std::vector<NotaDifferita>& note, const ParametriFattura& p,
                             const std::function<void(int, int, const NotaDifferita&)>& avanzamento = {},
                             const std::function<void(const FatturaEmessa&)>& stampa = {});

// The message that lists the notes left out because open elsewhere; empty when none.
QString messaggioAperte(const std::vector<NotaDifferita>& aperte);

} // namespace velmo::sales
