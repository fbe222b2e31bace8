#pragma once
// Settings of an installation that the program must not carry as built-in values: the database
// passwords, the built-in supervisor's initial password, the firm of the version 2.0 import.
// Read from the settings file beside the executable, then from environment variables,
// over defaults equal to the values older installations were made with (docs/settings.md).
#include "schema/registry.h"

#include <QString>

namespace velmo::util {

struct Edition;

struct InstallationSettings {
    QString passwordSistema = QStringLiteral("FEMU");        // system database
    QString passwordComune = QStringLiteral("LUNTA");        // common database
    QString passwordArchivi = QStringLiteral("RUBE");        // company archives and their template
    QString passwordCataloghi = QStringLiteral("HSJB.NFBA"); // book catalogues
    QString passwordImmagini = QStringLiteral("BRISOLEN");   // picture database
    QString passwordSupervisore;                             // initial password of the built-in supervisor
    QString chiaveTitoliCatalogo = QStringLiteral("-17");    // the key the catalogues' titles are scrambled with
    // The VAT number of the one firm whose articles keep their packaging levy when its version
    // 2.0 archive is imported; empty: no firm.
    QString pivaParticolare;

    // The password of a kind of database (Adoptions and Varia use the catalogues' password).
    QString databasePassword(schema::DbKind kind) const;

    // Reads the settings file `edition.settingsFile` in the Windows folder `folder`
    // (the executable's folder) and the environment variables over the defaults.
    static InstallationSettings load(const Edition& edition, const QString& folder);
};

// The settings of this run: loaded at start-up (the defaults until then).
const InstallationSettings& installationSettings();
void setInstallationSettings(const InstallationSettings& s);

} // namespace velmo::util
