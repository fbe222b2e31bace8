// The archive check's stock counters: every article's stock (vlm_art GIACENZA), every store's
// counters (vlm_01s) and every variant's stock and counters (vlm_01e) are what the rows that stand
// for stock moved, as the stock movement moves them; a counter without its row is named. Reads
// the rows with what the acquisitions took of them and the articles' variant kinds; with a scope,
// its articles and the memory of their counters kept from the scopes before. Gives what the rows
// put on the supplier-order lines (verifica_ordini.cpp).
#include "platform/context.h"
#include "platform/db_cursor.h"
#include "posting/filtri_movimenti.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_memoria.h"
#include "posting/verifica_funzioni.h"
#include "posting/verifica_regole.h"

#include <cstring>
#include <deque>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

// Stock counters: article, store and variant, as the rows moved them.

// Whether the row stands for stock it moved: the rule every card and the stock-counter
// rebuild follow (posting/filtri_movimenti.h).
bool muoveMagazzino(const ArchivioLetto& letto, const Riga& x) {
    if (!rappresentaMovimento({x.codice, x.legatoa, x.operazione, x.opefatdif, x.presaDaDdt, x.opeAp, x.tqua}))
        return false;
    // Without the record of acquisitions (an archive from before it) the taking row stands
    // for a delivery-note row taken whole.
    if (!letto.acquisizioni && x.opefatdif != 0 && x.testAcqu == QLatin1String("S") && x.opeAcqu == x.opefatdif)
        return x.tqua == QLatin1String("DC"); // a consignment row still stands for its load
    return true;
}

struct Contatori {
    std::map<QString, Currency> valori;
};

// What a row adds to its article's figures, each part handed to `metti(genere, sotto, campo,
// importo)`: the quantity a booking put on its supplier's order line (against the starting point
// `base`, verifica_ordini.cpp), and the stock it moved.
template <class Metti>
void partiDellaRiga(const ArchivioLetto& letto, const Riferimento* base, const Riga& x, Metti&& metti) {
    if (!muoveMagazzino(letto, x))
        return;
    const QString codice = codiceRiga(x);
    if (const std::optional<Currency> ordinata = ordinataDallaRiga(letto, base, x))
        metti(Genere::Ordine, x.fornit.toUpper(), QString(), *ordinata);
    if (x.tipo == QLatin1String("VG") && x.tqua == QLatin1String("VG")) {
        // A change of stock by hand: the article's and the variant's stock (the store
        // row's own stock is left out).
        const QString art = x.codice.toUpper();
        metti(Genere::Articolo, QString(), QString(), x.qua);
        const QString tipoVar = magazzino::varianteInEffetto(letto.articoli.value(art).tart);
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
        const QString tipoVar = magazzino::varianteInEffetto(letto.articoli.value(art).tart);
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
    const QString tipoVar = magazzino::varianteInEffetto(letto.articoli.value(art).tart);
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

// --- the engine's sums -------------------------------------------------------------------------

// The counters a row can move, by their place in a part's record: the variant's stock, then the
// store and variant counters.
constexpr const char* kCampiParte[] = {"GIACENZA", "GIAColli", "VENDUTO", "RECLI",  "OMAGGIO", "PRENOTATO",
                                       "SAGGI",    "GIACENZAU", "ACQUISTO", "OMAFOR", "VIFOR",   "RESOA"};
int indiceCampo(const char* campo) {
    for (size_t k = 0; k < std::size(kCampiParte); ++k)
        if (std::strcmp(kCampiParte[k], campo) == 0)
            return int(k);
    return -1;
}

// The check's reading and starting point the aggregate works for, while its statement runs.
thread_local const ArchivioLetto* lettoAttivo = nullptr;
thread_local const Riferimento* baseAttiva = nullptr;
// The store a row without one moves, in capitals, and whether it is plain ASCII.
thread_local QByteArray principaleAttivo;
thread_local bool principaleSemplice = true;

// The arguments of verifica_magazzino, in order.
// PresaInParte in ten-thousandths; Tabella: 1 the operations' rows, 2 the delivery notes'.
enum Argomento {
    Codice, Legatoa, Operazione, Opefatdif, PresaDaDdt, OpeAp, Tqua, Tipo, TestAcqu, OpeAcqu, Fornit, Tipof, Qua,
    QuaOrdine, Colli, Quaf, Maga, Numper, PresaInParte, OpeApTestata, Tabella, Numrig, Argomenti
};

// What the engine adds of an article's rows: its stock as an article without variants and as one
// kept by variant (they part on an opening stock without its variant), and each store's, variant's
// (the variant by its key, for an article kept by variant) and supplier's order line's part; and
// whether a row holds what only the check's own reading reads.
struct Somme {
    struct Parte {
        Genere genere;
        int campo; // in kCampiParte; -1 for an order line
        QByteArray sotto;
        qint64 valore;
    };
    qint64 senzaVarianti = 0, conVarianti = 0;
    bool insolita = false;
    std::vector<Parte> parti;
    void aggiungi(Genere g, int campo, QByteArrayView sotto, qint64 v) {
        for (Parte& p : parti)
            if (p.genere == g && p.campo == campo && p.sotto == sotto) {
                p.valore += v;
                return;
            }
        parti.push_back({g, campo, sotto.toByteArray(), v});
    }
};

QByteArray grande(QByteArrayView b) {
    QByteArray out(b.size(), Qt::Uninitialized);
    maiuscole(b, out.data());
    return out;
}

bool uguale(QByteArrayView b, const char* t) { return b == QByteArrayView(t); }

// The combined code of a row, and its effect on the stock, worked out once for each pair met.
struct Combinato {
    QString codice;
    const magazzino::EffettoCodice* effetto;
    std::vector<std::pair<int, const magazzino::Contatore*>> contatori; // place in kCampiParte
};
const Combinato& codiceDellaRiga(QByteArrayView tqua, QByteArrayView tipo, bool sorgenteConsegna) {
    struct Noto {
        QByteArray tqua, tipo;
        bool sorgente;
        Combinato codice;
    };
    thread_local std::deque<Noto> noti;
    for (const Noto& n : noti)
        if (n.sorgente == sorgenteConsegna && n.tqua == tqua && n.tipo == tipo)
            return n.codice;
    Combinato c;
    c.codice = codiceDelTipo(tqua, tipo, sorgenteConsegna);
    c.effetto = magazzino::effettoDi(QString::fromLatin1(tqua) == QLatin1String("SV") ? S("VEVF") : c.codice);
    if (c.effetto)
        for (const magazzino::Contatore& k : c.effetto->contatori)
            c.contatori.push_back({indiceCampo(k.campo), &k});
    noti.push_back({tqua.toByteArray(), tipo.toByteArray(), sorgenteConsegna, c});
    return noti.back().codice;
}

QByteArrayView senzaSpazi(QByteArrayView b) { return b.trimmed(); }

void passoMagazzino(Somme*& s, sqlite3_value** a) {
    if (!s)
        s = new Somme;
    if (s->insolita)
        return;
    if (!principaleSemplice)
        return void(s->insolita = true);
    for (const int k : {Codice, Legatoa, Tqua, Tipo, TestAcqu, Fornit, Tipof, Maga, Numper})
        if (!semplice(a[k]))
            return void(s->insolita = true);
    const QByteArrayView codice = byte(a[Codice]);
    // The rule every card follows (rappresentaMovimento): an article's row, not written by taking
    // a delivery note's row, no description line, no invoicing copy, not carried from last year.
    if (codice.isEmpty() || valore::vero(a[PresaDaDdt]) || descrizione(codice, byte(a[Legatoa])))
        return;
    const qint64 op = valore::intero(a[Operazione]), opefatdif = valore::intero(a[Opefatdif]);
    // A taking row the marks of its source tell, with no record.
    if (!lettoAttivo->scrittaDaSegni.empty() &&
        lettoAttivo->scrittaDaSegni.count({valore::intero(a[Tabella]) == 1 ? S("vlm_01c") : S("vlm_01cb"), op,
                                           testoBreve(a[Tipo]), int(valore::intero(a[Numrig]))}))
        return;
    if (opefatdif != 0 && opefatdif == op)
        return;
    const QByteArrayView tq = byte(a[Tqua]);
    if (tq.size() > 4)
        return void(s->insolita = true);
    char tqBuf[4];
    maiuscole(tq, tqBuf);
    const QByteArrayView tqua(tqBuf, tq.size());
    if (valore::intero(a[OpeAp]) != 0) {
        const QByteArrayView t = senzaSpazi(tqua);
        if (!uguale(t, "VP") && !uguale(t, "CD"))
            return;
    }
    const qint64 opeAcqu = valore::intero(a[OpeAcqu]);
    const QByteArrayView ta = byte(a[TestAcqu]);
    const bool acquisita = ta.size() == 1 && (ta[0] == 'S' || ta[0] == 's');
    // Without the record of acquisitions the taking row stands for a delivery-note row taken whole.
    if (!lettoAttivo->acquisizioni && opefatdif != 0 && acquisita && opeAcqu == opefatdif && !uguale(tqua, "DC"))
        return;
    const QByteArrayView tipo = byte(a[Tipo]);
    if (tipo.size() > 4)
        return void(s->insolita = true);
    const Combinato& c = codiceDellaRiga(tqua, tipo, acquisita && opeAcqu != 0 && opeAcqu != op);
    const qint64 qua = valore::cur(a[Qua]);
    // What a booking puts on its supplier's order line (ordinataDallaRiga).
    const QByteArrayView tf = byte(a[Tipof]);
    if (tf.size() == 2 && (tf[0] == 'F' || tf[0] == 'f') && tf[1] == '5' &&
        (c.codice == QLatin1String("VPVF") || c.codice == QLatin1String("SPSS")) && !senzaSpazi(byte(a[Fornit])).isEmpty()) {
        bool riportataDopo = false;
        if (baseAttiva && valore::intero(a[OpeApTestata]) != 0) {
            const QString testata = valore::intero(a[Tabella]) == 1 ? S("vlm_01t") : S("vlm_01tb");
            riportataDopo = !baseAttiva->riportate.count(testata + QLatin1Char('|') + chiaveOp(op, testoBreve(a[Tipo])));
        }
        if (!riportataDopo)
            s->aggiungi(Genere::Ordine, -1, grande(byte(a[Fornit])),
                        sqlite3_value_type(a[QuaOrdine]) == SQLITE_NULL ? qua : valore::cur(a[QuaOrdine]));
    }
    const QByteArrayView numper = byte(a[Numper]);
    if (uguale(tipo, "VG") && uguale(tqua, "VG")) {
        // A change of stock by hand: the article's and the variant's stock.
        s->senzaVarianti += qua;
        s->conVarianti += qua;
        if (!numper.isEmpty())
            s->aggiungi(Genere::Variante, 0, grande(numper), qua);
        return;
    }
    const QByteArrayView maga = byte(a[Maga]).isEmpty() ? QByteArrayView(principaleAttivo) : byte(a[Maga]);
    if (maga.size() > 64 || numper.size() > 64)
        return void(s->insolita = true);
    char magaBuf[64], numperBuf[64];
    maiuscole(maga, magaBuf);
    maiuscole(numper, numperBuf);
    const QByteArrayView deposito(magaBuf, maga.size()), variante(numperBuf, numper.size());
    if (uguale(tipo, "GI") && uguale(tqua, "AU")) {
        // Used copies carried from last year: the store's used-book stock.
        s->aggiungi(Genere::Deposito, indiceCampo("GIACENZAU"), deposito, qua);
        return;
    }
    if (uguale(tipo, "GI") && uguale(tqua, "GI")) {
        // Opening stock carried from last year: an article kept by variant counts its variants' rows.
        s->senzaVarianti += qua;
        if (!numper.isEmpty()) {
            s->conVarianti += qua;
            s->aggiungi(Genere::Variante, 0, variante, qua);
        }
        return;
    }
    const magazzino::EffettoCodice* e = c.effetto;
    if (!e)
        return;
    qint64 quanto = qua + valore::intero(a[PresaInParte]);
    qint64 colli = valore::cur(a[Colli]);
    if (uguale(tqua, "SV")) {
        quanto = -quanto;
        colli = -colli;
    }
    if (c.codice == QLatin1String("CDAM") && (uguale(tqua, "CD") || uguale(tqua, "DC")))
        quanto += valore::cur(a[Quaf]);
    if (e->giacenza != 0) {
        const qint64 g = e->giacenza > 0 ? quanto : -quanto;
        s->senzaVarianti += g;
        s->conVarianti += g;
        s->aggiungi(Genere::Variante, 0, variante, g);
    }
    for (const auto& [campo, k] : c.contatori) {
        const qint64 base = k->perColli ? colli : quanto;
        const qint64 v = k->segno > 0 ? base : -base;
        s->aggiungi(Genere::Deposito, campo, deposito, v);
        s->aggiungi(Genere::Variante, campo, variante, v);
    }
}

// The article's sums as a blob: insolita, the two stocks, then each part (kind, field, place's
// length and bytes, amount).
void fineMagazzino(sqlite3_context* c, Somme* const* stato) {
    Somme* s = stato ? *stato : nullptr;
    QByteArray b;
    auto intero = [&](qint64 v) { b.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    intero(s && s->insolita ? 1 : 0);
    intero(s ? s->senzaVarianti : 0);
    intero(s ? s->conVarianti : 0);
    if (s)
        for (const Somme::Parte& p : s->parti) {
            b.append(char(p.genere));
            b.append(char(p.campo));
            b.append(char(qMin<qsizetype>(p.sotto.size(), 255)));
            b.append(p.sotto.left(255));
            intero(p.valore);
        }
    delete s;
    sqlite3_result_blob(c, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Each article's sums from the engine, in `somma(article, kind, place, field, amount)` as the rows'
// parts would give them; an article holding a row the engine does not read as bytes has its
// rows read and judged one by one.
template <class Somma>
void sommeDelMotore(const ArchivioLetto& letto, const Riferimento* base, Somma&& somma) {
    db::Database& db = letto.db;
    lettoAttivo = &letto;
    baseAttiva = base;
    principaleAttivo = ctx().DEPOSITOprincipale.toUtf8();
    principaleSemplice = true;
    for (const char ch : principaleAttivo)
        if (static_cast<unsigned char>(ch) >= 0x80)
            principaleSemplice = false;
    principaleAttivo = grande(principaleAttivo);
    struct Fine {
        ~Fine() {
            lettoAttivo = nullptr;
            baseAttiva = nullptr;
        }
    } fine;
    const bool acquisizioni = letto.acquisizioni;
    bool scritte = false, inParte = false;
    if (acquisizioni)
        for (db::Recordset q = db.openRecordset(S("SELECT MAX(verifica_acquisizione(COSA, INTERA, SCRITTA, ARKIVIO, 3)), "
                                                  "MAX(verifica_acquisizione(COSA, INTERA, SCRITTA, ARKIVIO, 4)) FROM vlm_acquisiti"));
             !q.EOF_(); q.MoveNext()) {
            scritte = q.field(0).toLong() != 0;
            inParte = q.field(1).toLong() != 0;
        }
    for (const auto& [nomeRighe, testata, codiceTabella] :
         {std::tuple{"vlm_01c", "vlm_01t", 1}, std::tuple{"vlm_01cb", "vlm_01tb", 2}}) {
        const QString c = S(nomeRighe);
        auto colonna = [&](const char* nome) { return colonnaONull(db, c, S("C"), nome); };
        // Written by taking a delivery note's row (in either table), and what acquisitions took
        // off it in part, asked only of the operations the acquisitions name.
        const QString presaDaDdt =
            scritte ? S("CASE WHEN C.OPERAZIONE IN (SELECT OPERAZIONE FROM vlm_acquisiti WHERE verifica_acquisizione(COSA, "
                        "INTERA, SCRITTA, ARKIVIO, 3) = 1) THEN EXISTS (SELECT 1 FROM vlm_acquisiti A WHERE A.OPERAZIONE = "
                        "C.OPERAZIONE AND A.TIPO = C.TIPO COLLATE BINARY AND A.NUMRIG = C.NUMRIG AND "
                        "verifica_acquisizione(A.COSA, A.INTERA, A.SCRITTA, A.ARKIVIO, 3) = 1) ELSE 0 END")
                    : S("0");
        const QString presaInParte =
            inParte ? S("CASE WHEN C.OPERAZIONE IN (SELECT OPESORG FROM vlm_acquisiti WHERE verifica_acquisizione(COSA, "
                        "INTERA, SCRITTA, ARKIVIO, 4) <> 0) THEN (SELECT verifica_somma(A.QUA) FROM vlm_acquisiti A WHERE "
                        "A.OPESORG = C.OPERAZIONE AND A.TIPO = C.TIPO COLLATE BINARY AND A.RIGASORG = C.NUMRIG AND "
                        "verifica_acquisizione(A.COSA, A.INTERA, A.SCRITTA, A.ARKIVIO, 4) = %1) END")
                          .arg(codiceTabella)
                    : S("NULL");
        // A booking's header's carry-over, asked of the rows to order alone.
        const QString opeApTestata = base ? S("CASE WHEN C.TIPOF = 'F5' THEN (SELECT IFNULL(H.OPE_AP, 0) FROM %1 H WHERE "
                                              "H.OPERAZIONE = C.OPERAZIONE AND H.TIPO = C.TIPO) END")
                                                .arg(S(testata))
                                          : S("NULL");
        const QStringList argomenti{colonna("CODICE"), colonna("LEGATOA"), colonna("OPERAZIONE"), colonna("OPEFATDIF"),
                                    presaDaDdt, colonna("OPE_AP"), colonna("TQUA"), colonna("TIPO"), colonna("TEST_ACQU"),
                                    colonna("OPE_ACQU"), colonna("FORNIT"), colonna("TIPOF"), colonna("QUA"),
                                    colonna("QUAORDINE"), colonna("COLLI"), colonna("QUAF"), colonna("MAGA"),
                                    colonna("NUMPER"), presaInParte, opeApTestata, QString::number(codiceTabella),
                                    colonna("NUMRIG")};
        db::Recordset g = db.openRecordset(
            S("SELECT C.CODICE, verifica_magazzino(%1) FROM %2 C%3 GROUP BY C.CODICE")
                .arg(argomenti.join(S(", ")), c, letto.scelta ? S(" WHERE ") + inElenco(S("C.CODICE")) : QString()),
            letto.scelta ? QVariantList{valoriJson(letto.portata.articoli)} : QVariantList{});
        for (; !g.EOF_(); g.MoveNext()) {
            const QString codice = g.field(0).str();
            if (codice.isEmpty())
                continue;
            const QString art = codice.toUpper();
            const QByteArray b = g.field(1).value().toByteArray();
            qint64 tre[3] = {0, 0, 0};
            if (b.size() >= qsizetype(sizeof(tre)))
                std::memcpy(tre, b.constData(), sizeof(tre));
            if (tre[0]) {
                // Read and judged row by row, as the check reads them.
                for (const Riga& x : righeDellArticolo(db, letto.preseDaiSegni, c, codice))
                    partiDellaRiga(letto, base, x, [&](Genere ge, const QString& sotto, const QString& campo, Currency v) {
                        somma(art, ge, sotto, campo, v);
                    });
                continue;
            }
            const QString tipoVar = magazzino::varianteInEffetto(letto.articoli.value(art).tart);
            // An article that only moved a variant without its key moves nothing of its own.
            somma(art, Genere::Articolo, QString(), QString(), Currency::fromRaw(tipoVar.isEmpty() ? tre[1] : tre[2]));
            static const std::vector<QString> campi = [] {
                std::vector<QString> v;
                for (const char* k : kCampiParte)
                    v.push_back(S(k));
                return v;
            }();
            for (qsizetype i = sizeof(tre); i + 3 <= b.size();) {
                const Genere ge = Genere(quint8(b[i]));
                const int campo = qint8(b[i + 1]);
                const int n = quint8(b[i + 2]);
                const char* sotto = b.constData() + i + 3;
                qint64 v = 0;
                std::memcpy(&v, sotto + n, sizeof(v));
                i += 3 + n + qsizetype(sizeof(v));
                switch (ge) {
                case Genere::Deposito: somma(art, ge, QString::fromUtf8(sotto, n), campi[size_t(campo)], Currency::fromRaw(v)); break;
                case Genere::Variante:
                    if (!tipoVar.isEmpty())
                        somma(art, ge, QString::fromUtf8(sotto, n) + QLatin1Char('|') + tipoVar, campi[size_t(campo)],
                              Currency::fromRaw(v));
                    break;
                case Genere::Ordine: somma(art, ge, QString::fromUtf8(sotto, n), QString(), Currency::fromRaw(v)); break;
                case Genere::Articolo: break;
                }
            }
        }
    }
}

} // namespace

void funzioniMagazzino(sqlite3* h) {
    constexpr int k = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(
        h, "verifica_magazzino", Argomenti, k, nullptr, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) {
            if (auto* s = static_cast<Somme**>(sqlite3_aggregate_context(c, sizeof(Somme*))))
                passoMagazzino(*s, a);
        },
        [](sqlite3_context* c) { fineMagazzino(c, static_cast<Somme**>(sqlite3_aggregate_context(c, 0))); }, nullptr);
}

Ordinati verificaMagazzino(const ArchivioLetto& letto, Raccolta& r) {
    Ordinati ordinati;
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
        case Genere::Ordine: ordinati[{art, sotto}] += v; break;
        }
    };
    if (!letto.mem) {
        sommeDelMotore(letto, r.base(), somma);
    } else {
        // The rows read, each document's parts by article; an article the memory holds had
        // only the scope's documents read, the others every row.
        std::map<QString, std::map<qint64, Memoria::Dati::Parti>> lette;
        for (const Riga& x : letto.righe) {
            const QString art = x.codice.toUpper();
            const auto sc = letto.mem->articoli.find(art);
            if (sc == letto.mem->articoli.end())
                continue;
            Memoria::Dati::Parti* parti = nullptr;
            partiDellaRiga(letto, r.base(), x, [&](Genere g, const QString& sotto, const QString& campo, Currency v) {
                if (!parti)
                    parti = &lette[art][x.operazione];
                parti->push_back({sc->second.posto(g, sotto, campo), v});
            });
        }
        std::set<QString> fatti;
        for (const QString& codice : letto.portata.articoli) {
            const QString art = codice.toUpper();
            if (!fatti.insert(art).second)
                continue;
            Memoria::Dati::Scheda& sc = letto.mem->articoli[art];
            if (!letto.intereM.count(art))
                togliScelte(sc.perOperazione, letto.portata.operazioni, [&](qint64 op) { sc.togli(op); });
            if (const auto l = lette.find(art); l != lette.end())
                for (const auto& [op, parti] : l->second)
                    sc.metti(op, parti);
            for (size_t i = 0; i < sc.posti.size(); ++i)
                somma(art, sc.posti[i].genere, sc.posti[i].sotto, sc.posti[i].campo, sc.totale[i]);
        }
    }

    const QString scelti = letto.scelta ? letto.dove(S("CODICE")) : QString();
    const QVariantList valori = letto.scelta ? QVariantList{valoriJson(letto.portata.articoli)} : QVariantList{};
    const db::DatabasePtr db = letto.db.shared_from_this();
    // Each figure held to the archive's, named only when the two differ.
    auto confronta = [&](const QString& tabella, const auto& chiave, const QString& voce, Currency atteso, Currency trovato) {
        if (atteso != trovato)
            r.confronta(tabella, chiave(), voce, atteso, trovato);
    };
    std::set<QString> visti;
    for (db::Cursor a(db, S("SELECT CODICE, GIACENZA FROM vlm_art") + scelti, valori); a.next();) {
        const QString codice = a.text(0);
        visti.insert(codice.toUpper());
        const auto it = articolo.find(codice.toUpper());
        confronta(S("vlm_art"), [&] { return codice; }, S("GIACENZA"), it == articolo.end() ? Currency() : it->second,
                  a.currency(1));
    }
    for (const auto& [codice, v] : articolo)
        if (!visti.count(codice))
            r.confronta(S("vlm_art"), codice, S("articolo mancante (GIACENZA)"), v, Currency());

    auto controlla = [&](const QString& tabella, const QString& sql, auto chiaveDi, auto nomeDi,
                         const std::map<std::pair<QString, QString>, Contatori>& attesi, bool varianti) {
        const QStringList presenti = colonne(letto.db, tabella, kColonneDeposito).split(S(", "));
        db::Cursor rs(db, sql, valori);
        // Every store row is read: the counters' names and positions are found once.
        constexpr size_t n = std::size(kCampi);
        QString nomi[n];
        int posizioni[n];
        for (size_t k = 0; k < n; ++k) {
            nomi[k] = S(kCampi[k]);
            posizioni[k] = int(presenti.indexOf(nomi[k]));
        }
        const QString giacenza = S("GIACENZA");
        const int posGiacenza = int(presenti.indexOf(giacenza));
        const int posCodice = int(presenti.indexOf(S("CODICE")));
        const int posSotto = int(presenti.indexOf(S(varianti ? "NUMPER" : "MAGA")));
        auto valore = [&](int p) { return p >= 0 ? rs.currency(p) : Currency(); };
        std::set<std::pair<QString, QString>> trovate;
        while (rs.next()) {
            const auto chiave = chiaveDi(rs.text(posCodice), rs.text(posSotto));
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
            auto nome = [&] { return nomeDi(chiave); };
            if (varianti)
                confronta(tabella, nome, giacenza, atteso(giacenza), valore(posGiacenza));
            for (size_t k = 0; k < n; ++k)
                confronta(tabella, nome, nomi[k], atteso(nomi[k]), valore(posizioni[k]));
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
                r.confronta(tabella, nomeDi(chiave), campo + S(" (riga mancante)"), v, Currency());
        }
    };
    controlla(
        S("vlm_01s"),
        S("SELECT %1 FROM vlm_01s%2")
            .arg(colonne(letto.db, S("vlm_01s"), kColonneDeposito), letto.scelta ? scelti : S(" ORDER BY rowid")),
        [](const QString& codice, const QString& maga) { return std::pair{codice.toUpper(), maga.toUpper()}; },
        [](const std::pair<QString, QString>& k) { return k.first + S(" magazzino ") + k.second; }, deposito, false);
    // A variant row is found by article, key and kind, as the stock movement finds it.
    controlla(
        S("vlm_01e"),
        S("SELECT %1 FROM vlm_01e%2")
            .arg(colonne(letto.db, S("vlm_01e"), kColonneDeposito), letto.scelta ? scelti : S(" ORDER BY rowid")),
        [&letto](const QString& codice, const QString& numper) {
            const QString art = codice.toUpper();
            const QString tipoVar = magazzino::varianteInEffetto(letto.articoli.value(art).tart);
            return std::pair{art, numper.toUpper() + QLatin1Char('|') + tipoVar};
        },
        [](const std::pair<QString, QString>& k) { return k.first + S(" variante ") + k.second; }, variante, true);
    return ordinati;
}

} // namespace velmo::posting::verifica
