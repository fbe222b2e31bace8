/*
 * Turns the window's program and table names into a Documento, opens the recordsets that belong to
 * it and creates new documents. A Documento carries number and kind, and its recordsets are found
 * by that pair. NUOVOdocumento takes a number first and only then writes header and VAT summary in
 * one transaction. rifiuta and erroreArchivio both show their message themselves; the first then
 * throws, the second returns to its caller.
 */
#include "sales/documento_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/nuovo_record_maga.h"
#include "posting/numerazione.h"
#include "posting/riallineamento.h"
#include "posting/riepilogo_iva.h"
#include "posting/tipi.h"
#include "schema/registry.h"

namespace velmo::sales {

Documento Documento::perProgramma(const QString& programma, const QString& tipo, const QString& testata,
                                  const QString& righe, const QString& iva) {
    Documento d;
    // Trimmed and upper-cased here because preventivo(), ddt() and notaCredito() compare it
    // exactly.
    d.PRO_GRAMMAMMA = programma.trimmed().toUpper();
    d.TI_PO = tipo.trimmed().isEmpty() ? QStringLiteral("VF") : tipo.trimmed();
    if (!testata.trimmed().isEmpty())
        d.ARK_TVEN = testata.trimmed();
    if (!righe.trimmed().isEmpty())
        d.ARK_CVEN = righe.trimmed();
    // Blank header and row tables fall back to the defaults, but a blank VAT table is stored as it
    // is: iva() reads a name other than vlm_pri as vlm_01i.
    d.ARK_IVEN = iva.trimmed();
    return d;
}

QString Documento::iva() const {
    if (preventivo() || ARK_IVEN.trimmed().compare(QLatin1String("vlm_pri"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("vlm_pri");
    return QStringLiteral("vlm_01i");
}

bool Documento::senzaContabilita() const { return preventivo() || ddt(); }

QString Documento::tipoRicalcolo() const {
    if (preventivo())
        return QStringLiteral("PREVENT");
    if (ddt())
        return QStringLiteral("DDT");
    return QStringLiteral("vendite");
}

// Leaves db_ null, which makes suRiga search the rows already open instead of running a query for
// one row.
RecordsetDocumento::RecordsetDocumento(db::Database& db, const Documento& d) {
    testata = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                               {d.operazione, d.TI_PO});
    corpo = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(d.righe()),
        {d.operazione, d.TI_PO});
    iva = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(d.iva()),
                           {d.operazione, d.TI_PO});
    coge = righeContabili(db, d);
}

// Keeps the database's address and a copy of the document, because suRiga runs a new query at each
// move: the database has to outlive this object.
RecordsetDocumento::RecordsetDocumento(db::Database& db, const Documento& d, int numrig) : db_(&db), d_(d) {
    testata = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                               {d.operazione, d.TI_PO});
    suRiga(numrig);
    iva = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(d.iva()),
                           {d.operazione, d.TI_PO});
    coge = righeContabili(db, d);
}

bool RecordsetDocumento::suRiga(int numrig) {
    if (db_) {
        corpo = db_->openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?").arg(d_.righe()),
            {d_.operazione, d_.TI_PO, numrig});
        return !corpo.EOF_();
    }
    // Here the whole document is open: the rows are read afresh, so that one added since is found,
    // and then scanned. Without a match corpo is left at its end, on no row.
    corpo.Requery();
    for (corpo.MoveFirst(); !corpo.EOF_(); corpo.MoveNext())
        if (corpo[QStringLiteral("NUMRIG")].toInt() == numrig)
            return true;
    return false;
}

db::Recordset righeContabili(db::Database& db, const Documento& d) {
    // The sale entry is the registration under the header's accounting number: it comes first,
    // so that a rewrite of the entry works on its rows and never on a collection's.
    const qint64 operco = db.scalar(QStringLiteral("SELECT OPERCO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                        .arg(d.testata()),
                                    {d.operazione, d.TI_PO})
                              .toLongLong();
    // With accounting number 120 and registrations 95 and 120, the rows of 120 come first and
    // those of 95 after them. A missing header gives 0 as the accounting number.
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                                           "ORDER BY CASE WHEN OPERAZIONE = ? THEN 0 ELSE 1 END, OPERAZIONE, NUMRIGA"),
                            {d.operazione, d.TI_PO, operco});
}

NumeroArchiviato numeroArchiviato(db::Database& db, const Documento& d) {
    db::Recordset h = db.openRecordset(
        QStringLiteral("SELECT FAT, DATAFAT, BOLLA FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
        {d.operazione, d.TI_PO});
    if (h.EOF_())
        return {};
    return {h[QStringLiteral("FAT")].str(), h[QStringLiteral("DATAFAT")].value(), h[QStringLiteral("BOLLA")].str()};
}

int spazioTestata(const QString& colonna) {
    const schema::Table* t = schema::registry().find(schema::DbKind::Archive, QStringLiteral("vlm_01t"));
    const schema::Field* c = t ? t->field(colonna) : nullptr;
    // An unknown column gives 0 as well, so a caller has to read 0 as no limit and not as no room.
    return c && c->type == db::JetType::Text ? c->size : 0;
}

void rifiuta(const QString& messaggio) {
    MsgBox(messaggio);
    throw posting::PostingRefused(messaggio);
}

void erroreArchivio(const JetError& e, const QString& cosa, const QString& registrato) {
    // Spelled as every other window's ("Attenzione: Riga non registrata (…)."), whoever calls it.
    const QString cosa_ = cosa.isEmpty() ? cosa : cosa.left(1).toUpper() + cosa.mid(1);
    MsgBox(QStringLiteral("Attenzione: ") + cosa_ + QStringLiteral(" non ") + registrato + QStringLiteral(" (") +
           dettaglioErrore(e) + QStringLiteral(").") + posting::aCapoSeOccupato(e));
}

EsitoNuovo NUOVOdocumento(db::Database& db, const Documento& d, const NuovoDocumento& n) {
    EsitoNuovo e;
    const QString cliente = n.CLIENTEscelto.trimmed();
    if (cliente.isEmpty() || cliente.toUpper() == QLatin1String("CL-GE"))
        return e;
    QString area = d.preventivo() ? QStringLiteral("PREVENTIVI") : QStringLiteral("VENDITE");
    QString numeri;
    try {
        // Runs before the transaction below is opened, so undoing that one does not undo the
        // counter.
        numeri = posting::NUOVAope(db, area);
    } catch (const JetError& err) {
        erroreArchivio(err, QStringLiteral("documento"));
        return e;
    }
    // The two numbers come joined by "_-": "1234_-567" gives operation 1234 and accounting number
    // "567", cut at ten characters. Without the separator nothing is written.
    const int p = int(numeri.indexOf(QLatin1String("_-")));
    if (p < 0)
        return e;
    // From here on operazione is filled even when nothing gets created, as when the number is
    // taken or a write fails, so callers must look at creato.
    e.operazione = numeri.left(p).toLongLong();
    e.operazioneContabile = numeri.mid(p + 2, 10);
    try {
        db::Transaction t(db);
        const QVariant esiste =
            db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                      {e.operazione, d.TI_PO});
        if (!esiste.isNull()) {
            // The counter stays advanced; the document that holds the number is not opened in
            // place of the new one (it may be another customer's).
            MsgBox(QStringLiteral("Attenzione: Esiste già una operazione con questo numero."));
            return e;
        }
        QString programma = d.PRO_GRAMMAMMA;
        // The header takes the window's date, or the context's working date when the window gives
        // no valid one.
        posting::NUOVOrecordmaga(QString::number(e.operazione), d.TI_PO, programma, n.SCODEdocumento ? -1 : 0, cliente,
                                 e.operazioneContabile, n.IVACONAIdocumento, n.CONAIdocumento, d.testata(),
                                 n.DATAfinestra.isValid() ? n.DATAfinestra : ctx().DATAlavoro);
        posting::AGGIUNGERECiva(d.iva(), QString::number(e.operazione), d.TI_PO,
                                static_cast<qint32>(e.operazioneContabile.toLongLong()));
        // Header and summary become lasting together; a return or an error before this point
        // leaves neither.
        t.commit();
    } catch (const JetError& err) {
        erroreArchivio(err, QStringLiteral("documento"));
        return e;
    }
    e.creato = true;
    return e;
}

} // namespace velmo::sales
