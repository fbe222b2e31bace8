#include "accounting/accounting.h"

#include "accounting/frmCausaliCont.h"
#include "accounting/frmInscoge.h"
#include "accounting/frmMastri.h"
#include "accounting/frmSottoconti.h"
#include "util/commands.h"

namespace velmo::accounting {

void registerAccounting(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmMastri"), [] { return new frmMastri(); });
    forms::registerForm(QStringLiteral("frmSottoconti"), [] { return new frmSottoconti(); });
    forms::registerForm(QStringLiteral("frmCausaliCont"), [] { return new frmCausaliCont(); });
    forms::registerForm(QStringLiteral("frmInscoge"), [] { return new frmInscoge(); });
    for (const char* nome : {"frmMastri", "frmSottoconti", "frmCausaliCont", "frmInscoge"})
        r.addForm(QString::fromLatin1(nome));
}

} // namespace velmo::accounting
