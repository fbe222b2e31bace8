#pragma once
// The printed list of open operations ("STASOSPESI"): the list as the consultation shows it,
// its summary rows laid out as such by their mark.
#include "reports/sospesi.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::app {
class CommandRegistry;
}

namespace velmo::reports {

struct StampaSospesi {
    QString tipo;               // the kind of the last elaboration ("DD" has its own columns)
    QString scuola, classe, sezione; // the filters shown in the heading ("Tutte le scuole": none)
    std::vector<RigaSospesi> righe;  // in their order on screen
};

// Draws the pages on the current print run; `ditta` holds the company heading lines (1..21).
void STAMPAsospesi(const StampaSospesi& s, const QStringList& ditta, const QString& modo, const QString& stampante);

// Registers the consultation window and its print.
void registerSospesi(app::CommandRegistry& r);

} // namespace velmo::reports
