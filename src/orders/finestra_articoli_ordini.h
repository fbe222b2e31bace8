#pragma once
// What the order recalculation filter and the orders-and-bookings consultation share: the article
// code field (Enter reads a code, barcode or alternative code; F2, F3, F6, F8 search) with its
// description, the combos checked against their tables on Enter and on leaving them, the field
// colours and the rule that Enter and the F-keys act at window level only until a field takes
// the focus. Each window sets its own key bar and runs its own keys (ESEGUEtasto).
#include "platform/forms.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace velmo::orders {

class FinestraArticoliOrdini : public Form {
    Q_OBJECT
public:
    using Form::Form;

    bool tastiFinestra = true;   // Enter and the F-keys act at window level until a field takes the focus

    virtual void ESEGUEtasto(int tasto) = 0;   // 0 Esc, 1..11 F1..F11
    virtual void TXTCODICE_Invio() { leggiCodice(); }
    void COLORAcampi();
    void descrizioneArticolo();

protected:
    // The window's fields, once its form is set up.
    struct Campi {
        QLineEdit* codice;
        QLineEdit* descrizione;
        QLineEdit* dataPrenotazioni;
        QWidget* azioni;
        QComboBox *produttore, *fornitore, *categorie, *gruppo, *agente, *iva, *materia, *promozioni, *deposito,
            *correlazioni;
    };
    void collegaCampi(const Campi& campi);
    // The opening: saved position, the main window's icon, colours, and every combo filled afresh.
    void apriFiltro();
    // Empties the code, its description and the checked combos.
    void svuotaFiltro();
    // The code field's text as an article code with its description; false (after the message)
    // when no article has it.
    bool leggiCodice();
    void cerca(const QString& tasto);
    // The code of a combo's entry ("Descrizione --(CODICE)").
    static QString codice(const QComboBox* c);

    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void validaLista(QComboBox* c, bool invio);
    Campi campi_{};
};

} // namespace velmo::orders
