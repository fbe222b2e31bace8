/*
 * Carries the generic customer's open operations from last year's archive into the open one.
 * RIPRENDEsospesi checks user and accounts, selects the operations and handles them one by one,
 * stopping at the first failure. For each, RIPORTAoperazione runs one transaction: NUOVAoperazione
 * takes the numbers and writes header, VAT record and zero entry, then RIPRENDEoperazione adds
 * deposit and rows, recalculates the totals and rewrites the entry. The old operation is marked
 * afterwards with the new number, and a copy found from an earlier run is only marked.
 */
#include "yearend/riporto_sospesi.h"

#include "bookings/prenot_annoprec.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/interfaccia.h"
#include "posting/numerazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/totali.h"
#include "yearend/riporto_conti.h"
#include "yearend/riporto_registrazione.h"

namespace velmo::yearend {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QString GENERICO = QStringLiteral("CL-GE");

QVariant testo(const QVariant& v) { return v.isNull() ? QVariant(QString()) : v; }

// Of the rows of last year's operation only the bookings and the used books left on deposit
// stay open: they become rows of this year's operation, moving this year's counters. A title
// missing from this year's articles stops the operation, named.
void RIPRENDErighe(db::Database& db, db::Database& precedente, qint64 nuova, qint64 vecchia) {
    // Titles are checked before the rows are added, each code once thanks to DISTINCT. The
    // exception leaves the transaction of RIPORTAoperazione uncommitted, so the new header goes
    // too.
    db::Recordset r = precedente.openRecordset(
        s("SELECT DISTINCT CODICE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
          "UPPER(IFNULL(TQUA, '')) IN ('VP', 'DU') AND IFNULL(CODICE, '') <> ''"),
        {vecchia});
    for (; !r.EOF_(); r.MoveNext()) {
        const QString codice = r[s("CODICE")].str();
        if (!db.scalar(s("SELECT 1 FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice}).isValid())
            throw JetError(jet::NoCurrentRecord, s("articolo ") + codice + s(" inesistente nell'anno attuale"));
    }
    bookings::AGGIUNGerigheannoprec(db, precedente, nuova, vecchia);
}

// Has to run before RISCRIVEregistrazione, which reads the totals stored here. A false result
// becomes an exception, so an operation without totals is not committed.
void RICALCOLAtotali(db::Database& db, qint64 nuova) {
    db::Recordset testa = db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {nuova});
    db::Recordset corpo = db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"),
                                           {nuova});
    db::Recordset iva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {nuova});
    if (!posting::RICALCOLAopemaga::RICALCOLAtotali(s("vendite"), testa, corpo, iva))
        throw JetError(jet::Generic, s("totali dell'operazione non ricalcolati"));
}

} // namespace

// When the interface check fails, the account check is skipped and no missing account is named, so
// RIPRENDEsospesi returns without a message box of its own.
EsitoConti CONTROLLAconti(db::Database& corrente) {
    EsitoConti e;
    QString tipo = s("VE");
    e.interfaccia = posting::CONTROLLAinterfaccia(tipo);
    if (!e.interfaccia)
        return e;
    e.mancante = CONTROLLAconti(corrente, false);
    return e;
}

// Wider than the filter of SELEZIONAsospesi, which takes unmarked operations only: here a marked
// one still counts if it has a school or MENUPROV 'VP'. The deposits summed by depositiRiportati
// thus stay the same before and after the carry-over. An operation with a school and a deposit of
// 15.00 counts for 15.00 with IMPORTATO 0 and still does once IMPORTATO is 41.
QString condizioneSospese() {
    // Every operation the generation marked stands in it, carried or not; so do the others
    // never carried. One without the buyer's name is never carried.
    return s("TIPO = ? AND CLIFOR = ? AND (FAT = ? OR FAT = ? OR FAT IS NULL) AND (ARTICP <> 0 OR DIFFERENZA <> 0) "
             "AND TRIM(IFNULL(NOME, '')) <> '' AND (IFNULL(IMPORTATO, 0) = 0 OR IFNULL(SCUOLA, '') <> '' OR "
             "MENUPROV = 'VP')");
}

// The values follow the order of the four placeholders in condizioneSospese: TIPO, CLIFOR, then
// FAT twice. Change both together.
QVariantList parametriSospese() { return {s("VF"), GENERICO, s("0"), QString()}; }

std::vector<OperazioneSospesa> SELEZIONAsospesi(db::Database& precedente) {
    // An archive of an older version may lack the carry-over's fields.
    allineaTabella(precedente, s("vlm_01t"));
    db::Recordset r = precedente.openRecordset(
        s("SELECT OPERAZIONE, NOME, VIA, CITTA, CAP, DOCUMENTO, TELEFONO, EMAIL, SCUOLA, CLASSE, SEZIONE, CLIFOR, "
          "TCLIFOR, DIFFERENZA FROM vlm_01t WHERE (IMPORTATO IS NULL OR IMPORTATO = 0) AND TIPO = ? AND CLIFOR = ? "
          "AND (FAT = ? OR FAT = ? OR FAT IS NULL) AND (ARTICP <> 0 OR DIFFERENZA <> 0) ORDER BY OPERAZIONE"),
        {s("VF"), GENERICO, s("0"), QString()});
    // Fields stay variants so that a null can still be told apart when NUOVAoperazione chooses its
    // substitute. Operations with a blank name are returned too; RIPRENDEsospesi counts and skips
    // them.
    std::vector<OperazioneSospesa> v;
    for (; !r.EOF_(); r.MoveNext()) {
        OperazioneSospesa o;
        o.operazione = r[s("OPERAZIONE")].toLong();
        o.nome = r[s("NOME")].value();
        o.via = r[s("VIA")].value();
        o.citta = r[s("CITTA")].value();
        o.cap = r[s("CAP")].value();
        o.documento = r[s("DOCUMENTO")].value();
        o.telefono = r[s("TELEFONO")].value();
        o.email = r[s("EMAIL")].value();
        o.scuola = r[s("SCUOLA")].value();
        o.classe = r[s("CLASSE")].value();
        o.sezione = r[s("SEZIONE")].value();
        o.clifor = r[s("CLIFOR")].value();
        o.tclifor = r[s("TCLIFOR")].value();
        o.differenza = r[s("DIFFERENZA")].cur();
        v.push_back(o);
    }
    return v;
}

QString CLASSEnuova(db::Database& corrente, const QString& scuola, const QVariant& classe) {
    return bookings::nuovaClasse(corrente, scuola, classe.isNull() ? s("0") : classe.toString()).classe;
}

// Recognises copies by what NUOVAoperazione writes: the old number in both OPE_AP and RIFOPEAP,
// and MENUPROV 'VP'. Changing one side alone would make a later run miss a copy whose mark failed
// and carry it twice. emplace keeps the first entry, so if 12 and 40 both copy operation 350, the
// map gives 12.
std::map<qint64, qint64> OPERAZIONIriportate(db::Database& corrente) {
    std::map<qint64, qint64> copie;
    db::Recordset r = corrente.openRecordset(
        s("SELECT OPE_AP, OPERAZIONE FROM vlm_01t WHERE TIPO = 'VF' AND IFNULL(OPE_AP, 0) <> 0 AND OPE_AP = RIFOPEAP "
          "AND UPPER(IFNULL(MENUPROV, '')) = 'VP' ORDER BY OPERAZIONE"));
    for (; !r.EOF_(); r.MoveNext())
        copie.emplace(r[s("OPE_AP")].toLong(), r[s("OPERAZIONE")].toLong());
    return copie;
}

NuovaOperazione NUOVAoperazione(db::Database& corrente, const OperazioneSospesa& v) {
    const Context& c = ctx();
    QString area = s("VENDITE");
    const QString numeri = posting::NUOVAope(corrente, area);
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    if (sep < 0)
        throw JetError(jet::Generic, s("numeri dell'operazione non assegnati"));
    NuovaOperazione n;
    // Both numbers come in one text around the separator: "1250_-873" has it at position 4, so the
    // operation is 1250 and the accounting number, read from position 6, is 873.
    n.operazione = numeri.left(sep).toLongLong();
    n.operco = qint32(numeri.mid(sep + 2, 10).toLong());
    // The company record's counters may lag behind the archive: a number in use is never taken twice.
    if (corrente.scalar(s("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO IN ('VF', 'NC')"), {n.operazione})
            .isValid())
        throw JetError(jet::DuplicateKey,
                       s("il numero di operazione ") + QString::number(n.operazione) + s(" è già usato"));
    // Rows of whatever TIPOMOMA count here, so the new entry does not share its accounting number
    // with another one.
    if (corrente.scalar(s("SELECT 1 FROM vlm_01m WHERE OPERAZIONE = ?"), {n.operco}).isValid())
        throw JetError(jet::DuplicateKey, s("il numero contabile ") + QString::number(n.operco) + s(" è già usato"));

    const QString scuola = v.scuola.isNull() ? QString() : v.scuola.toString();
    // The old number goes in twice, for RIFOPEAP and OPE_AP. DIFFERENZA is left out on purpose of
    // the column list: the deposit arrives through AGGIUNGEcredito in RIPRENDEoperazione.
    corrente.execute(
        s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, OPERCO, DATA, UTENTE, RIFOPEAP, TESTPARTITA, MENUPROV, OPE_AP, NOME, "
          "VIA, CITTA, CAP, DOCUMENTO, TELEFONO, EMAIL, SCUOLA, CLASSE, SEZIONE, CLIFOR, TCLIFOR, CODIVA) "
          "VALUES (?, 'VF', ?, ?, ?, ?, 'A', 'VP', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {n.operazione, n.operco, c.DATAlavoro, c.UTENTEcorrente, v.operazione, v.operazione, testo(v.nome),
         testo(v.via), testo(v.citta), v.cap.isNull() ? QVariant(s("0")) : v.cap, testo(v.documento),
         testo(v.telefono), testo(v.email), scuola, CLASSEnuova(corrente, scuola, v.classe), testo(v.sezione),
         v.clifor.isNull() ? QVariant(GENERICO) : v.clifor, v.tclifor.isNull() ? QVariant(s("C")) : v.tclifor});
    // Comes before REGISTRAriporto, which opens header and VAT record by the new operation number.
    posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(n.operazione), s("VF"), n.operco);
    REGISTRAriporto(corrente, n.operazione, n.operco);
    return n;
}

void RIPRENDEoperazione(db::Database& corrente, db::Database& precedente, const OperazioneSospesa& v,
                        const NuovaOperazione& n) {
    if (!v.differenza.isZero())
        bookings::AGGIUNGEcredito(corrente, v.differenza, n.operazione, GENERICO);
    // With NONIMPORTAsospesi set the rows stay behind, but the deposit is still carried and the
    // totals and entry are still brought up to date.
    if (!ctx().NONIMPORTAsospesi)
        RIPRENDErighe(corrente, precedente, n.operazione, v.operazione);
    RICALCOLAtotali(corrente, n.operazione);
    RISCRIVEregistrazione(corrente, n.operazione, n.operco);
}

qint64 RIPORTAoperazione(db::Database& corrente, db::Database& precedente, const OperazioneSospesa& v) {
    // The transaction covers the open archive only and one operation at a time: a failure undoes
    // this operation and keeps those committed before it.
    db::Transaction t(corrente);
    const NuovaOperazione n = NUOVAoperazione(corrente, v);
    RIPRENDEoperazione(corrente, precedente, v, n);
    t.commit();
    return n.operazione;
}

EsitoSospesi RIPRENDEsospesi(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento) {
    EsitoSospesi e;
    if (!utenteAbilitato()) {
        e.contiMancanti = true;
        e.errore = s("Attenzione: La procedura deve essere eseguita dal server.");
        MsgBox(e.errore, dialogs::vbOKOnly);
        return e;
    }
    const EsitoConti conti = CONTROLLAconti(corrente);
    if (!conti.riuscito()) {
        e.contiMancanti = true;
        e.errore = conti.mancante;
        if (!conti.mancante.isEmpty())
            MsgBox(conti.mancante, dialogs::vbOKOnly);
        return e;
    }
    const std::vector<OperazioneSospesa> scelte = SELEZIONAsospesi(precedente);
    e.selezionate = qint64(scelte.size());
    if (scelte.empty()) {
        MsgBox(s("Attenzione: Nessuna operazione sospesa nell'anno precedente."), dialogs::vbOKOnly);
        return e;
    }
    MsgBox(s("Attenzione: \r\nTutte le eventuali operazioni con buono libro da consegnare protranno essere consultate "
             "negli archivi dell'anno precedente.\""),
           dialogs::vbOKOnly);
    // The copies an earlier run wrote, by the old operation: read once, not per operation.
    const std::map<qint64, qint64> copie = OPERAZIONIriportate(corrente);
    const qint64 m = e.selezionate;
    for (qint64 i = 0; i < m; ++i) {
        const OperazioneSospesa& v = scelte[size_t(i)];
        const QString riga = s("Operazione in elaborazione ") + QString::number(i + 1) + s(" su ") + QString::number(m) +
                             s(" record da elaborare.");
        const QString nome = v.nome.toString();
        if (nome.trimmed().isEmpty()) {
            // Without the buyer's name there is nobody to carry it for: it stays for a later run.
            if (v.nome.isNull())
                avanzamento(riga, QString(), i, m);
            ++e.senzaNome;
            continue;
        }
        // Called outside the try block, so an exception thrown by the progress callback reaches
        // the caller instead of being reported as a failed operation.
        avanzamento(riga, QString::number(v.operazione) + s("   ") + nome, i, m);
        // Declared outside the try block because the error text depends on it. If the copy fails,
        // it is still 0 and the message says nothing was carried; if only the mark fails, it holds
        // the new number, say 41, and the next run finds that copy and just marks it.
        qint64 nuova = 0;
        try {
            const auto copia = copie.find(v.operazione);
            nuova = copia == copie.end() ? 0 : copia->second;
            if (nuova != 0) {
                ++e.segnate;
            } else {
                nuova = RIPORTAoperazione(corrente, precedente, v);
                // Counted once the copy is committed, so the operation stays in riportate even if
                // the mark below fails.
                ++e.riportate;
            }
            // Marked only once its copy is in the archive.
            precedente.execute(s("UPDATE vlm_01t SET IMPORTATO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                               {nuova, v.operazione});
        } catch (const posting::PostingRefused& x) {
            e.fallita = v.operazione;
            e.errore = x.message();
        } catch (const JetError& x) {
            e.fallita = v.operazione;
            e.errore = x.description();
        }
        if (!e.errore.isEmpty()) {
            e.errore = s("Attenzione: ripresa interrotta all'operazione ") + QString::number(v.operazione) + s(" (") +
                       nome.trimmed() + s(") dell'anno precedente: ") + e.errore +
                       (nuova != 0 ? s("\nL'operazione ") + QString::number(nuova) +
                                         s(" è stata scritta: sarà solo segnata alla prossima ripresa.")
                                   : s("\nL'operazione non è stata ripresa."));
            return e;
        }
    }
    return e;
}

} // namespace velmo::yearend
