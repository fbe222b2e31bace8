#include "posting/filtri_movimenti.h"

#include "platform/db.h"
#include "platform/dialogs.h"

namespace velmo::posting {

namespace {

QString S(const char* t) { return QString::fromLatin1(t); }

// The rows of the acquisitions of delivery-note rows that wrote a row: that row's movement
// was taken back.
const char* const kScrittaDaDdt =
    " AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti acq_mov WHERE acq_mov.OPERAZIONE = %1.OPERAZIONE"
    " AND acq_mov.TIPO = %1.TIPO AND acq_mov.NUMRIG = %1.NUMRIG AND acq_mov.SCRITTA <> 0"
    " AND UPPER(TRIM(acq_mov.COSA)) IN ('DDT', 'DDTVEN'))";

// The movement condition on one rows table, every field qualified so that it also holds in
// queries that join other tables. Copies made by invoicing carry their own operation's number
// and repeat a movement their source rows stand for; rows written by acquiring a delivery
// note's row had their movement taken back, in an invoice or in another delivery note (an
// operation's number is the same kind's in one table only, so the record names one row).
QString condizione(const QString& t, bool scritte = true) {
    QString c = S(" AND (((%1.TIPO = 'VF' OR %1.TIPO = 'NC' OR %1.TIPO = 'SS' OR %1.TIPO = 'GI' OR %1.TIPO = 'VG'"
                  " OR %1.TIPO = 'SV' OR %1.TIPO = 'AM' OR %1.TIPO = 'BF')"
                  " AND IFNULL(%1.CODICE, '') <> ''"
                  " AND (IFNULL(%1.OPEFATDIF, 0) = 0 OR %1.OPEFATDIF <> IFNULL(%1.OPERAZIONE, 0))"
                  " AND NOT (INSTR(TRIM(IFNULL(%1.LEGATOA, '')), '-_-') > 0"
                  " AND SUBSTR(TRIM(%1.LEGATOA), INSTR(TRIM(%1.LEGATOA), '-_-') + 3) = %1.CODICE COLLATE JETNOCASE))");
    if (scritte)
        c += S(kScrittaDaDdt);
    c += S(" AND %1.TQUA <> 'RE')");
    return c.arg(t);
}

} // namespace

bool copiaDiFatturazione(qint64 operazione, qint64 opefatdif) { return opefatdif != 0 && opefatdif == operazione; }

bool rigaDescrizione(const QString& codice, const QString& legatoa) {
    const QString legame = legatoa.trimmed();
    const qsizetype sep = legame.indexOf(S("-_-"));
    return sep >= 0 && legame.mid(sep + 3).compare(codice, Qt::CaseInsensitive) == 0;
}

bool rigaAnnoPrecedente(qint64 opeAp, const QString& tqua) {
    const QString t = tqua.trimmed().toUpper();
    return opeAp != 0 && t != QLatin1String("VP") && t != QLatin1String("CD");
}

bool rappresentaMovimento(const RigaMovimento& r) {
    return !r.codice.isEmpty() && !r.scrittaDaDdt && !rigaDescrizione(r.codice, r.legatoa) &&
           !copiaDiFatturazione(r.operazione, r.opefatdif) && !rigaAnnoPrecedente(r.opeAp, r.tqua);
}

QString FILTROmovimaga(QString& tabella) {
    tabella = tabella.toUpper();
    if (tabella == QLatin1String("01C"))
        return condizione(S("vlm_01c"));
    if (tabella == QLatin1String("01CB"))
        return condizione(S("vlm_01cb"));
    MsgBox(QStringLiteral("anomalia filtro_movimaga"), dialogs::vbOKOnly);
    return {};
}

QString FILTROmovimaga(QString& tabella, const AcquisizioniDdt& a) {
    if (a.scritte)
        return FILTROmovimaga(tabella);
    tabella = tabella.toUpper();
    if (tabella == QLatin1String("01C"))
        return condizione(S("vlm_01c"), false);
    if (tabella == QLatin1String("01CB"))
        return condizione(S("vlm_01cb"), false);
    return FILTROmovimaga(tabella);
}

AcquisizioniDdt acquisizioniDdt(db::Database& db) {
    // The conditions of the searches, without what further narrows them.
    AcquisizioniDdt a;
    a.prese = db.scalar(S("SELECT 1 FROM vlm_acquisiti WHERE INTERA = 0 AND UPPER(TRIM(COSA)) IN ('DDT', 'DDTVEN') "
                          "LIMIT 1"))
                  .isValid();
    a.scritte = db.scalar(S("SELECT 1 FROM vlm_acquisiti WHERE SCRITTA <> 0 AND UPPER(TRIM(COSA)) IN ('DDT', 'DDTVEN') "
                            "LIMIT 1"))
                    .isValid();
    return a;
}

QString QUANTITAmovimento(const QString& tabella, const AcquisizioniDdt& a) {
    if (a.prese)
        return QUANTITAmovimento(tabella);
    const QString t = tabella.toUpper() == QLatin1String("01C") ? S("vlm_01c") : S("vlm_01cb");
    return S("ROUND(IFNULL(%1.QUA, 0)"
             " + CASE WHEN %1.TIPO = 'AM' AND (UPPER(%1.TQUA) = 'CD' OR UPPER(%1.TQUA) = 'DC')"
             " THEN IFNULL(%1.QUAF, 0) ELSE 0 END, 4)")
        .arg(t);
}

QString QUANTITAmovimento(const QString& tabella) {
    const bool c01 = tabella.toUpper() == QLatin1String("01C");
    const QString t = c01 ? S("vlm_01c") : S("vlm_01cb");
    // The acquisitions name their source by its header table.
    const QString sorgente = c01 ? S("= 'VLM_01T'") : S("<> 'VLM_01T'");
    return S("ROUND(IFNULL(%1.QUA, 0)"
             " + CASE WHEN %1.TIPO = 'AM' AND (UPPER(%1.TQUA) = 'CD' OR UPPER(%1.TQUA) = 'DC')"
             " THEN IFNULL(%1.QUAF, 0) ELSE 0 END"
             " + IFNULL((SELECT SUM(acq_mov.QUA) FROM vlm_acquisiti acq_mov WHERE acq_mov.OPESORG = %1.OPERAZIONE"
             " AND acq_mov.TIPO = %1.TIPO AND acq_mov.RIGASORG = %1.NUMRIG AND acq_mov.INTERA = 0"
             " AND UPPER(TRIM(acq_mov.COSA)) IN ('DDT', 'DDTVEN') AND UPPER(TRIM(IFNULL(acq_mov.ARKIVIO, ''))) %2), 0), 4)")
        .arg(t, sorgente);
}

CondizioneSql FILTROschedaarticolo(const QString& campoCodice, const QString& codice, const QString& chiave,
                                   const QString& tabella, const QString& magazzino, const QString& tipoVariante,
                                   const QString& ordine) {
    QString codiceTabella = tabella.toUpper() == QLatin1String("01C") ? QStringLiteral("01C") : QStringLiteral("01CB");
    const QString t = codiceTabella == QLatin1String("01C") ? QStringLiteral("vlm_01c") : QStringLiteral("vlm_01cb");
    CondizioneSql c;
    c.testo = QStringLiteral(" WHERE (") + campoCodice + QStringLiteral(" = ?");
    c.valori << codice;
    if (!magazzino.isEmpty()) {
        c.testo += QStringLiteral(" AND %1.MAGA = ?").arg(t);
        c.valori << magazzino;
    }
    if (!chiave.isEmpty() && !tipoVariante.isEmpty()) {
        c.testo += QStringLiteral(" AND %1.NUMPER = ?").arg(t);
        c.valori << chiave;
    }
    c.testo += QStringLiteral(" AND (%1.OPE_AP = 0 OR %1.TQUA = 'VP' OR %1.TQUA = 'CD')) ").arg(t);
    c.testo += FILTROmovimaga(codiceTabella);
    if (!ordine.isEmpty())
        c.testo += QStringLiteral(" ORDER BY ") + ordine;
    return c;
}

} // namespace velmo::posting
