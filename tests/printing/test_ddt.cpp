// Delivery notes drawn from the archive tables and asserted on the recorded pages.
#include "printing_fixture.h"

#include <gtest/gtest.h>

namespace velmo::printing {

using namespace print;
namespace {

using test::PrintingTest;

// Fixture for one delivery note, operation 9. SetUp fills the lookup tables, nota() writes the
// note's head and rows, and stampaNota() reads them back, prints and returns the recorded pages. A
// test calls nota() first, then adjusts what it wrote with UPDATE or DELETE before printing again.
class Ddt : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        prezziIvaCompresa();
        ddtConPrezzi();
        ctx().STAMPApiurighe = true;
        aliquote({22, 4});
        rimessaDiretta();
        // The codes nota() stores resolve here through TIP and COD: CODTRAS 'V' prints "Vendita",
        // CODTITR 'F' "Franco" and CODASPE 'SC' "Scatole".
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CT', 'V', 'Vendita'), ('TP', 'F', 'Franco'), "
                      "('AB', 'SC', 'Scatole')"));
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C3) VALUES "
                      "('CV', 'BR', 'Bartolini', 'Via Emilia 4', '40100', 'Bologna'), "
                      "('CD', 'D1', 'Plesso Fermi', 'Via Tevere 8', '00198', 'Roma')"));
        // The number in the column name is the series: a note whose SEZIONALEBOLLA is '2' takes
        // DESBOLLA2 and prints "2/B".
        db->execute(S("UPDATE vlm_ditt SET DESBOLLA1 = 'A', DESBOLLA2 = 'B'"));
        db->execute(S("INSERT INTO vlm_cl (codice, ragsoc, VIA, CAP, CITTA, PROV, PIVA, CF, ISO, TELEFONO) "
                      "VALUES ('C001', 'Scuola Media Galilei', 'Via Po 3', '00123', 'Roma', 'RM', '09876543210', "
                      "'GLLSCL80A01H501X', 'IT', '06 555')"));
        // Each article is here for one behaviour: LIB1 for the 4% rate, LIB2 for its volume, TXT
        // for a description in parts. The trailing space in 'Posa in ' matters, because the parts
        // are joined as they stand.
        db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, UM, VOLUME, CODICECASA) VALUES "
                      "('LIB1', 'Grammatica', '4', '', '', 'G-1'), ('LIB2', 'Storia', '4', '', '2', ''), "
                      "('QUAD', 'Quaderno', '22', 'PZ', '', ''), ('OMAG', 'Segnalibro', '22', 'SS', '', ''), "
                      "('TXT', 'Posa in ', '22', 'NO', '', '')"));
        db->execute(S("UPDATE vlm_art SET DESCRIZ1 = 'opera a ', DESCRIZ2 = 'regola d''arte' WHERE CODICE = 'TXT'"));
    }

    // One row of the note, filled by position, so the order of the members matters to every brace
    // list below. The defaults give a printed row of one copy; tqua "OC" makes it a gift and
    // dastamp "n" keeps it off the paper.
    struct Riga {
        QString codice, descr;
        double qua = 1, prezzo = 0, sco1 = 0, sco2 = 0, sco3 = 0;
        QString tqua = QStringLiteral("VE");
        QString dastamp = QStringLiteral("S");
    };
    // Writes the head and the rows of operation 9. The total 15.5, the packages and the transport
    // data are fixed, not worked out from the rows, so the foot prints the same figures whatever
    // rows a test passes.
    void nota(const std::vector<Riga>& righe, const QString& cliente = QStringLiteral("C001")) {
        db->execute(S("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, BOLLA, DATABOLLA, SEZIONALEBOLLA, "
                      "CODPAGA, CODTRAS, TRASPORTO, CODTITR, CODASPE, CODVETT, DESCOLLI, TOTCOLLI, TOTALEL, "
                      "DATAtrasporto, ORAtrasporto) VALUES (9, 'VF', ?, 'C', '2026-03-05', '15', '2026-03-05', '2', "
                      "'RD', 'V', 'V', 'F', 'SC', 'BR', '3', 3, 15.5, '2026-03-06', '08:30')"),
                    {cliente});
        int n = 0;
        // NUMRIG counts from 1 in the order of the vector, and stampaNota() sorts on it, so the
        // rows print in the order the test lists them.
        for (const Riga& r : righe)
            db->execute(S("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, SCO2, "
                          "SCO3, TQUA, DASTAMP, MAGA, COLLI) VALUES (9, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Dp', 2)"),
                        {++n, r.codice, r.descr, r.qua, r.prezzo, r.sco1, r.sco2, r.sco3, r.tqua, r.dastamp});
    }
    // Prints operation 9 with the given layout and returns the pages of the first job, or an empty
    // vector if nothing was printed. The pages are a copy; jobs itself stays filled, so a test can
    // still look at the settings of the last print.
    std::vector<print::Page> stampaNota(const QString& modulo, const QString& codice = QStringLiteral("DDT"),
                                        float copie = 1, bool nuova = true, bool privacy = false) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM vlm_01tb WHERE OPERAZIONE = 9"));
        db::Recordset c = db->openRecordset(S("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 9 ORDER BY NUMRIG"));
        // Without this, a layout that draws nothing would hand back the pages of the print before
        // it.
        jobs.clear();
        STAmpe(S("S"), codice, modulo, copie, S("VENFAT"), &t, &c, nullptr, ctx().STAMPANTEcorrente, S("V"), S("0"),
               privacy ? S("1") : S("0"), false, nuova, QString(), nullptr);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
    // Six rows, one case each: a description too long for its line, a book with a volume, three
    // discounts, a gift, a row kept off the paper and a note without a code.
    static std::vector<Riga> righeNota() {
        return {{S("LIB1"), S("Grammatica italiana per la scuola media inferiore"), 2, 12.5, 10},
                {S("LIB2"), S("Storia antica e medievale per le scuole"), 1, 20},
                {S("QUAD"), S("Quaderno a righe"), 4, 1.22, 10, 5, 2},
                {S("OMAG"), S("Segnalibro omaggio"), 1, 2, 0, 0, 0, S("OC")},
                {S("QUAD"), S("Riga esclusa dal documento"), 1, 1, 0, 0, 0, S("VE"), S("n")},
                {QString(), S("Consegna al piano terra")}};
    }
};

TEST_F(Ddt, StandardNoteDrawsHeadingRowsAndFootWhereThePaperHasThem) {
    nota(righeNota());
    const auto pages = stampaNota(S("SN"));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    // Frame, heading and recipient.
    EXPECT_EQ(pos(p, S("Libreria Norvane srl")), S("100,150"));
    EXPECT_EQ(pos(p, S("Partita Iva IT01234567890")), S("100,900"));
    EXPECT_EQ(pos(p, S("Spettabile")), S("6000,1650"));
    EXPECT_EQ(pos(p, S("Scuola Media Galilei")), S("6000,1900"));
    EXPECT_EQ(pos(p, S("Via Po 3")), S("6000,2150"));
    EXPECT_EQ(pos(p, S("00123 Roma -RM")), S("6000,2400"));
    EXPECT_EQ(pos(p, S("Rimessa diretta")), S("100,4390"));
    EXPECT_EQ(pos(p, S("Sconti  Tot.Ivato")), S("8570,5650"));
    // Document data line: number, series with its description, date, party, page.
    EXPECT_EQ(pos(p, S("15      ")), S("1300,5170"));
    // Series 2 of the head joined to the 'B' that SetUp stores for it.
    EXPECT_EQ(pos(p, S("2/B")), S("2200,5170"));
    EXPECT_EQ(pos(p, S("05/03/26")), S("3350,5170"));
    EXPECT_EQ(pos(p, S("IT09876543210")), S("5200,5170"));
    EXPECT_EQ(at(p, S("IT09876543210"))->font().size, 8.5);
    EXPECT_EQ(pos(p, S("01 ")), S("10700,5170"));
    // Rows: store, code, description broken between words by 39 characters, unit, quantity, net price, discount, amount, rate.
    EXPECT_EQ(pos(p, S("Grammatica italiana per la scuola media")), S("1850,5980"));
    // The first line holds exactly 39 characters, so the last word goes 150 lower, which is the
    // step between lines.
    EXPECT_EQ(pos(p, S("inferiore")), S("1850,6130"));
    EXPECT_EQ(pos(p, S("        2")), S("6250,5980"));
    // The archive price includes VAT and this column does not: 12,50 / 1,04 = 12,02.
    EXPECT_EQ(pos(p, S("      12,02")), S("7100,5980"));
    EXPECT_EQ(pos(p, S("10,00")), S("8650,5980"));
    // The amount keeps its VAT, as the heading says: 2 x 12,50 less 10% is 22,50.
    EXPECT_EQ(pos(p, S("       22,50")), S("9300,5980"));
    // Both books carry the 4% rate, so the text is on the page more than once and the test asks
    // whether this place is among them.
    EXPECT_TRUE(dove(p, S("4,00")).contains(S("10700,6010")));
    // A book in volumes shows its volume; three discounts go small and lower.
    EXPECT_EQ(pos(p, S("Storia antica e medievale per le /2")), S("1850,6280"));
    // The description alone is 39 characters and would fit; the "/2" takes room on the first line
    // and pushes the last word down.
    EXPECT_EQ(pos(p, S("scuole")), S("1850,6430"));
    // The row stands at 6580, two lines below the book at 6280; the small discounts are 25 lower.
    EXPECT_EQ(pos(p, S("10,00 5 2")), S("8650,6605"));
    EXPECT_EQ(at(p, S("10,00 5 2"))->font().size, 7);
    // A gift names itself and has no amount; the hidden row takes no line; a note row.
    EXPECT_EQ(pos(p, S("Omaggio")), S("8650,6730"));
    EXPECT_FALSE(has(p, S("Riga esclusa dal documento")));
    // Directly one line under the gift at 6730. Having no code, the row starts at 400 and not in
    // the description column at 1850.
    EXPECT_EQ(pos(p, S("Consegna al piano terra")), S("400,6880"));
    EXPECT_EQ(pos(p, S("Totale Q.tà")), S("4750,7030"));
    // 2 + 1 + 4 + 1: the gift counts, while the hidden row and the note row do not, though both
    // are stored with quantity 1.
    EXPECT_EQ(pos(p, S("        8")), S("6250,7030"));
    // Foot: transport reason, by whom, terms, goods, carrier, date and time, packages, total.
    EXPECT_EQ(pos(p, S("Vendita")), S("100,13000"));
    EXPECT_EQ(pos(p, S("Vettore")), S("3850,13000"));
    EXPECT_EQ(pos(p, S("Franco")), S("5500,13000"));
    EXPECT_EQ(pos(p, S("Scatole")), S("8000,13000"));
    EXPECT_EQ(pos(p, S("Bartolini - Via Emilia 4 40100 Bologna")), S("100,13500"));
    EXPECT_TRUE(has(p, S("Firma del vettore") + QString(44, u'_')));
    // The transport date, a day after the date of the note in the heading.
    EXPECT_EQ(pos(p, S("06/03/26")), S("100,14800"));
    EXPECT_EQ(pos(p, S("08:30")), S("2100,14800"));
    EXPECT_EQ(pos(p, S("3")), S("3500,14800"));
    // Comes from TOTALEL in the head, not from adding up the rows.
    EXPECT_EQ(pos(p, S("Totale ddt € 15,50")), S("100,15200"));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
    pdf(pages, S("ddt_sn"), {S("Scuola Media Galilei"), S("Totale ddt"), S("Bartolini")});
}

// A hundred rows of one copy each, so the running quantity equals the number of the last row
// printed: 43, then 43 + 42 = 85, with 15 rows left for the third page.
TEST_F(Ddt, LongNotesTurnThePageWithTheRunningTotalAndTheFootOnTheLastPage) {
    std::vector<Riga> righe;
    for (int i = 1; i <= 100; ++i) righe.push_back({S("QUAD"), S("Quaderno %1").arg(i), 1, 1});
    nota(righe);
    // Links the note to the invoice that bills it; operation 812 and its number 45 must then show
    // in the foot.
    db->execute(S("UPDATE vlm_01tb SET OPEFATDIF = 812"));
    db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, FAT) VALUES (812, 'VF', '45')"));
    const auto pages = stampaNota(S("STANDARD"));
    ASSERT_EQ(pages.size(), 3u);
    // 43 rows on the first page, 42 on each later one; the totals run on.
    EXPECT_TRUE(has(pages[0], S("Quaderno 43")));
    EXPECT_FALSE(has(pages[0], S("Quaderno 44")));
    EXPECT_EQ(pos(pages[1], S("Quaderno 44")), S("1850,5980"));
    EXPECT_TRUE(has(pages[1], S("Quaderno 85")));
    // The total takes the line after the last row: 5980 + 43 x 150 = 12430. The second page has
    // one row fewer and ends at 12280.
    EXPECT_TRUE(dove(pages[0], S("       43")).contains(S("6250,12430")));
    EXPECT_TRUE(dove(pages[1], S("       85")).contains(S("6250,12280")));
    // Recipient and page number repeat on each page, while the carrier and the invoice reference
    // belong to the last one alone.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pos(pages[i], S("Scuola Media Galilei")), S("6000,1900"));
        EXPECT_EQ(pos(pages[i], QStringLiteral("0%1 ").arg(i + 1)), S("10700,5170"));
        EXPECT_EQ(has(pages[i], S("Bartolini - Via Emilia 4 40100 Bologna")), i == 2);
        EXPECT_EQ(has(pages[i], S("Operazione 812 , Fattura 45")), i == 2);
    }
}

TEST_F(Ddt, LayoutsDrawTheirOwnColumnsAndUnknownOnesDrawNothing) {
    nota({{S("LIB1"), S("Grammatica"), 2, 12.5}, {S("TXT"), S("Posa")}, {QString(), S("Nota del cantiere")}});
    // Must follow nota(), which inserts the row updated here. The code leads to the 'NC' entry,
    // whose C1 and C2 print as one line and C22 on its own.
    db->execute(S("UPDATE vlm_01tb SET CODNOTE = 'N1'"));
    db->execute(S("INSERT INTO vlm_alt (TIP, COD, C1, C2, C22) VALUES ('NC', 'N1', 'Scarico ', 'con gru', 'Cantiere 7')"));
    db->execute(S("UPDATE vlm_ditt SET MESFAT = 'Grazie', MESSVE1 = 'Arrivederci'"));

    const auto lc = stampaNota(S("LC"));
    ASSERT_EQ(lc.size(), 1u);
    EXPECT_EQ(pos(lc[0], S("Grammatica")), S("1850,5980"));
    // LIB1 has an empty unit of measure, and this layout prints "Nr" for it.
    EXPECT_EQ(pos(lc[0], S("Nr")), S("9050,5980"));
    EXPECT_EQ(pos(lc[0], S("        2")), S("10000,5980"));
    EXPECT_FALSE(has(lc[0], S("      12,02")));
    // A text article prints its three description parts and leaves a line; then the notes.
    EXPECT_EQ(pos(lc[0], S("Posa in opera a regola d'arte")), S("100,6130"));
    // The text article comes from the archive, not from the row's "Posa". It starts at 6130 and
    // the next row at 6430, two steps of 150 further.
    EXPECT_EQ(pos(lc[0], S("Nota del cantiere")), S("100,6430"));
    EXPECT_EQ(pos(lc[0], S("Cantiere 7")), S("5000,6580"));
    EXPECT_EQ(pos(lc[0], S("Scarico con gru")), S("100,6880"));
    EXPECT_FALSE(has(lc[0], S("Totale Q.tà")));
    EXPECT_TRUE(has(lc[0], S("Arrivo in cantiere")));
    EXPECT_FALSE(has(lc[0], S("Vettore")));

    const auto cc = stampaNota(S("CC"));
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(pos(cc[0], S("LIB1")), S("100,5980"));
    EXPECT_EQ(pos(cc[0], S("Grammatica")), S("1500,5980"));
    EXPECT_EQ(pos(cc[0], S("2")), S("5500,5980"));
    EXPECT_TRUE(has(cc[0], S("Grazie")));
    EXPECT_TRUE(has(cc[0], S("Arrivederci")));

    // These codes record no job, and the check on the messages below shows that they raise no
    // message either.
    for (const char* m : {"SD", "FA", "FD", "XX"}) {
        stampaNota(S(m));
        EXPECT_TRUE(jobs.empty()) << m;
    }
    EXPECT_TRUE(dlg->messages().isEmpty());

    // A reprint is one copy, the printer makes them; a new note gets the copies asked for.
    stampaNota(S("SN"), S("DDT"), 3, false);
    ASSERT_EQ(jobs.size(), 1u);
    // Three copies were asked for, but nuova is false.
    EXPECT_EQ(jobs[0].settings.copies, 1);
    stampaNota(S("SN"), S("DDT"), 3, true);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].settings.copies, 3);
    // Copies are a setting of the job; the pages are not repeated for them.
    EXPECT_EQ(jobs[0].pages.size(), 1u);
}

// The texts at the bottom need room, so rows stop above 11400. Row 37 stands at 5980 + 36 x 150 =
// 11380 and still fits; row 38 would be at 11530 and moves to the second page, where without these
// texts 43 rows fit on the first.
TEST_F(Ddt, NotesAndPrivacyKeepTheRowsAboveThemAndAnEmptyNotePrintsItsFrame) {
    db->execute(S("UPDATE vlm_ditt SET NOTEFATT = 'Merce viaggiante a rischio del committente', "
                  "TESTOPRIVACY = 'I dati sono trattati secondo la legge'"));
    std::vector<Riga> righe;
    for (int i = 1; i <= 40; ++i) righe.push_back({S("QUAD"), S("Quaderno %1").arg(i), 1, 1});
    nota(righe);
    const auto pages = stampaNota(S("SN"), S("DDT"), 1, true, true);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], S("Quaderno 37")));
    EXPECT_FALSE(has(pages[0], S("Quaderno 38")));
    EXPECT_EQ(pos(pages[1], S("Merce viaggiante a rischio del committente")), S("150,11550"));
    EXPECT_EQ(pos(pages[1], S("I dati sono trattati secondo la legge")), S("150,12100"));
    for (const auto& it : pages[1].items)
        if (it.kind == print::ItemKind::Text && it.text.startsWith(S("Quaderno"))) EXPECT_LT(it.y, 11400);

    // Only the rows go. The head stays, so the frame and the stored total still print, but there
    // is no quantity to sum.
    db->execute(S("DELETE FROM vlm_01cb"));
    const auto vuota = stampaNota(S("SN"));
    ASSERT_EQ(vuota.size(), 1u);
    EXPECT_TRUE(has(vuota[0], S("Causale di trasporto")));
    EXPECT_TRUE(has(vuota[0], S("Totale ddt € 15,50")));
    EXPECT_FALSE(has(vuota[0], S("Totale Q.tà")));
}

TEST_F(Ddt, SupplierNotesPrintTheSupplierAndTheGenericSupplierInItsOwnPlaces) {
    db->execute(S("INSERT INTO vlm_fo (codice, ragsoc, VIA, cap, CITTA, prov, PIVA, ISO, CF, TELEFONO) VALUES "
                  "('F01', 'Editrice Lumen', 'Via Dante 2', '20100', 'Milano', 'MI', '11122233344', 'IT', "
                  "'11122233344', '02 999')"));
    // The code is in the supplier table, and the print below asks for "DDTFOR" instead of the
    // default "DDT".
    nota({{S("LIB1"), S("Grammatica"), 2, 12.5}}, S("F01"));
    auto p = stampaNota(S("SN"), S("DDTFOR"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(pos(p[0], S("Editrice Lumen")), S("6000,1900"));
    EXPECT_EQ(pos(p[0], S("20100 Milano -MI")), S("6000,2400"));
    EXPECT_TRUE(has(p[0], S("Fornit. Partita Iva ")));
    EXPECT_EQ(pos(p[0], S("IT11122233344")), S("5200,5170"));
    EXPECT_EQ(pos(p[0], S("02 999")), S("8650,5170"));

    // The one DOCUMENTO field can hold either number, and its length decides the place: 11
    // characters print as a VAT number, the 16 of the other case as a tax code.
    struct Caso {
        const char* documento;
        const char* piva;  // place of the VAT number
        const char* cf;    // place of the tax code
    } casi[] = {{"12345678901", "5350,5170", "missing"}, {"RSSMRA70A01H501X", "missing", "6850,5170"}};
    for (const Caso& k : casi) {
        // For the generic supplier, name, address and telephone are read from the head of the note
        // itself. No province is given, so the city line ends without the " -MI" seen above.
        db->execute(S("UPDATE vlm_01tb SET CLIFOR = 'GEN', NOME = 'Mario Rossi', VIA = 'Via Verdi 1', CAP = '50100', "
                      "CITTA = 'Firenze', TELEFONO = '055 1', DOCUMENTO = ?"),
                    {S(k.documento)});
        p = stampaNota(S("SN"), S("DDTFOR"));
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(pos(p[0], S("Mario Rossi")), S("6000,1900"));
        EXPECT_EQ(pos(p[0], S("Via Verdi 1")), S("6000,2150"));
        EXPECT_EQ(pos(p[0], S("50100 Firenze")), S("6000,2400"));
        EXPECT_EQ(pos(p[0], S("055 1")), S("8650,5170"));
        const QString v = S(k.documento);
        // Takes the first place where the number is printed, or "missing" if it is nowhere, so an
        // absent number fails with a readable message.
        EXPECT_EQ(dove(p[0], v).value(0, S("missing")), S(v.size() == 11 ? k.piva : k.cf)) << k.documento;
    }
}

} // namespace
} // namespace velmo::printing
