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

// The key tests of a box's key handler set by hand; the sales window declares its boxes' keys
// in its field table (forms::TastoCampo kinds), the windows that still set handlers use these.
inline bool invio(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
inline bool tastoF(const QKeyEvent* e) { return e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11; }
// A key that types a character (what reaches the field's KeyPress).
inline bool carattere(const QKeyEvent* e) {
    return !e->text().isEmpty() && e->text().at(0).isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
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

// The row total of what each box's rule takes of it (caselle::testoPreso): a figure the rule
// refuses, or one half typed, counts as the value the box held before; an empty box as it is
// completed. Nothing is put back into the boxes.
inline std::optional<vb::Currency> totaleRigaPreso(const QLineEdit* qua, const QLineEdit* colli, const QLineEdit* prezzo,
                                                   std::array<const QLineEdit*, 4> sco) {
    QString q = caselle::testoPreso(qua), c = caselle::testoPreso(colli), p = caselle::testoPreso(prezzo);
    std::array<QString, 4> s;
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = caselle::testoPreso(sco[i]);
    return totaleRigaDigitata({q, c, p, {&s[0], &s[1], &s[2], &s[3]}});
}

// The row's quantity and price are boxes a total follows: of a figure rule (whatever they hold
// now: the rule says what counts of it), or holding numbers.
inline bool figureDellaRiga(const QLineEdit* qua, const QLineEdit* prezzo) {
    const auto figura = [](const QLineEdit* e) { return caselle::regola(e) || vb::IsNumeric(e->text()); };
    return figura(qua) && figura(prezzo);
}

// Total boxes left empty read "0".
inline void zeroSeVuote(std::initializer_list<QLineEdit*> totali) {
    for (QLineEdit* e : totali)
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
}

} // namespace velmo::sales::campo
