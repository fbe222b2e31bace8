#include "articles/selezione_articoli.h"


#include <QHash>

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The conditions of a selection joined with AND, each with its bound values.
class Condizioni {
public:
    void aggiunge(const QString& condizione, const QVariantList& valori = {}) {
        testi_ << condizione;
        valori_ << valori;
    }
    void seCodice(const QString& codice, const char* campo) {
        if (!codice.isEmpty())
            aggiunge(QString::fromLatin1(campo) + s(" = ?"), {codice});
    }
    // The first characters of the field, as many as the lower bound has, between the bounds.
    void intervallo(const QString& da, const QString& a, const char* campo) {
        const QString basso = da.trimmed();
        if (basso.isEmpty())
            return;
        const QString alto = a.trimmed().isEmpty() ? basso : a.trimmed();
        aggiunge(s("substr(%1, 1, %2) BETWEEN ? COLLATE JETNOCASE AND ? COLLATE JETNOCASE")
                     .arg(QString::fromLatin1(campo))
                     .arg(basso.size()),
                 {basso, alto});
    }
    bool vuote() const { return testi_.isEmpty(); }
    QString where() const { return vuote() ? QString() : s(" WHERE (") + testi_.join(s(" AND ")) + s(")"); }
    const QVariantList& valori() const { return valori_; }

private:
    QStringList testi_;
    QVariantList valori_;
};

struct Ordinamento {
    const char* caption;
    const char* codice;
    const char* clausola;
};

const char* const kOrdineFornitore = " ORDER BY vlm_art.CODICEFO, vlm_art.DESCRIZ, vlm_art.VOLUME";
const char* const kOrdineDescrizione = " ORDER BY vlm_art.DESCRIZ, vlm_art.VOLUME";

const Ordinamento kOrdinamenti[] = {
    {"P E R    P R O D U T T O R E   ", "PR", " ORDER BY vlm_art.CODICEPRO, vlm_art.DESCRIZ, vlm_art.VOLUME"},
    {"P E R    F O R N I T O R E", "FO", kOrdineFornitore},
    {"P E R    D E S C R I Z I O N E", "DE", kOrdineDescrizione},
    {"P E R    A U T O R E", "AU", " ORDER BY vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
    {"P E R    C O D I C E C A S A", "CC", " ORDER BY vlm_art.CODICECASA, vlm_art.CODICE"},
    {"P E R    C O D I C E", "CD", " ORDER BY vlm_art.CODICE"},
    {"P E R    PRODUTTORE/AUTORE", "PA",
     " ORDER BY vlm_art.CODICEPRO, vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
    {"P E R    PRODUTTORE/FORNITORE", "PF",
     " ORDER BY vlm_art.CODICEFO, vlm_art.CODICEPRO, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
};

const QString kUnione = QStringLiteral(" vlm_01s INNER JOIN vlm_art ON vlm_01s.CODICE = vlm_art.CODICE");

} // namespace

QString colonneUnite(db::Database& db, const QStringList& tabelle) {
    QList<QStringList> campi;
    QHash<QString, int> volte;
    for (const QString& t : tabelle) {
        QStringList nomi;
        for (const db::FieldInfo& f : db.fields(t)) {
            nomi << f.name;
            ++volte[f.name.toCaseFolded()];
        }
        campi << nomi;
    }
    QStringList colonne;
    for (qsizetype i = 0; i < tabelle.size(); ++i)
        for (const QString& n : campi[i]) {
            const QString qualificato = tabelle[i] + u'.' + n;
            colonne << (volte.value(n.toCaseFolded()) > 1 ? qualificato + s(" AS \"") + qualificato + u'"' : qualificato);
        }
    return colonne.join(s(", "));
}

const QStringList& ordinamentiGiacenze() {
    static const QStringList l = [] {
        QStringList r;
        for (const Ordinamento& o : kOrdinamenti)
            r << s(o.caption);
        r << s("P E R    F O R N I T O R E") << s("P E R    SCUOLA/CLASSE");
        return r;
    }();
    return l;
}

std::optional<SelezioneArticoli> selezioneGiacenze(db::Database& db, const FiltroGiacenze& f) {
    Condizioni c;
    c.intervallo(f.descrizioneDa, f.descrizioneA, "vlm_art.DESCRIZ");
    c.seCodice(f.produttore, "vlm_art.CODICEPRO");
    c.seCodice(f.fornitore, "vlm_art.CODICEFO");
    c.seCodice(f.categoria, "vlm_art.CATMER");
    c.seCodice(f.gruppo, "vlm_art.CODICEGRU");
    c.seCodice(f.materia, "vlm_art.CODMAT");
    c.seCodice(f.scuola, "vlm_rad.SCUOLA");
    c.seCodice(f.classe, "vlm_rad.CLASSE");
    const QString tipoScuola = f.tipoScuola.trimmed().toUpper();
    const bool conTipoScuola = !tipoScuola.isEmpty() && tipoScuola != QLatin1String("T");
    // The school type restricts the adoptions to the schools of that type.
    if (conTipoScuola)
        c.aggiunge(s("vlm_rad.SCUOLA IN (SELECT CODICEISTI FROM vlm_sc WHERE TIPOSCUOLA = ?)"), {tipoScuola});
    c.seCodice(f.deposito, "vlm_01s.MAGA");
    if (f.sottoscorta)
        c.aggiunge(s("(vlm_art.GIACENZA < vlm_01s.SCORTA AND vlm_01s.SCORTA <> 0)"));
    if (f.nonAdottati)
        c.aggiunge(s("NOT EXISTS (SELECT 1 FROM vlm_rad AS r WHERE r.CODICELIB = vlm_art.CODICE)"));
    if (c.vuote())
        return std::nullopt;

    const bool adozioni = !f.classe.isEmpty() || !f.sezione.isEmpty() || !f.scuola.isEmpty() || conTipoScuola;
    QStringList tabelle{s("vlm_01s"), s("vlm_art")};
    QString da = kUnione;
    if (adozioni) {
        tabelle << s("vlm_rad");
        da = s(" (") + kUnione + s(") INNER JOIN vlm_rad ON vlm_art.CODICE = vlm_rad.CODICELIB");
    }
    QString ordine = s(kOrdineDescrizione);
    const qsizetype scelta = ordinamentiGiacenze().indexOf(f.ordinamento);
    if (scelta >= 0 && scelta < qsizetype(std::size(kOrdinamenti)))
        ordine = s(kOrdinamenti[scelta].clausola);
    else if (scelta == 8)
        ordine = s(kOrdineFornitore);
    else if (scelta == 9 && adozioni)
        ordine = s(" ORDER BY vlm_rad.SCUOLA, vlm_rad.CLASSE, vlm_art.DESCRIZ, vlm_art.VOLUME");
    return SelezioneArticoli{s("SELECT ") + colonneUnite(db, tabelle) + s(" FROM") + da + c.where() + ordine,
                             c.valori()};
}

DestinatariSelezione& destinatariSelezione() {
    static DestinatariSelezione d;
    return d;
}

} // namespace velmo::articles
