#pragma once
// frmVarList ("Variazione listini"): the five sale price lists of a selection of articles
// changed in one run. F4 asks the article filter for the selection (A_RS), F5 checks the
// settings and runs (variazione_listini.h).
#include "platform/db.h"
#include "platform/forms.h"
#include "ui_frmVarList.h"

#include <memory>
#include <optional>

namespace velmo::articles {

class frmVarList : public Form, public Ui::frmVarList {
    Q_OBJECT
public:
    frmVarList();

    std::optional<db::Recordset> A_RS;   // the selected articles; the window owns it

    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoESC();
    void ELABORAselezione();
    bool inCorso() const { return inCorso_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool Form_QueryUnload(UnloadMode mode) override;

private:
    QLineEdit* percentuale(int n) const;
    QCheckBox* elabora(int n) const;
    QComboBox* base(int n) const;
    bool inCorso_ = false;
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

frmVarList& varlist();

} // namespace velmo::articles
