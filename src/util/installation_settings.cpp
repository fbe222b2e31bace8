/*
 * Fills the installation's settings in layers: the structure's defaults, then the settings file,
 * then the environment variables, each replacing the one before. One table ties each field to its
 * file key and its variable, and both passes walk it. Loading only returns a result; it takes
 * effect when setInstallationSettings copies it into the single shared instance, which also hands
 * the titles' key to the working context.
 */
#include "util/installation_settings.h"

#include "platform/context.h"

#include "platform/files.h"
#include "util/edition.h"

#include <QSettings>
#include <QtGlobal>

namespace velmo::util {

namespace {

struct Key {
    const char* ini;   // key in the settings file
    const char* env;   // environment variable
    QString InstallationSettings::*field;
};

// A field without a row here keeps its default whatever the file or the environment says.
const Key kKeys[] = {
    {"database/sistema", "VELMO_PWD_SISTEMA", &InstallationSettings::passwordSistema},
    {"database/comune", "VELMO_PWD_COMUNE", &InstallationSettings::passwordComune},
    {"database/archivi", "VELMO_PWD_ARCHIVI", &InstallationSettings::passwordArchivi},
    {"database/cataloghi", "VELMO_PWD_CATALOGHI", &InstallationSettings::passwordCataloghi},
    {"database/immagini", "VELMO_PWD_IMMAGINI", &InstallationSettings::passwordImmagini},
    {"supervisore/password_iniziale", "VELMO_PWD_SUPERVISORE", &InstallationSettings::passwordSupervisore},
    {"catalogo/chiave_titoli", "VELMO_CHIAVE_TITOLI", &InstallationSettings::chiaveTitoliCatalogo},
    {"importazione/piva_particolare", "VELMO_PIVA_PARTICOLARE", &InstallationSettings::pivaParticolare},
};

InstallationSettings& current() {
    static InstallationSettings s;
    return s;
}

} // namespace

QString InstallationSettings::databasePassword(schema::DbKind kind) const {
    switch (kind) {
    case schema::DbKind::System: return passwordSistema;
    case schema::DbKind::Common: return passwordComune;
    case schema::DbKind::Archive: return passwordArchivi;
    case schema::DbKind::Catalogue:
    case schema::DbKind::Varia:
    case schema::DbKind::Adoptions: return passwordCataloghi;
    case schema::DbKind::Pictures: return passwordImmagini;
    }
    // No case matched: the caller gets a null string, not an error.
    return {};
}

InstallationSettings InstallationSettings::load(const Edition& edition, const QString& folder) {
    InstallationSettings s;
    const QString file = files::joinWin(folder, edition.settingsFile);
    // An edition that names no settings file, or a file that is not there, is no error: the
    // defaults stay and the environment is still read.
    if (!edition.settingsFile.isEmpty() && files::fileExists(file)) {
        QSettings ini(files::hostPath(file), QSettings::IniFormat);
        for (const Key& k : kKeys)
            if (ini.contains(QLatin1String(k.ini)))
                s.*k.field = ini.value(QLatin1String(k.ini)).toString();
    }
    // Being set is enough: a variable set to an empty text clears the value that came from the
    // file or the default.
    for (const Key& k : kKeys)
        if (qEnvironmentVariableIsSet(k.env))
            s.*k.field = qEnvironmentVariable(k.env);
    return s;
}

const InstallationSettings& installationSettings() { return current(); }
void setInstallationSettings(const InstallationSettings& s) {
    // The shared instance is overwritten in place, so references already handed out by
    // installationSettings see the new values.
    current() = s;
    // Every reader of the catalogues' titles takes the key from the working context.
    ctx().CHIAVEcatalogo = s.chiaveTitoliCatalogo;
}

} // namespace velmo::util
