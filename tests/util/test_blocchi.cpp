#include "util/blocchi.h"

#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>
#include <vector>

using velmo::util::Blocchi;

namespace {

// Counts the values made and let go, and can refuse to be made.
struct Contato {
    static inline int vivi = 0, fatti = 0;
    static inline int rifiutaAl = -1; // the copy that throws
    QString testo;
    int numero = 0;
    Contato() { ++vivi, ++fatti; }
    Contato(QString t, int n) : testo(std::move(t)), numero(n) { ++vivi, ++fatti; }
    Contato(const Contato& o) : testo(o.testo), numero(o.numero) {
        if (fatti == rifiutaAl)
            throw std::runtime_error("rifiutato");
        ++vivi, ++fatti;
    }
    Contato(Contato&& o) noexcept : testo(std::move(o.testo)), numero(o.numero) { ++vivi, ++fatti; }
    ~Contato() { --vivi; }
};

struct BlocchiTest : ::testing::Test {
    void SetUp() override { Contato::vivi = Contato::fatti = 0, Contato::rifiutaAl = -1; }
};

} // namespace

// A list's rows across many blocks: each row keeps its values and its place as more are added, only
// the rows added are ever made, and every one is let go with the list, a list moved or emptied.
TEST_F(BlocchiTest, RowsKeepTheirValuesAndPlacesAndEachIsMadeAndLetGoOnce) {
    for (int righe : {0, 1, 3, 4, 5, 11}) {
        SCOPED_TRACE(righe);
        Contato::vivi = Contato::fatti = 0;
        {
            Blocchi<Contato, 4> b;
            std::vector<const Contato*> posti;
            for (int i = 0; i < righe; ++i) {
                if (i % 3 == 0) {
                    Contato& c = b.aggiungi();
                    c.testo = QStringLiteral("riga %1").arg(i);
                    c.numero = i;
                } else if (i % 3 == 1) {
                    b.push_back(Contato(QStringLiteral("riga %1").arg(i), i));
                } else {
                    const Contato c(QStringLiteral("riga %1").arg(i), i);
                    b.push_back(c);
                }
                posti.push_back(&b[size_t(i)]);
            }
            ASSERT_EQ(b.size(), size_t(righe));
            for (int i = 0; i < righe; ++i) {
                EXPECT_EQ(&b[size_t(i)], posti[size_t(i)]);
                EXPECT_EQ(b[size_t(i)].testo, QStringLiteral("riga %1").arg(i));
                EXPECT_EQ(b[size_t(i)].numero, i);
            }
            EXPECT_EQ(Contato::vivi, righe);

            Blocchi<Contato, 4> mossa(std::move(b));
            EXPECT_EQ(mossa.size(), size_t(righe));
            EXPECT_EQ(b.size(), 0u);
            EXPECT_EQ(Contato::vivi, righe);
            for (int i = 0; i < righe; ++i)
                EXPECT_EQ(&mossa[size_t(i)], posti[size_t(i)]);

            Blocchi<Contato, 4> altra;
            altra.push_back(Contato(QStringLiteral("altra"), -1));
            altra = std::move(mossa);
            EXPECT_EQ(Contato::vivi, righe);
            ASSERT_EQ(altra.size(), size_t(righe));
            if (righe > 0) {
                EXPECT_EQ(altra[size_t(righe - 1)].numero, righe - 1);
            }
            // Emptied, a list fills again from its first block.
            b.push_back(Contato(QStringLiteral("di nuovo"), 7));
            EXPECT_EQ(b[0].numero, 7);
        }
        EXPECT_EQ(Contato::vivi, 0);
    }
}

// A row that cannot be made leaves the list as it was: the next row takes its place, whether or not
// it would have begun a block.
TEST_F(BlocchiTest, ARowThatCannotBeMadeLeavesTheListAsItWas) {
    for (int prima : {3, 4}) {
        SCOPED_TRACE(prima);
        Contato::vivi = Contato::fatti = 0;
        {
            Blocchi<Contato, 4> b;
            for (int i = 0; i < prima; ++i)
                b.push_back(Contato(QString(), i));
            const Contato rifiutato(QStringLiteral("no"), 99);
            Contato::rifiutaAl = Contato::fatti;
            EXPECT_THROW(b.push_back(rifiutato), std::runtime_error);
            Contato::rifiutaAl = -1;
            EXPECT_EQ(b.size(), size_t(prima));
            for (int i = prima; i < 10; ++i)
                b.push_back(Contato(QString(), i));
            ASSERT_EQ(b.size(), 10u);
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(b[size_t(i)].numero, i);
            EXPECT_EQ(Contato::vivi, 11);
        }
        EXPECT_EQ(Contato::vivi, 0);
    }
}
