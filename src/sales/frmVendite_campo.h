#pragma once
// Small helpers the field events of the sales-document window share.
#include "sales/campi_regole.h"
#include "util/module1.h"

#include "platform/casella_numerica.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/iva.h"
#include "posting/vendita_aperta.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <optional>

namespace velmo::sales::campo {

inline bool invio(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
inline bool tastoF(const QKeyEvent* e) { return e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11; }
// 112 for F1 ... 122 for F11.
inline int codiceF(const QKeyEvent* e) { return 112 + e->key() - Qt::Key_F1; }
// A key that types a character (what reaches the field's KeyPress).
inline bool carattere(const QKeyEvent* e) {
    return !e->text().isEmpty() && e->text().at(0).isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Types the event's character into a numeric field by the rules of regole::digitaNumerico.
// False for keys that type nothing (left to the field).
inline bool digitaNumerico(QLineEdit* c, const QKeyEvent* e, regole::Virgola v) {
    if (!carattere(e))
        return false;
    const auto b = regole::digitaNumerico(c->text(), c->cursorPosition(), c->selectionStart(),
                                          c->selectedText().size(), c->isEnabled() && !c->isReadOnly(),
                                          e->text().at(0), v);
    if (b.cambiato)
        caselle::battuta(c, b.testo, b.cursore);
    return true;
}

// The numeric key filter of a field: Ctrl passes, Esc is swallowed, Delete empties, a key
// refused by the filter (after its message) empties the field. True when the key was dealt
// with here and goes no further.
inline bool filtroNumerico(QLineEdit* c, const QKeyEvent* e) {
    const int k = util::codiceTasto(e);
    if (k == 17)
        return false;
    if (k == 27)
        return true;
    if (k == 46) {
        c->clear();
        return true;
    }
    if (util::CONTROLLAtastonumerico(k)) {
        c->clear();
        c->setFocus();
        return true;
    }
    return false;
}

// A numeric field's key: the filter first, then the typing rules; true when it was dealt with.
inline bool tastoNumerico(QLineEdit* c, const QKeyEvent* e, regole::Virgola v) {
    return filtroNumerico(c, e) || digitaNumerico(c, e, v);
}

// The figure texts of a row being typed, in the row its window's binding read.
struct CifreDigitate {
    QString& qua;
    QString& colli;
    QString& prezzo;
    std::array<QString*, 4> sco;
};

// The row total while a row is typed (sales and purchases alike): empty discounts, price,
// quantity and packs are completed in the row (the window's binding puts them back into the
// boxes left empty, selected so the next key replaces them); nullopt while the price, first
// discount or quantity holds only "," or "-" (the user is still typing) or figures whose product
// no amount holds (the box's rule refuses them when it reads them). The packs play no part in
// the total.
inline std::optional<vb::Currency> totaleRigaDigitata(CifreDigitate c) {
    auto completa = [](QString& t, const char* valore) {
        if (t.trimmed().isEmpty())
            t = QString::fromLatin1(valore);
    };
    for (QString* t : c.sco)
        completa(*t, "0");
    completa(c.qua, "1");
    completa(c.colli, "1");
    completa(c.prezzo, "0");
    for (const QString* t : {&c.prezzo, c.sco[0], &c.qua})
        if (*t == QLatin1String(",") || *t == QLatin1String("-"))
            return std::nullopt;
    vb::Currency prezzo = posting::numero(c.prezzo);
    try {
        return posting::SCORPORAsconto(posting::numero(*c.sco[0]), posting::numero(*c.sco[1]),
                                       posting::numero(*c.sco[2]), posting::numero(*c.sco[3]),
                                       posting::numero(c.qua), prezzo);
    } catch (const JetError&) {
        return std::nullopt;
    }
}

// Total boxes left empty read "0".
inline void zeroSeVuote(std::initializer_list<QLineEdit*> totali) {
    for (QLineEdit* e : totali)
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
}

} // namespace velmo::sales::campo
