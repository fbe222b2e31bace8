/*
 * Fills the accounting panel of a purchase or supplier return and registers payments against it.
 * CARICAmovimenti gathers the operation's own entry lines, adds the supplier lines of other
 * registrations tied to it, and derives totals, summary and difference from the two sides.
 * REGISTRApagamento either marks the header as a Ri.Ba or bill term or posts a payment entry,
 * which a later load can then pick up among the supplier lines. Each function works in one
 * transaction and reports success through flags set only after the commit, so a caller should test
 * those flags and not the mere return.
 */
#include "purchases/movimenti_acquisto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/differenza_documento.h"
#include "posting/incassi.h"
#include "posting/partite_documento.h"
#include "posting/registrazione.h"
#include "posting/sezione_movimento.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"
#include "util/module1.h"

#include <algorithm>

namespace velmo::purchases {

using vb::Currency;
using posting::formato2;
using posting::numero;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

bool uguale(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString ruolo(const QString& conto) {
    const Context& c = ctx();
    // Searched in this order, so when two roles are set to the same account the earlier label
    // wins. Roles with no account set are skipped, or a movement with an empty account would match
    // them.
    const std::pair<const QString*, const char*> ruoli[] = {
        {&c.CONTOcassa, " (cassa)"},          {&c.CONTOivaacquisti, " (iva)"},   {&c.CONTOacquisti, " (merce)"},
        {&c.CONTOspesetrasporto, " (Trasporti)"}, {&c.CONTOspesevarie, " (spese)"}, {&c.CONTOconai, " (Conai)"}};
    for (const auto& [k, testo] : ruoli)
        if (!k->isEmpty() && uguale(conto, *k))
            return QString::fromLatin1(testo);
    return {};
}

// A movement as a line of the list. `altra`: a supplier line of another registration, whose
// sides read from the shop's point of view.
sales::RigaMovimento riga(db::Database& db, const db::Recordset& m, const QDate& dataOperazione, bool altra) {
    QDate data = m[s("DATAINS")].date();
    // A line without an entry date takes the operation's date and has it stored at once, so
    // loading the list can write to the archive. This is why the load runs inside a transaction.
    if (m[s("DATAINS")].isNull() && dataOperazione.isValid()) {
        data = dataOperazione;
        db.execute(s("UPDATE vlm_01m SET DATAINS = ? WHERE rowid = ?"), {dataOperazione, m[s("rowid")].value()});
    }
    const QString operazione = m[s("OPERAZIONE")].isNull() ? QString() : m[s("OPERAZIONE")].str();
    const QString conto = m[s("CONTO")].str();
    // The eighth column is the sort key. A line with no operation gets "-1", which as text sorts
    // below any number and so ends up under the numbered lines in the descending list.
    const QString chiave = m[s("OPERAZIONE")].isNull() ? s("-1") : operazione;
    sales::RigaMovimento r;
    r.colonne = {operazione,
                 sales::dataOraMovimento(m, data),
                 conto,
                 m[s("DESCRIZIONE")].str() + (altra ? s(" (cassa)") : ruolo(conto)),
                 posting::sezioneMovimento(m[s("SEZIONE")].str(), altra),
                 formato2(m[s("IMPORTODOC")].cur()),
                 altra ? m[s("UTENTE")].str().toLower() : m[s("UTENTE")].str(),
                 altra ? chiave.toLower() : chiave};
    r.tag = operazione;
    return r;
}

} // namespace

MovimentiAcquisto CARICAmovimenti(db::Database& db, const TabelleAcquisto& t, bool RECORDcontabile, qint64 operazione,
                                  const QString& txtCODcli, const QString& txtNfat) {
    MovimentiAcquisto m;
    // Nothing to load without an accounting record, an operation and a supplier; the empty result
    // has aggiornato false.
    if (!RECORDcontabile || operazione == 0 || txtCODcli.isEmpty())
        return m;
    const QString testata = tabellaTestataAcquisto(t.testata);
    db::Transaction tr(db);
    db::Recordset mov = db.openRecordset(
        s("SELECT rowid, * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
        {operazione, t.tipo});
    // Leaves without a commit and with aggiornato false, so an operation with no entry differs
    // from one whose lines are all hidden, which still gets its summary.
    if (mov.EOF_())
        return m;
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT DATA, TOTALEL FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                           .arg(testata),
                                       {operazione, t.tipo});
    const QDate dataOperazione = h.EOF_() ? QDate() : h[s("DATA")].date();
    QList<sales::RigaMovimento> righe;
    bool mostrate = false;
    // Walked from last to first, and the stable sort below keeps that order among lines of the
    // same registration. A Null DAVISUALIZZARE lets a line through; a stored one must be S, in
    // either case.
    for (mov.MoveLast(); !mov.BOF(); mov.MovePrevious()) {
        // Only "N" hides a line: the purchase entry's rows carry no flag at all.
        if (mov[s("TCLIFOR")].str().toUpper() != QLatin1String("O") ||
            (!mov[s("DAVISUALIZZARE")].isNull() && mov[s("DAVISUALIZZARE")].str().toUpper() != QLatin1String("S")))
            continue;
        mostrate = true;
        if (mov[s("IMPORTODOC")].cur().isZero())
            continue;
        righe << riga(db, mov, dataOperazione, false);
        // Sides are added as stored for the operation's own lines; a section other than D or A is
        // listed but enters neither total.
        const QString sez = mov[s("SEZIONE")].str();
        if (sez == QLatin1String("D"))
            m.TOTALEdare += mov[s("IMPORTODOC")].cur();
        else if (sez == QLatin1String("A"))
            m.TOTALEavere += mov[s("IMPORTODOC")].cur();
    }
    // A line of nothing counts as shown here: a purchase whose entry came to nothing (its rows
    // all taken back) owes back what was paid on it.
    if (mostrate) {
        // Each side by its own index: run after every write, the list never reads the whole table.
        QString sql = s("SELECT rowid FROM vlm_01m WHERE likelihood(OPEMAGACOLLE = ?, 0.000001) AND TIPOMOMA = ? AND CONTO = ?");
        // The values are bound by position, so their order must follow the question marks of the
        // text, including the four appended with the second SELECT. likelihood is only a hint to
        // SQLite's planner and does not change which rows match.
        QVariantList par{operazione, t.tipo, txtCODcli};
        if (!txtNfat.isEmpty()) {
            // Lines naming the number that another document posted or settles are that one's.
            sql += s(" UNION SELECT rowid FROM vlm_01m WHERE TCLIFOR = 'F' AND CONTO = ? AND DOCUMENTO = ? AND "
                     "COALESCE(DAMAGAZZ, 0) = 0 AND IFNULL(OPERMOMA, 0) IN (0, ?) AND IFNULL(OPEMAGACOLLE, 0) IN (0, ?)");
            par << txtCODcli << txtNfat << operazione << operazione;
        }
        // UNION drops repeated rowids, so a line found both by its link to the operation and by
        // its document number is read once.
        db::Recordset altre = db.openRecordset(
            s("SELECT rowid, * FROM vlm_01m WHERE rowid IN (") + sql + s(") ORDER BY OPERMOMA, NUMRIGA"), par);
        if (!altre.EOF_())
            for (altre.MoveLast(); !altre.BOF(); altre.MovePrevious()) {
                const QString numero = altre[s("OPERAZIONE")].isNull() ? QString() : altre[s("OPERAZIONE")].str();
                // A registration already in the list is skipped, and as lines added by this loop
                // are seen too, each registration number contributes one supplier line at most.
                // Without this its amount would be counted twice.
                if (std::any_of(righe.begin(), righe.end(),
                                [&](const sales::RigaMovimento& r) { return r.colonne.first() == numero; }))
                    continue;
                righe << riga(db, altre, dataOperazione, true);
                // The sides are crossed on purpose: a payment is Dare on the supplier's account
                // but lowers what is owed. With own Dare lines of 122.00 and a payment of 50.00 in
                // Dare, TOTALEdare stays 122.00 and TOTALEavere becomes 50.00.
                if (altre[s("SEZIONE")].str() == QLatin1String("D"))
                    m.TOTALEavere += altre[s("IMPORTODOC")].cur();
                else
                    m.TOTALEdare += altre[s("IMPORTODOC")].cur();
            }
    }
    // Compares the keys as text, highest first. It must run before the summary lines are added, or
    // their empty keys would take part in the sort.
    std::stable_sort(righe.begin(), righe.end(), [](const sales::RigaMovimento& a, const sales::RigaMovimento& b) {
        return a.colonne.at(7) > b.colonne.at(7);
    });
    const bool reso = t.programma.trimmed().toUpper() == QLatin1String("FO_NOTE");
    // A return has its entry on the opposite sides, so the two totals change places. A purchase
    // with 122.00 Dare and 50.00 Avere and a return with 50.00 Dare and 122.00 Avere both give
    // debit 122.00, credit 50.00 and difference 72.00.
    const Currency debito = reso ? m.TOTALEavere : m.TOTALEdare;
    const Currency credito = reso ? m.TOTALEdare : m.TOTALEavere;
    // The summary reads as the supplier's account card: the purchase's Dare lines are the
    // supplier's avere, its Avere lines his dare, and the state is worded as on every card.
    const QString stato = m.TOTALEavere > m.TOTALEdare   ? s("NS DEBITO  ")
                          : m.TOTALEdare > m.TOTALEavere ? s(" NS CREDITO  ")
                                                         : s("CHIUSO ");
    Currency scarto = m.TOTALEdare - m.TOTALEavere;
    // The summary shows the gap without a sign, its direction being told by the wording beside it;
    // txtAdiff below keeps the sign.
    if (scarto < Currency())
        scarto = -scarto;
    // The two closing lines fill the same eight columns as a movement and carry an empty tag,
    // since they stand for no operation.
    righe << sales::RigaMovimento{{QString(), QString(), s("Riepilogo"),
                                   s("Tot.avere ") + formato2(m.TOTALEdare) + s("   Tot.dare ") + formato2(m.TOTALEavere),
                                   QString(), QString(), QString(), QString()},
                                  QString()};
    righe << sales::RigaMovimento{{QString(), QString(), QString(), stato, QString(), formato2(scarto), QString(), QString()},
                                  QString()};
    m.righe = righe;
    m.TXTTOTDEB = formato2(debito);
    m.TXTTOTCRE = formato2(credito);
    m.TXTTOTOPE = formato2(h.EOF_() ? Currency() : h[s("TOTALEL")].cur());
    m.txtAdiff = formato2(debito - credito);
    // Runs before the commit, so its work and any entry dates filled in above stand or fall
    // together.
    posting::DIFFERENZAsegue(db, {testata, operazione, t.tipo});
    tr.commit();
    m.aggiornato = true;
    return m;
}

EsitoPagamentoAcquisto REGISTRApagamento(db::Database& db, const TabelleAcquisto& t, qint64 operazione,
                                         const PagamentoAcquisto& p) {
    EsitoPagamentoAcquisto e;
    // R and T take the short path: no amount or payment date is required, only the header changes,
    // and `riba` is returned instead of `registrato`.
    const bool riba = p.TIPOpagamento == QLatin1String("R") || p.TIPOpagamento == QLatin1String("T");
    const Currency importo = numero(p.TXTpIMP);
    // A Ri.Ba or bill term records no money; anything else a payment of something.
    if (!riba && (importo.isZero() || !vb::IsNumeric(p.TXTpIMP))) {
        MsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."));
        return e;
    }
    const QString testata = tabellaTestataAcquisto(t.testata);
    try {
        db::Transaction tr(db);
        if (riba) {
            db.execute(QStringLiteral("UPDATE %1 SET CODPAGA = ?, TESTRIBA = 'S', TESTPARTITA = 'C' WHERE OPERAZIONE = ? "
                                      "AND TIPO = ?")
                           .arg(testata),
                       {util::codiceVoce(p.LISTApaga), operazione, t.tipo});
            tr.commit();
            e.riba = true;
            return e;
        }
        // Checked here because the same text is parsed further down without another test.
        if (!vb::IsDate(p.txtdatapag)) {
            MsgBox(QStringLiteral("Attenzione: Data del pagamento non valida."));
            return e;
        }
        db::Recordset h = db.openRecordset(
            QStringLiteral("SELECT DATA, FAT, DATAFAT, DATABOLLA FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
            {operazione, t.tipo});
        if (h.EOF_())
            return e;
        const bool reso = t.programma.trimmed().toUpper() == QLatin1String("FO_NOTE");
        posting::ArrayContabili pag;
        const QString conto = util::codiceVoce(p.COnti);
        // The other side of the payment goes to the chosen account, or to the cash account when
        // none is chosen. `reso` tells the builder that it is paying a return.
        posting::righePagamento(pag, p.txtCODcli, s("F"), conto.isEmpty() ? ctx().CONTOcassa : conto, importo, reso);
        posting::Registrazione r;
        r.operMoma = QString::number(operazione);
        r.tipoMoma = t.tipo;
        r.tipoContabile = s("PAG");
        r.nuoveRighe = true;
        r.programma = t.programma.trimmed().toUpper();
        // The entry carries the header's date; the day of the payment goes on the lines, in
        // datains.
        r.dataIns = h[s("DATA")].date();
        r.descrizione = p.txtdesope;
        // A return's entry stands under its credit note's number, never its delivery note's: its
        // payment names that number, so that the open item is weighed and settled by it.
        const QString notaReso = t.tipo == QLatin1String("BF") ? h[s("FAT")].str().trimmed() : QString();
        const bool perDdt = notaReso.isEmpty() && (p.TIPOdocumento == QLatin1String("DDT") || t.tipo == QLatin1String("BF"));
        // For type BF with FAT "12" the document is "12", dated DATAFAT. With FAT blank it is the
        // delivery note's number, dated DATABOLLA. Other types follow TIPOdocumento: "DDT" takes
        // the delivery note, anything else the invoice.
        r.documento = !notaReso.isEmpty() ? notaReso : perDdt ? p.txtPnumddt : p.txtPnumfat;
        const QDate dataDoc = perDdt ? h[s("DATABOLLA")].date() : h[s("DATAFAT")].date();
        // When the header has no valid date for that document, VDATAcar stands in for it.
        r.dataDoc = dataDoc.isValid() ? dataDoc : p.VDATAcar;
        // Entries 1 and 2 get the same cheque number, cheque date and payment date; a cheque date
        // that cannot be read is left null and does not stop the payment.
        for (int k : {1, 2}) {
            r.righe.nassegno[k] = p.txtass;
            r.righe.dataass[k] = vb::IsDate(p.txtdataass) ? vb::parseDate(p.txtdataass) : QDate();
            r.righe.datains[k] = vb::parseDate(p.txtdatapag);
        }
        // No Ri.Ba or bill term stands for it any more: its card reads the header so.
        db.execute(QStringLiteral("UPDATE %1 SET TESTRIBA = 'N' WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                   {operazione, t.tipo});
        // Built before the posting because the callback below holds it by reference and must find
        // it alive while the lines are written. It needs pag.sezione[1], so righePagamento has to
        // come first.
        posting::incassi::Scrittura scrittura(db, {posting::incassi::dellaPagina(operazione, t.tipo, testata, r.documento,
                                                                                s("F"), p.txtCODcli, pag.sezione[1],
                                                                                importo)});
        // The payment's lines told as written: what it paid follows its card, moved with what is
        // left to pay.
        r.dette = [&](const posting::RigaContabile& riga) { scrittura.aggiunta(riga); };
        posting::ArrayContabili nessuna;
        db::Recordset nessunaRiga;
        // The second array and the recordset are passed empty, so the lines to post come from
        // `pag` alone.
        posting::REGISTRAcontabile(r, pag, nessuna, nessunaRiga);
        // The open item's state is refreshed after the posting, under the same document number and
        // supplier that the entry was given.
        posting::partite::aggiornaStati(db, {{r.documento, s("F"), p.txtCODcli}});
        // Comes after the posting, since it acts on the lines the callback has collected; the
        // commit then takes entry, states and moves as one.
        scrittura.muoviDette();
        tr.commit();
        e.registrato = true;
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& err) {
        // The transaction is local to the try block, so it has already ended when this runs. A
        // PostingRefused is swallowed without a message here, and the caller sees only that both
        // flags are false.
        sales::erroreArchivio(err, QStringLiteral("pagamento"));
    }
    return e;
}

} // namespace velmo::purchases
