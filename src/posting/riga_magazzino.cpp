/*
 * Posts one row of a warehouse document: puts the needed questions to the operator, writes header
 * and row, and moves the stock. AGGIUNGErigamagazzino works out the net price, then runs
 * AGGIUNGErecord and MOVIMENTAmagazzino inside one Posting, on the RigaMagazzino that rigaDi
 * builds from the request. These steps work on the caller's own testata and corpo recordsets, and
 * the header passes between them in edit: timbraTestata opens it, AGGIUNGErecord saves it. A
 * question answered no saves the header's marks alone and returns a two-letter code. A row posting
 * that throws has the recordsets reread and the exception passed on.
 */
#include "posting/riga_magazzino.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/iva.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/prog_ope.h"
#include "posting/righe_contabili.h"
#include "posting/tipi_movimento.h"

namespace velmo::posting {

using vb::Currency;

// Finds the combined type for a row's state and a document's kind. The result is not always the
// two joined: "BF" with "BF" gives "AMBF", and "CDAM" with "AM" gives "AMDCAM". The comparison is
// exact, case included, and a pair not in the table gives an empty text.
QString RIASSEGNAtipo(const QString& tqua, const QString& tipo) {
    static const char* const coppie[][3] = {
        {"VP", "VF", "VPVF"}, {"VP", "NC", "VPNC"}, {"VE", "VF", "VEVF"},   {"VE", "NC", "VENC"},
        {"OC", "VF", "OCVF"}, {"OC", "NC", "OCNC"}, {"DU", "VF", "DUVF"},   {"PU", "VF", "PUVF"},
        {"OU", "VF", "OUVF"}, {"AU", "VF", "AUVF"}, {"VU", "VF", "VUVF"},   {"SP", "SS", "SPSS"},
        {"SS", "SS", "SSSS"}, {"SO", "SS", "SOSS"}, {"AM", "AM", "AMAM"},   {"OF", "AM", "OFAM"},
        {"CD", "AM", "CDAM"}, {"AM", "BF", "AMBF"}, {"BF", "BF", "AMBF"},   {"OF", "BF", "OFBF"},
        {"CD", "BF", "CDBF"}, {"CDAM", "AM", "AMDCAM"}, {"DCAM", "AM", "AMDCAM"}, {"DC", "AM", "DCAM"},
        {"CDOF", "AM", "OFDCAM"},
        {"RE", "VF", "RE"},
    };
    for (const auto& c : coppie)
        if (tqua == QLatin1String(c[0]) && tipo == QLatin1String(c[1]))
            return QLatin1String(c[2]);
    return QString();
}

namespace {

// The next number of the used copies bought or taken on deposit.
qint32 nuovoProgressivoUsato(db::Database& db) {
    // The counter is raised before it is read, so the number returned is the one just stored. A
    // null counter starts from 0 and gives 1, which keeps 0 free to mean "no number yet" in
    // AGGIUNGErecord. An UPDATE touching no row means the table has no row to count on.
    if (db.execute(QStringLiteral("UPDATE vlm_ditt SET PROGUSATO = COALESCE(PROGUSATO, 0) + 1")) == 0)
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    return static_cast<qint32>(db.scalar(QStringLiteral("SELECT PROGUSATO FROM vlm_ditt LIMIT 1")).toLongLong());
}

} // namespace

// Saves the header, then edits the current row when `modifica` is above 0 or adds a new one. It
// opens no transaction of its own: the caller's Posting holds header, row and stock together. When
// testataInModifica is set, the header must already be in edit.
void AGGIUNGErecord(RigaMagazzino& r) {
    db::Recordset& testata = *r.testata;
    db::Recordset& corpo = *r.corpo;
    // A text-only row is in no total: the recalculation skips it and its reversal takes nothing back.
    if (!r.testataInModifica)
        testata.Edit();
    // Runs between the header's Edit and Update, so that the running totals are saved with
    // whatever the caller had already set there. It gets the quantity being moved, not the row's
    // final quantity.
    if (!r.codice.isEmpty())
        movimentaProgOPE(testata, r.quantita, r.colli, r.prezzoNetto, 0, r.tipoCombinato, r.peso);
    testata.Update();

    Currency qua;
    QString tquaPrima;
    int grscontrinoRiga = 0;
    qint32 progUsatoRiga = 0;
    if (r.modifica > 0) {
        corpo.Edit();
        // A row already numbered keeps its number; only one still at 0 takes the number of the
        // request.
        if (corpo[QStringLiteral("NUMRIG")].toInt() == 0)
            corpo.set(QStringLiteral("NUMRIG"), r.numrig);
        // The old values are read before the fields are overwritten, since quantity, state,
        // receipt group and used-copy number decide the writes further down. For a new row they
        // stay at zero or empty.
        qua = corpo[QStringLiteral("QUA")].cur();
        tquaPrima = corpo[QStringLiteral("TQUA")].str();
        grscontrinoRiga = corpo[QStringLiteral("GRSCONTRINO")].toInt();
        progUsatoRiga = static_cast<qint32>(corpo[QStringLiteral("PROGUSATO")].toLong());
    } else {
        corpo.AddNew();
        corpo.set(QStringLiteral("TEST_ACQU"), QStringLiteral("N"));
        corpo.set(QStringLiteral("OPE_ACQU"), 0);
        corpo.set(QStringLiteral("OPETESTATA"), 0);
        corpo.set(QStringLiteral("OPEFATDIF"), 0);
        corpo.set(QStringLiteral("DATAOP"), r.data);
        corpo.set(QStringLiteral("ORA"), oraCorrente());
        corpo.set(QStringLiteral("NUMRIG"), r.numrig);
    }

    corpo.set(QStringLiteral("DASTAMP"), r.dastamp == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    corpo.set(QStringLiteral("UTENTE"), ctx().UTENTEcorrente);
    // The header is read again after its Update, so its recordset must still stand on the same
    // record here.
    corpo.set(QStringLiteral("OPERAZIONE"), testata[QStringLiteral("OPERAZIONE")].value());
    corpo.set(QStringLiteral("CODICE"), r.codice);
    corpo.set(QStringLiteral("TIPO"), r.tipo);
    corpo.set(QStringLiteral("CLIFOR"), testata[QStringLiteral("CLIFOR")].value());
    corpo.set(QStringLiteral("TCLIFOR"), testata[QStringLiteral("TCLIFOR")].value());
    corpo.set(QStringLiteral("FORNIT"), r.fornit);
    corpo.set(QStringLiteral("PRODUT"), r.produt);
    corpo.set(QStringLiteral("CODIVA"), r.codivaRiga);
    corpo.set(QStringLiteral("COLLI"), r.colli.toVariant());
    corpo.set(QStringLiteral("NUMPER"), r.numper);
    if (r.programma == QLatin1String("VENDITE_B"))
        corpo.set(QStringLiteral("TMOV"), QStringLiteral("BC"));

    // A booked copy now sold takes the sale's receipt group.
    const bool prenotatoVenduto = r.tqua == QLatin1String("VE") && tquaPrima == QLatin1String("VP");
    if (prenotatoVenduto)
        corpo.set(QStringLiteral("GRSCONTRINO"), r.grscontrino);

    // For these three combined types the state stored is not the one requested: a row asked for as
    // "CDAM" on an "AM" document has the combined type "AMDCAM" and is stored as "DC".
    if (r.tipoCombinato == QLatin1String("AMDCAM")) {
        corpo.set(QStringLiteral("TQUA"), QStringLiteral("DC"));
    } else if (r.tipoCombinato == QLatin1String("OFDCAM")) {
        corpo.set(QStringLiteral("TQUA"), QStringLiteral("DO"));
    } else if (r.tipoCombinato == QLatin1String("AMBF")) {
        corpo.set(QStringLiteral("TQUA"), QStringLiteral("BF"));
    } else {
        // A sale row rewritten over another sale keeps the date of its first sale.
        if (r.tqua == QLatin1String("VE") && (tquaPrima.isEmpty() || tquaPrima == QLatin1String("VP")))
            corpo.set(QStringLiteral("DATAOP"), r.data);
        corpo.set(QStringLiteral("TQUA"), r.tqua);
    }

    // The quantity is a difference added to what the row holds: a row of 3 edited with 2 is saved
    // as 5, and with -3 as 0. A new row starts from zero.
    corpo.set(QStringLiteral("QUA"), (qua + r.quantita).toVariant());
    corpo.set(QStringLiteral("PREZZO"), r.prezzoLordo.toVariant());
    corpo.set(QStringLiteral("SCO1"), r.sco1.toVariant());
    corpo.set(QStringLiteral("SCO2"), r.sco2.toVariant());
    corpo.set(QStringLiteral("SCO3"), r.sco3.toVariant());
    corpo.set(QStringLiteral("SCO4"), r.sco4.toVariant());
    corpo.set(QStringLiteral("VARIAZ"), r.variaz.toVariant());
    corpo.set(QStringLiteral("DESCRIZ"), r.descriz.left(55));
    corpo.set(QStringLiteral("TIPOF"), r.tasto);

    if (in(r.tqua, {"VP", "SP", "AU", "DU", "PU"}))
        corpo.set(QStringLiteral("DATAP"), r.data);
    // Fills only a receipt group still at 0, so a rewritten row stays in its group. The booked
    // copy now sold is the exception, its group having been replaced above whatever it was.
    if (grscontrinoRiga == 0 && !prenotatoVenduto)
        corpo.set(QStringLiteral("GRSCONTRINO"), r.grscontrino);
    corpo.set(QStringLiteral("MAGA"), r.maga);

    if (in(r.tqua, {"AU", "DU"}))
        corpo.set(QStringLiteral("TIPOUSATOINGR"), r.tqua);
    if (in(r.tqua, {"AU", "DU", "VU", "PU"}))
        corpo.set(QStringLiteral("TESTUSATO"), QStringLiteral("S"));
    // A used copy sold carries the number and operation given by the request; it does not draw a
    // number of its own.
    if (r.tqua == QLatin1String("VU")) {
        corpo.set(QStringLiteral("OPEUSATOCONS"), r.opeUsatoCons.toVariant());
        corpo.set(QStringLiteral("PROGUSATO"), r.progUsato);
        progUsatoRiga = r.progUsato;
    }
    // A number is drawn once per row: a rewritten AU or DU row that already has one keeps it, and
    // the counter does not move.
    if (in(r.tqua, {"AU", "DU"}) && progUsatoRiga == 0)
        corpo.set(QStringLiteral("PROGUSATO"), nuovoProgressivoUsato(magazzino::archivio()));

    // An empty value leaves the one already stored in the row.
    if (!r.bc.isEmpty())
        corpo.set(QStringLiteral("BC"), r.bc);
    corpo.Update();
}

// After a posting that did not go through, the window's recordsets show the archive again.
void rileggi(db::Recordset* testata, db::Recordset* corpo) {
    for (db::Recordset* rs : {testata, corpo}) {
        if (!rs)
            continue;
        // Each step has its own try, so that a failed cancel does not prevent the reread. Nothing
        // may escape from here, because the caller is handling the posting's exception and
        // rethrows that one.
        try {
            rs->CancelUpdate();
        } catch (...) {
        }
        try {
            rs->Requery();
        } catch (...) {
        }
    }
}

namespace {

// The second button is the default, so pressing Enter answers No, and any result other than Yes
// counts as a refusal.
bool domanda(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

// Carries the request over field by field: a field added to both structs must be copied here too,
// or it stays at its default. `qua` becomes `quantita` and `prezzo` becomes `prezzoLordo`, while
// net price, combined type and recall date come already worked out. testataInModifica is left to
// the caller, which sets it once the header is in edit.
RigaMagazzino rigaDi(const RichiestaRiga& q, const QString& tipoCombinato, Currency netto, const QDate& richiamo) {
    RigaMagazzino r;
    r.tqua = q.tqua;
    r.quantita = q.qua;
    r.prezzoNetto = netto;
    r.colli = q.colli;
    r.sco1 = q.sco1;
    r.sco2 = q.sco2;
    r.sco3 = q.sco3;
    r.sco4 = q.sco4;
    r.tasto = q.tasto;
    // The recordsets are handed over as pointers, so the writer moves and edits the very ones of
    // the window.
    r.testata = q.testata;
    r.corpo = q.corpo;
    r.iva = q.iva;
    r.tipo = q.tipo;
    r.modifica = q.modifica;
    r.tipoVariante = q.tipoVariante;
    r.codice = q.codice;
    r.numrig = q.numrig;
    r.descriz = q.descriz;
    r.fornit = q.fornit;
    r.parte = q.parte;
    r.programma = q.programma;
    r.prezzoLordo = q.prezzo;
    r.quaOrdine = q.quaOrdine;
    r.grscontrino = q.grscontrino;
    r.codiceBase = q.codiceBase;
    r.tipoCombinato = tipoCombinato;
    r.variaz = q.variaz;
    r.opeUsatoCons = q.opeUsatoCons;
    r.progUsato = q.progUsato;
    r.numper = q.numper;
    r.produt = q.produt;
    r.codivaRiga = q.codivaRiga;
    r.data = q.data;
    r.maga = q.maga;
    r.bc = q.bc;
    r.peso = q.peso;
    r.dastamp = q.dastamp;
    r.scontoDefiscalizzato = q.scontoDefiscalizzato;
    r.codiva = q.codiva;
    r.codivaTestata = q.codivaTestata;
    r.dataRichiamo = richiamo;
    r.dataProduzione = q.dataProduzione;
    r.dataScadenza = q.dataScadenza;
    r.descrizVariante = q.descrizVariante;
    r.listino = q.listino;
    r.salta = q.salta;
    return r;
}

// The net unit price of the row: its price after the four discounts and the variation (a used
// copy sold counts its variation twice), in the terms of the price list.
Currency prezzoNetto(const RichiestaRiga& q) {
    const Currency lordo = q.prezzo;
    // A zero price ends here, so neither the discounts nor the variation of a used copy can turn
    // it into another amount.
    if (lordo.isZero())
        return {};
    Currency s1 = q.sco1, s2 = q.sco2, s3 = q.sco3, s4 = q.sco4;
    // Both flags false ask for the net price as a whole, not for its VAT or its taxable part.
    Currency netto = SCORPORAprezzo(lordo, s1, s2, s3, s4, q.variaz, q.scontoDefiscalizzato != 0, q.codiva,
                                    q.codivaTestata, q.tipo, false, false);
    if (q.tqua == QLatin1String("VU"))
        netto += q.variaz;
    return netto;
}

// The header's last visit and discount mark, written by every row, refused or not: the header
// is left in edit for the row writer, which saves it with the running totals.
void timbraTestata(RichiestaRiga& q) {
    db::Recordset& testata = *q.testata;
    testata.Edit();
    testata.set(QStringLiteral("DATAULTACCESSO"), ctx().DATAlavoro);
    testata.set(QStringLiteral("SCODE"), q.scontoDefiscalizzato != 0 ? QStringLiteral("S") : QStringLiteral("N"));
}

// After a refusal no row writer follows to save the header, so the edit is closed here. This
// happens before the Posting is opened, and the marks stay although the row is not written.
QString rifiutata(RichiestaRiga& q, const QString& codice) {
    timbraTestata(q);
    q.testata->Update();
    return codice;
}

// The quantity that stands for "any": no price question for it.
bool quantitaUno(const RichiestaRiga& q) { return q.qua == Currency::fromInt(-1); }

} // namespace

Currency cifraCampo(const QString& testo) { return magazzino::valore(testo); }

// Returns the formatted net price with "A-_" appended when the row is posted, the code of the
// refused question ("SC", "V0", "NM", "QM" or "FD"), or an empty text for "FATTURA-PREVE". The
// request is changed on the way: warehouse, expiry date, quantity, kind and price list may come
// back different.
QString AGGIUNGErigamagazzino(RichiestaRiga& q) {
    const QDate richiamo =
        q.tipoVariante != QLatin1String("L") && vb::IsDate(q.dataRichiamo) ? vb::parseDate(q.dataRichiamo) : QDate();
    if (vb::IsDate(q.dataScadenzaTesto))
        q.dataScadenza = vb::parseDate(q.dataScadenzaTesto);
    if (q.maga.isEmpty())
        q.maga = ctx().DEPOSITOprincipale;
    bool esente = false;
    // This quantity is a mark, not an amount, and must become zero before anything uses it. It
    // skips the price questions only; those on goods returned to a supplier still apply.
    if (q.qua == Currency::fromInt(-9999999)) {
        q.qua = Currency();
        esente = true;
    }

    // This kind only moves stock: no row is written and the header is not marked. The kind must
    // become "VF" before RIASSEGNAtipo is called, whose table has no pair for the longer name, and
    // the caller finds "VF" in the request afterwards.
    if (q.tipo == QLatin1String("FATTURA-PREVE")) {
        q.tipo = QStringLiteral("VF");
        RigaMagazzino r = rigaDi(q, RIASSEGNAtipo(q.tqua, q.tipo), prezzoNetto(q), richiamo);
        magazzino::Posting p;
        MOVIMENTAmagazzino(r);
        p.commit();
        q.listino = r.listino;
        return QString();
    }

    const QString tipoCombinato = RIASSEGNAtipo(q.tqua, q.tipo);
    // A row that could never move its stock is refused before anything is written.
    if (!q.codice.isEmpty() && !q.salta && q.programma != QLatin1String("PREVENTIVI"))
        magazzino::verificaTipo(tipoCombinato, q.tipo);
    const Currency netto = prezzoNetto(q);

    const QString risultato = vb::Format(netto, ctx().FORMATOprezzo) + QStringLiteral("A-_");

    if (!in(q.programma, {"ACQUISTI", "PREVENTIVI", "FO_NOTE"}) &&
        !in(q.tqua, {"AU", "DU", "OU", "SS", "SO", "SP", "PU", "VU"}) && !q.codice.isEmpty() && !esente) {
        // The question is the last operand of each condition, so it appears only when all the
        // others hold. A net price of 9.50 against a cost of 10.00 asks, an equal price does not,
        // and a cost of 0 is not compared. A net price of 0 below a known cost can bring both
        // questions, one after the other.
        const Currency costo = q.costo;
        if (ctx().AVVISOsottocosto && !costo.isZero() && netto < costo && q.tipo == QLatin1String("VF") &&
            q.tqua != QLatin1String("OC") &&
            !domanda(QStringLiteral("Attenzione: Vendita sottocosto, si vuole comunque continuare ?")))
            return rifiutata(q, QStringLiteral("SC"));
        if (netto.isZero() && ctx().AVVISOprezzozero && !in(q.tqua, {"OC", "OU"}) && !quantitaUno(q) &&
            !domanda(QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?")))
            return rifiutata(q, QStringLiteral("V0"));
    }

    if (q.programma == QLatin1String("FO_NOTE") && !q.codice.isEmpty() &&
        q.fornit.toUpper() != QLatin1String("GEN")) {
        db::Recordset rs = magazzino::archivio().openRecordset(
            QStringLiteral("SELECT TOTACVE FROM vlm_01p WHERE CODCLIFOR = ? AND CODARTIC = ? AND CLIFOR = ?"),
            {q.parte, q.codice, QStringLiteral("F")});
        const bool esiste = !rs.EOF_();
        // A supplier row with a null total is kept apart from a missing row: the first skips the
        // quantity question, the second asks whether to go on. The value is taken before the
        // recordset is closed.
        const QVariant acquistato = esiste ? rs[QStringLiteral("TOTACVE")].value() : QVariant();
        rs.Close();
        if (!quantitaUno(q)) {
            if (!esiste && !domanda(QStringLiteral("Attenzione: Articolo non movimentato per il fornitore ") + q.parte +
                                    QStringLiteral(". Continuare comunque ?")))
                return rifiutata(q, QStringLiteral("NM"));
            // With 5 bought, returning 8 asks and returning 5 does not.
            if (esiste && !acquistato.isNull() && Currency::fromVariant(acquistato) < q.qua &&
                !domanda(QStringLiteral(
                    "Attenzione: Quantità acquistata minore della quantità resa. Continuare comunque ?")))
                return rifiutata(q, QStringLiteral("QM"));
            if (q.fornit.toUpper() != q.parte.toUpper() &&
                !domanda(QStringLiteral(
                    "Attenzione: Reso ad un fornitore diverso di quello abituale. Continuare comunque ?")))
                return rifiutata(q, QStringLiteral("FD"));
        }
    }

    RigaMagazzino r = rigaDi(q, tipoCombinato, netto, richiamo);
    try {
        magazzino::Posting p;
        timbraTestata(q);
        // Tells AGGIUNGErecord not to call Edit again, so that the marks just set and the running
        // totals go out in a single Update.
        r.testataInModifica = true;
        AGGIUNGErecord(r);
        MOVIMENTAmagazzino(r);
        p.commit();
    } catch (...) {
        // Unwinding has already destroyed the Posting when this handler runs, so the recordsets
        // are reread after the uncommitted work has ended, not in the middle of it.
        rileggi(q.testata, q.corpo);
        throw;
    }
    // The price list is handed back only after a commit; a failed posting leaves the request's own
    // value.
    q.listino = r.listino;
    return risultato;
}

} // namespace velmo::posting
