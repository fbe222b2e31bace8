// The sales-document window's search field (Enter opens the document of the typed number) and
// the header-side fields: order and receipt numbers, transport start, weight, expenses, the
// quote's object, the request number of fiscal forms and the VAT number.
#include "sales/frmVendite.h"
#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/testata.h"
#include "util/documenti_aperti.h"

#include <QApplication>
#include <QTimer>

namespace velmo::sales {

namespace {
using T = forms::TastoCampo;
} // namespace

void frmVendite::collegaCampiTestata() {
    auto seleziona = [](QLineEdit* t) { QTimer::singleShot(0, t, [t] { t->selectAll(); }); };

    campi_->dichiara({.campo = TXTTESTricerca,
                      .entra =
                          [this, seleziona] {
                              IMPOSTAcolori();
                              seleziona(TXTTESTricerca);
                          },
                      .allaFinestra = false});
    tastiDelCampo(TXTTESTricerca,
                  {T::ferma(T::Invio, [this] { TXTTESTricerca_Invio(); }), fAllaBarra()});

    // Typing in these marks the header changed; F4 confirms the document's number.
    for (QLineEdit* c : {txtnumord, txtnumscontrino, txtoraINITRA, TXTPESO})
        tastiDelCampo(c, {T::ferma(T::Invio,
                                                   [this, c] {
                                                       if (c == TXTPESO)
                                                           txtspetra->setFocus();
                                                       else
                                                           focusNextField(c);
                                                   }),
                          fAllaBarra(4), segnaVariato(), f4Se([this] { confermaNumero(); })});
    // Expenses: amounts (dichiaraDocumento); F4 saves.
    for (QLineEdit* c : {txtspetra, txtspeimp, txtspeese})
        tastiDelCampo(c, tastiSpesa(c, false));
    tastiDelCampo(txtnumrichi, {invioAvanti(txtnumrichi), T::ferma(4, [this] { tasti_->esegui(4); }), T::nulla(T::Funzione)});
    connect(txtnumrichi, &QLineEdit::textChanged, this, [this] {
        if (vb::IsNumeric(txtnumini->text()) && vb::IsNumeric(txtnumfin->text()))
            CMD(4)->setEnabled(true);
        else
            CMD(4)->setEnabled(!st.RIGAattiva);
    });
    campi_->dichiara({.campo = txtoggetto, .entra = [] {}, .allaFinestra = false}); // entered as it stands
    // The object is written on one line and not left by Enter.
    tastiDelCampo(txtoggetto, {T::nulla(T::Invio), f4Se([this] { SALVAdatidocumento(); }), T::nulla(T::Funzione)});
    connect(txtoggetto, &QLineEdit::textEdited, this, [this] { CMD(4)->setEnabled(true); });
    // The VAT number leaves Enter and the keys to the window.
    campi_->dichiara({.campo = Txtpiva, .entra = [] {}, .allaFinestra = true}); // entered as it stands
    tastiDelCampo(Txtpiva, {});
}

void frmVendite::TXTTESTricerca_Invio() {
    const QString numero = TXTTESTricerca->text().trimmed();
    if (numero.isEmpty() || !vb::IsNumeric(numero)) {
        util::AVVISOricercaoperazione(numero);
        TXTTESTricerca->setFocus();
        return;
    }
    QString programma = PRO_GRAMMAMMA;
    QString trovato;
    try {
        trovato = posting::RICERCAtestata(QStringLiteral("TXTOPE"), TI_PO, numero, programma, ARK_TVEN.trimmed(),
                                          st.MENUPROVfinestra);
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
        TXTTESTricerca->setFocus();
        return;
    }
    if (!vb::IsNumeric(trovato)) {
        util::AVVISOricercaoperazione(numero);
        TXTTESTricerca->setFocus();
        return;
    }
    // Another document in place of the one shown: a delivery note whose goods have left is not
    // let go without its number, as on any other way out of it.
    if (st.DOCUMENTOaperto && trovato.toLongLong() != documento().operazione) {
        if (!lasciaDocumento()) {
            TXTTESTricerca->setText(QString::number(documento().operazione)); // the document kept
            return;
        }
        // Numbered on its foot on the way, the note left that page in front: the other opens on
        // the header, where its search is.
        scheda(0);
    }
    MOSTRAoperazione(trovato);
}

bool frmVendite::MOSTRAoperazione(const QString& numero) {
    TXTTESTricerca->setText(numero);
    CARICAoperazione();
    if (!RStesta) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        TXTTESTricerca->setFocus();
        return false;
    }
    SALVAtestata();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.DOCUMENTOaperto = true;
    return true;
}

} // namespace velmo::sales
