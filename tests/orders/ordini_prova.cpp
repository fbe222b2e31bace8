/*
 * Fills a company archive with the data that order calculations start from, and reads the
 * resulting order lines back as short texts. The set-up extends the stock archive, then each test
 * adds articles, store rows, bookings, order lines and prices through direct SQL. After its own
 * data a test takes the starting point, runs the code under test, and compares the order lines or
 * checks the whole archive against that point.
 */
#include "ordini_prova.h"

#include "platform/context.h"
#include "posting/vendita_aperta.h"

namespace velmo::testing {

void ArchivioOrdini::SetUp() {
    ArchivioMagazzino::SetUp();
    fornitore(QStringLiteral("FORN2"));
    // Runs after FORN2 is added, so that supplier gets a name too: Fornitore FORN2.
    db().execute(QStringLiteral("UPDATE vlm_fo SET RAGSOC = 'Fornitore ' || CODICE"));
    db().execute(QStringLiteral("UPDATE vlm_ditt SET anno = 2024"));
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'DP', 'Deposito principale')"));
}

void ArchivioOrdini::articoloOrdini(const QString& codice, const QString& descrizione, const QString& tart,
                                    const QString& fornitore) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, CODIVA, CODICEFO, CODICECASA, PREZZO) "
                                "VALUES (?, ?, ?, '22', ?, ?, 10)"),
                 {codice, descrizione, tart, fornitore.isEmpty() ? QVariant() : QVariant(fornitore),
                  QStringLiteral("CC-") + codice});
    // The article starts with zero stock in DP. A test that needs other counters calls deposito()
    // again, which changes this row.
    deposito(codice, QStringLiteral("DP"), 0);
}

void ArchivioOrdini::deposito(const QString& codice, const QString& maga, double giacenza, double scorta,
                              double prenotato) {
    // The update comes first and its count of changed rows decides: 0 means the article has no row
    // in that store yet, and one is inserted. Calling it twice for the same article and store
    // leaves a single row with the last values.
    if (db().execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = ?, SCORTA = ?, PRENOTATO = ? WHERE CODICE = ? AND MAGA = ?"),
                     {giacenza, scorta, prenotato, codice, maga}) == 0)
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, SCORTA, PRENOTATO) VALUES (?, ?, ?, ?, ?)"),
                     {codice, maga, giacenza, scorta, prenotato});
}

void ArchivioOrdini::prenotazione(const QString& codice, double qua, const QDate& data, const QString& stato,
                                  const QString& tipof) {
    // All bookings share operation 500, so the row number is the count of its rows plus one: 1 for
    // the first booking, 2 for the second.
    const qint64 riga = db().scalar(QStringLiteral("SELECT COUNT(*) + 1 FROM vlm_01c WHERE OPERAZIONE = 500")).toLongLong();
    db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DATAP, STATO, TIPOF, MAGA) "
                                "VALUES (500, 'VP', ?, ?, 'VP', ?, ?, ?, ?, 'DP')"),
                 {riga, codice, qua, data, stato.isEmpty() ? QVariant() : QVariant(stato), tipof});
}

// An empty codbase or tipovariante is stored as Null, not as an empty text.
void ArchivioOrdini::ordine(const QString& codice, const QString& fornitore, const QVariant& quant,
                            const QVariant& quantita, const QString& codbase, const QString& tipovariante) {
    // QUANT and QUANTITA may be Null in older archives: the columns are relaxed for the test.
    db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, CODBASE, TIPOVARIANTE) "
                                "VALUES (?, ?, 'DP', ?, ?, ?, ?)"),
                 {codice, fornitore, quant.isNull() ? QVariant(0) : quant, quantita.isNull() ? QVariant(0) : quantita,
                  codbase.isEmpty() ? QVariant() : QVariant(codbase),
                  tipovariante.isEmpty() ? QVariant() : QVariant(tipovariante)});
}

void ArchivioOrdini::prezzo(const QString& codice, const QString& fornitore, const QVariant& uprezzo, double lordo,
                            double sconto) {
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR, UPREZZO, PREZZOLORDO, ULTIMOSCONTO) "
                                "VALUES (?, ?, 'F', ?, ?, ?)"),
                 {fornitore, codice, uprezzo, lordo, sconto});
}

QStringList ArchivioOrdini::righeOrdine(const QString& codice) {
    QStringList l;
    // The code is bound twice, once for the test that switches the filter off and once for the
    // filter itself. Sorting by rowid keeps the texts in a fixed order that tests can compare.
    db::Recordset r = db().openRecordset(
        QStringLiteral("SELECT * FROM vlm_ord WHERE ? = '' OR CODICE = ? ORDER BY rowid"), {codice, codice});
    for (; !r.EOF_(); r.MoveNext()) {
        // An order of 4 pieces with nothing left to order reads "ART2 FORN1 DP 4/0". The base code
        // and the variant are added only when present, so plain lines stay short.
        QString t = r[QStringLiteral("CODICE")].str() + QLatin1Char(' ') + r[QStringLiteral("FORNIT")].str() + QLatin1Char(' ') +
                    r[QStringLiteral("MAGA")].str() + QLatin1Char(' ') + posting::testoNumero(r[QStringLiteral("QUANT")].cur()) +
                    QLatin1Char('/') + posting::testoNumero(r[QStringLiteral("QUANTITA")].cur());
        if (!r[QStringLiteral("CODBASE")].str().isEmpty())
            t += QStringLiteral(" [") + r[QStringLiteral("CODBASE")].str() + QLatin1Char(']');
        if (!r[QStringLiteral("TIPOVARIANTE")].str().isEmpty())
            t += QLatin1Char(' ') + r[QStringLiteral("TIPOVARIANTE")].str();
        l << t;
    }
    return l;
}

QString ArchivioOrdini::daOrdinare(const QString& codice, const QString& fornitore) {
    const QVariant v = db().scalar(
        QStringLiteral("SELECT QUANTITA FROM vlm_ord WHERE CODICE = ? AND FORNIT = ? ORDER BY rowid LIMIT 1"),
        {codice, fornitore});
    // An invalid value means that no line was found, which must stay distinct from a line whose
    // quantity is 0.
    return v.isValid() ? posting::testoNumero(vb::Currency::fromVariant(v)) : QStringLiteral("-");
}

::testing::AssertionResult ArchivioOrdini::archivioQuadra() {
    // The check compares with base, so partenza() has to be called after the test's data and
    // before the code under test. Only violations on vlm_ord are dropped; one on any other table
    // fails the test and is listed in the message.
    std::vector<posting::verifica::Violazione> v;
    for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(db(), base))
        if (x.tabella != QLatin1String("vlm_ord"))
            v.push_back(x);
    if (v.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "l'archivio non quadra:\n" << posting::verifica::elenco(v).toStdString();
}

} // namespace velmo::testing
