/*
 * Sums the accounting rows of vlm_01m per account and writes the results as debit, credit and
 * balance into the customer, supplier and sub-account tables. The sums pass through the temporary
 * table coge_somme, which sommeDelTipo fills and scriviSaldi then reads, so the two calls keep
 * this order on the same connection. The "SCHECON" rule on which rows count exists twice, as SQL
 * text for many rows and in INCLUDImovi for a single movement, and a change to one has to be made
 * in the other. The current year and the purchases switch come from ctx().
 */
#include "accounting/ricalcolo.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

#include <QApplication>

namespace velmo::accounting {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// Archives of years before 2011 keep the older exclusion of moved rows.
bool annoVecchio() { return vb::Val(ctx().ANNOcorrente) < 2011; }

db::Database& archivio(const QString& quale) {
    db::DatabasePtr db = quale.isEmpty() ? ctx().DBazienda : ctx().DBannoprec1;
    if (!db)
        throw JetError(jet::ObjectInvalid, s("Archivio della ditta non aperto."));
    return *db;
}

// The letters are compared exactly, so a lower-case "c" finds no table. The empty result tells
// RICALCOLAcoge to return before it writes anything.
QString tabellaTipo(const QString& tipo) {
    if (tipo == QLatin1String("C"))
        return s("vlm_cl");
    if (tipo == QLatin1String("F"))
        return s("vlm_fo");
    if (tipo == QLatin1String("O") || tipo == QLatin1String("S"))
        return s("vlm_con");
    return {};
}

bool haCampo(db::Database& db, const QString& tabella, const QString& campo) {
    for (const db::FieldInfo& f : db.fields(tabella))
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A supplier's rows count unless their purchase was taken over by a deferred invoice, or has
// no invoice number while purchases reach accounting only with their invoice.
QString condizioneFornitore(db::Database& db) {
    // An archive without the column gets the constant 0, since naming a missing column would make
    // the whole query fail. With the flag set, a purchase of OPERAZIONE 120 is left out when
    // OPEFATDIF is 300 and still counts when it is 120.
    const QString fatdif = haCampo(db, s("vlm_01t"), s("TESTATAOPEFATDIF"))
                               ? s("(IFNULL(t.TESTATAOPEFATDIF, 0) <> 0 AND IFNULL(t.OPEFATDIF, 0) <> t.OPERAZIONE)")
                               : s("0");
    // The exclusion needs a matched header: a row with OPERMOMA 0, or whose LEFT JOIN found
    // nothing, counts whatever the rest of the condition says.
    QString c = s("NOT (IFNULL(m.OPERMOMA, 0) <> 0 AND t.OPERAZIONE IS NOT NULL AND (") + fatdif;
    if (!ctx().AGGIORNAcontabilitaacquisti)
        c += s(" OR IFNULL(t.FAT, '') = ''");
    return c + s("))");
}

// The sums of the counted rows of one kind, per account, into the temporary table sums.
void sommeDelTipo(db::Database& db, const QString& tipo, const QString& arch, const QString& conto = {}) {
    db.execute(s("DROP TABLE IF EXISTS temp.coge_somme"));
    // The key ignores case, so the INSERT has to group with the same collation. Otherwise "c1" and
    // "C1" would form two groups and the second would violate the key.
    db.execute(s("CREATE TEMP TABLE coge_somme (CONTO TEXT COLLATE JETNOCASE PRIMARY KEY, DARE INTEGER, AVERE INTEGER)"));
    const QString lettera = tipo == QLatin1String("S") ? s("O") : tipo;
    // Amounts are added as whole ten-thousandths to keep floating-point drift out of the sums:
    // 12.34 becomes 123400. A null amount counts as 0, and a SEZIONE other than D or A adds to
    // neither side.
    QString sql = s("INSERT INTO coge_somme SELECT m.CONTO, "
                    "SUM(CASE WHEN UPPER(IFNULL(m.SEZIONE, '')) = 'D' THEN CAST(ROUND(IFNULL(m.IMPORTODOC, 0) * 10000) AS INTEGER) ELSE 0 END), "
                    "SUM(CASE WHEN UPPER(IFNULL(m.SEZIONE, '')) = 'A' THEN CAST(ROUND(IFNULL(m.IMPORTODOC, 0) * 10000) AS INTEGER) ELSE 0 END) "
                    "FROM vlm_01m m ");
    QVariantList par;
    QString dove = s(" WHERE m.TCLIFOR = ?");
    par << lettera;
    // Each condition names the aliases of its own join, so the two are added together. Letter "O"
    // takes neither branch, and all of its rows are summed.
    if (lettera == QLatin1String("C")) {
        sql += joinInclusione(db);
        dove += s(" AND ") + condizioneInclusione(db, arch);
    } else if (lettera == QLatin1String("F")) {
        sql += s(" LEFT JOIN vlm_01t t ON t.OPERAZIONE = m.OPERMOMA AND t.TIPO = m.TIPOMOMA ");
        dove += s(" AND ") + condizioneFornitore(db);
    }
    if (!conto.isEmpty()) {
        dove += s(" AND m.CONTO = ?");
        par << conto;
    }
    db.execute(sql + dove + s(" GROUP BY m.CONTO COLLATE JETNOCASE"), par);
}

// Writes the sums into the accounts of the table (every account, or `conto` alone); accounts
// without counted rows get 0.
void scriviSaldi(db::Database& db, const QString& tabella, const QString& conto = {}) {
    // The first argument puts "%1" back in place, leaving a template whose column name is filled
    // in below with DARE or AVERE. CONTO stands on the left of the comparison so that its
    // JETNOCASE collation decides the match with CODICE.
    const QString somma = s("(SELECT %1 FROM coge_somme WHERE coge_somme.CONTO = %2.CODICE)").arg(s("%1"), tabella);
    const QString dare = s("IFNULL(") + somma.arg(s("DARE")) + s(", 0) / 10000.0");
    const QString avere = s("IFNULL(") + somma.arg(s("AVERE")) + s(", 0) / 10000.0");
    // The difference is taken between the whole numbers and divided once: 123400 less 100000 gives
    // 23400, written as 2.34.
    const QString saldo = s("(IFNULL(") + somma.arg(s("DARE")) + s(", 0) - IFNULL(") + somma.arg(s("AVERE")) +
                          s(", 0)) / 10000.0");
    QString sql = s("UPDATE %1 SET SALDODARE = %2, SALDOAVERE = %3, SALDO = %4").arg(tabella, dare, avere, saldo);
    QVariantList par;
    if (!conto.isEmpty()) {
        sql += s(" WHERE CODICE = ?");
        par << conto;
    }
    db.execute(sql, par);
}

} // namespace

QString joinInclusione(db::Database& db) {
    // The second header table is joined only where the first has no match. This keeps a row found
    // in both from appearing twice, which would double its amount in the sums.
    QString j = s(" LEFT JOIN vlm_01t t ON t.OPERAZIONE = m.OPERMOMA AND t.TIPO = m.TIPOMOMA ");
    if (db.tableExists(s("vlm_01tb")))
        j += s(" LEFT JOIN vlm_01tb tb ON t.OPERAZIONE IS NULL AND tb.OPERAZIONE = m.OPERMOMA AND tb.TIPO = m.TIPOMOMA ");
    return j;
}

QString condizioneInclusione(db::Database& db, const QString& arch) {
    const bool tb = db.tableExists(s("vlm_01tb"));
    // The alias tb may be named only if joinInclusione added it, so both functions make the same
    // test for the table.
    auto h = [tb](const char* campo) {
        return tb ? s("COALESCE(t.%1, tb.%1)").arg(s(campo)) : s("t.%1").arg(s(campo));
    };
    const bool vecchio = annoVecchio();
    QStringList c;
    // Moved rows without a reference and not marked to be shown, in the older archives.
    if (vecchio || arch == QLatin1String("PREC"))
        c << s("NOT (IFNULL(m.DOCUMENTO, '') = '' AND IFNULL(m.EXOPERMOMA, 0) <> 0 AND "
               "IFNULL(m.DAVISUALIZZARE, '') <> 'S' COLLATE BINARY)");
    if (vecchio)
        c << s("IFNULL(m.EXOPERMOMA, 0) = 0");
    // The document's own registration, once a deferred invoice took the document over. Only a
    // row of the document's own accounting number is that registration: a collection posted
    // under its number counts, also when the header's number is missing.
    c << s("NOT (IFNULL(%1, 0) <> 0 AND IFNULL(%2, 0) <> 0 AND m.OPERAZIONE = %2)").arg(h("OPEFATDIF"), h("OPERCO"));
    // The last condition is added in every case, so the brackets are never empty. With OPEFATDIF
    // 300 and OPERCO 50, the row of OPERAZIONE 50 is dropped, while row 75 of the same document
    // passes this condition.
    return s("(") + c.join(s(" AND ")) + s(")");
}

bool INCLUDImovi(const db::Recordset& m, const QString& modo, const QString& tipo, const QString& arch) {
    const qint64 ex = m[s("EXOPERMOMA")].toLong();
    const QString documento = m[s("DOCUMENTO")].str();
    const QString conto = m[s("CONTO")].str().toUpper();
    const QString tclifor = m[s("TCLIFOR")].str().toUpper();
    const QString visualizza = m.hasField(s("DAVISUALIZZARE")) ? m[s("DAVISUALIZZARE")].str() : QString();
    const bool vecchio = annoVecchio();
    if (modo == QLatin1String("SCHECON")) {
        if (documento.isEmpty() && ex != 0 && visualizza != QLatin1String("S") && (vecchio || arch == QLatin1String("PREC")))
            return false;
        // Stays 0 unless the movement is the document's own registration; then it takes the
        // header's OPEFATDIF, and a value other than 0 excludes the row.
        qint64 d = 0;
        const qint64 operMoma = m[s("OPERMOMA")].toLong();
        const QString tipoMoma = m[s("TIPOMOMA")].str();
        if (operMoma != 0 && !tipoMoma.isEmpty()) {
            db::Database& db = archivio(arch);
            // The first table with a matching header decides, as in the joins of the SQL form.
            // This costs up to two lookups per movement.
            for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
                if (!db.tableExists(s(tabella)))
                    continue;
                db::Recordset t = db.openRecordset(
                    s("SELECT OPEFATDIF, OPERCO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(s(tabella)), {operMoma, tipoMoma});
                if (t.EOF_())
                    continue;
                const qint64 operco = t[s("OPERCO")].toLong();
                if (operco != 0 && m[s("OPERAZIONE")].toLong() == operco)
                    d = t[s("OPEFATDIF")].toLong();
                break;
            }
        }
        if (ex != 0 && vecchio)
            return false;
        return d == 0;
    }
    if (modo == QLatin1String("MOVFATT")) {
        const Context& c = ctx();
        const QString p = tipo.toUpper();
        bool esito = true;
        if (documento.isEmpty() && ex != 0 && vecchio) {
            if (conto == c.CONTOivavendite.toUpper() || conto == c.CONTOvendite.toUpper() || tclifor == p)
                esito = false;
            if (conto == c.CONTOcassa.toUpper() || conto == c.CONTOpos.toUpper())
                esito = false;
        }
        if (!m[s("TCLIFOR")].isNull() && tclifor == p)
            esito = false;
        // A null mark keeps the movement here and the "S" is read without regard to case, whereas
        // "SCHECON" treats null as not marked and wants a capital "S".
        if (m.hasField(s("DAVISUALIZZARE")) && !m[s("DAVISUALIZZARE")].isNull() && visualizza.toUpper() != QLatin1String("S"))
            esito = false;
        if (!m[s("IMPORTODOC")].isNull() && m[s("IMPORTODOC")].cur().isZero())
            esito = false;
        return esito;
    }
    return true;
}

void RICALCOLAcoge(const QString& conto, const QString& tipo, const QString& arch, bool silenzioso,
                   const Avanzamento& avanzamento) {
    RICALCOLAcoge(archivio(arch), conto, tipo, arch, silenzioso, avanzamento);
}

void RICALCOLAcoge(db::Database& db, const QString& conto, const QString& tipo, const QString& arch, bool silenzioso,
                   const Avanzamento& avanzamento) {
    if (!conto.isEmpty() && !tipo.isEmpty()) {
        const QString tabella = tabellaTipo(tipo);
        if (tabella.isEmpty())
            return;
        const QString lettera = tipo == QLatin1String("S") ? s("O") : tipo;
        // Asked without the inclusion rule: an account whose rows are all left out gets balances
        // of 0 but not the message that there are no movements.
        const bool movimenti =
            db.scalar(s("SELECT 1 FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? LIMIT 1"), {conto, lettera}).isValid();
        {
            db::Transaction t(db);
            sommeDelTipo(db, tipo, arch, conto);
            scriviSaldi(db, tabella, conto);
            db.execute(s("DROP TABLE IF EXISTS temp.coge_somme"));
            t.commit();
        }
        if (!movimenti) {
            if (!silenzioso)
                MsgBox(s("Attenzione: Nessun movimento."), dialogs::vbOKOnly);
            return;
        }
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor on leaving this block, also by an exception, and so before the
        // closing message is shown.
        struct Cursore {
            ~Cursore() { QApplication::restoreOverrideCursor(); }
        } cursore;
        struct Fase {
            const char* tipo;
            const char* tabella;
            const char* testo;
        };
        static const Fase fasi[] = {
            {"C", "vlm_cl", "Ricalcolo progressivi contabili clienti        "},
            {"F", "vlm_fo", "Ricalcolo progressivi contabili fornitori              "},
            {"O", "vlm_con", "Ricalcolo progressivi contabili sottoconti     "},
        };
        int fatti = 0;
        // Each kind has its own transaction, so an error among the suppliers leaves the customers'
        // new balances in place. The progress counts kinds: 0 then 1 of 3 for customers, 1 then 2
        // for suppliers, 2 then 3 for sub-accounts.
        for (const Fase& f : fasi) {
            if (avanzamento)
                avanzamento(s(f.testo), fatti, 3);
            db::Transaction t(db);
            sommeDelTipo(db, s(f.tipo), arch);
            scriviSaldi(db, s(f.tabella));
            db.execute(s("DROP TABLE IF EXISTS temp.coge_somme"));
            t.commit();
            ++fatti;
            if (avanzamento) {
                const QString ultimo =
                    db.scalar(s("SELECT UPPER(IFNULL(MAX(CODICE), '')) FROM %1").arg(s(f.tabella))).toString();
                avanzamento(s(f.testo) + ultimo, fatti, 3);
            }
        }
    }
    if (!silenzioso)
        MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
    QApplication::processEvents();
}

} // namespace velmo::accounting
