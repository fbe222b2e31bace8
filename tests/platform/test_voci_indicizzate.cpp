#include "platform/voci_indicizzate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardItemModel>

#include <functional>
#include <gtest/gtest.h>

using namespace velmo;

namespace {

// The same changes on a plain box and on an indexed one: every search answers the same, on a
// box searched at once and on an editable one whose index is made while nothing happens (the
// events let run after each change, so that a change after the index was made is searched too).
class Cambi : public testing::TestWithParam<bool> {};

TEST_P(Cambi, FindEveryTextAsAPlainBoxThroughEveryChange) {
    const bool inAttesa = GetParam();
    QComboBox semplice, indicizzata;
    semplice.setEditable(inAttesa);
    indicizzata.setEditable(inAttesa);
    forms::vociIndicizzate(indicizzata);
    ASSERT_NE(indicizzata.model(), nullptr);
    const std::vector<std::pair<const char*, std::function<void(QComboBox&)>>> cambi = {
        {"riempita",
         [](QComboBox& c) {
             QStringList voci;
             for (int i = 0; i < 3000; ++i)
                 voci << QStringLiteral("Cliente %1  --(C%1)").arg(i, 4, 10, QLatin1Char('0'));
             voci << QStringLiteral("Rossi") << QStringLiteral("rossi") << QStringLiteral("Rossi")
                  << QStringLiteral("Società Più") << QString::fromUtf8("Stra\u00dfe \U0001F600 \U00010400");
             c.addItems(voci);
         }},
        {"una voce cambiata", [](QComboBox& c) { c.setItemText(5, QStringLiteral("Bianchi")); }},
        {"una voce tolta", [](QComboBox& c) { c.removeItem(3000); }},
        {"una voce in testa", [](QComboBox& c) { c.insertItem(0, QStringLiteral("Rossi")); }},
        {"una voce cambiata dalla lista",
         [](QComboBox& c) {
             static_cast<QStandardItemModel*>(c.model())->item(7)->setText(QStringLiteral("Verdi"));
         }},
        {"ordinata", [](QComboBox& c) { c.model()->sort(0, Qt::DescendingOrder); }},
        {"svuotata", [](QComboBox& c) { c.clear(); }},
        {"riempita di nuovo", [](QComboBox& c) { c.addItems({QStringLiteral("Neri"), QStringLiteral("Bianchi")}); }},
    };
    const QStringList cercati = {QStringLiteral("Cliente 0000  --(C0000)"), QStringLiteral("Cliente 2999  --(C2999)"),
                                 QStringLiteral("cliente 0001  --(c0001)"), QStringLiteral("Cliente 0005  --(C0005)"),
                                 QStringLiteral("Bianchi"), QStringLiteral("Rossi"), QStringLiteral("rossi"),
                                 QStringLiteral("ROSSI"), QStringLiteral("Verdi"), QStringLiteral("Neri"),
                                 QStringLiteral("Cliente"), QString(), QStringLiteral("SOCIETÀ PIÙ"),
                                 QString::fromUtf8("STRASSE \U0001F600 \U00010428"),
                                 QString::fromUtf8("STRA\u1E9EE \U0001F600 \U00010428")};
    const Qt::MatchFlags modi[] = {Qt::MatchFixedString | Qt::MatchCaseSensitive, Qt::MatchFixedString,
                                   Qt::MatchFixedString | Qt::MatchWrap,
                                   Qt::MatchExactly, Qt::MatchStartsWith | Qt::MatchCaseSensitive};
    for (const auto& [nome, cambio] : cambi) {
        cambio(semplice);
        cambio(indicizzata);
        if (inAttesa)
            QCoreApplication::processEvents();
        ASSERT_EQ(indicizzata.count(), semplice.count()) << nome;
        for (const QString& t : cercati)
            for (const Qt::MatchFlags m : modi)
                EXPECT_EQ(indicizzata.findText(t, m), semplice.findText(t, m))
                    << nome << ": \"" << qPrintable(t) << "\" " << int(m);
    }
}

INSTANTIATE_TEST_SUITE_P(VociIndicizzate, Cambi, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "InAttesa" : "Subito"; });

// An editable box whose typed text is one of its entries, in any case, picks that entry when
// it is left, as a plain box does; a text of no entry stays as typed.
TEST(VociIndicizzate, TheTypedEntryIsPickedWhenTheBoxIsLeft) {
    QComboBox semplice, box;
    forms::vociIndicizzate(box);
    forms::vociIndicizzate(box); // a second call keeps the list and its entries
    for (QComboBox* c : {&semplice, &box}) {
        c->setEditable(true);
        c->addItems({QStringLiteral("Bianchi  --(B1)"), QStringLiteral("Rossi  --(R1)")});
    }
    forms::vociIndicizzate(box);
    ASSERT_EQ(box.count(), 2);
    for (const char* scritto : {"Rossi  --(R1)", "bianchi  --(b1)", "Verdi  --(V1)"})
        for (QComboBox* c : {&semplice, &box}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString::fromUtf8(scritto));
            emit c->lineEdit()->editingFinished();
            if (c == &box) {
                EXPECT_EQ(box.currentIndex(), semplice.currentIndex()) << scritto;
                EXPECT_EQ(box.currentText(), semplice.currentText()) << scritto;
            }
        }
    EXPECT_EQ(box.currentText(), QStringLiteral("Verdi  --(V1)"));
}

} // namespace
