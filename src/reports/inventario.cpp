#include "reports/inventario.h"

#include "articles/filtro_articoli.h"
#include "articles/passo.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/vb_liste.h"
#include "posting/calcolo.h"
#include "reports/prezzo_medio.h"

#include <initializer_list>
#include <string>

namespace velmo::reports {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Voce {
    const char* descrizione;
    const char* codice;
    const char* clausola;
};

const Voce kGiacenze[] = {
    {"Tutte ", "TT", ""},
    {"Solo giacenze positive ", "GP", " >= 1"},
    {"Solo giacenze negative", "GN", " < 0"},
    {"Solo giacenze uguale a 0 ", "GZ", " = 0"},
    {"Solo giacenze usato ", "GU", " <> 0"},
};

QString formato(Currency v, const QString& pattern) { return vb::listNumberText(v, pattern); }

QString valore(Currency prezzo, Currency quantita) {
    if (prezzo.isZero() || quantita.isZero())
        return s("0");
    return vb::twoDecimalsText(posting::calcolo::prodotto(prezzo, quantita));
}

} // namespace

QStringList ordinamentiInventario() {
    QStringList l;
    for (const articles::OrdinamentoArticoli& o : articles::ordinamentiArticoli())
        l << s(o.caption) + lookup::CODICExlista(s(o.codice));
    // The supplier entry a second time, as the list has always shown it.
    l << s("P E R    F O R N I T O R E") + lookup::CODICExlista(s("FO"));
    return l;
}

QStringList giacenzeArticoli() {
    QStringList l;
    for (const Voce& v : kGiacenze)
        if (QLatin1String(v.codice) != QLatin1String("GU"))
            l << s(v.descrizione) + lookup::CODICExlista(s(v.codice));
    return l;
}

QStringList giacenzeInventario() {
    QStringList l;
    for (const Voce& v : kGiacenze)
        l << s(v.descrizione) + lookup::CODICExlista(s(v.codice));
    return l;
}

QStringList valorizzazioniInventario() {
    return {s("Ultimo prezzo di acquisto"), s("Prezzo medio di acquisto"), s("Listino di vendita 1"),
            s("Listino di vendita 2"),      s("Listino di vendita 3"),     s("Listino di vendita 4"),
            s("Listino di vendita 5")};
}

CondizioniArticoli condizioniArticoli(FiltriInventario& f) {
    articles::CondizioniArticoli c;
    CondizioniArticoli out;
    if (!f.descrizione.isEmpty()) {
        if (f.descrizione2.isEmpty())
            f.descrizione2 = f.descrizione;
        c.inizio("vlm_art.DESCRIZ", f.descrizione, f.descrizione2);
    }
    if (!f.autore.isEmpty())
        c.inizio("vlm_art.AUTORE", f.autore, f.autore);
    c.codiceOVuoto(f.produttore, "vlm_art.CODICEPRO");
    c.codiceOVuoto(f.fornitore, "vlm_art.CODICEFO");
    c.codice(f.categoria, "vlm_art.CATMER");
    c.codice(f.gruppo, "vlm_art.CODICEGRU");
    c.codice(f.tipoArticolo, "vlm_art.TART");
    c.codice(f.agente, "vlm_art.CODAGE");
    c.codice(f.iva, "vlm_art.CODIVA");
    c.codice(f.materia, "vlm_art.CODMAT");
    c.codice(f.promozione, "vlm_art.PROMOZIONE");
    if (!f.deposito.isEmpty()) {
        c.codice(f.deposito, "vlm_01s.MAGA");
        out.soloConDeposito = true;
    }
    c.codice(f.correlazione, "vlm_art.CODTIP");
    QString giacenza = s("vlm_art.GIACENZA IS NOT NULL");
    for (const Voce& v : kGiacenze)
        if (f.giacenza == QLatin1String(v.codice) && *v.clausola)
            giacenza = s("vlm_art.GIACENZA") + QLatin1String(v.clausola);
    // The used-book stock is the store rows', whatever the article's total stock.
    if (f.giacenza == QLatin1String("GU")) {
        giacenza = s("vlm_01s.GIACENZAU <> 0");
        out.soloConDeposito = true;
    }
    c.aggiunge(giacenza);
    if (f.usato) {
        c.aggiunge(s("vlm_01s.GIACENZAU <> 0"));
        out.soloConDeposito = true;
    }
    if (f.prenotazioni) {
        c.aggiunge(s("vlm_01s.PRENOTATO <> 0"));
        out.soloConDeposito = true;
    }
    if (f.sottoscorta) {
        c.sottoscorta();
        out.soloConDeposito = true;
    }
    if (f.nonVendutiDal.isValid()) {
        if (f.nonVendutiAl.isValid() && f.nonVendutiAl != f.nonVendutiDal)
            c.aggiunge(s("(vlm_01s.DTULVEN >= ? AND vlm_01s.DTULVEN <= ?)"), {f.nonVendutiDal, f.nonVendutiAl});
        else
            c.aggiunge(s("vlm_01s.DTULVEN <= ?"), {f.nonVendutiDal});
        out.soloConDeposito = true;
    }
    // No group and no category: an empty field or one never written.
    if (f.senzaGruppo)
        c.aggiunge(s("(IFNULL(vlm_art.CATMER, '') = '' AND IFNULL(vlm_art.CODICEGRU, '') = '')"));
    if (f.esclusi)
        c.aggiunge(s("vlm_art.ESCLUDI <> 0"));
    if (f.invisibili)
        c.aggiunge(s("vlm_art.INVISIBILE <> 0"));
    out.ordine = articles::ordinePerCodice(f.ordinamento);
    out.where = c.where();
    out.valori = c.valori();
    return out;
}

namespace {

// `o`: the options of the list, whose columns alone are read (none given: all of them).
SelezioneSql selezione(FiltriInventario& f, const OpzioniInventario* o) {
    const CondizioniArticoli c = condizioniArticoli(f);
    SelezioneSql out;
    out.valori = c.valori;
    // A column the options do not read is not in the records at all: each column a record holds,
    // Null or not, is carried through the sort and taken out of it, a hundred thousand times over.
    const int v = o && o->valorizzazione > 0 ? o->valorizzazione : 0;
    QString colonne;
    int n = 0;
    auto colonna = [&](ColonnaInventario k, const QString& testo, bool letta) {
        out.colonne[size_t(k)] = letta ? n++ : -1;
        if (letta)
            colonne += (colonne.isEmpty() ? QString() : s(", ")) + testo;
    };
    auto campo = [](const char* nome) { return s("vlm_art.") + s(nome); };
    colonna(kCodice, campo("CODICE"), true);
    colonna(kTipo, campo("TART"), !o || o->dettaglio);
    colonna(kEscluso, campo("ESCLUDI"), true);
    colonna(kGiacenza, campo("GIACENZA"), true);
    // With no condition on the stores the used stock is 0, and is read as such.
    colonna(kUsato, s("SUM(IFNULL(vlm_01s.GIACENZAU, 0))"), c.soloConDeposito);
    colonna(kCodiceCasa, campo("CODICECASA"), true);
    colonna(kDescrizione, campo("DESCRIZ"), true);
    colonna(kUm, campo("UM"), true);
    colonna(kCodiceIva, campo("CODIVA"), !o || v == 1);
    colonna(kPrezzoAcquisto, campo("PREZZOA"), !o || v <= 1);
    static const char* const listini[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    for (int k = 0; k < 5; ++k)
        colonna(ColonnaInventario(kListino1 + k), campo(listini[k]), !o || v == k + 2);
    if (c.soloConDeposito) {
        // One record per article: the stores' rows only choose it and add up its used stock.
        out.sql = s("SELECT ") + colonne + s(" FROM vlm_01s INNER JOIN vlm_art ON vlm_01s.CODICE = vlm_art.CODICE") +
                  c.where + s(" GROUP BY vlm_art.CODICE") + c.ordine;
        return out;
    }
    // No condition on the stores: the used stock is listed only under one, and each article is
    // read once, in the order of the grouped records (equal keys by code), so that the article
    // order's index serves a whole archive.
    QString ordine = c.ordine;
    if (!ordine.endsWith(QLatin1String("vlm_art.CODICE")))
        ordine += s(", vlm_art.CODICE");
    out.sql = s("SELECT ") + colonne + s(" FROM vlm_art") + c.where + ordine;
    return out;
}

} // namespace

SelezioneSql selezioneInventario(FiltriInventario& f) { return selezione(f, nullptr); }

SelezioneSql selezioneInventario(FiltriInventario& f, const OpzioniInventario& o) { return selezione(f, &o); }

const std::vector<ColonnaElenco>& colonneInventario() {
    static const std::vector<ColonnaElenco> tabella{
        {{s("Codice"), 1200}, {s("Codice"), 100, 100, -1}},
        {{s("Codicecasa"), 1600}, {s("Codicecasa"), 1500, 1500, 0}},
        {{s("Descrizione"), 4000}, {s("Descrizione"), 3200, 3200, 1, Adatta::Taglia, 33}},
        {{s("Um"), 500}, {s("Um"), 7400, 7400, 2}},
        {{s("Giacenza"), 1100, true}, {s("Giac."), 8200, 7700, 3, Adatta::Destra, 8}},
        {{s("Prezzo  "), 1100, true}, {s("Prezzo"), 9500, 9050, 4, Adatta::Destra, 8}},
        {{s("Valore  "), 1500, true}, {s("Valore"), 10600, 10150, 5, Adatta::Destra, 8}},
    };
    return tabella;
}

namespace {

// A record of the selection read by its columns' names: one the query left out reads as Null.
struct Letta {
    const articles::Passo& passo;
    const std::array<int, kColonneInventario>& colonne;

    int posto(int k) const { return colonne[size_t(k)]; }
    QString testo(int k) const { return posto(k) < 0 ? QString() : passo.testo(posto(k)); }
    qint64 intero(int k) const { return posto(k) < 0 ? 0 : passo.intero(posto(k)); }
    Currency importo(int k) const { return posto(k) < 0 ? Currency() : passo.importo(posto(k)); }
    Currency importo(int k, articles::ImportiVisti& visti) const {
        return posto(k) < 0 ? Currency() : passo.importo(posto(k), visti);
    }
    QByteArrayView grezzo(int k) const { return posto(k) < 0 ? QByteArrayView() : passo.grezzo(posto(k)); }
};

// The inventory's lines as computed: an article's line as its values, its texts kept as the
// archive stores them and written when the list asks for the line; the variant and total lines
// as written.
class RigheInventario : public RigheDifferite {
public:
    // An article's code, house code, description and unit, one after the other in `testi`
    // (UTF-8 as read): a row holds no text of its own, so a list of an archive costs no
    // allocation per article to make or to let go.
    struct Voce {
        quint32 inizio = 0, fine[4] = {};
        quint8 nulli = 0; // bit k: text k was Null
        qint32 scritta = -1; // a line kept written, in `scritte`
        Currency quantita, prezzo;
    };
    QString fq, fp;
    std::vector<Voce> voci;
    std::vector<LineaLista> scritte;
    std::string testi;

    void testiDi(Voce& v, const Letta& p, std::initializer_list<int> colonne) {
        v.inizio = quint32(testi.size());
        int k = 0;
        for (int c : colonne) {
            const QByteArrayView b = p.grezzo(c);
            if (b.isNull())
                v.nulli |= quint8(1u << k);
            testi.append(b.data(), size_t(b.size()));
            v.fine[k++] = quint32(testi.size());
        }
    }
    QString testo(const Voce& v, int k) const {
        if (v.nulli & (1u << k))
            return {};
        const quint32 da = k == 0 ? v.inizio : v.fine[k - 1];
        return QString::fromUtf8(testi.data() + da, qsizetype(v.fine[k] - da));
    }

    size_t conta() const override { return voci.size(); }
    LineaLista riga(size_t i) const override { return linea(i, true); }
    // The print prints the code as stored: the list's lower-case text is not made for it.
    LineaLista stampata(size_t i) const override { return linea(i, false); }
    LineaLista linea(size_t i, bool minuscolo) const {
        const Voce& v = voci[i];
        if (v.scritta >= 0)
            return scritte[size_t(v.scritta)];
        LineaLista r;
        r.tag = testo(v, 0);
        if (minuscolo)
            r.testo = r.tag.toLower();
        // Each cell moved into its place: a print writes every line of an archive.
        r.celle.reserve(6);
        r.celle.append(testo(v, 1));
        r.celle.append(testo(v, 2));
        r.celle.append(testo(v, 3));
        r.celle.append(formato(v.quantita, fq));
        r.celle.append(formato(v.prezzo, fp));
        r.celle.append(valore(v.prezzo, v.quantita));
        return r;
    }
    void scritta(LineaLista r) {
        Voce v;
        v.scritta = qint32(scritte.size());
        scritte.push_back(std::move(r));
        voci.push_back(v);
    }
};

} // namespace

std::vector<LineaLista> CALCOLAinventario(db::Database& db, const SelezioneSql& selezione, const OpzioniInventario& o,
                                          int* letti) {
    return CALCOLAinventarioDifferito(db, selezione, o, letti)->tutte();
}

std::shared_ptr<const RigheDifferite> CALCOLAinventarioDifferito(db::Database& db, const SelezioneSql& selezione,
                                                                 const OpzioniInventario& o, int* letti) {
    const Context& x = ctx();
    auto out = std::make_shared<RigheInventario>();
    out->fq = x.FORMATOquantita;
    out->fp = x.FORMATOprezzo;
    const QString fq = out->fq, fp = out->fp;
    // 1 last purchase price, 2 average, 3.. sale lists: the column of the selection for 1 and 3..
    const int v = o.valorizzazione < 0 ? 0 : o.valorizzazione;
    const bool medio = v == 1;
    const int colonnaPrezzo = v == 0 || v == 1 ? kPrezzoAcquisto : kListino1 + (v - 2);
    Currency totQta, totValore;
    articles::Passo passo(db, selezione.sql, selezione.valori);
    const Letta sel{passo, selezione.colonne};
    articles::ImportiVisti visti;
    if (letti)
        *letti = 0;
    // The code as a text only for what searches by it: adoptions, the average price, variants.
    const bool perCodice = o.nonAdottati || o.adottati || medio || o.dettaglio;
    while (passo.riga()) {
        if (letti)
            ++*letti;
        const QString codice = perCodice ? sel.testo(kCodice) : QString();
        if (o.nonAdottati || o.adottati) {
            const bool adottato =
                db.scalar(s("SELECT 1 FROM vlm_rad WHERE codicelib = ? LIMIT 1"), {codice}).isValid();
            if ((o.nonAdottati && adottato) || (o.adottati && !adottato))
                continue;
        }
        if (sel.intero(kEscluso) != 0 && !o.esclusi)
            continue;
        const Currency giacenza = sel.importo(kGiacenza, visti);
        const Currency usato = sel.importo(kUsato, visti);
        if (o.giacenza.isEmpty() && giacenza <= Currency())
            continue;
        if (o.giacenza == QLatin1String("GP") && giacenza < Currency::fromInt(1))
            continue;
        if (o.giacenza == QLatin1String("GN") && giacenza >= Currency())
            continue;
        if (o.giacenza == QLatin1String("GZ") && !giacenza.isZero())
            continue;
        if ((o.usato || o.giacenza == QLatin1String("GU")) && usato.isZero())
            continue;

        RigheInventario::Voce r;
        out->testiDi(r, sel, {kCodice, kCodiceCasa, kDescrizione, kUm});
        // Used stock only, by either of its two filters: the used copies are what is valued.
        Currency qta = o.usato || o.giacenza == QLatin1String("GU") ? usato : giacenza;
        // The quantity as read, also on an article listed by its variants.
        r.quantita = qta;
        Currency prezzo;
        if (medio) {
            prezzo = CALCOLAprezzomedio(codice, sel.testo(kCodiceIva), {});
            if (prezzo.isZero())
                prezzo = sel.importo(kPrezzoAcquisto, visti);
        } else {
            prezzo = sel.importo(colonnaPrezzo, visti);
        }
        const bool varianti = o.dettaglio && [&] {
            const QString tart = sel.testo(kTipo).toUpper();
            return tart == QLatin1String("A") || tart == QLatin1String("E");
        }();
        if (varianti) {
            prezzo = Currency();
            qta = Currency();
        }
        totValore = totValore + posting::calcolo::prodotto(prezzo, qta);
        totQta = totQta + qta;
        // An article listed by its variants has no price: its value is then 0 whatever its quantity.
        r.prezzo = prezzo;
        out->voci.push_back(r);
        if (!varianti)
            continue;
        const QString um = sel.testo(kUm), codiva = sel.testo(kCodiceIva);
        // Each variant once, its stock over the stores chosen.
        QVariantList chiavi{codice};
        if (!o.deposito.isEmpty())
            chiavi << o.deposito;
        articles::Passo var(db,
                            s("SELECT NUMPER, SUM(GIACENZA), MAX(IFNULL(ULTIMOPREZZO, 0)) FROM vlm_01e "
                              "WHERE CODICE = ? AND IFNULL(NUMPER, '') <> 'MODGIMODGI'%1 GROUP BY NUMPER "
                              "HAVING SUM(GIACENZA) <> 0 ORDER BY NUMPER")
                                .arg(o.deposito.isEmpty() ? QString() : s(" AND MAGA = ?")),
                            chiavi);
        while (var.riga()) {
            const QString numper = var.testo(0);
            const QString testoQta = formato(var.importo(1), fq);
            const Currency q = Currency::parse(testoQta);
            Currency p;
            if (medio)
                p = CALCOLAprezzomedio(codice, codiva, numper);
            else if (v == 0)
                p = var.importo(2);
            else
                p = sel.importo(colonnaPrezzo);
            out->scritta({codice.toLower(), codice, {numper, QString(), um, testoQta, formato(p, fp), valore(p, q)}});
            totValore = totValore + posting::calcolo::prodotto(p, q);
            totQta = totQta + q;
        }
    }
    out->scritta({QString(), QString(), {QString(), s("Totale Quantità"), QString(), formato(totQta, fq), QString(), QString()}});
    out->scritta({QString(), QString(), {QString(), s("Totale Valore"), QString(), QString(), QString(), vb::Format(totValore, s("0.00"))}});
    return out;
}

} // namespace velmo::reports
