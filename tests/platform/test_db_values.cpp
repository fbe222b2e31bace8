// Values between the program and the file: Currency, Boolean, dates, Null, blobs, and the
// zero default of counters.
#include "platform/db.h"
#include "platform/db_cursor.h"
#include "platform/jeterror.h"
#include "platform/vb_liste.h"
#include "schema/registry.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>

using namespace velmo;
using vb::Currency;
namespace vt = velmo::testing;

namespace {

schema::Table valuesTable()
{
    schema::Table t;
    t.name = QStringLiteral("v");
    t.fields = {schema::counter(QStringLiteral("id")),
                schema::currency(QStringLiteral("prezzo")),
                schema::boolean(QStringLiteral("flag")),
                schema::date(QStringLiteral("giorno")),
                schema::text(QStringLiteral("testo"), 50),
                schema::zero(schema::long_(QStringLiteral("qta"))),
                schema::zero(schema::currency(QStringLiteral("totale"))),
                schema::double_(QStringLiteral("peso")),
                schema::integer(QStringLiteral("piccolo")),
                schema::binary(QStringLiteral("dati"))};
    t.primaryKey = {QStringLiteral("id")};
    return t;
}

} // namespace

class DbValues : public ::testing::Test {
protected:
    void SetUp() override { db = fx.create({valuesTable()}); }
    db::FieldValue readBack(const QString& field)
    {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM v WHERE id = ?"), {db->lastInsertRowId()});
        return rs[field];
    }
    vt::DbFixture fx;
    db::DatabasePtr db;
};

class CurrencyRoundTrip : public DbValues, public ::testing::WithParamInterface<qint64> {};

TEST_P(CurrencyRoundTrip, KeepsEveryTenThousandth)
{
    const Currency c = Currency::fromRaw(GetParam());
    db->execute(QStringLiteral("INSERT INTO v (prezzo) VALUES (?)"), {QVariant::fromValue(c)});
    const db::FieldValue f = readBack(QStringLiteral("prezzo"));
    EXPECT_EQ(f.value().metaType(), QMetaType::fromType<Currency>());
    EXPECT_EQ(f.cur().raw(), c.raw());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT typeof(prezzo) FROM v")).toString(), QStringLiteral("real"));
}

INSTANTIATE_TEST_SUITE_P(Db, CurrencyRoundTrip,
                         ::testing::Values(0, 1, -1, 12345, -12345, 10000, 123456789012345LL, -999999999999LL, 5000, 15000),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DbValues, CurrencySumsReadBackExactly)
{
    for (int i = 0; i < 10; ++i)
        db->execute(QStringLiteral("INSERT INTO v (prezzo) VALUES (?)"), {QVariant::fromValue(Currency::fromRaw(1000))}); // 0,10
    EXPECT_EQ(db::FieldValue(db->scalar(QStringLiteral("SELECT SUM(prezzo) FROM v"))).cur(), Currency::fromInt(1));
}

TEST_F(DbValues, ARecordsetRoundsAnAmountToFourDecimals)
{
    auto rs = db->openTable(QStringLiteral("v"));
    rs.AddNew();
    rs.set(QStringLiteral("prezzo"), 1.23456);
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT prezzo FROM v")).value<Currency>().raw(), 12346);
}

struct BoolCase {
    const char* stored; // SQL literal written by a statement
    bool expected;
};

class Booleans : public DbValues, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(Booleans, ReadAsTrueOrFalse)
{
    db->execute(QStringLiteral("INSERT INTO v (flag) VALUES (%1)").arg(QLatin1String(GetParam().stored)));
    const db::FieldValue f = readBack(QStringLiteral("flag"));
    EXPECT_EQ(f.value().metaType().id(), QMetaType::Bool) << GetParam().stored;
    EXPECT_EQ(f.toBool(), GetParam().expected) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(Db, Booleans,
                         ::testing::Values(BoolCase{"-1", true}, BoolCase{"1", true}, BoolCase{"TRUE", true},
                                           BoolCase{"0", false}, BoolCase{"FALSE", false}, BoolCase{"NULL", false}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DbValues, BoundBooleansAreStoredAsOneAndZero)
{
    db->execute(QStringLiteral("INSERT INTO v (flag) VALUES (?)"), {true});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM v WHERE flag = 1")).toInt(), 1);
    db->execute(QStringLiteral("INSERT INTO v (flag) VALUES (?)"), {false});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM v WHERE flag = 0")).toInt(), 1);
    // As numbers and texts, the language's True is -1 and "Vero".
    EXPECT_EQ(db::FieldValue(QVariant(true)).toInt(), -1);
    EXPECT_EQ(db::FieldValue(QVariant(true)).str(), QStringLiteral("Vero"));
}

TEST_F(DbValues, DatesAreIsoTextAndReadBackTyped)
{
    const QDate d(2024, 2, 29);
    db->execute(QStringLiteral("INSERT INTO v (giorno) VALUES (?)"), {d});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT giorno || '' FROM v")).toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(readBack(QStringLiteral("giorno")).value(), QVariant(d));
    EXPECT_EQ(readBack(QStringLiteral("giorno")).str(), QStringLiteral("29/02/2024"));

    const QDateTime dt(QDate(2024, 3, 1), QTime(17, 5, 9));
    db->execute(QStringLiteral("INSERT INTO v (giorno) VALUES (?)"), {dt});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT giorno || '' FROM v WHERE id = ?"), {db->lastInsertRowId()}).toString(),
              QStringLiteral("2024-03-01T17:05:09"));
    EXPECT_EQ(readBack(QStringLiteral("giorno")).dateTime(), dt);
    EXPECT_EQ(readBack(QStringLiteral("giorno")).date(), dt.date());

    // A date-time at midnight is the same value as the date: it compares equal to it.
    db->execute(QStringLiteral("INSERT INTO v (giorno) VALUES (?)"), {QDateTime(QDate(2024, 1, 5), QTime(0, 0))});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM v WHERE giorno = ?"), {QDate(2024, 1, 5)}).toInt(), 1);
    // Ranges and SQLite's date functions work on the stored text.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM v WHERE giorno BETWEEN ? AND ?"),
                         {QDate(2024, 1, 1), QDate(2024, 2, 29)}).toInt(), 2);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT strftime('%d', giorno) FROM v WHERE id = 2")).toString(), QStringLiteral("01"));
}

// Each row of a recordset reads its own time, whatever the row above held: the same, a second
// later, a text that is no time, the first one again.
TEST_F(DbValues, EachRowReadsItsOwnTime)
{
    const QDateTime prima(QDate(2024, 3, 1), QTime(17, 5, 9)), dopo(QDate(2024, 3, 1), QTime(17, 5, 10));
    const QVariantList valori = {prima, prima, dopo, QStringLiteral("2024-03-01T17:05:9x"), prima};
    for (const QVariant& v : valori)
        db->execute(QStringLiteral("INSERT INTO v (giorno) VALUES (?)"), {v});
    db::Recordset rs = db->openRecordset(QStringLiteral("SELECT giorno FROM v ORDER BY id"));
    for (const QVariant& v : valori) {
        ASSERT_FALSE(rs.EOF_());
        if (v.typeId() == QMetaType::QDateTime)
            EXPECT_EQ(rs[QStringLiteral("giorno")].dateTime(), v.toDateTime());
        else
            EXPECT_EQ(rs[QStringLiteral("giorno")].value(), v);
        rs.MoveNext();
    }
}

// The rows of one write bind the same days again and again: each row still stores its own day,
// whatever day or time the row before it bound, and a year the digits cannot write in between.
TEST_F(DbValues, EachRowStoresItsOwnDay)
{
    const QDate a(2024, 3, 15), b(2024, 3, 16), c(1899, 12, 30), antico(999, 1, 1);
    const QVariantList valori = {a, b, a, antico, c, b, QDateTime(a, QTime(10, 0, 5)), QDateTime(b, QTime(0, 0)), c, a};
    for (const QVariant& v : valori)
        db->execute(QStringLiteral("INSERT INTO v (giorno) VALUES (?)"), {v});
    QStringList scritti;
    db::Recordset rs = db->openRecordset(QStringLiteral("SELECT CAST(giorno AS TEXT) AS t FROM v ORDER BY id"));
    for (; !rs.EOF_(); rs.MoveNext())
        scritti << rs[QStringLiteral("t")].str();
    EXPECT_EQ(scritti, (QStringList{QStringLiteral("2024-03-15"), QStringLiteral("2024-03-16"), QStringLiteral("2024-03-15"),
                                    antico.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("1899-12-30"),
                                    QStringLiteral("2024-03-16"), QStringLiteral("2024-03-15T10:00:05"),
                                    QStringLiteral("2024-03-16"), QStringLiteral("1899-12-30"), QStringLiteral("2024-03-15")}));
}

// A cursor reads each column by the type its table declares: after the table changed and the
// statements were forgotten, and for a statement made where another one was let go.
TEST_F(DbValues, ACursorReadsAColumnAsItsTableDeclaresItNow)
{
    QString tipoData, tipoTesto;
    for (const db::FieldInfo& f : db->fields(QStringLiteral("v"))) {
        if (f.name == QLatin1String("giorno"))
            tipoData = f.declaredType;
        if (f.name == QLatin1String("testo"))
            tipoTesto = f.declaredType;
    }
    ASSERT_FALSE(tipoData.isEmpty());
    ASSERT_FALSE(tipoTesto.isEmpty());
    const auto crea = [&](const QString& tabella, const QString& tipo) {
        db->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabella));
        db->execute(QStringLiteral("CREATE TABLE %1 (x %2)").arg(tabella, tipo));
        db->execute(QStringLiteral("INSERT INTO %1 (x) VALUES ('2024-03-15')").arg(tabella));
    };
    const auto letto = [&](const QString& sql) {
        db::Cursor c(db, sql);
        EXPECT_TRUE(c.next());
        return c.field(0).value();
    };
    const QString leggiK = QStringLiteral("SELECT x FROM k");
    crea(QStringLiteral("k"), tipoData);
    EXPECT_EQ(letto(leggiK), QVariant(QDate(2024, 3, 15)));
    crea(QStringLiteral("k"), tipoTesto);
    db->clearStatementCache();
    EXPECT_EQ(letto(leggiK), QVariant(QStringLiteral("2024-03-15")));

    // Two cursors of one text at once: the first one's statement goes when it is done, and the
    // statements made after it read their own tables' types.
    crea(QStringLiteral("k"), tipoData);
    crea(QStringLiteral("k2"), tipoTesto);
    db->clearStatementCache();
    {
        db::Cursor primo(db, leggiK);
        ASSERT_TRUE(primo.next());
        EXPECT_EQ(letto(leggiK), QVariant(QDate(2024, 3, 15)));
        EXPECT_EQ(primo.field(0).value(), QVariant(QDate(2024, 3, 15)));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(letto(QStringLiteral("SELECT x FROM k2 WHERE %1 = %1").arg(i)), QVariant(QStringLiteral("2024-03-15")));
        EXPECT_EQ(letto(leggiK), QVariant(QDate(2024, 3, 15)));
    }
}

// A write's short texts are bound from room of its own: each text is stored as bound, past the
// room's end, and after a write refused halfway the same statement stores its next texts whole.
TEST_F(DbValues, TheTextsOfAWriteAreStoredAsBound)
{
    db->execute(QStringLiteral("CREATE TABLE lunghi (x TEXT, y TEXT)"));
    QVariantList parti;
    QString atteso, somma;
    for (int i = 0; i < 30; ++i) {
        const QString p = QString(100, QChar(u'a' + i % 26)) + QString::number(i);
        parti << p;
        atteso += p;
        somma += (i ? QStringLiteral(" || ?") : QStringLiteral("?"));
    }
    parti << QDate(2024, 3, 15);
    db->execute(QStringLiteral("INSERT INTO lunghi (x, y) VALUES (%1, ?)").arg(somma), parti);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT x FROM lunghi")).toString(), atteso);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT y FROM lunghi")).toString(), QStringLiteral("2024-03-15"));
    // An accented text among short ones leaves the room to the texts after it.
    const QString citta = QStringLiteral("citt\u00e0");
    db->execute(QStringLiteral("INSERT INTO lunghi (x, y) VALUES (? || ? || ?, ?)"),
                {QStringLiteral("Via "), citta, QStringLiteral(" alta"), QStringLiteral("Reso")});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT x || '/' || y FROM lunghi WHERE rowid = ?"), {db->lastInsertRowId()}).toString(),
              QStringLiteral("Via ") + citta + QStringLiteral(" alta/Reso"));

    const QString inserisci = QStringLiteral("INSERT INTO v (testo, giorno) VALUES (?, ?)");
    EXPECT_THROW(db->execute(inserisci, {QString(60, u'x'), QDate(2024, 1, 2)}), JetError);
    db->execute(inserisci, {QStringLiteral("Vendita"), QDate(2024, 1, 3)});
    db->execute(QStringLiteral("INSERT INTO v (testo) VALUES (?)"), {QStringLiteral("Reso cliente")});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT group_concat(testo || '/' || IFNULL(giorno, '-'), ';') FROM v")).toString(),
              QStringLiteral("Vendita/2024-01-03;Reso cliente/-"));
}

// Each row reads its own text, whatever the row above it holds: the same letters, one of them in
// another case, a space more, empty, Null, accented, or a byte that is no UTF-8 after the
// character of that code.
TEST_F(DbValues, EachRowOfARecordsetReadsItsOwnText)
{
    const QString citta = QStringLiteral("citt\u00e0"), e = QStringLiteral("\u00e9");
    const QVariantList testi = {QStringLiteral("Vendita"), QStringLiteral("Vendita"), QStringLiteral("vendita"),
                                QStringLiteral("Vendita "), QString(""), QString(""), QVariant(), QString(""),
                                citta, QStringLiteral("citta"), citta, citta, e};
    for (const QVariant& t : testi)
        db->execute(QStringLiteral("INSERT INTO v (testo) VALUES (?)"), {t});
    db->execute(QStringLiteral("INSERT INTO v (testo) VALUES (CAST(X'E9' AS TEXT))"));
    db::Recordset rs = db->openRecordset(QStringLiteral("SELECT testo, id FROM v ORDER BY id"));
    for (const QVariant& t : testi) {
        ASSERT_FALSE(rs.EOF_());
        EXPECT_EQ(rs[QStringLiteral("testo")].isNull(), t.isNull()) << rs[QStringLiteral("id")].toInt();
        EXPECT_EQ(rs[QStringLiteral("testo")].str(), t.toString()) << rs[QStringLiteral("id")].toInt();
        rs.MoveNext();
    }
    EXPECT_EQ(rs[QStringLiteral("testo")].str(), QString(QChar(0xFFFD)));
}

TEST_F(DbValues, NullIsStoredAndReadAsNull)
{
    db->execute(QStringLiteral("INSERT INTO v (testo, giorno, prezzo, peso) VALUES (?, ?, ?, ?)"),
                {QVariant(), QVariant(), QVariant(), QVariant()});
    for (const char* f : {"testo", "giorno", "prezzo", "peso"}) {
        const db::FieldValue v = readBack(QString::fromLatin1(f));
        EXPECT_TRUE(v.isNull()) << f;
        EXPECT_EQ(v.str(), QString()) << f;
        EXPECT_EQ(v.toInt(), 0) << f;
        EXPECT_EQ(v.cur(), Currency()) << f;
        EXPECT_FALSE(v.date().isValid()) << f;
    }
    // An empty text is not Null.
    db->execute(QStringLiteral("INSERT INTO v (testo) VALUES (?)"), {QString(QLatin1String(""))});
    EXPECT_FALSE(readBack(QStringLiteral("testo")).isNull());
}

// What each kind of value is stored as, bound from a list or from where the caller keeps it: a
// Null of a kind is Null, a text never set is an empty text, a date never set is Null.
TEST_F(DbValues, EachKindOfValueIsStoredAsItsKindSays)
{
    const QVariant valori[] = {QVariant(QMetaType::fromType<qint64>()), QVariant(QString()), QVariant(QDate()),
                               QVariant::fromValue(Currency::fromRaw(12345)), QVariant(7), QVariant(true)};
    const QString inserisci = QStringLiteral("INSERT INTO v (peso, testo, giorno, prezzo, piccolo, flag) VALUES (?, ?, ?, ?, ?, ?)");
    const QString letti = QStringLiteral("SELECT typeof(peso) || typeof(testo) || typeof(giorno) || '/' || IFNULL(testo, '-') || "
                                         "'/' || prezzo || '/' || piccolo || '/' || flag FROM v WHERE id = ?");
    const QString atteso = QStringLiteral("nulltextnull//1.2345/7/1");
    db->execute(inserisci, QVariantList(std::begin(valori), std::end(valori)));
    EXPECT_EQ(db->scalar(letti, {db->lastInsertRowId()}).toString(), atteso);
    const QVariant* dove[std::size(valori)];
    for (size_t i = 0; i < std::size(valori); ++i)
        dove[i] = &valori[i];
    EXPECT_EQ(db->execute(inserisci, dove, qsizetype(std::size(valori))), 1);
    EXPECT_EQ(db->scalar(letti, {db->lastInsertRowId()}).toString(), atteso);
    try {
        db->execute(inserisci, dove, 5);
        ADD_FAILURE() << "five values for six places";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::TooFewParameters);
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM v")).toInt(), 2);
}

TEST_F(DbValues, CountersAreZeroNotNull)
{
    db->execute(QStringLiteral("INSERT INTO v (testo) VALUES ('a')"));
    EXPECT_EQ(readBack(QStringLiteral("qta")).value(), QVariant(0));
    EXPECT_FALSE(readBack(QStringLiteral("totale")).isNull());
    // A movement adds to a counter that was never written.
    db->execute(QStringLiteral("UPDATE v SET qta = qta + ?, totale = totale + ?"), {5, QVariant::fromValue(Currency::fromInt(3))});
    EXPECT_EQ(readBack(QStringLiteral("qta")).toInt(), 5);
    EXPECT_EQ(readBack(QStringLiteral("totale")).cur(), Currency::fromInt(3));
    // A Null written into a counter is stored as 0, by a statement or by a recordset.
    db->execute(QStringLiteral("UPDATE v SET qta = ?"), {QVariant()});
    EXPECT_EQ(readBack(QStringLiteral("qta")).value(), QVariant(0));
    db->execute(QStringLiteral("INSERT INTO v (qta, flag) VALUES (NULL, NULL)"));
    EXPECT_EQ(readBack(QStringLiteral("qta")).value(), QVariant(0));
    EXPECT_EQ(readBack(QStringLiteral("flag")).value(), QVariant(false));
    auto rs = db->openTable(QStringLiteral("v"));
    rs.Edit();
    rs.set(QStringLiteral("totale"), QVariant());
    rs.Update();
    EXPECT_EQ(rs[QStringLiteral("totale")].value().value<Currency>(), Currency());
}

TEST_F(DbValues, NumbersKeepTheirKind)
{
    db->execute(QStringLiteral("INSERT INTO v (peso, piccolo, qta) VALUES (?, ?, ?)"), {2.5, 7, qint64(3000000000LL)});
    EXPECT_EQ(readBack(QStringLiteral("peso")).toDouble(), 2.5);
    EXPECT_EQ(readBack(QStringLiteral("peso")).str(), QStringLiteral("2,5"));
    EXPECT_EQ(readBack(QStringLiteral("piccolo")).value(), QVariant(7));
    EXPECT_EQ(readBack(QStringLiteral("qta")).toLong(), 3000000000LL);
    // Whole numbers from a double round halves to even, as the language does.
    EXPECT_EQ(db::FieldValue(QVariant(2.5)).toInt(), 2);
    EXPECT_EQ(db::FieldValue(QVariant(3.5)).toInt(), 4);
    EXPECT_EQ(db::FieldValue(QVariant::fromValue(Currency::fromRaw(25000))).toInt(), 2);
    EXPECT_EQ(db::FieldValue(QVariant::fromValue(Currency::fromRaw(-12345))).str(), QStringLiteral("-1,2345"));
}

TEST_F(DbValues, BinaryRoundTrip)
{
    const QByteArray bytes("\x00\x01\xff\x7f binario", 13);
    db->execute(QStringLiteral("INSERT INTO v (dati) VALUES (?)"), {bytes});
    EXPECT_EQ(readBack(QStringLiteral("dati")).value().toByteArray(), bytes);
    db->execute(QStringLiteral("INSERT INTO v (dati) VALUES (?)"), {QByteArray()});
    EXPECT_FALSE(readBack(QStringLiteral("dati")).isNull()) << "an empty blob is not Null";
}

// The cursor's own readings of a stored value (text, amount, date, Null) give what the field's
// general reading gives, whatever is stored in the field.
TEST_F(DbValues, ACursorReadsEveryValueAsTheFieldReadsIt)
{
    const char* righe[] = {
        "10, 1, '2024-03-15', '7', 3, 2.5, 1", // whole amount, ISO date, digits in a text field
        "12.3456, 0, '2024-02-30', 'testo', -12, -0.5, 0", // a day that does not exist
        "-1234567.89, 1, '0999-01-01', '', 0, 1e3, 7", // a year of three digits
        "-0.00005, 0, '2024-03-15 10:30:00', '-3', 99999999999, 0, -1", // date and time
        "'12,5', 1, '15/03/2024', 'x', 1, 3, 2", // texts where numbers and ISO dates belong
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "99999999999.9999, 1, '2024-12-31', 42, -7, 1.25, 3",
    };
    for (const char* r : righe)
        db->execute(QStringLiteral("INSERT INTO v (prezzo, flag, giorno, testo, qta, peso, piccolo) VALUES (%1)")
                        .arg(QLatin1String(r)));
    db::Cursor c(db, QStringLiteral("SELECT prezzo, flag, giorno, testo, qta, peso, piccolo, totale, id FROM v ORDER BY id"));
    int n = 0;
    while (c.next()) {
        ++n;
        for (int k = 0; k < c.fieldNames().size(); ++k) {
            SCOPED_TRACE(QStringLiteral("riga %1, %2").arg(n).arg(c.fieldNames()[k]).toStdString());
            const db::FieldValue f = c.field(k);
            EXPECT_EQ(c.text(k), f.str());
            // An amount where none can be read is refused alike.
            auto importo = [](const auto& leggi) {
                try {
                    return QString::number(leggi().raw());
                } catch (const JetError& e) {
                    return QStringLiteral("errore %1").arg(e.number());
                }
            };
            EXPECT_EQ(importo([&] { return c.currency(k); }), importo([&] { return f.cur(); }));
            EXPECT_EQ(c.isNull(k), f.isNull());
            const QDate d = f.date();
            EXPECT_EQ(c.date(k), d);
            EXPECT_EQ(c.dateText(k, false), d.isValid() ? vb::dateText(d) : f.str());
            EXPECT_EQ(c.dateText(k, true), d.isValid() ? vb::shortDateText(d) : f.str());
        }
    }
    EXPECT_EQ(n, 7);
    // As a shop reads them: an amount without trailing zeros, a date of the list in short.
    db::Cursor p(db, QStringLiteral("SELECT prezzo, giorno FROM v WHERE id IN (1, 2, 4, 5, 6) ORDER BY id"));
    QStringList letti;
    while (p.next())
        letti << p.text(0) + u'|' + p.dateText(1, true);
    EXPECT_EQ(letti, (QStringList{QStringLiteral("10|15/03/24"), QStringLiteral("12,3456|2024-02-30"),
                                  QStringLiteral("-0,0001|15/03/24"), QStringLiteral("12,5|15/03/24"), QStringLiteral("|")}));
}
