// The purchase window: the load receipt printed or previewed, and the printer and layout chosen
// for it (the receipt goes to the printer chosen here).
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "purchases/ricevuta_carico.h"
#include "util/module1.h"

namespace velmo::purchases {

void frmAcquisti::STAMPAricevutacarico(const QString& modo) {
    QString m = modo.toUpper();
    if (m != QLatin1String("S"))
        m = QStringLiteral("V");
    if (!vb::IsNumeric(TXTCOLLI->text().trimmed()))
        TXTCOLLI->setText(QStringLiteral("0"));
    DatiRicevuta d;
    d.txtartv = txtartv->text();
    d.txtvalv = txtvalv->text();
    d.txtarto = txtarto->text();
    d.txtPdiff = txtPdiff->text();
    d.txtartp = txtartp->text();
    d.txtvalp = txtvalp->text();
    d.TXTTOTCRE = TXTTOTCRE->text();
    d.TXTCOLLI = TXTCOLLI->text();
    d.ddt = tabellaTestata() == QLatin1String("VLM_01TB");
    const posting::ArrayContabili& a = op.contabilita.IMPORTIcoge;
    for (int k = 1; k <= 7; ++k) {
        if (a.conto[k] == ctx().CONTOacquisti)
            d.totaleOperazione += a.importo[k];
        if (a.conto[k] == ctx().CONTOivaacquisti)
            d.totaleOperazione += a.importo[k];
    }
    if (RSiva && !RSiva->EOF_()) {
        for (int i = 1; i <= 5; ++i) {
            d.imponibile += (*RSiva)[QStringLiteral("TOTIMP%1").arg(i)].cur();
            d.iva += (*RSiva)[QStringLiteral("TOTIVA%1").arg(i)].cur();
        }
        for (const char* c : {"IMPTRA", "IMPALT", "IMPESE", "IMPCONAI"})
            d.spese += (*RSiva)[QLatin1String(c)].cur();
    }
    const QString stampante = st.STAMPANTEfinestra.isEmpty() ? ctx().STAMPANTEcorrente : st.STAMPANTEfinestra;
    print::STAmpe(m, QStringLiteral("RICACQ"), st.XMODULOric, 1, QStringLiteral("CARMAG"), RStesta.get(), RScorpo.get(),
                     RSiva.get(), stampante, QStringLiteral("V"), QStringLiteral("0"), QStringLiteral("False"), false,
                     st.NUOVAoperazione, PREPARAriepilogo(d), RScogeMOVI.get());
}

void frmAcquisti::SCEGLIEstampante() {
    setEnabled(false);
    const QString prima = st.FASEcorrente;
    st.FASEcorrente = QStringLiteral("STAMPA");
    const QString risposta = print::CAMBIAstampante(QStringLiteral("SELSTA"), st.STAMPANTEfinestra, QStringLiteral("ACQ-CAR"));
    setEnabled(true);
    st.FASEcorrente = prima;
    if (risposta.isEmpty()) {
        CMD(10)->setFocus();
        return;
    }
    CMD(7)->setFocus();
    const print::PrinterChoice scelta = print::parsePrinterChoice(risposta);
    if (risposta.contains(QLatin1String("--2--")))
        st.XMODULOric = scelta.layout2;
    // The receipt is printed on the printer chosen here, when it is installed.
    const QString trovata = print::applyPrinterChoice(scelta.printer);
    if (!trovata.isEmpty())
        st.STAMPANTEfinestra = trovata;
    if (st.XMODULOric.isEmpty())
        st.XMODULOric = QStringLiteral("SN");
    scheda(2);
    CMD(7)->setFocus();
}

} // namespace velmo::purchases
