#include "articles/finestra_filtro.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::articles {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

FinestraFiltro::FinestraFiltro(const QString& nome, const QString& posizione) : Form(nome), posizione_(posizione) {}

void FinestraFiltro::collegaCampi(std::initializer_list<QLineEdit*> testi, std::initializer_list<Validata> combo) {
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    connect(keyBar()->button(5), &QPushButton::clicked, this, [this] { ESEGUEtastoF5(); });
    for (QLineEdit* e : testi)
        e->installEventFilter(this);
    for (const Validata& v : combo) {
        QComboBox* c = v.combo;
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

void FinestraFiltro::apriFiltro() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, posizione_);
    coloraCampi();
    FOCUStesto = false;
}

void FinestraFiltro::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, posizione_);
}

void FinestraFiltro::coloraCampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        finestre::colora(c, ctx().COLOREvoci);
}

void FinestraFiltro::caricaTipiScuola(QComboBox* c) {
    c->addItems({s("Tutte --(T)"), s("Elemetari --(E)"), s("Medie --(M)"), s("Superiori --(S)"),
                 s("Universita --(U)"), s("Privata --(P)")});
    c->setEditText(QString());
}

QString FinestraFiltro::codice(const QComboBox* c) {
    QString t = c->currentText();
    return util::ESTRAEcodicelista(t, false);
}

void FinestraFiltro::nessunaSelezione() {
    MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
    QCoreApplication::processEvents();
    keyBar()->button(0)->setFocus();
}

bool FinestraFiltro::Form_KeyDown(QKeyEvent* e, QWidget*) {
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

void FinestraFiltro::campoEntrato(QWidget* campo) { FOCUStesto = qobject_cast<QLineEdit*>(campo) != nullptr; }

bool FinestraFiltro::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if (campo) {
            finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            if (entra)
                campoEntrato(campo);
        }
    }
    return Form::eventFilter(o, e);
}

void FinestraFiltro::ESEGUEtastoESC() {
    if (keyBar()->button(0)->isEnabled())
        Unload();
}

void FinestraFiltro::ESEGUEtastoF5() {
    if (!keyBar()->button(5)->isEnabled())
        return;
    try {
        filtra();
    } catch (const JetError& e) {
        // The dialog stays with its fields; nothing is handed over.
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

} // namespace velmo::articles
