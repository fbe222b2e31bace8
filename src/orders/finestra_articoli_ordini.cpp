#include "orders/finestra_articoli_ordini.h"

#include "articles/codice_articolo.h"
#include "articles/filtro_articoli.h"
#include "articles/finestre.h"
#include "orders/viste_ordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/module1.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void FinestraArticoliOrdini::collegaCampi(const Campi& campi) {
    campi_ = campi;
    QLineEdit* codice = campi.codice;
    for (QLineEdit* e : {codice, campi.dataPrenotazioni, campi.descrizione})
        e->installEventFilter(this);
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    connect(codice, &QLineEdit::textEdited, this, [this] { campi_.descrizione->clear(); });
    onKeyDown(codice, [this](QKeyEvent* e) {
        const int k = e->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // No code is no restriction: Enter moves on to the other filters.
            if (campi_.codice->text().isEmpty())
                focusNextField(campi_.codice);
            else
                articles::finestre::esegui([this] { TXTCODICE_Invio(); });
            return true;
        }
        if (k < Qt::Key_F1 || k > Qt::Key_F11)
            return false;
        const int n = k - Qt::Key_F1 + 1;
        // F1 searches by producer from here only; every other key does what its button does.
        if (n == 1)
            cerca(s("F1"));
        else
            ESEGUEtasto(n);
        return true;
    });
    for (QComboBox* c : {campi.produttore, campi.fornitore, campi.categorie, campi.gruppo, campi.agente, campi.iva,
                         campi.materia, campi.promozioni, campi.deposito, campi.correlazioni}) {
        onKeyDown(c, [this, c](QKeyEvent* e) {
            if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
                return false;
            validaLista(c, true);
            return true;
        });
    }
}

void FinestraArticoliOrdini::apriFiltro() {
    const QString nome = formName();
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, nome);
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    COLORAcampi();
    tastiFinestra = true;
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    articles::caricaListeFiltro(*this, nome);
}

void FinestraArticoliOrdini::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

void FinestraArticoliOrdini::svuotaFiltro() {
    campi_.descrizione->clear();
    campi_.codice->clear();
    for (QComboBox* c : {campi_.produttore, campi_.fornitore, campi_.gruppo, campi_.deposito, campi_.correlazioni,
                         campi_.agente, campi_.categorie, campi_.materia, campi_.iva, campi_.promozioni})
        c->setEditText(QString());
}

bool FinestraArticoliOrdini::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtasto(0);
        return true;
    }
    if (!tastiFinestra)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextField(target);
        return true;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11) {
        ESEGUEtasto(e->key() - Qt::Key_F1 + 1);
        return true;
    }
    return false;
}

bool FinestraArticoliOrdini::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if (campo && campo != campi_.descrizione) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            if (entra && campo != campi_.correlazioni)
                tastiFinestra = false;
            if (entra && (campo == campi_.codice || campo == campi_.dataPrenotazioni))
                qobject_cast<QLineEdit*>(campo)->selectAll();
            // The combos without a table (article kind, sort) are not in the checked list.
            if (!entra && o == campo)
                if (auto* c = qobject_cast<QComboBox*>(campo))
                    validaLista(c, false);
        } else if (campo == campi_.descrizione) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
        }
    }
    return Form::eventFilter(o, e);
}

void FinestraArticoliOrdini::validaLista(QComboBox* c, bool invio) {
    bool verificata = false;
    articles::finestre::esegui([&] { verificata = articles::verificaListaFiltro(c); });
    if (verificata && invio && !c->currentText().isEmpty())
        focusNextField(c);
}

void FinestraArticoliOrdini::cerca(const QString& tasto) {
    campi_.azioni->setEnabled(false);
    QString r;
    articles::finestre::esegui([&] { r = RICERCAarticoloRicalcolo(tasto, campi_.codice->text()); });
    campi_.azioni->setEnabled(true);
    if (r == articles::CAMPONULLO)
        r.clear();
    campi_.codice->setText(r);
    campi_.descrizione->clear();
    if (!r.isEmpty())
        articles::finestre::esegui([this] { descrizioneArticolo(); });
}

QString FinestraArticoliOrdini::codice(const QComboBox* c) {
    QString t = c->currentText();
    return util::ESTRAEcodicelista(t, false);
}

void FinestraArticoliOrdini::descrizioneArticolo() {
    db::Recordset a =
        archivioAzienda().openRecordset(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?"), {campi_.codice->text()});
    if (!a.EOF_())
        campi_.descrizione->setText(a[s("DESCRIZ")].str());
}

bool FinestraArticoliOrdini::leggiCodice() {
    const QString t = campi_.codice->text();
    if (t.isEmpty())
        return true;
    const QString r = articles::RICERCACODICEarticolo(t, 1);
    if (r.isEmpty()) {
        MsgBox(s("Attenzione: Codice articolo inesistente."), dialogs::vbOKOnly);
        return false;
    }
    campi_.codice->setText(articles::codiceDellaRisposta(r));
    campi_.descrizione->clear();
    descrizioneArticolo();
    return true;
}

} // namespace velmo::orders
