// The difference between a purchase and its money movements, and the header's open item.
#include "archivio_prova.h"

#include "purchases/saldo_acquisto.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

// The last two sets share the type BF and differ in their first and third fields, so the cases
// below show that the type alone does not decide how a return is computed.
const TabelleAcquisto kCarico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
const TabelleAcquisto kNota{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01t")};
const TabelleAcquisto kResoCarico{QStringLiteral("ACQUISTI"), QStringLiteral("BF"), QStringLiteral("vlm_01tb")};

TEST(SaldoAcquisto, DifferenceSignColourAndCaption) {
    // Amounts are text turned into Currency by eur(), so cents compare exactly. An empty piede
    // leaves all four texts of the return blank.
    struct Caso {
        const TabelleAcquisto* t;
        const char *dare, *avere;
        PiedeReso piede;
        const char* differenza;
        bool rosso;
        const char* didascalia;
        bool chiusa;
    } casi[] = {
        {&kCarico, "0", "0", {}, "0", false, "Differenza", true},
        {&kCarico, "100", "250", {}, "-150", false, "Differenza a Ns credito", false},
        {&kCarico, "250", "100", {}, "150", true, "Differenza a Ns debito", false},
        {&kCarico, "99.99", "99.99", {}, "0", false, "Differenza", true},
        // A return outside the supplier-return menu reads its document: total and expenses, less
        // what was paid.
        {&kResoCarico, "0", "30", {"100", "10", "", "x"}, "80", false, "Differenza ESCLUSA IVA SU SPESE", false},
        // A supplier return: Avere less Dare, whatever its document holds, captioned by its sign.
        {&kNota, "250", "100", {"100,50", "1,5", "2", "0"}, "-150", true, "Differenza a Ns debito", false},
        {&kNota, "250", "100", {}, "-150", true, "Differenza a Ns debito", false},
        {&kNota, "100", "250", {}, "150", false, "Differenza a Ns credito", false},
        {&kNota, "40", "40", {"100", "", "", ""}, "0", false, "Differenza", true},
    };
    // In the kResoCarico case the foot gives 100 + 10 = 110 and Avere takes off 30, leaving 80;
    // the blank and the "x" add nothing.
    for (const Caso& c : casi) {
        const SaldoAcquisto s = calcolaSaldo(*c.t, eur(c.dare), eur(c.avere), c.piede);
        const QString chi = c.t->programma + QLatin1Char(' ') + QLatin1String(c.dare) + QLatin1Char('/') +
                            QLatin1String(c.avere);
        EXPECT_EQ(s.differenza, eur(c.differenza)) << chi.toStdString();
        // Red goes with the debt caption, not with the sign: a receipt at 150 and a supplier
        // return at -150 are both red.
        EXPECT_EQ(s.rosso, c.rosso) << chi.toStdString();
        EXPECT_EQ(s.didascalia, QLatin1String(c.didascalia)) << chi.toStdString();
        EXPECT_EQ(s.partitaChiusa, c.chiusa) << chi.toStdString();
        // The total stays the Dare figure even where the difference comes from the foot: 0 beside
        // a difference of 80.
        EXPECT_EQ(s.totale, eur(c.dare)) << chi.toStdString();
    }
}

class PartitaAcquisto : public ArchivioPosting {};

// Two headers share operation 4 and differ only in TIPO, so an update keyed on the number alone
// would also close the VF one.
TEST_F(PartitaAcquisto, OpenItemFlagRewrittenOnEveryRun) {
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TESTPARTITA) VALUES (4, 'AM', 'FORN1', 'A')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TESTPARTITA) VALUES (4, 'VF', 'ROSSI', 'A')"));
    auto partita = [&](const char* tipo) {
        return db().scalar(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = 4 AND TIPO = ?"),
                           {QLatin1String(tipo)}).toString();
    };
    // 10 - 10 = 0 closes the item, which turns A into C.
    AGGIORNApartita(db(), kCarico, 4, calcolaSaldo(kCarico, eur("10"), eur("10"), {}));
    EXPECT_EQ(partita("AM"), QStringLiteral("C"));
    EXPECT_EQ(partita("VF"), QStringLiteral("A"));
    // 10 - 4 = 6 must reopen it: a routine that only ever closed items would leave the C written
    // above.
    AGGIORNApartita(db(), kCarico, 4, calcolaSaldo(kCarico, eur("10"), eur("4"), {}));
    EXPECT_EQ(partita("AM"), QStringLiteral("A"));
}

} // namespace
} // namespace velmo::purchases
