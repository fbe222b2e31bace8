/*
 * Keeps advisory locks on document headers as a mark in the header's own row plus a holder record
 * in vlm_blocchi, written in one transaction. A take first tests the mark and the holder's
 * process, then writes both. A release goes through rilascioTenace, which retries while the
 * archive is busy and otherwise queues the release in memory. The lists of held headers and queued
 * releases are keyed by the archive's path, because a connection may change while the archive
 * stays the same. Journal entries share the holder records, and the last function clears leftover
 * accounting rows of purchases.
 */
#include "posting/blocchi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/riallineamento.h"
#include "posting/saldi.h"
#include "posting/scrittura_intera.h"
#include "schema/create.h"
#include "schema/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostInfo>

#include <cerrno>
#include <csignal>
#include <sys/types.h>


#include <algorithm>
#include <optional>
#include <vector>

namespace velmo::posting {

// Only the table name is normalised. Operation and kind must match exactly, so " VLM_01T" equals
// "vlm_01t", but kinds that differ in case are different headers.
bool stessaTestata(const TestataBloccabile& a, const TestataBloccabile& b) {
    return a.operazione == b.operazione && a.tipo == b.tipo && a.tabella.trimmed().toLower() == b.tabella.trimmed().toLower();
}

using vb::Currency;

namespace {

db::Database& archivio() { return archivioAzienda(); }

// Table names reach the SQL text only from this list.
QString tabellaValida(const QString& nome) {
    // The normalised name is what callers go on with, so TABELLA in vlm_blocchi has one spelling:
    // " VLM_01T " is stored and searched as "vlm_01t".
    const QString n = nome.trimmed().toLower();
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"})
        if (n == QLatin1String(t))
            return n;
    // The journal table vlm_01m is refused here as well. Its locks go through the functions for
    // registrations further down, not through PROVAblocco or LIBERAblocco.
    throw JetError(jet::InvalidArgument, QStringLiteral("Tabella di testata non prevista: ") + nome);
}

// Requery gives up the current position, so the header is looked for again by its key from the
// first row. If it is no longer in the result, the recordset goes to its first row, or stays at
// the end when it is empty.
void riposiziona(db::Recordset& rs, const TestataBloccabile& t) {
    rs.Requery();
    for (; !rs.EOF_(); rs.MoveNext())
        if (rs[QStringLiteral("OPERAZIONE")].toLong() == t.operazione && rs[QStringLiteral("TIPO")].str() == t.tipo)
            return;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
}

// Overwrites whatever mark is there without looking at the holder, so the caller must have settled
// beforehand that this is right.
void scriveBlocco(db::Database& db, const QString& tabella, const TestataBloccabile& t, bool stato,
                  const QString& utente) {
    db.execute(QStringLiteral("UPDATE %1 SET STATUS = ?, STATUS_UTENTE = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
               {stato, utente, t.operazione, t.tipo});
}

bool recordsetAperto(const db::Recordset* rs) {
    if (!rs)
        return false;
    // The count is not used. The call is a probe, and a JetError from it means that the recordset
    // cannot be worked with.
    try {
        (void)rs->RecordCount();
        return true;
    } catch (const JetError&) {
        return false;
    }
}

// --- the holder's machine and process ---

const QString kRegistro = QStringLiteral("vlm_blocchi");

// The start time of a process in clock ticks since boot (field 22 of /proc/<pid>/stat), which
// tells a process from a later one given the same id; empty where it cannot be read.
QString avvioProcesso(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray riga = f.readAll();
    // The command name stands in parentheses and may itself contain blanks and parentheses, so the
    // fields are counted from the last ')' and not from the start of the line.
    const qsizetype chiusa = riga.lastIndexOf(')');
    if (chiusa < 0)
        return {};
    // Skipping the parenthesis and the blank after it puts field 3 at index 0, so field 22 is
    // found at index 22 - 3 = 19.
    const QList<QByteArray> campi = riga.mid(chiusa + 2).split(' ');
    return campi.size() > 19 ? QString::fromLatin1(campi[19]) : QString();
}

bool processoAttivo(qint64 pid, const QString& avvio) {
    // For kill, zero and negative ids address groups of processes instead of one, so they must not
    // reach the call below. A record with such an id counts as a process that has ended.
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests for existence. EPERM means that the process exists
    // but belongs to another user, so it still counts as running.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // The id may have gone to a newer process meanwhile.
    const QString ora = avvioProcesso(pid);
    // A doubt is settled in the holder's favour: if either start time is unknown, the process
    // counts as the same one. Only two known and different times, such as "5000" recorded and
    // "91000" now, show that the id was given to another process.
    return avvio.isEmpty() || ora.isEmpty() || ora == avvio;
}

const QString& questaMacchina() {
    // Read once per run, so the name written in the holder records and the name they are compared
    // with stay the same even if the host is renamed meanwhile.
    static const QString nome = QHostInfo::localHostName();
    return nome;
}

void registroPronto(db::Database& db) {
    // Only the writing side creates the table. The readers take its absence to mean that no holder
    // is recorded.
    if (db.tableExists(kRegistro))
        return;
    if (const schema::Table* t = schema::registry().find(schema::DbKind::Archive, kRegistro))
        schema::createTable(db, *t);
}

// Belongs in the same transaction as the mark in the header. A mark without its record could never
// be recognised as left by an ended process.
void annotaTitolare(db::Database& db, const QString& tabella, const TestataBloccabile& t, const QString& utente) {
    registroPronto(db);
    // The start time of the running process cannot change, so one read is enough. If it could not
    // be read, an empty value is stored, which processoAttivo later accepts as matching.
    static const QString avvio = avvioProcesso(QCoreApplication::applicationPid());
    db.execute(QStringLiteral("INSERT OR REPLACE INTO vlm_blocchi (TABELLA, OPERAZIONE, TIPO, UTENTE, HOST, PID, AVVIO, "
                              "DATAORA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {tabella, t.operazione, t.tipo, utente, questaMacchina(), QCoreApplication::applicationPid(), avvio,
                now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
}

// Deletes by lock key alone, whatever user or machine the record names, so whether the lock may be
// forgotten has to be decided before the call.
void dimenticaTitolare(db::Database& db, const QString& tabella, const TestataBloccabile& t) {
    if (db.tableExists(kRegistro))
        db.execute(QStringLiteral("DELETE FROM vlm_blocchi WHERE TABELLA = ? AND OPERAZIONE = ? AND TIPO = ?"),
                   {tabella, t.operazione, t.tipo});
}

// The holder `utente` of the header is a process of this machine that no longer runs.
bool titolareSpento(db::Database& db, const QString& tabella, const TestataBloccabile& t, const QString& utente) {
    if (!db.tableExists(kRegistro))
        return false;
    // UTENTE is part of the search because the record counts only if it names the same user as the
    // mark. A record left by an earlier holder says nothing about the present one.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT HOST, PID, AVVIO FROM vlm_blocchi WHERE TABELLA = ? AND OPERAZIONE = ? AND TIPO = ? AND UTENTE = ?"),
        {tabella, t.operazione, t.tipo, utente});
    if (rs.EOF_())
        return false;
    // A process id means something only on the machine that assigned it, so a record from another
    // host never makes the lock free.
    return rs[QStringLiteral("HOST")].str() == questaMacchina() &&
           !processoAttivo(rs[QStringLiteral("PID")].value().toLongLong(), rs[QStringLiteral("AVVIO")].str());
}

// The windows' locks still held, for the closing of the program.
std::vector<BloccoOperazione*>& attivi() {
    // The pointers are not owned. The constructor of BloccoOperazione adds its object and the
    // destructor removes it.
    static std::vector<BloccoOperazione*> v;
    return v;
}

// The headers this process holds, by archive: a refused write marks them to be put right.
std::vector<TestataDiArchivio>& tenute() {
    static std::vector<TestataDiArchivio> v;
    return v;
}
void lasciaTenuta(const QString& archivio, const TestataBloccabile& t) {
    auto& v = tenute();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const TestataDiArchivio& k) { return k.di(archivio, t); }), v.end());
}
void prendeTenuta(const QString& archivio, const TestataBloccabile& t) {
    // Dropping the old entry first keeps one entry per header when the same header is taken again.
    lasciaTenuta(archivio, t);
    tenute().push_back({archivio, t});
}

} // namespace

namespace {
// The test of the test-and-set: the holder that keeps `utente` out, nothing when the header is
// his to take. Reads only.
EsitoBlocco provaSenzaPrendere(db::Database& db, const QString& tabella, const TestataBloccabile& t,
                               const QString& utente, const std::optional<QString>& cedente) {
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT STATUS, STATUS_UTENTE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                         {t.operazione, t.tipo});
    // A header that does not exist is an error and not a free one, otherwise a lock could be
    // recorded for a missing row.
    if (rs.EOF_())
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    const bool tenuto = rs[QStringLiteral("STATUS")].toBool();
    const db::FieldValue u = rs[QStringLiteral("STATUS_UTENTE")];
    // A holder without a user code counts as free; user codes that differ in case are different holders.
    const bool libero = !tenuto || u.isNull();
    const bool mio = !libero && u.str() == utente;
    // Consent covers only the holder the user was asked about. With cedente "T2" and the lock now
    // held by "T3", the result is a refusal that names "T3".
    const bool ceduto = !libero && cedente && u.str() == *cedente;
    // The check on the holder's process comes last because it needs another query and a look at
    // the running processes, which the earlier tests often spare.
    if (!libero && !mio && !ceduto && !titolareSpento(db, tabella, t, u.str()))
        return {false, u.str()};
    return {true, {}};
}
} // namespace

EsitoBlocco TITOLAREblocco(db::Database& db, const TestataBloccabile& t, const QString& utente) {
    // No transaction is opened here, so another workstation may change the mark right after the
    // answer. It is good for display, while the take itself has to go through PROVAblocco.
    return provaSenzaPrendere(db, tabellaValida(t.tabella), t, utente, std::nullopt);
}

EsitoBlocco PROVAblocco(db::Database& db, const TestataBloccabile& t, const QString& utente,
                        const std::optional<QString>& cedente) {
    const QString tabella = tabellaValida(t.tabella);
    // Has to come before the transaction of the take, since rilasciRimandati does nothing while
    // one is open.
    rilasciRimandati(db);
    const EsitoBlocco e = scritturaIntera(db, [&]() -> EsitoBlocco {
        // The test and both writes share this transaction, so no other workstation can take the
        // header between them. A refusal returns without a commit, having written nothing.
        db::Transaction tr(db);
        if (const EsitoBlocco prova = provaSenzaPrendere(db, tabella, t, utente, cedente); !prova.preso)
            return prova;
        scriveBlocco(db, tabella, t, true, utente);
        annotaTitolare(db, tabella, t, utente);
        tr.commit();
        return {true, {}};
    });
    if (e.preso) {
        // Only a successful take cancels a kept release of the same header. If it stayed queued,
        // it would later find the same user as holder and free the lock just taken.
        dimenticaRilascio(db, {tabella, t.operazione, t.tipo});
        prendeTenuta(db.hostPath(), {tabella, t.operazione, t.tipo});
    }
    return e;
}

bool LIBERAblocco(db::Database& db, const TestataBloccabile& t, const QString& utente) {
    const QString tabella = tabellaValida(t.tabella);
    const TestataBloccabile chiave{tabella, t.operazione, t.tipo};
    // The values are captured by copy, and the connection comes in as a parameter, because the
    // release may be queued and run long after this call has returned, on another connection to
    // the same archive.
    return rilascioTenace(db, chiave, [tabella, chiave, utente](db::Database& a) {
        db::Transaction tr(a);
        // Null when the header is missing or not marked as taken. In both cases, as when another
        // user has taken the lock over, the mark is left alone and the result is false.
        const QVariant titolare = a.scalar(
            QStringLiteral("SELECT STATUS_UTENTE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND STATUS <> 0").arg(tabella),
            {chiave.operazione, chiave.tipo});
        const bool mio = !titolare.isNull() && titolare.toString() == utente;
        // A document a refused write left behind its rows is put right before anyone else takes it.
        rimetteInOrdine(a, chiave, mio);
        if (mio) {
            scriveBlocco(a, tabella, chiave, false, QString(QLatin1String("")));
            dimenticaTitolare(a, tabella, chiave);
        }
        tr.commit();
        // Reached only after the commit has succeeded, so a release refused by a busy archive
        // leaves the header on the list of held ones for the next try. The entry goes even when
        // `mio` is false, because the lock is then no longer this user's.
        dopoRilascio(a, chiave);
        lasciaTenuta(a.hostPath(), chiave);
        return mio;
    });
}

// --- the releases kept for later -----------------------------------------------------------------

namespace {
// `chiave` serves only to find the entry and drop it. The work itself is entirely in `libera`.
struct RilascioRimandato {
    QString archivio; // the archive's file: a release belongs to it, whatever connection is open
    TestataBloccabile chiave;
    Rilascio libera;
};

std::vector<RilascioRimandato>& rimandati() {
    static std::vector<RilascioRimandato> v;
    return v;
}


void dimentica(const QString& archivio, const TestataBloccabile& chiave) {
    auto& v = rimandati();
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const RilascioRimandato& r) { return r.archivio == archivio && stessaTestata(r.chiave, chiave); }),
            v.end());
}

// The rounds of short retries; nullopt when the archive stayed busy through them all.
std::optional<bool> provaRilascio(db::Database& db, const Rilascio& libera, int giri) {
    // With giri = 3, a third round that still finds the archive busy gives nullopt. With giri = 0
    // the release runs once without the short retries, and a busy archive gives nullopt at once.
    for (int giro = 1;; ++giro) {
        try {
            if (giri == 0)
                return libera(db);
            return db::riprovaSeOccupato(db, [&] { return libera(db); });
        } catch (const JetError& e) {
            // Errors other than a busy archive go straight to the caller. So does a busy archive
            // met inside an open transaction, because that transaction is the caller's and must be
            // dealt with as a whole.
            if (e.number() != jet::Locked || db.inTransaction())
                throw;
            if (giro >= giri)
                return std::nullopt;
        }
    }
}
} // namespace

// False has two meanings: the lock was not the user's, or the release was queued. rilasciInSospeso
// tells whether anything is queued for the archive.
bool rilascioTenace(db::Database& db, const TestataBloccabile& chiave, const Rilascio& libera) {
    // This release stands for any kept earlier for the same lock.
    dimentica(db.hostPath(), chiave);
    rilasciRimandati(db);
    // Letting go is what the other workstations wait for: tried for longer than a posting.
    if (const std::optional<bool> fatto = provaRilascio(db, libera, kGiriRilascio))
        return *fatto;
    // The queue lives in memory only. If the program ends before the release gets through, the
    // mark stays in the archive and is recognised later through the holder's ended process.
    rimandati().push_back({db.hostPath(), chiave, libera});
    return false;
}

void rilasciRimandati(db::Database& db, int giri) noexcept {
    // Each release opens and commits its own transaction, which must not get mixed up with one the
    // caller has open.
    if (db.inTransaction())
        return;
    auto& v = rimandati();
    // The index moves on only past entries that stay, because an erase brings the next entry to
    // the same position.
    for (size_t i = 0; i < v.size();) {
        if (v[i].archivio != db.hostPath()) {
            ++i;
            continue;
        }
        bool resta = false;
        try {
            // Only nullopt, a busy archive, keeps the entry. A release that ran is finished even
            // if it returned false, since the lock was then not the user's.
            resta = !provaRilascio(db, v[i].libera, giri).has_value();
        } catch (...) {
            // Not a busy archive: there is nothing the release could still do.
        }
        if (resta)
            ++i;
        else
            v.erase(v.begin() + std::ptrdiff_t(i));
    }
}

void dimenticaRilascio(db::Database& db, const TestataBloccabile& chiave) { dimentica(db.hostPath(), chiave); }

std::vector<TestataBloccabile> tenuteQui(db::Database& db) {
    std::vector<TestataBloccabile> out;
    for (const TestataDiArchivio& k : tenute())
        if (k.archivio == db.hostPath())
            out.push_back(k.t);
    return out;
}

int rilasciInSospeso(db::Database& db) {
    return int(std::count_if(rimandati().begin(), rimandati().end(),
                             [&](const RilascioRimandato& r) { return r.archivio == db.hostPath(); }));
}

// The recordset must stand on a row. The table name is passed on as given and normalised later by
// the functions that use it.
TestataBloccabile testataDi(const db::Recordset& testata, const QString& tabella) {
    return {tabella, testata[QStringLiteral("OPERAZIONE")].toLong(), testata[QStringLiteral("TIPO")].str()};
}

bool RECORDlibero(const QString& utente, db::Recordset& testata, const QString& tabella) {
    db::Database& db = archivio();
    const TestataBloccabile t = testataDi(testata, tabella);
    std::optional<QString> cedente;
    for (;;) {
        EsitoBlocco e;
        try {
            e = PROVAblocco(db, t, utente, cedente);
        } catch (const PostingRefused&) {
            return false; // the archive stayed busy: the staff were told
        }
        if (e.preso) {
            // The requery makes the new mark visible in the window's recordset and brings it back
            // to the same header.
            riposiziona(testata, t);
            return true;
        }
        // The question is asked outside any transaction: nobody waits while the user reads it.
        const int risposta = MsgBox(QStringLiteral("Attenzione record impegnato dal terminale ") + e.titolare +
                                        QStringLiteral(", CONTINUARE COMUNQUE ? "),
                                    dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
        if (risposta == dialogs::vbNo)
            return false;
        // The next round takes the header only if this same holder still has it. Suppose "T1" says
        // Yes about "T2": if "T3" has taken it meanwhile, PROVAblocco refuses again and the
        // question is repeated for "T3".
        cedente = e.titolare;
    }
}

void BLOCCArecord(const QString& utente, db::Recordset& testata, const QString& tabella) {
    db::Database& db = archivio();
    const TestataBloccabile t = testataDi(testata, tabella);
    const QString tab = tabellaValida(t.tabella);
    rilasciRimandati(db);
    db::riprovaSeOccupato(db, [&] {
        db::Transaction tr(db);
        // An UPDATE on a missing header would change no row and raise no error, and annotaTitolare
        // would then record a holder for nothing. Hence the lookup first, in the same transaction.
        if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab), {t.operazione, t.tipo})
                .isNull())
            throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
        scriveBlocco(db, tab, t, true, utente);
        annotaTitolare(db, tab, t, utente);
        tr.commit();
    });
    // As in PROVAblocco, the lists in memory change only after the commit, so a failed take leaves
    // them as they were.
    dimenticaRilascio(db, {tab, t.operazione, t.tipo});
    prendeTenuta(db.hostPath(), {tab, t.operazione, t.tipo});
    riposiziona(testata, t);
}

void SBLOCCAoperazione(bool operazioneAperta, db::Recordset* testata, const QString& tabella, const QString& utente) {
    // The order of the tests matters: recordsetAperto rules out a null or unusable recordset
    // before EOF_ and BOF are called on it. Without a current row there is no key to release.
    if (!operazioneAperta || !recordsetAperto(testata) || testata->EOF_() || testata->BOF())
        return;
    const TestataBloccabile t = testataDi(*testata, tabella);
    // The window's recordset is requeried only when the mark was really cleared. A release that
    // was queued or not the user's leaves its position alone.
    if (LIBERAblocco(archivio(), t, utente))
        riposiziona(*testata, t);
}

// --- the window's lock ---------------------------------------------------------------------------

BloccoOperazione::BloccoOperazione() { attivi().push_back(this); }

// The address has to leave attivi() here, otherwise SBLOCCAtutti would call rilascia on an object
// that no longer exists.
BloccoOperazione::~BloccoOperazione() {
    rilascia();
    auto& v = attivi();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool BloccoOperazione::prende(const QString& utente, db::Recordset& testata, const QString& tabella) {
    const TestataBloccabile t = testataDi(testata, tabella);
    // The table names are compared in normalised form, so the same header written in another case
    // is not released and taken again. For a different header the old lock goes first, and it is
    // not taken back if the user then answers No.
    if (attivo_ && (t.operazione != t_.operazione || t.tipo != t_.tipo || tabellaValida(t.tabella) != tabellaValida(t_.tabella)))
        rilascia();
    if (!RECORDlibero(utente, testata, tabella))
        return false;
    // Held as a weak pointer, so a window does not keep the archive open. The release goes to the
    // archive the lock was taken on, even if the program has since opened another one.
    db_ = ctx().DBazienda;
    t_ = t;
    utente_ = utente;
    attivo_ = true;
    return true;
}

void BloccoOperazione::tiene(const QString& utente, db::Recordset& testata, const QString& tabella) {
    const TestataBloccabile t = testataDi(testata, tabella);
    if (attivo_ && (t.operazione != t_.operazione || t.tipo != t_.tipo))
        rilascia();
    // A failure here is an exception, so the fields below are set only for a lock that was really
    // written.
    BLOCCArecord(utente, testata, tabella);
    db_ = ctx().DBazienda;
    t_ = t;
    utente_ = utente;
    attivo_ = true;
}

bool BloccoOperazione::rilascia() noexcept {
    if (!attivo_)
        return true;
    try {
        const db::DatabasePtr db = db_.lock();
        // With the archive closed or gone there is no connection to release through, and the
        // object just stops tracking the lock.
        if (db && db->isOpen())
            LIBERAblocco(*db, t_, utente_);
        // The result of LIBERAblocco is not needed: when it is false, the lock belongs to someone
        // else or its release is queued, and in both cases the window has nothing more to do.
        attivo_ = false;
        return true;
    } catch (...) {
        // attivo_ stays true, so a later call, from the destructor or from SBLOCCAtutti, tries
        // again.
        return false;
    }
}

void SBLOCCAtutti() noexcept {
    // rilascia does not add to or remove from attivi(), so the loop over the list stays valid.
    for (BloccoOperazione* b : attivi())
        b->rilascia();
    if (const db::DatabasePtr db = ctx().DBazienda; db && db->isOpen()) {
        // Comes after the windows, so that releases they have just had to queue get another set of
        // rounds before the program closes.
        rilasciRimandati(*db, kGiriRilascio);
        scriveSegniRimasti(*db);
    }
}

namespace {
const QString kRegistrazioni = QStringLiteral("vlm_01m");
const QString kTipoRegistrazione = QStringLiteral("CG");
TestataBloccabile registrazione(qint64 operazione) { return {kRegistrazioni, operazione, kTipoRegistrazione}; }
} // namespace

const QString& tabellaRegistrazioni() { return kRegistrazioni; }

TestataBloccabile chiaveRegistrazione(qint64 operazione) { return registrazione(operazione); }

// Handles only the holder's record. The STATUS columns on the rows of vlm_01m are for the caller
// to write, in the same transaction.
void annotaBloccoRegistrazione(db::Database& db, qint64 operazione, const QString& utente) {
    annotaTitolare(db, kRegistrazioni, registrazione(operazione), utente);
}

void dimenticaBloccoRegistrazione(db::Database& db, qint64 operazione) {
    dimenticaTitolare(db, kRegistrazioni, registrazione(operazione));
}

bool bloccoRegistrazioneSpento(db::Database& db, qint64 operazione, const QString& utente) {
    return titolareSpento(db, kRegistrazioni, registrazione(operazione), utente);
}

std::vector<TestataBloccabile> blocchiAbbandonati(db::Database& db) {
    std::vector<TestataBloccabile> out;
    if (!db.tableExists(kRegistro))
        return out;
    {
        // An entry can have several rows in vlm_01m. EXISTS returns it once, where a join would
        // list it once per row. Matching STATUS_UTENTE with UTENTE leaves out records that no
        // longer describe the present holder.
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT b.OPERAZIONE, b.PID, b.AVVIO FROM vlm_blocchi b WHERE b.TABELLA = ? AND b.TIPO = ? "
                           "AND b.HOST = ? AND EXISTS (SELECT 1 FROM vlm_01m m WHERE m.OPERAZIONE = b.OPERAZIONE "
                           "AND m.STATUS <> 0 AND m.STATUS_UTENTE = b.UTENTE) ORDER BY b.OPERAZIONE"),
            {kRegistrazioni, kTipoRegistrazione, questaMacchina()});
        // Whether a process still runs cannot be asked in SQL, so the query narrows the records to
        // this machine and each one is tested here.
        for (; !rs.EOF_(); rs.MoveNext())
            if (!processoAttivo(rs[QStringLiteral("PID")].value().toLongLong(), rs[QStringLiteral("AVVIO")].str()))
                out.push_back(registrazione(rs[QStringLiteral("OPERAZIONE")].value().toLongLong()));
    }
    for (const char* tab : {"vlm_01t", "vlm_01tb", "vlm_pr"}) {
        const QString tabella = QString::fromLatin1(tab);
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT b.OPERAZIONE, b.TIPO, b.PID, b.AVVIO FROM vlm_blocchi b JOIN %1 t "
                           "ON t.OPERAZIONE = b.OPERAZIONE AND t.TIPO = b.TIPO AND t.STATUS_UTENTE = b.UTENTE "
                           "WHERE b.TABELLA = ? AND b.HOST = ? AND t.STATUS <> 0 ORDER BY b.OPERAZIONE")
                .arg(tabella),
            {tabella, questaMacchina()});
        for (; !rs.EOF_(); rs.MoveNext())
            if (!processoAttivo(rs[QStringLiteral("PID")].value().toLongLong(), rs[QStringLiteral("AVVIO")].str()))
                out.push_back({tabella, rs[QStringLiteral("OPERAZIONE")].value().toLongLong(), rs[QStringLiteral("TIPO")].str()});
    }
    return out;
}

// Does not check that the holder has ended or who he is, so the caller must know that the lock may
// go.
void liberaAbbandonato(db::Database& db, const TestataBloccabile& t) {
    if (t.tabella.trimmed().compare(kRegistrazioni, Qt::CaseInsensitive) == 0) {
        // In SQL a NULL compared with 'AC' is neither true nor false, and the row would be
        // skipped. IFNULL turns it into a blank, so rows without a TIPOMOMA are freed too and only
        // the 'AC' rows are left alone.
        db.execute(QStringLiteral("UPDATE vlm_01m SET STATUS = 0, STATUS_UTENTE = '' WHERE OPERAZIONE = ? "
                                  "AND IFNULL(TIPOMOMA, '') <> 'AC'"),
                   {t.operazione});
        dimenticaBloccoRegistrazione(db, t.operazione);
        return;
    }
    const QString tabella = tabellaValida(t.tabella);
    scriveBlocco(db, tabella, t, false, QString(QLatin1String("")));
    dimenticaTitolare(db, tabella, t);
}

int dimenticaBlocchiOrfani(db::Database& db) {
    if (!db.tableExists(kRegistro))
        return 0;
    return db::riprovaSeOccupato(db, [&] {
        db::Transaction tr(db);
        // Counted from zero inside the retried block, so a run given up on a busy archive adds
        // nothing to the result.
        int dimenticati = 0;
        for (const char* tab : {"vlm_01t", "vlm_01tb", "vlm_pr"}) {
            const QString tabella = QString::fromLatin1(tab);
            dimenticati += db.execute(QStringLiteral("DELETE FROM vlm_blocchi WHERE TABELLA = ? AND NOT EXISTS (SELECT 1 FROM %1 t "
                                                     "WHERE t.OPERAZIONE = vlm_blocchi.OPERAZIONE AND t.TIPO = vlm_blocchi.TIPO)")
                                          .arg(tabella),
                                      {tabella});
        }
        // An entry whose remaining rows are all of kind 'AC' counts as gone, in keeping with
        // liberaAbbandonato, which does not touch those rows.
        dimenticati += db.execute(QStringLiteral("DELETE FROM vlm_blocchi WHERE TABELLA = ? AND TIPO = ? AND NOT EXISTS (SELECT 1 "
                                                 "FROM vlm_01m m WHERE m.OPERAZIONE = vlm_blocchi.OPERAZIONE "
                                                 "AND IFNULL(m.TIPOMOMA, '') <> 'AC')"),
                                  {kRegistrazioni, kTipoRegistrazione});
        tr.commit();
        return dimenticati;
    });
}

// --- purchases: accounting rows left behind ------------------------------------------------------

int ELIMINAmovimentiresidui(const QString& fat, const QString& tipo, const QString& fornitore) {
    // Without an invoice number the condition below would no longer point to one document, so
    // nothing is touched.
    if (fat.isEmpty())
        return 0;
    db::Database& db = archivio();
    db::Transaction tr(db);
    // Used twice, hence the two pairs of `fat` and `tipo` among the parameters. The inner query
    // finds the registrations with a row of this supplier, and the outer one takes all their
    // leftover rows: a registration with one supplier row and two others that meet the condition
    // gives three deletions.
    const QString residuo =
        QStringLiteral("DOCUMENTO = ? AND TIPOMOMA = ? AND OPERMOMA = 0 AND DAMAGAZZ <> 0");
    // Only the registrations whose supplier line is this supplier's.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE ") + residuo +
            QStringLiteral(" AND OPERAZIONE IN (SELECT OPERAZIONE FROM vlm_01m WHERE ") + residuo +
            QStringLiteral(" AND TCLIFOR = 'F' AND CONTO = ?) ORDER BY OPERAZIONE, NUMRIGA"),
        {fat, tipo, fat, tipo, fornitore});
    int eliminate = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString tc = rs[QStringLiteral("TCLIFOR")].str();
        const QString conto = rs[QStringLiteral("CONTO")].str();
        const Currency importo = rs[QStringLiteral("IMPORTODOC")].cur();
        const QString sezione = rs[QStringLiteral("SEZIONE")].str();
        // What the row put into a balance comes out with it.
        const QString anagrafica = tabellaAnagrafica(tc);
        // A row whose kind has no master table, whose amount is zero or whose code is no longer in
        // that table leaves the balances alone, but it is still deleted and counted.
        if (!anagrafica.isEmpty() && !importo.isZero() &&
            !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE CODICE = ?").arg(anagrafica), {conto}).isNull())
            movimentaSaldo(db, tc, conto, importo, sezione, -1);
        rs.Delete();
        ++eliminate;
    }
    // The deletions and the balance changes are committed together, so the balances never lose an
    // amount whose row is still there.
    tr.commit();
    return eliminate;
}

} // namespace velmo::posting
