// The archive check's numbers (vlm_01t, vlm_01tb): no operation number is used twice in a family
// of documents, no invoice number twice in its section and year (a sale) or of its supplier and
// year (a purchase), no delivery note's number twice in its section and year, no accounting
// number on two headers. Reads the headers of the shared reading; with a scope, the other
// invoices of each one's number too, through the number's index.
#include "posting/tipi_movimento.h"
#include "posting/verifica_regole.h"

namespace velmo::posting::verifica {

using vb::Currency;

// Numbers used twice: operations, documents, accounting numbers of documents.
void verificaNumeri(const ArchivioLetto& letto, Raccolta& r) {
    auto famiglia = [](const QString& tipo) {
        if (in(tipo, {"VF", "NC"}))
            return S("vendite");
        if (in(tipo, {"AM", "BF"}))
            return S("carichi");
        return tipo;
    };
    std::map<QString, QStringList> operazioni, documenti, contabili;
    // Scoped: the other invoices of each one's number too, through the number's index.
    std::map<std::pair<QString, QString>, Testata> altre;
    if (letto.scelta)
        for (const auto& [k, t] : letto.testate) {
            if (t.tabella != QLatin1String("vlm_01t") || t.fat.isEmpty() || t.fat == QLatin1String("0") ||
                !in(t.tipo, {"VF", "NC", "AM", "BF"}))
                continue;
            for (db::Recordset rs = letto.db.openRecordset(
                     S("SELECT OPERAZIONE, TIPO, CLIFOR, FAT, SEZIONALE, DATAFAT FROM vlm_01t WHERE TIPO = ? AND FAT = ?"),
                     {t.tipo, t.fat});
                 !rs.EOF_(); rs.MoveNext()) {
                Testata o;
                o.tabella = t.tabella;
                o.operazione = rs[S("OPERAZIONE")].toLong();
                o.tipo = rs[S("TIPO")].str();
                const std::pair<QString, QString> chiave{o.tabella, chiaveOp(o.operazione, o.tipo)};
                if (letto.testate.count(chiave))
                    continue;
                o.clifor = rs[S("CLIFOR")].str();
                o.fat = rs[S("FAT")].str().trimmed();
                o.sezionale = rs[S("SEZIONALE")].str().trimmed().toUpper();
                o.datafat = rs[S("DATAFAT")].date();
                altre[chiave] = o;
            }
        }
    // An invoice's number in its section (a sale) or of its supplier (a purchase), in its year.
    auto numeroFattura = [&](const Testata& t) {
        if (t.tabella == QLatin1String("vlm_01t") && !t.fat.isEmpty() && t.fat != QLatin1String("0")) {
            if (in(t.tipo, {"VF", "NC"}))
                documenti[S("documento ") + t.tipo + QLatin1Char(' ') + t.fat + QLatin1Char('/') + t.sezionale +
                          S(" anno ") + QString::number(t.datafat.year())]
                    << nomeOp(t.operazione, t.tipo);
            else if (in(t.tipo, {"AM", "BF"}))
                documenti[S("documento ") + t.tipo + S(" del fornitore ") + t.clifor.toUpper() + QLatin1Char(' ') +
                          t.fat + S(" anno ") + QString::number(t.datafat.year())]
                    << nomeOp(t.operazione, t.tipo);
        }
    };
    for (const auto& [k, t] : altre)
        numeroFattura(t);
    for (const auto& [k, t] : letto.testate) {
        const QString dove = t.tabella + QLatin1Char(' ') + t.tipo;
        operazioni[famiglia(t.tipo) + QLatin1Char(' ') + QString::number(t.operazione)] << dove;
        if (t.operco != 0)
            contabili[QString::number(t.operco)] << nomeOp(t.operazione, t.tipo);
        numeroFattura(t);
        if (t.tabella == QLatin1String("vlm_01tb") && !t.bolla.isEmpty() && t.bolla != QLatin1String("0") &&
            in(t.tipo, {"VF"}))
            documenti[S("bolla ") + t.bolla + QLatin1Char('/') + t.sezionaleBolla + S(" anno ") +
                      QString::number(t.databolla.year())]
                << nomeOp(t.operazione, t.tipo);
    }
    auto conta = [&](const QString& tabella, const std::map<QString, QStringList>& m, const QString& voce) {
        for (const auto& [chiave, dove] : m)
            r.confronta(tabella, chiave, voce + S(" (") + dove.join(S(", ")) + S(")"), Currency::fromInt(1),
                        Currency::fromInt(dove.size()));
    };
    conta(S("vlm_01t/vlm_01tb"), operazioni, S("numero di operazione usato più volte"));
    conta(S("vlm_01t/vlm_01tb"), documenti, S("numero di documento usato più volte"));
    conta(S("vlm_01t/vlm_01tb"), contabili, S("numero contabile usato più volte"));
}

} // namespace velmo::posting::verifica
