/*
 * Opens sample-copy operations of kind "SS" in vlm_01t, either empty for a teacher or filled with
 * the rows of another operation. Both ways take a number, stop if it is already used, write the
 * header and then lay the teacher's data over it; a copy goes on to pass the stored rows one by
 * one to the row writer and has the totals rebuilt before it commits. Each runs in one transaction
 * inside db::riprovaSeOccupato, so the closure may start again from the top and must reset what it
 * sets outside itself. A last routine rebuilds the totals of an existing operation from its rows.
 */
#include "samples/saggi_operazione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/numerazione.h"
#include "posting/riga_magazzino.h"
#include "posting/scrittura_intera.h"
#include "posting/tipi.h"
#include "posting/totali.h"
#include "posting/vendita_aperta.h"
#include "samples/saggi_righe.h"

namespace velmo::samples {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The number and accounting number of NUOVAope's answer ("42_-0"); refused without the separator.
NuovaOperazione numero(db::Database& db) {
    QString area = s("SAGGI");
    const QString risposta = posting::NUOVAope(db, area);
    const int sep = int(risposta.indexOf(s("_-")));
    // rifiuta throws, so the split below runs only with a separator found. For "42_-0" sep is 2:
    // the number is "42" and the accounting number is the text from position 4, at most ten
    // characters, here "0".
    if (sep < 0)
        rifiuta(s("Attenzione: Numero operazione non assegnato."));
    NuovaOperazione n;
    n.operazione = risposta.left(sep).toLongLong();
    n.operco = risposta.mid(sep + 2, 10);
    return n;
}

// The header of a new operation; false when the number is already an operation of kind "SS".
bool scriveTestata(db::Database& db, const NuovaOperazione& n, const QString& insegnante, const QDate& data,
                   const QString& utente) {
    // Looked up in the same transaction as the INSERT and before it, so a used number leaves the
    // existing header untouched. Only kind "SS" counts: the same number under another TIPO does
    // not stop the write.
    if (db.scalar(s("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'"), {n.operazione}).toInt() != 0)
        return false;
    // The teacher goes in as party CLIFOR with TCLIFOR 'I'. Name, address and school are not set
    // here; scriveInsegnante fills them in afterwards, so the header must exist before it is
    // called.
    db.execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CODIVA, DATA, TCLIFOR, CLIFOR, UTENTE, OPERCO, TESTFATT, SCODE, "
                 "STORNO_AV, PESOCONAI, TCONAI, MENUPROV, TRASPORTO, FAT, BOLLA) "
                 "VALUES (?, 'SS', '', ?, 'I', ?, ?, ?, 'N', ?, 0, 0, 0, 'SS', 'M', '', '')"),
               {n.operazione, data, insegnante, utente, n.operco.toLongLong(), ctx().SCONTOdefiscalizzato});
    return true;
}

const QString kNumeroUsato = QStringLiteral("Attenzione: Esiste già una operazione con questo numero.");

} // namespace

// An unknown code gives an empty record with trovato false, and no error. The code returned is the
// registry's own spelling, not the argument.
DatiInsegnante leggeInsegnante(db::Database& db, const QString& codice) {
    DatiInsegnante d;
    const db::Recordset rs = db.openRecordset(s("SELECT * FROM vlm_ins WHERE CODICE = ?"), {codice});
    if (rs.EOF_())
        return d;
    d.trovato = true;
    d.codice = rs[s("CODICE")].str();
    d.nome = rs[s("CO_NO")].str();
    d.via = rs[s("VIA")].str();
    d.citta = rs[s("CITTA")].str();
    d.cap = rs[s("CAP")].str();
    d.telefono = rs[s("TELEFONO")].str();
    d.email = rs[s("EMAIL")].str();
    // Empty columns are skipped, so a position in scuole is not a column number: with only SCUOLA1
    // and SCUOLA4 filled, the list has two entries, at 0 and 1.
    for (int i = 1; i <= 5; ++i) {
        const QString sc = rs[QStringLiteral("SCUOLA%1").arg(i)].str();
        if (!sc.isEmpty())
            d.scuole << sc;
    }
    return d;
}

void scriveInsegnante(db::Database& db, qint64 operazione, const QString& tipo, const DatiInsegnante& d) {
    // The postcode as the registry holds it: its leading zeros belong to it.
    db.execute(s("UPDATE vlm_01t SET NOME = ?, VIA = ?, CITTA = ?, CAP = ?, TELEFONO = ?, EMAIL = ? "
                 "WHERE OPERAZIONE = ? AND TIPO = ?"),
               {d.nome, d.via, d.citta, d.cap, d.telefono, d.email, operazione, tipo});
    // With no school or several the choice is left open and SCUOLA stays as it was. The test
    // counts entries, not different codes, so one code held in two columns counts as two schools.
    if (d.scuole.size() == 1)
        SALVAscuola(db, operazione, tipo, d.scuole.front().trimmed().toUpper());
}

NuovaOperazione NUOVAoperazione(db::Database& db, const QString& insegnante, const QDate& data, const QString& utente) {
    NuovaOperazione n;
    try {
        bool usato = false;
        // Run again whole while another workstation keeps the archive busy a little longer.
        db::riprovaSeOccupato(db, [&] {
            // An attempt cut short has its number rolled back with it, so the next one starts from
            // a blank result and takes a number anew.
            n = NuovaOperazione{};
            db::Transaction t(db);
            n = numero(db);
            usato = !scriveTestata(db, n, insegnante, data, utente);
            if (!usato) {
                scriveInsegnante(db, n.operazione, s("SS"), leggeInsegnante(db, insegnante));
                // Set before the commit, which can still fail; this is why both handlers below put
                // it back to false.
                n.creata = true;
            }
            t.commit(); // a number found used stays taken
        });
        if (usato)
            MsgBox(kNumeroUsato, dialogs::vbOKOnly);
    } catch (const posting::PostingRefused&) {
        // No message here: rifiuta has already shown its own before throwing.
        n.creata = false;
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: Operazione non creata (") + dettaglioErrore(e) +
               s(")."));
        n.creata = false;
    }
    return n;
}

namespace {
// The bare UPDATE without a transaction of its own, so that the copy can run it inside the one it
// holds while SALVAscuola wraps it for use alone.
void scriveScuola(db::Database& db, qint64 operazione, const QString& tipo, const QString& scuola) {
    db.execute(s("UPDATE vlm_01t SET SCUOLA = ? WHERE OPERAZIONE = ? AND TIPO = ?"), {scuola, operazione, tipo});
}
} // namespace

// The closure's true says that the UPDATE ran, not that a header matched it; the last argument is
// the answer for a write that did not go through.
bool SALVAscuola(db::Database& db, qint64 operazione, const QString& tipo, const QString& scuola) {
    return posting::scritturaIntera(
        db,
        [&] {
            scriveScuola(db, operazione, tipo, scuola);
            return true;
        },
        false);
}

NuovaOperazione COPIAoperazione(db::Database& db, qint64 origine, const QString& insegnante, const QString& scuola,
                                const QDate& data, const QString& utente) {
    NuovaOperazione n;
    try {
        bool usato = false;
        // Run again whole while another workstation keeps the archive busy a little longer.
        db::riprovaSeOccupato(db, [&] {
            n = NuovaOperazione{};
            // Must be cleared on each attempt: a true left from an earlier one would report a used
            // number after a copy that succeeded.
            usato = false;
            db::Transaction t(db);
            n = numero(db);
            if (!scriveTestata(db, n, insegnante, data, utente)) {
                t.commit(); // a number found used stays taken
                usato = true;
                return;
            }
            scriveInsegnante(db, n.operazione, s("SS"), leggeInsegnante(db, insegnante));
            // Has to follow scriveInsegnante, which may just have stored the teacher's only
            // school: the school chosen for this copy must win.
            scriveScuola(db, n.operazione, s("SS"), scuola);

            OperazioneSaggi o;
            o.operazione = n.operazione;
            o.DATAscarico = data;
            db::Recordset testata =
                db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'SS'"), {n.operazione});
            // Opened on the new number, so it starts without the copied rows and is the recordset
            // the row writer gets as its body.
            db::Recordset corpo = db.openRecordset(
                s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SS' ORDER BY NUMRIG"), {n.operazione});
            db::Recordset iva = db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'SS'"), {n.operazione});
            // The LEFT JOIN keeps rows without a registry article, such as notes, which an inner
            // join would drop from the copy. Reading by NUMRIG writes them in the order of the
            // original.
            db::Recordset righe = db.openRecordset(
                s("SELECT c.*, a.TART AS TARTARTICOLO FROM vlm_01c c LEFT JOIN vlm_art a ON a.CODICE = c.CODICE "
                  "WHERE c.OPERAZIONE = ? AND c.TIPO = 'SS' ORDER BY c.NUMRIG"),
                {origine});
            auto testo = [](Currency c) { return posting::testoNumero(c); };
            for (; !righe.EOF_(); righe.MoveNext()) {
                const QString codice = righe[s("CODICE")].str();
                const QString legame = righe[s("LEGATOA")].str();
                const int sep = int(legame.indexOf(s("-_-")));
                // A linked row is a description line when the code in its link is its own, and a
                // component when it differs. With link "2-_-ABC", sep is 1 and the code starts at
                // position 4: a row of ABC is a description line of row 2, a row of XYZ one of its
                // components.
                const bool descrizione = sep >= 0 && legame.mid(sep + 3).compare(codice, Qt::CaseInsensitive) == 0;
                posting::RichiestaRiga q;
                q.tipo = s("SS");
                q.tqua = righe[s("TQUA")].str();
                q.codice = codice;
                q.colli = righe[s("COLLI")].cur();
                // A description line moves nothing, whatever quantity it was stored with.
                q.qua = descrizione ? Currency::fromInt(-9999999) : righe[s("QUA")].cur();
                q.prezzo = righe[s("PREZZO")].cur();
                q.sco1 = righe[s("SCO1")].cur();
                q.sco2 = righe[s("SCO2")].cur();
                q.sco3 = righe[s("SCO3")].cur();
                q.sco4 = righe[s("SCO4")].cur();
                q.programma = s("SAGGI");
                q.tasto = righe[s("TIPOF")].str();
                q.codiva = q.codivaRiga = righe[s("CODIVA")].str();
                // What the copied booking still orders, not simply its quantity: a booking already
                // taken back has 0 stored and orders nothing again.
                q.quaOrdine = quantitaOrdinataSaggio(righe);
                q.numper = righe[s("NUMPER")].str();
                q.testata = &testata;
                q.corpo = &corpo;
                q.iva = &iva;
                // Components move as "C" whatever the registry says of their article; the others
                // take the article's own type, which is empty for a row without an article.
                q.tipoVariante = sep >= 0 && !descrizione ? s("C") : righe[s("TARTARTICOLO")].str().toUpper();
                // The original number is kept, gaps included. LEGATOA names its parent by row
                // number and is copied unchanged below, so renumbering would tie linked rows to
                // the wrong parent.
                q.numrig = righe[s("NUMRIG")].toInt();
                q.descriz = righe[s("DESCRIZ")].str();
                q.fornit = righe[s("FORNIT")].str();
                q.parte = insegnante;
                q.produt = righe[s("PRODUT")].str();
                q.data = data;
                q.maga = righe[s("MAGA")].str();
                // Only an explicit "N" turns the flag off; an empty field counts as 1.
                q.dastamp = righe[s("DASTAMP")].str().toUpper() == QLatin1String("N") ? 0 : 1;
                q.dataScadenza = q.dataProduzione = data;
                q.salta = descrizione;
                const QString risposta = posting::AGGIUNGErigamagazzino(q);
                if (!risposta.endsWith(s("A-_")))
                    rifiuta(s("Anomalia lettura corpo."));
                // The link of a carried row, and what a booking ordered (kept for its reversal).
                db.execute(s("UPDATE vlm_01c SET LEGATOA = ?, QUAORDINE = ? WHERE OPERAZIONE = ? AND TIPO = 'SS' AND NUMRIG = ?"),
                           {legame.isEmpty() ? QVariant() : QVariant(legame), righe[s("QUAORDINE")].value(), n.operazione,
                            q.numrig});
                // A description line keeps the quantity it stands with (it moved nothing).
                if (descrizione)
                    db.execute(s("UPDATE vlm_01c SET QUA = ? WHERE OPERAZIONE = ? AND TIPO = 'SS' AND NUMRIG = ?"),
                               {righe[s("QUA")].cur().toVariant(), n.operazione, q.numrig});
                // The new teacher's last price of the article is the copied row's own, with no gross price.
                if (!codice.isEmpty() && !descrizione) {
                    // The row is created with its key alone when missing, so that the UPDATE after
                    // it has something to change.
                    if (!db.scalar(s("SELECT 1 FROM vlm_pc WHERE CODCLIFOR = ? AND CLIFOR = 'I' AND CODARTIC = ?"),
                                   {insegnante, codice})
                             .isValid())
                        db.execute(s("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR) VALUES (?, ?, 'I')"), {insegnante, codice});
                    // Rows come in NUMRIG order, so when an article occurs twice the later row
                    // leaves its price: 10,00 on row 1 and 9,00 on row 4 end as 9,00. Component
                    // rows set their price too.
                    db.execute(s("UPDATE vlm_pc SET UPREZZO = ?, UQUA = ?, UDATA = ?, PREZZOLORDO = 0, ULTIMOSCONTO = ? "
                                 "WHERE CODCLIFOR = ? AND CLIFOR = 'I' AND CODARTIC = ?"),
                               {righe[s("PREZZO")].cur().toVariant(), righe[s("QUA")].cur().toVariant(), data,
                                righe[s("SCO1")].cur().toVariant(), insegnante, codice});
                }
            }
            // The body was opened before the rows were written, and some were then changed by
            // direct UPDATEs; without reading again the totals would be built from old values.
            testata.Requery();
            corpo.Requery();
            // Throwing before the commit drops the header, the rows and their movements together,
            // since the transaction ends uncommitted.
            if (!posting::RICALCOLAopemaga::RICALCOLAtotali(s("SAGGI"), testata, corpo, iva))
                throw posting::PostingRefused(s("ricalcolo"));
            t.commit();
            n.creata = true;
        });
        if (usato)
            MsgBox(kNumeroUsato, dialogs::vbOKOnly);
    } catch (const posting::PostingRefused&) {
        n.creata = false;
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: Scarico non eseguito (") + dettaglioErrore(e) +
               s(")."));
        n.creata = false;
    }
    // The number may be filled in even when nothing was created, so callers must go by creata and
    // not by a number above zero.
    return n;
}

// The empty answer has two meanings: the header is not a sample-copy one, or its totals could not
// be rebuilt. No transaction is opened here; the caller's decides whether the rebuild stays.
QString RIALLINEAsaggio(db::Database& db, const posting::TestataBloccabile& t) {
    if (t.tabella.trimmed().toLower() != QLatin1String("vlm_01t") || t.tipo.trimmed().toUpper() != QLatin1String("SS"))
        return {};
    if (!posting::RICALCOLAopemaga::RICALCOLAdaRighe(db, s("SAGGI"), s("vlm_01t"), t.operazione, s("SS")))
        return {};
    return s("Saggi riallineati alle loro righe e sbloccati: ");
}

} // namespace velmo::samples
