#include "app/frmAbout.h"

#include "platform/context.h"
#include "platform/dialogs.h"

namespace velmo::app {

namespace {

QString versione(const db::DatabasePtr& d, const QString& sql, const QString& campo) {
    if (!d)
        return QStringLiteral("Non definita");
    db::Recordset rs = d->openRecordset(sql);
    if (rs.EOF_() || rs[campo].isNull())
        return QStringLiteral("Non definita");
    return rs[campo].str();
}

} // namespace

QString testoInformazioni() {
    const Context& c = ctx();
    const QString archivio = versione(c.DBazienda, QStringLiteral(" SELECT * FROM vlm_ditt"), QStringLiteral("versione"));
    const QString sistema = versione(c.DBsistema, QStringLiteral(" SELECT * FROM INFO"), QStringLiteral("VERSIONE"));
    QString cartella = c.PERCORSOutente;
    if (cartella.isEmpty()) {
        try {
            const db::Recordset& inst = c.RSdatiinstallazione;
            if (!inst.BOF() && !inst.EOF_())
                cartella = inst[QStringLiteral("cartelladati")].str();
        } catch (const JetError&) {
        }
    }
    const QString a = QStringLiteral("\r\n");
    return QStringLiteral("Versione eseguibile ") + c.VERSIONEprogramma + QStringLiteral(" del ") + c.DATAversione + a +
           QStringLiteral("Versione sys_ditt   ") + archivio + a + QStringLiteral("Versione sys_com ") + sistema + a + a +
           QStringLiteral("Codice azienda   ") + c.AZIENDAcorrente + a + QStringLiteral("Anno azienda     ") +
           c.ANNOcorrente + a + QStringLiteral("Utente           ") + c.UTENTEcorrente + a +
           QStringLiteral("Percorso archivi ") + cartella;
}

void mostraInformazioni() { MsgBox(testoInformazioni(), dialogs::vbOKOnly | dialogs::vbInformation); }

} // namespace velmo::app
