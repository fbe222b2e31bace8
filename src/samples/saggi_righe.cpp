/*
 * Writes, takes back and changes single rows of a sample-copy operation and keeps the window's
 * totals in step with them. The entry points open header, rows and VAT together, leave the
 * movement itself to the posting core and read the net unit amount out of its text answer. Totals
 * are moved on a copy that reaches the caller only once the write has succeeded. Description lines
 * and components carry in LEGATOA a link made of the parent row's number and code, and taking the
 * parent back finds them by it. A change reverses the stored row and then writes it again under
 * the same number.
 */
#include "samples/saggi_righe.h"

#include "posting/prima_della_riga.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/composizione.h"
#include "posting/iva.h"
#include "posting/riga_magazzino.h"
#include "posting/scrittura_riga.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"

#include <QStringList>

#include <algorithm>

namespace velmo::samples {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The header, rows and VAT recordsets of the operation as the posting core takes them.
struct Recordsets {
    // Throws when the header is missing, so an object that exists has testata on a row. Build it
    // inside the write, so that it reads what that write sees.
    Recordsets(db::Database& db, const OperazioneSaggi& o) : db_(db) {
        testata = db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {o.operazione, o.TI_PO});
        corpo = db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
                                 {o.operazione, o.TI_PO});
        iva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {o.operazione, o.TI_PO});
        if (testata.EOF_())
            rifiuta(s("Attenzione: Operazione inesistente."));
    }
    // `corpo` on the row of that number, requeried first; refused when it is not there.
    void suRiga(int numrig) {
        // Rows are also written through the posting core and by direct SQL, which an open
        // recordset need not show. The requery loses the old position, so call this before each
        // use of a row after such a write.
        corpo.Requery();
        for (corpo.MoveFirst(); !corpo.EOF_(); corpo.MoveNext())
            if (corpo[s("NUMRIG")].toInt() == numrig)
                return;
        rifiuta(s("Anomalia lettura corpo."));
    }
    db::Database& db_;
    db::Recordset testata, corpo, iva;
};

// The row-writer request for the entry row, as a new row `numrig` with key `tasto`.
posting::RichiestaRiga richiesta(const OperazioneSaggi& o, const posting::RigaBanco& r, Recordsets& rs,
                                 const QString& tasto, const QString& tqua) {
    // The shared fields come first and the sample-copy ones are laid over them. Quantity ordered
    // and row number are not set here: callers that need them set them on the result, as they do
    // for the fields of linked rows.
    posting::RichiestaRiga q;
    posting::campiRichiesta(q, r, rs);
    q.tipo = o.TI_PO;
    q.tqua = tqua;
    q.programma = o.PRO_GRAMMAMMA;
    q.tasto = tasto;
    // Without a valid issue date the row is dated with the working date, which the expiry and
    // production dates use in any case.
    q.data = o.DATAscarico.isValid() ? o.DATAscarico : ctx().DATAlavoro;
    q.maga = posting::codiceDeposito(r.CMBdeposito);
    q.peso = r.peso;
    q.dastamp = 1;
    q.dataScadenza = ctx().DATAlavoro;
    q.dataProduzione = ctx().DATAlavoro;
    return q;
}

// The net unit amount of the writer's or the reversal's answer ("12,50A-_"); nullopt without it.
std::optional<Currency> nettoRisposta(const QString& risposta) {
    // In "12,50A-_" the marker is at position 5, so "12,50" is read as the amount.
    const int i = int(risposta.indexOf(s("A-_")));
    if (i < 0)
        return std::nullopt;
    return posting::numero(risposta.left(i));
}

// For rows whose net amount nobody needs, the description lines. Components are written directly,
// because their amount goes into the totals.
void scrive(posting::RichiestaRiga& q) {
    const QString esito = posting::AGGIUNGErigamagazzino(q);
    if (!esito.endsWith(s("A-_")))
        rifiuta(s("Anomalia lettura corpo."));
}

// Runs after the row is written, since it edits the stored row, and leaves the body on it.
void lega(Recordsets& rs, int numrig, const QString& legame, bool quantitaUno = false) {
    rs.suRiga(numrig);
    rs.corpo.Edit();
    rs.corpo.set(s("LEGATOA"), legame);
    // A description line stands for one line: it moves nothing (written with no quantity).
    if (quantitaUno)
        rs.corpo.set(s("QUA"), Currency::fromInt(1).toVariant());
    rs.corpo.Update();
}

// True when the link names the row's own code. False covers both components and rows with no link
// at all, so a caller looking for components must also test LEGATOA. A row of ABC linked to
// "4-_-ABC" is a description line; a row of XYZ with that link is not.
bool rigaDescrizione(const db::Recordset& riga) {
    const QString legame = riga[s("LEGATOA")].str();
    const int sep = int(legame.indexOf(s("-_-")));
    return sep >= 0 && legame.mid(sep + 3).compare(riga[s("CODICE")].str(), Qt::CaseInsensitive) == 0;
}

QString testo(Currency c) { return posting::testoNumero(c); }

// Takes the current row of `rs.corpo` back in place, with the values it was written with.
Currency stornaCorrente(Recordsets& rs, const OperazioneSaggi& o, const QString& tipoArticolo) {
    // Needs the body on the row to take back. What comes back is the net unit amount, not the
    // row's total, and zero when the answer carries none.
    db::Recordset& c = rs.corpo;
    posting::RigaStorno q = posting::stornoDellaRiga(rs.testata, c, &rs.iva, o.TI_PO, o.PRO_GRAMMAMMA, false);
    // Read before the reversal, because the UPDATE below sets the stored figure to zero.
    q.quaOrdine = quantitaOrdinataSaggio(c);
    q.tipoVariante = tipoArticolo;
    q.tipof = q.tasto;
    const int numrig = q.modifica;
    const QString risposta = posting::STORNArecord::STORNAriga(q);
    // What the booking ordered went back: the row orders nothing any more.
    if (!q.quaOrdine.isZero())
        rs.db_.execute(s("UPDATE vlm_01c SET QUAORDINE = 0 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                       {o.operazione, o.TI_PO, numrig});
    return nettoRisposta(risposta).value_or(Currency());
}

// An article missing from the registry gives an empty type, so it is treated as neither composed
// nor variant.
QString tipoArticolo(db::Database& db, const QString& codice) {
    return db.scalar(s("SELECT TART FROM vlm_art WHERE CODICE = ?"), {codice}).toString().toUpper();
}

} // namespace

// Shows the message first and then throws, so whoever catches PostingRefused stays silent. The
// throw also leaves the running transaction uncommitted.
[[noreturn]] void rifiuta(const QString& messaggio) {
    MsgBox(messaggio);
    throw posting::PostingRefused(messaggio);
}

QString marcatore(int numrig, const QString& codice) { return posting::testoLegame(numrig, codice); }

// Zero unless the row is a booking ("SP") entered with F5 and naming a supplier.
Currency quantitaOrdinataSaggio(const db::Recordset& riga) {
    if (riga.EOF_() || riga.BOF())
        return {};
    if (riga[s("TQUA")].str().toUpper() != QLatin1String("SP") || riga[s("TIPOF")].str().toUpper() != QLatin1String("F5") ||
        riga[s("FORNIT")].str().trimmed().isEmpty())
        return {};
    // A missing or null figure means that none was recorded, and the whole quantity counts as
    // ordered; a stored 0 means that nothing is on order. A booking of 4 gives 4 with null, 3 with
    // 3 stored, and 0 once taken back.
    if (!riga.hasField(s("QUAORDINE")) || riga[s("QUAORDINE")].isNull())
        return riga[s("QUA")].cur();
    return riga[s("QUAORDINE")].cur();
}

// Adds for a positive segno and subtracts otherwise, so a row written and taken back with the same
// figures leaves the totals where they were. With F9, 3 pieces at 12,50 net add 37,50 to TXTTOTOPE
// and Txttotpar and 3 to txtTOTqua; F6 adds just the 3 pieces, F4 and F5 just 37,50 to
// TXTTOTPARPRE. Other keys move nothing.
void muoviTotali(posting::TotaliBanco& t, const QString& tasto, const QString& codice, Currency netto, Currency quantita,
                 int segno) {
    const QString k = tasto.toUpper();
    const Currency importo = segno > 0 ? netto * quantita : -(netto * quantita);
    const Currency q = segno > 0 ? quantita : -quantita;
    // A note delivered counts its piece in "Quantità"; it has no amount.
    if (codice.isEmpty()) {
        if (k == QLatin1String("F9"))
            t.txtTOTqua += q;
        return;
    }
    if (k == QLatin1String("F9")) {
        t.TXTTOTOPE += importo;
        t.Txttotpar += importo;
        t.txtTOTqua += q;
    } else if (k == QLatin1String("F6")) {
        t.txtTOTqua += q;
    } else if (k == QLatin1String("F4") || k == QLatin1String("F5")) {
        t.TXTTOTPARPRE += importo;
    }
}

posting::EsitoRiga SCRIVEriga(db::Database& db, const OperazioneSaggi& o, posting::RigaBanco& riga, const QString& tasto,
                              const QString& tqua, Currency quaOrdine, int& ULTIMAriga, posting::TotaliBanco& totali) {
    posting::EsitoRiga e;
    posting::CifreRiga cifre;
    if (!posting::primaDellaRiga(riga, tasto, posting::Completamento::nuova, &cifre)) {
        e.esito = s("REGOLA");
        return e;
    }
    // Leaves esito empty, unlike the "REGOLA" above: the caller can tell a row not confirmed from
    // one that breaks a rule, and scritta is false in both.
    if (!posting::confermaGiacenza(riga.TXTCODART, cifre, tasto))
        return e;
    // Only a booking orders, and only from a supplier.
    if (tqua.toUpper() != QLatin1String("SP") || riga.txtfor.trimmed().isEmpty())
        quaOrdine = Currency();

    std::optional<Recordsets> rs;
    // The closures work on this copy; a write that fails halfway leaves the caller's totals as
    // they were.
    posting::TotaliBanco nuovi = totali;
    QList<int> legate;
    posting::ScritturaRiga k;
    k.ultimaInArchivio = [&] {
        // An operation without rows gives a null MAX, which toInt turns into 0.
        return db.scalar(s("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"), {o.operazione, o.TI_PO})
            .toInt();
    };
    k.prepara = [&](int) {
        // Opened here and not earlier so that the reading belongs to the write; the closure that
        // follows the row uses the same recordsets.
        rs.emplace(db, o);
        posting::RichiestaRiga q = richiesta(o, riga, *rs, tasto, tqua);
        q.quaOrdine = quaOrdine;
        return q;
    };
    k.seguito = [&](int numrig, const QString& risposta, int& ultima) -> QString {
        const Currency netto = *nettoRisposta(risposta);
        e.netto = netto;
        rs->suRiga(numrig);
        // Taken from the stored row and not from the entry, so totals and components follow what
        // the writer really stored.
        const Currency quantita = rs->corpo[s("QUA")].cur();
        if (tqua.toUpper() == QLatin1String("SP"))
            posting::registraOrdinata(rs->corpo, quaOrdine);
        muoviTotali(nuovi, tasto, riga.TXTCODART, netto, quantita, 1);

        const QString legame = marcatore(numrig, riga.TXTCODART);
        if (riga.DESCRIZIONIaggiuntive && !riga.TXTCODART.isEmpty()) {
            // The article's further description lines: rows of their own, without quantity.
            for (const QString& linea : posting::descrizioniAggiuntive(db, riga.TXTCODART)) {
                // A line of blanks is no line here.
                if (linea.trimmed().isEmpty())
                    continue;
                // Built from the same entry row, so it has the parent's article code. That
                // equality with the code in the link is what later marks it as a description line.
                posting::RichiestaRiga d = richiesta(o, riga, *rs, tasto, tqua);
                d.qua = Currency::fromInt(-9999999);
                d.prezzo = d.sco1 = d.sco2 = d.sco3 = d.sco4 = Currency();
                d.descriz = linea;
                // A description line is no movement: neither stock nor the teacher's last price.
                d.salta = true;
                // Linked rows take the numbers after the last one used. If that is 4, two
                // description lines become 5 and 6 and a component 7, all linked to the parent
                // row.
                d.numrig = ++ultima;
                scrive(d);
                lega(*rs, ultima, legame, true);
                legate << ultima;
            }
        }
        if (riga.TIPOarticolo.toUpper() == QLatin1String("C")) {
            // Composition entries with a null or empty code are removed before the expansion reads
            // the table, otherwise they could come out as components without an article.
            db.execute(s("DELETE FROM vlm_comp WHERE CODBASE = ? AND IFNULL(CODICE, '') = ''"), {riga.TXTCODART});
            for (const posting::RigaComponente& c : posting::ESPLODEcomposizione(riga.TXTCODART, quantita)) {
                const db::Recordset art =
                    db.openRecordset(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?"), {c.codice});
                posting::RichiestaRiga d = richiesta(o, riga, *rs, tasto, tqua);
                d.codice = c.codice;
                // Quantity and price are the component's own, and the parent's discounts are
                // cleared so that they do not lower it a second time.
                d.qua = c.quantita;
                d.prezzo = c.prezzo;
                d.sco1 = d.sco2 = d.sco3 = d.sco4 = Currency();
                // The composition's text comes first, then the registry's; a component unknown to
                // the registry stays without description.
                d.descriz = !c.descrizione.isEmpty() ? c.descrizione : (art.EOF_() ? QString() : art[s("DESCRIZ")].str());
                d.tipoVariante = s("C");
                // The order to the supplier stands on the parent row alone.
                d.quaOrdine = Currency();
                d.numrig = ++ultima;
                const QString r = posting::AGGIUNGErigamagazzino(d);
                const std::optional<Currency> n = nettoRisposta(r);
                if (!n)
                    rifiuta(s("Anomalia lettura corpo."));
                lega(*rs, ultima, legame);
                legate << ultima;
                muoviTotali(nuovi, tasto, c.codice, *n, c.quantita, 1);
            }
        }
        return {};
    };
    k.erroreArchivio = posting::rigaNonRegistrata;
    const posting::EsitoScrittura w = posting::registraRigaDocumento(db, ULTIMAriga, k);
    e.esito = w.esito;
    if (!w.scritta) {
        // The closure may have set the amount before a later linked row failed, so it is cleared
        // for a row that was not kept.
        e.netto = Currency();
        return e;
    }
    totali = nuovi;
    e.scritta = true;
    e.numrig = w.numrig;
    e.righeLegate = legate;
    return e;
}

posting::EsitoStorno STORNAriga(db::Database& db, const OperazioneSaggi& o, int numrig, posting::TotaliBanco& totali) {
    posting::EsitoStorno e;
    try {
        db::Transaction t(db);
        Recordsets rs(db, o);
        rs.suRiga(numrig);
        // Code, key and quantity are read before the reversal, as the totals must go down by what
        // the row held until then.
        const QString codice = rs.corpo[s("CODICE")].str();
        e.tasto = rs.corpo[s("TIPOF")].str();
        const Currency quantita = rs.corpo[s("QUA")].cur();
        posting::TotaliBanco nuovi = totali;
        const QString tipo = codice.isEmpty() ? QString() : tipoArticolo(db, codice);
        // A component row taken back alone moves as a component (no variant of its own).
        const bool componente = !rs.corpo[s("LEGATOA")].str().isEmpty() && !rigaDescrizione(rs.corpo);
        e.IMPORTOriga = stornaCorrente(rs, o, componente ? s("C") : tipo);
        muoviTotali(nuovi, e.tasto, codice, e.IMPORTOriga, quantita, -1);
        // A note has no code and so brings no linked rows.
        if (!codice.isEmpty()) {
            // The rows the row brought: description lines go, components are taken back.
            const QString legame = marcatore(numrig, codice).toUpper();
            QList<int> descrizioni, componenti;
            // The numbers are collected first and acted on afterwards: suRiga requeries the body
            // and moves it, which would upset this loop.
            for (rs.corpo.Requery(); !rs.corpo.EOF_(); rs.corpo.MoveNext()) {
                if (rs.corpo[s("LEGATOA")].str().toUpper() != legame || rs.corpo[s("NUMRIG")].toInt() == numrig)
                    continue;
                (rigaDescrizione(rs.corpo) ? descrizioni : componenti) << rs.corpo[s("NUMRIG")].toInt();
            }
            // These lines moved neither stock nor totals when written, so deleting them is enough.
            for (int n : descrizioni) {
                rs.suRiga(n);
                rs.corpo.Delete();
            }
            // Each component had its own movement and amount, so each is reversed and taken off
            // the totals by itself.
            for (int n : componenti) {
                rs.suRiga(n);
                const QString cod = rs.corpo[s("CODICE")].str();
                const QString tasto = rs.corpo[s("TIPOF")].str();
                const Currency q = rs.corpo[s("QUA")].cur();
                const Currency netto = stornaCorrente(rs, o, s("C"));
                muoviTotali(nuovi, tasto, cod, netto, q, -1);
            }
            e.ricaricaLista = !descrizioni.isEmpty() || !componenti.isEmpty();
        }
        t.commit();
        // Handed over after the commit, so a commit that fails leaves the window's totals matching
        // the archive.
        totali = nuovi;
        e.eseguito = true;
    } catch (const posting::PostingRefused&) {
    } catch (const JetError& err) {
        posting::stornoNonEseguito(err);
    }
    return e;
}

posting::EsitoRiga SALVAmodificariga(db::Database& db, const OperazioneSaggi& o, int numrig, posting::RigaBanco& riga,
                                     posting::TotaliBanco& totali) {
    posting::EsitoRiga e;
    // A note line has no price, packs or discounts, and one piece when its quantity is none.
    if (riga.TXTCODART.isEmpty()) {
        riga.prezzo = riga.colli = riga.sconto1 = riga.sconto2 = riga.sconto3 = riga.sconto4 = Currency();
        if (riga.quantita.isZero())
            riga.quantita = Currency::fromInt(1);
    }
    if (!posting::primaDellaRiga(riga, s("MODIFICA"), posting::Completamento::propria)) {
        e.esito = s("REGOLA");
        return e;
    }
    std::optional<Recordsets> rs;
    posting::TotaliBanco nuovi = totali;
    QString tqua, tasto, codice;
    Currency quaOrdine;
    posting::ScritturaRiga k;
    k.modifica = numrig;
    k.prepara = [&](int) {
        // The row is read, reversed and taken off the totals before the new request is built.
        // Changing an F9 row from 3 to 5 pieces at 10,00 takes off 30,00 here and adds 50,00 in
        // the closure below, 20,00 in all.
        rs.emplace(db, o);
        rs->suRiga(numrig);
        tqua = rs->corpo[s("TQUA")].str();
        tasto = rs->corpo[s("TIPOF")].str();
        codice = rs->corpo[s("CODICE")].str();
        const Currency quantitaPrima = rs->corpo[s("QUA")].cur();
        // Must be asked before stornaCorrente, which clears the ordered quantity: afterwards no
        // booking would seem to have ordered.
        const bool ordinava = !quantitaOrdinataSaggio(rs->corpo).isZero();
        const QString tipo = codice.isEmpty() ? QString() : tipoArticolo(db, codice);
        const Currency nettoPrima = stornaCorrente(*rs, o, tipo);
        muoviTotali(nuovi, tasto, codice, nettoPrima, quantitaPrima, -1);

        // The reversal and its direct UPDATE changed the row, so it is read again before the
        // request is filled.
        rs->suRiga(numrig);
        posting::RichiestaRiga q = richiesta(o, riga, *rs, tasto, tqua);
        // The article stays the stored row's, whatever code the entry row holds.
        q.codice = codice;
        q.tipoVariante = tipo;
        // A booking that ordered orders again what it now books.
        const Currency quantita = riga.quantita;
        // A booking that had 2 on order and is changed to 5 orders 5, the full new quantity and
        // not the difference; one that ordered nothing still orders nothing.
        q.quaOrdine = quaOrdine = ordinava ? quantita : Currency();
        return q;
    };
    k.seguito = [&](int, const QString& risposta, int&) -> QString {
        const Currency netto = *nettoRisposta(risposta);
        rs->suRiga(numrig);
        if (tqua.toUpper() == QLatin1String("SP"))
            posting::registraOrdinata(rs->corpo, quaOrdine);
        muoviTotali(nuovi, tasto, codice, netto, rs->corpo[s("QUA")].cur(), 1);
        e.netto = netto;
        return {};
    };
    k.erroreArchivio = posting::rigaNonRegistrata;
    // A change adds no row, so the last row number the call asks for is a throwaway here.
    int nessuna = 0;
    const posting::EsitoScrittura w = posting::registraRigaDocumento(db, nessuna, k);
    e.esito = w.esito;
    if (!w.scritta) {
        e.netto = Currency();
        return e;
    }
    totali = nuovi;
    e.scritta = true;
    e.numrig = numrig;
    return e;
}

} // namespace velmo::samples
