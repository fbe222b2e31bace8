// Every row window takes its row's figures from the shop's row rules: a quantity limit set there,
// once, is refused in every row window's quantities and parcels, and the limit itself is taken.
#include "galleria.h"

#include "platform/casella_numerica.h"
#include "util/catena_riga.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using velmo::util::riga::Posto;

struct RigaDi {
    const char* finestra;
    const char* stato; // the gallery entry with the row ready
    std::vector<const char*> caselle;
};

// The shop's rules as they were, whatever the test ends with.
struct RegoleDelNegozio {
    velmo::util::riga::Regole prima = velmo::util::riga::regole();
    ~RegoleDelNegozio() { velmo::util::riga::regole() = prima; }
};

TEST(RigheDelleFinestre, UnLimiteDellaQuantitaDelNegozioValeInOgniFinestraConRighe) {
    galleria::Campione::prepara();
    const RigaDi righe[] = {
        {"frmVenbanco", "riga", {"txtqua", "TXTQUACOLLI"}},
        {"frmVendite", "articolo", {"txtqua", "TXTQUACOLLI"}},
        // With the variants' and the adoptions' panels.
        {"frmVenprenot", "riga", {"txtqua", "TXTQUACOLLI", "txtquavar", "txtquaado"}},
        {"frmSaggi", "riga", {"txtqua", "TXTQUACOLLI"}},
        {"frmAcquisti", "corpo", {"txtqua", "TXTQUACOLLI"}},
        {"frmCarordini", "riga", {"TXTQUA", "TXTQUACOLLI"}},
        {"frmInsordini", "articolo", {"txtqua"}},
        {"frmComodo", "ddtcliente", {"TXTQUA", "TXTQUACOLLI"}},
    };
    // Not refused by the figure's own kind: the limit below is the one that refuses.
    ASSERT_TRUE(velmo::caselle::leggeCifra(QStringLiteral("1000"), velmo::util::riga::regola(Posto::Quantita)).valore);
    RegoleDelNegozio salva;
    auto& regole = velmo::util::riga::regole();
    regole.quantita = regole.quantita.conMassimo(velmo::vb::Currency::fromInt(999));
    for (const RigaDi& r : righe) {
        SCOPED_TRACE(std::string(r.finestra) + " " + r.stato);
        const galleria::Voce* voce = nullptr;
        for (const galleria::Voce& v : galleria::voci())
            if (v.finestra == QLatin1String(r.finestra) && v.stato == QLatin1String(r.stato))
                voce = &v;
        ASSERT_NE(voce, nullptr);
        const QString errore = galleria::conVoce(*voce, [&](QWidget& w) {
            for (const char* nome : r.caselle) {
                SCOPED_TRACE(nome);
                auto* c = w.findChild<QLineEdit*>(QLatin1String(nome));
                ASSERT_NE(c, nullptr);
                ASSERT_NE(velmo::caselle::regola(c), nullptr);
                EXPECT_FALSE(velmo::caselle::daDigitato(c, QStringLiteral("1000"))) << c->text().toStdString();
                EXPECT_TRUE(velmo::caselle::daDigitato(c, QStringLiteral("999")));
                EXPECT_EQ(velmo::caselle::valore(c), velmo::vb::Currency::fromInt(999)) << c->text().toStdString();
            }
        });
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    }
}

} // namespace
