#include "orders/frmSTAprenord.h"

#include "articles/finestre.h"
#include "articles/liste_articolo.h"
#include "articles/pannello_filtro.h"
#include "orders/barra_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/pannello_ordini.h"
#include "orders/viste_ordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/finestra_elenco.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "platform/qtapp.h"
#include "platform/vb.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace velmo::orders {

using vb::Currency;

namespace {
const QString kNome = QStringLiteral("frmSTAprenord");
QString s(const char* t) { return QString::fromUtf8(t); }
constexpr int kIndiceRiga = Qt::UserRole + 1;

db::Database& archivio() { return *ctx().DBazienda; }

int twips(const QWidget* w, int t) { return t * w->logicalDpiY() / 1440; }

QString depositoPrincipale() {
    return ctx().DEPOSITOprincipale.isEmpty() ? s("DP") : ctx().DEPOSITOprincipale;
}
} // namespace

frmSTAprenord::frmSTAprenord() : FinestraFiltro(kNome) {
    setupUi(this);
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, [this](int k) { ESEGUEtasto(k); });
    // The list page's captions are long ("Varia ordine DA TRASMETTERE"): three rows of four.
    keyBar()->setRows(3);
    filtro_ = pannelloOrdini(*this, [this](int k) { ESEGUEtasto(k); });
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setSelectionMode(QAbstractItemView::SingleSelection);
    COrpo->verticalHeader()->setVisible(false);
    COrpo->setWordWrap(false);
    COrpo->horizontalHeader()->setSectionsClickable(true);
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c); });
}

frmSTAprenord& staprenord() { return *forms::instance<frmSTAprenord>(kNome); }

// --- opening and closing ---------------------------------------------------------------------------

void frmSTAprenord::Form_Load() {
    filtro_->apre();
    filtro_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    filtro_->ordinamenti(ordinamentiPrenord(), kOrdinamentoDescrizione);
    stampanteIniziale = ctx().STAMPANTEcorrente;
    AZZERAfiltro();
    prenotazioniRicalcolate = false;
    mostraFiltro();
}

void frmSTAprenord::Form_Activate() {
    if (COrpo->isVisibleTo(this)) {
        COrpo->setFocus();
    } else {
        // The code field takes the focus: from now on the keys are the fields' own.
        TXTCODICE->setFocus();
        filtro_->accende(false);
    }
}



void frmSTAprenord::AZZERAfiltro() {
    filtro_->svuota();
    IMPOSTAtastifiltro();
}

void frmSTAprenord::mostraFiltro() {
    showNormal();
    COrpo->setVisible(false);
    parametri->setVisible(true);
    impostaAltezza(6090);
}

void frmSTAprenord::impostaAltezza(int altezzaTwips, int larghezzaMinima) {
    // The heights keep the original's proportions; the window (or its frame inside the main
    // window) grows to what the page shown needs.
    if (layout())
        layout()->activate();
    // Grown for its list within the area it lies in; back at its own size for the filters.
    const QSize voluta(qMax(width(), larghezzaMinima), twips(this, altezzaTwips));
    if (paginaLista) {
        forms::crescePerLista(*this, voluta);
    } else {
        forms::tornaAllaMisura(*this);
        forms::dimensiona(*this, voluta);
    }
}

// --- key bars and keys -----------------------------------------------------------------------------

void frmSTAprenord::IMPOSTAtastifiltro() {
    keyBar()->button(0)->setEnabled(true);
    filtro_->tastiRicerca();
    keyBar()->button(10)->setEnabled(false);
    if (keyBar()->button(10)->text().isEmpty())
        keyBar()->button(10)->setText(s("F1&0"));
    paginaLista = false;
    COrpo->setVisible(false);
    parametri->setVisible(true);
    QCoreApplication::processEvents();
}

void frmSTAprenord::IMPOSTAtastilista() {
    paginaLista = true;
    static const struct {
        int tasto;
        const char* caption;
        bool acceso;
    } kTasti[] = {{1, "F&1 Genera ordine", true},
                  {2, "   F&2 Varia ordine           DA TRASMETTERE", true},
                  {3, "F&3 Seleziona stampante", true},
                  {4, nullptr, false},
                  {5, "F&5 Vede prenotazioni", true},
                  {6, "F&6 Varia ordine TRASMESSO", true},
                  {7, nullptr, false},
                  {8, "F&8 Anteprima di stampa", true},
                  {9, "F&9 Stampa", true},
                  {10, nullptr, false},
                  {11, nullptr, false}};
    for (const auto& t : kTasti) {
        if (t.caption)
            keyBar()->button(t.tasto)->setText(s(t.caption));
        keyBar()->button(t.tasto)->setEnabled(t.acceso);
    }
}

void frmSTAprenord::ESEGUEtasto(int k) {
    if (!keyBar()->button(k)->isEnabled())
        return;
    if (k == 0) {
        if (!paginaLista) {
            Unload();
            return;
        }
        IMPOSTAtastifiltro();
        mostraFiltro();
        TXTCODICE->setFocus();
        return;
    }
    if (paginaLista) {
        switch (k) {
        case 1:
            articles::finestre::esegui([this] { GENERAordineautomatico(); });
            break;
        case 2:
            articles::finestre::esegui([this] { MODIFICAquantitaordine(s("DT")); });
            break;
        case 3:
            SCEGLIEstampante();
            break;
        case 5:
            if (const RigaPrenord* r = riga(COrpo->currentRow()))
                articles::finestre::esegui([r] { articles::VEDEprenotazioni(r->codice, QString(), false); });
            break;
        case 6:
            articles::finestre::esegui([this] { MODIFICAquantitaordine(s("TR")); });
            break;
        case 8:
            STAMPAlista(s("V"));
            break;
        case 9:
            STAMPAlista(s("S"));
            break;
        default:
            break;
        }
        return;
    }
    if (k == 5)
        articles::finestre::esegui([this] { ELABORAlista(); });
    else
        filtro_->tastoRicerca(k);
}

// --- the list --------------------------------------------------------------------------------------

const RigaPrenord* frmSTAprenord::riga(int posizione) const {
    const QTableWidgetItem* i = posizione >= 0 ? COrpo->item(posizione, 0) : nullptr;
    if (!i)
        return nullptr;
    const int n = i->data(kIndiceRiga).toInt();
    return n >= 0 && n < righe_.size() ? &righe_[n] : nullptr;
}

QString frmSTAprenord::cella(int posizione, int colonna) const {
    const QTableWidgetItem* i = COrpo->item(posizione, colonna);
    return i ? i->text() : QString();
}

void frmSTAprenord::spunta(int posizione, bool si) {
    if (QTableWidgetItem* i = COrpo->item(posizione, 0))
        i->setCheckState(si ? Qt::Checked : Qt::Unchecked);
    if (si) {
        COrpo->setCurrentCell(posizione, 0);
        COrpo->selectRow(posizione);
        COrpo->scrollToItem(COrpo->item(posizione, 0));
    }
}

void frmSTAprenord::ELABORAlista() {
    FiltroPrenord f;
    const articles::ValoriFiltro v = filtro_->valori();
    articles::copiaValori(v, f);
    f.ordinamento = v.ordinamento;
    f.soloGiacenza = CHKgiacenza->isChecked();
    f.ancheSenzaPrenotazioni = chkPRENOTAZIONI->isChecked();
    f.giacenzaEPrenotazioni = chkpregia->isChecked();
    ModoPrenotazioni modo;
    modo.deposito = depositoPrincipale();
    const QDate dal = vb::IsDate(TXTDAPRE->text()) ? vb::parseDate(TXTDAPRE->text()) : QDate();
    if (dal.isValid()) {
        modo.dal = dal;
        modo.al = ctx().DATAlavoro;
    } else {
        modo.ricalcola = !prenotazioniRicalcolate;
    }
    std::optional<qtapp::Clessidra> clessidra(std::in_place);
    QList<RigaPrenord> righe = righePrenord(archivio(), f, modo);
    if (righe.isEmpty()) {
        clessidra.reset();
        filtro_->nessunaSelezione(TXTCODICE);
        return;
    }
    righe_ = std::move(righe);
    prenotazioniRicalcolate = true;

    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(colonnaPrenord::Numero);
    QStringList titoli;
    for (const ColonnaPrenord& c : kColonnePrenord)
        titoli << s(c.titolo);
    COrpo->setHorizontalHeaderLabels(titoli);
    COrpo->setRowCount(int(righe_.size()));
    {
        // Every item is set before the list is drawn again, whole: the model need not tell the
        // view of each one.
        const QSignalBlocker silenzio(COrpo->model());
        for (int r = 0; r < righe_.size(); ++r) {
            for (int c = 0; c < colonnaPrenord::Numero; ++c) {
                auto* voce = new QTableWidgetItem(righe_[r].celle.value(c));
                if (kColonnePrenord[c].destra)
                    voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (c == 0) {
                    voce->setData(Qt::UserRole, righe_[r].codice);
                    voce->setData(kIndiceRiga, r);
                    voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
                    voce->setCheckState(Qt::Unchecked);
                }
                COrpo->setItem(r, c, voce);
            }
        }
    }
    for (int c = 0; c < colonnaPrenord::Numero; ++c) {
        COrpo->setColumnHidden(c, kColonnePrenord[c].twips == 0);
        if (kColonnePrenord[c].twips)
            COrpo->setColumnWidth(c, twips(this, kColonnePrenord[c].twips));
    }
    // Codes as long as a barcode and the figures' headings stay readable.
    for (int c = colonnaPrenord::Codice; c <= colonnaPrenord::Busta; ++c)
        if (c != colonnaPrenord::Descrizione)
            COrpo->setColumnWidth(c, qMax(COrpo->columnWidth(c),
                                          COrpo->fontMetrics().horizontalAdvance(COrpo->horizontalHeaderItem(c)->text()) + 24));
    COrpo->resizeColumnToContents(colonnaPrenord::Codice);
    COrpo->horizontalHeader()->setSectionResizeMode(colonnaPrenord::Descrizione, QHeaderView::Stretch);
    clessidra.reset();
    IMPOSTAtastilista();
    parametri->setVisible(false);
    COrpo->setVisible(true);
    // Wide enough for a whole description beside the figures.
    impostaAltezza(9090, 1040);
    COrpo->setFocus();
    if (COrpo->rowCount() > 0)
        COrpo->setCurrentCell(0, 0);
    TXTDESART->clear();
    if (dal.isValid())
        MsgBox(s("Attenzione: Il valore indicato nella colonna prenotazioni esclude le\r\n"
                 "operazioni effettuate con data antecedente il periodo richiesto."),
               dialogs::vbOKOnly);
}

void frmSTAprenord::COrpo_ColumnClick(int colonna) {
    direzioneOrdine = direzioneOrdine == 0 ? 1 : 0;
    COrpo->sortItems(colonna, direzioneOrdine == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// --- what the list page does -----------------------------------------------------------------------

void frmSTAprenord::GENERAordineautomatico() {
    const QString nl = s("\r\n");
    if (MsgBox(s("La generazione automatica dell'ordine, confronta la giacenza (che deve essere corretta)") + nl +
                   s("con le prenotazioni in corso, generando l'ordine al fornitore.") + nl + nl +
                   s("Confermi la generazione automatica dell'ordine ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // A negative stock counts as 0 either way; zeroed, it moves by a stock variation that says why.
    const bool azzeraNegativa =
        MsgBox(s("Gli eventuali articoli con giacenza negativa saranno elaborati con giacenza 0.") + nl +
                   s("E' possibile azzerare gli articoli con giacenza negativa.") + nl + nl +
                   s("Azzerare la giacenza negativa degli articoli ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton1) != dialogs::vbNo;
    const bool contaOrdinati =
        MsgBox(s("Nel determinare la quantità da ordinare, considerare le eventuali quantità già ordinate ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbNo;
    if (MsgBox(s("Procedere con l'elaborazione ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // The rows in the order shown.
    QList<RigaPrenord> righe;
    for (int p = 0; p < COrpo->rowCount(); ++p)
        if (const RigaPrenord* r = riga(p))
            righe << *r;
    int fatte = 0;
    QStringList senzaFornitore;
    try {
        fatte = GENERAordine(
            archivio(), righe, contaOrdinati, depositoPrincipale(),
            [this](int p) {
                if (p > 0)
                    spunta(p - 1, false);
                spunta(p, true);
            },
            azzeraNegativa, &senzaFornitore);
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: generazione dell'ordine interrotta (") + e.description() + s("). Articoli elaborati: ") +
                   QString::number(fatte) + s("."),
               dialogs::vbOKOnly + dialogs::vbCritical);
        ELABORAlista();
        return;
    }
    if (COrpo->rowCount() > 0) {
        spunta(COrpo->rowCount() - 1, false);
        spunta(0, true);
    }
    if (!senzaFornitore.isEmpty())
        MsgBox(s("Attenzione: articoli senza fornitore in anagrafica, nessun ordine generato:") + nl +
                   senzaFornitore.join(s(", ")),
               dialogs::vbOKOnly + dialogs::vbExclamation);
    MsgBox(s("Generazione ordine conclusa."), dialogs::vbOKOnly);
    QCoreApplication::processEvents();
    ELABORAlista();
    COrpo->setFocus();
}

void frmSTAprenord::MODIFICAquantitaordine(const QString& modo) {
    const int p = COrpo->currentRow();
    const RigaPrenord* r = riga(p);
    if (!r)
        return;
    const bool daTrasmettere = modo == QLatin1String("DT");
    const int colonna = daTrasmettere ? colonnaPrenord::DaOrdinare : colonnaPrenord::Ordinato;
    const Currency attuale = daTrasmettere ? r->daOrdinare : r->ordinato;
    const std::optional<QString> risposta =
        InputBox(daTrasmettere ? s("Digitare la nuova quantità DA ORDINARE ") : s("Digitare la quantità ORDINATA "),
                 daTrasmettere ? s("Modifica ordini DA TRASMETTERE ") : s("Modifica ordini GIA' TRASMESSO "),
                 cella(p, colonna));
    Currency q = attuale;
    if (risposta && vb::IsNumeric(*risposta))
        q = Currency::parse(*risposta);
    if (q.isZero()) {
        MsgBox(s("Attenzione: la quantità 0 non modifica l'ordine; l'ordine resta com'era."), dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    if (q < Currency()) {
        MsgBox(s("Attenzione: Quantità digitata errata."), dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    if (MsgBox(s("Confermi la modifica della quantità ? "),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton1) != dialogs::vbYes) {
        COrpo->setFocus();
        return;
    }
    if (r->fornitore.isEmpty()) {
        MsgBox(s("Attenzione: l'articolo non ha un fornitore in anagrafica: nessun ordine modificato."),
               dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    // The order line first: the list shows only what the archive holds.
    scriveQuantitaOrdine(archivio(), r->codice, r->fornitore, depositoPrincipale(), daTrasmettere, q);
    RigaPrenord& scritta = righe_[COrpo->item(p, 0)->data(kIndiceRiga).toInt()];
    (daTrasmettere ? scritta.daOrdinare : scritta.ordinato) = q;
    const QString f = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    COrpo->item(p, colonna)->setText(vb::Format(q, f));
    COrpo->setFocus();
}

void frmSTAprenord::SCEGLIEstampante() { forms::scegliStampante(*this, stampanteIniziale, s("STA-INVENT")); }

void frmSTAprenord::STAMPAlista(const QString& modo) { forms::stampaLista(*this, modo, s("STAPREORD"), COrpo); }

} // namespace velmo::orders
