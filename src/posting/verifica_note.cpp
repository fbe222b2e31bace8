#include "posting/verifica_note.h"

#include "posting/calcolo.h"
#include "posting/tipi_movimento.h"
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

// What a row bills in its document: a sale's or a load's amount at its price and discounts; a
// gift, of the shop's customer or of its supplier, nothing.
Currency addebito(const db::Recordset& a, const QString& tqua) {
    const QString t = tqua.trimmed().toUpper();
    const RICALCOLAopemaga::VoceTotali v = RICALCOLAopemaga::voceTotali(t);
    if (!v.importo || QLatin1String(v.importo) != QLatin1String("TOTALEL"))
        return {};
    const Currency prezzo = RICALCOLAopemaga::prezzoInTestata(
        t, a[S("T_PREZZO")].cur(), {a[S("T_SCO1")].cur(), a[S("T_SCO2")].cur(), a[S("T_SCO3")].cur(), a[S("T_SCO4")].cur()},
        a[S("T_SCODE")].str().toUpper() == QLatin1String("S"), a[S("CODIVAART")].str(), a[S("T_CODIVA")].str(),
        a[S("T_TIPO")].str());
    return calcolo::prodotto(prezzo, a[S("T_QUA")].cur()).round(2);
}

// A row taken with its whole delivery note (the dialog's F9 answered Yes) is the note's row in the
// taking document: its price and discounts, and the note's gift a gift there (billed, the customer
// would pay for what the note gave; loaded, the shop would owe its supplier for it).
void righeDellaNotaIntera(const ArchivioLetto& letto, Raccolta& r) {
    if (!letto.db.fieldExists(S("vlm_acquisiti"), S("NOTAINTERA")))
        return;
    QVariantList valori;
    const QString dove = preseDelDialogo(letto, valori,
                                         S(" AND IFNULL(A.NOTAINTERA, 0) <> 0 AND IFNULL(A.INTERA, 0) <> 0 AND "
                                           "IFNULL(A.NUMRIG, 0) <> 0 AND UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01TB'"));
    // The taking row in the operations' rows or in another delivery note's, with its header.
    for (const char* presso : {"vlm_01c", "vlm_01cb"}) {
        const QString testataPresso = QLatin1String(presso) == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb");
        for (db::Recordset a = letto.db.openRecordset(
                 S("SELECT A.OPERAZIONE, A.NUMRIG, A.OPESORG, A.RIGASORG, A.TIPO, UPPER(TRIM(A.COSA)) AS COSA, "
                   "S.TQUA AS S_TQUA, S.PREZZO AS S_PREZZO, S.SCO1 AS S_SCO1, S.SCO2 AS S_SCO2, S.SCO3 AS S_SCO3, "
                   "S.SCO4 AS S_SCO4, T.TQUA AS T_TQUA, T.QUA AS T_QUA, T.PREZZO AS T_PREZZO, T.SCO1 AS T_SCO1, "
                   "T.SCO2 AS T_SCO2, T.SCO3 AS T_SCO3, T.SCO4 AS T_SCO4, H.CODIVA AS T_CODIVA, H.SCODE AS T_SCODE, "
                   "H.TIPO AS T_TIPO, (SELECT CODIVA FROM vlm_art WHERE CODICE = T.CODICE LIMIT 1) AS CODIVAART "
                   "FROM vlm_acquisiti A JOIN vlm_01cb S ON S.OPERAZIONE = A.OPESORG AND S.TIPO = A.TIPO AND "
                   "S.NUMRIG = A.RIGASORG JOIN %1 T ON T.OPERAZIONE = A.OPERAZIONE AND T.TIPO = A.TIPO AND "
                   "T.NUMRIG = A.NUMRIG JOIN %2 H ON H.OPERAZIONE = A.OPERAZIONE AND H.TIPO = A.TIPO "
                   "WHERE IFNULL(S.CODICE, '') <> '' AND ")
                         .arg(QLatin1String(presso), testataPresso) +
                     dove,
                 valori);
             !a.EOF_(); a.MoveNext()) {
            const QString omaggio = acquisiti::omaggioDi(a[S("COSA")].str());
            const QString chiave = chiaveRiga(a[S("OPERAZIONE")].toLong(), a[S("TIPO")].str(), a[S("NUMRIG")].toInt());
            const QString fonte = S("vlm_01cb operazione ") + a[S("OPESORG")].str() + S(" riga ") + a[S("RIGASORG")].str();
            const bool dono = a[S("S_TQUA")].str().trimmed().toUpper() == omaggio;
            const QString scritto = a[S("T_TQUA")].str().trimmed().toUpper();
            const QString ordinario = a[S("COSA")].str() != QLatin1String("DDT")           ? S("VE")
                                      : a[S("TIPO")].str().trimmed().toUpper() == QLatin1String("BF") ? S("BF")
                                                                                                 : S("AM");
            const QString atteso = dono ? omaggio : scritto == omaggio ? ordinario : scritto;
            r.confronta(S(presso), chiave,
                        S("importo della riga presa con la bolla intera da %1%2").arg(fonte, dono ? S(" (omaggio)") : QString()),
                        addebito(a, atteso), addebito(a, scritto));
            for (const char* f : {"PREZZO", "SCO1", "SCO2", "SCO3", "SCO4"})
                r.confronta(S(presso), chiave, S("%1 (della riga presa con la bolla intera da %2)").arg(S(f), fonte),
                            a[S("S_") + S(f)].cur(), a[S("T_") + S(f)].cur());
        }
    }
}

// What was collected on a customer's note goes to the invoice that took its last goods waiting
// and is the note's again once any of its goods waits again to be invoiced (a row written into
// it, one given back): on that invoice it would settle goods the note still asks for. A note an
// invoice holds whole names it on its header, its rows unmarked. Read from the takes of notes by
// index, each invoice's lines by the note they came from.
void incassiDellaNotaCheAttende(const ArchivioLetto& letto, Raccolta& r) {
    QString dove = S("UPPER(TRIM(IFNULL(ARKIVIO, ''))) = 'VLM_01TB' AND OPERAZIONE <> OPESORG");
    QVariantList valori;
    if (letto.scelta) {
        dove += S(" AND ") + inElenchi(S("rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"});
        valori << valoriJson(letto.portata.operazioni) << valoriJson(letto.portata.operazioni);
    }
    for (db::Recordset a = letto.db.openRecordset(
             S("SELECT P.OPESORG, P.OPERAZIONE, UPPER(P.TIPO) AS TIPO, (SELECT SUM(CASE UPPER(IFNULL(M.SEZIONE, '')) "
               "WHEN 'A' THEN M.IMPORTODOC WHEN 'D' THEN -M.IMPORTODOC ELSE 0 END) FROM vlm_01m M WHERE "
               "M.OPERMOMA = P.OPERAZIONE AND M.TIPOMOMA = P.TIPO AND M.EXOPERMOMA = P.OPESORG AND M.TCLIFOR = 'C') "
               "AS INCASSATO FROM (SELECT DISTINCT OPESORG, OPERAZIONE, TIPO FROM vlm_acquisiti WHERE ") +
                 dove +
                 S(") P JOIN vlm_01tb T ON T.OPERAZIONE = P.OPESORG AND T.TIPO = P.TIPO WHERE UPPER(T.TIPO) = 'VF' AND "
                   "IFNULL(T.OPEFATDIF, 0) = 0 AND EXISTS (SELECT 1 FROM vlm_01cb C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO AND "
                   "IFNULL(C.CODICE, '') <> '' AND IFNULL(C.TQUA, '') NOT IN ('CD', 'DC') AND IFNULL(C.OPE_ACQU, 0) = 0 "
                   "AND IFNULL(C.OPEFATDIF, 0) = 0)"),
             valori);
         !a.EOF_(); a.MoveNext())
        r.confronta(S("vlm_01m"), S("vlm_01tb ") + nomeOp(a[S("OPESORG")].toLong(), a[S("TIPO")].str()),
                    S("incassi della bolla sulla fattura dell'operazione %1, con merce ancora da fatturare")
                        .arg(a[S("OPERAZIONE")].toLong()),
                    Currency(), a[S("INCASSATO")].cur());
}

// And the other way: a note with nothing left to invoice that no invoice holds whole keeps no
// collection of its own: it went to the invoice that took its last goods, whichever road left the
// note so (its last row taken, its last open row taken back, a row given back that is gone).
void incassiDellaNotaFatturata(const ArchivioLetto& letto, Raccolta& r) {
    QString dove;
    QVariantList valori;
    if (letto.scelta) {
        dove = S(" AND ") + inElenco(S("T.OPERAZIONE"));
        valori << valoriJson(letto.portata.operazioni);
    }
    const QString merce = S("SELECT 1 FROM vlm_01cb C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO AND "
                            "IFNULL(C.CODICE, '') <> '' AND IFNULL(C.TQUA, '') NOT IN ('CD', 'DC')");
    for (db::Recordset a = letto.db.openRecordset(
             S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, (SELECT SUM(CASE UPPER(IFNULL(M.SEZIONE, '')) WHEN 'A' THEN "
               "M.IMPORTODOC WHEN 'D' THEN -M.IMPORTODOC ELSE 0 END) FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND "
               "M.TIPOMOMA = T.TIPO AND M.TCLIFOR = 'C' AND IFNULL(M.OPEMAGACOLLE, 0) = 0 AND IFNULL(M.DAMAGAZZ, 0) = 0 "
               "AND IFNULL(M.MOVFAT, 0) = 0) AS INCASSATO, (SELECT A.OPERAZIONE FROM vlm_acquisiti A JOIN vlm_01t F ON "
               "F.OPERAZIONE = A.OPERAZIONE AND F.TIPO = A.TIPO WHERE A.OPESORG = T.OPERAZIONE AND A.TIPO = T.TIPO AND "
               "A.OPERAZIONE <> A.OPESORG AND UPPER(TRIM(A.ARKIVIO)) = 'VLM_01TB' AND UPPER(TRIM(A.COSA)) IN "
               "('DDTVEN', 'COPIA') AND NOT ") +
                 acquisiti::presaDellAnnoPrecedente(S("A.")) +
                 S(" ORDER BY A.rowid DESC LIMIT 1) AS FATTURA FROM vlm_01tb T WHERE UPPER(T.TIPO) = 'VF' AND "
                   "IFNULL(T.OPEFATDIF, 0) = 0") +
                 dove + S(" AND EXISTS (") + merce + S(") AND NOT EXISTS (") + merce +
                 S(" AND IFNULL(C.OPE_ACQU, 0) = 0 AND IFNULL(C.OPEFATDIF, 0) = 0) AND EXISTS (SELECT 1 FROM vlm_01m M "
                   "WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO)"),
             valori);
         !a.EOF_(); a.MoveNext())
        if (!a[S("FATTURA")].isNull())
            r.confronta(S("vlm_01m"), S("vlm_01tb ") + nomeOp(a[S("OPERAZIONE")].toLong(), a[S("TIPO")].str()),
                        S("incassi della bolla con la merce tutta fatturata (vanno alla fattura dell'operazione %1)")
                            .arg(a[S("FATTURA")].toLong()),
                        Currency(), a[S("INCASSATO")].cur());
}

// A note's row an invoice's copy still holds, the note held whole by no invoice (it waited again,
// the copy kept), names that invoice in its marks, as giving the other copies back left it: free,
// the whole routine would count it among what is left of the note to invoice, while the invoice
// bills it.
void righeDelleCopieRimaste(const ArchivioLetto& letto, Raccolta& r) {
    QString dove;
    QVariantList valori;
    if (letto.scelta) {
        dove = S(" AND ") + inElenchi(S("A.rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"});
        valori << valoriJson(letto.portata.operazioni) << valoriJson(letto.portata.operazioni);
    }
    for (db::Recordset a = letto.db.openRecordset(
             S("SELECT A.OPERAZIONE, A.OPESORG, A.RIGASORG, UPPER(A.TIPO) AS TIPO, IFNULL(C.OPE_ACQU, 0) AS OPE_ACQU "
               "FROM vlm_acquisiti A JOIN vlm_01cb C ON C.OPERAZIONE = A.OPESORG AND C.TIPO = A.TIPO AND "
               "C.NUMRIG = A.RIGASORG JOIN vlm_01tb T ON T.OPERAZIONE = A.OPESORG AND T.TIPO = A.TIPO WHERE "
               "UPPER(TRIM(A.COSA)) = 'COPIA' AND IFNULL(A.INTERA, 0) <> 0 AND UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01TB' "
               "AND A.OPERAZIONE <> A.OPESORG AND IFNULL(T.OPEFATDIF, 0) = 0 AND IFNULL(C.CODICE, '') <> '' AND NOT "
               "(UPPER(IFNULL(C.TEST_ACQU, '')) = 'S' AND IFNULL(C.OPE_ACQU, 0) = A.OPERAZIONE)") +
                 dove,
             valori);
         !a.EOF_(); a.MoveNext())
        r.confronta(S("vlm_01cb"), chiaveRiga(a[S("OPESORG")].toLong(), a[S("TIPO")].str(), a[S("RIGASORG")].toInt()),
                    S("OPE_ACQU (riga della copia della fattura dell'operazione %1)").arg(a[S("OPERAZIONE")].toLong()),
                    Currency::fromRaw(10000LL * a[S("OPERAZIONE")].toLong()),
                    Currency::fromRaw(10000LL * a[S("OPE_ACQU")].toLong()));
}

} // namespace

void verificaNote(const ArchivioLetto& letto, Raccolta& r) {
    preseSenzaRegistrazione(letto, r);
    if (!letto.db.tableExists(S("vlm_acquisiti")))
        return;
    figureDellaNota(letto, r);
    righeDellaNotaIntera(letto, r);
    incassiDellaNotaCheAttende(letto, r);
    incassiDellaNotaFatturata(letto, r);
    righeDelleCopieRimaste(letto, r);
}

} // namespace velmo::posting::verifica
