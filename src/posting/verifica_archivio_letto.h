#pragma once
// What the check reads once and every family of its rules shares (verifica_regole.h): the VAT
// codes, the articles' VAT codes and variant kinds, the takes the rows' marks tell without a
// record; with a scope, what the scope leads to and the memory of the scopes before it, and for
// that memory the scope's rows. The families sum the rows in the engine (verifica_funzioni.h) and
// read here, one by one, the documents and articles it finds wanting (leggiDocumento,
// righeDellArticolo). Beside it the collection of findings, which compares each figure with the
// starting point, and what the families tell of a row or a header alike.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/acquisiti.h"
#include "posting/verifica_archivio.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace velmo::posting::verifica {

inline QString S(const char* t) { return QString::fromUtf8(t); }

inline vb::Currency centesimi(int n) { return vb::Currency::fromRaw(100LL * n); }
inline vb::Currency assoluto(vb::Currency c) { return c < vb::Currency() ? -c : c; }

class Raccolta {
public:
    explicit Raccolta(const Riferimento* base) : base_(base) {}

    // A figure compared with what its rows give; `tolleranza` covers the roundings a path makes
    // on the way (a bucket to cents, a row's amount to cents).
    void confronta(const QString& tabella, const QString& chiave, const QString& voce, vb::Currency atteso,
                   vb::Currency trovato, vb::Currency tolleranza = {}) {
        Violazione v{tabella, chiave, voce, atteso, trovato};
        tolleranza = std::max(tolleranza, precisioneArchivio(atteso, trovato));
        const vb::Currency scarto = trovato - atteso;
        // A figure that equals its rows is right, whatever it was at the starting point.
        if (assoluto(scarto) <= tolleranza)
            return;
        if (base_) {
            const auto it = base_->scarti.find(v.identita());
            const vb::Currency prima = it == base_->scarti.end() ? vb::Currency() : it->second;
            if (assoluto(scarto - prima) <= tolleranza)
                return;
        } else if (assoluto(scarto) <= tolleranza) {
            return;
        }
        trovate.push_back(v);
    }

    std::vector<Violazione> trovate;
    const Riferimento* base() const { return base_; }

private:
    // The archive keeps money as a double: exact to the ten-thousandth up to 2^53 of them (some
    // 900 billion), beyond that to a part in 10^13 through a document's sums.
    static vb::Currency precisioneArchivio(vb::Currency a, vb::Currency b) {
        constexpr qint64 esatto = qint64(1) << 53;
        const qint64 m = std::max(assoluto(a).raw(), assoluto(b).raw());
        return m <= esatto ? vb::Currency() : vb::Currency::fromRaw(m / 10000000000000LL + 1);
    }

    const Riferimento* base_;
};

// ---------------------------------------------------------------------------------------------
// Reference data.

struct Articolo {
    QString codiva, tart;
};

struct Riga {
    QString tabella;
    qint64 operazione = 0;
    QString tipo;
    int numrig = 0;
    QString codice, tqua, codiva, maga, numper, fornit, tipof, testAcqu;
    vb::Currency qua, quaf, colli, prezzo, sco[4], variaz;
    std::optional<vb::Currency> quaOrdine; // what a booking put on its order line (unset: its quantity)
    qint64 opefatdif = 0, opeAcqu = 0;
    qint64 opeAp = 0;         // carried from last year's operation (0: this year's own row)
    QString legatoa;          // the row it belongs to (an extra description line, a kit's component)
    bool presaDaDdt = false;  // written by an acquisition of a delivery-note row, whose stock the note moved
    vb::Currency presaInParte; // taken off this row in part by acquisitions (its stock stays the source's)
    qint64 toltaDa = 0;       // taken whole by this acquisition, which took it off its header's totals
    bool copiataTolta = false; // a delivery note's row its invoicing copied and took off the note's totals
    bool tenutaDaFattura = false; // an operation's row an invoice's copy of it holds as it stands
};

struct Testata {
    QString tabella;
    qint64 operazione = 0;
    QString tipo, clifor, codiva, fat, sezionale, bolla, sezionaleBolla, menuprov;
    bool scode = false;
    QDate data, datafat, databolla;
    qint64 operco = 0;
    qint64 opeAp = 0;
    qint64 opefatdif = 0; // the invoice that took it as a voucher (0: none, itself: its own)
    vb::Currency sconto, spesetra, spesefat, speseese, tconai;
    std::map<QString, vb::Currency> totali;
    std::vector<const Riga*> righe;
};

inline constexpr const char* kTotali[] = {"ARTICV", "TOTALEL", "ARTICP", "TOTALEP", "ARTICVU", "TOTALEVU",
                                          "ARTICAU", "TOTALEAU", "ARTICDU", "TOTALEDU", "ARTICPU", "TOTALEPU"};

inline QString chiaveOp(qint64 op, const QString& tipo) { return QString::number(op) + QLatin1Char('|') + tipo; }
inline QString nomeOp(qint64 op, const QString& tipo) {
    return S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo;
}

// What the check's reading shares, read once inside it: for the whole archive or what a scope
// leads to. The headers hold their rows by address: it is neither copied nor moved.
class ArchivioLetto {
public:
    ArchivioLetto(db::Database& db, const Portata* portata, Memoria* memoria);
    ArchivioLetto(const ArchivioLetto&) = delete;
    ArchivioLetto& operator=(const ArchivioLetto&) = delete;

    db::Database& db;
    // The scope asked for, and what it leads to (estendiPortata): every figure is then read
    // for these alone.
    const Portata* scelta;
    Portata portata;
    // Kept from the last check of a scope: the history of the scope's articles and accounts
    // outside its documents and registrations.
    Memoria::Dati* mem = nullptr;
    // The scope's articles whose every row is read: all of them, or with the memory those it
    // does not hold yet (or holds under another variant kind); their codes upper in intereM.
    std::set<QString> intere, intereM;

    QHash<QString, vb::Currency> aliquote;                    // VAT code (upper) -> rate
    QHash<QString, Articolo> articoli;                        // code (upper) -> VAT code, variant kind
    // With the memory of the scopes: the rows of its documents and of its articles it reads whole, and
    // their headers.
    std::vector<Riga> righe;
    std::map<std::pair<QString, QString>, Testata> testate; // (table, "op|tipo")
    // What a consignment source's header gained: (header table, "op|tipo") -> TOTALEL added.
    std::map<std::pair<QString, QString>, vb::Currency> totaleConsegna;
    // Whether the archive records its acquisitions (one from before that record does not).
    bool acquisizioni = false;
    // The takes its rows' marks tell and no record holds (acquisiti::preseDaiSegni), read as the
    // record would have them.
    std::vector<acquisiti::PresaDaiSegni> preseDaiSegni;
    // The same by the rows they name (rows table, operation, kind as stored, row): the source row's
    // taking document, and the taking rows.
    std::map<std::tuple<QString, qint64, QString, int>, qint64> presaDaSegni;
    std::set<std::tuple<QString, qint64, QString, int>> scrittaDaSegni;

    // A scoped statement's filter on `colonna` and the list it binds.
    QString dove(const QString& colonna) const;
    bool codiceNoto(const QString& codice) const { return aliquote.contains(codice.trimmed().toUpper()); }

private:
    void estendiPortata();
    void leggiCodiciIva();
    void leggiArticoli();
    void scegliArticoliInteri();
    void leggiDocumenti();
    void leggiAcquisizioni();
};

// ---------------------------------------------------------------------------------------------
// What the families tell of a row or a header alike.

// The combined code a stored row stands for.
QString codiceRiga(const Riga& x);
// The combined code of any row of that kind, movement and consignment source: what the engine's
// sums ask of each group of rows (a consignment row taken whole by another load carries the marks
// codiceRiga reads).
QString codiceDelTipo(QByteArrayView tqua, QByteArrayView tipo, bool sorgenteConsegna);
// A row taken whole by another document through the acquisition dialog, or a delivery note's row
// its invoicing copied: its amount and VAT are the taking document's, whatever invoice the marks
// of its note's rows name since, and it is no more of what is left of its note to invoice (the
// marks naming its own document where a version 2.0 take named none, its record all the same). A
// note invoiced whole before its copies took their part off its totals (an older archive's) keeps
// its rows, marked or not.
inline bool presaIntera(const Riga& x) {
    return x.copiataTolta ||
           (x.testAcqu == QLatin1String("S") && x.opeAcqu != 0 && x.opefatdif == x.opeAcqu && x.toltaDa != 0);
}
// A document carried from last year that holds none of this year's own rows: the summary
// and the entry it got at the carry-over hold no amounts.
bool riportata(const Testata& t);

// The rows of one header (table, operation and kind as stored), as the shared reading reads them
// but for what the acquisitions took of them: for a rule that judges a document the engine found.
std::vector<Riga> righeDelDocumento(db::Database& db, const QString& tabella, qint64 operazione, const QString& tipo);

// The rows of one article in one rows table, as the shared reading reads them, with what the
// acquisitions took of them: for an article the engine found holding a row it cannot read.
std::vector<Riga> righeDellArticolo(db::Database& db, const std::vector<acquisiti::PresaDaiSegni>& segni,
                                    const QString& nomeRighe, const QString& codice);

// One document read as the shared reading reads it, for a rule that judges a document the engine
// found: its header, its rows with what the acquisitions took of them, what a consignment source's
// header gained (null when the table holds no header of that operation and kind as stored).
// Neither copied nor moved: the header holds its rows by address.
struct DocumentoLetto {
    Testata testata;
    std::vector<Riga> righe;
    std::map<std::pair<QString, QString>, vb::Currency> totaleConsegna;
    bool acquisizioni = false;
    DocumentoLetto() = default;
    DocumentoLetto(const DocumentoLetto&) = delete;
    DocumentoLetto& operator=(const DocumentoLetto&) = delete;
};
std::unique_ptr<DocumentoLetto> leggiDocumento(db::Database& db, const std::vector<acquisiti::PresaDaiSegni>& segni,
                                               const QString& tabella, qint64 operazione, const QString& tipo);

// The documents of several operations read at once, as leggiDocumento reads each: for a family
// that judges many. Neither copied nor moved: the headers hold their rows by address.
class DocumentiLetti {
public:
    DocumentiLetti(db::Database& db, const std::vector<acquisiti::PresaDaiSegni>& segni, const std::set<qint64>& operazioni);
    DocumentiLetti(const DocumentiLetti&) = delete;
    DocumentiLetti& operator=(const DocumentiLetti&) = delete;
    // The header of that table, operation and kind as stored, null when there is none.
    const Testata* testata(const QString& tabella, qint64 operazione, const QString& tipo) const;

private:
    std::vector<Riga> righe;
    std::map<std::pair<QString, QString>, Testata> testate;
    std::map<std::pair<QString, QString>, vb::Currency> totaleConsegna;
};

} // namespace velmo::posting::verifica
