#include "platform/barra_scorrimento.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

using namespace velmo;

namespace {

// Two bars in two windows alike, at a place off the window's corner; one drawn from pictures.
struct Coppia {
    QWidget finestre[2];
    QScrollBar* barre[2];
    explicit Coppia(int altezza) {
        for (int i = 0; i < 2; ++i) {
            finestre[i].resize(40, altezza + 20);
            barre[i] = new QScrollBar(Qt::Vertical, &finestre[i]);
            barre[i]->setGeometry(13, 7, 14, altezza);
        }
        forms::barraDaImmagine(*barre[1]);
    }
    template <typename F> void entrambe(F f) {
        for (QScrollBar* b : barre)
            f(*b);
    }
    bool uguali() { return finestre[0].grab().toImage() == finestre[1].grab().toImage(); }
};

// The bar of a list through what a list does to it: heights around the raster painter's share
// and far above it, ranges, values to both ends and back (a picture of each state, met again),
// disabled, another palette.
TEST(BarraDaImmagine, ABarDrawsAsAPlainOneThroughEveryChange) {
    for (int altezza : {30, 95, 96, 319, 1283}) {
        Coppia c(altezza);
        EXPECT_NE(c.barre[1]->style(), c.barre[0]->style());
        const std::vector<std::pair<const char*, std::function<void(QScrollBar&)>>> passi = {
            {"vuota", [](QScrollBar& b) { b.setRange(0, 0); }},
            {"diecimila righe", [](QScrollBar& b) { b.setRange(0, 9990); b.setPageStep(12); }},
            {"in fondo", [](QScrollBar& b) { b.setValue(9990); }},
            {"a metà", [](QScrollBar& b) { b.setValue(4321); }},
            {"in cima di nuovo", [](QScrollBar& b) { b.setValue(0); }},
            {"spenta", [](QScrollBar& b) { b.setEnabled(false); }},
            {"accesa", [](QScrollBar& b) { b.setEnabled(true); }},
            {"poche righe", [](QScrollBar& b) { b.setRange(0, 3); b.setPageStep(300); }},
            {"altri colori",
             [](QScrollBar& b) {
                 QPalette p = b.palette();
                 p.setColor(QPalette::Window, QColor(250, 240, 120));
                 p.setColor(QPalette::Button, QColor(40, 90, 200));
                 b.setPalette(p);
             }},
            {"colori trasparenti",
             [](QScrollBar& b) {
                 QPalette p = b.palette();
                 for (int r = 0; r < QPalette::NColorRoles; ++r)
                     p.setColor(QPalette::ColorRole(r), QColor(40, 200, 90, 0));
                 b.setPalette(p);
             }},
            {"trasparente in fondo", [](QScrollBar& b) { b.setValue(9990); }},
            {"diecimila righe ancora", [](QScrollBar& b) { b.setRange(0, 9990); b.setValue(17); }},
        };
        for (const auto& [nome, passo] : passi) {
            c.entrambe(passo);
            EXPECT_TRUE(c.uguali()) << nome << ", altezza " << altezza;
        }
    }
}

// A window that draws a bar's option through a style, as a bar's own paint does.
struct Tela : QWidget {
    const QStyle* stile = nullptr;
    QStyleOptionSlider o;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        stile->drawComplexControl(QStyle::CC_ScrollBar, &o, &p, this);
    }
};

// The states a mouse gives a bar, each drawn as the style draws it: a state's picture is not
// another's.
TEST(BarraDaImmagine, PressedAndHoveredPartsAreTheirOwnPictures) {
    QScrollBar conImmagini(Qt::Vertical);
    forms::barraDaImmagine(conImmagini);
    Tela tele[2];
    tele[0].stile = QApplication::style();
    tele[1].stile = conImmagini.style();
    const std::vector<std::pair<QStyle::State, QStyle::SubControls>> stati = {
        {QStyle::State_Enabled, QStyle::SC_None},
        {QStyle::State_Enabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider},
        {QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider},
        {QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine},
        {QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSubLine},
        {QStyle::State_Enabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarAddPage},
        {QStyle::State_None, QStyle::SC_None},
    };
    // A colour group the state does not tell: the same palette drawn disabled and not.
    for (int valore : {0, 5000, 9990, 5000})
        for (const auto& [stato, attivi] : stati)
            for (QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Disabled}) {
                for (Tela& t : tele) {
                    t.resize(14, 319);
                    t.o.initFrom(&t);
                    t.o.palette.setCurrentColorGroup(gruppo);
                    t.o.rect = t.rect();
                    t.o.orientation = Qt::Vertical;
                    t.o.minimum = 0;
                    t.o.maximum = 9990;
                    t.o.sliderPosition = t.o.sliderValue = valore;
                    t.o.pageStep = 12;
                    t.o.singleStep = 1;
                    t.o.state = stato;
                    t.o.subControls = QStyle::SC_All;
                    t.o.activeSubControls = attivi;
                }
                EXPECT_TRUE(tele[0].grab().toImage() == tele[1].grab().toImage())
                    << "valore " << valore << ", stato " << uint(stato) << ", parti " << uint(attivi) << ", gruppo "
                    << int(gruppo);
            }
}

} // namespace
