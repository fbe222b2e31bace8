/*
 * Holds the table that ties each colour button to its working value and its database field, and
 * writes the standard scheme into the shared context. The working values are pointers to members
 * of Context, so a loop over the table can read or set them through ctx().
 */
#include "company/colori.h"

namespace velmo::company {

const std::vector<Colore>& coloriAzienda() {
    // A row's position equals its `indice`. Row 5 has null for both the member and the field, so
    // code that walks the table must test for that before using either.
    static const std::vector<Colore> t = {
        {0, "Vendita al banco", &Context::COLOREvenbanco, "COLOvb"},
        {1, "Colore voci standard", &Context::COLOREvoci, "COLOVO"},
        {2, "Colore voci input", &Context::COLOREinput, "COLOIN"},
        {3, "Vendita e prenotazioni", &Context::COLOREvenprenot, "COLOvp"},
        {4, "Colore voci fisse", &Context::COLOREvocifisse, "COLOFI"},
        {5, "Colori predefiniti", nullptr, nullptr},
        {6, "Emissione DDT", &Context::COLOREddt, "COLOdd"},
        {7, "Colore stampa voci", &Context::COLOREstampavoci, "COLOSV"},
        {8, "Colore stampa dati", &Context::COLOREstampadati, "COLOSD"},
        {9, "Vendita e fatturazione", &Context::COLOREvendite, "COLOVF"},
        {10, "Reso fornitore", &Context::COLOREresofornitore, "COLOrf"},
        {11, "Carico magazzino", &Context::COLOREcarico, "COLOcm"},
        {12, "Reso cliente", &Context::COLOREresocliente, "COLOrc"},
    };
    return t;
}

// Changes the working values only and stores nothing. The border and background print colours are
// set here as well, although no row of coloriAzienda covers them.
void ASSEGNAcoloristandard() {
    Context& c = ctx();
    c.COLOREinput = 0xE1C0FA;
    c.COLOREvoci = 0x80FFFF;
    c.COLOREvocifisse = 0xC0FFC0;
    c.COLOREstampabordo = 0;
    c.COLOREstampasfondo = 0xFFFFFF;
    c.COLOREstampavoci = 0;
    c.COLOREstampadati = 0;
    c.COLOREvenbanco = 0xF4D2BF;
    c.COLOREvendite = 0xC08080;
    c.COLOREddt = 0xC08000;
    c.COLOREvenprenot = 0xFF8080;
    c.COLOREresocliente = 0xFFFF80;
    c.COLOREcarico = 0x408000;
    c.COLOREresofornitore = 0x8199EB;
}

} // namespace velmo::company
