#include "util/documenti_aperti.h"

#include "platform/dialogs.h"
#include "platform/vb.h"

namespace velmo::util {

forms::DocumentCounter& contatoreVendite() {
    static forms::DocumentCounter c(4);
    return c;
}

forms::DocumentCounter& contatoreSaggi() {
    static forms::DocumentCounter c(4);
    return c;
}

void AVVISOricercaoperazione(const QString& digitato) {
    const QString t = digitato.trimmed();
    if (t.isEmpty())
        MsgBox(QStringLiteral("Digitare il numero dell'operazione da richiamare e premere Invio."), dialogs::vbInformation);
    else if (!vb::IsNumeric(t))
        MsgBox(QStringLiteral("Attenzione: \"%1\" non è un numero di operazione.").arg(t), dialogs::vbExclamation);
    else
        MsgBox(QStringLiteral("Attenzione: operazione %1 non trovata.").arg(t), dialogs::vbExclamation);
}

} // namespace velmo::util
