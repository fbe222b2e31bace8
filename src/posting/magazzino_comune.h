#pragma once
// Pieces shared by the stock-row postings (row writer, stock movement, reversal, totals).
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace velmo::posting::magazzino {

// The open company archive (JetError when none is open).
db::Database& archivio();

// One posting of stock rows: a transaction (a savepoint inside the caller's own) whose
// OK-only notices are shown once it is over, so that no message box keeps the archive locked
// while the user reads it. Notices of a posting that did not go through are dropped.
class Posting {
public:
    Posting();
    ~Posting();
    Posting(const Posting&) = delete;
    Posting& operator=(const Posting&) = delete;
    void commit();
    db::Database& db() { return db_; }

private:
    db::Database& db_;
    db::Transaction tr_;
    qsizetype inizio_ = 0;
    bool fatto_ = false;
};

// An OK-only notice: shown at once outside a posting, after it inside one.
void avviso(const QString& testo);

// Shows an anomaly that stops the posting and refuses it: whatever the posting wrote so far is
// rolled back by whoever holds its transaction.
[[noreturn]] void anomalia(const QString& testo);

// The variant kind that counts: "A", "E" or "L" exactly, else "".
QString varianteInEffetto(const QString& tipoVariante);
// "AB" for "A", "LO" for "L", "" otherwise.
QString tipoVarianteRecord(const QString& varianteInEffetto);
// Party letter of a document kind: "VF"/"NC" "C", "AM"/"BF" "F", "SS" "I"; "" otherwise.
QString letteraDocumento(const QString& tipo);

// A number typed in a box (decimal comma): IsNumeric, then its Currency value.
bool numerico(const QString& testo);
vb::Currency valore(const QString& testo);

// A date that counts: valid and after 1900.
bool dataPresente(const QDate& d);

// What one posting changes on one record: counters added to and fields set. Written with one
// UPDATE by rowid; a counter is moved in the archive (Null as 0), never from a value read before.
class Modifiche {
public:
    void somma(const char* campo, vb::Currency v);
    void imposta(const char* campo, const QVariant& v);
    bool vuota() const { return somme_.empty() && valori_.empty(); }
    void scrivi(db::Database& db, const QString& tabella, qint64 rowid) const;

private:
    std::vector<std::pair<QString, vb::Currency>> somme_;
    std::vector<std::pair<QString, QVariant>> valori_;
};

// The rowid of the first row of a query that selects "rowid", or -1.
qint64 primaRiga(db::Database& db, const QString& sql, const QVariantList& parametri);

// The store row of an article (-1 when missing); created when asked.
qint64 rigaDeposito(db::Database& db, const QString& articolo, const QString& maga, bool crea);
// The variant or batch row of an article, found by article, variant key and (for "A" and "L")
// its type, whatever its store; created with the row's store when asked (-1 when missing).
qint64 rigaVariante(db::Database& db, const QString& articolo, const QString& numper, const QString& variante,
                    const QString& maga, bool crea);
// The last-price row of a party and article: added with its three key fields when missing.
void assicuraPrezzo(db::Database& db, const QString& parte, const QString& lettera, const QString& articolo);

} // namespace velmo::posting::magazzino
