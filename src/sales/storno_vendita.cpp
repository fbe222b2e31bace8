#include "sales/storno_vendita.h"
#include "sales/salva_vendita.h"

#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"
#include "sales/righe_vendita_quote.h"

#include <QList>

namespace velmo::sales {

using vb::Currency;
using namespace quote;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// Takes the current row back with the values it was stored with: VAT share, running figures,
// header progressives and stock. Returns its net unit price.
Currency stornaRiga(db::Database& db, const Documento& d, RecordsetDocumento& rs, int numrig, TotaliVendita& totali,
                    bool componente) {
    richiediRiga(rs, numrig);
    db::Recordset& c = rs.corpo;
    const QString codice = c[s("CODICE")].str();
    const QString tqua = c[s("TQUA")].str();
    const QString tasto = c[s("TIPOF")].str();
    const Currency qua = c[s("QUA")].cur();
    const Currency colli = c[s("COLLI")].cur();
    const posting::ArticoloStorno art = posting::articoloDaStornare(db, codice);
    const Currency netto = nettoRiga(d, c);
    muoviIva(d, rs, quotaRiga(d, c, rs.testata), qua, posting::REGISTRAiva::STORNA);
    muoviTotali(totali, tasto, netto, qua, colli, art.peso, !codice.isEmpty(), componente, -1);
    if (codice.isEmpty())
        return netto;
    richiediRiga(rs, numrig);
    posting::RigaStorno r = posting::stornoDellaRiga(rs.testata, rs.corpo, &rs.iva, d.TI_PO, d.PRO_GRAMMAMMA, d.SCODEdocumento);
    if (!d.preventivo() && tqua.toUpper() == QLatin1String("VP") && tasto.toUpper() == QLatin1String("F5"))
        r.quaOrdine = qua;
    r.parte = c[s("CLIFOR")].str();
    r.tipoVariante = componente ? s("C") : art.tart;
    r.peso = art.peso;
    posting::STORNArecord::STORNAriga(r);
    return netto;
}

void cancella(RecordsetDocumento& rs, int numrig) {
    richiediRiga(rs, numrig);
    rs.corpo.Delete();
}
} // namespace

EsitoStornoVendita STORNArigacorpo(db::Database& db, const Documento& d, int numrig, TotaliVendita& totali) {
    EsitoStornoVendita e;
    TotaliVendita nuovi = totali;
    try {
        db::Transaction t(db);
        posting::acquisiti::rifiutaSePresa(db, d.righe(), d.operazione, d.TI_PO, numrig);
        // A row taken from a delivery note gives it back what it took.
        posting::acquisiti::restituisceRiga(db, d.operazione, d.TI_PO, numrig, d.righe());
        RecordsetDocumento rs(db, d, numrig);
        richiediRiga(rs, numrig);
        const QString codice = rs.corpo[s("CODICE")].str();
        e.tasto = rs.corpo[s("TIPOF")].str();
        e.PREZZOnettoriga = stornaRiga(db, d, rs, numrig, nuovi, false);
        cancella(rs, numrig);
        // The rows written with it carry its link. Description lines repeat its article and
        // moved nothing; components are other articles, each taken back before it goes.
        const QString legame = posting::testoLegame(numrig, codice).toUpper();
        QList<int> descrizioni, componenti;
        // Quotes' rows carry no link.
        if (!codice.isEmpty() && db.fieldExists(d.righe(), s("LEGATOA"))) {
            db::Recordset l = db.openRecordset(
                s("SELECT NUMRIG, CODICE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND UPPER(LEGATOA) = ? "
                  "ORDER BY NUMRIG DESC").arg(d.righe()),
                {d.operazione, d.TI_PO, legame});
            for (; !l.eof(); l.MoveNext())
                (l[s("CODICE")].str().compare(codice, Qt::CaseInsensitive) == 0 ? descrizioni : componenti)
                    << l[s("NUMRIG")].toInt();
        }
        rs.corpo.Requery();
        for (int n : componenti) {
            stornaRiga(db, d, rs, n, nuovi, true);
            cancella(rs, n);
        }
        for (int n : descrizioni)
            cancella(rs, n);
        e.ricaricaLista = !componenti.isEmpty() || !descrizioni.isEmpty();
        // The last row still waiting gone, a note whose other rows were taken whole is invoiced.
        if (d.ddt())
            posting::acquisiti::chiudeSePreseTutte(db, d.testata(), d.operazione, d.TI_PO);
        // The forms sold with a fiscal-form row go with it (quotes and delivery notes have none):
        // those stored for this row, else the article's first.
        if (!d.senzaContabilita() && posting::articoloDaStornare(db, codice).tart == QLatin1String("F"))
            db.execute(s("DELETE FROM vlm_01f WHERE rowid = (SELECT rowid FROM vlm_01f WHERE OPERAZIONE = ? AND TIPO = ? "
                         "AND CODICE = ? ORDER BY NUMRIG = ? DESC, NUMRIG, rowid LIMIT 1)"),
                       {d.operazione, d.TI_PO, codice, numrig});
        entrataSegueRighe(db, d);
        t.commit();
    } catch (const posting::PostingRefused&) {
        return EsitoStornoVendita{};
    } catch (const JetError& err) {
        erroreArchivio(err, QStringLiteral("storno"));
        return EsitoStornoVendita{};
    }
    totali = nuovi;
    e.eseguito = true;
    return e;
}

} // namespace velmo::sales
