#pragma once
// The drawing of a list's cells shared by the lists that show thousands of lines (report lists,
// cards, registers).
#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;

namespace velmo::forms {

// Draws a cell of plain text that fits in one line as the style's own item drawing does, pixel
// for pixel, with one text layout where the style makes five; any other cell (an icon, a check, a
// focus frame, a text to cut or on more lines) goes through the style. A report list shows ten
// thousand lines, and each screenful it draws was most of its F5.
class DisegnoCelle : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DisegnoCelle(QObject* parent = nullptr);
    ~DisegnoCelle() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The texts laid out, by text (let go past a few thousand, or when the font changes): a
    // card's lines repeat their dates, kinds and parties, and a text laid out again in the same
    // place draws the same.
    struct Disposti;
    mutable std::unique_ptr<Disposti> disposti_;
};

// The view's cells drawn so.
void disegnoCelle(QAbstractItemView& vista);

} // namespace velmo::forms
