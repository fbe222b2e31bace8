/*
 * Builds the account sheet of one sale: its movement rows, voucher, coupons and later customer
 * payments, closed by a summary and a balance row. One pass fills the row list and the avere and
 * dare totals together, so the balance is worked out only after the last source has been read.
 * Missing dates and sections are filled in for display, and also written back when the caller asks
 * for registration. Those writes and the final difference posting share one transaction.
 */
#include "counter/scheda_contabile.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/differenza_documento.h"
#include "posting/sezione_movimento.h"
#include "posting/tipi.h"

#include <algorithm>

namespace velmo::counter {

using posting::VenditaAperta;
using posting::numero;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QString f2(vb::Currency c) { return vb::Format(c, S("0.00")); }

// The label of an interface account: the first match of the fixed order wins.
QString etichettaConto(const QString& conto) {
    const Context& c = ctx();
    const QString u = conto.toUpper();
    const std::pair<const QString*, const char*> voci[] = {
        {&c.CONTOcassa, " (cassa)"},           {&c.CONTOivavendite, " (iva)"},     {&c.CONTOvendite, " (merce)"},
        {&c.CONTOricavitrasporto, " (Trasporti)"}, {&c.CONTOproventivari, " (con iva)"},
        {&c.CONTOricaviesenti, " (senza iva)"}, {&c.CONTOconai, " (Conai)"}};
    // An unset account is skipped, otherwise a row with an empty CONTO would match it and get its
    // label. If the cash and sales settings hold the same code, the row reads " (cassa)", because
    // that entry stands first.
    for (const auto& [codice, etichetta] : voci)
        if (!codice->isEmpty() && codice->toUpper() == u)
            return S(etichetta);
    return {};
}

// The two blanks after the date stay even when the time is null or empty.
QString dataOra(const QDate& data, const db::FieldValue& ora) {
    QString t = vb::Format(data, S("dd/mm/yy")) + S("  ");
    if (!ora.isNull() && !ora.str().isEmpty())
        t += vb::Format(ora.dateTime(), S("hh:mm"));
    return t;
}

} // namespace

// The table is a function-local static, so the returned reference stays valid for callers that
// keep it.
const std::array<ColonnaScheda, 8>& colonneScheda() {
    static const std::array<ColonnaScheda, 8> c{{{"Operaz.", 900},
                                                 {"Data   e  ora", 1800},
                                                 {"Conto", 1000},
                                                 {"Descrizione", 4500},
                                                 {"Sezione", 900},
                                                 {"Importo", 1000},
                                                 {"Utente", 1000},
                                                 {"OPERAZIONE", 0}}};
    return c;
}

// Returns nullopt when the sale has no movements, before any transaction is opened. With registra
// false the sheet is worked out with the same defaults, but nothing is written.
std::optional<SchedaContabile> CARICAmovimenti(db::Database& db, const VenditaAperta& v, const QString& txtCODcli,
                                               const QString& txtNfat, bool registra) {
    db::Recordset coge = db.openRecordset(
        S("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"), {v.operazione, v.TI_PO});
    if (coge.EOF_())
        return std::nullopt;
    db::Recordset testa =
        db.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {v.operazione, v.TI_PO});
    const bool conTesta = !testa.EOF_();
    // Lets the code below read header fields without testing conTesta each time: with no header
    // row, a default FieldValue stands in.
    auto campo = [&](const char* n) { return conTesta ? testa[S(n)] : db::FieldValue(); };
    const QDate dataTesta = campo("DATA").date();

    std::optional<db::Transaction> tr;
    if (registra)
        tr.emplace(db);

    SchedaContabile s;
    // Sale lines, newest first.
    for (int pos = coge.RecordCount() - 1; pos >= 0; --pos) {
        // The query sorts ascending, so walking from the last position down to 0 gives newest
        // first.
        coge.setAbsolutePosition(pos);
        const QString tipo = coge[S("TCLIFOR")].str().toUpper();
        const QString vis = coge[S("DAVISUALIZZARE")].str().toUpper();
        const db::FieldValue importoCampo = coge[S("IMPORTODOC")];
        const vb::Currency importo = importoCampo.cur();
        if (tipo == QLatin1String("O") && vis == QLatin1String("S") && !importoCampo.isNull() && !importo.isZero()) {
            RigaScheda r;
            r.operazione = coge[S("OPERAZIONE")].str();
            QDate data = coge[S("DATAINS")].date();
            const QString conto = coge[S("CONTO")].str();
            QString sezione = coge[S("SEZIONE")].str();
            // Both flags are taken before the defaults overwrite data and sezione; the write-back
            // below needs to know which of the two was missing.
            const bool senzaData = !data.isValid();
            const bool senzaSezione = sezione.trimmed().isEmpty();
            if (senzaData)
                data = dataTesta;
            // A row without a section counts as D on the cash account and as A on any other
            // account.
            if (senzaSezione)
                sezione = posting::stessoConto(conto, ctx().CONTOcassa) ? S("D") : S("A");
            if (registra && (senzaData || senzaSezione)) {
                coge.Edit();
                if (senzaData)
                    coge.set(S("DATAINS"), data);
                if (senzaSezione)
                    coge.set(S("SEZIONE"), sezione);
                coge.Update();
            }
            r.dataOra = dataOra(data, coge[S("ORA")]);
            r.conto = conto;
            r.descrizione = coge[S("DESCRIZIONE")].str() + etichettaConto(conto);
            r.sezione = posting::sezioneMovimento(sezione, false);
            r.importo = f2(importo);
            r.utente = coge[S("UTENTE")].str();
            // The totals follow the stored letter, not the text shown. A row with another letter
            // is listed but enters neither total.
            if (sezione.toUpper() == QLatin1String("A"))
                s.avere += importo;
            else if (sezione.toUpper() == QLatin1String("D"))
                s.dare += importo;
            s.righe << r;
        }
    }
    coge.Close();

    // Book voucher, used books taken in payment, coupons.
    const vb::Currency buono = campo("TOTALEB").cur();
    // The voucher counts on the dare side. Its row shows the field's own text, while the total
    // adds the currency value.
    if (!buono.isZero()) {
        RigaScheda r;
        QString d = S("Buono libro ");
        // This local hides posting::numero inside the block.
        const QString numero = campo("NUMEROBUONO").str();
        if (!numero.trimmed().isEmpty())
            d += S(" Num. ") + numero.toUpper();
        if (campo("BUONO").str().toUpper() != QLatin1String("S"))
            d += S(" da consegnare");
        else if (campo("DATACONSBUONO").date().isValid())
            d += S(" consegnato il ") + vb::dateText(campo("DATACONSBUONO").date());
        r.descrizione = d;
        r.sezione = S("Dare");
        r.importo = campo("TOTALEB").str();
        s.dare += buono;
        s.righe << r;
    }
    // Used books raise dare without a row of their own, so the listed amounts alone may not add up
    // to the total.
    if (campo("USATOCONTABILIZZATO").str().toUpper() == QLatin1String("S"))
        s.dare += campo("TOTALEAU").cur();
    const vb::Currency cedole = campo("VALCEDVERSATI").cur();
    if (!cedole.isZero()) {
        RigaScheda r;
        r.descrizione = S("Valore delle cedole");
        r.sezione = S("Dare");
        r.importo = campo("VALCEDVERSATI").str();
        s.dare += cedole;
        s.righe << r;
    }

    // Later payments of the customer linked to the sale or to its invoice.
    QString sql = S("SELECT * FROM vlm_01m WHERE (OPEMAGACOLLE = ? AND TIPOMOMA = ? AND CONTO = ?)");
    QVariantList p{v.operazione, v.TI_PO, txtCODcli};
    // The invoice branch is added only with an invoice number, and its four values must follow the
    // first three in placeholder order. It takes payments whose links are empty, 0 or this sale:
    // for sale 57, a row with OPERMOMA 58 is left out.
    if (!txtNfat.isEmpty()) {
        sql += S(" OR (DOCUMENTO = ? AND TCLIFOR = 'C' AND CONTO = ? AND COALESCE(DAMAGAZZ, 0) = 0 AND "
                 "IFNULL(OPERMOMA, 0) IN (0, ?) AND IFNULL(OPEMAGACOLLE, 0) IN (0, ?))");
        p << txtNfat << txtCODcli << v.operazione << v.operazione;
    }
    db::Recordset legate = db.openRecordset(sql + S(" ORDER BY OPERMOMA, NUMRIGA"), p);
    if (!legate.EOF_()) {
        for (int pos = legate.RecordCount() - 1; pos >= 0; --pos) {
            legate.setAbsolutePosition(pos);
            const QString op = legate[S("OPERAZIONE")].str();
            // The search covers the sale rows and the payments already added by this loop. When
            // several linked rows share one OPERAZIONE, the first one visited is listed and
            // counted and the rest are passed over.
            const bool presente = std::any_of(s.righe.begin(), s.righe.end(),
                                              [&](const RigaScheda& r) { return r.operazione == op; });
            if (!presente) {
                RigaScheda r;
                r.operazione = op;
                QDate data = legate[S("DATAINS")].date();
                if (!data.isValid()) {
                    data = dataTesta;
                    if (registra) {
                        legate.Edit();
                        legate.set(S("DATAINS"), data);
                        legate.Update();
                    }
                }
                r.dataOra = dataOra(data, legate[S("ORA")]);
                r.conto = legate[S("CONTO")].str();
                r.descrizione = legate[S("DESCRIZIONE")].str() + S(" (cassa)");
                const QString sezione = legate[S("SEZIONE")].str();
                r.sezione = posting::sezioneMovimento(sezione, true);
                const vb::Currency importo = legate[S("IMPORTODOC")].cur();
                r.importo = f2(importo);
                r.utente = legate[S("UTENTE")].str().toLower();
                // Payments get a sort key of their own; the other rows keep the default one.
                r.chiave = op.isEmpty() ? S("-1") : op.toLower();
                // The sides are swapped compared with the sale rows: a D of 50.00 on the
                // customer's account adds 50.00 to avere, and any other letter adds to dare.
                if (sezione.toUpper() == QLatin1String("D"))
                    s.avere += importo;
                else
                    s.dare += importo;
                s.righe << r;
            }
        }
    }
    legate.Close();

    // Summary.
    RigaScheda riepilogo;
    riepilogo.conto = S("Riepilogo");
    riepilogo.descrizione = S("Tot.avere ") + f2(s.avere) + S("   Tot.dare ") + f2(s.dare);
    s.righe << riepilogo;
    RigaScheda stato;
    // With avere 30.00 and dare 20.00 the row reads NS CREDITO with 10.00; with the totals
    // reversed it reads NS DEBITO, again with 10.00. Equal totals give CHIUSO and 0.00.
    stato.descrizione = s.dare > s.avere ? S("NS DEBITO  ") : s.avere > s.dare ? S(" NS CREDITO  ") : S("CHIUSO ");
    const vb::Currency diff = s.avere - s.dare;
    stato.importo = f2(diff < vb::Currency() ? -diff : diff);
    s.righe << stato;
    // The sort must be stable: rows sharing the default key keep the order they were added in, so
    // the summary and balance rows stay after the sale, voucher and coupon rows.
    std::stable_sort(s.righe.begin(), s.righe.end(),
                     [](const RigaScheda& a, const RigaScheda& b) { return a.chiave > b.chiave; });

    // TXTTOTDEB carries the avere total and TXTTOTCRE the dare total.
    s.TXTTOTDEB = f2(s.avere);
    s.TXTTOTCRE = f2(s.dare);
    s.TXTTOTOPE = f2(campo("TOTALEL").cur());
    // Keeps its sign, unlike the amount in the balance row: negative when dare is the larger side.
    s.DIFFERENZA = diff;
    // Runs after the write-backs and before the commit, so it belongs to the same transaction. It
    // is skipped when the sale has no header row.
    if (registra && conTesta)
        posting::DIFFERENZAsegue(db, {S("vlm_01t"), v.operazione, v.TI_PO});
    testa.Close();
    if (tr)
        tr->commit();
    return s;
}

} // namespace velmo::counter
