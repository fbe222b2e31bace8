#pragma once
// FrmAlunni ("Alunni"): the pupils of each section of one adopted title, one column per section
// (up to nineteen); F4 saves and closes, Esc closes. The work without the window is alunni.h.
#include "platform/forms.h"
#include "ui_FrmAlunni.h"

#include <QString>

#include <array>
#include <memory>

namespace velmo::adoptions {

class FrmAlunni : public Form, public Ui::FrmAlunni {
    Q_OBJECT
    Q_PROPERTY(QString scu_ola MEMBER scu_ola)
    Q_PROPERTY(QString CLA_sse MEMBER CLA_sse)
    Q_PROPERTY(QString SEZI_oni MEMBER SEZI_oni)
    Q_PROPERTY(QString CODICE_art MEMBER CODICE_art)
public:
    FrmAlunni();

    QString scu_ola, CLA_sse, SEZI_oni, CODICE_art;

    std::array<QLineEdit*, 19> sezioni{};
    std::array<QLineEdit*, 19> alunni{};

    void ESEGUEtasto(int tasto);
    void SALVAalunni();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

} // namespace velmo::adoptions
