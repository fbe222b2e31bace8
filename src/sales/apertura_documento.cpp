/*
 * Puts a saved sales document right at its opening and offers small readers for its fields. The
 * repairs work on the tables named in TabelleDocumento and choose their course by its program
 * name: the header for each program, the VAT summary where there is one, the links to the
 * accounting rows for VENDITE_F. Each opens its own transaction where it writes directly, and its
 * conditions match just the gap it fills, so a second run on a repaired header or link finds
 * nothing to change.
 */
#include "sales/apertura_documento.h"

#include "posting/differenza_documento.h"
#include "posting/riepilogo_iva.h"

#include <QStringList>

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

bool conIva(const TabelleDocumento& t) { return t.programma != QLatin1String("VENDITE_B") && !t.iva.isEmpty(); }
} // namespace

// "125/A" gives 125 and "A125" gives 0. A run of digits too long for 64 bits also gives 0, since
// the conversion fails.
qint64 numeroDocumento(const QString& testo) {
    const QString x = testo.trimmed();
    int n = 0;
    while (n < x.size() && x.at(n).isDigit())
        ++n;
    return n == 0 ? 0 : x.left(n).toLongLong();
}

// The row is tested before the column is read, so callers can pass a recordset that is empty or
// past its end.
db::FieldValue campoDi(const db::Recordset& r, const QString& nome) {
    if (r.eof() || r.bof() || !r.hasField(nome))
        return db::FieldValue();
    return r[nome];
}

void RIPARAtestata(db::Database& db, const TabelleDocumento& t, qint64 operazione) {
    db::Transaction tr(db);
    db.execute(s("UPDATE %1 SET FAT = '' WHERE OPERAZIONE = ? AND TIPO = ? AND FAT IS NULL").arg(t.testata),
               {operazione, t.tipo});
    // IS NOT also matches a Null TMOV, which <> would pass over.
    if (t.programma == QLatin1String("VENDITE_B"))
        db.execute(s("UPDATE %1 SET TMOV = 'BC' WHERE OPERAZIONE = ? AND TIPO = ? AND TMOV IS NOT 'BC'").arg(t.testata),
                   {operazione, t.tipo});
    tr.commit();
}

bool RIPARAriepilogo(db::Database& db, const TabelleDocumento& t, qint64 operazione, qint32 operazioneContabile) {
    if (!conIva(t))
        return false;
    // Quotes keep their summary in vlm_pri whatever t.iva names, yet an empty t.iva has already
    // ended the call above.
    const bool preventivo = t.programma == QLatin1String("PREVENTIVI");
    const QString tabella = preventivo ? s("vlm_pri") : t.iva;
    const qint64 righe = db.scalar(s("SELECT COUNT(*) FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(tabella),
                                   {operazione, t.tipo}).toLongLong();
    if (righe == 0) {
        posting::AGGIUNGERECiva(tabella, QString::number(operazione), t.tipo, operazioneContabile);
        return true;
    }
    if (righe >= 2 && !preventivo) {
        // One summary row per document: the first of the doubles goes, one per opening.
        db::Transaction tr(db);
        // The lowest rowid goes. With three rows, this opening leaves two and the next leaves one.
        db.execute(s("DELETE FROM %1 WHERE rowid = (SELECT rowid FROM %1 WHERE OPERMAGA = ? AND TIPO = ? "
                     "ORDER BY rowid LIMIT 1)").arg(tabella),
                   {operazione, t.tipo});
        tr.commit();
        return true;
    }
    return false;
}

int RIPARAlegami(db::Database& db, const TabelleDocumento& t, qint64 operazione, qint32 operazioneContabile) {
    if (t.programma != QLatin1String("VENDITE_F"))
        return 0;
    db::Transaction tr(db);
    const qint64 collegate =
        db.scalar(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0"),
                  {operazione, t.tipo})
            .toLongLong();
    // Rows still linked prove which entry belongs to the document; with none, or more than two,
    // nothing is relinked. The return leaves the transaction uncommitted, with nothing written in
    // it.
    if (collegate < 1 || collegate > 2)
        return 0;
    // The lines given back to the document count in what it has left to collect.
    posting::DifferenzaInCorso daIncassare(db, {t.testata, operazione, t.tipo});
    // The count above goes by the link, this update by the accounting number. Rows already linked
    // to some document are left alone, and so are those with EXOPERMOMA other than 0.
    const int n = db.execute(s("UPDATE vlm_01m SET OPERMOMA = ? WHERE OPERAZIONE = ? AND TIPOMOMA = ? "
                               "AND EXOPERMOMA = 0 AND COALESCE(OPERMOMA, 0) = 0"),
                             {operazione, operazioneContabile, t.tipo});
    // The difference object is built before the update and moved after it, so that it spans the
    // relinking; the commit comes last and covers both.
    daIncassare.muovi();
    tr.commit();
    return n;
}

bool riepilogoVuoto(const db::Recordset& iva) {
    if (iva.eof() || iva.bof())
        return false;
    QStringList campi;
    for (int k = 1; k <= 5; ++k)
        campi << s("TOTIMP%1").arg(k) << s("TOTIVA%1").arg(k);
    campi << s("IMPTRA") << s("IMPALT") << s("IMPESE") << s("IMPCONAI");
    for (const QString& c : campi) {
        const db::FieldValue v = campoDi(iva, c);
        // A column the table lacks reads as Null through campoDi, so it too makes the answer
        // false.
        if (v.isNull() || !v.cur().isZero())
            return false;
    }
    return true;
}

} // namespace velmo::sales
