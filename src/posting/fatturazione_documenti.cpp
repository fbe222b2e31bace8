#include "posting/fatturazione_documenti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/differenza_documento.h"
#include "posting/entrata_buono.h"
#include "posting/filtri_movimenti.h"
#include "posting/partite_documento.h"
#include "posting/riallineamento.h"
#include "posting/riga_magazzino.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"
#include "posting/scheda_differenza.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "util/edition.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Differita: a delivery note taken by the deferred invoicing, which writes its own reference.
enum class Genere { Ddt, Buoni, Preventivi, Differita };

// The invoice that receives, as its header stands.
struct Fattura {
    qint64 operazione = 0;
    QString tipo, clifor, tclifor, codiva;
};

// The receiving invoice read from its header, alike for every kind of invoicing.
Fattura fatturaDi(const db::Recordset& testata) {
    Fattura f;
    f.operazione = testata[S("OPERAZIONE")].toLong();
    f.tipo = testata[S("TIPO")].str();
    f.clifor = testata[S("CLIFOR")].str();
    f.tclifor = testata[S("TCLIFOR")].str();
    f.codiva = testata[S("CODIVA")].str();
    return f;
}

struct Tabelle {
    QString testata, righe;
};

// A refund's part that went with voucher `buono` when it left invoice `fattura` (its two lines
// its own, the rest of the refund the invoice's or linked to it) comes back with its money joined
// to that rest, the refund one again as typed: the card counts one collection per registration,
// and a line moved in on an account other than the till's would be hidden from it.
void riunisceRimborsi(db::Database& db, qint64 fattura, const QString& tipo, qint64 buono) {
    std::vector<qint64> registrazioni;
    for (db::Recordset r = db.openRecordset(
             S("SELECT DISTINCT m.OPERAZIONE FROM vlm_01m m WHERE m.OPERMOMA = ?1 AND m.TIPOMOMA = ?2 AND m.EXOPERMOMA = ?3 "
               "AND +m.TCLIFOR = 'C' AND EXISTS (SELECT 1 FROM vlm_01m r WHERE r.OPERAZIONE = m.OPERAZIONE AND "
               "+r.TCLIFOR = 'C' AND ((IFNULL(r.OPERMOMA, 0) = 0 AND r.OPEMAGACOLLE = ?1) OR (r.OPERMOMA = ?1 AND "
               "IFNULL(r.EXOPERMOMA, 0) = 0)))"),
             {fattura, tipo, buono});
         !r.EOF_(); r.MoveNext())
        registrazioni.push_back(r.field(0).toLong());
    for (qint64 registrazione : registrazioni) {
        struct Linea {
            qint64 rowid;
            QString chiave;
            Currency importo;
        };
        std::vector<Linea> tornate, rimaste;
        int tutte = 0;
        for (db::Recordset l = db.openRecordset(
                 S("SELECT rowid, IFNULL(OPERMOMA, 0), IFNULL(EXOPERMOMA, 0), IFNULL(OPEMAGACOLLE, 0), "
                   "UPPER(TRIM(IFNULL(TCLIFOR, ''))), UPPER(TRIM(IFNULL(CONTO, ''))), UPPER(TRIM(IFNULL(SEZIONE, ''))), "
                   "IFNULL(IMPORTODOC, 0) FROM vlm_01m WHERE OPERAZIONE = ?"),
                 {registrazione});
             !l.EOF_(); l.MoveNext(), ++tutte) {
            const QString parte = l.field(4).str();
            Linea x{l.field(0).toLong(), parte + QLatin1Char('|') + l.field(5).str() + QLatin1Char('|') + l.field(6).str(),
                    l.field(7).cur()};
            if (l.field(1).toLong() == fattura && l.field(2).toLong() == buono)
                tornate.push_back(x);
            else if ((l.field(1).toLong() == 0 && (parte != QLatin1String("C") || l.field(3).toLong() == fattura)) ||
                     (l.field(1).toLong() == fattura && l.field(2).toLong() == 0))
                rimaste.push_back(x);
        }
        // (a refund parted as restituisceRimborsi parts it: two lines each side, alike)
        if (tutte != 4 || tornate.size() != 2 || rimaste.size() != 2)
            continue;
        std::vector<std::pair<const Linea*, const Linea*>> coppie;
        for (const Linea& t : tornate)
            for (const Linea& r : rimaste)
                if (t.chiave == r.chiave)
                    coppie.emplace_back(&t, &r);
        if (coppie.size() != 2 || coppie[0].second == coppie[1].second)
            continue;
        for (const auto& [t, r] : coppie) {
            db.execute(S("UPDATE vlm_01m SET IMPORTODOC = ? WHERE rowid = ?"),
                       {(r->importo + t->importo).toVariant(), r->rowid});
            db.execute(S("DELETE FROM vlm_01m WHERE rowid = ?"), {t->rowid});
        }
    }
}

// A reference text and the order reference that follows it when the document carries one.
QString riferimentoOrdine(const db::Recordset& t) {
    const QString numero = t[S("NUMORD")].str();
    if (numero.isEmpty())
        return {};
    QString testo = S("Rif. Ordine N. ") + numero;
    const QString data = t[S("DATAORD")].str();
    if (!data.isEmpty())
        testo += S(" del ") + data;
    return testo;
}

class Fatturazione {
public:
    Fatturazione(db::Database& db, const Fattura& f, Genere g, bool riferimenti)
        : db_(db), f_(f), genere_(g), riferimenti_(riferimenti), ridotta_(util::currentEdition().fatturazioneRidotta) {
        righe_ = db_.openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
                                   {f_.operazione, f_.tipo});
        if (!righe_.EOF_()) {
            righe_.MoveLast();
            numrig_ = righe_[S("NUMRIG")].toInt();
        }
        numriga_ = db_.scalar(S("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ?"),
                              {f_.operazione, f_.tipo})
                       .toInt();
    }

    // One ticked item of the list: false when the document was taken meanwhile.
    bool documento(const DocumentoLista& d, EsitoFatturazione& esito) {
        tolte_.clear();
        const Tabelle t = tabelle(d);
        if (t.testata.isEmpty())
            return true;
        db::Recordset sorgente = db_.openRecordset(
            S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(t.righe), {d.operazione, f_.tipo});
        // Nothing of the invoice's kind: it keeps waiting. The deferred invoicing takes such a
        // note all the same (its mark and money lines), so that it does not come back each run.
        // An operation's own entry charges what it holds: one with no goods the invoice would copy
        // (text rows, goods another document took) gives the invoice nothing to charge, and taken
        // it would leave its charge where no page collects it.
        const bool operazione = t.righe.compare(S("vlm_01c"), Qt::CaseInsensitive) == 0;
        const bool vuota = sorgente.EOF_() || (genere_ == Genere::Buoni && operazione && !conMerce(sorgente));
        if (vuota && genere_ != Genere::Differita)
            return true;
        db::Recordset testata = db_.openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.testata),
                                                  {d.operazione, f_.tipo});
        // Checked and marked here, inside the write: whoever comes second finds it taken.
        if (testata.EOF_() || testata[S("TESTFATT")].str().trimmed().toUpper() != QLatin1String("S") ||
            testata[S("OPEFATDIF")].toLong() != 0)
            return false;

        QString riferimento;
        if (genere_ == Genere::Differita)
            riferimento = d.colonna5;
        else if (genere_ == Genere::Ddt)
            riferimento = S("Rif. DDT N. ") + d.colonna5 + S(" del ") + d.data;
        else if (genere_ == Genere::Buoni)
            riferimento = riferimenti_ ? S("Rif. Oper. N. ") + QString::number(d.operazione) + S(" del ") + d.data : QString();
        else
            riferimento = S("Rif. preventivo N. ") + QString::number(d.operazione) + S(" del ") + d.data;
        for (int passo = 0; passo < 2 && !riferimento.isEmpty() && !vuota; ++passo) {
            rigaRiferimento(riferimento, sorgente, testata);
            ++esito.righeAggiunte;
            riferimento = genere_ == Genere::Differita ? QString() : riferimentoOrdine(testata);
        }

        const bool ancheSorgente = genere_ == Genere::Buoni && operazione;
        for (vuota ? void() : sorgente.MoveFirst(); !sorgente.EOF_(); sorgente.MoveNext()) {
            // A row another document took whole is invoiced there.
            if (genere_ != Genere::Preventivi && presaDaAltri(sorgente))
                continue;
            copiaRiga(sorgente, t.testata.toUpper(), testata);
            ++esito.righeAggiunte;
            // A voucher's row names the invoice that took it; a copy it made itself by invoicing
            // keeps its own mark, or it would stand for goods its source stands for.
            if (ancheSorgente && !copiaDiFatturazione(sorgente[S("OPERAZIONE")].toLong(), sorgente[S("OPEFATDIF")].toLong())) {
                sorgente.Edit();
                sorgente.set(S("OPEFATDIF"), f_.operazione);
                sorgente.Update();
            }
        }
        if (genere_ == Genere::Preventivi && !ridotta_)
            db_.execute(S("UPDATE vlm_prc SET TEST_ACQU = 'S', OPE_ACQU = ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                        {f_.operazione, d.operazione, f_.tipo});

        testata.Edit();
        testata.set(S("TESTFATT"), S("N"));
        testata.set(S("OPEFATDIF"), f_.operazione);
        testata.Update();
        // A delivery note's copied rows leave its totals: nothing of it is left to invoice.
        for (const acquisiti::Acquisito& a : tolte_)
            acquisiti::muoveTestataSorgente(db_, a, -1);
        tolte_.clear();

        if (genere_ == Genere::Preventivi) {
            preventivi_ << d.operazione;
            return true;
        }
        // Its own entry no longer charges the goods the invoice now charges; the reduced edition
        // moves that entry into the invoice, so it is posted before it goes.
        if (genere_ == Genere::Buoni && ridotta_)
            entrataBuonoSegue(db_, t.testata, d.operazione, f_.tipo);
        // What is left to collect on both follows the money lines.
        DifferenzaInCorso daSorgente(db_, {t.testata, d.operazione, f_.tipo});
        DifferenzaInCorso daFattura(db_, {QString(), f_.operazione, f_.tipo});
        if (genere_ == Genere::Buoni) {
            spostaMovimentiBuono(d.operazione, testata[S("OPERCO")].str());
            if (!ridotta_)
                entrataBuonoSegue(db_, t.testata, d.operazione, f_.tipo);
        } else {
            spostaMovimentiDdt(d.operazione);
        }
        daSorgente.muovi();
        daFattura.muovi();
        return true;
    }

    // After every document: the estimate marks on the invoice's rows, then the stock of every
    // row copied from an estimate.
    void chiude() {
        if (genere_ != Genere::Preventivi || preventivi_.isEmpty())
            return;
        if (!ridotta_)
            db_.execute(S("UPDATE vlm_01c SET TMOV = '', TEST_ACQU = 'S', OPE_ACQU = ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                        {f_.operazione, f_.operazione, f_.tipo});
        db::Recordset iva = db_.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                              {f_.operazione, f_.tipo});
        for (qint64 numero : preventivi_) {
            db::Recordset r = db_.openRecordset(S("SELECT * FROM vlm_prc WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
                                                {numero, f_.tipo});
            for (; !r.EOF_(); r.MoveNext())
                muoveMagazzino(r, iva);
        }
    }

private:
    Tabelle tabelle(const DocumentoLista& d) const {
        switch (genere_) {
        case Genere::Ddt:
        case Genere::Differita:
            return {S("vlm_01tb"), S("vlm_01cb")};
        case Genere::Preventivi:
            return {S("vlm_pr"), S("vlm_prc")};
        case Genere::Buoni: {
            const QString dove = d.colonna5.trimmed().toUpper();
            if (dove == QLatin1String("VLM_01TB"))
                return {S("vlm_01tb"), S("vlm_01cb")};
            if (dove == QLatin1String("VLM_01T"))
                return {S("vlm_01t"), S("vlm_01c")};
            return {};
        }
        }
        return {};
    }

    int prossimaRiga() {
        if (numrig_ >= std::numeric_limits<qint16>::max()) {
            const QString testo = S("Attenzione: il documento ha raggiunto il numero massimo di righe.");
            MsgBox(testo);
            throw PostingRefused(testo);
        }
        return ++numrig_;
    }

    void rigaRiferimento(const QString& testo, db::Recordset& sorgente, const db::Recordset& testata) {
        const Context& c = ctx();
        sorgente.MoveFirst();
        QVariant tqua = S("VE"), dataop = c.DATAlavoro, ora = oraCorrente(), tipof = S("F9"),
                 maga = c.DEPOSITOprincipale;
        if (genere_ == Genere::Ddt) {
            if (f_.tipo != QLatin1String("VF"))
                tqua = sorgente[S("TIPO")].value();
            maga = sorgente[S("MAGA")].value();
            // The older form dates its reference rows as the day's work.
            if (!ridotta_) {
                dataop = sorgente[S("DATAOP")].value();
                ora = sorgente[S("ORA")].value();
                tipof = sorgente[S("TIPOF")].value();
            } else {
                tqua = S("VE");
            }
        } else if (genere_ == Genere::Preventivi) {
            tqua = sorgente[S("TQUA")].value();
            tipof = sorgente[S("TIPOF")].value();
        } else if (genere_ == Genere::Differita) {
            // Dated as the note, in the main store.
            dataop = testata[S("DATA")].value();
            tipof = QString();
        }
        righe_.AddNew();
        righe_.set(S("NUMRIG"), prossimaRiga());
        righe_.set(S("UTENTE"), c.UTENTEcorrente);
        righe_.set(S("OPERAZIONE"), f_.operazione);
        righe_.set(S("CODICE"), QString());
        righe_.set(S("TIPO"), f_.tipo);
        righe_.set(S("CLIFOR"), f_.clifor);
        righe_.set(S("TCLIFOR"), f_.tclifor);
        for (const char* campo : {"FORNIT", "PRODUT", "CODIVA", "NUMPER"})
            righe_.set(S(campo), QString());
        righe_.set(S("COLLI"), 0);
        righe_.set(S("TQUA"), tqua);
        righe_.set(S("QUA"), 1);
        for (const char* campo : {"PREZZO", "SCO1", "SCO2", "SCO3", "SCO4", "VARIAZ"})
            righe_.set(S(campo), 0);
        righe_.set(S("DATAOP"), dataop);
        righe_.set(S("ORA"), ora);
        righe_.set(S("DESCRIZ"), testo);
        righe_.set(S("TIPOF"), tipof);
        righe_.set(S("MAGA"), maga);
        if (genere_ == Genere::Differita) {
            righe_.set(S("DASTAMP"), S("S"));
            righe_.set(S("OPETESTATA"), f_.operazione);
        }
        righe_.Update();
    }

    static bool conMerce(db::Recordset& righe) {
        for (righe.MoveFirst(); !righe.EOF_(); righe.MoveNext())
            if (!righe[S("CODICE")].str().trimmed().isEmpty() && !presaDaAltri(righe))
                return true;
        return false;
    }

    static bool presaDaAltri(const db::Recordset& r) {
        if (!r.hasField(S("TEST_ACQU")) || r[S("TEST_ACQU")].str().trimmed().toUpper() != QLatin1String("S"))
            return false;
        const qint64 presa = r[S("OPE_ACQU")].toLong();
        return presa != 0 && presa != r[S("OPERAZIONE")].toLong();
    }

    // `archivio` names the source's header table as the acquisitions record it ("VLM_01TB", "VLM_01T").
    void copiaRiga(const db::Recordset& sorgente, const QString& archivio, const db::Recordset& testata) {
        righe_.AddNew();
        for (const QString& campo : sorgente.fieldNames())
            if (righe_.hasField(campo))
                righe_.set(campo, sorgente[campo].value());
        righe_.set(S("OPERAZIONE"), f_.operazione);
        // The copy is this year's invoice row, whatever year its document came from: a note
        // carried from last year moved last year's stock but no VAT, which its invoice bears.
        if (righe_.hasField(S("OPE_AP")))
            righe_.set(S("OPE_AP"), 0);
        righe_.set(S("TMOV"), QString());
        righe_.set(S("NUMRIG"), prossimaRiga());
        if (genere_ == Genere::Differita) {
            righe_.set(S("CLIFOR"), f_.clifor);
            righe_.set(S("TCLIFOR"), f_.tclifor);
            righe_.set(S("UTENTE"), ctx().UTENTEcorrente);
            righe_.set(S("DATAP"), sorgente[S("DATAOP")].value());
        }
        // An estimate's copies keep its own marks. A delivery document's copies always name
        // the invoice in OPEFATDIF: the stock they stand for was moved by the document, and
        // deleting the invoice must not give it back a second time. The older form sets no
        // acquisition mark.
        if (genere_ != Genere::Preventivi) {
            righe_.set(S("OPEFATDIF"), f_.operazione);
            if (!ridotta_) {
                righe_.set(S("TEST_ACQU"), S("S"));
                righe_.set(S("OPE_ACQU"), f_.operazione);
            }
        }
        righe_.Update();
        if (genere_ != Genere::Preventivi)
            registraCopia(sorgente, archivio, numrig_, testata);
    }

    // A delivery note's or a voucher's row copied: the invoice's row is changed only by giving it
    // back (its source row waits to be invoiced again) and taking it again. A delivery note's
    // row's part leaves the note's totals once its header is marked invoiced, at the note's own
    // figures, as a take's does.
    void registraCopia(const db::Recordset& sorgente, const QString& archivio, int numrig, const db::Recordset& testata) {
        acquisiti::Acquisito a;
        a.operazione = f_.operazione;
        a.tipo = f_.tipo;
        a.numrig = numrig;
        a.archivio = archivio;
        a.opeSorg = sorgente[S("OPERAZIONE")].toLong();
        a.rigaSorg = sorgente[S("NUMRIG")].toInt();
        a.cosa = S("COPIA");
        a.qua = sorgente[S("QUA")].cur();
        a.intera = true;
        a.scritta = true;
        a.tquaSorg = sorgente[S("TQUA")].str().trimmed().toUpper();
        a.codice = sorgente[S("CODICE")].str();
        a.variante = sorgente[S("NUMPER")].str();
        a.colli = sorgente[S("COLLI")].cur();
        a.parte = f_.clifor;
        // A line without article, or an article's further description line, counts in no total.
        if (archivio == QLatin1String("VLM_01TB") && !a.codice.isEmpty() &&
            !rigaDescrizione(a.codice, sorgente.hasField(S("LEGATOA")) ? sorgente[S("LEGATOA")].str() : QString())) {
            a.importo = acquisiti::importoSorgente(db_, testata, sorgente, a.codice, a.qua);
            a.tolta = true;
            tolte_.push_back(a);
        }
        acquisiti::registra(db_, a);
    }

    bool lineaIncasso(const QString& conto) const {
        const Context& c = ctx();
        return stessoConto(conto, c.CONTOcassa) || stessoConto(conto, c.CONTOpos);
    }

    // The delivery note's money lines follow it into the invoice, numbered after its lines;
    // EXOPERMOMA keeps where they came from.
    void spostaMovimentiDdt(qint64 ddt) {
        db::Recordset m = db_.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
                                            {ddt, f_.tipo});
        for (; !m.EOF_(); m.MoveNext()) {
            if (numriga_ >= std::numeric_limits<qint16>::max()) {
                const QString testo = S("Attenzione: il documento ha raggiunto il numero massimo di movimenti.");
                MsgBox(testo);
                throw PostingRefused(testo);
            }
            const QString conto = m[S("CONTO")].str();
            m.Edit();
            m.set(S("NUMRIGA"), ++numriga_);
            m.set(S("EXOPERMOMA"), ddt);
            m.set(S("OPERMOMA"), f_.operazione);
            if (!ridotta_ && !lineaIncasso(conto))
                m.set(S("DAVISUALIZZARE"), S("N"));
            m.Update();
        }
        partite::numeraSpostate(db_, f_.operazione, f_.tipo, ddt);
    }

    // A voucher's line of money paid on an account other than the till's (a write-off, a bank)
    // stays in sight: hidden, the invoice's card would ask again what the customer paid or was let off.
    static bool pagata(const db::Recordset& m) {
        return m[S("TCLIFOR")].str().trimmed().toUpper() == QLatin1String("O") &&
               m[S("TIPORIGA")].str().trimmed().toUpper() == QLatin1String("P") &&
               scheda::pagatoPrenotazione(m[S("TIPOAUTOMATISMO")].str().trimmed().toUpper());
    }

    // The voucher's collections registered apart from its own entry pass to the invoice and
    // remember the voucher in EXOPERMOMA, so that deleting the invoice gives them back. The lines
    // of its own entry stay with it as its registration wrote them, linked to no other operation
    // (EXOPERMOMA 0): that is how the voucher, opened again, knows its entry.
    void spostaMovimentiBuono(qint64 buono, const QString& operco) {
        db::Recordset m = db_.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
                                            {buono, f_.tipo});
        // A delivery note the voucher invoiced keeps its name on its money: named the voucher's,
        // that money would be the voucher's own once given back, and go with it.
        std::map<qint64, bool> note;
        const auto diNota = [&](qint64 ex) {
            if (ex == 0 || ex == buono)
                return false;
            auto [i, nuova] = note.try_emplace(ex, false);
            if (nuova)
                i->second = tenutaDa(db_, ex, f_.operazione, f_.tipo) != ex;
            return i->second;
        };
        for (; !m.EOF_(); m.MoveNext()) {
            const QString conto = m[S("CONTO")].str();
            const bool propria = QString::number(m[S("OPERAZIONE")].toLong()) == operco;
            if (propria && !ridotta_)
                continue;
            const bool nota = diNota(m[S("EXOPERMOMA")].toLong());
            m.Edit();
            if (ridotta_) {
                m.set(S("NUMRIGA"), ++numriga_);
                m.set(S("OPERMOMA"), f_.operazione);
            } else {
                m.set(S("OPERMOMA"), f_.operazione);
                if (!lineaIncasso(conto) && !pagata(m))
                    m.set(S("DAVISUALIZZARE"), S("N"));
            }
            if (!nota)
                m.set(S("EXOPERMOMA"), buono);
            m.Update();
        }
        riunisceRimborsi(db_, f_.operazione, f_.tipo, buono);
        partite::numeraSpostate(db_, f_.operazione, f_.tipo, buono);
        for (const auto& [n, tenuta] : note)
            if (tenuta)
                partite::numeraSpostate(db_, f_.operazione, f_.tipo, n);
    }

    void muoveMagazzino(const db::Recordset& r, db::Recordset& iva) {
        const Context& c = ctx();
        RichiestaRiga q;
        q.tipo = S("FATTURA-PREVE");
        q.tqua = r[S("TQUA")].str();
        q.codice = r[S("CODICE")].str();
        q.colli = r[S("COLLI")].cur();
        q.qua = r[S("QUA")].cur();
        q.prezzo = r[S("PREZZO")].cur();
        q.sco1 = r[S("SCO1")].cur();
        q.sco2 = r[S("SCO2")].cur();
        q.sco3 = r[S("SCO3")].cur();
        q.sco4 = r[S("SCO4")].cur();
        q.codiva = r[S("CODIVA")].str();
        q.codivaTestata = f_.codiva;
        q.numper = r[S("NUMPER")].str();
        q.codiceBase = r[S("BC")].str();
        q.descriz = r[S("DESCRIZ")].str();
        q.testata = nullptr;
        q.corpo = &righe_;
        q.iva = &iva;
        q.numrig = numrig_;
        q.parte = f_.clifor;
        // Stock leaves the store the estimate's row names (the main one when it names none).
        q.maga = r[S("MAGA")].str();
        q.data = c.DATAlavoro;
        q.dataScadenza = c.DATAlavoro;
        q.dataProduzione = c.DATAlavoro;
        AGGIUNGErigamagazzino(q);
    }

    db::Database& db_;
    Fattura f_;
    Genere genere_;
    bool riferimenti_;
    bool ridotta_;
    db::Recordset righe_;
    int numrig_ = 0;
    int numriga_ = 0;
    QList<qint64> preventivi_;
    // The copies of the delivery note being invoiced whose part leaves its totals.
    std::vector<acquisiti::Acquisito> tolte_;
};

EsitoFatturazione fattura(db::Recordset& testata, const QList<DocumentoLista>& lista, Genere genere, bool riferimenti) {
    EsitoFatturazione esito;
    db::Database& db = *ctx().DBazienda;
    const Fattura f = fatturaDi(testata);
    try {
        db::Transaction t(db);
        // Into the invoice that took it, it would take its own rows back.
        if (const QString testo = rifiutoOperazioneFatturata(db, f.operazione, f.tipo); !testo.isEmpty()) {
            MsgBox(testo);
            throw PostingRefused(testo);
        }
        Fatturazione lavoro(db, f, genere, riferimenti);
        for (const DocumentoLista& d : lista) {
            if (!d.spuntato || d.operazione == 0)
                continue;
            const int prima = esito.righeAggiunte;
            if (!lavoro.documento(d, esito))
                esito.giaFatturati << d.operazione;
            else if (esito.righeAggiunte > prima)
                esito.fatturati << d.operazione;
        }
        lavoro.chiude();
        t.commit();
        esito.eseguita = true;
    } catch (const PostingRefused&) {
        // Reported where it was refused; nothing of the call stays.
        return EsitoFatturazione{};
    } catch (const JetError& e) {
        MsgBox(S("Attenzione: Acquisizione non eseguita (") + dettaglioErrore(e) + S(")."));
        return EsitoFatturazione{};
    }
    if (!esito.giaFatturati.isEmpty()) {
        QStringList numeri;
        for (qint64 n : esito.giaFatturati)
            numeri << QString::number(n);
        MsgBox(S("Attenzione: operazioni già fatturate da un'altra postazione, non acquisite: N. ") +
               numeri.join(S(", ")) + S("."));
    }
    MsgBox(S("Acquisizione terminata."));
    return esito;
}

} // namespace

EsitoFatturazione FATTURAddt(db::Recordset& testata, const QString&, const QList<DocumentoLista>& lista) {
    return fattura(testata, lista, Genere::Ddt, true);
}

EsitoFatturazione FATTURAbuoni(db::Recordset& testata, const QString&, const QList<DocumentoLista>& lista) {
    bool riferimenti = true;
    if (!util::currentEdition().fatturazioneRidotta)
        riferimenti = MsgBox(S("Importare i riferimenti dell'operazione (data e numero) ?"),
                             dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
    return fattura(testata, lista, Genere::Buoni, riferimenti);
}

EsitoFatturazione FATTURApreve(db::Recordset& testata, const QString&, const QList<DocumentoLista>& lista) {
    return fattura(testata, lista, Genere::Preventivi, true);
}

bool FATTURAddtDifferita(db::Recordset& testata, qint64 ddt, const QString& riferimento) {
    db::Database& db = *ctx().DBazienda;
    const Fattura f = fatturaDi(testata);
    Fatturazione lavoro(db, f, Genere::Differita, true);
    DocumentoLista d;
    d.operazione = ddt;
    d.spuntato = true;
    d.colonna5 = riferimento;
    EsitoFatturazione esito;
    return lavoro.documento(d, esito);
}

QString rifiutoOperazioneFatturata(db::Database& db, qint64 operazione, const QString& tipo) {
    const qint64 presa = db.scalar(S("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                   {operazione, tipo})
                             .toLongLong();
    if (presa == 0 || presa == operazione)
        return {};
    return S("Attenzione : Impossibile aggiungere righe di vendita, operazione già fatturata (operazione di magazzino ") +
           QString::number(presa) + S(").");
}

void LIBERAfatturati(db::Database& db, qint64 operazione, const QString& tipo, const QString& numero) {
    // Few headers and rows hold the number of one invoice (most hold 0): each statement says so,
    // or on an analysed archive the planner would read them all.
    const QString fatturatiIn = S("likelihood(OPEFATDIF = ?, 0.000001) AND TIPO = ?");
    // The delivery documents first, with their rows: those rows are found by the delivery
    // document's own number.
    db::Recordset b = db.openRecordset(S("SELECT OPERAZIONE FROM vlm_01tb WHERE ") + fatturatiIn,
                                       {operazione, tipo});
    QList<qint64> bolle;
    for (; !b.EOF_(); b.MoveNext())
        bolle << b[S("OPERAZIONE")].toLong();
    b.Close();
    db::Recordset v = db.openRecordset(S("SELECT OPERAZIONE FROM vlm_01t WHERE ") + fatturatiIn,
                                       {operazione, tipo});
    QList<qint64> vendite;
    for (; !v.EOF_(); v.MoveNext())
        vendite << v[S("OPERAZIONE")].toLong();
    v.Close();

    // The notes whose rows name the invoice, their headers given back already or not.
    db::Recordset n = db.openRecordset(S("SELECT DISTINCT OPERAZIONE FROM vlm_01cb WHERE ") + fatturatiIn, {operazione, tipo});
    QList<qint64> note = bolle;
    for (; !n.EOF_(); n.MoveNext())
        if (!note.contains(n[S("OPERAZIONE")].toLong()))
            note << n[S("OPERAZIONE")].toLong();
    n.Close();

    db.execute(S("UPDATE vlm_01tb SET OPEFATDIF = 0, TESTFATT = 'S' WHERE ") + fatturatiIn, {operazione, tipo});
    // A row another document took whole stays that document's.
    for (qint64 n : bolle)
        db.execute(S("UPDATE vlm_01cb SET OPEFATDIF = 0, OPE_ACQU = 0, TEST_ACQU = 'N' WHERE OPERAZIONE = ? AND TIPO = ? "
                     "AND NOT (UPPER(IFNULL(TEST_ACQU, '')) = 'S' AND IFNULL(OPE_ACQU, 0) NOT IN (0, OPERAZIONE, ?))"),
                   {n, tipo, operazione});
    db.execute(S("UPDATE vlm_01t SET OPEFATDIF = 0, TESTFATT = 'S' WHERE ") + fatturatiIn, {operazione, tipo});
    db.execute(S("UPDATE vlm_01c SET OPEFATDIF = 0, TEST_ACQU = 'N', OPE_ACQU = 0 WHERE ") + fatturatiIn,
               {operazione, tipo});
    db.execute(S("UPDATE vlm_01cb SET OPEFATDIF = 0, TEST_ACQU = 'N', OPE_ACQU = 0 WHERE ") + fatturatiIn,
               {operazione, tipo});
    // Waiting again, the documents it invoiced whole are closed by nobody.
    for (qint64 n : bolle)
        acquisiti::dimenticaChiusura(db, S("vlm_01tb"), n, tipo);
    for (qint64 n : vendite)
        acquisiti::dimenticaChiusura(db, S("vlm_01t"), n, tipo);
    // A row another document took whole stays that document's, whatever marks the invoice (or
    // the check of invoiced operations) left on it; its note waits for what is left to invoice.
    // So does a row another invoice's copy holds (its copy kept when the note waited again).
    // One last year's document took stays its, whatever this year's operation of its number.
    for (qint64 nota : db.tableExists(S("vlm_acquisiti")) ? note : QList<qint64>{}) {
        acquisiti::righeDiChiLeTiene(db, nota, tipo, operazione);
        acquisiti::chiudeSePreseTutte(db, S("vlm_01tb"), nota, tipo);
    }
    // An estimate's rows carry the invoice in OPE_ACQU.
    db.execute(S("UPDATE vlm_prc SET TEST_ACQU = 'N', OPE_ACQU = 0 WHERE OPERAZIONE IN "
                 "(SELECT OPERAZIONE FROM vlm_pr WHERE ") + fatturatiIn + S(") AND TIPO = ? AND OPE_ACQU = ?"),
               {operazione, tipo, tipo, operazione});
    db.execute(S("UPDATE vlm_pr SET OPEFATDIF = 0, TESTFATT = 'S' WHERE ") + fatturatiIn, {operazione, tipo});
    db.execute(S("UPDATE vlm_prc SET OPEFATDIF = 0 WHERE ") + fatturatiIn, {operazione, tipo});

    // The lines of a freed document's own entry name no other operation (an older archive's
    // invoiced vouchers named themselves there).
    for (const QList<qint64>* l : {&bolle, &vendite})
        for (qint64 n : *l)
            db.execute(S("UPDATE vlm_01m SET EXOPERMOMA = 0 WHERE OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA = ?"),
                       {n, tipo, n});

    RESTITUISCEmovimenti(db, operazione, tipo, numero);
    // Freed, a voucher charges its goods again through its own entry.
    for (qint64 n : vendite)
        entrataBuonoSegue(db, S("vlm_01t"), n, tipo);
    for (qint64 n : bolle)
        entrataBuonoSegue(db, S("vlm_01tb"), n, tipo);
    // A note whose goods other documents hold all of takes none of them back: they go to the
    // invoice that took its last goods.
    for (qint64 nota : db.tableExists(S("vlm_acquisiti")) ? note : QList<qint64>{})
        if (ddtFatturato(db, S("vlm_01tb"), nota, tipo))
            acquisiti::incassiAllUltimaFattura(db, S("vlm_01tb"), nota, tipo);
}

namespace {

// The refunds of invoice `fattura` to its customer `cliente`: on its page, and in the journal by its
// number.
std::vector<std::pair<qint64, Currency>> rimborsiDi(db::Database& db, qint64 fattura, const QString& tipo,
                                                    const QString& cliente, const QString& numero) {
    // (a refund given on the customer's side, or typed on the page as a collection below nothing)
    const QString rimborso = S("+TCLIFOR = 'C' AND ((UPPER(TRIM(IFNULL(SEZIONE, ''))) = 'D' AND IFNULL(IMPORTODOC, 0) > 0) OR "
                               "(UPPER(TRIM(IFNULL(SEZIONE, ''))) = 'A' AND IFNULL(IMPORTODOC, 0) < 0)) AND "
                               "IFNULL(DAMAGAZZ, 0) <> 1 AND IFNULL(MOVFAT, 0) <> 1 AND ");
    std::vector<std::pair<qint64, Currency>> rimborsi;
    for (db::Recordset r = db.openRecordset(S("SELECT OPERAZIONE, ABS(IMPORTODOC), CONTO FROM vlm_01m WHERE OPERMOMA = ? AND "
                                              "TIPOMOMA = ? AND IFNULL(EXOPERMOMA, 0) = 0 AND ") + rimborso + S("1"),
                                            {fattura, tipo});
         !r.EOF_(); r.MoveNext())
        if (r.field(2).str().compare(cliente, Qt::CaseInsensitive) == 0)
            rimborsi.emplace_back(r.field(0).toLong(), r.field(1).cur());
    if (!numero.isEmpty() && numero != QLatin1String("0"))
        for (db::Recordset r = db.openRecordset(S("SELECT OPERAZIONE, ABS(IMPORTODOC) FROM vlm_01m WHERE DOCUMENTO = ? AND "
                                                  "TCLIFOR = 'C' AND CONTO = ? AND IFNULL(OPERMOMA, 0) = 0 AND "
                                                  "IFNULL(OPEMAGACOLLE, 0) IN (0, ?) AND ") + rimborso + S("1"),
                                                {numero, cliente, fattura});
             !r.EOF_(); r.MoveNext())
            rimborsi.emplace_back(r.field(0).toLong(), r.field(1).cur());
    std::sort(rimborsi.begin(), rimborsi.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return rimborsi;
}

// The document a refund goes back to: its customer, its number, and whether it is a delivery note.
struct Origine {
    qint64 operazione = 0;
    QString cliente, numero;
    bool nota = false;
    bool buono = false; // an operation, or a counter sale made the customer's (no delivery note)
    Currency spese; // a delivery note's, which no invoice takes
};

std::optional<Origine> origineDi(db::Database& db, qint64 origine, const QString& tipo) {
    // (a delivery note, or an operation invoiced as a voucher: a booking, an invoice)
    db::Recordset o = db.openRecordset(S("SELECT CLIFOR, TRIM(IFNULL(BOLLA, '')), 1, IFNULL(SPESETRA, 0) + IFNULL(SPESEFAT, 0) + "
                                         "IFNULL(SPESEESE, 0), UPPER(TRIM(IFNULL(MENUPROV, ''))) = 'VB' FROM vlm_01tb WHERE "
                                         "OPERAZIONE = ?1 AND TIPO = ?2 AND UPPER(TRIM(IFNULL(TCLIFOR, ''))) = 'C' UNION ALL "
                                         "SELECT CLIFOR, TRIM(IFNULL(FAT, '')), 0, 0, 1 FROM vlm_01t WHERE OPERAZIONE = ?1 AND "
                                         "TIPO = ?2 AND UPPER(TRIM(IFNULL(MENUPROV, ''))) IN ('VP', 'VF')"),
                                       {origine, tipo});
    if (o.EOF_())
        return std::nullopt;
    Origine d;
    d.operazione = origine;
    d.cliente = o.field(0).str();
    d.numero = o.field(1).str() == QLatin1String("0") ? QString() : o.field(1).str();
    d.nota = o.field(2).toLong() != 0;
    d.spese = o.field(3).cur();
    d.buono = o.field(4).toLong() != 0;
    return d;
}

// Of the refunds `rimborsi` of invoice `fattura` (latest first), `manca` goes to document `o`: one
// above what is left of it parted, its two lines each, the rest staying the invoice's. Returns
// what went.
Currency restituisceRimborsi(db::Database& db, qint64 fattura, const QString& tipo, const Origine& o,
                             const std::vector<std::pair<qint64, Currency>>& rimborsi, Currency manca) {
    const Currency chiesto = manca;
    DifferenzaInCorso suaFattura(db, TestataBloccabile{S("vlm_01t"), fattura, tipo});
    DifferenzaInCorso suoDocumento(db, TestataBloccabile{QString(), o.operazione, tipo});
    for (const auto& [registrazione, importo] : rimborsi) {
        if (manca <= Currency())
            break;
        std::vector<qint64> righe;
        for (db::Recordset l = db.openRecordset(S("SELECT rowid, IFNULL(OPERMOMA, 0) FROM vlm_01m WHERE OPERAZIONE = ?"),
                                                {registrazione});
             !l.EOF_(); l.MoveNext())
            if (l.field(1).toLong() == 0 || l.field(1).toLong() == fattura)
                righe.push_back(l.field(0).toLong());
        if (importo > manca) {
            const QVariant due = db.scalar(S("SELECT COUNT(*) = 2 AND MIN(IMPORTODOC) = MAX(IMPORTODOC) FROM vlm_01m WHERE "
                                             "OPERAZIONE = ?"),
                                           {registrazione});
            if (righe.size() != 2 || due.toInt() == 0)
                continue;
            for (qint64 riga : righe) {
                db.execute(S("INSERT INTO vlm_01m SELECT * FROM vlm_01m WHERE rowid = ?"), {riga});
                const qint64 resto = db.lastInsertRowId();
                // (each part keeps the sign its lines were typed with)
                db.execute(S("UPDATE vlm_01m SET IMPORTODOC = CASE WHEN IMPORTODOC < 0 THEN -?1 ELSE ?1 END, NUMRIGA = "
                             "(SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERAZIONE = ?2) + 1 WHERE rowid = ?3"),
                           {(importo - manca).toVariant(), registrazione, resto});
                db.execute(S("UPDATE vlm_01m SET IMPORTODOC = CASE WHEN IMPORTODOC < 0 THEN -?1 ELSE ?1 END WHERE rowid = ?2"),
                           {manca.toVariant(), riga});
            }
        }
        manca -= std::min(importo, manca);
        for (qint64 riga : righe) {
            db::Recordset l = db.openRecordset(S("SELECT * FROM vlm_01m WHERE rowid = ?"), {riga});
            l.Edit();
            if (l[S("TCLIFOR")].str().trimmed().toUpper() == QLatin1String("C") &&
                l[S("CONTO")].str().compare(o.cliente, Qt::CaseInsensitive) != 0 && !o.cliente.trimmed().isEmpty()) {
                const QString sezione = l[S("SEZIONE")].str().trimmed().toUpper();
                movimentaSaldo(db, S("C"), l[S("CONTO")].str(), l[S("IMPORTODOC")].cur(), sezione, -1);
                movimentaSaldo(db, S("C"), o.cliente, l[S("IMPORTODOC")].cur(), sezione, 1);
                l.set(S("CONTO"), o.cliente);
            }
            if (o.nota && l[S("OPERMOMA")].toLong() == 0) {
                if (l[S("TCLIFOR")].str().trimmed().toUpper() == QLatin1String("C"))
                    l.set(S("OPEMAGACOLLE"), o.operazione);
            } else {
                l.set(S("OPERMOMA"), o.operazione);
                l.set(S("TIPOMOMA"), tipo);
                l.set(S("OPEMAGACOLLE"), 0);
            }
            l.set(S("EXOPERMOMA"), 0);
            l.set(S("DAVISUALIZZARE"), S("S"));
            if (l[S("TCLIFOR")].str().trimmed().toUpper() == QLatin1String("C")) {
                l.set(S("DOCUMENTO"), o.numero);
                l.set(S("PROT"), o.numero.right(5));
            }
            l.Update();
        }
    }
    // The invoice's item no longer counts the refunds it gave away.
    partite::riallinea(db, fattura, tipo);
    suoDocumento.muovi();
    suaFattura.muovi();
    return chiesto - manca;
}

// What invoice `fattura` would be left to ask without the rows it copied from the documents
// `fonti` of archive `archivio` ("VLM_01TB", "VLM_01T"): its routine on its rows without theirs,
// taken back once read.
Currency chiedeSenza(db::Database& db, qint64 fattura, const QString& tipo, const std::vector<qint64>& fonti,
                     const QString& archivio) {
    const TestataBloccabile suaTestata{S("vlm_01t"), fattura, tipo};
    db::Transaction prova(db);
    for (qint64 n : fonti)
        db.execute(S("DELETE FROM vlm_01c WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND NUMRIG IN (SELECT NUMRIG FROM "
                     "vlm_acquisiti WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND OPESORG = ?3 AND UPPER(TRIM(ARKIVIO)) = ?4)"),
                   {fattura, tipo, n, archivio});
    riallineaDocumento(db, suaTestata);
    return differenzaDocumento(db, suaTestata).value_or(Currency());
}

// A document leaving an invoice that stays takes its collections back; a refund the invoice paid
// out of them goes with them, so that the invoice asks again for no refund and the document keeps
// only what is left of its money. What of the refunds was paid out of that money: at most what the
// document's money now leaves it in credit, and no more than the invoice would be left to ask
// (its own collections pay its own credit first). Called with both headers moved.
void rimborsiCon(db::Database& db, qint64 fattura, const QString& tipo, qint64 origine) {
    // (the cards as the lines stand: a header may be moved by a write under way around this one)
    db::Recordset h = db.openRecordset(S("SELECT CLIFOR, TRIM(IFNULL(FAT, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                       {fattura, tipo});
    if (h.EOF_())
        return;
    const QString cliente = h.field(0).str(), numero = h.field(1).str();
    h.Close();
    const Currency chiede = differenzaDocumento(db, {S("vlm_01t"), fattura, tipo}).value_or(Currency());
    if (chiede <= Currency())
        return;
    const std::optional<Origine> o = origineDi(db, origine, tipo);
    if (!o)
        return;
    // Its credit: a booking's on what it delivered (its booked goods are paid ahead) with its
    // deposit in hand, which went to the invoice with its money; another's on what it owes. A
    // note's card counts a journal line linked to it; a booking's, only its own lines.
    const TestataBloccabile suaTestata{o->nota ? S("vlm_01tb") : S("vlm_01t"), origine, tipo};
    std::optional<DatiDovuto> dd = datiDovuto(db, suaTestata);
    if (!dd)
        return;
    dd->differenza = differenzaDocumento(db, suaTestata).value_or(Currency());
    const bool prenotazione = !o->nota && dd->menu.trimmed().toUpper() == QLatin1String("VP");
    // A note's money paid its expenses on nobody's charge while the invoice held it: what it left
    // in credit there counts its goods alone.
    const Currency credito = Currency() - (prenotazione ? dd->differenza - dd->cauzione : dovuto(*dd)) +
                             (o->nota ? o->spese : Currency());
    Currency manca = std::min(chiede, credito);
    if (manca <= Currency())
        return;
    const std::vector<std::pair<qint64, Currency>> rimborsi = rimborsiDi(db, fattura, tipo, cliente, numero);
    Currency rimborsato;
    for (const auto& [r, c] : rimborsi)
        rimborsato += c;
    manca = std::min(manca, rimborsato);
    // The goods of a voucher the invoice keeps (a booking's, an operation's, a counter sale's) are
    // the invoice's to ask: a refund the invoice's own money paid, before the voucher came or
    // since, stays the invoice's.
    const QString archivio = o->nota ? S("VLM_01TB") : S("VLM_01T");
    if (manca > Currency() && o->buono && db.tableExists(S("vlm_acquisiti")) &&
        db.scalar(S("SELECT 1 FROM vlm_acquisiti WHERE OPERAZIONE = ? AND TIPO = ? AND OPESORG = ? AND "
                    "UPPER(TRIM(ARKIVIO)) = ? LIMIT 1"),
                  {fattura, tipo, origine, archivio})
            .isValid())
        manca = std::min(manca, chiedeSenza(db, fattura, tipo, {origine}, archivio));
    if (manca > Currency())
        restituisceRimborsi(db, fattura, tipo, *o, rimborsi, manca);
}

} // namespace

void RESTITUISCEmovimenti(db::Database& db, qint64 fattura, const QString& tipo, const QString& numero, qint64 da,
                          bool conRimborsi) {
    // Money lines moved onto the invoice go back to their document; where that is gone they
    // leave the balances with it. What is left to collect on each follows them.
    // (with `da`, also a delivery note's lines whose note an operation holds: `da`, maybe)
    const QString dove = S("OPERMOMA = ?1 AND TIPOMOMA = ?2 AND EXOPERMOMA <> 0 AND EXOPERMOMA <> ?1") +
                         (da != 0 ? S(" AND (EXOPERMOMA = ?3 OR EXISTS (SELECT 1 FROM vlm_01tb b WHERE b.OPERAZIONE = "
                                      "EXOPERMOMA AND b.TIPO = TIPOMOMA))")
                                  : QString());
    QVariantList valori{fattura, tipo};
    if (da != 0)
        valori << da;
    db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE ") + dove, valori);
    // Where each document's lines go: a delivery note's to the operation still holding it.
    std::map<qint64, qint64> verso;
    std::vector<qint64> destinazioni;
    for (; !m.EOF_(); m.MoveNext())
        if (const qint64 origine = m[S("EXOPERMOMA")].toLong(); !verso.count(origine)) {
            const qint64 a = origine == da ? da : tenutaDa(db, origine, fattura, tipo);
            verso.emplace(origine, a);
            if (da == 0 || a == da)
                destinazioni.push_back(a);
        }
    // The invoice that stays loses what it gave back.
    std::optional<DifferenzaInCorso> propria;
    if (da != 0 && !destinazioni.empty())
        propria.emplace(db, TestataBloccabile{QString(), fattura, tipo});
    std::map<qint64, DifferenzaInCorso> origini;
    for (qint64 a : destinazioni)
        if (!origini.count(a))
            origini.try_emplace(a, db, TestataBloccabile{QString(), a, tipo});
    std::map<qint64, Currency> pagati;
    for (m.Requery(); !m.EOF_(); m.MoveNext()) {
        const qint64 nominata = m[S("EXOPERMOMA")].toLong();
        const qint64 origine = verso[nominata];
        if (da != 0 && origine != da)
            continue;
        // (a note's lines going to the operation holding it still name the note)
        const bool tenuta = origine != nominata;
        const bool esiste =
            !db.scalar(S("SELECT 1 FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ? UNION ALL "
                         "SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                       {origine, tipo, origine, tipo})
                 .isNull();
        if (esiste) {
            // A collection handed over with its document's goods is that document's customer's
            // again, whatever customer the invoice was given since (a delivery note's, a voucher's,
            // a counter sale's), and a counter sale's what it paid.
            const QVariant alBanco = db.scalar(S("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                                 "UPPER(TRIM(IFNULL(MENUPROV, ''))) = 'VB'"),
                                               {origine, tipo});
            const QVariant cliente =
                alBanco.isValid() ? alBanco
                                  : db.scalar(S("SELECT CLIFOR FROM vlm_01tb WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND "
                                                "UPPER(TRIM(IFNULL(TCLIFOR, ''))) = 'C' UNION ALL SELECT CLIFOR FROM vlm_01t "
                                                "WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND UPPER(TRIM(IFNULL(TCLIFOR, ''))) = 'C'"),
                                              {origine, tipo});
            if (cliente.isValid() && !cliente.toString().trimmed().isEmpty()) {
                const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
                const QString conto = m[S("CONTO")].str();
                const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
                const Currency importo = m[S("IMPORTODOC")].cur();
                if (tc == QLatin1String("C") && conto.compare(cliente.toString(), Qt::CaseInsensitive) != 0) {
                    if (!importo.isZero()) {
                        movimentaSaldo(db, tc, conto, importo, sezione, -1);
                        movimentaSaldo(db, tc, cliente.toString(), importo, sezione, 1);
                    }
                    m.Edit();
                    m.set(S("CONTO"), cliente.toString());
                    m.Update();
                }
            }
            if (alBanco.isValid()) {
                const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
                const QString conto = m[S("CONTO")].str();
                const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
                const Currency importo = m[S("IMPORTODOC")].cur();
                const Context& c = ctx();
                if (tc == QLatin1String("O") && (stessoConto(conto, c.CONTOcassa) || stessoConto(conto, c.CONTOpos))) {
                    const Currency pagato = sezione == QLatin1String("D") ? importo : -importo;
                    // (the invoice's paid amount follows its card)
                    pagati[origine] += pagato;
                }
            }
            m.Edit();
            m.set(S("OPERMOMA"), origine);
            m.set(S("EXOPERMOMA"), tenuta ? nominata : 0);
            // Shown again, but the deposit's side of a deposit used, which no account lists (a
            // note's line held on keeps its mark).
            const bool cauzione =
                m[S("TIPOAUTOMATISMO")].str().trimmed().isEmpty() && m[S("SEZIONE")].str().trimmed().toUpper() == QLatin1String("A") &&
                db.scalar(S("SELECT 1 FROM vlm_01m WHERE OPERAZIONE = ? AND UPPER(TRIM(IFNULL(TIPOAUTOMATISMO, ''))) IN "
                            "('CU', 'CT', 'CA') LIMIT 1"),
                          {m[S("OPERAZIONE")].value()})
                    .isValid();
            if (!tenuta)
                m.set(S("DAVISUALIZZARE"), cauzione ? S("N") : S("S"));
            // A collection the invoice's numbering named after it names its own document again
            // (a delivery note by its number, a voucher by none), or the next invoice's open item
            // would not see it.
            if (!numero.isEmpty() && m[S("DOCUMENTO")].str().trimmed() == numero) {
                const QString proprio =
                    db.scalar(S("SELECT TRIM(IFNULL(BOLLA, '')) FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ? UNION ALL "
                                "SELECT TRIM(IFNULL(FAT, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                              {origine, tipo, origine, tipo})
                        .toString();
                const QString nuovo = proprio == QLatin1String("0") ? QString() : proprio;
                m.set(S("DOCUMENTO"), nuovo);
                m.set(S("PROT"), nuovo.right(5));
            }
            m.Update();
            continue;
        }
        const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
        const Currency importo = m[S("IMPORTODOC")].cur();
        const QString conto = m[S("CONTO")].str();
        if (!tabellaAnagrafica(tc).isEmpty() && !importo.isZero() &&
            !db.scalar(S("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabellaAnagrafica(tc)), {conto}).isNull())
            movimentaSaldo(db, tc, conto, importo, m[S("SEZIONE")].str().trimmed().toUpper(), -1);
        m.Delete();
    }
    for (const auto& [n, pagato] : pagati)
        if (!pagato.isZero())
            db.execute(S("UPDATE vlm_01t SET PAGATO = COALESCE(PAGATO, 0) + ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                       {pagato.toVariant(), n, tipo});
    for (auto& [origine, differenza] : origini)
        differenza.muovi();
    if (propria)
        propria->muovi();
    if (conRimborsi && propria && origini.count(da)) {
        // (the headers' writes under way end first)
        origini.clear();
        propria.reset();
        rimborsiCon(db, fattura, tipo, da);
    }
}

qint64 tenutaDa(db::Database& db, qint64 nota, qint64 fattura, const QString& tipo) {
    qint64 chi = nota;
    const QVariant h = db.scalar(S("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                   "UPPER(TRIM(IFNULL(TCLIFOR, ''))) = 'C'"),
                                 {nota, tipo});
    if (!h.isValid())
        return nota;
    qint64 oltre = h.toLongLong();
    // Held whole by none, all its goods taken: by the one that took the last of them.
    if (oltre == 0 && db.tableExists(S("vlm_acquisiti")) && ddtFatturato(db, S("vlm_01tb"), nota, tipo))
        oltre = acquisiti::ultimaPresa(db, nota, tipo);
    for (int passi = 0; passi < 16 && oltre != 0 && oltre != fattura && oltre != chi && oltre != nota; ++passi) {
        const QVariant su =
            db.scalar(S("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {oltre, tipo});
        if (!su.isValid())
            break;
        chi = oltre;
        oltre = su.toLongLong();
    }
    return chi;
}

void RESTITUISCEalleBolle(db::Database& db, qint64 fattura, const QString& tipo) {
    db::Recordset h = db.openRecordset(S("SELECT CLIFOR, TRIM(IFNULL(FAT, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                       {fattura, tipo});
    if (h.EOF_())
        return;
    const QString cliente = h.field(0).str();
    const QString numero = h.field(1).str() == QLatin1String("0") ? QString() : h.field(1).str();
    h.Close();
    std::vector<qint64> note;
    for (db::Recordset n = db.openRecordset(S("SELECT DISTINCT m.EXOPERMOMA FROM vlm_01m m JOIN vlm_01tb b ON b.OPERAZIONE = "
                                              "m.EXOPERMOMA AND b.TIPO = m.TIPOMOMA WHERE m.OPERMOMA = ?1 AND m.TIPOMOMA = ?2 "
                                              "AND m.EXOPERMOMA NOT IN (0, ?1) AND UPPER(TRIM(IFNULL(b.TCLIFOR, ''))) = 'C' "
                                              "ORDER BY 1"),
                                            {fattura, tipo});
         !n.EOF_(); n.MoveNext())
        // (a note an operation the invoice took holds goes back to that operation with it)
        if (tenutaDa(db, n.field(0).toLong(), fattura, tipo) == n.field(0).toLong())
            note.push_back(n.field(0).toLong());
    if (note.empty())
        return;
    // What it would be left to ask without the notes given back so far and the one being given
    // back, their goods and money (its own goods, expenses and money staying: its own collections
    // pay its own credit first): its routine on its rows without theirs, taken back once read.
    const TestataBloccabile suaTestata{S("vlm_01t"), fattura, tipo};
    std::vector<qint64> date;
    const auto chiede = [&] { return chiedeSenza(db, fattura, tipo, date, S("VLM_01TB")); };
    const bool prese = db.tableExists(S("vlm_acquisiti"));
    for (qint64 nota : note) {
        // What the note had collected, now standing on the invoice.
        const Currency suo = Currency() - Currency::fromRaw(db.scalar(S("SELECT IFNULL(SUM(CAST(ROUND(IMPORTODOC * 10000) AS "
                                                                        "INTEGER) * CASE WHEN UPPER(TRIM(IFNULL(SEZIONE, "
                                                                        "''))) = 'D' THEN 1 ELSE -1 END), 0) FROM vlm_01m "
                                                                        "WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                                                                        "EXOPERMOMA = ? AND +TCLIFOR = 'C'"),
                                                                      {fattura, tipo, nota})
                                                                .toLongLong());
        RESTITUISCEmovimenti(db, fattura, tipo, numero, nota, false);
        date.push_back(nota);
        if (suo <= Currency())
            continue;
        const std::vector<std::pair<qint64, Currency>> rimborsi = rimborsiDi(db, fattura, tipo, cliente, numero);
        Currency rimborsato;
        for (const auto& [r, c] : rimborsi)
            rimborsato += c;
        if (rimborsato <= Currency())
            continue;
        const Currency manca =
            std::min({suo, rimborsato, prese ? chiede() : differenzaDocumento(db, suaTestata).value_or(Currency())});
        if (const std::optional<Origine> o = origineDi(db, nota, tipo); o && manca > Currency())
            restituisceRimborsi(db, fattura, tipo, *o, rimborsi, manca);
    }
}

bool ddtFatturato(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    const QString t = testata.trimmed().toLower();
    const bool ddt = t == QLatin1String("vlm_01tb");
    if (!ddt && t != QLatin1String("vlm_01t"))
        return false;
    db::Recordset h = db.openRecordset(
        S("SELECT IFNULL(OPEFATDIF, 0) AS OPEFATDIF, TRIM(IFNULL(FAT, '')) AS FAT FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
            .arg(t),
        {operazione, tipo});
    if (h.EOF_())
        return false;
    const QString fat = h[S("FAT")].str();
    const bool numerata = !fat.isEmpty() && fat != QLatin1String("0");
    const QString k = tipo.trimmed().toUpper();
    const bool acquisto = k == QLatin1String("AM");
    if (ddt && h[S("OPEFATDIF")].toLong() != 0)
        return true;
    // A supplier's note, of goods loaded or returned, completed with its invoice or credit note.
    if (ddt && (acquisto || k == QLatin1String("BF")) && numerata)
        return true;
    // Among the operations only a supplier's load without its invoice is a delivery note.
    if (!ddt && (!acquisto || numerata))
        return false;
    const QString righe = ddt ? S("vlm_01cb") : S("vlm_01c");
    const QString merce = S("FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND IFNULL(CODICE, '') <> '' ").arg(righe);
    return db.scalar(S("SELECT 1 ") + merce + S("AND IFNULL(TQUA, '') NOT IN ('CD', 'DC') LIMIT 1"), {operazione, tipo})
               .isValid() &&
           !db.scalar(S("SELECT 1 ") + merce +
                          S("AND IFNULL(TQUA, '') <> 'CD' AND IFNULL(OPE_ACQU, 0) = 0 AND IFNULL(OPEFATDIF, 0) = 0 LIMIT 1"),
                      {operazione, tipo})
                .isValid();
}

} // namespace velmo::posting
