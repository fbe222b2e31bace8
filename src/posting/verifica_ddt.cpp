#include "posting/verifica_ddt.h"

#include "platform/db.h"
#include "posting/filtri_movimenti.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"

#include <cstring>
#include <map>
#include <set>

#include <utility>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The rows of goods of each note (not its consignment, bought or not), and those of them still
// open: not taken whole by an acquisition nor into an invoice.
QString righe(const char* tabella) {
    const QString merce = S("FROM %1 C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO AND "
                            "IFNULL(C.CODICE, '') <> ''")
                              .arg(QLatin1String(tabella));
    return S("(SELECT COUNT(*) ") + merce + S(" AND IFNULL(C.TQUA, '') NOT IN ('CD', 'DC')) AS MERCE, (SELECT COUNT(*) ") +
           merce + S(" AND IFNULL(C.TQUA, '') <> 'CD' AND IFNULL(C.OPE_ACQU, 0) = 0 AND IFNULL(C.OPEFATDIF, 0) = 0) AS APERTE");
}

// The program's closing of a note: the marks its acquisitions left when they took its last row
// waiting (acquisiti.h). A note marked "N" without them is a person's "Da NON fatturare".
QString chiusure(db::Database& db, const char* testata) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return S("0 AS CHIUSE");
    return S("(SELECT COUNT(*) FROM vlm_acquisiti A WHERE A.OPESORG = T.OPERAZIONE AND A.TIPO = T.TIPO AND "
             "UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = '%1' AND IFNULL(A.CHIUDE, 0) <> 0) AS CHIUSE")
        .arg(QString::fromLatin1(testata).toUpper());
}

} // namespace

// Scoped: a note of the scope, or one an invoice of the scope took (`alias` the note's header).
QString noteScelte(const Portata* portata, const QString& alias, const char* testata) {
    return portata ? S(" AND ") + inElenchi(alias + S(".rowid"), QLatin1String(testata), {"OPERAZIONE", "OPEFATDIF"})
                   : QString();
}

QVariantList valoriNote(const Portata* portata) {
    if (!portata)
        return {};
    const QVariant v = valoriJson(portata->operazioni);
    return {v, v};
}

std::vector<Violazione> verificaDdtFatturati(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    struct Archivio {
        const char *testata, *righe, *condizione;
    } const archivi[] = {
        // The delivery notes of customers and suppliers, of goods loaded or returned.
        {"vlm_01tb", "vlm_01cb", "UPPER(T.TIPO) IN ('AM', 'BF', 'VF')"},
        // A supplier's note kept among the operations: a load without its invoice number.
        // Only one an acquisition closed, or a row of which is acquired or invoiced, may be found
        // wanting: the others are read no further.
        {"vlm_01t", "vlm_01c",
         "UPPER(T.TIPO) = 'AM' AND IFNULL(T.FAT, '') IN ('', '0') AND (T.OPERAZIONE IN (SELECT OPERAZIONE FROM vlm_01c "
         "WHERE IFNULL(OPE_ACQU, 0) <> 0 OR IFNULL(OPEFATDIF, 0) <> 0)%1)"},
    };
    const QString chiuse =
        db.tableExists(S("vlm_acquisiti")) ? S(" OR T.OPERAZIONE IN (SELECT OPESORG FROM vlm_acquisiti WHERE IFNULL(CHIUDE, 0) <> 0)")
                                           : QString();
    for (const Archivio& a : archivi) {
        const bool ddt = QLatin1String(a.testata) == QLatin1String("vlm_01tb");
        // Scoped, the scope's notes by index.
        const QString condizione = ddt ? QString::fromLatin1(a.condizione)
                                   : portata ? S("UPPER(T.TIPO) = 'AM' AND IFNULL(T.FAT, '') IN ('', '0')")
                                             : QString::fromLatin1(a.condizione).arg(chiuse);
        db::Recordset rs = db.openRecordset(
            S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, UPPER(TRIM(IFNULL(T.TESTFATT, ''))) AS TESTFATT, "
              "IFNULL(T.OPEFATDIF, 0) AS OPEFATDIF, TRIM(IFNULL(T.FAT, '')) AS FAT, ") +
            righe(a.righe) + S(", ") + chiusure(db, a.testata) +
            S(" FROM %1 T WHERE %2").arg(QLatin1String(a.testata), condizione) +
                noteScelte(portata, S("T"), a.testata),
            valoriNote(portata));
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString tipo = rs[S("TIPO")].str();
            const QString fat = rs[S("FAT")].str();
            const QString nota = S("operazione ") + rs[S("OPERAZIONE")].str() + QLatin1Char(' ') + tipo;
            const qint64 chiuse = rs[S("CHIUSE")].toLong();
            if (rs[S("TESTFATT")].str() == QLatin1String("N")) {
                // The program's closing lasts while nothing is left to invoice: a row of goods given
                // back, or written after the others were taken, is offered to an invoice. A person's
                // "Da NON fatturare" stays, whatever its rows.
                const bool fatturata = (ddt && rs[S("OPEFATDIF")].toLong() != 0) ||
                                       (in(tipo, {"AM", "BF"}) && !fat.isEmpty() && fat != QLatin1String("0"));
                if (!fatturata && rs[S("APERTE")].toLong() > 0 && chiuse > 0)
                    out.push_back({QLatin1String(a.testata), nota,
                                   S("TESTFATT 'S' (righe ancora da fatturare: ") + rs[S("APERTE")].str() + QLatin1Char(')'),
                                   Currency::fromInt(1), Currency()});
                continue;
            }
            // A note waiting to be invoiced is closed by nobody: a closing mark kept would make a
            // later "Da NON fatturare" of the person's the program's, undone by the next row.
            if (chiuse > 0)
                out.push_back({S("vlm_acquisiti"), nota + S(" (") + QLatin1String(a.testata) + QLatin1Char(')'),
                               S("CHIUDE (la bolla attende la fattura)"), Currency(), Currency::fromInt(chiuse)});
            QString come;
            if (ddt && rs[S("OPEFATDIF")].toLong() != 0)
                come = S("fatturata con l'operazione ") + rs[S("OPEFATDIF")].str();
            else if (ddt && tipo == QLatin1String("AM") && !fat.isEmpty() && fat != QLatin1String("0"))
                come = S("completata con la fattura ") + fat;
            else if (ddt && tipo == QLatin1String("BF") && !fat.isEmpty() && fat != QLatin1String("0"))
                come = S("completata con la nota di credito ") + fat;
            else if (rs[S("MERCE")].toLong() > 0 && rs[S("APERTE")].toLong() == 0)
                come = S("righe tutte acquisite");
            if (come.isEmpty())
                continue;
            out.push_back({QLatin1String(a.testata), nota, S("TESTFATT 'N' (") + come + QLatin1Char(')'), Currency::fromInt(1),
                           Currency()});
        }
    }
    return out;
}

std::vector<Violazione> verificaCopieFatturate(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    // The rows another document took whole, of notes taken whole into an invoice afterwards.
    db::Recordset p = db.openRecordset(
        S("SELECT T.OPEFATDIF AS FATTURA, R.OPERAZIONE, R.NUMRIG, R.OPE_ACQU, R.CODICE, R.QUA, R.PREZZO, R.DATAOP, R.ORA "
          "FROM vlm_01tb T JOIN vlm_01cb R ON R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO WHERE UPPER(T.TIPO) = 'VF' "
          "AND IFNULL(T.OPEFATDIF, 0) NOT IN (0, T.OPERAZIONE) AND IFNULL(R.CODICE, '') <> '' AND "
          "UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND IFNULL(R.OPE_ACQU, 0) NOT IN (0, R.OPERAZIONE, T.OPEFATDIF)") +
            noteScelte(portata, S("T"), "vlm_01tb"),
        valoriNote(portata));
    // A copy repeats its source row's article, quantity, price, date and time: the invoice's
    // copies like the row are no more than the rows like it that are the invoice's: its
    // documents' rows still theirs, and the rows marked as taken by the invoice itself (the check
    // of invoiced operations marks them so; a booking given new goods keeps them so after its
    // header leaves the invoice), found through the invoice's own copy records.
    // Compared after the rows are found by their document ("+": an article's index would read
    // every row of the title); the headers of operations, with no index on the invoice that took
    // them, are reached through the article's rows.
    const QString uguale = S("CODICE = ? AND QUA = ? AND PREZZO = ? AND DATAOP IS ? AND ORA IS ?");
    const QString ugualeR = S("R.") + uguale.split(S(" AND ")).join(S(" AND R."));
    const QString dopoR = S("+") + ugualeR.split(S(" AND ")).join(S(" AND +"));
    const bool registro = db.tableExists(S("vlm_acquisiti"));
    for (; !p.EOF_(); p.MoveNext()) {
        const qint64 fattura = p[S("FATTURA")].toLong();
        const QVariantList firma{p[S("CODICE")].value(), p[S("QUA")].value(), p[S("PREZZO")].value(), p[S("DATAOP")].value(),
                                 p[S("ORA")].value()};
        const qint64 copie = db.scalar(S("SELECT COUNT(*) FROM vlm_01c R WHERE OPERAZIONE = ? AND UPPER(TIPO) = 'VF' AND "
                                         "OPEFATDIF = OPERAZIONE AND ") + dopoR,
                                       QVariantList{fattura} + firma)
                                 .toLongLong();
        qint64 proprie = 0;
        for (const auto& t : {std::pair{"vlm_01tb", "vlm_01cb"}, std::pair{"vlm_01t", "vlm_01c"}}) {
            proprie += db.scalar(S("SELECT COUNT(*) FROM %1 T JOIN %2 R ON R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO "
                                   "WHERE T.OPEFATDIF = ? AND T.OPERAZIONE <> ? AND UPPER(T.TIPO) = 'VF' AND NOT "
                                   "(UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND IFNULL(R.OPE_ACQU, 0) NOT IN (0, R.OPERAZIONE, T.OPEFATDIF)) "
                                   "AND ")
                                     .arg(QLatin1String(t.first), QLatin1String(t.second)) +
                                     (std::strcmp(t.first, "vlm_01tb") == 0 ? dopoR : ugualeR),
                                 QVariantList{fattura, fattura} + firma)
                           .toLongLong();
            if (registro)
                proprie += db.scalar(S("SELECT COUNT(*) FROM vlm_acquisiti A JOIN %2 R ON R.OPERAZIONE = A.OPESORG AND "
                                       "R.TIPO = A.TIPO AND R.NUMRIG = A.RIGASORG JOIN %1 T ON T.OPERAZIONE = R.OPERAZIONE AND "
                                       "T.TIPO = R.TIPO WHERE A.OPERAZIONE = ? AND A.TIPO = 'VF' AND UPPER(TRIM(A.COSA)) = 'COPIA' "
                                       "AND UPPER(TRIM(A.ARKIVIO)) = '%3' AND R.OPERAZIONE <> ? AND "
                                       "UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND R.OPE_ACQU = ? AND IFNULL(T.OPEFATDIF, 0) <> ? AND ")
                                         .arg(QLatin1String(t.first), QLatin1String(t.second), QString::fromLatin1(t.first).toUpper()) +
                                         dopoR,
                                     QVariantList{fattura, fattura, fattura, fattura} + firma)
                               .toLongLong();
        }
        if (copie > proprie)
            out.push_back({S("vlm_01c"), S("operazione ") + QString::number(fattura) + S(" VF"),
                           S("riga ") + p[S("NUMRIG")].str() + S(" della bolla ") + p[S("OPERAZIONE")].str() +
                               S(", presa intera dall'operazione ") + p[S("OPE_ACQU")].str() + S(", fatturata di nuovo"),
                           Currency(), Currency::fromInt(int(copie - proprie))});
    }
    return out;
}

} // namespace velmo::posting::verifica

namespace velmo::posting::verifica {

namespace {

QString nomeRiga(qint64 op, const QString& tipo, qint64 numrig) {
    return S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo + S(" riga ") + QString::number(numrig);
}

// The article rows of operation (op, tipo) in `righe`: code (upper) -> quantity, their
// further description lines apart, the rows `salta` names left out.
std::map<QString, Currency> perArticolo(db::Database& db, const QString& righe, const QString& condizione,
                                        const QVariantList& valori, const std::set<qint64>& salta) {
    std::map<QString, Currency> out;
    db::Recordset r = db.openRecordset(S("SELECT NUMRIG, CODICE, QUA, IFNULL(LEGATOA, '') AS LEGATOA FROM %1 WHERE %2")
                                           .arg(righe, condizione),
                                       valori);
    for (; !r.EOF_(); r.MoveNext()) {
        const QString codice = r[S("CODICE")].str();
        if (codice.isEmpty() || rigaDescrizione(codice, r[S("LEGATOA")].str()) || salta.count(r[S("NUMRIG")].toLong()))
            continue;
        out[codice.toUpper()] += r[S("QUA")].cur();
    }
    return out;
}

// An acquisition record of a voucher's row (an operation's) copied by invoicing the voucher whole.
bool copiaDiBuono(const db::Recordset& a) {
    return a[S("ARKIVIO")].str() == QLatin1String("VLM_01T") && a[S("COSA")].str() == QLatin1String("COPIA");
}
const char* const kNonCopiaDiBuono =
    " AND NOT (UPPER(TRIM(IFNULL(COSA, ''))) = 'COPIA' AND UPPER(TRIM(IFNULL(ARKIVIO, ''))) = 'VLM_01T')";

} // namespace

std::vector<Violazione> verificaRighePrese(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    const bool registro = db.tableExists(S("vlm_acquisiti"));

    // A row an acquisition of a delivery note's row wrote (into an invoice or another note), or
    // an invoice's copy on record, is what it took off its source row: the same article, the
    // quantity on record; a row taken whole still holds that quantity.
    if (registro) {
        db::Recordset a = db.openRecordset(
            S("SELECT A.OPERAZIONE, A.TIPO, A.NUMRIG, A.QUA, A.INTERA, A.OPESORG, A.RIGASORG, "
              "UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) AS ARKIVIO, UPPER(TRIM(A.COSA)) AS COSA, "
              "CASE WHEN R.NUMRIG IS NULL THEN 'vlm_01cb' ELSE 'vlm_01c' END AS R_TABELLA, "
              "COALESCE(R.NUMRIG, RB.NUMRIG) AS R_NUMRIG, COALESCE(R.CODICE, RB.CODICE) AS R_CODICE, "
              "COALESCE(R.QUA, RB.QUA) AS R_QUA, "
              "CASE WHEN UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01T' THEN SC.CODICE ELSE SB.CODICE END AS S_CODICE, "
              "CASE WHEN UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01T' THEN SC.QUA ELSE SB.QUA END AS S_QUA "
              "FROM vlm_acquisiti A LEFT JOIN vlm_01c R ON R.OPERAZIONE = A.OPERAZIONE AND R.TIPO = A.TIPO AND "
              "R.NUMRIG = A.NUMRIG LEFT JOIN vlm_01cb RB ON R.NUMRIG IS NULL AND RB.OPERAZIONE = A.OPERAZIONE AND "
              "RB.TIPO = A.TIPO AND RB.NUMRIG = A.NUMRIG LEFT JOIN vlm_01c SC ON SC.OPERAZIONE = A.OPESORG AND SC.TIPO = A.TIPO AND "
              "SC.NUMRIG = A.RIGASORG LEFT JOIN vlm_01cb SB ON SB.OPERAZIONE = A.OPESORG AND SB.TIPO = A.TIPO AND "
              "SB.NUMRIG = A.RIGASORG WHERE IFNULL(A.SCRITTA, 0) <> 0 AND IFNULL(A.NUMRIG, 0) <> 0 AND "
              "UPPER(TRIM(A.COSA)) IN ('DDT', 'DDTVEN', 'COPIA')") +
                (portata ? S(" AND ") + inElenchi(S("A.rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"})
                         : S(" ORDER BY A.OPERAZIONE, A.TIPO, A.NUMRIG")),
            valoriNote(portata));
        for (; !a.EOF_(); a.MoveNext()) {
            const QString tipo = a[S("TIPO")].str().toUpper();
            const QString nome = nomeRiga(a[S("OPERAZIONE")].toLong(), tipo, a[S("NUMRIG")].toLong());
            const QString sorgente = (a[S("ARKIVIO")].str() == QLatin1String("VLM_01T") ? S("vlm_01c") : S("vlm_01cb")) +
                                     S(" operazione ") + a[S("OPESORG")].str() + S(" riga ") + a[S("RIGASORG")].str();
            const Currency presa = a[S("QUA")].cur();
            const QString presso = a[S("R_TABELLA")].str();
            if (a[S("R_NUMRIG")].isNull()) {
                out.push_back({S("vlm_01c"), nome, S("riga presa da ") + sorgente + S(" mancante"), presa, Currency()});
                continue;
            }
            out.push_back({presso, nome, S("QUA (quanto preso da ") + sorgente + QLatin1Char(')'), presa,
                           a[S("R_QUA")].cur()});
            if (!a[S("S_CODICE")].isNull() &&
                a[S("S_CODICE")].str().compare(a[S("R_CODICE")].str(), Qt::CaseInsensitive) != 0)
                out.push_back({presso, nome,
                               S("CODICE %1 (articolo di %2: %3)").arg(a[S("R_CODICE")].str(), sorgente, a[S("S_CODICE")].str()),
                               Currency::fromInt(1), Currency()});
            // A voucher's row goes on after its invoicing (a booking delivered in part splits its
            // row): its copies are held to its rows article by article, below.
            if (a[S("INTERA")].toBool() && !a[S("S_QUA")].isNull() && !copiaDiBuono(a))
                out.push_back({a[S("ARKIVIO")].str() == QLatin1String("VLM_01T") ? S("vlm_01c") : S("vlm_01cb"),
                               nomeRiga(a[S("OPESORG")].toLong(), tipo, a[S("RIGASORG")].toLong()),
                               S("QUA (presa intera dall'operazione ") + a[S("OPERAZIONE")].str() + QLatin1Char(')'), presa,
                               a[S("S_QUA")].cur()});
        }
    }

    // The rows an invoice copied from the documents it invoiced whole (a delivery note, a
    // voucher) are those documents' rows, article by article: what another document took
    // whole of them is that one's, and rows acquired one by one are the acquisitions'. A copy
    // of a delivery note's row on record is held to its row above, its source row with it. A document whose rows name
    // it with no document invoiced into it (a voucher's own rows, carried or not) copies
    // nothing; an invoice that is not there is another rule's.
    std::set<std::pair<qint64, QString>> fatture;
    for (db::Recordset c = db.openRecordset(
             S(portata ? "SELECT OPERAZIONE, UPPER(TIPO) FROM vlm_01c WHERE OPEFATDIF > 0 AND OPEFATDIF = OPERAZIONE"
                       : "SELECT DISTINCT OPERAZIONE, UPPER(TIPO) FROM vlm_01c WHERE OPEFATDIF > 0 AND OPEFATDIF = OPERAZIONE") +
                 (portata ? S(" AND ") + inElenco(S("OPERAZIONE")) : QString()),
             portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
         !c.EOF_(); c.MoveNext())
        fatture.insert({c.field(0).toLong(), c.field(1).str()});
    for (const char* t : {"vlm_01tb", "vlm_01t"})
        for (db::Recordset h = db.openRecordset(
                 S("SELECT %1 OPEFATDIF, UPPER(TIPO) FROM %2 T WHERE OPEFATDIF > 0 AND OPEFATDIF <> OPERAZIONE")
                         .arg(portata ? QString() : S("DISTINCT"), QLatin1String(t)) +
                     noteScelte(portata, S("T"), t),
                 valoriNote(portata));
             !h.EOF_(); h.MoveNext())
            fatture.insert({h.field(0).toLong(), h.field(1).str()});
    for (const auto& [op, tipo] : fatture) {
        if (!db.scalar(S("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {op, tipo}).isValid())
            continue;
        std::set<qint64> scritte;
        if (registro)
            for (db::Recordset a = db.openRecordset(S("SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                                      "IFNULL(SCRITTA, 0) <> 0") + S(kNonCopiaDiBuono),
                                                    {op, tipo});
                 !a.EOF_(); a.MoveNext())
                scritte.insert(a.field(0).toLong());
        // Carried from last year, a document brought its copies: those on no copy record of this
        // year's stand for documents that stayed last year's, whose check judged them.
        if (registro && db.scalar(S("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ? AND IFNULL(OPE_AP, 0) <> 0"),
                                  {op, tipo})
                            .isValid())
            for (db::Recordset c = db.openRecordset(
                     S("SELECT NUMRIG FROM vlm_01c R WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND OPEFATDIF = ?1 AND NOT EXISTS "
                       "(SELECT 1 FROM vlm_acquisiti A WHERE A.OPERAZIONE = ?1 AND A.TIPO = ?2 AND A.NUMRIG = R.NUMRIG AND "
                       "UPPER(TRIM(A.COSA)) = 'COPIA')"),
                     {op, tipo});
                 !c.EOF_(); c.MoveNext())
                scritte.insert(c.field(0).toLong());
        const std::map<QString, Currency> copie =
            perArticolo(db, S("vlm_01c"), S("OPEFATDIF = ? AND TIPO = ? AND OPERAZIONE = ?"), {op, tipo, op}, scritte);
        std::map<QString, Currency> fonti;
        QStringList documenti;
        for (const auto& [testate, righe] : {std::pair{"vlm_01tb", "vlm_01cb"}, std::pair{"vlm_01t", "vlm_01c"}}) {
            for (db::Recordset h = db.openRecordset(S("SELECT OPERAZIONE FROM %1 WHERE OPEFATDIF = ? AND TIPO = ? AND "
                                                      "OPERAZIONE <> ?")
                                                        .arg(QLatin1String(testate)),
                                                    {op, tipo, op});
                 !h.EOF_(); h.MoveNext()) {
                const qint64 doc = h.field(0).toLong();
                documenti << QString::number(doc);
                std::set<qint64> prese;
                if (registro)
                    for (db::Recordset a = db.openRecordset(
                             S("SELECT RIGASORG FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND INTERA <> 0 AND "
                               "UPPER(TRIM(IFNULL(ARKIVIO, ''))) = ?") + S(kNonCopiaDiBuono),
                             {doc, tipo, QString::fromLatin1(testate).toUpper()});
                         !a.EOF_(); a.MoveNext())
                        prese.insert(a.field(0).toLong());
                for (const auto& [codice, qua] :
                     perArticolo(db, QLatin1String(righe),
                                 S("OPERAZIONE = ? AND TIPO = ? AND NOT (UPPER(IFNULL(TEST_ACQU, '')) = 'S' AND "
                                   "IFNULL(OPE_ACQU, 0) NOT IN (0, OPERAZIONE, ?))"),
                                 {doc, tipo, op}, prese))
                    fonti[codice] += qua;
            }
        }
        // A voucher waiting again to be invoiced (one of its copies given back, or goods added)
        // left the rows the invoice still holds naming it, each on its own.
        if (registro)
            for (db::Recordset a = db.openRecordset(
                     S("SELECT DISTINCT A.OPESORG FROM vlm_acquisiti A JOIN vlm_01t T ON T.OPERAZIONE = A.OPESORG AND "
                       "T.TIPO = A.TIPO WHERE A.OPERAZIONE = ? AND A.TIPO = ? AND A.OPESORG <> A.OPERAZIONE AND "
                       "IFNULL(T.OPEFATDIF, 0) <> A.OPERAZIONE AND UPPER(TRIM(A.COSA)) = 'COPIA' AND "
                       "UPPER(TRIM(IFNULL(A.ARKIVIO, ''))) = 'VLM_01T'"),
                     {op, tipo});
                 !a.EOF_(); a.MoveNext()) {
                const qint64 doc = a.field(0).toLong();
                documenti << QString::number(doc);
                for (const auto& [codice, qua] :
                     perArticolo(db, S("vlm_01c"),
                                 S("OPERAZIONE = ? AND TIPO = ? AND UPPER(IFNULL(TEST_ACQU, '')) = 'S' AND OPE_ACQU = ?"),
                                 {doc, tipo, op}, {}))
                    fonti[codice] += qua;
            }
        if (documenti.isEmpty())
            continue;
        std::set<QString> codici;
        for (const auto& [k, v] : copie)
            codici.insert(k);
        for (const auto& [k, v] : fonti)
            codici.insert(k);
        for (const QString& k : codici) {
            const Currency f = fonti.count(k) ? fonti.at(k) : Currency();
            const Currency c = copie.count(k) ? copie.at(k) : Currency();
            if (f != c)
                out.push_back({S("vlm_01c"), S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo,
                               S("righe copiate dai documenti fatturati (%1), articolo %2")
                                   .arg(documenti.join(S(", ")), k),
                               f, c});
        }
    }
    return out;
}

} // namespace velmo::posting::verifica
