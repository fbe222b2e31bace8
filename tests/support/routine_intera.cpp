// Each document written against its whole routine (routine_intera.h).
#include "routine_intera.h"

#include "platform/jeterror.h"
#include "posting/blocchi.h"
#include "posting/riallineamento.h"

#include <QStringList>

#include <vector>

namespace velmo::testing::routine {

namespace {

// What the whole routine derives: the header's totals with what is left to collect and what was
// paid, the VAT summary and the entry's balance on each account of the document.
QString impronta(db::Database& db, const QString& tabella, qint64 operazione, const QString& tipo) {
    // The pieces come in a fixed order: the header row, the VAT row unless it is blank, then one
    // piece for each account with a balance. confronta compares the joined texts as they are, so
    // any field added here becomes part of what must agree.
    QStringList out;
    // `vuoteComeNessuna`: a line of blanks and zeros (an empty VAT summary) is the same as none.
    auto righe = [&](const QString& sql, bool vuoteComeNessuna = false) {
        // Both placeholders of each query take the operation number and the type, in that order.
        for (db::Recordset rs = db.openRecordset(sql, {operazione, tipo}); !rs.EOF_(); rs.MoveNext()) {
            QStringList campi;
            bool vuota = true;
            for (int i = 0; i < rs.fieldNames().size(); ++i) {
                campi << rs.field(i).str();
                vuota = vuota && (campi.back().trimmed().isEmpty() || campi.back() == QLatin1String("0"));
            }
            // With vuoteComeNessuna a row reading "", "0", "0" is dropped, while one reading "22",
            // "100", "22" is kept.
            if (!(vuoteComeNessuna && vuota))
                out << campi.join(QLatin1Char(' '));
        }
    };
    righe(QStringLiteral("SELECT TOTALEL, TOTALEP, TOTALEVU, TOTALEPU, TOTALEAU, TOTALEDU, ARTICV, ARTICP, ARTICVU, "
                         "ARTICPU, ARTICAU, ARTICDU, PESOCONAI, DIFFERENZA, PAGATO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella));
    // The summary to the cent: with prices without VAT a window holds its VAT to four decimals.
    QStringList iva;
    // arg replaces every %1, so k = 1 gives CIVA1, ROUND(TOTIMP1, 2), ROUND(TOTIVA1, 2).
    for (int k = 1; k <= 6; ++k)
        iva << QStringLiteral("CIVA%1, ROUND(TOTIMP%1, 2), ROUND(TOTIVA%1, 2)").arg(k);
    for (const char* c : {"IMPTRA", "IVATRA", "IMPALT", "IVAALT", "IMPESE", "IVAESE", "IMPCONAI", "IVACONAI"})
        iva << QStringLiteral("ROUND(%1, 2)").arg(QLatin1String(c));
    righe(QStringLiteral("SELECT %1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?").arg(iva.join(QStringLiteral(", "))), true);
    // Section D counts as plus and the rest as minus: 100 in D and 40 elsewhere on one account
    // give 60. An account that balances is left out, and ORDER BY keeps the text independent of
    // the order the rows were written in.
    righe(QStringLiteral("SELECT TCLIFOR, CONTO, ROUND(TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 2) FROM "
                         "vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? GROUP BY TCLIFOR, CONTO HAVING "
                         "ROUND(TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 4) <> 0 "
                         "ORDER BY TCLIFOR, CONTO"));
    return out.join(QStringLiteral(" | "));
}

} // namespace

void spia(db::Database& db) {
    // The triggers last as long as the connection, so a later call only empties the notes;
    // creating the table again would fail.
    if (spiata(db)) {
        db.execute(QStringLiteral("DELETE FROM temp.toccati"));
        return;
    }
    // The primary key and INSERT OR IGNORE keep one note per document, however many of its rows
    // are written.
    db.execute(QStringLiteral("CREATE TEMP TABLE toccati (OPERAZIONE INTEGER, TIPO TEXT, PRIMARY KEY (OPERAZIONE, TIPO))"));
    const char* const spie[][3] = {{"vlm_01c", "OPERAZIONE", "TIPO"},  {"vlm_01t", "OPERAZIONE", "TIPO"},
                                   {"vlm_01cb", "OPERAZIONE", "TIPO"}, {"vlm_01tb", "OPERAZIONE", "TIPO"},
                                   {"vlm_01i", "OPERMAGA", "TIPO"},    {"vlm_01m", "OPERMOMA", "TIPOMOMA"}};
    for (const auto& sp : spie)
        for (const char* evento : {"INSERT", "UPDATE", "DELETE"}) {
            // A DELETE trigger has no NEW row, so it takes the key from OLD. For an INSERT on
            // vlm_01i the noted values are NEW.OPERMAGA and NEW.TIPO.
            const QString riga = QLatin1String(evento) == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
            db.execute(QStringLiteral("CREATE TEMP TRIGGER spia_%1_%2 AFTER %2 ON main.%1 BEGIN INSERT OR IGNORE INTO "
                                      "toccati VALUES (%3.%4, %3.%5); END")
                           .arg(QLatin1String(sp[0]), QLatin1String(evento), riga, QLatin1String(sp[1]), QLatin1String(sp[2])));
        }
}

bool spiata(db::Database& db) {
    // sqlite_temp_master lists the temp objects of this connection alone, so a second connection
    // to the same archive answers false.
    return db.scalar(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = 'toccati'")).isValid();
}

QString confronta(db::Database& db, const std::set<qint64>& tranne) {
    QStringList out;
    std::vector<posting::TestataBloccabile> documenti;
    // The join leaves out noted documents whose header is gone. The list is complete before any
    // routine runs, because the routine's own writes fire the triggers and add to toccati.
    for (const char* tabella : {"vlm_01t", "vlm_01tb"})
        for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT t.OPERAZIONE, t.TIPO FROM temp.toccati t JOIN %1 h ON "
                                                                "h.OPERAZIONE = t.OPERAZIONE AND h.TIPO = t.TIPO ORDER BY 1, 2")
                                                     .arg(QLatin1String(tabella)));
             !rs.EOF_(); rs.MoveNext())
            if (!tranne.count(rs.field(0).toLong()))
                documenti.push_back({QLatin1String(tabella), rs.field(0).toLong(), rs.field(1).str()});
    for (const posting::TestataBloccabile& t : documenti) {
        const QString prima = impronta(db, t.tabella, t.operazione, t.tipo);
        QString dopo, titolo;
        try {
            // Nothing here commits tr, so the routine's writes, and the notes they add to toccati,
            // are taken back when the block ends. That is why dopo is read inside it, and why each
            // document starts from the archive as it was.
            db::Transaction tr(db);
            titolo = posting::riallineaDocumento(db, t);
            dopo = impronta(db, t.tabella, t.operazione, t.tipo);
        } catch (const JetError& e) {
            // A routine that fails counts as a difference, and the loop goes on to the next
            // document.
            out << QStringLiteral("operazione %1 %2: la routine non riesce (%3)").arg(t.operazione).arg(t.tipo, e.description());
            continue;
        } catch (const std::exception& e) {
            out << QStringLiteral("operazione %1 %2: la routine non riesce (%3)").arg(t.operazione).arg(t.tipo,
                                                                                          QString::fromUtf8(e.what()));
            continue;
        }
        // A document for which riallineaDocumento returns an empty title is not reported, whatever
        // dopo holds.
        if (!titolo.isEmpty() && dopo != prima)
            out << QStringLiteral("operazione %1 %2: dopo il passo %3\n    la routine intera %4").arg(t.operazione).arg(t.tipo, prima, dopo);
    }
    // With tranne holding 12 and 15 the parameter is [12,15] and their notes stay for a later
    // call; with an empty set it is [] and every note goes.
    db.execute(QStringLiteral("DELETE FROM temp.toccati WHERE OPERAZIONE NOT IN (SELECT value FROM json_each(?))"),
               {[&] {
                    QStringList v;
                    for (qint64 o : tranne)
                        v << QString::number(o);
                    return QStringLiteral("[") + v.join(QLatin1Char(',')) + QStringLiteral("]");
                }()});
    return out.join(QLatin1Char('\n'));
}

} // namespace velmo::testing::routine
