// The adoption list of a class and its booking card as drawn: the columns of each layout, the
// section filter, the cells, the adopted total, the page breaks and the closing lines.
#include "archivio_report.h"
#include "controllo_stampa.h"

#include "adoptions/adozioni.h"
#include "adoptions/frmElenchi.h"
#include "util/commands.h"
#include "platform/forms.h"
#include "reports/stampa_elenchi.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

// A row as the adoption-lists window holds it.
QStringList riga(const QString& codice, const QString& titolo, const QString& sezioni = QStringLiteral("TUTTE"),
                 const QString& flag = QStringLiteral("NNN"), const QString& prezzo = QStringLiteral("12,5"),
                 const QString& volume = QString()) {
    return {codice, QStringLiteral("C-") + codice, titolo, volume, sezioni, flag, QStringLiteral("1"),
            QStringLiteral("Italiano --(ITA)"), prezzo, QStringLiteral("Editrice Lumen --(LUM)"),
            QStringLiteral("Bruno Sarti")};
}

class StampaElenchi : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        module(QStringLiteral("STAMPAelenchi"), [this](print::PrintCall& c) {
            STAMPAelenchi(dati, c.RIGHEintestazione, c.A_stavid, c.A_MIAST, [this](int r) { walk << r; });
        });
        dati.classe = QStringLiteral("2");
        dati.scuola = {QString(), QStringLiteral("Liceo Dante"), QStringLiteral("Via Po 3"),
                       QStringLiteral("00184 Roma -RM")};
    }
    // Prints the adoption list (or the card) and gives back the pages that reached the printer.
    std::vector<print::Page> stampa() {
        jobs.clear();
        walk.clear();
        print::STAmpe(QStringLiteral("S"), dati.scheda ? QStringLiteral("STASCHE") : QStringLiteral("ELENCHI"),
                         dati.modulo, 1, QStringLiteral("STAELE"), nullptr, nullptr, nullptr, ctx().STAMPANTEcorrente,
                         dati.orizzontale ? QStringLiteral("O") : QStringLiteral("V"), QString(), QString(), false,
                         false, dati.sezione, nullptr);
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
    DatiElenco dati;
    QList<int> walk;
};

TEST_F(StampaElenchi, HeadingsOfEachLayout) {
    struct Caso {
        const char* modulo;
        bool orizzontale, scheda;
        const char* sezione;
        int y;  // the headings' line
        std::map<int, QString> titoli;
    } casi[] = {
        {"O", true, false, "", 2200,
         {{100, "Materia"}, {2000, "Codice"}, {3300, "Titolo"}, {8500, "Autore"}, {10500, "Editore"},
          {12000, "Sezioni"}, {14300, "NPC"}, {15000, ""}}},
        {"OI", true, false, "", 2200,
         {{100, "Materia"}, {2000, "Codice"}, {3700, "Titolo"}, {9000, "Autore"}, {11000, "Editore"},
          {12500, "Sezioni"}, {14800, "NPC"}, {15500, ""}}},
        {"OPA", true, false, "B", 2200,
         {{100, "Materia"}, {1100, "Codici"}, {4100, "Titolo"}, {8500, "Autore"}, {10500, "Editore"},
          {12500, "NPC"}, {13500, "Prezzo"}}},
        {"VPI", false, false, "", 2200,
         {{100, "Materia"}, {1250, "Codice"}, {2750, "Titolo"}, {5500, "Autore"}, {6600, "Editore"},
          {7900, "Sezioni"}, {9750, "NPC"}, {10450, "Prezzo"}}},
        {"V", false, false, "a", 2200,
         {{100, "Materia"}, {1150, "Codice"}, {2350, "Titolo"}, {5600, "Autore"}, {6600, "Editore"},
          {9400, "NPC"}, {9900, ""}}},
        // The card: its own first columns and headings under the customer block.
        {"VP", false, true, "", 2700,
         {{100, "Ven Pre Materia"}, {1800, "Codice"}, {3000, "Titolo"}, {5100, "Autore"}, {6200, "Editore"},
          {7500, "Sezioni"}, {9600, "NPC"}, {10300, "Prezzo"}}},
        // "TUTTE" as the section is every section: the sections column and its title line.
        {"OP", true, false, "tutte", 2200,
         {{100, "Materia"}, {2000, "Codice"}, {3300, "Titolo"}, {8500, "Autore"}, {10500, "Editore"},
          {12000, "Sezioni"}, {14300, "NPC"}, {15000, "Prezzo"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modulo);
        dati.modulo = QLatin1String(c.modulo);
        dati.orizzontale = c.orizzontale;
        dati.scheda = c.scheda;
        dati.sezione = QLatin1String(c.sezione);
        dati.righe = {riga(QStringLiteral("LIB1"), QStringLiteral("Grammatica"))};
        const auto pagine = stampa();
        ASSERT_EQ(pagine.size(), 1u);
        std::map<int, QString> attesi;
        for (const auto& [x, t] : c.titoli)
            attesi[x] = t;
        EXPECT_EQ(aY(pagine[0], c.y), attesi);
    }
}

TEST_F(StampaElenchi, SectionFilter) {
    struct Caso {
        const char *sezione, *sezioniRiga;
        bool stampata;
    } casi[] = {{"A", "ABC", true}, {"a", "ABC", true}, {"A", "TUTTE", true}, {"A", "", true},
                {"A", "BC", false},  {"", "BC", true},   {"Tutte", "BC", true}, {"b", "tutte", true}};
    for (const Caso& c : casi)
        EXPECT_EQ(rigaDellaSezione(QLatin1String(c.sezione), QLatin1String(c.sezioniRiga)), c.stampata)
            << c.sezione << " " << c.sezioniRiga;
}

TEST_F(StampaElenchi, CellsAndAdoptedTotal) {
    // One section, landscape with prices: the subject in capitals, the code, the title with its
    // volume, the author, the publisher, the flags and the price right-aligned.
    dati.modulo = QStringLiteral("OP");
    dati.orizzontale = true;
    dati.sezione = QStringLiteral("B");
    dati.righe = {riga(QStringLiteral("LIB1"), QStringLiteral("Grammatica della lingua italiana per i licei"),
                       QStringLiteral("AB"), QStringLiteral("SNN"), QStringLiteral("12,5"), QStringLiteral("III")),
                  riga(QStringLiteral("LIB2"), QStringLiteral("Atlante"), QStringLiteral("B"), QStringLiteral("NNS"),
                       QStringLiteral("30")),
                  riga(QStringLiteral("LIB3"), QStringLiteral("Fuori sezione"), QStringLiteral("A")),
                  riga(QStringLiteral("LIB4"), QStringLiteral("Senza prezzo"), QStringLiteral("B"), QStringLiteral("NNN"),
                       QString())};
    dati.righe[0][7] = QStringLiteral("Lingua e letteratura italiana --(ITA)");
    auto pagine = stampa();
    ASSERT_EQ(pagine.size(), 1u);
    pdf(pagine, QStringLiteral("elenco_adozioni_orizzontale"), {QStringLiteral("Totale adottato")});
    const std::map<int, QString> prima{{100, "LINGUA E LETTER"}, {2000, "LIB1"},
                                       {3300, "Grammatica della lingua italiana per i l/II"},
                                       {8500, "Bruno Sarti"}, {10500, "EDITRICE LUMEN"}, {12500, "SNN"},
                                       {13100, "    12,50"}};
    EXPECT_EQ(aY(pagine[0], 2550), prima);
    EXPECT_EQ(aY(pagine[0], 2750).at(13100), QStringLiteral("    30,00"));  // recommended: shown, not summed
    EXPECT_EQ(aY(pagine[0], 2950).at(2000), QStringLiteral("LIB4"));       // the row of section A is skipped
    EXPECT_EQ(aY(pagine[0], 2950).at(13100), QString(9, QLatin1Char(' ')));
    EXPECT_EQ(walk, (QList<int>{0, 1, 2, 3, 0}));
    // The total 400 below the place of the next row, the notes 400 lower.
    EXPECT_EQ(aY(pagine[0], 3550).at(100), QStringLiteral("Totale adottato € 12,50 (Esclusi i testi consigliati)"));

    // Portrait, every section: titles followed by "..", the sections and flags, no total; a
    // price wider than its column is printed whole, ending where the column ends. The title and
    // the author take the room of their columns: whole where it holds them (smaller first), a
    // longer one cut where its column ends, the title keeping its ".." and volume.
    dati.modulo = QStringLiteral("VP");
    dati.orizzontale = false;
    dati.sezione.clear();
    dati.righe = {riga(QStringLiteral("LIB1"), QStringLiteral("Grammatica della lingua"), QStringLiteral("AB"),
                       QStringLiteral("NNN"), QStringLiteral("1234567,5")),
                  riga(QStringLiteral("LIB2"), QStringLiteral("Grammatica della lingua italiana per la scuola secondaria"),
                       QStringLiteral("AB"), QStringLiteral("NNN"), QStringLiteral("18,5"), QStringLiteral("III"))};
    dati.righe[1][10] = QStringLiteral("Alessandro Manzoni e Collaboratori");
    pagine = stampa();
    ASSERT_EQ(pagine.size(), 1u);
    const auto r = aY(pagine[0], 2550);
    EXPECT_EQ(r.at(100), QStringLiteral("ITALIANO"));
    EXPECT_EQ(r.at(2350), QStringLiteral("Grammatica della lingua.."));
    EXPECT_EQ(r.at(5100), QStringLiteral("Bruno Sarti"));
    const auto lunga = aY(pagine[0], 2750);
    const QString titolo = lunga.at(2350), autore = lunga.at(5100);
    // At 7 points the title's column holds 31 letters, the author's 11.
    EXPECT_EQ(titolo, QStringLiteral("Grammatica della lingua it../II"));
    EXPECT_EQ(autore.trimmed(), QStringLiteral("Alessandro"));
    // Each ends a blank before the next column.
    for (const auto& [x, fine] : {std::pair{2350, 5100}, std::pair{5100, 6200}}) {
        const print::Item* it = at(pagine[0], lunga.at(x));
        ASSERT_TRUE(it);
        EXPECT_LE(it->x + print::textWidth(it->font(), it->text), fine - print::textWidth(it->font(), QStringLiteral(" ")) + 1)
            << it->text.toStdString();
    }
    EXPECT_EQ(r.at(6200), QStringLiteral("EDITRICE "));
    EXPECT_EQ(r.at(7500), QStringLiteral("AB"));
    EXPECT_TRUE(has(pagine[0], QStringLiteral("1234567,50")));
    EXPECT_LT(at(pagine[0], QStringLiteral("1234567,50"))->x, 9900);
    EXPECT_FALSE(has(pagine[0], QStringLiteral("Totale adottato € 0,00 (Esclusi i testi consigliati)")));
}

TEST_F(StampaElenchi, FrameCompanyAndSchoolBlocks) {
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET cf = 'RSSMRA80A01H501U', INTERNET = "
                                            "'www.libreria-norvane-e-figli.it'"));
    dati.modulo = QStringLiteral("V");
    dati.righe = {riga(QStringLiteral("LIB1"), QStringLiteral("Grammatica"))};
    const auto pagine = stampa();
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    // Eight company lines, the web address and the e-mail on two (a web line longer than 35
    // characters): 250 twips apart the last crossed the heading box's foot (Y 2000), so they
    // close up, in order, the last one's letters inside the box.
    const QStringList linee{S("Partita Iva IT01234567890"), S("Codice Fiscale RSSMRA80A01H501U"),
                            S("Tel: 06 1234 -Fax: 06 5678"), S("www.libreria-norvane-e-figli.it"), S("info@norvane.it")};
    int prima = 100;
    for (const QString& l : linee) {
        ASSERT_TRUE(has(p, l)) << l.toStdString();
        EXPECT_EQ(at(p, l)->x, 100);
        EXPECT_GT(at(p, l)->y, prima) << l.toStdString();
        prima = at(p, l)->y;
    }
    EXPECT_LE(prima + print::textHeight(at(p, linee.back())->font()), 2000);
    const QStringList titolo{S("ADOZIONI DELLA SCUOLA"), S("Liceo Dante"), S("Via Po 3"), S("00184 Roma -RM"),
                             S("Classe 2"), S("Tutte le sezioni"), S("ANNO SCOLASTICO 2024/2025")};
    for (int i = 0; i < titolo.size(); ++i)
        EXPECT_EQ(pos(p, titolo[i]), QStringLiteral("6000,%1").arg(200 + 250 * i)) << titolo[i].toStdString();
    EXPECT_TRUE(at(p, S("Liceo Dante"))->font().bold);
    QStringList riquadri;
    for (const auto& it : p.items)
        if (it.kind != print::ItemKind::Text)
            riquadri << printing::test::item(it);
    EXPECT_EQ(riquadri, (QStringList{S("L 70,100-11100,2000"), S("L 70,2150-11100,16200"), S("L 70,2450-11100,2450")}));
}

TEST_F(StampaElenchi, PagesBreakAndTheClosingLinesKeepInsideTheBody) {
    struct Caso {
        const char* modulo;
        bool orizzontale;
        int righe;
        bool note;
        size_t pagine;
        int ultimaRiga;  // Y of the last row on the last page (0: none there)
    } casi[] = {
        {"O", true, 33, false, 1, 2550 + 32 * 200},  // a landscape page holds 33 rows; no empty page after
        {"O", true, 34, false, 2, 2550},              // the 34th opens page 2 at the first row's place
        {"V", false, 55, false, 1, 2550 + 54 * 200},
        {"V", false, 56, true, 2, 2550},
        {"O", true, 33, true, 2, 0},                  // the notes after a full page: a page of their own
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.modulo << " " << c.righe);
        dati.modulo = QLatin1String(c.modulo);
        dati.orizzontale = c.orizzontale;
        dati.note = c.note ? QString(120, QLatin1Char('n')) : QString();
        dati.righe.clear();
        for (int i = 1; i <= c.righe; ++i)
            dati.righe.push_back(riga(QStringLiteral("L%1").arg(i), QStringLiteral("Titolo %1").arg(i)));
        const auto pagine = stampa();
        ASSERT_EQ(pagine.size(), c.pagine);
        const print::Page& ultima = pagine.back();
        int y = 0;
        for (const auto& it : ultima.items)
            if (it.kind == print::ItemKind::Text && it.x == (c.orizzontale ? 2000 : 1150) && it.text.startsWith(u'L'))
                y = std::max(y, it.y);
        EXPECT_EQ(y, c.ultimaRiga);
        // Every page carries the headings in the same places and keeps every text in its body.
        for (const print::Page& p : pagine) {
            EXPECT_EQ(aY(p, 2200).at(100), QStringLiteral("Materia"));
            EXPECT_TRUE(fuori(p, 0, c.orizzontale ? 11200 : 16200, 2150, 20000).isEmpty())
                << fuori(p, 0, 16200, 2150, 20000).join(u'\n').toStdString();
        }
        if (c.note) {
            EXPECT_TRUE(has(ultima, QString(100, QLatin1Char('n'))));
            EXPECT_TRUE(has(ultima, QString(20, QLatin1Char('n'))));
            EXPECT_TRUE(has(ultima, QStringLiteral("ADOZIONI DELLA SCUOLA")));
        }
    }
}

TEST_F(StampaElenchi, NotesLines) {
    struct Caso {
        int lunghezza;
        int righe;
    } casi[] = {{0, 0}, {99, 1}, {100, 2}, {199, 2}, {350, 3}};
    for (const Caso& c : casi) {
        QString note;
        for (int i = 0; i < c.lunghezza; ++i)
            note += QChar(u'a' + (i / 100));
        dati.note = note;
        dati.modulo = QStringLiteral("V");
        dati.righe = {riga(QStringLiteral("LIB1"), QStringLiteral("Grammatica"))};
        const auto pagine = stampa();
        ASSERT_EQ(pagine.size(), 1u);
        // No total: its place stays blank and the notes begin 400 below it.
        int n = 0;
        for (int y = 3550; y <= 4050; y += 250)
            if (aY(pagine[0], y).count(100))
                ++n;
        EXPECT_EQ(n, c.righe) << c.lunghezza;
        if (c.lunghezza == 350)
            EXPECT_EQ(aY(pagine[0], 4050).at(100), QString(100, QLatin1Char('c')));
        if (c.lunghezza == 100)
            EXPECT_EQ(aY(pagine[0], 3800).at(100), QString());
    }
}

TEST_F(StampaElenchi, BookingCard) {
    dati.scheda = true;
    dati.modulo = QStringLiteral("OP");
    dati.sezione = QStringLiteral("B");
    for (int i = 1; i <= 57; ++i)
        dati.righe.push_back(riga(QStringLiteral("L%1").arg(i), QStringLiteral("Titolo di prova numero %1").arg(i),
                                  QStringLiteral("B")));
    const auto pagine = stampa();
    ASSERT_EQ(pagine.size(), 2u);
    pdf(pagine, QStringLiteral("scheda_prenotazioni"), {QStringLiteral("Ven Pre Materia")});
    const print::Page& p = pagine[0];
    EXPECT_EQ(pos(p, QStringLiteral("Cliente") + QString(27, QLatin1Char('_'))), QStringLiteral("6000,200"));
    EXPECT_EQ(pos(p, QStringLiteral("Note______________________________")), QStringLiteral("6000,1600"));
    EXPECT_EQ(pos(p, QStringLiteral("ADOZIONI DELLA SCUOLA Liceo Dante Classe 2 Sezione B")), QStringLiteral("100,2150"));
    const auto r = aY(p, 3050);
    EXPECT_EQ(r.at(100), QStringLiteral("|__|__| ITALIAN"));
    EXPECT_EQ(r.at(3000), QStringLiteral("Titolo di prova numero 1.."));
    EXPECT_EQ(r.at(9500), QStringLiteral("    12,50"));
    // The second page: the adoption list's frame and school block, the card's headings, no customer block.
    const print::Page& q = pagine[1];
    EXPECT_FALSE(has(q, QStringLiteral("Cliente") + QString(27, QLatin1Char('_'))));
    EXPECT_EQ(pos(q, QStringLiteral("ADOZIONI DELLA SCUOLA")), QStringLiteral("6000,200"));
    EXPECT_EQ(aY(q, 2200).at(100), QStringLiteral("Ven Pre Materia"));
    EXPECT_EQ(aY(q, 2550).at(1800), QStringLiteral("L56"));
    // The signature 500 below the next row's place, then the total of the 57 rows.
    EXPECT_EQ(pos(q, QStringLiteral("Firma per accettazione_____________________________")), QStringLiteral("100,3450"));
    EXPECT_EQ(pos(q, QStringLiteral("Totale adottato € 712,50 (Esclusi i testi consigliati)")), QStringLiteral("100,3850"));
}

TEST_F(StampaElenchi, SchoolLines) {
    struct Caso {
        const char *codice, *cap, *citta, *provi;
        const char *riga1, *riga3;
    } casi[] = {
        {"S1", "184", "Roma", "RM", "Scuola S1", "00184 Roma -RM"},
        {"S2", "00000", "Roma", "", "Scuola S2", "Roma"},
        {"S3", nullptr, "Latina", "LT", "Scuola S3", "Latina -LT"},
    };
    for (const Caso& c : casi) {
        db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, VIA, CAP, CITTA, PROVI) VALUES (?, ?, 'Via', ?, ?, ?)"),
                    {QLatin1String(c.codice), QStringLiteral("Scuola ") + QLatin1String(c.codice),
                     c.cap ? QVariant(QLatin1String(c.cap)) : QVariant(), QLatin1String(c.citta), QLatin1String(c.provi)});
        const QStringList r = CARICAscuola(*db, QLatin1String(c.codice));
        EXPECT_EQ(r.value(1), QLatin1String(c.riga1));
        EXPECT_EQ(r.value(3), QLatin1String(c.riga3));
    }
    // A quote in the code is a value like any other; an unknown school says so.
    const QStringList ignota = CARICAscuola(*db, QStringLiteral("S1\" OR \"1\"=\"1"));
    EXPECT_EQ(ignota.value(1), QStringLiteral("ANAGRAFICA NON TROVATA"));
    EXPECT_EQ(ignota.value(2), QString());
}

} // namespace
} // namespace velmo::reports

namespace velmo::reports {
namespace {

// The print the adoption-lists window asks for, drawn from the window's own list.
class ElenchiDallaFinestra : public test::ArchivioReport {};

TEST_F(ElenchiDallaFinestra, TheWindowsListIsPrintedAndTicked) {
    static util::CommandRegistry r;
    static const bool fatto = [] {
        adoptions::registraAdozioni(r);
        return true;
    }();
    (void)fatto;
    registerElenchi();
    registered_ << QStringLiteral("STAMPAelenchi");
    db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Dante', 'Roma')"));
    db->execute(QStringLiteral("UPDATE vlm_ditt SET prgstaELE = 'VP', TESTONOTEELE = 'Consegna a settembre'"));
    for (int i = 1; i <= 3; ++i) {
        db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODICECASA) VALUES (?, ?, ?, ?)"),
                    {QStringLiteral("LIB%1").arg(i), QStringLiteral("Titolo %1").arg(i), 10 * i, QStringLiteral("H%1").arg(i)});
        db->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib, S1, NUOVAADO, INPOSSESSO, CONSIGLIAT, "
                                   "PRIORITA) VALUES ('SC1', '1', ?, ?, 'S', 'N', ?, ?)"),
                    {QStringLiteral("LIB%1").arg(i), i == 2 ? QStringLiteral("B") : QStringLiteral("A"),
                     i == 3 ? QStringLiteral("S") : QStringLiteral("N"), QString::number(i)});
    }
    auto& f = *forms::instance<adoptions::frmElenchi>(QStringLiteral("frmElenchi"));
    f.DA_DOVE = QStringLiteral("ANAG");
    f.Show();
    f.SCUOLA->setEditText(QStringLiteral("Liceo Dante --(SC1)"));
    f.SCUOLA_Invio();
    f.txtclasse->setText(QStringLiteral("1"));
    f.CARICAelenco();
    ASSERT_EQ(f.ADOzioni->rowCount(), 3);
    f.txtQualesez->setText(QStringLiteral("a"));
    f.STAMPAclasse(QStringLiteral("S"));
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const print::Page& p = jobs[0].pages[0];
    pdf(jobs[0].pages, QStringLiteral("elenco_adozioni"), {QStringLiteral("ADOZIONI DELLA SCUOLA")});
    EXPECT_TRUE(has(p, QStringLiteral("Sezione a")));
    EXPECT_TRUE(has(p, QStringLiteral("Titolo 1..")));
    EXPECT_FALSE(has(p, QStringLiteral("Titolo 2.."))); // section B only
    EXPECT_TRUE(has(p, QStringLiteral("Titolo 3..")));
    // The recommended third title is not summed.
    EXPECT_TRUE(has(p, QStringLiteral("Totale adottato € 10,00 (Esclusi i testi consigliati)")));
    EXPECT_TRUE(has(p, QStringLiteral("Consegna a settembre")));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(f.ADOzioni->item(r, 0)->checkState(), Qt::Checked) << r;
    EXPECT_EQ(f.ADOzioni->currentRow(), 0);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
}

// The 13-digit codes of the books ordered, printed from the window in each layout: whole.
TEST_F(ElenchiDallaFinestra, TheOrderSheetPrintsTheWholeIsbn) {
    static util::CommandRegistry r;
    static const bool fatto = [] {
        adoptions::registraAdozioni(r);
        return true;
    }();
    (void)fatto;
    registerElenchi();
    registered_ << QStringLiteral("STAMPAelenchi");
    db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Dante', 'Roma')"));
    const QStringList isbn{QStringLiteral("9788800000011"), QStringLiteral("9788808123456")};
    for (int i = 0; i < isbn.size(); ++i) {
        db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO) VALUES (?, ?, 18.5)"),
                    {isbn[i], QStringLiteral("Grammatica italiana per la scuola media volume %1").arg(i + 1)});
        db->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib, S1, NUOVAADO, INPOSSESSO, CONSIGLIAT, "
                                   "PRIORITA) VALUES ('SC1', '1', ?, 'A', 'S', 'N', 'N', ?)"),
                    {isbn[i], QString::number(i + 1)});
    }
    // The layouts that print the code itself (the others print the house code).
    for (const char* modulo : {"VP", "OP", "OPA"}) {
        db->execute(QStringLiteral("UPDATE vlm_ditt SET prgstaELE = ?"), {QString::fromLatin1(modulo)});
        auto& f = *forms::instance<adoptions::frmElenchi>(QStringLiteral("frmElenchi"));
        f.DA_DOVE = QStringLiteral("ANAG");
        f.Show();
        f.SCUOLA->setEditText(QStringLiteral("Liceo Dante --(SC1)"));
        f.SCUOLA_Invio();
        f.txtclasse->setText(QStringLiteral("1"));
        f.CARICAelenco();
        ASSERT_EQ(f.ADOzioni->rowCount(), 2) << modulo;
        jobs.clear();
        f.STAMPAclasse(QStringLiteral("S"));
        ASSERT_EQ(jobs.size(), 1u) << modulo;
        QStringList testi;
        for (const auto& it : jobs[0].pages[0].items)
            if (it.kind == print::ItemKind::Text) testi << it.text.trimmed();
        for (const QString& c : isbn)
            EXPECT_TRUE(testi.contains(c) || testi.filter(c + QLatin1Char('/')).size() == 1)
                << modulo << " " << c.toStdString() << "\n" << testi.join(QLatin1Char('\n')).toStdString();
        for (const QString& d : printing::controllo::difetti(QStringLiteral("Elenco %1").arg(QLatin1String(modulo)), jobs[0].pages))
            ADD_FAILURE() << d.toStdString();
        f.Unload();
        forms::destroyInstances();
    }
}

} // namespace
} // namespace velmo::reports
