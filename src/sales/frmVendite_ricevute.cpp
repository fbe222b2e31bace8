// The window's own prints: the receipt of a sale or quote, the request for pre-numbered fiscal
// forms, and the summary string every document print receives.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "posting/scontrino_cartaceo.h"
#include "sales/riepilogo_documento.h"
#include "util/module1.h"

#include <QCoreApplication>

namespace velmo::sales {

QString frmVendite::PREPARAriepilogo() {
    QCoreApplication::processEvents();
    DatiRiepilogo d;
    const QLineEdit* caselle[12] = {txtartv,  txtvalv,     txtartp,     txtvalp,        txtuspre, txtusvalpre,
                                    txtusacq, txtusvalacq, txtUScondep, txtusvalcondep, txtusven, txtusvalven};
    for (int i = 0; i < 12; ++i)
        d.contatori[i] = caselle[i]->text();
    d.differenza = txtPdiff->text();
    d.soloMovimentiGiorno = cmkmovgio->isChecked();
    d.totaleDare = st.TOTALEdare;
    return sales::PREPARAriepilogo(d, st.IMPORTIreg);
}

void frmVendite::STAMPAricevutavendita(QString modo) {
    modo = modo.toUpper();
    if (modo != QLatin1String("S") && modo != QLatin1String("V"))
        modo = QStringLiteral("V");
    if (PRO_GRAMMAMMA == QLatin1String("VENDITE_B")) {
        STAMPAricevutaddt(modo);
        return;
    }
    QString codice = QStringLiteral("RICVEN");
    if (PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")) {
        // A quote's receipt is only previewed.
        codice = QStringLiteral("RICPREV");
        modo = QStringLiteral("V");
    }
    const QString modulo = st.XMODULOric.isEmpty() ? QStringLiteral("SN") : st.XMODULOric;
    const float copie = st.COPIEricevuta > 0 ? static_cast<float>(st.COPIEricevuta) : 1.0F;
    // The summary lets pending events run, keys typed ahead among them, which may open the
    // document's records again: they are taken for the print only after it.
    const QString riepilogo = PREPARAriepilogo();
    print::STAmpe(modo, codice, modulo, copie, QStringLiteral("VENFAT"), RStesta.get(), RScorpo.get(), RSiva.get(),
                     ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"),
                     chkinformativa->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), st.DATIfiscali,
                     st.OPERAZIONEnuova, riepilogo, RScogeMOVI.get());
}

void frmVendite::STAMPArichiestaprestampato(const QString& modo) {
    if (!ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    // The numbered fiscal forms live in their own table, which the fiscal-form entry creates.
    if (!db.tableExists(QStringLiteral("vlm_01f"))) {
        azioneNonDisponibile(QStringLiteral("Richiesta prestampato"));
        return;
    }
    setEnabled(false);
    db::Recordset fiscali = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01f INNER JOIN vlm_art ON vlm_01f.CODICE = vlm_art.CODICE "
                       "WHERE vlm_01f.OPERAZIONE = ? AND vlm_01f.TIPO = ?"),
        {static_cast<qint64>(vb::Val(TXTTESTricerca->text())), TI_PO});
    db::Recordset ditta = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    QString voce = MODULOricevuta->currentText();
    const QString modulo = util::ESTRAEcodicelista(voce, false);
    print::STAmpe(modo, QStringLiteral("STAMNUM"), modulo, 1, QStringLiteral("VENFAT"), RStesta.get(), &ditta,
                     &ditta, ctx().STAMPANTEcorrente, QStringLiteral("V"),
                     chkricevuta->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                     chkinformativa->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), st.DATIfiscali,
                     st.OPERAZIONEnuova, QString(), &fiscali);
    setEnabled(true);
}

} // namespace velmo::sales
