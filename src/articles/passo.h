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

// The stored decimals of a long run, each converted once: a year of sales repeats few prices
// and quantities, and the exact conversion is what a row would cost most.
class ImportiVisti {
public:
    vb::Currency converte(double d);

private:
    static constexpr int kPosti = 1024;
    quint64 bit_[kPosti];
    vb::Currency valore_[kPosti];
    bool pieno_[kPosti] = {};
};

class Passo {
public:
    Passo(db::Database& db, const QString& sql, const QVariantList& parametri);
    ~Passo();
    Passo(const Passo&) = delete;
    Passo& operator=(const Passo&) = delete;

    // Values bound after the statement was made (positions from 1), for a statement run many times.
    void lega(int posizione, vb::Currency importo);
    void lega(int posizione, qint64 intero);
    // The next row; false at the end. A database error throws JetError.
    bool riga();
    // Runs the statement to its end (a write) and makes it ready to run again with new values.
    void esegui();
    bool nullo(int colonna) const;
    // Whether the value is stored as a whole number (its text is then the number's digits).
    bool interoMemorizzato(int colonna) const;
    QString testo(int colonna) const;     // Null as ""
    qint64 intero(int colonna) const;     // Null as 0
    vb::Currency importo(int colonna) const; // a stored amount, Null as 0
    // The same, through the conversions already made.
    vb::Currency importo(int colonna, ImportiVisti& visti) const;
    // A stored amount that is already rounded to four decimals (as the archive keeps amounts),
    // without the general conversion's cost; Null as 0.
    vb::Currency importoArrotondato(int colonna) const;
    // The text's UTF-8 bytes, valid until the next row (Null as an empty view).
    QByteArrayView grezzo(int colonna) const;

private:
    db::Database& db_;
    sqlite3_stmt* s_;
};

} // namespace velmo::articles
