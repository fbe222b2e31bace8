#pragma once
// The teachers' registry (vlm_ins): name, address, contacts, tax code, date of update and up
// to five assignments (school, subject, class and section). Teachers are the parties of the
// sample copies; the acquisition dialog opens it ("NUOVOINSEG") and reads INSINSEG.
#include "registries/frmRegistro.h"

#include <array>

class QComboBox;

namespace velmo::registries {

class frmInsegnanti : public frmRegistro {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
public:
    explicit frmInsegnanti(QWidget* parent = nullptr);

    QString DA_DOVE;
    // A new teacher shown: nothing of it is in the archive until it is saved.
    bool NUovo = false;

    QLineEdit *Txtdescriz, *txtvia, *TXTCAP, *txtcitta, *TXTPROV, *txtcodfisc, *TXTUMOD, *TXTTELefono, *TXTTEL2, *TXTTEL3,
        *TXTfax, *txtinternet, *Txtemail;
    std::array<QComboBox*, 5> SCUOLA{}, MATERIA{};
    std::array<QLineEdit*, 5> txtclasez{};
    QPushButton* CMDsaggi = nullptr;

    std::vector<TastoRegistro> tastiRegistro() override;
    void MOSTRAinsegnante();
    void IMPOSTAtastiricerca();
    bool SALVAinsegnante();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void mostra() override { MOSTRAinsegnante(); }
    QString inesistente() const override { return QStringLiteral("Attenzione: Insegnante non codificato."); }
    std::pair<QString, QString> chiave() const override { return {QStringLiteral("vlm_ins"), QStringLiteral("CODICE")}; }

private:
    void CERCAinsegnante(bool senzaMateria);
    void NUOVOinsegnante();
    void ELIMINAinsegnante();
    void stampa(const QString& codice, bool privacy);
    void saggi();
    bool codiceAutomatico_ = false; // the new teacher's code was proposed, not typed
};

} // namespace velmo::registries
