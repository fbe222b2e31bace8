#include "util/archivio_adozioni.h"

#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "util/installation_settings.h"

namespace velmo::util {

QString PERCORSOadozioni() {
    QString dati = ctx().PERCORSOdati;
    while (dati.endsWith(QLatin1Char('\\')))
        dati.chop(1);
    return dati + QStringLiteral("\\DATI\\VelmomaxADOZIONI.MDB");
}

db::DatabasePtr apreArchivioAdozioni(bool crea) {
    const QString percorso = PERCORSOadozioni();
    const QString password = installationSettings().passwordArchivi;
    if (!files::fileExists(percorso)) {
        if (!crea)
            return nullptr;
        files::makeFolder(percorso.left(percorso.lastIndexOf(QLatin1Char('\\'))));
        schema::createDatabase(files::hostPath(percorso), schema::DbKind::Adoptions, password)->close();
        ctx().ADOZIONIpresenti = true;
    }
    db::OpenOptions o;
    o.password = password;
    o.exclusive = ctx().APERTURAesclusiva;
    return db::Database::open(percorso, o);
}

} // namespace velmo::util
