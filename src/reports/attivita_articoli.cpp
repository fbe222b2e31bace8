#include "reports/attivita_articoli.h"

#include "articles/passo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb_liste.h"
#include "posting/calcolo.h"
#include "posting/giacenza_deposito.h"

namespace velmo::reports {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString importo(Currency c) { return vb::twoDecimalsText(c); }

// The movement counters a store or variant row is listed by.
const char* const kMovimenti =
    "(%1.ACQUISTO + %1.RECLI + %1.OMAFOR + %1.VENDUTO + %1.RESOA + %1.PRENOTATO + %1.VICLI + %1.VIFOR + %1.SAGGI%2) <> 0";

// The figures of a line: net purchased and sold, their values, the margin, the stock and its value.
// The margin is the sales less what the goods gone cost: the opening stock carried over from last
// year and the purchases, less the stock left, all at the cost price (no opening stock: the
// sales plus the stock less the purchases).
QStringList cifre(Currency vendita, Currency costo, Currency giacenza, Currency acquisto, Currency resoa, Currency venduto,
                  Currency recli, Currency iniziale) {
    using posting::calcolo::prodotto;
    const QString& fq = ctx().FORMATOquantita;
    const Currency acquistato = acquisto - resoa, ceduto = venduto - recli;
    const Currency valoreAcquisto = prodotto(acquistato, costo), valoreVendita = prodotto(ceduto, vendita);
    const Currency valoreGiacenza = prodotto(giacenza, costo), valoreIniziale = prodotto(iniziale, costo);
    return {vb::listNumberText(acquistato, fq), importo(valoreAcquisto), vb::listNumberText(ceduto, fq),
            importo(valoreVendita), importo(valoreVendita + valoreGiacenza - valoreAcquisto - valoreIniziale),
            vb::listNumberText(giacenza, fq), importo(valoreGiacenza)};
}

} // namespace

const std::vector<ColonnaElenco>& colonneAttivita() {
    // The code of the line's text is its first cell here; quantities and values print whole.
    static const std::vector<ColonnaElenco> tabella{
        {{s("Codice"), 1200}, {s("Codice"), 100, 100, -2}},
        {{s("Codicecasa"), 1500}, {s("Codicecasa"), 1400, 1400, 0, Adatta::Taglia, 29}},
        {{s("Descrizione"), 2500}, {s("Descrizione"), 3100, 3100, 1, Adatta::Taglia, 20}},
        {{s("Acquisto"), 900, true}, {s("Acquisto"), 5700, 5700, 2}},
        {{s("Valore"), 1100, true}, {s("Valore"), 6650, 6650, 3}},
        {{s("Venduto"), 900, true}, {s("Venduto"), 8080, 8080, 4}},
        {{s("Valore"), 1100, true}, {s("Valore"), 9300, 8700, 5, Adatta::Destra, 10}},
        {{s("Utile"), 900, true}, {s("Utile"), 10500, 9700, 6, Adatta::Destra, 12}},
        {{s("Giacenza"), 900, true}, {}, false},
        {{s("Valore"), 1100, true}, {}, false},
        {{QString(), 0, true}, {}, false},
        {{QString(), 0}, {}, false},
    };
    return tabella;
}

std::vector<LineaLista> rapportoArticoli(db::Database& db, const FiltriScheda& f, const Avanzamento& avanzamento,
                                         bool* interrotto) {
    if (interrotto)
        *interrotto = false;
    QStringList c{s(kMovimenti).arg(s("vlm_01s"), s(" + vlm_01s.GIAINI"))};
    QVariantList v;
    if (!f.deposito.isEmpty()) {
        c << s("vlm_01s.MAGA = ?");
        v << f.deposito;
    }
    condizioniArticolo(f, s("vlm_art"), c, v);
    if (!f.codice.isEmpty()) {
        c << s("vlm_art.CODICE = ?");
        v << f.codice;
    }
    QString ordine = ordineArticolo(f.ordinamento, s("vlm_art"));
    if (ordine.isEmpty())
        ordine = ordineArticolo(s("DE"), s("vlm_art"));
    // Each article once: its store rows only choose it and add up their counters. With a store
    // chosen the stock, its value and the margin are the store's.
    const QString giacenza = f.deposito.isEmpty() ? s("vlm_art.GIACENZA")
                                                  : s("SUM(") + posting::GIACENZAdepositoSql(s("vlm_01s")) + s(")");
    const QString sql = s("SELECT vlm_art.CODICE, vlm_art.TART, vlm_art.CODICECASA, vlm_art.DESCRIZ, vlm_art.VOLUME, "
                          "vlm_art.PREZZO, vlm_art.PREZZOA, ") + giacenza + s(", SUM(vlm_01s.ACQUISTO), SUM(vlm_01s.RESOA), "
                          "SUM(vlm_01s.VENDUTO), SUM(vlm_01s.RECLI), SUM(vlm_01s.GIAINI) FROM vlm_01s INNER JOIN vlm_art "
                          "ON vlm_01s.CODICE = vlm_art.CODICE WHERE (") +
                        c.join(s(" AND ")) + s(") GROUP BY vlm_art.CODICE ORDER BY ") + ordine;
    const QString sqlVarianti =
        s("SELECT NUMPER, MAX(LISTINO), MAX(ULTIMOPREZZO), SUM(GIACENZA), SUM(ACQUISTO), SUM(RESOA), SUM(VENDUTO), "
          "SUM(RECLI), SUM(GIAINI) FROM vlm_01e WHERE CODICE = ?%1 AND ")
            .arg(f.deposito.isEmpty() ? QString() : s(" AND MAGA = ?")) +
        s(kMovimenti).arg(s("vlm_01e"), s(" + vlm_01e.GIACENZA")) + s(" GROUP BY NUMPER ORDER BY NUMPER");
    std::vector<LineaLista> righe;
    articles::Passo p(db, sql, v);
    articles::ImportiVisti visti;
    int n = 0;
    while (p.riga()) {
        if (avanzamento && ++n % 1000 == 0 && !avanzamento(n)) {
            if (interrotto)
                *interrotto = true;
            return {};
        }
        const QString codice = p.testo(0);
        const QString tart = p.testo(1).toUpper();
        const QString volume = p.testo(4);
        const QString descrizione = volume.isEmpty() ? p.testo(3) : p.testo(3).left(30) + s(" /") + volume.left(3);
        LineaLista r{codice.toLower(), codice, {p.testo(2), descrizione}};
        if (tart != QLatin1String("A") && tart != QLatin1String("E")) {
            r.celle << cifre(p.importo(5, visti), p.importo(6, visti), p.importo(7, visti), p.importo(8, visti),
                             p.importo(9, visti), p.importo(10, visti), p.importo(11, visti), p.importo(12, visti));
            righe.push_back(std::move(r));
            continue;
        }
        righe.push_back(std::move(r));
        // Each variant once, valued at its own prices.
        QVariantList k{codice};
        if (!f.deposito.isEmpty())
            k << f.deposito;
        articles::Passo var(db, sqlVarianti, k);
        while (var.riga())
            righe.push_back({codice.toLower(), codice,
                             QStringList{var.testo(0), QString()} +
                                 cifre(var.importo(1), var.importo(2), var.importo(3), var.importo(4), var.importo(5),
                                       var.importo(6), var.importo(7), var.importo(8))});
    }
    return righe;
}

} // namespace velmo::reports
