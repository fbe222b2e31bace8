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

// The row total while a row is typed (sales and purchases alike): empty totals read "0", empty
// discounts, price, quantity and packs are completed and selected so the next key replaces
// them; nullopt while the price, first discount or quantity holds only "," or "-" (the user is
// still typing) or figures whose product no amount holds (the box's rule refuses them when it
// reads them). The packs play no part in the total.
inline std::optional<vb::Currency> totaleRigaDigitata(QLineEdit* qua, QLineEdit* colli, QLineEdit* pre,
                                                      std::array<QLineEdit*, 4> sco,
                                                      std::initializer_list<QLineEdit*> totali) {
    for (QLineEdit* e : totali)
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    auto completa = [](QLineEdit* e, const char* valore) {
        if (e->text().trimmed().isEmpty()) {
            e->setText(QString::fromLatin1(valore));
            e->selectAll();
        }
    };
    for (QLineEdit* e : sco)
        completa(e, "0");
    completa(qua, "1");
    completa(colli, "1");
    completa(pre, "0");
    for (QLineEdit* e : {pre, sco[0], qua})
        if (e->text() == QLatin1String(",") || e->text() == QLatin1String("-"))
            return std::nullopt;
    vb::Currency prezzo = posting::numero(pre->text());
    try {
        return posting::SCORPORAsconto(posting::numero(sco[0]->text()), posting::numero(sco[1]->text()),
                                       posting::numero(sco[2]->text()), posting::numero(sco[3]->text()),
                                       posting::numero(qua->text()), prezzo);
    } catch (const JetError&) {
        return std::nullopt;
    }
}

} // namespace velmo::sales::campo
