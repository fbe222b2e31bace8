// A list model fed rows as their values: it writes the texts of the rows it is asked for, the
// same texts the rows give written all at once; a sort, a change or a removal writes every row
// first, and the rows then behave as rows given written.
#include "lookup/lista_modello.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {

class Numeri : public lookup::RigheDifferite {
public:
    explicit Numeri(size_t n) : n_(n) {}
    size_t conta() const override { return n_; }
    lookup::RigaLista riga(size_t i) const override {
        ++scritte;
        lookup::RigaLista r;
        r.colonne << QString::number(i) << QStringLiteral("voce %1").arg((n_ - i) % 7);
        r.tag = qulonglong(i);
        return r;
    }
    mutable int scritte = 0;

private:
    size_t n_;
};

TEST(RigheDifferite, OnlyTheRowsAskedForAreWrittenAndTheyReadAsRowsWrittenAtOnce) {
    auto fonte = std::make_shared<Numeri>(10000);
    lookup::ModelloLista m;
    m.reimposta({QStringLiteral("N"), QStringLiteral("Voce")});
    m.aggiungi(fonte);
    ASSERT_EQ(m.rowCount(), 10000);
    EXPECT_EQ(fonte->scritte, 0);
    for (int r = 0; r < 30; ++r)
        EXPECT_EQ(m.data(m.index(r, 1), Qt::DisplayRole).toString(), fonte->riga(size_t(r)).colonne[1]);
    EXPECT_EQ(m.riga(9999).tag.toULongLong(), 9999u);
    EXPECT_LE(fonte->scritte, 2 * 30 + 1);
    // The same rows given written, side by side with the deferred ones through the same steps.
    std::vector<lookup::RigaLista> tutte = fonte->tutte();
    lookup::ModelloLista scritte;
    scritte.reimposta({QStringLiteral("N"), QStringLiteral("Voce")});
    scritte.aggiungi(tutte);
    m.ordina(1, true);
    scritte.ordina(1, true);
    m.impostaCella(5, 0, QStringLiteral("cambiata"));
    scritte.impostaCella(5, 0, QStringLiteral("cambiata"));
    m.togli([](const lookup::RigaLista& r) { return r.tag.toULongLong() % 3 == 0; });
    scritte.togli([](const lookup::RigaLista& r) { return r.tag.toULongLong() % 3 == 0; });
    ASSERT_EQ(m.righe(), scritte.righe());
    for (int r = 0; r < m.righe(); ++r) {
        ASSERT_EQ(m.riga(r).colonne, scritte.riga(r).colonne) << r;
        ASSERT_EQ(m.riga(r).tag, scritte.riga(r).tag) << r;
    }
    // Rows added after deferred ones follow them.
    std::vector<lookup::RigaLista> altre(1);
    altre[0].colonne << QStringLiteral("ultima");
    m.aggiungi(altre);
    EXPECT_EQ(m.riga(m.righe() - 1).colonne.value(0), QStringLiteral("ultima"));
}

} // namespace
