// The navigation buttons of the search area (first, previous, next and last document of the
// window's program, opened as the search field opens one) and the deletion of a collection from
// the accounting-movements list.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/testata.h"

#include <QTableWidget>

namespace velmo::sales {

void frmVendite::TECMDSPORTA_Click(int indice) {
    static const char* const direzioni[] = {"PR", "IN", "AV", "UL"};
    if (indice < 0 || indice > 3 || !lasciaDocumento())
        return;
    PULSANTI->setEnabled(false);
    SBLOCCAoperazione();
    const QString cercato = TXTTESTricerca->text();
    CHIUDEoperazione(false);
    tastiDopoChiusura(); // the document shown before is gone, found another or not
    TXTTESTricerca->setText(cercato);
    QString programma = PRO_GRAMMAMMA;
    QString numero;
    try {
        numero = posting::RICERCAtestata(QLatin1String(direzioni[indice]), TI_PO, cercato, programma,
                                         ARK_TVEN.trimmed(), st.MENUPROVfinestra);
    } catch (const JetError& e) {
        PULSANTI->setEnabled(true);
        MsgBox(e.description(), dialogs::vbOKOnly);
        return;
    }
    PULSANTI->setEnabled(true);
    if (!vb::IsNumeric(numero)) {
        TXTTESTricerca->setFocus();
        return;
    }
    if (MOSTRAoperazione(numero))
        TXTTESTricerca->setFocus();
}

} // namespace velmo::sales

namespace velmo::sales {

void frmVendite::MOVImenti_ItemClick(int riga) {
    auto testo = [this, riga](int colonna) {
        QTableWidgetItem* v = MOVImenti->item(riga, colonna - 1);
        return v ? v->text() : QString();
    };
    const QString conto = testo(3);
    const Context& c = ctx();
    // Only collection lines are deleted here; an empty account setting matches no line.
    if (conto.isEmpty() || (conto != c.CONTOpos && conto != c.CONTOcassa))
        return;
    QTableWidgetItem* prima = MOVImenti->item(riga, 0);
    const QString operazione = prima ? prima->data(Qt::UserRole).toString() : QString();
    const QString a = QStringLiteral("\r\n\r\n");
    bool ok = false;
    const vb::Currency importo = vb::Currency::parse(testo(6), &ok);
    const QString domanda = QStringLiteral("SI VUOLE ELIMINARE L'INCASSO DELL'OPERAZIONE: ") + a + QStringLiteral("Numero  ") +
                            operazione + a + QStringLiteral("Importo ") + vb::Format(importo, QStringLiteral("0.00")) + a +
                            QStringLiteral("Conto   ") + conto + a;
    if (MsgBox(domanda, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    ELIMINAincasso(static_cast<qint64>(vb::Val(operazione)));
}

} // namespace velmo::sales
