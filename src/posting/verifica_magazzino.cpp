// The archive check's stock counters: every article's stock (vlm_art GIACENZA), every store's
// counters (vlm_01s) and every variant's stock and counters (vlm_01e) are what the rows that stand
// for stock moved, as the stock movement moves them; a counter without its row is named. Reads
// the rows with what the acquisitions took of them and the articles' variant kinds; with a scope,
// its articles and the memory of their counters kept from the scopes before. Gives what the rows
// put on the supplier-order lines (verifica_ordini.cpp).
#include "platform/context.h"
#include "posting/filtri_movimenti.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_memoria.h"
#include "posting/verifica_regole.h"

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

} // namespace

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
        for (const Riga& x : letto.righe) {
            const QString art = x.codice.toUpper();
            partiDellaRiga(letto, r.base(), x, [&](Genere g, const QString& sotto, const QString& campo, Currency v) {
                somma(art, g, sotto, campo, v);
            });
        }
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
    db::Recordset a = letto.db.openRecordset(S("SELECT CODICE, GIACENZA FROM vlm_art") + scelti, valori);
    std::set<QString> visti;
    for (; !a.EOF_(); a.MoveNext()) {
        const QString codice = a[S("CODICE")].str();
        visti.insert(codice.toUpper());
        const auto it = articolo.find(codice.toUpper());
        r.confronta(S("vlm_art"), codice, S("GIACENZA"), it == articolo.end() ? Currency() : it->second,
                    a[S("GIACENZA")].cur());
    }
    for (const auto& [codice, v] : articolo)
        if (!visti.count(codice))
            r.confronta(S("vlm_art"), codice, S("articolo mancante (GIACENZA)"), v, Currency());

    auto controlla = [&](const QString& tabella, const QString& sql, auto chiaveDi, auto nomeDi,
                         std::map<std::pair<QString, QString>, Contatori>& attesi, bool varianti) {
        db::Recordset rs = letto.db.openRecordset(sql, valori);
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
                r.confronta(tabella, nome, giacenza, atteso(giacenza), campo(rs, posGiacenza, "GIACENZA").cur());
            for (size_t k = 0; k < n; ++k)
                r.confronta(tabella, nome, nomi[k], atteso(nomi[k]), campo(rs, posizioni[k], kCampi[k]).cur());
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
        [](db::Recordset& rs) { return std::pair{rs[S("CODICE")].str().toUpper(), rs[S("MAGA")].str().toUpper()}; },
        [](const std::pair<QString, QString>& k) { return k.first + S(" magazzino ") + k.second; }, deposito, false);
    // A variant row is found by article, key and kind, as the stock movement finds it.
    controlla(
        S("vlm_01e"),
        S("SELECT %1 FROM vlm_01e%2")
            .arg(colonne(letto.db, S("vlm_01e"), kColonneDeposito), letto.scelta ? scelti : S(" ORDER BY rowid")),
        [&letto](db::Recordset& rs) {
            const QString art = rs[S("CODICE")].str().toUpper();
            const QString tipoVar = magazzino::varianteInEffetto(letto.articoli.value(art).tart);
            return std::pair{art, rs[S("NUMPER")].str().toUpper() + QLatin1Char('|') + tipoVar};
        },
        [](const std::pair<QString, QString>& k) { return k.first + S(" variante ") + k.second; }, variante, true);
    return ordinati;
}

} // namespace velmo::posting::verifica
