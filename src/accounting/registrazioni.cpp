/*
 * Reads, locks, checks and saves accounting entries, each held as the rows of vlm_01m that share
 * one OPERAZIONE, and runs the lookups that go with entering them. An entry travels as RigaLista
 * rows of text cells: LEGGEmovimento fills them from the archive, and salva turns them back into
 * typed lines, posting from the confirmed account and amount cells. A change matches lines to
 * stored rows by NUMRIGA, so rows without a number must first get one from RIPARAnumeririga.
 * PRENDEblocco and LIBERAblocco keep the entry's lock in STATUS and STATUS_UTENTE, which salva
 * tests again. One transaction covers the rows, the account balances and the state of the
 * documents they settle, so these move together or not at all.
 */
#include "accounting/registrazioni.h"

#include "accounting/partite.h"
#include "lookup/codici.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/lettura_cifre.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/blocchi.h"
#include "posting/numerazione.h"
#include "posting/incassi.h"
#include "posting/partite_documento.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"
#include "posting/scrittura_intera.h"
#include "posting/tipi.h"
#include "registries/servizi.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace velmo::accounting {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A date the rows keep: set, and of the year 2000 or later.
bool dataDaTenere(const QDate& d) { return d.isValid() && d.year() >= 2000; }

// Text that is no date gives an invalid QDate, which callers test with isValid before storing it.
QDate dataDi(const QString& testo) { return vb::IsDate(testo) ? vb::parseDate(testo) : QDate(); }

QString testoData(const db::FieldValue& v) {
    const QDate d = v.date();
    return d.isValid() ? vb::dateText(d) : QString();
}

// Text that cannot be read as an amount counts as zero, and salva passes over a line with a zero
// amount.
Currency importoDi(const QString& testo) {
    bool ok = false;
    const Currency c = Currency::parse(testo.trimmed(), &ok);
    return ok ? c : Currency();
}

// The rows of entry n, opening movements left out.
const char* kRigheMovimento = "SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC' "
                              "ORDER BY NUMRIGA, rowid";

// Shows the text, then throws, so no caller goes on after it. Inside salva the exception leaves
// before the commit, which is how a refusal keeps the archive as it was.
[[noreturn]] void rifiuta(const QString& testo) {
    MsgBox(testo, dialogs::vbOKOnly);
    throw posting::PostingRefused(testo);
}

} // namespace

// Inverse of parolaTipo for the three known kinds: "Cliente" gives "C", "Sottoconto" gives "O".
// Any other word comes back trimmed and in capitals, so a tag that already is a letter passes
// through as it is.
QString letteraTipo(const QString& parola) {
    const QString p = parola.trimmed().toUpper();
    if (p == QLatin1String("CLIENTE"))
        return s("C");
    if (p == QLatin1String("FORNITORE"))
        return s("F");
    if (p == QLatin1String("SOTTOCONTO"))
        return s("O");
    return p;
}

// The word becomes the row's tag, from which salva gets the letter back through letteraTipo; the
// two lists of kinds must therefore change together.
QString parolaTipo(const QString& lettera) {
    const QString l = lettera.trimmed().toUpper();
    if (l == QLatin1String("C"))
        return s("Cliente");
    if (l == QLatin1String("F"))
        return s("Fornitore");
    if (l == QLatin1String("O"))
        return s("Sottoconto");
    return l;
}

QString importoRiga(Currency importo) {
    QString t = vb::Format(importo.round(2), s("0.00"));
    if (t.startsWith(QLatin1String("0,")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0,")))
        t.remove(1, 1);
    return t;
}

// Builds the shortest text from the raw value, which counts ten-thousandths: 12.5 is raw 125000,
// becomes "12,5000" and ends as "12,5"; 100 becomes "100,0000" and ends as "100".
QString importoSemplice(Currency importo) {
    QString t = QString::number(importo.raw() / 10000) + QLatin1Char(',') +
                QStringLiteral("%1").arg(std::abs(importo.raw() % 10000), 4, 10, QLatin1Char('0'));
    // Integer division drops the sign when the whole part is zero: -0.25 is raw -2500, whose
    // quotient is 0, so the minus is put back by hand to give "-0,25".
    if (importo.raw() < 0 && importo.raw() / 10000 == 0)
        t.prepend(QLatin1Char('-'));
    // The zeros go before the comma does. The comma stops this loop, so the zeros of the whole
    // part in "100,0000" stay.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}

// --- a stored entry -----------------------------------------------------------------------

bool esisteMovimento(db::Database& db, qint64 n) {
    // An entry made up of opening movements alone counts as absent, as it does for LEGGEmovimento.
    return db.scalar(s("SELECT 1 FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC' LIMIT 1"), {n})
        .isValid();
}

namespace {
void riparaNumeri(db::Database& db, qint64 n);
EsitoBloccoCoge prende(db::Database& db, qint64 n, const QString& utente, const std::optional<QString>& cedente);
bool libera(db::Database& db, qint64 n, const QString& utente);
} // namespace

void RIPARAnumeririga(db::Database& db, qint64 n) {
    posting::scritturaIntera(db, [&] { riparaNumeri(db, n); });
}

namespace {
void riparaNumeri(db::Database& db, qint64 n) {
    db::Transaction t(db);
    // The highest number is sought over all rows of the entry, opening movements included. With
    // rows numbered 1, 0, 3, 0 it is 3, and the two unnumbered rows become 4 and 5 in rowid order;
    // numbers already given stay, since salva finds stored rows by them.
    qint64 ultima = db.scalar(s("SELECT IFNULL(MAX(NUMRIGA), 0) FROM vlm_01m WHERE OPERAZIONE = ?"), {n}).toLongLong();
    db::Recordset r = db.openRecordset(s("SELECT rowid AS riga FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(NUMRIGA, 0) = 0 "
                                         "ORDER BY rowid"),
                                       {n});
    for (; !r.EOF_(); r.MoveNext())
        db.execute(s("UPDATE vlm_01m SET NUMRIGA = ? WHERE rowid = ?"), {++ultima, r[s("riga")].toLong()});
    t.commit();
}
} // namespace

// Fills the list rows from the archive, or returns nullopt when the entry has no row besides
// opening movements. The entry's own fields (opermoma, tipomovimento, datains) come from its first
// row by NUMRIGA.
std::optional<MovimentoMemorizzato> LEGGEmovimento(db::Database& db, qint64 n) {
    db::Recordset rs = db.openRecordset(s(kRigheMovimento), {n});
    if (rs.EOF_())
        return std::nullopt;
    MovimentoMemorizzato m;
    m.operazione = n;
    // Kept as a field value because null matters further down: it decides whether incomplete rows
    // are shown.
    const db::FieldValue om = rs[s("OPERMOMA")];
    m.opermoma = om.isNull() ? QString() : om.str().toUpper();
    m.tipomovimento = rs[s("TIPOMOVIMENTO")].str().toUpper();
    m.datains = rs[s("DATAINS")].date();
    // Linked means that the first row names a nonzero operation number and its movement type is
    // not P: "1520" is linked, while "0" or a null is not. controlloModifica turns this into its
    // question.
    m.collegato = !om.isNull() && vb::IsNumeric(m.opermoma) && vb::Val(m.opermoma) != 0 &&
                  m.tipomovimento != QLatin1String("P");
    // Opening movements count here though their rows are not loaded, so that a number taken from
    // this one does not meet one of theirs.
    m.ultimaRiga = db.scalar(s("SELECT IFNULL(MAX(NUMRIGA), 0) FROM vlm_01m WHERE OPERAZIONE = ?"), {n}).toInt();
    for (; !rs.EOF_(); rs.MoveNext()) {
        // Counts the row before the test below, so righeTotali can be greater than the number of
        // rows in the list.
        ++m.righeTotali;
        const QString tipo = rs[s("TCLIFOR")].str().toUpper();
        // A row without kind or amount is left out when the first row's OPERMOMA is null; when it
        // is set, even such rows are loaded.
        const Currency importo = rs[s("IMPORTODOC")].cur();
        if ((tipo.isEmpty() || importo.isZero()) && om.isNull())
            continue;
        RigaLista r;
        const QString parola = parolaTipo(tipo);
        r.tag = parola;
        r[COL_TIPOCONTO] = parola;
        const QString conto = rs[s("CONTO")].str();
        r[COL_CONTO] = conto;
        // A kind with no registry table has no name or balance to look up, and the row then shows
        // the kind itself as its description.
        const QString tabella = posting::tabellaAnagrafica(tipo);
        if (!tabella.isEmpty()) {
            r[COL_DESCRIZIONE] = lookup::CARICAdescrizione(conto, tabella, QString());
            const QVariant saldo = db.scalar(s("SELECT SALDO FROM %1 WHERE CODICE = ?").arg(tabella), {conto});
            if (saldo.isValid() && !saldo.isNull())
                r[COL_SALDO] = caselle::testoCifra(Currency::fromVariant(saldo), caselle::Regola::importo());
        } else {
            r[COL_DESCRIZIONE] = tipo;
        }
        r[COL_SEZIONE] = rs[s("SEZIONE")].str();
        r[COL_IMPORTO] = importoRiga(importo);
        r[COL_DOCUMENTO] = rs[s("DOCUMENTO")].str();
        r[COL_ASSEGNO] = rs[s("NASSEGNO")].str();
        r[COL_DATAASS] = testoData(rs[s("DATAASS")]);
        r[COL_NUMRIGA] = QString::number(rs[s("NUMRIGA")].toInt());
        r[COL_OPERMOMA] = rs[s("OPERMOMA")].str();
        r[COL_TIPOMOMA] = rs[s("TIPOMOMA")].str();
        r[COL_DATAINS] = testoData(rs[s("DATAINS")]);
        r[COL_CAUSALE] = rs[s("DESCRIZIONE")].str();
        r[COL_SALVATA] = s("NO");
        // The confirmed cells start equal to the shown ones. salva posts from the confirmed pair,
        // so a row loaded and left alone is written with its stored account and with its amount at
        // two decimals.
        r[COL_CONTOCONF] = conto;
        r[COL_IMPORTOCONF] = r[COL_IMPORTO];
        const QDate dd = rs[s("DATADOC")].date();
        r[COL_DATADOC] = dd.isValid() ? vb::dateText(dd) : s("  /  /    ");
        m.righe.push_back(std::move(r));
    }
    // The list keeps its rows in descending order of the cheque number's text; rows without
    // one follow in the order they came.
    std::stable_sort(m.righe.begin(), m.righe.end(), [](const RigaLista& a, const RigaLista& b) {
        return a[COL_ASSEGNO].compare(b[COL_ASSEGNO], Qt::CaseInsensitive) > 0;
    });
    return m;
}

EsitoBloccoCoge PRENDEblocco(db::Database& db, qint64 n, const QString& utente, const std::optional<QString>& cedente) {
    // Releases put off earlier are tried first, so that a lock already given up does not stand in
    // the way of this one.
    posting::rilasciRimandati(db);
    const EsitoBloccoCoge e = posting::scritturaIntera(db, [&] { return prende(db, n, utente, cedente); });
    // Once the lock is taken again, a release still waiting for the same entry has to be dropped:
    // run later, it would match the same user and free the lock now in use.
    if (e.preso)
        posting::dimenticaRilascio(db, posting::chiaveRegistrazione(n));
    return e;
}

bool LIBERAblocco(db::Database& db, qint64 n, const QString& utente) {
    // The number and the user are captured by value, so the release can still run after this call
    // has returned.
    return posting::rilascioTenace(db, posting::chiaveRegistrazione(n),
                                   [n, utente](db::Database& a) { return libera(a, n, utente); });
}

namespace {
// The lock stands on the entry's first row by NUMRIGA, the same one salva tests. Reading the
// holder and writing the new one share a transaction, so two users cannot both find the entry free
// and take it.
EsitoBloccoCoge prende(db::Database& db, qint64 n, const QString& utente, const std::optional<QString>& cedente) {
    db::Transaction t(db);
    db::Recordset r = db.openRecordset(
        s("SELECT rowid AS riga, STATUS, STATUS_UTENTE FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC' "
          "ORDER BY NUMRIGA, rowid LIMIT 1"),
        {n});
    if (r.EOF_())
        throw JetError(jet::NoCurrentRecord, s("Attenzione: Operazione non trovata."));
    // STATUS set without a user name counts as free. Otherwise the lock passes to its own holder
    // again, to a user taking over from `cedente`, or to anyone when the holder's program is found
    // ended; in the remaining case the holder's name is returned and nothing changes.
    const db::FieldValue titolare = r[s("STATUS_UTENTE")];
    const bool libero = !r[s("STATUS")].toBool() || titolare.isNull();
    // The lock of a workstation of this machine whose program ended abruptly is free.
    if (!libero && titolare.str() != utente && !(cedente && titolare.str() == *cedente) &&
        !posting::bloccoRegistrazioneSpento(db, n, titolare.str()))
        return {false, titolare.str()};
    db.execute(s("UPDATE vlm_01m SET STATUS = 1, STATUS_UTENTE = ? WHERE rowid = ?"), {utente, r[s("riga")].toLong()});
    posting::annotaBloccoRegistrazione(db, n, utente);
    t.commit();
    return {true, {}};
}

// Returns false, writing nothing, when the entry has no row left or the name on its first row is
// another user's.
bool libera(db::Database& db, qint64 n, const QString& utente) {
    db::Transaction t(db);
    const QVariant titolare = db.scalar(
        s("SELECT IFNULL(STATUS_UTENTE, '') FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC' "
          "ORDER BY NUMRIGA, rowid LIMIT 1"),
        {n});
    // Another user took the entry over: it is his to free.
    if (!titolare.isValid() || titolare.toString() != utente)
        return false;
    // Clears all the rows and not just the first: after a deletion or a renumbering, the row that
    // carried the lock may no longer be the first.
    db.execute(s("UPDATE vlm_01m SET STATUS = 0, STATUS_UTENTE = '' WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC'"),
               {n});
    posting::dimenticaBloccoRegistrazione(db, n);
    t.commit();
    return true;
}
} // namespace

QString testoNonModificabile(qint64 exopermoma) {
    return s("Attenzione: Movimento non modificabile (buono o ddt contabilizzato - generata dall'operazione di "
             "magazzino ") +
           QString::number(exopermoma) + s(").\r\n");
}

// Gives two separate answers: `bloccante` holds a text when the entry must not be changed,
// `domanda` asks for a confirmation when it is linked to an operation.
EsitoModifica controlloModifica(db::Database& db, const MovimentoMemorizzato& m) {
    EsitoModifica e;
    // A nonzero EXOPERMOMA on any row besides opening movements blocks the whole entry, not just
    // that row.
    const QVariant ex = db.scalar(s("SELECT EXOPERMOMA FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC' "
                                    "AND IFNULL(EXOPERMOMA, 0) <> 0 ORDER BY NUMRIGA LIMIT 1"),
                                  {m.operazione});
    if (ex.isValid() && !ex.isNull())
        e.bloccante = testoNonModificabile(ex.toLongLong());
    e.domanda = m.collegato;
    return e;
}

// --- the save -----------------------------------------------------------------------------

QString contoContropartita(const std::vector<RigaLista>& righe) {
    // The last row whose kind starts with neither C nor F gives the account: with a customer row,
    // then sub-accounts 10 and 20, the result is 20. Without such a row it is empty.
    QString conto;
    for (const RigaLista& r : righe) {
        const QString t = r.tag.toUpper();
        if (!t.startsWith(QLatin1Char('C')) && !t.startsWith(QLatin1Char('F')))
            conto = r[COL_CONTO];
    }
    return conto;
}

namespace {

// One line of the entry as it will stand in the archive.
struct Linea {
    int posizione = 0; // in the pruned list, from 1
    QString tipo, conto, sezione;
    Currency importo;
    // Zero means that the line has no stored number yet; salva then gives it one after the highest
    // in use.
    int numriga = 0;
    qint64 opermoma = 0;
    // Points into the rows of the Salvataggio, which must outlive the line.
    const RigaLista* riga = nullptr;
};

// The collections of the lines that settle or name a document, as the one place weighs and
// moves them (posting/incassi.h).
std::vector<posting::incassi::Incasso> incassiDelleLinee(const std::vector<Linea>& linee) {
    std::vector<posting::incassi::Incasso> incassi;
    for (const Linea& l : linee) {
        const RigaLista& r = *l.riga;
        // A valid open item picked for the row outranks what was typed: document and kind then
        // come from the item, and otherwise from the row's cells. A line whose document is blank
        // settles nothing and is left out.
        const bool scheda = r.partita && r.partita->valida();
        posting::incassi::Incasso i;
        i.riga = l.posizione;
        i.documento = scheda ? r.partita->riferimento : r[COL_DOCUMENTO];
        i.parte = l.tipo;
        i.conto = l.conto;
        i.tipo = scheda ? r.partita->tipo : r[COL_TIPOMOMA];
        i.sezione = l.sezione;
        i.importo = l.importo;
        i.daScheda = scheda;
        if (!i.documento.trimmed().isEmpty())
            incassi.push_back(i);
    }
    return incassi;
}

// A stored row as it was before the save. Its kind, account, side and amount are what has to leave
// the balances, so they are read before any row is rewritten.
struct Memorizzata {
    qint64 rowid;
    int numriga;
    QString tipo, conto, sezione;
    Currency importo;
    bool collegata;
    bool presa = false;    // rewritten by a line
    bool eliminata = false;
};

// The rows that stay in the list: a deleted row and a row never completed (no kind, or no
// confirmed account) leave it, unless the latter is linked to an operation.
std::vector<const RigaLista*> potatura(const std::vector<RigaLista>& righe, std::set<int>& eliminate) {
    std::vector<const RigaLista*> restano;
    for (const RigaLista& r : righe) {
        const QString tag = r.tag.trimmed().toUpper();
        if (tag == QLatin1String("ELIMINATA")) {
            // The number tells salva which stored row to delete. Zero means the row was not stored
            // under a number, so there is nothing to look for.
            const int n = static_cast<int>(vb::Val(r[COL_NUMRIGA]));
            if (n != 0)
                eliminate.insert(n);
            continue;
        }
        const bool vuota = tag.isEmpty() || r[COL_CONTOCONF].trimmed().isEmpty();
        // A linked row is kept even when incomplete. It takes a position in the list, though salva
        // posts no line for it if kind or account is missing.
        if (vuota && r[COL_OPERMOMA].trimmed().isEmpty())
            continue;
        restano.push_back(&r);
    }
    return restano;
}

// The kind a line names (TIPOMOMA): the row that settles an item names the item's kind, so that
// the link finds the document.
QString tipoMomaDi(const RigaLista& r) {
    return r[COL_TIPOMOMA].isEmpty() && r.partita && r.partita->valida() ? r.partita->tipo : r[COL_TIPOMOMA];
}

// Inserts the line as a new row or rewrites the stored one at `rowid`, which must hold a value
// when `nuovaRiga` is false. Both ways write the same set of fields; the two document marks are
// set on insertion alone.
void scriviLinea(db::Database& db, const Linea& l, qint64 numero, bool nuovaRiga, std::optional<qint64> rowid,
                 bool daDocumento, bool primaRiga, posting::incassi::Scrittura* detta) {
    const RigaLista& r = *l.riga;
    QString descrizione = r[COL_CAUSALE];
    // On the first line the text before " --(" stands alone, in capitals: "Incasso --(12)" is
    // stored as "INCASSO". When nothing precedes the mark, the description stays whole.
    if (primaRiga && descrizione.contains(QLatin1String(" --("))) {
        const QString parte = descrizione.toUpper().left(descrizione.indexOf(QLatin1String(" --("))).trimmed();
        if (!parte.isEmpty())
            descrizione = parte;
    }
    posting::RigaContabile riga;
    const QDate datains = dataDi(r[COL_DATAINS]);
    const QDate datadoc = dataDi(r[COL_DATADOC]);
    const QDate dataass = dataDi(r[COL_DATAASS]);
    const QString utente = ctx().UTENTEcorrente;
    riga.set(s("OPERAZIONE"), numero);
    riga.set(s("TCLIFOR"), l.tipo);
    riga.set(s("CONTO"), l.conto);
    riga.set(s("SEZIONE"), l.sezione);
    riga.set(s("DESCRIZIONE"), descrizione);
    riga.set(s("IMPORTODOC"), l.importo.toVariant());
    // A document or cheque date that is unreadable or earlier than 2000 is stored as null, while
    // an unreadable entry date falls back to the working date.
    riga.set(s("DATADOC"), dataDaTenere(datadoc) ? QVariant(datadoc) : QVariant());
    riga.set(s("DATAINS"), datains.isValid() ? datains : ctx().DATAlavoro);
    riga.set(s("ORA"), posting::oraCorrente());
    // The last five characters of the document: "2024/00123" gives "00123", and a shorter text is
    // taken whole.
    riga.set(s("PROT"), r[COL_DOCUMENTO].right(5));
    riga.set(s("DOCUMENTO"), r[COL_DOCUMENTO]);
    riga.set(s("NASSEGNO"), r[COL_ASSEGNO]);
    riga.set(s("DATAASS"), dataDaTenere(dataass) ? QVariant(dataass) : QVariant());
    riga.set(s("NUMRIGA"), l.numriga);
    riga.set(s("OPERMOMA"), l.opermoma);
    riga.set(s("TIPOMOMA"), tipoMomaDi(r));
    riga.set(s("TIPOMOVIMENTO"), QString(QLatin1String("")));
    // Rewriting a row also frees it: the lock ends with the save, in the same transaction as the
    // data.
    riga.set(s("STATUS"), false);
    riga.set(s("UTENTE"), utente);
    riga.set(s("STATUS_UTENTE"), utente);
    if (nuovaRiga) {
        if (daDocumento) {
            riga.set(s("DAMAGAZZ"), true);
            riga.set(s("MOVFAT"), true);
        }
        riga.inserisci(db);
        // Tells the collections which row was added, so that salva can move the cards from the
        // rows themselves at the end.
        if (detta)
            detta->aggiunta(riga);
        return;
    }
    db::Recordset rs = db.openRecordset(s("SELECT * FROM vlm_01m WHERE rowid = ?"), {*rowid});
    riga.salvaSu(rs);
}

} // namespace

namespace {
qint64 salva(db::Database& db, const Salvataggio& sal);
}

qint64 SALVAregistrazione(db::Database& db, const Salvataggio& sal) {
    // Another workstation's write holding the archive is waited for a little longer; then the
    // staff read what happened, and nothing is written.
    try {
        // The whole of salva may run again after a busy archive. It takes `sal` as const and
        // rebuilds its lists from the archive on each run, so a second attempt starts clean of the
        // first.
        return db::riprovaSeOccupato(db, [&] { return salva(db, sal); });
    } catch (const JetError& e) {
        // Inside a caller's transaction the error goes on to the caller, who has to undo the
        // larger write; other errors pass on in either case.
        if (e.number() != jet::Locked || db.inTransaction())
            throw;
        rifiuta(e.description());
    }
}

namespace {
// The order matters: first the stored entry and what it settled are read, then the new lines are
// checked, then rows and balances are written, and last the documents are brought up to date.
// Anything thrown before the commit leaves the entry unsaved.
qint64 salva(db::Database& db, const Salvataggio& sal) {
    db::Transaction tr(db);
    const QString utente = ctx().UTENTEcorrente;

    // The stored entry, as the archive holds it inside this write.
    std::vector<Memorizzata> memo;
    int ultimaRiga = 0;
    if (!sal.nuovo) {
        if (!ctx().UTENTEabilitatomodifiche)
            rifiuta(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."));
        db::Recordset rs = db.openRecordset(
            s("SELECT rowid AS riga, * FROM vlm_01m WHERE OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC' "
              "ORDER BY NUMRIGA, rowid"),
            {sal.operazione});
        if (rs.EOF_())
            rifiuta(s("Attenzione: Operazione non trovata."));
        // Tested inside the write, since the lock may have passed to another user while the entry
        // was open in the window. An entry with no lock set is accepted.
        const db::FieldValue titolare = rs[s("STATUS_UTENTE")];
        if (rs[s("STATUS")].toBool() && !titolare.isNull() && titolare.str() != utente)
            rifiuta(s("Attenzione: Record impegnato dal terminale ") + titolare.str() +
                    s(": la registrazione non è stata salvata."));
        for (; !rs.EOF_(); rs.MoveNext()) {
            // The same bar that controlloModifica reports, applied again here so that the save
            // does not depend on the caller having asked.
            if (rs[s("EXOPERMOMA")].toLong() != 0)
                rifiuta(testoNonModificabile(rs[s("EXOPERMOMA")].toLong()));
            memo.push_back({rs[s("riga")].toLong(), rs[s("NUMRIGA")].toInt(), rs[s("TCLIFOR")].str().trimmed().toUpper(),
                            rs[s("CONTO")].str(), rs[s("SEZIONE")].str().trimmed().toUpper(), rs[s("IMPORTODOC")].cur(),
                            vb::Val(rs[s("OPERMOMA")].str()) != 0});
        }
        // Opening movements are missing from `memo` but their numbers are in use, so the maximum
        // is asked of the whole entry.
        ultimaRiga = db.scalar(s("SELECT IFNULL(MAX(NUMRIGA), 0) FROM vlm_01m WHERE OPERAZIONE = ?"), {sal.operazione})
                         .toInt();
    }

    // What the stored entry settled of the documents its lines name: a change gives the
    // documents the difference.
    const QString righeRegistrazione = s("OPERAZIONE = ? AND IFNULL(TIPOMOMA, '') <> 'AC'");
    // These three readings must come before any row is written: the later calls compare them with
    // the same readings of the rewritten rows.
    const std::vector<posting::partite::Regolazione> regolatePrima =
        sal.nuovo ? std::vector<posting::partite::Regolazione>{}
                  : posting::partite::regolazioni(db, righeRegistrazione, {sal.operazione});
    std::vector<posting::partite::Nominato> nominati =
        sal.nuovo ? std::vector<posting::partite::Nominato>{}
                  : posting::partite::nominati(db, righeRegistrazione, {sal.operazione});
    const auto pagatiPrima = sal.nuovo ? std::map<std::pair<qint64, QString>, Currency>{}
                                       : posting::partite::pagati(db, righeRegistrazione, {sal.operazione});

    // The lines to post: every row with kind, account, side, amount and number.
    std::set<int> eliminate;
    const std::vector<const RigaLista*> restano = potatura(sal.righe, eliminate);
    std::vector<Linea> linee;
    Currency dare, avere;
    std::set<int> numeriPresi;
    for (size_t i = 0; i < restano.size(); ++i) {
        const RigaLista& r = *restano[i];
        Linea l;
        l.posizione = static_cast<int>(i) + 1;
        l.riga = &r;
        l.tipo = letteraTipo(r.tag);
        // The account and amount come from the confirmed cells; text typed but not confirmed is
        // not posted. The side is cut to its first letter, so "Dare" and "D" are alike.
        l.conto = r[COL_CONTOCONF];
        l.sezione = r[COL_SEZIONE].left(1).toUpper();
        l.importo = importoDi(r[COL_IMPORTOCONF]);
        // In a new entry the number is the position in the pruned list, so a row passed over below
        // leaves a gap: rows 1 and 3 remain if row 2 has no amount.
        l.numriga = sal.nuovo ? l.posizione : static_cast<int>(vb::Val(r[COL_NUMRIGA]));
        l.opermoma = sal.nuovo ? 0 : static_cast<qint64>(vb::Val(r[COL_OPERMOMA]));
        // An incomplete row is passed over without a message. In a changed entry its stored row is
        // then taken by no line, and is deleted, or kept if it is linked to an operation.
        if (l.tipo.isEmpty() || l.conto.isEmpty() || l.sezione.isEmpty() || l.importo.isZero())
            continue;
        if (l.sezione == QLatin1String("D"))
            dare += l.importo;
        else if (l.sezione == QLatin1String("A"))
            avere += l.importo;
        else
            rifiuta(s("Attenzione: Sezione non valida nella riga %1 (Dare o Avere).").arg(l.posizione));
        linee.push_back(l);
    }
    // Debit 100 against credits 60 and 40 passes; 100 against 90 is refused, and so is an entry
    // totalling zero. Past this test `linee` holds at least one line, which linee.front() below
    // relies on.
    if (dare != avere || dare.isZero())
        rifiuta(s("Attenzione: La registrazione non quadra (Totale Dare %1, Totale Avere %2): non è stata salvata.")
                    .arg(vb::Format(dare, s("0.00")), vb::Format(avere, s("0.00"))));

    // The documents the lines settle or name take at most what is left of each, as the archive
    // holds it inside the write (another workstation may have collected meanwhile); a changed
    // entry is weighed without what it stored. What each has left to collect follows its card.
    posting::incassi::Scrittura scrittura(db, incassiDelleLinee(linee), sal.nuovo ? 0 : sal.operazione);
    // A new entry that settles no open item picked from a list only adds its lines: the cards
    // move by them as written.
    const bool dice = sal.nuovo && std::none_of(linee.begin(), linee.end(), [](const Linea& l) {
                          return l.riga->partita && l.riga->partita->valida();
                      });

    // Drawn after the checks above, so an entry they refuse asks for no number.
    const qint64 numero = sal.nuovo ? posting::ASSEGNAOPERAZIONEcont(db) : sal.operazione;
    if (numero == 0)
        rifiuta(s("Attenzione: Numero di registrazione non disponibile."));

    // Each line rewrites the stored row of its number, or becomes a new row with a number
    // after the highest in use: a number is never given twice.
    for (Linea& l : linee) {
        Memorizzata* m = nullptr;
        // A stored row can be taken once, and not if its number is among the deleted ones: two
        // lines with the same number do not overwrite each other, since the second becomes a new
        // row.
        if (!sal.nuovo && l.numriga != 0)
            for (Memorizzata& c : memo)
                if (!c.presa && c.numriga == l.numriga && !eliminate.count(c.numriga)) {
                    m = &c;
                    break;
                }
        if (m) {
            m->presa = true;
        } else if (sal.nuovo) {
            ultimaRiga = std::max(ultimaRiga, l.numriga);
        } else {
            // With stored rows 1, 2 and 3, row 2 deleted and a line added, the new line gets 4;
            // the freed 2 is not reused.
            l.numriga = ++ultimaRiga;
        }
        if (!sal.nuovo && !m && numeriPresi.count(l.numriga))
            l.numriga = ++ultimaRiga;
        numeriPresi.insert(l.numriga);
        // What the stored row posted leaves the balances as the archive holds them now.
        if (m && !m->importo.isZero() && !posting::tabellaAnagrafica(m->tipo).isEmpty() &&
            db.scalar(s("SELECT 1 FROM %1 WHERE CODICE = ?").arg(posting::tabellaAnagrafica(m->tipo)), {m->conto}).isValid())
            posting::movimentaSaldo(db, m->tipo, m->conto, m->importo, m->sezione, -1);
        // The first line is recognised by its address, so the loop has to go over `linee` by
        // reference; a copy would match none.
        scriviLinea(db, l, numero, m == nullptr, m ? std::optional<qint64>(m->rowid) : std::nullopt, sal.causaleFattura,
                    &l == &linee.front(), dice ? &scrittura : nullptr);
        posting::movimentaSaldo(db, l.tipo, l.conto, l.importo, l.sezione, 1, posting::AvvisoAnagrafica::Manuale);
    }

    // Stored rows no line took: a row the user deleted goes, and so does one linked to no
    // stock operation; a row linked to one stays as it is. Whatever goes leaves the balances.
    for (Memorizzata& m : memo) {
        if (m.presa)
            continue;
        // Its STATUS is cleared all the same, or the kept row would hold the lock after the save.
        if (!eliminate.count(m.numriga) && m.collegata) {
            db.execute(s("UPDATE vlm_01m SET UTENTE = ?, STATUS_UTENTE = ?, STATUS = 0 WHERE rowid = ?"),
                       {utente, utente, m.rowid});
            continue;
        }
        // The same reversal as for a rewritten row, with nothing posted after it.
        const QString tabella = posting::tabellaAnagrafica(m.tipo);
        if (!m.importo.isZero() && !tabella.isEmpty() &&
            db.scalar(s("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabella), {m.conto}).isValid())
            posting::movimentaSaldo(db, m.tipo, m.conto, m.importo, m.sezione, -1);
        db.execute(s("DELETE FROM vlm_01m WHERE rowid = ?"), {m.rowid});
    }

    if (!sal.nuovo) {
        // The states the settlements leave read what is left to collect as the lines leave it.
        scrittura.muovi();
        // The second reading sees the rows as just written: a document settled for 100 before and
        // 120 now moves by 20, and one no longer named gives back what it had.
        posting::partite::applicaDifferenza(db, regolatePrima,
                                            posting::partite::regolazioni(db, righeRegistrazione, {numero}));
        posting::partite::applicaPagati(db, pagatiPrima, posting::partite::pagati(db, righeRegistrazione, {numero}));
    }

    // The open items the rows of a new entry settle.
    QStringList messaggi;
    if (sal.nuovo) {
        std::vector<VocePartita> voci;
        // Read from the rows as the window holds them, not from the posted lines.
        const QString controp = contoContropartita(sal.righe);
        for (const Linea& l : linee) {
            if (!l.riga->partita || !l.riga->partita->valida() || voci.size() >= 6)
                continue;
            voci.push_back({*l.riga->partita, l.tipo, l.conto, l.importo, l.numriga});
        }
        if (!voci.empty())
            messaggi = AGGIORNApartite(db, numero, voci, controp);
    }
    // Every document the entry names, before or after, is open or closed as its movements are: a
    // new entry's lines, all inserted as told, name those their party lines name.
    if (dice) {
        for (const Linea& l : linee) {
            const QString& documento = (*l.riga)[COL_DOCUMENTO];
            const QString parte = l.tipo.toUpper();
            if (!documento.isEmpty() && (parte == QLatin1String("C") || parte == QLatin1String("F")) &&
                tipoMomaDi(*l.riga) != QLatin1String("AC"))
                nominati.push_back({documento, parte, l.conto});
        }
    } else {
        // Added to the documents named before the change, so that one the entry no longer names
        // also has its state worked out again.
        for (const posting::partite::Nominato& n : posting::partite::nominati(db, righeRegistrazione, {numero}))
            nominati.push_back(n);
    }
    posting::partite::aggiornaStati(db, nominati);
    // A new entry whose rows were told one by one moves the cards from those rows; the other
    // entries go through the weighed collections.
    if (dice)
        scrittura.muoviDette();
    else
        scrittura.muovi();
    tr.commit();
    // Shown after the commit, so that the archive is not held while the user reads.
    for (const QString& m : messaggi)
        MsgBox(m, dialogs::vbOKOnly);
    return numero;
}
} // namespace

// --- lookups ------------------------------------------------------------------------------

void CARICAcausali(QComboBox& combo, const QString& nomeFinestra) {
    if (!ctx().DBazienda)
        return;
    db::Recordset rs = ctx().DBazienda->openRecordset(s("SELECT COD, DES FROM vlm_alt WHERE TIP = 'CC' ORDER BY DES"));
    // Other windows get nothing: the causes are loaded for the entry window alone.
    if (nomeFinestra.toUpper() != QLatin1String("FRMINSCOGE"))
        return;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[s("COD")].str();
        if (codice.isEmpty())
            continue;
        // The free operation goes in just before the first cause, so the list stays empty when no
        // cause has a code. The code travels inside the item's text, put there by CODICExlista.
        if (combo.count() == 0)
            combo.addItem(s("Operazione libera") + lookup::CODICExlista(s("LI")));
        combo.addItem(rs[s("DES")].str() + lookup::CODICExlista(codice));
    }
}

// True means that the row is to be refused: the cheque is found on this account under another
// entry and the user did not answer Yes. A missing cheque number, account or archive gives false
// without a question.
bool CONTROLLAassegno(const QString& conto, const QString& nassegno, qint64 operazione) {
    if (nassegno.isEmpty() || conto.isEmpty() || !ctx().DBazienda)
        return false;
    db::Recordset rs = ctx().DBazienda->openRecordset(
        s("SELECT OPERAZIONE, DATAASS, IMPORTODOC FROM vlm_01m WHERE NASSEGNO = ? AND CONTO = ? ORDER BY OPERAZIONE, "
          "NUMRIGA LIMIT 1"),
        {nassegno, conto});
    if (rs.EOF_() || rs[s("OPERAZIONE")].toLong() == operazione)
        return false;
    QString testo = s("Attenzione l'assegno ") + nassegno.trimmed() + s(" è già stato utilizzato.");
    if (rs[s("DATAASS")].date().isValid())
        testo += s("\r\nData ") + vb::dateText(rs[s("DATAASS")].date());
    testo += s("\r\nImporto ") + vb::Format(rs[s("IMPORTODOC")].cur(), s("0.00"));
    testo += s("\r\nOperazione ") + QString::number(rs[s("OPERAZIONE")].toLong());
    testo += s("\r\n\r\nVUOI COMUNQUE CONFERMARE LA RIGA ?. ");
    // The second button is the default, so pressing Enter by habit does not confirm a cheque
    // already used.
    return MsgBox(testo, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes;
}

// The function key chooses the field, the comparison and the order of the search; a key outside
// the table returns an empty text without opening anything.
QString RICERCAmovicoge(const QString& tasto, const QString& testo) {
    struct Chiave {
        const char* tasto;
        const char* campo;
        const char* confronto;
        const char* tipo;
        const char* ordine;
    };
    // F1 to F3 look for the exact account among customers, suppliers and sub-accounts, latest
    // first. F4 to F6 start from the given cheque number, document or amount and go upwards.
    static const Chiave chiavi[] = {
        {"F1", "CONTO", "UGUALE", "C", " order by datains desc"},
        {"F2", "CONTO", "UGUALE", "F", " order by datains desc"},
        {"F3", "CONTO", "UGUALE", "O", " order by datains desc"},
        {"F4", "nassegno", ">=", "", " order by NASSEGNO "},
        {"F5", "documento", ">=", "", " order by DOCUMENTO "},
        {"F6", "importodoc", ">=", "", " order by IMPORTODOC "},
    };
    for (const Chiave& c : chiavi) {
        if (tasto.toUpper() != QLatin1String(c.tasto))
            continue;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor on leaving the block, also when the search throws.
        struct Cursore {
            ~Cursore() { QApplication::restoreOverrideCursor(); }
        } cursore;
        QString valore = testo, tipo = s("H-COGE"), filtro = s(c.tipo), lista = s("H-COGE"), ordine = s(c.ordine),
                modo = s(c.confronto), finestra;
        int catalogo = 0, unifica = 1;
        return lookup::RICERCAanagrafiche(s(c.campo), valore, tipo, filtro, lista, ordine, catalogo, unifica, modo,
                                          finestra);
    }
    return {};
}

void VISUALIZZAscheda(const QString& tipo, const QString& conto) {
    try {
        registries::RichiestaScheda r;
        r.tipoScheda = s("VISSCHE");
        r.codice1 = conto;
        r.codice2 = tipo.toUpper();
        r.campo1 = s("Conto");
        r.campo2 = s("TCLIFOR");
        r.ordine = s(" order by datains ");
        registries::mostraScheda(r);
    } catch (const JetError&) {
        // nothing is shown
    }
}

// The open items of an account, through the same card service as VISUALIZZAscheda but with another
// card type. The returned text is empty whether or not the card opened, so a caller learns nothing
// from it.
QString VISUALIZZApartite(const QString& tipo, const QString& conto) {
    try {
        registries::RichiestaScheda r;
        r.tipoScheda = s("PARTAPE");
        r.codice1 = conto;
        r.codice2 = tipo;
        r.campo1 = s("Conto");
        r.campo2 = s("TCLIFOR");
        r.ordine = s(" order by datains ");
        registries::mostraScheda(r);
    } catch (const JetError&) {
        // nothing is shown
    }
    return {};
}

} // namespace velmo::accounting
