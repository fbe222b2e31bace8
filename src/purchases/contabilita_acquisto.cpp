#include "purchases/contabilita_acquisto.h"

#include "platform/context.h"
#include "posting/importi.h"
#include "posting/registrazione.h"

namespace velmo::purchases {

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
                              &c.CONTOconai};
    int i = 2;
    for (const QString* conto : conti) {
        a.conto[i] = *conto;
        a.tipo[i] = s("O");
        a.sezione[i] = reso ? s("A") : s("D");
        ++i;
    }
    return a;
}

void REGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c) {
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
    posting::CREARECORDcontabile::REGISTRAcontabile(r, a, salvati, rsCoge, &rsIva, &rsTesta, &rsCorpo);
    tr.commit();
    c.IMPORTIcoge = a;
    c.IMPORTIcogeold = salvati;
    c.NUMEROregistrazioni = r.contaRegistrazioni;
    c.NUMERORIGAcoge = db.scalar(s("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ?"),
                                 {r.operazione, t.tipo})
                           .toInt();
}

} // namespace velmo::purchases
