/*
 * Registers the six year-change windows and the stock counter rebuild with the program's commands.
 */
#include "yearend/cambio_anno_comandi.h"

#include "platform/forms.h"
#include "yearend/frmPASSanno.h"
#include "yearend/frmRIPRaltro.h"
#include "yearend/frmRIPRdepos.h"
#include "yearend/frmRIPRgiac.h"
#include "yearend/frmRIPRsal.h"
#include "yearend/frmRIPRsos.h"
#include "yearend/ricalcolo_progressivi.h"

namespace velmo::yearend {

void registerCambioAnno(util::CommandRegistry& r) {
    // A factory is stored, so a window is built only when its form is asked for.
    forms::registerForm(QStringLiteral("frmPASSanno"), [] { return new frmPASSanno; });
    forms::registerForm(QStringLiteral("frmRIPRgiac"), [] { return new frmRIPRgiac; });
    forms::registerForm(QStringLiteral("frmRIPRsal"), [] { return new frmRIPRsal; });
    forms::registerForm(QStringLiteral("frmRIPRsos"), [] { return new frmRIPRsos; });
    forms::registerForm(QStringLiteral("frmRIPRaltro"), [] { return new frmRIPRaltro; });
    forms::registerForm(QStringLiteral("frmRIPRdepos"), [] { return new frmRIPRdepos; });
    // These names must match the form registrations above, spelling included.
    for (const char* nome : {"frmPASSanno", "frmRIPRgiac", "frmRIPRsal", "frmRIPRsos", "frmRIPRaltro", "frmRIPRdepos"})
        r.addForm(QString::fromLatin1(nome));
    // Called without arguments the command passes true to RICALCOLAprog; a first argument, when
    // given, replaces that default after conversion to bool.
    r.addProcedure(QStringLiteral("RICALCOLAprog"), [](const util::Richiesta& q) {
        RICALCOLAprog(q.argomenti.value(0, true).toBool());
    });
}

} // namespace velmo::yearend
