// The sales-document window's entry fields: the conventions every field follows (focus colours,
// selection, who answers Enter and the function keys) and the fields of the entry row and of
// the customer code.
#include "sales/frmVendite.h"

#include "articles/codice_articolo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/battitura_cifre.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace velmo::sales {

namespace {
using T = forms::TastoCampo;
} // namespace

void frmVendite::collegaCampi() {
    // The field table: a field with reactions of its own (declared with its keys below) follows
    // them; every other text field the common convention, the focus colours and the whole text
    // selected on entry; the price list gets its first list back when left empty.
    campi_ = std::make_unique<forms::Campi>(*this);
    // Esc anywhere, and Enter and F1..F11 where the field entered last (or the step shown) gives
    // them to the window, act ahead of the field's own keys; Enter then moves on, from a key
    // button too.
    campi_->primaLaFinestra(*tasti_, [this](QWidget* campo) {
        focusNextField(campo);
        return true;
    });
    // On the Esc button of the acquisitions the function keys are the acquisitions', but for an F4
    // the bar lit "Salva" for a change made beside them: the key does what its button shows.
    campi_->dichiara({.campo = CMD(0), .tasti = [this](int k) {
                          if (k < 1 || st.STATOfinestra != QLatin1String("ACQUISIZIONI") ||
                              (k == 4 && CMD(4)->isEnabled()))
                              return true;
                          tastoAcquisizioni(k);
                          return false;
                      }});
    campi_->comune([this](QWidget* w, bool entra) {
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            if (entra)
                campo_GotFocus(t);
        } else if (!entra && w == LIStino && LIStino->currentText().isEmpty()) {
            LIStino->setEditText(QStringLiteral("Listino 1"));
        }
    });
    // Every text field, with the common keys unless it declares its own (below).
    std::vector<QLineEdit*> caselle;
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        e->installEventFilter(this);
        campi_->segui(e);
        caselle.push_back(e);
    }
    // The dates of the row and the payment (the document's own with its boxes, dichiaraDocumento);
    // a lot's expiry any year.
    for (QLineEdit* c : {TXTDATACONS, txtdatapag, txtdataass})
        campi_->dichiara({c, {}, {}, caselle::Regola::data()});
    campi_->dichiara({txtdatsca, {}, {}, caselle::Regola::data().senzaAnnoDiLavoro()});
    for (QCheckBox* k : {txtdasta, chkinformativa, chkricevuta, CHKFUO})
        tastiDelCampo(k, {T::ferma(T::Invio,
                                                   [this, k] {
                                                       if (k == CHKFUO && txtcodart->text().isEmpty())
                                                           Txtcodcas->setFocus();
                                                       else
                                                           focusNextField(k);
                                                   }),
                          fAllaBarra()});
    tastiDelCampo(txtcodart, {T::ferma(T::Invio, [this] { txtcodart_Invio(); }), fAllaBarra()});
    // F2 lists the customers; the other function keys do nothing here.
    tastiDelCampo(txtCODcli, {T::ferma(T::Invio, [this] { txtCODcli_Invio(); }),
                              T::ferma(2, [this] { txtCODcli_F2(); }),
                              T::nulla(T::Funzione)});
    connect(LIStino, qOverload<int>(&QComboBox::activated), this, [this] { LIStino_Click(); });
    LIStino->installEventFilter(this);
    campi_->segui(LIStino);
    tastiDelCampo(LIStino, {T::ferma(T::Invio, [this] { txtqua->setFocus(); }), fAllaBarra()});
    const QList<QPair<QLineEdit*, QString>> riscrivibili{{txtbar, QStringLiteral("BARCODE")},
                                                         {Txtcodcas, QStringLiteral("CODCASA")},
                                                         {txtcodint, QStringLiteral("ALTROCOD")},
                                                         {Txtdes, QStringLiteral("DESCRIZ")}};
    for (const auto& [campo, nome] : riscrivibili)
        connect(campo, &QLineEdit::textEdited, this, [this, nome = nome] { offertaAggiorna(nome); });
    collegaCampiRiga();
    collegaCampiPiede();
    collegaCampiAltri();
    collegaCampiTestata();
    collegaFidelity();
    // The common keys: Enter to the next field, F1..F11 to the key table.
    for (QLineEdit* e : caselle)
        if (!tastiPropri_.count(e))
            campi_->dichiara({.campo = e, .alTasto = {invioAvanti(e), fAllaBarra()}});
}

bool frmVendite::eventFilter(QObject* o, QEvent* e) {
    // A field with events of its own follows them instead of the common convention.
    auto proprio = [o](const std::map<QObject*, std::function<void()>>& m) -> std::function<void()> {
        const auto it = m.find(o);
        return it == m.end() ? std::function<void()>() : it->second;
    };
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        if (auto h = proprio(e->type() == QEvent::MouseButtonPress ? alClic_ : alDoppioClic_)) {
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->hasFocus())
                w->setFocus(Qt::MouseFocusReason);
            h();
            return true;
        }
    }
    // Entering and leaving are the field table's (campi_).
    return Form::eventFilter(o, e);
}

void frmVendite::tastiDelCampo(QWidget* campo, std::vector<forms::TastoCampo> tasti) {
    tastiPropri_.insert(campo);
    campi_->dichiara({.campo = campo, .alTasto = std::move(tasti), .soloTasti = true});
}

forms::TastoCampo frmVendite::invioAvanti(QWidget* campo) {
    return T::ferma(T::Invio, [this, campo] { focusNextField(campo); });
}

forms::TastoCampo frmVendite::fAllaBarra(int tranne) {
    return T::funzione([this, tranne](int k) {
        if (k == tranne)
            return false;
        tasti_->esegui(k);
        return true;
    });
}

forms::TastoCampo frmVendite::f4Se(std::function<void()> azione) {
    return T::ferma(4, [this, azione = std::move(azione)] {
        if (CMD(4)->isEnabled())
            azione();
    });
}

forms::TastoCampo frmVendite::f4Piede(std::function<void()> salva) {
    return T::ferma(4, [this, salva = std::move(salva)] {
        if (piedeF4_ != PiedeF4::Salva) {
            tasti_->esegui(4);
            return;
        }
        if (!CMD(4)->isEnabled() || !CMD(4)->isVisibleTo(this))
            return;
        salva();
        // Saved, the foot is at rest: F4 prints the label again, as the bar at rest has it.
        if (st.DOCUMENTOsalvato && piedeF4_ == PiedeF4::Salva)
            tastoF4(QStringLiteral("F&4 Stampa Etichetta"), PiedeF4::Etichetta);
    });
}

bool frmVendite::tastoSenzaModifica(const QKeyEvent* e) const {
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::AltModifier) ||
           e->key() == Qt::Key_Alt || forms::spento(this, e);
}

forms::TastoCampo frmVendite::segnaVariato() {
    return T::evento(T::Ogni, [this](QKeyEvent* e) {
        if (!tastoSenzaModifica(e))
            ABILITAsalva();
        return false;
    });
}

std::vector<forms::TastoCampo> frmVendite::tastiSpesa(QLineEdit* c, bool ricalcola) {
    return {invioAvanti(c), fAllaBarra(4),
            T::evento(T::Ogni,
                      [this, c](QKeyEvent* e) {
                          if (tastoSenzaModifica(e))
                              return false;
                          // A key the filter refuses marks the document changed too.
                          const bool fermato = util::filtraCifra(c, e);
                          ABILITAsalva();
                          return fermato;
                      }),
            f4Piede([this, ricalcola] { SALVAdocumento(ricalcola); }), util::battituraCifre(c)};
}

void frmVendite::campo_GotFocus(QLineEdit* t) {
    if (t->isReadOnly())
        return;
    campi_->tastiAllaFinestra(false);
    const bool identificativo = t == txtbar || t == Txtcodcas || t == txtcodint || t == Txtdes;
    if (identificativo) {
        if (txtcodart->text().isEmpty() && txtcodart->isEnabled() && !txtcodart->isReadOnly()) {
            // The other identifiers of the row come once an article code stands in it; a key typed
            // ahead that took the keyboard on meanwhile (to another page) keeps it where it went.
            QTimer::singleShot(0, txtcodart, [c = txtcodart, t] {
                if (t->hasFocus())
                    c->setFocus();
            });
            return;
        }
        tasto(10, QStringLiteral("F1&0"), CMD(10)->isEnabled());
        st.CAMPOaggiorna.clear();
        return;
    }
    if (t == txtcodart)
        st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    if (t == txtCODcli) {
        tasto(2, QStringLiteral("F&2 Lista clienti"), true);
        return;
    }
    QTimer::singleShot(0, t, [t] { t->selectAll(); });
}

void frmVendite::offertaAggiorna(const QString& campo) {
    if (!ANAart->isEnabled() || txtcodart->text().isEmpty())
        return;
    if (campo != QLatin1String("ALTROCOD") && !st.RIGAattiva)
        return;
    static const QHash<QString, QString> caption{
        {QStringLiteral("BARCODE"), QStringLiteral("F1&0 Aggiorna barcode")},
        {QStringLiteral("CODCASA"), QStringLiteral("F1&0 Aggiorna codicecasa")},
        {QStringLiteral("ALTROCOD"), QStringLiteral("F1&0 Aggiorna altro codice")},
        {QStringLiteral("DESCRIZ"), QStringLiteral("F1&0 Aggiorna descrizione")},
    };
    st.CAMPOaggiorna = campo;
    tasto(10, caption.value(campo), true);
}

void frmVendite::txtcodart_Invio() {
    st.BARCODEletto.clear();
    st.BARCODEalternativo.clear();
    const QString risposta = articles::RICERCACODICEarticolo(txtcodart->text(), numeroListino());
    // The keys typed meanwhile wait for the box the article's loading ends in.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (txtcodart->isEnabled())
        txtcodart->setFocus();
    if (risposta.isEmpty()) {
        if (!CREAarticolo())
            return;
        if (txtcodart->text().isEmpty()) {
            txtcodart->setFocus();
            return;
        }
    } else {
        const int p = risposta.indexOf(QLatin1String("(-_)"));
        const int q = risposta.indexOf(QLatin1String("(-SPEC_)"));
        if (p >= 0) {
            txtcodart->setText(risposta.left(p));
            st.BARCODEletto = risposta.mid(p + 4).left(30);
        } else if (q >= 0) {
            txtcodart->setText(risposta.left(q));
            st.BARCODEalternativo = risposta.mid(q + 8).left(30);
        } else {
            txtcodart->setText(risposta);
        }
    }
    CARICAarticolo();
}

void frmVendite::LIStino_Click() {
    if (txtcodart->text().isEmpty()) {
        txtcodart->setFocus();
        return;
    }
    if (!ctx().DBazienda)
        return;
    db::Recordset rs = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE codice = ?"),
                                                      {txtcodart->text()});
    if (rs.eof())
        return; // no article of that code: the price stays as it is
    const int n = numeroListino();
    const db::FieldValue prezzo = rs[n == 1 ? QStringLiteral("PREZZO") : QStringLiteral("PREZZO%1").arg(n)];
    // With the price's decimals, as the price the article brought ("7,90", not "7,9").
    if (prezzo.isNull())
        txtpre->clear();
    else
        caselle::mostra(txtpre, prezzo.cur());
}

void frmVendite::txtCODcli_Invio() {
    st.CODICEclientescelto = txtCODcli->text();
    bool esiste = false;
    if (ctx().DBazienda)
        esiste = !ctx().DBazienda->openRecordset(QStringLiteral("SELECT codice FROM vlm_cl WHERE codice = ?"),
                                                 {st.CODICEclientescelto}).eof();
    if (!esiste) {
        MsgBox(QStringLiteral("Attenzione: Codice cliente inesistente."), dialogs::vbOKOnly);
        st.CODICEclientescelto.clear();
    }
    if (st.CODICEclientescelto.isEmpty()) {
        txtCODcli->setFocus();
        return;
    }
    CAMBIAcliente();
}

void frmVendite::txtCODcli_F2() {
    st.CODICEclientescelto.clear();
    SCEGLIEcliente();
    txtCODcli->setFocus();
    CAMBIAcliente();
}

} // namespace velmo::sales
