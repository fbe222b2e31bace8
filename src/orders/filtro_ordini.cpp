#include "orders/filtro_ordini.h"

#include "lookup/codici.h"
#include "orders/righe_ordine.h"
#include "posting/giacenza_deposito.h"

#include <utility>
#include <vector>

namespace velmo::orders {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Ordinamento {
    const char* caption;
    const char* codice;
    const char* clausola;
};

const char* const kPerFornitore = " ORDER BY vlm_art.CODICEFO, vlm_art.DESCRIZ, vlm_art.VOLUME";
const char* const kPerDescrizione = " ORDER BY vlm_art.DESCRIZ, vlm_art.VOLUME";
const char* const kPerAutore = " ORDER BY vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE";
const char* const kPerProduttoreAutore =
    " ORDER BY vlm_art.CODICEPRO, vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE";

const Ordinamento kOrdinamenti[] = {
    {"P E R    P R O D U T T O R E   ", "PR", " ORDER BY vlm_art.CODICEPRO, vlm_art.DESCRIZ, vlm_art.VOLUME"},
    {"P E R    F O R N I T O R E", "FO", kPerFornitore},
    {"P E R    D E S C R I Z I O N E", "DE", kPerDescrizione},
    {"P E R    A U T O R E", "AU", kPerAutore},
    {"P E R    C O D I C E C A S A", "CC", " ORDER BY vlm_art.CODICECASA, vlm_art.CODICE"},
    {"P E R    C O D I C E", "CD", " ORDER BY vlm_art.CODICE"},
    {"P E R    PRODUTTORE/AUTORE", "PA", kPerProduttoreAutore},
    {"P E R    PRODUTTORE/FORNITORE", "PF",
     " ORDER BY vlm_art.CODICEFO, vlm_art.CODICEPRO, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
};

// The conditions of a selection joined with AND, each with its bound values.
class Condizioni {
public:
    void aggiunge(const QString& condizione, QVariantList valori = {}) {
        testi_ << condizione;
        valori_ << valori;
    }
    void seCodice(const QString& codice, const char* campo) {
        if (!codice.isEmpty())
            aggiunge(QString::fromLatin1(campo) + s(" = ?"), {codice});
    }
    bool vuote() const { return testi_.isEmpty(); }
    QString where() const { return vuote() ? QString() : s(" WHERE (") + testi_.join(s(" AND ")) + s(")"); }
    const QVariantList& valori() const { return valori_; }

private:
    QStringList testi_;
    QVariantList valori_;
};

} // namespace

const QStringList& ordinamentiInserimento() {
    static const QStringList l = [] {
        QStringList r;
        for (const Ordinamento& o : kOrdinamenti)
            r << s(o.caption);
        r << s("P E R    F O R N I T O R E") << s("P E R    SCUOLA/CLASSE");
        return r;
    }();
    return l;
}

const QStringList& ordinamentiRicalcolo() {
    static const QStringList l = [] {
        QStringList r;
        for (const Ordinamento& o : kOrdinamenti)
            r << s(o.caption) + lookup::CODICExlista(s(o.codice));
        r << s("P E R    F O R N I T O R E") + lookup::CODICExlista(s("FO"))
          << s("P E R    D A T A   M O V I M E N T O ") + lookup::CODICExlista(s("DM"));
        return r;
    }();
    return l;
}

std::optional<Selezione> selezioneInserimento(const FiltroInserimento& f) {
    Condizioni c;
    // The range takes every description from the lower bound on, up to and including those
    // that begin with the upper bound (each bound compared with as many characters as it has).
    const QString da = f.descrizioneDa.trimmed();
    const QString a = (f.descrizioneA.trimmed().isEmpty() ? f.descrizioneDa : f.descrizioneA).trimmed();
    if (!da.isEmpty())
        c.aggiunge(s("substr(vlm_art.DESCRIZ, 1, %1) >= ? COLLATE JETNOCASE AND "
                     "substr(vlm_art.DESCRIZ, 1, %2) <= ? COLLATE JETNOCASE")
                       .arg(da.size())
                       .arg(a.size()),
                   {da, a});
    c.seCodice(f.produttore, "vlm_art.CODICEPRO");
    c.seCodice(f.fornitore, "vlm_art.CODICEFO");
    c.seCodice(f.categoria, "vlm_art.CATMER");
    c.seCodice(f.gruppo, "vlm_art.CODICEGRU");
    c.seCodice(f.materia, "vlm_art.CODMAT");
    c.seCodice(f.scuola, "vlm_rad.SCUOLA");
    c.seCodice(f.correlazione, "vlm_art.CODTIP");
    c.seCodice(f.classe, "vlm_rad.CLASSE");
    const QString tipoScuola = f.tipoScuola.trimmed().toUpper();
    const bool conTipoScuola = !tipoScuola.isEmpty() && tipoScuola != QLatin1String("T");
    if (conTipoScuola)
        c.aggiunge(s("vlm_rad.SCUOLA IN (SELECT CODICEISTI FROM vlm_sc WHERE TIPOSCUOLA = ?)"), {tipoScuola});
    c.seCodice(f.deposito, "vlm_01s.MAGA");
    // A store below its own minimum, by the stock the postings moved there; rows without a
    // minimum are left out.
    if (f.sottoscorta)
        c.aggiunge(s("(") + posting::GIACENZAdepositoSql(s("vlm_01s")) + s(" < vlm_01s.SCORTA AND vlm_01s.SCORTA <> 0)"));
    if (f.prenotazioni)
        c.aggiunge(s("vlm_01s.PRENOTATO >= 1"));
    if (c.vuote())
        return std::nullopt;

    const bool adozioni = !f.classe.isEmpty() || !f.sezione.isEmpty() || !f.scuola.isEmpty() || f.adozioni || conTipoScuola;
    const QString tabelle = adozioni ? s(" (vlm_art INNER JOIN vlm_01s ON vlm_art.CODICE = vlm_01s.CODICE) "
                                         "INNER JOIN vlm_rad ON vlm_art.CODICE = vlm_rad.CODICELIB ")
                                     : s(" vlm_art INNER JOIN vlm_01s ON vlm_art.CODICE = vlm_01s.CODICE ");
    QString ordine = s(kPerDescrizione);
    const int scelta = int(ordinamentiInserimento().indexOf(f.ordinamento));
    if (scelta >= 0 && scelta < int(std::size(kOrdinamenti)))
        ordine = s(kOrdinamenti[scelta].clausola);
    else if (scelta == 8)
        ordine = s(kPerFornitore);
    else if (scelta == 9 && adozioni)
        ordine = s(" ORDER BY vlm_rad.SCUOLA, vlm_rad.CLASSE, vlm_art.DESCRIZ, vlm_art.VOLUME");
    return Selezione{s("select ") + colonneSelezione() + s(" FROM ") + tabelle + c.where() + ordine, c.valori()};
}

const QStringList& ordinamentiPrenord() {
    static const QStringList l = [] {
        QStringList r;
        for (const Ordinamento& o : kOrdinamenti)
            r << s(o.caption) + lookup::CODICExlista(s(o.codice));
        r << s("P E R    D A T A   M O V I M E N T O ") + lookup::CODICExlista(s("DM"));
        return r;
    }();
    return l;
}

namespace {
// The ORDER BY of a sort code; any other code (DM, none) sorts by description and volume.
QString ordinePerCodice(const QString& dato) {
    QString codice = dato.trimmed().toUpper();
    if (codice == QLatin1String("CO"))
        codice = s("AU");
    else if (codice == QLatin1String("PC"))
        codice = s("PA");
    for (const Ordinamento& o : kOrdinamenti)
        if (codice == QLatin1String(o.codice))
            return s(o.clausola);
    return s(kPerDescrizione);
}
} // namespace

Selezione selezionePrenord(const FiltroPrenord& f) {
    Condizioni c;
    // The stock rows that count: the chosen store's, or every one.
    const QString righe = s("EXISTS (SELECT 1 FROM vlm_01s WHERE vlm_01s.CODICE = vlm_art.CODICE AND "
                            "(? = '' OR vlm_01s.MAGA = ?)%1)");
    const QVariantList deposito{f.deposito, f.deposito};
    const QString prenotate = righe.arg(s(" AND vlm_01s.PRENOTATO <> 0"));
    if (f.giacenzaEPrenotazioni)
        c.aggiunge(s("(") + prenotate + s(" AND vlm_art.GIACENZA <> 0)"), deposito);
    if (!f.ancheSenzaPrenotazioni)
        c.aggiunge(prenotate, deposito);
    if (f.soloGiacenza)
        c.aggiunge(s("vlm_art.GIACENZA <> 0"));
    c.seCodice(f.produttore, "vlm_art.CODICEPRO");
    c.seCodice(f.fornitore, "vlm_art.CODICEFO");
    c.seCodice(f.categoria, "vlm_art.CATMER");
    c.seCodice(f.gruppo, "vlm_art.CODICEGRU");
    c.seCodice(f.tipoArticolo, "vlm_art.TART");
    c.seCodice(f.agente, "vlm_art.CODAGE");
    c.seCodice(f.iva, "vlm_art.CODIVA");
    c.seCodice(f.materia, "vlm_art.CODMAT");
    c.seCodice(f.promozione, "vlm_art.PROMOZIONE");
    if (!f.deposito.isEmpty())
        c.aggiunge(righe.arg(QString()), deposito);
    c.seCodice(f.correlazione, "vlm_art.CODTIP");
    c.seCodice(f.codice, "vlm_art.CODICE");
    if (c.vuote())
        c.aggiunge(s("vlm_art.CODICE <> ''"));
    return {s("select vlm_art.CODICE AS ART_CODICE, vlm_art.DESCRIZ AS DESCRIZ, vlm_art.GIACENZA AS GIACENZA, "
              "vlm_art.CODICECASA AS CODICECASA, vlm_art.CODICEFO AS CODICEFO FROM vlm_art") +
                c.where() + ordinePerCodice(f.ordinamento),
            c.valori()};
}

Selezione selezioneRicalcolo(const FiltroRicalcolo& f) {
    Condizioni c;
    c.seCodice(f.produttore, "vlm_art.CODICEPRO");
    c.seCodice(f.fornitore, "vlm_art.CODICEFO");
    c.seCodice(f.categoria, "vlm_art.CATMER");
    c.seCodice(f.gruppo, "vlm_art.CODICEGRU");
    c.seCodice(f.tipoArticolo, "vlm_art.TART");
    c.seCodice(f.agente, "vlm_art.CODAGE");
    c.seCodice(f.iva, "vlm_art.CODIVA");
    c.seCodice(f.materia, "vlm_art.CODMAT");
    c.seCodice(f.promozione, "vlm_art.PROMOZIONE");
    c.seCodice(f.deposito, "vlm_01s.MAGA");
    c.seCodice(f.correlazione, "vlm_art.CODTIP");
    c.seCodice(f.codice, "vlm_art.CODICE");
    if (c.vuote())
        c.aggiunge(s("vlm_art.CODICE <> ''"));
    QString codice = f.ordinamento.trimmed().toUpper();
    if (codice == QLatin1String("CO"))
        codice = s("AU");
    else if (codice == QLatin1String("PC"))
        codice = s("PA");
    QString ordine = s(kPerDescrizione);
    for (const Ordinamento& o : kOrdinamenti)
        if (codice == QLatin1String(o.codice))
            ordine = s(o.clausola);
    return {s("select vlm_art.CODICE AS ART_CODICE, vlm_art.CODICEFO AS CODICEFO, vlm_art.DESCRIZ AS DESCRIZ, "
              "vlm_art.TART AS TART, vlm_01s.MAGA AS S_MAGA FROM vlm_art INNER JOIN vlm_01s ON "
              "vlm_art.CODICE = vlm_01s.CODICE") +
                c.where() + ordine,
            c.valori()};
}

} // namespace velmo::orders
