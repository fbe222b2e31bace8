// The order line F9 writes, the article panel and the list rows, without the window.
#include "ordini_prova.h"

#include "orders/righe_ordine.h"
#include "platform/context.h"
#include "schema/create.h"
#include "support/db_fixture.h"

namespace velmo::testing {
namespace {

using namespace velmo::orders;
using vb::Currency;

class RigheOrdine : public ArchivioOrdini {
protected:
    void SetUp() override {
        ArchivioOrdini::SetUp();
        articoloOrdini(QStringLiteral("LIB1"), QStringLiteral("Grammatica"));
        articoloOrdini(QStringLiteral("MAG1"), QStringLiteral("Maglia"), QStringLiteral("A"));
    }
    OrdineDaScrivere f9(const QString& articolo, const char* quantita, const QString& tipo = {}) {
        OrdineDaScrivere o;
        o.articolo = articolo;
        o.fornitore = QStringLiteral("FORN1");
        o.tipoArticolo = tipo;
        o.quantita = eur(quantita);
        o.sconto = eur("10");
        o.prezzo = eur("7.50");
        o.codiceCasa = QStringLiteral("CC-") + articolo;
        o.deposito = QStringLiteral("DP");
        return o;
    }
};

TEST_F(RigheOrdine, F9AggiungeLaQuantitaAllaRigaDiArticoloEFornitore) {
    partenza();
    EXPECT_EQ(scriveOrdine(f9(QStringLiteral("LIB1"), "5")), eur("5"));
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/5 [CC-LIB1]")});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PREZZO || '/' || SCO FROM vlm_ord")).toString(), QStringLiteral("7.5/10.0"));
    // Added, never replaced: 5 more make 10, then -2 makes 8, and 0,0 changes nothing.
    scriveOrdine(f9(QStringLiteral("LIB1"), "5"));
    scriveOrdine(f9(QStringLiteral("LIB1"), "-2"));
    scriveOrdine(f9(QStringLiteral("LIB1"), "0"));
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/8 [CC-LIB1]")});
    // Below zero nothing is written, neither on the line nor as a new line.
    EXPECT_EQ(scriveOrdine(f9(QStringLiteral("LIB1"), "-9")), std::nullopt);
    EXPECT_EQ(scriveOrdine(f9(QStringLiteral("LIB2"), "-1")), std::nullopt);
    EXPECT_EQ(righeOrdine(), QStringList{QStringLiteral("LIB1 FORN1 DP 0/8 [CC-LIB1]")});

    // An empty note and a price that is no number leave the line's own.
    db().execute(QStringLiteral("UPDATE vlm_ord SET COMMENTO = 'urgente'"));
    OrdineDaScrivere o = f9(QStringLiteral("LIB1"), "1");
    o.prezzo.reset();
    scriveOrdine(o);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COMMENTO || '/' || PREZZO FROM vlm_ord")).toString(),
              QStringLiteral("urgente/7.5"));
    EXPECT_TRUE(archivioQuadra());
}

TEST_F(RigheOrdine, CodiceDellOrdineSecondoIlParametroCodicecasa) {
    struct Caso {
        bool generico;
        const char* specifico;
        const char* atteso;
    } casi[] = {{false, "SP-9", "CC-LIB1"}, {true, "SP-9", "SP-9"}, {true, "", "CC-LIB1"}};
    for (const Caso& c : casi) {
        db().execute(QStringLiteral("DELETE FROM vlm_ord"));
        db().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, CODBASE) VALUES ('LIB1', 'FORN1', 'DP', 'CC-LIB1')"));
        OrdineDaScrivere o = f9(QStringLiteral("LIB1"), "1");
        o.codicecasaGenerico = c.generico;
        o.codiceSpecifico = QString::fromLatin1(c.specifico);
        scriveOrdine(o);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODBASE FROM vlm_ord")).toString(), QString::fromLatin1(c.atteso))
            << c.generico << c.specifico;
    }
}

TEST_F(RigheOrdine, UnArticoloConVariantiHaUnaRigaPerVariante) {
    auto variante = [this](const char* v1, const char* v2, const char* q) {
        OrdineDaScrivere o = f9(QStringLiteral("MAG1"), q, QStringLiteral("A"));
        o.variante1 = QString::fromLatin1(v1);
        o.variante2 = QString::fromLatin1(v2);
        scriveOrdine(o);
    };
    variante("M", "ROSSO", "2");
    variante("M    ", "ROSSO", "1");   // the same variant, as the field leaves it padded
    variante("L", "ROSSO", "4");
    EXPECT_EQ(righeOrdine(), (QStringList{QStringLiteral("MAG1 FORN1 DP 0/3 [M    ROSSO] AB"),
                                          QStringLiteral("MAG1 FORN1 DP 0/4 [L    ROSSO] AB")}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT VARI1 || '/' || VARI2 FROM vlm_ord LIMIT 1")).toString(),
              QStringLiteral("M/ROSSO"));
    // The line without a variant (as a booking or the recalculation writes it) is the one of
    // empty variant values, whichever way its key was written.
    ordine(QStringLiteral("MAG1"), QStringLiteral("FORN2"), 0, 6, QString(), QStringLiteral("AB"));
    OrdineDaScrivere o = f9(QStringLiteral("MAG1"), "1", QStringLiteral("A"));
    o.fornitore = QStringLiteral("FORN2");
    scriveOrdine(o);
    EXPECT_EQ(daOrdinare(QStringLiteral("MAG1"), QStringLiteral("FORN2")), QStringLiteral("7"));
    EXPECT_EQ(righeOrdine(QStringLiteral("MAG1")).size(), 3);
}

TEST_F(RigheOrdine, PannelloConTotaliDiTuttiIFornitoriERigaDelFornitoreScelto) {
    ordine(QStringLiteral("LIB1"), QStringLiteral("FORN1"), 2, 3, QStringLiteral("SP-1"));
    ordine(QStringLiteral("LIB1"), QStringLiteral("FORN2"), 0, 4);
    db().execute(QStringLiteral("UPDATE vlm_ord SET PREZZO = 6, SCO = 5, COMMENTO = NULL WHERE FORNIT = 'FORN1'"));
    prezzo(QStringLiteral("LIB1"), QStringLiteral("FORN1"), 6.2, 8, 20);
    prezzo(QStringLiteral("LIB1"), QStringLiteral("FORN2"), QVariant(), 9, 0);
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 12, ULTFORN = 'FORN2', VOLUME = '2', CODTIP = 'T1' "
                                "WHERE CODICE = 'LIB1'"));
    deposito(QStringLiteral("LIB1"), QStringLiteral("DP"), 12, 4, 3);
    const Situazione s = situazioneArticolo(QStringLiteral("LIB1"), QStringLiteral("FORN2"), QStringLiteral("DP"));
    EXPECT_EQ(s.ordinato, QStringLiteral("2"));
    EXPECT_EQ(s.daOrdinare, QStringLiteral("7"));
    EXPECT_EQ(s.giacenza, QStringLiteral("12"));
    EXPECT_EQ(s.prenotazioni, QStringLiteral("3"));
    EXPECT_EQ(s.scorta, QStringLiteral("4"));
    EXPECT_EQ(s.fornitoreAbituale, QStringLiteral("FORN1"));
    EXPECT_EQ(s.prezzoAbituale, QStringLiteral("6,2"));
    EXPECT_EQ(s.prezzoUltimo, QStringLiteral("0")); // the last supplier's row has no price
    EXPECT_EQ(s.correlazione, QStringLiteral("T1"));
    EXPECT_EQ(s.caption, QStringLiteral("Inserimento ordine articolo LIB1   Grammatica   /2"));
    // The chosen supplier's line: price and discount from it, note and code as it holds them.
    EXPECT_EQ(s.prezzo.value_or(QStringLiteral("?")), QStringLiteral("0"));
    const Situazione f1 = situazioneArticolo(QStringLiteral("LIB1"), QStringLiteral("FORN1"), QStringLiteral("DP"));
    EXPECT_EQ(f1.prezzo.value_or(QString()), QStringLiteral("6"));
    EXPECT_EQ(f1.sconto.value_or(QString()), QStringLiteral("5"));
    EXPECT_EQ(f1.note.value_or(QStringLiteral("?")), QString());
    EXPECT_EQ(f1.codiceSpecifico.value_or(QString()), QStringLiteral("SP-1"));

    // No order line, no store row: those figures are empty, never another article's.
    const Situazione vuoto = situazioneArticolo(QStringLiteral("MAG1"), QStringLiteral("FORN1"), QStringLiteral("ALTRO"));
    EXPECT_TRUE(vuoto.ordinato.isEmpty() && vuoto.daOrdinare.isEmpty() && vuoto.prenotazioni.isEmpty() &&
                vuoto.scorta.isEmpty());
    EXPECT_FALSE(vuoto.codiceSpecifico.has_value());
    for (const Situazione::Anno& a : vuoto.anni)
        EXPECT_EQ(a.acquistato + a.reso + a.venduto, QStringLiteral("000"));
}

TEST_F(RigheOrdine, StoricoLettoDagliArchiviDegliAnniPrecedenti) {
    DbFixture anni;
    db::DatabasePtr prec = schema::createDatabase(anni.path(QStringLiteral("2023.mdb")), schema::DbKind::Archive);
    prec->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, ACQUISTO, RESOA, VENDUTO) VALUES ('LIB1', 'DP', 30, 2, 25)"));
    prec->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, ACQUISTO) VALUES ('LIB1', 'ALTRO', 99)"));
    for (int i = 1; i <= 3; ++i)
        prec->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA) VALUES (7, 'VU', ?, 'LIB1', 'VU', ?)"),
                      {i, i});
    prec->close();
    Context& c = ctx();
    c.PERCORSOannoprec1 = anni.path(QStringLiteral("2023.mdb"));
    c.ANNOPREC1aperto = true;
    // The year two back was not found at sign-in: it shows its zeros.
    c.PERCORSOannoprec2 = anni.path(QStringLiteral("manca.mdb"));
    c.ANNOPREC2aperto = false;
    const Situazione s = situazioneArticolo(QStringLiteral("LIB1"), QStringLiteral("FORN1"), QStringLiteral("DP"));
    EXPECT_EQ(s.anni[0].acquistato + '/' + s.anni[0].reso + '/' + s.anni[0].venduto, QStringLiteral("30/2/25"));
    EXPECT_EQ(s.anni[1].acquistato, QStringLiteral("0"));
    EXPECT_EQ(s.vendutoUsato, QStringLiteral("6"));
    // Without the article's row in the main store, the used copies sold are not shown either.
    const Situazione m = situazioneArticolo(QStringLiteral("MAG1"), QStringLiteral("FORN1"), QStringLiteral("DP"));
    EXPECT_EQ(m.anni[0].venduto, QStringLiteral("0"));
    EXPECT_TRUE(m.vendutoUsato.isEmpty());
}

TEST_F(RigheOrdine, RigaDellaListaConOrdiniDelFornitoreETotali) {
    ordine(QStringLiteral("LIB1"), QStringLiteral("FORN1"), 3, 4);
    ordine(QStringLiteral("LIB1"), QStringLiteral("FORN2"), 2, 0);
    prezzo(QStringLiteral("LIB1"), QStringLiteral("FORN1"), 6, 8, 20);
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 12, ULTFORN = 'FORN3', TART = 'D' WHERE CODICE = 'LIB1'"));
    articoloOrdini(QStringLiteral("SENZA"), QStringLiteral("Senza fornitore"), QStringLiteral("L"), QString());
    prezzo(QStringLiteral("SENZA"), QStringLiteral("GEN"), QVariant(), 0, 0);
    auto riga = [this](const QString& codice, const QString& fornitore) {
        db::Recordset r = db().openRecordset(QStringLiteral("select ") + colonneSelezione() +
                                                 QStringLiteral(" FROM vlm_art INNER JOIN vlm_01s ON vlm_art.CODICE = "
                                                                "vlm_01s.CODICE WHERE vlm_art.CODICE = ?"),
                                             {codice});
        return rigaLista(db(), r, fornitore.isEmpty() ? fornitoreRecord(r) : fornitore);
    };
    const QStringList c = riga(QStringLiteral("LIB1"), {});
    ASSERT_EQ(c.size(), 31);
    EXPECT_EQ(c[colonna::Giacenza], QStringLiteral("12"));
    EXPECT_EQ(c[colonna::Ordinato] + '/' + c[colonna::DaOrdinare], QStringLiteral("3/4"));
    EXPECT_EQ(c[15] + '/' + c[16], QStringLiteral("8/20"));
    EXPECT_EQ(c[23] + '/' + c[24], QStringLiteral("5,00/4,00"));
    EXPECT_EQ(c[26] + '/' + c[27] + '/' + c[28], QStringLiteral("FORN3//6")); // no price row for the last supplier
    EXPECT_EQ(c[colonna::TipoArticolo], QString());
    // Another supplier imposed by the window: its own line and prices, the usual one's price still.
    const QStringList f2 = riga(QStringLiteral("LIB1"), QStringLiteral("FORN2"));
    EXPECT_EQ(f2[colonna::Ordinato] + '/' + f2[colonna::DaOrdinare] + '/' + f2[15] + '/' + f2[28],
              QStringLiteral("2/0/0/6"));
    // An article without supplier shows none and is looked up under the generic supplier.
    const QStringList s = riga(QStringLiteral("SENZA"), {});
    EXPECT_EQ(s[colonna::Fornitore], QString());
    EXPECT_EQ(s[28], QStringLiteral("0"));
    EXPECT_EQ(s[23] + '/' + s[24], QStringLiteral("0,00/0,00"));
    EXPECT_EQ(s[colonna::TipoArticolo], QStringLiteral("L"));
}

TEST_F(RigheOrdine, DataDiPrenotazioneSuTutteLePrenotazioni) {
    const QDate filtro(2023, 9, 1);
    prenotazione(QStringLiteral("LIB1"), 1, QDate(2023, 9, 1));
    EXPECT_EQ(dataPrenotazione(db(), QStringLiteral("LIB1"), filtro, false), QString());
    // A later booking in another row counts: every booking row is looked at.
    prenotazione(QStringLiteral("LIB1"), 1, QDate(2023, 9, 15));
    EXPECT_EQ(dataPrenotazione(db(), QStringLiteral("LIB1"), filtro, false), QStringLiteral("15/09/2023"));
    // In the envelope and left out by the filter: only the earlier one remains.
    db().execute(QStringLiteral("UPDATE vlm_01c SET STATO = '*' WHERE DATAP > '2023-09-02'"));
    EXPECT_EQ(dataPrenotazione(db(), QStringLiteral("LIB1"), filtro, true), QString());
    EXPECT_EQ(dataPrenotazione(db(), QStringLiteral("LIB1"), filtro, false), QStringLiteral("15/09/2023"));
    EXPECT_EQ(dataPrenotazione(db(), QStringLiteral("MAG1"), filtro, false), QString());
}

} // namespace
} // namespace velmo::testing
