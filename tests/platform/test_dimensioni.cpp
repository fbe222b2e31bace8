// A window that grows for its list grows within the main window's document area: it moves up
// where it would run past the foot, takes the area's height where it asks for more, and goes
// back to its own size, the one saved for it, when its list goes.
#include "platform/dimensioni.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmo;

namespace {

// The main window's document area under menu and toolbar, with a report window in a frame.
struct Area {
    Area() {
        area.resize(1366, 660);
        finestra = new QWidget;
        auto* lay = new QVBoxLayout(finestra);
        lay->addWidget(new QLabel(QStringLiteral("Filtri")));
        lista = new QTreeWidget;
        lista->setMinimumHeight(120);
        lay->addWidget(lista);
        cornice = area.addSubWindow(finestra);
        area.show();
        cornice->setGeometry(300, 450, 700, 200);
    }
    QRect dentro() const { return area.viewport()->rect(); }
    QMdiArea area;
    QWidget* finestra = nullptr;
    QTreeWidget* lista = nullptr;
    QMdiSubWindow* cornice = nullptr;
};

} // namespace

TEST(Dimensioni, AWindowGrowsForItsListWithinTheAreaAndGoesBackToItsOwnSize) {
    Area a;
    const QSize propria = a.cornice->size();
    const QRect area = a.dentro();
    for (int altezza : {400, 900}) {
        SCOPED_TRACE(altezza);
        forms::crescePerLista(*a.finestra, QSize(0, altezza));
        const QRect r = a.cornice->geometry();
        EXPECT_TRUE(area.contains(r)) << r.y() << "+" << r.height() << " in " << area.height();
        EXPECT_EQ(a.cornice->width(), propria.width());
        // As tall as asked, or as the area where it asks for more.
        EXPECT_EQ(a.finestra->height(), std::min(altezza, area.height() - (a.cornice->height() - a.finestra->height())));
        // Its own size is still the one it had before growing: the one saved for it.
        EXPECT_EQ(forms::misuraPropria(*a.finestra), propria);
    }
    forms::tornaAllaMisura(*a.finestra);
    EXPECT_EQ(a.cornice->size(), propria);
    EXPECT_EQ(forms::misuraPropria(*a.finestra), propria);
    EXPECT_TRUE(area.contains(a.cornice->geometry()));
}

TEST(Dimensioni, ASizeIsNeverBelowWhatTheLayoutNeedsNorPastTheArea) {
    Area a;
    a.lista->setMinimumHeight(300);
    forms::dimensiona(*a.finestra, QSize(50, 20));
    EXPECT_GE(a.finestra->height(), a.finestra->minimumSizeHint().height());
    EXPECT_GE(a.finestra->width(), a.finestra->minimumSizeHint().width());
    a.cornice->move(1200, 600); // a position saved on a larger screen
    forms::dimensiona(*a.finestra, QSize());
    EXPECT_TRUE(a.dentro().contains(a.cornice->geometry()));
}
