/*
 * Makes the three fiscal forms available by name, first as factories and then as entries in the
 * caller's command registry, and finally has the register prints registered.
 */
#include "accounting/registri_fiscali.h"

#include "accounting/frmRegIva.h"
#include "accounting/frmSTApartite.h"
#include "accounting/frmSTAvenfisc.h"
#include "accounting/stampe_registri.h"
#include "util/commands.h"

namespace velmo::accounting {

void registraRegistriFiscali(util::CommandRegistry& r) {
    // The lambdas build a form only when called, so registration itself constructs none.
    forms::registerForm(QStringLiteral("frmRegIva"), [] { return new frmRegIva(); });
    forms::registerForm(QStringLiteral("frmSTApartite"), [] { return new frmSTApartite(); });
    forms::registerForm(QStringLiteral("frmSTAvenfisc"), [] { return new frmSTAvenfisc(); });
    // Repeats the names given above: a form added there reaches r only if listed here too.
    for (const char* nome : {"frmRegIva", "frmSTApartite", "frmSTAvenfisc"})
        r.addForm(QString::fromLatin1(nome));
    registraStampeRegistri();
}

} // namespace velmo::accounting
