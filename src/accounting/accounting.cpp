#include "accounting/accounting.h"

#include "accounting/frmCausaliCont.h"
#include "accounting/frmMastri.h"
#include "accounting/frmSottoconti.h"
#include "accounting/registri_fiscali.h"
#include "util/commands.h"

namespace velmo::accounting {

void registerAccounting(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmMastri"), [] { return new frmMastri(); });
    forms::registerForm(QStringLiteral("frmSottoconti"), [] { return new frmSottoconti(); });
    forms::registerForm(QStringLiteral("frmCausaliCont"), [] { return new frmCausaliCont(); });
    for (const char* nome : {"frmMastri", "frmSottoconti", "frmCausaliCont"})
        r.addForm(QString::fromLatin1(nome));
    registraRegistriFiscali(r);
}

} // namespace velmo::accounting
