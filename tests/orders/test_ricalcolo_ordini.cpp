// The article selections of the order windows and the recalculation of the quantities to order.
#include "ordini_prova.h"

#include "orders/filtro_ordini.h"
#include "orders/ricalcolo_ordini.h"
#include "orders/righe_ordine.h"
#include "platform/context.h"

namespace velmo::testing {
namespace {

using namespace velmo::orders;
using vb::Currency;

// Works on four articles. The tests call deposito only for extra or changed store rows, yet A1@DP
// turns up in the expected lists without such a call: articoloOrdini already leaves each article a
// row in store DP.
class Selezioni : public ArchivioOrdini {
protected:
    // The descriptions carry the bound tests: one starts with a lower case letter, two start with
    // B and one with C. Only A4 has FORN2 as its supplier, so a filter on that supplier must find
    // A4 alone.
    void SetUp() override {
        ArchivioOrdini::SetUp();
        articoloOrdini(QStringLiteral("A1"), QStringLiteral("abaco"));
        articoloOrdini(QStringLiteral("A2"), QStringLiteral("Barca a vela"));
        articoloOrdini(QStringLiteral("A3"), QStringLiteral("Bussola"));
        articoloOrdini(QStringLiteral("A4"), QStringLiteral("Cartina"), {}, QStringLiteral("FORN2"));
    }
    // Runs a selection and flattens it to "code@store" texts in the order of the rows, so
    // comparing the lists also checks the sorting. No selection at all gives the single word
    // "nessuna", while a selection that runs and finds nothing gives an empty list; the cases
    // below rely on that difference. The store is added only when the query returns S_MAGA.
    QStringList codici(const std::optional<Selezione>& s) {
        QStringList l;
        if (!s)
            return {QStringLiteral("nessuna")};
        db::Recordset r = db().openRecordset(s->sql, s->parametri);
        for (; !r.EOF_(); r.MoveNext())
            l << r[QStringLiteral("ART_CODICE")].str() + (r.hasField(QStringLiteral("S_MAGA")) ? QLatin1Char('@') + r[QStringLiteral("S_MAGA")].str() : QString());
        return l;
    }
};

TEST_F(Selezioni, FiltroDellInserimentoOrdini) {
    // Below minimum is the article's stock against the minimum of its store row, as in the
    // other article filters: 2 in all is below the shop's minimum 5, whatever the shop's own
    // counters (loaded 8, sold 1) would give.
    deposito(QStringLiteral("A2"), QStringLiteral("NEG"), 1, 5);
    db().execute(QStringLiteral("UPDATE vlm_01s SET ACQUISTO = 8, VENDUTO = 1 WHERE CODICE = 'A2' AND MAGA = 'NEG'"));
    deposito(QStringLiteral("A3"), QStringLiteral("DP"), 9, 0);    // no minimum
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 2 WHERE CODICE = 'A2'"));
    // Minimum 3, no stock: below it.
    deposito(QStringLiteral("A4"), QStringLiteral("DP"), 0, 3, 2);
    // A4 is the only article given a row of this kind here, and the case "prenotati" expects it
    // alone.
    db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                "(-9999, 'GI', 1, 'A4', 'GI', 2, 'DP')"));
    // Both schools use class 1 but adopt different articles: the filter on the class must find A3
    // and A4, the filter on school SC2 only A4.
    db().execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib) VALUES ('SC1', '1', 'A3'), ('SC2', '1', 'A4')"));
    // Each case changes an otherwise empty filter and lists the rows expected, in order of
    // description. "nessuna" means that the filter gave no selection: adoptions alone or an upper
    // bound alone are not enough to make one. In "intervallo", from "aba" to "B" takes abaco,
    // Barca a vela and Bussola and leaves out Cartina. In the last case the apostrophes must be
    // compared as part of the value, so the query runs and matches no row.
    struct Caso {
        const char* nome;
        std::function<void(FiltroInserimento&)> imposta;
        QStringList attesi;
    } casi[] = {
        {"niente", [](FiltroInserimento&) {}, {QStringLiteral("nessuna")}},
        {"solo adozioni", [](FiltroInserimento& f) { f.adozioni = true; }, {QStringLiteral("nessuna")}},
        {"solo alla descrizione", [](FiltroInserimento& f) { f.descrizioneA = QStringLiteral("Z"); }, {QStringLiteral("nessuna")}},
        // The lower bound alone selects the descriptions that begin with it, in any case.
        {"inizio", [](FiltroInserimento& f) { f.descrizioneDa = QStringLiteral("BA"); },
         {QStringLiteral("A2@DP"), QStringLiteral("A2@NEG")}},
        // The upper bound takes the descriptions that begin with it.
        {"intervallo", [](FiltroInserimento& f) { f.descrizioneDa = QStringLiteral("aba"); f.descrizioneA = QStringLiteral("B"); },
         {QStringLiteral("A1@DP"), QStringLiteral("A2@DP"), QStringLiteral("A2@NEG"), QStringLiteral("A3@DP")}},
        {"fornitore", [](FiltroInserimento& f) { f.fornitore = QStringLiteral("FORN2"); }, {QStringLiteral("A4@DP")}},
        {"deposito", [](FiltroInserimento& f) { f.descrizioneDa = QStringLiteral("B"); f.deposito = QStringLiteral("NEG"); },
         {QStringLiteral("A2@NEG")}},
        {"sottoscorta", [](FiltroInserimento& f) { f.sottoscorta = true; }, {QStringLiteral("A2@NEG"), QStringLiteral("A4@DP")}},
        {"prenotati", [](FiltroInserimento& f) { f.prenotazioni = true; }, {QStringLiteral("A4@DP")}},
        {"classe", [](FiltroInserimento& f) { f.classe = QStringLiteral("1"); }, {QStringLiteral("A3@DP"), QStringLiteral("A4@DP")}},
        {"scuola", [](FiltroInserimento& f) { f.scuola = QStringLiteral("SC2"); }, {QStringLiteral("A4@DP")}},
        {"codice con apice", [](FiltroInserimento& f) { f.produttore = QStringLiteral("X' OR ''='"); }, {}},
    };
    for (const Caso& c : casi) {
        // A new filter for each case, so that no criterion set by one case narrows the next.
        FiltroInserimento f;
        f.ordinamento = kOrdinamentoDescrizione;
        c.imposta(f);
        EXPECT_EQ(codici(selezioneInserimento(f)), c.attesi) << c.nome;
    }
    // From A to C covers all four articles, because the upper bound also takes what begins with C.
    // With A2 in two stores that makes five rows, and A4, of the other supplier, closes the list.
    FiltroInserimento f;
    f.descrizioneDa = QStringLiteral("A");
    f.descrizioneA = QStringLiteral("C");
    f.ordinamento = ordinamentiInserimento()[1];   // by supplier
    EXPECT_EQ(codici(selezioneInserimento(f)).join(QLatin1Char(' ')), QStringLiteral("A1@DP A2@DP A2@NEG A3@DP A4@DP"));
}

// Unlike the filter of the order entry, an empty filter here does give a selection, and it takes
// everything: four articles in DP plus the row of A2 in NEG make five.
TEST_F(Selezioni, SelezioneDelRicalcolo) {
    deposito(QStringLiteral("A2"), QStringLiteral("NEG"), 1);
    auto conta = [this](const FiltroRicalcolo& f) { return codici(selezioneRicalcolo(f)); };
    FiltroRicalcolo tutto;
    EXPECT_EQ(conta(tutto).size(), 5);   // every stock row of every article
    FiltroRicalcolo negozio;
    negozio.deposito = QStringLiteral("NEG");
    EXPECT_EQ(conta(negozio), QStringList{QStringLiteral("A2@NEG")});
    FiltroRicalcolo virgolette;
    // A double quote inside the code must still give a query that runs; no article has that code,
    // so the list is empty.
    virgolette.codice = QStringLiteral("A\"1");
    EXPECT_TRUE(conta(virgolette).isEmpty());
    FiltroRicalcolo perCodice;
    perCodice.ordinamento = QStringLiteral("CD");
    EXPECT_EQ(conta(perCodice).first(), QStringLiteral("A1@DP"));
}

// --- the recalculation engine ---------------------------------------------------------------------------

class Ricalcolo : public ArchivioOrdini {
protected:
    // L1 is the article all the tests start from, and some add others. Only the store is set in
    // the options; everything else keeps its default until a test changes it.
    void SetUp() override {
        ArchivioOrdini::SetUp();
        articoloOrdini(QStringLiteral("L1"), QStringLiteral("Libro uno"));
        o.deposito = QStringLiteral("DP");
    }
    // Selects the rows, passes them to RICALCOLAordini with the current options and returns its
    // result. An empty code takes all the articles. The filter names no store, so an article's
    // rows in other stores are read too, although o.deposito is DP. Sorting by code fixes the
    // order in which articles are met, which the tests on progress, interruption and errors count
    // on. Both callbacks may be left empty.
    EsitoRicalcolo esegue(const QString& codice = {}, std::function<bool(const QString&)> domanda = {},
                          std::function<bool(int, int, const QString&)> riga = {}) {
        FiltroRicalcolo f;
        f.codice = codice;
        f.ordinamento = QStringLiteral("CD");
        const Selezione s = selezioneRicalcolo(f);
        db::Recordset rs = db().openRecordset(s.sql, s.parametri);
        AvanzamentoRicalcolo a;
        a.negativaComeZero = std::move(domanda);
        a.riga = std::move(riga);
        return RICALCOLAordini(db(), rs, o, a);
    }
    // Read at each call of esegue and kept between calls: a test that runs several times must set
    // again whatever it changed. Each test starts with a new one, as the framework builds the
    // fixture anew.
    OpzioniRicalcolo o;
};

TEST_F(Ricalcolo, QuantitaDaOrdinareDallePrenotazioniMenoLaGiacenza) {
    // The quantity is the sum of the bookings less the stock, never below zero: 5 - 3 gives 2, 5 -
    // 8 gives 0. With the default options a stock of -2 counts as 0, so 5 stays 5. Negative
    // bookings enter the sum: -3 + 2 - 4 is below zero and gives 0. The expected values are texts
    // with a decimal comma, hence "4,5".
    struct Caso {
        const char* nome;
        std::vector<double> prenotazioni;
        double giacenza;
        std::function<void(OpzioniRicalcolo&)> opzioni;
        const char* atteso;
    } casi[] = {
        {"5 contro 3", {5}, 3, {}, "2"},
        {"5 contro 8", {5}, 8, {}, "0"},
        {"nessuna", {}, 4, {}, "0"},
        {"negativa come zero", {5}, -2, {}, "5"},
        {"mezzo pezzo", {5}, 0.5, {}, "4,5"},
        {"giacenza ignorata", {2, 3}, 4, [](OpzioniRicalcolo& x) { x.ignoraGiacenza = true; }, "5"},
        {"righe negative", {-3, 2}, 4, {}, "0"},
        {"quantità zero", {0, 2}, 0, {}, "2"},
    };
    for (const Caso& c : casi) {
        // All the cases share one archive: without emptying the bookings, the second case would
        // count 5 + 5 instead of 5.
        db().execute(QStringLiteral("DELETE FROM vlm_01c"));
        db().execute(QStringLiteral("DELETE FROM vlm_ord"));
        o = OpzioniRicalcolo();
        o.deposito = QStringLiteral("DP");
        // Most cases leave this function empty, and calling an empty std::function throws.
        if (c.opzioni)
            c.opzioni(o);
        for (double q : c.prenotazioni)
            prenotazione(QStringLiteral("L1"), q);
        deposito(QStringLiteral("L1"), QStringLiteral("DP"), c.giacenza);
        partenza();
        const EsitoRicalcolo e = esegue();
        EXPECT_TRUE(archivioQuadra()) << c.nome;
        // The article counts as recalculated even when nothing is to be ordered.
        EXPECT_EQ(e.articoli, 1) << c.nome;
        EXPECT_EQ(daOrdinare(QStringLiteral("L1")), QString::fromUtf8(c.atteso)) << c.nome;
    }
}

TEST_F(Ricalcolo, GiacenzaNegativaChiestaAllUtente) {
    prenotazione(QStringLiteral("L1"), 5);
    deposito(QStringLiteral("L1"), QStringLiteral("DP"), -2);
    // With this option off, the callback decides. Answering true takes the stock of -2 as zero,
    // giving 5; answering false keeps it, giving 5 - (-2) = 7.
    o.negativaZero = false;
    QStringList chieste;
    esegue({}, [&](const QString& c) { chieste << c; return true; });
    EXPECT_EQ(daOrdinare(QStringLiteral("L1")), QStringLiteral("5"));
    esegue({}, [&](const QString& c) { chieste << c; return false; });
    // The second run replaces the 5 left by the first one; adding to it would give 12.
    EXPECT_EQ(daOrdinare(QStringLiteral("L1")), QStringLiteral("7"));
    // One question for each run: the answer given the first time is not remembered for the second.
    EXPECT_EQ(chieste, (QStringList{QStringLiteral("L1"), QStringLiteral("L1")}));
    // The question is asked with no write pending on the archive.
    esegue({}, [&](const QString&) { EXPECT_FALSE(db().inTransaction()); return true; });
}

TEST_F(Ricalcolo, PrenotazioniContateSecondoLeOpzioni) {
    prenotazione(QStringLiteral("L1"), 2, QDate(2024, 1, 10), QStringLiteral("*"), QStringLiteral("F5"));
    prenotazione(QStringLiteral("L1"), 3, QDate(2024, 2, 10), QStringLiteral("R"), QStringLiteral("F4"));
    prenotazione(QStringLiteral("L1"), 4, QDate(2024, 3, 10), {}, QStringLiteral("F5"));
    // The bookings are 2, 3 and 4, in all 9. Leaving out the one marked "*" gives 7, keeping only
    // the F5 ones gives 2 + 4 = 6, and both options together leave 4. The date limit is strict:
    // the booking of 10 February itself is dropped, and only the 4 of March remains.
    struct Caso {
        const char* nome;
        std::function<void(OpzioniRicalcolo&)> opzioni;
        const char* atteso;
    } casi[] = {
        {"tutte", [](OpzioniRicalcolo&) {}, "9"},
        {"busta esclusa", [](OpzioniRicalcolo& x) { x.escludiBusta = true; }, "7"},
        {"solo F5", [](OpzioniRicalcolo& x) { x.soloF5 = true; }, "6"},
        {"F5 fuori busta", [](OpzioniRicalcolo& x) { x.soloF5 = x.escludiBusta = true; }, "4"},
        {"dopo la data", [](OpzioniRicalcolo& x) { x.prenotazioniDopo = QDate(2024, 2, 10); }, "4"},
    };
    for (const Caso& c : casi) {
        // The bookings stay the same for all the cases, so only the options are reset, and the
        // store with them. The order line of the previous case stays too, and each run must
        // overwrite its quantity.
        o = OpzioniRicalcolo();
        o.deposito = QStringLiteral("DP");
        c.opzioni(o);
        esegue();
        EXPECT_EQ(daOrdinare(QStringLiteral("L1")), QString::fromLatin1(c.atteso)) << c.nome;
    }
}

TEST_F(Ricalcolo, GliOrdiniGiaTrasmessiContanoComeOrdinati) {
    prenotazione(QStringLiteral("L1"), 5);
    deposito(QStringLiteral("L1"), QStringLiteral("DP"), 1);
    // Three copies sent to another supplier and not yet arrived, one still to send.
    ordine(QStringLiteral("L1"), QStringLiteral("FORN2"), 3, 1);
    esegue();
    // Each text reads article, supplier, store, then quantity ordered / quantity to order. The
    // need is 5 - 1 = 4 and 3 are already ordered, so 1 is left. It goes to the current supplier
    // FORN1, while the 1 still waiting on the line of FORN2 is cleared.
    EXPECT_EQ(righeOrdine(QStringLiteral("L1")),
              (QStringList{QStringLiteral("L1 FORN2 DP 3/0"), QStringLiteral("L1 FORN1 DP 0/1")}));
    // Running it again orders nothing more.
    esegue();
    // The 1 still to send does not count as ordered: it is worked out again as 4 - 3, so the
    // result does not change.
    EXPECT_EQ(righeOrdine(QStringLiteral("L1")),
              (QStringList{QStringLiteral("L1 FORN2 DP 3/0"), QStringLiteral("L1 FORN1 DP 0/1")}));
    // The order sent (its quantity moved to the ordered one): still nothing more to order.
    db().execute(QStringLiteral("UPDATE vlm_ord SET QUANT = QUANT + QUANTITA, QUANTITA = 0"));
    esegue();
    // Now 3 + 1 = 4 are ordered across the two suppliers, which covers the need of 4.
    EXPECT_EQ(righeOrdine(QStringLiteral("L1")),
              (QStringList{QStringLiteral("L1 FORN2 DP 3/0"), QStringLiteral("L1 FORN1 DP 1/0")}));
    // "Azzera ordini già trasmessi": the ordered quantities go and the whole need is ordered.
    o.azzeraTrasmessi = true;
    esegue();
    // With nothing left as ordered, the need of 4 falls entirely on FORN1. The line of FORN2 is
    // kept with both quantities at zero, not deleted.
    EXPECT_EQ(righeOrdine(QStringLiteral("L1")),
              (QStringList{QStringLiteral("L1 FORN2 DP 0/0"), QStringLiteral("L1 FORN1 DP 0/4")}));
}

TEST_F(Ricalcolo, RigheCreateAzzerateOSaltateSecondoLeOpzioni) {
    articoloOrdini(QStringLiteral("L2"), QStringLiteral("Senza fornitore"), {}, QString());
    articoloOrdini(QStringLiteral("M1"), QStringLiteral("Maglia"), QStringLiteral("A"));
    ordine(QStringLiteral("L2"), QStringLiteral("FORN1"), 2, 3);
    ordine(QStringLiteral("L1"), QStringLiteral("FORN2"), 2, 3);
    prenotazione(QStringLiteral("M1"), 2);
    // Only "Azzera ordini già trasmessi": the ordered quantities go, the rest stays.
    o.daTrasmettere = false;
    o.azzeraTrasmessi = true;
    esegue();
    // Even without calculating the quantities, the run creates the missing lines for the current
    // supplier, at 0/0: M1 has 2 booked and still shows nothing to order. L2, which has no
    // supplier, keeps its 2/3.
    EXPECT_EQ(righeOrdine(), (QStringList{QStringLiteral("L2 FORN1 DP 2/3"), QStringLiteral("L1 FORN2 DP 0/3"),
                                          QStringLiteral("L1 FORN1 DP 0/0"), QStringLiteral("M1 FORN1 DP 0/0 [          ] AB")}));
    // Quantities to order: the former supplier's line emptied, the current one's filled; the
    // article without supplier left alone.
    o.daTrasmettere = true;
    o.azzeraTrasmessi = false;
    esegue();
    // The 2 booked for M1 now appear as to order. L1 has no bookings, so its line for FORN1 stays
    // at 0/0 while the 3 waiting for FORN2 are cleared.
    EXPECT_EQ(righeOrdine(), (QStringList{QStringLiteral("L2 FORN1 DP 2/3"), QStringLiteral("L1 FORN2 DP 0/0"),
                                          QStringLiteral("L1 FORN1 DP 0/0"), QStringLiteral("M1 FORN1 DP 0/2 [          ] AB")}));
}

TEST_F(Ricalcolo, AvanzamentoInterruzioneEArticoliInPiuDepositi) {
    for (int i = 2; i <= 4; ++i) {
        articoloOrdini(QStringLiteral("L%1").arg(i), QStringLiteral("Libro"));
        prenotazione(QStringLiteral("L%1").arg(i), i);
    }
    prenotazione(QStringLiteral("L1"), 1);
    // A second store row for L1 makes five rows for four articles.
    deposito(QStringLiteral("L1"), QStringLiteral("NEG"), 0);
    QStringList passi;
    // The callback gets the position from zero, the number of rows and a text that begins with the
    // article's code, cut here to two characters. It is called for the second row of L1 as well,
    // although that article is not recalculated again.
    EsitoRicalcolo e = esegue({}, {}, [&](int p, int n, const QString& a) {
        passi << QStringLiteral("%1/%2 %3").arg(p).arg(n).arg(a.left(2));
        return true;
    });
    EXPECT_EQ(passi, (QStringList{QStringLiteral("0/5 L1"), QStringLiteral("1/5 L1"), QStringLiteral("2/5 L2"),
                                  QStringLiteral("3/5 L3"), QStringLiteral("4/5 L4")}));
    EXPECT_EQ(e.articoli, 4);   // the article in two stores is recalculated once
    EXPECT_EQ(righeOrdine().size(), 4);
    // Stopped before the fourth row: the articles before it are done, the later ones untouched.
    db().execute(QStringLiteral("DELETE FROM vlm_ord"));
    // Positions 0, 1 and 2 go ahead, that is L1 twice and L2; the answer false at position 3 stops
    // the run before L3. Hence two articles done.
    e = esegue({}, {}, [](int p, int, const QString&) { return p < 3; });
    EXPECT_TRUE(e.interrotto);
    EXPECT_EQ(e.articoli, 2);
    EXPECT_EQ(daOrdinare(QStringLiteral("L2")), QStringLiteral("2"));
    // "-" stands for no order line at all, as opposed to a line with 0: the table was emptied
    // before this run and L3 was never reached.
    EXPECT_EQ(daOrdinare(QStringLiteral("L3")), QStringLiteral("-"));
}

TEST_F(Ricalcolo, UnErroreFermaIlRicalcoloETieneGliArticoliFatti) {
    articoloOrdini(QStringLiteral("L2"), QStringLiteral("Libro due"));
    articoloOrdini(QStringLiteral("L3"), QStringLiteral("Libro tre"));
    for (const char* c : {"L1", "L2", "L3"})
        prenotazione(QString::fromLatin1(c), 2);
    // The second article's line cannot be written.
    db().execute(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON vlm_ord WHEN NEW.CODICE = 'L2' "
                                "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"));
    partenza();
    // The trigger makes the insert for L2 fail. The error comes back in the result together with
    // the article's code, and does not reach the caller as an exception.
    const EsitoRicalcolo e = esegue();
    EXPECT_TRUE(archivioQuadra());
    EXPECT_FALSE(e.errore.isEmpty());
    EXPECT_EQ(e.articoloErrore, QStringLiteral("L2"));
    EXPECT_EQ(e.articoli, 1);
    // L1 was finished before the error and keeps its line. L3 could have been written but has
    // none, because the run stops at the first failure.
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("L1 FORN1 DP 0/2")});
    // The failed article must not leave its transaction open, or later writes would end up inside
    // it.
    EXPECT_FALSE(db().inTransaction());
}

} // namespace
} // namespace velmo::testing
