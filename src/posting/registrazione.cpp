#include "posting/registrazione.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/coge_old_importi.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/interfaccia.h"
#include "posting/numerazione.h"
#include "posting/partite_documento.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmo::posting {

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// The code or the description of a list entry "DESCRIPTION --(CODE)", upper-cased; a text
// without the marker gives "".
QString parteVoce(const QString& testo, bool descrizione) {
    const QString t = testo.toUpper();
    const int pos = t.indexOf(QLatin1String(" --("));
    if (t.isEmpty() || pos < 0)
        return QString();
    if (descrizione)
        return t.left(pos);
    QString codice = t.mid(pos + 4, 15).trimmed();
    codice.chop(1);
    return codice.trimmed();
}

// Takes what the current row of `rs` posted out of its party's balance, as the archive holds
// it now (the caller has just read it inside the write transaction).
void stornaRiga(db::Database& db, const db::Recordset& rs) {
    const QString tipo = rs[s("TCLIFOR")].str();
    const QString conto = rs[s("CONTO")].str();
    const QString sezione = rs[s("SEZIONE")].str();
    const vb::Currency importo = rs[s("IMPORTODOC")].cur();
    if (tipo.isEmpty() || conto.isEmpty() || sezione.isEmpty() || importo.isZero())
        return;
    movimentaSaldo(db, tipo, conto, importo, sezione, -1);
}

// The interface setting whose account a slot of an automatic registration holds; nullptr for
// the party line and for slots no setting fills.
QString Context::*impostazioneDelPosto(const Registrazione& w, int i) {
    using C = Context;
    const QString& tipo = w.tipoContabile;
    if (tipo == QLatin1String("FTV")) {
        static QString C::*const vendite[] = {nullptr,
                                              nullptr,
                                              &C::CONTOvendite,
                                              &C::CONTOivavendite,
                                              &C::CONTOricavitrasporto,
                                              &C::CONTOproventivari,
                                              &C::CONTOricaviesenti,
                                              &C::CONTOconai};
        return vendite[i];
    }
    if (tipo == QLatin1String("FTA")) {
        static QString C::*const acquisti[] = {nullptr,
                                               nullptr,
                                               &C::CONTOacquisti,
                                               &C::CONTOivaacquisti,
                                               &C::CONTOspesetrasporto,
                                               &C::CONTOspesevarie,
                                               &C::CONTOconai,
                                               &C::CONTOspesevarie};
        return acquisti[i];
    }
    if (i == 2 && tipo == QLatin1String("INC"))
        return w.bancomat ? &C::CONTOpos : &C::CONTOcassa;
    if (i == 2 && tipo == QLatin1String("PAG"))
        return &C::CONTOcassa;
    return nullptr;
}

// Before anything is written: a line that carries an amount - or that the document's figures
// say it must carry - on an account left empty refuses the whole registration, naming the
// setting. An empty account matches nothing, so writing on would post the entry short.
void controllaConti(const Registrazione& w, const ArrayContabili& a, db::Recordset* rsIva, db::Recordset* rsTesta) {
    const QString& tipo = w.tipoContabile;
    // The document's figures only where a slot and its setting are both empty (seldom).
    std::optional<std::array<vb::Currency, 8>> cifre;
    auto cifra = [&](int i) {
        if (!cifre) {
            cifre.emplace();
            if ((tipo == QLatin1String("FTV") || tipo == QLatin1String("FTA")) && rsIva && rsTesta)
                *cifre = cifreDocumento(tipo == QLatin1String("FTA"), *rsTesta, *rsIva);
        }
        return (*cifre)[i];
    };
    for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i) {
        if (!a.conto[i].trimmed().isEmpty())
            continue;
        QString Context::*campo = impostazioneDelPosto(w, i);
        const bool impostazioneVuota = campo && (ctx().*campo).trimmed().isEmpty();
        if (impostazioneVuota && (!a.importo[i].isZero() || !cifra(i).isZero()))
            RIFIUTAcontomancante(campo);
        if (a.importo[i].isZero())
            continue;
        const QString testo = i == 1 ? QStringLiteral("Attenzione: Registrazione contabile senza cliente o fornitore: "
                                                      "non eseguita.")
                                     : QStringLiteral("Attenzione: Registrazione contabile con una riga senza conto: "
                                                      "non eseguita.");
        MsgBox(testo, dialogs::vbOKOnly);
        throw PostingRefused(testo);
    }
}

struct RigaPropria {
    int indice;  // position in the caller's recordset
    int numriga;
};

// `differenza`, when given, is told each line added to the document.
bool registra(db::Database& db, Registrazione& w, ArrayContabili& a, ArrayContabili& o, db::Recordset& rs,
              db::Recordset* rsIva, db::Recordset* rsTesta, DifferenzaInCorso* differenza) {
    if (w.soloStorno) {
        // What the registration's rows hold now, not what the caller saved when it last posted:
        // another workstation may have rewritten them since.
        if (w.operazione == 0) {
            STORNAregistrazione(o);
            return false;
        }
        db::Recordset righe = db.openRecordset(
            s("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = ? "
              "AND TIPOMOMA = ?"),
            {w.operazione, static_cast<qint64>(vb::Val(w.operMoma)), w.tipoMoma});
        for (; !righe.EOF_(); righe.MoveNext())
            stornaRiga(db, righe);
        return false;
    }

    // A list entry gives the automatism code and the description of collections and payments.
    const QString automatismo = parteVoce(w.descrizione, false);
    const QString descrizione = parteVoce(w.descrizione, true).trimmed();
    if (!descrizione.isEmpty())
        w.descrizione = descrizione;

    // A rewrite works on the registration of the first stored row: its rows, in the caller's
    // order, except those marked for removal, which go with the rows no slot takes any more.
    std::vector<RigaPropria> proprie;
    std::vector<int> daEliminare;
    int primoNumRiga = 0;
    int ultimoNumRiga = 0;
    const bool manuale = w.tipoContabile == QLatin1String("COGE") || w.tipoContabile == QLatin1String("COGE-FT");
    if (!manuale) {
        controllaConti(w, a, rsIva, rsTesta);
        // Arrays without a single account hold no line: posting them would only empty the
        // entry (a window that has not loaded its arrays yet).
        bool righe = false;
        for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i)
            righe = righe || !a.conto[i].trimmed().isEmpty();
        if (!righe)
            return false;
    }
    if (!w.nuoveRighe) {
        // The rows as the archive holds them inside this write, whatever the caller read before.
        if (!w.righeLette)
            rs.Requery();
        if (rs.EOF_() && rs.BOF())
            return false;
        rs.MoveFirst();
        if (rs.EOF_())
            return false;
        const qint64 propria = rs[s("OPERAZIONE")].toLong();
        primoNumRiga = rs[s("NUMRIGA")].toInt();
        int indice = 0;
        for (; !rs.EOF_(); rs.MoveNext(), ++indice) {
            if (rs[s("OPERAZIONE")].toLong() != propria)
                continue;
            const int numriga = rs[s("NUMRIGA")].toInt();
            ultimoNumRiga = std::max(ultimoNumRiga, numriga);
            // Every row of the registration is rewritten or deleted: what it posted comes out
            // of the balances now, and the rewrite posts the new amounts.
            if (!manuale)
                stornaRiga(db, rs);
            if (rs[s("DACALCOLARE")].str().toUpper() == QLatin1String("C"))
                daEliminare.push_back(indice);
            else
                proprie.push_back({indice, numriga});
        }
    }

    const QString& tipo = w.tipoContabile;
    qint32 numero = w.operazione;
    if (tipo == QLatin1String("INC") || tipo == QLatin1String("PAG") || numero == 0) {
        numero = ASSEGNAOPERAZIONEcont(db);
        if (numero == 0)
            return false;
    }

    if (tipo == QLatin1String("COGE") || tipo == QLatin1String("COGE-FT")) {
        if (w.nuoveRighe)
            ++w.numRiga;
        else
            w.numRiga = primoNumRiga;
        REGISTRAmanuale(db, rs, numero, w.operMoma, w.righe, a, w.nuoveRighe, tipo);
        if (!w.nuoveRighe)
            STORNAregistrazione(o);
        rs.Requery();
        return false;
    }

    const bool fattura = tipo == QLatin1String("FTV") || tipo == QLatin1String("FTA");
    // The lines told as written: the caller's recordset stays as it was given.
    const bool dice = w.dette && w.nuoveRighe && !fattura;
    const bool rigaCorrenteAllInizio = !dice && !rs.EOF_() && !rs.BOF();
    // What this connection has written so far: the rows read above are the archive's while it stays.
    const sqlite3_int64 scritte = sqlite3_total_changes64(db.handle());
    size_t prossima = 0;

    // The row of the next slot: the next stored row of the registration (its position in the
    // recordset), or a new one (-1). Tells too whether it is a stored row.
    struct Posto {
        int indice;
        bool memorizzata;
    };
    bool inserite = false;
    auto prossimoPosto = [&]() -> Posto {
        if (w.nuoveRighe) {
            ++w.numRiga;
            return {-1, rigaCorrenteAllInizio};
        }
        if (prossima < proprie.size()) {
            const RigaPropria& p = proprie[prossima++];
            w.numRiga = p.numriga;
            return {p.indice, true};
        }
        // More lines than stored rows: the registration gains a row, numbered after its own.
        w.numRiga = std::max(w.numRiga, ultimoNumRiga) + 1;
        ultimoNumRiga = w.numRiga;
        return {-1, false};
    };

    const QVariant ora = oraCorrente();
    auto scriviSlot = [&](int i) {
        const Posto posto = prossimoPosto();
        RigaContabile riga;
        SCRIVErigacontabile(riga, numero, w.operMoma, w.tipoMoma, w.numRiga, a.tipo[i], a.conto[i], a.importo[i],
                            w.dataIns, w.documento, w.dataDoc, rsTesta, ora);
        if (i <= 2 && tipo == QLatin1String("INC")) {
            SCRIVEincasso(db, riga, a.sezione[i], a.tipo[i], a.conto[i], a.importo[i], w.programma, w.bancomat,
                          w.descrizione, automatismo, w.righe.nassegno[1], w.righe.dataass[1], w.righe.datains[i]);
        } else if (i <= 2 && tipo == QLatin1String("PAG")) {
            SCRIVEpagamento(db, riga, a.sezione[i], a.tipo[i], a.conto[i], a.importo[i], w.descrizione, automatismo,
                            w.righe.nassegno[i], w.righe.dataass[i], w.righe.datains[i]);
        } else if (fattura) {
            SCRIVEfattura(db, riga, a.sezione[i], a.tipo[i], a.conto[i], a.importo[i], tipo, w.programma,
                          posto.memorizzata);
            if (tipo == QLatin1String("FTA") && i == SLOT_SPESE_ESENTI_ACQUISTO)
                riga.set(s("DESCRIZIONE"), descrizioneSpeseEsenti());
        }
        if (posto.indice >= 0) {
            vaiAllaRiga(rs, posto.indice);
            // A stored row whose figures stay keeps its stamps: only what differs is written.
            if (!riga.comeSu(rs))
                riga.salvaSu(rs);
        } else {
            riga.inserisci(db);
            inserite = true;
            if (differenza)
                differenza->aggiunta(riga);
            if (w.dette)
                w.dette(riga);
        }
    };

    // A line with no account carries nothing (controllaConti refused any that would): it is
    // not written, so that every line of the entry has its account.
    for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i) {
        const bool sempre = i <= 2 || (i == 3 && fattura);
        const bool qualifica = !a.conto[i].isEmpty() && (sempre || !a.importo[i].isZero());
        if (qualifica)
            scriviSlot(i);
    }

    // Rows of the registration that no slot took any more leave it; what they posted comes
    // out of the balances with the saved entry below.
    for (size_t k = prossima; k < proprie.size(); ++k)
        daEliminare.push_back(proprie[k].indice);
    std::sort(daEliminare.begin(), daEliminare.end(), std::greater<int>());
    for (int indice : daEliminare) {
        vaiAllaRiga(rs, indice);
        rs.Delete();
    }

    ++w.contaRegistrazioni;
    bool riletto = false;
    if (fattura) {
        w.programma = w.programma.toUpper();
        if (w.programma != QLatin1String("PREVENTIVI") && w.programma != QLatin1String("VENDITE_B")) {
            // The rows were written straight into the table: the recordset shows them now. A
            // rewrite that wrote nothing leaves them as read inside this write.
            if (w.nuoveRighe || sqlite3_total_changes64(db.handle()) != scritte)
                rs.Requery();
            detail::ricaricaImporti(w.programma, rs, nullptr, nullptr, a, numero, false, false);
            riletto = true;
        }
        COGEcaricaOLDimporti(w.programma, a, o);
        // What collections linked to the document settled stays on its rewritten own row: a
        // document that had no line before this registration has none.
        if (!(differenza && differenza->eraSenzaLinee()))
            partite::riallinea(db, static_cast<qint64>(vb::Val(w.operMoma)), w.tipoMoma);
    }
    // The caller's recordset shows the rows of the registration, as it would after adding them.
    if (!riletto && (inserite || !daEliminare.empty()) && !dice)
        rs.Requery();
    return true;
}

} // namespace

bool REGISTRAcontabile(Registrazione& r, ArrayContabili& importi, ArrayContabili& salvati, db::Recordset& rsCoge,
                       db::Recordset* rsIva, db::Recordset* rsTesta, db::Recordset* rsCorpo) {
    (void)rsCorpo;
    // Quotes post nothing.
    if (r.programma == QLatin1String("PREVENTIVI"))
        return false;
    db::Database& db = archivioAperto();

    // The caller's variables change only when the whole registration is in the archive.
    Registrazione w = r;
    ArrayContabili a = importi;
    ArrayContabili o = salvati;
    w.tipoContabile = w.tipoContabile.toUpper();
    bool risultato = false;
    try {
        db::Transaction t(db);
        // What is left to collect on the document moves by what its entry changed.
        const qint64 documento = static_cast<qint64>(vb::Val(w.operMoma));
        std::optional<DifferenzaInCorso> differenza;
        if (w.differenzaSegue && !w.soloStorno && documento != 0 &&
            (w.tipoContabile == QLatin1String("FTV") || w.tipoContabile == QLatin1String("FTA"))) {
            // A new entry adds a registration of its own: the card moves by its lines alone.
            if (w.nuoveRighe)
                differenza.emplace(db, TestataBloccabile{QString(), documento, w.tipoMoma},
                                   DifferenzaInCorso::RegistrazioneNuova{w.operazione});
            else
                differenza.emplace(db, TestataBloccabile{QString(), documento, w.tipoMoma});
        }
        {
            // Each balance moved once by all the entry changed: a row written again as it
            // stood moves none.
            SaldiInSospeso saldi(db);
            risultato = registra(db, w, a, o, rsCoge, rsIva, rsTesta, differenza ? &*differenza : nullptr);
            saldi.scrivi();
        }
        // The entry writes the document's own lines alone, never its header's figures.
        if (differenza)
            differenza->muoviAggiunte();
        t.commit();
    } catch (...) {
        // The recordsets show the archive as the rollback left it.
        for (db::Recordset* rs : {&rsCoge, rsIva, rsTesta}) {
            if (!rs)
                continue;
            try {
                rs->Requery();
            } catch (...) {
            }
        }
        throw;
    }
    r = std::move(w);
    importi = std::move(a);
    salvati = std::move(o);
    return risultato;
}

} // namespace velmo::posting
