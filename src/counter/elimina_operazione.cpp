#include "counter/elimina_operazione.h"
#include "counter/banco_interno.h"
#include "counter/banco_stato_riga.h"
#include "counter/banco_usato.h"

#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/saldi.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"

#include <QApplication>

namespace velmo::counter {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

bool chiede(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

// Takes the current row back (stock, booking, order and party counters) as writing it moved them;
// the row is left with quantity 0 for the caller to delete.
void stornaRiga(db::Database& db, interno::Recordsets& rs, const VenditaAperta& v) {
    db::Recordset& c = rs.corpo;
    const QString codice = c[S("CODICE")].str();
    const QString tqua = c[S("TQUA")].str();
    const QString tasto = c[S("TIPOF")].str();
    const Currency quantita = c[S("QUA")].cur();
    QString tart;
    Currency peso;
    db::Recordset art = db.openRecordset(S("SELECT TART, PESO FROM vlm_art WHERE CODICE = ?"), {codice});
    if (!art.EOF_()) {
        tart = art[S("TART")].str().toUpper();
        peso = art[S("PESO")].cur();
    }
    posting::RigaStorno s;
    s.tipo = v.TI_PO;
    s.tqua = tqua;
    s.codice = codice;
    s.colli = testoNumero(c[S("COLLI")].cur());
    s.qua = testoNumero(quantita);
    s.prezzo = testoNumero(c[S("PREZZO")].cur());
    s.sco1 = testoNumero(c[S("SCO1")].cur());
    s.sco2 = testoNumero(c[S("SCO2")].cur());
    s.sco3 = testoNumero(c[S("SCO3")].cur());
    s.sco4 = testoNumero(c[S("SCO4")].cur());
    s.programma = v.PRO_GRAMMAMMA.toUpper();
    s.tasto = tasto;
    s.scontoDefiscalizzato = v.SCODEoperazione ? -1 : 0;
    s.codiva = c[S("CODIVA")].str();
    s.codivaTestata = rs.testata[S("CODIVA")].str();
    s.costo = S("0");
    if (tqua.toUpper() == QLatin1String("VP") && tasto.toUpper() == QLatin1String("F5"))
        s.quaOrdine = quantita;
    s.numper = c[S("NUMPER")].str();
    s.testata = &rs.testata;
    s.corpo = &rs.corpo;
    s.iva = &rs.iva;
    s.modifica = c[S("NUMRIG")].toInt();
    s.numrig = s.modifica;
    s.descriz = c[S("DESCRIZ")].str();
    s.fornit = c[S("FORNIT")].str();
    s.parte = rs.testata[S("CLIFOR")].str();
    s.tipoVariante = tart;
    s.tipof = tasto;
    s.maga = c[S("MAGA")].str();
    s.peso = peso;
    posting::STORNArecord::STORNAriga(s);
}

void eliminaRighe(db::Database& db, interno::Recordsets& rs, const VenditaAperta& v) {
    QList<int> numeri;
    for (rs.corpo.Requery(); !rs.corpo.EOF_(); rs.corpo.MoveNext())
        numeri << rs.corpo[S("NUMRIG")].toInt();
    for (int n : numeri) {
        if (!rs.suRiga(n))
            continue;
        const QString codice = rs.corpo[S("CODICE")].str();
        if (!codice.isEmpty()) {
            const QString tqua = rs.corpo[S("TQUA")].str();
            const qint32 progUsato = static_cast<qint32>(rs.corpo[S("PROGUSATO")].toLong());
            const Currency quantita = rs.corpo[S("QUA")].cur();
            stornaRiga(db, rs, v);
            // The used copy this row sold is available again.
            if (tqua.toUpper() == QLatin1String("VU") && progUsato != 0)
                RIPRISTINAprogressivousato(db, codice, progUsato, v.operazione, v.TI_PO, quantita);
            if (!rs.suRiga(n))
                interno::rifiuta(S("Anomalia lettura corpo."));
        }
        rs.corpo.Delete();
    }
}

// Every accounting line of the sale leaves the balance it went into, then goes. The sale entry
// and the collections alike: a deleted line never stays counted in a balance.
void eliminaMovimenti(db::Database& db, const VenditaAperta& v) {
    db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ?"),
                                       {v.operazione, v.TI_PO});
    for (; !m.EOF_(); m.MoveNext()) {
        const QString tipo = m[S("TCLIFOR")].str().trimmed().toUpper();
        const QString conto = m[S("CONTO")].str();
        const Currency importo = m[S("IMPORTODOC")].cur();
        const QString tabella = tipo == QLatin1String("C")   ? S("vlm_cl")
                                : tipo == QLatin1String("F") ? S("vlm_fo")
                                : tipo == QLatin1String("O") ? S("vlm_con")
                                                             : QString();
        // A party deleted since holds no balance to take the line out of.
        if (!tabella.isEmpty() && !importo.isZero() &&
            !db.scalar(S("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabella), {conto}).isNull())
            posting::movimentaSaldo(db, tipo, conto, importo, m[S("SEZIONE")].str().trimmed().toUpper(), -1);
        m.Delete();
    }
}

// The records that hang on the operation by number and kind, and the documents invoiced into it.
void liberaCollegati(db::Database& db, const VenditaAperta& v) {
    for (const char* t : {"vlm_01f", "vlm_SCADENZE", "vlm_RIBA", "vlm_VUO"})
        if (db.tableExists(S(t)))
            db.execute(S("DELETE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(S(t)), {v.operazione, v.TI_PO});
    struct Liberazione {
        const char* tabella;
        const char* valori;
    };
    static const Liberazione liberazioni[] = {
        {"vlm_01t", "OPEFATDIF = 0, TESTFATT = 'S'"},
        {"vlm_01c", "OPEFATDIF = 0, TEST_ACQU = 'N', OPE_ACQU = 0"},
        {"vlm_01cb", "OPEFATDIF = 0, TEST_ACQU = 'N', OPE_ACQU = 0"},
        {"vlm_pr", "OPEFATDIF = 0"},
        {"vlm_prc", "OPEFATDIF = 0"},
    };
    // The delivery documents first, with their rows: those rows are found by the delivery
    // document's own number.
    if (db.tableExists(S("vlm_01tb"))) {
        db::Recordset b = db.openRecordset(S("SELECT OPERAZIONE FROM vlm_01tb WHERE OPEFATDIF = ? AND TIPO = ?"),
                                           {v.operazione, v.TI_PO});
        QList<qint64> bolle;
        for (; !b.EOF_(); b.MoveNext())
            bolle << b[S("OPERAZIONE")].toLong();
        b.Close();
        db.execute(S("UPDATE vlm_01tb SET OPEFATDIF = 0, TESTFATT = 'S' WHERE OPEFATDIF = ? AND TIPO = ?"),
                   {v.operazione, v.TI_PO});
        if (db.tableExists(S("vlm_01cb")))
            for (qint64 n : bolle)
                db.execute(S("UPDATE vlm_01cb SET OPEFATDIF = 0, OPE_ACQU = 0, TEST_ACQU = 'N' "
                             "WHERE OPERAZIONE = ? AND TIPO = ?"),
                           {n, v.TI_PO});
    }
    for (const Liberazione& l : liberazioni)
        if (db.tableExists(S(l.tabella)))
            db.execute(S("UPDATE %1 SET %2 WHERE OPEFATDIF = ? AND TIPO = ?").arg(S(l.tabella), S(l.valori)),
                       {v.operazione, v.TI_PO});
}

} // namespace

FrasiEliminazione frasiEliminazione(const QString& programma) {
    const QString k = programma.trimmed().toUpper();
    struct Voce {
        const char* tipo;
        const char* prima;
        const char* seconda;
    };
    static const Voce voci[] = {
        {"SAGGI", "l'operazione di scarico saggi", "dell'operazione di scarico saggi"},
        {"PREVENTIVI", "il preventivo", "del preventivo"},
        {"CL_NOTE", "il reso da cliente", "del reso da cliente"},
        {"FO_NOTE", "il reso fornitore", "del reso fornitore"},
        {"CARICO", "il carico di magazzino", "del carico di magazzino"},
        {"ACQUISTI", "il carico di magazzino", "del carico di magazzino"},
        {"COGE", "il movimento contabile", "il movimento contabile"},
        {"VENDITE_P", "la vendita", ""},
        {"VENDITE_F", "la vendita", ""},
        {"ELIMINA-INCASSO", "l'incasso", ""},
    };
    for (const Voce& v : voci)
        if (k == QLatin1String(v.tipo))
            return {S(v.prima), S(v.seconda)};
    return {S("la vendita"), S("della vendita")};
}

bool ELIMINAoperazione(db::Database& db, const VenditaAperta& v, bool UTENTEabilitatomodifiche) {
    if (!abilitatoModifiche(UTENTEabilitatomodifiche))
        return false;
    const FrasiEliminazione f = frasiEliminazione(v.PRO_GRAMMAMMA);
    if (!chiede(S("Sicuri di eliminare ") + f.prima + S("? ")))
        return false;
    if (!f.seconda.isEmpty() &&
        !chiede(S("Confermi la cancellazione ") + f.seconda + S(" e dei relativi movimenti ? ")))
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursore {
        ~Cursore() { QApplication::restoreOverrideCursor(); }
    } cursore;
    try {
        db::Transaction t(db);
        interno::Recordsets rs(db, v);
        if (rs.testata.EOF_()) {
            // Deleted meanwhile from another workstation: there is nothing left to take back.
            MsgBox(S("Attenzione: Operazione non trovata."));
            return false;
        }
        eliminaRighe(db, rs, v);
        eliminaMovimenti(db, v);
        db.execute(S("DELETE FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {v.operazione, v.TI_PO});
        db.execute(S("DELETE FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {v.operazione, v.TI_PO});
        liberaCollegati(db, v);
        t.commit();
    } catch (const posting::PostingRefused&) {
        return false; // reported where it was refused; nothing of the deletion stays
    } catch (const JetError& e) {
        MsgBox(S("Attenzione: Eliminazione non eseguita (errore ") + QString::number(e.number()) + S(" ") +
               e.description() + S(")."));
        return false;
    }
    return true;
}

} // namespace velmo::counter
