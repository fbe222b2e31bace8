#pragma once
// What the article filter dialogs of the order entry and of the stock variation share: combos
// checked against their tables on Enter, field colours, the keys, Esc and F5 (a database error
// keeps the dialog with its fields), and the saved position. Each dialog builds its own key bar,
// fills its own lists and turns its own fields into the selection (filtra).
#include "platform/forms.h"

#include <QString>

#include <initializer_list>

class QComboBox;
class QLineEdit;

namespace velmo::articles {

class FinestraFiltro : public Form {
    Q_OBJECT
public:
    FinestraFiltro(const QString& nome, const QString& posizione);

    bool FOCUStesto = false;   // one of the text boxes has the focus: Enter and the F-keys act

    void ESEGUEtastoF5();
    void ESEGUEtastoESC();

protected:
    struct Validata {
        QComboBox* combo;
        const char* tipo;    // the table's kind for CONTROLLAcombobox
        const char* lista;
    };
    // Esc and F5 on the key bar, the text boxes' colours and the combos' checks. Called once the
    // form is set up.
    void collegaCampi(std::initializer_list<QLineEdit*> testi, std::initializer_list<Validata> combo);
    // The first steps of every opening: the main window's icon, the saved position, the colours.
    void apriFiltro();
    void coloraCampi();
    static void caricaTipiScuola(QComboBox* c);
    static QString codice(const QComboBox* c);
    // "Nessuna selezione.": the dialog stays open with the focus on Esc.
    void nessunaSelezione();

    // Turns the fields into the selection and hands it over (F5).
    virtual void filtra() = 0;
    // A field got the focus (a combo's inner box counts as its combo).
    virtual void campoEntrato(QWidget* campo);

    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString posizione_;
};

} // namespace velmo::articles
