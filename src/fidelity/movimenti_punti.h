#pragma once
// What a card's points movements show and how points are given back: the points view (one
// row per product group with the points it gathered, one per unloading, the totals and the
// balance) and the unloading written from its panel.
#include "platform/db.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace velmo::fidelity {

// One row of the view: "Gruppo", "Punti Accumulati", "Punti Scaricati", "Data", "Note".
struct RigaPunti {
    QString gruppo, accumulati, scaricati, data, note;
};

struct VistaPunti {
    bool nessunMovimento = false; // the card has no movement at all
    std::vector<RigaPunti> righe;
};

// The view of card `carta`: a row per product group (its code, "   - " and its description;
// the bare code when the group has been deleted since) with the points gathered in that group,
// compared without regard to case and labelled as the first row met spells it; then the
// unloadings oldest first; then "Totali" and "Differenza". Movements of every year count.
VistaPunti VISUALIZZApunti(db::Database& db, const QString& carta);

// Writes one unloading of card `carta`: nullopt when it was written, otherwise the message that
// refuses it. Empty points write nothing and answer an empty message (the panel's points box
// empties a text that is not a number); points that are not a whole number above zero, a date
// that is not one and a card gone meanwhile are refused with their message.
struct Scarico {
    QString data;   // "DD/MM/YY" as the panel holds it
    QString punti;
    QString note;
};
std::optional<QString> SCARICApunti(db::Database& db, const QString& carta, const Scarico& s);

// The text of the panel's date box: a valid date as "DD/MM/YY", otherwise the working date.
QString dataScarico(const QString& testo, const QDate& dataLavoro);

} // namespace velmo::fidelity
