// The gallery's windows of the postings.
#include "galleria.h"

#include "platform/forms.h"
#include "posting/frmVISscontr.h"

#include <QLineEdit>

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmVISscontr"), QStringLiteral("importi"),
     [](galleria::Campione&) -> QWidget* {
         posting::frmVISscontr& f = posting::VISscontr();
         f.Show();
         // The amounts are set as text after Show, with the decimal comma a user would type, so
         // 12,50 is twelve and a half.
         f.txtv1->setText(QStringLiteral("12,50"));
         f.txtv2->setText(QStringLiteral("27,90"));
         return &f;
     }},
});
