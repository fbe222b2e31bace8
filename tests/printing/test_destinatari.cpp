// Party lines: recipient block of customer documents, teacher and supplier lines.
#include "printing/destinatari.h"
#include "printing_fixture.h"

using namespace velmo;
using namespace velmo::printing;

namespace {

// Checks how a customer, teacher or supplier record becomes a list of printable lines, using rows
// written to a test database. A test opens a recordset, passes it with an area name to the loading
// function, and compares the resulting list by position, where the text starts at index 1. The
// recordset is either a full document header from testata, which empties the header table first,
// or a bare code from anagrafica, which leaves name and address to be looked up. Area names are
// given in both lower and upper case, and both have to work.
class Destinatari : public test::PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, RAGSOCAGG, VIA, CAP, CITTA, PROV, PIVA, ISO, CF, "
                                   "TELEFONO) VALUES ('C1', 'Rossi Mario', 'Cartoleria', 'Via Po 3', '123', 'Roma', "
                                   "'RM', '01234567890', 'IT', 'RSSMRA', '06 9')"));
        // C2 has a postcode of '0' and no street, province or tax data, for the cases where parts
        // of the town line are absent.
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CAP, CITTA) VALUES ('C2', 'Bianchi', '0', 'Lodi')"));
    }
    // A document header of customer `clifor`, with the name data typed on it.
    db::Recordset testata(const QString& clifor, const QVariant& documento = QVariant()) {
        // Emptying the table keeps the unfiltered SELECT below down to the row just inserted, even
        // when a loop calls this several times.
        db->execute(QStringLiteral("DELETE FROM vlm_01t"));
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, NOME, VIA, CITTA, CAP, TELEFONO, "
                                   "EMAIL, DOCUMENTO) VALUES (1, 'VF', ?, 'Cliente al banco', 'Via Appia 9', 'Roma', "
                                   "'00100', '333', 'c@b.it', ?)"),
                    {clifor, documento});
        return db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
    }
    // The recordset holds nothing but CODICE. The code is pasted between quotes, so a quote inside
    // it must arrive already doubled.
    db::Recordset anagrafica(const QString& table, const QString& code) {
        return db->openRecordset(QStringLiteral("SELECT '%1' AS CODICE FROM vlm_ditt").arg(code));
    }
};

// Builds a full expected list of 13 entries: index 0 stays empty and the values fill from index 1,
// so at most 12 fit. Comparing with the whole list also proves that the fields not named are
// empty.
QStringList campi(std::initializer_list<QString> values) {
    QStringList f(13, QString());
    int i = 1;
    for (const QString& v : values) f[i++] = v;
    return f;
}

} // namespace

TEST_F(Destinatari, RegisteredCustomerOfADocument) {
    // The header carries a typed name and address too, but a customer found in vlm_cl prints the
    // registry data. Postcode '123' is padded to 00123, the province follows as " -RM", and ISO
    // 'IT' is joined in front of the VAT number.
    auto rs = testata(QStringLiteral("C1"));
    EXPECT_EQ(CARICAdestinatario(QStringLiteral("vendite"), rs),
              campi({QStringLiteral("Rossi Mario"), QStringLiteral("Cartoleria"), QStringLiteral("Via Po 3"), QString(),
                     QStringLiteral("00123 Roma -RM"), QStringLiteral("IT01234567890"), QStringLiteral("RSSMRA"),
                     QStringLiteral("06 9")}));
}

TEST_F(Destinatari, PostcodeZeroLeavesTheBlankBeforeTheTown) {
    // A postcode of '0' counts as none, yet its separating blank stays, so the field is " Lodi".
    // The teacher lines below drop that blank.
    auto rs = testata(QStringLiteral("C2"));
    EXPECT_EQ(CARICAdestinatario(QStringLiteral("VENDITE"), rs).value(5), QStringLiteral(" Lodi"));
}

TEST_F(Destinatari, GenericCustomerPrintsTheDataTypedOnTheDocument) {
    struct Case {
        QVariant documento;
        QString field6;
    };
    // The document number decides field 6: the eleven digits get the "Partita Iva : " caption, the
    // sixteen-character code prints bare, and a null leaves the field empty. Postcode and town
    // take fields 4 and 5 separately here, not one joined line.
    for (const Case& c : {Case{QStringLiteral("01234567890"), QStringLiteral("Partita Iva : 01234567890")},
                          Case{QStringLiteral("RSSMRA70A01H501U"), QStringLiteral("RSSMRA70A01H501U")},
                          Case{QVariant(), QString()}}) {
        auto rs = testata(QStringLiteral("CL-GE"), c.documento);
        EXPECT_EQ(CARICAdestinatario(QStringLiteral("VENDITE"), rs),
                  campi({QStringLiteral("Cliente al banco"), QString(), QStringLiteral("Via Appia 9"),
                         QStringLiteral("00100"), QStringLiteral("Roma"), c.field6, QString(), QStringLiteral("333"),
                         QStringLiteral("c@b.it")}));
    }
}

TEST_F(Destinatari, MissingCustomerAndRegistryRecord) {
    auto rs = testata(QStringLiteral("XX"));
    // The name typed on the header is not used as a fallback: an unknown code gives the message in
    // field 1 and nothing else.
    EXPECT_EQ(CARICAdestinatario(QStringLiteral("VENDITE"), rs), campi({QStringLiteral("ANAGRAFICA NON TROVATA")}));
    auto cl = anagrafica(QStringLiteral("vlm_cl"), QStringLiteral("C2"));
    EXPECT_EQ(CARICAdestinatario(QStringLiteral("anagrafica"), cl).value(1), QStringLiteral("Bianchi"));
    // A code that would change a pasted query is only a value.
    auto trick = anagrafica(QStringLiteral("vlm_cl"), QStringLiteral("x'' OR ''1''=''1"));
    // After the doubled quotes collapse, the code is x' OR '1'='1. Pasted into a lookup it would
    // match every customer and return a name; bound as a value it matches none.
    EXPECT_EQ(CARICAdestinatario(QStringLiteral("ANAGRAFICA"), trick).value(1), QStringLiteral("ANAGRAFICA NON TROVATA"));
}

TEST_F(Destinatari, TeacherLines) {
    struct Case {
        QVariant cap;
        QString citta, prov, line3;
    };
    // Postcodes are padded to five digits: '187' gives 00187 and '2100' gives 02100. Null, blanks
    // and '0' all count as no postcode and leave no blank before the town. A province alone prints
    // as "-MI", also without a leading blank.
    const Case cases[] = {
        {QStringLiteral("187"), QStringLiteral("Roma"), QStringLiteral("RM"), QStringLiteral("00187 Roma -RM")},
        {QStringLiteral("2100"), QStringLiteral("Varese"), QString(), QStringLiteral("02100 Varese")},
        {QVariant(), QStringLiteral("Roma"), QString(), QStringLiteral("Roma")},
        {QStringLiteral("   "), QStringLiteral("Roma"), QString(), QStringLiteral("Roma")},
        {QStringLiteral("0"), QString(), QStringLiteral("MI"), QStringLiteral("-MI")},
    };
    // The list starts full of old text and is reused for each case, so a line that the function
    // fails to reset shows up in the checks.
    QStringList righe(16, QStringLiteral("vecchio"));
    for (const Case& c : cases) {
        db->execute(QStringLiteral("DELETE FROM vlm_ins"));
        db->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, VIA, cap, CITTA, provI) VALUES ('I1', 'Verdi Anna', "
                                   "'Via Dante 2', ?, ?, ?)"),
                    {c.cap, c.citta, c.prov});
        auto rs = anagrafica(QStringLiteral("vlm_ins"), QStringLiteral("I1"));
        CARICAinsegnante(rs, QStringLiteral("anagrafica"), righe);
        EXPECT_EQ(righe.value(1), QStringLiteral("Verdi Anna"));
        EXPECT_EQ(righe.value(2), QStringLiteral("Via Dante 2"));
        EXPECT_EQ(righe.value(3), c.line3) << c.cap.toString().toStdString();
        EXPECT_EQ(righe.value(15), QString());
    }
    auto none = anagrafica(QStringLiteral("vlm_ins"), QStringLiteral("NO"));
    CARICAinsegnante(none, QStringLiteral("ANAGRAFICA"), righe);
    EXPECT_EQ(righe.mid(1, 3), (QStringList{QStringLiteral("ANAGRAFICA NON TROVATA"), QString(), QString()}));
}

TEST_F(Destinatari, SupplierLines) {
    db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, ISO, PIVA, CF, TELEFONO, FAX, "
                               "NOSTROCODICE, email, tipoesp, usacodfor) VALUES ('F1', 'Editrice Sud', 'Via Mare 1', "
                               "'187', 'Roma', 'RM', 'IT', '01234567890', 'CFX', '06 1', '06 2', 'N-55', 'e@s.it', '3', 1)"));
    db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, CITTA) VALUES ('F2', '', 'Bari')"));
    // Starts empty, so the function itself must size the list: the check below needs indexes 1 to
    // 15 to exist.
    QStringList righe;
    db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR) VALUES (5, 'AM', 'F1')"));
    auto doc = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
    CARICAfornitore(&doc, QStringLiteral("acquisti"), righe, QString());
    EXPECT_EQ(righe.mid(1, 15),
              (QStringList{QStringLiteral("Editrice Sud"), QStringLiteral("Via Mare 1"), QStringLiteral("00187 Roma -RM"),
                           QStringLiteral("IT01234567890"), QStringLiteral("CFX"), QStringLiteral("06 1"),
                           QStringLiteral("N-55"), QStringLiteral("0"), QStringLiteral("e@s.it"), QStringLiteral("3"),
                           QStringLiteral("1"), QString(), QString(), QString(), QString()}));

    CARICAfornitore(nullptr, QStringLiteral("ORDINI"), righe, QStringLiteral("F1"), false);
    EXPECT_EQ(righe.value(6), QStringLiteral("06 1 Fax 06 2"));
    EXPECT_EQ(righe.value(8), QStringLiteral("0"));

    // An effective order takes the next order number each time.
    CARICAfornitore(nullptr, QStringLiteral("ORDINI"), righe, QStringLiteral("F1"), true);
    // The count starts at 1 because the earlier call with false used up no number.
    EXPECT_EQ(righe.value(8), QStringLiteral("1"));
    CARICAfornitore(nullptr, QStringLiteral("ORDINI"), righe, QStringLiteral("F1"), true);
    EXPECT_EQ(righe.value(8), QStringLiteral("2"));
    // The counter is kept on the supplier's row and equals the last number handed out.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT progord FROM vlm_fo WHERE CODICE = 'F1'")).toInt(), 2);

    auto noName = anagrafica(QStringLiteral("vlm_fo"), QStringLiteral("F2"));
    CARICAfornitore(&noName, QStringLiteral("ANAGRAFICA"), righe, QString());
    EXPECT_EQ(righe.mid(1, 3), (QStringList{QStringLiteral("Dati anafrafici non inseriti"),
                                            QStringLiteral("Codice fornitore "), QStringLiteral("Bari")}));

    auto missing = anagrafica(QStringLiteral("vlm_fo"), QStringLiteral("F9"));
    CARICAfornitore(&missing, QStringLiteral("ANAGRAFICA"), righe, QString());
    EXPECT_EQ(righe.mid(1, 3), (QStringList{QStringLiteral("ANAGRAFICA NON TROVATA"),
                                            QStringLiteral("Codice fornitore "), QString()}));
}

TEST_F(Destinatari, GenericSupplierPrintsTheDocumentData) {
    db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, NOME, VIA, CITTA, CAP, TELEFONO, EMAIL, "
                               "DOCUMENTO) VALUES (6, 'BF', 'GEN', 'Fornitore occasionale', 'Via Uno', 'Napoli', '80100', "
                               "'081', 'f@o.it', '01234567890')"));
    auto doc = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
    QStringList righe;
    CARICAfornitore(&doc, QStringLiteral("ACQUISTI"), righe, QString());
    EXPECT_EQ(righe.mid(1, 8),
              (QStringList{QStringLiteral("Fornitore occasionale"), QStringLiteral("Via Uno"), QStringLiteral("Napoli"),
                           QStringLiteral("80100"), QStringLiteral("081"), QStringLiteral("f@o.it"),
                           QStringLiteral("Partita Iva : 01234567890"), QString()}));
}
