#pragma once
// The one step before a document's article row is written, whichever key writes it (the counter's,
// bookings', the sales documents', the sample copies', purchases' and goods receipt's): the row's
// figures (read once from its boxes by the window's row binding) completed as such a row takes
// them, then every rule in force on the row asked. A rule on a row's figures is added here once and holds at every key.
#include "posting/vendita_aperta.h"

#include <QString>

#include <functional>

namespace velmo::posting {

// The figures of an entry row as the writers take them (posting::CifreRiga, vendita_aperta.h).
CifreRiga cifreDi(const RigaBanco& riga);

// How the figures of a row are completed before it is written.
enum class Completamento {
    nuova,      // a new row: quantity 1 for a 0 one
    modificata, // a row written again: its figures as read
    propria,    // the writer completes the row its own way
};

// What a rule is told of the row about to be written.
struct RigaDaScrivere {
    QString codice;    // the article's code, "" a note line
    const CifreRiga& cifre;
    QString tasto;     // the key writing it ("F9", "F4", ...; "MODIFICA" a row written again)
};

// A rule on a row: "" lets it be written, any other text refuses it and is what the user reads.
using RegolaRiga = std::function<QString(const RigaDaScrivere&)>;

// While one lives its rule is asked before every row is written.
class RegolaInVigore {
public:
    explicit RegolaInVigore(RegolaRiga r);
    ~RegolaInVigore();
    RegolaInVigore(const RegolaInVigore&) = delete;
    RegolaInVigore& operator=(const RegolaInVigore&) = delete;

private:
    int id_;
};

// The step: `riga` completed as `c` says, its figures handed on (into `cifre` when given: the
// writer takes them from there), then the rules in force asked in the order they came into
// force. True when the row may be written; false after the first refusal, its text shown in a
// message box (nothing is written, the entry stays as typed for correction).
bool primaDellaRiga(RigaBanco& riga, const QString& tasto, Completamento c = Completamento::nuova,
                    CifreRiga* cifre = nullptr);
// The step for a row of a purchase (a goods receipt's too), which its writer completes itself
// (a 0 quantity may stay 0, batch dates too) and reads into `cifre`: the rules in force asked
// as above.
bool primaDellaRiga(const QString& codice, const CifreRiga& cifre, const QString& tasto);

} // namespace velmo::posting
