#include "orders/frmInsordinipara.h"

#include "articles/finestre.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "orders/barra_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/frmInsordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmInsordinipara");
const QString kPosizione = QStringLiteral("insordpara");
QString s(const char* t) { return QString::fromUtf8(t); }

struct Validata {
    QComboBox* frmInsordinipara::*combo;
    const char* tipo;
    const char* lista;
};
const Validata kValidate[] = {
    {&frmInsordinipara::Produttore, "PRODUT", ""}, {&frmInsordinipara::Fornitore, "FORNIT", ""},
    {&frmInsordinipara::Categorie, "CODCATE", "CA"}, {&frmInsordinipara::Gruppo, "CODGRUP", "CM"},
    {&frmInsordinipara::DEPOsito, "CODDEPO", "DE"}, {&frmInsordinipara::MATERIA, "CODMATE", "MA"},
    {&frmInsordinipara::SCUOLA, "SCUOLA", ""},
};

QString codice(const QComboBox* c) {
    QString t = c->currentText();
    return app::ESTRAEcodicelista(t, false);
}
} // namespace

frmInsordinipara::frmInsordinipara() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, {});
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setEnabled(k == 0 || k == 5);
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    connect(keyBar()->button(5), &QPushButton::clicked, this, [this] { ESEGUEtastoF5(); });
    for (QLineEdit* e : {txtdes, txtdes2, txtcla, txtsez, txtdatric})
        e->installEventFilter(this);
    for (const Validata& v : kValidate) {
        QComboBox* c = this->*v.combo;
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        onKeyDown(c, [this, c, v](QKeyEvent* e) {
            if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
                return false;
            QString tipo = s(v.tipo);
            c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), s(v.lista)));
            if (!c->currentText().isEmpty())
                focusNextField(c);
            return true;
        });
    }
    connect(chkPRENOTAZIONI, &QCheckBox::toggled, this, [this](bool on) {
        chkartbus->setEnabled(on);
        txtdatric->setEnabled(on);
    });
}

frmInsordinipara& insordinipara() { return *forms::instance<frmInsordinipara>(kNome); }

void frmInsordinipara::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        app::CARICAposizioneform(*this, kPosizione);
    COLORAcampi();
    filtroTesto = false;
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
    TIPOSCUOLA->addItems({s("Tutte --(T)"), s("Elemetari --(E)"), s("Medie --(M)"), s("Superiori --(S)"),
                          s("Universita --(U)"), s("Privata --(P)")});
    TIPOSCUOLA->setEditText(QString());
    ORDINAMENTO->addItems(ordinamentiInserimento());
    ORDINAMENTO->setEditText(kOrdinamentoDescrizione);
}

void frmInsordinipara::Form_Activate() { txtdes->setFocus(); }

void frmInsordinipara::Form_Unload() {
    if (ctx().DBazienda)
        app::SALVAposizioneform(*this, kPosizione);
}

void frmInsordinipara::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

bool frmInsordinipara::Form_KeyDown(QKeyEvent* e, QWidget*) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    if (!filtroTesto)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (QWidget* w = focusWidget())
            focusNextField(w);
        return true;
    }
    if (e->key() == Qt::Key_F5) {
        ESEGUEtastoF5();
        return true;
    }
    return e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11;
}

bool frmInsordinipara::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if (campo) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            if (entra) {
                if (campo == txtdes || campo == txtdes2 || campo == txtcla || campo == txtsez)
                    filtroTesto = true;
                else if (qobject_cast<QComboBox*>(campo))
                    filtroTesto = false;
                else if (campo == txtdatric)
                    txtdatric->selectAll();
            }
        }
    }
    return Form::eventFilter(o, e);
}

void frmInsordinipara::ESEGUEtastoESC() {
    if (keyBar()->button(0)->isEnabled())
        Unload();
}

void frmInsordinipara::ESEGUEtastoF5() {
    if (!keyBar()->button(5)->isEnabled())
        return;
    try {
        ESEGUEfiltro();
    } catch (const JetError& e) {
        // The dialog stays with its fields; nothing is handed over.
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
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
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        keyBar()->button(0)->setFocus();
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
