/*
 * Records payments on a sales document, lists the movements tied to it and works out its balance
 * and its open or closed state. The payment type read from vlm_alt decides whether
 * REGISTRApagamento just closes the item or posts a collection. CARICAmovimenti reads vlm_01m back
 * into rows and Dare and Avere totals, and AGGIORNAsaldo turns totals given by its caller into the
 * difference shown and the state stored. They share no memory, only the database, so the list has
 * to be loaded again after a payment to show it.
 */
#include "sales/pagamenti_vendita.h"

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
#include "util/module1.h"

#include <algorithm>

namespace velmo::sales {

using vb::Currency;
using posting::formato2;
using posting::numero;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// The text before the " --(" marker: "Contanti --(12)" gives "Contanti". A voice without the
// marker gives an empty string, not the whole voice.
QString descrizioneLista(const QString& voce) {
    const int p = int(voce.indexOf(QLatin1String(" --(")));
    return p < 0 ? QString() : voce.left(p);
}

bool uguale(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Whether a movement row belongs among the document's own lines: not the customer's, shown,
// not of amount 0 (and, before 2011, not a linked line of goods, VAT, cash or POS without a
// document).
bool includiMovimento(const db::Recordset& m) {
    if (uguale(m[s("TCLIFOR")].str(), s("C")))
        return false;
    // A null flag counts as shown; a stored value other than S, in either case, hides the row.
    if (!m[s("DAVISUALIZZARE")].isNull() && m[s("DAVISUALIZZARE")].str().toUpper() != QLatin1String("S"))
        return false;
    if (m[s("IMPORTODOC")].cur().isZero())
        return false;
    const Context& c = ctx();
    // All three conditions must hold before the account is looked at, so from 2011 on such linked
    // lines are listed like the others.
    if (c.ANNOcorrente.toInt() < 2011 && m[s("DOCUMENTO")].str().isEmpty() && m[s("EXOPERMOMA")].toLong() != 0) {
        const QString conto = m[s("CONTO")].str();
        // An account left empty in the settings is skipped; otherwise it would match rows that
        // have no account.
        for (const QString* k : {&c.CONTOvendite, &c.CONTOivavendite, &c.CONTOcassa, &c.CONTOpos})
            if (!k->isEmpty() && uguale(conto, *k))
                return false;
    }
    return true;
}

// The first match wins, so an account set both as cash and as other income is labelled " (cassa)".
// An account in none of the roles gets no label.
QString etichetta(const QString& conto) {
    const Context& c = ctx();
    const std::pair<const QString*, const char*> etichette[] = {
        {&c.CONTOcassa, " (cassa)"},         {&c.CONTOivavendite, " (iva)"},       {&c.CONTOvendite, " (merce)"},
        {&c.CONTOricavitrasporto, " (Trasporti)"}, {&c.CONTOproventivari, " (con iva)"},
        {&c.CONTOricaviesenti, " (senza iva)"},  {&c.CONTOconai, " (Conai)"}};
    for (const auto& [k, testo] : etichette)
        if (!k->isEmpty() && uguale(conto, *k))
            return QString::fromLatin1(testo);
    return {};
}

// A movement as a line of the list; a missing entry date takes the document's (and is stored).
RigaMovimento riga(db::Database& db, const db::Recordset& m, const QDate& dataDocumento, const QString& etichettaFissa,
                   bool incasso) {
    QDate data = m[s("DATAINS")].date();
    // Loading the list can therefore write to the archive. Once stored, the date is found on the
    // next load and the update is not repeated; without a valid document date the row stays as it
    // is.
    if (m[s("DATAINS")].isNull() && dataDocumento.isValid()) {
        data = dataDocumento;
        db.execute(s("UPDATE vlm_01m SET DATAINS = ? WHERE OPERAZIONE = ? AND NUMRIGA = ? AND OPERMOMA = ?"),
                   {dataDocumento, m[s("OPERAZIONE")].value(), m[s("NUMRIGA")].value(), m[s("OPERMOMA")].value()});
    }
    RigaMovimento r;
    const QString operazione = m[s("OPERAZIONE")].isNull() ? QString() : m[s("OPERAZIONE")].str();
    const QString conto = m[s("CONTO")].str();
    // The positions matter: CARICAmovimenti recognises an operation already listed by column 0 and
    // sorts on column 7. A row with no operation has an empty column 0 and the key "-1".
    r.colonne = {operazione,
                 dataOraMovimento(m, data),
                 conto,
                 m[s("DESCRIZIONE")].str() + (incasso ? etichettaFissa : etichetta(conto)),
                 // A collection's customer row is shown from the cash's side, as the totals count it.
                 posting::sezioneMovimento(m[s("SEZIONE")].str(), incasso),
                 formato2(m[s("IMPORTODOC")].cur()),
                 m[s("UTENTE")].str().toLower(),
                 m[s("OPERAZIONE")].isNull() ? QString::number(-1) : operazione.toLower()};
    r.tag = operazione;
    return r;
}

// A row that stands for no movement: operation, sort key and tag are empty. Such rows are appended
// after the sort, so they keep their place at the foot of the list.
RigaMovimento rigaFissa(const QString& c3, const QString& c4, const QString& c5, const QString& c6) {
    return {{QString(), QString(), c3, c4, c5, c6, QString(), QString()}, QString()};
}

} // namespace

// Gives for instance "05/03/24  14:30". With no valid date the two spaces still come first, and a
// null time leaves the text ending in them.
QString dataOraMovimento(const db::Recordset& m, const QDate& data) {
    QString dataOra = (data.isValid() ? data.toString(s("dd/MM/yy")) : QString()) + s("  ");
    if (!m[s("ORA")].isNull())
        dataOra += m[s("ORA")].dateTime().time().toString(s("hh:mm"));
    return dataOra;
}

// Returns the type letter of the chosen payment term and, through `txtdesope`, the description for
// the posting. With no term chosen or no open document the result is empty and the description is
// left untouched.
QString LEGGEtipopagamento(db::Database& db, const QString& LISTApaga, bool documentoAperto, QString& txtdesope) {
    if (LISTApaga.isEmpty() || !documentoAperto)
        return {};
    db::Recordset pa = db.openRecordset(s("SELECT DES, C4, C6 FROM vlm_alt WHERE TIP = 'PA' AND COD = ?"),
                                        {util::codiceVoce(LISTApaga)});
    // A code not in the table counts as type C, and the caller's description stays.
    if (pa.EOF_())
        return s("C");
    // A blank type also becomes C but takes the term's own name from DES. A typed term takes C6
    // and, if that is empty, the part of the list voice before its marker.
    const QString tipo = pa[s("C4")].str().trimmed().toUpper();
    if (tipo.isEmpty())
        txtdesope = pa[s("DES")].str();
    else
        txtdesope = pa[s("C6")].str().isEmpty() ? descrizioneLista(LISTApaga) : pa[s("C6")].str();
    return tipo.isEmpty() ? s("C") : tipo;
}

// Of these three types, T and R are the ones REGISTRApagamento treats as terms without money; B
// goes on to post a collection.
bool pagamentoConBanca(db::Database& db, const QString& voce) {
    const QString tipo =
        db.scalar(s("SELECT C4 FROM vlm_alt WHERE TIP = 'PA' AND COD = ?"), {util::codiceVoce(voce)}).toString().trimmed().toUpper();
    return tipo == QLatin1String("T") || tipo == QLatin1String("B") || tipo == QLatin1String("R");
}

// Despite its name it writes whatever `stato` it is given, so AGGIORNAsaldo also reopens an item
// with "A". It opens no transaction of its own; the callers here run it inside theirs, so the
// header and this row change together.
void CHIUDEpartita(db::Database& db, const QString& documento, const QString& tipoParte, const QString& conto,
                   const QString& stato, qint64 operazione) {
    // With 0 the search below would look for rows whose OPERMOMA is 0, which are not tied to a
    // document.
    if (operazione == 0)
        return;
    const bool clienti = tipoParte == QLatin1String("C");
    // The inner select limits the change to one row, and rows of amount 0 are passed over. For
    // customers the kind must be VF or NC, for the other side AM or BF; a document of another kind
    // changes nothing here.
    db.execute(s("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = (SELECT rowid FROM vlm_01m WHERE DOCUMENTO = ? AND "
                 "TCLIFOR = ? AND TIPOMOMA IN (?, ?) AND CONTO = ? AND OPERMOMA = ? AND IMPORTODOC <> 0 LIMIT 1)"),
               {stato, documento, clienti ? s("C") : s("F"), clienti ? s("VF") : s("AM"), clienti ? s("NC") : s("BF"),
                conto, operazione});
}

// Two ways through: a term of type R or T marks the header and closes the item, other types post a
// two-row collection. `riba` or `registrato` is set only after the commit, so the caller can tell
// from them that something was really written.
EsitoPagamento REGISTRApagamento(db::Database& db, const Documento& d, const Pagamento& p) {
    EsitoPagamento e;
    const bool numerico = vb::IsNumeric(p.TXTpIMP);
    const Currency importo = numero(p.TXTpIMP);
    // A Ri.Ba or bill term records no money; anything else a collection of something.
    const bool termine = p.TIPOpagamento == QLatin1String("R") || p.TIPOpagamento == QLatin1String("T");
    // A term passes without an amount, since nothing is posted for it.
    if (!termine && (!numerico || importo.isZero())) {
        MsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."));
        return e;
    }
    try {
        // A short hold by another workstation is waited out; each try starts again from the input.
        db::riprovaSeOccupato(db, [&] {
            db::Transaction t(db);
            if (p.TIPOpagamento == QLatin1String("R") || p.TIPOpagamento == QLatin1String("T")) {
                // The header is closed in every case; the customer's row below only when no
                // partial settlement is recorded on it.
                db.execute(QStringLiteral("UPDATE %1 SET CODPAGA = ?, TESTRIBA = 'S', TESTPARTITA = 'C' WHERE OPERAZIONE = ? "
                                          "AND TIPO = ?")
                               .arg(d.testata()),
                           {util::codiceVoce(p.LISTApaga), d.operazione, d.TI_PO});
                // Its open item closes with the term, but one collections linked to it settle in
                // part already stays as they leave it: the bank brings the rest.
                if (!db.scalar(s("SELECT 1 FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = 'C' AND "
                                 "IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND "
                                 "IFNULL(TOTPARTITA, 0) <> 0 LIMIT 1"),
                               {d.operazione, d.TI_PO})
                         .isValid())
                    CHIUDEpartita(db, p.numeroDocumento, s("C"), p.txtCODcli, s("C"), d.operazione);
                t.commit();
                e.riba = true;
                return;
            }
            // Checked after the term branch because a term does not use the payment date. This
            // return and the one for a missing header leave before the commit and set neither
            // flag.
            if (!vb::IsDate(p.txtdatapag)) {
                MsgBox(QStringLiteral("Attenzione: Data del pagamento non valida."));
                return;
            }
            db::Recordset h = db.openRecordset(
                QStringLiteral("SELECT DATA, DATAFAT, DATABOLLA FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                {d.operazione, d.TI_PO});
            if (h.EOF_())
                return;
            posting::ArrayContabili inc;
            // A section beginning with A, in either case, or a credit note makes it a refund,
            // which turns round the direction flag given to righePagamento.
            const bool rimborso = p.SEZione.trimmed().toUpper().startsWith(QLatin1Char('A')) || d.notaCredito();
            // No account chosen means the cash account.
            const QString conto = util::codiceVoce(p.Conti);
            posting::righePagamento(inc, p.txtCODcli, s("C"), conto.isEmpty() ? ctx().CONTOcassa : conto, importo, !rimborso);
            posting::Registrazione r;
            r.operMoma = QString::number(d.operazione);
            r.tipoMoma = d.TI_PO;
            r.tipoContabile = s("INC");
            r.nuoveRighe = true;
            r.programma = d.PRO_GRAMMAMMA;
            r.dataIns = h[s("DATA")].date();
            r.descrizione = p.txtdesope;
            r.documento = p.numeroDocumento;
            // A delivery note is dated by DATABOLLA, other documents by DATAFAT. A document not
            // yet dated takes the program's working date, so the posting has a date either way.
            const QDate dataDoc = d.ddt() ? h[s("DATABOLLA")].date() : h[s("DATAFAT")].date();
            r.dataDoc = dataDoc.isValid() ? dataDoc : ctx().DATAlavoro;
            // The two rows of the collection are numbered from 1. Both carry the same cheque and
            // the payment date checked above; a cheque date that cannot be read is left null.
            for (int k : {1, 2}) {
                r.righe.nassegno[k] = p.txtass;
                r.righe.dataass[k] = vb::IsDate(p.txtdataass) ? vb::parseDate(p.txtdataass) : QDate();
                r.righe.datains[k] = vb::parseDate(p.txtdatapag);
            }
            // No Ri.Ba or bill term stands for it any more: its card reads the header so.
            db.execute(QStringLiteral("UPDATE %1 SET TESTRIBA = 'N' WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                       {d.operazione, d.TI_PO});
            // Created before the posting because the callback below reports each line to it. It is
            // held by reference, so it has to stay alive until REGISTRAcontabile has returned.
            posting::incassi::Scrittura scrittura(db, {posting::incassi::dellaPagina(d.operazione, d.TI_PO, d.testata(),
                                                                                    r.documento, s("C"), p.txtCODcli,
                                                                                    inc.sezione[1], importo)});
            // The collection's lines told as written: what it paid follows its card, moved with
            // what is left to collect.
            r.dette = [&](const posting::RigaContabile& riga) { scrittura.aggiunta(riga); };
            posting::ArrayContabili nessuna;
            db::Recordset nessunaRiga;
            posting::REGISTRAcontabile(r, inc, nessuna, nessunaRiga);
            // The order counts: the item states are worked out once the lines are posted, then the
            // recorded collection is moved, and the commit takes all of it together.
            posting::partite::aggiornaStati(db, {{p.numeroDocumento, s("C"), p.txtCODcli}});
            scrittura.muoviDette();
            t.commit();
            e.registrato = true;
        });
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& err) {
        // A posting that was refused ends quietly in the empty handler before this one; an archive
        // error is reported. Neither sets `registrato`.
        erroreArchivio(err, QStringLiteral("pagamento"));
    }
    return e;
}

// Fills the list in two passes, first the document's own movements, then the collections, and
// closes it with voucher, coupon and summary rows. The totals grow along the way, so the summary
// must come last. A quote has no movements and returns at once.
Movimenti CARICAmovimenti(db::Database& db, const Documento& d, const QString& txtCODcli, const QString& txtNfat) {
    Movimenti m;
    if (d.preventivo())
        return m;
    // Each side by its own index: run after every write, the list never reads the whole table.
    db::Recordset mov = db.openRecordset(
        s("SELECT * FROM vlm_01m WHERE rowid IN (SELECT rowid FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
          "UNION SELECT rowid FROM vlm_01m WHERE OPEMAGACOLLE = ?) ORDER BY OPERAZIONE, NUMRIGA"),
        {d.operazione, d.TI_PO, d.operazione});
    // Nothing tied to the document means no summary rows either, and `aggiornato` is not set.
    if (mov.EOF_())
        return m;
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                                       {d.operazione, d.TI_PO});
    const QDate dataDoc = h.EOF_() ? QDate() : h[s("DATA")].date();
    QList<RigaMovimento> movimenti;
    // Read from the last row back, so the newest operations come first. Rows with OPEMAGACOLLE set
    // are collections and are left to the second pass, which counts them on the opposite side.
    for (mov.MoveLast(); !mov.BOF(); mov.MovePrevious()) {
        if (mov[s("OPEMAGACOLLE")].toLong() != 0 || !includiMovimento(mov))
            continue;
        movimenti << riga(db, mov, dataDoc, {}, false);
        const QString sez = mov[s("SEZIONE")].str();
        // A row whose section is neither A nor D is listed but enters no total.
        if (sez == QLatin1String("A"))
            m.TOTALEavere += mov[s("IMPORTODOC")].cur();
        else if (sez == QLatin1String("D"))
            m.TOTALEdare += mov[s("IMPORTODOC")].cur();
    }
    // In SQLite likelihood() returns its first argument unchanged; it only tells the planner that
    // very few rows will match, which steers it to that condition's index.
    QString sql = s("SELECT rowid FROM vlm_01m WHERE likelihood(OPEMAGACOLLE = ?, 0.000001) AND TIPOMOMA = ? AND CONTO = ?");
    QVariantList par{d.operazione, d.TI_PO, txtCODcli};
    // Without a number this half is left out, as it would otherwise search for the customer's rows
    // with an empty document. UNION drops a row that both halves find.
    if (!txtNfat.isEmpty()) {
        // Lines naming the number that another document posted or settles are that one's.
        sql += s(" UNION SELECT rowid FROM vlm_01m WHERE TCLIFOR = 'C' AND CONTO = ? AND DOCUMENTO = ? AND "
                 "COALESCE(DAMAGAZZ, 0) = 0 AND IFNULL(OPERMOMA, 0) IN (0, ?) AND IFNULL(OPEMAGACOLLE, 0) IN (0, ?)");
        // The values must follow the order of the question marks, this half's after the three of
        // the first.
        par << txtCODcli << txtNfat << d.operazione << d.operazione;
    }
    db::Recordset inc =
        db.openRecordset(s("SELECT * FROM vlm_01m WHERE rowid IN (") + sql + s(") ORDER BY OPERMOMA, NUMRIGA"), par);
    if (!inc.EOF_())
        inc.MoveLast();
    for (; !inc.EOF_() && !inc.BOF(); inc.MovePrevious()) {
        const QString numero = inc[s("OPERAZIONE")].str();
        // An operation already in the list is not added again, whether it came from the first pass
        // or from an earlier row of this loop. If operation 120 is listed, a later row of 120 adds
        // neither a line nor an amount.
        const bool presente = std::any_of(movimenti.begin(), movimenti.end(),
                                          [&](const RigaMovimento& r) { return r.colonne.at(0) == numero; });
        if (presente)
            continue;
        movimenti << riga(db, inc, dataDoc, s(" (cassa)"), true);
        // The sides are crossed because this is the customer's row. With own lines of 122,00 in A
        // and a collection row of 50,00 in A, Avere is 122,00 and Dare 50,00, and the last row
        // shows NS CREDITO with 72,00.
        if (inc[s("SEZIONE")].str() == QLatin1String("D"))
            m.TOTALEavere += inc[s("IMPORTODOC")].cur();
        else
            m.TOTALEdare += inc[s("IMPORTODOC")].cur();
    }
    // The list sorts on the hidden key, descending, as text; rows of one key keep their order.
    std::stable_sort(movimenti.begin(), movimenti.end(),
                     [](const RigaMovimento& a, const RigaMovimento& b) { return a.colonne.at(7) > b.colonne.at(7); });
    // Compared as text, "99" stands above "100", and "-1" falls below any key that starts with a
    // digit.
    m.righe = movimenti;
    if (!h.EOF_()) {
        // Delivery notes have no voucher, used-book or coupon data.
        auto f = [&](const QString& n) { return h.hasField(n) ? h[n] : db::FieldValue(); };
        const Currency buono = f(s("TOTALEB")).cur();
        // A voucher counts as Dare whether or not it was handed over; BUONO only changes the
        // wording.
        if (!buono.isZero()) {
            QString testo = s("Buono libro ");
            if (!f(s("NUMEROBUONO")).str().toUpper().isEmpty())
                testo += s(" Num. ") + f(s("NUMEROBUONO")).str();
            if (f(s("BUONO")).str().toUpper() != QLatin1String("S"))
                testo += s("da consegnare");
            else
                testo += s(" consegnato il ") + vb::dateText(f(s("DATACONSBUONO")).date());
            m.righe << rigaFissa({}, testo, s("Dare"), posting::testoNumero(buono));
            m.TOTALEdare += buono;
        }
        // Used books already accounted for raise Dare without a row of their own, so the total can
        // exceed the sum of the visible Dare rows.
        if (f(s("USATOCONTABILIZZATO")).str().toUpper() == QLatin1String("S"))
            m.TOTALEdare += f(s("TOTALEAU")).cur();
        const Currency cedole = f(s("VALCEDVERSATI")).cur();
        if (!cedole.isZero()) {
            m.righe << rigaFissa({}, s("Valore delle cedole"), s("Dare"), posting::testoNumero(cedole));
            m.TOTALEdare += cedole;
        }
    }
    m.righe << rigaFissa(s("Riepilogo"),
                         s("Tot.avere ") + formato2(m.TOTALEavere) + s("   Tot.dare ") + formato2(m.TOTALEdare), {}, {});
    // Shown without its sign; the text beside it tells the direction.
    const Currency differenza = m.TOTALEdare - m.TOTALEavere;
    const QString stato = m.TOTALEdare > m.TOTALEavere   ? s("NS DEBITO  ")
                          : m.TOTALEavere > m.TOTALEdare ? s(" NS CREDITO  ")
                                                         : s("CHIUSO ");
    m.righe << rigaFissa({}, stato, {}, formato2(differenza < Currency() ? -differenza : differenza));
    // The names cross here: the Avere total goes to TXTTOTDEB and the Dare total to TXTTOTCRE.
    m.TXTTOTDEB = formato2(m.TOTALEavere);
    m.TXTTOTCRE = formato2(m.TOTALEdare);
    m.TXTTOTOPE = formato2(h.EOF_() ? Currency() : h[s("TOTALEL")].cur());
    // Each total is rounded before subtracting, so the result agrees with two figures of two
    // decimals: 10,006 less 10,004 gives 10,01 - 10,00 = 0,01. Unlike the last row it keeps its
    // sign, positive when Avere is larger.
    const Currency diff = m.TOTALEavere.round(2) - m.TOTALEdare.round(2);
    m.txtAdiff = formato2(diff);
    posting::DIFFERENZAsegue(db, {d.testata(), d.operazione, d.TI_PO});
    m.aggiornato = true;
    return m;
}

// Works out the figures first and stores the state afterwards. The totals come from the caller and
// are not read again here, so they must belong to this same document.
Saldo AGGIORNAsaldo(db::Database& db, const Documento& d, const DatiSaldo& x) {
    Saldo r;
    const Currency D = x.TOTALEdare, A = x.TOTALEavere;
    Currency dif = A - D;
    r.rosso = D < A;
    r.caption = D > A ? s("Differenza a Ns debito") : D < A ? s("Differenza a Ns credito") : s("Differenza");
    // A charge box that holds no number adds nothing.
    auto piuSpese = [&](Currency base) {
        for (const QString* t : {&x.txtspetra, &x.txtspeimp, &x.txtspeese})
            if (vb::IsNumeric(*t))
                base += numero(*t);
        return base;
    };
    // A quote has no collections to subtract: its figure is the customer's amount plus the
    // charges, and the charges alone when the total box holds no number.
    if (d.preventivo()) {
        dif = piuSpese(vb::IsNumeric(x.txtPtotale) ? x.importoCliente : Currency());
        r.caption = s("Differenza ESCLUSA IVA SU SPESE");
    } else if (d.ddt()) {
        // Goods of 100,00 with 10,00 of transport and 30,00 in Dare leave 80,00.
        dif = piuSpese(numero(x.txtPtotale)) - D;
        r.caption = s("Differenza ESCLUSA IVA SU SPESE");
        // A remainder of exactly 0,01 is not yet red.
        r.rosso = dif > Currency::parse(s("0,01"));
    }
    r.TXTDIF = formato2(dif);
    // Shows Avere in every case, also for quotes and delivery notes, whose difference is not
    // worked out from it.
    r.TXTPtot = formato2(A);
    // Closed exactly when the document owes nothing (a delivery note its goods less what it
    // collected), as its cap takes it; one with nothing in it yet by its totals.
    const QString stato = posting::statoDovuto(db, {d.testata(), d.operazione, d.TI_PO})
                              .value_or((D + A).isZero() || D == A ? s("C") : s("A"));
    // When statoDovuto gives no answer the totals decide: 50,00 against 50,00 is C, 80,00 against
    // 50,00 is A.
    try {
        db::riprovaSeOccupato(db, [&] {
            db::Transaction t(db);
            const int n = db.execute(
                QStringLiteral("UPDATE %1 SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                {stato, d.operazione, d.TI_PO});
            // If no header row was found, the customer's row is left alone too. An "A" always goes
            // on to CHIUDEpartita; a "C" does not when chiusaDalTermine is true.
            if (n > 0 &&
                (stato != QLatin1String("C") || !posting::chiusaDalTermine(db, {d.testata(), d.operazione, d.TI_PO})))
                CHIUDEpartita(db, x.txtNfat, s("C"), x.txtCODcli, stato, d.operazione);
            t.commit();
        });
    } catch (const JetError& err) {
        // The figures were ready before the write, so they are returned even when the state could
        // not be stored.
        erroreArchivio(err, QStringLiteral("stato della partita"));
    }
    return r;
}

} // namespace velmo::sales
