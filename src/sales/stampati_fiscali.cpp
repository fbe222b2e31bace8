/*
 * Stores the fiscal-form data typed in a panel, either for one sale row or for a whole document.
 * Both public functions hand their work to posting::scritturaIntera with the result to return when
 * the archive stays busy. The work itself opens a transaction, writes the document header through
 * the shared scriveTestata, then touches vlm_01f: the row path inserts a record and advances the
 * article in vlm_art, the document path updates one existing record.
 */
#include "sales/stampati_fiscali.h"

#include "platform/vb.h"
#include "posting/scrittura_intera.h"
#include "util/module1.h"

namespace velmo::sales {

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// Text that is not a number becomes a null value, stored as NULL. The cast drops decimals and
// leading zeros: 12.7 is stored as 12, 0045 as 45.
QVariant numero(const QString& t) {
    return vb::IsNumeric(t) ? QVariant(static_cast<qint64>(vb::CDbl(t))) : QVariant();
}

QString delegato(QString voce) { return util::ESTRAEcodicelista(voce, false); }

// Destination always; the request number only when it is one.
void scriveTestata(db::Database& db, const Documento& d, const PannelloFiscale& p) {
    // Two statements, so that an empty or non-numeric box leaves a NUMRICSF already stored as it
    // was instead of overwriting it.
    if (vb::IsNumeric(p.txtnumrichi))
        db.execute(s("UPDATE %1 SET DESTFISCALE = ?, NUMRICSF = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                   {p.txtdestfis, p.txtnumrichi.trimmed(), d.operazione, d.TI_PO});
    else
        db.execute(s("UPDATE %1 SET DESTFISCALE = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                   {p.txtdestfis, d.operazione, d.TI_PO});
}

QVariant segno(bool spuntato) { return spuntato ? QVariant(s("S")) : QVariant(); }

EsitoFiscale salvaRiga(db::Database& db, const Documento& d, const PannelloFiscale& p);
bool salvaDocumento(db::Database& db, const Documento& d, const PannelloFiscale& p);

} // namespace

EsitoFiscale SALVAstampatiriga(db::Database& db, const Documento& d, const PannelloFiscale& p) {
    if (!vb::IsNumeric(p.txtnumini))
        return EsitoFiscale::NumeroInizialeErrato;
    if (!vb::IsNumeric(p.txtnumfin))
        return EsitoFiscale::NumeroFinaleErrato;
    // This box is only checked: QUANTITA in the new row comes from p.quantita, or 0 when that is
    // not a number.
    if (!vb::IsNumeric(p.txtnumfogli))
        return EsitoFiscale::FogliErrati;
    // The transaction is opened inside the lambda, so a repeated attempt starts again from the
    // header.
    return posting::scritturaIntera(db, [&] { return salvaRiga(db, d, p); }, EsitoFiscale::Occupato);
}

bool SALVAdatifiscalidocumento(db::Database& db, const Documento& d, const PannelloFiscale& p) {
    return posting::scritturaIntera(db, [&] { return salvaDocumento(db, d, p); }, false);
}

namespace {

EsitoFiscale salvaRiga(db::Database& db, const Documento& d, const PannelloFiscale& p) {
    db::Transaction t(db);
    scriveTestata(db, d, p);
    // An unticked box leaves its field unset on a new row.
    db.execute(s("INSERT INTO vlm_01f (UTENTE, OPERAZIONE, TIPO, CODICE, PRECODICE, NUMINIZIO, NUMFINE, QUANTITA, "
                 "NUMRIG, ANNO, DELEGATO, CIRC30, APIVA, CCIA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {p.utente, d.operazione, d.TI_PO, p.codiceArticolo, p.txtprecod, numero(p.txtnumini), numero(p.txtnumfin),
                vb::IsNumeric(p.quantita) ? QVariant(vb::CDbl(p.quantita)) : QVariant(0), p.numeroRiga,
                numero(p.txtanno), delegato(p.DELegato), segno(p.chkcirc), segno(p.chkpariva), segno(p.chkcciaa)});
    // The next sale of the article is proposed from here; the year goes as typed.
    db.execute(s("UPDATE vlm_art SET PROGVENFISCALE = ?, PRECODICE = ?, ANNOARTFISC = ? WHERE CODICE = ?"),
               {numero(p.txtnumfin), p.txtprecod, p.txtanno, p.codiceArticolo});
    t.commit();
    return EsitoFiscale::Salvato;
}

bool salvaDocumento(db::Database& db, const Documento& d, const PannelloFiscale& p) {
    db::Transaction t(db);
    scriveTestata(db, d, p);
    // Rowid breaks ties: with NUMRIG 4, 2 and 2, the row numbered 2 with the lower rowid is taken.
    const QVariant primo =
        db.scalar(s("SELECT rowid FROM vlm_01f WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG, rowid LIMIT 1"),
                  {d.operazione, d.TI_PO});
    // With no row found the update is skipped, but the header is still committed and the result is
    // true.
    if (primo.isValid() && !primo.isNull())
        db.execute(s("UPDATE vlm_01f SET DELEGATO = ?, CIRC30 = ?, APIVA = ?, CCIA = ? WHERE rowid = ?"),
                   {delegato(p.DELegato), segno(p.chkcirc), segno(p.chkpariva), segno(p.chkcciaa), primo});
    t.commit();
    return true;
}

} // namespace

} // namespace velmo::sales
