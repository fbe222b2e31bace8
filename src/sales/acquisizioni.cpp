#include "sales/acquisizioni.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/coge_old_importi.h"
#include "posting/importi.h"
#include "posting/vendita_aperta.h"
#include "sales/acquisizione.h"
#include "sales/documento_vendita.h"
#include "sales/ricalcolo_iva.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/sconto_documento.h"

namespace velmo::sales {

namespace {
DialogoAcquisizione& dialogo() {
    static DialogoAcquisizione d;
    return d;
}
} // namespace

db::Recordset candidatiDdt(db::Database& db, const QString& cliente, const QString& tipo, qint64 operazione) {
    // One store row per article would repeat a delivery row: the consignment figure comes from a
    // subquery, never from a join.
    return db.openRecordset(
        QStringLiteral(
            "SELECT vlm_01cb.CODICE AS \"vlm_01cb.codice\", vlm_art.CODICE AS \"vlm_art.codice\", "
            "vlm_01tb.OPERAZIONE AS \"vlm_01tb.operazione\", vlm_01cb.OPERAZIONE AS \"vlm_01cb.operazione\", "
            "vlm_01cb.CLIFOR, vlm_01cb.TCLIFOR, vlm_01tb.TIPO, vlm_01cb.QUA, vlm_01cb.TEST_ACQU, vlm_01cb.OPE_ACQU, "
            "vlm_01cb.SCO1, vlm_01cb.SCO2, vlm_01cb.SCO3, vlm_01cb.SCO4, vlm_01cb.PREZZO, vlm_01cb.TQUA, "
            "vlm_01cb.NUMPER, vlm_01cb.NUMRIG, vlm_01cb.DESCRIZ, vlm_01cb.DATAOP, vlm_01cb.OPEFATDIF, "
            "vlm_01tb.DATABOLLA, vlm_01tb.FAT, vlm_01tb.BOLLA, vlm_01cb.COLLI, vlm_01tb.DATAFAT, "
            "vlm_art.CODIVA, vlm_art.CODICEPRO, vlm_art.CODICEFO, vlm_art.CODICECASA, vlm_art.TART, "
            "vlm_art.PREZZOA, vlm_art.GIACENZA, ") +
            acquisizione::consegnaPrimoDeposito(QStringLiteral("vlm_01cb.CODICE")) +
            QStringLiteral(" AS VIFOR "
            "FROM vlm_01tb INNER JOIN vlm_01cb ON vlm_01tb.TIPO = vlm_01cb.TIPO "
            "AND vlm_01tb.OPERAZIONE = vlm_01cb.OPERAZIONE "
            "LEFT JOIN vlm_art ON vlm_01cb.CODICE = vlm_art.CODICE "
            "WHERE vlm_01tb.CLIFOR = ? AND vlm_01tb.TCLIFOR = 'C' AND vlm_01tb.TIPO = ? "
            "AND vlm_01tb.OPERAZIONE <> ? AND vlm_01tb.OPEFATDIF = 0 "
            "AND (IFNULL(vlm_01tb.FAT, '') = '' OR vlm_01tb.FAT = '0') AND IFNULL(vlm_01tb.BOLLA, '') <> '' "
            "AND vlm_01tb.TESTFATT = 'S' AND IFNULL(vlm_01tb.IMPORTATO, 0) = 0 "
            "ORDER BY vlm_01tb.DATA, vlm_01tb.OPERAZIONE, vlm_01cb.NUMRIG"),
        {cliente, tipo, operazione});
}

db::Recordset candidatiTestateDdt(db::Database& db, const QString& cliente, const QString& tipo, qint64 operazione) {
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_01tb WHERE CLIFOR = ? AND TCLIFOR = 'C' AND TIPO = ? "
                                           "AND OPERAZIONE <> ? AND OPEFATDIF = 0 AND (IFNULL(FAT, '') = '' OR FAT = '0') "
                                           "AND IFNULL(BOLLA, '') <> '' AND TESTFATT = 'S' AND IFNULL(IMPORTATO, 0) = 0 "
                                           "ORDER BY DATA, OPERAZIONE"),
                            {cliente, tipo, operazione});
}

db::Recordset candidatiBuoni(db::Database& db, const QString& tabella, const QString& cliente, const QString& tipo,
                             qint64 operazione) {
    const QString t = tabella.trimmed().toLower();
    if (t != QLatin1String("vlm_01tb") && t != QLatin1String("vlm_01t"))
        throw JetError(jet::Generic, QStringLiteral("Tabella non ammessa: ") + tabella);
    return db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE CLIFOR = ? AND TCLIFOR = 'C' AND TIPO = ? AND OPERAZIONE <> ? "
                       "AND IFNULL(OPEFATDIF, 0) = 0 AND (IFNULL(FAT, '') = '' OR FAT = '0') "
                       "AND (IFNULL(BOLLA, '') = '' OR BOLLA = '0') AND TESTFATT = 'S' AND IFNULL(IMPORTATO, 0) = 0 "
                       "ORDER BY DATA, OPERAZIONE")
            .arg(t),
        {cliente, tipo, operazione});
}

db::Recordset candidatiPreventivi(db::Database& db, const QString& cliente, const QString& tipo) {
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_pr WHERE CLIFOR = ? AND TCLIFOR = 'C' AND TIPO = ? "
                                           "AND TESTFATT = 'S' ORDER BY DATA, OPERAZIONE"),
                            {cliente, tipo});
}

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
    Documento d = Documento::perProgramma(tipo == QLatin1String("NC") ? QStringLiteral("CL_NOTE") : QStringLiteral("VENDITE_F"),
                                          tipo, QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
    d.operazione = t.operazione;
    d.SCODEdocumento = h[QStringLiteral("SCODE")].str().toUpper() == QLatin1String("S");
    if (!RICALCOLAdocumento(db, d))
        return {};
    // The document discount stored on the header goes into the summary, as its save puts it.
    if (const std::optional<double> sconto = percentualeSconto(posting::testoNumero(h[QStringLiteral("SCONTO")].cur())))
        APPLICAscontodocumento(db, d.iva(), d.operazione, tipo, h[QStringLiteral("CLIFOR")].str(), *sconto);
    ContabilitaDocumento c;
    {
        RecordsetDocumento rs(db, d);
        if (rs.iva.EOF_())
            return {};
        if (ctx().PREZZIivacompresa == QLatin1String("N"))
            ricalcolaIvaBuckets(rs.iva);
        // The entry as stored, that its re-posting takes out of the balances.
        QString programma = d.PRO_GRAMMAMMA;
        c.IMPORTIreg = vociDocumento(d, rs.testata[QStringLiteral("CLIFOR")].str());
        posting::COGEcaricaimporti(programma, &rs.coge, rs.testata, &rs.corpo, rs.iva, c.IMPORTIreg, false);
        posting::COGEcaricaOLDimporti(d.PRO_GRAMMAMMA, c.IMPORTIreg, c.IMPORTIregold);
        c.NUMRIGAcoge = db.scalar(QStringLiteral("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                                                 "AND OPERAZIONE = ?"),
                                  {d.operazione, tipo, rs.testata[QStringLiteral("OPERCO")].toLong()})
                            .toInt();
    }
    REGISTRAdocumento(db, d, c);
    return tipo == QLatin1String("NC") ? QStringLiteral("Note di credito riallineate in contabilità e sbloccate: ")
                                       : QStringLiteral("Fatture riallineate in contabilità e sbloccate: ");
}

void impostaDialogoAcquisizione(DialogoAcquisizione d) { dialogo() = std::move(d); }

bool mostraDialogoAcquisizione(RichiestaAcquisizione& r) {
    if (!dialogo())
        return false;
    dialogo()(r);
    return true;
}

} // namespace velmo::sales
