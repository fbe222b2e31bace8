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
#include "sales/frmVendite_campo.h"
#include "util/documenti_aperti.h"

#include <QApplication>
#include <QTimer>

namespace velmo::sales {

using namespace campo;

void frmVendite::collegaCampiTestata() {
    auto seleziona = [](QLineEdit* t) { QTimer::singleShot(0, t, [t] { t->selectAll(); }); };

    campi_->dichiara({.campo = TXTTESTricerca,
                      .entra =
                          [this, seleziona] {
                              IMPOSTAcolori();
                              seleziona(TXTTESTricerca);
                          },
                      .allaFinestra = false});
    onKeyDown(TXTTESTricerca, [this](QKeyEvent* e) {
        if (invio(e)) {
            TXTTESTricerca_Invio();
            return true;
        }
        if (tastoF(e)) {
            SMISTAtastifunzione(codiceF(e));
            return true;
        }
        return false;
    });

    // Typing in these marks the header changed; F4 confirms the document's number.
    for (QLineEdit* c : {txtnumord, txtnumscontrino, txtoraINITRA, TXTPESO}) {
        onKeyDown(c, [this, c](QKeyEvent* e) {
            if (invio(e)) {
                if (c == TXTPESO)
                    txtspetra->setFocus();
                else
                    focusNextField(c);
                return true;
            }
            if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
                return false;
            if (tastoDellaBarra(e))
                return true;
            ABILITAsalva();
            if (e->key() == Qt::Key_F4)
                confermaNumero();
            return tastoF(e);
        });
    }
    // Expenses: amounts (dichiaraDocumento); F4 saves.
    for (QLineEdit* c : {txtspetra, txtspeimp, txtspeese}) {
        onKeyDown(c, [this, c](QKeyEvent* e) {
            if (invio(e)) {
                focusNextField(c);
                return true;
            }
            if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
                return false;
            if (tastoDellaBarra(e))
                return true;
            const bool fermato = util::filtraCifra(c, e);
            ABILITAsalva();
            if (e->key() == Qt::Key_F4)
                SALVAdocumento(false);
            if (fermato || tastoF(e))
                return true;
            return util::digitaCifra(c, e, util::Virgola::Libera);
        });
    }
    onKeyDown(txtnumrichi, [this](QKeyEvent* e) {
        if (invio(e)) {
            focusNextField(txtnumrichi);
            return true;
        }
        if (e->key() == Qt::Key_F4 && CMD(4)->isEnabled())
            ESEGUEtastoF4();
        return tastoF(e);
    });
    connect(txtnumrichi, &QLineEdit::textChanged, this, [this] {
        if (vb::IsNumeric(txtnumini->text()) && vb::IsNumeric(txtnumfin->text()))
            CMD(4)->setEnabled(true);
        else
            CMD(4)->setEnabled(!st.RIGAattiva);
    });
    campi_->dichiara({.campo = txtoggetto, .entra = [] {}, .allaFinestra = false}); // entered as it stands
    onKeyDown(txtoggetto, [this](QKeyEvent* e) {
        if (invio(e))
            return true; // the object is written on one line and not left by Enter
        if (e->key() == Qt::Key_F4 && CMD(4)->isEnabled())
            SALVAdatidocumento();
        return tastoF(e);
    });
    connect(txtoggetto, &QLineEdit::textEdited, this, [this] { CMD(4)->setEnabled(true); });
    // The VAT number leaves Enter and the keys to the window.
    campi_->dichiara({.campo = Txtpiva, .entra = [] {}, .allaFinestra = true}); // entered as it stands
    onKeyDown(Txtpiva, nullptr);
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
    TXTTESTricerca->setText(trovato);
    CARICAoperazione();
    if (!RStesta) {
        // Declined, or held elsewhere: nothing of it stays on screen.
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    SALVAtestata();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.DOCUMENTOaperto = true;
}

} // namespace velmo::sales
