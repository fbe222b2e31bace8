/*
 * Changes the ledger rows of a purchase entry in vlm_01m and carries the account balances along.
 * The header row gives OPERCO, the accounting number, by which rigaEntrata finds the row on an
 * account; imposta rewrites or deletes that row, aggiungi writes one that is lacking, and both
 * pass the amount on to saldo. The functions that write share one order: open the transaction,
 * read the header, create the DifferenzaInCorso, change the rows, call muovi, commit. An early
 * return or an exception skips the commit. Accounts come from the global context, and for an empty
 * one no row is looked up.
 */
#include "purchases/rettifiche_acquisto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/differenza_documento.h"
#include "posting/partite_documento.h"
#include "posting/registrazione.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"
#include "posting/sconto_piede.h"
#include "posting/totali.h"
#include "sales/documento_vendita.h"

#include <tuple>

namespace velmo::purchases {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// True for a return, which swaps the sides of the rows aggiungi writes: a load has expenses and
// VAT on "D" and the supplier on "A".
bool reso(const TabelleAcquisto& t) { return t.programma.trimmed().toUpper() == QLatin1String("FO_NOTE"); }

db::Recordset testata(db::Database& db, const TabelleAcquisto& t, qint64 operazione) {
    return db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabellaTestataAcquisto(t.testata)),
        {operazione, t.tipo});
}

// Which of the two lines on the other-expenses account a lookup wants.
enum class Esenti { Qualsiasi, Solo, Escluse };

// The first row of the operation's own entry (accounting number `operco`) on that account.
db::Recordset rigaEntrata(db::Database& db, qint64 operco, qint64 operazione, const TabelleAcquisto& t,
                          const QString& tclifor, const QString& conto, Esenti esenti = Esenti::Qualsiasi) {
    // In vlm_01m OPERAZIONE holds the accounting number and OPERMOMA the purchase's own number, so
    // the order of the first two values matters. rowid is named because * leaves it out and
    // imposta updates and deletes by it.
    QString sql = s("SELECT rowid, * FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? AND TIPOMOMA = ? AND "
                    "TCLIFOR = ? AND CONTO = ?");
    QVariantList valori{operco, operazione, t.tipo, tclifor, conto};
    if (esenti != Esenti::Qualsiasi) {
        // COALESCE turns a null description into empty text, so Escluse still finds such a row; a
        // bare <> against null would drop it.
        sql += esenti == Esenti::Solo ? s(" AND TRIM(COALESCE(DESCRIZIONE, '')) = ? COLLATE JETNOCASE")
                                      : s(" AND TRIM(COALESCE(DESCRIZIONE, '')) <> ? COLLATE JETNOCASE");
        valori << posting::descrizioneSpeseEsenti();
    }
    return db.openRecordset(sql + s(" ORDER BY NUMRIGA LIMIT 1"), valori);
}

// "SI" and "SE" post to the same account, so only the description tells their rows apart; the
// other kinds take the first row on their account.
Esenti lineaDi(const QString& tipo) {
    if (tipo == QLatin1String("SE"))
        return Esenti::Solo;
    return tipo == QLatin1String("SI") ? Esenti::Escluse : Esenti::Qualsiasi;
}

// The table name becomes part of the SQL text, so an empty one has to be stopped before the query
// is built.
bool esiste(db::Database& db, const QString& tclifor, const QString& conto) {
    const QString tabella = posting::tabellaAnagrafica(tclifor);
    return !tabella.isEmpty() &&
           db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODICE = ?").arg(tabella), {conto}).toInt() > 0;
}

// A party's balance follows its row; a party the registry lacks keeps none.
void saldo(db::Database& db, const QString& tclifor, const QString& conto, Currency importo, const QString& sezione) {
    if (!importo.isZero() && esiste(db, tclifor, conto))
        posting::movimentaSaldo(db, tclifor, conto, importo, sezione, 1);
}

// Sets the stored row to `dopo` (deleted when `elimina`), and its balance with it.
void imposta(db::Database& db, db::Recordset& riga, Currency dopo, bool elimina) {
    // The balance moves by the change and not by the new amount, so the old amount is needed: a
    // row going from 100 to 130 moves its balance by 30.
    const Currency prima = riga[s("IMPORTODOC")].cur();
    const QString tclifor = riga[s("TCLIFOR")].str(), conto = riga[s("CONTO")].str(), sezione = riga[s("SEZIONE")].str();
    if (elimina) {
        // A deleted row takes back its whole amount on the side it was posted to; `dopo` plays no
        // part here.
        saldo(db, tclifor, conto, -prima, sezione);
        db.execute(s("DELETE FROM vlm_01m WHERE rowid = ?"), {riga[s("rowid")].value()});
        return;
    }
    db.execute(s("UPDATE vlm_01m SET IMPORTODOC = ? WHERE rowid = ?"), {dopo.toVariant(), riga[s("rowid")].value()});
    saldo(db, tclifor, conto, dopo - prima, sezione);
    // The supplier's line of a new total: its payments linked to the purchase stay as they were.
    if (tclifor.trimmed().toUpper() == QLatin1String("F"))
        posting::partite::riallinea(db, riga[s("OPERMOMA")].toLong(), riga[s("TIPOMOMA")].str());
}

// AGGIUNGErigacontabile: a row after the entry's last one, its amount on its balance.
void aggiungi(db::Database& db, db::Recordset& h, qint64 operazione, const TabelleAcquisto& t, const QString& tclifor,
              const QString& conto, const QString& sezione, Currency importo, const QString& descrizione) {
    const qint64 operco = h[s("OPERCO")].toLong();
    // The maximum is taken over the whole entry, whatever operation its rows belong to, so the new
    // number follows them all; an entry without rows starts at 1.
    const int numriga =
        db.scalar(s("SELECT COALESCE(MAX(NUMRIGA), 0) FROM vlm_01m WHERE OPERAZIONE = ?"), {operco}).toInt() + 1;
    posting::RigaContabile r;
    r.set(s("OPERAZIONE"), operco);
    r.set(s("OPERMOMA"), operazione);
    r.set(s("TIPOMOMA"), t.tipo);
    r.set(s("NUMRIGA"), numriga);
    r.set(s("TCLIFOR"), tclifor);
    r.set(s("CONTO"), conto);
    r.set(s("SEZIONE"), sezione);
    r.set(s("IMPORTODOC"), importo.toVariant());
    r.set(s("DESCRIZIONE"), descrizione);
    r.set(s("TIPORIGA"), tclifor == QLatin1String("F") ? s("P") : s("C"));
    r.set(s("DOCUMENTO"), h[s("FAT")].str());
    if (h[s("DATAFAT")].date().isValid())
        r.set(s("DATADOC"), h[s("DATAFAT")].date());
    r.set(s("DATAINS"), h[s("DATA")].date());
    r.set(s("ORA"), posting::oraCorrente());
    r.set(s("UTENTE"), ctx().UTENTEcorrente);
    r.inserisci(db);
    // The row did not exist before, so its full amount goes to the balance, not a difference.
    saldo(db, tclifor, conto, importo, sezione);
}

// Returns a reference, so the empty result must be a static that outlives the call. An unknown
// kind and an account not set both come back empty, and callers treat them alike.
const QString& contoDi(const QString& tipo) {
    static const QString nessuno;
    const Context& c = ctx();
    if (tipo == QLatin1String("CO"))
        return c.CONTOconai;
    if (tipo == QLatin1String("ST"))
        return c.CONTOspesetrasporto;
    if (tipo == QLatin1String("SI") || tipo == QLatin1String("SE"))
        return c.CONTOspesevarie;
    if (tipo == QLatin1String("AI") || tipo == QLatin1String("RI"))
        return c.CONTOivaacquisti;
    return nessuno;
}

} // namespace

// REGISTRAdifferenza stores this label as DESCRIZIONE of a row it adds, and rigaEntrata later
// tells exempt from other expenses by that text. The "SE" label must therefore stay equal to
// posting::descrizioneSpeseEsenti() and the "SI" label differ from it, or the next correction
// misses the row and adds a second one.
QString etichettaDifferenza(const QString& tipo) {
    if (tipo == QLatin1String("CO"))
        return s("Conai");
    if (tipo == QLatin1String("ST"))
        return s("Trasporto");
    if (tipo == QLatin1String("SI"))
        return s("Altre spese");
    if (tipo == QLatin1String("SE"))
        return posting::descrizioneSpeseEsenti();
    if (tipo == QLatin1String("AI") || tipo == QLatin1String("RI"))
        return s("Iva");
    return {};
}

bool REGISTRAdifferenza(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& fornitore,
                        const QString& tipo, Currency nuovo, Currency vecchio) {
    // "RI" passes even with two zeros, because it sets the VAT row to `nuovo` whatever that row
    // holds now.
    if ((nuovo + vecchio).isZero() && tipo != QLatin1String("RI")) {
        MsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."));
        return false;
    }
    const QString& conto = contoDi(tipo);
    if (conto.isEmpty())
        return true; // no account set: nothing of the entry to correct
    const bool iva = tipo == QLatin1String("AI") || tipo == QLatin1String("RI");
    const bool fisso = tipo == QLatin1String("RI") || !iva; // the row takes `nuovo`
    const Currency d = nuovo - vecchio;
    try {
        db::Transaction tr(db);
        db::Recordset h = testata(db, t, operazione);
        if (h.EOF_())
            return false;
        // What is left to pay moves with the entry's rows.
        posting::DifferenzaInCorso daPagare(db, {tabellaTestataAcquisto(t.testata), operazione, t.tipo}, &h);
        const qint64 operco = h[s("OPERCO")].toLong();
        Currency mosso;
        db::Recordset riga = rigaEntrata(db, operco, operazione, t, s("O"), conto, lineaDi(tipo));
        if (!riga.EOF_()) {
            const Currency prima = riga[s("IMPORTODOC")].cur();
            // With 22 on the row, `vecchio` 20 and `nuovo` 25, "AI" adds the difference and gives
            // 27, while "RI" gives 25.
            const Currency dopo = fisso ? nuovo : prima + d;
            // An expense that is gone leaves the entry at once, and what it posted its balance.
            imposta(db, riga, dopo, dopo.isZero() && !iva);
            // Taken from the stored row, not from `vecchio`: if the row held 12 while `vecchio`
            // says 10, a new transport of 15 moves the supplier by 3, which keeps the entry
            // balanced.
            mosso = dopo - prima;
        } else if (!nuovo.isZero() || iva) {
            // A VAT row is written even at 0; an expense row only when there is an amount.
            aggiungi(db, h, operazione, t, s("O"), conto, reso(t) ? s("A") : s("D"), nuovo, etichettaDifferenza(tipo));
            mosso = nuovo;
        }
        // The supplier's line follows by the same amount; when the ledger row did not change, it
        // is neither touched nor created.
        if (!mosso.isZero()) {
            db::Recordset f = rigaEntrata(db, operco, operazione, t, s("F"), fornitore);
            if (!f.EOF_())
                imposta(db, f, f[s("IMPORTODOC")].cur() + mosso, false);
            else // the entry stays balanced: the supplier's line is written with the difference
                aggiungi(db, h, operazione, t, s("F"), fornitore, reso(t) ? s("D") : s("A"), mosso, QString());
        }
        daPagare.muovi();
        tr.commit();
        return true;
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& e) {
        // An archive error is reported here, while a PostingRefused ends without a message from
        // this function; both return false.
        sales::erroreArchivio(e, s("rettifica"), s("registrata"));
    }
    return false;
}

void LEGGEimportiregistrati(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& fornitore,
                            posting::ArrayContabili& a) {
    db::Recordset h = testata(db, t, operazione);
    if (h.EOF_())
        return;
    const qint64 operco = h[s("OPERCO")].toLong();
    const Context& c = ctx();
    // The layout of vociAcquisto.
    const std::tuple<QString, QString, Esenti> slot[8] = {
        {},
        {s("F"), fornitore, Esenti::Qualsiasi},
        {s("O"), c.CONTOacquisti, Esenti::Qualsiasi},
        {s("O"), c.CONTOivaacquisti, Esenti::Qualsiasi},
        {s("O"), c.CONTOspesetrasporto, Esenti::Qualsiasi},
        {s("O"), c.CONTOspesevarie, Esenti::Escluse},
        {s("O"), c.CONTOconai, Esenti::Qualsiasi},
        {s("O"), c.CONTOspesevarie, Esenti::Solo},
    };
    static_assert(posting::SLOT_SPESE_ESENTI_ACQUISTO == 7);
    // Slot 0 is only a filler that lets the index match the entry's slots, so the loop starts at
    // 1.
    for (int k = 1; k <= 7; ++k) {
        const auto& [tclifor, conto, esenti] = slot[k];
        if (conto.isEmpty())
            continue;
        db::Recordset r = rigaEntrata(db, operco, operazione, t, tclifor, conto, esenti);
        if (r.EOF_())
            continue;
        a.conto[k] = r[s("CONTO")].str();
        a.tipo[k] = r[s("TCLIFOR")].str();
        a.importo[k] = r[s("IMPORTODOC")].cur();
        a.sezione[k] = r[s("SEZIONE")].str();
    }
}

void APPLICAscontopiede(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& fornitore,
                        const QString& txtPsco) {
    const QString testo = txtPsco.trimmed();
    if (testo.isEmpty() || testo == QLatin1String("0") || !vb::IsNumeric(testo))
        return;
    // Val stops at the first character it cannot read as part of a number, so decimals count only
    // after a point.
    const Currency p = Currency::fromDouble(vb::Val(testo));
    try {
        db::Transaction tr(db);
        db::Recordset h = testata(db, t, operazione);
        db::Recordset iva = db.openRecordset(s("SELECT rowid, * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                             {operazione, t.tipo});
        if (h.EOF_() || iva.EOF_())
            return;
        posting::DifferenzaInCorso daPagare(db, {tabellaTestataAcquisto(t.testata), operazione, t.tipo}, &h);
        // g and v gather the discounted goods and their VAT, e and ev the expenses and their VAT,
        // which the discount leaves alone.
        Currency g, v, e, ev;
        QStringList assegna;
        QVariantList valori;
        for (int i = 1; i <= 6; ++i)
            for (const char* campo : {"TOTIMP", "TOTIVA"}) {
                const QString nome = QLatin1String(campo) + QString::number(i);
                // From its fourth letter "TOTIMP" gives "IMP", so TOTIMP1 is paired with RESTOIMP1
                // and TOTIVA1 with RESTOIVA1.
                const QString resto = s("RESTO") + QLatin1String(campo + 3) + QString::number(i);
                const Currency prima = iva[nome].cur();
                Currency x = prima;
                x -= posting::SCONTOpiede(x, p);
                // What the rows sum stays: the rest takes the discount.
                assegna << nome + s(" = ?") << resto + s(" = ?");
                // If the discount on a bucket of 100 is 10, the bucket becomes 90 and its RESTO
                // column grows by 10. The values must be added in the order of the placeholders in
                // `assegna`.
                valori << x.toVariant() << (iva[resto].cur() + prima - x).toVariant();
                // Bucket 6 is discounted too but stays out of the totals posted to the entry.
                if (i <= 5)
                    (QLatin1String(campo) == QLatin1String("TOTIMP") ? g : v) += x;
            }
        for (const char* campo : {"IMPTRA", "IMPALT", "IMPESE", "IMPCONAI"})
            e += iva[QLatin1String(campo)].cur();
        for (const char* campo : {"IVATRA", "IVAALT", "IVAESE", "IVACONAI"})
            ev += iva[QLatin1String(campo)].cur();
        // The rowid goes last, as its placeholder closes the statement.
        valori << iva[s("rowid")].value();
        db.execute(s("UPDATE vlm_01i SET ") + assegna.join(s(", ")) + s(" WHERE rowid = ?"), valori);
        const qint64 operco = h[s("OPERCO")].toLong();
        // With g 90, v 19.80, e 10 and ev 2.20 the supplier gets 122, VAT 22 and goods 90; the
        // expense rows keep the remaining 10, so they need no update.
        const std::pair<std::pair<QString, QString>, Currency> righe[] = {
            {{s("F"), fornitore}, g + e + v + ev},
            {{s("O"), ctx().CONTOivaacquisti}, v + ev},
            {{s("O"), ctx().CONTOacquisti}, g},
        };
        for (const auto& [conto, importo] : righe) {
            if (conto.second.isEmpty())
                continue;
            db::Recordset r = rigaEntrata(db, operco, operazione, t, conto.first, conto.second);
            if (!r.EOF_())
                imposta(db, r, importo, false);
        }
        daPagare.muovi();
        tr.commit();
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& err) {
        sales::erroreArchivio(err, s("sconto"));
    }
}

void RIREGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c) {
    try {
        db::Transaction tr(db);
        db::Recordset h = testata(db, t, operazione);
        if (h.EOF_() || !RECORDcontabileDi(t.tipo, h[s("FAT")].str(), false))
            return;
        // What is left to pay moves by what the whole posting again changes.
        posting::DifferenzaInCorso daPagare(db, {tabellaTestataAcquisto(t.testata), operazione, t.tipo}, &h);
        if (!RICALCOLAacquisto(db, t, operazione))
            return;
        // The header was read before RICALCOLAacquisto ran, so it is read again before its fields
        // are used.
        h.Requery();
        const qint64 operco = h[s("OPERCO")].toLong();
        db::Recordset vecchie = db.openRecordset(s("SELECT rowid, * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ?"),
                                                 {operco, t.tipo});
        // Each old row goes through imposta so that its amount leaves the balance before
        // REGISTRAacquisto posts the new ones; a plain DELETE would leave those amounts counted
        // twice.
        for (; !vecchie.EOF_(); vecchie.MoveNext())
            imposta(db, vecchie, {}, true);
        // A return is posted like a load with the sides swapped: its goods, VAT and expenses
        // from the VAT summary, the supplier for their sum.
        ContabilitaAcquisto nuova;
        REGISTRAacquisto(db, t, operazione, nuova);
        daPagare.muovi();
        tr.commit();
        // The caller's `c` is replaced only after the commit, so a failed or refused posting
        // leaves it as it was.
        c = nuova;
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& e) {
        sales::erroreArchivio(e, s("ricalcolo operazione"));
    }
}

} // namespace velmo::purchases
