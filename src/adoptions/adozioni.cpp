/*
 * Registers a factory by name for each of the three adoption windows, then adds the lists and the
 * consultation to the command registry; FrmAlunni gets a factory only.
 */
#include "adoptions/adozioni.h"

#include "adoptions/FrmAlunni.h"
#include "adoptions/frmConsado.h"
#include "adoptions/frmElenchi.h"
#include "util/commands.h"

namespace velmo::adoptions {

void registraAdozioni(util::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmElenchi"), [] { return new frmElenchi(); });
    forms::registerForm(QStringLiteral("FrmAlunni"), [] { return new FrmAlunni(); });
    forms::registerForm(QStringLiteral("frmConsado"), [] { return new frmConsado(); });
    r.addForm(QStringLiteral("frmElenchi"));
    r.addForm(QStringLiteral("frmConsado"));
}

} // namespace velmo::adoptions
