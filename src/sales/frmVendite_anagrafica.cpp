// The customer of the shown document: its load with the sales checks, the customer data on
// screen and their copy into the header, and the hidden list of the customer picker.
#include "sales/frmVendite.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/vendita_aperta.h"
#include "sales/apertura_documento.h"
#include "sales/cliente_documento.h"

#include <QApplication>

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void frmVendite::CARICAclienti() {
    LISTAclienti->clear();
    if (ctx().DBazienda)
        LISTAclienti->addItems(vociClientiVendite(*ctx().DBazienda));
}

void frmVendite::CARICAcliente() {
    const QString codice = txtCODcli->text();
    const std::optional<ClienteDocumento> c = leggeCliente(*ctx().DBazienda, codice);
    if (!c) {
        MsgBox(s("Attenzione: Cliente non trovato (") + codice + s(")."), dialogs::vbOKOnly);
        QApplication::processEvents();
        txtCODcli->clear();
        return;
    }
    if (PRO_GRAMMAMMA != QLatin1String("PREVENTIVI")) {
        auto rifiutato = [this] {
            QApplication::processEvents();
            st.DOCUMENTOaperto = false;
            txtCODcli->clear();
            IMPOSTAtastiricerca();
        };
        const int domanda = dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2;
        const QString fido = domandaFido(*c);
        if (!fido.isEmpty() && MsgBox(fido, domanda) != dialogs::vbYes) {
            rifiutato();
            return;
        }
        if (c->status == QLatin1String("A") &&
            MsgBox(s("Attenzione : Impossibile effettuare credito, vendita possibile solo per pagamento contante.\r\n"
                     "Forzare la vendita ?"),
                   domanda) != dialogs::vbYes) {
            rifiutato();
            return;
        }
        if (c->status == QLatin1String("B")) {
            MsgBox(s("Attenzione : Impossibile effettuare la vendita (cliente bloccato)."), dialogs::vbOKOnly);
            QApplication::processEvents();
            txtCODcli->clear();
            return;
        }
    }
    if (!clienteGenerico(codice)) {
        Txtdescriz->setText(c->ragsoc);
        txtvia->setText(c->via);
        txtcitta->setText(c->citta);
        TXTCAP->setText(c->cap);
        Txtpiva->setText(c->piva);
        TXTTELefono->setText(c->telefono);
        Txtemail->setText(c->email);
        // The registry's fiscal code, else the one the document holds: never an empty one.
        const QString cfTestata = RStesta ? campoDi(*RStesta, s("CF")).str() : QString();
        txtcodfisc->setText(!c->cf.isEmpty() ? c->cf : cfTestata);
        const int voce = LIStino->findText(c->listino);
        if (voce >= 0)
            LIStino->setCurrentIndex(voce);
        else
            LIStino->setEditText(c->listino);
    } else if (RStesta && !RStesta->eof()) {
        const db::Recordset& t = *RStesta;
        Txtdescriz->setText(campoDi(t, s("NOME")).str());
        txtvia->setText(campoDi(t, s("VIA")).str());
        txtcitta->setText(campoDi(t, s("CITTA")).str());
        TXTCAP->setText(campoDi(t, s("CAP")).str());
        TXTPROV->setText(campoDi(t, s("PROV")).str());
        TXTTELefono->setText(campoDi(t, s("TELEFONO")).str());
        Txtemail->setText(campoDi(t, s("EMAIL")).str());
        txtcodfisc->setText(campoDi(t, s("DOCUMENTO")).str());
    }
    txtsaldo->setText(vb::Format(c->saldo, s("0.00")));
    if (st.OPERAZIONEnuova) {
        auto predefinito = [](QComboBox* k, const QString& codice, const char* tipo) {
            if (!codice.isNull())
                k->setEditText(lookup::CARICAdescrALT(codice, s(tipo), false, false, false));
        };
        predefinito(DESTInatario, c->coddest, "CD");
        predefinito(PAGAmento, c->codpaga, "PA");
        predefinito(Banca, c->codbanc, "CB");
        predefinito(CAUsale, c->codtras, "CT");
        predefinito(VETtore, c->codvett, "CV");
        predefinito(IVAforzata, c->codiva, "CI");
        if (c->trasporto) {
            const QString m = c->trasporto->toUpper();
            const QString codiceTr = m.isEmpty() || m == QLatin1String("M") ? s("MI")
                                     : m == QLatin1String("D")              ? s("DE")
                                     : m == QLatin1String("V")              ? s("VE")
                                                                            : QString();
            if (!codiceTr.isEmpty())
                for (int i = 0; i < TRAsporto->count(); ++i)
                    if (TRAsporto->itemText(i).endsWith(lookup::CODICExlista(codiceTr)))
                        TRAsporto->setCurrentIndex(i);
        }
        if (PAGAmento->currentText().isEmpty())
            PAGAmento->setEditText(lookup::CARICAdescrALT(st.PAGAMENTOstandard, s("PA"), false, false, false));
    }
    setWindowTitle(titoloDocumento());
}

void frmVendite::RIFIUTAcliente() {
    CHIUDEoperazione(false);
    IMPOSTAtastiricerca();
    scheda(0);
    TXTTESTricerca->setFocus();
}

QString frmVendite::titoloDocumento() const {
    const QString dataDoc = RStesta && !RStesta->eof() ? vb::dateText((*RStesta)[s("DATA")].date()) : QString();
    return s(" - Oper. ") + TXTTESTricerca->text() + s(" del ") + dataDoc + s(" -Cl: ") + txtCODcli->text() + s("   ") +
           Txtdescriz->text() + s("   ") + s(" -Saldo ") + vb::Format(posting::numero(txtsaldo->text()), s("0.00")) +
           s(" -") + INTESTA_form;
}

void frmVendite::SALVAtestata() {
    const QString codice = txtCODcli->text();
    if (codice.isEmpty() || clienteGenerico(codice) || !RStesta || RStesta->eof())
        return;
    RStesta->Edit();
    RStesta->set(s("NOME"), Txtdescriz->text());
    RStesta->set(s("VIA"), txtvia->text());
    RStesta->set(s("CITTA"), txtcitta->text());
    // The postcode stays the text it is: "00184" keeps its zeros.
    RStesta->set(s("CAP"), TXTCAP->text().trimmed());
    RStesta->set(s("PIVA"), Txtpiva->text());
    if (!txtcodfisc->text().isEmpty())
        RStesta->set(s("CF"), txtcodfisc->text());
    RStesta->set(s("TELEFONO"), TXTTELefono->text());
    RStesta->set(s("EMAIL"), Txtemail->text());
    RStesta->Update();
}

} // namespace velmo::sales
