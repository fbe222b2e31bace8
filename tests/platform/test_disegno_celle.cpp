// The cells of the long lists drawn as the style's own item drawing draws them, pixel for pixel,
// in the two kinds of view the lists are (a card's tree, a register's table) and in the states a
// shop meets: texts left and right, too wide for their column, a chosen row, scrolled, the window
// disabled while a print's preview is open, their words wrapped or not.
#include "platform/disegno_celle.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace velmo::forms {
namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The view as the style's own item drawing shows it and as its own drawing does: "" when equal.
QString differenza(QAbstractItemView& vista) {
    auto immagine = [&] {
        vista.viewport()->update();
        return vista.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage propria = immagine();
    QAbstractItemDelegate* delegato = vista.itemDelegate();
    QStyledItemDelegate stile;
    vista.setItemDelegate(&stile);
    const QImage attesa = immagine();
    vista.setItemDelegate(delegato);
    if (propria.size() != attesa.size())
        return S("misure diverse");
    int diverse = 0;
    QPoint prima(-1, -1);
    for (int y = 0; y < attesa.height(); ++y)
        for (int x = 0; x < attesa.width(); ++x)
            if (propria.pixel(x, y) != attesa.pixel(x, y) && diverse++ == 0)
                prima = QPoint(x, y);
    return diverse == 0 ? QString()
                        : QStringLiteral("%1 punti diversi, il primo in %2,%3").arg(diverse).arg(prima.x()).arg(prima.y());
}

// Rows of a register: dates, names, a number too long for its column, amounts on the right.
void riempi(QStandardItemModel& m) {
    m.setColumnCount(5);
    m.setHorizontalHeaderLabels({S("Data"), S("Ragione sociale"), S("Documento"), S("Imponibile"), S("Totale")});
    for (int i = 0; i < 80; ++i) {
        QList<QStandardItem*> riga{
            new QStandardItem(S("%1-03-24").arg(1 + i % 28, 2, 10, QLatin1Char('0'))),
            new QStandardItem(i == 3 ? S("Una ragione sociale lunga che la colonna non tiene intera") : S("Editore %1 àè").arg(i)),
            new QStandardItem(S("FT A%1").arg(i * 37)),
            new QStandardItem(S("%1,%2").arg(i * 13).arg(i % 100, 2, 10, QLatin1Char('0'))),
            new QStandardItem(i == 5 ? QString() : S("  %1,00").arg(i * 17))};
        for (int c = 3; c < 5; ++c)
            riga[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m.appendRow(riga);
    }
}

TEST(DisegnoCelle, CellsDrawnAsTheStyleDrawsThemInATreeAndInATable) {
    struct Vista {
        const char* nome;
        std::function<QAbstractItemView*(QWidget*)> crea;
    } viste[] = {
        {"albero", [](QWidget* p) {
             auto* v = new QTreeView(p);
             v->setRootIsDecorated(false);
             v->setUniformRowHeights(true);
             v->setAllColumnsShowFocus(true);
             return v;
         }},
        {"tabella", [](QWidget* p) {
             auto* v = new QTableView(p);
             v->setSelectionBehavior(QAbstractItemView::SelectRows);
             v->verticalHeader()->setVisible(false);
             v->verticalHeader()->setDefaultSectionSize(18);
             return v;
         }},
        // Rows tall enough for a name wrapped on two lines, one that needs three cut short.
        {"tabella a righe alte", [](QWidget* p) {
             auto* v = new QTableView(p);
             v->setWordWrap(true);
             v->verticalHeader()->setVisible(false);
             v->verticalHeader()->setDefaultSectionSize(2 * v->fontMetrics().lineSpacing() + 4);
             return v;
         }},
        {"albero che va a capo", [](QWidget* p) {
             auto* v = new QTreeView(p);
             v->setRootIsDecorated(false);
             v->setWordWrap(true);
             return v;
         }},
    };
    for (const Vista& k : viste) {
        QWidget finestra;
        auto* lay = new QVBoxLayout(&finestra);
        QStandardItemModel modello;
        riempi(modello);
        QAbstractItemView* vista = k.crea(&finestra);
        vista->setModel(&modello);
        vista->setAlternatingRowColors(true);
        vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        disegnoCelle(*vista);
        if (auto* t = qobject_cast<QTableView*>(vista))
            t->setColumnWidth(1, t->fontMetrics().horizontalAdvance(S("Una ragione sociale lunga che")) + 12);
        lay->addWidget(vista);
        finestra.resize(760, 380);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra)) << k.nome;
        struct Stato {
            const char* nome;
            std::function<void()> imposta;
        } stati[] = {
            {"come si apre", [] {}},
            {"riga scelta", [&] { vista->selectionModel()->select(modello.index(2, 0), QItemSelectionModel::Select |
                                                                                           QItemSelectionModel::Rows); }},
            {"riga corrente con il fuoco", [&] {
                 vista->setFocus();
                 vista->setCurrentIndex(modello.index(3, 1));
             }},
            {"in fondo", [&] { vista->scrollToBottom(); }},
            {"finestra disabilitata", [&] { finestra.setEnabled(false); }},
            {"abilitata di nuovo", [&] { finestra.setEnabled(true); }},
        };
        for (const Stato& s : stati) {
            s.imposta();
            QCoreApplication::processEvents();
            EXPECT_EQ(differenza(*vista), QString()) << k.nome << ", " << s.nome;
        }
        // Its model taking other rows, it draws those as the style does too.
        modello.clear();
        riempi(modello);
        QCoreApplication::processEvents();
        EXPECT_EQ(differenza(*vista), QString()) << k.nome << ", altre righe";
    }
}

} // namespace
} // namespace velmo::forms
