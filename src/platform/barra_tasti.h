#pragma once
// The function-key bar: the buttons CMDF1..CMDF11 and CMDESC, their captions showing the key, and
// the widths of the keys (one width whatever a key reads, a caption longer than its key drawn in
// a smaller type). It draws the keys only: what a key does is the window's (Form::pressKey,
// forms.h), or its key table's (tabella_tasti.h), which also reserves a key the room of each
// caption it will show.
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class QEvent;

namespace velmo {

// The function-key bar: CMDF1..CMDF11 and CMDESC, captions showing the key.
class FunctionKeyBar : public QWidget {
    Q_OBJECT
public:
    explicit FunctionKeyBar(QWidget* parent = nullptr);
    // 0 = Esc, 1..11 = F1..F11
    QPushButton* button(int key) const { return buttons_[key]; }
    // Sets the caption shown after the key's name, which carries its access key ("F&2 Nuovo")
    // unless the caption marks one of its own; an empty caption hides the button.
    void setCaption(int key, const QString& caption);
    // "Esc", "F1" ... "F11".
    static QString keyName(int key);
    // The name as a key shows it, its access key marked: "&Esc", "F&1" ... "F&9", "F1&0", "&F11".
    static QString nomeMostrato(int key);
    // Puts the keys on `rows` rows (F1 first, Esc last), for windows whose captions are too
    // long for one row on the screen.
    void setRows(int rows);

    // The room the captions ask for (as the keys' widths do not: they share the bar's).
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;

private:
    // Every key the same width whatever it reads, its caption whole: a caption longer than its
    // key is drawn in a smaller type.
    void adatta();
    std::array<QPushButton*, 12> buttons_{};
    bool adattando_ = false;
};

} // namespace velmo
