#pragma once
// frmListini ("Listini a clienti"): the particular prices of customers, shown and never edited,
// of one article (DA_DOVE "ARTICOLI", codice the article) or of one customer (DA_DOVE "CLIENTI",
// codice the customer).
#include "platform/forms.h"
#include "ui_frmListini.h"

namespace velmo::articles {

class frmListini : public Form, public Ui::frmListini {
    Q_OBJECT
    Q_PROPERTY(QString codice READ codice WRITE setCodice)
    Q_PROPERTY(QString DA_DOVE READ daDove WRITE setDA_DOVE)
public:
    frmListini();

    QString codice() const { return codice_; }
    void setCodice(const QString& v) { codice_ = v.toUpper(); }
    QString daDove() const { return daDove_; }
    void setDA_DOVE(const QString& v) { daDove_ = v.toUpper(); }

    void CARICAlistini();

protected:
    void Form_Activate() override;
    void Form_Unload() override;

private:
    QString codice_, daDove_;
    bool caricato_ = false;
};

} // namespace velmo::articles
