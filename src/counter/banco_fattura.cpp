/*
 * Hands rows of a counter sale over to a new operation for a customer, which ends as an invoice or
 * as a voucher. TRASFORMAvendita drives it: it opens the new operation, lets COPIArighe carry each
 * row and its customer progressives across, deletes the source rows, recalculates both operations
 * and then posts their accounting and collections. The order matters, since each step reads what
 * the earlier ones stored. One outer transaction spans the work, and the caller's accounting
 * arrays and customer data are replaced only after its commit.
 */
#include "counter/banco_fattura.h"
#include "posting/incasso_vendita.h"
#include "posting/vendita_interno.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/aggiorna_pc.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/archivio_buoni.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/totali.h"

namespace velmo::counter {

using posting::CALCOLAimportiiva;
using posting::VenditaAperta;
using posting::numero;
namespace interno = posting::interno;

using vb::Currency;

namespace {

// The fields a moved row carries, as stored (Nulls included); the rest keep their defaults.
const char* const campiCopiati[] = {"UTENTE", "CODICE", "TIPO", "TCLIFOR", "COLLI", "TMOV", "TQUA", "QUA",
                                    "PREZZO", "SCO1", "SCO2", "SCO3", "SCO4", "DATAOP", "ORA", "DESCRIZ",
                                    "TIPOF", "DATAP", "GRSCONTRINO", "VARIAZ", "PRODUT", "CODIVA", "FORNIT",
                                    "MAGA", "TIPOOP", "STATO", "CONAI", "DASTAMP", "LEGATOA"};

// Header, rows and VAT summary of one operation, opened together. The queries run in the
// constructor, so an object must be created after the rows and the VAT record it should see have
// been written. The VAT table holds the operation number in OPERMAGA, not in OPERAZIONE.
struct Operazione {
    db::Recordset testata, corpo, iva;
    Operazione(db::Database& db, qint64 numero, const QString& tipo) {
        testata = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {numero, tipo});
        corpo = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
                                 {numero, tipo});
        iva = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {numero, tipo});
    }
    // Recalculates the totals from the first row on; an empty row set has no first row to move to.
    // The recordsets are queried again afterwards so that later readers get the stored totals. A
    // failure throws, which makes TRASFORMAvendita give up the whole transfer.
    void ricalcola() {
        if (!corpo.EOF_())
            corpo.MoveFirst();
        if (!posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), testata, corpo, iva))
            throw posting::PostingRefused(QStringLiteral("ricalcolo"));
        testata.Requery();
        corpo.Requery();
        iva.Requery();
    }
};

} // namespace

const std::vector<forms::ColonnaDati<DatiCliente>>& DatiCliente::colonneDati() {
    using forms::Forma;
    using D = DatiCliente;
    // A postcode that is no number leaves the new header's as it is.
    const auto cap = [](const QString& t) -> std::optional<QVariant> {
        return vb::IsNumeric(t) ? std::optional<QVariant>(t) : std::nullopt;
    };
    // Built once, at the first call, and shared by later ones. Each entry ties a column of the
    // header to the member that supplies its text; TRASFORMAvendita turns the list into the SET
    // part of its update.
    static const std::vector<forms::ColonnaDati<D>> colonne{
        {"NOME", Forma::testo, &D::Txtdescriz},
        {"VIA", Forma::testo, &D::TXTVIA},
        {"CITTA", Forma::testo, &D::Txtcitta},
        {"DOCUMENTO", Forma::testo, &D::Txtpiva},
        {"TELEFONO", Forma::testo, &D::TXTTELefono},
        {"EMAIL", Forma::testo, &D::txtemail},
        {"CAP", Forma::testo, &D::TXTCAP, nullptr, nullptr, cap},
    };
    return colonne;
}

// Row numbers of the sale's current receipt group, highest first: rows 3, 5 and 8 come back as 8,
// 5, 3. A group without rows gives an empty list.
QList<int> righeGruppo(db::Database& db, const VenditaAperta& v) {
    QList<int> righe;
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? "
                                                       "AND GRSCONTRINO = ? ORDER BY NUMRIG DESC"),
                                        {v.operazione, v.TI_PO, v.GRUPPOscontrino});
    for (; !rs.EOF_(); rs.MoveNext())
        righe << rs[QStringLiteral("NUMRIG")].toInt();
    return righe;
}

// Writes the copy under the new operation, row number and customer, then moves the article's
// progressives from one customer to the other. The source row stays; deleting it is left to the
// caller.
void COPIArighe(db::Database& db, const VenditaAperta& v, int origine, int numrig, qint64 operazione,
                const QString& CLIENTEassegnato) {
    db::Transaction t(db);
    db::Recordset src = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
        {v.operazione, v.TI_PO, origine});
    // Checked before the insert, since everything below reads its values from this row.
    if (src.EOF_())
        interno::rifiuta(QStringLiteral("Anomalia lettura corpo."));
    // These three take new values instead of the source's. Names and values are joined by
    // position, so both lists must grow in the same order.
    QStringList campi{QStringLiteral("NUMRIG"), QStringLiteral("OPERAZIONE"), QStringLiteral("CLIFOR")};
    QVariantList valori{numrig, operazione, CLIENTEassegnato};
    for (const char* c : campiCopiati) {
        const QString campo = QLatin1String(c);
        // A column that the table does not have is passed over, so the insert names existing
        // columns only.
        if (!src.hasField(campo))
            continue;
        campi << campo;
        valori << src[campo].value();
    }
    db.execute(QStringLiteral("INSERT INTO vlm_01c (%1) VALUES (%2)")
                   .arg(campi.join(QStringLiteral(", ")), QStringList(campi.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               valori);

    const QString codice = src[QStringLiteral("CODICE")].str();
    if (codice.isEmpty())
        return;
    const QString tipoArticolo =
        db.scalar(QStringLiteral("SELECT TART FROM vlm_art WHERE CODICE = ?"), {codice}).toString().toUpper();
    const QString tipo = src[QStringLiteral("TIPO")].str();
    // What both updates share is filled in once; `fuori` and `dentro` are copies that differ just
    // in customer and sign.
    posting::DatiPrezzoParte d;
    d.articolo = codice;
    d.tipoVariante = tipoArticolo;
    d.quantita = src[QStringLiteral("QUA")].cur();
    posting::prezzoEScontiDi(d, src);
    d.tipoCombinato = posting::RIASSEGNAtipo(src[QStringLiteral("TQUA")].str(), tipo);
    d.prezzoLordo = 0;
    d.tipo = tipo;
    d.data = src[QStringLiteral("DATAOP")].date();
    // Out of the sale customer's progressives...
    posting::DatiPrezzoParte fuori = d;
    // The customer comes from the source row, not from the parameter: the quantity must leave the
    // progressives it was entered in.
    fuori.parte = src[QStringLiteral("CLIFOR")].str();
    fuori.storno = -1;
    posting::AGGIORNApc(QStringLiteral("C"), fuori);
    // ...into the new customer's, with his last price.
    const QString lettera = (tipo == QLatin1String("VF") || tipo == QLatin1String("NC")) ? QStringLiteral("C")
                                                                                          : QStringLiteral("F");
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_pc WHERE CODCLIFOR = ? AND CLIFOR = 'C' AND CODARTIC = ?"),
                  {CLIENTEassegnato, codice})
            .toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR) VALUES (?, ?, ?)"),
                   {CLIENTEassegnato, codice, lettera});
    posting::DatiPrezzoParte dentro = d;
    dentro.parte = CLIENTEassegnato;
    dentro.storno = 0;
    posting::AGGIORNApc(QStringLiteral("C"), dentro);
    t.commit();
}

// `modo` exactly "EMETTIFATTURA" makes an invoice, any other value a voucher. Row numbers in
// `righeLista` refer to the sale `v`. On refusal or a database error the result is an empty one,
// and `salvati` and `cliente` are as the caller passed them.
EsitoTrasforma TRASFORMAvendita(db::Database& db, const VenditaAperta& v, const QString& modo,
                                const QList<int>& righeLista, const QString& CLIENTEassegnato,
                                qint32 operazioneContabile, DatiCliente& cliente, posting::ArrayContabili& salvati,
                                int bancomat) {
    EsitoTrasforma e;
    const bool fattura = modo == QLatin1String("EMETTIFATTURA");
    // A sale with no rows to hand over makes no empty operation for the customer.
    if (righeLista.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Nessuna riga da trasferire al cliente."));
        return e;
    }
    // The posting works on this copy, so a transfer that fails halfway leaves the caller's array
    // matching what is stored.
    posting::ArrayContabili copia = salvati;
    try {
        db::Transaction t(db);
        QString area = QStringLiteral("VENDITE");
        const QString numeri = posting::NUOVAope(db, area);
        // The answer carries two numbers around "_-": "1520_-873" has the mark at position 4, so
        // the left part gives operation 1520 and the text from position 6 gives accounting number
        // 873.
        const int sep = int(numeri.indexOf(QLatin1String("_-")));
        if (sep < 0)
            interno::rifiuta(QStringLiteral("Attenzione: Impossibile assegnare il numero della nuova operazione."));
        e.nuovaOperazione = numeri.left(sep).toLongLong();
        e.nuovaOperazioneContabile = static_cast<qint32>(numeri.mid(sep + 2).toLongLong());
        QString programma = fattura ? QStringLiteral("VENDITE_F") : v.PRO_GRAMMAMMA;
        // The header must exist before the update below, which only fills the customer's data into
        // it.
        posting::NUOVOrecordmaga(QString::number(e.nuovaOperazione), v.TI_PO, programma, v.SCODEoperazione ? -1 : 0,
                                 CLIENTEassegnato, QString::number(e.nuovaOperazioneContabile), QString(), Currency(),
                                 QStringLiteral("vlm_01t"), v.DATAapertura);
        forms::Assegnazioni a = forms::assegnazioni(cliente, false, posting::valoreColonna);
        // Appended last because the two placeholders of the WHERE clause follow those of the SET
        // list.
        a.valori << e.nuovaOperazione << v.TI_PO;
        db.execute(QStringLiteral("UPDATE vlm_01t SET ") + a.set.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE OPERAZIONE = ? AND TIPO = ?"),
                   a.valori);

        // The new document numbers its rows from 1 in list order: source rows 8, 5, 3 become 1, 2,
        // 3.
        int k = 0;
        for (int origine : righeLista) {
            // The copy comes first, because COPIArighe reads the row from the sale and would
            // refuse one already deleted.
            COPIArighe(db, v, origine, ++k, e.nuovaOperazione, CLIENTEassegnato);
            db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                       {v.operazione, v.TI_PO, origine});
        }

        // Opened after the deletions, so the sale's totals are worked out on the rows it keeps.
        Operazione vendita(db, v.operazione, v.TI_PO);
        vendita.ricalcola();
        // The new operation's VAT record is added before `nuova` opens its recordsets, so that its
        // recalculation finds it.
        posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(e.nuovaOperazione), v.TI_PO,
                                e.nuovaOperazioneContabile);
        Operazione nuova(db, e.nuovaOperazione, v.TI_PO);
        nuova.ricalcola();

        // Follows the recalculation because the sale's posting has to reflect the reduced totals.
        interno::ripostaVendita(db, v, operazioneContabile, copia, bancomat);

        // The same sale data under the new operation number and program, so the calls below work
        // on the customer's document while `v` still names the sale.
        VenditaAperta vn = v;
        vn.operazione = e.nuovaOperazione;
        vn.PRO_GRAMMAMMA = programma;
        posting::ArrayContabili nessuna;
        // Looked up by the accounting number, the second of the two assigned above, not by the
        // operation number.
        db::Recordset coge = db.openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
            {e.nuovaOperazioneContabile, v.TI_PO});
        // An invoice posts its entry as every invoice does, from its summary (prices without VAT
        // taking it on top); a suspended operation as the counter, the rows' total.
        posting::ArrayContabili importi;
        if (fattura) {
            importi = posting::vociDocumentoVendita(CLIENTEassegnato, false);
            posting::COGEcaricaimporti(programma, &coge, nuova.testata, nullptr, nuova.iva, importi, true);
        } else {
            importi = CALCOLAimportiiva(db, vn);
        }
        posting::Registrazione r =
            interno::registrazioneVendita(vn, QStringLiteral("FTV"), e.nuovaOperazioneContabile, true, bancomat);
        // The entry takes the session's working date, whereas the new header was created with the
        // sale's opening date.
        r.dataIns = ctx().DATAlavoro;
        posting::REGISTRAcontabile(r, importi, nessuna, coge, fattura ? &nuova.iva : nullptr,
                                   fattura ? &nuova.testata : nullptr);

        // An invoice stays in vlm_01t; the other kind is turned into a voucher and is addressed in
        // vlm_01tb from here on. The operation is opened afresh so that the conversion gets its
        // records as they stand after posting. A refused conversion throws and cancels the posting
        // too.
        if (!fattura) {
            Operazione sospesa(db, e.nuovaOperazione, v.TI_PO);
            if (!posting::TRASFORMAinbuono(sospesa.testata, sospesa.corpo))
                throw posting::PostingRefused(QStringLiteral("buono"));
            // Among the vouchers what is left to collect is a voucher's card's.
            posting::DIFFERENZAsegue(db, {QStringLiteral("vlm_01tb"), e.nuovaOperazione, v.TI_PO});
        }
        // What was collected on the rows handed over is paid on the customer's document, once.
        posting::portaIncassi(db, v, fattura ? QStringLiteral("vlm_01t") : QStringLiteral("vlm_01tb"), e.nuovaOperazione,
                              CLIENTEassegnato);
        // Read again after all the steps: the total returned is that of the sale with its
        // remaining rows, not that of the new document.
        vendita.testata.Requery();
        e.TOTALEL = vendita.testata[QStringLiteral("TOTALEL")].cur();
        t.commit();
    } catch (const posting::PostingRefused&) {
        // A fresh result is returned because `e` may already hold numbers of an operation that was
        // not kept.
        return EsitoTrasforma{};
    } catch (const JetError& err) {
        MsgBox(QStringLiteral("Attenzione: Operazione non eseguita (") + dettaglioErrore(err) + QStringLiteral(")."));
        return EsitoTrasforma{};
    }
    // Reached only after the commit, so the caller's array changes together with the database.
    salvati = copia;
    // The customer's data is emptied so it does not pass into the next document; the "0" postcode
    // counts as a number in the test of colonneDati.
    cliente = DatiCliente{};
    cliente.TXTCAP = QStringLiteral("0");
    e.eseguito = true;
    return e;
}

} // namespace velmo::counter
