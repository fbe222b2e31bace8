// The step before a row is written: the completion of the figures as each kind of write takes
// them, and the rules in force asked in order, the first refusal shown and final.
#include "posting/prima_della_riga.h"

#include "posting/riga_magazzino.h"

#include "platform/dialogs.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velmo;
using posting::Completamento;
using posting::RigaBanco;
using velmo::testing::DialogsTest;
using vb::Currency;

namespace {

class PrimaDellaRiga : public DialogsTest {};

// A row as the binding reads it from boxes holding these texts.
RigaBanco digitata(const char* qua, const char* pre, const char* sco1, const char* peso) {
    RigaBanco r;
    r.TXTCODART = QStringLiteral("LIB1");
    r.quantita = posting::cifraCampo(QString::fromLatin1(qua));
    r.prezzo = posting::cifraCampo(QString::fromLatin1(pre));
    r.sconto1 = posting::cifraCampo(QString::fromLatin1(sco1));
    r.peso = posting::cifraCampo(QString::fromLatin1(peso));
    return r;
}

} // namespace

TEST_F(PrimaDellaRiga, EachKindOfWriteCompletesTheFiguresItsOwnWay) {
    struct Caso {
        const char* nome;
        Completamento c;
        const char *qua, *pre, *sco1, *peso;
        const char *quaDopo, *preDopo, *sco1Dopo, *pesoDopo;
    } casi[] = {
        {"new row, empty", Completamento::nuova, "", "", "", "", "1", "0", "0", "0"},
        {"new row, quantity 0", Completamento::nuova, "0", "12,50", "x", "0,3", "1", "12,50", "0", "0,3"},
        {"new row, typed", Completamento::nuova, "3", "-2", "10", "1", "3", "-2", "10", "1"},
        {"rewritten row keeps a 0", Completamento::modificata, "0", "", "x", "", "0", "0", "0", "0"},
        {"rewritten row, typed", Completamento::modificata, "2", "9,9", "5", "0,1", "2", "9,9", "5", "0,1"},
        {"the writer's own", Completamento::propria, "", "x", "", "y", "", "x", "", "y"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RigaBanco r = digitata(k.qua, k.pre, k.sco1, k.peso);
        ASSERT_TRUE(posting::primaDellaRiga(r, QStringLiteral("F9"), k.c));
        EXPECT_EQ(r.quantita, posting::cifraCampo(QString::fromLatin1(k.quaDopo)));
        EXPECT_EQ(r.prezzo, posting::cifraCampo(QString::fromLatin1(k.preDopo)));
        EXPECT_EQ(r.sconto1, posting::cifraCampo(QString::fromLatin1(k.sco1Dopo)));
        EXPECT_EQ(r.peso, posting::cifraCampo(QString::fromLatin1(k.pesoDopo)));
    }
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(PrimaDellaRiga, RulesInForceSeeTheCompletedFiguresAndTheFirstRefusalIsFinal) {
    QStringList chiamate;
    std::optional<posting::CifreRiga> viste;
    RigaBanco r = digitata("", "12,50", "", "");
    {
        posting::RegolaInVigore prima([&](const posting::RigaDaScrivere& d) {
            chiamate << QStringLiteral("prima ") + d.tasto;
            viste = d.cifre;
            return d.cifre.prezzo > Currency::fromInt(10) ? QStringLiteral("Attenzione: prezzo oltre 10 euro.")
                                                          : QString();
        });
        posting::RegolaInVigore seconda([&](const posting::RigaDaScrivere& d) {
            chiamate << QStringLiteral("seconda ") + d.codice;
            return QStringLiteral("Attenzione: seconda regola.");
        });
        posting::RegolaInVigore terza([&](const posting::RigaDaScrivere&) {
            chiamate << QStringLiteral("terza");
            return QString();
        });
        dlg->expectMsgBox(QStringLiteral("Attenzione: prezzo oltre 10 euro."), dialogs::vbOK);
        EXPECT_FALSE(posting::primaDellaRiga(r, QStringLiteral("F6")));
        EXPECT_EQ(chiamate, QStringList{QStringLiteral("prima F6")});
        // The rule read figures, not text: the quantity left empty is the one piece written.
        ASSERT_TRUE(viste);
        EXPECT_EQ(viste->quantita, Currency::fromInt(1));
        EXPECT_EQ(viste->prezzo, Currency::parse(QStringLiteral("12.50")));
        EXPECT_EQ(viste->sconto1, Currency());
        EXPECT_EQ(r.quantita, Currency::fromInt(1)); // completed all the same

        // Within the first rule, the second is asked, in the order they came into force, and its
        // refusal ends the round.
        r.prezzo = vb::Currency::fromInt(8);
        chiamate.clear();
        dlg->expectMsgBox(QStringLiteral("Attenzione: seconda regola."), dialogs::vbOK);
        EXPECT_FALSE(posting::primaDellaRiga(r, QStringLiteral("F9")));
        EXPECT_EQ(chiamate, (QStringList{QStringLiteral("prima F9"), QStringLiteral("seconda LIB1")}));
    }
    // Out of force, no rule is asked.
    chiamate.clear();
    EXPECT_TRUE(posting::primaDellaRiga(r, QStringLiteral("F9")));
    EXPECT_TRUE(chiamate.isEmpty());
    EXPECT_EQ(dlg->messages().size(), 2);
}
