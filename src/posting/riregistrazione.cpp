#include "posting/riregistrazione.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/righe_contabili.h"
#include "posting/saldi.h"

#include <set>
#include <vector>

namespace velmo::posting {

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// Takes the amount of the current row out of its party's balance (a party deleted since
// holds no balance).
void stornaSaldo(db::Database& db, const db::Recordset& r) {
    const QString tipo = r[s("TCLIFOR")].str().trimmed().toUpper();
    const QString conto = r[s("CONTO")].str();
    const vb::Currency importo = r[s("IMPORTODOC")].cur();
    const QString tabella = tabellaAnagrafica(tipo);
    if (!importo.isZero() && !tabella.isEmpty() &&
        db.scalar(s("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabella), {conto}).isValid())
        movimentaSaldo(db, tipo, conto, importo, r[s("SEZIONE")].str().trimmed().toUpper(), -1);
}

void eliminaRiga(db::Database& db, qint64 rowid) {
    db::Recordset r = db.openRecordset(s("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE rowid = ?"), {rowid});
    if (r.EOF_())
        return;
    stornaSaldo(db, r);
    db.execute(s("DELETE FROM vlm_01m WHERE rowid = ?"), {rowid});
}

} // namespace

bool RICREARECORDcontabile(Registrazione& r, ArrayContabili& importi, ArrayContabili& salvati, db::Recordset& rsCoge,
                           db::Recordset& rsIva, db::Recordset& rsTesta, db::Recordset* rsCorpo) {
    db::Database& db = archivioAperto();
    // The rows as the archive holds them, wherever the caller left the recordset.
    rsCoge.Requery();
    if (rsCoge.EOF_())
        return false;
    // Arrays that name no party (not loaded from the document) would post nothing in place of
    // what is deleted: the entry stays as it is.
    if (importi.conto[PRIMO_SLOT].trimmed().isEmpty())
        return false;
    const qint64 operazione = rsTesta[s("OPERAZIONE")].toLong();
    const QString tipo = rsTesta[s("TIPO")].str();
    const QString cliente = rsTesta[s("CLIFOR")].str();

    Registrazione w = r;
    ArrayContabili a = importi, o = salvati;
    try {
        db::Transaction t(db);
        // What is left to collect moves by what the whole rewrite changed of the card.
        DifferenzaInCorso differenza(db, {QString(), operazione, tipo});
        // The document's own rows that the posting wrote, with those of no amount.
        std::vector<int> proprie;
        int indice = 0;
        for (rsCoge.MoveFirst(); !rsCoge.EOF_(); rsCoge.MoveNext(), ++indice) {
            const QString kind = rsCoge[s("TIPOMOVIMENTO")].str().trimmed().toUpper();
            const bool storno = (kind == QLatin1String("R") || kind == QLatin1String("C")) && rsCoge[s("EXOPERMOMA")].toLong() == 0;
            const bool vuota = !rsCoge[s("IMPORTODOC")].isNull() && rsCoge[s("IMPORTODOC")].cur().isZero();
            if (storno || vuota || rsCoge[s("DAMAGAZZ")].toBool())
                proprie.push_back(indice);
        }
        for (auto it = proprie.rbegin(); it != proprie.rend(); ++it) {
            vaiAllaRiga(rsCoge, *it);
            stornaSaldo(db, rsCoge);
            rsCoge.Delete();
        }
        std::set<qint64> via;
        // Its posting rows under other accounting numbers, on the customer and on every sales
        // account (the packaging levy's too), however many.
        const Context& c = ctx();
        const std::pair<QString, QString> conti[] = {
            {s("O"), c.CONTOricavitrasporto}, {s("O"), c.CONTOricaviesenti}, {s("O"), c.CONTOproventivari},
            {s("C"), cliente},                {s("O"), c.CONTOvendite},      {s("O"), c.CONTOivavendite},
            {s("O"), c.CONTOconai}};
        for (const auto& [tc, conto] : conti) {
            if (conto.isEmpty())
                continue;
            db::Recordset altre = db.openRecordset(
                s("SELECT rowid AS riga FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND IFNULL(EXOPERMOMA, 0) = 0 "
                  "AND TCLIFOR = ? AND CONTO = ? AND DAMAGAZZ = 1"),
                {operazione, tipo, tc, conto});
            for (; !altre.EOF_(); altre.MoveNext())
                via.insert(altre[s("riga")].toLong());
        }
        for (qint64 riga : via)
            eliminaRiga(db, riga);
        rsCoge.Requery();

        QString programma = w.programma;
        COGEcaricaimporti(programma, &rsCoge, rsTesta, rsCorpo, rsIva, a, true);
        w.tipoContabile = s("FTV");
        w.nuoveRighe = true;
        w.dataIns = rsTesta[s("DATA")].date();
        w.bancomat = 0;
        w.descrizione.clear();
        w.soloStorno = false;
        // New rows are numbered after the rows of the number that stay.
        if (w.operazione != 0)
            w.numRiga = std::max(w.numRiga,
                                 db.scalar(s("SELECT IFNULL(MAX(NUMRIGA), 0) FROM vlm_01m WHERE OPERAZIONE = ?"), {w.operazione})
                                     .toInt());
        REGISTRAcontabile(w, a, o, rsCoge, &rsIva, &rsTesta, rsCorpo);
        differenza.muovi();
        t.commit();
    } catch (...) {
        try {
            rsCoge.Requery();
        } catch (...) {
        }
        throw;
    }
    r = w;
    importi = a;
    salvati = o;
    return true;
}

} // namespace velmo::posting
