// The number of a customer credit note, checked and written when F4 confirms it on the foot page.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/nota_credito.h"

namespace velmo::sales {

bool frmVendite::ASSEGNAnumeronotacredito(const QString&) {
    const QString numero = txtPnumfat->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return false;
    if (!numeroDocumentoValido(numero)) {
        MsgBox(QStringLiteral("Attenzione: il numero della nota credito deve contenere solo cifre."),
               dialogs::vbOKOnly + dialogs::vbExclamation);
        txtPnumfat->setFocus();
        return false;
    }
    if (!RStesta || RStesta->eof() || !ctx().DBazienda)
        return false;
    db::Database& db = *ctx().DBazienda;
    if (!vb::IsDate(txtPdatafat->text())) {
        MsgBox(QStringLiteral("Assegnazione automatica della data odierna."), dialogs::vbOKOnly);
        const QDate oggi = st.DATAlavorofinestra.isValid() ? st.DATAlavorofinestra : ctx().DATAlavoro;
        txtPdatafat->setText(oggi.toString(QStringLiteral("dd/MM/yyyy")));
    }
    const QString attuale = (*RStesta)[QStringLiteral("fat")].str();
    auto rifiuta = [this] {
        txtPnumfat->setFocus();
        return false;
    };
    auto chiede = [](const QString& testo) {
        return MsgBox(testo, dialogs::vbYesNo + dialogs::vbDefaultButton2 + dialogs::vbInformation) == dialogs::vbYes;
    };
    if (!attuale.isEmpty() && attuale != numero &&
        !chiede(QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di fattura ? ")))
        return rifiuta();
    const QString sezione = txtPfatsez->text();
    if (auto doppio = cercaNumero(db, ARK_TVEN, numero, TI_PO, sezione);
        doppio && doppio->clifor.toUpper() != txtCODcli->text().toUpper() &&
        !chiede(QStringLiteral("ATTENZIONE:  La nota credito ") + numero + QStringLiteral(" è già stata emessa in data ") +
                vb::dateText(doppio->datafat) + QStringLiteral(" al cliente ") + doppio->clifor +
                QStringLiteral(".  VUOI FORZARE ?? ")))
        return rifiuta();
    const qint64 n = numero.toLongLong();
    if (n >= 2 && !cercaNumero(db, ARK_TVEN, QString::number(n - 1), TI_PO, sezione) &&
        !chiede(QStringLiteral("Attenzione: la nota credito numero ") + QString::number(n - 1) +
                QStringLiteral(" non è stata emessa. VUOI FORZARE ?? ")))
        return rifiuta();

    // Section, number and date go in together, and only once every question is answered.
    NumeroNotaCredito scritto;
    scritto.operazione = (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
    scritto.tipo = (*RStesta)[QStringLiteral("TIPO")].str();
    scritto.numero = numero;
    scritto.sezione = sezione;
    scritto.data = vb::parseDate(txtPdatafat->text());
    bool ok = false;
    if (vb::IsNumeric(TXTPESO->text()))
        scritto.peso = vb::Currency::parse(TXTPESO->text(), &ok);
    if (vb::IsNumeric(TXTCOLLI->text()))
        scritto.colli = vb::Currency::parse(TXTCOLLI->text(), &ok);
    scriviNumeroNotaCredito(db, ARK_TVEN, scritto);
    RStesta->Requery();
    st.DOCUMENTOsalvato = true;
    return true;
}

} // namespace velmo::sales
