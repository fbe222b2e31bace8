/*
 * Runs the accounting, card viewer and price list calls of the registries through the hooks in one
 * shared Servizi object. A filled hook gets the arguments as they came and its fallback is
 * skipped. Without hooks, balances are rebuilt or corrected by SQL on the accounting rows of
 * vlm_01m and the account tables, cards go to the program's own viewer, and the account card and
 * price lists end in a message. A card is prepared first and shown after, and both steps choose
 * their viewer by the same test.
 */
#include "registries/servizi.h"

#include "registries/frmHelp.h"

#include "platform/riserva_memoria.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"

#include <QKeyEvent>

namespace velmo::registries {

namespace {

// Only whether the text is empty counts: empty means the current company archive, anything else
// the previous-year one already held by the context. Throws when that archive is not open, so
// callers can use the reference without a test.
db::Database& archivio(const QString& archivioPrecedente = {}) {
    db::DatabasePtr db = archivioPrecedente.isEmpty() ? ctx().DBazienda : ctx().DBannoprec1;
    if (!db)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    return *db;
}

// The registry table of an account kind; empty for an unknown kind.
QString tabellaConto(const QString& tipo) {
    if (tipo == QLatin1String("C"))
        return QStringLiteral("vlm_cl");
    if (tipo == QLatin1String("F"))
        return QStringLiteral("vlm_fo");
    // Both kinds live in the same table; the balance functions below count the rows of kind "S" as
    // "O".
    if (tipo == QLatin1String("O") || tipo == QLatin1String("S"))
        return QStringLiteral("vlm_con");
    return {};
}

} // namespace

void nonDisponibile(const QString& cosa) {
    MsgBox(QStringLiteral("Attenzione: %1 non è disponibile in questa versione del programma.").arg(cosa),
           dialogs::vbExclamation);
}

Servizi& servizi() {
    // Built at the first call, so a hook can be installed at start-up whatever the order in which
    // the areas are initialised.
    static Servizi s;
    return s;
}

namespace {

// The balances of one account, or of every account of a table (empty code), from all its rows.
bool saldiDaRighe(db::Database& db, const QString& tabella, const QString& tipo, const QString& conto) {
    // The sum is tied to the updated row through CODICE, so one statement serves one account or
    // the whole table. IFNULL turns an account without rows into 0 instead of null.
    const QString somma = QStringLiteral("(SELECT ROUND(IFNULL(SUM(IMPORTODOC), 0), 4) FROM vlm_01m m WHERE m.TCLIFOR = ? "
                                         "AND m.CONTO = %1.CODICE AND UPPER(m.SEZIONE) = '%2')");
    const QString dare = somma.arg(tabella, QStringLiteral("D")), avere = somma.arg(tabella, QStringLiteral("A"));
    // SALDO repeats both sums because an UPDATE reads the columns of its own row as they were
    // before it: SALDODARE - SALDOAVERE would give the old balance. With D rows of 100 and 50 and
    // an A row of 30 the result is 150, 30 and 120.
    QString sql = QStringLiteral("UPDATE %1 SET SALDODARE = %2, SALDOAVERE = %3, SALDO = ROUND(%2 - %3, 4)").arg(tabella, dare, avere);
    // One kind for each sum in the statement: two for the sides and two again inside SALDO. The
    // account code must follow them, as its placeholder comes last.
    QVariantList par{tipo, tipo, tipo, tipo};
    if (!conto.isEmpty()) {
        sql += QStringLiteral(" WHERE CODICE = ?");
        par << conto;
    }
    db::Transaction tr(db);
    db.execute(sql, par);
    // Tells the caller whether the account has movements, whatever their section. The update has
    // run either way, so an account without rows is left with zero balances. For a whole table the
    // answer is always true.
    const bool righe = conto.isEmpty() ||
                       db.scalar(QStringLiteral("SELECT 1 FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? LIMIT 1"), {conto, tipo})
                           .isValid();
    tr.commit();
    return righe;
}

} // namespace

void RICALCOLAcoge(const QString& conto, const QString& tipo, const QString& archivioPrecedente, bool silenzioso) {
    if (servizi().RICALCOLAcoge) {
        servizi().RICALCOLAcoge(conto, tipo, archivioPrecedente, silenzioso);
        return;
    }
    // The fallback works on one account: an empty code or an unknown kind ends it without a
    // message.
    const QString t = tipo.toUpper();
    const QString tabella = tabellaConto(t);
    if (conto.isEmpty() || tabella.isEmpty())
        return;
    const bool righe = saldiDaRighe(archivio(archivioPrecedente), tabella, t == QLatin1String("S") ? QStringLiteral("O") : t, conto);
    if (!righe && !silenzioso)
        MsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOKOnly);
}

void RICALCOLAcoge(db::Database& db, const QString& conto, const QString& tipo, const QString& archivio,
                   bool silenzioso) {
    if (servizi().RICALCOLAcogeArchivio) {
        servizi().RICALCOLAcogeArchivio(db, conto, tipo, archivio, silenzioso);
        return;
    }
    const QString t = tipo.toUpper();
    if (conto.isEmpty() || t.isEmpty()) {
        // "S" is not in the list because its accounts are in vlm_con and are already covered by
        // the pass for "O". No message is given when everything is rebuilt.
        for (const char* k : {"C", "F", "O"})
            saldiDaRighe(db, tabellaConto(QLatin1String(k)), QLatin1String(k), QString());
        return;
    }
    const QString tabella = tabellaConto(t);
    if (tabella.isEmpty())
        return;
    if (!saldiDaRighe(db, tabella, t == QLatin1String("S") ? QStringLiteral("O") : t, conto) && !silenzioso)
        MsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOKOnly);
}

// Unlike a recalculation, the fallback does not sum the rows again: it takes the amount of the
// deleted movement out of the stored balances. The first opening row found for the account is the
// one removed.
void ELIMINAapertura(const QString& conto, const QString& tipo) {
    if (servizi().ELIMINAapertura) {
        servizi().ELIMINAapertura(conto, tipo);
        return;
    }
    const QString t = tipo.toUpper();
    db::Database& db = archivio();
    db::Recordset ap = db.openRecordset(
        QStringLiteral("SELECT rowid AS riga, SEZIONE, IMPORTODOC FROM vlm_01m WHERE CONTO = ? AND TIPOMOMA = 'AC' "
                       "AND TCLIFOR = ?"),
        {conto, t});
    if (ap.EOF_()) {
        MsgBox(QStringLiteral("Attenzione: Nessun movimento di apertura per il conto selezionato."), dialogs::vbOKOnly);
        return;
    }
    // The values are copied and the recordset closed before the question, so that no query stays
    // open while the user decides. The rowid then names exactly the row that was read.
    const qint64 riga = ap[QStringLiteral("riga")].toLong();
    const QString sezione = ap[QStringLiteral("SEZIONE")].str().toUpper();
    const vb::Currency importo = ap[QStringLiteral("IMPORTODOC")].cur();
    ap.Close();
    // The second button is the default, so pressing Enter straight away does not delete.
    if (MsgBox(QStringLiteral("Attenzione: Confermare l'eliminazione del movimento di apertura conti ? "),
               dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // The movement and the balance it is part of go together.
    db::Transaction tr(db);
    // Removed meanwhile by another workstation: its amount is out of the balance already.
    if (db.execute(QStringLiteral("DELETE FROM vlm_01m WHERE rowid = ?"), {riga}) == 0)
        return;
    const QString tabella = tabellaConto(t);
    if (!tabella.isEmpty()) {
        db::Recordset acc = db.openRecordset(
            QStringLiteral("SELECT SALDODARE, SALDOAVERE FROM %1 WHERE CODICE = ?").arg(tabella), {conto});
        if (!acc.EOF_()) {
            vb::Currency dare = acc[QStringLiteral("SALDODARE")].cur();
            vb::Currency avere = acc[QStringLiteral("SALDOAVERE")].cur();
            acc.Close();
            // Only the side the movement was on changes, and SALDO follows from the two. With 150
            // and 30 stored, removing an opening D of 100 leaves 50, 30 and a balance of 20.
            if (sezione == QLatin1String("D"))
                dare -= importo;
            else if (sezione == QLatin1String("A"))
                avere -= importo;
            db.execute(QStringLiteral("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?").arg(tabella),
                       {dare.toVariant(), avere.toVariant(), (dare - avere).toVariant(), conto});
        }
    }
    tr.commit();
}

void VISUALIZZAscheda(const QString& tipo, const QString& conto) {
    if (servizi().VISUALIZZAscheda) {
        servizi().VISUALIZZAscheda(tipo, conto);
        return;
    }
    nonDisponibile(QStringLiteral("la scheda contabile"));
}

namespace {
// Both hooks are needed, as a card prepared by one viewer could not be shown by the other. With
// just one installed the program's own viewer does both steps.
bool agganciato() { return servizi().PREPARAhelp && servizi().mostraHelp; }
} // namespace

bool PREPARAhelp(RichiestaScheda& richiesta) {
    // A card is a wait of its own: the session's first takes the memory the sign-in made ready.
    riserva::cedi();
    return agganciato() ? servizi().PREPARAhelp(richiesta) : PREPARAscheda(richiesta);
}

void mostraHelp() {
    if (agganciato())
        servizi().mostraHelp();
    else
        help().Show(true);
}

bool mostraScheda(const RichiestaScheda& richiesta) {
    // PREPARAhelp takes a reference it may change; the copy keeps the caller's request as it was.
    RichiestaScheda r = richiesta;
    if (!PREPARAhelp(r))
        return false;
    mostraHelp();
    return true;
}

void mostraListini(const QString& codiceCliente) {
    if (servizi().mostraListini) {
        servizi().mostraListini(codiceCliente);
        return;
    }
    nonDisponibile(QStringLiteral("la gestione dei listini"));
}

} // namespace velmo::registries
