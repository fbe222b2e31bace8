#include "posting/verifica_note.h"

#include "posting/calcolo.h"
#include "posting/totali.h"
#include "posting/verifica_lettura.h"

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

void preseSenzaRegistrazione(const ArchivioLetto& letto, Raccolta& r) {
    for (const acquisiti::PresaDaiSegni& p : letto.preseDaiSegni)
        r.confronta(p.righe,
                    S("operazione ") + QString::number(p.operazione) + QLatin1Char(' ') + p.tipo.toUpper() + S(" riga ") +
                        QString::number(p.numrig),
                    S("QUA presa intera dall'operazione %1 (riga %2) senza la registrazione dell'acquisizione")
                        .arg(p.presa)
                        .arg(p.rigaPresa),
                    p.qua, vb::Currency());
}

// The takes of the dialog from delivery notes' rows (a take of last year's wrote no row here), of
// the scope's documents, taking or taken from, by the indexes of both.
QString preseDelDialogo(const ArchivioLetto& letto, QVariantList& valori, const QString& altro = {}) {
    QString dove = S("UPPER(TRIM(A.COSA)) IN ('DDT', 'DDTVEN') AND IFNULL(A.SCRITTA, 0) <> 0") + altro;
    if (letto.scelta) {
        dove += S(" AND ") + inElenchi(S("A.rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"});
        valori << valoriJson(letto.portata.operazioni) << valoriJson(letto.portata.operazioni);
    }
    return dove;
}

// The source tables of a take's record, by its ARKIVIO.
struct Sorgente {
    const char* righe;
    const char* testata;
    const char* archivio;
};
constexpr Sorgente kSorgenti[] = {{"vlm_01cb", "vlm_01tb", "VLM_01TB"}, {"vlm_01c", "vlm_01t", "VLM_01T"}};

QString chiaveRiga(qint64 operazione, const QString& tipo, int numrig) {
    return nomeOp(operazione, tipo.toUpper()) + S(" riga ") + QString::number(numrig);
}

// A note's row taken by the dialog keeps its own figures: what its take took off the note's totals
// (IMPORTO, what giving it back returns) is its part at its own price and discounts, whatever the
// taking row was written at. A row given its taker's figures would, given back, ask them of the
// note and be taken again at them.
void figureDellaNota(const ArchivioLetto& letto, Raccolta& r) {
    for (const Sorgente& s : kSorgenti) {
        QVariantList valori;
        const QString dove = preseDelDialogo(letto, valori, S(" AND UPPER(TRIM(A.ARKIVIO)) = '%1'").arg(S(s.archivio)));
        for (db::Recordset a = letto.db.openRecordset(
                 S("SELECT A.OPERAZIONE, A.NUMRIG, A.OPESORG, A.RIGASORG, A.TIPO, A.QUA, A.IMPORTO, R.TQUA, R.PREZZO, "
                   "R.SCO1, R.SCO2, R.SCO3, R.SCO4, H.CODIVA, H.SCODE, H.TIPO AS TIPOTESTATA, "
                   "(SELECT CODIVA FROM vlm_art WHERE CODICE = R.CODICE LIMIT 1) AS CODIVAART FROM vlm_acquisiti A "
                   "JOIN %1 R ON R.OPERAZIONE = A.OPESORG AND R.TIPO = A.TIPO AND R.NUMRIG = A.RIGASORG "
                   "JOIN %2 H ON H.OPERAZIONE = A.OPESORG AND H.TIPO = A.TIPO "
                   "WHERE IFNULL(R.CODICE, '') <> '' AND ")
                         .arg(S(s.righe), S(s.testata)) +
                     dove,
                 valori);
             !a.EOF_(); a.MoveNext()) {
            const Currency prezzo = RICALCOLAopemaga::prezzoInTestata(
                a[S("TQUA")].str().trimmed().toUpper(), a[S("PREZZO")].cur(),
                {a[S("SCO1")].cur(), a[S("SCO2")].cur(), a[S("SCO3")].cur(), a[S("SCO4")].cur()},
                a[S("SCODE")].str().toUpper() == QLatin1String("S"), a[S("CODIVAART")].str(), a[S("CODIVA")].str(),
                a[S("TIPOTESTATA")].str());
            r.confronta(S(s.righe),
                        chiaveRiga(a[S("OPESORG")].toLong(), a[S("TIPO")].str(), a[S("RIGASORG")].toInt()),
                        S("IMPORTO tolto dai totali dalla presa dell'operazione %1 riga %2 (la riga ai suoi prezzi)")
                            .arg(a[S("OPERAZIONE")].toLong())
                            .arg(a[S("NUMRIG")].toInt()),
                        calcolo::prodotto(prezzo, a[S("QUA")].cur()).round(2), a[S("IMPORTO")].cur());
        }
    }
}

} // namespace

void verificaNote(const ArchivioLetto& letto, Raccolta& r) {
    preseSenzaRegistrazione(letto, r);
    if (!letto.db.tableExists(S("vlm_acquisiti")))
        return;
    figureDellaNota(letto, r);
}

} // namespace velmo::posting::verifica
