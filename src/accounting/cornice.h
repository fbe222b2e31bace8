#pragma once
// The frame the three accounting table editors (ledgers, sub-accounts, causals) share: the
// public members set by the menu, the function-key bar of two rows (CMDESC, CMDF1..CMDF11,
// laid out in each window's form) and its commands, focus colours, the saved position, the
// report of a database error, the pick lists and the last code inserted or changed.
#include "platform/forms.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace velmo::db {
class Database;
}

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
    bool NUOVO = false;  // the shown row was written by F5, until the next return to browsing

    // The key bar's button of a key (0 Esc, 1..11 F1..F11).
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }

    // The keys' commands; a window without a key leaves it doing nothing.
    virtual void ESEGUEtastoESC() = 0;
    virtual void ESEGUEtastoF1() {}
    virtual void ESEGUEtastoF2() {}
    virtual void ESEGUEtastoF3() {}
    virtual void ESEGUEtastoF4() {}
    virtual void ESEGUEtastoF5() {}
    virtual void ESEGUEtastoF6() {}
    virtual void ESEGUEtastoF8() {}
    void ESEGUEtastoF9() { RICHIAMAultimo(QStringLiteral("MOD")); }
    void ESEGUEtastoF11() { RICHIAMAultimo(QStringLiteral("INS")); }
    // Shows the last code inserted ("INS") or changed ("MOD").
    virtual void RICHIAMAultimo(const QString& tipo) = 0;

protected:
    // Call once the form's controls exist: the keys' commands become the window's key table
    // (a key acts while its button is enabled and shown).
    void collegaTasti();
    // The key bar's buttons of browsing: F4 off, F1, F5 "Nuovo", F9, F11 on.
    void tastiRicerca();
    // Caption and state of a key's button.
    void tasto(int k, bool abilitato, const QString& caption = {});
    // Runs an action; a database error is told in a message box and the window stays as it is.
    void esegui(const std::function<void()>& comando);
    // Enter in a box runs `azione` instead of moving on.
    void suInvio(QLineEdit* box, std::function<void()> azione);
    // A control's own keys, in the window's field table (after collegaTasti).
    void tastiPropri(QWidget* controllo, std::vector<forms::TastoCampo> tasti);
    // The box's whole text is selected when it receives the focus.
    void selezionaEntrando(QLineEdit* box) { selezionati_.append(box); }

    static db::Database& archivio();
    // Runs `scrittura` in one transaction, kept only when it returns true.
    static bool scriveInsieme(const std::function<bool()>& scrittura);
    // A pick list from `valore`.
    static QString ricerca(const QString& campo, const QString& valore, const QString& tipo, const QString& filtro,
                           const QString& lista, const QString& ordine);
    // The same with `tasti` off and the wait cursor meanwhile; nothing when the window was
    // closed during it.
    std::optional<QString> ricercaAttesa(QWidget* tasti, const QString& campo, const QString& valore, const QString& tipo,
                                         const QString& filtro, const QString& lista, const QString& ordine);
    // Puts a picked code in `box`: none leaves the box open for typing, else `mostra` runs.
    static void scelto(QLineEdit* box, const QString& codice, const std::function<void()>& mostra);
    // Puts in `box` the last code of `chiave` inserted ("INS") or changed ("MOD") and returns it.
    static QString richiamaUltimo(QLineEdit* box, const QString& chiave, const QString& tipo);
    // Records `codice` as the last of `chiave` inserted (NUOVO) or changed.
    void ricordaUltimo(const QString& chiave, const QString& codice) const;
    // Writes the code of `box` as a new row of COSA_RICHIAMO's table unless it exists; an
    // empty box gets the next free code.
    void inserisceCodice(QLineEdit* box, const QString& descrizione);
    // Shows the ledger of the code in `codice` (then locked) in `descrizione` and `classe`;
    // false, told and with the focus on the code, when there is none.
    bool leggeMastro(QLineEdit* codice, QLineEdit* descrizione, QLineEdit* classe);

    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString idPosizione_;
    QList<QLineEdit*> selezionati_;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // the controls' own keys
};

} // namespace velmo::accounting
