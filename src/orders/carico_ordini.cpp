/*
 * Settles the supplier order lines in vlm_ord against the goods received, and prepares the texts
 * and prices the receipt works with. righeOrdini builds the list rows. For a line to load,
 * chiedeSaldo reads the ordered quantity and puts the questions without writing, then CARICAriga
 * writes the purchase row, the settlement of saldaOrdine and any new sale prices under one
 * transaction. In vlm_ord, QUANT is what is on order with the supplier and QUANTITA what has still
 * to be ordered, so a reorder moves quantity from the first to the second.
 */
#include "orders/carico_ordini.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/scrittura_intera.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"
#include "util/module1.h"

namespace velmo::orders {

using posting::numero;
using posting::testoNumero;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString testo(const db::Recordset& rs, const char* campo) { return rs[QLatin1String(campo)].str(); }
QString cifra(const db::Recordset& rs, const char* campo) { return testoNumero(rs[QLatin1String(campo)].cur()); }
// A value that does not convert to a date is shown as its own text instead of being lost.
QString data(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

bool domanda(const QString& testo, int predefinito) {
    const int r = MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + predefinito);
    return r == dialogs::vbYes;
}

// The order line of a list line, while it is still that article's and supplier's; 0 when gone.
qint64 rigaOrdine(db::Database& db, const ChiaveOrdine& k) {
    const QVariant id = db.scalar(s("SELECT ROWID FROM vlm_ord WHERE ROWID = ? AND CODICE = ? AND FORNIT = ?"),
                                  {k.id, k.codice, k.fornitore});
    return id.isNull() || !id.isValid() ? 0 : id.toLongLong();
}

} // namespace

// The position in this table is the column number: it must follow the Colonna enum and the order
// in which righeOrdini appends its texts. LISTINO1, for example, is entry 22, the value of
// colListino1.
const std::array<IntestazioneColonna, NUMEROcolonne> COLONNEordini{{
    {"Articolo", 1200}, {"Cod.casa/Uscita", 1500}, {"Descrizione", 2400}, {"Giacenza", 900}, {"Prenotato", 900},
    {"Ordinato", 900}, {"Da ordinare", 1000}, {"variante", 0}, {"codcasa", 0}, {"codIVA", 0}, {"codICEFO", 0},
    {"codICEPRO", 0}, {"tipoarticolo", 0}, {"prezzo", 0}, {"COD ART", 0}, {"SCONTO", 0}, {"ULTPREFOR", 0},
    {"ULTQUAFOR", 0}, {"ULTSCOFOR", 0}, {"ULTDATFOR", 0}, {"ULTPREZZOA", 0}, {"ULTFORNIT", 0}, {"LISTINO1", 0},
    {"LISTINO2", 0}, {"LISTINO3", 0}, {"LISTINO4", 0}, {"LISTINO5", 0}, {"RIC1", 0}, {"RIC2", 0}, {"RIC3", 0},
    {"RIC4", 0}, {"RIC5", 0}, {"barcode", 0}, {"altrocod", 0},
}};

QList<RigaOrdine> righeOrdini(db::Database& db, db::Recordset& o, const QString& fornitoreAcquisto,
                              const QDate& dataAcquisto, Currency scontoFornitore) {
    QList<RigaOrdine> righe;
    for (; !o.EOF_(); o.MoveNext()) {
        RigaOrdine r;
        QStringList& c = r.c;
        const QString codice = testo(o, "ORD_CODICE");
        r.tag = codice;
        r.id = o[QLatin1String("ORD_ID")].value().toLongLong();
        const QString base = testo(o, "ORD_CODBASE");
        // The texts are placed by order alone. These sixteen fill columns 0 to 15, the purchase
        // data 16 to 19, and the rest 20 to 33. A value added or dropped here shifts every later
        // column the editor reads back.
        c << codice << (base.isEmpty() ? testo(o, "CODICECASA") : base) << testo(o, "DESCRIZ")
          << cifra(o, "ART_GIACENZA") << cifra(o, "PRENOTATO") << cifra(o, "QUANT") << cifra(o, "QUANTITA") << base
          << testo(o, "CODICECASA") << posting::CONTROLLAdataiva(testo(o, "CODIVA"), dataAcquisto)
          << testo(o, "CODICEFO") << testo(o, "CODICEPRO") << testo(o, "TART") << cifra(o, "ORD_PREZZO") << codice
          << cifra(o, "SCO");
        db::Recordset pc = db.openRecordset(
            s("SELECT PREZZOLORDO, UQUA, ULTIMOSCONTO, UDATA FROM vlm_pc WHERE CODCLIFOR = ? AND CLIFOR = 'F' AND "
              "CODARTIC = ?"),
            {fornitoreAcquisto, codice});
        // Both branches must append four values. Without an earlier purchase from this supplier
        // they are the article's own price, quantity 0, the supplier's discount and an empty date.
        if (!pc.EOF_())
            c << cifra(pc, "PREZZOLORDO") << cifra(pc, "UQUA") << cifra(pc, "ULTIMOSCONTO")
              << (pc[s("UDATA")].isNull() ? QString() : data(pc[s("UDATA")].value()));
        else
            c << cifra(o, "ART_PREZZO") << s("0") << vb::Format(scontoFornitore, s("0.00")) << QString();
        pc.Close();
        c << cifra(o, "PREZZOA") << testo(o, "ULTFORN") << cifra(o, "ART_PREZZO");
        // Price lists 2 to 5 fill columns 23 to 26 and the mark-ups 27 to 31; list 1 is the
        // ART_PREZZO appended just before.
        for (const char* f : {"PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5", "RICAR", "RICAR2", "RICAR3", "RICAR4", "RICAR5"})
            c << cifra(o, f);
        c << testo(o, "BC") << testo(o, "ALTROCODICE");
        righe << r;
    }
    return righe;
}

bool RIORDINAriga(db::Database& db, const ChiaveOrdine& k, Currency quantita) {
    const qint64 id = rigaOrdine(db, k);
    if (!id)
        return false;
    // QUANT is cleared whatever it holds, while QUANTITA grows by the argument, not by the old
    // QUANT. With QUANT 5, QUANTITA 2 and quantita 5 the line ends at 0 and 7. A null QUANTITA
    // counts as 0.
    db.execute(s("UPDATE vlm_ord SET QUANT = 0, QUANTITA = ROUND(COALESCE(QUANTITA, 0) + ?, 4) WHERE ROWID = ?"),
               {quantita.toVariant(), id});
    return true;
}

// With 10 ordered and 6 received the difference is 4. Yes to the first question gives riordino 4
// and chiude; no and then yes gives chiude alone; no twice leaves both unset, so saldaOrdine only
// takes the 6 off and 4 stay on order.
SaldoOrdine chiedeSaldo(db::Database& db, const ChiaveOrdine& k, Currency caricata) {
    SaldoOrdine saldo;
    const qint64 id = rigaOrdine(db, k);
    // The result keeps trovata false, which makes saldaOrdine do nothing.
    if (!id)
        return saldo;
    saldo.trovata = true;
    const Currency ordinata = Currency::fromVariant(db.scalar(s("SELECT QUANT FROM vlm_ord WHERE ROWID = ?"), {id}));
    // Receiving more than was ordered closes the line as an exact delivery does, with no question.
    if (caricata >= ordinata) {
        saldo.chiude = true;
        return saldo;
    }
    const QString d = testoNumero(ordinata - caricata);
    const QString nl = s("\r\n");
    const QString testoDomanda = s("ATTENZIONE: QUANTITA' IN CARICO MINORE DELLA QUANTITA' ORDINATA. ") + nl + nl +
                                 s("Quantità ordinata        ") + testoNumero(ordinata) + nl +
                                 s("Quantità caricata        ") + testoNumero(caricata) + nl +
                                 s("Differenza da riordinare ") + d + nl + nl +
                                 s("SI VUOLE PROCEDERE CON IL RIORDINO DELLA DIFFERENZA DI ") + d + s(" ? ");
    // The default buttons differ: No for the reorder, Yes for dropping the rest. Pressing Enter
    // twice therefore closes the line without reordering.
    if (domanda(testoDomanda, dialogs::vbDefaultButton2)) {
        saldo.riordino = ordinata - caricata;
        saldo.chiude = true;
    } else if (domanda(s("SI VUOLE PROCEDERE AZZERARE LA QUANTITA RIMASTA IN ORDINE (") + d + s(") ? "),
                       dialogs::vbDefaultButton1)) {
        saldo.chiude = true;
    }
    return saldo;
}

void saldaOrdine(db::Database& db, const ChiaveOrdine& k, Currency caricata, const SaldoOrdine& saldo) {
    if (!saldo.trovata)
        return;
    // Under CARICAriga this transaction opens while the caller's own is still open, so
    // db::Transaction has to accept nesting.
    db::Transaction t(db);
    // The line is looked up again because the user may have taken any time over the questions, and
    // it can have gone or changed article or supplier since.
    const qint64 id = rigaOrdine(db, k);
    if (!id)
        return;
    // The line is changed from what it holds now: what another workstation did meanwhile stays.
    if (saldo.chiude)
        db.execute(s("UPDATE vlm_ord SET QUANT = 0 WHERE ROWID = ?"), {id});
    else
        db.execute(s("UPDATE vlm_ord SET QUANT = ROUND(COALESCE(QUANT, 0) - ?, 4) WHERE ROWID = ?"),
                   {caricata.toVariant(), id});
    // The difference was fixed when the question was answered. In the case of 10 ordered and 6
    // received, QUANT is now 0 and QUANTITA rises by 4.
    if (!saldo.riordino.isZero())
        db.execute(s("UPDATE vlm_ord SET QUANTITA = ROUND(COALESCE(QUANTITA, 0) + ?, 4) WHERE ROWID = ?"),
                   {saldo.riordino.toVariant(), id});
    t.commit();
}

// chiedeSaldo is an argument of the call, so its dialogs are over before saldaOrdine opens a
// transaction.
void AGGIORNAordine(db::Database& db, const ChiaveOrdine& k, Currency caricata) {
    saldaOrdine(db, k, caricata, chiedeSaldo(db, k, caricata));
}

void CHIUDEordinirimasti(db::Database& db, const QString& fornitore) {
    const qint64 aperte =
        db.scalar(s("SELECT COUNT(*) FROM vlm_ord WHERE FORNIT = ? AND QUANT <> 0"), {fornitore}).toLongLong();
    if (aperte == 0)
        return;
    if (!domanda(s("Si vuole procedere con l'eliminazione di eventuali articoli rimasti ordinati per il fornitore ") +
                     fornitore + s(" ?"),
                 dialogs::vbDefaultButton2))
        return;
    // QUANTITA is left alone, so the quantities dropped here are not put back among those to
    // order.
    db.execute(s("UPDATE vlm_ord SET QUANT = 0 WHERE FORNIT = ? AND QUANT <> 0"), {fornitore});
}

bool SCRIVEriga(db::Database& db, const purchases::DocumentoAcquisto& d, const EditorCarico& e, const QString& tasto,
                const QString& tqua, const QString& fornitoreAcquisto, int& numrig) {
    purchases::RigaAcquisto r;
    r.TXTCODART = e.TXTCODART;
    r.TXTQUA = e.TXTQUA;
    r.TXTQUACOLLI = e.TXTQUACOLLI;
    r.txtpre = e.txtpre;
    r.TXTSCO1 = e.sco[0];
    r.TXTSCO2 = e.sco[1];
    r.TXTSCO3 = e.sco[2];
    r.TXTSCO4 = e.sco[3];
    r.Txtiva = e.TXTCODIVA;
    r.TXTultPREACQ = e.TXTultPREACQ;
    // A variant or batch travels as its code alone; a plain article has none.
    if (!e.TIPOarticoloriga.isEmpty()) {
        // The test reads TIPOarticoloriga, while the type written in the row comes from the
        // separate field txtTIPOarticolo; the two must agree for a variant to carry its code.
        r.TXTGEN1 = e.TXTGEN1;
        r.TXTGEN2 = e.TXTGEN2;
    }
    r.TXTDATArichi = e.TXTDATArichi;
    r.txtdatsca = e.txtdatsca;
    r.txtdes = e.txtdes;
    r.txtfor = e.TXTFOR;
    r.txtCODcli = fornitoreAcquisto;
    r.Txtcodcas = e.Txtcodcas;
    r.Txtedi = e.TXTEDI;
    r.TIPOarticolo = e.txtTIPOarticolo;
    r.QUANTITAzero = true;
    // The call needs somewhere to put the totals, but they are not read here: only whether the row
    // was written goes back.
    purchases::TotaliAcquisto totali;
    return purchases::SCRIVErigaAcquisto(db, d, r, tasto, tqua, numrig, totali).scritta;
}

bool CARICAriga(db::Database& db, const purchases::DocumentoAcquisto& d, const EditorCarico& e, const QString& tasto,
                const QString& tqua, const QString& fornitoreAcquisto, int& numrig, const ChiaveOrdine& k,
                Currency caricata, const SaldoOrdine& saldo, const std::array<QString, 5>* listini) {
    // Kept outside the lambda because the lambda may run more than once.
    const int prima = numrig;
    const bool scritta = posting::scritturaIntera(
        db,
        [&] {
            // SCRIVEriga moves numrig on through the reference, so each attempt must start from
            // the same number. If it was 7 and a first attempt took it to 8 before failing, the
            // next would otherwise number its row after 8.
            numrig = prima;
            db::Transaction t(db);
            // A refused row leaves before the settlement, so the order line keeps its quantities
            // and no commit is reached.
            if (!SCRIVEriga(db, d, e, tasto, tqua, fornitoreAcquisto, numrig))
                return false;
            // An order line that has gone meanwhile does not stop the load: saldaOrdine returns
            // quietly and the purchase row is still committed.
            saldaOrdine(db, k, caricata, saldo);
            if (listini)
                util::AGGIORNAprezzivendita(e.TXTCODART, (*listini)[0], (*listini)[1], (*listini)[2], (*listini)[3],
                                           (*listini)[4]);
            t.commit();
            return true;
        },
        false);
    if (!scritta)
        numrig = prima;
    return scritta;
}

bool CALCOLAprezzivendita(const QString& prezzo, const std::array<QString, 4>& sco, const QString& codiva,
                          const QString& maggiorazione, const std::array<QString, 5>& ricarichi,
                          std::array<QString, 5>& listini) {
    // A price of 0 as its box shows it ("0,00") makes no sale price either.
    if (prezzo.trimmed().isEmpty() || !vb::IsNumeric(prezzo) || numero(prezzo).isZero())
        return false;
    Currency s1 = numero(sco[0]), s2 = numero(sco[1]), s3 = numero(sco[2]), s4 = numero(sco[3]);
    try {
        // The net cost takes the four discounts off the typed price; everything below builds on it
        // and not on the price itself.
        Currency netto = posting::SCORPORAprezzo(numero(prezzo), s1, s2, s3, s4, {}, false, codiva, QString(),
                                                 s("VF"), false, true);
        const Currency m = numero(maggiorazione);
        if (!m.isZero())
            netto = netto + posting::calcolo::percento(netto, m);
        // Stays 0 when sale prices do not include VAT, which switches off the VAT step in the
        // loop. The rate is read before the loop, so an unknown code is refused before any entry
        // of listini changes.
        Currency aliquota;
        if (ctx().PREZZIivacompresa.toUpper() == QLatin1String("S"))
            aliquota = numero(posting::VEDEALIQUOTAdacodiceiva(codiva));
        // The percentages compound, each on the result of the one before. A net cost of 10 with
        // surcharge 10, mark-up 20 and VAT 10 becomes 11, then 13,20, then 14,52.
        for (int i = 0; i < 5; ++i) {
            const Currency ric = numero(ricarichi[i]);
            Currency p = netto;
            if (!ric.isZero())
                p = p + posting::calcolo::percento(netto, ric);
            if (!aliquota.isZero())
                p = p + posting::calcolo::percento(p, aliquota);
            // A surcharge alone is enough to rewrite all five lists, even those whose mark-up is
            // 0.
            if (!m.isZero() || !ric.isZero())
                listini[i] = vb::Format(p, ctx().FORMATOprezzo);
        }
    } catch (const posting::PostingRefused&) {
        return false;
    }
    return true;
}

// The totals and the last purchase come from two tables read independently, so either flag can be
// set without the other. Texts under an unset flag stay empty.
DatiFornitore datiFornitore(db::Database& db, const QString& articolo, const QString& fornitore) {
    DatiFornitore f;
    db::Recordset p = db.openRecordset(
        s("SELECT TOTACVE, TOTRESO FROM vlm_01p WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = 'F'"),
        {articolo, fornitore});
    if (!p.EOF_()) {
        f.progressivi = true;
        f.totaleAcquistato = vb::Format(p[s("TOTACVE")].cur(), ctx().FORMATOquantita);
        f.totaleReso = vb::Format(p[s("TOTRESO")].cur(), ctx().FORMATOquantita);
    }
    db::Recordset pc = db.openRecordset(
        s("SELECT UDATA, UQUA, UPREZZO, PREZZOLORDO, ULTIMOSCONTO FROM vlm_pc WHERE CODARTIC = ? AND CODCLIFOR = ? "
          "AND CLIFOR = 'F'"),
        {articolo, fornitore});
    if (!pc.EOF_()) {
        f.ultimo = true;
        const QVariant d = pc[s("UDATA")].value();
        f.data = d.toDate().isValid() ? d.toDate().toString(QStringLiteral("dd/MM/yy")) : pc[s("UDATA")].str();
        f.quantita = vb::Format(pc[s("UQUA")].cur(), ctx().FORMATOquantita);
        f.prezzo = testoNumero(pc[s("UPREZZO")].cur());
        // A null gross price leaves the text empty, which keeps "none recorded" apart from a price
        // of 0; the discount below follows the same idea.
        if (!pc[s("PREZZOLORDO")].isNull())
            f.prezzoLordo = testoNumero(pc[s("PREZZOLORDO")].cur());
        f.sconto = pc[s("ULTIMOSCONTO")].str().isEmpty() ? QString() : testoNumero(pc[s("ULTIMOSCONTO")].cur());
    }
    return f;
}

} // namespace velmo::orders
