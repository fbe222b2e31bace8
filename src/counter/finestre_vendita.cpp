/*
 * Sets up buttons, pages and colours for the sale windows and computes the row total while the
 * user types. The typed texts are used in two ways: their completed form goes back into the boxes,
 * while the total itself is taken from what each box's rule accepts. Writing to a box can start
 * the same handler again, so the caller lends a flag that stops the second run.
 */
#include "counter/finestre_vendita.h"

#include "platform/casella_numerica.h"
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
    // A push button is painted through its palette's Button role; the BackColor property is set by
    // hand so that the colour can be read back as the number given.
    if (!qobject_cast<QPushButton*>(w)) {
        forms::colori::colora(w, c);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Button, util::vbColor(c));
    w->setPalette(p);
    w->setProperty("BackColor", c);
}

bool clicProprio(const std::map<QObject*, std::function<void()>>& alClic, QObject* o, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress)
        return false;
    // The press is matched by the exact object; a box missing from the map leaves the event to the
    // caller.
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

// "125/A" gives 125 and "A125" gives 0; leading digits too many for a qint64 give 0 as well.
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
    // Lowers the flag on every way out, an exception included; left up, it would stop the total
    // from following the typing for good.
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{inCorso};
    for (QLineEdit* e : {c.parziali[0], c.parziali[1], c.totale})
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    // The boxes left empty get what they are completed with while the quantity and the price
    // read as numbers, as the typing leaves them.
    if (vb::IsNumeric(c.quantita->text()) && vb::IsNumeric(c.prezzo->text())) {
        posting::TestiDigitati t{c.quantita->text(), c.colli->text(), c.prezzo->text(),
                                 {c.sconti[0]->text(), c.sconti[1]->text(), c.sconti[2]->text(), c.sconti[3]->text()}};
        // Completes the texts of t in place; its result is ignored here, because the total below
        // is read from the boxes once these are written back.
        posting::CALCOLAtotaleriga(t);
        forms::rimettiDigitati({{c.sconti[0], t.sconti[0]},
                                {c.sconti[1], t.sconti[1]},
                                {c.sconti[2], t.sconti[2]},
                                {c.sconti[3], t.sconti[3]},
                                {c.quantita, t.quantita},
                                {c.colli, t.colli},
                                {c.prezzo, t.prezzo}});
    }
    // No value means no total can be formed, and the box keeps what it shows.
    if (const std::optional<vb::Currency> totale = totaleRigaPreso(c.quantita, c.colli, c.prezzo, c.sconti))
        c.totale->setText(posting::calcolo::testoTotaleRiga(*totale));
}

bool rigaCalcolabile(const QLineEdit* quantita, const QLineEdit* prezzo) {
    // A box under a figure rule counts even while it is empty or half typed; one without a rule
    // must hold a number now.
    const auto figura = [](const QLineEdit* e) { return caselle::regola(e) || vb::IsNumeric(e->text()); };
    return figura(quantita) && figura(prezzo);
}

std::optional<vb::Currency> totaleRigaPreso(const QLineEdit* quantita, const QLineEdit* colli, const QLineEdit* prezzo,
                                            const std::array<QLineEdit*, 4>& sconti) {
    const auto preso = [](const QLineEdit* e) { return caselle::testoPreso(e); };
    posting::TestiDigitati p{preso(quantita), preso(colli), preso(prezzo),
                             {preso(sconti[0]), preso(sconti[1]), preso(sconti[2]), preso(sconti[3])}};
    return posting::CALCOLAtotaleriga(p);
}

} // namespace velmo::counter
