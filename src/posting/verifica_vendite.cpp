#include "posting/verifica_vendite.h"

#include "platform/db.h"
#include "posting/analisi_vendite.h"
#include "posting/filtri_movimenti.h"
#include "posting/verifica_lettura.h"

#include <QSet>

#include <set>


namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QString chiave(qint64 operazione, const QString& tipo) { return QString::number(operazione) + QLatin1Char('|') + tipo; }

QSet<QString> operazioni(db::Database& db, const QString& sql, const QVariantList& valori = {}) {
    QSet<QString> out;
    for (db::Recordset rs = db.openRecordset(sql, valori); !rs.EOF_(); rs.MoveNext())
        out.insert(chiave(rs.field(0).toLong(), rs.field(1).str().toUpper()));
    return out;
}

struct Tabelle {
    const char *righe, *testata, *codice;
};

} // namespace

std::vector<Violazione> verificaVendite(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    // Scoped: the rows of the scope's documents, and the documents that took them.
    std::set<qint64> prese;
    if (portata)
        for (const char* righe : {"vlm_01c", "vlm_01cb", "vlm_01t", "vlm_01tb"})
            for (db::Recordset rs = db.openRecordset(S("SELECT OPEFATDIF FROM %1 WHERE ").arg(QLatin1String(righe)) +
                                                         inElenco(S("OPERAZIONE")),
                                                     {valoriJson(portata->operazioni)});
                 !rs.EOF_(); rs.MoveNext())
                prese.insert(rs.field(0).toLong());
    const QString fra = portata ? S(" AND ") + inElenco(S("OPERAZIONE")) : QString();
    const QVariantList valori = portata ? QVariantList{valoriJson(prese)} : QVariantList{};
    const QSet<QString> fatture = operazioni(
        db, S("SELECT OPERAZIONE, TIPO FROM vlm_01t WHERE TRIM(IFNULL(FAT, '')) NOT IN ('', '0')") + fra, valori);
    const QSet<QString> documenti =
        operazioni(db, S("SELECT OPERAZIONE, TIPO FROM vlm_01t WHERE 1") + fra + S(" UNION SELECT OPERAZIONE, TIPO FROM vlm_01tb WHERE 1") + fra,
                   valori + valori);

    for (const Tabelle& t : {Tabelle{"vlm_01c", "vlm_01t", "01C"}, Tabelle{"vlm_01cb", "vlm_01tb", "01CB"}}) {
        const QString r = S(t.righe), h = S(t.testata);
        QString codice = S(t.codice);
        const QString sql =
            S("SELECT %1.OPERAZIONE, %1.TIPO, %1.NUMRIG, IFNULL(%1.OPEFATDIF, 0), IFNULL(%2.OPEFATDIF, 0), "
              "IFNULL(%2.FAT, ''), IFNULL(%2.BOLLA, ''), %3 FROM %1 LEFT JOIN %2 ON %1.OPERAZIONE = %2.OPERAZIONE "
              "AND %1.TIPO = %2.TIPO WHERE %1.TQUA = 'VE' AND IFNULL(%1.OPE_AP, 0) = 0")
                .arg(r, h, DOCUMENTOvenditaSql(r, h)) +
            FILTROmovimaga(codice) + (portata ? S(" AND ") + inElenco(r + S(".OPERAZIONE")) : QString());
        for (db::Recordset rs = db.openRecordset(sql, portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{});
             !rs.EOF_(); rs.MoveNext()) {
            const qint64 operazione = rs.field(0).toLong();
            const QString tipo = rs.field(1).str().toUpper();
            const QString nome = S("operazione ") + QString::number(operazione) + QLatin1Char(' ') + tipo + S(" riga ") +
                                 rs.field(2).str();
            const qint64 presa = operazionePresa(operazione, rs.field(3).toLong(), rs.field(4).toLong());
            const bool daFattura = presa != 0 && fatture.contains(chiave(presa, tipo));
            const DocumentoVendita atteso = documentoVendita(rs.field(5).str(), rs.field(6).str(), daFattura);
            const qint64 trovato = rs.field(7).toLong();
            if (trovato != qint64(atteso))
                out.push_back({r, nome, S("analisi vendite: fattura 1, DDT 2, banco 3"),
                               Currency::fromInt(int(atteso)), Currency::fromInt(int(trovato))});
            if (presa != 0 && !documenti.contains(chiave(presa, tipo)))
                out.push_back({r, nome, S("analisi vendite: presa dall'operazione ") + QString::number(presa),
                               Currency::fromInt(1), Currency()});
        }
    }
    return out;
}

} // namespace velmo::posting::verifica
