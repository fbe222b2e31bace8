// Company heading lines built from the company record.
#include "printing/intestazione.h"
#include "printing_fixture.h"

#include <QLocale>

using namespace velmo;
using namespace velmo::printing;

namespace {

// The tests build a company record, have CARICAintestazione turn it into heading lines, and
// compare those lines by position. Each call to righe() replaces the record and refills `dati`, so
// nothing carries over from one set of values to the next.
class Intestazione : public test::PrintingTest {
protected:
    // The heading of a company record holding these values (the others Null).
    QStringList righe(const QVariantMap& values) {
        // The table must hold one row at most: the SELECT below has no WHERE or ORDER BY, so a row
        // left from an earlier call could be read in place of the new one.
        db->execute(QStringLiteral("DELETE FROM vlm_ditt"));
        QStringList cols, marks;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            // Keys go into the SQL text as quoted column names, while values are bound. The three
            // lists grow together, so the nth `?` always meets the nth column, whatever order the
            // map sorts its keys in.
            cols << QLatin1Char('"') + it.key() + QLatin1Char('"');
            marks << QStringLiteral("?");
            params << it.value();
        }
        // An empty map would give `() VALUES ()`, which standard SQL rejects; DEFAULT VALUES still
        // adds the row, so the heading is built from a record with nothing filled in.
        if (cols.isEmpty())
            db->execute(QStringLiteral("INSERT INTO vlm_ditt DEFAULT VALUES"));
        else
            db->execute(QStringLiteral("INSERT INTO vlm_ditt (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
                        params);
        db::Recordset rs = db->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
        QStringList out;
        // One call gives both results: the lines go to `out`, the separate company fields to
        // `dati`.
        dati = CARICAintestazione(rs, out);
        return out;
    }
    // Holds the fields of the latest righe() call only; read it after that call.
    DatiDitta dati;
};

// Amounts are formatted through the Italian locale rather than written out, so the expected text
// follows the symbol placement and spacing of the Qt in use.
QString euro(double v) { return QLocale(QLocale::Italian, QLocale::Italy).toCurrencyString(v); }

} // namespace

TEST_F(Intestazione, EveryLineOfACompleteCompany) {
    // The postcode has spaces around it to show that they are trimmed: " 00184 " and "Roma" give
    // "00184 Roma". The VAT and tax codes are equal on purpose, which selects the joint line.
    const QStringList r = righe({{"DITTA", "Libreria Norvane srl"},
                                 {"VIA", "Via Roma 1"},
                                 {"CAP", " 00184 "},
                                 {"CITTA", "Roma"},
                                 {"piva", "01234567890"},
                                 {"cf", "01234567890"},
                                 {"TELEFONO", "06 1234"},
                                 {"FAX", "06 5678"},
                                 {"EMAIL", "info@norvane.it"},
                                 {"INTERNET", "www.norvane.it"},
                                 {"TESTSIR", "S"},
                                 {"cciaA", "RM-123"},
                                 {"registroimpr", "456"},
                                 {"MESSVE", "Grazie"},
                                 {"MESSVE1", "Arrivederci"},
                                 {"anno", 2012},
                                 {"STAMPADATIDITTA", "1"}});
    // The position in this list is the element number the cases of the next test use, from 0 to
    // 21. Element 4 carries the VAT code with its IT prefix, while the joint line at 6 prints it
    // without. Elements 15 and 16 are empty because no capital was given, and the year 2012
    // becomes 2012/2013.
    const QStringList expected{QString(),
                               QStringLiteral("Libreria Norvane srl"),
                               QStringLiteral("Via Roma 1"),
                               QStringLiteral("00184 Roma"),
                               QStringLiteral("IT01234567890"),
                               QStringLiteral("01234567890"),
                               QStringLiteral("Cod.Fisc. e Partita Iva 01234567890"),
                               QStringLiteral("06 1234"),
                               QStringLiteral("06 5678"),
                               QStringLiteral("Tel: 06 1234 -Fax: 06 5678"),
                               QStringLiteral("info@norvane.it"),
                               QStringLiteral("www.norvane.it"),
                               QStringLiteral("E-M@il: info@norvane.it - www.norvane.it"),
                               QStringLiteral("SI"),
                               QStringLiteral("CCIAA RM-123"),
                               QString(),
                               QString(),
                               QStringLiteral("Reg.imprese 456"),
                               QStringLiteral("Grazie"),
                               QStringLiteral("Arrivederci"),
                               QStringLiteral("ANNO SCOLASTICO 2012/2013"),
                               QStringLiteral("1")};
    // Comparing whole lists also fixes their length and order, so a line added or moved in the
    // heading fails here.
    EXPECT_EQ(r, expected);
}

TEST_F(Intestazione, LinesFollowTheRulesOfTheirFields) {
    struct Case {
        const char* what;
        QVariantMap values;
        // Zero-based index of the one line checked; the other lines of that record are ignored.
        int element;
        QString expected;
    };
    // Labels and separators can outlive their values: postcode 0 leaves " Roma" with its space,
    // and a fax alone keeps "Tel: " before it. With only 1000 paid up, element 15 is a label
    // without an amount and 16 carries the figure; with both capitals at 10000, element 15 says it
    // all and 16 stays empty.
    const Case cases[] = {
        {"postcode 0", {{"CAP", "0"}, {"CITTA", "Roma"}}, 3, QStringLiteral(" Roma")},
        {"vat and tax code both empty", {}, 6, QStringLiteral("Cod.Fisc. e Partita Iva ")},
        {"vat code differs", {{"piva", "01234567890"}, {"cf", "RSSMRA70A01H501U"}}, 6,
         QStringLiteral("Partita Iva IT01234567890")},
        {"tax code alone", {{"cf", "RSSMRA70A01H501U"}}, 6, QStringLiteral("Codice Fiscale RSSMRA70A01H501U")},
        {"same codes, other case", {{"piva", "abc12345678"}, {"cf", "ABC12345678"}}, 6,
         QStringLiteral("Cod.Fisc. e Partita Iva ABC12345678")},
        {"fax without phone", {{"FAX", "06 5678"}}, 9, QStringLiteral("Tel:  -Fax: 06 5678")},
        {"phone and fax equal", {{"TELEFONO", "06 1"}, {"FAX", "06 1"}}, 9, QStringLiteral("Telefono e fax : 06 1")},
        {"phone alone", {{"TELEFONO", "06 1"}}, 9, QStringLiteral("Telefono: 06 1")},
        {"neither phone nor fax", {}, 9, QString()},
        {"web alone", {{"INTERNET", "www.x.it"}}, 12, QStringLiteral(" - www.x.it")},
        {"e-mail alone", {{"EMAIL", "a@b.it"}}, 12, QStringLiteral("E-M@il: a@b.it")},
        {"heading flag lower-case n", {{"TESTSIR", "n"}}, 13, QStringLiteral("NO")},
        {"heading flag Null", {}, 13, QStringLiteral("SI")},
        {"heading flag other letter", {{"TESTSIR", "x"}}, 13, QStringLiteral("SI")},
        {"paid-up capital alone: share line", {{"capitalesocver", 1000}}, 15, QStringLiteral("Capitale sociale ")},
        {"paid-up capital alone: paid-up line", {{"capitalesocver", 1000}}, 16,
         QStringLiteral("Capitale versato ") + euro(1000)},
        {"equal capitals", {{"capitalesoc", 10000}, {"capitalesocver", 10000}}, 15,
         QStringLiteral("Capitale soc.") + euro(10000) + QStringLiteral(" Int.Versato")},
        {"equal capitals: no paid-up line", {{"capitalesoc", 10000}, {"capitalesocver", 10000}}, 16, QString()},
        {"share capital alone", {{"capitalesoc", 5000}}, 16, QString()},
        {"company-data flag Null", {}, 21, QStringLiteral("0")},
        {"no year, no school year", {}, 20, QString()},
    };
    // value() gives an empty string for an index past the end, so a list that is too short fails a
    // case expecting text instead of stopping the run. The label tells which case failed.
    for (const Case& c : cases) EXPECT_EQ(righe(c.values).value(c.element), c.expected) << c.what;
}

TEST_F(Intestazione, CompanyFieldsForTheLabelSender) {
    // Called for its effect on `dati`; the returned lines are not needed. Postcode 0 counts as
    // none here too, and the IT prefix is added even to a code as short as 123.
    righe({{"CAP", "0"}, {"CITTA", "Roma"}, {"piva", "123"}});
    EXPECT_EQ(dati.cap, QString());
    EXPECT_EQ(dati.citta, QStringLiteral("Roma"));
    EXPECT_EQ(dati.partitaIva, QStringLiteral("IT123"));
}
