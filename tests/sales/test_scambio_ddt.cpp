// Delivery notes written to an exchange file and read into another shop's purchase.
#include "platform/context.h"
#include "platform/files.h"
#include "sales/scambio_ddt.h"
#include "schema/create.h"
#include "support/archivio_vendite.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

namespace velmo::sales::scambio {
namespace {

using vb::Currency;

// Checks the exchange of delivery notes through a fixed-width text file: campoNumero formats the
// numbers, ESPORTAsufile turns the rows of a note into lines, and IMPORTAdafile turns those lines
// into rows of a purchase, articles, store records and counters. Most tests play both shops on one
// archive, exporting operation 1234, deleting its rows and importing the lines as operation 50;
// the last one switches the context between two archives. The answers to the file choice and the
// message boxes have to be queued before the import that asks for them.
TEST(CampoNumero, PicturesKeepTheirWidthOrRefuseWhatTheyCannotHold) {
    const struct {
        const char* valore;
        int larghezza, decimali;
        const char* atteso; // nullptr: cannot be written
    } casi[] = {
        {"12,5", 15, 4, "0000000012,5000"},     {"0", 15, 4, "0000000000,0000"},
        {"7,5", 5, 2, "07,50"},                 {"3", 5, 0, "00003"},
        {"0,005", 5, 2, "00,01"},               {"100", 5, 2, nullptr},
        {"-12,5", 15, 4, nullptr},              {"-5", 5, 2, nullptr},
        {"123456", 5, 0, nullptr},              {"99999999999", 15, 4, nullptr},
        {"9999999999,9999", 15, 4, "9999999999,9999"}, {"99,99", 5, 2, "99,99"},
    };
    // The width counts the comma: 15 with 4 decimals leaves ten integer digits, 5 with 2 leaves
    // two, so 99,99 fits and 100 does not. Excess decimals are rounded, 0,005 becoming 00,01,
    // whereas a negative or too large value gives no text at all, because a longer one would shift
    // the columns after it.
    for (const auto& c : casi) {
        const auto t = campoNumero(Currency::parse(QLatin1String(c.valore)), c.larghezza, c.decimali);
        if (!c.atteso) {
            EXPECT_FALSE(t.has_value()) << c.valore;
        } else {
            ASSERT_TRUE(t.has_value()) << c.valore;
            EXPECT_EQ(*t, QLatin1String(c.atteso)) << c.valore;
        }
    }
}

// Holds the helpers for both ends of the exchange: rigaDdt, righe and esporta for the sender's
// operation 1234, acquisto, file and acquistate for the receiver's operation 50. Both operations
// live in vlm_01cb, so a test deletes the sent rows before it looks at what came in.
class Scambio : public testing::ArchivioVendite {
protected:
    void SetUp() override {
        ArchivioVendite::SetUp();
        // The exported file goes below this folder, in EXPdati, and file() writes the incoming one
        // directly into it.
        ctx().PERCORSOdati = QStringLiteral("C:\\VELMO\\DATI");
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
    }
    // A delivery-note row of operation 1234.
    void rigaDdt(int numrig, const QString& codice, const QString& descriz, const char* prezzo, const char* qua,
              const QString& tqua, const QVariantList& altro = {QVariant(), QVariant(), QVariant()}) {
        // The three values of altro fill NUMPER, BC and TMOV in that order, and there must be
        // exactly three to match the placeholders. A null code is stored as NULL, which makes a
        // description row. Only the row is written: the stock counters are not touched, so they do
        // not reflect the note.
        db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, PREZZO, QUA, TQUA, "
                                    "SCO1, COLLI, NUMPER, BC, TMOV, MAGA, FORNIT, CODIVA) "
                                    "VALUES (1234, 'VF', ?, ?, ?, ?, ?, ?, 7.5, 3, ?, ?, ?, 'DP', 'F1', '22')"),
                     QVariantList{numrig, codice.isNull() ? QVariant() : QVariant(codice), descriz,
                                  euro(prezzo).toVariant(), euro(qua).toVariant(), tqua} +
                         altro);
    }
    db::Recordset righe() {
        return db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 1234 ORDER BY NUMRIG"));
    }
    QStringList esporta(const QString& ddt = QStringLiteral("56"), const QString& cliente = QStringLiteral("00012")) {
        // The kind is accepted in small letters and passed by reference: after the call it must
        // read DDT. The recordset is consumed as well, so a further export needs a new one from
        // righe.
        QString tipo = QStringLiteral("ddt");
        db::Recordset rs = righe();
        const Esportazione e = ESPORTAsufile(tipo, rs, QStringLiteral("1234"), ddt, cliente);
        EXPECT_TRUE(e.scritto);
        EXPECT_EQ(e.errore, QString());
        EXPECT_EQ(tipo, QStringLiteral("DDT"));
        EXPECT_TRUE(rs.eof());
        return files::readLines(percorsoFile(QStringLiteral("1234"), ddt, cliente)).value_or(QStringList{});
    }
    AcquistoDestinazione acquisto(const QString& tipo = QStringLiteral("AM")) {
        // The values go by position: table, the sender's document number, supplier, operation,
        // kind of purchase, last row number used, and the F stored in TCLIFOR. With 7 as the
        // counter the first new row is number 8, unless the operation already has a higher one.
        return {QStringLiteral("vlm_01cb"), QStringLiteral("F/77"), QStringLiteral("FORN1"), 50, tipo, 7,
                QStringLiteral("F")};
    }
    QString file(const QStringList& linee) {
        // The path is the same at every call, so a second file replaces the first; the returned
        // path has to be used before the next call.
        const QString p = QStringLiteral("C:\\VELMO\\DATI\\arrivo.txt");
        EXPECT_TRUE(files::writeLines(p, linee));
        return p;
    }
    // "NUMRIG CODICE TQUA TMOV MAGA DESCRIZ" of the purchase's rows.
    QStringList acquistate() {
        QStringList l;
        // Only rows of the kind held in tipoAcquisto are read. A test that imports another kind
        // must set it first, otherwise the list comes back empty even though the rows were
        // written.
        db::Recordset rs = db().openRecordset(QStringLiteral(
            "SELECT * FROM vlm_01cb WHERE OPERAZIONE = 50 AND TIPO = ? ORDER BY NUMRIG"), {tipoAcquisto});
        // Empty fields still count in the join, so a row with only number and description shows
        // five spaces between them, as in "8     prima".
        for (; !rs.eof(); rs.MoveNext())
            l << QStringList{rs[QStringLiteral("NUMRIG")].str(), rs[QStringLiteral("CODICE")].str(),
                             rs[QStringLiteral("TQUA")].str(), rs[QStringLiteral("TMOV")].str(),
                             rs[QStringLiteral("MAGA")].str(), rs[QStringLiteral("DESCRIZ")].str()}
                     .join(u' ');
        return l;
    }
    // A number read alone comes through FieldValue and has no decimals when whole ("4"), while one
    // joined to text inside the SQL is rendered by SQLite and keeps them ("4.0"). The expected
    // strings differ for that reason.
    QString campo(const QString& sql, const QVariantList& p = {}) { return db::FieldValue(db().scalar(sql, p)).str(); }
    QString tipoAcquisto = QStringLiteral("AM");
    void documento();
};

// The sender's delivery note: a book with its registry data (a description longer than its
// column), a description row, a size-and-colour article with its variant's list price, a row
// whose article has been deleted, and a booking row.
void Scambio::documento() {
    // The book's VAT code is one both shops keep.
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) SELECT 'CI', '74', 'Iva 4%' WHERE NOT EXISTS "
                                "(SELECT 1 FROM vlm_alt WHERE TIP = 'CI' AND COD = '74')"));
    // DESCRIZ1 gets 60 characters where the file has room for 55, so the export has to cut it.
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, DESCRIZ1, PREZZO, PREZZO5, CODICECASA, PREZZOA, UM, "
                              "CODICEGRU, TART, PREZZOU, ANNOARTFISC, PRECODICE, CODIVA, BC) VALUES "
                              "('LIB1', 'Il libro', ?, 12.5, 9, 'CASA-1', 8.25, 'PZ', 'LIB', 'D', 6, "
                              "'2024', 'PR', '74', '9788800000001')"),
                 {QString(60, QLatin1Char('s'))});
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PREZZO) VALUES ('MAGLIA', 'Maglia', 'a', 20)"));
    // Both variants carry size 42, the one of row 3. The one in the row's own store has the wrong
    // kind and price 99, so a search by store alone would be exposed by that price appearing in
    // place of 21.5.
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, LISTINO) VALUES "
                              "('MAGLIA', 'DP', 'XX', '42', 99), ('MAGLIA', 'M2', 'AB', '42', 21.5)"));
    rigaDdt(1, QStringLiteral("LIB1"), QStringLiteral("Il libro"), "12.5", "2", QStringLiteral("VE"),
           {QVariant(), QStringLiteral("9788800000001"), QStringLiteral("BC")});
    rigaDdt(2, QString(), QString(55, QLatin1Char('x')), "0", "0", QStringLiteral("VE"));
    // OC is the quantity type that a purchase has to turn into OF; the ordinary VE becomes AM.
    rigaDdt(3, QStringLiteral("MAGLIA"), QStringLiteral("Maglia taglia 42"), "20", "1", QStringLiteral("OC"),
           {QStringLiteral("42"), QVariant(), QStringLiteral("BC")});
    // The code has no record in vlm_art, so the line can carry no registry data. The type in small
    // letters must be recognised on import just like VE.
    rigaDdt(4, QStringLiteral("SPARITO"), QStringLiteral("Articolo tolto"), "5", "1", QStringLiteral("ve"));
    // The export writes this row as well; it is the import that leaves it out, with a message.
    rigaDdt(5, QStringLiteral("PRENOTATO"), QStringLiteral("Prenotato"), "5", "1", QStringLiteral("VP"));
}

TEST_F(Scambio, ExportWritesTheFixedWidthLinesOfTheDeliveryNote) {
    documento();
    const QStringList l = esporta();
    // One line for the version, one for the header and five for the rows.
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[0], QStringLiteral("Ver.19102010"));
    EXPECT_EQ(l[1], QStringLiteral("56        00012     "));
    // A row whose article is in the registry takes 545 characters. The description row and the
    // rows with an unknown article stop at 422, which is 172 for the row itself and 250 blanks in
    // place of the registry data.
    const int lunghezze[] = {545, 422, 545, 422, 422};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(l[2 + i].size(), lunghezze[i]) << i;
    // The offsets below count from 0: the row's own fields end at 171, the article's registry data
    // starts at 172 and the variant's price fills the last 15 characters from 530.
    const QString& libro = l[2];
    EXPECT_EQ(libro.mid(0, 10), QStringLiteral("LIB1      "));
    EXPECT_EQ(libro.mid(65, 15), QStringLiteral("0000000012,5000"));
    EXPECT_EQ(libro.mid(80, 15), QStringLiteral("0000000002,0000"));
    // Four discounts of five characters stand side by side; only SCO1 is set on the row, and the
    // missing ones are written as 00,00 to keep the width.
    EXPECT_EQ(libro.mid(95, 20), QStringLiteral("07,5000,0000,0000,00"));
    EXPECT_EQ(libro.mid(115, 4), QStringLiteral("VFVE"));
    EXPECT_EQ(libro.mid(132, 13), QStringLiteral("9788800000001"));
    EXPECT_EQ(libro.mid(145, 5), QStringLiteral("00003"));
    EXPECT_EQ(libro.mid(165, 7), QStringLiteral("BC  DP "));
    EXPECT_EQ(libro.mid(172, 55).trimmed(), QStringLiteral("Il libro"));
    // The 56th character is included to show that the 60 letters were cut at 55 and did not run
    // into the next column.
    EXPECT_EQ(libro.mid(227, 56), QString(55, QLatin1Char('s')) + QLatin1Char(' '));
    EXPECT_EQ(libro.mid(452, 15), QStringLiteral("0000000009,0000"));
    EXPECT_EQ(libro.mid(467, 16).trimmed(), QStringLiteral("CASA-1"));
    // Unit PZ, group LIB and article type D follow one another without a separator, which puts the
    // type at offset 503.
    EXPECT_EQ(libro.mid(498, 6), QStringLiteral("PZLIBD"));
    EXPECT_EQ(libro.mid(519, 11), QStringLiteral("2024PR  74 "));
    // The book has no variant, so its price field is filled with zeros rather than left blank or
    // dropped.
    EXPECT_EQ(libro.mid(530), QStringLiteral("0000000000,0000"));
    // A missing code is written as ten blanks, so that the description still starts at offset 10.
    EXPECT_EQ(l[3].mid(0, 10), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(l[3].mid(10, 55), QString(55, QLatin1Char('x')));
    EXPECT_EQ(l[3].mid(172), QString(250, QLatin1Char(' ')));
    // The variant's own kind "AB" counts, whatever the store; another kind does not.
    EXPECT_EQ(l[4].mid(530), QStringLiteral("0000000021,5000"));
    EXPECT_EQ(l[6].mid(117, 2), QStringLiteral("VP"));
    // Every line ends with CR LF, the last one too.
    const auto bytes = files::readBytes(percorsoFile(QStringLiteral("1234"), QStringLiteral("56"), QStringLiteral("00012")));
    // The bytes are read directly because a list of lines no longer shows how the last one ended.
    // Seven pairs for seven lines also exclude an extra blank line at the end.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->endsWith("\r\n"));
    EXPECT_EQ(bytes->count("\r\n"), 7);
}

TEST_F(Scambio, ExportOfAnUnnumberedNoteAnEmptyOneAnotherKindOrABadName) {
    rigaDdt(1, QStringLiteral("X"), QStringLiteral("Riga"), "1", "1", QStringLiteral("VE"));
    // Not numbered yet: the name and the header carry the empty number as it is.
    const QStringList l = esporta(QString());
    ASSERT_EQ(l.size(), 3);
    // The header is two fields of ten characters, the note's number and the customer, padded on
    // the right; with no number the first is all blanks and the customer stays at offset 10.
    EXPECT_EQ(l[1], QStringLiteral("          00012     "));
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\VELMO\\DATI\\EXPdati\\OPE1234DOCCLI00012")));

    // Nothing to write: another kind, a note without rows. Neither is a completed export.
    QString altro = QStringLiteral("fat");
    // The note still has its row here, so it is the kind alone that stops the export.
    db::Recordset rs = righe();
    Esportazione e = ESPORTAsufile(altro, rs, QStringLiteral("1234"), QStringLiteral("9"), QStringLiteral("C"));
    EXPECT_FALSE(e.scritto);
    // An empty errore with scritto false means there was nothing to write; a refusal, as in the
    // cases further down, fills errore with the message.
    EXPECT_EQ(e.errore, QString());
    EXPECT_FALSE(files::fileExists(percorsoFile(QStringLiteral("1234"), QStringLiteral("9"), QStringLiteral("C"))));

    QString tipo = QStringLiteral("DDT");
    db::Recordset vuoto = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 1"));
    EXPECT_FALSE(ESPORTAsufile(tipo, vuoto, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("C")).scritto);
    EXPECT_FALSE(files::fileExists(percorsoFile(QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("C"))));

    // What the file cannot carry stops the export with its message: no file, never a line out of
    // step or a code cut short.
    const struct {
        const char* modifica; // on the note's row
        const char* ddt;
        const char* cliente;
        const char* messaggio;
    } casi[] = {
        {nullptr, "9", "..\\..\\X", "Attenzione: il nome del file non è valido (OPE1234DOC9CLI..\\..\\X): file non scritto."},
        {nullptr, "9/1", "C", "Attenzione: il nome del file non è valido (OPE1234DOC9/1CLIC): file non scritto."},
        {"UPDATE vlm_01cb SET COLLI = 123456", "9", "C",
         "Attenzione: la riga 1 del documento ha un valore che il file non può contenere (colli). File non scritto."},
        {"UPDATE vlm_01cb SET PREZZO = -3", "9", "C",
         "Attenzione: la riga 1 del documento ha un valore che il file non può contenere (prezzo). File non scritto."},
        {"UPDATE vlm_01cb SET SCO2 = 100", "9", "C",
         "Attenzione: la riga 1 del documento ha un valore che il file non può contenere (sconto). File non scritto."},
        {"UPDATE vlm_01cb SET CODICE = '12345678901'", "9", "C",
         "Attenzione: la riga 1 del documento ha un codice più lungo di quanto il file possa contenere (codice articolo "
         "\"12345678901\", al massimo 10 caratteri). File non scritto."},
        {nullptr, "9", "CLIENTE0001",
         "Attenzione: il documento ha un codice più lungo di quanto il file possa contenere (codice cliente "
         "\"CLIENTE0001\", al massimo 10 caratteri). File non scritto."},
    };
    // The limits are passed by the smallest step in several cases: 123456 needs six digits where
    // COLLI has five, a discount of 100 needs three integer digits where there are two, and both
    // the article code and the customer code have 11 characters for a field of 10.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        // The row is made again for each case, otherwise the value changed by one case would still
        // be there and stop the next with the wrong message.
        db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
        rigaDdt(1, QStringLiteral("X"), QStringLiteral("Riga"), "1", "1", QStringLiteral("VE"));
        if (c.modifica)
            db().execute(QString::fromLatin1(c.modifica));
        // The recordset is opened after the change so that the export reads the altered value, and
        // a used one is already at its end.
        rs = righe();
        e = ESPORTAsufile(tipo, rs, QStringLiteral("1234"), QString::fromLatin1(c.ddt), QString::fromLatin1(c.cliente));
        EXPECT_FALSE(e.scritto);
        EXPECT_EQ(e.errore, QString::fromUtf8(c.messaggio));
        // A refusal must leave the recordset at its end too, the same state a completed export
        // leaves.
        EXPECT_TRUE(rs.eof());
        EXPECT_FALSE(files::fileExists(percorsoFile(QStringLiteral("1234"), QString::fromLatin1(c.ddt),
                                                    QString::fromLatin1(c.cliente))));
    }
}

TEST_F(Scambio, ImportAddsTheReferenceAndTheRowsAndWritesTheSendersArticles) {
    documento();
    const QStringList l = esporta();
    // The receiving shop: the book is new to it, the sweater exists with other data.
    db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
    db().execute(QStringLiteral("DELETE FROM vlm_art WHERE CODICE = 'LIB1'"));
    // Without the variants, the record found after the import can only have been made from the
    // line.
    db().execute(QStringLiteral("DELETE FROM vlm_01e"));
    // DESCRIZ is a field the line carries and AUTORE one it does not, so the first must be
    // replaced and the second must survive.
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ = 'Vecchia', AUTORE = 'Resta' WHERE CODICE = 'MAGLIA'"));
    // A row already written after the window's counter: numbering goes on after it.
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, DESCRIZ) VALUES (50, 'AM', 8, 'prima')"));
    // The reference is taken before the import and compared afterwards; taken later, it would
    // already include the stock movements being checked.
    const auto base = posting::verifica::riferimento(db());

    const QString arrivo = file(l);
    // The queued text may be just a part of the message, as with the refusal of a file already
    // taken, which is given only up to its date.
    dlg->expectFile(arrivo);
    dlg->expectMsgBox(QStringLiteral("Attezione: Riga di prenotazione, importazione non effetttuata.\r\n"
                                     "Codice articolo PRENOTATO"),
                      dialogs::vbOK);
    // The purchase keeps every row of the paper note: the description row as a description
    // row, the article that neither shop knows made from what its row carries; both are said.
    dlg->expectMsgBox(QStringLiteral("Attenzione: righe del documento senza articolo in archivio:\r\nriga 4: ") +
                          QString(55, QLatin1Char('x')) +
                          QStringLiteral(" (acquisita come descrizione)\r\nriga 6: SPARITO (nuovo articolo creato)"),
                      dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    // The counter passed is 7, but row 8 exists, so the reference row takes 9 and the four
    // accepted rows take 10 to 13. The booking uses up no number, and the last one used is
    // returned.
    EXPECT_EQ(IMPORTAdafile(QStringLiteral("ddt"), acquisto()), 13);

    EXPECT_EQ(acquistate(), (QStringList{
                                QStringLiteral("8     prima"),
                                QStringLiteral("9  AM  DP Rif. F/77"),
                                QStringLiteral("10 LIB1 AM  DP Il libro"),
                                QStringLiteral("11  AM  DP ") + QString(55, QLatin1Char('x')),
                                QStringLiteral("12 MAGLIA OF  DP Maglia taglia 42"),
                                QStringLiteral("13 SPARITO AM  DP Articolo tolto"),
                            }));
    // Joined without separators at first: user MARIO, DASTAMP S, supplier FORN1 and its type F,
    // then price, quantity, discount and packages divided by slashes, and the barcode straight
    // after the 3.0.
    EXPECT_EQ(campo(QStringLiteral("SELECT UTENTE || DASTAMP || CLIFOR || TCLIFOR || PREZZO || '/' || QUA || '/' || SCO1 "
                                   "|| '/' || COLLI || BC FROM vlm_01cb WHERE OPERAZIONE = 50 AND NUMRIG = 10")),
              QStringLiteral("MARIOSFORN1F12.5/2.0/7.5/3.09788800000001"));

    // The new book takes every datum of the line; the sweater keeps what the line does not carry.
    EXPECT_EQ(campo(QStringLiteral("SELECT DESCRIZ || '|' || DESCRIZ1 || '|' || PREZZO || '|' || PREZZO5 || '|' || "
                                   "CODICECASA || '|' || PREZZOA || '|' || UM || CODICEGRU || TART || '|' || PREZZOU || '|' "
                                   "|| ANNOARTFISC || PRECODICE || CODIVA || '|' || BC FROM vlm_art WHERE CODICE = 'LIB1'")),
              QStringLiteral("Il libro|") + QString(55, QLatin1Char('s')) + QStringLiteral("|12.5|9.0|CASA-1|8.25|PZLIBD|6.0|2024PR74|9788800000001"));
    EXPECT_EQ(campo(QStringLiteral("SELECT DESCRIZ || AUTORE || TART FROM vlm_art WHERE CODICE = 'MAGLIA'")),
              QStringLiteral("MagliaRestaa"));
    // The article whose registry data the sender lacked is made from its row: code, description,
    // VAT code, the supplier and the price paid.
    EXPECT_EQ(campo(QStringLiteral("SELECT DESCRIZ || '|' || CODIVA || '|' || CODICEFO || '|' || PREZZOA || '|' || "
                                   "IFNULL(TART, '') FROM vlm_art WHERE CODICE = 'SPARITO'")),
              QStringLiteral("Articolo tolto|22|FORN1|5.0|"));
    // Store records of the main store, the variant with the line's list price, the counters rebuilt.
    EXPECT_EQ(campo(QStringLiteral("SELECT GROUP_CONCAT(CODICE || ':' || NUMPER || ':' || GIACENZA, ' ') FROM "
                                   "(SELECT * FROM vlm_01s WHERE MAGA = 'DP' ORDER BY CODICE)")),
              QStringLiteral("LIB1::2.0 MAGLIA:42:1.0 SPARITO::1.0"));
    // The record is created in the main store DP with kind AB, although the sender kept that kind
    // in M2. The price is the variant's 21.5 from the line, not the 20 of the row.
    EXPECT_EQ(campo(QStringLiteral("SELECT CODICE || MAGA || TIPOVARIANTE || NUMPER || '|' || LISTINO || '|' || GIACENZA "
                                   "FROM vlm_01e")),
              QStringLiteral("MAGLIADPAB42|21.5|1.0"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    // The same file again, while the purchase that took it stands: refused, nothing written.
    dlg->expectFile(arrivo);
    dlg->expectMsgBox(QStringLiteral("Attenzione: il file è già stato acquisito nell'operazione 50 del "), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    // A refused file gives back the counter it received, 7, even though the operation already has
    // rows up to 13.
    EXPECT_EQ(IMPORTAdafile(QStringLiteral("ddt"), acquisto()), 7);
    // The six rows are those of the first import with the one called "prima"; not even a second
    // reference row has been added.
    EXPECT_EQ(acquistate().size(), 6);
    // Once that purchase is gone the file may be read in again: the article made the first
    // time is this shop's own now.
    db().execute(QStringLiteral("DELETE FROM vlm_01cb WHERE OPERAZIONE = 50"));
    dlg->expectFile(arrivo);
    dlg->expectMsgBox(QStringLiteral("Codice articolo PRENOTATO"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("righe del documento senza articolo in archivio:\r\nriga 4: ") +
                          QString(55, QLatin1Char('x')) + QStringLiteral(" (acquisita come descrizione)"),
                      dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    // The result is 12 and not 13 because the delete also removed row 8: the reference takes 8 and
    // the four accepted rows 9 to 12.
    EXPECT_EQ(IMPORTAdafile(QStringLiteral("ddt"), acquisto()), 12);
}

TEST_F(Scambio, AReturnKeepsTheCodesAndAWrongFileWritesNothing) {
    documento();
    const QStringList l = esporta();
    // acquistate filters on this kind, so it has to match the one given to acquisto below.
    tipoAcquisto = QStringLiteral("BF");
    dlg->expectFile(file(l));
    dlg->expectMsgBox(QStringLiteral("Codice articolo PRENOTATO"), dialogs::vbOK);
    // A return makes no article: the unknown one is kept as a description row.
    dlg->expectMsgBox(QStringLiteral("riga 6: SPARITO (acquisita come descrizione)"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    IMPORTAdafile(QStringLiteral("DDT"), acquisto(QStringLiteral("BF")));
    const QStringList r = acquistate();
    ASSERT_EQ(r.size(), 5);
    // On a return the row keeps both the quantity type VE and the movement BC of the sender, where
    // a purchase of kind AM rewrites the first and empties the second.
    EXPECT_EQ(r[1], QStringLiteral("9 LIB1 VE BC DP Il libro"));
    EXPECT_EQ(r[3], QStringLiteral("11 MAGLIA OC BC DP Maglia taglia 42"));
    // With no article to point to, the code is moved in front of the description, so the row still
    // tells what was delivered.
    EXPECT_EQ(r[4], QStringLiteral("12  AM  DP SPARITO Articolo tolto"));
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'SPARITO'")), QStringLiteral("0"));
    // The cases that follow expect an empty purchase, which the rows just imported would prevent.
    db().execute(QStringLiteral("DELETE FROM vlm_01cb WHERE OPERAZIONE = 50"));

    // Every copy differs from the good file in one field, replaced by the same number of
    // characters, so the line keeps its length and only the content can cause the refusal.
    QStringList numeroRotto = l, negativo = l, colliRotti = l, tipoIgnoto = l, senzaCodice = l;
    numeroRotto[3].replace(65, 15, QStringLiteral("00000000abc,000"));
    negativo[2].replace(80, 15, QStringLiteral("-000000002,0000"));
    colliRotti[2].replace(145, 5, QStringLiteral("0003,"));
    tipoIgnoto[2].replace(503, 1, QStringLiteral("Z"));
    // A blank code is accepted on a description row; it is refused here because the line still
    // carries registry data, which would belong to no article.
    senzaCodice[2].replace(0, 10, QString(10, QLatin1Char(' ')));
    const struct {
        QStringList linee;
        const char* messaggio; // "" only the end
    } casi[] = {
        {{QStringLiteral("Ver.19102010 "), l[1]},
         "Attenzione: Il file è stato creato con una versione diversa di Velmo (Ver.19102010 ).\r\n"
         "Impossibile continuare con l'acquisizione."},
        {{QStringLiteral("ver.19102010"), l[1]}, "versione diversa di Velmo (ver.19102010)"},
        {numeroRotto, "Attenzione: la riga 4 del file ha un numero non valido (\"00000000abc,000\").\r\n"
                      "Nessuna riga acquisita."},
        {negativo, "Attenzione: la riga 3 del file ha un numero non valido (\"-000000002,0000\")."},
        {colliRotti, "Attenzione: la riga 3 del file ha un numero non valido (\"0003,\")."},
        {tipoIgnoto, "Attenzione: la riga 3 del file ha un tipo articolo sconosciuto (\"Z\")."},
        {senzaCodice, "Attenzione: la riga 3 del file ha i dati di un articolo senza codice."},
        {{l[0], l[1], l[2].left(100)}, "Attenzione: la riga 3 del file è incompleta."},
        {{l[0], l[1], l[2].left(300)}, "Attenzione: la riga 3 del file è incompleta."},
        {{}, ""},
        {{l[0]}, ""},
    };
    // The version must match exactly, so a trailing blank or a small initial is refused. A line
    // cut at 100 characters ends inside the row's own fields, one cut at 300 inside the registry
    // data, and both count as incomplete. An empty file and one with the version alone end without
    // a complaint.
    for (const auto& c : casi) {
        dlg->expectFile(file(c.linee));
        if (*c.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
        EXPECT_EQ(IMPORTAdafile(QStringLiteral("DDT"), acquisto(QStringLiteral("BF"))), 7) << c.messaggio;
        EXPECT_TRUE(acquistate().isEmpty()) << c.messaggio;
    }
    // The header line alone gives the reference row; nothing chosen or another kind, nothing at all.
    dlg->expectFile(file({l[0], l[1]}));
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    EXPECT_EQ(IMPORTAdafile(QStringLiteral("DDT"), acquisto(QStringLiteral("BF"))), 8);
    // The reference row has type AM even when the purchase is a return, and it is the only one,
    // since the file has no rows after the header.
    EXPECT_EQ(acquistate(), QStringList{QStringLiteral("8  AM  DP Rif. F/77")});
    // An empty path stands for a choice that was cancelled: the counter comes back as it was and
    // no closing message is expected. For the kind FAT on the next import not even a file is
    // queued.
    dlg->expectFile(QString());
    EXPECT_EQ(IMPORTAdafile(QStringLiteral("DDT"), acquisto(QStringLiteral("BF"))), 7);
    EXPECT_EQ(IMPORTAdafile(QStringLiteral("FAT"), acquisto(QStringLiteral("BF"))), 7);
    EXPECT_EQ(acquistate().size(), 1);
}

TEST_F(Scambio, OnlyAnEightOrThirteenDigitBarcodeReachesTheArticle) {
    // PRIMA is a barcode no case sends, so finding it again shows that the article was left alone.
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, BC) VALUES ('B', 'Libro', 'D', 'PRIMA')"));
    const struct {
        const char* bc;
        const char* articolo;
    } casi[] = {
        {"9788800000001", "9788800000001"}, {"12345670", "12345670"}, {"978880000000", "PRIMA"},
        {"97888000000A1", "PRIMA"},         {"ABCDEFGH", "PRIMA"},
    };
    // The three refused values fail in different ways: 12 digits, 13 characters with a letter
    // among them, and 8 letters. Checking the length alone would let the last two through.
    for (const auto& c : casi) {
        db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
        // The article's barcode is put back before each case, otherwise the value accepted by an
        // earlier one would be taken for a failure of the next.
        db().execute(QStringLiteral("UPDATE vlm_art SET BC = 'PRIMA'"));
        rigaDdt(1, QStringLiteral("B"), QStringLiteral("Libro"), "1", "1", QStringLiteral("VE"),
             {QVariant(), QLatin1String(c.bc), QVariant()});
        const QStringList l = esporta();
        db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
        dlg->expectFile(file(l));
        dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
        IMPORTAdafile(QStringLiteral("DDT"), acquisto());
        EXPECT_EQ(campo(QStringLiteral("SELECT BC FROM vlm_art WHERE CODICE = 'B'")), QLatin1String(c.articolo)) << c.bc;
        // The purchase row keeps the barcode as it was sent, even when it is not good enough for
        // the article.
        EXPECT_EQ(campo(QStringLiteral("SELECT BC FROM vlm_01cb WHERE CODICE = 'B'")), QLatin1String(c.bc)) << c.bc;
    }
}

TEST_F(Scambio, ARowOfAnotherStoreMovesThatStoreAndItsCountersAreRebuilt) {
    // The store has to exist in vlm_alt under DE; an unknown one would send the row to the main
    // store DP.
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'M2', 'Magazzino due')"));
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART) VALUES ('B', 'Libro', 'D')"));
    rigaDdt(1, QStringLiteral("B"), QStringLiteral("Libro"), "1", "4", QStringLiteral("VE"));
    // rigaDdt writes the row in DP, so the store is changed before the export.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET MAGA = 'M2'"));
    const QStringList l = esporta();
    db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
    const auto base = posting::verifica::riferimento(db());
    dlg->expectFile(file(l));
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    IMPORTAdafile(QStringLiteral("DDT"), acquisto());
    EXPECT_EQ(acquistate().size(), 2);
    EXPECT_EQ(campo(QStringLiteral("SELECT MAGA FROM vlm_01cb WHERE CODICE = 'B'")), QStringLiteral("M2"));
    // A single record in the result shows that the four pieces went to M2 and that none was opened
    // for the main store; the article's total, checked next, must give the same 4.
    EXPECT_EQ(campo(QStringLiteral("SELECT GROUP_CONCAT(MAGA || ':' || GIACENZA) FROM vlm_01s WHERE CODICE = 'B'")),
              QStringLiteral("M2:4.0"));
    EXPECT_EQ(campo(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'B'")), QStringLiteral("4"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A delivery note from a shop with VAT codes or stores this one does not have: an unknown VAT
// code refuses the whole file before anything is written; a row of an unknown store is loaded
// into the main store, and both are said.
TEST_F(Scambio, UnknownVatCodesAreRefusedAndUnknownStoresGoToTheMainStore) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART) VALUES ('B', 'Libro', 'D')"));
    rigaDdt(1, QStringLiteral("B"), QStringLiteral("Libro"), "1", "4", QStringLiteral("VE"));
    // Both codes are unknown to this archive, but only the VAT code is reported: it stops the file
    // before the store can be replaced.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET MAGA = 'X9', CODIVA = '77'"));
    QStringList l = esporta();
    db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
    const auto base = posting::verifica::riferimento(db());
    dlg->expectFile(file(l));
    dlg->expectMsgBox(QStringLiteral("Attenzione: codici iva non presenti in questo archivio (tabelle varie):\r\n"
                                     "riga "),
                      dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    IMPORTAdafile(QStringLiteral("DDT"), acquisto());
    // The reference row is missing too, so the refusal comes before the first write.
    EXPECT_TRUE(acquistate().isEmpty());
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE MAGA = 'X9'")), QStringLiteral("0"));

    // With a VAT code of this shop the rows come in, into the main store.
    rigaDdt(1, QStringLiteral("B"), QStringLiteral("Libro"), "1", "4", QStringLiteral("VE"));
    // The VAT code remains the 22 set by rigaDdt, which this archive knows, so now the store is
    // the only thing to be replaced.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET MAGA = 'X9'"));
    l = esporta();
    db().execute(QStringLiteral("DELETE FROM vlm_01cb"));
    dlg->expectFile(file(l));
    dlg->expectMsgBox(QStringLiteral("Attenzione: depositi non presenti in questo archivio, righe caricate nel "
                                     "deposito principale DP:\r\nriga "),
                      dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    IMPORTAdafile(QStringLiteral("DDT"), acquisto());
    EXPECT_EQ(acquistate().size(), 2);
    EXPECT_EQ(campo(QStringLiteral("SELECT MAGA FROM vlm_01cb WHERE CODICE = 'B'")), QStringLiteral("DP"));
    EXPECT_EQ(campo(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE MAGA = 'X9'")), QStringLiteral("0"));
    // The total is 4 and not 8: the refused file left no quantity behind.
    EXPECT_EQ(campo(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'B'")), QStringLiteral("4"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// Two shops: a delivery note of the first becomes a goods receipt of the second, whose own
// delivery note goes back the other way; each file brings the rows and the articles whole.
TEST_F(Scambio, ADeliveryNoteGoesToTheOtherShopAndOneComesBack) {
    documento();
    // The 60 letters of documento would be cut to 55 in the file, and the comparison of the whole
    // article between the two shops would then fail. This text fits its column.
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Seconda riga' WHERE CODICE = 'LIB1'"));
    const QStringList daPrimo = esporta();
    // Keeps hold of the first archive, since the context is about to point to the second and has
    // to be set back later.
    db::DatabasePtr primo = arc;
    files::makeFolder(QStringLiteral("C:\\VELMO\\DATI\\002_2024"));
    db::DatabasePtr secondo =
        schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\002_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
    // The second shop keeps the same VAT codes.
    secondo->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '22', 'Iva 22%', 22), "
                                    "('CI', '74', 'Iva 4%', 4)"));
    // Gives the rows as text for comparing the two shops. It leaves out what the import is meant
    // to change, such as the operation, the row number and the quantity type, and skips rows
    // without a code, so the reference and description rows do not count.
    const auto righeDi = [](db::Database& d, qint64 op, const QString& tipo) {
        QStringList out;
        db::Recordset r = d.openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                                         "CODICE <> '' ORDER BY NUMRIG"),
                                          {op, tipo});
        for (; !r.eof(); r.MoveNext()) {
            QStringList c;
            for (const char* f : {"CODICE", "DESCRIZ", "PREZZO", "QUA", "SCO1", "SCO2", "SCO3", "SCO4", "FORNIT", "CODIVA",
                                  "BC", "COLLI", "NUMPER", "MAGA"})
                c << r[QLatin1String(f)].str();
            out << c.join(QLatin1Char('|'));
        }
        return out;
    };
    const auto articolo = [](db::Database& d, const char* codice) {
        return db::FieldValue(d.scalar(QStringLiteral("SELECT DESCRIZ || '|' || DESCRIZ1 || '|' || PREZZO || '|' || PREZZO5 "
                                                      "|| '|' || CODICECASA || '|' || PREZZOA || '|' || UM || CODICEGRU || TART "
                                                      "|| '|' || PREZZOU || '|' || CODIVA || '|' || BC FROM vlm_art WHERE CODICE = ?"),
                                       {QString::fromLatin1(codice)}))
            .str();
    };
    // Taken now because the rows of operation 1234 are deleted further on. It holds four entries,
    // the last being the booking, which is why only the first three are compared with the receipt.
    const QStringList spedite = righeDi(*primo, 1234, QStringLiteral("VF"));

    // IMPORTAdafile receives no database and works on the one in the context, so this assignment
    // decides which shop receives the goods.
    ctx().DBazienda = secondo;
    const auto baseSecondo = posting::verifica::riferimento(*secondo);
    dlg->expectFile(file(daPrimo));
    dlg->expectMsgBox(QStringLiteral("Codice articolo PRENOTATO"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("righe del documento senza articolo in archivio"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    IMPORTAdafile(QStringLiteral("DDT"), {QStringLiteral("vlm_01cb"), QStringLiteral("56"), QStringLiteral("PRIMO"), 70,
                                          QStringLiteral("AM"), 0, QStringLiteral("F")});
    // The rows arrive as they left, the article unknown to both made from its row (the booking
    // stays behind).
    EXPECT_EQ(righeDi(*secondo, 70, QStringLiteral("AM")), (QStringList{spedite[0], spedite[1], spedite[2]}));
    EXPECT_EQ(articolo(*secondo, "LIB1"), articolo(*primo, "LIB1"));
    // The second archive started without stock, so the article's total is just the two copies
    // received.
    EXPECT_EQ(db::FieldValue(secondo->scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"))).str(),
              QStringLiteral("2"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*secondo, &baseSecondo));

    // The second shop sends one copy back on a delivery note of its own.
    secondo->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, PREZZO, QUA, TQUA, "
                                    "SCO1, COLLI, MAGA, CODIVA, BC) VALUES (300, 'VF', 1, 'LIB1', 'Il libro', 12.5, 1, 'VE', "
                                    "5, 1, 'DP', '74', '9788800000001')"));
    db::Recordset rs = secondo->openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 300 ORDER BY NUMRIG"));
    QString tipo = QStringLiteral("DDT");
    // The second shop's note is written while the context still points to its archive.
    ASSERT_TRUE(ESPORTAsufile(tipo, rs, QStringLiteral("300"), QStringLiteral("9"), QStringLiteral("PRIMO")).scritto);
    const QStringList daSecondo =
        files::readLines(percorsoFile(QStringLiteral("300"), QStringLiteral("9"), QStringLiteral("PRIMO"))).value_or(QStringList{});
    const QStringList rimandata = righeDi(*secondo, 300, QStringLiteral("VF"));

    ctx().DBazienda = primo;
    // The first shop's note was written by the fixture without its counters: it has left the
    // picture, only the receipt of the copy that comes back counts.
    primo->execute(QStringLiteral("DELETE FROM vlm_01cb WHERE OPERAZIONE = 1234"));
    // The reference is taken after the old note has been deleted; otherwise the comparison at the
    // end would start from rows that are no longer there.
    const auto basePrimo = posting::verifica::riferimento(*primo);
    dlg->expectFile(file(daSecondo));
    // The closing message is the only one expected: the first shop already has the article, its
    // VAT code 74 and the store DP.
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    IMPORTAdafile(QStringLiteral("DDT"), {QStringLiteral("vlm_01cb"), QStringLiteral("9"), QStringLiteral("SECONDO"), 80,
                                          QStringLiteral("AM"), 0, QStringLiteral("F")});
    // The copy must come back with the second shop's own discount of 5 and quantity of 1, not with
    // the 7.5 and 2 of the first delivery.
    EXPECT_EQ(righeDi(*primo, 80, QStringLiteral("AM")), rimandata);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*primo, &basePrimo));
    secondo->close();
}

} // namespace
} // namespace velmo::sales::scambio
