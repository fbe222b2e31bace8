#pragma once
// The article filter panel of every window that chooses articles by a filter (order entry, stock
// variation, the order recalculation and consultation, the inventory, the article lists and the
// article reports). The window's form lays the fields out; the panel takes them by their names
// (the same in every window) and gives them one behaviour: the colours, the checks of the code
// lists, the keys (Enter moves on, the function keys run as their buttons while the window's keys
// are on, the code box reads a code or a barcode and searches), the lists' loading, the reading of
// the fields into the filter's codes and texts, and the window's saved size. What differs from
// window to window is its Assetto.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace velmo {
class Form;
}
namespace velmo::forms {
class Campi;
}

namespace velmo::articles {

// What the panel's fields give; empty where the window has no such field.
struct ValoriFiltro {
    QString codice;
    QString produttore, fornitore, categoria, gruppo, tipoArticolo, agente, iva, materia, promozione, deposito,
        correlazione, scuola, tipoScuola, giacenza;
    QString ordinamento;      // the code of the sort entry
    QString ordinamentoTesto; // the sort list's text as shown
    QString descrizioneDa, descrizioneA, autore, classe, sezione;
};

// Copies the values into a window's filter, each into the member of the same name where the
// filter has one; the sort is the caller's (a code in one filter, the shown text in another).
template <class F>
void copiaValori(const ValoriFiltro& v, F& f) {
#define VELMO_COPIA(m)                   \
    if constexpr (requires { f.m; })     \
        f.m = v.m;
    VELMO_COPIA(codice)
    VELMO_COPIA(produttore)
    VELMO_COPIA(fornitore)
    VELMO_COPIA(categoria)
    VELMO_COPIA(gruppo)
    VELMO_COPIA(tipoArticolo)
    VELMO_COPIA(agente)
    VELMO_COPIA(iva)
    VELMO_COPIA(materia)
    VELMO_COPIA(promozione)
    VELMO_COPIA(deposito)
    VELMO_COPIA(correlazione)
    VELMO_COPIA(scuola)
    VELMO_COPIA(tipoScuola)
    VELMO_COPIA(giacenza)
    VELMO_COPIA(descrizioneDa)
    VELMO_COPIA(descrizioneA)
    VELMO_COPIA(autore)
    VELMO_COPIA(classe)
    VELMO_COPIA(sezione)
#undef VELMO_COPIA
}

// The panel's keys come ahead of its fields' own handlers (forms::Campi::primaLaFinestra): Esc
// always, Enter and F1..F11 while the window's keys are on.
class PannelloFiltro : public QObject {
public:
    // What entering a field does to the window's keys (Enter and F1..F11 at window level).
    enum class Tasti { accende, spegne, lascia };
    struct Assetto {
        // The name the window's position and size are saved under.
        std::function<QString()> posizione;
        // Runs a key as its button does: 0 Esc, 1..11 F1..F11.
        std::function<void(int)> tasto;
        // The code box's searches (F1 from the box, the others through `cerca`): the key and the
        // box's text; the code chosen, or empty.
        std::function<QString(int, const QString&)> ricerca;
        bool accesiAllApertura = true; // the window's keys when it opens
        Tasti testi = Tasti::lascia;   // entering a text box
        Tasti liste = Tasti::spegne;   // entering a list
        QStringList accendono, spengono, lasciano; // the fields (by name) that do otherwise
        bool controllaUscendo = true;  // a code list is checked also when the focus leaves it
        QStringList ignorati;          // fields the panel leaves to the window: no colour, no keys, no check
        QStringList f5;                // text boxes whose F5 runs the window's F5 whatever its keys
    };

    PannelloFiltro(Form& finestra, Assetto assetto);
    ~PannelloFiltro() override;

    // The opening: the main window's icon, the saved size, the colours, the window's keys.
    void apre();
    // The closing: the size saved.
    void chiude();
    // Empties the code lists and fills them from their tables (by the window's name).
    void carica();
    // Every box and list in the colour of a field without the focus.
    void colora();
    // The fields as they stand; a list whose text names no code is emptied.
    ValoriFiltro valori();
    bool spuntata(const char* nome) const;
    // The code of a list's entry; a list whose text names none is emptied.
    static QString codiceDi(QComboBox* c);
    // The sort list: its entries and the text it shows at first.
    void ordinamenti(const QStringList& voci, const QString& testo);

    // Whether Enter and F1..F11 are the window's (on) or the fields' own (off).
    bool tastiAccesi() const;
    void accende(bool si);

    // The article code box and its description (null when the window has none).
    QLineEdit* codice() const { return codice_; }
    // Reads the code box: a code, a barcode or an alternative code becomes the article's code with
    // its description; false (after the message, the focus back in the box) when no article has it.
    bool leggiCodice();
    void descrizione();
    // The keys of the code box's searches on the window's bar (F1 to F9 and F11, the captions and
    // which act; Esc and F10 are the window's), and their work: F2, F3, F6, F8 search, F9 and F11
    // take the last article modified or inserted. False for another key.
    void tastiRicerca();
    bool tastoRicerca(int tasto);
    // A search of the code box by its key.
    void cerca(int tasto);
    // The last article modified (or inserted) into the code box.
    void ultimo(bool modificato);
    // Empties the code, its description and the code lists' texts.
    void svuota();
    // "Nessuna selezione.": the window stays open with the focus on `fuoco` (none: on Esc).
    void nessunaSelezione(QWidget* fuoco = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* lista(const char* nome) const;
    QLineEdit* testo(const char* nome) const;
    QString codiceLista(const char* nome);
    Tasti effetto(const QWidget* campo) const;
    void controlla(QComboBox* c);

    Form& f_;
    Assetto a_;
    std::unique_ptr<forms::Campi> campi_;
    QLineEdit *codice_ = nullptr, *descrizione_ = nullptr;
};

} // namespace velmo::articles
