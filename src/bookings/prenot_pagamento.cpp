/*
 * Turns what is typed on the payments page into accounting entries of a "VF" operation.
 * PREPARApagamento picks the kind of payment and proposes amount, account and focus without
 * writing; REGISTRApagamento runs its own checks and writes. It and UTILIZZAcauzione share one
 * sequence inside a transaction: weigh the payment against what is owed, post the two lines,
 * adjust the header amounts, then move what is left to collect. That order matters, because the
 * last step can read the deposit the earlier ones changed. A refused posting ends the transaction
 * uncommitted, so lines and header stay in step. Deleting a collection and issuing its receipt are
 * handed to the posting and counter modules.
 */
#include "bookings/prenot_pagamento.h"


#include "counter/scontrino_dati.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/annulla_operazione.h"
#include "posting/incassi.h"
#include "posting/registrazione.h"
#include "posting/scrittura_intera.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"
#include "util/module1.h"

#include <optional>

namespace velmo::bookings {

using posting::formato2;
using posting::numero;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString codiceDi(const QString& testo) {
    return util::codiceVoce(testo.trimmed());
}

// The second button is the default, so pressing Enter answers No and going on against a warning
// takes a deliberate Yes.
constexpr int DOMANDA = dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2;

// The account line of a payment: the entry chosen in COnti, else the cash account; a card
// payment left on the cash account goes to the POS account.
QString contoPagamento(const QString& COnti, bool bancomat) {
    const Context& c = ctx();
    // The cash default is applied before the card test, so a card payment with no account chosen
    // also ends on the POS account. Any other chosen account is kept even for a card, and without
    // a configured POS account the payment stays on cash.
    QString conto = codiceDi(COnti);
    if (conto.isEmpty())
        conto = c.CONTOcassa;
    if (bancomat && !c.CONTOpos.isEmpty() && posting::stessoConto(conto, c.CONTOcassa))
        conto = c.CONTOpos;
    return conto;
}

// Slots are cleared first, so nothing of an earlier entry is posted with this one. The amount is
// passed unsigned by direction: `clienteInAvere` says on which side the customer's line goes.
void riempie(posting::ArrayContabili& a, const QString& cliente, const QString& conto, Currency x, bool clienteInAvere) {
    a.azzera();
    posting::righePagamento(a, cliente, s("C"), conto, x, clienteInAvere);
}

// A deposit used as payment: the money was received once, when the deposit was paid (its
// customer's line in Avere, its account's in Dare, which the booking's account lists apart). Its
// use moves no money: on the account the page names, the line the booking's account counts as
// given (Dare) and, hidden from that account, the deposit it comes out of (Avere); the customer's
// balance and the cash stay as they are.
void riempieUsoCauzione(posting::ArrayContabili& a, const QString& conto, Currency x) {
    // Both lines carry the same account and amount on opposite sides: using 20.00 puts 20.00 in
    // Avere and 20.00 in Dare, a net of zero. Type "O" and section "A" of slot 1 are what
    // nascondeCauzione later looks for, so the two must be changed together.
    a.azzera();
    a.conto[1] = conto;
    a.tipo[1] = s("O");
    a.importo[1] = x;
    a.sezione[1] = s("A");
    a.conto[2] = conto;
    a.tipo[2] = s("O");
    a.importo[2] = x;
    a.sezione[2] = s("D");
}

// The deposit's side of a use just posted (the one line of a use in Avere still shown): out of
// the booking's account, no kind of payment of its own (its deletion gives the deposit back once).
void nascondeCauzione(db::Database& db, qint64 operazione) {
    // The search goes by operation and not by accounting number, so it must run after the use's
    // lines are written and in the same transaction. Lines already marked 'N' by earlier uses do
    // not match again; a null DAVISUALIZZARE counts as shown.
    db.execute(s("UPDATE vlm_01m SET DAVISUALIZZARE = 'N', TIPOAUTOMATISMO = '' WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND "
                 "TCLIFOR = 'O' AND SEZIONE = 'A' AND UPPER(IFNULL(TIPOAUTOMATISMO, '')) IN ('CU', 'CT', 'CA') AND "
                 "UPPER(IFNULL(DAVISUALIZZARE, 'S')) <> 'N'"),
               {operazione});
}

// The collection entry of slots 1 and 2 (CREAregistrazioneincasso): a new accounting number,
// linked to the operation, each line told to `scrittura` as written.
void registraIncasso(db::Database& db, qint64 operazione, posting::ArrayContabili& a, const QString& descrizione,
                     const QString& assegno, const QDate& dataAssegno, const QDate& dataPagamento, bool bancomat,
                     posting::incassi::Scrittura& scrittura) {
    // The entry takes its date and accounting number from the booking's header. Without a header
    // they fall back to the working date and 0.
    db::Recordset testa =
        db.openRecordset(s("SELECT DATA, OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione});
    posting::Registrazione r;
    r.operMoma = QString::number(operazione);
    r.tipoMoma = s("VF");
    r.tipoContabile = s("INC");
    r.operazione = testa.EOF_() ? 0 : testa[s("OPERCO")].toInt();
    r.nuoveRighe = true;
    r.programma = s("VENDITE_P");
    r.dataIns = testa.EOF_() ? ctx().DATAlavoro : testa[s("DATA")].date();
    r.bancomat = bancomat ? 1 : 0;
    r.descrizione = descrizione;
    r.dataDoc = ctx().DATAlavoro;
    // Both lines get the same cheque and payment data. A cheque date that is invalid or before
    // 2000 is stored as no date: 31/12/1999 is dropped, 01/01/2000 is kept.
    for (int k : {1, 2}) {
        r.righe.nassegno[k] = assegno;
        r.righe.dataass[k] = dataAssegno.isValid() && dataAssegno.year() >= 2000 ? dataAssegno : QDate();
        r.righe.datains[k] = dataPagamento;
    }
    // Each line reported by the posting is collected in `scrittura`; muoviDette later works from
    // these lines, so without this callback it would have nothing to go by. The reference is good
    // because the posting runs before this function returns.
    r.dette = [&](const posting::RigaContabile& riga) { scrittura.aggiunta(riga); };
    posting::ArrayContabili salvati;
    db::Recordset nessuna;
    posting::REGISTRAcontabile(r, a, salvati, nessuna);
}

// The payment as the one place weighs it against what the booking still owes, inside the write
// (a deposit used, against the deposit in hand), and moves what it has left to collect.
posting::incassi::Incasso pagamento(qint64 operazione, const QString& cliente, Currency x, bool clienteInAvere,
                                    bool usoCauzione, bool buono = false) {
    // The section passed is the customer's side, in agreement with the lines that riempie builds.
    // The two flags mark a deposit use and a voucher, which are not ordinary collections.
    posting::incassi::Incasso i = posting::incassi::dellaPagina(operazione, s("VF"), QString(), QString(), s("C"), cliente,
                                                                clienteInAvere ? s("A") : s("D"), x);
    i.usoCauzione = usoCauzione;
    i.buono = buono;
    return i;
}

// The column name is put into the SQL text because a name cannot be bound as a parameter, so
// `campo` must be a literal of this code and not typed text. A null column counts as 0, and a
// decrease is passed as a negative amount: a deposit of 50.00 with x = -20.00 becomes 30.00.
void aggiungeTestata(db::Database& db, qint64 operazione, const char* campo, Currency x) {
    db.execute(QStringLiteral("UPDATE vlm_01t SET %1 = COALESCE(%1, 0) + ? WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                   .arg(QLatin1String(campo)),
               {x.toVariant(), operazione});
}

} // namespace

// The code normally comes from the description. "LI" is the exception, since its description is
// free text and the code survives in the list alone. Any other list choice with a description
// without code gives "", which REGISTRApagamento treats as a plain collection.
QString codicePagamentoDescrizione(const CampiPagamento& c) {
    const QString codice = codiceDi(c.txtdesope);
    if (codice.isEmpty() && codiceDi(c.LISTApag) == QLatin1String("LI"))
        return s("LI");
    return codice;
}

// Also rewrites its argument: an empty text becomes "0" and a negative difference its absolute
// value, so -12.50 is both shown and proposed as 12.50. A positive text is left as it stands.
QString PROPONEimporto(QString& TXTDIF) {
    if (TXTDIF.trimmed().isEmpty())
        TXTDIF = s("0");
    Currency d = numero(TXTDIF);
    if (d < Currency()) {
        d = Currency() - d;
        TXTDIF = formato2(d);
    }
    return posting::testoNumero(d);
}

// A code in the description wins over the one selected in the list; with neither, the result is
// returned as constructed. `limita25` is set when the code came from the list.
Preparazione PREPARApagamento(const CampiPagamento& c) {
    Preparazione p;
    p.codice = codiceDi(c.txtdesope);
    if (p.codice.isEmpty()) {
        p.codice = codiceDi(c.LISTApag);
        if (p.codice.isEmpty())
            return p;
        p.limita25 = true;
    }
    const QString& k = p.codice;
    const Currency prenotato = numero(c.txtpren);
    const Currency cauzione = numero(c.txtPcau);
    // For these kinds nothing can be proposed from the page's totals, so the focus just moves to
    // the amount.
    if (k == QLatin1String("RA") || k == QLatin1String("AUTO") || k == QLatin1String("BA") ||
        k == QLatin1String("CV")) {
        p.fuoco = Preparazione::Importo;
    } else if (k == QLatin1String("CO")) {
        // The sign of the difference decides: zero means there is nothing to collect, a negative
        // one means the shop owes the customer and needs another kind, and a positive one is
        // proposed in full with F4 enabled. PROPONEimporto gets a copy because it may change its
        // argument.
        const Currency diff = numero(c.TXTDIF);
        if (diff.isZero()) {
            MsgBox(s("Attenzione: operazione già chiusa."));
            p.fuoco = Preparazione::Lista;
        } else if (diff < Currency()) {
            MsgBox(s("Attenzione: operazione a ns debito, utilizzare altro tipo di pagamento."));
            p.fuoco = Preparazione::Lista;
        } else {
            QString dif = c.TXTDIF;
            p.TXTpIMP = PROPONEimporto(dif);
            p.TXTDIF = dif;
            p.abilitaF4 = true;
            p.fuoco = Preparazione::Importo;
        }
    } else if (k == QLatin1String("RC")) {
        p.TXTpIMP = QString();
        p.SEZione = s("Avere");
        p.fuoco = Preparazione::Importo;
    } else if (k == QLatin1String("AC")) {
        // The write-off proposes the difference in `txtPdiff`, not the `TXTDIF` used by "CO". The
        // section set here is for the page: REGISTRApagamento reads SEZione for "LI" alone.
        p.TXTpIMP = c.txtPdiff;
        p.COnti = s("Abbuoni passivi ") + lookup::CODICExlista(ctx().CONTOabbuoni);
        p.SEZione = s("Avere");
        p.fuoco = Preparazione::Importo;
    } else if (k == QLatin1String("CT") || k == QLatin1String("CU")) {
        // The question is asked when the deposit does not exceed the booked value. With 30.00
        // booked and 50.00 deposited it is skipped; with 50.00 and 50.00 it appears. "CT" then
        // proposes the whole deposit, while "CU" leaves the amount to be typed.
        if (!(prenotato < cauzione) &&
            MsgBox(s("Attenzione: Cauzione versata minore o uguale agli articoli in prenotazione.\n\n"
                     "UTILIZZARE COMUNQUE LA CAUZIONE PER L'INCASSO ? "),
                   DOMANDA) == dialogs::vbNo) {
            p.fuoco = Preparazione::Lista;
        } else {
            p.TXTpIMP = k == QLatin1String("CT") ? c.txtPcau : QString();
            p.fuoco = Preparazione::Importo;
        }
    } else if (k == QLatin1String("CA")) {
        // Unlike "CT" and "CU" there is no way to go on here, because this kind deals with the
        // surplus alone: a deposit of 50.00 against 30.00 booked proposes 20.00.
        if (!(prenotato < cauzione)) {
            MsgBox(s("Attenzione: Cauzione versata minore o uguale agli articoli in prenotazione."),
                   dialogs::vbOKOnly + dialogs::vbInformation);
            p.fuoco = Preparazione::Lista;
        } else {
            p.TXTpIMP = formato2(cauzione - prenotato);
        }
    } else if (k == QLatin1String("BU") || k == QLatin1String("BR")) {
        // The voucher residue is proposed first and replaced by "0" if it is not positive and the
        // user goes on. A zero amount is refused at registration, so a real one has to be typed.
        p.TXTpIMP = c.txtPbuoint;
        p.fuoco = Preparazione::Importo;
        if (!(numero(c.txtPbuoint) > Currency())) {
            const QString msg = k == QLatin1String("BU") ? s("Attenzione: Nessun buono integrativo da utilizzare.")
                                                         : s("Attenzione: Nessun buono integrativo da rimborsare.");
            if (MsgBox(msg + s("\n\nCONTINUARE COMUNQUE ? "), DOMANDA) == dialogs::vbNo)
                p.fuoco = Preparazione::Lista;
            else
                p.TXTpIMP = s("0");
        }
    } else if (k == QLatin1String("SI")) {
        p.TXTpIMP = s("0");
        p.fuoco = Preparazione::Importo;
    } else if (k == QLatin1String("LI")) {
        // The description box is given over to free text, so the list is locked:
        // codicePagamentoDescrizione later finds the "LI" code there.
        p.TXTpIMP = QString();
        p.listaDisabilitata = true;
        p.txtdesope = s("DIGITARE LA DESCRIZIONE");
        p.fuoco = Preparazione::Descrizione;
    }
    return p;
}

// Works in three stages: check the typed fields, translate the kind into a customer side and the
// header columns to move, then write. `inEntrata` is set where the amount or date has to be typed
// again; a wrong section or an unknown code returns without it. `registrato` becomes true after
// the write has gone through.
EsitoPagamento REGISTRApagamento(db::Database& db, qint64 operazione, const CampiPagamento& c) {
    EsitoPagamento e;
    if (!vb::IsNumeric(c.TXTpIMP)) {
        MsgBox(s("Attenzione: Non è stato digitato l'importo."));
        e.inEntrata = true;
        return e;
    }
    if (!vb::IsDate(c.txtdatapag)) {
        MsgBox(s("Attenzione: Data del pagamento non valida."));
        e.inEntrata = true;
        return e;
    }
    const Currency x = numero(c.TXTpIMP);
    // A payment of nothing moves nothing: none is written.
    if (x.isZero()) {
        MsgBox(s("Attenzione: Non è stato digitato l'importo."));
        e.inEntrata = true;
        return e;
    }
    const QString codice = codicePagamentoDescrizione(c);
    // The defaults describe an ordinary collection, with the customer in Avere and no header
    // column touched; each branch changes what differs. `incassato` is the money that changes
    // hands, as reported to the caller: 15.00 collected gives 15.00, a refund of 15.00 gives
    // -15.00, a write-off or a deposit use gives 0.
    bool clienteInAvere = true;
    const char* campo = nullptr;     // header field raised by x
    const char* campoMeno = nullptr; // header field lowered by x
    Currency incassato;
    bool usoCauzione = false;
    // What the operation paid (PAGATO) follows its account's collections, write-offs and
    // deposit used, moved with what is left to collect (posting/differenza_documento.h).
    if (codice.isEmpty() || codice == QLatin1String("RA") || codice == QLatin1String("CO")) {
        incassato = x;
    } else if (codice == QLatin1String("AC")) {
    } else if (codice == QLatin1String("RC")) {
        clienteInAvere = false;
        campo = "RIMBORSO";
        incassato = Currency() - x;
    } else if (codice == QLatin1String("CV")) {
        campo = "ACCONPREN";
        incassato = x;
    } else if (codice == QLatin1String("CT") || codice == QLatin1String("CU") || codice == QLatin1String("CA")) {
        // `incassato` stays zero here because the money was already counted when the deposit was
        // paid in with "CV". The flag also selects the two-line form of riempieUsoCauzione.
        campoMeno = "ACCONPREN";
        usoCauzione = true;
    } else if (codice == QLatin1String("BA")) {
        campo = "BUONOINT";
    } else if (codice == QLatin1String("BU") || codice == QLatin1String("BR")) {
        // Going over the residue needs a confirmation but is not barred at this point; a Yes lets
        // the amount through to the check made inside the write. The customer goes in Dare for
        // both uses of the voucher.
        if (x > numero(c.txtPbuoint)) {
            const QString primo =
                codice == QLatin1String("BU")
                    ? s("Attenzione: Utilizzo del buono integrativo maggiore del residuo buono disponibile.")
                    : s("Attenzione: Rimborso del buono integrativo maggiore del residuo buono disponibile.");
            if (MsgBox(primo + s("\nBuono disponibile: ") + c.txtPbuoint + s("\nImporto da utilizzare ") + c.TXTpIMP +
                           s("\n\nCONTINUARE COMUNQUE ? "),
                       DOMANDA) == dialogs::vbNo) {
                e.inEntrata = true;
                return e;
            }
        }
        clienteInAvere = false;
        campoMeno = "BUONOINT";
    } else if (codice == QLatin1String("LI")) {
        // The typed section names the side of the account, so the customer takes the opposite one:
        // "Dare" puts the customer in Avere, "Avere" in Dare. The first letter is enough, in
        // either case.
        const QString sezione = c.SEZione.trimmed().toUpper();
        if (sezione.startsWith(QLatin1Char('D'))) {
            clienteInAvere = true;
        } else if (sezione.startsWith(QLatin1Char('A'))) {
            clienteInAvere = false;
        } else {
            MsgBox(s("Attenzione: Sezione errata."));
            return e;
        }
    } else {
        return e; // a code no kind knows: nothing to record
    }

    posting::ArrayContabili a;
    if (usoCauzione)
        riempieUsoCauzione(a, contoPagamento(c.COnti, c.Bancomat), x);
    else
        riempie(a, c.txtCODcli, contoPagamento(c.COnti, c.Bancomat), x, clienteInAvere);
    try {
        // The whole block may be run again while the archive is busy, so the transaction and
        // `scrittura` are created inside it and each attempt starts afresh.
        posting::scritturaIntera(db, [&] {
            db::Transaction t(db);
            // Optional so that its construction, where the amount is weighed, can have its own try
            // while the object lives on to the end of the write. A refusal there sets `inEntrata`;
            // one from the posting that follows does not, as typing another amount is not the
            // answer to it.
            std::optional<posting::incassi::Scrittura> scrittura;
            try {
                posting::incassi::Incasso i = pagamento(operazione, c.txtCODcli, x, clienteInAvere, usoCauzione,
                                                        codice == QLatin1String("BU") || codice == QLatin1String("BR"));
                i.versamento = codice == QLatin1String("CV");
                scrittura.emplace(db, std::vector{i});
            } catch (const posting::PostingRefused&) {
                // Above what is owed: the amount stays to be typed again.
                e.inEntrata = true;
                throw;
            }
            registraIncasso(db, operazione, a, c.txtdesope, c.txtass, vb::parseDate(c.txtdataass),
                            vb::parseDate(c.txtdatapag), c.Bancomat, *scrittura);
            // The deposit line must be hidden and the header amounts changed before what is left
            // to collect is moved below, since that step reads both.
            if (usoCauzione)
                nascondeCauzione(db, operazione);
            if (campo)
                aggiungeTestata(db, operazione, campo, x);
            if (campoMeno)
                aggiungeTestata(db, operazione, campoMeno, Currency() - x);
            // The voucher's date is the working date, not the payment date typed on the page.
            if (codice == QLatin1String("BA"))
                db.execute(s("UPDATE vlm_01t SET DATABUONOI = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                           {ctx().DATAlavoro, operazione});
            // The card reads the deposit and the deposit's lines: a payment that moved neither
            // moves it by the entry's lines as written.
            const auto cauzione = [](const char* f) { return f && QLatin1String(f) == QLatin1String("ACCONPREN"); };
            // "CV" raises ACCONPREN and the deposit uses lower it, so they take the full reading;
            // a refund changes RIMBORSO and a voucher BUONOINT, so the written lines are enough.
            if (usoCauzione || cauzione(campo) || cauzione(campoMeno))
                scrittura->muovi();
            else
                scrittura->muoviDette();
            t.commit();
        });
    } catch (const posting::PostingRefused&) {
        return e; // already told; nothing of the payment stays
    }
    e.registrato = true;
    e.incassato = incassato;
    return e;
}

// True in two cases: a deposit remains although no booked articles do, or the deposit exceeds the
// booked value. With articles booked for 30.00, a deposit of 30.00 gives false and 30.01 gives
// true. Nulls count as zero.
bool cauzioneDaUtilizzare(db::Database& db, qint64 operazione) {
    db::Recordset t = db.openRecordset(
        s("SELECT COALESCE(ARTICP, 0) AS ap, COALESCE(ACCONPREN, 0) AS ac, COALESCE(TOTALEP, 0) AS tp "
          "FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
        {operazione});
    if (t.EOF_())
        return false;
    const Currency acconto = t[s("ac")].cur();
    return (t[s("ap")].cur().isZero() && !acconto.isZero()) || acconto > t[s("tp")].cur();
}

// Returns the amount actually used. Zero covers a missing header, a cancelled or non-numeric
// answer, an amount not above zero and a refused posting, so the caller cannot tell these apart by
// the result.
Currency UTILIZZAcauzione(db::Database& db, qint64 operazione, const QString& conto, const QString& txtCODcli,
                          const QString& txtPdiff) {
    db::Recordset t = db.openRecordset(
        s("SELECT COALESCE(ACCONPREN, 0) AS ac, COALESCE(TOTALEP, 0) AS tp FROM vlm_01t WHERE OPERAZIONE = ? "
          "AND TIPO = 'VF'"),
        {operazione});
    if (t.EOF_())
        return {};
    const Currency d = t[s("ac")].cur();
    const Currency b = t[s("tp")].cur();
    QString prompt;
    Currency proposta;
    if (!(d > b)) {
        prompt = s("Inserire la cauzione da utilizzare per l'incasso.\n\nTotale cauzione versata    € ") + formato2(d) +
                 s("\nValore dei libri prenotati € ") + formato2(b) + s("\n");
        // What can sensibly be used: the deposit, at most what is still to pay.
        const Currency dovuto = numero(txtPdiff);
        // With a deposit of 50.00, 80.00 booked and 30.00 still to pay, 30.00 is proposed; with
        // nothing to pay or a negative balance the proposal is zero.
        proposta = dovuto > Currency() ? std::min(d, dovuto) : Currency();
    } else {
        prompt = s("Cauzione versata maggiore dei libri in prenotatazione.\n\nTotale cauzione versata      € ") +
                 formato2(d) + s("\nValore dei libri prenotati        € ") + formato2(b) +
                 s("\nCauzione in esubero            € ") + formato2(d - b) + s("\n");
        // In this case the surplus is proposed whatever is still to pay: 80.00 deposited against
        // 50.00 booked gives 30.00.
        proposta = d - b;
    }
    const std::optional<QString> risposta =
        InputBox(prompt, s("Digitare la cauzione da utilizzare per l'incasso"), formato2(proposta));
    // A cancelled box becomes an empty text and so zero. A point is taken as the decimal comma, so
    // "12.50" is read as "12,50".
    QString pulita = risposta.value_or(QString()).trimmed();
    pulita.replace(QLatin1Char('.'), QLatin1Char(',')).remove(QLatin1Char(' '));
    Currency u = vb::IsNumeric(pulita) ? numero(pulita) : Currency();
    // An answer above the deposit is told and cut down to it, so ACCONPREN as read here cannot be
    // driven below zero by the subtraction that follows.
    if (u > d) {
        MsgBox(s("Attenzione: Importo digitato maggiore della cauzione versata."));
        u = d;
    }
    // A negative answer would pay the deposit out as a collection: nothing is used.
    if (!(u > Currency()))
        return {};
    posting::ArrayContabili a;
    // No card is involved, hence the false: an empty account means cash and is not redirected to
    // the POS account.
    riempieUsoCauzione(a, contoPagamento(conto, false), u);
    try {
        posting::scritturaIntera(db, [&] {
            db::Transaction tr(db);
            // Follows the order of REGISTRApagamento. It ends with muovi and not muoviDette
            // because a deposit use changes ACCONPREN.
            posting::incassi::Scrittura scrittura(db, {pagamento(operazione, txtCODcli, u, true, true)});
            registraIncasso(db, operazione, a, s("CAUZIONE: UTILIZZO --(CU)"), QString(), QDate(), ctx().DATAlavoro,
                            false, scrittura);
            nascondeCauzione(db, operazione);
            aggiungeTestata(db, operazione, "ACCONPREN", Currency() - u);
            scrittura.muovi();
            tr.commit();
        });
    } catch (const posting::PostingRefused&) {
        return {};
    }
    return u;
}

bool ELIMINAincasso(db::Database& db, qint64 operazione, qint64 operazioneContabile, bool UTENTEabilitatomodifiche) {
    // The deletion gives the deposit, voucher and refund back itself, and what was paid follows
    // the operation's account.
    (void)operazione;
    // The entry is identified by its own accounting number, not by the booking's number, while the
    // type stays that of the booking.
    posting::OperazioneDaEliminare o;
    o.programma = s("ELIMINA-INCASSO");
    o.operazione = operazioneContabile;
    o.tipo = s("VF");
    return posting::ELIMINAoperazione(db, o, UTENTEabilitatomodifiche);
}

// Issues a receipt for the collected amount alone, not for the rows of the booking. A missing
// header or a null SCODE reads as an empty text, which leaves SCODEoperazione false.
int EMETTEscontrinoincasso(db::Database& db, qint64 operazione, int gruppo, Currency incassato) {
    posting::VenditaAperta v;
    v.operazione = operazione;
    v.TI_PO = s("VF");
    v.PRO_GRAMMAMMA = s("VENDITE_P");
    v.GRUPPOscontrino = gruppo;
    v.SCODEoperazione =
        db.scalar(s("SELECT SCODE FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione}).toString().toUpper() ==
        QLatin1String("S");
    counter::Emissione em;
    em.REGCASSAtipo = ctx().REGCASSAtipo;
    em.REGCASSAcollegato = ctx().REGCASSAcollegato;
    em.PERCORSOazienda = ctx().PERCORSOazienda;
    em.utente = ctx().UTENTEcorrente;
    // The amount is formatted once so that the three receipt fields that carry it hold the same
    // text; the other two are "0".
    const QString importo = vb::Format(incassato, s("0.00"));
    counter::CampiIncasso campi{importo, s("0"), importo, importo, s("0")};
    return counter::EMETTEscontrino(db, em, v, campi);
}

} // namespace velmo::bookings
