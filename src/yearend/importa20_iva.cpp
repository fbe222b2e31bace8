// The VAT summaries of an imported archive linked as the current layout links them: by the
// header's operation number in OPERMAGA and its accounting number in OPERAZIONE.
#include "yearend/importa20.h"

namespace velmo::yearend {

const QString kSostaIva = QStringLiteral("imp20_01i");

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// The summaries of kind K not linked yet.
QString nonCollegati() { return kSostaIva + QStringLiteral(".TIPO = ? AND IFNULL(") + kSostaIva + QStringLiteral(".OPERMAGA, 0) = 0"); }

} // namespace

void apriSosta(db::Database& archivio) {
    archivio.execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + kSostaIva);
    // Same columns in the same order, without the key.
    archivio.execute(QStringLiteral("CREATE TEMP TABLE ") + kSostaIva + QStringLiteral(" AS SELECT * FROM main.vlm_01i"));
    archivio.execute(QStringLiteral("DELETE FROM main.vlm_01i"));
}

void collegaRiepiloghiIva(db::Database& archivio, bool aggiornaContabilitaAcquisti, const AvanzamentoImport& avanzamento) {
    const QString T = kSostaIva;
    auto mostra = [&](const QString& dove, const QVariantList& p) {
        const qint64 n = archivio.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + T + QStringLiteral(" WHERE ") + dove, p).toLongLong();
        if (n > 0) {
            if (avanzamento.titolo)
                avanzamento.titolo(QStringLiteral("Archivio movimenti di iva"));
            if (avanzamento.valore)
                avanzamento.valore(QString());
            if (avanzamento.record)
                avanzamento.record(n, n);
        }
        return n;
    };
    for (const char* k : {"VF", "NC", "AM", "BF"}) {
        const QString tipo = S(k);
        if (mostra(nonCollegati(), {tipo}) == 0)
            continue;
        const bool acquisti = tipo == QLatin1String("AM") || tipo == QLatin1String("BF");
        if (acquisti && !aggiornaContabilitaAcquisti) {
            // A purchase without invoice number posts nothing when purchases post only with an
            // invoice: its summary and its entry go (the header stays).
            const QString senzaFattura = T + QStringLiteral(".OPERAZIONE IS NOT NULL AND NOT EXISTS (SELECT 1 FROM main.vlm_01t AS t "
                                                             "WHERE t.OPERAZIONE = ") +
                                         T + QStringLiteral(".OPERAZIONE AND t.TIPO = ") + T +
                                         QStringLiteral(".TIPO AND IFNULL(t.FAT, '') <> '')");
            archivio.execute(QStringLiteral("DELETE FROM main.vlm_01m WHERE TIPOMOMA = ? AND OPERMOMA IN (SELECT ") + T +
                                 QStringLiteral(".OPERAZIONE FROM ") + T + QStringLiteral(" WHERE ") + nonCollegati() +
                                 QStringLiteral(" AND ") + senzaFattura + QStringLiteral(")"),
                             {tipo, tipo});
            archivio.execute(QStringLiteral("DELETE FROM ") + T + QStringLiteral(" WHERE ") + nonCollegati() + QStringLiteral(" AND (") + T +
                                 QStringLiteral(".OPERAZIONE IS NULL OR (") + senzaFattura + QStringLiteral("))"),
                             {tipo});
        }
        archivio.execute(QStringLiteral("UPDATE ") + T +
                             QStringLiteral(" SET OPERMAGA = t.OPERAZIONE, OPERAZIONE = t.OPERCO FROM main.vlm_01t AS t "
                                            "WHERE t.OPERAZIONE = ") +
                             T + QStringLiteral(".OPERAZIONE AND t.TIPO = ") + T + QStringLiteral(".TIPO AND ") + nonCollegati(),
                         {tipo});
        // Those whose header is not there.
        archivio.execute(QStringLiteral("DELETE FROM ") + T + QStringLiteral(" WHERE ") + nonCollegati(), {tipo});
    }
    // Linked on one side only: to a header without accounting number, or of another kind.
    if (mostra(S("1 = 1"), {}) > 0)
        archivio.execute(QStringLiteral("DELETE FROM ") + T +
                         QStringLiteral(" WHERE (IFNULL(OPERAZIONE, 0) <> 0) <> (IFNULL(OPERMAGA, 0) <> 0)"));
    try {
        archivio.execute(QStringLiteral("INSERT INTO main.vlm_01i SELECT * FROM ") + T +
                         QStringLiteral(" WHERE IFNULL(OPERMAGA, 0) <> 0"));
        // Linked to nothing at all: the key keeps one of a kind.
        archivio.execute(QStringLiteral("INSERT INTO main.vlm_01i SELECT * FROM ") + T +
                         QStringLiteral(" WHERE rowid IN (SELECT MIN(rowid) FROM ") + T +
                         QStringLiteral(" WHERE IFNULL(OPERMAGA, 0) = 0 GROUP BY UPPER(TIPO)) AND NOT EXISTS (SELECT 1 FROM "
                                        "main.vlm_01i AS i WHERE i.OPERMAGA = 0 AND i.TIPO = ") +
                         T + QStringLiteral(".TIPO)"));
    } catch (const JetError& e) {
        throw ErroreImport(QStringLiteral("Impossibile continuare: due riepiloghi iva appartengono alla stessa operazione (") +
                           e.description() + QStringLiteral(").\r\nL'archivio attuale non è stato modificato."));
    }
    archivio.execute(QStringLiteral("DROP TABLE temp.") + T);
}

} // namespace velmo::yearend
