#include "app/templates.h"

#include "lookup/towns_seed.h"
#include "platform/jeterror.h"
#include "schema/create.h"
#include "schema/seeds.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace velmo::app {

using namespace util;

namespace {

// Builds a database at a temporary name beside `target` and puts it in place when complete.
void build(const QString& target, schema::DbKind kind, const QString& password,
           const std::function<void(db::Database&)>& fill) {
    const QString tmp = target + QStringLiteral(".tmp");
    QFile::remove(tmp);
    {
        db::DatabasePtr d = schema::createDatabase(tmp, kind, password);
        if (fill)
            fill(*d);
        d->close();
    }
    QFile::remove(target);
    if (!QFile::rename(tmp, target))
        throw JetError(jet::Generic, QStringLiteral("Impossibile scrivere ") + target);
}

void copyOver(const QString& from, const QString& to) {
    const QString tmp = to + QStringLiteral(".tmp");
    QFile::remove(tmp);
    if (!QFile::copy(from, tmp))
        throw JetError(jet::Generic, QStringLiteral("Impossibile scrivere ") + to);
    QFile::remove(to);
    if (!QFile::rename(tmp, to))
        throw JetError(jet::Generic, QStringLiteral("Impossibile scrivere ") + to);
}

} // namespace

QStringList makeTemplates(const QString& hostFolder, const Edition& e, const InstallationSettings& s) {
    QDir().mkpath(hostFolder);
    const auto at = [&](const QString& name) { return QDir(hostFolder).filePath(name); };

    build(at(e.NOMEdbsistema), schema::DbKind::System, s.passwordSistema,
          [&](db::Database& d) { schema::seedSystemRows(d, e.VERSIONEsistema); });
    build(at(e.NOMEdbcomune), schema::DbKind::Common, s.passwordComune, [&](db::Database& d) {
        schema::seedCommonRows(d, e.VERSIONEcomune);
        lookup::seedTowns(d);
    });
    build(at(e.NOMEarchiviomodello), schema::DbKind::Archive, s.passwordArchivi,
          [&](db::Database& d) { schema::seedArchiveRows(d, e.VERSIONEarchivio); });
    copyOver(at(e.NOMEarchiviomodello), at(e.cleanArchiveTemplate));
    copyOver(at(e.NOMEdbsistema), at(e.cleanSystemTemplate));

    return {e.NOMEdbsistema, e.NOMEdbcomune, e.NOMEarchiviomodello, e.cleanArchiveTemplate, e.cleanSystemTemplate};
}

} // namespace velmo::app
