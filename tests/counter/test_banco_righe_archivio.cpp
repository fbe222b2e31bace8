// What a counter sale's rows leave in the archive, value by value and type by type: the rows,
// the header, the VAT summary, stock, progressives, last prices and the sale's registration of a
// varied sale, compared with the archive the row writer has always left (dati/righe_banco_archivio.txt).
// A change in how the writer reads or writes may not change one stored value.
//
// VELMO_REGISTRA=1 writes the reference again from the code as it stands.
#include "test_banco_fixture.h"

#include "posting/incasso_vendita.h"
#include "posting/riga_vendita.h"
#include "posting/usato.h"
#include "support/riferimento.h"
#include "support/verifica_prova.h"

namespace velmo::counter::test {

using namespace velmo::posting;
namespace {

using vb::Currency;

// Every row of every table that holds one, each value as SQLite quotes it (a 10 and a 10.0
// differ), in the order the rows were stored.
QStringList archivio(db::Database& db) {
    QStringList righe;
    db::Recordset tabelle = db.openRecordset(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name NOT LIKE '\\_\\_%' "
        "ESCAPE '\\' ORDER BY name"));
    for (; !tabelle.EOF_(); tabelle.MoveNext()) {
        const QString t = tabelle[QStringLiteral("name")].str();
        QStringList colonne;
        for (const db::FieldInfo& f : db.fields(t))
            colonne << QStringLiteral("quote(") + db::quoteId(f.name) + QLatin1Char(')');
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                                .arg(colonne.join(QStringLiteral(" || '|' || ")), db::quoteId(t)));
        for (; !rs.EOF_(); rs.MoveNext())
            righe << t + QLatin1Char(' ') + rs.field(0).str();
    }
    return righe;
}

class ArchivioRigheBanco : public VenditaTest {
protected:
    EsitoRiga scrivi(RigaBanco r, const QString& tasto, const QString& tqua, Currency ordine = {}) {
        return SCRIVEriga(*arc, v, r, tasto, tqua, ordine, 0, ultima, totali);
    }
};

TEST_F(ArchivioRigheBanco, UnaVenditaVariaLasciaLArchivioDiSempre) {
    setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 11, 12)); });
    // A kit of two books and a priced component; a code whose rate changes by date.
    articolo(QStringLiteral("KIT"), QStringLiteral("Kit scuola"), {}, "30", QStringLiteral("4"), "10");
    arc->execute(QStringLiteral("UPDATE vlm_art SET TART = 'C' WHERE CODICE = 'KIT'"));
    arc->execute(QStringLiteral("INSERT INTO vlm_comp (CODBASE, CODICE, QTA, PERC, PREZZO, CALCcolli, TIPOMOVI) VALUES "
                                "('KIT', 'LIB1', 3, 0, 0, 'N', 'S'), ('KIT', 'LIB2', 1, 50, 10, 'N', 'T'), "
                                "('KIT', 'NOIVA', 1, 0, 5, 'N', 'C')"));
    for (const char* c : {"20", "21"})
        if (arc->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {QLatin1String(c)})
                .toInt() == 0)
            arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                         {QLatin1String(c), QStringLiteral("Iva ") + QLatin1String(c), QString::fromLatin1(c).toInt()});
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                                "VALUES ('VEC1', 'Articolo VEC1', '', 0, '20', 'GEN', 1.2, 5000)"));
    // Two extra description lines under the stationery article.
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Prima', DESCRIZ3 = 'Terza' WHERE CODICE = 'CAN1'"));
    const auto base = posting::verifica::riferimento(*arc);

    const struct {
        const char* codice;
        const char* tasto;
        const char* tqua;
        const char* qua;
        const char* prezzo;
        const char* sconto;
    } casi[] = {
        {"LIB1", "F9", "VE", "2", "8,50", "10"},  {"LIB2", "F6", "OC", "3", "20", "0"},
        {"LIB1", "F4", "VP", "1", "10", "0"},     {"LIB2", "F5", "VP", "2", "20", "0"},
        {"KIT", "F9", "VE", "2", "30", "0"},      {"CAN1", "F9", "VE", "4", "2,50", "5"},
        {"VEC1", "F9", "VE", "7", "12,35", "3,3"}, {"LIB1", "F2", "AU", "1", "4", "30"},
        {"LIB1", "F9", "VE", "1", "10", "0"},     {"CAN1", "F6", "OC", "3", "2,50", "0"},
        {"LIB1", "F9", "VU", "1", "7", "20"},
    };
    for (const auto& c : casi) {
        RigaBanco r = riga(QLatin1String(c.codice), QLatin1String(c.qua), QLatin1String(c.prezzo));
        r.sconto1 = numero(QLatin1String(c.sconto));
        EsitoRiga e;
        if (QLatin1String(c.tqua) == QLatin1String("VU")) {
            // The copy bought earlier in this sale, picked and sold as the used-book F9 does.
            r.USATOselezionato = Currency::fromVariant(
                arc->scalar(QStringLiteral("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ? AND TQUA = 'AU'"),
                            {v.operazione}));
            e = VENDEusato(*arc, v, r, r.sconto1, ctx().AVVISOprezzozero, ultima, totali);
        } else {
            e = scrivi(r, QLatin1String(c.tasto), QLatin1String(c.tqua),
                       QLatin1String(c.tasto) == QLatin1String("F5") ? r.quantita : Currency());
        }
        ASSERT_TRUE(e.scritta) << c.codice << ' ' << c.tasto << ' ' << c.tqua;
    }
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));

    velmo::testing::confrontaConRiferimento(QStringLiteral(VELMO_COUNTER_DATI "/righe_banco_archivio.txt"),
                                            archivio(*arc).join(QLatin1Char('\n')) + QLatin1Char('\n'), 60);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// What a shop expects of the rows the archive check once found at odds with their figures: a
// text line under an article moves no package out of the store, a used copy sold is charged as
// used books (no VAT of its own). Each sale posts and ends with the archive check.
struct CasoDescrizioni {
    const char* nome;
    const char* tasto;
    const char* tqua;
    const char* qua;
    const char* contatore;    // the store counter the quantity goes to
    const char* ultimoPrezzo; // the customer's last price and quantity of the article
};

class DescrizioniBanco : public ArchivioRigheBanco, public ::testing::WithParamInterface<CasoDescrizioni> {};

TEST_P(DescrizioniBanco, LeRigheDiTestoNonMuovonoColli) {
    const CasoDescrizioni c = GetParam();
    arc->execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Prima', DESCRIZ3 = 'Terza' WHERE CODICE = 'CAN1'"));
    const auto base = posting::verifica::riferimento(*arc);
    RigaBanco r = riga(QStringLiteral("CAN1"), QLatin1String(c.qua), QStringLiteral("2,50"));
    ASSERT_TRUE(r.DESCRIZIONIaggiuntive);
    ASSERT_TRUE(scrivi(r, QLatin1String(c.tasto), QLatin1String(c.tqua)).scritta);
    const QString t = QLatin1String(c.tqua);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1 %1 CAN1 %2").arg(t, QLatin1String(c.qua)),
                                    QStringLiteral("2 %1 CAN1 0").arg(t), QStringLiteral("3 %1 CAN1 0").arg(t)}));
    // One package of goods left the store; the two text lines none.
    EXPECT_EQ(campo(QStringLiteral("vlm_01s"), QStringLiteral("GIAColli"), QStringLiteral("CODICE = 'CAN1'"), {}),
              euro("-1"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01s"), QLatin1String(c.contatore), QStringLiteral("CODICE = 'CAN1'"), {}),
              euro(c.qua));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), QStringLiteral("TOTCOLLI"), QStringLiteral("OPERAZIONE = 42"), {}),
              euro("1"));
    // The customer's last price is the one the article's own row left (a gift leaves none).
    EXPECT_EQ(valore(QStringLiteral("SELECT IFNULL(UPREZZO, 0) || ' ' || IFNULL(UQUA, 0) FROM vlm_pc "
                                    "WHERE CODCLIFOR = 'CL-GE' AND CODARTIC = 'CAN1'"))
                  .toString(),
              QLatin1String(c.ultimoPrezzo));
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

INSTANTIATE_TEST_SUITE_P(Righe, DescrizioniBanco,
                         ::testing::Values(CasoDescrizioni{"vendita", "F9", "VE", "4", "VENDUTO", "2.5 4.0"},
                                           CasoDescrizioni{"omaggio", "F6", "OC", "3", "OMAGGIO", "0 0"}),
                         [](const ::testing::TestParamInfo<CasoDescrizioni>& i) { return std::string(i.param.nome); });

TEST_F(ArchivioRigheBanco, UnUsatoVendutoVaNegliUsatiSenzaIva) {
    const auto base = posting::verifica::riferimento(*arc);
    RigaBanco a = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("4"));
    ASSERT_TRUE(ACQUISTAusato(*arc, v, a, euro("30"), ultima, totali).scritta);
    RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("7"));
    r.USATOselezionato = campo(QStringLiteral("vlm_01c"), QStringLiteral("PROGUSATO"), QStringLiteral("NUMRIG = 1"), {});
    ASSERT_NE(r.USATOselezionato, Currency());
    ASSERT_TRUE(VENDEusato(*arc, v, r, euro("20"), ctx().AVVISOprezzozero, ultima, totali).scritta);
    // 7,00 less 20 %: 5,60 charged, all of it used books, none in a VAT bucket.
    EXPECT_EQ(totali.Txttotpar, euro("5.60"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"), QStringLiteral("IMPORTOUSATO"), QStringLiteral("OPERMAGA = 42"), {}),
              euro("5.60"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01i"),
                    QStringLiteral("TOTIMP1 + TOTIMP2 + TOTIMP3 + TOTIVA1 + TOTIVA2 + TOTIVA3"),
                    QStringLiteral("OPERMAGA = 42"), {}),
              Currency());
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

} // namespace
} // namespace velmo::counter::test
