#pragma once
// The numerator window: shows, recomputes (F2) and stores (F4) the counters, section counts
// and section marks of the company record.
#include "company/numeratori.h"
#include "platform/forms.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace Ui {
class frmNumeratori;
}

namespace velmo::company {

class frmNumeratori : public Form {
    Q_OBJECT
public:
    explicit frmNumeratori(QWidget* parent = nullptr);
    ~frmNumeratori() override;

    // A box by its control name; nullptr for an unknown name.
    QLineEdit* casella(const QString& nome) const;

    // F2: the boxes take the counters recomputed from the archives; nothing is stored.
    void RICALCOLAnumeratori();
    // F4: stores the boxes the user changed.
    void SALVAnumeratori();
    void ESEGUEtastoESC();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void mostra(const Numeratori& valori);
    Numeratori valori() const;

    Ui::frmNumeratori* ui;
    Numeratori letti_; // what the boxes showed after reading or storing
    std::unique_ptr<forms::Tasti> tasti_;
};

void registraNumeratori();

} // namespace velmo::company
