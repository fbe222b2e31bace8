// Rows of a counter sale: writing them with their stock, header, VAT and running totals, and
// taking them back exactly.
#include "test_banco_fixture.h"

#include "platform/dialogs.h"
#include "posting/incasso_vendita.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "posting/totali.h"
#include "posting/usato.h"
#include "support/verifica_prova.h"
#include "posting/riga_magazzino.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

// What changed between two snapshots: new values, and "-" for values that went back to 0.
QStringList cambiate(const QStringList& prima, const QStringList& dopo) {
    QStringList d;
    for (const QString& x : dopo)
        if (!prima.contains(x))
            d << x;
    for (const QString& x : prima)
        if (!dopo.contains(x) && !std::any_of(dopo.begin(), dopo.end(), [&](const QString& y) {
                return y.section(QLatin1Char('='), 0, 0) == x.section(QLatin1Char('='), 0, 0);
            }))
            d << QStringLiteral("-") + x.section(QLatin1Char('='), 0, 0);
    return d;
}

class RigheBanco : public VenditaTest {
protected:
    // A kit of two books and a stationery item, plus a component that only follows loads.
    void kit() {
        articolo(QStringLiteral("KIT"), QStringLiteral("Kit scuola"), {}, "30", QStringLiteral("4"), "10");
        arc->execute(QStringLiteral("UPDATE vlm_art SET TART = 'C' WHERE CODICE = 'KIT'"));
        arc->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PERC, PREZZO, CALCcolli, TIPOMOVI) VALUES "
                                    "('KIT', 'LIB1', 3, 0, 0, 'N', 'S'), ('KIT', 'LIB2', 1, 50, 10, 'N', 'T'), "
                                    "('KIT', 'CAN1', 1, 0, 0, 'S', ''), ('KIT', 'NOIVA', 1, 0, 5, 'N', 'C'), "
                                    "('KIT', '', 1, 0, 0, 'N', 'S')"));
    }
    EsitoRiga scrivi(RigaBanco r, const QString& tasto, const QString& tqua, Currency ordine = {}) {
        return SCRIVEriga(*arc, v, r, tasto, tqua, ordine, 0, ultima, totali);
    }
};

TEST_F(RigheBanco, UnaVenditaMuoveGiacenzaTestataIvaETotali) {
    const QStringList prima = figure();
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("8"));
    const EsitoRiga e = SCRIVEriga(*arc, v, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima, totali);
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(e.numrig, 1);
    EXPECT_EQ(ultima, 1);
    EXPECT_EQ(e.netto, euro("8"));
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VE LIB1 2")});
    // 8,00 VAT included at 4 %: 7,6923 + 0,3077 a copy, summed as computed (16,00 = 15,3846 + 0,6154).
    EXPECT_EQ(cambiate(prima, figure()),
              (QStringList{QStringLiteral("art[LIB1].GIACENZA=3"), QStringLiteral("dep[LIB1/DP].VENDUTO=2"),
                           QStringLiteral("tes[42/VF].TOTALEL=16"), QStringLiteral("tes[42/VF].ARTICV=2"),
                           QStringLiteral("tes[42/VF].TOTCOLLI=1"), QStringLiteral("iva[42/VF].CIVA1=4"),
                           QStringLiteral("iva[42/VF].TOTIMP1=15,3846"), QStringLiteral("iva[42/VF].TOTIVA1=0,6154"),
                           // The entry follows in the same write: the customer owes 16,00, the VAT
                           // to the cent, the goods the rest.
                           QStringLiteral("cl[CL-GE].SALDODARE=16"), QStringLiteral("con[0301].SALDOAVERE=0,62"),
                           QStringLiteral("con[0501].SALDOAVERE=15,38")}));
    EXPECT_EQ(totali.TXTTOTOPE, euro("16"));
    EXPECT_EQ(totali.Txttotpar, euro("16"));
    EXPECT_EQ(totali.txtTOTqua, euro("2"));
    EXPECT_EQ(totali.TXTTOTPARPRE, Currency());
}

// The program killed after any row's write, a sign-in (or none) after it: the archive as each
// write left it adds up, the entry's customer line the sale's total; the entry posted later from
// what the opening of the sale kept in mind moves the balances only by what changed since.
TEST_F(RigheBanco, OgniScritturaDiRigaPortaConSeLEntrata) {
    const auto base = posting::verifica::riferimento(*arc);
    const posting::ArrayContabili allApertura = salvati;
    auto cliente = [&] {
        return campo(QStringLiteral("vlm_01m"), QStringLiteral("SUM(IMPORTODOC)"),
                     QStringLiteral("OPERAZIONE = ? AND TCLIFOR = 'C' AND SEZIONE = 'D'"), {operCo});
    };
    RigaBanco libro = riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("8"));
    ASSERT_TRUE(scrivi(libro, QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    EXPECT_EQ(cliente(), euro("16"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    RigaBanco cancelleria = riga(QStringLiteral("CAN1"), QStringLiteral("4"), QStringLiteral("2,50"));
    ASSERT_TRUE(scrivi(cancelleria, QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    EXPECT_EQ(cliente(), euro("26"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    // The second row changed to 2 pieces, then the first taken back.
    RigaBanco cambiata = riga(QStringLiteral("CAN1"), QStringLiteral("2"), QStringLiteral("2,50"));
    ASSERT_TRUE(SALVAriga(*arc, v, 2, cambiata, ultima, ctx().PERCORSOazienda, totali).scritta);
    EXPECT_EQ(cliente(), euro("21"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    ASSERT_TRUE(STORNArigacorpo(*arc, v, 1, true, ctx().PERCORSOazienda, totali).eseguito);
    EXPECT_EQ(cliente(), euro("5"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    posting::ArrayContabili inMente = allApertura;
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, inMente, 0));
    EXPECT_EQ(cliente(), euro("5"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// The sale recalculated from its rows (its opening, the payment page, F2) keeps each copy's
// share: 2 x 8,00 at 4 % stays 15,3846 + 0,6154, not 15,38 + 0,62. A row taken back afterwards
// (2,50 at 22 %: 2,0492 + 0,4508) then leaves no bucket of its code behind.
TEST_F(RigheBanco, UnaRigaStornataDopoIlRicalcoloNonLasciaIlSuoCodiceNelRiepilogo) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_TRUE(scrivi(riga(QStringLiteral("LIB1"), QStringLiteral("2"), QStringLiteral("8")), QStringLiteral("F9"),
                       QStringLiteral("VE"))
                    .scritta);
    ASSERT_TRUE(scrivi(riga(QStringLiteral("CAN1"), QStringLiteral("1"), QStringLiteral("2,50")), QStringLiteral("F9"),
                       QStringLiteral("VE"))
                    .scritta);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAdaRighe(*arc, QStringLiteral("vendite"), QStringLiteral("vlm_01t"),
                                                            v.operazione, v.TI_PO));
    const QString secchi = QStringLiteral("SELECT CIVA1 || ' ' || TOTIMP1 || ' ' || TOTIVA1 || '|' || CIVA2 || ' ' || "
                                          "TOTIMP2 || ' ' || TOTIVA2 FROM vlm_01i WHERE OPERMAGA = ?");
    EXPECT_EQ(valore(secchi, {v.operazione}).toString(), QStringLiteral("4 15.3846 0.6154|22 2.0492 0.4508"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
    ASSERT_TRUE(STORNArigacorpo(*arc, v, 2, true, ctx().PERCORSOazienda, totali).eseguito);
    const QString ventidue = QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = ? AND ((CIVA1 = '22' AND "
                                            "(TOTIMP1 <> 0 OR TOTIVA1 <> 0)) OR (CIVA2 = '22' AND (TOTIMP2 <> 0 OR TOTIVA2 <> 0)))");
    EXPECT_EQ(valore(ventidue, {v.operazione}).toInt(), 0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(RigheBanco, IlNumeroDiRigaSiPrendeDentroLaScrittura) {
    // Another workstation writes row 1 of the same sale while this one waits for the archive:
    // its write transaction is open when this row is asked for, and commits a moment later.
    std::atomic<bool> iniziata{false};
    std::thread altra([&] {
        db::DatabasePtr db2 = db::Database::open(drives.host(kArchivio));
        {
            db::Transaction t(*db2);
            db2->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, "
                                        "CODIVA, MAGA) VALUES (42, 'VF', 1, 'LIB2', 'VE', 1, 20, '4', 'DP')"));
            iniziata = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            t.commit();
        }
        db2->close();
    });
    while (!iniziata)
        std::this_thread::yield();
    RigaBanco r = riga(QStringLiteral("LIB1"));
    const EsitoRiga e = scrivi(r, QStringLiteral("F9"), QStringLiteral("VE"));
    altra.join();
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(e.numrig, 2);
    EXPECT_EQ(ultima, 2);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE LIB2 1"), QStringLiteral("2 VE LIB1 1")}));
}

TEST_F(RigheBanco, ScontoECampiVuotiSonoCompletati) {
    RigaBanco r = riga(QStringLiteral("LIB2"), QStringLiteral("0"));
    r.sconto1 = vb::Currency::fromInt(10);
    r.sconto2 = posting::cifraCampo(QStringLiteral("x"));
    r.peso = posting::cifraCampo(QString());
    const EsitoRiga e = scrivi(r, QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VE LIB2 1")});
    EXPECT_EQ(e.netto, euro("18"));
    EXPECT_EQ(totali.Txttotpar, euro("18"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01c"), QStringLiteral("SCO1"), QStringLiteral("NUMRIG = 1"), {}), euro("10"));
}

TEST_F(RigheBanco, ComponentiDelKitSonoRigheLegate) {
    kit();
    const EsitoRiga e = scrivi(riga(QStringLiteral("KIT"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(e.scritta);
    // LIB1 3 a kit, LIB2 half the kits, CAN1 counted on packages; NOIVA follows loads only.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE KIT 2"), QStringLiteral("2 VE LIB1 6"),
                                    QStringLiteral("3 VE LIB2 1"), QStringLiteral("4 VE CAN1 0")}));
    EXPECT_EQ(e.righeLegate, (QList<int>{2, 3, 4}));
    EXPECT_EQ(ultima, 4);
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE LEGATOA = '1-_-KIT'")).toInt(), 3);
    // The kit's 60,00 and the priced component's 10,00; the empty composition row is gone.
    EXPECT_EQ(totali.Txttotpar, euro("70"));
    EXPECT_EQ(totali.txtTOTqua, euro("9"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_comp WHERE CODBASE = 'KIT'")).toInt(), 4);
    EXPECT_EQ(campo(QStringLiteral("vlm_art"), QStringLiteral("GIACENZA"), QStringLiteral("CODICE = 'LIB1'"), {}),
              euro("-1"));
}

TEST_F(RigheBanco, ComponenteRifiutatoRinunciaAllIntroKit) {
    kit();
    ctx().AVVISOsottocosto = true;
    const QStringList prima = figure();
    RigaBanco r = riga(QStringLiteral("KIT"), QStringLiteral("2"));
    r.ultimoAcquisto = vb::Currency::fromInt(20);
    const QString sottocosto = QStringLiteral("Attenzione: Vendita sottocosto, si vuole comunque continuare ?");
    dlg->expectMsgBox(sottocosto, dialogs::vbYes);
    dlg->expectMsgBox(sottocosto, dialogs::vbNo);
    const EsitoRiga e = scrivi(r, QStringLiteral("F9"), QStringLiteral("VE"));
    EXPECT_FALSE(e.scritta);
    EXPECT_EQ(e.esito, QStringLiteral("SC"));
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(figure(), prima);
    EXPECT_EQ(totali.Txttotpar, Currency());
    EXPECT_EQ(ultima, 0);
}

TEST_F(RigheBanco, DescrizioniAggiuntiveSenzaQuantitaNePrezzo) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ2 = 'Edizione rilegata' WHERE CODICE = 'LIB2'"));
    const EsitoRiga e = scrivi(riga(QStringLiteral("LIB2")), QStringLiteral("F9"), QStringLiteral("VE"));
    ASSERT_TRUE(e.scritta);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE LIB2 1"), QStringLiteral("2 VE LIB2 0")}));
    EXPECT_EQ(valore(QStringLiteral("SELECT DESCRIZ || '|' || LEGATOA FROM vlm_01c WHERE NUMRIG = 2")).toString(),
              QStringLiteral("Edizione rilegata|1-_-LIB2"));
    EXPECT_EQ(totali.Txttotpar, euro("20"));
}

TEST_F(RigheBanco, BarcodeDellaRiga) {
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ARTFUO = 'FUORI'"));
    articolo(QStringLiteral("FUORI"), QStringLiteral("Fuori magazzino"), {}, "0");
    struct Caso {
        bool fuori;
        const char* alternativo;
        const char* codice;
        const char* bc;
    } casi[] = {{false, "", "LIB1", "9788800000011"},
                {false, "2000000000015", "LIB1", "2000000000015"},
                {false, "PACCO", "LIB1", "9788800000011"},
                {true, "", "FUORI", "FUORI"}};
    int n = 0;
    for (const Caso& c : casi) {
        RigaBanco r = riga(QStringLiteral("LIB1"));
        r.BARCODEalternativo = QLatin1String(c.alternativo);
        r.CHKFUO = c.fuori;
        ASSERT_TRUE(scrivi(r, QStringLiteral("F9"), QStringLiteral("VE")).scritta);
        ++n;
        EXPECT_EQ(valore(QStringLiteral("SELECT CODICE || ' ' || BC FROM vlm_01c WHERE NUMRIG = ?"), {n}).toString(),
                  QLatin1String(c.codice) + QLatin1Char(' ') + QLatin1String(c.bc))
            << n;
    }
}

TEST_F(RigheBanco, DomandaGiacenzaNegativa) {
    ctx().AVVISOgiacenzanegativa = QStringLiteral("S");
    const QString domanda = QStringLiteral("Attenzione: Quandità movimentata minore della giacenza di magazzino, si vuole comunque continuare ?");
    const QStringList prima = figure();
    dlg->expectMsgBox(domanda, dialogs::vbNo);
    EsitoRiga e = scrivi(riga(QStringLiteral("LIB2"), QStringLiteral("5")), QStringLiteral("F9"), QStringLiteral("VE"));
    EXPECT_FALSE(e.scritta);
    EXPECT_EQ(e.esito, QString());
    EXPECT_EQ(figure(), prima);
    EXPECT_EQ(ultima, 0);
    // Equal to the stock: no question; a booking never asks.
    EXPECT_TRUE(scrivi(riga(QStringLiteral("LIB2"), QStringLiteral("3")), QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    EXPECT_TRUE(scrivi(riga(QStringLiteral("LIB2"), QStringLiteral("9")), QStringLiteral("F4"), QStringLiteral("VP")).scritta);
    dlg->expectMsgBox(domanda, dialogs::vbYes);
    EXPECT_TRUE(scrivi(riga(QStringLiteral("LIB2"), QStringLiteral("5")), QStringLiteral("F6"), QStringLiteral("OC")).scritta);
}

// Rows whose net has four decimals (1,20 less 7,9 % is 1,1052 a copy): the VAT summary holds
// the exact sum of its rows, and the sale's entry takes it to the cent once. A summary built
// from shares first taken to the cent drifted by a cent's fraction a copy (4 %: 1,06 + 0,04
// for 1,1052), and the archive check found it after a dozen rows.
TEST_F(RigheBanco, RigheAQuattroDecimaliSommanoAlCentesimo) {
    const auto base = posting::verifica::riferimento(*arc);
    struct Caso {
        const char* codice;
        const char* qua;
        const char* prezzo;
        const char* sconto;
        int volte;
    } casi[] = {
        {"LIB1", "1", "1,2", "7,9", 12},  {"LIB1", "1000", "1,2", "7,9", 1}, {"CAN1", "3", "1,2", "7,9", 5},
        {"LIB1", "7", "12,35", "0", 1},
    };
    for (const Caso& c : casi)
        for (int i = 0; i < c.volte; ++i) {
            RigaBanco r = riga(QLatin1String(c.codice), QLatin1String(c.qua), QLatin1String(c.prezzo));
            r.sconto1 = posting::cifraCampo(QLatin1String(c.sconto));
            ASSERT_TRUE(scrivi(r, QStringLiteral("F9"), QStringLiteral("VE")).scritta) << c.codice << " " << c.qua;
        }
    // Each copy is charged its net as shown, 1,2 less 7,9 % = 1,1052 to 1,11, and its shares are
    // split from that: 4 %: 1012 x 1,11 = 1123,32 (1012 x 1,0673 + 1012 x 0,0427) and 7 x 12,35 =
    // 86,45 (7 x 11,875 + 7 x 0,475); 22 %: 15 x 1,11 = 16,65 (15 x 0,9098 + 15 x 0,2002).
    auto secchio = [&](const char* codice, const char* nome) {
        for (int k = 1; k <= 6; ++k)
            if (valore(QStringLiteral("SELECT CIVA%1 FROM vlm_01i WHERE OPERMAGA = 42").arg(k)).toString() ==
                QLatin1String(codice))
                return campo(QStringLiteral("vlm_01i"), QLatin1String(nome) + QString::number(k), QStringLiteral("OPERMAGA = 42"), {});
        return Currency::fromInt(-1);
    };
    EXPECT_EQ(secchio("4", "TOTIMP"), euro("1163.2326"));
    EXPECT_EQ(secchio("4", "TOTIVA"), euro("46.5374"));
    EXPECT_EQ(secchio("22", "TOTIMP"), euro("13.647"));
    EXPECT_EQ(secchio("22", "TOTIVA"), euro("3.003"));
    // The sale's total is its rows at the net each shows: 1027 x 1,11 + 86,45; the summary,
    // taxable amount and VAT, sums to it exactly.
    EXPECT_EQ(totali.TXTTOTOPE, euro("1226.42"));
    EXPECT_EQ(secchio("4", "TOTIMP") + secchio("4", "TOTIVA") + secchio("22", "TOTIMP") + secchio("22", "TOTIVA"),
              totali.TXTTOTOPE);
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    // The entry: the customer that total, VAT 46,5374 + 3,003 = 49,5404 to the cent.
    const QStringList m = movimenti();
    ASSERT_EQ(m.size(), 3) << m.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m[0], QStringLiteral("121/1 C CL-GE D 1226,42"));
    EXPECT_EQ(m[2], QStringLiteral("121/3 O 0301 A 49,54"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// An article whose VAT code is no longer in force at the sale's date (20, 21 % from 17/09/2011):
// its shares are split again at the code in force from the net each copy is charged (1,2 less
// 7,9 % = 1,11), so the summary sums to the sale's total.
TEST_F(RigheBanco, CodiceIvaCambiatoAllaDataSiScorporaDalNettoDellaRiga) {
    for (const char* c : {"20", "21"})
        if (valore(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {QLatin1String(c)}).toInt() == 0)
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                         {QLatin1String(c), QStringLiteral("Iva ") + QLatin1String(c), QString::fromLatin1(c).toInt()});
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                                "VALUES ('VEC1', 'Articolo VEC1', '', 0, '20', 'GEN', 1.2, 5000)"));
    const auto base = posting::verifica::riferimento(*arc);
    const struct {
        const char* qua;
        const char* prezzo;
        const char* sconto;
    } casi[] = {{"1000", "1,2", "7,9"}, {"7", "12,35", "3,3"}, {"1", "1,2", "7,9"}};
    for (const auto& c : casi) {
        RigaBanco r = riga(QStringLiteral("VEC1"), QLatin1String(c.qua), QLatin1String(c.prezzo));
        r.sconto1 = posting::cifraCampo(QLatin1String(c.sconto));
        ASSERT_TRUE(scrivi(r, QStringLiteral("F9"), QStringLiteral("VE")).scritta) << c.qua;
    }
    // 1001 x 1,11 + 7 x 11,94.
    EXPECT_EQ(totali.TXTTOTOPE, euro("1194.69"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CIVA1 FROM vlm_01i WHERE OPERMAGA = 42")).toString(), QStringLiteral("21"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIMP1"), QStringLiteral("OPERMAGA = 42"), {}) +
                  campo(QStringLiteral("vlm_01i"), QStringLiteral("TOTIVA1"), QStringLiteral("OPERMAGA = 42"), {}),
              totali.TXTTOTOPE);
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(RigheBanco, VenditaAPrezzoZeroRifiutataNonScriveNulla) {
    ctx().AVVISOprezzozero = true;
    const QStringList prima = figure();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?"), dialogs::vbNo);
    const EsitoRiga e = scrivi(riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("0")),
                               QStringLiteral("F9"), QStringLiteral("VE"));
    EXPECT_EQ(e.esito, QStringLiteral("V0"));
    EXPECT_FALSE(e.scritta);
    EXPECT_EQ(figure(), prima);
    EXPECT_TRUE(righe().isEmpty());
}

struct CasoStorno {
    const char* nome;
    const char* codice;
    const char* tasto;
    const char* tqua;
    const char* qua;
    const char* prezzo;
    const char* sconto;
};

class StornoSpecchio : public RigheBanco, public ::testing::WithParamInterface<CasoStorno> {};

// Whatever a row added, its reversal takes back: stock, header, VAT buckets, totals.
TEST_P(StornoSpecchio, ScrivereEStornareLasciaTuttoComePrima) {
    const CasoStorno c = GetParam();
    kit();
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Prima', DESCRIZ3 = 'Terza' WHERE CODICE = 'CAN1'"));
    // Another row stays in the sale: only the reversed one may change.
    ASSERT_TRUE(scrivi(riga(QStringLiteral("LIB2")), QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    const TotaliBanco totaliPrima = totali;
    const QStringList prima = figure();
    RigaBanco r = riga(QLatin1String(c.codice), QLatin1String(c.qua), QLatin1String(c.prezzo));
    r.sconto1 = posting::cifraCampo(QLatin1String(c.sconto));
    const EsitoRiga e = scrivi(r, QLatin1String(c.tasto), QLatin1String(c.tqua),
                               QLatin1String(c.tasto) == QLatin1String("F5") ? r.quantita : Currency());
    ASSERT_TRUE(e.scritta);
    EXPECT_NE(figure(), prima);

    const EsitoStorno s = STORNArigacorpo(*arc, v, e.numrig, true, ctx().PERCORSOazienda, totali);
    ASSERT_TRUE(s.eseguito);
    EXPECT_EQ(s.tasto, QLatin1String(c.tasto));
    EXPECT_EQ(s.ricaricaLista, !e.righeLegate.isEmpty());
    // A VAT slot keeps the code it was given, at zero amounts.
    QStringList resto = cambiate(prima, figure());
    resto.removeIf([](const QString& x) { return x.contains(QLatin1String("].CIVA")); });
    EXPECT_EQ(resto, QStringList{});
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1 VE LIB2 1")});
    EXPECT_EQ(totali.TXTTOTOPE, totaliPrima.TXTTOTOPE);
    EXPECT_EQ(totali.Txttotpar, totaliPrima.Txttotpar);
    EXPECT_EQ(totali.txtTOTqua, totaliPrima.txtTOTqua);
    EXPECT_EQ(totali.TXTTOTPARPRE, totaliPrima.TXTTOTPARPRE);

    // The same row a second time: refused, nothing moves.
    const QStringList dopo = figure();
    dlg->expectMsgBox(QStringLiteral("Anomalia lettura corpo."), dialogs::vbOK);
    EXPECT_FALSE(STORNArigacorpo(*arc, v, e.numrig, true, ctx().PERCORSOazienda, totali).eseguito);
    EXPECT_EQ(figure(), dopo);
}

INSTANTIATE_TEST_SUITE_P(
    Righe, StornoSpecchio,
    ::testing::Values(CasoStorno{"vendita_scontata", "LIB1", "F9", "VE", "2", "8,50", "10"},
                      CasoStorno{"omaggio", "CAN1", "F6", "OC", "3", "2,50", "0"},
                      CasoStorno{"prenotazione", "LIB1", "F4", "VP", "1", "10", "0"},
                      CasoStorno{"prenotazione_con_ordine", "LIB1", "F5", "VP", "2", "10", "0"},
                      CasoStorno{"kit", "KIT", "F9", "VE", "2", "30", "0"},
                      CasoStorno{"descrizioni", "CAN1", "F9", "VE", "4", "2,50", "5"},
                      CasoStorno{"acquisto_usato", "LIB1", "F2", "AU", "1", "4", "30"},
                      CasoStorno{"vendita_usato", "LIB1", "F9", "VU", "1", "7", "20"}),
    [](const ::testing::TestParamInfo<CasoStorno>& i) { return std::string(i.param.nome); });

// The writer reads of the header only the fields a row moves, of those the table has: a header
// that lacks some of them (an older archive) takes rows that move the others, and the fields
// are known again once they are back.
TEST_F(RigheBanco, UnaTestataConMenoCampiPrendeLeRighe) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_TRUE(scrivi(riga(QStringLiteral("LIB1")), QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    QString tipo;
    for (const db::FieldInfo& f : arc->fields(QStringLiteral("vlm_01t")))
        if (f.name == QLatin1String("ARTICPU"))
            tipo = f.declaredType;
    ASSERT_FALSE(tipo.isEmpty());
    auto campi = [&](const char* sql) {
        for (const char* c : {"ARTICPU", "TOTALEPU"})
            arc->execute(QString::fromLatin1(sql).arg(QLatin1String(c), tipo));
        arc->clearStatementCache();
    };
    campi("ALTER TABLE vlm_01t DROP COLUMN %1");
    ASSERT_TRUE(scrivi(riga(QStringLiteral("LIB2"), QStringLiteral("2")), QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    campi("ALTER TABLE vlm_01t ADD COLUMN %1 %2 DEFAULT 0");
    ASSERT_TRUE(scrivi(riga(QStringLiteral("CAN1")), QStringLiteral("F9"), QStringLiteral("VE")).scritta);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 VE LIB1 1"), QStringLiteral("2 VE LIB2 2"),
                                    QStringLiteral("3 VE CAN1 1")}));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("TOTALEL"), QStringLiteral("OPERAZIONE = 42"), {}),
              euro("52.50"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("ARTICV"), QStringLiteral("OPERAZIONE = 42"), {}), euro("4"));
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(RigheBanco, ControllaRigheDaLUltimoNumero) {
    // The archive's key keeps row numbers unique: what is left is the highest number.
    EXPECT_EQ(CONTROLLArighe(*arc, v), 0);
    for (int n : {1, 2, 5})
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, QUA) VALUES (?, 'VF', ?, 'LIB1', 1)"),
                     {v.operazione, n});
    EXPECT_EQ(CONTROLLArighe(*arc, v), 5);
}

TEST_F(RigheBanco, ImportoRigaMentreSiDigita) {
    // The boxes' texts as typed: the empty ones are completed, a lone "-" is typing still.
    posting::TestiDigitati t{QStringLiteral("3"), QString(), QStringLiteral("10"),
                             {QStringLiteral("10"), QStringLiteral("5"), QString(), QStringLiteral(" ")}};
    EXPECT_EQ(CALCOLAtotaleriga(t), euro("25.65"));
    EXPECT_EQ(t.sconti[2], QStringLiteral("0"));
    EXPECT_EQ(t.sconti[3], QStringLiteral("0"));
    EXPECT_EQ(t.colli, QStringLiteral("1"));
    t.sconti[2] = QStringLiteral("-");
    EXPECT_EQ(CALCOLAtotaleriga(t), std::nullopt);
    t.sconti[2] = QStringLiteral("0");
    t.quantita = QStringLiteral("-9999999");
    EXPECT_EQ(CALCOLAtotaleriga(t), std::nullopt);
    t.quantita.clear();
    EXPECT_EQ(CALCOLAtotaleriga(t), euro("8.55"));
    EXPECT_EQ(t.quantita, QStringLiteral("1"));
}

TEST_F(RigheBanco, GiacenzaDelLotto) {
    articolo(QStringLiteral("LOT"), QStringLiteral("Lotti"), {}, "3");
    arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, GIACENZA, LISTINO, DATAPROD, DESCRIZ) "
                                "VALUES ('LOT', 'DP', 'L001', 'LO', 7, 3.2, '2024-02-01', 'Primo lotto')"));
    RigaBanco r;
    r.TXTCODART = QStringLiteral("LOT");
    r.TIPOarticolo = QStringLiteral("L");
    r.TXTGEN1 = QStringLiteral("L001");
    const auto g = VISUALIZZAgiacenzavariante(*arc, r);
    ASSERT_TRUE(g && g->trovata);
    EXPECT_EQ(g->giacenza, euro("7"));
    EXPECT_EQ(g->listino, euro("3.2"));
    EXPECT_EQ(g->testoLotto, QStringLiteral("Prod. 01/02/2024 - Scad.   /  /     - Primo lotto"));
    r.TXTGEN1 = QStringLiteral("L002");
    EXPECT_EQ(VISUALIZZAgiacenzavariante(*arc, r)->testoLotto, QStringLiteral("LOTTO NON INSERITO"));
}

} // namespace
} // namespace velmo::counter::test
