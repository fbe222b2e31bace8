#pragma once
// The frame of the publisher, school and teacher registries: key bar and key dispatch, Enter
// to the next field, focus colours, the code box, combos checked on Enter, the postcode that
// fills town and province, number boxes that take the decimal comma, the search list and the
// last record inserted or modified.
#include "platform/forms.h"
#include "platform/lettura_cifre.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmo::db {
class Database;
}

namespace velmo::registries {

class frmRegistro : public Form {
    Q_OBJECT
public:
    // How a field behaves when it gets the focus and which keys it handles itself.
    enum class Classe { Testo, Codice, Verificata, Lista, Cap, Numero, Maschera, Nessuna };

    frmRegistro(const QString& nome, const QString& chiavePosizione, QWidget* parent = nullptr);

    bool TASTOinvio = false;
    bool RECORDcaricato = false;

    QPushButton* CMD(int k) const { return keyButton(k); }
    QLineEdit* TXTCODICE = nullptr;

    // A key of a registry (0 Esc, 1..11 F1..F11): what it does while searching (no record
    // shown) and on a record shown; empty: nothing then.
    struct TastoRegistro {
        int tasto;
        std::function<void()> inRicerca;
        std::function<void()> suScheda;
    };
    // The registry's keys as data. The key table (collegaTasti) runs them, once at a time and
    // only for an enabled button.
    virtual std::vector<TastoRegistro> tastiRegistro() = 0;

protected:
    // Declares a field of the frame (after setupUi).
    void classe(QWidget* w, Classe c);
    // A box of figures read by its rule, its value a proposal the first key replaces.
    void cifra(QLineEdit* e, const caselle::Regola& r);
    // A combo box checked on Enter: field kind and coded-list kind of the combo check.
    void verificata(QComboBox* c, const QString& tipoCampo, const QString& tip);
    // The postcode box and the boxes it fills; `ogniTasto` fills at every key and on leaving
    // (school), otherwise on Enter alone (publisher).
    void cap(QLineEdit* cap, QLineEdit* citta, QLineEdit* prov, bool ogniTasto);

    // The code box found a record (Enter on a code): show it.
    virtual void mostra() = 0;
    // The message of a code that no record has.
    virtual QString inesistente() const = 0;
    // The table and key column of the code box's lookup.
    virtual std::pair<QString, QString> chiave() const = 0;

    // The firm's archive; without one the action fails with an error told to the user.
    static db::Database& archivio();
    // The code of a combo's chosen entry.
    static QString codiceDi(const QComboBox* c);
    // A non-empty text of digits alone (a postcode that keeps its leading zeros).
    static bool soloCifre(const QString& t);
    // Each key bar button and its key run the key action through one key table (after setupUi).
    void collegaTasti();
    // The search list `lista` of kind `tipo` on column `campo`, opened on `testo`: the chosen
    // record is shown. When none is chosen the code box takes the focus again, after
    // `nonTrovato` is told (or, if that is empty, with the code box enabled).
    void cerca(const QString& campo, const QString& testo, const QString& tipo, const QString& lista, const QString& ordine,
               const QString& nonTrovato = {});
    // Shows the record of kind `id` last modified ("MOD") or inserted ("INS"), if any.
    void ultimo(const QString& id, const char* tipo);
    // Remembers `codice` as the record of kind `id` last inserted (`nuovo`) or modified.
    static void segnaUltimo(const QString& id, bool nuovo, const QString& codice);

    // After `domanda` is confirmed, adds a record under the typed code or, when none is typed,
    // the next code of kind `tipoCodice` (`automatico` then true). False when refused or when
    // the code is taken (`giaInserito` told); the code box then has the focus.
    bool inserisci(const QString& domanda, const QString& tipoCodice, const QString& giaInserito, bool& automatico);
    // The same question and code, the record left to the save (nothing written).
    bool proponeNuovo(const QString& domanda, const QString& tipoCodice, const QString& giaInserito, bool& automatico);
    // An automatic code gives way to one made from the name: the record is renamed, and the
    // code it now has is returned.
    QString codiceMnemonico(const QString& tipoCodice, const QString& nome, const QString& codice);

    // The key `k` also shows `didascalia` in another state: room is kept for the longer one.
    void riservaDidascalia(int k, const QString& didascalia);
    // Runs an action; a database error is told to the user and the window stays usable.
    void esegui(const std::function<void()>& f);
    // Disables the key bar and shows the hourglass while `f` runs.
    void attesa(const std::function<void()>& f);

    void Form_Load() override;
    void Form_Unload() override;
    // A field's own keys (forms::Campo): which keys act from it and what Enter does there.
    void tastiCampo(QWidget* w, std::function<bool(int)> tasti, std::function<void()> invio);
    // The classified field a control is part of, and its class (Nessuna outside them).
    std::pair<QWidget*, Classe> classeDi(QWidget* target) const;

    QString chiavePosizione_;

private:
    void codice_Invio();
    void riempiCap();
    QHash<QWidget*, Classe> classi_;
    QHash<QWidget*, std::pair<QString, QString>> verifiche_;
    QLineEdit* cap_ = nullptr;
    QLineEdit* citta_ = nullptr;
    QLineEdit* prov_ = nullptr;
    bool capOgniTasto_ = false;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // entering and leaving the classified fields
};

} // namespace velmo::registries
