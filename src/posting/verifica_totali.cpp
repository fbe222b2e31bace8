// The archive check's header totals: every header's running totals (vlm_01t, vlm_01tb: ARTICV,
// TOTALEL, ARTICP, TOTALEP and the used copies' ARTICVU... TOTALEPU) are what its rows' movements
// add, as the row writer adds them, a consignment load's with what was bought from it; a sales
// document's amounts in whole cents. Reads the headers with their rows, the VAT
// codes and what the acquisitions took of each row. What is left to collect is checked with the
// collections (verifica_incassi.cpp).
#include "posting/filtri_movimenti.h"
#include "posting/righe_lista.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_regole.h"

#include <algorithm>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

Currency netto(const ArchivioLetto& letto, const Riga& x, const Testata& t) {
    if (x.prezzo.isZero())
        return {};
    if ((!x.codiva.isEmpty() && !letto.codiceNoto(x.codiva)) || (!t.codiva.isEmpty() && !letto.codiceNoto(t.codiva)))
        return {};
    if (x.codiva.isEmpty() && !t.codiva.isEmpty())
        return {};
    return unitarioRiga({x.prezzo, x.variaz, {x.sco[0], x.sco[1], x.sco[2], x.sco[3]}, x.tqua, x.codiva, t.codiva,
                         t.tipo, t.scode});
}

} // namespace

// Header running totals: what each row's movement adds, as the row writer adds it.
void verificaTotaliTestate(const ArchivioLetto& letto, Raccolta& r) {
    struct Mossa {
        const char* campo;
        bool importo;
    };
    auto mosse = [](const QString& codice) -> std::vector<Mossa> {
        if (in(codice, {"VEVF", "VENC", "AMAM", "AMBF", "AMDCAM", "DCAM", "SSSS"}))
            return {{"TOTALEL", true}, {"ARTICV", false}};
        if (in(codice, {"OCVF", "OCNC", "SOSS"}))
            return {{"ARTICV", false}};
        if (in(codice, {"OFAM", "OFBF", "OFDCAM"}))
            return {{"ARTICVU", false}, {"TOTALEVU", true}};
        if (in(codice, {"VPVF", "SPSS", "CDAM"}))
            return {{"TOTALEP", true}, {"ARTICP", false}};
        if (codice == QLatin1String("DUVF"))
            return {{"ARTICDU", false}, {"TOTALEDU", true}};
        if (codice == QLatin1String("AUVF"))
            return {{"ARTICAU", false}, {"TOTALEAU", true}};
        if (codice == QLatin1String("PUVF"))
            return {{"ARTICPU", false}, {"TOTALEPU", true}};
        if (codice == QLatin1String("VUVF"))
            return {{"ARTICVU", false}, {"TOTALEVU", true}, {"TOTALEL", true}};
        return {};
    };
    for (const auto& [k, t] : letto.testate) {
        std::map<QString, Currency> attesi;
        for (const Riga* x : t.righe) {
            if (x->codice.isEmpty() || rigaDescrizione(x->codice, x->legatoa))
                continue;
            // A row taken whole by another document left its header's totals.
            if (presaIntera(*x))
                continue;
            QString codice = codiceRiga(*x);
            const auto m = mosse(codice);
            if (m.empty())
                continue;
            const Currency importo = importoRiga(netto(letto, *x, t), x->qua);
            for (const Mossa& mo : m)
                attesi[S(mo.campo)] += mo.importo ? importo : x->qua;
        }
        // A consignment load's header takes the value of what was bought from it.
        const auto consegna = letto.totaleConsegna.find(k);
        if (consegna != letto.totaleConsegna.end())
            attesi[S("TOTALEL")] += consegna->second;
        // A sales document's row adds its amount to the cent; the counter and the bookings
        // window add each copy's price as it stands, a purchase its net price to the ten-thousandth.
        const bool inCentesimi = !in(t.menuprov, {"VB", "VP"}) && in(t.tipo.toUpper(), {"VF", "NC"});
        for (const char* f : kTotali) {
            const bool importo = QLatin1String(f).startsWith(QLatin1String("TOTALE"));
            if (importo && inCentesimi && t.totali.at(S(f)).raw() % 100 != 0)
                r.confronta(t.tabella, nomeOp(t.operazione, t.tipo), S(f) + S(" in centesimi"),
                            t.totali.at(S(f)).round(2), t.totali.at(S(f)));
            r.confronta(t.tabella, nomeOp(t.operazione, t.tipo), S(f), attesi[S(f)], t.totali.at(S(f)));
        }
    }
}

} // namespace velmo::posting::verifica
