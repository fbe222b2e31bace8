/*
 * Holds the two counters of open document windows and chooses the message for an operation search
 * that opened nothing. The message depends on the typed text first and on the company database
 * last.
 */
#include "util/documenti_aperti.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

namespace velmo::util {

// The static is built at the first call and returned by reference, so all callers change the same
// count.
forms::DocumentCounter& contatoreVendite() {
    static forms::DocumentCounter c(4);
    return c;
}

forms::DocumentCounter& contatoreSaggi() {
    static forms::DocumentCounter c(4);
    return c;
}

namespace {
// A counter sale set aside for a customer: its header waits among the delivery vouchers.
bool venditaSospesa(qint64 numero) {
    // With no company database open the answer is false, and the user is told the operation was
    // not found. Only whether a value came back matters, not its content.
    db::Database* db = ctx().DBazienda.get();
    return db && db->scalar(QStringLiteral("SELECT 1 FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF' AND MENUPROV = 'VB'"),
                            {numero})
                     .isValid();
}
} // namespace

void AVVISOricercaoperazione(const QString& digitato) {
    // Empty and non-numeric texts are turned away before the conversion, because toLongLong gives
    // 0 for text it cannot parse.
    const QString t = digitato.trimmed();
    if (t.isEmpty())
        MsgBox(QStringLiteral("Digitare il numero dell'operazione da richiamare e premere Invio."), dialogs::vbInformation);
    else if (!vb::IsNumeric(t))
        MsgBox(QStringLiteral("Attenzione: \"%1\" non è un numero di operazione.").arg(t), dialogs::vbExclamation);
    else if (venditaSospesa(t.toLongLong()))
        MsgBox(QStringLiteral("Attenzione: l'operazione %1 è una vendita al banco sospesa, tenuta tra i buoni di consegna: "
                              "si richiama da Vendite, \"Manutenzione buoni di consegna\".")
                   .arg(t),
               dialogs::vbExclamation);
    else
        MsgBox(QStringLiteral("Attenzione: operazione %1 non trovata.").arg(t), dialogs::vbExclamation);
}

} // namespace velmo::util
