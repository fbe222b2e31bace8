/*
 * Reads the archive for states that contradict themselves and returns a Violazione for each, with
 * the figure expected and the one found. Three independent passes append to one vector: quantities
 * left on rows marked RE, registry records with a blank key, and headers this workstation lists as
 * held while their STATUS is not set. A null portata means the whole archive. With one, the rows
 * are limited to its operations and the registries get a cheaper query, while the held headers are
 * checked the same way in both cases.
 */
#include "posting/verifica_stati.h"

#include "posting/blocchi.h"
#include "posting/verifica_lettura.h"

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The text added for a scope brings a placeholder with it, so the filter and the bound list both
// depend on portata and must change together. Null QUA and COLLI are read as 0 and do not count as
// left over.
void righeEliminate(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    for (const char* righe : {"vlm_01c", "vlm_01cb"})
        for (db::Recordset r = db.openRecordset(
                 S("SELECT OPERAZIONE, TIPO, NUMRIG, IFNULL(QUA, 0) AS QUA, IFNULL(COLLI, 0) AS COLLI FROM %1 "
                   "WHERE (TQUA = 'RE' OR INSTR(TQUA, ' ') > 0) AND UPPER(TRIM(IFNULL(TQUA, ''))) = 'RE' AND (IFNULL(QUA, 0) <> 0 OR "
                   "IFNULL(COLLI, 0) <> 0)%2")
                     .arg(QLatin1String(righe), portata ? S(" AND ") + inElenco(S("OPERAZIONE")) : QString()),
                 portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
             !r.EOF_(); r.MoveNext()) {
            const QString chiave = S("operazione ") + r[S("OPERAZIONE")].str() + QLatin1Char(' ') +
                                   r[S("TIPO")].str().toUpper() + S(" riga ") + r[S("NUMRIG")].str();
            // Expected is zero and found is what the row still holds. A row with QUA 3 and COLLI 1
            // gives two violations under the same key.
            if (!r[S("QUA")].cur().isZero())
                out.push_back({QLatin1String(righe), chiave, S("QUA della riga eliminata"), Currency(), r[S("QUA")].cur()});
            if (!r[S("COLLI")].cur().isZero())
                out.push_back({QLatin1String(righe), chiave, S("COLLI della riga eliminata"), Currency(), r[S("COLLI")].cur()});
        }
}

// Here portata only chooses the form of the query: its contents are not read, so a scoped check
// still looks at the whole of the first three registries for blank codes.
void anagrafiche(db::Database& db, std::vector<Violazione>& out, const Portata* portata) {
    struct Anagrafe {
        const char *tabella, *nome; // the name kept beside the code, or none
    } const anagrafi[] = {{"vlm_cl", nullptr}, {"vlm_fo", nullptr}, {"vlm_art", nullptr}, {"vlm_ins", "CO_NO"}};
    for (const Anagrafe& a : anagrafi) {
        // An archive without one of these tables is passed over, since the query below would fail
        // on it.
        if (!db.tableExists(S(a.tabella)))
            continue;
        // Scoped: the records with a blank code, through the code's index (a blank sorts first); a
        // code never written (NULL) and a teacher's name are left to the whole check.
        if (portata && a.nome)
            continue;
        // The text lands after the blank-code condition. The OR widens it to blank names; the AND
        // narrows it to codes below '!', the character just after the space, so '' and '  ' stay
        // in the range while a NULL code compares as NULL and drops out.
        const QString senzaNome =
            a.nome    ? S(" OR TRIM(IFNULL(%1, '')) = ''").arg(QLatin1String(a.nome))
            : portata ? S(" AND CODICE < '!'")
                      : QString();
        for (db::Recordset r = db.openRecordset(S("SELECT IFNULL(CODICE, '') AS CODICE%1 FROM %2 WHERE "
                                                  "TRIM(IFNULL(CODICE, '')) = ''%3")
                                                    .arg(a.nome ? S(", IFNULL(%1, '') AS NOME").arg(QLatin1String(a.nome))
                                                                : QString(),
                                                         QLatin1String(a.tabella), senzaNome));
             !r.EOF_(); r.MoveNext()) {
            const QString codice = r[S("CODICE")].str();
            // A record lacking both code and name is reported once, as one without code, because
            // there is no code to name it by. Expected 1 and found 0 stand for a key that should
            // be there.
            if (codice.trimmed().isEmpty())
                out.push_back({QLatin1String(a.tabella), S("record senza codice"), S("CODICE"), Currency::fromInt(1),
                               Currency()});
            else
                out.push_back({QLatin1String(a.tabella), codice, QLatin1String(a.nome) + S(" (record senza nome)"),
                               Currency::fromInt(1), Currency()});
        }
    }
}

// Takes no scope: the list of held headers comes from tenuteQui, not from a search of the archive.
void testateTenute(db::Database& db, std::vector<Violazione>& out) {
    for (const TestataBloccabile& t : tenuteQui(db)) {
        // The name is matched against fixed literals, and the literal goes into the SQL, so text
        // from the list never becomes part of a query.
        const QString n = t.tabella.trimmed().toLower();
        // Only the lockable headers' tables are read.
        const char* tabella = n == QLatin1String("vlm_01t")    ? "vlm_01t"
                              : n == QLatin1String("vlm_01tb") ? "vlm_01tb"
                              : n == QLatin1String("vlm_pr")   ? "vlm_pr"
                                                               : nullptr;
        if (!tabella)
            continue;
        const QVariant stato = db.scalar(S("SELECT IFNULL(STATUS, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                             .arg(QLatin1String(tabella)),
                                         {t.operazione, t.tipo});
        // A null STATUS is read as 0. Both a 0 and a lookup that yields no value go on to be
        // reported; a non-zero STATUS is a hold and passes.
        if (stato.isValid() && stato.toLongLong() != 0)
            continue;
        out.push_back({QLatin1String(tabella), S("operazione ") + QString::number(t.operazione) + QLatin1Char(' ') + t.tipo,
                       S("tenuta da questa postazione senza blocco in archivio"), Currency(), Currency::fromInt(1)});
    }
}

} // namespace

std::vector<Violazione> verificaStati(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    righeEliminate(db, out, portata);
    anagrafiche(db, out, portata);
    testateTenute(db, out);
    return out;
}

} // namespace velmo::posting::verifica
