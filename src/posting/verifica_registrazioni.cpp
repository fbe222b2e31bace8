// The archive check's entries (vlm_01m): every entry balances, dare = avere; every line names an
// account, a side ("D", "A") and a kind of account ("C", "F", "O"); one accounting number posts
// one document. And each numbered invoice, credit note or supplier's invoice that charges
// something has its own entry under its accounting number. The engine sums each registration and
// finds the lines and headers that may lack something; those few are read one by one and judged
// here. With a scope, its registrations and its documents, by index.
#include "posting/tipi_movimento.h"
#include "posting/verifica_funzioni.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"

#include <algorithm>
#include <cstring>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

// The scope's registrations, after a WHERE or an AND.
QString registrazioniScelte(const ArchivioLetto& letto, const char* congiunzione) {
    return letto.scelta ? QLatin1String(congiunzione) + inElenco(S("OPERAZIONE")) : QString();
}
QVariantList valoriRegistrazioni(const ArchivioLetto& letto) {
    return letto.scelta ? QVariantList{valoriJson(letto.portata.registrazioni)} : QVariantList{};
}

// What the engine sums of a registration's lines: its debits and credits, whether a line may
// lack its account, side or kind of account, whether its stock lines may name two documents.
struct StatoRegistrazione {
    quint64 dare, avere;
    bool incompleta, dueDocumenti, documento;
    qint64 opermoma;
    int lunghezza; // of the first stock line's kind; -1: a value not compared here
    char tipomoma[24];
};
constexpr qint64 Incompleta = 1, Sbilanciata = 2, DueDocumenti = 4;

void passoRegistrazione(StatoRegistrazione& s, sqlite3_value** a) {
    const int lato = valore::lettera(a[0], "DA");
    if (lato == 1)
        s.dare += quint64(valore::cur(a[1]));
    else if (lato == 2)
        s.avere += quint64(valore::cur(a[1]));
    if (lato == 0 || valore::lettera(a[2], "CFO") == 0 || !valore::pieno(a[3]))
        s.incompleta = true;
    if (!valore::vero(a[4]))
        return;
    // The document a stock line names: its operation and its kind as stored.
    const qint64 op = valore::intero(a[5]);
    const int tipo = sqlite3_value_type(a[6]);
    const QByteArrayView b = byte(a[6]);
    const int lunghezza = tipo == SQLITE_NULL ? 0 : tipo == SQLITE_TEXT && b.size() <= 24 ? int(b.size()) : -1;
    if (!s.documento) {
        s.documento = true;
        s.opermoma = op;
        s.lunghezza = lunghezza;
        if (lunghezza > 0)
            std::memcpy(s.tipomoma, b.data(), size_t(lunghezza));
        return;
    }
    if (lunghezza < 0 || s.lunghezza < 0 || op != s.opermoma || lunghezza != s.lunghezza ||
        std::memcmp(s.tipomoma, b.data(), size_t(lunghezza)) != 0)
        s.dueDocumenti = true;
}

void fineRegistrazione(sqlite3_context* c, const StatoRegistrazione* s) {
    const qint64 segni = !s ? 0
                            : (s->incompleta ? Incompleta : 0) | (s->dare != s->avere ? Sbilanciata : 0) |
                                  (s->dueDocumenti ? DueDocumenti : 0);
    if (segni == 0) {
        sqlite3_result_null(c);
        return;
    }
    const qint64 tre[3] = {segni, qint64(s->dare), qint64(s->avere)};
    sqlite3_result_blob(c, tre, sizeof(tre), SQLITE_TRANSIENT);
}

} // namespace

void funzioniRegistrazioni(sqlite3* h) {
    registraAggregato<StatoRegistrazione, passoRegistrazione, fineRegistrazione>(h, "verifica_registrazione", 7);
}

// Entries: balanced, every line with account and side. The engine judges each registration's
// lines; a registration it finds wanting has its lines read and named here.
void verificaRegistrazioni(const ArchivioLetto& letto, Raccolta& r) {
    db::Database& db = letto.db;
    struct Segnata {
        qint64 operazione, segni;
        Currency dare, avere;
    };
    std::vector<Segnata> segnate;
    for (db::Recordset q = db.openRecordset(
             S("SELECT OPERAZIONE, verifica_registrazione(SEZIONE, IMPORTODOC, TCLIFOR, CONTO, DAMAGAZZ, OPERMOMA, "
               "TIPOMOMA) AS Q FROM vlm_01m") +
                 registrazioniScelte(letto, " WHERE ") + S(" GROUP BY OPERAZIONE HAVING Q IS NOT NULL ORDER BY OPERAZIONE"),
             valoriRegistrazioni(letto));
         !q.EOF_(); q.MoveNext()) {
        qint64 tre[3] = {0, 0, 0};
        const QByteArray b = q[S("Q")].value().toByteArray();
        if (b.size() == sizeof(tre))
            std::memcpy(tre, b.constData(), sizeof(tre));
        segnate.push_back({q[S("OPERAZIONE")].toLong(), tre[0], Currency::fromRaw(tre[1]), Currency::fromRaw(tre[2])});
    }
    // The lines lacking an account, a side or a kind of account, in the journal's order.
    for (const Segnata& g : segnate) {
        if (!(g.segni & Incompleta))
            continue;
        for (db::Recordset m = db.openRecordset(S("SELECT OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                                  "IMPORTODOC FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA"),
                                                {g.operazione});
             !m.EOF_(); m.MoveNext()) {
            const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
            const QString conto = m[S("CONTO")].str().trimmed();
            const QString sezione = m[S("SEZIONE")].str().trimmed().toUpper();
            const Currency importo = m[S("IMPORTODOC")].cur();
            if (!conto.isEmpty() && in(sezione, {"D", "A"}) && in(tc, {"C", "F", "O"}))
                continue;
            const QString chiave = S("registrazione ") + QString::number(g.operazione) + S(" riga ") + m[S("NUMRIGA")].str() +
                                   S(" (") + nomeOp(m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str()) + S(")");
            if (conto.isEmpty())
                r.confronta(S("vlm_01m"), chiave, S("riga senza conto"), Currency(), importo);
            if (!in(sezione, {"D", "A"}))
                r.confronta(S("vlm_01m"), chiave, S("riga senza sezione (") + sezione + S(")"), Currency(), importo);
            if (!in(tc, {"C", "F", "O"}))
                r.confronta(S("vlm_01m"), chiave, S("riga senza tipo di conto (") + tc + S(")"), Currency(), importo);
        }
    }
    for (const Segnata& g : segnate)
        if (g.segni & Sbilanciata)
            r.confronta(S("vlm_01m"), S("registrazione ") + QString::number(g.operazione), S("dare = avere"), g.dare, g.avere);
    // One accounting number, one document.
    for (const Segnata& g : segnate) {
        if (!(g.segni & DueDocumenti))
            continue;
        std::set<QString> docs;
        for (db::Recordset m = db.openRecordset(S("SELECT OPERMOMA, TIPOMOMA, DAMAGAZZ FROM vlm_01m WHERE OPERAZIONE = ?"),
                                                {g.operazione});
             !m.EOF_(); m.MoveNext())
            if (m[S("DAMAGAZZ")].toBool())
                docs.insert(chiaveOp(m[S("OPERMOMA")].toLong(), m[S("TIPOMOMA")].str()));
        r.confronta(S("vlm_01m"), S("registrazione ") + QString::number(g.operazione),
                    S("documenti con lo stesso numero contabile (") + QStringList(docs.begin(), docs.end()).join(S(", ")) + S(")"),
                    Currency::fromInt(1), Currency::fromInt(static_cast<int>(docs.size())));
    }
}

// A numbered invoice, credit note or supplier's invoice that charges something has its own
// entry, under its accounting number. The engine finds the headers no line of which it sees
// naming them; each is judged on its own lines and rows.
void verificaEntrateDocumenti(const ArchivioLetto& letto, Raccolta& r) {
    db::Database& db = letto.db;
    struct Senza {
        std::pair<QString, QString> chiave; // the order of the headers
        Violazione v;
    };
    std::vector<Senza> senza;
    for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
        const bool operazioni = QLatin1String(tabella) == QLatin1String("vlm_01t");
        const QString tipo = S("UPPER(%1)").arg(trimmed(S("T.TIPO")));
        const QString fat = trimmed(S("T.FAT"));
        db::Recordset h = db.openRecordset(
            S("SELECT T.OPERAZIONE, T.TIPO, T.FAT, T.OPERCO, T.OPE_AP, T.TOTALEL, T.SPESETRA, T.SPESEFAT, T.SPESEESE FROM "
              "%1 T WHERE T.FAT IS NOT NULL AND T.FAT <> '' AND IFNULL(%4 NOT IN ('', '0'), 0) AND %2 IN (%3) AND NOT "
              "(IFNULL(T.TOTALEL, 0) = 0 AND "
              "IFNULL(T.SPESETRA, 0) = 0 AND IFNULL(T.SPESEFAT, 0) = 0 AND IFNULL(T.SPESEESE, 0) = 0) AND NOT EXISTS "
              "(SELECT 1 FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND "
              "(IFNULL(T.OPERCO, 0) = 0 OR M.OPERAZIONE = T.OPERCO))")
                    .arg(QLatin1String(tabella), tipo, S(operazioni ? "'AM', 'BF', 'VF', 'NC'" : "'AM', 'BF'"), fat) +
                (letto.scelta ? S(" AND ") + inElenco(S("T.OPERAZIONE")) : QString()),
            letto.scelta ? QVariantList{valoriJson(letto.portata.operazioni)} : QVariantList{});
        for (; !h.EOF_(); h.MoveNext()) {
            Testata t;
            t.tabella = S(tabella);
            t.operazione = h[S("OPERAZIONE")].toLong();
            t.tipo = h[S("TIPO")].str();
            t.fat = h[S("FAT")].str().trimmed();
            t.operco = h[S("OPERCO")].toLong();
            t.opeAp = h[S("OPE_AP")].toLong();
            t.spesetra = h[S("SPESETRA")].cur();
            t.spesefat = h[S("SPESEFAT")].cur();
            t.speseese = h[S("SPESEESE")].cur();
            const QString tipoU = t.tipo.trimmed().toUpper();
            if (t.fat.isEmpty() || t.fat == QLatin1String("0"))
                continue;
            if (h[S("TOTALEL")].cur().isZero() && (t.spesetra + t.spesefat + t.speseese).isZero())
                continue;
            // Its own lines and its rows, as the check reads them.
            bool presente = false;
            for (db::Recordset m = db.openRecordset(S("SELECT OPERAZIONE, TIPOMOMA FROM vlm_01m WHERE OPERMOMA = ?"),
                                                    {t.operazione});
                 !m.EOF_() && !presente; m.MoveNext())
                presente = m[S("TIPOMOMA")].str().trimmed().toUpper() == tipoU &&
                           (t.operco == 0 || m[S("OPERAZIONE")].toLong() == t.operco);
            if (presente)
                continue;
            std::vector<Riga> righe = righeDelDocumento(db, t.tabella, t.operazione, t.tipo);
            for (const Riga& x : righe)
                t.righe.push_back(&x);
            if (riportata(t))
                continue;
            senza.push_back({{t.tabella, chiaveOp(t.operazione, t.tipo)},
                             {S("vlm_01m"), nomeOp(t.operazione, t.tipo),
                              S("registrazione del documento ") + t.fat + S(" (") + t.tabella + S(")"), Currency::fromInt(1),
                              Currency()}});
        }
    }
    std::stable_sort(senza.begin(), senza.end(), [](const Senza& a, const Senza& b) { return a.chiave < b.chiave; });
    for (const Senza& s : senza)
        r.confronta(s.v.tabella, s.v.chiave, s.v.voce, s.v.atteso, s.v.trovato);
}

} // namespace velmo::posting::verifica
