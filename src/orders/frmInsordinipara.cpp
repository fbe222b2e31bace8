#include "orders/frmInsordinipara.h"

#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "orders/barra_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/frmInsordini.h"
#include "platform/context.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "registries/scuole.h"


namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmInsordinipara");
const QString kPosizione = QStringLiteral("insordpara");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmInsordinipara::frmInsordinipara() : FinestraFiltro(kNome, kPosizione) {
    setupUi(this);
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, {});
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 0 || k == 5);
    collegaCampi({txtdes, txtdes2, txtcla, txtsez, txtdatric},
                 {{Produttore, "PRODUT", ""}, {Fornitore, "FORNIT", ""}, {Categorie, "CODCATE", "CA"},
                  {Gruppo, "CODGRUP", "CM"}, {DEPOsito, "CODDEPO", "DE"}, {MATERIA, "CODMATE", "MA"},
                  {SCUOLA, "SCUOLA", ""}});
    connect(chkPRENOTAZIONI, &QCheckBox::toggled, this, [this](bool on) {
        chkartbus->setEnabled(on);
        txtdatric->setEnabled(on);
    });
}

frmInsordinipara& insordinipara() { return *forms::instance<frmInsordinipara>(kNome); }

void frmInsordinipara::Form_Load() {
    apriFiltro();
    for (QComboBox* c : {Produttore, Fornitore, Categorie, Gruppo, DEPOsito, MATERIA, SCUOLA, Correlazioni, TIPOSCUOLA,
                         ORDINAMENTO})
        c->clear();
    for (QLineEdit* e : {txtdes, txtdes2, txtcla, txtsez})
        e->clear();
    txtdatric->setText(QString());
    for (QCheckBox* c : {ChKsottoscorta, chkPRENOTAZIONI, CHKadozioni, chkartbus})
        c->setChecked(false);
    chkartbus->setEnabled(false);
    txtdatric->setEnabled(false);
    if (ctx().DBazienda) {
        lookup::CARICAproduttori(*this, kNome);
        lookup::CARICAfornitori(*this, kNome);
        lookup::CARICAcategoria(*this, kNome);
        lookup::CARICAcorrelazioni(*this, kNome);
        registries::CARICAscuole(*this, kNome);
        lookup::CARICAmateria(*this, kNome);
        lookup::CARICAdeposito(*this, kNome);
        lookup::CARICAgruppo(*this, kNome);
    }
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, DEPOsito, SCUOLA, Categorie, MATERIA, Correlazioni})
        c->setEditText(QString());
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Fine Filtro"));
    for (int k = 1; k <= 11; ++k)
        if (k != 5)
            keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("&F11") : s("F&") + QString::number(k));
    caricaTipiScuola(TIPOSCUOLA);
    ORDINAMENTO->addItems(ordinamentiInserimento());
    ORDINAMENTO->setEditText(kOrdinamentoDescrizione);
}

void frmInsordinipara::Form_Activate() { txtdes->setFocus(); }

void frmInsordinipara::campoEntrato(QWidget* campo) {
    if (campo == txtdatric)
        txtdatric->selectAll();
    else
        FinestraFiltro::campoEntrato(campo);
}

void frmInsordinipara::ESEGUEfiltro() {
    qtapp::Clessidra clessidra;
    FiltroInserimento f;
    f.produttore = codice(Produttore);
    f.fornitore = codice(Fornitore);
    f.categoria = codice(Categorie);
    f.gruppo = codice(Gruppo);
    f.scuola = codice(SCUOLA);
    f.materia = codice(MATERIA);
    f.correlazione = codice(Correlazioni);
    f.deposito = codice(DEPOsito);
    f.tipoScuola = codice(TIPOSCUOLA);
    if (!txtdes->text().isEmpty() && txtdes2->text().isEmpty())
        txtdes2->setText(txtdes->text());
    f.descrizioneDa = txtdes->text();
    f.descrizioneA = txtdes2->text();
    f.classe = txtcla->text();
    f.sezione = txtsez->text();
    f.sottoscorta = ChKsottoscorta->isChecked();
    f.prenotazioni = chkPRENOTAZIONI->isChecked();
    f.adozioni = CHKadozioni->isChecked();
    f.ordinamento = ORDINAMENTO->currentText();
    const std::optional<Selezione> sel = selezioneInserimento(f);
    if (!sel) {
        clessidra.fine();
        Unload();
        return;
    }
    db::Recordset rs = archivioAzienda().openRecordset(sel->sql, sel->parametri);
    clessidra.fine();
    if (rs.EOF_()) {
        nessunaSelezione();
        return;
    }
    frmInsordini& w = insordini();
    const QDate data = vb::parseDate(txtdatric->text());
    w.Adata = txtdatric->text().trimmed() != QLatin1String("/  /") && data.isValid() ? data : QDate();
    w.Arsfiltro = std::move(rs);
    busta_ = chkartbus->isChecked();
    Unload();
}

} // namespace velmo::orders
