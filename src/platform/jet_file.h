#pragma once
// Jet (.MDB) files received from outside (a catalogue, a version 2.0 archive): told apart from
// our own SQLite files by their first bytes, and read read-only through libmdb, so that their
// rows can be copied into a file of ours. Nothing is ever written to a Jet file.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace velmo::jet_file {

enum class Formato { SQLite, Jet, Altro, Mancante };
// What the file at the host path holds, by its first bytes.
Formato formato(const QString& hostPath);

// A Jet file open read-only (the file is opened without MDB_WRITABLE; a database password is
// not needed to read the pages). Errors are JetError naming the file.
class FileJet {
public:
    // Throws JetError 3343 when the file cannot be read as a Jet database.
    explicit FileJet(const QString& hostPath);
    ~FileJet();
    FileJet(const FileJet&) = delete;
    FileJet& operator=(const FileJet&) = delete;

    QString percorso() const { return percorso_; }
    // The ordinary tables, as the file spells them and in its catalogue's order: system, hidden
    // and linked tables are left out.
    QStringList tabelle() const { return tabelle_; }
    // The file's spelling of a table named without regard to case; empty when it has none.
    QString tabella(const QString& nome) const;
    // The fields of a table, as the file spells them, in their order.
    QStringList campi(const QString& tabella);
    qint64 conta(const QString& tabella);
    // Every row of a table, in the file's order, its values in the order of campi(): Null as an
    // invalid QVariant (told from the empty text by the row's null mask), texts as QString,
    // numbers as qint64 or double, money as vb::Currency, dates as QDateTime, yes/no as bool;
    // pictures and binary data as Null. `riga` returns false to stop the walk.
    // campi(), conta() and leggi() throw JetError 3078 for a table the file lacks.
    void leggi(const QString& tabella, const std::function<bool(const QVariantList&)>& riga);

private:
    struct Tabella;
    void apri(const QString& tabella, Tabella& t);

    struct Handle;
    QString percorso_;
    std::unique_ptr<Handle> h_;
    QStringList tabelle_;
};

} // namespace velmo::jet_file
