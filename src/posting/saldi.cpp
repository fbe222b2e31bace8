/*
 * Moves the debit, credit and net totals of customers, suppliers and ledger accounts by signed
 * amounts. A movement is either written at once by a single UPDATE or, while a holding scope is
 * innermost on the same connection, added to that party's sums and written when the scope's owner
 * calls for it. Both ways end in the same statements and the same refusal of a missing party.
 * Undoing a saved registration is the same movement with the sign turned.
 */
#include "posting/saldi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"

namespace velmo::posting {

using vb::Currency;

namespace {

[[noreturn]] void anagraficaMancante(const QString& tipo, const QString& conto, AvvisoAnagrafica avviso) {
    QString chi = tipo;
    if (avviso == AvvisoAnagrafica::Manuale)
        chi = tipo == QLatin1String("C")   ? QStringLiteral(" cliente ")
              : tipo == QLatin1String("F") ? QStringLiteral(" fornitore ")
                                           : QStringLiteral(" conto");
    const QString msg = QStringLiteral("ANAGRAFICA    ") + chi + QStringLiteral("   ") + conto +
                        QStringLiteral("  NON TROVATA.");
    // The message is shown before the exception leaves, so a caller's transaction stays open until
    // the user answers.
    MsgBox(msg, dialogs::vbOKOnly);
    throw PostingRefused(msg);
}

// The statement of each table, made once: a posting moves four balances or more.
const QString& fraseSaldo(const QString& tipo) {
    static const auto frase = [](const char* t) {
        // Every right-hand side reads the row as it was before the update, so SALDO repeats both
        // sums instead of reading the new totals. With SALDODARE 100, SALDOAVERE null and ?1 =
        // 125000, they become 112.5, 0 and 112.5.
        return QStringLiteral("UPDATE %1 SET SALDODARE = (ROUND(IFNULL(SALDODARE, 0) * 10000) + ?1) / 10000.0, "
                              "SALDOAVERE = (ROUND(IFNULL(SALDOAVERE, 0) * 10000) + ?2) / 10000.0, "
                              "SALDO = ((ROUND(IFNULL(SALDODARE, 0) * 10000) + ?1) - (ROUND(IFNULL(SALDOAVERE, 0) * "
                              "10000) + ?2)) / 10000.0 WHERE CODICE = ?3")
            .arg(QLatin1String(t));
    };
    static const QString clienti = frase("vlm_cl"), fornitori = frase("vlm_fo"), conti = frase("vlm_con");
    return tipo == QLatin1String("C") ? clienti : tipo == QLatin1String("F") ? fornitori : conti;
}

// The innermost set of balances held back, of any connection.
thread_local SaldiInSospeso* inSospeso = nullptr;

} // namespace

SaldiInSospeso::SaldiInSospeso(db::Database& db) : db_(db), prima_(inSospeso) {
    // Room for an entry's parties: a sale moves four.
    movimenti_.reserve(8);
    inSospeso = this;
}

// Scopes must end in the reverse order of their creation, or the pointer would name one already
// gone.
SaldiInSospeso::~SaldiInSospeso() { inSospeso = prima_; }

void SaldiInSospeso::scrivi() {
    // Written as they would have been, in the order each party was first moved.
    std::vector<Movimento> m;
    // Emptied before writing, so a second call does not apply the same sums again.
    m.swap(movimenti_);
    for (const Movimento& x : m) {
        // Reached by -125000 followed by +125000, and also by a side that is neither "D" nor "A".
        if (x.dare == 0 && x.avere == 0) {
            if (!db_.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabellaAnagrafica(x.tipo)), {x.conto})
                     .isValid())
                anagraficaMancante(x.tipo, x.conto, x.avviso);
            continue;
        }
        const QVariant dare(x.dare), avere(x.avere), conto(x.conto);
        const QVariant* valori[] = {&dare, &avere, &conto};
        if (db_.execute(fraseSaldo(x.tipo), valori, 3) == 0)
            anagraficaMancante(x.tipo, x.conto, x.avviso);
    }
}

QString tabellaAnagrafica(const QString& tipo) {
    if (tipo == QLatin1String("C"))
        return QStringLiteral("vlm_cl");
    if (tipo == QLatin1String("F"))
        return QStringLiteral("vlm_fo");
    if (tipo == QLatin1String("O"))
        return QStringLiteral("vlm_con");
    return QString();
}

void movimentaSaldo(db::Database& db, const QString& tipoPassato, const QString& conto, Currency importo,
                    const QString& sezione, int segno, AvvisoAnagrafica avviso) {
    // Automatic postings must pass the kind in capitals already: "c" finds no table and is
    // refused.
    const QString tipo = avviso == AvvisoAnagrafica::Manuale ? tipoPassato.toUpper() : tipoPassato;
    const QString tabella = tabellaAnagrafica(tipo);
    // Must come before fraseSaldo, which takes any kind but "C" and "F" for a ledger account.
    if (tabella.isEmpty())
        anagraficaMancante(tipo, conto, avviso);
    // One statement reads, adds and writes, in the amounts' own ten-thousandths: each balance
    // is stored as the figure the program's own sum would store, never a binary neighbour.
    const qint64 movimento = segno < 0 ? -importo.raw() : importo.raw();
    // Taking out 12.50 on side "D" gives dare -125000 and avere 0.
    const qint64 dare = sezione == QLatin1String("D") ? movimento : 0;
    const qint64 avere = sezione == QLatin1String("A") ? movimento : 0;
    if (SaldiInSospeso* s = inSospeso; s && &s->db_ == &db) {
        for (SaldiInSospeso::Movimento& x : s->movimenti_)
            if (x.tipo == tipo && x.conto == conto) {
                // The entry keeps its first place and its first `avviso`, whatever later movements
                // pass.
                x.dare += dare;
                x.avere += avere;
                return;
            }
        s->movimenti_.push_back({tipo, conto, dare, avere, avviso});
        return;
    }
    const int mossi = db.execute(fraseSaldo(tipo), {dare, avere, conto});
    if (mossi == 0)
        anagraficaMancante(tipo, conto, avviso);
}

void STORNAregistrazione(const ArrayContabili& salvati) {
    db::Database& db = archivioAperto();
    db::Transaction t(db);
    for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i) {
        if (salvati.conto[i].isEmpty() || salvati.tipo[i].isEmpty() || salvati.sezione[i].isEmpty() ||
            salvati.importo[i].isZero())
            continue;
        // Under a holding scope on this connection this only joins its sums, and the tables change
        // at `scrivi`.
        movimentaSaldo(db, salvati.tipo[i], salvati.conto[i], salvati.importo[i], salvati.sezione[i], -1);
    }
    t.commit();
}

} // namespace velmo::posting
