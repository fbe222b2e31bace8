#pragma once
// Two lists printed on the report frame from the modal lists they are asked from: the bookings
// of an article ("STAPREN", the pick list's rows and its total rows) and the analytic article
// card ("SCHEART-ANA", the card viewer's movement rows).
#include "reports/lista_report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::reports {

// `righe`: each row's text, its tag (the customer's whole name, or a total row's label) and its
// further columns. A row without the booking's columns is a total row: label and value.
void STAMPAprenotazioni(const std::vector<LineaLista>& righe, const QString& titolo, const QStringList& ditta,
                        const QString& modo, const QString& stampante);

// `codice`, `codiceCasa`, `descrizione`, `volume`: the article the card is of.
struct ArticoloScheda {
    QString codice, codiceCasa, descrizione, volume;
};
void STAMPA_scheart_ana(const std::vector<LineaLista>& righe, const ArticoloScheda& a, const QStringList& ditta,
                        const QString& modo, const QString& stampante);

// The privacy notice letter to a party: `destinatario` holds its lines 1 (name), 2 (second
// name), 3 (street), 5 (town), 6 (VAT number), 7 (tax code).
void STAMPAinformativa(const QStringList& destinatario, const QStringList& ditta, const QString& modo,
                       const QString& stampante);

void registerSchede();

} // namespace velmo::reports
