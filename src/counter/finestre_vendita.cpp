#include "counter/finestre_vendita.h"

#include "platform/legame_campi.h"
#include "posting/calcolo.h"
#include "posting/riga_vendita.h"
#include "util/colori.h"
#include "platform/vb.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::counter {

void mostraTasto(QPushButton* b, const QString& caption, bool abilitato) {
    b->setText(caption);
    b->show();
    b->setEnabled(abilitato);
}

void mostraScheda(QTabWidget* schede, int indice) {
    if (indice != schede->currentIndex())
        schede->setCurrentIndex(indice);
}

void coloraSfondo(QWidget* w, qint32 c) {
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(qobject_cast<QPushButton*>(w) ? QPalette::Button : QPalette::Base, util::vbColor(c));
    w->setPalette(p);
    w->setProperty("BackColor", c);
}

bool clicProprio(const std::map<QObject*, std::function<void()>>& alClic, QObject* o, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress)
        return false;
    const auto it = alClic.find(o);
    if (it == alClic.end())
        return false;
    const std::function<void()> h = it->second; // the action may change the map
    auto* w = static_cast<QWidget*>(o);
    if (!w->hasFocus())
        w->setFocus(Qt::MouseFocusReason);
    h();
    return true;
}

QString cella(const QTableWidget* t, int riga, int colonna) {
    const QTableWidgetItem* it = riga >= 0 ? t->item(riga, colonna) : nullptr;
    return it ? it->text() : QString();
}

qint64 numeroIniziale(const QString& t) {
    const QString x = t.trimmed();
    int n = 0;
    while (n < x.size() && x.at(n).isDigit())
        ++n;
    return x.left(n).toLongLong();
}

posting::TotaliBanco totaliMostrati(const QLineEdit* operazione, const QLineEdit* parziale, const QLineEdit* quantita,
                                    const QLineEdit* prenotato) {
    posting::TotaliBanco t;
    t.TXTTOTOPE = posting::numero(operazione->text());
    t.Txttotpar = posting::numero(parziale->text());
    t.txtTOTqua = posting::numero(quantita->text());
    t.TXTTOTPARPRE = posting::numero(prenotato->text());
    return t;
}

void totaleRigaDigitato(const CaselleTotaleRiga& c, bool& inCorso) {
    if (inCorso)
        return;
    inCorso = true;
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{inCorso};
    for (QLineEdit* e : {c.parziali[0], c.parziali[1], c.totale})
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    posting::TestiDigitati t{c.quantita->text(), c.colli->text(), c.prezzo->text(),
                             {c.sconti[0]->text(), c.sconti[1]->text(), c.sconti[2]->text(), c.sconti[3]->text()}};
    const std::optional<vb::Currency> totale = posting::CALCOLAtotaleriga(t);
    forms::rimettiDigitati({{c.sconti[0], t.sconti[0]},
                            {c.sconti[1], t.sconti[1]},
                            {c.sconti[2], t.sconti[2]},
                            {c.sconti[3], t.sconti[3]},
                            {c.quantita, t.quantita},
                            {c.colli, t.colli},
                            {c.prezzo, t.prezzo}});
    if (!totale)
        return;
    const bool numerici = vb::IsNumeric(c.quantita->text()) && vb::IsNumeric(c.prezzo->text());
    c.totale->setText(numerici ? posting::calcolo::testoTotaleRiga(*totale) : QStringLiteral("0"));
}

} // namespace velmo::counter
