#include "stock/frmInsgiacenzepara.h"

#include "articles/selezione_articoli.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/qtapp.h"
#include "registries/scuole.h"
#include "stock/frmINSgiacenze.h"

#include <QLayout>

namespace velmo::stock {

namespace {
const QString kNome = QStringLiteral("frmInsgiacenzepara");
const QString kPosizione = QStringLiteral("insgiacpara");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmInsgiacenzepara::frmInsgiacenzepara() : FinestraFiltro(kNome, kPosizione) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    collegaCampi({txtdes, txtdes2, txtcla, txtsez},
                 {{Categorie, "CODCATE", "CA"}, {DEPOsito, "CODDEPO", "DE"}, {Fornitore, "FORNIT", ""},
                  {Gruppo, "CODGRUP", "CM"}, {MATERIA, "CODMATE", "MA"}, {Produttore, "PRODUT", ""},
                  {SCUOLA, "SCUOLA", ""}});
}

frmInsgiacenzepara& insgiacenzepara() { return *forms::instance<frmInsgiacenzepara>(kNome); }

void frmInsgiacenzepara::Form_Load() {
    apriFiltro();
    for (QComboBox* c : {Produttore, Fornitore, Categorie, Gruppo, DEPOsito, MATERIA, SCUOLA, TIPOSCUOLA, ORDINAMENTO})
        c->clear();
    for (QLineEdit* e : {txtdes, txtdes2, txtcla, txtsez})
        e->clear();
    for (QCheckBox* c : {ChKsottoscorta, CHKadozioni})
        c->setChecked(false);
    for (int k = 1; k <= 11; ++k) {
        keyBar()->button(k)->setEnabled(k == 5);
        keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("&F11") : k == 2 ? s("F&2 ") : s("F&") + QString::number(k));
    }
    if (ctx().DBazienda) {
        lookup::CARICAproduttori(*this, kNome);
        lookup::CARICAfornitori(*this, kNome);
        lookup::CARICAcategoria(*this, kNome);
        registries::CARICAscuole(*this, kNome);
        lookup::CARICAmateria(*this, kNome);
        lookup::CARICAdeposito(*this, kNome);
        lookup::CARICAgruppo(*this, kNome);
    }
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, DEPOsito, SCUOLA, Categorie, MATERIA})
        c->setEditText(QString());
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Fine Filtro"));
    caricaTipiScuola(TIPOSCUOLA);
    ORDINAMENTO->addItems(articles::ordinamentiGiacenze());
    ORDINAMENTO->setEditText(articles::kPerDescrizione);
}

void frmInsgiacenzepara::Form_Activate() { txtdes->setFocus(); }

void frmInsgiacenzepara::ELABORAfiltro() {
    qtapp::Clessidra clessidra;
    articles::FiltroGiacenze f;
    f.produttore = codice(Produttore);
    f.fornitore = codice(Fornitore);
    f.categoria = codice(Categorie);
    f.gruppo = codice(Gruppo);
    f.scuola = codice(SCUOLA);
    f.materia = codice(MATERIA);
    f.deposito = codice(DEPOsito);
    f.tipoScuola = codice(TIPOSCUOLA);
    if (!txtdes->text().isEmpty() && txtdes2->text().isEmpty())
        txtdes2->setText(txtdes->text());
    f.descrizioneDa = txtdes->text();
    f.descrizioneA = txtdes2->text();
    f.classe = txtcla->text();
    f.sezione = txtsez->text();
    f.nonAdottati = CHKadozioni->isChecked();
    f.sottoscorta = ChKsottoscorta->isChecked();
    f.ordinamento = ORDINAMENTO->currentText();
    const std::optional<articles::SelezioneArticoli> sel = articles::selezioneGiacenze(archivioAzienda(), f);
    if (!sel) {
        clessidra.fine();
        Unload();
        return;
    }
    // The list reads the selection a batch at a time: here only whether it has a row.
    const bool righe =
        archivioAzienda().scalar(s("SELECT EXISTS (") + sel->sql + s(")"), sel->parametri).toBool();
    clessidra.fine();
    if (!righe) {
        nessunaSelezione();
        return;
    }
    giacenze().Arsfiltro = lookup::sorgenteQuery(ctx().DBazienda, sel->sql, sel->parametri);
    Unload();
}

} // namespace velmo::stock
