/*
 * Turns the criteria typed in the filter into a query and leaves it, as a source still to be read,
 * in the stock window's Arsfiltro. Form_Load empties and refills the fields each time, and
 * ELABORAfiltro does the rest. The window closes with a selection or with no criterion; a query
 * without rows keeps it open.
 */
#include "stock/frmInsgiacenzepara.h"

#include "articles/selezione_articoli.h"
#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/qtapp.h"
#include "stock/frmINSgiacenze.h"

#include <QLayout>

namespace velmo::stock {

namespace {
const QString kNome = QStringLiteral("frmInsgiacenzepara");
const QString kPosizione = QStringLiteral("insgiacpara");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmInsgiacenzepara::frmInsgiacenzepara() : FinestraFiltro(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    filtro_ = articles::pannelloDialogo(*this, kPosizione, [this] { ELABORAfiltro(); });
}

frmInsgiacenzepara& insgiacenzepara() { return *forms::instance<frmInsgiacenzepara>(kNome); }

void frmInsgiacenzepara::Form_Load() {
    filtro_->apre();
    TIPOSCUOLA->clear();
    for (QLineEdit* e : {txtdes, txtdes2, txtcla, txtsez})
        e->clear();
    for (QCheckBox* c : {ChKsottoscorta, CHKadozioni})
        c->setChecked(false);
    // Only F5 does anything here, so the other function keys are shown disabled. The ampersand
    // marks the Alt letter of a button, "F1&0" for F10.
    for (int k = 1; k <= 11; ++k) {
        keyBar()->button(k)->setEnabled(k == 5);
        keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("&F11") : k == 2 ? s("F&2 ") : s("F&") + QString::number(k));
    }
    filtro_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Fine Filtro"));
    articles::caricaTipiScuola(TIPOSCUOLA);
    filtro_->ordinamenti(articles::ordinamentiGiacenze(), articles::kPerDescrizione);
}

void frmInsgiacenzepara::Form_Activate() { txtdes->setFocus(); }



void frmInsgiacenzepara::ELABORAfiltro() {
    qtapp::Clessidra clessidra;
    articles::FiltroGiacenze f;
    const articles::ValoriFiltro v = filtro_->valori();
    articles::copiaValori(v, f);
    f.nonAdottati = CHKadozioni->isChecked();
    f.sottoscorta = ChKsottoscorta->isChecked();
    f.ordinamento = v.ordinamentoTesto;
    // No selection means that nothing was asked: Arsfiltro is not touched and the window closes.
    const std::optional<articles::SelezioneArticoli> sel = articles::selezioneGiacenze(archivioAzienda(), f);
    if (!sel) {
        clessidra.fine();
        Unload();
        return;
    }
    // The list reads the selection a batch at a time: here only whether it has a row.
    const bool righe =
        archivioAzienda().scalar(s("SELECT EXISTS (") + sel->sql + s(")"), sel->parametri).toBool();
    // The wait pointer ends before the message can appear.
    clessidra.fine();
    if (!righe) {
        filtro_->nessunaSelezione();
        return;
    }
    // Set before Unload, because the caller goes on as soon as this window closes.
    giacenze().Arsfiltro = lookup::sorgenteQuery(ctx().DBazienda, sel->sql, sel->parametri);
    Unload();
}

} // namespace velmo::stock
