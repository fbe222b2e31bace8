// The inventory's pages laid out with the widths of its fixed-pitch face taken from the face's
// one advance are the pages laid out with every text shaped: the same texts, cut the same way,
// at the same places, on the same pages.
#include "platform/context.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "reports/stampe_magazzino.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <random>

using namespace velmo;

namespace {

// Every page of a preview run as "kind x,y x2,y2 font text", one item a line.
QStringList pagine(const std::function<void()>& stampa, bool forma) {
    // Set before the run starts, so the whole layout is measured one way: true shapes each text,
    // false lets a fixed-pitch face use its single advance.
    print::shapeEveryText(forma);
    print::PrintRun run;
    run.reset();
    run.A_stavid = QStringLiteral("V");
    QStringList out;
    {
        print::RunScope scope{run};
        stampa();
    }
    // The switch outlives the run, so it goes back to false for whatever prints next.
    print::shapeEveryText(false);
    int n = 0;
    for (const auto& p : run.PAGINEanteprima) {
        if (!p)
            continue;
        // The page line goes into the compared list too, so an item that slips to another page
        // shows up even when its coordinates match.
        out << QStringLiteral("pagina %1").arg(++n);
        for (const print::Item& it : p->items)
            out << QStringLiteral("%1 %2,%3 %4,%5 %6 %7%8%9 %10")
                       .arg(int(it.kind))
                       .arg(it.x)
                       .arg(it.y)
                       .arg(it.x2)
                       .arg(it.y2)
                       .arg(it.font().name)
                       .arg(it.font().size)
                       .arg(it.font().bold ? QStringLiteral("b") : QString(), it.font().italic ? QStringLiteral("i") : QString())
                       .arg(it.text);
    }
    return out;
}

TEST(StampaLarghezze, TheInventorysPagesAsWithEveryTextShaped) {
    const bool cornici = ctx().STAMPAcornici;
    ctx().STAMPAcornici = true;
    // The fixed seed gives the same rows on each execution, so a failure can be reproduced.
    std::mt19937 g(11);
    // Accents, letter pairs that may join, and an e followed by a combining accent (two
    // characters, one visible letter) are where counting advances and shaping could disagree.
    const QStringList parole = {QStringLiteral("Grammatica"), QStringLiteral("ITALIANA"), QStringLiteral("per"),
                                QStringLiteral("la"), QStringLiteral("scuola"), QStringLiteral("più"),
                                QStringLiteral("CITTÀ"), QStringLiteral("dell'arte"), QStringLiteral("Vol. 2"),
                                QStringLiteral("W.W.W."), QStringLiteral("fiffl"), QStringLiteral("€ 3"),
                                QStringLiteral("e\u0301")};
    std::vector<reports::LineaLista> righe;
    for (int i = 0; i < 400; ++i) {
        QString descrizione;
        for (int k = 1 + int(g() % 9); k > 0; --k)
            descrizione += parole[int(g() % parole.size())] + QLatin1Char(' ');
        // 7919 shares no factor with 100000, so the 400 codes are all different while their length
        // varies: i = 1 gives ART7919, i = 13 gives 102947 % 100000, hence ART2947.
        const QString codice = QStringLiteral("ART%1").arg(i * 7919 % 100000);
        // The cast to a signed type comes before the subtraction, so quantities run from -20000 to
        // 179999 instead of wrapping round.
        const long long q = (long long)(g() % 200000) - 20000;
        righe.push_back({codice.toLower(), codice,
                         {i % 5 ? QStringLiteral("CC%1").arg(i) : QString(), descrizione.trimmed(), i % 3 ? QStringLiteral("PZ") : QStringLiteral("KG"),
                          QString::number(q), QStringLiteral("%1,%2").arg(g() % 9000).arg(g() % 100, 2, 10, QLatin1Char('0')),
                          QStringLiteral("%1,%2").arg(g() % 90000000).arg(g() % 100, 2, 10, QLatin1Char('0'))}});
    }
    righe.push_back({QString(), QString(), {QString(), QStringLiteral("Totale Quantità"), QString(), QStringLiteral("123456789"), QString(), QString()}});
    righe.push_back({QString(), QString(), {QString(), QStringLiteral("Totale Valore"), QString(), QString(), QString(), QStringLiteral("1234567890,12")}});
    const QStringList ditta = {QString(), QStringLiteral("Libreria Prova"), QStringLiteral("Via Roma 1"), QStringLiteral("Milano")};
    auto stampa = [&] { reports::STAMPAinventario(righe, ditta, QStringLiteral("V"), QString()); };
    const QStringList fisse = pagine(stampa, false), formate = pagine(stampa, true);
    // Restored ahead of the assertions, because a failing ASSERT returns from the test at once.
    ctx().STAMPAcornici = cornici;
    ASSERT_GT(fisse.filter(QStringLiteral("pagina ")).size(), 5);
    // Its texts took the advance: the list's face is fixed-pitch.
    double w = 0;
    // Without this the comparison could pass for nothing: a face that is not fixed-pitch would be
    // shaped in both runs.
    EXPECT_TRUE(print::textWidthFixed(print::Font{}, QStringLiteral("Totale Quantità"), w));
    // Equal sizes keep the index below valid in both lists.
    ASSERT_EQ(fisse.size(), formate.size());
    for (int i = 0; i < fisse.size(); ++i)
        ASSERT_EQ(fisse[i], formate[i]) << i;
}

} // namespace
