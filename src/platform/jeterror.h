#pragma once
// The one exception type of the database layer. It carries the Jet error number
// that callers test ("on error 3022" becomes a catch that checks number()).
#include <QString>
#include <stdexcept>

namespace velmo {

namespace jet {
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int NotValidPassword = 3031;
constexpr int BadPath = 3044;
constexpr int FileInUse = 3045;        // could not use the file: already in use
constexpr int FileLocked = 3051;       // could not open: locked or no permission
constexpr int TooFewParameters = 3061; // unknown column in a query
constexpr int TableNotFound = 3078;
constexpr int TableExists = 3010;
constexpr int FieldTooSmall = 3163;
constexpr int FieldExists = 3191;
constexpr int ItemNotFound = 3265;     // field not in the recordset
constexpr int OpenedExclusively = 3356;
constexpr int NotADatabase = 3343;
constexpr int Generic = 3000;
constexpr int InvalidArgument = 3001;
constexpr int UpdateWithoutEdit = 3020;   // Update/CancelUpdate/set without AddNew or Edit
constexpr int ReadOnly = 3027;            // database or recordset cannot be updated
constexpr int NoTransaction = 3034;       // commit or rollback without a transaction
constexpr int UndefinedFunction = 3085;
constexpr int FieldNotUpdatable = 3164;   // a computed column of a recordset
constexpr int RecordDeleted = 3167;
constexpr int DatabaseExists = 3204;
constexpr int Locked = 3218;              // could not update: locked by another connection
constexpr int FieldRequired = 3314;       // Null in a required field
constexpr int ValidationRule = 3317;      // a value refused by a CHECK rule
constexpr int ObjectInvalid = 3420;       // closed database or recordset
constexpr int DataTypeConversion = 3421;
} // namespace jet

class JetError : public std::runtime_error {
public:
    JetError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// What a user reads of a database error. A lock held by another workstation says what
// happened and what to do, without the engine's number; any other error keeps its number.
inline QString erroreDatabase(const JetError& e)
{
    if (e.number() == jet::Locked)
        return e.description();
    return QStringLiteral("Errore %1: %2").arg(e.number()).arg(e.description());
}

// The same, to stand inside a sentence ("… non eseguita (errore 3022 Valore duplicato …)").
inline QString dettaglioErrore(const JetError& e)
{
    if (e.number() == jet::Locked)
        return e.description();
    return QStringLiteral("errore %1 %2").arg(e.number()).arg(e.description());
}

} // namespace velmo
