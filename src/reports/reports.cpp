#include "reports/reports.h"

#include "platform/forms.h"
#include "platform/printer_run.h"
#include "reports/frmSTAinv.h"
#include "reports/stampe_magazzino.h"
#include "util/commands.h"

#include <QTreeWidget>

namespace velmo::reports {

namespace {

// The rows of the list `lista` of the window `finestra` while it is open; none otherwise.
template <class F>
std::vector<RigaReport> righeDi(const char* finestra, QTreeWidget* F::*lista) {
    auto* f = dynamic_cast<F*>(forms::existing(QString::fromLatin1(finestra)));
    return f ? righeLista(*(f->*lista)) : std::vector<RigaReport>{};
}

} // namespace

void registerReports(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmSTAinv"), [] { return new frmSTAinv; });
    r.addForm(QStringLiteral("frmSTAinv"));
    printing::registerPrintModule(QStringLiteral("STAMPAinventario"), [](printing::PrintCall& c) {
        STAMPAinventario(righeDi("frmSTAinv", &frmSTAinv::COrpo), c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
}

} // namespace velmo::reports
