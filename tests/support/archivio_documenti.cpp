/*
 * Gives each test its own archive by copying a template file that is filled once per process.
 * SetUp copies the template, opens the copy and registers it in the shared context; TearDown
 * clears the context and lets the connection go. The other methods read the archive back with SQL,
 * as single values, as ledger rows in text form, or as a comparison of stored balances with the
 * movements in vlm_01m. Tests write to their copy, so what one changes does not reach the next.
 */
#include "support/archivio_documenti.h"

#include "platform/context.h"
#include "schema/create.h"
#include "support/contesto_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velmo::testing {

using vb::Currency;

namespace {

// The archive every test starts from, made once per run and copied for each test.
class ModelloDocumenti {
public:
    ModelloDocumenti() {
        db::DatabasePtr db = schema::createDatabase(percorso(), schema::DbKind::Archive);
        // One transaction covers all the inserts; without it SQLite would commit each statement on
        // its own, which is much slower.
        db::Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operCO, operPREVEN, ft1, numbolla1, nocre, "
                                   "sezio, sezioboll, IVASPTRASP, IVAESENTE) "
                                   "VALUES ('Libreria Prova', 41, 120, 7, 10, 5, 3, 2, 2, '22', 'ES')"));
        const struct {
            const char* cod;
            double n1;
        } iva[] = {{"22", 22}, {"10", 10}, {"4", 4}, {"ES", 0}};
        // "22" and "ES" are also the codes the company row names in IVASPTRASP and IVAESENTE, so
        // the two places have to change together.
        for (const auto& c : iva)
            db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                        {QLatin1String(c.cod), QStringLiteral("Iva ") + QLatin1String(c.cod), c.n1});
        const struct {
            const char* cod;
            const char* des;
            const char* c4;
            const char* c6;
        } pagamenti[] = {{"RB", "Ricevuta bancaria", "R", "Ri.Ba."},
                         {"CO", "Contanti", "C", ""},
                         {"BO", "Bonifico", "B", "Bonifico bancario"}};
        for (const auto& p : pagamenti)
            db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C4, C6) VALUES ('PA', ?, ?, ?, ?)"),
                        {QLatin1String(p.cod), QLatin1String(p.des), QLatin1String(p.c4), QLatin1String(p.c6)});
        for (const char* cl : {"CL-GE", "ROSSI", "BIANCHI"})
            db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"),
                        {QLatin1String(cl), QLatin1String(cl)});
        // The articles below carry this code in CODICEFO.
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FORN1', 'FORN1')"));
        for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                                  "0501", "0502", "0503", "0504", "0505"})
            db->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                        {QLatin1String(conto), QLatin1String(conto)});
        const struct {
            const char* codice;
            const char* codiva;
            double prezzo;
            double giacenza;
            const char* tart;
        } articoli[] = {{"LIB1", "4", 10, 50, ""}, {"CAN1", "22", 2.5, 100, ""}, {"KIT", "22", 30, 10, "C"}};
        for (const auto& a : articoli)
            db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, "
                                       "GIACENZA) VALUES (?, ?, ?, 0.5, ?, 'FORN1', ?, ?)"),
                        {QLatin1String(a.codice), QStringLiteral("Articolo ") + QLatin1String(a.codice),
                         QLatin1String(a.tart), QLatin1String(a.codiva), a.prezzo, a.giacenza});
        // The component prices are separate from the article prices: KIT adds up to 2 x 10 + 1 x 5
        // = 25 from its parts, against 30 on its own row, and CAN1 costs 2.5 when sold alone.
        db->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PREZZO) VALUES ('KIT', 'LIB1', 2, 10)"));
        db->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PREZZO) VALUES ('KIT', 'CAN1', 1, 5)"));
        // The template is later copied as a file, so the rows must be committed and the connection
        // closed before anyone copies it.
        t.commit();
        db->close();
    }
    QString percorso() const { return QDir(dir_.path()).filePath(QStringLiteral("vendite.mdb")); }

private:
    // QTemporaryDir deletes its folder when destroyed, so the path of the template is good only
    // while this object lives.
    QTemporaryDir dir_;
};

// Anything other than "C" and "F" maps to the accounts table, which is how "O" gets there.
QString tabellaDi(const QString& tipo) {
    return tipo == QLatin1String("C") ? QStringLiteral("vlm_cl")
           : tipo == QLatin1String("F") ? QStringLiteral("vlm_fo")
                                        : QStringLiteral("vlm_con");
}

} // namespace

void ArchivioDocumenti::SetUp() {
    resetContext();
    // A local static is built when the first test gets here and reused by the later ones, so the
    // cost of the schema and the inserts is paid once.
    static const ModelloDocumenti modello;
    const QString percorso = fixture_.path(QStringLiteral("VelmomaxARC.mdb"));
    // QFile::copy refuses to overwrite, so the target must not exist yet. On failure the assertion
    // leaves SetUp at once, GoogleTest skips the test body and TearDown still runs with db_ empty.
    ASSERT_TRUE(QFile::copy(modello.percorso(), percorso));
    db_ = db::Database::open(percorso);
    ctx().DBazienda = db_;
    // Called before the assignments below, so those values hold over anything it sets in the same
    // fields.
    impostaContestoContabile();
    Context& c = ctx();
    c.DEPOSITOprincipale = QStringLiteral("DP");
    c.AVVISOsottocosto = false;
    c.AVVISOprezzozero = false;
    c.AVVISOgiacenzanegativa = QStringLiteral("N");
}

void ArchivioDocumenti::TearDown() {
    DialogsTest::TearDown();
    setClock({});
    // The context was given the same DatabasePtr as db_, so both have to be let go for the fixture
    // to give up the connection.
    resetContext();
    db_.reset();
}

// Every dot becomes a comma before parsing, so "12.20" is read as "12,20". Write amounts without
// thousands separators, since those dots would turn into commas too.
Currency ArchivioDocumenti::eur(const char* testo) {
    return Currency::parse(QString::fromLatin1(testo).replace(QLatin1Char('.'), QLatin1Char(',')));
}

QVariant ArchivioDocumenti::valore(const QString& sql, const QVariantList& p) { return db_->scalar(sql, p); }

// SUM over no rows yields NULL in SQL, and saldiCoerenti counts on this conversion to make it zero
// for a party without movements.
Currency ArchivioDocumenti::importo(const QString& sql, const QVariantList& p) {
    return Currency::fromVariant(db_->scalar(sql, p));
}

::testing::AssertionResult ArchivioDocumenti::saldiCoerenti() {
    // Mismatches are collected instead of stopping at the first, so one failure message shows
    // every party that is out of step.
    QStringList errori;
    for (const char* tipo : {"C", "F", "O"}) {
        const QString t = QString::fromLatin1(tipo);
        db::Recordset rs = db_->openRecordset(
            QStringLiteral("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1").arg(tabellaDi(t)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString codice = rs[QStringLiteral("CODICE")].str();
            // Debit and credit are summed apart. With D rows of 100 and 22 and an A row of 50,
            // dare is 122 and avere 50, so the party must hold SALDODARE 122, SALDOAVERE 50 and
            // SALDO 72.
            const Currency dare = importo(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE TCLIFOR = ? AND "
                                                         "CONTO = ? AND SEZIONE = 'D'"),
                                          {t, codice});
            const Currency avere = importo(QStringLiteral("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE TCLIFOR = ? AND "
                                                          "CONTO = ? AND SEZIONE = 'A'"),
                                           {t, codice});
            const Currency sd = rs[QStringLiteral("SALDODARE")].cur(), sa = rs[QStringLiteral("SALDOAVERE")].cur(),
                           so = rs[QStringLiteral("SALDO")].cur();
            // The three figures are compared exactly, with no tolerance. Checking SALDO alone
            // would miss an amount added by mistake to both sides.
            if (sd != dare || sa != avere || so != dare - avere)
                errori << QStringLiteral("%1 %2: saldi %3/%4/%5, movimenti %6/%7")
                              .arg(t, codice, vb::Format(sd, QStringLiteral("0.00")), vb::Format(sa, QStringLiteral("0.00")),
                                   vb::Format(so, QStringLiteral("0.00")), vb::Format(dare, QStringLiteral("0.00")),
                                   vb::Format(avere, QStringLiteral("0.00")));
        }
    }
    if (errori.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << errori.join(QLatin1Char('\n')).toStdString();
}

// Rows are chosen by the document they come from (OPERMOMA, TIPOMOMA) but sorted by OPERAZIONE,
// their accounting number, so a document posted in several entries lists them in that order. A
// document with no postings gives an empty list.
QStringList ArchivioDocumenti::movimenti(qint64 operazione, const QString& tipo) {
    QStringList out;
    db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE "
                                                         "OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
                                          {operazione, tipo});
    for (; !rs.EOF_(); rs.MoveNext())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(rs[QStringLiteral("TCLIFOR")].str(), rs[QStringLiteral("CONTO")].str(),
                        rs[QStringLiteral("SEZIONE")].str(),
                        vb::Format(rs[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00")));
    return out;
}

} // namespace velmo::testing
