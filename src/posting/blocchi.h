#pragma once
// Record locks between workstations. The header of an operation that a document window shows
// (vlm_01t, vlm_01tb, vlm_pr) is marked as taken in its own row: STATUS True and STATUS_UTENTE
// the holder's user code. The mark is advisory: another user is asked before going on.
//
// Taking a lock is a test-and-set in one write transaction (BEGIN IMMEDIATE), so two
// workstations never both find a header free and both take it. A lock is released only by
// its holder, so a user who took it over keeps it when the first window lets go.
//
// Windows follow the opening order RECORDlibero, then BLOCCArecord; a BloccoOperazione kept
// by the window remembers what it holds and releases it on every way out (Esc, a new or
// another operation, closing the window; SBLOCCAtutti when the program closes).
#include "platform/db.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmo::posting {

// The header of one operation: its table and key.
struct TestataBloccabile {
    QString tabella; // "vlm_01t", "vlm_01tb" or "vlm_pr", any case, blanks ignored
    qint64 operazione = 0;
    QString tipo;
};

// The same header: the tables compared as the archive takes their names (any case, blanks ignored).
bool stessaTestata(const TestataBloccabile& a, const TestataBloccabile& b);

// A header of one archive, as this workstation keeps it in memory.
struct TestataDiArchivio {
    QString archivio; // the archive's file, whatever connection is open on it
    TestataBloccabile t;
    bool di(const QString& a, const TestataBloccabile& altra) const { return archivio == a && stessaTestata(t, altra); }
};

struct EsitoBlocco {
    bool preso = false; // the header is now held by the user
    QString titolare;   // not taken: the holder found there
};

// The test-and-set on one connection, asking nothing: a header that is free (STATUS False, or
// True without a holder), held by `utente` (compared exactly) or, with `cedente`, held by
// exactly that user, becomes held by `utente`. A table outside the three is refused (JetError
// 3001); a header that does not exist is JetError 3021. An archive another workstation keeps busy
// past a few short retries is PostingRefused after the busy message, nothing taken.
EsitoBlocco PROVAblocco(db::Database& db, const TestataBloccabile& t, const QString& utente,
                        const std::optional<QString>& cedente = std::nullopt);
// Whether `utente` could take the header now, writing nothing and taking nothing: `preso` true
// where PROVAblocco would take it, else the holder found. The header stays off this
// workstation's list of held headers (a busy refusal marks only what it holds).
EsitoBlocco TITOLAREblocco(db::Database& db, const TestataBloccabile& t, const QString& utente);
// Frees the header when `utente` holds it; true when it did. The document gets the routine of
// its kind first (riallineamento.h), in the release's transaction, written only where a figure
// differs: this is the call through which every window lets a document go. False too when the archive stays
// busy past kGiriRilascio rounds of short retries: the release is then kept (rilascioTenace).
inline constexpr int kGiriRilascio = 3;
bool LIBERAblocco(db::Database& db, const TestataBloccabile& t, const QString& utente);

// A lock let go (`chiave`: a header, or an entry under tabellaRegistrazioni()). `libera` is the
// release in its own transaction: true when it let go, false when the lock was not the user's.
// Run again whole while another workstation keeps the archive busy; still busy after
// kGiriRilascio rounds, the release is not given up but kept (false): it is done again before
// this workstation's next take or release on the same archive and when the program closes
// (SBLOCCAtutti), the lock staying meanwhile with its user, who is never troubled by it. A take
// of the same lock by this workstation forgets it (dimenticaRilascio).
using Rilascio = std::function<bool(db::Database&)>;
bool rilascioTenace(db::Database& db, const TestataBloccabile& chiave, const Rilascio& libera);
// The releases kept for this archive, tried once each outside any transaction; those the archive
// still refuses stay kept. `giri` as rilascioTenace's rounds (0: a single try).
void rilasciRimandati(db::Database& db, int giri = 0) noexcept;
// The lock `chiave` taken again by this workstation: its kept release is forgotten.
void dimenticaRilascio(db::Database& db, const TestataBloccabile& chiave);
// How many releases this workstation keeps for the archive.
int rilasciInSospeso(db::Database& db);
// The headers this workstation holds on the archive: taken, not yet let go.
std::vector<TestataBloccabile> tenuteQui(db::Database& db);

// The header on which a window's recordset stands (OPERAZIONE and TIPO of its current row).
TestataBloccabile testataDi(const db::Recordset& testata, const QString& tabella);

// True when the window may go on with the operation: the header was free or held by `utente`,
// or the user answered Yes to "Attenzione record impegnato dal terminale <holder>, CONTINUARE
// COMUNQUE ? " (No is the default). In each of these cases the header is now held by `utente`
// (a holder who changed while the question was on screen is asked about in turn). False when
// the user answered No, or the archive stayed busy (told): nothing is written. `testata` is
// requeried on the same header.
bool RECORDlibero(const QString& utente, db::Recordset& testata, const QString& tabella = QStringLiteral("vlm_01t"));
// Marks the header as held by `utente` without asking (also over another holder).
void BLOCCArecord(const QString& utente, db::Recordset& testata, const QString& tabella = QStringLiteral("vlm_01t"));
// The release step of a window: with an operation open and the header recordset set, frees
// the header held by `utente`. Does nothing otherwise.
void SBLOCCAoperazione(bool operazioneAperta, db::Recordset* testata, const QString& tabella, const QString& utente);

// What a document window keeps of the lock it holds.
class BloccoOperazione {
public:
    BloccoOperazione();
    ~BloccoOperazione(); // releases what it still holds
    BloccoOperazione(const BloccoOperazione&) = delete;
    BloccoOperazione& operator=(const BloccoOperazione&) = delete;

    // RECORDlibero on the window's header; remembers the lock when it is taken. A lock held
    // for another header is released first.
    bool prende(const QString& utente, db::Recordset& testata, const QString& tabella);
    // BLOCCArecord on the window's header, remembered.
    void tiene(const QString& utente, db::Recordset& testata, const QString& tabella);
    // Every way out of the operation. False when the lock could not be released (it stays
    // with this user, which never troubles the user himself).
    bool rilascia() noexcept;
    bool attivo() const { return attivo_; }
    const TestataBloccabile& testata() const { return t_; }

private:
    std::weak_ptr<db::Database> db_;
    TestataBloccabile t_;
    QString utente_;
    bool attivo_ = false;
};

// Releases the locks of every window of this program and the releases it kept for the company
// archive (closing the program).
void SBLOCCAtutti() noexcept;

// Every lock taken records its holder's machine and process beside the user (vlm_blocchi,
// made in an archive that lacks it). A lock whose record names this machine and a process
// that no longer runs is free: PROVAblocco takes it without asking. A lock without a record
// (taken by an older version) is never taken for free.
//
// The headers of the three tables whose lock was left by a process of this machine that no
// longer runs (the program ended abruptly).
std::vector<TestataBloccabile> blocchiAbbandonati(db::Database& db);
// Frees such a header and forgets its holder; in the caller's transaction. A document deleted
// while held goes through it too, so that its holder's record goes with it.
void liberaAbbandonato(db::Database& db, const TestataBloccabile& t);
// The holders' records whose header or journal entry no longer exists (a deletion that left
// them): forgotten, whatever machine they name, since nobody can hold what is gone. One
// transaction, run again while the archive is busy; the number of records forgotten.
int dimenticaBlocchiOrfani(db::Database& db);

// A journal entry is locked on its rows (vlm_01m STATUS and STATUS_UTENTE); its holder is
// recorded as a header's is, under the table "vlm_01m" and kind "CG", so that the entry a
// workstation left locked when it ended abruptly is freed at the next sign-in (it is listed by
// blocchiAbbandonati and freed by liberaAbbandonato) and is free for the taking meanwhile.
// In the caller's transaction.
const QString& tabellaRegistrazioni();
// The key the lock of entry `operazione` is recorded and released under.
TestataBloccabile chiaveRegistrazione(qint64 operazione);
void annotaBloccoRegistrazione(db::Database& db, qint64 operazione, const QString& utente);
void dimenticaBloccoRegistrazione(db::Database& db, qint64 operazione);
bool bloccoRegistrazioneSpento(db::Database& db, qint64 operazione, const QString& utente);

// Opening a purchase: the accounting rows left behind by an earlier posting of the supplier's
// invoice `fat` (document kind `tipo`, marked as from stock, no operation linked) are deleted,
// only those of the registrations of `fornitore`, their amounts taken out of the balances. One
// transaction. Returns the number of rows deleted.
int ELIMINAmovimentiresidui(const QString& fat, const QString& tipo, const QString& fornitore);

} // namespace velmo::posting
