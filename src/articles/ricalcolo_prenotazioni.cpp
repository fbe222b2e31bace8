#include "articles/ricalcolo_prenotazioni.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/tipi_movimento.h"

#include <optional>

namespace velmo::articles {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The open booking rows of both row tables, with what the negative-row warning names. A sample
// copy booked for a teacher is booked stock too: its posting adds to the same counter and its
// delivery or reversal takes it off, so a recount without it would leave the counter short.
db::Recordset righe(db::Database& db, const char* tabella, const QString& articolo, const QString& deposito) {
    return db.openRecordset(s("SELECT QUA, TIPO, OPERAZIONE FROM %1 WHERE CODICE = ? AND (? = '' OR MAGA = ?) "
                              "AND OPE_AP = 0 AND (TQUA = 'VP' OR (TQUA = 'SP' AND TIPO = 'SS'))")
                                .arg(QLatin1String(tabella)),
                            {articolo, deposito, deposito});
}

struct Somma {
    bool righe = false;
    Currency totale;
};

Somma somma(db::Database& db, const QString& articolo, const QString& deposito, bool avvisa) {
    Somma t;
    db::Recordset r1 = righe(db, "vlm_01c", articolo, deposito);
    for (; !r1.EOF_(); r1.MoveNext()) {
        t.righe = true;
        const Currency q = r1[s("QUA")].cur();
        t.totale += q;
        if (avvisa && q < Currency()) {
            const QString tipo = r1[s("TIPO")].str();
            MsgBox(s("Attenzione: Quantità negativa nell'operazione di Tipo ") + posting::VEDETIPOoperazione(tipo, tipo) +
                       s(" Numero ") + r1[s("OPERAZIONE")].str(),
                   dialogs::vbOKOnly);
        }
    }
    db::Recordset r2 = righe(db, "vlm_01cb", articolo, deposito);
    for (; !r2.EOF_(); r2.MoveNext()) {
        t.righe = true;
        t.totale += r2[s("QUA")].cur();
    }
    return t;
}

bool scrive(db::Database& db, const QString& articolo, const QString& deposito, bool silenzioso, bool& avvisato) {
    const Somma t = somma(db, articolo, deposito, true);
    if (!t.righe && !silenzioso && !avvisato) {
        MsgBox(s("Attenzione: Articolo non movimentato !"), dialogs::vbOKOnly);
        avvisato = true;
    }
    const int scritte = db.execute(s("UPDATE vlm_01s SET PRENOTATO = ? WHERE CODICE = ? AND MAGA = ?"),
                                   {t.totale.toVariant(), articolo, deposito});
    if (scritte == 0 && t.righe) {
        // A stock row is never made here: the counter has nowhere to go.
        MsgBox(s("Codice articolo ") + articolo + s(": ERRORE ") + QString::number(jet::NoCurrentRecord) +
                   s(" nessuna riga di magazzino nel deposito ") + deposito + s("."),
               dialogs::vbOKOnly);
        return false;
    }
    return true;
}

} // namespace

Currency prenotatoDaRighe(db::Database& db, const QString& articolo, const QString& deposito) {
    return somma(db, articolo, deposito, false).totale;
}

bool RICALCOLAprenotazioni(db::Database& db, const QString& articolo, const QString& depositoDato, bool silenzioso) {
    if (ctx().DEPOSITOprincipale.isEmpty())
        ctx().DEPOSITOprincipale = s("DP");
    // Read after the line above: a caller passing the main store itself recalculates "DP".
    const QString deposito = depositoDato;
    bool avvisato = false;
    try {
        db::Transaction t(db);
        bool ok = true;
        if (!deposito.isEmpty()) {
            ok = scrive(db, articolo, deposito, silenzioso, avvisato);
        } else {
            // No store named: each store row of the article from its own rows.
            db::Recordset d = db.openRecordset(s("SELECT DISTINCT MAGA FROM vlm_01s WHERE CODICE = ?"), {articolo});
            QStringList depositi;
            for (; !d.EOF_(); d.MoveNext())
                depositi << d[s("MAGA")].str();
            for (const QString& m : depositi)
                ok = scrive(db, articolo, m, silenzioso, avvisato) && ok;
        }
        t.commit();
        return ok;
    } catch (const JetError& e) {
        MsgBox(s("Codice articolo ") + articolo + s(": ERRORE ") + QString::number(e.number()) + u' ' + e.description(),
               dialogs::vbOKOnly);
        return false;
    }
}

int RICALCOLAtutte(db::Database& db, const std::function<bool(int, int, const QString&, const QString&)>& passo) {
    if (ctx().DEPOSITOprincipale.isEmpty())
        ctx().DEPOSITOprincipale = s("DP");
    const QString deposito = ctx().DEPOSITOprincipale;
    db::Recordset a = db.openRecordset(s("SELECT CODICE, DESCRIZ FROM vlm_art ORDER BY CODICE"));
    QList<std::pair<QString, QString>> articoli;
    for (; !a.EOF_(); a.MoveNext())
        articoli.append({a[s("CODICE")].str(), a[s("DESCRIZ")].str()});
    a.Close();
    const int n = int(articoli.size());
    int fatti = 0;
    std::optional<db::Transaction> lotto;
    for (int i = 0; i < n; ++i) {
        if (passo && !passo(i, n, articoli[i].first, articoli[i].second))
            break;
        if (articoli[i].first.isEmpty())
            continue;
        // Durable every 500 articles: one sync per batch, not per article.
        if (!lotto)
            lotto.emplace(db);
        RICALCOLAprenotazioni(db, articoli[i].first, deposito, true);
        ++fatti;
        if (fatti % 500 == 0) {
            lotto->commit();
            lotto.reset();
        }
    }
    if (lotto)
        lotto->commit();
    return fatti;
}

} // namespace velmo::articles
