// Used books in the sales-and-bookings window: taken in, sold once, linked both ways, the link
// undone by the sale's reversal; bookings eliminated then deleted; composites reversed whole.
#include "support/operazioni_prenot.h"

#include "bookings/prenot_storno.h"
#include "bookings/prenot_usato.h"
#include "platform/dialogs.h"
#include "posting/riga_magazzino.h"
#include "support/piani_query.h"

namespace velmo::bookings::test {
namespace {

using counter::test::euro;
using vb::Currency;

class UsatoPrenot : public testing::OperazioniPrenotTest {
protected:
    void SetUp() override {
        OperazioniPrenotTest::SetUp();
        venditore = apri(QStringLiteral("Rossi Anna"));
        acquirente = apri(QStringLiteral("Bianchi Luca"));
    }
    EsitoIngressoUsato prendi(const posting::VenditaAperta& v, const QString& tasto, const QString& prezzo = QStringLiteral("10"),
                              const QString& sconto = QStringLiteral("0"), const QString& qua = QStringLiteral("1")) {
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), qua, prezzo);
        r.sconto1 = posting::cifraCampo(sconto);
        int& u = ultime[v.operazione];
        return PRENDEusato(*arc, v, r, tasto, euro("40"), u, totali);
    }
    EsitoVenditaUsato vendi(const posting::VenditaAperta& v, qint32 prog, const QString& prezzo = QStringLiteral("9")) {
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), prezzo);
        return VENDEusato(*arc, v, r, prog, false, ultime[v.operazione], totali);
    }
    int righe(qint64 operazione) {
        return arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {operazione}).toInt();
    }
    // Stock counters of every store row and the used-book counters of both headers.
    QStringList figure() {
        QStringList f;
        for (const char* sql : {"SELECT * FROM vlm_01s ORDER BY CODICE, MAGA", "SELECT CODICE, GIACENZA FROM vlm_art ORDER BY CODICE"}) {
            db::Recordset s = arc->openRecordset(QLatin1String(sql));
            for (; !s.EOF_(); s.MoveNext()) {
                QStringList campi;
                // Counters only: the date of the last movement stays when a movement is taken back.
                for (int i = 0; i < s.fieldNames().size(); ++i)
                    campi << (s.field(i).str().contains(QLatin1Char('/')) ? QString() : s.field(i).str());
                f << campi.join(QLatin1Char(' '));
            }
        }
        for (const qint64 o : {venditore.operazione, acquirente.operazione})
            for (const char* c : {"ARTICDU", "TOTALEDU", "ARTICAU", "TOTALEAU", "ARTICVU", "TOTALEVU", "ARTICP", "TOTALEP"})
                f << QString::number(o) + QLatin1String(c) + QLatin1Char('=') + vb::Format(testa(o, QLatin1String(c)), QStringLiteral("0.00"));
        return f;
    }

    posting::VenditaAperta venditore, acquirente;
    std::map<qint64, int> ultime;
    posting::TotaliBanco totali;
};

TEST_F(UsatoPrenot, IngressiConProgressiviEScontoPredefinito) {
    // Consignment and purchase get a new progressive each, the later one higher; a booking none.
    // An empty discount takes the default, a typed one stays.
    const EsitoIngressoUsato dep = prendi(venditore, QStringLiteral("F1"));
    const EsitoIngressoUsato acq = prendi(acquirente, QStringLiteral("F2"), QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("2"));
    const EsitoIngressoUsato pre = prendi(acquirente, QStringLiteral("F5"));
    ASSERT_TRUE(dep.scritta && acq.scritta && pre.scritta);
    EXPECT_GT(dep.progressivo, 0);
    EXPECT_EQ(acq.progressivo, dep.progressivo + 1);
    EXPECT_EQ(pre.progressivo, 0);
    EXPECT_EQ(statoRiga(venditore.operazione, dep.numrig), QStringLiteral("DU 1 %1 - 0").arg(dep.progressivo));
    EXPECT_EQ(statoRiga(acquirente.operazione, acq.numrig), QStringLiteral("AU 2 %1 - 0").arg(acq.progressivo));
    EXPECT_EQ(statoRiga(acquirente.operazione, pre.numrig), QStringLiteral("PU 1 0 - 0"));
    const auto sconto = [&](qint64 o, int n) {
        return Currency::fromVariant(
            arc->scalar(QStringLiteral("SELECT SCO1 FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"), {o, n}));
    };
    EXPECT_EQ(sconto(venditore.operazione, dep.numrig), euro("40"));
    EXPECT_EQ(sconto(acquirente.operazione, acq.numrig), euro("5"));
    EXPECT_EQ(testa(venditore.operazione, QStringLiteral("TOTALEDU")), euro("6"));
    EXPECT_EQ(testa(acquirente.operazione, QStringLiteral("ARTICAU")), euro("2"));
    // Any other key takes nothing in.
    EXPECT_FALSE(prendi(venditore, QStringLiteral("F9")).scritta);
}

TEST_F(UsatoPrenot, CopiaInContoVendutaUnaVoltaSola) {
    const EsitoIngressoUsato dep = prendi(venditore, QStringLiteral("F1"));
    const QStringList prima = figure();
    const EsitoVenditaUsato e = vendi(acquirente, dep.progressivo);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(e.origine, venditore.operazione);
    EXPECT_EQ(statoRiga(acquirente.operazione, e.numrig),
              QStringLiteral("VU 1 %1 - %2").arg(dep.progressivo).arg(venditore.operazione));
    // The consigned copy now belongs to the shop; it came in as consignment.
    EXPECT_EQ(statoRiga(venditore.operazione, dep.numrig),
              QStringLiteral("AU 1 %1 S %2").arg(dep.progressivo).arg(acquirente.operazione));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT TIPOUSATOINGR FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = ?"),
                          {venditore.operazione, dep.numrig}).toString(), QStringLiteral("DU"));
    // The origin moves the copy at its intake value (10 less 40 %), not at the sale price.
    EXPECT_EQ(testa(venditore.operazione, QStringLiteral("TOTALEDU")), Currency());
    EXPECT_EQ(testa(venditore.operazione, QStringLiteral("TOTALEAU")), euro("6"));

    // Sold already: a second sale, here or in a third operation, finds no copy and writes nothing.
    const posting::VenditaAperta terzo = apri(QStringLiteral("Verdi Gino"));
    const QStringList dopo = figure();
    dlg->expectMsgBox(QStringLiteral("ANOMALIA NEL PROGRESSIVO USATO"), dialogs::vbOK);
    EXPECT_FALSE(vendi(terzo, dep.progressivo).scritta);
    EXPECT_EQ(righe(terzo.operazione), 0);
    EXPECT_EQ(ultime[terzo.operazione], 0);
    EXPECT_EQ(figure(), dopo);
    EXPECT_NE(prima, dopo);
}

// A copy is found by its number among its article's rows through the index of used copies, on a
// year's archive too: its intake, its sale and its history read that copy's rows, not every row
// of a title sold all year.
TEST_F(UsatoPrenot, LaCopiaSiTrovaPerNumeroNonTraTutteLeRigheDellArticolo) {
    velmo::testing::RaccoltaIstruzioni raccolta(*arc);
    raccolta.accendi();
    const EsitoIngressoUsato dep = prendi(venditore, QStringLiteral("F1"));
    ASSERT_TRUE(vendi(acquirente, dep.progressivo).scritta);
    EXPECT_FALSE(STORIAusato(*arc, QStringLiteral("LIB1"), dep.progressivo).isEmpty());
    raccolta.spegni();
    velmo::testing::statisticheArchivioGrande(*arc);
    const auto piani = velmo::testing::piani(*arc, raccolta.istruzioni(), {QLatin1String("PROGUSATO = ?")});
    EXPECT_GE(piani.size(), 2u);
    for (const auto& [sql, piano] : piani)
        EXPECT_TRUE(piano.contains(QLatin1String("INDEX vlm_01c_usato "))) << sql.toStdString() << "\n" << piano.toStdString();
    velmo::testing::senzaStatistiche(*arc);
}

TEST_F(UsatoPrenot, VenditeRifiutateNonScrivonoNulla) {
    const EsitoIngressoUsato acq = prendi(venditore, QStringLiteral("F2"));
    const QStringList prima = figure();
    struct Caso {
        const char* nome;
        posting::VenditaAperta* dove;
        qint32 prog;
        const char* messaggio;
    } casi[] = {
        {"progressivo inesistente", &acquirente, acq.progressivo + 7, "ANOMALIA NEL PROGRESSIVO USATO"},
        {"venduta a chi l'ha portata", &venditore, acq.progressivo, "venditore ed acquirente non possono essere gli stessi"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int righePrima = righe(c.dove->operazione);
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        EXPECT_FALSE(vendi(*c.dove, c.prog).scritta);
        EXPECT_EQ(righe(c.dove->operazione), righePrima);
        EXPECT_EQ(figure(), prima);
    }
    EXPECT_EQ(statoRiga(venditore.operazione, acq.numrig), QStringLiteral("AU 1 %1 - 0").arg(acq.progressivo));
    // Forced without a copy: a sale linked to nobody.
    dlg->expectMsgBox(QStringLiteral("VUOI FORZARE"), dialogs::vbYes);
    const EsitoVenditaUsato forzata = vendi(acquirente, 0);
    ASSERT_TRUE(forzata.scritta);
    EXPECT_EQ(statoRiga(acquirente.operazione, forzata.numrig), QStringLiteral("VU 1 0 - 0"));
    dlg->expectMsgBox(QStringLiteral("VUOI FORZARE"), dialogs::vbNo);
    EXPECT_FALSE(vendi(acquirente, 0).scritta);
}

TEST_F(UsatoPrenot, StornoDellaVenditaRipristinaLOrigineEBloccaLIngressoVenduto) {
    const EsitoIngressoUsato dep = prendi(venditore, QStringLiteral("F1"));
    const QStringList prima = figure();
    const EsitoVenditaUsato e = vendi(acquirente, dep.progressivo);
    ASSERT_TRUE(e.scritta);
    // The intake row of a sold copy cannot be reversed: the sale would lose its copy.
    dlg->expectMsgBox(QStringLiteral("Copia usata già venduta (operazione %1)").arg(acquirente.operazione), dialogs::vbOK);
    EXPECT_FALSE(STORNArigaPrenot(*arc, venditore, dep.numrig, ctx().PERCORSOazienda, totali).eseguito);
    EXPECT_EQ(righe(venditore.operazione), 1);

    ASSERT_TRUE(STORNArigaPrenot(*arc, acquirente, e.numrig, ctx().PERCORSOazienda, totali).eseguito);
    EXPECT_EQ(righe(acquirente.operazione), 0);
    EXPECT_EQ(statoRiga(venditore.operazione, dep.numrig), QStringLiteral("DU 1 %1 N 0").arg(dep.progressivo));
    EXPECT_EQ(figure(), prima);
    // Available again: sold once more, and now its intake may go only after that sale goes.
    ASSERT_TRUE(vendi(acquirente, dep.progressivo).scritta);
}

TEST_F(UsatoPrenot, ProgressivoOltre16BitEStoria) {
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET PROGUSATO = 70000"));
    const EsitoIngressoUsato dep = prendi(venditore, QStringLiteral("F1"));
    ASSERT_EQ(dep.progressivo, 70001);
    ASSERT_TRUE(vendi(acquirente, dep.progressivo).scritta);
    const QString storia = STORIAusato(*arc, QStringLiteral("LIB1"), dep.progressivo);
    EXPECT_EQ(storia, QStringLiteral("Progressivo usato 70001\r\n\r\n"
                                     "Acquistato il 10/09/2024, Operazione %1  Rossi Anna\r\nPrezzo di acquisto 6,00\r\n\r\n"
                                     "Venduto il 10/09/2024, Operazione %2  Bianchi Luca\r\nPrezzo di vendita 9,00\r\n\r\n")
                          .arg(venditore.operazione)
                          .arg(acquirente.operazione));
    dlg->expectMsgBox(QStringLiteral("ANOMALIA NEL PROGRESSIVO USATO"), dialogs::vbOK);
    EXPECT_TRUE(STORIAusato(*arc, QStringLiteral("LIB1"), 5).isEmpty());
}

TEST_F(UsatoPrenot, PrenotazioneEliminataPoiCancellataCompostoConLeSueGiacenze) {
    articolo(QStringLiteral("KIT"), QStringLiteral("Kit scuola"), {}, "30", QStringLiteral("4"), "10");
    arc->execute(QStringLiteral("UPDATE vlm_art SET TART = 'C' WHERE CODICE = 'KIT'"));
    arc->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PERC, PREZZO, CALCcolli, TIPOMOVI) VALUES "
                                "('KIT', 'LIB1', 2, 0, 0, 'N', 'S'), ('KIT', 'LIB2', 1, 0, 0, 'N', 'S')"));
    for (const char* tasto : {"F4", "F9"}) {
        SCOPED_TRACE(tasto);
        const QStringList prima = figure();
        posting::RigaBanco r = riga(QStringLiteral("KIT"));
        const bool prenota = QLatin1String(tasto) == QLatin1String("F4");
        const posting::EsitoRiga w = posting::SCRIVEriga(*arc, acquirente, r, QLatin1String(tasto),
                                                         prenota ? QStringLiteral("VP") : QStringLiteral("VE"), {}, 0,
                                                         ultime[acquirente.operazione], totali);
        ASSERT_TRUE(w.scritta);
        ASSERT_EQ(w.righeLegate.size(), 2);
        EXPECT_NE(figure(), prima);
        const EsitoStornoPrenot s = STORNArigaPrenot(*arc, acquirente, w.numrig, ctx().PERCORSOazienda, totali);
        ASSERT_TRUE(s.eseguito);
        // Components go with their stock and booked counters; only the booking's main row stays.
        EXPECT_EQ(figure(), prima);
        EXPECT_EQ(righe(acquirente.operazione), prenota ? 1 : 0);
        if (prenota) {
            EXPECT_TRUE(s.eliminata);
            EXPECT_EQ(statoRiga(acquirente.operazione, w.numrig), QStringLiteral("RE 0 0 - 0"));
            // The second F3 deletes it for good, moving nothing.
            ASSERT_TRUE(STORNArigaPrenot(*arc, acquirente, w.numrig, ctx().PERCORSOazienda, totali).eseguito);
            EXPECT_EQ(righe(acquirente.operazione), 0);
            EXPECT_EQ(figure(), prima);
        }
    }
    dlg->expectMsgBox(QStringLiteral("Riga inesistente"), dialogs::vbOK);
    EXPECT_FALSE(STORNArigaPrenot(*arc, acquirente, 99, ctx().PERCORSOazienda, totali).eseguito);
}

TEST_F(UsatoPrenot, VenditaDellaCopiaPrenotataEConsegnaInsiemeONiente) {
    // The customer's booking of a used copy goes with the sale of that copy: when the booking's
    // reversal fails, the sale and the intake's sold mark are not left behind.
    for (const bool riesce : {false, true}) {
        SCOPED_TRACE(riesce ? "consegnata" : "rifiutata");
        const EsitoIngressoUsato dep = prendi(venditore, QStringLiteral("F1"));
        const EsitoIngressoUsato pre = prendi(acquirente, QStringLiteral("F5"));
        ASSERT_TRUE(dep.scritta && pre.scritta);
        const QStringList prima = figure();
        const int righePrima = righe(acquirente.operazione);
        const int ultimaPrima = ultime[acquirente.operazione];
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("9"));
        const EsitoVenditaUsato e =
            VENDEusato(*arc, acquirente, r, dep.progressivo, false, ultime[acquirente.operazione], totali, [&](int) {
                if (!riesce)
                    return false;
                return STORNArigaPrenot(*arc, acquirente, pre.numrig, ctx().PERCORSOazienda, totali).eseguito;
            });
        EXPECT_EQ(e.scritta, riesce);
        if (riesce) {
            EXPECT_EQ(statoRiga(venditore.operazione, dep.numrig),
                      QStringLiteral("AU 1 %1 S %2").arg(dep.progressivo).arg(acquirente.operazione));
            EXPECT_EQ(statoRiga(acquirente.operazione, e.numrig),
                      QStringLiteral("VU 1 %1 - %2").arg(dep.progressivo).arg(venditore.operazione));
            EXPECT_EQ(righe(acquirente.operazione), righePrima); // the booking went, the sale came
        } else {
            EXPECT_EQ(figure(), prima);
            EXPECT_EQ(righe(acquirente.operazione), righePrima);
            EXPECT_EQ(ultime[acquirente.operazione], ultimaPrima);
            EXPECT_EQ(statoRiga(venditore.operazione, dep.numrig), QStringLiteral("DU 1 %1 - 0").arg(dep.progressivo));
            EXPECT_EQ(statoRiga(acquirente.operazione, pre.numrig), QStringLiteral("PU 1 0 - 0"));
        }
    }
}

// The discount boxes a used-copy key leaves to the writer. A company discount other than 0 goes
// into both while the list's box is empty or "0", over a typed first discount too; with a discount
// in the list's box, used-book entry gives it only to a first discount of 0, the list to none. A
// sale makes any box not holding a number "0", a consignment its price box.
TEST(ScontoUsato, LeCaselleDelloScontoSecondoLaDittaELaLista) {
    const struct {
        const char* come;
        int tasto;
        const char* ditta;
        bool inserimento;
        CaselleScontoUsato prima, dopo;
    } casi[] = {
        {"no company discount: the typed one stays", 2, "0", true, {"", "5", ""}, {"", "5", ""}},
        {"no company discount: an empty one is 0", 2, "0", true, {"", " ", ""}, {"", "0", ""}},
        {"no company discount, a 0 typed", 5, "0", true, {"", "0", ""}, {"", "0", ""}},
        {"company discount over a typed one, the list's box empty", 2, "12,5", true, {"", "5", ""}, {"12,5", "12,5", ""}},
        {"company discount over a typed one, the list's box 0", 5, "12,5", true, {"0", "5", ""}, {"12,5", "12,5", ""}},
        {"the list's box with a discount keeps the typed one", 2, "12,5", true, {"3", "5", ""}, {"3", "5", ""}},
        {"the list's box with a discount, a 0 typed", 1, "12,5", true, {"3", "0", "4"}, {"3", "12,5", "4"}},
        {"the list's box with a discount, nothing typed", 5, "12,5", true, {"3", "", ""}, {"3", "12,5", ""}},
        {"the list's box with a discount, 0,00 typed", 9, "12,5", true, {"3", "0,00", "4"}, {"3", "12,5", "4"}},
        {"from the list, its discount stays", 2, "12,5", false, {"3", "3", ""}, {"3", "3", ""}},
        {"from the list, a 0,0 in its box stays", 5, "12,5", false, {"0,0", "0,0", ""}, {"0,0", "0,0", ""}},
        {"from the list, its 0 takes the company's", 9, "12,5", false, {"0", "0", "8"}, {"12,5", "12,5", "8"}},
        {"a sale: boxes not holding a number", 9, "0", true, {",", "-", ","}, {"0", "0", "0"}},
        {"a sale: the list's box not a number takes the company's", 9, "12,5", true, {",", "5", "8"}, {"12,5", "12,5", "8"}},
        {"a consignment: its price box not a number", 1, "0", true, {"", "", ","}, {"", "0", "0"}},
        {"a purchase or booking leaves the price box", 2, "0", true, {"", "", ","}, {"", "0", ","}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        CaselleScontoUsato b = c.prima;
        scontoUsato(b, c.tasto, Currency::parse(QString::fromLatin1(c.ditta)), c.inserimento);
        EXPECT_EQ(b.txtscoado, c.dopo.txtscoado);
        EXPECT_EQ(b.TXTSCO1, c.dopo.TXTSCO1);
        EXPECT_EQ(b.txtpreado, c.dopo.txtpreado);
    }
    // Which company discount each key takes; a consignment without its own takes the purchase's.
    ValoriDitta d;
    d.USACQditta = euro("7");
    d.USVENditta = euro("5");
    EXPECT_EQ(scontoPredefinitoUsato(d, 1), euro("7"));
    EXPECT_EQ(scontoPredefinitoUsato(d, 2), euro("7"));
    EXPECT_EQ(scontoPredefinitoUsato(d, 5), euro("5"));
    EXPECT_EQ(scontoPredefinitoUsato(d, 9), euro("5"));
    d.USCONEditta = euro("9");
    EXPECT_EQ(scontoPredefinitoUsato(d, 1), euro("9"));
}

} // namespace
} // namespace velmo::bookings::test
