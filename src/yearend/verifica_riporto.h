#pragma once
// The carry-over check: whether the new year opens with what the old one ended with. Run at the
// end of each carry-over step (the step's own part) and by the tests (every part):
// - stock: every article's and variant's opening stock equals last year's closing stock (the
//   suppliers' consignment that comes back as this year's rows counted with it), every store's
//   used copies are opened as used copies;
// - balances: every customer's, supplier's and sub-account's opening row holds its closing
//   balance (the generic customer's open deposits on the carry-over account);
// - open business: every suspended operation, delivery voucher and note, and consignment row
//   still open at the end of last year stands once in the new year;
// - and, for every step, the new year does not stop adding up (the archive check finds nothing it
//   did not find before, on the supplier-order lines too: a carry-over moves none) and last
//   year's figures are those it had before the step.
// It only reads.
#include "platform/db.h"
#include "posting/verifica_archivio.h"

#include <QString>

#include <vector>

namespace velmo::yearend {

enum class PassoRiporto { Giacenze, Saldi, Sospesi, BuoniDdt, Deposito };

// One figure of the new year that differs from what last year ended with.
struct DifferenzaRiporto {
    QString voce;       // "giacenza iniziale", "saldo di apertura", "operazione sospesa"...
    QString chiave;     // "articolo LIB1", "cliente ROSSI", "operazione 31"...
    QString precedente; // what last year ended with
    QString attuale;    // what the new year holds
    // "giacenza iniziale articolo LIB1: anno precedente 68, anno attuale 77"
    QString testo() const;
};

// Both archives as a step finds them: what the new year's archive check already finds, and last
// year's figures (balances, stock, rows, totals) in one fingerprint (figures unchanged, its
// archive check finds what it found).
struct InizioRiporto {
    posting::verifica::Riferimento corrente;
    QByteArray impronta;
};
InizioRiporto inizioRiporto(db::Database& corrente, db::Database& precedente);

// Last year's figures, as one fingerprint: any change to a balance, stock counter, movement row,
// accounting row or header total changes it (the carry-over marks do not).
QByteArray improntaAnnoPrecedente(db::Database& precedente);

// The check of the steps named (all of them when `passi` is empty); with `inizio`, also that
// the new year did not stop adding up and last year's figures did not change since then.
std::vector<DifferenzaRiporto> verificaRiporto(db::Database& corrente, db::Database& precedente,
                                               const std::vector<PassoRiporto>& passi = {},
                                               const InizioRiporto* inizio = nullptr);

// What a step tells the user when its check failed (empty when there is nothing to tell).
QString messaggioVerifica(const std::vector<DifferenzaRiporto>& differenze);

} // namespace velmo::yearend
