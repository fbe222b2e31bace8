#include "posting/annulla_operazione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/blocchi.h"
#include "posting/filtri_movimenti.h"
#include "posting/fatturazione_documenti.h"
#include "posting/incassi.h"
#include "posting/iva.h"
#include "posting/partite_documento.h"
#include "posting/riepilogo_iva.h"
#include "posting/saldi.h"
#include "posting/storno_riga_vendita.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "util/edition.h"

#include <QApplication>

#include <set>

namespace velmo::posting {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

bool chiede(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

// The tables of an operation by its header table: a fixed list, never a name from outside.
struct Tabelle {
    QString testata, righe, iva;
};
bool tabelleDi(const QString& tabella, Tabelle& t) {
    const QString n = tabella.trimmed().toLower();
    if (n == QLatin1String("vlm_01t"))
        t = {S("vlm_01t"), S("vlm_01c"), S("vlm_01i")};
    else if (n == QLatin1String("vlm_01tb"))
        t = {S("vlm_01tb"), S("vlm_01cb"), S("vlm_01i")};
    else if (n == QLatin1String("vlm_pr"))
        t = {S("vlm_pr"), S("vlm_prc"), S("vlm_pri")};
    else
        return false;
    return true;
}

QString testoNumero(Currency c) { return vb::Format(c, S("0.####")); }

// The payment kinds of an automatic line and what deleting it does to its operation's header;
// the operation whose deposit in hand it lowered, or 0.
qint64 restituisceAutomatico(db::Database& db, const db::Recordset& m) {
    const QString tipo = m[S("TIPOAUTOMATISMO")].str().trimmed().toUpper();
    const char* campo = nullptr;
    int segno = 0;
    if (tipo == QLatin1String("RC")) { campo = "RIMBORSO"; segno = -1; }
    else if (tipo == QLatin1String("CV")) { campo = "ACCONPREN"; segno = -1; }
    else if (in(tipo, {"CU", "CA", "CT"})) { campo = "ACCONPREN"; segno = 1; }
    else if (tipo == QLatin1String("BA")) { campo = "BUONOINT"; segno = -1; }
    else if (in(tipo, {"BU", "BR"})) { campo = "BUONOINT"; segno = 1; }
    if (!campo || !db.fieldExists(S("vlm_01t"), S(campo)))
        return 0;
    const double importo = m[S("IMPORTODOC")].cur().toDouble() * segno;
    // A booking's deposit stays in hand on the booking when its money goes to the invoice that
    // took it as a voucher: a deposit line moved there gives it back on the booking.
    qint64 operazione = m[S("OPERMOMA")].toLong();
    const qint64 da = m[S("EXOPERMOMA")].toLong();
    if (QLatin1String(campo) == QLatin1String("ACCONPREN") && da != 0 &&
        db.scalar(S("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(TRIM(IFNULL(MENUPROV, ''))) = 'VP'"),
                  {da, m[S("TIPOMOMA")].str()})
            .isValid())
        operazione = da;
    db.execute(S("UPDATE vlm_01t SET %1 = ROUND(COALESCE(%1, 0) + ?, 4) WHERE OPERAZIONE = ? AND TIPO = ?").arg(S(campo)),
               {importo, operazione, m[S("TIPOMOMA")].str()});
    return QLatin1String(campo) == QLatin1String("ACCONPREN") && importo < 0 ? operazione : 0;
}

// The accounting lines chosen leave the balances they went into and go; an automatic line gives
// its amount back to its operation, each document whose card they were on has what it left to
// collect moved, and each open item gets its state again. The operations (and kinds) whose
// deposit in hand a deposit paid going lowered.
std::set<std::pair<qint64, QString>> rimuoveLinee(db::Database& db, const QString& dove, const QVariantList& valori) {
    std::set<std::pair<qint64, QString>> cauzioni;
    incassi::Scrittura carte(db, dove, valori);
    // What the lines settled of the documents they name is taken back from them.
    const std::vector<partite::Regolazione> regolate = partite::regolazioni(db, dove, valori);
    const std::vector<partite::Nominato> nominati = partite::nominati(db, dove, valori);
    db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE ") + dove + S(" ORDER BY OPERAZIONE, NUMRIGA"), valori);
    for (; !m.EOF_(); m.MoveNext()) {
        const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
        const QString conto = m[S("CONTO")].str();
        const QString documento = m[S("DOCUMENTO")].str();
        const Currency importo = m[S("IMPORTODOC")].cur();
        if (!m[S("TIPOAUTOMATISMO")].str().trimmed().isEmpty() && tc == QLatin1String("O"))
            if (const qint64 op = restituisceAutomatico(db, m))
                cauzioni.insert({op, m[S("TIPOMOMA")].str()});
        // A party deleted since holds no balance to take the line out of.
        const QString tabella = tabellaAnagrafica(tc);
        if (!tabella.isEmpty() && !importo.isZero() &&
            !db.scalar(S("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabella), {conto}).isNull())
            movimentaSaldo(db, tc, conto, importo, m[S("SEZIONE")].str().trimmed().toUpper(), -1);
        m.Delete();
        if (documento.isEmpty())
            continue;
        const QString stato = CONTROLLApartita(db, documento, tc, conto);
        const QString parte = tc == QLatin1String("C") ? S("C") : S("F");
        const QVariant primo = db.scalar(S("SELECT rowid FROM vlm_01m WHERE DOCUMENTO = ? AND CONTO = ? AND IMPORTODOC <> 0 "
                                           "AND TCLIFOR = ? ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
                                         {documento, conto, parte});
        if (!primo.isNull())
            db.execute(S("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?"), {stato, primo});
    }
    m.Close();
    carte.muovi();
    partite::applicaDifferenza(db, regolate, {});
    partite::aggiornaStati(db, nominati);
    return cauzioni;
}

// Takes one row back: its share of the VAT summary, then its stock, booking, order and party
// counters. A row that stands for no stock movement (filtri_movimenti.h: a copy made by
// invoicing, an extra description line) gives nothing back.
void annullaRiga(db::Database& db, const Tabelle& t, db::Recordset& testata, db::Recordset& corpo, db::Recordset& iva,
                 const QString& kind, bool stornaContabilita) {
    const QString codice = corpo[S("CODICE")].str();
    const Currency qua = corpo[S("QUA")].cur();
    const bool conIva = !iva.EOF_();
    const QString tipoDoc = stornaContabilita && conIva ? iva[S("TIPO")].str() : corpo[S("TIPO")].str();
    const bool scode = testata[S("SCODE")].str().toUpper() == QLatin1String("S");
    QString codivaArt, descriz, tart, codicefo;
    Currency peso;
    db::Recordset art = db.openRecordset(S("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (!art.EOF_()) {
        codivaArt = art[S("CODIVA")].str();
        descriz = art[S("DESCRIZ")].str();
        tart = art[S("TART")].str().toUpper();
        codicefo = art[S("CODICEFO")].str();
        peso = art[S("PESO")].cur();
    }
    art.Close();
    const QString tqua = corpo[S("TQUA")].str().toUpper();
    const QString tipof = corpo[S("TIPOF")].str().toUpper();
    QString maga = corpo[S("MAGA")].str().toUpper();
    if (maga.isEmpty())
        maga = ctx().DEPOSITOprincipale;
    const Currency prezzo = corpo[S("PREZZO")].cur(), variaz = corpo[S("VARIAZ")].cur();
    Currency s1 = corpo[S("SCO1")].cur(), s2 = corpo[S("SCO2")].cur(), s3 = corpo[S("SCO3")].cur(),
             s4 = corpo[S("SCO4")].cur();
    // An article gone from the registry is still taken back, at the row's own VAT code.
    QString codiceIva = codivaArt.isEmpty() ? corpo[S("CODIVA")].str() : codivaArt;
    // A supplier's gift kept from consignment ("DO", reversed as "CDOF") has no VAT share either.
    const bool senzaIva = in(tqua, {"VP", "RE", "OC", "OF", "DO", "CDOF"}) || in(kind, {"PREVENTIVI", "VENDITE_B", "SAGGI"}) || !conIva;
    if (!senzaIva) {
        Currency a1 = s1, a2 = s2, a3 = s3, a4 = s4;
        Currency imponibile = SCORPORAprezzo(prezzo, a1, a2, a3, a4, variaz, scode, codiceIva,
                                             testata[S("CODIVA")].str(), tipoDoc, false, true);
        a1 = s1, a2 = s2, a3 = s3, a4 = s4;
        Currency imposta = SCORPORAprezzo(prezzo, a1, a2, a3, a4, variaz, scode, codiceIva, testata[S("CODIVA")].str(),
                                          tipoDoc, true, false);
        if (!(imponibile + imposta).isZero()) {
            REGISTRAiva::SOMMAivariga(imponibile, imposta, codiceIva, qua, {t.iva, iva[S("OPERMAGA")].toLong(), iva[S("TIPO")].str()},
                                      REGISTRAiva::STORNA, {}, testata[S("DATA")].date(),
                                      {prezzo, s1, s2, s3, s4, variaz}, {testata[S("CODIVA")].str(), testata[S("TIPO")].str()},
                                      scode);
            iva.Requery();
        }
    }
    // The rows this document acquired from delivery notes were given back before, with their
    // stock side: their own movement is taken back here like any other row's.
    RigaMovimento m;
    m.codice = codice;
    m.legatoa = corpo.hasField(S("LEGATOA")) ? corpo[S("LEGATOA")].str() : QString();
    m.operazione = corpo[S("OPERAZIONE")].toLong();
    m.opefatdif = corpo[S("OPEFATDIF")].toLong();
    if (corpo.hasField(S("OPE_AP")))
        m.opeAp = corpo[S("OPE_AP")].toLong();
    m.tqua = corpo[S("TQUA")].str();
    if (!rappresentaMovimento(m))
        return;
    RigaStorno s;
    s.tipo = corpo[S("TIPO")].str();
    s.tqua = corpo[S("TQUA")].str();
    s.codice = codice;
    s.colli = corpo[S("COLLI")].cur();
    s.qua = qua;
    s.prezzo = prezzo;
    s.sco1 = s1;
    s.sco2 = s2;
    s.sco3 = s3;
    s.sco4 = s4;
    s.programma = kind;
    s.scontoDefiscalizzato = scode ? -1 : 0;
    s.codiva = codivaArt;
    s.codivaTestata = testata[S("CODIVA")].str();
    // A booking with supplier order (a sale's or a sample copy's) takes back what it ordered.
    if ((tqua == QLatin1String("VP") || tqua == QLatin1String("SP")) && tipof == QLatin1String("F5") &&
        !corpo[S("FORNIT")].str().trimmed().isEmpty())
        s.quaOrdine = corpo.hasField(S("QUAORDINE")) && !corpo[S("QUAORDINE")].isNull() ? corpo[S("QUAORDINE")].cur() : qua;
    s.numper = corpo[S("NUMPER")].str();
    s.testata = &testata;
    s.corpo = &corpo;
    s.iva = &iva;
    s.modifica = corpo[S("NUMRIG")].toInt();
    s.numrig = s.modifica;
    s.descriz = descriz;
    // The order line is the one the row ordered from, whatever the article's supplier is now.
    s.fornit = corpo[S("FORNIT")].str().trimmed().isEmpty() ? codicefo : corpo[S("FORNIT")].str();
    s.parte = testata[S("CLIFOR")].str();
    s.tipoVariante = tart;
    s.tipof = corpo[S("TIPOF")].str();
    s.maga = maga;
    s.peso = peso;
    STORNArecord::STORNAriga(s);
}

void eliminaDocumento(db::Database& db, const OperazioneDaEliminare& o, const QString& kind, bool storna) {
    Tabelle t;
    tabelleDi(o.tabella, t);
    const bool preventivo = t.testata == QLatin1String("vlm_pr");
    db::Recordset testata = db.openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata),
                                             {o.operazione, o.tipo});
    if (testata.EOF_()) {
        const QString testo = S("Attenzione: Operazione non trovata.");
        MsgBox(testo);
        throw PostingRefused(testo);
    }
    const qint64 operco = testata[S("OPERCO")].toLong();
    db::Recordset iva = db.openRecordset(S("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t.iva), {o.operazione, o.tipo});
    db::Recordset corpo = db.openRecordset(
        S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(t.righe), {o.operazione, o.tipo});
    // The notes' money its own lines stand beside goes back before those lines go, with the
    // refunds paid out of it.
    if (storna && t.testata == QLatin1String("vlm_01t"))
        RESTITUISCEalleBolle(db, o.operazione, o.tipo);
    // Rows taken from other documents' rows go back there first (part quantities, header
    // totals, marks), and a bought consignment row is taken back as it was written.
    if (!preventivo) {
        acquisiti::restituisceDocumento(db, o.operazione, o.tipo, t.righe);
        corpo.Requery();
    }
    QList<int> numeri;
    for (; !corpo.EOF_(); corpo.MoveNext())
        numeri << corpo[S("NUMRIG")].toInt();
    for (int n : numeri) {
        for (corpo.Requery(); !corpo.EOF_() && corpo[S("NUMRIG")].toInt() != n;)
            corpo.MoveNext();
        if (corpo.EOF_())
            continue;
        if (!corpo[S("CODICE")].str().isEmpty()) {
            if (o.annullaRigaPropria)
                o.annullaRigaPropria(db, corpo);
            annullaRiga(db, t, testata, corpo, iva, kind, storna);
        }
        corpo.Delete();
    }
    // A counter sale takes back the copies of earlier sales it took back, whichever window deletes it.
    if (t.testata == QLatin1String("vlm_01t") && o.tipo == QLatin1String("VF") &&
        testata[S("MENUPROV")].str().trimmed().toUpper() == QLatin1String("VB"))
        ANNULLAstorniprecedenti(db, o.operazione);

    // A purchase takes its own summary and entry with it whatever the setting of which purchases
    // post: one that never posted has none to take.
    if (kind == QLatin1String("VENDITE_B"))
        storna = false;
    // A sale suspended at the counter and kept among the vouchers has a summary of its own: it
    // goes with it too.
    if (storna || preventivo || kind == QLatin1String("VENDITE_B"))
        db.execute(S("DELETE FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t.iva), {o.operazione, o.tipo});
    // Its own lines (the entry and its collections) leave the balances; lines another
    // document moved onto it go back there below. A delivery note's collections go with it; a
    // collection the journal named it by stays the deleted document's.
    if (storna || kind == QLatin1String("VENDITE_B"))
        partite::lasciaAlDocumento(db, o.operazione, o.tipo);
    if (storna || kind == QLatin1String("VENDITE_B"))
        rimuoveLinee(db,
                     S("(OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA IN (0, ?)) OR "
                       "(? <> 0 AND OPERAZIONE = ? AND TIPOMOMA = ? AND EXOPERMOMA IN (0, ?))"),
                     {o.operazione, o.tipo, o.operazione, operco, operco, o.tipo, o.operazione});
    // The window that shows it holds it: its holder's record goes with it.
    liberaAbbandonato(db, {t.testata, o.operazione, o.tipo});
    const QString numero = testata[S("FAT")].str().trimmed();
    testata.Delete();

    // A quote shares number and kind with the sales: nothing else belongs to it.
    if (preventivo)
        return;
    for (const char* l : {"vlm_01f", "vlm_SCADENZE", "vlm_RIBA", "vlm_VUO"})
        if (db.tableExists(S(l)))
            db.execute(S("DELETE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(S(l)), {o.operazione, o.tipo});
    LIBERAfatturati(db, o.operazione, o.tipo, numero);
}

} // namespace

FrasiEliminazione frasiEliminazione(const QString& programma) {
    const QString k = programma.trimmed().toUpper();
    struct Voce {
        const char* tipo;
        const char* prima;
        const char* seconda;
        bool ridotta; // the reduced edition has it too
    };
    static const Voce voci[] = {
        {"SAGGI", "l'operazione di scarico saggi", "dell'operazione di scarico saggi", true},
        {"PREVENTIVI", "il preventivo", "del preventivo", true},
        {"CL_NOTE", "il reso da cliente", "del reso da cliente", true},
        {"FO_NOTE", "il reso fornitore", "del reso fornitore", true},
        {"CARICO", "il carico di magazzino", "del carico di magazzino", true},
        {"ACQUISTI", "il carico di magazzino", "del carico di magazzino", false},
        {"COGE", "il movimento contabile", "il movimento contabile", false},
        {"VENDITE_P", "la vendita", "", false},
        {"VENDITE_F", "la vendita", "", false},
        {"ELIMINA-INCASSO", "l'incasso", "", false},
    };
    const bool ridotta = util::currentEdition().fatturazioneRidotta;
    for (const Voce& v : voci)
        if (k == QLatin1String(v.tipo) && (v.ridotta || !ridotta))
            return {S(v.prima), S(v.seconda)};
    return {S("la vendita"), S("della vendita")};
}

bool rimuoveOperazioneVuota(db::Database& db, const QString& tabella, qint64 operazione, const QString& tipo) {
    Tabelle t;
    if (!tabelleDi(tabella, t))
        return false;
    const QString chiave = S(" WHERE OPERAZIONE = ? AND TIPO = ?");
    const QVariantList k{operazione, tipo};
    return db::riprovaSeOccupato(db, [&] {
        db::Transaction tr(db);
        db::Recordset h = db.openRecordset(
            S("SELECT OPERCO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND COALESCE(TOTALEL, 0) = 0 AND "
              "COALESCE(TOTALEP, 0) = 0 AND COALESCE(ARTICV, 0) = 0 AND COALESCE(ARTICP, 0) = 0 AND "
              "COALESCE(SPESETRA, 0) = 0 AND COALESCE(SPESEFAT, 0) = 0 AND COALESCE(SPESEESE, 0) = 0 AND "
              "COALESCE(TCONAI, 0) = 0 AND COALESCE(PAGATO, 0) = 0")
                .arg(t.testata),
            k);
        if (h.EOF_())
            return false;
        const qint64 operco = h[S("OPERCO")].toLong();
        h.Close();
        if (db.scalar(S("SELECT 1 FROM %1").arg(t.righe) + chiave + S(" LIMIT 1"), k).isValid() ||
            db.scalar(S("SELECT 1 FROM vlm_acquisiti") + chiave + S(" LIMIT 1"), k).isValid())
            return false;
        // Its lines, by the operation or by its entry's number: all of its own entry, all at 0.
        const QString linee = S("FROM vlm_01m WHERE TIPOMOMA = ? AND (OPERMOMA = ? OR (? <> 0 AND OPERAZIONE = ?))");
        const QVariantList l{tipo, operazione, operco, operco};
        if (db.scalar(S("SELECT 1 ") + linee + S(" AND (OPERAZIONE <> ? OR COALESCE(IMPORTODOC, 0) <> 0) LIMIT 1"),
                      QVariantList(l) << operco)
                .isValid())
            return false;
        db.execute(S("DELETE ") + linee, l);
        db.execute(S("DELETE FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t.iva), k);
        for (const char* c : {"vlm_01f", "vlm_SCADENZE", "vlm_RIBA", "vlm_VUO"})
            if (db.tableExists(S(c)))
                db.execute(S("DELETE FROM %1").arg(S(c)) + chiave, k);
        liberaAbbandonato(db, {t.testata, operazione, tipo});
        db.execute(S("DELETE FROM %1").arg(t.testata) + chiave, k);
        tr.commit();
        return true;
    });
}

QString CONTROLLApartita(db::Database& db, const QString& documento, const QString& tipo, const QString& conto) {
    if (documento.isEmpty() || tipo.isEmpty() || conto.isEmpty())
        return S("A");
    const QString parte = tipo.toUpper() == QLatin1String("C") ? S("C") : S("F");
    db::Recordset r = db.openRecordset(S("SELECT UPPER(SEZIONE) AS S, IMPORTODOC FROM vlm_01m WHERE DOCUMENTO = ? AND "
                                         "CONTO = ? AND IMPORTODOC <> 0 AND TCLIFOR = ?"),
                                       {documento, conto, parte});
    Currency dare, avere;
    for (; !r.EOF_(); r.MoveNext()) {
        const QString s = r[S("S")].str();
        if (s == QLatin1String("D"))
            dare += r[S("IMPORTODOC")].cur();
        else if (s == QLatin1String("A"))
            avere += r[S("IMPORTODOC")].cur();
    }
    if (dare == avere)
        return S("C");
    // A difference of at most one cent either way, once rounded to cents, is settled. One rule
    // for both sides: a supplier's invoice stands in Avere, so credit above debit is open too.
    Currency differenza = Currency::parse(vb::Format(dare - avere, S("0.00")));
    if (differenza < Currency())
        differenza = -differenza;
    return differenza >= Currency::parse(S("0,02")) ? S("A") : S("C");
}

bool ELIMINAoperazione(const OperazioneDaEliminare& o) {
    if (!ctx().DBazienda)
        return false;
    return ELIMINAoperazione(*ctx().DBazienda, o, ctx().UTENTEabilitatomodifiche);
}

bool ELIMINAoperazione(db::Database& db, const OperazioneDaEliminare& o, bool UTENTEabilitatomodifiche) {
    if (!UTENTEabilitatomodifiche) {
        MsgBox(S("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOKOnly);
        return false;
    }
    QString kind = o.programma.trimmed().toUpper();
    Tabelle t;
    const bool soloContabile = in(kind, {"COGE", "ELIMINA-INCASSO"}) && !util::currentEdition().fatturazioneRidotta;
    if (!soloContabile && !tabelleDi(o.tabella, t)) {
        MsgBox(S("Attenzione: Operazione non trovata."));
        return false;
    }
    if (!soloContabile && t.testata != QLatin1String("vlm_pr")) {
        // A document an invoice took may not go: the invoice charges what it stands for (the
        // invoice's deletion frees it first).
        const qint64 fatturata =
            db.scalar(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata),
                      {o.operazione, o.tipo})
                .toLongLong();
        if (fatturata != 0 && fatturata != o.operazione) {
            MsgBox((t.testata == QLatin1String("vlm_01tb") ? S("Attenzione: Impossibile eliminare ddt già fatturato")
                                                           : S("Attenzione: Impossibile eliminare, operazione già fatturata")) +
                   S(" (operazione di magazzino ") + QString::number(fatturata) + S(")."));
            return false;
        }
        // Nor one whose rows another document took: they stay that document's until it gives
        // them back (its deletion, or the row taken back).
        if (const qint64 presa = acquisiti::presaDa(db, t.righe, o.operazione, o.tipo)) {
            MsgBox(S("Attenzione: Impossibile eliminare, righe già acquisite (operazione di magazzino ") +
                   QString::number(presa) + S(")."));
            return false;
        }
    }
    const FrasiEliminazione f = frasiEliminazione(kind);
    if (!chiede(S("Sicuri di eliminare ") + f.prima + S("? ")))
        return false;
    if (!f.seconda.isEmpty() && !chiede(S("Confermi la cancellazione ") + f.seconda + S(" e dei relativi movimenti ? ")))
        return false;
    const bool storna = !in(kind, {"SAGGI", "PREVENTIVI", "VENDITE_B"});

    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursore {
        ~Cursore() { QApplication::restoreOverrideCursor(); }
    } cursore;
    try {
        db::Transaction tr(db);
        if (soloContabile) {
            // A journal entry is every row of its number, whatever operation each row names;
            // the opening movements that share a number are no part of it.
            const bool registrazione = kind == QLatin1String("COGE");
            QString dove = registrazione ? S("OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC'") : S("OPERAZIONE = ? AND TIPOMOMA = ?");
            QVariantList valori{o.operazione};
            if (!registrazione)
                valori << o.tipo;
            if (kind == QLatin1String("ELIMINA-INCASSO") && !o.righeIncasso.isEmpty()) {
                QStringList segnaposti;
                for (int n : o.righeIncasso) {
                    segnaposti << S("?");
                    valori << n;
                }
                dove += S(" AND NUMRIGA IN (") + segnaposti.join(QLatin1Char(',')) + S(")");
            }
            // What a collection paid of its document goes back with it, from its page or from the
            // journal: the document's card moves its paid amount (a counter sale's apart).
            if (o.restituiscePagato || registrazione)
                partite::applicaPagati(db, partite::pagati(db, dove, valori), {});
            // A deposit paid may go only while what it paid is still in hand: a use of it goes first.
            for (const auto& [op, tipo] : rimuoveLinee(db, dove, valori))
                if (db.scalar(S("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ? AND ROUND(IFNULL(ACCONPREN, 0), 2) < 0"),
                              {op, tipo})
                        .isValid()) {
                    const QString testo = S("Attenzione: Importo digitato maggiore della cauzione versata.");
                    MsgBox(testo);
                    throw PostingRefused(testo);
                }
            if (registrazione)
                dimenticaBloccoRegistrazione(db, o.operazione);
        } else {
            eliminaDocumento(db, o, kind, storna);
        }
        tr.commit();
    } catch (const PostingRefused&) {
        return false; // reported where it was refused; nothing of the deletion stays
    } catch (const JetError& e) {
        MsgBox(S("Attenzione: Eliminazione non eseguita (") + dettaglioErrore(e) +
               S(")."));
        return false;
    }
    return true;
}

} // namespace velmo::posting
