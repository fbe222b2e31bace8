/*
 * Finds or creates the supplier-order line of an article and adds booked quantities to it.
 * AGGIUNGEordine gets the rowid from rigaOrdine and updates that row, both on the archive that
 * magazzino::archivio() returns.
 */
#include "posting/ordini.h"

#include "posting/magazzino_comune.h"

namespace velmo::posting {

using vb::Currency;

qint64 rigaOrdine(const QString& articolo, const QString& tipoVariante, const QString& fornitore,
                  const QString& codiceBase, bool crea) {
    db::Database& db = magazzino::archivio();
    qint64 riga = magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_ord WHERE CODICE = ? AND FORNIT = ? LIMIT 1"),
                                       {articolo, fornitore});
    if (riga >= 0 || !crea)
        return riga;
    // All the variants of an article share the line of a supplier: it is found by article and
    // supplier alone, so its base code stays empty.
    const QString tipo = tipoVariante == QLatin1String("A")   ? QStringLiteral("AB")
                         : tipoVariante == QLatin1String("L") ? QStringLiteral("LO")
                                                              : QString();
    // The base code is kept only when the article has no variant kind: kind "A" stores "AB" with
    // an empty base code, and a kind other than "A" or "L" leaves both empty, with TIPOVARIANTE
    // Null.
    QVariant base = QString(QLatin1String(""));
    if (tipoVariante.isEmpty() && !codiceBase.isNull())
        base = codiceBase;
    db.execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, CODBASE, TIPOVARIANTE) VALUES (?, ?, ?, ?)"),
               {articolo, fornitore, base, tipo.isEmpty() ? QVariant() : QVariant(tipo)});
    return db.lastInsertRowId();
}

void AGGIUNGEordine(const QString& articolo, const QString& tipoVariante, const QString& fornitore, Currency quantita,
                    const QString& codiceBase) {
    // Leaving before rigaOrdine matters: it is called with crea true, so a zero quantity would
    // otherwise create a line.
    if (quantita.isZero())
        return;
    const qint64 riga = rigaOrdine(articolo, tipoVariante, fornitore, codiceBase, true);
    magazzino::Modifiche m;
    m.somma("QUANTITA", quantita);
    m.scrivi(magazzino::archivio(), QStringLiteral("vlm_ord"), riga);
}

} // namespace velmo::posting
