/*
 * Moves a saved document from one party to another inside a single transaction. The header changes
 * first, then each row with its price history, then the party line of the document's own entry,
 * then its collections, and last the amount still due, which is measured against a reading taken
 * before the first change. Balances move in pairs, out of the old party and into the new one. The
 * window's recordsets are read again on success and on failure alike.
 */
#include "posting/cambio_parte.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/aggiorna_pc.h"
#include "posting/differenza_documento.h"
#include "posting/partite_documento.h"
#include "posting/riga_magazzino.h"
#include "posting/saldi.h"
#include "posting/tipi_movimento.h"

#include <optional>

namespace velmo::posting {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The party kind of the price history a row moves: by its combined code where the code says,
// else by the document kind. Used-book and booking rows keep no price history.
QString letteraParte(const QString& combinato, const QString& tipo) {
    if (in(combinato, {"DUVF", "PUVF", "AUVF", "VUVF", "VPVF"}))
        return {};
    if (in(combinato, {"VEVF", "VENC", "OCVF"}))
        return S("C");
    if (in(combinato, {"AMAM", "AMBF"}))
        return S("F");
    if (in(combinato, {"SSSS", "SPSS", "SOSS"}))
        return S("I");
    const QString t = tipo.trimmed().toUpper();
    if (in(t, {"VF", "NC"}))
        return S("C");
    if (in(t, {"AM", "BF"}))
        return S("F");
    if (t == QLatin1String("SS"))
        return S("I");
    return {};
}

// Runs twice for a row, with storno -1 for the old party and 0 for the new one. The vlm_pc row is
// created first if the party has none for this article, so AGGIORNApc finds one in both cases.
void muovePrezzi(db::Database& db, const db::Recordset& r, const QString& parte, const QString& lettera,
                 const QString& combinato, int storno, const QDate& data) {
    const QString codice = r[S("CODICE")].str();
    if (db.scalar(S("SELECT 1 FROM vlm_pc WHERE CODCLIFOR = ? AND CLIFOR = ? AND CODARTIC = ?"), {parte, lettera, codice})
            .isNull())
        db.execute(S("INSERT INTO vlm_pc (CODCLIFOR, CLIFOR, CODARTIC) VALUES (?, ?, ?)"), {parte, lettera, codice});
    DatiPrezzoParte d;
    d.articolo = codice;
    d.quantita = r[S("QUA")].cur();
    prezzoEScontiDi(d, r);
    d.tipoCombinato = combinato;
    d.prezzoLordo = 0;
    d.tipo = r[S("TIPO")].str();
    d.parte = parte;
    d.storno = storno;
    // The row's own operation date wins; the document's date only fills a Null.
    d.data = r[S("DATAOP")].isNull() ? data : r[S("DATAOP")].date();
    AGGIORNApc(lettera, d);
}

// The party lines of the document's collections on the old party's account follow it to the new
// one, balances with them: those of its own page, those linked to it, those of no document
// naming its number (the number its own entry names, or its header's).
void spostaIncassi(db::Database& db, qint64 operazione, const QString& tipo, const QString& tc, const QString& vecchia,
                   const QString& nuova) {
    // Codes differing only in case count as the same party, so neither lines nor balances are
    // touched.
    if (vecchia.compare(nuova, Qt::CaseInsensitive) == 0)
        return;
    const QString k = tipo.trimmed().toUpper();
    // The number on the document's own entry takes precedence over the header's FAT. The unary +
    // on TCLIFOR keeps SQLite from using an index on that column.
    QString numero = db.scalar(S("SELECT TRIM(IFNULL(DOCUMENTO, '')) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                                 "+TCLIFOR = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) AND "
                                 "TRIM(IFNULL(DOCUMENTO, '')) <> '' ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
                               {operazione, k, tc})
                         .toString();
    if (numero.isEmpty())
        numero = db.scalar(S("SELECT TRIM(IFNULL(FAT, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {operazione, k})
                     .toString();
    // A number of "0" means none. With numero empty, the branch of the selection that searches by
    // document number matches nothing, so unrelated lines without a number are not swept in.
    if (numero == QLatin1String("0"))
        numero.clear();
    // (the party is no way in: the document's few lines are found by their own keys, not the
    // party's whole account)
    const QString dove = S("+TCLIFOR = ? AND +CONTO = ? AND IFNULL(DAMAGAZZ, 0) = 0 AND IFNULL(MOVFAT, 0) = 0 AND rowid IN ("
                           "SELECT rowid FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 "
                           "UNION ALL SELECT rowid FROM vlm_01m WHERE likelihood(OPEMAGACOLLE = ?, 0.000001) AND "
                           "UPPER(IFNULL(TIPOMOMA, '')) IN (?, '') "
                           "UNION ALL SELECT rowid FROM vlm_01m WHERE ? <> '' AND DOCUMENTO = ? AND TCLIFOR = ? AND "
                           "CONTO = ? AND IFNULL(OPERMOMA, 0) = 0 AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                           "UPPER(IFNULL(TIPOMOMA, '')) IN (?, ''))");
    // The values follow the question marks of dove in order: two for the outer filter, two for the
    // page's lines, two for the linked ones, five for those found by number. Changing a branch
    // means changing this list too. A line found by several branches still counts once, because
    // rowid IN only tests membership.
    const QVariantList valori{tc, vecchia, operazione, k, operazione, k, numero, numero, tc, vecchia, k};
    // An old party gone from its registry has no balance to reduce; its lines still move and the
    // new party still receives the amounts.
    const bool anagrafe = !db.scalar(S("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabellaAnagrafica(tc)), {vecchia}).isNull();
    for (db::Recordset m = db.openRecordset(S("SELECT IMPORTODOC, UPPER(TRIM(IFNULL(SEZIONE, ''))) AS SEZ FROM vlm_01m WHERE ") +
                                                dove,
                                            valori);
         !m.EOF_(); m.MoveNext()) {
        const Currency importo = m[S("IMPORTODOC")].cur();
        // A zero amount skips only the balances: the UPDATE below still gives the line its new
        // account.
        if (importo.isZero())
            continue;
        if (anagrafe)
            movimentaSaldo(db, tc, vecchia, importo, m[S("SEZ")].str(), -1);
        movimentaSaldo(db, tc, nuova, importo, m[S("SEZ")].str(), 1);
    }
    // Must come after the loop, because dove selects on the old account: once CONTO is rewritten
    // the same condition finds none of these lines. The new code goes in front of the values as it
    // fills the SET.
    db.execute(S("UPDATE vlm_01m SET CONTO = ? WHERE ") + dove, QVariantList{nuova} + valori);
}

} // namespace

QString rigaParte(db::Database& db, const QString& tipo, const QString& codice) {
    db::Recordset rs =
        db.openRecordset(S("SELECT RAGSOC, CITTA, PIVA FROM %1 WHERE CODICE = ?").arg(tabellaAnagrafica(tipo)), {codice});
    const QString cinque(5, QLatin1Char(' '));
    // Same spacing as a party found with its three fields empty: the code, one blank, then ten
    // more.
    if (rs.EOF_())
        return codice + QLatin1Char(' ') + cinque + cinque;
    return codice + QLatin1Char(' ') + rs[S("RAGSOC")].str() + cinque + rs[S("CITTA")].str() + cinque + rs[S("PIVA")].str();
}

bool CAMBIAclifor(CambioParte& c) {
    db::Database& db = *ctx().DBazienda;
    db::Recordset& testa = *c.testa;
    const QString programma = c.programma.trimmed().toUpper();
    // Read before the header is edited, as every later step needs the old code to find rows,
    // balances and lines.
    const QString vecchia = testa[S("CLIFOR")].str();
    const qint64 operazione = testa[S("OPERAZIONE")].toLong();
    const QString tipo = testa[S("TIPO")].str();
    const qint64 operco = testa[S("OPERCO")].toLong();
    const QDate data = testa[S("DATA")].isNull() ? c.data : testa[S("DATA")].date();
    try {
        db::Transaction t(db);
        // What is left to collect moves with the collections that stay the old party's.
        std::optional<DifferenzaInCorso> daIncassare;
        // Has to be built before testa.Edit, while header and lines still name the old party: it
        // records the card's figure now, and muovi later adds only the change. If the card goes
        // from 100 to 60, DIFFERENZA drops by 40. Quotes have no such figure to follow.
        if (programma != QLatin1String("PREVENTIVI"))
            daIncassare.emplace(db, TestataBloccabile{QString(), operazione, tipo});
        testa.Edit();
        testa.set(S("CLIFOR"), c.nuovaParte);
        testa.Update();

        if (c.corpo) {
            db::Recordset& corpo = *c.corpo;
            for (corpo.Requery(); !corpo.EOF_(); corpo.MoveNext()) {
                const QString combinato = RIASSEGNAtipo(corpo[S("TQUA")].str(), corpo[S("TIPO")].str());
                // Taken before the row is overwritten: a row may carry its own party, and its
                // history must leave that one. An empty value falls back to the header's old
                // party.
                const QString parteRiga = corpo[S("CLIFOR")].str();
                corpo.Edit();
                corpo.set(S("CLIFOR"), c.nuovaParte);
                corpo.Update();
                // Such rows have already received the new party above; only the price history is
                // skipped for them.
                if (corpo[S("CODICE")].str().isEmpty() || programma == QLatin1String("PREVENTIVI") || combinato.isEmpty())
                    continue;
                const QString lettera = letteraParte(combinato, corpo[S("TIPO")].str());
                if (lettera.isEmpty())
                    continue;
                muovePrezzi(db, corpo, parteRiga.isEmpty() ? vecchia : parteRiga, lettera, combinato, -1, data);
                muovePrezzi(db, corpo, c.nuovaParte, lettera, combinato, 0, data);
            }
        }

        // The party line of the document's own entry: a document never posted has none.
        const bool fornitore = in(programma, {"ACQUISTI", "FO_NOTE"});
        const QString tc = fornitore ? S("F") : S("C");
        // Delivery notes are left out of this step only; their collections still move further
        // down.
        if (c.riregistra && !in(programma, {"VENDITE_B", "PREVENTIVI"}) && operco != 0) {
            db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ? "
                                                 "AND TCLIFOR = ? AND CONTO = ? ORDER BY NUMRIGA"),
                                               {operco, operazione, tipo, tc, vecchia});
            // Just the first matching line by NUMRIGA is moved. With 120 on it, the old party's
            // balance gives up 120 and the new one's takes 120, in the same section.
            if (!m.EOF_()) {
                const Currency importo = m[S("IMPORTODOC")].cur();
                const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
                m.Edit();
                m.set(S("CONTO"), c.nuovaParte);
                m.Update();
                if (!importo.isZero()) {
                    if (!db.scalar(S("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabellaAnagrafica(tc)), {vecchia}).isNull())
                        movimentaSaldo(db, tc, vecchia, importo, sezione, -1);
                    movimentaSaldo(db, tc, c.nuovaParte, importo, sezione, 1);
                }
                // Either array may be absent, and a first slot holding some other account is left
                // as it is.
                for (ArrayContabili* a : {c.importi, c.salvati})
                    if (a && a->conto[PRIMO_SLOT].compare(vecchia, Qt::CaseInsensitive) == 0)
                        a->conto[PRIMO_SLOT] = c.nuovaParte;
                m.Close();
            }
        }
        // Its collections follow it, once its own entry's party line has: what was paid on it
        // settles it on the new party's account.
        if (programma != QLatin1String("PREVENTIVI")) {
            // The entry's line moved above is not taken a second time, since it no longer stands
            // on the old account.
            spostaIncassi(db, operazione, tipo, tc, vecchia, c.nuovaParte);
            partite::riallinea(db, operazione, tipo);
        }
        // Last step before the commit: it reads header and lines again, so they must already be in
        // their final place, and its write belongs to the same transaction.
        if (daIncassare)
            daIncassare->muovi();
        t.commit();
    } catch (const PostingRefused&) {
        // By now the transaction object has been destroyed on the way out of the try block, so the
        // recordsets are read again after it has ended.
        rileggi(c.testa, c.corpo);
        return false;
    } catch (const JetError& e) {
        MsgBox(S("Attenzione: Variazione non eseguita (") + dettaglioErrore(e) +
               S(")."));
        rileggi(c.testa, c.corpo);
        return false;
    }
    testa.Requery();
    if (c.corpo)
        c.corpo->Requery();
    if (c.coge)
        c.coge->Requery();
    return true;
}

} // namespace velmo::posting
