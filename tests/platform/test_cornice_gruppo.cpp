#include "platform/cornice_gruppo.h"
#include "platform/disegno_celle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>

using namespace velmo;

namespace {

// Two boxes in two windows alike, off the window's corner, each with a label; one drawn in bands.
struct Coppia {
    QWidget finestre[2];
    QGroupBox* riquadri[2];
    explicit Coppia(int altezza) {
        for (int i = 0; i < 2; ++i) {
            finestre[i].resize(260, altezza + 30);
            riquadri[i] = new QGroupBox(QStringLiteral("Scheda"), &finestre[i]);
            riquadri[i]->setGeometry(11, 17, 230, altezza);
            auto* l = new QVBoxLayout(riquadri[i]);
            l->addWidget(new QLabel(QStringLiteral("Saldo 1.234,56")));
        }
        forms::corniceAFasce(*riquadri[1]);
    }
    template <typename F> void entrambi(F f) {
        for (QGroupBox* g : riquadri)
            f(*g);
    }
    // The whole window, and a part of it as a repaint of a region draws it.
    bool uguali() {
        if (finestre[0].grab().toImage() != finestre[1].grab().toImage())
            return false;
        const QRegion parte = QRegion(5, 40, 120, 150) + QRegion(200, 0, 60, finestre[0].height());
        QImage parziali[2];
        for (int i = 0; i < 2; ++i) {
            QPixmap p(finestre[i].size());
            p.fill(Qt::magenta);
            finestre[i].render(&p, QPoint(), parte);
            parziali[i] = p.toImage();
        }
        return parziali[0] == parziali[1];
    }
};

// A box through what a window does to it, at heights around the raster painter's share and far
// above it: with and without a title, checkable, flat, disabled, other and see-through colours.
TEST(CorniceAFasce, ABoxDrawsAsAPlainOneThroughEveryChange) {
    for (int altezza : {30, 47, 48, 95, 96, 97, 130, 641, 1283}) {
        Coppia c(altezza);
        EXPECT_NE(c.riquadri[1]->style(), c.riquadri[0]->style());
        // The box's own children keep the application's style.
        EXPECT_EQ(c.riquadri[1]->findChild<QLabel*>()->style(), QApplication::style());
        const std::vector<std::pair<const char*, std::function<void(QGroupBox&)>>> passi = {
            {"con titolo", [](QGroupBox&) {}},
            {"senza titolo", [](QGroupBox& g) { g.setTitle(QString()); }},
            {"spuntabile", [](QGroupBox& g) { g.setTitle(QStringLiteral("Filtri")); g.setCheckable(true); }},
            {"tolta la spunta", [](QGroupBox& g) { g.setChecked(false); }},
            {"piatto", [](QGroupBox& g) { g.setCheckable(false); g.setFlat(true); }},
            {"non piatto", [](QGroupBox& g) { g.setFlat(false); }},
            {"spento", [](QGroupBox& g) { g.setEnabled(false); }},
            {"acceso", [](QGroupBox& g) { g.setEnabled(true); }},
            {"altri colori",
             [](QGroupBox& g) {
                 QPalette p = g.palette();
                 p.setColor(QPalette::Window, QColor(250, 240, 120));
                 p.setColor(QPalette::Button, QColor(40, 90, 200));
                 g.setPalette(p);
                 g.setAutoFillBackground(true);
             }},
            {"colori trasparenti",
             [](QGroupBox& g) {
                 QPalette p = g.palette();
                 for (int r = 0; r < QPalette::NColorRoles; ++r)
                     p.setColor(QPalette::ColorRole(r), QColor(40, 200, 90, 60));
                 g.setPalette(p);
             }},
        };
        for (const auto& [nome, passo] : passi) {
            c.entrambi(passo);
            EXPECT_TRUE(c.uguali()) << nome << ", altezza " << altezza;
        }
    }
}

// A long list's box is drawn in bands from when the list is shown, wherever it was built; a box
// elsewhere in the window is left to the application's style.
TEST(CorniceAFasce, TheBoxesAroundALongListFromItsShow) {
    QWidget finestra;
    auto* esterno = new QGroupBox(QStringLiteral("Scheda"), &finestra);
    auto* interno = new QGroupBox(esterno);
    auto* altro = new QGroupBox(QStringLiteral("Filtri"), &finestra);
    auto* lista = new QTableView;
    forms::disegnoCelle(*lista);
    (new QVBoxLayout(interno))->addWidget(lista);
    (new QVBoxLayout(esterno))->addWidget(interno);
    auto* l = new QVBoxLayout(&finestra);
    l->addWidget(altro);
    l->addWidget(esterno);
    EXPECT_EQ(esterno->style(), QApplication::style());
    finestra.show();
    EXPECT_NE(esterno->style(), QApplication::style());
    EXPECT_EQ(interno->style(), esterno->style());
    EXPECT_EQ(altro->style(), QApplication::style());
    EXPECT_EQ(lista->style(), QApplication::style());
}

} // namespace
