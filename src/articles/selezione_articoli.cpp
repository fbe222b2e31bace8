/*
 * Turns the stock filter into a single SELECT with its bound values. Conditions are gathered first
 * and end the work early when there are none; then come the joined tables, the sort clause and the
 * column list, which must name the same tables as the join. The sort captions are matched by
 * position, so the list shown and the clauses chosen depend on one another.
 */
#include "articles/selezione_articoli.h"

#include "articles/filtro_articoli.h"

#include <QHash>

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QString kUnione = QStringLiteral(" vlm_01s INNER JOIN vlm_art ON vlm_01s.CODICE = vlm_art.CODICE");

} // namespace

QString colonneUnite(db::Database& db, const QStringList& tabelle) {
    QList<QStringList> campi;
    QHash<QString, int> volte;
    for (const QString& t : tabelle) {
        QStringList nomi;
        // Names are counted without regard to case, as SQL compares them.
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
            // CODICE, present in two tables, becomes vlm_art.CODICE AS "vlm_art.CODICE": the
            // quotes let the dot stay in the result's column name.
            colonne << (volte.value(n.toCaseFolded()) > 1 ? qualificato + s(" AS \"") + qualificato + u'"' : qualificato);
        }
    return colonne.join(s(", "));
}

const QStringList& ordinamentiGiacenze() {
    static const QStringList l = [] {
        QStringList r;
        for (const OrdinamentoArticoli& o : ordinamentiArticoli())
            r << s(o.caption);
        r << s("P E R    F O R N I T O R E") << s("P E R    SCUOLA/CLASSE");
        return r;
    }();
    return l;
}

std::optional<SelezioneArticoli> selezioneGiacenze(db::Database& db, const FiltroGiacenze& f) {
    CondizioniArticoli c;
    // The first characters of the description, as many as the lower bound has, between the bounds.
    if (const QString basso = f.descrizioneDa.trimmed(); !basso.isEmpty())
        c.inizio("vlm_art.DESCRIZ", basso, f.descrizioneA.trimmed().isEmpty() ? basso : f.descrizioneA.trimmed());
    const bool conTipoScuola = c.codiciEScuola(f);
    if (f.nonAdottati)
        c.aggiunge(s("NOT EXISTS (SELECT 1 FROM vlm_rad AS r WHERE r.CODICELIB = vlm_art.CODICE)"));
    if (c.vuote())
        return std::nullopt;

    // Adoption rows are joined only when a condition needs them: the inner join drops articles
    // without adoptions and repeats those with several.
    const bool adozioni = !f.classe.isEmpty() || !f.sezione.isEmpty() || !f.scuola.isEmpty() || conTipoScuola;
    QStringList tabelle{s("vlm_01s"), s("vlm_art")};
    QString da = kUnione;
    if (adozioni) {
        tabelle << s("vlm_rad");
        da = s(" (") + kUnione + s(") INNER JOIN vlm_rad ON vlm_art.CODICE = vlm_rad.CODICELIB");
    }
    // Description order stays for an unknown caption, and for the school order when vlm_rad is not
    // joined. Positions 8 and 9 fit the two added captions only while ordinamentiArticoli() holds
    // eight entries.
    QString ordine = ordinePerDescrizione();
    const qsizetype scelta = ordinamentiGiacenze().indexOf(f.ordinamento);
    if (scelta >= 0 && scelta < qsizetype(ordinamentiArticoli().size()))
        ordine = s(ordinamentiArticoli()[size_t(scelta)].clausola);
    else if (scelta == 8)
        ordine = ordinePerFornitore();
    else if (scelta == 9 && adozioni)
        ordine = s(" ORDER BY vlm_rad.SCUOLA, vlm_rad.CLASSE, vlm_art.DESCRIZ, vlm_art.VOLUME");
    return SelezioneArticoli{s("SELECT ") + colonneUnite(db, tabelle) + s(" FROM") + da + c.where() + ordine,
                             c.valori()};
}

// One shared instance, returned by reference. Its function starts empty, and calling an empty
// std::function throws, so test it first.
DestinatariSelezione& destinatariSelezione() {
    static DestinatariSelezione d;
    return d;
}

} // namespace velmo::articles
