#pragma once
// The window of an article list with an entry line: order entry and stock variation. An article
// comes into the entry line by its code, a search, or a row of the list a filter fills; a key
// writes what was typed for it, and the list shows the article's row again. The base holds what
// both do alike: opening and closing, the return of the focus, Esc, the state after a written
// row, the re-filter, the fields' colours on focus and the window's two heights. Each window says
// what differs in the hooks below; its own names (FASEordine, STATOarticolo, ...) stay its own.
#include "platform/forms.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QTableView;

namespace velmo::articles {

// The default dispatch stays off (the windows' bars, orders/barra_ordini.h): each field's and the
// list's function keys are their own. Esc is the key table's, ahead of every field.
class FinestraListaArticoli : public Form {
    Q_OBJECT
public:
    // --- the state both windows keep under these names -------------------------------------
    bool RICErca = false;   // a search in the list runs
    bool FILtrato = false;  // the list holds a filter's articles
    int altezzaTwips = 0;   // the height last asked for (twips)

    bool listaVisibile() const;
    // The window's height for its fields alone or with its list (the list shows only in the tall one).
    void impostaAltezza(int twips);
    // Every entry field in the fields' colour.
    void COLORAcampi();
    // The re-filter (F4 while searching): the filter window, then the list of what it chose.
    void FILTRAarticoli();

protected:
    // How the window grows for its list.
    struct Altezze {
        std::optional<int> mostraListaDa; // from this height on the list shows, below it hides; none: left as it is
        int margineLista = 160;           // pixels the tall window keeps for the list over its fields
        bool soloCampiSenzaLista = false; // without the list, just the fields' height
    };
    FinestraListaArticoli(const QString& nome, const QString& posizione, Altezze altezze);

    // After setupUi: the code field, the list and the list's own keys; further controls
    // coloured with the entry fields.
    void prepara(QLineEdit* codice, QTableView* lista, std::function<bool(QKeyEvent*)> tastoLista,
                 std::vector<QWidget*> coloratiAnche = {});

    // --- what each window says -------------------------------------------------------------
    virtual bool articoloInMano() const = 0;
    virtual void impostaArticoloInMano(bool in) = 0;
    virtual int rigaArticolo() const = 0;          // 1-based, 0 for none
    virtual void impostaRigaArticolo(int riga) = 0;
    virtual int righe() const = 0;
    virtual void selezionaRiga(int riga) = 0;   // selected, in view and ticked
    virtual void azzeraArticolo() = 0;          // the entry line emptied
    virtual void tastiRicerca() = 0;            // the search bar
    virtual void tastiArticolo() = 0;           // the bar of an article in hand
    // Entering and leaving an entry field (not while the window fills its fields, nor leaving
    // once it is closing).
    virtual void entraCampo(QLineEdit* box) = 0;
    virtual void lasciaCampo(QLineEdit* box) = 0;
    // The list takes the focus while a search in it runs with an article in hand.
    virtual void fuocoDallaLista() = 0;
    // The re-filter's steps: the filter window (modal), whether it chose articles, letting its
    // selection go, the list's columns and rows.
    virtual void filtroRichiesto() {}
    virtual void scegliFiltro() = 0;
    virtual void dopoFiltro() {}
    virtual bool filtroScelto() const = 0;
    virtual void lasciaFiltro() = 0;
    virtual void preparaColonne() = 0;
    virtual void caricaRighe() = 0;
    // Esc.
    virtual void tastoEsc() = 0;

    // A field's own keys, in the window's field table (after prepara).
    void tastiPropri(QWidget* campo, std::vector<forms::TastoCampo> tasti);

    // A key's action: a database error ends it with its message, the window stays open.
    void esegui(const std::function<void()>& azione);
    // A row written for the article in hand (`aggiornaRiga` shows it in its list row): back to
    // the list on that row, or to searching when the article is in no row.
    void dopoRiga(const std::function<void()>& aggiornaRiga);
    // The code field enabled and given the focus.
    void fuocoCodice();
    // The keyboard sent on from a box the window does not let be typed into now. A figure the box
    // refuses as it is left, put back as it was behind its message, keeps it there no longer.
    void fuocoAltrove(QLineEdit* da, QWidget* dove);

    // Form_Load's opening and Form_Unload's closing, around what each window adds.
    void apre();
    void salvaPosizione();
    void Form_Activate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    bool riempimento_ = false; // the window fills its fields and list: no reaction runs
    bool chiusa_ = false;
    QLineEdit* codice_ = nullptr;
    QTableView* lista_ = nullptr;

private:
    // Esc pressed anywhere (its button is the window's bar's), and the entry fields' colours.
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_;
    QString posizione_;
    Altezze altezze_;
    std::vector<QWidget*> coloratiAnche_;
};

} // namespace velmo::articles
