// The VAT register's pages laid out with the widths of its fixed-pitch face taken from the
// face's one advance are the pages laid out with every text shaped: the same texts, cut the same
// way, at the same places, on the same pages, for sales and purchases.
#include "accounting/registri_iva.h"
#include "accounting/stampe_registri.h"
#include "fixture_registri.h"
#include "platform/printer.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

class RegistroLarghezze : public test::RegistriTest {
protected:
    void TearDown() override {
        print::shapeEveryText(false);
        test::RegistriTest::TearDown();
    }
    // Every page of the register's preview as "kind x,y x2,y2 font text", one item a line.
    QStringList impaginato(const std::vector<RigaRaggruppata>& righe, const char* registro, bool forma) {
        print::shapeEveryText(forma);
        test::Anteprima a;
        a.call.RIGHEintestazione[1] = QStringLiteral("Libreria dell'Àncora");
        a.call.RIGHEintestazione[4] = QStringLiteral("IT01234567890");
        stampaRegistroIva(a.call, righe, QLatin1String(registro), QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
        print::shapeEveryText(false);
        QStringList out;
        for (int p = 0; p < pagine(a.run); ++p) {
            out << QStringLiteral("pagina %1").arg(p + 1);
            for (const print::Item& it : a.run.PAGINEanteprima[size_t(p)]->items)
                out << QStringLiteral("%1 %2,%3 %4,%5 %6 %7%8 %9")
                           .arg(int(it.kind))
                           .arg(it.x)
                           .arg(it.y)
                           .arg(it.x2)
                           .arg(it.y2)
                           .arg(it.font().name)
                           .arg(it.font().size)
                           .arg(it.font().bold ? QStringLiteral("b") : QString())
                           .arg(it.text);
        }
        return out;
    }
};

TEST_F(RegistroLarghezze, TheRegistersPagesAsWithEveryTextShaped) {
    static const char* const nomi[] = {"ROSSI MARIO", "Cartoleria dell'Università di Bologna S.R.L.", "Bianchi & C.", "ÉDITIONS",
                                       "W", "LIBRERIA FIFFL"};
    for (int i = 0; i < 300; ++i) {
        const QString cliente = QStringLiteral("C%1").arg(i % 6);
        if (i < 6)
            parte("vlm_cl", qPrintable(cliente), nomi[i]);
        const QString fat = i % 7 == 0 ? QStringLiteral("FT/%1/NUMERO LUNGO").arg(i) : QString::number(i + 1);
        const QString data = QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate);
        documento(i % 9 == 0 ? "NC" : "VF", 100 + i, qPrintable(data), qPrintable(cliente), qPrintable(fat),
                  {{"22", 100.0 + i * 13.37, (100.0 + i * 13.37) * 0.22}, {i % 5 ? nullptr : "4", 12.5 * i, 0.5 * i}});
    }
    const Registro r = [&] {
        ParametriRegistro p;
        p.registro = QStringLiteral("V");
        p.txtdat1 = QStringLiteral("01/01/2025");
        p.txtdat2 = QStringLiteral("31/12/2025");
        return CARICAregistro(*arc, p);
    }();
    ASSERT_GT(r.documenti, 200);
    for (const char* registro : {"V", "A"}) {
        const QStringList fisse = impaginato(r.righe, registro, false), formate = impaginato(r.righe, registro, true);
        ASSERT_GT(fisse.filter(QStringLiteral("pagina ")).size(), 3);
        ASSERT_EQ(fisse.size(), formate.size());
        for (int i = 0; i < fisse.size(); ++i)
            ASSERT_EQ(fisse[i], formate[i]) << registro << " " << i;
    }
}

} // namespace
