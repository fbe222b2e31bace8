#include "posting/verifica_archivio.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/riga_magazzino.h"
#include "posting/sconto_piede.h"
#include "posting/righe_lista.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_aggiunte.h"
#include "posting/verifica_ddt.h"
#include "posting/verifica_incassi.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_memoria.h"
#include "posting/verifica_partite.h"
#include "posting/verifica_stati.h"
#include "posting/verifica_vendite.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

Currency centesimi(int n) { return Currency::fromRaw(100LL * n); }
Currency assoluto(Currency c) { return c < Currency() ? -c : c; }
QString cifra(Currency c) { return calcolo::testoImporto(c); }

class Raccolta {
public:
    explicit Raccolta(const Riferimento* base) : base_(base) {}

    // A figure compared with what its rows give; `tolleranza` covers the roundings a path makes
    // on the way (a bucket to cents, a row's amount to cents).
    void confronta(const QString& tabella, const QString& chiave, const QString& voce, Currency atteso, Currency trovato,
                   Currency tolleranza = {}) {
        Violazione v{tabella, chiave, voce, atteso, trovato};
        const Currency scarto = trovato - atteso;
        // A figure that equals its rows is right, whatever it was at the starting point.
        if (assoluto(scarto) <= tolleranza)
            return;
        if (base_) {
            const auto it = base_->scarti.find(v.identita());
            const Currency prima = it == base_->scarti.end() ? Currency() : it->second;
            if (assoluto(scarto - prima) <= tolleranza)
                return;
        } else if (assoluto(scarto) <= tolleranza) {
            return;
        }
        trovate.push_back(v);
    }

    std::vector<Violazione> trovate;

private:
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
    Currency qua, quaf, colli, prezzo, sco[4], variaz;
    std::optional<Currency> quaOrdine; // what a booking put on its order line (unset: its quantity)
    qint64 opefatdif = 0, opeAcqu = 0;
    qint64 opeAp = 0;         // carried from last year's operation (0: this year's own row)
    QString legatoa;          // the row it belongs to (an extra description line, a kit's component)
    bool presaDaDdt = false;  // written by an acquisition of a delivery-note row, whose stock the note moved
    Currency presaInParte;    // taken off this row in part by acquisitions (its stock stays the source's)
    qint64 toltaDa = 0;       // taken whole by this acquisition, which took it off its header's totals
};

struct Testata {
    QString tabella;
    qint64 operazione = 0;
    QString tipo, clifor, codiva, fat, sezionale, bolla, sezionaleBolla, menuprov;
    bool scode = false;
    QDate data, datafat, databolla;
    qint64 operco = 0;
    qint64 opeAp = 0;
    Currency sconto, spesetra, spesefat, speseese, tconai;
    std::map<QString, Currency> totali;
    std::vector<const Riga*> righe;
};

const char* const kTotali[] = {"ARTICV", "TOTALEL", "ARTICP", "TOTALEP", "ARTICVU", "TOTALEVU",
                               "ARTICAU", "TOTALEAU", "ARTICDU", "TOTALEDU", "ARTICPU", "TOTALEPU"};

class Verifica {
public:
    Verifica(db::Database& db, const Riferimento* base, bool ordini, bool esatta, bool daIncassare = false,
             const Portata* portata = nullptr, Memoria* memoria = nullptr)
        : db_(db), r_(base), ordini_(ordini), esatta_(esatta), daIncassare_(daIncassare), scelta_(portata) {
        if (portata && memoria) {
            if (!memoria->dati)
                memoria->dati = std::make_shared<Memoria::Dati>();
            mem_ = memoria->dati.get();
        }
    }

    std::vector<Violazione> esegui() {
        // The check writes nothing: each VAT code its rows' prices need is read once.
        const AliquoteInMemoria aliquote;
        // One read of the archive, unless the caller's transaction is one already: every statement
        // sees the same archive and the file's lock is taken once, not once a statement.
        struct Lettura {
            db::Database& db;
            const bool propria = !db.inTransaction();
            explicit Lettura(db::Database& d) : db(d) {
                if (propria)
                    db.execute(S("BEGIN"));
            }
            ~Lettura() {
                if (propria)
                    try {
                        db.execute(S("ROLLBACK"));
                    } catch (...) {
                    }
            }
        } lettura(db_);
        const ColonneDellaLettura colonneLette;
        if (scelta_)
            estendiPortata();
        const Portata* p = scelta_ ? &p_ : nullptr;
        leggiCodiciIva();
        leggiArticoli();
        scegliArticoliInteri();
        leggiDocumenti();
        registrazioni();
        saldi();
        totaliTestate();
        riepiloghi();
        entrateDocumenti();
        numeri();
        magazzino();
        aggiungi(verificaVendite(db_, p));
        aggiungi(verificaPartite(db_, p));
        aggiungi(verificaIncassi(db_, esatta_, daIncassare_, p));
        aggiungi(verificaDdtFatturati(db_, p));
        aggiungi(verificaCopieFatturate(db_, p));
        aggiungi(verificaRighePrese(db_, p));
        aggiungi(verificaStati(db_, p));
        if (!scelta_)
            aggiungi(controlliAggiunti(db_));
        if (ordini_)
            righeOrdine();
        return std::move(r_.trovate);
    }

private:
    // Figures checked in a file of their own, compared here with the starting point.
    void aggiungi(const std::vector<Violazione>& v) {
        for (const Violazione& x : v)
            r_.confronta(x.tabella, x.chiave, x.voce, x.atteso, x.trovato);
    }

    db::Database& db_;
    Raccolta r_;
    bool ordini_;
    bool esatta_, daIncassare_;
    // The scope asked for, and what it leads to (estendiPortata): every figure below is then read
    // for these alone.
    const Portata* scelta_;
    Portata p_;
    // Kept from the last check of a scope: the history of the scope's articles and accounts
    // outside its documents and registrations.
    Memoria::Dati* mem_ = nullptr;
    // The scope's articles whose every row is read: all of them, or with the memory those it
    // does not hold yet (or holds under another variant kind); their codes upper in intereM_.
    std::set<QString> intere_, intereM_;

    void scegliArticoliInteri() {
        if (!mem_) {
            intere_ = p_.articoli;
            return;
        }
        if (mem_->principale != ctx().DEPOSITOprincipale) {
            mem_->articoli.clear();
            mem_->principale = ctx().DEPOSITOprincipale;
        }
        std::set<QString> tenute;
        for (const QString& codice : p_.articoli) {
            const QString art = codice.toUpper();
            if (!tenute.count(art) && !intereM_.count(art)) {
                const QString tart = articoli_.value(art).tart;
                const auto it = mem_->articoli.find(art);
                if (it != mem_->articoli.end() && it->second.tart == tart) {
                    tenute.insert(art);
                } else {
                    mem_->articoli[art] = Memoria::Dati::Scheda{tart, {}, {}, {}};
                    intereM_.insert(art);
                }
            }
            if (intereM_.count(art))
                intere_.insert(codice);
        }
    }

    // A scoped statement's filter on `colonna` and the list it binds.
    QString dove(const QString& colonna) const { return S(" WHERE ") + inElenco(colonna); }

    // The documents of the registrations named, the registrations of the documents, the articles
    // of their rows and the accounts of their lines.
    void estendiPortata() {
        p_ = *scelta_;
        for (db::Recordset rs = db_.openRecordset(S("SELECT OPERMOMA FROM vlm_01m") + dove(S("OPERAZIONE")),
                                                  {valoriJson(scelta_->registrazioni)});
             !rs.EOF_(); rs.MoveNext())
            if (rs.field(0).toLong() != 0)
                p_.operazioni.insert(rs.field(0).toLong());
        for (db::Recordset rs = db_.openRecordset(S("SELECT OPERAZIONE FROM vlm_01m") + dove(S("OPERMOMA")),
                                                  {valoriJson(p_.operazioni)});
             !rs.EOF_(); rs.MoveNext())
            p_.registrazioni.insert(rs.field(0).toLong());
        for (const char* righe : {"vlm_01c", "vlm_01cb"})
            for (db::Recordset rs = db_.openRecordset(S("SELECT CODICE FROM %1").arg(S(righe)) +
                                                          dove(S("OPERAZIONE")),
                                                      {valoriJson(p_.operazioni)});
                 !rs.EOF_(); rs.MoveNext())
                if (!rs.field(0).str().isEmpty())
                    p_.articoli.insert(rs.field(0).str());
        for (db::Recordset rs = db_.openRecordset(S("SELECT TCLIFOR, CONTO FROM vlm_01m") + dove(S("OPERAZIONE")),
                                                  {valoriJson(p_.registrazioni)});
             !rs.EOF_(); rs.MoveNext())
            if (!rs.field(1).str().trimmed().isEmpty())
                p_.conti.insert({rs.field(0).str(), rs.field(1).str()});
    }

    QHash<QString, Currency> aliquote_;       // VAT code (upper) -> rate
    QHash<QString, Articolo> articoli_;        // code (upper) -> VAT code, variant kind
    std::vector<Riga> righe_;
    std::map<std::pair<QString, QString>, Testata> testate_; // (table, "op|tipo")
    // Accounting lines summed per party: (kind, code upper) -> debit, credit.
    std::map<std::pair<QString, QString>, std::pair<Currency, Currency>> movimenti_;

    static QString chiaveOp(qint64 op, const QString& tipo) { return QString::number(op) + QLatin1Char('|') + tipo; }
    static QString nomeOp(qint64 op, const QString& tipo) {
        return S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo;
    }

    void leggiCodiciIva() {
        db::Recordset rs = db_.openRecordset(S("SELECT COD, N1 FROM vlm_alt WHERE TIP = 'CI'"));
        for (; !rs.EOF_(); rs.MoveNext())
            aliquote_.insert(rs[S("COD")].str().trimmed().toUpper(), Currency::fromDouble(rs[S("N1")].toDouble()));
    }

    void leggiArticoli() {
        db::Recordset rs = scelta_ ? db_.openRecordset(S("SELECT CODICE, CODIVA, TART FROM vlm_art") + dove(S("CODICE")),
                                                       {valoriJson(p_.articoli)})
                                   : db_.openRecordset(S("SELECT CODICE, CODIVA, TART FROM vlm_art"));
        for (; !rs.EOF_(); rs.MoveNext())
            articoli_.insert(rs[S("CODICE")].str().toUpper(), {rs[S("CODIVA")].str(), rs[S("TART")].str().toUpper()});
    }

    void leggiDocumenti() {
        for (const auto& [testata, righe] : {std::pair{"vlm_01t", "vlm_01c"}, std::pair{"vlm_01tb", "vlm_01cb"}}) {
            db::Recordset h = db_.openRecordset(
                S("SELECT %1 FROM %2")
                    .arg(colonne(db_, S(testata),
                                 {"OPERAZIONE", "TIPO", "CLIFOR", "MENUPROV", "CODIVA", "FAT", "SEZIONALE", "BOLLA", "SCODE",
                                  "DATA", "DATAFAT", "DATABOLLA", "OPERCO", "OPE_AP", "SCONTO", "SPESETRA", "SPESEFAT",
                                  "SPESEESE", "TCONAI", "ARTICV", "TOTALEL", "ARTICP", "TOTALEP", "ARTICVU", "TOTALEVU",
                                  "ARTICAU", "TOTALEAU", "ARTICDU", "TOTALEDU", "ARTICPU", "TOTALEPU", "SEZIONALEBOLLA"}),
                         S(testata)) +
                    (scelta_ ? dove(S("OPERAZIONE")) : QString()),
                scelta_ ? QVariantList{valoriJson(p_.operazioni)} : QVariantList{});
            // The loops read every header and row: each column is found once.
            static const char* const kTestata[] = {"OPERAZIONE", "TIPO",     "CLIFOR",    "MENUPROV", "CODIVA",
                                                   "FAT",        "SEZIONALE", "BOLLA",    "SCODE",    "DATA",
                                                   "DATAFAT",    "DATABOLLA", "OPERCO",   "OPE_AP",   "SCONTO",
                                                   "SPESETRA",   "SPESEFAT",  "SPESEESE", "TCONAI",
                                                   "SEZIONALEBOLLA"};
            int ph[std::size(kTestata)];
            for (size_t k = 0; k < std::size(kTestata); ++k)
                ph[k] = posizione(h, kTestata[k]);
            int pt[std::size(kTotali)];
            for (size_t k = 0; k < std::size(kTotali); ++k)
                pt[k] = posizione(h, kTotali[k]);
            auto th = [&](int k) { return campo(h, ph[k], kTestata[k]); };
            for (; !h.EOF_(); h.MoveNext()) {
                Testata t;
                t.tabella = S(testata);
                t.operazione = th(0).toLong();
                t.tipo = th(1).str();
                t.clifor = th(2).str();
                t.menuprov = th(3).str().trimmed().toUpper();
                t.codiva = th(4).str();
                t.fat = th(5).str().trimmed();
                t.sezionale = th(6).str().trimmed().toUpper();
                t.bolla = th(7).str().trimmed();
                t.scode = th(8).str().toUpper() == QLatin1String("S");
                t.data = th(9).date();
                t.datafat = th(10).date();
                t.databolla = th(11).date();
                t.operco = th(12).toLong();
                t.opeAp = th(13).toLong();
                t.sconto = th(14).cur();
                t.spesetra = th(15).cur();
                t.spesefat = th(16).cur();
                t.speseese = th(17).cur();
                t.tconai = th(18).cur();
                // Numbered in its section as the numbering reads it: empty is section 0.
                t.sezionaleBolla = QString::number(ph[19] >= 0 ? qint64(vb::Val(th(19).str())) : 0);
                for (size_t k = 0; k < std::size(kTotali); ++k)
                    t.totali[S(kTotali[k])] = campo(h, pt[k], kTotali[k]).cur();
                testate_[{t.tabella, chiaveOp(t.operazione, t.tipo)}] = t;
            }
            const QString scelte = colonne(db_, S(righe),
                                           {"OPERAZIONE", "TIPO", "NUMRIG", "CODICE", "TQUA", "CODIVA", "MAGA", "NUMPER",
                                            "FORNIT", "TIPOF", "TEST_ACQU", "QUA", "QUAF", "COLLI", "PREZZO", "SCO1",
                                            "SCO2", "SCO3", "SCO4", "VARIAZ", "QUAORDINE", "OPEFATDIF", "OPE_ACQU",
                                            "OPE_AP", "LEGATOA"});
            // Scoped: the documents' rows, then every other row of their articles (their stock).
            std::vector<std::pair<QString, QVariantList>> letture;
            if (!scelta_) {
                letture.push_back({QString(), {}});
            } else {
                letture.push_back({dove(S("OPERAZIONE")), {valoriJson(p_.operazioni)}});
                if (!intere_.empty())
                    letture.push_back({dove(S("CODICE")), {valoriJson(intere_)}});
            }
            for (size_t l = 0; l < letture.size(); ++l) {
            db::Recordset c = db_.openRecordset(
                S("SELECT %1 FROM %2%3").arg(scelte, S(righe), letture[l].first) +
                    (scelta_ ? QString() : S(" ORDER BY OPERAZIONE, TIPO, NUMRIG")),
                letture[l].second);
            static const char* const kRiga[] = {"OPERAZIONE", "TIPO", "NUMRIG", "CODICE", "TQUA",     "CODIVA",
                                                "MAGA",       "NUMPER", "FORNIT", "TIPOF", "TEST_ACQU", "QUA",
                                                "QUAF",       "COLLI", "PREZZO", "SCO1",  "SCO2",      "SCO3",
                                                "SCO4",       "VARIAZ", "QUAORDINE", "OPEFATDIF", "OPE_ACQU", "OPE_AP",
                                                "LEGATOA"};
            int pr[std::size(kRiga)];
            for (size_t k = 0; k < std::size(kRiga); ++k)
                pr[k] = posizione(c, kRiga[k]);
            auto tr = [&](int k) { return campo(c, pr[k], kRiga[k]); };
            const QString tabellaRighe = S(righe);
            for (; !c.EOF_(); c.MoveNext()) {
                Riga x;
                x.tabella = tabellaRighe;
                x.operazione = tr(0).toLong();
                if (l > 0 && p_.operazioni.count(x.operazione))
                    continue;
                x.tipo = tr(1).str();
                x.numrig = tr(2).toInt();
                x.codice = tr(3).str();
                x.tqua = tr(4).str().toUpper();
                x.codiva = tr(5).str();
                x.maga = tr(6).str();
                x.numper = tr(7).str();
                x.fornit = tr(8).str();
                x.tipof = tr(9).str().toUpper();
                x.testAcqu = tr(10).str().toUpper();
                x.qua = tr(11).cur();
                x.quaf = tr(12).cur();
                x.colli = tr(13).cur();
                x.prezzo = tr(14).cur();
                for (int k = 0; k < 4; ++k)
                    x.sco[k] = tr(15 + k).cur();
                x.variaz = tr(19).cur();
                if (pr[20] >= 0 && !tr(20).isNull())
                    x.quaOrdine = tr(20).cur();
                x.opefatdif = tr(21).toLong();
                x.opeAcqu = tr(22).toLong();
                x.opeAp = tr(23).toLong();
                if (pr[24] >= 0)
                    x.legatoa = tr(24).str();
                righe_.push_back(x);
            }
            }
        }
        // Scoped, the rows come by their keys: in the order a whole reading gives them.
        if (scelta_)
            std::sort(righe_.begin(), righe_.end(), [](const Riga& a, const Riga& b) {
                return std::tie(a.tabella, a.operazione, a.tipo, a.numrig) < std::tie(b.tabella, b.operazione, b.tipo, b.numrig);
            });
        leggiAcquisizioni();
        for (const Riga& x : righe_) {
            const QString testata = x.tabella == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb");
            auto it = testate_.find({testata, chiaveOp(x.operazione, x.tipo)});
            if (it != testate_.end())
                it->second.righe.push_back(&x);
        }
    }

    // The acquisitions of rows from other documents: the rows written by taking a delivery
    // note's row (their stock movement was taken back: the note stands for the goods), what was
    // taken in part off each source row, and what a consignment source's header gained.
    std::map<std::pair<QString, QString>, Currency> totaleConsegna_; // (header table, "op|tipo") -> TOTALEL added
    void leggiAcquisizioni() {
        if (!db_.tableExists(S("vlm_acquisiti")))
            return;
        // Scoped: what took a row read, or took from one.
        std::set<qint64> lette;
        if (scelta_)
            for (const Riga& x : righe_)
                lette.insert(x.operazione);
        db::Recordset a = db_.openRecordset(
            S("SELECT OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, INTERA, SCRITTA "
              "FROM vlm_acquisiti") +
                (scelta_ ? S(" WHERE ") + inElenchi(S("rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}) : QString()),
            scelta_ ? QVariantList{valoriJson(lette), valoriJson(lette)} : QVariantList{});
        // The rows by their key, made only when some row was acquired.
        QHash<QString, Riga*> perChiave;
        if (!a.EOF_()) {
            perChiave.reserve(qsizetype(righe_.size()));
            for (Riga& x : righe_)
                perChiave[x.tabella + QLatin1Char('|') + chiaveOp(x.operazione, x.tipo) + QLatin1Char('|') +
                          QString::number(x.numrig)] = &x;
        }
        for (; !a.EOF_(); a.MoveNext()) {
            const QString tipo = a[S("TIPO")].str();
            const QString cosa = a[S("COSA")].str().trimmed().toUpper();
            const bool scritta = a[S("SCRITTA")].toBool();
            const QString sorgente = a[S("ARKIVIO")].str().trimmed().toUpper() == QLatin1String("VLM_01T") ? S("vlm_01c")
                                                                                                           : S("vlm_01cb");
            const QString testataSorgente = sorgente == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb");
            // Written into an invoice or into another delivery note.
            if (scritta && in(cosa, {"DDT", "DDTVEN"}))
                for (const char* presso : {"vlm_01c|", "vlm_01cb|"}) {
                    auto it = perChiave.find(QLatin1String(presso) + chiaveOp(a[S("OPERAZIONE")].toLong(), tipo) +
                                             QLatin1Char('|') + a[S("NUMRIG")].str());
                    if (it != perChiave.end())
                        it.value()->presaDaDdt = true;
                }
            if (in(cosa, {"DDT", "DDTVEN"}) && !a[S("INTERA")].toBool()) {
                auto it = perChiave.find(sorgente + QLatin1Char('|') + chiaveOp(a[S("OPESORG")].toLong(), tipo) +
                                         QLatin1Char('|') + a[S("RIGASORG")].str());
                if (it != perChiave.end())
                    it.value()->presaInParte += a[S("QUA")].cur();
            }
            if (in(cosa, {"DDT", "DDTVEN", "CONTO"}) && a[S("INTERA")].toBool()) {
                auto it = perChiave.find(sorgente + QLatin1Char('|') + chiaveOp(a[S("OPESORG")].toLong(), tipo) +
                                         QLatin1Char('|') + a[S("RIGASORG")].str());
                if (it != perChiave.end())
                    it.value()->toltaDa = a[S("OPERAZIONE")].toLong();
            }
            if (cosa == QLatin1String("CONTO") && scritta)
                totaleConsegna_[{testataSorgente, chiaveOp(a[S("OPESORG")].toLong(), tipo)}] += a[S("IMPORTO")].cur();
        }
        acquisizioni_ = true;
    }
    bool acquisizioni_ = false;

    static bool rigaRiportata(const Riga& x) { return rigaAnnoPrecedente(x.opeAp, x.tqua); }
    // A document carried from last year that holds none of this year's own rows: the summary
    // and the entry it got at the carry-over hold no amounts.
    static bool riportata(const Testata& t) {
        if (t.opeAp == 0)
            return false;
        for (const Riga* x : t.righe)
            if (!x->codice.isEmpty() && x->opeAp == 0 && !in(x->tqua, {"VP", "DU"}))
                return false;
        return true;
    }

    bool codiceNoto(const QString& codice) const { return aliquote_.contains(codice.trimmed().toUpper()); }

    // ---------------------------------------------------------------------------------------
    // Entries: balanced, every line with account and side; the sums per party for the balances.

    void registrazioni() {
        db::Recordset m = db_.openRecordset(
            S("SELECT OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ "
              "FROM vlm_01m") + (scelta_ ? dove(S("OPERAZIONE")) : QString()) + S(" ORDER BY OPERAZIONE, NUMRIGA"),
            scelta_ ? QVariantList{valoriJson(p_.registrazioni)} : QVariantList{});
        std::map<qint64, std::pair<Currency, Currency>> quadratura;
        std::map<qint64, std::set<QString>> documenti;
        for (; !m.EOF_(); m.MoveNext()) {
            const qint64 op = m[S("OPERAZIONE")].toLong();
            const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
            const QString conto = m[S("CONTO")].str().trimmed();
            const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
            const Currency importo = m[S("IMPORTODOC")].cur();
            // The row's name is made only for a row that lacks something.
            if (conto.isEmpty() || !in(sezione, {"D", "A"}) || !in(tc, {"C", "F", "O"})) {
                const QString chiave = S("registrazione ") + QString::number(op) + S(" riga ") + m[S("NUMRIGA")].str() +
                                       S(" (") + nomeOp(m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str()) + S(")");
                if (conto.isEmpty())
                    r_.confronta(S("vlm_01m"), chiave, S("riga senza conto"), Currency(), importo);
                if (!in(sezione, {"D", "A"}))
                    r_.confronta(S("vlm_01m"), chiave, S("riga senza sezione (") + sezione + S(")"), Currency(), importo);
                if (!in(tc, {"C", "F", "O"}))
                    r_.confronta(S("vlm_01m"), chiave, S("riga senza tipo di conto (") + tc + S(")"), Currency(), importo);
            }
            auto& q = quadratura[op];
            if (sezione == QLatin1String("D"))
                q.first += importo;
            else if (sezione == QLatin1String("A"))
                q.second += importo;
            if (!conto.isEmpty()) {
                auto& s = movimenti_[{tc, conto.toUpper()}];
                if (sezione == QLatin1String("D"))
                    s.first += importo;
                else if (sezione == QLatin1String("A"))
                    s.second += importo;
                if (mem_) {
                    auto& f = freschiConti_[{tc, conto.toUpper()}][op];
                    if (sezione == QLatin1String("D"))
                        f.first += importo;
                    else if (sezione == QLatin1String("A"))
                        f.second += importo;
                }
            }
            if (m[S("DAMAGAZZ")].toBool())
                documenti[op].insert(chiaveOp(m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str()));
            const std::pair<qint64, QString> documento{m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str().trimmed().toUpper()};
            conEntrata_.insert({documento.first, documento.second, op});
            conEntrata_.insert({documento.first, documento.second, 0});
        }
        for (const auto& [op, q] : quadratura)
            r_.confronta(S("vlm_01m"), S("registrazione ") + QString::number(op), S("dare = avere"), q.first, q.second);
        // One accounting number, one document.
        for (const auto& [op, docs] : documenti)
            r_.confronta(S("vlm_01m"), S("registrazione ") + QString::number(op),
                         S("documenti con lo stesso numero contabile (") + QStringList(docs.begin(), docs.end()).join(S(", ")) + S(")"),
                         Currency::fromInt(1), Currency::fromInt(static_cast<int>(docs.size())));
    }

    // The (stock operation, kind, accounting number) every journal line names, and each with
    // number 0 too: a header without its accounting number takes any line of its own.
    std::set<std::tuple<qint64, QString, qint64>> conEntrata_;

    // A numbered invoice, credit note or supplier's invoice that charges something has its own
    // entry, under its accounting number.
    void entrateDocumenti() {
        for (const auto& [k, t] : testate_) {
            const QString tipo = t.tipo.trimmed().toUpper();
            // A supplier's document posts once it has its invoice number, a delivery note's too.
            if (!in(tipo, {"AM", "BF"}) && !(in(tipo, {"VF", "NC"}) && t.tabella == QLatin1String("vlm_01t")))
                continue;
            if (t.fat.isEmpty() || t.fat == QLatin1String("0") || riportata(t))
                continue;
            const auto totale = t.totali.find(S("TOTALEL"));
            if ((totale == t.totali.end() || totale->second.isZero()) && (t.spesetra + t.spesefat + t.speseese).isZero())
                continue;
            const bool presente = conEntrata_.count({t.operazione, tipo, t.operco}) != 0;
            r_.confronta(S("vlm_01m"), nomeOp(t.operazione, t.tipo),
                         S("registrazione del documento ") + t.fat + S(" (") + t.tabella + S(")"), Currency::fromInt(1),
                         Currency::fromInt(presente ? 1 : 0));
        }
    }

    // ---------------------------------------------------------------------------------------
    // Balances of customers, suppliers and accounts.

    void saldi() {
        if (scelta_) {
            saldiScelti();
            return;
        }
        for (const auto& [tabella, tipo] : {std::pair{"vlm_cl", "C"}, std::pair{"vlm_fo", "F"}, std::pair{"vlm_con", "O"}}) {
            db::Recordset rs = db_.openRecordset(S("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1").arg(S(tabella)));
            for (; !rs.EOF_(); rs.MoveNext()) {
                const QString codice = rs[S("CODICE")].str();
                const auto it = movimenti_.find({S(tipo), codice.trimmed().toUpper()});
                const Currency dare = it == movimenti_.end() ? Currency() : it->second.first;
                const Currency avere = it == movimenti_.end() ? Currency() : it->second.second;
                r_.confronta(S(tabella), codice, S("SALDODARE"), dare, rs[S("SALDODARE")].cur());
                r_.confronta(S(tabella), codice, S("SALDOAVERE"), avere, rs[S("SALDOAVERE")].cur());
                r_.confronta(S(tabella), codice, S("SALDO"), dare - avere, rs[S("SALDO")].cur());
            }
        }
    }

    // With the memory: each account's lines of the scope's registrations, by registration.
    std::map<std::pair<QString, QString>, std::map<qint64, std::pair<Currency, Currency>>> freschiConti_;
    std::set<std::pair<QString, QString>> contiAggiornati_;

    // The account's balance from the memory: its part of the scope's registrations read afresh,
    // the rest as last read. An account it does not hold yet is read whole, by registration.
    std::pair<Currency, Currency> saldoInMemoria(const QString& tc, const QString& codice) {
        const std::pair<QString, QString> k{tc.trimmed().toUpper(), codice.trimmed().toUpper()};
        auto it = mem_->conti.find(k);
        if (it == mem_->conti.end()) {
            Memoria::Dati::Conto c;
            for (db::Recordset m = db_.openRecordset(
                     S("SELECT OPERAZIONE, SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'D' THEN IMPORTODOC END), "
                       "SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'A' THEN IMPORTODOC END) FROM vlm_01m WHERE TCLIFOR = ? AND "
                       "CONTO = ? AND IMPORTODOC IS NOT NULL GROUP BY OPERAZIONE"),
                     {tc, codice});
                 !m.EOF_(); m.MoveNext())
                c.metti(m.field(0).toLong(), {m.field(1).cur(), m.field(2).cur()});
            contiAggiornati_.insert(k);
            it = mem_->conti.emplace(k, std::move(c)).first;
        } else if (contiAggiornati_.insert(k).second) {
            Memoria::Dati::Conto& c = it->second;
            togliScelte(c.perRegistrazione, p_.registrazioni, [&](qint64 r) { c.togli(r); });
            const auto f = freschiConti_.find(k);
            if (f != freschiConti_.end())
                for (const auto& [r, parte] : f->second)
                    c.metti(r, parte);
        }
        return {it->second.dare, it->second.avere};
    }

    // Each account of the scope against every line of its own, summed in the balance's covering
    // index without reading the lines themselves (the amount's condition is the index's).
    void saldiScelti() {
        for (const auto& [tc, codice] : p_.conti) {
            const QString t = tc.trimmed().toUpper();
            const char* tabella = t == QLatin1String("C") ? "vlm_cl" : t == QLatin1String("F") ? "vlm_fo" : "vlm_con";
            if (!in(t, {"C", "F", "O"}))
                continue;
            db::Recordset rs = db_.openRecordset(
                S("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1 WHERE CODICE = ?").arg(S(tabella)), {codice});
            if (rs.EOF_())
                continue;
            Currency dare, avere;
            if (mem_) {
                std::tie(dare, avere) = saldoInMemoria(tc, codice);
            } else {
                db::Recordset m = db_.openRecordset(
                    S("SELECT SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'D' THEN IMPORTODOC END), "
                      "SUM(CASE UPPER(TRIM(SEZIONE)) WHEN 'A' THEN IMPORTODOC END) FROM vlm_01m WHERE TCLIFOR = ? AND "
                      "CONTO = ? AND IMPORTODOC IS NOT NULL"),
                    {tc, codice});
                dare = m.field(0).cur();
                avere = m.field(1).cur();
            }
            r_.confronta(S(tabella), codice, S("SALDODARE"), dare, rs[S("SALDODARE")].cur());
            r_.confronta(S(tabella), codice, S("SALDOAVERE"), avere, rs[S("SALDOAVERE")].cur());
            r_.confronta(S(tabella), codice, S("SALDO"), dare - avere, rs[S("SALDO")].cur());
        }
    }

    // ---------------------------------------------------------------------------------------
    // Header running totals: what each row's movement adds, as the row writer adds it.

    // The combined code a stored row stands for.
    static QString codiceRiga(const Riga& x) {
        if (x.tipo == QLatin1String("AM")) {
            if (x.tqua == QLatin1String("DC"))
                return rigaSorgenteConsegna(x) ? S("CDAM") : S("AMDCAM");
            if (x.tqua == QLatin1String("DO"))
                return S("OFDCAM");
        }
        return RIASSEGNAtipo(x.tqua, x.tipo);
    }

    // A consignment row taken whole by another load: it keeps standing for its consignment.
    static bool rigaSorgenteConsegna(const Riga& x) {
        return x.testAcqu == QLatin1String("S") && x.opeAcqu != 0 && x.opeAcqu != x.operazione;
    }

    // A row taken whole by another document through the acquisition dialog: its amount and VAT
    // are the taking document's, whatever invoice the marks of its note's rows name since. A
    // note invoiced whole keeps its rows, marked or not.
    static bool presaIntera(const Riga& x) {
        return x.testAcqu == QLatin1String("S") && x.opeAcqu != 0 && x.opeAcqu != x.operazione &&
               x.opefatdif == x.opeAcqu && x.toltaDa != 0;
    }

    Currency netto(const Riga& x, const Testata& t) const {
        if (x.prezzo.isZero())
            return {};
        if ((!x.codiva.isEmpty() && !codiceNoto(x.codiva)) || (!t.codiva.isEmpty() && !codiceNoto(t.codiva)))
            return {};
        if (x.codiva.isEmpty() && !t.codiva.isEmpty())
            return {};
        return unitarioRiga({x.prezzo, x.variaz, {x.sco[0], x.sco[1], x.sco[2], x.sco[3]}, x.tqua, x.codiva, t.codiva,
                             t.tipo, t.scode});
    }

    void totaliTestate() {
        struct Mossa {
            const char* campo;
            bool importo;
        };
        auto mosse = [](const QString& codice) -> std::vector<Mossa> {
            if (in(codice, {"VEVF", "VENC", "AMAM", "AMBF", "AMDCAM", "DCAM", "SSSS"}))
                return {{"TOTALEL", true}, {"ARTICV", false}};
            if (in(codice, {"OCVF", "OCNC", "SOSS"}))
                return {{"ARTICV", false}};
            if (in(codice, {"OFAM", "OFBF", "OFDCAM"}))
                return {{"ARTICVU", false}, {"TOTALEVU", true}};
            if (in(codice, {"VPVF", "SPSS", "CDAM"}))
                return {{"TOTALEP", true}, {"ARTICP", false}};
            if (codice == QLatin1String("DUVF"))
                return {{"ARTICDU", false}, {"TOTALEDU", true}};
            if (codice == QLatin1String("AUVF"))
                return {{"ARTICAU", false}, {"TOTALEAU", true}};
            if (codice == QLatin1String("PUVF"))
                return {{"ARTICPU", false}, {"TOTALEPU", true}};
            if (codice == QLatin1String("VUVF"))
                return {{"ARTICVU", false}, {"TOTALEVU", true}, {"TOTALEL", true}};
            return {};
        };
        for (const auto& [k, t] : testate_) {
            std::map<QString, Currency> attesi;
            int contate = 0;
            for (const Riga* x : t.righe) {
                if (x->codice.isEmpty() || rigaDescrizione(x->codice, x->legatoa))
                    continue;
                // A row taken whole by another document left its header's totals.
                if (presaIntera(*x))
                    continue;
                QString codice = codiceRiga(*x);
                const auto m = mosse(codice);
                if (m.empty())
                    continue;
                ++contate;
                const Currency importo = importoRiga(netto(*x, t), x->qua);
                for (const Mossa& mo : m)
                    attesi[S(mo.campo)] += mo.importo ? importo : x->qua;
            }
            // A consignment load's header takes the value of what was bought from it.
            const auto consegna = totaleConsegna_.find(k);
            if (consegna != totaleConsegna_.end())
                attesi[S("TOTALEL")] += consegna->second;
            const Currency tolleranza = centesimi(std::max(1, contate));
            // A sales document's row adds its amount to the cent; the counter and the bookings
            // window add each copy's price as it stands, a purchase its net price to the ten-thousandth.
            const bool inCentesimi = !in(t.menuprov, {"VB", "VP"}) && in(t.tipo.toUpper(), {"VF", "NC"});
            for (const char* f : kTotali) {
                const bool importo = QLatin1String(f).startsWith(QLatin1String("TOTALE"));
                if (esatta_ && importo && inCentesimi && t.totali.at(S(f)).raw() % 100 != 0)
                    r_.confronta(t.tabella, nomeOp(t.operazione, t.tipo), S(f) + S(" in centesimi"),
                                 t.totali.at(S(f)).round(2), t.totali.at(S(f)));
                r_.confronta(t.tabella, nomeOp(t.operazione, t.tipo), S(f), attesi[S(f)], t.totali.at(S(f)),
                             importo ? tolleranza : Currency());
            }
        }
    }

    // ---------------------------------------------------------------------------------------
    // VAT summaries and the entries posted from them.

    struct Secchio {
        Currency imponibile, iva;
    };

    // Every amount of a summary is whole cents, as the recalculation rounds its buckets and
    // expenses; a counter sale keeps each copy's VAT share as computed, and a supplier's invoice
    // takes its footer discount off its buckets to the ten-thousandth.
    void centesimiRiepilogo(const db::Recordset& iva, const Testata& t, const QString& chiave) {
        if (t.tipo == QLatin1String("VF") && t.menuprov == QLatin1String("VB"))
            return;
        if (in(t.tipo, {"AM", "BF"}) && !t.sconto.isZero())
            return;
        auto centesimi = [&](const QString& campo) {
            const Currency v = iva[campo].cur();
            if (v.raw() % 100 != 0)
                r_.confronta(S("vlm_01i"), chiave, campo + S(" in centesimi"), v.round(2), v);
        };
        for (int k = 1; k <= 6; ++k) {
            centesimi(QStringLiteral("TOTIMP%1").arg(k));
            centesimi(QStringLiteral("TOTIVA%1").arg(k));
        }
        for (const char* g : {"TRA", "ALT", "ESE", "CONAI"}) {
            centesimi(S("IMP") + S(g));
            centesimi(S("IVA") + S(g));
        }
        centesimi(S("IMPORTOUSATO"));
    }

    // One VAT code, one group: the rate buckets hold each code once, and an expense whose code
    // an earlier expense group holds goes into that group (transport and other expenses of the
    // company's code are one line of the summary).
    void gruppiDistinti(const db::Recordset& iva, const QString& chiave) {
        QStringList codici;
        for (int k = 1; k <= 6; ++k) {
            const QString cod = iva[QStringLiteral("CIVA%1").arg(k)].str().trimmed().toUpper();
            if (cod.isEmpty())
                continue;
            if (codici.contains(cod))
                r_.confronta(S("vlm_01i"), chiave, S("CIVA%1 (codice %2 in due gruppi)").arg(k).arg(cod), Currency(),
                             iva[QStringLiteral("TOTIMP%1").arg(k)].cur() + iva[QStringLiteral("TOTIVA%1").arg(k)].cur());
            codici << cod;
        }
        QStringList spese;
        const char* const gruppi[] = {"TRA", "ALT", "ESE", "CONAI"};
        for (const char* g : gruppi) {
            const QString cod = iva[S("CIVA") + S(g)].str().trimmed().toUpper();
            const Currency importo = iva[S("IMP") + S(g)].cur() + iva[S("IVA") + S(g)].cur();
            if (!cod.isEmpty() && spese.contains(cod) && !importo.isZero())
                r_.confronta(S("vlm_01i"), chiave, S("IMP%1 + IVA%1 (spese del codice %2 in un gruppo precedente)").arg(S(g), cod),
                             Currency(), importo);
            if (!cod.isEmpty() && !importo.isZero())
                spese << cod;
        }
    }

    void riepiloghi() {
        const Context& c = ctx();
        QString ivaTrasporto, ivaEsente;
        {
            db::Recordset d = db_.openRecordset(S("SELECT IVASPTRASP, IVAESENTE FROM vlm_ditt"));
            if (!d.EOF_()) {
                ivaTrasporto = d[S("IVASPTRASP")].str();
                ivaEsente = d[S("IVAESENTE")].str();
            }
        }
        db::Recordset iva = scelta_ ? db_.openRecordset(S("SELECT * FROM vlm_01i") + dove(S("OPERMAGA")),
                                                        {valoriJson(p_.operazioni)})
                                    : db_.openRecordset(S("SELECT * FROM vlm_01i"));
        for (; !iva.EOF_(); iva.MoveNext()) {
            const qint64 op = iva[S("OPERMAGA")].toLong();
            const QString tipo = iva[S("TIPO")].str();
            const QString chiave = nomeOp(op, tipo);
            const Testata* t = nullptr;
            for (const char* tab : {"vlm_01t", "vlm_01tb"}) {
                auto it = testate_.find({S(tab), chiaveOp(op, tipo)});
                if (it != testate_.end() && !t)
                    t = &it->second;
            }
            std::map<QString, Secchio> trovati;
            Currency totImp, totIva;
            for (int k = 1; k <= 6; ++k) {
                const QString cod = iva[QStringLiteral("CIVA%1").arg(k)].str().trimmed().toUpper();
                const Currency imp = iva[QStringLiteral("TOTIMP%1").arg(k)].cur();
                const Currency v = iva[QStringLiteral("TOTIVA%1").arg(k)].cur();
                trovati[cod].imponibile += imp;
                trovati[cod].iva += v;
                totImp += imp;
                totIva += v;
            }
            Currency speseImp, speseIva;
            for (const char* b : {"TRA", "ALT", "ESE"}) {
                speseImp += iva[S("IMP") + S(b)].cur();
                speseIva += iva[S("IVA") + S(b)].cur();
            }
            if (!t) {
                r_.confronta(S("vlm_01i"), chiave, S("riepilogo senza documento"), Currency(), totImp + totIva);
                continue;
            }
            if (esatta_)
                centesimiRiepilogo(iva, *t, chiave);
            gruppiDistinti(iva, chiave);
            if (!t->tconai.isZero() || !iva[S("IMPCONAI")].cur().isZero())
                continue; // the levy's VAT goes into the rate buckets as well: left out
            // A delivery note keeps its summary empty, until a supplier's gets its invoice number.
            if (t->tabella == QLatin1String("vlm_01tb") && (!in(tipo, {"AM", "BF"}) || t->fat.isEmpty() ||
                                                            t->fat == QLatin1String("0")))
                continue;
            // The rows, as the recalculation counts them.
            std::map<QString, Secchio> attesi;
            Currency usato;
            bool completo = true;
            const bool vendita = tipo == QLatin1String("VF");
            const bool acquisto = in(tipo, {"AM", "BF"});
            // With prices without VAT a sales document's bucket VAT is worked out from its taxable.
            const bool netti = vendita && c.PREZZIivacompresa == QLatin1String("N") && !in(t->menuprov, {"VB", "VP"});
            bool riportate = false;
            for (const Riga* x : t->righe) {
                if (x->codice.isEmpty() || x->prezzo.isZero())
                    continue;
                if (rigaRiportata(*x)) {
                    riportate = true;
                    continue; // its VAT is in last year's summary
                }
                if (in(x->tqua, {"OC", "OF", "VP", "CD", "DO", "SP", "RE"}) || presaIntera(*x))
                    continue;
                const Articolo art = articoli_.value(x->codice.toUpper());
                const QString codArt = art.codiva.isEmpty() ? x->codiva : art.codiva;
                if (x->tqua.size() > 1 && x->tqua.at(1) == QLatin1Char('U')) {
                    if (x->tqua == QLatin1String("VU") && codiceNoto(codArt)) {
                        Currency s1 = x->sco[0], s2 = x->sco[1], s3 = x->sco[2], s4 = x->sco[3];
                        usato += calcolo::prodotto(SCORPORAprezzo(x->prezzo, s1, s2, s3, s4, {}, t->scode, codArt,
                                                                  t->codiva, tipo, false, false),
                                                   x->qua);
                    }
                    continue;
                }
                QString codice = t->codiva.isEmpty() ? codArt : t->codiva;
                codice = CONTROLLAdataiva(codice, t->data);
                if (!codiceNoto(codice) || !codiceNoto(codArt) || (!t->codiva.isEmpty() && !codiceNoto(t->codiva))) {
                    r_.confronta(x->tabella, nomeOp(x->operazione, x->tipo) + S(" riga ") + QString::number(x->numrig),
                                 S("codice iva sconosciuto (") + codice + S(")"), Currency(), x->qua);
                    completo = false;
                    continue;
                }
                const QString rigaCod = codice == (t->codiva.isEmpty() ? codArt : t->codiva) ? codArt : codice;
                // A sale's row shares are split from the net it charges; a purchase's from its price.
                Currency s1 = x->sco[0], s2 = x->sco[1], s3 = x->sco[2], s4 = x->sco[3];
                Currency prezzo = x->prezzo, variaz = x->variaz;
                bool scode = t->scode;
                if (!acquisto) {
                    prezzo = SCORPORAprezzo(x->prezzo, s1, s2, s3, s4, variaz, t->scode, x->codiva, {}, S("VF"), false,
                                            false);
                    s1 = s2 = s3 = s4 = variaz = Currency();
                    scode = false;
                }
                auto calcola = [&](bool vuoleIva, bool vuoleImp) {
                    Currency a1 = s1, a2 = s2, a3 = s3, a4 = s4;
                    return SCORPORAprezzo(prezzo, a1, a2, a3, a4, variaz, scode, rigaCod, t->codiva, tipo, vuoleIva,
                                          vuoleImp);
                };
                Secchio& s = attesi[codice.trimmed().toUpper()];
                s.imponibile += calcolo::prodotto(calcola(false, true), x->qua);
                s.iva += calcolo::prodotto(calcola(true, false), x->qua);
            }
            if (!completo)
                continue;
            // A document carried from last year: its expenses and entry stand in last year's books.
            const bool riportato = riportata(*t);
            // The document discount as the save applies it, bucket by bucket.
            const double sconto = t->sconto.toDouble();
            if (sconto != 0 && t->tabella == QLatin1String("vlm_01t") && in(tipo, {"VF", "NC"}))
                for (auto& [cod, s] : attesi) {
                    s.imponibile = (s.imponibile - Currency::fromDouble(s.imponibile.toDouble() * sconto / 100.0)).round(2);
                    s.iva = (s.iva - Currency::fromDouble(s.iva.toDouble() * sconto / 100.0)).round(2);
                }
            // A supplier's invoice takes its footer discount off each bucket; its rows keep their prices.
            if (sconto != 0 && acquisto && !t->fat.isEmpty())
                for (auto& [cod, s] : attesi) {
                    s.imponibile -= SCONTOpiede(s.imponibile, t->sconto);
                    s.iva -= SCONTOpiede(s.iva, t->sconto);
                }
            std::set<QString> codici;
            for (const auto& [cod, s] : attesi)
                codici.insert(cod);
            for (const auto& [cod, s] : trovati)
                codici.insert(cod);
            // A bucket is its rows' taxable to the cent and its VAT as the recalculation rounds it:
            // a sale's the rows' VAT to the cent, any other document's (and a sale's with prices
            // without VAT) its taxable's at the code's rate. A counter sale keeps each copy's
            // share as computed; a discount on the foot comes off each bucket as it stands.
            const bool alBanco = vendita && t->menuprov == QLatin1String("VB");
            const bool esatto = esatta_ && !alBanco && sconto == 0;
            for (const QString& cod : codici) {
                const Secchio a = attesi.count(cod) ? attesi.at(cod) : Secchio{};
                const Secchio f = trovati.count(cod) ? trovati.at(cod) : Secchio{};
                if (esatto) {
                    r_.confronta(S("vlm_01i"), chiave, S("TOTIMP (") + cod + S(")"), a.imponibile.round(2), f.imponibile);
                    const Currency ivaAttesa = !vendita || netti ? ivaDelSecchio(f.imponibile, aliquote_.value(cod))
                                                                 : a.iva.round(2);
                    r_.confronta(S("vlm_01i"), chiave, S("TOTIVA (") + cod + S(")"), ivaAttesa, f.iva);
                    continue;
                }
                r_.confronta(S("vlm_01i"), chiave, S("TOTIMP (") + cod + S(")"), a.imponibile, f.imponibile, centesimi(1));
                // A bucket's VAT is the rows' VAT, or (documents other than sales) its taxable
                // amount at the code's rate.
                Currency ivaAttesa = a.iva;
                if ((!vendita || netti) && assoluto(f.iva - a.iva) > centesimi(1)) {
                    const Currency perAliquota = ivaDelSecchio(f.imponibile, aliquote_.value(cod));
                    if (assoluto(f.iva - perAliquota) <= centesimi(1) && assoluto(f.imponibile - a.imponibile) <= centesimi(1))
                        ivaAttesa = perAliquota;
                }
                r_.confronta(S("vlm_01i"), chiave, S("TOTIVA (") + cod + S(")"), ivaAttesa, f.iva, centesimi(1));
            }
            r_.confronta(S("vlm_01i"), chiave, S("IMPORTOUSATO"), usato, iva[S("IMPORTOUSATO")].cur(), centesimi(1));

            // What the rows charge, their header's total, is what the summary holds, taxable
            // amount and VAT, with the used copies' total. Left out where the two part by rule: purchases,
            // prices without VAT, a document VAT code or discount, rows of last year's summary.
            // A credit note's bucket VAT is its rounded taxable at the code's rate, held above, and
            // may stand a cent per bucket off the VAT inside its rows: there the rows' own VAT, to
            // the cent, stands beside the stored taxable amounts.
            const auto totaleRighe = t->totali.find(S("TOTALEL"));
            if (!acquisto && totaleRighe != t->totali.end() && t->codiva.isEmpty() && sconto == 0 && !riportate &&
                ctx().PREZZIivacompresa != QLatin1String("N")) {
                Currency ivaRighe = totIva;
                if (!vendita) {
                    ivaRighe = Currency();
                    for (const auto& [cod, a] : attesi)
                        ivaRighe += a.iva.round(2);
                }
                r_.confronta(S("vlm_01i"), chiave,
                             vendita ? S("TOTIMP + TOTIVA + IMPORTOUSATO = totale delle righe")
                                     : S("TOTIMP + iva delle righe + IMPORTOUSATO = totale delle righe"),
                             totaleRighe->second.round(2), (totImp + ivaRighe + iva[S("IMPORTOUSATO")].cur()).round(2),
                             centesimi(1));
            }

            // Expenses: transport, other and exempt, each at its code's rate.
            if (t->tabella == QLatin1String("vlm_01t") && !riportato) {
                const Currency spese = t->spesetra + t->spesefat + t->speseese;
                r_.confronta(S("vlm_01i"), chiave, S("IMPTRA + IMPALT + IMPESE (spese del documento)"), spese, speseImp,
                             centesimi(1));
                auto aliquota = [&](const char* campo, const QString& predefinito) {
                    const QString cod = iva[S(campo)].str().trimmed().toUpper();
                    const Currency a = aliquote_.value(cod);
                    return a.isZero() ? aliquote_.value(predefinito.trimmed().toUpper()) : a;
                };
                auto ivaDi = [](Currency importo, Currency aliquota) { return ivaArrotondata(importo, aliquota); };
                const Currency speseIvaAttesa = ivaDi(t->spesetra, aliquota("CIVATRA", ivaTrasporto)) +
                                                ivaDi(t->spesefat, aliquota("CIVAALT", ivaTrasporto)) +
                                                ivaDi(t->speseese, aliquota("CIVAESE", ivaEsente));
                int quante = (!t->spesetra.isZero()) + (!t->spesefat.isZero()) + (!t->speseese.isZero());
                r_.confronta(S("vlm_01i"), chiave, S("IVATRA + IVAALT + IVAESE (iva delle spese)"), speseIvaAttesa,
                             speseIva, centesimi(std::max(1, quante)));
            }

            // The document's own entry: the party line is the document's total, the VAT lines
            // its VAT.
            if (t->tabella != QLatin1String("vlm_01t") || t->operco == 0 || !in(tipo, {"VF", "NC", "AM", "BF"}) ||
                riportato)
                continue;
            const QString lato = in(tipo, {"VF", "BF"}) ? S("D") : S("A");
            const QString contoIva = acquisto ? c.CONTOivaacquisti : c.CONTOivavendite;
            db::Recordset m = db_.openRecordset(
                S("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                  "OPERAZIONE = ? AND DAMAGAZZ <> 0"),
                {op, tipo, t->operco});
            if (m.EOF_())
                continue;
            Currency parte, ivaRighe;
            bool rigaIva = false;
            for (; !m.EOF_(); m.MoveNext()) {
                const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
                const QString conto = m[S("CONTO")].str().trimmed();
                const bool suoLato = m[S("SEZIONE")].str().trimmed().toUpper() == lato;
                const Currency importo = m[S("IMPORTODOC")].cur();
                if (tc == (acquisto ? QLatin1String("F") : QLatin1String("C")))
                    parte += suoLato ? importo : -importo;
                else if (tc == QLatin1String("O") && stessoConto(conto, contoIva)) {
                    ivaRighe += suoLato ? -importo : importo;
                    rigaIva = true;
                }
            }
            // At the counter and in the bookings window the customer pays the rows' total (unit
            // prices to the cent), the revenue taking the difference from the summary's VAT.
            const bool banco = tipo == QLatin1String("VF") && in(t->menuprov, {"VP", "VB"});
            const Currency totale = banco ? t->totali.at(S("TOTALEL")).round(2)
                                          : totImp + totIva + speseImp + speseIva + iva[S("IMPCONAI")].cur();
            r_.confronta(S("vlm_01m"), chiave,
                         S("riga del ") + (acquisto ? S("fornitore") : S("cliente")) +
                             (banco ? S(" = totale delle righe") : S(" = totale del documento")),
                         totale, parte, centesimi(1));
            if (rigaIva || !(totIva + speseIva).isZero())
                r_.confronta(S("vlm_01m"), chiave, S("righe iva = iva del riepilogo"), totIva + speseIva, ivaRighe,
                             centesimi(1));
        }
    }

    // ---------------------------------------------------------------------------------------
    // Numbers used twice: operations, documents, accounting numbers of documents.

    void numeri() {
        auto famiglia = [](const QString& tipo) {
            if (in(tipo, {"VF", "NC"}))
                return S("vendite");
            if (in(tipo, {"AM", "BF"}))
                return S("carichi");
            return tipo;
        };
        std::map<QString, QStringList> operazioni, documenti, contabili;
        // Scoped: the other invoices of each one's number too, through the number's index.
        std::map<std::pair<QString, QString>, Testata> altre;
        if (scelta_)
            for (const auto& [k, t] : testate_) {
                if (t.tabella != QLatin1String("vlm_01t") || t.fat.isEmpty() || t.fat == QLatin1String("0") ||
                    !in(t.tipo, {"VF", "NC", "AM", "BF"}))
                    continue;
                for (db::Recordset rs = db_.openRecordset(
                         S("SELECT OPERAZIONE, TIPO, CLIFOR, FAT, SEZIONALE, DATAFAT FROM vlm_01t WHERE TIPO = ? AND FAT = ?"),
                         {t.tipo, t.fat});
                     !rs.EOF_(); rs.MoveNext()) {
                    Testata o;
                    o.tabella = t.tabella;
                    o.operazione = rs[S("OPERAZIONE")].toLong();
                    o.tipo = rs[S("TIPO")].str();
                    const std::pair<QString, QString> chiave{o.tabella, chiaveOp(o.operazione, o.tipo)};
                    if (testate_.count(chiave))
                        continue;
                    o.clifor = rs[S("CLIFOR")].str();
                    o.fat = rs[S("FAT")].str().trimmed();
                    o.sezionale = rs[S("SEZIONALE")].str().trimmed().toUpper();
                    o.datafat = rs[S("DATAFAT")].date();
                    altre[chiave] = o;
                }
            }
        // An invoice's number in its section (a sale) or of its supplier (a purchase), in its year.
        auto numeroFattura = [&](const Testata& t) {
            if (t.tabella == QLatin1String("vlm_01t") && !t.fat.isEmpty() && t.fat != QLatin1String("0")) {
                if (in(t.tipo, {"VF", "NC"}))
                    documenti[S("documento ") + t.tipo + QLatin1Char(' ') + t.fat + QLatin1Char('/') + t.sezionale +
                              S(" anno ") + QString::number(t.datafat.year())]
                        << nomeOp(t.operazione, t.tipo);
                else if (in(t.tipo, {"AM", "BF"}))
                    documenti[S("documento ") + t.tipo + S(" del fornitore ") + t.clifor.toUpper() + QLatin1Char(' ') +
                              t.fat + S(" anno ") + QString::number(t.datafat.year())]
                        << nomeOp(t.operazione, t.tipo);
            }
        };
        for (const auto& [k, t] : altre)
            numeroFattura(t);
        for (const auto& [k, t] : testate_) {
            const QString dove = t.tabella + QLatin1Char(' ') + t.tipo;
            operazioni[famiglia(t.tipo) + QLatin1Char(' ') + QString::number(t.operazione)] << dove;
            if (t.operco != 0)
                contabili[QString::number(t.operco)] << nomeOp(t.operazione, t.tipo);
            numeroFattura(t);
            if (t.tabella == QLatin1String("vlm_01tb") && !t.bolla.isEmpty() && t.bolla != QLatin1String("0") &&
                in(t.tipo, {"VF"}))
                documenti[S("bolla ") + t.bolla + QLatin1Char('/') + t.sezionaleBolla + S(" anno ") +
                          QString::number(t.databolla.year())]
                    << nomeOp(t.operazione, t.tipo);
        }
        auto conta = [&](const QString& tabella, const std::map<QString, QStringList>& m, const QString& voce) {
            for (const auto& [chiave, dove] : m)
                r_.confronta(tabella, chiave, voce + S(" (") + dove.join(S(", ")) + S(")"), Currency::fromInt(1),
                             Currency::fromInt(dove.size()));
        };
        conta(S("vlm_01t/vlm_01tb"), operazioni, S("numero di operazione usato più volte"));
        conta(S("vlm_01t/vlm_01tb"), documenti, S("numero di documento usato più volte"));
        conta(S("vlm_01t/vlm_01tb"), contabili, S("numero contabile usato più volte"));
    }

    // ---------------------------------------------------------------------------------------
    // Stock counters: article, store and variant, as the rows moved them.

    // Whether the row stands for stock it moved: the rule every card and the stock-counter
    // rebuild follow (posting/filtri_movimenti.h).
    bool muoveMagazzino(const Riga& x) const {
        if (!rappresentaMovimento({x.codice, x.legatoa, x.operazione, x.opefatdif, x.presaDaDdt, x.opeAp, x.tqua}))
            return false;
        // Without the record of acquisitions (an archive from before it) the taking row stands
        // for a delivery-note row taken whole.
        if (!acquisizioni_ && x.opefatdif != 0 && x.testAcqu == QLatin1String("S") && x.opeAcqu == x.opefatdif)
            return x.tqua == QLatin1String("DC"); // a consignment row still stands for its load
        return true;
    }

    struct Contatori {
        std::map<QString, Currency> valori;
    };

    // What a row adds to its article's figures, each part handed to `metti(genere, sotto, campo,
    // importo)`: the quantity a booking put on its supplier's order line, and the stock it moved.
    template <class Metti>
    void partiDellaRiga(const Riga& x, Metti&& metti) const {
        if (!muoveMagazzino(x))
            return;
        const QString codice = codiceRiga(x);
        // A booking keeps what it ordered (automatic orders may order nothing); rows written
        // before that was kept ordered their quantity. Nothing is ordered without a supplier.
        if (x.tipof == QLatin1String("F5") && in(codice, {"VPVF", "SPSS"}) && !x.fornit.trimmed().isEmpty())
            metti(Genere::Ordine, x.fornit.toUpper(), QString(), x.quaOrdine.value_or(x.qua));
        if (x.tipo == QLatin1String("VG") && x.tqua == QLatin1String("VG")) {
            // A change of stock by hand: the article's and the variant's stock (the store
            // row's own stock is left out).
            const QString art = x.codice.toUpper();
            metti(Genere::Articolo, QString(), QString(), x.qua);
            const QString tipoVar = magazzino::varianteInEffetto(articoli_.value(art).tart);
            if (!tipoVar.isEmpty() && !x.numper.isEmpty())
                metti(Genere::Variante, x.numper.toUpper() + QLatin1Char('|') + tipoVar, S("GIACENZA"), x.qua);
            return;
        }
        const QString principale = ctx().DEPOSITOprincipale;
        if (x.tipo == QLatin1String("GI") && x.tqua == QLatin1String("AU")) {
            // Used copies carried from last year: the store's used-book stock.
            metti(Genere::Deposito, (x.maga.isEmpty() ? principale : x.maga).toUpper(), S("GIACENZAU"), x.qua);
            return;
        }
        if (x.tipo == QLatin1String("GI") && x.tqua == QLatin1String("GI")) {
            // Opening stock carried from last year: the article's and the variant's stock. An
            // article kept by variant or lot counts its variants' rows, not its own.
            const QString art = x.codice.toUpper();
            const QString tipoVar = magazzino::varianteInEffetto(articoli_.value(art).tart);
            if (tipoVar.isEmpty()) {
                metti(Genere::Articolo, QString(), QString(), x.qua);
            } else if (!x.numper.isEmpty()) {
                metti(Genere::Articolo, QString(), QString(), x.qua);
                metti(Genere::Variante, x.numper.toUpper() + QLatin1Char('|') + tipoVar, S("GIACENZA"), x.qua);
            }
            return;
        }
        // The record of copies handed back from an earlier counter sale: that sale's
        // movement taken back, by its quantity and the packages it records.
        const bool stornoVendita = x.tqua == QLatin1String("SV");
        const magazzino::EffettoCodice* e = magazzino::effettoDi(stornoVendita ? S("VEVF") : codice);
        if (!e)
            return;
        Currency qua = x.qua + x.presaInParte; // what a delivery-note row was taken of in part
        Currency colli = x.colli;
        if (stornoVendita) {
            qua = -qua;
            colli = -colli;
        }
        // A consignment row keeps what was bought of it in part in QUAF, also once the rest
        // is taken whole ("DC").
        if (codice == QLatin1String("CDAM") && (x.tqua == QLatin1String("CD") || x.tqua == QLatin1String("DC")))
            qua += x.quaf;
        const QString art = x.codice.toUpper();
        const QString maga = (x.maga.isEmpty() ? principale : x.maga).toUpper();
        const QString tipoVar = magazzino::varianteInEffetto(articoli_.value(art).tart);
        const QString chiaveVar = tipoVar.isEmpty() ? QString() : x.numper.toUpper() + QLatin1Char('|') + tipoVar;
        if (e->giacenza != 0) {
            const Currency g = e->giacenza > 0 ? qua : -qua;
            metti(Genere::Articolo, QString(), QString(), g);
            if (!chiaveVar.isEmpty())
                metti(Genere::Variante, chiaveVar, S("GIACENZA"), g);
        }
        for (const magazzino::Contatore& k : e->contatori) {
            const Currency base = k.perColli ? colli : qua;
            const Currency v = k.segno > 0 ? base : -base;
            metti(Genere::Deposito, maga, S(k.campo), v);
            if (!chiaveVar.isEmpty())
                metti(Genere::Variante, chiaveVar, S(k.campo), v);
        }
    }

    // What the rows give each supplier's order line: (article, supplier) upper.
    std::map<std::pair<QString, QString>, Currency> ordinati_;

    void magazzino() {
        static const char* const kCampi[] = {"GIAColli", "VENDUTO", "RECLI",    "OMAGGIO", "PRENOTATO", "SAGGI",
                                             "GIACENZAU", "ACQUISTO", "OMAFOR", "VIFOR",   "RESOA"};
        // What the store and variant rows are read for: their key and the counters above.
        static const std::initializer_list<const char*> kColonneDeposito = {
            "CODICE", "MAGA", "NUMPER", "GIACENZA", "GIAColli", "VENDUTO", "RECLI", "OMAGGIO", "PRENOTATO", "SAGGI",
            "GIACENZAU", "ACQUISTO", "OMAFOR", "VIFOR", "RESOA"};
        std::map<QString, Currency> articolo;                 // code upper
        std::map<std::pair<QString, QString>, Contatori> deposito; // (code, store)
        std::map<std::pair<QString, QString>, Contatori> variante; // (code, variant key)
        auto somma = [&](const QString& art, Genere genere, const QString& sotto, const QString& campo, Currency v) {
            switch (genere) {
            case Genere::Articolo: articolo[art] += v; break;
            case Genere::Deposito: deposito[{art, sotto}].valori[campo] += v; break;
            case Genere::Variante: variante[{art, sotto}].valori[campo] += v; break;
            case Genere::Ordine: ordinati_[{art, sotto}] += v; break;
            }
        };
        if (!mem_) {
            for (const Riga& x : righe_) {
                const QString art = x.codice.toUpper();
                partiDellaRiga(x, [&](Genere g, const QString& sotto, const QString& campo, Currency v) {
                    somma(art, g, sotto, campo, v);
                });
            }
        } else {
            // The rows read, each document's parts by article; an article the memory holds had
            // only the scope's documents read, the others every row.
            std::map<QString, std::map<qint64, Memoria::Dati::Parti>> lette;
            for (const Riga& x : righe_) {
                const QString art = x.codice.toUpper();
                const auto sc = mem_->articoli.find(art);
                if (sc == mem_->articoli.end())
                    continue;
                Memoria::Dati::Parti* parti = nullptr;
                partiDellaRiga(x, [&](Genere g, const QString& sotto, const QString& campo, Currency v) {
                    if (!parti)
                        parti = &lette[art][x.operazione];
                    parti->push_back({sc->second.posto(g, sotto, campo), v});
                });
            }
            std::set<QString> fatti;
            for (const QString& codice : p_.articoli) {
                const QString art = codice.toUpper();
                if (!fatti.insert(art).second)
                    continue;
                Memoria::Dati::Scheda& sc = mem_->articoli[art];
                if (!intereM_.count(art))
                    togliScelte(sc.perOperazione, p_.operazioni, [&](qint64 op) { sc.togli(op); });
                if (const auto l = lette.find(art); l != lette.end())
                    for (const auto& [op, parti] : l->second)
                        sc.metti(op, parti);
                for (size_t i = 0; i < sc.posti.size(); ++i)
                    somma(art, sc.posti[i].genere, sc.posti[i].sotto, sc.posti[i].campo, sc.totale[i]);
            }
        }

        const QString scelti = scelta_ ? dove(S("CODICE")) : QString();
        const QVariantList valori = scelta_ ? QVariantList{valoriJson(p_.articoli)} : QVariantList{};
        db::Recordset a = db_.openRecordset(S("SELECT CODICE, GIACENZA FROM vlm_art") + scelti, valori);
        std::set<QString> visti;
        for (; !a.EOF_(); a.MoveNext()) {
            const QString codice = a[S("CODICE")].str();
            visti.insert(codice.toUpper());
            const auto it = articolo.find(codice.toUpper());
            r_.confronta(S("vlm_art"), codice, S("GIACENZA"), it == articolo.end() ? Currency() : it->second,
                         a[S("GIACENZA")].cur());
        }
        for (const auto& [codice, v] : articolo)
            if (!visti.count(codice))
                r_.confronta(S("vlm_art"), codice, S("articolo mancante (GIACENZA)"), v, Currency());

        auto controlla = [&](const QString& tabella, const QString& sql, auto chiaveDi, auto nomeDi,
                             std::map<std::pair<QString, QString>, Contatori>& attesi, bool varianti) {
            db::Recordset rs = db_.openRecordset(sql, valori);
            // Every store row is read: the counters' names and positions are found once.
            constexpr size_t n = std::size(kCampi);
            QString nomi[n];
            int posizioni[n];
            for (size_t k = 0; k < n; ++k) {
                nomi[k] = S(kCampi[k]);
                posizioni[k] = posizione(rs, kCampi[k]);
            }
            const QString giacenza = S("GIACENZA");
            const int posGiacenza = posizione(rs, "GIACENZA");
            std::set<std::pair<QString, QString>> trovate;
            for (; !rs.EOF_(); rs.MoveNext()) {
                const auto chiave = chiaveDi(rs);
                // Two rows of one key: the first one is the one the postings move.
                if (!trovate.insert(chiave).second)
                    continue;
                const auto it = attesi.find(chiave);
                auto atteso = [&](const QString& campo) {
                    if (it == attesi.end())
                        return Currency();
                    const auto v = it->second.valori.find(campo);
                    return v == it->second.valori.end() ? Currency() : v->second;
                };
                const QString nome = nomeDi(chiave);
                if (varianti)
                    r_.confronta(tabella, nome, giacenza, atteso(giacenza), campo(rs, posGiacenza, "GIACENZA").cur());
                for (size_t k = 0; k < n; ++k)
                    r_.confronta(tabella, nome, nomi[k], atteso(nomi[k]), campo(rs, posizioni[k], kCampi[k]).cur());
            }
            // An article kept by variant that has no variant row at all is counted as one without
            // variants, as its stock recount does: its movements are in its store rows only.
            std::set<QString> conRighe;
            if (varianti)
                for (const auto& k : trovate)
                    conRighe.insert(k.first);
            for (const auto& [chiave, c] : attesi) {
                if (trovate.count(chiave) || (varianti && !conRighe.count(chiave.first)))
                    continue;
                for (const auto& [campo, v] : c.valori)
                    r_.confronta(tabella, nomeDi(chiave), campo + S(" (riga mancante)"), v, Currency());
            }
        };
        controlla(
            S("vlm_01s"), S("SELECT %1 FROM vlm_01s%2").arg(colonne(db_, S("vlm_01s"), kColonneDeposito), scelta_ ? scelti : S(" ORDER BY rowid")),
            [](db::Recordset& rs) { return std::pair{rs[S("CODICE")].str().toUpper(), rs[S("MAGA")].str().toUpper()}; },
            [](const std::pair<QString, QString>& k) { return k.first + S(" magazzino ") + k.second; }, deposito, false);
        // A variant row is found by article, key and kind, as the stock movement finds it.
        controlla(
            S("vlm_01e"), S("SELECT %1 FROM vlm_01e%2").arg(colonne(db_, S("vlm_01e"), kColonneDeposito), scelta_ ? scelti : S(" ORDER BY rowid")),
            [this](db::Recordset& rs) {
                const QString art = rs[S("CODICE")].str().toUpper();
                const QString tipoVar = magazzino::varianteInEffetto(articoli_.value(art).tart);
                return std::pair{art, rs[S("NUMPER")].str().toUpper() + QLatin1Char('|') + tipoVar};
            },
            [](const std::pair<QString, QString>& k) { return k.first + S(" variante ") + k.second; }, variante, true);
    }

    // ---------------------------------------------------------------------------------------
    // Supplier-order lines: what bookings to order ("F5") put on the line of article and supplier.

    void righeOrdine() {
        const auto& attesi = ordinati_;
        db::Recordset rs = scelta_ ? db_.openRecordset(S("SELECT CODICE, FORNIT, QUANTITA FROM vlm_ord") + dove(S("CODICE")),
                                                       {valoriJson(p_.articoli)})
                                   : db_.openRecordset(S("SELECT CODICE, FORNIT, QUANTITA FROM vlm_ord ORDER BY rowid"));
        std::set<std::pair<QString, QString>> trovate;
        for (; !rs.EOF_(); rs.MoveNext()) {
            const std::pair k{rs[S("CODICE")].str().toUpper(), rs[S("FORNIT")].str().toUpper()};
            if (!trovate.insert(k).second)
                continue;
            const auto it = attesi.find(k);
            r_.confronta(S("vlm_ord"), k.first + S(" fornitore ") + k.second, S("QUANTITA"),
                         it == attesi.end() ? Currency() : it->second, rs[S("QUANTITA")].cur());
        }
        for (const auto& [k, v] : attesi)
            if (!trovate.count(k))
                r_.confronta(S("vlm_ord"), k.first + S(" fornitore ") + k.second, S("QUANTITA (riga mancante)"), v,
                             Currency());
    }
};

} // namespace

QString Violazione::testo() const {
    return tabella + QLatin1Char(' ') + chiave + S(" - ") + voce + S(": righe ") + cifra(atteso) + S(", archivio ") +
           cifra(trovato);
}

QString Violazione::identita() const { return tabella + QLatin1Char('|') + chiave + QLatin1Char('|') + voce; }

// Whether the whole check holds the figures derived from the rows to the cent (what is left to
// collect only in verificaArchivioEsatta): not yet, every posting does not keep them so.
constexpr bool kEsatta = false;

std::vector<Violazione> verificaArchivio(db::Database& db) { return Verifica(db, nullptr, false, kEsatta).esegui(); }

std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base) {
    return Verifica(db, &base, true, kEsatta).esegui();
}

std::vector<Violazione> verificaArchivioEsatta(db::Database& db, const Riferimento* base) {
    return Verifica(db, base, base != nullptr, true, true).esegui();
}

std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base, const Portata& portata) {
    return Verifica(db, &base, true, kEsatta, false, &portata).esegui();
}

std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base, const Portata& portata,
                                         Memoria& memoria) {
    return Verifica(db, &base, true, kEsatta, false, &portata, &memoria).esegui();
}

Riferimento riferimento(db::Database& db) {
    Riferimento r;
    for (const Violazione& v : Verifica(db, nullptr, true, kEsatta).esegui())
        r.scarti[v.identita()] = v.trovato - v.atteso;
    return r;
}

QString elenco(const std::vector<Violazione>& violazioni) {
    QStringList righe;
    for (const Violazione& v : violazioni)
        righe << v.testo();
    return righe.join(QLatin1Char('\n'));
}

} // namespace velmo::posting::verifica
