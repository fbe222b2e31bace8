/*
 * Works out a row's packaging weight and its levy, then moves both header totals in one edit: 10
 * pieces weighing 0.5 at rate 3 move them by 5 and 0.15.
 */
#include "posting/aggiorna_conai.h"

#include "posting/calcolo.h"

namespace velmo::posting {

void AGGIORNAconai(bool sottrai, vb::Currency quantita, vb::Currency pesoUnitario, db::Recordset& testata) {
    const vb::Currency peso = calcolo::prodotto(quantita, pesoUnitario);
    const vb::Currency levy = calcolo::percento(peso, testata[QStringLiteral("CONAI")].cur());
    auto muovi = [&](const QString& campo, vb::Currency v) {
        // Each total is tested on its own, so one can move while the other stays null.
        if (testata[campo].isNull()) return;
        const vb::Currency attuale = testata[campo].cur();
        testata.set(campo, (sottrai ? attuale - v : attuale + v).toVariant());
    };
    testata.Edit();
    muovi(QStringLiteral("PESOCONAI"), peso);
    muovi(QStringLiteral("TCONAI"), levy);
    testata.Update();
}

} // namespace velmo::posting
