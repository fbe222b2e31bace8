// The receipt of a sample-copy operation: the teacher, the rows the list shows and the copies
// delivered and booked, in the company's layout for sample copies.
#include "samples/frmSaggi.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "sales/riepilogo_documento.h"

namespace velmo::samples {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
QString campo(const db::Recordset& rs, const char* nome) {
    return rs.hasField(s(nome)) && !rs[s(nome)].isNull() ? rs[s(nome)].str() : QString();
}
} // namespace

void frmSaggi::STAMPAricevuta(const QString& modo) {
    if (!testataAperta_ || !st.OPERAZIONEaperta || numeroMostrato() == 0)
        return;
    db::Database& db = *ctx().DBazienda;
    RStesta.Requery();
    if (RStesta.EOF_())
        return;
    // A copy taken back stays as a row of no quantity: the receipt leaves it out, as it leaves
    // out rows without a movement type; notes and description lines stay.
    db::Recordset righe = db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? "
                                             "AND COALESCE(TQUA, '') <> '' "
                                             "AND NOT (COALESCE(CODICE, '') <> '' AND COALESCE(QUA, 1) = 0) "
                                             "ORDER BY NUMRIG"),
                                           {numeroMostrato(), TI_PO});
    db::Recordset ditta = db.openRecordset(s("SELECT stsag FROM vlm_ditt"));
    const int copie = ditta.EOF_() ? 0 : ditta[s("stsag")].toInt();
    const QString modulo = ctx().PRGSTAsaggi.trimmed().isEmpty() ? s("SN") : ctx().PRGSTAsaggi.trimmed();
    // The summary boxes: copies delivered where a sale shows its sales, booked ones as bookings.
    sales::DatiRiepilogo d;
    d.contatori[0] = campo(RStesta, "ARTICV");
    d.contatori[1] = campo(RStesta, "TOTALEL");
    d.contatori[2] = campo(RStesta, "ARTICP");
    d.contatori[3] = campo(RStesta, "TOTALEP");
    print::STAmpe(modo, s("RICSAG"), modulo, copie > 0 ? float(copie) : 1.0F, s("SAGGI"), &RStesta, &righe,
                     nullptr, ctx().STAMPANTEcorrente, s("V"), s("0"),
                     chkinformativa->isChecked() ? s("1") : s("0"), false, false,
                     sales::PREPARAriepilogo(d, posting::ArrayContabili{}), nullptr);
}

} // namespace velmo::samples
