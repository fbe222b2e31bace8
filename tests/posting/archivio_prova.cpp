/*
 * Gives each posting test its own archive: a model database is filled once per run, and SetUp
 * copies its file, opens the copy and hands it to the working context. The tests then add the
 * codes and parties they need, post, and read the result back through the helpers here. Some
 * helpers compare stored balances with the movement rows behind them, others turn records into
 * text so that two states can be compared as strings. All of them work through db_, so they need
 * SetUp to have succeeded.
 */
#include "archivio_prova.h"

#include "support/contesto_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "schema/create.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace velmo::testing {

using vb::Currency;

// Swaps the dot for a comma before parsing, so "12.20" is read as "12,20". Text that does not
// parse fails the test without stopping it, and the caller still gets whatever parse returned.
Currency eur(const char* testo) {
    bool ok = false;
    const Currency c = Currency::parse(QString::fromLatin1(testo).replace(QLatin1Char('.'), QLatin1Char(',')), &ok);
    EXPECT_TRUE(ok) << testo;
    return c;
}

namespace {

// The archive every test starts from, made once per run and copied for each test.
class Modello {
public:
    Modello() {
        db::DatabasePtr db = schema::createDatabase(percorso(), schema::DbKind::Archive);
        db::Transaction t(*db);
        db->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, operazione, operaQ, operPREVEN, operaS, operCO) "
                                   "VALUES ('Libreria Prova', 41, 7, 7, 3, 120)"));
        // N3 is a QVariant so that it can be left without a value, as it is for every code here
        // but "4". N1 is always a number, 0 for "ES".
        struct Iva {
            const char* cod;
            double n1;
            QVariant n3;
            const char* c2;
        } codici[] = {{"22", 22, {}, ""}, {"10", 10, {}, ""}, {"4", 4, 4, ""},
                      {"ES", 0, {}, "Esente art. 10"}, {"20", 20, {}, ""}, {"21", 21, {}, ""}};
        for (const Iva& c : codici)
            db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, N3, C2) VALUES ('CI', ?, ?, ?, ?, ?)"),
                        {QLatin1String(c.cod), QStringLiteral("Iva ") + QLatin1String(c.cod), c.n1, c.n3,
                         QString::fromUtf8(c.c2)});
        for (const char* cl : {"CL-GE", "ROSSI", "BIANCHI"})
            db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"),
                        {QLatin1String(cl), QLatin1String(cl)});
        for (const char* fo : {"GEN", "FORN1"})
            db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES (?, ?)"),
                        {QLatin1String(fo), QLatin1String(fo)});
        for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                                  "0501", "0502", "0503", "0504", "0505"})
            db->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                        {QLatin1String(conto), QLatin1String(conto)});
        t.commit();
        // Closed once everything is committed, because SetUp copies the file by its path and not
        // through this connection.
        db->close();
    }
    QString percorso() const { return QDir(dir_.path()).filePath(QStringLiteral("modello.mdb")); }

private:
    // Removes the directory and the model in it when destroyed, so the Modello must outlive every
    // copy made from it.
    QTemporaryDir dir_;
};

} // namespace

void ArchivioPosting::SetUp() {
    resetContext();
    // A static local: the first test to get here builds the model, later ones reuse it, and it
    // lasts until the program ends.
    static const Modello modello;
    const QString percorso = fixture_.path(QStringLiteral("VelmomaxARC.mdb"));
    // QFile::copy does not overwrite, so the fixture's directory must not hold this file yet. A
    // failed copy ends SetUp here, with db_ not opened.
    ASSERT_TRUE(QFile::copy(modello.percorso(), percorso));
    db_ = db::Database::open(percorso);
    ctx().DBazienda = db_;
    impostaContestoContabile();
}

// The context is reset before db_ because SetUp gave it the same database as DBazienda; the
// fixture lets go of its own pointer last.
void ArchivioPosting::TearDown() {
    DialogsTest::TearDown();
    setClock({});
    resetContext();
    db_.reset();
}

// A plain insert that does not replace a code already in the model, such as "22". The description
// is built from the code: "5" becomes "Iva 5".
void ArchivioPosting::codiceIva(const QString& cod, double n1, QVariant n3, const QString& c1, const QString& c2,
                                const QString& c4) {
    db_->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, N3, C1, C2, C4) VALUES (?,?,?,?,?,?,?,?)"),
                 {QStringLiteral("CI"), cod, QStringLiteral("Iva ") + cod, n1, n3, c1, c2, c4});
}

// The code doubles as the company name, as it does in the model's own rows.
void ArchivioPosting::cliente(const QString& codice) {
    db_->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"), {codice, codice});
}

void ArchivioPosting::fornitore(const QString& codice) {
    db_->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES (?, ?)"), {codice, codice});
}

void ArchivioPosting::sottoconto(const QString& codice) {
    db_->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {codice, codice});
}

namespace {
// Only "C" and "F" are tested for, in capitals; any other type, "O" included, leads to the
// sub-accounts.
QString tabellaDi(const QString& tipo) {
    return tipo == QLatin1String("C") ? QStringLiteral("vlm_cl")
           : tipo == QLatin1String("F") ? QStringLiteral("vlm_fo")
                                        : QStringLiteral("vlm_con");
}
} // namespace

// Reads the balances as stored, without working them out. The table name goes in through arg
// because SQL cannot bind one, while the code is bound. A missing party fails the test and yields
// a default Saldo, so the caller carries on.
ArchivioPosting::Saldo ArchivioPosting::saldo(const QString& tipo, const QString& conto) {
    db::Recordset rs = db_->openRecordset(
        QStringLiteral("SELECT SALDODARE, SALDOAVERE, SALDO FROM %1 WHERE CODICE = ?").arg(tabellaDi(tipo)), {conto});
    if (rs.EOF_()) {
        ADD_FAILURE() << "no party " << tipo.toStdString() << " " << conto.toStdString();
        return {};
    }
    return {rs[QStringLiteral("SALDODARE")].cur(), rs[QStringLiteral("SALDOAVERE")].cur(), rs[QStringLiteral("SALDO")].cur()};
}

// Adds up the rows afresh, so the result owes nothing to the stored balances. Rows whose SEZIONE
// is neither "D" nor "A" are left out. The balance is debit less credit: 12,20 against 5,00 gives
// 7,20, and a larger credit gives a negative.
ArchivioPosting::Saldo ArchivioPosting::movimenti(const QString& tipo, const QString& conto) {
    Saldo s;
    db::Recordset rs = db_->openRecordset(
        QStringLiteral("SELECT SEZIONE, IMPORTODOC FROM vlm_01m WHERE TCLIFOR = ? AND CONTO = ?"), {tipo, conto});
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("D"))
            s.dare += rs[QStringLiteral("IMPORTODOC")].cur();
        else if (rs[QStringLiteral("SEZIONE")].str() == QLatin1String("A"))
            s.avere += rs[QStringLiteral("IMPORTODOC")].cur();
    }
    s.saldo = s.dare - s.avere;
    return s;
}

::testing::AssertionResult ArchivioPosting::saldiCoerenti() {
    // Mismatches are collected so that one failure lists every party that is off. The walk starts
    // from the party tables, so a movement row is counted only if its CONTO has a record there.
    QStringList errori;
    for (const char* tipo : {"C", "F", "O"}) {
        const QString t = QString::fromLatin1(tipo);
        db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT CODICE FROM %1").arg(tabellaDi(t)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString codice = rs[QStringLiteral("CODICE")].str();
            const Saldo s = saldo(t, codice);
            const Saldo m = movimenti(t, codice);
            // SALDO is compared as well as the two totals, since it is stored separately:
            // 10,00/4,00/5,00 fails against movements of 10,00/4,00/6,00 although debit and credit
            // agree.
            if (s.dare != m.dare || s.avere != m.avere || s.saldo != m.saldo)
                errori << QStringLiteral("%1 %2: saldi %3/%4/%5, movimenti %6/%7/%8")
                              .arg(t, codice, posting::calcolo::testoImporto(s.dare),
                                   posting::calcolo::testoImporto(s.avere), posting::calcolo::testoImporto(s.saldo),
                                   posting::calcolo::testoImporto(m.dare), posting::calcolo::testoImporto(m.avere),
                                   posting::calcolo::testoImporto(m.saldo));
        }
    }
    if (errori.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << errori.join(QLatin1Char('\n')).toStdString();
}

// Two equal snapshots show that these tables kept their content; a change in any other table, such
// as vlm_01c, does not show here.
QString ArchivioPosting::istantanea() {
    return contenutoTabelle({"vlm_ditt", "vlm_01m", "vlm_cl", "vlm_fo", "vlm_con", "vlm_01i", "vlm_pri", "vlm_01t"});
}

QString ArchivioPosting::contenutoTabelle(std::initializer_list<const char*> tabelle) {
    QString out;
    for (const char* t : tabelle) {
        out += QLatin1String(t) + QLatin1Char('\n');
        // Ordering by rowid keeps the text the same for unchanged tables, since SQL promises no
        // order otherwise. The name is pasted into the statement, so it must be a plain table
        // name.
        db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        for (; !rs.EOF_(); rs.MoveNext())
            out += valoriRecord(rs) + QLatin1Char('\n');
    }
    return out;
}

// Nulls get a marker of their own so that a field going from null to empty text shows up in a
// comparison.
QString ArchivioPosting::valoriRecord(const db::Recordset& rs) {
    QStringList valori;
    for (const QString& f : rs.fieldNames())
        valori << (rs[f].isNull() ? QStringLiteral("<null>") : rs[f].str());
    return valori.join(QLatin1Char('|'));
}

// The filter is pasted in as written, so it must bring its own WHERE, as in "WHERE OPERAZIONE =
// 42"; left empty, it takes every row. The ordering follows it, so it cannot carry one itself.
QStringList ArchivioPosting::righeContabili(const QString& dove) {
    QStringList out;
    db::Recordset rs = db_->openRecordset(QStringLiteral("SELECT * FROM vlm_01m %1 ORDER BY OPERAZIONE, NUMRIGA").arg(dove));
    for (; !rs.EOF_(); rs.MoveNext())
        out << QStringLiteral("%1/%2 %3 %4 %5 %6")
                   .arg(rs[QStringLiteral("OPERAZIONE")].str(), rs[QStringLiteral("NUMRIGA")].str(),
                        rs[QStringLiteral("TCLIFOR")].str(), rs[QStringLiteral("CONTO")].str(),
                        rs[QStringLiteral("SEZIONE")].str(),
                        posting::calcolo::testoImporto(rs[QStringLiteral("IMPORTODOC")].cur()));
    return out;
}

} // namespace velmo::testing
