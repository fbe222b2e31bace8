// Writes the databases and templates that the first-run set-up copies from the program's
// folder: velmo_templates <folder> [velmobase]. The passwords are those of the settings file in that
// folder (and the environment), as the program will read them.
#include "app/templates.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace velmo;
    const bool ridotta = argc == 3 && QString::fromLocal8Bit(argv[2]) == QLatin1String("velmobase");
    if (argc != 2 && !ridotta) {
        std::fprintf(stderr, "uso: velmo_templates <cartella> [velmobase]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const util::Edition& edition = ridotta ? util::Edition::Velmobase : util::Edition::Velmomax;
    try {
        const auto settings = util::InstallationSettings::load(edition, files::winPath(folder));
        const QStringList written = app::makeTemplates(folder, edition, settings);
        for (const QString& f : written)
            std::printf("%s\n", qPrintable(QDir(folder).filePath(f)));
    } catch (const JetError& e) {
        std::fprintf(stderr, "velmo_templates: %s (%d)\n", qPrintable(e.description()), e.number());
        return 1;
    }
    return 0;
}
