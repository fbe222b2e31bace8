// The bookings list of an article, the analytic article card and the privacy letter as drawn.
#include "archivio_report.h"

#include "campi_stampa.h"
#include "controllo_stampa.h"
#include "platform/printer.h"

#include "articles/liste_articolo.h"
#include "lookup/helpanag.h"

#include "printing/codici_stampa.h"
#include "registries/frmHelp.h"
#include "reports/stampe_schede.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmo::reports {
namespace {

// Lets a test draw a single layout with data built by hand. disegna sends a print through STAmpe
// under the layout's real code, but the module registered for it only forwards to the disegno
// function of the moment, so the drawing routine under test gets a genuine PrintCall. Tests that
// need the program's own modules call registerSchede instead and do not use disegna.
class StampeSchede : public test::ArchivioReport {
protected:
    std::vector<print::Page> disegna(const char* codice, std::function<void(print::PrintCall&)> f,
                                     const QString& origine = QString(), float copie = 1) {
        // The result is dereferenced at once, so codice must be one that voceStampa knows.
        const QString nome = printing::voceStampa(QLatin1String(codice))->modulo;
        // A module is registered only if its name is not there yet. The lambda reads disegno when
        // it is called, not when it is registered, so a later disegna with the same code draws
        // with its own function.
        if (!registered_.contains(nome))
            module(nome, [this](print::PrintCall& c) { disegno(c); });
        // Must be set before STAmpe runs, because the module calls it during the print. The tests'
        // lambdas capture locals by reference, which holds as the pages are collected before
        // disegna returns.
        disegno = std::move(f);
        jobs.clear();
        // One row made without any table. Its CODICE 'C01' is the key under which the privacy
        // letter tests insert their customer.
        db::Recordset rs = db->openRecordset(QStringLiteral("SELECT 'C01' AS CODICE"));
        print::STAmpe(QStringLiteral("S"), QLatin1String(codice), QString(), copie, origine, &rs, nullptr, nullptr,
                         ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"), QString(), false, false,
                         QString(), nullptr);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        // With no job an empty list goes back, and the caller's own check on the page count stops
        // the test before it reads a page.
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
    std::function<void(print::PrintCall&)> disegno;
};

// Lays out 79 bookings and two totals, 81 rows in all, to check the page break, the title lines
// and how name and quantity share the room at the row's start.
TEST_F(StampeSchede, BookingsList) {
    std::vector<LineaLista> righe;
    // Each row has two forms of the name, and the long one is what gets printed. The cells follow
    // in column order; the quantity is the first, and the last three are printed together as "S01
    // 3 B".
    for (int i = 1; i <= 79; ++i)
        righe.push_back({QStringLiteral("Cliente %1").arg(i), QStringLiteral("Cliente dal nome molto lungo davvero numero %1").arg(i),
                         {QStringLiteral("2"), QStringLiteral("NO"), QStringLiteral("NO"), QString(), QStringLiteral("5"),
                          QStringLiteral("01/09 10:30"), QStringLiteral("123"), QStringLiteral("S01"), QStringLiteral("3"),
                          QStringLiteral("B")}});
    righe.push_back({QStringLiteral("Totale prenotazioni"), QStringLiteral("Totale prenotazioni"), {QStringLiteral("158")}});
    // With the second form of the name empty, the row prints the first: the caption is expected on
    // the page all the same.
    righe.push_back({QStringLiteral("Tot. prenot. usato"), QString(), {QStringLiteral("4")}});
    const QString titolo = QStringLiteral("Prenotazioni articolo LIB1 Grammatica italiana per le medie");
    const auto pagine = disegna("STAPREN", [&](print::PrintCall& c) {
        STAMPAprenotazioni(righe, titolo, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    ASSERT_EQ(pagine.size(), 2u);  // 68 rows, then 13
    const print::Page& p = pagine[0];
    EXPECT_EQ(pos(p, QStringLiteral("Stampa prenotazioni")), QStringLiteral("6000,200"));
    // The caption broken between words on the two title lines.
    EXPECT_EQ(pos(p, QStringLiteral("Prenotazioni articolo LIB1")), QStringLiteral("6000,500"));
    EXPECT_EQ(pos(p, QStringLiteral("Grammatica italiana per le medie")), QStringLiteral("6000,800"));
    EXPECT_EQ(pos(p, QStringLiteral("Data di stampa 15/12/2026")), QStringLiteral("6000,1100"));
    EXPECT_EQ(pos(p, QStringLiteral("Pagina 1")), QStringLiteral("6000,1400"));
    // The customer's name: its first 38 characters, every one of them, smaller as far as the
    // legible floor; the quantity gives way within its column, clear of it and of "Usato" (X 3600).
    const print::Item* nome = nullptr;
    const print::Item* quantita = nullptr;
    // Looked up by position, since cut to 38 characters the name is the same text on every booking
    // row. "2" is matched as a whole text, and no other cell of the row is just that.
    for (const auto& it : p.items)
        if (it.kind == print::ItemKind::Text && it.y == 2000) {
            if (it.x == 100) nome = &it;
            else if (it.text == QLatin1String("2")) quantita = &it;
        }
    ASSERT_NE(nome, nullptr);
    ASSERT_NE(quantita, nullptr);
    // The cut falls one letter into "numero", so the row's own number is not printed.
    EXPECT_EQ(nome->text, QStringLiteral("Cliente dal nome molto lungo davvero numero 1").left(38));
    EXPECT_GE(nome->font().size, print::kCorpoLeggibile);
    EXPECT_GE(quantita->x, 3000);
    EXPECT_GT(quantita->x, 100 + print::textWidth(nome->font(), nome->text));
    EXPECT_LT(quantita->x + print::textWidth(quantita->font(), quantita->text), 3600);
    EXPECT_EQ(pos(p, QStringLiteral("S01 3 B")), QStringLiteral("10000,2000"));
    const print::Page& q = pagine[1];
    EXPECT_EQ(pos(q, QStringLiteral("Pagina 2")), QStringLiteral("6000,1400"));
    // The first page takes 68 bookings, which leaves 79 - 68 = 11 for the second, on rows 0 to 10.
    // The totals follow on rows 11 and 12, at Y 4200 and 4400.
    EXPECT_EQ(pos(q, QStringLiteral("Totale prenotazioni")), QStringLiteral("100,") + QString::number(2000 + 11 * 200));
    EXPECT_EQ(pos(q, QStringLiteral("158")), QStringLiteral("3000,") + QString::number(2000 + 11 * 200));
    EXPECT_EQ(pos(q, QStringLiteral("Tot. prenot. usato")), QStringLiteral("100,") + QString::number(2000 + 12 * 200));
    // Two blanks are what school, class and section would give if they were joined while all
    // empty, so this text on the page would mean a total row had been treated as a booking.
    EXPECT_EQ(dove(q, QStringLiteral("  ")).size(), 0);  // total rows print label and value only
    pdf(pagine, QStringLiteral("prenotazioni"), {QStringLiteral("Stampa prenotazioni")});
}

// The bookings of an article printed from their list with the right button, as the shop asks
// for them: the booking's date and time and the envelope's date keep their year (the list shows
// day and month), a customer's name of the registry's length yields to the school's code,
// class and section at the row's end, which print whole, and the title holds the article's
// 13-digit code whole.
TEST_F(StampeSchede, TheBookingsPrintedFromTheirListKeepTheYearOfEachDateAndTheSchoolWhole) {
    articolo({"9788812345670", "Grammatica"});
    const QString nome = QStringLiteral("Istituto Comprensivo Statale Leonardo da Vinc");
    // The two bookings are opposites: one has a long name, school, class, section and an envelope
    // date, the other leaves school and envelope empty. Their dates fall on either side of the new
    // year, where day and month alone would mislead.
    db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME, SCUOLA, CLASSE, SEZIONE, ACCONPREN) VALUES "
                               "(1234567, 'VF', ?, 'BOMM123456', '3', 'AB', 1250), (1234568, 'VF', 'Rossi Mario', '', '', '', 0)"),
                {nome});
    db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, STATO, DATAP, ORA, DATABUSTA) "
                               "VALUES (1234567, 'VF', 1, '9788812345670', 'VP', 2, '*', '2025-11-28', '10:30:00', '2026-01-10'), "
                               "(1234568, 'VF', 1, '9788812345670', 'VP', 1, NULL, '2026-02-03', '09:05:00', NULL)"));
    registerSchede();
    jobs.clear();
    QStringList mostrate;
    // The question and the modal window both come up inside VEDEprenotazioni, so the answer and
    // the window's script have to be in place before that call.
    dlg->expectMsgBox(QStringLiteral(" Stampare le prenotazioni ? "), dialogs::vbYes);
    // Runs while the list is open: it first notes column 6 of each row as shown, then presses
    // button 2, the right one, which leads to the print question, and finally unloads the window
    // so that VEDEprenotazioni can return.
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&](lookup::frmHelpanag& l) {
        for (int r = 0; r < l.modello().righe(); ++r) mostrate << l.modello().riga(r).colonne.value(6);
        l.lista_MouseDown(2);
        l.Unload();
    });
    articles::VEDEprenotazioni(QStringLiteral("9788812345670"), QString(), false);
    // On screen as the list has them.
    EXPECT_EQ(mostrate.mid(0, 2), (QStringList{QStringLiteral("28/11 10:30"), QStringLiteral("03/02 09:05")}));
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<print::Page>& pagine = jobs[0].pages;
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    EXPECT_EQ(printing::campi::dateTronche(QStringLiteral("Prenotazioni"), pagine), QStringList());
    // The first and the last are booking dates with their time, the middle one is the envelope's
    // date of the first booking. The second booking has none, so no fourth date is expected.
    for (const char* d : {"28/11/25 10:30", "10/01/26", "03/02/26 09:05"})
        EXPECT_TRUE(at(p, QLatin1String(d))) << d << "\n" << printing::test::texts(p).join(u'\n').toStdString();
    EXPECT_TRUE(at(p, QStringLiteral("BOMM123456 3 AB"))) << printing::test::texts(p).join(u'\n').toStdString();
    EXPECT_EQ(pos(p, QStringLiteral("Archivio Prenotazioni relative")), QStringLiteral("6000,500"));
    EXPECT_EQ(pos(p, QStringLiteral("all'articolo codice 9788812345670")), QStringLiteral("6000,800"));
    // Only the first 30 of the name's 45 letters, up to "Statale L", must be whole; the rest may
    // give way to the columns on its right.
    EXPECT_TRUE(printing::campi::intero(p, nome.left(30))) << printing::test::texts(p).join(u'\n').toStdString();
    // Each defect found is added as a failure of its own, so one run lists them all.
    for (const QString& d : printing::controllo::difetti(QStringLiteral("Prenotazioni"), pagine)) ADD_FAILURE() << d.toStdString();
    pdf(pagine, QStringLiteral("prenotazioni_finestra"), {QStringLiteral("Stampa prenotazioni")});
}

// Checks where each column of the card lands, with rows of different lengths: the first has six
// cells, the second 24 and the last only five. The drawing has to take a missing cell as empty.
TEST_F(StampeSchede, AnalyticCard) {
    std::vector<LineaLista> righe{
        {QString(), QString(), {QStringLiteral("Giacenza iniziale"), QStringLiteral("01/01/2026"), QStringLiteral("0"),
                                QStringLiteral("Giacenza"), QStringLiteral("4"), QStringLiteral("9,90")}},
        {QString(), QString(), {QStringLiteral("Rossi Mario"), QStringLiteral("02/02/2026"), QStringLiteral("17"),
                                QStringLiteral("Vendita"), QStringLiteral("-1"), QStringLiteral("12,50")}},
        {QString(), QString(), {QStringLiteral("Giacenza finale"), QString(), QString(), QString(), QStringLiteral("3")}},
    };
    // The number printed at X 100 is read from cell 23, so the row is widened to 24 cells before
    // that one is set. The cells in between stay empty.
    righe[1].celle.resize(24);
    righe[1].celle[23] = QStringLiteral("15");
    ArticoloScheda a{QStringLiteral("LIB1"), QString(), QStringLiteral("Grammatica della lingua italiana per licei"),
                     QStringLiteral("2")};
    const auto pagine = disegna("SCHEART-ANA", [&](print::PrintCall& c) {
        STAMPA_scheart_ana(righe, a, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    EXPECT_EQ(pos(p, QStringLiteral("Stampa scheda articolo")), QStringLiteral("6000,200"));
    // The second field of the article is empty, and the line keeps the three blanks that come
    // after the code.
    EXPECT_EQ(pos(p, QStringLiteral("LIB1   ")), QStringLiteral("6000,500"));
    // The title is cut to 30 characters, which ends it at "italia", and the article's last field,
    // "2", follows after a blank.
    EXPECT_EQ(pos(p, QStringLiteral("Grammatica della lingua italia 2")), QStringLiteral("6000,800"));
    EXPECT_EQ(pos(p, QStringLiteral("Giacenza iniziale")), QStringLiteral("1500,2000"));
    EXPECT_FALSE(has(p, QStringLiteral("9,90")));  // the opening stock has no price
    EXPECT_EQ(pos(p, QStringLiteral("15")), QStringLiteral("100,2200"));
    // The price right-aligned in its nine characters, ending under its heading's end.
    EXPECT_EQ(pos(p, QStringLiteral("    12,50")), QStringLiteral("10120,2200"));
    EXPECT_EQ(pos(p, QStringLiteral("Giacenza finale")), QStringLiteral("1500,2400"));
    EXPECT_EQ(pos(p, QStringLiteral("Q.ta")), QStringLiteral("9500,1750"));
}

// The card's figures keep every digit: the quantity and the price as wide as their boxes take
// them, a quantity total with its decimals and a used copies' total in the price's column, each
// whole, right-aligned and a blank clear of the next; the kind's caption gives way before them.
TEST_F(StampeSchede, TheAnalyticCardKeepsEveryFigureOfTheQuantityAndThePrice) {
    const QString tipo = QStringLiteral("Vendita al banco con scontrino");
    std::vector<LineaLista> righe{
        {QString(), QString(), {QStringLiteral("Rossi Mario"), QStringLiteral("02/02/2026"), QStringLiteral("1234567"), tipo,
                                QStringLiteral("-999999"), QStringLiteral("9999999,9999")}},
        {QString(), QString(), {QStringLiteral("Verdi Luca"), QStringLiteral("03/02/2026"), QStringLiteral("18"),
                                QStringLiteral("Carico"), QStringLiteral("12"), QStringLiteral("18,5")}},
        {QString(), QString(), {QStringLiteral("Venduto cli.(ivato)"), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" "), QStringLiteral("123456,00"), QStringLiteral(" ")}},
        {QString(), QString(), {QStringLiteral("Vendita usato"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" "), QStringLiteral("1234,00")}},
    };
    // Widened for all rows alike, though only the first gets a value in cell 23.
    for (LineaLista& r : righe) r.celle.resize(24);
    righe[0].celle[23] = QStringLiteral("1234568");
    ArticoloScheda a{QStringLiteral("LIB1"), QString(), QStringLiteral("Grammatica"), QString()};
    const auto pagine = disegna("SCHEART-ANA", [&](print::PrintCall& c) {
        STAMPA_scheart_ana(righe, a, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    // Finds a figure by its trimmed text, whatever padding it was printed with, and only from Y
    // 2000 down, below the headings. The match is on the whole text, so "18" does not stop at
    // "18,5". The pointer refers to an item of p and is null when the figure was cut or left out.
    auto cifra = [&](const char* t) -> const print::Item* {
        for (const auto& i : p.items)
            if (i.kind == print::ItemKind::Text && i.text.trimmed() == QLatin1String(t) && i.y >= 2000) return &i;
        return nullptr;
    };
    for (const char* t : {"1234567", "-999999", "9999999,9999", "18", "12", "18,5", "123456,00", "1234,00"}) {
        const print::Item* it = cifra(t);
        ASSERT_NE(it, nullptr) << t << "\n" << printing::test::texts(p).join(u'\n').toStdString();
        // The right edge of the frame is 11230; a figure has to end at least 15 before it, at
        // 11215 or less.
        EXPECT_LE(printing::controllo::scatola(*it).right(), 11230 - 15) << t;
    }
    // The prices end where the column ends, one above the other.
    EXPECT_NEAR(printing::controllo::scatola(*cifra("18,5")).right(), printing::controllo::scatola(*cifra("9999999,9999")).right(),
                15);
    const QStringList difetti = printing::controllo::difetti(QStringLiteral("Scheda movimenti"), pagine);
    QStringList figure;
    // Defects that mention "Vendita al b", the start of the long caption, are passed over. The
    // filter is narrow enough for one about "Vendita usato" to be kept.
    for (const QString& d : difetti)
        if (!d.contains(tipo.left(12))) figure << d;  // the long caption is cut, as it may be
    EXPECT_TRUE(figure.isEmpty()) << figure.join(u'\n').toStdString();
    pdf(pagine, QStringLiteral("scheda_movimenti_cifre"), {QStringLiteral("9999999,9999")});
}

// Printed from the card viewer, the article card has the lines the viewer shows, in its order:
// the movement's party and quantity, then the closing lines.
TEST_F(StampeSchede, TheCardViewersArticleCardPrintsTheLinesItShows) {
    articolo({"LIB1", "Grammatica"});
    // Two sales on different dates, so that the order of the printed lines can be told from the
    // names. The header rows carry the party's name, the detail rows the article and its quantity.
    db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, DATA) VALUES "
                               "(1, 'VF', 'ROSSI', 'C', 'Mario Rossi', '2026-02-02'), "
                               "(2, 'VF', 'VERDI', 'C', 'Anna Verdi', '2026-03-03')"));
    db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, CLIFOR, "
                               "TCLIFOR, DATAOP, OPE_ACQU) VALUES (1, 'VF', 1, 'LIB1', 'VE', 2, 10, 'DP', 'ROSSI', 'C', "
                               "'2026-02-02', 0), (2, 'VF', 1, 'LIB1', 'VE', 3, 10, 'DP', 'VERDI', 'C', '2026-03-03', 0)"));
    registerSchede();
    registries::RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEART");
    r.codice1 = QStringLiteral("LIB1");
    r.giacenza = vb::Currency::fromInt(4);
    // The card's lines are prepared before the viewer loads, and the viewer stays loaded until the
    // print is over, because the layout takes its lines from there. The recordset passed to STAmpe
    // holds only a code and none of the movements.
    ASSERT_TRUE(registries::PREPARAscheda(r));
    registries::frmHelp& h = registries::help();
    h.Load();
    jobs.clear();
    db::Recordset ditta = db->openRecordset(QStringLiteral("SELECT 'C01' AS CODICE"));
    print::STAmpe(QStringLiteral("S"), QStringLiteral("SCHEART-ANA"), QString(), 1, QString(), &ditta, nullptr, nullptr,
                  ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"), QString(), false, false, QString(),
                  nullptr);
    h.Unload();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_FALSE(jobs[0].pages.empty());
    const print::Page& p = jobs[0].pages[0];
    EXPECT_EQ(pos(p, QStringLiteral("Mario Rossi")), QStringLiteral("1500,2000"));
    EXPECT_EQ(pos(p, QStringLiteral("Anna Verdi")), QStringLiteral("1500,2200"));
    // pos gives "x,y" as text: field 0 is the X, and the rest after the comma is the Y. The Y is
    // only required to be below the second movement at 2200, so the test does not depend on how
    // many closing lines come before this one.
    EXPECT_EQ(pos(p, QStringLiteral("Giacenza finale")).section(u',', 0, 0), QStringLiteral("1500"));
    EXPECT_GT(pos(p, QStringLiteral("Giacenza finale")).section(u',', 1).toInt(), 2200);
}

// Checks the whole letter against a customer with every field filled in: the recipient's block on
// the right, the company's lines on the left, the body and the signature.
TEST_F(StampeSchede, PrivacyLetter) {
    // The postcode is stored as '184' and must come out as "00184", filled with zeros to five
    // digits.
    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, RAGSOCAGG, VIA, CAP, CITTA, PROV, CF) VALUES "
                               "('C01', 'Rossi Mario', 'c/o Bianchi', 'Via Po 3', '184', 'Roma', 'RM', 'RSSMRA80A01H501U')"));
    int copieChieste = 0;
    const auto pagine = disegna(
        "STAINFOR",
        [&](print::PrintCall& c) {
            // The three copies asked for reach the layout in A_ncopie, while the job itself is set
            // to one, as checked below. If both carried the number, the copies would be
            // multiplied.
            copieChieste = int(c.A_ncopie);
            STAMPAinformativa(c.RIGHEdestinatario, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        },
        QStringLiteral("FRMCLIENTI"), 3);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(copieChieste, 3);
    EXPECT_EQ(jobs[0].settings.copies, 1);
    const print::Page& p = pagine[0];
    const QStringList destinatario{S("Spettabile"), S("Rossi Mario"), S("c/o Bianchi"), S("Via Po 3"), S("00184 Roma -RM"),
                                   S("Codice Fiscale RSSMRA80A01H501U")};
    for (int i = 0; i < destinatario.size(); ++i)
        EXPECT_EQ(pos(p, destinatario[i]), QStringLiteral("6800,%1").arg(100 + 300 * i)) << destinatario[i].toStdString();
    EXPECT_EQ(pos(p, S("00184 Roma , Li 15/12/2026")), S("100,1900"));
    EXPECT_EQ(pos(p, S("Modalità di trattamento:")), S("100,4600"));
    EXPECT_TRUE(at(p, S("Modalità di trattamento:"))->font().bold);
    // The name and its second line a word apart, as the shop writes them on the form.
    EXPECT_EQ(pos(p, S("della ditta Rossi Mario c/o Bianchi, ______________________________________,  ")), S("100,12700"));
    EXPECT_EQ(pos(p, S("FIRMA")), S("5000,13900"));
    EXPECT_EQ(pos(p, QString(38, u'_')), S("3500,14200"));
    EXPECT_EQ(pos(p, S("Titolare del Trattamento è Libreria Norvane srl, con sede in Via Roma 1")), S("100,8200"));
    // The web line longer than 35 characters: the web address and the e-mail on two lines.
    EXPECT_EQ(pos(p, S("www.norvane.it")), S("100,1350"));
    EXPECT_EQ(pos(p, S("info@norvane.it")), S("100,1600"));
    pdf(pagine, QStringLiteral("informativa"), {QStringLiteral("Informativa al trattamento")});
}

// A customer without a second name line adds no blank before the comma; a long company e-mail
// prints whole, in a smaller type, clear of the recipient.
TEST_F(StampeSchede, PrivacyLetterNameAloneAndALongCompanyEmail) {
    const QString posta = S("amministrazione@libreriadelcorso-persiceto.it");
    // Changes the company's own record, and has to come before the print, which reads it for the
    // heading. Both addresses are long, so each needs a line to itself.
    db->execute(S("UPDATE vlm_ditt SET EMAIL = ?, INTERNET = 'www.libreriadelcorso-persiceto.it'"), {posta});
    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, CF) VALUES "
                               "('C01', 'Rossi Mario', 'Via Po 3', '184', 'Roma', 'RM', 'RSSMRA80A01H501U')"));
    const auto pagine = disegna(
        "STAINFOR",
        [&](print::PrintCall& c) { STAMPAinformativa(c.RIGHEdestinatario, c.RIGHEintestazione, c.A_stavid, c.A_MIAST); },
        QStringLiteral("FRMCLIENTI"), 1);
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    EXPECT_EQ(pos(p, S("della ditta Rossi Mario, ______________________________________,  ")), S("100,12700"));
    // at looks for the address as one complete text, so a null result means that it was cut or
    // split.
    const print::Item* e = at(p, posta);
    ASSERT_NE(e, nullptr) << "e-mail cut";
    // The recipient starts at X 6800, so ending by 5900 leaves at least 900 units between the two
    // blocks.
    EXPECT_LE(printing::controllo::scatola(*e).right(), 5900);
    EXPECT_EQ(printing::controllo::difetti(S("Informativa"), pagine), QStringList());
}

// The recipient's name and address as long as the registry takes them (45 letters) print whole
// at the page's right, in a smaller type, inside the frame.
TEST_F(StampeSchede, PrivacyLetterRecipientOfRegistryLengthPrintsWhole) {
    const QString nome = S("Istituto Comprensivo Statale Leonardo da Vinc");
    const QString via = S("Via dei Mille e dei Garibaldini d'Italia 1234");
    // Guards the test's own data: if either text were edited to a shorter one, the test would
    // still pass but no longer try the full length.
    ASSERT_EQ(nome.size(), 45);
    ASSERT_EQ(via.size(), 45);
    // Name and address are bound as parameters; the apostrophe in "d'Italia" would otherwise close
    // the SQL string.
    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, CF) VALUES "
                               "('C01', ?, ?, '40017', 'San Giovanni in Persiceto', 'BO', 'RSSMRA80A01H501U')"),
                {nome, via});
    const auto pagine = disegna(
        "STAINFOR",
        [&](print::PrintCall& c) { STAMPAinformativa(c.RIGHEdestinatario, c.RIGHEintestazione, c.A_stavid, c.A_MIAST); },
        QStringLiteral("FRMCLIENTI"), 1);
    ASSERT_EQ(pagine.size(), 1u);
    for (const QString& t : {nome, via}) {
        const print::Item* it = at(pagine[0], t);
        ASSERT_NE(it, nullptr) << t.toStdString() << " tagliato";
        // The left edge may not move to make room. From 6800 to the limit of 11130 there are 4330
        // units, and 45 letters have to fit in them by a smaller type alone.
        EXPECT_EQ(it->x, 6800);
        EXPECT_LE(printing::controllo::scatola(*it).right(), 11230 - 100) << t.toStdString();
    }
    EXPECT_EQ(printing::controllo::difetti(S("Informativa"), pagine), QStringList());
}

} // namespace
} // namespace velmo::reports
