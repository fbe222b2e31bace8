/*
 * Writes new rows of a sales document, rewrites stored ones and rebuilds the totals from the rows.
 * Both row operations fill a posting::ScritturaRiga with callbacks and hand it to
 * registraRigaDocumento: one prepares the request, one does the work that follows the posted row,
 * one brings the accounting entry along. The preparing callback opens the recordsets that the
 * following one uses, so it has to run first. Running figures are moved on a copy that reaches the
 * caller's totals after a successful write. The quote helpers measure a row's VAT share and
 * figures the same way when it is added and when it is taken back.
 */
#include "sales/righe_vendita.h"

#include "posting/acquisiti.h"
#include "posting/prima_della_riga.h"
#include "sales/righe_vendita_quote.h"
#include "sales/salva_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/composizione.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/vendita_interno.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "posting/scrittura_riga.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"
#include "posting/totali.h"

namespace velmo::sales {

using vb::Currency;
using posting::formato2;
using posting::numero;

namespace quote {

// Takes Latin-1 bytes, so it suits plain ASCII literals; texts with accented letters go through
// fromUtf8 or QStringLiteral, or an accent in UTF-8 would become two characters.
QString s(const char* t) { return QString::fromLatin1(t); }

// The share of the current row in the VAT summary: its taxable amount and VAT per unit. Rows
// added and rows taken out are measured alike (the document's forced VAT code and kind), so
// that a row taken out leaves nothing behind. Gifts and bookings have none; delivery notes and
// quotes keep no share.

Quota quotaRiga(const Documento& d, const db::Recordset& riga, const db::Recordset& testata) {
    Quota q;
    // Text rows have no article code, so they leave here with an empty share, which muoviIva then
    // ignores.
    if (d.senzaContabilita() || riga[s("CODICE")].str().isEmpty())
        return q;
    const QString tqua = riga[s("TQUA")].str().toUpper();
    if (tqua == QLatin1String("OC") || tqua == QLatin1String("VP"))
        return q;
    const Currency prezzo = riga[s("PREZZO")].cur();
    if (prezzo.isZero())
        return q;
    // Split from the net the row charges (its total is that net times the quantity), so the
    // summary sums to what the document charges for its rows.
    const Currency netto = nettoRiga(d, riga);
    // One call yields one part of the split, chosen by the two flags. Their order matters: VAT
    // first, taxable second, so (false, true) gives the taxable amount and (true, false) the VAT.
    auto scorpora = [&](bool vuoleIva, bool vuoleImponibile) {
        Currency s1, s2, s3, s4;
        return posting::SCORPORAprezzo(netto, s1, s2, s3, s4, {}, false, riga[s("CODIVA")].str(),
                                       testata[s("CODIVA")].str(), d.TI_PO, vuoleIva, vuoleImponibile);
    };
    q.imponibile = scorpora(false, true);
    q.iva = scorpora(true, false);
    return q;
}

// Adds or takes back the share of the row rs.corpo stands on, as `modo` says. The VAT code is read
// from that row, so the recordset must still be on the row the share was measured from.
void muoviIva(const Documento& d, RecordsetDocumento& rs, const Quota& q, Currency quantita, int modo) {
    if (q.vuota() || quantita.isZero())
        return;
    // Local copies, so the caller's share stays as measured whatever happens to the arguments.
    Currency imponibile = q.imponibile, iva = q.iva;
    QString codice = rs.corpo[s("CODIVA")].str();
    posting::REGISTRAiva::SOMMAivariga(imponibile, iva, codice, quantita, rs.iva, d.iva(), modo, {},
                                       rs.testata[s("DATA")].date(), rs.corpo, rs.testata, d.SCODEdocumento);
}

// The running figures a row moves, by its key: a sale the amount totals and the quantity, a
// booking the booked amount, a gift the quantity; every row with an article its parcels and
// weight. `segno` 1 adds, -1 takes back.
void muoviTotali(TotaliVendita& t, const QString& tasto, Currency netto, Currency quantita, Currency colli,
                 Currency pesoUnitario, bool articolo, bool componente, int segno) {
    const Currency k = Currency::fromInt(segno);
    const QString key = tasto.toUpper();
    // A sale (F9) of 3 at 10.00 moves both amount totals by 30.00 and the quantity by 3; with
    // `segno` -1 the same call takes exactly that back. A key not handled below moves no amount
    // and no quantity.
    const Currency importo = netto * quantita;
    if (key == QLatin1String("F9")) {
        t.totali.TXTTOTOPE += importo * k;
        t.totali.Txttotpar += importo * k;
        t.totali.txtTOTqua += quantita * k;
    } else if (key == QLatin1String("F6")) {
        // A component of a gift or a booking moves nothing here, since its composite's own row has
        // already counted; in a sale the component's amount and quantity are added too.
        if (!componente)
            t.totali.txtTOTqua += quantita * k;
    } else if (key == QLatin1String("F4") || key == QLatin1String("F5")) {
        if (!componente)
            t.totali.TXTTOTPARPRE += importo * k;
    }
    if (articolo && !componente) {
        // Parcels arrive as the row's total and are not multiplied, while the weight is per unit:
        // 3 pieces of 0.5 add 1.5.
        t.TXTCOLLI += colli * k;
        t.TXTPESO += quantita * pesoUnitario * k;
    }
}

Currency nettoRiga(const Documento& d, const db::Recordset& riga) {
    return posting::interno::nettoRiga(riga, d.SCODEdocumento);
}

// Builds the request shared by article rows, linked rows and rewrites. It starts from the entry
// fields and adds the document's own values; the callers then replace what differs for their row,
// such as code, quantity or price.
posting::RichiestaRiga richiesta(const Documento& d, const RigaVendita& r, RecordsetDocumento& rs, const QString& tasto,
                                 const QString& tqua) {
    posting::RichiestaRiga q;
    posting::campiRichiesta(q, r, rs);
    q.tipo = d.TI_PO;
    q.tqua = tqua;
    q.programma = d.PRO_GRAMMAMMA;
    q.tasto = tasto;
    q.scontoDefiscalizzato = d.SCODEdocumento ? -1 : 0;
    q.data = ctx().DATAlavoro;
    q.maga = posting::codiceDeposito(r.CMBdeposito);
    q.peso = r.peso;
    q.dataScadenza = ctx().DATAlavoro;
    q.dataProduzione = ctx().DATAlavoro;
    q.dastamp = r.txtdasta ? 1 : 0;
    return q;
}

// Called again after steps that may move the rows recordset, so that what is read or edited next
// belongs to `numrig` and not to a neighbouring row.
void richiediRiga(RecordsetDocumento& rs, int numrig) {
    if (!rs.suRiga(numrig))
        rifiuta(s("Anomalia lettura corpo."));
}

// Leaves the recordset standing on the linked row, which scriveComponenti relies on when it reads
// the quantity and the VAT share straight afterwards.
void lega(RecordsetDocumento& rs, int numrig, const QString& legame, bool quantitaUno) {
    richiediRiga(rs, numrig);
    rs.corpo.Edit();
    rs.corpo.set(s("LEGATOA"), legame);
    if (quantitaUno)
        rs.corpo.set(s("QUA"), Currency::fromInt(1).toVariant());
    rs.corpo.Update();
}

// The fiscal-form warnings: missing requester data of the customer, a missing series of the
// article or of the series list. They never stop the row.
void avvisiFiscali(db::Database& db, const RigaVendita& riga) {
    db::Recordset cl = db.openRecordset(s("SELECT COGRIC, NOMRIC, CFRIC, TIPOACQ FROM vlm_cl WHERE CODICE = ?"),
                                        {riga.txtCODcli});
    const struct {
        const char* campo;
        const char* testo;
    } campi[] = {
        {"COGRIC", "Attenzione: Cognome del richiedente non definito in anagrafica clienti."},
        {"NOMRIC", "Attenzione: Nome del richiedente non definito in anagrafica clienti."},
        {"CFRIC", "Attenzione: Codice fiscale del richiedente non definito in anagrafica clienti."},
        {"TIPOACQ", "Attenzione: Tipo soggetto acquirente non definito in anagrafica clienti."},
    };
    // When the customer is not found the EOF test stops the field from being read, and all four
    // warnings appear.
    for (const auto& c : campi)
        if (cl.EOF_() || cl[QLatin1String(c.campo)].str().trimmed().isEmpty())
            MsgBox(QString::fromUtf8(c.testo));
    if (riga.TXTCODART.isEmpty())
        return;
    const QString serie =
        db.scalar(s("SELECT CODSERIE FROM vlm_art WHERE CODICE = ?"), {riga.TXTCODART}).toString().trimmed();
    // Without a series code there is nothing to look up in the list, so the checks on the sheets
    // and the supply type are skipped.
    if (serie.isEmpty()) {
        MsgBox(s("Attenzione: Serie stampato non definito in anagrafica articolo."));
        return;
    }
    // The two fields of the series are tested separately: a series lacking both gives two
    // messages.
    db::Recordset ss = db.openRecordset(s("SELECT C1, C2 FROM vlm_alt WHERE TIP = 'SS' AND COD = ?"), {serie});
    if (ss.EOF_()) {
        MsgBox(s("Attenzione: Codice serie stampato non trovato in archivio. (Serie Stampati)."));
        return;
    }
    if (ss[s("C1")].str().trimmed().isEmpty())
        MsgBox(s("Attenzione: Numero fogli non definito per il codice ") + serie + s(" (Serie Stampati)."));
    if (ss[s("C2")].str().trimmed().isEmpty())
        MsgBox(s("Attenzione: Tipo di fornitura fiscale non definito per il codice ") + serie +
               s(" (Serie Stampati)."));
}

// Bundles references for the linked-row writers and owns nothing. It must not outlive the call
// that made it, and it has to be rebuilt whenever the recordsets it points to are.
struct Scrittura {
    db::Database& db;
    const Documento& d;
    const RigaVendita& riga;
    const QString& tasto;
    const QString& tqua;
    RecordsetDocumento& rs;
};

// The extra description lines of the article: rows of no quantity and no price, linked to the
// article's row.
void scriveDescrizioni(Scrittura& w, int rigaArticolo, int& ultima, QList<int>& legate) {
    const QStringList linee = posting::descrizioniAggiuntive(w.db, w.riga.TXTCODART);
    const QString legame = posting::testoLegame(rigaArticolo, w.riga.TXTCODART);
    for (const QString& linea : linee) {
        // Numbers run on from the last row written: an article on row 12 with two extra lines
        // takes 13 and 14, both linked to 12.
        ++ultima;
        // A fresh request per line starts again from the article's entry fields, which is why
        // price, discounts, parcels and bar text are cleared below.
        posting::RichiestaRiga q = richiesta(w.d, w.riga, w.rs, w.tasto, w.tqua);
        q.qua = Currency::fromInt(-9999999);
        // A text line carries no parcels: it moves nothing of the stock.
        q.colli = Currency();
        q.prezzo = q.sco1 = q.sco2 = q.sco3 = q.sco4 = Currency();
        q.descriz = linea;
        q.numrig = ultima;
        q.bc.clear();
        posting::AGGIUNGErigamagazzino(q);
        // The last argument replaces the quantity the line was requested with by 1 in the stored
        // row.
        lega(w.rs, ultima, legame, true);
        legate << ultima;
    }
}

// The components of a composite, each a row linked to the composite's own row. False when a
// component was declined at the below-cost question: the whole row is then given up.
bool scriveComponenti(Scrittura& w, int rigaComposto, Currency quantita, int& ultima, QList<int>& legate,
                      TotaliVendita& totali) {
    const std::vector<posting::RigaComponente> componenti = posting::ESPLODEcomposizione(w.riga.TXTCODART, quantita);
    const QString legame = posting::testoLegame(rigaComposto, w.riga.TXTCODART);
    // Has to stay a named local: its lifetime covers the posting of every component in the loop
    // and ends with the function.
    posting::SenzaAvvisoPrezzoZero senzaAvviso;
    for (const posting::RigaComponente& c : componenti) {
        // Skipped before the number is advanced, so a component without a code leaves no gap in
        // the row numbers.
        if (c.codice.isEmpty())
            continue;
        ++ultima;
        posting::RichiestaRiga q = richiesta(w.d, w.riga, w.rs, w.tasto, w.tqua);
        q.codice = c.codice;
        q.qua = c.quantita;
        q.prezzo = c.prezzo;
        q.sco1 = q.sco2 = q.sco3 = q.sco4 = Currency();
        // The composition's own text wins; the article's description is looked up when it is
        // blank.
        q.descriz = c.descrizione.isEmpty()
                        ? w.db.scalar(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?"), {c.codice}).toString()
                        : c.descrizione;
        q.tipoVariante = s("C");
        q.numrig = ultima;
        q.dastamp = c.stampa ? 1 : 0;
        q.bc.clear();
        const QString esito = posting::AGGIUNGErigamagazzino(q);
        // A written row answers with a text ending in "A-_"; any other answer counts as declined
        // and stops the remaining components.
        if (!esito.endsWith(QLatin1String("A-_")))
            return false;
        lega(w.rs, ultima, legame, false);
        legate << ultima;
        // Read back from the stored row, on which lega has just placed the recordset, so VAT and
        // totals follow what was written.
        const Currency qc = w.rs.corpo[s("QUA")].cur();
        muoviIva(w.d, w.rs, quotaRiga(w.d, w.rs.corpo, w.rs.testata), qc, posting::REGISTRAiva::AGGIUNGE);
        // Parcels and weight are passed empty and the component flag is set, because the
        // composite's own row has already moved them.
        muoviTotali(totali, w.tasto, nettoRiga(w.d, w.rs.corpo), qc, {}, {}, true, true, 1);
    }
    return true;
}

} // namespace quote
using namespace quote;

// Checks and questions come first and the writing last, so the early returns below leave the
// archive's rows and the running totals untouched. `riga` itself may already have been changed by
// then.
EsitoRigaVendita SCRIVEriga(db::Database& db, const Documento& d, const StatoRighe& st, RigaVendita& riga,
                            const QString& tasto, const QString& tqua, Currency quaOrdine, int& NUMERORIGA,
                            TotaliVendita& totali, const QString& opefatdif) {
    EsitoRigaVendita e;
    // These refusals show their own message and leave `esito` empty; the caller tells them from a
    // written row by `scritta`.
    if (!st.RIGHEmodificabili) {
        MsgBox(QStringLiteral("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."));
        return e;
    }
    if (st.DDTfatturato) {
        MsgBox(QStringLiteral("Attenzione : Impossibile aggiungere righe di vendita, ddt già fatturato (operazione di "
                              "magazzino ") + opefatdif + QStringLiteral(")."));
        return e;
    }
    if (st.OPERAZIONEfatturata) {
        MsgBox(QStringLiteral("Attenzione : Impossibile aggiungere righe di vendita, operazione già fatturata "
                              "(operazione di magazzino ") + opefatdif + QStringLiteral(")."));
        return e;
    }
    // Filled by the rule check and needed twice later, by the stock question and by the running
    // totals, so that check has to come before both.
    posting::CifreRiga cifre;
    if (!posting::primaDellaRiga(riga, tasto, posting::Completamento::nuova, &cifre)) {
        e.esito = s("REGOLA");
        return e;
    }
    QString bc = riga.txtbar;
    // The configured article replaces the typed one in `riga`, and the caller sees the change.
    // With an empty setting the typed code stays but the bar text is still cleared.
    if (riga.CHKFUO) {
        const QString fuori = db.scalar(s("SELECT ARTFUO FROM vlm_ditt LIMIT 1")).toString();
        bc = fuori;
        if (!fuori.isEmpty())
            riga.TXTCODART = fuori;
    }
    const QString tipoArticolo = riga.TIPOarticolo.toUpper();
    if (tipoArticolo == QLatin1String("F"))
        avvisiFiscali(db, riga);
    // Declined, the row stays typed for the quantity to be corrected: nothing was written.
    if (!posting::confermaGiacenza(riga.TXTCODART, cifre, tasto)) {
        e.esito = QStringLiteral("GIACENZA");
        return e;
    }

    // Row numbers are 16-bit in the rows list: a document ends at row 32767.
    if (NUMERORIGA >= 32767) {
        MsgBox(QStringLiteral("Attenzione: raggiunto il numero massimo di righe del documento."));
        return e;
    }
    // The follow-up adds to this copy. A row declined or rolled back halfway, say at its second
    // component, therefore leaves the caller's totals as they were.
    TotaliVendita nuovi = totali;
    // Optional because they can be built only once the row number is known, inside the preparing
    // callback, and must live on until the follow-up has finished.
    std::optional<RecordsetDocumento> rs;
    std::optional<Scrittura> w;
    QList<int> legate;
    posting::ScritturaRiga k;
    // A document without rows gives NULL from MAX, which becomes 0.
    k.ultimaInArchivio = [&] {
        return db.scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.righe()),
                         {d.operazione, d.TI_PO})
            .toInt();
    };
    k.prepara = [&](int numrig) {
        // The recordsets are opened before the bundle that refers to them. A missing header
        // refuses here, before a request for the row exists.
        rs.emplace(db, d, numrig);
        if (rs->testata.EOF_())
            rifiuta(QStringLiteral("Attenzione: Operazione inesistente."));
        w.emplace(Scrittura{db, d, riga, tasto, tqua, *rs});
        posting::RichiestaRiga q = richiesta(d, riga, *rs, tasto, tqua);
        q.quaOrdine = quaOrdine;
        q.bc = bc;
        return q;
    };
    // Declined at a question: the number stays taken (the next row takes the following one).
    k.rifiutataTieneNumero = true;
    // Runs on the row just posted and returns an empty text to go on, or the code under which the
    // row is given up. The article's own figures and VAT share come first, because writing linked
    // rows moves the recordset away from it.
    k.seguito = [&](int numrig, const QString& esito, int& ultima) -> QString {
        richiediRiga(*rs, numrig);
        const Currency quantita = rs->corpo[s("QUA")].cur();
        // Drops the three characters of the closing mark: "12A-_" is read as a net unit price of
        // 12.
        e.IMPORTOunitario = Currency::parse(esito.left(esito.size() - 3));
        muoviTotali(nuovi, tasto, e.IMPORTOunitario, quantita, cifre.colli, cifre.peso, !riga.TXTCODART.isEmpty(),
                    false, 1);
        muoviIva(d, *rs, quotaRiga(d, rs->corpo, rs->testata), quantita, posting::REGISTRAiva::AGGIUNGE);
        if (d.ddt() && !riga.TXTCODART.isEmpty())
            posting::acquisiti::riapreSeChiusa(db, d.testata(), d.operazione, d.TI_PO);

        // Descriptions take their numbers before components. An article on row 12 with two lines
        // has its first component on row 15, as `ultima` is carried through both.
        if (riga.DESCRIZIONIaggiuntive)
            scriveDescrizioni(*w, numrig, ultima, legate);
        // A declined component gives up the article, its descriptions and the components already
        // written together, not just the component itself.
        if (tipoArticolo == QLatin1String("C") && !scriveComponenti(*w, numrig, quantita, ultima, legate, nuovi))
            return s("SC");
        return {};
    };
    // Reposts the accounting entry if the document already has one; otherwise the document's open
    // state is brought up to date, except for quotes, which have neither.
    k.entrata = [&] { entrataSegueRighe(db, d); };
    k.erroreArchivio = posting::rigaNonRegistrata;
    const posting::EsitoScrittura scritta = posting::registraRigaDocumento(db, NUMERORIGA, k);
    // Copied before the test below, so that the caller also learns why a row was not written.
    e.esito = scritta.esito;
    if (!scritta.scritta)
        return e;
    e.scritta = true;
    e.numrig = scritta.numrig;
    e.righeLegate = legate;
    totali = nuovi;
    // Replaces the outcome only after a successful write: here a filled `esito` goes together with
    // `scritta` true.
    if (tipoArticolo == QLatin1String("F") && !d.senzaContabilita())
        e.esito = s("FISCALE");
    return e;
}

// Takes the stored row out (VAT share, running figures, stock) and posts the new version under the
// same number. Both halves run inside the callbacks of one registraRigaDocumento call, so they
// stand or fall together.
EsitoRigaVendita SALVAmodificariga(db::Database& db, const Documento& d, int numrig, RigaVendita& riga, QString& tasto,
                                   TotaliVendita& totali) {
    EsitoRigaVendita e;
    // A text row carries no price, parcels or discounts, so anything typed there is cleared in
    // `riga` before the rules see it.
    if (riga.TXTCODART.isEmpty())
        riga.prezzo = riga.colli = riga.sconto1 = riga.sconto2 = riga.sconto3 = riga.sconto4 = Currency();
    // The rules get a fixed word instead of the row's key, which is not known until the stored row
    // is read below.
    if (!posting::primaDellaRiga(riga, s("MODIFICA"), posting::Completamento::modificata)) {
        e.esito = s("REGOLA");
        return e;
    }
    TotaliVendita nuovi = totali;
    std::optional<RecordsetDocumento> rs;
    QString codice;
    Currency pesoArt;
    posting::ScritturaRiga k;
    k.modifica = numrig;
    k.prepara = [&](int) {
        rs.emplace(db, d, numrig);
        richiediRiga(*rs, numrig);
        // Both refusals stand before the first reversal, so a row that may not change is left
        // before any VAT or stock has moved.
        posting::acquisiti::rifiutaSePresa(db, d.righe(), d.operazione, d.TI_PO, numrig);
        posting::acquisiti::rifiutaSeAcquisita(db, d.operazione, d.TI_PO, numrig);
        const QString tqua = rs->corpo[s("TQUA")].str();
        // An eliminated booking holds nothing to change: written again it would count goods that
        // neither the stock nor the entry has.
        if (tqua.trimmed().toUpper() == QLatin1String("RE"))
            rifiuta(QString::fromUtf8("Attenzione: la riga è una prenotazione eliminata e non può essere modificata."));
        // Key, code, quantity and parcels are taken from the stored row before the reversal. The
        // old figures must come out under the key and amounts they went in with.
        tasto = rs->corpo[s("TIPOF")].str();
        codice = rs->corpo[s("CODICE")].str();
        const Currency quaPrima = rs->corpo[s("QUA")].cur();
        const Currency colliPrima = rs->corpo[s("COLLI")].cur();
        // A copy made by invoicing, whose source row moved the stock: its reversal gives no stock
        // back, so its new version takes none either.
        const bool copiata =
            posting::copiaDiFatturazione(rs->corpo[s("OPERAZIONE")].toLong(), rs->corpo[s("OPEFATDIF")].toLong());
        // The same unit weight serves for taking out and putting back, so only the quantity
        // counts: 5 pieces changed to 3 at 0.4 move the document's weight by -2.0 and +1.2, that
        // is -0.8.
        pesoArt = Currency::fromVariant(db.scalar(s("SELECT PESO FROM vlm_art WHERE CODICE = ?"), {codice}));
        const QString tart = db.scalar(s("SELECT TART FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
        // The old row out: its VAT share, its running figures, its counters.
        muoviIva(d, *rs, quotaRiga(d, rs->corpo, rs->testata), quaPrima, posting::REGISTRAiva::STORNA);
        // Uses the old net price and quantity: a sale of 5 at 10.00 rewritten as 3 takes out 50.00
        // here, and the follow-up adds 30.00.
        muoviTotali(nuovi, tasto, nettoRiga(d, rs->corpo), quaPrima, colliPrima, pesoArt, !codice.isEmpty(), false, -1);
        // A row without an article code has no stock or counters to reverse; its rewrite starts
        // directly from the request.
        if (!codice.isEmpty()) {
            richiediRiga(*rs, numrig);
            posting::RigaStorno s_;
            s_.tipo = d.TI_PO;
            s_.tqua = tqua;
            s_.codice = codice;
            s_.colli = colliPrima;
            s_.qua = quaPrima;
            s_.prezzo = rs->corpo[s("PREZZO")].cur();
            s_.sco1 = rs->corpo[s("SCO1")].cur();
            s_.sco2 = rs->corpo[s("SCO2")].cur();
            s_.sco3 = rs->corpo[s("SCO3")].cur();
            s_.sco4 = rs->corpo[s("SCO4")].cur();
            s_.programma = d.PRO_GRAMMAMMA;
            s_.tasto = tasto;
            s_.scontoDefiscalizzato = d.SCODEdocumento ? -1 : 0;
            s_.codiva = rs->corpo[s("CODIVA")].str();
            s_.codivaTestata = rs->testata[s("CODIVA")].str();
            // The same three conditions set the order quantity of the new version below and must
            // change together with these. A booking with supplier order going from 10 to 6 gives
            // back 10 here and asks for 6 there.
            if (!d.preventivo() && tqua.toUpper() == QLatin1String("VP") && tasto.toUpper() == QLatin1String("F5"))
                s_.quaOrdine = quaPrima;
            s_.numper = rs->corpo[s("NUMPER")].str();
            // Plain pointers into the recordsets opened above, which stay alive for the whole
            // reversal.
            s_.testata = &rs->testata;
            s_.corpo = &rs->corpo;
            s_.iva = &rs->iva;
            s_.modifica = numrig;
            s_.numrig = numrig;
            s_.fornit = rs->corpo[s("FORNIT")].str();
            s_.parte = rs->corpo[s("CLIFOR")].str();
            s_.tipoVariante = tart;
            s_.maga = rs->corpo[s("MAGA")].str();
            s_.peso = pesoArt;
            posting::STORNArecord::STORNAriga(s_);
        }
        // The reversal worked on this same recordset, so the row is found again before the request
        // reads it.
        richiediRiga(*rs, numrig);
        posting::RichiestaRiga q = richiesta(d, riga, *rs, tasto, tqua);
        // The stored code is kept whatever code the entry fields hold: a change can alter quantity
        // and price but not turn the row into another article.
        q.codice = codice;
        if (codice.isEmpty())
            q.qua = Currency();
        q.bc.clear();
        q.salta = copiata;
        // Takes the newly typed quantity, where the reversal used the stored one.
        q.quaOrdine = (!d.preventivo() && tqua.toUpper() == QLatin1String("VP") && tasto.toUpper() == QLatin1String("F5"))
                          ? riga.quantita
                          : Currency();
        return q;
    };
    // Declined: the old values stay (the reversal goes back with the transaction).
    k.seguito = [&](int, const QString& esito, int&) -> QString {
        // Parcels and quantity are read back from the rewritten row, so the figures put in are the
        // stored ones, the same source from which a later change will take them out.
        richiediRiga(*rs, numrig);
        const Currency quantita = rs->corpo[s("QUA")].cur();
        e.IMPORTOunitario = Currency::parse(esito.left(esito.size() - 3));
        muoviTotali(nuovi, tasto, e.IMPORTOunitario, quantita, rs->corpo[s("COLLI")].cur(), pesoArt, !codice.isEmpty(),
                    false, 1);
        muoviIva(d, *rs, quotaRiga(d, rs->corpo, rs->testata), quantita, posting::REGISTRAiva::AGGIUNGE);
        return {};
    };
    k.entrata = [&] { entrataSegueRighe(db, d); };
    k.erroreArchivio = posting::rigaNonRegistrata;
    // A rewrite keeps its row number and adds no linked rows, so the counter the call expects is a
    // throwaway.
    int nessuna = 0;
    const posting::EsitoScrittura scritta = posting::registraRigaDocumento(db, nessuna, k);
    e.esito = scritta.esito;
    if (!scritta.scritta)
        return e;
    // Reached only when the row was rewritten; until here the caller still holds the old running
    // figures.
    totali = nuovi;
    e.scritta = true;
    e.numrig = numrig;
    return e;
}

// Works on the archive alone and leaves the window's running totals to the caller. Without a
// header it returns false before any total is touched.
bool RICALCOLAdocumento(db::Database& db, const Documento& d) {
    try {
        RecordsetDocumento rs(db, d);
        if (rs.testata.EOF_())
            return false;
        return posting::RICALCOLAopemaga::RICALCOLAtotali(d.tipoRicalcolo(), rs.testata, rs.corpo, rs.iva);
    } catch (const JetError& err) {
        erroreArchivio(err, QStringLiteral("ricalcolo"));
        return false;
    }
}

} // namespace velmo::sales
