#pragma once
// The working context: the globals of the original main module, in one object.
// Filled at start-up and sign-in, read everywhere. Each area adds the fields it owns
// in its own section below, named as the program names them.
#include "platform/db.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

namespace velmo {

struct Context {
    // --- start-up: folders, constants, databases ---------------------------------------
    QString PERCORSOdati;        // data folder (Windows form)
    QString PERCORSOprogramma;   // program folder (Windows form)
    QString PERCORSOdbcomune;    // folder of the common database
    db::DatabasePtr DBsistema;
    db::DatabasePtr DBcomune;
    db::DatabasePtr DBazienda;

    // --- sign-in: user, company, year --------------------------------------------------
    QString UTENTEcorrente;
    QString AZIENDAcorrente;
    QString NOMEazienda;
    QString ANNOcorrente;
    QString PERCORSOazienda;     // company folder (Windows form)
    QString STAMPANTEcorrente;

    // Further fields are added by the areas that own them.
};

Context& ctx();
// Replaces the context with an empty one (tests).
void resetContext();

// Ending the program: in the program the process ends at once; in tests a ProgramEnded
// exception is thrown instead so the test can assert it.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), code(code) {}
    int code;
};
[[noreturn]] void programEnd(int code = 0);
void setProgramEndThrows(bool throws);

// Injectable clock and short-date format (tests set them).
QDateTime now();
QDate today();
void setClock(std::function<QDateTime()> clock); // empty function restores the real clock
// The workstation's short date format in the language's letters, e.g. "dd/MM/yyyy".
QString shortDateFormat();
void setShortDateFormat(const QString& fmt);     // empty restores the system's

} // namespace velmo
