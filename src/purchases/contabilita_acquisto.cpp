#include "purchases/contabilita_acquisto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/importi.h"
#include "posting/coge_old_importi.h"
#include "posting/registrazione.h"
#include "posting/sconto_piede.h"
#include "posting/scrittura_intera.h"
#include "posting/riepilogo_iva.h"
#include "posting/totali.h"

namespace velmo::purchases {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }

// Only the purchase tables ever reach a statement.
QString righeDi(const QString& testata) {
    return tabellaTestataAcquisto(testata) == QLatin1String("vlm_01t") ? s("vlm_01c") : s("vlm_01cb");
}
} // namespace

posting::ArrayContabili vociAcquisto(const QString& programma, const QString& fornitore) {
    const Context& c = ctx();
    const bool reso = programma.trimmed().toUpper() == QLatin1String("FO_NOTE");
    posting::ArrayContabili a;
    a.conto[1] = fornitore;
    a.tipo[1] = s("F");
    a.sezione[1] = reso ? s("D") : s("A");
    const QString* conti[] = {&c.CONTOacquisti, &c.CONTOivaacquisti, &c.CONTOspesetrasporto, &c.CONTOspesevarie,
                              &c.CONTOconai, &c.CONTOspesevarie};
    static_assert(posting::SLOT_SPESE_ESENTI_ACQUISTO == 7);
    int i = 2;
    for (const QString* conto : conti) {
        a.conto[i] = *conto;
        a.tipo[i] = s("O");
        a.sezione[i] = reso ? s("A") : s("D");
        ++i;
    }
    return a;
}

namespace {
void registra(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c);
}

void REGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c) {
    // Each try starts again from `c`, which only a committed posting changes.
    posting::scritturaIntera(db, [&] { registra(db, t, operazione, c); });
}

namespace {
void registra(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c) {
    const QString testata = tabellaTestataAcquisto(t.testata);
    const QString righe = righeDi(testata);
    db::Transaction tr(db);
    db::Recordset rsTesta = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata), {operazione, t.tipo});
    if (rsTesta.EOF_() || !RECORDcontabileDi(t.tipo, rsTesta[s("FAT")].str(), false))
        return;
    const qint64 operco = rsTesta[s("OPERCO")].toLong();
    db::Recordset rsCorpo = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(righe),
        {operazione, t.tipo});
    db::Recordset rsIva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                           {operazione, t.tipo});
    db::Recordset rsCoge = db.openRecordset(
        s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operco, t.tipo});

    // The amounts come from the header and VAT summary as they stand now: the saved rows are
    // what is being replaced.
    posting::ArrayContabili a = vociAcquisto(t.programma, rsTesta[s("CLIFOR")].str());
    QString programma = t.programma.trimmed().toUpper();
    posting::COGEcaricaimporti(programma, &rsCoge, rsTesta, &rsCorpo, rsIva, a, true);

    posting::Registrazione r;
    r.operMoma = QString::number(operazione);
    r.tipoMoma = t.tipo;
    r.tipoContabile = s("FTA");
    r.operazione = static_cast<qint32>(operco);
    r.programma = programma;
    r.dataIns = rsTesta[s("DATA")].date();
    r.documento = rsTesta[s("FAT")].str();
    r.dataDoc = rsTesta[s("DATAFAT")].value();
    r.contaRegistrazioni = c.NUMEROregistrazioni;
    rsCoge.Requery();
    r.nuoveRighe = rsCoge.EOF_() || operco == 0;
    r.numRiga = r.nuoveRighe ? 0 : c.NUMERORIGAcoge;
    posting::ArrayContabili salvati = c.NUMEROregistrazioni == 0 && c.IMPORTIcogeold == posting::ArrayContabili{}
                                          ? c.iniziali
                                          : c.IMPORTIcogeold;
    posting::REGISTRAcontabile(r, a, salvati, rsCoge, &rsIva, &rsTesta, &rsCorpo);
    // Read inside the write, so that nothing after the commit can fail and be posted again.
    const int ultimaRiga = db.scalar(s("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ?"),
                                     {r.operazione, t.tipo})
                               .toInt();
    tr.commit();
    c.IMPORTIcoge = a;
    c.IMPORTIcogeold = salvati;
    c.NUMEROregistrazioni = r.contaRegistrazioni;
    c.NUMERORIGAcoge = ultimaRiga;
}
} // namespace

namespace {

struct Recordsets {
    db::Recordset testa, corpo, iva;
};

Recordsets apre(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    const QString testata = tabellaTestataAcquisto(t.testata);
    Recordsets r;
    r.testa = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                               {operazione, t.tipo});
    r.corpo = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(righeDi(testata)),
        {operazione, t.tipo});
    r.iva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, t.tipo});
    return r;
}

} // namespace

namespace {
bool ricalcola(db::Database& db, const TabelleAcquisto& t, qint64 operazione);
void apreContabilita(db::Database& db, const TabelleAcquisto& t, qint64 operazione, bool nuova, ContabilitaAcquisto& c);
} // namespace

bool RICALCOLAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    return posting::scritturaIntera(db, [&] { return ricalcola(db, t, operazione); }, false);
}

namespace {
bool ricalcola(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    Recordsets r = apre(db, t, operazione);
    if (r.testa.EOF_())
        return false;
    const bool contabile = RECORDcontabileDi(t.tipo, r.testa[s("FAT")].str(), false);
    // Without accounting there is no VAT summary to rebuild (a load by delivery note has none).
    const QString parola = contabile ? s("ACQUISTI") : s("DDT");
    const Currency sconto = r.testa[s("SCONTO")].cur();
    db::Transaction tr(db);
    // A delivery note that has just got its invoice number has no VAT summary yet.
    if (contabile && r.iva.EOF_()) {
        posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(operazione), t.tipo,
                                static_cast<qint32>(r.testa[s("OPERCO")].toLong()));
        r.iva.Requery();
    }
    if (!posting::RICALCOLAopemaga::RICALCOLAtotali(parola, r.testa, r.corpo, r.iva))
        return false;
    if (!contabile || sconto.isZero()) {
        tr.commit();
        return true;
    }
    // The footer discount comes off every VAT bucket of the rebuilt summary, so that each
    // rebuild and each posting carry it.
    r.iva.Requery();
    if (r.iva.EOF_()) {
        tr.commit();
        return true;
    }
    r.iva.Edit();
    for (int k = 1; k <= 6; ++k)
        for (const QString& campo : {QStringLiteral("TOTIMP%1").arg(k), QStringLiteral("TOTIVA%1").arg(k)}) {
            const Currency x = r.iva[campo].cur();
            r.iva.set(campo, (x - posting::SCONTOpiede(x, sconto)).toVariant());
        }
    r.iva.Update();
    tr.commit();
    return true;
}
} // namespace

bool RICALCOLAeREGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione,
                                ContabilitaAcquisto& c) {
    ContabilitaAcquisto nuova;
    const bool fatto = posting::scritturaIntera(
        db,
        [&] {
            nuova = c;
            db::Transaction tr(db);
            if (!ricalcola(db, t, operazione))
                return false;
            registra(db, t, operazione, nuova);
            tr.commit();
            return true;
        },
        false);
    if (fatto)
        c = nuova;
    return fatto;
}

void APREcontabilitaAcquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, bool nuova,
                             ContabilitaAcquisto& c) {
    posting::scritturaIntera(db, [&] { apreContabilita(db, t, operazione, nuova, c); });
}

namespace {
void apreContabilita(db::Database& db, const TabelleAcquisto& t, qint64 operazione, bool nuova, ContabilitaAcquisto& c) {
    ContabilitaAcquisto nuovo;
    db::Transaction tr(db);
    Recordsets r = apre(db, t, operazione);
    if (r.testa.EOF_())
        return;
    const bool contabile = RECORDcontabileDi(t.tipo, r.testa[s("FAT")].str(), false);
    const qint64 operco = r.testa[s("OPERCO")].toLong();
    if (contabile && r.iva.EOF_())
        posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(operazione), t.tipo, static_cast<qint32>(operco));
    if (!nuova && !RICALCOLAacquisto(db, t, operazione))
        return;
    if (contabile) {
        auto salvato = [&](posting::ArrayContabili& a) {
            Recordsets rr = apre(db, t, operazione);
            db::Recordset coge = db.openRecordset(
                s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operco, t.tipo});
            QString programma = t.programma.trimmed().toUpper();
            return posting::COGEcaricaimporti(programma, &coge, rr.testa, &rr.corpo, rr.iva, a, false);
        };
        posting::ArrayContabili a;
        const QString totale = salvato(a);
        if (nuova || totale.isEmpty() || totale == QLatin1String("0")) {
            ContabilitaAcquisto prima;
            prima.iniziali = a;
            REGISTRAacquisto(db, t, operazione, prima);
            a = {};
            salvato(a);
        }
        nuovo.IMPORTIcoge = a;
        nuovo.iniziali = a;
        posting::COGEcaricaOLDimporti(t.programma.trimmed().toUpper(), a, nuovo.IMPORTIcogeold);
        nuovo.NUMERORIGAcoge = db.scalar(s("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ?"),
                                         {operco, t.tipo})
                                   .toInt();
    }
    tr.commit();
    c = nuovo;
}

} // namespace

} // namespace velmo::purchases
