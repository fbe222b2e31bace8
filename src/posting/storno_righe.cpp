#include "posting/storno_righe.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/aggiorna_pc.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/ordini.h"
#include "posting/prog_ope.h"
#include "posting/riga_magazzino.h"

#include <algorithm>

namespace velmo::posting {

RigaStorno stornoDellaRiga(db::Recordset& testata, db::Recordset& corpo, db::Recordset* iva, const QString& tipo,
                           const QString& programma, bool scontoDefiscalizzato) {
    RigaStorno r;
    r.tipo = tipo;
    r.tqua = corpo[QStringLiteral("TQUA")].str();
    r.codice = corpo[QStringLiteral("CODICE")].str();
    r.colli = corpo[QStringLiteral("COLLI")].cur();
    r.qua = corpo[QStringLiteral("QUA")].cur();
    prezzoEScontiDi(r, corpo);
    r.programma = programma;
    r.tasto = corpo[QStringLiteral("TIPOF")].str();
    r.scontoDefiscalizzato = scontoDefiscalizzato ? -1 : 0;
    r.codiva = corpo[QStringLiteral("CODIVA")].str();
    r.codivaTestata = testata[QStringLiteral("CODIVA")].str();
    r.numper = corpo[QStringLiteral("NUMPER")].str();
    r.testata = &testata;
    r.corpo = &corpo;
    r.iva = iva;
    r.modifica = corpo[QStringLiteral("NUMRIG")].toInt();
    r.numrig = r.modifica;
    r.descriz = corpo[QStringLiteral("DESCRIZ")].str();
    r.fornit = corpo[QStringLiteral("FORNIT")].str();
    r.parte = testata[QStringLiteral("CLIFOR")].str();
    r.maga = corpo[QStringLiteral("MAGA")].str();
    return r;
}

ArticoloStorno articoloDaStornare(db::Database& db, const QString& codice) {
    ArticoloStorno a;
    if (codice.isEmpty())
        return a;
    db::Recordset art = db.openRecordset(QStringLiteral("SELECT TART, PESO FROM vlm_art WHERE CODICE = ?"), {codice});
    if (!art.EOF_()) {
        a.tart = art[QStringLiteral("TART")].str().toUpper();
        a.peso = art[QStringLiteral("PESO")].cur();
    }
    return a;
}

QString domandaOrdineStampato(db::Database& db, const QString& codice, const QString& fornitore,
                              const vb::Currency& quantita) {
    if (quantita.isZero() || fornitore.trimmed().isEmpty())
        return {};
    const QVariant daOrdinare =
        db.scalar(QStringLiteral("SELECT COALESCE(QUANTITA, 0) FROM vlm_ord WHERE CODICE = ? AND FORNIT = ? LIMIT 1"),
                  {codice, fornitore});
    // No line yet: there is nothing printed to ask about.
    if (!daOrdinare.isValid())
        return {};
    const vb::Currency linea = vb::Currency::fromVariant(daOrdinare);
    if (!(linea < quantita))
        return {};
    return QStringLiteral("Attenzione: L'ordine per l'articolo ") + codice + QStringLiteral(" al fornitore ") + fornitore +
           QStringLiteral(" è stato stampato in definitivo.\r\n\r\nLo storno della quantità prenotata ( ") +
           calcolo::testoImporto(quantita) + QStringLiteral(") porterebbe la quantità da ordinare a ") +
           calcolo::testoImporto(linea - quantita) +
           QStringLiteral("\r\n\r\nSi vuole procedere con lo storno dell'ordine al fornitore ?");
}

} // namespace velmo::posting

namespace velmo::posting::STORNArecord {

using vb::Currency;

namespace {

// The values of one reversal, as numbers.
struct Valori {
    QString tipoCombinato;  // of the row
    QString codiceMagazzino; // what the stock goes back by ("VEVF" for a stock-only reversal)
    Currency quantita, colli, lordo, netto;
    Currency sco1, sco2, sco3, sco4;
    bool muoveMagazzino = false;
};

// Row and header: the row leaves the running totals and takes the reversed quantity.
void AGGIORNAriga(RigaStorno& q, const Valori& v) {
    if (q.soloMagazzino != 0)
        return;
    db::Recordset& testata = *q.testata;
    db::Recordset& corpo = *q.corpo;
    if (v.tipoCombinato != QLatin1String("RE") && !q.codice.isEmpty())
        AGGIORNAprogOPE(testata, v.quantita, v.colli, v.netto, -1, v.tipoCombinato, q.peso);
    Currency colli, qua;
    if (q.modifica > 0) {
        corpo.Edit();
        if (corpo[QStringLiteral("NUMRIG")].toInt() == 0)
            corpo.set(QStringLiteral("NUMRIG"), q.numrig);
        colli = corpo[QStringLiteral("COLLI")].cur();
        qua = corpo[QStringLiteral("QUA")].cur();
    } else {
        corpo.AddNew();
        corpo.set(QStringLiteral("NUMRIG"), q.numrig);
    }
    corpo.set(QStringLiteral("UTENTE"), ctx().UTENTEcorrente);
    corpo.set(QStringLiteral("OPERAZIONE"), testata[QStringLiteral("OPERAZIONE")].value());
    corpo.set(QStringLiteral("CODICE"), q.codice);
    corpo.set(QStringLiteral("TIPO"), q.tipo);
    corpo.set(QStringLiteral("CLIFOR"), testata[QStringLiteral("CLIFOR")].value());
    corpo.set(QStringLiteral("TCLIFOR"), testata[QStringLiteral("TCLIFOR")].value());
    corpo.set(QStringLiteral("COLLI"), (colli - v.colli).toVariant());
    corpo.set(QStringLiteral("QUA"), (qua - v.quantita).toVariant());
    // The row keeps its gross price and discounts: a recalculation discounts it once.
    corpo.set(QStringLiteral("PREZZO"), v.lordo.toVariant());
    corpo.set(QStringLiteral("SCO1"), v.sco1.toVariant());
    corpo.set(QStringLiteral("SCO2"), v.sco2.toVariant());
    corpo.set(QStringLiteral("SCO3"), v.sco3.toVariant());
    corpo.set(QStringLiteral("SCO4"), v.sco4.toVariant());
    corpo.Update();
}

// The booking's quantity to order comes off the order line of the article and supplier, as
// far as the line still holds it to order beyond what the other open bookings with supplier
// order put there: once the order was sent the line holds other customers' copies, which stay.
void STORNAordine(RigaStorno& q) {
    if (q.ordineLasciato)
        q.quaOrdine = Currency();
    if (q.quaOrdine.isZero())
        return;
    db::Database& db = magazzino::archivio();
    const qint64 riga = rigaOrdine(q.codice, q.tipoVariante, q.fornit, QString(), true);
    const Currency daOrdinare =
        Currency::fromVariant(db.scalar(QStringLiteral("SELECT COALESCE(QUANTITA, 0) FROM vlm_ord WHERE rowid = ?"), {riga}));
    const qint64 operazione = (*q.testata)[QStringLiteral("OPERAZIONE")].toLong();
    // What the other bookings with supplier order of the article and supplier put on the line,
    // counted as the archive check counts it (copies made by invoicing and linked text rows
    // stand for no booking of their own).
    Currency altre;
    for (const char* tabella : {"vlm_01c", "vlm_01cb"}) {
        db::Recordset r = db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE CODICE = ? AND FORNIT = ? AND UPPER(TIPOF) = 'F5' AND "
                           "((UPPER(TQUA) = 'VP' AND TIPO = 'VF') OR (UPPER(TQUA) = 'SP' AND TIPO = 'SS'))")
                .arg(QLatin1String(tabella)),
            {q.codice, q.fornit});
        for (; !r.EOF_(); r.MoveNext()) {
            const qint64 op = r[QStringLiteral("OPERAZIONE")].toLong();
            if (op == operazione && r[QStringLiteral("TIPO")].str() == q.tipo &&
                r[QStringLiteral("NUMRIG")].toLong() == q.numrig)
                continue;
            const RigaMovimento m{r[QStringLiteral("CODICE")].str(),
                                  r.hasField(QStringLiteral("LEGATOA")) ? r[QStringLiteral("LEGATOA")].str() : QString(),
                                  op,
                                  r[QStringLiteral("OPEFATDIF")].toLong(),
                                  false,
                                  r[QStringLiteral("OPE_AP")].toLong(),
                                  r[QStringLiteral("TQUA")].str()};
            if (!rappresentaMovimento(m))
                continue;
            const bool propria = r.hasField(QStringLiteral("QUAORDINE")) && !r[QStringLiteral("QUAORDINE")].isNull();
            altre += propria ? r[QStringLiteral("QUAORDINE")].cur() : r[QStringLiteral("QUA")].cur();
        }
    }
    Currency libera = daOrdinare - altre;
    if (libera < Currency())
        libera = Currency();
    q.quaOrdine = std::min(q.quaOrdine, libera);
    if (q.quaOrdine.isZero())
        return;
    magazzino::Modifiche m;
    m.somma("QUANTITA", -q.quaOrdine);
    m.scrivi(db, QStringLiteral("vlm_ord"), riga);
}

// Stock: every counter the row moved goes back by the opposite amount.
void STORNAmagazzino(RigaStorno& q, const Valori& v) {
    db::Database& db = magazzino::archivio();
    const bool solo = q.soloMagazzino != 0;
    const QString variante = magazzino::varianteInEffetto(q.tipoVariante);
    const QString& codice = v.codiceMagazzino;

    const QString anomalia = QStringLiteral("Anomalia lettura codice articolo contabile ") + q.codice;
    const qint64 articolo =
        magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_art WHERE CODICE = ? LIMIT 1"), {q.codice});
    if (articolo < 0)
        magazzino::anomalia(anomalia);
    const qint64 deposito = magazzino::rigaDeposito(db, q.codice, q.maga, false);
    if (deposito < 0)
        magazzino::anomalia(anomalia);
    const qint64 rigaVar =
        variante.isEmpty() ? -1 : magazzino::rigaVariante(db, q.codice, q.numper, variante, q.maga, true);
    const QString lettera = magazzino::letteraDocumento(q.tipo);
    if (!solo && !lettera.isEmpty())
        magazzino::assicuraPrezzo(db, q.parte, lettera, q.codice);

    if (codice.isEmpty() && (q.tipo == QLatin1String("VF") || q.tipo == QLatin1String("NC") ||
                             q.tipo == QLatin1String("AM")))
        magazzino::verificaTipo(codice, q.tipo);

    magazzino::Modifiche art, dep, var;
    if (const magazzino::EffettoCodice* effetto = magazzino::effettoDi(codice)) {
        const Currency giacenza = effetto->giacenza > 0 ? -v.quantita : v.quantita;
        if (effetto->giacenza != 0) {
            art.somma("GIACENZA", giacenza);
            var.somma("GIACENZA", giacenza);
        }
        for (const magazzino::Contatore& c : effetto->contatori) {
            const Currency base = c.perColli ? v.colli : v.quantita;
            dep.somma(c.campo, c.segno > 0 ? -base : base);
            var.somma(c.campo, c.segno > 0 ? -base : base);
        }
        if (effetto->ordini)
            STORNAordine(q);
        if (effetto->prezzoParte) {
            DatiPrezzoParte d;
            d.articolo = q.codice;
            d.tipoVariante = q.tipoVariante;
            d.fornitore = q.fornit;
            d.quantita = v.quantita;
            d.prezzo = v.netto;
            d.sco1 = v.sco1;
            d.sco2 = v.sco2;
            d.sco3 = v.sco3;
            d.sco4 = v.sco4;
            d.tipoCombinato = codice;
            d.prezzoLordo = v.lordo.toVariant();
            d.tipo = q.tipo;
            d.parte = q.parte;
            d.storno = -1;
            d.data = ctx().DATAlavoro;
            d.salta = solo ? -1 : 0;
            AGGIORNApc(lettera, d);
        }
    } else if (codice != QLatin1String("RE") && codice != QLatin1String("DC")) {
        magazzino::avviso(codice + QStringLiteral(" NON AGGIORNATO ARCHIVIO 01"));
    }

    dep.scrivi(db, QStringLiteral("vlm_01s"), deposito);
    art.scrivi(db, QStringLiteral("vlm_art"), articolo);
    if (rigaVar >= 0)
        var.scrivi(db, QStringLiteral("vlm_01e"), rigaVar);
    const QString& t = q.tipoVariante;
    if (!t.isEmpty() && t != QLatin1String("D") && t != QLatin1String("C") && lettera != QLatin1String("I") &&
        !lettera.isEmpty())
        magazzino::assicuraPrezzo(db, q.parte, lettera, q.codice);
}

} // namespace

QString STORNAriga(RigaStorno& q) {
    Valori v;
    v.tipoCombinato = RIASSEGNAtipo(q.tqua, q.tipo);
    if (q.codice.isEmpty())
        q.prezzo = Currency();
    if (q.maga.isEmpty())
        q.maga = ctx().DEPOSITOprincipale;

    v.quantita = q.qua;
    v.colli = q.colli;
    v.lordo = q.prezzo;
    v.sco1 = q.sco1;
    v.sco2 = q.sco2;
    v.sco3 = q.sco3;
    v.sco4 = q.sco4;
    // The net price as the row was written with it: its variation included (twice for a used
    // copy sold), so that the header's totals go back exactly.
    const Currency variazione = q.modifica > 0 && q.corpo ? (*q.corpo)[QStringLiteral("VARIAZ")].cur() : Currency();
    if (!v.lordo.isZero()) {
        Currency s1 = v.sco1, s2 = v.sco2, s3 = v.sco3, s4 = v.sco4;
        v.netto = SCORPORAprezzo(v.lordo, s1, s2, s3, s4, variazione, q.scontoDefiscalizzato != 0, q.codiva,
                                 q.codivaTestata, QStringLiteral("VF"), false, false);
        if (q.tqua == QLatin1String("VU"))
            v.netto += variazione;
    }
    const QString risultato = vb::Format(v.netto, ctx().FORMATOprezzo) + QStringLiteral("A-_");

    // Whether the stock goes back: not for quotes nor text-only rows, nor for a copy made by
    // invoicing, whose source row stands for the goods (its own mark, read before it is
    // rewritten).
    const bool solo = q.soloMagazzino != 0;
    v.codiceMagazzino = solo ? QStringLiteral("VEVF") : v.tipoCombinato;
    v.muoveMagazzino = !q.codice.isEmpty() && q.programma != QLatin1String("PREVENTIVI");
    if (v.muoveMagazzino && !solo && q.modifica > 0 && q.corpo)
        v.muoveMagazzino = !copiaDiFatturazione((*q.corpo)[QStringLiteral("OPERAZIONE")].toLong(),
                                                (*q.corpo)[QStringLiteral("OPEFATDIF")].toLong());
    // What the order line no longer holds to order is not asked about: it stays as it is.
    if (!v.muoveMagazzino)
        q.quaOrdine = Currency();
    // A booking's copies coming off an order printed for good: asked here, before the reversal
    // writes, wherever the reversal was reached from.
    if (!solo && !q.ordineChiesto && !q.ordineLasciato && !q.quaOrdine.isZero()) {
        const magazzino::EffettoCodice* effetto = magazzino::effettoDi(v.codiceMagazzino);
        const QString domanda = effetto && effetto->ordini
                                    ? domandaOrdineStampato(magazzino::archivio(), q.codice, q.fornit, q.quaOrdine)
                                    : QString();
        if (!domanda.isEmpty()) {
            q.ordineLasciato = MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes;
            q.ordineChiesto = true;
        }
    }

    try {
        magazzino::Posting p;
        AGGIORNAriga(q, v);
        if (v.muoveMagazzino)
            STORNAmagazzino(q, v);
        p.commit();
    } catch (...) {
        rileggi(q.testata, q.corpo);
        throw;
    }
    return risultato;
}

} // namespace velmo::posting::STORNArecord
