#pragma once
// What the sale postings share among themselves (not for the windows).
#include "posting/registrazione.h"
#include "posting/riga_magazzino.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/vendita_aperta.h"

#include <QString>

#include <initializer_list>

namespace velmo::posting::interno {

// The open sale's header, rows (ascending row number) and VAT summary, as the posting core
// takes them.
struct Recordsets {
    Recordsets(db::Database& db, const VenditaAperta& v);
    // The same, with `corpo` holding only the rows numbered from `dallaRiga` on: the row writer
    // adds rows after the last one and never reads the earlier ones, so it does not load them;
    // of `testata` only the fields a new row reads and moves; `iva` stays unopened (the summary
    // is moved under the sale's keys).
    // With `allaRiga` the rows up to it alone: a change of a row reads that row.
    Recordsets(db::Database& db, const VenditaAperta& v, int dallaRiga, int allaRiga = -1);
    db::Recordset testata, corpo, iva;
    // Puts `corpo` on the row of that number (requeried first); false when it is not there.
    bool suRiga(int numrig);
    // The same, refusing the posting under way ("Anomalia lettura corpo.") when the row is not there.
    void richiediRiga(int numrig);
    // The same for a row this posting has just written or changed through `corpo`: the
    // recordset read it back as the file holds it, so it is found there without a requery (a
    // requery only when it is not there).
    void richiediRigaScritta(int numrig);
};

// Shows the message and refuses the posting under way (PostingRefused): the caller's
// transaction unwinds and nothing of it stays.
[[noreturn]] void rifiuta(const QString& messaggio);

// The share of one row in the VAT summary, by its movement type: none for gifts, bookings and
// used copies coming in; any other row (a used copy sold included, a component alike) its unit
// taxable amount and VAT as computed, to four decimals.
struct QuotaIva {
    vb::Currency imponibile, iva, usato;
    bool vuota() const { return imponibile.isZero() && iva.isZero() && usato.isZero(); }
};
QuotaIva quotaIva(const db::Recordset& riga, bool scode);

// Adds (AGGIUNGE) or takes out (STORNA) `quantita` times the share of the current row of `r.corpo`.
void muoviIva(Recordsets& r, const VenditaAperta& v, const QuotaIva& q, vb::Currency quantita, int modo);

// The copies of an earlier sale the counter sale takes back (a row of its record, operation
// -<number> of kind "SV", on which `reso` stands): `quantita` of them out of the sale's VAT summary
// at their rate, each copy's share split from the net credited, as a row sold at that price is
// put in (a negative quantity gives them back). `testata` is the sale's header (its number, kind,
// date, VAT code and defiscalised discount). `ricalcolo`: the whole routine sums the sale again
// (REGISTRAiva::Riepilogo::ricalcolo).
void resoInRiepilogo(const db::Recordset& reso, const db::Recordset& testata, vb::Currency quantita,
                     bool ricalcolo = false);
// What `quantita` copies of such a row credit the customer: their net, or with prices without VAT
// their net and VAT shares as the summary takes them, to the cent.
vb::Currency lordoReso(const db::Recordset& reso, bool scode, vb::Currency quantita);

// The running totals a row moves: sales add net x quantity to "Vendita" and "Parziale" and the
// quantity to "Quantità", bookings net x quantity to "Prenotato"; gifts, used-copy purchases,
// description lines nothing. A component counts only in a sale. `segno` 1 adds, -1 takes back.
void muoviTotali(TotaliBanco& t, const QString& tasto, const QString& tqua, vb::Currency netto,
                 vb::Currency quantita, bool componente, int segno);

// The net unit price of the current row (price after the four discounts).
vb::Currency nettoRiga(const db::Recordset& riga, bool scode);

// Adds `quantita` times the current row of `r.corpo` (net unit price `netto`) to the VAT summary
// and to the running totals `t`.
void aggiungeCorrente(Recordsets& r, const VenditaAperta& v, TotaliBanco& t, const QString& tasto,
                      const QString& tqua, vb::Currency netto, vb::Currency quantita, bool componente);

// The row-writer request for the article in the entry fields, as a new row with key `tasto` and
// movement type `tqua`, `cifre` the row's figures as the step before writing read them; the
// caller sets the row number, or `modifica` to rewrite a row.
posting::RichiestaRiga richiestaDaCampi(const VenditaAperta& v, const RigaBanco& r, const CifreRiga& cifre,
                                        Recordsets& rs, const QString& tasto, const QString& tqua);

// An accounting entry `tipoContabile` (number `operazione`) of the sale `v`, dated today as a
// document; the caller sets the insertion date and what else the entry needs.
posting::Registrazione registrazioneVendita(const VenditaAperta& v, const QString& tipoContabile, qint32 operazione,
                                            bool nuoveRighe, int bancomat);

// Posts the sale entry FTV again over its accounting rows (nothing when it has none); the
// caller holds the transaction. `salvati` comes back as the lines the archive held before.
// `importi`, when given, are the lines to post instead of those of the header and summary.
bool ripostaVendita(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile,
                    posting::ArrayContabili& salvati, int bancomat, const posting::ArrayContabili* importi = nullptr);

// The sale's entry brought to its header and VAT summary as a row's write just left them, in
// that write's transaction (the rows are not read): nothing when the sale has no entry yet.
// `testata`, when given, is the header as the write left it (its customer, total, date and
// accounting number), which is then not read again.
bool entrataSegueRighe(db::Database& db, const VenditaAperta& v, const db::Recordset* testata = nullptr);

} // namespace velmo::posting::interno
