#pragma once
// Running balances of customers (vlm_cl), suppliers (vlm_fo) and ledger sub-accounts (vlm_con):
// SALDODARE totals the debit lines, SALDOAVERE the credit lines, SALDO is their difference.
// Every posted line adds into them; a registration's previous version is taken out again.
#include "platform/db.h"
#include "posting/tipi.h"

#include <vector>

namespace velmo::posting {

// How a missing party is reported: by its kind letter (automatic postings) or by its kind
// name (manual entries).
enum class AvvisoAnagrafica { Automatico, Manuale };

// The registry table of a party kind: "C" vlm_cl, "F" vlm_fo, "O" vlm_con; empty otherwise.
QString tabellaAnagrafica(const QString& tipo);

// Adds `importo` (or takes it out, `segno` -1) to the debit ("D") or credit ("A") total of the
// party of kind `tipo` ("C", "F", "O") and code `conto`, and rewrites SALDO; any other side
// moves neither total. A party missing from its registry is reported ("ANAGRAFICA ... NON
// TROVATA.") and the posting refused (PostingRefused).
void movimentaSaldo(db::Database& db, const QString& tipo, const QString& conto, vb::Currency importo,
                    const QString& sezione, int segno, AvvisoAnagrafica avviso = AvvisoAnagrafica::Automatico);

// While one lives on a connection, the balances movimentaSaldo moves there are added up, each
// party's once, and written by `scrivi` (inside the caller's transaction): a registration
// written again over its rows takes each row out and puts it back, which moves nothing where
// the row stays. A party whose movements add up to nothing is only looked for in its registry
// (missing, it is reported as before). Gone unwritten (an error), nothing of it is written.
class SaldiInSospeso {
public:
    explicit SaldiInSospeso(db::Database& db);
    ~SaldiInSospeso();
    SaldiInSospeso(const SaldiInSospeso&) = delete;
    SaldiInSospeso& operator=(const SaldiInSospeso&) = delete;
    void scrivi();

    struct Movimento {
        QString tipo, conto;
        qint64 dare = 0, avere = 0; // ten-thousandths
        AvvisoAnagrafica avviso = AvvisoAnagrafica::Automatico;
    };

private:
    db::Database& db_;
    std::vector<Movimento> movimenti_;
    SaldiInSospeso* prima_;
    friend void movimentaSaldo(db::Database&, const QString&, const QString&, vb::Currency, const QString&, int,
                               AvvisoAnagrafica);
};

// Takes the amounts of a saved registration out of the balances: every slot with account,
// party kind and side set and an amount not 0. One transaction: all of it or nothing.
void STORNAregistrazione(const ArrayContabili& salvati);

} // namespace velmo::posting
