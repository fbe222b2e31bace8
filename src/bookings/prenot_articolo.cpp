/*
 * Gives two answers about an article for the booking entry: a warning when the pupil's school does
 * not adopt it, and the number of copies still available. Both only read the archive and leave the
 * display to the caller; an empty warning means there is nothing to tell.
 */
#include "bookings/prenot_articolo.h"

#include "lookup/sezioni.h"
#include "posting/iva.h"
#include "posting/iva_data.h"

namespace velmo::bookings {

namespace {
// Read as Latin-1, which suits the plain ASCII literals of this file; an accented letter in UTF-8
// would come out garbled.
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

QString AVVISOadozione(db::Database& db, const QString& articolo, const QString& codivaTestata, const QDate& data,
                       const Alunno& alunno) {
    if (alunno.scuola.trimmed().isEmpty() || alunno.classe.trimmed().isEmpty())
        return {};
    const db::Recordset a = db.openRecordset(s("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {articolo});
    if (a.EOF_() || a[s("CODIVA")].isNull())
        return {};
    QString codice = posting::CONTROLLAdataiva(a[s("CODIVA")].str(), data);
    // The existence check uses the article's own code, not the one CONTROLLAdataiva returned for
    // the date.
    if (db.scalar(s("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {a[s("CODIVA")].str()}).toInt() == 0)
        return {};
    // The header's code, when present, replaces the article's before the rate is read.
    if (!codivaTestata.trimmed().isEmpty())
        codice = codivaTestata;
    // Only books, sold without VAT, belong to adoption lists.
    if (!posting::aliquotaIva(codice).isZero())
        return {};
    QString modo;
    const QString sezioni = lookup::LEGGEsezioni(alunno.scuola, alunno.classe, articolo, modo);
    if (sezioni.isEmpty())
        return s("Attenzione : Codice assente nell'elenco della scuola.");
    // Only the part before "-_" lists sections; without that separator the whole text does.
    const QString adottanti = sezioni.left(sezioni.indexOf(s("-_")) < 0 ? sezioni.size() : sezioni.indexOf(s("-_")));
    const QString sezione = alunno.sezione.trimmed().toUpper();
    if (!sezione.isEmpty() && !adottanti.toUpper().contains(sezione))
        return s("Attenzione : Sezione non presente fra le adozioni.");
    return {};
}

// The result may be negative. With 10 in stock and 14 booked it is -4; with order rows adding up
// to 6 it becomes 2. Null quantities and a missing order count as 0.
vb::Currency DISPONIBILITAarticolo(db::Database& db, const QString& articolo, vb::Currency giacenza,
                                   vb::Currency prenotato, bool conOrdini) {
    vb::Currency d = giacenza - prenotato;
    if (conOrdini)
        d = d + vb::Currency::fromVariant(db.scalar(
                    s("SELECT COALESCE(SUM(COALESCE(QUANT, 0) + COALESCE(QUANTITA, 0)), 0) FROM vlm_ord WHERE CODICE = ?"),
                    {articolo}));
    return d;
}

} // namespace velmo::bookings
