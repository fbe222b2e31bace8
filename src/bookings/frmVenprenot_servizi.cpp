// Services around the rows of the sales-and-bookings window: the article data panel of a
// selected row, the fidelity points of the operation and the e-mail of the envelope's books.
#include "bookings/frmVenprenot.h"
#include "bookings/email_disponibilita.h"
#include "bookings/prenot_datiarticolo.h"
#include "bookings/prenot_punti_fidelity.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

#include <QApplication>

namespace velmo::bookings {

// The code in txtcodart drives the panel: blank hides it, a code with no match is cleared from the
// box, and a match fills the fields before the panel is shown.
void frmVenprenot::VISUALIZZAdatiarticolo() {
    const QString codice = txtcodart->text().trimmed();
    if (codice.isEmpty()) {
        DATIarticolo->hide();
        return;
    }
    const Context& c = ctx();
    const std::optional<DatiArticolo> d = LEGGEdatiarticolo(*c.DBazienda, codice, c.DEPOSITOprincipale, c.AVVISOsottoscorta);
    if (!d) {
        txtcodart->clear();
        return;
    }
    Txtum->setText(d->Txtum);
    Txtvol->setText(d->Txtvol);
    TXTAUT->setText(d->TXTAUT);
    txtfor->setText(d->txtfor);
    Txtedi->setText(d->Txtedi);
    TXTultPREACQ->setText(d->TXTultPREACQ);
    TXTPESOART->setText(d->TXTPESOART);
    TXTUBI->setText(d->TXTUBI);
    txtgru->setText(d->txtgru);
    txtcat->setText(d->txtcat);
    txtgia->setText(d->txtgia);
    // An article without a unit leaves the quantity label with the text it already had.
    if (!d->Txtum.isEmpty())
        lbl_txtqua->setText(d->Txtum);
    DATIarticolo->show();
    // Stock figures are optional in the result; without them the method ends here, so neither the
    // understock warning nor the event pass below runs.
    if (!d->scorte)
        return;
    LBLGIACOLLI->setText(QStringLiteral("Prenotato"));
    txtgiacolli->setText(d->scorte->txtgiacolli);
    txtott->setText(d->scorte->txtott);
    txtDATULT->setText(d->scorte->txtDATULT);
    txtscorta->setText(d->scorte->txtscorta);
    if (d->sottoscorta)
        MsgBox(QStringLiteral("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOKOnly);
    // Pending events are handled before returning, so other slots of this window may run inside
    // this call; nothing after it relies on the widgets or on d.
    QApplication::processEvents();
}

void frmVenprenot::AGGIUNGEpuntifidelity() {
    const qint64 op = numeroMostrato();
    // One filled code is enough: with operation 12, a blank first box and a filled second one, the
    // call goes ahead and receives both texts untrimmed.
    if (op == 0 || (txtfidelity1->text().trimmed().isEmpty() && txtfidelity2->text().trimmed().isEmpty()))
        return;
    try {
        // The bookings:: qualifier is required, since the unqualified name would find this method
        // and hide the free function.
        bookings::AGGIUNGEpuntifidelity(*ctx().DBazienda, op, txtfidelity1->text(), txtfidelity2->text());
    } catch (const JetError& e) {
        // Only JetError becomes a message box; other exceptions pass on to the caller.
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
}

void frmVenprenot::INVIAemaildisponibilita() {
    bookings::INVIAemaildisponibilita(*ctx().DBazienda, st.ditta.EMAILditta, Txtemail->text(), qint32(numeroMostrato()), TI_PO);
}

} // namespace velmo::bookings
