// New operation headers, saved posting slots, and the article corrections of the row area:
// stock figures, registry updates, the information box.
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "posting/anagrafica_art.h"
#include "posting/coge_old_importi.h"
#include "posting/nuovo_record_maga.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

// Drives the header writer, the article corrections and the information box against the fixture's
// archive, then reads the stored rows back with SQL and compares them as one joined text. Whatever
// a routine asks or reports goes through dlg, so the expected box and its answer are set up before
// the call that opens it. Session values such as the work date, the current user and the
// availability setting are set in ctx() first, because the results depend on them. The copy of
// posting slots and the barcode check are plain tests that need no archive.
class StockAnagrafica : public ArchivioMagazzino {
protected:
    // The expected texts show the form: fields joined by "|", a null as "<null>", an empty text as
    // nothing, decimals with a comma and dates as day/month/year. Values concatenated inside the
    // SQL keep SQLite's own form instead, such as 3.0 and 2024-03-15.
    QString riga(const QString& sql) { return valoriRecord(db().openRecordset(sql)); }
};

TEST_F(StockAnagrafica, NewHeadersByMenuCode) {
    // Program and table decide the codes together: FO_NOTE gives DF in vlm_01tb but FN in vlm_01t.
    // The spaced, upper-case " VLM_01T " must be taken as the same table, and SAGGI leaves all
    // three columns null.
    struct {
        const char *programma, *tabella, *tipo;
        const char* atteso; // MENUPROV|TCLIFOR|TMOV
    } casi[] = {
        {"vendite_b", "vlm_01tb", "VF", "VD|C|BC"}, {"VENDITE_V", "vlm_01t", "VF", "VB|C|<null>"},
        {"FO_NOTE", "vlm_01tb", "BF", "DF|F|<null>"}, {"FO_NOTE", " VLM_01T ", "BF", "FN|F|<null>"},
        {"CARICO", "vlm_01t", "AM", "CM|F|<null>"}, {"SAGGI", "vlm_01t", "SS", "<null>|<null>|<null>"},
        {"PREVENTIVI", "vlm_pr", "VF", "VF|C|<null>"}, {"CL_NOTE", "vlm_01t", "NC", "RC|C|<null>"},
    };
    // The eight cases take operation numbers 11 to 18. Number 11, stored as VF in vlm_01tb by the
    // first case, is used again below for the duplicate.
    int n = 10;
    for (const auto& c : casi) {
        ++n;
        QString programma = QLatin1String(c.programma);
        // The fourth argument alternates with the number: 0 for odd operations, 5 for even ones.
        // It is what turns SCODE to N or S in the second query.
        EXPECT_EQ(NUOVOrecordmaga(QString::number(n), QLatin1String(c.tipo), programma, n % 2 ? 0 : 5,
                                  QStringLiteral("ROSSI"), QStringLiteral("12"), QStringLiteral("22"), eur("2.5"),
                                  QLatin1String(c.tabella), QDate(2024, 3, 15)),
                  QString());
        // The call changes the caller's variable: "vendite_b" goes in and must come back as
        // "VENDITE_B".
        EXPECT_EQ(programma, programma.toUpper());
        const QString tabella = QLatin1String(c.tabella).trimmed();
        EXPECT_EQ(riga(QStringLiteral("SELECT MENUPROV, TCLIFOR, TMOV FROM %1 WHERE OPERAZIONE = %2").arg(tabella).arg(n)),
                  QLatin1String(c.atteso))
            << c.programma;
        // These columns do not depend on program or table. The "22" and 2.5 passed in land in
        // CODIVACONAI and CONAI, while CODIVA and FAT are stored as empty texts, not as nulls,
        // which would read "<null>".
        EXPECT_EQ(riga(QStringLiteral("SELECT CLIFOR, UTENTE, OPERCO, TESTFATT, SCODE, TRASPORTO, TESTPARTITA, CODIVA, FAT, "
                                      "CODIVACONAI, CONAI, DATA FROM %1 WHERE OPERAZIONE = %2")
                          .arg(tabella)
                          .arg(n)),
                  QStringLiteral("ROSSI|MARIO|12|S|%1|M|A|||22|2,5|15/03/2024").arg(n % 2 ? "N" : "S"));
    }
    QString programma = QStringLiteral("VENDITE_V");
    // EXPECT_THROW checks only the exception's type, so the inner catch checks the error number
    // and throws again. Without the second throw the outer check would fail.
    EXPECT_THROW(
        {
            try {
                NUOVOrecordmaga(QStringLiteral("11"), QStringLiteral("VF"), programma, 0, QStringLiteral("X"),
                                QStringLiteral("0"), {}, {}, QStringLiteral("vlm_01tb"), QDate(2024, 3, 15));
            } catch (const JetError& e) {
                EXPECT_EQ(e.number(), jet::DuplicateKey);
                throw;
            }
        },
        JetError);
    // Operation 30 is not used above, so this error cannot come from a duplicate: the table name
    // itself is refused, although it begins with the name of a real table.
    EXPECT_THROW(NUOVOrecordmaga(QStringLiteral("30"), QStringLiteral("VF"), programma, 0, QStringLiteral("X"),
                                 QStringLiteral("0"), {}, {}, QStringLiteral("vlm_01c; DROP TABLE vlm_art"),
                                 QDate(2024, 3, 15)),
                 JetError);
}

TEST(StockCogeOld, SlotsAreCopiedByValueExceptForUnpostedDocuments) {
    ArrayContabili correnti, salvati;
    // Slot i holds account Ci and amount i, so a slot copied to the wrong place would show.
    for (int i = 1; i <= 7; ++i) {
        correnti.conto[i] = QStringLiteral("C%1").arg(i);
        correnti.tipo[i] = QStringLiteral("O");
        correnti.importo[i] = Currency::fromInt(i);
        correnti.sezione[i] = QStringLiteral("D");
    }
    // Slot 0 is filled on purpose: the copy covers 1 to 7, and the check further down that it
    // stayed empty would prove nothing otherwise.
    correnti.conto[0] = QStringLiteral("ZERO");
    EXPECT_EQ(COGEcaricaOLDimporti(QStringLiteral("VENDITE_B"), correnti, salvati), QString());
    // The two programs that copy nothing are tried while the target still equals a new one. After
    // the VENDITE_F copy this comparison could no longer hold.
    EXPECT_EQ(salvati, ArrayContabili());
    COGEcaricaOLDimporti(QStringLiteral("PREVENTIVI"), correnti, salvati);
    EXPECT_EQ(salvati, ArrayContabili());
    COGEcaricaOLDimporti(QStringLiteral("VENDITE_F"), correnti, salvati);
    EXPECT_EQ(salvati.conto[7], QStringLiteral("C7"));
    EXPECT_EQ(salvati.importo[3], Currency::fromInt(3));
    EXPECT_TRUE(salvati.conto[0].isEmpty());
    // Changing the source after the copy shows that the saved slots do not share its data: slot 3
    // must still be 3, not 99.
    correnti.importo[3] = Currency::fromInt(99);
    EXPECT_EQ(salvati.importo[3], Currency::fromInt(3));
}

TEST_F(StockAnagrafica, MinimumOptimalAndActualStock) {
    // Three different starting figures, so that a correction written to the wrong column is
    // noticed.
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA, GIACENZAO, GIACENZA) VALUES ('ART1', 'DP', 3, 4, 10)"));
    // The minimum is replaced, not added to: 3 becomes 5, where a sum would give 8. The kind is
    // accepted in lower case.
    MODIFICAscorta(Currency::fromInt(5), QStringLiteral("ART1"), QStringLiteral("scorta"));
    // This kind adds its signed amount to GIACENZAO, 4 - 1 = 3, and leaves no variation row. Only
    // the two GIAC-ART moves below are recorded in vlm_01c.
    MODIFICAscorta(Currency::fromInt(-1), QStringLiteral("ART1"), QStringLiteral("GIACEN"));
    MODIFICAscorta(Currency::fromInt(3), QStringLiteral("ART1"), QStringLiteral("GIAC-ART"));
    MODIFICAscorta(Currency::fromInt(-2), QStringLiteral("ART1"), QStringLiteral("GIAC-ART"));
    EXPECT_EQ(riga(QStringLiteral("SELECT SCORTA, GIACENZAO, GIACENZA FROM vlm_01s")), QStringLiteral("5|3|11"));
    // The article's total moves with its store row: 10 + 3 - 2.
    EXPECT_EQ(riga(QStringLiteral("SELECT GIACENZA FROM vlm_art")), QStringLiteral("11"));
    // Two stock variations, each with its number, date, time and user.
    EXPECT_EQ(riga(QStringLiteral("SELECT group_concat(OPERAZIONE || '/' || NUMRIG || '/' || TIPO || '/' || TQUA || '/' || "
                                  "MAGA || '/' || QUA || '/' || DATAOP || '/' || UTENTE, ' ') FROM vlm_01c")),
              QStringLiteral("-9999/1/VG/VG/DP/3.0/2024-03-15/MARIO -9999/2/VG/VG/DP/-2.0/2024-03-15/MARIO"));
}

TEST_F(StockAnagrafica, CountersRowMadeForTheMainStoreWhenMissing) {
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('ART1', 'NEGOZIO2', 4)"));
    // Only NEGOZIO2 has a row for the article here. The correction must not fall on it: a DP row
    // is made and its GIACENZAO starts from nothing, so it ends at 2.
    MODIFICAscorta(Currency::fromInt(2), QStringLiteral("ART1"), QStringLiteral("GIACEN"));
    EXPECT_EQ(riga(QStringLiteral("SELECT GIACENZAO FROM vlm_01s WHERE MAGA = 'DP'")), QStringLiteral("2"));
    // The stock of an article that the main store lacks moves on its other store's row.
    db().execute(QStringLiteral("DELETE FROM vlm_01s WHERE MAGA = 'DP'"));
    // Unlike the optimal stock above, actual stock goes to the row that exists: 4 + 1 = 5 in
    // NEGOZIO2.
    MODIFICAscorta(Currency::fromInt(1), QStringLiteral("ART1"), QStringLiteral("GIAC-ART"));
    EXPECT_EQ(riga(QStringLiteral("SELECT GIACENZA FROM vlm_01s WHERE MAGA = 'NEGOZIO2'")), QStringLiteral("5"));
    // The variation row belongs to the store whose row it moved.
    EXPECT_EQ(riga(QStringLiteral("SELECT MAGA FROM vlm_01c")), QStringLiteral("NEGOZIO2"));
    // Even with a kind that names none of the figures corrected above, the DP row deleted earlier
    // is there again afterwards.
    MODIFICAscorta(Currency::fromInt(7), QStringLiteral("ART1"), QStringLiteral("ALTRO"));
    EXPECT_EQ(riga(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE MAGA = 'DP'")), QStringLiteral("1"));
}

TEST_F(StockAnagrafica, InformationBox) {
    // Who is a supervisor is read from the system database, separate from the company archive, so
    // the test needs a second one. The lower-case 's' of MARIO counts.
    DbFixture sistema;
    ctx().DBsistema = sistema.create(schema::DbKind::System);
    ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_ute (codice, supervisor) VALUES ('MARIO', 's'), ('LUIGI', '')"));
    ctx().DISPONIBILITAconordini = false;
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = 'C1', BC = '978', VOLUME = '2', DESCRIZ1 = 'Seconda', "
                                "QTAXCOLLI = 6, PREZZO2 = 11, PREZZO3 = NULL, PREZZO4 = 12.5, PREZZO5 = 0, PREZZOA = 6, "
                                "PREMIAC = 7"));
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, DTULACQ, ACQUISTO, VENDUTO, RESOA, PRENOTATO) "
                                "VALUES ('ART1', 'DP', '2024-02-01', 20, 8, 1, 3)"));
    // Both suppliers' lines are summed: 2 + 0 pieces ordered and 1 + 3 still to order.
    db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANT, QUANTITA) VALUES ('ART1', 'FORN1', 2, 1), "
                                "('ART1', 'FORN2', 0, 3)"));
    // The figures agree with each other: 20 less 30 percent is the net price of 14.
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CLIFOR, CODARTIC, PREZZOLORDO, ULTIMOSCONTO, UPREZZO) "
                                "VALUES ('FORN1', 'F', 'ART1', 20, 30, 14)"));
    // The whole text is compared, spaces and line breaks included. A null price list prints "0"
    // while a stored zero prints "0,00", as lists 3 and 5 show. Availability is the stock of 10
    // less 3 booked, which makes 7.
    const QString atteso = QStringLiteral(
        "Articolo: ART1, Codicecasa C1, Barcode 978\r\n"
        "Articolo ART1, Volume 2\r\n"
        "Seconda\r\n"
        "Pezzi per confezione : 6\r\n\r\n"
        "Listini di vendita(1)   10,00          (2)   11,00          (3)   0          (4)   12,50          (5)   0,00          \r\n\r\n"
        "Ultimo prezzo di acquisto (iva esclusa)   6,00, Prezzo massimo di acquisto   7,00, Prezzo acquisto del fornitore (FORN1) :   20,00 Sconto:   30,00 = prezzo netto   14,00\r\n\r\n"
        "Ultima data di acquisto:   01/02/2024 \r\n"
        "Totale acquistato 20, Totale venduto 8, Totale reso 1 , Totale prenotato:    3\r\n"
        "Totale ordinato   2  , Totale da ordinare   4\r\n"
        "Disponibilità (giac-prenotazioni)    7\r\n"
        "Giacenza   10");
    dlg->expectMsgBox(QStringLiteral("Articolo: ART1"), dialogs::vbOK);
    // The lower-case "f" is taken as a supplier, so the box includes FORN1's own price and
    // discount.
    INFOarticolo(QStringLiteral("ART1"), QStringLiteral("FORN1"), QStringLiteral("f"));
    EXPECT_EQ(dlg->lastMessage(), atteso);

    // With orders counted, both the ordered and the still-to-order pieces enter the figure: 10 + 2
    // + 4 - 3 = 13.
    ctx().DISPONIBILITAconordini = true;
    dlg->expectMsgBox(dialogs::vbOK);
    // For a customer the supplier's price line is left out, even though the same supplier code is
    // passed.
    INFOarticolo(QStringLiteral("ART1"), QStringLiteral("FORN1"), QStringLiteral("C"));
    EXPECT_TRUE(dlg->lastMessage().contains(QStringLiteral("Disponibilità ((giac+ordini)-prenotazioni)    13\r\n")));
    EXPECT_FALSE(dlg->lastMessage().contains(QStringLiteral("Prezzo acquisto del fornitore")));

    // Purchase prices only for a supervisor; a user without a row is not one.
    for (const char* utente : {"LUIGI", "NESSUNO"}) {
        ctx().UTENTEcorrente = QLatin1String(utente);
        dlg->expectMsgBox(dialogs::vbOK);
        INFOarticolo(QStringLiteral("ART1"), QStringLiteral("FORN1"), QStringLiteral("F"));
        EXPECT_FALSE(dlg->lastMessage().contains(QStringLiteral("acquisto (iva esclusa)"))) << utente;
    }

    // No counters row, no order lines: no dates, totals, orders or availability.
    db().execute(QStringLiteral("DELETE FROM vlm_01s"));
    db().execute(QStringLiteral("DELETE FROM vlm_ord"));
    dlg->expectMsgBox(dialogs::vbOK);
    // The current user is still NESSUNO from the loop, so the purchase prices are missing too and
    // the stock line follows the price lists directly.
    INFOarticolo(QStringLiteral("ART1"), QString(), QStringLiteral("C"));
    EXPECT_TRUE(dlg->lastMessage().endsWith(QStringLiteral("0,00          \r\n\r\nGiacenza   10")));
    dlg->expectMsgBox(dialogs::vbOK);
    // An unknown article gives this single message with only an OK button, in place of the
    // information text.
    INFOarticolo(QStringLiteral("NONCE"), QString(), QStringLiteral("C"));
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Codice insesistente."));
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
}

// Codes of 13 and 8 digits pass, while 10 digits do not. Length alone is not enough:
// "978880812,456" also has 13 characters, but its comma makes it a number, as the minus sign does
// in the case before it.
TEST(StockBarcode, ScannedCodesToldApartFromNumbers) {
    EXPECT_TRUE(TRATTASIdiBARCODE(QStringLiteral("9788808123456")));
    EXPECT_TRUE(TRATTASIdiBARCODE(QStringLiteral("80012345")));
    EXPECT_FALSE(TRATTASIdiBARCODE(QStringLiteral("9788808123")));
    EXPECT_FALSE(TRATTASIdiBARCODE(QStringLiteral("-9788808123456")));
    EXPECT_FALSE(TRATTASIdiBARCODE(QStringLiteral("978880812,456")));
    EXPECT_FALSE(TRATTASIdiBARCODE(QString()));
}

TEST_F(StockAnagrafica, UpdatesFromTheRowArea) {
    // The modification date UMOD comes from the work date, so it is fixed here to make the
    // expected 02/04/2024 certain.
    ctx().DATAlavoro = QDate(2024, 4, 2);
    articolo(QStringLiteral("ART2"));
    db().execute(QStringLiteral("UPDATE vlm_art SET BC = '8001', CODICECASA = 'H1' WHERE CODICE = 'ART2'"));
    const QString vuoto;
    // Shortens the long argument list: the variant M-ROSSO goes with every call, but the price
    // goes to the variant's row only in the last case, where an article type is given too. Left at
    // their defaults, the other arguments mean ART1, price list 1 and no barcode typed.
    auto aggiorna = [&](const char* tipo, const char* nuovo, const QString& barcode = {}, const QString& tart = {},
                        const QString& listino = QStringLiteral("1"), const QString& codice = QStringLiteral("ART1")) {
        AGGIORNAanagrafica(codice, QLatin1String(tipo), vuoto, barcode, barcode, QLatin1String(nuovo), vuoto,
                           QStringLiteral("M-ROSSO"), tart, listino);
    };
    aggiorna("DESCRIZ", "Nuova descrizione");
    aggiorna("ALTROCOD", "ALT-9");
    EXPECT_EQ(riga(QStringLiteral("SELECT DESCRIZ, ALTROCODICE, UMOD FROM vlm_art WHERE CODICE = 'ART1'")),
              QStringLiteral("Nuova descrizione|ALT-9|02/04/2024"));

    // A barcode another article holds is refused; a house code is written after Yes.
    dlg->expectMsgBox(QStringLiteral("Attenzione : Impossibile aggiornare, barcode già inserito (articolo codice ART2)."),
                      dialogs::vbOK);
    aggiorna("BARCODE", "8001");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Esiste già in articolo con questo codicecasa ( codice ART2) , si vuole "
                                     "comunque aggiornare ? "),
                      dialogs::vbNo);
    aggiorna("CODCASA", "H1");
    // Both columns are still null: the barcode was refused outright, and the house code was
    // declined with No.
    EXPECT_EQ(riga(QStringLiteral("SELECT BC, CODICECASA FROM vlm_art WHERE CODICE = 'ART1'")), QStringLiteral("<null>|<null>"));
    dlg->expectMsgBox(QStringLiteral("codicecasa"), dialogs::vbYes);
    aggiorna("CODCASA", "H1");
    // No box is expected here, since no other article holds 8009.
    aggiorna("BARCODE", "8009");
    EXPECT_EQ(riga(QStringLiteral("SELECT BC, CODICECASA FROM vlm_art WHERE CODICE = 'ART1'")), QStringLiteral("8009|H1"));

    // Prices: the price list chosen, a zero price asked first, a text ignored.
    aggiorna("PREZZO", "14,5", {}, {}, QStringLiteral("Listino 3"));
    aggiorna("PREZZO", "abc");
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE IMPOSTARE A ZERO IL PREZZO DI VENDITA ? "), dialogs::vbNo);
    aggiorna("PREZZO", "0");
    // A list name without a number falls back to the first price, so PREZZO becomes 9 while
    // PREZZO3 keeps the 14,5 written through "Listino 3".
    aggiorna("PREZZO", "9", {}, {}, QStringLiteral("L"));
    EXPECT_EQ(riga(QStringLiteral("SELECT PREZZO, PREZZO3 FROM vlm_art WHERE CODICE = 'ART1'")), QStringLiteral("9|14,5"));

    // An alternative barcode typed: its own price, then the others of quantity 0, 1 or none.
    db().execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC, QUANTITA, PREZZO) VALUES ('ART2', '7001', 1, 5), "
                                "('ART2', '7002', NULL, 5), ('ART2', '7006', 6, 25)"));
    dlg->expectMsgBox(QStringLiteral("dei codici a barre alternativi ? "), dialogs::vbYes);
    // 7001 takes the price because it was typed, and 7002, with no quantity, follows after Yes.
    // 7006 stands for 6 pieces and keeps its 25.
    aggiorna("PREZZO", "6", QStringLiteral("7001"), {}, QStringLiteral("1"), QStringLiteral("ART2"));
    EXPECT_EQ(riga(QStringLiteral("SELECT group_concat(BC || '=' || PREZZO, ' ') FROM vlm_bca")),
              QStringLiteral("7001=6.0 7002=6.0 7006=25.0"));
    // A price given through an alternative barcode stays there: the article's own price is still
    // 10.
    EXPECT_EQ(riga(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'ART2'")), QStringLiteral("10"));

    // An article with variants: the list price of its variant in the main store.
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, LISTINO) "
                                "VALUES ('ART1', 'DP', 'AB', 'M-ROSSO', 10)"));
    // The article type "A" together with M-ROSSO finds the row of variant type 'AB'. Its list
    // price goes from 10 to 15, and the article's own price stays at the 9 set earlier.
    aggiorna("PREZZO", "15", {}, QStringLiteral("A"));
    EXPECT_EQ(riga(QStringLiteral("SELECT LISTINO FROM vlm_01e")), QStringLiteral("15"));
    EXPECT_EQ(riga(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'ART1'")), QStringLiteral("9"));
}

TEST_F(StockAnagrafica, AFailedStoreIsReported) {
    // The trigger makes SQLite abort every update of vlm_art, which gives a database failure on
    // demand. It must reach the user as a message naming the article, not as an exception, and
    // leave the description as it was.
    db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON vlm_art BEGIN SELECT RAISE(ABORT, 'bloccato'); END"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile aggiornare l'articolo ART1"), dialogs::vbOK);
    AGGIORNAanagrafica(QStringLiteral("ART1"), QStringLiteral("DESCRIZ"), {}, {}, {}, QStringLiteral("X"), {}, {}, {}, {});
    EXPECT_EQ(riga(QStringLiteral("SELECT DESCRIZ FROM vlm_art")), QStringLiteral("Articolo ART1"));
}
