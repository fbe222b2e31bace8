/*
 * Runs five read-only checks over collections, delivery notes and copied rows, and gives what does
 * not add up as a list of Violazione. Each check is one statement or a few: SQL picks the
 * candidate rows, C++ makes the last comparison and appends table, document key, description,
 * expected figure and found figure to a shared vector. With a Portata, the same statements are
 * narrowed to its operations by an extra condition and a bound JSON list, which must be added
 * together. The checks do not depend on one another; their order only sets the order of the
 * findings.
 */
#include "posting/verifica_residui.h"

#include "posting/verifica_lettura.h"

#include <set>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString nomeOp(const QString& op, const QString& tipo) { return S("operazione ") + op + QLatin1Char(' ') + tipo; }

// Gives a condition beginning with AND, so the statement it is appended to must already end inside
// its WHERE. Pair it with valori called on the same portata: without a scope both are empty, with
// one the condition's list is the single bound value.
QString scelte(const Portata* portata, const QString& colonna) {
    return portata ? S(" AND ") + inElenco(colonna) : QString();
}
QVariantList valori(const Portata* portata) {
    return portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{};
}

// A deposit used as payment takes at most what was paid of it.
void cauzioni(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    // A null ACCONPREN counts as zero and passes. A deposit of 100 used for 115 leaves -15,
    // reported as expected 0, found -15.
    for (db::Recordset r = db.openRecordset(S("SELECT OPERAZIONE, UPPER(TIPO) AS TIPO, ACCONPREN FROM vlm_01t WHERE "
                                              "IFNULL(ACCONPREN, 0) < 0") +
                                                scelte(portata, S("OPERAZIONE")),
                                            valori(portata));
         !r.EOF_(); r.MoveNext())
        out.push_back({S("vlm_01t"), nomeOp(r[S("OPERAZIONE")].str(), r[S("TIPO")].str()),
                       S("ACCONPREN (cauzione utilizzata oltre quella versata)"), Currency(), r[S("ACCONPREN")].cur()});
}

// What the customer's lines of a document's own collections took, its own entry apart: Avere
// less Dare.
const char* const kIncassato =
    "(SELECT SUM(CASE UPPER(IFNULL(M.SEZIONE, '')) WHEN 'A' THEN M.IMPORTODOC WHEN 'D' THEN -M.IMPORTODOC ELSE 0 END) "
    "FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND M.TCLIFOR = 'C' AND "
    "IFNULL(M.OPEMAGACOLLE, 0) = 0 AND IFNULL(M.IMPORTODOC, 0) <> 0 AND IFNULL(M.DAMAGAZZ, 0) = 0 AND "
    "IFNULL(M.MOVFAT, 0) = 0 AND M.OPERAZIONE <> IFNULL(T.OPERCO, 0))";

// A delivery note invoiced into another document: what was collected on it went with its goods
// to the invoice, and nothing is collected on it since. An operation invoiced as a voucher still
// collects on its own what no invoice takes (its expenses, a booking's goods delivered after), so
// its collections are held by what it owes, not here.
void fatturatiConIncassi(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    // An OPEFATDIF of zero or equal to the note's own operation means no other invoice, so the
    // note is skipped. The sum is net: 50 collected in Avere and 50 given back in Dare make zero
    // and nothing is reported, while 50 and 20 leave 30 found against 0 expected.
    for (const char* tabella : {"vlm_01tb"})
        for (db::Recordset r = db.openRecordset(
                 S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, T.OPEFATDIF AS FATTURA, %1 AS INCASSATO FROM %2 T WHERE "
                   "IFNULL(T.OPEFATDIF, 0) NOT IN (0, T.OPERAZIONE) AND UPPER(T.TIPO) = 'VF'")
                         .arg(S(kIncassato), QLatin1String(tabella)) +
                     scelte(portata, S("T.OPERAZIONE")),
                 valori(portata));
             !r.EOF_(); r.MoveNext())
            if (!r[S("INCASSATO")].cur().isZero())
                out.push_back({S("vlm_01m"), QLatin1String(tabella) + QLatin1Char(' ') +
                                                 nomeOp(r[S("OPERAZIONE")].str(), r[S("TIPO")].str()),
                               S("incassi del documento fatturato (operazione %1)").arg(r[S("FATTURA")].str()), Currency(),
                               r[S("INCASSATO")].cur()});
}

// A payment page's collection names its own document: the number of its open item, or, without
// one, the number the document bears.
void numeroDelDocumento(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    // A template whose %1 is the header table, filled once for vlm_01t and once for vlm_01tb
    // below. It holds when a header of the collection's operation and type bears the collection's
    // number, trimmed, as either FAT or BOLLA.
    const QString bolla = S("EXISTS (SELECT 1 FROM %1 T WHERE T.OPERAZIONE = M.OPERMOMA AND T.TIPO = M.TIPOMOMA AND "
                            "(TRIM(IFNULL(T.FAT, '')) = TRIM(M.DOCUMENTO) OR TRIM(IFNULL(T.BOLLA, '')) = TRIM(M.DOCUMENTO)))");
    // PROPRIO is the number on the first line, by operation and row, that the same party has for
    // the document with DAMAGAZZ or MOVFAT set to 1; lines with a blank number or no amount are
    // passed over. NUMERATA is the fallback, 1 when either header table bears the number. The
    // unary plus on a column keeps SQLite from using an index on it, leaving the search to the
    // document's operation and type.
    db::Recordset m = db.openRecordset(
        S("SELECT M.OPERAZIONE, M.NUMRIGA, M.OPERMOMA, UPPER(M.TIPOMOMA) AS TIPO, TRIM(M.DOCUMENTO) AS DOCUMENTO, "
          "M.IMPORTODOC, (SELECT TRIM(P.DOCUMENTO) FROM vlm_01m P WHERE P.OPERMOMA = M.OPERMOMA AND P.TIPOMOMA = "
          "M.TIPOMOMA AND +P.TCLIFOR = M.TCLIFOR AND +P.CONTO = M.CONTO AND IFNULL(P.OPEMAGACOLLE, 0) = 0 AND "
          "IFNULL(P.IMPORTODOC, 0) <> 0 AND (P.DAMAGAZZ = 1 OR P.MOVFAT = 1) AND TRIM(IFNULL(P.DOCUMENTO, '')) <> '' "
          "ORDER BY P.OPERAZIONE, P.NUMRIGA LIMIT 1) AS PROPRIO, ") +
            bolla.arg(S("vlm_01t")) + S(" OR ") + bolla.arg(S("vlm_01tb")) +
            S(" AS NUMERATA FROM vlm_01m M WHERE IFNULL(M.OPERMOMA, 0) <> 0 AND IFNULL(M.OPEMAGACOLLE, 0) = 0 AND "
              "UPPER(IFNULL(M.TIPORIGA, '')) = 'P' AND %1 IN ('C', 'F') AND TRIM(IFNULL(M.DOCUMENTO, '')) <> '' AND "
              "IFNULL(M.DAMAGAZZ, 0) = 0 AND IFNULL(M.MOVFAT, 0) = 0")
                // A scope's lines by their documents, the party's kind kept off its index.
                .arg(portata ? S("+M.TCLIFOR") : S("M.TCLIFOR")) +
            scelte(portata, S("M.OPERMOMA")),
        valori(portata));
    for (; !m.EOF_(); m.MoveNext()) {
        // The open item's number takes precedence: with PROPRIO 120 a collection under 121 is
        // reported even if the header bears 121. NUMERATA decides only when PROPRIO is null.
        const bool suo = m[S("PROPRIO")].isNull() ? m[S("NUMERATA")].toLong() != 0
                                                  : m[S("PROPRIO")].str() == m[S("DOCUMENTO")].str();
        if (!suo)
            out.push_back({S("vlm_01m"),
                           S("registrazione ") + m[S("OPERAZIONE")].str() + S(" riga ") + m[S("NUMRIGA")].str() + S(" (") +
                               nomeOp(m[S("OPERMOMA")].str(), m[S("TIPO")].str()) + QLatin1Char(')'),
                           S("incasso sotto il numero %1, non del suo documento").arg(m[S("DOCUMENTO")].str()), Currency(),
                           m[S("IMPORTODOC")].cur()});
    }
}

// A note an invoice copied whole and holds whole again is that invoice's.
void noteCollegate(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    // The statement below would fail on an archive without this table; with no acquisitions
    // recorded there is nothing to compare.
    if (!db.tableExists(S("vlm_acquisiti")))
        return;
    // Pairs of (note, invoice). Several acquisition rows can link the same two documents; the set
    // keeps one pair, so a note is reported once for each invoice, in order of note number.
    std::set<std::pair<qint64, qint64>> coppie;
    for (db::Recordset a = db.openRecordset(
             S("SELECT A.OPESORG, A.OPERAZIONE FROM vlm_acquisiti A WHERE UPPER(TRIM(A.COSA)) = 'COPIA' AND "
               "UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01TB' AND UPPER(A.TIPO) = 'VF'") +
                 (portata ? S(" AND ") + inElenchi(S("A.rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}) : QString()),
             portata ? QVariantList{valoriJson(portata->operazioni), valoriJson(portata->operazioni)} : QVariantList{});
         !a.EOF_(); a.MoveNext())
        coppie.insert({a.field(0).toLong(), a.field(1).toLong()});
    for (const auto& [nota, fattura] : coppie) {
        db::Recordset h = db.openRecordset(S("SELECT UPPER(TIPO) AS TIPO, IFNULL(OPEFATDIF, 0) AS OPEFATDIF FROM vlm_01tb "
                                             "WHERE OPERAZIONE = ? AND UPPER(TIPO) = 'VF'"),
                                           {nota});
        // A note that is gone, or that already names this invoice, needs no look at its rows.
        if (h.EOF_() || h[S("OPEFATDIF")].toLong() == fattura)
            continue;
        // Two questions. The first asks for at least one goods row, since a note without any would
        // pass the second for lack of exceptions. The second looks for a goods row tied to this
        // invoice by neither OPE_ACQU nor OPEFATDIF; either link is enough. With invoice 57, rows
        // linked 57, 57 and 0 leave the note out. Rows of kind CD or DC have no say.
        const bool tutte = db.scalar(S("SELECT 1 FROM vlm_01cb WHERE OPERAZIONE = ? AND UPPER(TIPO) = 'VF' AND "
                                       "IFNULL(CODICE, '') <> '' AND IFNULL(TQUA, '') NOT IN ('CD', 'DC') LIMIT 1"),
                                     {nota})
                               .isValid() &&
                           !db.scalar(S("SELECT 1 FROM vlm_01cb WHERE OPERAZIONE = ? AND UPPER(TIPO) = 'VF' AND "
                                        "IFNULL(CODICE, '') <> '' AND IFNULL(TQUA, '') NOT IN ('CD', 'DC') AND "
                                        "IFNULL(OPE_ACQU, 0) <> ?2 AND IFNULL(OPEFATDIF, 0) <> ?2 LIMIT 1"),
                                      {nota, fattura})
                                .isValid();
        // The two figures here are operation numbers, not amounts. Currency counts in
        // ten-thousandths, so invoice 57 becomes raw 570000 and reads as 57.
        if (tutte)
            out.push_back({S("vlm_01tb"), nomeOp(QString::number(nota), h[S("TIPO")].str()),
                           S("OPEFATDIF (ogni riga nella fattura dell'operazione %1)").arg(fattura),
                           Currency::fromRaw(10000LL * fattura), Currency::fromRaw(10000LL * h[S("OPEFATDIF")].toLong())});
    }
}

// An invoice's copy of a delivery note's row stands for it: its price and discounts, while no
// other document took any of the row. (A row the dialog took is at the frame's figures, the
// note's keeping its own: verifica_note.cpp.)
void figureCopie(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return;
    // The invoice's row is looked for in vlm_01c first and in vlm_01cb only when missing there;
    // COALESCE and TABELLA follow that choice. The NOT EXISTS drops a note row that another
    // acquisition from vlm_01tb also names, whatever its COSA, the rowid telling the two records
    // apart. In a scope the list is bound twice, once for each column given to inElenchi.
    db::Recordset a = db.openRecordset(
        S("SELECT A.OPERAZIONE, UPPER(A.TIPO) AS TIPO, A.NUMRIG, A.OPESORG, A.RIGASORG, "
          "CASE WHEN R.NUMRIG IS NULL THEN 'vlm_01cb' ELSE 'vlm_01c' END AS TABELLA, "
          "COALESCE(R.PREZZO, RB.PREZZO) AS PREZZO, COALESCE(R.SCO1, RB.SCO1) AS SCO1, COALESCE(R.SCO2, RB.SCO2) AS SCO2, "
          "COALESCE(R.SCO3, RB.SCO3) AS SCO3, COALESCE(R.SCO4, RB.SCO4) AS SCO4, COALESCE(R.NUMRIG, RB.NUMRIG) AS PRESENTE, "
          "S.PREZZO AS S_PREZZO, S.SCO1 AS S_SCO1, S.SCO2 AS S_SCO2, S.SCO3 AS S_SCO3, S.SCO4 AS S_SCO4 "
          "FROM vlm_acquisiti A JOIN vlm_01cb S ON S.OPERAZIONE = A.OPESORG AND S.TIPO = A.TIPO AND S.NUMRIG = A.RIGASORG "
          "LEFT JOIN vlm_01c R ON R.OPERAZIONE = A.OPERAZIONE AND R.TIPO = A.TIPO AND R.NUMRIG = A.NUMRIG "
          "LEFT JOIN vlm_01cb RB ON R.NUMRIG IS NULL AND RB.OPERAZIONE = A.OPERAZIONE AND RB.TIPO = A.TIPO AND "
          "RB.NUMRIG = A.NUMRIG WHERE IFNULL(A.INTERA, 0) <> 0 AND IFNULL(A.SCRITTA, 0) <> 0 AND IFNULL(A.NUMRIG, 0) <> 0 "
          "AND UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01TB' AND IFNULL(S.CODICE, '') <> '' AND "
          "UPPER(TRIM(A.COSA)) = 'COPIA' AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti B WHERE B.OPESORG = A.OPESORG AND "
          "B.TIPO = A.TIPO AND B.RIGASORG = A.RIGASORG AND B.rowid <> A.rowid AND "
          "UPPER(TRIM(IFNULL(B.ARKIVIO, ''))) = 'VLM_01TB')") +
            (portata ? S(" AND ") + inElenchi(S("A.rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}) : QString()),
        portata ? QVariantList{valoriJson(portata->operazioni), valoriJson(portata->operazioni)} : QVariantList{});
    for (; !a.EOF_(); a.MoveNext()) {
        if (a[S("PRESENTE")].isNull())
            continue; // the row missing is another rule's
        const QString chiave = nomeOp(a[S("OPERAZIONE")].str(), a[S("TIPO")].str()) + S(" riga ") + a[S("NUMRIG")].str();
        const QString fonte = S("vlm_01cb operazione ") + a[S("OPESORG")].str() + S(" riga ") + a[S("RIGASORG")].str();
        // Each name is both a column alias of the statement above and, with S_ before it, the
        // alias of the note's figure. A figure added here needs both aliases there.
        for (const char* f : {"PREZZO", "SCO1", "SCO2", "SCO3", "SCO4"}) {
            const Currency suo = a[S(f)].cur(), della = a[S("S_") + S(f)].cur();
            // Figures are compared one by one and exactly, not by the net price they lead to:
            // discounts 10 and 5 copied as 5 and 10 give two findings, SCO1 and SCO2. The note's
            // figure is the expected one.
            if (suo != della)
                out.push_back({a[S("TABELLA")].str(), chiave, S("%1 (della riga presa intera da %2)").arg(S(f), fonte), della,
                               suo});
        }
    }
}

} // namespace

// A null portata checks the whole archive. An empty result means no check found a difference.
std::vector<Violazione> verificaResidui(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    cauzioni(db, out, portata);
    fatturatiConIncassi(db, out, portata);
    numeroDelDocumento(db, out, portata);
    noteCollegate(db, out, portata);
    figureCopie(db, out, portata);
    return out;
}

} // namespace velmo::posting::verifica
