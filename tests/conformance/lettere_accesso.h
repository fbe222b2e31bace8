#pragma once
// The access keys a window shows, as a person reads them: every button, check box, radio, label
// with its box, group and tab showing a "&", in the window's order; and what a press of one
// reached, with the window's own reactions running.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <map>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace conformita::lettere {

struct Controllo {
    QPointer<QWidget> mostra; // what shows the letter (a tab: its bar)
    QPointer<QWidget> meta;   // what takes the keyboard when it is reached
    int scheda = -1;
    QString testo;
    bool pronto = false;      // able to take the key now
    bool bottone = false;
    int posto = 0;            // its place in the window's order
};

QString descrive(const Controllo& c);
// The window at work around a control: its frame in the main window's area, or its own window.
QWidget* cornice(QWidget* w);
// Every letter the window shows underlined, with the controls that show it in the window's order
// (a tab bar's tabs in their own order at the bar's place).
std::map<int, std::vector<Controllo>> lettere(QWidget* cornice);
// The controls of the letter able to take it now, in the window's order.
std::vector<Controllo> pronti(QWidget* cornice, int tasto);
// The control that has the keyboard is `c`'s.
bool ha(const Controllo& c);
// The one of `pronti` a letter shared reaches first from where the keyboard is: the one after
// the control with the keyboard (on a tab bar, after the tab in front), round the end.
size_t primo(const std::vector<Controllo>& pronti);

// What the window did since the last `daCapo`: the controls the keyboard entered, the tabs that
// came to the front (a tab the window sent back again included) and the buttons pressed, whatever
// the window's own rule did next. With `trattieni` the window's buttons say nothing of their
// clicks while it lives (a press seen without its action running).
class Sonda : public QObject {
public:
    explicit Sonda(QWidget* cornice, bool trattieni = false);
    ~Sonda() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool raggiunto(const Controllo& c) const;
    void daCapo();
    // Every press under way ended.
    bool finisce();
    // The buttons seen pressed since the last call (those still there).
    QSet<QWidget*> premuti();
    // `b` was seen pressed since the last `premuti`, though its window went with its action.
    bool premuto(const QWidget* b) const { return visti_.contains(b); }

private:
    bool trattieni_;
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> bottoni_;
    QSet<QObject*> miei_;
    QList<QPointer<QAbstractButton>> giu_;
    QSet<const QWidget*> visti_; // as they were when pressed
    QList<QPointer<QWidget>> entrati_;
    QSet<std::pair<QWidget*, int>> voltate_;
};

QString nomi(const QSet<QWidget*>& w);

} // namespace conformita::lettere
