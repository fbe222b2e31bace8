/*
 * Turns the inventory filters into a list that takes their place. Loading resets the fields and
 * enables just Esc and F5; SELEZIONAarticoli then gathers filters and options, builds the
 * selection and passes the calculated rows to statoLista. A database error or an empty result
 * returns before statoLista, so the filters stay on screen. The spacer spFondo is stretched under
 * the filters and collapsed under the list, and each change must be followed by invalidating
 * layFinestra.
 */
#include "reports/frmSTAinv.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "reports/campi_filtro.h"
#include "reports/lista_report.h"

#include <QHeaderView>
#include <QLayout>

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmSTAinv");
const QString kPosizione = QStringLiteral("STAINVENT");
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

frmSTAinv::frmSTAinv() : FinestraElenco(kNome, {s("STA-INVENT"), s("STAINVEN"), QString(), {3, 8, 9}, {5}, true}) {
    setupUi(this);
    caselle::dichiara(txtdata, caselle::Regola::data());
    setObjectName(kNome);
    preparaCornice(parametri, COrpo, AZIONI);
    campi_ = new CampiFiltro(*this, [] { return kPosizione; }, [this](int k) { ESEGUEtasto(k); });
    COrpo->header()->setSectionsClickable(true);
    connect(COrpo->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*COrpo, colonna, ORDINEcolonna); });
}

frmSTAinv& stainv() { return *forms::instance<frmSTAinv>(kNome); }

void frmSTAinv::caricaFinestra() {
    campi_->apre();
    ORDINEcolonna = 0;
    CODICEgiacenza.clear();
    GIAcenza->clear();
    TIPOprezzo->clear();

    for (QLineEdit* e : {txtdes, txtdes2, txtauto})
        e->clear();
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    // Before a list exists there is nothing to preview or print, so loading enables just button 0
    // (Esc) and button 5 (F5).
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 0 || k == 5);
    TIPOprezzo->addItems(valorizzazioniInventario());
    // Filling an empty combo selects its first entry, so the index is put back to -1 and the text
    // is written afterwards, as changing the index would replace it. The text is not a selection:
    // SELEZIONAarticoli passes currentIndex(), which is -1 until an entry is chosen.
    TIPOprezzo->setCurrentIndex(-1);
    TIPOprezzo->setEditText(s("Ultimo prezzo di acquisto"));
    txtdata->setText(vb::dateText(ctx().DATAlavoro));
    campi_->carica();
    GIAcenza->addItems(giacenzeInventario());
    GIAcenza->setCurrentIndex(-1);
    keyBar()->button(0)->setText(s("ESC per finire"));
    // The position is the key number and & marks the Alt letter: k = 5 gives "F&5 Elabora",
    // reached with Alt+5. Entry 0 is a placeholder, because button 0 has its own text and the loop
    // starts at 1.
    const char* const didascalie[] = {"", "F&1", "F&2 ", "F&3", "F&4", "F&5 Elabora", "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 1; k <= 11; ++k)
        keyBar()->button(k)->setText(s(didascalie[k]));
    spFondo->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layFinestra->invalidate();
}

void frmSTAinv::Form_Unload() { campi_->chiude(); }

bool frmSTAinv::tastiAttivi() const { return campi_->tastiAccesi(); }

void frmSTAinv::filtriMostrati() {
    spFondo->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layFinestra->invalidate();
    forms::tornaAllaMisura(*this);
    txtdes->setFocus();
}

void frmSTAinv::SELEZIONAarticoli() {
    qtapp::Clessidra clessidra;
    FiltriInventario f = campi_->filtri();
    CODICEgiacenza = f.giacenza;
    OpzioniInventario o;
    o.valorizzazione = TIPOprezzo->currentIndex();
    o.nonAdottati = CHKNONADO->isChecked();
    o.adottati = CHKadozioni->isChecked();
    o.esclusi = f.esclusi;
    o.usato = f.usato;
    o.dettaglio = chkdettaglio->isChecked();
    o.giacenza = CODICEgiacenza;
    o.deposito = f.deposito;
    std::shared_ptr<const RigheDifferite> righe;
    int letti = 0;
    try {
        const SelezioneSql sel = selezioneInventario(f, o);
        txtdes2->setText(f.descrizione2);
        righe = CALCOLAinventarioDifferito(archivioAzienda(), sel, o, &letti);
    } catch (const JetError& e) {
        // The hourglass ends before the message box opens, so it does not cover the wait for an
        // answer.
        clessidra.fine();
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (letti == 0) {
        clessidra.fine();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        keyBar()->button(0)->setFocus();
        return;
    }
    statoLista(std::move(righe));
}

void frmSTAinv::statoLista(std::shared_ptr<const RigheDifferite> righe) {
    // The namespace must be written out: inside the class the plain name finds the inherited
    // mostraLista, called next.
    reports::mostraLista(*COrpo, colonneLista(colonneInventario()), std::move(righe));
    mostraLista();
    // Collapsing the spacer and activating the layout come before altezzaLista, so that it runs on
    // the list's layout and not on the filters'.
    spFondo->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layFinestra->invalidate();
    // The list takes the room of the filters, and the window grows to show it.
    layFinestra->activate();
    altezzaLista(*this, 9090);
    COrpo->setFocus();
}

} // namespace velmo::reports
