/*
 * Moves the running totals of an operation header by one row's figures, forwards or back. A
 * constant table says which header fields each combined code moves and by which figure; the move
 * looks the code up there and changes those fields on the recordset. One entry point opens and
 * saves the edit around that move, the other leaves both to its caller.
 */
#include "posting/prog_ope.h"

#include "posting/calcolo.h"
#include "posting/magazzino_comune.h"

#include <initializer_list>

namespace velmo::posting {

using vb::Currency;

namespace {

// What a field is moved by: R amount, Q pieces, C packages, G weight.
struct Mossa {
    const char* campo;
    char per;
};

struct Voce {
    std::initializer_list<const char*> codici;
    std::initializer_list<Mossa> mosse;
};

// A consignment load counts its packages when it is written as when it is taken back.
const Voce voci[] = {
    {{"VEVF", "VENC", "AMAM", "AMBF", "AMDCAM"}, {{"TOTALEL", 'R'}, {"ARTICV", 'Q'}, {"TOTCOLLI", 'C'}, {"PESO", 'G'}}},
    {{"OCVF", "OCNC"}, {{"ARTICV", 'Q'}, {"TOTCOLLI", 'C'}, {"PESO", 'G'}}},
    {{"OFAM", "OFBF", "OFDCAM"}, {{"ARTICVU", 'Q'}, {"TOTALEVU", 'R'}, {"TOTCOLLI", 'C'}, {"PESO", 'G'}}},
    {{"VPVF"}, {{"TOTALEP", 'R'}, {"ARTICP", 'Q'}}},
    {{"DUVF"}, {{"ARTICDU", 'Q'}, {"TOTALEDU", 'R'}}},
    {{"AUVF"}, {{"ARTICAU", 'Q'}, {"TOTALEAU", 'R'}}},
    {{"PUVF"}, {{"ARTICPU", 'Q'}, {"TOTALEPU", 'R'}}},
    {{"VUVF"}, {{"ARTICVU", 'Q'}, {"TOTALEVU", 'R'}, {"TOTALEL", 'R'}}},
    {{"SSSS"}, {{"TOTALEL", 'R'}, {"ARTICV", 'Q'}, {"TOTCOLLI", 'C'}}},
    {{"SPSS"}, {{"TOTALEP", 'R'}, {"ARTICP", 'Q'}}},
    {{"SOSS"}, {{"ARTICV", 'Q'}, {"TOTCOLLI", 'C'}}},
    {{"CDAM"}, {{"TOTALEP", 'R'}, {"ARTICP", 'Q'}, {"TOTCOLLI", 'C'}}},
    {{"DCAM", "DC"}, {{"TOTALEL", 'R'}, {"ARTICV", 'Q'}, {"TOTCOLLI", 'C'}}},
};

// The match is exact and case-sensitive; the pointer is into the constant table, so it stays
// valid, and null means the code moves no total.
const Voce* voceDi(const QString& codice) {
    for (const Voce& v : voci)
        for (const char* c : v.codici)
            if (codice == QLatin1String(c))
                return &v;
    return nullptr;
}

} // namespace

void AGGIORNAprogOPE(db::Recordset& testata, Currency quantita, Currency colli, Currency prezzo, int storno,
                     const QString& tipoCombinato, Currency pesoUnitario) {
    testata.Edit();
    movimentaProgOPE(testata, quantita, colli, prezzo, storno, tipoCombinato, pesoUnitario);
    testata.Update();
}

void movimentaProgOPE(db::Recordset& testata, Currency quantita, Currency colli, Currency prezzo, int storno,
                      const QString& tipoCombinato, Currency pesoUnitario) {
    // Only the amount is rounded here, row by row: 3 pieces at 1.235 make 3.705, which moves 3.70.
    // Taking a row out cancels it only when the same figures are passed again.
    const Currency r = calcolo::prodotto(prezzo, quantita).round(2);
    const Currency g = calcolo::prodotto(quantita, pesoUnitario);
    const Voce* voce = voceDi(tipoCombinato);
    if (voce) {
        for (const Mossa& m : voce->mosse) {
            // Any letter other than R, Q or C falls through to the weight.
            const Currency v = m.per == 'R' ? r : m.per == 'Q' ? quantita : m.per == 'C' ? colli : g;
            const QString campo = QLatin1String(m.campo);
            const Currency attuale = testata[campo].cur();
            // The sign is a flag, not a factor: with 10 in the field and 4 to move, storno 0 gives
            // 14, and 1 or -1 gives 6.
            testata.set(campo, (storno == 0 ? attuale + v : attuale - v).toVariant());
        }
    } else {
        magazzino::avviso(storno == 0 ? QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVEND") + tipoCombinato
                                      : QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO ") + tipoCombinato);
    }
}

} // namespace velmo::posting
