/*
 * Adapts the shared article filter panel to the report windows: a layout built once at
 * construction sets how the panel handles keys and searches, and the panel's values are then
 * turned into inventory filters. The window supplies its own position and key callbacks, which the
 * panel receives through that layout.
 */
#include "reports/campi_filtro.h"

#include "articles/ricerca_articoli.h"

namespace velmo::reports {

namespace {
articles::PannelloFiltro::Assetto assetto(std::function<QString()> posizione, std::function<void(int)> tasto,
                                          QStringList f5) {
    articles::PannelloFiltro::Assetto a;
    a.posizione = std::move(posizione);
    a.tasto = std::move(tasto);
    a.ricerca = [](int k, const QString& testo) { return articles::RICERCAarticoloPerTasto(k, testo, 1); };
    a.testi = articles::PannelloFiltro::Tasti::lascia;
    a.liste = articles::PannelloFiltro::Tasti::spegne;
    a.lasciano = {QStringLiteral("Correlazioni"), QStringLiteral("TIPOprezzo")};
    a.spengono = {QStringLiteral("txtdata"), QStringLiteral("txtdat1"), QStringLiteral("txtdat2"),
                  QStringLiteral("TXTDATA"), QStringLiteral("TXTCODICE"), QStringLiteral("txtgen1"),
                  QStringLiteral("txtgen2"), QStringLiteral("txttipo")};
    a.f5 = std::move(f5);
    return a;
}
} // namespace

CampiFiltro::CampiFiltro(Form& finestra, std::function<QString()> posizione, std::function<void(int)> tasto,
                         QStringList f5)
    : PannelloFiltro(finestra, assetto(std::move(posizione), std::move(tasto), std::move(f5))) {}

// The base panel fills its lists first; the sort entries and the preselected one are set after it.
void CampiFiltro::carica() {
    PannelloFiltro::carica();
    ordinamenti(ordinamentiInventario(), QStringLiteral("P E R    D E S C R I Z I O N E"));
}

FiltriInventario CampiFiltro::filtri() {
    const articles::ValoriFiltro v = valori();
    FiltriInventario f;
    // Copies the fields common to both structures; the sort order and the description range are
    // assigned by hand below, the range because its names differ (descrizioneDa to descrizione,
    // descrizioneA to descrizione2).
    articles::copiaValori(v, f);
    f.ordinamento = v.ordinamento;
    f.descrizione = v.descrizioneDa;
    f.descrizione2 = v.descrizioneA;
    // Pairs each check box name with the filter flag it sets, so a new check box needs one more
    // entry here and no change to the loop.
    static const struct {
        const char* spunta;
        bool FiltriInventario::*valore;
    } kSpunte[] = {{"ChKsottoscorta", &FiltriInventario::sottoscorta}, {"chkPRENOTAZIONI", &FiltriInventario::prenotazioni},
                   {"chkusato", &FiltriInventario::usato},             {"chknogr", &FiltriInventario::senzaGruppo},
                   {"chkescl", &FiltriInventario::esclusi},            {"chkinvisibili", &FiltriInventario::invisibili}};
    for (const auto& k : kSpunte)
        f.*k.valore = spuntata(k.spunta);
    return f;
}

} // namespace velmo::reports
