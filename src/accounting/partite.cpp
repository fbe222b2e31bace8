#include "accounting/partite.h"

#include "platform/dialogs.h"
#include "posting/partite_documento.h"

namespace velmo::accounting {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

using posting::partite::parteDelTipo;
using posting::partite::rigaDocumento;
using posting::partite::saldoDocumento;
using Saldo = posting::partite::SaldoDocumento;

} // namespace

ControlloDocumento CONTROLLAdocumento(db::Database& db, const QString& riferimento, const QString& caption,
                                      const QString& conto, bool causaleFattura, bool modifica) {
    ControlloDocumento c;
    c.risultato = riferimento;
    const QString lettera = caption.left(1).toUpper();
    if (riferimento.isEmpty() || riferimento == QLatin1String("0") || lettera == QLatin1String("S") || modifica)
        return c;
    c.cercato = true;
    const QString tclifor = lettera == QLatin1String("C") ? s("C") : s("F");
    const QVariant primo = rigaDocumento(db, riferimento, tclifor, conto);
    const QString stato =
        primo.isValid() ? db.scalar(s("SELECT UPPER(IFNULL(TESTPARTITA, '')) FROM vlm_01m WHERE rowid = ?"), {primo}).toString()
                        : QString();
    if (stato == QLatin1String("C")) {
        MsgBox(s("Attenzione: Documento già chiuso."), dialogs::vbOKOnly);
        c.fuoco = ControlloDocumento::Fuoco::Riferimento;
        return c;
    }
    const Saldo saldo = saldoDocumento(db, riferimento, tclifor, conto);
    if (!saldo.righe) {
        if (!causaleFattura)
            MsgBox(s("Attenzione: Documento non registrato."), dialogs::vbOKOnly);
        c.fuoco = ControlloDocumento::Fuoco::Riferimento;
        return c;
    }
    c.tipo = saldo.tipo;
    c.operazione = saldo.operazione;
    const Currency r = saldo.residuo();
    if ((!saldo.dare.isZero() || !saldo.avere.isZero()) && r.isZero()) {
        // Settled meanwhile by movements that did not close it: it is closed now.
        if (!c.tipo.isEmpty() && c.operazione != 0) {
            db::Transaction t(db);
            if (db.execute(s("UPDATE vlm_01t SET TESTPARTITA = 'C' WHERE OPERAZIONE = ? AND TIPO = ?"),
                           {c.operazione, c.tipo}) > 0 &&
                primo.isValid())
                db.execute(s("UPDATE vlm_01m SET TESTPARTITA = 'C' WHERE rowid = ?"), {primo});
            t.commit();
        }
        MsgBox(s("Attenzione: Documento già chiuso."), dialogs::vbOKOnly);
        c.risultato.clear();
    }
    c.residuo = r;
    if (saldo.data.isValid())
        c.data = saldo.data;
    c.fuoco = c.risultato.isEmpty() ? ControlloDocumento::Fuoco::Riferimento : ControlloDocumento::Fuoco::DataDocumento;
    return c;
}

QStringList AGGIORNApartite(db::Database& db, qint64 numero, const std::vector<VocePartita>& voci,
                            const QString& contropartita) {
    QStringList messaggi;
    for (const VocePartita& v : voci) {
        const PartitaRiga& p = v.partita;
        if (!p.valida())
            continue;
        const qint64 op = static_cast<qint64>(vb::Val(p.operazione));
        const QString parte = parteDelTipo(p.tipo);
        const QString tipoDoc = p.tipo.trimmed().toUpper();
        const Currency a = v.importo;
        // A row on the side of the document's own row gives back (a refund of the party's credit):
        // what is due goes up by it.
        Currency preso = a;
        // The document's own row, found by its kind and its account.
        if (op != 0) {
            QString sql = s("SELECT rowid FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND OPERAZIONE <> ? "
                            "AND IFNULL(IMPORTODOC, 0) <> 0");
            QVariantList par{op, tipoDoc, numero};
            if (!parte.isEmpty()) {
                // Among the operation's lines: the party is no way in, or a never analysed archive
                // would read the party's whole account.
                sql += s(" AND +TCLIFOR = ? AND +CONTO = ?");
                par << parte << v.conto;
            }
            sql += s(" ORDER BY (DAMAGAZZ = 1 OR MOVFAT = 1) DESC, OPERAZIONE, NUMRIGA LIMIT 1");
            const QVariant propria = db.scalar(sql, par);
            if (propria.isValid()) {
                const QVariant lati = db.scalar(
                    s("SELECT UPPER(TRIM(IFNULL(p.SEZIONE, ''))) = UPPER(TRIM(IFNULL(r.SEZIONE, ''))) FROM vlm_01m p, "
                      "vlm_01m r WHERE p.rowid = ? AND r.OPERAZIONE = ? AND r.NUMRIGA = ?"),
                    {propria, numero, v.numriga});
                if (lati.isValid() && lati.toInt() != 0)
                    preso = -a;
                db.execute(s("UPDATE vlm_01m SET TOTPARTITA = IFNULL(TOTPARTITA, 0) + ?, "
                             "LISTAPARTITE = IFNULL(LISTAPARTITE, '') || ? || ',' WHERE rowid = ?"),
                           {a.toVariant(), p.riferimento, propria});
                db.execute(s("UPDATE vlm_01m SET TESTPARTITA = CASE WHEN TOTPARTITA >= IMPORTODOC THEN 'C' ELSE 'A' END "
                             "WHERE rowid = ?"),
                           {propria});
            }
        }
        // The balance of the document's movements on the row's own account.
        const Saldo saldo = saldoDocumento(db, p.riferimento, v.tipoRiga, v.conto);
        std::optional<bool> chiuso;
        if (saldo.righe) {
            chiuso = saldo.residuo().isZero();
            const QString stato = *chiuso ? s("C") : s("A");
            const QVariant posting = rigaDocumento(db, p.riferimento, v.tipoRiga, v.conto);
            if (posting.isValid())
                db.execute(s("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?"), {stato, posting});
            if (!saldo.tipo.isEmpty() && saldo.operazione != 0)
                db.execute(s("UPDATE vlm_01t SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                           {stato, saldo.operazione, saldo.tipo});
        }
        // The item's header: still due and its state. What a document of a known kind has left to
        // collect and paid follows its card, moved around the whole entry (posting/incassi.h); a
        // kind no card knows takes the settlement here.
        QString sql = s("SELECT rowid, IFNULL(DIFFERENZA, 0) AS DIFF FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?");
        QVariantList par{op, tipoDoc};
        if (!parte.isEmpty()) {
            sql += s(" AND TCLIFOR = ?");
            par << parte;
        }
        db::Recordset testa = db.openRecordset(sql, par);
        if (!testa.EOF_()) {
            const qint64 riga = testa[s("rowid")].toLong();
            const Currency dovuto = testa[s("DIFF")].cur() - preso;
            const bool chiusa = chiuso.value_or(dovuto <= Currency());
            if (parte.isEmpty()) {
                messaggi << s("Attenzione: Tipo ") + p.tipo + s(" anon previsto in chiusura partita ") + p.riferimento;
                db.execute(s("UPDATE vlm_01t SET DIFFERENZA = ? WHERE rowid = ?"), {dovuto.toVariant(), riga});
            }
            db.execute(s("UPDATE vlm_01t SET TESTPARTITA = ? WHERE rowid = ?"), {chiusa ? s("C") : s("A"), riga});
        }
        // The row that settles the item is linked to the document's operation.
        db.execute(s("UPDATE vlm_01m SET OPEMAGACOLLE = ?, CONTROPARTITA = ? WHERE OPERAZIONE = ? AND NUMRIGA = ?"),
                   {op, contropartita, numero, v.numriga});
    }
    return messaggi;
}

} // namespace velmo::accounting
