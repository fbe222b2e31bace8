/*
 * Recomputes up to five sale prices for each article of a selection and writes them together in
 * one UPDATE. The run reads base prices from the selection rows, not from the table, so a list
 * changed here does not feed the next. The text helpers turn the window's wording into a column
 * and a number of decimals, and CALCOLAprezzo does the arithmetic.
 */
#include "articles/variazione_listini.h"

#include "platform/context.h"

#include <QSet>

namespace velmo::articles {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
const char* const kColonne[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};

// base x factor / 100, held to four decimals at each step.
vb::Currency percento(vb::Currency base, vb::Currency fattore) {
    return vb::Currency::fromDouble((base * fattore).toDouble() / 100.0);
}
} // namespace

std::optional<QString> colonnaBase(const QString& base) {
    const QString b = base.trimmed().toUpper();
    if (b == QLatin1String("PREZZO ACQUISTO") || b == QLatin1String("PREZZO DI ACQUISTO"))
        return s("PREZZOA");
    // "Listino 1" maps to PREZZO, which has no number; "Listino 3" maps to PREZZO3.
    for (int n = 1; n <= 5; ++n)
        if (b == QStringLiteral("LISTINO %1").arg(n))
            return QString::fromLatin1(kColonne[n - 1]);
    return std::nullopt;
}

int decimaliArrotondamento(const QString& arrotondamento) {
    const QString a = arrotondamento.trimmed().toUpper();
    if (a == QLatin1String("ESCLUDI I CENTESIMI"))
        return 0;
    if (a == QLatin1String("1 DECIMALE"))
        return 1;
    for (int n = 2; n <= 3; ++n)
        if (a == QStringLiteral("%1 DECIMALI").arg(n))
            return n;
    return 4;
}

// The percentage applies to the price with VAT already in it: base 10, VAT 22 and percentage 10
// give 12.2, then 13.42, and 13.4 at one decimal. A negative percentage lowers the price.
vb::Currency CALCOLAprezzo(vb::Currency base, vb::Currency aliquota, vb::Currency percentuale, bool conIva,
                           const QString& arrotondamento) {
    if (conIva)
        base = base + percento(base, aliquota);
    base = base + percento(base, percentuale);
    return base.round(decimaliArrotondamento(arrotondamento));
}

EsitoVariazioneListini ELABORAselezione(db::Database& db, db::Recordset& sel, const std::array<ListinoDaVariare, 5>& listini,
                                        const QString& arrotondamento,
                                        const std::function<void(const QString&, const QString&, int, int)>& mostra) {
    EsitoVariazioneListini e;
    const bool ivaInclusa = ctx().PREZZIivacompresa.toUpper() == QLatin1String("S");
    const int totale = sel.RecordCount();
    // An article of several store rows comes more than once: its prices change once.
    QSet<QString> fatti;
    int posizione = 0;
    // The whole run is one transaction: a run stopped half-way changes nothing, so running it
    // again never raises an article twice.
    db::Transaction t(db);
    for (sel.MoveFirst(); !sel.EOF_(); sel.MoveNext()) {
        ++posizione;
        // A joined selection carries the code under its qualified name, a plain one under the bare
        // name.
        const QString codice = sel.hasField(s("vlm_art.codice")) ? sel[s("vlm_art.codice")].str() : sel[s("codice")].str();
        if (mostra)
            mostra(codice, sel[s("descriz")].str(), posizione, totale);
        // Repeated rows are skipped after the progress call, so the position still reaches the
        // total.
        if (codice.isEmpty() || fatti.contains(codice.toCaseFolded()))
            continue;
        fatti.insert(codice.toCaseFolded());
        const QVariant escluso = db.scalar(s("SELECT IFNULL(ESCLAGGLIST, 0) FROM vlm_art WHERE CODICE = ?"), {codice});
        if (!escluso.isValid())
            continue; // deleted since the selection
        // Excluded articles count as processed but not as modified.
        ++e.articoli;
        if (escluso.toBool())
            continue;
        const QVariant n1 =
            db.scalar(s("SELECT N1 FROM vlm_alt WHERE COD = ? AND TIP = 'CI'"), {sel[s("codiva")].str()});
        // A missing or blank VAT rate counts as zero.
        const vb::Currency aliquota = n1.isValid() && !n1.isNull() && !n1.toString().trimmed().isEmpty()
                                          ? vb::Currency::parse(n1.toString().trimmed())
                                          : vb::Currency();
        QStringList campi;
        QVariantList valori;
        for (int n = 0; n < 5; ++n) {
            const ListinoDaVariare& l = listini[size_t(n)];
            if (!l.elabora)
                continue;
            const std::optional<QString> colonna = colonnaBase(l.base);
            if (!colonna)
                continue;
            // The bases are those of the selection: a list as it stood before the run.
            const vb::Currency base = sel[*colonna].cur();
            // A zero base leaves the list as it is instead of writing a zero price.
            if (base.isZero())
                continue;
            bool ok = false;
            const vb::Currency percentuale = vb::Currency::parse(l.percentuale.trimmed(), &ok);
            // Blank or unreadable text skips the list, but "0" is a valid percentage: it copies
            // the base, rounded, into the list.
            if (!ok || l.percentuale.trimmed().isEmpty())
                continue;
            // VAT is added only to the purchase price; a sale list used as base is taken as it
            // stands.
            const bool conIva = ivaInclusa && *colonna == QLatin1String("PREZZOA");
            campi << QString::fromLatin1(kColonne[n]) + s(" = ?");
            valori << CALCOLAprezzo(base, aliquota, percentuale, conIva, arrotondamento).toVariant();
        }
        // With no list to write, the UPDATE would have an empty SET. The code is bound last
        // because its placeholder follows those of the prices.
        if (!campi.isEmpty()) {
            valori << codice;
            db.execute(s("UPDATE vlm_art SET ") + campi.join(s(", ")) + s(" WHERE CODICE = ?"), valori);
            ++e.modificati;
        }
    }
    t.commit();
    return e;
}

} // namespace velmo::articles
