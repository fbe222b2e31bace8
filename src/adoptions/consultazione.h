#pragma once
// The adoption consultation without the window: the codes of the filters, the query over every
// school's adoptions and the list rows it gives.
#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::adoptions {

// The codes taken from the consultation's boxes at F5; an empty code sets no condition.
struct FiltriConsultazione {
    QString modo;          // "D" distributors, "L" bookshops, or a typed code
    QString zona, produttore, fornitore, tipoScuola, scuola, materia;
    QString esclusione;    // "P", "C", "N" or another code (no exclusion)
    QString ordinamento;   // "C", "D", "A", "S", "I", "P", "/", "F", "V" or none
    QString classe;        // the class box: the adoption's class
    bool saltaProduttore = false;  // the page break by publisher also orders by publisher
    bool codiceCasa = false;       // the first column shows the house code
};

// One row of the result list: its text (position 0), the article code it carries, and the
// ten sub-items (positions 1 to 10).
struct RigaConsultazione {
    QString testo;
    QString codice;
    QStringList sottovoci;  // 10 texts
};

// The ordering clause of the filters.
QString ordinamentoConsultazione(const FiltriConsultazione& f);

// The adoption rows of every school that meet the filters, in the chosen order. The data of an
// article are shown on its first row only; in mode "D" the sections column holds the number of
// sections ("TUTTE" as it stands).
std::vector<RigaConsultazione> ELABORAconsultazione(db::Database& db, const FiltriConsultazione& f);

// The print's description of the filters: "zona ..,Edit. ..,Forn. ..,Scuola ..".
QString descrizioneFiltri(const FiltriConsultazione& f);

} // namespace velmo::adoptions
