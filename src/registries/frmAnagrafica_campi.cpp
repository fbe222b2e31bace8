// Field entry of the registry windows: focus colours and window state, postcode completion,
// the code box's keys, numeric and amount boxes, the VAT-number length by country code, the
// tax code and the installer check box, the coded-list combo boxes, and the boxes as texts.
#include "registries/frmAnagrafica.h"

#include "lookup/controlli.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/servizi.h"
#include "registries/tabelle_codici.h"
#include "registries/valore_proposto.h"
#include "util/battitura_cifre.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace velmo::registries {

void frmAnagrafica::preparaCaselle() {
    const bool cl = T.clienti();
    auto registra = [this](std::initializer_list<QWidget*> caselle, Tasti tasti) {
        for (QWidget* w : caselle)
            if (w)
                ingressi_.insert(w, Ingresso{tasti, true});
    };
    registra({Txtdescriz, TXTVIA, TXTCAP, Txtcitta, Txtprov, Txttipo, Txtpiva, txtcodfisc, Txtemail, txtinternet,
              txtnomeutente, txtpassword, TXTTELefono, TXTTEL2, TXTTEL3, TXTRESP, TXTTELRESP, TXTCELRESP, TXTfax, Txtnote,
              txtsaldo, TXTCC, TXTCIN, TXTABI, TXTCAB, txtiban},
             Tasti::Attiva);
    if (cl) {
        registra({txtfido, txtswift, Txtdocesi, Txtnumdoc, Txtrilda, TXTdatril, txtdatlug, Txtubi1, txtubi2, txtubi3,
                  txtcogric, txtnomric, txtcfric},
                 Tasti::Attiva);
        registra({txtragagg, txtiso, txtnotemeMO, txtstatus, Txtsconto, Txttrasp, Txtlist, txtmag, txtprogord, txttiposogg},
                 Tasti::Lascia);
    } else {
        registra({txttipesp, TXTNOSCOD}, Tasti::Attiva);
        registra({txtnotemeMO, txtmag, txtsco, txtprogord, txtiso}, Tasti::Lascia);
        // The supplier's country code keeps its colour.
        ingressi_[txtiso].colori = false;
    }
    registra({txtCodice}, Tasti::Disattiva);
    // The postcode, the balance and the list number are selected as they are entered, as the
    // figures of a rule are (the constructor).
    for (QLineEdit* e : {TXTCAP, txtsaldo, Txtlist})
        util::proponeEntrando(e);

    // Coded-list combo boxes: field kind and list kind of the registry combo check.
    const std::pair<QComboBox*, std::pair<const char*, const char*>> combo[] = {
        {AGENTE, {"CODAGE", "AG"}},  {BANCA, {"CODBANCA", "CB"}},     {DESTINAZIONE, {"CODDEST", "CD"}},
        {ZONA, {"CODZONA", "CZ"}},   {PAGAMENTO, {"CODPAGA", "PA"}},  {vettore, {"CODVETT", "CV"}},
        {ESENZIONE, {"CODIVA", "CI"}}};
    for (const auto& [c, tipi] : combo) {
        if (!c)
            continue;
        tipiCombo_.insert(c, {QString::fromLatin1(tipi.first), QString::fromLatin1(tipi.second)});
        // The customer's VAT exemption and carrier keep their colour.
        const bool colori = !(cl && (c == ESENZIONE || c == vettore));
        ingressi_.insert(c, Ingresso{Tasti::Disattiva, colori});
    }

    // The boxes are the field table's.
    campi_ = std::make_unique<forms::Campi>(*this);
    campi_->entraAllApertura();
    for (auto it = ingressi_.constBegin(); it != ingressi_.constEnd(); ++it) {
        campi_->segui(it.key());
        it.key()->installEventFilter(this);
        if (auto* c = qobject_cast<QComboBox*>(it.key()); c && c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }

    // The boxes' own keys.
    using T = forms::TastoCampo;
    for (auto it = tipiCombo_.constBegin(); it != tipiCombo_.constEnd(); ++it)
        campi_->dichiara({.campo = it.key(), .alTasto = {T::evento(T::Ogni, [this, c = it.key()](QKeyEvent* e) {
                              bool gestito = false;
                              esegui([&] { gestito = combo_KeyDown(c, e); });
                              return gestito;
                          })}});
    campi_->dichiara({.campo = txtCodice, .alTasto = {T::evento(T::Ogni, [this](QKeyEvent* e) {
                          bool gestito = false;
                          esegui([&] { gestito = txtCodice_KeyDown(e); });
                          return gestito;
                      })}});
    // Esc drops what was typed: nothing is completed from it.
    campi_->dichiara({.campo = TXTCAP, .alTasto = {T::evento(T::Ogni, [this](QKeyEvent* e) {
                          if (e->key() != Qt::Key_Escape)
                              esegui([&] { TXTCAP_KeyDown(e); });
                          return false;
                      })}});
    // The number boxes: a key that is no figure empties the box after its message; an amount typed
    // at the start replaces the one shown (Backspace there empties it, and the locked balance too).
    const std::pair<QLineEdit*, bool> numerici[] = {
        {Txtpiva, false}, {txtsaldo, true}, {txtfido, true}, {Txtsconto, false}, {Txtlist, false}};
    for (const auto& [box, importo] : numerici) {
        std::vector<T> tasti{util::filtroCifre(box, util::Filtro::Semplice)};
        if (importo)
            tasti.push_back(util::battituraCifre(box, util::Virgola::Libera, util::Inizio::Svuota));
        campi_->dichiara({.campo = box, .alTasto = std::move(tasti)});
    }
}

bool frmAnagrafica::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The inner line of a combo box stands for the combo.
        if (auto* c = w ? qobject_cast<QComboBox*>(w->parentWidget()) : nullptr; c && ingressi_.contains(c))
            w = c;
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (w && ingressi_.contains(w)) {
            QWidget* box = w;
            if (e->type() == QEvent::FocusIn) {
                // Coming back from a message box or another window is not entering the box again.
                if (box != attuale_) {
                    // A box left while another window was in front is left now.
                    if (QPointer<QWidget> prima = attuale_; prima)
                        esegui([this, prima] { casella_LostFocus(prima); });
                    attuale_ = box;
                    esegui([this, box] { casella_GotFocus(box); });
                }
            } else if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && box == attuale_) {
                attuale_ = nullptr;
                esegui([this, box] { casella_LostFocus(box); });
            }
        }
    }
    return Form::eventFilter(watched, e);
}

void frmAnagrafica::casella_GotFocus(QWidget* w) {
    const Ingresso in = ingressi_.value(w);
    if (in.tasti == Tasti::Attiva)
        TASTIattivi = true;
    else if (in.tasti == Tasti::Disattiva)
        TASTIattivi = false;
    if (w == txtCodice)
        CAMPOcorrente = QStringLiteral("TXTCODICE");
    else if (w == Txtdescriz)
        CAMPOcorrente.clear();
    else if (w == txtnotemeMO)
        CAMPOcorrente = QStringLiteral("NOTE");
}

void frmAnagrafica::casella_LostFocus(QWidget* w) {
    if (w == TXTCAP)
        completaCap();
    else if (w == txtiso)
        txtiso_LostFocus();
    else if (w == txtcodfisc && T.clienti())
        txtcodfisc_LostFocus();
}

// --- postcode, country code, tax code ----------------------------------------------------------------

void frmAnagrafica::completaCap() {
    QString risposta;
    try {
        risposta = lookup::CONTROLLACAP(TXTCAP->text());
    } catch (const JetError&) {
        // Without the towns there is nothing to complete; the box says nothing.
        return;
    }
    if (!Txtcitta->text().isEmpty() || risposta.isEmpty())
        return;
    QString copia = risposta;
    proponi(Txtcitta, ESTRAEcodicelista(copia, true));
    if (!Txtprov->text().isEmpty())
        return;
    copia = risposta;
    proponi(Txtprov, ESTRAEcodicelista(copia, false));
}

void frmAnagrafica::txtiso_LostFocus() {
    Txtpiva->setMaxLength(txtiso->text().toUpper() == QLatin1String("IT") ? 11 : 15);
}

void frmAnagrafica::txtcodfisc_LostFocus() {
    if (!chkduplica)
        return;
    chkduplica->setChecked(false);
    chkduplica->setEnabled(txtcodfisc->text().size() == 16);
}

int frmAnagrafica::pivaMax() const { return Txtpiva->maxLength(); }

// --- keys of single boxes -------------------------------------------------------------------------------

bool frmAnagrafica::txtCodice_KeyDown(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (txtCodice->text().isEmpty()) {
            ESEGUEtastoF5();
            return true;
        }
        if (!esisteAnagrafica(T, txtCodice->text())) {
            RSanagrafica.Close();
            MsgBox(T.msgNonCodificato, dialogs::vbOKOnly);
            QCoreApplication::processEvents();
            fuoco(txtCodice);
            return true;
        }
        CARICAanagrafica();
        return true;
    }
    default: return false; // the keys are the table's, which lets them act from here
    }
}

bool frmAnagrafica::TXTCAP_KeyDown(QKeyEvent*) {
    // The text as it stands before the key: a postcode is completed by the key after its last digit.
    completaCap();
    return false;
}

bool frmAnagrafica::combo_KeyDown(QComboBox* c, QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    auto [tipoCampo, tip] = tipiCombo_.value(c);
    const QString risposta = CONTROLLAcombobox(tipoCampo, c->currentText(), tip);
    c->setEditText(risposta);
    if (!risposta.isEmpty())
        focusNextField(c);
    return true;
}

// --- requester data ---------------------------------------------------------------------------------------

void frmAnagrafica::chkdatiana_Click() {
    if (!chkdatiana->isChecked())
        return;
    txtnomric->setText(Txtdescriz->text());
    txtcogric->setText(Txtdescriz->text());
    txtcfric->setText(txtcodfisc->text());
}

// --- boxes as texts -------------------------------------------------------------------------------------------

QString frmAnagrafica::testo(const QString& box) const {
    QWidget* w = controllo(box);
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->inputMask().isEmpty() ? e->text() : e->displayText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

void frmAnagrafica::impostaTesto(const QString& box, const QString& t) {
    QWidget* w = controllo(box);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(-1);
        c->setEditText(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(t);
    }
}

Scheda frmAnagrafica::scheda() const {
    Scheda s;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            s.testi.insert(e->objectName(), testo(e->objectName()));
    for (QComboBox* c : findChildren<QComboBox*>())
        s.testi.insert(c->objectName(), c->currentText());
    s.testi.insert(txtnotemeMO->objectName(), txtnotemeMO->toPlainText());
    // The values of the original check boxes: 0 unticked, 1 ticked, 2 greyed.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        s.spunte.insert(c->objectName(), c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0);
    return s;
}

void frmAnagrafica::mostraScheda(const Scheda& s) {
    for (auto it = s.testi.constBegin(); it != s.testi.constEnd(); ++it)
        impostaTesto(it.key(), it.value());
    for (auto it = s.spunte.constBegin(); it != s.spunte.constEnd(); ++it)
        if (auto* c = qobject_cast<QCheckBox*>(controllo(it.key())))
            c->setCheckState(it.value() == 1 ? Qt::Checked : it.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace velmo::registries
