/*
 * Copies the edition's version constants into the context and offers two start checks that depend
 * only on their arguments.
 */
#include "app/launcher_versions.h"

#include "platform/context.h"
#include "util/edition.h"

namespace velmo::app {

using namespace util;

void frmVersione_Load(const Edition& e) {
    Context& c = ctx();
    c.VERSIONEeseguibile = e.VERSIONEeseguibile;
    c.VERSIONEarchivio = e.VERSIONEarchivio;
    c.VERSIONEsistema = e.VERSIONEsistema;
    c.VERSIONEcomune = e.VERSIONEcomune;
    c.ANNOcatalogo.clear();
}

bool versioneAccettata(const std::optional<QString>& recorded, const QString& exeVersion) {
    // No recorded version counts as accepted, so a first start passes.
    const QString v = recorded.value_or(QString()).toUpper();
    return v.isEmpty() || v == exeVersion.toUpper();
}

bool formatoDataAccettato(const QDate& day, const QString& shortFormat) {
    // For 5 March 2024, "dd/MM/yyyy" gives 10 characters and passes; "d/M/yy" gives "5/3/24", 6
    // characters, and fails.
    return day.toString(shortFormat).trimmed().size() >= 10;
}

} // namespace velmo::app
