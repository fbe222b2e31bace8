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

// The runs of `visibile` on the device lines of a box's lines [da, a), counted line by line.
int corse(const QRegion& visibile, int cima, int da, int a, int rapporto) {
    int n = 0;
    for (int y = cima + da * rapporto; y < cima + a * rapporto; ++y)
        for (const QRect& r : visibile)
            n += r.top() <= y && y <= r.bottom();
    return n;
}

// The bands of a box: no band past the painter's share, none that could have taken the next
// line, whatever the box's place, opaque children, hidden parts and pixel ratio.
TEST(CorniceAFasce, BandsHoldTheMostRunsBelowThePaintersShare) {
    const QRegion lista = QRegion(0, 100, 600, 400) - QRegion(10, 130, 580, 340);
    const QRegion dueListe = QRegion(0, 100, 600, 400) - QRegion(10, 130, 280, 340) - QRegion(300, 130, 290, 340);
    struct Caso {
        const char* nome;
        QRegion visibile;
        int cima, righe, rapporto;
    };
    const std::vector<Caso> casi = {
        {"tutto", QRegion(0, 0, 600, 300), 0, 300, 1},
        {"con una lista", lista, 100, 400, 1},
        {"con due liste", dueListe, 100, 400, 1},
        {"scoperto solo in alto e in basso", QRegion(0, 7, 600, 20) + QRegion(0, 380, 600, 27), 7, 400, 1},
        {"nulla da disegnare", QRegion(), 0, 250, 1},
        {"doppi pixel", QRegion(0, 40, 1200, 800) - QRegion(20, 100, 1160, 680), 40, 400, 2},
        {"una riga sola", QRegion(0, 0, 10, 1), 0, 1, 1},
    };
    for (const Caso& c : casi) {
        const std::vector<int> t = forms::tagliFasce(c.visibile, c.cima, c.righe, c.rapporto);
        ASSERT_GE(t.size(), 2u) << c.nome;
        EXPECT_EQ(t.front(), 0) << c.nome;
        EXPECT_EQ(t.back(), c.righe) << c.nome;
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            ASSERT_LT(t[i], t[i + 1]) << c.nome;
            EXPECT_LE(corse(c.visibile, c.cima, t[i], t[i + 1], c.rapporto), forms::kCorseInFascia)
                << c.nome << ", fascia " << t[i];
            if (i + 2 < t.size()) {
                EXPECT_GT(corse(c.visibile, c.cima, t[i], t[i + 1] + 1, c.rapporto), forms::kCorseInFascia)
                    << c.nome << ", fascia " << t[i];
            }
        }
    }
    // A box on a plain surface takes 95 lines a band, one with its list's two runs a line 47.
    EXPECT_EQ(forms::tagliFasce(QRegion(0, 0, 600, 300), 0, 300, 1), (std::vector<int>{0, 95, 190, 285, 300}));
    EXPECT_EQ(forms::tagliFasce(QRegion(), 0, 250, 1), (std::vector<int>{0, 250}));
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
