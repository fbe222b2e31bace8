// A party's balances moved by a posting's rows: each stored as the exact figure of its cents,
// whatever rows came before, so that the balances always equal the sum of the rows.
#include "archivio_prova.h"

#include "posting/saldi.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;

namespace {

class Saldi : public velmo::testing::ArchivioPosting {
protected:
    // The stored value of a balance column, as the file holds it (a REAL).
    double salvato(const char* tabella, const char* colonna, const char* conto) {
        const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE CODICE = ?").arg(QLatin1String(colonna), QLatin1String(tabella)).toUtf8();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db().handle(), sql.constData(), -1, &s, nullptr);
        sqlite3_bind_text(s, 1, conto, -1, SQLITE_STATIC);
        double v = -1;
        if (sqlite3_step(s) == SQLITE_ROW) {
            EXPECT_EQ(sqlite3_column_type(s, 0), SQLITE_FLOAT) << colonna;
            v = sqlite3_column_double(s, 0);
        }
        sqlite3_finalize(s);
        return v;
    }
};

TEST_F(Saldi, EachMoveLeavesTheExactFigureOfItsCentsAndTheBalanceBetweenThem) {
    cliente(QStringLiteral("VERDI"));
    sottoconto(QStringLiteral("0599"));
    struct Passo {
        const char* tipo;
        const char* conto;
        const char* importo;
        const char* sezione;
        int segno;
        // Expected afterwards, in the tests' notation.
        const char* dare;
        const char* avere;
    };
    // Tenths that binary fractions cannot hold: a sum made in floating point would store
    // 0.30000000000000004 and move the balance off its rows.
    const Passo passi[] = {
        {"C", "VERDI", "0.10", "D", +1, "0.10", "0"},
        {"C", "VERDI", "0.20", "D", +1, "0.30", "0"},
        {"C", "VERDI", "0.70", "A", +1, "0.30", "0.70"},
        {"C", "VERDI", "0.20", "D", -1, "0.10", "0.70"},
        {"C", "VERDI", "1234.5678", "A", +1, "0.10", "1235.2678"},
        {"C", "VERDI", "99", "", +1, "0.10", "1235.2678"}, // no section: nothing moves
        {"O", "0599", "0.10", "A", +1, "0", "0.10"},
        {"O", "0599", "0.20", "A", +1, "0", "0.30"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.conto) + " " + p.sezione + " " + p.importo);
        movimentaSaldo(db(), QLatin1String(p.tipo), QLatin1String(p.conto), eur(p.importo), QLatin1String(p.sezione), p.segno);
        const char* tabella = p.tipo[0] == 'C' ? "vlm_cl" : "vlm_con";
        const vb::Currency dare = eur(p.dare), avere = eur(p.avere);
        EXPECT_EQ(salvato(tabella, "SALDODARE", p.conto), double(dare.raw()) / 10000.0);
        EXPECT_EQ(salvato(tabella, "SALDOAVERE", p.conto), double(avere.raw()) / 10000.0);
        EXPECT_EQ(salvato(tabella, "SALDO", p.conto), double((dare - avere).raw()) / 10000.0);
        const Saldo s = saldo(QLatin1String(p.tipo), QLatin1String(p.conto));
        EXPECT_EQ(s.saldo, dare - avere);
    }
}

TEST_F(Saldi, AMissingPartyIsRefusedAndNothingMoves) {
    cliente(QStringLiteral("VERDI"));
    const QString prima = istantanea();
    dlg->expectMsgBox("ANAGRAFICA    C   NESSUNO  NON TROVATA.", dialogs::vbOK);
    EXPECT_THROW(movimentaSaldo(db(), QStringLiteral("C"), QStringLiteral("NESSUNO"), eur("10"), QStringLiteral("D"), +1),
                 PostingRefused);
    EXPECT_EQ(istantanea(), prima);
}

} // namespace
