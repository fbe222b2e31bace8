#include "bookings/prenot_operazione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/saldi.h"
#include "posting/totali.h"
#include "posting/vendita_interno.h"

namespace velmo::bookings {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }

db::Recordset testata(db::Database& db, qint64 n) {
    return db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n});
}

int righe(db::Database& db, qint64 n) {
    return db.scalar(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}).toInt();
}

// A typed whole number; 0 for an empty text or one that is not a number.
int intero(const QString& t) {
    bool ok = false;
    const Currency c = Currency::parse(t.trimmed(), &ok);
    return ok ? static_cast<int>(c.toDouble()) : 0;
}
// A typed amount; 0 for an empty text or one that is not a number.
Currency importo(const QString& t) {
    bool ok = false;
    const Currency c = Currency::parse(t.trimmed(), &ok);
    return ok ? c : Currency();
}
} // namespace

posting::VenditaAperta venditaPrenotazioni(qint64 operazione, const QDate& data) {
    posting::VenditaAperta v;
    v.operazione = operazione;
    v.TI_PO = s("VF");
    v.PRO_GRAMMAMMA = s("VENDITE_P");
    v.DATAapertura = data;
    return v;
}

bool DAfatturazione(db::Database& db, qint64 operazione) {
    return db.scalar(s("SELECT UPPER(TRIM(COALESCE(MENUPROV, ''))) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                     {operazione})
               .toString() == QLatin1String("VF");
}

qint64 RIPARAtestata(db::Database& db, qint64 operazione) {
    db.execute(s("UPDATE vlm_01t SET FAT = COALESCE(FAT, ''), BUONO = COALESCE(BUONO, '0'), "
                 "VALCEDVERSATI = COALESCE(VALCEDVERSATI, 0), "
                 "CODIVA = CASE WHEN TRIM(COALESCE(CODIVA, '')) IN ('', '0') THEN '' ELSE CODIVA END "
                 "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
               {operazione});
    return db.scalar(s("SELECT COALESCE(IMPORTATO, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione})
        .toLongLong();
}

namespace {
// Takes the entry's lines out of the balances and deletes them; the caller holds the transaction.
bool togliEntrata(db::Database& db, const posting::VenditaAperta& v, qint32 operco) {
    if (operco == 0)
        return false;
    const posting::ArrayContabili prima = posting::righeRegistrate(db, v, operco);
    if (prima.conto[1].isEmpty() && prima.importo[1].isZero() && prima.conto[2].isEmpty())
        return false;
    posting::STORNAregistrazione(prima);
    db.execute(s("DELETE FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? AND OPERMOMA = ?"),
               {operco, v.TI_PO, v.operazione});
    return true;
}
} // namespace

EntrataVendita AGGIORNAcontabilita(db::Database& db, const posting::VenditaAperta& v) {
    EntrataVendita e;
    try {
        db::Transaction tr(db);
        db::Recordset t = testata(db, v.operazione);
        if (t.EOF_())
            throw JetError(jet::NoCurrentRecord, s("Operazione non trovata."));
        e.operco = static_cast<qint32>(t[s("OPERCO")].isNull() ? 0 : t[s("OPERCO")].toInt());
        if (e.operco == 0) {
            e.operco = posting::ASSEGNAOPERAZIONEcont(db);
            db.execute(s("UPDATE vlm_01t SET OPERCO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {e.operco, v.operazione});
        }
        if (db.scalar(s("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {v.operazione}).toInt() == 0)
            posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(v.operazione), v.TI_PO, e.operco);
        {
            db::Recordset te = testata(db, v.operazione);
            db::Recordset co = db.openRecordset(
                s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"), {v.operazione});
            db::Recordset iv =
                db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {v.operazione});
            if (!posting::RICALCOLAopemaga::RICALCOLAtotali(s("vendite"), te, co, iv))
                return e;
        }
        if (righe(db, v.operazione) == 0) {
            togliEntrata(db, v, e.operco);
            tr.commit();
            e.riuscita = true;
            return e;
        }
        e.salvati = posting::righeRegistrate(db, v, e.operco);
        if (e.salvati.conto[1].isEmpty() && e.salvati.conto[2].isEmpty()) {
            posting::ArrayContabili importi = posting::CALCOLAimportiiva(db, v);
            posting::ArrayContabili nessuna;
            db::Recordset coge = db.openRecordset(
                s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {e.operco, v.TI_PO});
            posting::Registrazione r = posting::interno::registrazioneVendita(v, s("FTV"), e.operco, true, 0);
            r.dataIns = testata(db, v.operazione)[s("DATA")].date();
            posting::REGISTRAcontabile(r, importi, nessuna, coge);
            e.salvati = posting::righeRegistrate(db, v, e.operco);
        } else {
            posting::interno::ripostaVendita(db, v, e.operco, e.salvati, 0);
        }
        tr.commit();
        e.riuscita = true;
    } catch (const posting::PostingRefused&) {
        e.riuscita = false;
    }
    return e;
}

bool TOGLIEentratavuota(db::Database& db, const posting::VenditaAperta& v) {
    if (righe(db, v.operazione) != 0)
        return false;
    db::Transaction tr(db);
    db::Recordset t = testata(db, v.operazione);
    if (t.EOF_())
        return false;
    const bool tolta = togliEntrata(db, v, static_cast<qint32>(t[s("OPERCO")].toInt()));
    tr.commit();
    return tolta;
}

void SALVAtestata(db::Database& db, qint64 operazione, const DatiTestata& d, const QDate& DATAlavoro) {
    const QDate dataBuono = vb::IsDate(d.dataBuono) ? vb::parseDate(d.dataBuono) : QDate();
    db::Transaction tr(db);
    db.execute(s("UPDATE vlm_01t SET NOME = ?, VIA = ?, CITTA = ?, CAP = ?, PROV = ?, DOCUMENTO = ?, TELEFONO = ?, "
                 "SCUOLA = ?, CLASSE = ?, SEZIONE = ?, TOTALEB = ?, CED1 = ?, CED2 = ?, BUONO = ?, EMAIL = ?, "
                 "DATAultaccesso = ?, DESCED = ?, fidelity1 = ?, fidelity2 = ?, NUMEROBUONO = ?, "
                 "MENUPROV = CASE WHEN TRIM(COALESCE(MENUPROV, '')) = '' THEN 'VP' ELSE MENUPROV END "
                 "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
               {d.nome, d.via, d.citta, d.cap.trimmed(), d.prov.trimmed().toUpper(), d.documento, d.telefono,
                d.scuola, d.classe.trimmed().isEmpty() ? QString() : QString::number(intero(d.classe)), d.sezione,
                importo(d.importoBuono).toVariant(), intero(d.cedole), intero(d.cedoleConsegnate), d.buonoConsegnato,
                d.email,
                DATAlavoro, d.descrizioneCedole, d.fidelity1, d.fidelity2, d.numeroBuono, operazione});
    if (dataBuono.isValid())
        db.execute(s("UPDATE vlm_01t SET DATABUONO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {dataBuono, operazione});
    tr.commit();
}

QString captionOperazione(const QString& numero, const QString& data, const QString& captionPrima,
                          const QDate& ultimoAccesso) {
    QString c = s("Oper. ") + numero + s(" del ") + data + s(" -") + captionPrima;
    if (ultimoAccesso.isValid())
        c += QString(10, QLatin1Char(' ')) + s(" -Ultimo accesso cliente: ") + ultimoAccesso.toString(s("dd-MM-yy"));
    return c;
}

} // namespace velmo::bookings
