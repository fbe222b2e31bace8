#pragma once
// The import of a version 2.0 company archive into the open one ("Importazione dati"):
// choose the archive, see both archives' tables and fields, F5 transfers and converts, then
// the program ends. Supervisors only.
#include "platform/db.h"
#include "platform/forms.h"
#include "yearend/archivio20.h"

#include <memory>

namespace Ui {
class frmImp20;
}

class QTreeWidget;

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::yearend {

// Not a report-window frame: it has no list to show or print and no printer, and F5 runs the
// import on the archive chosen; Esc and F5 are the bar's own keys.
class frmImp20 : public Form {
    Q_OBJECT
public:
    explicit frmImp20(QWidget* parent = nullptr);
    ~frmImp20() override;

    Ui::frmImp20* ui;
    std::unique_ptr<Archivio20> ARCHIVIOorigine;
    bool AZZERAtutte = false;

    void CMDSFOGLIA_Click();
    void CMDF5_Click();
    void CMDESC_Click();
    // Tables (upper case) and their fields (as spelled) of an archive.
    static void CARICAalbero(Archivio20& archivio, QTreeWidget& albero);
    static void CARICAalbero(db::Database& archivio, QTreeWidget& albero);

protected:
    void Form_Load() override;
    void Form_Unload() override;
};

// The two import windows in the program's commands, each for supervisors only.
void registraImportazioni(util::CommandRegistry& r);

} // namespace velmo::yearend
