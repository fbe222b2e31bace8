/*
 * Fills in the article filter panel's settings for the order windows and returns a new panel built
 * on the given window.
 */
#include "orders/pannello_ordini.h"

#include "orders/viste_ordini.h"
#include "platform/forms.h"

namespace velmo::orders {

articles::PannelloFiltro* pannelloOrdini(Form& finestra, std::function<void(int)> tasto) {
    articles::PannelloFiltro::Assetto a;
    // The window is captured by reference and asked for its name at each call, so it must outlive
    // the panel that holds this function.
    a.posizione = [&finestra] { return finestra.formName(); };
    a.tasto = std::move(tasto);
    a.ricerca = [](int k, const QString& testo) { return RICERCAarticoloRicalcolo(QStringLiteral("F%1").arg(k), testo); };
    a.testi = articles::PannelloFiltro::Tasti::spegne;
    a.liste = articles::PannelloFiltro::Tasti::spegne;
    a.lasciano = {QStringLiteral("Correlazioni"), QStringLiteral("TXTDESART")};
    // The article being recalculated: the run writes it, nobody types there.
    a.ignorati = {QStringLiteral("articolo")};
    return new articles::PannelloFiltro(finestra, std::move(a));
}

} // namespace velmo::orders
