// What a counter sale's rows leave in the archive, value by value and type by type: the rows,
// the header, the VAT summary, stock, progressives, last prices and the sale's registration of a
// varied sale, compared with the archive the row writer has always left (dati/righe_banco_archivio.txt).
// A change in how the writer reads or writes may not change one stored value.
//
// VELMO_REGISTRA=1 writes the reference again from the code as it stands.
#include "test_banco_fixture.h"

#include "posting/incasso_vendita.h"
#include "posting/riga_vendita.h"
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
        {"LIB1", "F9", "VE", "1", "10", "0"},
    };
    for (const auto& c : casi) {
        RigaBanco r = riga(QLatin1String(c.codice), QLatin1String(c.qua), QLatin1String(c.prezzo));
        r.TXTSCO1 = QLatin1String(c.sconto);
        const EsitoRiga e = scrivi(r, QLatin1String(c.tasto), QLatin1String(c.tqua),
                                   QLatin1String(c.tasto) == QLatin1String("F5") ? numero(r.TXTQUA) : Currency());
        ASSERT_TRUE(e.scritta) << c.codice << ' ' << c.tasto;
    }
    ASSERT_TRUE(REGISTRAcontabilita(*arc, v, operCo, salvati, 0));

    velmo::testing::confrontaConRiferimento(QStringLiteral(VELMO_COUNTER_DATI "/righe_banco_archivio.txt"),
                                            archivio(*arc).join(QLatin1Char('\n')) + QLatin1Char('\n'), 60);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

} // namespace
} // namespace velmo::counter::test
