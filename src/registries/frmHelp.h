#pragma once
// The card viewer ("LISTA"): one modal window for the program that lists the rows of a card
// prepared by `PREPARAscheda`. The card of an operation of the previous year lists its rows and,
// when the opener hands them over in MIORS2, the adoptions it wants shown after them.
#include "lookup/lista_modello.h"
#include "platform/db.h"
#include "platform/db_cursor.h"
#include "platform/forms.h"
#include "posting/totali_movimenti.h"
#include "platform/vb.h"
#include "registries/servizi.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeView;

namespace velmo::registries {

class frmHelp : public Form {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);
    ~frmHelp() override;

    // Members set by the preparation (and MIORS2 by the opener) before the window is shown.
    QString DA_DOVE;               // card type
    QString INTESTA;               // window caption
    QString Intestazionetabella;   // column headings joined by "|"
    QList<int> LUNcampo;           // column widths in characters
    QString NOMcampi;              // field list joined by "|"
    int RITcampo = 0;              // position of the field that becomes each line's key
    bool DETTALIOTIPO = true;      // movement types shown as their labels
    std::optional<db::Recordset> MIORS;
    std::optional<db::Recordset> MIORS2;
    std::optional<db::Recordset> MIORStb;  // the card's rows of the delivery documents
    // A movement card's rows as their query, read once as the window loads (the delivery
    // documents' rows in RIGHEtb): no copy of a long card's rows is made first.
    struct QueryRighe {
        db::DatabasePtr db;
        QString sql;
        QVariantList valori;
    };
    std::optional<QueryRighe> RIGHE, RIGHEtb;
    bool A_RIEPILOGO = false;              // the summary by movement type closes the card
    vb::Currency A_giaini;                 // opening stock of the article card
    // The stock the opener shows, for the article card's "Giacenza finale".
    std::optional<vb::Currency> giacenzaMostrata;
    QString CODICEscheda;                  // whose card it is: article, party or operation
    // The VAT code of the article whose card it is, read once: its rows are all of that article.
    std::optional<QString> CODIVAscheda;

    QGroupBox* AZIONI = nullptr;
    QGroupBox* Anagrafici = nullptr;
    QLabel *Lblcodice = nullptr, *Lblragsoc = nullptr, *Lblcitta = nullptr;
    QLineEdit *TXTCODICE = nullptr, *Txtdescriz = nullptr, *Txtcitta = nullptr, *TXTpartite = nullptr;
    // The lines, shown through a model over them: a card may list many thousands.
    QTreeView* LISTA = nullptr;
    // Each line's cells in the list's columns, and its tag: the detail of a movement line, the
    // key of the others (the document of an open item).
    const lookup::ModelloLista& modello() const { return *modello_; }

    void ESEGUEtastoESC();
    // Article card: keep only the booking ("F5") or the sale ("F6") lines.
    void FILTRAlista(const QString& tasto);
    // The detail text of the selected movement line, in a message.
    void MOSTRAdettaglio();
    // Article card: print ("S") or preview ("V") through the print entry.
    void STAMPAscheda(const QString& modo);
    // The running total of the variations listed (stock-variation card).
    vb::Currency totaleVariazioni() const { return totaleVariazioni_; }
    posting::TotaliMovimenti TOTALItipooperazione{};
    // The open-items card ("PARTAPE"): a click ticks a line with the amount collected (asked),
    // Enter ticks or unticks it with its residual; F5 ends the selection and hands the ticked
    // lines over. `riga` is the line's position in the list.
    void TICCAclick(int riga);
    void TICCAinvio(int riga);
    void FINEselezione();
    int PARTITEticcate = 0;
    vb::Currency A_giace;  // running total of the ticked items

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;

private:
    // How each shown cell of the source is made, found once per source.
    enum class Cella { Testo, Tipo, Data, Nome, Operazione, Prezzo };
    void AGGIUNGErigalista();
    // An article card's movement lines, kept as read and written as they are shown
    // (frmHelp_schede.cpp); the immediate lines before them and the closing lines after.
    class RigheArticolo;
    std::shared_ptr<RigheArticolo> righeArticolo_;
    void rigaArticolo();
    void mostraRighe(std::vector<lookup::RigaLista>& righe);
    // The card-type rules around the rows (frmHelp_schede.cpp).
    void collegaTastiScheda();
    void impostaScheda();
    bool rigaDaMostrare() const;
    void regolaCella(Cella tipo, QString& cella);
    // The row's price after its discounts, without VAT where the prices hold it; none where the
    // stored price stands.
    const QString* prezzoNetto(const QString& tipo);
    void PREPARAdettaglio(lookup::RigaLista& riga);
    void dopoRiga(lookup::RigaLista& riga);
    void righeChiusura();
    void leggeRighe();
    vb::Currency totaleVariazioni_;
    // Positions of the fields the rules read in the source being listed (-1: not there).
    struct Campi {
        int OPERAZIONE = -1, TQUA = -1, TIPO = -1, PREZZO = -1, SCO1 = -1, SCO2 = -1, SCO3 = -1, SCO4 = -1, NUMPER = -1,
            FAT = -1, DATAFAT = -1, BOLLA = -1, DATABOLLA = -1, NOME = -1, SCUOLA = -1, CLASSE = -1, SEZIONE = -1, QUA = -1,
            OPE_ACQU = -1;
    } campi_;
    void leggeCampi();
    std::vector<Cella> celle_;
    // The price cells already worked out, by price, discounts, VAT code and type (none: the
    // stored price stands): the rows of one card repeat a few.
    struct ChiavePrezzo {
        std::array<qint64, 5> importi;
        QString tipo, codiva;
        bool operator==(const ChiavePrezzo&) const = default;
        friend size_t qHash(const ChiavePrezzo& k, size_t seme = 0) {
            return qHashMulti(seme, qHashRange(k.importi.begin(), k.importi.end()), k.tipo, k.codiva);
        }
    };
    QHash<ChiavePrezzo, std::optional<QString>> prezzi_;
    std::unique_ptr<db::Cursor> cursore_;  // the query being read, instead of MIORS
    std::unique_ptr<forms::Campi> tastiLista_; // the list's own keys
    // The fields of the cursor's row, each converted once however many rules read it.
    mutable std::vector<std::optional<db::FieldValue>> valori_;
    // Their texts, read straight from the row where it is stepped.
    mutable std::vector<std::optional<QString>> testi_;
    QStringList nomiCampi() const;
    lookup::ModelloLista* modello_ = nullptr;
    // While the window loads, its lines are gathered here and shown at once.
    std::vector<lookup::RigaLista>* lotto_ = nullptr;
    int colonne_ = 0;
    QString cella(int riga, int colonna) const { return modello_->riga(riga).colonne.value(colonna); }
    int rigaCorrente() const;
    db::FieldValue campo(int posizione) const;
    QString testo(int posizione) const;  // campo(posizione).str()
    bool nullo(int posizione) const;     // campo(posizione).isNull()
    qint64 intero(int posizione) const;  // campo(posizione).value().toLongLong()
    // What the rows of a card repeat, worked out once for each run of rows that repeats it (or
    // once for the card, by value): the kind's label and its place in the totals, the day, the
    // quantity's text, the code the lines stand for.
    struct Ripetuti {
        QString tqua, tipo, etichetta;
        bool tipoLetto = false;
        QString voceTqua, voceTipo;
        posting::VoceTotali voce;
        bool voceLetta = false;
        struct Giorno {
            QByteArray letto;
            QString scritto;
            bool valido = false;
        } giorno, giornoFattura, giornoDdt;
        struct Numeri {
            std::unordered_map<qint64, QString> intere, reali;
        } quantita, prezzi;
        QString tag;
        // The row's kinds as stored, for the lines kept as read.
        struct Tipi {
            QByteArray tqua, tipo;
            int tipoTqua = -1, tipoTipo = -1;
            QString testoTqua, testoTipo, etichetta;
            posting::VoceTotali voce;
            bool letti = false;
        } tipi;
    };
    Ripetuti ripetuti_;
    QString quantita(int posizione) { return numeroLetto(posizione, ripetuti_.quantita); }
    // The field's stored number written once for each value it takes, as its text.
    QString numeroLetto(int posizione, Ripetuti::Numeri& noti);
    // data(posizione, breve), shared by the rows of one day one after the other.
    QString giorno(int posizione, bool breve, Ripetuti::Giorno& noto);
    const Ripetuti::Tipi& tipiRiga();
    vb::Currency importo(int posizione) const;  // campo(posizione).cur()
    // The field's date as "dd/MM/yyyy" (`breve`: "dd/MM/yy"), or its text when it is no date.
    QString data(int posizione, bool breve) const;
    void rigaPartita();
    void mostraTotale();
    void consegnaPartite();
    int partiteTiccate() const;
    bool limitePartite();
    bool chiusuraDaCodice_ = false;
    void adozioniAnnoPrecedente();
    lookup::RigaLista& riga(const QStringList& celle);
};

// The single viewer of the program.
frmHelp& help();

// Prepares `help()` for the card `r` asks for; true when it has rows (the caller then shows it
// modally). The previous-year operation card ("SCHE-VEAP", read from `r.archivio`), the open
// order lines of an article ("STATO-ORD", `r.codice1`), the account card ("VISSCHE") and the open
// items of a customer or supplier ("PARTAPE") of account `r.codice1` and kind `r.codice2` are
// built; any other card says it is not available and gives false.
bool PREPARAscheda(RichiestaScheda& r);

// The hand-off file of the n-th open item ticked on the open-items card (from 1), in the company's
// temp folder, per user: "<user><n>-PARTITA".
QString filePartita(int n);

// The movement cards: of an article ("SCHEART", this year's rows and those of the delivery
// documents; "SCHEART-AP" of the previous year), of a customer, supplier or teacher ("SCHECLI",
// "SCHEFOR", "SCHEINS"), of one load ("SCHECAR") and the producers of a supplier ("PRO-FOR").
bool schedaDiMovimenti(const QString& tipo);
bool schedaMovimenti(RichiestaScheda& r);

} // namespace velmo::registries
