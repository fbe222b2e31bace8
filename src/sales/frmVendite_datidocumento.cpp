// The document's coded data written from the combos of "Altri dati", and the header edit in which
// the customer of a saved document can be changed.
#include "sales/frmVendite.h"

#include "platform/casella_numerica.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <array>
#include <utility>

namespace velmo::sales {

namespace {
QString codice(const QComboBox* k) {
    QString voce = k->currentText();
    return util::ESTRAEcodicelista(voce, false);
}
} // namespace

std::array<std::pair<QComboBox*, const char*>, 10> frmVendite::listeCodificate() const {
    return {{{DESTInatario, "CODDEST"},
             {PAGAmento, "CODPAGA"},
             {Banca, "CODbanc"},
             {TIPOTRAsporto, "CODTITR"},
             {CAUsale, "CODTRAS"},
             {VETtore, "CODvett"},
             {IVAforzata, "CODIVA"},
             {INSTallatore, "CODCONS"},
             {ASPetto, "CODaspe"},
             {CMBnote, "CODNOTE"}}};
}

bool frmVendite::codiceOltreLaColonna() {
    for (const auto& [k, colonna] : listeCodificate()) {
        const int spazio = spazioTestata(QLatin1String(colonna));
        if (spazio <= 0 || codice(k).size() <= spazio)
            continue;
        MsgBox(QStringLiteral("Attenzione: il codice di \"%1\" non può superare i %2 caratteri.").arg(caselle::etichetta(k)).arg(spazio),
               dialogs::vbOKOnly);
        // Saved from another page, the list's page comes forward as it stands, unsaved changes
        // and all: the page change would refuse to leave the foot, or show the header again.
        if (ANAgrafica->indexOf(tabAltri) != ANAgrafica->currentIndex()) {
            piedeRimesso_ = true;
            ANAgrafica->setCurrentWidget(tabAltri);
            piedeRimesso_ = false;
            FRMALTRIDATIFATTDDT->show();
            barra(Barra::AltriDati);
        }
        k->setFocus();
        return true;
    }
    return false;
}

void frmVendite::SALVAdatidocumento() {
    if (RStesta && !RStesta->eof()) {
        // A code typed longer than its column is refused whole, before the row is touched.
        if (codiceOltreLaColonna())
            return;
        RStesta->Edit();
        RStesta->set(QStringLiteral("NOTEbuonoi"), txtoggetto->text());
        for (const auto& [k, colonna] : listeCodificate())
            RStesta->set(QLatin1String(colonna), codice(k));
        RStesta->set(QStringLiteral("TRASPORTO"), codice(TRAsporto).left(1));
        RStesta->Update();
    }
    TXTDESCRIart->show();
    st.STATOfinestra = QStringLiteral("OGGETTOSALVATO");
    scheda(2);
}

void frmVendite::MODIFICAtestata() {
    ANAGRAFICI->setEnabled(true);
    st.STATOfinestra = QStringLiteral("TEMODIFICA");
    IMPOSTAtastimodificatestata();
    txtCODcli->setFocus();
}

void frmVendite::IMPOSTAtastimodificatestata() {
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    // The edit ends with the customer code; F4 saves nothing here.
    tasto(4, QStringLiteral("F&4 Salva"), false);
}

} // namespace velmo::sales
