#pragma once
// The summary page of a stored document as its window shows it before anything is typed: the
// expenses, discount, levy, parcels and weight as the header holds them. The purchase's and the
// sales document's pages hold them in boxes of the same names.
#include "platform/db.h"
#include "posting/calcolo.h"

namespace velmo::testing {

template <class Piede>
void cifreDellaTestata(Piede& p, db::Recordset& h) {
    auto testo = [&](const char* campo) { return posting::calcolo::testoImporto(h[QLatin1String(campo)].cur()); };
    p.txtspetra = testo("SPESETRA");
    p.txtspeimp = testo("SPESEFAT");
    p.txtspeese = testo("SPESEESE");
    p.txtconai = testo("TCONAI");
    p.txtPsco = testo("SCONTO");
    p.TXTCOLLI = testo("TOTCOLLI");
    p.TXTPESO = testo("PESO");
}

} // namespace velmo::testing
