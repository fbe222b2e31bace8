// The sales-document window's page changes, coded header choices, check boxes, acquisition
// buttons and clicks on the rows list.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/importi.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmo::sales {

namespace {
// Reads the text shown in the box, not the selected index, so a choice that sceltaCodificata has
// emptied gives the code of an empty text.
QString codiceVoce(const QComboBox* k) {
    QString voce = k->currentText();
    return util::ESTRAEcodicelista(voce, false);
}
} // namespace

// Runs after the tab has changed: prima is the page left, currentIndex() the one now shown. Window
// states are tested first and may hold or restore a page. The returns they take skip
// REGISTRAvariazioni, the reposting and CAMBIAscheda.
void frmVendite::ANAgrafica_Click(int prima) {
    const int ora = ANAgrafica->currentIndex();
    // A copy of the state on entry. The tests further down read st.STATOfinestra again, because
    // leaving SALVA_FISCALE clears it on the way.
    const QString s = st.STATOfinestra;
    if (!st.DOCUMENTOaperto) {
        scheda(0);
        TXTTESTricerca->setFocus();
        return;
    }
    // No return here: the issued-document warnings can still appear, then the second MODULOFISCALE
    // test below ends the call.
    if (s == QLatin1String("MODULOFISCALE"))
        scheda(3);
    if (s == QLatin1String("FISCALE") && prima == 3) {
        scheda(3);
        return;
    }
    // While a note is being typed page 1 can't be left; the keyboard goes back to the note text.
    if (s == QLatin1String("NOTE") && prima == 1) {
        if (ora != 1) {
            MsgBox(QStringLiteral("Salvare e premere ESC per terminare le note."));
            scheda(1);
            Txtdes->setFocus();
        }
        return;
    }
    if (s == QLatin1String("ACQUISIZIONI"))
        return;
    if (s == QLatin1String("ACQU-FINE")) {
        FRMacqusizioni->hide();
        IMPOSTAtastiarticolo();
        ANAart->setEnabled(true);
        setEnabled(true);
        txtcodart->setFocus();
        return;
    }
    if (s == QLatin1String("SALVA_FISCALE")) {
        // The panel was left: the page change goes on as any other, with its key bar.
        ARTICfisc->hide();
        TXTDESCRIart->hide();
        st.STATOfinestra.clear();
    }
    // Both warnings share one flag, so a document gets one of them at most. With invoice 12 and
    // delivery note 5 the invoice message appears, sets the flag, and the delivery note's is
    // skipped.
    if (ora == 1 || ora == 2) {
        const QString nfat = txtNfat->text(), nddt = txtNddt->text();
        if (nfat != QLatin1String("/0") && nfat != QLatin1String("0") && !nfat.isEmpty() && !st.AVVISOemissionedato) {
            MsgBox(QStringLiteral("Attenzione: Fattura già emessa."));
            st.AVVISOemissionedato = true;
        }
        if (nddt != QLatin1String("0") && !nddt.isEmpty() && !st.AVVISOemissionedato) {
            MsgBox(QStringLiteral("Attenzione: Ddt già emesso."));
            st.AVVISOemissionedato = true;
        }
    }
    // The fiscal-form print holds the other-data page (Esc leaves it for the foot): refusing to
    // leave the foot there would bring the foot back, and the state its page again, without end.
    if (prima == 2 && !st.DOCUMENTOsalvato && st.STATOfinestra != QLatin1String("MODULOFISCALE")) {
        // An unsaved foot is put back in front. ESEGUEtastoF2 relies on this: after scheda(3) it
        // checks the current page to learn whether the move was refused.
        if (ora != 2) {
            MsgBox(QStringLiteral("Attenzione: Salvare prima le modifiche."));
            piedeRimesso_ = true;
            scheda(2);
            piedeRimesso_ = false;
            tasto(4, QStringLiteral("F&4 Salva"), true);
            CMD(4)->setFocus();
        }
        return;
    }
    if (st.STATOfinestra == QLatin1String("MODULOFISCALE"))
        return;
    // A changed coded choice leaves the panel showing.
    if (prima == 3 && st.ALTRIDATIinvariati)
        FRMALTRIDATIFATTDDT->hide();
    REGISTRAvariazioni();
    // ESEGUEtastoF4 raises this flag once a number is accepted. Clearing it in either branch keeps
    // the next page change from posting again. A delivery note (VENDITE_B) is not reposted and
    // changes page without refreshing header and balance.
    if (st.NUMEROconfermato) {
        if (PRO_GRAMMAMMA == QLatin1String("VENDITE_B")) {
            st.NUMEROconfermato = false;
            CAMBIAscheda(prima);
            return;
        }
        // With the number the header holds: the box may show one proposed since.
        RIREGISTRAcontabile();
        st.NUMEROconfermato = false;
    }
    if (st.STATOfinestra == QLatin1String("OGGETTO")) {
        // F2 on a quote's foot moves from page 2 to 3, so prima is 2 and the call stops here.
        // Moving from 3 to 0 goes on and clears the state.
        if (prima != 3 || ora == 3)
            return; // the object's own page shown
        // The object's page left by its tab, the object not saved: the page shown has its keys.
        st.STATOfinestra.clear();
    }
    if (st.STATOfinestra != QLatin1String("OGGETTOSALVATO")) {
        VISUALIZZAtestata();
        AGGIORNAsaldo();
    }
    CAMBIAscheda(prima);
}

void frmVendite::sceltaCodificata(QComboBox* k, const QString& tipo, const QString& campo) {
    // Index 1 of a list that has a table type asks for the full table: the box is emptied,
    // CARICAtabella is called and the list drops open.
    if (!tipo.isEmpty() && k->currentIndex() == 1) {
        k->clear();
        k->setEditText(QString());
        QString t = tipo;
        CARICAtabella(t);
        k->setFocus();
        k->showPopup();
        // Goes on with the emptied choice: a header with a code now differs from it.
    }
    const QString codice = codiceVoce(k);
    if (RStesta && !RStesta->eof() && RStesta->hasField(campo)) {
        const db::FieldValue v = (*RStesta)[campo];
        // A null header field doesn't count as a change here, unlike in CMBnote_Click. The flag is
        // only ever lowered: choosing the header's own code again doesn't raise it.
        if (!v.isNull() && v.str() != codice) {
            st.ALTRIDATIinvariati = false;
            CMD(4)->setEnabled(true);
        }
    }
}

void frmVendite::DESTInatario_Click() {
    sceltaCodificata(DESTInatario, QStringLiteral("CD"), QStringLiteral("coddest"));
    // Code DDD needs a typed destination. It uses the same panel and text box as the quote's
    // object in ESEGUEtastoF2, hence the new title.
    if (codiceVoce(DESTInatario) != QLatin1String("DDD"))
        return;
    FRMOGGETTO->setTitle(QStringLiteral("DESTINAZIONE DIVERSA"));
    FRMOGGETTO->show();
    tasto(4, QStringLiteral("F&4 Salva"), true);
    txtoggetto->show();
    txtoggetto->setFocus();
}

void frmVendite::CMBnote_Click() {
    const QString codice = codiceVoce(CMBnote);
    if (!RStesta || RStesta->eof())
        return;
    const db::FieldValue v = (*RStesta)[QStringLiteral("CODNOTE")];
    // A header with no note code yet counts as changed, whatever is chosen.
    if (v.isNull() || v.str() != codice) {
        st.ALTRIDATIinvariati = false;
        CMD(4)->setEnabled(true);
    }
}

// Ticking copies the open difference into the payment amount. Unticking resets the amount only if
// it still equals that difference: with 120 open, 120 goes back to 0, but a 50 typed meanwhile
// stays.
void frmVendite::chkchiudi_Click() {
    if (TXTpIMP->text().isEmpty())
        TXTpIMP->setText(QStringLiteral("0"));
    if (txtAdiff->text().isEmpty())
        txtAdiff->setText(QStringLiteral("0"));
    if (chkchiudi->isChecked()) {
        TXTpIMP->setText(txtAdiff->text());
        CMD(4)->setEnabled(true);
        CMD(4)->setFocus();
        return;
    }
    bool a = false, b = false;
    const vb::Currency importo = vb::Currency::parse(TXTpIMP->text(), &a);
    const vb::Currency diff = vb::Currency::parse(txtAdiff->text(), &b);
    if (a && b && importo == diff) {
        TXTpIMP->setText(QStringLiteral("0"));
        if (TXTpIMP->isEnabled())
            TXTpIMP->setFocus();
    }
}

void frmVendite::CHKFUO_Click() {
    if (CHKFUO->isChecked() && !st.FUORIMAGAZZINOfisso) {
        // No is the default answer; it leaves the box ticked without making the choice permanent.
        st.FUORIMAGAZZINOfisso =
            MsgBox(QStringLiteral("Rendere permanente la vendita fuori magazzino ? "),
                   dialogs::vbYesNo + dialogs::vbDefaultButton2) == dialogs::vbYes;
        return;
    }
    st.FUORIMAGAZZINOfisso = false;
}

void frmVendite::chkIVADIFFERITA_Click() { CMD(4)->setEnabled(true); }

// The check box works as a button: it shows the customer's locations and unticks itself. The first
// test makes that untick harmless if it calls this method again.
void frmVendite::chkvisese_Click() {
    if (!chkvisese->isChecked())
        return;
    if (RStesta && !RStesta->eof() && ctx().DBazienda) {
        db::Recordset cl = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT ubicazio1, ubicazio2, ubicazio3 FROM vlm_cl WHERE CODICE = ?"),
            {(*RStesta)[QStringLiteral("clifor")].str()});
        if (!cl.eof()) {
            const QString a = QStringLiteral("\r\n");
            MsgBox(QStringLiteral("Ubicazione esercizi:") + a + a + QStringLiteral(" 1 ") + cl[QStringLiteral("ubicazio1")].str() +
                   a + QStringLiteral(" 2 ") + cl[QStringLiteral("ubicazio2")].str() + a + QStringLiteral(" 3 ") +
                   cl[QStringLiteral("ubicazio3")].str());
        }
    }
    chkvisese->setChecked(false);
    txtdestfis->setFocus();
}

void frmVendite::acqfine_Click() {
    FRMacqusizioni->hide();
    scheda(1);
    // In state ACQUISIZIONI ANAgrafica_Click returns before CAMBIAscheda, so the key bar and focus
    // are set here.
    IMPOSTAtastiarticolo();
    txtcodart->setFocus();
}

void frmVendite::COrpo_ColumnClick(int colonna) {
    // One direction serves all columns and flips before sorting: from 0, the first click sorts
    // descending. colonna counts from 1, Qt's columns from 0.
    st.ORDINAMENTOinverso = st.ORDINAMENTOinverso == 0 ? 1 : 0;
    COrpo->sortItems(colonna - 1, st.ORDINAMENTOinverso == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmVendite::COrpo_ItemClick(int riga) {
    QApplication::processEvents();
    const QString differita = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("opefatdif")].str() : QString();
    if (st.DDTfatturato) {
        MsgBox(QStringLiteral("Attenzione: Impossibile modicare ddt già fatturato (operazione di magazzino ") + differita +
               QStringLiteral(")."));
        COrpo->setFocus();
        return;
    }
    if (st.OPERAZIONEfatturata) {
        MsgBox(QStringLiteral("Attenzione : Impossibile modificare, operazione già fatturata (operazione di magazzino ") +
               differita + QStringLiteral(")."));
        COrpo->setFocus();
        return;
    }
    if (st.STATOfinestra == QLatin1String("NOTE")) {
        Txtdes->setFocus();
        return;
    }
    QTableWidgetItem* voce = COrpo->item(riga, 0);
    // The key is read from the item itself, which moves with its row when the list is sorted.
    const QString chiave = voce ? voce->data(Qt::UserRole).toString() : QString();
    if (chiave.isEmpty()) {
        txtcodart->clear();
        return;
    }
    st.RIGAselezionata = riga;
    IMPOSTAtastiriga();
    // The panels beside the row are its article's, as the archive holds them.
    mostraPannelloCliente(PANNELLOcliente(*ctx().DBazienda, txtcodart->text(), txtCODcli->text(), Txtiva->text()));
    VISUALIZZAdatiarticolo();
    // NOTE already returned above, so this holds back the panel when one of the calls in between
    // has entered that state.
    if (st.STATOfinestra != QLatin1String("NOTE"))
        DATIarticolo->show();
}

} // namespace velmo::sales
