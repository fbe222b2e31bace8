// The archive check's header totals: every header's running totals (vlm_01t, vlm_01tb: ARTICV,
// TOTALEL, ARTICP, TOTALEP and the used copies' ARTICVU... TOTALEPU) are what its rows' movements
// add, as the row writer adds them, a consignment load's with what was bought from it; a sales
// document's amounts in whole cents. The engine adds each header's rows and holds them to the
// header; a header it finds off, or holding a row it does not read as bytes, is read whole and
// judged here. With a scope, its headers by index. What is left to collect is checked with the
// collections (verifica_incassi.cpp).
#include "posting/filtri_movimenti.h"
#include "posting/riga_magazzino.h"
#include "posting/righe_lista.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_funzioni.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

constexpr size_t kCampi = std::size(kTotali);

struct Mossa {
    int campo; // in kTotali
    bool importo;
};

int campoDi(const char* nome) {
    for (size_t k = 0; k < kCampi; ++k)
        if (std::strcmp(kTotali[k], nome) == 0)
            return int(k);
    return -1;
}

// What a row's combined code adds to its header, as the row writer adds it.
std::vector<Mossa> mosse(const QString& codice) {
    auto m = [](std::initializer_list<std::pair<const char*, bool>> l) {
        std::vector<Mossa> v;
        for (const auto& [c, i] : l)
            v.push_back({campoDi(c), i});
        return v;
    };
    if (in(codice, {"VEVF", "VENC", "AMAM", "AMBF", "AMDCAM", "DCAM", "SSSS"}))
        return m({{"TOTALEL", true}, {"ARTICV", false}});
    if (in(codice, {"OCVF", "OCNC", "SOSS"}))
        return m({{"ARTICV", false}});
    if (in(codice, {"OFAM", "OFBF", "OFDCAM"}))
        return m({{"ARTICVU", false}, {"TOTALEVU", true}});
    if (in(codice, {"VPVF", "SPSS", "CDAM"}))
        return m({{"TOTALEP", true}, {"ARTICP", false}});
    if (codice == QLatin1String("DUVF"))
        return m({{"ARTICDU", false}, {"TOTALEDU", true}});
    if (codice == QLatin1String("AUVF"))
        return m({{"ARTICAU", false}, {"TOTALEAU", true}});
    if (codice == QLatin1String("PUVF"))
        return m({{"ARTICPU", false}, {"TOTALEPU", true}});
    if (codice == QLatin1String("VUVF"))
        return m({{"ARTICVU", false}, {"TOTALEVU", true}, {"TOTALEL", true}});
    return {};
}

bool noto(const QHash<QString, Currency>& aliquote, const QString& codice) {
    return aliquote.contains(codice.trimmed().toUpper());
}

Currency netto(const QHash<QString, Currency>& aliquote, const Riga& x, const Testata& t) {
    if (x.prezzo.isZero())
        return {};
    if ((!x.codiva.isEmpty() && !noto(aliquote, x.codiva)) || (!t.codiva.isEmpty() && !noto(aliquote, t.codiva)))
        return {};
    if (x.codiva.isEmpty() && !t.codiva.isEmpty())
        return {};
    return unitarioRiga({x.prezzo, x.variaz, {x.sco[0], x.sco[1], x.sco[2], x.sco[3]}, x.tqua, x.codiva, t.codiva,
                         t.tipo, t.scode});
}

} // namespace

Currency totaleLDellaRiga(const QHash<QString, Currency>& aliquote, const Riga& x, const Testata& t) {
    if (x.codice.isEmpty() || rigaDescrizione(x.codice, x.legatoa) || presaIntera(x))
        return {};
    Currency totale;
    for (const Mossa& mo : mosse(codiceRiga(x)))
        if (mo.importo && QLatin1String(kTotali[mo.campo]) == QLatin1String("TOTALEL"))
            totale += importoRiga(netto(aliquote, x, t), x.qua);
    return totale;
}

namespace {

// One header judged as the check reads it: what each row's movement adds, as the row writer adds it.
void totaliDellaTestata(const QHash<QString, Currency>& aliquote, const DocumentoLetto& d, Raccolta& r) {
    const Testata& t = d.testata;
    std::map<QString, Currency> attesi;
    for (const Riga* x : t.righe) {
        if (x->codice.isEmpty() || rigaDescrizione(x->codice, x->legatoa))
            continue;
        // A row taken whole by another document left its header's totals.
        if (presaIntera(*x))
            continue;
        const auto m = mosse(codiceRiga(*x));
        if (m.empty())
            continue;
        const Currency importo = importoRiga(netto(aliquote, *x, t), x->qua);
        for (const Mossa& mo : m)
            attesi[S(kTotali[mo.campo])] += mo.importo ? importo : x->qua;
    }
    // A consignment load's header takes the value of what was bought from it.
    const auto consegna = d.totaleConsegna.find({t.tabella, chiaveOp(t.operazione, t.tipo)});
    if (consegna != d.totaleConsegna.end())
        attesi[S("TOTALEL")] += consegna->second;
    // A sales document's row adds its amount to the cent; the counter and the bookings
    // window add each copy's price as it stands, a purchase its net price to the ten-thousandth.
    const bool inCentesimi = !in(t.menuprov, {"VB", "VP"}) && in(t.tipo.toUpper(), {"VF", "NC"});
    for (const char* f : kTotali) {
        const bool importo = QLatin1String(f).startsWith(QLatin1String("TOTALE"));
        if (importo && inCentesimi && t.totali.at(S(f)).raw() % 100 != 0)
            r.confronta(t.tabella, nomeOp(t.operazione, t.tipo), S(f) + S(" in centesimi"), t.totali.at(S(f)).round(2),
                        t.totali.at(S(f)));
        r.confronta(t.tabella, nomeOp(t.operazione, t.tipo), S(f), attesi[S(f)], t.totali.at(S(f)));
    }
}

// --- the engine's sums -------------------------------------------------------------------------

// The check's reading the aggregate works for (its VAT codes), while its statement runs.
thread_local const ArchivioLetto* lettoAttivo = nullptr;

// The combined code of a row's movement type (in capitals) and kind, and what it adds, worked
// out once for each pair met.
const std::vector<Mossa>& mosseDellaRiga(QByteArrayView tqua, QByteArrayView tipo, bool sorgenteConsegna) {
    struct Nota {
        QByteArray tqua, tipo;
        bool sorgente;
        std::vector<Mossa> mosse;
    };
    thread_local std::deque<Nota> note;
    for (const Nota& n : note)
        if (n.sorgente == sorgenteConsegna && n.tqua == tqua && n.tipo == tipo)
            return n.mosse;
    note.push_back({tqua.toByteArray(), tipo.toByteArray(), sorgenteConsegna, mosse(codiceDelTipo(tqua, tipo, sorgenteConsegna))});
    return note.back().mosse;
}

// Whether a VAT code (raw, plain ASCII) is one of the archive's, as the check reads it.
bool codiceNoto(sqlite3_value* v) {
    if (!lettoAttivo)
        return false;
    const QByteArrayView b = byte(v);
    qsizetype da = 0, a = b.size();
    while (da < a && (b[da] == ' ' || (b[da] >= '\t' && b[da] <= '\r')))
        ++da;
    while (a > da && (b[a - 1] == ' ' || (b[a - 1] >= '\t' && b[a - 1] <= '\r')))
        --a;
    char grande[64];
    if (a - da > qsizetype(sizeof(grande)))
        return lettoAttivo->codiceNoto(valore::testo(v));
    maiuscole(b.sliced(da, a - da), grande);
    return lettoAttivo->aliquote.contains(QString::fromLatin1(grande, a - da));
}

// The arguments of verifica_totali_righe, in order.
// ToltaDa: the acquisition that took the row whole (0 none); CopiataTolta: 1 for a delivery
// note's row its invoicing copied and took off the note; Tabella: 1 the operations' rows, 2 the
// delivery notes'.
enum Argomento {
    Codice, Legatoa, Tqua, TipoRiga, TestAcqu, OpeAcqu, Operazione, Opefatdif, ToltaDa, Prezzo, Variaz, Sco1, Sco2,
    Sco3, Sco4, CodivaRiga, Qua, Numrig, CopiataTolta, Tabella, ArgomentiRighe
};

// What the engine adds of a header's rows, as if the header had no VAT code of its own and no
// de-taxed discount: each total; the rows' kind as stored; whether a row holds what only the
// check's own reading reads, or a first discount the de-taxed discount would change.
struct StatoTotali {
    qint64 attesi[kCampi];
    bool iniziato, insolita, sconto1, tipiDiversi;
    int lunghezzaTipo;
    char tipo[4];
};

void passoTotali(StatoTotali& s, sqlite3_value** a) {
    const int tipoCodice = sqlite3_value_type(a[Codice]);
    const QByteArrayView tipo = byte(a[TipoRiga]);
    if (!s.iniziato) {
        s.iniziato = true;
        if (sqlite3_value_type(a[TipoRiga]) != SQLITE_TEXT || tipo.size() > 4) {
            s.insolita = true;
        } else {
            s.lunghezzaTipo = int(tipo.size());
            std::memcpy(s.tipo, tipo.data(), size_t(tipo.size()));
        }
    } else if (!s.insolita && (tipo.size() != s.lunghezzaTipo || std::memcmp(tipo.data(), s.tipo, size_t(tipo.size())) != 0)) {
        s.tipiDiversi = true;
    }
    if (tipoCodice == SQLITE_NULL || (tipoCodice == SQLITE_TEXT && sqlite3_value_bytes(a[Codice]) == 0))
        return;
    if (s.insolita || tipoCodice != SQLITE_TEXT)
        return void(s.insolita = true);
    for (const int k : {Codice, Legatoa, Tqua, TipoRiga, TestAcqu, CodivaRiga})
        if (!semplice(a[k]))
            return void(s.insolita = true);
    if (descrizione(byte(a[Codice]), byte(a[Legatoa])))
        return;
    const qint64 op = valore::intero(a[Operazione]), opeAcqu = valore::intero(a[OpeAcqu]);
    const QByteArrayView ta = byte(a[TestAcqu]);
    const bool segnata = ta.size() == 1 && (ta[0] == 'S' || ta[0] == 's') && opeAcqu != 0;
    const bool acquisita = segnata && opeAcqu != op;
    // A row taken whole by another document, or copied by its note's invoicing, left its
    // header's totals (presaIntera): the take on record, or the one its marks tell.
    qint64 toltaDa = valore::intero(a[ToltaDa]);
    if (!lettoAttivo->presaDaSegni.empty()) {
        const auto p = lettoAttivo->presaDaSegni.find(
            {valore::intero(a[Tabella]) == 1 ? S("vlm_01c") : S("vlm_01cb"), op, testoBreve(a[TipoRiga]), int(valore::intero(a[Numrig]))});
        if (p != lettoAttivo->presaDaSegni.end())
            toltaDa = p->second;
    }
    if (valore::vero(a[CopiataTolta]) || (segnata && valore::intero(a[Opefatdif]) == opeAcqu && toltaDa != 0))
        return;
    const QByteArrayView tq = byte(a[Tqua]);
    if (tq.size() > 4)
        return; // no combined code
    char tqua[4];
    maiuscole(tq, tqua);
    const std::vector<Mossa>& m = mosseDellaRiga(QByteArrayView(tqua, tq.size()), tipo, acquisita);
    if (m.empty())
        return;
    const Currency qua = Currency::fromRaw(valore::cur(a[Qua]));
    Currency unitario;
    const Currency prezzo = Currency::fromRaw(valore::cur(a[Prezzo]));
    if (!prezzo.isZero() && sqlite3_value_bytes(a[CodivaRiga]) > 0 && codiceNoto(a[CodivaRiga])) {
        const Currency sco1 = Currency::fromRaw(valore::cur(a[Sco1]));
        if (!sco1.isZero())
            s.sconto1 = true;
        unitario = unitarioRiga({prezzo,
                                 Currency::fromRaw(valore::cur(a[Variaz])),
                                 {sco1, Currency::fromRaw(valore::cur(a[Sco2])), Currency::fromRaw(valore::cur(a[Sco3])),
                                  Currency::fromRaw(valore::cur(a[Sco4]))},
                                 QString::fromLatin1(tqua, tq.size()),
                                 testoBreve(a[CodivaRiga]),
                                 QString(),
                                 testoBreve(a[TipoRiga]),
                                 false});
    } else if (!prezzo.isZero() && sqlite3_value_bytes(a[CodivaRiga]) == 0) {
        // Neither code: the discounted price as it comes (unitarioRiga).
        unitario = unitarioRiga({prezzo,
                                 Currency::fromRaw(valore::cur(a[Variaz])),
                                 {Currency::fromRaw(valore::cur(a[Sco1])), Currency::fromRaw(valore::cur(a[Sco2])),
                                  Currency::fromRaw(valore::cur(a[Sco3])), Currency::fromRaw(valore::cur(a[Sco4]))},
                                 QString::fromLatin1(tqua, tq.size()),
                                 QString(),
                                 QString(),
                                 testoBreve(a[TipoRiga]),
                                 false});
    }
    const Currency importo = importoRiga(unitario, qua);
    for (const Mossa& mo : m)
        s.attesi[mo.campo] += (mo.importo ? importo : qua).raw();
}

// The rows' sums, for verifica_totali_diversi: NULL for a header without rows.
struct SommeTotali {
    qint64 attesi[kCampi];
    qint32 segni; // 1: a row only the check's own reading reads; 2: a first discount; 4: rows of two kinds
    qint32 lunghezzaTipo;
    char tipo[4];
};

void fineTotali(sqlite3_context* c, const StatoTotali* s) {
    if (!s) {
        sqlite3_result_null(c);
        return;
    }
    SommeTotali t{};
    std::memcpy(t.attesi, s->attesi, sizeof(t.attesi));
    t.segni = (s->insolita ? 1 : 0) | (s->sconto1 ? 2 : 0) | (s->tipiDiversi ? 4 : 0);
    t.lunghezzaTipo = s->lunghezzaTipo;
    std::memcpy(t.tipo, s->tipo, sizeof(t.tipo));
    sqlite3_result_blob(c, &t, sizeof(t), SQLITE_TRANSIENT);
}

// The arguments of verifica_totali_diversi, in order.
enum ArgomentoTestata { Somme, TipoTestata, CodivaTestata, Scode, Menuprov, Consegna, PrimoTotale,
                        ArgomentiTestata = PrimoTotale + int(kCampi) };

// Whether a header may be off its rows: its totals against the rows' sums, or a header the
// engine's sums cannot judge (a VAT code of its own over rows, a de-taxed discount over a first
// discount, rows of another kind as stored, what only the check's own reading reads).
void totaliDiversi(sqlite3_context* c, int, sqlite3_value** a) {
    SommeTotali t{};
    const bool righe = sqlite3_value_type(a[Somme]) == SQLITE_BLOB && sqlite3_value_bytes(a[Somme]) == int(sizeof(t));
    if (righe)
        std::memcpy(&t, sqlite3_value_blob(a[Somme]), sizeof(t));
    auto esito = [&](bool diversi) { sqlite3_result_int(c, diversi ? 1 : 0); };
    for (const int k : {TipoTestata, CodivaTestata, Scode, Menuprov})
        if (!semplice(a[k]))
            return esito(true);
    const QByteArrayView tipo = byte(a[TipoTestata]), sc = byte(a[Scode]);
    if (righe) {
        if (t.segni & 5 || tipo != QByteArrayView(t.tipo, t.lunghezzaTipo) || sqlite3_value_bytes(a[CodivaTestata]) > 0)
            return esito(true);
        if (t.segni & 2 && sc.size() == 1 && (sc[0] == 'S' || sc[0] == 's'))
            return esito(true);
    }
    t.attesi[campoDi("TOTALEL")] += valore::intero(a[Consegna]);
    char menu[2] = {0, 0}, grande[2] = {0, 0};
    const QByteArrayView m = byte(a[Menuprov]).trimmed();
    if (m.size() == 2)
        maiuscole(m, menu);
    if (tipo.size() == 2)
        maiuscole(tipo, grande);
    const bool banco = m.size() == 2 && (std::memcmp(menu, "VB", 2) == 0 || std::memcmp(menu, "VP", 2) == 0);
    const bool inCentesimi = !banco && tipo.size() == 2 && (std::memcmp(grande, "VF", 2) == 0 || std::memcmp(grande, "NC", 2) == 0);
    for (size_t k = 0; k < kCampi; ++k) {
        const qint64 trovato = valore::cur(a[PrimoTotale + int(k)]);
        if (trovato != t.attesi[k])
            return esito(true);
        if (inCentesimi && trovato % 100 != 0 && QLatin1String(kTotali[k]).startsWith(QLatin1String("TOTALE")))
            return esito(true);
    }
    esito(false);
}


} // namespace

void funzioniTotali(sqlite3* h) {
    registraAggregato<StatoTotali, passoTotali, fineTotali>(h, "verifica_totali_righe", ArgomentiRighe);
    sqlite3_create_function_v2(h, "verifica_totali_diversi", ArgomentiTestata, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, totaliDiversi, nullptr, nullptr, nullptr);
}

// Header running totals: what each row's movement adds, as the row writer adds it.
void verificaTotaliTestate(const ArchivioLetto& letto, Raccolta& r) {
    db::Database& db = letto.db;
    const bool acquisizioni = db.tableExists(S("vlm_acquisiti"));
    struct Segnata {
        std::pair<QString, QString> chiave;
        QString tabella, tipo;
        qint64 operazione;
    };
    std::vector<Segnata> segnate;
    lettoAttivo = &letto;
    struct Fine {
        ~Fine() { lettoAttivo = nullptr; }
    } fine;
    // What the acquisitions hold at all: a statement needs the searches of those kinds alone.
    bool intere = false, consegne = false, copie = false;
    if (acquisizioni)
        for (db::Recordset q = db.openRecordset(S("SELECT MAX(verifica_acquisizione(COSA, INTERA, SCRITTA, ARKIVIO, 1)), "
                                                  "MAX(verifica_acquisizione(COSA, INTERA, SCRITTA, ARKIVIO, 2)), "
                                                  "MAX(verifica_acquisizione(COSA, INTERA, IFNULL(TOLTA, 0), ARKIVIO, 5)) "
                                                  "FROM vlm_acquisiti"));
             !q.EOF_(); q.MoveNext()) {
            intere = q.field(0).toLong() != 0;
            consegne = q.field(1).toLong() != 0;
            copie = q.field(2).toLong() != 0;
        }
    for (const auto& [testata, nomeRighe] : {std::pair{"vlm_01t", "vlm_01c"}, std::pair{"vlm_01tb", "vlm_01cb"}}) {
        const QString t = S(testata), c = S(nomeRighe);
        const int sorgente = QLatin1String(testata) == QLatin1String("vlm_01t") ? 1 : 2;
        // The acquisition that took the row whole, the last on record, and what a consignment
        // source's header gained.
        const QString toltaDa =
            intere ? S("CASE WHEN C.TEST_ACQU = 'S' AND IFNULL(C.OPE_ACQU, 0) <> 0 AND C.OPEFATDIF = C.OPE_ACQU THEN (SELECT A.OPERAZIONE FROM vlm_acquisiti A WHERE A.OPESORG = C.OPERAZIONE AND A.TIPO = "
                       "C.TIPO COLLATE BINARY AND A.RIGASORG = C.NUMRIG AND verifica_acquisizione(A.COSA, A.INTERA, A.SCRITTA, "
                       "A.ARKIVIO, 1) = %1 ORDER BY A.rowid DESC LIMIT 1) END")
                         .arg(sorgente)
                   : S("NULL");
        const QString consegna =
            consegne ? S("(SELECT verifica_somma(A.IMPORTO) FROM vlm_acquisiti A WHERE A.OPESORG = T.OPERAZIONE AND "
                         "A.TIPO = T.TIPO COLLATE BINARY AND verifica_acquisizione(A.COSA, A.INTERA, A.SCRITTA, A.ARKIVIO, 2) "
                         "= %1)")
                           .arg(sorgente)
                     : S("NULL");
        QStringList righe, testate;
        for (const char* k : {"CODICE", "LEGATOA", "TQUA", "TIPO", "TEST_ACQU", "OPE_ACQU", "OPERAZIONE", "OPEFATDIF"})
            righe << colonnaONull(db, c, S("C"), k);
        righe << toltaDa;
        for (const char* k : {"PREZZO", "VARIAZ", "SCO1", "SCO2", "SCO3", "SCO4", "CODIVA", "QUA", "NUMRIG"})
            righe << colonnaONull(db, c, S("C"), k);
        righe << (copie && sorgente == 2
                      ? S("EXISTS (SELECT 1 FROM vlm_acquisiti A WHERE A.OPESORG = C.OPERAZIONE AND A.TIPO = C.TIPO COLLATE "
                          "BINARY AND A.RIGASORG = C.NUMRIG AND verifica_acquisizione(A.COSA, A.INTERA, IFNULL(A.TOLTA, 0), "
                          "A.ARKIVIO, 5) = 2)")
                      : S("0"))
              << QString::number(sorgente);
        testate << S("R.E");
        for (const char* k : {"TIPO", "CODIVA", "SCODE", "MENUPROV"})
            testate << colonnaONull(db, t, S("T"), k);
        testate << consegna;
        for (const char* k : kTotali)
            testate << colonnaONull(db, t, S("T"), k);
        const QString scelteRighe = letto.scelta ? S(" WHERE ") + inElenco(S("C.OPERAZIONE")) : QString();
        const QString scelteTestate = letto.scelta ? S(" AND ") + inElenco(S("T.OPERAZIONE")) : QString();
        for (db::Recordset h = db.openRecordset(
                 S("SELECT T.OPERAZIONE, T.TIPO FROM %1 T LEFT JOIN (SELECT C.OPERAZIONE, C.TIPO, verifica_totali_righe(%2) "
                   "AS E FROM %3 C%4 GROUP BY C.OPERAZIONE, C.TIPO) R ON R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO "
                   "WHERE verifica_totali_diversi(%5)%6")
                     .arg(t, righe.join(S(", ")), c, scelteRighe, testate.join(S(", ")), scelteTestate),
                 letto.scelta ? QVariantList{valoriJson(letto.portata.operazioni), valoriJson(letto.portata.operazioni)}
                              : QVariantList{});
             !h.EOF_(); h.MoveNext()) {
            const qint64 op = h[S("OPERAZIONE")].toLong();
            const QString tipo = h[S("TIPO")].str();
            segnate.push_back({{t, chiaveOp(op, tipo)}, t, tipo, op});
        }
    }
    // In the order the check reads the headers, each read whole.
    std::sort(segnate.begin(), segnate.end(), [](const Segnata& a, const Segnata& b) { return a.chiave < b.chiave; });
    for (const Segnata& g : segnate)
        if (const auto d = leggiDocumento(db, letto.preseDaiSegni, g.tabella, g.operazione, g.tipo))
            totaliDellaTestata(letto.aliquote, *d, r);
}

} // namespace velmo::posting::verifica
