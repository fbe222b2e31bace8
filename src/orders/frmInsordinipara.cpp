/*
 * Collects the filter for the order-entry list and turns it into an opened recordset. Form_Load
 * puts the fields and the key bar in their starting state, and the filter panel built in the
 * constructor calls ESEGUEfiltro. That method builds the selection, opens it and moves it, with
 * the date, into the window given by insordini(). The form closes after a hand-over or when no
 * selection could be built; a selection without rows leaves it open for another try.
 */
#include "orders/frmInsordinipara.h"

#include "orders/barra_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/frmInsordini.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/qtapp.h"
#include "platform/vb.h"


namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmInsordinipara");
const QString kPosizione = QStringLiteral("insordpara");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmInsordinipara::frmInsordinipara() : FinestraFiltro(kNome) {
    setupUi(this);
    caselle::dichiara(txtdatric, caselle::Regola::data());
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, {});
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 0 || k == 5);
    filtro_ = articles::pannelloDialogo(*this, kPosizione, [this] { ESEGUEfiltro(); });
    connect(chkPRENOTAZIONI, &QCheckBox::toggled, this, [this](bool on) {
        chkartbus->setEnabled(on);
        txtdatric->setEnabled(on);
    });
}

frmInsordinipara& insordinipara() { return *forms::instance<frmInsordinipara>(kNome); }

void frmInsordinipara::Form_Load() {
    filtro_->apre();
    TIPOSCUOLA->clear();
    for (QLineEdit* e : {txtdes, txtdes2, txtcla, txtsez})
        e->clear();
    txtdatric->setText(QString());
    for (QCheckBox* c : {ChKsottoscorta, chkPRENOTAZIONI, CHKadozioni, chkartbus})
        c->setChecked(false);
    // setChecked(false) emits toggled only when the state changes, so a box that was already clear
    // would not run the constructor's lambda. Both fields are therefore disabled here directly.
    chkartbus->setEnabled(false);
    txtdatric->setEnabled(false);
    filtro_->carica();
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Fine Filtro"));
    for (int k = 1; k <= 11; ++k)
        if (k != 5)
            keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("&F11") : s("F&") + QString::number(k));
    articles::caricaTipiScuola(TIPOSCUOLA);
    filtro_->ordinamenti(ordinamentiInserimento(), kOrdinamentoDescrizione);
}

void frmInsordinipara::Form_Activate() { txtdes->setFocus(); }



void frmInsordinipara::ESEGUEfiltro() {
    qtapp::Clessidra clessidra;
    FiltroInserimento f;
    const articles::ValoriFiltro v = filtro_->valori();
    articles::copiaValori(v, f);
    f.sottoscorta = ChKsottoscorta->isChecked();
    f.prenotazioni = chkPRENOTAZIONI->isChecked();
    f.adozioni = CHKadozioni->isChecked();
    f.ordinamento = v.ordinamentoTesto;
    const std::optional<Selezione> sel = selezioneInserimento(f);
    if (!sel) {
        clessidra.fine();
        Unload();
        return;
    }
    db::Recordset rs = archivioAzienda().openRecordset(sel->sql, sel->parametri);
    clessidra.fine();
    // An empty result must not reach the order-entry window: its Arsfiltro and Adata keep what
    // they had.
    if (rs.EOF_()) {
        filtro_->nessunaSelezione();
        return;
    }
    frmInsordini& w = insordini();
    const QDate data = vb::parseDate(txtdatric->text());
    // Text that trims to the bare separators "/  /", or that gives no valid date, is passed on as
    // a null QDate.
    w.Adata = txtdatric->text().trimmed() != QLatin1String("/  /") && data.isValid() ? data : QDate();
    w.Arsfiltro = std::move(rs);
    // Kept in a member because the next Form_Load clears the box.
    busta_ = chkartbus->isChecked();
    Unload();
}

} // namespace velmo::orders
