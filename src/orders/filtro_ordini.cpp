/*
 * Builds the SQL and the bound values that pick articles for three order tasks: entering rows,
 * listing booked articles and recalculating. A shared condition object collects the filters, and
 * its where clause and values are joined to a column list, tables and a sort. Placeholders and
 * values must stay in the same order, so a condition is added together with its values. The sort
 * lists offered to the user are built once and then reused.
 */
#include "orders/filtro_ordini.h"

#include "articles/filtro_articoli.h"
#include "lookup/codici.h"
#include "orders/righe_ordine.h"

#include <utility>
#include <vector>

namespace velmo::orders {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

using articles::CondizioniArticoli;
using articles::OrdinamentoArticoli;
using articles::ordinamentiArticoli;

} // namespace

const QStringList& ordinamentiInserimento() {
    static const QStringList l = [] {
        QStringList r;
        for (const OrdinamentoArticoli& o : ordinamentiArticoli())
            r << s(o.caption);
        // These two must stay last and in this order: selezioneInserimento recognises them by
        // position, 8 and 9, after the eight shared sorts. Another shared sort would shift them
        // and require new numbers there.
        r << s("P E R    F O R N I T O R E") << s("P E R    SCUOLA/CLASSE");
        return r;
    }();
    return l;
}

// Unlike the entry list, each caption here carries its sort code, and it is the code that
// ordinePerCodice turns into a sort.
const QStringList& ordinamentiRicalcolo() {
    static const QStringList l = [] {
        QStringList r;
        for (const OrdinamentoArticoli& o : ordinamentiArticoli())
            r << s(o.caption) + lookup::CODICExlista(s(o.codice));
        r << s("P E R    F O R N I T O R E") + lookup::CODICExlista(s("FO"))
          << s("P E R    D A T A   M O V I M E N T O ") + lookup::CODICExlista(s("DM"));
        return r;
    }();
    return l;
}

// Returns nothing when no filter gives a condition, so an empty form does not load the whole
// archive. The two other selections treat that case differently and take all articles with a code.
std::optional<Selezione> selezioneInserimento(const FiltroInserimento& f) {
    CondizioniArticoli c;
    // The range takes every description from the lower bound on, up to and including those
    // that begin with the upper bound.
    c.daA("vlm_art.DESCRIZ", f.descrizioneDa, f.descrizioneA);
    c.codice(f.produttore, "vlm_art.CODICEPRO");
    c.codice(f.fornitore, "vlm_art.CODICEFO");
    c.codice(f.categoria, "vlm_art.CATMER");
    c.codice(f.gruppo, "vlm_art.CODICEGRU");
    c.codice(f.materia, "vlm_art.CODMAT");
    c.codice(f.scuola, "vlm_rad.SCUOLA");
    c.codice(f.correlazione, "vlm_art.CODTIP");
    c.codice(f.classe, "vlm_rad.CLASSE");
    const QString tipoScuola = f.tipoScuola.trimmed().toUpper();
    // An empty school type or "T" adds no condition, and does not bring in the adoption table
    // either.
    const bool conTipoScuola = !tipoScuola.isEmpty() && tipoScuola != QLatin1String("T");
    if (conTipoScuola)
        c.aggiunge(s("vlm_rad.SCUOLA IN (SELECT CODICEISTI FROM vlm_sc WHERE TIPOSCUOLA = ?)"), {tipoScuola});
    c.codice(f.deposito, "vlm_01s.MAGA");
    if (f.sottoscorta)
        c.sottoscorta();
    if (f.prenotazioni)
        c.aggiunge(s("vlm_01s.PRENOTATO >= 1"));
    if (c.vuote())
        return std::nullopt;

    // Filters on school, class or school type name columns of vlm_rad, so each must switch on the
    // join or the statement would fail. With the join, an article without adoptions drops out and
    // one with three adoptions can appear three times for the same store.
    const bool adozioni = !f.classe.isEmpty() || !f.sezione.isEmpty() || !f.scuola.isEmpty() || f.adozioni || conTipoScuola;
    const QString tabelle = adozioni ? s(" (vlm_art INNER JOIN vlm_01s ON vlm_art.CODICE = vlm_01s.CODICE) "
                                         "INNER JOIN vlm_rad ON vlm_art.CODICE = vlm_rad.CODICELIB ")
                                     : s(" vlm_art INNER JOIN vlm_01s ON vlm_art.CODICE = vlm_01s.CODICE ");
    QString ordine = articles::ordinePerDescrizione();
    // An unknown caption gives -1 and keeps the order by description set above. The same happens
    // with the school and class sort when vlm_rad is not joined, since its columns would not exist
    // in the statement.
    const int scelta = int(ordinamentiInserimento().indexOf(f.ordinamento));
    if (scelta >= 0 && scelta < int(ordinamentiArticoli().size()))
        ordine = s(ordinamentiArticoli()[size_t(scelta)].clausola);
    else if (scelta == 8)
        ordine = articles::ordinePerFornitore();
    else if (scelta == 9 && adozioni)
        ordine = s(" ORDER BY vlm_rad.SCUOLA, vlm_rad.CLASSE, vlm_art.DESCRIZ, vlm_art.VOLUME");
    return Selezione{s("select ") + colonneSelezione() + s(" FROM ") + tabelle + c.where() + ordine, c.valori()};
}

const QStringList& ordinamentiPrenord() {
    static const QStringList l = [] {
        QStringList r;
        for (const OrdinamentoArticoli& o : ordinamentiArticoli())
            r << s(o.caption) + lookup::CODICExlista(s(o.codice));
        r << s("P E R    D A T A   M O V I M E N T O ") + lookup::CODICExlista(s("DM"));
        return r;
    }();
    return l;
}

namespace {
// The ORDER BY of a sort code; any other code (DM, none) sorts by description and volume.
QString ordinePerCodice(const QString& dato) {
    // Two codes borrow the sort of another: CO is sorted as AU and PC as PA. Blanks and case are
    // ignored, so " co " also becomes AU.
    QString codice = dato.trimmed().toUpper();
    if (codice == QLatin1String("CO"))
        codice = s("AU");
    else if (codice == QLatin1String("PC"))
        codice = s("PA");
    return articles::ordinePerCodice(codice);
}
} // namespace

// Reads from vlm_art alone and reaches the stock rows through subqueries, so an article held in
// several stores is listed once.
Selezione selezionePrenord(const FiltroPrenord& f, const QString& altreColonne, const QVariantList& loroValori) {
    CondizioniArticoli c;
    // The stock rows that count: the chosen store's, or every one.
    const QString righe = s("EXISTS (SELECT 1 FROM vlm_01s WHERE vlm_01s.CODICE = vlm_art.CODICE AND "
                            "(? = '' OR vlm_01s.MAGA = ?)%1)");
    // The store is bound twice, once for the test on empty and once for the comparison. Each
    // condition built on the two texts here needs its own pair of values.
    const QVariantList deposito{f.deposito, f.deposito};
    // The booked ones are few among the articles: the list is reached from their stock rows.
    const QString prenotate = s("vlm_art.CODICE IN (SELECT vlm_01s.CODICE FROM vlm_01s WHERE (? = '' OR vlm_01s.MAGA = ?) "
                                "AND vlm_01s.PRENOTATO <> 0)");
    if (f.giacenzaEPrenotazioni)
        c.aggiunge(s("(") + prenotate + s(" AND vlm_art.GIACENZA <> 0)"), deposito);
    if (!f.ancheSenzaPrenotazioni)
        c.aggiunge(prenotate, deposito);
    if (f.soloGiacenza)
        c.aggiunge(s("vlm_art.GIACENZA <> 0"));
    c.codice(f.produttore, "vlm_art.CODICEPRO");
    c.codice(f.fornitore, "vlm_art.CODICEFO");
    c.codice(f.categoria, "vlm_art.CATMER");
    c.codice(f.gruppo, "vlm_art.CODICEGRU");
    c.codice(f.tipoArticolo, "vlm_art.TART");
    c.codice(f.agente, "vlm_art.CODAGE");
    c.codice(f.iva, "vlm_art.CODIVA");
    c.codice(f.materia, "vlm_art.CODMAT");
    c.codice(f.promozione, "vlm_art.PROMOZIONE");
    if (!f.deposito.isEmpty())
        c.aggiunge(righe.arg(QString()), deposito);
    c.codice(f.correlazione, "vlm_art.CODTIP");
    c.codice(f.codice, "vlm_art.CODICE");
    // With no filter at all, this condition lets the list hold all articles that have a code, and
    // gives the where clause something to contain.
    if (c.vuote())
        c.aggiunge(s("vlm_art.CODICE <> ''"));
    // The further columns stand before the conditions: so do their values.
    return {s("select vlm_art.CODICE AS ART_CODICE, vlm_art.DESCRIZ AS DESCRIZ, vlm_art.GIACENZA AS GIACENZA, "
              "vlm_art.CODICECASA AS CODICECASA, vlm_art.CODICEFO AS CODICEFO") +
                altreColonne + s(" FROM vlm_art") + c.where() + ordinePerCodice(f.ordinamento),
            loroValori + c.valori()};
}

// Joins the stock rows, so the result has one line per article and store, with the store in
// S_MAGA. An article without a stock row does not appear, and a store filter narrows the lines to
// that store.
Selezione selezioneRicalcolo(const FiltroRicalcolo& f) {
    CondizioniArticoli c;
    c.codice(f.produttore, "vlm_art.CODICEPRO");
    c.codice(f.fornitore, "vlm_art.CODICEFO");
    c.codice(f.categoria, "vlm_art.CATMER");
    c.codice(f.gruppo, "vlm_art.CODICEGRU");
    c.codice(f.tipoArticolo, "vlm_art.TART");
    c.codice(f.agente, "vlm_art.CODAGE");
    c.codice(f.iva, "vlm_art.CODIVA");
    c.codice(f.materia, "vlm_art.CODMAT");
    c.codice(f.promozione, "vlm_art.PROMOZIONE");
    c.codice(f.deposito, "vlm_01s.MAGA");
    c.codice(f.correlazione, "vlm_art.CODTIP");
    c.codice(f.codice, "vlm_art.CODICE");
    if (c.vuote())
        c.aggiunge(s("vlm_art.CODICE <> ''"));
    const QString ordine = ordinePerCodice(f.ordinamento);
    return {s("select vlm_art.CODICE AS ART_CODICE, vlm_art.CODICEFO AS CODICEFO, vlm_art.DESCRIZ AS DESCRIZ, "
              "vlm_art.TART AS TART, vlm_01s.MAGA AS S_MAGA FROM vlm_art INNER JOIN vlm_01s ON "
              "vlm_art.CODICE = vlm_01s.CODICE") +
                c.where() + ordine,
            c.valori()};
}

} // namespace velmo::orders
