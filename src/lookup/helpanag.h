#pragma once
// frmHelpanag: the one pick list of the program. A caller sets the public members, the
// title, shows it modally and reads CAMPORITORNO: the value of the chosen row, or empty.
// The rows come from a recordset (MIORS) or, for long lists, from a query that the list
// reads lazily as the user scrolls (impostaQuery).
#include "lookup/lista_modello.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTableView;

namespace Ui {
class frmHelpanag;
}

namespace velmo::lookup {

// Keeps its own key handling: it has no key bar, and its list reads Enter, Esc and the paging keys
// as the list's key codes (lista_KeyDown), which are no keys of a bar.
class frmHelpanag : public Form {
    Q_OBJECT
public:
    frmHelpanag();
    ~frmHelpanag() override;

    // --- members set by the callers (kept from one showing to the next) ---------------
    QString NOMEFORM;             // list identifier: special rows and keys, saved position
    db::Recordset MIORS;          // the rows, read from the current record to the end, then closed
    QString Intestazionetabella;  // headings separated by "|"
    QList<int> LUNcampo;          // column widths in characters, one per heading
    int RITcampo = 0;             // ordinal of the field whose value each row returns
    QString NOMcampi;             // field names separated by "|"
    QStringList TIPcampi;         // kind letter per column (may be empty); "N", a figure, stands on the right
    bool UNIFICA_codice = false;  // "name (code)" for RAGSOC, DESCRIZ and DES
    bool cata_LOGO = false;       // rows of the book catalogue: TITOLO is stored scrambled
    bool ARIPETE_ricerca = false;         // reselect the row remembered last time
    bool AAGGIORNARIPETE_ricerca = false; // remember the chosen row when closing
    bool A_ELENCHI = false;       // remember it in the lists' file
    QString CODICE_BC;            // article of the "HELP-ADO" list whose other zones are added
    // Rows of the sale that the right button of "H-VEN" shows: the rows table of the list's
    // operations ("vlm_01c"; "vlm_01cb" for delivery documents, "vlm_prc" for quotes).
    // Back to "vlm_01c" after every closing.
    QString TABELLAdettaglio = QStringLiteral("vlm_01c");

    // The rows from a query instead of MIORS: read a batch at a time as the list needs them.
    // Cleared when the list closes.
    void impostaQuery(db::DatabasePtr db, const QString& sql, const QVariantList& parametri = {});

    // --- the answer ---------------------------------------------------------------------
    QString CAMPORITORNO;

    // --- the list -------------------------------------------------------------------------
    QTableView* LISTA = nullptr;
    ModelloLista& modello() { return *modello_; }
    // Width of a column as laid out, in twips.
    int larghezzaColonnaTwips(int colonna) const;
    // Reads the whole source (a sort or a remembered row needs every row).
    void caricaTutto();

    // --- events of the list (the widget's signals lead here) ----------------------------
    void lista_ItemClick(int riga, bool colMouse);
    bool lista_KeyDown(int keyCode);
    void lista_DblClick();
    void lista_Click();
    void lista_ColumnClick(int colonna);
    void lista_MouseDown(int pulsante);

    // Sort order of the header clicks: 0 ascending, 1 descending; kept for the whole run.
    static int ORDINEcolonna;
    int ULTIMOtasto = 0;

    // The selected row (0-based), -1 when none.
    int rigaSelezionata() const;
    void selezionaRiga(int riga);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void adattaColonne();
    void chiudi();
    bool listaBusta() const;
    bool leggeAltri(int quanti);
    void finePrimoGiro();
    void riempie(const RecordLista& r);
    void AGGIUNGEriga(const RecordLista& r);
    void AGGIUNGErigaadozione(const RecordLista& r);
    void AGGIUNGEadozionialtrezone();
    void AGGIUNGErigabolla(const RecordLista& r);
    void AGGIUNGErigaconsegna(const RecordLista& r);
    QString VEDEbustaoperazione(const RecordLista& r);
    void CAMBIAstatobusta();
    void aggiungeRiepilogoPrenotazioni();
    void dettaglioVendita();
    void storicoAcquisti();
    void stampaPrenotazioni();
    QVariant tagDi(const RecordLista& r) const;
    // A money field's text (two decimals), its column set to the right.
    QString importoAllaColonna(int colonna, const QVariant& v);

    std::unique_ptr<Ui::frmHelpanag> ui;
    std::unique_ptr<ModelloLista> modello_;
    std::vector<int> larghezze_;     // columns' widths as set at load, in pixels (0: hidden)
    int colonnaDescrizione_ = -1;    // the column that takes the room left in the window
    std::unique_ptr<SorgenteLista> sorgente_;
    QStringList sorgenteCampi_;      // field names of the records listed
    db::DatabasePtr queryDb_;
    QString querySql_;
    QVariantList queryParametri_;
    bool querySorgente_ = false;

    std::vector<RigaLista> nuove_;   // rows made by the fillers, not yet in the list
    vb::Currency TOTALEvalore;
    qint32 TOTALEusato = 0;
    qint32 TOTALEbusta = 0;
    qint32 TOTALEquantita = 0;
    QString CODICEanalisi;
    QString CODICEadozioni;
    QString primoCodice_;            // codice of the first record (stock row of the bookings lists)
    bool primoLetto_ = false;
    QString posizioneRicordata_;     // the position read at load
    bool selezioneProgramma_ = false;
    bool chiusuraPropria_ = false;
    std::function<void(std::function<void()>)> comandoProtetto_;
    std::unique_ptr<forms::Campi> campi_; // the list's own keys
};

// The single instance of the pick list.
frmHelpanag& helpanag();

// Ordinary text of a field value as the list shows it: "" for Null, dates "GG/MM/AAAA",
// numbers with the decimal comma.
QString testoValore(const QVariant& v);

} // namespace velmo::lookup
