#include "reports/lista_report.h"

#include "platform/dimensioni.h"
#include "util/module1.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace velmo::reports {

namespace {
constexpr int kRuoloTag = Qt::UserRole + 1;
}

void preparaLista(QTreeWidget& lista, const std::vector<ColonnaReport>& colonne) {
    lista.clear();
    lista.setSortingEnabled(false);
    lista.setRootIsDecorated(false);
    lista.setUniformRowHeights(true);
    lista.setAllColumnsShowFocus(true);
    lista.setAlternatingRowColors(true);
    lista.setColumnCount(int(colonne.size()));
    QStringList titoli;
    for (const ColonnaReport& c : colonne)
        titoli << c.titolo;
    lista.setHeaderLabels(titoli);
    for (int i = 0; i < int(colonne.size()); ++i) {
        lista.setColumnWidth(i, colonne[size_t(i)].larghezza / util::TWIPS_PER_PIXEL);
        lista.headerItem()->setTextAlignment(
            i, (colonne[size_t(i)].destra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    lista.header()->setSectionsClickable(true);
}

void riempieLista(QTreeWidget& lista, const std::vector<RigaReport>& righe) {
    const int n = lista.columnCount();
    std::vector<Qt::Alignment> allinea(size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i)
        allinea[size_t(i)] = Qt::Alignment(lista.headerItem()->textAlignment(i));
    QList<QTreeWidgetItem*> voci;
    voci.reserve(qsizetype(righe.size()));
    for (const RigaReport& r : righe) {
        auto* it = new QTreeWidgetItem;
        it->setText(0, r.testo);
        it->setData(0, kRuoloTag, r.tag);
        for (int c = 0; c < r.celle.size(); ++c) {
            it->setText(c + 1, r.celle[c]);
            if (c + 1 < n)
                it->setTextAlignment(c + 1, allinea[size_t(c + 1)]);
        }
        voci << it;
    }
    lista.addTopLevelItems(voci);
    // Columns as wide as their texts (the first rows tell: a list can hold an archive).
    const QFontMetrics fm(lista.font());
    for (int c = 0; c < n; ++c) {
        int larga = fm.horizontalAdvance(lista.headerItem()->text(c)) + 16;
        for (size_t i = 0; i < righe.size() && i < 500; ++i) {
            const QString& t = c == 0 ? righe[i].testo : (c - 1 < righe[i].celle.size() ? righe[i].celle[c - 1] : QString());
            larga = qMax(larga, fm.horizontalAdvance(t) + 12);
        }
        lista.setColumnWidth(c, qMax(lista.columnWidth(c), larga));
    }
}

QString tagRiga(const QTreeWidgetItem& riga) { return riga.data(0, kRuoloTag).toString(); }

std::vector<RigaReport> righeLista(const QTreeWidget& lista) {
    std::vector<RigaReport> out;
    const int n = lista.topLevelItemCount();
    out.reserve(size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i) {
        const QTreeWidgetItem* it = lista.topLevelItem(i);
        RigaReport r;
        r.testo = it->text(0);
        r.tag = it->data(0, kRuoloTag).toString();
        for (int c = 1; c < it->columnCount(); ++c)
            r.celle << it->text(c);
        out.push_back(std::move(r));
    }
    return out;
}

void ordinaLista(QTreeWidget& lista, int colonna, int& ordineInverso) {
    ordineInverso = ordineInverso == 0 ? 1 : 0;
    // The totals and summary lines at the foot stay there, in their order.
    QList<QTreeWidgetItem*> piede;
    while (lista.topLevelItemCount() > 0) {
        QTreeWidgetItem* ultimo = lista.topLevelItem(lista.topLevelItemCount() - 1);
        const QString testo = ultimo->text(0);
        if (!ultimo->data(0, kRuoloTag).toString().isEmpty() || !(testo.isEmpty() || testo == QLatin1String("*")))
            break;
        piede.prepend(lista.takeTopLevelItem(lista.topLevelItemCount() - 1));
    }
    lista.sortItems(colonna, ordineInverso == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    lista.addTopLevelItems(piede);
}

void altezzaFinestra(QWidget& finestra, int twips) {
    finestra.setWindowState(finestra.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    forms::tornaAllaMisura(finestra);
    forms::dimensiona(finestra, QSize(0, twips / util::TWIPS_PER_PIXEL));
}

void altezzaLista(QWidget& finestra, int twips) {
    finestra.setWindowState(finestra.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    forms::crescePerLista(finestra, QSize(0, twips / util::TWIPS_PER_PIXEL));
}

} // namespace velmo::reports
