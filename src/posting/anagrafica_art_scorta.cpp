// MODIFICAscorta: minimum, optimal and actual stock of an article changed from a window.
#include "posting/anagrafica_art.h"

#include "platform/context.h"
#include "posting/magazzino_comune.h"
#include "posting/righe_contabili.h"
#include "posting/scrittura_intera.h"

namespace velmo::posting {

using vb::Currency;

namespace {

// Records a change of stock as a stock-variation row of the store whose row moved (the main
// store's, unless the article has none there): each row takes the next number among the
// variation rows, so that none collides with another.
void rigaVariazione(db::Database& db, const QString& codice, const QString& maga, Currency valore) {
    const qint64 numero = prossimaRigaVariazione();
    db.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, MAGA, TQUA, QUA, DATAOP, ORA, "
                              "UTENTE, TEST_ACQU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {OPERAZIONE_VARIAZIONI, QStringLiteral("VG"), numero, codice, maga,
                QStringLiteral("VG"), valore.toVariant(), ctx().DATAlavoro, oraCorrente(),
                ctx().UTENTEcorrente, QStringLiteral("N")});
}

bool modificaScorta(Currency valore, const QString& codice, const QString& tipoDato);

} // namespace

qint64 prossimaRigaVariazione() {
    return magazzino::archivio()
        .scalar(QStringLiteral("SELECT COALESCE(MAX(NUMRIG), 0) + 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"),
                {OPERAZIONE_VARIAZIONI, QStringLiteral("VG")})
        .toLongLong();
}

bool MODIFICAscorta(Currency valore, const QString& codice, const QString& tipoDato) {
    return scritturaIntera(magazzino::archivio(), [&] { return modificaScorta(valore, codice, tipoDato); }, false);
}

namespace {
bool modificaScorta(Currency valore, const QString& codice, const QString& tipoDato) {
    const QString tipo = tipoDato.toUpper();
    const QString principale = ctx().DEPOSITOprincipale;
    magazzino::Posting p;
    db::Database& db = p.db();
    const bool giacenza = tipo == QLatin1String("GIAC-ART");
    // The stock itself may stand on another store's row when the main store has none: that
    // of the main store comes first.
    const qint64 riga = giacenza
                            ? magazzino::primaRiga(db,
                                                   QStringLiteral("SELECT rowid FROM vlm_01s WHERE CODICE = ? "
                                                                  "ORDER BY (MAGA = ?) DESC, rowid LIMIT 1"),
                                                   {codice, principale})
                            : magazzino::rigaDeposito(db, codice, principale, false);
    const qint64 deposito = riga >= 0 ? riga : magazzino::rigaDeposito(db, codice, principale, true);

    magazzino::Modifiche m;
    if (tipo == QLatin1String("SCORTA"))
        m.imposta("SCORTA", valore.toVariant());
    else if (tipo == QLatin1String("GIACEN"))
        m.somma("GIACENZAO", valore);
    else if (giacenza)
        m.somma("GIACENZA", valore);
    m.scrivi(db, QStringLiteral("vlm_01s"), deposito);
    if (giacenza) {
        // The article's total moves with its store row.
        db.execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = IFNULL(GIACENZA, 0) + ? WHERE CODICE = ?"),
                   {valore.toVariant(), codice});
        rigaVariazione(db, codice, db.scalar(QStringLiteral("SELECT MAGA FROM vlm_01s WHERE rowid = ?"), {deposito}).toString(),
                       valore);
    }
    p.commit();
    return true;
}
} // namespace

} // namespace velmo::posting
