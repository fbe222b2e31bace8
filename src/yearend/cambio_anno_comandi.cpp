#include "yearend/cambio_anno_comandi.h"

#include "platform/forms.h"
#include "yearend/frmPASSanno.h"
#include "yearend/frmRIPRgiac.h"
#include "yearend/frmRIPRsal.h"
#include "yearend/frmRIPRsos.h"
#include "yearend/ricalcolo_progressivi.h"

namespace velmo::yearend {

void registerCambioAnno(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmPASSanno"), [] { return new frmPASSanno; });
    forms::registerForm(QStringLiteral("frmRIPRgiac"), [] { return new frmRIPRgiac; });
    forms::registerForm(QStringLiteral("frmRIPRsal"), [] { return new frmRIPRsal; });
    r.addForm(QStringLiteral("frmPASSanno"));
    r.addForm(QStringLiteral("frmRIPRgiac"));
    r.addForm(QStringLiteral("frmRIPRsal"));
    forms::registerForm(QStringLiteral("frmRIPRsos"), [] { return new frmRIPRsos; });
    r.addForm(QStringLiteral("frmRIPRsos"));
    r.addProcedure(QStringLiteral("RICALCOLAprog"), [](const app::Richiesta& q) {
        RICALCOLAprog(q.argomenti.value(0, true).toBool());
    });
}

} // namespace velmo::yearend
