#pragma once
// A company archive of version 2.0, as the imports read it: a Jet file (".MDB") read through the
// platform's Jet reader (platform/jet_file.h), or the same tables in an SQLite file. Always
// opened read-only. Callers name tables by our own schema's names; the file's catalogue only says whether such a table is there, so no
// name read from the file ever reaches a statement.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace velmo::yearend {

class Archivio20 {
public:
    virtual ~Archivio20() = default;

    // The file as the user chose it.
    virtual QString percorso() const = 0;
    // The ordinary tables, as the file spells them and in its catalogue's order: system, hidden
    // and linked tables are left out.
    virtual QStringList tabelle() = 0;
    // The file's spelling of a table named without regard to case; empty when it has none.
    QString tabella(const QString& nome);
    // The fields of a table, as the file spells them, in their order.
    virtual QStringList campi(const QString& tabella) = 0;
    virtual qint64 conta(const QString& tabella) = 0;
    // Every row of a table, in the file's order, its values in the order of campi(): Null as an
    // invalid QVariant, texts as QString, numbers as qint64 or double, money as vb::Currency,
    // dates as QDateTime, yes/no as bool. `riga` returns false to stop the walk.
    virtual void leggi(const QString& tabella, const std::function<bool(const QVariantList&)>& riga) = 0;
};

// Opens a version 2.0 archive read-only, by what the file holds (a Jet or an SQLite database).
// An SQLite file is opened with `password`; libmdb reads a Jet file without one. Throws JetError
// (3024 missing file, 3343 not a database of either kind, 3031 wrong password).
std::unique_ptr<Archivio20> apriArchivio20(const QString& percorsoHost, const QString& password);

// Whether two paths name the same file (their canonical paths, links resolved).
bool stessoFile(const QString& percorsoHostA, const QString& percorsoHostB);

} // namespace velmo::yearend
