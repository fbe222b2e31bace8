#include "posting/storno_riga_vendita.h"
#include "posting/prima_della_riga.h"
#include "posting/tasti_riga_vendita.h"
#include "posting/usato.h"
#include "posting/vendita_interno.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/acquisiti.h"
#include "posting/calcolo.h"
#include "posting/differenza_documento.h"
#include "posting/iva.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/righe_contabili.h"
#include "posting/scrittura_riga.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmo::posting {

using vb::Currency;
using namespace interno;

namespace {

// Takes the current row of `rs.corpo` back: its VAT share, the running totals, the header
// progressives and the stock, exactly as writing it added them. The row stays with quantity 0.
// Returns the amount (taxable + VAT) taken back for the stored reversal total.
Currency stornaCorrente(db::Database& db, Recordsets& rs, const VenditaAperta& v, TotaliBanco& totali,
                        Currency& netto, std::optional<bool> lasciaOrdine = std::nullopt) {
    db::Recordset& c = rs.corpo;
    const int numrig = c[QStringLiteral("NUMRIG")].toInt();
    const QString codice = c[QStringLiteral("CODICE")].str();
    const bool componente = !c[QStringLiteral("LEGATOA")].str().isEmpty();
    const QString tqua = c[QStringLiteral("TQUA")].str();
    const QString tasto = c[QStringLiteral("TIPOF")].str();
    const Currency quantita = c[QStringLiteral("QUA")].cur();
    netto = nettoRiga(c, v.SCODEoperazione);
    const QuotaIva quota = quotaIva(c, v.SCODEoperazione);
    muoviIva(rs, v, quota, quantita, posting::REGISTRAiva::STORNA);
    muoviTotali(totali, tasto, tqua, netto, quantita, componente, -1);

    const ArticoloStorno art = articoloDaStornare(db, codice);
    rs.richiediRiga(numrig);
    RigaStorno s = stornoDellaRiga(rs.testata, rs.corpo, &rs.iva, v.TI_PO, v.PRO_GRAMMAMMA, v.SCODEoperazione);
    // Exactly what the booking put on its supplier's order line, never a line without supplier.
    const Currency ordinata = quantitaOrdinata(c);
    s.quaOrdine = ordinata;
    s.ordineChiesto = lasciaOrdine.has_value();
    s.ordineLasciato = lasciaOrdine.value_or(false);
    s.parte = c[QStringLiteral("CLIFOR")].str();
    s.tipoVariante = art.tart;
    s.peso = art.peso;
    posting::STORNArecord::STORNAriga(s);
    // Reversed, the row orders nothing any more, whatever the line still held of it.
    if (!ordinata.isZero()) {
        rs.richiediRiga(numrig);
        registraOrdinata(rs.corpo, Currency());
    }
    return quantita * (quota.imponibile + quota.iva);
}

QString fileStorno(const QString& PERCORSOazienda, qint64 operazione) {
    return PERCORSOazienda + QStringLiteral("\\SCONTRINI\\STO_") + QString::number(operazione);
}

} // namespace

Currency leggiStorno(const QString& PERCORSOazienda, qint64 operazione) {
    const std::optional<QByteArray> b = files::readBytes(fileStorno(PERCORSOazienda, operazione));
    if (!b)
        return {};
    QString prima = vb::fromWin1252(*b);
    const int fine = int(prima.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    if (fine >= 0)
        prima.truncate(fine);
    return vb::IsNumeric(prima) ? numero(prima) : Currency();
}

QString domandaOrdineStampato(db::Database& db, const VenditaAperta& v, int numrig) {
    db::Recordset c = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                                       {v.operazione, v.TI_PO, numrig});
    return c.EOF_() ? QString()
                    : posting::domandaOrdineStampato(db, c[QStringLiteral("CODICE")].str(), c[QStringLiteral("FORNIT")].str(),
                                                     quantitaOrdinata(c));
}

Currency leggiStornoCreando(const QString& PERCORSOazienda, qint64 operazione) {
    if (files::readBytes(fileStorno(PERCORSOazienda, operazione)))
        return leggiStorno(PERCORSOazienda, operazione);
    MEMORIZZAstorno(PERCORSOazienda, operazione, Currency());
    return {};
}

Currency MEMORIZZAstorno(const QString& PERCORSOazienda, qint64 operazione, Currency importo, bool* ok) {
    const Currency totale = importo + leggiStorno(PERCORSOazienda, operazione);
    const bool scritto = files::writeBytes(fileStorno(PERCORSOazienda, operazione),
                                           vb::toWin1252(vb::Format(totale, QStringLiteral("0.00")) +
                                                         QStringLiteral("\r\r\n")));
    if (!scritto)
        MsgBox(QStringLiteral("Attenzione: Impossibile scrivere il file del totale stornato ") +
               fileStorno(PERCORSOazienda, operazione) + QStringLiteral("."));
    if (ok)
        *ok = scritto;
    return totale;
}

EsitoStorno STORNArigacorpo(db::Database& db, const VenditaAperta& v, int numrig, bool rimozione,
                            const QString& PERCORSOazienda, TotaliBanco& totali, std::optional<bool> lasciaOrdine) {
    EsitoStorno e;
    TotaliBanco nuovi = totali;
    Currency daMemorizzare;
    try {
        db::Transaction t(db);
        Recordsets rs(db, v);
        // Gone already (reversed from here or from another workstation): nothing to take back.
        rs.richiediRiga(numrig);
        // What is left to collect moves by what the reversal changes of the card.
        DifferenzaInCorso daIncassare(db, {QStringLiteral("vlm_01t"), v.operazione, v.TI_PO}, &rs.testata);
        // A row an invoice took (a voucher's, invoiced whole) stays until the invoice gives it back.
        acquisiti::rifiutaSePresa(db, QStringLiteral("vlm_01c"), v.operazione, v.TI_PO, numrig);
        const QString codice = rs.corpo[QStringLiteral("CODICE")].str();
        const bool principale = rs.corpo[QStringLiteral("LEGATOA")].str().isEmpty();
        e.tasto = rs.corpo[QStringLiteral("TIPOF")].str();
        const QString tqua = rs.corpo[QStringLiteral("TQUA")].str();
        const qint32 progUsato = static_cast<qint32>(rs.corpo[QStringLiteral("PROGUSATO")].toLong());
        const Currency quantita = rs.corpo[QStringLiteral("QUA")].cur();
        daMemorizzare = stornaCorrente(db, rs, v, nuovi, e.IMPORTOriga, lasciaOrdine);
        if (rimozione) {
            rs.suRiga(numrig);
            rs.corpo.Delete();
            // The used copy this row sold is available again.
            if (tqua == QLatin1String("VU") && progUsato != 0)
                RIPRISTINAprogressivousato(db, codice, progUsato, v.operazione, v.TI_PO, quantita);
        }
        // The rows it brought with it: description lines and components go with it.
        if (principale && rimozione) {
            const QString legame = testoLegame(numrig, codice).toUpper();
            QList<int> legate;
            rs.corpo.Requery();
            // The row just deleted may have been the sale's last one.
            if (rs.corpo.RecordCount() > 0)
                rs.corpo.MoveFirst();
            for (; !rs.corpo.EOF_(); rs.corpo.MoveNext())
                if (rs.corpo[QStringLiteral("LEGATOA")].str().toUpper() == legame)
                    legate << rs.corpo[QStringLiteral("NUMRIG")].toInt();
            for (int n : legate) {
                rs.suRiga(n);
                Currency nettoLegata;
                if (!rs.corpo[QStringLiteral("CODICE")].str().isEmpty())
                    daMemorizzare += stornaCorrente(db, rs, v, nuovi, nettoLegata);
                rs.suRiga(n);
                rs.corpo.Delete();
            }
            e.ricaricaLista = !legate.isEmpty();
        }
        // A used copy bought at the counter gives its cash back to the drawer with it.
        if (contaAcquistoUsato(v, tqua))
            REGISTRAacquistousato(db, v);
        interno::entrataSegueRighe(db, v, &rs.testata);
        daIncassare.muovi(&rs.testata);
        t.commit();
    } catch (const posting::PostingRefused&) {
        return e;
    } catch (const JetError& err) {
        stornoNonEseguito(err);
        return e;
    }
    totali = nuovi;
    e.eseguito = true;
    if (rimozione)
        MEMORIZZAstorno(PERCORSOazienda, v.operazione, daMemorizzare);
    return e;
}

EsitoStornoPrecedente STORNOvenditaprecedente(db::Database& db, const VenditaAperta& v, RigaBanco& riga,
                                              bool UTENTEabilitatomodifiche, const QString& PERCORSOazienda,
                                              TotaliBanco& totali, Currency& txtstorno) {
    EsitoStornoPrecedente e;
    if (!abilitatoModifiche(UTENTEabilitatomodifiche) || riga.TXTCODART.isEmpty())
        return e;
    CifreRiga cifre;
    if (!primaDellaRiga(riga, QStringLiteral("F1"), Completamento::propria, &cifre))
        return e;
    const Currency quantita = cifre.quantita;
    if (quantita.isZero()) {
        MsgBox(QStringLiteral("Digitare la quantità da stornare."));
        return e;
    }
    const Currency prezzo = cifre.prezzo;
    auto scorpora = [&](bool vuoleIva, bool vuoleImponibile) {
        Currency s1 = cifre.sconto1, s2 = cifre.sconto2, s3 = cifre.sconto3, s4 = cifre.sconto4;
        return posting::SCORPORAprezzo(prezzo, s1, s2, s3, s4, {}, v.SCODEoperazione, riga.Txtiva, {}, v.TI_PO,
                                       vuoleIva, vuoleImponibile);
    };
    Currency importo, accreditato;
    try {
        if (!prezzo.isZero())
            e.IMPORTOriga = scorpora(false, false);
        // The customer is credited the net: the header, the totals and the reversal total file
        // all take this one amount.
        importo = e.IMPORTOriga * quantita;
        db::Transaction t(db);
        Recordsets rs(db, v);
        if (rs.testata.EOF_())
            interno::rifiuta(QStringLiteral("Attenzione: Operazione inesistente."));
        // What is left to collect moves by what the credit changes of the card.
        DifferenzaInCorso daIncassare(db, {QStringLiteral("vlm_01t"), v.operazione, v.TI_PO}, &rs.testata);
        rs.testata.Edit();
        rs.testata.set(QStringLiteral("STORNO_AV"),
                       (rs.testata[QStringLiteral("STORNO_AV")].cur() + importo).toVariant());
        rs.testata.Update();

        posting::RigaStorno s;
        s.tipo = QStringLiteral("VF");
        s.codice = riga.TXTCODART;
        cifreDaiCampi(s, riga);
        // The record below keeps the quantity as its packages: the store takes back what it
        // records, whatever the parcels box holds.
        s.colli = quantita;
        s.programma = v.PRO_GRAMMAMMA;
        s.tasto = QStringLiteral("F1");
        s.scontoDefiscalizzato = v.SCODEoperazione ? -1 : 0;
        s.codiva = riga.Txtiva;
        s.costo = cifre.ultimoAcquisto;
        s.numper = riga.TXTGEN1 + riga.TXTGEN2;
        s.testata = &rs.testata;
        s.corpo = &rs.corpo;
        s.iva = &rs.iva;
        s.modifica = -1;
        s.descriz = riga.txtdes;
        s.fornit = riga.txtfor;
        s.parte = riga.txtCODcli;
        s.soloMagazzino = 1;
        s.tipoVariante = riga.TIPOarticolo;
        s.peso = cifre.peso;
        posting::STORNArecord::STORNAriga(s);

        // The record of the reversal: one "SV" operation per sale, numbered with the sale's
        // number made negative, its rows numbered in turn.
        const qint64 sv = -v.operazione;
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SV'"), {sv})
                .toInt() == 0) {
            db.execute(QStringLiteral(
                           "INSERT INTO vlm_01t (OPERAZIONE, TIPO, CODIVA, DATA, CLIFOR, TCLIFOR, UTENTE, OPERCO, "
                           "TESTFATT, SCODE, STORNO_AV, PESOCONAI, TCONAI, CODIVACONAI, CONAI, TRASPORTO, FAT, BOLLA, "
                           "TESTPARTITA, MENUPROV) VALUES (?, 'SV', '', ?, 'CL-GE', 'C', ?, 0, 'N', 'N', 0, 0, 0, '', "
                           "0, 'M', '', '', 'A', 'VB')"),
                       {sv, v.DATAapertura, ctx().UTENTEcorrente});
        }
        const int numrig =
            db.scalar(QStringLiteral("SELECT COALESCE(MAX(NUMRIG), 0) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV'"),
                      {sv})
                .toInt() +
            1;
        db.execute(QStringLiteral("INSERT INTO vlm_01c (UTENTE, TEST_ACQU, OPE_ACQU, OPETESTATA, OPEFATDIF, OPERAZIONE, "
                                  "NUMRIG, CODICE, TIPO, MAGA, CLIFOR, TCLIFOR, COLLI, TQUA, QUA, PREZZO, SCO1, SCO2, "
                                  "SCO3, SCO4, DATAOP, ORA, DESCRIZ, CODIVA, NUMPER, VARIAZ, BC) VALUES (?, 'N', 0, 0, "
                                  "0, ?, ?, ?, 'SV', ?, ?, ?, ?, 'SV', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                   {ctx().UTENTEcorrente, sv, numrig, riga.TXTCODART, ctx().DEPOSITOprincipale,
                    rs.testata[QStringLiteral("CLIFOR")].value(), rs.testata[QStringLiteral("TCLIFOR")].value(),
                    quantita.toVariant(), quantita.toVariant(), prezzo.toVariant(), cifre.sconto1.toVariant(),
                    cifre.sconto2.toVariant(), cifre.sconto3.toVariant(), cifre.sconto4.toVariant(), ctx().DATAlavoro, posting::oraCorrente(),
                    riga.txtdes.left(55), riga.Txtiva, riga.TXTGEN1 + riga.TXTGEN2,
                    riga.txtbar.isEmpty() ? QVariant() : QVariant(riga.txtbar)});
        // The copies credited are the sale's goods taken back: out of its revenue and VAT at their
        // rate, in its summary and its entry, as a row sold at that price is in them.
        db::Recordset reso = db.openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV' AND NUMRIG = ?"), {sv, numrig});
        interno::resoInRiepilogo(reso, rs.testata, quantita);
        // What the customer is given back: with prices without VAT their VAT too.
        accreditato = interno::lordoReso(reso, v.SCODEoperazione, quantita);
        interno::entrataSegueRighe(db, v, &rs.testata);
        daIncassare.muovi(&rs.testata);
        t.commit();
    } catch (const posting::PostingRefused&) {
        return e;
    } catch (const JetError& err) {
        stornoNonEseguito(err);
        return e;
    }
    totali.Txttotpar -= accreditato;
    txtstorno += accreditato;
    MEMORIZZAstorno(PERCORSOazienda, v.operazione, accreditato);
    e.eseguito = true;
    return e;
}

void ANNULLAstorniprecedenti(db::Database& db, qint64 operazione) {
    const qint64 sv = -operazione;
    const magazzino::EffettoCodice* effetto = magazzino::effettoDi(QStringLiteral("VEVF"));
    db::Recordset r = db.openRecordset(
        QStringLiteral("SELECT CODICE, MAGA, NUMPER, IFNULL(QUA, 0) AS QUA, IFNULL(COLLI, 0) AS COLLI FROM vlm_01c WHERE "
                       "OPERAZIONE = ? AND TIPO = 'SV' ORDER BY NUMRIG"),
        {sv});
    for (; effetto && !r.EOF_(); r.MoveNext()) {
        const QString codice = r[QStringLiteral("CODICE")].str();
        if (codice.isEmpty())
            continue;
        QString maga = r[QStringLiteral("MAGA")].str();
        if (maga.isEmpty())
            maga = ctx().DEPOSITOprincipale;
        const Currency qua = r[QStringLiteral("QUA")].cur(), colli = r[QStringLiteral("COLLI")].cur();
        const QString anomalia = QStringLiteral("Anomalia lettura codice articolo contabile ") + codice;
        const qint64 articolo =
            magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
        const qint64 deposito = magazzino::rigaDeposito(db, codice, maga, false);
        if (articolo < 0 || deposito < 0)
            magazzino::anomalia(anomalia);
        const QString variante = magazzino::varianteInEffetto(
            db.scalar(QStringLiteral("SELECT TART FROM vlm_art WHERE rowid = ?"), {articolo}).toString().toUpper());
        const qint64 rigaVar = variante.isEmpty()
                                   ? -1
                                   : magazzino::rigaVariante(db, codice, r[QStringLiteral("NUMPER")].str(), variante, maga, true);
        // The sale's reversal moved the counters back: they move forward again, as a sale of them.
        magazzino::Modifiche art, dep, var;
        if (effetto->giacenza != 0) {
            const Currency g = effetto->giacenza > 0 ? qua : -qua;
            art.somma("GIACENZA", g);
            var.somma("GIACENZA", g);
        }
        for (const magazzino::Contatore& c : effetto->contatori) {
            const Currency base = c.perColli ? colli : qua;
            dep.somma(c.campo, c.segno > 0 ? base : -base);
            var.somma(c.campo, c.segno > 0 ? base : -base);
        }
        dep.scrivi(db, QStringLiteral("vlm_01s"), deposito);
        art.scrivi(db, QStringLiteral("vlm_art"), articolo);
        if (rigaVar >= 0)
            var.scrivi(db, QStringLiteral("vlm_01e"), rigaVar);
    }
    r.Close();
    db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV'"), {sv});
    db.execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SV'"), {sv});
}

EsitoRiga SALVAriga(db::Database& db, const VenditaAperta& v, int numrig, RigaBanco& riga, int& ULTIMAriga,
                    const QString& PERCORSOazienda, TotaliBanco& totali) {
    Q_UNUSED(PERCORSOazienda);
    EsitoRiga e;
    CifreRiga cifre;
    if (!primaDellaRiga(riga, QStringLiteral("MODIFICA"), Completamento::modificata, &cifre)) {
        e.esito = QStringLiteral("REGOLA");
        return e;
    }
    TotaliBanco nuovi = totali;
    std::optional<Recordsets> rs;
    std::optional<DifferenzaInCorso> daIncassare;
    QString tqua, tasto, codice;
    bool componente = false;
    Currency quaOrdine;
    ScritturaRiga k;
    k.modifica = numrig;
    k.prepara = [&](int) {
        rs.emplace(db, v, numrig, numrig);
        rs->richiediRiga(numrig);
        daIncassare.emplace(db, TestataBloccabile{QStringLiteral("vlm_01t"), v.operazione, v.TI_PO}, &rs->testata);
        tqua = rs->corpo[QStringLiteral("TQUA")].str();
        tasto = rs->corpo[QStringLiteral("TIPOF")].str();
        componente = !rs->corpo[QStringLiteral("LEGATOA")].str().isEmpty();
        codice = rs->corpo[QStringLiteral("CODICE")].str();
        // A booking that ordered from its supplier orders its new quantity; one that ordered
        // nothing (automatic orders covered by stock) still orders nothing.
        const bool ordinava = !quantitaOrdinata(rs->corpo).isZero();
        Currency nettoPrima;
        if (!codice.isEmpty())
            stornaCorrente(db, *rs, v, nuovi, nettoPrima);
        rs->richiediRiga(numrig);

        posting::RichiestaRiga q = richiestaDaCampi(v, riga, cifre, *rs, tasto, tqua);
        if (codice.isEmpty())
            q.qua = Currency();
        if (ordinava && !riga.txtfor.trimmed().isEmpty())
            q.quaOrdine = q.qua;
        quaOrdine = q.quaOrdine;
        return q;
    };
    // Declined: the row stays as it was (the reversal goes back with the transaction).
    k.seguito = [&](int, const QString&, int&) -> QString {
        rs->richiediRiga(numrig);
        const Currency quantita = rs->corpo[QStringLiteral("QUA")].cur();
        e.netto = nettoRiga(rs->corpo, v.SCODEoperazione);
        if (tqua.toUpper() == QLatin1String("VP")) {
            registraOrdinata(rs->corpo, quaOrdine);
            rs->richiediRiga(numrig);
        }
        if (!codice.isEmpty())
            aggiungeCorrente(*rs, v, nuovi, tasto, tqua, e.netto, quantita, componente);
        // A used copy bought at the counter: its cash follows the row as it now stands.
        if (contaAcquistoUsato(v, tqua))
            REGISTRAacquistousato(db, v);
        return {};
    };
    k.entrata = [&] {
        interno::entrataSegueRighe(db, v, &rs->testata);
        daIncassare->muovi(&rs->testata);
    };
    k.erroreArchivio = stornoNonEseguito;
    int nessuna = 0;
    const EsitoScrittura w = registraRigaDocumento(db, nessuna, k);
    e.esito = w.esito;
    if (!w.scritta)
        return e;
    totali = nuovi;
    e.scritta = true;
    e.numrig = numrig;
    ULTIMAriga = std::max(ULTIMAriga, numrig);
    return e;
}

} // namespace velmo::posting
