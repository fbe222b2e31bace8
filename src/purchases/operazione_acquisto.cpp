/*
 * Opens, repairs and numbers purchase operations directly on the archive, with no window involved.
 * Header table names pass through one check before they are put into SQL text, and writes run as a
 * transaction inside posting::scritturaIntera, which may run the whole body again when the archive
 * is busy. The bodies therefore read what they need afresh and show no message of their own.
 * Balances and open amounts are moved in the same transaction as the rows they depend on.
 */
#include "purchases/operazione_acquisto.h"

#include "posting/differenza_documento.h"
#include "posting/partite_documento.h"
#include "platform/dialogs.h"
#include "posting/magazzino_comune.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/saldi.h"
#include "posting/scrittura_intera.h"
#include "purchases/apertura_acquisti.h"

namespace velmo::purchases {

using vb::Currency;

namespace {

// Tries the four-digit year first, then two digits, then the forms without leading zeros. Qt reads
// a two-digit year as 19xx, so "05/03/24" gives 1924 and becomes 2024, while "05/03/30" stays
// 1930. A year typed in full is never shifted. Text that fits no format gives an invalid date,
// which callers test with isValid().
QDate dataValida(const QString& testo) {
    const QString t = testo.trimmed();
    for (const char* f : {"dd/MM/yyyy", "dd/MM/yy", "d/M/yyyy", "d/M/yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            if (d.year() < 1930 && QLatin1String(f).endsWith(QLatin1String("/yy")))
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

} // namespace

// A table name cannot be bound as a parameter and has to be pasted into the statement, hence the
// fixed list. The result is already lower case, so callers compare it directly.
QString tabellaTestataAcquisto(const QString& nome) {
    const QString t = nome.trimmed().toLower();
    if (t == QLatin1String("vlm_01t") || t == QLatin1String("vlm_01tb"))
        return t;
    throw JetError(3078, QStringLiteral("Tabella non valida: ") + nome.trimmed());
}

// For the two kinds handled here the previous value does not count: a blank `fat` gives false even
// when `attuale` is true.
bool RECORDcontabileDi(const QString& tipo, const QString& fat, bool attuale) {
    const QString k = tipo.trimmed().toUpper();
    if (k != QLatin1String("AM") && k != QLatin1String("BF"))
        return attuale;
    return !fat.trimmed().isEmpty();
}

namespace {
void scriveDocumento(db::Database& db, const TabelleAcquisto& t, const QString& tab, qint64 operazione,
                     const DocumentoFornitore& d, const QDate& fat, const QDate& ddt);
} // namespace

void SCRIVEdocumentoFornitore(db::Database& db, const TabelleAcquisto& t, qint64 operazione,
                              const DocumentoFornitore& d) {
    const QString tab = tabellaTestataAcquisto(t.testata);
    const QDate fat = dataValida(d.dataFattura);
    const QDate ddt = dataValida(d.dataDdt);
    if (!fat.isValid() && !ddt.isValid())
        return;
    // The table name and dates are worked out once, outside the repeated part. A wrong table name
    // therefore throws before any write is tried.
    posting::scritturaIntera(db, [&] { scriveDocumento(db, t, tab, operazione, d, fat, ddt); });
}

namespace {
// The order matters: `daPagare` is created before the number changes, the header and rows are
// renumbered, and muovi() settles the difference before the commit. Creating it later would leave
// it no state from before the change to compare with.
void scriveDocumento(db::Database& db, const TabelleAcquisto& t, const QString& tab, qint64 operazione,
                     const DocumentoFornitore& d, const QDate& fat, const QDate& ddt) {
    db::Transaction tr(db);
    // What is left to pay moves with the payments naming the invoice's number.
    posting::DifferenzaInCorso daPagare(db, {tab, operazione, t.tipo});
    if (fat.isValid())
        db.execute(QStringLiteral("UPDATE %1 SET DATAFAT = ?, FAT = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab),
                   {fat, d.numeroFattura, operazione, t.tipo});
    if (fat.isValid())
        posting::partite::numeraRighe(db, operazione, t.tipo, d.numeroFattura, fat);
    // Independent of the invoice part: either date alone is enough to write its own pair of
    // columns, and the other pair stays as it was.
    if (ddt.isValid()) {
        db.execute(QStringLiteral("UPDATE %1 SET DATABOLLA = ?, BOLLA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab),
                   {ddt, d.numeroDdt, operazione, t.tipo});
        if (tab == QLatin1String("vlm_01tb") && t.programma.trimmed().toUpper() != QLatin1String("ACQUISTI") &&
            d.valido)
            aggiornaNumeroBolla(d.numeroDdt);
    }
    daPagare.muovi();
    tr.commit();
}
} // namespace

// Repeating the call is harmless, since a number found in the header is returned unchanged. The
// check and the assignment share one transaction, so a number is drawn just when the header has
// none.
qint32 ASSEGNAcontabileOperazione(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    const QString tab = tabellaTestataAcquisto(t.testata);
    return posting::scritturaIntera(db, [&] {
        db::Transaction tr(db);
        const qint32 attuale =
            db.scalar(QStringLiteral("SELECT COALESCE(OPERCO, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab),
                      {operazione, t.tipo})
                .toInt();
        if (attuale != 0) {
            tr.commit();
            return attuale;
        }
        const qint32 nuovo = posting::ASSEGNAOPERAZIONEcont(db);
        // A 0 from the numbering means no number: the header is left as it is, 0 goes back to the
        // caller, and a later call can try again.
        if (nuovo != 0)
            db.execute(QStringLiteral("UPDATE %1 SET OPERCO = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab),
                       {nuovo, operazione, t.tipo});
        tr.commit();
        return nuovo;
    });
}

QString CORREGGEfornitoreEntry(db::Database& db, qint32 operco, const QString& tipo, const QString& fornitore) {
    if (operco == 0)
        return {};
    return posting::scritturaIntera(db, [&] {
        db::Transaction tr(db);
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {operco, tipo});
        QString sostituito;
        // Stops at the first supplier row naming someone else; rows already in order are passed
        // over, with upper and lower case treated as equal.
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (rs[QStringLiteral("TCLIFOR")].str().toUpper() != QLatin1String("F"))
                continue;
            const QString conto = rs[QStringLiteral("CONTO")].str();
            if (conto.toUpper() == fornitore.toUpper())
                continue;
            // With 100 on a row moved from F01 to F02, F01's balance takes 100 with sign -1 and
            // F02's takes 100 with sign +1, both under the row's section. A zero amount moves no
            // balance, but the account is still replaced.
            const Currency importo = rs[QStringLiteral("IMPORTODOC")].cur();
            const QString sezione = rs[QStringLiteral("SEZIONE")].str();
            // The row's amount leaves the old supplier's balance and reaches the new one's, so
            // both balances stay the sum of their rows.
            if (!importo.isZero()) {
                // The old account may be blank or no longer in the supplier table; then there is
                // no balance to take the amount from, and just the new supplier's moves.
                if (!conto.isEmpty() &&
                    !db.scalar(QStringLiteral("SELECT 1 FROM vlm_fo WHERE CODICE = ?"), {conto}).isNull())
                    posting::movimentaSaldo(db, QStringLiteral("F"), conto, importo, sezione, -1);
                posting::movimentaSaldo(db, QStringLiteral("F"), fornitore, importo, sezione, +1);
            }
            rs.Edit();
            rs.set(QStringLiteral("CONTO"), fornitore);
            rs.Update();
            sostituito = conto.isEmpty() ? QStringLiteral(" ") : conto;
            break;
        }
        tr.commit();
        return sostituito.trimmed();
    });
}

NuovaOperazione NUOVAoperazioneAcquisto(const TabelleAcquisto& t, bool contabile, const QString& fornitore,
                                        const QDate& data, const QString& codivaConai, Currency conai) {
    const QString tab = tabellaTestataAcquisto(t.testata);
    // Works on the archive returned here rather than on one passed in, so the caller does not
    // choose the database.
    db::Database& db = posting::magazzino::archivio();
    QString programma = t.programma.trimmed().toUpper();
    // "FO_NOTE" with `contabile` false draws from "RESO"; "FO_NOTE" with `contabile` true, or any
    // other program, draws from "CARICO".
    QString area = programma == QLatin1String("FO_NOTE") && !contabile ? QStringLiteral("RESO")
                                                                        : QStringLiteral("CARICO");
    // The answer holds both numbers around "_-": "123_-456" gives operation 123 and accounting
    // number "456". Without the separator no number was given, and the empty result keeps `numero`
    // at 0. The numbers are drawn before the repeated part below, so a retry uses the same ones.
    const QString numeri = posting::NUOVAope(db, area);
    NuovaOperazione n;
    const int sep = numeri.indexOf(QLatin1String("_-"));
    if (sep < 0)
        return n;
    n.numero = numeri.left(sep).toLongLong();
    n.operco = numeri.mid(sep + 2, 10);

    // A number already in use keeps its header as it is: supplier, date and everything else. The
    // header is written whole or not at all; the numbers stay used either way.
    const bool scritta = posting::scritturaIntera(
        db,
        [&] {
            db::Transaction tr(db);
            // Assigned again on every run, so a retry does not keep the answer of an attempt that
            // failed.
            n.esistente = !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab),
                                     {n.numero, t.tipo})
                               .isNull();
            if (!n.esistente) {
                // A supplier that is not found reads as null, hence false, and the header is
                // created with 0.
                const bool defiscalizza =
                    db.scalar(QStringLiteral("SELECT SCONTODEFISCALIZZATO FROM vlm_fo WHERE CODICE = ?"), {fornitore})
                        .toBool();
                posting::NUOVOrecordmaga(QString::number(n.numero), t.tipo, programma, defiscalizza ? 1 : 0, fornitore,
                                         n.operco, codivaConai, conai, tab, data);
            }
            tr.commit();
            return true;
        },
        false);
    // The false passed as last argument comes back when the write was refused. The numbers drawn
    // are then withheld from the caller, who would otherwise open an operation without a header.
    if (!scritta)
        return NuovaOperazione{};
    // Shown after the transaction has ended, so the archive is not held while the message waits.
    if (n.esistente)
        MsgBox(QStringLiteral("Attenzione: Esiste già una operazione con questo numero."));
    return n;
}

} // namespace velmo::purchases
