// The purchase window: a return's delivery note and the supplier's address label, printed or
// previewed through the print entry with the company record beside the document.
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/printer_run.h"

namespace velmo::purchases {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

void frmAcquisti::stampaReso(const QString& modo, const QString& codice, float copie, const QString& privacy,
                             bool nuova) {
    if (!ctx().DBazienda || !RStesta || !RScorpo)
        return;
    db::Recordset ditta = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_ditt"));
    setEnabled(false);
    print::STAmpe(modo, codice, st.XMODULOddt, copie, s("RESOFO"), RStesta.get(), RScorpo.get(), &ditta,
                     ctx().STAMPANTEcorrente, s("V"), chkricevuta->isChecked() ? s("1") : s("0"), privacy, false, nuova,
                     QString(), &ditta);
    setEnabled(true);
}

void frmAcquisti::STAMPAddt(const QString& modo) {
    const bool stampa = modo.trimmed().toUpper() == QLatin1String("S");
    // A preview is one copy; the print takes the company's number of delivery-note copies.
    stampaReso(stampa ? s("S") : s("V"), s("DDTFOR"), stampa ? static_cast<float>(st.COPIEddt) : 1.0f, QString(),
               stampa ? st.NUOVAoperazionestampa : st.NUOVAoperazione);
}

// A label carries no privacy text: the flag goes as "0" (an empty one reads as on).
void frmAcquisti::STAMPAetichetta() { stampaReso(s("S"), s("ETIDDT-F"), 1, s("0"), st.NUOVAoperazionestampa); }

} // namespace velmo::purchases
