#include "yearend/cambio_anno_comandi.h"

#include "platform/forms.h"
#include "yearend/frmPASSanno.h"
#include "yearend/frmRIPRaltro.h"
#include "yearend/frmRIPRdepos.h"
#include "yearend/frmRIPRgiac.h"
#include "yearend/ricalcolo_progressivi.h"

namespace velmo::yearend {

void registerCambioAnno(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmPASSanno"), [] { return new frmPASSanno; });
    forms::registerForm(QStringLiteral("frmRIPRgiac"), [] { return new frmRIPRgiac; });
    r.addForm(QStringLiteral("frmPASSanno"));
    r.addForm(QStringLiteral("frmRIPRgiac"));
    forms::registerForm(QStringLiteral("frmRIPRaltro"), [] { return new frmRIPRaltro; });
    forms::registerForm(QStringLiteral("frmRIPRdepos"), [] { return new frmRIPRdepos; });
    r.addForm(QStringLiteral("frmRIPRaltro"));
    r.addForm(QStringLiteral("frmRIPRdepos"));
    r.addProcedure(QStringLiteral("RICALCOLAprog"), [](const app::Richiesta& q) {
        RICALCOLAprog(q.argomenti.value(0, true).toBool());
    });
}

} // namespace velmo::yearend
