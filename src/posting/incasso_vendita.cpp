#include "posting/incasso_vendita.h"
#include "posting/vendita_interno.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/differenza_documento.h"
#include "posting/incassi.h"
#include "posting/calcolo.h"
#include "posting/coge_old_importi.h"
#include "posting/importi.h"
#include "posting/iva.h"
#include "posting/numerazione.h"
#include "posting/saldi.h"
#include "posting/registrazione.h"
#include "posting/righe_contabili.h"
#include "posting/usato.h"

#include <sqlite3.h>

#include <map>
#include <set>

namespace velmo::posting {

using vb::Currency;

namespace {

db::Recordset righeEntrata(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile) {
    return db.openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ? "
                                           "ORDER BY NUMRIGA"),
                            {operazioneContabile, v.operazione, v.TI_PO});
}

// The lines registered, slot by slot in the order of the entry's rows.
posting::ArrayContabili registrate(db::Recordset& rs) {
    posting::ArrayContabili a;
    for (int i = 1; !rs.EOF_() && i <= posting::ULTIMO_SLOT; rs.MoveNext(), ++i) {
        a.conto[i] = rs[QStringLiteral("CONTO")].str();
        a.tipo[i] = rs[QStringLiteral("TCLIFOR")].str();
        a.importo[i] = rs[QStringLiteral("IMPORTODOC")].cur();
        a.sezione[i] = rs[QStringLiteral("SEZIONE")].str();
    }
    return a;
}

bool prezziNetti() { return ctx().PREZZIivacompresa == QLatin1String("N"); }

// What the entry takes of the summary: its VAT to the cent, and its total (taxable and VAT of
// the six buckets, with the used copies), to the cent.
struct Riepilogo {
    Currency imposta, totale;
};
Riepilogo leggiRiepilogo(db::Database& db, const VenditaAperta& v) {
    db::Recordset iva = db.openRecordset(QStringLiteral("SELECT TOTIVA1, TOTIVA2, TOTIVA3, TOTIVA4, TOTIVA5, TOTIVA6, TOTIMP1, "
                                                        "TOTIMP2, TOTIMP3, TOTIMP4, TOTIMP5, TOTIMP6, IMPORTOUSATO FROM "
                                                        "vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                         {v.operazione, v.TI_PO});
    Riepilogo r;
    Currency totale;
    if (!iva.EOF_()) {
        for (int i = 0; i < 6; ++i)
            r.imposta += iva.field(i).cur();
        totale = r.imposta;
        for (int i = 6; i < 13; ++i)
            totale += iva.field(i).cur();
    }
    r.imposta = r.imposta.round(2);
    r.totale = totale.round(2);
    return r;
}

// What the sale charges from its header (TOTALEL, STORNO_AV) and, with prices without VAT, its
// summary (addebito).
Currency addebitoDa(const db::Recordset& t, const Riepilogo& r) {
    if (prezziNetti())
        return r.totale;
    return t.EOF_() ? Currency() : t[QStringLiteral("TOTALEL")].cur().round(2) - t[QStringLiteral("STORNO_AV")].cur().round(2);
}

// The summary read only where what the sale charges needs it.
Riepilogo riepilogoAddebito(db::Database& db, const VenditaAperta& v) {
    return prezziNetti() ? leggiRiepilogo(db, v) : Riepilogo{};
}

// The entry's lines from the header's customer and what the sale charges, and the summary's VAT
// (an empty header gives the generic lines with no amounts).
posting::ArrayContabili voci(const db::Recordset& t, const Riepilogo& riepilogo) {
    posting::ArrayContabili a;
    const Currency imposta = riepilogo.imposta;
    const Currency totale = t.EOF_() ? Currency() : addebitoDa(t, riepilogo);
    a.conto[1] = t.EOF_() ? QString() : t[QStringLiteral("CLIFOR")].str();
    a.tipo[1] = t.EOF_() ? QStringLiteral("C") : t[QStringLiteral("TCLIFOR")].str();
    a.importo[1] = totale;
    a.sezione[1] = QStringLiteral("D");
    a.conto[2] = ctx().CONTOvendite;
    a.tipo[2] = QStringLiteral("O");
    a.importo[2] = totale - imposta;
    a.sezione[2] = QStringLiteral("A");
    a.conto[3] = ctx().CONTOivavendite;
    a.tipo[3] = QStringLiteral("O");
    a.importo[3] = imposta;
    a.sezione[3] = QStringLiteral("A");
    for (int i = 4; i <= 7; ++i) {
        a.tipo[i] = i == 7 ? QStringLiteral("C") : QStringLiteral("O");
        a.sezione[i] = QStringLiteral("A");
    }
    return a;
}

db::Recordset testataEntrata(db::Database& db, const VenditaAperta& v) {
    return db.openRecordset(QStringLiteral("SELECT OPERCO, CLIFOR, TCLIFOR, TOTALEL, STORNO_AV, DATA, MENUPROV FROM vlm_01t "
                                           "WHERE OPERAZIONE = ? AND TIPO = ?"),
                            {v.operazione, v.TI_PO});
}

bool alBanco(const db::Recordset& t) {
    return !t.EOF_() && t.hasField(QStringLiteral("MENUPROV")) &&
           t[QStringLiteral("MENUPROV")].str().trimmed().toUpper() == QLatin1String("VB");
}

// The entry posted over its rows from the header `t` (customer, total, date) and the summary;
// the balances give back what the archive's entry holds now, whoever moved it last. A counter
// sale's entry is there while the sale has something in it: one without any is written with its
// first amount, and one left with nothing in it goes.
bool posta(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile, const db::Recordset& t,
           posting::ArrayContabili& salvati, int bancomat, const posting::ArrayContabili* dati = nullptr) {
    db::Recordset coge = righeEntrata(db, v, operazioneContabile);
    posting::ArrayContabili importi = dati ? *dati : voci(t, leggiRiepilogo(db, v));
    const bool banco = alBanco(t);
    const bool vuota = banco && importi.importo[1].isZero() && importi.importo[2].isZero() && importi.importo[3].isZero() &&
                       venditaVuota(db, v);
    if (coge.EOF_() && (!banco || vuota || operazioneContabile == 0))
        return false;
    const bool nuova = coge.EOF_();
    salvati = registrate(coge);
    if (!nuova)
        coge.MoveFirst();
    posting::Registrazione r =
        interno::registrazioneVendita(v, QStringLiteral("FTV"), operazioneContabile, nuova, bancomat);
    r.dataIns = t.EOF_() ? QDate() : t[QStringLiteral("DATA")].date();
    // Its rows were just read inside the write: the rewrite takes them as they are.
    r.righeLette = db.inTransaction();
    // What is left to collect moves by what the entry changed, from the header a row's write read.
    r.differenzaSegue = false;
    DifferenzaInCorso differenza(db, {QStringLiteral("vlm_01t"), v.operazione, v.TI_PO}, &t);
    const bool fatto = posting::REGISTRAcontabile(r, importi, salvati, coge);
    if (vuota) {
        togliEntrataVuota(db, v, operazioneContabile);
        salvati.azzera();
    }
    differenza.muovi(&t);
    return fatto;
}

// Whether the sale's entry stands as posting it again would leave it: each line the header `t`
// and the summary give on its stored row in order, every field the rewrite compares equal, no row
// more, none marked to go. Then `salvati` takes the entry as the rewrite would give it back, and
// nothing else of the rewrite can write: its balances move by nothing. False where the rewrite
// may add, change, delete or refuse anything (posta runs then).
bool comePostata(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile, const db::Recordset& t,
                 posting::ArrayContabili& salvati, int bancomat) {
    if (operazioneContabile == 0 || t.EOF_())
        return false;
    const posting::ArrayContabili importi = voci(t, leggiRiepilogo(db, v));
    bool qualcosa = false;
    for (int i = posting::PRIMO_SLOT; i <= 3; ++i) {
        // An empty account is refused or left out by the rewrite, which tells why.
        if (importi.conto[i].trimmed().isEmpty())
            return false;
        qualcosa = qualcosa || !importi.importo[i].isZero();
    }
    for (int i = 4; i <= posting::ULTIMO_SLOT; ++i)
        if (!importi.importo[i].isZero() || !importi.conto[i].isEmpty())
            return false;
    // An entry of nothing may be one to take away.
    if (!qualcosa)
        return false;
    posting::Registrazione r = interno::registrazioneVendita(v, QStringLiteral("FTV"), operazioneContabile, false, bancomat);
    const QString programma = r.programma.toUpper();
    // Quotes and delivery notes keep their lines otherwise.
    if (programma == QLatin1String("PREVENTIVI") || programma == QLatin1String("VENDITE_B"))
        return false;
    r.dataIns = t[QStringLiteral("DATA")].date();
    static const QString kRighe = QStringLiteral(
        "SELECT OPERAZIONE, OPERMOMA, TIPOMOMA, NUMRIGA, TCLIFOR, CONTO, DATAINS, IMPORTODOC, DOCUMENTO, DATADOC, TIPORIGA, "
        "DESCRIZIONE, SEZIONE, DAMAGAZZ, TESTPARTITA, DACALCOLARE FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND "
        "TIPOMOMA = ? ORDER BY NUMRIGA");
    db::Recordset rs = db.openRecordset(kRighe, {operazioneContabile, v.operazione, v.TI_PO});
    int slot = posting::PRIMO_SLOT;
    for (; !rs.EOF_(); rs.MoveNext(), ++slot) {
        if (slot > 3 || rs[QStringLiteral("DACALCOLARE")].str().toUpper() == QLatin1String("C"))
            return false;
        posting::RigaContabile riga;
        SCRIVErigacontabile(riga, operazioneContabile, r.operMoma, r.tipoMoma, rs[QStringLiteral("NUMRIGA")].toInt(),
                            importi.tipo[slot], importi.conto[slot], importi.importo[slot], r.dataIns, r.documento,
                            r.dataDoc, nullptr, QVariant());
        campiFattura(riga, importi.sezione[slot], importi.tipo[slot], importi.conto[slot], r.tipoContabile, r.programma,
                     true);
        // (every row sets the same fields)
        if (slot == posting::PRIMO_SLOT)
            for (const auto& [campo, valore] : riga.campi())
                if (campo != QLatin1String("ORA") && campo != QLatin1String("UTENTE") && !rs.hasField(campo))
                    return false;
        if (!riga.comeSu(rs))
            return false;
    }
    if (slot != 4)
        return false;
    // The lines as the rewrite reloads them from its rows.
    posting::ArrayContabili a = importi;
    detail::ricaricaImporti(programma, rs, nullptr, nullptr, a, operazioneContabile, false, false);
    COGEcaricaOLDimporti(programma, a, salvati);
    return true;
}

void errore(const JetError& err) {
    MsgBox(QStringLiteral("Attenzione: Registrazione non eseguita (") + dettaglioErrore(err) + QStringLiteral(")."));
}

} // namespace

// Posts the sale entry over its rows; the caller holds the transaction.
bool interno::ripostaVendita(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile,
                    posting::ArrayContabili& salvati, int bancomat, const posting::ArrayContabili* importi) {
    return posta(db, v, operazioneContabile, testataEntrata(db, v), salvati, bancomat, importi);
}

bool interno::entrataSegueRighe(db::Database& db, const VenditaAperta& v, const db::Recordset* testata) {
    std::optional<db::Recordset> letta;
    if (!testata)
        testata = &letta.emplace(testataEntrata(db, v));
    if (testata->EOF_())
        return false;
    const qint64 contabile = (*testata)[QStringLiteral("OPERCO")].value().toLongLong();
    if (contabile == 0)
        return false;
    posting::ArrayContabili salvati;
    return posta(db, v, static_cast<qint32>(contabile), *testata, salvati, 0);
}

bool venditaVuota(db::Database& db, const VenditaAperta& v) {
    return !db.scalar(QStringLiteral("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? LIMIT 1"), {v.operazione, v.TI_PO})
                .isValid() &&
           !db.scalar(QStringLiteral("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV' LIMIT 1"), {-v.operazione})
                .isValid() &&
           Currency::fromVariant(db.scalar(QStringLiteral("SELECT IFNULL(STORNO_AV, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                                          "TIPO = ?"),
                                           {v.operazione, v.TI_PO}))
               .isZero();
}

void togliEntrataVuota(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile) {
    if (operazioneContabile == 0)
        return;
    const QVariantList k{operazioneContabile, v.operazione, v.TI_PO};
    // Lines of zero alone: an amount still on the entry leaves it whole.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ? AND "
                                 "IFNULL(IMPORTODOC, 0) <> 0 LIMIT 1"),
                  k)
            .isValid())
        return;
    db.execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ?"), k);
}

std::optional<PannelloIncasso> PREPARAincasso(bool forza, Currency Txttotpar, Currency txtstorno, int righeLista,
                                              qint64 operazione, int GRUPPOscontrino) {
    if (!forza && (Txttotpar.isZero() || righeLista == 0))
        return std::nullopt;
    PannelloIncasso p;
    p.txtstorno = txtstorno;
    p.txtvepa = Txttotpar + txtstorno;
    p.txtdaincass = p.txtvepa - txtstorno;
    p.TXTGRUSCO = QString::number(operazione) + QLatin1Char('-') + QString::number(GRUPPOscontrino);
    return p;
}

posting::ArrayContabili CALCOLAimportiiva(db::Database& db, const VenditaAperta& v) {
    return voci(testataEntrata(db, v), leggiRiepilogo(db, v));
}

posting::ArrayContabili CALCOLAimportiiva(db::Database& db, const VenditaAperta& v, const db::Recordset& testata) {
    return voci(testata, leggiRiepilogo(db, v));
}

posting::ArrayContabili righeRegistrate(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile) {
    db::Recordset rs = righeEntrata(db, v, operazioneContabile);
    return registrate(rs);
}

bool REGISTRAcontabilita(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile,
                         posting::ArrayContabili& salvati, int bancomat) {
    posting::ArrayContabili copia;
    try {
        // Run again whole when another workstation held the archive a little longer.
        const bool fatto = db::riprovaSeOccupato(db, [&] {
            copia = salvati;
            db::Transaction t(db);
            const bool f = interno::ripostaVendita(db, v, operazioneContabile, copia, bancomat);
            t.commit();
            return f;
        });
        salvati = copia;
        return fatto;
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& err) {
        errore(err);
    }
    return false;
}

namespace {

Currency pagatoTestata(db::Database& db, const VenditaAperta& v) {
    return Currency::fromVariant(db.scalar(QStringLiteral("SELECT COALESCE(PAGATO, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                                          "TIPO = ?"),
                                           {v.operazione, v.TI_PO}));
}

} // namespace

Currency incassato(db::Database& db, const VenditaAperta& v) {
    // Through the index of the sale's lines.
    db::Recordset m = db.openRecordset(
        QStringLiteral("SELECT CONTO, UPPER(COALESCE(SEZIONE, '')) AS SEZ, IMPORTODOC, COALESCE(DESCRIZIONE, '') AS DES "
                       "FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND TCLIFOR = 'O'"),
        {v.operazione, v.TI_PO});
    Currency righe;
    for (; !m.EOF_(); m.MoveNext()) {
        const QString conto = m[QStringLiteral("CONTO")].str();
        if (!stessoConto(conto, ctx().CONTOcassa) && !stessoConto(conto, ctx().CONTOpos))
            continue;
        if (m[QStringLiteral("DES")].str().trimmed().compare(descrizioneAcquistoUsato(), Qt::CaseInsensitive) == 0)
            continue;
        const QString sez = m[QStringLiteral("SEZ")].str();
        const Currency importo = m[QStringLiteral("IMPORTODOC")].cur();
        if (sez == QLatin1String("D"))
            righe += importo;
        else if (sez == QLatin1String("A"))
            righe -= importo;
    }
    const Currency pagato = pagatoTestata(db, v);
    return pagato > righe ? pagato : righe;
}

Currency addebito(db::Database& db, const VenditaAperta& v, const db::Recordset& testata) {
    return testata.EOF_() ? Currency() : addebitoDa(testata, riepilogoAddebito(db, v));
}

Currency addebito(db::Database& db, const VenditaAperta& v) {
    if (prezziNetti())
        return leggiRiepilogo(db, v).totale;
    db::Recordset t = db.openRecordset(
        QStringLiteral("SELECT TOTALEL, STORNO_AV FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {v.operazione, v.TI_PO});
    return addebito(db, v, t);
}

Currency stornato(db::Database& db, const VenditaAperta& v) {
    if (!prezziNetti())
        return Currency::fromVariant(db.scalar(
            QStringLiteral("SELECT IFNULL(STORNO_AV, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {v.operazione, v.TI_PO}));
    const bool scode = db.scalar(QStringLiteral("SELECT UPPER(IFNULL(SCODE, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                 {v.operazione, v.TI_PO})
                           .toString() == QLatin1String("S");
    Currency lordo;
    for (db::Recordset r = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV'"),
                                            {-v.operazione});
         !r.EOF_(); r.MoveNext())
        lordo += interno::lordoReso(r, scode, r[QStringLiteral("QUA")].cur());
    return lordo.round(2);
}

std::optional<Currency> prenotatoConIva(db::Database& db, qint64 operazione) {
    if (!prezziNetti())
        return std::nullopt;
    const bool scode = db.scalar(QStringLiteral("SELECT UPPER(IFNULL(SCODE, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                                "TIPO = 'VF'"),
                                 {operazione})
                           .toString() == QLatin1String("S");
    std::map<QString, Currency> perCodice;
    for (db::Recordset r = db.openRecordset(QStringLiteral("SELECT CODICE, PREZZO, SCO1, SCO2, SCO3, SCO4, CODIVA, QUA FROM "
                                                           "vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND TQUA = 'VP'"),
                                            {operazione});
         !r.EOF_(); r.MoveNext()) {
        const Currency netto = interno::nettoRiga(r, scode);
        if (netto.isZero() || r[QStringLiteral("CODICE")].str().isEmpty())
            continue;
        const QString codice = r[QStringLiteral("CODIVA")].str();
        Currency s1, s2, s3, s4;
        const Currency iva =
            SCORPORAprezzo(netto, s1, s2, s3, s4, {}, false, codice, {}, QStringLiteral("VF"), true, false);
        const Currency quantita = r[QStringLiteral("QUA")].cur();
        perCodice[codice.trimmed().toUpper()] += calcolo::prodotto(netto, quantita) + calcolo::prodotto(iva, quantita);
    }
    Currency totale;
    for (const auto& [codice, importo] : perCodice)
        totale += importo.round(2);
    return totale;
}

Currency daIncassare(db::Database& db, const VenditaAperta& v) { return addebito(db, v) - incassato(db, v); }

Currency daIncassare(db::Database& db, const VenditaAperta& v, const db::Recordset& testata) {
    return addebito(db, v, testata) - testata[QStringLiteral("PAGATO")].cur();
}

EsitoIncasso REGISTRAincasso(db::Database& db, const VenditaAperta& v, qint32 operazioneContabile,
                             posting::ArrayContabili& salvati, const Incasso& i) {
    EsitoIncasso e;
    if (i.ricevuto.isZero())
        return e;
    Currency importo, dovuto;
    posting::ArrayContabili copia;
    try {
        // Run again whole when another workstation held the archive a little longer.
        db::riprovaSeOccupato(db, [&] {
            copia = salvati;
            e.chiusa = false;
            db::Transaction t(db);
            // Change is given back, never collected: at most what the sale still has to collect,
            // and nothing on a sale that owes nothing.
            dovuto = incassi::residuo(db, v.operazione, v.TI_PO);
            if (dovuto <= Currency() && i.ricevuto > Currency()) {
                e.chiusa = true;
                return;
            }
            importo = (dovuto > Currency() && i.ricevuto > dovuto) ? dovuto : i.ricevuto;
            const std::vector<incassi::Incasso> pagina{incassi::dellaPagina(
                v.operazione, v.TI_PO, QString(), QString(), QStringLiteral("C"), i.cliente, QStringLiteral("A"), importo)};
            // The header read once: the sale's entry posted again from it, the collection dated by it,
            // the card moved from it.
            const db::Recordset testa = testataNuovaAlBanco(db, v.operazione, v.TI_PO);
            // An entry that stands as posted is not posted again: the collection then only adds its
            // own registration to the sale, whose card moves by it unread.
            posting::ArrayContabili postata = copia;
            const bool comeStava = comePostata(db, v, operazioneContabile, testa, postata, i.bancomat);
            // Received at most what was just read as owed: the cap holds it already. A refund is
            // weighed against what the sale owes back.
            std::optional<incassi::Scrittura> scrittura;
            if (importo > Currency() && comeStava)
                scrittura.emplace(db, incassi::Scrittura::Pesati{}, pagina, incassi::Scrittura::Nuova{&testa});
            else if (importo > Currency())
                scrittura.emplace(db, incassi::Scrittura::Pesati{}, pagina);
            else
                scrittura.emplace(db, pagina);
            // One posted as it stood leaves the sale's lines as the card read them too: the
            // collection's own are told as written.
            bool entrataUguale = comeStava;
            if (comeStava)
                copia = postata;
            else {
                const sqlite3_int64 primaDellEntrata = sqlite3_total_changes64(db.handle());
                posta(db, v, operazioneContabile, testa, copia, i.bancomat);
                entrataUguale = sqlite3_total_changes64(db.handle()) == primaDellEntrata;
            }
            // What it was paid goes with the card's figure where the card moves unread.
            if (!(comeStava && scrittura->pagaAlBanco(v.operazione, v.TI_PO, importo)))
                db.execute(
                    QStringLiteral("UPDATE vlm_01t SET PAGATO = COALESCE(PAGATO, 0) + ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                    {importo.toVariant(), v.operazione, v.TI_PO});
            posting::ArrayContabili inc;
            posting::righePagamento(inc, i.cliente, QStringLiteral("C"), i.bancomat ? ctx().CONTOpos : ctx().CONTOcassa,
                                    importo, true);
            for (int k = 3; k <= 7; ++k) {
                inc.tipo[k] = QStringLiteral("C");
                inc.sezione[k] = QStringLiteral("A");
            }
            // The collection has no saved entry of its own: the sale's stays as it was posted.
            posting::ArrayContabili nessuna;
            const QDate dataTestata = testa.EOF_() ? QDate() : testa[QStringLiteral("DATA")].date();
            posting::Registrazione r =
                interno::registrazioneVendita(v, QStringLiteral("INC"), operazioneContabile, true, i.bancomat);
            r.dataIns = dataTestata.isValid() ? dataTestata : ctx().DATAlavoro;
            r.righe.datains[1] = i.dataIncasso;
            r.righe.datains[2] = i.dataIncasso;
            db::Recordset coge;
            if (entrataUguale)
                r.dette = [&](const RigaContabile& riga) { scrittura->aggiunta(riga); };
            else
                coge = db.openRecordset(
                    QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
                    {v.operazione, v.TI_PO});
            posting::REGISTRAcontabile(r, inc, nessuna, coge);
            // The sale's entry and its collection are lines of the sale's own: told as written, or
            // as the entry's recordset now holds them; its header took only what it was paid.
            if (entrataUguale)
                scrittura->muoviDette();
            else
                scrittura->muoviProprie(v.operazione, v.TI_PO, coge);
            t.commit();
        });
    } catch (const posting::PostingRefused&) {
        return e;
    } catch (const JetError& err) {
        errore(err);
        return e;
    }
    if (e.chiusa) {
        MsgBox(QStringLiteral("Attenzione: Operazione già chiusa."), dialogs::vbOKOnly);
        return e;
    }
    salvati = copia;
    e.registrato = true;
    e.importo = importo;
    e.dovuto = dovuto;
    e.resto = i.ricevuto - importo;
    return e;
}

namespace {

// One collection of a counter sale: a registration of its own, apart from its entry, that
// settles the customer; what it put on the cash and the card (Dare less Avere).
struct Riscossione {
    qint64 numero = 0;
    Currency cassa;
    bool divisibile = true; // each of its lines carries the amount itself (a collection's two)
};

void cambiaConto(db::Database& db, qint64 rowid, const QString& tipo, const QString& da, const QString& a,
                 Currency importo, const QString& sezione) {
    if (da.compare(a, Qt::CaseInsensitive) == 0)
        return;
    if (!importo.isZero()) {
        movimentaSaldo(db, tipo, da, importo, sezione, -1);
        movimentaSaldo(db, tipo, a, importo, sezione, 1);
    }
    db.execute(QStringLiteral("UPDATE vlm_01m SET CONTO = ? WHERE rowid = ?"), {a, rowid});
}

} // namespace

void portaIncassi(db::Database& db, const VenditaAperta& v, const QString& tabella, qint64 operazione,
                  const QString& cliente) {
    const QString destinazione =
        tabella.trimmed().toLower() == QLatin1String("vlm_01tb") ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t");
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT IFNULL(OPERCO, 0) AS OPERCO, IFNULL(TOTALEL, 0) AS TOTALEL, "
                                                      "IFNULL(STORNO_AV, 0) AS STORNO_AV FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                                      "TIPO = ?"),
                                       {v.operazione, v.TI_PO});
    if (h.EOF_())
        return;
    const qint64 operco = h[QStringLiteral("OPERCO")].toLong();
    // What stays on the counter charges this: the rows left and the copies of earlier sales it
    // took back.
    const Currency resta = addebito(db, v, h);
    h.Close();

    std::vector<Riscossione> riscossioni;
    {
        db::Recordset m = db.openRecordset(
            QStringLiteral("SELECT OPERAZIONE, UPPER(TRIM(IFNULL(TCLIFOR, ''))) AS TC, CONTO, UPPER(TRIM(IFNULL(SEZIONE, ''))) "
                           "AS SEZ, IFNULL(IMPORTODOC, 0) AS IMPORTO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                           "OPERAZIONE <> ? ORDER BY OPERAZIONE, NUMRIGA"),
            {v.operazione, v.TI_PO, operco});
        std::map<qint64, Riscossione> perNumero;
        std::set<qint64> conCliente;
        std::vector<std::pair<qint64, Currency>> importi;
        for (; !m.EOF_(); m.MoveNext()) {
            const qint64 n = m[QStringLiteral("OPERAZIONE")].toLong();
            Riscossione& r = perNumero[n];
            r.numero = n;
            const Currency importo = m[QStringLiteral("IMPORTO")].cur();
            importi.push_back({n, importo});
            const QString tc = m[QStringLiteral("TC")].str();
            if (tc == QLatin1String("C"))
                conCliente.insert(n);
            if (tc == QLatin1String("O") && (stessoConto(m[QStringLiteral("CONTO")].str(), ctx().CONTOcassa) ||
                                             stessoConto(m[QStringLiteral("CONTO")].str(), ctx().CONTOpos)))
                r.cassa += m[QStringLiteral("SEZ")].str() == QLatin1String("D") ? importo : -importo;
        }
        // A line whose amount is not the collection's own (more lines than a collection's) keeps
        // the registration whole.
        for (const auto& [n, importo] : importi) {
            Riscossione& r = perNumero[n];
            if (importo != r.cassa && importo != -r.cassa)
                r.divisibile = false;
        }
        for (const auto& [n, r] : perNumero)
            if (conCliente.count(n))
                riscossioni.push_back(r);
    }
    Currency incassato;
    for (const Riscossione& r : riscossioni)
        incassato += r.cassa;
    if (riscossioni.empty())
        return;
    // With nothing left on the counter every collection goes. Otherwise what the part moved was
    // paid: what the sale collected beyond what stays charges, taken from the collections that
    // brought money in (a refund of copies taken back stays with them), never below nothing.
    Currency porta = resta.isZero() ? incassato : incassato - resta;
    if (!resta.isZero() && porta <= Currency())
        return;

    DifferenzaInCorso daVendita(db, {QStringLiteral("vlm_01t"), v.operazione, v.TI_PO});
    DifferenzaInCorso daDestinazione(db, {destinazione, operazione, v.TI_PO});
    const auto sposta = [&](qint64 numero) {
        db::Recordset l = db.openRecordset(
            QStringLiteral("SELECT rowid, UPPER(TRIM(IFNULL(TCLIFOR, ''))) AS TC, CONTO, UPPER(TRIM(IFNULL(SEZIONE, ''))) AS "
                           "SEZ, IFNULL(IMPORTODOC, 0) AS IMPORTO FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND "
                           "TIPOMOMA = ?"),
            {numero, v.operazione, v.TI_PO});
        for (; !l.EOF_(); l.MoveNext())
            if (l[QStringLiteral("TC")].str() == QLatin1String("C"))
                cambiaConto(db, l[QStringLiteral("rowid")].toLong(), QStringLiteral("C"), l[QStringLiteral("CONTO")].str(),
                            cliente, l[QStringLiteral("IMPORTO")].cur(), l[QStringLiteral("SEZ")].str());
        db.execute(QStringLiteral("UPDATE vlm_01m SET OPERMOMA = ?, EXOPERMOMA = ? WHERE OPERAZIONE = ? AND OPERMOMA = ? AND "
                                  "TIPOMOMA = ?"),
                   {operazione, v.operazione, numero, v.operazione, v.TI_PO});
    };
    // Part of a collection: its lines keep the rest, a registration of their own the part moved.
    const auto divide = [&](const Riscossione& r, Currency parte) {
        const qint64 nuovo = ASSEGNAOPERAZIONEcont(db);
        db::Recordset l = db.openRecordset(
            QStringLiteral("SELECT rowid, * FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
            {r.numero, v.operazione, v.TI_PO});
        const QStringList campi = l.fieldNames();
        for (; !l.EOF_(); l.MoveNext()) {
            const Currency importo = l[QStringLiteral("IMPORTODOC")].cur();
            const Currency quota = importo < Currency() ? -parte : parte;
            const QString tc = l[QStringLiteral("TCLIFOR")].str().trimmed().toUpper();
            const QString sezione = l[QStringLiteral("SEZIONE")].str().trimmed().toUpper();
            const QString conto = l[QStringLiteral("CONTO")].str();
            db.execute(QStringLiteral("UPDATE vlm_01m SET IMPORTODOC = ? WHERE rowid = ?"),
                       {(importo - quota).toVariant(), l[QStringLiteral("rowid")].toLong()});
            QStringList colonne, segnaposti;
            QVariantList valori;
            for (const QString& c : campi) {
                const QString k = c.toUpper();
                if (k == QLatin1String("ROWID"))
                    continue;
                colonne << c;
                segnaposti << QStringLiteral("?");
                if (k == QLatin1String("OPERAZIONE"))
                    valori << nuovo;
                else if (k == QLatin1String("OPERMOMA"))
                    valori << operazione;
                else if (k == QLatin1String("EXOPERMOMA"))
                    valori << v.operazione;
                else if (k == QLatin1String("IMPORTODOC"))
                    valori << quota.toVariant();
                else if (k == QLatin1String("CONTO") && tc == QLatin1String("C"))
                    valori << cliente;
                else
                    valori << l[c].value();
            }
            db.execute(QStringLiteral("INSERT INTO vlm_01m (%1) VALUES (%2)")
                           .arg(colonne.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", "))),
                       valori);
            if (tc == QLatin1String("C") && conto.compare(cliente, Qt::CaseInsensitive) != 0) {
                movimentaSaldo(db, tc, conto, quota, sezione, -1);
                movimentaSaldo(db, tc, cliente, quota, sezione, 1);
            }
        }
    };
    if (resta.isZero()) {
        for (const Riscossione& r : riscossioni)
            sposta(r.numero);
    } else {
        // The latest collections paid for the part handed over: the earlier ones paid for what
        // an earlier receipt left on the counter.
        Currency resto = porta;
        for (auto it = riscossioni.rbegin(); it != riscossioni.rend() && resto > Currency(); ++it) {
            if (it->cassa <= Currency())
                continue;
            if (it->cassa <= resto) {
                sposta(it->numero);
                resto -= it->cassa;
            } else if (it->divisibile) {
                divide(*it, resto);
                resto = Currency();
            }
        }
        porta -= resto;
    }
    // What each header records as paid follows the money: the counter's by its own rule, the
    // document's with its card (posting/differenza_documento.h).
    db.execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = COALESCE(PAGATO, 0) - ? WHERE OPERAZIONE = ? AND TIPO = ?"),
               {porta.toVariant(), v.operazione, v.TI_PO});
    daVendita.muovi();
    daDestinazione.muovi();
    // Open or closed as what is left to collect on each now says.
    for (const auto& [t, n] : {std::pair{QStringLiteral("vlm_01t"), v.operazione}, std::pair{destinazione, operazione}})
        db.execute(QStringLiteral("UPDATE %1 SET TESTPARTITA = CASE WHEN ROUND(IFNULL(DIFFERENZA, 0), 2) = 0 THEN 'C' ELSE "
                                  "'A' END WHERE OPERAZIONE = ? AND TIPO = ?")
                       .arg(t),
                   {n, v.TI_PO});
}

Saldo AGGIORNAsaldo(db::Database& db, const VenditaAperta& v) {
    Saldo s;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT SEZIONE, SUM(IMPORTODOC) AS T FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                       "TCLIFOR = 'O' AND IMPORTODOC <> 0 GROUP BY SEZIONE"),
        {v.operazione, v.TI_PO});
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("A"))
            s.TOTALEavere = rs[QStringLiteral("T")].cur();
        else if (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("D"))
            s.TOTALEdare = rs[QStringLiteral("T")].cur();
    }
    s.TXTDIF = s.TOTALEavere - s.TOTALEdare;
    s.rosso = s.TXTDIF > Currency();
    db.execute(QStringLiteral("UPDATE vlm_01t SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = ?"),
               {s.TOTALEavere == s.TOTALEdare ? QStringLiteral("C") : QStringLiteral("A"), v.operazione, v.TI_PO});
    return s;
}

} // namespace velmo::posting
