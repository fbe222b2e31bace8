#include "purchases/contabilita_acquisto.h"
#include "purchases/movimenti_acquisto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/partite_documento.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"
#include "posting/coge_old_importi.h"
#include "posting/registrazione.h"
#include "posting/sconto_piede.h"
#include "posting/riallineamento.h"
#include "posting/scrittura_intera.h"
#include "posting/riepilogo_iva.h"
#include "posting/totali.h"

#include <array>
#include <vector>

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
    db::Transaction tr(db);
    db::Recordset rsTesta = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata), {operazione, t.tipo});
    if (rsTesta.EOF_() || !RECORDcontabileDi(t.tipo, rsTesta[s("FAT")].str(), false))
        return;
    const qint64 operco = rsTesta[s("OPERCO")].toLong();
    db::Recordset rsIva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                           {operazione, t.tipo});
    db::Recordset rsCoge = db.openRecordset(
        s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operco, t.tipo});

    // The amounts come from the header and VAT summary as they stand now: the saved rows are
    // what is being replaced.
    posting::ArrayContabili a = vociAcquisto(t.programma, rsTesta[s("CLIFOR")].str());
    QString programma = t.programma.trimmed().toUpper();
    // Header and VAT summary give every amount: the rows are not read, so that a posting costs
    // the same whatever the length of the document.
    posting::COGEcaricaimporti(programma, &rsCoge, rsTesta, nullptr, rsIva, a, true);
    // The entry as the archive holds it now, whoever posted it last: what its re-posting takes
    // out of the balances, never the copy a window kept since it opened the document.
    posting::ArrayContabili registrata = vociAcquisto(t.programma, rsTesta[s("CLIFOR")].str());
    posting::COGEcaricaimporti(programma, &rsCoge, rsTesta, nullptr, rsIva, registrata, false);
    posting::ArrayContabili salvati;
    posting::COGEcaricaOLDimporti(programma, registrata, salvati);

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
    posting::REGISTRAcontabile(r, a, salvati, rsCoge, &rsIva, &rsTesta);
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

// A stored row of the entry: where it is and what it carries.
struct RigaEntrata {
    QVariant rowid;
    Currency importo;
};

// The stored rows of the entry stand as posting it again would leave them but for their amounts:
// one row for each line the amounts qualify, in the order of the lines, on the same party, account
// and side, none marked for removal, the exempt expenses told apart by their description, the
// document's number and dates those of the header. `out` pairs each row with its line's slot.
bool righeAlPosto(db::Database& db, const posting::ArrayContabili& a, db::Recordset& rsTesta, db::Recordset& rsIva,
                  qint64 operazione, qint64 operco, const QString& tipo, std::vector<std::pair<int, RigaEntrata>>& out) {
    // A line the posting would refuse for an account left empty: the posting says so.
    const std::array<Currency, 8> cifre = posting::cifreDocumento(true, rsTesta, rsIva);
    std::vector<int> linee;
    for (int i = posting::PRIMO_SLOT; i <= posting::ULTIMO_SLOT; ++i) {
        if (a.conto[i].trimmed().isEmpty()) {
            if (!a.importo[i].isZero() || !cifre[i].isZero())
                return false;
            continue;
        }
        if (i <= 3 || !a.importo[i].isZero())
            linee.push_back(i);
    }
    db::Recordset coge = db.openRecordset(
        s("SELECT rowid, OPERMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DACALCOLARE, DESCRIZIONE, DOCUMENTO, DATADOC, "
          "DATAINS FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
        {operco, tipo});
    const QString documento = rsTesta[s("FAT")].str();
    const QDate dataDoc = rsTesta[s("DATAFAT")].date(), dataIns = rsTesta[s("DATA")].date();
    size_t k = 0;
    for (; !coge.EOF_(); coge.MoveNext(), ++k) {
        if (k >= linee.size())
            return false;
        const int i = linee[k];
        const bool esenti = posting::rigaSpeseEsenti(coge[s("DESCRIZIONE")].str());
        if (coge[s("OPERMOMA")].toLong() != operazione || coge[s("TCLIFOR")].str() != a.tipo[i] ||
            coge[s("CONTO")].str() != a.conto[i] || coge[s("SEZIONE")].str() != a.sezione[i] ||
            coge[s("DACALCOLARE")].str().toUpper() == QLatin1String("C") ||
            esenti != (i == posting::SLOT_SPESE_ESENTI_ACQUISTO) || coge[s("DOCUMENTO")].str() != documento ||
            coge[s("DATADOC")].date() != dataDoc || coge[s("DATAINS")].date() != (dataIns.isValid() ? dataIns : ctx().DATAlavoro))
            return false;
        out.push_back({i, {coge[s("rowid")].value(), coge[s("IMPORTODOC")].cur()}});
    }
    return k == linee.size();
}

bool segue(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    const QString testata = tabellaTestataAcquisto(t.testata);
    db::Recordset rsTesta = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata), {operazione, t.tipo});
    if (rsTesta.EOF_() || !RECORDcontabileDi(t.tipo, rsTesta[s("FAT")].str(), false))
        return true;
    const qint64 operco = rsTesta[s("OPERCO")].toLong();
    if (operco == 0)
        return false;
    db::Recordset rsIva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                           {operazione, t.tipo});
    if (rsIva.EOF_())
        return false;
    posting::ArrayContabili a = vociAcquisto(t.programma, rsTesta[s("CLIFOR")].str());
    QString programma = t.programma.trimmed().toUpper();
    posting::COGEcaricaimporti(programma, nullptr, rsTesta, nullptr, rsIva, a, true);
    std::vector<std::pair<int, RigaEntrata>> righe;
    if (!righeAlPosto(db, a, rsTesta, rsIva, operazione, operco, t.tipo, righe))
        return false;
    const QVariant ora = posting::oraCorrente();
    bool mossa = false;
    posting::DifferenzaInCorso daPagare(db, {testata, operazione, t.tipo}, &rsTesta);
    for (const auto& [i, r] : righe) {
        const Currency differenza = a.importo[i] - r.importo;
        if (differenza.isZero())
            continue;
        db.execute(s("UPDATE vlm_01m SET IMPORTODOC = ?, ORA = ?, UTENTE = ? WHERE rowid = ?"),
                   {a.importo[i].toVariant(), ora, ctx().UTENTEcorrente, r.rowid});
        posting::movimentaSaldo(db, a.tipo[i], a.conto[i], differenza, a.sezione[i], 1);
        mossa = true;
    }
    // What collections linked to the document settled stays on the supplier's row.
    if (mossa) {
        posting::partite::riallinea(db, operazione, t.tipo);
        daPagare.muovi();
    }
    return true;
}

} // namespace

void SEGUEentrataAcquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    db::Transaction tr(db);
    if (!segue(db, t, operazione)) {
        ContabilitaAcquisto c;
        REGISTRAacquisto(db, t, operazione, c);
    }
    tr.commit();
}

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
        for (const char* c : {"IMP", "IVA"}) {
            const QString campo = QStringLiteral("TOT%1%2").arg(QLatin1String(c)).arg(k);
            const QString resto = QStringLiteral("RESTO%1%2").arg(QLatin1String(c)).arg(k);
            const Currency x = r.iva[campo].cur();
            const Currency scontato = x - posting::SCONTOpiede(x, sconto);
            // What the rows sum stays: the rest takes the discount.
            r.iva.set(resto, (r.iva[resto].cur() + x - scontato).toVariant());
            r.iva.set(campo, scontato.toVariant());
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
    else if (!db.inTransaction())
        // Its rows may be ahead of the totals and entry: put right when it is let go, or at the sign-in.
        posting::segnaDaRiallineare(db, {t.testata, operazione, t.tipo});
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
