#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "util/module1.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::util {

Battitura digitaNumerico(const QString& testo, int cursore, int inizioSelezione, int selezione, bool modificabile,
                         QChar c, Virgola virgola, Inizio inizio) {
    Battitura b{testo, cursore, false};
    if (!modificabile)
        return b;
    QString t = testo;
    int pos = cursore;
    if (selezione > 0) {
        t.remove(inizioSelezione, selezione);
        pos = inizioSelezione;
    }
    // Typing at the start replaces the value: a new amount, not a digit in front of the old one.
    if (pos == 0 && inizio == Inizio::Sostituisce)
        t.clear();
    if (c == QLatin1Char('.') || (virgola == Virgola::Spazio && c == QLatin1Char(',')))
        c = virgola == Virgola::Spazio ? QLatin1Char(' ') : QLatin1Char(',');
    t.insert(pos, c);
    b.testo = t;
    b.cursore = pos + 1;
    b.cambiato = true;
    return b;
}

namespace {
bool carattere(const QKeyEvent* e) {
    return !e->text().isEmpty() && e->text().at(0).isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

bool digitaCifra(QLineEdit* c, const QKeyEvent* e, Virgola v, Inizio inizio) {
    if (inizio == Inizio::Svuota) {
        const bool indietro = e->key() == Qt::Key_Backspace;
        if (!indietro && !carattere(e))
            return false;
        if ((c->hasSelectedText() ? c->selectionStart() : c->cursorPosition()) == 0)
            c->clear();
        if (indietro)
            return false;
        if (c->isReadOnly())
            return true;
    }
    if (!carattere(e))
        return false;
    const auto b = digitaNumerico(c->text(), c->cursorPosition(), c->selectionStart(), c->selectedText().size(),
                                  c->isEnabled() && !c->isReadOnly(), e->text().at(0), v, inizio);
    if (b.cambiato)
        caselle::battuta(c, b.testo, b.cursore);
    return true;
}

bool filtraCifra(QLineEdit* c, const QKeyEvent* e, Filtro f) {
    const int k = codiceTasto(e);
    if (f == Filtro::Semplice) {
        if (!CONTROLLAtastonumerico(k))
            return false;
        c->clear();
        return true;
    }
    if (k == 17)
        return false;
    if (k == 27)
        return true;
    if (k == 46) {
        c->clear();
        return true;
    }
    if (CONTROLLAtastonumerico(k)) {
        c->clear();
        c->setFocus();
        return true;
    }
    return false;
}

bool tastoCifra(QLineEdit* box, const QKeyEvent* e, Virgola v) { return filtraCifra(box, e) || digitaCifra(box, e, v); }

forms::TastoCampo tastoCifre(QLineEdit* box, Virgola v) {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [box, v](QKeyEvent* e) { return tastoCifra(box, e, v); });
}

forms::TastoCampo filtroCifre(QLineEdit* box, Filtro f) {
    return forms::TastoCampo::evento(forms::TastoCampo::Ogni, [box, f](QKeyEvent* e) { return filtraCifra(box, e, f); });
}

forms::TastoCampo battituraCifre(QLineEdit* box, Virgola v, Inizio inizio) {
    // Backspace empties a box the registries' way: every key is asked then.
    return forms::TastoCampo::evento(inizio == Inizio::Svuota ? forms::TastoCampo::Ogni : forms::TastoCampo::Carattere,
                                     [box, v, inizio](QKeyEvent* e) { return digitaCifra(box, e, v, inizio); });
}

} // namespace velmo::util
