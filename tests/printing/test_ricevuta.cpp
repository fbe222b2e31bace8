// The receipt of a sales-and-bookings operation, drawn from the archive tables and asserted
// on the recorded pages.
#include "printing/stampa_ricevuta.h"
#include "controllo_stampa.h"
#include "printing_fixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::printing {

using namespace print;
namespace {

using test::PrintingTest;
// Texts are decoded as UTF-8 because expected strings and captions contain "à" and "€", which take
// more than one byte.
QString S(const char* s) { return QString::fromUtf8(s); }

// The summary string as the sales-and-bookings window writes it.
QString riepilogo(std::initializer_list<std::pair<char, double>> valori) {
    // Each value goes out as "-?", its tag and twelve characters with a decimal comma, padded with
    // zeros: 1234.5 becomes "000001234,50". A negative value gets its sign in front of the twelve,
    // so -12.5 becomes "-000000012,50", thirteen characters long.
    QString out;
    // The tags run through the digits and then the letters without J and K. A tag the test does
    // not name is still written, as zero; one named twice takes its last value.
    for (const char* t = "123456789ABCDEFGHILMNOPQR"; *t; ++t) {
        double v = 0;
        for (const auto& [k, x] : valori)
            if (k == *t) v = x;
        // The sign is taken off before padding and put back afterwards; otherwise the zeros would
        // end up in front of it.
        QString n = QString::number(std::abs(v), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        n = n.rightJustified(12, QLatin1Char('0'));
        out += S("-?") + QLatin1Char(*t) + (v < 0 ? S("-") + n : n);
    }
    return out;
}

// Holds one sales operation, number 12, with its customer, school and articles. A test adds rows
// with righe and payments with movimento, then stampaRicevuta prints them and returns the recorded
// pages, which are checked by text and position. The archive has to be filled before printing,
// since the records are read at that moment.
class Ricevuta : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        // The same day as the default date in Riga, so a row without its own date counts as moved
        // today.
        ctx().DATAlavoro = QDate(2026, 12, 15);
        prezziIvaCompresa();
        ctx().STAMPAtotalequantita = true;
        ctx().INTESTAZIONEditta = S("Libreria Norvane srl - Via Roma 1 - 00184 Roma - P.Iva 01234567890");
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '74', 'Iva assolta dall''editore', 0)"));
        // The shop's message takes one line near the foot of the receipt, and that line counts in
        // the page length checked further down.
        db->execute(S("UPDATE vlm_ditt SET MESSVE = 'Orario: 9-13 / 15.30-19.30'"));
        db->execute(S("INSERT INTO vlm_cl (codice, ragsoc, VIA, CAP, CITTA, PROV, TELEFONO) "
                      "VALUES ('C001', 'Bianchi Laura', 'Via Po 3', '00123', 'Roma', 'RM', '06 998877')"));
        db->execute(S("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('RMMM001', ' Scuola media G. Galilei ')"));
        // Two of the four articles have no house code, so the tests can see the article's own code
        // printed in its place.
        auto articolo = [&](const char* codice, const char* casa, const char* descr, const char* autore,
                            const char* materia, const char* editore) {
            db->execute(S("INSERT INTO vlm_art (CODICE, CODICECASA, DESCRIZ, CODIVA, AUTORE, CODMAT, CODICEPRO) "
                          "VALUES (?, ?, ?, '74', ?, ?, ?)"),
                        {S(codice), S(casa), S(descr), S(autore), S(materia), S(editore)});
        };
        articolo("9788800000011", "GR1", "Grammatica italiana", "Rossi", "IT", "ZAN");
        articolo("9788800000028", "", "Atlante geografico", "Verdi", "GE", "DEA");
        articolo("9788800000035", "MA1", "Matematica in azione vol. 1", "Neri", "MA", "ZAN");
        articolo("9788800000042", "", "English today", "Smith", "XX", "PXX");
        // GE and XX are deliberately absent from the subjects named here; for such a subject the
        // receipt prints the code itself.
        db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('MA', 'IT', 'Italiano'), ('MA', 'MA', 'Matematica e scienze')"));
        db->execute(S("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'Zanardi Editore'), ('DEA', 'De Andreis')"));
        // The figures differ from one another so that a swapped column shows: RIMBORSO 4 is
        // expected at X 5500 and BUONOINT 3 at X 6800. TOTALEB 25 with BUONO set to N yields the
        // line about a voucher still to be delivered.
        db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, DATA, SCUOLA, CLASSE, SEZIONE, TOTALEB, BUONO, "
                      "RIMBORSO, BUONOINT) VALUES (12, 'VF', 'C001', '2026-12-10', 'RMMM001', '1', 'B', 25, 'N', 4, 3)"));
    }

    // The defaults describe a printed sale of the working day. A test overrides what it needs:
    // "VP" for a booking, "*" in stato for one in the envelope, "N" in dastamp for a row that
    // stays off the paper.
    struct Riga {
        const char* codice;
        const char* descr;
        double qua, prezzo, sco1 = 0;
        const char* tqua = "VE";
        const char* data = "2026-12-15";
        const char* stato = "";
        const char* dastamp = "S";
    };
    void righe(const std::vector<Riga>& rr) {
        // Numbering starts again at 1 on each call, and the receipt reads the rows in this order,
        // so a test passes its rows in a single call.
        int n = 0;
        for (const Riga& r : rr)
            db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, TQUA, "
                          "DATAOP, STATO, DASTAMP) VALUES (12, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {++n, S(r.codice), S(r.descr), r.qua, r.prezzo, r.sco1, S(r.tqua), S(r.data), S(r.stato),
                         S(r.dastamp)});
    }
    // A money movement of the operation, as the window records it.
    void movimento(int numero, const char* data, double importo, const char* tipo = "RA", const char* sezione = "D",
                   const char* vedi = "S") {
        // The movement has its own number in OPERAZIONE; what ties it to the receipt is OPERMOMA
        // 12 together with TIPOMOMA "VF", the two fields by which stampaRicevuta selects the
        // payments.
        db->execute(S("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, SEZIONE, IMPORTODOC, "
                      "DATAINS, TIPORIGA, TIPOAUTOMATISMO, DAVISUALIZZARE) VALUES (?, 1, 12, 'VF', 'O', ?, ?, ?, 'P', ?, ?)"),
                    {numero, S(sezione), importo, S(data), S(tipo), S(vedi)});
    }

    // Opens heading, rows and payments as separate recordsets and lends them to STAmpe by pointer,
    // so they stay alive as locals until the call returns. The result is a copy of the pages, or
    // an empty list when nothing was printed.
    std::vector<print::Page> stampaRicevuta(const QString& modulo, const QString& sommario, bool privacy = false) {
        db::Recordset t = db->openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 12"));
        db::Recordset c = db->openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = 12 ORDER BY NUMRIG"));
        db::Recordset m = db->openRecordset(
            S("SELECT * FROM vlm_01m WHERE OPERMOMA = 12 AND TIPOMOMA = 'VF' ORDER BY OPERAZIONE"));
        // Emptied first because a test may print several times; jobs[0] must belong to this call.
        jobs.clear();
        STAmpe(S("S"), S("RICPRENOT"), modulo, 1, S("VENPRE"), &t, &c, nullptr, ctx().STAMPANTEcorrente, S("V"), S("0"),
               privacy ? S("1") : S("0"), false, true, sommario, &m);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }

    // Matches the whole text, blanks included, and returns the first match in drawing order, so a
    // text that appears twice is found at its first place. The pointer leads into the page passed
    // in, which must outlive it.
    static const print::Item* at(const print::Page& p, const QString& text) {
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text == text) return &it;
        return nullptr;
    }
    // Returns "x,y" as one string: a failed comparison then shows where the text went, and an
    // absent text reads "missing" instead of following a null pointer.
    static QString pos(const print::Page& p, const QString& text) {
        const print::Item* it = at(p, text);
        return it ? QStringLiteral("%1,%2").arg(it->x).arg(it->y) : QStringLiteral("missing");
    }
    static bool has(const print::Page& p, const QString& text) { return at(p, text) != nullptr; }
    // For texts of which only the beginning is known or which repeat; the results keep their
    // drawing order.
    static QStringList partenza(const print::Page& p, const QString& inizio) {
        QStringList out;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text.startsWith(inizio)) out << it.text;
        return out;
    }

    // Writes the first page alone, so the list must not be empty. With VELMO_FATTURE_DIR set the
    // file remains for viewing; without it the file goes into a temporary folder that is removed
    // when this function returns.
    void pdf(const std::vector<print::Page>& pages, const QString& nome, const QStringList& attesi) {
        QTemporaryDir tmp;
        const QString dir = qEnvironmentVariableIsSet("VELMO_FATTURE_DIR") ? qEnvironmentVariable("VELMO_FATTURE_DIR")
                                                                          : tmp.path();
        const QString file = QDir(dir).filePath(nome + S(".pdf"));
        QString error;
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // next line.
        ASSERT_TRUE(print::writePdf(file, {pages.front()}, &error)) << error.toStdString();
        const QString ppm = QStandardPaths::findExecutable(S("pdftoppm"));
        // The picture is made only when the folder is kept, as it would otherwise disappear at
        // once with the temporary one.
        if (!ppm.isEmpty() && qEnvironmentVariableIsSet("VELMO_FATTURE_DIR"))
            QProcess::execute(ppm, {S("-png"), S("-r"), S("80"), S("-singlefile"), file, QDir(dir).filePath(nome)});
        const QString tool = QStandardPaths::findExecutable(S("pdftotext"));
        // pdftotext is optional: without it the test still proves that the PDF can be written, but
        // not that its text can be read back.
        if (tool.isEmpty()) return;
        QProcess p;
        // The final "-" sends the extracted text to standard output, from where it is read;
        // "-layout" keeps the arrangement of the page. The wait is limited to 20 seconds so that a
        // stuck tool fails the test instead of blocking it.
        p.start(tool, {S("-layout"), file, S("-")});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& a : attesi) EXPECT_TRUE(out.contains(a)) << a.toStdString() << "\n" << out.toStdString();
    }
};

TEST_F(Ricevuta, SummaryStringIsReadTagByTag) {
    // The negative M is one character longer than the other values, so O, P and R behind it are
    // found only if the reader looks for the tags and does not count fixed positions.
    const RiepilogoRicevuta r = leggiRiepilogo(riepilogo({{'2', 1234.5}, {'M', -12.5}, {'O', 7}, {'P', 1}, {'R', 2}}));
    EXPECT_EQ(r['2'], vb::Currency::fromDouble(1234.5));
    EXPECT_EQ(r['M'], vb::Currency::fromDouble(-12.5));  // thirteen characters with the sign
    EXPECT_EQ(r['O'], vb::Currency::fromDouble(7));
    EXPECT_EQ(r['R'], vb::Currency::fromDouble(2));
    EXPECT_EQ(r['N'], vb::Currency());
    // Two tags act as switches: a value in P restricts the receipt to the working day, and a value
    // in C turns on the used-book block. Zero leaves them off, as the next checks show.
    EXPECT_TRUE(r.soloGiorno());
    EXPECT_FALSE(r.usato());
    EXPECT_FALSE(leggiRiepilogo(riepilogo({{'P', 0}, {'C', 3}})).soloGiorno());
    EXPECT_TRUE(leggiRiepilogo(riepilogo({{'C', 3}})).usato());
    EXPECT_EQ(leggiRiepilogo(QString())['1'], vb::Currency());
    // The sales documents keep a negative value's sign inside its twelve characters: the next
    // tag's first character is not part of it.
    const RiepilogoRicevuta v = leggiRiepilogo(S("-?G-00000157,05-?M-00000152,05-?N000000000,00-?O-00000012,50"));
    EXPECT_EQ(v['G'], vb::Currency::fromDouble(-157.05));
    EXPECT_EQ(v['M'], vb::Currency::fromDouble(-152.05));
    EXPECT_EQ(v['O'], vb::Currency::fromDouble(-12.5));
}

TEST_F(Ricevuta, ReceiptShowsHeadersRowsTotalsPaymentsAndTheAccounts) {
    // Seven rows go in and five are printed: one is barred by dastamp "N", and the kind "re", here
    // in small letters, marks a deleted row. The pieces are 1 + 1 + 2 + 0 + 1 = 5, and only the
    // first row is a sale of the working day, hence one delivered today.
    righe({{"9788800000011", "Grammatica italiana", 1, 20, 10},
           {"9788800000028", "Atlante geografico", 1, 15, 0, "VP", "2026-12-10", "*"},
           {"9788800000035", "Matematica in azione vol. 1", 2, 18, 0, "VP", "2026-12-10"},
           {"", "Consegna prevista a settembre", 0, 0},
           {"9788800000042", "English today", 1, 30, 0, "VE", "2026-12-01"},
           {"9788800000042", "riga nascosta", 1, 30, 0, "VE", "2026-12-15", "", "N"},
           {"9788800000042", "riga eliminata", 1, 30, 0, "re"}});
    // Seven payments: the six newest listed in two columns, the oldest summed under "Altre date";
    // a refund is neither listed nor counted; a hidden one changes nothing.
    const char* date[] = {"2026-09-01", "2026-09-10", "2026-10-01", "2026-10-15", "2026-11-01", "2026-11-20", "2026-12-15"};
    // Amounts grow with the dates, from 10 for the oldest payment to 16 for the newest, so each
    // figure on the page tells which payment it is.
    for (int i = 0; i < 7; ++i) movimento(100 + i, date[i], 10 + i);
    movimento(110, "2026-12-15", 5, "RC");
    movimento(111, "2026-12-15", 99, "RA", "D", "N");
    const auto pages = stampaRicevuta(
        S("SN"), riepilogo({{'1', 2}, {'2', 48}, {'3', 3}, {'4', 51}, {'G', 99}, {'M', -12.5}, {'N', 20}, {'O', -10},
                            {'L', 15}, {'Q', 15}, {'R', 1}}));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    // Frame, company and operation headers.
    EXPECT_EQ(pos(p, S("Libreria Norvane srl")), S("100,100"));
    // The company line is cut at its dashes and each part gets a line of its own, 250 apart: the
    // fourth, with the VAT number, stands at 100 + 3 x 250 = 850. The size is asserted because
    // front() needs a list that is not empty.
    ASSERT_EQ(partenza(p, S("Partita Iva ")).size(), 1);
    EXPECT_EQ(pos(p, partenza(p, S("Partita Iva ")).front()), S("100,850"));
    EXPECT_EQ(pos(p, S("Operazione 12 del 10/12/2026")), S("6500,100"));
    EXPECT_EQ(pos(p, S("Stampa del 15/12/2026")), S("6500,350"));
    EXPECT_EQ(pos(p, S("Bianchi Laura")), S("6500,600"));
    EXPECT_EQ(pos(p, S("00123 Roma -RM")), S("6500,1100"));
    EXPECT_EQ(pos(p, S("Tel. 06 998877")), S("6500,1350"));
    // The school name is stored with blanks around it and printed without them. The first "Scuola"
    // is the caption, the second belongs to the name.
    EXPECT_EQ(pos(p, S("Scuola Scuola media G. Galilei (RMMM001)   Classe 1 Sezione B")), S("100,1850"));
    // A receipt that fits on one page carries no page number; numbers appear when there is a
    // second page.
    EXPECT_FALSE(has(p, S("Pagina 1")));
    EXPECT_EQ(pos(p, S("Articolo")), S("100,2450"));
    EXPECT_EQ(pos(p, S("Descrizione")), S("2180,2450"));
    // Rows: house code, description, quantity, VAT-included price, discount, amount, kind, date.
    EXPECT_EQ(pos(p, S("GR1")), S("100,2850"));
    EXPECT_EQ(pos(p, S("Grammatica italiana")), S("2180,2850"));
    // Figures are lined up by padding them with blanks, and the search compares whole texts, so
    // the number of blanks is part of the check: nine characters for a quantity, eleven for a
    // price, twelve for an amount.
    EXPECT_EQ(pos(p, S("        1")), S("5000,2850"));
    EXPECT_EQ(pos(p, S("      20,00")), S("5900,2850"));
    EXPECT_EQ(pos(p, S("10,00")), S("7550,2850"));
    // The amount after discount: 20,00 less 10 per cent.
    EXPECT_EQ(pos(p, S("       18,00")), S("7500,2850"));
    EXPECT_EQ(pos(p, S("Vendita")), S("9000,2850"));
    EXPECT_EQ(pos(p, S("15/12/26")), S("10200,2850"));
    // A booking in the envelope, a plain booking in bold, a text row, a sale of another day.
    ASSERT_TRUE(has(p, S("Pren.Busta")));
    // Rows are 150 apart from 2850: the second at 3000, the text row at 3300, the fifth at 3450.
    // Rows left out take no space, so the totals follow directly at 3600.
    EXPECT_EQ(at(p, S("Pren.Busta"))->y, 3000);
    EXPECT_TRUE(at(p, S("Pren.Busta"))->font().bold);
    EXPECT_TRUE(at(p, S("Prenotaz."))->font().bold);
    EXPECT_EQ(pos(p, S("Consegna prevista a settembre")), S("100,3300"));
    EXPECT_EQ(pos(p, S("English today")), S("2180,3450"));
    EXPECT_FALSE(has(p, S("riga nascosta")));
    EXPECT_FALSE(has(p, S("riga eliminata")));
    // Totals of the rows: five printed, five pieces, one delivered today.
    EXPECT_EQ(pos(p, S("Totale righe 5")), S("100,3600"));
    EXPECT_EQ(pos(p, S("Totale Q.tà")), S("3500,3600"));
    EXPECT_EQ(pos(p, S("        5")), S("5000,3600"));
    EXPECT_EQ(pos(p, S("di cui consegnate oggi ")), S("2350,3750"));
    EXPECT_EQ(pos(p, S("Orario: 9-13 / 15.30-19.30")), S("100,10600"));
    // Summary: sales and bookings, the envelope, the payments, the accounts.
    EXPECT_EQ(pos(p, S("48,00   ")), S("1000,12200"));
    EXPECT_EQ(pos(p, S("Di cui busta")), S("2000,12400"));
    EXPECT_EQ(pos(p, S("15/12/26")), S("10200,2850"));
    // The first column holds the three newest payments, 16, 15 and 14; the second starts with 13
    // at the same height and ends with 11, two steps of 250 lower. The remaining payment, 10, is
    // what "Altre date" shows.
    EXPECT_EQ(pos(p, S("     16,00")), S("7300,11950"));
    EXPECT_EQ(pos(p, S("     13,00")), S("9600,11950"));
    EXPECT_EQ(pos(p, S("     11,00")), S("9600,12450"));
    EXPECT_EQ(pos(p, S("Altre date")), S("8800,12700"));
    EXPECT_EQ(pos(p, S("10,00     ")), S("10350,12700"));
    EXPECT_EQ(pos(p, S("99,00")), S("100,14500"));
    // The sum of the seven payments, 10 + 11 + 12 + 13 + 14 + 15 + 16 = 91. The refund of 5 and
    // the hidden 99 are left out of it.
    EXPECT_EQ(pos(p, S("91,00")), S("1500,14500"));
    EXPECT_EQ(pos(p, S("Cedole")), S("2600,14250"));
    EXPECT_EQ(pos(p, S("4,00")), S("5500,14500"));
    EXPECT_EQ(pos(p, S("3,00")), S("6800,14500"));
    // The sign of a balance is told in words and the figure printed without it: -12.5 in tag M
    // becomes a credit of the customer, and -10 in tag O the previous year's debt of the shop.
    ASSERT_TRUE(has(p, S("12,50 Vs credito")));
    EXPECT_TRUE(at(p, S("12,50 Vs credito"))->font().bold);
    EXPECT_EQ(pos(p, S("(Ns debito anno precedente € 10,00)")), S("100,14850"));
    EXPECT_EQ(pos(p, S("Importo riscosso (in questo momento) € 20,00")), S("5500,14850"));
    EXPECT_EQ(pos(p, S("Cauzione versata per le prenotazioni € 15,00")), S("100,15050"));
    EXPECT_EQ(pos(p, S("Importo buono di € 25,00 da consegnare ")), S("100,15300"));
    EXPECT_TRUE(has(p, S("Firma per ricevuta") + QString(44, u'_')));
    // Under the frame, from X 50.
    EXPECT_EQ(pos(p, ctx().INTESTAZIONEditta), S("50,15600"));
    // Tag C was not given, so the block for used books is not drawn.
    EXPECT_FALSE(has(p, S("Riepilogo usato")));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
    pdf(pages, S("ricevuta_prenotazioni"), {S("Riepilogo contabile"), S("Bianchi Laura"), S("Pren.Busta")});
}

TEST_F(Ricevuta, LayoutsDifferInColumnsGapsAndWhatTheyDraw) {
    // Sale, booking, sale: the kind changes at every row, so a layout that leaves a gap between
    // kinds shows it twice.
    righe({{"9788800000011", "Grammatica italiana", 1, 20},
           {"9788800000028", "Atlante geografico", 1, 15, 0, "VP"},
           {"9788800000035", "Matematica in azione vol. 1", 2, 18, 0, "VE"}});
    const QString somma = riepilogo({{'C', 50}, {'8', 80}});
    // "SNT": a gap before each new movement type, bookings not in bold; used-book block.
    auto pages = stampaRicevuta(S("SNT"), somma);
    ASSERT_EQ(pages.size(), 1u);
    // A new kind adds 200 to the usual step of 150: 2850 + 350 = 3200 for the booking, then 3550
    // for the sale after it.
    EXPECT_EQ(at(pages[0], S("Atlante geografico"))->y, 3200);
    EXPECT_EQ(at(pages[0], S("Matematica in azione vol. 1"))->y, 3550);
    EXPECT_FALSE(at(pages[0], S("Prenotaz."))->font().bold);
    EXPECT_EQ(pos(pages[0], S("Vs Credito usato")), S("9200,13300"));
    // The difference between the 80 in tag 8 and the 50 in tag C.
    EXPECT_EQ(pos(pages[0], S("   30,00")), S("9950,13550"));
    // "SPT", the code the settings store for the layout ordered by type, draws the same.
    const auto spt = stampaRicevuta(S("SPT"), somma);
    ASSERT_EQ(spt.size(), 1u);
    // Compares the recorded items of the whole page, so a difference in any of them fails, not
    // only one in a chosen text.
    EXPECT_EQ(test::items(spt[0]), test::items(pages[0]));
    // "CE": code and house code, its own description and quantity columns.
    pages = stampaRicevuta(S("CE"), somma);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pos(pages[0], S("Descrizione")), S("2800,2450"));
    // The first eleven characters of the article code are joined to the house code: "97888000000"
    // and "GR1". An article without a house code prints its thirteen characters unchanged, as the
    // next row shows.
    EXPECT_EQ(pos(pages[0], S("97888000000GR1")), S("100,2850"));
    EXPECT_EQ(pos(pages[0], S("9788800000028")), S("100,3000"));
    // Figures in this layout are padded to less than in the standard one, six characters for the
    // quantity and nine for the price, so the expected texts have fewer blanks.
    EXPECT_EQ(pos(pages[0], S("     1")), S("5300,2850"));
    EXPECT_EQ(pos(pages[0], S("    20,00")), S("6200,2850"));
    // Without gaps between kinds the three rows end at 3150 and the totals stand at 3300.
    EXPECT_EQ(pos(pages[0], S("Totale Q.tà")), S("3800,3300"));
    // "STANDARD" and "SAS" draw what "SN" draws.
    const auto sn = stampaRicevuta(S("SN"), somma);
    for (const char* m : {"STANDARD", "SAS"}) {
        const auto altro = stampaRicevuta(S(m), somma);
        ASSERT_EQ(altro.size(), 1u) << m;
        EXPECT_EQ(test::items(altro[0]), test::items(sn[0])) << m;
    }
    // Layouts without a receipt say so and draw nothing.
    for (const char* m : {"NS", "OR"}) {
        // Each refusal is announced before the print that causes it. No job is recorded then, and
        // the helper returns an empty list.
        dlg->expectMsgBox(S("Attenzione: il modulo di stampa \"%1\" non stampa la ricevuta").arg(S(m)), dialogs::vbOK);
        EXPECT_TRUE(stampaRicevuta(S(m), somma).empty()) << m;
    }
}

// Three discounts take the room between the price and the amount: in their own 7 points beside
// a small amount, smaller beside amounts of four digits (five in the standard layout, whose price
// stands further left), always whole and a blank clear of both figures, in the standard layout
// and in the one with the house code.
TEST_F(Ricevuta, ThreeDiscountsTakeTheRoomBetweenPriceAndAmount) {
    // The discounts follow one another, each on what the one before has left. The first row gives
    // 20 x 0.90 x 0.95 x 0.98 = 16,76, the second 1.629,25 and the third about 21.995, so the room
    // for the discount text shrinks from row to row.
    const struct {
        int qta;
        double prezzo, sco1;
        const char* sconti;
    } righe[] = {{2, 10, 10, "10,00 5 2"}, {100, 20, 12.5, "12,50 5 2"}, {900, 30, 12.5, "12,50 5 2"}};
    // The number says how many of the rows above are printed: the layout with the house code stops
    // at the second, whose amount has four digits.
    const std::pair<const char*, size_t> moduli[] = {{"SN", 3}, {"CE", 2}};
    for (const auto& [modulo, quante] : moduli) {
        SCOPED_TRACE(modulo);
        // The rows of the previous layout go first, because the numbering starts again at 1. They
        // are inserted here directly since righe knows a single discount only.
        db->execute(S("DELETE FROM vlm_01c WHERE OPERAZIONE = 12"));
        for (size_t n = 0; n < quante; ++n)
            db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, SCO2, SCO3, "
                          "TQUA, DATAOP, DASTAMP) VALUES (12, 'VF', ?, '9788800000011', 'Grammatica', ?, ?, ?, 5, 2, "
                          "'VE', '2026-12-15', 'S')"),
                        {int(n) + 1, righe[n].qta, righe[n].prezzo, righe[n].sco1});
        const auto pages = stampaRicevuta(S(modulo), riepilogo({{'C', 50}}));
        ASSERT_FALSE(pages.empty());
        std::vector<const print::Item*> sconti;
        // The first discount keeps its two decimals and the others are printed bare, as in "12,50
        // 5 2". The pattern therefore looks for a decimal figure followed by the second discount,
        // 5, which no price or amount has behind it.
        for (const auto& it : pages[0].items)
            if (it.kind == print::ItemKind::Text && it.text.contains(QRegularExpression(S("^\\d+,\\d\\d 5"))))
                sconti.push_back(&it);
        ASSERT_EQ(sconti.size(), quante) << test::texts(pages[0]).join(u'\n').toStdString();
        for (size_t k = 0; k < sconti.size(); ++k) {
            EXPECT_EQ(sconti[k]->text, S(righe[k].sconti)) << k;
            EXPECT_GE(sconti[k]->font().size, 5) << k;
        }
        EXPECT_EQ(sconti[0]->font().size, 7);
        // The page check returns one text for each defect it finds, so an empty list means that
        // the discounts touch neither the price nor the amount.
        const QStringList difetti = controllo::difettiPagina(S("RICPRENOT"), 1, pages[0]);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
}

TEST_F(Ricevuta, LongOperationBreaksPagesAndTheDayOptionKeepsTodaysRows) {
    std::vector<Riga> rr;
    // Odd rows fall on the working day and even ones earlier, which leaves 35 of the 70 for the
    // print limited to the day.
    for (int i = 1; i <= 70; ++i) rr.push_back({"9788800000028", "Atlante", 1, 15, 0, "VE", i % 2 ? "2026-12-15" : "2026-12-01"});
    righe(rr);
    db->execute(S("UPDATE vlm_ditt SET TESTOPRIVACY = 'Informativa sul trattamento dei dati personali.'"));
    // 58 rows less 3 (privacy), 1 (message), 1 (totals): the page closes when two rows are left.
    auto pages = stampaRicevuta(S("SN"), riepilogo({}), true);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pos(pages[0], S("Pagina 1")), S("9800,350"));
    EXPECT_EQ(pos(pages[1], S("Pagina 2")), S("9800,350"));
    EXPECT_EQ(test::texts(pages[0]).count(S("Atlante")), 52);
    EXPECT_EQ(pos(pages[0], S("Totale righe 51")), S("100,10650"));
    EXPECT_EQ(pos(pages[0], S("Orario: 9-13 / 15.30-19.30")), S("100,10850"));
    EXPECT_FALSE(has(pages[0], S("Informativa sul trattamento dei dati personali.")));
    // Together with the 52 on the first page this makes 70, so the page break neither loses nor
    // repeats a row.
    EXPECT_EQ(test::texts(pages[1]).count(S("Atlante")), 18);
    EXPECT_TRUE(has(pages[1], S("Totale righe 70")));
    // The privacy text belongs to the last page, as does the accounts summary, although room for
    // it is kept when the first page is closed.
    EXPECT_EQ(pos(pages[1], S("Informativa sul trattamento dei dati personali.")), S("150,11000"));
    EXPECT_TRUE(has(pages[1], S("Riepilogo contabile")));

    // Only the movements of the working day.
    pages = stampaRicevuta(S("SN"), riepilogo({{'P', 1}}));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pos(pages[0], S("Movimenti del giorno 15/12/2026")), S("100,2750"));
    EXPECT_EQ(test::texts(pages[0]).count(S("Atlante")), 35);
    EXPECT_TRUE(has(pages[0], S("Totale righe 35")));
}

TEST_F(Ricevuta, AdoptedBooksNotMovedAreListedOnceBySection) {
    righe({{"9788800000011", "Grammatica italiana", 1, 20, 0, "VP"},
           {"9788800000028", "Atlante geografico", 1, 15, 0, "RE"}});
    // The sections one letter a column, as the adoption lists keep them.
    auto adozione = [&](const QString& libro, int priorita, const char* sezioni, QVariant nuova, QVariant possesso,
                        QVariant consigliato) {
        // The row is inserted first and its sections are then set one by one: "AB" puts A in S1
        // and B in S2, "TUTTE" fills S1 to S5. The column name is built into the statement because
        // only values can be bound.
        db->execute(S("INSERT INTO vlm_rad (scuola, classe, codicelib, PRIORITA, NUOVAADO, INPOSSESSO, CONSIGLIAT) "
                      "VALUES ('RMMM001', '1', ?, ?, ?, ?, ?)"),
                    {libro, priorita, nuova, possesso, consigliato});
        const QString sz = S(sezioni);
        for (int i = 0; i < sz.size(); ++i)
            db->execute(S("UPDATE vlm_rad SET S%1 = ? WHERE codicelib = ?").arg(i + 1), {sz.mid(i, 1), libro});
    };
    adozione(S("9788800000011"), 1, "AB", S("S"), S("N"), S("N"));   // booked: moved
    adozione(S("9788800000028"), 2, "B", S("S"), QVariant(), S("N")); // its booking deleted: listed
    adozione(S("9788800000035"), 3, "TUTTE", S("N"), S("N"), S("S"));
    // The operation is for section B, so a list of A and C leaves this book out, while "TUTTE"
    // applies although it contains no B.
    adozione(S("9788800000042"), 4, "AC", S("S"), S("N"), S("N"));   // not for section B
    // Two stores hold the atlas: still one line.
    db->execute(S("INSERT INTO vlm_01s (CODICE, MAGA) VALUES ('9788800000028', 'DP'), ('9788800000028', 'D2')"));
    const auto pages = stampaRicevuta(S("SNA"), riepilogo({}));
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& p = pages[0];
    ASSERT_TRUE(has(p, S("Elenco dei libri adottati non movimentati")));
    EXPECT_TRUE(at(p, S("Elenco dei libri adottati non movimentati"))->font().bold);
    // The heading NPC stands for three flags printed in one column, in the order in which adozione
    // takes them.
    EXPECT_EQ(pos(p, S("NPC")), S("10800,3350"));
    EXPECT_EQ(test::texts(p).count(S("Atlante geografico")), 1);
    EXPECT_EQ(pos(p, S("Atlante geografico")), S("4800,3500"));
    // New adoption S, then a dash for the flag left null, then N for the last one: a null is told
    // apart from a stored N.
    EXPECT_EQ(pos(p, S("S-N")), S("10800,3500"));
    EXPECT_EQ(pos(p, S("De Andreis")), S("2700,3500"));
    EXPECT_EQ(pos(p, S("GE")), S("100,3500"));  // a subject not in the list prints its code
    EXPECT_EQ(pos(p, S("9788800000028")), S("1250,3500"));  // no house code: the article's code
    EXPECT_EQ(pos(p, S("MA1")), S("1250,3650"));
    EXPECT_EQ(pos(p, S("Matematica in azione vol. 1")), S("4800,3650"));
    EXPECT_EQ(pos(p, S("Matematica")), S("100,3650"));  // "Matematica e scienze" cut at 10
    // The publisher's name is cut at ten characters like the subject.
    EXPECT_EQ(pos(p, S("Zanardi Ed")), S("2700,3650"));
    // The letters kept one to a column are joined again into the word.
    EXPECT_EQ(pos(p, S("TUTTE")), S("8350,3650"));
    EXPECT_FALSE(has(p, S("English today")));
    EXPECT_EQ(test::texts(p).count(S("Grammatica italiana")), 1);  // its booking row only
    pdf(pages, S("ricevuta_adottati"), {S("Elenco dei libri adottati non movimentati"), S("Atlante geografico")});

    // A class with many books goes on over a new page instead of over the message.
    db->execute(S("DELETE FROM vlm_rad"));
    for (int i = 1; i <= 60; ++i) {
        db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES (?, ?)"), {S("L%1").arg(i), S("Libro %1").arg(i)});
        adozione(S("L%1").arg(i), i, "B", S("S"), S("N"), S("N"));
    }
    const auto lunga = stampaRicevuta(S("SNA"), riepilogo({}));
    ASSERT_EQ(lunga.size(), 2u);
    const QStringList primi = partenza(lunga[0], S("Libro ")), secondi = partenza(lunga[1], S("Libro "));
    // No book may be lost or printed twice at the page break; the first and last titles also show
    // that the order carries on across it.
    EXPECT_EQ(primi.size() + secondi.size(), 60);
    EXPECT_EQ(primi.first(), S("Libro 1"));
    EXPECT_EQ(secondi.last(), S("Libro 60"));
    // The message stood at 10600 on the one-page receipt, so the last line of the list may reach
    // 10450, one step of 150 above it.
    for (const auto& it : lunga[0].items)
        if (it.kind == print::ItemKind::Text && it.text.startsWith(S("Libro "))) EXPECT_LE(it.y, 10450);
    // The heading of the list is printed on the continuation page too, and the accounts summary
    // follows the end of the list.
    EXPECT_TRUE(has(lunga[1], S("Elenco dei libri adottati non movimentati")));
    EXPECT_TRUE(has(lunga[1], S("Riepilogo contabile")));
}

} // namespace
} // namespace velmo::printing
