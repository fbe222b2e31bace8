#pragma once
// The fidelity cards of vlm_fidel as their registry window reads and writes them.
#include "platform/db.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmo::fidelity {

// The card code's room in vlm_fidel.
inline constexpr int LUNGHEZZAcodice = 15;

struct SchedaCarta {
    QString intestatario, via, cap, citta, telefono, cellulare, email;
    QDate rilascio, scadenza; // invalid: none (or, when saving, not a valid date typed)
    bool consenti = false;    // points gathered across groups and articles without one
};

// The card code as a new card stores it: without the blanks and line ends around it. Nothing,
// with the reason in `motivo`, when nothing is left or a tab or another control character
// stands inside it.
std::optional<QString> codiceCarta(const QString& digitato, QString& motivo);

// The card of `codice`; nullopt when there is none.
std::optional<SchedaCarta> LEGGEcarta(db::Database& db, const QString& codice);

// Adds a card with its holder's name alone, as a new card starts; false (nothing added) when a
// card has the code already.
bool AGGIUNGEcarta(db::Database& db, const QString& codice, const QString& intestatario);

// Writes the card's fields back; false when the card no longer exists. An issue date that is not
// valid becomes `dataLavoro`; an expiry date that is not valid leaves the stored one.
bool SALVAcarta(db::Database& db, const QString& codice, const SchedaCarta& scheda, const QDate& dataLavoro);

// Whether the card has points movements of any kind.
bool haMovimenti(db::Database& db, const QString& codice);

// Deletes the card unless it has movements; false when it was kept.
bool ELIMINAcarta(db::Database& db, const QString& codice);

} // namespace velmo::fidelity
