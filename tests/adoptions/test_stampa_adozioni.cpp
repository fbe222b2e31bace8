// The printed consultation and the teacher list as drawn: the page furniture, the columns, the
// separator lines, the page breaks by publisher and by length, and the pages kept.
#include "fixture.h"

#include "adoptions/insegnanti.h"
#include "adoptions/stampa_adozioni.h"
#include "platform/printer_run.h"
#include "printing/controllo_stampa.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Prints into a PrintRun held by the fixture and then reads the kept pages back item by item, so
// layout is checked by exact X, Y and text. A test opens a RunScope on run, calls STAMPAadozioni
// with call and rows built by riga(), and looks at run.PAGINEanteprima through the helpers below.
// Both run and call belong to the fixture, so a test that prints more than once must empty run in
// between.
class StampaAdozioni : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        ctx().STAMPAcornici = true;
        ctx().DATAlavoro = QDate(2024, 6, 12);
        run.reset();
        call.A_stavid = QStringLiteral("V");
        call.RIGHEintestazione = QStringList(22, QString());
        call.RIGHEintestazione[1] = QStringLiteral("Libreria Centrale");
        call.RIGHEintestazione[2] = QStringLiteral("Via Roma 1");
        call.RIGHEintestazione[3] = QStringLiteral("00100 Roma");
        call.RIGHEintestazione[4] = QStringLiteral("IT01234567890");
        call.RIGHEintestazione[5] = QStringLiteral("RSSMRA70A01H501X");
        call.RIGHEintestazione[6] = QStringLiteral("Partita Iva IT01234567890");
        call.A_datiriepilogo = QStringLiteral("Edit. ZAN");
    }
    // A consultation row: code, description, volume, author, publisher, school, class,
    // sections, flags, date, code.
    static QStringList riga(const QString& codice, const QString& editore, const QString& data = QStringLiteral("15/09/12")) {
        // The code stands both first and last. The description is 41 characters long and the
        // author 18, more than their columns take, so that the cuts show in the printed texts.
        return {codice, QStringLiteral("Una descrizione lunga quaranta caratteri!"), QStringLiteral("Unico"),
                QStringLiteral("Alessandro Manzoni"), editore, QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("AB"),
                QStringLiteral("SNN"), data, codice};
    }
    // The texts of a kept page at one X, top to bottom.
    QStringList colonna(int pagina, int x) {
        // Y 2000 is where the body rows start, which leaves the column headings at 1750 out. An
        // entry reads "2000:LIB1", so one comparison covers position and text, in the order the
        // items were drawn.
        QStringList out;
        for (const auto& it : run.PAGINEanteprima.at(size_t(pagina))->items)
            if (it.kind == print::ItemKind::Text && it.x == x && it.y >= 2000)
                out << QString::number(it.y) + QLatin1Char(':') + it.text;
        return out;
    }
    QString testoA(int pagina, int x, int y) {
        for (const auto& it : run.PAGINEanteprima.at(size_t(pagina))->items)
            if (it.kind == print::ItemKind::Text && it.x == x && it.y == y)
                return it.text;
        // A dash tells a place where nothing was drawn from one where an empty text was.
        return QStringLiteral("-");
    }
    int pagine() const {
        int n = 0;
        // A slot of the preview may hold no page, so the vector's size would not do as the count.
        for (const auto& p : run.PAGINEanteprima)
            n += p.has_value();
        return n;
    }
    print::PrintRun run;
    print::PrintCall call;
};

TEST_F(StampaAdozioni, ArredoEColonneDellaPagina) {
    print::RunScope scope(run);
    std::vector<int> selezionate;
    STAMPAadozioni(call, {riga(QStringLiteral("LIB1"), QStringLiteral("ZAN")), riga(QStringLiteral("LIB2"), QString(), QStringLiteral("non data"))},
                   [&](int r) { selezionate.push_back(r); });
    ASSERT_EQ(pagine(), 1);
    EXPECT_EQ(testoA(0, 100, 100), QStringLiteral("Libreria Centrale"));
    // The VAT number and the fiscal code differ: the fourth line names the VAT number.
    EXPECT_EQ(testoA(0, 100, 850), QStringLiteral("Partita Iva IT01234567890"));
    EXPECT_EQ(testoA(0, 6000, 200), QStringLiteral("Stampa adozioni"));
    EXPECT_EQ(testoA(0, 6000, 700), QStringLiteral("Data di stampa 12/06/2024"));
    EXPECT_EQ(testoA(0, 6000, 1200), QStringLiteral("Pagina 1  - Totale testi elab. 2"));
    // The summary between the two frames: at Y 1400 and 12 points it crossed the heading frame.
    EXPECT_EQ(testoA(0, 100, 1510), QStringLiteral("Edit. ZAN"));
    EXPECT_EQ(testoA(0, 1500, 1750), QStringLiteral("Descrizione"));
    // The 41 characters stop at 32, the c of "caratteri".
    EXPECT_EQ(testoA(0, 1500, 2000), QStringLiteral("Una descrizione lunga quaranta c"));   // 32 characters
    EXPECT_EQ(testoA(0, 5000, 2000), QStringLiteral("Uni"));
    EXPECT_EQ(testoA(0, 5400, 2000), QStringLiteral("Alessandro"));
    // The date loses its slashes to fit: 15/09/12 becomes six digits.
    EXPECT_EQ(testoA(0, 10550, 2000), QStringLiteral("150912"));
    // A text that is no date is cut at the frame.
    EXPECT_EQ(testoA(0, 10550, 2200), QStringLiteral("non da"));
    // The callback gets the index of the row being printed, 0 and then 1, and at the end 0 again,
    // back to the first row.
    EXPECT_EQ(selezionate, (std::vector<int>{0, 1, 0}));
    int cornici = 0;
    for (const auto& it : run.PAGINEanteprima[0]->items)
        cornici += it.kind == print::ItemKind::Box;
    // One frame for the heading and one for the body.
    EXPECT_EQ(cornici, 2);
}

// The school's code as the ministry writes it (ten characters) prints whole in the rows' type,
// a longer one of the registry's smaller; the class after it, and a class's nineteen sections
// whole up to the flags: each under its heading, none touching the next.
TEST_F(StampaAdozioni, TheSchoolsCodeTheClassAndEverySectionPrintWhole) {
    // The type may shrink to let a long text in whole, down to the size given here: nineteen
    // sections may go to 7 where fifteen must stay at 8.5, and a school code of twelve characters
    // may go to 7 where one of ten may not.
    struct Caso {
        const char* scuola;
        const char* sezioni;
        double corpoScuola, corpoSezioni; // at least
    } casi[] = {
        {"BOMM123456", "AB", 8.5, 8.5},
        {"BOMM123456", "ABCDEFGHILMNOPQRSTU", 8.5, 7},
        {"BO-MM-123456", "ABCDEFGHILMNOPQ", 7, 8.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scuola + std::string(" ") + c.sezioni);
        // The cases share the fixture's run, and pages left by the case before would upset the
        // count of one asserted below.
        run.reset();
        run.MIAimg.Cls();
        print::RunScope scope(run);
        QStringList r = riga(QStringLiteral("9788800000011"), QStringLiteral("ZAN"));
        r[5] = QLatin1String(c.scuola);
        r[6] = QStringLiteral("3");
        r[7] = QLatin1String(c.sezioni);
        STAMPAadozioni(call, {r});
        ASSERT_EQ(pagine(), 1);
        const print::Page& p = *run.PAGINEanteprima.at(0);
        // Matches the whole text on the first body row, so a text that was cut or split is not
        // found and gives null. The pointer refers into the kept page and holds until run is
        // emptied.
        auto testo = [&](const QString& t) -> const print::Item* {
            for (const auto& it : p.items)
                if (it.kind == print::ItemKind::Text && it.y == 2000 && it.text == t) return &it;
            return nullptr;
        };
        const print::Item* scuola = testo(QLatin1String(c.scuola));
        const print::Item* classe = testo(QStringLiteral("3"));
        const print::Item* sezioni = testo(QLatin1String(c.sezioni));
        // An assertion that stops the test, since the three pointers are dereferenced from here
        // on; on failure it lists what the school's column holds.
        ASSERT_TRUE(scuola && classe && sezioni) << colonna(0, 7100).join(u' ').toStdString();
        EXPECT_GE(scuola->font().size, c.corpoScuola);
        EXPECT_GE(sezioni->font().size, c.corpoSezioni);
        // In the order of their headings.
        EXPECT_EQ(scuola->x, 7100);
        // The class and the sections are held to their order, not to a fixed X.
        EXPECT_LT(scuola->x, classe->x);
        EXPECT_LT(classe->x, sezioni->x);
        EXPECT_EQ(testoA(0, 10150, 2000), QStringLiteral("SNN"));
        const QStringList difetti = printing::controllo::difetti(QStringLiteral("Stampa adozioni"), {p});
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
}

// Two options work together here: a line of dashes where the code changes and a new page where the
// publisher does. Codes and publishers compare without regard to case, so lib1 continues LIB1 and
// zan continues ZAN, and a row with an empty publisher does not count as a change. The one page
// break comes with MON.
TEST_F(StampaAdozioni, SeparatoriESaltoPerProduttore) {
    call.rigaSeparazione = QStringLiteral("1");
    call.saltoProduttore = QStringLiteral("1");
    print::RunScope scope(run);
    // LIB1 twice (the repeat has no publisher), lib1 in lower case is the same code, then a new
    // publisher and a new code together.
    STAMPAadozioni(call, {riga(QStringLiteral("LIB1"), QStringLiteral("ZAN")), riga(QStringLiteral("LIB1"), QString()),
                          riga(QStringLiteral("lib1"), QString()), riga(QStringLiteral("LIB2"), QStringLiteral("zan")),
                          riga(QStringLiteral("LIB3"), QStringLiteral("MON"))});
    ASSERT_EQ(pagine(), 2);
    const QString trattini(105, QLatin1Char('-'));
    // A row advances Y by 200 and a separator by 150: the dashes at 2600 put LIB2 at 2750.
    EXPECT_EQ(colonna(0, 100), (QStringList{"2000:LIB1", "2200:LIB1", "2400:lib1", "2600:" + trattini, "2750:LIB2"}));
    // The new publisher's page begins with the separator line, then the row.
    EXPECT_EQ(colonna(1, 100), (QStringList{"2000:" + trattini, "2150:LIB3"}));
    // The total is that of the whole list, not of the page.
    EXPECT_EQ(testoA(1, 6000, 1200), QStringLiteral("Pagina 2  - Totale testi elab. 5"));
}

TEST_F(StampaAdozioni, PagineLungheELeListeVuote) {
    {
        print::RunScope scope(run);
        std::vector<QStringList> righe;
        // One publisher and no separator option, so column 100 holds nothing but the codes A000 to
        // A156 and its entries can be counted as rows.
        for (int i = 0; i < 157; ++i)
            righe.push_back(riga(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("ZAN")));
        STAMPAadozioni(call, righe);
        // From Y 2000 to the frame's end at 16200 there is room for 71 rows of 200, so 157 rows
        // need a third page.
        ASSERT_EQ(pagine(), 3);
        EXPECT_EQ(testoA(1, 6000, 1200), QStringLiteral("Pagina 2  - Totale testi elab. 157"));
        int righeStampate = 0, yMassima = 0;
        for (int p = 0; p < 3; ++p)
            for (const QString& r : colonna(p, 100)) {
                ++righeStampate;
                yMassima = qMax(yMassima, r.section(QLatin1Char(':'), 0, 0).toInt());
            }
        // No row is lost or printed twice where a page ends.
        EXPECT_EQ(righeStampate, 157);
        EXPECT_LE(yMassima + 200, 16200);  // every row inside the body frame
    }
    run.reset();
    run.MIAimg.Cls();
    {
        print::RunScope scope(run);
        STAMPAadozioni(call, {});
        // An empty list still prints a page, with its heading and a total of 0.
        ASSERT_EQ(pagine(), 1);
        EXPECT_EQ(testoA(0, 6000, 1200), QStringLiteral("Pagina 1  - Totale testi elab. 0"));
        EXPECT_TRUE(colonna(0, 100).isEmpty());
    }
    // Without frames the pages have none.
    run.reset();
    run.MIAimg.Cls();
    // Set after the earlier prints, which ran with the frames that SetUp turns on.
    ctx().STAMPAcornici = false;
    {
        print::RunScope scope(run);
        STAMPAadozioni(call, {riga(QStringLiteral("LIB1"), QString())});
        for (const auto& it : run.PAGINEanteprima[0]->items)
            EXPECT_NE(it.kind, print::ItemKind::Box);
    }
}

// Four teachers chosen so that the filters disagree: schools in different slots and zones, a class
// in small letters, and one teacher with no school, class or subject at all. docente() writes them
// and lista() gives the filtered list back as "name|school|class" lines.
class Insegnanti : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        scuola(QStringLiteral("SC1"), QStringLiteral("Liceo Dante"), {{QStringLiteral("CODZONA"), QStringLiteral("Z1")}});
        scuola(QStringLiteral("SC2"), QStringLiteral("Media Verdi"), {{QStringLiteral("CODZONA"), QStringLiteral("Z2")}});
        docente("I1", "Bianchi Anna", {"SC1", "SC2"}, {"1A", "2B"}, {"IT"});
        docente("I2", "Rossi Luca", {"", "", "SC1"}, {"", "", "21C"}, {"MA", "IT"});
        docente("I3", "Verdi Carla", {"SC2", "", "SC1", "", ""}, {"3a", "", "1C"}, {"MA"});
        docente("I4", "Neri Paolo", {}, {}, {});
    }
    // The lists fill numbered columns from 1 up, and an empty string keeps its slot: {"", "",
    // "SC1"} writes SC1 to SCUOLA3. School and class pair up by that number, so their positions
    // matter.
    void docente(const char* codice, const char* nome, std::initializer_list<const char*> scuole,
                 std::initializer_list<const char*> classi, std::initializer_list<const char*> materie) {
        QVariantMap m{{QStringLiteral("CODICE"), QLatin1String(codice)}, {QStringLiteral("CO_NO"), QLatin1String(nome)}};
        int i = 1;
        for (const char* x : scuole)
            m.insert(QStringLiteral("SCUOLA%1").arg(i++), QLatin1String(x));
        i = 1;
        for (const char* x : classi)
            m.insert(QStringLiteral("CL_SEZ%1").arg(i++), QLatin1String(x));
        i = 1;
        for (const char* x : materie)
            m.insert(QStringLiteral("MAT%1").arg(i++), QLatin1String(x));
        inserisce(*arc, QStringLiteral("vlm_ins"), m);
    }
    QStringList lista(const FiltriInsegnanti& f) {
        QStringList out;
        for (const RigaInsegnante& r : CARICAlista(*arc, f))
            out << r.nome + QLatin1Char('|') + r.scuola + QLatin1Char('|') + r.classe;
        return out;
    }
};

TEST_F(Insegnanti, FiltriDiMateriaScuolaZonaClasseESezione) {
    // A row shows the first school filled and its class, unless a school is asked for: Verdi
    // appears with SC2 and 3a, but with SC1 and 1C under the SC1 filter. Filters can therefore
    // keep a teacher for a slot the row does not show. Class 1 finds Verdi through 1C while 3a is
    // printed, and zone Z1 keeps her for SC1, her last school, while dropping Bianchi, whose last
    // is SC2. Section A does not match 3a, and class 2 with section A is met by Bianchi's 2B and
    // 1A together.
    struct Caso {
        const char* nome;
        FiltriInsegnanti f;
        QStringList attese;
    } casi[] = {
        {"tutti per nome", {}, {"Bianchi Anna|Liceo Dante --(SC1)|1A", "Neri Paolo||", "Rossi Luca|Liceo Dante --(SC1)|21C",
                                "Verdi Carla|Media Verdi --(SC2)|3a"}},
        {"materia in un'altra casella", {QStringLiteral("IT")}, {"Bianchi Anna|Liceo Dante --(SC1)|1A", "Rossi Luca|Liceo Dante --(SC1)|21C"}},
        {"scuola: la sua classe", {QString(), QStringLiteral("SC1")},
         {"Bianchi Anna|Liceo Dante --(SC1)|1A", "Rossi Luca|Liceo Dante --(SC1)|21C", "Verdi Carla|Liceo Dante --(SC1)|1C"}},
        // The last school filled decides the zone.
        {"zona", {QString(), QString(), QStringLiteral("Z1")}, {"Rossi Luca|Liceo Dante --(SC1)|21C", "Verdi Carla|Media Verdi --(SC2)|3a"}},
        {"classe ovunque nel testo", {QString(), QString(), QString(), QString(), QStringLiteral("1")},
         {"Bianchi Anna|Liceo Dante --(SC1)|1A", "Rossi Luca|Liceo Dante --(SC1)|21C", "Verdi Carla|Media Verdi --(SC2)|3a"}},
        {"sezione con le maiuscole", {QString(), QString(), QString(), QString(), QString(), QStringLiteral("A")},
         {"Bianchi Anna|Liceo Dante --(SC1)|1A"}},
        {"classe e sezione in caselle diverse", {QString(), QString(), QString(), QString(), QStringLiteral("2"), QStringLiteral("A")},
         {"Bianchi Anna|Liceo Dante --(SC1)|1A"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lista(c.f), c.attese) << c.nome;
    FiltriInsegnanti perMateria;
    perMateria.ordine = QStringLiteral("MA");
    // By subject, Neri comes first for having none; by name it would be Bianchi.
    EXPECT_EQ(lista(perMateria).first(), QStringLiteral("Neri Paolo||"));
    // An unknown order code falls back to the name.
    EXPECT_EQ(ordineInsegnanti(QStringLiteral("xx")), QStringLiteral(" ORDER BY CO_NO"));
}

TEST_F(Insegnanti, StampaDellElencoConLaCorniceDelleListe) {
    print::PrintRun run;
    print::PrintCall call;
    call.A_stavid = QStringLiteral("V");
    call.RIGHEintestazione = QStringList(22, QString());
    call.RIGHEintestazione[1] = QStringLiteral("Libreria Centrale");
    print::RunScope scope(run);
    std::vector<QStringList> righe;
    // Empty filters give all four teachers by name, so Bianchi is the first row printed.
    for (const RigaInsegnante& r : CARICAlista(*arc, {}))
        righe.push_back({r.nome, r.scuola, r.classe});
    STAMPAelencoCornice(call, QStringLiteral("Consultazione insegnanti"),
                        {{QStringLiteral("Cognome e nome"), 100, 40}, {QStringLiteral("Scuola"), 4300, 50}, {QStringLiteral("Classe"), 9600, 10}},
                        righe);
    QStringList testi;
    // Starts at the column headings, leaving out the page heading above them; the first six texts
    // are then the three headings and the first teacher's three cells, in drawing order.
    for (const auto& it : run.PAGINEanteprima.at(0)->items)
        if (it.kind == print::ItemKind::Text && it.y >= 1750)
            testi << QStringLiteral("%1,%2 %3").arg(it.x).arg(it.y).arg(it.text);
    EXPECT_EQ(testi.mid(0, 6), (QStringList{"100,1750 Cognome e nome", "4300,1750 Scuola", "9600,1750 Classe",
                                            "100,2000 Bianchi Anna", "4300,2000 Liceo Dante --(SC1)", "9600,2000 1A"}));
}

} // namespace
} // namespace velmo::adoptions::test
