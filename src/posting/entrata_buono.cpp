#include "posting/entrata_buono.h"

#include "platform/context.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/incasso_vendita.h"
#include "posting/registrazione.h"
#include "posting/saldi.h"
#include "posting/sconto_piede.h"
#include "posting/tipi.h"
#include "posting/totali.h"
#include "posting/vendita_interno.h"

#include <array>
#include <optional>
#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromLatin1(t); }

// A voucher's tables: an operation's, or a counter sale's kept among the delivery vouchers.
struct Tabelle {
    QString testata, righe, archivio;
};
Tabelle tabelle(const QString& testata) {
    if (testata.trimmed().compare(S("vlm_01tb"), Qt::CaseInsensitive) == 0)
        return {S("vlm_01tb"), S("vlm_01cb"), S("VLM_01TB")};
    return {S("vlm_01t"), S("vlm_01c"), S("VLM_01T")};
}

// A voucher's row an invoice holds: the invoice's copy of it as it stands (its movement type
// the copy's source type), marked as that invoice's (a copy the invoice made by invoicing keeps
// that mark in OPEFATDIF once another invoice took it in turn; the reduced edition's copy has
// that mark alone).
const char* kCopiaTenuta =
    "FROM vlm_acquisiti A JOIN vlm_01c F ON F.OPERAZIONE = A.OPERAZIONE AND F.TIPO = A.TIPO AND "
    "F.NUMRIG = A.NUMRIG WHERE A.OPESORG = C.OPERAZIONE AND A.TIPO = C.TIPO AND A.RIGASORG = C.NUMRIG AND "
    "UPPER(TRIM(A.ARKIVIO)) = '%1' AND UPPER(TRIM(A.COSA)) = 'COPIA' AND UPPER(TRIM(IFNULL(A.TQUASORG, ''))) = "
    "UPPER(TRIM(IFNULL(C.TQUA, ''))) AND (UPPER(TRIM(IFNULL(F.TEST_ACQU, ''))) = 'S' AND "
    "(F.OPE_ACQU = A.OPERAZIONE OR F.OPEFATDIF = A.OPERAZIONE) OR UPPER(TRIM(IFNULL(F.TEST_ACQU, ''))) <> 'S' AND "
    "IFNULL(F.OPE_ACQU, 0) = 0 AND F.OPEFATDIF = A.OPERAZIONE)";

// Whether an invoice holds a copy of one of the operation's goods rows. Most operations are the
// source of no record: their rows are not read.
QString tenuta(const Tabelle& t) { return S("EXISTS (SELECT 1 %1)").arg(QString::fromLatin1(kCopiaTenuta).arg(t.archivio)); }

// The invoice (its operation) holding a copy of one of the operation's goods rows, 0 for none.
qint64 fatturaDellaCopia(db::Database& db, qint64 operazione, const QString& tipo, const Tabelle& t) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return 0;
    return db.scalar(S("SELECT F FROM (SELECT (SELECT A.OPERAZIONE %1 LIMIT 1) AS F FROM %2 C WHERE EXISTS (SELECT 1 "
                       "FROM vlm_acquisiti WHERE OPESORG = ?1 AND TIPO = ?2) AND C.OPERAZIONE = ?1 AND C.TIPO = ?2 AND "
                       "TRIM(IFNULL(C.CODICE, '')) <> '') WHERE F IS NOT NULL LIMIT 1")
                         .arg(QString::fromLatin1(kCopiaTenuta).arg(t.archivio), t.righe),
                     {operazione, tipo})
        .toLongLong();
}

bool tieneRighe(db::Database& db, qint64 operazione, const QString& tipo, const Tabelle& t = tabelle(S("vlm_01t"))) {
    return fatturaDellaCopia(db, operazione, tipo, t) != 0;
}

// What `leggi` reads of the operation's header and summary as its rows no invoice holds a copy of
// would leave them alone (taken back once read), in the caller's transaction; `scontato`, with the
// discount on its foot in the summary, as its save puts it there.
template <class F>
auto senzaTenute(db::Database& db, qint64 operazione, const QString& tipo, bool scontato, F&& leggi,
                 const Tabelle& t = tabelle(S("vlm_01t"))) {
    db::Transaction prova(db);
    db::Recordset te =
        db.openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata), {operazione, tipo});
    db::Recordset co = db.openRecordset(
        S("SELECT * FROM %2 C WHERE C.OPERAZIONE = ? AND C.TIPO = ? AND NOT %1 ORDER BY C.NUMRIG").arg(tenuta(t), t.righe),
        {operazione, tipo});
    db::Recordset iv = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo});
    if (!RICALCOLAopemaga::RICALCOLAtotali(S("vendite"), te, co, iv))
        throw PostingRefused(S("ricalcolo"));
    te.Requery();
    if (const double sconto = te.EOF_() ? 0 : te[S("SCONTO")].cur().toDouble(); scontato && sconto != 0 && !iv.EOF_())
        scontaRiepilogo(db, iv, S("vlm_01i"), operazione, tipo, sconto);
    te.Close();
    co.Close();
    iv.Close();
    return leggi();
}

// What `leggi` takes of the operation's header and summary as they stand.
template <class F>
auto leggeTestataERiepilogo(db::Database& db, qint64 operazione, const QString& tipo, F&& leggi) {
    db::Recordset h = db.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {operazione, tipo});
    db::Recordset iva = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo});
    return leggi(h, iva);
}

// An operation's entry from its header and summary: slots 2 to 7, slot 1 their sum.
std::optional<std::array<Currency, 8>> cifreOperazione(db::Recordset& h, db::Recordset& iva) {
    // With no summary to post it from, the entry stays as it is.
    if (h.EOF_() || iva.EOF_())
        return std::nullopt;
    std::array<Currency, 8> d = cifreDocumento(false, h, iva);
    for (int s = 2; s <= ULTIMO_SLOT; ++s)
        d[PRIMO_SLOT] += d[s];
    return d;
}

// What each slot of the voucher's entry charges, on the slot's own side (customer D, the others A).
// An operation's charges the rows no invoice holds a copy of and its expenses, whatever its header
// says; a counter-made voucher's is its rows' alone, nothing while an invoice holds it whole.
std::optional<std::array<Currency, 8>> dovuti(db::Database& db, const QString& testata, db::Recordset& h, qint64 operazione,
                                              const QString& tipo, bool fatturato, bool tiene) {
    std::array<Currency, 8> d{};
    const bool banco = h[S("MENUPROV")].str().trimmed().toUpper() == QLatin1String("VB");
    if (banco && fatturato && !tiene)
        return d;
    if (banco) {
        VenditaAperta v;
        v.operazione = operazione;
        v.TI_PO = tipo;
        // Kept among the delivery vouchers, its header's totals are not its rows' while an invoice
        // holds them, nor when it lets them go: what it charges is what its rows give.
        const Tabelle t = tabelle(testata);
        const bool buono = t.testata == QLatin1String("vlm_01tb");
        const ArrayContabili a =
            tiene || buono ? senzaTenute(
                                 db, operazione, tipo, false,
                                 [&] {
                                     db::Recordset te = db.openRecordset(
                                         S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata), {operazione, tipo});
                                     return CALCOLAimportiiva(db, v, te);
                                 },
                                 t)
                           : CALCOLAimportiiva(db, v, h);
        for (int s = PRIMO_SLOT; s <= ULTIMO_SLOT; ++s)
            d[s] = a.importo[s];
        return d;
    }
    if (tiene)
        return senzaTenute(db, operazione, tipo, true,
                           [&] { return leggeTestataERiepilogo(db, operazione, tipo, cifreOperazione); });
    db::Recordset iva = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo});
    // With no summary to post it from, the entry stays as it is.
    if (iva.EOF_())
        return std::nullopt;
    if (fatturato)
        return cifreBuonoFatturato(h, iva);
    d = cifreDocumento(false, h, iva);
    for (int s = 2; s <= ULTIMO_SLOT; ++s)
        d[PRIMO_SLOT] += d[s];
    return d;
}

void segue(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo, bool soloFatturato) {
    db::Recordset h = db.openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata.trimmed()),
                                       {operazione, tipo});
    if (h.EOF_() || tipo.trimmed().toUpper() != QLatin1String("VF"))
        return;
    const qint64 operco = h[S("OPERCO")].str().trimmed().toLongLong();
    if (operco == 0)
        return;
    // A booking's registration charges its delivered rows its own way.
    // (its own writes post it so; the giving back of its rows and its invoicing post it here).
    if (h[S("MENUPROV")].str().trimmed().toUpper() == QLatin1String("VP")) {
        h.Close();
        if (!soloFatturato && testata.trimmed().compare(S("vlm_01t"), Qt::CaseInsensitive) == 0)
            prenotazioneSegue(db, operazione);
        return;
    }
    const bool fatturato = buonoFatturato(h);
    // A voucher's rows an invoice holds are that invoice's to charge, freed header or not, while
    // it has no number of its own: numbered, it is an invoice, which charges its whole summary.
    const Tabelle tab = tabelle(testata);
    const bool banco = h[S("MENUPROV")].str().trimmed().toUpper() == QLatin1String("VB");
    const bool tiene = (tab.testata == QLatin1String("vlm_01t") || banco) && buonoSenzaNumero(h) &&
                       tieneRighe(db, operazione, tipo, tab);
    if (soloFatturato && !fatturato && !tiene)
        return;

    const QString cliente = h[S("CLIFOR")].str();
    const ArrayContabili voci = vociDocumentoVendita(cliente, false);
    db::Recordset m = db.openRecordset(
        S("SELECT rowid AS RIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
          "OPERAZIONE = ? AND IFNULL(EXOPERMOMA, 0) = 0 AND DAMAGAZZ = 1 ORDER BY NUMRIGA"),
        {operazione, tipo, operco});
    struct Riga {
        qint64 id;
        int slot;
        QString tclifor, conto, sezione;
        Currency importo;
    };
    std::vector<Riga> righe;
    for (; !m.EOF_(); m.MoveNext()) {
        const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper(), conto = m[S("CONTO")].str();
        const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
        int slot = 0;
        // The customer's charge, not what was collected from it.
        if (tc == QLatin1String("C") && sezione == QLatin1String("D") && conto.trimmed() == cliente.trimmed())
            slot = PRIMO_SLOT;
        for (int s = 2; !slot && s <= ULTIMO_SLOT; ++s)
            if (tc == QLatin1String("O") && !voci.conto[s].isEmpty() && stessoConto(conto, voci.conto[s]))
                slot = s;
        if (slot)
            righe.push_back({m[S("RIGA")].toLong(), slot, tc, conto, sezione, m[S("IMPORTODOC")].cur()});
    }
    m.Close();
    if (righe.empty())
        return;

    const std::optional<std::array<Currency, 8>> calcolati = dovuti(db, testata, h, operazione, tipo, fatturato, tiene);
    h.Close();
    if (!calcolati)
        return;
    const std::array<Currency, 8>& dovuto = *calcolati;
    // Its lines, balances and figure move together or not at all, whoever calls.
    db::Transaction tr(db);
    DifferenzaInCorso differenza(db, {testata, operazione, tipo});
    bool mossa = false;
    bool dato[8] = {};
    for (const Riga& r : righe) {
        // A slot's amount goes on its first line, on the side the entry wrote it.
        Currency nuovo = dato[r.slot] ? Currency() : dovuto[r.slot];
        dato[r.slot] = true;
        if (r.sezione != voci.sezione[r.slot])
            nuovo = -nuovo;
        if (nuovo == r.importo)
            continue;
        movimentaSaldo(db, r.tclifor, r.conto, r.importo, r.sezione, -1);
        movimentaSaldo(db, r.tclifor, r.conto, nuovo, r.sezione, +1);
        db.execute(S("UPDATE vlm_01m SET IMPORTODOC = ? WHERE rowid = ?"), {nuovo.toVariant(), r.id});
        mossa = true;
    }
    // A slot whose line a posting of nothing left out gets one again, like the customer's.
    for (int s = 2; s <= ULTIMO_SLOT; ++s) {
        if (dato[s] || dovuto[s].isZero() || righe.front().slot != PRIMO_SLOT)
            continue;
        const qint64 id = righe.front().id;
        db.execute(S("INSERT INTO vlm_01m SELECT * FROM vlm_01m WHERE rowid = ?"), {id});
        db.execute(S("UPDATE vlm_01m SET TCLIFOR = 'O', CONTO = ?1, SEZIONE = ?2, IMPORTODOC = ?3, TESTPARTITA = NULL, "
                     "NUMRIGA = (SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERAZIONE = ?4) + 1 WHERE rowid = ?5"),
                   {voci.conto[s], voci.sezione[s], dovuto[s].toVariant(), operco, db.lastInsertRowId()});
        movimentaSaldo(db, S("O"), voci.conto[s], dovuto[s], voci.sezione[s], +1);
        mossa = true;
    }
    if (mossa)
        differenza.muoviProprie();
    tr.commit();
}

} // namespace

bool senzaRigheTenute(db::Database& db, qint64 operazione, const QString& tipo,
                      const std::function<void(db::Recordset& testata, db::Recordset& riepilogo)>& leggi) {
    if (!tieneRighe(db, operazione, tipo))
        return false;
    senzaTenute(db, operazione, tipo, true, [&] { leggeTestataERiepilogo(db, operazione, tipo, leggi); });
    return true;
}

ArrayContabili vociPrenotazione(db::Database& db, const VenditaAperta& v) {
    if (!tieneRighe(db, v.operazione, v.TI_PO))
        return CALCOLAimportiiva(db, v);
    return senzaTenute(db, v.operazione, v.TI_PO, false, [&] { return CALCOLAimportiiva(db, v); });
}

void prenotazioneSegue(db::Database& db, qint64 operazione) {
    db::Recordset h = db.openRecordset(
        S("SELECT OPERCO, SCODE, DATA, MENUPROV FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione});
    if (h.EOF_() || h[S("MENUPROV")].str().trimmed().toUpper() != QLatin1String("VP"))
        return;
    const qint32 operco = static_cast<qint32>(h[S("OPERCO")].str().trimmed().toLongLong());
    if (operco == 0)
        return;
    VenditaAperta v;
    v.operazione = operazione;
    v.TI_PO = S("VF");
    v.PRO_GRAMMAMMA = S("VENDITE_P");
    v.DATAapertura = ctx().DATAlavoro;
    v.SCODEoperazione = h[S("SCODE")].str().toUpper() == QLatin1String("S");
    const QDate data = h[S("DATA")].date();
    h.Close();
    // Its lines, balances and figure move together or not at all, whoever calls.
    db::Transaction tr(db);
    ArrayContabili importi = vociPrenotazione(db, v);
    ArrayContabili salvati = righeRegistrate(db, v, operco);
    if (!salvati.conto[1].isEmpty() || !salvati.conto[2].isEmpty()) {
        interno::ripostaVendita(db, v, operco, salvati, 0, &importi);
        tr.commit();
        return;
    }
    // An entry a posting of nothing took away is written again, as the booking's first.
    DifferenzaInCorso daIncassare(db, {S("vlm_01t"), operazione, S("VF")});
    db::Recordset coge =
        db.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operco, v.TI_PO});
    Registrazione r = interno::registrazioneVendita(v, S("FTV"), operco, true, 0);
    r.dataIns = data;
    ArrayContabili nessuna;
    REGISTRAcontabile(r, importi, nessuna, coge);
    daIncassare.muovi();
    coge.Close();
    tr.commit();
}

void entrataBuonoSegue(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    segue(db, testata, operazione, tipo, false);
}

void entrataBuonoFatturato(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    segue(db, testata, operazione, tipo, true);
}

qint64 fatturaCheTiene(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    const Tabelle t = tabelle(testata);
    const qint64 presa =
        db.scalar(S("SELECT IFNULL(OPEFATDIF, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata), {operazione, tipo})
            .toLongLong();
    if (presa != 0 && presa != operazione)
        return presa;
    return fatturaDellaCopia(db, operazione, tipo, t);
}

} // namespace velmo::posting
