#pragma once
// The summary page of a stored purchase as the window shows it before anything is typed: its
// expenses, discount, levy, parcels and weight as the header holds them, and the delivery
// note's number. Its dates and the invoice are the caller's, each in the form it types them.
#include "platform/db.h"
#include "posting/calcolo.h"
#include "purchases/riepilogo_acquisto.h"

namespace velmo::testing {

inline purchases::RiepilogoAcquisto piedeMemorizzato(db::Recordset& h) {
    auto testo = [&](const char* campo) { return posting::calcolo::testoImporto(h[QLatin1String(campo)].cur()); };
    purchases::RiepilogoAcquisto r;
    r.txtspetra = testo("SPESETRA");
    r.txtspeimp = testo("SPESEFAT");
    r.txtspeese = testo("SPESEESE");
    r.txtconai = testo("TCONAI");
    r.txtPsco = testo("SCONTO");
    r.TXTCOLLI = testo("TOTCOLLI");
    r.TXTPESO = testo("PESO");
    r.txtPnumddt = h[QStringLiteral("BOLLA")].str();
    return r;
}

} // namespace velmo::testing
