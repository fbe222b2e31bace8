#pragma once
// The frame the three accounting table editors (ledgers, sub-accounts, causals) share: the
// public members set by the menu, the function-key bar of two rows (CMDESC, CMDF1..CMDF11,
// laid out in each window's form), focus colours, the saved position and the report of a
// database error.
#include "platform/forms.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;

namespace velmo::accounting {

class EditorContabile : public Form {
    Q_OBJECT
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString CODICERICHIAMO MEMBER CODICERICHIAMO)
public:
    EditorContabile(const QString& nome, const QString& idPosizione, QWidget* parent = nullptr);

    QString COSA_RICHIAMO;
    QString DA_DOVE;
    QString CODICERICHIAMO;

    // The key bar's button of a key (0 Esc, 1..11 F1..F11).
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }

protected:
    // Call once the form's controls exist: connects the buttons to `azione(tasto)` and takes
    // the focus colours of every text box and combo box.
    void collegaTasti();
    virtual void azione(int tasto) = 0;
    // Caption and state of a key's button.
    void tasto(int k, bool abilitato, const QString& caption = {});
    // Runs an action; a database error is told in a message box and the window stays as it is.
    void esegui(const std::function<void()>& comando);
    // Enter in a box runs `azione` instead of moving on.
    void suInvio(QLineEdit* box, std::function<void()> azione);
    // The box's whole text is selected when it receives the focus.
    void selezionaEntrando(QLineEdit* box) { selezionati_.append(box); }

    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString idPosizione_;
    QList<QLineEdit*> selezionati_;
};

} // namespace velmo::accounting
