#include "fixture.h"

#include "lookup/combo_attributi.h"
#include "util/edition.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;
using namespace velmo::lookup;

namespace {

class ComboTest : public test::ArticoliTest {
protected:
    // A window with combo boxes of these names.
    std::unique_ptr<QWidget> finestra(const QString& nome, const QStringList& box) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(nome);
        for (const QString& b : box) {
            auto* c = new QComboBox(w.get());
            c->setObjectName(b);
        }
        return w;
    }
    static QStringList voci(QWidget& w, const QString& box) {
        QStringList out;
        for (QComboBox* c : w.findChildren<QComboBox*>())
            if (c->objectName() == box)
                for (int i = 0; i < c->count(); ++i)
                    out << c->itemText(i);
        return out;
    }
    void alt(const char* tip, const char* cod, const char* des) {
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"),
                     {QString::fromLatin1(tip), cod ? QVariant(QString::fromLatin1(cod)) : QVariant(),
                      des ? QVariant(QString::fromLatin1(des)) : QVariant()});
    }
};

TEST_F(ComboTest, ArticleEditorGetsItsFixedEntriesThenTheRegistryInDescriptionOrder) {
    alt("MA", "ITA", "Italiano");
    alt("MA", "MAT", "Matematica");
    alt("MA", "ART", "Arte");
    alt("MA", "", "Senza codice");
    alt("MA", nullptr, "Codice nullo");
    alt("MA", "NUL", nullptr);
    alt("TI", "X", "Altro tipo");
    auto w = finestra(QStringLiteral("frmArticoli"), {QStringLiteral("Materie")});
    CARICAmateria(*w, QStringLiteral("frmArticoli"));
    EXPECT_EQ(voci(*w, QStringLiteral("Materie")),
              (QStringList{QStringLiteral("NESSUNA MATERIA"), QStringLiteral("AGGIORNA LISTA"), QStringLiteral(" --(NUL)"),
                           QStringLiteral("Arte --(ART)"), QStringLiteral("Italiano --(ITA)"),
                           QStringLiteral("Matematica --(MAT)")}));
    // Called again without clearing: the rows twice, the fixed entries once.
    CARICAmateria(*w, QStringLiteral("FRMARTICOLI"));
    EXPECT_EQ(voci(*w, QStringLiteral("Materie")).size(), 2 + 4 + 4);
    // A name with any other difference matches nothing.
    auto altra = finestra(QStringLiteral("x"), {QStringLiteral("Materie")});
    CARICAmateria(*altra, QStringLiteral("frmArticoli "));
    EXPECT_TRUE(voci(*altra, QStringLiteral("Materie")).isEmpty());
}

TEST_F(ComboTest, NoRowWithACodeLeavesTheComboEmpty) {
    alt("CA", "", "Senza codice");
    auto w = finestra(QStringLiteral("frmArticoli"), {QStringLiteral("Categorie"), QStringLiteral("Gruppo")});
    CARICAcategoria(*w, QStringLiteral("frmArticoli"));
    CARICAgruppo(*w, QStringLiteral("frmArticoli"));
    EXPECT_TRUE(voci(*w, QStringLiteral("Categorie")).isEmpty());
    EXPECT_TRUE(voci(*w, QStringLiteral("Gruppo")).isEmpty());
    // No archive open: nothing at all.
    alt("CA", "LIB", "Libri");
    ctx().DBazienda.reset();
    CARICAcategoria(*w, QStringLiteral("frmArticoli"));
    EXPECT_TRUE(voci(*w, QStringLiteral("Categorie")).isEmpty());
}

TEST_F(ComboTest, TeacherRegistryFillsFiveSubjectBoxes) {
    alt("MA", "ITA", "Italiano");
    alt("MA", "ART", "Arte");
    QStringList box;
    for (int i = 1; i <= 5; ++i)
        box << QStringLiteral("MATERIA%1").arg(i);
    auto w = finestra(QStringLiteral("frmInsegnanti"), box);
    CARICAmateria(*w, QStringLiteral("frmInsegnanti"));
    EXPECT_EQ(voci(*w, QStringLiteral("MATERIA1")), (QStringList{QStringLiteral("Arte --(ART)"), QStringLiteral("Italiano --(ITA)")}));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(voci(*w, QStringLiteral("MATERIA%1").arg(i)),
                  (QStringList{QStringLiteral("NESSUNA MATERIA"), QStringLiteral("Arte --(ART)"), QStringLiteral("Italiano --(ITA)")}));
}

TEST_F(ComboTest, FiltersGetTheirOwnFirstEntries) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ZAN', 'Zanichelli'), ('MON', 'Mondadori')"));
    alt("MA", "ITA", "Italiano");
    alt("PR", "SALDI", "Saldi");
    auto w = finestra(QStringLiteral("frmParametriart"),
                      {QStringLiteral("Produttore"), QStringLiteral("MATERIA"), QStringLiteral("promozioni")});
    CARICAproduttori(*w, QStringLiteral("frmParametriart"));
    CARICAmateria(*w, QStringLiteral("frmParametriart"));
    CARICApromozioni(*w, QStringLiteral("frmParametriart"));
    EXPECT_EQ(voci(*w, QStringLiteral("Produttore")),
              (QStringList{QStringLiteral("Tutti"), QStringLiteral("Tutti gli articoli senza produttore  --(-999999)"),
                           QStringLiteral("Mondadori --(MON)"), QStringLiteral("Zanichelli --(ZAN)")}));
    EXPECT_EQ(voci(*w, QStringLiteral("MATERIA")).value(0), QStringLiteral("Tutte"));
    EXPECT_EQ(voci(*w, QStringLiteral("promozioni")).value(0), QStringLiteral("Nessuna promozione"));

    auto ins = finestra(QStringLiteral("frmSTAins"), {QStringLiteral("CMBmateria")});
    CARICAmateria(*ins, QStringLiteral("FRMSTAINS"));
    EXPECT_EQ(voci(*ins, QStringLiteral("CMBmateria")),
              (QStringList{QStringLiteral("Tutte le materie --(TT)"), QStringLiteral("Italiano --(ITA)")}));

    // A combo that already holds entries gets no fixed entries.
    auto ado = finestra(QStringLiteral("frmConsado"), {QStringLiteral("Produttore")});
    ado->findChild<QComboBox*>()->addItem(QStringLiteral("già qui"));
    CARICAproduttori(*ado, QStringLiteral("frmConsado"));
    EXPECT_EQ(voci(*ado, QStringLiteral("Produttore")),
              (QStringList{QStringLiteral("già qui"), QStringLiteral("Mondadori --(MON)"), QStringLiteral("Zanichelli --(ZAN)")}));
}

TEST_F(ComboTest, ReducedEditionKnowsOnlyItsWindows) {
    alt("MA", "ITA", "Italiano");
    auto w = finestra(QStringLiteral("frmParametriart"), {QStringLiteral("MATERIA")});
    auto ado = finestra(QStringLiteral("frmConsado"), {QStringLiteral("MATERIA")});
    util::setCurrentEdition(util::Edition::Velmobase);
    CARICAmateria(*w, QStringLiteral("frmParametriart"));
    CARICAmateria(*ado, QStringLiteral("frmConsado"));
    util::setCurrentEdition(util::Edition::Velmomax);
    EXPECT_TRUE(voci(*w, QStringLiteral("MATERIA")).isEmpty());
    EXPECT_EQ(voci(*ado, QStringLiteral("MATERIA")),
              (QStringList{QStringLiteral("Tutte le materie"), QStringLiteral("AGGIORNA LISTA"), QStringLiteral("Italiano --(ITA)")}));
}

} // namespace
