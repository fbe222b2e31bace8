#pragma once
// A query stepped row by row on the archive's cached prepared statement, for the hot paths of
// the lookups and the stock rebuild (a snapshot recordset costs more than the query itself).
// Values are bound, never pasted: texts, whole numbers and Null.
#include "platform/db.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

struct sqlite3_stmt;

namespace velmo::articles {

class Passo {
public:
    Passo(db::Database& db, const QString& sql, const QVariantList& parametri);
    ~Passo();
    Passo(const Passo&) = delete;
    Passo& operator=(const Passo&) = delete;

    // The next row; false at the end. A database error throws JetError.
    bool riga();
    bool nullo(int colonna) const;
    QString testo(int colonna) const;     // Null as ""
    qint64 intero(int colonna) const;     // Null as 0
    vb::Currency importo(int colonna) const; // a stored amount, Null as 0
    // The text's UTF-8 bytes, valid until the next row (Null as an empty view).
    QByteArrayView grezzo(int colonna) const;

private:
    db::Database& db_;
    sqlite3_stmt* s_;
};

} // namespace velmo::articles
