/*
 * Deletes or zeroes the data behind each box name it is given, inside one transaction.
 * AZZERAarchivi treats stock, used-book stock and quotes by date in branches of their own and
 * looks up other names in a fixed table that lists the database tables to empty. The helpers work
 * on the same database, so their statements belong to that transaction too.
 */
#include "company/azzeramento.h"

#include <QHash>

namespace velmo::company {

namespace {

// The tables each box empties, in this order. Names come from this list only.
const QHash<QString, QStringList>& tabelle() {
    // The keys are compared with their case, so each must be spelled exactly like the name the
    // caller passes. A table may stand under several boxes, as vlm_alu does under chkadozioni and
    // chkscuole; with both ticked, the second DELETE just finds no rows.
    static const QHash<QString, QStringList> t{
        {QStringLiteral("chkbarcode"), {QStringLiteral("vlm_bca")}},
        {QStringLiteral("chkpiano"), {QStringLiteral("vlm_con")}},
        {QStringLiteral("CHKPC"), {QStringLiteral("vlm_pc")}},
        {QStringLiteral("CHKCOMP"), {QStringLiteral("vlm_comp")}},
        // The bank receipts live in vlm_rib; older archives may still hold vlm_riba.
        {QStringLiteral("chkriba"), {QStringLiteral("vlm_riba"), QStringLiteral("vlm_rib")}},
        {QStringLiteral("chkscade"), {QStringLiteral("vlm_scadenze")}},
        {QStringLiteral("chkripara"), {QStringLiteral("vlm_rip"), QStringLiteral("vlm_ripc")}},
        {QStringLiteral("chkadozioni"), {QStringLiteral("vlm_rad"), QStringLiteral("vlm_alu")}},
        {QStringLiteral("chkscuole"), {QStringLiteral("vlm_sc"), QStringLiteral("vlm_rad"), QStringLiteral("vlm_alu")}},
        {QStringLiteral("CHKINSEGNA"), {QStringLiteral("vlm_ins")}},
        {QStringLiteral("chkpro"), {QStringLiteral("vlm_pro")}},
        {QStringLiteral("chkforn"), {QStringLiteral("vlm_fo")}},
        {QStringLiteral("chkmovicont"), {QStringLiteral("vlm_01m")}},
        {QStringLiteral("chkmovimenti"),
         {QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"), QStringLiteral("vlm_01f"), QStringLiteral("vlm_01i"),
          QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb")}},
        {QStringLiteral("chkordini"), {QStringLiteral("vlm_ord")}},
        {QStringLiteral("chkclienti"), {QStringLiteral("vlm_cl")}},
        {QStringLiteral("chkarticoli"),
         {QStringLiteral("vlm_art"), QStringLiteral("vlm_01s"), QStringLiteral("vlm_01e"), QStringLiteral("vlm_bca"),
          QStringLiteral("vlm_comp"), QStringLiteral("vlm_ord"), QStringLiteral("vlm_alter")}},
        {QStringLiteral("chkpreve"), {QStringLiteral("vlm_pr"), QStringLiteral("vlm_pri"), QStringLiteral("vlm_prc")}},
    };
    return t;
}

// A table name cannot be bound as a parameter, so it is joined into the statement as it stands.
void svuota(db::Database& db, const QString& tabella) {
    if (db.tableExists(tabella))
        db.execute(QStringLiteral("DELETE FROM ") + tabella);
}

// Two fields give "giacenza = 0, giaini = 0", applied to every row of both tables. `campi` needs
// at least one name, since an empty list would leave nothing after SET.
void azzeraGiacenze(db::Database& db, const QStringList& campi) {
    QStringList set;
    for (const QString& c : campi)
        set << c + QStringLiteral(" = 0");
    for (const char* t : {"vlm_01s", "vlm_01e"})
        db.execute(QStringLiteral("UPDATE %1 SET %2").arg(QString::fromLatin1(t), set.join(QStringLiteral(", "))));
}

} // namespace

void AZZERAarchivi(db::Database& db, const QStringList& caselle, const QDate& fino) {
    db::Transaction t(db);
    for (const QString& c : caselle) {
        // The article's figure, the two tables of azzeraGiacenze and the 'GI' rows are cleared
        // together, so that none of them keeps a stock the others have lost.
        if (c == QLatin1String("chkgiacenze")) {
            db.execute(QStringLiteral("UPDATE vlm_art SET giacenza = 0"));
            azzeraGiacenze(db, {QStringLiteral("giacenza"), QStringLiteral("giaini")});
            db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE tipo = 'GI'"));
        } else if (c == QLatin1String("chkgiausato")) {
            azzeraGiacenze(db, {QStringLiteral("giacenzaU")});
        } else if (c == QLatin1String("chkpredata")) {
            // ISO text sorts in date order, and both bounds belong to the period. The first ten
            // characters of DATA drop a time part, so "2024-05-31 10:00" still falls in a period
            // that ends on "2024-05-31". A `fino` before 2000 matches nothing.
            const QVariantList periodo{QStringLiteral("2000-01-01"), fino.toString(Qt::ISODate)};
            const QString nelPeriodo = QStringLiteral("substr(DATA, 1, 10) BETWEEN ? AND ?");
            // Rows and VAT summaries go with their header, whatever date a row carries.
            for (const char* righe : {"vlm_pri", "vlm_prc"})
                db.execute(QStringLiteral("DELETE FROM %1 WHERE operazione <> 0 AND operazione IN "
                                          "(SELECT operazione FROM vlm_pr WHERE %2)")
                               .arg(QString::fromLatin1(righe), nelPeriodo),
                           periodo);
            // Must follow the two deletes above, which find their operation numbers through these
            // headers. Rows with operation 0 are left alone there, even when a header of the
            // period carries 0.
            db.execute(QStringLiteral("DELETE FROM vlm_pr WHERE ") + nelPeriodo, periodo);
        } else {
            // A name that the table lacks gives an empty list, so it empties nothing and raises no
            // error.
            for (const QString& tabella : tabelle().value(c))
                svuota(db, tabella);
        }
    }
    // The last step on purpose: an exception from any statement above leaves the function before
    // it.
    t.commit();
}

} // namespace velmo::company
