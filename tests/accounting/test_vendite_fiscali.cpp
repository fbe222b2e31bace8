// The fiscal-form sales: the rules of F5 on the parameters, the rows of the list, the sender
// entries and the print.
#include "accounting/stampe_registri.h"
#include "accounting/vendite_fiscali.h"
#include "fixture_registri.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// The body is empty: what the tests use beyond the calls under test comes from the base fixture.
class VenditeFiscaliTest : public test::RegistriTest {};

TEST_F(VenditeFiscaliTest, TheRulesOfF5OnDatesSenderAndYear) {
    const QDate oggi(2013, 5, 20);
    // The first four fields are the input, the next three what the parameters must hold
    // afterwards, and an empty messaggio marks an accepted case. With both dates blank, both
    // become today and the year 2012 turns into 2013. With only the second one blank, nothing is
    // filled in and 1999 stays.
    struct Caso {
        const char *dal, *al, *interm, *anno;
        const char *dalDopo, *alDopo, *annoDopo, *messaggio, *campo;
    } casi[] = {
        {"  /  /    ", "  /  /    ", "X --(A1)", "2012", "20/05/2013", "20/05/2013", "2013", "", ""},
        {"01/01/1999", "  /  /    ", "X --(A1)", "1999", "01/01/1999", "  /  /    ", "1999", "", ""},
        {"01/01/2012", "31/12/2012", "", "2012", "01/01/2012", "31/12/2012", "2012",
         "Attenzione: Non è stato selezionato il tipo soggetto che effettua l'invio.", "INTERmediario"},
        {"01/01/2012", "31/12/2012", "X --(A1)", "", "01/01/2012", "31/12/2012", "",
         "Attenzione: Anno di riferimento non definito.", "txtanno"},
        {"01/01/2012", "31/12/2012", "X --(A1)", "20a2", "01/01/2012", "31/12/2012", "20a2",
         "Attenzione: Anno di riferimento non valido.", "txtanno"},
    };
    for (const Caso& c : casi) {
        ParametriVendite p;
        p.txtdat1 = QLatin1String(c.dal);
        p.txtdat2 = QLatin1String(c.al);
        p.intermediario = QLatin1String(c.interm);
        p.anno = QLatin1String(c.anno);
        // The call corrects p in place and also returns the error, so p is built anew for each
        // case and checked even when it is refused. Passing today's date in keeps the expected
        // 20/05/2013 independent of the clock.
        const auto e = CONTROLLAvendite(p, oggi);
        EXPECT_EQ(p.txtdat1, QLatin1String(c.dalDopo)) << c.dal;
        EXPECT_EQ(p.txtdat2, QLatin1String(c.alDopo)) << c.dal;
        EXPECT_EQ(p.anno, QLatin1String(c.annoDopo)) << c.dal;
        // The message holds an accented letter, which is two bytes in UTF-8, so it cannot go
        // through QLatin1String like the plain ASCII values around it. No error is mapped to an
        // empty string to match the table.
        EXPECT_EQ(e ? e->messaggio : QString(), QString::fromUtf8(c.messaggio)) << c.dal;
        EXPECT_EQ(e ? e->campo : QString(), QLatin1String(c.campo)) << c.dal;
    }
}

TEST_F(VenditeFiscaliTest, ListRowsAndSenders) {
    parte("vlm_cl", "CL1", "Verdi", 0, QStringLiteral("PROV"), {"MI"});
    parte("vlm_cl", "CL2", "Neri", 0);
    // NOME is bound to the customer code, not to the name in vlm_cl, and FAT to the operation
    // number. That is why the list is expected to show "CL1 - CL1" and not "Verdi".
    auto vendita = [&](int op, const char* cliente, const char* data) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, NOME, FAT, DATAFAT, NUMRICSF) VALUES "
                                    "(?, 'VF', ?, ?, ?, ?, 'R9')"),
                     {op, QLatin1String(cliente), QLatin1String(cliente), QString::number(op), QLatin1String(data)});
    };
    // OPERAZIONE ties a range of form numbers to its sale, and one sale may have several ranges,
    // each a list row of its own.
    auto modulo = [&](int op, const char* articolo, int dal, int al) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMINIZIO, NUMFINE) VALUES (?, 'VF', ?, "
                                    "?, ?)"),
                     {op, QLatin1String(articolo), dal, al});
    };
    vendita(1, "CL1", "2012-03-15");
    modulo(1, "RIC", 1, 50);
    modulo(1, "RIC", 51, 60);
    modulo(1, "", 61, 70);
    vendita(2, "CL2", "2012-04-01");
    modulo(2, "FAT", 1, 10);
    vendita(3, "CL1", "2013-01-02");
    modulo(3, "RIC", 61, 70);
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, FAT, DATAFAT) VALUES (4, 'NC', 'CL1', '4', "
                                "'2012-05-01')"));
    // The helper writes TIPO 'VF' here too, so only the 'NC' on the head marks this as a credit
    // note. Its date and article would otherwise fit the list.
    modulo(4, "RIC", 1, 5);
    ParametriVendite p;
    p.txtdat1 = QStringLiteral("01/01/2012");
    p.txtdat2 = QStringLiteral("31/12/2012");
    VenditeFiscali v = CARICAvendite(*arc, p);
    EXPECT_EQ(v.record, 4);   // the row without article counts, the sale of 2013 and the credit note do not
    // Operation 1 gives three ranges and operation 2 one, hence 4 in record; the range 61-70
    // without article gets no row, hence 3 here. The assertion stops the test before the indexing
    // below.
    ASSERT_EQ(v.righe.size(), 3u);
    EXPECT_EQ(v.righe[0].celle.mid(0, 9),
              (QStringList{"15/03/2012", "1", "CL1 - CL1", "1", "RIC", "1", "50", "R9", "CL1"}));
    EXPECT_EQ(v.righe[1].cella(cella_vendite::Dal), QStringLiteral("51"));
    EXPECT_EQ(v.righe[0].tag, QStringLiteral("1"));
    // Lower case on purpose: it has to match the stored "MI". What remains is the two RIC ranges
    // of CL1.
    p.provincia = QStringLiteral("mi");
    v = CARICAvendite(*arc, p);
    EXPECT_EQ(v.righe.size(), 2u);   // a customer without province is left out too

    // Inserted out of alphabetical order and with one blank code: the result must be sorted by
    // description after the two fixed entries, and the blank code left out.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('IT', 'I2', 'Zeta studio'), ('IT', 'I1', "
                                "'Alfa studio'), ('IT', '', 'Senza codice')"));
    EXPECT_EQ(CARICAintermediario(*arc),
              (QStringList{"Invio propri dati tramite Internet  --(A1)", "Invio propri dati tramite Entratel --(A2)",
                           "Alfa studio --(I1)", "Zeta studio --(I2)"}));

    test::Anteprima a;
    stampaVenditeFiscali(a.call, CARICAvendite(*arc, ParametriVendite{}).righe, QStringLiteral("01/01/2012"),
                         QStringLiteral("31/12/2012"));
    const QStringList t = testi(a.run, 0);
    // Each expected text starts with its x,y position. The first row prints at y 2200 and the
    // second at 2400, a step of 200, and the two form numbers are joined as "1/50".
    for (const char* atteso : {"6000,200 Stampa vendite fiscali -Pagina 1", "100,2200 15/03/2012 1", "2200,2200 1",
                               "3400,2200 CL1 - CL1", "6700,2200 RIC", "8000,2200 1/50", "10200,2200 R9",
                               "8000,2400 51/60", "100,1950 Data e Nr. Fatt."})
        EXPECT_TRUE(t.contains(QLatin1String(atteso))) << atteso << "\n" << t.join('\n').toStdString();
}

} // namespace
