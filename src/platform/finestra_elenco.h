#pragma once
// The frame of the report and list windows: a page of filters and, after F5, the list in its
// place; F3 chooses the printer, F8 previews and F9 prints the list as it stands; Esc goes back
// from the list to the filters, and from the filters closes the window. Enter moves from field
// to field (the list keeps it); every function key acts only while its button is enabled.
// A window gives its filters, its list and its print codes, and says what F5 and its own keys do.
#include "platform/forms.h"

#include <QModelIndex>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velmo::forms {

// The captions of the list page's print keys: F3 printer, F8 preview, F9 print.
void didascalieStampa(Form& finestra);

// The printer chooser for the report kind `tipo` ("STA-INVENT" ...) from `stampante`, the
// window waiting disabled; a printer chosen becomes the current one, none puts the focus back
// on F3.
void scegliStampante(Form& finestra, const QString& stampante, const QString& tipo);

// Prints ("S") or previews (any other mode) the print code `codice` on the current printer, for
// `chiamante` (the code itself when empty), with the company row as its data; the window waits
// taking no input (forms::Attesa), a database error is told, and the focus goes back to `lista`.
void stampaLista(QWidget& finestra, const QString& modo, const QString& codice, QWidget* lista,
                 const QString& chiamante = QString());

class FinestraElenco : public Form {
    Q_OBJECT
public:
    struct Assetto {
        QString tipoStampante;              // the printer chooser's report kind
        QString codiceStampa;               // the list's print code
        QString chiamante;                  // the print's caller; empty: the print code
        std::vector<int> tastiLista{3, 8, 9}; // F-keys enabled on the list page
        std::vector<int> tastiFiltri{5};      // F-keys enabled back on the filters after Esc
        // The chooser starts from the printer current when the window was loaded, not from the
        // current one.
        bool daStampanteIniziale = false;
        // Runs every key's action (to tell a database error, say); empty: the action as it is.
        std::function<void(const std::function<void()>&)> avvolgi;
        // The filters stay in view, disabled, while the list is worked, and the list is always
        // shown (a card beside its filters).
        bool filtriInVista = false;
    };

    bool LISTAattiva = false;
    QString STAMPANTEiniziale; // the printer current when the window was loaded

    // 0 Esc, 1..11 F1..F11; nothing while the key's button is disabled.
    void ESEGUEtasto(int tasto);
    void ESEGUEtastoESC();
    void SCEGLIEstampante();
    void STAMPAlista(const QString& modo);

protected:
    FinestraElenco(const QString& nome, Assetto assetto, QWidget* parent = nullptr);

    // Once the form is set up: its filter panel and its list; the key buttons are wired. With
    // `azioni` the window's key bar is put there, on two rows. A window without filters (no
    // `parametri`) shows its list throughout, and Esc closes it.
    void preparaCornice(QWidget* parametri, QWidget* lista, QWidget* azioni = nullptr);
    // The print code, where the window knows it only once loaded.
    void impostaCodiceStampa(const QString& codice) { assetto_.codiceStampa = codice; }
    const QString& codiceStampa() const { return assetto_.codiceStampa; }

    // F5 on the filter page.
    virtual void ELABORA() = 0;
    // A key of the window's own, before the frame's (Esc, F3, F5, F8, F9): true when it acted.
    virtual bool tasto(int) { return false; }
    // Enter on a field (the list aside): by default the next field.
    virtual void invio(QWidget* campo) { focusNextField(campo); }
    // Back on the filters after Esc: the window's height and its field.
    virtual void filtriMostrati() {}
    // While false Enter and the function keys are the fields' own (a combo's list is open).
    virtual bool tastiAttivi() const { return true; }
    // The field the window opens on when its list is not shown.
    virtual QWidget* campoIniziale() { return nullptr; }
    // Enter on the list's current row: true when the window dealt with it (it shows what the row
    // holds, say); otherwise the row is activated, as the list itself would.
    virtual bool invioRiga(const QModelIndex&) { return false; }

    // The list page: its keys only, the print captions, the list in place of the filters.
    void mostraLista();
    // The filter page, the keys as they are.
    void mostraFiltri();
    // Of F1..F11 only these enabled.
    void abilitaTasti(const std::vector<int>& tasti);
    // The key buttons are pressed, never tabbed into: the focus stays in the fields and the list.
    void tastiSenzaFuoco();

    // The main window's icon, the starting printer, the filter page; then the window's own.
    void Form_Load() override;
    // The first part of it, for a window that loads in an order of its own.
    void preparaCaricamento();
    virtual void caricaFinestra() {}
    void Form_Activate() override;

    QWidget* parametri_ = nullptr;
    QWidget* lista_ = nullptr;

private:
    Assetto assetto_;
    std::array<std::function<void()>, 12> propri_; // the frame's own action of each key
    std::unique_ptr<Tasti> tasti_;
};

} // namespace velmo::forms
