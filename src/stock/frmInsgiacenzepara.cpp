#include "stock/frmInsgiacenzepara.h"

#include "lookup/combo_attributi.h"
#include "articles/finestre.h"
#include "articles/selezione_articoli.h"
#include "lookup/combo.h"
#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "stock/frmINSgiacenze.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>

namespace velmo::stock {

namespace {
const QString kNome = QStringLiteral("frmInsgiacenzepara");
const QString kPosizione = QStringLiteral("insgiacpara");
QString s(const char* t) { return QString::fromUtf8(t); }

struct Validata {
    QComboBox* frmInsgiacenzepara::*combo;
    const char* tipo;
    const char* lista;
};
const Validata kValidate[] = {
    {&frmInsgiacenzepara::Categorie, "CODCATE", "CA"}, {&frmInsgiacenzepara::DEPOsito, "CODDEPO", "DE"},
    {&frmInsgiacenzepara::Fornitore, "FORNIT", ""},    {&frmInsgiacenzepara::Gruppo, "CODGRUP", "CM"},
    {&frmInsgiacenzepara::MATERIA, "CODMATE", "MA"},   {&frmInsgiacenzepara::Produttore, "PRODUT", ""},
    {&frmInsgiacenzepara::SCUOLA, "SCUOLA", ""},
};

QString codice(const QComboBox* c) {
    QString t = c->currentText();
    return app::ESTRAEcodicelista(t, false);
}
} // namespace

frmInsgiacenzepara::frmInsgiacenzepara() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    connect(keyBar()->button(5), &QPushButton::clicked, this, [this] { ESEGUEtastoF5(); });
    for (QLineEdit* e : {txtdes, txtdes2, txtcla, txtsez})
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
}

frmInsgiacenzepara& insgiacenzepara() { return *forms::instance<frmInsgiacenzepara>(kNome); }

void frmInsgiacenzepara::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        app::CARICAposizioneform(*this, kPosizione);
    IMPOSTAcolori();
    FOCUStesto = false;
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
    TIPOSCUOLA->addItems({s("Tutte --(T)"), s("Elemetari --(E)"), s("Medie --(M)"), s("Superiori --(S)"),
                          s("Universita --(U)"), s("Privata --(P)")});
    TIPOSCUOLA->setEditText(QString());
    ORDINAMENTO->addItems(articles::ordinamentiGiacenze());
    ORDINAMENTO->setEditText(articles::kPerDescrizione);
}

void frmInsgiacenzepara::Form_Activate() { txtdes->setFocus(); }

void frmInsgiacenzepara::Form_Unload() {
    if (ctx().DBazienda)
        app::SALVAposizioneform(*this, kPosizione);
}

void frmInsgiacenzepara::IMPOSTAcolori() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

bool frmInsgiacenzepara::Form_KeyDown(QKeyEvent* e, QWidget*) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    // Enter and the function keys act at window level only from the text boxes.
    if (!FOCUStesto)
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

bool frmInsgiacenzepara::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if (campo) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            if (entra)
                FOCUStesto = qobject_cast<QLineEdit*>(campo) != nullptr;
        }
    }
    return Form::eventFilter(o, e);
}

void frmInsgiacenzepara::ESEGUEtastoESC() {
    if (keyBar()->button(0)->isEnabled())
        Unload();
}

void frmInsgiacenzepara::ESEGUEtastoF5() {
    if (!keyBar()->button(5)->isEnabled())
        return;
    try {
        ELABORAfiltro();
    } catch (const JetError& e) {
        // The dialog stays with its fields; nothing is handed over.
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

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
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        keyBar()->button(0)->setFocus();
        return;
    }
    giacenze().Arsfiltro = lookup::sorgenteQuery(ctx().DBazienda, sel->sql, sel->parametri);
    Unload();
}

} // namespace velmo::stock
