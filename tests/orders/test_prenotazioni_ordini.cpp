// The orders-and-bookings list without its window: which articles it lists, each row's figures,
// the order proposals generated from the bookings and a changed order quantity.
#include "ordini_prova.h"

#include "articles/ricalcolo_prenotazioni.h"
#include "posting/vendita_aperta.h"
#include "orders/filtro_ordini.h"
#include "orders/prenotazioni_ordini.h"
#include "orders/ricalcolo_prenotazioni_menu.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "support/piani_query.h"

namespace velmo::testing {
namespace {

using namespace velmo::orders;
using vb::Currency;

// Runs the list, the recount and the order generation straight on the database, with no window.
// The tests store article, store and booking rows, read the list through righe or the stored
// counter through prenotato, and compare exact text, so the formats fixed in SetUp matter to them
// all.
class PrenotazioniOrdini : public ArchivioOrdini {
protected:
    void SetUp() override {
        ArchivioOrdini::SetUp();
        // Two fixed decimals make the expected cells read "7,00" or "3,00";
        // QuantitaScritteSecondoIlFormato is the test that varies this pattern.
        ctx().FORMATOquantita = QStringLiteral("0.00");
        ctx().DATAlavoro = QDate(2024, 9, 15);
        // Gives M2 its entry in vlm_alt, so that the tests have a second store beside DP to keep
        // apart from it.
        db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'M2', 'Magazzino due')"));
    }
    // The rows of a selection, each "code:booked" as the list shows them. With the counters as
    // stored, the window's one query gives the same rows, cell for cell and figure for figure.
    QList<RigaPrenord> righe(const FiltroPrenord& f, const ModoPrenotazioni& m = modo()) {
        // The row-by-row path: the selection supplies the SQL with its parameters, and rigaPrenord
        // turns each record into a row. With m.ricalcola set this is not a plain read, since
        // listing a row also rewrites its stored counter.
        const Selezione s = selezionePrenord(f);
        db::Recordset rs = db().openRecordset(s.sql, s.parametri);
        QList<RigaPrenord> l;
        for (; !rs.EOF_(); rs.MoveNext())
            l << rigaPrenord(db(), rs, m);
        // The two paths are compared only when both take the booked figure from the stored
        // counter. A recount or a starting date takes it from the booking rows instead, so those
        // modes return the row-by-row result unchecked.
        if (!m.ricalcola && !m.dal.isValid()) {
            const QList<RigaPrenord> insieme = righePrenord(db(), f, m);
            EXPECT_EQ(insieme.size(), l.size());
            // qMin keeps the indexes valid when the sizes differ: the EXPECT above reports the
            // mismatch and the rows in common are still compared.
            for (int i = 0; i < qMin(insieme.size(), l.size()); ++i) {
                EXPECT_EQ(insieme[i].celle, l[i].celle);
                EXPECT_EQ(insieme[i].codice, l[i].codice);
                EXPECT_EQ(insieme[i].fornitore, l[i].fornitore);
                // The figures are compared as Currency besides the formatted cells, because a
                // pattern with few decimals can write two different quantities alike.
                for (auto campo : {&RigaPrenord::giacenza, &RigaPrenord::daOrdinare, &RigaPrenord::ordinato,
                                   &RigaPrenord::prenotato, &RigaPrenord::busta})
                    EXPECT_EQ(insieme[i].*campo, l[i].*campo) << l[i].codice.toStdString();
            }
        }
        return l;
    }
    static ModoPrenotazioni modo() {
        ModoPrenotazioni m;
        m.deposito = QStringLiteral("DP");
        return m;
    }
    // Keeps order and repetitions, so comparing its result checks the sort and also that no
    // article comes out twice.
    static QStringList codici(const QList<RigaPrenord>& l) {
        QStringList c;
        for (const RigaPrenord& r : l)
            c << r.codice;
        return c;
    }
    // Stores one booking row (TQUA 'VP') in the table named, vlm_01c or vlm_01cb. A table name
    // cannot be a bound parameter, so it goes into the text of the statement while the values are
    // bound. An opeAp other than 0 marks a booking carried over from last year.
    void prenotazioneIn(const char* tabella, const QString& codice, double qua, const QDate& data, const char* maga,
                        int opeAp = 0) {
        // Static, so it goes on counting from one test to the next: rows of operation 700 never
        // share a NUMRIG, but no test can count on a given number.
        static int riga = 0;
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DATAP, MAGA, OPE_AP) "
                                    "VALUES (700, 'VF', ?, ?, 'VP', ?, ?, ?, ?)")
                         .arg(QLatin1String(tabella)),
                     {++riga, codice, qua, data, QLatin1String(maga), opeAp});
    }
    // Reads the counter stored in vlm_01s, not the figure the list shows, so a test can tell
    // whether a recount was really written. The text has no padding decimals: "3", not "3,00".
    QString prenotato(const char* codice, const char* maga = "DP") {
        return posting::testoNumero(Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT PRENOTATO FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
            {QLatin1String(codice), QLatin1String(maga)})));
    }
};

TEST_F(PrenotazioniOrdini, ArticoliElencatiUnaVoltaSecondoIlFiltro) {
    // Empties the articles first, because the cases that list titles without bookings would show
    // every article in the archive.
    db().execute(QStringLiteral("DELETE FROM vlm_art"));
    articoloOrdini(QStringLiteral("B1"), QStringLiteral("Biologia"));
    articoloOrdini(QStringLiteral("A1"), QStringLiteral("Algebra"));
    articoloOrdini(QStringLiteral("C1"), QStringLiteral("Chimica"));
    // The last argument is the booked quantity. B1 has 2 booked in DP and 1 in M2, A1 has 3 in M2
    // alone, and C1 has no stock row. Hence the main store filter leaves only B1, and C1 appears
    // only when titles without bookings are asked for.
    deposito(QStringLiteral("B1"), QStringLiteral("DP"), 4, 0, 2);
    deposito(QStringLiteral("B1"), QStringLiteral("M2"), 0, 0, 1);
    deposito(QStringLiteral("A1"), QStringLiteral("M2"), 0, 0, 3);
    // Two order lines of B1 and a stock row in two stores: still one row.
    ordine(QStringLiteral("B1"), QStringLiteral("FORN1"), 1, 3);
    ordine(QStringLiteral("B1"), QStringLiteral("FORN2"), 2, 4);
    // Each case changes a new filter through its function, so nothing set by one case reaches the
    // next.
    struct Caso {
        const char* nome;
        std::function<void(FiltroPrenord&)> filtro;
        QStringList attesi;
    } casi[] = {
        {"nessun filtro: solo i prenotati, per descrizione", [](FiltroPrenord&) {}, {"A1", "B1"}},
        {"anche senza prenotazioni", [](FiltroPrenord& f) { f.ancheSenzaPrenotazioni = true; }, {"A1", "B1", "C1"}},
        {"deposito principale", [](FiltroPrenord& f) { f.deposito = QStringLiteral("DP"); }, {"B1"}},
        {"giacenza e prenotazioni", [](FiltroPrenord& f) { f.giacenzaEPrenotazioni = true; }, {"B1"}},
        {"solo con giacenza, anche senza prenotazioni",
         [](FiltroPrenord& f) {
             f.soloGiacenza = true;
             f.ancheSenzaPrenotazioni = true;
         },
         {"B1"}},
        {"per codice", [](FiltroPrenord& f) {
             f.ancheSenzaPrenotazioni = true;
             f.ordinamento = QStringLiteral("CD");
         }, {"A1", "B1", "C1"}},
        {"un codice che non è un articolo", [](FiltroPrenord& f) { f.codice = QStringLiteral("\"X"); }, {}},
    };
    // The article's own stock is a separate column from that of its store rows; this brings it
    // level with B1's 4 in DP plus 0 in M2. B1 is then the only title with stock, as the two stock
    // cases expect.
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 4 WHERE CODICE = 'B1'"));
    for (const Caso& c : casi) {
        FiltroPrenord f;
        c.filtro(f);
        // Besides the codes, this runs the comparison of the two list paths inside righe, once for
        // each filter.
        EXPECT_EQ(codici(righe(f)), c.attesi) << c.nome;
    }
}

TEST_F(PrenotazioniOrdini, RigaConOrdiniDiTuttiIFornitoriPrenotazioniEBusta) {
    articoloOrdini(QStringLiteral("Ab1"), QStringLiteral("Atlante"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 5, CODICECASA = 'AT-1' WHERE CODICE = 'Ab1'"));
    // Set to 9 on purpose, while the booking rows below add up to 2 + 1 = 3: the two sources can
    // then be told apart in the results.
    deposito(QStringLiteral("Ab1"), QStringLiteral("DP"), 5, 0, 9);  // the counter as it stood
    ordine(QStringLiteral("Ab1"), QStringLiteral("FORN1"), 1, 3);
    ordine(QStringLiteral("Ab1"), QStringLiteral("FORN2"), 2, 4);
    prenotazione(QStringLiteral("Ab1"), 2, QDate(2024, 9, 1), QStringLiteral("*"));
    prenotazione(QStringLiteral("Ab1"), 1, QDate(2024, 9, 2));
    FiltroPrenord f;
    // The stored counter, then the counter rebuilt from the booking rows.
    RigaPrenord r = righe(f).value(0);
    // Orders are summed over both suppliers: 3 + 4 = 7 to order and 1 + 2 = 3 ordered. Booked is
    // the stored 9, and the envelope holds 2, from the one booking marked "*". The code is shown
    // in lower case.
    EXPECT_EQ(r.celle, (QStringList{"ab1", "Atlante", "5", "7,00", "3,00", "9,00", "2,00", "AT-1", "FORN1", "DP"}));
    // Only the cell is in lower case. The row's own codice keeps the stored spelling.
    EXPECT_EQ(r.codice, QStringLiteral("Ab1"));
    ModoPrenotazioni m = modo();
    m.ricalcola = true;
    r = righe(f, m).value(0);
    EXPECT_EQ(r.celle[colonnaPrenord::Prenotazioni], QStringLiteral("3,00"));
    // The recount is saved as well as shown: the stored counter has gone from 9 to 3.
    EXPECT_EQ(prenotato("Ab1"), QStringLiteral("3"));
    EXPECT_EQ(r.prenotato, Currency::fromInt(3));
}

// The envelope's count reads the article's rows in the envelope through their index, on a year's
// archive too, in the list's one query as for a single article: not every row of a title sold
// all year. What else is in the envelope (a delivery's) is not counted.
TEST_F(PrenotazioniOrdini, LaBustaSiContaDalSuoIndiceNonTraTutteLeRigheDellArticolo) {
    articoloOrdini(QStringLiteral("T1"), QStringLiteral("Titolo venduto"));
    deposito(QStringLiteral("T1"), QStringLiteral("DP"), 0, 0, 1);
    // Forty sales of the same title, none marked "*". A count that went through all the article's
    // rows would have to read them too.
    for (int i = 0; i < 40; ++i)
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DATAP) "
                                    "VALUES (?, 'VF', 1, 'T1', 'VE', 1, ?)"),
                     {800 + i, QDate(2024, 1, 10)});
    prenotazione(QStringLiteral("T1"), 2, QDate(2024, 9, 1), QStringLiteral("*"));
    prenotazione(QStringLiteral("T1"), 3, QDate(2024, 9, 3), QStringLiteral("*"));
    prenotazione(QStringLiteral("T1"), 1, QDate(2024, 9, 2));
    db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, STATO) "
                                "VALUES (850, 'SS', 1, 'T1', 'SP', 7, '*')"));
    // Records statements only around the call to righe, so that the setup and the later statements
    // on the archive stay out of the plans examined.
    RaccoltaIstruzioni raccolta(db());
    raccolta.accendi();
    // 2 + 3 = 5 from the two marked bookings. The unmarked booking of 1 and the marked 'SP' row of
    // 7 stay out.
    EXPECT_EQ(righe(FiltroPrenord{}).value(0).busta, Currency::fromInt(5));
    raccolta.spegni();
    statisticheArchivioGrande(db());
    const auto conteggi = piani(db(), raccolta.istruzioni(), {QLatin1String("STATO = '*'")});
    // Two statements, because righe runs both paths in this mode: one count for the single article
    // and one inside the list's joint query. Skipping the comparison in righe would change this
    // number.
    EXPECT_EQ(conteggi.size(), 2u);
    // The space after the index name makes the match cover the whole name, not just the start of a
    // longer one. The second condition rejects a plan that uses the index in one step but scans
    // the table in another.
    for (const auto& [sql, piano] : conteggi)
        EXPECT_TRUE(piano.contains(QLatin1String("vlm_01c USING INDEX vlm_01c_busta ")) &&
                    !piano.contains(QLatin1String("SCAN vlm_01c")))
            << sql.toStdString() << "\n" << piano.toStdString();
    senzaStatistiche(db());
}

// Stock and quantities, whole or not, written as the quantity pattern and "0.####" write them.
TEST_F(PrenotazioniOrdini, QuantitaScritteSecondoIlFormato) {
    articoloOrdini(QStringLiteral("Q1"), QStringLiteral("Quaderno"));
    const struct {
        double giacenza, ordinato;
        const char* giacenzaScritta;
    } casi[] = {{12, 3, "12"}, {-2, 0, "-2"}, {1.5, 2.5, "1,5"}, {0.25, -1.5, "0,25"}, {0, 1234567, "0"}};
    for (const QString formato : {QString(), QStringLiteral("0"), QStringLiteral("0.00")}) {
        ctx().FORMATOquantita = formato;
        for (const auto& c : casi) {
            // Orders are summed per article, so a line left by the previous case would be added to
            // this one's ordered quantity. The stock row is replaced for the same reason.
            db().execute(QStringLiteral("DELETE FROM vlm_ord"));
            db().execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'Q1'"));
            db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = 'Q1'"), {c.giacenza});
            // One copy is booked in every case, otherwise the default filter, which lists booked
            // titles only, would return no row.
            deposito(QStringLiteral("Q1"), QStringLiteral("DP"), c.giacenza, 0, 1);
            ordine(QStringLiteral("Q1"), QStringLiteral("FORN1"), c.ordinato, 0);
            const RigaPrenord r = righe(FiltroPrenord{}).value(0);
            // An empty pattern is expected to write as "0" does.
            const QString f = formato.isEmpty() ? QStringLiteral("0") : formato;
            // The stock cell does not follow FORMATOquantita: 1.5 is "1,5" under all three
            // patterns, while an ordered 2.5 becomes "2,50" under "0.00".
            EXPECT_EQ(r.celle.value(colonnaPrenord::Giacenza), QLatin1String(c.giacenzaScritta)) << c.giacenza;
            EXPECT_EQ(r.celle.value(colonnaPrenord::Ordinato), vb::Format(Currency::fromDouble(c.ordinato), f))
                << c.ordinato << ' ' << f.toStdString();
        }
    }
}

TEST_F(PrenotazioniOrdini, PrenotazioniDaUnaDataSommateEsatte) {
    articoloOrdini(QStringLiteral("P1"), QStringLiteral("Poesie"));
    // The stored 1 gets the title past the default filter. The expected total is 3, so a result
    // read from this counter would show up at once.
    deposito(QStringLiteral("P1"), QStringLiteral("DP"), 0, 0, 1);
    prenotazioneIn("vlm_01c", QStringLiteral("P1"), 7, QDate(2024, 8, 31), "DP");      // before the date
    prenotazioneIn("vlm_01c", QStringLiteral("P1"), 1.5, QDate(2024, 9, 1), "DP");
    prenotazioneIn("vlm_01cb", QStringLiteral("P1"), 1.5, QDate(2024, 9, 15), "DP");
    prenotazioneIn("vlm_01c", QStringLiteral("P1"), 5, QDate(2024, 9, 10), "M2");      // another store
    prenotazioneIn("vlm_01c", QStringLiteral("P1"), 6, QDate(2024, 9, 10), "DP", 44);  // from last year
    prenotazioneIn("vlm_01c", QStringLiteral("P1"), 9, QDate(2024, 9, 16), "DP");      // after the working date
    // Both ends of the period count: 1,5 on the 1st and 1,5 on the 15th, one from each table. The
    // 7 of 31 August and the 9 of 16 September fall outside, the 5 belongs to M2, and the 6 was
    // carried over.
    ModoPrenotazioni m = modo();
    m.dal = QDate(2024, 9, 1);
    m.al = ctx().DATAlavoro;
    // 1,5 + 1,5 copies are 3, not rounded at each step.
    EXPECT_EQ(righe(FiltroPrenord{}, m).value(0).celle[colonnaPrenord::Prenotazioni], QStringLiteral("3,00"));
    // A negative booking row of the operations is reported, and counted.
    prenotazioneIn("vlm_01c", QStringLiteral("P1"), -1, QDate(2024, 9, 2), "DP");
    // Queued before the call that raises it. One message is enough because a starting date keeps
    // righe from listing the rows a second time. The total becomes 3 - 1 = 2.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Quantità negativa nell'operazione di Tipo  Numero 700"), dialogs::vbOK);
    EXPECT_EQ(righe(FiltroPrenord{}, m).value(0).prenotato, Currency::fromInt(2));
    dlg->expectAllAnswered();
}

TEST_F(PrenotazioniOrdini, RicalcoloDelPrenotatoDalleRighe) {
    articoloOrdini(QStringLiteral("R1"), QStringLiteral("Romanzo"));
    deposito(QStringLiteral("R1"), QStringLiteral("DP"), 0, 0, 5);
    deposito(QStringLiteral("R1"), QStringLiteral("M2"), 0, 0, 8);
    db::Database& d = db();
    // No booking left: 0 booked, and said unless asked to be quiet.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato !"), dialogs::vbOK);
    // The last argument is the quiet flag, false here so that the message appears. Finding no
    // bookings is still a success: the call returns true and the counter goes from 5 to 0.
    EXPECT_TRUE(articles::RICALCOLAprenotazioni(d, QStringLiteral("R1"), QStringLiteral("DP"), false));
    EXPECT_EQ(prenotato("R1"), QStringLiteral("0"));
    prenotazioneIn("vlm_01c", QStringLiteral("R1"), 3, QDate(2024, 9, 1), "DP");
    prenotazioneIn("vlm_01c", QStringLiteral("R1"), 2, QDate(2024, 9, 1), "DP");
    prenotazioneIn("vlm_01cb", QStringLiteral("R1"), 1, QDate(2024, 9, 1), "DP");
    prenotazioneIn("vlm_01c", QStringLiteral("R1"), 4, QDate(2024, 9, 1), "DP", 12);  // carried over
    prenotazioneIn("vlm_01c", QStringLiteral("R1"), 2, QDate(2024, 9, 1), "M2");
    EXPECT_TRUE(articles::RICALCOLAprenotazioni(d, QStringLiteral("R1"), QStringLiteral("DP"), true));
    // DP is 3 + 2 from vlm_01c plus 1 from vlm_01cb, without the 4 carried over. M2 keeps its old
    // 8, although its rows say 2, because only DP was asked for.
    EXPECT_EQ(prenotato("R1") + '/' + prenotato("R1", "M2"), QStringLiteral("6/8"));
    // No store: every store from its own rows.
    EXPECT_TRUE(articles::RICALCOLAprenotazioni(d, QStringLiteral("R1"), QString(), true));
    EXPECT_EQ(prenotato("R1") + '/' + prenotato("R1", "M2"), QStringLiteral("6/2"));
    // A negative row is reported once and counted.
    prenotazioneIn("vlm_01c", QStringLiteral("R1"), -1, QDate(2024, 9, 1), "DP");
    dlg->expectMsgBox(QStringLiteral("Quantità negativa nell'operazione di "), dialogs::vbOK);
    // The quiet flag does not silence a negative row: the message comes even with true. The row is
    // then counted, 6 - 1 = 5.
    EXPECT_TRUE(articles::RICALCOLAprenotazioni(d, QStringLiteral("R1"), QStringLiteral("DP"), true));
    EXPECT_EQ(prenotato("R1"), QStringLiteral("5"));
    // Bookings but no stock row: nothing made, the error said.
    prenotazioneIn("vlm_01c", QStringLiteral("R1"), 1, QDate(2024, 9, 1), "M3");
    dlg->expectMsgBox(QStringLiteral("Codice articolo R1: ERRORE 3021"), dialogs::vbOK);
    EXPECT_FALSE(articles::RICALCOLAprenotazioni(d, QStringLiteral("R1"), QStringLiteral("M3"), true));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE MAGA = 'M3'")).toInt(), 0);
    // An empty main store is "DP".
    ctx().DEPOSITOprincipale.clear();
    dlg->expectMsgBox(QStringLiteral("Quantità negativa"), dialogs::vbOK);
    // The negative row is still in DP, so its message comes again. The call also leaves "DP" in
    // the context's empty field, whereas the empty QString passed earlier meant every store.
    EXPECT_TRUE(articles::RICALCOLAprenotazioni(d, QStringLiteral("R1"), ctx().DEPOSITOprincipale, true));
    EXPECT_EQ(ctx().DEPOSITOprincipale, QStringLiteral("DP"));
    dlg->expectAllAnswered();
}

TEST_F(PrenotazioniOrdini, GenerazioneDellOrdineDallePrenotazioni) {
    // To order is booked less stock, and less ordered when contaOrdinati is set, never under zero:
    // 10 - 3 = 7, or 10 - 3 - 4 = 3. Negative stock counts as none, so -2 with 5 booked gives 5,
    // not 7.
    struct Caso {
        double giacenza, prenotato, ordinato;
        bool contaOrdinati;
        const char* daOrdinare;
    } casi[] = {
        {3, 10, 4, false, "7"}, {3, 10, 4, true, "3"}, {5, 2, 0, false, "0"},
        {-2, 5, 0, false, "5"}, {0, 2.5, 0, false, "2,5"}, {2, 10, 3, true, "5"},
    };
    for (const Caso& c : casi) {
        // Starts each case with no order line, so that the quantity read back comes from a line
        // made by this call and not from an earlier one.
        db().execute(QStringLiteral("DELETE FROM vlm_ord"));
        db().execute(QStringLiteral("DELETE FROM vlm_art"));
        articoloOrdini(QStringLiteral("G1"), QStringLiteral("Geometria"));
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = 'G1'"), {c.giacenza});
        RigaPrenord r;
        r.codice = QStringLiteral("G1");
        r.fornitore = QStringLiteral("FORN1");
        r.giacenza = Currency::fromDouble(c.giacenza);
        r.prenotato = Currency::fromDouble(c.prenotato);
        r.ordinato = Currency::fromDouble(c.ordinato);
        // Returns 1 in every case, even where nothing is needed: with stock 5 and 2 booked a line
        // is still written, as 0/0.
        EXPECT_EQ(GENERAordine(db(), {r}, c.contaOrdinati, QStringLiteral("DP")), 1);
        EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("G1 FORN1 DP 0/") + QLatin1String(c.daOrdinare)})
            << c.giacenza << " " << c.prenotato;
        // The stock stays what it was: no stock moves without its movement.
        EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'G1'"))),
                  Currency::fromDouble(c.giacenza));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TCLIFOR FROM vlm_ord")).toString(), QStringLiteral("F"));

    // A line without store is the main store's and is the one written; another store's stays.
    db().execute(QStringLiteral("DELETE FROM vlm_ord"));
    db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA) VALUES "
                                "('G1', 'FORN1', 'M2', 0, 9), ('G1', 'FORN1', NULL, 1, 6)"));
    RigaPrenord r;
    r.codice = QStringLiteral("G1");
    r.fornitore = QStringLiteral("FORN1");
    r.prenotato = Currency::fromInt(4);
    int passi = 0;
    // The same row twice shows that the quantity is replaced, not added: 6 becomes 4 and stays 4.
    // The 1 already ordered is kept, and the progress function is called once per row.
    GENERAordine(db(), {r, r}, false, QStringLiteral("DP"), [&](int) { ++passi; });
    EXPECT_EQ(passi, 2);
    // The line written still has no store, hence the two spaces before 1/4.
    EXPECT_EQ(righeOrdine(), (QStringList{"G1 FORN1 M2 0/9", "G1 FORN1  1/4"}));
}

TEST_F(PrenotazioniOrdini, QuantitaCambiataSullaRigaDelDepositoPrincipale) {
    articoloOrdini(QStringLiteral("Q1"), QStringLiteral("Quaderno"));
    db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA) VALUES ('Q1', 'FORN1', NULL, 2, 5)"));
    // The flag chooses the column: true writes the quantity to order, false the one ordered, and
    // the other column keeps its value. Unlike the generation, this also gives the line without a
    // store its store, DP.
    scriveQuantitaOrdine(db(), QStringLiteral("Q1"), QStringLiteral("FORN1"), QStringLiteral("DP"), true, Currency::fromInt(7));
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("Q1 FORN1 DP 2/7")});
    scriveQuantitaOrdine(db(), QStringLiteral("Q1"), QStringLiteral("FORN1"), QStringLiteral("DP"), false, Currency::fromInt(3));
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("Q1 FORN1 DP 3/7")});
    // No line for the supplier: one is made as the generation makes it.
    scriveQuantitaOrdine(db(), QStringLiteral("Q1"), QStringLiteral("FORN2"), QStringLiteral("DP"), true, Currency::fromInt(1));
    EXPECT_EQ(righeOrdine(), (QStringList{"Q1 FORN1 DP 3/7", "Q1 FORN2 DP 0/1"}));
}

TEST_F(PrenotazioniOrdini, RicalcoloDiTuttiGliArticoli) {
    db().execute(QStringLiteral("DELETE FROM vlm_art"));
    articoloOrdini(QStringLiteral("T1"), QStringLiteral("Primo"));
    articoloOrdini(QStringLiteral("T2"), QStringLiteral("Secondo"));
    // Both counters start at 9, against rows that give 2 for T1 and none for T2, so each must
    // change if the recount reaches it.
    deposito(QStringLiteral("T1"), QStringLiteral("DP"), 0, 0, 9);
    deposito(QStringLiteral("T2"), QStringLiteral("DP"), 0, 0, 9);
    prenotazione(QStringLiteral("T1"), 2);
    // No from the question: nothing changes.
    dlg->expectMsgBox(QStringLiteral("Confermi il ricalcolo delle prenotazioni ? "), dialogs::vbNo);
    orders::RICALCOLApren();
    EXPECT_EQ(prenotato("T1") + '/' + prenotato("T2"), QStringLiteral("9/9"));
    // Every article in code order, each told to the progress.
    QStringList visti;
    // The progress function gets a position counted from 0, the total, the code and the
    // description. The result is the number of articles done, 2.
    EXPECT_EQ(articles::RICALCOLAtutte(db(), [&](int i, int n, const QString& c, const QString& d) {
                  visti << QStringLiteral("%1/%2 %3 %4").arg(i).arg(n).arg(c, d);
                  return true;
              }),
              2);
    EXPECT_EQ(visti, (QStringList{"0/2 T1 Primo", "1/2 T2 Secondo"}));
    // T2 has no bookings and goes to 0 without the "non movimentato" message, since no answer is
    // queued for one here.
    EXPECT_EQ(prenotato("T1") + '/' + prenotato("T2"), QStringLiteral("2/0"));
    dlg->expectAllAnswered();
}

} // namespace
} // namespace velmo::testing
