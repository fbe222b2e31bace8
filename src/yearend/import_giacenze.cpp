/*
 * Replaces the open archive's opening stock with the quantities of an older archive. The source
 * rows are first read into memory and sorted; then one transaction removes the old opening rows,
 * writes one new row per source row, sets each article's total and rebuilds the counters. The set
 * of article and store pairs links the two halves: it collects what was removed and what was
 * added, so both get recalculated. Failures reach the caller as ErroreImport.
 */
#include "yearend/import_giacenze.h"

#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/vb.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <set>
#include <vector>

namespace velmo::yearend {

namespace {

struct RigaGiacenza {
    QString codice;
    vb::Currency quantita;
};

// Turns whatever type the source field has into Currency. Integers take their own path so that
// they do not pass through a double; null, invalid or unreadable values count as zero, so such a
// row is still imported with quantity 0.
vb::Currency quantita(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<vb::Currency>())
        return v.value<vb::Currency>();
    if (v.userType() == QMetaType::LongLong || v.userType() == QMetaType::Int)
        return vb::Currency::fromInt(v.toLongLong());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? vb::Currency::fromDouble(d) : vb::Currency();
}

} // namespace

EsitoGiacenze importaGiacenze(Archivio20& origine, db::Database& archivio, QuantitaGiacenza scelta, const QString& deposito,
                              const AvanzamentoImport& avanzamento) {
    const QString tabella = QStringLiteral("vlm_01s");
    // Tested before anything is read, so that a source without stock gets its own message.
    if (origine.tabella(tabella).isEmpty())
        throw ErroreImport(QStringLiteral("Impossibile continuare: l'archivio scelto non contiene le giacenze degli articoli."));
    EsitoGiacenze esito;
    std::vector<RigaGiacenza> righe;
    try {
        const QStringList campi = origine.campi(tabella);
        // Positions are looked up by name, ignoring case, because the rows arrive as plain value
        // lists; -1 marks a column not found.
        int cCodice = -1, cQuantita = -1;
        const QLatin1String nomeQuantita(scelta == QuantitaGiacenza::Iniziale ? "giaini" : "giacenza");
        for (int i = 0; i < int(campi.size()); ++i) {
            if (campi[i].compare(QLatin1String("codice"), Qt::CaseInsensitive) == 0)
                cCodice = i;
            if (campi[i].compare(nomeQuantita, Qt::CaseInsensitive) == 0)
                cQuantita = i;
        }
        // Thrown as JetError on purpose: the catch below turns it into the same "not readable"
        // message as a failed read.
        if (cCodice < 0 || cQuantita < 0)
            throw JetError(jet::ItemNotFound, QStringLiteral("campo %1 mancante").arg(cCodice < 0 ? QStringLiteral("codice") : nomeQuantita));
        origine.leggi(tabella, [&](const QVariantList& r) {
            const QVariant c = r.value(cCodice);
            const QString codice = c.isValid() && !c.isNull() ? c.toString() : QString();
            if (codice.isEmpty()) {
                ++esito.senzaCodice; // no article to write to
                return true;
            }
            righe.push_back({codice, quantita(r.value(cQuantita))});
            return true;
        });
    } catch (const JetError& e) {
        throw ErroreImport(QStringLiteral("Impossibile continuare: le giacenze dell'archivio scelto non sono leggibili (") +
                           e.description() + QStringLiteral(")."));
    }
    // With no usable row the function returns before the delete, so the existing opening stock
    // stays; the count of rows without code is still reported.
    if (righe.empty())
        return esito;
    // In order of article code, as the source is read.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaGiacenza& a, const RigaGiacenza& b) {
        // Ignoring case puts the spellings of one code side by side, and the stable sort keeps
        // them in source order, so the spelling read first is the one kept in codici.
        return a.codice.compare(b.codice, Qt::CaseInsensitive) < 0;
    });

    const Context& c = ctx();
    // Taken once, so every row of the import carries the same time.
    const QString ora = now().time().toString(QStringLiteral("HH:mm:ss"));
    try {
        // Everything from here to the commit stands or falls together; the messages saying that
        // the archive was not modified depend on it.
        db::Transaction tr(archivio);
        // Every store and article whose opening rows go, to rebuild its counters afterwards.
        std::set<std::pair<QString, QString>> daRicalcolare;
        {
            // This must run before the delete, which removes the only trace of these pairs. An
            // article absent from the source would otherwise keep counters that include its old
            // opening stock.
            db::Recordset gi = archivio.openRecordset(
                QStringLiteral("SELECT DISTINCT CODICE, MAGA FROM vlm_01c WHERE TQUA = 'GI' AND CODICE IS NOT NULL"));
            for (; !gi.EOF_(); gi.MoveNext())
                daRicalcolare.insert({gi[QStringLiteral("CODICE")].str(), gi[QStringLiteral("MAGA")].str()});
        }
        // Clears the opening rows of all stores, so a second import replaces the first and does
        // not add to it.
        archivio.execute(QStringLiteral("DELETE FROM vlm_01c WHERE TQUA = 'GI'"));
        QHash<QString, vb::Currency> somme; // code upper -> opening stock
        QHash<QString, QString> codici;     // code upper -> as written first
        qint64 n = 0;
        for (const RigaGiacenza& r : righe) {
            ++n;
            // Reports every 200 rows and at the last one: 450 rows give reports at 200, 400 and
            // 450. Callbacks left unset are skipped.
            if (avanzamento.record && (n % 200 == 0 || n == qint64(righe.size())))
                avanzamento.record(n, qint64(righe.size()));
            if (avanzamento.valore && (n % 200 == 0 || n == qint64(righe.size())))
                avanzamento.valore(r.codice);
            // Codes differing only in case are one article. Rows "ab1" with 3 and "AB1" with 2
            // share the key "AB1": two opening rows are written, but one total of 5 is stored
            // under "ab1".
            const QString chiave = r.codice.toUpper();
            if (!codici.contains(chiave)) {
                codici.insert(chiave, r.codice);
                // Done once per key. An article or stock row that does not exist is created with
                // just its key fields, since the GIAINI update below changes existing rows only.
                if (!archivio.scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {r.codice}).isValid())
                    archivio.execute(QStringLiteral("INSERT INTO vlm_art (CODICE) VALUES (?)"), {r.codice});
                if (!archivio.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {r.codice, deposito})
                         .isValid())
                    archivio.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {r.codice, deposito});
            }
            somme[chiave] += r.quantita;
            // The row number n runs through the whole import and not per article, which keeps rows
            // of the same article apart under the shared operation -9999.
            archivio.execute(
                QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, TQUA, NUMRIG, CODICE, MAGA, QUA, PREZZO, SCO1, SCO2, SCO3, SCO4, "
                               "COLLI, VARIAZ, TEST_ACQU, OPE_ACQU, CLIFOR, TCLIFOR, FORNIT, PRODUT, CODIVA, NUMPER, TMOV, TIPOF, "
                               "UTENTE, DATAOP, ORA) VALUES (-9999, 'GI', 'GI', ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 'N', 0, '', '', '', '', "
                               "'', '', '', '', ?, ?, ?)"),
                {n, r.codice, deposito, r.quantita.toVariant(), c.UTENTEcorrente, c.DATAlavoro, ora});
            daRicalcolare.insert({codici.value(chiave), deposito});
            ++esito.righe;
        }
        // Written after the loop because an article's total is complete only once all its rows
        // have been added.
        for (auto it = somme.cbegin(); it != somme.cend(); ++it)
            archivio.execute(QStringLiteral("UPDATE vlm_01s SET GIAINI = ? WHERE CODICE = ? AND MAGA = ?"),
                             {it.value().toVariant(), codici.value(it.key()), deposito});
        if (avanzamento.titolo)
            avanzamento.titolo(QStringLiteral("Ricalcolo progressivi"));
        // Elements of a set are const, so the recalculation gets local copies to work on.
        for (const auto& [codice, magazzino] : daRicalcolare) {
            QString cod = codice, mag = magazzino, tipo, chiave, modo = QStringLiteral("RICALCOLI"), errori;
            // A single failed recalculation abandons the whole import: the throw leaves the block
            // before the commit.
            if (!articles::RICALCOLAprogressivi(cod, mag, tipo, chiave, modo, false, errori))
                throw ErroreImport(QStringLiteral("Impossibile continuare: ") + errori.trimmed() +
                                   QStringLiteral("\r\nL'archivio attuale non è stato modificato."));
        }
        tr.commit();
    } catch (const JetError& e) {
        // Only database errors are reworded here; an ErroreImport from the recalculation is
        // another type and passes through with its own message.
        throw ErroreImport(QStringLiteral("Impossibile continuare: errore nell'archivio (") + QString::number(e.number()) +
                           QStringLiteral(") ") + e.description() + QStringLiteral("\r\nL'archivio attuale non è stato modificato."));
    }
    return esito;
}

} // namespace velmo::yearend
