/*
 * Rebuilds the derived figures of stored sales headers, with one routine for each kind of header.
 * Each routine checks table and, where it matters, type, and answers "" for a header it does not
 * handle or a heading for the list once the work is done. Delivery notes and quotes are handed
 * whole to RICALCOLAdaRighe. Invoices and credit notes need a fixed order: recalculation, header
 * discount, loading of the stored entry, then posting through REGISTRAdocumento.
 */
#include "sales/riallineamento_vendite.h"

#include "posting/coge_old_importi.h"
#include "posting/importi.h"
#include "posting/tipi.h"
#include "posting/totali.h"
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/sconto_documento.h"

namespace velmo::sales {

// The cleaned-up type is used for the queries and the document alike, so a stored " vf" is handled
// as "VF".
QString RIALLINEAvendita(db::Database& db, const posting::TestataBloccabile& t) {
    const QString tipo = t.tipo.trimmed().toUpper();
    if (t.tabella.trimmed().toLower() != QLatin1String("vlm_01t") ||
        (tipo != QLatin1String("VF") && tipo != QLatin1String("NC")))
        return {};
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT MENUPROV, SCODE, SCONTO, CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                       {t.operazione, tipo});
    if (h.EOF_())
        return {};
    const QString menu = h[QStringLiteral("MENUPROV")].str().trimmed().toUpper();
    // Counter sales ("VB") and the bookings window's operations ("VP") are brought in step elsewhere.
    if (menu == QLatin1String("VB") || menu == QLatin1String("VP"))
        return {};
    // Both kinds share the same three tables; only the program name and the type tell them apart.
    Documento d = Documento::perProgramma(tipo == QLatin1String("NC") ? QStringLiteral("CL_NOTE") : QStringLiteral("VENDITE_F"),
                                          tipo, QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
    d.operazione = t.operazione;
    d.SCODEdocumento = h[QStringLiteral("SCODE")].str().toUpper() == QLatin1String("S");
    // Throws because "" would read as a header that belongs to another routine.
    if (!RICALCOLAdocumento(db, d))
        throw posting::PostingRefused(QStringLiteral("ricalcolo"));
    // The document discount stored on the header goes into the summary, as its save puts it.
    if (const std::optional<double> sconto = percentualeSconto(posting::testoNumero(h[QStringLiteral("SCONTO")].cur())))
        APPLICAscontodocumento(db, d.iva(), d.operazione, tipo, h[QStringLiteral("CLIFOR")].str(), *sconto);
    ContabilitaDocumento c;
    {
        // The recordsets live only in this block and are gone before REGISTRAdocumento runs; `c`
        // carries over what was read from them.
        RecordsetDocumento rs(db, d);
        if (rs.iva.EOF_())
            return {};
        // The entry as stored, that its re-posting takes out of the balances.
        QString programma = d.PRO_GRAMMAMMA;
        c.IMPORTIreg = vociDocumento(d, rs.testata[QStringLiteral("CLIFOR")].str());
        posting::COGEcaricaimporti(programma, &rs.coge, rs.testata, &rs.corpo, rs.iva, c.IMPORTIreg, false);
        // Derived from IMPORTIreg, so it has to come after the load above.
        posting::COGEcaricaOLDimporti(d.PRO_GRAMMAMMA, c.IMPORTIreg, c.IMPORTIregold);
        // The highest line number of the stored entry. With no lines MAX is null, which becomes 0.
        c.NUMRIGAcoge = db.scalar(QStringLiteral("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                                                 "AND OPERAZIONE = ?"),
                                  {d.operazione, tipo, rs.testata[QStringLiteral("OPERCO")].toLong()})
                            .toInt();
    }
    REGISTRAdocumento(db, d, c);
    return tipo == QLatin1String("NC") ? QStringLiteral("Note di credito riallineate in contabilità e sbloccate: ")
                                       : QStringLiteral("Fatture riallineate in contabilità e sbloccate: ");
}

QString RIALLINEAddt(db::Database& db, const posting::TestataBloccabile& t) {
    const QString tipo = t.tipo.trimmed().toUpper();
    // Types AM and BF share this table but are not handled here.
    if (t.tabella.trimmed().toLower() != QLatin1String("vlm_01tb") || tipo == QLatin1String("AM") || tipo == QLatin1String("BF"))
        return {};
    // The type is passed on as stored, not in the trimmed upper-case form tested above. A false
    // answer gives "", so no heading is listed.
    if (!posting::RICALCOLAopemaga::RICALCOLAdaRighe(db, QStringLiteral("DDT"), QStringLiteral("vlm_01tb"), t.operazione, t.tipo))
        return {};
    return QStringLiteral("Ddt riallineati alle loro righe e sbloccati: ");
}

// The table alone decides here: a header of vlm_pr is accepted whatever its type.
QString RIALLINEApreventivo(db::Database& db, const posting::TestataBloccabile& t) {
    if (t.tabella.trimmed().toLower() != QLatin1String("vlm_pr"))
        return {};
    if (!posting::RICALCOLAopemaga::RICALCOLAdaRighe(db, QStringLiteral("PREVENT"), QStringLiteral("vlm_pr"), t.operazione, t.tipo))
        return {};
    return QStringLiteral("Preventivi riallineati alle loro righe e sbloccati: ");
}

} // namespace velmo::sales
