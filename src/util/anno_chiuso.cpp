#include "util/anno_chiuso.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "util/archivio_azienda.h"

namespace velmo::util {

bool annoChiuso() {
    const Context& c = ctx();
    const int anno = int(vb::Val(c.ANNOcorrente));
    if (!c.DBsistema || anno <= 0 || c.AZIENDAcorrente.trimmed().isEmpty() || c.PERCORSOdati.isEmpty())
        return false;
    const QString nome = c.AZIENDAcorrente + QLatin1Char('_') + QString::number(anno + 1);
    if (!files::isPlainName(nome))
        return false;
    const QString archivio =
        files::joinWin(files::joinWin(files::joinWin(c.PERCORSOdati, QStringLiteral("DATI")), nome), NOME_ARCHIVIO_AZIENDA);
    if (!files::fileExists(archivio))
        return false;
    try {
        return c.DBsistema->scalar(QStringLiteral("SELECT 1 FROM sys_azi WHERE CODICE = ? AND ANNO = ?"),
                                   {c.AZIENDAcorrente, anno + 1})
            .isValid();
    } catch (const JetError&) {
        return false;
    }
}

QString messaggioAnnoChiuso() {
    const int anno = int(vb::Val(ctx().ANNOcorrente));
    return QStringLiteral("Attenzione: l'anno %1 è chiuso, l'archivio dell'anno %2 è già stato generato: l'anno %1 "
                          "si consulta, ma non accetta nuove operazioni. Registrarle nell'anno %2.")
        .arg(anno)
        .arg(anno + 1);
}

} // namespace velmo::util
