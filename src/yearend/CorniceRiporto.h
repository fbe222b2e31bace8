#pragma once
// The frame of the carry-over windows of open business (delivery notes and vouchers,
// consignment stock): on opening, and again before each run, the accounting interface and its
// accounts in the chart of accounts; F5 asks, then runs the window's carry-over with its
// progress, F5 and Esc off until it ends.
#include "yearend/CorniceCambioAnno.h"
#include "yearend/riporto_documenti.h"

namespace velmo::yearend {

class CorniceRiporto : public CorniceCambioAnno {
    Q_OBJECT
public:
    CorniceRiporto(const QString& nome, const QString& titolo, const QString& identificativo, const QString& domanda,
                   bool acquisti, PassoRiporto passo, QWidget* parent = nullptr);
    void ESEGUEtastoF5() override;

protected:
    bool caricaAltro() override;
    // The carry-over itself, on the open archive and the previous year's.
    virtual EsitoRipresa esegui(db::Database& corrente, db::Database& precedente) = 0;
    // The message of a run that went through.
    virtual QString messaggioFinale(const EsitoRipresa& esito) const = 0;

private:
    QString domanda_;
    bool acquisti_;
    PassoRiporto passo_;
};

} // namespace velmo::yearend
